/*
 * Hands each desktop request straight to Qt's own widgets and services, with one shared instance
 * for the whole program.
 */
#include "desktopservices.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <QSystemTrayIcon>
#include <QUrl>

namespace lumio {

void DesktopServices::showMessage(QWidget *window, const QString &text) {
  QMessageBox box(QMessageBox::Information, QStringLiteral("Lumio"), text, QMessageBox::Ok, window);
  // Set before exec, since changing the window flags of a visible widget hides it; exec then
  // blocks until the box is closed.
  box.setWindowFlag(Qt::WindowStaysOnTopHint);
  box.exec();
}

bool DesktopServices::openUrl(const QUrl &url) { return QDesktopServices::openUrl(url); }

void DesktopServices::beep() { QApplication::beep(); }

bool DesktopServices::trayAvailable() const { return QSystemTrayIcon::isSystemTrayAvailable(); }

QString DesktopServices::chooseSaveFile(QWidget *window, const QString &caption, const QString &suggested,
                                        const QString &filter) {
  return QFileDialog::getSaveFileName(window, caption, suggested, filter);
}

DesktopServices &systemDesktop() {
  // Built on the first call and kept until the program ends, so callers must not delete it.
  static DesktopServices desktop;
  return desktop;
}

} // namespace lumio
