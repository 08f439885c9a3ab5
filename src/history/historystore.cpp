#include "historystore.h"

#include "dictionary/languages.h"

#include <QDateTime>

#include <algorithm>

namespace lumio {

namespace {

QString wordListKey(int language, const QString &word, const QString &type, const QString &notes) {
  return QString::number(language) + u'\x1f' + word + u'\x1f' + type + u'\x1f' + notes;
}

} // namespace

HistoryStore::HistoryStore(const QString &fileName, QObject *parent) : QObject(parent) {
  thread_.setObjectName(QStringLiteral("history"));
  worker_ = new QObject;
  worker_->moveToThread(&thread_);
  // Connected before the thread starts: the slots' closures are made before
  // it, where ThreadSanitizer sees them made.
  connect(
      this, &HistoryStore::posted, worker_, [this] { runPosted(work_); }, Qt::QueuedConnection);
  connect(
      this, &HistoryStore::postedBack, this, [this] { runPosted(results_); }, Qt::QueuedConnection);
  thread_.start();
  post([this, fileName] {
    HistoryDatabase &database = database_;
    if (database.open(fileName) != HistoryDatabase::OpenResult::Opened) {
      QString text = database.problem();
      if (!database.movedAsideTo().isEmpty())
        text += tr(" (kept as %1)").arg(database.movedAsideTo());
      postBack([this, text] { report(text); });
      return;
    }
    QSet<QString> keys;
    for (const WordListEntry &entry : database.wordList())
      keys.insert(wordListKey(entry.language, entry.word, entry.type, entry.notes));
    postBack([this, keys] {
      wordList_ = keys;
      for (const auto &[key, on] : std::exchange(changesBeforeRead_, {}))
        on ? void(wordList_.insert(key)) : void(wordList_.remove(key));
      wordListKnown_ = true;
      emit wordListRead();
    });
  });
}

HistoryStore::~HistoryStore() {
  flush();
  thread_.quit();
  thread_.wait();
  const std::lock_guard lock(mutex_); // the thread's last writes are seen here
  // Deleted here rather than on its thread at the end: its destructor reads
  // this object's connections, which this thread then destroys.
  delete worker_;
}

void HistoryStore::post(std::function<void()> work) {
  {
    const std::lock_guard lock(mutex_);
    work_.push_back(std::move(work));
  }
  emit posted(QPrivateSignal());
}

void HistoryStore::postBack(std::function<void()> done) {
  {
    const std::lock_guard lock(mutex_);
    results_.push_back(std::move(done));
  }
  emit postedBack(QPrivateSignal());
}

void HistoryStore::runPosted(std::deque<std::function<void()>> &queue) {
  for (;;) {
    std::function<void()> next;
    {
      const std::lock_guard lock(mutex_);
      if (queue.empty())
        return;
      next = std::move(queue.front());
      queue.pop_front();
    }
    next();
    next = nullptr;                     // what it holds goes on this thread, before the lock below
    const std::lock_guard lock(mutex_); // its writes are seen by whoever locks next
  }
}

void HistoryStore::queue(std::function<bool(HistoryDatabase &)> work) {
  post([this, work = std::move(work)] {
    // A write that fails on an open database (a full disk, a lock held
    // too long) is reported as a failed open is; a database that did
    // not open takes no writes.
    if (database_.isOpen() && !work(database_)) {
      const QString text = database_.problem();
      postBack([this, text] { report(text); });
    }
  });
}

void HistoryStore::flush() {
  // Every closure posted before this one has run once it returns.
  QMetaObject::invokeMethod(
      worker_, [] {}, Qt::BlockingQueuedConnection);
  const std::lock_guard lock(mutex_);
}

void HistoryStore::report(const QString &problem) {
  if (!problem_.isEmpty())
    return;
  problem_ = problem;
  emit failed(problem);
}

void HistoryStore::recordLookup(int language, const QString &word) {
  // Each lookup a later moment than the one before: newest first is the
  // order of the lookups even within one millisecond.
  lastRecordTime_ = std::max(QDateTime::currentMSecsSinceEpoch(), lastRecordTime_ + 1);
  queue([language, word, when = lastRecordTime_](HistoryDatabase &database) {
    return database.recordLookup(language, word, when);
  });
}

void HistoryStore::clearHistory() {
  queue([](HistoryDatabase &database) { return database.clearHistory(); });
}

void HistoryStore::addWord(const WordListEntry &entry) {
  noteWordList(wordListKey(entry.language, entry.word, entry.type, entry.notes), true);
  queue([entry](HistoryDatabase &database) { return database.addWord(entry); });
}

void HistoryStore::removeWord(int language, const QString &word, const QString &type, const QString &notes) {
  noteWordList(wordListKey(language, word, type, notes), false);
  queue([=](HistoryDatabase &database) { return database.removeWord(language, word, type, notes); });
}

void HistoryStore::noteWordList(const QString &key, bool on) {
  if (!wordListKnown_)
    changesBeforeRead_.append({key, on});
  if (on)
    wordList_.insert(key);
  else
    wordList_.remove(key);
}

bool HistoryStore::isOnWordList(int language, const QString &word, const QString &type,
                                const QString &notes) const {
  return wordList_.contains(wordListKey(language, word, type, notes));
}

} // namespace lumio
