// Runs the built lumio-cli numwords and checks its answers and exit codes.
#include "support/process.h"

#include <gtest/gtest.h>

using namespace lumio::test;

namespace {

const QString Cli = QStringLiteral(LUMIO_BINARY_DIR "/src/cli/lumio-cli");

struct NumWordsCliCase {
  QStringList args;
  int exitCode;
  const char *out; // stdout (UTF-8) without the line break, or nullptr: empty
  const char *err; // stderr without the line break; nullptr: any non-empty text when exitCode != 0
};

TEST(LumioCli, NumWords) {
  // Exit code 1 means a valid number that cannot be spelt, 2 an argument that is not accepted. So
  // 1000000000 in YU gives 1, while 2147483648, one above the largest 32-bit signed value, gives
  // 2. German spells 2147483647 in full but refuses -2147483648, whose magnitude is one larger.
  const NumWordsCliCase cases[] = {
      {{"numwords", "EN", "30"}, 0, "thirty", nullptr},
      {{"numwords", "fr", "-21"}, 0, "moins vingt et un", nullptr},
      {{"numwords", "De", "2147483647"},
       0,
       "zweitausendeinhundertsiebenundvierzigmillionenvierhundertdreiundachtzigtausendsechshundertsiebenundvi"
       "erzig",
       nullptr},
      {{"numwords", "YU", "4000"}, 0, "četiri hiljade", nullptr},
      {{"numwords", "YU", "1000000000"},
       1,
       nullptr,
       "lumio-cli: Can't express more than 999,999,999 in words"},
      {{"numwords", "DE", "-2147483648"},
       1,
       nullptr,
       "lumio-cli: Can't express more than 999,999,999 in words"},
      {{"numwords", "XX", "5"}, 2, nullptr, nullptr},
      {{"numwords", "EN", "five"}, 2, nullptr, nullptr},
      {{"numwords", "EN", "2147483648"}, 2, nullptr, nullptr},
      {{"numwords", "EN"}, 2, nullptr, nullptr},
      {{"numwords", "EN", "1", "2"}, 2, nullptr, nullptr},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.args.join(u' ').toStdString());
    const ProcessResult r = runProgram(Cli, c.args);
    EXPECT_EQ(r.exitCode, c.exitCode) << r.err.constData();
    // Unlike the error text, stdout is checked in every row: a null out demands that nothing at
    // all was printed, so a failing run may not leave a partial answer there.
    EXPECT_EQ(r.out, c.out ? QByteArray(c.out) + '\n' : QByteArray());
    // When err is null and the exit code is 0, stderr is not checked.
    if (c.err) {
      EXPECT_EQ(r.err, QByteArray(c.err) + '\n');
    } else if (c.exitCode != 0) {
      EXPECT_FALSE(r.err.isEmpty());
    }
  }
}

} // namespace
