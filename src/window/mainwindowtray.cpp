// The window beside other programs: the notification-area icon, hiding and
// showing, the lost-activation rule and the look-up of copied texts.
#include "mainwindow.h"

#include "dictionary/languages.h"
#include "session/dictionarysession.h"
#include "settings/settings.h"
#include "window/appicon.h"
#include "window/windowplacement.h"

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <QSystemTrayIcon>
#include <QTimer>

namespace lumio {

void MainWindow::setUpTray() {
  setWindowIcon(appIcon());
  trayClick_ = new QTimer(this);
  trayClick_->setSingleShot(true);
  trayClick_->setInterval(QApplication::doubleClickInterval());
  connect(trayClick_, &QTimer::timeout, this, [this] {
    updateCommands();
    trayMenu()->popup(QCursor::pos());
  });
  connect(this, &MainWindow::firstPainted, this, &MainWindow::trayIcon);

  connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
    if (state == Qt::ApplicationInactive)
      applicationDeactivated();
  });
}

QSystemTrayIcon *MainWindow::trayIcon() {
  if (trayIcon_)
    return trayIcon_;
  trayIcon_ = new QSystemTrayIcon(appIcon(), this);
  trayIcon_->setObjectName(QStringLiteral("trayIcon"));
  trayIcon_->setToolTip(tr("Tessaro Dictionary"));
  // The right button opens the menu by itself, the left one through the
  // click timer: a double click shows the window instead.
  trayIcon_->setContextMenu(trayMenu());
  connect(trayIcon_, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
    if (reason == QSystemTrayIcon::Trigger) {
      trayClick_->start();
    } else if (reason == QSystemTrayIcon::DoubleClick) {
      trayClick_->stop();
      showFromTray();
    }
  });
  return trayIcon_;
}

bool MainWindow::trayIconActive() const { return trayIcon_ && trayIcon_->isVisible() && isHidden(); }

void MainWindow::hideToTray() {
  if (trayAvailable()) {
    trayIcon()->show();
    hide();
  } else {
    // Without a notification area nothing could bring a hidden window back:
    // it is minimised instead.
    showMinimized();
  }
  emit hiddenToTray();
}

void MainWindow::showFromTray() {
  trayClick_->stop();
  if (trayIcon_)
    trayIcon_->hide();
  emit shownFromTray();
  showNormal();
  raise();
  activateWindow();
}

void MainWindow::applicationDeactivated() {
  if (!session_.hideOnLostFocus())
    return;
  // Hiding takes the activation away too: a window already away stays so.
  if (isHidden() || isMinimized())
    return;
  hideToTray();
}

void MainWindow::bringForward() {
  if (isHidden() || isMinimized()) {
    showFromTray();
  } else {
    raise();
    activateWindow();
  }
}

namespace {

// The screens' available areas, the primary screen's first.
QList<QRect> screenAreas() {
  QList<QRect> areas;
  if (const QScreen *primary = QGuiApplication::primaryScreen())
    areas.append(primary->availableGeometry());
  for (const QScreen *screen : QGuiApplication::screens()) {
    if (screen != QGuiApplication::primaryScreen())
      areas.append(screen->availableGeometry());
  }
  return areas;
}

} // namespace

void MainWindow::placeAt(QPoint kept) {
  keptPlace_ = kept;
  keepInsideScreen();
}

void MainWindow::keepInsideScreen() {
  if (!keptPlace_)
    return;
  const QPoint inside = placeInside(*keptPlace_, size(), screenAreas());
  if (inside == pos())
    return;
  movedTo_ = inside;
  move(inside);
}

void MainWindow::moveEvent(QMoveEvent *event) {
  QWidget::moveEvent(event);
  // Any other move is the person's (a drag, the window manager's place);
  // a window manager may tell of one move more than once.
  if (pos() != movedTo_) {
    keptPlace_ = pos();
    movedTo_.reset();
  }
}

void MainWindow::hideFromDesktop() {
  if (!isHidden() && !isMinimized())
    hideToTray();
}

void MainWindow::toggleShown() {
  if (isHidden() || isMinimized())
    showFromTray();
  else
    hideToTray();
}

void MainWindow::lookUpCopiedText(const QString &text) { lookUpText(NoLanguage, text); }

void MainWindow::lookUpText(Language language, const QString &text) {
  if (!isLanguage(session_.activeLanguage()) || text.isEmpty())
    return;
  bringForward();
  session_.lookUpText(language, text);
}

} // namespace lumio
