/*
 * Finds the text to look up by trying sources in turn: the primary selection through Qt, then
 * wl-paste in a Wayland session, then the clipboard. wl-paste runs twice, first for the types on
 * offer and then for the text, and wlPasteEnded decides after each run how to go on. process_ is
 * the run whose answer counts, and null when none is awaited.
 */
#include "selectionreader.h"

#include "session/clipboardrule.h"

#include <QClipboard>
#include <QMimeData>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>

namespace lumio {

SelectionReader::SelectionReader(QClipboard *clipboard, QObject *parent)
    : QObject(parent), clipboard_(clipboard) {}

SelectionReader::~SelectionReader() = default;

void SelectionReader::read() {
  // Disconnected before it is killed, so that the end of the dropped run does not report into the
  // new read.
  if (process_) {
    process_->disconnect(this);
    process_->kill();
    process_->deleteLater();
    process_ = nullptr;
  }
  if (clipboard_->supportsSelection()) {
    const QMimeData *selection = clipboard_->mimeData(QClipboard::Selection);
    // A secret selection ends the read here; falling through would look up the clipboard's text
    // instead.
    if (isSecretClipboard(selection)) {
      emit nothingRead();
      return;
    }
    if (const std::optional<QString> text = lookupTextOf(selection)) {
      emit textRead(*text);
      return;
    }
  }
  if (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
      !QStandardPaths::findExecutable(QStringLiteral("wl-paste")).isEmpty()) {
    runWlPaste(Step::ListTypes);
    return;
  }
  readClipboard();
}

void SelectionReader::runWlPaste(Step step) {
  process_ = new QProcess(this);
  const QStringList arguments = step == Step::ListTypes
                                    ? QStringList{QStringLiteral("--primary"), QStringLiteral("--list-types")}
                                    : QStringList{QStringLiteral("--primary"), QStringLiteral("--no-newline"),
                                                  QStringLiteral("--type"), QStringLiteral("text")};
  // The handlers keep their own pointer, as process_ may name a later run by the time they are
  // called.
  QProcess *process = process_;
  connect(process, &QProcess::finished, this, [this, process, step] { wlPasteEnded(process, step); });
  // A process that fails to start emits no finished signal, so it is ended here. Other errors,
  // such as a crash, are followed by finished and would otherwise be handled twice.
  connect(process, &QProcess::errorOccurred, this, [this, process, step](QProcess::ProcessError error) {
    if (error == QProcess::FailedToStart)
      wlPasteEnded(process, step);
  });
  // A compositor that does not answer ends the question, not the read.
  QTimer::singleShot(waylandTimeout_, process, [process] { process->kill(); });
  process->start(QStringLiteral("wl-paste"), arguments, QIODevice::ReadOnly);
}

void SelectionReader::wlPasteEnded(QProcess *process, Step step) {
  // Only the question asked last counts.
  if (process != process_)
    return;
  process_ = nullptr;
  process->deleteLater();
  // A run killed by the timer ends as a crash, so it counts as unanswered and its partial output
  // is discarded.
  const bool answered = process->exitStatus() == QProcess::NormalExit && process->exitCode() == 0;
  const QByteArray output = answered ? process->readAllStandardOutput() : QByteArray();
  if (step == Step::ListTypes) {
    // Password managers mark what is secret with a type of its own; such a
    // selection is never read.
    const QList<QByteArray> types = output.split('\n');
    if (types.contains(QByteArray(PasswordManagerHintFormat))) {
      emit nothingRead();
      return;
    }
    // An empty list of types means there is no selection to ask for, and the clipboard is next.
    if (answered && !output.isEmpty()) {
      runWlPaste(Step::ReadText);
      return;
    }
    readClipboard();
    return;
  }
  // An unanswered second question leaves the output empty, which does not pass the rule for lookup
  // texts, so the clipboard is tried.
  if (const std::optional<QString> text = lookupTextOf(QString::fromUtf8(output))) {
    emit textRead(*text);
    return;
  }
  readClipboard();
}

void SelectionReader::readClipboard() {
  if (const std::optional<QString> text = lookupTextOf(clipboard_->mimeData(QClipboard::Clipboard)))
    emit textRead(*text);
  else
    emit nothingRead();
}

} // namespace lumio
