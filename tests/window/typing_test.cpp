// Typing into the real window, with the real word lookup fetching from a
// fixture service on 127.0.0.1 and a clock the test moves by hand.
#include "dictionary/languages.h"
#include "dictionary/wordkey.h"
#include "service/datafolders.h"
#include "service/servicetransport.h"
#include "service/wordjump.h"
#include "service/wordlookup.h"
#include "session/dictionarysession.h"
#include "settings/settings.h"
#include "support/fixtureserver.h"
#include "support/lookupwait.h"
#include "support/stubdesktop.h"
#include "window/buttonpanel.h"
#include "window/lookupwiring.h"
#include "window/mainwindow.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <atomic>

namespace lumio {
namespace {

using test::FixtureServer;
using test::replyFixture;
// The transport of the program, which also counts the requests that ran on
// the window's thread: none should.
class ObservedTransport final : public Transport {
public:
  TextReply postForm(const QString &url, const Form &form) override { return real.postForm(url, form); }
  TransferResult postFormToFile(const QString &url, const Form &form, const QString &fileName) override {
    if (QThread::currentThread() == qApp->thread())
      ++onWindowThread;
    return real.postFormToFile(url, form, fileName);
  }
  TransferResult getToFile(const QString &url, const QString &fileName) override {
    return real.getToFile(url, fileName);
  }
  std::atomic<int> onWindowThread{0};

private:
  ServiceTransport real;
};

// A reply without entries that names neighbours and suggestions.
QByteArray suggestionsReply(const QString &previous, const QString &next, const QStringList &starts) {
  QString list;
  for (const QString &word : starts)
    list += (list.isEmpty() ? "\"" : ",\"") + word + '"';
  return QStringLiteral(
             R"({"result":"ok","previous":"%1","next":"%2","count":0,"start":%3,"starts":[%4],"words":[]})")
      .arg(previous, next, QString::number(starts.size()), list)
      .toUtf8();
}

class TypingTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(server.start());
    createJsonFolders(dataRoot);
    server.setReply(QStringLiteral("EN"), QStringLiteral("light"), replyFixture("en-light.json"));
    server.setReply(QStringLiteral("EN"), QStringLiteral("LIGHTBULB"), replyFixture("en-apple.json"));

    settings.lastWords = {QStringLiteral("rad"), QStringLiteral("work"), QStringLiteral("Haus"),
                          QStringLiteral("besogne")};
    lookup.setService(server.url(), QStringLiteral("guest"), QStringLiteral("digest"));
    jump.setService(server.url(), QStringLiteral("guest"), QStringLiteral("digest"));
    connectWordLookup(window, lookup);
    session.setWordJump(&jump);
    session.setSettings(&settings);
    session.setClock([this] { return clock; });
    desktop.setMessageBox([this](const QString &text) { messages.append(text); });
    window.initialize();
    session.setActiveLanguage(English);
  }

  void type(const QString &text) { QTest::keyClicks(window.keyReceiver(), text); }
  void key(Qt::Key code, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(window.keyReceiver(), code, modifiers);
  }
  // Moves the clock on and lets the timer tick once.
  void tickAfter(quint32 ms) {
    clock += ms;
    session.onTypingTimer();
  }
  void waitForFetches() { test::waitForFetches(session, lookup); }
  int equalRequests(const QString &word) const { return server.requestCount(QStringLiteral("equal"), word); }

  QTemporaryDir dir;
  const QString dataRoot = dir.path() + '/';
  FixtureServer server;
  ObservedTransport transport;
  WordLookup lookup{transport, dataRoot};
  WordJump jump{transport, lookup};
  Settings settings{dir.path() + QStringLiteral("/lumio.conf")};
  quint32 clock = 100000;
  QStringList messages;
  DictionarySession session{lookup};
  test::StubDesktop desktop;
  MainWindow window{session, desktop};
};

TEST_F(TypingTest, TheTypedWordIsLookedUpTwoSecondsAfterTheLastKey) {
  EXPECT_EQ(session.typingTimer()->interval(), 500);
  EXPECT_TRUE(session.typingTimer()->isActive());

  type(QStringLiteral("ligh"));
  EXPECT_EQ(session.typedText(), "ligh");
  EXPECT_EQ(window.height(), 42) << "typing shows the header alone";
  tickAfter(1500);
  tickAfter(499);
  EXPECT_EQ(session.enteredWord(), "");
  EXPECT_EQ(server.requestCount(), 0) << "no lookup while typing";

  // Another key postpones the lookup by two seconds from that key.
  type(QStringLiteral("t"));
  EXPECT_EQ(session.lastKeyTick(), clock);
  tickAfter(1000);
  tickAfter(999);
  EXPECT_EQ(server.requestCount(), 0);
  tickAfter(1);
  EXPECT_EQ(session.enteredWord(), "light");
  EXPECT_FALSE(session.working());
  waitForFetches();
  EXPECT_EQ(equalRequests(QStringLiteral("light")), 1);
  EXPECT_EQ(server.requestCount(), 1);
  EXPECT_EQ(lookup.model().entries.size(), 10);
  EXPECT_EQ(session.selectedEntry(), 0);
  QCoreApplication::processEvents(); // the window lays out when the event loop turns
  EXPECT_EQ(lookup.model().translatedWord, "light");
  EXPECT_GT(window.height(), 42);

  // The caption equals the entered word now: the timer does nothing.
  tickAfter(5000);
  tickAfter(500);
  EXPECT_EQ(server.requestCount(), 1);

  // The same word again is not looked up again, but its first entry is
  // selected.
  session.selectEntry(-1);
  session.enterWord(QStringLiteral("light"));
  EXPECT_EQ(session.selectedEntry(), 0);
  EXPECT_EQ(server.requestCount(), 1);
  EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
}

TEST_F(TypingTest, EightyCharactersAtMostAndBackspace) {
  const QString eighty = QStringLiteral("a").repeated(80);
  type(eighty);
  ASSERT_EQ(session.typedText(), eighty);
  clock += 700;
  type(QStringLiteral("b"));
  EXPECT_EQ(session.typedText(), eighty) << "the 81st character is dropped";
  EXPECT_EQ(session.lastKeyTick(), clock) << "but it counts as a key";

  clock += 700;
  key(Qt::Key_Backspace);
  EXPECT_EQ(session.typedText(), QStringLiteral("a").repeated(79));
  EXPECT_EQ(session.lastKeyTick(), clock);
  type(QStringLiteral("b"));
  EXPECT_EQ(session.typedText(), QStringLiteral("a").repeated(79) + 'b');

  // Commands may put longer text there; typing still stops at 80.
  session.setTypedText(QStringLiteral("x").repeated(90));
  type(QStringLiteral("y"));
  EXPECT_EQ(session.typedText().size(), 90);
}

// Return and the keypad's Enter look the typed word up at once; the window
// shows its entries without waiting for the pause.
TEST_F(TypingTest, EnterLooksTheTypedWordUpAtOnce) {
  for (const auto &[enter, modifiers] :
       {std::pair{Qt::Key_Return, Qt::KeyboardModifiers(Qt::NoModifier)},
        std::pair{Qt::Key_Enter, Qt::KeyboardModifiers(Qt::KeypadModifier)}}) {
    SCOPED_TRACE(enter == Qt::Key_Return ? "Return" : "keypad Enter");
    server.setReply(QStringLiteral("EN"), QStringLiteral("light"), replyFixture("en-light.json"));
    session.setTypedText(QString());
    type(QStringLiteral("light"));
    const int before = server.requestCount();
    key(enter, modifiers);
    EXPECT_EQ(session.typedText(), "light") << "Enter types nothing";
    EXPECT_EQ(session.enteredWord(), "light");
    waitForFetches();
    EXPECT_EQ(server.requestCount(), before + (enter == Qt::Key_Return ? 1 : 0))
        << "fetched once, then cached";
    EXPECT_EQ(session.selectedEntry(), 0);
    QCoreApplication::processEvents(); // the window lays out when the event loop turns
    EXPECT_GT(window.height(), 42);

    // Nothing new typed: Enter again does nothing.
    key(enter, modifiers);
    EXPECT_EQ(server.requestCount(), before + (enter == Qt::Key_Return ? 1 : 0));
  }
  EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
}

// A word from elsewhere on the desktop brings the hidden window back and is
// shown at once, in its language.
TEST_F(TypingTest, AWordFromTheDesktopComesForwardInItsLanguage) {
  server.setReply(QStringLiteral("DE"), QStringLiteral("HAUS"),
                  R"({"result":"ok","previous":"HAUPT","next":"HAUT","count":1,"start":0,"starts":[],)"
                  R"("words":[{"word":"Haus","type":"n","notes":null,"id":11,"explanation":"",)"
                  R"("glyphs":null,"pict":null,"height":0,"width":0,"ext":""}],)"
                  R"("11":{"t1c":1,"t1":[{"word":"kuća","type":"f","notes":null,"id":12,"e":null,)"
                  R"("pict":null,"glyphs":null}],"t2c":0,"t2":[],"t3c":0,"t3":[]}})");
  window.show();
  window.hideFromDesktop();
  EXPECT_TRUE(window.isHidden() || window.isMinimized());
  window.lookUpText(German, QStringLiteral("Haus"));
  waitForFetches();
  EXPECT_FALSE(window.isHidden());
  EXPECT_EQ(session.activeLanguage(), German);
  EXPECT_EQ(session.typedText(), "Haus");
  EXPECT_EQ(session.enteredWord(), "Haus");
  EXPECT_EQ(server.requestCount(QStringLiteral("equal"), QStringLiteral("HAUS")), 1);
  EXPECT_EQ(server.requestCount(), 1) << "the jump's reply is the word's";
  EXPECT_EQ(session.selectedEntry(), 0);
  window.toggleShown();
  EXPECT_TRUE(window.isHidden() || window.isMinimized());
  window.toggleShown();
  EXPECT_FALSE(window.isHidden() || window.isMinimized());
}

TEST_F(TypingTest, EveryCharacterIsTypedButTheKeysOfCommands) {
  type(QStringLiteral("a b,1"));
  key(Qt::Key_Tab);
  key(Qt::Key_Return);
  key(Qt::Key_Enter, Qt::KeypadModifier);
  EXPECT_EQ(session.typedText(), "a b,1\t")
      << "blanks, punctuation and control characters are typed; Enter is not";
  // A character composed with a dead key comes from the input method.
  QInputMethodEvent composed;
  composed.setCommitString(QStringLiteral("é"));
  QApplication::sendEvent(window.keyReceiver(), &composed);
  EXPECT_EQ(session.typedText(), "a b,1\té");
  key(Qt::Key_Delete);
  key(Qt::Key_Right, Qt::AltModifier);
  EXPECT_EQ(session.typedText(), "a b,1\té") << "keys that make no character";

  while (!session.typedText().isEmpty())
    key(Qt::Key_Backspace);
  const quint32 before = session.lastKeyTick();
  clock += 300;
  // Backspace with nothing typed is a disabled command, not a character.
  key(Qt::Key_Backspace);
  EXPECT_EQ(session.typedText(), "");
  EXPECT_EQ(session.lastKeyTick(), before);
  // Ctrl+E belongs to a command that is never enabled; Ctrl+Z and Ctrl+C to
  // ones that do nothing.
  key(Qt::Key_E, Qt::ControlModifier);
  key(Qt::Key_Z, Qt::ControlModifier);
  key(Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(session.typedText(), "");
  EXPECT_TRUE(window.keyReceiver()->text().isEmpty()) << "the edit box never holds text";
}

TEST_F(TypingTest, EscapeClearsThenHides) {
  QSignalSpy hidden(&window, &MainWindow::hiddenToTray);
  window.show();
  type(QStringLiteral("lig"));
  clock += 400;
  key(Qt::Key_Escape);
  EXPECT_EQ(session.typedText(), "");
  EXPECT_EQ(window.height(), 42);
  EXPECT_EQ(session.lastKeyTick(), clock);
  EXPECT_EQ(hidden.count(), 0);
  EXPECT_TRUE(window.isVisible());
  EXPECT_FALSE(window.isMinimized());

  key(Qt::Key_Escape);
  EXPECT_EQ(hidden.count(), 1);
  // Without a notification area (as here) the window is minimised, so that
  // it can come back.
  EXPECT_TRUE(window.isHidden() || window.isMinimized());
  window.command(Command::ShowWindow)->trigger();
  EXPECT_FALSE(window.isHidden());
  EXPECT_FALSE(window.isMinimized());
  window.hide();
}

TEST_F(TypingTest, LanguageSwitchRestoresTheLastWordOfTheLanguage) {
  type(QStringLiteral("ligh"));
  clock += 3000; // no key in the last two seconds
  key(Qt::Key_G, Qt::AltModifier);
  EXPECT_EQ(session.activeLanguage(), German);
  EXPECT_EQ(lookup.model().translationLanguages, (std::array<int, 3>{0, 1, 3}));
  EXPECT_EQ(session.typedText(), "Haus");
  EXPECT_EQ(session.enteredWord(), "");
  const QImage flag = window.buttonPanel()->menuButton()->icon().pixmap(QSize(18, 12)).toImage();
  EXPECT_EQ(flag.convertToFormat(QImage::Format_RGB32),
            window.flag(German).convertToFormat(QImage::Format_RGB32));

  window.updateCommands();
  EXPECT_FALSE(window.command(Command::SwitchToGerman)->isEnabled());
  EXPECT_FALSE(window.command(Command::SwitchToGerman)->isVisible());
  EXPECT_TRUE(window.command(Command::SwitchToEnglish)->isVisible());

  // Looked up at the next tick, in German.
  tickAfter(0);
  EXPECT_EQ(session.enteredWord(), "Haus");
  waitForFetches();
  const auto requests = server.requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].lang, "DE");
  EXPECT_EQ(requests[0].word, "Haus");

  // Alt+Z switches to Serbian exactly like Alt+Y.
  key(Qt::Key_Z, Qt::AltModifier);
  EXPECT_EQ(session.activeLanguage(), Serbian);
  EXPECT_EQ(session.typedText(), "rad");
  key(Qt::Key_Y, Qt::AltModifier);
  EXPECT_EQ(session.activeLanguage(), Serbian) << "the active language's command is disabled";
  key(Qt::Key_E, Qt::AltModifier);
  EXPECT_EQ(session.activeLanguage(), English);
  EXPECT_EQ(session.typedText(), "work");
}

TEST_F(TypingTest, ALookupErrorEndsTheEnteredWordRule) {
  type(QStringLiteral("-1000000000"));
  tickAfter(2000);
  EXPECT_FALSE(session.working());
  ASSERT_EQ(messages.size(), 1);
  EXPECT_EQ(messages[0], "Can't express more than 999,999,999 in words");
  EXPECT_EQ(session.selectedEntry(), -1) << "the number entry is not selected";
  EXPECT_EQ(server.requestCount(), 0);

  // A number in range is spelt without asking the service.
  session.setTypedText(QStringLiteral("42"));
  tickAfter(2000);
  EXPECT_EQ(session.selectedEntry(), 0);
  EXPECT_EQ(lookup.model().entries.size(), 1);
  EXPECT_EQ(messages.size(), 1);
  EXPECT_EQ(server.requestCount(), 0);
}

TEST_F(TypingTest, NextAndPreviousInTheAlphabetJumpToTheNamedWord) {
  window.updateCommands();
  EXPECT_FALSE(window.command(Command::NextInAlphabet)->isVisible()) << "no word shown";
  type(QStringLiteral("light"));
  tickAfter(2000);
  waitForFetches();
  ASSERT_EQ(lookup.model().nextWord, "LIGHTBULB");

  QLabel *indicator = window.buttonPanel()->jumpIndicator();
  window.show();
  key(Qt::Key_Right, Qt::ControlModifier);
  EXPECT_TRUE(indicator->isVisible()) << "the jump shows that it works";
  waitForFetches();
  EXPECT_FALSE(indicator->isVisible());
  EXPECT_EQ(transport.onWindowThread, 0);
  EXPECT_EQ(equalRequests(QStringLiteral("LIGHTBULB")), 1);
  EXPECT_TRUE(QFile::exists(wordCacheFile(dataRoot, English, QStringLiteral("LIGHTBULB"))));
  EXPECT_EQ(session.typedText(), "apple") << "the first entry of the reply";
  EXPECT_EQ(lookup.model().previousWord, "APPLAUSE");
  EXPECT_TRUE(messages.isEmpty());

  // The timer then looks the new text up.
  tickAfter(2000);
  EXPECT_EQ(session.enteredWord(), "apple");
  window.hide();
}

TEST_F(TypingTest, KeysAreTakenWhileAJumpWaitsAndCancelIt) {
  type(QStringLiteral("light"));
  tickAfter(2000);
  waitForFetches();
  ASSERT_EQ(lookup.model().nextWord, "LIGHTBULB");
  window.show();
  QLabel *indicator = window.buttonPanel()->jumpIndicator();

  // The service takes the request and does not answer.
  server.holdReplies();
  key(Qt::Key_Right, Qt::ControlModifier);
  EXPECT_TRUE(session.jumping());
  EXPECT_TRUE(indicator->isVisible());
  ASSERT_TRUE(server.waitForHeld(1, 20000));
  tickAfter(2000);
  EXPECT_EQ(session.enteredWord(), "light") << "the typing rule rests while the jump waits";

  // A key is typed at once and ends the jump; its late reply changes nothing.
  key(Qt::Key_S);
  EXPECT_EQ(session.typedText(), "lights");
  EXPECT_FALSE(session.jumping());
  EXPECT_FALSE(indicator->isVisible());
  server.releaseReplies();
  QTest::qWait(300);
  EXPECT_EQ(session.typedText(), "lights");
  EXPECT_EQ(lookup.model().entries.first().word.text, "light");

  // A newer jump replaces one that waits: only the newer one's word arrives.
  server.holdReplies();
  session.jumpToWord(QStringLiteral("LIGHTBULB2"));
  ASSERT_TRUE(server.waitForHeld(1, 20000));
  server.setReply(QStringLiteral("EN"), QStringLiteral("APPLE"), replyFixture("en-apple.json"));
  session.jumpToWord(QStringLiteral("APPLE"));
  server.releaseReplies();
  waitForFetches();
  EXPECT_EQ(session.typedText(), "apple");
  EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
  window.hide();
}

TEST_F(TypingTest, AFailedJumpShowsTheStatusAndLeavesNothing) {
  server.setReply(QStringLiteral("EN"), QStringLiteral("lamp"),
                  suggestionsReply(QStringLiteral("LAMB"), QString(), {}));
  type(QStringLiteral("lamp"));
  tickAfter(2000);
  waitForFetches();
  ASSERT_EQ(lookup.model().previousWord, "LAMB");

  // With no entries no word is shown, so the commands are off: run the
  // jumps directly, as the commands would.
  server.setFailure(FixtureServer::Failure::ServerError);
  session.jumpToWord(lookup.model().previousWord);
  waitForFetches();
  EXPECT_EQ(messages, QStringList{QStringLiteral("500")});
  EXPECT_FALSE(QFile::exists(wordCacheFile(dataRoot, English, QStringLiteral("LAMB"))));
  EXPECT_EQ(session.typedText(), "lamp");
  EXPECT_FALSE(window.buttonPanel()->jumpIndicator()->isVisible());

  // Tried again, it works.
  server.setFailure(FixtureServer::Failure::None);
  server.setReply(QStringLiteral("EN"), QStringLiteral("LAMB"), replyFixture("en-apple.json"));
  session.jumpToWord(QStringLiteral("LAMB"));
  waitForFetches();
  EXPECT_EQ(messages.size(), 1);
  EXPECT_EQ(session.typedText(), "apple");
}

TEST_F(TypingTest, NamesFromRepliesBecomeCacheNamesOnlyAsKeys) {
  const QString outside = QStringLiteral("../../../escape");
  server.setReply(QStringLiteral("EN"), outside, replyFixture("en-apple.json"));
  session.jumpToWord(outside);
  waitForFetches();
  const auto requests = server.requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].word, outside) << "the service is asked for the name as the reply gave it";
  EXPECT_TRUE(QFile::exists(wordCacheFile(dataRoot, English, QStringLiteral("ESCAPE"))));
  EXPECT_FALSE(QFile::exists(dir.path() + QStringLiteral("/escape")));
  EXPECT_EQ(session.typedText(), "apple");

  // A name without key characters names no file and asks nothing.
  session.jumpToWord(QStringLiteral("..."));
  EXPECT_EQ(server.requestCount(), 1);
}

TEST_F(TypingTest, NoNeighbourMeansNoJump) {
  server.setReply(QStringLiteral("EN"), QStringLiteral("zzz"), replyFixture("en-apple.json"));
  type(QStringLiteral("zzz"));
  tickAfter(2000);
  waitForFetches();
  ASSERT_EQ(session.selectedEntry(), 0);
  const int requests = server.requestCount();
  // The reply names neighbours; drop them as a reply without them would.
  lookup.model().previousWord.clear();
  lookup.model().nextWord.clear();
  window.updateCommands();
  EXPECT_TRUE(window.command(Command::PreviousInAlphabet)->isEnabled());
  key(Qt::Key_Left, Qt::ControlModifier);
  key(Qt::Key_Right, Qt::ControlModifier);
  EXPECT_EQ(server.requestCount(), requests);
  EXPECT_EQ(session.typedText(), "zzz");
}

TEST_F(TypingTest, QuickPicksJumpToTheListedWords) {
  server.setReply(
      QStringLiteral("EN"), QStringLiteral("lamp"),
      suggestionsReply(QString(), QString(),
                       {QStringLiteral("lamp"), QStringLiteral("lamplight"), QStringLiteral("lampoon")}));
  server.setReply(QStringLiteral("EN"), QStringLiteral("LAMPOON"), replyFixture("en-apple.json"));
  type(QStringLiteral("lamp"));
  tickAfter(2000);
  waitForFetches();
  ASSERT_EQ(lookup.model().startingWords.size(), 3);

  window.updateCommands();
  QAction *f3 = window.command(Command::PickRow3);
  EXPECT_TRUE(f3->isEnabled());
  EXPECT_TRUE(f3->isVisible());
  EXPECT_EQ(f3->text(), "lampoon");
  EXPECT_FALSE(window.command(Command::PickRow4)->isEnabled());
  EXPECT_FALSE(window.command(Command::PickRow4)->isVisible());

  key(Qt::Key_F3);
  waitForFetches();
  EXPECT_EQ(equalRequests(QStringLiteral("LAMPOON")), 1) << "the pick's key is asked for";
  EXPECT_EQ(session.typedText(), "apple");
  key(Qt::Key_F4);
  EXPECT_EQ(server.requestCount(), 2) << "F4 has no word";
}

TEST_F(TypingTest, AnInflectedFormShowsItsLemmasEntriesInTheirOwnSpelling) {
  // The service answers a form with the entries of its lemma (ran: run) and
  // the lemma first among the starts.
  server.setReply(QStringLiteral("EN"), QStringLiteral("ran"), replyFixture("en-run.json"));
  server.setReply(QStringLiteral("EN"), QStringLiteral("RUN"), replyFixture("en-run.json"));
  type(QStringLiteral("ran"));
  tickAfter(2000);
  waitForFetches();
  EXPECT_EQ(session.enteredWord(), "ran");
  ASSERT_FALSE(lookup.model().entries.isEmpty());
  EXPECT_EQ(session.selectedEntry(), 0);
  // The header keeps the typed text; the entries are drawn as the lemma.
  EXPECT_EQ(session.typedText(), "ran");
  EXPECT_EQ(lookup.model().translatedWord, "run");
  EXPECT_EQ(lookup.model().entries.first().word.text, "run");

  window.updateCommands();
  EXPECT_EQ(window.command(Command::PickRow1)->text(), "run");
  key(Qt::Key_F1);
  waitForFetches();
  EXPECT_EQ(equalRequests(QStringLiteral("RUN")), 1) << "the pick's key is asked for";
  EXPECT_EQ(session.typedText(), "run");
  EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
}

TEST_F(TypingTest, ReselectWordKeepsTheSelectedEntry) {
  type(QStringLiteral("light"));
  tickAfter(2000);
  waitForFetches();
  // The entry with the same id, or the first with the same word, notes and
  // type: entries 0 and 3 of light are alike.
  const struct { int selected, reselected; } cases[] = {{6, 6}, {1, 1}, {3, 0}, {9, 9}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.selected);
    session.selectEntry(c.selected);
    session.reselectWord();
    EXPECT_EQ(session.selectedEntry(), c.reselected);
  }
  EXPECT_EQ(server.requestCount(), 1) << "read from the cache";

  // Cleared, nothing is left to select.
  session.clearWord();
  EXPECT_EQ(session.selectedEntry(), -1);
  EXPECT_EQ(window.height(), 42);
}

TEST_F(TypingTest, RefreshAndClearCache) {
  type(QStringLiteral("light"));
  tickAfter(2000);
  waitForFetches();
  const QString cached = wordCacheFile(dataRoot, English, QStringLiteral("LIGHT"));
  ASSERT_TRUE(QFile::exists(cached));

  key(Qt::Key_Space, Qt::ControlModifier | Qt::ShiftModifier);
  waitForFetches();
  EXPECT_EQ(equalRequests(QStringLiteral("light")), 2);
  EXPECT_EQ(session.typedText(), "light") << "the key is a command, not a blank";

  window.command(Command::ClearCache)->trigger();
  EXPECT_FALSE(QFile::exists(cached));
}

} // namespace
} // namespace lumio
