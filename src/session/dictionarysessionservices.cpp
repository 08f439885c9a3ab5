// The session's requests to its collaborators other than the lookup: the
// search list, the word source's cache, the pronunciation, and the stored
// switches and zoom.
#include "dictionarysession.h"

#include "dictionary/languages.h"
#include "service/pronunciation.h"
#include "service/searchlist.h"
#include "service/wordsource.h"
#include "settings/settings.h"

namespace lumio {

// The former list is disconnected first, so its late replies no longer reach this session's
// signals. Null switches searching off, and the other search methods test for it.
void DictionarySession::setSearchList(SearchList *search) {
  if (search_)
    disconnect(search_, nullptr, this, nullptr);
  search_ = search;
  if (!search_)
    return;
  connect(search_, &SearchList::searchEnded, this, &DictionarySession::searchEnded);
  connect(search_, &SearchList::replyTextProblem, this, &DictionarySession::searchFailed);
}

void DictionarySession::searchTerms(bool matched) {
  if (!search_)
    return;
  closeList(); // the results take the history's place
  // The signal below follows the request at once; the end of the search is reported separately,
  // through searchEnded.
  search_->find(activeLanguage_, typedText_, matched);
  emit searchResultsChanged();
}

void DictionarySession::nextPage() { turnPage(true); }

void DictionarySession::previousPage() { turnPage(false); }

// A shown history or word list takes precedence over the search results, and hasNextPage and
// hasPreviousPage test in the same order, so the page buttons and the page turned always concern
// the same list. The early return keeps searchResultsChanged from being sent for a list that
// reports listChanged itself.
void DictionarySession::turnPage(bool next) {
  if (shownList_ != ShownList::None) {
    next ? nextListPage() : previousListPage();
    return;
  }
  if (!search_)
    return;
  next ? search_->nextPage() : search_->previousPage();
  emit searchResultsChanged();
}

// Pages count from 0: eleven rows at five to a page make 3 pages, so pages 0 and 1 have a next one
// and page 2 has none.
bool DictionarySession::hasNextPage() const {
  if (shownList_ != ShownList::None)
    return historyList_.page() < historyList_.pages() - 1;
  return search_ && search_->page() < search_->pages() - 1;
}

bool DictionarySession::hasPreviousPage() const {
  if (shownList_ != ShownList::None)
    return historyList_.page() > 0;
  return search_ && search_->page() > 0;
}

void DictionarySession::clearSearchResults() {
  if (!search_)
    return;
  search_->clear();
  emit searchResultsChanged();
}

int DictionarySession::searchResultCount() const { return search_ ? search_->count() : 0; }

void DictionarySession::refreshWord() { words_.refreshWord(activeLanguage_, typedText_); }

void DictionarySession::clearCache() { words_.clearCache(); }

void DictionarySession::setPronunciation(Pronunciation *pronunciation) {
  // This also removes the two lambda connections below, because they were made with the session as
  // their context object.
  if (pronunciation_)
    disconnect(pronunciation_, nullptr, this, nullptr);
  pronunciation_ = pronunciation;
  if (!pronunciation_)
    return;
  // The two signals become one with a flag: true when a fetch starts, false once the sound is
  // spoken.
  connect(pronunciation_, &Pronunciation::fetchStarted, this, [this] { emit soundFetchChanged(true); });
  connect(pronunciation_, &Pronunciation::spoken, this, [this] { emit soundFetchChanged(false); });
}

void DictionarySession::speak() {
  if (pronunciation_)
    pronunciation_->speak(activeLanguage_, typedText_);
}

bool DictionarySession::canSpeak() const { return speakCommandState(activeLanguage_, typedText_).enabled; }

// The pointer is kept, not a copy, so the settings must outlive their use here. Only the zoom is
// announced; the two switches have to be read by whoever shows them.
void DictionarySession::setSettings(Settings *settings) {
  settings_ = settings;
  if (settings_)
    emit zoomChanged(settings_->zoomPercent);
}

// isLanguage is tested before the language serves as an index into lastWords; a value it rejects,
// or missing settings, gives an empty text.
void DictionarySession::returnToLanguage(Language language) {
  returnToLanguage(language,
                   settings_ && isLanguage(language) ? settings_->lastWords[size_t(language)] : QString());
}

bool DictionarySession::monitorClipboard() const { return settings_ && settings_->monitorClipboard; }

// Changes the value in the settings object and reports it, but does not call saveSettings as
// setZoom does. Without settings nothing is reported, and monitorClipboard stays false.
void DictionarySession::setMonitorClipboard(bool on) {
  if (!settings_)
    return;
  settings_->monitorClipboard = on;
  emit monitorClipboardChanged(on);
}

bool DictionarySession::hideOnLostFocus() const { return settings_ && settings_->toTrayWithNoFocus; }

// No signal goes out for this switch, so its current value has to be asked for through
// hideOnLostFocus.
void DictionarySession::setHideOnLostFocus(bool on) {
  if (!settings_)
    return;
  settings_->toTrayWithNoFocus = on;
}

int DictionarySession::zoom() const { return settings_ ? settings_->zoomPercent : 100; }

void DictionarySession::setZoom(int percent) {
  if (settings_) {
    // Written and saved before the signal, so a receiver that calls zoom() already gets the new
    // percentage.
    settings_->zoomPercent = percent;
    settings_->saveSettings();
  }
  emit zoomChanged(percent);
}

} // namespace lumio
