/*
 * Checks the dictionary's lookup tables: the abbreviation shown for a word type code, the
 * uniqueness of the codes, and the number found for a bracketed domain label inside a longer text.
 * The tests share no state and compare with fixed values.
 */
#include "dictionary/wordtypes.h"

#include <gtest/gtest.h>

using namespace lumio;

namespace {

TEST(wordTypeAbbreviation, Codes) {
  const std::pair<char16_t, const char *> cases[] = {
      {u'v', "v."},       {u'n', "n."},       {u'?', "m.f."},     {u'*', "***"},      {u'`', "contr."},
      {u'l', "pl."},      {u'x', "ex."},      {u'c', "art."},     {u'w', "f.n."},     {u'q', "m.n."},
      {u'V', " - *** -"}, {u'1', " - *** -"}, {u'N', " - *** -"}, {u' ', " - *** -"},
  };
  for (const auto &[code, abbreviation] : cases) {
    SCOPED_TRACE(QString(QChar(code)).toStdString());
    EXPECT_EQ(wordTypeAbbreviation(QChar(code)), QLatin1String(abbreviation));
  }
}

TEST(WordTypes, TableHasUniqueCodes) {
  for (int i = 0; i < WordTypeCount; ++i)
    for (int j = i + 1; j < WordTypeCount; ++j)
      EXPECT_NE(WordTypes[i].code, WordTypes[j].code) << i << " " << j;
  EXPECT_STREQ(WordTypes[14].names[2], "feminin oder Neutrum");
}

TEST(domainLabelNumber, TableOrderDecides) {
  // A label has to match with its brackets, case and full stop, but may stand anywhere in the
  // text: "[Law]" and "[mil]" give -1, while "x[fish]y" gives 1.
  const std::pair<const char *, int> cases[] = {
      {"[law] [mil.]", 0}, {"[Law]", -1},   {"see [art.] here", 36}, {"[sound]", 45}, {"", -1},
      {"[mil]", -1},       {"x[fish]y", 1}, {"[cul.][bot.]", 4},
  };
  for (const auto &[text, number] : cases) {
    SCOPED_TRACE(text);
    EXPECT_EQ(domainLabelNumber(QString::fromUtf8(text)), number);
  }
}

} // namespace
