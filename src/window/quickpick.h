#pragma once

#include <QString>
#include <QStringList>

namespace lumio {

class HistoryList;
class SearchList;

// A quick pick (F1 to F5, tags 0 to 4): one row of the list under the
// content. With the history or the word list shown (kept) the rows are its
// current page; else with search results the current page of results;
// otherwise the first five words of startingWords.
struct QuickPick {
  bool available = false; // the list has a row at that place: the command is enabled and shown
  QString word;           // the row's word, the command's caption
  // The name the pick jumps to: the word's key in the active language, so
  // that nothing from a reply but key characters ever names a cache file.
  // Empty when the word has no key; the pick then does nothing. A kept
  // word is looked up in its own language by the session instead.
  QString name;
};

QuickPick quickPickFor(const SearchList *search, const QStringList &startingWords, int activeLanguage,
                       int tag, const HistoryList *kept = nullptr);

} // namespace lumio
