/*
 * Gives the stored map settings their defaults, tree nodes, JSON export and validity check, keeps
 * the preview picture, and fills in a tile service for OpenStreetMap. Each InitProperties runs the
 * inherited one, then InitItems, and sets defaults only for items reported as created, by their
 * numbers in the header's item lists. GetCurrentMapSnapshot writes the preview stream and
 * GetPreviewImage reads it, both through PreviewImageNeeded; the first sets FModified, the second
 * clears it. UseMapInPortalServer decides whether the web-map node appears and whether the
 * coordinate system is checked.
 */
#include "gis/maps/TYClass_RUZA_MapSettings.h"

#include "core/TQuarvoAttribute.h"
#include "core/TQuarvoStream.h"
#include "core/TY_Resources.h"
#include "core/TY_ValidInfo.h"
#include "foundation/users/TYClass_UserRestrictions.h"
#include "gis/canvas/IGisMapViewer.h"
#include "gis/canvas/TGisHelper.h"
#include "gis/canvas/TGisMapRenderer.h"
#include "gis/canvas/TGisViewport.h"
#include "gis/maps/IQuarvoRUZAMap.h"
#include "graphics/document/elements/TYClass_YLGraphicWebConfig.h"

#include <QBuffer>
#include <QImageReader>

QUARVO_CLASS_IMPL(TYClass_RUZA_WebMapSettings)
QUARVO_ITEMS_IMPL(TYClass_RUZA_WebMapSettings)
QUARVO_CLASS_IMPL(TYClass_RUZA_MapStartView)
QUARVO_ITEMS_IMPL(TYClass_RUZA_MapStartView)
QUARVO_CLASS_IMPL(TYClass_RUZA_MapThumb)
QUARVO_ITEMS_IMPL(TYClass_RUZA_MapThumb)
QUARVO_CLASS_IMPL(TYClass_RUZA_MapSettings)
QUARVO_ITEMS_IMPL(TYClass_RUZA_MapSettings)
QUARVO_CLASS_IMPL(TYClass_RUZA_TMSConfig)
QUARVO_ITEMS_IMPL(TYClass_RUZA_TMSConfig)

QUARVO_EXPORT_PROPERTIES(
    TYClass_RUZA_MapStartView,
    QuarvoExportValue<&TYClass_RUZA_MapStartView::StartViewType>("StartViewType",
                                                                 TQuarvoExportKind::Enumeration),
    QuarvoExportValue<&TYClass_RUZA_MapStartView::CenterX>("CenterX", TQuarvoExportKind::Float),
    QuarvoExportValue<&TYClass_RUZA_MapStartView::CenterY>("CenterY", TQuarvoExportKind::Float),
    QuarvoExportValue<&TYClass_RUZA_MapStartView::ScaleValue>("ScaleValue", TQuarvoExportKind::Integer));

// The same three names as in GetJSONExportPropertyNames below; keep both in step. MapStartView is
// exported as an object, with the values of its own export list above.
QUARVO_EXPORT_PROPERTIES(
    TYClass_RUZA_MapSettings,
    QuarvoExportValue<&TYClass_RUZA_MapSettings::Hierarchy>("Hierarchy", TQuarvoExportKind::String),
    QuarvoExportValue<&TYClass_RUZA_MapSettings::CoordDisplayDecimals>("CoordDisplayDecimals",
                                                                       TQuarvoExportKind::Integer),
    QuarvoExportObject<&TYClass_RUZA_MapSettings::MapStartView<>>("MapStartView"));

bool IsWebMercatorEPSG(quint32 Code)
{
    // Every other code gives false, 0 included, so a published map whose code was never set fails
    // ClassIsValid.
    return Code == 3857 || Code == 3785;
}

// ---- Web-map settings -----------------------------------------------------------------------

void TYClass_RUZA_WebMapSettings::InitProperties()
{
    inherited::InitProperties();
    if (InitItems(QItems).Created(1)) SetBaseMapType(bmt_Street);
}

QString TYClass_RUZA_WebMapSettings::GetUserClassName() const
{
    return GetResString(5913);
}

void TYClass_RUZA_WebMapSettings::TreeViewUI_CreateChildNodes()
{
    if (UseWebCache()) TreeViewUI_AddChildClass(WebCacheConfig());
}

// ---- Start view -----------------------------------------------------------------------------

void TYClass_RUZA_MapStartView::InitProperties()
{
    inherited::InitProperties();
    const TQuarvoItemsCreated created = InitItems(QItems);
    // The centre (items 2 and 3) gets no default here; the start view begins as the full extent.
    if (created.Created(1)) SetStartViewType(svt_FullExtent);
    if (created.Created(4)) SetScaleValue(25000);
}

QString TYClass_RUZA_MapStartView::GetUserClassName() const
{
    return GetResString(10201);
}

void TYClass_RUZA_MapStartView::GetJSONExportPropertyNames(QStringList& AList) const
{
    AList = {QStringLiteral("StartViewType"), QStringLiteral("CenterX"), QStringLiteral("CenterY"),
             QStringLiteral("ScaleValue")};
}

// ---- Preview image --------------------------------------------------------------------------

void TYClass_RUZA_MapThumb::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_RUZA_MapThumb::AssignRuntime(const TY_Quarvo* Source)
{
    inherited::AssignRuntime(Source);
    // FModified is a plain member, not one of the stored items, so it is copied by hand. A source
    // of another class leaves it as it is.
    if (const auto* s = QuarvoCast<TYClass_RUZA_MapThumb>(Source)) FModified = s->FModified;
}

QString TYClass_RUZA_MapThumb::GetUserClassName() const
{
    return GetResString(3577);
}

std::optional<QImage> TYClass_RUZA_MapThumb::GetPreviewImage()
{
    // Cleared before anything is read, so a call that returns no picture clears it too.
    FModified = false;
    // May create the stream, so asking for a picture that was never stored leaves an empty stream
    // behind.
    TQuarvoStream& stream = PreviewImageNeeded();
    if (stream.Size() == 0) return std::nullopt;
    QByteArray bytes = stream.Bytes();
    // QBuffer works on the array itself, so bytes must outlive both the buffer and the reader.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "png");
    const QImage image = reader.read();
    if (image.isNull()) return std::nullopt;
    return image;
}

bool TYClass_RUZA_MapThumb::GetCurrentMapSnapshot(QSize Size, IGisMapViewer* Viewer)
{
    if (!Viewer) {
        // The viewer of the map the preview belongs to.
        if (const IQuarvoRUZAMap* map = ParentSupports<IQuarvoRUZAMap>()) Viewer = map->GISView();
    }
    // QSize counts as empty when either side is 0 or less.
    if (!Viewer || Size.isEmpty()) return false;
    const TGisViewport& view = Viewer->Viewport();
    if (!view.IsValid()) return false;
    // The visible extent at the picture's size: the resolution follows it.
    TGisViewport snapshot = view;
    // Works on a copy, so the view on screen keeps its size and resolution. The size comes first
    // because the resolution is fitted to it: an extent 800 units wide at 2 units per pixel fills
    // 400 pixels, and a 200-pixel picture of the same proportions needs 4. The extent is taken
    // from the original view, not from the resized copy.
    snapshot.SetSize(Size);
    snapshot.SetExtent(view.VisibleExtent());
    TGisMapRenderer renderer;
    const QImage image = renderer.RenderImage(snapshot, Viewer->Layers());
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The PNG is made in memory first, so a failure here leaves the stored picture and FModified
    // untouched.
    if (!image.save(&buffer, "PNG")) return false;
    TQuarvoStream& stream = PreviewImageNeeded();
    stream.SetBytes(bytes);
    stream.SetPosition(0);
    FModified = true;
    return true;
}

void TYClass_RUZA_MapThumb::PreviewImageClear()
{
    // A missing stream is not created just to be emptied. FModified does not change here.
    if (TQuarvoStream* stream = ThumbImage()) stream->Clear();
}

TQuarvoStream& TYClass_RUZA_MapThumb::PreviewImageNeeded()
{
    TQuarvoStream* stream = ThumbImage();
    // Prepare empties a stream it has: only for a missing one.
    if (!stream) stream = PrepareStreamProperty(1);
    // Rewinds an existing stream too, wherever its last user left it.
    stream->SetPosition(0);
    return *stream;
}

// ---- Map settings ---------------------------------------------------------------------------

void TYClass_RUZA_MapSettings::InitProperties()
{
    inherited::InitProperties();
    const TQuarvoItemsCreated created = InitItems(QItems);
    // Created takes the item number, not the position in the list: the numbers have gaps, and
    // CoordDisplayDecimals is number 4 though it stands third.
    if (created.Created(2)) SetAutoShowPortalDisplay(true);
    if (created.Created(4)) SetCoordDisplayDecimals(8);
}

QString TYClass_RUZA_MapSettings::GetUserClassName() const
{
    return GetResString(4939);
}

void TYClass_RUZA_MapSettings::TreeViewUI_CreateChildNodes()
{
    TreeViewUI_AddChildClass(MapStartView());
    TreeViewUI_AddChildClass(MapThumb());
    TreeViewUI_AddChildClass(UserRestrictions());
    if (UseMapInPortalServer()) TreeViewUI_AddChildClass(WebMapSettings());
}

void TYClass_RUZA_MapSettings::GetJSONExportPropertyNames(QStringList& AList) const
{
    AList = {QStringLiteral("Hierarchy"), QStringLiteral("CoordDisplayDecimals"),
             QStringLiteral("MapStartView")};
}

bool TYClass_RUZA_MapSettings::ClassIsValid(TY_Quarvo* AClass, TTY_ValidInfo& ValidInfo)
{
    // Checked before the inherited rules, which run only when this one passes. A published map
    // with code 25832 ends here with 10147; the same map unpublished goes on to the inherited
    // check. ValidInfo is filled completely before false is returned.
    if (UseMapInPortalServer() && !IsWebMercatorEPSG(EPSGCode())) {
        ValidInfo.IsValid = false;
        ValidInfo.InvalidClass = this;
        ValidInfo.ErrorNumber = 10147;
        ValidInfo.ErrorMessage = GetResString(10147);
        return false;
    }
    return inherited::ClassIsValid(AClass, ValidInfo);
}

// ---- Tile service ---------------------------------------------------------------------------

void TYClass_RUZA_TMSConfig::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_RUZA_TMSConfig::InitOSMDefaults()
{
    // Used twice, as the description and as the name inside the configuration string, while the
    // service name comes from the resources.
    const QString name = QStringLiteral("OpenStreetMaps Tiles");
    SetServiceName(GetResString(8570));
    SetServiceDescription(name);
    // The server address is read now and becomes part of the stored string, so a later change of
    // the setting does not reach a configuration already filled.
    SetServiceConfigString(TGisHelper::GetTMSParamsString(name, GisOSMTileServer()));
}
