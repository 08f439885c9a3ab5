/*
 * Loads the articles file whole into memory and turns the index lines into offset and length pairs
 * that point into it. The articles have to be read first, because each pair is checked against
 * their size before it is kept. Index lines that do not parse or do not fit are skipped, while a
 * file that cannot be opened throws.
 */
#include "dictdfile.h"

#include "textutil.h"

#include <zlib.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace lumio::server {

namespace {

std::string readCompressed(const std::filesystem::path &path) {
  gzFile file = gzopen(path.c_str(), "rb");
  if (!file)
    throw std::runtime_error("cannot open " + path.string());
  // Has to come before the first read, since zlib allocates its buffer then.
  gzbuffer(file, 1 << 20);
  std::string data;
  std::vector<char> chunk(1 << 20);
  for (;;) {
    const int n = gzread(file, chunk.data(), unsigned(chunk.size()));
    if (n < 0) {
      int code = 0;
      // Copied before gzclose, which frees zlib's own message.
      std::string message = gzerror(file, &code);
      gzclose(file);
      throw std::runtime_error("cannot read " + path.string() + ": " + message);
    }
    if (n == 0)
      break;
    data.append(chunk.data(), size_t(n));
  }
  gzclose(file);
  return data;
}

std::string readPlain(const std::filesystem::path &path) {
  std::ifstream in(path, std::ios::binary);
  if (!in)
    throw std::runtime_error("cannot open " + path.string());
  std::ostringstream out;
  out << in.rdbuf();
  return std::move(out).str();
}

} // namespace

// Reads the digits from the most significant down: "Ck" is 2 * 64 + 36 = 164. Ten digits make at
// most 60 bits, so the value cannot overflow.
std::int64_t DictdFile::decodeNumber(std::string_view digits) {
  static constexpr std::string_view alphabet =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  if (digits.empty() || digits.size() > 10)
    return -1;
  std::int64_t value = 0;
  for (char c : digits) {
    const size_t digit = alphabet.find(c);
    if (digit == std::string_view::npos)
      return -1;
    value = value * 64 + std::int64_t(digit);
  }
  return value;
}

DictdFile::DictdFile(const std::filesystem::path &base) {
  const std::filesystem::path index = base.string() + ".index";
  const std::filesystem::path compressed = base.string() + ".dict.dz";
  const std::filesystem::path plain = base.string() + ".dict";
  data_ = std::filesystem::exists(compressed) ? readCompressed(compressed) : readPlain(plain);

  const std::string indexText = readPlain(index);
  for (auto line : splitLines(indexText)) {
    const size_t tab1 = line.find('\t');
    // A missing first tab passes its npos on, so the one test below covers both tabs.
    const size_t tab2 = tab1 == std::string_view::npos ? tab1 : line.find('\t', tab1 + 1);
    if (tab2 == std::string_view::npos)
      continue;
    const std::string_view headword = line.substr(0, tab1);
    if (startsWith(headword, "00-database") || startsWith(headword, "00database"))
      continue;
    const std::int64_t offset = decodeNumber(line.substr(tab1 + 1, tab2 - tab1 - 1));
    const std::int64_t length = decodeNumber(line.substr(tab2 + 1));
    // Both numbers are below 2^60, so their sum cannot overflow. article() relies on this check to
    // stay inside data_.
    if (offset < 0 || length <= 0 || std::uint64_t(offset + length) > data_.size())
      continue;
    spans_.emplace_back(std::uint64_t(offset), std::uint64_t(length));
  }
  // Sorted by offset and then length, so of several spans at one offset the shortest stays: (100,
  // 40) is kept and (100, 60) dropped.
  std::sort(spans_.begin(), spans_.end());
  spans_.erase(std::unique(spans_.begin(), spans_.end(),
                           [](const auto &a, const auto &b) { return a.first == b.first; }),
               spans_.end());
}

} // namespace lumio::server
