#include "dictionarysession.h"

#include "dictionary/languages.h"
#include "dictionary/wordkey.h"
#include "history/historystore.h"
#include "service/picturedownload.h"
#include "service/searchlist.h"
#include "service/wordjump.h"
#include "service/wordsource.h"
#include "session/translationnavigation.h"
#include "session/wordlistentry.h"

#include <QDateTime>
#include <QStringView>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace lumio {

namespace {

// ASCII letters compared without regard to case, all else exactly: a reply
// fetched for "Light" answers "light" too.
bool sameEnteredWord(const QString &a, const QString &b) {
  if (a.size() != b.size())
    return false;
  for (qsizetype i = 0; i < a.size(); ++i) {
    char16_t x = a[i].unicode();
    char16_t y = b[i].unicode();
    if (x >= u'a' && x <= u'z')
      x -= 0x20;
    if (y >= u'a' && y <= u'z')
      y -= 0x20;
    if (x != y)
      return false;
  }
  return true;
}

TranslationCounts translationCounts(const WordModel &model) {
  return {int(model.translations[0].size()), int(model.translations[1].size()),
          int(model.translations[2].size())};
}

} // namespace

DictionarySession::DictionarySession(WordSource &words, QObject *parent) : QObject(parent), words_(words) {
  connect(&words_, &WordSource::replyArrived, this, &DictionarySession::onReplyArrived, Qt::DirectConnection);

  typingTimer_ = new QTimer(this);
  typingTimer_->setObjectName(QStringLiteral("typingTimer"));
  typingTimer_->setInterval(500);
  connect(typingTimer_, &QTimer::timeout, this, &DictionarySession::onTypingTimer);
  typingTimer_->start();
}

bool DictionarySession::isWordText(QStringView text) {
  if (text.isEmpty() || text.size() > MaxTypedLength || text.trimmed().isEmpty())
    return false;
  return std::none_of(text.begin(), text.end(), [](QChar c) { return c.category() == QChar::Other_Control; });
}

const WordModel &DictionarySession::model() const { return words_.model(); }

void DictionarySession::setPictureSource(PictureDownloads *downloads, const QString &dataRoot,
                                         const QString &siteUrl) {
  if (downloads_)
    disconnect(downloads_, nullptr, this, nullptr);
  downloads_ = downloads;
  dataRoot_ = dataRoot;
  siteUrl_ = siteUrl;
  if (downloads_)
    connect(downloads_, &PictureDownloads::pictureLoaded, this, &DictionarySession::pictureLoaded);
}

void DictionarySession::setActiveLanguage(Language language) {
  if (!isLanguage(language))
    return;
  cancelJump();
  closeList();
  pickedType_.clear();
  if (language != activeLanguage_) {
    state_.enteredWord.clear();
    emit enteredWordChanged(state_.enteredWord);
  }
  setTypedText(QString());
  activeLanguage_ = language;
  words_.setLanguage(language);
  emit activeLanguageChanged(language);
}

void DictionarySession::returnToLanguage(Language language, const QString &lastWord) {
  words_.clearSuggestions();
  setActiveLanguage(language);
  setTypedText(lastWord);
}

void DictionarySession::setTypedText(const QString &text) {
  if (!isLanguage(activeLanguage_)) {
    activeLanguage_ = Serbian;
    return;
  }
  if (text == typedText_)
    return;
  typedText_ = text;
  // One change for whoever shows it: the emptied word comes with the text.
  clearWordSilently();
  emit typedTextChanged();
}

void DictionarySession::typeCharacter(QChar character) {
  cancelJump();
  pickedType_.clear();
  lastKeyTick_ = now();
  if (character.unicode() != 0 && typedText_.size() < MaxTypedLength) {
    clearSearchResultsSilently();
    setTypedText(typedText_ + character);
    filterShownList();
  }
}

void DictionarySession::eraseLastCharacter() {
  if (typedText_.isEmpty())
    return;
  cancelJump();
  pickedType_.clear();
  lastKeyTick_ = now();
  setTypedText(typedText_.chopped(1));
  clearSearchResultsSilently();
  filterShownList();
}

void DictionarySession::eraseTypedText() {
  cancelJump();
  lastKeyTick_ = now();
  setTypedText(QString());
  emit contentCleared();
  clearSearchResultsSilently();
  filterShownList();
}

void DictionarySession::clearSearchResultsSilently() {
  if (search_)
    search_->clear();
}

bool DictionarySession::typedTextIsNew() const {
  const bool retyped = enteredWordCleared_ && !typedText_.isEmpty() && typedText_ == state_.enteredWord;
  return typedText_ != state_.enteredWord || retyped;
}

void DictionarySession::enterTypedTextNow(quint32 tick) {
  lastKeyTick_ = tick;
  // The entered word typed again after its entries were cleared is looked
  // up again: otherwise the window would stay empty.
  if (typedText_ == state_.enteredWord)
    state_.enteredWord.clear();
  enterWord(typedText_);
}

void DictionarySession::onTypingTimer() {
  const quint32 tick = now();
  if (!jumping_ && shownList_ == ShownList::None && typedTextIsNew() && twoSecondsPassed(tick, lastKeyTick_))
    enterTypedTextNow(tick);
}

void DictionarySession::enterTypedText() {
  if (typedTextIsNew())
    enterTypedTextNow(now());
}

void DictionarySession::enterWord(const QString &word) {
  if (!isLanguage(activeLanguage_))
    return;
  closeList();
  if (word != state_.enteredWord) {
    state_.enteredWord = word;
    enteredWordCleared_ = false;
    enteredWordRecorded_ = false;
    emit enteredWordChanged(word);
    state_.working = true;
    selectEntry(-1);
    setTranslationSelection(-1, -1);
    const LookupOutcome outcome = words_.lookUp(activeLanguage_, word);
    state_.working = false;
    const bool read = takeLookupOutcome(outcome);
    if (outcome.failure) {
      pickedType_.clear();
      if (read)
        emit contentChanged();
      emit lookupFailed(outcome.failure->isEmpty() ? tr("The lookup failed.") : *outcome.failure);
      return;
    }
    if (model().entries.isEmpty()) {
      // New entries are laid out once, with their first entry selected
      // (below); a reply without entries is laid out here, and a picked
      // entry's type is not kept for the next word.
      if (read) {
        pickedType_.clear();
        emit contentChanged();
      }
    } else {
      recordEnteredWord(activeLanguage_);
    }
  }
  if (!model().entries.isEmpty())
    selectEntry(entryToSelect());
}

bool DictionarySession::takeLookupOutcome(const LookupOutcome &outcome) {
  switch (outcome.entries) {
  case LookupOutcome::Entries::Unchanged: return false;
  case LookupOutcome::Entries::Read:
    if (model().entries.isEmpty())
      setTranslationSelection(-1, -1);
    return true;
  case LookupOutcome::Entries::Cleared:
    setTranslationSelection(-1, -1);
    selectEntry(-1);
    emit contentChanged();
    updatePicture();
    return false;
  }
  return false;
}

void DictionarySession::onReplyArrived(const ArrivedReply &arrived) {
  // Only the word still entered is shown; the others stay in the cache.
  const auto word = std::find_if(arrived.words.begin(), arrived.words.end(),
                                 [this](const QString &w) { return sameEnteredWord(state_.enteredWord, w); });
  if (word == arrived.words.end())
    return;
  const LookupOutcome outcome = words_.showArrivedReply(*word, arrived);
  const bool read = takeLookupOutcome(outcome);
  if (outcome.failure)
    emit lookupFailed(*outcome.failure);
  selectEntry(-1);
  // Selecting the first entry settles its picture and lays the content
  // out; without entries the picture is settled here, which lays it out.
  if (!model().entries.isEmpty()) {
    recordEnteredWord(arrived.language);
    selectEntry(entryToSelect());
    return;
  }
  pickedType_.clear();
  if (downloads_) {
    updatePicture();
  } else if (read) {
    emit contentChanged();
  }
}

void DictionarySession::recordEnteredWord(int language) {
  if (!history_ || !keepHistory_ || std::exchange(enteredWordRecorded_, true))
    return;
  history_->recordLookup(language, state_.enteredWord);
}

void DictionarySession::setHistory(HistoryStore *history) {
  if (history_)
    disconnect(history_, nullptr, this, nullptr);
  history_ = history;
  if (!history_)
    return;
  connect(history_, &HistoryStore::failed, this, [this](const QString &problem) {
    emit historyFailed(tr("History and word list are off for this run: %1").arg(problem));
  });
  // The shown entry may be on the list read at the start.
  connect(history_, &HistoryStore::wordListRead, this, &DictionarySession::wordListChanged);
}

bool DictionarySession::historyAvailable() const { return history_ && history_->problem().isEmpty(); }

void DictionarySession::clearHistory() {
  if (!history_)
    return;
  history_->clearHistory();
  if (shownList_ == ShownList::History)
    readShownList();
}

bool DictionarySession::selectedEntryIsOnWordList() const {
  const WordListEntry entry = wordListEntryOf(model(), state_.selectedEntry, activeLanguage_);
  return history_ && !entry.word.isEmpty() &&
         history_->isOnWordList(entry.language, entry.word, entry.type, entry.notes);
}

void DictionarySession::toggleSelectedEntryOnWordList() {
  WordListEntry entry = wordListEntryOf(model(), state_.selectedEntry, activeLanguage_);
  if (!history_ || entry.word.isEmpty())
    return;
  if (history_->isOnWordList(entry.language, entry.word, entry.type, entry.notes)) {
    history_->removeWord(entry.language, entry.word, entry.type, entry.notes);
  } else {
    entry.added = QDateTime::currentMSecsSinceEpoch();
    history_->addWord(entry);
  }
  emit wordListChanged();
}

void DictionarySession::selectEntry(int entry) {
  if (entry == state_.selectedEntry || entry < -1 || entry >= model().entries.size())
    return;
  state_.selectedEntry = entry;
  if (entry == -1) {
    emit selectionChanged();
    return;
  }
  setTranslationSelection(-1, -1);
  words_.loadTranslations(entry);
  // The picture step lays the content out after it has chosen the picture;
  // without pictures it is laid out here.
  if (!downloads_)
    emit contentChanged();
  updatePicture();
  emit selectionChanged();
}

void DictionarySession::setTranslationSelection(int row, int index) {
  state_.translationRow = row;
  state_.translationIndex = index;
}

void DictionarySession::selectNextTranslation() {
  const TranslationSelection next =
      nextTranslation(translationCounts(model()), {state_.translationRow, state_.translationIndex});
  setTranslationSelection(next.row, next.index);
  emit contentChanged();
}

void DictionarySession::selectPreviousTranslation() {
  const TranslationSelection previous =
      previousTranslation(translationCounts(model()), {state_.translationRow, state_.translationIndex});
  setTranslationSelection(previous.row, previous.index);
  emit contentChanged();
}

void DictionarySession::selectPreviousEntry() {
  const int count = int(model().entries.size());
  if (count >= 2)
    selectEntry(previousEntry(count, state_.selectedEntry));
}

void DictionarySession::selectNextEntry() {
  const int count = int(model().entries.size());
  if (count >= 2)
    selectEntry(nextEntry(count, state_.selectedEntry));
}

void DictionarySession::clearWord() {
  clearWordSilently();
  emit selectionChanged();
}

void DictionarySession::clearWordSilently() {
  words_.clearWord();
  enteredWordCleared_ = true;
  setTranslationSelection(-1, -1);
  state_.selectedEntry = -1;
  emit contentCleared();
  updatePicture();
}

void DictionarySession::reselectWord() {
  Word remembered;
  const QList<WordEntry> &entries = model().entries;
  const bool selected = state_.selectedEntry >= 0 && state_.selectedEntry < entries.size();
  if (selected)
    remembered = entries[state_.selectedEntry].word;
  else
    emit contentCleared();

  if (isLanguage(activeLanguage_)) {
    const LookupOutcome outcome = words_.lookUp(activeLanguage_, QString(model().translatedWord));
    if (takeLookupOutcome(outcome))
      emit contentChanged();
    if (outcome.failure)
      emit lookupFailed(*outcome.failure);
  }
  selectEntry(-1);

  if (entries.size() == 1) {
    selectEntry(0);
  } else if (entries.size() > 1) {
    int entry = 0;
    for (int i = 0; i < entries.size(); ++i) {
      const Word &e = entries[i].word;
      if (e.id == remembered.id ||
          (e.text == remembered.text && e.notes == remembered.notes && e.type == remembered.type)) {
        entry = i;
        break;
      }
    }
    selectEntry(entry);
  }
  updatePicture();
}

void DictionarySession::setWordJump(WordJump *jump) {
  if (jump_)
    disconnect(jump_, nullptr, this, nullptr);
  jump_ = jump;
  if (jump_)
    connect(jump_, &WordJump::finished, this, &DictionarySession::onJumpFinished);
}

void DictionarySession::jumpToWord(const QString &name) {
  pickedType_.clear();
  startJump(name, false);
}

void DictionarySession::startJump(const QString &name, bool enterAfterward) {
  cancelJump();
  closeList();
  enterAfterJump_ = enterAfterward;
  if (!jump_ || !isLanguage(activeLanguage_)) {
    onJumpFinished({});
    return;
  }
  jumping_ = true;
  emit jumpStarted();
  jump_->start(activeLanguage_, name); // a cached reply finishes before this returns
}

void DictionarySession::cancelJump() {
  if (!jumping_)
    return;
  jumping_ = false;
  jump_->cancel();
  emit jumpEnded();
}

void DictionarySession::onJumpFinished(const WordJump::Outcome &outcome) {
  const bool enterAfterward = std::exchange(enterAfterJump_, false);
  if (outcome.read && takeLookupOutcome({LookupOutcome::Entries::Read, {}}))
    emit contentChanged();
  if (std::exchange(jumping_, false))
    emit jumpEnded();
  if (outcome.failed()) {
    // The status of an error reply; a transfer that broke off after a
    // success status ("200") says what broke instead.
    const int status = outcome.transfer.status;
    const bool errorStatus = status > 0 && (status < 200 || status >= 300);
    if (!outcome.transfer.ok())
      emit lookupFailed(errorStatus || outcome.transfer.error.isEmpty() ? QString::number(status)
                                                                        : outcome.transfer.error);
    else
      emit lookupFailed(tr("The dictionary service's reply could not be read: %1").arg(outcome.unreadable));
  }
  if (outcome.read && !model().entries.isEmpty())
    setTypedText(model().entries.first().word.text);
  if (!enterAfterward)
    return;
  if (outcome.failed()) {
    // The failure was shown: the word is not fetched again by itself.
    pickedType_.clear();
    state_.enteredWord = typedText_;
    enteredWordCleared_ = false;
    emit enteredWordChanged(state_.enteredWord);
    return;
  }
  state_.enteredWord.clear();
  enterWord(typedText_);
}

void DictionarySession::lookUpCopiedText(const QString &text) {
  if (!isLanguage(activeLanguage_) || text.isEmpty())
    return;
  // The typed text becomes the copied text, or the first entry's word of its
  // reply, which the jump stores in the cache. The text is entered after the
  // jump, so that the jump's new typed text cannot clear entries already
  // shown, and the entered word is emptied first so that the lookup runs
  // even when it held that word already; the lookup reads the stored reply
  // and selects the first entry.
  setTypedText(text);
  const QString key = wordKeyFor(activeLanguage_, text);
  if (key.isEmpty()) {
    cancelJump();
    state_.enteredWord.clear();
    enterWord(typedText_);
    return;
  }
  startJump(key, true);
}

void DictionarySession::lookUpText(Language language, const QString &text) {
  if (isLanguage(language) && language != activeLanguage_)
    returnToLanguage(language, QString());
  lookUpCopiedText(text);
}

bool DictionarySession::canReverseTranslation() const {
  const int row = state_.translationRow;
  const int index = state_.translationIndex;
  const WordModel &words = model();
  return row >= 0 && row < 3 && index >= 0 && index < words.translations[size_t(row)].size() &&
         words.translations[size_t(row)][index].id > 0;
}

void DictionarySession::reverseTranslation() {
  const int row = state_.translationRow;
  const int index = state_.translationIndex;
  const WordModel &words = model();
  if (row < 0 || row >= 3 || index < 0 || index >= words.translations[size_t(row)].size())
    return;
  // Both are taken before the language changes, which clears the word.
  const QString word = words.translations[size_t(row)][index].text;
  const Language language = Language(words.translationLanguages[size_t(row)]);
  setActiveLanguage(language);
  setTypedText(word);
}

void DictionarySession::setPictureView(const PictureView &view) {
  if (view == pictureView_)
    return;
  pictureView_ = view;
  emit pictureViewChanged();
}

void DictionarySession::togglePictureMode() {
  if (!pictureView_.buttonVisible)
    return;
  setPictureView(showHidePictureStep(pictureView_));
  emit contentChanged();
  updatePicture();
}

void DictionarySession::updatePicture() {
  if (!downloads_)
    return;
  const QList<WordEntry> &entries = model().entries;
  const int entry = state_.selectedEntry;
  const WordEntry *selected = entry >= 0 && entry < entries.size() ? &entries[entry] : nullptr;
  const PictureStep step = updatePictureStep(pictureView_, selected, dataRoot_, siteUrl_);
  if (step.clearImage)
    emit pictureFileChanged(QString());
  setPictureView(step.view);
  // A download of the same file already running reports to pictureLoaded too.
  if (!step.downloadUrl.isEmpty())
    downloads_->start(step.view.imageTag, step.downloadUrl, step.fileName);
  if (step.loadFile)
    emit pictureFileChanged(step.fileName);
  emit pictureSettled(); // the window lays the content out
}

void DictionarySession::pictureLoaded(qint32 id, const QString &fileName, bool ok) {
  // A download that ends after another picture was selected is dropped.
  if (!ok || !acceptLoadedPicture(pictureView_, id))
    return;
  emit pictureFileChanged(fileName);
  // Picture mode switched on before the picture arrived showed an empty
  // area: it takes the picture's height now.
  if (pictureMode())
    emit contentChanged();
}

} // namespace lumio
