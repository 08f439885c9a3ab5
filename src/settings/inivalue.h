#pragma once

#include <QByteArray>
#include <QLatin1String>
#include <QString>

namespace lumio {

// A string as QSettings writes it as a value of its INI format: quoted when
// it holds ';', ',' or '=' or begins or ends with a space; '"', '\' and
// control characters escaped; "@" doubled at the start; UTF-8 otherwise.
QByteArray iniEscapedValue(const QString &value);

enum class IniReplace {
  Replaced, // the file holds the new value
  Missing,  // the file, its section or its key is not there: nothing written
  Failed,   // the file could not be read or written: nothing changed
};

// Replaces the value of one existing key in one section of an INI file
// written by QSettings, keeping every other byte: the file is read, and the
// new text replaces it in one step through a temporary beside it (QSaveFile,
// synced once). Much cheaper than a QSettings write, which also locks the
// file with a lock file of its own, syncs that too and parses the whole
// file; the caller keeps other writers of the file away while it runs.
IniReplace replaceIniValue(const QString &filePath, QLatin1String section, QLatin1String key,
                           const QString &value);

} // namespace lumio
