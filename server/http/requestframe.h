#pragma once

#include <cstddef>
#include <string_view>

namespace lumio::server {

// Where the first request among a connection's received bytes ends, read
// from its head alone (Content-Length, or the chunks of a chunked body), so
// that a request goes to a worker only once all of it has arrived.
struct RequestFrame {
  enum class State {
    Incomplete, // more bytes are needed
    Whole,      // the first size bytes are one request
    // Not framable: a head or body over its limit, or a length or chunk that
    // does not read. The first size bytes go to the parser, which answers the
    // fault; nothing after them can be told apart, so the connection closes.
    Unreadable,
  };
  State state = State::Incomplete;
  std::size_t size = 0;
  // The head has arrived and asks for "100 Continue" before its body.
  bool expectsContinue = false;
};

RequestFrame frameRequest(std::string_view received, std::size_t maxHeadBytes, std::size_t maxBodyBytes);

} // namespace lumio::server
