// The window's commands of the history and the word list: showing them in
// the list under the header, and the flash cards for Anki.
#include "mainwindow.h"

#include "session/dictionarysession.h"

#include <QAction>
#include <QDir>

namespace lumio {

// Called from createCommands once the actions exist. The two list commands differ only in the list
// they name, so one loop attaches their handlers.
void MainWindow::createHistoryCommands() {
  DictionarySession *session = &session_;
  using Shown = DictionarySession::ShownList;
  // The first element spells out std::pair to give the braced list its type.
  for (const auto &[name, list] :
       {std::pair{Command::ShowHistory, Shown::History}, {Command::ShowWordList, Shown::Words}})
    onCommand(
        name, [session, list = list](QAction *) { session->showList(list); },
        [session, list = list](QAction *action) {
          action->setEnabled(session->historyAvailable());
          // shownList has one value, so at most one of the two is marked.
          action->setChecked(session->shownList() == list);
        });
  onCommand(
      Command::ExportForAnki, [this](QAction *) { exportForAnki(); },
      [session](QAction *action) { action->setEnabled(session->canExportForAnki()); });
  onCommand(
      Command::SendToAnki, [session](QAction *) { session->sendToAnki(); },
      [session](QAction *action) { action->setEnabled(session->canSendToAnki()); });
}

void MainWindow::exportForAnki() {
  const QString suggested = QDir::home().filePath(session_.ankiFileName());
  const QString fileName = desktop_.chooseSaveFile(this, tr("Export for Anki"), suggested,
                                                   tr("Text files for Anki (*.txt);;All files (*)"));
  // The name is empty when the dialog is cancelled.
  if (!fileName.isEmpty())
    session_.exportForAnki(fileName);
}

} // namespace lumio
