#pragma once

#include "messagecatalog.h"
#include "secondroute.h"
#include "softwarewords.h"

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

namespace lumio::server {

// A route from Serbian to English through Croatian: FreeDict's
// Croatian-English dictionary. Most of its headwords are Serbian words as
// well (gubiti: lose; podesiv: adjustable), which no Serbian dictionary here
// has; but some are Croatian only or ijekavian (tjedan, mlijeko), and its
// English words stand in the alphabet's order (kuća: building, bungalow,
// ..., house).

// The spellings a Croatian word may have in Serbian, the ekavian ones first
// (osvježiti: osvežiti; vrijeme: vreme), then the word itself.
std::vector<std::string> serbianSpellingsOf(const std::string &croatian);

// The messages of programs' Serbian catalogs that a Serbian word is met in
// (in Latin small letters, Датотека: datoteka). Serbian translators do not
// write Croatian-only words, and the messages tell which English word a
// Serbian one translates: napajanje stands for "power supply" there, not for
// reeding, which the dictionary lists first.
class MessageEvidence {
public:
  // lemmasOf gives the words of interest a word of a translation is a form
  // of (none for the others).
  MessageEvidence(const std::vector<CatalogMessage> &messages,
                  const std::function<std::vector<std::string>(const std::string &word)> &lemmasOf);

  // The number of messages that translate the English word (or its plural
  // in s) with a form of the Serbian word.
  size_t count(const std::string &serbian, const std::string &english) const;

private:
  std::vector<std::string> originals_; // lower case, words between spaces
  std::unordered_map<std::string, std::vector<std::uint32_t>> messagesOf_;
};

// How common an English word is (its entries), 0 for no headword.
using EnglishWeight = std::function<size_t(const std::string &word)>;

// The route's translations: each single-word headword whose first Serbian
// spelling that isSerbianWord takes (a dictionary form met in Serbian
// text) becomes the Serbian word, with at most three of its English words
// that are headwords: first those the catalogs' messages translate with it
// most, then one spelled as the Serbian word, then those the
// English-Croatian dictionary gives the headword back for, then by weight for the number of headwords that
// share the English word (a word of one headword is meant; point, of hundreds, seldom is). A plural next to
// its singular, and a verb's English words that are no verbs, are left out.
std::vector<RouteTranslation>
croatianRouteTranslations(const RouteDictionary &croatianEnglish, const RouteDictionary &englishCroatian,
                          const WordTest &isSerbianWord, const EnglishWeight &weight,
                          const WordTest &isEnglishVerb, const MessageEvidence &evidence);

} // namespace lumio::server
