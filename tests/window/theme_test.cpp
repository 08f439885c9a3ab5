// The window's two sets of colours: every text readable on every background
// it lies on, and the menu's choice of theme.
#include "window/theme.h"

#include "session/dictionarysession.h"
#include "settings/settings.h"
#include "support/stubdesktop.h"
#include "window/mainwindow.h"
#include "window/windowtestsupport.h"

#include <QAction>
#include <QPalette>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace lumio {
namespace {

TEST(ThemeContrast, RatioAsWcagDefinesIt) {
  EXPECT_DOUBLE_EQ(contrastRatio(Qt::black, Qt::white), 21);
  EXPECT_DOUBLE_EQ(contrastRatio(Qt::white, Qt::black), 21);
  EXPECT_DOUBLE_EQ(contrastRatio(QColor(90, 90, 90), QColor(90, 90, 90)), 1);
  EXPECT_NEAR(contrastRatio(QColor(118, 118, 118), Qt::white), 4.54, 0.01); // WCAG's lightest gray on white
}

// Each text colour on each background it is drawn on: the header's and the
// entries' gradient (its top is its lightest colour in the dark set, its
// darkest in the light one), the background below it and the list's box;
// the numbers of the row marks on their paper.
struct TextPair {
  const char *what;
  QColor Theme::*text;
  QColor Theme::*background;
};

const TextPair TextPairs[] = {
    {"text on the gradient", &Theme::text, &Theme::gradientTop},
    {"text on the background", &Theme::text, &Theme::background},
    {"text in the list", &Theme::text, &Theme::listBackground},
    {"accent on the gradient", &Theme::accent, &Theme::gradientTop},
    {"accent on the background", &Theme::accent, &Theme::background},
    {"dimmed text on the gradient", &Theme::dimText, &Theme::gradientTop},
    {"dimmed text on the background", &Theme::dimText, &Theme::background},
    {"dimmed text in the list", &Theme::dimText, &Theme::listBackground},
    {"row mark numbers", &Theme::pictureInk, &Theme::picturePaper},
};

TEST(ThemeContrast, EveryDarkTextIsAtLeastFourAndAHalfToOne) {
  const Theme &dark = Theme::dark();
  for (const TextPair &pair : TextPairs) {
    const double ratio = contrastRatio(dark.*pair.text, dark.*pair.background);
    EXPECT_GE(ratio, 4.5) << pair.what << ": " << ratio;
  }
}

TEST(ThemeContrast, TheLightSetKeepsItsLookAndItsBlackText) {
  // The light set is the window's look as it always was: its black and blue
  // text is well above 4.5:1; its gray (2.7:1 on the gradient's green,
  // 3.9:1 on white) is kept as it was, so that nothing changes for those who
  // keep the light theme.
  const Theme &light = Theme::light();
  for (const TextPair &pair : TextPairs) {
    const double ratio = contrastRatio(light.*pair.text, light.*pair.background);
    if (pair.text == &Theme::dimText)
      EXPECT_GE(ratio, 2.5) << pair.what << ": " << ratio;
    else
      EXPECT_GE(ratio, 4.5) << pair.what << ": " << ratio;
  }
  EXPECT_EQ(light.text, QColor(0, 0, 0));
  EXPECT_EQ(light.background, QColor(255, 255, 255));
}

TEST(ThemePalette, AWindowColourDarkOrLight) {
  const std::pair<QColor, bool> cases[] = {
      {QColor(239, 239, 239), false}, // Fusion, Breeze
      {QColor(246, 245, 244), false}, // Adwaita
      {QColor(53, 53, 53), true},     // Fusion dark
      {QColor(49, 54, 59), true},     // Breeze Dark
      {QColor(128, 128, 128), false},
  };
  for (const auto &[window, dark] : cases) {
    QPalette palette;
    palette.setColor(QPalette::Window, window);
    EXPECT_EQ(paletteIsDark(palette), dark) << window.name().toStdString();
  }
}

class ThemeMenuTest : public ::testing::Test {
protected:
  ThemeMenuTest() : settings(dir.filePath(QStringLiteral("lumio.conf"))) {
    settings.loadSettings();
    session.setSettings(&settings);
    desktop.setMessageBox([](const QString &) {});
    window.initialize();
  }

  QTemporaryDir dir;
  Settings settings;
  WordModel model;
  test::HandMadeWords words{model};
  DictionarySession session{words};
  test::StubDesktop desktop;
  MainWindow window{session, desktop};
};

TEST_F(ThemeMenuTest, TheMenuOffersTheChoiceAndTicksTheSetting) {
  QSignalSpy chosen(&window, &MainWindow::themeChosen);
  const std::pair<const char *, ThemeSetting> cases[] = {
      {"ThemeDark", ThemeSetting::Dark},
      {"ThemeLight", ThemeSetting::Light},
      {"ThemeSystem", ThemeSetting::System},
  };
  for (const auto &[name, setting] : cases) {
    SCOPED_TRACE(name);
    chosen.clear();
    ASSERT_TRUE(window.runCommand(window.findChild<QAction *>(QLatin1String(name))));
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen[0][0].value<ThemeSetting>(), setting);
    // The window only reports the choice; the setting it ticks is stored
    // elsewhere.
    settings.theme = setting;
    window.updateCommands();
    for (const auto &[other, otherSetting] : cases)
      EXPECT_EQ(window.findChild<QAction *>(QLatin1String(other))->isChecked(), otherSetting == setting)
          << other;
  }
}

TEST_F(ThemeMenuTest, TheWindowDrawsInTheThemeItIsGiven) {
  const auto frame = [this] { return window.headerImage().pixelColor(0, 20); };
  EXPECT_EQ(&window.theme(), &Theme::light());
  EXPECT_EQ(frame(), Theme::light().frame);
  window.setTheme(Theme::dark());
  EXPECT_EQ(frame(), Theme::dark().frame);
  window.setTheme(Theme::light());
  EXPECT_EQ(frame(), Theme::light().frame);
}

} // namespace
} // namespace lumio
