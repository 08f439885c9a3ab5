#include "listlayout.h"

#include "dictionary/wordkey.h"

#include <algorithm>

namespace lumio {

bool ListVisibleFor(int searchResults, const QStringList &wordExpr, const QString &capCaption,
                    int activeLanguage) {
  if (searchResults > 0 || wordExpr.size() >= 2)
    return true;
  return wordExpr.size() == 1 && !SameActiveKey(activeLanguage, wordExpr.first(), capCaption);
}

int ListHeightFor(int searchResults, bool listVisible, int wordCount) {
  if (searchResults > 0)
    return 90;
  if (!listVisible)
    return 0;
  return 16 * std::min(wordCount, 5) + 10;
}

} // namespace lumio
