#pragma once

#include <QString>

#include <chrono>
#include <functional>

namespace lumio {

// The User-Agent of every request to the service and its site.
inline constexpr char TransportUserAgent[] =
    "Mozilla/5.0 (compatible; MSIE 9.0; Windows NT 6.1; WOW64; Trident/5.0; MAAU)";

// The limits every transport of the program keeps to.
struct TransportOptions {
  // Time to reach the host.
  std::chrono::milliseconds connectTimeout{10'000};
  // A request ends when no byte has moved for this long, at any stage.
  std::chrono::milliseconds stallTimeout{30'000};
  // Larger replies fail instead of filling memory or the disk.
  qint64 maxTextBytes = 16 * 1024 * 1024;
  qint64 maxFileBytes = 64 * 1024 * 1024;
  // The boundary of each posted form; the local time unless tests fix it.
  std::function<QString()> boundary;
};

} // namespace lumio
