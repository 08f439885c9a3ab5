#pragma once

#include "history/historydatabase.h"

#include <QDateTime>
#include <QString>

namespace lumio::cli {

// Opens the history database the window uses ($XDG_DATA_HOME/brevant/
// lumio/lumio.sqlite); on failure prints why (and where a damaged file was
// kept) and returns false.
bool openHistory(HistoryDatabase &database);

// A moment of the database (milliseconds since the epoch) as UTC text:
// "2026-12-18T15:20:00Z".
QString historyTime(qint64 msecs);

} // namespace lumio::cli
