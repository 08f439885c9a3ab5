/*
 * Pins how a word is reduced to a key, so that spellings differing in case, accents or punctuation
 * can meet. Latin keys use A to Z and 0 to 9; Serbian keys use thirty Cyrillic capitals and are
 * reached from either script. activeLanguageKey chooses between the two by language index, and
 * isKeyText tells whether a text could be a key of a language.
 */
#include "dictionary/languages.h"
#include "dictionary/wordkey.h"

#include <gtest/gtest.h>

using namespace lumio;

namespace {

struct KeyCase {
  const char *word; // UTF-8
  const char *key;  // UTF-8
};

TEST(latinWordKey, Examples) {
  // A key can be longer or shorter than its word: ß, æ and œ become two letters each, while Å, ø
  // and punctuation vanish, so "Åland" gives LAND.
  const KeyCase cases[] = {
      {"Straße", "STRASSE"},
      {"Œuvre", "OEUVRE"},
      {"ice-cream", "ICECREAM"},
      {"l'été", "LETE"},
      {"Åland", "LAND"},
      {"Ærø", "AER"},
      {"B-52", "B52"},
      {"work", "WORK"},
      {"ÀÁÂÃÄàáâãä", "AAAAAAAAAA"},
      {"Çç", "CC"},
      {"ÈÉÊËèéêë", "EEEEEEEE"},
      {"ÌÍÎÏìíîï", "IIIIIIII"},
      {"Ññ", "NN"},
      {"ÒÓÔÕÖòóôõö", "OOOOOOOOOO"},
      {"ÙÚÛÜùúûü", "UUUUUUUU"},
      {"Ýýÿ", "YYY"},
      {"æÆ", "AEAE"},
      {"œ", "OE"},
      {"ÐðØøÞþ×÷Ÿ", ""},
      {"Haus Maus", "HAUSMAUS"},
      {"рад", ""}, // Cyrillic has no Latin key
      {"09azAZ", "09AZAZ"},
      {"", ""},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.word);
    EXPECT_EQ(latinWordKey(QString::fromUtf8(c.word)), QString::fromUtf8(c.key));
  }
}

TEST(serbianWordKey, Examples) {
  // The pairs lj, nj and dž become one letter only if their second letter is small: "Ljubav"
  // starts with Љ, but "LJUBAV" with ЛЈ. Letters without a counterpart, such as q, and digits are
  // dropped.
  const KeyCase cases[] = {
      {"rad", "РАД"},
      {"ljubav", "ЉУБАВ"},
      {"Ljubav", "ЉУБАВ"},
      {"LJUBAV", "ЛЈУБАВ"},
      {"džem", "ЏЕМ"},
      {"Džem", "ЏЕМ"},
      {"DŽEM", "ДЖЕМ"},
      {"šećer", "ШЕЋЕР"},
      {"quiz", "УИЗ"},
      {"123", ""},
      {"рад", "РАД"},
      {"човек", "ЧОВЕК"},
      {"Човек", "ЧОВЕК"},
      {"љубав џеп ђак ћерка јаје њива", "ЉУБАВЏЕПЂАКЋЕРКАЈАЈЕЊИВА"},
      {"ЉУБАВ ЏЕП", "ЉУБАВЏЕП"},
      {"йод щука ы", "ОДУКА"}, // letters of other Cyrillic alphabets are dropped
      {"ѓ ѕ ќ ї є", ""},
      {"njiva", "ЊИВА"},
      {"ĆćČčĐđŠšŽž", "ЋЋЧЧЂЂШШЖЖ"},
      {"Љ Њ Џ", "ЉЊЏ"},
      {"nJ", "НЈ"},
      {"abcdefghijklmnoprstuvz", "АБЦДЕФГХИЈКЛМНОПРСТУВЗ"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.word);
    EXPECT_EQ(serbianWordKey(QString::fromUtf8(c.word)), QString::fromUtf8(c.key));
  }
}

TEST(WordKey, SerbianKeysUseOnlyTheThirtyCapitals) {
  // Every character a Serbian key can hold, and nothing else.
  const QString alphabet = QString::fromUtf8("АБВГДЂЕЖЗИЈКЛЉМНЊОПРСТЋУФХЦЧЏШ");
  EXPECT_EQ(alphabet.size(), 30);
  EXPECT_TRUE(isKeyText(Serbian, alphabet));
  EXPECT_FALSE(isKeyText(Serbian, QString::fromUtf8("Й")));
  // This is the Latin A, a different character from the Cyrillic А in the alphabet above.
  EXPECT_FALSE(isKeyText(Serbian, QStringLiteral("A")));
  EXPECT_TRUE(isKeyText(English, QStringLiteral("ABC019")));
  EXPECT_FALSE(isKeyText(English, QStringLiteral("../X")));
  // Empty text is refused, although latinWordKey returns it for a word with no usable characters.
  EXPECT_FALSE(isKeyText(English, QString()));
}

TEST(WordKey, ActiveLanguageRule) {
  EXPECT_EQ(activeLanguageKey(Serbian, u"rad"), QString::fromUtf8("РАД"));
  EXPECT_EQ(activeLanguageKey(English, u"rad"), QStringLiteral("RAD"));
  EXPECT_EQ(activeLanguageKey(-1, u"rad"), QStringLiteral("RAD")); // before the settings are read
  EXPECT_TRUE(sameActiveKey(German, u"Straße", u"strasse"));
  // Case matters here, because capital LJ stays two letters: ЛЈУБАВ against ЉУБАВ.
  EXPECT_FALSE(sameActiveKey(Serbian, u"LJUBAV", u"ljubav"));
}

TEST(Languages, CodesAndTranslationLanguages) {
  EXPECT_EQ(LanguageCodes[0], QLatin1String("YU"));
  EXPECT_EQ(languageIndexOf(u"fr"), French);
  EXPECT_EQ(languageIndexOf(u"XX"), -1);
  using A = std::array<int, 3>;
  // The result is the other three indexes in ascending order. The parentheses keep the macro from
  // splitting its arguments at the commas in the braces.
  EXPECT_EQ(translationLanguages(Serbian), (A{1, 2, 3}));
  EXPECT_EQ(translationLanguages(English), (A{0, 2, 3}));
  EXPECT_EQ(translationLanguages(German), (A{0, 1, 3}));
  EXPECT_EQ(translationLanguages(French), (A{0, 1, 2}));
}

} // namespace
