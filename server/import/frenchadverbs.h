#pragma once

#include "softwarewords.h"

#include <functional>
#include <string>
#include <vector>

namespace lumio::server {

// French adverbs of manner in -ment (implicitement, heureusement,
// constamment), which the dictionaries here seldom list though most
// adjectives make one: translated into the English adverb of the
// adjective's English word (implicitly, happily, constantly).

// The spellings of the adjective an adverb is made of, the likeliest first
// (heureusement: heureuse, heureux; constamment: constant), none for a word
// not in -ment.
std::vector<std::string> adjectivesOfAdverb(const std::string &adverb);

// The English adverb of an English adjective that isEnglishWord takes
// (dynamic: dynamically; simple: simply; happy: happily; true: truly;
// quick: quickly), "" for none.
std::string englishAdverbOf(const std::string &adjective, const WordTest &isEnglishWord);

struct AdverbWords {
  std::string french;
  std::string english;
};

// The English words of an adjective, first first; none for no adjective.
using AdjectiveEnglish = std::function<std::vector<std::string>(const std::string &adjective)>;

// The adverbs of an adjective whose English words have an adverb: of those
// the one spelled most like the French adverb (intensément: intensely, not
// acutely of acute, intense's first), else the first word's.
std::vector<AdverbWords> frenchAdverbs(const std::vector<std::string> &adverbs,
                                       const AdjectiveEnglish &englishOfAdjective,
                                       const WordTest &isEnglishWord);

} // namespace lumio::server
