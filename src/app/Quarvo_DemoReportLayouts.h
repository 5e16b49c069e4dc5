// The report layouts a first start installs: a location's samples with the
// grain-size analysis of its first sample, and a measuring point's water
// level statistics per year, both made with the program's report element
// so that the graphic method of a location or measuring-point node offers
// them at once.
#pragma once

#include "core/TY_Quarvo.h"

#include <QString>

class TYClass_Graphic;

inline const QString QuarvoSamplesGrainSizeLayoutFile = QStringLiteral("Samples and grain size.YLO");
inline const QString QuarvoWaterLevelStatisticsLayoutFile = QStringLiteral("Water level statistics.YLO");
// The element names the tests find the reports by.
inline const QString QuarvoSamplesReportName = QStringLiteral("Samples");
inline const QString QuarvoGrainParametersReportName = QStringLiteral("Grain parameters");
inline const QString QuarvoSieveTableReportName = QStringLiteral("Sieve table");
inline const QString QuarvoWaterLevelStatisticsReportName = QStringLiteral("Water level statistics");

// "Samples and grain size" (A4 upright): a single-object frame with a title,
// a basic report of the location's samples (the sample table: name, top,
// bottom and type), the grain-size parameters of the analysed sample (d10, d30,
// d60, U, C, kf and the DIN 18196 group) and its sieve table.
QuarvoPtr<TYClass_Graphic> QuarvoSamplesGrainSizeLayout();
// "Water level statistics" (A4 upright): a single-object frame with a title
// and the year statistics of the bound point's water levels (the months,
// the half years, the year's mean, minimum and maximum).
QuarvoPtr<TYClass_Graphic> QuarvoWaterLevelStatisticsLayout();
