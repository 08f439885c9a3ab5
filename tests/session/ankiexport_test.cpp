// Flash cards for Anki from the word list: sent to a stand-in of Anki's
// AnkiConnect add-on on 127.0.0.1 over real HTTP (Anki itself is not
// packaged with the add-on), and written to a file; the database is real.
#include "session/ankiexport.h"

#include "dictionary/languages.h"
#include "history/historydatabase.h"
#include "history/historystore.h"
#include "support/ankiconnectpeer.h"
#include "support/closedport.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace lumio {
namespace {

using test::AnkiConnectPeer;

WordListEntry entry(int language, const char *word, const char *translations) {
  return {language, QString::fromUtf8(word), QStringLiteral("n."), {}, QString::fromUtf8(translations), {},
          1};
}

class AnkiExportTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(peer.start());
    HistoryDatabase db;
    ASSERT_EQ(db.open(file_), HistoryDatabase::OpenResult::Opened);
    for (const WordListEntry &each :
         {entry(German, "Haus", "EN: house\nFR: maison"), entry(English, "light", "DE: Licht"),
          entry(French, "chat", "EN: cat"), entry(Serbian, "kuća", "EN: house")})
      ASSERT_TRUE(db.addWord(each));
    anki.setConnectUrl(peer.url());
  }

  // Runs a command and returns what it ended with.
  QString finish(const std::function<void()> &command) {
    QSignalSpy finished(&anki, &AnkiExport::finished);
    command();
    EXPECT_TRUE(finished.wait(10000));
    EXPECT_FALSE(anki.sending());
    return finished.isEmpty() ? QString() : finished.first().first().toString();
  }

  int wordListSize() {
    HistoryDatabase db;
    EXPECT_EQ(db.open(file_), HistoryDatabase::OpenResult::Opened);
    return int(db.wordList().size());
  }

  QTemporaryDir folder_;
  const QString file_ = folder_.filePath(QStringLiteral("lumio.sqlite"));
  AnkiConnectPeer peer;
  HistoryStore history{file_};
  AnkiExport anki{history};
};

TEST_F(AnkiExportTest, SendsTheWordListAndCountsWhatAnkiDid) {
  peer.addNote("Lumio", "light <i>n.</i>"); // sent before
  peer.refuseFront("chat");                 // a note Anki will not take
  EXPECT_EQ(finish([&] { anki.send(); }),
            QStringLiteral("Sent to the Anki deck \"Lumio\": 2 added, 1 already there, 1 refused.\n"
                           "['cannot create note: the field is not valid']"));
  EXPECT_EQ(peer.actions().mid(0, 2), (QStringList{"deckNames", "modelNames"}));
  EXPECT_EQ(peer.notes("Lumio").at("Haus <i>n.</i>"), "<b>EN</b> house<br><b>FR</b> maison");
  EXPECT_EQ(peer.tags("kuća <i>n.</i>"), (std::vector<std::string>{"lumio", "sr-en"}));
  EXPECT_TRUE(peer.duplicatesCheckedPerDeck());

  // Again: only what is new goes in; the deck is not made twice.
  const QString again = finish([&] { anki.send(); });
  EXPECT_TRUE(again.startsWith(
      QStringLiteral("Sent to the Anki deck \"Lumio\": 0 added, 3 already there, 1 refused.")))
      << again.toStdString();
  EXPECT_EQ(peer.actions().count(QStringLiteral("createDeck")), 0) << "the deck was there";
  EXPECT_EQ(wordListSize(), 4) << "nothing is taken off the word list";
}

TEST_F(AnkiExportTest, AMissingDeckIsMadeAndTheNoteTypeIsASetting) {
  anki.setDeck({QStringLiteral("Deutsch::Lumio"), QStringLiteral("Basic")});
  EXPECT_TRUE(finish([&] { anki.send(); }).contains(QStringLiteral("4 added")));
  EXPECT_EQ(peer.actions().count(QStringLiteral("createDeck")), 1);
  EXPECT_EQ(peer.notes("Deutsch::Lumio").size(), 4u);
}

// Every way it can fail is one clear message, and nothing is lost.
TEST_F(AnkiExportTest, NoAnkiIsOneClearMessageAndNothingIsLost) {
  test::ClosedPort closed;
  struct Case {
    const char *name;
    std::function<void()> arrange;
    const char *says;
  };
  const Case cases[] = {
      {"nothing listens", [&] { anki.setConnectUrl(closed.url(QStringLiteral("/"))); },
       "Anki does not answer at"},
      {"another program", [&] { peer.setAnswers(AnkiConnectPeer::Answers::NotAnki); }, "is not AnkiConnect"},
      {"an API key wanted", [&] { peer.setAnswers(AnkiConnectPeer::Answers::ApiKey); },
       "AnkiConnect refused the request: valid api key must be provided"},
      {"no such note type", [&] { peer.setNoteTypes({"Cloze"}); }, "Anki has no note type \"Basic\""},
  };
  for (const Case &each : cases) {
    SCOPED_TRACE(each.name);
    anki.setConnectUrl(peer.url());
    peer.setAnswers(AnkiConnectPeer::Answers::AsAnki);
    peer.setNoteTypes({"Basic"});
    each.arrange();
    const QString said = finish([&] { anki.send(); });
    EXPECT_TRUE(said.contains(QLatin1String(each.says))) << said.toStdString();
    EXPECT_EQ(said.count(u'\n'), 0) << "one message";
    EXPECT_TRUE(peer.notes("Lumio").empty());
    EXPECT_EQ(wordListSize(), 4);
  }
}

// A history database that cannot be used still answers every command, with
// its problem, and the next command is taken.
TEST(AnkiExportWithoutDatabaseTest, EachCommandEndsWithTheDatabasesProblem) {
  QTemporaryDir folder;
  const QString unusable = folder.filePath(QStringLiteral("lumio.sqlite"));
  ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("lumio.sqlite"))); // a folder in its place
  HistoryStore history{unusable};
  AnkiExport anki{history};
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    QSignalSpy finished(&anki, &AnkiExport::finished);
    anki.send();
    ASSERT_TRUE(finished.wait(10000));
    EXPECT_FALSE(anki.sending());
    EXPECT_FALSE(finished.first().first().toString().isEmpty());
    anki.writeFile(folder.filePath(QStringLiteral("notes.txt")), false);
    ASSERT_TRUE(finished.wait(10000));
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("notes.txt"))));
  }
}

TEST_F(AnkiExportTest, AnEmptyWordListSendsNothing) {
  {
    HistoryDatabase db;
    ASSERT_EQ(db.open(file_), HistoryDatabase::OpenResult::Opened);
    for (int language = 0; language < LanguageCount; ++language)
      for (const char *word : {"Haus", "light", "chat", "kuća"})
        db.removeWordEntries(language, QString::fromUtf8(word));
  }
  EXPECT_EQ(finish([&] { anki.send(); }),
            QStringLiteral("The word list is empty: there is nothing to send to Anki."));
  EXPECT_TRUE(peer.actions().isEmpty());
}

TEST_F(AnkiExportTest, WritesTheWordListOrTheHistoryAsAFile) {
  history.recordLookup(English, QStringLiteral("light"));
  const QString words = folder_.filePath(QStringLiteral("words.txt"));
  EXPECT_EQ(finish([&] { anki.writeFile(words, false); }),
            QStringLiteral("4 note(s) for Anki written to %1.").arg(words));
  QFile file(words);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll().count('\n'), 5 + 4);

  const QString looked = folder_.filePath(QStringLiteral("history.txt"));
  EXPECT_EQ(finish([&] { anki.writeFile(looked, true); }),
            QStringLiteral("1 note(s) for Anki written to %1.").arg(looked));
  const QString nowhere = folder_.filePath(QStringLiteral("no/such/folder.txt"));
  EXPECT_TRUE(finish([&] {
                anki.writeFile(nowhere, false);
              }).startsWith(nowhere + QStringLiteral(" could not be written")));
}

} // namespace
} // namespace lumio
