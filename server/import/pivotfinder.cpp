#include "pivotfinder.h"

#include "dictionary/languages.h"
#include "objectmarkers.h"
#include "store/typecodes.h"

#include <algorithm>
#include <string_view>

namespace lumio::server {

namespace {

// Pivots from or into Serbian go through a word ranked up to this in both
// lists, at most so many a list.
constexpr std::uint8_t SerbianPivotRank = 2;
constexpr int SerbianPivots = 3;

// Pivot languages in order of preference.
constexpr std::array<std::uint8_t, 3> PivotOrder{1, 2, 3}; // English, German, French

bool isContentWord(char type) {
  return std::string_view("Nva").find(wordClassOf(type)) != std::string_view::npos;
}

} // namespace

PivotFinder::PivotFinder(const Lexicon &lexicon, int maxPerList)
    : lexicon_(lexicon), links_(lexicon.links()), maxPerList_(maxPerList),
      byEntry_(links_, lexicon.entries().size()) {
  for (std::uint32_t id = 1; id <= lexicon.entries().size(); ++id)
    std::sort(byEntry_.order.begin() + byEntry_.start[id], byEntry_.order.begin() + byEntry_.start[id + 1],
              [this](std::uint32_t a, std::uint32_t b) { return links_[a].rank < links_[b].rank; });
}

std::vector<Link> PivotFinder::find() {
  pivots_.clear();
  for (std::uint32_t id = 1; id <= lexicon_.entries().size(); ++id) {
    const LexEntry &a = entry(id);
    if (a.type == 'x')
      continue;
    Languages hasDirect{};
    for (auto i = byEntry_.start[id]; i < byEntry_.start[id + 1]; ++i)
      hasDirect[entry(rankedLink(i).to).language] = true;
    for (std::uint8_t target = 0; target < 4; ++target) {
      if (target == a.language || hasDirect[target])
        continue;
      siblings_.clear();
      addSiblings(id, target == Serbian, siblings_);
      chosen_.clear();
      findFromSiblings(id, target);
      if (chosen_.empty())
        findThroughThirdLanguage(id, target, hasDirect);
    }
  }
  return std::move(pivots_);
}

// Another entry of the word of this sense and subject that translates
// directly: its translations, marked as reached through the entry's own
// language.
void PivotFinder::findFromSiblings(std::uint32_t id, std::uint8_t target) {
  const LexEntry &a = entry(id);
  for (std::uint32_t s : siblings_)
    for (auto i = byEntry_.start[s];
         i < byEntry_.start[s + 1] && int(chosen_.size()) < maxPerList_ && entry(s).domain == a.domain; ++i)
      if (entry(rankedLink(i).to).language == target && rankedLink(i).rank < GuessedRank)
        choose(id, rankedLink(i), std::int8_t(a.language));
}

// Through a third language: the entry's translations into it, or its
// siblings' where it has none.
void PivotFinder::findThroughThirdLanguage(std::uint32_t id, std::uint8_t target,
                                           const Languages &hasDirect) {
  const LexEntry &a = entry(id);
  const auto pivot = *std::find_if(PivotOrder.begin(), PivotOrder.end(),
                                   [&](std::uint8_t p) { return p != a.language && p != target; });
  // From or into Serbian, whose lexicon gives a word's senses in one list,
  // only through words near the top of both lists (Gipfel: summit, peak,
  // top, head; vođa: leader, head), and fewer.
  const bool serbian = a.language == Serbian || target == Serbian;
  const std::uint8_t nearTop = serbian ? SerbianPivotRank : GuessedRank - 1;
  const int most = serbian ? std::min(maxPerList_, SerbianPivots) : maxPerList_;
  // Serbian pivots are chosen among more candidates by their support below.
  const int gather = serbian ? int(MaxCandidates) : most;
  // The entry, or where it has no word of the pivot language its siblings
  // and, for Serbian, its word with an object (kaufen: etw. kaufen).
  through_.assign(1, id);
  if (!hasDirect[pivot]) {
    through_ = siblings_;
    if (serbian)
      addObjectVariants(id, through_);
  }
  for (std::uint32_t f : through_) {
    // An entry whose only words of the pivot language are guesses goes
    // through those near the top of its guesses (acheter: buy, through
    // Spanish).
    bool onlyGuesses = true;
    for (auto i = byEntry_.start[f]; i < byEntry_.start[f + 1] && onlyGuesses; ++i)
      onlyGuesses = entry(rankedLink(i).to).language != pivot || rankedLink(i).rank >= GuessedRank;
    const std::uint8_t firstRank = onlyGuesses ? GuessedRank : 0;
    // Of the entry's word with its object, its first word only.
    const std::uint8_t reach = entry(f).word != a.word ? 0 : nearTop;
    for (auto i = byEntry_.start[f]; i < byEntry_.start[f + 1] && int(chosen_.size()) < gather; ++i) {
      const std::uint32_t b = rankedLink(i).to;
      if (entry(b).language != pivot || rankedLink(i).rank < firstRank ||
          rankedLink(i).rank - firstRank > reach)
        continue;
      // Each source has entries of its own for a word, so the pivot goes on
      // from the other entries of b's word and sense as well.
      via_.assign(1, b);
      addSiblings(b, target == Serbian, via_);
      if (serbian) // elsewhere about half were judged right
        addObjectVariants(b, via_);
      // Not through a sense of a subject b is not of (flag [comp.]: Statusbit).
      std::erase_if(
          via_, [&](std::uint32_t v) { return entry(v).domain >= 0 && entry(v).domain != entry(b).domain; });
      for (std::uint32_t v : via_) {
        // The same verb with or without its object: only each one's first
        // word of the other (buy: kupiti; kupiti: buy), as a verb has many
        // senses and nothing confirms which is b's.
        const bool variant = entry(v).word != entry(b).word;
        const std::uint8_t top = variant ? 0 : nearTop;
        for (auto j = byEntry_.start[v]; j < byEntry_.start[v + 1] && int(chosen_.size()) < gather; ++j) {
          const Link &bc = rankedLink(j);
          if (entry(bc.to).language == target && bc.rank <= (variant ? 0 : GuessedRank - 1) &&
              translatesBack(bc.to, pivot, entry(v).word, top))
            choose(id, bc, std::int8_t(pivot));
        }
      }
      if (target == Serbian && chosen_.empty() && rankedLink(i).rank == 0 && isContentWord(a.type))
        findThroughSharedWords(id, b);
      if (target == Serbian && chosen_.empty())
        findThroughFourthLanguage(id, b);
    }
  }
  if (serbian)
    keepBestSupported(id, pivot, size_t(most));
}

// Of the pivots just chosen for an entry, those whose word shares the most
// words of the pivot language with the entry's word, at most so many: the
// Serbian lexicon joins a word to every sense of its English word, and the
// sense meant shares more (premlaćivanje: beating, thrashing; Prügel:
// beating, thrashing; an die Türe klopfend: beating, knocking).
void PivotFinder::keepBestSupported(std::uint32_t id, std::uint8_t pivot, size_t most) {
  if (chosen_.size() <= 1)
    return;
  const auto own = wordsOfWordIn(id, pivot);
  std::vector<size_t> support;
  for (std::uint32_t c : chosen_)
    support.push_back(sharedWords(own, wordsOfWordIn(c, pivot)));
  const size_t best = *std::max_element(support.begin(), support.end());
  const size_t first = pivots_.size() - chosen_.size();
  size_t kept = 0;
  for (size_t k = 0; k < chosen_.size(); ++k)
    if (support[k] == best && kept < most) {
      pivots_[first + kept] = pivots_[first + k];
      pivots_[first + kept].rank = std::uint8_t(101 + kept);
      chosen_[kept++] = chosen_[k];
    }
  pivots_.resize(first + kept);
  chosen_.resize(kept);
}

// How many of the words in a are in b.
size_t PivotFinder::sharedWords(const std::vector<const std::string *> &a,
                                const std::vector<const std::string *> &b) {
  return size_t(std::count_if(a.begin(), a.end(), [&](const std::string *w) {
    return std::any_of(b.begin(), b.end(), [&](const std::string *t) { return *t == *w; });
  }));
}

// Into Serbian through b, the entry's first translation into the pivot
// language, where no sibling of b's is confirmed as its sense: a Serbian
// word on another sense of b's word is taken only if it shares two words of
// the pivot language with the entry's word (Zeit: time, tense; vreme: time,
// tense, weather), not just one (Futteral: case; slučaj: case). Taking one
// was judged right for 4 in 10.
void PivotFinder::findThroughSharedWords(std::uint32_t id, std::uint32_t b) {
  const LexEntry &pivotWord = entry(b);
  via_.clear();
  addSiblings(b, false, via_); // of any sense that does not contradict b's
  if (via_.empty())
    return;
  const auto own = wordsOfWordIn(id, pivotWord.language);
  for (std::uint32_t v : via_)
    for (auto j = byEntry_.start[v]; j < byEntry_.start[v + 1] && chosen_.size() < SerbianPivots; ++j) {
      const Link &bc = rankedLink(j);
      if (entry(bc.to).language != Serbian || bc.rank > SerbianPivotRank)
        continue;
      if (sharedWords(own, wordsOfWordIn(bc.to, pivotWord.language)) >= 2)
        choose(id, bc, std::int8_t(pivotWord.language));
    }
}

// Into Serbian through an entry of b's word (any sense) that translates
// into a word the entry's word translates into in the fourth language: two
// routes agree on the sense (Wand: wall; of the entries of wall, the one of
// paroi and cloison, as Wand's, gives zid), where its Serbian word need not
// translate back into b's word near the top of its list. Of 60 drawn, 48
// were judged right.
void PivotFinder::findThroughFourthLanguage(std::uint32_t id, std::uint32_t b) {
  const LexEntry &a = entry(id);
  const LexEntry &pivotWord = entry(b);
  std::uint8_t fourth = 0;
  while (fourth == a.language || fourth == pivotWord.language || fourth == Serbian)
    ++fourth;
  if (a.language == Serbian || fourth > 3)
    return;
  const auto own = wordsOfWordIn(id, fourth);
  if (own.empty())
    return;
  for (std::uint32_t v : lexicon_.entriesOf(pivotWord.language, pivotWord.word)) {
    if (!mayShareWordClass(entry(v).type, a.type))
      continue;
    bool agrees = false;
    for (auto k = byEntry_.start[v]; k < byEntry_.start[v + 1] && !agrees; ++k) {
      const LexEntry &t = entry(links_[k].to);
      agrees = t.language == fourth && links_[k].rank < GuessedRank &&
               std::any_of(own.begin(), own.end(), [&](const std::string *w) { return *w == t.word; });
    }
    if (!agrees)
      continue;
    for (auto j = byEntry_.start[v]; j < byEntry_.start[v + 1]; ++j) {
      const Link &bc = rankedLink(j);
      if (entry(bc.to).language == Serbian && bc.rank <= SerbianPivotRank) {
        choose(id, bc, std::int8_t(pivotWord.language));
        if (!chosen_.empty())
          return; // its first word only: the others were judged right less often
      }
    }
  }
}

// The words of a language that the entries of e's word and word class
// translate into directly.
std::vector<const std::string *> PivotFinder::wordsOfWordIn(std::uint32_t e, std::uint8_t language) const {
  const LexEntry &of = entry(e);
  std::vector<const std::string *> words;
  for (std::uint32_t sense : lexicon_.entriesOf(of.language, of.word)) {
    if (wordClassOf(entry(sense).type) != wordClassOf(of.type))
      continue;
    for (auto k = byEntry_.start[sense]; k < byEntry_.start[sense + 1]; ++k) {
      const LexEntry &t = entry(links_[k].to);
      if (t.language == language && links_[k].rank < GuessedRank &&
          std::none_of(words.begin(), words.end(), [&](const std::string *w) { return *w == t.word; }))
        words.push_back(&t.word);
    }
  }
  return words;
}

void PivotFinder::choose(std::uint32_t id, const Link &link, std::int8_t through) {
  if (link.to == id || std::find(chosen_.begin(), chosen_.end(), link.to) != chosen_.end() ||
      !mayShareWordClass(entry(id).type, entry(link.to).type))
    return;
  chosen_.push_back(link.to);
  pivots_.push_back({id, link.to, link.source, std::uint8_t(100 + chosen_.size()), through});
}

// Whether entry c translates back into language with this word near the
// top of its list: ranked up to nearTop, or up to nearTop among its guessed
// translations (acheter has buy only from the route through Spanish, where
// English-French gives buy: acheter first).
bool PivotFinder::translatesBack(std::uint32_t c, std::uint8_t language, const std::string &word,
                                 std::uint8_t nearTop) const {
  for (auto k = byEntry_.start[c]; k < byEntry_.start[c + 1]; ++k) {
    const LexEntry &e = entry(links_[k].to);
    const std::uint8_t rank = links_[k].rank;
    if (e.language == language && e.word == word &&
        (rank <= nearTop || (rank >= GuessedRank && rank - GuessedRank <= nearTop)))
      return true;
  }
  return false;
}

// Whether entry c has a direct translation into language with this word,
// ranked up to maxRank.
bool PivotFinder::translatesInto(std::uint32_t c, std::uint8_t language, const std::string &word,
                                 std::uint8_t maxRank) const {
  for (auto k = byEntry_.start[c]; k < byEntry_.start[c + 1]; ++k) {
    const LexEntry &e = entry(links_[k].to);
    if (e.language == language && e.word == word && links_[k].rank <= maxRank)
      return true;
  }
  return false;
}

// Entries of one word and type are taken for the same sense unless both
// translate into a language and share no word there (Zug as a move in a game
// and Zug the train); with confirmed, only if they share a word.
bool PivotFinder::sameSense(std::uint32_t x, std::uint32_t y, bool confirmed) const {
  Languages shared{}, bothTranslate{};
  Languages xTranslates{};
  for (auto k = byEntry_.start[x]; k < byEntry_.start[x + 1]; ++k)
    xTranslates[entry(links_[k].to).language] = true;
  for (auto k = byEntry_.start[y]; k < byEntry_.start[y + 1]; ++k) {
    const LexEntry &e = entry(links_[k].to);
    if (!xTranslates[e.language])
      continue;
    bothTranslate[e.language] = true;
    shared[e.language] = shared[e.language] || translatesInto(x, e.language, e.word);
  }
  for (size_t l = 0; l < 4; ++l)
    if (bothTranslate[l] && !shared[l])
      return false;
  return !confirmed || std::find(shared.begin(), shared.end(), true) != shared.end();
}

// The entries of other sources for an entry's word, type and sense (the
// entries of one source are senses apart). Serbian translations come from a
// lexicon that put them on the senses they fit: a sense without one was
// judged not to fit, so for Serbian (forSerbian) it takes only confirmed
// siblings.
void PivotFinder::addSiblings(std::uint32_t e, bool forSerbian, std::vector<std::uint32_t> &list) const {
  const LexEntry &of = entry(e);
  const std::vector<std::uint32_t> &words = lexicon_.entriesOf(of.language, of.word);
  // Where each source gives a noun, verb or adjective just once, both give
  // its one sense, and there is nothing to confirm (four: quatre; četiri).
  // Not so for the small words, whose one entry covers many uses (you: ti,
  // vi).
  const bool oneSense = forSerbian && isContentWord(of.type) && onlySense(e, words);
  for (size_t s = 0; s < words.size() && list.size() < MaxCandidates; ++s) {
    const std::uint32_t sibling = words[s];
    const LexEntry &other = entry(sibling);
    if (other.source == of.source || other.type != of.type)
      continue;
    const bool confirm = forSerbian && !(oneSense && onlySense(sibling, words));
    if (sameSense(e, sibling, confirm))
      list.push_back(sibling);
  }
}

// The entries of a verb with or without its object (buy sth.: buy; buy:
// buy sth., buy sb.), which are the same verb: Ding gives etw. kaufen: buy
// sth., the Serbian lexicon buy: kupiti.
void PivotFinder::addObjectVariants(std::uint32_t e, std::vector<std::uint32_t> &list) const {
  const LexEntry &of = entry(e);
  if (of.type != 'v')
    return;
  std::vector<std::string> words = withObjectMarkers(of.word, of.language);
  if (std::string bare = withoutObjectMarker(of.word, of.language); !bare.empty())
    words.push_back(std::move(bare));
  for (const std::string &word : words)
    for (std::uint32_t variant : lexicon_.entriesOf(of.language, word))
      if (entry(variant).type == 'v' && list.size() < MaxCandidates &&
          std::find(list.begin(), list.end(), variant) == list.end())
        list.push_back(variant);
}

// Whether no other entry of the word (its entries are given) comes from the
// entry's source with its type.
bool PivotFinder::onlySense(std::uint32_t e, const std::vector<std::uint32_t> &words) const {
  const LexEntry &of = entry(e);
  return std::none_of(words.begin(), words.end(), [&](std::uint32_t w) {
    return w != e && entry(w).source == of.source && entry(w).type == of.type;
  });
}

} // namespace lumio::server
