/*
 * Holds one process-wide factory in a function-local static, built empty on first use, which the
 * setter replaces and the getter exposes by reference.
 */
#include "model/exports/IQuarvoAgsLayoutLines.h"

namespace {
TQuarvoAgsLayoutLinesFactory& Factory()
{
    static TQuarvoAgsLayoutLinesFactory factory;
    return factory;
}
}  // namespace

void SetQuarvoAgsLayoutLinesFactory(TQuarvoAgsLayoutLinesFactory F)
{
    Factory() = std::move(F);
}
const TQuarvoAgsLayoutLinesFactory& QuarvoAgsLayoutLinesFactory()
{
    return Factory();
}
