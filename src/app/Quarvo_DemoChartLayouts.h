// The chart layouts a first start installs for the demo's measuring points:
// the water chemistry of a point's analyses and the course of its water
// levels against the rain, both made with the program's chart classes so
// that the graphic method of a measuring-point node offers them at once.
#pragma once

#include "core/TY_Quarvo.h"

#include <QString>

class TYClass_Graphic;

inline const QString QuarvoWaterChemistryLayoutFile = QStringLiteral("Water chemistry.YLO");
inline const QString QuarvoWaterLevelsLayoutFile = QStringLiteral("Water levels.YLO");
// The element names the tests and the legend find the charts by.
inline const QString QuarvoWaterPiperChartName = QStringLiteral("Piper");
inline const QString QuarvoWaterDurovChartName = QStringLiteral("Durov");
inline const QString QuarvoWaterSchoellerChartName = QStringLiteral("Schoeller");
inline const QString QuarvoWaterStiffChartName = QStringLiteral("Stiff");
inline const QString QuarvoWaterLevelChartName = QStringLiteral("Water levels");
// The captions of the time line's series.
inline const QString QuarvoLevelSerieCaption = QStringLiteral("Water level");
inline const QString QuarvoRainSerieCaption = QStringLiteral("Precipitation");
inline const QString QuarvoLevelRegressionCaption = QStringLiteral("Level from rain");

// "Water chemistry" (A4 upright): a single-object frame with a title, the
// Piper and Durov diagrams of all analyses of the bound measuring point,
// its Schoeller chart, the Stiff figure of its newest analysis and the
// Piper chart's legend.
QuarvoPtr<TYClass_Graphic> QuarvoWaterChemistryLayout();
// "Water levels" (A4 landscape): a single-object frame with a title and the
// time line of the bound point: the level curve on the left axis with its
// mean line and linear trend, the daily rain as bars on the right axis,
// and the level regressed on the rain of the day before with its
// prediction band and its R² and formula written into the chart.
QuarvoPtr<TYClass_Graphic> QuarvoWaterLevelsLayout();
