#pragma once

#include <QString>

namespace lumio {

// The program's data folder, ending with a separator: the user's cache
// location + "brevant/lumio/". Replies, pictures, sounds and the glyph sheet
// are all re-downloadable, so they belong in the cache, not in the data home.
QString DefaultDataRoot();

// Start-up: "glyph", "pict", then "json/en", "json/de", "json/fr", "json/yu".
// Failures are ignored: the file operations that need a folder report then.
void CreateStartupFolders(const QString &dataRoot);

// The reply cache's language folders (again after the cache is emptied).
void CreateJsonFolders(const QString &dataRoot);

// The window's initialisation: "tmp", then "wav/en", "wav/de", "wav/fr", "wav/yu".
void CreateWindowFolders(const QString &dataRoot);

// Deletes everything inside dataRoot + "tmp" (the program's temporary folder).
void EmptyTempFolder(const QString &dataRoot);

} // namespace lumio
