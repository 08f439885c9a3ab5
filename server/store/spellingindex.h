#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace lumio::server {

// The edit distance of a and b where a letter added, left out or changed,
// or two neighbours swapped, each count one (optimal string alignment);
// max + 1 as soon as it is known to exceed max.
int editDistance(std::u16string_view a, std::u16string_view b, int max);

// The headwords of one language, searched by spelling for the words a
// mistyped key may have meant. Keys are single words as the client forms
// them; each carries an id for the caller and how well known its word is.
class SpellingIndex {
public:
  static constexpr int MaxDistance = 2;

  void add(std::string_view key, std::int64_t id, std::uint32_t known);
  // Orders the words for searching; call once after the last add.
  void finish();

  // The ids of the headwords within MaxDistance of key (one edit for keys of
  // four letters or fewer): the nearest first, among them the best known; at
  // most limit.
  std::vector<std::int64_t> closest(std::string_view key, size_t limit) const;

  size_t size() const { return words_.size(); }

private:
  struct Word {
    std::uint64_t letters; // one bit per letter (modulo 64) the key has
    std::uint32_t offset;  // of its key in text_
    std::uint16_t length;
    std::uint32_t known;
    std::uint32_t id; // headword ids fit
  };
  std::u16string text_;
  std::vector<Word> words_;      // by length after finish()
  std::vector<size_t> byLength_; // byLength_[n]: the first word of length n or more
};

} // namespace lumio::server
