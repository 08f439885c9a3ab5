/*
 * Puts test hooks in front of the desktop services that a window uses. A test stores a function
 * through a setter, and the matching override calls it; while a hook is empty, the call goes on to
 * DesktopServices with its arguments unchanged.
 */
#pragma once

#include "window/desktopservices.h"

#include <QString>
#include <QUrl>

#include <functional>

namespace lumio::test {

// The window's desktop in tests: each service that is given replaces the
// desktop's own; the others stay the desktop's.
class StubDesktop : public DesktopServices {
public:
  // Setting an empty function brings the desktop's own service back, since the override tests the
  // hook at each call.
  void setMessageBox(std::function<void(const QString &text)> show) { messageBox_ = std::move(show); }
  void setUrlOpener(std::function<bool(const QUrl &url)> open) { openUrl_ = std::move(open); }
  void setInformationSound(std::function<void()> sound) { beep_ = std::move(sound); }
  void setTrayAvailability(std::function<bool()> available) { trayAvailable_ = std::move(available); }
  void setSaveFileChooser(std::function<QString(const QString &suggested)> choose) {
    chooseSaveFile_ = std::move(choose);
  }

  // The hook gets the text without the window it belongs to.
  void showMessage(QWidget *window, const QString &text) override {
    messageBox_ ? messageBox_(text) : DesktopServices::showMessage(window, text);
  }
  bool openUrl(const QUrl &url) override { return openUrl_ ? openUrl_(url) : DesktopServices::openUrl(url); }
  void beep() override { beep_ ? beep_() : DesktopServices::beep(); }
  bool trayAvailable() const override {
    return trayAvailable_ ? trayAvailable_() : DesktopServices::trayAvailable();
  }
  // The hook sees only the suggested name and its result is returned as it is; the window, caption
  // and filter reach just the desktop's own chooser.
  QString chooseSaveFile(QWidget *window, const QString &caption, const QString &suggested,
                         const QString &filter) override {
    return chooseSaveFile_ ? chooseSaveFile_(suggested)
                           : DesktopServices::chooseSaveFile(window, caption, suggested, filter);
  }

private:
  std::function<void(const QString &)> messageBox_;
  std::function<bool(const QUrl &)> openUrl_;
  std::function<void()> beep_;
  std::function<bool()> trayAvailable_;
  std::function<QString(const QString &)> chooseSaveFile_;
};

} // namespace lumio::test
