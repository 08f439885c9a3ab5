#include "datafolders.h"

#include "dictionary/languages.h"

#include <QDir>
#include <QStandardPaths>

namespace lumio {

namespace {

// The language folders in the order the program has always created them.
constexpr int FolderOrder[] = {English, German, French, Serbian};

void makePath(const QString &path) { QDir().mkpath(path); }

} // namespace

QString DefaultDataRoot() {
  QString base = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
  if (base.isEmpty())
    base = QDir::homePath() + QLatin1String("/.cache");
  return base + QLatin1String("/brevant/lumio/");
}

void CreateJsonFolders(const QString &dataRoot) {
  for (int language : FolderOrder)
    makePath(dataRoot + QLatin1String("json/") + Languages[language].folder);
}

void CreateStartupFolders(const QString &dataRoot) {
  makePath(dataRoot + QLatin1String("glyph"));
  makePath(dataRoot + QLatin1String("pict"));
  CreateJsonFolders(dataRoot);
}

void CreateWindowFolders(const QString &dataRoot) {
  makePath(dataRoot + QLatin1String("tmp"));
  for (int language : FolderOrder)
    makePath(dataRoot + QLatin1String("wav/") + Languages[language].folder);
}

void EmptyTempFolder(const QString &dataRoot) {
  QDir tmp(dataRoot + QLatin1String("tmp"));
  if (!tmp.exists())
    return;
  const auto entries =
      tmp.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
  for (const QFileInfo &entry : entries) {
    if (entry.isDir() && !entry.isSymLink())
      QDir(entry.absoluteFilePath()).removeRecursively();
    else
      QFile::remove(entry.absoluteFilePath());
  }
}

} // namespace lumio
