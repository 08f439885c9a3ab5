/*
 * Opens the history database for the commands and turns its times into text. openHistory prints
 * the reason for a failure itself, so a caller only has to return Failure when it gives false.
 */
#include "historyfile.h"

#include "clicommand.h"

namespace lumio::cli {

bool openHistory(HistoryDatabase &database) {
  if (database.open(defaultHistoryFile()) == HistoryDatabase::OpenResult::Opened)
    return true;
  QString text =
      QStringLiteral("cannot use the history database %1: %2").arg(defaultHistoryFile(), database.problem());
  if (!database.movedAsideTo().isEmpty())
    text += QStringLiteral(" (the damaged file was kept as %1)").arg(database.movedAsideTo());
  printError(text);
  return false;
}

QString historyTime(qint64 msecs) {
  return QDateTime::fromMSecsSinceEpoch(msecs, Qt::UTC).toString(Qt::ISODate);
}

} // namespace lumio::cli
