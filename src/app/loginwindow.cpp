/*
 * Makes the start-up login and shows its outcome. attempt() posts the account and sorts the reply
 * into accepted, refused or failed without touching the window, so startup can run it on a worker
 * thread. takeAttempt() then stores that result in the window's fields and reports a failure by
 * signal; tryLogin() chains the two. The rest lays out and paints the small fixed-size window and
 * handles its keys.
 */
#include "loginwindow.h"

#include "protocol/replies.h"
#include "protocol/requests.h"
#include "protocol/transport.h"

#include <lumio/version.h>

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>

namespace lumio {

namespace {
constexpr QColor MoneyGreen(192, 220, 192);
// Only marked for translation here; tr() in takeAttempt() looks it up, so the context must stay
// this class's full name.
constexpr char FailureMessage[] =
    QT_TRANSLATE_NOOP("lumio::LoginWindow", "To use this dictionary you need active Internet connection!");
} // namespace

LoginWindow::LoginWindow(const QString &user, const QString &passMd5, bool /*remember*/, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      triedUser_(user), triedPassMd5_(passMd5) {
  setWindowTitle(QString());
  setFixedSize(274, 168);
  QPalette p = palette();
  p.setColor(QPalette::Window, MoneyGreen);
  setPalette(p);
  setAutoFillBackground(true);
  QFont f(QStringLiteral("Tahoma"));
  f.setPixelSize(12);
  setFont(f);

  versionLabel_ = new QLabel(this);
  versionLabel_->setGeometry(24, 111, 193, 13);
  versionLabel_->setAlignment(Qt::AlignCenter);
  QFont vf(QStringLiteral("Verdana"));
  vf.setPixelSize(9);
  versionLabel_->setFont(vf);
  // Black on the window's own background (labels fill none). A palette, not
  // a style sheet: the first style sheet costs the start milliseconds.
  QPalette black = versionLabel_->palette();
  black.setColor(QPalette::WindowText, Qt::black);
  versionLabel_->setPalette(black);

  statusLabel_ = new QLabel(QStringLiteral("RzLabel1"), this);
  statusLabel_->move(46, 80);
  statusLabel_->setMinimumWidth(200);

  statusImage_ = new QLabel(this);
  statusImage_->setGeometry(24, 78, 16, 16);

  createControls();
}

void LoginWindow::createControls() { versionLabel_->setText(versionText()); }

QString LoginWindow::versionText() {
  return tr("Version %1.%2 (Build %3.%4)")
      .arg(VersionMajor)
      .arg(VersionMinor)
      .arg(VersionPatch)
      .arg(VersionBuild);
}

bool LoginWindow::tryLogin(Transport &transport, const QString &serviceUrl) {
  return takeAttempt(attempt(transport, serviceUrl, triedUser_, triedPassMd5_));
}

LoginAttempt LoginWindow::attempt(Transport &transport, const QString &serviceUrl, const QString &user,
                                  const QString &passMd5) {
  // The outcome starts as Failed, so the error paths below only fill in the reason.
  LoginAttempt attempt;
  const TextReply reply = transport.postForm(serviceUrl, authorizeRequest(user, passMd5));
  if (!reply.ok()) {
    // The transport's own text comes first; an empty one with status 503 gives "HTTP status 503".
    attempt.failure = reply.error.isEmpty() ? tr("HTTP status %1").arg(reply.status) : reply.error;
    return attempt;
  }
  const LoginReply login = readLoginReply(reply.text);
  if (!login.ok()) {
    attempt.failure = login.error;
  } else if (!login.accepted) {
    attempt.outcome = LoginOutcome::Refused;
  } else {
    attempt.outcome = LoginOutcome::Accepted;
    attempt.authorized = login.authorized;
  }
  return attempt;
}

bool LoginWindow::takeAttempt(const LoginAttempt &attempt) {
  passMd5_ = triedPassMd5_; // the digest is kept whatever the outcome
  outcome_ = attempt.outcome;
  switch (attempt.outcome) {
  case LoginOutcome::Accepted:
    // Set nowhere else, so a refusal leaves user() empty for the glyph load that follows.
    user_ = triedUser_;
    authorized_ = attempt.authorized;
    return true;
  case LoginOutcome::Refused: return false;
  case LoginOutcome::Failed: break;
  }
  // Startup's slot is called directly, so its message box has been closed before this returns
  // false.
  emit loginFailed(tr(FailureMessage) + u'\n' + attempt.failure);
  return false;
}

void LoginWindow::paintEvent(QPaintEvent *event) {
  QDialog::paintEvent(event);
  QPainter painter(this);
  painter.setPen(Qt::white);
  // The frame's size includes the title bar, so the last stripes may fall outside the widget and
  // are clipped: of its 168 rows, 1, 4, 7 and so on to 166 turn white.
  const int outerWidth = frameGeometry().width();
  const int outerHeight = frameGeometry().height();
  for (int y = 1; y < outerHeight; y += 3)
    painter.drawLine(1, y, outerWidth, y);
}

// Startup goes on only when exec() returns Accepted. Escape carries a character, so it is caught
// here before QDialog would reject the window.
void LoginWindow::keyPressEvent(QKeyEvent *event) {
  // Any key that types a character (Escape and Enter included) closes the
  // window with OK; keys without a character do nothing.
  if (!event->text().isEmpty())
    accept();
  else
    QDialog::keyPressEvent(event);
}

} // namespace lumio
