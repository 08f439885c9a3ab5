// Serbian and French words of the same messages fill the gaps between the two.
#include "import/triangulatedlinks.h"

#include "dictionary/languages.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace lumio::server {
namespace {

std::uint32_t add(Lexicon &lexicon, std::uint8_t language, const std::string &word, char type) {
  LexEntry e;
  e.language = language;
  e.word = word;
  e.type = type;
  e.source = 1;
  return lexicon.addEntry(e);
}

bool links(const Lexicon &lexicon, std::uint32_t from, std::uint32_t to) {
  return std::any_of(lexicon.links().begin(), lexicon.links().end(),
                     [&](const Link &l) { return l.from == from && l.to == to; });
}

TEST(TriangulatedLinksTest, FillOnlyTheGapsEitherWay) {
  Lexicon lexicon;
  // datoteka and fichier have no translation into each other's language.
  const auto datoteka = add(lexicon, Serbian, "datoteka", 'f');
  const auto fichier = add(lexicon, French, "fichier", 'm');
  // prozor has French already (a pivot), fenêtre no Serbian.
  const auto prozor = add(lexicon, Serbian, "prozor", 'm');
  const auto fenetre = add(lexicon, French, "fen\xc3\xaatre", 'f');
  const auto vitre = add(lexicon, French, "vitre", 'f');
  // adresa, the noun, is no translation of adresser, the verb; of afficher's
  // entries the verb is prikazati's.
  const auto adresa = add(lexicon, Serbian, "adresa", 'f');
  add(lexicon, French, "adresser", 'v');
  const auto prikazati = add(lexicon, Serbian, "prikazati", 'v');
  const auto affiche = add(lexicon, French, "afficher", 'm');
  const auto afficher = add(lexicon, French, "afficher", 'v');
  lexicon.addLink(prozor, vitre, 1, 0);
  lexicon.finish();
  lexicon.addPivots(5);
  const std::vector<AlignedWords> words{{"datoteka", "file", "fichier"},
                                        {"prozor", "window", "fen\xc3\xaatre"},
                                        {"adresa", "address", "adresser"},
                                        {"prikazati", "display", "afficher"},
                                        {"nepostojeći", "missing", "fichier"}};
  EXPECT_EQ(linkTriangulatedWords(lexicon, words, French, 24), 5u);
  EXPECT_TRUE(links(lexicon, datoteka, fichier));
  EXPECT_TRUE(links(lexicon, fichier, datoteka));
  EXPECT_FALSE(links(lexicon, prozor, fenetre)); // its list stays as it was
  EXPECT_TRUE(links(lexicon, fenetre, prozor));
  EXPECT_FALSE(links(lexicon, adresa, lexicon.firstEntryOf(French, "adresser")));
  EXPECT_TRUE(links(lexicon, prikazati, afficher));
  EXPECT_FALSE(links(lexicon, prikazati, affiche));
  EXPECT_TRUE(links(lexicon, afficher, prikazati));
}

} // namespace
} // namespace lumio::server
