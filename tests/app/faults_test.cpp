// Every kind of request the program makes, against a service that
// misbehaves in every way the peer knows: the program must not crash or
// hang, must say what went wrong (or stay silent where that is its rule),
// must keep nothing but complete replies under its cache names, and the
// window must still take keys afterwards.
#include "app/loginwindow.h"
#include "dictionary/languages.h"
#include "dictionary/wordkey.h"
#include "service/datafolders.h"
#include "service/glyphset.h"
#include "service/picturedownload.h"
#include "service/pronunciation.h"
#include "service/searchlist.h"
#include "service/servicetransport.h"
#include "service/wordjump.h"
#include "service/wordlookup.h"
#include "session/dictionarysession.h"
#include "support/faultpeer.h"
#include "support/stubdesktop.h"
#include "window/lookupwiring.h"
#include "window/mainwindow.h"
#include "window/windowtestsupport.h"

#include <QApplication>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <map>
#include <tuple>

namespace lumio {
namespace {

using test::Fault;
using test::FaultPeer;
using test::RequestKind;
using namespace std::chrono_literals;
// What the user does that makes the request.
enum class Kind { Login, glyphs, Fetch, jump, Search, Picture, Speech };
constexpr Kind AllKinds[] = {Kind::Login,  Kind::glyphs,  Kind::Fetch, Kind::jump,
                             Kind::Search, Kind::Picture, Kind::Speech};

const char *kindName(Kind kind) {
  switch (kind) {
  case Kind::Login: return "login";
  case Kind::glyphs: return "glyphs";
  case Kind::Fetch: return "fetch";
  case Kind::jump: return "jump";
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

// What each kind does with each fault, one letter per fault in the order of
// test::AllFaults:
//   W  works: the user gets what was asked for, nothing is said
//   M  a message says that it failed (and the failure is not taken for success)
//   Q  quiet: it failed, and by the kind's rule nothing is said
// Login, glyphs, fetch and jump must report every failure; search, picture
// and speech fail in silence (search keeps its error, and beeps as every
// search does), unless the reply's text is shown as the service's message.
// A reply without counts or names to abuse (login's counts, a download's
// names) is a good reply to that kind: "count > array" and "../" work there.
struct ExpectedRow {
  const char *outcomes;
  Kind kind;
};
constexpr ExpectedRow Expected[] = {
    // none, refused, reset mid-body, stall, 500 HTML, 404 HTML, empty 200, truncated, wrong types,
    // count > array, "../" names, 50 MB body, not an image, not a WAV
    {"WMMMMMMMMWWMMM", Kind::Login},
    {"WMMMMMMMMMQMMM", Kind::glyphs}, // "../": the glyph numbered -1 is left out, the other one kept
    {"WMMMMMMMMMWMMM", Kind::Fetch},  // "../": the entry is shown; its names steer no path
    {"WMMMMMMMMMWMMM", Kind::jump},
    {"WQQQQQQQQQWQMM", Kind::Search}, // not an image, not a WAV: the reply's text is shown
    {"WQQQQQQQQWWQQQ", Kind::Picture},
    {"WQQQQQQQQWWQQQ", Kind::Speech},
};

char expectedOutcome(Kind kind, Fault fault) {
  const qsizetype column =
      std::find(std::begin(test::AllFaults), std::end(test::AllFaults), fault) - std::begin(test::AllFaults);
  for (const ExpectedRow &row : Expected)
    if (row.kind == kind)
      return row.outcomes[column];
  return '?';
}

// Faults that end the transfer before any usable reply: no reply status
// describes them, least of all a success.
bool transferBroken(Fault fault) {
  return fault == Fault::Refused || fault == Fault::ResetMidBody || fault == Fault::Stall;
}

// Faults whose transfer fails outright: no kind may take them for success,
// and the kinds that must report say so.
bool transferFails(Fault fault) {
  return transferBroken(fault) || fault == Fault::Html500 || fault == Fault::Html404 ||
         fault == Fault::EmptyOk;
}

bool mustReport(Kind kind) {
  return kind == Kind::Login || kind == Kind::glyphs || kind == Kind::Fetch || kind == Kind::jump;
}

// The table itself keeps the rules: no failed transfer works, and no kind
// that must report is quiet about one.
TEST(FaultTable, ExpectationsKeepTheRules) {
  ASSERT_EQ(std::size(Expected), std::size(AllKinds)) << "a row for every kind";
  for (const ExpectedRow &row : Expected) {
    SCOPED_TRACE(kindName(row.kind));
    ASSERT_EQ(std::strlen(row.outcomes), std::size(test::AllFaults));
    EXPECT_NE(std::find(std::begin(AllKinds), std::end(AllKinds), row.kind), std::end(AllKinds));
    for (const Fault fault : test::AllFaults) {
      const char expected = expectedOutcome(row.kind, fault);
      EXPECT_NE(std::strchr("WMQ", expected), nullptr) << test::FaultName(fault);
      if (fault == Fault::None) {
        EXPECT_EQ(expected, 'W');
      }
      if (transferFails(fault)) {
        EXPECT_NE(expected, 'W') << test::FaultName(fault);
      }
      if (mustReport(row.kind) && transferFails(fault)) {
        EXPECT_EQ(expected, 'M') << test::FaultName(fault) << " is a failure this kind must report";
      }
    }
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
    std::printf("\n%-8s | %-14s | %s | %s\n", "kind", "fault", "expected", "outcome");
    for (const auto &[key, outcome] : outcomes()) {
      const Kind kind = AllKinds[key.first];
      const Fault fault = Fault(key.second);
      std::printf("%-8s | %-14s | %-8c | %s\n", kindName(kind), test::FaultName(fault),
                  expectedOutcome(kind, fault), outcome.c_str());
    }
    std::fflush(stdout);
  }

protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    // Deep enough that a name with "../" would land inside the temporary
    // folder, where the scan below finds it.
    dataRoot = dir.path() + QStringLiteral("/home/cache/brevant/lumio/");
    createStartupFolders(dataRoot);
    createWindowFolders(dataRoot);
    fixture = fileBytes(QStringLiteral(LUMIO_TEST_DATA_DIR "/replies/en-light.json"));
    ASSERT_FALSE(fixture.isEmpty());
    peer.setWordReply(fixture);
  }

  void cacheLight() {
    QFile file(wordCacheFile(dataRoot, English, QStringLiteral("LIGHT")));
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
  if (kind == Kind::glyphs && (fault == Fault::NotAnImage || fault == Fault::NotAWav))
    peer.setFault(RequestKind::glyphs, Fault::None); // the list is read; the sheet is the bad part
  if (kind == Kind::jump || kind == Kind::Picture)
    cacheLight();

  TransportOptions options;
  options.connectTimeout = ConnectTimeout;
  options.stallTimeout = StallTimeout;
  ServiceTransport transport(options);
  const QString serviceUrl = peer.url();
  const QString user = QStringLiteral("guest@lumio.local");
  const QString passMd5 = QStringLiteral("0123456789abcdef0123456789abcdef");

  // The program's parts, joined as the start-up joins them.
  WordLookup lookup(transport, dataRoot);
  lookup.setService(serviceUrl, user, passMd5);
  SearchList search(transport);
  search.setService(serviceUrl, user, passMd5);
  WordJump jump(transport, lookup);
  jump.setService(serviceUrl, user, passMd5);
  PictureDownloads pictures(transport);
  Pronunciation pronunciation(transport, dataRoot,
                              SpeechService{peer.url(QStringLiteral("/v2/Http.svc/Speak")), "APPID"});
  GlyphSet glyphs;
  DictionarySession session(lookup);
  session.setPictureSource(&pictures, dataRoot, peer.siteUrl());
  test::StubDesktop desktop;
  MainWindow window(session, desktop);
  QStringList messages;
  int sounds = 0;
  desktop.setMessageBox([&messages](const QString &text) { messages << text; });
  desktop.setInformationSound([&sounds] { ++sounds; });
  connectWordLookup(window, lookup);
  session.setWordJump(&jump);
  session.setSearchList(&search);
  window.setGlyphSet(&glyphs);
  session.setPronunciation(&pronunciation);
  window.initialize();
  session.setActiveLanguage(English);
  window.show();
  QLineEdit *keys = window.keyReceiver();

  QElapsedTimer clock;
  clock.start();
  QString outcome;
  bool reported = false; // a message, or the failure's own report
  bool succeeded = false;
  switch (kind) {
  case Kind::Login: {
    LoginWindow splash(user, passMd5);
    QObject::connect(&splash, &LoginWindow::loginFailed, &splash,
                     [&messages](const QString &text) { messages << text; });
    splash.tryLogin(transport, serviceUrl);
    succeeded = splash.outcome() == LoginWindow::LoginOutcome::Accepted;
    if (succeeded)
      outcome = QStringLiteral("accepted");
    else if (splash.outcome() == LoginWindow::LoginOutcome::Refused)
      outcome = QStringLiteral("refused: the login window waits for a key");
    break;
  }
  case Kind::glyphs: {
    const GlyphLoadResult result =
        loadGlyphSet(glyphs, transport, {serviceUrl, peer.siteUrl(), user, passMd5, dataRoot});
    if (result.failed)
      messages << result.message(); // what the start-up shows
    succeeded = !result.failed && glyphs.codes.size() == 2;
    outcome = QStringLiteral("%1 glyphs").arg(glyphs.codes.size());
    break;
  }
  case Kind::Fetch: {
    QTest::keyClicks(keys, QStringLiteral("light"));
    session.enterWord(session.typedText()); // the typing timer's step, without its two seconds
    EXPECT_TRUE(QTest::qWaitFor([&] { return lookup.runningFetches() == 0; }, CaseBoundMs));
    succeeded = !session.model().entries.isEmpty();
    outcome = QStringLiteral("%1 entries shown").arg(session.model().entries.size());
    break;
  }
  case Kind::jump: {
    // The service names "lime" for any word, so a jump shows in the header.
    peer.setWordReply(fileBytes(QStringLiteral(LUMIO_TEST_DATA_DIR "/replies/ok-entries.json")));
    session.enterWord(QStringLiteral("light")); // from the cache
    ASSERT_FALSE(session.model().entries.isEmpty());
    // The next headword, then the one after it as this reply names it. The
    // jump works when the header shows the first word of the reply fetched
    // (in the "../" reply, a word like any other).
    const auto jumpAndWait = [&] {
      QTest::keyClick(keys, Qt::Key_Right, Qt::ControlModifier);
      EXPECT_TRUE(QTest::qWaitFor([&] { return !session.jumping(); }, CaseBoundMs));
    };
    jumpAndWait();
    succeeded = session.typedText() ==
                (fault == Fault::DotDotNames ? QLatin1String("../../../escape") : QLatin1String("lime"));
    jumpAndWait();
    outcome = QStringLiteral("header \"%1\"").arg(session.typedText());
    break;
  }
  case Kind::Search: {
    QTest::keyClicks(keys, QStringLiteral("light"));
    QTest::keyClick(keys, Qt::Key_F7);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !search.searching(); }, CaseBoundMs));
    succeeded = search.lastError().isEmpty() && search.count() > 0;
    outcome = search.lastError().isEmpty()
                  ? QStringLiteral("%1 terms listed").arg(search.count())
                  : QStringLiteral("silent (%1 beep): %2").arg(sounds).arg(search.lastError());
    break;
  }
  case Kind::Picture: {
    session.enterWord(QStringLiteral("light")); // entry 0 has picture 2301
    EXPECT_TRUE(QTest::qWaitFor([&] { return pictures.running() == 0; }, CaseBoundMs));
    QCoreApplication::processEvents(); // the download's end reaches the window
    const QPixmap shown = test::part<QLabel>(window, "pictureArea")->pixmap();
    succeeded = !shown.isNull();
    if (succeeded) {
      outcome = QStringLiteral("picture %1x%2 shown").arg(shown.width()).arg(shown.height());
    } else {
      const QFileInfoList stored = QDir(dataRoot + QStringLiteral("pict")).entryInfoList(QDir::Files);
      outcome = stored.isEmpty()
                    ? QStringLiteral("silent: no picture, nothing stored")
                    : QStringLiteral("silent: no picture, %1 bytes stored").arg(stored[0].size());
    }
    break;
  }
  case Kind::Speech: {
    QTest::keyClicks(keys, QStringLiteral("light"));
    QTest::keyClick(keys, Qt::Key_Q, Qt::ControlModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !pronunciation.fetching(); }, CaseBoundMs));
    const QString sound = soundFile(dataRoot, English, QStringLiteral("light"));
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
  switch (expectedOutcome(kind, fault)) {
  case 'W':
    EXPECT_TRUE(succeeded) << "did not work: " << outcome.toStdString();
    EXPECT_FALSE(reported) << "a message where all went well: " << outcome.toStdString();
    break;
  case 'M':
    EXPECT_FALSE(succeeded) << "a failure taken for success: " << outcome.toStdString();
    EXPECT_TRUE(reported) << "a failure passed in silence: " << outcome.toStdString();
    break;
  case 'Q':
    EXPECT_FALSE(succeeded) << "a failure taken for success: " << outcome.toStdString();
    EXPECT_FALSE(reported) << "a message where this kind stays silent: " << outcome.toStdString();
    if (kind == Kind::Search) {
      EXPECT_FALSE(search.lastError().isEmpty()) << "a failed search kept as an empty result";
    }
    break;
  default: ADD_FAILURE() << "no expected outcome";
  }
  // What each message says: something, briefly, and for a transfer that
  // broke off, not the success status its head may have carried.
  for (const QString &message : messages) {
    SCOPED_TRACE(message.left(200).toStdString());
    EXPECT_FALSE(message.trimmed().isEmpty()) << "an empty message";
    EXPECT_LE(message.size(), 1200) << "a message that holds a whole reply";
    if (transferBroken(fault)) {
      EXPECT_NE(message, QLatin1String("200")) << "a broken transfer reported by its success status";
      if (kind == Kind::glyphs) {
        EXPECT_FALSE(message.startsWith(QLatin1String("200 ")))
            << "a broken transfer reported by its success status";
      }
    }
    switch (kind) {
    case Kind::Login:
      EXPECT_TRUE(
          message.startsWith(QLatin1String("To use this dictionary you need active Internet connection!\n")));
      EXPECT_GT(message.size(), 62) << "the failure's own text follows";
      break;
    case Kind::glyphs: // the status (-1 for none) and the number of the last glyph read
      EXPECT_TRUE(QRegularExpression(QStringLiteral("^-?\\d+ \\d+$")).match(message).hasMatch());
      break;
    case Kind::Fetch:
      EXPECT_TRUE(
          message.startsWith(QLatin1String("\"light\" could not be had from the dictionary service:\n")));
      break;
    default: break;
    }
  }

  // Nothing modal is left open, and a typed letter reaches the header.
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  const QString before = session.typedText();
  QTest::keyClick(keys, Qt::Key_Z);
  EXPECT_EQ(session.typedText().size(), before.size() + 1) << "the window no longer takes keys";

  ASSERT_EQ(lookup.runningFetches(), 0);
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
