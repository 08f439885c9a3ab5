/*
 * Builds a word entry and its translation lists from a number alone, with the speller supplying
 * the words.
 */
#include "numberentries.h"

#include "languages.h"
#include "numbertext.h"

namespace lumio {

int numberWordsLanguage(int language) {
  return isLanguage(language) ? Languages[language].numberWordsId : -1;
}

WordEntry numberEntry(qint32 value) {
  WordEntry entry;
  entry.word.text = QString::number(value);
  entry.word.type = u'a';
  entry.word.glyphs = NumberGlyphCode;
  return entry;
}

std::array<WordList, 3> numberTranslations(qint32 value, const std::array<int, 3> &languages,
                                           NumberWords &speller) {
  std::array<WordList, 3> lists;
  for (size_t k = 0; k < lists.size(); ++k) {
    Word word;
    // Set first, so that each list has its one word even when spelling is skipped or throws. The
    // try stands inside the loop, so a failure in one language leaves the others unaffected.
    word.text = QStringLiteral("ERROR");
    word.type = u'a';
    word.detail = QStringLiteral("Y");
    word.glyphs = NumberGlyphCode;
    // Only the upper bound is tested here; negative values go to the speller.
    if (value <= LargestSpeltNumber) {
      try {
        speller.selectLocale(numberWordsLanguage(languages[k]));
        word.text = speller.number(value);
      } catch (const NumWordsError &) {
        // Too large a magnitude for this language: stays "ERROR".
      }
    }
    lists[k] = {word};
  }
  return lists;
}

} // namespace lumio
