/*
 * Keeps the settings of a map shown in a picture element and works out which part of the map a
 * user centre covers. The layout is the root of the parts: its getters pass their values to the
 * map information and give false, 0, null or a default extent where a part is absent. The extent
 * works in the other direction: it climbs to the host picture, reads the display extent of its map
 * information and rewrites its own user-centre bounds. Object links climb to the layout for layer
 * names, held in a run-time record that lives from InitRuntime to DoneRuntime.
 */
#include "gis/maps/TYClass_RUZA_MapLayout.h"

#include "core/EQuarvoError.h"
#include "core/TY_Resources.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "gis/maps/TQuarvoRUZAMapInfo.h"
#include "gis/maps/TYClass_RUZA_MapLegend.h"
#include "gis/maps/TYClass_RUZA_MapScaleBar.h"
#include "gis/maps/TYClass_RUZA_OverlayManager.h"
#include "graphics/document/element/TYClass_GraphicElementar.h"
#include "graphics/document/elements/TYClass_DrawVarPicture.h"

QUARVO_CLASS_IMPL(TYClass_RUZA_MapLayoutExtent)
QUARVO_ITEMS_IMPL(TYClass_RUZA_MapLayoutExtent)
QUARVO_CLASS_IMPL(TYClass_RUZA_MapObjectLink)
QUARVO_ITEMS_IMPL(TYClass_RUZA_MapObjectLink)
QUARVO_CLASS_IMPL(TYClass_RUZA_MapObjectLinks)
QUARVO_ITEMS_IMPL(TYClass_RUZA_MapObjectLinks)
QUARVO_CLASS_IMPL(TYClass_RUZA_MapLayout)
QUARVO_ITEMS_IMPL(TYClass_RUZA_MapLayout)

namespace {

bool ProperExtent(const TGisExtent& E)
{
    return E.XMin < E.XMax && E.YMin < E.YMax;
}

// The geographic units the layout's page arithmetic cannot take as metres.
bool IsDegreeUnit(const QString& Units)
{
    // The whole symbol must match: the sign itself, or "deg" and "degree" in upper or lower case.
    // SetCenterScale and DefaultRoundStep share this test, so a spelling added here changes both.
    return Units == QStringLiteral("°") || Units.compare(QStringLiteral("deg"), Qt::CaseInsensitive) == 0 ||
           Units.compare(QStringLiteral("degree"), Qt::CaseInsensitive) == 0;
}

}  // namespace

TYClass_GraphicElementar* RUZA_HostElement(const TY_Quarvo* Object)
{
    // The walk starts at the parent, so an object that is itself a graphic element gets the one
    // above it. A null Object, or a chain without an element, ends in null.
    for (TY_Quarvo* p = Object ? Object->ParentQuarvo : nullptr; p; p = p->ParentQuarvo)
        if (auto* element = dynamic_cast<TYClass_GraphicElementar*>(p)) return element;
    return nullptr;
}

// ---- Extent ---------------------------------------------------------------------------------------

void TYClass_RUZA_MapLayoutExtent::InitProperties()
{
    inherited::InitProperties();
    // InitItems reports which items this call created. Defaults go to those alone, so a value that
    // already exists is not overwritten.
    const TQuarvoItemsCreated created = InitItems(QItems);
    if (created.Created(6)) SetRoundMapLimits(true);
    if (created.Created(7)) {
        // 1000 is provisional: FStepIsNew lets ApplyMapUnits replace it once the units of the map
        // are known.
        SetRoundStep(1000);
        FStepIsNew = true;
    }
    if (created.Created(14)) SetXCoordMacro(QStringLiteral("$XCOORD$"));
    if (created.Created(15)) SetYCoordMacro(QStringLiteral("$YCOORD$"));
    if (created.Created(16)) SetEPSGMacro(QStringLiteral("$EPSG@C$"));
}

QString TYClass_RUZA_MapLayoutExtent::GetUserClassName() const
{
    return GetResString(1120) + QStringLiteral("/") + GetResString(1450);
}

TGisExtent TYClass_RUZA_MapLayoutExtent::UserExtent() const
{
    return {UserExtentXMin(), UserExtentYMin(), UserExtentXMax(), UserExtentYMax()};
}

void TYClass_RUZA_MapLayoutExtent::SetUserExtent(const TGisExtent& Value)
{
    // The bounds are stored as given, neither sorted nor checked for size, so readers must cope
    // with an extent of no width such as 5, 5, 5, 5.
    SetUserExtentXMin(Value.XMin);
    SetUserExtentYMin(Value.YMin);
    SetUserExtentXMax(Value.XMax);
    SetUserExtentYMax(Value.YMax);
}

TGisExtent TYClass_RUZA_MapLayoutExtent::UserCenterExtent() const
{
    return {UserCenterXMin(), UserCenterYMin(), UserCenterXMax(), UserCenterYMax()};
}

void TYClass_RUZA_MapLayoutExtent::SetUserCenterExtent(const TGisExtent& Value)
{
    SetUserCenterXMin(Value.XMin);
    SetUserCenterYMin(Value.YMin);
    SetUserCenterXMax(Value.XMax);
    SetUserCenterYMax(Value.YMax);
}

TADC_RUZAMapInfo* TYClass_RUZA_MapLayoutExtent::GetRUZAMapInfo() const
{
    // The nearest graphic element alone is asked. If it is no variable picture the result is null,
    // even when a picture stands higher up, and callers have to test for that.
    auto* host = dynamic_cast<TYClass_DrawVarPicture*>(RUZA_HostElement(this));
    return host ? host->RUZA_GetMapInfo() : nullptr;
}

double TYClass_RUZA_MapLayoutExtent::GetCenterX() const
{
    const TADC_RUZAMapInfo* info = GetRUZAMapInfo();
    if (!info) return 0;
    const TGisExtent e = info->DisplayExtent();
    return (e.XMin + e.XMax) / 2;
}

double TYClass_RUZA_MapLayoutExtent::GetCenterY() const
{
    const TADC_RUZAMapInfo* info = GetRUZAMapInfo();
    if (!info) return 0;
    const TGisExtent e = info->DisplayExtent();
    return (e.YMin + e.YMax) / 2;
}

void TYClass_RUZA_MapLayoutExtent::SetCenterX(double Value)
{
    // The shift is measured from the centre of the display extent, not of the user-centre extent.
    // With a display centre of 500 and a Value of 520 both X bounds move by 20, so the width stays
    // the same.
    const double d = Value - GetCenterX();
    SetUserCenterXMin(UserCenterXMin() + d);
    SetUserCenterXMax(UserCenterXMax() + d);
}

void TYClass_RUZA_MapLayoutExtent::SetCenterY(double Value)
{
    const double d = Value - GetCenterY();
    SetUserCenterYMin(UserCenterYMin() + d);
    SetUserCenterYMax(UserCenterYMax() + d);
}

void TYClass_RUZA_MapLayoutExtent::SetCenterScale(double Scale)
{
    const TADC_RUZAMapInfo* info = GetRUZAMapInfo();
    // NaN and infinity are turned away along with 0, as they would spread into all four bounds.
    if (Scale == 0 || !std::isfinite(Scale) || !info) return;
    // The arithmetic takes a map unit for a metre: a map in degrees would
    // get an extent thousands of degrees wide.
    if (const auto* own = dynamic_cast<const TQuarvoRUZAMapInfo*>(info);
        own && IsDegreeUnit(own->PrintMapUnits()))
        throw EQuarvoError::CreateResFmt(2819, {GetResString(8448)});
    const double cx = GetCenterX();
    const double cy = GetCenterY();
    const double w = info->MapLayoutRect.Right - info->MapLayoutRect.Left;
    const double h = info->MapLayoutRect.Bottom - info->MapLayoutRect.Top;
    // One page unit covers Scale / 10000 metres. A rectangle of 1800 by 1200 at 1:25000 covers
    // 4500 by 3000 m, so the halves are 2250 and 1500.
    const double halfWidth = Scale * w / 10000 / 2;
    const double halfHeight = Scale * h / 10000 / 2;
    SetUserCenterExtent({cx - halfWidth, cy - halfHeight, cx + halfWidth, cy + halfHeight});
}

void TYClass_RUZA_MapLayoutExtent::AdjustUserCenter(const TGisExtent& Extent)
{
    const TYClass_GraphicElementar* host = RUZA_HostElement(this);
    if (!host || !host->GetBasic()) return;
    const double w = host->GetBasic()->XWide();
    const double h = host->GetBasic()->YWide();
    const double dx = Extent.XMax - Extent.XMin;
    const double dy = Extent.YMax - Extent.YMin;
    // All four values are divisors below, so an extent or a host without size leaves the stored
    // centre as it was.
    if (dx == 0 || dy == 0 || w == 0 || h == 0) return;
    TGisExtent e = Extent;
    // The direction with the smaller ratio of page to map limits the scale; the other is widened
    // about its middle until the extent has the host's proportions. On a host of 1800 by 1200, an
    // extent of 300 by 100 gives 12 for the height and 6 for the width, so Y grows to 200. One of
    // 100 by 100 gives 12 and 18, so X grows to 150. Equal ratios keep the extent.
    if (h / dy > w / dx) {
        const double half = h * dx / w / 2;
        const double cy = (Extent.YMin + Extent.YMax) / 2;
        e.YMin = cy - half;
        e.YMax = cy + half;
    } else if (h / dy < w / dx) {
        const double half = dy * w / h / 2;
        const double cx = (Extent.XMin + Extent.XMax) / 2;
        e.XMin = cx - half;
        e.XMax = cx + half;
    }
    SetUserCenterExtent(e);
}

void TYClass_RUZA_MapLayoutExtent::AdjustUserCenter()
{
    if (const TADC_RUZAMapInfo* info = GetRUZAMapInfo()) AdjustUserCenter(info->DisplayExtent());
}

double TYClass_RUZA_MapLayoutExtent::DefaultRoundStep(const QString& MapUnits, double Stored)
{
    if (MapUnits == QStringLiteral("m")) return 1000;
    if (IsDegreeUnit(MapUnits)) return 0.01;
    return Stored;
}

void TYClass_RUZA_MapLayoutExtent::ApplyMapUnits(const QString& MapUnits)
{
    // An empty symbol leaves the flag set, so a later call can still choose. The first symbol that
    // is not empty uses up the chance even if it keeps the step: after "ft" a degree sign no
    // longer brings 0.01.
    if (!FStepIsNew || MapUnits.isEmpty()) return;
    FStepIsNew = false;
    SetRoundStep(DefaultRoundStep(MapUnits, RoundStep()));
}

// ---- Object links ------------------------------------------------------------------------------

void TYClass_RUZA_MapObjectLink::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_RUZA_MapObjectLink::DoneRuntime()
{
    // The structure is freed before the inherited teardown, while the base part is still in place.
    FSourceLayerTabStruct.reset();
    inherited::DoneRuntime();
}

QString TYClass_RUZA_MapObjectLink::GetUserClassName() const
{
    return GetResString(8877);
}

void TYClass_RUZA_MapObjectLink::SetSourceLayerTabStruct(QuarvoPtr<TYClass_TableStructure> Value)
{
    FSourceLayerTabStruct = std::move(Value);
}

void TYClass_RUZA_MapObjectLink::GetMapLayerNames(QStringList& List) const
{
    List.clear();
    // The layout's run-time information is null before InitRuntime and after DoneRuntime; the list
    // then stays empty.
    const auto* layout = QuarvoCast<TYClass_RUZA_MapLayout>(GetParentClass(TYClass_RUZA_MapLayout::QClass));
    if (layout && layout->MapRuntimeInformation())
        List << layout->MapRuntimeInformation()->PossiblePortalLinkLayers;
}

void TYClass_RUZA_MapObjectLinks::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

QString TYClass_RUZA_MapObjectLinks::GetUserClassName() const
{
    return GetResString(10082);
}

void TYClass_RUZA_MapObjectLinks::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    // The inherited call comes first so that the settings below have the last word. A minimum of 0
    // allows a layout without links, which NeedBuildPortalInformation answers with false.
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionClass = &TYClass_RUZA_MapObjectLink::QClass;
    CollectionOptions.MinItemCount = 0;
}

// ---- Layout --------------------------------------------------------------------------------------

void TYClass_RUZA_MapLayout::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_RUZA_MapLayout::InitRuntime()
{
    inherited::InitRuntime();
    // A repeated call keeps the existing record, and with it the layer names and the pointers
    // already handed out.
    if (!FRuntime) FRuntime = std::make_unique<TMapRuntimeInformation>();
}

void TYClass_RUZA_MapLayout::DoneRuntime()
{
    // Pointers got from MapRuntimeInformation end here; it returns null until InitRuntime runs
    // again.
    FRuntime.reset();
    inherited::DoneRuntime();
}

void TYClass_RUZA_MapLayout::InitHelp()
{
    SetHelpClassID(10558);
    if (TY_Quarvo* frames = Frames()) frames->SetHelpClassID(10565);
}

QString TYClass_RUZA_MapLayout::GetUserClassName() const
{
    return GetResString(4958);
}

TYClass_DrawVarPicture* TYClass_RUZA_MapLayout::HostPicture() const
{
    return QuarvoCast<TYClass_DrawVarPicture>(GetParentClass(TYClass_DrawVarPicture::QClass));
}

void TYClass_RUZA_MapLayout::TreeViewUI_CreateChildNodes()
{
    TreeViewUI_AddChildClass(Extent());
    TreeViewUI_AddChildClass(Frames());
    TreeViewUI_AddChildClass(Legend());
    TreeViewUI_AddChildClass(ScaleBar());
    TreeViewUI_AddChildClass(NorthArrow());
    TreeViewUI_AddChildClass(OverlayManager());
    // The links node needs a host with portal output. A missing host hides the node, whereas
    // NeedBuildPortalInformation takes it as consent.
    const TYClass_DrawVarPicture* host = HostPicture();
    if (host && host->PortalEnabled()) TreeViewUI_AddChildClass(MapObjectLinks());
}

bool TYClass_RUZA_MapLayout::NeedBuildPortalInformation() const
{
    const TYClass_RUZA_MapObjectLinks* links = MapObjectLinks();
    if (!links || links->Count() == 0) return false;
    const TYClass_DrawVarPicture* host = HostPicture();
    return !host || host->PortalEnabled();
}

bool TYClass_RUZA_MapLayout::SCALEBAR_DrawScaleBar() const
{
    // Parts are read by item number here and in the legend, north arrow and scale bar getters
    // below. The numbers must follow the item lists of those classes: a renumbering there would
    // still compile but return another item.
    return ScaleBar() && ScaleBar()->GetPVBoolean(1);
}

bool TYClass_RUZA_MapLayout::NORTHARROW_DrawNorthArrow() const
{
    return NorthArrow() && NorthArrow()->GetPVBoolean(1);
}

qint16 TYClass_RUZA_MapLayout::SCALEBAR_X1() const
{
    return ScaleBar() ? ScaleBar()->GetPVInt16(2) : 0;
}

qint16 TYClass_RUZA_MapLayout::SCALEBAR_Y1() const
{
    return ScaleBar() ? ScaleBar()->GetPVInt16(3) : 0;
}

qint16 TYClass_RUZA_MapLayout::SCALEBAR_WidthPercent() const
{
    return ScaleBar() ? ScaleBar()->GetPVInt16(6) : 0;
}

bool TYClass_RUZA_MapLayout::LEGEND_DrawLegend() const
{
    return Legend() && Legend()->GetPVBoolean(1);
}

qint16 TYClass_RUZA_MapLayout::LEGEND_X1() const
{
    return Legend() ? Legend()->GetPVInt16(2) : 0;
}

qint16 TYClass_RUZA_MapLayout::LEGEND_Y1() const
{
    return Legend() ? Legend()->GetPVInt16(3) : 0;
}

qint16 TYClass_RUZA_MapLayout::LEGEND_XWide() const
{
    return Legend() ? Legend()->GetPVInt16(4) : 0;
}

bool TYClass_RUZA_MapLayout::EXTENT_UseUserExtent() const
{
    return Extent() && Extent()->UseUserExtent();
}

bool TYClass_RUZA_MapLayout::EXTENT_UseUserCenter() const
{
    return Extent() && Extent()->UseUserCenter();
}

TGisExtent TYClass_RUZA_MapLayout::EXTENT_UserExtent() const
{
    // Without an extent part both Use flags are false as well, so a caller that tests them first
    // does not take this default for a user's choice.
    return Extent() ? Extent()->UserExtent() : TGisExtent();
}

TGisExtent TYClass_RUZA_MapLayout::EXTENT_UserCenterExtent() const
{
    return Extent() ? Extent()->UserCenterExtent() : TGisExtent();
}

bool TYClass_RUZA_MapLayout::EXTENT_RoundMapLimits() const
{
    return Extent() && Extent()->RoundMapLimits();
}

double TYClass_RUZA_MapLayout::EXTENT_RoundStep() const
{
    // The 0 for a missing extent comes together with a false EXTENT_RoundMapLimits, so look at
    // that flag before dividing by the step.
    return Extent() ? Extent()->RoundStep() : 0;
}

TY_Quarvo* TYClass_RUZA_MapLayout::MapLayout_Extent() const
{
    // Here and in the accessors below the layout keeps ownership, and the result may be null.
    return Extent();
}

TY_Quarvo* TYClass_RUZA_MapLayout::MapLayout_SitePlanFrames() const
{
    return Frames();
}

TY_Quarvo* TYClass_RUZA_MapLayout::MapLayout_NorthArrow() const
{
    return NorthArrow();
}

TY_Quarvo* TYClass_RUZA_MapLayout::MapLayout_ScaleBar() const
{
    return ScaleBar();
}

TY_Quarvo* TYClass_RUZA_MapLayout::MapLayout_Legend() const
{
    return Legend();
}

TY_Quarvo* TYClass_RUZA_MapLayout::MapLayout_OverlayManager() const
{
    return OverlayManager();
}
