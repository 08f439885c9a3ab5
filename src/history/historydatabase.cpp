#include "historydatabase.h"

#include "dictionary/languages.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <sqlite3.h>

#include <chrono>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lumio {

namespace {

// Another process (lumio-cli, a second window) may hold the write lock for
// a moment; a write waits this long for it before it fails.
constexpr int BusyTimeoutMs = 5000;

// The layouts, each step bringing the file from the layout before it.
// Layout 1 held the history; layout 2 added the word list.
constexpr const char *LayoutSteps[HistoryDatabase::Layout] = {
    "CREATE TABLE history ("
    " language TEXT NOT NULL,"
    " word TEXT NOT NULL,"
    " last_lookup INTEGER NOT NULL,"
    " lookups INTEGER NOT NULL,"
    " PRIMARY KEY (language, word));"
    "CREATE INDEX history_by_time ON history (last_lookup);",

    "CREATE TABLE word_list ("
    " language TEXT NOT NULL,"
    " word TEXT NOT NULL,"
    " type TEXT NOT NULL,"
    " notes TEXT NOT NULL,"
    " translations TEXT NOT NULL,"
    " explanation TEXT NOT NULL,"
    " added INTEGER NOT NULL,"
    " PRIMARY KEY (language, word, type, notes));",
};

// One prepared statement, finalised when it goes; text is bound as UTF-8.
class Statement {
public:
  Statement(sqlite3 *db, const char *sql) { sqlite3_prepare_v2(db, sql, -1, &statement_, nullptr); }
  ~Statement() { sqlite3_finalize(statement_); }
  Statement(const Statement &) = delete;
  Statement &operator=(const Statement &) = delete;

  bool prepared() const { return statement_ != nullptr; }
  void bind(int index, const QString &text) {
    const QByteArray utf8 = text.toUtf8();
    sqlite3_bind_text(statement_, index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
  }
  void bind(int index, qint64 number) { sqlite3_bind_int64(statement_, index, number); }
  // SQLITE_ROW, SQLITE_DONE or an error code.
  int step() { return statement_ ? sqlite3_step(statement_) : SQLITE_ERROR; }
  QString text(int column) const {
    return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(statement_, column)),
                             sqlite3_column_bytes(statement_, column));
  }
  qint64 number(int column) const { return sqlite3_column_int64(statement_, column); }

private:
  sqlite3_stmt *statement_ = nullptr;
};

QString languageCode(int language) {
  return isLanguage(language) ? QString(LanguageCodes[language]) : QString();
}

bool isDamage(int code) {
  const int primary = code & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// A name beside the file that no file has yet: the damaged file is kept for
// the person, never replaced.
QString asideName(const QString &fileName) {
  const QString base = fileName + QStringLiteral(".damaged-") +
                       QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddTHHmmss"));
  QString name = base;
  for (int n = 2; QFileInfo::exists(name) || QFileInfo::exists(name + QStringLiteral("-wal")); ++n)
    name = base + u'-' + QString::number(n);
  return name;
}

} // namespace

QString defaultHistoryFile() {
  QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
  if (base.isEmpty())
    base = QDir::homePath() + QLatin1String("/.local/share");
  return base + QLatin1String("/brevant/lumio/lumio.sqlite");
}

HistoryDatabase::~HistoryDatabase() { close(); }

void HistoryDatabase::close() {
  sqlite3_close_v2(db_);
  db_ = nullptr;
}

bool HistoryDatabase::failed(const char *what) const {
  problem_ = QStringLiteral("%1: %2").arg(QLatin1String(what), QString::fromUtf8(sqlite3_errmsg(db_)));
  return false;
}

bool HistoryDatabase::execute(const char *sql) {
  return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK || failed(sql);
}

bool HistoryDatabase::enterWalMode() {
  // Two connections turning a new file into WAL at once (the window and
  // lumio-cli on a first start): the one that comes second is told
  // SQLITE_BUSY at once, without the busy handler, and tries again.
  QElapsedTimer waited;
  waited.start();
  for (;;) {
    const int result = sqlite3_exec(db_, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
    if (result == SQLITE_OK)
      return true;
    if ((result & 0xff) != SQLITE_BUSY || waited.hasExpired(BusyTimeoutMs))
      return failed("PRAGMA journal_mode=WAL");
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

HistoryDatabase::OpenResult HistoryDatabase::open(const QString &fileName) {
  close();
  problem_.clear();
  movedAsideTo_.clear();
  QDir().mkpath(QFileInfo(fileName).absolutePath());
  // Created owner-only before SQLite sees it: its -wal and -shm files take
  // the database file's mode.
  const QByteArray path = QFile::encodeName(fileName);
  const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
  if (fd >= 0) {
    ::fchmod(fd, 0600);
    ::close(fd);
  }
  if (sqlite3_open_v2(path.constData(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) !=
      SQLITE_OK) {
    failed("open");
    close();
    return OpenResult::Unavailable;
  }
  sqlite3_extended_result_codes(db_, 1);
  sqlite3_busy_timeout(db_, BusyTimeoutMs);

  // WAL: readers never wait for the writer, and a write killed half-way is
  // rolled back at the next open. NORMAL syncs at checkpoints only, which
  // a killed process cannot lose (only a power cut could).
  bool damaged = false;
  bool ok = enterWalMode() && execute("PRAGMA synchronous=NORMAL") && upgrade();
  if (ok) {
    Statement check(db_, "PRAGMA quick_check");
    if (check.step() != SQLITE_ROW) {
      ok = failed("quick_check");
    } else if (check.text(0) != QLatin1String("ok")) {
      problem_ = QStringLiteral("the database is damaged: %1").arg(check.text(0));
      ok = false;
      damaged = true;
    }
  }
  if (ok)
    return OpenResult::Opened;
  damaged = damaged || isDamage(sqlite3_extended_errcode(db_));
  close();
  if (!damaged)
    return OpenResult::Unavailable;
  moveAside(fileName);
  return OpenResult::Damaged;
}

void HistoryDatabase::moveAside(const QString &fileName) {
  const QString aside = asideName(fileName);
  if (!QFile::rename(fileName, aside))
    return;
  movedAsideTo_ = aside;
  // The write-ahead log belongs to the file it was written for.
  QFile::rename(fileName + QStringLiteral("-wal"), aside + QStringLiteral("-wal"));
  QFile::remove(fileName + QStringLiteral("-shm"));
}

int HistoryDatabase::layout() const {
  Statement version(db_, "PRAGMA user_version");
  return version.step() == SQLITE_ROW ? int(version.number(0)) : (failed("user_version"), -1);
}

bool HistoryDatabase::upgrade() {
  int found = layout();
  if (found == Layout)
    return true; // the usual case takes no write lock
  // IMMEDIATE: two processes opening an old file at once upgrade it once.
  if (found < 0 || !execute("BEGIN IMMEDIATE"))
    return false;
  found = layout();
  bool ok = found >= 0;
  if (ok && found > Layout) {
    problem_ = QStringLiteral("the database was written by a newer Lumio (layout %1)").arg(found);
    ok = false;
  }
  for (int step = found; ok && step < Layout; ++step)
    ok = execute(LayoutSteps[step]);
  if (ok && found < Layout)
    ok = execute(QStringLiteral("PRAGMA user_version=%1").arg(Layout).toLatin1().constData());
  if (ok)
    return execute("COMMIT");
  sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
  return false;
}

bool HistoryDatabase::write(const std::function<bool()> &change) {
  if (!db_) {
    problem_ = QStringLiteral("the database is not open");
    return false;
  }
  if (!execute("BEGIN IMMEDIATE"))
    return false;
  if (change() && execute("COMMIT"))
    return true;
  sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
  return false;
}

bool HistoryDatabase::recordLookup(int language, const QString &word, qint64 when) {
  return write([&] {
    Statement record(db_, "INSERT INTO history (language, word, last_lookup, lookups) VALUES (?1, ?2, ?3, 1)"
                          " ON CONFLICT (language, word) DO UPDATE"
                          " SET last_lookup = max(last_lookup, excluded.last_lookup), lookups = lookups + 1");
    record.bind(1, languageCode(language));
    record.bind(2, word);
    record.bind(3, when);
    return record.step() == SQLITE_DONE || failed("record a lookup");
  });
}

bool HistoryDatabase::clearHistory() {
  return write([&] { return execute("DELETE FROM history"); });
}

QList<HistoryEntry> HistoryDatabase::history() const {
  QList<HistoryEntry> entries;
  if (!db_)
    return entries;
  Statement read(db_, "SELECT language, word, last_lookup, lookups FROM history"
                      " ORDER BY last_lookup DESC, rowid DESC");
  while (read.step() == SQLITE_ROW)
    entries.append({languageIndexOf(read.text(0)), read.text(1), read.number(2), int(read.number(3))});
  return entries;
}

bool HistoryDatabase::addWord(const WordListEntry &entry) {
  return write([&] {
    Statement add(db_, "INSERT OR REPLACE INTO word_list"
                       " (language, word, type, notes, translations, explanation, added)"
                       " VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)");
    add.bind(1, languageCode(entry.language));
    add.bind(2, entry.word);
    add.bind(3, entry.type);
    add.bind(4, entry.notes);
    add.bind(5, entry.translations);
    add.bind(6, entry.explanation);
    add.bind(7, entry.added);
    return add.step() == SQLITE_DONE || failed("add to the word list");
  });
}

bool HistoryDatabase::removeWord(int language, const QString &word, const QString &type,
                                 const QString &notes) {
  return write([&] {
    Statement remove(db_,
                     "DELETE FROM word_list WHERE language = ?1 AND word = ?2 AND type = ?3 AND notes = ?4");
    remove.bind(1, languageCode(language));
    remove.bind(2, word);
    remove.bind(3, type);
    remove.bind(4, notes);
    return remove.step() == SQLITE_DONE || failed("take off the word list");
  });
}

int HistoryDatabase::removeWordEntries(int language, const QString &word) {
  int removed = -1;
  write([&] {
    Statement remove(db_, "DELETE FROM word_list WHERE language = ?1 AND word = ?2");
    remove.bind(1, languageCode(language));
    remove.bind(2, word);
    if (remove.step() != SQLITE_DONE)
      return failed("take off the word list");
    removed = sqlite3_changes(db_);
    return true;
  });
  return removed;
}

QList<WordListEntry> HistoryDatabase::wordList() const {
  QList<WordListEntry> entries;
  if (!db_)
    return entries;
  Statement read(db_, "SELECT language, word, type, notes, translations, explanation, added FROM word_list"
                      " ORDER BY added DESC, rowid DESC");
  while (read.step() == SQLITE_ROW)
    entries.append({languageIndexOf(read.text(0)), read.text(1), read.text(2), read.text(3), read.text(4),
                    read.text(5), read.number(6)});
  return entries;
}

} // namespace lumio
