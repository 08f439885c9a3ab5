#pragma once

#include "store/store.h"

#include <map>
#include <string>

namespace lumio::server {

// An HTTP answer: status, body and its type.
struct Answer {
  int status = 200;
  std::string body;
  std::string contentType = "application/json; charset=utf-8";
};

// Answers one posted form of the protocol (fields already decoded): checks
// the account, then runs "authorize", "glyphs", "equal", "search",
// "contains" or "fulltext". Missing fields, an unknown action or a bad
// value give status 400 with an error reply; a named user with a wrong
// digest gets a reply whose "result" is "refused".
Answer answerForm(Store &store, const std::map<std::string, std::string> &fields);

} // namespace lumio::server
