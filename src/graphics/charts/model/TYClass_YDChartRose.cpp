/*
 * Turns measurements into the stacked bars of a rose chart. Calculate bins the input records into
 * one table per angle segment, then sorts their values into classes, derives the percentage scale
 * and writes each bar part as a rotated rectangle to the result table. The circle radii and names
 * are computed on demand from the scale it leaves behind, so they are meaningful only after it has
 * run. ConnectInputData must come first; the input table is borrowed, while the result and segment
 * tables are owned. CalcSegmentPoints is separate and depends only on the segment count.
 */
#include "graphics/charts/model/TYClass_YDChartRose.h"

#include "data/tables/table/TY_Table.h"
#include "foundation/helpers/Ext_math.h"
#include "foundation/helpers/Quarvo_Numbers.h"
#include "graphics/basic/TYClass_ColorPalette.h"
#include "graphics/charts/model/TYClass_YDChart.h"
#include "graphics/charts/model/TYClass_YDChartCircle.h"
#include "graphics/logs/TYClass_AngleParam.h"

#include <algorithm>
#include <cmath>

QUARVO_CLASS_IMPL(TYClass_YDChartRose)
QUARVO_ITEMS_IMPL(TYClass_YDChartRose)

namespace {

// Field positions in a segment table; they must match the order of the AddField calls in
// NewSegmentTable.
constexpr int kValueField = 0;
constexpr int kClassField = 1;

QuarvoPtr<TYClass_Table> NewSegmentTable()
{
    QuarvoPtr<TYClass_Table> table = TY_Quarvo::CreateRoot<TYClass_Table>();
    table->FieldDefs()->AddField(QStringLiteral("ROSE_TranslatedMESValue"), QStringLiteral("N"), 20, 8);
    table->FieldDefs()->AddField(QStringLiteral("ROSE_CValueSegment$"), QStringLiteral("N"), 10, 0);
    return table;
}

// Round half to even, as the stored algorithm rounds segment bounds (22.5
// is 22).
int RoundEven(double V)
{
    return int(std::nearbyint(V));
}

// A share below 45 % gets circles every 5 %, else every 10 %.
double CircleStep(double TrueMaximum)
{
    return TrueMaximum < 45 ? 5.0 : 10.0;
}

}  // namespace

void TYClass_YDChartRose::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

// The field order is a contract with Calculate, which writes by index: corner p goes to fields 2p
// and 2p + 1, the colour to field 8.
void TYClass_YDChartRose::InitRuntime()
{
    inherited::InitRuntime();
    FResultTable = TY_Quarvo::CreateRoot<TYClass_Table>();
    for (const char* name : {"X1", "Y1", "X2", "Y2", "X3", "Y3", "X4", "Y4"})
        FResultTable->FieldDefs()->AddField(QString::fromLatin1(name), QStringLiteral("N"), 20, 8);
    FResultTable->FieldDefs()->AddField(QStringLiteral("Color"), QStringLiteral("N"), 12, 0);
}

void TYClass_YDChartRose::DoneRuntime()
{
    FResultTable.reset();
    FSegmentTables.clear();
    // Only the pointer is dropped, as the table belongs to the caller.
    FInputData = nullptr;
    inherited::DoneRuntime();
}

void TYClass_YDChartRose::GetUsedDatTypes(QStringList& List) const
{
    List.clear();
    AddChartDataTypeCodes(AngleParam()->Formula(), List);
    AddChartDataTypeCodes(ValueParam()->Formula(), List);
}

quint8 TYClass_YDChartRose::AngleSegmentCount() const
{
    return AngleParam()->GetSegmentDef()->SimpleSegmentDef()->SegmentCount();
}

qint32 TYClass_YDChartRose::ValueSegmentCount() const
{
    return ValueParam()->SegmentDef()->ColoredSegmentDef()->SegmentCount();
}

// The pointer lasts until the next Calculate, which replaces the segment tables.
TYClass_Table* TYClass_YDChartRose::SegmentTable(int I) const
{
    return I >= 0 && I < int(FSegmentTables.size()) ? FSegmentTables[size_t(I)].get() : nullptr;
}

qint32 TYClass_YDChartRose::SegmentRecordCount(int I) const
{
    return I >= 0 && I < int(FSegmentCounts.size()) ? FSegmentCounts[size_t(I)] : 0;
}

void TYClass_YDChartRose::ClearResults()
{
    // The table exists only between InitRuntime and DoneRuntime, hence the test.
    if (FResultTable) FResultTable->ClearRecords();
}

// Finds the segment whose rounded bounds enclose the angle, the lower bound included and the upper
// excluded. Segment d is centred on d * 360 / n degrees, so segment 0 straddles 0.
int TYClass_YDChartRose::AngleSegmentOf(double Angle) const
{
    const int n = AngleSegmentCount();
    if (n == 0 || !std::isfinite(Angle)) return -1;
    // An angle outside the circle counts by its direction (370 is 10).
    double a = std::fmod(Angle, 360.0);
    // fmod keeps the sign of its first argument: -10 stays -10 and becomes 350 here.
    if (a < 0) a += 360.0;
    // One segment is the whole circle (its bounds would both be 180).
    if (n == 1) return 0;
    const double w = 360.0 / n;
    for (int d = 0; d < n; ++d) {
        // With 8 segments w is 45. Segment 0 runs from -22.5, rounded to -22 and wrapped to 338,
        // up to 22; its upper bound is then below its lower one, and the second branch below
        // accepts both sides of 0.
        int lower = RoundEven(d * w - w / 2) % 360;
        if (lower < 0) lower += 360;
        int upper = RoundEven(d * w + w / 2) % 360;
        if (upper > 359) upper -= 360;
        if (upper >= lower) {
            if (a >= lower && a < upper) return d;
        } else if ((a >= lower && a <= 360) || (a >= 0 && a < upper)) {
            return d;
        }
    }
    return -1;
}

void TYClass_YDChartRose::Calculate(const IRecordFormula& Formulas)
{
    const int n = AngleSegmentCount();
    // A negative count would become a huge size when the class counters are allocated.
    const int classes = std::max(0, ValueSegmentCount());
    FSegmentTables.clear();
    for (int i = 0; i < n; ++i)
        FSegmentTables.push_back(NewSegmentTable());
    FSegmentCounts.assign(size_t(n), 0);
    FTotalCount = 0;
    FTrueMaximum = FScaleMaximum = 0;
    FCircleCount = 0;
    FMinValue = FMaxValue = 0;
    ClearResults();
    // Everything was reset above, so leaving here keeps no bars or scale from an earlier run.
    // Without input the segment tables exist but are empty.
    if (!FInputData || n == 0) return;

    // Binning.
    const TYClass_FieldDefs* fields = FInputData->FieldDefs();
    bool haveValue = false;
    for (int r = 0; r < FInputData->GetRecordCount(); ++r) {
        const TYClass_Record* record = FInputData->GetRecord(r);
        const std::optional<double> angle = Formulas.Evaluate(AngleParam()->Formula(), *record, fields);
        if (!angle) continue;
        const int segment = AngleSegmentOf(*angle);
        if (segment < 0) continue;
        const std::optional<double> value = Formulas.Evaluate(ValueParam()->Formula(), *record, fields);
        // Angle and value must both be known before anything is stored, so a skipped record
        // touches neither the counts nor the value range.
        if (!value) continue;
        FSegmentTables[size_t(segment)]->AppendRecord()->SetValueReal(kValueField, *value);
        // The first value sets both ends of the range; starting from the initial 0 would stretch a
        // range of 4 to 6 down to 0.
        if (!haveValue) {
            FMinValue = FMaxValue = *value;
            haveValue = true;
        } else {
            FMinValue = std::min(FMinValue, *value);
            FMaxValue = std::max(FMaxValue, *value);
        }
    }

    // Value classes: the first class whose upper bound holds the value.
    ValueParam()->SegmentDef()->ColoredSegmentDef()->CalculateGradient();
    // Classing needs a second pass because the class bounds depend on the final minimum and
    // maximum. For values 0 to 10 in two classes the upper bounds are 5 and 10, so 5 falls into
    // class 0 and 7 into class 1.
    std::vector<std::vector<qint32>> perClass(size_t(n), std::vector<qint32>(size_t(classes), 0));
    for (int i = 0; i < n; ++i) {
        TYClass_Table& table = *FSegmentTables[size_t(i)];
        for (int r = 0; r < table.GetRecordCount(); ++r) {
            TYClass_Record* record = table.GetRecord(r);
            const double v = record->GetValueReal(kValueField);
            int k = -1;
            for (int c = 0; c < classes; ++c)
                if (v <= GetBorderValue(c + 1)) {
                    k = c;
                    break;
                }
            record->SetValueInt(kClassField, k);
            if (k >= 0) ++perClass[size_t(i)][size_t(k)];
            // Counted even when k is -1, as with no value classes: the record is part of the total
            // but adds to no bar.
            ++FSegmentCounts[size_t(i)];
        }
    }

    // Scale.
    for (qint32 c : FSegmentCounts)
        FTotalCount += c;
    // Avoids dividing by zero below; the scale maximum stays 0, which GetCircleRadius checks.
    if (FTotalCount == 0) return;
    const qint32 largest = *std::max_element(FSegmentCounts.begin(), FSegmentCounts.end());
    FTrueMaximum = largest * 100.0 / FTotalCount;
    FCircleCount = quint8(std::trunc(FTrueMaximum / CircleStep(FTrueMaximum)));
    const double fives = FTrueMaximum / 5.0;
    // A share that is already a multiple of 5 is its own scale maximum, others go up to the next
    // one: 37.5 gives 7.5 fives, so the scale ends at 40 with 7 circles. The tolerant comparison
    // keeps rounding noise from adding a further step of 5.
    if (SameFloatValue(fives, std::round(fives))) {
        FScaleMaximum = FTrueMaximum;
        // The outermost circle would be the chart's edge.
        if (FCircleCount > 0) --FCircleCount;
    } else {
        FScaleMaximum = (std::floor(fives) + 1) * 5.0;
    }

    // Bars: per segment the classes stacked outwards from the centre.
    const TYClass_AngleParam& angleParam = *AngleParam();
    const TYClass_ColorPalette* colours = ValueParam()->SegmentDef()->ColoredSegmentDef()->GradienColors();
    for (int i = 0; i < n; ++i) {
        const double turn = double(i) * 360.0 / n;
        // With the zero position at 90 and 8 segments, segment 2 has a turn of 90 and lies at 0
        // degrees when turning negatively, at 180 otherwise.
        const double e = angleParam.GetDirection() == rot_negativ ? angleParam.ZeroPosition() - turn
                                                                  : angleParam.ZeroPosition() + turn;
        double a = 0;
        for (int k = 0; k < classes; ++k) {
            const qint32 c = perClass[size_t(i)][size_t(k)];
            // An empty class writes no record, so a record's index in the result table does not
            // tell its segment or class.
            if (c <= 0) continue;
            // Lengths are fractions of the scale maximum: 3 of 8 records are 37.5 %, which on a
            // scale of 40 is 0.9375.
            const double d = a + (100.0 / FScaleMaximum) * ((c * 100.0 / FTotalCount) / 100.0);
            TYClass_Record* bar = FResultTable->AppendRecord();
            // The part is laid along the X axis from a to d, 0.02 wide whatever its length, and
            // then rotated about the origin by e.
            const QPointF corners[4] = {{a, 0.01}, {d, 0.01}, {d, -0.01}, {a, -0.01}};
            for (int p = 0; p < 4; ++p) {
                double x = 0, y = 0;
                RotatePoint(x, y, corners[p].x(), corners[p].y(), 0, 0, e);
                bar->SetValueReal(2 * p, x);
                bar->SetValueReal(2 * p + 1, y);
            }
            // Colour 0 stands in when the palette has fewer entries than there are classes.
            const TWinColor colour = colours && k < colours->Count() ? colours->GetColor(k) : 0;
            bar->SetValueInt(8, qint32(colour));
            // The next class starts where this one ends.
            a = d;
        }
    }
}

void TYClass_YDChartRose::CalcSegmentPoints(double X, double Y)
{
    FSegmentPoints.clear();
    const int n = AngleSegmentCount();
    for (int i = 0; i < n; ++i) {
        double x = 0, y = 0;
        RotatePoint(x, y, X, Y, 0, 0, double(i) * 360.0 / n);
        FSegmentPoints.emplace_back(x, y);
    }
}

// The pointer refers into the point list and is invalid after the next CalcSegmentPoints.
const QPointF* TYClass_YDChartRose::GetAngleSemgentPoint(int Index) const
{
    return Index >= 0 && Index < int(FSegmentPoints.size()) ? &FSegmentPoints[size_t(Index)] : nullptr;
}

double TYClass_YDChartRose::GetCircleRadius(int I) const
{
    // The stored algorithm divided the circles by the true maximum but the
    // bars by the scale maximum, so a "35%" circle missed a 35 % bar.
    if (FScaleMaximum <= 0) return 0;
    // The step comes from the true maximum, the divisor from the scale: at 37.5 % circle 7 is 7 *
    // 5 / 40 = 0.875.
    return I * CircleStep(FTrueMaximum) / FScaleMaximum;
}

QString TYClass_YDChartRose::GetCircleRadiusName(int I) const
{
    return QString::number(RoundEven(I * CircleStep(FTrueMaximum))) + QLatin1Char('%');
}

double TYClass_YDChartRose::GetBorderValue(int I) const
{
    const int classes = ValueSegmentCount();
    // Without classes there is no width to divide by, so every bound is the minimum.
    if (classes <= 0) return FMinValue;
    return FMinValue + (FMaxValue - FMinValue) / classes * I;
}
