/*
 * Picks the word for one quick pick row and derives its jump name from it.
 */
#include "quickpick.h"

#include "dictionary/wordkey.h"
#include "service/searchlist.h"

namespace lumio {

QuickPick quickPickFor(const SearchList *search, const QStringList &startingWords, int activeLanguage,
                       int tag) {
  QuickPick pick;
  if (search && search->count() > 0) {
    // Once there are results, an empty row makes the pick unavailable; it does not fall back to
    // startingWords.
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
