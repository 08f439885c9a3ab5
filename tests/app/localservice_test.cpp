#include "app/localservice.h"
#include "app/loginwindow.h"
#include "protocol/md5.h"
#include "service/servicetransport.h"
#include "settings/settings.h"
#include "support/closedport.h"
#include "support/process.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>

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
    EXPECT_TRUE(LocalService::isListening(QStringLiteral("127.0.0.1"), listener.port));
    closedPort = listener.port;
  }
  EXPECT_FALSE(LocalService::isListening(QStringLiteral("127.0.0.1"), closedPort));
  EXPECT_FALSE(LocalService::isListening(QStringLiteral("not an address"), 80));
}

TEST(LocalService, FindsTheServiceBesideTheProgram) {
  QTemporaryDir dir;
  EXPECT_TRUE(LocalService::findProgram(dir.path()).isEmpty());
  QFile program(dir.filePath(QStringLiteral("lumio-service")));
  ASSERT_TRUE(program.open(QIODevice::WriteOnly));
  program.close();
  EXPECT_TRUE(LocalService::findProgram(dir.path()).isEmpty()) << "not executable";
  program.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  EXPECT_EQ(LocalService::findProgram(dir.path()), QFileInfo(program).canonicalFilePath());
}

TEST(LocalService, LeavesAnotherServiceAlone) {
  // Only the local default address is ever started; any other endpoint is
  // the user's, and the login tells whether it answers.
  const lumio::test::ClosedPort closed;
  EXPECT_TRUE(LocalService::ensureRunning(closed.url(), QString(), 0));
  EXPECT_FALSE(LocalService::isListening(QStringLiteral("127.0.0.1"), closed.port()))
      << "nothing was started";
  EXPECT_TRUE(
      LocalService::ensureRunning(QStringLiteral("https://dictionary.example/lumio/json.php"), QString(), 0));
}

// The start of the service itself, with the real lumio-service of the build.
// The service is started only on the program's default address, so the
// start runs in a child of this test in network and process namespaces of
// its own (util-linux's unshare): there the default port is free whatever
// this machine runs, and every process of the child ends with it.

const QString ServiceProgram = QStringLiteral(LUMIO_BINARY_DIR "/server/lumio-service");
// An account only the test's database knows: a login with it proves that
// the started service answers from that database.
const QString TestUser = QStringLiteral("starter@lumio.local");
const QString TestPassword = QStringLiteral("started by the program");

const QStringList Isolation = {QStringLiteral("--user"),      QStringLiteral("--map-root-user"),
                               QStringLiteral("--net"),       QStringLiteral("--pid"),
                               QStringLiteral("--fork"),      QStringLiteral("--kill-child"),
                               QStringLiteral("--mount-proc")};

// Brings the loopback interface up (it starts down in a new network
// namespace); true when it is up.
bool loopbackUp() {
  const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  if (fd < 0)
    return false;
  ifreq request{};
  std::strncpy(request.ifr_name, "lo", IFNAMSIZ - 1);
  bool up = ::ioctl(fd, SIOCGIFFLAGS, &request) == 0;
  if (up && (request.ifr_flags & IFF_UP) == 0) {
    request.ifr_flags = short(request.ifr_flags | IFF_UP | IFF_RUNNING);
    up = ::ioctl(fd, SIOCSIFFLAGS, &request) == 0;
  }
  ::close(fd);
  return up;
}

// The processes serving database: the services this test started.
QList<pid_t> servicesOf(const QString &database) {
  QList<pid_t> found;
  const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
  for (const QString &entry : entries) {
    bool number = false;
    const pid_t pid = entry.toInt(&number);
    if (!number)
      continue;
    QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(entry));
    if (!cmdline.open(QIODevice::ReadOnly))
      continue;
    const QList<QByteArray> args = cmdline.readAll().split('\0');
    if (args.contains("serve") && args.contains(database.toLocal8Bit()))
      found << pid;
  }
  return found;
}

void stopServices(const QString &database) {
  for (const pid_t pid : servicesOf(database))
    ::kill(pid, SIGTERM);
  for (int i = 0; i < 100 && !servicesOf(database).isEmpty(); ++i)
    ::usleep(50000);
  for (const pid_t pid : servicesOf(database))
    ::kill(pid, SIGKILL);
}

// The child: runs only when the test below starts it, in its namespaces.
TEST(LocalServiceStartChild, StartsTheServiceAndItAnswers) {
  if (qEnvironmentVariable("LUMIO_LOCAL_SERVICE_START") != QLatin1String("1"))
    GTEST_SKIP() << "runs only as the child of LocalServiceStart";
  ASSERT_TRUE(loopbackUp()) << "the loopback interface is down";
  const QString url = lumio::Settings::defaultServiceUrl();
  const QString host = QUrl(url).host();
  const auto port = quint16(QUrl(url).port());
  ASSERT_FALSE(LocalService::isListening(host, port)) << "the default address is taken before the start";
  const QString database = LocalService::defaultDatabase();
  ASSERT_TRUE(QFileInfo(database).isFile()) << database.toStdString();
  const QString programFolder = QStringLiteral(LUMIO_BINARY_DIR "/src/app"); // the program's, in the build
  ASSERT_EQ(LocalService::findProgram(programFolder), QFileInfo(ServiceProgram).canonicalFilePath());

  // Nothing to start with: no service beside the program, or no database.
  const QTemporaryDir elsewhere;
  EXPECT_FALSE(LocalService::ensureRunning(url, elsewhere.path(), 1000));
  const QByteArray dataHome = qgetenv("XDG_DATA_HOME");
  qputenv("XDG_DATA_HOME", elsewhere.path().toLocal8Bit());
  EXPECT_FALSE(LocalService::ensureRunning(url, programFolder, 1000));
  qputenv("XDG_DATA_HOME", dataHome);
  EXPECT_FALSE(LocalService::isListening(host, port));
  EXPECT_TRUE(servicesOf(database).isEmpty());

  // The start: the service of the build, serving the database.
  ASSERT_TRUE(LocalService::ensureRunning(url, programFolder, 20000)) << "the service did not come up";
  EXPECT_TRUE(LocalService::isListening(host, port));
  EXPECT_EQ(servicesOf(database).size(), 1);
  EXPECT_TRUE(QFileInfo::exists(QFileInfo(database).absolutePath() + QStringLiteral("/service.log")));

  // It answers the protocol from that database: the login the program makes next.
  lumio::ServiceTransport transport;
  lumio::LoginWindow splash(TestUser, lumio::md5Hex(TestPassword));
  EXPECT_TRUE(splash.tryLogin(transport, url));
  EXPECT_TRUE(splash.authorized());

  // Running already: nothing more is started.
  EXPECT_TRUE(LocalService::ensureRunning(url, programFolder, 0));
  EXPECT_EQ(servicesOf(database).size(), 1);
  stopServices(database);
}

// Runs the child, in its namespaces when this machine makes them, else on
// this machine's own default port when that is free.
TEST(LocalServiceStart, StartsTheRealServiceWhereNothingListens) {
  ASSERT_TRUE(QFileInfo(ServiceProgram).isExecutable()) << ServiceProgram.toStdString();
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  // $XDG_DATA_HOME/brevant/lumio-service/lumio.db: the small fixture
  // dictionary with the test's account.
  const QString dataHome = dir.filePath(QStringLiteral("share"));
  const QString database = dataHome + QStringLiteral("/brevant/lumio-service/lumio.db");
  ASSERT_TRUE(QDir().mkpath(QFileInfo(database).absolutePath()));
  const auto import = lumio::test::runProgram(
      ServiceProgram,
      {QStringLiteral("import"), QStringLiteral("--fixture"), QStringLiteral("--account"),
       TestUser + u':' + lumio::md5Hex(TestPassword), QStringLiteral("--out"), database},
      QProcessEnvironment::systemEnvironment(), 120000);
  ASSERT_EQ(import.exitCode, 0) << import.err.toStdString();

  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("XDG_DATA_HOME"), dataHome);
  env.insert(QStringLiteral("LUMIO_LOCAL_SERVICE_START"), QStringLiteral("1"));
  const QString self = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
  const QString filter = QStringLiteral("--gtest_filter=LocalServiceStartChild.*");

  const QString unshare = QStandardPaths::findExecutable(QStringLiteral("unshare"));
  const bool isolated =
      !unshare.isEmpty() &&
      lumio::test::runProgram(unshare, Isolation + QStringList{QStringLiteral("true")}).exitCode == 0;
  lumio::test::ProcessResult child;
  if (isolated) {
    child = lumio::test::runProgram(unshare, Isolation + QStringList{self, filter}, env, 60000);
  } else {
    const QUrl url(lumio::Settings::defaultServiceUrl());
    ASSERT_FALSE(LocalService::isListening(url.host(), quint16(url.port())))
        << "this machine makes no namespaces (unshare " << Isolation.join(u' ').toStdString()
        << ") and its default port is taken: the start cannot be tried";
    child = lumio::test::runProgram(self, {filter}, env, 60000);
    stopServices(database);
  }
  EXPECT_EQ(child.exitCode, 0) << child.out.toStdString() << child.err.toStdString();
  EXPECT_TRUE(child.out.contains("[  PASSED  ] 1 test.")) << "the child did not run:\n"
                                                          << child.out.toStdString();
}

} // namespace
