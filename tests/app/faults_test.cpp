// Every kind of request the program makes, against a service that
// misbehaves in every way the peer knows: the program must not crash or
// hang, must say what went wrong (or stay silent where that is its rule),
// must keep nothing but complete replies under its cache names, and the
// window must still take keys afterwards.
#include "app/splashform.h"
#include "dictionary/languages.h"
#include "dictionary/wordkey.h"
#include "service/curlglobal.h"
#include "service/curltransport.h"
#include "service/datafolders.h"
#include "service/glyphset.h"
#include "service/picturedownload.h"
#include "service/pronunciation.h"
#include "service/searchlist.h"
#include "service/wordlookup.h"
#include "support/faultpeer.h"
#include "window/lookupwiring.h"
#include "window/mainform.h"
#include "window/picturewiring.h"
#include "window/pronunciationwiring.h"
#include "window/wordjump.h"

#include <QApplication>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <map>
#include <tuple>

namespace lumio {
namespace {

using test::Fault;
using test::FaultPeer;
using test::RequestKind;
using namespace std::chrono_literals;

const CurlGlobal curlGlobal;

// What the user does that makes the request.
enum class Kind { Login, Glyphs, Fetch, Jump, Search, Picture, Speech };
constexpr Kind AllKinds[] = {Kind::Login,  Kind::Glyphs,  Kind::Fetch, Kind::Jump,
                             Kind::Search, Kind::Picture, Kind::Speech};

const char *kindName(Kind kind) {
  switch (kind) {
  case Kind::Login: return "login";
  case Kind::Glyphs: return "glyphs";
  case Kind::Fetch: return "fetch";
  case Kind::Jump: return "jump";
  case Kind::Search: return "search";
  case Kind::Picture: return "picture";
  case Kind::Speech: return "speech";
  }
  return "?";
}

// Short time-outs, so a stalled reply ends quickly; every case must end
// well within this bound (a fetch is tried twice, a jump is made twice).
constexpr auto ConnectTimeout = 2000ms;
constexpr auto StallTimeout = 1000ms;
constexpr int CaseBoundMs = 20000;

// Faults that end the transfer without a usable reply: the kinds that
// report must say so.
bool transferFails(Fault fault) {
  switch (fault) {
  case Fault::Refused:
  case Fault::ResetMidBody:
  case Fault::Stall:
  case Fault::Html500:
  case Fault::Html404:
  case Fault::EmptyOk: return true;
  default: return false;
  }
}

QByteArray fileBytes(const QString &fileName) {
  QFile file(fileName);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString oneLine(QString text) {
  text.replace(u'\n', QLatin1String(" / "));
  return text.size() > 110 ? text.left(107) + QLatin1String("...") : text;
}

// The outcomes of every case, printed as one table when the suite ends.
std::map<std::pair<int, int>, std::string> &outcomes() {
  static std::map<std::pair<int, int>, std::string> table;
  return table;
}

class FaultTableTest : public ::testing::TestWithParam<std::tuple<Kind, Fault>> {
public:
  static void TearDownTestSuite() {
    std::printf("\n%-8s | %-14s | %s\n", "kind", "fault", "outcome");
    for (const auto &[key, outcome] : outcomes())
      std::printf("%-8s | %-14s | %s\n", kindName(AllKinds[key.first]), test::FaultName(Fault(key.second)),
                  outcome.c_str());
    std::fflush(stdout);
  }

protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    // Deep enough that a name with "../" would land inside the temporary
    // folder, where the scan below finds it.
    dataRoot = dir.path() + QStringLiteral("/home/cache/brevant/lumio/");
    CreateStartupFolders(dataRoot);
    CreateWindowFolders(dataRoot);
    fixture = fileBytes(QStringLiteral(LUMIO_TEST_DATA_DIR "/replies/en-light.json"));
    ASSERT_FALSE(fixture.isEmpty());
    peer.setWordReply(fixture);
  }

  void cacheLight() {
    QFile file(WordCacheFile(dataRoot, English, QStringLiteral("LIGHT")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(fixture);
  }

  // Every file in the temporary folder lies in the data folder, has no
  // temporary name and holds a reply the peer sent whole (or the cached
  // fixture).
  void expectOnlyCompleteReplies() {
    QDirIterator it(dir.path(), QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
      const QString file = it.next();
      SCOPED_TRACE(file.toStdString());
      EXPECT_TRUE(file.startsWith(dataRoot)) << "a file outside the data folder";
      EXPECT_FALSE(file.endsWith(QLatin1String(".part"))) << "a partial reply left behind";
      const QByteArray bytes = fileBytes(file);
      EXPECT_TRUE(bytes == fixture || peer.sentWhole(bytes))
          << "not a complete reply: " << bytes.size() << " bytes";
    }
  }

  QTemporaryDir dir;
  QString dataRoot;
  QByteArray fixture;
  FaultPeer peer;
};

TEST_P(FaultTableTest, EndsInTimeSaysWhatHappenedAndKeepsOnlyWholeReplies) {
  const auto [kind, fault] = GetParam();
  peer.setFault(fault);
  if (kind == Kind::Glyphs && (fault == Fault::NotAnImage || fault == Fault::NotAWav))
    peer.setFault(RequestKind::Glyphs, Fault::None); // the list is read; the sheet is the bad part
  if (kind == Kind::Jump || kind == Kind::Picture)
    cacheLight();

  CurlTransportOptions options;
  options.connectTimeout = ConnectTimeout;
  options.stallTimeout = StallTimeout;
  CurlTransport transport(options);
  const QString serviceUrl = peer.url();
  const QString user = QStringLiteral("guest@lumio.local");
  const QString passMd5 = QStringLiteral("0123456789abcdef0123456789abcdef");

  // The program's parts, joined as the start-up joins them.
  WordLookup lookup(transport, dataRoot);
  lookup.setService(serviceUrl, user, passMd5);
  TSearchList search(transport);
  search.setService(serviceUrl, user, passMd5);
  WordJump jump(transport, lookup);
  jump.setService(serviceUrl, user, passMd5);
  PictureDownloads pictures(transport);
  Pronunciation pronunciation(transport, dataRoot,
                              SpeechService{peer.url(QStringLiteral("/v2/Http.svc/Speak")), "APPID"});
  GlyphSet glyphs;
  TMainForm window;
  QStringList messages;
  int sounds = 0;
  window.setMessageBox([&messages](const QString &text) { messages << text; });
  window.setInformationSound([&sounds] { ++sounds; });
  ConnectWordLookup(window, lookup);
  window.setWordJump(&jump);
  window.setSearchList(&search);
  window.setGlyphSet(&glyphs);
  ConnectPictures(window, pictures, dataRoot, peer.siteUrl());
  ConnectPronunciation(window, pronunciation);
  window.Initialize();
  window.DoChangeLanguage(English);
  window.show();
  QLineEdit *keys = window.FocusMonger();

  QElapsedTimer clock;
  clock.start();
  QString outcome;
  bool reported = false; // a message, or the failure's own report
  bool succeeded = false;
  switch (kind) {
  case Kind::Login: {
    Tsplashform splash(user, passMd5);
    QObject::connect(&splash, &Tsplashform::loginFailed, &splash,
                     [&messages](const QString &text) { messages << text; });
    splash.TryLogin(transport, serviceUrl);
    succeeded = splash.outcome() == Tsplashform::LoginOutcome::Accepted;
    if (succeeded)
      outcome = QStringLiteral("accepted");
    else if (splash.outcome() == Tsplashform::LoginOutcome::Refused)
      outcome = QStringLiteral("refused: the login window waits for a key");
    break;
  }
  case Kind::Glyphs: {
    const GlyphLoadResult result =
        LoadGlyphSet(glyphs, transport, {serviceUrl, peer.siteUrl(), user, passMd5, dataRoot});
    if (result.failed)
      messages << result.message(); // what the start-up shows
    succeeded = !result.failed && glyphs.GlyphCodes.size() == 2;
    outcome = QStringLiteral("%1 glyphs").arg(glyphs.GlyphCodes.size());
    break;
  }
  case Kind::Fetch: {
    QTest::keyClicks(keys, QStringLiteral("light"));
    window.setWordEntered(window.CapCaption()); // the typing timer's step, without its two seconds
    EXPECT_TRUE(QTest::qWaitFor([&] { return lookup.threadCount() == 0; }, CaseBoundMs));
    succeeded = !window.model().WordImages.isEmpty();
    outcome = QStringLiteral("%1 entries shown").arg(window.model().WordImages.size());
    break;
  }
  case Kind::Jump: {
    // The service names "lime" for any word, so a jump shows in the header.
    peer.setWordReply(fileBytes(QStringLiteral(LUMIO_TEST_DATA_DIR "/replies/ok-entries.json")));
    window.setWordEntered(QStringLiteral("light")); // from the cache
    ASSERT_FALSE(window.model().WordImages.isEmpty());
    // The next headword, then the one after it as this reply names it.
    QTest::keyClick(keys, Qt::Key_Right, Qt::ControlModifier);
    succeeded = window.CapCaption() == QLatin1String("lime");
    QTest::keyClick(keys, Qt::Key_Right, Qt::ControlModifier);
    outcome = QStringLiteral("header \"%1\"").arg(window.CapCaption());
    break;
  }
  case Kind::Search: {
    QTest::keyClicks(keys, QStringLiteral("light"));
    QTest::keyClick(keys, Qt::Key_F7);
    succeeded = search.Count() == 3;
    outcome = search.lastError().isEmpty()
                  ? QStringLiteral("%1 terms listed").arg(search.Count())
                  : QStringLiteral("silent (%1 beep): %2").arg(sounds).arg(search.lastError());
    break;
  }
  case Kind::Picture: {
    window.setWordEntered(QStringLiteral("light")); // entry 0 has picture 2301
    EXPECT_TRUE(QTest::qWaitFor([&] { return pictures.running() == 0; }, CaseBoundMs));
    QCoreApplication::processEvents(); // the download's end reaches the window
    const QPixmap shown = window.Image1()->pixmap();
    succeeded = !shown.isNull();
    outcome = succeeded ? QStringLiteral("picture %1x%2 shown").arg(shown.width()).arg(shown.height())
                        : QStringLiteral("silent: no picture");
    break;
  }
  case Kind::Speech: {
    QTest::keyClicks(keys, QStringLiteral("light"));
    QTest::keyClick(keys, Qt::Key_Q, Qt::ControlModifier);
    const QString sound = SoundFile(dataRoot, English, QStringLiteral("light"));
    const QByteArray stored = fileBytes(sound);
    const bool played = pronunciation.source() == QUrl::fromLocalFile(sound);
    succeeded = stored == peer.goodBody(RequestKind::Speech) && played;
    if (!QFile::exists(sound))
      outcome = QStringLiteral("silent: nothing stored");
    else
      outcome = QStringLiteral("%1 bytes stored, %2")
                    .arg(stored.size())
                    .arg(played ? "played" : "silent: no sound");
    break;
  }
  }
  const qint64 elapsed = clock.elapsed();
  if (!messages.isEmpty()) {
    reported = true;
    outcome = QStringLiteral("message \"%1\"").arg(messages.join(QLatin1String(" | ")));
  }
  outcomes()[{int(std::find(std::begin(AllKinds), std::end(AllKinds), kind) - std::begin(AllKinds)),
              int(fault)}] = oneLine(outcome).toStdString();

  EXPECT_LT(elapsed, CaseBoundMs) << "the request outlived its time-outs";
  EXPECT_FALSE(outcome.isEmpty());
  if (fault == Fault::None) {
    EXPECT_TRUE(succeeded) << outcome.toStdString();
  }
  const bool mustReport =
      kind == Kind::Login || kind == Kind::Glyphs || kind == Kind::Fetch || kind == Kind::Jump;
  if (transferFails(fault)) {
    if (mustReport) {
      EXPECT_TRUE(reported) << "a failure passed in silence: " << outcome.toStdString();
    }
    EXPECT_FALSE(succeeded) << "a failure taken for success: " << outcome.toStdString();
  }
  for (const QString &message : messages) {
    EXPECT_LE(message.size(), 1200) << "a message that holds a whole reply";
    EXPECT_NE(message, QLatin1String("200")) << "a broken transfer reported by its success status";
  }

  // Nothing modal is left open, and a typed letter reaches the header.
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  const QString before = window.CapCaption();
  QTest::keyClick(keys, Qt::Key_Z);
  EXPECT_EQ(window.CapCaption().size(), before.size() + 1) << "the window no longer takes keys";

  ASSERT_EQ(lookup.threadCount(), 0);
  expectOnlyCompleteReplies();
}

INSTANTIATE_TEST_SUITE_P(EveryRequestKind, FaultTableTest,
                         ::testing::Combine(::testing::ValuesIn(AllKinds),
                                            ::testing::ValuesIn(test::AllFaults)),
                         [](const ::testing::TestParamInfo<FaultTableTest::ParamType> &param) {
                           std::string name = std::string(kindName(std::get<0>(param.param))) + "_" +
                                              test::FaultName(std::get<1>(param.param));
                           for (char &c : name)
                             if (!std::isalnum(static_cast<unsigned char>(c)))
                               c = '_';
                           return name;
                         });

} // namespace
} // namespace lumio
