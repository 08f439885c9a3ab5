#pragma once

#include "service/searchlist.h"

#include <QSignalSpy>

namespace lumio::test {

// A search from its start to its end, as the window waits for it: true when
// its reply was read whole.
inline bool findAndWait(SearchList &search, int lang, const QString &word, bool match) {
  QSignalSpy ended(&search, &SearchList::searchEnded);
  search.find(lang, word, match);
  if (ended.isEmpty() && !ended.wait(20000))
    return false;
  return search.lastError().isEmpty();
}

// The search under way, if any, has ended.
inline bool searchEnded(SearchList &search) {
  if (!search.searching())
    return true;
  QSignalSpy ended(&search, &SearchList::searchEnded);
  return ended.wait(20000);
}

} // namespace lumio::test
