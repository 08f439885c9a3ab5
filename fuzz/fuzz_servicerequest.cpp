// The stand-in service from the raw bytes of a request: the HTTP parsing of
// the server library, the routes, the service's own reading of the
// multipart form and the decoding of its fields, and the actions against
// the fixture database. Every request that is read gets an answer with a
// status the service gives.
#include "httpservice.h"
#include "store.h"

#include <httplib.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

using namespace lumio::server;

namespace {

// A connection held in memory: reads the request bytes, keeps the answer.
class MemoryStream final : public httplib::Stream {
public:
  MemoryStream(const uint8_t *data, size_t size) : data_(data), size_(size) {}

  bool is_readable() const override { return true; }
  bool is_writable() const override { return true; }
  ssize_t read(char *ptr, size_t size) override {
    const size_t n = std::min(size, size_ - position_);
    std::memcpy(ptr, data_ + position_, n);
    position_ += n;
    return ssize_t(n);
  }
  ssize_t write(const char *ptr, size_t size) override {
    answer_.append(ptr, size);
    return ssize_t(size);
  }
  void get_remote_ip_and_port(std::string &ip, int &port) const override {
    ip = "127.0.0.1";
    port = 40000;
  }
  void get_local_ip_and_port(std::string &ip, int &port) const override {
    ip = "127.0.0.1";
    port = 8720;
  }
  socket_t socket() const override { return INVALID_SOCKET; }

  const std::string &answer() const { return answer_; }

private:
  const uint8_t *data_;
  size_t size_;
  size_t position_ = 0;
  std::string answer_;
};

struct Service {
  Store store{LUMIO_FIXTURE_DB};
  HttpService http{store, ServiceConfig{}};
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  static Service service;
  MemoryStream stream(data, size);
  service.http.answerStream(stream);
  const std::string &answer = stream.answer();
  if (!answer.empty() && answer.rfind("HTTP/1.1 ", 0) != 0) {
    std::fprintf(stderr, "fuzz_servicerequest: an answer that is no HTTP response\n");
    std::abort();
  }
  return 0;
}
