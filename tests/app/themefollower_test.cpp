// Which theme the window is drawn in: the setting, else the desktop's
// stated preference, else the application palette; and the follower that
// keeps the window in it. (The portal's part, end to end, is
// e2e.desktop_theme_follows_the_portal.)
#include "app/themefollower.h"

#include "session/dictionarysession.h"
#include "window/mainwindow.h"
#include "window/windowtestsupport.h"

#include <QAction>
#include <QApplication>
#include <QPalette>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace lumio {
namespace {

using Scheme = AppearancePortal::ColorScheme;
using Kind = Theme::Kind;

// The first test checks themeKindFor on plain values. The others build a ThemeFollower on a real
// MainWindow and watch the window's theme when the application palette, the stored setting or a
// menu command changes. The palette belongs to the whole process, so the fixture saves it and puts
// it back, and each test sets its own palette before it creates the follower. The follower gets
// the window and the settings by reference, and as a local of the test it is destroyed before
// both.
TEST(ThemeChoice, TheSettingThenTheDesktopThenThePalette) {
  const struct {
    ThemeSetting setting;
    Scheme desktop;
    bool paletteDark;
    Kind theme;
  } cases[] = {
      {ThemeSetting::System, Scheme::Dark, false, Kind::Dark},
      {ThemeSetting::System, Scheme::Light, true, Kind::Light},
      {ThemeSetting::System, Scheme::NoPreference, true, Kind::Dark},
      {ThemeSetting::System, Scheme::NoPreference, false, Kind::Light},
      {ThemeSetting::Light, Scheme::Dark, true, Kind::Light},
      {ThemeSetting::Light, Scheme::NoPreference, true, Kind::Light},
      {ThemeSetting::Dark, Scheme::Light, false, Kind::Dark},
      {ThemeSetting::Dark, Scheme::NoPreference, false, Kind::Dark},
  };
  for (const auto &c : cases) {
    // The enum values are cast to int so that a failing row prints as numbers, for instance "0 1
    // 0", and can be found in the table.
    SCOPED_TRACE(testing::Message() << int(c.setting) << " " << int(c.desktop) << " " << c.paletteDark);
    EXPECT_EQ(themeKindFor(c.setting, c.desktop, c.paletteDark), c.theme);
  }
}

// Starts from the current palette and replaces the Window colour alone, in every colour group, so
// that the tests vary nothing but the background.
QPalette paletteWithWindow(const QColor &window) {
  QPalette palette = QApplication::palette();
  palette.setColor(QPalette::Window, window);
  return palette;
}

// Without a bus there is no portal: the palette decides, and the setting
// over it.
class ThemeFollowerTest : public ::testing::Test {
protected:
  // The settings file lies in a directory of this test's own, so the user's settings are neither
  // read nor written.
  ThemeFollowerTest() : settings(dir.filePath(QStringLiteral("lumio.conf"))) {
    settings.loadSettings();
    session.setSettings(&settings);
  }
  ~ThemeFollowerTest() override { QApplication::setPalette(original); }

  // Initialised before any test body runs, so it holds the palette from before the test's own
  // changes.
  const QPalette original = QApplication::palette();
  QTemporaryDir dir;
  Settings settings;
  WordModel model;
  // Each member from here on is built on the one above it, so the order of the declarations
  // matters: C++ destroys them in reverse, the window first.
  test::HandMadeWords words{model};
  DictionarySession session{words};
  MainWindow window{session};
};

TEST_F(ThemeFollowerTest, APaletteChangeSwitchesTheWindow) {
  QApplication::setPalette(paletteWithWindow(QColor(239, 239, 239)));
  // A connection with an empty name is not connected, so the portal is settled at once, without
  // waiting for an answer.
  ThemeFollower follower(window, settings, QDBusConnection(QString()));
  EXPECT_TRUE(follower.portal().settled());
  EXPECT_EQ(&window.theme(), &Theme::light());

  // No event loop runs before the check, so the follower has to switch the window within the
  // setPalette call.
  QApplication::setPalette(paletteWithWindow(QColor(49, 54, 59)));
  EXPECT_EQ(&window.theme(), &Theme::dark());
  QApplication::setPalette(paletteWithWindow(QColor(246, 245, 244)));
  EXPECT_EQ(&window.theme(), &Theme::light());
}

TEST_F(ThemeFollowerTest, TheMenusChoiceIsStoredAndOverridesThePalette) {
  QApplication::setPalette(paletteWithWindow(QColor(49, 54, 59)));
  ThemeFollower follower(window, settings, QDBusConnection(QString()));
  EXPECT_EQ(&window.theme(), &Theme::dark());

  ASSERT_TRUE(window.runCommand(window.command(Command::ThemeLight)));
  EXPECT_EQ(&window.theme(), &Theme::light());
  EXPECT_EQ(settings.theme, ThemeSetting::Light);
  // A second Settings object reads the file again, which shows that the choice reached the disk
  // and not just the object in memory.
  Settings stored(settings.fileName());
  stored.loadSettings();
  EXPECT_EQ(stored.theme, ThemeSetting::Light) << "the choice is saved at once";
  // A palette change does not undo the choice.
  QApplication::setPalette(paletteWithWindow(QColor(53, 53, 53)));
  EXPECT_EQ(&window.theme(), &Theme::light());

  // Back on the desktop's choice the window turns dark at once, because the palette set while
  // Light was chosen, with window colour 53, 53, 53, is still in force.
  ASSERT_TRUE(window.runCommand(window.command(Command::ThemeAsDesktop)));
  EXPECT_EQ(&window.theme(), &Theme::dark()) << "as the desktop's palette is";
}

TEST_F(ThemeFollowerTest, TheStoredSettingHoldsFromTheStart) {
  QApplication::setPalette(paletteWithWindow(QColor(239, 239, 239)));
  // Set before the follower exists: its constructor has to apply the setting over the light
  // palette.
  settings.theme = ThemeSetting::Dark;
  ThemeFollower follower(window, settings, QDBusConnection(QString()));
  EXPECT_EQ(&window.theme(), &Theme::dark());
}

} // namespace
} // namespace lumio
