#pragma once

#include "history/historyrecords.h"

#include <QList>
#include <QString>

#include <functional>

struct sqlite3;

namespace lumio {

// The file of the history and word list: $XDG_DATA_HOME/brevant/lumio/
// lumio.sqlite. It is the person's own data, not a cache.
QString defaultHistoryFile();

// One connection to the history database. Every write is one transaction,
// so a process killed at any moment leaves each row whole or absent; WAL
// and a busy timeout let the window and lumio-cli use the file at once.
// Not thread-safe: one thread uses a connection (HistoryStore gives the
// window one on a thread of its own).
class HistoryDatabase {
public:
  // The layout this program writes (PRAGMA user_version).
  static constexpr int Layout = 2;

  enum class OpenResult {
    Opened,
    Unavailable, // the file cannot be opened or is a newer program's: left as it is
    Damaged,     // the file is no database or is corrupt: moved aside
  };

  HistoryDatabase() = default;
  ~HistoryDatabase();
  HistoryDatabase(const HistoryDatabase &) = delete;
  HistoryDatabase &operator=(const HistoryDatabase &) = delete;

  // Opens or creates the file (owner-only, its folder created), brings an
  // older layout up to this one and checks the file. A damaged file is
  // renamed beside itself ("lumio.sqlite.damaged-20261218T143000", never
  // over another file) and no database is open; problem() says why.
  OpenResult open(const QString &fileName);
  bool isOpen() const { return db_ != nullptr; }
  // Why the last open or operation failed, for the person to read.
  QString problem() const { return problem_; }
  // Where a damaged file was moved to (empty when none was).
  QString movedAsideTo() const { return movedAsideTo_; }

  // History: a lookup recorded (counted once more when the word is there),
  // all of it cleared, newest first.
  bool recordLookup(int language, const QString &word, qint64 when);
  bool clearHistory();
  QList<HistoryEntry> history() const;

  // The word list: an entry put on it (replacing the same entry: language,
  // word, type and notes), one entry or every entry of a word taken off,
  // newest first.
  bool addWord(const WordListEntry &entry);
  bool removeWord(int language, const QString &word, const QString &type, const QString &notes);
  // Returns how many entries went, -1 when the write failed.
  int removeWordEntries(int language, const QString &word);
  QList<WordListEntry> wordList() const;

private:
  bool execute(const char *sql);
  bool enterWalMode();
  bool upgrade();
  int layout() const; // -1 when it cannot be read
  // Runs change in one write transaction: all of it is kept, or nothing.
  bool write(const std::function<bool()> &change);
  void moveAside(const QString &fileName);
  bool failed(const char *what) const;
  void close();

  sqlite3 *db_ = nullptr;
  mutable QString problem_;
  QString movedAsideTo_;
};

} // namespace lumio
