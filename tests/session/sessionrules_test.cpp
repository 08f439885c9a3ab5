// The session's rules for typing, jumps and copied texts without a window,
// over the real word lookup and jump, which fetch from a fixture service on
// 127.0.0.1, and a clock the test moves by hand.
#include "dictionary/languages.h"
#include "service/datafolders.h"
#include "service/servicetransport.h"
#include "service/wordjump.h"
#include "service/wordlookup.h"
#include "session/dictionarysession.h"
#include "support/fixtureserver.h"
#include "support/lookupwait.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace lumio {
namespace {

using test::FixtureServer;
using test::replyFixture;

class SessionRulesTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(server.start());
    createJsonFolders(dataRoot);
    // "light" as typed, and as the key a copied text's jump asks for; the
    // reply of its next headword has "apple" as its first entry.
    for (const char *word : {"light", "LIGHT"})
      server.setReply(QStringLiteral("EN"), QLatin1String(word), replyFixture("en-light.json"));
    for (const char *word : {"LIGHTBULB", "apple"})
      server.setReply(QStringLiteral("EN"), QLatin1String(word), replyFixture("en-apple.json"));
    lookup.setService(server.url(), QStringLiteral("guest"), QStringLiteral("digest"));
    jump.setService(server.url(), QStringLiteral("guest"), QStringLiteral("digest"));
    session.setWordJump(&jump);
    session.setClock([this] { return clock; });
    QObject::connect(&session, &DictionarySession::lookupFailed,
                     [this](const QString &text) { messages.append(text); });
    session.setActiveLanguage(English);
  }

  void type(const QString &text) {
    for (const QChar c : text)
      session.typeCharacter(c);
  }
  // Moves the clock on and lets the typing timer tick once.
  void tickAfter(quint32 ms) {
    clock += ms;
    session.onTypingTimer();
  }
  void waitForFetches() { test::waitForFetches(session, lookup); }
  void showLight() {
    type(QStringLiteral("light"));
    tickAfter(2000);
    waitForFetches();
    ASSERT_EQ(lookup.model().nextWord, "LIGHTBULB");
  }

  QTemporaryDir dir;
  const QString dataRoot = dir.path() + '/';
  FixtureServer server;
  ServiceTransport transport;
  WordLookup lookup{transport, dataRoot};
  WordJump jump{transport, lookup};
  quint32 clock = 100000;
  QStringList messages;
  DictionarySession session{lookup};
};

// At most 80 characters are typed; Backspace still works, and the next
// character is appended again.
TEST_F(SessionRulesTest, TypingKeepsEightyCharactersAtMost) {
  const QString eighty = QStringLiteral("a").repeated(DictionarySession::MaxTypedLength);
  type(eighty + u'b');
  EXPECT_EQ(session.typedText(), eighty);
  session.eraseLastCharacter();
  type(QStringLiteral("c"));
  EXPECT_EQ(session.typedText(), eighty.chopped(1) + u'c');
  session.eraseTypedText();
  EXPECT_EQ(session.typedText(), "");
  session.eraseLastCharacter(); // nothing to erase
  EXPECT_EQ(session.typedText(), "");
}

// A number is spelt without the service; one the speller refuses ends the
// rule with its message, and nothing is selected.
TEST_F(SessionRulesTest, ALookupErrorEndsTheEnteredWordRule) {
  type(QStringLiteral("-1000000000"));
  tickAfter(2000);
  EXPECT_FALSE(session.working());
  EXPECT_EQ(messages, QStringList{QStringLiteral("Can't express more than 999,999,999 in words")});
  EXPECT_EQ(session.selectedEntry(), -1);

  session.setTypedText(QStringLiteral("42"));
  tickAfter(2000);
  EXPECT_EQ(session.selectedEntry(), 0);
  EXPECT_EQ(lookup.model().entries.size(), 1);
  EXPECT_EQ(messages.size(), 1);
  EXPECT_EQ(server.requestCount(), 0);
}

// The jump fetches the named word off this thread, between jumpStarted and
// jumpEnded, and types its first entry's word, which the typing rule then
// looks up.
TEST_F(SessionRulesTest, TheJumpTypesTheFirstEntryOfTheNamedWord) {
  showLight();
  QSignalSpy started(&session, &DictionarySession::jumpStarted);
  QSignalSpy ended(&session, &DictionarySession::jumpEnded);
  session.jumpToWord(lookup.model().nextWord);
  EXPECT_TRUE(session.jumping());
  EXPECT_EQ(started.count(), 1);
  EXPECT_EQ(session.typedText(), "light") << "nothing changes before the reply";
  waitForFetches();
  EXPECT_EQ(ended.count(), 1);
  EXPECT_EQ(server.requestCount(QStringLiteral("equal"), QStringLiteral("LIGHTBULB")), 1);
  EXPECT_TRUE(QFile::exists(wordCacheFile(dataRoot, English, QStringLiteral("LIGHTBULB"))));
  EXPECT_EQ(session.typedText(), "apple");
  EXPECT_EQ(lookup.model().previousWord, "APPLAUSE");
  EXPECT_EQ(session.enteredWord(), "light");
  tickAfter(2000);
  EXPECT_EQ(session.enteredWord(), "apple");
  EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
}

// While a jump waits for a stalled service the typing rule rests; a key
// ends the jump at once and its late reply changes nothing; a newer jump
// replaces an older one that waits.
TEST_F(SessionRulesTest, AKeyOrANewerJumpCancelsAJumpThatWaits) {
  showLight();
  server.holdReplies();
  QSignalSpy ended(&session, &DictionarySession::jumpEnded);
  session.jumpToWord(QStringLiteral("LIGHTBULB"));
  ASSERT_TRUE(server.waitForHeld(1));
  session.setTypedText(QStringLiteral("lamp")); // no key: the rule would enter it
  tickAfter(2000);
  EXPECT_EQ(session.enteredWord(), "light") << "the typing rule rests while the jump waits";

  type(QStringLiteral("s"));
  EXPECT_FALSE(session.jumping());
  EXPECT_EQ(ended.count(), 1);
  EXPECT_EQ(session.typedText(), "lamps");
  server.releaseReplies();
  QTest::qWait(300);
  EXPECT_EQ(session.typedText(), "lamps") << "the cancelled jump's reply";

  server.holdReplies();
  session.jumpToWord(QStringLiteral("LIGHTBULB2"));
  ASSERT_TRUE(server.waitForHeld(1));
  server.setReply(QStringLiteral("EN"), QStringLiteral("APPLE"), replyFixture("en-apple.json"));
  session.jumpToWord(QStringLiteral("APPLE"));
  server.releaseReplies();
  waitForFetches();
  EXPECT_EQ(session.typedText(), "apple");
  EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
}

// A failed jump reports the reply's status and leaves the typed text and
// no file; tried again, it works.
TEST_F(SessionRulesTest, AFailedJumpReportsTheStatusAndLeavesNothing) {
  showLight();
  server.setFailure(FixtureServer::Failure::ServerError);
  session.jumpToWord(QStringLiteral("LIGHTBULB"));
  waitForFetches();
  EXPECT_EQ(messages, QStringList{QStringLiteral("500")});
  EXPECT_FALSE(session.jumping());
  EXPECT_EQ(session.typedText(), "light");
  EXPECT_FALSE(QFile::exists(wordCacheFile(dataRoot, English, QStringLiteral("LIGHTBULB"))));

  server.setFailure(FixtureServer::Failure::None);
  session.jumpToWord(QStringLiteral("LIGHTBULB"));
  waitForFetches();
  EXPECT_EQ(messages.size(), 1);
  EXPECT_EQ(session.typedText(), "apple");
}

// A copied text is typed, jumped to under its key (the reply's first entry
// becomes the typed text) and entered at once, with its first entry
// selected.
TEST_F(SessionRulesTest, ACopiedTextIsJumpedToAndEnteredAtOnce) {
  struct Case {
    const char *name;
    QString copied;
    int requests; // what the copy sent to the service
    QString typed;
    int entries;
  };
  const Case cases[] = {
      {"a word", QStringLiteral("light"), 1, QStringLiteral("light"), 10},
      {"the same word, cached", QStringLiteral("light"), 0, QStringLiteral("light"), 10},
      {"a word whose first entry is another word", QStringLiteral("Lightbulb"), 2, QStringLiteral("apple"),
       1},
      {"a word without entries", QStringLiteral("zzzq"), 1, QStringLiteral("zzzq"), 0},
      {"a text without key characters", QStringLiteral("..."), 0, QStringLiteral("..."), 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    const int before = server.requestCount();
    session.lookUpCopiedText(c.copied);
    waitForFetches();
    EXPECT_EQ(server.requestCount() - before, c.requests);
    EXPECT_EQ(session.typedText(), c.typed);
    EXPECT_EQ(session.enteredWord(), c.typed) << "nothing left for the typing rule";
    EXPECT_EQ(lookup.model().entries.size(), c.entries);
    EXPECT_EQ(session.selectedEntry(), c.entries > 0 ? 0 : -1);
  }
  EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
}

// A copied text whose jump fails is reported once; the typing rule then
// finds it entered and fetches nothing more.
TEST_F(SessionRulesTest, ACopiedTextWhoseJumpFailsIsNotFetchedAgain) {
  server.setFailure(FixtureServer::Failure::ServerError);
  session.lookUpCopiedText(QStringLiteral("dog"));
  waitForFetches();
  EXPECT_EQ(messages, QStringList{QStringLiteral("500")});
  EXPECT_EQ(session.typedText(), "dog");
  EXPECT_EQ(session.enteredWord(), "dog");
  EXPECT_TRUE(lookup.model().entries.isEmpty());
  tickAfter(2000);
  waitForFetches();
  EXPECT_EQ(server.requestCount(), 1);
  EXPECT_FALSE(QFile::exists(wordCacheFile(dataRoot, English, QStringLiteral("DOG"))));
}

} // namespace
} // namespace lumio
