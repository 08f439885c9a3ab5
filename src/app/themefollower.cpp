#include "themefollower.h"

#include "window/mainwindow.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPalette>

namespace lumio {

Theme::Kind themeKindFor(ThemeSetting setting, AppearancePortal::ColorScheme desktop, bool paletteDark) {
  using Scheme = AppearancePortal::ColorScheme;
  switch (setting) {
  case ThemeSetting::Light: return Theme::Kind::Light;
  case ThemeSetting::Dark: return Theme::Kind::Dark;
  case ThemeSetting::System: break;
  }
  if (desktop == Scheme::Dark)
    return Theme::Kind::Dark;
  if (desktop == Scheme::Light)
    return Theme::Kind::Light;
  return paletteDark ? Theme::Kind::Dark : Theme::Kind::Light;
}

ThemeFollower::ThemeFollower(MainWindow &window, Settings &settings, QDBusConnection bus)
    : window_(window), settings_(settings), portal_(std::move(bus)) {
  connect(&portal_, &AppearancePortal::colorSchemeChanged, this, &ThemeFollower::apply);
  connect(&window_, &MainWindow::themeChosen, this, [this](ThemeSetting setting) {
    settings_.theme = setting;
    settings_.saveSettings();
    apply();
  });
  // A new application palette (the desktop's style changed) comes as an
  // event to the application object, not to the window (Qt sends it to
  // child widgets only); the filter looks at one field of each event.
  QCoreApplication::instance()->installEventFilter(this);
  apply();
  portal_.start();
}

bool ThemeFollower::eventFilter(QObject *watched, QEvent *event) {
  if (watched == QCoreApplication::instance() && event->type() == QEvent::ApplicationPaletteChange)
    apply();
  return QObject::eventFilter(watched, event);
}

void ThemeFollower::apply() {
  window_.setTheme(Theme::of(
      themeKindFor(settings_.theme, portal_.colorScheme(), paletteIsDark(QGuiApplication::palette()))));
}

} // namespace lumio
