/*
 * Collects dictionary entries and turns the translations named between them into ranked links.
 * Entries get ids counted from 1, and 0 stands for no entry; an index finds them by language and
 * spelling. Translations wait as plain words until resolveTranslations matches each to an entry,
 * so the entries they may match have to be added before it runs. addPivots then goes through a
 * third language to fill languages an entry has no link into, and finish sorts the links and drops
 * repeats.
 */
#include "lexicon.h"

#include <algorithm>
#include <numeric>
#include <tuple>

namespace lumio::server {

namespace {

// addPivots applies the same cap to the pivot entries it goes on from.
constexpr size_t MaxCandidates = 64;          // senses of one word weighed per translation
constexpr std::uint8_t MaxStubBackLinks = 30; // a stub's translations back

// Pivot languages in order of preference.
constexpr std::array<std::uint8_t, 3> PivotOrder{1, 2, 3}; // English, German, French

} // namespace

// The language digit in front keeps equal spellings of two languages apart: "go" in language 1
// becomes "1go". One digit is enough, as addPivots counts on languages 0 to 3.
std::string Lexicon::wordIndexKey(std::uint8_t language, const std::string &word) {
  std::string key;
  key.reserve(word.size() + 1);
  key += char('0' + language);
  key += word;
  return key;
}

// The id is the size after the append, hence 1 for the first entry. Stubs and examples (type x)
// stay out of the word index, so no translation is matched to them.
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

// The trailing -1 marks a direct link; pivoted links carry their pivot language there, which is
// how addPivots and counts tell the two apart. A link from an entry to itself is dropped.
void Lexicon::addLink(std::uint32_t from, std::uint32_t to, std::uint16_t source, std::uint8_t rank) {
  if (from != to)
    links_.push_back({from, to, source, rank, -1});
}

// The same text in the same language gives the same entry each time, and the source of the first
// call stays on it.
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

std::uint32_t Lexicon::firstEntryOf(std::uint8_t language, const std::string &word) const {
  auto it = wordIndex_.find(wordIndexKey(language, word));
  return it == wordIndex_.end() || it->second.empty() ? 0 : it->second.front();
}

// Reads the candidate's own slice of pending_, so it works only inside resolveTranslations, once
// pendingStart_ is summed and while pending_ keeps its order. Otherwise pendingStart_ is empty and
// the answer is false.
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
  // Counting one place further on makes the running sum below yield the start of each slice: with
  // two translations from entry 1 and one from entry 2, the starts for ids 1, 2 and 3 are 0, 2 and
  // 3.
  for (const auto &p : pending_)
    pendingStart_[p.from + 1]++;
  std::partial_sum(pendingStart_.begin(), pendingStart_.end(), pendingStart_.begin());

  std::unordered_map<std::string, std::uint32_t> stubs;
  std::unordered_map<std::uint32_t, std::uint8_t> stubBackLinks;
  for (const auto &p : pending_) {
    const LexEntry &from = entry(p.from);
    std::uint32_t target = 0;
    if (auto it = wordIndex_.find(wordIndexKey(p.language, p.word)); it != wordIndex_.end()) {
      int bestScore = -1;
      const auto &candidates = it->second;
      for (size_t c = 0; c < candidates.size() && c < MaxCandidates; ++c) {
        const LexEntry &candidate = entry(candidates[c]);
        // A translation back (4) outweighs type and domain together (2 + 1). On equal scores the
        // entry added first stays, and since the best score begins at -1, even a candidate scoring
        // 0 is taken.
        const int score = (translatesBackTo(candidates[c], from) ? 4 : 0) +
                          (candidate.type == p.type ? 2 : 0) +
                          (from.domain >= 0 && candidate.domain == from.domain ? 1 : 0);
        if (score > bestScore) {
          bestScore = score;
          target = candidates[c];
        }
      }
    }
    // No indexed entry has this word, so a stub stands in for it. One stub serves every
    // translation with the same language, word and type, and keeps the notes and glyphs of the
    // first.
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
      // The count doubles as the rank of the link back, 0 to 29. These links let addPivots go on
      // through a stub, from one entry that names the word to another that does.
      std::uint8_t &back = stubBackLinks[target];
      if (back < MaxStubBackLinks)
        addLink(target, p.from, p.source, back++);
    }
    addLink(p.from, target, p.source, p.rank);
  }
  pending_.clear();
  pending_.shrink_to_fit();
  pendingStart_.clear();
  pendingStart_.shrink_to_fit();
}

void Lexicon::addPivots(int maxPerList) {
  finish();
  // links_ is sorted by entry: start[id] .. start[id + 1] are its links.
  std::vector<std::uint32_t> start(entries_.size() + 2, 0);
  for (const auto &l : links_)
    start[l.from + 1]++;
  std::partial_sum(start.begin(), start.end(), start.begin());
  // Within an entry, visit links by rank.
  std::vector<std::uint32_t> order(links_.size());
  std::iota(order.begin(), order.end(), 0);
  for (std::uint32_t id = 1; id <= entries_.size(); ++id)
    std::sort(order.begin() + start[id], order.begin() + start[id + 1],
              [this](std::uint32_t a, std::uint32_t b) { return links_[a].rank < links_[b].rank; });

  std::vector<Link> pivots;
  std::vector<std::uint32_t> chosen;
  std::vector<std::uint32_t> via;
  for (std::uint32_t id = 1; id <= entries_.size(); ++id) {
    const LexEntry &a = entry(id);
    if (a.type == 'x')
      continue;
    std::array<bool, 4> hasDirect{};
    for (auto i = start[id]; i < start[id + 1]; ++i)
      hasDirect[entry(links_[order[i]].to).language] = true;
    for (std::uint8_t target = 0; target < 4; ++target) {
      if (target == a.language || hasDirect[target])
        continue;
      // At most two of the three pivots are ruled out, by the entry's language and the target, so
      // the search always finds one. From English to German, for example, it is French.
      const auto pivot = *std::find_if(PivotOrder.begin(), PivotOrder.end(),
                                       [&](std::uint8_t p) { return p != a.language && p != target; });
      chosen.clear();
      for (auto i = start[id]; i < start[id + 1] && int(chosen.size()) < maxPerList; ++i) {
        const std::uint32_t b = links_[order[i]].to;
        if (entry(b).language != pivot)
          continue;
        // Each source has entries of its own for a word, so the pivot goes
        // on from the other entries of b's word and type as well.
        via.assign(1, b);
        if (auto it = wordIndex_.find(wordIndexKey(pivot, entry(b).word)); it != wordIndex_.end())
          for (size_t s = 0; s < it->second.size() && via.size() < MaxCandidates; ++s)
            if (it->second[s] != b && entry(it->second[s]).type == entry(b).type)
              via.push_back(it->second[s]);
        for (std::uint32_t v : via)
          for (auto j = start[v]; j < start[v + 1] && int(chosen.size()) < maxPerList; ++j) {
            // The second step must be a direct link, so that pivots are not chained, and must not
            // lead back to the starting entry or repeat a choice.
            const Link &bc = links_[order[j]];
            if (bc.via >= 0 || entry(bc.to).language != target || bc.to == id ||
                std::find(chosen.begin(), chosen.end(), bc.to) != chosen.end())
              continue;
            chosen.push_back(bc.to);
            // Ranks run from 101 up and fit eight bits for lists of up to 155. New links wait in
            // their own vector because start and order hold positions in links_.
            pivots.push_back({id, bc.to, bc.source, std::uint8_t(100 + chosen.size()), std::int8_t(pivot)});
          }
      }
    }
  }
  links_.insert(links_.end(), pivots.begin(), pivots.end());
  finish();
}

// An entry of type * takes the first other type found under its word. resolveTranslations compares
// types when scoring, so types adopted before it count there.
void Lexicon::adoptTypes() {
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

// With rank last in the sort key, unique keeps the best-ranked link of each pair. Running it again
// changes nothing.
void Lexicon::finish() {
  std::sort(links_.begin(), links_.end(), [](const Link &a, const Link &b) {
    return std::tie(a.from, a.to, a.rank) < std::tie(b.from, b.to, b.rank);
  });
  links_.erase(std::unique(links_.begin(), links_.end(),
                           [](const Link &a, const Link &b) { return a.from == b.from && a.to == b.to; }),
               links_.end());
}

// Examples count as entries here, since only the stub flag separates the two tables.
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
