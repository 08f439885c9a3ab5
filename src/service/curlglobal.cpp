/*
 * Ties libcurl's global set-up and clean-up to one object's lifetime.
 */
#include "curlglobal.h"

#include <curl/curl.h>

namespace lumio {

CurlGlobal::CurlGlobal() { curl_global_init(CURL_GLOBAL_DEFAULT); }

CurlGlobal::~CurlGlobal() { curl_global_cleanup(); }

} // namespace lumio
