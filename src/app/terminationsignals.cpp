/*
 * Passes signal numbers as single bytes through a socket pair that the handler and the live object
 * share. The constructor makes the pair and the notifier before it installs the handler, so the
 * handler has somewhere to write. The destructor restores the default actions before it closes the
 * pair.
 */
#include "terminationsignals.h"

#include <QSocketNotifier>

#include <array>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace lumio {

namespace {

constexpr std::array<int, 3> Handled{SIGTERM, SIGINT, SIGHUP};

// The pair's ends: the handler writes into [0], the notifier reads [1].
int sockets[2] = {-1, -1};

void onSignal(int number) {
  const int saved = errno; // the interrupted code may be reading errno
  const unsigned char byte = static_cast<unsigned char>(number);
  [[maybe_unused]] const ssize_t written = ::write(sockets[0], &byte, 1);
  errno = saved;
}

} // namespace

TerminationSignals::TerminationSignals(QObject *parent) : QObject(parent) {
  // Without a pair notifier_ stays null: no handler is installed and the destructor has nothing to
  // undo.
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, sockets) != 0)
    return;
  notifier_ = new QSocketNotifier(sockets[1], QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, &TerminationSignals::readSignal);
  struct sigaction action = {};
  action.sa_handler = onSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (int number : Handled)
    ::sigaction(number, &action, nullptr);
}

TerminationSignals::~TerminationSignals() {
  if (!notifier_)
    return;
  for (int number : Handled)
    std::signal(number, SIG_DFL);
  delete notifier_;
  ::close(sockets[0]);
  ::close(sockets[1]);
  sockets[0] = sockets[1] = -1;
}

void TerminationSignals::readSignal() {
  unsigned char byte = 0;
  // The sockets do not block, so the loop ends once the pair is empty.
  while (::read(sockets[1], &byte, 1) == 1)
    emit received(byte);
}

} // namespace lumio
