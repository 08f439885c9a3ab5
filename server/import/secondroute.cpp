/*
 * Derives Serbian-English word pairs by way of Slovenian and uses them to extend and check a
 * lexicon. Articles are first gathered into lists of English words by headword, and these are
 * joined with the Serbian-Slovenian pairs into one ordered route without repeats. From the route,
 * Serbian words without entries get them, pairs that other sources bear out are picked, and
 * English words still without Serbian are linked. These steps must be given the same source
 * number, which tells the route's own entries from the rest. A last step works without the route,
 * linking English words back from Serbian entries of given sources.
 */
#include "secondroute.h"

#include "dictionary/languages.h"
#include "sourceimport.h"
#include "store/typecodes.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

namespace lumio::server {

namespace {

// The Serbian word comes first whichever way a link runs, so both directions of a translation
// share one key.
std::string pairKey(const std::string &serbian, const std::string &english) {
  return serbian + '\t' + english;
}

} // namespace

void addRouteArticle(RouteDictionary &words, const Article &article) {
  const std::string &headword = article.headword.word;
  if (headword.empty() || headword.find(' ') != std::string::npos)
    return;
  // The headword's part of speech, as an English word's (a noun n).
  char type = typeCodeFromTags(article.headword.tags, English);
  if (wordClassOf(type) == 'N')
    type = 'n';
  // Articles with the same headword add to one list. A headword without usable translations keeps
  // an empty list, which the join skips.
  auto &list = words[headword];
  for (const ArticleSense &sense : article.senses)
    for (const ArticleItem &item : sense.translations) {
      std::string word = item.word;
      // "to go" is stored as "go", so that it can match the lexicon's spelling; the size check
      // keeps the word from becoming empty.
      if (type == 'v' && word.starts_with("to ") && word.size() > 3)
        word.erase(0, 3);
      if (word.empty())
        continue;
      char wordType = typeCodeFromTags(item.tags, English);
      // A word's own tags come first, then the headword's type, and its spelling decides only when
      // neither gives one.
      if (!wordType && type)
        wordType = typeCodeCarriedOver(type, English);
      if (!wordType)
        wordType = typeCodeFromWord(word, English);
      // A repeated word keeps the place and type of its first occurrence.
      if (std::none_of(list.begin(), list.end(), [&](const RouteWord &w) { return w.word == word; }))
        list.push_back({std::move(word), wordType});
    }
}

std::vector<RouteTranslation>
secondRouteTranslations(const std::vector<LexiconPair> &pairs,
                        const std::unordered_map<std::string, std::string> &ekavian,
                        const RouteDictionary &slovenian) {
  std::vector<RouteTranslation> route;
  std::unordered_set<std::string> seen;
  for (const LexiconPair &pair : pairs) {
    auto found = slovenian.find(pair.right.lemma);
    if (found == slovenian.end() || found->second.empty())
      continue;
    const std::string serbian = serbianLemma(pair.left.lemma, ekavian);
    char type = typeCodeFromTags(pair.left.tags, Serbian);
    if (!type)
      type = typeCodeFromWord(serbian, Serbian);
    // The English words of the Slovenian word's part of speech, else all.
    const char wanted = wordClassOf(type);
    const auto &english = found->second;
    // For a Serbian verb, a list of one verb and two nouns gives just the verb; a list of three
    // nouns gives all three, since none is of the wanted class.
    const bool anyOfKind = std::any_of(english.begin(), english.end(),
                                       [&](const RouteWord &w) { return wordClassOf(w.type) == wanted; });
    for (const RouteWord &word : english) {
      if (anyOfKind && wordClassOf(word.type) != wanted)
        continue;
      // Shared by all pairs: when two Slovenian words lead from one Serbian word to the same
      // English word, the pair stays at its earlier place, which later decides its rank.
      if (seen.insert(pairKey(serbian, word.word)).second)
        route.push_back({serbian, type, word.word, word.type});
    }
  }
  return route;
}

void addSecondRouteWords(Lexicon &lexicon, const std::vector<RouteTranslation> &route, std::uint16_t source,
                         RouteCounts &counts, std::int8_t domain) {
  // The words without entries, each with its translations in the route's order.
  std::unordered_map<std::string, std::uint32_t> added; // word and type: entry
  std::unordered_map<std::uint32_t, std::uint8_t> ranks;
  for (const RouteTranslation &t : route) {
    const std::string key = t.serbian + '\t' + t.type;
    // Checked before the lexicon, so further translations of a word added here join its entry
    // instead of being taken for those of a word that had one already.
    auto it = added.find(key);
    if (it == added.end()) {
      if (!lexicon.entriesOf(Serbian, t.serbian).empty())
        continue; // a word that has entries takes the route as evidence only
      LexEntry entry;
      entry.word = t.serbian;
      entry.type = t.type;
      entry.language = Serbian;
      entry.source = source;
      entry.domain = domain;
      it = added.emplace(key, lexicon.addEntry(std::move(entry))).first;
      ++counts.words;
    }
    // A new entry starts at 0, so its translations rank 0, 1, 2 in route order. The cap at 99
    // keeps them below pivot links, which PivotFinder ranks from 101.
    std::uint8_t &rank = ranks[it->second];
    lexicon.addLexiconPair({it->second, t.english, {}, {}, source, English, t.englishType, rank});
    rank = std::uint8_t(std::min(rank + 1, 99));
    ++counts.added;
  }
}

std::vector<std::pair<std::string, std::string>>
confirmedSecondRoute(const Lexicon &lexicon, const std::vector<RouteTranslation> &route, std::uint16_t source,
                     RouteCounts &counts) {
  // The pairs of words that direct translations between Serbian and English join.
  std::unordered_set<std::string> joined;
  for (const Link &link : lexicon.links()) {
    const LexEntry &from = lexicon.entry(link.from);
    const LexEntry &to = lexicon.entry(link.to);
    // Links through another language and the route's own links are left out, as the route would
    // otherwise confirm itself.
    if (link.via >= 0 || link.source == source)
      continue;
    if (from.language == Serbian && to.language == English)
      joined.insert(pairKey(from.word, to.word));
    else if (from.language == English && to.language == Serbian)
      joined.insert(pairKey(to.word, from.word));
  }
  std::vector<std::pair<std::string, std::string>> confirmed;
  for (const RouteTranslation &t : route) {
    const auto &entries = lexicon.entriesOf(Serbian, t.serbian);
    // Also true for a word with no entries, so neither kind is counted as confirmed or refused.
    if (std::all_of(entries.begin(), entries.end(),
                    [&](std::uint32_t id) { return lexicon.entry(id).source == source; }))
      continue; // a word the route added
    if (joined.count(pairKey(t.serbian, t.english))) {
      confirmed.emplace_back(t.serbian, t.english);
      ++counts.confirmed;
    } else {
      ++counts.refused;
    }
  }
  return confirmed;
}

size_t linkSecondRouteGaps(Lexicon &lexicon, const std::vector<RouteTranslation> &route,
                           std::uint16_t source) {
  std::unordered_set<std::string> joined; // as confirmedSecondRoute's, of any source
  // Filled from links through another language too, so an English word that reaches Serbian only
  // that way is no gap. It is not extended below, which lets one English word receive several
  // Serbian ones.
  std::unordered_set<std::string> withSerbian;
  for (const Link &link : lexicon.links()) {
    const LexEntry &from = lexicon.entry(link.from);
    const LexEntry &to = lexicon.entry(link.to);
    if (from.language == Serbian && to.language == English)
      joined.insert(pairKey(from.word, to.word));
    else if (from.language == English && to.language == Serbian) {
      joined.insert(pairKey(to.word, from.word));
      withSerbian.insert(from.word);
    }
  }
  // The entry of a word of the route's word class, else its first.
  auto entryOf = [&lexicon](std::uint8_t language, const std::string &word, char type) -> std::uint32_t {
    const auto &entries = lexicon.entriesOf(language, word);
    for (std::uint32_t id : entries)
      if (wordClassOf(lexicon.entry(id).type) == wordClassOf(type))
        return id;
    // 0 stands for no entry, as ids start at 1.
    return entries.empty() ? 0 : entries.front();
  };
  // The next rank of each entry: after its own links, and a guess.
  std::unordered_map<std::uint32_t, std::uint8_t> ranks;
  for (const Link &link : lexicon.links())
    if (link.via < 0) {
      // Holds the highest direct rank plus one, but at least GuessedRank: after links ranked 0 to
      // 3 the next is 4 or GuessedRank, whichever is greater. New links thus follow the entry's
      // own and still count as guesses.
      std::uint8_t &rank = ranks.try_emplace(link.from, GuessedRank).first->second;
      rank = std::max(rank, std::uint8_t(std::min(link.rank + 1, 99)));
    }
  auto nextRank = [&ranks](std::uint32_t id) {
    std::uint8_t &next = ranks.try_emplace(id, GuessedRank).first->second;
    const std::uint8_t rank = next;
    next = std::uint8_t(std::min(rank + 1, 99));
    return rank;
  };
  std::unordered_set<std::string> given;
  for (const RouteTranslation &t : route) {
    if (withSerbian.count(t.english) || joined.count(pairKey(t.serbian, t.english)))
      continue;
    const std::uint32_t serbian = entryOf(Serbian, t.serbian, t.type);
    const std::uint32_t english = entryOf(English, t.english, t.englishType);
    // The tests for 0 must come first, as the source is read from the entry.
    if (!serbian || !english || lexicon.entry(serbian).source == source)
      continue; // a word the route added has its translations already
    lexicon.addLink(english, serbian, source, nextRank(english));
    lexicon.addLink(serbian, english, source, nextRank(serbian));
    joined.insert(pairKey(t.serbian, t.english));
    given.insert(t.english);
  }
  return given.size();
}

size_t linkEnglishToAddedWords(Lexicon &lexicon, const std::vector<std::uint16_t> &sources) {
  std::unordered_set<std::string> withSerbian;
  // Collected before any link is added, so that the loop over the links does not run while they
  // change.
  std::vector<std::pair<std::uint32_t, std::uint32_t>> firsts; // Serbian entry, its first English entry
  for (const Link &link : lexicon.links()) {
    const LexEntry &from = lexicon.entry(link.from);
    const LexEntry &to = lexicon.entry(link.to);
    if (from.language == English && to.language == Serbian)
      withSerbian.insert(from.word);
    else if (from.language == Serbian && to.language == English && link.rank == 0 && link.via < 0 &&
             std::find(sources.begin(), sources.end(), from.source) != sources.end())
      firsts.emplace_back(link.from, link.to);
  }
  // Sorting by Serbian entry id makes the ranks, and the choice of words under the limit,
  // independent of the order of the links.
  std::sort(firsts.begin(), firsts.end());
  std::unordered_map<std::uint32_t, std::uint8_t> given; // English entry: Serbian words given
  size_t added = 0;
  for (const auto &[serbian, english] : firsts) {
    // The test is by word, not entry: one entry of the word with a Serbian translation rules out
    // its other entries.
    if (lexicon.entry(english).stub || withSerbian.count(lexicon.entry(english).word))
      continue;
    std::uint8_t &rank = given[english];
    if (rank >= MostAddedBack)
      continue;
    // The word has no Serbian translation yet, so ranks start at 0; the count moves on only when a
    // link is added, and ends at MostAddedBack for each English entry.
    lexicon.addLink(english, serbian, lexicon.entry(serbian).source, rank++);
    ++added;
  }
  return added;
}

} // namespace lumio::server
