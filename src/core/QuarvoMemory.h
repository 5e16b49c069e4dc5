// Process-wide tuning of the C library's allocator, called once at the start
// of the program (and of the benchmarks).
#pragma once

// Object trees hold millions of small items that are made and freed together.
// glibc keeps freed small blocks in "fast bins" and merges all of them at the
// next large request, which made loading a large tree spend half its time in
// that merge. Switching the fast bins off removes that cost; the per-thread
// cache still serves small requests.
void SetupQuarvoMemoryAllocator();
