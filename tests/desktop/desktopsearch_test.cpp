// The desktop's search (GNOME Shell's provider, KRunner's plugin), called
// over the session bus as the shells call it, against a dictionary service
// on 127.0.0.1: the results, their descriptions, activation, and a service
// that does not answer.
#include "desktop/krunnerplugin.h"
#include "desktop/searchprovider.h"

#include "desktop/applicationid.h"
#include "dictionary/languages.h"
#include "service/servicetransport.h"
#include "support/fixtureserver.h"
#include "support/process.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QElapsedTimer>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace lumio {
namespace {

using test::FixtureServer;
using test::ProcessResult;
using test::runServing;

// A SearchProvider and a KRunnerPlugin share one WordSummaries, which fetches the words from a
// fixture server in the test process. The tests call both through gdbus under this bus name and
// compare the printed replies literally, then check the lookups they emit. The order in SetUp
// matters: the server has to run before its address is passed on, and the objects are registered
// before the name is claimed. The last test uses WordSummaries alone, without the bus.
constexpr char Service[] = "io.github.brevant.lumio.SearchTest";

// The printed reply is in gdbus's own notation, a tuple in brackets, which is why the expected
// strings below look as they do.
ProcessResult call(const char *path, const QString &method, const QStringList &arguments) {
  return runServing(QStringLiteral("gdbus"), QStringList{"call", "--session", "--dest", Service,
                                                         "--object-path", path, "--method", method} +
                                                 arguments);
}

class DesktopSearchTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(server.start());
    // The word in English and, for the order of results, in the active
    // language German.
    for (const char *language : {"EN", "DE"})
      server.setReplyFile(QLatin1String(language), QStringLiteral("lime"),
                          QStringLiteral(LUMIO_TEST_DATA_DIR "/replies/ok-entries.json"));
    // The transport's stall limit is twice the deadline set below, so with a silent service the
    // deadline is reached first.
    TransportOptions limits;
    limits.stallTimeout = std::chrono::milliseconds(2000);
    summaries = std::make_unique<WordSummaries>(std::make_unique<ServiceTransport>(limits));
    summaries->setService(server.url(), QStringLiteral("guest"), QStringLiteral("md5"));
    summaries->setDeadline(1000);
    // The provider and the plugin both take the summaries by reference, so the summaries have to
    // outlive them.
    provider = std::make_unique<SearchProvider>(*summaries);
    runner = std::make_unique<KRunnerPlugin>(*summaries);
    provider->setActiveLanguage(German);
    runner->setActiveLanguage(German);
    QDBusConnection bus = QDBusConnection::sessionBus();
    ASSERT_TRUE(provider->registerOn(bus));
    ASSERT_TRUE(runner->registerOn(bus));
    // Claimed last: a caller that sees the name on the bus finds both objects in place.
    ASSERT_TRUE(bus.registerService(QLatin1String(Service)));
  }

  // Runs even after a failed ASSERT in a test, so held replies are let go in any case. The objects
  // leave the bus while they still exist, as the members are destroyed only afterwards.
  void TearDown() override {
    server.releaseReplies();
    QDBusConnection::sessionBus().unregisterService(QLatin1String(Service));
    QDBusConnection::sessionBus().unregisterObject(QLatin1String(SearchProviderPath));
    QDBusConnection::sessionBus().unregisterObject(QLatin1String(RunnerPath));
  }

  // The order of the members is the order of use: destroyed in reverse, the plugin and the
  // provider go first, then the summaries, and the server last.
  FixtureServer server;
  std::unique_ptr<WordSummaries> summaries;
  std::unique_ptr<SearchProvider> provider;
  std::unique_ptr<KRunnerPlugin> runner;
};

// Ends with a dot, so that a method's name can be appended directly.
const QString Provider = QStringLiteral("org.gnome.Shell.SearchProvider2.");

TEST_F(DesktopSearchTest, GnomeShellFindsTheWordDescribesItAndShowsIt) {
  ProcessResult r = call(SearchProviderPath, Provider + "GetInitialResultSet", {"['lime']"});
  ASSERT_EQ(r.exitCode, 0) << r.err.constData();
  // A result's id is the language code, a colon and the word. Four requests went out, but only
  // German and English have a reply file, so there are two results.
  EXPECT_EQ(r.out.trimmed(), "(['DE:lime', 'EN:lime'],)") << "the active language's first";
  EXPECT_EQ(server.requestCount(), 4) << "every language was asked";

  r = call(SearchProviderPath, Provider + "GetResultMetas", {"['EN:lime']"});
  ASSERT_EQ(r.exitCode, 0) << r.err.constData();
  EXPECT_TRUE(r.out.contains("'name': <'lime (EN)'>")) << r.out.constData();
  EXPECT_TRUE(r.out.contains("'description': <'limeta · Limette · citron vert'>")) << r.out.constData();

  // The earlier results passed in hold only the English entry, yet both come back: the terms
  // decide, not the earlier list.
  r = call(SearchProviderPath, Provider + "GetSubsearchResultSet", {"['EN:lime']", "['lime']"});
  EXPECT_EQ(r.out.trimmed(), "(['DE:lime', 'EN:lime'],)") << r.err.constData();

  QSignalSpy lookups(provider.get(), &SearchProvider::lookupRequested);
  // The id carries the language, so "EN:lime" is looked up in English. LaunchSearch below passes
  // only terms, and its lookup therefore has the language -1.
  r = call(SearchProviderPath, Provider + "ActivateResult", {"EN:lime", "['lime']", "0"});
  EXPECT_EQ(r.exitCode, 0) << r.err.constData();
  r = call(SearchProviderPath, Provider + "LaunchSearch", {"['Kalk']", "0"});
  EXPECT_EQ(r.exitCode, 0) << r.err.constData();
  ASSERT_EQ(lookups.count(), 2);
  EXPECT_EQ(lookups[0], QVariantList({English, QStringLiteral("lime")}));
  EXPECT_EQ(lookups[1], QVariantList({-1, QStringLiteral("Kalk")}));
}

TEST_F(DesktopSearchTest, KRunnerMatchesAndRuns) {
  ProcessResult r =
      runServing(QStringLiteral("gdbus"), {"call", "--session", "--dest", Service, "--object-path",
                                           RunnerPath, "--method", "org.kde.krunner1.Match", "lime"});
  ASSERT_EQ(r.exitCode, 0) << r.err.constData();
  // The same two ids as for GNOME Shell, in the same order. The active language's match has the
  // higher values, 100 and 1.0 against 30 and 0.75, so that KRunner ranks it first too.
  EXPECT_EQ(r.out.trimmed(),
            "([('DE:lime', 'lime (DE)', 'lumio', 100, 1.0, {'subtext': <'limeta · Limette · citron vert'>}), "
            "('EN:lime', 'lime (EN)', 'lumio', 30, 0.75, {'subtext': <'limeta · Limette · "
            "citron vert'>})],)");
  // The plugin offers no extra actions. For an empty array gdbus prints the type as well, since no
  // element shows it.
  r = call(RunnerPath, QStringLiteral("org.kde.krunner1.Actions"), {});
  EXPECT_EQ(r.out.trimmed(), "(@a(sss) [],)") << r.err.constData();

  QSignalSpy lookups(runner.get(), &KRunnerPlugin::lookupRequested);
  // The second argument would name an action; it is empty because there are none.
  r = call(RunnerPath, QStringLiteral("org.kde.krunner1.Run"), {"EN:lime", ""});
  EXPECT_EQ(r.exitCode, 0) << r.err.constData();
  ASSERT_EQ(lookups.count(), 1);
  EXPECT_EQ(lookups[0], QVariantList({English, QStringLiteral("lime")}));
}

TEST_F(DesktopSearchTest, ShortTermsAndUnknownWordsGiveNoResults) {
  // The term is a list with a single one-letter word. The request count proves that the empty
  // answer comes from the length of the term and not from the service.
  ProcessResult r = call(SearchProviderPath, Provider + "GetInitialResultSet", {"['l']"});
  EXPECT_EQ(r.out.trimmed(), "(@as [],)") << r.err.constData();
  EXPECT_EQ(server.requestCount(), 0) << "one letter is not looked up";
  // Long enough to be asked for, but no reply file is set for it, so the service has no entry to
  // give.
  r = call(SearchProviderPath, Provider + "GetInitialResultSet", {"['zzyzx']"});
  EXPECT_EQ(r.out.trimmed(), "(@as [],)") << r.err.constData();
}

// A service that accepts and never answers: the shell gets an empty answer
// within the deadline, and the process goes on serving.
TEST_F(DesktopSearchTest, AStalledServiceGivesNoResultsInTime) {
  server.holdReplies();
  // The empty list is a normal reply and not a D-Bus error, although the requests are still held
  // at the server.
  ProcessResult r = call(SearchProviderPath, Provider + "GetInitialResultSet", {"['lime']"});
  EXPECT_EQ(r.out.trimmed(), "(@as [],)") << r.err.constData();
  // A second call, to the other object, shows that the first one has not blocked the process.
  r = runServing(QStringLiteral("gdbus"), {"call", "--session", "--dest", Service, "--object-path",
                                           RunnerPath, "--method", "org.kde.krunner1.Match", "lime"});
  EXPECT_EQ(r.out.trimmed(), "(@a(sssida{sv}) [],)") << r.err.constData();
  server.releaseReplies();
}

// The close while a search waits on a stalled service: the requests are
// interrupted, not waited out for the transport's 30 s stall time-out.
TEST(WordSummariesTest, DestroyingInterruptsRequestsThatWait) {
  FixtureServer server;
  ASSERT_TRUE(server.start());
  server.holdReplies();
  // Default transport options, unlike the fixture's short limits, so a destructor that waited for
  // the requests would clearly show in the time.
  auto summaries = std::make_unique<WordSummaries>(std::make_unique<ServiceTransport>());
  summaries->setService(server.url(), QStringLiteral("guest"), QStringLiteral("md5"));
  summaries->find(QStringLiteral("lime"), English);
  // Makes sure that one request for each language has reached the server. Without this the
  // destruction could come before there is anything to interrupt.
  ASSERT_TRUE(server.waitForHeld(LanguageCount));
  QElapsedTimer destroying;
  destroying.start();
  // The replies are still held at this point. Released any earlier, the requests could end by
  // themselves and the test would prove nothing.
  summaries.reset();
  EXPECT_LT(destroying.elapsed(), 10'000) << "the requests were waited out";
  server.releaseReplies();
}

} // namespace
} // namespace lumio
