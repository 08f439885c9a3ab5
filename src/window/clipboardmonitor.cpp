#include "clipboardmonitor.h"

#include <QClipboard>

namespace lumio {

ClipboardMonitor::ClipboardMonitor(QClipboard *clipboard, QObject *parent)
    : QObject(parent), fClipboard(clipboard) {
  fRule.start(fClipboard->mimeData(QClipboard::Clipboard));
  connect(fClipboard, &QClipboard::dataChanged, this, &ClipboardMonitor::clipboardChanged);
}

void ClipboardMonitor::clipboardChanged() {
  if (!fRule.MonitorClipboard())
    return; // the content is not even read while the monitor is off
  if (const std::optional<QString> text = fRule.changed(fClipboard->mimeData(QClipboard::Clipboard)))
    emit textCopied(*text);
}

} // namespace lumio
