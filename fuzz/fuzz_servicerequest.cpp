// The stand-in service from the raw bytes a connection receives: the
// framing of requests in them, the HTTP parsing of the server library, the
// routes, the service's own reading of the multipart form and the decoding
// of its fields, and the actions against the fixture database. Every frame
// lies within the bytes and moves on by at least one; every request gets an
// answer with a status the service gives.
#include "http/httpservice.h"
#include "http/requestframe.h"
#include "store/store.h"

#include <httplib.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

using namespace lumio::server;

namespace {

struct Service {
  Store store{LUMIO_FIXTURE_DB};
  HttpService http{store, ServiceConfig{}};
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  static Service service;
  const ConnectionLimits limits;
  std::string_view rest(reinterpret_cast<const char *>(data), size);
  while (!rest.empty()) {
    const RequestFrame frame = frameRequest(rest, limits.maxHeadBytes, limits.maxBodyBytes);
    // What never becomes whole still goes to the parser, as the last request.
    const bool whole = frame.state == RequestFrame::State::Whole;
    const size_t taken = frame.state == RequestFrame::State::Incomplete ? rest.size() : frame.size;
    if (taken == 0 || taken > rest.size()) {
      std::fprintf(stderr, "fuzz_servicerequest: a frame of %zu bytes in %zu\n", taken, rest.size());
      std::abort();
    }
    const HandledRequest handled =
        service.http.answer({std::string(rest.substr(0, taken)), "127.0.0.1", 40000, !whole});
    if (!handled.bytes.empty() && handled.bytes.rfind("HTTP/1.1 ", 0) != 0) {
      std::fprintf(stderr, "fuzz_servicerequest: an answer that is no HTTP response\n");
      std::abort();
    }
    if (handled.closeConnection)
      break;
    rest.remove_prefix(taken);
  }
  return 0;
}
