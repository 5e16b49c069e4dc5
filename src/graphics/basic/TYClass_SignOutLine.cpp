/*
 * Draws figures with a fill and an outline, either on a device context or, when a parent object is
 * given, as hatch and outline entries added to that parent. The Make methods expect pen and brush
 * to be selected already; the Draw methods wrap them in a TSignOutLineSelection, which selects
 * both and puts the old ones back. The groundwater symbols are built on top of this: DrawGW picks
 * a recipe by type, and the recipe puts the symbol together from the small blocks of TGWDrawing.
 * The class of the owning object decides the caption, the image, the edit frame and how a paste is
 * handled.
 */
#include "graphics/basic/TYClass_SignOutLine.h"

#include "core/TY_ClassIDTable.h"
#include "core/TY_Resources.h"
#include "foundation/graphics/TYClass_Font.h"
#include "foundation/graphics/TYClass_GraphicSign.h"
#include "graphics/basic/Quarvo_FontDrawing.h"
#include "graphics/basic/Quarvo_GraphicSignHatches.h"
#include "graphics/basic/TQuarvoDC.h"
#include "graphics/basic/TWO_System.h"
#include "graphics/basic/TYClass_Line.h"
#include "graphics/basic/TYClass_PolyPoints.h"
#include "graphics/basic/TYClass_StylePalettes.h"

#include <QPointF>

#include <array>

QUARVO_CLASS_IMPL(TYClass_SignOutLine)
QUARVO_ITEMS_IMPL(TYClass_SignOutLine)
QUARVO_CLASS_IMPL(TYFrame_SymbolSignOutLine)

namespace {

// ---- Captions, images and frames by owner -------------------------------------------------------

bool SignOutLineOwnerIs(const TY_Quarvo& Style, const char* Owner, bool Below)
{
    // The owner is given by name and looked up in the class ID table; a name the table does not
    // know gives 0 and counts as no match.
    const quint16 id = QuarvoTableClassID(QString::fromLatin1(Owner));
    if (id == 0) return false;
    // Below accepts the owner at any height above the style, otherwise it must be the direct
    // parent.
    return Below ? Style.HasAsParent(id) : Style.HasAsDirectParent(id);
}

// One row of the caption table: an owner class and the text numbers for a style found under it.
struct TSignOutLineCaption {
    const char* Owner;
    bool Below;
    quint16 Default;
    // The list only refers to its pairs and does not own them. They live as long as the table
    // because the rows are initialised in place; a copied row would still point to the table's
    // pairs.
    std::initializer_list<std::pair<quint8, quint16>> Children;  // own ident -> caption
};
// Tested in this order; the first owner found gives the caption.
const TSignOutLineCaption kSignOutLineCaptions[] = {
    {"TYClass_DataSeqLayout", true, 1376, {}},
    {"TYClass_YDTimeLineGraphic", false, 5746, {{2, 1289}, {7, 1290}}},
    {"TYClass_YDChartGrain", true, 5383, {}},
    {"TYClass_ScaleBarParams", true, 8187, {{3, 8186}}},
    {"TYClass_SectionLayerInfo", true, 1561, {}},
    {"TYClass_SectionObjectInfo", true, 7412, {}},
    {"TYClass_GraphicLegend", true, 7412, {}},
    {"TYClass_GraphicSymbol", true, 3102, {}},
    {"TYClass_LogTable", true, 3102, {}},
    {"TYClass_SingleChartParam", true, 3102, {}},
    {"TYClass_SubLayersVEKTSymbols", true, 3102, {}},
    {"TYClass_SubLayersZ1Symbols", true, 3102, {}},
    {"TYClass_YDChartStiff", true, 3102, {}},
};

// A style anywhere below one of these figures gets image 33 instead of 35.
constexpr const char* kSignOutLineFigureOwners[] = {"TYClass_DrawCircle", "TYClass_DrawEllipse",
                                                    "TYClass_DrawPolyLine", "TYClass_DrawRectangle"};
// Kept apart from the caption table, and the two do not match: TYClass_YDChartStiff shares caption
// 3102 with several owners here but gets the inherited frame. A new owner has to be considered for
// both lists.
constexpr const char* kSymbolFrameOwners[] = {
    "TYClass_GraphicSymbol",    "TYClass_YDChartGrain",         "TYClass_LogTable",
    "TYClass_SingleChartParam", "TYClass_SubLayersVEKTSymbols", "TYClass_SubLayersZ1Symbols"};

// Sets the outline's style for the lifetime of the guard.
class TOutLineStyleOverride {
public:
    // The old style is read in the initialiser list, before the body changes it.
    TOutLineStyleOverride(TYClass_Line& Line, quint8 Style) : FLine(Line), FSaved(Line.Style())
    {
        FLine.SetStyle(Style);
        // An open TLinePenScope may still hold a pen made with the old style; without this the
        // lines that follow would go on using it.
        TLinePenScope::Forget(FLine);
    }
    // Restores the style on every way out of the block, exceptions included, and drops the pen
    // again so that later lines do not keep the temporary style.
    ~TOutLineStyleOverride()
    {
        FLine.SetStyle(FSaved);
        TLinePenScope::Forget(FLine);
    }
    // A copy would restore the style a second time, possibly over a newer one.
    TOutLineStyleOverride(const TOutLineStyleOverride&) = delete;
    TOutLineStyleOverride& operator=(const TOutLineStyleOverride&) = delete;

private:
    // Held by reference, so the line must outlive the guard.
    TYClass_Line& FLine;
    quint8 FSaved;
};

}  // namespace

void TYClass_SignOutLine::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

// Walks the table from the top and stops at the first owner that matches, so the order of the rows
// decides when a style lies below several of them. Directly under a TYClass_YDTimeLineGraphic,
// ident 7 gives text 1290 and an ident not listed, such as 5, gives the default 5746.
QString TYClass_SignOutLine::GetUserClassName() const
{
    for (const TSignOutLineCaption& c : kSignOutLineCaptions) {
        if (!SignOutLineOwnerIs(*this, c.Owner, c.Below)) continue;
        for (const auto& [child, caption] : c.Children)
            if (child == Ident) return GetResString(caption);
        return GetResString(c.Default);
    }
    // No listed owner was found.
    return GetResString(2494);
}

qint32 TYClass_SignOutLine::GetImageIndex() const
{
    for (const char* owner : kSignOutLineFigureOwners)
        if (SignOutLineOwnerIs(*this, owner, true)) return 33;
    return 35;
}

// ReferenzType matters only to the inherited choice; below a symbol owner the frame is fixed.
const TY_ClassInfo& TYClass_SignOutLine::GetFrameClass(TY_Quarvo* ReferenzType)
{
    for (const char* owner : kSymbolFrameOwners)
        if (SignOutLineOwnerIs(*this, owner, true)) return TYFrame_SymbolSignOutLine::QClass;
    return inherited::GetFrameClass(ReferenzType);
}

void TYClass_SignOutLine::ExecutePasteFromClipboard(TY_Quarvo* ClipClass, TClipInsertOption InsertOption)
{
    // Null when the clipboard holds another class; the paste then takes the inherited way.
    auto* pasted = dynamic_cast<TYClass_SignOutLine*>(ClipClass);
    if (InsertOption == tclpo_PasteClass && pasted &&
        SignOutLineOwnerIs(*this, "TYClass_GraphicSymbol", true)) {
        // A symbol's fill cannot be a vector sign.
        if (pasted->Sign()->SignDefs()->SignType() == FTYL_Brush) Sign()->AssignClass(pasted->Sign());
        // The outline is taken over in either case, so pasting a style with a vector sign changes
        // the line and leaves the symbol's fill as it was.
        OutLine()->AssignClass(pasted->OutLine());
        return;
    }
    inherited::ExecutePasteFromClipboard(ClipClass, InsertOption);
}

TYClass_GraphicSign* TYClass_SignOutLine::GetSign() const
{
    return Sign();
}

TYClass_Line* TYClass_SignOutLine::GetOutLine() const
{
    return OutLine();
}

// Turns the fill into a brush pattern whatever it was before, with its marks in AColor on white.
void TYClass_SignOutLine::SetBrushSign(quint16 BrushType, TWinColor AColor)
{
    TYClass_MergedSign* defs = Sign()->SignDefs();
    defs->SetSignType(FTYL_Brush);
    defs->MainSign1()->SetIndex(BrushType);
    defs->MainSign1()->SetIntensity(1);
    TYClass_SignColors* colors = Sign()->Colors();
    colors->SetUserDefined(true);
    colors->SetBackColor(kWinWhite);
    colors->SetSignColor(AColor);
}

// The fill colour is stored as the sign colour while the back colour becomes white, so code that
// wants this colour back must read SignColor, not BackColor.
void TYClass_SignOutLine::SetSolidSingleColor(TWinColor AColor)
{
    SetBrushSign(1, AColor);
    OutLine()->SetColor(AColor);
}

// Changes only the pattern index and the transparency; sign type, intensity and the outline stay
// as they are.
void TYClass_SignOutLine::PrepareSymbolSignOutLine()
{
    Sign()->SignDefs()->MainSign1()->SetIndex(1);
    Sign()->Colors()->SetTransparent(true);
}

// ---- Pen and brush -------------------------------------------------------------------------------

void TYClass_SignOutLine::SelectPenAndBrush(TQuarvoDC& DC, const TWO_System& World)
{
    // The replaced pen, brush and colours are kept in members of the style, so one style can hold
    // only one selection at a time: a second call before ReleasePenAndBrush would overwrite the
    // values to be restored.
    FOldPen = DC.SelectPen(OutLine()->CreatePen(World));
    const TYClass_SignColors* colors = Sign()->Colors();
    // Remembered for the release, which must follow the branch taken here even if the sign type is
    // changed in between.
    FStyleBrush = Sign()->SignDefs()->SignType() == FTYL_Brush;
    TQuarvoBrush brush;
    // Only the pattern brush involves the saved background and text colours, which
    // CreateStyleBrush receives for the later release. A sign that is not a brush is represented
    // by its plain back colour.
    if (FStyleBrush)
        brush = CreateStyleBrush(DC, Sign()->SignDefs()->MainSign1()->Index(), colors->BackColor(),
                                 colors->SignColor(), FOldBKC, FOldTextC);
    else
        brush = TQuarvoBrush::Solid(colors->BackColor());
    FOldBrush = DC.SelectBrush(brush);
}

// Undoes SelectPenAndBrush in reverse order. The colours are handed back only if a pattern brush
// was made, since otherwise the saved values do not belong to this selection.
void TYClass_SignOutLine::ReleasePenAndBrush(TQuarvoDC& DC)
{
    DC.SelectBrush(FOldBrush);
    if (FStyleBrush) ReleaseStyleBrush(DC, FOldBKC, FOldTextC);
    // Cleared so that old colours cannot be put back by another release.
    FStyleBrush = false;
    DC.SelectPen(FOldPen);
}

TSignOutLineSelection::TSignOutLineSelection(TYClass_SignOutLine& Style, TQuarvoDC* DC,
                                             const TWO_System& World)
    : FStyle(Style), FDC(DC)
{
    // A null DC makes the guard do nothing. The Draw methods use this when the figure goes to a
    // parent object, where no pen or brush is selected.
    if (FDC) FStyle.SelectPenAndBrush(*FDC, World);
}

TSignOutLineSelection::~TSignOutLineSelection()
{
    if (FDC) FStyle.ReleasePenAndBrush(*FDC);
}

// ---- Figures -------------------------------------------------------------------------------------

namespace {

qint32 SignOutLineInt(double V)
{
    // Clamped before the cast because converting a double outside the range of qint32 is
    // undefined; 3e9 becomes 2147483647. In the default rounding mode halves go to the even
    // neighbour: 2.5 gives 2 and 3.5 gives 4.
    return qint32(std::nearbyint(std::clamp(V, -2147483648.0, 2147483647.0)));
}

}  // namespace

// A parent takes precedence over the DC, and with neither nothing happens. On a DC the figure uses
// the pen and brush the caller has selected.
void TYClass_SignOutLine::MakeRectangle(TQuarvoDC* DC, TY_Quarvo* ParentClass, const TWO_System& World,
                                        quint8 Layer, double X1, double Y1, double X2, double Y2,
                                        bool ForceFill)
{
    if (ParentClass) {
        // ForceFill decides only about the hatch entry for the parent; the DC branch does not look
        // at it. The hatch is added before the outline and takes whole numbers, while the outline
        // keeps the fractions.
        if (ForceFill)
            GRFIO_AddRectangleHatch(*Sign(), ParentClass, Layer, SignOutLineInt(X1), SignOutLineInt(Y1),
                                    SignOutLineInt(X2), SignOutLineInt(Y2));
        OutLine()->GRFIO_AddRectangle(ParentClass, Layer, X1, Y1, X2, Y2);
    } else if (DC) {
        World.Rectangle(*DC, X1, Y1, X2, Y2);
    }
}

void TYClass_SignOutLine::MakeRectangle(TQuarvoDC* DC, TY_Quarvo* ParentClass, const TWO_System& World,
                                        quint8 Layer, const QPointF& P1, const QPointF& P2, bool ForceFill)
{
    MakeRectangle(DC, ParentClass, World, Layer, P1.x(), P1.y(), P2.x(), P2.y(), ForceFill);
}

void TYClass_SignOutLine::MakeRectangle(TQuarvoDC* DC, TY_Quarvo* ParentClass, const TWO_System& World,
                                        quint8 Layer, const TIntRect& R, bool ForceFill)
{
    MakeRectangle(DC, ParentClass, World, Layer, R.Left, R.Top, R.Right, R.Bottom, ForceFill);
}

void TYClass_SignOutLine::DrawRectangle(TQuarvoDC* DC, TY_Quarvo* ParentClass, const TWO_System& World,
                                        quint8 Layer, double X1, double Y1, double X2, double Y2,
                                        bool ForceFill)
{
    // The guard needs a name: an unnamed temporary would end with this statement and release pen
    // and brush before the figure is drawn.
    const TSignOutLineSelection selected(*this, ParentClass ? nullptr : DC, World);
    MakeRectangle(DC, ParentClass, World, Layer, X1, Y1, X2, Y2, ForceFill);
}

void TYClass_SignOutLine::DrawRectangle(TQuarvoDC* DC, TY_Quarvo* ParentClass, const TWO_System& World,
                                        quint8 Layer, const TIntRect& R, bool ForceFill)
{
    DrawRectangle(DC, ParentClass, World, Layer, R.Left, R.Top, R.Right, R.Bottom, ForceFill);
}

// X2 and Y2 are not a second corner: the groundwater blocks pass the half width and the height
// there, with X1, Y1 as the reference point.
void TYClass_SignOutLine::MakeDreieck(TQuarvoDC* DC, TY_Quarvo* ParentClass, const TWO_System& World,
                                      quint8 Layer, double X1, double Y1, double X2, double Y2, int Orient,
                                      bool ForceFill)
{
    if (ParentClass) {
        if (ForceFill)
            GRFIO_AddDreieckHatch(*Sign(), ParentClass, Layer, SignOutLineInt(X1), SignOutLineInt(Y1),
                                  SignOutLineInt(X2), SignOutLineInt(Y2), Orient);
        OutLine()->GRFIO_AddDreieck(ParentClass, Layer, X1, Y1, X2, Y2, Orient);
    } else if (DC) {
        // Unlike the rectangle, the DC branch passes ForceFill on, so an unfilled triangle can be
        // drawn while a brush is selected.
        World.Dreieck(*DC, X1, Y1, X2, Y2, Orient, ForceFill);
    }
}

void TYClass_SignOutLine::DrawDreieck(TQuarvoDC* DC, TY_Quarvo* ParentClass, const TWO_System& World,
                                      quint8 Layer, double X1, double Y1, double X2, double Y2, int Orient,
                                      bool ForceFill)
{
    const TSignOutLineSelection selected(*this, ParentClass ? nullptr : DC, World);
    MakeDreieck(DC, ParentClass, World, Layer, X1, Y1, X2, Y2, Orient, ForceFill);
}

// Relies on the caller's selection like the other Make methods; the groundwater symbols call it
// while DrawGW holds one.
void TYClass_SignOutLine::MakeHalfDreieck(TQuarvoDC* DC, TY_Quarvo* ParentClass, const TWO_System& World,
                                          quint8 Layer, double X1, double Y1, double X2, double Y2,
                                          bool ForceFill)
{
    if (ParentClass) {
        if (ForceFill)
            GRFIO_AddHalfDreieckHatch(*Sign(), ParentClass, Layer, SignOutLineInt(X1), SignOutLineInt(Y1),
                                      SignOutLineInt(X2), SignOutLineInt(Y2));
        OutLine()->GRFIO_AddHalfDreieck(ParentClass, Layer, X1, Y1, X2, Y2);
    } else if (DC) {
        World.HalfDreieck(*DC, X1, Y1, X2, Y2, ForceFill);
    }
}

void TYClass_SignOutLine::MakeEllipse(TQuarvoDC* DC, TY_Quarvo* ParentClass, const TWO_System& World,
                                      quint8 Layer, double X1, double Y1, double X2, double Y2,
                                      bool ForceFill)
{
    // The flag has no effect for ellipses: a parent gets the outline entry without a hatch, and on
    // a DC the selected brush applies.
    Q_UNUSED(ForceFill);
    if (ParentClass)
        OutLine()->GRFIO_AddEllipse(ParentClass, Layer, X1, Y1, X2, Y2);
    else if (DC)
        World.Ellipse(*DC, X1, Y1, X2, Y2);
}

void TYClass_SignOutLine::MakeEllipse(TQuarvoDC* DC, TY_Quarvo* ParentClass, const TWO_System& World,
                                      quint8 Layer, const QPointF& P1, const QPointF& P2, bool ForceFill)
{
    MakeEllipse(DC, ParentClass, World, Layer, P1.x(), P1.y(), P2.x(), P2.y(), ForceFill);
}

void TYClass_SignOutLine::MakeCircle(TQuarvoDC* DC, TY_Quarvo* ParentClass, const TWO_System& World,
                                     quint8 Layer, double X, double Y, double R, bool ForceFill)
{
    // There is no branch here as in the other figures; DC and parent both go to the outline, which
    // is given the fill flag too.
    OutLine()->MakeCircle(DC, ParentClass, World, Layer, X, Y, R, ForceFill);
}

void TYClass_SignOutLine::DrawCircle(TQuarvoDC* DC, TY_Quarvo* ParentClass, const TWO_System& World,
                                     quint8 Layer, double X, double Y, double R, bool ForceFill)
{
    const TSignOutLineSelection selected(*this, ParentClass ? nullptr : DC, World);
    MakeCircle(DC, ParentClass, World, Layer, X, Y, R, ForceFill);
}

void TYClass_SignOutLine::MakePoly(TQuarvoDC* DC, TY_Quarvo* ParentClass, const TWO_System& World,
                                   quint8 Layer, const TYClass_PolyPoints& PolyPoints, bool ForceFill)
{
    if (ParentClass) {
        if (ForceFill) GRFIO_AddPolylineHatch(*Sign(), ParentClass, Layer, PolyPoints);
        // ForceFill counts twice for a polygon: it decides whether a hatch is added and is also
        // passed to the outline's entry.
        OutLine()->GRFIO_AddPolyline(ParentClass, Layer, PolyPoints, ForceFill);
    } else if (DC) {
        PolyPoints.Draw(*DC, World, ForceFill);
    }
}

void TYClass_SignOutLine::DrawPoly(TQuarvoDC* DC, TY_Quarvo* ParentClass, const TWO_System& World,
                                   quint8 Layer, const TYClass_PolyPoints& PolyPoints, bool ForceFill)
{
    const TSignOutLineSelection selected(*this, ParentClass ? nullptr : DC, World);
    MakePoly(DC, ParentClass, World, Layer, PolyPoints, ForceFill);
}

void TYClass_SignOutLine::MakePie(TQuarvoDC* DC, TY_Quarvo* ParentClass, const TWO_System& World,
                                  quint8 Layer, double X1, double Y1, double X2, double Y2, double X3,
                                  double Y3, double X4, double Y4)
{
    // Pies go to a DC only. With a parent nothing is added, which is why the call below can pass a
    // null parent.
    if (ParentClass || !DC) return;
    OutLine()->MakeArcChordPie(DC, nullptr, World, Layer, SymPie, X1, Y1, X2, Y2, X3, Y3, X4, Y4);
}

void TYClass_SignOutLine::DrawPie(TQuarvoDC* DC, TY_Quarvo* ParentClass, const TWO_System& World,
                                  quint8 Layer, double X1, double Y1, double X2, double Y2, double X3,
                                  double Y3, double X4, double Y4)
{
    // With a parent both this guard and MakePie do nothing.
    const TSignOutLineSelection selected(*this, ParentClass ? nullptr : DC, World);
    MakePie(DC, ParentClass, World, Layer, X1, Y1, X2, Y2, X3, Y3, X4, Y4);
}

// ---- Arrow heads and groundwater symbols -----------------------------------------------------------

void TYClass_SignOutLine::DrawPfeil(TQuarvoDC* DC, TY_Quarvo* ParentClass, const TWO_System& World,
                                    quint8 Layer, int DrawTRC, double WohinY, double WohinX, bool ToDown,
                                    bool Unten)
{
    // The length of the head and, on the next line, half its width; norm 4 uses the smaller arrow.
    const double e = DrawTRC == 4 ? 15 : 30;
    const double g = DrawTRC == 4 ? 10 : 15;
    const double y = Unten ? WohinY + e : WohinY;
    if (ToDown)
        OutLine()->DrawWorldAnstrich(DC, ParentClass, World, Layer, 3, WohinX - g, y - e, WohinX, y,
                                     WohinX + g, y - e, 0, 0);
    else
        OutLine()->DrawWorldAnstrich(DC, ParentClass, World, Layer, 3, WohinX - g, y, WohinX, y - e,
                                     WohinX + g, y, 0, 0);
}

namespace {

// What one groundwater symbol is drawn with: the building blocks of the
// table below, all relative to the water level point.
struct TGWDrawing {
    // The fields down to Off are filled by position in DrawGW, so their order must match the
    // braces there.
    TYClass_SignOutLine& S;
    TQuarvoDC* DC;
    TY_Quarvo* P;
    const TWO_System& World;
    quint8 Layer;
    int TRC;
    // Read only by Stack, which makes room for the strokes of type 14.
    int Type;
    double SX, SY;
    bool Legend;
    double W, H;  // half width and height of the triangle
    double Off;   // the shift of types 13 and 14 in a log

    void Line(double X1, double Y1, double X2, double Y2) const
    {
        // Goes through the outline, not through the pen selected on the DC; this is what lets
        // Marks change the line style in the middle of a symbol.
        S.GetOutLine()->DrawWorld(DC, P, World, Layer, X1, Y1, X2, Y2);
    }
    // Level lines centred on x: at SY + dy, half length h.
    void HLine(double X, double DY, double Half) const { Line(X - Half, SY + DY, X + Half, SY + DY); }
    void Tri(bool Filled, double Shift = 0) const
    {
        // Orientation 1 stands the triangle on its tip at the water level, with the body reaching
        // up to SY - H.
        S.MakeDreieck(DC, P, World, Layer, SX + Shift, SY, W, H, 1, Filled);
    }
    void Level(double Shift = 0) const { Line(SX + Shift - 15, SY, SX + Shift + 15, SY); }
    void Bar() const { S.MakeRectangle(DC, P, World, Layer, SX - 15, SY, SX + 15, SY + 2, false); }
    void Half() const { S.MakeHalfDreieck(DC, P, World, Layer, SX, SY, W, H, true); }
    // The norm 2 form. The triangle keeps a half width of 15 while the level line uses W, which
    // DrawGW sets to 30 for these types, so the line sticks out 15 on each side.
    void Tri2(bool Filled) const
    {
        S.MakeDreieck(DC, P, World, Layer, SX, SY, 15, H, 1, Filled);
        Line(SX - W, SY, SX + W, SY);
        HLine(SX, 5, 18);
        HLine(SX, 10, 6);
    }
    void Stack(double Shift) const
    {
        // The lines are centred 35 left of the point. Type 14 moves them another 30, so the widest
        // one below the level ends at -50, just where the first slanted stroke starts.
        const double a = SX + Shift - 35 - (Type == 14 ? 30 : 0);
        // In a legend the symbol also gets a piece of level line above the stack.
        if (Legend) HLine(a, 0, 20);
        HLine(a, 8, 15);
        HLine(a, 15, 11);
        HLine(a, 23, 7);
        HLine(a, 30, 3);
    }
    void Marks() const
    {
        {
            // The block around the four lines ends the override before the label is drawn. All
            // four are centred on SX - 35 and shrink from a half length of 25 to 3.
            const TOutLineStyleOverride dotted(*S.GetOutLine(), 3);
            Line(SX - 60, SY + 8, SX - 10, SY + 8);
            Line(SX - 53, SY + 15, SX - 17, SY + 15);
            Line(SX - 45, SY + 23, SX - 25, SY + 23);
            Line(SX - 38, SY + 30, SX - 32, SY + 30);
        }
        Label(QStringLiteral("SW"), SX - 16);
    }
    void Label(const QString& Text, double X) const
    {
        DrawAlignedText(S.GroundwaterLabelFont(), DC, World, P, Layer, X, SY + 10, Text);
    }
    // DrawPfeil takes Y before X, so the two are swapped here; the tip of the head lies on the
    // point given.
    void Arrow(double X, double Y) const { S.DrawPfeil(DC, P, World, Layer, TRC, Y, X, true, false); }
    // The doubled arrow of norm 2 from y0 (the shaft's start) to the tip at yTip.
    void DoubleArrow(bool Down) const
    {
        // The two shafts are 6 apart and the head is centred between them at x + 3. The shafts
        // stop 10 short of the tip, which lies at SY + 35 going down and at SY going up.
        const double x = SX - W;
        if (Down) {
            Line(x, SY, x, SY + 25);
            Line(x + 6, SY, x + 6, SY + 25);
            Line(x + 3, SY + 35, x - 3, SY + 20);
            Line(x + 3, SY + 35, x + 9, SY + 20);
        } else {
            Line(x, SY + 10, x, SY + 35);
            Line(x + 6, SY + 10, x + 6, SY + 35);
            Line(x + 3, SY, x - 3, SY + 15);
            Line(x + 3, SY, x + 9, SY + 15);
        }
    }
    // Types 17 and 18: the zigzag with its arrow head, up (Sign -1) or down.
    void Zigzag(double Sign) const
    {
        Line(SX + 15, SY, SX - 15, SY);
        Line(SX - 15, SY, SX + 12, SY + Sign * 8);
        Line(SX + 12, SY + Sign * 8, SX - 9, SY + Sign * 8);
        Line(SX - 9, SY + Sign * 8, SX + 6, SY + Sign * 18);
        Line(SX + 6, SY + Sign * 18, SX + 4, SY + Sign * 11);
        Line(SX + 6, SY + Sign * 18, SX, SY + Sign * 20);
    }
};

using TGWRecipe = void (*)(const TGWDrawing&);

// The groundwater symbols by type, 0 to 19 (8 and 9 have none).
constexpr std::array<TGWRecipe, 20> kGWRecipes = {
    // 0 groundwater level
    [](const TGWDrawing& d) {
        // Returning the void call ends the recipe, so norm 2 draws nothing but its own form.
        if (d.TRC == 2) return d.Tri2(false);
        d.Tri(true);
        d.Bar();
    },
    // 1 groundwater level
    [](const TGWDrawing& d) {
        if (d.TRC == 2) return d.Tri2(false);
        d.Tri(false);
        d.Level();
        if (d.TRC == 4) d.Stack(0);
    },
    // 2 groundwater fallen
    [](const TGWDrawing& d) {
        if (d.TRC == 2) {
            d.Tri2(false);
            return d.DoubleArrow(true);
        }
        // Norm 4 fills the whole triangle and adds the stack; the other norms leave it open and
        // fill one half.
        d.Tri(d.TRC == 4);
        if (d.TRC != 4) d.Half();
        d.Level();
        if (d.TRC == 4) d.Stack(0);
    },
    // 3 groundwater risen
    [](const TGWDrawing& d) {
        if (d.TRC == 2) {
            d.Tri2(false);
            return d.DoubleArrow(false);
        }
        d.Tri(d.TRC == 4);
        if (d.TRC != 4) d.Half();
        d.Level();
        if (d.TRC == 4) d.Stack(0);
    },
    // 4 groundwater at rest
    [](const TGWDrawing& d) {
        // Differs from types 0 and 1 in norm 2 only by the filled triangle.
        if (d.TRC == 2) return d.Tri2(true);
        d.Tri(true);
        d.Level();
        if (d.TRC == 4) d.Stack(0);
    },
    // 5 "-"
    [](const TGWDrawing& d) {
        d.Tri(false);
        // A stroke of 15 on top of the triangle: with H = 30 it runs from SY - 30 to SY - 45.
        d.Line(d.SX, d.SY - d.H, d.SX, d.SY - d.H - 15);
    },
    // 6 at completion of drilling
    [](const TGWDrawing& d) {
        d.Tri(false);
        if (d.TRC != 4) d.Half();
        d.Level();
    },
    // 7 seeped away
    [](const TGWDrawing& d) {
        d.Tri(false);
        if (d.TRC == 4) {
            // In a legend the line is drawn out to the left, above the dotted lines that Marks
            // puts there.
            d.Line(d.Legend ? d.SX - 65 : d.SX - 15, d.SY, d.SX + 15, d.SY);
            return d.Marks();
        }
        // The legend shows the seeping itself: a longer level line and two arrow heads, 35 apart,
        // joined by a shaft.
        if (d.Legend) {
            d.Line(d.SX - 15, d.SY, d.SX + 45, d.SY);
            d.Arrow(d.SX + 25, d.SY + 30);
            d.Line(d.SX + 25, d.SY + 30, d.SX + 25, d.SY + 65);
            d.Arrow(d.SX + 25, d.SY + 65);
        }
        d.Level();
    },
    nullptr,  // 8
    nullptr,  // 9
    // 10 water strike
    [](const TGWDrawing& d) {
        // A shaft from -15 to 25 followed by a triangle on its side. Its reference point is H
        // further right, at SX + 55, so its base meets the end of the shaft.
        d.S.MakeRectangle(d.DC, d.P, d.World, d.Layer, d.SX - 15, d.SY - 5, d.SX + 25, d.SY + 5, true);
        d.S.MakeDreieck(d.DC, d.P, d.World, d.Layer, d.SX + d.H + 25, d.SY, d.W, d.H, 2, true);
    },
    // 11 much layered groundwater
    [](const TGWDrawing& d) {
        // The arrow belongs to the legend only; elsewhere this type and the next draw just the
        // level line.
        if (d.Legend) d.Arrow(d.SX, d.SY);
        d.Level();
    },
    // 12 slight layered groundwater
    [](const TGWDrawing& d) {
        if (d.Legend) d.Arrow(d.SX, d.SY);
        d.Level();
    },
    // 13 mountain water
    [](const TGWDrawing& d) {
        // Each part takes the same shift, so the symbol moves as a whole.
        d.Tri(false, d.Off);
        d.Level(d.Off);
        d.Stack(d.Off);
        d.Label(QStringLiteral("BW"), d.SX + d.Off - 16);
    },
    // 14 cleft water
    [](const TGWDrawing& d) {
        d.Tri(false, d.Off);
        d.Level(d.Off);
        d.Stack(d.Off);
        // Two parallel strokes, 60 high and 10 apart, both leaning 20 to the right.
        d.Line(d.SX + d.Off - 50, d.SY + 30, d.SX + d.Off - 30, d.SY - 30);
        d.Line(d.SX + d.Off - 40, d.SY + 30, d.SX + d.Off - 20, d.SY - 30);
        d.Label(QStringLiteral("KW"), d.SX + d.Off - 16);
    },
    // 15 at rest: a zigzag narrowing downwards
    [](const TGWDrawing& d) {
        const double x = d.SX, y = d.SY;
        d.Line(x - 15, y, x + 15, y);
        d.Line(x + 15, y, x - 12, y + 8);
        d.Line(x - 12, y + 8, x + 9, y + 8);
        d.Line(x + 9, y + 8, x - 6, y + 14);
        d.Line(x - 6, y + 14, x + 3, y + 14);
        d.Line(x + 3, y + 14, x - 4, y + 18);
    },
    // 16 groundwater level: lines narrowing downwards
    [](const TGWDrawing& d) {
        // Half lengths fall by 3 per line, from 15 to 3.
        d.HLine(d.SX, 0, 15);
        d.HLine(d.SX, 8, 12);
        d.HLine(d.SX, 15, 9);
        d.HLine(d.SX, 23, 6);
        d.HLine(d.SX, 30, 3);
    },
    // 17 risen
    [](const TGWDrawing& d) { d.Zigzag(-1); },
    // 18 fallen
    [](const TGWDrawing& d) { d.Zigzag(1); },
    // 19 lowered during a pumping test
    [](const TGWDrawing& d) {
        d.Tri(false);
        // A filled triangle inside the open one: half width 15 - 8 = 7 and height 30 / 2 = 15. The
        // cast makes this a whole-number division.
        d.S.MakeDreieck(d.DC, d.P, d.World, d.Layer, d.SX, d.SY, d.W - 8, qint32(d.H) / 2, 1, true);
        d.Level();
    },
};

// Indexed by type like kGWRecipes, so both tables must grow together. 0 means no caption, which
// holds for 5, 8 and 9; types 15 to 18 share their texts with 4, 0, 3 and 2.
constexpr std::array<quint16, 20> kGWCaptions = {1812, 1812, 2701, 2702, 2703, 0,    2704, 2705, 0,    0,
                                                 2707, 2716, 2711, 2717, 2734, 2703, 1812, 2702, 2701, 6134};

}  // namespace

TYClass_Font& TYClass_SignOutLine::GroundwaterLabelFont()
{
    // Created at the first label and kept by the style, so the returned reference is valid only as
    // long as the style holds this font.
    if (!FLabelFont) {
        FLabelFont = TY_Quarvo::CreateRoot<TYClass_Font>();
        FLabelFont->SetFontSize(5);
    }
    // The outline may have changed its colour since the last label.
    const TWinColor color = OutLine()->Color();
    if (FLabelFont->FontColor() != color) FLabelFont->SetFontColor(color);
    return *FLabelFont;
}

quint16 GroundwaterCaptionMessage(int GWType)
{
    // The range is checked before the cast, since a negative type would turn into a huge index; -1
    // and 20 both give 0.
    return GWType >= 0 && GWType < int(kGWCaptions.size()) ? kGWCaptions[size_t(GWType)] : 0;
}

void TYClass_SignOutLine::DrawGW(TQuarvoDC* DC, TY_Quarvo* ParentClass, const TWO_System& World, quint8 Layer,
                                 int DrawTRC, int GWType, double SX, double SY, bool LegendSymbol)
{
    // The two types without a symbol leave before any pen or brush is selected.
    if (GWType == 8 || GWType == 9) return;
    // Every line of the mark selects the outline's pen.
    const TLinePenScope pens(*OutLine(), World);
    // Declared after the pen scope and therefore released before it: the DC gets its old pen back
    // while the scope still exists.
    const TSignOutLineSelection selected(*this, ParentClass ? nullptr : DC, World);
    // Keeps numbers outside the table and empty entries from being called; both guards still
    // release normally on this return.
    if (GWType < 0 || GWType >= int(kGWRecipes.size()) || !kGWRecipes[size_t(GWType)]) return;
    // The last three values are the usual half width 15, height 30 and no shift, adjusted below
    // for some types.
    TGWDrawing d{*this, DC, ParentClass, World, Layer, DrawTRC, GWType, SX, SY, LegendSymbol, 15, 30, 0};
    if (GWType <= 4 && DrawTRC == 2) {
        d.W = 30;
        d.H = 20;
    }
    // Outside a legend the two types are moved 40 to the right, except in norm 4.
    if ((GWType == 13 || GWType == 14) && DrawTRC != 4 && !LegendSymbol) d.Off = 40;
    kGWRecipes[size_t(GWType)](d);
}
