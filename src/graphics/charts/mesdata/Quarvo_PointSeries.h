// The point series of the formula-driven charts: the triangle of three
// edge formulas, the XY chart (from the linked measurements, from two data
// sequences of the object or from its dynamic measurement data, with
// categories built from the records) and the circle chart of a radius and
// an angle. One picture row per usable source row; a row whose values
// cannot be computed is left out without a message.
#pragma once

#include "graphics/charts/mesdata/Quarvo_SeriesSource.h"

class TYClass_AngleParam;
class TYClass_YDChartAxis;
class TYClass_YDChartAxisCircle;

// Columns 0 and 1 the point in the unit triangle, 2 the label. A row with
// L + U + R = 0 or any coordinate no finite number is skipped.
void MakeTriangleSerie(const TYClass_MesdataInvidList& AList, const TSeriesRequest& ARequest,
                       const QString& ALeftEdge, const QString& AUpperEdge, const QString& ARightEdge,
                       TYClass_Table& AResultTable);

enum TXYSerieSource : quint8 { xys_Measurements = 0, xys_DataSequences = 1, xys_DynamicMeasurementData = 2 };

struct TXYSerieRequest {
    TXYSerieSource Source = xys_Measurements;
    const TYClass_YDChartAxis* XAxis = nullptr;
    const TYClass_YDChartAxis* YAxis = nullptr;
    QString XFormula;
    QString YFormula;
    QString SortField;
};

// Columns 0, 1, 2; 3 to 5 for data sequences (the depth, x, y); 6 the sort
// field's text, 7 the category label. Stops at the progress's cancel with
// the points written so far.
void MakeXYSerie(const TYClass_MesdataInvidList& AList, const TSeriesRequest& ARequest,
                 const TXYSerieRequest& AXY, TYClass_Table& AResultTable);

// Columns 0 and 1 (again in 3 and 4) the radius and the angle value, 5 the
// sort field's text, 2 the label.
void MakeCircleSerie(const TYClass_MesdataInvidList& AList, const TSeriesRequest& ARequest,
                     const TYClass_YDChartAxisCircle& AAxis, const TYClass_AngleParam& AAngle,
                     const QString& ASortField, TYClass_Table& AResultTable);

// The names of the "$...$" macros of a formula, each once, without a
// leading ">DS:".
QStringList DataSequenceMacroNames(const QString& AFormula);
