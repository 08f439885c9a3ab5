// The window beside other programs: the notification-area icon, hiding and
// showing, the lost-activation rule and the look-up of copied texts.
#include "mainform.h"

#include "dictionary/languages.h"
#include "dictionary/wordkey.h"
#include "settings/settings.h"
#include "window/appicon.h"

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QMenu>
#include <QSystemTrayIcon>
#include <QTimer>

namespace lumio {

void TMainForm::CreateTrayIcon() {
  setWindowIcon(AppIcon());
  trayIcon_ = new QSystemTrayIcon(AppIcon(), this);
  trayIcon_->setObjectName(QStringLiteral("trayIcon"));
  trayIcon_->setToolTip(QStringLiteral("Tessaro Dictionary"));
  // The right button opens the menu by itself, the left one through the
  // click timer: a double click shows the window instead.
  trayIcon_->setContextMenu(trayMenu_);
  trayClick_ = new QTimer(this);
  trayClick_->setSingleShot(true);
  trayClick_->setInterval(QApplication::doubleClickInterval());
  connect(trayClick_, &QTimer::timeout, this, [this] {
    UpdateCommands();
    trayMenu_->popup(QCursor::pos());
  });
  connect(trayIcon_, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
    if (reason == QSystemTrayIcon::Trigger) {
      trayClick_->start();
    } else if (reason == QSystemTrayIcon::DoubleClick) {
      trayClick_->stop();
      ShowFromTray();
    }
  });

  connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
    if (state == Qt::ApplicationInactive)
      ApplicationDeactivated();
  });
}

bool TMainForm::TrayAvailable() const {
  return trayAvailable_ ? trayAvailable_() : QSystemTrayIcon::isSystemTrayAvailable();
}

bool TMainForm::TrayIconActive() const { return trayIcon_->isVisible() && isHidden(); }

void TMainForm::HideToTray() {
  if (TrayAvailable()) {
    trayIcon_->show();
    hide();
  } else {
    // Without a notification area nothing could bring a hidden window back:
    // it is minimised instead.
    showMinimized();
  }
  emit hiddenToTray();
}

void TMainForm::ShowFromTray() {
  trayClick_->stop();
  trayIcon_->hide();
  emit shownFromTray();
  showNormal();
  raise();
  activateWindow();
}

void TMainForm::ApplicationDeactivated() {
  if (!settings_ || !settings_->ToTrayWithNoFocus)
    return;
  // Hiding takes the activation away too: a window already away stays so.
  if (isHidden() || isMinimized())
    return;
  HideToTray();
}

void TMainForm::LookUpCopiedText(const QString &text) {
  if (!isLanguage(fActiveLanguage) || text.isEmpty())
    return;
  if (isHidden() || isMinimized())
    ShowFromTray();
  else {
    raise();
    activateWindow();
  }

  // The typed text becomes the copied text, or the first entry's word of its
  // reply, which the jump stores in the cache. The text is entered after the
  // jump, so that the jump's new typed text cannot clear entries already
  // shown, and WordEntered is emptied first so that the lookup runs even
  // when it held that word already; the lookup reads the stored reply and
  // selects the first entry.
  setCapCaption(text);
  const QString key = WordKeyFor(fActiveLanguage, text);
  const bool jumped = key.isEmpty() || JumpToWord(key);
  if (!jumped) {
    // The failure was shown: the word is not fetched again by itself.
    fState.WordEntered = fCapCaption;
    emit wordEnteredChanged(fState.WordEntered);
    RepaintHeader();
    return;
  }
  fState.WordEntered.clear();
  emit wordEnteredChanged(fState.WordEntered);
  setWordEntered(fCapCaption);
}

} // namespace lumio
