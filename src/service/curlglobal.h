#pragma once

namespace lumio {

// libcurl's process-wide set-up, once per program: create one in main (or as
// a static object) before any request and keep it for the program's life.
class CurlGlobal {
public:
  CurlGlobal();
  ~CurlGlobal();
  CurlGlobal(const CurlGlobal &) = delete;
  CurlGlobal &operator=(const CurlGlobal &) = delete;
};

} // namespace lumio
