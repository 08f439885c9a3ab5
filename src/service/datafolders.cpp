/*
 * Builds the paths of the program's data folder, creates its subfolders and clears out what should
 * not stay in them. Functions that take a dataRoot append to it directly, so it must end with a
 * separator, as the result of defaultDataRoot does. The json and wav folders are created and swept
 * through the same FolderOrder and Languages table, which keeps both in step with the paths
 * wordCacheFile returns.
 */
#include "datafolders.h"

#include "dictionary/languages.h"

#include <QDir>
#include <QRegularExpression>
#include <QStandardPaths>

#include <functional>

namespace lumio {

namespace {

// The language folders in the order the program has always created them.
constexpr int FolderOrder[] = {English, German, French, Serbian};

void makePath(const QString &path) { QDir().mkpath(path); }

} // namespace

QString defaultDataRoot() {
  QString base = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
  // Qt returns an empty string when it cannot determine the location; without this the data would
  // land under "/brevant" at the file system's root.
  if (base.isEmpty())
    base = QDir::homePath() + QLatin1String("/.cache");
  return base + QLatin1String("/brevant/lumio/");
}

QString wordCacheFile(const QString &dataRoot, int language, const QString &key) {
  // A number that isLanguage rejects is filed under English, so it never indexes the Languages
  // table.
  const int lang = isLanguage(language) ? language : English;
  return dataRoot + QLatin1String("json/") + Languages[lang].folder + u'/' + key;
}

void createJsonFolders(const QString &dataRoot) {
  for (int language : FolderOrder)
    makePath(dataRoot + QLatin1String("json/") + Languages[language].folder);
}

void createStartupFolders(const QString &dataRoot) {
  makePath(dataRoot + QLatin1String("glyph"));
  makePath(dataRoot + QLatin1String("pict"));
  createJsonFolders(dataRoot);
}

void createWindowFolders(const QString &dataRoot) {
  makePath(dataRoot + QLatin1String("tmp"));
  for (int language : FolderOrder)
    makePath(dataRoot + QLatin1String("wav/") + Languages[language].folder);
}

namespace {

// Deletes the files of folder whose names fail isCacheName.
int removeFilesNotNamed(const QString &folder, const std::function<bool(const QString &)> &isCacheName) {
  int removed = 0;
  const QFileInfoList files = QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::System);
  for (const QFileInfo &file : files)
    if (!isCacheName(file.fileName()) && QFile::remove(file.absoluteFilePath()))
      ++removed;
  return removed;
}

} // namespace

int removeLeftovers(const QString &dataRoot) {
  const auto isKey = [](const QString &name) { return !name.contains(u'.'); };
  int removed = 0;
  for (int language : FolderOrder) {
    removed += removeFilesNotNamed(dataRoot + QLatin1String("json/") + Languages[language].folder, isKey);
    removed += removeFilesNotNamed(dataRoot + QLatin1String("wav/") + Languages[language].folder, isKey);
  }
  // "1207.jpg" matches and stays; "1207.jpg.a1B2c3" does not, since the extension class admits no
  // second dot.
  static const QRegularExpression picture(QStringLiteral("^[0-9]+\\.[A-Za-z0-9]{1,5}$"));
  removed += removeFilesNotNamed(dataRoot + QLatin1String("pict"),
                                 [](const QString &name) { return picture.match(name).hasMatch(); });
  // The trailing dot in the prefix spares "glyphs.png" itself.
  removed += removeFilesNotNamed(
      dataRoot, [](const QString &name) { return !name.startsWith(QLatin1String("glyphs.png.")); });
  return removed;
}

void emptyTempFolder(const QString &dataRoot) {
  QDir tmp(dataRoot + QLatin1String("tmp"));
  if (!tmp.exists())
    return;
  const auto entries =
      tmp.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
  for (const QFileInfo &entry : entries) {
    // isDir follows links, so a link to a folder is removed as a link, leaving its target's
    // contents alone.
    if (entry.isDir() && !entry.isSymLink())
      QDir(entry.absoluteFilePath()).removeRecursively();
    else
      QFile::remove(entry.absoluteFilePath());
  }
}

} // namespace lumio
