#include "quickpick.h"

#include "dictionary/wordkey.h"
#include "service/searchlist.h"

namespace lumio {

QuickPick QuickPickFor(const TSearchList *search, const QStringList &wordExpr, int activeLanguage, int tag) {
  QuickPick pick;
  if (search && search->Count() > 0) {
    pick.word = search->getWord(tag);
    pick.available = !pick.word.isEmpty();
  } else if (tag >= 0 && tag < wordExpr.size()) {
    pick.word = wordExpr[tag];
    pick.available = true;
  }
  if (pick.available)
    pick.name = ActiveLanguageKey(activeLanguage, pick.word);
  return pick;
}

} // namespace lumio
