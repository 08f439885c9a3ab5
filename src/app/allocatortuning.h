#pragma once

namespace lumio {

// Keeps the blocks the window reallocates with every change of its height
// (its surfaces and the backing store, a few hundred kilobytes each) inside
// the heap: by default glibc maps blocks of that size afresh and gives freed
// heap tops back to the kernel, so every look-up paid page faults for new
// zeroed pages. Call once, first thing in main.
void TuneAllocator();

} // namespace lumio
