#pragma once

#include "messagecatalog.h"
#include "secondroute.h"

#include <functional>
#include <string>
#include <vector>

namespace lumio::server {

// Serbian words of computing that no dictionary here has (datoteka, file;
// direktorijum, directory), from the Serbian translations of programs'
// messages: a message of one English word translated with one Serbian word
// (_File: _Датотека), in either script.

// Tells whether a word is a headword of the language.
using WordTest = std::function<bool(const std::string &word)>;

// The pairs of the catalogs, each once, in their order: the Serbian word in
// Latin script and small letters, with the English word it translates. Kept
// only where the English word is a headword (isEnglishWord) and not the
// plural of one (pixels), and the Serbian word is a dictionary form
// (isSerbianLemma: datoteka, not the imperative otvori), both with a first
// capital or both without.
std::vector<RouteTranslation> softwareWordPairs(const std::vector<std::vector<CatalogMessage>> &catalogs,
                                                const WordTest &isEnglishWord,
                                                const WordTest &isSerbianLemma);

// A Serbian and a French word that translate the same one-word English
// message of one program (File: Датотека, Fichier).
struct AlignedWords {
  std::string serbian;
  std::string french;
};

// The pairs of the catalogs of the same programs (serbian[i] and french[i]
// are one program's), each once, in their order: the Serbian word as
// softwareWordPairs keeps it, the French one in small letters and a
// dictionary form (isFrenchLemma), both with a first capital as the English
// message has or neither.
std::vector<AlignedWords> alignedSoftwareWords(const std::vector<std::vector<CatalogMessage>> &serbian,
                                               const std::vector<std::vector<CatalogMessage>> &french,
                                               const WordTest &isEnglishWord, const WordTest &isSerbianLemma,
                                               const WordTest &isFrenchLemma);

} // namespace lumio::server
