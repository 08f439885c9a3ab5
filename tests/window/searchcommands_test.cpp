// The search commands of the real window: F7 and F8 against a stand-in
// search on 127.0.0.1, paging, the list under the content, the quick picks
// over the results, and replies that fail or fall short.
#include "dictionary/languages.h"
#include "service/datafolders.h"
#include "service/searchlist.h"
#include "service/servicetransport.h"
#include "service/wordjump.h"
#include "service/wordlookup.h"
#include "session/dictionarysession.h"
#include "support/fixtureserver.h"
#include "support/searchserver.h"
#include "support/searchwait.h"
#include "support/stubdesktop.h"
#include "window/listpainter.h"
#include "window/lookupwiring.h"
#include "window/mainwindow.h"

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace lumio {
namespace {

using test::FixtureServer;
using test::SearchServer;
// Runs typed keys through the real window, session and service classes against two local servers,
// one for searches and one for word lookups, so requests of the two kinds are counted apart.
// Members are declared in the order they depend on each other, from the folder and transport to
// the session and finally the window, which is therefore destroyed first.
class SearchCommandsTest : public ::testing::Test {
protected:
  void SetUp() override {
    // A failed ASSERT in SetUp keeps the test body from running, so no test starts without its
    // folder and servers.
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(searchServer.start());
    ASSERT_TRUE(wordServer.start());
    createJsonFolders(dataRoot);
    search.setService(searchServer.url(), QStringLiteral("guest"), QStringLiteral("digest"));
    // Lookups and jumps share the word server, because a jump is built on the lookup and ends in a
    // word reply.
    lookup.setService(wordServer.url(), QStringLiteral("guest"), QStringLiteral("digest"));
    jump.setService(wordServer.url(), QStringLiteral("guest"), QStringLiteral("digest"));
    connectWordLookup(window, lookup);
    session.setWordJump(&jump);
    session.setSearchList(&search);
    // The stub desktop turns sounds and message boxes into a count and a list, so the tests can
    // check them and no dialog holds up the run.
    desktop.setInformationSound([this] { ++sounds; });
    desktop.setMessageBox([this](const QString &text) { messages.append(text); });
    window.initialize();
    session.setActiveLanguage(English);
  }

  // Sends one key press per character, so text takes the same way as real typing and sets off what
  // each key does, such as clearing results.
  void type(const QString &text) { QTest::keyClicks(window.keyReceiver(), text); }
  void key(Qt::Key code, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(window.keyReceiver(), code, modifiers);
  }
  // The state of the actions is brought up to date by updateCommands, so the helper calls it
  // before the test reads text, visibility or enabled state. An unknown name gives a null pointer.
  QAction *command(const char *name) {
    QAction *action = window.findChild<QAction *>(QLatin1String(name));
    window.updateCommands();
    return action;
  }
  // The header line of the list as drawn, and its rows.
  QString drawnHeader() {
    // Draws the list once more on a surface of its own and reads the text pieces, which spares the
    // test from comparing pixels. Without a header line the result is an empty string.
    QImage surface(300, 100, QImage::Format_RGB32);
    for (const ListPiece &piece : drawList(surface, content()))
      if (piece.text.startsWith(QLatin1String("total ")))
        return piece.text;
    return {};
  }
  // Collects the present state from the search, lookup, session and window. The search is passed
  // by pointer, so its current page is what gets drawn.
  ListContent content() const {
    ListContent c;
    c.search = &search;
    c.startingWords = lookup.model().startingWords;
    c.typedText = session.typedText();
    c.activeLanguage = session.activeLanguage();
    c.listVisible = window.listVisible();
    c.listHeight = window.listHeight();
    return c;
  }

  QTemporaryDir dir;
  // Built from dir by its default initialiser, so it has to stay declared after it.
  const QString dataRoot = dir.path() + '/';
  SearchServer searchServer;
  FixtureServer wordServer;
  ServiceTransport transport;
  SearchList search{transport};
  WordLookup lookup{transport, dataRoot};
  WordJump jump{transport, lookup};
  int sounds = 0;
  QStringList messages;
  DictionarySession session{lookup};
  test::StubDesktop desktop;
  MainWindow window{session, desktop};
};

// Follows twelve terms through pages of five, five and two, then picks one and lets the jump load
// its word.
TEST_F(SearchCommandsTest, TwelveResultsOnThreePages) {
  // Set before the key, since the request leaves as soon as F7 is handled.
  searchServer.setReply(SearchServer::termsReply(12));
  type(QStringLiteral("Ab"));
  key(Qt::Key_F7);
  ASSERT_TRUE(test::searchEnded(search));
  const auto requests = searchServer.requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].value("action").value, "contains");
  EXPECT_EQ(requests[0].value("lang").value, "EN");
  EXPECT_EQ(requests[0].value("up").value, "AB") << "the key of the typed text";
  EXPECT_EQ(sounds, 2) << "once by the search, once by the command";

  EXPECT_EQ(search.count(), 12);
  EXPECT_TRUE(window.listVisible());
  EXPECT_EQ(window.listHeight(), 90);
  QCoreApplication::processEvents(); // the window lays out when the event loop turns
  EXPECT_EQ(window.height(), 42 + 90) << "no entry: the area holds only the list";
  EXPECT_EQ(drawnHeader(), "total 12, page 1 of 3");
  EXPECT_NE(window.listImage().pixel(10, 50), QColor(Qt::white).rgb()) << "the list was painted";
  // Kept to compare with the surface after paging, which shows that the window repaints its list
  // and not just its page number.
  const QImage firstPage = window.listImage().copy();
  EXPECT_EQ(command("FindPgUp")->isEnabled(), false);
  EXPECT_EQ(command("FindPgUp")->isVisible(), true);
  EXPECT_EQ(command("FindPgDn")->isEnabled(), true);

  // Pages count from 0, so two steps from the first reach page 2, drawn as "page 3 of 3".
  key(Qt::Key_PageDown);
  key(Qt::Key_PageDown);
  EXPECT_EQ(search.page(), 2);
  EXPECT_EQ(drawnHeader(), "total 12, page 3 of 3");
  EXPECT_NE(window.listImage(), firstPage) << "the window's list shows the page it is on";
  // The last page starts at term11, so F2 stands for term12 and F3 has no term left.
  EXPECT_EQ(command("f2")->text(), "term12");
  EXPECT_FALSE(command("f3")->isVisible());
  EXPECT_FALSE(command("FindPgDn")->isEnabled());
  key(Qt::Key_PageDown);
  EXPECT_EQ(search.page(), 2) << "a disabled page command does nothing";

  // Page Up goes back; F1 on the second page picks the sixth term.
  key(Qt::Key_PageUp);
  EXPECT_EQ(search.page(), 1);
  // The request is expected under the upper-case key of term6: five terms on page one, then the
  // first of page two. The reply holds another word, so a caption of "apple" proves that the text
  // came from the reply.
  wordServer.setReplyFile(QStringLiteral("EN"), QStringLiteral("TERM6"),
                          QStringLiteral(LUMIO_TEST_DATA_DIR "/replies/en-apple.json"));
  key(Qt::Key_F1);
  // The jump may be over by the time the key returns, and the spy would then wait in vain for a
  // signal already sent.
  if (session.jumping()) {
    QSignalSpy ended(&session, &DictionarySession::jumpEnded);
    ASSERT_TRUE(ended.wait(20000));
  }
  EXPECT_EQ(wordServer.requestCount(QStringLiteral("equal"), QStringLiteral("TERM6")), 1);
  EXPECT_EQ(session.typedText(), "apple");
  EXPECT_EQ(search.count(), 12) << "a jump keeps the results";
  EXPECT_TRUE(messages.isEmpty());
}

// Five terms fill exactly one page, so both page commands are visible but disabled. An empty reply
// hides them, along with the list.
TEST_F(SearchCommandsTest, FiveResultsAndNone) {
  searchServer.setReply(SearchServer::termsReply(5));
  type(QStringLiteral("term"));
  key(Qt::Key_F8);
  ASSERT_TRUE(test::searchEnded(search));
  ASSERT_EQ(searchServer.requests().size(), 1u);
  EXPECT_EQ(searchServer.requests()[0].value("action").value, "fulltext");
  // F8 sends the text as typed, whereas F7 sends its upper-case key.
  EXPECT_EQ(searchServer.requests()[0].value("word").value, "term") << "the text as typed";
  EXPECT_EQ(drawnHeader(), "total 5, page 1 of 1");
  EXPECT_FALSE(command("FindPgUp")->isEnabled());
  EXPECT_FALSE(command("FindPgDn")->isEnabled());
  EXPECT_TRUE(command("FindPgDn")->isVisible());
  EXPECT_TRUE(command("f5")->isEnabled());

  searchServer.setReply(SearchServer::termsReply({}));
  key(Qt::Key_F7);
  ASSERT_TRUE(test::searchEnded(search));
  EXPECT_EQ(search.count(), 0);
  EXPECT_FALSE(command("FindPgUp")->isVisible());
  EXPECT_FALSE(command("FindPgDn")->isVisible());
  EXPECT_FALSE(command("FindClear")->isVisible());
  EXPECT_FALSE(window.listVisible());
  EXPECT_EQ(window.height(), 42);
  // Two searches with two sounds each; one that finds nothing sounds as well.
  EXPECT_EQ(sounds, 4);
}

// Goes from an outright failure to replies that are only partly usable. Each search follows on the
// results of the one before, so the expected counts also show that old results do not linger.
TEST_F(SearchCommandsTest, RepliesThatFailOrFallShort) {
  type(QStringLiteral("term"));

  searchServer.setReply("Internal Server Error", 500, "text/plain");
  key(Qt::Key_F7);
  ASSERT_TRUE(test::searchEnded(search));
  EXPECT_EQ(search.count(), 0);
  EXPECT_EQ(sounds, 2) << "a failed search sounds all the same";
  EXPECT_TRUE(messages.isEmpty()) << "and says nothing";

  // A reply that falls short: the terms before the first that cannot be
  // read; "count" above the array is refused as a whole; "count" below it
  // takes that many.
  const struct {
    const char *reply;
    int terms;
  } shortReplies[] = {
      {R"({"result":"ok","count":3,"word":["term1","term2",7]})", 2},
      {R"({"result":"ok","count":4,"word":["term1","term2"]})", 0},
      {R"({"result":"ok","count":2,"word":["term1","term2","term3"]})", 2},
  };
  // In the first reply the number 7 is no term, which leaves two. In the second four are promised
  // and two delivered, so none is taken. In the third the count of 2 cuts off term3.
  for (const auto &c : shortReplies) {
    SCOPED_TRACE(c.reply);
    searchServer.setReply(c.reply);
    key(Qt::Key_F7);
    ASSERT_TRUE(test::searchEnded(search));
    EXPECT_EQ(search.count(), c.terms);
    EXPECT_EQ(window.listVisible(), c.terms > 0);
  }
  EXPECT_EQ(drawnHeader(), "total 2, page 1 of 1");
  EXPECT_TRUE(messages.isEmpty());

  // A page of HTML: the reply check shows its beginning, at most 1,000
  // characters of it.
  const QByteArray page = "<html><body>" + QByteArray(3000, 'x') + "</body></html>";
  searchServer.setReply(page, 200, "text/html");
  key(Qt::Key_F7);
  ASSERT_TRUE(test::searchEnded(search));
  EXPECT_EQ(search.count(), 0);
  // Exactly one message: the server error and the short replies before it added none.
  ASSERT_EQ(messages.size(), 1);
  EXPECT_EQ(messages[0], QString::fromLatin1(page.left(1000)));
  EXPECT_FALSE(window.listVisible());
}

// A service that takes the search and does not answer: the window goes on
// taking keys, and a typed character drops the search it waits for.
TEST_F(SearchCommandsTest, KeysAreTakenWhileASearchWaitsAndCancelIt) {
  // The search is pointed at the word server because this one can hold its replies back.
  search.setService(wordServer.url(), QStringLiteral("guest"), QStringLiteral("digest"));
  wordServer.holdReplies();
  type(QStringLiteral("te"));
  key(Qt::Key_F7);
  EXPECT_TRUE(search.searching());
  // Waits until the request has reached the server, so that the next key cancels a search truly
  // under way and not one still to be sent.
  ASSERT_TRUE(wordServer.waitForHeld(1, 20000));
  type(QStringLiteral("r"));
  EXPECT_EQ(session.typedText(), "ter");
  EXPECT_FALSE(search.searching());
  // Taken after the cancelling key, so that only the late reply could raise it.
  const int soundsBefore = sounds;
  wordServer.releaseReplies();
  // Keeps the event loop turning long enough for the released reply to arrive and, if it were not
  // dropped, to show an effect.
  QTest::qWait(300);
  EXPECT_EQ(sounds, soundsBefore) << "a dropped search does not end";
  EXPECT_EQ(search.count(), 0);
  EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
}

// Runs a new search before each clearing key, so every one of them has twelve results to clear by
// itself.
TEST_F(SearchCommandsTest, TypingBackspaceEscapeAndShiftF7ClearTheResults) {
  // An ASSERT inside a lambda leaves only the lambda. The test goes on after a failed search, but
  // is marked as failed.
  const auto searchTwelve = [&] {
    searchServer.setReply(SearchServer::termsReply(12));
    key(Qt::Key_F7);
    ASSERT_TRUE(test::searchEnded(search));
    ASSERT_EQ(search.count(), 12);
  };
  type(QStringLiteral("te"));
  searchTwelve();
  type(QStringLiteral("r"));
  EXPECT_EQ(search.count(), 0) << "a typed character";
  searchTwelve();
  key(Qt::Key_Backspace);
  EXPECT_EQ(search.count(), 0) << "Backspace";
  searchTwelve();
  key(Qt::Key_F7, Qt::ShiftModifier);
  EXPECT_EQ(search.count(), 0) << "Shift+F7";
  // Without results or an entry the window is down to its header again.
  EXPECT_EQ(window.height(), 42);
  searchTwelve();
  // Clears the typed text together with the results, while Shift+F7 is checked for the results
  // alone.
  key(Qt::Key_Escape);
  EXPECT_EQ(search.count(), 0) << "Escape with typed text";
  EXPECT_EQ(session.typedText(), "");
}

} // namespace
} // namespace lumio
