/*
 * Turns the depth-sorted pictures of a data sequence into drawing points for one page, and
 * supplies the texts and label positions that go with them. BuildDataSeqPoints picks the pictures
 * within the page's depth range, adds points at its borders and passes each through TPointBuilder,
 * which converts depth to y and value to x. DataSeqValueX does the x conversion for linear and
 * logarithmic axes. The finished points can be read directly or copied into a table by
 * DataSeqPointsToTable. Nothing is kept between calls.
 */
#include "graphics/logs/elements/Quarvo_DataSeqPointTable.h"

#include "core/TY_Resources.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/helpers/Ext_math.h"
#include "foundation/helpers/Quarvo_Numbers.h"
#include "graphics/logs/TDataSequenceSeriesData.h"
#include "graphics/logs/TYClass_ValueAxisParams.h"
#include "model/objects/Quarvo_LogNumbers.h"
#include "model/objects/TSVO_ObjectPictures.h"

#include <algorithm>
#include <cmath>

namespace {

// This is 2^30 - 1, so even the sum of two clamped positions still fits a qint32.
constexpr double kDataSeqMaxX = 1073741823.0;

qint32 ClampX(double X)
{
    // NaN would pass through std::clamp unchanged, and casting it to an integer is undefined, so
    // it is caught first. Infinities are handled by the clamp.
    if (std::isnan(X)) return 0;
    return qint32(std::clamp(X, -kDataSeqMaxX, kDataSeqMaxX));
}

// "n.i.", "n.t.", "n.f.".
constexpr quint16 kDataSeqNotInvestigated = 1301;
constexpr quint16 kDataSeqNotTested = 1302;
constexpr quint16 kDataSeqNotFound = 1303;

// Linear between (D0, V0) and (D1, V1) at Depth; the mean at equal depths.
double Interpolate(double D0, double V0, double D1, double V1, double Depth)
{
    // Also keeps the division below from a zero or tiny depth difference. Otherwise, 10 at depth 2
    // and 30 at depth 4 give 20 at depth 3.
    if (CompareTolerant(D0, D1) == 0) return (V0 + V1) / 2;
    return V0 + (V1 - V0) * (Depth - D0) / (D1 - D0);
}

// Collects the points of one page in drawing order. It holds references to the page and the axis
// map, so both must outlive it.
class TPointBuilder {
public:
    TPointBuilder(TDataSeqDrawType Kind, const TDataSeqPageSpan& Page, const TDataSeqAxisMap& Map)
        : FKind(Kind), FPage(Page), FMap(Map)
    {
    }

    // A point at Depth with the value (and second value) given.
    void Add(double Depth, double Value, bool ValueOK, double Second, bool SecondOK, const QString& Text,
             quint32 Color, double Angle, bool PageStart)
    {
        TDataSeqPoint p;
        p.Y = DepthY(Depth);
        p.Invalid = !ValueOK || !std::isfinite(Value);
        p.Value = ValueOK ? Value : 0;
        if (!p.Invalid) {
            double shown = Value;
            // Only the x position moves; p.Value keeps the true 0, which the table text tests for.
            if (FMap.MoveZero && Value == 0) shown = -0.1;
            p.X = DataSeqValueX(FMap, shown);
        } else {
            // An invalid point still gets a place, on the left border, so the row stays in the
            // list and can mark the gap.
            p.X = FMap.Left;
        }
        if (!p.Invalid && SecondOK && std::isfinite(Second)) {
            p.HasSecond = true;
            p.X2 = DataSeqValueX(FMap, Second);
            p.Difference = Second - Value;
        }
        p.Text = Text;
        p.Color = Color;
        p.Angle = Angle;
        p.PageStart = PageStart;
        if (FKind == dsqdt_bar && !FPoints.empty()) {
            // Each bar value forms a step: its x at the previous y first.
            TDataSeqPoint step = p;
            // A bar value of 30 at y 300 after a point at y 200 gives two points: x of 30 at y
            // 200, then x of 30 at y 300. The first point of the page has no predecessor and gets
            // no step.
            step.Y = FPoints.back().Y;
            step.BarStep = true;
            step.Text.clear();
            FPoints.push_back(step);
        }
        FPoints.push_back(std::move(p));
    }
    void Add(const TSVO_DataSeqPic& Pic, double Depth, bool PageStart)
    {
        Add(Depth, Pic.Wert, Pic.WertOK, Pic.SecWert, Pic.SecWertOK, PageStart ? QString() : Pic.TheText,
            Pic.PicColor, Pic.Angle, PageStart);
    }
    // The point at Depth between two pictures.
    void AddBetween(const TSVO_DataSeqPic& A, const TSVO_DataSeqPic& B, double Depth, bool PageStart)
    {
        // One invalid neighbour makes the point between them invalid too; the second value is
        // judged separately.
        const bool ok = A.WertOK && B.WertOK;
        const double value = ok ? Interpolate(A.LG, A.Wert, B.LG, B.Wert, Depth) : 0;
        const bool secondOK = A.SecWertOK && B.SecWertOK;
        const double second = secondOK ? Interpolate(A.LG, A.SecWert, B.LG, B.SecWert, Depth) : 0;
        Add(Depth, value, ok, second, secondOK, QString(), B.PicColor, B.Angle, PageStart);
    }
    std::vector<TDataSeqPoint> Take() { return std::move(FPoints); }

private:
    qint32 DepthY(double Depth) const
    {
        // With Begin 20, OutScale 0.01 and Top 200, depth 21 gives 100 + 200 = 300.
        const double y = RoundHalfEven((Depth - FPage.Begin) / FPage.OutScale) + FPage.Top;
        return ClampX(y);
    }

    TDataSeqDrawType FKind;
    const TDataSeqPageSpan& FPage;
    const TDataSeqAxisMap& FMap;
    std::vector<TDataSeqPoint> FPoints;
};

}  // namespace

qint32 DataSeqValueX(const TDataSeqAxisMap& Map, double Value)
{
    const TYClass_ValueAxisParams* axis = Map.Axis;
    // A scale of 0 or a non-finite one would spoil the division, so 1 is used instead.
    const double scale = Map.Scale == 0 || !std::isfinite(Map.Scale) ? 1 : Map.Scale;
    const double min = axis && axis->UserRange() ? axis->UserVon() : Map.Min;
    if (axis && axis->LogScale()) {
        // The -1 is returned as it is, without Left added.
        if (Value < min) return -1;
        const double multi = axis->LogMulti;
        return ClampX(RoundHalfEven((Log10Safe(Value * multi) - Log10Safe(min * multi)) / scale) + Map.Left);
    }
    // With min 5, scale 0.1 and Left 100, a value of 10 gives 50 + 100 = 150.
    return ClampX(RoundHalfEven((Value - min) / scale) + Map.Left);
}

std::vector<TDataSeqPoint> BuildDataSeqPoints(const TSVO_DataSeqPics& Pictures, TDataSeqDrawType Kind,
                                              const TDataSeqPageSpan& Page, const TDataSeqAxisMap& Map)
{
    TPointBuilder points(Kind, Page, Map);
    const int count = Pictures.Count();
    // Written as a negated comparison so that NaN is rejected along with zero and negative scales.
    if (count == 0 || !(Page.OutScale > 0) || !std::isfinite(Page.OutScale)) return points.Take();
    const bool bars = Kind == dsqdt_bar;
    // The first picture inside the page, found by halving; the one before
    // it lies at or above the page begin.
    int first = FirstDataSeqPicBelow(Pictures, Page.Begin);
    // On the first page nothing above shows a value at its very begin: the
    // picture there is one of the page's own.
    if (Page.FirstPage && !bars && first > 0 && CompareTolerant(Pictures.At(first - 1)->LG, Page.Begin) == 0)
        --first;
    if (first >= count) return points.Take();
    const int before = first - 1;
    const TSVO_DataSeqPic& firstPic = *Pictures.At(first);
    const bool tableLike = Kind == dsqdt_table || Kind == dsqdt_symbols;

    // The page-start point.
    if (bars) {
        // A bar fills the depth above its picture, so the page opens with the value of the first
        // picture below the border, not with an interpolated one.
        points.Add(Page.Begin, firstPic.Wert, firstPic.WertOK, firstPic.SecWert, firstPic.SecWertOK,
                   QString(), firstPic.PicColor, firstPic.Angle, true);
    } else if (Kind != dsqdt_symbols && before >= 0) {
        const TSVO_DataSeqPic& above = *Pictures.At(before);
        // With the picture above strictly higher than the border, the value is interpolated. If it
        // lies on the border, it becomes the start point itself, unless the first picture lies
        // there too.
        if (CompareTolerant(Page.Begin, above.LG) > 0)
            points.AddBetween(above, firstPic, Page.Begin, true);
        else if (CompareTolerant(firstPic.LG, Page.Begin) > 0)
            points.Add(above, above.LG, true);
    }

    // The pictures of the page; the walk ends at the first at or below the
    // page end.
    for (int i = first; i < count; ++i) {
        const TSVO_DataSeqPic& pic = *Pictures.At(i);
        const int atEnd = CompareTolerant(pic.LG, Page.End);
        if (atEnd > 0) {
            // The curve runs on to the border: 10 at depth 18 and 30 at depth 22 give 20 at a page
            // end of 20. Tables and symbols add nothing here.
            if (Kind == dsqdt_Curve && i > 0)
                points.AddBetween(*Pictures.At(i - 1), pic, Page.End, false);
            else if (bars)
                points.Add(Page.End, pic.Wert, pic.WertOK, pic.SecWert, pic.SecWertOK, QString(),
                           pic.PicColor, pic.Angle, false);
            break;
        }
        // Tables and symbols show measured values only.
        if (!(tableLike && pic.LGCalculated)) points.Add(pic, pic.LG, false);
        // A picture exactly on the page end still belongs to this page, but nothing after it does.
        if (atEnd == 0) break;
    }
    return points.Take();
}

QString DataSeqTableText(const TYClass_DataSeqTable& Table, const TDataSeqPoint& Point)
{
    if (Point.Invalid) return Point.Text;
    const double value = Point.Value;
    if (!Table.UseNullValues() && value == 0) return QString();
    if (Table.InterpretValues()) {
        // A 0 gets this far only with null values in use; otherwise the line above has already
        // returned an empty text.
        if (value == 0) return GetResString(kDataSeqNotInvestigated);
        if (value == -88) return GetResString(kDataSeqNotTested);
        if (value == -99) return GetResString(kDataSeqNotFound);
    }
    QString text =
        Table.UseDecimals() ? FloatToStrFixedLocal(int(Table.Decimals()), value) : FloatToStrLocal(value);
    // A value shown as -5 thus reads <5.
    if (Table.InterpretValues()) text.replace(QLatin1Char('-'), QLatin1Char('<'));
    return text;
}

qint32 DataSeqPeakLabelY(qint32 Y, qint32 PreviousLabelY, bool HasPrevious, qint32 LabelHigh)
{
    if (!HasPrevious) return Y;
    // Added in 64 bits so that the sum cannot overflow. With the previous label at 100 and a
    // height of 30, a point at 120 gets 130, while one at 140 stays.
    const qint64 lowest = qint64(PreviousLabelY) + LabelHigh;
    return Y < lowest ? qint32(std::min<qint64>(lowest, INT32_MAX)) : Y;
}

void DataSeqPointsToTable(const std::vector<TDataSeqPoint>& Points, TYClass_Table& Table)
{
    // Old rows go first, so the table ends up with exactly one row per point, step and page-start
    // points included.
    Table.ClearRecords();
    for (const TDataSeqPoint& p : Points) {
        TYClass_Record* r = Table.AppendRecord();
        r->SetValueInt(0, p.X);
        r->SetValueInt(1, p.Y);
        r->SetValueInt(2, p.X2);
        r->SetValue(3, FloatToStrPoint(p.Difference));
        r->SetValueInt(4, p.Invalid ? 1 : 0);
        r->SetValueInt(5, p.HasSecond ? 1 : 0);
        r->SetValue(6, p.Text);
        // The cast keeps the bits, so a colour with the top bit set is stored as a negative
        // number.
        r->SetValueInt(7, qint32(p.Color));
        r->SetValue(8, FloatToStrPoint(p.Angle));
        r->SetValue(9, FloatToStrPoint(p.Angle2));
    }
}
