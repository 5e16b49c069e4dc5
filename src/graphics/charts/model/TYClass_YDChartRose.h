// The rose chart: how measurements distribute over directions. The circle
// is divided into angle segments; every measurement falls into the segment
// of its angle, and each segment gets a bar whose length is its share of
// all measurements, stacked from one coloured part per value class of the
// measured value. The definition holds the data source, the angle and the
// value parameter and the value legend, and computes the bars as polygons
// in its result table.
//
// No chart definition declares a rose child (child 11 of TYClass_YDChart),
// so a document never holds one; the class is registered and complete in
// itself.
#pragma once

#include "core/TY_Quarvo.h"
#include "core/TY_QuarvoItems.h"
#include "graphics/charts/model/Quarvo_ChartRecordFormula.h"
#include "graphics/charts/model/Quarvo_ChartTypes.h"

#include <QPointF>
#include <QStringList>

#include <vector>

class TYClass_AngleParam;
class TYClass_Chart_ValueLegend;
class TYClass_Table;
class TYClass_ValueParam;
class TYClass_YDChartDataSource;

#define TYClass_YDChartRose_ITEMS(X)                                                                         \
    X(CHILD_AT, 1, TYClass_YDChartDataSource, 1, DataSource, "DataSource")                                   \
    X(CHILD_AT, 2, TYClass_AngleParam, 2, AngleParam, "AngleParam")                                          \
    X(CHILD_AT, 3, TYClass_ValueParam, 3, ValueParam, "ValueParam")                                          \
    X(CHILD_AT, 4, TYClass_Chart_ValueLegend, 4, Legend, "Legend")

class TYClass_YDChartRose : public TY_Quarvo {
    QUARVO_CLASS(TYClass_YDChartRose, TY_Quarvo)
    QUARVO_ITEMS(TYClass_YDChartRose)
public:
    void InitProperties() override;
    void InitRuntime() override;
    void DoneRuntime() override;
    // "Rosechart" (8191).
    QString GetUserClassName() const override { return GetResString(8191); }

    // Cleared, then the data types of the angle and of the value parameter.
    void GetUsedDatTypes(QStringList& List) const;
    // The records of the table are the measurements (not owned).
    void ConnectInputData(TYClass_Table* Table) { FInputData = Table; }
    // Bins the input's records by the angle parameter's formula into the
    // angle segments (an angle outside 0..360 counts modulo 360), classes
    // their values by the value parameter's formula and builds the bars. A
    // record whose angle or value gives no number is left out, also of the
    // value range. Without input, segments or values: no bars and no
    // circles.
    void Calculate(const IRecordFormula& Formulas = MacroRecordFormula());
    void ClearResults();

    // The segment points: (X, Y) turned about the origin by i * 360 / n
    // degrees for the n angle segments.
    void CalcSegmentPoints(double X, double Y);
    // One of them; null outside.
    const QPointF* GetAngleSemgentPoint(int Index) const;
    // The radius of scale circle I, in the length of a bar of the scale
    // maximum: circles and bars share that scale. 0 before a calculation
    // that found measurements.
    double GetCircleRadius(int I) const;
    // "5%", "10%" ... (steps of 5 below a true maximum of 45, else 10).
    QString GetCircleRadiusName(int I) const;
    // The lower bound of value class I.
    double GetBorderValue(int I) const;
    // The segment of an angle in degrees (modulo 360), -1 without segments.
    int AngleSegmentOf(double Angle) const;

    // Published run-time values.
    quint8 AngleSegmentCount() const;
    qint32 ValueSegmentCount() const;
    TYClass_Table* ResultTable() const { return FResultTable.get(); }
    quint8 CircleCount() const { return FCircleCount; }
    // The largest share of one segment in percent, and that share rounded
    // up to a multiple of 5.
    double TrueMaximum() const { return FTrueMaximum; }
    double ScaleMaximum() const { return FScaleMaximum; }
    // The measurements of angle segment I (fields "ROSE_TranslatedMESValue"
    // and "ROSE_CValueSegment$", the value class), null outside.
    TYClass_Table* SegmentTable(int I) const;
    qint32 SegmentRecordCount(int I) const;
    qint32 TotalCount() const { return FTotalCount; }
    double MinValue() const { return FMinValue; }
    double MaxValue() const { return FMaxValue; }

private:
    TYClass_Table* FInputData = nullptr;
    std::vector<QuarvoPtr<TYClass_Table>> FSegmentTables;
    std::vector<qint32> FSegmentCounts;
    double FMinValue = 0;
    double FMaxValue = 0;
    qint32 FTotalCount = 0;
    double FTrueMaximum = 0;
    double FScaleMaximum = 0;
    quint8 FCircleCount = 0;
    std::vector<QPointF> FSegmentPoints;
    QuarvoPtr<TYClass_Table> FResultTable;
};
