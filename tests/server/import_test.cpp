// "lumio-service import" as a program: the fixture database, its summary,
// and a failed import that leaves nothing behind.
#include "store/sqlitedb.h"

#include "dictionary/wordkey.h"
#include "support/process.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>

namespace lumio::server {
namespace {

// Runs the built service as a child process and judges it by its exit code, its output and the
// files it leaves. A fixture import is opened read-only afterwards and queried for broken
// references, wrong keys and misplaced ranks. The other tests cover an import without sources, the
// check of an existing database and bad command lines. Across them 0 means success, 1 a failed
// import or a database that is not current, and 2 a command line the program does not accept.
const QString Program = QStringLiteral(LUMIO_BINARY_DIR "/server/lumio-service");

// Gives the first column of the first row, or -1 without a row, so a query that returns nothing
// cannot pass for a count of 0.
std::int64_t count(Database &db, const std::string &sql) {
  Statement s = db.prepare(sql);
  return s.step() ? s.integer(0) : -1;
}

TEST(ImportTest, FixtureDatabaseIsConsistentAndSummarised) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString out = dir.filePath("fixture.db");
  const auto run = test::runProgram(Program, {"import", "--fixture", "--out", out},
                                    QProcessEnvironment::systemEnvironment(), 120000);
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  for (const char *text : {"freedict-eng-deu", "apertium-hbs-eng", "cldr-annotations", "iso-codes",
                           "headwords", "YU-EN", "FR-DE", "pivoted"})
    EXPECT_TRUE(run.out.contains(text)) << text;

  Database db(out.toStdString(), Database::Mode::ReadOnly);
  const auto entries = count(db, "SELECT count(*) FROM entry");
  EXPECT_GT(entries, 500);
  EXPECT_LT(entries, 5000);
  // Every key is the client's key of the word.
  Statement keys = db.prepare("SELECT lang, word, key FROM entry");
  int checked = 0;
  while (keys.step()) {
    const QString word = QString::fromStdString(keys.text(1));
    EXPECT_EQ(wordKeyFor(int(keys.integer(0)), word).toStdString(), keys.text(2)) << keys.text(1);
    ++checked;
  }
  EXPECT_EQ(checked, entries);
  // Every row keeps its source; translations join real entries of other languages.
  EXPECT_EQ(count(db, "SELECT count(*) FROM entry WHERE source_id NOT IN (SELECT id FROM source)"), 0);
  EXPECT_EQ(count(db, "SELECT count(*) FROM translation WHERE source_id NOT IN (SELECT id FROM source)"), 0);
  EXPECT_EQ(count(db, "SELECT count(*) FROM translation t JOIN entry a ON a.id = t.from_id "
                      "JOIN entry b ON b.id = t.to_id WHERE a.lang = b.lang"),
            0);
  EXPECT_EQ(count(db, "SELECT count(*) FROM translation WHERE to_id NOT IN (SELECT id FROM entry) "
                      "OR from_id NOT IN (SELECT id FROM entry)"),
            0);
  // Pivots are marked and rank after the direct translations.
  EXPECT_GT(count(db, "SELECT count(*) FROM translation WHERE via_lang IS NOT NULL"), 0);
  EXPECT_EQ(count(db, "SELECT count(*) FROM translation WHERE via_lang IS NOT NULL AND rank < 100"), 0);
  EXPECT_EQ(count(db, "SELECT count(*) FROM translation WHERE via_lang IS NULL AND rank >= 100"), 0);
  // Serbian headwords are in Latin script; pictures exist for the entries naming them.
  EXPECT_EQ(count(db, "SELECT count(*) FROM entry WHERE lang = 0 AND word GLOB '*[А-я]*'"), 0);
  EXPECT_EQ(count(db, "SELECT count(*) FROM entry WHERE picture_id IS NOT NULL AND picture_id NOT IN "
                      "(SELECT id FROM picture)"),
            0);
  EXPECT_GT(count(db, "SELECT count(*) FROM picture"), 10);
  // A language's name joins its names in the other three (iso-codes' lists).
  EXPECT_EQ(count(db, "SELECT count(DISTINCT b.word) FROM entry a JOIN translation t ON t.from_id = a.id "
                      "JOIN entry b ON b.id = t.to_id WHERE a.lang = 0 AND a.word = 'srpski' "
                      "AND b.word IN ('Serbian', 'Serbisch', 'serbe')"),
            3);
  // Only the guest's digest is stored.
  EXPECT_EQ(count(db, "SELECT count(*) FROM account WHERE user = 'guest@lumio.local' AND "
                      "passmd5 = '06fcb407b8d7586c216857eaae12b504'"),
            1);
}

TEST(ImportTest, AFailedImportLeavesNoDatabase) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString out = dir.filePath("none.db");
  // The folder "empty" is never created, so the import has nothing to read.
  const auto run = test::runProgram(Program, {"import", "--sources", dir.filePath("empty"), "--out", out});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_TRUE(run.err.contains("no source found")) << run.err.toStdString();
  EXPECT_FALSE(std::filesystem::exists(out.toStdString()));
  // The name with ".part" is checked as well, so that no half-written file stays beside the
  // target.
  EXPECT_FALSE(std::filesystem::exists(out.toStdString() + ".part"));
}

TEST(ImportTest, CheckTellsWhetherTheDatabaseIsWhatThisImportMakes) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  // The build's fixture database is current.
  const QString fixture = QStringLiteral(LUMIO_BINARY_DIR "/server/lumio-fixture.db");
  const auto current = test::runProgram(Program, {"check", "--db", fixture});
  EXPECT_EQ(current.exitCode, 0) << current.out.toStdString();
  // One of the first import, which wrote no data version, is to be rebuilt.
  const QString old = dir.filePath("old.db");
  {
    // The enclosing block destroys this connection before the check opens the file from another
    // process.
    Database db(old.toStdString(), Database::Mode::Create);
    db.exec("CREATE TABLE meta(name TEXT PRIMARY KEY, value TEXT NOT NULL)");
    db.exec("INSERT INTO meta(name, value) VALUES('schema', '1')");
  }
  const auto outdated = test::runProgram(Program, {"check", "--db", old});
  EXPECT_EQ(outdated.exitCode, 1);
  // The meta table has no row for the data version, and the check reports that as version 1.
  EXPECT_TRUE(outdated.out.contains("data 1")) << outdated.out.toStdString();
  EXPECT_EQ(test::runProgram(Program, {"check", "--db", dir.filePath("missing.db")}).exitCode, 1);
  // A missing database counts as not current, but a flag without its value is a usage error.
  EXPECT_EQ(test::runProgram(Program, {"check", "--db"}).exitCode, 2);
}

TEST(ImportTest, WrongUsageExitsWithTwo) {
  EXPECT_EQ(test::runProgram(Program, {"import", "--account", "guest"}).exitCode, 2);
  EXPECT_EQ(test::runProgram(Program, {"serve", "--port"}).exitCode, 2);
  EXPECT_EQ(test::runProgram(Program, {"translate"}).exitCode, 2);
}

} // namespace
} // namespace lumio::server
