// The window over the real word lookup, with a cached reply of the service.
#include "window/lookupwiring.h"

#include "dictionary/wordkey.h"
#include "dictionary/wordtypes.h"
#include "service/datafolders.h"
#include "service/glyphset.h"
#include "service/servicetransport.h"
#include "service/wordjump.h"
#include "service/wordlookup.h"
#include "session/dictionarysession.h"
#include "support/closedport.h"
#include "support/fixtureserver.h"
#include "support/stubdesktop.h"
#include "window/busyindicator.h"
#include "window/buttonpanel.h"
#include "window/contentpainter.h"
#include "window/mainwindow.h"
#include "window/windowtestsupport.h"

#include <QFile>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace lumio {
namespace {
class LookupWiringTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    createJsonFolders(dataRoot);
    ASSERT_TRUE(QFile::copy(QStringLiteral(LUMIO_TEST_DATA_DIR "/replies/en-light.json"),
                            wordCacheFile(dataRoot, English, QStringLiteral("LIGHT"))));
    // Nothing listens there: a fetch fails at once.
    lookup.setService(closedPort.url(), {}, {});
    connectWordLookup(window, lookup);
    session.setActiveLanguageSilently(English);
    window.initialize();
  }

  QSet<int> itemsOfKind(int t) {
    QSet<int> items;
    for (const ClickStrip &strip : window.contentLayout().strips)
      if (strip.kind == t)
        items.insert(strip.index);
    return items;
  }

  const test::ClosedPort closedPort;
  QTemporaryDir dir;
  const QString dataRoot = dir.path() + '/';
  ServiceTransport transport;
  WordLookup lookup{transport, dataRoot};
  DictionarySession session{lookup};
  test::StubDesktop desktop;
  MainWindow window{session, desktop};
};

TEST_F(LookupWiringTest, CachedWordIsShownAndItsEntriesSelected) {
  // The jump to the word typed reads its reply and selects nothing.
  WordJump jump{transport, lookup};
  session.setWordJump(&jump);
  session.setTypedText(QStringLiteral("light"));
  session.jumpToWord(QStringLiteral("light"));
  ASSERT_EQ(lookup.model().entries.size(), 10);
  // Read, not yet selected: the area holds only the list of seven words.
  QCoreApplication::processEvents(); // the window lays out when the event loop turns
  EXPECT_EQ(window.height(), 42 + 90);

  session.selectEntry(0);
  EXPECT_EQ(lookup.model().translatedWord, "light");
  EXPECT_EQ(itemsOfKind(0).size(), 10);
  int rows = 0;
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(itemsOfKind(k + 1).size(), lookup.model().translations[k].size()) << k;
    rows += lookup.model().translations[k].isEmpty() ? 0 : 1;
  }
  EXPECT_GT(rows, 0);
  const int block = ContentPainter().layOut(lookup.model(), {0, -1, -1, {}, false}).blockHeight;
  EXPECT_GT(block, 21 + rows * 20);
  EXPECT_EQ(window.contentHeight(), window.translateImage().height());

  session.selectNextEntry();
  EXPECT_EQ(session.selectedEntry(), 1);
  EXPECT_EQ(lookup.model().glyphId, domainLabelNumber(u"[phys.]")) << "entry 1 is marked [phys.]";

  // Changing the caption clears the word through the lookup.
  session.setTypedText(QStringLiteral("lig"));
  EXPECT_TRUE(lookup.model().entries.isEmpty());
  EXPECT_TRUE(lookup.model().startingWords.isEmpty());
  EXPECT_EQ(window.height(), 42);
}

TEST_F(LookupWiringTest, BusyIndicatorFollowsTheFetches) {
  BusyIndicator *busyIndicator = window.buttonPanel()->busyIndicator();
  QSignalSpy done(&lookup, &WordLookup::allFetchesDone);
  lookup.lookUp(English, QStringLiteral("lamp"));
  EXPECT_FALSE(busyIndicator->isHidden());
  ASSERT_TRUE(done.wait(20000));
  EXPECT_TRUE(busyIndicator->isHidden());
}

// Counts the window's resizes.
class ResizeCounter : public QObject {
public:
  explicit ResizeCounter(QWidget *window) { window->installEventFilter(this); }
  int count = 0;

protected:
  bool eventFilter(QObject *, QEvent *event) override {
    count += event->type() == QEvent::Resize ? 1 : 0;
    return false;
  }
};

// A word's entries are laid out once, with the first entry selected: the
// window takes its new height in one step, whether the reply was in the
// cache or arrives from the service.
TEST_F(LookupWiringTest, AWordSizesTheWindowOnce) {
  test::FixtureServer service;
  ASSERT_TRUE(service.start());
  service.setReplyFile(QStringLiteral("EN"), QStringLiteral("lamp"),
                       QStringLiteral(LUMIO_TEST_DATA_DIR "/replies/en-light.json"));
  lookup.setService(service.url(), {}, {});
  window.show(); // a hidden window takes its resizes at once when shown
  ResizeCounter resizes(&window);

  for (const QString &word : {QStringLiteral("light"), QStringLiteral("lamp")}) {
    SCOPED_TRACE(word.toStdString());
    session.setTypedText(word); // the typing empties the content: one resize, to the header
    resizes.count = 0;
    QSignalSpy done(&lookup, &WordLookup::allFetchesDone);
    session.enterWord(word);
    if (lookup.runningFetches() > 0) {
      ASSERT_TRUE(done.wait(20000));
    }
    ASSERT_EQ(session.selectedEntry(), 0);
    QCoreApplication::processEvents(); // the window lays out when the event loop turns
    EXPECT_EQ(resizes.count, 1);
    EXPECT_EQ(window.contentHeight(), window.contentLayout().height() + window.listHeight());
    EXPECT_GT(window.contentHeight(), 90) << "the translations of the first entry are shown";
  }
  window.hide();
}

TEST_F(LookupWiringTest, FailedFetchIsShownOnceAndNotRepeated) {
  test::FixtureServer service;
  ASSERT_TRUE(service.start());
  service.setFailure(test::FixtureServer::Failure::ServerError);
  lookup.setService(service.url(), {}, {});
  QStringList messages;
  desktop.setMessageBox([&messages](const QString &text) { messages << text; });
  session.enterWord(QStringLiteral("lamp"));
  // The fetch fails, is tried once more by itself, and is then reported.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !messages.isEmpty(); }, 20000)) << "the failure was not reported";
  ASSERT_EQ(messages.size(), 1);
  EXPECT_TRUE(messages[0].startsWith(QStringLiteral("\"lamp\" could not be had")))
      << messages[0].toStdString();
  // The report ends the fetches: nothing is on its way, and the service saw
  // the first request and the one retry.
  EXPECT_EQ(lookup.runningFetches(), 0) << "a further fetch after the report";
  EXPECT_TRUE(window.buttonPanel()->busyIndicator()->isHidden());
  EXPECT_EQ(service.requestCount(QStringLiteral("equal"), QStringLiteral("lamp")), 2);
  QCoreApplication::processEvents(); // anything the report left queued
  EXPECT_EQ(lookup.runningFetches(), 0);
  EXPECT_EQ(messages.size(), 1);
  EXPECT_FALSE(QFile::exists(wordCacheFile(dataRoot, English, QStringLiteral("LAMP"))));
}

} // namespace
} // namespace lumio
