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

// A Serbian word and a word of another language that translate the same
// one-word English message of one program (File: Датотека, Fichier, Datei).
struct AlignedWords {
  std::string serbian;
  std::string english; // the message, as softwareWordPairs keeps it
  std::string translation;
};

// The other language's dictionary word of a translated label (Fichier:
// fichier), given the English label it translates, or "" where it gives
// none.
using LabelWordOf = std::function<std::string(const std::string &english, const std::string &label)>;

// The pairs of the catalogs of the same programs (serbian[i] and other[i]
// are one program's), each once, in their order: the Serbian word as
// softwareWordPairs keeps it, the other one as wordOf gives it. Messages
// pair where both their text and their context agree.
std::vector<AlignedWords> alignedSoftwareWords(const std::vector<std::vector<CatalogMessage>> &serbian,
                                               const std::vector<std::vector<CatalogMessage>> &other,
                                               const WordTest &isEnglishWord, const WordTest &isSerbianLemma,
                                               const LabelWordOf &wordOf);

// French labels: in small letters, a dictionary form (isFrenchLemma), with
// a first capital where the English label has one.
LabelWordOf frenchLabelWords(WordTest isFrenchLemma);

// German labels, whose nouns keep their capital: the label as it is or with
// a small first letter, whichever is a dictionary form (isGermanLemma); of
// both (Fett, fett), the noun where the English word is one (isEnglishNoun),
// else the small one (bold: fett).
LabelWordOf germanLabelWords(WordTest isGermanLemma, WordTest isEnglishNoun);

} // namespace lumio::server
