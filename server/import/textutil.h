#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lumio::server {

// Small helpers for the importer's UTF-8 text.
std::string_view trimmed(std::string_view text);
// Trims and folds runs of blanks into one blank.
std::string squeezed(std::string_view text);
bool startsWith(std::string_view text, std::string_view prefix);
// Splits at separator, except inside (), [], <> and {}.
std::vector<std::string_view> splitTopLevel(std::string_view text, std::string_view separator);
std::vector<std::string_view> splitLines(std::string_view text);
// True when text is a decimal number followed by a dot: "12."
bool isSenseNumber(std::string_view text);

} // namespace lumio::server
