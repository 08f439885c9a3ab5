// The window and the notification area: hiding and showing with and without
// a notification area, the icon, and hiding when another program takes the
// activation.
#include "session/dictionarysession.h"
#include "support/stubdesktop.h"
#include "window/mainwindow.h"
#include "window/windowtestsupport.h"

#include "dictionary/languages.h"
#include "settings/settings.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QSystemTrayIcon>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace lumio {
namespace {

// SetUp does not show the window, so that a test can first decide whether there is a notification
// area. The window is declared last because it refers to the session and the desktop, and so it is
// destroyed before them.
class TrayTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    session.setSettings(&settings);
    window.initialize();
    session.setActiveLanguage(English);
  }

  void TearDown() override { window.hide(); }

  // The window as the desktop would have it, with or without a notification area.
  void showWith(bool tray) {
    desktop.setTrayAvailability([tray] { return tray; });
    window.show();
  }
  void key(Qt::Key code) { QTest::keyClick(window.keyReceiver(), code); }
  // Without a notification area the window is minimised and not hidden, so either state counts as
  // away.
  bool away() const { return window.isHidden() || window.isMinimized(); }
  bool iconShown() { return window.trayIcon()->isVisible(); }

  QTemporaryDir dir;
  Settings settings{dir.path() + QStringLiteral("/lumio.conf")};
  WordModel model;
  test::HandMadeWords words{model};
  DictionarySession session{words};
  test::StubDesktop desktop;
  MainWindow window{session, desktop};
};

TEST_F(TrayTest, TheIconIsTheProgramsWithItsHintAndMenu) {
  QSystemTrayIcon *icon = window.trayIcon();
  ASSERT_NE(icon, nullptr);
  EXPECT_FALSE(icon->icon().isNull());
  EXPECT_FALSE(window.windowIcon().isNull());
  EXPECT_EQ(icon->toolTip(), "Tessaro Dictionary");
  EXPECT_EQ(icon->contextMenu(), window.trayMenu());
  EXPECT_FALSE(icon->isVisible()) << "present only while the window is hidden";
  EXPECT_EQ(test::part<QSystemTrayIcon>(window, "trayIcon"), icon);
}

TEST_F(TrayTest, TheIconIsMadeOnceTheWindowIsFirstPainted) {
  // Looked for with findChild, since trayIcon() hands out an icon even before the window is shown,
  // as the test above relies on.
  EXPECT_EQ(window.findChild<QSystemTrayIcon *>(), nullptr) << "made after the window is on screen";
  QSignalSpy painted(&window, &MainWindow::firstPainted);
  showWith(true);
  // wait() counts only signals that arrive while it runs, so the first painting has to come from
  // the event loop and not from within show().
  ASSERT_TRUE(painted.wait(5000));
  QSystemTrayIcon *icon = window.findChild<QSystemTrayIcon *>(QStringLiteral("trayIcon"));
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(window.trayIcon(), icon);
  EXPECT_FALSE(icon->isVisible());
}

TEST_F(TrayTest, SecondEscapeHidesAndTheWindowCanAlwaysComeBack) {
  struct Case {
    const char *name;
    bool tray;
    std::function<void(MainWindow &)> restore;
  };
  const Case cases[] = {
      {"tray, Restore", true, [](MainWindow &w) { w.command(Command::ShowWindow)->trigger(); }},
      {"tray, double click on the icon", true,
       [](MainWindow &w) { emit w.trayIcon()->activated(QSystemTrayIcon::DoubleClick); }},
      {"no tray, Restore", false, [](MainWindow &w) { w.command(Command::ShowWindow)->trigger(); }},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    showWith(c.tray);
    QSignalSpy hidden(&window, &MainWindow::hiddenToTray);
    QSignalSpy shown(&window, &MainWindow::shownFromTray);
    // There must be text for the first Escape to clear; with nothing typed it would already hide
    // the window.
    QTest::keyClicks(window.keyReceiver(), QStringLiteral("dog"));
    key(Qt::Key_Escape);
    EXPECT_EQ(session.typedText(), "");
    EXPECT_FALSE(away()) << "the first Escape only clears";
    EXPECT_FALSE(iconShown());

    key(Qt::Key_Escape);
    EXPECT_EQ(hidden.count(), 1);
    if (c.tray) {
      EXPECT_TRUE(window.isHidden());
      EXPECT_TRUE(iconShown());
      EXPECT_TRUE(window.trayIconActive());
    } else {
      // Nothing could show a hidden window again: it is minimised instead.
      EXPECT_FALSE(window.isHidden());
      EXPECT_TRUE(window.isMinimized());
      EXPECT_FALSE(iconShown());
      EXPECT_FALSE(window.trayIconActive());
    }

    c.restore(window);
    EXPECT_EQ(shown.count(), 1);
    EXPECT_FALSE(away());
    EXPECT_FALSE(iconShown());
    EXPECT_FALSE(window.trayIconActive());
    // A plain hide once the counts are checked, so that the next pass shows the window afresh with
    // its own notification area setting.
    window.hide();
  }
}

TEST_F(TrayTest, ALeftClickOnTheIconOpensTheMenuUnlessItBeginsADoubleClick) {
  showWith(true);
  window.hideToTray();
  QSignalSpy menuShown(window.trayMenu(), &QMenu::aboutToShow);

  // A single click can't be told from the start of a double click until the interval has passed,
  // so the menu has to open later, from the event loop, where wait() can see it.
  emit window.trayIcon()->activated(QSystemTrayIcon::Trigger);
  ASSERT_TRUE(menuShown.wait(5000));
  EXPECT_TRUE(window.isHidden()) << "the menu does not show the window";
  window.trayMenu()->hide();

  menuShown.clear();
  emit window.trayIcon()->activated(QSystemTrayIcon::Trigger);
  // Sent with no turn of the event loop in between, so the first click's menu is still pending
  // when the double click cancels it.
  emit window.trayIcon()->activated(QSystemTrayIcon::DoubleClick);
  EXPECT_FALSE(window.isHidden());
  // The extra 100 ms give the count of 0 its meaning: with an interval of 400 ms, a menu that was
  // not cancelled would open before the 500 ms are over.
  QTest::qWait(QApplication::doubleClickInterval() + 100);
  EXPECT_EQ(menuShown.count(), 0);
}

TEST_F(TrayTest, LosingTheActivationHidesOnlyWithTheSwitchOn) {
  struct Case {
    const char *name;
    bool switchOn;
    bool tray;
    bool hides;
  };
  const Case cases[] = {
      {"switch off", false, true, false},
      {"switch on", true, true, true},
      {"switch on, no tray", true, false, true},
  };
  QAction *hideOnLostFocus = window.command(Command::HideOnLostFocus);
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    showWith(c.tray);
    // The command flips the switch, so it is run only when the value differs. The setting lasts
    // from pass to pass: the second case leaves it on, and the third does not run the command.
    if (settings.toTrayWithNoFocus != c.switchOn)
      window.runCommand(hideOnLostFocus);
    window.updateCommands();
    EXPECT_EQ(hideOnLostFocus->isChecked(), c.switchOn);
    QSignalSpy hidden(&window, &MainWindow::hiddenToTray);

    // Another program takes the activation.
    emit qApp->applicationStateChanged(Qt::ApplicationInactive);
    // Checked without waiting: the window must be away by the time the emit returns.
    EXPECT_EQ(away(), c.hides);
    // In the last case the window is away but minimised, so no icon is expected: c.hides is true
    // and c.tray is false.
    EXPECT_EQ(iconShown(), c.hides && c.tray);
    // Once away, losing the activation again changes nothing.
    emit qApp->applicationStateChanged(Qt::ApplicationInactive);
    EXPECT_EQ(hidden.count(), c.hides ? 1 : 0);

    // This also runs in the first case, where the window never went away, and must leave it shown
    // there too.
    window.showFromTray();
    EXPECT_FALSE(away());
    window.hide();
  }
}

} // namespace
} // namespace lumio
