// The design geometry of the chart element: design coordinates between
// axis values and the unit square, the data sequence from design lines and
// the area classification of a sample.

#include "graphics/charts/element/TYClass_DrawGDChart.h"

#include "data/tables/table/TY_Table.h"
#include "graphics/charts/mesdata/Quarvo_WaterSeries.h"
#include "graphics/charts/model/TYClass_DiagParams.h"
#include "graphics/charts/model/TYClass_YDChartDesign.h"
#include "graphics/charts/model/TYClass_YDChartParameter.h"
#include "graphics/charts/model/TYClass_YDChartSeries.h"
#include "graphics/charts/model/TYClass_YDChartTriangle.h"
#include "graphics/charts/model/TYClass_YDChartXY.h"
#include "graphics/charts/model/TYClass_YDTimeLineChart.h"
#include "graphics/document/elements/TYClass_UserPolyLine.h"
#include "graphics/logs/TYClass_ValueAxisParams.h"
#include "model/objects/TY_QuarvoObject.h"

#include <cmath>
#include <limits>

namespace {

// The design's regions for one look-up, freed on every way out.
class TAreaRegions {
public:
    // Prepares the regions on construction and deletes them on destruction. The lines are held by
    // reference and must outlive this object, and a look-up has to happen while it is in scope.
    explicit TAreaRegions(TYClass_UserPolyLines& Lines) : FLines(Lines) { FLines.PrepareRegions1000(); }
    ~TAreaRegions() { FLines.DeleteRegions1000(); }
    TAreaRegions(const TAreaRegions&) = delete;
    TAreaRegions& operator=(const TAreaRegions&) = delete;

private:
    TYClass_UserPolyLines& FLines;
};

}  // namespace

// Gives the axis that turns absolute design coordinates into unit-square ones. Null means that the
// type has no such x axis; a time line is such a case, although it has a y axis below.
TYClass_ValueAxisParams* TYClass_DrawGDChart::GetDesignXAxisParams() const
{
    switch (Type()) {
    case gdtXY: return YDChart()->XYChart()->XAxis()->GetAxisParams();
    case gdtGrain: return YDChart()->GrainChart()->XAxis()->GetAxisParams();
    default: return nullptr;
    }
}

TYClass_ValueAxisParams* TYClass_DrawGDChart::GetDesignYAxisParams() const
{
    switch (Type()) {
    case gdtXY: return YDChart()->XYChart()->YAxis()->GetAxisParams();
    case gdtTimeLine: return YDChart()->TimeLineChart()->LeftYAxis()->AxisParams();
    case gdtGrain: return YDChart()->GrainChart()->YAxis()->GetAxisParams();
    default: return nullptr;
    }
}

// Turns a fraction of the axis into an axis value; GetDesignPolyPointNormX goes the other way.
// Without an axis the result is 0, which cannot be told from a real zero.
double TYClass_DrawGDChart::GetDesignPolyPointX(double Fraction) const
{
    TYClass_ValueAxisParams* x = GetDesignXAxisParams();
    return x ? x->ReNormiereEinzelWert(Fraction) : 0;
}

double TYClass_DrawGDChart::GetDesignPolyPointY(double Fraction) const
{
    TYClass_ValueAxisParams* y = GetDesignYAxisParams();
    return y ? y->ReNormiereEinzelWert(Fraction) : 0;
}

double TYClass_DrawGDChart::GetDesignPolyPointNormX(double Value) const
{
    TYClass_ValueAxisParams* x = GetDesignXAxisParams();
    return x ? x->NormiereEinzelWert(Value) : 0;
}

double TYClass_DrawGDChart::GetDesignPolyPointNormY(double Value) const
{
    TYClass_ValueAxisParams* y = GetDesignYAxisParams();
    return y ? y->NormiereEinzelWert(Value) : 0;
}

// Converts in place. A coordinate without an axis stays as it is: for a time line the y values
// change and the x values do not.
void TYClass_DrawGDChart::NormierePolyPoints(TYClass_PolyPoints& Points) const
{
    if (TYClass_ValueAxisParams* x = GetDesignXAxisParams()) x->NormierePolyPointsX(Points);
    if (TYClass_ValueAxisParams* y = GetDesignYAxisParams()) y->NormierePolyPointsY(Points);
}

void TYClass_DrawGDChart::ReNormierePolyPoints(TYClass_PolyPoints& Points) const
{
    if (TYClass_ValueAxisParams* x = GetDesignXAxisParams()) x->ReNormierePolyPointsX(Points);
    if (TYClass_ValueAxisParams* y = GetDesignYAxisParams()) y->ReNormierePolyPointsY(Points);
}

// Fills the object's data sequence table from the design lines, using the first series. False
// means a precondition failed: not a data sequence chart, no polyline, no series or no table. In
// these cases nothing has been cleared.
bool TYClass_DrawGDChart::CalculateDataSequence(TYClass_QuarvoObject& Object)
{
    TYClass_YDChartDesign* design = YDChartParams()->ChartDesign();
    TYClass_YDChartSeries* series = YDChartParams()->DrawSeries()->Series();
    if (!YDChart()->IsDataSeqXYChart() || design->GetUserPolyLines()->Count() == 0 || series->Count() == 0)
        return false;
    TYClass_Table* table = Object.DATASEQ_TableNeeded(GetUserClassName());
    if (!table) return false;
    // The old records go first, so that a second calculation replaces the sequence and does not
    // extend it.
    table->ClearRecords();
    design->CalculateDataSequence(*series->SerieAt(0), *table);
    return true;
}

// Computes the chart point of one record and returns the name of the design polygon it lies in.
// Only Piper and Durov charts classify; other types, an uncomputed point or a point in no polygon
// give an empty string.
QString TYClass_DrawGDChart::CALC_AreaClassification(const TYClass_Record& Record)
{
    if (!DATA_GetMesdataInvidList()) return QString();
    // Starting from NaN means that a coordinate the calculation leaves untouched fails the finite
    // test below and is not looked up as a real position.
    double x = std::numeric_limits<double>::quiet_NaN();
    double y = x;
    bool computed = false;
    switch (Type()) {
    case gdtPiper:
        computed = AreaClassification_Piper(*YDChart()->PiperChart()->GetParams(), Record, x, y);
        break;
    case gdtDurov:
        computed = AreaClassification_Durov(*YDChart()->DurovChart()->GetParams(), Record, x, y);
        break;
    default: return QString();
    }
    if (!computed || !std::isfinite(x) || !std::isfinite(y)) return QString();
    TYClass_UserPolyLines* lines = YDChartParams()->ChartDesign()->GetUserPolyLines();
    // Must exist before FindArea and until the name has been copied. The return value is built
    // before this guard is destroyed, so the result does not depend on the regions.
    TAreaRegions regions(*lines);
    // Without the null area: a point in no polygon has no class.
    const TYClass_UserPolyLine* area = lines->FindArea(x, y, false);
    return area ? area->Name() : QString();
}
