#include "serbianparticiples.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

namespace lumio::server {

std::vector<std::string> verbsOfParticiple(const std::string &participle) {
  // The participle's ending and the infinitive's, longer endings first.
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 6> Endings{{
      {"aju\xc4\x87i", "ati"},   // čitajući: čitati
      {"uju\xc4\x87i", "ovati"}, // kombinujući: kombinovati
      {"uju\xc4\x87i", "ivati"}, // upoređujući: upoređivati
      {"ju\xc4\x87i", "jati"},   // nedostajući: nedostajati
      {"e\xc4\x87i", "iti"},     // govoreći: govoriti
      {"e\xc4\x87i", "eti"},     // živeći: živeti
  }};
  std::vector<std::string> verbs;
  for (const auto &[ending, infinitive] : Endings)
    if (participle.size() > ending.size() + 2 && participle.ends_with(ending)) {
      std::string verb = participle.substr(0, participle.size() - ending.size()) + std::string(infinitive);
      if (std::find(verbs.begin(), verbs.end(), verb) == verbs.end())
        verbs.push_back(std::move(verb));
    }
  return verbs;
}

std::vector<std::string> englishIngFormsOf(const std::string &verb) {
  std::vector<std::string> forms;
  if (verb.size() < 2 || verb.find(' ') != std::string::npos)
    return forms;
  auto isVowel = [](char c) { return std::string_view("aeiou").find(c) != std::string_view::npos; };
  if (verb.ends_with('e') && !verb.ends_with("ee"))
    forms.push_back(verb.substr(0, verb.size() - 1) + "ing"); // compare: comparing
  forms.push_back(verb + "ing");
  const size_t n = verb.size();
  if (n >= 3 && !isVowel(verb[n - 1]) &&
      std::string_view("wxy").find(verb[n - 1]) == std::string_view::npos && isVowel(verb[n - 2]) &&
      !isVowel(verb[n - 3]))
    forms.push_back(verb + verb.back() + "ing"); // regret: regretting
  return forms;
}

std::vector<ParticipleWords>
serbianParticiples(const std::vector<std::string> &participles,
                   const std::function<std::string(const std::string &verb)> &englishOfVerb,
                   const std::function<bool(const std::string &)> &isEnglishWord) {
  std::vector<ParticipleWords> found;
  for (const std::string &participle : participles)
    for (const std::string &verb : verbsOfParticiple(participle)) {
      const std::string english = englishOfVerb(verb);
      if (english.empty())
        continue;
      for (const std::string &form : englishIngFormsOf(english))
        if (isEnglishWord(form)) {
          found.push_back({participle, form});
          break;
        }
      break; // the first verb with an English word decides
    }
  return found;
}

} // namespace lumio::server
