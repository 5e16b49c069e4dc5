/*
 * Keeps the six picture lists of a well column and its depth extents in step. Each conversion
 * passes through the lists and then through MinDepth and MaxDepth, so a new list has to be added
 * to Clear and to both conversions.
 */
#include "graphics/logs/TSVO_DrawWellElements.h"

TSVO_DrawWellElements::TSVO_DrawWellElements()
    : WellGraphicOptions(TY_Quarvo::Create<TYClass_WellGraphicOptions>()),
      WellTextOptions(TY_Quarvo::Create<TYClass_WellTextOptions>())
{
}

void TSVO_DrawWellElements::Clear()
{
    BackFillElements.Clear();
    BoreholeElements.Clear();
    DepthTexts.Clear();
    ElementTexts.Clear();
    CasingElements.Clear();
    SpecialElements.Clear();
    MinDepth = 0;
    // The huge negative start lets any real depth raise the maximum. A newly constructed object
    // has 0 here instead.
    MaxDepth = -QuarvoMaxDepth;
    MaxBoreholeDiameter = 0;
    MaxWellDiameter = 0;
    MaxCasingDiameter = 0;
    MaxSpecialDiameter = 0;
    CasingLeftStart = 0;
    CasingDistance = 0;
    HasWellDesignElements = false;
}

void TSVO_DrawWellElements::RecalcBoreholeAngle(double AFactor)
{
    BackFillElements.RecalcBoreholeAngle(AFactor);
    BoreholeElements.RecalcBoreholeAngle(AFactor);
    DepthTexts.RecalcBoreholeAngle(AFactor);
    ElementTexts.RecalcBoreholeAngle(AFactor);
    CasingElements.RecalcBoreholeAngle(AFactor);
    SpecialElements.RecalcBoreholeAngle(AFactor);
    // Diameters and casing distances are left alone, because the factor applies to depths only.
    MinDepth *= AFactor;
    MaxDepth *= AFactor;
}

void TSVO_DrawWellElements::RecalcElevation(double AOffset)
{
    BackFillElements.RecalcElevation(AOffset);
    BoreholeElements.RecalcElevation(AOffset);
    DepthTexts.RecalcElevation(AOffset);
    ElementTexts.RecalcElevation(AOffset);
    CasingElements.RecalcElevation(AOffset);
    SpecialElements.RecalcElevation(AOffset);
    MinDepth += AOffset;
    MaxDepth += AOffset;
}
