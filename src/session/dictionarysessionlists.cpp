// The session's history and word list, shown under the header.
#include "dictionarysession.h"

#include "dictionary/languages.h"
#include "dictionary/wordmodel.h"
#include "dictionary/wordtypes.h"
#include "history/historystore.h"
#include "service/searchlist.h"
#include "session/ankiexport.h"

namespace lumio {

// None, a repeated request for the shown list, or a missing history store all end in closeList,
// which does nothing when no list is open.
void DictionarySession::showList(ShownList list) {
  if (list == shownList_ || list == ShownList::None || !history_) {
    closeList();
    return;
  }
  cancelJump();
  clearSearchResultsSilently();
  shownList_ = list;
  // Going straight from one list to the other does not pass through closeList, so the old rows are
  // dropped here; the list stays empty until the new read delivers.
  historyList_ = {};
  // The list takes the word's place: the typed text is its filter.
  setTypedText(QString());
  clearWordSilently();
  readShownList();
  emit listChanged();
}

// Each read carries its own number, and its rows are accepted only while that number is still the
// latest. If the history is asked for as read 4 and the word list as read 5, the rows of read 4
// find listReads_ at 5 and are dropped.
void DictionarySession::readShownList() {
  const int read = ++listReads_;
  // Fixed when the read is asked for: the first lambda captures this flag and not the session, so
  // a later change of shownList_ cannot alter what it reads.
  const bool history = shownList_ == ShownList::History;
  history_->read(
      this,
      [history](HistoryDatabase &database) {
        return history ? HistoryList::ofHistory(database.history())
                       : HistoryList::ofWordList(database.wordList());
      },
      [this, read](HistoryList list) {
        if (read != listReads_ || shownList_ == ShownList::None)
          return; // hidden or asked for again since
        historyList_ = std::move(list);
        // The arriving list replaces the one filtered so far, so the text typed in the meantime
        // has to be applied again.
        historyList_.setFilter(typedText_);
        emit listChanged();
      });
}

void DictionarySession::closeList() {
  if (shownList_ == ShownList::None)
    return;
  shownList_ = ShownList::None;
  historyList_ = {};
  // A read still under way now holds an outdated number, so its rows cannot fill the emptied list.
  ++listReads_;
  emit listChanged();
}

void DictionarySession::filterShownList() {
  if (shownList_ == ShownList::None || historyList_.filter() == typedText_)
    return;
  historyList_.setFilter(typedText_);
  emit listChanged();
}

void DictionarySession::pickListRow(int row) {
  const ListedWord *listed = historyList_.row(row);
  if (!listed)
    return;
  // Copied because closeList replaces historyList_, the object this pointer came from.
  const ListedWord picked = *listed;
  closeList();
  // An empty text is passed instead of the language's stored last word, since the picked word is
  // typed right afterwards.
  if (picked.language != activeLanguage_)
    returnToLanguage(Language(picked.language), QString());
  // A word list's entry is shown as it was put there: its type selected.
  pickedType_ = picked.type;
  lookUpCopiedText(picked.word);
}

// Taking the type also empties pickedType_, so a pick affects one selection only and the next word
// starts at entry 0 again. With entries of types A, B, B and a picked type B the result is 1, the
// first match; a type no entry has gives 0. The model must already hold the picked word's entries.
int DictionarySession::entryToSelect() {
  const QString type = std::exchange(pickedType_, QString());
  if (type.isEmpty())
    return 0;
  const QList<WordEntry> &entries = model().entries;
  for (int i = 0; i < entries.size(); ++i)
    if (wordTypeAbbreviation(entries[i].word.type) == type)
      return i;
  return 0;
}

void DictionarySession::nextListPage() {
  historyList_.nextPage();
  emit listChanged();
}

void DictionarySession::previousListPage() {
  historyList_.previousPage();
  emit listChanged();
}

void DictionarySession::setAnkiExport(AnkiExport *anki) {
  if (anki_)
    disconnect(anki_, nullptr, this, nullptr);
  anki_ = anki;
  if (anki_)
    connect(anki_, &AnkiExport::finished, this, &DictionarySession::ankiFinished);
}

bool DictionarySession::canExportForAnki() const { return anki_ && historyAvailable(); }

bool DictionarySession::canSendToAnki() const { return canExportForAnki() && !anki_->sending(); }

QString DictionarySession::ankiFileName() const {
  return shownList_ == ShownList::History ? QStringLiteral("lumio-history.txt")
                                          : QStringLiteral("lumio-words.txt");
}

// Makes the same choice between history and word list as ankiFileName, so the suggested name fits
// the content as long as the shown list does not change in between.
void DictionarySession::exportForAnki(const QString &fileName) {
  if (anki_)
    anki_->writeFile(fileName, shownList_ == ShownList::History);
}

void DictionarySession::sendToAnki() {
  if (anki_)
    anki_->send();
}

} // namespace lumio
