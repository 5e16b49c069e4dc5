// The well column's drawing: borehole and backfill intervals, the special
// and casing pictures by their graphic types, the centre line, the depth
// and description texts, the error frame and the outlines drawn while the
// element is moved.
#include "graphics/logs/elements/TYClass_DrawWell.h"

#include "core/EQuarvoError.h"
#include "foundation/graphics/TYClass_Font.h"
#include "foundation/graphics/TYClass_GraphicSign.h"
#include "graphics/basic/TQuarvoDC.h"
#include "graphics/basic/TSGN_SgnReg.h"
#include "graphics/basic/TWO_System.h"
#include "graphics/basic/TYClass_BasicDrawCommand.h"
#include "graphics/basic/TYClass_GraphicPage.h"
#include "graphics/basic/TYClass_GraphicSymbol.h"
#include "graphics/basic/TYClass_Line.h"
#include "graphics/basic/TYClass_PolyPoints.h"
#include "graphics/basic/TYClass_ScaleParams.h"
#include "graphics/basic/TYClass_SignOutLine.h"
#include "graphics/document/elements/TYClass_DrawText.h"
#include "graphics/logs/elements/Quarvo_LogTextPlacement.h"
#include "model/dictionaries/TYClass_TranslationTypes.h"

#include <algorithm>
#include <cmath>

namespace {

// COLORREF values: $FF0000 is blue, 255 red, $FF00FF fuchsia.
constexpr TWinColor kWellBlue = 0xFF0000;
constexpr TWinColor kWellRed = 0x0000FF;
constexpr TWinColor kWellFuchsia = 0xFF00FF;

// A page position from a real: a value that is no number or beyond the
// page range is the invalid operation that ends the drawing.
qint32 WellI(double Value)
{
    // The check has to come before the cast, because converting a real beyond the integer range is
    // undefined in C++. The cast cuts toward zero, so 7.9 gives 7 and -7.9 gives -7.
    if (!std::isfinite(Value) || Value > 2147483647.0 || Value < -2147483648.0) throw EWellInvalidFloat();
    return qint32(Value);
}

// Rounded, halves to the even neighbour.
qint32 WellR(double Value)
{
    // The halves rule rests on the default floating-point rounding mode: 2.5 gives 2 and 3.5 gives
    // 4.
    return WellI(std::nearbyint(Value));
}

// Adds in 64 bits, so two page positions cannot overflow before WellI checks the sum; a sum beyond
// the page range ends the drawing.
qint32 WellAdd(qint64 A, qint64 B)
{
    return WellI(double(A + B));
}

// Everything one drawing call of a page needs.
class TWellPainter {
public:
    // The well's Basic, its parameters and FWellElements are dereferenced here, so they must
    // exist; DrawToDevice checks this first. The painter keeps references to its arguments and
    // must not outlive the call.
    TWellPainter(TYClass_DrawWell& Well, TQuarvoDC* DC, TY_Quarvo* Parent, const TWO_System& World,
                 const TYL_DrawOptions& Opt)
        : W(Well), E(*Well.FWellElements), DC(DC), P(Parent), World(World), Opt(Opt), Basic(*Well.Basic()),
          Params(*Well.WellParams())
    {
        Layer = Well.ElementLayer();
        G = Params.WellGraphicOptions();
        Lines = G->Lines();
        S = Well.OutScale();
        const TYClass_WellHorScale* hs = Params.WellHorScale();
        F = hs->GetBlFactor();
        // H is the divisor from well widths to page units. With a constant width it is chosen so
        // that the widest diameter fills exactly that width: a diameter of 300, a factor of 1 and
        // a width of 60 give H = 5, and 300 / 5 is 60 again.
        H = hs->UseConstantWide() ? E.MaxWellDiameter * F / hs->ConstantWide()
                                  : hs->GetOutHorScaleUCS(Well.INFO_GetWidthUnitSymbol());
        // Relative to XPos, half the widest diameter right of the base: in the example of H = 5
        // this is BasePX + 30. Users of AxisX must add XPos themselves.
        AxisX = WellAdd(Basic.BasePX(), WellR(E.MaxWellDiameter * F / H / 2));
        QString symbols;
        QuarvoTranslationTypeCatalogue().GetSignSymbTables(Well.SignTRC, SignTable, symbols);
        Bitmap = Opt.OutDest == YLDT_Screen;
        Page = Well.GetGraphActPage();
        PageBeg = Well.GetPageBeg(Page);
        PageEnd = Well.GetPageEnd(Page);
        double largest = 0;
        // Used for the depth texts only; the positions of the pictures do not depend on it.
        ElevationOffset = Well.DATA_MFrameUseElevation(largest) ? largest - Well.NNHoehe : 0;
    }

    void Draw()
    {
        // Later fills cover earlier ones, so the order matters: the borehole lies at the bottom,
        // the backfill on it, then the pictures by rising draw order. Within one order the casing
        // comes after the special installations. A picture whose order is outside 1 to 7 is not
        // drawn.
        DrawIntervals(E.BoreholeElements, true);
        DrawIntervals(E.BackFillElements, false);
        for (quint8 order = 1; order <= 7; ++order) {
            DrawPictures(E.SpecialElements, order, false);
            DrawPictures(E.CasingElements, order, true);
        }
        DepthTexts();
        DescriptionTexts();
        // Last, so that no fill covers the centre lines.
        if (Lines->DrawCenterLine()) CenterLines();
    }

private:
    TYClass_DrawWell& W;
    TSVO_DrawWellElements& E;
    TQuarvoDC* DC;
    TY_Quarvo* P;
    const TWO_System& World;
    const TYL_DrawOptions& Opt;
    TYClass_GraphicBasic& Basic;
    TYClass_Well& Params;
    TYClass_WellGraphicOptions* G = nullptr;
    TYClass_WellGraphicLines* Lines = nullptr;
    quint8 Layer = 0;
    double S = 1, F = 1, H = 1;
    qint32 AxisX = 0;
    QString SignTable;
    bool Bitmap = false;
    qint32 Page = 1;
    double PageBeg = 0, PageEnd = 0;
    double ElevationOffset = 0;
    // Successive type-21 pictures of this call alternate sides, right first.
    bool PocketRight = true;

    qint32 XPos() const { return Basic.XPos(); }

    // String x of pipe string N relative to XPos.
    qint32 StringX(int N, double Extra) const
    {
        const TYClass_Piezometers* piezometers = Params.Piezometers();
        // With automatic offsets the strings stand at equal distances. For a distance of 150, a
        // start of 75 and H = 5, string 1 is at BasePX + 15 and string 2 at BasePX + 45.
        if (piezometers->AutoOffsets())
            return WellAdd(Basic.BasePX(),
                           WellR(((N - 1) * E.CasingDistance + E.CasingLeftStart + Extra) / H));
        // Strings 1 to 8 have an offset of their own and every other number shares entry 9. The
        // offset is added in page units as it is; only Extra is divided by H.
        const int index = N >= 1 && N <= 8 ? N : 9;
        return WellAdd(qint64(AxisX) + piezometers->Piezometer(index)->PiezometerOffset(), WellR(Extra / H));
    }

    bool DepthY(double Top, double Bottom, qint32& YTop, qint32& YBottom) const
    {
        // A depth that is no number makes the caller skip that one item. Passed on to WellI it
        // would end the whole drawing.
        if (!std::isfinite(Top) || !std::isfinite(Bottom)) return false;
        return W.CalculateLayerY(PageBeg, PageEnd, Top, Bottom, S, YTop, YBottom);
    }

    // A line like Source with another style (a line type of -1 keeps it).
    QuarvoPtr<TYClass_Line> LineCopy(const TYClass_Line* Source, qint32 Style) const
    {
        // Works on a new line object, so a style set for one picture never changes the line
        // options that all pictures share. Without a source the line keeps its defaults.
        QuarvoPtr<TYClass_Line> line = TY_Quarvo::CreateRoot<TYClass_Line>();
        if (Source) line->AssignClass(Source);
        if (Style >= 0) line->SetStyle(quint8(Style));
        return line;
    }

    void Fill(const TIntRect& Rect, const TDrawSign& Sign, const TYClass_Line& Border, bool Transparent)
    {
        TSGN_SgnReg* registry = QuarvoSgnReg();
        // Without a sign registry the fill is left out and the rest of the drawing goes on.
        if (!registry) return;
        TLayerSign sign;
        sign.CreateFromDrawSign(Sign);
        registry->DINFillRect(DC, P, 0, dlogst_merge, W.CanUseAutoScaleSign(Opt.OutDest), Transparent,
                              G->DrawColors(), &Border, &Border, G->SignPenWidth(), sign, SignTable, Rect,
                              Bitmap, QStringLiteral("WELL"), Layer, World);
    }
    // A fill of the picture's sign with the casing line in its line type.
    void FillPic(const TIntRect& Rect, const TSVO_WellPic& Pic, bool Transparent)
    {
        // Drops empty and inverted rectangles, so the cases of DrawType may pass a wall of width 0
        // or an inner area that the walls have used up without testing it themselves.
        if (Rect.Right <= Rect.Left || Rect.Bottom <= Rect.Top) return;
        Fill(Rect, Pic.FillSign, *LineCopy(Lines->CasingLineOptions(), Pic.LineType), Transparent);
    }
    void Solid(const TIntRect& Rect, TWinColor Color)
    {
        QuarvoPtr<TYClass_SignOutLine> style = TY_Quarvo::CreateRoot<TYClass_SignOutLine>();
        style->SetSolidSingleColor(Color);
        style->GetOutLine()->SetStyle(1);
        style->DrawRectangle(DC, P, World, Layer, Rect, true);
    }
    void Line(const TSVO_WellPic& Pic, double X1, double Y1, double X2, double Y2)
    {
        LineCopy(Lines->CasingLineOptions(), Pic.LineType)->DrawWorld(DC, P, World, Layer, X1, Y1, X2, Y2);
    }
    // A polygon filled with the picture's sign as a vector sign of the sign
    // table, outlined in the casing line when Outline.
    void Poly(const std::vector<QPoint>& Points, const TSVO_WellPic& Pic, bool Outline)
    {
        QuarvoPtr<TYClass_SignOutLine> style = TY_Quarvo::CreateRoot<TYClass_SignOutLine>();
        TYClass_GraphicSign* sign = style->GetSign();
        sign->SignDefs()->SetSignType(FTYL_Vector);
        sign->SignDefs()->SetSignTab(SignTable);
        sign->BuildFromDrawSign(Pic.FillSign);
        // Without colours the sign is built again from a black and white copy; the picture's own
        // sign must stay as it is, since later drawing calls use it too.
        if (!G->DrawColors())
            sign->BuildFromDrawSign([&] {
                TDrawSign plain = Pic.FillSign;
                plain.BackColor = kWinWhite;
                plain.SignColor = kWinBlack;
                return plain;
            }());
        style->GetOutLine()->AssignClass(Lines->CasingLineOptions());
        // Only a line type above 0 replaces the style here; 0 and -1 leave that of the casing
        // line.
        if (Pic.LineType > 0) style->GetOutLine()->SetStyle(Pic.LineType);
        // Has to follow the two style settings above, otherwise they would bring the outline back.
        if (!Outline) style->GetOutLine()->SetStyle(0);
        QuarvoPtr<TYClass_PolyPoints> points = TY_Quarvo::CreateRoot<TYClass_PolyPoints>();
        for (const QPoint& p : Points)
            points->AppendPolyPoint(p.x(), p.y());
        style->DrawPoly(DC, P, World, Layer, *points, true);
    }
    void Triangle(double X, double Y, double HalfBase, double Height, int Orient, TWinColor Color)
    {
        QuarvoPtr<TYClass_SignOutLine> style = TY_Quarvo::CreateRoot<TYClass_SignOutLine>();
        style->SetSolidSingleColor(Color);
        style->GetOutLine()->SetStyle(1);
        style->DrawDreieck(DC, P, World, Layer, X, Y, HalfBase, Height, Orient, true);
    }

    // ---- Intervals ----

    // The x extent of an interval: by its diameter, else over the casing
    // pictures that overlap it (widened by 10), else the whole well column.
    void IntervalX(const TSVO_BackFillPic& Pic, qint32& Left, qint32& Right) const
    {
        if (Pic.Diameter != 0) {
            // The half width is rounded once and used on both sides, which keeps the interval
            // symmetric to the axis. A diameter of 300 with F = 1 and H = 5 reaches 30 units to
            // each side.
            const qint32 half = WellR(Pic.Diameter * F / 2 / H);
            Left = WellAdd(qint64(XPos()) + AxisX, -qint64(half));
            Right = WellAdd(qint64(XPos()) + AxisX, half);
            return;
        }
        bool any = false;
        qint64 l = 0, r = 0;
        for (const TSVO_WellPic* c : E.CasingElements) {
            // Touching is not overlapping: a casing from 0 to 1 does not count for an interval
            // from 1 to 5.
            if (!(c->HG < Pic.DepthTo && c->LG > Pic.DepthFrom)) continue;
            const qint64 x = qint64(XPos()) + StringX(c->Folge, 0);
            const qint32 half = WellR(c->Dum / 2 / H);
            // The first casing found sets both limits; taking the minimum with the initial 0 would
            // pull the interval to the page origin.
            l = any ? std::min(l, x - half) : x - half;
            r = any ? std::max(r, x + half) : x + half;
            any = true;
        }
        if (any) {
            Left = WellAdd(l, -10);
            Right = WellAdd(r, 10);
        } else {
            Left = Basic.BeginPX();
            Right = WellAdd(XPos(), W.Runtime.InnerRight);
        }
    }

    void DrawIntervals(const TSVO_BackFillPics& List, bool Borehole)
    {
        for (const TSVO_BackFillPic* pic : List) {
            if (pic->DrawElType == svowpdt_nodraw) break;
            qint32 top = 0, bottom = 0;
            if (!DepthY(pic->DepthFrom, pic->DepthTo, top, bottom)) continue;
            qint32 left = 0, right = 0;
            IntervalX(*pic, left, right);
            // Only a borehole interval can bring its own line type. Backfill is always bordered in
            // the style of the borehole line.
            const qint32 style = Borehole && pic->LineType != -1 ? pic->LineType : -1;
            Fill({left, top, right, bottom}, pic->FillSign, *LineCopy(Lines->BoreholeLineOptions(), style),
                 pic->FillSign.Transparent);
        }
    }

    void CenterLines()
    {
        for (const TSVO_BackFillPic* pic : E.BoreholeElements) {
            qint32 top = 0, bottom = 0;
            if (!DepthY(pic->DepthFrom, pic->DepthTo, top, bottom)) continue;
            qint32 left = 0, right = 0;
            IntervalX(*pic, left, right);
            // The middle of the interval's own extent, which is the well axis only when the
            // interval has a diameter. It stays a real number: limits of 100 and 161 give 130.5.
            const double x = (double(left) + right) / 2;
            Lines->CenterLineOptions()->DrawWorld(DC, P, World, Layer, x, top, x, bottom);
        }
    }

    // ---- Pictures by graphic type ----

    void DrawPictures(const TSVO_WellPics& List, quint8 Order, bool Casing)
    {
        // The whole list is searched once for each draw order, so pictures of the same order keep
        // their order in the list.
        for (const TSVO_WellPic* pic : List) {
            if (pic->DrawOrder != Order || pic->DrawElType == svowpdt_nodraw) continue;
            qint32 top = 0, bottom = 0;
            if (!DepthY(pic->HG, pic->LG, top, bottom)) continue;
            // Half the diameter is rounded, not the whole: 125 with F = 1 and H = 5 gives 12.5,
            // rounded to 12, and so a picture 24 units wide.
            const qint32 half = WellR(pic->Dum * F / 2 / H);
            // Casing stands on the axis of its string, a special installation on the axis of the
            // well.
            const qint64 centre = qint64(XPos()) + (Casing ? StringX(pic->Folge, 0) : AxisX);
            TIntRect rect{WellAdd(centre, -qint64(half)), top, WellAdd(centre, half), bottom};
            // A picture thinner than one unit would be dropped by FillPic, so it gets one unit of
            // height, and casing also one of width. Special pictures may stay 0 wide; type 4, for
            // instance, uses only the left top corner.
            if (rect.Bottom == rect.Top) rect.Bottom = WellAdd(rect.Top, 1);
            if (Casing && rect.Right == rect.Left) rect.Right = WellAdd(rect.Left, 1);
            DrawType(*pic, rect);
        }
    }

    // A positive Ws is a thickness in well units and is scaled; a negative one is already in page
    // units. With F = 1 and H = 5, a Ws of 10 gives 2, while -3 gives 3.
    qint32 Wall(const TSVO_WellPic& Pic) const { return Pic.Ws > 0 ? WellR(Pic.Ws * F / H) : -WellR(Pic.Ws); }

public:
    // Draws the shape that belongs to the picture's DrawType; a number without a case draws
    // nothing. Many types take a measure from Ws only when it is positive and otherwise use a
    // fraction of the rectangle's width, so that a picture without wall data still has its shape.
    void DrawType(const TSVO_WellPic& Pic, const TIntRect& Rect)
    {
        const qint32 L = Rect.Left, T = Rect.Top, Rt = Rect.Right, B = Rect.Bottom;
        const qint32 w = Rt - L, v = B - T;
        const qint32 ws = Wall(Pic);
        const bool transparent = Pic.FillSign.Transparent;
        switch (Pic.DrawType) {
        case 1: {
            TIntRect inner = Rect;
            // The wall is a solid rectangle over the full width, with the filling laid over its
            // middle. A rectangle from 100 to 124 with a wall of 2 is filled from 102 to 122. When
            // the walls use up the whole width, the filling is dropped and only the wall colour
            // remains.
            if (G->DrawWallThickness() && ws > 0) {
                Solid(Rect, G->WallColor());
                inner = {WellAdd(L, ws), T, WellAdd(Rt, -qint64(ws)), B};
            }
            FillPic(inner, Pic, transparent);
            break;
        }
        case 2:
            Line(Pic, L, T, L, B);
            Line(Pic, Rt, T, Rt, B);
            break;
        case 3:
            FillPic({L, T, WellAdd(L, ws), B}, Pic, false);
            FillPic({WellAdd(Rt, -qint64(ws)), T, Rt, B}, Pic, transparent);
            break;
        case 4: {
            QuarvoPtr<TYClass_SignOutLine> style = TY_Quarvo::CreateRoot<TYClass_SignOutLine>();
            style->SetSolidSingleColor(G->DrawColors() ? Pic.FillSign.SignColor : kWinBlack);
            style->DrawGW(DC, P, World, Layer, W.SignTRC, W.SignTRC == 2 ? 4 : 0, L, T, false);
            break;
        }
        case 5:
        case 8: {
            // For these two types Ws is the width at the bottom, not a wall. Without it a width of
            // 50 narrows to 40, which is 5 units on each side. A bottom wider than the top makes
            // the inset negative, and the shape widens downwards.
            const qint32 bottomWidth = Pic.Ws > 0 ? WellR(Pic.Ws / H) : WellR(w / 1.25);
            const qint32 a = (w - bottomWidth) / 2;
            Poly({{L, T}, {Rt, T}, {Rt - a, B}, {L + a, B}}, Pic, Pic.DrawType == 5);
            // Type 8 was filled without an outline; only its slanting sides are drawn here, so top
            // and bottom stay open to the adjoining pictures.
            if (Pic.DrawType == 8) {
                Line(Pic, L, T, L + a, B);
                Line(Pic, Rt, T, Rt - a, B);
            }
            break;
        }
        case 6: Poly({{L, T}, {Rt, T}, {L + w / 2, B}}, Pic, true); break;
        case 7: {
            QuarvoPtr<TYClass_GraphicSymbol> symbol = TY_Quarvo::CreateRoot<TYClass_GraphicSymbol>();
            symbol->SymbolDefs()->SetIndex(Pic.SymbolNr);
            // The symbol always comes from this table, whereas the fills use the sign table chosen
            // by SignTRC.
            symbol->SymbolDefs()->SetSymbTab(QStringLiteral("QUARDEF"));
            symbol->SignOutLine()->GetSign()->BuildFromDrawSign(Pic.FillSign);
            symbol->SignOutLine()->GetOutLine()->AssignClass(Lines->CasingLineOptions());
            if (Pic.LineType > 0) symbol->SignOutLine()->GetOutLine()->SetStyle(Pic.LineType);
            // The registry takes the height before the width and the top before the left; the
            // order differs from that of the rectangles here.
            if (TSGN_SgnReg* registry = QuarvoSgnReg())
                registry->DrawSymbolToWorld(DC, P, v, w, T, L, Layer, World, *symbol);
            break;
        }
        case 9: TrianglePairs(Pic, Rect); break;
        case 10: {
            // The taper takes 4/10 of the width from each side and is 1.3 times that high: a width
            // of 50 gives q = 20 and t = 26, leaving a tip 10 units wide. The pipe above it ends
            // at B - t.
            const qint32 q = WellR(4.0 * w / 10), t = WellR(1.3 * q);
            FillPic({L, T, Rt, B - t}, Pic, false);
            Poly({{L, B - t}, {L + q, B}, {Rt - q, B}, {Rt, B - t}}, Pic, true);
            const qint32 axis = L + w / 2;
            // The axis is dotted inside the taper, one unit in every four, and solid above it. The
            // 64-bit counter cannot overflow at the lower end of the page range.
            for (qint64 y = qint64(B) - t; y < B; y += 4)
                Line(Pic, axis, double(y), axis, double(y) + 1);
            Line(Pic, axis, T, axis, B - t);
            break;
        }
        case 11: {
            // The white ground hides the backfill between the two walls, so it must come before
            // them.
            Solid(Rect, kWinWhite);
            Line(Pic, L, T, Rt, T);
            Line(Pic, L, B, Rt, B);
            // The division is in whole numbers: without a positive Ws, a picture less than 8 units
            // wide gets walls of 0, which FillPic drops.
            const qint32 wall = Pic.Ws > 0 ? ws : w / 8;
            FillPic({L, T, L + wall, B}, Pic, false);
            FillPic({Rt - wall, T, Rt, B}, Pic, false);
            break;
        }
        case 12: HookedEnd(Pic, Rect, ws); break;
        case 13: {
            const qint32 wall = Pic.Ws > 0 ? ws : w / 25;
            FillPic({L, T, L + wall, B}, Pic, false);
            FillPic({Rt - wall, T, Rt, B}, Pic, false);
            // The top bar reaches one wall thickness beyond the tube on both sides, the bottom bar
            // does not.
            FillPic({L - wall, T, Rt + wall, T + wall}, Pic, false);
            FillPic({L, B - wall, Rt, B}, Pic, false);
            const qint32 f = WellR(v / 2.0);
            // A quarter of the width, but at most 15. The two branches meet at a width of 60,
            // where a quarter is 15 as well.
            const qint32 q = w / 2.0 <= 30 ? WellR(w / 4.0) : 15;
            const qint32 cx = Rt - WellR(w / 2.0);
            // The handle starts above the picture's top. For a height of 90, f is 45: the handle
            // runs from T - 15 to T + 30 and its triangle is placed at T - 30.
            const qint32 handleBottom = T + WellR(f / 1.5);
            Solid({cx, handleBottom - f, cx + q, handleBottom}, G->WallColor());
            Triangle(cx + WellR(q / 2.0), handleBottom - f - WellR(f / 3.0), q, WellR(f / 3.0), 3,
                     G->WallColor());
            break;
        }
        case 14: {
            // The two sides keep their fixed blue and red even when the drawing is set to no
            // colours. The middle third is not painted, so what lies below stays visible.
            const qint32 wall = Pic.Ws > 0 ? ws : w / 3;
            Solid({L, T, L + wall, B}, kWellBlue);
            Solid({Rt - wall, T, Rt, B}, kWellRed);
            break;
        }
        case 15:
            Triangle(L + w / 2.0, T + v / 2.0, w / 2.0, v / 2.0, 1, kWinBlack);
            Triangle(L + w / 2.0, T + v / 2.0, w / 2.0, v / 2.0, 3, kWinBlack);
            break;
        case 16: {
            FillPic(Rect, Pic, false);
            const qint32 r = WellR(v / 2.0);
            // A row of circles needs a radius: a picture one unit high has none.
            if (r <= 0) break;
            // Each circle takes 3 r of the width, its diameter and a gap of one radius. A height
            // of 10 and a width of 50 give r = 5 and three circles, centred at L + 7, L + 22 and L
            // + 37.
            const qint32 count = w / (3 * r);
            const TYClass_Line* line = Lines->CasingLineOptions();
            for (qint32 k = 1; k <= count; ++k)
                line->DrawCircle(DC, P, World, Layer, double(L) + 3.0 * r * k - WellR(1.5 * r), T + v / 2.0,
                                 r, false);
            break;
        }
        case 17: {
            FillPic(Rect, Pic, false);
            // The band lies between 4/8 and 3/8 of the height above the bottom; for a height of 80
            // it runs from B - 40 to B - 30. The upright strokes follow at every fourth unit,
            // starting 2 units in.
            const qint32 m = WellR(v / 8.0);
            FillPic({L, B - 4 * m, Rt, B - 3 * m}, Pic, false);
            for (qint64 x = qint64(L) + 2; x < Rt; x += 4)
                Line(Pic, double(x), B - 4 * m, double(x), B - 3 * m);
            break;
        }
        case 18:
        case 19: {
            const qint32 half = WellR(w / 2.0);
            const qint32 shift = Pic.Ws > 0 ? ws : 0;
            // Type 18 moves the tube to the right by its wall thickness, type 19 to the left; the
            // width stays. Without a positive Ws both stand at the centre.
            const qint64 centre = qint64(L) + half + (Pic.DrawType == 18 ? shift : -shift);
            FillPic({WellAdd(centre, -qint64(half)), T, WellAdd(centre, half), B}, Pic, transparent);
            break;
        }
        case 20: {
            const qint32 q = Pic.Ws > 0    ? WellR(10 * Pic.Ws * F / H)
                             : Pic.Dum > 0 ? WellR(Pic.Dum * F / H / 2)
                                           : WellR(w / 2.0);
            const qint32 t = WellR(q / 8.0);
            // Bars of no height cannot be counted: the picture has no bars.
            if (t <= 0) break;
            const qint32 half = WellR(w / 2.0);
            // Style 0 leaves the bars without a border.
            const QuarvoPtr<TYClass_Line> border = LineCopy(Lines->CasingLineOptions(), 0);
            // A bar of height t is followed by a gap of 2 t. For a height of 100 and t = 5 there
            // are six bars, starting at 0, 15 and so on up to 75; the extra bar after the loop
            // ends flush with the bottom at 95 to 100.
            const qint32 count = v / (3 * t);
            for (qint32 k = 0; k < count; ++k) {
                const qint64 y = qint64(T) + qint64(3) * t * k;
                Fill({L - half, WellI(double(y)), L + half, WellAdd(y, t)}, Pic.FillSign, *border,
                     transparent);
            }
            Fill({L - half, B - t, L + half, B}, Pic.FillSign, *border, transparent);
            break;
        }
        case 21: {
            // Leaves before the side is switched, so a picture without a diameter does not use up
            // a side. The same holds for pictures that DrawPictures skips.
            if (!(Pic.Dum > 0)) break;
            const qint32 q = WellR(40 * F / H);
            const qint32 half = WellR(w / 2.0);
            const qint64 axis = qint64(L) + half;
            TIntRect tube;
            // The tube stands beside the string at a distance of the wall plus q, joined to the
            // axis by a line at half height. With F = 1, H = 5, a wall of 1 and a width of 24, q
            // is 8 and the right tube runs from axis + 9 to axis + 33.
            if (PocketRight) {
                const qint64 left = axis + ws + q;
                tube = {WellI(double(left)), T, WellAdd(left, 2 * qint64(half)), B};
                Line(Pic, double(axis), T + v / 2.0, double(left), T + v / 2.0);
            } else {
                const qint64 right = axis - ws - q;
                tube = {WellAdd(right, -2 * qint64(half)), T, WellI(double(right)), B};
                Line(Pic, double(axis), T + v / 2.0, double(right), T + v / 2.0);
            }
            PocketRight = !PocketRight;
            FillPic(tube, Pic, transparent);
            break;
        }
        default: break;
        }
    }

private:
    // Sets pairs of black triangles along both sides of the tube, the first c below the top, the
    // last c above the bottom and the others evenly between. Their size comes from Ws, else from
    // the diameter, else from the width of the rectangle.
    void TrianglePairs(const TSVO_WellPic& Pic, const TIntRect& Rect)
    {
        const qint32 w = Rect.Right - Rect.Left, v = Rect.Bottom - Rect.Top;
        const qint32 b = Pic.Ws > 0 ? WellR(Pic.Ws * F / H) : Pic.Dum > 0 ? WellR(Pic.Dum * F / H) : w;
        const qint32 c = b / 4;
        // Triangles of no height cannot be spaced: the tube has no pairs.
        if (c <= 0) return;
        // Counts the whole gaps of 3 c between the outer pairs. For b = 24 and a height of 125, c
        // is 6 and n is 113 / 18 = 6, which gives seven pairs.
        const qint32 n = (v - 2 * c) / (3 * c);
        auto pair = [&](double Y) {
            Triangle(Rect.Left - double(b), Y, c / 2.0, b, 4, kWinBlack);
            Triangle(Rect.Right + double(b), Y, c / 2.0, b, 2, kWinBlack);
        };
        // A tube lower than 5 c has room for one pair only, set in the middle. Leaving here also
        // keeps the division by n below from dividing by 0.
        if (n <= 0) {
            pair(Rect.Top + v / 2.0);
            return;
        }
        pair(Rect.Top + c);
        pair(Rect.Bottom - c);
        // The remainder is spread over the gaps: in the example 5 units are left, so the step is
        // 18 + 5/6. Each position is rounded from k * step, so rounding errors do not add up.
        const double step = 3.0 * c + double(v - 2 * c - 3 * c * n) / n;
        for (qint32 k = 1; k < n; ++k)
            pair(Rect.Top + c + WellR(k * step));
    }

    // The hooked end: the tube bends in a half circle at its bottom; the
    // outer and inner arcs, the lines that join them to the tube's sides,
    // and three walls set 1.2 r inside the arcs.
    void HookedEnd(const TSVO_WellPic& Pic, const TIntRect& Rect, qint32 ws)
    {
        const qint32 L = Rect.Left, T = Rect.Top, Rt = Rect.Right, B = Rect.Bottom;
        const qint32 w = Rt - L, v = B - T;
        // The bend is as high as it is wide and needs a tube taller than its width; a lower one is
        // not drawn at all.
        if (!(w < v)) return;
        const qint32 r = WellR(w / 4.0);
        // The outer arc lies in a square of side z, the inner one in a square smaller by r on
        // every side, so the bend is r wide throughout. A width of 40 gives r = 10, an outer
        // square of 50 and an inner one of 30 around the same centre.
        const qint32 z = w + r;
        const QuarvoPtr<TYClass_Line> line = LineCopy(Lines->CasingLineOptions(), Pic.LineType);
        const double arcTop = double(B) - z;
        line->DrawArcChordPie(DC, P, World, Layer, SymArc, L, arcTop, Rt + r, B, Rt + r, arcTop + z / 2.0, L,
                              arcTop + z / 2.0);
        line->DrawArcChordPie(DC, P, World, Layer, SymArc, L + r, arcTop + r, Rt, B - r, Rt, arcTop + z / 2.0,
                              L + r, arcTop + z / 2.0);
        line->DrawWorld(DC, P, World, Layer, L, T, L, arcTop + z / 2.0);
        line->DrawWorld(DC, P, World, Layer, L + r, T, L + r, arcTop + z / 2.0);
        const qint32 wall = Pic.Ws > 0 ? ws : WellR(r / 1.8);
        // With r = 10 the inset is 12 and the wall, without a positive Ws, 6. The left wall then
        // runs from L + 6 to L + 12, the bottom one from B - 12 to B - 6.
        const qint32 inset = WellR(1.2 * r);
        FillPic({L + inset - wall, T, L + inset, WellI(arcTop)}, Pic, false);
        FillPic({Rt + r - inset, WellI(arcTop + z / 2.0), Rt + r - inset + wall, B - inset}, Pic, false);
        FillPic({L + inset, B - inset, Rt + r - inset, B - inset + wall}, Pic, false);
    }

    // ---- Texts ----

    TYClass_DrawText& TextTool()
    {
        // The tool stays in the element, so later drawing calls use it again instead of making a
        // new one.
        auto* tool = QuarvoCast<TYClass_DrawText>(W.FTextTool.get());
        if (!tool) {
            W.FTextTool = TY_Quarvo::CreateRoot<TYClass_DrawText>();
            tool = QuarvoCast<TYClass_DrawText>(W.FTextTool.get());
        }
        // Depth and description texts share the one tool, so it is prepared anew at each request.
        // Word break and width have to be set after this call.
        tool->PrepareSimpleText(&W, Layer, Params.WellText()->Schriftart());
        tool->BuildExpGroup = false;
        return *tool;
    }

    qint32 TextStart() const
    {
        const TYClass_ScaleParams* scale = W.INFO_GetScaleParams();
        qint64 y = Basic.YPos();
        // When the frame moves the zero line, the texts start lower by the largest base offset of
        // the frame.
        if (scale && scale->MoveNullBase()) y += W.CALC_GetMaxYBaseOffset();
        return WellI(double(y));
    }

    // On the screen nothing is written below the element.
    bool Writes(qint64 Y) const
    {
        // Printer and export output is never cut off here, so texts pushed below the element still
        // appear there.
        return Opt.OutDest != YLDT_Screen || Y <= qint64(Basic.YPos()) + Basic.YWide();
    }

    void DepthTexts()
    {
        const TYClass_WellTextOptions* options = Params.WellText()->WellTextOptions();
        if (!options->DrawDepth() || E.DepthTexts.Count() == 0) return;
        TYClass_DrawText& tool = TextTool();
        tool.TextO()->TextParams()->SetWordBreak(true);
        const TYClass_Line* ticks = Params.WellText()->TextTicks();
        qint64 running = TextStart();
        const qint32 left = Basic.BeginPX();
        // A comparison with a value that is not a number is false, so the first depth is never
        // taken for a repetition.
        double previous = std::nan("");
        for (int i = 0; i < E.DepthTexts.Count(); ++i) {
            const double d = E.DepthTexts.At(i);
            if (!std::isfinite(d) || d < -9998) continue;
            // The tables give a depth once per table that ends there: it is
            // labelled once, not pushed down under itself.
            if (std::fabs(d - previous) <=
                std::max(std::min(std::fabs(d), std::fabs(previous)) * 1e-12, 1e-12))
                continue;
            // Only the depth directly before is compared, so equal depths must be neighbours in
            // the list to be labelled once. It is noted even when the depth lies outside this
            // page.
            previous = d;
            qint32 depthY = 0, bottom = 0;
            if (!DepthY(d, d, depthY, bottom)) continue;
            // A label stands at its depth or at least one line below the label before it. With a
            // line height of 20, depths at 300 and 305 are written at 300 and 320; the leader
            // leads back from 320 to 305.
            const qint64 y = std::max<qint64>(depthY, running + W.ALineHigh);
            running = y;
            if (!Writes(y)) continue;
            const QString text = W.GetAngleTiefenText(d, W.NNHoehe, ElevationOffset, 2);
            tool.AlignedTextOut(DC, P, World, Opt, kTextAlignRight | kTextAlignBottom, true, left - 70,
                                WellI(double(y)), text, false);
            if (ticks) {
                const QuarvoLogText::TLeader p =
                    QuarvoLogText::WellDepthLeader(left, WellI(double(y)), depthY);
                ticks->DrawWorldAnstrich(DC, P, World, Layer, 4, p[0].x(), p[0].y(), p[1].x(), p[1].y(),
                                         p[2].x(), p[2].y(), p[3].x(), p[3].y());
            }
        }
    }

    // Finds the x, relative to XPos, at which a description's leader ends. FolgDum changes its
    // meaning with Align: for 0 it is a diameter, for 1 and 2 the number of a pipe string. Without
    // a usable value the leader ends 10 units right of the well column, or for Align 1 on the well
    // axis.
    qint32 TargetX(const TSVO_WellTextPic& Pic) const
    {
        switch (Pic.Align) {
        case 0:
            if (Pic.FolgDum != -1) return WellAdd(AxisX, WellR(Pic.FolgDum * F / 2 / H));
            break;
        case 1: return Pic.FolgDum != -1 ? StringX(WellR(Pic.FolgDum), 0) : AxisX;
        case 2: return StringX(WellR(Pic.FolgDum), Pic.HalfDum);
        default: break;
        }
        return WellAdd(W.Runtime.InnerRight, 10);
    }

    void DescriptionTexts()
    {
        if (!Params.WellText()->DataTextOn() || E.ElementTexts.IsEmpty()) return;
        TYClass_DrawText& tool = TextTool();
        tool.TextO()->TextParams()->SetWordBreak(true);
        const TYClass_Line* ticks = Params.WellText()->TextTicks();
        qint64 running = TextStart();
        const qint32 columnRight = WellAdd(XPos(), W.Runtime.InnerRight);
        const qint32 left = WellAdd(columnRight, 70);
        const qint32 right = WellAdd(qint64(XPos()) + Basic.XWide(), -50);
        // The text area runs from 70 units right of the well column to 50 before the element's
        // right edge. At least 1 unit is kept, so a narrow element does not give a negative width.
        const qint32 width = std::max(1, right - left);
        for (const TSVO_WellTextPic* pic : E.ElementTexts) {
            if (pic->DrawElType == svowpdt_nodraw || pic->Beschrift.isEmpty()) continue;
            qint32 depthY = 0, bottom = 0;
            if (!DepthY(pic->Teufe, pic->Teufe, depthY, bottom)) continue;
            tool.Basic()->SetXWide(width);
            // This call serves to measure: it is given no real y, and only the height of its
            // result is used.
            const TIntRect extent =
                tool.AlignedTextOut(DC, P, World, Opt, 0, true, left, 0, pic->Beschrift, true);
            const qint64 high = qint64(extent.Bottom) - extent.Top;
            // A text ends at its depth unless the one before it is in the way. Depths at 300 and
            // 310 with texts 40 high are set from 260 to 300 and from 300 to 340.
            const qint64 top = std::max<qint64>(qint64(depthY) - high, running);
            // Tests the end of the text before, not the new top. Once that end is below the
            // element on the screen, running no longer changes and all further texts are skipped.
            if (!Writes(running)) continue;
            const qint32 textBottom = WellI(double(top + high));
            tool.RectangleTextOutFontAlign(DC, P, World, Opt, true,
                                           {left, WellI(double(top)), right, textBottom}, pic->Beschrift);
            running = textBottom;
            const qint32 target = WellAdd(XPos(), TargetX(*pic));
            if (ticks) {
                const QuarvoLogText::TLeader p =
                    QuarvoLogText::WellTextLeader(left, columnRight, target, textBottom, depthY);
                ticks->DrawWorldAnstrich(DC, P, World, Layer, 4, p[0].x(), p[0].y(), p[1].x(), p[1].y(),
                                         p[2].x(), p[2].y(), p[3].x(), p[3].y());
                if (pic->DrawMurmel) ticks->DrawCircle(DC, P, World, Layer, target, depthY, 5, false);
            }
        }
    }
};

}  // namespace

void TYClass_DrawWell::DrawToDevice(TQuarvoDC* DrawDC, TY_Quarvo* ParentClass, const TWO_System& World,
                                    TYL_DrawOptions DrawOpt)
{
    if (!Basic() || !Well()) return;
    try {
        // Drawing needs a successful calculation and built pictures; until CalcDraw has set
        // CalcOK, only the frame at the end can appear.
        if (Runtime.CalcOK && INFO_GetScaleParams() && FWellElements) {
            TY_Quarvo* group = CheckExportBlock(ParentClass, QString());
            // Without a block of its own the well is drawn straight into the parent.
            DrawPage(DrawDC, group ? group : ParentClass, World, DrawOpt);
            return;
        }
    } catch (const EWellInvalidFloat&) {
        // This handler must stand before the general one, because EWellInvalidFloat is a
        // std::exception too. An export without a device gets no error frame.
        if (DrawDC) DrawErrorFaks(*DrawDC, World, kWellFuchsia);
        return;
    } catch (const std::exception&) {
        ReRaiseQuarvoError(std::current_exception(), 0, QString());
    }
    TWinColor color = 0;
    if (DrawDC && DrawOptionsNoData(DrawOpt) && PlaceholderColor(color)) DrawErrorFaks(*DrawDC, World, color);
}

void TYClass_DrawWell::DrawPage(TQuarvoDC* DrawDC, TY_Quarvo* ParentClass, const TWO_System& World,
                                const TYL_DrawOptions& DrawOpt)
{
    // A new painter for each call makes the scale, the page range and the side of the type 21
    // pictures start afresh.
    TWellPainter painter(*this, DrawDC, ParentClass, World, DrawOpt);
    painter.Draw();
}

bool TYClass_DrawWell::PlaceholderColor(TWinColor& Color) const
{
    // The order of the tests decides: a missing object gives blue even in a section layer, and a
    // well that has design elements gives red there too. Only the last case is left without a
    // frame in a section.
    if (!WellObject()) {
        Color = kWellBlue;
        return true;
    }
    if (FWellElements && FWellElements->HasWellDesignElements) {
        Color = kWellRed;
        return true;
    }
    if (ElementInSectionObjectLayer()) return false;
    Color = kWellFuchsia;
    return true;
}

void TYClass_DrawWell::DrawFaks(TQuarvoDC& FaksDC, TYL_FaxMode FaxMode, const TWO_System& World,
                                int ActCorner, qint32 ByX, qint32 ByY)
{
    const TYClass_GraphicBasic* basic = Basic();
    // Only moving the whole element is drawn here; the other corners, and an element without its
    // Basic, go to the base class.
    if (!basic || ActCorner != kCornerMove) {
        inherited::DrawFaks(FaksDC, FaxMode, World, ActCorner, ByX, ByY);
        return;
    }
    // Added as reals, so a large mouse offset cannot overflow the page position.
    const double x = double(basic->XPos()) + ByX, y = double(basic->YPos()) + ByY;
    World.RectangleEdges(FaksDC, x, y, x + basic->XWide(), y + basic->YWide(), 5);
    const double left = double(basic->BeginPX()) + ByX;
    const double right = double(basic->XPos()) + Runtime.InnerRight + ByX;
    World.Rectangle(FaksDC, left, y, right, y + basic->YWide());
}

void TYClass_DrawWell::DrawPositionFaks(TQuarvoDC& FaksDC, const TWO_System& World)
{
    const TYClass_GraphicPage* page = GetGraphicPage();
    const TYClass_GraphicBasic* basic = Basic();
    if (!page || !basic) return;
    const TYL_ObjPKoord& p = page->ObjPosPoint;
    // Shifts the outline so that the given point falls on the middle of the well column. With
    // BasePX 20, InnerRight 80 and X = 500, x is 450 and the column is outlined from 470 to 530.
    auto draw = [&](qint32 X, qint32 Y, qint32 W, qint32 H) {
        // The point relative to the well's axis and base line.
        const double x = double(X) - basic->BasePX() - (double(Runtime.InnerRight) - basic->BasePX()) / 2;
        const double y = double(Y) - basic->BasePY();
        World.RectangleEdges(FaksDC, x, y, x + W, y + H, 5);
        World.Rectangle(FaksDC, x + basic->BasePX(), y, x + Runtime.InnerRight, y + H);
    };
    // Status 1 draws both the old and the new outline, 2 only the old and 0 only the new. The
    // second pair of each point set holds width and height, not a corner.
    if (p.ChangeStatus == 1 || p.ChangeStatus == 2)
        draw(p.OldNewPointX1, p.OldNewPointY1, p.OldNewPointX2, p.OldNewPointY2);
    if (p.ChangeStatus == 0 || p.ChangeStatus == 1)
        draw(p.NewPointX1, p.NewPointY1, p.NewPointX2, p.NewPointY2);
}
