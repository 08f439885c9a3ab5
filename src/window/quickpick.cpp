/*
 * Resolves a tag to a word from the first source that applies: the kept list, then a search that
 * has results, then the starting words.
 */
#include "quickpick.h"

#include "dictionary/wordkey.h"
#include "history/historylist.h"
#include "service/searchlist.h"

namespace lumio {

QuickPick quickPickFor(const SearchList *search, const QStringList &startingWords, int activeLanguage,
                       int tag, const HistoryList *kept) {
  QuickPick pick;
  if (kept) {
    const ListedWord *listed = kept->row(tag);
    pick.available = listed != nullptr;
    pick.word = listed ? listed->word : QString();
    return pick;
  }
  // A search with results decides alone: when this tag has no word there, the starting words are
  // not tried and the pick stays unavailable.
  if (search && search->count() > 0) {
    pick.word = search->getWord(tag);
    pick.available = !pick.word.isEmpty();
  } else if (tag >= 0 && tag < startingWords.size()) {
    pick.word = startingWords[tag];
    pick.available = true;
  }
  if (pick.available)
    pick.name = activeLanguageKey(activeLanguage, pick.word);
  return pick;
}

} // namespace lumio
