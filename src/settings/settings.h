#pragma once

#include "dictionary/languages.h"

#include <QPoint>
#include <QString>

#include <array>
#include <optional>

namespace lumio {

// "Settings"/"Theme": the window's colours as the desktop has them, or
// always light or dark.
enum class ThemeSetting { System, Light, Dark };

// The one owner of the program's settings: every value with its default and
// type rule, read from and written to the per-user store.
//
// The store is QSettings("brevant", "lumio") (~/.config/brevant/lumio.conf,
// so XDG_CONFIG_HOME moves it) or an explicit file, with the groups "Last",
// "Settings", "Service" and "Anki". Every operation opens the store afresh, so
// changes made to the file between operations are seen.
//
// The store only reads and writes values; the window applies them (the
// language through its language change, the switches to its commands).
class Settings {
public:
  Settings();                                 // the per-user store
  explicit Settings(const QString &filePath); // any file, in the same format

  QString fileName() const { return filePath_; }

  // The endpoint of the stand-in service on this machine, the default.
  static QString defaultServiceUrl();

  // Reads every value; a missing or unreadable value gives its default.
  void loadSettings();
  // Writes the "Last" and "Settings" groups; empty last words leave their
  // stored values untouched. False when the file could not be written.
  bool saveSettings();
  // Writes the active language's last word when it is not empty: a word
  // stored before is replaced in its line (one sync, no lock file), the
  // first one of a language through the store.
  bool saveSettingsWord();
  // Removes what a save killed at the wrong moment leaves beside the file:
  // the save's complete temporary is named on disk ("lumio.conf.XXXXXX")
  // just before it replaces the file, and its lock ("lumio.conf.lock") is
  // empty for a moment after it is made. For the one running copy, before
  // it saves. Returns how many were removed.
  int removeSaveLeftovers() const;

  // "Last": the last word looked up in each language, by language index.
  std::array<QString, LanguageCount> lastWords;
  // "Last"/"Language": 0..3, or -1 before loadSettings.
  int activeLanguage = -1;
  // "Settings": an integer carried over unchanged, and four switches (all
  // off before loadSettings).
  int keyboardSetting = 0;
  bool monitorClipboard = false;
  bool toTrayWithNoFocus = false;
  bool showPictures = false;
  // "Settings"/"KeepHistory": looked-up words are recorded (on by default).
  bool keepHistory = false;
  // "Settings"/"Scale": the window's zoom in percent, 100 to 200 in steps
  // of 25; anything else reads as 100.
  int zoomPercent = 100;
  // "Settings"/"Left" and "Top": where the window was when it last closed,
  // in the desktop's coordinates; none before the first close.
  std::optional<QPoint> windowPosition;
  // "Settings"/"Theme": "system", "light" or "dark"; anything else reads as
  // "system".
  ThemeSetting theme = ThemeSetting::System;

  // "Service": where the dictionary service, its web site and the speech
  // service are, and the start-up account. Read by loadSettings, never
  // written: they are configuration that the user edits in the file.
  QString serviceUrl; // http or https
  QString siteUrl;    // scheme, host and port, without a trailing "/"
  QString startupUser;
  QString startupPassMd5; // the digest of the start-up password, never the password
  QString speechUrl;      // http or https
  QString speechAppId;

  // "Anki": where "Send to Anki" and "Export for Anki..." put the notes, and
  // where AnkiConnect listens (http). Read only, as "Service" is.
  QString ankiDeck;
  QString ankiNoteType;
  QString ankiConnectUrl;

private:
  QString filePath_;
};

} // namespace lumio
