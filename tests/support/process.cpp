/*
 * Starts a program, waits a limited time for it and returns its exit code and output. runProgram
 * blocks in QProcess, runServing turns an event loop meanwhile, and runForked reads a pipe from a
 * forked child. A crash or a time-out gives the exit code -1, and a program that overruns is
 * killed and reaped before the call returns.
 */
#include "process.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTimer>

#include <csignal>
#include <string>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace lumio::test {

ProcessResult runProgram(const QString &program, const QStringList &args, const QProcessEnvironment &env,
                         int timeoutMs) {
  QProcess p;
  p.setProcessEnvironment(env);
  p.start(program, args);
  ProcessResult r;
  if (!p.waitForStarted(timeoutMs))
    return r;
  if (!p.waitForFinished(timeoutMs)) {
    p.kill();
    p.waitForFinished();
    // What the program wrote before the time-out is dropped: the result keeps its defaults.
    return r;
  }
  r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
  r.out = p.readAllStandardOutput();
  r.err = p.readAllStandardError();
  return r;
}

ProcessResult runServing(const QString &program, const QStringList &args, int timeoutMs) {
  QProcess p;
  QEventLoop loop;
  QObject::connect(&p, &QProcess::finished, &loop, &QEventLoop::quit);
  // finished is not emitted for a program that could not start, so errors end the loop too.
  QObject::connect(&p, &QProcess::errorOccurred, &loop, &QEventLoop::quit);
  QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
  p.start(program, args);
  loop.exec();
  ProcessResult r;
  // The loop ends the same way for an exit, an error and the timer, so the state tells whether the
  // program still has to be killed.
  if (p.state() != QProcess::NotRunning) {
    p.kill();
    p.waitForFinished();
    return r;
  }
  // A program that never started still has the exit status NormalExit, so the error is asked as
  // well.
  r.exitCode =
      p.exitStatus() == QProcess::NormalExit && p.error() != QProcess::FailedToStart ? p.exitCode() : -1;
  r.out = p.readAllStandardOutput();
  r.err = p.readAllStandardError();
  return r;
}

ProcessResult runForked(const QString &program, const QStringList &args,
                        const QHash<QString, QString> &setEnv, int timeoutMs) {
  ProcessResult r;
  std::vector<std::string> strings{QFile::encodeName(program).toStdString()};
  for (const QString &arg : args)
    strings.push_back(arg.toStdString());
  std::vector<std::pair<std::string, std::string>> env;
  for (auto it = setEnv.cbegin(); it != setEnv.cend(); ++it)
    env.emplace_back(it.key().toStdString(), it.value().toStdString());
  // These pointers lead into strings, which must not change from here until execv.
  std::vector<char *> argv;
  for (std::string &s : strings)
    argv.push_back(s.data());
  argv.push_back(nullptr);
  int pipeFds[2];
  // dup2 clears O_CLOEXEC on its copies, so the new program keeps the pipe only as its standard
  // output and error.
  if (::pipe2(pipeFds, O_CLOEXEC) != 0)
    return r;
  const pid_t pid = ::fork();
  if (pid == 0) { // the child: only calls that are safe after fork
    ::dup2(pipeFds[1], STDOUT_FILENO);
    ::dup2(pipeFds[1], STDERR_FILENO);
    for (const auto &[name, value] : env)
      ::setenv(name.c_str(), value.c_str(), 1);
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  ::close(pipeFds[1]);
  if (pid < 0) {
    ::close(pipeFds[0]);
    return r;
  }
  const QDeadlineTimer deadline(timeoutMs);
  bool timedOut = false;
  for (;;) {
    pollfd readable{pipeFds[0], POLLIN, 0};
    const int ready = ::poll(&readable, 1, int(qMax<qint64>(0, deadline.remainingTime())));
    if (ready == 0) {
      timedOut = true;
      break;
    }
    char buffer[4096];
    const ssize_t n = ready > 0 ? ::read(pipeFds[0], buffer, sizeof buffer) : -1;
    if (n <= 0)
      break; // the child closed its end: it has ended
    r.out.append(buffer, n);
  }
  ::close(pipeFds[0]);
  if (timedOut)
    ::kill(pid, SIGKILL);
  int status = 0;
  ::waitpid(pid, &status, 0);
  // A failed execv shows up as 127, from the child's _exit.
  r.exitCode = !timedOut && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

} // namespace lumio::test
