// The key rules and the split of a listed word around the typed text, on
// arbitrary UTF-16 (unpaired surrogates and all). Input: one byte for the
// active language (-1..3), one byte for the pattern's length in code units,
// then the pattern and the word as UTF-16LE.
#include "dictionary/languages.h"
#include "dictionary/splitmatch.h"
#include "dictionary/wordkey.h"
#include "service/datafolders.h"

#include <QString>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

using namespace lumio;

namespace {

void require(bool condition, const char *what) {
  if (!condition) {
    std::fprintf(stderr, "fuzz_splitmatch: %s\n", what);
    std::abort();
  }
}

// A key names a cache file as it stands: it holds only the characters of
// its rule and stays one name inside its language folder.
void checkKey(int language, const QString &text) {
  const QString key = wordKeyFor(language, text);
  require(key.isEmpty() || isKeyText(language, key), "a key holds a character its rule does not");
  require(key == (language == Serbian ? serbianWordKey(text) : latinWordKey(text)), "two rules for one key");
  if (language != Serbian)
    require(latinWordKey(key) == key, "a Latin key is not its own key");
  const QString folder = wordCacheFile(QStringLiteral("/data/"), language, QString());
  const QString file = wordCacheFile(QStringLiteral("/data/"), language, key);
  require(file.startsWith(folder) && !key.contains(u'/'), "a key leaves its cache folder");
  if (isKeyText(language, text))
    require(!text.contains(u'/') && !text.contains(u'.'), "key text that is no plain file name");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  if (size < 2)
    return 0;
  const int activeLanguage = data[0] % (LanguageCount + 1) - 1;
  QString units;
  for (size_t i = 2; i + 1 < size; i += 2)
    units.append(QChar(char16_t(data[i] | (data[i + 1] << 8))));
  const qsizetype patternLength = qMin(qsizetype(data[1]), units.size());
  const QStringView pattern = QStringView(units).left(patternLength);
  const QStringView word = QStringView(units).mid(patternLength);

  const MatchSplit split = splitMatch(activeLanguage, word, pattern);
  require(split.prefix + split.match + split.rest == word, "the three parts are not the word");
  const QString wordKey = activeLanguageKey(activeLanguage, word);
  const QString patternKey = activeLanguageKey(activeLanguage, pattern);
  if (wordKey == patternKey)
    require(split.match == word, "equal keys but not all of the word matched");
  else if (patternKey.isEmpty() || !wordKey.contains(patternKey))
    require(split.prefix == word, "no match but not all of the word is prefix");
  else
    require(!split.match.isEmpty(), "the pattern's key is in the word's key but nothing matched");

  require(sameActiveKey(activeLanguage, word, word), "a word differs from itself");
  require(sameActiveKey(activeLanguage, word, pattern) == (wordKey == patternKey), "SameActiveKey disagrees");
  for (int language = 0; language < LanguageCount; ++language) {
    checkKey(language, units);
    checkKey(language, word.toString());
  }
  return 0;
}
