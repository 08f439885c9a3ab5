#pragma once

#include <QString>

#include <curl/curl.h>

namespace lumio {

// libcurl, loaded when it is first needed. The program reaches its own
// service over plain http without it (HttpTransport), so it pays for
// libcurl's libraries (TLS, Kerberos, LDAP, SSH, ...) only when an https
// address or a proxy is used.
struct CurlApi {
  decltype(&::curl_easy_init) easyInit = nullptr;
  decltype(&::curl_easy_cleanup) easyCleanup = nullptr;
  decltype(&::curl_easy_setopt) easySetopt = nullptr;
  decltype(&::curl_easy_perform) easyPerform = nullptr;
  decltype(&::curl_easy_getinfo) easyGetinfo = nullptr;
  decltype(&::curl_easy_strerror) easyStrerror = nullptr;
  decltype(&::curl_slist_append) slistAppend = nullptr;
  decltype(&::curl_slist_free_all) slistFreeAll = nullptr;

  // The library, loaded and set up once per process (from any thread); null
  // when it cannot be loaded, and then *error says why.
  static const CurlApi *get(QString *error);
};

} // namespace lumio
