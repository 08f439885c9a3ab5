// The history and word list rules of the session, against a real history
// database in a temporary folder and a hand-made word source.
#include "session/dictionarysession.h"

#include "dictionary/languages.h"
#include "history/historydatabase.h"
#include "history/historystore.h"
#include "session/clipboardrule.h"
#include "support/handmadewords.h"

#include <QFile>
#include <QMimeData>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>

namespace lumio {
namespace {

using test::Entry;
using test::HandMadeWords;
using test::Translation;

class SessionHistoryTest : public ::testing::Test {
protected:
  void SetUp() override {
    // The dictionary: a word has entries when the table holds it; a word
    // marked "fetched" has them only once its reply has arrived.
    words.onLookUp = [this](int, const QString &word) {
      const auto found = dictionary.find(word);
      model.entries =
          found != dictionary.end() && !fetching.contains(word) ? found->second : QList<WordEntry>{};
      return LookupOutcome{};
    };
    words.onClearWord = [this] { model.clearWord(); };
    session.setClock([this] { return clock; });
    session.setHistory(&store);
    session.setActiveLanguage(English);
  }

  void type(const QString &text) {
    for (const QChar c : text)
      session.typeCharacter(c);
  }
  void enter(const QString &text) {
    type(text);
    session.enterTypedText();
  }

  // What the database holds once the queued writes are done: "EN:light x2".
  QStringList history() {
    store.flush();
    HistoryDatabase db;
    EXPECT_EQ(db.open(file_), HistoryDatabase::OpenResult::Opened);
    QStringList shown;
    for (const HistoryEntry &entry : db.history())
      shown.append(QStringLiteral("%1:%2 x%3")
                       .arg(LanguageCodes[size_t(entry.language)], entry.word)
                       .arg(entry.lookups));
    return shown;
  }

  QTemporaryDir folder_;
  const QString file_ = folder_.filePath(QStringLiteral("lumio.sqlite"));
  HistoryStore store{file_};
  std::map<QString, QList<WordEntry>> dictionary{
      {QStringLiteral("light"), {Entry(QStringLiteral("light"), u'n'), Entry(QStringLiteral("light"), u'a')}},
      {QStringLiteral("dark"), {Entry(QStringLiteral("dark"), u'a')}},
      {QStringLiteral("Licht"), {Entry(QStringLiteral("Licht"), u'n')}},
  };
  QStringList fetching;
  WordModel model;
  HandMadeWords words{model};
  DictionarySession session{words};
  quint32 clock = 1000;
};

TEST_F(SessionHistoryTest, EveryWayAWordIsShownRecordsItOnce) {
  const struct {
    const char *name;
    std::function<void()> lookUp;
    QStringList expected;
  } cases[] = {
      {"typed, after the pause",
       [&] {
         type(QStringLiteral("light"));
         clock += 2000;
         session.onTypingTimer();
         session.onTypingTimer();
       },
       {"EN:light x1"}},
      {"entered", [&] { enter(QStringLiteral("dark")); }, {"EN:dark x1"}},
      {"entered, then the same word again after it was erased",
       [&] {
         enter(QStringLiteral("dark"));
         session.eraseLastCharacter();
         enter(QStringLiteral("k"));
       },
       {"EN:dark x2"}},
      {"another entry of the same word selected, or the word looked up again for it",
       [&] {
         enter(QStringLiteral("light"));
         session.selectNextEntry();
         session.reselectWord();
       },
       {"EN:light x1"}},
      {"in the language of a switch",
       [&] {
         session.returnToLanguage(German, QString());
         enter(QStringLiteral("Licht"));
       },
       {"DE:Licht x1"}},
      {"a word without entries is not recorded", [&] { enter(QStringLiteral("lightt")); }, {}},
      {"fetched: recorded when its reply arrives",
       [&] {
         fetching = QStringList{QStringLiteral("light")};
         enter(QStringLiteral("light"));
         EXPECT_EQ(history(), QStringList{}) << "no entries yet";
         fetching.clear();
         emit words.replyArrived(test::Arrived(English, {QStringLiteral("light")}));
       },
       {"EN:light x1"}},
      {"a second reply for the word shown counts nothing",
       [&] {
         fetching = QStringList{QStringLiteral("light")};
         enter(QStringLiteral("light"));
         fetching.clear();
         emit words.replyArrived(test::Arrived(English, {QStringLiteral("light")}));
         emit words.replyArrived(test::Arrived(English, {QStringLiteral("light")}));
       },
       {"EN:light x1"}},
      {"a reply for a word no longer entered is not recorded",
       [&] {
         fetching = QStringList{QStringLiteral("light")};
         enter(QStringLiteral("light"));
         session.eraseTypedText();
         enter(QStringLiteral("dark"));
         fetching.clear();
         emit words.replyArrived(test::Arrived(English, {QStringLiteral("light")}));
       },
       {"EN:dark x1"}},
  };
  for (const auto &each : cases) {
    SCOPED_TRACE(each.name);
    session.clearHistory();
    session.eraseTypedText();
    session.returnToLanguage(English, QString());
    each.lookUp();
    EXPECT_EQ(history(), each.expected);
  }
}

TEST_F(SessionHistoryTest, NewestFirstAndCounted) {
  enter(QStringLiteral("light"));
  session.eraseTypedText();
  enter(QStringLiteral("dark"));
  session.eraseTypedText();
  enter(QStringLiteral("light"));
  EXPECT_EQ(history(), (QStringList{"EN:light x2", "EN:dark x1"}));
}

TEST_F(SessionHistoryTest, TheSwitchOffRecordsNothingFromThenOn) {
  enter(QStringLiteral("light"));
  session.setKeepHistory(false);
  session.eraseTypedText();
  enter(QStringLiteral("dark"));
  session.eraseTypedText();
  enter(QStringLiteral("light"));
  EXPECT_EQ(history(), QStringList{"EN:light x1"});
  session.setKeepHistory(true);
  session.eraseTypedText();
  enter(QStringLiteral("dark"));
  EXPECT_EQ(history(), (QStringList{"EN:dark x1", "EN:light x1"}));
}

TEST_F(SessionHistoryTest, ClearEmptiesTheHistoryForGood) {
  enter(QStringLiteral("light"));
  session.clearHistory();
  EXPECT_EQ(history(), QStringList{});
  session.eraseTypedText();
  enter(QStringLiteral("dark"));
  EXPECT_EQ(history(), QStringList{"EN:dark x1"});
}

// A copied password never reaches the session: the clipboard rule refuses
// it, so nothing is looked up or recorded.
TEST_F(SessionHistoryTest, ASecretCopiedTextIsNeverRecorded) {
  ClipboardRule rule;
  rule.setMonitorClipboard(true);
  QMimeData secret;
  secret.setText(QStringLiteral("light"));
  secret.setData(QString::fromLatin1(PasswordManagerHintFormat), "secret");
  if (const std::optional<QString> text = rule.changed(&secret))
    session.lookUpCopiedText(*text);
  EXPECT_EQ(history(), QStringList{});
}

TEST_F(SessionHistoryTest, TheSelectedEntryGoesOnTheWordListAndComesOff) {
  QSignalSpy read(&store, &HistoryStore::wordListRead);
  ASSERT_TRUE(read.wait(5000));
  words.onLoadTranslations = [this](int) {
    model.translations = {
        WordList{Translation(QStringLiteral("svetlo")), Translation(QStringLiteral("svetlost"))},
        WordList{Translation(QStringLiteral("Licht"))}, WordList{}};
  };
  model.entries.clear();
  dictionary[QStringLiteral("light")][0].word.detail = QStringLiteral("what makes things visible");
  enter(QStringLiteral("light"));
  ASSERT_EQ(session.selectedEntry(), 0);
  EXPECT_FALSE(session.selectedEntryIsOnWordList());

  QSignalSpy changed(&session, &DictionarySession::wordListChanged);
  session.toggleSelectedEntryOnWordList();
  EXPECT_TRUE(session.selectedEntryIsOnWordList());
  session.selectNextEntry(); // the adjective: another entry
  EXPECT_FALSE(session.selectedEntryIsOnWordList());
  session.selectPreviousEntry();
  EXPECT_TRUE(session.selectedEntryIsOnWordList());
  EXPECT_EQ(changed.size(), 1);

  store.flush();
  {
    HistoryDatabase db;
    ASSERT_EQ(db.open(file_), HistoryDatabase::OpenResult::Opened);
    const QList<WordListEntry> list = db.wordList();
    ASSERT_EQ(list.size(), 1);
    EXPECT_EQ(list[0].language, English);
    EXPECT_EQ(list[0].word, "light");
    EXPECT_EQ(list[0].type, "n.");
    EXPECT_EQ(list[0].explanation, "what makes things visible");
    EXPECT_EQ(list[0].translations, "YU: svetlo, svetlost\nDE: Licht");
  }

  session.toggleSelectedEntryOnWordList();
  EXPECT_FALSE(session.selectedEntryIsOnWordList());
  store.flush();
  HistoryDatabase db;
  ASSERT_EQ(db.open(file_), HistoryDatabase::OpenResult::Opened);
  EXPECT_TRUE(db.wordList().isEmpty());

  // Nothing shown: nothing to put on the list.
  session.eraseTypedText();
  session.toggleSelectedEntryOnWordList();
  EXPECT_EQ(changed.size(), 2);
}

TEST(SessionHistoryFailure, ADamagedDatabaseIsReportedOnceAndNothingIsRecorded) {
  QTemporaryDir folder;
  const QString file = folder.filePath(QStringLiteral("lumio.sqlite"));
  {
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(QByteArray(8192, '#'));
  }
  HistoryStore store(file);
  WordModel model;
  HandMadeWords words{model};
  DictionarySession session{words};
  session.setHistory(&store);
  session.setActiveLanguage(English);
  QSignalSpy failed(&session, &DictionarySession::historyFailed);
  ASSERT_TRUE(failed.wait(5000));
  model.entries = {Entry(QStringLiteral("light"))};
  session.setTypedText(QStringLiteral("light"));
  session.enterTypedText();
  store.flush();
  QCoreApplication::processEvents();
  EXPECT_EQ(failed.size(), 1);
  EXPECT_TRUE(failed.first().first().toString().startsWith(QLatin1String("History and word list are off")));
  EXPECT_FALSE(session.historyAvailable());
}

} // namespace
} // namespace lumio
