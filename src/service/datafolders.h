#pragma once

#include <QString>

namespace lumio {

// The program's data folder, ending with a separator: the user's cache
// location + "brevant/lumio/". Replies, pictures, sounds and the glyph sheet
// are all re-downloadable, so they belong in the cache, not in the data home.
QString defaultDataRoot();

// Start-up: "glyph", "pict", then "json/en", "json/de", "json/fr", "json/yu".
// Failures are ignored: the file operations that need a folder report then.
void createStartupFolders(const QString &dataRoot);

// The cache file of a key: dataRoot + "json/<lang>/" + key, dataRoot ending
// with a separator. The language folder is lower case on every platform.
QString wordCacheFile(const QString &dataRoot, int language, const QString &key);

// The reply cache's language folders (again after the cache is emptied).
void createJsonFolders(const QString &dataRoot);

// The window's initialisation: "tmp", then "wav/en", "wav/de", "wav/fr", "wav/yu".
void createWindowFolders(const QString &dataRoot);

// Start-up, while no other copy of the program runs: deletes what a run
// that was killed left half-done in the caches, the replies staged beside
// their cache file ("KEY.part") and the temporaries of writes that never
// completed ("KEY.a1B2c3", "1207.jpg.a1B2c3", "glyphs.png.a1B2c3"). Only
// names that no cache file can have are touched: keys hold no dot, and a
// picture is its number and one extension. Returns how many went.
int removeLeftovers(const QString &dataRoot);

// Deletes everything inside dataRoot + "tmp" (the program's temporary folder).
void emptyTempFolder(const QString &dataRoot);

} // namespace lumio
