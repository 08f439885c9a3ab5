/*
 * Loads libcurl at run time and fills a table of function pointers through which callers reach it.
 * The outcome, good or bad, is kept for the whole process, so a failed load is not tried again and
 * later callers get the same error text.
 */
#include "curlapi.h"

#include <dlfcn.h>

namespace lumio {

namespace {

struct LoadedCurl {
  CurlApi api;
  QString error;
};

// Function is deduced from the variable to fill, whose type comes from libcurl's own header, so
// the cast yields the declared signature.
template <typename Function> bool resolve(void *library, const char *name, Function &function) {
  function = reinterpret_cast<Function>(::dlsym(library, name));
  return function != nullptr;
}

LoadedCurl load() {
  LoadedCurl loaded;
  void *library = nullptr;
  for (const char *name : {"libcurl.so.4", "libcurl-gnutls.so.4"})
    if ((library = ::dlopen(name, RTLD_NOW | RTLD_LOCAL)))
      break;
  if (!library) {
    loaded.error = QStringLiteral("libcurl cannot be loaded: %1").arg(QString::fromLocal8Bit(::dlerror()));
    return loaded;
  }
  // The library stays loaded for the rest of the run.
  decltype(&::curl_global_init) globalInit = nullptr;
  CurlApi &api = loaded.api;
  // The chain stops at the first name not found, so dlerror below still describes that one.
  if (!resolve(library, "curl_global_init", globalInit) ||
      !resolve(library, "curl_easy_init", api.easyInit) ||
      !resolve(library, "curl_easy_cleanup", api.easyCleanup) ||
      !resolve(library, "curl_easy_setopt", api.easySetopt) ||
      !resolve(library, "curl_easy_perform", api.easyPerform) ||
      !resolve(library, "curl_easy_getinfo", api.easyGetinfo) ||
      !resolve(library, "curl_easy_strerror", api.easyStrerror) ||
      !resolve(library, "curl_slist_append", api.slistAppend) ||
      !resolve(library, "curl_slist_free_all", api.slistFreeAll)) {
    loaded.error = QStringLiteral("libcurl lacks a function: %1").arg(QString::fromLocal8Bit(::dlerror()));
    return loaded;
  }
  // Comes last: global set-up must precede the first easy handle, and its error text needs
  // easyStrerror to be resolved already.
  if (const CURLcode code = globalInit(CURL_GLOBAL_DEFAULT); code != CURLE_OK)
    loaded.error = QStringLiteral("libcurl cannot start: %1").arg(QString::fromUtf8(api.easyStrerror(code)));
  return loaded;
}

} // namespace

const CurlApi *CurlApi::get(QString *error) {
  static const LoadedCurl loaded = load(); // made once, on the first call from any thread
  if (!loaded.error.isEmpty()) {
    if (error)
      *error = loaded.error;
    return nullptr;
  }
  return &loaded.api;
}

} // namespace lumio
