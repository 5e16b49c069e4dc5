// The options of preparing an archive document for display (bit i for the
// option of ordinal i), as the database's document services take them.
#pragma once

#include <QtGlobal>

enum TADC_PrepareOption : quint8 {
    AdcPo_RaiseException = 0,
    AdcPo_GraphicDisplay = 1,
    AdcPo_WithOutGraphicFirstCalc = 2,
    AdcPo_WithoutUnLoad = 3,
};
using TADC_PrepareOptions = quint32;
constexpr TADC_PrepareOptions ADCPrepareOption(TADC_PrepareOption o)
{
    return 1u << o;
}
