#pragma once

#include <array>

namespace lumio {

// The selected translation: a row (translation list 0..2) and an index in
// it, or -1 and -1 for none.
struct TranslationSelection {
  int row = -1;
  int index = -1;
  bool none() const { return row < 0 || index < 0; }
  bool operator==(const TranslationSelection &) const = default;
};

using TranslationCounts = std::array<int, 3>; // items in each list

// Up arrow: the next translation along the row, then item 0 of the next
// non-empty row in cyclic order (the current row last). With nothing
// selected, item 0 of the first non-empty row. None when all are empty.
TranslationSelection nextTranslation(const TranslationCounts &counts, TranslationSelection current);

// Down arrow: the previous translation along the row, then the last item of
// the previous non-empty row in cyclic order (the current row last). With
// nothing selected, the last item of the last non-empty row.
TranslationSelection previousTranslation(const TranslationCounts &counts, TranslationSelection current);

// Left and right arrows over count entries, wrapping at both ends; the
// current entry is -1 when none is selected. With fewer than two entries
// the selection stays as it is.
int previousEntry(int count, int current);
int nextEntry(int count, int current);

} // namespace lumio
