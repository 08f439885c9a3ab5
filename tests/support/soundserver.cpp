/*
 * Starts a private PulseAudio process, waits until its socket appears and then directs this
 * process to it through PULSE_SERVER. The socket and the log lie in a temporary folder owned by
 * the same object as the process id. The path of the socket is spelled out both when starting and
 * in address(), and the two must agree. Streams are counted by running pactl against that address.
 */
#include "soundserver.h"

#include "process.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThread>

#include <csignal>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace lumio::test {

namespace {

// Starts the server with args, its output into outputFd, in an environment
// of its own: nothing of a desktop's sound server is touched or asked. It
// is ended when the thread that started it ends.
pid_t spawn(const QString &program, const QStringList &args, const QString &home, int outputFd) {
  std::vector<std::string> strings{program.toStdString()};
  for (const QString &arg : args)
    strings.push_back(arg.toStdString());
  const std::string runtime = home.toStdString();
  const std::string config = (home + QStringLiteral("/config")).toStdString();
  // The parent gets the child's id, or -1 when fork fails, and returns it at once; the child gets
  // 0 and goes on below.
  const pid_t pid = ::fork();
  if (pid != 0)
    return pid;
  // The child: only calls that are safe after fork.
  ::prctl(PR_SET_PDEATHSIG, SIGTERM);
  ::dup2(outputFd, STDOUT_FILENO);
  ::dup2(outputFd, STDERR_FILENO);
  ::setenv("HOME", runtime.c_str(), 1);
  ::setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
  ::setenv("XDG_CONFIG_HOME", config.c_str(), 1);
  ::unsetenv("DISPLAY");
  ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
  ::unsetenv("PULSE_SERVER");
  std::vector<char *> argv;
  for (std::string &s : strings)
    argv.push_back(s.data());
  // execv reads the arguments up to a null pointer. It returns only on failure, and the child then
  // ends with 127 without running the exit handlers it inherited from the test program.
  argv.push_back(nullptr);
  ::execv(argv[0], argv.data());
  ::_exit(127);
}

} // namespace

SoundServer::~SoundServer() {
  // The id is -1 until a start succeeds, and kill() takes -1 as every process it may signal.
  // Waiting after the signal reaps the child.
  if (server_ > 0) {
    ::kill(server_, SIGTERM);
    ::waitpid(server_, nullptr, 0);
  }
}

bool SoundServer::start() {
  const QString program = QStandardPaths::findExecutable(QStringLiteral("pulseaudio"));
  if (program.isEmpty()) {
    error_ = QStringLiteral("pulseaudio is not installed");
    return false;
  }
  if (!folder_.isValid()) {
    error_ = QStringLiteral("no temporary folder");
    return false;
  }
  const QString socket = folder_.path() + QStringLiteral("/native");
  const QString log = folder_.path() + QStringLiteral("/log");
  // The close-on-exec flag does not pass to the copies dup2 makes, so the server keeps the log
  // only as its standard output and error.
  const int logFd =
      ::open(QFile::encodeName(log).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (logFd < 0) {
    error_ = QStringLiteral("cannot write %1").arg(log);
    return false;
  }
  // With -n no default script is loaded, leaving the two modules named here, and an idle time of
  // -1 keeps the server up while no client is connected.
  server_ =
      spawn(program,
            {QStringLiteral("-n"), QStringLiteral("--daemonize=no"), QStringLiteral("--exit-idle-time=-1"),
             QStringLiteral("--disable-shm=yes"), QStringLiteral("--use-pid-file=no"), QStringLiteral("-L"),
             QStringLiteral("module-null-sink"), QStringLiteral("-L"),
             QStringLiteral("module-native-protocol-unix auth-anonymous=1 socket=") + socket},
            folder_.path(), logFd);
  ::close(logFd);
  if (server_ < 0) {
    error_ = QStringLiteral("pulseaudio did not start");
    return false;
  }
  // The wait ends when the socket exists, when the server has exited (waitpid no longer returns 0)
  // or after 10 seconds. The check after the loop tells success from the other two.
  const QDeadlineTimer deadline(10000);
  while (!QFileInfo::exists(socket) && ::waitpid(server_, nullptr, WNOHANG) == 0 && !deadline.hasExpired())
    QThread::msleep(10);
  if (!QFileInfo::exists(socket)) {
    error_ = QStringLiteral("pulseaudio made no socket; see %1").arg(log);
    return false;
  }
  // Set only once the socket exists, so a failed start leaves the variable as it was.
  qputenv("PULSE_SERVER", address().toLocal8Bit());
  return true;
}

QString SoundServer::address() const {
  return QStringLiteral("unix:") + folder_.path() + QStringLiteral("/native");
}

int SoundServer::streams() const {
  const QString program = QStandardPaths::findExecutable(QStringLiteral("pactl"));
  if (program.isEmpty())
    return -1;
  const ProcessResult listed =
      runForked(program, {QStringLiteral("list"), QStringLiteral("short"), QStringLiteral("sink-inputs")},
                {{QStringLiteral("PULSE_SERVER"), address()}}, 10000);
  // The short list has one line for each stream, so two streams give two newlines, and an empty
  // list gives 0 rather than -1.
  return listed.exitCode == 0 ? int(listed.out.count('\n')) : -1;
}

// Initialising a local static runs once, and other threads calling meanwhile wait for it. A failed
// start is therefore not tried again: later calls return null too. The server is tied to the
// thread of the first call, which should outlive the use of sound.
SoundServer *SharedSoundServer() {
  static std::optional<SoundServer> server;
  static const bool started = [] {
    server.emplace();
    if (server->start())
      return true;
    std::fprintf(stderr, "no sound server: %s\n", qPrintable(server->error()));
    return false;
  }();
  return started ? &*server : nullptr;
}

} // namespace lumio::test
