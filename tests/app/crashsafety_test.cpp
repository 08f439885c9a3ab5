// Killing the program (SIGKILL) while it downloads or saves, then starting
// it again: it starts and answers, its cache holds no partial file and its
// settings file is whole (the old values or the new ones).
//
// The downloads run the real program in a real X server (Xvfb), typed into
// with xdotool, against a fault peer that stalls the reply mid-body. Without
// Xvfb, xdotool or xwininfo (x11-apps) those runs fail, unless the machine
// says it has no X tools with LUMIO_SKIP_X_TESTS=1: then they are skipped.
// The settings run the program's own save code in a child process (this test
// program again, in a loop of saves) that is killed at random moments after
// its first save has ended.
#include "settings/settings.h"
#include "support/faultpeer.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <optional>

namespace lumio {
namespace {

using test::Fault;
using test::FaultPeer;
using test::RequestKind;

const QString LumioProgram = QStringLiteral(LUMIO_BINARY_DIR "/src/app/lumio");

QByteArray fileBytes(const QString &fileName) {
  QFile file(fileName);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Runs a program to its end and gives its standard output.
QByteArray output(const QString &program, const QStringList &args, const QProcessEnvironment &env) {
  QProcess p;
  p.setProcessEnvironment(env);
  p.start(program, args);
  if (!p.waitForFinished(10000)) {
    p.kill();
    p.waitForFinished();
  }
  return p.readAllStandardOutput();
}

// waits up to ms for condition, polling.
template <typename F> bool waitFor(int ms, F condition) {
  QElapsedTimer clock;
  clock.start();
  while (!condition()) {
    if (clock.elapsed() > ms)
      return false;
    QThread::msleep(50);
  }
  return true;
}

// The programs the window runs need: an X server, and the tools that type
// into the window and measure it. The names of those missing.
QStringList missingXTools() {
  QStringList missing;
  for (const char *tool : {"Xvfb", "xdotool", "xwininfo"})
    if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty())
      missing << QLatin1String(tool);
  return missing;
}

// An X server of its own for the program.
class XServer {
public:
  bool start() {
    for (int attempt = 0; attempt < 20; ++attempt) {
      const int display = 200 + int(QRandomGenerator::global()->bounded(600));
      if (QFileInfo::exists(QStringLiteral("/tmp/.X%1-lock").arg(display)))
        continue;
      server_.start(QStringLiteral("Xvfb"),
                    {QStringLiteral(":%1").arg(display), QStringLiteral("-screen"), QStringLiteral("0"),
                     QStringLiteral("1024x768x24"), QStringLiteral("-nolisten"), QStringLiteral("tcp"),
                     QStringLiteral("-noreset")});
      const QString socket = QStringLiteral("/tmp/.X11-unix/X%1").arg(display);
      if (server_.waitForStarted(5000) &&
          waitFor(5000, [&] { return QFileInfo::exists(socket) || server_.state() != QProcess::Running; }) &&
          server_.state() == QProcess::Running) {
        display_ = QStringLiteral(":%1").arg(display);
        return true;
      }
      server_.kill();
      server_.waitForFinished();
    }
    return false;
  }
  ~XServer() {
    if (server_.state() != QProcess::NotRunning) {
      server_.terminate();
      if (!server_.waitForFinished(3000)) {
        server_.kill();
        server_.waitForFinished();
      }
    }
  }
  QString display() const { return display_; }

private:
  QProcess server_;
  QString display_;
};

// One user of the program: a home with its own XDG folders and a settings
// file that points the program at the peer.
class CrashSafetyTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(QFileInfo(LumioProgram).isExecutable())
        << "the program is not built: " << LumioProgram.toStdString();
    // The tools come with the packages scripts/install-deps.sh installs; a
    // machine without them may leave these runs out only when it says so.
    if (const QStringList missing = missingXTools(); !missing.isEmpty()) {
      const std::string names = missing.join(QLatin1String(", ")).toStdString();
      if (qEnvironmentVariable("LUMIO_SKIP_X_TESTS") == QLatin1String("1"))
        GTEST_SKIP() << "LUMIO_SKIP_X_TESTS=1 and no " << names;
      FAIL() << "missing " << names << " (scripts/install-deps.sh installs them; LUMIO_SKIP_X_TESTS=1 "
             << "leaves these runs out)";
    }
    ASSERT_TRUE(x.start()) << "Xvfb did not start";
    ASSERT_TRUE(home.isValid());
    const QString root = home.path();
    env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), root);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), root + QStringLiteral("/.config"));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), root + QStringLiteral("/.cache"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), root + QStringLiteral("/.local/share"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), root + QStringLiteral("/run"));
    env.insert(QStringLiteral("DISPLAY"), x.display());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    QDir().mkpath(root + QStringLiteral("/run"));
    QFile::setPermissions(root + QStringLiteral("/run"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    dataRoot = root + QStringLiteral("/.cache/brevant/lumio/");
    settingsFile = root + QStringLiteral("/.config/brevant/lumio.conf");
    QDir().mkpath(QFileInfo(settingsFile).absolutePath());
    QFile settings(settingsFile);
    ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
    settings.write(QStringLiteral("[Service]\nServiceUrl=%1\nSiteUrl=%2\nSpeechUrl=%3\n"
                                  "[Last]\nEnglish=\n")
                       .arg(peer.url(), peer.siteUrl(), peer.url(QStringLiteral("/v2/Http.svc/Speak")))
                       .toUtf8());
    settings.close();
    fixture = fileBytes(QStringLiteral(LUMIO_TEST_DATA_DIR "/replies/en-light.json"));
    peer.setWordReply(fixture);
  }

  void TearDown() override { stopLumio(); }

  // Starts the program and waits for its window.
  bool startLumio() {
    lumio.emplace();
    lumio->setProcessEnvironment(env);
    lumio->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    lumio->start(LumioProgram, {});
    if (!lumio->waitForStarted(5000))
      return false;
    return waitFor(15000,
                   [&] {
                     window = output(QStringLiteral("xdotool"),
                                     {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                      QStringLiteral("--name"), QStringLiteral("^brevant lumio$")},
                                     env)
                                  .trimmed()
                                  .split('\n')
                                  .value(0);
                     return !window.isEmpty() || lumio->state() != QProcess::Running;
                   }) &&
           !window.isEmpty();
  }

  // Whether the program has a file of the data folder open: the reply it
  // is writing (an unnamed temporary where the file system has them).
  bool writingIntoCache() const {
    const QString fds = QStringLiteral("/proc/%1/fd").arg(lumio->processId());
    const QStringList entries = QDir(fds).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
    for (const QString &fd : entries)
      if (QFile::symLinkTarget(fds + u'/' + fd).startsWith(dataRoot))
        return true;
    return false;
  }

  void killLumio() {
    if (lumio && lumio->state() != QProcess::NotRunning) {
      lumio->kill(); // SIGKILL
      lumio->waitForFinished(5000);
    }
  }
  void stopLumio() { killLumio(); }

  void type(const QString &text) {
    output(QStringLiteral("xdotool"),
           {QStringLiteral("type"), QStringLiteral("--window"), QString::fromLatin1(window),
            QStringLiteral("--delay"), QStringLiteral("60"), text},
           env);
  }

  int windowHeight() {
    const QByteArray info =
        output(QStringLiteral("xwininfo"), {QStringLiteral("-id"), QString::fromLatin1(window)}, env);
    const qsizetype at = info.indexOf("Height:");
    return at < 0 ? -1 : info.mid(at + 7, info.indexOf('\n', at) - at - 7).trimmed().toInt();
  }

  // Every file in the data folder holds a complete reply under its cache
  // name: nothing half-written, no temporary left behind.
  void expectNoPartialFile(const char *when) {
    SCOPED_TRACE(when);
    QDirIterator it(dataRoot, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
      const QString file = it.next();
      const QByteArray bytes = fileBytes(file);
      EXPECT_TRUE(peer.sentWhole(bytes))
          << file.toStdString() << ": " << bytes.size() << " bytes, not a reply";
      EXPECT_FALSE(file.endsWith(QLatin1String(".part"))) << file.toStdString();
    }
  }

  // The settings file reads, with the values the program writes. (A kill
  // that comes inside a save of the last word may leave the save's
  // temporary file beside it; the next start removes that.)
  void expectSettingsWhole() {
    QSettings store(settingsFile, QSettings::IniFormat);
    EXPECT_EQ(store.status(), QSettings::NoError);
    EXPECT_EQ(store.value(QStringLiteral("Service/ServiceUrl")).toString(), peer.url());
  }

  // No temporary of a killed save is left once the program has started.
  void expectNoSettingsLeftovers() {
    const QStringList leftovers =
        QDir(QFileInfo(settingsFile).absolutePath())
            .entryList({QStringLiteral("lumio.conf?*")}, QDir::Files | QDir::Hidden);
    for (const QString &name : leftovers) // QLockFile's own files aside
      EXPECT_TRUE(name.startsWith(QLatin1String("lumio.conf.lock")))
          << name.toStdString() << ": a temporary of the settings left behind";
  }

  // A start after the kill: the window comes, takes a word and shows it.
  // True when all of it happened.
  bool startsAndAnswers(const QString &word) {
    const int before = peer.requestCount(RequestKind::Word);
    const bool started = startLumio();
    EXPECT_TRUE(started) << "the program did not start again";
    if (!started)
      return false;
    expectNoPartialFile("after the new start");
    expectNoSettingsLeftovers();
    type(word);
    const bool fetched = peer.waitForRequests(RequestKind::Word, before + 1, 15000);
    EXPECT_TRUE(fetched) << "the typed word was not fetched";
    const bool shown = waitFor(10000, [&] { return windowHeight() > 42; });
    EXPECT_TRUE(shown) << "the word was not shown";
    killLumio();
    return fetched && shown;
  }

  XServer x;
  QTemporaryDir home;
  QProcessEnvironment env;
  QString dataRoot;
  QString settingsFile;
  QByteArray fixture;
  FaultPeer peer;
  std::optional<QProcess> lumio;
  QByteArray window;
};

// Kill runs of each kind; the figures are printed for the closing note.
constexpr int DownloadRuns = 3;
// A new word for every start, so each one is fetched, never read from the
// cache an earlier start filled.
const QString Words[] = {QStringLiteral("light"), QStringLiteral("lamp"),  QStringLiteral("house"),
                         QStringLiteral("table"), QStringLiteral("chair"), QStringLiteral("water")};

TEST_F(CrashSafetyTest, KilledDuringAWordFetchLeavesNoPartialReply) {
  int answered = 0;
  for (int run = 0; run < DownloadRuns; ++run) {
    SCOPED_TRACE(run);
    peer.setFault(RequestKind::Word, Fault::Stall);
    const int before = peer.requestCount(RequestKind::Word);
    ASSERT_TRUE(startLumio());
    expectNoSettingsLeftovers();
    ASSERT_FALSE(writingIntoCache()) << "a file of the data folder is open before the word is typed";
    type(Words[2 * run]);
    ASSERT_TRUE(peer.waitForRequests(RequestKind::Word, before + 1, 15000));
    // The peer sends half the reply and stalls, and the kill comes. A reply
    // is kept in memory while it arrives: no file of the data folder is open
    // for it until it has arrived whole and reads.
    EXPECT_FALSE(writingIntoCache()) << "a reply still arriving is written into the data folder";
    killLumio();
    expectNoPartialFile("after the kill");
    expectSettingsWhole();
    // Where the file system has no unnamed temporaries, or the kill came
    // between storing a reply and moving it into place, files like these
    // stay behind; the next start removes them.
    for (const char *leftover : {"json/en/LAMP.part", "json/en/LAMP.part.a1B2c3", "pict/2301.png.Qw3Er5"}) {
      QFile file(dataRoot + QLatin1String(leftover));
      ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << leftover;
      file.write(fixture.left(fixture.size() / 2));
    }
    peer.setFault(RequestKind::Word, Fault::None);
    answered += startsAndAnswers(Words[2 * run + 1]) ? 1 : 0;
    expectSettingsWhole();
  }
  std::printf("[ figures ] word fetch: %d kills mid-body, %d starts that answered after them\n", DownloadRuns,
              answered);
}

TEST_F(CrashSafetyTest, KilledDuringAPictureDownloadLeavesNoPartialPicture) {
  int answered = 0;
  for (int run = 0; run < DownloadRuns; ++run) {
    SCOPED_TRACE(run);
    peer.setFault(RequestKind::Picture, Fault::Stall);
    const int before = peer.requestCount(RequestKind::Picture);
    QDir(dataRoot + QStringLiteral("pict")).removeRecursively(); // downloaded again in each run
    ASSERT_TRUE(startLumio());
    expectNoSettingsLeftovers();
    ASSERT_FALSE(writingIntoCache()) << "a file of the data folder is open before the word is typed";
    type(Words[2 * run]); // every word's entry 0 has a picture
    ASSERT_TRUE(peer.waitForRequests(RequestKind::Picture, before + 1, 15000));
    EXPECT_TRUE(waitFor(10000, [&] { return writingIntoCache(); }))
        << "the kill must come while the picture is being written";
    killLumio();
    expectNoPartialFile("after the kill");
    EXPECT_TRUE(QDir(dataRoot + QStringLiteral("pict")).entryList(QDir::Files | QDir::Hidden).isEmpty());
    peer.setFault(RequestKind::Picture, Fault::None);
    answered += startsAndAnswers(Words[2 * run + 1]) ? 1 : 0;
    expectSettingsWhole();
  }
  std::printf("[ figures ] picture download: %d kills mid-body, %d starts that answered after them\n",
              DownloadRuns, answered);
}

// The last word of a language in one of the two sets of values.
QString savedWord(bool odd, int language) {
  return (QString(QChar(odd ? u'b' : u'a')) + QString::number(language)).repeated(200);
}

// What the child prints once its first save has ended.
constexpr char FirstSaveDone[] = "first settings save done";

// The child: saves the settings in a loop, alternating between two sets of
// values, until it is killed. Runs only when the test below starts it.
TEST(SettingsSaveChild, SavesUntilKilled) {
  const QString file = qEnvironmentVariable("LUMIO_SETTINGS_SAVE_LOOP");
  if (file.isEmpty())
    GTEST_SKIP() << "runs only as the child of SettingsCrashSafety";
  for (int i = 0;; ++i) {
    if (i == 1) {
      std::printf("\n%s\n", FirstSaveDone);
      std::fflush(stdout);
    }
    Settings settings(file);
    settings.loadSettings();
    const bool odd = i % 2 == 1;
    settings.activeLanguage = odd ? French : German;
    for (int language = 0; language < LanguageCount; ++language)
      settings.lastWords[language] = savedWord(odd, language);
    settings.keyboardSetting = odd ? 11 : 22;
    settings.monitorClipboard = odd;
    settings.toTrayWithNoFocus = !odd;
    settings.saveSettings();
    settings.lastWords[settings.activeLanguage] = QStringLiteral("word%1").arg(i);
    settings.saveSettingsWord();
  }
}

TEST(SettingsCrashSafety, KilledWhileSavingLeavesOldOrNewValues) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString file = dir.path() + QStringLiteral("/brevant/lumio.conf");
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("LUMIO_SETTINGS_SAVE_LOOP"), file);
  const QString self = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();

  constexpr int Runs = 50;
  int whole = 0;
  int leftovers = 0;
  int locksLeft = 0;
  for (int run = 0; run < Runs; ++run) {
    SCOPED_TRACE(run);
    QProcess child;
    child.setProcessEnvironment(env);
    child.start(self, {QStringLiteral("--gtest_filter=SettingsSaveChild.*")});
    ASSERT_TRUE(child.waitForStarted(5000));
    // A random moment after the first save has ended: from then on every
    // kill must leave a file with one save's values.
    QByteArray said;
    const bool firstSaveDone =
        waitFor(10000,
                [&] {
                  child.waitForReadyRead(50);
                  said += child.readAllStandardOutput();
                  return said.contains(FirstSaveDone) || child.state() != QProcess::Running;
                }) &&
        said.contains(FirstSaveDone);
    if (firstSaveDone)
      QThread::msleep(QRandomGenerator::global()->bounded(120));
    child.kill();
    child.waitForFinished(5000);
    ASSERT_TRUE(firstSaveDone) << "the child's saves did not run:\n" << said.toStdString();

    ASSERT_TRUE(QFileInfo::exists(file)) << "the settings file is gone";
    // The store read as a whole, and the program's own reading: one of the
    // two sets of values, never a mixture, and never nothing.
    QSettings store(file, QSettings::IniFormat);
    ASSERT_EQ(store.status(), QSettings::NoError) << "the settings file does not read";
    ASSERT_FALSE(store.allKeys().isEmpty()) << "a save that had ended was lost: the file holds no values";
    Settings settings(file);
    settings.loadSettings();
    const bool odd = settings.activeLanguage == French;
    bool consistent = odd || settings.activeLanguage == German;
    consistent = consistent && settings.keyboardSetting == (odd ? 11 : 22) &&
                 settings.monitorClipboard == odd && settings.toTrayWithNoFocus == !odd;
    for (int language = 0; language < LanguageCount; ++language) {
      const QString word = settings.lastWords[language];
      // The active language's word may be the one saved after the set.
      const bool lastWord = language == settings.activeLanguage && word.startsWith(QLatin1String("word"));
      consistent = consistent && (lastWord || word == savedWord(odd, language));
    }
    EXPECT_TRUE(consistent) << "a mixture of two saves:\n" << fileBytes(file).left(600).toStdString();
    whole += consistent ? 1 : 0;
    // A kill between naming the save's temporary and renaming it leaves the
    // temporary; the next start removes it, as here, and nothing else.
    const QDir folder(QFileInfo(file).absolutePath());
    const QStringList before = folder.entryList({QStringLiteral("lumio.conf?*")}, QDir::Files | QDir::Hidden);
    leftovers += Settings(file).removeSaveLeftovers();
    const QStringList after = folder.entryList({QStringLiteral("lumio.conf?*")}, QDir::Files | QDir::Hidden);
    for (const QString &name : after) // QLockFile's own files aside
      EXPECT_TRUE(name.startsWith(QLatin1String("lumio.conf.lock")))
          << name.toStdString() << ": a temporary of the settings left behind";
    EXPECT_TRUE(QFileInfo::exists(file)) << "the sweep removed the settings file";
    EXPECT_GE(before.size(), after.size());
    // Nor does a kill leave a lock that holds up the next save: once its
    // owner is gone, the save's lock is taken at once.
    const QString lockName = file + QStringLiteral(".lock");
    if (QFileInfo::exists(lockName)) {
      ++locksLeft;
      const qint64 size = QFileInfo(lockName).size();
      QLockFile lock(lockName);
      const bool taken = lock.tryLock(0);
      EXPECT_TRUE(taken) << "the kill left " << lockName.toStdString() << " (" << size
                         << " bytes), which holds up the next save for 30 seconds";
      if (taken)
        lock.unlock();
      else
        QFile::remove(lockName); // the next run tests the saves again
    }
  }
  EXPECT_EQ(whole, Runs);
  std::printf("[ figures ] settings save: %d kills at random moments after the first save: %d files whole "
              "with one save's values, %d named temporaries removed by the start-up sweep, %d lock files "
              "left by a killed save\n",
              Runs, whole, leftovers, locksLeft);
}

} // namespace
} // namespace lumio
