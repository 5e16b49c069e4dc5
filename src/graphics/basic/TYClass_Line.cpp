/*
 * Draws a line style in world coordinates, on a device with a pen made from the style or as
 * elements added to an export model, and writes those elements as DXF entities. The Draw methods
 * skip style 0 and hold the pen for the length of the call; the Make methods select no pen
 * themselves and rely on the caller's. An export parent takes precedence over a device. A chain of
 * pen scopes, one per thread, lets CreatePen reuse a pen while the same line and world system are
 * drawn repeatedly. Coordinates stay in world units until DXF_Write converts them.
 */
#include "graphics/basic/TYClass_Line.h"

#include "core/TY_ClassIDTable.h"
#include "core/TY_Resources.h"
#include "graphics/basic/TQuarvoDC.h"
#include "graphics/basic/TQuarvoFigureTarget.h"
#include "graphics/basic/TWO_System.h"
#include "graphics/basic/TYClass_PolyPoints.h"
#include "graphics/basic/TYClass_StylePalettes.h"

#include <algorithm>
#include <cmath>

QUARVO_CLASS_IMPL(TYClass_Line)
QUARVO_ITEMS_IMPL(TYClass_Line)
QUARVO_CLASS_IMPL(TYClass_OutLine)
QUARVO_ITEMS_IMPL(TYClass_OutLine)
QUARVO_CLASS_IMPL(TYClass_GrfExpOutLine)
QUARVO_ITEMS_IMPL(TYClass_GrfExpOutLine)

namespace {

// ---- Captions and images by owner --------------------------------------------------------------

struct TLineChildCaption {
    // Compared with the line's Ident, its number within the owner.
    quint8 Child;
    quint16 Caption;
};
// The caption of a line by its owner: the captions of some of the owner's
// children, else Default. Below: any ancestor is the owner, else only the
// direct parent.
struct TLineOwnerCaption {
    // The class is given by name and turned into an ID when a caption is looked up.
    const char* Owner;
    bool Below;
    quint16 Default;
    std::initializer_list<TLineChildCaption> Children;
};
// Searched from the top, and the first matching owner decides. The symbol row matches at any
// depth, so a line somewhere under a symbol gets 1025 whatever its direct parent is. Below
// TYClass_DataSeqGridLines, child 1 gets 1277 and the other children 1278.
const TLineOwnerCaption kLineOwnerCaptions[] = {
    {"TYClass_GraphicSymbol", true, 1025, {}},
    {"TYClass_SignOutLine", false, 1030, {}},
    {"TYClass_DataSeqGridLines", false, 1278, {{1, 1277}}},
    {"TYClass_DataSeqGrid", false, 3061, {}},
    {"TYClass_WellText", false, 1167, {}},
    {"TYClass_LogTextOptions", false, 1167, {}},
    {"TYClass_SubLayersY1InterbeddingLines", false, 3216, {}},
    {"TYClass_YDChartTemplate", false, 5400, {{3, 3103}, {4, 1277}, {5, 1278}, {7, 5399}}},
    {"TYClass_YDChartTemplateSingleCharts", false, 3103, {}},
    {"TYClass_YReportHeader", false, 3060, {}},
    {"TYClass_GWaterGraphicOptions", false, 1167, {{3, 3241}}},
    {"TYClass_LayerBorders", false, 1213, {{1, 1212}}},
    {"TYClass_LogTable", false, 1167, {{2, 1165}, {3, 1213}}},
    {"TYClass_ReportLayout", false, 3098, {{5, 1030}, {6, 3097}}},
    {"TYClass_SampleGraphicOptions", false, 3236, {{2, 3237}, {3, 3235}}},
    {"TYClass_SampleTable", false, 1167, {{1, 1212}, {2, 1213}}},
    {"TYClass_SubLayersKORUNELines", false, 3218, {{1, 3216}, {2, 3217}}},
    {"TYClass_YDChartLineConnection", false, 5840, {}},
};

bool LineOwnerIs(const TY_Quarvo& Line, const char* Owner, bool Below)
{
    const quint16 id = QuarvoTableClassID(QString::fromLatin1(Owner));
    // A name the class table does not know counts as no match, so the search goes on with the next
    // owner instead of asking for a parent with ID 0.
    if (id == 0) return false;
    return Below ? Line.HasAsParent(id) : Line.HasAsDirectParent(id);
}

// The standard DXF lineweights in hundredths of a millimetre.
constexpr int kDXFLineWeights[] = {0,  5,  9,  13, 15, 18,  20,  25,  30,  35,  40,  50,
                                   53, 60, 70, 80, 90, 100, 106, 120, 140, 158, 200, 211};

// Turns a world coordinate into the whole number an export point list holds. In the default
// rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
qint32 ExportValue(double V)
{
    const double r = std::nearbyint(V);
    // NaN is the one value that differs from itself. It has to be caught here, because clamp would
    // pass it on to the cast.
    if (!(r == r)) return 0;
    // Converting a double outside the integer's range is undefined, so the value is limited first;
    // infinities end at the limits.
    return qint32(std::clamp(r, -2147483648.0, 2147483647.0));
}

// Selects a pen on the device for the lifetime of the guard. The pen
// selected already needs neither the selection nor its restoring (a
// symbol's lines select the pen its figures have selected).
class TPenSelection {
public:
    // A null device is accepted and turns the guard into a no-op, which is how exporting callers
    // switch it off. The comparison is made once, here, and the destructor follows its result.
    TPenSelection(TQuarvoDC* DC, const TQuarvoPen& Pen) : FDC(DC && !(DC->Pen() == Pen) ? DC : nullptr)
    {
        if (FDC) FOld = FDC->SelectPen(Pen);
    }
    ~TPenSelection()
    {
        if (FDC) FDC->SelectPen(FOld);
    }
    // A copy would put the old pen back a second time, possibly after another one had been
    // selected.
    TPenSelection(const TPenSelection&) = delete;
    TPenSelection& operator=(const TPenSelection&) = delete;

private:
    TQuarvoDC* FDC;
    TQuarvoPen FOld;
};

// Selects a brush for the lifetime of the guard. Unlike the pen guard it does not compare first,
// so a given device gets a selection at both ends.
class TBrushSelection {
public:
    TBrushSelection(TQuarvoDC* DC, const TQuarvoBrush& Brush) : FDC(DC)
    {
        if (FDC) FOld = FDC->SelectBrush(Brush);
    }
    ~TBrushSelection()
    {
        if (FDC) FDC->SelectBrush(FOld);
    }
    TBrushSelection(const TBrushSelection&) = delete;
    TBrushSelection& operator=(const TBrushSelection&) = delete;

private:
    TQuarvoDC* FDC;
    TQuarvoBrush FOld;
};

}  // namespace

// ---- Line style ------------------------------------------------------------------------------

void TYClass_Line::InitProperties()
{
    inherited::InitProperties();
    // InitItems reports which items it has just created. Defaults go to those alone, so a value
    // that is already there is not overwritten.
    const TQuarvoItemsCreated created = InitItems(QItems);
    if (created.Created(1)) SetStyle(1);
    if (created.Created(3)) SetExtendedPen(true);
    // Hundredths of a millimetre, so a new line is 0.1 mm wide.
    if (created.Created(5)) SetWidthHMM(10);
}

// Takes the first owner in the table that fits, then its entry for this Ident, else the owner's
// default. A line in TYClass_LogTable gets 1165 as child 2, 1213 as child 3 and 1167 otherwise.
// Without a known owner the caption is the same as for a symbol's line.
QString TYClass_Line::GetUserClassName() const
{
    for (const TLineOwnerCaption& o : kLineOwnerCaptions) {
        if (!LineOwnerIs(*this, o.Owner, o.Below)) continue;
        for (const TLineChildCaption& c : o.Children)
            if (c.Child == Ident) return GetResString(c.Caption);
        return GetResString(o.Default);
    }
    return GetResString(1025);
}

// An outline is recognised at any depth below its container. The other cases depend on Ident,
// which has a meaning just within the direct parent, so they test that parent alone.
qint32 TYClass_Line::GetImageIndex() const
{
    if (LineOwnerIs(*this, "TYClass_OutLine", true) || LineOwnerIs(*this, "TYClass_SignOutLine", true))
        return 31;
    if ((Ident == 3 && LineOwnerIs(*this, "TYClass_GWaterGraphicOptions", false)) ||
        (Ident == 2 && LineOwnerIs(*this, "TYClass_SampleGraphicOptions", false)))
        return 19;
    if (Ident == 5 && LineOwnerIs(*this, "TYClass_ReportLayout", false)) return 31;
    return 87;
}

// Maps Qt's pen styles to the numbers of the style palette. A custom dash pattern has no number
// here and leaves the current style as it is.
void TYClass_Line::SetPlatformPenStyle(Qt::PenStyle Value)
{
    switch (Value) {
    case Qt::SolidLine: SetStyle(1); break;
    case Qt::DashLine: SetStyle(2); break;
    case Qt::DotLine: SetStyle(3); break;
    case Qt::DashDotLine: SetStyle(4); break;
    case Qt::DashDotDotLine: SetStyle(5); break;
    case Qt::NoPen: SetStyle(0); break;
    default: break;
    }
}

// Without a palette or an entry for the style the result is 0, which is PS_SOLID, so an unknown
// style counts as a solid line.
quint32 TYClass_Line::WinStyle() const
{
    const TYClass_PenStylePalette* palette = QuarvoPenStylePalette();
    const TYClass_NamedPenStyle* entry = palette ? palette->EntryAt(Style()) : nullptr;
    return entry ? entry->WinPenStyle() : 0;
}

namespace {

// The innermost pen scope of this thread's drawing.
thread_local TLinePenScope* tLinePenScope = nullptr;

// Makes the pen for one line. Style 0 gives the null pen, a line without ExtendedPen a plain pen
// with Width as it stands, and the rest a geometric pen whose width and dashes follow the world
// system.
TQuarvoPen MakeLinePen(const TYClass_Line& Line, const TWO_System& World)
{
    const quint8 lineStyle = Line.Style();
    if (lineStyle == 0) return TQuarvoPen::Null();
    const TYClass_PenStylePalette* palette = QuarvoPenStylePalette();
    const TYClass_NamedPenStyle* entry = palette ? palette->EntryAt(lineStyle) : nullptr;
    // As WinStyle, from the entry looked up once.
    const quint32 style = entry ? entry->WinPenStyle() : 0;
    // Width goes in without conversion here, so this pen does not grow with the zoom as the
    // geometric one below does.
    if (!Line.ExtendedPen()) return TQuarvoPen::Create(style, Line.Width(), Line.Color());
    // Hundredths of a millimetre to world units (tenths), then to pixels:
    // the line keeps its printed width at every zoom.
    const qint32 w = World.ConWS(Line.WidthHMM() / 10.0);
    if (style != PS_SOLID) {
        // The dash pattern is needed for non-solid styles alone. The pointer may be null, which
        // the loop condition checks on each pass.
        const TYClass_UserPenStyleItems* items = entry ? entry->UserPenStyleItems() : nullptr;
        std::vector<qint32> dashes;
        for (int i = 0; items && i < items->Count(); ++i) {
            const TYClass_UserPenStyleItem* item = items->ItemAt(i);
            // Dash and space alternate in the order a user style expects. Lengths are in
            // hundredths of a millimetre like the width: a DashLen of 300 is 30 world units, or 3
            // mm, before it is scaled to pixels.
            dashes.push_back(World.ConWS(item->DashLen() / 10.0));
            dashes.push_back(World.ConWS(item->SpaceLen() / 10.0));
        }
        // A dash style without dash items has no pattern a geometric pen
        // could take: the line is solid.
        if (!dashes.empty()) return TQuarvoPen::Geometric(PS_USERSTYLE, w, Line.Color(), std::move(dashes));
    }
    return TQuarvoPen::Geometric(PS_SOLID, w, Line.Color());
}

}  // namespace

// Opens a scope in which CreatePen makes the pen for this line and world system at most once until
// Forget is called. Both are kept by reference and must outlive the scope; the pen itself is made
// on first demand.
TLinePenScope::TLinePenScope(const TYClass_Line& Line, const TWO_System& World)
    : FLine(Line), FWorld(World), FOuter(tLinePenScope)
{
    tLinePenScope = this;
}

TLinePenScope::~TLinePenScope()
{
    // Puts the enclosing scope back, so scopes have to end in the reverse order of their start and
    // on the thread that opened them.
    tLinePenScope = FOuter;
}

// Marks the stored pen of this line as out of date in all nested scopes of the calling thread. A
// line changed inside its scope needs this call, or CreatePen goes on returning the pen made from
// its old values.
void TLinePenScope::Forget(const TYClass_Line& Line)
{
    for (TLinePenScope* s = tLinePenScope; s; s = s->FOuter)
        if (&s->FLine == &Line) s->FMade = false;
}

TQuarvoPen TYClass_Line::CreatePen(const TWO_System& World) const
{
    TLinePenScope* scope = tLinePenScope;
    // Just the innermost scope is consulted, and line and world system are compared by address. An
    // equal copy of the line, or a line whose scope lies further out, gets a newly made pen.
    if (!scope || &scope->FLine != this || &scope->FWorld != &World) return MakeLinePen(*this, World);
    if (!scope->FMade) {
        scope->FPen = MakeLinePen(*this, World);
        scope->FMade = true;
    }
    return scope->FPen;
}

// The basic device path: leave on style 0, hold the pen, let the world system convert and draw.
// The other device methods follow the same steps.
void TYClass_Line::DrawDCWorld(TQuarvoDC& DC, const TWO_System& World, double X1, double Y1, double X2,
                               double Y2) const
{
    if (Style() == 0) return;
    // The guard needs a name. An unnamed temporary would end with this statement and put the old
    // pen back before the line is drawn.
    TPenSelection pen(&DC, CreatePen(World));
    World.Line(DC, X1, Y1, X2, Y2);
}

// The end points are device coordinates already; the world system is needed just to size the pen.
void TYClass_Line::DrawDCDevice(TQuarvoDC& DC, const TWO_System& World, qint32 X1, qint32 Y1, qint32 X2,
                                qint32 Y2) const
{
    if (Style() == 0) return;
    TPenSelection pen(&DC, CreatePen(World));
    DC.MoveTo(X1, Y1);
    DC.LineTo(X2, Y2);
}

void TYClass_Line::DrawExpWorld(TY_Quarvo* ParentClass, const TWO_System& World, quint8 Layer, double X1,
                                double Y1, double X2, double Y2) const
{
    Q_UNUSED(World);
    // The end points are added in world units, because the conversion to DXF coordinates waits
    // until the element is written.
    if (Style() != 0) GRFIO_AddLine(ParentClass, Layer, X1, Y1, X2, Y2);
}

// The common entry for both outputs. With an export parent the device is ignored even if one is
// given, and with neither nothing happens.
void TYClass_Line::DrawWorld(TQuarvoDC* DC, TY_Quarvo* ParentClass, const TWO_System& World, quint8 Layer,
                             double X1, double Y1, double X2, double Y2) const
{
    if (ParentClass)
        DrawExpWorld(ParentClass, World, Layer, X1, Y1, X2, Y2);
    else if (DC)
        DrawDCWorld(*DC, World, X1, Y1, X2, Y2);
}

void TYClass_Line::DrawDCWorldAnstrich(TQuarvoDC& DC, const TWO_System& World, int C, double X1, double Y1,
                                       double X2, double Y2, double X3, double Y3, double X4, double Y4) const
{
    if (Style() == 0) return;
    TPenSelection pen(&DC, CreatePen(World));
    // The unnamed target lives to the end of this statement, so it is gone before the pen guard
    // restores the old pen.
    TQuarvoDeviceTarget(&DC, World).Anstrich(*this, C, X1, Y1, X2, Y2, X3, Y3, X4, Y4);
}

// The export form selects no pen, since no device takes part.
void TYClass_Line::DrawExpWorldAnstrich(TY_Quarvo* ParentClass, const TWO_System& World, quint8 Layer, int C,
                                        double X1, double Y1, double X2, double Y2, double X3, double Y3,
                                        double X4, double Y4) const
{
    if (Style() == 0) return;
    TQuarvoExportTarget(ParentClass, Layer, World).Anstrich(*this, C, X1, Y1, X2, Y2, X3, Y3, X4, Y4);
}

void TYClass_Line::DrawWorldAnstrich(TQuarvoDC* DC, TY_Quarvo* ParentClass, const TWO_System& World,
                                     quint8 Layer, int C, double X1, double Y1, double X2, double Y2,
                                     double X3, double Y3, double X4, double Y4) const
{
    if (ParentClass)
        DrawExpWorldAnstrich(ParentClass, World, Layer, C, X1, Y1, X2, Y2, X3, Y3, X4, Y4);
    else if (DC)
        DrawDCWorldAnstrich(*DC, World, C, X1, Y1, X2, Y2, X3, Y3, X4, Y4);
}

// Unlike DrawWorld, this neither checks the style nor selects a pen. A caller drawing on a device
// selects the pen first, as DrawWorldSpecial does for its figures.
void TYClass_Line::MakeLine(TQuarvoDC* DC, TY_Quarvo* ParentClass, const TWO_System& World, quint8 Layer,
                            double X1, double Y1, double X2, double Y2) const
{
    TQuarvoTwinTarget(DC, ParentClass, World, Layer)->Line(*this, X1, Y1, X2, Y2);
}

void TYClass_Line::MakeLine(TQuarvoDC* DC, TY_Quarvo* ParentClass, const TWO_System& World, quint8 Layer,
                            QPointF P1, QPointF P2) const
{
    MakeLine(DC, ParentClass, World, Layer, P1.x(), P1.y(), P2.x(), P2.y());
}

// For a filled circle on a device the brush is the caller's business too; TSpecialPattern::Dots
// selects a solid one before it calls this.
void TYClass_Line::MakeCircle(TQuarvoDC* DC, TY_Quarvo* ParentClass, const TWO_System& World, quint8 Layer,
                              double X, double Y, double R, bool ForceFill) const
{
    TQuarvoTwinTarget(DC, ParentClass, World, Layer)->Circle(*this, X, Y, R, ForceFill);
}

void TYClass_Line::MakeCircle(TQuarvoDC* DC, TY_Quarvo* ParentClass, const TWO_System& World, quint8 Layer,
                              QPointF P, double R, bool ForceFill) const
{
    MakeCircle(DC, ParentClass, World, Layer, P.x(), P.y(), R, ForceFill);
}

void TYClass_Line::DrawCircle(TQuarvoDC* DC, TY_Quarvo* ParentClass, const TWO_System& World, quint8 Layer,
                              double X, double Y, double R, bool ForceFill) const
{
    Q_UNUSED(ForceFill);
    if (Style() == 0) return;
    // When exporting, the guard gets a null device, so a device passed along keeps its pen.
    TPenSelection pen(ParentClass ? nullptr : DC, CreatePen(World));
    MakeCircle(DC, ParentClass, World, Layer, X, Y, R, false);
}

void TYClass_Line::DrawCircle(TQuarvoDC& DC, const TWO_System& World, double X, double Y, double R) const
{
    if (Style() == 0) return;
    TPenSelection pen(&DC, CreatePen(World));
    World.Circle(DC, X, Y, R);
}

void TYClass_Line::DrawRectangle(TQuarvoDC& DC, const TWO_System& World, double X1, double Y1, double X2,
                                 double Y2) const
{
    if (Style() == 0) return;
    TPenSelection pen(&DC, CreatePen(World));
    World.Rectangle(DC, X1, Y1, X2, Y2);
}

// The first two points span the box of the full ellipse. The third and fourth give the start and
// the end of the arc, which runs counter-clockwise between them.
void TYClass_Line::MakeArcChordPie(TQuarvoDC* DC, TY_Quarvo* ParentClass, const TWO_System& World,
                                   quint8 Layer, TSymDrawType What, double X1, double Y1, double X2,
                                   double Y2, double X3, double Y3, double X4, double Y4) const
{
    TQuarvoTwinTarget(DC, ParentClass, World, Layer)
        ->ArcChordPie(*this, What, X1, Y1, X2, Y2, X3, Y3, X4, Y4);
}

void TYClass_Line::MakeArcChordPie(TQuarvoDC* DC, TY_Quarvo* ParentClass, const TWO_System& World,
                                   quint8 Layer, TSymDrawType What, QPointF P1, QPointF P2, QPointF P3,
                                   QPointF P4) const
{
    MakeArcChordPie(DC, ParentClass, World, Layer, What, P1.x(), P1.y(), P2.x(), P2.y(), P3.x(), P3.y(),
                    P4.x(), P4.y());
}

void TYClass_Line::DrawArcChordPie(TQuarvoDC* DC, TY_Quarvo* ParentClass, const TWO_System& World,
                                   quint8 Layer, TSymDrawType What, double X1, double Y1, double X2,
                                   double Y2, double X3, double Y3, double X4, double Y4) const
{
    if (Style() == 0) return;
    // The arc itself goes through MakeArcChordPie, which leaves the pen to its caller, so the pen
    // must be held around that call.
    TPenSelection pen(ParentClass ? nullptr : DC, CreatePen(World));
    MakeArcChordPie(DC, ParentClass, World, Layer, What, X1, Y1, X2, Y2, X3, Y3, X4, Y4);
}

// ---- Special patterns ------------------------------------------------------------------------

namespace {

// One pass of DrawWorldSpecial: the figures of one pattern at one x shift.
class TSpecialPattern {
public:
    // Line and World are kept as references and the device and export parent as plain pointers, so
    // an object must not outlive the call that made it. P is the period along y.
    TSpecialPattern(const TYClass_Line& Line, TQuarvoDC* DC, TY_Quarvo* ParentClass, const TWO_System& World,
                    quint8 Layer, double Y1, double Y2, qint32 P)
        : FLine(Line), FDC(DC), FParent(ParentClass), FWorld(World), FLayer(Layer), FY1(Y1), FY2(Y2), FP(P)
    {
    }

    void VerticalLine(double X) const { FLine.DrawWorld(FDC, FParent, FWorld, FLayer, X, FY1, X, FY2); }
    // A dash per period from its start for P - Gap; the rest of the height
    // gets a last dash of at most P - Gap.
    void DashedLine(double X, qint32 Gap) const
    {
        if (FP <= 0) return;
        // With a period of 60, a gap of 20 and a height of 150, the dashes run from 0 to 40 and
        // from 60 to 100. The remaining 30 are shorter than a dash, so the last one runs from 120
        // to 150.
        const qint32 dash = FP - Gap;
        const qint32 n = Periods();
        // Each start is computed from k rather than added up, so rounding errors do not grow along
        // the line.
        for (qint32 k = 0; k < n; ++k)
            FLine.DrawWorld(FDC, FParent, FWorld, FLayer, X, FY1 + double(k) * FP, X,
                            FY1 + double(k) * FP + dash);
        const double rest = (FY2 - FY1) - double(n) * FP;
        if (rest > 0) {
            const double y = FY1 + double(n) * FP;
            FLine.DrawWorld(FDC, FParent, FWorld, FLayer, X, y, X, y + std::min(rest, double(dash)));
        }
    }
    // Filled dots or open circles, one per full period at 5/6 of it.
    void Dots(double X, double R, bool Filled) const
    {
        if (FP <= 0) return;
        // Whole-number division: a period of 60 gives 10 and puts the centres at 50, 110 and so
        // on. What remains after the last full period gets no dot.
        const qint32 s6 = FP / 6;
        std::optional<TBrushSelection> brush;
        // The optional keeps the brush selected beyond this statement until the method ends. An
        // export has no brush; there the Filled flag passed to MakeCircle tells the target.
        if (Filled && !FParent) brush.emplace(FDC, TQuarvoBrush::Solid(FLine.Color()));
        for (qint32 k = 0; k < Periods(); ++k)
            FLine.MakeCircle(FDC, FParent, FWorld, FLayer, X, FY1 + double(k) * FP + 5 * s6, R, Filled);
    }
    // Arcs that bulge alternately left and right.
    void Wave(double X) const;
    void SawTooth(double X) const;
    void HalfCircles(double X) const
    {
        if (FP <= 0) return;
        // h is a whole number while mid keeps the fraction: a period of 25 gives a box 24 wide and
        // 25 high, and both end points lie exactly at half its height.
        const qint32 h = FP / 2;
        for (qint32 k = 0; k < Periods(); ++k) {
            const double top = FY1 + double(k) * FP;
            const double mid = top + FP / 2.0;
            // From the left middle point counter-clockwise to the right one:
            // the lower half.
            FLine.MakeArcChordPie(FDC, FParent, FWorld, FLayer, SymArc, X - h, top, X + h, top + FP, X - h,
                                  mid, X + h, mid);
        }
    }
    // Draws two rails and the rungs between them. The rails come before the check of the period,
    // so they appear even when no rungs can be placed.
    void Ladder(double X, qint32 Breite) const
    {
        const qint32 b = Breite / 2;
        VerticalLine(X - b);
        VerticalLine(X + b);
        if (FP <= 0) return;
        // Counting starts at 1, so the top has no rung of its own: a height of 100 with a period
        // of 30 gets rungs at 30, 60 and 90.
        for (qint32 k = 1; k <= Periods(); ++k) {
            const double y = FY1 + double(k) * FP;
            FLine.DrawWorld(FDC, FParent, FWorld, FLayer, X - b, y, X + b, y);
        }
    }

private:
    // Full periods that fit the height, 2 for 150 and a period of 60. If Y2 lies above Y1 the
    // result is zero or negative, and the loops that use it do not run.
    qint32 Periods() const { return FP > 0 ? qint32(std::trunc((FY2 - FY1) / FP)) : 0; }
    void Straight(double X1, double Y1, double X2, double Y2) const
    {
        // The joints of the wave meet exactly: a line of no length is not drawn.
        if (X1 == X2 && Y1 == Y2) return;
        FLine.DrawWorld(FDC, FParent, FWorld, FLayer, X1, Y1, X2, Y2);
    }

    const TYClass_Line& FLine;
    TQuarvoDC* FDC;
    TY_Quarvo* FParent;
    const TWO_System& FWorld;
    quint8 FLayer;
    double FY1, FY2;
    // The period in world units. With zero or less the repeating figures are left out, while plain
    // vertical lines are still drawn.
    qint32 FP;
};

// Builds the wave from arcs of a circle with the period as diameter, its centre moved aside by a
// quarter period. For a period of 60, r is 30, q is 15 and o is 4. The arc's ends then lie 26
// above and below the centre, and since 15² + 26² = 901 is nearly 30², they meet the axis at X.
void TSpecialPattern::Wave(double X) const
{
    if (FP <= 0) return;
    const qint32 r = FP / 2;
    const double q = std::nearbyint(0.25 * FP);
    // The overlap puts the arc's ends on the circle, at the height where its
    // chord is 0.8540806854635 of the diameter.
    const double o = std::nearbyint(FP / 2.0 - 0.8540806854635 * FP / 2.0);
    // The height one arc covers, 60 - 2 * 4 = 52 in that example. It is less than the period, so
    // the boxes of neighbouring arcs overlap.
    const double t = FP - 2 * o;
    // Keeps the division below from meeting a zero step.
    if (t <= 0) return;
    // A height of 150 takes two full arcs of 52 and leaves 46 for a shortened one.
    const qint32 n = qint32(std::trunc((FY2 - FY1) / t));
    const double rest = (FY2 - FY1) - n * t;
    // The height the wave has reached. Each arc first closes the gap from here to its own start,
    // then moves this on to its end.
    double cy = FY1;
    auto arc = [&](qint32 k, double EndY, double EndX) {
        // The box starts o above the point where the arc leaves the axis. With a period of 60 the
        // first box runs from -4 to 56 and its arc from 0 to 52.
        const double yk = FY1 + k * t - o;
        const double shift = k % 2 == 0 ? q : -q;
        Straight(X, cy, X, yk + o);
        // Counter-clockwise from the upper to the lower end bulges left (the
        // circle lies right of x), from the lower to the upper one right.
        const double sx = X, sy = yk + o;
        // The arc is drawn counter-clockwise in both branches, so swapping start and end is what
        // changes the side. The shift of the centre has to change with it, which is why both
        // depend on the same parity.
        if (k % 2 == 0)
            FLine.MakeArcChordPie(FDC, FParent, FWorld, FLayer, SymArc, X - r + shift, yk, X + r + shift,
                                  yk + FP, sx, sy, EndX, EndY);
        else
            FLine.MakeArcChordPie(FDC, FParent, FWorld, FLayer, SymArc, X - r + shift, yk, X + r + shift,
                                  yk + FP, EndX, EndY, sx, sy);
        cy = EndY;
    };
    for (qint32 k = 0; k < n; ++k) {
        const double yk = FY1 + k * t - o;
        arc(k, yk + FP - o, X);
    }
    // A remainder of five world units, half a millimetre, or less is not drawn.
    if (rest > 5) {
        // The last arc ends where its circle meets the height reached.
        const double yk = FY1 + n * t - o;
        const double cx = X + (n % 2 == 0 ? q : -q);
        // For the height of 150 the third box starts at 100 and its centre is at 130. So dy is 20,
        // dx is the root of 900 - 400, about 22.4, and the arc ends about 7.4 left of X.
        const double dy = FY2 - (yk + FP / 2.0);
        // r is cut to a whole number, so dy can come out slightly larger than r; the limit keeps a
        // negative number away from the root.
        const double dx = std::sqrt(std::max(0.0, double(r) * r - dy * dy));
        // The circle crosses this height twice. Even arcs bulge left and take the left crossing,
        // odd ones the right.
        arc(n, FY2, n % 2 == 0 ? cx - dx : cx + dx);
    }
}

// Each tooth slants left by half a period while going down one, then returns horizontally to X,
// where the next one starts.
void TSpecialPattern::SawTooth(double X) const
{
    if (FP <= 0) return;
    const qint32 h = FP / 2;
    const qint32 n = Periods();
    for (qint32 k = 0; k < n; ++k) {
        const double y = FY1 + double(k) * FP;
        FLine.DrawWorld(FDC, FParent, FWorld, FLayer, X, y, X - h, y + FP);
        FLine.DrawWorld(FDC, FParent, FWorld, FLayer, X - h, y + FP, X, y + FP);
    }
    const double rest = (FY2 - FY1) - double(n) * FP;
    if (rest > 0) {
        const double y = FY1 + double(n) * FP;
        // A partial tooth keeps the slope: with a period of 60 and 30 left over it stops 15 left
        // of X, and no horizontal stroke follows.
        FLine.DrawWorld(FDC, FParent, FWorld, FLayer, X, y, X - std::nearbyint(rest * h / FP), y + rest);
    }
}

}  // namespace

// Draws one of the numbered column patterns between Y1 and Y2 around X1. Par1 is the period. Par2
// is the gap of the dashes in type 2 and twice the offset of the side line in types 7 and 11.
// Breite counts for the ladders 13 and 14 alone.
void TYClass_Line::DrawWorldSpecial(TQuarvoDC* DC, TY_Quarvo* ParentClass, const TWO_System& World,
                                    quint8 Layer, int SpecialType, double X1, double Y1, double Y2,
                                    qint32 Breite, qint32 Par1, qint32 Par2, bool Doppelt,
                                    bool Welle2Dash) const
{
    if (Style() == 0) return;
    TQuarvoDC* dc = ParentClass ? nullptr : DC;
    // The arcs and circles rely on this pen, because the Make methods select none. The straight
    // pieces pass through DrawWorld, whose own guard finds the pen already selected and leaves it
    // alone.
    TPenSelection pen(dc, CreatePen(World));
    const qint32 p = Par1;
    // Both offsets are cut to whole numbers: a period of 60 gives 10 for s6 and 15 for s4.
    const qint32 s6 = p / 6;
    const qint32 s4 = p / 4;
    const TSpecialPattern pattern(*this, DC, ParentClass, World, Layer, Y1, Y2, p);
    // "Double" draws the pattern twice, shifted by -s6 and +s6.
    auto twice = [&](auto&& Draw) {
        if (Doppelt) {
            Draw(X1 - s6);
            Draw(X1 + s6);
        } else {
            Draw(X1);
        }
    };
    // Dots move apart by s4 instead of s6. Their radius can be s6, and two columns only s6 to each
    // side of X1 would touch.
    auto dotsAt = [&](double R, bool Filled) {
        if (Doppelt) {
            pattern.Dots(X1 - s4, R, Filled);
            pattern.Dots(X1 + s4, R, Filled);
        } else {
            pattern.Dots(X1, R, Filled);
        }
    };
    try {
        switch (SpecialType) {
        case 1: twice([&](double x) { pattern.VerticalLine(x); }); break;
        case 2: twice([&](double x) { pattern.DashedLine(x, Par2); }); break;
        case 3:
            if (!Doppelt) {
                pattern.Wave(X1);
            } else {
                pattern.Wave(X1 - s6);
                if (Welle2Dash && dc) {
                    // The second wave dotted, on a device only.
                    QuarvoPtr<TYClass_Line> dotted = TY_Quarvo::CreateRoot<TYClass_Line>();
                    // The attributes are taken over before the style is set; the other way round
                    // the assignment would put the old style back.
                    dotted->AssignClass(this);
                    dotted->SetStyle(3);
                    // The arcs of the copy need its own pen on the device. This guard ends before
                    // the outer one, so the line's normal pen is back in between.
                    TPenSelection dottedPen(dc, dotted->CreatePen(World));
                    TSpecialPattern(*dotted, DC, ParentClass, World, Layer, Y1, Y2, p).Wave(X1 + s6);
                } else {
                    pattern.Wave(X1 + s6);
                }
            }
            break;
        case 4:
            if (Doppelt) {
                // Teeth reach p / 2 to the left of their axis. Moving the axis right by s4 centres
                // them: for a period of 60 they lie between X1 - 15 and X1 + 15 before the
                // doubling shift.
                pattern.SawTooth(X1 + s4 - s6);
                pattern.SawTooth(X1 + s4 + s6);
            } else {
                pattern.SawTooth(X1 + s4);
            }
            break;
        case 5: pattern.HalfCircles(X1); break;
        case 6: dotsAt(s6, true); break;
        case 7:
            // The line stands left of X1 by half of Par2 and the dots right of it by a quarter
            // period.
            pattern.VerticalLine(X1 - Par2 / 2);
            pattern.Dots(X1 + s4, s6, true);
            break;
        case 8:
            pattern.Dots(X1 - s4, s6, true);
            pattern.Dots(X1 + s4, s6, true);
            pattern.VerticalLine(X1);
            break;
        // The radius is one world unit whatever the period is, so these are open points rather
        // than the sized circles of type 10.
        case 9: dotsAt(1, false); break;
        case 10: dotsAt(s6, false); break;
        case 11:
            pattern.VerticalLine(X1 - Par2 / 2);
            pattern.Dots(X1 + s4, s6, false);
            break;
        case 12:
            pattern.Dots(X1 - s4, s6, false);
            pattern.Dots(X1 + s4, s6, false);
            pattern.VerticalLine(X1);
            break;
        case 13: pattern.Ladder(X1, Breite); break;
        case 14:
            pattern.Ladder(X1, Breite);
            pattern.VerticalLine(X1);
            break;
        // An unknown type draws nothing.
        default: break;
        }
    } catch (...) {
        // A pattern that fails leaves the column without it; the pen comes back.
    }
}

// ---- Export ----------------------------------------------------------------------------------

TYClass_GrfExpOutLine* TYClass_Line::AddExportOutLine(TYClass_GrfExpElements* Elements, quint8 Layer,
                                                      int OutLineType, std::initializer_list<double> Values,
                                                      bool Closed) const
{
    // With no element list there is nothing to add to, and the null is passed back. The callers
    // that add points afterwards check for it.
    if (!Elements) return nullptr;
    auto* e = Elements->AddClassToCollection<TYClass_GrfExpOutLine>();
    // The element takes over this line's attributes, which DXF_Write later reads through Line()
    // for colour, linetype and weight.
    e->Line()->AssignClass(this);
    e->SetOutLineType(TGrfExpOutLineType(OutLineType));
    e->GrfExpBaseInfo()->SetLayer(Layer);
    for (double v : Values)
        e->GrfExpBaseInfo()->Points()->AddPoint(ExportValue(v));
    e->Closed = Closed;
    return e;
}

// Four values are two points, fewer than the three from which DXF_Write makes a polyline, so this
// ends up as a LINE.
TYClass_GrfExpOutLine* TYClass_Line::GRFIO_AddLine(TY_Quarvo* AGRFIOClass, quint8 Layer, double X1, double Y1,
                                                   double X2, double Y2) const
{
    return AddExportOutLine(GrfExpElementsOf(AGRFIOClass), Layer, exolt_linepoly, {X1, Y1, X2, Y2}, false);
}

// The radius takes the third place in the point list, where the other figures hold an x; DXF_Write
// reads it from there for circles.
TYClass_GrfExpOutLine* TYClass_Line::GRFIO_AddCircle(TY_Quarvo* AGRFIOClass, quint8 Layer, double X1,
                                                     double Y1, double R) const
{
    return AddExportOutLine(GrfExpElementsOf(AGRFIOClass), Layer, exolt_circle, {X1, Y1, R}, false);
}

// Values 0 to 3 are the box of the full circle, 4 and 5 the start point, 6 and 7 the end point.
// DXF_Write relies on this order.
TYClass_GrfExpOutLine* TYClass_Line::GRFIO_AddArc(TY_Quarvo* AGRFIOClass, quint8 Layer, double X1, double Y1,
                                                  double X2, double Y2, double X3, double Y3, double X4,
                                                  double Y4) const
{
    return AddExportOutLine(GrfExpElementsOf(AGRFIOClass), Layer, exolt_arc, {X1, Y1, X2, Y2, X3, Y3, X4, Y4},
                            false);
}

// The two points are opposite corners of the box; centre and axes are worked out when the element
// is written.
TYClass_GrfExpOutLine* TYClass_Line::GRFIO_AddEllipse(TY_Quarvo* AGRFIOClass, quint8 Layer, double X1,
                                                      double Y1, double X2, double Y2) const
{
    return AddExportOutLine(GrfExpElementsOf(AGRFIOClass), Layer, exolt_ellipse, {X1, Y1, X2, Y2}, false);
}

TYClass_GrfExpOutLine* TYClass_Line::GRFIO_AddRectangle(TY_Quarvo* AGRFIOClass, quint8 Layer, double X1,
                                                        double Y1, double X2, double Y2) const
{
    // The element is created without points, and the point list then makes the corners from the
    // rounded values.
    TYClass_GrfExpOutLine* e =
        AddExportOutLine(GrfExpElementsOf(AGRFIOClass), Layer, exolt_linepoly, {}, true);
    if (e)
        e->GrfExpBaseInfo()->Points()->AddRectangle(ExportValue(X1), ExportValue(Y1), ExportValue(X2),
                                                    ExportValue(Y2));
    return e;
}

// X1 and Y1 are the tip, but X2 and Y2 are sizes, half the base and the height. The point list
// places the base by Orient.
TYClass_GrfExpOutLine* TYClass_Line::GRFIO_AddDreieck(TY_Quarvo* AGRFIOClass, quint8 Layer, double X1,
                                                      double Y1, double X2, double Y2, int Orient) const
{
    TYClass_GrfExpOutLine* e =
        AddExportOutLine(GrfExpElementsOf(AGRFIOClass), Layer, exolt_linepoly, {}, true);
    if (e)
        e->GrfExpBaseInfo()->Points()->AddDreieck(ExportValue(X1), ExportValue(Y1), ExportValue(X2),
                                                  ExportValue(Y2), Orient);
    return e;
}

// X2 and Y2 are lengths here as well, with the height going towards smaller y: 10, 50, 30, 20
// gives (40, 30) as the second point.
TYClass_GrfExpOutLine* TYClass_Line::GRFIO_AddHalfDreieck(TY_Quarvo* AGRFIOClass, quint8 Layer, double X1,
                                                          double Y1, double X2, double Y2) const
{
    TYClass_GrfExpOutLine* e =
        AddExportOutLine(GrfExpElementsOf(AGRFIOClass), Layer, exolt_linepoly, {}, true);
    if (e)
        e->GrfExpBaseInfo()->Points()->AddHalfDreieck(ExportValue(X1), ExportValue(Y1), ExportValue(X2),
                                                      ExportValue(Y2));
    return e;
}

TYClass_GrfExpOutLine* TYClass_Line::GRFIO_AddPolyline(TY_Quarvo* AGRFIOClass, quint8 Layer,
                                                       const TYClass_PolyPoints& PolyPoints,
                                                       bool Closed) const
{
    TYClass_GrfExpOutLine* e =
        AddExportOutLine(GrfExpElementsOf(AGRFIOClass), Layer, exolt_linepoly, {}, Closed);
    if (!e) return nullptr;
    for (int i = 0; i < PolyPoints.Count(); ++i) {
        const TYClass_PolyPoint* p = PolyPoints.PointAt(i);
        // The points go in directly, without the rounding and limiting that ExportValue gives to
        // doubles.
        e->GrfExpBaseInfo()->Points()->AddPoint(p->X());
        e->GrfExpBaseInfo()->Points()->AddPoint(p->Y());
    }
    return e;
}

TYClass_GrfExpOutLine* TYClass_Line::GRFIO_AddPolyline(TY_Quarvo* AGRFIOClass, quint8 Layer,
                                                       const QPolygon& Points, bool Closed) const
{
    TYClass_GrfExpOutLine* e =
        AddExportOutLine(GrfExpElementsOf(AGRFIOClass), Layer, exolt_linepoly, {}, Closed);
    if (!e) return nullptr;
    for (const QPoint& p : Points) {
        e->GrfExpBaseInfo()->Points()->AddPoint(p.x());
        e->GrfExpBaseInfo()->Points()->AddPoint(p.y());
    }
    return e;
}

// ---- Outline container -----------------------------------------------------------------------

void TYClass_OutLine::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

QString TYClass_OutLine::GetUserClassName() const
{
    return GetResString(2494);
}

// ---- Outline export element ------------------------------------------------------------------

void TYClass_GrfExpOutLine::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_GrfExpOutLine::InitRuntime()
{
    inherited::InitRuntime();
    // Open is the starting state; AddExportOutLine sets the flag afterwards to what its caller
    // asked for.
    Closed = false;
}

// Picks the entity by type, and for point lists by the number of points. The limit of three is
// repeated in DXF_EntityName and DXF_Write and has to stay the same in all of them, or the name
// would not fit the data that follow.
QString TYClass_GrfExpOutLine::DXF_PropName() const
{
    switch (OutLineType()) {
    case exolt_ellipse: return QStringLiteral("ELLIPSE");
    case exolt_circle: return QStringLiteral("CIRCLE");
    case exolt_arc: return QStringLiteral("ARC");
    default:
        return GrfExpBaseInfo()->XYPointsCount() < 3 ? QStringLiteral("LINE") : QStringLiteral("LWPOLYLINE");
    }
}

QString TYClass_GrfExpOutLine::DXF_EntityName() const
{
    switch (OutLineType()) {
    case exolt_ellipse: return QStringLiteral("AcDbEllipse");
    case exolt_circle:
    // In DXF an arc begins with the circle's data under the circle's subclass name. DXF_Write adds
    // the arc's own name ahead of the angles.
    case exolt_arc: return QStringLiteral("AcDbCircle");
    default:
        return GrfExpBaseInfo()->XYPointsCount() < 3 ? QStringLiteral("AcDbLine")
                                                     : QStringLiteral("AcDbPolyline");
    }
}

quint32 TYClass_GrfExpOutLine::DXF_GetColor() const
{
    return Line()->Color();
}

// Finds the standard DXF lineweight nearest to the width in hundredths of a millimetre. The
// default width of 10 lies between 9 and 13 and becomes 9.
int TYClass_GrfExpOutLine::DXF_PenWidth() const
{
    const TYClass_Line* line = Line();
    // Zero stands for no weight, and DXF_Write then leaves group 370 out.
    if (!line->ExtendedPen()) return 0;
    const int w = line->WidthHMM();
    if (w < 5) return 5;
    constexpr int n = int(std::size(kDXFLineWeights));
    // Starts at the entry 5, because smaller widths have returned already; a drawn line therefore
    // does not get weight 0 from the table.
    for (int i = 1; i + 1 < n; ++i) {
        const int lo = kDXFLineWeights[i], hi = kDXFLineWeights[i + 1];
        // A tie goes to the thicker weight: 7 lies midway between 5 and 9 and becomes 9.
        if (w >= lo && w <= hi) return w - lo < hi - w ? lo : hi;
    }
    return kDXFLineWeights[n - 1];
}

void TYClass_GrfExpOutLine::DXF_Write(const QString& LayerName, const TWO_System& World, TQuarvoDXFWriter& F,
                                      quint32& Handle)
{
    const TYClass_Line* line = Line();
    // This must come before the inherited call, so an invisible line leaves neither an entity
    // header nor a gap in the handles.
    if (line->Style() == 0) return;
    inherited::DXF_Write(LayerName, World, F, Handle);
    const quint32 style = line->WinStyle();
    // The index is the Windows pen style, in the order solid, dash, dot, dash-dot, dash-dot-dot
    // and null. A higher style has no name here, so its entity carries no linetype.
    if (style <= 5) {
        static const char16_t* const names[6] = {u"CONTINUOUS", u"DASH",       u"DOT",
                                                 u"DASHDOT",    u"DASHDOTDOT", u"CONTINUOUS"};
        F.WriteString(6, names[style]);
    }
    // The weight is a printed width and is written as it is, without the scale that coordinates
    // and radii go through.
    if (const int weight = DXF_PenWidth(); weight != 0) F.WriteInt(370, weight);
    const double x1 = PointValue(0), y1 = PointValue(1), x2 = PointValue(2), y2 = PointValue(3);
    switch (OutLineType()) {
    case exolt_ellipse: {
        // The absolute values let the two corners come in either order.
        const double rx = std::abs(x2 - x1) / 2, ry = std::abs(y2 - y1) / 2;
        DXF_WritePoint2DScaled(F, 10, World.ConWXDXF((x1 + x2) / 2), World.ConWYDXF((y1 + y2) / 2));
        // The major axis from the centre and the ratio of the minor one; a
        // degenerate ellipse keeps an axis of one unit and the ratio 1. A
        // flat ellipse keeps the smallest ratio the three decimals hold:
        // readers refuse a ratio of 0.
        if (ry >= rx) {
            // The axis is a vector from the centre and not a point, so it is converted as a
            // length. For half axes of 20 across and 80 up it is (0, 80), with 20 / 80 = 0.25 as
            // the ratio.
            DXF_WritePoint2DScaled(F, 11, 0, std::max(1, World.ConWS(ry)));
            // As ry is the larger half here, it is zero just when both are, and that case must not
            // divide.
            DXF_WritePoint1D(F, 40, ry > 0 ? std::max(rx / ry, 0.001) : 1.0);
        } else {
            DXF_WritePoint2DScaled(F, 11, std::max(1, World.ConWS(rx)), 0);
            // rx is larger than ry in this branch and ry is not negative, so the divisor is above
            // zero.
            DXF_WritePoint1D(F, 40, std::max(ry / rx, 0.001));
        }
        // Groups 41 and 42 are the start and end parameters in radians; zero to a full turn makes
        // the ellipse closed.
        DXF_WritePoint1D(F, 41, 0);
        DXF_WritePoint1D(F, 42, 2 * M_PI);
        break;
    }
    case exolt_circle:
        DXF_WritePoint2DScaled(F, 10, World.ConWXDXF(x1), World.ConWYDXF(y1));
        // x2 holds the radius. After conversion it is kept at one unit at least, so a tiny circle
        // does not become one of radius 0.
        DXF_WritePoint1DScaled(F, 40, std::max(1, World.ConWS(x2)));
        break;
    case exolt_arc: {
        const double cx = (x1 + x2) / 2, cy = (y1 + y2) / 2;
        DXF_WritePoint2DScaled(F, 10, World.ConWXDXF(cx), World.ConWYDXF(cy));
        // The radius comes from the width of the box alone, so the box is taken to be square.
        DXF_WritePoint1DScaled(F, 40, std::max(1, World.ConWS((x2 - x1) / 2)));
        // The order matters: centre and radius belong to the circle part, and the angles have to
        // follow this marker.
        F.WriteString(100, u"AcDbArc");
        F.WriteReal(50, LineAngleDegrees(cx, cy, PointValue(4), PointValue(5)));
        F.WriteReal(51, LineAngleDegrees(cx, cy, PointValue(6), PointValue(7)));
        break;
    }
    default: {
        const int n = GrfExpBaseInfo()->XYPointsCount();
        if (n < 3) {
            DXF_WritePoint2DScaled(F, 10, World.ConWXDXF(x1), World.ConWYDXF(y1));
            DXF_WritePoint2DScaled(F, 11, World.ConWXDXF(x2), World.ConWYDXF(y2));
        } else {
            // The vertex count precedes the vertices and has to match the loop below. In group 70
            // the value 1 closes the polyline, so the first point is not repeated at the end.
            F.WriteInt(90, n);
            F.WriteInt(70, Closed ? 1 : 0);
            // Values lie as x and y in turn: vertex i is at 2 * i and 2 * i + 1.
            const std::vector<qint32> v = GrfExpBaseInfo()->Points()->PointValues();
            for (int i = 0; i < n; ++i)
                DXF_WritePoint2DScaled(F, 10, World.ConWXDXF(v[size_t(2 * i)]),
                                       World.ConWYDXF(v[size_t(2 * i + 1)]));
        }
        break;
    }
    }
}

// ---- Rubber band -----------------------------------------------------------------------------

void DrawRubberRect(TQuarvoDC& DC, QPoint P1, QPoint P2)
{
    const TQuarvoPen oldPen = DC.SelectPen(TQuarvoPen::Cosmetic(PS_DOT, kWinBlack));
    // With a black pen this mode inverts the pixels under the frame, and inverting them twice
    // brings the picture back without a repaint.
    const int oldRop = DC.SetROP2(R2_NOTXORPEN);
    // The first corner is repeated at the end because a polyline does not close itself.
    const QPolygon frame({P1, QPoint(P2.x(), P1.y()), P2, QPoint(P1.x(), P2.y()), P1});
    DC.Polyline(frame);
    // Mode and pen both go back to what they were, or later drawing on this device would invert as
    // well.
    DC.SetROP2(oldRop);
    DC.SelectPen(oldPen);
}

// Expects the frame from P1 to POld to be on the device already, since the first call removes it
// by drawing it again. Start a drag with DrawRubberRect and keep P1 unchanged; otherwise the old
// frame stays behind.
void MoveRubberRect(TQuarvoDC& DC, QPoint P1, QPoint P2, QPoint& POld)
{
    DrawRubberRect(DC, P1, POld);
    DrawRubberRect(DC, P1, P2);
    // Remembers the frame now visible, which the next call has to remove.
    POld = P2;
}
