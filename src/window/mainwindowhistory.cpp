// The window's commands of the history and the word list: showing them in
// the list under the header, and the flash cards for Anki.
#include "mainwindow.h"

#include "session/ankiexport.h"
#include "session/dictionarysession.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>

namespace lumio {

void MainWindow::createHistoryCommands() {
  DictionarySession *session = &session_;
  using Shown = DictionarySession::ShownList;
  for (const auto &[name, list] :
       {std::pair{Command::ShowHistory, Shown::History}, {Command::ShowWordList, Shown::Words}})
    onCommand(
        name, [session, list = list](QAction *) { session->showList(list); },
        [session, list = list](QAction *action) {
          action->setEnabled(session->historyAvailable());
          action->setChecked(session->shownList() == list);
        });
  onCommand(
      Command::ExportForAnki, [this](QAction *) { exportForAnki(); },
      [this, session](QAction *action) { action->setEnabled(anki_ && session->historyAvailable()); });
  onCommand(
      Command::SendToAnki, [this](QAction *) { anki_->send(); },
      [this, session](QAction *action) {
        action->setEnabled(anki_ && !anki_->sending() && session->historyAvailable());
      });
}

void MainWindow::setAnkiExport(AnkiExport *anki) {
  if (anki_)
    disconnect(anki_, nullptr, this, nullptr);
  anki_ = anki;
  if (anki_)
    connect(anki_, &AnkiExport::finished, this, &MainWindow::showMessage);
}

void MainWindow::exportForAnki() {
  // The history while it is shown, else the word list.
  const bool history = session_.shownList() == DictionarySession::ShownList::History;
  const QString suggested = QDir::home().filePath(history ? QStringLiteral("lumio-history.txt")
                                                          : QStringLiteral("lumio-words.txt"));
  const QString fileName =
      chooseSaveFile_ ? chooseSaveFile_(suggested)
                      : QFileDialog::getSaveFileName(this, tr("Export for Anki"), suggested,
                                                     tr("Text files for Anki (*.txt);;All files (*)"));
  if (!fileName.isEmpty())
    anki_->writeFile(fileName, history);
}

} // namespace lumio
