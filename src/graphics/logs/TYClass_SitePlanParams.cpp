/*
 * Turns a map's place on the page, its scale and its coordinate range into border lines, grid
 * lines, tick marks and coordinate labels. The parameter objects supply the settings, and their
 * InitProperties methods give defaults to newly made items, so values already loaded survive.
 * GetElementList does the building: it works out the frame edges, gets the spacing from
 * EffectiveGridStep, and then handles borders, northings and eastings in that order. Results go to
 * the enclosing object that supports IQuarvoGraphic; without one nothing is built.
 * MAPFRAME_GetElementList is a second way in that packs a rectangle and an extent into the same
 * geometry.
 */
#include "graphics/logs/TYClass_SitePlanParams.h"

#include "foundation/graphics/TYClass_Font.h"
#include "foundation/helpers/Quarvo_Numbers.h"
#include "graphics/basic/TQuarvoDC.h"
#include "graphics/basic/TQuarvoPainterDC.h"
#include "graphics/basic/TYClass_Line.h"
#include "graphics/document/element/IQuarvoGraphic.h"

#include <algorithm>
#include <cmath>

QUARVO_CLASS_IMPL(TYClass_SitePlanBorders)
QUARVO_ITEMS_IMPL(TYClass_SitePlanBorders)
QUARVO_CLASS_IMPL(TYClass_SitePlanGrid)
QUARVO_ITEMS_IMPL(TYClass_SitePlanGrid)
QUARVO_CLASS_IMPL(TYClass_SitePlanGridText)
QUARVO_ITEMS_IMPL(TYClass_SitePlanGridText)
QUARVO_CLASS_IMPL(TYClass_SitePlanFrame)
QUARVO_CLASS_IMPL(TYFrame_SitePlanFrameOffset)
QUARVO_ITEMS_IMPL(TYClass_SitePlanFrame)
QUARVO_CLASS_IMPL(TYClass_SitePlanSymbolType)
QUARVO_ITEMS_IMPL(TYClass_SitePlanSymbolType)
QUARVO_CLASS_IMPL(TYClass_SitePlanColorType)
QUARVO_ITEMS_IMPL(TYClass_SitePlanColorType)
QUARVO_CLASS_IMPL(TYClass_SitePlanSizeType)
QUARVO_ITEMS_IMPL(TYClass_SitePlanSizeType)
QUARVO_CLASS_IMPL(TYClass_SitePlanSymbolParams)
QUARVO_ITEMS_IMPL(TYClass_SitePlanSymbolParams)
QUARVO_CLASS_IMPL(TYClass_SitePlanSymbol)
QUARVO_ITEMS_IMPL(TYClass_SitePlanSymbol)

qint32 SitePlanFrameHelpTopic(const TY_Quarvo& Part)
{
    // The same part can sit inside a map layout or elsewhere, so the topic depends on its parents
    // and not on its class.
    return Part.HasAsParent(kMapLayoutClassID) ? 10565 : 7460;
}

void TYClass_SitePlanBorders::InitProperties()
{
    inherited::InitProperties();
    const TQuarvoItemsCreated created = InitItems(QItems);
    // Idents 1 to 4 are all booleans, so one loop serves them; a side that was loaded as switched
    // off stays off.
    for (quint8 ident = 1; ident <= 4; ++ident)
        if (created.Created(ident)) SetPVBoolean(ident, true);
}

void TYClass_SitePlanGrid::InitProperties()
{
    inherited::InitProperties();
    const TQuarvoItemsCreated created = InitItems(QItems);
    if (created.Created(1)) SetDrawHorizontalGrid(true);
    if (created.Created(2)) SetDrawVerticalGrid(true);
    // The fixed step and the step count both get defaults, because UseStepCount can switch between
    // them later.
    if (created.Created(3)) SetGridStep(1000);
    if (created.Created(6)) SetStepCount(5);
}

void TYClass_SitePlanGridText::InitProperties()
{
    inherited::InitProperties();
    const TQuarvoItemsCreated created = InitItems(QItems);
    // These two must be set before the sides below read them, so that a new object starts with
    // labels on all four sides.
    if (created.Created(1)) SetDrawHorizontalGridText_Deprecated(true);
    if (created.Created(2)) SetDrawVerticalGridText_Deprecated(true);
    // Idents 1 to 6 are made or loaded before these: a file without the
    // sides takes them from its old flags.
    if (created.Created(7)) SetTopGridText(DrawVerticalGridText_Deprecated());
    if (created.Created(8)) SetTopGridTextRotate(RotateVerticalGridText_Deprecated());
    if (created.Created(9)) SetBottomGridText(DrawVerticalGridText_Deprecated());
    if (created.Created(10)) SetBottomGridTextRotate(RotateVerticalGridText_Deprecated());
    // Left and right follow the horizontal flags because horizontal grid lines end there; top and
    // bottom follow the vertical ones for the same reason.
    if (created.Created(11)) SetLeftGridText(DrawHorizontalGridText_Deprecated());
    if (created.Created(12)) SetLeftGridTextRotate(RotateHorizontalGridText_Deprecated());
    if (created.Created(13)) SetRightGridText(DrawHorizontalGridText_Deprecated());
    if (created.Created(14)) SetRightGridTextRotate(RotateHorizontalGridText_Deprecated());
}

const TY_ClassInfo& TYClass_SitePlanFrame::GetFrameClass(TY_Quarvo* ReferenzType)
{
    // Inside a map layout the offset frame is used for editing; anywhere else the inherited choice
    // stands.
    if (HasAsParent(kMapLayoutClassID)) return TYFrame_SitePlanFrameOffset::QClass;
    return inherited::GetFrameClass(ReferenzType);
}

void TYClass_SitePlanFrame::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_SitePlanSymbolType::InitProperties()
{
    inherited::InitProperties();
    const TQuarvoItemsCreated created = InitItems(QItems);
    // Each item is tested by itself: a loaded symbol table without an index keeps its table and
    // gets 17.
    if (created.Created(1)) SetSymbTab(QStringLiteral("QUARDEF"));
    if (created.Created(2)) SetIndex(17);
}

void TYClass_SitePlanColorType::InitProperties()
{
    inherited::InitProperties();
    if (InitItems(QItems).Created(4)) SetTransparent(true);
}

void TYClass_SitePlanSizeType::InitProperties()
{
    inherited::InitProperties();
    const TQuarvoItemsCreated created = InitItems(QItems);
    if (created.Created(1)) SetSizeX(20);
    if (created.Created(2)) SetSizeY(20);
}

void TYClass_SitePlanSymbolParams::InitProperties()
{
    inherited::InitProperties();
    if (InitItems(QItems).Created(2)) SetLineColorFromSymbol(true);
}

void TYClass_SitePlanSymbol::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

// ---- Building the frame ---------------------------------------------------------------------

namespace {

// The current rounding mode rounds halves to even.
qint32 RoundToEven(double Value)
{
    // For example 2.5 gives 2 and 3.5 gives 4. The cast does no range check, so Value must fit in
    // a qint32.
    return qint32(std::nearbyint(Value));
}

// The alignment words of the labels: 2 right, 6 centre, 8 bottom.
struct TLabelStyle {
    // 900 for rotated labels and 0 for the others; addLabel puts it on the font.
    quint16 Angle;
    // A sum of the words above: 14 is bottom plus centre, 10 is bottom plus right, and 0 sets none
    // of them.
    quint16 Align;
};

}  // namespace

// Returns the fixed step, or with UseStepCount a whole-number step derived from the range. A range
// of 1000 by 700 with count 5 gives 200 and 140, and the smaller, 140, serves both axes so that
// the grid stays square. The result is 0 without a grid, with a count of zero or less, or when a
// range is too small: 2 / 5 rounds to 0. The caller then draws borders but no grid.
double TYClass_SitePlanFrame::EffectiveGridStep(const TSitePlanFrameGeometry& G) const
{
    const TYClass_SitePlanGrid* grid = Grid();
    if (!grid) return 0;
    if (!grid->UseStepCount()) return grid->GridStep();
    const int count = grid->StepCount();
    if (count <= 0) return 0;
    const double east = std::nearbyint((G.MaxEasting - G.MinEasting) / count);
    const double north = std::nearbyint((G.MaxNorthing - G.MinNorthing) / count);
    return std::min(east, north);
}

void TYClass_SitePlanFrame::MAPFRAME_GetElementList(TY_Quarvo* ElementList, quint8 Layer,
                                                    const TIntRect& MapRect, double MapScale,
                                                    const TGisExtent& Extent)
{
    TSitePlanFrameGeometry geometry;
    geometry.OffsetX = OffsetX();
    geometry.OffsetY = OffsetY();
    geometry.MapX = MapRect.Left;
    geometry.MapY = MapRect.Top;
    // Right and Bottom are taken as edge positions, so no extra unit is added to the size.
    geometry.MapWidth = MapRect.Right - MapRect.Left;
    geometry.MapHeight = MapRect.Bottom - MapRect.Top;
    geometry.MapScale = MapScale;
    geometry.MinEasting = Extent.XMin;
    geometry.MaxEasting = Extent.XMax;
    geometry.MinNorthing = Extent.YMin;
    geometry.MaxNorthing = Extent.YMax;
    GetElementList(ElementList, Layer, geometry);
}

void TYClass_SitePlanFrame::GetElementList(TY_Quarvo* ElementList, quint8 Layer,
                                           const TSitePlanFrameGeometry& G)
{
    // The scale becomes a divisor below, so zero has to leave here.
    if (G.MapScale == 0) return;
    IQuarvoGraphic* graphic = ParentSupports<IQuarvoGraphic>();
    if (!graphic || !Borders() || !Grid() || !GridText()) return;
    // Held for the build; released on every way out.
    const std::unique_ptr<TQuarvoDC> dc = CreateScreenInfoDC();

    const double step = EffectiveGridStep(G);
    // At 1:10000 this is 1, so with a CoordinateFactor of 1 a coordinate unit is one page unit; at
    // 1:25000 it is 2.5, and 250 units take 100 on the page.
    const double pageScale = G.MapScale / 10000.0;
    // The offsets widen the frame on both sides of the map: a map from 300 to 1200 with an offset
    // of 20 gives edges at 280 and 1220 and a width of 940.
    const qint32 left = G.MapX - G.OffsetX;
    const qint32 top = G.MapY - G.OffsetY;
    const qint32 right = G.MapX + G.MapWidth + G.OffsetX;
    const qint32 bottom = G.MapY + G.MapHeight + G.OffsetY;
    const qint32 width = G.MapWidth + 2 * G.OffsetX;
    const qint32 height = G.MapHeight + 2 * G.OffsetY;

    const TYClass_SitePlanBorders& borders = *Borders();
    const TYClass_Line* border = borders.BorderLine();
    if (borders.DrawTopBorder()) graphic->OBJECTS_AddLine(ElementList, left, top, width, 0, Layer, border);
    if (borders.DrawBottomBorder())
        graphic->OBJECTS_AddLine(ElementList, left, bottom, width, 0, Layer, border);
    if (borders.DrawLeftBorder()) graphic->OBJECTS_AddLine(ElementList, left, top, 0, height, Layer, border);
    if (borders.DrawRightBorder())
        graphic->OBJECTS_AddLine(ElementList, right, top, 0, height, Layer, border);
    // Placed after the borders because they need no step. Written as a negation so that a NaN step
    // leaves too.
    if (!(step > 0)) return;

    const TYClass_SitePlanGrid& grid = *Grid();
    TYClass_SitePlanGridText& texts = *GridText();
    const TYClass_Line* gridLine = grid.GridLine();
    TYClass_Font* font = texts.Font();
    const int decimals = texts.TextDecimals();
    auto addLabel = [&](qint32 X, qint32 Y, const QString& Text, TLabelStyle Style) {
        // The font belongs to GridText and is shared by all labels, so the angle is set before
        // each one; afterwards it keeps the angle of the last label.
        if (font) font->SetFontAngle(Style.Angle);
        graphic->OBJECTS_AddText(ElementList, X, Y, Layer, Text, Style.Align, font, *dc);
    };

    // The northings: horizontal lines, labels left and right.
    if (grid.DrawHorizontalGrid() || texts.LeftGridText() || texts.RightGridText()) {
        // Truncation goes towards zero. A minimum of 5600100 with step 250 starts at 5600000,
        // below the map, while a negative minimum starts at or above itself.
        const double first = std::trunc(G.MinNorthing / step) * step;
        const double count = std::trunc((G.MaxNorthing - first) / step);
        // Bounds the loop to 500 passes; an axis with a finer grid gets neither lines nor labels.
        if (count >= 0 && count < 500) {
            for (int i = 0; i <= int(count); ++i) {
                // Multiplied afresh on each pass, so rounding errors don't add up. It is negative
                // when the first multiple lies below the map; the range tests below drop that
                // pass.
                const double distance = i * step + first - G.MinNorthing;
                const double value = G.MinNorthing + distance;
                // Northings grow upwards but page positions downwards, so the distance is taken
                // from the map's bottom edge: 250 above the minimum in a map from 300 to 1200
                // gives 950 at 1:10000 with factor 1.
                const qint32 y =
                    G.MapY + G.MapHeight - RoundToEven(distance * G.CoordinateFactor / pageScale);
                // Strict comparisons leave out lines on the map's own edges, while the label test
                // below includes both ends.
                if (grid.DrawHorizontalGrid() && value > G.MinNorthing && value < G.MaxNorthing)
                    graphic->OBJECTS_AddLine(ElementList, G.MapX, y, G.MapWidth, 0, Layer, gridLine);
                if (!(texts.LeftGridText() || texts.RightGridText()) || value < G.MinNorthing ||
                    value > G.MaxNorthing)
                    continue;
                // For the southern hemisphere the text counts down from the maximum as the
                // position moves up; the line itself doesn't move.
                const QString label =
                    FloatToStrFixedLocal(decimals, G.SouthernHemisphere ? G.MaxNorthing - distance : value);
                if (texts.LeftGridText()) {
                    // An unrotated first label is bottom aligned, which keeps it from hanging
                    // below the map when the minimum falls on a grid line.
                    const TLabelStyle style = texts.LeftGridTextRotate() ? TLabelStyle{900, 14}
                                              : i == 0                   ? TLabelStyle{0, 10}
                                                                         : TLabelStyle{0, 2};
                    // The tick runs from 20 units outside up to the frame edge, and the label is
                    // anchored at its outer end. It is drawn even when the grid lines are off.
                    graphic->OBJECTS_AddLine(ElementList, left - 20, y, 20, 0, Layer, gridLine);
                    addLabel(left - 20, y, label, style);
                }
                if (texts.RightGridText()) {
                    const TLabelStyle style = texts.RightGridTextRotate() ? TLabelStyle{900, 6}
                                              : i == 0                    ? TLabelStyle{0, 8}
                                                                          : TLabelStyle{0, 0};
                    graphic->OBJECTS_AddLine(ElementList, right, y, 20, 0, Layer, gridLine);
                    addLabel(right + 20, y, label, style);
                }
            }
        }
    }

    // The eastings: vertical lines, labels at the top and the bottom.
    if (grid.DrawVerticalGrid() || texts.TopGridText() || texts.BottomGridText()) {
        const double first = std::trunc(G.MinEasting / step) * step;
        const double count = std::trunc((G.MaxEasting - first) / step);
        if (count >= 0 && count < 500) {
            for (int i = 0; i <= int(count); ++i) {
                const double distance = i * step + first - G.MinEasting;
                const double value = G.MinEasting + distance;
                // Eastings and page positions grow the same way, so the distance is simply added.
                // For 3500000 to 3500900 with step 250, at 1:10000 with factor 1 and the map at
                // 300, x is 300, 550, 800 and 1050; the first gets a label but no grid line.
                const qint32 x = G.MapX + RoundToEven(distance * G.CoordinateFactor / pageScale);
                if (grid.DrawVerticalGrid() && value > G.MinEasting && value < G.MaxEasting)
                    graphic->OBJECTS_AddLine(ElementList, x, G.MapY, 0, G.MapHeight, Layer, gridLine);
                if (!(texts.TopGridText() || texts.BottomGridText()) || value < G.MinEasting ||
                    value > G.MaxEasting)
                    continue;
                const QString label = FloatToStrFixedLocal(decimals, value);
                if (texts.TopGridText()) {
                    graphic->OBJECTS_AddLine(ElementList, x, top - 20, 0, 20, Layer, gridLine);
                    // Unrotated text is centred over the tick with its bottom on it; rotated text
                    // drops the centring.
                    addLabel(x, top - 20, label,
                             texts.TopGridTextRotate() ? TLabelStyle{900, 8} : TLabelStyle{0, 14});
                }
                if (texts.BottomGridText()) {
                    graphic->OBJECTS_AddLine(ElementList, x, bottom, 0, 20, Layer, gridLine);
                    // The mirror of the top: unrotated text is centred without the bottom flag, so
                    // it hangs below the tick.
                    addLabel(x, bottom + 20, label,
                             texts.BottomGridTextRotate() ? TLabelStyle{900, 10} : TLabelStyle{0, 6});
                }
            }
        }
    }
}
