/*
 * Draws the horizontal scale bar of a section: a base line with ticks, labels and, in one style,
 * alternating open and filled segments. CalcDraw has CalcBar choose a round world length and its
 * unit and turn it into a drawing length. DRAW_GetElementList reads those stored results and never
 * computes them, so CalcDraw has to run first and again after a change to the scale, the minimum
 * width or the unit.
 */
#include "graphics/logs/section/TYClass_DrawSectionHorScale.h"

#include "core/TY_Resources.h"
#include "foundation/graphics/TYClass_Font.h"
#include "foundation/helpers/Ext_math.h"
#include "foundation/helpers/Quarvo_Numbers.h"
#include "graphics/basic/QuarvoGDI.h"
#include "graphics/basic/TQuarvoPainterDC.h"
#include "graphics/basic/TWO_System.h"
#include "graphics/basic/TYClass_Line.h"
#include "graphics/basic/TYClass_SignOutLine.h"
#include "graphics/document/element/IQuarvoGraphic.h"
#include "graphics/document/elements/Quarvo_StandardElements.h"

#include <cmath>

QUARVO_CLASS_IMPL(TYClass_DrawSectionHorScale)
QUARVO_ITEMS_IMPL(TYClass_DrawSectionHorScale)

void TYClass_DrawSectionHorScale::InitProperties()
{
    inherited::InitProperties();
    if (InitItems(QItems).Created(1)) Basic()->SetIdent(YLOT_DrawSectionHorScale);
}

void TYClass_DrawSectionHorScale::InitRuntime()
{
    inherited::InitRuntime();
    // Until CalcBar has run the length is 0, and all marks would fall on the same X.
    FDisplayWorldUnits = 0;
    FDisplayLength = 0;
    FFinalUnitSymbol.clear();
    Runtime.CalcOK = true;
}

void TYClass_DrawSectionHorScale::AfterCreateOrLoad()
{
    inherited::AfterCreateOrLoad();
    // Whatever ident a loaded element carries is replaced by this kind's own.
    if (TYClass_GraphicBasic* b = GetBasic()) b->SetIdent(YLOT_DrawSectionHorScale);
}

QString TYClass_DrawSectionHorScale::GetUserClassName() const
{
    const QString name = ElementName();
    return name.isEmpty() ? GetObjName() : name;
}

QString TYClass_DrawSectionHorScale::GetObjName() const
{
    return GetResString(3239);
}

// The requested width is ignored: the element reports a fixed 20 and an empty vertical range.
qint32 TYClass_DrawSectionHorScale::GetMinElWide(qint32 AUserWide, qint32& ObjXWide, double& ObjYBeg,
                                                 double& ObjYEnd)
{
    Q_UNUSED(AUserWide);
    ObjXWide = 20;
    ObjYBeg = 0;
    ObjYEnd = 0;
    return ObjXWide;
}

// DrawScale is world units per drawing unit, so MinWidth times DrawScale is the world length to be
// rounded. With DrawScale 0.5 and a chosen step of 2 km, the bar is 2 * 1000 / 0.5 = 4000 drawing
// units long.
void TYClass_DrawSectionHorScale::CalcBar()
{
    const TYClass_SectionHorScalePosition* position = SectionHorScale()->SectionHorScalePosition();
    const double drawScale = position->DrawScale();
    const double w = position->MinWidth() * drawScale;
    FDisplayWorldUnits = NiceScaleStep(w);
    FFinalUnitSymbol = SectionHorScale()->SectionHorScaleGraphic()->UnitSymbol();
    double factor = 1;
    const QString metre = QStringLiteral("m");
    const QString cyrillicMetre = QStringLiteral("\u043C");
    // The test is on the rounded step, not on w. The step is then chosen afresh in the larger unit
    // instead of being divided, which matters for miles: 10000 ft divided by 5280 would label the
    // bar 1.89. Metres are recognised in Latin and Cyrillic letters, and the kilometre sign keeps
    // the same script.
    if ((FFinalUnitSymbol == metre || FFinalUnitSymbol == cyrillicMetre) && FDisplayWorldUnits >= 1000) {
        factor = 1000;
        FDisplayWorldUnits = NiceScaleStep(w / 1000);
        FFinalUnitSymbol = FFinalUnitSymbol == metre ? QStringLiteral("km") : QStringLiteral("\u043A\u043C");
    } else if (FFinalUnitSymbol == QLatin1String("ft") && FDisplayWorldUnits >= 5280) {
        factor = 5280;
        FDisplayWorldUnits = NiceScaleStep(w / 5280);
        FFinalUnitSymbol = QStringLiteral("mi");
    }
    // A scale of 0 has no bar rather than one of undefined length.
    const double length = drawScale > 0 ? FDisplayWorldUnits * factor / drawScale : 0;
    // Infinity and NaN must not reach the integer cast, which is undefined for them.
    FDisplayLength = std::isfinite(length) ? Clamp32(qint64(std::nearbyint(length))) : 0;
}

void TYClass_DrawSectionHorScale::CalcDraw(TQuarvoDC& CalcDC)
{
    // Runs before the inherited step, so that step already sees the new length and unit.
    CalcBar();
    inherited::CalcDraw(CalcDC);
    Runtime.CalcOK = true;
}

TIntRect TYClass_DrawSectionHorScale::CalculateScreenRefreshRectangle()
{
    TIntRect r = inherited::CalculateScreenRefreshRectangle();
    // W2Pix is the world length of two screen pixels.
    const qint64 pixels2 = W2Pix();
    // Adds 100 screen pixels at the left and right and 50 above and below, as labels centred on
    // the bar's ends can reach past the element. With W2Pix 3, a Left of 1000 becomes 850. The
    // sums are 64-bit and are clamped afterwards, so they can't wrap.
    r.Left = Clamp32(r.Left - 50 * pixels2);
    r.Right = Clamp32(r.Right + 50 * pixels2);
    r.Top = Clamp32(r.Top - 25 * pixels2);
    r.Bottom = Clamp32(r.Bottom + 25 * pixels2);
    Runtime.ScreenRefreshRectangle = r;
    return r;
}

void TYClass_DrawSectionHorScale::DRAW_GetElementList(TY_Quarvo* ElementList, const TWO_System& World,
                                                      quint8 Layer)
{
    Q_UNUSED(World);
    IQuarvoGraphic* graphic = GetGraphic();
    if (!graphic || !ElementList) return;
    const TYClass_GraphicBasic* b = Basic();
    const TYClass_SectionHorScalePosition* position = SectionHorScale()->SectionHorScalePosition();
    TYClass_SectionHorScaleGraphic* style = SectionHorScale()->SectionHorScaleGraphic();
    const TYClass_Line* line = style->Line();
    TYClass_Font* font = style->Font();
    const bool top = style->LabelPos() == shscalel_top;
    const bool rectangles = style->ScaleStyle() == shscales_rectangles;
    const qint64 L = FDisplayLength;
    const double U = FDisplayWorldUnits;
    // With labels on top the base line lies at YPos + YWide and the ticks go towards smaller Y;
    // otherwise it lies at YPos and they go towards larger Y.
    const qint64 y0 = top ? qint64(b->YPos()) + b->YWide() : b->YPos();
    // The position is a percentage of the free width: 0 is flush left, 50 centred, 100 flush
    // right. XPos 100, XWide 500, L 200 and 50 percent give 100 + 150 = 250. A bar wider than the
    // element makes the free width negative, and at 50 percent it sticks out equally on both
    // sides.
    const qint64 x0 =
        qint64(b->XPos()) + MulDivRounded(qint64(b->XWide()) - L, position->RelativeHorPosition(), 100);
    // In the rectangle style a tick crosses the segment's height and still shows TickLength beyond
    // it, clear of the boxes.
    const qint64 t = qint64(style->TickLength()) + (rectangles ? style->RectangleHeight() : 0);
    const qint64 rh = style->RectangleHeight();
    const QuarvoPtr<TYClass_SignOutLine> fill = TY_Quarvo::CreateRoot<TYClass_SignOutLine>();
    fill->SetSolidSingleColor(line->Color());
    fill->OutLine()->AssignClass(line);
    // Labels are measured as on the screen, whatever the destination.
    const std::unique_ptr<TQuarvoDC> dc = CreateScreenInfoDC();

    graphic->OBJECTS_AddLine(ElementList, Clamp32(x0), Clamp32(y0), Clamp32(L), 0, Layer, line);
    const auto mark = [&](qint64 X, double Value, const QString& Unit) {
        graphic->OBJECTS_AddLine(ElementList, Clamp32(X), Clamp32(top ? y0 - t : y0), 0, Clamp32(t), Layer,
                                 line);
        const QString text = (FloatToStrGeneralLocal(Value) + QLatin1Char(' ') + Unit);
        // Without a unit the text ends in the separating space, which would push the centred
        // number off its tick.
        qsizetype end = text.size();
        while (end > 0 && text.at(end - 1).isSpace())
            --end;
        graphic->OBJECTS_AddText(ElementList, Clamp32(X), Clamp32(top ? y0 - t - 5 : y0 + t + 5), Layer,
                                 text.left(end), quint16(TA_CENTER | (top ? TA_BOTTOM : TA_TOP)), font, *dc);
    };
    // An open segment needs just its far edge: the base line and the ticks at its ends close the
    // other sides.
    const auto band = [&](qint64 X1, qint64 X2) {
        if (!rectangles) return;
        graphic->OBJECTS_AddLine(ElementList, Clamp32(X1), Clamp32(top ? y0 - rh : y0 + rh), Clamp32(X2 - X1),
                                 0, Layer, line);
    };
    const auto box = [&](qint64 X1, qint64 X2) {
        if (!rectangles) return;
        graphic->OBJECTS_AddRectangle(ElementList, Clamp32(X1), Clamp32(top ? y0 - rh : y0), Clamp32(X2 - X1),
                                      Clamp32(rh), Layer, fill.get());
    };
    // Only the end label names the unit.
    mark(x0, 0, QString());
    // A division count other than 2 or 4 leaves a plain bar with its two end marks, even in the
    // rectangle style.
    if (style->Divisions() == 2) {
        mark(x0 + L / 2, U / 2, QString());
        band(x0, x0 + L / 2);
        box(x0 + L / 2, x0 + L);
    } else if (style->Divisions() == 4) {
        // L / 4 drops the remainder, so the third mark is measured back from the end to make the
        // last quarter as long as the first: L 10 gives marks at 0, 2, 5, 8 and 10. For 2 km the
        // labels read 0, 0.5, 1, 1.5 and 2 km.
        mark(x0 + L / 4, U / 4, QString());
        mark(x0 + L / 2, U / 2, QString());
        mark(x0 + L - L / 4, U - U / 4, QString());
        band(x0, x0 + L / 4);
        box(x0 + L / 4, x0 + L / 2);
        band(x0 + L / 2, x0 + L - L / 4);
        box(x0 + L - L / 4, x0 + L);
    }
    mark(x0 + L, U, FFinalUnitSymbol);
}
