/*
 * Connects the session's clipboard setting to the monitor, and the monitor's copied texts to the
 * window.
 */
#include "clipboardwiring.h"

#include "session/dictionarysession.h"
#include "window/clipboardmonitor.h"
#include "window/mainwindow.h"

namespace lumio {

void connectClipboardMonitor(MainWindow &window, ClipboardMonitor &monitor) {
  DictionarySession &session = window.session();
  // The connection below carries only later changes, so the present setting is copied here first.
  monitor.setMonitorClipboard(session.monitorClipboard());
  QObject::connect(&session, &DictionarySession::monitorClipboardChanged, &monitor,
                   &ClipboardMonitor::setMonitorClipboard);
  QObject::connect(&monitor, &ClipboardMonitor::textCopied, &window, &MainWindow::lookUpCopiedText);
}

} // namespace lumio
