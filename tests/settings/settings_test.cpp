/*
 * Checks how Settings reads, corrects and writes its INI file. Tests put raw values in with
 * store(), read them through a new Settings with loaded(), and look at the resulting text with
 * stored(), so loading and saving are checked apart from each other. The SettingsStore tests work
 * on a path in a temporary folder of their own. The last test uses the per-user location instead,
 * which an environment object redirects before the tests start. Many tests run through a table of
 * stored values and the values expected after loading.
 */
#include "settings/settings.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QVariant>

using namespace lumio;

namespace {

// Points XDG_CONFIG_HOME at a temporary folder before any test runs, so
// that no test reads or writes the real per-user store.
class PrivateConfigHome : public ::testing::Environment {
public:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    // The variable belongs to the whole process, so it has to be set before a Settings without a
    // path is made. encodeName() gives the path as the bytes the file system uses.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir_.path()));
  }

private:
  // Lives as long as the environment object, which googletest deletes after the run, so the folder
  // is there for the tests and goes away afterwards.
  QTemporaryDir dir_;
};
// The initialiser registers the environment before main() runs. Googletest owns the object from
// then on, so it must not be deleted here.
const auto *const configHome = ::testing::AddGlobalTestEnvironment(new PrivateConfigHome);

constexpr QFileDevice::Permissions OwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// The file's owner, group and other permission bits (mode 0600 is OwnerOnly).
QFileDevice::Permissions modeOf(const QString &path) {
  // For a file of the running user, Qt reports the User bits beside the Owner bits. Mode 0600 then
  // comes back as ReadOwner, WriteOwner, ReadUser and WriteUser, which would not equal OwnerOnly
  // without this mask.
  return QFile::permissions(path) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser);
}

// Gives each test a new folder and a path in a subfolder that does not exist yet, so the first
// write also has to create "brevant".
class SettingsStore : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    path_ = dir_.filePath("brevant/lumio.conf");
  }

  // Puts values into the file as another program (or the user) would.
  void store(const QList<std::pair<QString, QVariant>> &values) {
    // The part of a key before the slash becomes the section: "Last/English" is the line English=
    // under [Last]. Keys already in the file and not named in values stay, which is why some tests
    // remove the file first.
    QSettings raw(path_, QSettings::IniFormat);
    for (const auto &[key, value] : values)
      raw.setValue(key, value);
    // Writes to the disk now and not in the destructor, so that status() tells how the write went.
    raw.sync();
    ASSERT_EQ(raw.status(), QSettings::NoError);
  }

  // What the file holds under a key, as text; "<missing>" when absent.
  QString stored(const QString &key) const {
    // The file is opened anew for each question. The "<missing>" text keeps an absent key apart
    // from one stored with an empty value.
    const QSettings raw(path_, QSettings::IniFormat);
    return raw.contains(key) ? raw.value(key).toString() : QStringLiteral("<missing>");
  }

  // Builds a new object each time, so what a test sees comes from the file and not from fields
  // left in an earlier Settings.
  Settings loaded() const {
    Settings s(path_);
    s.loadSettings();
    return s;
  }

  QTemporaryDir dir_;
  QString path_;
};

TEST_F(SettingsStore, FirstRunGivesTheDefaultsAndWritesThem) {
  Settings s(path_);
  // A Settings that has not loaded yet has no language and its switches off. The values expected
  // further down therefore come from loadSettings().
  EXPECT_EQ(s.activeLanguage, -1);
  EXPECT_FALSE(s.monitorClipboard || s.toTrayWithNoFocus || s.showPictures || s.keepHistory);

  s.loadSettings();
  EXPECT_FALSE(QFile::exists(path_)) << "reading creates no file";
  EXPECT_EQ(s.activeLanguage, English);
  // The index into lastWords is the language number: 0 Serbian, 1 English, 2 German, 3 French.
  EXPECT_EQ(s.lastWords, (std::array<QString, 4>{"rad", "work", "Arbeit", "besogne"}));
  EXPECT_EQ(s.keyboardSetting, 0);
  EXPECT_TRUE(s.monitorClipboard);
  EXPECT_FALSE(s.toTrayWithNoFocus);
  EXPECT_TRUE(s.showPictures);
  EXPECT_TRUE(s.keepHistory);

  ASSERT_TRUE(s.saveSettings());
  // The text expected in the file: switches are written as 1 or 0 and the language as its number,
  // so "1" is English. The key for language 0 is "Last/Yugo".
  const std::pair<const char *, const char *> expected[] = {
      {"Last/Yugo", "rad"},
      {"Last/English", "work"},
      {"Last/German", "Arbeit"},
      {"Last/French", "besogne"},
      {"Last/Language", "1"},
      {"Settings/Keyboard", "0"},
      {"Settings/MonitorClipboard", "1"},
      {"Settings/ToTrayWithNoFocus", "0"},
      {"Settings/ShowPictures", "1"},
      {"Settings/KeepHistory", "1"},
      {"Settings/Scale", "100"},
      {"Settings/Theme", "system"},
  };
  for (const auto &[key, value] : expected)
    EXPECT_EQ(stored(key), QLatin1String(value)) << key;
  // An unset position must leave its keys out altogether; a stored 0 would read back as a real
  // place on the screen.
  EXPECT_FALSE(s.windowPosition) << "no place before the window closed once";
  EXPECT_EQ(stored("Settings/Left"), "<missing>");
  EXPECT_EQ(modeOf(path_), OwnerOnly);
}

// The whole text must be a decimal int from 0 to 3, though a leading blank is accepted: " 2" gives
// German. "0x2" and "2.5" do not convert, "99999999999" does not fit an int, and 7, "4" and -1 are
// out of range, so they give English.
TEST_F(SettingsStore, LanguageOutsideTheRangeOrNotANumberGivesEnglish) {
  const std::pair<QVariant, int> cases[] = {
      {7, English},     {-1, English},    {"abc", English}, {"2", German},
      {0, Serbian},     {"3", French},    {"4", English},   {"", English},
      {"0x2", English}, {"2.5", English}, {" 2", German},   {"99999999999", English},
  };
  for (const auto &[value, language] : cases) {
    SCOPED_TRACE(value.toString().toStdString());
    store({{"Last/Language", value}});
    EXPECT_EQ(loaded().activeLanguage, language);
  }
}

// A coordinate may be negative, so -1 or 0 could not stand for "no place"; the optional does that.
// One absent or unreadable coordinate drops the other too.
TEST_F(SettingsStore, TheWindowsPlaceIsBothCoordinatesOrNone) {
  const struct {
    QVariant left;
    QVariant top;
    std::optional<QPoint> place;
  } cases[] = {
      {"500", "300", QPoint(500, 300)},
      {-1280, 40, QPoint(-1280, 40)}, // a screen left of the primary one
      {"500", QVariant(), std::nullopt},
      {"left", "300", std::nullopt},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.left.toString().toStdString() + " " + c.top.toString().toStdString());
    QList<std::pair<QString, QVariant>> values{{"Settings/Left", c.left}};
    if (c.top.isValid())
      values.append({"Settings/Top", c.top});
    // Without this, the Top=34 saved by the case before would still be there for the case that
    // stores no Top, and its place would be (500, 34) instead of none.
    QFile::remove(path_);
    store(values);
    Settings s = loaded();
    EXPECT_EQ(s.windowPosition, c.place);
    // Saving a place must also work after a load that found none or half of one, and must replace
    // both coordinates.
    s.windowPosition = QPoint(12, 34);
    ASSERT_TRUE(s.saveSettings());
    EXPECT_EQ(loaded().windowPosition, QPoint(12, 34));
  }
}

// A value between two steps is not rounded to the nearest one: "110" gives 100, as do "75" and
// "225" outside the range and text that is no number.
TEST_F(SettingsStore, ScaleIsAZoomStepOrNormal) {
  const std::pair<QVariant, int> cases[] = {
      {"125", 125}, {200, 200},  {"100", 100}, {"175", 175}, {"110", 100},
      {"225", 100}, {"75", 100}, {"0", 100},   {"big", 100}, {"", 100},
  };
  for (const auto &[value, zoom] : cases) {
    SCOPED_TRACE(value.toString().toStdString());
    store({{"Settings/Scale", value}});
    Settings s = loaded();
    EXPECT_EQ(s.zoomPercent, zoom);
    // 150 is in none of the cases above, so reading it back shows that the save replaced the
    // stored value.
    s.zoomPercent = 150;
    ASSERT_TRUE(s.saveSettings());
    EXPECT_EQ(loaded().zoomPercent, 150);
  }
}

// Names are read without regard to case, so "Dark" is dark. An unknown name, a number or an empty
// text falls back to the system's theme.
TEST_F(SettingsStore, ThemeIsSystemLightOrDark) {
  const std::pair<QVariant, ThemeSetting> cases[] = {
      {"system", ThemeSetting::System}, {"light", ThemeSetting::Light}, {"dark", ThemeSetting::Dark},
      {"Dark", ThemeSetting::Dark},     {"blue", ThemeSetting::System}, {1, ThemeSetting::System},
      {"", ThemeSetting::System},
  };
  for (const auto &[value, theme] : cases) {
    SCOPED_TRACE(value.toString().toStdString());
    store({{"Settings/Theme", value}});
    Settings s = loaded();
    EXPECT_EQ(s.theme, theme);
    s.theme = ThemeSetting::Dark;
    ASSERT_TRUE(s.saveSettings());
    // The raw text is checked too: the name is written in lower case, even where "Dark" was
    // stored.
    EXPECT_EQ(stored("Settings/Theme"), "dark");
    EXPECT_EQ(loaded().theme, ThemeSetting::Dark);
  }
}

// Each row stores one key and checks all five fields, so a value that leaks into another field
// shows up. A switch that does not convert takes its own default and not a common one: "yes" gives
// true for MonitorClipboard but false for ToTrayWithNoFocus. Keyboard has no range here, and -3 is
// kept.
TEST_F(SettingsStore, IntegersAndSwitchesFollowTheirTypeRules) {
  struct Case {
    const char *key;
    QVariant value;
    int keyboard;
    bool monitorClipboard, toTray, showPictures, keepHistory;
  };
  const Case cases[] = {
      {"Settings/MonitorClipboard", 0, 0, false, false, true, true},
      {"Settings/MonitorClipboard", "0", 0, false, false, true, true},
      {"Settings/MonitorClipboard", "yes", 0, true, false, true, true}, // does not convert: the default
      {"Settings/MonitorClipboard", "2", 0, true, false, true, true},
      {"Settings/ToTrayWithNoFocus", "1", 0, true, true, true, true},
      {"Settings/ToTrayWithNoFocus", "yes", 0, true, false, true, true},
      {"Settings/ShowPictures", "0", 0, true, false, false, true},
      {"Settings/Keyboard", "17", 17, true, false, true, true},
      {"Settings/Keyboard", "-3", -3, true, false, true, true},
      {"Settings/Keyboard", "x", 0, true, false, true, true},
      {"Settings/KeepHistory", "0", 0, true, false, true, false},
      {"Settings/KeepHistory", "no", 0, true, false, true, true},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(QStringLiteral("%1=%2").arg(c.key, c.value.toString()).toStdString());
    // store() would leave the key of the row before in the file, and the other fields would then
    // not be at their defaults.
    QFile::remove(path_);
    store({{c.key, c.value}});
    const Settings s = loaded();
    EXPECT_EQ(s.keyboardSetting, c.keyboard);
    EXPECT_EQ(s.monitorClipboard, c.monitorClipboard);
    EXPECT_EQ(s.toTrayWithNoFocus, c.toTray);
    EXPECT_EQ(s.showPictures, c.showPictures);
    EXPECT_EQ(s.keepHistory, c.keepHistory);
  }
}

// An empty word in memory means "nothing to save", so "house" must survive the save although
// lastWords[English] is empty.
TEST_F(SettingsStore, SaveWritesEveryValueBackAndKeepsStoredWordsForEmptyOnes) {
  store({{"Last/English", "house"}, {"Last/Language", "2"}, {"Settings/Keyboard", "17"}});
  Settings s = loaded();
  EXPECT_EQ(s.activeLanguage, German);
  // The other words hold characters with a meaning in an INI file (comma, equals sign, semicolon,
  // brackets) or outside ASCII. They must come back as one unchanged text and not, for example, as
  // a list split at the comma.
  s.lastWords = {QString::fromUtf8("šećer"), "", "one, two", "a=b; [c]"};
  s.monitorClipboard = false;
  s.toTrayWithNoFocus = true;
  s.keepHistory = false;
  ASSERT_TRUE(s.saveSettings());

  EXPECT_EQ(stored("Last/English"), "house");
  EXPECT_EQ(stored("Last/Language"), "2");
  EXPECT_EQ(stored("Settings/Keyboard"), "17");
  EXPECT_EQ(stored("Settings/MonitorClipboard"), "0");
  EXPECT_EQ(stored("Settings/ToTrayWithNoFocus"), "1");
  EXPECT_EQ(stored("Settings/KeepHistory"), "0");
  // Loads through a second object, since s would still hold the empty English word that the file
  // does not.
  const Settings again = loaded();
  EXPECT_EQ(again.lastWords,
            (std::array<QString, 4>{QString::fromUtf8("šećer"), "house", "one, two", "a=b; [c]"}));
  EXPECT_EQ(again.activeLanguage, German);
  EXPECT_EQ(again.keyboardSetting, 17);
  EXPECT_FALSE(again.monitorClipboard);
  EXPECT_TRUE(again.toTrayWithNoFocus);
  EXPECT_TRUE(again.showPictures);
  EXPECT_FALSE(again.keepHistory);
}

TEST_F(SettingsStore, SaveSettingsWordWritesOnlyTheActiveLanguagesWord) {
  Settings s = loaded();
  // With no active language there is no index into lastWords to use. The call counts as a success
  // and must not even create the file.
  s.activeLanguage = -1;
  s.lastWords[English] = "none";
  ASSERT_TRUE(s.saveSettingsWord());
  EXPECT_FALSE(QFile::exists(path_)) << "no language, nothing written";

  s.activeLanguage = German;
  // All four words and a switch differ from the defaults here, so anything written beyond the
  // German word would show in the checks below.
  s.lastWords = {"kuća", "house", "Haus", "maison"};
  s.monitorClipboard = false;
  ASSERT_TRUE(s.saveSettingsWord());
  EXPECT_EQ(stored("Last/German"), "Haus");
  for (const char *key :
       {"Last/Yugo", "Last/English", "Last/French", "Last/Language", "Settings/MonitorClipboard"})
    EXPECT_EQ(stored(key), "<missing>") << key;
  EXPECT_EQ(modeOf(path_), OwnerOnly);

  // An empty active word is a success as well, and the stored one stays.
  s.lastWords[German].clear();
  ASSERT_TRUE(s.saveSettingsWord());
  EXPECT_EQ(stored("Last/German"), "Haus");
}

// The file starts with mode 0644, as another program may have left it. A save must bring it back
// to 0600 and not keep the mode it found.
TEST_F(SettingsStore, FileStaysOwnerOnly) {
  store({{"Last/English", "house"}});
  ASSERT_TRUE(QFile::setPermissions(path_, OwnerOnly | QFileDevice::ReadGroup | QFileDevice::ReadOther));
  Settings s = loaded();
  ASSERT_TRUE(s.saveSettings());
  EXPECT_EQ(modeOf(path_), OwnerOnly);
}

// A regular file stands where the folder would have to be, so the path cannot be created whoever
// runs the test. Permission bits alone would not stop root.
TEST_F(SettingsStore, UnwritableFileReportsFailure) {
  QFile blocker(dir_.filePath("plain-file"));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  Settings s(dir_.filePath("plain-file/lumio.conf"));
  s.loadSettings();
  EXPECT_FALSE(s.saveSettings());
  EXPECT_FALSE(s.saveSettingsWord());
}

// With nothing stored, the site address is the service address without its path. The save at the
// end must not write these defaults into the file.
TEST_F(SettingsStore, ServiceDefaults) {
  Settings s = loaded();
  EXPECT_EQ(s.serviceUrl, "http://127.0.0.1:8720/lumio/json.php");
  EXPECT_EQ(s.siteUrl, "http://127.0.0.1:8720");
  EXPECT_EQ(s.startupUser, "guest@lumio.local");
  EXPECT_EQ(s.startupPassMd5, "06fcb407b8d7586c216857eaae12b504"); // MD5 of "lumioguest"
  EXPECT_EQ(s.speechUrl, "http://127.0.0.1:8720/v2/Http.svc/Speak");
  EXPECT_EQ(s.speechAppId, "lumio-local");
  ASSERT_TRUE(s.saveSettings());
  EXPECT_EQ(stored("Service/ServiceUrl"), "<missing>") << "configuration is only read";
}

TEST_F(SettingsStore, ServiceAddressesMustBeWebAddresses) {
  struct Case {
    QString serviceUrl, siteUrl, speechUrl;                      // stored; empty: absent
    const char *expectedService, *expectedSite, *expectedSpeech; // as read
  };
  const char *const service = "http://127.0.0.1:8720/lumio/json.php";
  const char *const speech = "http://127.0.0.1:8720/v2/Http.svc/Speak";
  const Case cases[] = {
      {"ftp://example.org/lumio/json.php", "", "", service, "http://127.0.0.1:8720", speech},
      {"file:///etc/passwd", "", "file:///tmp/x", service, "http://127.0.0.1:8720", speech},
      {"not an address", "", "", service, "http://127.0.0.1:8720", speech},
      {"http://", "", "", service, "http://127.0.0.1:8720", speech},
      {"https://dict.example.org/lumio/json.php", "", "https://tts.example.org/Speak",
       "https://dict.example.org/lumio/json.php", "https://dict.example.org",
       "https://tts.example.org/Speak"},
      {"HTTP://user:pw@host:9000/a/b?c=d", "", "", "HTTP://user:pw@host:9000/a/b?c=d", "http://host:9000",
       speech},
      {"", "https://www.example.org/", "", service, "https://www.example.org", speech},
      {"", "javascript:alert(1)", "", service, "http://127.0.0.1:8720", speech},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(QStringLiteral("%1 | %2 | %3").arg(c.serviceUrl, c.siteUrl, c.speechUrl).toStdString());
    QFile::remove(path_);
    QList<std::pair<QString, QVariant>> values;
    // An empty text in the table means that the key is absent, so it is left out of the file and
    // not stored as an empty value.
    if (!c.serviceUrl.isEmpty())
      values.append({"Service/ServiceUrl", c.serviceUrl});
    if (!c.siteUrl.isEmpty())
      values.append({"Service/SiteUrl", c.siteUrl});
    if (!c.speechUrl.isEmpty())
      values.append({"Service/SpeechUrl", c.speechUrl});
    store(values);
    const Settings s = loaded();
    EXPECT_EQ(s.serviceUrl, QLatin1String(c.expectedService));
    EXPECT_EQ(s.siteUrl, QLatin1String(c.expectedSite));
    EXPECT_EQ(s.speechUrl, QLatin1String(c.expectedSpeech));
  }
}

TEST_F(SettingsStore, AccountComesFromTheStore) {
  store({{"Service/StartupUser", "ana@example.org"},
         {"Service/StartupPassMd5", "0123456789abcdef0123456789abcdef"},
         {"Service/SpeechAppId", "app-7"}});
  const Settings s = loaded();
  EXPECT_EQ(s.startupUser, "ana@example.org");
  EXPECT_EQ(s.startupPassMd5, "0123456789abcdef0123456789abcdef");
  EXPECT_EQ(s.speechAppId, "app-7");
}

// A deck of blanks counts as empty and gives the default, and the address must be a web address,
// as for the service. The "::" in a deck name is kept as it is.
TEST_F(SettingsStore, AnkiDeckNoteTypeAndAddress) {
  struct Case {
    QList<std::pair<QString, QVariant>> stored;
    const char *deck, *noteType, *connectUrl; // as read
  };
  const Case cases[] = {
      {{}, "Lumio", "Basic", "http://127.0.0.1:8765"},
      {{{"Anki/Deck", "Deutsch::Wörter"},
        {"Anki/NoteType", "Basic (and reversed card)"},
        {"Anki/ConnectUrl", "http://192.168.1.5:8765"}},
       "Deutsch::Wörter",
       "Basic (and reversed card)",
       "http://192.168.1.5:8765"},
      {{{"Anki/Deck", "  "}, {"Anki/NoteType", ""}, {"Anki/ConnectUrl", "file:///tmp/anki"}},
       "Lumio",
       "Basic",
       "http://127.0.0.1:8765"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.deck);
    QFile::remove(path_);
    store(c.stored);
    const Settings s = loaded();
    // The deck name has a letter outside ASCII, so its expected bytes are decoded as UTF-8; the
    // other two are plain ASCII.
    EXPECT_EQ(s.ankiDeck, QString::fromUtf8(c.deck));
    EXPECT_EQ(s.ankiNoteType, QLatin1String(c.noteType));
    EXPECT_EQ(s.ankiConnectUrl, QLatin1String(c.connectUrl));
  }
}

// A save killed after its temporary got its name leaves "lumio.conf.XXXXXX";
// one killed right after it made its lock leaves an empty "lumio.conf.lock".
// The start-up sweep removes exactly those, nothing of the program's own.
TEST_F(SettingsStore, SweepRemovesOnlyTheSavesLeftovers) {
  // The first save creates the folder that the made-up leftovers are put in, and the settings file
  // that the sweep must spare.
  Settings settings(path_);
  settings.saveSettings();
  const QDir folder = QFileInfo(path_).absoluteDir();
  // A temporary's suffix is exactly six letters or digits: "abc" is too short, "aB3xZ9x" too long,
  // and "a-3xZ9" has a hyphen. Files that begin with another name stay, whatever their suffix.
  const struct {
    const char *name;
    bool removed;
  } files[] = {
      {"lumio.conf.aB3xZ9", true},  {"lumio.conf.QWERTY", true},   {"lumio.conf.lock", true},
      {"lumio.conf.abc", false},    {"lumio.conf.aB3xZ9x", false}, {"other.conf.aB3xZ9", false},
      {"lumio.conf.a-3xZ9", false}, {"other.conf.lock", false},
  };
  for (const auto &file : files) {
    QFile f(folder.filePath(QLatin1String(file.name)));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  // Two temporaries and the empty lock make three.
  EXPECT_EQ(settings.removeSaveLeftovers(), 3);
  for (const auto &file : files)
    EXPECT_EQ(folder.exists(QLatin1String(file.name)), !file.removed) << file.name;
  EXPECT_TRUE(QFile::exists(path_));

  // A lock that names its owner stays, and the next save takes it once it is free.
  {
    // QLockFile writes its owner's process id into the file, so this lock is not empty and the
    // sweep must leave it. Its destructor unlocks and removes the file at the end of the block.
    QLockFile held(path_ + QStringLiteral(".lock"));
    ASSERT_TRUE(held.tryLock(0));
    EXPECT_EQ(settings.removeSaveLeftovers(), 0);
    EXPECT_TRUE(QFile::exists(path_ + QStringLiteral(".lock")));
  }
  // After the sweep an emptied lock no longer holds a save up.
  QFile empty(path_ + QStringLiteral(".lock"));
  ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
  empty.close();
  // The lock file was made anew just above and is empty, so it is the one file left to remove.
  EXPECT_EQ(settings.removeSaveLeftovers(), 1);
  QLockFile next(path_ + QStringLiteral(".lock"));
  // A timeout of 0 means no waiting, so this succeeds only if the lock is free at once.
  EXPECT_TRUE(next.tryLock(0));
}

// Uses no fixture, since the point is the path that Settings picks by itself under the folder
// PrivateConfigHome has set.
TEST(SettingsLocation, PerUserStoreFollowsXdgConfigHome) {
  const QString home = qEnvironmentVariable("XDG_CONFIG_HOME");
  // Guards the rest of the test: with an empty value the expected path would be relative to the
  // current folder, and the save would go to the real store.
  ASSERT_FALSE(home.isEmpty());
  Settings s;
  EXPECT_EQ(s.fileName(), QDir(home).filePath("brevant/lumio.conf"));
  s.loadSettings();
  ASSERT_TRUE(s.saveSettings());
  EXPECT_EQ(modeOf(s.fileName()), OwnerOnly);
}

} // namespace
