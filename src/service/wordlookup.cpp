#include "wordlookup.h"

#include "busyfiles.h"
#include "datafolders.h"

#include "dictionary/languages.h"
#include "dictionary/numberentries.h"
#include "dictionary/numbertext.h"
#include "dictionary/translationdocument.h"
#include "dictionary/wordkey.h"
#include "dictionary/wordreply.h"
#include "dictionary/wordtypes.h"
#include "protocol/wordid.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace lumio {

namespace {

// Automatic fetches of one word file before the lookup gives up on it.
constexpr int FetchAttempts = 2;

bool isBlankOrControl(QChar c) { return c.unicode() <= 32; }

bool trimsToNothing(const QString &word) { return std::all_of(word.begin(), word.end(), isBlankOrControl); }

} // namespace

WordLookup::WordLookup(Transport &transport, const QString &dataRoot, QObject *parent)
    : WordSource(parent), fTransport(transport), fDataRoot(dataRoot) {}

WordLookup::~WordLookup() { stopFetches(); }

void WordLookup::setService(const QString &serviceUrl, const QString &loginUser,
                            const QString &loginPassMd5) {
  fServiceUrl = serviceUrl;
  fAccount = {loginUser, loginPassMd5};
}

void WordLookup::setLanguage(int language) {
  if (!isLanguage(language) || language == fLanguage)
    return;
  fLanguage = language;
  fModel.TranslationLanguages = TranslationLanguages(language);
}

void WordLookup::lookUp(int language, const QString &word) { lookup(language, word, false); }

void WordLookup::lookUpArrived(int language, const QString &word) { lookup(language, word, true); }

void WordLookup::lookup(int language, const QString &word, bool automatic) {
  setLanguage(language);

  // A number is spelt, not looked up; its entry goes after those shown.
  if (!word.isEmpty()) {
    if (const auto value = LookupNumber(word)) {
      fModel.WordImages.append(NumberEntry(*value));
      try {
        if (isLanguage(language))
          fNumWords.SelectLocale(NumberWordsLanguage(language));
        fModel.WordImages.last().e.e = fNumWords.Number(*value);
      } catch (const NumWordsError &e) {
        emit lookupFailed(e.text());
      }
      return;
    }
  }
  if (word.isEmpty()) {
    fModel.ClearWord();
    return;
  }
  if (!isLanguage(language))
    return;

  // A word without key characters has no cache file: it has no entries.
  const QString key = WordKeyFor(language, word);
  if (key.isEmpty()) {
    showNoEntries();
    return;
  }
  const QString name = WordCacheFile(fDataRoot, language, key);
  if (!automatic)
    fFailures.remove(name);

  if (ReadWordFile(language, name)) {
    if (!trimsToNothing(word))
      emit lastWordChanged(language, word);
    return;
  }

  showNoEntries();
  const auto failures = fFailures.constFind(name);
  if (automatic && failures != fFailures.cend() && failures->count >= FetchAttempts) {
    emit fetchFailed(word, failures->reason);
    return;
  }
  startFetch(name, word, LanguageCodes[size_t(language)]);
}

void WordLookup::showNoEntries() {
  fModel.ClearWord();
  emit entriesCleared();
}

void WordLookup::loadTranslations(int entry) {
  if (entry < 0 || entry >= fModel.WordImages.size()) {
    fModel.TranslatedID = -1;
    return;
  }
  const TWordImage selected = fModel.WordImages[entry];
  fModel.TranslatedWord = selected.e.w;
  fModel.TranslatedID = selected.e.i;
  fModel.glyphID = DomainLabelNumber(QStringView(selected.e.n).left(50));

  if (selected.e.i == 0) {
    if (const auto value = TranslationNumber(selected.e.w)) {
      fModel.Translations = NumberTranslations(*value, fModel.TranslationLanguages, fNumWords);
      return;
    }
  }

  const QString name = WordCacheFile(fDataRoot, fLanguage, QString::number(selected.e.i));
  WaitWhileBusy(name);
  const QString text = fModel.TranslationText(selected.e.i);
  CheckReplyText(text);
  if (!ReadTranslationDocument(text, selected.id, fModel.Translations))
    QFile::remove(name);
}

bool WordLookup::ReadWordFile(int language, const QString &fileName) {
  const QFileInfo info(fileName);
  if (!info.exists() || info.isDir())
    return false;
  setLanguage(language);
  WaitWhileBusy(fileName);

  QFile file(fileName);
  WordReply reply;
  if (file.open(QIODevice::ReadOnly)) {
    const QString text = DecodeReplyBytes(file.readAll());
    file.close();
    CheckReplyText(text);
    reply = ParseWordReply(text);
  } else {
    reply.failure = file.errorString();
  }
  if (!reply.valid) {
    QFile::remove(fileName);
    emit wordFileRejected(fileName, reply.failure);
    return false;
  }

  fLastResult = reply.result;
  if (reply.isOk())
    fModel.TakeReply(reply);
  emit entriesChanged();
  return true;
}

void WordLookup::clearWord() {
  fModel.ClearWord();
  fModel.TranslatedWord.clear();
  fModel.wordExpr.clear();
}

void WordLookup::RefreshWord(int language, const QString &typed) {
  if (!isLanguage(language))
    return;
  const QString key = ActiveLanguageKey(language, typed);
  if (key.isEmpty())
    return;
  const QString name = WordCacheFile(fDataRoot, language, key);
  fFailures.remove(name);
  startFetch(name, typed, LanguageCodes[size_t(language)]);
}

void WordLookup::ClearCache() {
  if (QDir(fDataRoot + QLatin1String("json")).removeRecursively())
    CreateJsonFolders(fDataRoot);
}

void WordLookup::Shutdown() {
  stopFetches();
  ClearCache();
}

void WordLookup::startFetch(const QString &name, const QString &word, const QString &lang) {
  // One fetch per file: a word whose file is on its way waits for it.
  for (Fetch &fetch : fFetches) {
    if (fetch.thread->fname == name) {
      if (!fetch.words.contains(word))
        fetch.words.append(word);
      return;
    }
  }
  BusyFileClaim claim = BusyFileClaim::tryClaim(name);
  if (!claim.isHeld())
    return;

  FetchStarted();
  auto thread =
      std::make_unique<TJSONThread>(fTransport, fServiceUrl, name, word, lang, fAccount, std::move(claim));
  TJSONThread *started = thread.get();
  connect(
      started, &QThread::finished, this, [this, started] { FileLoaded(started); }, Qt::QueuedConnection);
  fFetches.push_back({std::move(thread), {word}});
  started->start();
}

void WordLookup::FileLoaded(TJSONThread *thread) {
  const auto it = std::find_if(fFetches.begin(), fFetches.end(),
                               [thread](const Fetch &fetch) { return fetch.thread.get() == thread; });
  if (it == fFetches.end())
    return;
  const Fetch fetch = std::move(*it);
  fFetches.erase(it);
  thread->wait();
  FetchEnded();

  if (thread->succeeded()) {
    fFailures.remove(thread->fname);
  } else {
    Failures &failures = fFailures[thread->fname];
    failures.count += 1;
    failures.reason = thread->failure();
  }

  // A fetch whose key is a number is stored but not shown.
  if (!WordId(QFileInfo(thread->fname).fileName()))
    emit replyArrived(languageIndexOf(thread->flang), fetch.words);
  if (fThreadCount == 0)
    emit allFetchesDone();
}

void WordLookup::FetchStarted() {
  ++fThreadCount;
  if (!fBusyShown) {
    fBusyShown = true;
    emit busyChanged(true);
  }
}

void WordLookup::FetchEnded() {
  --fThreadCount;
  if ((fThreadCount > 0) != fBusyShown) {
    fBusyShown = fThreadCount > 0;
    emit busyChanged(fBusyShown);
  }
}

void WordLookup::CheckReplyText(const QString &text) {
  if (IsSuspectReplyText(text))
    emit replyTextProblem(text);
}

void WordLookup::stopFetches() {
  for (Fetch &fetch : fFetches)
    fetch.thread->requestInterruption();
  for (Fetch &fetch : fFetches)
    fetch.thread->wait();
  fFetches.clear();
  fThreadCount = 0;
  if (fBusyShown) {
    fBusyShown = false;
    emit busyChanged(false);
  }
}

} // namespace lumio
