#include "lexicon.h"

#include "dictionary/languages.h"

#include "pivotfinder.h"

#include "store/typecodes.h"

#include <algorithm>
#include <bit>
#include <numeric>
#include <tuple>

namespace lumio::server {

namespace {

constexpr std::uint8_t MaxStubBackLinks = 30; // a stub's translations back

} // namespace

LinksByEntry::LinksByEntry(const std::vector<Link> &links, size_t entryCount) : start(entryCount + 2, 0) {
  for (const Link &l : links)
    start[l.from + 1]++;
  std::partial_sum(start.begin(), start.end(), start.begin());
  order.resize(links.size());
  std::vector<std::uint32_t> next(start.begin(), start.end() - 1);
  for (std::uint32_t i = 0; i < links.size(); ++i)
    order[next[links[i].from]++] = i;
}

std::string Lexicon::wordIndexKey(std::uint8_t language, const std::string &word) {
  std::string key;
  key.reserve(word.size() + 1);
  key += char('0' + language);
  key += word;
  return key;
}

std::uint32_t Lexicon::addEntry(LexEntry entry) {
  entries_.push_back(std::move(entry));
  const auto id = std::uint32_t(entries_.size());
  const LexEntry &added = entries_.back();
  if (!added.stub && added.type != 'x')
    wordIndex_[wordIndexKey(added.language, added.word)].push_back(id);
  return id;
}

void Lexicon::addTranslation(PendingTranslation translation) {
  if (!translation.word.empty())
    pending_.push_back(std::move(translation));
}

void Lexicon::addLexiconPair(PendingTranslation translation) {
  translation.bothWays = true;
  addTranslation(std::move(translation));
}

void Lexicon::addLink(std::uint32_t from, std::uint32_t to, std::uint16_t source, std::uint8_t rank) {
  if (from != to)
    links_.push_back({from, to, source, rank, -1});
}

std::uint32_t Lexicon::exampleEntry(std::uint8_t language, const std::string &text, std::uint16_t source) {
  const std::string key = wordIndexKey(language, text);
  if (auto it = examples_.find(key); it != examples_.end())
    return it->second;
  LexEntry entry;
  entry.word = text;
  entry.type = 'x';
  entry.language = language;
  entry.source = source;
  const std::uint32_t id = addEntry(std::move(entry));
  examples_.emplace(key, id);
  return id;
}

const std::vector<std::uint32_t> &Lexicon::entriesOf(std::uint8_t language, const std::string &word) const {
  static const std::vector<std::uint32_t> none;
  auto it = wordIndex_.find(wordIndexKey(language, word));
  return it == wordIndex_.end() ? none : it->second;
}

std::uint32_t Lexicon::firstEntryOf(std::uint8_t language, const std::string &word) const {
  auto it = wordIndex_.find(wordIndexKey(language, word));
  return it == wordIndex_.end() || it->second.empty() ? 0 : it->second.front();
}

bool Lexicon::hasEntryOfType(std::uint8_t language, const std::string &word, char type) const {
  auto it = wordIndex_.find(wordIndexKey(language, word));
  return it != wordIndex_.end() && std::any_of(it->second.begin(), it->second.end(),
                                               [&](std::uint32_t id) { return entry(id).type == type; });
}

bool Lexicon::translatesBackTo(std::uint32_t candidate, const LexEntry &from) const {
  if (candidate + 1 >= pendingStart_.size())
    return false;
  for (std::uint32_t i = pendingStart_[candidate]; i < pendingStart_[candidate + 1]; ++i)
    if (pending_[i].language == from.language && pending_[i].word == from.word)
      return true;
  return false;
}

void Lexicon::resolveTranslations() {
  std::stable_sort(pending_.begin(), pending_.end(),
                   [](const PendingTranslation &a, const PendingTranslation &b) { return a.from < b.from; });
  // pendingStart_[id] .. pendingStart_[id + 1]: the pending translations of entry id.
  pendingStart_.assign(entries_.size() + 2, 0);
  for (const auto &p : pending_)
    pendingStart_[p.from + 1]++;
  std::partial_sum(pendingStart_.begin(), pendingStart_.end(), pendingStart_.begin());

  std::unordered_map<std::string, std::uint32_t> stubs;
  std::unordered_map<std::uint32_t, std::uint8_t> stubBackLinks;
  for (const auto &p : pending_) {
    if (p.bothWays && hasEntryOfType(p.language, p.word, p.type))
      continue; // linked by linkLexiconPairs
    const LexEntry &from = entry(p.from);
    std::uint32_t target = 0;
    if (auto it = wordIndex_.find(wordIndexKey(p.language, p.word)); it != wordIndex_.end()) {
      int bestScore = -1;
      const auto &candidates = it->second;
      for (size_t c = 0; c < candidates.size() && c < MaxCandidates; ++c) {
        const LexEntry &candidate = entry(candidates[c]);
        const int score = (translatesBackTo(candidates[c], from) ? 4 : 0) +
                          (candidate.type == p.type ? 2 : 0) +
                          (from.domain >= 0 && candidate.domain == from.domain ? 1 : 0);
        if (score > bestScore) {
          bestScore = score;
          target = candidates[c];
        }
      }
    }
    if (target == 0) {
      std::string stubKey = wordIndexKey(p.language, p.word);
      stubKey += '\t';
      stubKey += p.type;
      auto [it, made] = stubs.emplace(std::move(stubKey), 0);
      if (made) {
        LexEntry stub;
        stub.word = p.word;
        stub.notes = p.notes;
        stub.glyphs = p.glyphs;
        stub.source = p.source;
        stub.language = p.language;
        stub.type = p.type;
        stub.stub = true;
        entries_.push_back(std::move(stub));
        it->second = std::uint32_t(entries_.size());
      }
      target = it->second;
      std::uint8_t &back = stubBackLinks[target];
      if (back < MaxStubBackLinks)
        addLink(target, p.from, p.source, back++);
    }
    addLink(p.from, target, p.source, p.rank);
  }
  linkLexiconPairs();
  pending_.clear();
  pending_.shrink_to_fit();
  pendingStart_.clear();
  pendingStart_.shrink_to_fit();
}

namespace {

// What the links of the other languages tell about the senses of a word
// that a bilingual lexicon pairs with entries of its own (see
// Lexicon::linkLexiconPairs).
class SenseEvidence {
public:
  explicit SenseEvidence(const Lexicon &lexicon)
      : lexicon_(lexicon), links_(lexicon.links(), lexicon.entries().size()) {}

  // Whether sense has a translation into a third language that translates
  // into another of the words the paired entry is paired with.
  bool fits(std::uint32_t sense, std::uint32_t paired,
            const std::vector<const std::string *> &pairedWords) const {
    if (pairedWords.size() < 2)
      return false;
    const LexEntry &word = lexicon_.entry(sense);
    const std::uint8_t language = lexicon_.entry(paired).language;
    bool found = false;
    forEachLink(sense, [&](const Link &third) {
      if (found || !isThirdLanguage(third, word.language, language))
        return;
      forEachLink(third.to, [&](const Link &back) {
        const LexEntry &other = lexicon_.entry(back.to);
        found = found || (other.language == word.language && other.word != word.word &&
                          std::any_of(pairedWords.begin(), pairedWords.end(),
                                      [&](const std::string *w) { return *w == other.word; }));
      });
    });
    return found;
  }

  // How many of sense's translations into a third language give its word as
  // their first translation back: how much it is the word's main sense.
  int mainSenseScore(std::uint32_t sense, std::uint8_t pairedLanguage) const {
    const LexEntry &word = lexicon_.entry(sense);
    int score = 0;
    forEachLink(sense, [&](const Link &third) {
      if (!isThirdLanguage(third, word.language, pairedLanguage))
        return;
      const Link *first = nullptr;
      forEachLink(third.to, [&](const Link &back) {
        if (lexicon_.entry(back.to).language == word.language && (!first || back.rank < first->rank))
          first = &back;
      });
      score += first && lexicon_.entry(first->to).word == word.word ? 1 : 0;
    });
    return score;
  }

private:
  template <typename Visit> void forEachLink(std::uint32_t id, Visit &&visit) const {
    for (auto i = links_.start[id]; i < links_.start[id + 1]; ++i)
      visit(lexicon_.links()[links_.order[i]]);
  }
  bool isThirdLanguage(const Link &link, std::uint8_t a, std::uint8_t b) const {
    const std::uint8_t language = lexicon_.entry(link.to).language;
    return language != a && language != b;
  }

  const Lexicon &lexicon_;
  LinksByEntry links_; // of the links when made: links added later are not seen
};

} // namespace

// A lexicon pairs an entry A (obala) with a word (bank): A links both ways
// with the word's entries of A's type that it fits. A source may list
// several senses of the word; in each source A goes to
// - the senses with a translation into a third language (Ufer) that
//   translates into another word A is paired with (shore);
// - where none fits, the word's main senses: those whose third-language
//   translations most often give the word as their first translation (go:
//   gehen, rather than hingehören), unqualified ones first;
// - where there is none either, a guess, ranked as one (GuessedRank): the
//   first sense that no other entry fits.
// A guess takes no sense of a subject (bay [aero.]) while the word has a
// general one. A itself translates into the first of them, so its list
// names a word once.
void Lexicon::linkLexiconPairs() {
  // The pairs of each word, in the order given: their rank back.
  std::vector<std::string> words;
  std::unordered_map<std::string, std::vector<const PendingTranslation *>> pairsOfWord;
  std::unordered_map<std::uint32_t, std::vector<const std::string *>> wordsOf;
  for (const auto &pair : pending_) {
    if (!pair.bothWays)
      continue;
    wordsOf[pair.from].push_back(&pair.word);
    if (!hasEntryOfType(pair.language, pair.word, pair.type))
      continue; // resolved as any translation
    auto [it, added] = pairsOfWord.try_emplace(wordIndexKey(pair.language, pair.word));
    if (added)
      words.push_back(it->first);
    it->second.push_back(&pair);
  }
  if (words.empty())
    return;
  // Every entry of those words, stubs included.
  std::unordered_map<std::string, std::vector<std::uint32_t>> entriesOfWord;
  std::string key;
  for (std::uint32_t id = 1; id <= entries_.size(); ++id) {
    const LexEntry &e = entry(id);
    if (e.type == 'x')
      continue;
    key.assign(1, char('0' + e.language));
    key += e.word;
    if (pairsOfWord.count(key))
      entriesOfWord[key].push_back(id);
  }

  const SenseEvidence evidence(*this);
  for (const auto &word : words) {
    const auto &pairs = pairsOfWord[word];
    const auto &senses = entriesOfWord[word];
    std::vector<bool> grouped(senses.size(), false);
    std::vector<bool> linkedForth(pairs.size(), false);
    std::vector<std::uint32_t> group;
    for (size_t first = 0; first < senses.size(); ++first) {
      if (grouped[first])
        continue;
      // The senses of one source (stubs apart) and type.
      const LexEntry &head = entry(senses[first]);
      group.clear();
      for (size_t i = first; i < senses.size(); ++i) {
        const LexEntry &e = entry(senses[i]);
        if (!grouped[i] && e.type == head.type && e.source == head.source && e.stub == head.stub) {
          group.push_back(senses[i]);
          grouped[i] = true;
        }
      }
      std::vector<std::vector<std::uint32_t>> fitting(pairs.size());
      std::vector<std::uint32_t> claimed;
      for (size_t p = 0; p < pairs.size(); ++p)
        for (std::uint32_t sense : group)
          if (pairs[p]->type == head.type && evidence.fits(sense, pairs[p]->from, wordsOf[pairs[p]->from])) {
            fitting[p].push_back(sense);
            claimed.push_back(sense);
          }
      const bool hasGeneralSense = std::any_of(group.begin(), group.end(),
                                               [&](std::uint32_t sense) { return entry(sense).domain < 0; });
      auto isGeneral = [&](std::uint32_t sense) { return entry(sense).domain < 0 || !hasGeneralSense; };
      auto isOpen = [&](std::uint32_t sense) {
        return isGeneral(sense) && std::find(claimed.begin(), claimed.end(), sense) == claimed.end();
      };
      for (size_t p = 0; p < pairs.size(); ++p) {
        const PendingTranslation &pair = *pairs[p];
        if (pair.type != head.type)
          continue;
        std::vector<std::uint32_t> chosen = fitting[p];
        if (chosen.empty()) {
          int best = 0;
          for (std::uint32_t sense : group)
            if (const int score = evidence.mainSenseScore(sense, entry(pair.from).language); score > best) {
              best = score;
              chosen.assign(1, sense);
            } else if (score == best && best > 0) {
              chosen.push_back(sense);
            }
          // Of senses as much main, those without a qualifying note (Nacht
          // rather than Abend "leisure period between afternoon and bedtime").
          if (std::any_of(chosen.begin(), chosen.end(),
                          [&](std::uint32_t c) { return entry(c).notes.empty(); }))
            std::erase_if(chosen, [&](std::uint32_t c) { return !entry(c).notes.empty(); });
        }
        auto rank = std::uint8_t(std::min<size_t>(p, GuessedRank - 1));
        if (chosen.empty()) {
          const auto open = std::find_if(group.begin(), group.end(), isOpen);
          chosen.assign(1, open == group.end() ? group.front() : *open);
          rank += GuessedRank;
        }
        for (std::uint32_t sense : chosen)
          addLink(sense, pair.from, pair.source, rank);
        if (!linkedForth[p]) {
          addLink(pair.from, chosen.front(), pair.source,
                  std::uint8_t(rank < GuessedRank ? pair.rank : std::min(GuessedRank + pair.rank, 99)));
          linkedForth[p] = true;
        }
      }
    }
  }
}

void Lexicon::addPivots(int maxPerList) {
  finish();
  const std::vector<Link> pivots = PivotFinder(*this, maxPerList).find();
  links_.insert(links_.end(), pivots.begin(), pivots.end());
  finish();
}

void Lexicon::adoptTypes() {
  // An untyped entry with translations still pending takes the type its
  // translations' words have in their language (see: voir, visiter: a verb).
  std::unordered_map<std::uint32_t, std::vector<char>> votes;
  for (const auto &p : pending_)
    if (entry(p.from).type == '*')
      if (const std::uint32_t target = firstEntryOf(p.language, p.word))
        if (const char code = entry(target).type;
            std::string_view("*e-`x").find(code) == std::string_view::npos)
          votes[p.from].push_back(code); // parts of speech only
  for (const auto &[id, codes] : votes)
    if (const char code = typeCodeByVote(codes, entry(id).language))
      entry(id).type = code;
  for (auto &e : entries_) {
    if (e.type != '*')
      continue;
    auto it = wordIndex_.find(wordIndexKey(e.language, e.word));
    if (it == wordIndex_.end())
      continue;
    for (std::uint32_t other : it->second)
      if (entry(other).type != '*') {
        e.type = entry(other).type;
        break;
      }
  }
}

void Lexicon::rankFirst(std::uint16_t source) {
  std::vector<bool> ranked(entries_.size() + 1, false);
  for (const Link &l : links_)
    if (l.source == source)
      ranked[l.from] = true;
  for (Link &l : links_)
    if (l.source != source && ranked[l.from] && l.rank < 255)
      ++l.rank;
}

size_t Lexicon::rankByEvidence(std::uint8_t a, std::uint8_t b,
                               const std::vector<std::pair<std::string, std::string>> &more) {
  // The routes that join each pair of words: one bit per source, the last for more.
  auto pairKey = [](const std::string &wordA, const std::string &wordB) { return wordA + '\t' + wordB; };
  std::unordered_map<std::string, std::uint32_t> routes;
  std::vector<std::uint32_t> between; // the direct links between the two languages
  for (std::uint32_t i = 0; i < links_.size(); ++i) {
    const Link &l = links_[i];
    const LexEntry &from = entry(l.from);
    const LexEntry &to = entry(l.to);
    const bool forth = from.language == a && to.language == b;
    if (l.via >= 0 || !(forth || (from.language == b && to.language == a)))
      continue;
    between.push_back(i);
    routes[forth ? pairKey(from.word, to.word) : pairKey(to.word, from.word)] |= 1u << (l.source % 31);
  }
  for (const auto &[wordA, wordB] : more)
    if (auto it = routes.find(pairKey(wordA, wordB)); it != routes.end())
      it->second |= 1u << 31;
  // How many routes give a link's pair of words, where more than one does.
  auto evidence = [&](const Link &l) {
    const LexEntry &from = entry(l.from);
    const LexEntry &to = entry(l.to);
    const auto it =
        routes.find(from.language == a ? pairKey(from.word, to.word) : pairKey(to.word, from.word));
    const int count = it == routes.end() ? 0 : std::popcount(it->second);
    return count >= 2 ? count : 0;
  };
  auto confirmed = [&](const Link &l) { return evidence(l) > 0; };
  // Each entry's list (its links into the other language), best first.
  std::stable_sort(between.begin(), between.end(), [this](std::uint32_t x, std::uint32_t y) {
    return std::tie(links_[x].from, links_[x].rank) < std::tie(links_[y].from, links_[y].rank);
  });
  size_t first = 0;
  for (size_t begin = 0; begin < between.size();) {
    size_t end = begin;
    while (end < between.size() && links_[between[end]].from == links_[between[begin]].from)
      ++end;
    // The confirmed ones first, those of more routes ahead, else in their order.
    std::stable_sort(
        between.begin() + std::ptrdiff_t(begin), between.begin() + std::ptrdiff_t(end),
        [&](std::uint32_t x, std::uint32_t y) { return evidence(links_[x]) > evidence(links_[y]); });
    std::uint8_t ahead = 0;
    for (size_t i = begin; i < end && confirmed(links_[between[i]]); ++i)
      links_[between[i]].rank = ahead++;
    if (ahead > 0)
      for (size_t i = begin; i < end; ++i) {
        Link &l = links_[between[i]];
        if (!confirmed(l) && l.rank < GuessedRank)
          l.rank = std::uint8_t(std::min<int>(l.rank + ahead, GuessedRank - 1));
      }
    first += ahead;
    begin = end;
  }
  return first;
}

void Lexicon::finish() {
  std::sort(links_.begin(), links_.end(), [](const Link &a, const Link &b) {
    return std::tie(a.from, a.to, a.rank) < std::tie(b.from, b.to, b.rank);
  });
  links_.erase(std::unique(links_.begin(), links_.end(),
                           [](const Link &a, const Link &b) { return a.from == b.from && a.to == b.to; }),
               links_.end());
}

void Lexicon::orderEntriesByEvidence() {
  // The links are finished (addPivots ends so): each pair counts once.
  // What speaks for an entry as its word's main sense: the languages it has
  // direct translations into, then those it has any into (a pivot is kept
  // only where it translates back, which a word's main sense does most
  // often), then how many direct ones it has. A source's entries of a word
  // come in the order of its file, not of use (point: Gedanke before Punkt,
  // Leben: liveliness before life).
  struct Evidence {
    std::uint8_t directLanguages = 0;
    std::uint8_t languages = 0;
    std::uint16_t direct = 0;
    auto operator<=>(const Evidence &) const = default;
  };
  std::vector<Evidence> evidence(entries_.size() + 1);
  std::vector<std::array<std::uint8_t, 4>> into(entries_.size() + 1); // 1 pivoted, 2 direct
  for (const Link &l : links_) {
    const bool isDirect = l.via < 0 && l.rank < GuessedRank;
    std::uint8_t &seen = into[l.from][entry(l.to).language];
    Evidence &e = evidence[l.from];
    e.languages += seen == 0 ? 1 : 0;
    if (isDirect) {
      e.directLanguages += seen < 2 ? 1 : 0;
      e.direct = std::uint16_t(std::min<int>(e.direct + 1, UINT16_MAX));
    }
    seen = std::max<std::uint8_t>(seen, isDirect ? 2 : 1);
  }
  // Serbian has no articles, so an article lacks no translation there (le,
  // the article, before le, the pronoun: njega).
  for (std::uint32_t id = 1; id <= entries_.size(); ++id)
    if (entry(id).type == 'c' && entry(id).language != Serbian && into[id][Serbian] == 0) {
      ++evidence[id].directLanguages;
      ++evidence[id].languages;
    }
  std::vector<std::uint32_t> newId(entries_.size() + 1);
  std::iota(newId.begin(), newId.end(), 0);
  for (auto &[word, ids] : wordIndex_) {
    if (ids.size() < 2)
      continue;
    std::vector<std::uint32_t> ordered = ids;
    std::stable_sort(ordered.begin(), ordered.end(),
                     [&](std::uint32_t a, std::uint32_t b) { return evidence[a] > evidence[b]; });
    // The word's entries take its places in the new order.
    for (size_t i = 0; i < ids.size(); ++i)
      newId[ordered[i]] = ids[i];
  }
  std::vector<LexEntry> moved(entries_.size());
  for (std::uint32_t id = 1; id <= entries_.size(); ++id)
    moved[newId[id] - 1] = std::move(entries_[id - 1]);
  entries_ = std::move(moved);
  for (Link &l : links_) {
    l.from = newId[l.from];
    l.to = newId[l.to];
  }
  // A word's entries keep its ids, so the word index stands as it was.
  finish();
}

LexiconCounts Lexicon::counts() const {
  LexiconCounts counts;
  for (const auto &e : entries_)
    (e.stub ? counts.stubs : counts.entries)[e.language]++;
  for (const auto &l : links_) {
    auto &table = l.via < 0 ? counts.direct : counts.pivoted;
    table[entry(l.from).language][entry(l.to).language]++;
  }
  return counts;
}

} // namespace lumio::server
