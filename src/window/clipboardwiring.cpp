/*
 * Copies the window's current clipboard setting into the monitor first, because the connection
 * made next carries only later changes, then routes copied texts back to the window.
 */
#include "clipboardwiring.h"

#include "settings/settings.h"
#include "window/clipboardmonitor.h"
#include "window/mainwindow.h"

namespace lumio {

void connectClipboardMonitor(MainWindow &window, ClipboardMonitor &monitor) {
  monitor.setMonitorClipboard(window.settings() && window.settings()->monitorClipboard);
  QObject::connect(&window, &MainWindow::monitorClipboardChanged, &monitor,
                   &ClipboardMonitor::setMonitorClipboard);
  QObject::connect(&monitor, &ClipboardMonitor::textCopied, &window, &MainWindow::lookUpCopiedText);
}

} // namespace lumio
