/*
 * Defines the circle chart's settings and draws its template and series in a world where the
 * circle has radius 1 about the origin. DrawCircleTemplate first rebuilds the segment points from
 * the angle parameter, then draws a line to each, and GetAngleSemgentPoint reads the same stored
 * points. Series take a separate path: SeriesDevicePoints turns normalised records into device
 * points, which IntDrawCircleChart joins with lines. The value parameter and its legend contribute
 * only defaults and a tree entry here.
 */
#include "graphics/charts/model/TYClass_YDChartCircle.h"

#include "data/tables/table/TY_Table.h"
#include "foundation/graphics/TYClass_Font.h"
#include "foundation/helpers/Ext_math.h"
#include "foundation/helpers/Quarvo_Macros.h"
#include "graphics/basic/TWO_System.h"
#include "graphics/basic/TYClass_Line.h"
#include "graphics/charts/model/TYClass_YDChartParameter.h"
#include "graphics/charts/model/TYClass_YDChartPointLabel.h"
#include "graphics/charts/model/TYClass_YDChartSeries.h"
#include "graphics/charts/model/TYClass_YDChartTemplate.h"
#include "graphics/logs/TYClass_AngleParam.h"
#include "graphics/logs/TYClass_ValueAxisParams.h"

#include <cmath>

QUARVO_CLASS_IMPL(TYClass_YDChartAxisCircle)
QUARVO_ITEMS_IMPL(TYClass_YDChartAxisCircle)
QUARVO_CLASS_IMPL(TYClass_YDChartCircle)
QUARVO_ITEMS_IMPL(TYClass_YDChartCircle)
QUARVO_CLASS_IMPL(TYClass_ValueParam)
QUARVO_ITEMS_IMPL(TYClass_ValueParam)
QUARVO_CLASS_IMPL(TYClass_Chart_ValueLegend)
QUARVO_ITEMS_IMPL(TYClass_Chart_ValueLegend)

void TYClass_YDChartAxisCircle::InitProperties()
{
    inherited::InitProperties();
    // The chart defaults are applied only when the axis settings are newly created. Applying them
    // on each call would overwrite settings that already exist.
    if (InitItems(QItems).Created(2)) AxisParams()->PrepareForCharts();
}

void TYClass_YDChartCircle::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_YDChartCircle::GetUsedDatTypes(QStringList& List) const
{
    List.clear();
    GetYDChartAxisCircle()->ChartParameter()->GetUsedDatTypes(List);
    // The angle's codes are added after those of the radius, and a code that the radius already
    // supplied is not listed twice.
    AddChartDataTypeCodes(GetAngleParam()->Formula(), List);
}

void TYClass_ValueParam::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

TLogTreeChildren TYClass_ValueParam::TreeChildren() const
{
    return {{SegmentDef()->ColoredSegmentDef(), false}};
}

void TYClass_Chart_ValueLegend::InitProperties()
{
    inherited::InitProperties();
    const TQuarvoItemsCreated created = InitItems(QItems);
    if (created.Created(1)) SetDrawLegend(true);
    if (created.Created(2)) SetXOffset(12);
    if (created.Created(4)) SetXWidth(30);
    if (created.Created(5)) SetYHeight(300);
    if (created.Created(6)) SetDecimals(1);
    if (created.Created(7)) SetAlign(2);
}

void TYClass_YDChartCircle::PrepareSegmentPoints()
{
    FSegmentPoints.clear();
    const int n = GetAngleParam()->GetSegmentDef()->SimpleSegmentDef()->SegmentCount();
    for (int i = 0; i < n; ++i) {
        double x = 0, y = 0;
        // RotatePoint writes the turned point into x and y. With n = 4 the angles are 0, 90, 180
        // and 270 degrees. With n = 0 the loop does not run, so there is no division by zero and
        // the list stays empty.
        RotatePoint(x, y, 1, 0, 0, 0, double(i) * 360.0 / n);
        FSegmentPoints.emplace_back(x, y);
    }
}

const QPointF* TYClass_YDChartCircle::GetAngleSemgentPoint(int Index) const
{
    // The pointer refers into FSegmentPoints and is valid only until PrepareSegmentPoints runs
    // again, which every template drawing does. Before the first preparation each index gives
    // null.
    return Index >= 0 && Index < int(FSegmentPoints.size()) ? &FSegmentPoints[size_t(Index)] : nullptr;
}

void TYClass_YDChartCircle::DrawCircleTemplate(TQuarvoDC& DC, const TWO_System& ChartWorld,
                                               const TYClass_YDChartTemplate& Template)
{
    Template.GetContour()->DrawCircle(DC, ChartWorld, 0, 0, 1);
    PrepareSegmentPoints();
    for (const QPointF& p : FSegmentPoints)
        Template.GetMainDivisions()->DrawDCWorld(DC, ChartWorld, 0, 0, p.x(), p.y());
}

std::vector<QPoint> TYClass_YDChartCircle::SeriesDevicePoints(const TYClass_Table& Pictures,
                                                              const TWO_System& ChartWorld)
{
    // The circle world grows downwards in y; the points are placed upwards
    // from the centre.
    const double cx = ChartWorld.ConWX(0), cy = ChartWorld.ConWY(0);
    // One scale, measured along x, serves both directions and keeps the circle round. With the
    // centre at (200, 150) and s = 100, the record (0.5, 0.25) lands at (150, 125).
    const double s = ChartWorld.ConWX(1) - cx;
    std::vector<QPoint> points;
    for (int i = 0; i < Pictures.GetRecordCount(); ++i) {
        const TYClass_Record* r = Pictures.GetRecord(i);
        bool xOK = false, yOK = false;
        const double x = r->GetValueReal(0, xOK);
        const double y = r->GetValueReal(1, yOK);
        if (!xOK || !yOK || x < -1 || x > 1) continue;
        points.emplace_back(qint32(std::nearbyint(cx - x * s)), qint32(std::nearbyint(cy - y * s)));
    }
    return points;
}

void TYClass_YDChartCircle::IntDrawCircleChart(TQuarvoDC& DC, const TYClass_YDChartSerie& Serie,
                                               const TWO_System& ChartWorld) const
{
    const TYClass_Table* pictures = Serie.Pictures();
    const TYClass_YDChartLineConnection* connection = Serie.YDChartLineConnection();
    if (!pictures || !connection->DrawConnection()) return;
    const std::vector<QPoint> points = SeriesDevicePoints(*pictures, ChartWorld);
    // Starting at 1 means that fewer than two points draw nothing. Records left out by
    // SeriesDevicePoints leave no gap, because their neighbours are joined directly, and the last
    // point is not joined back to the first.
    for (size_t i = 1; i < points.size(); ++i)
        connection->GetLine()->DrawDCDevice(DC, ChartWorld, points[i - 1].x(), points[i - 1].y(),
                                            points[i].x(), points[i].y());
}
