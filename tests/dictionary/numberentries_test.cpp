/*
 * Checks the dictionary entries made for plain numbers: the entry's own fields, the code of the
 * spelling language for each dictionary language, and the translations spelt by a NumberWords
 * object.
 */
#include "dictionary/languages.h"
#include "dictionary/numberentries.h"

#include <gtest/gtest.h>

using namespace lumio;

namespace {

TEST(numberEntry, Fields) {
  const WordEntry entry = numberEntry(-5);
  EXPECT_EQ(entry.word.text, "-5");
  EXPECT_EQ(entry.word.type, u'a');
  EXPECT_EQ(entry.word.id, 0);
  EXPECT_EQ(entry.word.glyphs, "38");
  EXPECT_TRUE(entry.word.detail.isEmpty());
  EXPECT_EQ(entry.pictureId, 0);
  EXPECT_EQ(entry.pictureHeight, 0);
  EXPECT_EQ(entry.pictureWidth, 0);
  EXPECT_TRUE(entry.pictureExtension.isEmpty());
}

TEST(numberWordsLanguage, PerLanguage) {
  EXPECT_EQ(numberWordsLanguage(Serbian), 26);
  EXPECT_EQ(numberWordsLanguage(English), 9);
  EXPECT_EQ(numberWordsLanguage(German), 7);
  EXPECT_EQ(numberWordsLanguage(French), 12);
  // An index that stands for no dictionary language gives -1.
  EXPECT_EQ(numberWordsLanguage(-1), -1);
  EXPECT_EQ(numberWordsLanguage(4), -1);
}

// words holds the expected spellings in the order that translationLanguages() gives for the active
// language.
struct TranslationCase {
  qint32 value;
  int active;
  const char *words[3]; // UTF-8
};

TEST(numberTranslations, SpeltInTheOtherLanguages) {
  // The active language is left out: 42 in English gives Serbian, German and French. A number too
  // large to spell, such as 1000000000, yields the word "ERROR" in each list, not an empty list.
  const TranslationCase cases[] = {
      {42, English, {"četrdeset dva", "zweiundvierzig", "quarante-deux"}},
      {-5, English, {"Minus pet", "minus fünf", "moins cinq"}},
      {1000000000, English, {"ERROR", "ERROR", "ERROR"}},
      {-1000000000, German, {"ERROR", "ERROR", "ERROR"}},
  };
  // One speller serves all cases in turn, so a failed spelling must not disturb the next case.
  NumberWords speller;
  for (const TranslationCase &c : cases) {
    SCOPED_TRACE(c.value);
    const auto lists = numberTranslations(c.value, translationLanguages(c.active), speller);
    for (int k = 0; k < 3; ++k) {
      ASSERT_EQ(lists[k].size(), 1);
      const Word &w = lists[k][0];
      EXPECT_EQ(w.text, QString::fromUtf8(c.words[k]));
      EXPECT_EQ(w.type, u'a');
      EXPECT_EQ(w.detail, "Y");
      EXPECT_EQ(w.glyphs, "38");
      EXPECT_EQ(w.id, 0);
    }
  }
}

} // namespace
