#include "splitmatch.h"

#include "wordkey.h"

namespace lumio {

MatchSplit splitMatch(int activeLanguage, QStringView word, QStringView pattern) {
  const auto key = [activeLanguage](QStringView text) { return activeLanguageKey(activeLanguage, text); };
  const QString wordKey = key(word);
  const QString patternKey = key(pattern);
  if (wordKey == patternKey)
    return {{}, word.toString(), {}};
  const qsizetype found = patternKey.isEmpty() ? -1 : wordKey.indexOf(patternKey);
  if (found < 0)
    return {word.toString(), {}, {}};

  // The first character from which the word's key begins with the pattern's.
  qsizetype start = -1;
  for (qsizetype s = 0; s < word.size() && start < 0; ++s) {
    if (key(word.mid(s)).startsWith(patternKey))
      start = s;
  }
  if (start < 0) {
    // The key occurs only from inside one letter's key: the match begins at
    // the last character whose suffix key still covers the occurrence.
    start = 0;
    for (qsizetype s = 0; s < word.size(); ++s) {
      if (key(word.mid(s)).size() >= wordKey.size() - found)
        start = s;
    }
    return {word.left(start).toString(), word.mid(start).toString(), {}};
  }

  // Grow the match until its key is the pattern's. The key of the whole
  // stretch is taken, not the keys of its letters one by one, so that a
  // Serbian letter pair (nj, lj, dž) counts as the one letter it is.
  qsizetype end = start;
  while (end < word.size()) {
    ++end;
    if (key(word.mid(start, end - start)) == patternKey)
      break;
  }
  return {word.left(start).toString(), word.mid(start, end - start).toString(), word.mid(end).toString()};
}

} // namespace lumio
