#include "clipboardmonitor.h"

#include <QClipboard>

namespace lumio {

ClipboardMonitor::ClipboardMonitor(QClipboard *clipboard, QObject *parent)
    : QObject(parent), clipboard_(clipboard) {
  rule_.start(clipboard_->mimeData(QClipboard::Clipboard));
  connect(clipboard_, &QClipboard::dataChanged, this, &ClipboardMonitor::clipboardChanged);
}

void ClipboardMonitor::clipboardChanged() {
  if (!rule_.monitorClipboard())
    return; // the content is not even read while the monitor is off
  if (const std::optional<QString> text = rule_.changed(clipboard_->mimeData(QClipboard::Clipboard)))
    emit textCopied(*text);
}

} // namespace lumio
