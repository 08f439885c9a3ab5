#include "soundserver.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThread>

#include <csignal>
#include <cstdio>
#include <optional>

#include <sys/prctl.h>

namespace lumio::test {

namespace {

QProcessEnvironment serverEnvironment(const QString &folder) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  // Its own runtime and configuration folders: nothing of a desktop's
  // sound server is touched or asked.
  env.insert(QStringLiteral("HOME"), folder);
  env.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder);
  env.insert(QStringLiteral("XDG_CONFIG_HOME"), folder + QStringLiteral("/config"));
  env.remove(QStringLiteral("PULSE_SERVER"));
  env.remove(QStringLiteral("DISPLAY"));
  env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
  return env;
}

} // namespace

SoundServer::~SoundServer() {
  if (server_.state() != QProcess::NotRunning) {
    server_.terminate();
    if (!server_.waitForFinished(5000)) {
      server_.kill();
      server_.waitForFinished(5000);
    }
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
  server_.setProcessEnvironment(serverEnvironment(folder_.path()));
  server_.setProcessChannelMode(QProcess::MergedChannels);
  server_.setStandardOutputFile(folder_.path() + QStringLiteral("/log"));
  // The server ends with the test program, however that ends.
  server_.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
  server_.start(program, {QStringLiteral("-n"), QStringLiteral("--daemonize=no"),
                          QStringLiteral("--exit-idle-time=-1"), QStringLiteral("--disable-shm=yes"),
                          QStringLiteral("--use-pid-file=no"), QStringLiteral("-L"),
                          QStringLiteral("module-null-sink"), QStringLiteral("-L"),
                          QStringLiteral("module-native-protocol-unix auth-anonymous=1 socket=") + socket});
  if (!server_.waitForStarted(5000)) {
    error_ = QStringLiteral("pulseaudio did not start: %1").arg(server_.errorString());
    return false;
  }
  const QDeadlineTimer deadline(10000);
  while (!QFileInfo::exists(socket) && server_.state() == QProcess::Running && !deadline.hasExpired())
    QThread::msleep(10);
  if (!QFileInfo::exists(socket)) {
    error_ = QStringLiteral("pulseaudio made no socket; see %1/log").arg(folder_.path());
    return false;
  }
  qputenv("PULSE_SERVER", address().toLocal8Bit());
  return true;
}

QString SoundServer::address() const {
  return QStringLiteral("unix:") + folder_.path() + QStringLiteral("/native");
}

int SoundServer::streams() const {
  QProcess pactl;
  QProcessEnvironment env = serverEnvironment(folder_.path());
  env.insert(QStringLiteral("PULSE_SERVER"), address());
  pactl.setProcessEnvironment(env);
  pactl.start(QStringLiteral("pactl"),
              {QStringLiteral("list"), QStringLiteral("short"), QStringLiteral("sink-inputs")});
  if (!pactl.waitForFinished(10000) || pactl.exitCode() != 0)
    return -1;
  return int(pactl.readAllStandardOutput().count('\n'));
}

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
