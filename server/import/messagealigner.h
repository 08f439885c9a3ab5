#pragma once

#include "messagecatalog.h"
#include "secondroute.h"

#include <functional>
#include <string>
#include <vector>

namespace lumio::server {

// Words of a language and the English words they translate, aligned in the
// messages of programs' catalogs (English originals, translations: Serbian
// ones, read in Latin, or French).
// Each message of at most LongestMessage words a side pairs the lemmas of
// its two sides. Within a message the pairs seen together most often
// (Dice's coefficient over all messages) are linked one to one, greedily
// (competitive linking), so that a word common to many messages (file,
// datoteka) does not take the others' partners. A translation's lemma's
// most linked English word is its translation where they are linked in at
// least MinimumLinks messages and in at least half of those the lemma is
// in: uputstvo: manual; ispisivati: print; graničnik: delimiter.
inline constexpr size_t LongestMessage = 12;
inline constexpr size_t MinimumLinks = 3;

// The lemmas a word of one side (lower case) may be a form of, none for a
// word that counts for nothing (an unknown word, a function word). Of
// several, the one that most words of the messages have is taken.
using Lemmatiser = std::function<std::vector<std::string>(const std::string &word)>;

// A word of the translations and its English word.
struct AlignedPair {
  std::string word;
  std::string english;
};

// The aligned pairs, one English word for each lemma of the translations,
// in the lemmas' order.
std::vector<AlignedPair> alignedMessageWords(const std::vector<CatalogMessage> &messages,
                                             const Lemmatiser &translatedLemmas,
                                             const Lemmatiser &englishLemmas);

// The aligned pairs but those of a Serbian word that a dictionary's route
// gives other English words only: a word aligned with a compound is half
// of its translation (ključni with keyword, of ključna reč; alatka with
// toolbar, of traka sa alatkama).
std::vector<AlignedPair> agreeingWith(std::vector<AlignedPair> aligned,
                                      const std::vector<RouteTranslation> &dictionary);

} // namespace lumio::server
