#include "allocatortuning.h"

#include <malloc.h>

namespace lumio {

namespace {

// Above the largest surface the window draws on (300 x 2,000 pixels of 4
// bytes, 2.4 MB).
constexpr int HeapBlockLimit = 4 * 1024 * 1024;

} // namespace

void TuneAllocator() {
  mallopt(M_MMAP_THRESHOLD, HeapBlockLimit);
  mallopt(M_TRIM_THRESHOLD, HeapBlockLimit);
}

} // namespace lumio
