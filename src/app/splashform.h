#pragma once

#include <QDialog>

class QLabel;

namespace lumio {

class Transport;

// The login: one "authorize" request with the start-up account, made
// without showing the window. The window (money green, white stripes, the
// version) is shown only after the service refused the account, and any
// character key then lets the user go on with an empty user name.
class Tsplashform : public QDialog {
  Q_OBJECT
public:
  enum class LoginOutcome { Accepted, Refused, Failed };

  // passMd5: the digest of the start-up password; the password itself is
  // never held by the program.
  Tsplashform(const QString &user, const QString &passMd5, bool remb = false, QWidget *parent = nullptr);

  // One login attempt against serviceUrl. On Failed, loginFailed() has been
  // emitted with the message to show, and the program must end.
  bool TryLogin(Transport &transport, const QString &serviceUrl);
  LoginOutcome outcome() const { return m_outcome; }

  QString user() const { return fuser; }
  QString passmd5() const { return fpassmd5; }
  bool authorized() const { return fauthorized; }

  // The glyph loader writes its progress here.
  QLabel *statusLabel() const { return RzLabel1; }
  QLabel *statusImage() const { return Image7; }

  static QString VersionText();

signals:
  void loginFailed(const QString &message);

protected:
  void paintEvent(QPaintEvent *event) override;
  void keyPressEvent(QKeyEvent *event) override;

private:
  void FormCreate();

  QString trieduser;
  QString triedmd5;
  QString fuser;
  QString fpassmd5;
  bool fauthorized = false;
  LoginOutcome m_outcome = LoginOutcome::Failed;

  QLabel *Label3 = nullptr;   // version
  QLabel *RzLabel1 = nullptr; // status text
  QLabel *Image7 = nullptr;   // status image
};

} // namespace lumio
