// Global shortcuts through the desktop portal: python3-dbusmock stands in
// for the portal on this test's own session bus, with the GlobalShortcuts
// interface (globalshortcuts_portal.py), without it, or not at all.
#include "desktop/globalshortcuts.h"

#include "desktop/portalmock.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace lumio {
namespace {

class PortalTest : public test::PortalTest {
protected:
  // How often the portal was called with a method.
  int portalCalls(const QString &method) {
    const QVariantList reply = mockCall(QStringLiteral("GetMethodCalls"), {method});
    if (reply.isEmpty())
      return -1;
    const QDBusArgument calls = reply.first().value<QDBusArgument>();
    int count = 0;
    calls.beginArray();
    while (!calls.atEnd()) {
      calls.asVariant();
      ++count;
    }
    calls.endArray();
    return count;
  }
};

TEST_F(PortalTest, ShortcutsAreBoundAndTheirKeysReported) {
  startPortal({"--template", QStringLiteral(LUMIO_TEST_DATA_DIR "/portal/globalshortcuts_portal.py")});
  GlobalShortcuts shortcuts(QDBusConnection::sessionBus());
  QSignalSpy known(&shortcuts, &GlobalShortcuts::availabilityKnown);
  shortcuts.start();
  ASSERT_TRUE(QTest::qWaitFor([&] { return known.count() == 1; }, 5000));
  EXPECT_EQ(known[0][0], true);
  ASSERT_TRUE(QTest::qWaitFor([&] { return shortcuts.state() == GlobalShortcuts::State::Ready; }, 5000));

  // The command of the menu: the desktop's dialog binds both.
  QSignalSpy bound(&shortcuts, &GlobalShortcuts::bound);
  shortcuts.bind(QString());
  ASSERT_TRUE(QTest::qWaitFor([&] { return bound.count() == 1; }, 5000));
  EXPECT_EQ(bound[0][0].toStringList(), QStringList({"Look up selection: Ctrl+Alt+L", "Show or hide Lumio"}));

  // A key pressed anywhere on the desktop.
  QSignalSpy lookups(&shortcuts, &GlobalShortcuts::lookupSelectionActivated);
  QSignalSpy toggles(&shortcuts, &GlobalShortcuts::toggleActivated);
  const auto press = [&](const char *shortcut, const QString &session) {
    mockCall(QStringLiteral("EmitSignal"),
             {QStringLiteral("org.freedesktop.portal.GlobalShortcuts"), QStringLiteral("Activated"),
              QStringLiteral("osta{sv}"),
              QVariantList{QVariant::fromValue(QDBusVariant(QVariant::fromValue(QDBusObjectPath(session)))),
                           QVariant::fromValue(QDBusVariant(QString::fromLatin1(shortcut))),
                           QVariant::fromValue(QDBusVariant(qulonglong(0))),
                           QVariant::fromValue(QDBusVariant(QVariantMap()))}});
  };
  press(GlobalShortcuts::LookupSelection, shortcuts.sessionHandle());
  ASSERT_TRUE(QTest::qWaitFor([&] { return lookups.count() == 1; }, 5000));
  press(GlobalShortcuts::Toggle, shortcuts.sessionHandle());
  ASSERT_TRUE(QTest::qWaitFor([&] { return toggles.count() == 1; }, 5000));
  // Another session's key is not Lumio's.
  press(GlobalShortcuts::Toggle, QStringLiteral("/org/freedesktop/portal/desktop/session/1_99/other"));
  QTest::qWait(200);
  EXPECT_EQ(toggles.count(), 1);

  // The next run binds again what the desktop keeps, without a dialog of
  // its own to report.
  GlobalShortcuts nextRun(QDBusConnection::sessionBus());
  QSignalSpy reported(&nextRun, &GlobalShortcuts::bound);
  nextRun.start();
  ASSERT_TRUE(QTest::qWaitFor([&] { return nextRun.state() == GlobalShortcuts::State::Ready; }, 5000));
  ASSERT_TRUE(QTest::qWaitFor([&] { return portalCalls(QStringLiteral("BindShortcuts")) == 2; }, 5000));
  EXPECT_EQ(reported.count(), 0);
}

// A portal without the interface (Debian 12's, on a desktop whose back end
// lacks it), and no portal at all: the menu command then explains.
TEST_F(PortalTest, WithoutTheInterfaceNothingIsOffered) {
  startPortal({Portal, PortalPath, QStringLiteral("org.freedesktop.portal.Settings")});
  GlobalShortcuts shortcuts(QDBusConnection::sessionBus());
  QSignalSpy known(&shortcuts, &GlobalShortcuts::availabilityKnown);
  shortcuts.start();
  ASSERT_TRUE(QTest::qWaitFor([&] { return known.count() == 1; }, 5000));
  EXPECT_EQ(known[0][0], false);
  EXPECT_FALSE(shortcuts.available());
  QSignalSpy failed(&shortcuts, &GlobalShortcuts::bindingFailed);
  shortcuts.bind(QString());
  EXPECT_EQ(failed.count(), 1);
}

TEST(NoPortalTest, NothingIsOffered) {
  GlobalShortcuts shortcuts(QDBusConnection::sessionBus());
  QSignalSpy known(&shortcuts, &GlobalShortcuts::availabilityKnown);
  shortcuts.start();
  ASSERT_TRUE(QTest::qWaitFor([&] { return known.count() == 1; }, 5000));
  EXPECT_EQ(known[0][0], false);
}

} // namespace
} // namespace lumio
