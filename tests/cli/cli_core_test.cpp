// Runs the built lumio-cli and checks its answers and exit codes.
#include "support/process.h"

#include <gtest/gtest.h>

using namespace lumio::test;

namespace {

const QString Cli = QStringLiteral(LUMIO_BINARY_DIR "/src/cli/lumio-cli");

struct CliCase {
  QStringList args;
  int exitCode;
  const char *out; // UTF-8, without the line break; nullptr: not checked
};

TEST(LumioCli, CoreCommands) {
  // Language codes are accepted in either letter case ("YU", "de"). The failing rows, an unknown
  // language, a missing argument, an unknown command and no command at all, share exit code 2.
  const CliCase cases[] = {
      {{"key", "YU", QString::fromUtf8("šećer")}, 0, "ШЕЋЕР"},
      {{"key", "de", QString::fromUtf8("Straße")}, 0, "STRASSE"},
      {{"key", "XX", "word"}, 2, nullptr},
      {{"key", "EN"}, 2, nullptr},
      {{"md5", "abc"}, 0, "900150983cd24fb0d6963f7d28e17f72"},
      {{"type", "?"}, 0, "m.f."},
      {{"type", "V"}, 0, " - *** -"},
      {{"label", "[law] [mil.]"}, 0, "0"},
      {{"label", "none"}, 0, "-1"},
      {{"no-such-command"}, 2, nullptr},
      {{}, 2, nullptr},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.args.join(u' ').toStdString());
    const ProcessResult r = runProgram(Cli, c.args);
    EXPECT_EQ(r.exitCode, c.exitCode) << r.err.constData();
    // Output is compared whole, with one added line break, so {"label", "none"} must print exactly
    // "-1\n".
    if (c.out) {
      EXPECT_EQ(r.out, QByteArray(c.out) + '\n');
    }
    // A failing run must explain itself on stderr, though the wording is left open here.
    if (c.exitCode != 0) {
      EXPECT_FALSE(r.err.isEmpty());
    }
  }
}

} // namespace
