#include "clipboardwiring.h"

#include "settings/settings.h"
#include "window/clipboardmonitor.h"
#include "window/mainform.h"

namespace lumio {

void ConnectClipboardMonitor(TMainForm &window, ClipboardMonitor &monitor) {
  monitor.setMonitorClipboard(window.settings() && window.settings()->MonitorClipboard);
  QObject::connect(&window, &TMainForm::monitorClipboardChanged, &monitor,
                   &ClipboardMonitor::setMonitorClipboard);
  QObject::connect(&monitor, &ClipboardMonitor::textCopied, &window, &TMainForm::LookUpCopiedText);
}

} // namespace lumio
