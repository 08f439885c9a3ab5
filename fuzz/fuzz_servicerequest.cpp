// The stand-in service from the raw bytes of a request: the HTTP parsing of
// the server library, the routes, the service's own reading of the
// multipart form and the decoding of its fields, and the actions against
// the fixture database. Every request that is read gets an answer with a
// status the service gives.
#include "httpservice.h"
#include "memorystream.h"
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

struct Service {
  Store store{LUMIO_FIXTURE_DB};
  HttpService http{store, ServiceConfig{}};
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  static Service service;
  MemoryStream stream(std::string_view(reinterpret_cast<const char *>(data), size));
  service.http.answerStream(stream);
  const std::string &answer = stream.answer();
  if (!answer.empty() && answer.rfind("HTTP/1.1 ", 0) != 0) {
    std::fprintf(stderr, "fuzz_servicerequest: an answer that is no HTTP response\n");
    std::abort();
  }
  return 0;
}
