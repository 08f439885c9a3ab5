#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace lumio::server {

// The spoken names ("tts" annotations) of a CLDR annotations file, by the
// emoji's characters (UTF-8). Throws std::runtime_error for a file that
// cannot be read or is not well-formed XML.
std::map<std::string, std::string> readCldrNames(const std::filesystem::path &file);

} // namespace lumio::server
