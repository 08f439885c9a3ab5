// The folded key: what a word typed without its diacritics keys to.
#include "store/foldedkey.h"

#include "dictionary/languages.h"
#include "dictionary/wordkey.h"

#include <gtest/gtest.h>

namespace lumio::server {
namespace {

// Checks that foldedKey maps a word typed without diacritics and its proper spelling to the same
// key, for Serbian and German. English and French keys must come back unchanged, so MAE is not
// folded as a German umlaut would be.
TEST(FoldedKeyTest, TypedWithoutDiacriticsAndWithThemFoldAlike) {
  const struct {
    int language;
    const char *typed;
    const char *word;
  } alike[] = {
      {Serbian, "covek", "čovek"}, {Serbian, "zena", "žena"},   {Serbian, "kuca", "kuća"},
      {Serbian, "skola", "škola"}, {Serbian, "djak", "đak"},    {Serbian, "dak", "đak"},
      {Serbian, "dzem", "džem"},   {Serbian, "ЦОВЕК", "човек"}, {German, "Maedchen", "Mädchen"},
      {German, "schoen", "schön"}, {German, "Kueche", "Küche"}, {German, "Strasse", "Straße"},
  };
  for (const auto &c : alike) {
    SCOPED_TRACE(c.typed);
    // foldedKey works on a key, not on raw text, so both spellings pass through wordKeyFor first.
    const QString typed = wordKeyFor(c.language, QString::fromUtf8(c.typed));
    const QString word = wordKeyFor(c.language, QString::fromUtf8(c.word));
    // Two empty keys would compare equal and let the next check pass without proving anything.
    EXPECT_NE(typed.isEmpty(), true);
    EXPECT_EQ(foldedKey(c.language, typed), foldedKey(c.language, word));
  }
  // Other languages keep their keys; words that differ stay apart.
  EXPECT_EQ(foldedKey(English, QStringLiteral("MAE")), QStringLiteral("MAE"));
  EXPECT_EQ(foldedKey(French, QStringLiteral("COEUR")), QStringLiteral("COEUR"));
  // A single differing consonant must survive folding.
  EXPECT_NE(foldedKey(Serbian, wordKeyFor(Serbian, u"kuca")),
            foldedKey(Serbian, wordKeyFor(Serbian, u"kula")));
}

} // namespace
} // namespace lumio::server
