// lumio-cli: the dictionary's libraries from a terminal.
#include "clicommand.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace lumio::cli {

namespace {
// A static inside the function is built on first use. Registrations run during static
// initialization of other source files, whose order is not fixed, so a vector at namespace scope
// might not exist yet when the first one arrives.
std::vector<Command> &registry() {
  static std::vector<Command> table;
  return table;
}
} // namespace

// Duplicates are not checked; of two commands with one name, main runs the one registered first.
void registerCommand(Command command) { registry().push_back(std::move(command)); }
const std::vector<Command> &commands() { return registry(); }

void printLine(const QString &text) {
  const QByteArray utf8 = text.toUtf8();
  std::fwrite(utf8.constData(), 1, size_t(utf8.size()), stdout);
  std::fputc('\n', stdout);
}

void printError(const QString &text) {
  const QByteArray utf8 = text.toUtf8();
  std::fprintf(stderr, "lumio-cli: %s\n", utf8.constData());
}

// Returns the exit code, so that a command can report the mistake and leave in one statement.
int usageError(const char *usage) {
  std::fprintf(stderr, "usage: lumio-cli %s\n", usage);
  return Usage;
}

} // namespace lumio::cli

namespace {
void printUsage(FILE *out) {
  std::fprintf(out, "Lumio dictionary, terminal tool.\nusage:\n");
  // Sorted as a copy: the registry is read-only here, and its order depends on static
  // initialization.
  auto sorted = lumio::cli::commands();
  std::sort(sorted.begin(), sorted.end(),
            [](const auto &a, const auto &b) { return std::strcmp(a.name, b.name) < 0; });
  for (const auto &c : sorted)
    std::fprintf(out, "  lumio-cli %s\n", c.usage);
}
} // namespace

int main(int argc, char *argv[]) {
  QCoreApplication app(argc, argv);
  QStringList args = app.arguments().mid(1);
  if (args.isEmpty() || args.first() == QLatin1String("--help") || args.first() == QLatin1String("-h")) {
    // Help that was asked for is a result and goes to stdout with Success; a call without
    // arguments is a mistake, so the same text goes to stderr with Usage.
    printUsage(args.isEmpty() ? stderr : stdout);
    return args.isEmpty() ? lumio::cli::Usage : lumio::cli::Success;
  }
  // Taking the name out means that args[0] is the command's own first argument.
  const QString name = args.takeFirst();
  for (const auto &c : lumio::cli::commands()) {
    if (name == QLatin1String(c.name))
      return c.run(args);
  }
  lumio::cli::printError(QStringLiteral("unknown command: %1").arg(name));
  printUsage(stderr);
  return lumio::cli::Usage;
}
