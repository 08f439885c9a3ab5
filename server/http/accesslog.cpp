/*
 * Turns the record of a request into one line of text and appends it to a file that stays open
 * between requests. Each line is built before the lock is taken; the mutex guards the open file,
 * which write() uses and reopen() replaces. Once the file has been renamed, lines still go to the
 * renamed one until reopen() is called.
 */
#include "accesslog.h"

#include <cerrno>
#include <cstring>
#include <ctime>
#include <stdexcept>

namespace lumio::server {

namespace {

// An empty text becomes a dash, so the field keeps its place in the line. Bytes from 0x80 up pass
// unchanged; a newline, 0x0A, becomes \x0A.
void appendEscaped(std::string &line, std::string_view text) {
  if (text.empty()) {
    line += '-';
    return;
  }
  static const char Hex[] = "0123456789ABCDEF";
  for (const char ch : text) {
    // Without the cast, where char is signed, a byte such as 0xC3 would be negative, count as a
    // control byte below and index Hex out of range.
    const auto byte = static_cast<unsigned char>(ch);
    if (byte < 0x20 || byte == 0x7f || ch == '"' || ch == '\\') {
      line += "\\x";
      line += Hex[byte >> 4];
      line += Hex[byte & 15];
    } else {
      line += ch;
    }
  }
}

std::string logTime(std::chrono::system_clock::time_point time) {
  const std::time_t seconds = std::chrono::system_clock::to_time_t(time);
  std::tm local{};
  ::localtime_r(&seconds, &local);
  // Month names in English whatever the locale, as log readers expect.
  static const char *const Months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                       "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  // Minutes east of UTC. The sign is printed apart from the digits: -12600 seconds give -210, then
  // -0330, and -30 minutes still show their minus as -0030.
  const long offset = local.tm_gmtoff / 60;
  char text[64];
  std::snprintf(text, sizeof text, "%02d/%s/%04d:%02d:%02d:%02d %c%02ld%02ld", local.tm_mday,
                Months[local.tm_mon], local.tm_year + 1900, local.tm_hour, local.tm_min, local.tm_sec,
                offset < 0 ? '-' : '+', std::labs(offset) / 60, std::labs(offset) % 60);
  return text;
}

} // namespace

std::string combinedLogLine(const AccessRecord &record) {
  std::string line;
  line.reserve(160 + record.target.size() + record.userAgent.size());
  appendEscaped(line, record.peerAddress);
  line += " - - [" + logTime(record.time) + "] \"";
  if (record.method.empty()) {
    line += '-'; // no request line could be read
  } else {
    appendEscaped(line, record.method);
    line += ' ';
    appendEscaped(line, record.target);
    line += ' ';
    appendEscaped(line, record.version);
  }
  line += "\" " + std::to_string(record.status) + ' ';
  line += record.bodyBytes ? std::to_string(record.bodyBytes) : "-";
  line += " \"";
  appendEscaped(line, record.referer);
  line += "\" \"";
  appendEscaped(line, record.userAgent);
  line += "\"\n";
  return line;
}

AccessLog::AccessLog(std::string path) : path_(std::move(path)) {
  file_ = std::fopen(path_.c_str(), "ae");
  if (!file_)
    throw std::runtime_error("cannot open the access log " + path_ + ": " + std::strerror(errno));
}

AccessLog::~AccessLog() {
  if (file_)
    std::fclose(file_);
}

void AccessLog::write(const AccessRecord &record) {
  const std::string line = combinedLogLine(record);
  std::lock_guard lock(mutex_);
  if (!file_)
    return;
  // A line at a time, so that a reader (or a crash) sees whole lines.
  std::fwrite(line.data(), 1, line.size(), file_);
  std::fflush(file_);
}

void AccessLog::reopen() {
  // Opened outside the lock, so that writers need not wait for it, and before the old file is
  // closed, so that a failure loses nothing.
  std::FILE *file = std::fopen(path_.c_str(), "ae");
  std::lock_guard lock(mutex_);
  if (!file) {
    std::fprintf(stderr,
                 "lumio-service: cannot open the access log %s again: %s; writing on to the old file\n",
                 path_.c_str(), std::strerror(errno));
    return;
  }
  if (file_)
    std::fclose(file_);
  file_ = file;
}

} // namespace lumio::server
