/*
 * Decides whether the list is shown and how tall it is; both functions test for search results
 * first.
 */
#include "listlayout.h"

#include "dictionary/wordkey.h"

#include <algorithm>

namespace lumio {

bool listVisibleFor(int searchResults, const QStringList &startingWords, const QString &typedText,
                    int activeLanguage) {
  if (searchResults > 0 || startingWords.size() >= 2)
    return true;
  return startingWords.size() == 1 && !sameActiveKey(activeLanguage, startingWords.first(), typedText);
}

int listHeightFor(int searchResults, bool listVisible, int wordCount) {
  if (searchResults > 0)
    return 90;
  if (!listVisible)
    return 0;
  // Three words take 16 * 3 + 10 = 58 pixels; five or more take 90.
  return 16 * std::min(wordCount, 5) + 10;
}

} // namespace lumio
