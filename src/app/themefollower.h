#pragma once

#include "desktop/appearanceportal.h"
#include "settings/settings.h"
#include "window/theme.h"

#include <QDBusConnection>
#include <QObject>

class QPalette;

namespace lumio {

class MainWindow;

// Which theme the window is drawn in: the setting when it names one;
// otherwise the desktop's stated preference; without one, the palette's
// window colour.
Theme::Kind themeKindFor(ThemeSetting setting, AppearancePortal::ColorScheme desktop, bool paletteDark);

// Keeps the window in the theme that applies, from the start on: it follows
// the portal's color-scheme, the application palette and the theme chosen
// in the menu (which it stores in the settings).
class ThemeFollower : public QObject {
  Q_OBJECT

public:
  ThemeFollower(MainWindow &window, Settings &settings, QDBusConnection bus);

  AppearancePortal &portal() { return portal_; }

protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  void apply();

  MainWindow &window_;
  Settings &settings_;
  AppearancePortal portal_;
};

} // namespace lumio
