#pragma once

#include "history/historydatabase.h"
#include "history/historyrecords.h"

#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QThread>

#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <type_traits>

namespace lumio {

// The history database for the window: its connection lives on a thread of
// its own, and the window's thread only queues changes (a few microseconds
// each), so a slow disk or a busy lock never stops a key or a paint.
// Changes are written in the order they were made.
//
// A database that cannot be opened or is damaged is reported once through
// failed() (a damaged file is moved aside first); the changes given after
// that are dropped, and the program goes on without history.
class HistoryStore : public QObject {
  Q_OBJECT

public:
  explicit HistoryStore(const QString &fileName, QObject *parent = nullptr);
  // Writes what was queued, then closes the database.
  ~HistoryStore() override;

  void recordLookup(int language, const QString &word);
  void clearHistory();
  void addWord(const WordListEntry &entry);
  void removeWord(int language, const QString &word, const QString &type, const QString &notes);
  // Whether the entry is on the word list, as this program last knew it:
  // the list read when the database opened, with the changes made since.
  bool isOnWordList(int language, const QString &word, const QString &type, const QString &notes) const;

  // Runs read(HistoryDatabase &) on the database's thread, after every
  // change queued before it, and hands what it returns to done on this
  // object's thread while context lives. When the database does not work,
  // read does not run and unavailable gets the problem instead, so that a
  // command waiting for the answer always ends.
  template <typename Read, typename Done, typename Unavailable>
  void read(QObject *context, Read read, Done done, Unavailable unavailable) {
    using Value = std::invoke_result_t<Read &, HistoryDatabase &>;
    post([this, context = QPointer<QObject>(context), read = std::move(read), done = std::move(done),
          unavailable = std::move(unavailable)]() mutable {
      if (!database_.isOpen()) {
        postBack([context, unavailable, problem = database_.problem()] {
          if (context)
            unavailable(problem);
        });
        return;
      }
      auto value = std::make_shared<Value>(read(database_));
      postBack([context, value, done] {
        if (context)
          done(std::move(*value));
      });
    });
  }
  // The same for a reader that has nothing to end: without the database,
  // nothing comes back.
  template <typename Read, typename Done> void read(QObject *context, Read read, Done done) {
    this->read(context, std::move(read), std::move(done), [](const QString &) {});
  }

  // Waits until every change queued so far is written (tests, lumio's end).
  void flush();

  // The problem reported (empty while there is none).
  QString problem() const { return problem_; }

signals:
  // The database cannot be used: the text to show. Emitted at most once.
  void failed(const QString &problem);
  // The word list as read at the start is known (isOnWordList may change).
  void wordListRead();

  // Work was posted to the database's thread, or back from it (internal:
  // the queued signals carry no data, see post()).
  void posted(QPrivateSignal);
  void postedBack(QPrivateSignal);

private:
  // Runs work on the database's thread after everything posted before it,
  // and done back on this object's thread. The closures pass through
  // queues under mutex_: Qt's event queue orders the two threads as well,
  // but with futexes ThreadSanitizer does not see, so what crosses is
  // handed over where it does.
  void post(std::function<void()> work);
  void postBack(std::function<void()> done);
  void runPosted(std::deque<std::function<void()>> &queue);
  // Runs a write on the database's thread, after everything queued before
  // it; false from it is a failure to report.
  void queue(std::function<bool(HistoryDatabase &)> work);
  void report(const QString &problem);
  void noteWordList(const QString &key, bool on);

  QThread thread_;
  QObject *worker_ = nullptr; // lives on thread_; the database is used only there
  std::mutex mutex_;
  std::deque<std::function<void()>> work_;    // for thread_
  std::deque<std::function<void()>> results_; // for this object's thread
  HistoryDatabase database_;
  qint64 lastRecordTime_ = 0;
  QSet<QString> wordList_;
  bool wordListKnown_ = false;
  QList<QPair<QString, bool>> changesBeforeRead_;
  QString problem_;
};

} // namespace lumio
