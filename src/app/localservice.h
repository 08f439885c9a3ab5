#pragma once

#include <QString>

namespace lumio {

// The stand-in dictionary service on this machine. When the program's
// endpoint is the local default and nothing listens there, the program starts
// lumio-service (found beside itself) detached, and waits briefly for it, so
// that the dictionary works when started from the desktop.
struct LocalService {
  // The database the service answers from: the one the dictionary data step
  // built ($XDG_DATA_HOME/brevant/lumio-service/lumio.db).
  static QString defaultDatabase();

  // The lumio-service program beside programFolder (installed side by side),
  // or in the build tree's server folder; empty when there is none.
  static QString findProgram(const QString &programFolder);

  // True when a TCP connection to host:port is accepted within timeoutMs.
  static bool isListening(const QString &host, quint16 port, int timeoutMs = 500);

  // Starts the service when serviceUrl is the local default and nothing
  // listens on its port; then waits up to waitMs for it. Returns true when
  // the service listens afterwards (or serviceUrl is not the local default).
  static bool ensureRunning(const QString &serviceUrl, const QString &programFolder, int waitMs = 3000);
};

} // namespace lumio
