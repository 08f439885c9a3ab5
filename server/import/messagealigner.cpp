/*
 * Learns which words of translated program messages stand for which English words by counting how
 * often they occur together, then turns the links into word pairs. MessageAlignment's constructor
 * does all the counting: it drops repeated messages, reduces words to lemmas, scores the pairs
 * over the whole set and links them within each message. Lemmas are kept as numbers that mean
 * something only in the vocabulary of their own side and alignment. bestPairs and
 * triangulatedWords only read that result, the latter joining two alignments on the English text,
 * and agreeingWith filters finished pairs against a dictionary.
 */
#include "messagealigner.h"

#include "store/serbianscript.h"

#include <QString>

#include <algorithm>
#include <map>
#include <set>
#include <unordered_set>

namespace lumio::server {

namespace {

// The translated lemma's number fills the upper 32 bits and the English one the lower: (2, 5)
// gives 0x200000005. bestPairs takes the key apart again, so both must change together.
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

// Whether two lemmas are one word's or share their first five letters
// (prikazan, prikazivati; automatski, automatiquement): of a word's forms
// the lemmatisers may take different ones on each side.
bool ofOneStem(const std::string &a, const std::string &b) {
  // Through QString the five are counted in UTF-16 units, not UTF-8 bytes, where a letter such as
  // č would count twice. Shorter words match only when equal.
  const QString x = QString::fromStdString(a), y = QString::fromStdString(b);
  return x == y || (x.size() >= 5 && y.size() >= 5 && x.left(5) == y.left(5));
}

} // namespace

std::uint32_t MessageAlignment::Vocabulary::id(const std::string &word) {
  auto [it, added] = ids_.try_emplace(word, std::uint32_t(words_.size()));
  if (added)
    words_.push_back(word);
  return it->second;
}

// The lemma of each word of one side: of the lemmatiser's, the one most
// words of the messages have (seta is a form of set, the word, more often
// than of seta).
class MessageAlignment::Lemmas {
public:
  Lemmas(const std::vector<std::vector<std::string>> &texts, const Lemmatiser &lemmatiser) {
    std::unordered_map<std::string, std::vector<std::string>> candidates;
    std::unordered_map<std::string, size_t> support;
    for (const auto &words : texts)
      for (const std::string &word : words) {
        // The lemmatiser is asked once per distinct word, but each occurrence adds to the support
        // of all the word's lemmas.
        auto [it, added] = candidates.try_emplace(word);
        if (added)
          it->second = lemmatiser(word);
        for (const std::string &lemma : it->second)
          ++support[lemma];
      }
    // Choosing waits until all texts are counted. With set seen 5 times and seta once, where seta
    // may come from set or seta, support is 6 to 1 and seta becomes set.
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

MessageAlignment::MessageAlignment(const std::vector<CatalogMessage> &messages,
                                   const Lemmatiser &translatedLemmas, const Lemmatiser &englishLemmas) {
  // A message translated alike in several catalogs counts once.
  std::vector<std::vector<std::string>> translations, originals;
  std::vector<const CatalogMessage *> kept;
  std::unordered_set<std::string> seen;
  for (const CatalogMessage &message : messages) {
    // The separator keeps different splits of the same characters from giving one key. The context
    // takes no part.
    if (!seen.insert(message.original + '\x1f' + message.translation).second)
      continue;
    auto translated = wordsOf(serbianLatin(message.translation)); // Cyrillic in Latin
    auto original = wordsOf(message.original);
    if (!translated.empty() && translated != original) { // a copy is no translation
      translations.push_back(std::move(translated));
      originals.push_back(std::move(original));
      kept.push_back(&message);
    }
  }
  const Lemmas translatedOf(translations, translatedLemmas), englishOf(originals, englishLemmas);
  struct Lemmatised {
    const CatalogMessage *message;
    std::vector<std::uint32_t> translated, english;
  };
  std::vector<Lemmatised> lemmatised;
  for (size_t m = 0; m < translations.size(); ++m) {
    Lemmatised one{kept[m], translatedOf.of(translations[m], translated_),
                   englishOf.of(originals[m], english_)};
    if (!one.translated.empty() && !one.english.empty())
      lemmatised.push_back(std::move(one));
  }

  std::unordered_map<std::uint32_t, std::uint32_t> englishCount; // messages a lemma is in
  std::unordered_map<std::uint64_t, std::uint32_t> together;
  for (const Lemmatised &m : lemmatised) {
    for (std::uint32_t s : m.translated)
      ++translatedCount_[s];
    for (std::uint32_t e : m.english)
      ++englishCount[e];
    for (std::uint32_t s : m.translated)
      for (std::uint32_t e : m.english)
        ++together[pairKey(s, e)];
  }
  auto dice = [&](std::uint32_t s, std::uint32_t e) {
    // A lemma in 4 messages and an English one in 6, together in 3, score 2 * 3 / (4 + 6) = 0.6.
    // Only pairs that share a message are asked for, so their counts exist and the divisor is not
    // zero.
    return 2.0 * together[pairKey(s, e)] / double(translatedCount_[s] + englishCount[e]);
  };

  // Competitive linking, message by message.
  struct Candidate {
    double score;
    std::uint32_t translated, english;
  };
  std::vector<Candidate> candidates;
  for (const Lemmatised &m : lemmatised) {
    candidates.clear();
    for (std::uint32_t s : m.translated)
      for (std::uint32_t e : m.english)
        candidates.push_back({dice(s, e), s, e});
    // Equal scores are ordered by the words themselves, as the numbers depend on the order the
    // messages came in.
    std::sort(candidates.begin(), candidates.end(), [&](const Candidate &a, const Candidate &b) {
      if (a.score != b.score)
        return a.score > b.score;
      return std::tie(translated_.word(a.translated), english_.word(a.english)) <
             std::tie(translated_.word(b.translated), english_.word(b.english));
    });
    Message aligned{m.message->original, {}};
    for (const Candidate &c : candidates) {
      // A pair is passed over once either of its lemmas is linked. With datoteka-file at 0.9,
      // otvoriti-open at 0.6 and datoteka-open at 0.4, the first two are linked and the third
      // finds both its lemmas taken.
      if (std::any_of(aligned.links.begin(), aligned.links.end(),
                      [&](const Link &l) { return l.translated == c.translated || l.english == c.english; }))
        continue;
      aligned.links.push_back({c.translated, c.english});
    }
    messages_.push_back(std::move(aligned));
  }
}

std::vector<AlignedPair> MessageAlignment::bestPairs() const {
  std::unordered_map<std::uint64_t, std::uint32_t> links;
  for (const Message &m : messages_)
    for (const Link &l : m.links)
      ++links[pairKey(l.translated, l.english)];
  // Each lemma's most linked English word, where it holds.
  struct Best {
    std::uint32_t english = 0, links = 0;
  };
  std::unordered_map<std::uint32_t, Best> best;
  for (const auto &[key, count] : links) {
    const auto s = std::uint32_t(key >> 32), e = std::uint32_t(key);
    Best &b = best[s];
    // A tie goes to the alphabetically earlier word, so the hash map's order does not show in the
    // result. A fresh entry has 0 links and takes the first count.
    if (count > b.links || (count == b.links && english_.word(e) < english_.word(b.english)))
      b = {e, count};
  }
  std::vector<AlignedPair> route;
  // Doubling the links tests for half without rounding: a lemma in 7 messages needs 4 links, as 2
  // * 4 reaches 7 but 2 * 3 does not.
  for (const auto &[s, b] : best)
    if (b.links >= MinimumLinks && 2 * b.links >= translatedCount_.at(s))
      route.push_back({translated_.word(s), english_.word(b.english)});
  std::sort(route.begin(), route.end(),
            [](const AlignedPair &a, const AlignedPair &b) { return a.word < b.word; });
  return route;
}

std::vector<AlignedWords> triangulatedWords(const MessageAlignment &serbian, const MessageAlignment &other) {
  // The Serbian messages by their original text.
  std::unordered_map<std::string_view, std::vector<const MessageAlignment::Message *>> serbianOf;
  for (const auto &m : serbian.messages())
    serbianOf[m.original].push_back(&m);
  // Each pair of lemmas once per original they are linked through.
  std::map<std::pair<std::string, std::string>, std::set<std::string_view>> originals; // (serbian, other)
  std::map<std::pair<std::string, std::string>, std::map<std::string, int>> englishOf;
  for (const auto &m : other.messages()) {
    const std::string_view key = m.original;
    const auto found = serbianOf.find(key);
    if (found == serbianOf.end())
      continue;
    // The two alignments number their English lemmas separately, so these are compared as text.
    for (const MessageAlignment::Message *s : found->second)
      for (const auto &sl : s->links)
        for (const auto &ol : m.links)
          if (serbian.englishLemma(sl.english) == other.englishLemma(ol.english)) {
            const std::pair<std::string, std::string> words{serbian.translatedLemma(sl.translated),
                                                            other.translatedLemma(ol.translated)};
            // The set takes an original once however many translations of it link the pair, while
            // the count in englishOf grows each time; only the former decides which pairs hold.
            originals[words].insert(key);
            ++englishOf[words][serbian.englishLemma(sl.english)];
          }
  }
  // Each Serbian lemma's and each other lemma's most linked partner.
  struct Best {
    std::string partner;
    size_t links = 0, all = 0;
  };
  std::map<std::string, Best> bestOfSerbian, bestOfOther;
  for (const auto &[words, keys] : originals)
    for (auto [best, partner] : {std::pair{&bestOfSerbian[words.first], &words.second},
                                 std::pair{&bestOfOther[words.second], &words.first}}) {
      // The sum runs over the partners, so an original that links the lemma to two partners adds
      // 2. A lemma with partners at 4, 2 and 1 texts has all = 7, and 2 * 4 >= 7 lets the first
      // through.
      best->all += keys.size();
      if (keys.size() > best->links || (keys.size() == best->links && *partner < best->partner)) {
        best->partner = *partner;
        best->links = keys.size();
      }
    }
  // A lemma's best partner, where the partner's own best is the lemma or of its stem.
  std::set<std::pair<std::string, std::string>> pairs;
  // Both directions are tried because the stem rule can let a pair pass from one side only; the
  // set merges pairs found twice. The lookup with at() finds the partner, since each pair was
  // entered on both sides.
  for (const bool serbianFirst : {true, false})
    for (const auto &[word, b] : serbianFirst ? bestOfSerbian : bestOfOther)
      if (b.links >= MinimumLinks && 2 * b.links >= b.all &&
          ofOneStem((serbianFirst ? bestOfOther : bestOfSerbian).at(b.partner).partner, word))
        pairs.insert(serbianFirst ? std::pair(word, b.partner) : std::pair(b.partner, word));
  std::vector<AlignedWords> words;
  for (const auto &pair : pairs) {
    const auto &english = englishOf.at(pair);
    const auto most = std::max_element(english.begin(), english.end(),
                                       [](const auto &x, const auto &y) { return x.second < y.second; });
    words.push_back({pair.first, most->first, pair.second});
  }
  return words;
}

std::vector<AlignedPair> agreeingWith(std::vector<AlignedPair> aligned,
                                      const std::vector<RouteTranslation> &dictionary) {
  std::unordered_map<std::string, std::vector<const std::string *>> englishOf;
  for (const RouteTranslation &t : dictionary)
    englishOf[t.serbian].push_back(&t.english);
  // A word the dictionary lacks stays, for nothing contradicts it; a listed one stays if one of
  // its English words equals the aligned one exactly.
  std::erase_if(aligned, [&](const AlignedPair &t) {
    const auto found = englishOf.find(t.word);
    return found != englishOf.end() && std::none_of(found->second.begin(), found->second.end(),
                                                    [&](const std::string *e) { return *e == t.english; });
  });
  return aligned;
}

} // namespace lumio::server
