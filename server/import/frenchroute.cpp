/*
 * Sends the whole word list through three steps, analysis, translation into the third language and
 * translation into English, with one call for each step. The results are matched to their input by
 * position, so the lists must keep their order between calls. The last loop follows those
 * positions back to the French word and applies the limits.
 */
#include "frenchroute.h"

#include "apertium.h"
#include "dictionary/languages.h"
#include "store/typecodes.h"

#include <QString>

#include <set>
#include <unordered_map>
#include <utility>

namespace lumio::server {

namespace {

// Goes through QString so that accented letters count as letters. Spaces, hyphens and apostrophes
// rule a word out.
bool isLetterWord(const std::string &word) {
  const QString text = QString::fromStdString(word);
  return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
}

} // namespace

std::vector<FrenchEnglish> frenchEnglishThrough(const std::vector<std::string> &words,
                                                const std::filesystem::path &frenchAnalyser,
                                                const std::filesystem::path &frenchThird,
                                                const std::filesystem::path &thirdEnglish) {
  std::vector<std::string> asked;
  for (const auto &word : words)
    if (isLetterWord(word))
      asked.push_back(word);
  // The readings of each word that are the word itself, with their tags.
  std::vector<LexicalUnit> french;
  // Keyed by lemma and first tag: readings that differ only in later tags go on once, those with
  // different first tags separately. It also absorbs words asked twice.
  std::set<std::pair<std::string, std::string>> seenReadings;
  const auto analyses = analyseWords(frenchAnalyser, asked);
  for (size_t i = 0; i < asked.size(); ++i)
    for (const LexicalUnit &reading : analyses[i])
      if (reading.lemma == asked[i] && !reading.tags.empty() &&
          seenReadings.emplace(reading.lemma, reading.tags.front()).second)
        french.push_back(reading);
  const auto third = translateUnits(frenchThird, french);
  // Each word of the third language with the French reading it came from.
  std::vector<LexicalUnit> thirdUnits;
  // Runs parallel to thirdUnits: fromFrench[i] is the index in french that thirdUnits[i] came
  // from.
  std::vector<size_t> fromFrench;
  for (size_t i = 0; i < french.size(); ++i)
    for (const LexicalUnit &unit : third[i]) {
      thirdUnits.push_back(unit);
      fromFrench.push_back(i);
    }
  const auto english = translateUnits(thirdEnglish, thirdUnits);
  std::vector<FrenchEnglish> pairs;
  std::set<std::pair<std::string, std::string>> seen;
  std::unordered_map<std::string, size_t> perWord;
  for (size_t i = 0; i < thirdUnits.size(); ++i) {
    const LexicalUnit &from = french[fromFrench[i]];
    for (const LexicalUnit &unit : english[i]) {
      // The limit and the repeat test come before the count, so a repeated pair uses up none of
      // the word's places. Types are not part of the key: the first reading to give a pair decides
      // its types.
      if (unit.lemma.empty() || perWord[from.lemma] >= MaxPerWord ||
          !seen.emplace(from.lemma, unit.lemma).second)
        continue;
      ++perWord[from.lemma];
      const char type = typeCodeFromTags(from.tags, French);
      const char englishType = typeCodeFromTags(unit.tags, English);
      // A type code of 0 is replaced by '*', the default in FrenchEnglish.
      pairs.push_back({from.lemma, type ? type : '*', unit.lemma, englishType ? englishType : '*'});
    }
  }
  return pairs;
}

} // namespace lumio::server
