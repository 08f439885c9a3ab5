/*
 * Turns a Croatian-English dictionary into Serbian-English translations. croatianRouteTranslations
 * goes through the headwords in sorted order, asks serbianSpellingsOf for the possible spellings,
 * keeps the first one the caller's test accepts, then filters, ranks and cuts its English words.
 * The strongest ranking key comes from a MessageEvidence, which has to be built before: its
 * constructor indexes the catalog messages by lemma, and count searches the English originals
 * found through that index.
 */
#include "croatianroute.h"

#include "store/serbianscript.h"
#include "store/typecodes.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

namespace lumio::server {

namespace {

constexpr size_t MostEnglishWords = 3;

// A text's words between spaces, and a space before and after them, to
// find a word or phrase in by " word ".
std::string spacedWords(const std::string &text) {
  // A text without words gives the single blank alone, which count recognises by its size.
  std::string spaced = " ";
  for (const std::string &word : wordsOfText(text))
    spaced += word + ' ';
  return spaced;
}

// Every spelling with some of the ijekavian reflexes of jat, ije and je,
// written e as in ekavian (cijeli: celi; mjesec: mesec).
void addReflexes(const std::string &word, size_t from, std::vector<std::string> &out) {
  // Replaces one reflex at a time and searches each result again behind the new e, so a word with
  // two reflexes gives three spellings: the first replaced, both, and the second alone. Each
  // replacement shortens the word, so the recursion ends.
  for (size_t at = word.find("je", from); at != std::string::npos; at = word.find("je", at + 1)) {
    const bool long_ = at > 0 && word[at - 1] == 'i';
    // In cijeli, je stands at 2 after an i, so the cut starts at 1 and leaves c + e + li; in
    // mjesec it starts at je itself, at 1, and leaves m + e + sec.
    const size_t start = long_ ? at - 1 : at;
    std::string ekavian = word.substr(0, start) + "e" + word.substr(at + 2);
    if (std::find(out.begin(), out.end(), ekavian) == out.end()) {
      out.push_back(ekavian);
      addReflexes(ekavian, start + 1, out);
    }
  }
}

// True when taking off s or es, or turning ies into y, gives another word of the same list: houses
// beside house, boxes beside box, bodies beside body. A plural whose singular is not in the list
// is kept.
bool isPluralBeside(const std::string &word, const std::vector<RouteWord> &words) {
  auto has = [&](const std::string &singular) {
    return std::any_of(words.begin(), words.end(), [&](const RouteWord &w) { return w.word == singular; });
  };
  if (word.size() < 3 || word.back() != 's')
    return false;
  const std::string stem = word.substr(0, word.size() - 1);
  return has(stem) || (stem.ends_with('e') && has(stem.substr(0, stem.size() - 1))) ||
         (word.ends_with("ies") && has(word.substr(0, word.size() - 3) + "y"));
}

} // namespace

MessageEvidence::MessageEvidence(
    const std::vector<CatalogMessage> &messages,
    const std::function<std::vector<std::string>(const std::string &word)> &lemmasOf) {
  for (const CatalogMessage &message : messages) {
    // A set, so that a message counts once for a lemma however many of its forms it holds: count
    // returns messages, not words.
    std::unordered_set<std::string> lemmas;
    for (const std::string &word : wordsOfText(serbianLatin(message.translation)))
      for (std::string &lemma : lemmasOf(word))
        lemmas.insert(std::move(lemma));
    if (lemmas.empty())
      continue;
    // The number stored is the position the original takes in the push_back below, not the
    // message's position in the input, since messages without a lemma of interest are passed over.
    for (const std::string &lemma : lemmas)
      messagesOf_[lemma].push_back(std::uint32_t(originals_.size()));
    originals_.push_back(spacedWords(message.original));
  }
}

size_t MessageEvidence::count(const std::string &serbian, const std::string &english) const {
  const auto found = messagesOf_.find(serbian);
  if (found == messagesOf_.end())
    return 0;
  const std::string phrase = spacedWords(english); // " power supply "
  // A phrase without words is one blank, which would be found in every original.
  if (phrase.size() <= 1)
    return 0;
  // Only the last word takes the s: " hard disk " becomes " hard disks ". The blanks at both ends
  // keep disk from being found inside diskette.
  const std::string plural = phrase.substr(0, phrase.size() - 1) + "s ";
  return size_t(std::count_if(found->second.begin(), found->second.end(), [&](std::uint32_t m) {
    const std::string &original = originals_[m];
    return original.find(phrase) != std::string::npos || original.find(plural) != std::string::npos;
  }));
}

std::vector<std::string> serbianSpellingsOf(const std::string &croatian) {
  std::vector<std::string> spellings;
  addReflexes(croatian, 0, spellings);
  // For a word with je and later ije, addReflexes gives the first replaced, both, then the second
  // alone. The first of these still has ije and moves to the end, while the others keep their
  // order.
  std::stable_partition(spellings.begin(), spellings.end(),
                        [](const std::string &s) { return s.find("ije") == std::string::npos; });
  spellings.push_back(croatian);
  return spellings;
}

std::vector<RouteTranslation>
croatianRouteTranslations(const RouteDictionary &croatianEnglish, const RouteDictionary &englishCroatian,
                          const WordTest &isSerbianWord, const EnglishWeight &weight,
                          const WordTest &isEnglishVerb, const MessageEvidence &evidence) {
  std::unordered_map<std::string, size_t> headwordsOf; // English word: Croatian headwords with it
  for (const auto &[headword, words] : croatianEnglish)
    for (const RouteWord &w : words)
      ++headwordsOf[w.word];
  auto givesBack = [&](const std::string &english, const std::string &headword) {
    const auto found = englishCroatian.find(english);
    return found != englishCroatian.end() &&
           std::any_of(found->second.begin(), found->second.end(),
                       [&](const RouteWord &w) { return w.word == headword; });
  };

  // In the headwords' order, so that the import is the same each time.
  std::vector<const std::string *> headwords;
  for (const auto &entry : croatianEnglish)
    headwords.push_back(&entry.first);
  std::sort(headwords.begin(), headwords.end(), [](auto *a, auto *b) { return *a < *b; });

  std::vector<RouteTranslation> route;
  std::unordered_set<std::string> seen;
  for (const std::string *headword : headwords) {
    if (headword->find(' ') != std::string::npos)
      continue;
    const auto spellings = serbianSpellingsOf(*headword);
    const auto serbian = std::find_if(spellings.begin(), spellings.end(), isSerbianWord);
    // The first headword in sorted order to reach a Serbian word claims it; were both mleko and
    // mlijeko headwords, mleko would come first and mlijeko would add nothing.
    if (serbian == spellings.end() || !seen.insert(*serbian).second)
      continue;
    // An infinitive is a verb; the others take their translations' type.
    const char type = isSerbianInfinitive(*serbian) ? 'v' : '*';
    const std::vector<RouteWord> &words = croatianEnglish.at(*headword);
    struct Candidate {
      const RouteWord *word;
      size_t inMessages;
      bool same; // spelled as the Serbian word (metal: metal, not ore)
      bool givenBack;
      double score;
    };
    std::vector<Candidate> candidates;
    for (const RouteWord &w : words) {
      const size_t common = weight(w.word);
      if (common == 0 || isPluralBeside(w.word, words) || (type == 'v' && !isEnglishVerb(w.word)))
        continue;
      // The score divides the word's weight by its number of headwords: weight 6 over 2 headwords
      // gives 3, weight 40 over 200 gives 0.2. The divisor is at least 1, because the counting
      // loop above has met this very word.
      candidates.push_back({&w, evidence.count(*serbian, w.word), w.word == *serbian,
                            givesBack(w.word, *headword), double(common) / double(headwordsOf[w.word])});
    }
    // Each key decides only when the ones before it are equal; the score comes last. Being stable,
    // the sort leaves full ties in the dictionary's own order.
    std::stable_sort(candidates.begin(), candidates.end(), [](const Candidate &a, const Candidate &b) {
      if (a.inMessages != b.inMessages)
        return a.inMessages > b.inMessages;
      if (a.same != b.same)
        return a.same;
      return a.givenBack != b.givenBack ? a.givenBack : a.score > b.score;
    });
    for (size_t i = 0; i < candidates.size() && i < MostEnglishWords; ++i)
      route.push_back(
          {*serbian, type, candidates[i].word->word, type == 'v' ? 'v' : candidates[i].word->type});
  }
  return route;
}

} // namespace lumio::server
