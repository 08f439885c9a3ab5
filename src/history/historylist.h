#pragma once

#include "history/historyrecords.h"

#include <QList>
#include <QString>

#include <array>

namespace lumio {

// One row of the history or the word list as the window lists it.
struct ListedWord {
  int language = -1;
  QString word;
  QString type; // the word type's abbreviation (word list only)

  bool operator==(const ListedWord &) const = default;
};

// The history or the word list, newest first, narrowed by a typed text and
// shown five to a page, as the search results are. The words' keys are made
// once, where the list is built (off the window's thread), so that a key
// typed only compares keys: a text typed on to a longer one looks only
// among the words the shorter one left.
class HistoryList {
public:
  static constexpr int PageSize = 5;

  HistoryList() = default;
  explicit HistoryList(QList<ListedWord> words);
  static HistoryList ofHistory(const QList<HistoryEntry> &history);
  static HistoryList ofWordList(const QList<WordListEntry> &wordList);

  // The words whose key in their own language holds the text's key in that
  // language; an empty text leaves every word. Goes to page 0.
  void setFilter(const QString &text);
  QString filter() const { return filter_; }

  int total() const { return int(words_.size()); }
  int count() const { return int(shown_.size()); }
  int pages() const { return (count() + PageSize - 1) / PageSize; }
  int page() const { return page_; }
  void nextPage();
  void previousPage();
  // The row (0..4) of the current page, or nullptr where there is none.
  const ListedWord *row(int index) const;
  // The rows of the current page.
  QList<ListedWord> pageRows() const;

private:
  QList<ListedWord> words_;
  QList<QString> keys_; // of words_, each in its word's language
  QList<int> shown_;    // indexes into words_ that the filter leaves
  QString filter_;
  std::array<QString, 4> filterKeys_; // the filter's key in each language
  int page_ = 0;
};

} // namespace lumio
