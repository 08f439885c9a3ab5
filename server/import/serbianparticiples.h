#pragma once

#include <functional>
#include <string>
#include <vector>

namespace lumio::server {

// Serbian present participles in -ći (govoreći, upoređujući, nedostajući),
// which hunspell-sr lists as words of their own and the sources seldom list:
// a participle translates as the English -ing form of its verb's first
// English word (speaking, comparing, lacking).

// The verbs a participle may be of, the likeliest first (upoređujući:
// upoređovati, upoređivati; govoreći: govoriti, govoreti), none for a word
// of no such ending.
std::vector<std::string> verbsOfParticiple(const std::string &participle);

// The -ing forms an English verb may have, the likeliest first (compare:
// comparing, compareing; regret: regreting, regretting).
std::vector<std::string> englishIngFormsOf(const std::string &verb);

struct ParticipleWords {
  std::string serbian;
  std::string english;
};

// The participles whose first verb with an English word (englishOfVerb, ""
// for none) has an -ing form that isEnglishWord takes.
std::vector<ParticipleWords>
serbianParticiples(const std::vector<std::string> &participles,
                   const std::function<std::string(const std::string &verb)> &englishOfVerb,
                   const std::function<bool(const std::string &)> &isEnglishWord);

} // namespace lumio::server
