/*
 * Keeps one process-wide pointer, null until set; the setter returns the old value so callers can
 * reinstall it.
 */
#include "graphics/basic/IQuarvoSignRegistry.h"

namespace {

IQuarvoSignRegistry* GSignRegistry = nullptr;

}  // namespace

IQuarvoSignRegistry* QuarvoSignRegistry()
{
    return GSignRegistry;
}

IQuarvoSignRegistry* SetQuarvoSignRegistry(IQuarvoSignRegistry* Registry)
{
    IQuarvoSignRegistry* before = GSignRegistry;
    GSignRegistry = Registry;
    return before;
}
