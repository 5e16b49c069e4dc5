// The well column in the quick view: the horizontal scale the user picks.
// The configuration element belongs to the quick view, which comes after
// the graphics: it is known by its class ID and read by its ident.
#include "graphics/logs/TYClass_Well.h"
#include "graphics/logs/elements/TYClass_DrawWell.h"

#include <algorithm>

namespace {

// TYClass_QVC_ScaleParamsHorScale: 1 Scale (a 32-bit word).
constexpr quint16 kQVCHorScaleClassID = 467;
constexpr quint8 kQVCHorScaleValue = 1;

}  // namespace

TY_Quarvo* TYClass_DrawWell::QView_IAmQVClassHandler(TY_Quarvo* Config)
{
    return Config && Well() && Config->IsClassType(kQVCHorScaleClassID) ? this : nullptr;
}

bool TYClass_DrawWell::QView_PrepareConfigClass(TY_Quarvo* Config)
{
    if (!QView_IAmQVClassHandler(Config)) return false;
    Config->SetPVWord32(kQVCHorScaleValue, Well()->WellHorScale()->Scale());
    return true;
}

void TYClass_DrawWell::QView_DoPropChange(TY_Quarvo* Config)
{
    if (!QView_IAmQVClassHandler(Config)) return;
    TYClass_WellHorScale* h = Well()->WellHorScale();
    // A constant width does not follow the scale.
    if (h->UseConstantWide()) return;
    h->SaveParams();
    // The stored scale is a 16-bit word.
    h->SetScale(quint16(std::min<quint32>(Config->GetPVWord32(kQVCHorScaleValue), 65535)));
    SetNewHorScale();
    CreateElementPicturesCalcDrawDC();
}
