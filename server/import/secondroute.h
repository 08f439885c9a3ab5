#pragma once

#include "apertium.h"
#include "dictarticle.h"
#include "lexicon.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace lumio::server {

// A second route from Serbian to English, through Slovenian: Apertium's
// Serbo-Croatian-Slovenian lexicon (apertium-hbs-slv) joined with FreeDict
// Slovenian-English (datoteka - datoteka - file, biti - biti - be).

// An English word of a Slovenian headword, with its type code.
struct RouteWord {
  std::string word;
  char type = '*';
};

// The English words of each headword of a FreeDict dictionary into English
// (Slovenian-English, Croatian-English), in the article's order; a verb's
// "to " left out (to be: be).
using RouteDictionary = std::unordered_map<std::string, std::vector<RouteWord>>;
void addRouteArticle(RouteDictionary &words, const Article &article);

// A Serbian word and an English word the route joins.
struct RouteTranslation {
  std::string serbian;
  char type = '*'; // the Serbian word's
  std::string english;
  char englishType = '*';
};

// The route's translations: each pair of the lexicon (Serbo-Croatian on the
// left, Slovenian on the right) whose Slovenian lemma the dictionary has,
// with the Serbian side in ekavian and in Serbian's own words (as
// importApertium writes it); a Slovenian word's English words of the same
// part of speech where it has some, else all. Each pair of words once.
std::vector<RouteTranslation>
secondRouteTranslations(const std::vector<LexiconPair> &pairs,
                        const std::unordered_map<std::string, std::string> &ekavian,
                        const RouteDictionary &slovenian);

// What the route gave.
struct RouteCounts {
  size_t words = 0;     // Serbian words added, which had no entry
  size_t added = 0;     // their translations
  size_t confirmed = 0; // translations that a translation back agrees with
  size_t refused = 0;   // translations of words with entries that none agrees with
};

// Adds a Serbian entry, translated into its English words as lexicon pairs
// (they translate back), for each Serbian word of the route that the
// lexicon has no entry of: the route adds words that have none. A domain
// (a label's number, as LexEntry's) makes the translations prefer senses of
// the domain. Call when every source is read, before resolveTranslations.
void addSecondRouteWords(Lexicon &lexicon, const std::vector<RouteTranslation> &route, std::uint16_t source,
                         RouteCounts &counts, std::int8_t domain = -1);

// The route's translations of Serbian words that had entries before it, as
// evidence: those that a direct translation between the two words agrees
// with (the pivot check) go to rankByEvidence as a second route; the others
// are refused. Returns the confirmed pairs of words.
std::vector<std::pair<std::string, std::string>>
confirmedSecondRoute(const Lexicon &lexicon, const std::vector<RouteTranslation> &route, std::uint16_t source,
                     RouteCounts &counts);

// The route's refused translations whose English word has no Serbian
// translation at all, linked both ways at the end of their lists, from
// GuessedRank on so that no pivot goes through them: the route gives a
// Serbian word to an English word that has none (desk: sto, pult; seek:
// tražiti). Call after confirmedSecondRoute, before finish. Returns the
// number of English words given one.
size_t linkSecondRouteGaps(Lexicon &lexicon, const std::vector<RouteTranslation> &route,
                           std::uint16_t source);

// The English words that no source translates into Serbian take, at the top
// of their Serbian list, the Serbian words of the given sources whose first
// English word they are: those sources add Serbian words with a translation
// into English one way (parametar: parameter, of programs' messages), so
// that parameter, and paramètre through it, had no Serbian. At most
// MostAddedBack a word, in the order of the entries. Call before addPivots.
// Returns the number of translations added.
inline constexpr size_t MostAddedBack = 3;
size_t linkEnglishToAddedWords(Lexicon &lexicon, const std::vector<std::uint16_t> &sources);

} // namespace lumio::server
