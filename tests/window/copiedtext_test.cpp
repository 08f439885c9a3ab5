// Texts copied in other programs, through the application's real clipboard
// (offscreen platform) into the real window, with the real lookup and jump
// fetching from a fixture service on 127.0.0.1: each copy that is taken up
// ends with the word's entries shown and the first one selected.
#include "dictionary/languages.h"
#include "dictionary/wordkey.h"
#include "service/datafolders.h"
#include "service/servicetransport.h"
#include "service/wordjump.h"
#include "service/wordlookup.h"
#include "session/clipboardrule.h"
#include "session/dictionarysession.h"
#include "settings/settings.h"
#include "support/fixtureserver.h"
#include "support/lookupwait.h"
#include "support/stubdesktop.h"
#include "window/clipboardmonitor.h"
#include "window/clipboardwiring.h"
#include "window/lookupwiring.h"
#include "window/mainwindow.h"
#include "window/windowtestsupport.h"

#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>
#include <QSignalSpy>
#include <QSystemTrayIcon>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace lumio {
namespace {

using test::FixtureServer;
using test::replyFixture;

QMimeData *textData(const QString &text) {
  auto *data = new QMimeData;
  data->setText(text);
  return data;
}

QMimeData *secretText(const QString &text) {
  QMimeData *data = textData(text);
  data->setData(QString::fromLatin1(PasswordManagerHintFormat), "secret");
  return data;
}

// Puts data on the clipboard (which takes it over) and lets the notice arrive.
void copy(QMimeData *data) {
  QGuiApplication::clipboard()->setMimeData(data);
  QCoreApplication::processEvents();
}

class CopiedTextTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(server.start());
    createJsonFolders(dataRoot);
    // The jump asks for the key; the lookup of another first word asks for it.
    server.setReply(QStringLiteral("EN"), QStringLiteral("LIGHT"), replyFixture("en-light.json"));
    server.setReply(QStringLiteral("EN"), QStringLiteral("LIGHTBULB"), replyFixture("en-apple.json"));
    server.setReply(QStringLiteral("EN"), QStringLiteral("apple"), replyFixture("en-apple.json"));
    lookup.setService(server.url(), QStringLiteral("guest"), QStringLiteral("digest"));
    jump.setService(server.url(), QStringLiteral("guest"), QStringLiteral("digest"));
    settings.monitorClipboard = true;
    connectWordLookup(window, lookup);
    session.setWordJump(&jump);
    session.setSettings(&settings);
    desktop.setMessageBox([this](const QString &text) { messages.append(text); });
    desktop.setTrayAvailability([] { return true; });
    window.initialize();
    session.setActiveLanguage(English);
  }

  void TearDown() override {
    window.hide();
    QGuiApplication::clipboard()->clear();
  }

  void waitForFetches() { test::waitForFetches(session, lookup); }

  QTemporaryDir dir;
  const QString dataRoot = dir.path() + '/';
  FixtureServer server;
  ServiceTransport transport;
  WordLookup lookup{transport, dataRoot};
  WordJump jump{transport, lookup};
  Settings settings{dir.path() + QStringLiteral("/lumio.conf")};
  QStringList messages;
  DictionarySession session{lookup};
  test::StubDesktop desktop;
  MainWindow window{session, desktop};
};

TEST_F(CopiedTextTest, ACopiedWordIsShownWithItsFirstEntrySelected) {
  copy(textData(QStringLiteral("Haus"))); // on the clipboard when the program starts
  ClipboardMonitor monitor(QGuiApplication::clipboard());
  connectClipboardMonitor(window, monitor);
  EXPECT_TRUE(monitor.monitorClipboard()) << "follows the setting";
  window.show();

  struct Case {
    const char *name;
    std::function<void(MainWindow &)> before;
    std::function<QMimeData *()> data;
    bool takenUp;
    int requests; // how many the copy sent to the service
    QString typed;
    int entries;
  };
  const auto hide = [](MainWindow &w) { w.hideToTray(); };
  const auto nothing = [](MainWindow &) {};
  const Case cases[] = {
      {"the start-up text, while hidden", hide, [] { return textData(QStringLiteral("Haus")); }, false, 0, "",
       0},
      {"a word with blanks around, while hidden", hide, [] { return textData(QStringLiteral(" light\r\n")); },
       true, 1, "light", 10},
      {"the same text again", nothing, [] { return textData(QStringLiteral("light")); }, false, 0, "light",
       10},
      // The reply's first entry is another word, which is looked up itself.
      {"a word whose first entry is another word", nothing,
       [] { return textData(QStringLiteral("Lightbulb")); }, true, 2, "apple", 1},
      {"a cached word", nothing, [] { return textData(QStringLiteral("light")); }, true, 0, "light", 10},
      // The typed text and the entered word already are the first entry's
      // word: the entries are shown again all the same.
      {"the word on show, another entry selected", [](MainWindow &w) { w.session().selectEntry(3); },
       [] { return textData(QStringLiteral("LIGHT")); }, true, 0, "light", 10},
      {"a word without entries", nothing, [] { return textData(QStringLiteral("zzzq")); }, true, 1, "zzzq",
       0},
      {"a password marked secret", hide, [] { return secretText(QStringLiteral("apple")); }, false, 0, "zzzq",
       0},
      {"monitor switched off by its command",
       [](MainWindow &w) { w.runCommand(w.command(Command::MonitorClipboard)); },
       [] { return textData(QStringLiteral("apple")); }, false, 0, "zzzq", 0},
      {"monitor on again: the same copy once more",
       [](MainWindow &w) { w.runCommand(w.command(Command::MonitorClipboard)); },
       [] { return textData(QStringLiteral("apple")); }, true, 0, "apple", 1},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    c.before(window);
    const bool wasHidden = window.isHidden();
    const int requestsBefore = server.requestCount();
    copy(c.data());
    waitForFetches();

    EXPECT_EQ(server.requestCount() - requestsBefore, c.requests);
    EXPECT_EQ(session.typedText(), c.typed);
    EXPECT_EQ(session.enteredWord(), c.typed) << "nothing left for the typing timer";
    EXPECT_EQ(lookup.model().entries.size(), c.entries);
    EXPECT_EQ(session.selectedEntry(), c.entries > 0 ? 0 : -1);
    if (c.entries > 0) {
      QCoreApplication::processEvents(); // the window lays out when the event loop turns
      EXPECT_GT(window.height(), 42);
    }
    // A copy taken up brings the window out of the notification area.
    EXPECT_EQ(window.isHidden(), wasHidden && !c.takenUp);
    EXPECT_EQ(window.trayIcon()->isVisible(), wasHidden && !c.takenUp);
    window.showFromTray();
  }
  EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
  for (const FixtureServer::Request &request : server.requests())
    EXPECT_NE(request.word.toLower(), "haus") << "the start-up text is not looked up";
}

TEST_F(CopiedTextTest, AFailedJumpIsShownOnceAndNotFetchedAgain) {
  ClipboardMonitor monitor(QGuiApplication::clipboard());
  connectClipboardMonitor(window, monitor);
  window.show();
  server.setFailure(FixtureServer::Failure::ServerError);
  copy(textData(QStringLiteral("dog")));
  waitForFetches();
  EXPECT_EQ(messages, QStringList{QStringLiteral("500")});
  EXPECT_EQ(server.requestCount(), 1);
  EXPECT_EQ(session.typedText(), "dog");
  EXPECT_TRUE(lookup.model().entries.isEmpty());
  EXPECT_FALSE(QFile::exists(wordCacheFile(dataRoot, English, QStringLiteral("DOG"))));
  // The typing timer finds nothing new to look up.
  session.onTypingTimer();
  waitForFetches();
  EXPECT_EQ(server.requestCount(), 1);
}

TEST_F(CopiedTextTest, WithoutSettingsTheMonitorStaysOff) {
  DictionarySession bareSession{lookup};
  MainWindow bare{bareSession};
  ClipboardMonitor monitor(QGuiApplication::clipboard());
  connectClipboardMonitor(bare, monitor);
  EXPECT_FALSE(monitor.monitorClipboard());
}

} // namespace
} // namespace lumio
