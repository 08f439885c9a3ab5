/*
 * Builds negated adjectives for both languages by adding prefixes and asking the caller's word
 * tests whether the result exists. negatedAdjectives forms the Serbian word first and calls
 * englishNegationOf only when that is a word, so a pair is returned only if both tests agree.
 */
#include "negatedwords.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace lumio::server {

namespace {

// Words of a negating prefix that negate nothing.
constexpr std::array<std::string_view, 9> NoNegations{"invaluable",  "infamous",  "inflammable",
                                                      "indifferent", "impassive", "inhabitable",
                                                      "unravel",     "impress",   "intense"};

std::string inPrefixFor(const std::string &word) {
  switch (word.empty() ? '\0' : word.front()) {
  case 'b':
  case 'm':
  case 'p': return "im";
  case 'l': return "il";
  case 'r': return "ir";
  default: return "in";
  }
}

} // namespace

std::string englishNegationOf(const std::string &english, const WordTest &isEnglishWord) {
  if (english.size() < 3 || english.find(' ') != std::string::npos)
    return {};
  // The order decides when several are words: for possible, unpossible is tested before
  // impossible.
  for (const std::string &negation :
       {"un" + english, inPrefixFor(english) + english, "non" + english, "non-" + english}) {
    // A listed word is passed over without ending the search: for valuable, nonvaluable is still
    // tried after invaluable.
    if (std::find(NoNegations.begin(), NoNegations.end(), negation) != NoNegations.end())
      continue;
    if (isEnglishWord(negation))
      return negation;
  }
  return {};
}

std::vector<AdjectiveWords> negatedAdjectives(const std::vector<AdjectiveWords> &adjectives,
                                              const WordTest &isSerbianWord, const WordTest &isEnglishWord) {
  std::vector<AdjectiveWords> negated;
  for (const AdjectiveWords &adjective : adjectives) {
    if (adjective.serbian.starts_with("ne"))
      continue; // nejasan is not jasan twice negated
    const std::string serbian = "ne" + adjective.serbian;
    if (!isSerbianWord(serbian))
      continue;
    // No English negation means no entry, even though the Serbian word exists.
    if (std::string english = englishNegationOf(adjective.english, isEnglishWord); !english.empty())
      negated.push_back({serbian, std::move(english)});
  }
  return negated;
}

} // namespace lumio::server
