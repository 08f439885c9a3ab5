// The id test that decides between "search" and "equal".
#include "protocol/wordid.h"

#include <gtest/gtest.h>

#include <limits>

using namespace lumio;

namespace {

TEST(wordId, RecognisesSixtyFourBitIntegers) {
  constexpr qint64 Max = std::numeric_limits<qint64>::max();
  constexpr qint64 Min = std::numeric_limits<qint64>::min();
  struct Case {
    const char *word;
    std::optional<qint64> id;
  };
  // Leading blanks come first, then a sign, then the prefix $ or 0x, then digits: " +0x10" is 16.
  // $1A is 16 + 10 = 26. Hexadecimal values may fill all 64 bits, so sixteen F digits give -1,
  // while decimal ones must lie between Min and Max. $1 with sixteen zeros needs a 65th bit and
  // fails.
  const Case cases[] = {
      {"1234567890", 1234567890},
      {"0", 0},
      {"007", 7},
      {"+7", 7},
      {"-5", -5},
      {"   42", 42},
      {"$1A", 26},
      {"$1a", 26},
      {"0x1a", 26},
      {"0X1A", 26},
      {"-$10", -16},
      {" +0x10", 16},
      {"9223372036854775807", Max},
      {"-9223372036854775808", Min},
      {"$7FFFFFFFFFFFFFFF", Max},
      {"$FFFFFFFFFFFFFFFF", -1}, // the 64-bit pattern
      {"9223372036854775808", std::nullopt},
      {"-9223372036854775809", std::nullopt},
      {"$10000000000000000", std::nullopt},
      {"99999999999999999999", std::nullopt},
      {"xa", std::nullopt},
      {"x1", std::nullopt},
      {"X1A", std::nullopt},
      {" x1A", std::nullopt}, // "x" is no prefix
      {"", std::nullopt},
      {" ", std::nullopt},
      {"-", std::nullopt},
      {"$", std::nullopt},
      {"0x", std::nullopt},
      {"--1", std::nullopt},
      {"42 ", std::nullopt}, // no trailing blanks
      {"1.5", std::nullopt},
      {"12a", std::nullopt},
      {"$1G", std::nullopt},
      {"Haus", std::nullopt},
      {"\xef\xbc\x91\xef\xbc\x92", std::nullopt}, // full-width digits
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.word);
    // 0 is a valid id, so a text that is no id is told by the empty optional and not by a zero.
    EXPECT_EQ(wordId(QString::fromUtf8(c.word)), c.id);
  }
}

} // namespace
