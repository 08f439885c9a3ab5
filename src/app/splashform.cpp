/*
 * A login dialog that makes one request with the account given to its constructor and keeps the
 * result for its accessors. TryLogin goes through transport, reply parsing and the service's
 * verdict in that order, and the first step that goes wrong decides the outcome. Failed also emits
 * loginFailed with the reason, while Refused is silent and leaves the dialog to be shown by the
 * caller. Painting and key handling don't depend on the login's result.
 */
#include "splashform.h"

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
constexpr char FailureMessage[] = "To use this dictionary you need active Internet connection!";
} // namespace

Tsplashform::Tsplashform(const QString &user, const QString &passMd5, bool /*remb*/, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      trieduser(user), triedmd5(passMd5) {
  setWindowTitle(QString());
  // The labels are placed by fixed coordinates without a layout, so the window must not change
  // size.
  setFixedSize(274, 168);
  QPalette p = palette();
  p.setColor(QPalette::Window, MoneyGreen);
  setPalette(p);
  // With its background filled from the palette, the window has its colour before paintEvent adds
  // the stripes.
  setAutoFillBackground(true);
  QFont f(QStringLiteral("Tahoma"));
  f.setPixelSize(12);
  setFont(f);

  Label3 = new QLabel(this);
  Label3->setGeometry(24, 111, 193, 13);
  Label3->setAlignment(Qt::AlignCenter);
  QFont vf(QStringLiteral("Verdana"));
  vf.setPixelSize(9);
  Label3->setFont(vf);
  // Black on the window's own background (labels fill none). A palette, not
  // a style sheet: the first style sheet costs the start milliseconds.
  QPalette black = Label3->palette();
  black.setColor(QPalette::WindowText, Qt::black);
  Label3->setPalette(black);

  RzLabel1 = new QLabel(QStringLiteral("RzLabel1"), this);
  RzLabel1->move(46, 80);
  // Leaves room for status texts longer than the first one: from x = 46 the minimum width reaches
  // 246, inside the 274 pixel wide window.
  RzLabel1->setMinimumWidth(200);

  Image7 = new QLabel(this);
  Image7->setGeometry(24, 78, 16, 16);

  FormCreate();
}

void Tsplashform::FormCreate() { Label3->setText(VersionText()); }

QString Tsplashform::VersionText() {
  // The numbers 1, 2, 3 and 4 would give "Version 1.2 (Build 3.4)".
  return QStringLiteral("Version %1.%2 (Build %3.%4)")
      .arg(VersionMajor)
      .arg(VersionMinor)
      .arg(VersionPatch)
      .arg(VersionBuild);
}

bool Tsplashform::TryLogin(Transport &transport, const QString &serviceUrl) {
  const Form form = AuthorizeRequest(trieduser, triedmd5);
  // Set before the request is sent, so a caller that goes on after a refusal has the digest
  // together with an empty user name.
  fpassmd5 = triedmd5; // the digest is kept whatever the outcome
  const TextReply reply = transport.postForm(serviceUrl, form);
  QString failure;
  if (!reply.ok()) {
    failure = reply.error.isEmpty() ? QStringLiteral("HTTP status %1").arg(reply.status) : reply.error;
  } else {
    // Parsed after the transport has succeeded; a reply that can't be read counts as a failure,
    // not as a refusal.
    const LoginReply login = ReadLoginReply(reply.text);
    if (!login.ok()) {
      failure = login.error;
    } else if (!login.accepted) {
      m_outcome = LoginOutcome::Refused;
      return false;
    } else {
      fuser = trieduser;
      fauthorized = login.authorized;
      m_outcome = LoginOutcome::Accepted;
      return true;
    }
  }
  // Set before the signal, so that a directly connected slot already reads Failed from outcome().
  m_outcome = LoginOutcome::Failed;
  emit loginFailed(QLatin1String(FailureMessage) + u'\n' + failure);
  return false;
}

void Tsplashform::paintEvent(QPaintEvent *event) {
  // The base class paints first and the stripes go over it; child labels are painted after their
  // parent, so their text stays on top of the lines.
  QDialog::paintEvent(event);
  QPainter painter(this);
  painter.setPen(Qt::white);
  const int outerWidth = frameGeometry().width();
  const int outerHeight = frameGeometry().height();
  for (int y = 1; y < outerHeight; y += 3)
    painter.drawLine(1, y, outerWidth, y);
}

void Tsplashform::keyPressEvent(QKeyEvent *event) {
  // Any key that types a character (Escape and Enter included) closes the
  // window with OK; keys without a character do nothing.
  if (!event->text().isEmpty())
    accept();
  else
    QDialog::keyPressEvent(event);
}

} // namespace lumio
