#include "startup.h"

#include "app/singleinstance.h"
#include "service/datafolders.h"
#include "window/mainform.h"

#include <QApplication>

namespace lumio {

namespace {

// Wayland lets no window keep itself on top or read the clipboard while
// unfocused; XWayland does both, so prefer it unless the user chose.
void preferX11OnWayland() {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
      !qEnvironmentVariableIsEmpty("DISPLAY"))
    qputenv("QT_QPA_PLATFORM", "xcb");
}

} // namespace

int RunLumio(int argc, char *argv[]) {
  SingleInstanceLock lock(QStringLiteral("Brevant Lumio"));
  if (lock.alreadyRunning())
    return 0;

  preferX11OnWayland();
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("lumio"));
  QApplication::setOrganizationName(QStringLiteral("brevant"));

  const QString dataRoot = DefaultDataRoot();
  CreateStartupFolders(dataRoot);

  TMainForm window;
  window.Initialize();
  CreateWindowFolders(dataRoot);
  window.setWindowTitle(QStringLiteral("brevant lumio"));
  window.show();
  QApplication::exec();
  EmptyTempFolder(dataRoot);
  return 0;
}

} // namespace lumio
