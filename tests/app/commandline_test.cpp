// The program's own answers on its command line: help, version and what it
// cannot read, before anything else starts.
#include "support/process.h"

#include <gtest/gtest.h>

namespace lumio {
namespace {

using test::ProcessResult;
using test::runProgram;

TEST(ProgramCommandLine, HelpVersionAndWhatItCannotRead) {
  const struct {
    QStringList arguments;
    int exitCode;
    const char *out;
    const char *err;
  } cases[] = {
      {{"--help"}, 0, "Usage: lumio [--lang LANG] [WORD...]", ""},
      {{"--version"}, 0, "lumio 0.", ""},
      {{"--frobnicate"}, 2, "", "lumio: unknown option '--frobnicate'\nTry 'lumio --help'.\n"},
      {{"--lang", "xx", "Haus"},
       2,
       "",
       "lumio: unknown language 'xx' (use yu, en, de or fr)\nTry 'lumio --help'.\n"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(qPrintable(c.arguments.join(u' ')));
    const ProcessResult r = runProgram(QStringLiteral(LUMIO_BINARY_DIR "/src/app/lumio"), c.arguments);
    EXPECT_EQ(r.exitCode, c.exitCode);
    EXPECT_TRUE(r.out.startsWith(c.out)) << r.out.constData();
    EXPECT_EQ(r.err, c.err);
  }
}

} // namespace
} // namespace lumio
