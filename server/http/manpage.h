#pragma once

#include "store/store.h"

#include <string>
#include <vector>

namespace lumio::server {

// The manual page: the program's keys and commands, and the dictionary's
// sources with their licences.
std::string manualPage(const std::vector<SourceRow> &sources);

// Text with &, <, >, " and ' written as HTML entities.
std::string htmlEscaped(std::string_view text);

} // namespace lumio::server
