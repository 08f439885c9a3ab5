#include "loopbackserver.h"

#include <httplib.h>

#include <chrono>

namespace lumio::test {

int StartOnLoopback(httplib::Server &server, std::thread &thread) {
  // Server::stop waits for each kept connection to idle out, and a client
  // under test often still holds one: a second rather than the library's
  // five.
  server.set_keep_alive_timeout(1);
  const int port = server.bind_to_any_port("127.0.0.1");
  if (port <= 0)
    return 0;
  thread = std::thread([&server] { server.listen_after_bind(); });
  while (!server.is_running())
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  return port;
}

} // namespace lumio::test
