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
  connect(&thread_, &QThread::finished, worker_, &QObject::deleteLater);
  thread_.start();
  QMetaObject::invokeMethod(
      worker_,
      [this, fileName] {
        HistoryDatabase &database = database_;
        if (database.open(fileName) != HistoryDatabase::OpenResult::Opened) {
          QString text = database.problem();
          if (!database.movedAsideTo().isEmpty())
            text += tr(" (kept as %1)").arg(database.movedAsideTo());
          QMetaObject::invokeMethod(
              this, [this, text] { report(text); }, Qt::QueuedConnection);
          return;
        }
        QSet<QString> keys;
        for (const WordListEntry &entry : database.wordList())
          keys.insert(wordListKey(entry.language, entry.word, entry.type, entry.notes));
        QMetaObject::invokeMethod(
            this,
            [this, keys] {
              wordList_ = keys;
              for (const auto &[key, on] : std::exchange(changesBeforeRead_, {}))
                on ? void(wordList_.insert(key)) : void(wordList_.remove(key));
              wordListKnown_ = true;
              emit wordListRead();
            },
            Qt::QueuedConnection);
      },
      Qt::QueuedConnection);
}

HistoryStore::~HistoryStore() {
  flush();
  thread_.quit();
  thread_.wait();
}

void HistoryStore::queue(std::function<bool(HistoryDatabase &)> work) {
  QMetaObject::invokeMethod(
      worker_,
      [this, work = std::move(work)] {
        // A write that fails on an open database (a full disk, a lock held
        // too long) is reported as a failed open is; a database that did
        // not open takes no writes.
        if (database_.isOpen() && !work(database_)) {
          const QString text = database_.problem();
          QMetaObject::invokeMethod(
              this, [this, text] { report(text); }, Qt::QueuedConnection);
        }
      },
      Qt::QueuedConnection);
}

void HistoryStore::flush() {
  QMetaObject::invokeMethod(
      worker_, [] {}, Qt::BlockingQueuedConnection);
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
