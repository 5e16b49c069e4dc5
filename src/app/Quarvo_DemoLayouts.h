// The layouts a first start installs: made with the program's graphic
// classes, as the demo database is made through the program's layers, so
// that a new user's quick view offers a borehole log, a cross section and a
// site plan from the first day.
#pragma once

#include "core/TY_Quarvo.h"

#include <QString>
#include <QStringList>

class TYClass_Graphic;

// The layout files of the program's layout folder and the layout list.
inline const QString QuarvoBoreholeLogLayoutFile = QStringLiteral("Borehole log.YLO");
inline const QString QuarvoCrossSectionLayoutFile = QStringLiteral("Cross section.YLO");
inline const QString QuarvoSitePlanLayoutFile = QStringLiteral("Site plan.YLO");
inline const QString QuarvoLayoutListFile = QStringLiteral("Quarvo layouts.YLL");
// The number of boreholes side by side in the cross section.
inline constexpr int QuarvoCrossSectionColumns = 3;

// The borehole log of one location (A4 upright): a single-object frame
// holding a title block with the location's name, coordinates and
// elevation, a depth scale, the layer column with its fills, depth texts
// and layer texts, the samples, the groundwater and the column's legend.
// Its column takes the layer table of whatever object type the location
// has (the automatic data source), so it serves every type with layers.
QuarvoPtr<TYClass_Graphic> QuarvoBoreholeLogLayout();
// The cross section of a query's first QuarvoCrossSectionColumns locations
// (A4 landscape): a multi-object frame that aligns its objects by
// elevation, an elevation scale on the left and, for each location, its
// name over its layer column with fills and depth texts, so that the
// layers dip as the ground does. The column of a location the query does
// not have shows the placeholder.
QuarvoPtr<TYClass_Graphic> QuarvoCrossSectionLayout();
// The site plan of all locations of a query (A4 landscape): the master
// plan fills itself from the query result the layout is bound to (at a
// scale that fits the locations, with map frame, grid and the locations'
// symbols and names); the multi-object frame around it holds the title and
// makes the binding hand the plan the whole result.
QuarvoPtr<TYClass_Graphic> QuarvoSitePlanLayout();
// Writes the layouts and a layout list holding them into the folder (made
// when missing); a file that is there is left alone. Returns the names of
// the files written.
QStringList WriteQuarvoDemoLayouts(const QString& LayoutFolder);
