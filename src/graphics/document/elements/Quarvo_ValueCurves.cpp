#include "graphics/document/elements/Quarvo_ValueCurves.h"

#include "data/tables/records/TY_Record.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/graphics/TYClass_GraphicSign.h"
#include "foundation/helpers/Quarvo_Numbers.h"
#include "foundation/helpers/Quarvo_Text.h"
#include "graphics/basic/Quarvo_GraphicSignHatches.h"
#include "graphics/basic/TQuarvoDC.h"
#include "graphics/basic/TWO_System.h"
#include "graphics/basic/TYClass_Line.h"
#include "graphics/basic/TYClass_SignOutLine.h"
#include "graphics/document/elements/Quarvo_StandardElements.h"
#include "graphics/document/elements/TYClass_DrawPolyLine.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <vector>

namespace {

constexpr int kValueA = 0;
constexpr int kValueB = 1;
constexpr int kValueA2 = 2;
constexpr int kPointCode = 4;
constexpr int kClassColor = 7;

struct TValuePoint {
    qint32 A = 0;
    qint32 B = 0;
    bool Gap = false;
};

bool IsGap(const TYClass_Record* Record)
{
    const qint32 code = Record->GetValueInt(kPointCode);
    return code == 1 || code == 2;
}

// The integer of a value as TYClass_Record::GetValueInt reads it. The
// stored form is read here directly, up to nine digits, which always fit,
// without the trimming of the general reading.
qint32 ValueInt(const TMEMClass_RecordValue* Value)
{
    if (!Value) return 0;
    const QString& text = Value->Value;
    if (const std::optional<qint64> plain = PlainIntegerText(text, 9)) return qint32(*plain);
    qint32 result = 0;
    return TryIntText(TrimmedView(text), result) ? result : 0;
}

// Records of at most this many values are read in one pass over them.
constexpr int kFewValues = 8;

TValuePoint ReadPoint(const TYClass_Record* Record, int ValueA)
{
    const TMEMClass_RecordValues& values = Record->MEMValues();
    if (values.Count() > kFewValues)
        return {Record->GetValueInt(ValueA), Record->GetValueInt(kValueB), IsGap(Record)};
    // The record's three values found in one pass over its few values (the
    // first entry of a field is its value, as the record's look-up finds
    // it): a series of a million records spends most of its time here.
    const TMEMClass_RecordValue *a = nullptr, *b = nullptr, *code = nullptr;
    for (const TMEMClass_RecordValue* v : values) {
        const int field = v->FieldIndex;
        if (field == ValueA && !a) a = v;
        if (field == kValueB && !b) b = v;
        if (field == kPointCode && !code) code = v;
    }
    const qint32 c = ValueInt(code);
    return {ValueInt(a), ValueInt(b), c == 1 || c == 2};
}

// The table's rows walked by position: the table's look-up of each row (its
// row list found again, the index and the row's class checked) was a fifth
// of the reading's instructions.
class TRowReader {
public:
    TRowReader(const TYClass_Table& Table, int ValueA)
        : FData(*Table.TableData()), FCount(size_t(FData.Count())), FValueA(ValueA)
    {
    }
    size_t Count() const { return FCount; }
    TValuePoint operator()(size_t Index) const { return ReadPoint(FData.Row(Index), FValueA); }

private:
    const TYClass_TableData& FData;
    size_t FCount;
    int FValueA;
};

// The records' values read once: every rule looks at a record and its
// neighbours several times.
std::vector<TValuePoint> ReadPoints(const TYClass_Table& Table, int ValueA)
{
    const TRowReader read(Table, ValueA);
    std::vector<TValuePoint> points(read.Count());
    for (size_t i = 0; i < points.size(); ++i)
        points[i] = read(i);
    return points;
}

// -1 left of the a range, 1 right of it, 0 inside.
int Side(qint32 A, const TIntRect& Rect)
{
    return A < Rect.Left ? -1 : (A > Rect.Right ? 1 : 0);
}

// The b where the segment from (A0, B0) to (A1, B1) meets a = C: none for a
// segment along the b axis, nor outside [Top, Bottom].
bool Crossing(qint32 A0, qint32 B0, qint32 A1, qint32 B1, qint32 C, const TIntRect& Rect, qint32& B)
{
    if (A0 == A1) return false;
    if (B0 == B1) {
        B = B0;
    } else {
        const double b = B0 + (double(C) - A0) * (double(B1) - B0) / (double(A1) - A0);
        B = Clamp32(std::llround(b));
    }
    return B >= std::min(Rect.Top, Rect.Bottom) && B <= std::max(Rect.Top, Rect.Bottom);
}

qint32 MirrorA(qint32 A, const TIntRect& Rect)
{
    return Clamp32(qint64(Rect.Left) + Rect.Right - A);
}

qint32 MirrorB(qint32 B, const TIntRect& Rect)
{
    return Clamp32(qint64(Rect.Top) + Rect.Bottom - B);
}

template <typename TPoints>
void AddUnlessRepeated(TPoints& Points, QPoint P)
{
    if (Points.empty() || Points.back() != P) Points.push_back(P);
}

// The polyline element of the drawn figures. Its points are a plain list of
// page points: a figure is never stored nor edited, and a series of a million
// records must not become a million point objects per drawing.
class TYClass_ValueCurveFigure : public TYClass_DrawPolyLine {
    QUARVO_CLASS(TYClass_ValueCurveFigure, TYClass_DrawPolyLine)

public:
    void SetExtention() override
    {
        const QRect r = BoundingRect();
        TYClass_GraphicBasic* b = GetBasic();
        b->SetXPos(r.left());
        b->SetYPos(r.top());
        b->SetXWide(r.width() - 1);
        b->SetYWide(r.height() - 1);
        Runtime.ExtR = {r.left(), r.top(), r.right(), r.bottom()};
    }
    QRegion GetObjectContureRegion(TYL_DestType OutDest, const TWO_System& World,
                                   qint32& ShadeFactor) const override
    {
        const std::unique_ptr<QRegion> region =
            TYClass_PolyPoints::PolygonDrawRegion(Polygon(), OutDest, World, ShadeFactor);
        return region ? *region : QRegion();
    }
    void DrawObjectContureToDevice(TQuarvoDC& DrawDC, const TWO_System& World,
                                   TYL_DrawFillOptions Options) override
    {
        // One device list for every piece the figure draws (the drawer's,
        // shared by the fill and the outline).
        QPolygon& device = Device ? *Device : FDevice;
        device.resize(qsizetype(Points.size()));
        QPoint* d = device.data();
        for (const QPoint& p : std::as_const(Points))
            *d++ = QPoint(World.ConWX(p.x()), World.ConWY(p.y()));
        if (Options & DrawFillOption(YLDT_ForceClosePoly))
            DrawDC.Polygon(device);
        else
            DrawDC.Polyline(device);
    }
    void DrawObjectContureToIO(TY_Quarvo* ParentClass, TYL_DrawFillOptions Options) override
    {
        GetOutLine()->GRFIO_AddPolyline(ParentClass, ElementLayer(), Polygon(),
                                        Options & DrawFillOption(YLDT_ForceClosePoly));
    }
    void DrawObjectHatchToIO(TY_Quarvo* ParentClass) override
    {
        if (const TYClass_GraphicSign* sign = SignOutLine()->GetSign())
            GRFIO_AddPolylineHatch(*sign, ParentClass, ElementLayer(), Polygon());
    }

    // A plain list: a QPolygon appends out of line, a point at a time.
    std::vector<QPoint> Points;
    QPolygon* Device = nullptr;  // not owned; else the figure's own

private:
    // As QPolygon::boundingRect.
    QRect BoundingRect() const
    {
        if (Points.empty()) return {};
        int l = Points.front().x(), r = l, t = Points.front().y(), b = t;
        for (const QPoint& p : Points) {
            l = std::min(l, p.x());
            r = std::max(r, p.x());
            t = std::min(t, p.y());
            b = std::max(b, p.y());
        }
        return QRect(QPoint(l, t), QPoint(r, b));
    }
    // The points for the region and the export, which take a polygon.
    QPolygon Polygon() const { return QPolygon(QList<QPoint>(Points.begin(), Points.end())); }

    QPolygon FDevice;
};

// One temporary polyline element that draws the figures of one operation
// with its own copy of the style; the element is freed on every way out.
class TFigureDrawer {
public:
    TFigureDrawer(const TWO_System& World, TQuarvoDC* DrawDC, TY_Quarvo* ParentClass, quint8 Layer,
                  const TYL_DrawOptions& DrawOpt, TYL_DrawFillOptions Options, bool Turn, qint32 TurnBase,
                  QPolygon* Device = nullptr)
        : FWorld(World), FDrawDC(DrawDC), FParentClass(ParentClass), FDrawOpt(DrawOpt), FOptions(Options),
          FTurn(Turn), FTurnBase(TurnBase), FPoly(TY_Quarvo::CreateRoot<TYClass_ValueCurveFigure>())
    {
        FPoly->Basic()->SetLayer(Layer);
        FPoly->Device = Device;
    }
    TYClass_SignOutLine& Style() { return *FPoly->SignOutLine(); }
    void Draw(const QPoint* Points, size_t Count)
    {
        std::vector<QPoint>& points = FPoly->Points;
        points.resize(Count);
        for (size_t i = 0; i < Count; ++i) {
            const QPoint p = Points[i];
            // A quarter turn about the axis, as the point lists' SwitchXY.
            points[i] = FTurn ? QPoint(p.y(), Clamp32(2 * qint64(FTurnBase) - p.x())) : p;
        }
        FPoly->SimpleSignOutLineOut(FDrawDC, FParentClass, FWorld, FDrawOpt, FOptions);
    }
    // All of Points; without the turn the list is lent to the figure
    // instead of copied, and comes back unchanged.
    void Draw(std::vector<QPoint>& Points)
    {
        if (FTurn) {
            Draw(Points.data(), Points.size());
            return;
        }
        std::swap(FPoly->Points, Points);
        struct TGiveBack {
            std::vector<QPoint>& Lent;
            std::vector<QPoint>& Borrowed;
            ~TGiveBack() { std::swap(Lent, Borrowed); }
        } giveBack{Points, FPoly->Points};
        FPoly->SimpleSignOutLineOut(FDrawDC, FParentClass, FWorld, FDrawOpt, FOptions);
    }

private:
    const TWO_System& FWorld;
    TQuarvoDC* FDrawDC;
    TY_Quarvo* FParentClass;
    const TYL_DrawOptions& FDrawOpt;
    TYL_DrawFillOptions FOptions;
    bool FTurn;
    qint32 FTurnBase;
    QuarvoPtr<TYClass_ValueCurveFigure> FPoly;
};

constexpr TYL_DrawFillOptions kFillOptions =
    DrawFillOption(YLDT_BackFill) | DrawFillOption(YLDT_ForceClosePoly);
constexpr TYL_DrawFillOptions kOutlineOptions =
    DrawFillOption(YLDT_OutLine) | DrawFillOption(YLDT_ForceOpenPoly);

// The points of one series as DrawValueCurve collects them: the fill
// mirrored, the outline mapped (logarithmic axis) and mirrored, with the
// points after which the outline breaks.
class TValueCurve {
public:
    TValueCurve(quint8 Options, const TIntRect& Rect, TFigureDrawer* Fill, TFigureDrawer* Outline,
                double Scale)
        : FRect(Rect), FFill(Fill), FOutline(Outline)
    {
        const bool chart = Options & vco_ChartOrientation;
        FMirrorA = chart ? (Options & vco_Mirror2) : (Options & vco_Mirror1);
        FMirrorB = chart ? (Options & vco_Mirror1) : (Options & vco_Mirror2);
        FCloseToAxis = Options & vco_CloseToAxis;
        FGapClosing = Options & vco_GapClosing;
        FLogarithmic = (Options & vco_Logarithmic) && std::isfinite(Scale) && Scale > 0 &&
                       std::log10(Scale) != 0 && Rect.Bottom != Rect.Top;
        FScale = Scale;
        FLgScale = FLogarithmic ? std::log10(Scale) : 1;
    }

    // The series of Count records, record i read by At(i) once: the rules
    // look at a record and its predecessor only, so a series of a million
    // records needs no list of its values.
    template <typename TAt>
    void Draw(size_t Count, TAt&& At)
    {
        // Mostly one point a record; crossings and axis points grow the lists.
        if (FFill) FFillPoints.reserve(Count + 4);
        if (FOutline) FLinePoints.reserve(Count + 4);
        const qint32 L = FRect.Left;
        TValuePoint prev = At(0);
        if (!prev.Gap) Start(prev);
        for (size_t i = 1; i < Count; ++i) {
            const TValuePoint cur = At(i);
            if (!cur.Gap) {
                if (prev.Gap) {
                    // The series starts anew as at its first record.
                    Start(cur);
                } else {
                    Segment(prev, cur);
                }
            } else if (!prev.Gap) {
                if (FGapClosing) {
                    Segment(prev, cur);
                    AddAxis(L, cur.B);
                } else {
                    AddAxis(L, prev.B);
                }
                Break();
                Flush();
            }
            prev = cur;
        }
        if (!prev.Gap) {
            switch (Side(prev.A, FRect)) {
            case 0:
                AddAxis(L, prev.B);
                Break();
                break;
            case 1:
                AddAxis(FRect.Right, prev.B);
                AddAxis(L, prev.B);
                Break();
                break;
            default: break;
            }
        }
        Flush();
    }

private:
    // The first record of the series, or the first after a gap.
    void Start(const TValuePoint& P)
    {
        switch (Side(P.A, FRect)) {
        case 0:
            AddAxis(FRect.Left, P.B);
            AddBoth(P.A, P.B);
            break;
        case 1:
            AddAxis(FRect.Left, P.B);
            AddAxis(FRect.Right, P.B);
            if (FCloseToAxis) Break();
            break;
        default: break;
        }
    }

    void AddCrossing(const TValuePoint& P0, const TValuePoint& P1, qint32 C)
    {
        qint32 b = 0;
        if (Crossing(P0.A, P0.B, P1.A, P1.B, C, FRect, b)) AddBoth(C, b);
    }

    void Segment(const TValuePoint& P0, const TValuePoint& P1)
    {
        const qint32 L = FRect.Left, R = FRect.Right;
        const int s0 = Side(P0.A, FRect), s1 = Side(P1.A, FRect);
        if (s1 == 0) {
            if (s0 != 0) AddCrossing(P0, P1, s0 < 0 ? L : R);
            AddBoth(P1.A, P1.B);
        } else if (s1 < 0) {
            if (s0 < 0) return;
            if (s0 > 0) AddCrossing(P0, P1, R);
            AddCrossing(P0, P1, L);
            Break();
            Flush();
        } else if (s0 > 0) {
            AddFill(R, P1.B);
        } else {
            if (s0 < 0) AddCrossing(P0, P1, L);
            AddCrossing(P0, P1, R);
            Break();
        }
    }

    QPoint FillPoint(qint32 A, qint32 B) const
    {
        return {FMirrorA ? MirrorA(A, FRect) : A, FMirrorB ? MirrorB(B, FRect) : B};
    }
    qint32 LogB(qint32 B) const
    {
        if (!FLogarithmic) return B;
        const double t = FRect.Top, h = double(FRect.Bottom) - FRect.Top;
        // A value at or above the axis start has no logarithm: it maps to Top.
        const double v = FScale * (B - t) / h;
        const double x = v <= 0 ? 0 : std::log10(v);
        return Clamp32(std::llround(t + h * x / FLgScale));
    }

    void AddFill(qint32 A, qint32 B)
    {
        if (FFill) AddUnlessRepeated(FFillPoints, FillPoint(A, B));
    }
    void AddLine(qint32 A, qint32 B)
    {
        if (!FOutline) return;
        const QPoint p = FillPoint(A, LogB(B));
        if (!FLinePoints.empty() && FLinePoints.back() == p) return;
        FLinePoints.push_back(p);
    }
    void AddBoth(qint32 A, qint32 B)
    {
        AddFill(A, B);
        AddLine(A, B);
    }
    // A point on the axis: the fill's, and the outline's when it runs
    // along the axis.
    void AddAxis(qint32 A, qint32 B)
    {
        AddFill(A, B);
        if (FCloseToAxis) AddLine(A, B);
    }
    // The outline breaks after its last point.
    void Break()
    {
        if (FLinePoints.empty()) return;
        const size_t last = FLinePoints.size() - 1;
        if (FBreaks.empty() || FBreaks.back() != last) FBreaks.push_back(last);
    }

    void Flush()
    {
        const size_t n = FFillPoints.size();
        if (n >= 3) {
            // Two points in a row on the axis line part the fill: the series
            // ran along the axis there.
            const qint32 axis = FMirrorA ? FRect.Right : FRect.Left;
            size_t start = 0;
            for (size_t i = 0; i < n; ++i) {
                const bool cut = i + 1 < n && FFillPoints[i].x() == axis && FFillPoints[i + 1].x() == axis;
                if (!cut && i + 1 < n) continue;
                if (i + 1 - start > 2) {
                    if (start == 0 && i + 1 == n)
                        FFill->Draw(FFillPoints);
                    else
                        FFill->Draw(FFillPoints.data() + start, i + 1 - start);
                }
                start = i + 1;
            }
        }
        FFillPoints.clear();
        const size_t m = FLinePoints.size();
        if (m >= 2) {
            // Pieces end at each break and at the last point.
            size_t start = 0;
            const auto piece = [&](size_t End) {
                if (End + 1 - start > 1) {
                    if (start == 0 && End + 1 == m)
                        FOutline->Draw(FLinePoints);
                    else
                        FOutline->Draw(FLinePoints.data() + start, End + 1 - start);
                }
                start = End + 1;
            };
            for (const size_t b : FBreaks)
                if (b + 1 < m) piece(b);
            piece(m - 1);
        }
        FLinePoints.clear();
        FBreaks.clear();
    }

    const TIntRect FRect;
    TFigureDrawer* FFill;
    TFigureDrawer* FOutline;
    bool FMirrorA = false;
    bool FMirrorB = false;
    bool FCloseToAxis = false;
    bool FGapClosing = false;
    bool FLogarithmic = false;
    double FScale = 0;
    double FLgScale = 1;
    std::vector<QPoint> FFillPoints;
    std::vector<QPoint> FLinePoints;
    std::vector<size_t> FBreaks;  // the outline points after which it breaks, ascending
};

// The middle between two records for the colour bands: the crossing at the
// right border when it lies strictly between them.
QPoint BandMiddle(const TValuePoint& P0, const TValuePoint& P1, const TIntRect& Rect)
{
    if (std::min(P0.A, P1.A) < Rect.Right && Rect.Right < std::max(P0.A, P1.A)) {
        qint32 b = 0;
        if (Crossing(P0.A, P0.B, P1.A, P1.B, Rect.Right, Rect, b)) return {Rect.Right, b};
    }
    return {Clamp32(P0.A + (qint64(P1.A) - P0.A) / 2), Clamp32(P0.B + (qint64(P1.B) - P0.B) / 2)};
}

}  // namespace

QUARVO_CLASS_IMPL(TYClass_ValueCurveFigure)

quint8 ValueCurveOptions(bool Mirror1, bool Mirror2, bool CloseToAxis, bool ChartOrientation, bool GapClosing,
                         bool ColorBands, bool LinkedBand)
{
    quint8 options = 0;
    if (Mirror1) options |= vco_Mirror1;
    if (Mirror2) options |= vco_Mirror2;
    if (CloseToAxis) options |= vco_CloseToAxis;
    if (ChartOrientation) options |= vco_ChartOrientation;
    if (GapClosing) options |= vco_GapClosing;
    if (ColorBands) options |= vco_ColorBands;
    if (LinkedBand) options |= vco_LinkedBand;
    return options;
}

void DrawValueCurve(const TWO_System& World, TQuarvoDC* DrawDC, TY_Quarvo* ParentClass, quint8 Options,
                    const TYClass_SignOutLine& SignOutLine, TYClass_Table& Table, const TIntRect& Rect,
                    quint8 Layer, const TYL_DrawOptions& DrawOpt)
{
    double scale = 0;
    if ((Options & vco_Logarithmic) && Table.GetRecordCount() > 0) {
        // The caller appends the scale record for this call only.
        const int last = Table.GetRecordCount() - 1;
        scale = Table.GetRecord(last)->GetValueReal(kValueB);
        Table.DeleteRecord(last);
    }
    if (Table.GetRecordCount() < 2) return;
    const TYClass_GraphicSign* sign = SignOutLine.GetSign();
    const TYClass_Line* line = SignOutLine.GetOutLine();
    const bool fill =
        !(Options & (vco_ColorBands | vco_LinkedBand)) && sign != nullptr && !sign->IsEmptySign();
    const bool outline = line != nullptr && line->Style() != 0;
    if (!fill && !outline) return;
    const bool turn = Options & vco_ChartOrientation;
    // The fill and the outline draw one after the other: one device list for both.
    QPolygon device;
    TFigureDrawer fillDrawer(World, DrawDC, ParentClass, Layer, DrawOpt, kFillOptions, turn, Rect.Left,
                             &device);
    TFigureDrawer outlineDrawer(World, DrawDC, ParentClass, Layer, DrawOpt, kOutlineOptions, turn, Rect.Left,
                                &device);
    fillDrawer.Style().AssignClass(&SignOutLine);
    outlineDrawer.Style().AssignClass(&SignOutLine);
    TValueCurve curve(Options, Rect, fill ? &fillDrawer : nullptr, outline ? &outlineDrawer : nullptr, scale);
    const TRowReader read(Table, kValueA);
    curve.Draw(read.Count(), read);
}

void DrawColorLegendBands(const TWO_System& World, TQuarvoDC* DrawDC, TY_Quarvo* ParentClass,
                          const TYClass_Table& Table, const TIntRect& Rect, quint8 Layer, bool Bars,
                          bool Switch, bool Mirror, const TYL_DrawOptions& DrawOpt)
{
    const int n = Table.GetRecordCount();
    if (n < 2) return;
    const std::vector<TValuePoint> points = ReadPoints(Table, kValueA);
    // The outline in the band's colour closes the seams between neighbours.
    TFigureDrawer drawer(World, DrawDC, ParentClass, Layer, DrawOpt,
                         kFillOptions | DrawFillOption(YLDT_OutLine), Switch, Rect.Left);
    std::vector<QPoint> polygon;
    auto add = [&](qint64 A, qint32 B) {
        const qint32 a = qint32(std::clamp<qint64>(A, Rect.Left, std::max(Rect.Left, Rect.Right)));
        AddUnlessRepeated(polygon, QPoint(Mirror ? MirrorA(a, Rect) : a, B));
    };
    auto draw = [&](int Record) {
        if (polygon.size() > 2) {
            drawer.Style().SetSolidSingleColor(TWinColor(Table.GetRecord(Record)->GetValueInt(kClassColor)));
            drawer.Draw(polygon.data(), polygon.size());
        }
        polygon.clear();
    };
    if (Bars) {
        for (int i = 1; i < n - 1; i += 2) {
            const TValuePoint &p = points[size_t(i)], &q = points[size_t(i) + 1];
            add(Rect.Left, p.B);
            add(p.A, p.B);
            add(q.A, q.B);
            add(Rect.Left, q.B);
            draw(i);
        }
        return;
    }
    for (int i = 0; i < n; ++i) {
        const TValuePoint& p = points[size_t(i)];
        if (p.Gap) {
            polygon.clear();
            continue;
        }
        if (i == 0 || points[size_t(i) - 1].Gap) {
            add(Rect.Left, p.B);
        } else {
            const QPoint m = BandMiddle(points[size_t(i) - 1], p, Rect);
            add(Rect.Left, m.y());
            add(m.x(), m.y());
        }
        add(p.A, p.B);
        if (i == n - 1 || points[size_t(i) + 1].Gap) {
            add(Rect.Left, p.B);
        } else {
            const QPoint m = BandMiddle(p, points[size_t(i) + 1], Rect);
            add(m.x(), m.y());
            add(Rect.Left, m.y());
        }
        draw(i);
    }
}

void DrawLinkedBand(const TWO_System& World, TQuarvoDC* DrawDC, TY_Quarvo* ParentClass,
                    const TYClass_SignOutLine& SignOutLine, const TYClass_Table& Table, const TIntRect& Rect,
                    quint8 Layer, bool ColorBands, bool Switch, bool Mirror, const TYL_DrawOptions& DrawOpt)
{
    if (ColorBands) return;
    const TYClass_GraphicSign* sign = SignOutLine.GetSign();
    if (!sign || sign->IsEmptySign()) return;
    if (Table.GetRecordCount() < 2) return;
    const std::vector<TValuePoint> curve0 = ReadPoints(Table, kValueA);
    const std::vector<TValuePoint> curve2 = ReadPoints(Table, kValueA2);
    TFigureDrawer drawer(World, DrawDC, ParentClass, Layer, DrawOpt, kFillOptions, Switch, Rect.Left);
    drawer.Style().AssignClass(&SignOutLine);
    // The value-0 curve grows at the front, the value-2 curve at the back,
    // so that the ring runs down one curve and up the other.
    std::deque<QPoint> ring;
    auto add = [&](bool Front, qint32 A, qint32 B) {
        const qint32 a = std::clamp(A, Rect.Left, std::max(Rect.Left, Rect.Right));
        const QPoint p(Mirror ? MirrorA(a, Rect) : a, B);
        if (Front) {
            if (ring.empty() || ring.front() != p) ring.push_front(p);
        } else if (ring.empty() || ring.back() != p) {
            ring.push_back(p);
        }
    };
    auto segment = [&](bool Front, const TValuePoint& P0, const TValuePoint& P1) {
        const int s0 = Side(P0.A, Rect), s1 = Side(P1.A, Rect);
        qint32 b = 0;
        if (s0 != s1) {
            if (s0 != 0 && Crossing(P0.A, P0.B, P1.A, P1.B, s0 < 0 ? Rect.Left : Rect.Right, Rect, b))
                add(Front, s0 < 0 ? Rect.Left : Rect.Right, b);
            if (s1 != 0 && Crossing(P0.A, P0.B, P1.A, P1.B, s1 < 0 ? Rect.Left : Rect.Right, Rect, b))
                add(Front, s1 < 0 ? Rect.Left : Rect.Right, b);
        }
        add(Front, P1.A, P1.B);
    };
    auto draw = [&]() {
        if (ring.size() > 2) {
            const std::vector<QPoint> points(ring.begin(), ring.end());
            drawer.Draw(points.data(), points.size());
        }
        ring.clear();
    };
    for (size_t i = 0; i < curve0.size(); ++i) {
        const TValuePoint& p = curve0[i];
        if (p.Gap) {
            draw();
            continue;
        }
        if (i == 0 || curve0[i - 1].Gap) {
            add(true, p.A, p.B);
            add(false, curve2[i].A, p.B);
        } else {
            segment(true, curve0[i - 1], p);
            segment(false, curve2[i - 1], curve2[i]);
        }
    }
    draw();
}
