#pragma once

#include <thread>

namespace httplib {
class Server;
}

namespace lumio::test {

// Binds server to a free port of 127.0.0.1, runs it on thread and waits
// until it accepts connections; kept connections idle out after a second.
// Returns the port, or 0 when binding failed.
int StartOnLoopback(httplib::Server &server, std::thread &thread);

} // namespace lumio::test
