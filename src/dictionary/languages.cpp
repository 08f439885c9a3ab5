/*
 * Searches the code table from the start for a language's index, and lists the indexes that remain
 * when one is left out.
 */
#include "languages.h"

namespace lumio {

int languageIndexOf(QStringView code) {
  for (int i = 0; i < LanguageCount; ++i) {
    if (code.compare(LanguageCodes[i], Qt::CaseInsensitive) == 0)
      return i;
  }
  return -1;
}

std::array<int, 3> translationLanguages(int activeLanguage) {
  // One index must be skipped below; otherwise a fourth value would be written past the end of
  // result.
  if (!isLanguage(activeLanguage))
    activeLanguage = English;
  std::array<int, 3> result{};
  int n = 0;
  for (int i = 0; i < LanguageCount; ++i) {
    if (i != activeLanguage)
      result[n++] = i;
  }
  return result;
}

} // namespace lumio
