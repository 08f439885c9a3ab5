#include "numberentries.h"

#include "languages.h"
#include "numbertext.h"

namespace lumio {

int NumberWordsLanguage(int language) {
  return isLanguage(language) ? Languages[language].numberWordsId : -1;
}

TWordImage NumberEntry(qint32 value) {
  TWordImage entry;
  entry.e.w = QString::number(value);
  entry.e.t = u'a';
  entry.e.d = NumberGlyphCode;
  return entry;
}

std::array<TWordArray, 3> NumberTranslations(qint32 value, const std::array<int, 3> &languages,
                                             TNumWords &speller) {
  std::array<TWordArray, 3> lists;
  for (size_t k = 0; k < lists.size(); ++k) {
    TWord word;
    word.w = QStringLiteral("ERROR");
    word.t = u'a';
    word.e = QStringLiteral("Y");
    word.d = NumberGlyphCode;
    if (value <= LargestSpeltNumber) {
      try {
        speller.SelectLocale(NumberWordsLanguage(languages[k]));
        word.w = speller.Number(value);
      } catch (const NumWordsError &) {
        // Too large a magnitude for this language: stays "ERROR".
      }
    }
    lists[k] = {word};
  }
  return lists;
}

} // namespace lumio
