#pragma once

#include <QObject>
#include <QString>

#include <chrono>

class QClipboard;
class QProcess;

namespace lumio {

// Reads what the user selected (the primary selection: text selected, not
// copied) for a lookup, or the clipboard's text when nothing is selected.
// Under X11 and XWayland Qt reads the selection; where that gives nothing
// in a Wayland session, wl-paste asks the compositor, within a short time.
// Text a password manager marks secret is never taken, and the text must
// pass the rule of copied texts (trimmed, 1 to 79 characters).
class SelectionReader : public QObject {
  Q_OBJECT

public:
  explicit SelectionReader(QClipboard *clipboard, QObject *parent = nullptr);
  ~SelectionReader() override;

  // Starts a read; textRead or nothingRead follows, at once or once
  // wl-paste has answered. A read already running is dropped.
  void read();

  // How long wl-paste may take for each of its two questions.
  void setWaylandTimeout(std::chrono::milliseconds timeout) { waylandTimeout_ = timeout; }

signals:
  void textRead(const QString &text);
  void nothingRead();

private:
  enum class Step { ListTypes, ReadText };
  void runWlPaste(Step step);
  void wlPasteEnded(QProcess *process, Step step);
  void readClipboard();

  QClipboard *clipboard_;
  QProcess *process_ = nullptr;
  std::chrono::milliseconds waylandTimeout_{500};
};

} // namespace lumio
