/*
 * Checks the spoken form of words, translations, explanations and word types by comparing whole
 * strings, so separators and left-out parts count as much as the words themselves. The
 * parameterised cases cover one word with its type and notes; the fixture builds a model of three
 * rows, one of them empty. A row number indexes translationLanguages and translations together, so
 * both lists must keep the same order.
 */
#include "session/spokentext.h"

#include "dictionary/languages.h"
#include "dictionary/wordtypes.h"

#include "support/handmadewords.h"

#include <gtest/gtest.h>

namespace lumio {
namespace {

using test::Entry;
using test::Translation;

struct SpokenWordCase {
  const char *name;
  Word word;
  // UTF-8 text, decoded before the comparison.
  const char *spoken;
};

class SpokenWordTest : public ::testing::TestWithParam<SpokenWordCase> {};

TEST_P(SpokenWordTest, WordTypeNotes) {
  EXPECT_EQ(spokenWord(GetParam().word), QString::fromUtf8(GetParam().spoken));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SpokenWordTest,
    ::testing::Values(
        SpokenWordCase{"AllThree", Entry(QStringLiteral("house"), u'n', {}, QStringLiteral("[arch.]")).word,
                       "house, noun, [arch.]"},
        SpokenWordCase{"NoNotes", Entry(QStringLiteral("go"), u'v').word, "go, verb"},
        SpokenWordCase{"UnknownTypeLeftOut",
                       Entry(QStringLiteral("xyz"), u'Z', {}, QStringLiteral("rare")).word, "xyz, rare"},
        SpokenWordCase{"BlanksTrimmed", Entry(QStringLiteral(" Haus "), u'n', {}, QStringLiteral("  ")).word,
                       "Haus, noun"},
        SpokenWordCase{"Translation", Translation(QStringLiteral("maison"), QStringLiteral("YN"), u'f'),
                       "maison, feminine"}),
    [](const auto &param) { return std::string(param.param.name); });

class SpokenTranslationsTest : public ::testing::Test {
protected:
  // Row 0 has no words, row 1 has two and row 2 has one; the row and index pairs used below depend
  // on these sizes.
  void SetUp() override {
    model.translationLanguages = {Serbian, German, French};
    model.translations = {
        WordList{}, WordList{Translation(QStringLiteral("Haus")), Translation(QStringLiteral("Gebäude"))},
        WordList{Translation(QStringLiteral("maison"), QStringLiteral("YN"), u'f')}};
  }
  WordModel model;
};

TEST_F(SpokenTranslationsTest, RowsWithTheirLanguagesEmptyRowsLeftOut) {
  // The joined text leaves types out: maison stands alone here but reads "maison, feminine" when
  // it is asked for singly.
  EXPECT_EQ(spokenTranslations(model), QStringLiteral("German: Haus, Gebäude; French: maison"));
  // The languages stay set, so this shows that rows alone decide what is read.
  model.translations = {};
  EXPECT_EQ(spokenTranslations(model), QString());
}

TEST_F(SpokenTranslationsTest, OneTranslationWithItsLanguageTypeAndNotes) {
  EXPECT_EQ(spokenTranslation(model, 1, 1), QStringLiteral("German: Gebäude, noun"));
  EXPECT_EQ(spokenTranslation(model, 2, 0), QStringLiteral("French: maison, feminine"));
  // In turn: nothing selected, an empty row, an index one past the two German words, and a row one
  // past the last.
  for (const auto &[row, index] : {std::pair{-1, -1}, {0, 0}, {1, 2}, {3, 0}})
    EXPECT_EQ(spokenTranslation(model, row, index), QString()) << row << "/" << index;
}

TEST(SpokenExplanationTest, DisplayLineEndsBecomeLineFeeds) {
  // The line end inside the text is kept as one line feed, while those at the end vanish.
  EXPECT_EQ(spokenExplanation(QStringLiteral("1. a building\r\n2. a family\r\n\r\n")),
            QStringLiteral("1. a building\n2. a family"));
  EXPECT_EQ(spokenExplanation(QString()), QString());
}

TEST(SpokenWordType, EveryTypeReadsAsItsEnglishName) {
  // Untranslated (the tests run in English), every type reads as the word
  // type table names it.
  for (const WordTypeRow &row : WordTypes)
    EXPECT_EQ(spokenWordType(QChar(row.code)), QString::fromUtf8(row.names[English])) << row.abbreviation;
  EXPECT_EQ(spokenWordType(u'Z'), QString());
}

} // namespace
} // namespace lumio
