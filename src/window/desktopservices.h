#pragma once

#include <QString>

class QUrl;
class QWidget;

namespace lumio {

// What the window asks of the desktop: a message shown, a web address
// opened in the browser, the information sound, whether there is a
// notification area, and a file to save to. The desktop's own unless the
// window is given others (tests give theirs).
class DesktopServices {
public:
  virtual ~DesktopServices() = default;

  // A modal message box over the window.
  virtual void showMessage(QWidget *window, const QString &text);
  virtual bool openUrl(const QUrl &url);
  virtual void beep();
  virtual bool trayAvailable() const;
  // The file the person chose (a suggested name given); empty when they
  // cancel.
  virtual QString chooseSaveFile(QWidget *window, const QString &caption, const QString &suggested,
                                 const QString &filter);
};

// The desktop's own services.
DesktopServices &systemDesktop();

} // namespace lumio
