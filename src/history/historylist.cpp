/*
 * Builds the rows of either list once, then works on indexes alone: setFilter() rewrites shown_ by
 * comparing keys, and the paging methods read words_ through it. No method here changes words_ or
 * keys_ after construction, so the two stay parallel and an index fits both. Filtering keeps the
 * order the rows came in.
 */
#include "historylist.h"

#include "dictionary/languages.h"
#include "dictionary/wordkey.h"

#include <numeric>

namespace lumio {

// The body must read words_, as the parameter has been moved from. A word whose language is out of
// range is its own key.
HistoryList::HistoryList(QList<ListedWord> words) : words_(std::move(words)) {
  keys_.reserve(words_.size());
  for (const ListedWord &word : words_)
    keys_.append(isLanguage(word.language) ? wordKeyFor(word.language, word.word) : word.word);
  shown_.resize(words_.size());
  std::iota(shown_.begin(), shown_.end(), 0);
}

HistoryList HistoryList::ofHistory(const QList<HistoryEntry> &history) {
  QList<ListedWord> words;
  words.reserve(history.size());
  for (const HistoryEntry &entry : history)
    words.append({entry.language, entry.word, QString()});
  return HistoryList(std::move(words));
}

HistoryList HistoryList::ofWordList(const QList<WordListEntry> &wordList) {
  QList<ListedWord> words;
  words.reserve(wordList.size());
  for (const WordListEntry &entry : wordList)
    words.append({entry.language, entry.word, entry.type});
  return HistoryList(std::move(words));
}

void HistoryList::setFilter(const QString &text) {
  std::array<QString, 4> keys;
  bool narrower = true; // every new key extends the old one: the words left so far suffice
  for (int language = 0; language < LanguageCount; ++language) {
    keys[size_t(language)] = wordKeyFor(language, text);
    // An old key that was empty for a text left none of the language's words.
    const QString &old = filterKeys_[size_t(language)];
    // Going from key "h" to "ha" searches only what "h" left; going back to "h" starts again from
    // every word, as does one language's key failing to extend its old one.
    narrower = narrower && keys[size_t(language)].startsWith(old) && (!old.isEmpty() || filter_.isEmpty());
  }
  filter_ = text;
  page_ = 0;
  if (!narrower) {
    shown_.resize(words_.size());
    std::iota(shown_.begin(), shown_.end(), 0);
  }
  filterKeys_ = std::move(keys);
  if (text.isEmpty())
    return;
  QList<int> left;
  left.reserve(shown_.size());
  for (const int index : std::as_const(shown_)) {
    const int language = words_[index].language;
    const QString &key = isLanguage(language) ? filterKeys_[size_t(language)] : filter_;
    // A text with no letters of a language's key (Cyrillic for English)
    // finds none of its words.
    if (!key.isEmpty() && keys_[index].contains(key))
      left.append(index);
  }
  shown_ = std::move(left);
}

void HistoryList::nextPage() {
  // With nothing shown pages() is 0, so the page stays 0.
  if (page_ < pages() - 1)
    ++page_;
}

void HistoryList::previousPage() {
  if (page_ > 0)
    --page_;
}

const ListedWord *HistoryList::row(int index) const {
  if (index < 0 || index >= PageSize)
    return nullptr;
  // With 12 words shown, page 2 starts at position 10: rows 0 and 1 exist, row 2 gives nullptr.
  const qsizetype position = qsizetype(page_) * PageSize + index;
  return position < shown_.size() ? &words_[shown_[position]] : nullptr;
}

QList<ListedWord> HistoryList::pageRows() const {
  QList<ListedWord> rows;
  // Ends on a full page too, since row() gives nullptr at PageSize.
  for (int index = 0; const ListedWord *word = row(index); ++index)
    rows.append(*word);
  return rows;
}

} // namespace lumio
