// lumio-service: the importer that builds the database of Lumio's stand-in
// dictionary service from open dictionary data.
#include "importer.h"

#include <QGuiApplication>
#include <QtGlobal>

#include <iostream>
#include <string>
#include <vector>

namespace {

const char *Usage = R"(usage:
  lumio-service import [--out FILE] [--sources DIR...] [--no-examples] [--account USER:MD5]...
  lumio-service import --fixture [--out FILE]

import   builds the database (default lumio.db, lumio-fixture.db with --fixture) from the
         installed data packages, or from the folders given with --sources
)";

int usageError(const std::string &message) {
  std::cerr << "lumio-service: " << message << "\n" << Usage;
  return 2;
}

bool takeValue(const std::vector<std::string> &args, size_t &i, std::string &value) {
  if (i + 1 >= args.size() || args[i + 1].rfind("--", 0) == 0)
    return false;
  value = args[++i];
  return true;
}

int import(int &argc, char **argv, const std::vector<std::string> &args) {
  lumio::server::ImportOptions options;
  std::string out;
  for (size_t i = 0; i < args.size(); ++i) {
    std::string value;
    if (args[i] == "--fixture") {
      options.fixture = true;
    } else if (args[i] == "--no-examples") {
      options.examples = false;
    } else if (args[i] == "--out" && takeValue(args, i, value)) {
      out = value;
    } else if (args[i] == "--account" && takeValue(args, i, value)) {
      const size_t colon = value.rfind(':');
      if (colon == std::string::npos || colon == 0 || value.size() - colon - 1 != 32)
        return usageError("--account takes USER:MD5 with a 32-digit digest");
      options.accounts.push_back({value.substr(0, colon), value.substr(colon + 1)});
    } else if (args[i] == "--sources") {
      while (i + 1 < args.size() && args[i + 1].rfind("--", 0) != 0)
        options.sourceDirs.emplace_back(args[++i]);
      if (options.sourceDirs.empty())
        return usageError("--sources needs at least one folder");
    } else {
      return usageError("unknown or incomplete option " + args[i]);
    }
  }
  if (options.fixture && options.sourceDirs.empty())
    options.sourceDirs = {LUMIO_FIXTURE_DIR};
  options.output = out.empty() ? (options.fixture ? "lumio-fixture.db" : "lumio.db") : out;

  // The glyph sheet is drawn with text, which needs a GUI application; no
  // display is needed for drawing into an image.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  try {
    lumio::server::runImport(options, std::cout);
  } catch (const std::exception &e) {
    std::cerr << "lumio-service: import failed: " << e.what() << "\n";
    return 1;
  }
  return 0;
}

} // namespace

int main(int argc, char **argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty() || args[0] == "--help" || args[0] == "-h") {
    std::cout << Usage;
    return args.empty() ? 2 : 0;
  }
  const std::string command = args[0];
  args.erase(args.begin());
  if (command == "import") {
    int qtArgc = 1;
    return import(qtArgc, argv, args);
  }
  return usageError("unknown command " + command);
}
