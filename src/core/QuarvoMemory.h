// Process-wide tuning of the C library's allocator, called once at the start
// of the program (and of the benchmarks).
#pragma once

// Object trees hold millions of small items that are made and freed together.
// glibc keeps freed small blocks in "fast bins" and merges all of them at the
// next large request, which made loading a large tree spend half its time in
// that merge. Switching the fast bins off removes that cost; the per-thread
// cache still serves small requests. What a freed tree leaves free stays with
// the process for the next load (up to 1 GiB at the top of the heap) instead
// of going back to the system and being faulted in again page by page.
void SetupQuarvoMemoryAllocator();
