#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lumio::server {

// A message of a program and its translation. The context tells apart
// messages of the same text that translate differently (LibreOffice gives
// each message a context of its own).
struct CatalogMessage {
  std::string context;
  std::string original;
  std::string translation;
};

// The translated messages of a compiled GNU gettext catalog (a .mo file, of
// either byte order), in the file's order; of a message with plural forms the singular and its first
// translation. The header (the empty message) and untranslated messages are left out. Throws
// std::runtime_error when the bytes are not such a catalog.
std::vector<CatalogMessage> readMessageCatalog(std::string_view bytes);

// The words of a message's text (or its translation's) in small letters:
// its runs of letters, and of letters joined by hyphens ("Open _File…":
// open, file; "Sous-titres": sous-titres).
std::vector<std::string> wordsOfText(const std::string &text);

} // namespace lumio::server
