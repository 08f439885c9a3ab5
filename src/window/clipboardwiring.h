#pragma once

namespace lumio {

class ClipboardMonitor;
class MainWindow;

// Joins the window to the clipboard monitor: the monitor is on while the
// window's MonitorClipboard setting is (off without settings) and follows
// its command, and each copied text it takes up is looked up by the window.
void connectClipboardMonitor(MainWindow &window, ClipboardMonitor &monitor);

} // namespace lumio
