#include "messagealigner.h"

#include "store/serbianscript.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <unordered_set>

namespace lumio::server {

namespace {

// Words interned as numbers, for the counts.
class Vocabulary {
public:
  std::uint32_t id(const std::string &word) {
    auto [it, added] = ids_.try_emplace(word, std::uint32_t(words_.size()));
    if (added)
      words_.push_back(word);
    return it->second;
  }
  const std::string &word(std::uint32_t id) const { return words_[id]; }

private:
  std::unordered_map<std::string, std::uint32_t> ids_;
  std::vector<std::string> words_;
};

std::uint64_t pairKey(std::uint32_t translated, std::uint32_t english) {
  return std::uint64_t(translated) << 32 | english;
}

// The words of a text, or none if it has too many.
std::vector<std::string> wordsOf(const std::string &text) {
  auto words = wordsOfText(text);
  if (words.size() > LongestMessage)
    words.clear();
  return words;
}

// The lemma of each word of one side: of the lemmatiser's, the one most
// words of the messages have (seta is a form of set, the word, more often
// than of seta).
class Lemmas {
public:
  Lemmas(const std::vector<std::vector<std::string>> &texts, const Lemmatiser &lemmatiser) {
    std::unordered_map<std::string, std::vector<std::string>> candidates;
    std::unordered_map<std::string, size_t> support;
    for (const auto &words : texts)
      for (const std::string &word : words) {
        auto [it, added] = candidates.try_emplace(word);
        if (added)
          it->second = lemmatiser(word);
        for (const std::string &lemma : it->second)
          ++support[lemma];
      }
    for (const auto &[word, lemmas] : candidates) {
      const auto best = std::max_element(lemmas.begin(), lemmas.end(), [&](const auto &a, const auto &b) {
        return support[a] < support[b];
      }); // the first of those most supported
      if (best != lemmas.end())
        lemmaOf_.emplace(word, *best);
    }
  }

  // A message's lemmas, each once.
  std::vector<std::uint32_t> of(const std::vector<std::string> &words, Vocabulary &vocabulary) const {
    std::vector<std::uint32_t> lemmas;
    for (const std::string &word : words)
      if (auto found = lemmaOf_.find(word); found != lemmaOf_.end()) {
        const std::uint32_t id = vocabulary.id(found->second);
        if (std::find(lemmas.begin(), lemmas.end(), id) == lemmas.end())
          lemmas.push_back(id);
      }
    return lemmas;
  }

private:
  std::unordered_map<std::string, std::string> lemmaOf_;
};

} // namespace

std::vector<AlignedPair> alignedMessageWords(const std::vector<CatalogMessage> &messages,
                                             const Lemmatiser &translatedLemmas,
                                             const Lemmatiser &englishLemmas) {
  // A message translated alike in several catalogs counts once.
  std::vector<std::vector<std::string>> translations, originals;
  std::unordered_set<std::string> seen;
  for (const CatalogMessage &message : messages) {
    if (!seen.insert(message.original + '\x1f' + message.translation).second)
      continue;
    auto translated = wordsOf(serbianLatin(message.translation)); // Cyrillic in Latin
    auto original = wordsOf(message.original);
    if (!translated.empty() && translated != original) { // a copy is no translation
      translations.push_back(std::move(translated));
      originals.push_back(std::move(original));
    }
  }
  const Lemmas translatedOf(translations, translatedLemmas), englishOf(originals, englishLemmas);
  Vocabulary translated, english;
  struct Pair {
    std::vector<std::uint32_t> translated, english;
  };
  std::vector<Pair> pairs;
  for (size_t m = 0; m < translations.size(); ++m) {
    Pair pair{translatedOf.of(translations[m], translated), englishOf.of(originals[m], english)};
    if (!pair.translated.empty() && !pair.english.empty())
      pairs.push_back(std::move(pair));
  }

  std::unordered_map<std::uint32_t, std::uint32_t> translatedCount, englishCount;
  std::unordered_map<std::uint64_t, std::uint32_t> together;
  for (const Pair &pair : pairs) {
    for (std::uint32_t s : pair.translated)
      ++translatedCount[s];
    for (std::uint32_t e : pair.english)
      ++englishCount[e];
    for (std::uint32_t s : pair.translated)
      for (std::uint32_t e : pair.english)
        ++together[pairKey(s, e)];
  }
  auto dice = [&](std::uint32_t s, std::uint32_t e) {
    return 2.0 * together[pairKey(s, e)] / double(translatedCount[s] + englishCount[e]);
  };

  // Competitive linking, message by message.
  std::unordered_map<std::uint64_t, std::uint32_t> links;
  struct Candidate {
    double score;
    std::uint32_t translated, english;
  };
  std::vector<Candidate> candidates;
  for (const Pair &pair : pairs) {
    candidates.clear();
    for (std::uint32_t s : pair.translated)
      for (std::uint32_t e : pair.english)
        candidates.push_back({dice(s, e), s, e});
    std::sort(candidates.begin(), candidates.end(), [&](const Candidate &a, const Candidate &b) {
      if (a.score != b.score)
        return a.score > b.score;
      return std::tie(translated.word(a.translated), english.word(a.english)) <
             std::tie(translated.word(b.translated), english.word(b.english));
    });
    std::vector<std::uint32_t> linkedTranslated, linkedEnglish;
    for (const Candidate &c : candidates) {
      if (std::find(linkedTranslated.begin(), linkedTranslated.end(), c.translated) !=
              linkedTranslated.end() ||
          std::find(linkedEnglish.begin(), linkedEnglish.end(), c.english) != linkedEnglish.end())
        continue;
      linkedTranslated.push_back(c.translated);
      linkedEnglish.push_back(c.english);
      ++links[pairKey(c.translated, c.english)];
    }
  }

  // Each lemma's most linked English word, where it holds.
  struct Best {
    std::uint32_t english = 0, links = 0;
  };
  std::unordered_map<std::uint32_t, Best> best;
  for (const auto &[key, count] : links) {
    const auto s = std::uint32_t(key >> 32), e = std::uint32_t(key);
    Best &b = best[s];
    if (count > b.links || (count == b.links && english.word(e) < english.word(b.english)))
      b = {e, count};
  }
  std::vector<AlignedPair> route;
  for (const auto &[s, b] : best)
    if (b.links >= MinimumLinks && 2 * b.links >= translatedCount[s])
      route.push_back({translated.word(s), english.word(b.english)});
  std::sort(route.begin(), route.end(),
            [](const AlignedPair &a, const AlignedPair &b) { return a.word < b.word; });
  return route;
}

std::vector<AlignedPair> agreeingWith(std::vector<AlignedPair> aligned,
                                      const std::vector<RouteTranslation> &dictionary) {
  std::unordered_map<std::string, std::vector<const std::string *>> englishOf;
  for (const RouteTranslation &t : dictionary)
    englishOf[t.serbian].push_back(&t.english);
  std::erase_if(aligned, [&](const AlignedPair &t) {
    const auto found = englishOf.find(t.word);
    return found != englishOf.end() && std::none_of(found->second.begin(), found->second.end(),
                                                    [&](const std::string *e) { return *e == t.english; });
  });
  return aligned;
}

} // namespace lumio::server
