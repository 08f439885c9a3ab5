/*
 * Finds the words nearest in spelling to a typed key. add gathers the keys in one shared text with
 * a small record for each, finish sorts the records by length and notes where each length begins,
 * and closest walks only the lengths within reach, comparing letter sets before it computes an
 * edit distance. finish has to run between the last add and the first search.
 */
#include "spellingindex.h"

#include <QString>

#include <algorithm>
#include <bit>

namespace lumio::server {

namespace {

constexpr size_t MaxKeyLength = 40; // longer keys are phrases, not typed words
constexpr size_t ShortKeyLength = 4;

// Letters whose codes are 64 apart share a bit. That can only make two sets look more alike, so
// the test in closest may let a word through needlessly but never drops one within reach.
std::uint64_t letterBits(std::u16string_view key) {
  std::uint64_t bits = 0;
  for (char16_t c : key)
    bits |= std::uint64_t(1) << (c % 64);
  return bits;
}

std::u16string utf16(std::string_view text) {
  const QString converted = QString::fromUtf8(text.data(), qsizetype(text.size()));
  return std::u16string(reinterpret_cast<const char16_t *>(converted.utf16()), size_t(converted.size()));
}

} // namespace

int editDistance(std::u16string_view a, std::u16string_view b, int max) {
  const int n = int(a.size()), m = int(b.size());
  // Each letter of difference in length costs at least one edit.
  if (std::abs(n - m) > max)
    return max + 1;
  // Three rows of the table: two back for a swap of neighbours.
  std::vector<int> before(size_t(m) + 1), previous(size_t(m) + 1), current(size_t(m) + 1);
  for (int j = 0; j <= m; ++j)
    previous[size_t(j)] = j;
  for (int i = 1; i <= n; ++i) {
    current[0] = i;
    int rowMinimum = i;
    for (int j = 1; j <= m; ++j) {
      const int cost = a[size_t(i - 1)] == b[size_t(j - 1)] ? 0 : 1;
      int d = std::min({previous[size_t(j)] + 1, current[size_t(j - 1)] + 1, previous[size_t(j - 1)] + cost});
      // For "HUOSE" and "HOUSE" at i = 3, j = 3 this takes the distance of "H" to "H", 0, plus
      // one; without it the swap would count as two changes.
      if (i > 1 && j > 1 && a[size_t(i - 1)] == b[size_t(j - 2)] && a[size_t(i - 2)] == b[size_t(j - 1)])
        d = std::min(d, before[size_t(j - 2)] + 1);
      current[size_t(j)] = d;
      rowMinimum = std::min(rowMinimum, d);
    }
    // Later rows cannot fall below this minimum: a swap reaches back one row further, but that
    // row's minimum is at most one lower and the swap adds one.
    if (rowMinimum > max)
      return max + 1;
    // Rotates the rows: the finished one becomes previous, and the oldest is reused for the next.
    std::swap(before, previous);
    std::swap(previous, current);
  }
  return std::min(previous[size_t(m)], max + 1);
}

void SpellingIndex::add(std::string_view key, std::int64_t id, std::uint32_t known) {
  const std::u16string letters = utf16(key);
  if (letters.empty() || letters.size() > MaxKeyLength)
    return;
  // The offset is the length of the text before this key is appended, so the record must be made
  // first.
  words_.push_back({letterBits(letters), std::uint32_t(text_.size()), std::uint16_t(letters.size()), known,
                    std::uint32_t(id)});
  text_ += letters;
}

void SpellingIndex::finish() {
  words_.shrink_to_fit();
  text_.shrink_to_fit();
  std::stable_sort(words_.begin(), words_.end(),
                   [](const Word &a, const Word &b) { return a.length < b.length; });
  // Has slots for 0 to 41, so that closest can read the one after the greatest length, 40. Slots
  // beyond the longest word keep the end of the list.
  byLength_.assign(MaxKeyLength + 2, words_.size());
  // With words of lengths 3, 3 and 5, slots 0 to 3 hold 0, slots 4 and 5 hold 2, and the rest hold
  // 3.
  for (size_t i = words_.size(); i-- > 0;)
    for (size_t n = 0; n <= words_[i].length; ++n)
      byLength_[n] = std::min(byLength_[n], i);
}

std::vector<std::int64_t> SpellingIndex::closest(std::string_view key, size_t limit) const {
  const std::u16string typed = utf16(key);
  if (typed.empty() || typed.size() > MaxKeyLength || byLength_.empty())
    return {};
  const std::uint64_t typedLetters = letterBits(typed);
  // Two edits leave little of a short word: "xqz" is two edits from most
  // words of three letters.
  const int allowed = typed.size() <= ShortKeyLength ? 1 : MaxDistance;
  struct Found {
    int distance;
    std::uint32_t known;
    std::int64_t id;
  };
  std::vector<Found> found;
  // The test keeps the unsigned subtraction from wrapping. A key of five letters with two edits
  // allowed gives lengths 3 to 7, the records from byLength_[3] up to byLength_[8].
  const size_t shortest = typed.size() > size_t(allowed) ? typed.size() - size_t(allowed) : 0;
  const size_t longest = std::min(typed.size() + size_t(allowed), MaxKeyLength);
  for (size_t i = byLength_[shortest]; i < byLength_[longest + 1]; ++i) {
    const Word &word = words_[i];
    // Each edit adds or removes at most two letters of the set: a cheap
    // test that rules out nearly every word before the table is filled.
    if (std::popcount(word.letters ^ typedLetters) > 2 * allowed)
      continue;
    const std::u16string_view candidate(text_.data() + word.offset, word.length);
    const int distance = editDistance(typed, candidate, allowed);
    if (distance <= allowed)
      found.push_back({distance, word.known, word.id});
  }
  // The id settles the remaining ties, so the same search gives the same order. The limit is
  // applied only after this, to keep the best.
  std::sort(found.begin(), found.end(), [](const Found &a, const Found &b) {
    if (a.distance != b.distance)
      return a.distance < b.distance;
    if (a.known != b.known)
      return a.known > b.known;
    return a.id < b.id;
  });
  std::vector<std::int64_t> ids;
  for (size_t i = 0; i < found.size() && i < limit; ++i)
    ids.push_back(found[i].id);
  return ids;
}

} // namespace lumio::server
