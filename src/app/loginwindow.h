#pragma once

#include <QDialog>

class QLabel;

namespace lumio {

class Transport;
struct LoginAttempt;

// The login: one "authorize" request with the start-up account, made
// without showing the window. The window (money green, white stripes, the
// version) is shown only after the service refused the account, and any
// character key then lets the user go on with an empty user name.
class LoginWindow : public QDialog {
  Q_OBJECT
public:
  enum class LoginOutcome { Accepted, Refused, Failed };

  // passMd5: the digest of the start-up password; the password itself is
  // never held by the program.
  LoginWindow(const QString &user, const QString &passMd5, bool remember = false, QWidget *parent = nullptr);

  // One login attempt against serviceUrl. On Failed, loginFailed() has been
  // emitted with the message to show, and the program must end.
  bool tryLogin(Transport &transport, const QString &serviceUrl);
  // The same with an attempt already made (attempt() on any thread).
  bool takeAttempt(const LoginAttempt &attempt);
  // The request and the reading of its reply, without the window.
  static LoginAttempt attempt(Transport &transport, const QString &serviceUrl, const QString &user,
                              const QString &passMd5);
  LoginOutcome outcome() const { return outcome_; }

  QString user() const { return user_; }
  QString passMd5() const { return passMd5_; }
  bool authorized() const { return authorized_; }

  // The glyph loader writes its progress here.
  QLabel *statusLabel() const { return statusLabel_; }
  QLabel *statusImage() const { return statusImage_; }

  static QString versionText();

signals:
  void loginFailed(const QString &message);

protected:
  void paintEvent(QPaintEvent *event) override;
  void keyPressEvent(QKeyEvent *event) override;

private:
  void createControls();

  QString triedUser_;
  QString triedPassMd5_;
  QString user_;
  QString passMd5_;
  bool authorized_ = false;
  LoginOutcome outcome_ = LoginOutcome::Failed;

  QLabel *versionLabel_ = nullptr; // version
  QLabel *statusLabel_ = nullptr;  // status text
  QLabel *statusImage_ = nullptr;  // status image
};

// What one login request came to.
struct LoginAttempt {
  LoginWindow::LoginOutcome outcome = LoginWindow::LoginOutcome::Failed;
  bool authorized = false; // the reply's "authorized" when accepted
  QString failure;         // why it failed, when Failed
};

} // namespace lumio
