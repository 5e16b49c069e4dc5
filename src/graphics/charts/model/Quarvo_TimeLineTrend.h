// The trend curve of a calculated line: the fit of its type through a
// series' points, its texts and the fitted curve with its bands.
#pragma once

#include "graphics/charts/model/Quarvo_TimeLineSpecialCalc.h"

#include <QString>

class TYClass_Table;
class TYClass_CurveVisualResults;

// The texts of the last trend calculation.
struct TTrendLineInfo {
    QString Formula;
    QString CorrCoeff;
    QString FitQuality;
    QString FStatistic;
};

// Fits the trend of Line through the points of SourcePictures (field 0 x,
// field 1 y) from AMinXVal to AMaxXVal, only that range for tlslo_show;
// with ReSortX on a copy sorted by x, else on the table itself (which the
// fit sorts). The curve goes into CalcResultPictures (two fields), the
// bands into Bands (may be null), the texts into Info. A line that is no
// trend line changes nothing. A failed fit leaves no curve and no texts, so
// that no old curve stands as if it were current; false then. Never raises.
bool CalculateTimeLineTrend(TtlsLine Line, TYClass_Table& SourcePictures, bool ReSortX, double AMinXVal,
                            double AMaxXVal, TtlsCOpt Range, TYClass_Table& CalcResultPictures,
                            TYClass_CurveVisualResults* Bands, TTrendLineInfo& Info);
