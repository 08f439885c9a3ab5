/*
 * Drives the login window through real HTTP on the loopback address and through simulated key
 * presses. For each login case the test sets the reply of a small server, makes a new window,
 * calls tryLogin and compares the outcome, the user, the authorization and the failure signal. A
 * closed port stands for a service that cannot be reached.
 */
#include "app/loginwindow.h"
#include "protocol/md5.h"
#include "service/servicetransport.h"
#include "support/closedport.h"

#include <QKeyEvent>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>
#include <httplib.h>

#include <mutex>
#include <string>
#include <thread>
#include <utility>

using namespace lumio;

namespace {

// A service on 127.0.0.1 that answers every post with one reply. The reply
// is set, and the user of the last post read, from the test's thread while
// the server's threads answer: both under a lock.
class LoginService {
public:
  LoginService() {
    // The handler is registered before the server starts to listen, and runs on the server's own
    // threads.
    server.Post("/lumio/json.php", [this](const httplib::Request &req, httplib::Response &res) {
      std::lock_guard lock(mutex);
      // A post without a user field leaves a marker text, which keeps it apart from no post at
      // all, read as empty.
      lastUser = req.has_file("user") ? req.get_file_value("user").content : "<none>";
      res.status = status;
      res.set_content(body, contentType);
    });
    port = server.bind_to_any_port("127.0.0.1");
    thread = std::thread([this] { server.listen_after_bind(); });
    // Waits until the server runs; otherwise a short test could call stop too early and then hang
    // in join.
    while (!server.is_running())
      std::this_thread::yield();
  }
  ~LoginService() {
    // stop makes listen_after_bind return, so the join can end. Destroying a thread that was not
    // joined would terminate the program.
    server.stop();
    thread.join();
  }
  QString url() const { return QStringLiteral("http://127.0.0.1:%1/lumio/json.php").arg(port); }

  void setReply(int replyStatus, std::string replyBody) {
    std::lock_guard lock(mutex);
    status = replyStatus;
    body = std::move(replyBody);
  }
  // The user of the last post since the last call; empty when none came.
  std::string takeLastUser() {
    std::lock_guard lock(mutex);
    // Reading also clears the value, so a case that posts nothing cannot pass with the user of the
    // case before.
    return std::exchange(lastUser, std::string());
  }

private:
  httplib::Server server;
  int port = 0;
  std::thread thread;
  std::mutex mutex;
  int status = 200;
  std::string body;
  // The HTML page is sent with this type too, so that case fails by its body and not by its
  // content type.
  const std::string contentType = "application/json";
  std::string lastUser;
};

struct LoginCase {
  const char *name;
  int status;
  const char *body;
  LoginWindow::LoginOutcome outcome;
  bool authorized;
};

TEST(LoginWindow, LoginOutcomes) {
  using O = LoginWindow::LoginOutcome;
  // Accepted takes status 200, a result of exactly "ok" and an authorized field, whose value may
  // be false. Another result in readable JSON is Refused, even without that field. Everything else
  // is Failed: status 500 fails with the very body that is accepted under 200.
  const LoginCase cases[] = {
      {"accepted", 200, R"({"result":"ok","authorized":true})", O::Accepted, true},
      {"accepted, not authorized", 200, R"({"result":"ok","authorized":false})", O::Accepted, false},
      {"result compared exactly", 200, R"({"result":"OK"})", O::Refused, false},
      {"refused", 200, R"({"result":"denied"})", O::Refused, false},
      {"authorized missing", 200, R"({"result":"ok"})", O::Failed, false},
      {"html error page", 200, "<html><body>Error</body></html>", O::Failed, false},
      {"server error", 500, R"({"result":"ok","authorized":true})", O::Failed, false},
      {"empty reply", 200, "", O::Failed, false},
  };
  LoginService service;
  ServiceTransport transport;
  const QString digest = md5Hex(QStringLiteral("lumioguest"));
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    service.setReply(c.status, c.body);
    LoginWindow splash(QStringLiteral("guest@lumio.local"), digest);
    // Connected before the login, because the signal is counted as soon as tryLogin returns.
    QSignalSpy failed(&splash, &LoginWindow::loginFailed);
    const bool ok = splash.tryLogin(transport, service.url());
    EXPECT_EQ(ok, c.outcome == O::Accepted);
    EXPECT_EQ(splash.outcome(), c.outcome);
    EXPECT_EQ(service.takeLastUser(), "guest@lumio.local") << "this case's post";
    EXPECT_EQ(splash.passMd5(), digest) << "the digest is kept whatever the outcome";
    EXPECT_EQ(splash.user(), c.outcome == O::Accepted ? QStringLiteral("guest@lumio.local") : QString());
    EXPECT_EQ(splash.authorized(), c.authorized);
    // Stops the test on a wrong count, since the next lines read the first signal.
    ASSERT_EQ(failed.count(), c.outcome == O::Failed ? 1 : 0);
    if (c.outcome == O::Failed) {
      const QString message = failed.at(0).at(0).toString();
      EXPECT_TRUE(message.startsWith(
          QStringLiteral("To use this dictionary you need active Internet connection!\n")));
      // The opening sentence with its line break is 60 characters long, so a size above 62 means
      // at least three more follow.
      EXPECT_GT(message.size(), 62) << "the failure's own text follows";
    }
  }
}

TEST(LoginWindow, UnreachableServiceFails) {
  ServiceTransport transport;
  LoginWindow splash(QStringLiteral("guest@lumio.local"), md5Hex(QStringLiteral("x")));
  QSignalSpy failed(&splash, &LoginWindow::loginFailed);
  const test::ClosedPort closed; // the connection is refused
  EXPECT_FALSE(splash.tryLogin(transport, closed.url()));
  // A refused connection counts as Failed; Refused is kept for an answer from the service.
  EXPECT_EQ(splash.outcome(), LoginWindow::LoginOutcome::Failed);
  EXPECT_EQ(failed.count(), 1);
  EXPECT_TRUE(splash.user().isEmpty());
}

TEST(LoginWindow, WindowShowsVersionAndAnyCharacterKeyGoesOn) {
  // Braces are needed: with parentheses C++ would read this line as the declaration of a function.
  LoginWindow splash{QString(), QString()};
  EXPECT_EQ(splash.size(), QSize(274, 168));
  EXPECT_TRUE(
      LoginWindow::versionText().contains(QRegularExpression(R"(^Version \d+\.\d+ \(Build \d+\.\d+\)$)")));
  for (int key : {int(Qt::Key_A), int(Qt::Key_Escape), int(Qt::Key_Return)}) {
    // Reset for every key, so that Accepted can only come from this key press. Escape is among
    // them because a plain QDialog would reject on it.
    splash.setResult(QDialog::Rejected);
    splash.show();
    QTest::keyClick(&splash, Qt::Key(key), Qt::NoModifier);
    EXPECT_EQ(splash.result(), QDialog::Accepted) << key;
  }
  splash.setResult(QDialog::Rejected);
  splash.show();
  QTest::keyClick(&splash, Qt::Key_Shift);
  EXPECT_EQ(splash.result(), QDialog::Rejected) << "a key without a character does nothing";
}

} // namespace
