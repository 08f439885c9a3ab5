#include "connectionloop.h"

#include "requestframe.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <unordered_map>
#include <vector>

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

namespace lumio::server {

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::string_view ContinueLine = "HTTP/1.1 100 Continue\r\n\r\n";
// Ids of the two descriptors that are no connection.
constexpr std::uint64_t ListenerId = 0;
constexpr std::uint64_t WakeId = 1;
// How often the deadlines of all connections are checked.
constexpr auto DeadlineCheck = std::chrono::milliseconds(100);
constexpr std::size_t ReadChunk = 16 * 1024;

struct Connection {
  enum class Phase {
    Idle,    // kept open between requests
    Reading, // part of a request has arrived
    Working, // a worker has the request, or it waits for one
    Writing, // the answer is on its way
  };
  int fd = -1;
  std::string peerAddress;
  int peerPort = 0;
  Phase phase = Phase::Idle;
  Clock::time_point deadline;
  std::string received;
  std::string answer;
  std::size_t answerSent = 0;
  int requests = 0;
  bool continueSent = false;
  bool closeAfterAnswer = false;
  bool peerDone = false; // the client sends no more (it may still read)
  // Gone while a worker had its request: the descriptor stays open (the
  // worker may be sending on it) until the worker is done.
  bool abandoned = false;
};

struct Job {
  std::uint64_t connection;
  int fd; // the worker sends the answer itself, as far as the socket takes it
  ReceivedRequest request;
};

struct Done {
  std::uint64_t connection;
  HandledRequest handled;
  std::size_t sent; // bytes of the answer the worker has sent
};

// The parser answers "Expect: 100-continue" itself; the client has had that
// line already, or needs none with the answer at hand.
void dropContinueLine(std::string &answer) {
  if (std::string_view(answer).starts_with(ContinueLine))
    answer.erase(0, ContinueLine.size());
}

// Sends what the socket takes at once; the bytes sent.
std::size_t sendWhatFits(int fd, std::string_view bytes) {
  std::size_t sent = 0;
  while (sent < bytes.size()) {
    const ssize_t n = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
    if (n > 0)
      sent += std::size_t(n);
    else if (n < 0 && errno == EINTR)
      continue;
    else
      break; // full, or failed: the loop finds out which
  }
  return sent;
}

void closeQuietly(int fd) {
  if (fd >= 0)
    ::close(fd);
}

std::string addressText(const sockaddr_storage &address, int &port) {
  char text[INET6_ADDRSTRLEN] = {};
  if (address.ss_family == AF_INET6) {
    const auto &a = reinterpret_cast<const sockaddr_in6 &>(address);
    ::inet_ntop(AF_INET6, &a.sin6_addr, text, sizeof text);
    port = ntohs(a.sin6_port);
  } else {
    const auto &a = reinterpret_cast<const sockaddr_in &>(address);
    ::inet_ntop(AF_INET, &a.sin_addr, text, sizeof text);
    port = ntohs(a.sin_port);
  }
  return text;
}

// The soft limit of open files raised to the hard one: every connection
// holds a descriptor. Returns the limit now in force.
std::size_t raiseOpenFileLimit() {
  rlimit limit{};
  if (::getrlimit(RLIMIT_NOFILE, &limit) != 0)
    return 1024;
  if (limit.rlim_cur < limit.rlim_max) {
    rlimit raised = limit;
    raised.rlim_cur = limit.rlim_max;
    if (::setrlimit(RLIMIT_NOFILE, &raised) == 0)
      limit = raised;
  }
  return limit.rlim_cur == RLIM_INFINITY ? std::size_t(1) << 20 : std::size_t(limit.rlim_cur);
}

} // namespace

struct ConnectionLoop::State {
  ConnectionLimits limits;
  RequestHandler handler;
  std::string busyAnswer;

  int listener = -1;
  int epoll = -1;
  int wake = -1; // eventfd: answers are ready, or stop was asked for
  std::atomic<bool> stopping{false};
  bool listening = true;
  std::uint64_t nextId = 2;
  std::unordered_map<std::uint64_t, Connection> connections;

  std::mutex jobsMutex;
  std::condition_variable jobsReady;
  std::deque<Job> jobs;
  bool workersEnd = false;
  std::vector<std::thread> workers;

  std::mutex doneMutex;
  std::vector<Done> done;

  void watch(std::uint64_t id, int fd, std::uint32_t events, int operation) {
    epoll_event event{};
    event.events = events;
    event.data.u64 = id;
    ::epoll_ctl(epoll, operation, fd, &event);
  }

  void setPhase(std::uint64_t id, Connection &c, Connection::Phase phase) {
    const auto now = Clock::now();
    switch (phase) {
    case Connection::Phase::Idle: c.deadline = now + limits.idleTime; break;
    case Connection::Phase::Reading:
      if (c.phase != Connection::Phase::Reading)
        c.deadline = now + limits.requestTime;
      break;
    case Connection::Phase::Writing: c.deadline = now + limits.writeTime; break;
    case Connection::Phase::Working: break;
    }
    const bool wasReading = c.phase == Connection::Phase::Idle || c.phase == Connection::Phase::Reading;
    const bool reading = phase == Connection::Phase::Idle || phase == Connection::Phase::Reading;
    c.phase = phase;
    if (wasReading && reading)
      return;
    const std::uint32_t events = reading                               ? EPOLLIN
                                 : phase == Connection::Phase::Writing ? std::uint32_t(EPOLLOUT)
                                                                       : std::uint32_t(0);
    watch(id, c.fd, events, EPOLL_CTL_MOD);
  }

  void close(std::uint64_t id) {
    const auto found = connections.find(id);
    if (found == connections.end())
      return;
    ::epoll_ctl(epoll, EPOLL_CTL_DEL, found->second.fd, nullptr);
    closeQuietly(found->second.fd);
    connections.erase(found);
  }

  void accept() {
    for (;;) {
      sockaddr_storage address{};
      socklen_t length = sizeof address;
      const int fd =
          ::accept4(listener, reinterpret_cast<sockaddr *>(&address), &length, SOCK_NONBLOCK | SOCK_CLOEXEC);
      if (fd < 0) {
        if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM) {
          // Out of descriptors: stop accepting until the next deadline
          // check, instead of waking for the same waiting connection.
          watch(ListenerId, listener, 0, EPOLL_CTL_MOD);
          listening = false;
        }
        return;
      }
      if (connections.size() >= limits.maxConnections) {
        // A connection sends nothing before its answer, so the socket's
        // buffer takes this whole.
        [[maybe_unused]] const auto sent = ::send(fd, busyAnswer.data(), busyAnswer.size(), MSG_NOSIGNAL);
        closeQuietly(fd);
        continue;
      }
      const int on = 1;
      ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
      const std::uint64_t id = nextId++;
      Connection &c = connections[id];
      c.fd = fd;
      c.peerAddress = addressText(address, c.peerPort);
      // A new connection has the time of one request to send it.
      c.deadline = Clock::now() + limits.requestTime;
      watch(id, fd, EPOLLIN, EPOLL_CTL_ADD);
    }
  }

  void read(std::uint64_t id, Connection &c) {
    char buffer[ReadChunk];
    for (;;) {
      const ssize_t n = ::recv(c.fd, buffer, sizeof buffer, 0);
      if (n > 0) {
        c.received.append(buffer, std::size_t(n));
        if (c.received.size() > limits.maxHeadBytes + limits.maxBodyBytes)
          break; // enough to tell that it is too much
        continue;
      }
      if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
        break;
      if (n < 0 && errno == EINTR)
        continue;
      if (n < 0)
        return close(id);
      // The client sends no more; what it sent whole is still answered.
      c.peerDone = true;
      break;
    }
    takeRequest(id, c);
  }

  // Hands the first request of c.received to a worker once it is whole.
  void takeRequest(std::uint64_t id, Connection &c) {
    const RequestFrame frame = frameRequest(c.received, limits.maxHeadBytes, limits.maxBodyBytes);
    if (frame.state == RequestFrame::State::Incomplete && c.peerDone)
      return close(id);
    if (c.received.empty())
      return;
    if (frame.state == RequestFrame::State::Incomplete) {
      setPhase(id, c, Connection::Phase::Reading);
      if (frame.expectsContinue && !c.continueSent) {
        c.continueSent = true;
        if (::send(c.fd, ContinueLine.data(), ContinueLine.size(), MSG_NOSIGNAL) !=
            ssize_t(ContinueLine.size()))
          close(id);
      }
      return;
    }
    ++c.requests;
    const bool unreadable = frame.state == RequestFrame::State::Unreadable;
    ReceivedRequest request{c.received.substr(0, frame.size), c.peerAddress, c.peerPort,
                            unreadable || c.peerDone || c.requests >= limits.maxRequestsPerConnection};
    c.received.erase(0, frame.size);
    c.closeAfterAnswer = request.lastOnConnection;
    setPhase(id, c, Connection::Phase::Working);
    {
      std::lock_guard lock(jobsMutex);
      if (jobs.size() < limits.maxWaiting) {
        jobs.push_back({id, c.fd, std::move(request)});
        jobsReady.notify_one();
        return;
      }
    }
    answer(id, c, {busyAnswer, true}, 0);
  }

  // The answer of c's request, of which a worker has sent the first bytes.
  void answer(std::uint64_t id, Connection &c, HandledRequest handled, std::size_t sent) {
    c.answer = std::move(handled.bytes);
    c.answerSent = sent;
    c.continueSent = false;
    c.closeAfterAnswer = c.closeAfterAnswer || handled.closeConnection;
    if (c.answerSent >= c.answer.size())
      return answered(id, c);
    setPhase(id, c, Connection::Phase::Writing);
    write(id, c);
  }

  void write(std::uint64_t id, Connection &c) {
    c.answerSent += sendWhatFits(c.fd, std::string_view(c.answer).substr(c.answerSent));
    if (c.answerSent == c.answer.size())
      return answered(id, c);
    if (errno != EAGAIN && errno != EWOULDBLOCK)
      close(id);
    // else the rest when the socket takes more
  }

  void answered(std::uint64_t id, Connection &c) {
    if (c.closeAfterAnswer)
      return close(id);
    c.answer.clear();
    c.answer.shrink_to_fit();
    setPhase(id, c, Connection::Phase::Idle);
    takeRequest(id, c); // a request sent right behind the last one
  }

  void takeAnswers() {
    std::uint64_t count = 0;
    [[maybe_unused]] const auto n = ::read(wake, &count, sizeof count);
    std::vector<Done> ready;
    {
      std::lock_guard lock(doneMutex);
      ready.swap(done);
    }
    for (Done &d : ready) {
      const auto found = connections.find(d.connection);
      if (found == connections.end())
        continue;
      if (found->second.abandoned)
        close(d.connection);
      else
        answer(d.connection, found->second, std::move(d.handled), d.sent);
    }
  }

  void dropLateConnections() {
    const auto now = Clock::now();
    std::vector<std::uint64_t> late;
    for (const auto &[id, c] : connections)
      if (c.phase != Connection::Phase::Working && now >= c.deadline)
        late.push_back(id);
    for (const std::uint64_t id : late)
      close(id);
    if (!listening) {
      watch(ListenerId, listener, EPOLLIN, EPOLL_CTL_MOD);
      listening = true;
    }
  }

  void work() {
    for (;;) {
      Job job;
      {
        std::unique_lock lock(jobsMutex);
        jobsReady.wait(lock, [this] { return workersEnd || !jobs.empty(); });
        if (workersEnd)
          return;
        job = std::move(jobs.front());
        jobs.pop_front();
      }
      HandledRequest handled;
      try {
        handled = handler(job.request);
      } catch (...) {
        handled = {busyAnswer, true};
      }
      dropContinueLine(handled.bytes);
      // Sent from here, the answer does not wait for the loop to wake.
      const std::size_t sent = sendWhatFits(job.fd, handled.bytes);
      {
        std::lock_guard lock(doneMutex);
        done.push_back({job.connection, std::move(handled), sent});
      }
      const std::uint64_t one = 1;
      [[maybe_unused]] const auto n = ::write(wake, &one, sizeof one);
    }
  }
};

ConnectionLoop::ConnectionLoop(ConnectionLimits limits, RequestHandler handler, std::string busyAnswer)
    : state_(std::make_unique<State>()) {
  state_->limits = limits;
  state_->handler = std::move(handler);
  state_->busyAnswer = std::move(busyAnswer);
  state_->epoll = ::epoll_create1(EPOLL_CLOEXEC);
  state_->wake = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
  if (state_->epoll < 0 || state_->wake < 0)
    throw std::runtime_error(std::string("cannot wait for connections: ") + std::strerror(errno));
}

ConnectionLoop::~ConnectionLoop() {
  closeQuietly(state_->listener);
  closeQuietly(state_->epoll);
  closeQuietly(state_->wake);
}

int ConnectionLoop::bind(const std::string &address, int port) {
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  hints.ai_flags = AI_PASSIVE | AI_NUMERICSERV;
  addrinfo *found = nullptr;
  const std::string service = std::to_string(port);
  if (::getaddrinfo(address.empty() ? nullptr : address.c_str(), service.c_str(), &hints, &found) != 0)
    throw std::runtime_error("cannot listen on " + address + ":" + service + ": unknown address");
  int fd = -1;
  for (addrinfo *a = found; a && fd < 0; a = a->ai_next) {
    fd = ::socket(a->ai_family, a->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, a->ai_protocol);
    if (fd < 0)
      continue;
    const int on = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    if (::bind(fd, a->ai_addr, a->ai_addrlen) != 0 || ::listen(fd, SOMAXCONN) != 0) {
      closeQuietly(fd);
      fd = -1;
    }
  }
  ::freeaddrinfo(found);
  if (fd < 0)
    throw std::runtime_error("cannot listen on " + address + ":" + service + ": " + std::strerror(errno));
  sockaddr_storage bound{};
  socklen_t length = sizeof bound;
  ::getsockname(fd, reinterpret_cast<sockaddr *>(&bound), &length);
  int boundPort = 0;
  addressText(bound, boundPort);
  closeQuietly(state_->listener);
  state_->listener = fd;
  return boundPort;
}

void ConnectionLoop::run() {
  State &s = *state_;
  if (s.listener < 0)
    throw std::runtime_error("the service listens nowhere: bind first");
  // Every connection holds a descriptor; keep some for the database.
  const std::size_t files = raiseOpenFileLimit();
  if (files > 64 && s.limits.maxConnections > files - 64)
    s.limits.maxConnections = files - 64;
  s.watch(ListenerId, s.listener, EPOLLIN, EPOLL_CTL_ADD);
  s.watch(WakeId, s.wake, EPOLLIN, EPOLL_CTL_ADD);
  for (int i = 0; i < std::max(1, s.limits.workers); ++i)
    s.workers.emplace_back([&s] { s.work(); });
  running_ = true;

  auto nextCheck = Clock::now() + DeadlineCheck;
  epoll_event events[64];
  while (!s.stopping) {
    const int count = ::epoll_wait(s.epoll, events, 64, int(DeadlineCheck.count()));
    for (int i = 0; i < count; ++i) {
      const std::uint64_t id = events[i].data.u64;
      if (id == ListenerId) {
        s.accept();
        continue;
      }
      if (id == WakeId) {
        s.takeAnswers();
        continue;
      }
      const auto found = s.connections.find(id);
      if (found == s.connections.end())
        continue;
      Connection &c = found->second;
      if ((events[i].events & (EPOLLERR | EPOLLHUP)) && c.phase == Connection::Phase::Working) {
        // Nobody left to answer; the worker may still send on the
        // descriptor, so it is closed once the worker is done.
        ::epoll_ctl(s.epoll, EPOLL_CTL_DEL, c.fd, nullptr);
        c.abandoned = true;
      } else if ((events[i].events & (EPOLLERR | EPOLLHUP)) && c.phase == Connection::Phase::Writing) {
        s.close(id); // nobody left to answer
      } else if (c.phase == Connection::Phase::Writing) {
        s.write(id, c);
      } else if (c.phase != Connection::Phase::Working) {
        s.read(id, c);
      }
    }
    if (const auto now = Clock::now(); now >= nextCheck) {
      s.dropLateConnections();
      nextCheck = now + DeadlineCheck;
    }
  }

  {
    std::lock_guard lock(s.jobsMutex);
    s.workersEnd = true;
    s.jobsReady.notify_all();
  }
  for (std::thread &worker : s.workers)
    worker.join();
  s.workers.clear();
  while (!s.connections.empty())
    s.close(s.connections.begin()->first);
  closeQuietly(s.listener);
  s.listener = -1;
  running_ = false;
}

void ConnectionLoop::stop() {
  State &s = *state_;
  s.stopping = true;
  const std::uint64_t one = 1;
  [[maybe_unused]] const auto n = ::write(s.wake, &one, sizeof one);
}

} // namespace lumio::server
