#include "core/QuarvoMemory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

void SetupQuarvoMemoryAllocator()
{
#if defined(__GLIBC__)
    mallopt(M_MXFAST, 0);
#endif
}
