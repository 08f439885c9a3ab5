// The history store as the program uses it: its thread, and the database
// shared with other processes and killed under it. The processes are this
// test program again, started with a child's test filter.
#include "history/historystore.h"

#include "dictionary/languages.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <cstdio>
#include <thread>

namespace lumio {
namespace {

// Resolves the Linux link to the running binary into a real path, so that a child process can be
// started from the same program.
QString selfProgram() { return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath(); }

// Each field but the fixed language and type is derived from i, and i is also the time of adding.
// A stored row can therefore be checked from its own number: 7 gives mot7, notes7 and
// explanation7.
WordListEntry numberedEntry(int i) {
  const QString n = QString::number(i);
  return {French,
          QStringLiteral("mot") + n,
          QStringLiteral("n."),
          QStringLiteral("notes") + n,
          QStringLiteral("EN: word") + n + QStringLiteral("\nDE: Wort") + n,
          QStringLiteral("explanation") + n,
          i};
}

// Whether the entry is numberedEntry(i) for some i, whole.
bool isWholeNumberedEntry(const WordListEntry &entry) {
  // The number is read back from the row itself and the whole entry rebuilt from it, so a row with
  // one field missing or taken from another entry does not compare equal.
  const int i = int(entry.added);
  return entry == numberedEntry(i);
}

class HistoryStoreTest : public ::testing::Test {
protected:
  // Declared before file_, which is built from it: members are initialised in the order of
  // declaration. Each test gets a fixture of its own, so it starts in an empty folder.
  QTemporaryDir folder_;
  const QString file_ = folder_.filePath(QStringLiteral("lumio.sqlite"));

  // Reads through a separate connection, so it shows what has reached the file and not what a
  // store still holds in its queue. A file that does not open gives an empty list.
  QList<HistoryEntry> written() const {
    HistoryDatabase db;
    return db.open(file_) == HistoryDatabase::OpenResult::Opened ? db.history() : QList<HistoryEntry>{};
  }
};

TEST_F(HistoryStoreTest, WritesInTheOrderOfTheCalls) {
  {
    HistoryStore store(file_);
    store.recordLookup(English, QStringLiteral("light"));
    store.recordLookup(German, QStringLiteral("Licht"));
    store.recordLookup(English, QStringLiteral("light"));
    // Stands between the lookups on purpose: the three before it must vanish and the two after it
    // must stay, so a clear run out of turn changes the size checked below.
    store.clearHistory();
    store.recordLookup(English, QStringLiteral("dark"));
    store.recordLookup(French, QStringLiteral("lumière"));
  } // the end writes what was queued
  const QList<HistoryEntry> history = written();
  ASSERT_EQ(history.size(), 2);
  EXPECT_EQ(history[0].word, QStringLiteral("lumière"));
  EXPECT_EQ(history[1].word, QStringLiteral("dark"));
  EXPECT_GT(history[0].lastLookup, history[1].lastLookup)
      << "two lookups in one millisecond keep their order";
}

TEST_F(HistoryStoreTest, KnowsWhatIsOnTheWordList) {
  {
    // The block closes this connection before the store opens the same file.
    HistoryDatabase db;
    ASSERT_EQ(db.open(file_), HistoryDatabase::OpenResult::Opened);
    db.addWord(numberedEntry(1));
    db.addWord(numberedEntry(2));
  }
  HistoryStore store(file_);
  const WordListEntry one = numberedEntry(1);
  const WordListEntry two = numberedEntry(2);
  const WordListEntry three = numberedEntry(3);
  // Changes made before the list is read stay made.
  store.removeWord(two.language, two.word, two.type, two.notes);
  store.addWord(three);
  QSignalSpy read(&store, &HistoryStore::wordListRead);
  // Waiting runs the event loop. The list then read from the file still has entry 2 and lacks
  // entry 3, so taking it over as it is would undo both changes above.
  ASSERT_TRUE(read.wait(5000));
  EXPECT_TRUE(store.isOnWordList(one.language, one.word, one.type, one.notes));
  EXPECT_FALSE(store.isOnWordList(two.language, two.word, two.type, two.notes));
  EXPECT_TRUE(store.isOnWordList(three.language, three.word, three.type, three.notes));
  EXPECT_FALSE(store.isOnWordList(one.language, one.word, QStringLiteral("v."), one.notes))
      << "another entry";
  store.flush();
  HistoryDatabase db;
  ASSERT_EQ(db.open(file_), HistoryDatabase::OpenResult::Opened);
  // The latest added comes first: 3, then 1, with 2 removed from the file as well.
  EXPECT_EQ(db.wordList(), (QList<WordListEntry>{three, one}));
}

TEST_F(HistoryStoreTest, ADamagedDatabaseIsReportedOnceAndTheProgramGoesOn) {
  {
    QFile out(file_);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(QByteArray(10000, 'x'));
  }
  HistoryStore store(file_);
  QSignalSpy failed(&store, &HistoryStore::failed);
  store.recordLookup(English, QStringLiteral("light"));
  store.addWord(numberedEntry(1));
  store.flush();
  ASSERT_TRUE(failed.wait(5000));
  store.recordLookup(English, QStringLiteral("dark"));
  store.flush();
  // Delivers whatever a second failure would have queued for this thread; without it the count of
  // one could be reached simply by looking too early.
  QCoreApplication::processEvents();
  EXPECT_EQ(failed.size(), 1);
  EXPECT_EQ(store.problem(), failed.first().first().toString());
  EXPECT_TRUE(store.problem().contains(QStringLiteral(".damaged-"))) << store.problem().toStdString();
  EXPECT_FALSE(QFileInfo::exists(file_)) << "nothing written after the failure";
}

TEST_F(HistoryStoreTest, RecordingOnlyQueues) {
  HistoryStore store(file_);
  constexpr int Lookups = 2000;
  QElapsedTimer timer;
  timer.start();
  // i % 100 gives 100 different words with 20 lookups each. The history keeps one row per word, so
  // the check below adds up the lookups of the rows to reach 2000.
  for (int i = 0; i < Lookups; ++i)
    store.recordLookup(English, QStringLiteral("word%1").arg(i % 100));
  const qint64 queued = timer.nsecsElapsed();
  store.flush();
  const qint64 stored = timer.nsecsElapsed();
  // A figure, not a condition: a loaded machine may be slow.
  std::printf("[ figures ] recording a lookup: %.1f us on the calling thread, %.1f us until written\n",
              double(queued) / Lookups / 1000, double(stored) / Lookups / 1000);
  int total = 0;
  for (const HistoryEntry &entry : written())
    total += entry.lookups;
  EXPECT_EQ(total, Lookups);
}

// The child of the two tests below: writes through a store of its own.
// LUMIO_HISTORY_CHILD names the file; LUMIO_HISTORY_CHILD_TAG its words;
// with LUMIO_HISTORY_CHILD_FOREVER it writes until it is killed.
TEST(HistoryChild, Writes) {
  const QString file = qEnvironmentVariable("LUMIO_HISTORY_CHILD");
  // In an ordinary run of the whole program the variable is unset and this test does nothing. The
  // parent tests set it for the processes they start.
  if (file.isEmpty())
    GTEST_SKIP() << "runs only as the child of HistorySharing and HistoryCrashSafety";
  const QString tag = qEnvironmentVariable("LUMIO_HISTORY_CHILD_TAG");
  HistoryStore store(file);
  if (qEnvironmentVariableIsSet("LUMIO_HISTORY_CHILD_FOREVER")) {
    for (int i = 0;; ++i) {
      // The entry goes in before its lookup, and the crash test relies on this order when it
      // compares the two counts.
      store.addWord(numberedEntry(i));
      store.recordLookup(French, QStringLiteral("mot%1").arg(i));
      // The line is printed only after the flush, so the number counts entries already stored: i =
      // 49 prints "written 50". Standard output is a pipe here and would be buffered, hence the
      // fflush; otherwise the parent could wait long for the line.
      if (i % 50 == 49) {
        store.flush();
        std::printf("written %d\n", i + 1);
        std::fflush(stdout);
      }
    }
  }
  for (int i = 0; i < 200; ++i) {
    store.recordLookup(English, tag + QString::number(i));
    store.recordLookup(English, QStringLiteral("shared"));
    if (i % 20 == 0)
      store.flush(); // each process waits for the other's lock now and then
  }
  store.flush();
  EXPECT_TRUE(store.problem().isEmpty()) << store.problem().toStdString();
}

QProcessEnvironment childEnvironment(const QString &file, const QString &tag) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("LUMIO_HISTORY_CHILD"), file);
  env.insert(QStringLiteral("LUMIO_HISTORY_CHILD_TAG"), tag);
  return env;
}

TEST(HistorySharing, TwoProcessesWriteAtOnceAndLoseNothing) {
  QTemporaryDir folder;
  const QString file = folder.filePath(QStringLiteral("lumio.sqlite"));
  QProcess first;
  QProcess second;
  first.setProcessEnvironment(childEnvironment(file, QStringLiteral("a")));
  second.setProcessEnvironment(childEnvironment(file, QStringLiteral("b")));
  for (QProcess *child : {&first, &second}) {
    // Puts the child's error output together with its test output, so that the failure message
    // below shows both.
    child->setProcessChannelMode(QProcess::MergedChannels);
    child->start(selfProgram(), {QStringLiteral("--gtest_filter=HistoryChild.*")});
  }
  // This process reads meanwhile, as lumio-cli would.
  int reads = 0;
  // No event loop runs here, so the short waits at the end of each round are what lets the two
  // QProcess objects notice that their children have ended. A read that cannot open the file is
  // not counted and fails nothing.
  while (first.state() != QProcess::NotRunning || second.state() != QProcess::NotRunning) {
    HistoryDatabase reader;
    if (reader.open(file) == HistoryDatabase::OpenResult::Opened) {
      reader.history();
      ++reads;
    }
    first.waitForFinished(5);
    second.waitForFinished(5);
  }
  for (QProcess *child : {&first, &second}) {
    EXPECT_EQ(child->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(child->exitCode(), 0) << child->readAll().toStdString();
  }
  HistoryDatabase db;
  ASSERT_EQ(db.open(file), HistoryDatabase::OpenResult::Opened);
  const QList<HistoryEntry> history = db.history();
  // 200 words tagged a, 200 tagged b and the one shared word. Each child looks that one up 200
  // times, so a lost update would show as fewer than 400.
  EXPECT_EQ(history.size(), 401);
  for (const HistoryEntry &entry : history) {
    SCOPED_TRACE(entry.word.toStdString());
    EXPECT_EQ(entry.lookups, entry.word == QLatin1String("shared") ? 400 : 1);
  }
  std::printf("[ figures ] two writing processes, %d reads meanwhile\n", reads);
}

// The window and lumio-cli starting for the first time together: both open
// the new file, and neither is turned away as locked.
TEST(HistorySharing, ANewFileOpenedByTwoAtOnceOpensForBoth) {
  constexpr int Rounds = 100;
  QTemporaryDir folder;
  for (int round = 0; round < Rounds; ++round) {
    SCOPED_TRACE(round);
    // A new name each round, since only the first opening has to create the database.
    const QString file = folder.filePath(QStringLiteral("lumio-%1.sqlite").arg(round));
    std::atomic<int> waiting{2};
    std::array<HistoryDatabase::OpenResult, 2> results{};
    std::array<QString, 2> problems;
    // Each thread lowers waiting from 2 and spins until the other has done so too. Each writes
    // only its own slot of the arrays, which are read after both joins, so no lock is needed.
    auto open = [&](int which) {
      HistoryDatabase db;
      for (--waiting; waiting > 0;) // as close together as two threads can start
        std::this_thread::yield();
      results[which] = db.open(file);
      problems[which] = db.problem();
    };
    std::thread first(open, 0);
    std::thread second(open, 1);
    first.join();
    second.join();
    for (int which : {0, 1})
      EXPECT_EQ(results[which], HistoryDatabase::OpenResult::Opened) << problems[which].toStdString();
  }
}

TEST(HistoryCrashSafety, KilledWhileWritingLeavesWholeRows) {
  constexpr int Runs = 20;
  int lastCount = 0;
  for (int run = 0; run < Runs; ++run) {
    SCOPED_TRACE(run);
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("lumio.sqlite"));
    QProcessEnvironment env = childEnvironment(file, QString());
    env.insert(QStringLiteral("LUMIO_HISTORY_CHILD_FOREVER"), QStringLiteral("1"));
    QProcess child;
    child.setProcessEnvironment(env);
    child.start(selfProgram(), {QStringLiteral("--gtest_filter=HistoryChild.*")});
    ASSERT_TRUE(child.waitForStarted(5000));
    // The first writes of this run are done; then a random moment.
    QByteArray said;
    // Also ends when the child dies early, so that the check after it fails with the child's
    // output instead of looping for ever.
    while (!said.contains("written") && child.state() == QProcess::Running) {
      child.waitForReadyRead(50);
      said += child.readAllStandardOutput();
    }
    ASSERT_TRUE(said.contains("written")) << said.toStdString();
    QThread::msleep(QRandomGenerator::global()->bounded(60));
    child.kill(); // SIGKILL
    child.waitForFinished(5000);
    // Fetches lines printed just before the kill, so that the last confirmed number is the one
    // held against the database.
    said += child.readAllStandardOutput();
    // "written " is eight characters long, so for "written 150" the number starts at last + 8 and
    // runs to the line's end, giving 150.
    const qsizetype last = said.lastIndexOf("written ");
    const int confirmed = said.mid(last + 8, said.indexOf('\n', last) - last - 8).toInt();

    HistoryDatabase db;
    ASSERT_EQ(db.open(file), HistoryDatabase::OpenResult::Opened) << db.problem().toStdString();
    // Every row whole, the writes an unbroken run from the start, and
    // nothing confirmed lost.
    const QList<WordListEntry> list = db.wordList();
    for (const WordListEntry &entry : list)
      ASSERT_TRUE(isWholeNumberedEntry(entry)) << entry.word.toStdString();
    ASSERT_GE(list.size(), confirmed);
    // The list is ordered by falling number. With 120 rows the first must be 119 and the last 0,
    // which leaves no room for a missing entry between them.
    ASSERT_EQ(list.last().added, 0);
    ASSERT_EQ(list.first().added, list.size() - 1) << "a gap in the word list";
    const QList<HistoryEntry> history = db.history();
    // A kill may fall after entry i is stored and before its lookup is, so the history may be one
    // short of the list but never ahead of it.
    ASSERT_GE(history.size(), list.size() - 1) << "each entry's lookup follows it";
    ASSERT_LE(history.size(), list.size());
    lastCount = int(list.size());
  }
  std::printf("[ figures ] %d kills while writing; the last left %d entries\n", Runs, lastCount);
}

} // namespace
} // namespace lumio
