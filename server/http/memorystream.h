/*
 * Lets the HTTP library parse a request and write its reply without a socket: reads move a
 * position through the request, writes gather in a string, and the caller takes that string when
 * processing is done.
 */
#pragma once

#include <httplib.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

namespace lumio::server {

// A connection held in memory: hands out the request bytes and keeps the
// answer. The request must outlive the stream.
class MemoryStream final : public httplib::Stream {
public:
  explicit MemoryStream(std::string_view request, std::string peerAddress = "127.0.0.1", int peerPort = 40000)
      : request_(request), peerAddress_(std::move(peerAddress)), peerPort_(peerPort) {}

  // The request is already here in full, so there is nothing to wait for.
  bool is_readable() const override { return true; }
  bool is_writable() const override { return true; }
  ssize_t read(char *ptr, size_t size) override {
    // position_ stays within the request's size, so the subtraction cannot wrap. Ten bytes read in
    // blocks of 8 give 8, 2 and then 0, the end of the input.
    const size_t n = std::min(size, request_.size() - position_);
    std::memcpy(ptr, request_.data() + position_, n);
    position_ += n;
    return ssize_t(n);
  }
  ssize_t write(const char *ptr, size_t size) override {
    answer_.append(ptr, size);
    return ssize_t(size);
  }
  void get_remote_ip_and_port(std::string &ip, int &port) const override {
    ip = peerAddress_;
    port = peerPort_;
  }
  void get_local_ip_and_port(std::string &ip, int &port) const override {
    ip = "127.0.0.1";
    port = 8720;
  }
  socket_t socket() const override { return INVALID_SOCKET; }

  const std::string &answer() const { return answer_; }
  // Moves the answer out, so call it once, after the last write.
  std::string takeAnswer() { return std::move(answer_); }

private:
  std::string_view request_;
  std::string peerAddress_;
  int peerPort_;
  size_t position_ = 0;
  std::string answer_;
};

} // namespace lumio::server
