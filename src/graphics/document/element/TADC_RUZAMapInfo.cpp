/*
 * Holds one replaceable maker function for map information. Until SetRUZAMapInfoMaker has
 * installed one, MakeRUZAMapInfo answers null, so its callers must allow for that.
 */
#include "graphics/document/element/TADC_RUZAMapInfo.h"

namespace {

TRUZAMapInfoMaker& InstalledRUZAMapInfoMaker()
{
    static TRUZAMapInfoMaker maker = nullptr;
    return maker;
}

}  // namespace

void SetRUZAMapInfoMaker(TRUZAMapInfoMaker Maker)
{
    InstalledRUZAMapInfoMaker() = Maker;
}

std::unique_ptr<TADC_RUZAMapInfo> MakeRUZAMapInfo(IQuarvoRUZAMapLayout* Layout)
{
    const TRUZAMapInfoMaker maker = InstalledRUZAMapInfoMaker();
    return maker ? maker(Layout) : nullptr;
}
