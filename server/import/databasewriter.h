#pragma once

#include "lexicon.h"
#include "sourceimport.h"
#include "wordforms.h"

#include <QByteArray>

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace lumio::server {

struct SourceInfo {
  std::string name;
  std::string description;
  std::string licence;
  std::string url;
};

struct Account {
  std::string user;
  std::string passmd5;
};

struct DatabaseContent {
  const Lexicon *lexicon = nullptr;
  std::vector<SourceInfo> sources; // source id = position + 1
  const std::vector<StoredPicture> *pictures = nullptr;
  // Inflected forms by language; a form is kept where its lemma is a headword.
  const std::array<std::vector<WordForm>, 4> *forms = nullptr;
  QByteArray glyphSheet;
  std::vector<Account> accounts;
};

struct WrittenCounts {
  std::array<std::uint64_t, 4> headwords{};
  std::array<std::uint64_t, 4> forms{};
};

// Writes a new database beside the target and moves it into place when
// complete, so a failed import never leaves a half-written database.
WrittenCounts writeDatabase(const std::filesystem::path &target, const DatabaseContent &content);

} // namespace lumio::server
