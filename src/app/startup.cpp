#include "startup.h"

#include "app/debugtrace.h"
#include "app/localservice.h"
#include "app/singleinstance.h"
#include "app/splashform.h"
#include "dictionary/languages.h"
#include "service/curlglobal.h"
#include "service/curltransport.h"
#include "service/datafolders.h"
#include "service/glyphset.h"
#include "service/picturedownload.h"
#include "service/pronunciation.h"
#include "service/searchlist.h"
#include "service/wordjump.h"
#include "service/wordlookup.h"
#include "session/dictionarysession.h"
#include "settings/settings.h"
#include "window/clipboardmonitor.h"
#include "window/clipboardwiring.h"
#include "window/fonts.h"
#include "window/lookupwiring.h"
#include "window/mainform.h"
#include "window/pronunciationwiring.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>

#include <memory>
#include <optional>

namespace lumio {

namespace {

// Wayland lets no window keep itself on top or read the clipboard while
// unfocused; XWayland does both, so prefer it unless the user chose.
void preferX11OnWayland() {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
      !qEnvironmentVariableIsEmpty("DISPLAY"))
    qputenv("QT_QPA_PLATFORM", "xcb");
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

// The login with the start-up account, then the glyph set, whose progress
// shows on the (hidden) login window. Empty when the program must end.
std::optional<Login> LogIn(Settings &settings, Transport &transport, GlyphSet &glyphs,
                           const QString &dataRoot) {
  Tsplashform splash(settings.StartupUser, settings.StartupPassMd5);
  QObject::connect(&splash, &Tsplashform::loginFailed, &splash,
                   [](const QString &message) { showMessage(message); });
  if (!splash.TryLogin(transport, settings.ServiceUrl)) {
    if (splash.outcome() == Tsplashform::LoginOutcome::Failed)
      return std::nullopt;
    // Refused: the login window shows the version; a key lets the user on
    // with an empty user name.
    if (QScreen *screen = splash.screen())
      splash.move(screen->availableGeometry().center() - splash.rect().center());
    if (splash.exec() != QDialog::Accepted)
      return std::nullopt;
  }
  Login login{splash.user(), splash.passmd5()};

  const GlyphSetSource source{settings.ServiceUrl, settings.SiteUrl, login.user, login.passMd5, dataRoot};
  const GlyphLoadResult result =
      LoadGlyphSet(glyphs, transport, source, [&splash](const QString &status, const QImage &glyph) {
        splash.statusLabel()->setText(status);
        splash.statusImage()->setPixmap(QPixmap::fromImage(glyph));
      });
  if (result.failed)
    showMessage(result.message());
  return login;
}

} // namespace

int RunLumio(int argc, char *argv[]) {
  TraceStartup("main");
  // One copy per user: a second start ends at once, silently.
  SingleInstanceLock lock(QStringLiteral("Brevant Lumio"));
  if (lock.alreadyRunning())
    return 0;

  CurlGlobal curl;
  preferX11OnWayland();
  QApplication app(argc, argv);
  TraceStartup("application made");
  QApplication::setApplicationName(QStringLiteral("lumio"));
  QApplication::setOrganizationName(QStringLiteral("brevant"));
  QApplication::setApplicationDisplayName(QStringLiteral("Lumio Dictionary"));
  QApplication::setQuitOnLastWindowClosed(false);
  InstallFontSubstitutions();

  const QString dataRoot = DefaultDataRoot();
  CreateStartupFolders(dataRoot);
  RemoveLeftovers(dataRoot); // of a run that was killed; this is the only copy running

  Settings settings;
  settings.RemoveSaveLeftovers(); // of a save that was killed
  settings.LoadSettings();
  // Started from the desktop with nothing serving the local default address:
  // start the stand-in service first.
  LocalService::EnsureRunning(settings.ServiceUrl, QApplication::applicationDirPath());
  CurlTransport transport;
  WordLookup lookup(transport, dataRoot); // the word model, empty

  GlyphSet glyphs;
  TraceStartup("settings read");
  const std::optional<Login> login = LogIn(settings, transport, glyphs, dataRoot);
  TraceStartup("logged in, glyphs loaded");
  if (!login)
    return 0;
  lookup.setService(settings.ServiceUrl, login->user, login->passMd5);
  TSearchList search(transport);
  search.setService(settings.ServiceUrl, login->user, login->passMd5);
  WordJump jump(transport, lookup);
  jump.setService(settings.ServiceUrl, login->user, login->passMd5);
  PictureDownloads pictures(transport);
  Pronunciation pronunciation(transport, dataRoot, SpeechService{settings.SpeechUrl, settings.SpeechAppId});

  DictionarySession session(lookup);
  session.setWordJump(&jump);
  session.setPictureSource(&pictures, dataRoot, settings.SiteUrl);
  TMainForm window(session);
  ConnectWordLookup(window, lookup);
  window.setSearchList(&search);
  window.setSettings(&settings);
  window.setGlyphSet(&glyphs);
  ConnectPronunciation(window, pronunciation);
  window.Initialize();
  // The text on the clipboard when the window first shows is taken up
  // without a look-up; later copies are looked up while MonitorClipboard is
  // on. Reading the clipboard loads Qt's image format plugins, so it waits
  // until the window is on screen.
  std::unique_ptr<ClipboardMonitor> clipboard;
  QObject::connect(&window, &TMainForm::firstPainted, &window, [&] {
    if (clipboard)
      return;
    clipboard = std::make_unique<ClipboardMonitor>(QApplication::clipboard());
    ConnectClipboardMonitor(window, *clipboard);
  });
  CreateWindowFolders(dataRoot);

  // The saved language (its keyboard layout, translation languages and
  // flag), then its last word in the header.
  session.changeLanguage(isLanguage(settings.ActiveLanguage) ? settings.ActiveLanguage : English);

  QObject::connect(&lookup, &WordLookup::lastWordChanged, &lookup, [&](int lang, const QString &word) {
    settings.LastWords[lang] = word;
    settings.ActiveLanguage = session.activeLanguage();
    settings.SaveSettingsWord();
  });
  QObject::connect(&window, &TMainForm::closing, &window, [&] {
    lookup.Shutdown(); // running fetches end, the reply cache is emptied
    settings.ActiveLanguage = session.activeLanguage();
    settings.SaveSettings();
    glyphs.clear();
    QApplication::quit();
  });

  InstallDebugTrace(window, lookup);
  TraceStartup("window made");
  window.setWindowTitle(QStringLiteral("brevant lumio"));
  window.show();
  session.setTypedText(settings.LastWords[size_t(session.activeLanguage())]);

  QApplication::exec();
  EmptyTempFolder(dataRoot);
  return 0;
}

} // namespace lumio
