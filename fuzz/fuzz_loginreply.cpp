// The reply to "authorize": accepted only when "result" is "ok" and
// "authorized" is a Boolean; anything else is refused or an error with its
// reason.
#include "protocol/replies.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

using namespace lumio;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
  const LoginReply reply = readLoginReply(text);
  if ((reply.accepted && !reply.ok()) || (reply.authorized && !reply.accepted)) {
    std::fprintf(stderr,
                 "fuzz_loginreply: an accepted login with an error, or authorized without being accepted\n");
    std::abort();
  }
  return 0;
}
