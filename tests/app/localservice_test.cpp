#include "app/localservice.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

using lumio::LocalService;

namespace {

// A listening socket on a free loopback port.
struct Listener {
  Listener() {
    fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr *>(&a), sizeof a);
    ::listen(fd, 4);
    socklen_t length = sizeof a;
    ::getsockname(fd, reinterpret_cast<sockaddr *>(&a), &length);
    port = ntohs(a.sin_port);
  }
  ~Listener() { ::close(fd); }
  int fd = -1;
  quint16 port = 0;
};

TEST(LocalService, TellsAListeningPortFromAClosedOne) {
  quint16 closedPort = 0;
  {
    Listener listener;
    EXPECT_TRUE(LocalService::IsListening(QStringLiteral("127.0.0.1"), listener.port));
    closedPort = listener.port;
  }
  EXPECT_FALSE(LocalService::IsListening(QStringLiteral("127.0.0.1"), closedPort));
  EXPECT_FALSE(LocalService::IsListening(QStringLiteral("not an address"), 80));
}

TEST(LocalService, FindsTheServiceBesideTheProgram) {
  QTemporaryDir dir;
  EXPECT_TRUE(LocalService::FindProgram(dir.path()).isEmpty());
  QFile program(dir.filePath(QStringLiteral("lumio-service")));
  ASSERT_TRUE(program.open(QIODevice::WriteOnly));
  program.close();
  EXPECT_TRUE(LocalService::FindProgram(dir.path()).isEmpty()) << "not executable";
  program.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  EXPECT_EQ(LocalService::FindProgram(dir.path()), QFileInfo(program).canonicalFilePath());
}

TEST(LocalService, LeavesAnotherServiceAlone) {
  // Only the local default address is ever started; any other endpoint is
  // the user's, and the login tells whether it answers.
  EXPECT_TRUE(LocalService::EnsureRunning(QStringLiteral("http://127.0.0.1:1/lumio/json.php"), QString(), 0));
  EXPECT_TRUE(
      LocalService::EnsureRunning(QStringLiteral("https://dictionary.example/lumio/json.php"), QString(), 0));
}

} // namespace
