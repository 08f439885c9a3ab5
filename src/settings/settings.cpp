#include "settings.h"

#include "protocol/md5.h"
#include "settings/inivalue.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QStringList>
#include <QUrl>
#include <QVariant>

#include <limits>
#include <memory>
#include <mutex>

namespace lumio {

namespace {

constexpr QLatin1String LastSection("Last");
const QString LastGroup = LastSection + u'/';
const QString SettingsGroup = QStringLiteral("Settings/");
const QString ServiceGroup = QStringLiteral("Service/");
const QString AnkiGroup = QStringLiteral("Anki/");

// Defaults, by language index.
const std::array<QString, LanguageCount> DefaultLastWords{
    QStringLiteral("rad"), QStringLiteral("work"), QStringLiteral("Arbeit"), QStringLiteral("besogne")};
constexpr int DefaultLanguage = English;
constexpr int DefaultKeyboard = 0;
constexpr bool DefaultMonitorClipboard = true;
constexpr bool DefaultToTrayWithNoFocus = false;
constexpr bool DefaultShowPictures = true;
constexpr bool DefaultKeepHistory = true;
constexpr int DefaultZoom = 100;

const QString LocalServiceUrl = QStringLiteral("http://127.0.0.1:8720/lumio/json.php");
const QString DefaultStartupUser = QStringLiteral("guest@lumio.local");
const QString DefaultStartupPassword = QStringLiteral("lumioguest"); // only its digest is used
const QString DefaultSpeechUrl = QStringLiteral("http://127.0.0.1:8720/v2/Http.svc/Speak");
const QString DefaultSpeechAppId = QStringLiteral("lumio-local");
const QString DefaultAnkiDeck = QStringLiteral("Lumio");
const QString DefaultAnkiNoteType = QStringLiteral("Basic");
const QString DefaultAnkiConnectUrl = QStringLiteral("http://127.0.0.1:8765");

// The threads of this program that write the file take turns: a last word
// replaced in its line (without QSettings' lock file) must not fall between
// a full save's read and its write. Only one copy of the program runs.
std::mutex fileWrites;

// Opens the store read-write. Every write goes through QSaveFile (a
// temporary file beside the target, renamed over it when complete;
// setAtomicSyncRequired keeps QSettings from falling back to writing in
// place), so a crash leaves the old file or the new one, never a torn one.
std::unique_ptr<QSettings> openStore(const QString &filePath) {
  auto store = std::make_unique<QSettings>(filePath, QSettings::IniFormat);
  store->setAtomicSyncRequired(true);
  return store;
}

// Creates the file owner-only before the first write: the save keeps the
// mode of an existing file, but would give a new one the umask's mode.
void createPrivateFile(const QString &filePath) {
  if (QFileInfo::exists(filePath))
    return;
  QDir().mkpath(QFileInfo(filePath).absolutePath());
  QFile file(filePath);
  file.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

// Writes the store out and keeps it owner-only.
bool finishWrite(QSettings &store, const QString &filePath) {
  store.sync();
  const bool written = store.status() == QSettings::NoError;
  QFile::setPermissions(filePath, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  return written;
}

// A string value: the stored text when present. A hand-written value with
// unquoted commas arrives as a list and is joined again.
QString readString(const QSettings &store, const QString &key, const QString &fallback) {
  const QVariant value = store.value(key);
  if (!value.isValid())
    return fallback;
  if (value.metaType().id() == QMetaType::QStringList)
    return value.toStringList().join(QLatin1String(", "));
  return value.toString();
}

// An integer value: text converts as a decimal integer; anything that does
// not convert gives the default.
int readInteger(const QSettings &store, const QString &key, int fallback) {
  const QVariant value = store.value(key);
  if (!value.isValid())
    return fallback;
  bool ok = false;
  const int number =
      value.metaType().id() == QMetaType::QString ? value.toString().toInt(&ok, 10) : value.toInt(&ok);
  return ok ? number : fallback;
}

// A Boolean value: read as an integer (default 1 or 0), true when not 0.
bool readBoolean(const QSettings &store, const QString &key, bool fallback) {
  return readInteger(store, key, fallback ? 1 : 0) != 0;
}

void writeBoolean(QSettings &store, const QString &key, bool value) {
  store.setValue(key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

// An http or https address with a host, else the fallback.
QString readWebAddress(const QSettings &store, const QString &key, const QString &fallback) {
  const QString text = readString(store, key, fallback).trimmed();
  const QUrl url(text, QUrl::StrictMode);
  const bool web =
      url.isValid() && (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"));
  return web && !url.host().isEmpty() ? text : fallback;
}

// Scheme, host and port of an address: "http://127.0.0.1:8720".
QString siteOf(const QString &address) {
  return QUrl(address)
      .adjusted(QUrl::RemoveUserInfo | QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment)
      .toString();
}

QString lastWordKey(int language) { return LastGroup + Languages[language].lastWordName; }

QString themeSettingName(ThemeSetting theme) {
  switch (theme) {
  case ThemeSetting::Light: return QStringLiteral("light");
  case ThemeSetting::Dark: return QStringLiteral("dark");
  case ThemeSetting::System: break;
  }
  return QStringLiteral("system");
}

ThemeSetting themeSettingOf(const QString &name) {
  const QString lower = name.trimmed().toLower();
  if (lower == QLatin1String("light"))
    return ThemeSetting::Light;
  if (lower == QLatin1String("dark"))
    return ThemeSetting::Dark;
  return ThemeSetting::System;
}

} // namespace

Settings::Settings()
    : filePath_(QSettings(QSettings::NativeFormat, QSettings::UserScope, "brevant", "lumio").fileName()) {}

Settings::Settings(const QString &filePath) : filePath_(filePath) {}

void Settings::loadSettings() {
  const auto store = openStore(filePath_);
  keyboardSetting = readInteger(*store, SettingsGroup + "Keyboard", DefaultKeyboard);
  for (const int language : {English, Serbian, German, French})
    lastWords[language] = readString(*store, lastWordKey(language), DefaultLastWords[language]);
  monitorClipboard = readBoolean(*store, SettingsGroup + "MonitorClipboard", DefaultMonitorClipboard);
  toTrayWithNoFocus = readBoolean(*store, SettingsGroup + "ToTrayWithNoFocus", DefaultToTrayWithNoFocus);
  const int language = readInteger(*store, LastGroup + "Language", DefaultLanguage);
  activeLanguage = isLanguage(language) ? language : DefaultLanguage;
  showPictures = readBoolean(*store, SettingsGroup + "ShowPictures", DefaultShowPictures);
  keepHistory = readBoolean(*store, SettingsGroup + "KeepHistory", DefaultKeepHistory);
  const int zoom = readInteger(*store, SettingsGroup + "Scale", DefaultZoom);
  zoomPercent = zoom >= 100 && zoom <= 200 && zoom % 25 == 0 ? zoom : DefaultZoom;
  // Both coordinates, or no position: a position half read is none.
  constexpr int Unread = std::numeric_limits<int>::min();
  const int left = readInteger(*store, SettingsGroup + "Left", Unread);
  const int top = readInteger(*store, SettingsGroup + "Top", Unread);
  windowPosition = left != Unread && top != Unread ? std::optional(QPoint(left, top)) : std::nullopt;
  theme = themeSettingOf(readString(*store, SettingsGroup + "Theme", QString()));

  serviceUrl = readWebAddress(*store, ServiceGroup + "ServiceUrl", LocalServiceUrl);
  siteUrl = readWebAddress(*store, ServiceGroup + "SiteUrl", siteOf(serviceUrl));
  while (siteUrl.endsWith(u'/'))
    siteUrl.chop(1);
  startupUser = readString(*store, ServiceGroup + "StartupUser", DefaultStartupUser);
  startupPassMd5 = readString(*store, ServiceGroup + "StartupPassMd5", md5Hex(DefaultStartupPassword));
  speechUrl = readWebAddress(*store, ServiceGroup + "SpeechUrl", DefaultSpeechUrl);
  speechAppId = readString(*store, ServiceGroup + "SpeechAppId", DefaultSpeechAppId);
  ankiDeck = readString(*store, AnkiGroup + "Deck", DefaultAnkiDeck).trimmed();
  if (ankiDeck.isEmpty())
    ankiDeck = DefaultAnkiDeck;
  ankiNoteType = readString(*store, AnkiGroup + "NoteType", DefaultAnkiNoteType).trimmed();
  if (ankiNoteType.isEmpty())
    ankiNoteType = DefaultAnkiNoteType;
  ankiConnectUrl = readWebAddress(*store, AnkiGroup + "ConnectUrl", DefaultAnkiConnectUrl);
}

bool Settings::saveSettings() {
  const std::lock_guard turn(fileWrites);
  createPrivateFile(filePath_);
  const auto store = openStore(filePath_);
  for (const int language : {Serbian, German, English, French}) {
    if (!lastWords[language].isEmpty())
      store->setValue(lastWordKey(language), lastWords[language]);
  }
  store->setValue(LastGroup + "Language", activeLanguage);
  store->setValue(SettingsGroup + "Keyboard", keyboardSetting);
  writeBoolean(*store, SettingsGroup + "MonitorClipboard", monitorClipboard);
  writeBoolean(*store, SettingsGroup + "ToTrayWithNoFocus", toTrayWithNoFocus);
  writeBoolean(*store, SettingsGroup + "ShowPictures", showPictures);
  writeBoolean(*store, SettingsGroup + "KeepHistory", keepHistory);
  store->setValue(SettingsGroup + "Scale", zoomPercent);
  if (windowPosition) {
    store->setValue(SettingsGroup + "Left", windowPosition->x());
    store->setValue(SettingsGroup + "Top", windowPosition->y());
  }
  store->setValue(SettingsGroup + "Theme", themeSettingName(theme));
  return finishWrite(*store, filePath_);
}

bool Settings::saveSettingsWord() {
  if (!isLanguage(activeLanguage) || lastWords[activeLanguage].isEmpty())
    return true;
  const std::lock_guard turn(fileWrites);
  // A word stored before is replaced in its line; the first one of a
  // language goes through the store.
  const IniReplace replaced = replaceIniValue(filePath_, LastSection, Languages[activeLanguage].lastWordName,
                                              lastWords[activeLanguage]);
  if (replaced != IniReplace::Missing)
    return replaced == IniReplace::Replaced;
  createPrivateFile(filePath_);
  const auto store = openStore(filePath_);
  store->setValue(lastWordKey(activeLanguage), lastWords[activeLanguage]);
  return finishWrite(*store, filePath_);
}

int Settings::removeSaveLeftovers() const {
  const QFileInfo target(filePath_);
  // QSaveFile's temporaries: the file's name and six random letters or
  // digits; QLockFile's "lumio.conf.lock" does not match.
  const QRegularExpression temporary(
      QStringLiteral("^%1\\.[A-Za-z0-9]{6}$").arg(QRegularExpression::escape(target.fileName())));
  int removed = 0;
  const QFileInfoList siblings = target.absoluteDir().entryInfoList(QDir::Files | QDir::Hidden);
  for (const QFileInfo &file : siblings)
    if (temporary.match(file.fileName()).hasMatch() && QFile::remove(file.absoluteFilePath()))
      ++removed;
  // The save's lock, made but not yet written when the save was killed: an
  // empty lock names no owner, so Qt takes it for a live one until it is
  // 30 s old, and every save would wait that long. A lock that names its
  // owner needs nothing: Qt sees when that process is gone.
  const QFileInfo lock(filePath_ + QStringLiteral(".lock"));
  if (lock.exists() && lock.size() == 0 && QFile::remove(lock.absoluteFilePath()))
    ++removed;
  return removed;
}

QString Settings::defaultServiceUrl() { return LocalServiceUrl; }

} // namespace lumio
