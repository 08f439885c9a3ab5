// lumio-cli history and words, run as processes on a history database in a
// temporary XDG_DATA_HOME.
#include "dictionary/languages.h"
#include "history/historydatabase.h"
#include "support/ankiconnectpeer.h"
#include "support/closedport.h"
#include "support/process.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace lumio {
namespace {

using test::ProcessResult;
using test::runProgram;

// Each test starts the built lumio-cli as a process of its own and compares its exit code, output
// and files with what is expected. The fixture prepares the database directly through
// HistoryDatabase, at the path where the program looks for it under the temporary data directory.
// The exit codes fall into three groups: 0 for success, 1 for a request that could not be met, and
// 2 for wrong usage. State passes between the runs of one test through the database, so the order
// of the runs matters there.
const QString Cli = QStringLiteral(LUMIO_BINARY_DIR "/src/cli/lumio-cli");

class LumioCliHistory : public ::testing::Test {
protected:
  // Keeps the system environment but moves both the data directory and the home directory into the
  // temporary one, so no run touches the user's own history.
  ProcessResult run(const QStringList &args) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_DATA_HOME"), data_.path());
    env.insert(QStringLiteral("HOME"), data_.path());
    return runProgram(Cli, args, env);
  }
  // The database object is local and is gone when this returns, before the test starts the program
  // on the same file. A failed ASSERT here leaves this helper alone; the calling test goes on.
  void seed(const std::function<void(HistoryDatabase &)> &write) {
    HistoryDatabase db;
    ASSERT_EQ(db.open(file_), HistoryDatabase::OpenResult::Opened);
    write(db);
  }

  QTemporaryDir data_;
  // Built from data_, so it has to be declared after it. The path must match the one the program
  // derives from XDG_DATA_HOME, or seeded rows would not be found.
  const QString file_ = data_.filePath(QStringLiteral("brevant/lumio/lumio.sqlite"));
};

TEST_F(LumioCliHistory, ListsAsTextAndJsonAndClears) {
  // The times are milliseconds since 1970 in UTC: 1766000000000 is 2025-12-17T19:33:20Z. The
  // second lookup of "light" comes 120000 ms after that, at 19:35:20.
  seed([](HistoryDatabase &db) {
    db.recordLookup(German, QStringLiteral("Straße"), 1766000000000);
    db.recordLookup(English, QStringLiteral("light"), 1766000060000);
    db.recordLookup(English, QStringLiteral("light"), 1766000120000);
  });
  ProcessResult text = run({QStringLiteral("history")});
  EXPECT_EQ(text.exitCode, 0) << text.err.toStdString();
  // The two lookups of "light" make one row with the count 2 and the later time. The latest lookup
  // comes first, so "light" stands above "Straße".
  EXPECT_EQ(text.out.toStdString(), "EN\tlight\t2\t2025-12-17T19:35:20Z\n"
                                    "DE\tStraße\t1\t2025-12-17T19:33:20Z\n");

  ProcessResult json = run({QStringLiteral("history"), QStringLiteral("--json")});
  ASSERT_EQ(json.exitCode, 0);
  const nlohmann::json list = nlohmann::json::parse(json.out.toStdString());
  ASSERT_EQ(list.size(), 2u);
  // The whole object is compared, so a missing or an added key fails the test as well as a wrong
  // value.
  EXPECT_EQ(
      list[1],
      (nlohmann::json{
          {"language", "DE"}, {"word", "Straße"}, {"lookups", 1}, {"lastLookup", "2025-12-17T19:33:20Z"}}));

  // An empty history prints nothing as text, but an empty array as JSON, so that a reader of the
  // JSON still gets a valid document.
  EXPECT_EQ(run({QStringLiteral("history"), QStringLiteral("--clear")}).exitCode, 0);
  EXPECT_EQ(run({QStringLiteral("history")}).out, "");
  EXPECT_EQ(run({QStringLiteral("history"), QStringLiteral("--json")}).out, "[]\n");
}

TEST_F(LumioCliHistory, WordsAreAddedListedAndRemoved) {
  // The translations are one string with a line for each language. The text output indents each of
  // these lines, and the JSON output turns them into an array of two.
  seed([](HistoryDatabase &db) {
    db.addWord({English, QStringLiteral("run"), QStringLiteral("v."), QStringLiteral("sport"),
                QStringLiteral("DE: laufen, rennen\nFR: courir"), QStringLiteral("to move fast"), 1});
  });
  // The language code is given in lower case and listed as "FR". This run also creates a word
  // without any details, next to the seeded one that has them all.
  ASSERT_EQ(
      run({QStringLiteral("words"), QStringLiteral("--add"), QStringLiteral("fr"), QStringLiteral("été")})
          .exitCode,
      0);
  ProcessResult text = run({QStringLiteral("words")});
  EXPECT_EQ(text.exitCode, 0) << text.err.toStdString();
  // The word added last comes first. Its empty fields leave no trailing tabs and no indented lines
  // behind, while "run" shows its two short fields on the first line and the longer ones below.
  EXPECT_EQ(text.out.toStdString(), "FR\tété\n"
                                    "EN\trun\tv.\tsport\n"
                                    "  DE: laufen, rennen\n"
                                    "  FR: courir\n"
                                    "  to move fast\n");
  const nlohmann::json json =
      nlohmann::json::parse(run({QStringLiteral("words"), QStringLiteral("--json")}).out.toStdString());
  ASSERT_EQ(json.size(), 2u);
  EXPECT_EQ(json[1]["translations"], (nlohmann::json{"DE: laufen, rennen", "FR: courir"}));
  EXPECT_EQ(json[1]["explanation"], "to move fast");

  EXPECT_EQ(
      run({QStringLiteral("words"), QStringLiteral("--remove"), QStringLiteral("EN"), QStringLiteral("run")})
          .exitCode,
      0);
  // The same removal a second time is well formed but finds nothing, so it ends with 1 and a
  // message, not with the 2 of wrong usage.
  const ProcessResult again =
      run({QStringLiteral("words"), QStringLiteral("--remove"), QStringLiteral("EN"), QStringLiteral("run")});
  EXPECT_EQ(again.exitCode, 1);
  EXPECT_TRUE(again.err.contains("not on the word list")) << again.err.toStdString();
  // Removing the English word leaves the French one in place.
  EXPECT_EQ(run({QStringLiteral("words")}).out.toStdString(), "FR\tété\n");
}

TEST_F(LumioCliHistory, WrongUsage) {
  // In order: an unknown option, two modes at once, a missing word, an unknown language, a blank
  // word, two changes at once, and a listing format together with a change.
  const QStringList cases[] = {
      {"history", "--all"},
      {"history", "--json", "--clear"},
      {"words", "--add", "EN"},
      {"words", "--add", "XX", "light"},
      {"words", "--add", "EN", " "},
      {"words", "--add", "EN", "a", "--remove", "EN", "b"},
      {"words", "--json", "--remove", "EN", "b"},
  };
  for (const QStringList &args : cases) {
    SCOPED_TRACE(args.join(u' ').toStdString());
    EXPECT_EQ(run(args).exitCode, 2);
  }
  // Nothing is seeded in this test, so the file could only come from one of the runs above.
  // Arguments have to be checked before the database is opened, since opening would create it.
  EXPECT_FALSE(QFileInfo::exists(file_)) << "wrong usage opens nothing";
}

TEST_F(LumioCliHistory, ADamagedDatabaseIsKeptAndReported) {
  // No seed has run, so the directories above the database do not exist yet, and QFile does not
  // create them.
  QDir().mkpath(QFileInfo(file_).absolutePath());
  QFile out(file_);
  ASSERT_TRUE(out.open(QIODevice::WriteOnly));
  // 5000 bytes of the letter z lack the header that SQLite expects at the start of a file, so it
  // cannot be opened as a database.
  out.write(QByteArray(5000, 'z'));
  out.close();
  const ProcessResult result = run({QStringLiteral("history")});
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_TRUE(result.err.contains("kept as")) << result.err.toStdString();
  // The damaged file has left its usual place, and this run has not put a new one there.
  EXPECT_FALSE(QFileInfo::exists(file_));
}

TEST_F(LumioCliHistory, ExportsForAnkiToAFileAndToAnkiConnect) {
  // Two words on the word list and one looked-up word: the counts 2 and 1 below show which of the
  // two sources an export has read.
  seed([](HistoryDatabase &db) {
    db.addWord(
        {German, QStringLiteral("Haus"), QStringLiteral("n."), {}, QStringLiteral("EN: house"), {}, 1});
    db.addWord(
        {English, QStringLiteral("light"), QStringLiteral("n."), {}, QStringLiteral("DE: Licht"), {}, 2});
    db.recordLookup(French, QStringLiteral("chat"), 3);
  });
  const QString file = data_.filePath(QStringLiteral("cards.txt"));
  ProcessResult written = run({QStringLiteral("export"), QStringLiteral("--anki"), file});
  EXPECT_EQ(written.exitCode, 0) << written.err.toStdString();
  EXPECT_EQ(written.out, QStringLiteral("2 notes written to %1\n").arg(file).toUtf8());
  QFile cards(file);
  ASSERT_TRUE(cards.open(QIODevice::ReadOnly));
  // value() gives an empty array for an index past the end, so a file that is too short fails the
  // comparison and does not crash the test.
  const QList<QByteArray> lines = cards.readAll().split('\n');
  EXPECT_EQ(lines.value(0), "#separator:tab");
  // From the word "light", "n." goes in italics behind the word, the "DE:" before the translation
  // becomes a bold label, and the tag en-de joins the word's language with that of the
  // translation.
  EXPECT_EQ(lines.value(5), "Basic\tLumio\tlight <i>n.</i>\t<b>DE</b> Licht\tlumio en-de");
  // With --history the looked-up words are exported instead of the word list. There is one, so the
  // message says "note" and not "notes". The target file exists already, which is no error.
  ProcessResult history =
      run({QStringLiteral("export"), QStringLiteral("--anki"), file, QStringLiteral("--history")});
  EXPECT_EQ(history.out, QStringLiteral("1 note written to %1\n").arg(file).toUtf8());

  // The peer keeps its notes between the two runs, so the second one finds both there and adds
  // none.
  test::AnkiConnectPeer peer;
  ASSERT_TRUE(peer.start());
  ProcessResult sent = run({QStringLiteral("export"), QStringLiteral("--ankiconnect"), peer.url()});
  EXPECT_EQ(sent.exitCode, 0) << sent.err.toStdString();
  EXPECT_EQ(sent.out, "2 added, 0 already there, 0 refused (deck \"Lumio\")\n");
  EXPECT_EQ(run({QStringLiteral("export"), QStringLiteral("--ankiconnect"), peer.url()}).out,
            "0 added, 2 already there, 0 refused (deck \"Lumio\")\n");

  // Nothing listens on this port, so the connection fails: an error at run time with exit code 1,
  // although the arguments are right.
  test::ClosedPort closed;
  ProcessResult noAnki =
      run({QStringLiteral("export"), QStringLiteral("--ankiconnect"), closed.url(QStringLiteral("/"))});
  EXPECT_EQ(noAnki.exitCode, 1);
  EXPECT_TRUE(noAnki.err.startsWith("lumio-cli: Anki does not answer at")) << noAnki.err.toStdString();

  // No target at all, a target without its file name, and two targets at once.
  for (const QStringList &wrong : {QStringList{QStringLiteral("export")},
                                   QStringList{QStringLiteral("export"), QStringLiteral("--anki")},
                                   QStringList{QStringLiteral("export"), QStringLiteral("--anki"), file,
                                               QStringLiteral("--ankiconnect")}}) {
    SCOPED_TRACE(wrong.join(u' ').toStdString());
    EXPECT_EQ(run(wrong).exitCode, 2);
  }
}

} // namespace
} // namespace lumio
