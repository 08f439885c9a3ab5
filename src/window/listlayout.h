#pragma once

#include <QString>
#include <QStringList>

namespace lumio {

// Whether the list under the content is shown: search results are there, or
// the words that begin with the looked-up text are two or more, or one that
// is not the caption itself (compared by key in the active language).
bool listVisibleFor(int searchResults, const QStringList &startingWords, const QString &typedText,
                    int activeLanguage);

// The pixels the list takes: 90 for search results; otherwise five rows of 16
// at most, plus 10; 0 when it is not shown.
int listHeightFor(int searchResults, bool listVisible, int wordCount);

} // namespace lumio
