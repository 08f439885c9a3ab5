// Pronunciation: sound file names, the speech request's address, the
// command's rule and the fetch-once-then-play flow against a real speech
// service on 127.0.0.1.
#include "dictionary/languages.h"
#include "service/datafolders.h"
#include "service/pronunciation.h"
#include "service/servicetransport.h"
#include "service/speech.h"
#include "support/faultpeer.h"
#include "support/process.h"
#include "support/sitepeer.h"
#include "support/soundserver.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <QUrl>

#include <QTest>
#include <gtest/gtest.h>

#include <optional>

using namespace lumio;
using lumio::test::ProcessResult;
using lumio::test::runForked;
using lumio::test::SharedSoundServer;
using lumio::test::SilentWave;
using lumio::test::SitePeer;

namespace {
const QString SpeakPath = QStringLiteral("/v2/Http.svc/Speak");
const QString AppId = QStringLiteral("0123456789ABCDEF0123456789ABCDEF01234567");

QByteArray contentOf(const QString &fileName) {
  QFile file(fileName);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

QStringList entriesOf(const QString &folder) {
  return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

TEST(Speech, SoundFileByLanguageFolderAndLatinKey) {
  const QString root = QStringLiteral("/data/lumio/");
  struct Case {
    int language;
    const char *text;
    const char *file; // empty: nothing to say
  };
  const Case cases[] = {
      {English, "work", "/data/lumio/wav/en/WORK"},
      {English, "Work!", "/data/lumio/wav/en/WORK"},
      {German, "Straße", "/data/lumio/wav/de/STRASSE"},
      {French, "l'été", "/data/lumio/wav/fr/LETE"},
      {French, "Lete", "/data/lumio/wav/fr/LETE"}, // case and accents aside, one sound
      {English, "B-52", "/data/lumio/wav/en/B52"},
      {Serbian, "rad", ""},
      {-1, "work", ""},
      {4, "work", ""},
      {English, "", ""},
      {English, "?!' -", ""},
      {English, "../..", ""},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(std::to_string(c.language) + " " + c.text);
    EXPECT_EQ(soundFile(root, c.language, QString::fromUtf8(c.text)), QString::fromUtf8(c.file));
  }
}

TEST(Speech, RequestAddressEncodesEveryValueAsUtf8) {
  const SpeechService service{QStringLiteral("http://127.0.0.1:8720/v2/Http.svc/Speak"), AppId};
  struct Case {
    const char *text;
    const char *language;
    const char *query;
  };
  const Case cases[] = {
      {"work", "en", "text=work&language=en"},
      {"Straße", "de", "text=Stra%C3%9Fe&language=de"},
      {"l'été", "fr", "text=l%27%C3%A9t%C3%A9&language=fr"},
      {"salt & pepper", "en", "text=salt%20%26%20pepper&language=en"},
      {"C++ 100% =#?", "en", "text=C%2B%2B%20100%25%20%3D%23%3F&language=en"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(speakUrl(service, QString::fromUtf8(c.text), QString::fromLatin1(c.language)),
              QStringLiteral("http://127.0.0.1:8720/v2/Http.svc/Speak?appId=") + AppId + u'&' +
                  QString::fromLatin1(c.query));
  }
  // A service address with a query of its own keeps it.
  EXPECT_EQ(speakUrl({QStringLiteral("https://tts.example/Speak?format=wav"), QStringLiteral("a b")},
                     QStringLiteral("x"), QStringLiteral("de")),
            QStringLiteral("https://tts.example/Speak?format=wav&appId=a%20b&text=x&language=de"));
}

TEST(Speech, SpeakIsOnWhileSomethingIsTypedInASpokenLanguage) {
  struct Case {
    int language;
    const char *typed;
    bool on;
  };
  const Case cases[] = {
      {English, "work", true}, {German, "Haus", true}, {French, "?", true}, {Serbian, "rad", false},
      {English, "", false},    {-1, "work", false},    {4, "work", false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(std::to_string(c.language) + " \"" + c.typed + "\"");
    EXPECT_EQ(speakCommandState(c.language, QString::fromUtf8(c.typed)), (CommandState{c.on, c.on}));
  }
}

// Speaks and waits for the outcome, as the window waits for spoken.
Pronunciation::Outcome spokenOutcome(Pronunciation &pronunciation, int language, const QString &text) {
  std::optional<Pronunciation::Outcome> outcome;
  const QMetaObject::Connection connection = QObject::connect(
      &pronunciation, &Pronunciation::spoken, [&outcome](const Pronunciation::Outcome &o) { outcome = o; });
  pronunciation.speak(language, text);
  EXPECT_TRUE(QTest::qWaitFor([&outcome] { return outcome.has_value(); }, 20000));
  QObject::disconnect(connection);
  return outcome.value_or(Pronunciation::Outcome{});
}

class PronunciationTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_NE(SharedSoundServer(), nullptr) << "sounds are played into a sound server of the test's own";
    ASSERT_TRUE(dir.isValid());
    root = dir.path() + u'/';
    createWindowFolders(root);
    ASSERT_TRUE(site.start());
    site.setReply(SpeakPath, {200, wav, "audio/wav"});
    pronunciation =
        std::make_unique<Pronunciation>(transport, root, SpeechService{site.url() + SpeakPath, AppId});
  }

  QTemporaryDir dir;
  QString root;
  SitePeer site;
  ServiceTransport transport;
  const QByteArray wav = SilentWave();
  std::unique_ptr<Pronunciation> pronunciation;
};

TEST_F(PronunciationTest, FirstPressFetchesAndStoresSecondPlaysFromTheCache) {
  const QString file = root + QStringLiteral("wav/en/WORK");
  const Pronunciation::Outcome first = spokenOutcome(*pronunciation, English, QStringLiteral("work"));
  EXPECT_EQ(first.fileName, file);
  EXPECT_TRUE(first.fetched);
  EXPECT_TRUE(first.played) << first.failure.toStdString();
  EXPECT_EQ(contentOf(file), wav);
  EXPECT_EQ(pronunciation->source(), QUrl::fromLocalFile(file));
  ASSERT_EQ(site.requestCount(), 1);
  EXPECT_EQ(site.targets()[0],
            SpeakPath + QStringLiteral("?appId=") + AppId + QStringLiteral("&text=work&language=en"));

  const Pronunciation::Outcome second = spokenOutcome(*pronunciation, English, QStringLiteral("Work"));
  EXPECT_FALSE(second.fetched);
  EXPECT_TRUE(second.played);
  EXPECT_EQ(pronunciation->source(), QUrl::fromLocalFile(file));
  EXPECT_EQ(site.requestCount(), 1);

  // Another language is another sound.
  const Pronunciation::Outcome german = spokenOutcome(*pronunciation, German, QStringLiteral("work"));
  EXPECT_TRUE(german.fetched);
  EXPECT_EQ(pronunciation->source(), QUrl::fromLocalFile(root + QStringLiteral("wav/de/WORK")));
  EXPECT_EQ(site.requestCount(), 2);
}

TEST_F(PronunciationTest, TextsReachTheServiceWhole) {
  struct Case {
    int language;
    const char *text;
    const char *code;
    const char *file;
  };
  const Case cases[] = {
      {German, "Straße", "de", "wav/de/STRASSE"},
      {French, "l'été", "fr", "wav/fr/LETE"},
      {English, "salt & pepper", "en", "wav/en/SALTPEPPER"},
      {English, "C++ 100%", "en", "wav/en/C100"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.text);
    const QString text = QString::fromUtf8(c.text);
    const Pronunciation::Outcome outcome = spokenOutcome(*pronunciation, c.language, text);
    EXPECT_TRUE(outcome.played) << outcome.failure.toStdString();
    EXPECT_EQ(outcome.fileName, root + QString::fromLatin1(c.file));
    const QHash<QString, QString> params = site.lastParams();
    EXPECT_EQ(params.value(QStringLiteral("appId")), AppId);
    EXPECT_EQ(params.value(QStringLiteral("text")), text);
    EXPECT_EQ(params.value(QStringLiteral("language")), QString::fromLatin1(c.code));
  }
  // Accents and case aside the sound is shared: the first text spoken decides.
  EXPECT_FALSE(spokenOutcome(*pronunciation, French, QStringLiteral("LETE")).fetched);
  EXPECT_EQ(site.requestCount(), int(std::size(cases)));
}

TEST_F(PronunciationTest, SerbianAndTextsWithoutAKeySayNothing) {
  struct Case {
    int language;
    const char *typed;
  };
  const Case cases[] = {{Serbian, "rad"}, {English, "?!"}, {English, ""}, {-1, "work"}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.typed);
    const Pronunciation::Outcome outcome =
        spokenOutcome(*pronunciation, c.language, QString::fromUtf8(c.typed));
    EXPECT_TRUE(outcome.fileName.isEmpty());
    EXPECT_FALSE(outcome.fetched);
    EXPECT_FALSE(outcome.played);
  }
  EXPECT_EQ(site.requestCount(), 0);
  EXPECT_TRUE(pronunciation->source().isEmpty());
  for (const char *folder : {"wav/yu", "wav/en"})
    EXPECT_TRUE(entriesOf(root + QString::fromLatin1(folder)).isEmpty()) << folder;
}

TEST_F(PronunciationTest, FailedFetchLeavesNothingSoALaterPressAsksAgain) {
  struct Case {
    const char *name;
    SitePeer::Reply reply;
  };
  const Case cases[] = {
      {"server error", {500, "<html>Internal Server Error</html>", "text/html"}},
      {"bad request", {400, "ArgumentException: Invalid appId", "text/plain"}},
      {"empty 200", {200, "", "audio/wav"}},
  };
  int requests = 0;
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    site.setReply(SpeakPath, c.reply);
    const Pronunciation::Outcome outcome = spokenOutcome(*pronunciation, English, QStringLiteral("work"));
    EXPECT_TRUE(outcome.fetched);
    EXPECT_FALSE(outcome.played);
    EXPECT_FALSE(outcome.failure.isEmpty());
    EXPECT_TRUE(entriesOf(root + QStringLiteral("wav/en")).isEmpty());
    EXPECT_EQ(site.requestCount(), ++requests);
  }
  EXPECT_TRUE(pronunciation->source().isEmpty());

  site.setReply(SpeakPath, {200, wav, "audio/wav"});
  const Pronunciation::Outcome later = spokenOutcome(*pronunciation, English, QStringLiteral("work"));
  EXPECT_TRUE(later.fetched);
  EXPECT_TRUE(later.played);
  EXPECT_EQ(contentOf(root + QStringLiteral("wav/en/WORK")), wav);
}

// The streams playing into the test's sound server once they number
// expected, or after 10 s.
int streamsOnceThey(int expected) {
  const QDeadlineTimer deadline(10000);
  int streams = SharedSoundServer()->streams();
  while (streams != expected && !deadline.hasExpired()) {
    QThread::msleep(20);
    streams = SharedSoundServer()->streams();
  }
  return streams;
}

TEST_F(PronunciationTest, APlayerEndedWhileItPlaysLeavesNothingBehind) {
  site.setReply(SpeakPath, {200, SilentWave(10 * 22050), "audio/wav"}); // ten seconds
  // Each round speaks and then destroys the player with its sound still
  // playing, as closing the program right after Ctrl+Q does.
  for (int round = 0; round < 50; ++round) {
    SCOPED_TRACE(round);
    const Pronunciation::Outcome outcome = spokenOutcome(*pronunciation, English, QStringLiteral("work"));
    ASSERT_TRUE(outcome.played) << outcome.failure.toStdString();
    if (round == 0) {
      ASSERT_EQ(streamsOnceThey(1), 1) << "the sound did not reach the sound server";
    }
    pronunciation =
        std::make_unique<Pronunciation>(transport, root, SpeechService{site.url() + SpeakPath, AppId});
  }
  EXPECT_EQ(site.requestCount(), 1);
  EXPECT_EQ(streamsOnceThey(0), 0) << "a destroyed player still plays";
}

TEST_F(PronunciationTest, ANewSoundReplacesTheOneThatPlays) {
  site.setReply(SpeakPath, {200, SilentWave(10 * 22050), "audio/wav"});
  ASSERT_TRUE(spokenOutcome(*pronunciation, English, QStringLiteral("work")).played);
  ASSERT_TRUE(spokenOutcome(*pronunciation, German, QStringLiteral("Arbeit")).played);
  EXPECT_EQ(streamsOnceThey(1), 1) << "two sounds at once";
  // A short sound ends by itself.
  site.setReply(SpeakPath, {200, wav, "audio/wav"});
  ASSERT_TRUE(spokenOutcome(*pronunciation, French, QStringLiteral("travail")).played);
  EXPECT_EQ(streamsOnceThey(0), 0) << "a sound that ended still holds the server";
}

// The child of SpeakAndExit: speaks a cached sound, then the process ends
// at once. Run only by that test.
TEST(DISABLED_SpeakThenExit, Child) {
  const QString root = qEnvironmentVariable("LUMIO_TEST_SPEAK_ROOT");
  ASSERT_FALSE(root.isEmpty());
  ServiceTransport transport;
  Pronunciation pronunciation(transport, root, SpeechService{QStringLiteral("http://127.0.0.1:1/"), AppId});
  const Pronunciation::Outcome outcome = spokenOutcome(pronunciation, English, QStringLiteral("work"));
  ASSERT_TRUE(outcome.played) << outcome.failure.toStdString();
  EXPECT_FALSE(outcome.fetched);
}

TEST(SpeakAndExit, TheProcessEndsCleanlyRightAfterASound) {
  ASSERT_NE(SharedSoundServer(), nullptr) << "the children play into a sound server of the test's own";
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString root = dir.path() + u'/';
  createWindowFolders(root);
  QFile sound(root + QStringLiteral("wav/en/WORK"));
  ASSERT_TRUE(sound.open(QIODevice::WriteOnly));
  sound.write(SilentWave(10 * 22050)); // still playing when the process ends
  sound.close();
  for (int run = 0; run < 50; ++run) {
    SCOPED_TRACE(run);
    const ProcessResult child = runForked(QCoreApplication::applicationFilePath(),
                                          {QStringLiteral("--gtest_also_run_disabled_tests"),
                                           QStringLiteral("--gtest_filter=DISABLED_SpeakThenExit.*")},
                                          {{QStringLiteral("LUMIO_TEST_SPEAK_ROOT"), root}}, 60000);
    ASSERT_EQ(child.exitCode, 0) << "the child crashed, failed or hung:\n" << child.out.toStdString();
    ASSERT_TRUE(child.out.contains("[  PASSED  ] 1 test")) << child.out.toStdString();
  }
}

TEST_F(PronunciationTest, AReplyThatIsNoSoundIsNotKeptSoALaterPressAsksAgain) {
  site.setReply(SpeakPath, {200, "<html>Quota exceeded</html>", "text/html"});
  const Pronunciation::Outcome outcome = spokenOutcome(*pronunciation, English, QStringLiteral("work"));
  EXPECT_TRUE(outcome.fetched);
  EXPECT_FALSE(outcome.played);
  EXPECT_FALSE(outcome.failure.isEmpty());
  EXPECT_TRUE(entriesOf(root + QStringLiteral("wav/en")).isEmpty());

  site.setReply(SpeakPath, {200, wav, "audio/wav"});
  const Pronunciation::Outcome later = spokenOutcome(*pronunciation, English, QStringLiteral("work"));
  EXPECT_TRUE(later.fetched);
  EXPECT_TRUE(later.played) << later.failure.toStdString();
  EXPECT_EQ(site.requestCount(), 2);
}

TEST_F(PronunciationTest, NoServiceLeavesNothing) {
  site.stop();
  const Pronunciation::Outcome outcome = spokenOutcome(*pronunciation, English, QStringLiteral("work"));
  EXPECT_TRUE(outcome.fetched);
  EXPECT_FALSE(outcome.played);
  EXPECT_TRUE(entriesOf(root + QStringLiteral("wav/en")).isEmpty());
}

} // namespace
