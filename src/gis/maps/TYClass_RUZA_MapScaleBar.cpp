/*
 * Draws a map layout's scale bar and gives the point a map turns about. The parameter objects hold
 * the look: divisions, alignment, font and the two bar styles. GetElementList reads them, asks
 * CalculateBar for a length with one significant digit per segment, and adds the rectangles and
 * the label to the parent's graphic. The InitProperties methods fill in defaults for newly created
 * items only, so InitItems has to run before them. The unit table at the top serves lookups in
 * both directions.
 */
#include "gis/maps/TYClass_RUZA_MapScaleBar.h"

#include "core/TY_Resources.h"
#include "foundation/helpers/Quarvo_Numbers.h"
#include "gis/maps/TYClass_RUZA_MapLayout.h"
#include "graphics/basic/TQuarvoPainterDC.h"
#include "graphics/basic/TYClass_Line.h"
#include "graphics/document/element/IQuarvoGraphic.h"
#include "graphics/document/element/TYClass_GraphicElementar.h"

#include <cmath>

QUARVO_CLASS_IMPL(TYClass_ScaleBar)
QUARVO_ITEMS_IMPL(TYClass_ScaleBar)
QUARVO_CLASS_IMPL(TYClass_ScaleBarText)
QUARVO_ITEMS_IMPL(TYClass_ScaleBarText)
QUARVO_CLASS_IMPL(TYClass_ScaleBarParams)
QUARVO_ITEMS_IMPL(TYClass_ScaleBarParams)
QUARVO_CLASS_IMPL(TYClass_RUZA_MapScaleBar)
QUARVO_ITEMS_IMPL(TYClass_RUZA_MapScaleBar)
QUARVO_CLASS_IMPL(TYClass_RUZA_MapNorthArrow)
QUARVO_ITEMS_IMPL(TYClass_RUZA_MapNorthArrow)

namespace {

struct TMapUnitRow {
    qint32 Code;
    const char16_t* Symbol;
};
// EPSG units of measure the maps' systems use.
constexpr TMapUnitRow kMapUnits[] = {
    {9001, u"m"}, {9036, u"km"}, {9002, u"ft"}, {9003, u"us-ft"}, {9102, u"°"}, {9122, u"°"},
};

// The horizontal centre of a text element (GDI's TA_CENTER | TA_TOP).
constexpr quint16 kTextCentred = 6;
constexpr TWinColor kBlack = 0x000000;
constexpr TWinColor kWhite = 0xFFFFFF;

void InitScaleBarStyle(TYClass_SignOutLine* Bar, TWinColor Fill)
{
    // A missing bar or outline is passed over, so callers need not test the child first.
    if (!Bar) return;
    Bar->SetSolidSingleColor(Fill);
    if (TYClass_Line* line = Bar->GetOutLine()) line->SetColor(kBlack);
}

}  // namespace

QString QuarvoMapUnitSymbol(qint32 UnitCode)
{
    for (const TMapUnitRow& row : kMapUnits)
        if (row.Code == UnitCode) return QString::fromUtf16(row.Symbol);
    return QString();
}

qint32 QuarvoMapUnitCode(const QString& Symbol)
{
    // The first row wins when a symbol occurs twice. Both 9102 and 9122 give "°", but "°" gives
    // back 9102, so a code does not survive a round trip through its symbol. The comparison is
    // case-sensitive.
    for (const TMapUnitRow& row : kMapUnits)
        if (Symbol == QString::fromUtf16(row.Symbol)) return row.Code;
    return 0;
}

// ---- The bar's parts -------------------------------------------------------------------------------

void TYClass_ScaleBar::InitProperties()
{
    inherited::InitProperties();
    const TQuarvoItemsCreated created = InitItems(QItems);
    // The numbers given to Created are the item numbers in the class's ITEMS list in the header,
    // and the two must be changed together.
    if (created.Created(1)) SetDividers(4);
    if (created.Created(2)) SetMapUnits(QStringLiteral("m"));
    if (created.Created(3)) SetAlignment(taLeftJustify);
}

QString TYClass_ScaleBar::GetUserClassName() const
{
    return GetResString(1117);
}

void TYClass_ScaleBarText::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

QString TYClass_ScaleBarText::GetUserClassName() const
{
    return GetResString(1118);
}

void TYClass_ScaleBarParams::InitProperties()
{
    inherited::InitProperties();
    const TQuarvoItemsCreated created = InitItems(QItems);
    if (created.Created(3)) InitScaleBarStyle(FirstBar(), kBlack);
    if (created.Created(4)) InitScaleBarStyle(SecondBar(), kWhite);
    // Help IDs are set on every initialisation, not just for new bars, unlike the colours above.
    if (FirstBar()) FirstBar()->SetHelpClassID(10560);
    if (SecondBar()) SecondBar()->SetHelpClassID(10561);
}

QString TYClass_ScaleBarParams::GetUserClassName() const
{
    return GetResString(2494);
}

// ---- Scale bar -------------------------------------------------------------------------------------

void TYClass_RUZA_MapScaleBar::InitProperties()
{
    inherited::InitProperties();
    const TQuarvoItemsCreated created = InitItems(QItems);
    if (created.Created(4)) SetScaleBarHeight(20);
    if (created.Created(6)) SetScaleBarWidthPercent(20);
}

QString TYClass_RUZA_MapScaleBar::GetUserClassName() const
{
    return GetResString(8144);
}

void TYClass_RUZA_MapScaleBar::TreeViewUI_CreateChildNodes()
{
    // The four children of the params object hang directly under the scale bar's node; the params
    // object gets no node of its own here.
    TYClass_ScaleBarParams* params = ScaleBarParams();
    if (!params) return;
    TreeViewUI_AddChildNode(params->ScaleBar(), this);
    TreeViewUI_AddChildNode(params->ScaleBarText(), this);
    TreeViewUI_AddChildNode(params->FirstBar(), this);
    TreeViewUI_AddChildNode(params->SecondBar(), this);
}

double TYClass_RUZA_MapScaleBar::RoundToFirstDigit(double V)
{
    // By the power of ten, not by the digits of a text: a text in exponent
    // form would lose the magnitude (1.8e-5 read back as 1).
    if (!(V > 0) || !std::isfinite(V)) return 0;
    // The power of ten at or below V. For V = 188, log10 is about 2.27, so p = 100, V / p = 1.88,
    // the first digit is 1 and the result is 100.
    const double p = std::pow(10.0, std::floor(std::log10(V)));
    double first = std::floor(V / p);
    // log10 of an exact power of ten may land just below it.
    if (first < 1) first = 1;
    if (first > 9) first = 9;
    return first * p;
}

TScaleBarLayout TYClass_RUZA_MapScaleBar::CalculateBar(qint32 WantedWidth, qint32 PictureWidth,
                                                       double ExtentWidth) const
{
    TScaleBarLayout bar;
    // The default layout has no segments, so Drawn() is false. The negated comparison also catches
    // NaN.
    if (PictureWidth <= 0 || !(ExtentWidth > 0) || !std::isfinite(ExtentWidth)) return bar;
    // Map units per layout unit. With a picture of 1000, an extent of 4700 and a wanted width of
    // 200, u is 4.7 and the wanted length is 940 map units.
    const double u = ExtentWidth / PictureWidth;
    const double wanted = WantedWidth * u;
    const TYClass_ScaleBarParams* params = ScaleBarParams();
    // Dividers are the cuts between segments, so 4 of them make 5 segments. A divider count of 0
    // still gives one segment, which keeps the divisions by n valid.
    const qint32 n = (params && params->ScaleBar() ? params->ScaleBar()->Dividers() : 4) + 1;
    const double segment = RoundToFirstDigit(wanted / n);
    // A wanted width of zero or less ends here, because RoundToFirstDigit returns 0 for it.
    if (segment <= 0) return bar;
    bar.BarLength = n * segment;
    // Rounded to whole units first, then divided as integers so that all segments are equally
    // wide. Continuing the example, 940 / 5 = 188 becomes a segment of 100 and a bar of 500 map
    // units; 500 / 4.7 rounds to 106, and 106 / 5 gives 21 units per segment.
    bar.SegmentWidth = qint32(std::nearbyint(bar.BarLength / u)) / n;
    // BarLength stays filled in when the segments are too narrow, so callers must ask Drawn() and
    // not look at the length.
    bar.Segments = bar.SegmentWidth >= 1 ? n : 0;
    return bar;
}

QString TYClass_RUZA_MapScaleBar::LabelText(double BarLength, const QString& Units)
{
    return FloatToStrLocal(BarLength) + QLatin1Char(' ') + Units;
}

void TYClass_RUZA_MapScaleBar::GetElementList(TY_Quarvo* ElementList, quint8 Layer, qint32 MapUnits,
                                              qint32 ScaleBarWidth, qint32 MapLayoutWidth, double ExtentWidth)
{
    IQuarvoGraphic* graphic = ParentSupports<IQuarvoGraphic>();
    const TYClass_GraphicElementar* host = RUZA_HostElement(this);
    TYClass_ScaleBarParams* params = ScaleBarParams();
    if (!graphic || !params) return;
    const TScaleBarLayout bar = CalculateBar(ScaleBarWidth, MapLayoutWidth, ExtentWidth);
    if (!bar.Drawn()) return;
    // The bar stands relative to the map picture, the host's rectangle.
    const TIntRect map = host ? host->DrawExtR() : TIntRect{};
    const qint32 x1 = map.Left + X1();
    const qint32 y1 = map.Top + Y1();
    const bool right =
        params->ScaleBar() && params->ScaleBar()->Alignment() == TYClass_ScaleBar::taRightJustify;
    const bool centred = params->ScaleBar() && params->ScaleBar()->Alignment() == TYClass_ScaleBar::taCenter;
    // Taken from the whole segments, so the ends match the rectangles. With X1 at 300 and 5
    // segments of 21, total is 105: a left-aligned bar covers 300 to 405, a right-aligned one 195
    // to 300, a centred one 248 to 353.
    const qint32 total = bar.Segments * bar.SegmentWidth;
    // A centred bar has its middle on X1.
    const qint32 start = right ? x1 - total : centred ? x1 - total / 2 : x1;
    for (qint32 i = 0; i < bar.Segments; ++i) {
        // A right-aligned bar is built from X1 leftwards, so its first segment, in the FirstBar
        // style, is the rightmost one. The other alignments begin at the left end.
        const qint32 x = right ? x1 - (i + 1) * bar.SegmentWidth : start + i * bar.SegmentWidth;
        graphic->OBJECTS_AddRectangle(ElementList, x, y1, bar.SegmentWidth, ScaleBarHeight(), Layer,
                                      i % 2 == 0 ? params->FirstBar() : params->SecondBar());
    }
    QString units = QuarvoMapUnitSymbol(MapUnits);
    if (units.isEmpty() && params->ScaleBar()) units = params->ScaleBar()->MapUnits();
    // The middle of the bar in each alignment, because kTextCentred makes this x the centre of the
    // text and not its left edge.
    const qint32 labelX = right ? x1 - total / 2 : start + total / 2;
    std::unique_ptr<TQuarvoDC> dc = CreateScreenInfoDC();
    const TYClass_Font* font = params->ScaleBarText() ? params->ScaleBarText()->Font() : nullptr;
    graphic->OBJECTS_AddText(ElementList, labelX, y1 + ScaleBarHeight() + 5, Layer,
                             LabelText(bar.BarLength, units), kTextCentred, font, *dc);
}

// ---- North arrow -----------------------------------------------------------------------------------

void TYClass_RUZA_MapNorthArrow::InitProperties()
{
    inherited::InitProperties();
    const TQuarvoItemsCreated created = InitItems(QItems);
    if (created.Created(2)) SetX1(50);
    if (created.Created(3)) SetY1(50);
    if (created.Created(4)) SetWidth(70);
    if (created.Created(5)) SetHeight(70);
    if (created.Created(7)) SetRotationType(rpt_CurrentViewCenter);
}

QString TYClass_RUZA_MapNorthArrow::GetUserClassName() const
{
    return GetResString(10095);
}

QPointF TYClass_RUZA_MapNorthArrow::GetRotationPoint(const TGisExtent& Extent) const
{
    // Any other rotation type, even an unknown stored value, falls back to the centre of the
    // extent.
    if (RotationType() == rpt_UserPoint) return QPointF(UserRotationPointX(), UserRotationPointY());
    return QPointF((Extent.XMin + Extent.XMax) / 2, (Extent.YMin + Extent.YMax) / 2);
}
