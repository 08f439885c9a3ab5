// The stand-in service under load: "equal" requests for real headwords over
// loopback from concurrent clients, each with its own keep-alive connection.
// Reports good replies (status 200) per second and each client's median and
// 99th-percentile latency of them (averaged over the clients); beside them,
// the service's own work for one request answered from memory, without
// socket or client, for a headword and for a mistyped one that every
// fallback of the lookup sees (median and 90th percentile). Failed requests count in none of these figures:
// they have a column of their own and a list after the report. Last, the
// same requests while 200 other connections hold half a request head each
// and send no more (a slow or malicious client): the latency good clients
// see then.
//
//   LUMIO_BENCH_DB=lumio.db service_bench
//
// Without LUMIO_BENCH_DB the database lumio.db of the working folder is used.
// LUMIO_BENCH_TARGET=host:port sends the loopback and stalled-connection
// load to a service (or a balancer in front of replicas) at that address
// instead of the one in this process; the words still come from the
// database. LUMIO_BENCH_STALLED (200) and LUMIO_BENCH_STALL_SECONDS (10) set
// the stalled connections and how long good requests run beside them.
// For a comparison with a dictd server holding the same FreeDict data:
//
//   LUMIO_BENCH_WORDS=/usr/share/dictd/freedict-eng-deu.index
//   LUMIO_BENCH_DICTD=2628:fd-eng-deu service_bench
//
// draws the English headwords of that dictd index instead (for both), and
// adds the same load as DICT "DEFINE" commands to the dictd server listening
// on that port of 127.0.0.1, one connection per client.
#include "http/httpservice.h"
#include "store/sqlitedb.h"
#include "store/store.h"

#include "dictionary/languages.h"

#include <benchmark/benchmark.h>
#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <mutex>
#include <random>
#include <string_view>
#include <thread>

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

using namespace lumio::server;

const std::string Boundary = "--------121620231455123";

struct Word {
  std::string lang;
  std::string word;
};

// The request body as the client writes it.
std::string equalBody(const Word &w) {
  std::string body;
  auto part = [&body](const std::string &name, const std::string &value, bool text) {
    body += "--" + Boundary + "\r\nContent-Disposition: form-data; name=\"" + name + "\"\r\n";
    body += text ? "Content-Type: text; charset=\"utf-8\"\r\nContent-Transfer-Encoding: binary\r\n\r\n"
                 : "Content-Type: text/plain\r\nContent-Transfer-Encoding: quoted-printable\r\n\r\n";
    body += value + "\r\n";
  };
  part("action", "equal", false);
  part("user", "", false);
  part("passmd5", "", false);
  part("lang", w.lang, false);
  part("word", w.word, true);
  body += "--" + Boundary + "--\r\n";
  return body;
}

// The service on a free port of 127.0.0.1 for the whole run.
class Service {
public:
  explicit Service(const std::string &db) : store_(db) {
    ServiceConfig config;
    config.port = 0;
    config.threads = 8;
    service_ = std::make_unique<HttpService>(store_, config);
    port_ = service_->bind();
    thread_ = std::thread([this] { service_->listen(); });
    while (!service_->isRunning())
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    const char *index = std::getenv("LUMIO_BENCH_WORDS");
    if (index && *index) {
      words_ = indexWords(index);
      return;
    }
    // Headwords of all four languages, drawn at random once.
    Database database(db, Database::Mode::ReadOnly);
    Statement s = database.prepare("SELECT lang, word FROM headword WHERE id IN "
                                   "(SELECT id FROM headword ORDER BY random() LIMIT 5000)");
    while (s.step())
      words_.push_back({std::string(lumio::LanguageCodes[size_t(s.integer(0))].data(), 2), s.text(1)});
  }

  // 5,000 English headwords of a dictd index file ("word<TAB>offset<TAB>length"
  // lines), drawn at random once; the index's own "00-database-" lines are no words.
  static std::vector<Word> indexWords(const std::string &path) {
    std::ifstream in(path);
    if (!in)
      throw std::runtime_error("cannot read " + path);
    std::vector<Word> all;
    std::string line;
    while (std::getline(in, line)) {
      const std::string word = line.substr(0, line.find('\t'));
      if (!word.empty() && word.rfind("00-database-", 0) != 0 && word.rfind("00database", 0) != 0)
        all.push_back({"EN", word});
    }
    std::shuffle(all.begin(), all.end(), std::mt19937(2026));
    all.resize(std::min<size_t>(all.size(), 5000));
    return all;
  }
  ~Service() {
    service_->stop();
    thread_.join();
  }
  int port() const { return port_; }
  HttpService &http() { return *service_; }
  const std::vector<Word> &words() const { return words_; }

private:
  Store store_;
  std::unique_ptr<HttpService> service_;
  std::thread thread_;
  int port_ = 0;
  std::vector<Word> words_;
};

Service *service = nullptr;

// Where the load over sockets goes: the service of this process unless
// LUMIO_BENCH_TARGET names another.
std::string targetHost = "127.0.0.1";
int targetPort = 0;

// A connected TCP socket to the target, -1 when none could be made. A
// connect that the peer does not accept gives up after two seconds.
int connectToTarget() {
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  addrinfo *found = nullptr;
  if (getaddrinfo(targetHost.c_str(), std::to_string(targetPort).c_str(), &hints, &found) != 0)
    return -1;
  int fd = -1;
  for (addrinfo *a = found; a && fd < 0; a = a->ai_next) {
    fd = socket(a->ai_family, a->ai_socktype, a->ai_protocol);
    if (fd < 0)
      continue;
    const timeval limit{2, 0};
    setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
    if (connect(fd, a->ai_addr, a->ai_addrlen) != 0) {
      ::close(fd);
      fd = -1;
    }
  }
  freeaddrinfo(found);
  return fd;
}

double percentile(std::vector<double> values, double p) {
  std::sort(values.begin(), values.end());
  return values[std::min(values.size() - 1, size_t(p * double(values.size())))];
}

// Failed requests of the last run of each benchmark (the one reported, not
// the shorter runs that size it), by its name and thread, printed after the
// report.
std::mutex failuresMutex;
std::map<std::string, std::map<int, std::int64_t>> failuresByRun;

void noteFailures(benchmark::State &state, std::string name, std::int64_t failures) {
  if (state.threads() > 1)
    name += "/threads:" + std::to_string(state.threads());
  std::lock_guard lock(failuresMutex);
  failuresByRun[name][state.thread_index()] = failures;
}

// The figures every load benchmark prints: good replies and their bytes per
// second, the median and 99th-percentile latency of the good replies, and
// the failed requests beside them (counted in neither).
void report(benchmark::State &state, const char *name, const std::vector<double> &latencies,
            std::int64_t bytes, std::int64_t failures) {
  state.SetItemsProcessed(state.iterations() - failures);
  state.SetBytesProcessed(bytes);
  if (!latencies.empty()) {
    state.counters["median_ms"] =
        benchmark::Counter(percentile(latencies, 0.5), benchmark::Counter::kAvgThreads);
    state.counters["p99_ms"] =
        benchmark::Counter(percentile(latencies, 0.99), benchmark::Counter::kAvgThreads);
  }
  state.counters["failures"] = double(failures);
  noteFailures(state, name, failures);
}

void BM_EqualOverLoopback(benchmark::State &state) {
  httplib::Client client(targetHost, targetPort);
  client.set_keep_alive(true);
  client.set_tcp_nodelay(true); // as libcurl does
  const auto &words = service->words();
  size_t next = size_t(state.thread_index()) * 997;
  std::vector<double> latencies;
  std::int64_t bytes = 0, failures = 0;
  for (auto _ : state) {
    const std::string body = equalBody(words[next++ % words.size()]);
    const auto start = std::chrono::steady_clock::now();
    auto res = client.Post("/lumio/json.php", body, ("multipart/form-data; boundary=" + Boundary).c_str());
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    if (!res || res->status != 200) {
      ++failures;
    } else {
      latencies.push_back(ms);
      bytes += std::int64_t(res->body.size());
    }
  }
  report(state, "BM_EqualOverLoopback", latencies, bytes, failures);
}
BENCHMARK(BM_EqualOverLoopback)->Threads(1)->Threads(4)->Threads(8)->UseRealTime()->MinTime(3.0);

// The whole request as the plain-socket client below sends it.
std::string equalRequest(const Word &w) {
  const std::string body = equalBody(w);
  std::string request = "POST /lumio/json.php HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                        "Content-Type: multipart/form-data; boundary=";
  request.append(Boundary).append("\r\nContent-Length: ").append(std::to_string(body.size()));
  request.append("\r\n\r\n").append(body);
  return request;
}

// One whole request answered by the service from memory, as a worker answers
// it for a connection (the last one on it).
HandledRequest answerInMemory(const std::string &request) {
  return service->http().answer({request, "127.0.0.1", 40000, true});
}

// The service's own work for one "equal" (reading the request, the form, the
// database, the reply and writing it) with no socket and no client: the
// figure to profile, and the floor of the loopback figures.
void BM_EqualAnsweredInMemory(benchmark::State &state) {
  const auto &words = service->words();
  std::vector<std::string> requests;
  requests.reserve(words.size());
  for (const Word &w : words)
    requests.push_back(equalRequest(w));
  size_t next = 0;
  std::int64_t bytes = 0, failures = 0;
  for (auto _ : state) {
    const HandledRequest handled = answerInMemory(requests[next++ % requests.size()]);
    if (!handled.bytes.starts_with("HTTP/1.1 200 "))
      ++failures;
    else
      bytes += std::int64_t(handled.bytes.size());
  }
  state.SetItemsProcessed(state.iterations() - failures);
  state.SetBytesProcessed(bytes);
  state.counters["failures"] = double(failures);
  noteFailures(state, "BM_EqualAnsweredInMemory", failures);
}
BENCHMARK(BM_EqualAnsweredInMemory)->MinTime(3.0);

// A word mistyped as people do: two neighbours swapped in the middle and the
// last letter doubled, so that its key misses and every fallback runs (forms,
// folded keys, words spelled alike). Words of other than ASCII letters stay
// as they are and mostly hit.
std::string mistyped(std::string word) {
  if (word.size() < 5 || !std::all_of(word.begin(), word.end(),
                                      [](char c) { return std::isalpha(static_cast<unsigned char>(c)); }))
    return word;
  std::swap(word[word.size() / 2], word[word.size() / 2 + 1]);
  word.push_back(word.back());
  return word;
}

// A word that finds nothing under its own key: the lookups that follow (its
// lemmas, its folded key, the words spelled like it) are what this times.
// Prints the median of single requests, the figure the goal is set in.
void BM_MissAnsweredInMemory(benchmark::State &state) {
  std::vector<std::string> requests;
  for (const Word &w : service->words())
    if (std::string typo = mistyped(w.word); typo != w.word)
      requests.push_back(equalRequest({w.lang, typo}));
  if (requests.empty()) {
    state.SkipWithError("no words to mistype");
    return;
  }
  for (const char *language : {"YU", "EN", "DE", "FR"}) { // the spelling indexes are read at the first miss
    answerInMemory(equalRequest({language, "qqqqqqzz"}));
  }
  std::vector<double> micros;
  size_t next = 0;
  std::int64_t failures = 0;
  for (auto _ : state) {
    const std::string &request = requests[next++ % requests.size()];
    const auto start = std::chrono::steady_clock::now();
    const HandledRequest handled = answerInMemory(request);
    micros.push_back(
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    if (!handled.bytes.starts_with("HTTP/1.1 200 "))
      ++failures;
  }
  std::sort(micros.begin(), micros.end());
  state.SetItemsProcessed(state.iterations() - failures);
  state.counters["median_us"] = micros.empty() ? 0.0 : micros[micros.size() / 2];
  state.counters["p90_us"] = micros.empty() ? 0.0 : micros[micros.size() * 9 / 10];
  state.counters["failures"] = double(failures);
  noteFailures(state, "BM_MissAnsweredInMemory", failures);
}
BENCHMARK(BM_MissAnsweredInMemory)->MinTime(3.0);

// A keep-alive HTTP/1.1 connection over a plain socket that sends prepared
// requests and reads each reply by its Content-Length: a client that costs
// next to nothing, so the figure is the service's (as with dictd below).
class RawHttpConnection {
public:
  RawHttpConnection() { open(); }
  ~RawHttpConnection() { close(); }
  RawHttpConnection(const RawHttpConnection &) = delete;
  RawHttpConnection &operator=(const RawHttpConnection &) = delete;

  // Posts a whole request; returns the reply's status, -1 when the connection failed.
  int post(const std::string &request, std::int64_t &bytes) {
    if (fd_ < 0 || send(fd_, request.data(), request.size(), MSG_NOSIGNAL) != ssize_t(request.size()))
      return -1;
    size_t end;
    while ((end = buffer_.find("\r\n\r\n")) == std::string::npos)
      if (!fill())
        return -1;
    std::string head = buffer_.substr(0, end);
    buffer_.erase(0, end + 4);
    std::transform(head.begin(), head.end(), head.begin(), [](unsigned char c) { return std::tolower(c); });
    const size_t length = head.find("content-length:");
    const size_t size = length == std::string::npos ? 0 : size_t(std::atoll(head.c_str() + length + 15));
    while (buffer_.size() < size)
      if (!fill())
        return -1;
    buffer_.erase(0, size);
    bytes += std::int64_t(size);
    const int status = head.size() > 12 ? std::atoi(head.c_str() + 9) : -1;
    if (head.find("connection: close") != std::string::npos) { // the service's keep-alive limit
      close();
      open();
    }
    return status;
  }

private:
  void open() {
    fd_ = connectToTarget();
    if (fd_ < 0)
      throw std::runtime_error("cannot connect to " + targetHost + ":" + std::to_string(targetPort));
    const int one = 1;
    setsockopt(fd_, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    buffer_.clear();
  }
  void close() {
    if (fd_ >= 0)
      ::close(fd_);
    fd_ = -1;
  }
  bool fill() {
    char chunk[65536];
    const ssize_t n = recv(fd_, chunk, sizeof chunk, 0);
    if (n <= 0)
      return false;
    buffer_.append(chunk, size_t(n));
    return true;
  }

  int fd_ = -1;
  std::string buffer_;
};

void BM_EqualRawClientOverLoopback(benchmark::State &state) {
  RawHttpConnection connection;
  const auto &words = service->words();
  size_t next = size_t(state.thread_index()) * 997;
  std::vector<double> latencies;
  std::int64_t bytes = 0, failures = 0;
  for (auto _ : state) {
    const std::string request = equalRequest(words[next++ % words.size()]);
    const auto start = std::chrono::steady_clock::now();
    std::int64_t replyBytes = 0;
    const int status = connection.post(request, replyBytes);
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    if (status != 200) {
      ++failures;
    } else {
      latencies.push_back(ms);
      bytes += replyBytes;
    }
  }
  report(state, "BM_EqualRawClientOverLoopback", latencies, bytes, failures);
}
BENCHMARK(BM_EqualRawClientOverLoopback)->Threads(1)->Threads(8)->UseRealTime()->MinTime(3.0);

int environmentNumber(const char *name, int fallback) {
  const char *value = std::getenv(name);
  return value && *value ? std::max(1, std::atoi(value)) : fallback;
}

// A keep-alive client of the target as the load runs use it: a request
// that gets no answer within five seconds fails.
std::unique_ptr<httplib::Client> loadClient() {
  auto client = std::make_unique<httplib::Client>(targetHost, targetPort);
  client->set_keep_alive(true);
  client->set_tcp_nodelay(true);
  client->set_connection_timeout(5, 0);
  client->set_read_timeout(5, 0);
  return client;
}

// Posts a form; the reply and the milliseconds it took.
std::pair<httplib::Result, double> timedPost(httplib::Client &client, const std::string &body) {
  const auto sent = std::chrono::steady_clock::now();
  auto res = client.Post("/lumio/json.php", body, ("multipart/form-data; boundary=" + Boundary).c_str());
  return {std::move(res),
          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - sent).count()};
}

// Connections that sent half a request head and then wait, as a slow or
// hostile client holds them. A thread keeps them open: one that the peer
// answers (a timeout reply) or closes is replaced by a new one, so that the
// target has as many to wait on all along.
class StalledConnections {
public:
  static constexpr std::string_view HalfHead = "POST /lumio/json.php HTTP/1.1\r\nHost: x\r\n";

  explicit StalledConnections(int count) {
    for (int i = 0; i < count; ++i)
      fds_.push_back(openOne());
    thread_ = std::thread([this] { hold(); });
  }
  ~StalledConnections() {
    stop();
    for (int fd : fds_)
      if (fd >= 0)
        ::close(fd);
  }
  StalledConnections(const StalledConnections &) = delete;
  StalledConnections &operator=(const StalledConnections &) = delete;

  void stop() {
    stop_ = true;
    if (thread_.joinable())
      thread_.join();
  }
  // After stop(): the connections open at the end, and how many the peer ended.
  int open() const {
    return int(std::count_if(fds_.begin(), fds_.end(), [](int fd) { return fd >= 0; }));
  }
  std::int64_t ended() const { return ended_; }

private:
  static int openOne() {
    const int fd = connectToTarget();
    if (fd >= 0 && send(fd, HalfHead.data(), HalfHead.size(), MSG_NOSIGNAL) != ssize_t(HalfHead.size())) {
      ::close(fd);
      return -1;
    }
    return fd;
  }
  void hold() {
    std::vector<pollfd> polled(fds_.size());
    while (!stop_) {
      for (size_t i = 0; i < fds_.size(); ++i)
        polled[i] = {fds_[i], POLLIN, 0}; // poll skips the -1 of one not open
      poll(polled.data(), polled.size(), 100);
      for (size_t i = 0; i < fds_.size() && !stop_; ++i) {
        if (fds_[i] >= 0 && polled[i].revents == 0)
          continue;
        if (fds_[i] >= 0) {
          ::close(fds_[i]);
          ++ended_;
        }
        fds_[i] = openOne();
      }
    }
  }

  std::vector<int> fds_;
  std::thread thread_;
  std::atomic<bool> stop_ = false;
  std::int64_t ended_ = 0;
};

// Good "equal" requests from four keep-alive clients while 200 connections
// stall (LUMIO_BENCH_STALLED, LUMIO_BENCH_STALL_SECONDS): good replies per
// second, the median and 99th-percentile latency over all of them, the
// requests that failed (a client gives up after five seconds), and the
// stalled connections the target ended and that were opened again. One run
// of a fixed length: a stalled target makes every request take seconds.
void BM_EqualBesideStalledConnections(benchmark::State &state) {
  const int stalledCount = environmentNumber("LUMIO_BENCH_STALLED", 200);
  const int seconds = environmentNumber("LUMIO_BENCH_STALL_SECONDS", 10);
  constexpr int Clients = 4;
  // Each stalled connection may cost a descriptor here and one in the
  // service of this process.
  rlimit files{};
  if (getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur < rlim_t(2 * stalledCount + 256)) {
    files.rlim_cur = std::min(files.rlim_max, rlim_t(2 * stalledCount + 256));
    setrlimit(RLIMIT_NOFILE, &files);
  }
  const auto &words = service->words();
  std::vector<double> latencies;
  std::int64_t bytes = 0, failures = 0, stalledEnded = 0;
  int stalledOpen = 0;
  std::mutex mutex;
  for (auto _ : state) {
    StalledConnections stalled(stalledCount);
    std::this_thread::sleep_for(std::chrono::milliseconds(500)); // taken up by the target's workers
    const auto start = std::chrono::steady_clock::now();
    const auto end = start + std::chrono::seconds(seconds);
    std::vector<std::thread> clients;
    for (int c = 0; c < Clients; ++c)
      clients.emplace_back([&, c] {
        const auto client = loadClient();
        std::vector<double> own;
        std::int64_t ownBytes = 0, ownFailures = 0;
        for (size_t next = size_t(c) * 997; std::chrono::steady_clock::now() < end; ++next) {
          const auto [res, ms] = timedPost(*client, equalBody(words[next % words.size()]));
          if (!res || res->status != 200) {
            ++ownFailures;
          } else {
            own.push_back(ms);
            ownBytes += std::int64_t(res->body.size());
          }
        }
        std::lock_guard lock(mutex);
        latencies.insert(latencies.end(), own.begin(), own.end());
        bytes += ownBytes;
        failures += ownFailures;
      });
    for (auto &client : clients)
      client.join();
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    stalled.stop();
    stalledOpen = stalled.open();
    stalledEnded = stalled.ended();
  }
  state.SetItemsProcessed(std::int64_t(latencies.size()));
  state.SetBytesProcessed(bytes);
  state.counters["median_ms"] = latencies.empty() ? 0.0 : percentile(latencies, 0.5);
  state.counters["p99_ms"] = latencies.empty() ? 0.0 : percentile(latencies, 0.99);
  state.counters["failures"] = double(failures);
  state.counters["stalled"] = double(stalledOpen);
  state.counters["stalled_ended"] = double(stalledEnded);
  noteFailures(state, "BM_EqualBesideStalledConnections", failures);
}
BENCHMARK(BM_EqualBesideStalledConnections)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// One bad request on a connection of its own, sent whole, then the
// connection's end read (the target's error reply, or its close). Kinds as
// a careless or hostile client sends them.
void sendBadRequest(int kind, std::mt19937 &random) {
  const int fd = connectToTarget();
  if (fd < 0)
    return;
  std::string bytes;
  const std::string post =
      "POST /lumio/json.php HTTP/1.1\r\nHost: x\r\nContent-Type: multipart/form-data; boundary=" + Boundary +
      "\r\nContent-Length: ";
  const std::string form = equalBody({"EN", "dog"});
  switch (kind) {
  case 0: // random bytes
    bytes.resize(1024);
    for (char &c : bytes)
      c = char(random() & 0xff);
    break;
  case 1: // a form cut off
    bytes = post + std::to_string(form.size()) + "\r\n\r\n" + form.substr(0, form.size() / 2);
    break;
  case 2: // another content type
    bytes = "POST /lumio/json.php HTTP/1.1\r\nHost: x\r\nContent-Type: application/x-www-form-urlencoded\r\n"
            "Content-Length: 29\r\n\r\naction=glyphs&user=&passmd5=";
    break;
  case 3: { // a body over the limit
    const std::string big = equalBody({"EN", std::string(70 * 1024, 'a')});
    bytes = post + std::to_string(big.size()) + "\r\n\r\n" + big;
    break;
  }
  case 4: { // an unknown action
    std::string unknown = form;
    unknown.replace(unknown.find("equal"), 5, "guess");
    bytes = post + std::to_string(unknown.size()) + "\r\n\r\n" + unknown;
    break;
  }
  case 5: // a request line of 20 KB
    bytes = "GET /" + std::string(20 * 1024, 'a') + " HTTP/1.1\r\nHost: x\r\n\r\n";
    break;
  default: // half a head, and gone
    bytes = "POST /lumio/json.php HTTP/1.1\r\nHost: x\r\nContent-";
    break;
  }
  for (std::string_view rest = bytes; !rest.empty();) {
    const ssize_t n = send(fd, rest.data(), rest.size(), MSG_NOSIGNAL);
    if (n <= 0)
      break;
    rest.remove_prefix(size_t(n));
  }
  shutdown(fd, SHUT_WR);
  char chunk[4096];
  pollfd p{fd, POLLIN, 0};
  while (poll(&p, 1, 5000) > 0 && recv(fd, chunk, sizeof chunk, 0) > 0) {
  }
  ::close(fd);
}

long residentKilobytes() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmRSS:", 0) == 0)
      return std::atol(line.c_str() + 6);
  return 0;
}

// Good "equal" requests and bad ones mixed: 8 clients of 300 requests each,
// every third one bad (random bytes, a form cut off, another content type,
// a 70 KB body, an unknown action, a 20 KB request line, half a head). Good
// replies per second, the median and 99th-percentile latency of the good
// ones, and the good replies that differ from the idle service's reply to
// the same request (goal: none); with the service of this process, the
// growth of its resident memory.
void BM_EqualMixedWithBadRequests(benchmark::State &state) {
  constexpr int Clients = 8;
  constexpr int RequestsPerClient = 300;
  const auto &words = service->words();
  // The idle service's replies, the reference for every good one.
  std::vector<std::string> expected;
  {
    const auto client = loadClient();
    for (size_t i = 0; i < 64; ++i) {
      const auto [res, ms] = timedPost(*client, equalBody(words[i * 37 % words.size()]));
      expected.push_back(res && res->status == 200 ? res->body : std::string());
    }
  }
  const long residentBefore = residentKilobytes();
  std::vector<double> latencies;
  std::int64_t failures = 0, wrong = 0;
  std::mutex mutex;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    std::vector<std::thread> clients;
    for (int c = 0; c < Clients; ++c)
      clients.emplace_back([&, c] {
        const auto client = loadClient();
        std::mt19937 random{std::uint32_t(c)};
        std::vector<double> own;
        std::int64_t ownFailures = 0, ownWrong = 0;
        for (int i = 0; i < RequestsPerClient; ++i) {
          if (i % 3 == 2) {
            sendBadRequest((i / 3 + c) % 7, random);
            continue;
          }
          const size_t which = size_t(c * RequestsPerClient + i) % expected.size();
          const auto [res, ms] = timedPost(*client, equalBody(words[which * 37 % words.size()]));
          if (!res || res->status != 200) {
            ++ownFailures;
            continue;
          }
          own.push_back(ms);
          ownWrong += res->body != expected[which];
        }
        std::lock_guard lock(mutex);
        latencies.insert(latencies.end(), own.begin(), own.end());
        failures += ownFailures;
        wrong += ownWrong;
      });
    for (auto &client : clients)
      client.join();
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  state.SetItemsProcessed(std::int64_t(latencies.size()));
  state.counters["median_ms"] = latencies.empty() ? 0.0 : percentile(latencies, 0.5);
  state.counters["p99_ms"] = latencies.empty() ? 0.0 : percentile(latencies, 0.99);
  state.counters["failures"] = double(failures);
  state.counters["wrong"] = double(wrong);
  state.counters["rss_growth_mb"] = double(residentKilobytes() - residentBefore) / 1024.0;
  noteFailures(state, "BM_EqualMixedWithBadRequests", failures);
}
BENCHMARK(BM_EqualMixedWithBadRequests)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// One DICT protocol connection to a dictd server on 127.0.0.1.
class DictConnection {
public:
  explicit DictConnection(int port) {
    fd_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(std::uint16_t(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (fd_ < 0 || connect(fd_, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0)
      throw std::runtime_error("cannot connect to dictd on port " + std::to_string(port));
    const int one = 1;
    setsockopt(fd_, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    readUntilStatus(); // the banner: "220 ..."
  }
  ~DictConnection() {
    if (fd_ >= 0)
      close(fd_);
  }
  DictConnection(const DictConnection &) = delete;
  DictConnection &operator=(const DictConnection &) = delete;

  // Sends a DEFINE and reads the whole answer; returns its bytes, -1 when the
  // connection failed.
  std::int64_t define(const std::string &database, const std::string &word) {
    std::string command = "DEFINE ";
    command.append(database).append(" \"").append(word).append("\"\r\n");
    if (send(fd_, command.data(), command.size(), MSG_NOSIGNAL) != ssize_t(command.size()))
      return -1;
    return readUntilStatus();
  }

private:
  // Reads lines up to a final status: 250 after definitions, or any other
  // status that ends a command (552 no match, 5xx errors, 220 banner).
  std::int64_t readUntilStatus() {
    std::int64_t bytes = 0;
    for (;;) {
      const size_t end = buffer_.find("\r\n");
      if (end == std::string::npos) {
        // dictd writes an answer in several small pieces and its socket
        // waits (Nagle) for the acknowledgement of the first; acknowledging
        // at once keeps that from adding the peer's delayed-ACK time.
        const int one = 1;
        setsockopt(fd_, IPPROTO_TCP, TCP_QUICKACK, &one, sizeof one);
        char chunk[16384];
        const ssize_t n = recv(fd_, chunk, sizeof chunk, 0);
        if (n <= 0)
          return -1;
        buffer_.append(chunk, size_t(n));
        continue;
      }
      const std::string line = buffer_.substr(0, end);
      buffer_.erase(0, end + 2);
      bytes += std::int64_t(end + 2);
      if (inText_) {
        inText_ = line != ".";
        continue;
      }
      if (line.rfind("151", 0) == 0) { // a definition follows, up to "."
        inText_ = true;
        continue;
      }
      if (line.rfind("150", 0) == 0)
        continue;
      return bytes;
    }
  }

  int fd_ = -1;
  std::string buffer_;
  bool inText_ = false;
};

int dictdPort = 0;
std::string dictdDatabase;

void BM_DictdDefineOverLoopback(benchmark::State &state) {
  DictConnection connection(dictdPort);
  const auto &words = service->words();
  size_t next = size_t(state.thread_index()) * 997;
  std::vector<double> latencies;
  std::int64_t bytes = 0, failures = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    const std::int64_t n = connection.define(dictdDatabase, words[next++ % words.size()].word);
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    if (n < 0) {
      ++failures;
    } else {
      latencies.push_back(ms);
      bytes += n;
    }
  }
  report(state, "BM_DictdDefineOverLoopback", latencies, bytes, failures);
}

} // namespace

int main(int argc, char **argv) {
  benchmark::Initialize(&argc, argv);
  const char *db = std::getenv("LUMIO_BENCH_DB");
  try {
    Service running(db && *db ? db : "lumio.db");
    service = &running;
    targetPort = running.port();
    if (const char *target = std::getenv("LUMIO_BENCH_TARGET"); target && *target) {
      const std::string address = target;
      const size_t colon = address.rfind(':');
      if (colon == std::string::npos || colon == 0 || std::atoi(address.c_str() + colon + 1) <= 0)
        throw std::runtime_error("LUMIO_BENCH_TARGET must be host:port, not " + address);
      targetHost = address.substr(0, colon);
      if (targetHost.size() > 2 && targetHost.front() == '[' && targetHost.back() == ']') // [::1]:8780
        targetHost = targetHost.substr(1, targetHost.size() - 2);
      targetPort = std::atoi(address.c_str() + colon + 1);
    }
    std::cout << "database " << (db && *db ? db : "lumio.db") << ", " << running.words().size()
              << " headwords drawn; load over sockets to " << targetHost << ":" << targetPort
              << (targetPort == running.port() ? " (this process)" : "") << std::endl;
    // "port:database" of a dictd server to compare with.
    if (const char *dictd = std::getenv("LUMIO_BENCH_DICTD"); dictd && *dictd) {
      const std::string target = dictd;
      dictdPort = std::atoi(target.c_str());
      dictdDatabase = target.find(':') == std::string::npos ? "*" : target.substr(target.find(':') + 1);
      benchmark::RegisterBenchmark("BM_DictdDefineOverLoopback", BM_DictdDefineOverLoopback)
          ->Threads(1)
          ->Threads(4)
          ->Threads(8)
          ->UseRealTime()
          ->MinTime(3.0);
    }
    benchmark::RunSpecifiedBenchmarks();
    service = nullptr;
    // Failed requests are in no figure above but their own column.
    std::int64_t failed = 0;
    for (const auto &[name, threads] : failuresByRun)
      for (const auto &[thread, failures] : threads)
        failed += failures;
    std::cout << "failed requests (left out of items/s, bytes/s and the latencies):"
              << (failed == 0 ? " none" : "") << std::endl;
    for (const auto &[name, threads] : failuresByRun) {
      std::int64_t failures = 0;
      for (const auto &[thread, count] : threads)
        failures += count;
      if (failures > 0)
        std::cout << "  " << name << ": " << failures << std::endl;
    }
  } catch (const std::exception &e) {
    std::cerr << "service_bench: " << e.what() << "\n";
    return 1;
  }
  benchmark::Shutdown();
  return 0;
}
