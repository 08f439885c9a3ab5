// Serbian words aligned with English ones in catalogs' messages.
#include "import/messagealigner.h"

#include <gtest/gtest.h>

#include <array>
#include <map>

namespace lumio::server {
namespace {

// Lemmas of a small table; a word not in it counts for nothing.
Lemmatiser tableLemmas(std::map<std::string, std::vector<std::string>> table) {
  // A word missing from the table comes back as its own single lemma, so a table lists just the
  // forms that differ. A word listed with an empty vector has no lemma at all, as "the" below. The
  // table is moved into the closure, so the function returned owns its data.
  return [table = std::move(table)](const std::string &word) {
    const auto found = table.find(word);
    return found == table.end() ? std::vector<std::string>{word} : found->second;
  };
}

// Keeps the order of the pairs, so one string comparison checks both which pairs were found and
// how they are sorted.
std::string joined(const std::vector<AlignedPair> &pairs) {
  std::string text;
  for (const AlignedPair &p : pairs)
    text += (text.empty() ? "" : ", ") + p.word + ": " + p.english;
  return text;
}

// datoteka meets file in four different messages and uputstvo meets manual in three. Both Serbian
// words also stand together in the first message, where each could be linked to the other's
// partner; the expected string allows one partner each. štampati with print, and stranica with
// page, share two messages, which is below what a pair needs. The three spellings of Total are
// enough in number, so it is their being copies that keeps them out.
TEST(MessageAlignerTest, LinksTheWordsSeenTogetherOneToOne) {
  const std::vector<CatalogMessage> messages{
      // datoteka and file, in many messages, do not take uputstvo's partner.
      {"", "Open the manual file", "Отвори датотеку упутства"},
      {"", "Manual", "Упутство"},
      {"", "Manual pages", "Странице упутства"},
      {"", "Save file", "Сачувај датотеку"},
      {"", "Delete file", "Обриши датотеку"},
      {"", "Rename file", "Преименуј датотеку"},
      {"", "Delete file", "Обриши датотеку"}, // again, in another catalog: once
      // Linked twice only: too few.
      {"", "Print", "Штампај"},
      {"", "Print page", "Штампај страницу"},
      // A copy is no translation.
      {"", "Total", "Total"},
      {"", "Total:", "Total:"},
      {"", "Total.", "Total."},
  };
  // The keys are lower-case Latin while the messages are capitalised Cyrillic, so a word has to be
  // folded to lower case and transliterated before it is looked up. Without that "Датотеку" would
  // not reach the lemma datoteka. uputstvo needs no row, being its own lemma.
  const Lemmatiser serbian = tableLemmas({{"otvori", {"otvoriti"}},
                                          {"datoteku", {"datoteka"}},
                                          {"uputstva", {"uputstvo"}},
                                          {"stranice", {"stranica"}},
                                          {"sačuvaj", {"sačuvati"}},
                                          {"obriši", {"obrisati"}},
                                          {"preimenuj", {"preimenovati"}},
                                          {"štampaj", {"štampati"}},
                                          {"stranicu", {"stranica"}}});
  // The empty list takes "the" out of the count, so it can't compete with manual or file in the
  // first message.
  const Lemmatiser english = tableLemmas({{"the", {}}, {"pages", {"page"}}});
  EXPECT_EQ(joined(MessageAlignment(messages, serbian, english).bestPairs()),
            "datoteka: file, uputstvo: manual");
}

// The lemma set is shared by all four messages, twice through the table and twice because "set" is
// not in it and stands for itself. The lemma seta has one message, so the ambiguous form goes to
// set. The two words of the resulting pair are spelt alike, yet no message is a copy of its
// original.
TEST(MessageAlignerTest, ALemmaMostWordsHaveIsTaken) {
  // seta is a form of set and the lemma seta; sets and seti are of set only.
  const std::vector<CatalogMessage> messages{
      {"", "Set", "Сета"}, {"", "Sets", "Сетови"}, {"", "New set", "Нови сет"}, {"", "Old set", "Стари сет"}};
  const Lemmatiser serbian = tableLemmas({{"seta", {"seta", "set"}},
                                          {"setovi", {"set"}},
                                          {"nov", {"nov"}},
                                          {"novi", {"nov"}},
                                          {"stari", {"star"}}});
  const Lemmatiser english = tableLemmas({{"sets", {"set"}}});
  EXPECT_EQ(joined(MessageAlignment(messages, serbian, english).bestPairs()), "set: set");
}

// Overload for triangulated words, with the English word that links the two languages in brackets.
std::string joined(const std::vector<AlignedWords> &words) {
  std::string text;
  for (const AlignedWords &w : words)
    text += (text.empty() ? "" : ", ") + w.serbian + " (" + w.english + "): " + w.translation;
  return text;
}

// afficher shares four messages with prikazivati and three with prikazan, which is kept because of
// the common stem. indiquer shares four with navesti and three with dati, which is dropped. The
// English words of these groups occur once each, so the links have to add up over several of them.
TEST(MessageAlignerTest, TriangulatesTheWordsOfTwoTranslationsThroughTheirEnglishWord) {
  // Each message in English, Serbian and French.
  const std::vector<std::array<const char *, 3>> messages{
      // datoteka and fichier, through file.
      {"Open file", "Otvori datoteku", "Ouvrir le fichier"},
      {"Save file", "Sačuvaj datoteku", "Enregistrer le fichier"},
      {"Delete file", "Obriši datoteku", "Supprimer le fichier"},
      // afficher goes with prikazivati most, prikazan with afficher: one stem.
      {"Show", "Prikaži", "Afficher"},
      {"View", "Prikaži", "Afficher"},
      {"Display", "Prikazuj", "Afficher"},
      {"Preview", "Prikazuj", "Afficher"},
      {"Shown", "Prikazan", "Affiché"},
      {"Displayed", "Prikazano", "Affiché"},
      {"Viewed", "Prikazana", "Affichée"},
      // dati goes with indiquer, but indiquer with navesti most: another word.
      {"Given", "Dato", "Indiqué"},
      {"Supplied", "Data", "Indiquée"},
      {"Provided", "Dat", "Indiqué"},
      {"Specified", "Naveden", "Indiqué"},
      {"Named", "Naveden", "Indiqué"},
      {"Listed", "Navedeno", "Indiqué"},
      {"Stated", "Navedena", "Indiquée"},
  };
  // Both lists get the same English originals, the one thing through which a Serbian and a French
  // word can meet.
  std::vector<CatalogMessage> serbian, french;
  for (const auto &[english, sr, fr] : messages) {
    serbian.push_back({"", english, sr});
    french.push_back({"", english, fr});
  }
  const Lemmatiser serbianLemmas = tableLemmas({{"otvori", {}},
                                                {"sačuvaj", {}},
                                                {"obriši", {}},
                                                {"datoteku", {"datoteka"}},
                                                {"prikaži", {"prikazivati"}},
                                                {"prikazuj", {"prikazivati"}},
                                                {"prikazano", {"prikazan"}},
                                                {"prikazana", {"prikazan"}},
                                                {"dato", {"dati"}},
                                                {"data", {"dati"}},
                                                {"dat", {"dati"}},
                                                {"naveden", {"navesti"}},
                                                {"navedeno", {"navesti"}},
                                                {"navedena", {"navesti"}}});
  // "le" stands in the same three messages as fichier, so without its empty list it would be an
  // equal candidate for datoteka.
  const Lemmatiser frenchLemmas = tableLemmas({{"ouvrir", {}},
                                               {"enregistrer", {}},
                                               {"supprimer", {}},
                                               {"le", {}},
                                               {"affiché", {"afficher"}},
                                               {"affichée", {"afficher"}},
                                               {"indiqué", {"indiquer"}},
                                               {"indiquée", {"indiquer"}}});
  // With the three verbs emptied, file is the one English word left in the first three messages.
  const Lemmatiser english = tableLemmas({{"open", {}}, {"save", {}}, {"delete", {}}});
  // One English lemmatiser serves both alignments, so the linking words are spelt alike on both
  // sides. The result is sorted by the Serbian word, and the English word shown is the
  // alphabetically first of its group: listed before named, specified and stated.
  EXPECT_EQ(joined(triangulatedWords(MessageAlignment(serbian, serbianLemmas, english),
                                     MessageAlignment(french, frenchLemmas, english))),
            "datoteka (file): fichier, navesti (listed): indiquer, prikazan (displayed): afficher, "
            "prikazivati (display): afficher");
}

// A pair is dropped when the dictionary has its Serbian word but not that translation: ključni has
// key and crucial, not keyword. alatka and uputstvo are not in the dictionary and stay. For
// podesiti one matching translation, set, is enough, though adjust is listed too.
TEST(MessageAlignerTest, AgreesWithTheDictionarysRouteWhereItHasTheWord) {
  const std::vector<AlignedPair> aligned{
      {"alatka", "toolbar"}, {"ključni", "keyword"}, {"uputstvo", "manual"}, {"podesiti", "set"}};
  const std::vector<RouteTranslation> dictionary{{"ključni", '*', "key", '*'},
                                                 {"ključni", '*', "crucial", '*'},
                                                 {"podesiti", 'v', "set", '*'},
                                                 {"podesiti", 'v', "adjust", '*'}};
  EXPECT_EQ(joined(agreeingWith(aligned, dictionary)), "alatka: toolbar, uputstvo: manual, podesiti: set");
}

} // namespace
} // namespace lumio::server
