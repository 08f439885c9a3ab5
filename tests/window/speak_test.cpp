// Ctrl+Q in the real window: the typed text spoken through the real speech
// request against a web site on 127.0.0.1, and the sound cache.
#include "dictionary/languages.h"
#include "service/datafolders.h"
#include "service/pronunciation.h"
#include "service/servicetransport.h"
#include "session/dictionarysession.h"
#include "support/faultpeer.h"
#include "support/sitepeer.h"
#include "window/busyindicator.h"
#include "window/buttonpanel.h"
#include "window/mainwindow.h"
#include "window/windowtestsupport.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

#include <optional>

namespace lumio {
namespace {

using test::SitePeer;
const QString SpeakPath = QStringLiteral("/v2/Http.svc/Speak");
const QByteArray Sound = test::SilentWave();

// A file that can't be opened gives "<missing>" and not an empty array, so a failed comparison
// tells an absent file from an empty one.
QByteArray contentOf(const QString &fileName) {
  QFile file(fileName);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// The members lean on those above them: dataRoot is built from dir, the session is given a pointer
// to the pronunciation, and the window refers to the session. They are destroyed from the bottom
// up, the window first and the folder last, so their order must stay.
class SpeakTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(site.start());
    createWindowFolders(dataRoot);
    site.setReply(SpeakPath, {200, Sound, "audio/wav"});
    pronunciation.emplace(transport, dataRoot,
                          SpeechService{site.url() + SpeakPath, QStringLiteral("APPID")});
    // The session gets the address of the object inside the optional, so a second emplace() or a
    // reset() after this would leave it pointing at a destroyed object.
    session.setPronunciation(&*pronunciation);
    window.initialize();
  }

  void typeIn(Language language, const QString &text) {
    session.setActiveLanguage(language);
    session.setTypedText(text);
  }
  // Ctrl+Q, and the sound's fetch, if one starts, ended.
  void ctrlQ() {
    QTest::keyClick(window.keyReceiver(), Qt::Key_Q, Qt::ControlModifier);
    // With a cached sound or nothing to say, fetching() is already false and this returns at once;
    // the 20 seconds only bound a fetch that hangs.
    EXPECT_TRUE(QTest::qWaitFor([this] { return !pronunciation->fetching(); }, 20000));
  }
  QStringList soundFiles(const char *folder) const {
    return QDir(dataRoot + QStringLiteral("wav/") + QLatin1String(folder)).entryList(QDir::Files);
  }

  QTemporaryDir dir;
  const QString dataRoot = dir.path() + '/';
  SitePeer site;
  ServiceTransport transport;
  std::optional<Pronunciation> pronunciation; // once the site has its port
  WordModel model;
  test::HandMadeWords words{model};
  DictionarySession session{words};
  MainWindow window{session};
};

TEST_F(SpeakTest, FirstPressFetchesAndStoresTheSecondPlaysFromTheCache) {
  typeIn(German, QStringLiteral("Straße"));
  ctrlQ();
  ASSERT_EQ(site.requestCount(), 1);
  EXPECT_EQ(site.lastParams().value(QStringLiteral("text")), QStringLiteral("Straße"));
  EXPECT_EQ(site.lastParams().value(QStringLiteral("language")), QStringLiteral("de"));
  EXPECT_EQ(site.lastParams().value(QStringLiteral("appId")), QStringLiteral("APPID"));
  // The cache name is the text in capitals, where ß becomes SS: Straße is stored as STRASSE, in
  // its language's folder and without an extension.
  EXPECT_EQ(contentOf(dataRoot + QStringLiteral("wav/de/STRASSE")), Sound);
  EXPECT_EQ(pronunciation->source(), QUrl::fromLocalFile(dataRoot + QStringLiteral("wav/de/STRASSE")));
  EXPECT_FALSE(window.buttonPanel()->busyIndicator()->busy()) << "the indicator turned only while it fetched";

  ctrlQ();
  EXPECT_EQ(site.requestCount(), 1) << "played from the cache";
}

TEST_F(SpeakTest, KeysAreTakenWhileASoundIsFetched) {
  typeIn(English, QStringLiteral("work"));
  // Held replies keep fetching() true while the checks below run. ctrlQ() is no use here, because
  // it would wait for a fetch that can't end yet.
  site.holdReplies();
  QTest::keyClick(window.keyReceiver(), Qt::Key_Q, Qt::ControlModifier);
  EXPECT_TRUE(pronunciation->fetching());
  EXPECT_TRUE(window.buttonPanel()->busyIndicator()->busy()) << "the indicator turns while it fetches";
  QTest::keyClicks(window.keyReceiver(), QStringLiteral("s"));
  EXPECT_EQ(session.typedText(), "works") << "typed while the sound is on its way";
  site.releaseReplies();
  EXPECT_TRUE(QTest::qWaitFor([this] { return !pronunciation->fetching(); }, 20000));
  EXPECT_FALSE(window.buttonPanel()->busyIndicator()->busy());
  // The typed text was "works" by the time the reply came, yet the file is WORK: a sound is stored
  // under the text of the moment Ctrl+Q was pressed.
  EXPECT_EQ(contentOf(dataRoot + QStringLiteral("wav/en/WORK")), Sound);
}

TEST_F(SpeakTest, SerbianAndNothingTypedSayNothing) {
  QAction *speek = window.command(Command::SpeakTypedText);
  typeIn(Serbian, QStringLiteral("rad"));
  ctrlQ();
  window.updateCommands();
  EXPECT_FALSE(speek->isEnabled());
  EXPECT_FALSE(speek->isVisible());
  EXPECT_EQ(session.typedText(), "rad") << "Ctrl+Q is no character";

  typeIn(French, QString());
  ctrlQ();
  window.updateCommands();
  EXPECT_FALSE(speek->isEnabled());
  // One count for both halves: neither the Serbian press nor the empty French one may reach the
  // site.
  EXPECT_EQ(site.requestCount(), 0);
}

TEST_F(SpeakTest, AFailedDownloadLeavesNothingAndALaterPressWorks) {
  site.setReply(SpeakPath, {500, "Internal Server Error", "text/plain"});
  typeIn(English, QStringLiteral("work"));
  ctrlQ();
  EXPECT_EQ(site.requestCount(), 1);
  // An error body kept as wav/en/WORK would be taken for the cached sound, and the next press
  // would not ask the site again.
  EXPECT_TRUE(soundFiles("en").isEmpty());

  site.setReply(SpeakPath, {200, Sound, "audio/wav"});
  ctrlQ();
  EXPECT_EQ(site.requestCount(), 2);
  EXPECT_EQ(soundFiles("en"), QStringList{QStringLiteral("WORK")});
}

} // namespace
} // namespace lumio
