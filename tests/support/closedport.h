#pragma once

#include <QString>

namespace lumio::test {

// A port of 127.0.0.1 on which every connection is refused, for as long as
// this object lives: a socket is bound to it and never listens, so no other
// program can take the port meanwhile.
class ClosedPort {
public:
  ClosedPort(); // throws std::runtime_error when no port can be bound
  ~ClosedPort();
  ClosedPort(const ClosedPort &) = delete;
  ClosedPort &operator=(const ClosedPort &) = delete;

  quint16 port() const { return port_; }
  // "http://127.0.0.1:<port><path>".
  QString url(const QString &path = QStringLiteral("/lumio/json.php")) const;

private:
  int fd_ = -1;
  quint16 port_ = 0;
};

} // namespace lumio::test
