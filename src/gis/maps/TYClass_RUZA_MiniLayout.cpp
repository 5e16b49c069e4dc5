/*
 * Produces a small rendered picture per map object and paints it at the object's centroid.
 * ProcessOverlays matches the cached objects against the requested IDs, drops the ones no longer
 * wanted and creates the new ones through RunCreation. That takes the PNG from an event or from
 * the installed renderer, and RefreshAlphaImage turns it into the blended image that
 * DrawToPosition paints. Page size, DPI and cached pictures are shared state: a new DPI empties
 * the pictures but keeps the objects.
 */
#include "gis/maps/TYClass_RUZA_MiniLayout.h"

#include "core/TY_Resources.h"
#include "gis/canvas/TGisViewport.h"
#include "gis/kernel/TGisLayer.h"

#include <QFileInfo>
#include <QPainter>

#include <ogr_feature.h>
#include <ogr_geometry.h>

#include <cmath>

QUARVO_CLASS_IMPL(TYClass_RUZA_MiniLayout)
QUARVO_ITEMS_IMPL(TYClass_RUZA_MiniLayout)
QUARVO_CLASS_IMPL(TYClass_RUZA_MiniLayouts)
QUARVO_ITEMS_IMPL(TYClass_RUZA_MiniLayouts)

namespace {

// Returning a reference to the static pointer lets the setter and the getter share one slot, which
// is null until a renderer is installed.
IMiniLayoutRenderer*& InstalledMiniLayoutRenderer()
{
    static IMiniLayoutRenderer* renderer = nullptr;
    return renderer;
}

bool SameOverlayID(const QString& A, const QString& B)
{
    return A.compare(B, Qt::CaseInsensitive) == 0;
}

}  // namespace

// The pointer is stored without taking ownership, so the renderer must outlive its use here or be
// replaced by null first.
void SetMiniLayoutRenderer(IMiniLayoutRenderer* Renderer)
{
    InstalledMiniLayoutRenderer() = Renderer;
}

IMiniLayoutRenderer* MiniLayoutRenderer()
{
    return InstalledMiniLayoutRenderer();
}

// Any missing link (layer, feature, geometry) and an empty geometry give NaN coordinates, which
// DrawToPosition tests for to skip the object.
QPointF TEGISOverlayObject::Centroid() const
{
    const OGRFeature* feature = Layer ? Layer->Feature(UID) : nullptr;
    const OGRGeometry* geometry = feature ? feature->GetGeometryRef() : nullptr;
    OGRPoint point;
    if (!geometry || geometry->IsEmpty() || geometry->Centroid(&point) != OGRERR_NONE)
        return QPointF(NAN, NAN);
    return QPointF(point.getX(), point.getY());
}

// ---- Mini layout ---------------------------------------------------------------------------------

void TYClass_RUZA_MiniLayout::InitProperties()
{
    inherited::InitProperties();
    const TQuarvoItemsCreated created = InitItems(QItems);
    // Defaults go only to items that InitItems reports as created.
    if (created.Created(2)) SetPlacementCorner(pc_TopLeft);
    if (created.Created(3)) SetOffsetX(30);
    if (created.Created(7)) SetAlpha(255);
    if (created.Created(8)) SetOverlapValue(70);
    if (created.Created(9)) SetActive(true);
    if (created.Created(10)) SetRemoveWhite(true);
}

void TYClass_RUZA_MiniLayout::DoneRuntime()
{
    ClearOverlayCache();
    inherited::DoneRuntime();
}

QString TYClass_RUZA_MiniLayout::GetUserClassName() const
{
    // The name ends at the first dot, not the last: "plan.v2.abc" gives "plan". An empty result
    // falls back to the resource text.
    const QString name = QFileInfo(FileName()).fileName().section(QLatin1Char('.'), 0, 0);
    return name.isEmpty() ? GetResString(1042) : name;
}

void TYClass_RUZA_MiniLayout::SetDPI(qint32 Value)
{
    if (Value == FDPI) return;
    FDPI = Value;
    for (const std::unique_ptr<TEGISOverlayObject>& object : FObjects) {
        object->PNG.clear();
        object->AlphaImage = QImage();
    }
    LoadLayoutSize();
}

// The page size is kept only after the renderer delivers it, so a failed query is repeated on the
// next call. The pixel size is computed every time because it depends on the DPI. Page units are
// hundredths of a centimetre: a width of 2540 at 96 DPI is 25.4 / 2.54 * 96 = 960 pixels.
void TYClass_RUZA_MiniLayout::LoadLayoutSize()
{
    if (!FLayoutLoaded) {
        QSize size;
        IMiniLayoutRenderer* renderer = MiniLayoutRenderer();
        if (renderer && renderer->LayoutPageSize(FileName(), size)) {
            FLayoutSize = size;
            FLayoutLoaded = true;
        }
    }
    FPictureSize = QSize(int(std::nearbyint(FLayoutSize.width() / 100.0 * FDPI / 2.54)),
                         int(std::nearbyint(FLayoutSize.height() / 100.0 * FDPI / 2.54)));
}

// Destroys the objects without calling OnRemove, and pointers handed out by GetOverlayObjectByID
// become invalid.
void TYClass_RUZA_MiniLayout::ClearOverlayCache()
{
    FObjects.clear();
    FLayoutLoaded = false;
    FLayoutSize = QSize();
    FPictureSize = QSize();
}

TEGISOverlayObject* TYClass_RUZA_MiniLayout::GetOverlayObjectByID(const QString& ID) const
{
    for (const std::unique_ptr<TEGISOverlayObject>& object : FObjects)
        if (SameOverlayID(object->ID, ID)) return object.get();
    return nullptr;
}

// The opacity is baked into the cached image, so a changed alpha shows only after this has run
// again. The PNG itself stays unblended.
void TYClass_RUZA_MiniLayout::RefreshAlphaImage(TEGISOverlayObject& Object) const
{
    QImage png;
    if (Object.PNG.isEmpty() || !png.loadFromData(Object.PNG, "PNG")) {
        // A picture that does not decode shows nothing.
        Object.AlphaImage = QImage();
        return;
    }
    QImage alpha(png.size(), QImage::Format_ARGB32_Premultiplied);
    alpha.fill(Qt::transparent);
    QPainter painter(&alpha);
    painter.setOpacity(Alpha() / 255.0);
    painter.drawImage(0, 0, png);
    // The painter must let go of the image before it is moved away.
    painter.end();
    Object.AlphaImage = std::move(alpha);
}

void TYClass_RUZA_MiniLayout::RefreshAllAlphaImages()
{
    for (const std::unique_ptr<TEGISOverlayObject>& object : FObjects)
        RefreshAlphaImage(*object);
}

// The event takes precedence over the renderer and its result alone decides acceptance. With
// neither present the creation fails.
bool TYClass_RUZA_MiniLayout::RunCreation(TEGISOverlayObject& Object, const QString& DatabaseName)
{
    bool accepted = false;
    if (CreateOverlayImage) {
        accepted = CreateOverlayImage(Object);
    } else if (IMiniLayoutRenderer* renderer = MiniLayoutRenderer()) {
        LoadLayoutSize();
        Object.PNG = renderer->RenderObjectLayout(FileName(), DatabaseName, Object.ID, FDPI);
        accepted = !Object.PNG.isEmpty();
    }
    if (accepted) RefreshAlphaImage(Object);
    return accepted;
}

// IDs compare without regard to case. With objects A and B cached and b and C requested, A is
// removed, B stays and only C is created. An empty request returns early and leaves the cache as
// it is.
void TYClass_RUZA_MiniLayout::ProcessOverlays(const QString& DatabaseName,
                                              const std::vector<TOverlayRequest>& Requested,
                                              const TOnOverlayImageEvent& OnRemove,
                                              const TOnOverlayImageEvent& OnCreate)
{
    if (!Active() || Requested.empty()) return;
    const QString name = GetUserClassName();
    std::vector<TOverlayRequest> left = Requested;
    const auto requested = [&](const QString& ID) {
        return std::any_of(Requested.begin(), Requested.end(),
                           [&](const TOverlayRequest& R) { return SameOverlayID(R.ID, ID); });
    };
    // A print preview removes nothing, but never makes a second object for
    // an ID that has one.
    if (!FInPrintPreview)
        for (const std::unique_ptr<TEGISOverlayObject>& object : FObjects)
            object->Delete = !requested(object->ID);
    std::erase_if(left, [&](const TOverlayRequest& R) { return GetOverlayObjectByID(R.ID) != nullptr; });
    for (auto it = FObjects.begin(); it != FObjects.end();) {
        if (!(*it)->Delete) {
            ++it;
            continue;
        }
        // The handler runs before the erase, while the object still exists.
        if (OnRemove) OnRemove(name, **it);
        it = FObjects.erase(it);
    }
    for (const TOverlayRequest& request : left) {
        auto object = std::make_unique<TEGISOverlayObject>();
        object->ID = request.ID;
        object->Layer = request.Layer;
        object->UID = request.UID;
        // A failed object is not stored, so a later request for its ID tries again.
        if (!RunCreation(*object, DatabaseName)) continue;
        FObjects.push_back(std::move(object));
        // OnRemove also precedes OnCreate for a new object, so its handler must cope with one it
        // has not seen before.
        if (OnRemove) OnRemove(name, *FObjects.back());
        if (OnCreate) OnCreate(name, *FObjects.back());
    }
    // On a layout, objects whose picture was emptied by SetDPI are rendered again here.
    if (FMapMode == emm_Layout)
        for (const std::unique_ptr<TEGISOverlayObject>& object : FObjects)
            if (object->PNG.isEmpty() && RunCreation(*object, DatabaseName) && OnCreate)
                OnCreate(name, *object);
}

// The corner value counts row by row through a 3 x 3 grid. Value 5 is column 2, row 1: a 200 x 80
// picture shifts by (-200, -40), which puts the middle of its right edge on the anchor point.
QPoint TYClass_RUZA_MiniLayout::PlacementShift(TPlacementCorner Corner, QSize Size)
{
    const int column = int(Corner) % 3;
    const int row = int(Corner) / 3;
    const int dx = column == 1 ? int(std::nearbyint(Size.width() / 2.0)) : column == 2 ? Size.width() : 0;
    const int dy = row == 1 ? int(std::nearbyint(Size.height() / 2.0)) : row == 2 ? Size.height() : 0;
    return QPoint(-dx, -dy);
}

void TYClass_RUZA_MiniLayout::DrawToPosition(QPainter& Painter, const TGisViewport& Viewport) const
{
    for (const std::unique_ptr<TEGISOverlayObject>& object : FObjects) {
        if (object->PNG.isEmpty() || object->AlphaImage.isNull()) continue;
        const QPointF centroid = object->Centroid();
        if (!std::isfinite(centroid.x()) || !std::isfinite(centroid.y())) continue;
        const QPointF screen = Viewport.ToScreen(centroid);
        const QSize size = object->AlphaImage.size();
        const QPoint at = QPoint(int(std::nearbyint(screen.x())), int(std::nearbyint(screen.y()))) +
                          PlacementShift(PlacementCorner(), size);
        Painter.drawImage(QRect(at, size), object->AlphaImage);
    }
}

// ---- Mini layouts --------------------------------------------------------------------------------

void TYClass_RUZA_MiniLayouts::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

QString TYClass_RUZA_MiniLayouts::GetUserClassName() const
{
    return GetResString(10212);
}

void TYClass_RUZA_MiniLayouts::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionClass = &TYClass_RUZA_MiniLayout::QClass;
    CollectionOptions.PropsMsg = 307;
    CollectionOptions.MinItemCount = 0;
}
