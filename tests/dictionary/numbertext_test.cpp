/*
 * Pins how typed text turns into a number, through functions that differ in what they accept. The
 * table feeds each text to both numberTextValue and lookupNumber, which part only on positive
 * values of ten digits: 1000000000 is a number but not a lookup. translationNumber is looser: it
 * passes over grouping marks of the kind stripNumberMarks removes, and takes its sign from a
 * leading dash alone.
 */
#include "dictionary/numbertext.h"

#include <gtest/gtest.h>

#include <optional>

using namespace lumio;

namespace {

TEST(stripNumberMarks, RemovesMarksOnly) {
  EXPECT_EQ(stripNumberMarks(u"1,000.000 -'?!\"x"), "1000000x");
  EXPECT_EQ(stripNumberMarks(u"\t12"), "\t12");
  EXPECT_EQ(stripNumberMarks(u""), "");
}

struct NumberCase {
  const char *text;
  std::optional<qint32> number; // the number test
  std::optional<qint32> lookup; // lookupNumber
};

TEST(NumberText, TheNumberTest) {
  const NumberCase cases[] = {
      {"42", 42, 42},
      {"012", 12, 12},
      {"  7", 7, 7},
      {"7 ", std::nullopt, std::nullopt},
      {"+5", 5, 5},
      {"-5", -5, -5},
      {"x12", std::nullopt, std::nullopt},
      {"X12", std::nullopt, std::nullopt},
      {" x12", 18, 18},
      {"$1A", 26, 26},
      {"0x1a", 26, 26},
      {"0X1A", 26, 26},
      {"$FFFFFFFF", -1, -1},
      {"$100000000", std::nullopt, std::nullopt},
      {"999999999", 999999999, 999999999},
      {"1000000000", 1000000000, std::nullopt},
      {"2147483647", 2147483647, std::nullopt},
      {"2147483648", std::nullopt, std::nullopt},
      {"-2147483648", qint32(-2147483647 - 1), qint32(-2147483647 - 1)},
      {"-2147483649", std::nullopt, std::nullopt},
      {"", std::nullopt, std::nullopt},
      {"-", std::nullopt, std::nullopt},
      {"$", std::nullopt, std::nullopt},
      {"0x", std::nullopt, std::nullopt},
      {"1.5", std::nullopt, std::nullopt},
      {"house", std::nullopt, std::nullopt},
      {"1a", std::nullopt, std::nullopt},
  };
  // Two edges of the table: a bare x is a hex prefix only after a blank, so " x12" gives 18 and
  // "x12" nothing; and hex digits may fill all 32 bits, so $FFFFFFFF is -1 while $100000000 fails.
  for (const NumberCase &c : cases) {
    SCOPED_TRACE(c.text);
    const QString text = QString::fromUtf8(c.text);
    EXPECT_EQ(numberTextValue(text), c.number);
    EXPECT_EQ(lookupNumber(text), c.lookup);
  }
}

TEST(NumberText, TranslationNumberKeepsTheSign) {
  EXPECT_EQ(translationNumber(u"-5"), -5);
  EXPECT_EQ(translationNumber(u"  -5"), -5);
  EXPECT_EQ(translationNumber(u"42"), 42);
  EXPECT_EQ(translationNumber(u"1,000,000"), 1000000);
  EXPECT_EQ(translationNumber(u"1'000"), 1000);
  // The minimum is written as -2147483647 - 1 because 2147483648 does not fit an int.
  EXPECT_EQ(translationNumber(u"-2147483648"), qint32(-2147483647 - 1));
  EXPECT_EQ(translationNumber(u"5-"), 5); // only a leading dash is a sign
  EXPECT_EQ(translationNumber(u"house"), std::nullopt);
  EXPECT_EQ(translationNumber(u"-"), std::nullopt);
  EXPECT_EQ(translationNumber(u""), std::nullopt);
}

} // namespace
