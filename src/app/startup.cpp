#include "startup.h"

#include "app/singleinstance.h"
#include "app/splashform.h"
#include "dictionary/languages.h"
#include "service/curlglobal.h"
#include "service/curltransport.h"
#include "service/datafolders.h"
#include "settings/settings.h"
#include "window/mainform.h"

#include <QApplication>
#include <QMessageBox>
#include <QScreen>

namespace lumio {

namespace {

// Wayland lets no window keep itself on top or read the clipboard while
// unfocused; XWayland does both, so prefer it unless the user chose.
void preferX11OnWayland() {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
      !qEnvironmentVariableIsEmpty("DISPLAY"))
    qputenv("QT_QPA_PLATFORM", "xcb");
}

void showError(const QString &text) {
  QMessageBox box(QMessageBox::Warning, QStringLiteral("Lumio"), text, QMessageBox::Ok);
  box.setWindowFlag(Qt::WindowStaysOnTopHint);
  box.exec();
}

} // namespace

int RunLumio(int argc, char *argv[]) {
  // 1. One copy per user: a second start ends at once, silently.
  SingleInstanceLock lock(QStringLiteral("Brevant Lumio"));
  if (lock.alreadyRunning())
    return 0;

  // 2. The application; the window is shown by the start-up itself.
  CurlGlobal curl;
  preferX11OnWayland();
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("lumio"));
  QApplication::setOrganizationName(QStringLiteral("brevant"));
  QApplication::setApplicationDisplayName(QStringLiteral("Lumio Dictionary"));
  QApplication::setQuitOnLastWindowClosed(false);

  // 3-4. The data folders.
  const QString dataRoot = DefaultDataRoot();
  CreateStartupFolders(dataRoot);

  Settings settings;
  settings.LoadSettings();
  CurlTransport transport;

  // 6-8. The login, with the configured start-up account.
  QString loginUser;
  QString loginPassMd5;
  {
    Tsplashform splash(settings.StartupUser, settings.StartupPassMd5);
    QObject::connect(&splash, &Tsplashform::loginFailed, &splash,
                     [](const QString &message) { showError(message); });
    if (!splash.TryLogin(transport, settings.ServiceUrl)) {
      if (splash.outcome() == Tsplashform::LoginOutcome::Failed)
        return 0;
      // Refused: the login window shows the version; a key lets the user on.
      splash.move(splash.screen()->availableGeometry().center() - splash.rect().center());
      if (splash.exec() != QDialog::Accepted)
        return 0;
    }
    loginUser = splash.user();
    loginPassMd5 = splash.passmd5();
  }

  // 10-12. The dictionary window with the active language's last word.
  TMainForm window;
  window.Initialize();
  CreateWindowFolders(dataRoot);
  window.setWindowTitle(QStringLiteral("brevant lumio"));
  window.show();
  if (isLanguage(settings.ActiveLanguage))
    window.setCapCaption(settings.LastWords[settings.ActiveLanguage]);

  QObject::connect(&window, &TMainForm::closing, &window, [&] {
    settings.SaveSettings();
    QApplication::quit();
  });
  QApplication::exec();
  EmptyTempFolder(dataRoot);
  return 0;
}

} // namespace lumio
