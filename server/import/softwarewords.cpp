#include "softwarewords.h"

#include "store/serbianscript.h"

#include <QString>

#include <map>
#include <optional>
#include <set>
#include <utility>

namespace lumio::server {

namespace {

// A menu's label as a word: without its mnemonic marks (_File, &File,
// ~File) and what follows the word (Open…, Name:).
std::string labelWord(std::string text) {
  std::erase_if(text, [](char c) { return c == '_' || c == '&' || c == '~'; });
  for (bool trimmed = true; trimmed;) {
    trimmed = false;
    for (std::string_view tail : {"...", "\xe2\x80\xa6", ":", " "})
      if (text.ends_with(tail)) {
        text.resize(text.size() - tail.size());
        trimmed = true;
      }
  }
  while (text.starts_with(' '))
    text.erase(0, 1);
  return text;
}

// One English word of four letters or more (shorter ones are mostly
// abbreviations: Mar, GiB), with a first capital or none.
bool isEnglishLabel(const std::string &word) {
  if (word.size() < 4)
    return false;
  for (size_t i = 0; i < word.size(); ++i)
    if (!(word[i] >= 'a' && word[i] <= 'z') && !(i == 0 && word[i] >= 'A' && word[i] <= 'Z'))
      return false;
  return true;
}

// One Serbian word of three letters or more, in Latin small letters.
bool isSerbianWord(const QString &word) {
  static const QString letters = QString::fromUtf8("abcčćdđefghijklmnoprsštuvzž");
  return word.size() >= 3 &&
         std::all_of(word.begin(), word.end(), [](QChar c) { return letters.contains(c); });
}

// pixels: pixel, boxes: box, entries: entry.
bool isPluralOf(const std::string &word, const WordTest &isEnglishWord) {
  if (!word.ends_with('s'))
    return false;
  const std::string stem = word.substr(0, word.size() - 1);
  return isEnglishWord(stem) || (stem.ends_with('e') && isEnglishWord(stem.substr(0, stem.size() - 1))) ||
         (stem.ends_with("ie") && isEnglishWord(stem.substr(0, stem.size() - 2) + "y"));
}

// One word of letters (accented ones too) and hyphens.
bool isLetterWord(const QString &word) {
  return word.size() >= 3 &&
         std::all_of(word.begin(), word.end(), [](QChar c) { return c.isLetter() || c == QLatin1Char('-'); });
}

// A translated label with a first capital where the message has one.
bool sameCapital(const std::string &original, const QString &translated) {
  return !translated.isEmpty() && translated[0].isUpper() == (original[0] >= 'A' && original[0] <= 'Z');
}

// The Serbian word and the English one of a message, where it gives a pair.
std::optional<RouteTranslation> serbianPair(const CatalogMessage &message, const WordTest &isEnglishWord,
                                            const WordTest &isSerbianLemma) {
  const std::string original = labelWord(message.original);
  if (!isEnglishLabel(original))
    return std::nullopt;
  const QString translated = QString::fromStdString(serbianLatin(labelWord(message.translation)));
  if (!sameCapital(original, translated))
    return std::nullopt;
  const QString serbian = translated.toLower();
  const std::string english = QString::fromStdString(original).toLower().toStdString();
  if (!isSerbianWord(serbian) || !isEnglishWord(english) || isPluralOf(english, isEnglishWord))
    return std::nullopt;
  const std::string word = serbian.toStdString();
  if (!isSerbianLemma(word))
    return std::nullopt;
  return RouteTranslation{word, '*', english, '*'};
}

} // namespace

std::vector<RouteTranslation> softwareWordPairs(const std::vector<std::vector<CatalogMessage>> &catalogs,
                                                const WordTest &isEnglishWord,
                                                const WordTest &isSerbianLemma) {
  std::vector<RouteTranslation> pairs;
  std::set<std::pair<std::string, std::string>> seen;
  for (const auto &catalog : catalogs)
    for (const CatalogMessage &message : catalog)
      if (auto pair = serbianPair(message, isEnglishWord, isSerbianLemma);
          pair && seen.insert({pair->serbian, pair->english}).second)
        pairs.push_back(std::move(*pair));
  return pairs;
}

std::vector<AlignedWords> alignedSoftwareWords(const std::vector<std::vector<CatalogMessage>> &serbian,
                                               const std::vector<std::vector<CatalogMessage>> &other,
                                               const WordTest &isEnglishWord, const WordTest &isSerbianLemma,
                                               const LabelWordOf &wordOf) {
  std::vector<AlignedWords> aligned;
  std::set<std::pair<std::string, std::string>> seen;
  for (size_t program = 0; program < serbian.size() && program < other.size(); ++program) {
    std::map<std::pair<std::string_view, std::string_view>, std::string_view> translationOf;
    for (const CatalogMessage &message : other[program])
      translationOf.emplace(std::pair<std::string_view, std::string_view>(message.context, message.original),
                            message.translation);
    for (const CatalogMessage &message : serbian[program]) {
      const auto found = translationOf.find({message.context, message.original});
      if (found == translationOf.end())
        continue;
      const auto pair = serbianPair(message, isEnglishWord, isSerbianLemma);
      if (!pair)
        continue;
      const std::string word = wordOf(labelWord(message.original), labelWord(std::string(found->second)));
      if (!word.empty() && seen.insert({pair->serbian, word}).second)
        aligned.push_back({pair->serbian, pair->english, word});
    }
  }
  return aligned;
}

LabelWordOf frenchLabelWords(WordTest isFrenchLemma) {
  return [isFrenchLemma = std::move(isFrenchLemma)](const std::string &english, const std::string &label) {
    const QString translated = QString::fromStdString(label);
    const QString small = translated.toLower();
    if (!sameCapital(english, translated) || !isLetterWord(small))
      return std::string();
    std::string word = small.toStdString();
    return isFrenchLemma(word) ? word : std::string();
  };
}

LabelWordOf germanLabelWords(WordTest isGermanLemma, WordTest isEnglishNoun) {
  return [isGermanLemma = std::move(isGermanLemma),
          isEnglishNoun = std::move(isEnglishNoun)](const std::string &english, const std::string &label) {
    const QString translated = QString::fromStdString(label);
    if (!isLetterWord(translated))
      return std::string();
    const std::string asItIs = label;
    const std::string small = (translated.left(1).toLower() + translated.mid(1)).toStdString();
    const bool asItIsLemma = isGermanLemma(asItIs);
    const bool smallLemma = small != asItIs && isGermanLemma(small);
    if (asItIsLemma && smallLemma)
      return isEnglishNoun(QString::fromStdString(english).toLower().toStdString()) ? asItIs : small;
    return asItIsLemma ? asItIs : smallLemma ? small : std::string();
  };
}

} // namespace lumio::server
