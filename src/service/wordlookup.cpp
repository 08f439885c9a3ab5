#include "wordlookup.h"

#include "busyfiles.h"
#include "datafolders.h"
#include "workdone.h"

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
#include <QThreadPool>

#include <algorithm>
#include <functional>

namespace lumio {

namespace {

// Automatic fetches of one word file before the lookup gives up on it.
constexpr int FetchAttempts = 2;

// Every fetch starts at once (this many at a time is far more than anyone
// types): each has its own time-outs, and none should wait behind a slow one.
constexpr int MaxFetchThreads = 64;

// Covers the blank, tabs and line breaks, but not the no-break space (160).
bool isBlankOrControl(QChar c) { return c.unicode() <= 32; }

bool trimsToNothing(const QString &word) { return std::all_of(word.begin(), word.end(), isBlankOrControl); }

} // namespace

WordLookup::WordLookup(Transport &transport, const QString &dataRoot, QObject *parent)
    : WordSource(parent), transport_(transport), dataRoot_(dataRoot) {
  // Queued: the fetch's results are taken in on this object's thread, when
  // it next handles its events. A fetch cancelled since is no longer found
  // by its serial.
  connect(this, &WordLookup::fetchRan, this, &WordLookup::fileLoaded, Qt::QueuedConnection);
}

WordLookup::~WordLookup() { stopFetches(); }

void WordLookup::setService(const QString &serviceUrl, const QString &loginUser,
                            const QString &loginPassMd5) {
  serviceUrl_ = serviceUrl;
  account_ = {loginUser, loginPassMd5};
}

void WordLookup::setLanguage(int language) {
  if (!isLanguage(language) || language == language_)
    return;
  language_ = language;
  model_.translationLanguages = translationLanguages(language);
}

LookupOutcome WordLookup::lookUp(int language, const QString &word) { return lookUp(language, word, false); }

LookupOutcome WordLookup::showArrivedReply(const QString &word, const ArrivedReply &arrived) {
  if (!arrived.failure.isEmpty())
    return lookUp(arrived.language, word, true);
  // The reply already read: its file is not read again.
  setLanguage(arrived.language);
  checkReplyText(arrived.text);
  showReply(arrived.reply);
  model_.putTypedSpellingFirst(arrived.language, word);
  if (!trimsToNothing(word))
    emit lastWordChanged(arrived.language, word);
  return {LookupOutcome::Entries::Read, {}};
}

LookupOutcome WordLookup::lookUp(int language, const QString &word, bool automatic) {
  setLanguage(language);

  // A number is spelt, not looked up; its entry goes after those shown.
  if (!word.isEmpty()) {
    if (const auto value = lookupNumber(word)) {
      model_.entries.append(numberEntry(*value));
      try {
        if (isLanguage(language))
          numWords_.selectLocale(numberWordsLanguage(language));
        model_.entries.last().word.detail = numWords_.number(*value);
      } catch (const NumWordsError &e) {
        return {LookupOutcome::Entries::Unchanged, e.text()};
      }
      return {};
    }
  }
  if (word.isEmpty()) {
    model_.clearWord();
    return {};
  }
  if (!isLanguage(language))
    return {};

  // A word without key characters has no cache file: it has no entries.
  const QString key = wordKeyFor(language, word);
  if (key.isEmpty())
    return showNoEntries();
  const QString name = wordCacheFile(dataRoot_, language, key);
  if (!automatic)
    failures_.remove(name);

  if (readWordFile(language, name)) {
    model_.putTypedSpellingFirst(language, word);
    if (!trimsToNothing(word))
      emit lastWordChanged(language, word);
    return {LookupOutcome::Entries::Read, {}};
  }

  const LookupOutcome cleared = showNoEntries();
  const auto failures = failures_.constFind(name);
  if (automatic && failures != failures_.cend() && failures->count >= FetchAttempts) {
    emit fetchFailed(word, failures->reason);
    return cleared;
  }
  startFetch(name, word, LanguageCodes[size_t(language)]);
  return cleared;
}

LookupOutcome WordLookup::showNoEntries() {
  model_.clearWord();
  return {LookupOutcome::Entries::Cleared, {}};
}

void WordLookup::loadTranslations(int entry) {
  // An entry outside the list resets only the id; the other translation fields keep their values.
  if (entry < 0 || entry >= model_.entries.size()) {
    model_.translatedId = -1;
    return;
  }
  const WordEntry selected = model_.entries[entry];
  model_.translatedWord = selected.word.text;
  model_.translatedId = selected.word.id;
  model_.glyphId = domainLabelNumber(QStringView(selected.word.notes).left(50));

  // Only an entry with id 0 is tried as a number; if its text is none, it goes on to the cache
  // like the others.
  if (selected.word.id == 0) {
    if (const auto value = translationNumber(selected.word.text)) {
      model_.translations = numberTranslations(*value, model_.translationLanguages, numWords_);
      return;
    }
  }

  const QString name = wordCacheFile(dataRoot_, language_, QString::number(selected.word.id));
  waitWhileBusy(name);
  const QString text = model_.translationText(selected.word.id);
  checkReplyText(text);
  if (!readTranslationDocument(text, selected.pictureId, model_.translations))
    QFile::remove(name);
}

bool WordLookup::readWordFile(int language, const QString &fileName) {
  const QFileInfo info(fileName);
  if (!info.exists() || info.isDir())
    return false;
  setLanguage(language);
  waitWhileBusy(fileName);

  QFile file(fileName);
  WordReply reply;
  if (file.open(QIODevice::ReadOnly)) {
    const QString text = decodeReplyBytes(file.readAll());
    file.close();
    checkReplyText(text);
    reply = parseWordReply(text);
  } else {
    reply.failure = file.errorString();
  }
  if (!reply.valid) {
    QFile::remove(fileName);
    emit wordFileRejected(fileName, reply.failure);
    return false;
  }
  showReply(reply);
  return true;
}

void WordLookup::showReply(const WordReply &reply) {
  lastResult_ = reply.result;
  if (reply.isOk())
    model_.takeReply(reply);
}

void WordLookup::clearWord() {
  model_.clearWord();
  model_.translatedWord.clear();
  model_.startingWords.clear();
}

// The old file is not deleted first: a successful fetch renames over it, and a failed one leaves
// it usable.
void WordLookup::refreshWord(int language, const QString &typed) {
  if (!isLanguage(language))
    return;
  const QString key = activeLanguageKey(language, typed);
  if (key.isEmpty())
    return;
  const QString name = wordCacheFile(dataRoot_, language, key);
  failures_.remove(name);
  startFetch(name, typed, LanguageCodes[size_t(language)]);
}

void WordLookup::clearCache() {
  if (QDir(dataRoot_ + QLatin1String("json")).removeRecursively())
    createJsonFolders(dataRoot_);
}

void WordLookup::shutdown() {
  // Stopped first, or a running fetch could store its file after the cache was emptied.
  stopFetches();
  clearCache();
}

void WordLookup::startFetch(const QString &name, const QString &word, const QString &lang) {
  // One fetch per file: a word whose file is on its way waits for it.
  for (Fetch &fetch : fetches_) {
    if (fetch.work->fileName == name) {
      if (!fetch.words.contains(word))
        fetch.words.append(word);
      return;
    }
  }
  BusyFileClaim claim = BusyFileClaim::tryClaim(name);
  if (!claim.isHeld())
    return;

  fetchStarted();
  if (!workers_) {
    workers_ = std::make_unique<QThreadPool>();
    workers_->setMaxThreadCount(MaxFetchThreads);
  }
  const quint64 serial = ++lastSerial_;
  auto work =
      std::make_unique<WordFetch>(transport_, serviceUrl_, name, word, lang, account_, std::move(claim));
  WordFetch *started = work.get();
  fetches_.push_back({serial, std::move(work), {word}});
  std::function<void()> job = [this, started, serial] {
    JobHandOver::takeOver();
    started->run();
    emit fetchRan(serial, QPrivateSignal());
    jobsEnded_.fetch_add(1, std::memory_order_release);
  };
  JobHandOver::handOver();
  workers_->start(std::move(job));
}

void WordLookup::fileLoaded(quint64 serial) {
  const auto it = std::find_if(fetches_.begin(), fetches_.end(),
                               [serial](const Fetch &fetch) { return fetch.serial == serial; });
  if (it == fetches_.end())
    return;
  const Fetch fetch = std::move(*it);
  fetches_.erase(it);
  const WordFetch *done = fetch.work.get();
  fetchEnded();

  if (done->succeeded()) {
    failures_.remove(done->fileName);
  } else {
    Failures &failures = failures_[done->fileName];
    failures.count += 1;
    failures.reason = done->failure();
  }

  // A fetch whose key is a number is stored but not shown.
  if (!wordId(QFileInfo(done->fileName).fileName())) {
    ArrivedReply arrived;
    arrived.language = languageIndexOf(done->languageCode);
    arrived.words = fetch.words;
    if (done->succeeded()) {
      arrived.text = done->replyText();
      arrived.reply = done->reply();
    } else {
      arrived.failure = done->failure();
    }
    emit replyArrived(arrived);
  }
  if (runningFetches_ == 0)
    emit allFetchesDone();
}

void WordLookup::fetchStarted() {
  ++runningFetches_;
  if (!busyShown_) {
    busyShown_ = true;
    emit busyChanged(true);
  }
}

void WordLookup::fetchEnded() {
  --runningFetches_;
  if ((runningFetches_ > 0) != busyShown_) {
    busyShown_ = runningFetches_ > 0;
    emit busyChanged(busyShown_);
  }
}

void WordLookup::checkReplyText(const QString &text) {
  if (isSuspectReplyText(text))
    emit replyTextProblem(text);
}

void WordLookup::stopFetches() {
  for (Fetch &fetch : fetches_)
    fetch.work->cancel();
  workers_.reset(); // waits for the running fetches and ends the threads they interrupted
  // The jobs' last reads of this object come before what follows (its
  // destruction among it), stated where ThreadSanitizer can see it: the
  // pool's wait is made of Qt's locks, which it cannot.
  jobsEnded_.load(std::memory_order_acquire);
  fetches_.clear();
  runningFetches_ = 0;
  if (busyShown_) {
    busyShown_ = false;
    emit busyChanged(false);
  }
}

} // namespace lumio
