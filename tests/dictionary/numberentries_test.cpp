#include "dictionary/languages.h"
#include "dictionary/numberentries.h"

#include <gtest/gtest.h>

using namespace lumio;

namespace {

TEST(NumberEntry, Fields) {
  const TWordImage entry = NumberEntry(-5);
  EXPECT_EQ(entry.e.w, "-5");
  EXPECT_EQ(entry.e.t, u'a');
  EXPECT_EQ(entry.e.i, 0);
  EXPECT_EQ(entry.e.d, "38");
  EXPECT_TRUE(entry.e.e.isEmpty());
  EXPECT_EQ(entry.id, 0);
  EXPECT_EQ(entry.h, 0);
  EXPECT_EQ(entry.w, 0);
  EXPECT_TRUE(entry.ext.isEmpty());
}

TEST(NumberWordsLanguage, PerLanguage) {
  EXPECT_EQ(NumberWordsLanguage(Serbian), 26);
  EXPECT_EQ(NumberWordsLanguage(English), 9);
  EXPECT_EQ(NumberWordsLanguage(German), 7);
  EXPECT_EQ(NumberWordsLanguage(French), 12);
  EXPECT_EQ(NumberWordsLanguage(-1), -1);
  EXPECT_EQ(NumberWordsLanguage(4), -1);
}

struct TranslationCase {
  qint32 value;
  int active;
  const char *words[3]; // UTF-8
};

TEST(NumberTranslations, SpeltInTheOtherLanguages) {
  const TranslationCase cases[] = {
      {42, English, {"četrdeset dva", "zweiundvierzig", "quarante-deux"}},
      {-5, English, {"Minus pet", "minus fünf", "moins cinq"}},
      {1000000000, English, {"ERROR", "ERROR", "ERROR"}},
      {-1000000000, German, {"ERROR", "ERROR", "ERROR"}},
  };
  TNumWords speller;
  for (const TranslationCase &c : cases) {
    SCOPED_TRACE(c.value);
    const auto lists = NumberTranslations(c.value, TranslationLanguages(c.active), speller);
    for (int k = 0; k < 3; ++k) {
      ASSERT_EQ(lists[k].size(), 1);
      const TWord &w = lists[k][0];
      EXPECT_EQ(w.w, QString::fromUtf8(c.words[k]));
      EXPECT_EQ(w.t, u'a');
      EXPECT_EQ(w.e, "Y");
      EXPECT_EQ(w.d, "38");
      EXPECT_EQ(w.i, 0);
    }
  }
}

} // namespace
