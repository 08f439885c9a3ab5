#pragma once

#include <QByteArray>
#include <QHash>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace lumio::test {

struct ProcessResult {
  int exitCode = -1;
  QByteArray out;
  QByteArray err;
};

// Runs a program of the build (LUMIO_BINARY_DIR-relative path or absolute)
// and waits for it, at most timeoutMs.
ProcessResult runProgram(const QString &program, const QStringList &args,
                         const QProcessEnvironment &env = QProcessEnvironment::systemEnvironment(),
                         int timeoutMs = 30000);

// Runs program with args, this process's environment changed by setEnv,
// and waits for it, at most timeoutMs; standard output and error both go to
// out. Started with fork and exec rather than QProcess, for tests that run
// under ThreadSanitizer: Qt starts children with a clone that
// ThreadSanitizer does not see, which leaves it blind to the starting
// thread's locks from then on.
ProcessResult runForked(const QString &program, const QStringList &args,
                        const QHash<QString, QString> &setEnv = {}, int timeoutMs = 30000);

// Runs program with args and waits for it, at most timeoutMs, while this
// thread's events go on: for tools that call objects this process serves
// (gdbus, gapplication).
ProcessResult runServing(const QString &program, const QStringList &args, int timeoutMs = 10000);

} // namespace lumio::test
