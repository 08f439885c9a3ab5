// The stand-in service under load: "equal" requests for real headwords over
// loopback from concurrent clients, each with its own keep-alive connection.
// Reports replies per second and each client's median and 99th-percentile
// latency (averaged over the clients).
//
//   LUMIO_BENCH_DB=lumio.db service_bench
//
// Without LUMIO_BENCH_DB the database lumio.db of the working folder is used.
#include "httpservice.h"
#include "sqlitedb.h"
#include "store.h"

#include "dictionary/languages.h"

#include <benchmark/benchmark.h>
#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <mutex>
#include <thread>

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
    // Headwords of all four languages, drawn at random once.
    Database database(db, Database::Mode::ReadOnly);
    Statement s = database.prepare("SELECT lang, word FROM headword WHERE id IN "
                                   "(SELECT id FROM headword ORDER BY random() LIMIT 5000)");
    while (s.step())
      words_.push_back({std::string(lumio::LanguageCodes[size_t(s.integer(0))].data(), 2), s.text(1)});
  }
  ~Service() {
    service_->stop();
    thread_.join();
  }
  int port() const { return port_; }
  const std::vector<Word> &words() const { return words_; }

private:
  Store store_;
  std::unique_ptr<HttpService> service_;
  std::thread thread_;
  int port_ = 0;
  std::vector<Word> words_;
};

Service *service = nullptr;

double percentile(std::vector<double> values, double p) {
  if (values.empty())
    return 0;
  std::sort(values.begin(), values.end());
  return values[std::min(values.size() - 1, size_t(p * double(values.size())))];
}

void BM_EqualOverLoopback(benchmark::State &state) {
  httplib::Client client("127.0.0.1", service->port());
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
    latencies.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    if (!res || res->status != 200)
      ++failures;
    else
      bytes += std::int64_t(res->body.size());
  }
  state.SetItemsProcessed(state.iterations());
  state.SetBytesProcessed(bytes);
  state.counters["median_ms"] =
      benchmark::Counter(percentile(latencies, 0.5), benchmark::Counter::kAvgThreads);
  state.counters["p99_ms"] = benchmark::Counter(percentile(latencies, 0.99), benchmark::Counter::kAvgThreads);
  state.counters["failures"] = double(failures);
}
BENCHMARK(BM_EqualOverLoopback)->Threads(1)->Threads(4)->Threads(8)->UseRealTime()->MinTime(3.0);

} // namespace

int main(int argc, char **argv) {
  benchmark::Initialize(&argc, argv);
  const char *db = std::getenv("LUMIO_BENCH_DB");
  try {
    Service running(db && *db ? db : "lumio.db");
    service = &running;
    std::cout << "database " << (db && *db ? db : "lumio.db") << ", " << running.words().size()
              << " headwords drawn" << std::endl;
    benchmark::RunSpecifiedBenchmarks();
    service = nullptr;
  } catch (const std::exception &e) {
    std::cerr << "service_bench: " << e.what() << "\n";
    return 1;
  }
  benchmark::Shutdown();
  return 0;
}
