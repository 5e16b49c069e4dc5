// Everything the well column draws, computed at once from the well tables
// of an object and owned as one unit with the column's options.
#pragma once

#include "core/TY_Object.h"
#include "graphics/logs/TYClass_Well.h"
#include "model/objects/TSVO_ObjectPictures.h"

class TSVO_DrawWellElements {
public:
    TSVO_DrawWellElements();
    TSVO_DrawWellElements(const TSVO_DrawWellElements&) = delete;
    TSVO_DrawWellElements& operator=(const TSVO_DrawWellElements&) = delete;

    // Empties the six lists and the extents; the languages, the percentage
    // and the options stay.
    void Clear();
    void RecalcBoreholeAngle(double AFactor);
    void RecalcElevation(double AOffset);

    double MinDepth = 0;
    double MaxDepth = 0;
    TSVO_BackFillPics BackFillElements;
    TSVO_BackFillPics BoreholeElements;
    double MaxBoreholeDiameter = 0;
    double MaxWellDiameter = 0;
    double MaxCasingDiameter = 0;
    double MaxSpecialDiameter = 0;
    double CasingLeftStart = 0;
    double CasingDistance = 0;
    TSVO_WellDepthPics DepthTexts;
    TSVO_WellTextPics ElementTexts;
    TSVO_WellPics CasingElements;
    TSVO_WellPics SpecialElements;
    qint32 SignLanguageID = 0;
    qint32 TextLanguageID = 0;
    qint32 BoreHolePercent = 0;  // extra width of the borehole
    bool HasWellDesignElements = false;
    QuarvoPtr<TYClass_WellGraphicOptions> WellGraphicOptions;
    QuarvoPtr<TYClass_WellTextOptions> WellTextOptions;
};
