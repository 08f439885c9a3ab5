#pragma once

#include "session/clipboardrule.h"

#include <QObject>
#include <QString>

class QClipboard;

namespace lumio {

// Watches the system clipboard and reports each copied text that the
// clipboard rule takes up. It holds no window: the window connects
// textCopied and does the rest.
class ClipboardMonitor : public QObject {
  Q_OBJECT

public:
  // Takes up the text on the clipboard now (it is not looked up) and
  // follows every later change. The monitor is off until switched on.
  explicit ClipboardMonitor(QClipboard *clipboard, QObject *parent = nullptr);

  bool monitorClipboard() const { return rule_.monitorClipboard(); }
  void setMonitorClipboard(bool on) { rule_.setMonitorClipboard(on); }
  QString lastClipboardText() const { return rule_.lastClipboardText(); }

signals:
  // A text to look up: trimmed, 1 to 79 characters, new. The window comes
  // to the front (and out of the tray) and shows the word with its first
  // entry selected, in this order: it jumps to the exact word by its key,
  // which stores the reply and puts the first entry's word into the typed
  // text (text itself when there is no entry); then it empties enteredWord
  // without a lookup and enters the typed text, whose lookup reads the stored
  // reply and selects entry 0. Entering after the jump keeps the jump's new
  // typed text from clearing entries already shown, and emptying enteredWord
  // first makes the lookup run even when it already held that word.
  void textCopied(const QString &text);

private:
  void clipboardChanged();

  QClipboard *clipboard_;
  ClipboardRule rule_;
};

} // namespace lumio
