#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace lumio::server {

// A dictd dictionary: the ".index" file (headword, offset and length in
// dictd's base 64) and the articles file beside it, ".dict" or the gzip
// compatible ".dict.dz" (read with zlib). The database's own articles
// ("00-database-...") are left out; each article is listed once, in the
// order of the articles file.
class DictdFile {
public:
  // Opens <base>.index and <base>.dict.dz or <base>.dict; throws
  // std::runtime_error when they cannot be read.
  explicit DictdFile(const std::filesystem::path &base);

  size_t size() const { return spans_.size(); }
  std::string_view article(size_t i) const {
    return std::string_view(data_).substr(spans_[i].first, spans_[i].second);
  }

  // The value of a dictd base 64 number ("BWPZk"), or -1 for a bad digit.
  static std::int64_t decodeNumber(std::string_view digits);

private:
  std::string data_;
  std::vector<std::pair<std::uint64_t, std::uint64_t>> spans_;
};

} // namespace lumio::server
