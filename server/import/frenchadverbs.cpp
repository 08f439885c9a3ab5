/*
 * Works from a French adverb back to the likely spellings of its adjective, and from an English
 * adjective forward to its adverb. frenchAdverbs joins the two through the caller's dictionary
 * lookup. The spellings are guesses by ending, some of them no words at all, and it is the lookup
 * and the English word test that sort them out. Order therefore matters throughout, as earlier
 * guesses are tried first.
 */
#include "frenchadverbs.h"

#include <algorithm>
#include <array>
#include <utility>

namespace lumio::server {

namespace {

// Feminine endings and their masculine (heureuse: heureux).
constexpr std::array<std::pair<const char *, const char *>, 10> Feminines{{
    {"euse", "eux"},
    {"ive", "if"},
    {"elle", "el"},
    {"enne", "en"},
    {"\xC3\xA8re", "er"}, // ère
    {"\xC3\xA8te", "et"}, // ète
    {"ette", "et"},
    {"che", "c"}, // franche: franc
    {"sse", "s"}, // basse: bas
    {"e", ""},    // lente: lent
}};

// Keeps the place of the first insertion, so a spelling reached by two routes stays at its
// likelier rank.
void addOnce(std::vector<std::string> &list, std::string word) {
  if (!word.empty() && std::find(list.begin(), list.end(), word) == list.end())
    list.push_back(std::move(word));
}

// A feminine and the masculines it may be of.
void addFeminine(std::vector<std::string> &out, const std::string &feminine) {
  addOnce(out, feminine); // rapide, absurde: one form
  // All endings that fit add a spelling, not just the first: heureuse gives heureux and also
  // heureus, which the dictionary lookup has to refuse. At least two bytes must remain before the
  // ending.
  for (const auto &[ending, masculine] : Feminines)
    if (feminine.ends_with(ending) && feminine.size() > std::string_view(ending).size() + 1)
      addOnce(out, feminine.substr(0, feminine.size() - std::string_view(ending).size()) + masculine);
}

} // namespace

std::vector<std::string> adjectivesOfAdverb(const std::string &adverb) {
  std::vector<std::string> out;
  const auto stem = [&](size_t drop) { return adverb.substr(0, adverb.size() - drop); };
  // Seven bytes leave at least one before "amment" and "emment", so stem(6) is never empty.
  if (adverb.size() < 7 || !adverb.ends_with("ment"))
    return out;
  // Tested before the general case, as these words end in "ment" too: constamment less six bytes
  // is const, then constant.
  if (adverb.ends_with("amment") || adverb.ends_with("emment")) {
    addOnce(out, stem(6) + (adverb.ends_with("amment") ? "ant" : "ent")); // constamment, récemment
    return out;
  }
  const std::string base = stem(4);
  if (base.ends_with("e")) {
    addFeminine(out, base);
  } else if (base.ends_with("\xC3\xA9")) { // é: posément (posé), précisément (précis), énormément
    addOnce(out, base);
    // é takes two bytes. précisément gives précisé, then précise and précis; the last line's
    // précis is a repeat that addOnce ignores.
    const std::string before = base.substr(0, base.size() - 2);
    addFeminine(out, before + "e");
    addOnce(out, before);
  } else {
    addOnce(out, base); // vraiment, absolument: vrai, absolu
  }
  return out;
}

// Collects spellings by ending, the special ones before the plain -ly, and returns the first that
// isEnglishWord takes. So sole tries soly and goes on to solely if that is refused.
std::string englishAdverbOf(const std::string &adjective, const WordTest &isEnglishWord) {
  if (adjective.size() < 3 || adjective.find(' ') != std::string::npos)
    return {};
  const auto stem = [&](size_t drop) { return adjective.substr(0, adjective.size() - drop); };
  std::vector<std::string> candidates;
  if (adjective.ends_with("ic"))
    candidates.push_back(adjective + "ally");
  if (adjective.ends_with("le"))
    candidates.push_back(stem(1) + "y");
  if (adjective.ends_with('y'))
    candidates.push_back(stem(1) + "ily");
  if (adjective.ends_with("ue"))
    candidates.push_back(stem(1) + "ly");
  if (adjective.ends_with("ll"))
    candidates.push_back(adjective + "y");
  candidates.push_back(adjective + "ly");
  for (const std::string &candidate : candidates)
    if (isEnglishWord(candidate))
      return candidate;
  return {};
}

std::vector<AdverbWords> frenchAdverbs(const std::vector<std::string> &adverbs,
                                       const AdjectiveEnglish &englishOfAdjective,
                                       const WordTest &isEnglishWord) {
  // The letters two words begin with alike (the French é as e).
  auto sharedStart = [](const std::string &french, const std::string &english) {
    // The two positions drift apart, since é is two bytes against one for e. intensément and
    // intensely share i-n-t-e-n-s-e, which returns 7.
    size_t f = 0, e = 0;
    while (f < french.size() && e < english.size()) {
      if (french.compare(f, 2, "\xC3\xA9") == 0 && english[e] == 'e')
        f += 2;
      else if (french[f] == english[e])
        ++f;
      else
        break;
      ++e;
    }
    return e;
  };
  constexpr size_t Cognate = 4; // letters alike that make a word the French one's
  std::vector<AdverbWords> found;
  for (const std::string &adverb : adverbs)
    for (const std::string &adjective : adjectivesOfAdverb(adverb)) {
      const auto english = englishOfAdjective(adjective);
      if (english.empty())
        continue;
      std::string best;
      size_t bestShared = 0;
      for (const std::string &word : english) {
        std::string candidate = englishAdverbOf(word, isEnglishWord);
        if (candidate.empty())
          continue;
        const size_t shared = sharedStart(adverb, candidate);
        // The first adverb is taken however little it shares; a later one replaces it only with at
        // least four letters alike and more than the best so far. For intensément, acutely shares
        // 0 and gives way to intensely with 7. Ties keep the earlier word.
        if (best.empty() || (shared >= Cognate && shared > bestShared)) {
          bestShared = shared >= Cognate ? shared : 0;
          best = std::move(candidate);
        }
      }
      if (!best.empty())
        found.push_back({adverb, std::move(best)});
      // Reached even when no English adverb was found, so the less likely spellings are not tried
      // once one has English words.
      break; // the adjective found decides
    }
  return found;
}

} // namespace lumio::server
