/*
 * Works out the extent, scale and decorations of a map placed in a page layout, and connects the
 * layout's legend and overlays to the drawn layers. ConnectMap takes extent, units and EPSG code
 * from the map; DisplayExtent then decides between those and the layout's own settings, and the
 * scale, size and rotation point build on its result. MapDrawn needs the layers and scale of the
 * drawing. The layout may be null, in which case the getters fall back to defaults and MapDrawn
 * does nothing.
 */
#include "gis/maps/TQuarvoRUZAMapInfo.h"

#include "gis/canvas/TGisLayerStack.h"
#include "gis/kernel/TGisLayer.h"
#include "gis/maps/TYClass_RUZA_Map.h"
#include "gis/maps/TYClass_RUZA_MapLayout.h"
#include "gis/maps/TYClass_RUZA_MapScaleBar.h"
#include "gis/maps/TYClass_RUZA_OverlayManager.h"

#include <QtMath>

#include <cmath>

namespace {

// Metres of one degree of longitude on the equator (WGS 84's semi-major axis).
constexpr double kMetresPerDegree = 6378137.0 * M_PI / 180.0;

// The comparisons are strict, so an empty or reversed extent fails, and so does one with a NaN.
// The divisions and scales below rely on this.
bool ProperMapExtent(const TGisExtent& E)
{
    return E.XMin < E.XMax && E.YMin < E.YMax;
}

}  // namespace

TQuarvoRUZAMapInfo::TQuarvoRUZAMapInfo(IQuarvoRUZAMapLayout* Layout) : FLayout(Layout)
{
    FLegend.Options = LegendOption(lo_IgnoreInactiveLayers) | LegendOption(lo_VectorLayers) |
                      LegendOption(lo_PixelLayers) | LegendOption(lo_IgnoreLayerWithoutItems);
}

// The layout may be gone before its element's documents: the legend and
// the overlay manager are connected again before every use (MapDrawn),
// never released here.
TQuarvoRUZAMapInfo::~TQuarvoRUZAMapInfo() = default;

void TQuarvoRUZAMapInfo::ConnectMap(TYClass_RUZA_Map* Map)
{
    // A null map just ends the connection; extent, units and EPSG code keep their last values.
    FMap = Map;
    if (!Map) return;
    PrintExtent = Map->PRINT_MapExtent();
    SetPrintMap(Map->PRINT_MapUnits(), Map->PRINT_MapEPSG());
}

void TQuarvoRUZAMapInfo::SetPrintMap(const QString& Units, qint32 EPSG)
{
    FMapUnits = Units;
    FMapEPSG = EPSG;
    // The layout's extent element keeps its own units and has to follow the map's.
    if (FLayout)
        if (auto* extent = dynamic_cast<TYClass_RUZA_MapLayoutExtent*>(FLayout->MapLayout_Extent()))
            extent->ApplyMapUnits(Units);
}

// The user's extent comes first, then the extent about the user's centre, then the map's own. A
// choice that is switched on but has no proper extent is passed over. The centre extent is
// returned unrounded, the other two go through the rounding.
TGisExtent TQuarvoRUZAMapInfo::DisplayExtent() const
{
    const auto rounded = [this](const TGisExtent& E) {
        return TGisExtent{CheckRoundExtentMin(E.XMin), CheckRoundExtentMin(E.YMin),
                          CheckRoundExtentMax(E.XMax), CheckRoundExtentMax(E.YMax)};
    };
    if (FLayout) {
        if (FLayout->EXTENT_UseUserExtent() && ProperMapExtent(FLayout->EXTENT_UserExtent()))
            return rounded(FLayout->EXTENT_UserExtent());
        if (FLayout->EXTENT_UseUserCenter() && ProperMapExtent(FLayout->EXTENT_UserCenterExtent()))
            return FLayout->EXTENT_UserCenterExtent();
    }
    return rounded(PrintExtent);
}

bool TQuarvoRUZAMapInfo::GetRoundMapLimits() const
{
    return FLayout ? FLayout->EXTENT_RoundMapLimits() : true;
}

double TQuarvoRUZAMapInfo::GetRoundStep() const
{
    return FLayout ? FLayout->EXTENT_RoundStep() : 1000;
}

// Page units are 1/10000 m: 1000 m of ground across 2000 units (0.2 m) is 1000 * 10000 / 2000 =
// 5000. The larger of the two directions is taken, so that the whole extent fits the rectangle.
// The result is 0 when there is no area to measure.
double TQuarvoRUZAMapInfo::MapScale() const
{
    const TGisExtent e = DisplayExtent();
    const double w = MapLayoutRect.Right - MapLayoutRect.Left;
    const double h = MapLayoutRect.Bottom - MapLayoutRect.Top;
    if (!(w > 0 && h > 0) || !ProperMapExtent(e)) return 0;
    double dx = e.XMax - e.XMin;
    double dy = e.YMax - e.YMin;
    // Degrees of longitude shrink with the cosine of the latitude: at 60 degrees one is about
    // 55660 m instead of 111319 m. The middle latitude stands for the whole extent.
    if (FMapUnits == QStringLiteral("°")) {
        const double latitude = qDegreesToRadians((e.YMin + e.YMax) / 2);
        dx *= kMetresPerDegree * std::cos(latitude);
        dy *= kMetresPerDegree;
    }
    return std::max(dx * 10000 / w, dy * 10000 / h);
}

// The reverse of MapScale: 1000 m by 500 m at 5000 gives 2000 by 1000 page units. An unusable
// scale or extent leaves the present size.
QSize TQuarvoRUZAMapInfo::CalculateScaleSize(double NewScale) const
{
    const QSize current(MapLayoutRect.Right - MapLayoutRect.Left, MapLayoutRect.Bottom - MapLayoutRect.Top);
    const TGisExtent e = DisplayExtent();
    if (!(NewScale > 0) || !std::isfinite(NewScale) || !ProperMapExtent(e)) return current;
    // Ground metres over the scale are paper metres; a page unit is 1/10000 m.
    const double factor = 1.0 / NewScale;
    double dx = e.XMax - e.XMin;
    double dy = e.YMax - e.YMin;
    if (FMapUnits == QStringLiteral("°")) {
        const double latitude = qDegreesToRadians((e.YMin + e.YMax) / 2);
        dx *= kMetresPerDegree * std::cos(latitude);
        dy *= kMetresPerDegree;
    }
    return QSize(int(std::lround(dx * 10000 * factor)), int(std::lround(dy * 10000 * factor)));
}

bool TQuarvoRUZAMapInfo::GetDrawNorthArrow() const
{
    return FLayout && FLayout->NORTHARROW_DrawNorthArrow();
}

bool TQuarvoRUZAMapInfo::GetDrawScalebar() const
{
    return FLayout && FLayout->SCALEBAR_DrawScaleBar();
}

qint32 TQuarvoRUZAMapInfo::GetScalebarWidth() const
{
    if (!FLayout) return 0;
    const double w = MapLayoutRect.Right - MapLayoutRect.Left;
    // A width of 25 percent on a 2000 unit map is 500 units.
    return qint32(std::nearbyint(FLayout->SCALEBAR_WidthPercent() / 100.0 * w));
}

bool TQuarvoRUZAMapInfo::GetDrawLegend() const
{
    return FLayout && FLayout->LEGEND_DrawLegend();
}

// The layout stores the legend's place relative to the map's corner, so the corner is added to get
// the page position.
qint32 TQuarvoRUZAMapInfo::GetLegendXPos() const
{
    return MapLayoutRect.Left + (FLayout ? FLayout->LEGEND_X1() : 0);
}

qint32 TQuarvoRUZAMapInfo::GetLegendYPos() const
{
    return MapLayoutRect.Top + (FLayout ? FLayout->LEGEND_Y1() : 0);
}

qint32 TQuarvoRUZAMapInfo::GetLegendXWide() const
{
    return FLayout ? FLayout->LEGEND_XWide() : 0;
}

qint32 TQuarvoRUZAMapInfo::GetPRINT_MapUnits() const
{
    return QuarvoMapUnitCode(FMapUnits);
}

double TQuarvoRUZAMapInfo::RotationAngle() const
{
    const auto* arrow =
        FLayout ? dynamic_cast<const TYClass_RUZA_MapNorthArrow*>(FLayout->MapLayout_NorthArrow()) : nullptr;
    // The stored angle turns the map the way the north arrow's symbol turns
    // (3600 - 10 x Angle tenths); the canvas's viewport turns the view, the
    // opposite sense, so the angle goes to it as it is.
    return arrow ? double(arrow->Angle()) : 0;
}

QPointF TQuarvoRUZAMapInfo::RotationPoint() const
{
    const TGisExtent e = DisplayExtent();
    const auto* arrow =
        FLayout ? dynamic_cast<const TYClass_RUZA_MapNorthArrow*>(FLayout->MapLayout_NorthArrow()) : nullptr;
    // Without a north arrow the map turns about the middle of its extent.
    return arrow ? arrow->GetRotationPoint(e) : QPointF((e.XMin + e.XMax) / 2, (e.YMin + e.YMax) / 2);
}

void TQuarvoRUZAMapInfo::MapDrawn(TGisLayerStack& Layers, double Scale, int PixelsPerInch)
{
    if (!FLayout) return;
    // The layers whose objects the layout's portal links may name.
    if (TMapRuntimeInformation* runtime = FLayout->MapLayout_RuntimeInformation()) {
        // Cleared first, since this runs after each drawing and captions would otherwise pile up.
        runtime->PossiblePortalLinkLayers.clear();
        for (int i = 0; i < Layers.Count(); ++i)
            if (dynamic_cast<const TGisVectorLayer*>(Layers.At(i).Layer))
                runtime->PossiblePortalLinkLayers << Layers.At(i).Caption;
    }
    auto* manager = dynamic_cast<TYClass_RUZA_OverlayManager*>(FLayout->MapLayout_OverlayManager());
    if (manager && FMap) {
        // The helper is kept between drawings and made anew when another map has been connected.
        if (!FOverlayHelper || FOverlayHelper->Map() != FMap)
            FOverlayHelper = TQuarvoRUZAOverlayHelper::CreateFromMap(FMap);
        if (FOverlayHelper && FOverlayHelper->HasOverlays()) {
            FOverlayHelper->DPI = FMap->InPrintPreview() ? 96 : PixelsPerInch;
            FOverlayHelper->MapMode = emm_Layout;
            FOverlayHelper->DisplayExtent = DisplayExtent();
            manager->ConnectCurrentOverlayManager(FOverlayHelper.get());
            // No value means the manager was not loaded; an empty list means it was loaded and
            // asks for none. RebuildOverlays gets the two apart.
            std::optional<QStringList> requested;
            if (manager->WasLoaded()) {
                requested = QStringList();
                manager->GetRequestedINVIDs(*requested);
            }
            FOverlayHelper->RebuildOverlays(requested);
        }
    }
    if (!GetDrawLegend()) return;
    auto* legend = dynamic_cast<TYClass_RUZA_MapLegend*>(FLayout->MapLayout_Legend());
    if (!legend) return;
    FLegend.SetDPI(PixelsPerInch);
    const qint32 left = GetLegendXPos();
    const qint32 top = GetLegendYPos();
    // Top and bottom are equal: position and width are given here, but no height. The legend is
    // connected before its items are rebuilt.
    legend->ConnectCurrentLegend(&FLegend, TIntRect{left, top, left + GetLegendXWide(), top});
    FLegend.RebuildFromLayers(Layers, Scale);
}

std::unique_ptr<TADC_RUZAMapInfo> CreateRUZAMapInfo(IQuarvoRUZAMapLayout* Layout)
{
    return std::make_unique<TQuarvoRUZAMapInfo>(Layout);
}
