/*
 * These tests check how the database class opens, upgrades, refuses or sets aside a SQLite file,
 * and how it stores lookups and word list entries. Most work on a path inside a temporary folder
 * and compare what the class returns with expected entries. Some also look at the file itself,
 * through a separate SQLite connection, its permissions or its raw bytes, so a wrong state on disk
 * cannot hide behind right return values. Where a file is prepared or closed first, a block ends
 * the earlier object's life before the next one opens the same path.
 */
#include "history/historydatabase.h"

#include "dictionary/languages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <gtest/gtest.h>

namespace lumio {
namespace {

// A file that cannot be opened gives an empty array, the same as an empty file.
QByteArray fileBytes(const QString &name) {
  QFile file(name);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Runs SQL on the file through a connection of its own, as another program
// would; returns the first column of the first row.
QString query(const QString &fileName, const char *sql) {
  sqlite3 *db = nullptr;
  QString result;
  if (sqlite3_open(QFile::encodeName(fileName).constData(), &db) == SQLITE_OK) {
    sqlite3_stmt *statement = nullptr;
    // Only the first row is stepped to. A statement without rows, such as setting user_version, is
    // still carried out by this step and leaves the result empty.
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW)
      result = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(statement, 0)));
    // The text was copied above because SQLite frees it here. The statement has to go before the
    // connection, which would otherwise refuse to close.
    sqlite3_finalize(statement);
  }
  sqlite3_close(db);
  return result;
}

class HistoryDatabaseTest : public ::testing::Test {
protected:
  QTemporaryDir folder_;
  // Declared after folder_ because its initialiser uses it. The two folders in the path do not
  // exist yet, so opening has to create them.
  const QString file_ = folder_.filePath(QStringLiteral("brevant/lumio/lumio.sqlite"));
};

TEST_F(HistoryDatabaseTest, CountsLookupsAndListsTheNewestFirst) {
  HistoryDatabase db;
  ASSERT_EQ(db.open(file_), HistoryDatabase::OpenResult::Opened) << db.problem().toStdString();
  EXPECT_TRUE(db.recordLookup(German, QStringLiteral("Haus"), 1000));
  EXPECT_TRUE(db.recordLookup(English, QStringLiteral("house"), 2000));
  EXPECT_TRUE(db.recordLookup(German, QStringLiteral("Haus"), 3000));
  // The same text in another language is another word.
  EXPECT_TRUE(db.recordLookup(English, QStringLiteral("Haus"), 4000));
  // German Haus, looked up at 1000 and 3000, is one entry with the later time and a count of 2.
  // English Haus has its own count of 1, and the times 4000, 3000, 2000 give the order.
  const QList<HistoryEntry> expected{{English, QStringLiteral("Haus"), 4000, 1},
                                     {German, QStringLiteral("Haus"), 3000, 2},
                                     {English, QStringLiteral("house"), 2000, 1}};
  EXPECT_EQ(db.history(), expected);

  EXPECT_TRUE(db.clearHistory());
  EXPECT_TRUE(db.history().isEmpty());
  // A failed query would give an empty string, so "0" also shows that the table itself is still
  // there.
  EXPECT_EQ(query(file_, "SELECT count(*) FROM history"), "0") << "cleared for good, not only hidden";
}

TEST_F(HistoryDatabaseTest, WordListKeepsEachEntryOnce) {
  HistoryDatabase db;
  ASSERT_EQ(db.open(file_), HistoryDatabase::OpenResult::Opened);
  const WordListEntry runVerb{English,
                              QStringLiteral("run"),
                              QStringLiteral("v."),
                              QString(),
                              QStringLiteral("DE: laufen, rennen\nFR: courir"),
                              QStringLiteral("to move fast"),
                              10};
  // Differs from the verb in its type and time only, and must still be kept as a second entry.
  WordListEntry runNoun = runVerb;
  runNoun.type = QStringLiteral("n.");
  runNoun.added = 20;
  WordListEntry house{English,
                      QStringLiteral("house"),
                      QStringLiteral("n."),
                      QStringLiteral("building"),
                      QStringLiteral("DE: Haus"),
                      QString(),
                      30};
  ASSERT_TRUE(db.addWord(runVerb));
  ASSERT_TRUE(db.addWord(runNoun));
  ASSERT_TRUE(db.addWord(house));
  house.translations = QStringLiteral("DE: Haus, Gebäude");
  house.added = 40;
  ASSERT_TRUE(db.addWord(house)); // the same entry again replaces it
  // Newest first by the time added: 40, 20, 10. The replaced house moved from 30 to 40 and has its
  // new translations.
  EXPECT_EQ(db.wordList(), (QList<WordListEntry>{house, runNoun, runVerb}));

  // Type and notes are part of what names an entry, so the verb with the same spelling stays.
  EXPECT_TRUE(db.removeWord(English, QStringLiteral("run"), QStringLiteral("n."), QString()));
  EXPECT_EQ(db.wordList(), (QList<WordListEntry>{house, runVerb}));
  db.addWord(runNoun);
  // Unlike removeWord, this takes the word with every type and returns how many entries went: verb
  // and noun make 2, and a second call finds none.
  EXPECT_EQ(db.removeWordEntries(English, QStringLiteral("run")), 2);
  EXPECT_EQ(db.removeWordEntries(English, QStringLiteral("run")), 0);
  EXPECT_EQ(db.wordList(), QList<WordListEntry>{house});
}

TEST_F(HistoryDatabaseTest, WordsAreDataNeverSql) {
  HistoryDatabase db;
  ASSERT_EQ(db.open(file_), HistoryDatabase::OpenResult::Opened);
  const QStringList words{QStringLiteral("x'); DROP TABLE history; --"),
                          QStringLiteral("\"; DELETE FROM word_list"), QStringLiteral("kuća ćup"),
                          QStringLiteral("a\nb"), QStringLiteral("%_*")};
  for (const QString &word : words) {
    SCOPED_TRACE(word.toStdString());
    ASSERT_TRUE(db.recordLookup(Serbian, word, 1));
    // The word goes into all five text fields, so each of them has to take quotes, line breaks and
    // non-ASCII letters unchanged.
    ASSERT_TRUE(db.addWord({Serbian, word, word, word, word, word, 1}));
  }
  EXPECT_EQ(db.history().size(), words.size());
  const QList<WordListEntry> list = db.wordList();
  ASSERT_EQ(list.size(), words.size());
  for (const WordListEntry &entry : list)
    EXPECT_TRUE(words.contains(entry.word) && entry.explanation == entry.word);
  // A removal with a pattern's characters takes only its own word.
  EXPECT_EQ(db.removeWordEntries(Serbian, QStringLiteral("%_*")), 1);
}

TEST_F(HistoryDatabaseTest, FileIsOwnerOnlyAndWritesAhead) {
  {
    HistoryDatabase db;
    ASSERT_EQ(db.open(file_), HistoryDatabase::OpenResult::Opened);
    ASSERT_TRUE(db.recordLookup(English, QStringLiteral("light"), 1));
    EXPECT_EQ(QFileInfo(file_).permissions() & 0x0077, 0) << "group and others may not read it";
    // Checked while the database is open and after a write, since SQLite removes the log when the
    // last connection closes. The mask 0x0077 covers Qt's permission bits for group and others.
    EXPECT_EQ(QFileInfo(file_ + QStringLiteral("-wal")).permissions() & 0x0077, 0);
    // Write-ahead mode is recorded in the file, so another connection reports it too.
    EXPECT_EQ(query(file_, "PRAGMA journal_mode"), "wal");
  }
  // A file made readable by others is made owner-only again.
  QFile::setPermissions(file_, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther);
  HistoryDatabase db;
  ASSERT_EQ(db.open(file_), HistoryDatabase::OpenResult::Opened);
  EXPECT_EQ(QFileInfo(file_).permissions() & 0x0077, 0);
  EXPECT_EQ(db.history().size(), 1);
}

TEST_F(HistoryDatabaseTest, AnOlderLayoutIsUpgradedInPlace) {
  // Layout 1: the history alone.
  QDir().mkpath(QFileInfo(file_).absolutePath());
  // SQLite creates a missing file but not its folders, which is why the path is made first.
  sqlite3 *old = nullptr;
  ASSERT_EQ(sqlite3_open(QFile::encodeName(file_).constData(), &old), SQLITE_OK);
  ASSERT_EQ(
      sqlite3_exec(old,
                   "CREATE TABLE history (language TEXT NOT NULL, word TEXT NOT NULL,"
                   " last_lookup INTEGER NOT NULL, lookups INTEGER NOT NULL, PRIMARY KEY (language, word));"
                   "CREATE INDEX history_by_time ON history (last_lookup);"
                   "INSERT INTO history VALUES ('DE', 'Haus', 5, 3);"
                   "PRAGMA user_version=1;",
                   nullptr, nullptr, nullptr),
      SQLITE_OK);
  sqlite3_close(old);

  HistoryDatabase db;
  ASSERT_EQ(db.open(file_), HistoryDatabase::OpenResult::Opened) << db.problem().toStdString();
  EXPECT_EQ(db.history(), (QList<HistoryEntry>{{German, QStringLiteral("Haus"), 5, 3}}))
      << "the old rows stay";
  // Layout 1 had no table for the word list, so this succeeds only once the upgrade has added one.
  EXPECT_TRUE(db.addWord({German, QStringLiteral("Haus"), QStringLiteral("n."), {}, {}, {}, 6}));
  EXPECT_EQ(query(file_, "PRAGMA user_version"), QString::number(HistoryDatabase::Layout));
}

TEST_F(HistoryDatabaseTest, ANewerLayoutIsLeftAsItIs) {
  {
    HistoryDatabase db;
    ASSERT_EQ(db.open(file_), HistoryDatabase::OpenResult::Opened);
    db.recordLookup(English, QStringLiteral("light"), 1);
  }
  query(file_, "PRAGMA user_version=99");
  HistoryDatabase db;
  // Unavailable, not Damaged: the file is sound, so it must be neither moved aside nor written to.
  EXPECT_EQ(db.open(file_), HistoryDatabase::OpenResult::Unavailable);
  EXPECT_TRUE(db.problem().contains(QLatin1String("newer"))) << db.problem().toStdString();
  EXPECT_FALSE(db.recordLookup(English, QStringLiteral("dark"), 2));
  EXPECT_TRUE(db.movedAsideTo().isEmpty());
  EXPECT_EQ(query(file_, "PRAGMA user_version"), "99");
  EXPECT_EQ(query(file_, "SELECT word FROM history"), "light");
}

// What a damaged file can look like: no database at all, or a database
// whose pages were overwritten.
TEST_F(HistoryDatabaseTest, ADamagedFileIsMovedAsideAndNeverOverwritten) {
  struct Damage {
    const char *name;
    // Returns void because the ASSERT macros used inside the lambdas require it.
    std::function<void(const QString &file)> damage;
  };
  const Damage damages[] = {
      {"no database",
       [](const QString &file) {
         QFile out(file);
         ASSERT_TRUE(out.open(QIODevice::WriteOnly));
         out.write(QByteArray("these are my notes, not a database\n").repeated(200));
       }},
      {"pages overwritten",
       [](const QString &file) {
         {
           HistoryDatabase db;
           ASSERT_EQ(db.open(file), HistoryDatabase::OpenResult::Opened);
           // Enough rows to make the file larger than the eight pages checked for below, so the
           // overwritten part lies well inside it.
           for (int i = 0; i < 2000; ++i)
             db.recordLookup(English, QStringLiteral("word%1").arg(i), i);
         } // closed: the log is checkpointed into the file
         QFile out(file);
         ASSERT_TRUE(out.open(QIODevice::ReadWrite));
         ASSERT_GT(out.size(), 8 * 4096);
         // With the first page intact the file still looks like a SQLite database, so the header
         // alone does not reveal the damage. Bytes 4096 to 16383 are overwritten.
         out.seek(4096); // past the header page
         out.write(QByteArray(3 * 4096, '\xa5'));
       }},
  };
  for (const Damage &each : damages) {
    SCOPED_TRACE(each.name);
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("lumio.sqlite"));
    each.damage(file);
    // Taken before opening, to prove later that the moved file is unchanged byte for byte.
    const QByteArray damaged = fileBytes(file);

    HistoryDatabase db;
    EXPECT_EQ(db.open(file), HistoryDatabase::OpenResult::Damaged) << db.problem().toStdString();
    EXPECT_FALSE(db.isOpen());
    EXPECT_FALSE(db.problem().isEmpty());
    ASSERT_FALSE(db.movedAsideTo().isEmpty());
    EXPECT_TRUE(db.movedAsideTo().startsWith(file + QStringLiteral(".damaged-")));
    EXPECT_EQ(fileBytes(db.movedAsideTo()), damaged) << "kept as it was";
    EXPECT_FALSE(QFileInfo::exists(file));

    // The same damage again in the same second: a second name, the first
    // file kept.
    const QString first = db.movedAsideTo();
    // QFile::copy does not overwrite, so this relies on the first open having left the path free.
    QFile::copy(first, file);
    HistoryDatabase again;
    EXPECT_EQ(again.open(file), HistoryDatabase::OpenResult::Damaged);
    EXPECT_NE(again.movedAsideTo(), first);
    EXPECT_EQ(fileBytes(first), damaged);
    EXPECT_EQ(fileBytes(again.movedAsideTo()), damaged);

    // The next start makes a new database.
    HistoryDatabase next;
    EXPECT_EQ(next.open(file), HistoryDatabase::OpenResult::Opened);
  }
}

// Creating the folders fails because a plain file has the name of one. That says nothing about
// damage, so the result is Unavailable, nothing is moved, and later lookups are refused with
// false.
TEST_F(HistoryDatabaseTest, AFileThatCannotBeOpenedIsLeftAlone) {
  // A file where the database's folder would be.
  const QString blocker = folder_.filePath(QStringLiteral("brevant"));
  QFile out(blocker);
  ASSERT_TRUE(out.open(QIODevice::WriteOnly));
  out.close();
  HistoryDatabase db;
  EXPECT_EQ(db.open(file_), HistoryDatabase::OpenResult::Unavailable);
  EXPECT_FALSE(db.problem().isEmpty());
  EXPECT_TRUE(db.movedAsideTo().isEmpty());
  EXPECT_TRUE(QFileInfo(blocker).isFile());
  EXPECT_FALSE(db.recordLookup(English, QStringLiteral("light"), 1));
}

} // namespace
} // namespace lumio
