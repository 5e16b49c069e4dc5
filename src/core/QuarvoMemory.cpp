#include "core/QuarvoMemory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

void SetupQuarvoMemoryAllocator()
{
#if defined(__GLIBC__)
    mallopt(M_MXFAST, 0);
    // Keep what a freed tree gave back for the next one. Without fast bins
    // the blocks of a freed tree merge into the top of the heap, and glibc
    // handed the top back to the system whenever more than 128 KiB of it were
    // free; the next load then touched every page anew, and each first touch
    // is a page fault. Setting the trim threshold also fixes the threshold
    // above which blocks are mapped on their own (glibc would otherwise raise
    // it as large blocks are freed): a saved stream or a large item list is
    // taken from the heap too, up to glibc's own maximum. The heap grows in
    // steps of 64 MiB, so that a growing stream does not move the top of the
    // heap for every step of its own growth.
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TOP_PAD, 64 << 20);
#endif
}
