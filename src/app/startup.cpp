#include "startup.h"

#include "app/debugtrace.h"
#include "app/desktopwiring.h"
#include "app/interfacelanguage.h"
#include "app/localservice.h"
#include "app/loginwindow.h"
#include "app/singleinstance.h"
#include "app/terminationsignals.h"
#include "app/themefollower.h"
#include "desktop/commandline.h"
#include "desktop/runningcopy.h"
#include "dictionary/languages.h"
#include "history/historystore.h"
#include "service/datafolders.h"
#include "service/glyphset.h"
#include "service/picturedownload.h"
#include "service/pronunciation.h"
#include "service/searchlist.h"
#include "service/servicetransport.h"
#include "service/wordjump.h"
#include "service/wordlookup.h"
#include "session/ankiexport.h"
#include "session/dictionarysession.h"
#include "settings/lastwordwriter.h"
#include "settings/settings.h"
#include "window/clipboardmonitor.h"
#include "window/clipboardwiring.h"
#include "window/fonts.h"
#include "window/lookupwiring.h"
#include "window/mainwindow.h"

#include <QApplication>
#include <QClipboard>
#include <QDBusConnection>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>

#include <lumio/version.h>

#include <malloc.h>
#include <stdio.h>

#include <memory>
#include <optional>
#include <thread>

namespace lumio {

namespace {

// Wayland lets no window keep itself on top or read the clipboard while
// unfocused; XWayland does both, so prefer it unless the user chose.
void preferX11OnWayland() {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
      !qEnvironmentVariableIsEmpty("DISPLAY"))
    qputenv("QT_QPA_PLATFORM", "xcb");
}

// Qt's X11 backing store keeps the window's pixels in a shared-memory segment,
// and makes a new one whenever the window outgrows it or shrinks to half of
// it. This window does both with every word: it shrinks to the header band at
// the first key and grows with the entries. For a window this small, sending
// the changed pixels over the connection costs less than two new segments and
// their round trips per word. The variable is read when the application
// connects to the X server, and dropped again after it so that no program
// started from here inherits it.
constexpr char NoSharedMemoryVariable[] = "QT_XCB_NO_MITSHM";

// Every word shrinks the window to its header band and grows it again, and
// with it the window's pixels and the content's surface: a few hundred
// kilobytes each, freed and allocated anew per word. By default the C library
// hands blocks of that size back to the system when they are freed (unmapped,
// or trimmed off the heap's top), so each new one starts as untouched pages
// that fault in one by one as they are painted. Kept in the heap, the freed
// pixels serve the next word's surfaces as they are.
void keepFreedPixelsForReuse() {
  constexpr int MapThreshold = 4 << 20;  // larger blocks still get pages of their own
  constexpr int TrimThreshold = 8 << 20; // free heap top kept before it is returned
  mallopt(M_MMAP_THRESHOLD, MapThreshold);
  mallopt(M_TRIM_THRESHOLD, TrimThreshold);
}

void showMessage(const QString &text, QMessageBox::Icon icon = QMessageBox::Warning) {
  QMessageBox box(icon, QStringLiteral("Lumio"), text, QMessageBox::Ok);
  box.setWindowFlag(Qt::WindowStaysOnTopHint);
  box.exec();
}

struct Login {
  QString user;
  QString passMd5;
};

// The start's requests, on a thread of their own while the window is
// built: the login with the start-up account and, once it is accepted, the
// glyph set. The window waits for them (wait()) before it is shown.
class StartRequests {
public:
  // The account and addresses are copied: the settings stay the window's.
  StartRequests(const Settings &settings, Transport &transport, GlyphSet &glyphs, const QString &dataRoot)
      : thread_([&transport, &glyphs, this,
                 source = GlyphSetSource{settings.serviceUrl, settings.siteUrl, settings.startupUser,
                                         settings.startupPassMd5, dataRoot}] {
          login_ = LoginWindow::attempt(transport, source.serviceUrl, source.loginUser, source.loginPassMd5);
          if (login_.outcome != LoginWindow::LoginOutcome::Accepted)
            return;
          glyphResult_ =
              loadGlyphSet(glyphs, transport, source, [this](const QString &status, const QImage &glyph) {
                lastStatus_ = status;
                lastGlyph_ = glyph;
              });
        }) {}
  ~StartRequests() { wait(); }

  void wait() {
    if (thread_.joinable())
      thread_.join();
  }
  // After wait():
  const LoginAttempt &login() const { return login_; }
  const GlyphLoadResult &glyphResult() const { return glyphResult_; }
  // The glyph loader's last progress, for the login window.
  const QString &lastStatus() const { return lastStatus_; }
  const QImage &lastGlyph() const { return lastGlyph_; }

private:
  LoginAttempt login_;
  GlyphLoadResult glyphResult_;
  QString lastStatus_;
  QImage lastGlyph_;
  std::thread thread_; // last: it starts once the fields it writes are made
};

// The outcome of the login, then the glyph set, whose progress shows on the
// (hidden) login window. Empty when the program must end.
std::optional<Login> logIn(Settings &settings, Transport &transport, GlyphSet &glyphs,
                           StartRequests &requests, const QString &dataRoot) {
  requests.wait();
  LoginWindow splash(settings.startupUser, settings.startupPassMd5);
  QObject::connect(&splash, &LoginWindow::loginFailed, &splash,
                   [](const QString &message) { showMessage(message); });
  const auto showProgress = [&splash](const QString &status, const QImage &glyph) {
    splash.statusLabel()->setText(status);
    splash.statusImage()->setPixmap(QPixmap::fromImage(glyph));
  };
  GlyphLoadResult result = requests.glyphResult();
  if (!splash.takeAttempt(requests.login())) {
    if (splash.outcome() == LoginWindow::LoginOutcome::Failed)
      return std::nullopt;
    // Refused: the login window shows the version; a key lets the user on
    // with an empty user name, whose glyph set is loaded now.
    if (QScreen *screen = splash.screen())
      splash.move(screen->availableGeometry().center() - splash.rect().center());
    if (splash.exec() != QDialog::Accepted)
      return std::nullopt;
    const GlyphSetSource source{settings.serviceUrl, settings.siteUrl, splash.user(), splash.passMd5(),
                                dataRoot};
    result = loadGlyphSet(glyphs, transport, source, showProgress);
  } else if (!requests.lastStatus().isEmpty()) {
    showProgress(requests.lastStatus(), requests.lastGlyph());
  }
  if (result.failed)
    showMessage(result.message());
  return Login{splash.user(), splash.passMd5()};
}

QStringList commandLineArguments(int argc, char *argv[]) {
  QStringList arguments;
  for (int i = 1; i < argc; ++i)
    arguments.append(QString::fromLocal8Bit(argv[i]));
  return arguments;
}

int handToRunningCopy(int argc, char *argv[], const CommandLine &command) {
  QCoreApplication app(argc, argv);
  const QString failure = sessionBusConfigured()
                              ? sendToRunningCopy(command, QDBusConnection::sessionBus())
                              : QStringLiteral("Lumio runs already, and there is no session bus to reach it");
  if (failure.isEmpty())
    return 0;
  fprintf(stderr, "lumio: %s\n", qPrintable(failure));
  return 1;
}

} // namespace

int runLumio(int argc, char *argv[]) {
  traceStartup("main");
  const CommandLine command = parseCommandLine(commandLineArguments(argc, argv));
  switch (command.action) {
  case CommandLine::Action::Help: fputs(qPrintable(commandLineHelp()), stdout); return 0;
  case CommandLine::Action::Version: printf("lumio %s\n", VersionString); return 0;
  case CommandLine::Action::Invalid:
    fprintf(stderr, "lumio: %s\nTry 'lumio --help'.\n", qPrintable(command.error));
    return 2;
  default: break;
  }
  // One copy per user: a second start ends at once, silently, or hands its
  // request to the copy that runs.
  SingleInstanceLock lock(QStringLiteral("Brevant Lumio"));
  if (lock.alreadyRunning()) {
    if (command.action == CommandLine::Action::Start)
      return 0;
    return handToRunningCopy(argc, argv, command);
  }
  preferX11OnWayland();
  keepOffAMissingSessionBus();
  keepFreedPixelsForReuse();
  const bool noSharedMemorySetByUser = qEnvironmentVariableIsSet(NoSharedMemoryVariable);
  if (!noSharedMemorySetByUser)
    qputenv(NoSharedMemoryVariable, "1");
  QApplication app(argc, argv);
  if (!noSharedMemorySetByUser)
    qunsetenv(NoSharedMemoryVariable);
  traceStartup("application made");
  // The interface in the user's language, before any window is made.
  installSystemTranslation(app);
  QApplication::setApplicationName(QStringLiteral("lumio"));
  QApplication::setOrganizationName(QStringLiteral("brevant"));
  QApplication::setApplicationDisplayName(QStringLiteral("Lumio Dictionary"));
  QApplication::setQuitOnLastWindowClosed(false);
  installFontSubstitutions();

  const QString dataRoot = defaultDataRoot();
  createStartupFolders(dataRoot);
  removeLeftovers(dataRoot); // of a run that was killed; this is the only copy running

  Settings settings;
  settings.removeSaveLeftovers(); // of a save that was killed
  settings.loadSettings();
  // Started from the desktop with nothing serving the local default address:
  // start the stand-in service first.
  LocalService::ensureRunning(settings.serviceUrl, QApplication::applicationDirPath());
  ServiceTransport transport;
  WordLookup lookup(transport, dataRoot); // the word model, empty

  GlyphSet glyphs;
  traceStartup("settings read");
  StartRequests requests(settings, transport, glyphs, dataRoot);
  SearchList search(transport);
  WordJump jump(transport, lookup);
  PictureDownloads pictures(transport);
  Pronunciation pronunciation(transport, dataRoot, SpeechService{settings.speechUrl, settings.speechAppId});

  // The history and word list, written on a thread of their own.
  HistoryStore history(defaultHistoryFile());
  DictionarySession session(lookup);
  session.setHistory(&history);
  session.setKeepHistory(settings.keepHistory);
  session.setWordJump(&jump);
  session.setPictureSource(&pictures, dataRoot, settings.siteUrl);
  session.setSearchList(&search);
  session.setPronunciation(&pronunciation);
  session.setSettings(&settings);
  AnkiExport anki(history);
  anki.setDeck({settings.ankiDeck, settings.ankiNoteType});
  anki.setConnectUrl(settings.ankiConnectUrl);
  MainWindow window(session);
  connectWordLookup(window, lookup);
  session.setAnkiExport(&anki);
  window.setGlyphSet(&glyphs); // drawn from only once the window shows, after the glyphs are loaded
  // Dark or light as the desktop says, unless the settings say otherwise;
  // the portal's answer comes while the window is made and shown.
  ThemeFollower theme(window, settings,
                      sessionBusConfigured() ? QDBusConnection::sessionBus() : QDBusConnection(QString()));
  window.initialize();
  traceStartup("window made");

  const std::optional<Login> login = logIn(settings, transport, glyphs, requests, dataRoot);
  traceStartup("logged in, glyphs loaded");
  if (!login)
    return 0;
  lookup.setService(settings.serviceUrl, login->user, login->passMd5);
  search.setService(settings.serviceUrl, login->user, login->passMd5);
  jump.setService(settings.serviceUrl, login->user, login->passMd5);
  // The text on the clipboard when the window first shows is taken up
  // without a look-up; later copies are looked up while MonitorClipboard is
  // on. Reading the clipboard loads Qt's image format plugins, so it waits
  // until the window is on screen.
  std::unique_ptr<ClipboardMonitor> clipboard;
  // The desktop's ways in (the bus, its search, global shortcuts) serve once
  // the window is on screen, and then the command line's request is done.
  DesktopWiring desktop(window, session, {settings.serviceUrl, login->user, login->passMd5});
  QObject::connect(&window, &MainWindow::firstPainted, &window, [&] {
    if (clipboard)
      return;
    clipboard = std::make_unique<ClipboardMonitor>(QApplication::clipboard());
    connectClipboardMonitor(window, *clipboard);
    if (!desktop.registerOnBus())
      fprintf(stderr, "lumio: not on the session bus (%s): other programs cannot reach Lumio\n",
              qPrintable(desktop.error()));
    desktop.carryOut(command);
  });
  createWindowFolders(dataRoot);

  // The saved language (its translation languages and flag), then its last
  // word in the header.
  session.setActiveLanguage(isLanguage(settings.activeLanguage) ? Language(settings.activeLanguage)
                                                                : English);

  // Every lookup stores the active language's last word; the file is
  // written beside the window's thread, which never waits for the disk.
  LastWordWriter lastWordWriter(settings.fileName());
  QObject::connect(&lookup, &WordLookup::lastWordChanged, &lookup, [&](int lang, const QString &word) {
    settings.lastWords[lang] = word;
    settings.activeLanguage = session.activeLanguage();
    if (const int active = settings.activeLanguage; isLanguage(active))
      lastWordWriter.save(active, settings.lastWords[size_t(active)]);
  });
  QObject::connect(&window, &MainWindow::closing, &window, [&] {
    lookup.shutdown(); // running fetches end, the reply cache is emptied
    lastWordWriter.flush();
    settings.activeLanguage = session.activeLanguage();
    settings.keepHistory = session.keepHistory();
    settings.windowPosition = window.keptPlace();
    settings.saveSettings();
    glyphs.clear();
    QApplication::quit();
  });

  // A logout or kill ends the program as Alt+F4 does, tray or not.
  TerminationSignals terminationSignals;
  QObject::connect(&terminationSignals, &TerminationSignals::received, &window, &QWidget::close);

  installDebugTrace(window, lookup);
  window.setWindowTitle(QStringLiteral("brevant lumio"));
  if (settings.windowPosition)
    window.placeAt(*settings.windowPosition);
  window.show();
  session.setTypedText(settings.lastWords[size_t(session.activeLanguage())]);

  QApplication::exec();
  emptyTempFolder(dataRoot);
  return 0;
}

} // namespace lumio
