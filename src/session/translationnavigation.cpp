/*
 * Works out the next selection from the counts and the current one alone, keeping no state between
 * calls.
 */
#include "translationnavigation.h"

namespace lumio {

TranslationSelection nextTranslation(const TranslationCounts &counts, TranslationSelection current) {
  if (current.none()) {
    for (int row = 0; row < 3; ++row)
      if (counts[row] > 0)
        return {row, 0};
    return {};
  }
  if (current.row < 3 && current.index + 1 < counts[current.row])
    return {current.row, current.index + 1};
  // Step 3 comes back to the current row, so a lone non-empty row wraps onto itself: from row 1
  // the order is 2, 0, 1.
  for (int step = 1; step <= 3; ++step) {
    const int row = (current.row + step) % 3;
    if (counts[row] > 0)
      return {row, 0};
  }
  return {};
}

TranslationSelection previousTranslation(const TranslationCounts &counts, TranslationSelection current) {
  if (current.none()) {
    for (int row = 2; row >= 0; --row)
      if (counts[row] > 0)
        return {row, counts[row] - 1};
    return {};
  }
  // The upper check refuses an index beyond the list: index 5 of 3 items moves to another row.
  if (current.row < 3 && current.index >= 1 && current.index - 1 < counts[current.row])
    return {current.row, current.index - 1};
  for (int step = 1; step <= 3; ++step) {
    // Adding 3 keeps the remainder from going negative: from row 0 the steps give 2, 1, 0.
    const int row = (current.row + 3 - step % 3) % 3;
    if (counts[row] > 0)
      return {row, counts[row] - 1};
  }
  return {};
}

int previousEntry(int count, int current) {
  if (count < 2)
    return current;
  return current <= 0 ? count - 1 : current - 1;
}

int nextEntry(int count, int current) {
  if (count < 2)
    return current;
  return current + 1 >= count ? 0 : current + 1;
}

} // namespace lumio
