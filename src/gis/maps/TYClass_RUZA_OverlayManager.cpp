/*
 * Finds the map objects that are to have mini layout pictures and carries those pictures into a
 * graphic document as elements. The helper gathers the objects in view, or those named, and hands
 * them to the mini layouts together with two callbacks. The manager fills these callbacks when
 * connected and uses them to keep its stored overlays in step. DoProcessOverlays then pairs stored
 * objects with picture elements, adding and removing elements as needed. Connect the manager
 * before a rebuild, or the stored side hears nothing; HandleOverlays has to run before pictures
 * can be placed, since it sets the graphic and the map-to-page conversion.
 */
#include "gis/maps/TYClass_RUZA_OverlayManager.h"

#include "core/TY_Resources.h"
#include "data/database/TYClass_Database.h"
#include "gis/canvas/IGisMapViewer.h"
#include "gis/canvas/TGisViewport.h"
#include "gis/kernel/TGisLayer.h"
#include "gis/maps/TYClass_RUZA_LayerConfig.h"
#include "gis/maps/TYClass_RUZA_LayerQuery.h"
#include "gis/maps/TYClass_RUZA_Layers.h"
#include "gis/maps/TYClass_RUZA_Map.h"
#include "graphics/document/element/IQuarvoGraphic.h"
#include "graphics/document/element/TYClass_GraphicElementar.h"
#include "graphics/document/elements/TYClass_DrawPicture.h"
#include "graphics/document/elements/TYClass_Picture.h"
#include "model/queries/object/TYClass_YQQuery.h"

#include <QBuffer>
#include <QScopeGuard>

#include <ogr_feature.h>

QUARVO_CLASS_IMPL(TYClass_RUZA_OverlayObject)
QUARVO_ITEMS_IMPL(TYClass_RUZA_OverlayObject)
QUARVO_CLASS_IMPL(TYClass_RUZA_OverlayObjects)
QUARVO_ITEMS_IMPL(TYClass_RUZA_OverlayObjects)
QUARVO_CLASS_IMPL(TYClass_RUZA_Overlay)
QUARVO_ITEMS_IMPL(TYClass_RUZA_Overlay)
QUARVO_CLASS_IMPL(TYClass_RUZA_Overlays)
QUARVO_ITEMS_IMPL(TYClass_RUZA_Overlays)
QUARVO_CLASS_IMPL(TYClass_RUZA_OverlayManager)
QUARVO_ITEMS_IMPL(TYClass_RUZA_OverlayManager)

namespace {

// The kind of a graphic layer the overlays' pictures go on.
constexpr qint32 kOverlayLayerKind = 7;
// The basic style bits of an overlay's picture element.
constexpr quint16 kOverlayPictureStyle = 31;

// Ignores case, unlike the searches by display name and object ID further down, which compare
// exactly.
bool SameOverlayName(const QString& A, const QString& B)
{
    return A.compare(B, Qt::CaseInsensitive) == 0;
}

// Goes from the layer to its query, the query's configuration and the mini layouts there. A
// missing step gives null, so callers test just the result.
TYClass_RUZA_MiniLayouts* MiniLayoutsOf(const TYClass_RUZA_LayerQuery* Layer)
{
    const TYClass_YQQuery* query = Layer ? Layer->GetYQQuery() : nullptr;
    const auto* config =
        query ? dynamic_cast<const TYClass_RUZA_LayerConfig*>(query->RUZA_LayerConfig()) : nullptr;
    return config ? dynamic_cast<TYClass_RUZA_MiniLayouts*>(config->MiniLayouts()) : nullptr;
}

// An unknown shape, an unknown field and a null value all come back as empty text; callers cannot
// tell them apart.
QString FeatureText(const TGisVectorLayer& Layer, qint64 UID, const QString& Field)
{
    const OGRFeature* feature = Layer.Feature(UID);
    if (!feature) return QString();
    const int index = feature->GetFieldIndex(Field.toUtf8().constData());
    return index >= 0 && feature->IsFieldSetAndNotNull(index)
               ? QString::fromUtf8(feature->GetFieldAsString(index))
               : QString();
}

}  // namespace

// ---- The overlay control ---------------------------------------------------------------------------

std::shared_ptr<TQuarvoRUZAOverlayHelper> TQuarvoRUZAOverlayHelper::CreateFromMap(TY_Quarvo* Map)
{
    auto* map = dynamic_cast<TYClass_RUZA_Map*>(Map);
    if (!map) return nullptr;
    auto helper = std::make_shared<TQuarvoRUZAOverlayHelper>(map);
    // Rounded to whole dots, so 96.4 becomes 96. Without a view the helper keeps its initial DPI.
    if (IGisMapViewer* view = map->GISView()) helper->DPI = qint32(std::nearbyint(view->Viewport().PPI()));
    return helper;
}

TQuarvoRUZAOverlayHelper::TQuarvoRUZAOverlayHelper(TYClass_RUZA_Map* Map) : FMap(Map) {}

void TQuarvoRUZAOverlayHelper::SetActive(bool Value)
{
    // Only a change to active rebuilds. Switching off leaves the overlay objects in the mini
    // layouts as they are.
    if (FActive == Value) return;
    FActive = Value;
    if (FActive) RebuildOverlays();
}

void TQuarvoRUZAOverlayHelper::ViewUpdated()
{
    // In the other modes the extent comes from DisplayExtent, so a moved view gives no new area to
    // search.
    if (FActive && MapMode == emm_Interactive) RebuildOverlays();
}

// Pairs each active query layer with its mini layouts and leaves out layers that have none. The
// list is built anew on each call, so it follows changes to layers and configurations; the
// pointers in it are not owned.
std::vector<std::pair<TYClass_RUZA_LayerQuery*, TYClass_RUZA_MiniLayouts*>>
TQuarvoRUZAOverlayHelper::OverlayLayers() const
{
    std::vector<std::pair<TYClass_RUZA_LayerQuery*, TYClass_RUZA_MiniLayouts*>> result;
    const TYClass_RUZA_Layers* layers = FMap ? FMap->RUZA_LayersChild() : nullptr;
    if (!layers) return result;
    for (TYClass_RUZA_LayerElementarVector* vector : layers->QuarvoQueryLayers()) {
        auto* query = dynamic_cast<TYClass_RUZA_LayerQuery*>(vector);
        if (!query || !query->Active()) continue;
        TYClass_RUZA_MiniLayouts* minis = MiniLayoutsOf(query);
        if (minis && minis->Count() > 0) result.emplace_back(query, minis);
    }
    return result;
}

// Names are compared exactly, and if two mini layouts share a name the first in layer order is
// returned. Callbacks report the mini layout's name as sender, so this search leads from a stored
// overlay back to its mini layout.
TYClass_RUZA_MiniLayout* TQuarvoRUZAOverlayHelper::FindMiniLayout(const QString& Name) const
{
    for (const auto& [layer, minis] : OverlayLayers())
        for (int i = 0; i < minis->Count(); ++i)
            if (TYClass_RUZA_MiniLayout* mini = minis->MiniLayout(i);
                mini && mini->GetUserClassName() == Name)
                return mini;
    return nullptr;
}

void TQuarvoRUZAOverlayHelper::RebuildOverlays(const std::optional<QStringList>& ObjectIDs)
{
    // The callbacks and the repaint below run foreign code that may lead back here, for instance
    // through ViewUpdated. The flag ends such a nested call at once, and the scope guard clears it
    // on every way out.
    if (FRebuilding || !FMap) return;
    FRebuilding = true;
    const auto done = qScopeGuard([this] { FRebuilding = false; });
    IGisMapViewer* view = FMap->GISView();
    TGisExtent extent = DisplayExtent;
    if (MapMode == emm_Interactive && view) {
        const QRectF visible = view->Viewport().VisibleExtent();
        // After Qt's convention top() is the smaller y, so it takes the place of the lower bound.
        extent = {visible.left(), visible.top(), visible.right(), visible.bottom()};
    }
    const double scale = view ? view->Viewport().Scale() : 0;
    const QString database = FMap->CurrentDB() ? FMap->CurrentDB()->DatabaseName() : QString();
    bool processed = false;
    for (const auto& [layer, minis] : OverlayLayers()) {
        const TGisVectorLayer* kit = layer->TatukVectorLayer();
        if (!kit) continue;
        const QString field = layer->GetObjIDFieldname();
        std::vector<TOverlayRequest> candidates;
        // With IDs given, neither the extent nor the scale nor the hidden state of a shape counts.
        // The candidates follow the order of the IDs, and an ID without a matching shape is passed
        // over.
        if (ObjectIDs) {
            // Compared in code: an ID is never pasted into a condition.
            for (const QString& id : *ObjectIDs)
                for (qint64 uid : kit->UIDs())
                    if (FeatureText(*kit, uid, field) == id) {
                        candidates.push_back({id, kit, uid});
                        // One shape per requested ID is enough, even if several carry it.
                        break;
                    }
        } else {
            // Shapes inside the extent, at a scale their layer shows them.
            const TGisStackLayer* entry = view ? view->Layers().Entry(kit) : nullptr;
            // A layer on the view's stack without a style section for this scale is skipped as a
            // whole. A layer that is not on the stack cannot be tested this way and is searched
            // regardless.
            const TGisStyleSection* section = entry ? entry->Style.SectionForScale(scale) : nullptr;
            if (view && entry && !section) continue;
            for (qint64 uid : kit->UIDs()) {
                const OGRFeature* feature = kit->Feature(uid);
                const OGRGeometry* geometry = feature ? feature->GetGeometryRef() : nullptr;
                if (!geometry || kit->Hidden(uid)) continue;
                OGREnvelope box;
                geometry->getEnvelope(&box);
                // Compares bounding boxes, so overlapping is enough and touching counts: with an
                // extent ending at x = 100, a box from 100 to 120 stays in, while one from 101 to
                // 120 drops out.
                if (box.MaxX < extent.XMin || box.MinX > extent.XMax || box.MaxY < extent.YMin ||
                    box.MinY > extent.YMax)
                    continue;
                const QString id = FeatureText(*kit, uid, field);
                // The ID ties the picture, the stored object and the element together, so a shape
                // without one cannot take part.
                if (!id.isEmpty()) candidates.push_back({id, kit, uid});
            }
        }
        for (int i = 0; i < minis->Count(); ++i) {
            TYClass_RUZA_MiniLayout* mini = minis->MiniLayout(i);
            if (!mini) continue;
            // DPI, mode and preview state go in before ProcessOverlays, so that pictures made in
            // this pass already follow them.
            mini->SetDPI(DPI);
            mini->SetMapMode(MapMode);
            mini->SetInPrintPreview(FMap->InPrintPreview());
            mini->ProcessOverlays(database, candidates, OnOverlayImageRemove, OnOverlayImageCreate);
            processed = true;
        }
    }
    // One repaint for the whole pass, after the last mini layout, and none when nothing was
    // processed.
    if (processed && view) view->InvalidateMap();
}

void TQuarvoRUZAOverlayHelper::RedrawOverlays(QPainter& Painter, const TGisViewport& Viewport) const
{
    for (const auto& [layer, minis] : OverlayLayers())
        for (int i = 0; i < minis->Count(); ++i)
            if (const TYClass_RUZA_MiniLayout* mini = minis->MiniLayout(i))
                mini->DrawToPosition(Painter, Viewport);
}

// Asks only for an active mini layout; it may be true while no object has a picture yet.
bool TQuarvoRUZAOverlayHelper::HasOverlays() const
{
    for (const auto& [layer, minis] : OverlayLayers())
        for (int i = 0; i < minis->Count(); ++i)
            if (const TYClass_RUZA_MiniLayout* mini = minis->MiniLayout(i); mini && mini->Active())
                return true;
    return false;
}

// The object belongs to its mini layout, which can drop it in a later rebuild. Use the pointer at
// once and do not keep it.
TEGISOverlayObject* TQuarvoRUZAOverlayHelper::FindActiveOverlayObject(const QString& MiniLayoutName,
                                                                      const QString& ObjectID) const
{
    const TYClass_RUZA_MiniLayout* mini = FindMiniLayout(MiniLayoutName);
    return mini ? mini->GetOverlayObjectByID(ObjectID) : nullptr;
}

void TQuarvoRUZAOverlayHelper::OverlayDimensionByName(const QString& MiniLayoutName, qint32& Width,
                                                      qint32& Height) const
{
    // For an unknown name both values stay untouched, so the caller has to preset them.
    if (const TYClass_RUZA_MiniLayout* mini = FindMiniLayout(MiniLayoutName)) {
        Width = mini->LayoutSizeX_CMM();
        Height = mini->LayoutSizeY_CMM();
    }
}

TPlacementCorner TQuarvoRUZAOverlayHelper::OverlayPlacementByName(const QString& MiniLayoutName) const
{
    const TYClass_RUZA_MiniLayout* mini = FindMiniLayout(MiniLayoutName);
    // An unknown name falls back to the top left corner.
    return mini ? mini->PlacementCorner() : pc_TopLeft;
}

// ---- Stored overlays ---------------------------------------------------------------------------------

void TYClass_RUZA_OverlayObject::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

QString TYClass_RUZA_OverlayObject::NameID() const
{
    const auto* overlay = QuarvoCast<TYClass_RUZA_Overlay>(GetParentClass(TYClass_RUZA_Overlay::QClass));
    // This text doubles as the name of the picture element, by which a later pass finds the
    // element again. Display name "Well" and ID "17" give "Well: 17". Changing the format would
    // cut the link to elements already in a document.
    return (overlay ? overlay->DisplayName() : QString()) + QStringLiteral(": ") + ObjectID();
}

void TYClass_RUZA_OverlayObjects::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_RUZA_OverlayObjects::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionClass = &TYClass_RUZA_OverlayObject::QClass;
    CollectionOptions.MinItemCount = 0;
}

TYClass_RUZA_OverlayObject* TYClass_RUZA_OverlayObjects::FindByID(const QString& ObjectID) const
{
    for (int i = 0; i < Count(); ++i)
        if (TYClass_RUZA_OverlayObject* object = Object(i); object && object->ObjectID() == ObjectID)
            return object;
    return nullptr;
}

void TYClass_RUZA_Overlay::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_RUZA_Overlays::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_RUZA_Overlays::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionClass = &TYClass_RUZA_Overlay::QClass;
    CollectionOptions.MinItemCount = 0;
}

// The name is the mini layout's name as reported by the callbacks; upper and lower case count.
TYClass_RUZA_Overlay* TYClass_RUZA_Overlays::FindByName(const QString& Name) const
{
    for (int i = 0; i < Count(); ++i)
        if (TYClass_RUZA_Overlay* overlay = Overlay(i); overlay && overlay->DisplayName() == Name)
            return overlay;
    return nullptr;
}

// ---- Manager -------------------------------------------------------------------------------------

void TYClass_RUZA_OverlayManager::InitProperties()
{
    inherited::InitProperties();
    FWasLoaded = !InitItems(QItems).Created(1);
}

TQuarvoRUZAOverlayHelper* TYClass_RUZA_OverlayManager::OverlayHelper() const
{
    // A helper owned through a shared_ptr may be gone by now, and the weak pointer tells. For one
    // owned in another way only the plain pointer exists, so its owner must disconnect the manager
    // before freeing it. Code here should fetch the helper through this method and not read
    // FHelper directly.
    if (FHelperShared && FSharedHelper.expired()) return nullptr;
    return FHelper;
}

void TYClass_RUZA_OverlayManager::DoneRuntime()
{
    // The callbacks capture this manager. A helper that lives on would call into a destroyed
    // object if they stayed set.
    if (TQuarvoRUZAOverlayHelper* helper = OverlayHelper()) {
        helper->OnOverlayImageCreate = nullptr;
        helper->OnOverlayImageRemove = nullptr;
    }
    FHelper = nullptr;
    FMapToPage.reset();
    inherited::DoneRuntime();
}

QString TYClass_RUZA_OverlayManager::GetUserClassName() const
{
    return GetResString(10212);
}

void TYClass_RUZA_OverlayManager::ConnectCurrentOverlayManager(TQuarvoRUZAOverlayHelper* Helper)
{
    FHelper = Helper;
    // weak_from_this gives an expired pointer when no shared_ptr owns the helper. FHelperShared
    // records that case, so OverlayHelper can later tell "never shared" from "already destroyed".
    FSharedHelper = Helper ? Helper->weak_from_this() : std::weak_ptr<TQuarvoRUZAOverlayHelper>();
    FHelperShared = !FSharedHelper.expired();
    if (!Helper) return;
    Helper->OnOverlayImageCreate = [this](const QString& Sender, TEGISOverlayObject& Object) {
        OverlayImageCreated(Sender, Object);
    };
    Helper->OnOverlayImageRemove = [this](const QString& Sender, TEGISOverlayObject& Object) {
        OverlayImageRemoved(Sender, Object);
    };
}

void TYClass_RUZA_OverlayManager::HandleOverlays(TY_Quarvo* ParentGraphic, const TIntRect& ElementRect,
                                                 const TYL_DrawOptions& DrawOpt, const TWO_System& World,
                                                 TY_Quarvo* ParentClass, TQuarvoDC& DrawDC)
{
    auto* graphic = dynamic_cast<IQuarvoGraphic*>(ParentGraphic);
    TQuarvoRUZAOverlayHelper* helper = OverlayHelper();
    if (!graphic || !helper) return;
    FGraphic = graphic;
    const TGisExtent& e = helper->DisplayExtent;
    // YMin is paired with Bottom and YMax with Top, because map y grows upward and page y
    // downward. For map y from 0 to 1000 and an element of the same shape from 100 down to 600,
    // map y 0 lands at 600 and 1000 at 100.
    FMapToPage =
        std::make_unique<TWO_System>(e.XMin, e.YMin, e.XMax, e.YMax, ElementRect.Left, ElementRect.Bottom,
                                     ElementRect.Right, ElementRect.Top, true, Center);
    FElementRect = ElementRect;
    FDrawDC = &DrawDC;
    FParentClass = ParentClass;
    FDrawOpt = DrawOpt;
    // Copied, since the caller's object is only known to last for this call.
    FWorld = std::make_unique<TWO_System>(World);
    DoProcessOverlays(false, false);
    // The device belongs to the caller. With null here, a later SyncToCurrentView adds its
    // pictures without drawing them to a device that may be gone.
    FDrawDC = nullptr;
}

void TYClass_RUZA_OverlayManager::PlacedPosition(TYClass_RUZA_OverlayObject& Object, TPlacementCorner Corner,
                                                 qint32 Width, qint32 Height) const
{
    // A shape without a centroid has NaN coordinates, and before the first HandleOverlays there is
    // no conversion. In both cases the object keeps the layout position it has.
    if (!FMapToPage || !std::isfinite(Object.MapX) || !std::isfinite(Object.MapY)) return;
    // The shift depends on the size of the picture as well as on the corner, so the caller must
    // pass the size the element will really get.
    const QPoint shift = TYClass_RUZA_MiniLayout::PlacementShift(Corner, QSize(Width, Height));
    Object.SetLayoutX(FMapToPage->ConWX(Object.MapX) + shift.x());
    Object.SetLayoutY(FMapToPage->ConWY(Object.MapY) + shift.y());
}

void TYClass_RUZA_OverlayManager::RemoveDrawPicture(TYClass_RUZA_OverlayObject& Object)
{
    TYClass_GraphicElementar* picture = Object.DrawPicture;
    // Cleared before the element is freed: should the deletion report back through
    // OVLManager_DeleteDrawPicture, no object matches the picture, and the object the caller still
    // holds is not freed.
    Object.DrawPicture = nullptr;
    if (!picture) return;
    if (auto* draw = dynamic_cast<TYClass_DrawPicture*>(picture)) draw->DisconnectOvlManager();
    if (TY_Quarvo* list = picture->ParentQuarvo) list->FreeI(picture);
}

// Goes through the stored objects in three ways: one without an active overlay object is removed
// with its picture, one whose element exists is aligned with it, and one without an element gets a
// new one if a PNG is there. With both flags false an existing element is the master and the
// object takes over its position. ForceReposition computes the position from the map again,
// ForceResize takes the size from the layout.
void TYClass_RUZA_OverlayManager::DoProcessOverlays(bool ForceReposition, bool ForceResize)
{
    TYClass_RUZA_Overlays* overlays = RUZA_Overlays();
    TQuarvoRUZAOverlayHelper* helper = OverlayHelper();
    if (!overlays || !FGraphic || !helper) return;
    TY_Quarvo* elements = FGraphic->GetElementList();
    for (int o = 0; o < overlays->Count(); ++o) {
        TYClass_RUZA_Overlay* overlay = overlays->Overlay(o);
        TYClass_RUZA_OverlayObjects* objects = overlay ? overlay->RUZA_OverlayObjects() : nullptr;
        if (!objects) continue;
        // An existing graphic layer of this name is reused. A negative number means there is none,
        // and one is named then.
        qint32 layer = FGraphic->LAYER_GetNumber(overlay->DisplayName());
        if (layer < 0)
            layer =
                FGraphic->LAYER_SetName(overlay->GraphicLayerID(), overlay->DisplayName(), kOverlayLayerKind);
        overlay->SetGraphicLayerID(qint16(layer));
        // Preset, because OverlayDimensionByName leaves both values alone for an unknown name.
        qint32 width = 0, height = 0;
        helper->OverlayDimensionByName(overlay->DisplayName(), width, height);
        // The index moves on only at the end of the body. When the second of three objects is
        // freed, the third takes index 1, and a plain ++i in the loop head would step over it.
        for (int i = 0; i < objects->Count();) {
            TYClass_RUZA_OverlayObject* object = objects->Object(i);
            TEGISOverlayObject* active =
                object ? helper->FindActiveOverlayObject(overlay->DisplayName(), object->ObjectID())
                       : nullptr;
            if (!active) {
                // The picture has to go first, as the way to it leads through the object freed
                // next.
                if (object) RemoveDrawPicture(*object);
                objects->FreeI(object);
                continue;
            }
            // Read again on each pass, so a shape that has moved is placed by its present
            // centroid.
            const QPointF centroid = active->Centroid();
            object->MapX = centroid.x();
            object->MapY = centroid.y();
            // The link is found anew by element name on each pass instead of relying on the
            // pointer of an earlier one. This also picks up elements for which no pointer was ever
            // set.
            object->DrawPicture = nullptr;
            if (elements)
                for (TY_Object* item : elements->Items())
                    if (auto* picture = dynamic_cast<TYClass_DrawPicture*>(item);
                        picture && picture->GetBasic() &&
                        SameOverlayName(picture->GetBasic()->ElementName(), object->NameID())) {
                        picture->ConnectOvlManager(this);
                        object->DrawPicture = picture;
                        break;
                    }
            if (TYClass_GraphicElementar* picture = object->DrawPicture) {
                TYClass_GraphicBasic* basic = picture->GetBasic();
                // The present size of the element stays unless resizing is forced; the position
                // below is computed with whichever size applies.
                const qint32 w = ForceResize ? width : basic->XWide();
                const qint32 h = ForceResize ? height : basic->YWide();
                if (ForceReposition) {
                    PlacedPosition(*object, overlay->PlacementCorner(), w, h);
                } else {
                    // A picture moved on the page keeps its new place, and the stored object
                    // follows it.
                    object->SetLayoutX(basic->XPos());
                    object->SetLayoutY(basic->YPos());
                }
                if (ForceResize || ForceReposition)
                    picture->SetElementPosition(object->LayoutX(), object->LayoutY(), w, h);
            } else if (!active->PNG.isEmpty()) {
                // Must come before the element is added, which is created at the layout position
                // set here.
                PlacedPosition(*object, overlay->PlacementCorner(), width, height);
                QImage image;
                if (image.loadFromData(active->PNG, "PNG")) {
                    // The element is given BMP data, so the PNG is decoded and written again. If
                    // decoding fails no element is added, and the object stays without a picture
                    // until a later pass tries again.
                    QByteArray bitmap;
                    QBuffer buffer(&bitmap);
                    buffer.open(QIODevice::WriteOnly);
                    image.save(&buffer, "BMP");
                    TYClass_GraphicElementar* added = FGraphic->OBJECTS_AddImage(
                        nullptr, quint8(layer), object->LayoutX(), object->LayoutY(), width, height, bitmap);
                    if (auto* picture = dynamic_cast<TYClass_DrawPicture*>(added)) {
                        // Without this name the next pass would not recognise the element and
                        // would add a second one.
                        picture->GetBasic()->SetElementName(object->NameID());
                        if (TYClass_PictureDrawOptions* options = picture->Picture()->PictureDrawOptions()) {
                            options->SetTransparentByColor(true);
                            options->SetTransparentColor(0);
                        }
                        picture->GetBasic()->SetStyle(kOverlayPictureStyle);
                        picture->ConnectOvlManager(this);
                        object->DrawPicture = picture;
                        // A device is set only while HandleOverlays runs. The new element is then
                        // drawn at once, as part of the drawing under way.
                        if (FDrawDC && FWorld)
                            picture->DrawToDevice(FDrawDC, FParentClass, *FWorld, FDrawOpt);
                    }
                }
            }
            ++i;
        }
    }
}

void TYClass_RUZA_OverlayManager::SyncToCurrentView()
{
    // The rebuild comes first: its callbacks add and remove stored objects, and only then can
    // these be matched with elements. Both flags are false, so pictures already on the page keep
    // their place and size.
    if (TQuarvoRUZAOverlayHelper* helper = OverlayHelper()) helper->RebuildOverlays();
    DoProcessOverlays(false, false);
}

// The way back from a deleted element to its stored object, found by comparing pointers. A picture
// that no object points to changes nothing.
void TYClass_RUZA_OverlayManager::OVLManager_DeleteDrawPicture(TYClass_GraphicElementar* Picture)
{
    TYClass_RUZA_Overlays* overlays = RUZA_Overlays();
    if (!overlays || !Picture) return;
    for (int o = 0; o < overlays->Count(); ++o) {
        TYClass_RUZA_OverlayObjects* objects =
            overlays->Overlay(o) ? overlays->Overlay(o)->RUZA_OverlayObjects() : nullptr;
        for (int i = 0; objects && i < objects->Count(); ++i)
            if (TYClass_RUZA_OverlayObject* object = objects->Object(i);
                object && object->DrawPicture == Picture) {
                // The element deletes itself: only the object goes.
                object->DrawPicture = nullptr;
                objects->FreeI(object);
                // A picture belongs to one object, and the list has just changed, so the search
                // ends here.
                return;
            }
    }
}

void TYClass_RUZA_OverlayManager::GetRequestedINVIDs(QStringList& List) const
{
    const TYClass_RUZA_Overlays* overlays = RUZA_Overlays();
    for (int o = 0; overlays && o < overlays->Count(); ++o) {
        const TYClass_RUZA_OverlayObjects* objects =
            overlays->Overlay(o) ? overlays->Overlay(o)->RUZA_OverlayObjects() : nullptr;
        // An object that appears in several overlays is listed once, at the place of its first
        // appearance. IDs already in the caller's list are not added again.
        for (int i = 0; objects && i < objects->Count(); ++i)
            if (const TYClass_RUZA_OverlayObject* object = objects->Object(i);
                object && !List.contains(object->ObjectID()))
                List << object->ObjectID();
    }
}

void TYClass_RUZA_OverlayManager::OverlayImageCreated(const QString& Sender, TEGISOverlayObject& Object)
{
    TYClass_RUZA_Overlays* overlays = RUZA_Overlays();
    if (!overlays) return;
    TYClass_RUZA_Overlay* overlay = overlays->FindByName(Sender);
    // The first picture of a mini layout creates its overlay, which takes over the placement
    // corner as it is now. An overlay that already exists keeps its stored corner.
    if (!overlay) {
        overlay = overlays->AddClassToCollection<TYClass_RUZA_Overlay>();
        overlay->SetDisplayName(Sender);
        if (TQuarvoRUZAOverlayHelper* helper = OverlayHelper())
            overlay->SetPlacementCorner(helper->OverlayPlacementByName(Sender));
    }
    TYClass_RUZA_OverlayObjects* objects = overlay->RUZA_OverlayObjects();
    // An object stored earlier stays as it is, with its layout position, and a repeated report
    // makes no duplicate.
    if (!objects || objects->FindByID(Object.ID)) return;
    auto* added = objects->AddClassToCollection<TYClass_RUZA_OverlayObject>();
    added->SetObjectID(Object.ID);
    // May be NaN; PlacedPosition tests for that. No element is made here, since DoProcessOverlays
    // does that once a graphic is known.
    const QPointF centroid = Object.Centroid();
    added->MapX = centroid.x();
    added->MapY = centroid.y();
}

// The counterpart of OverlayImageCreated: takes away the object and its picture but keeps the
// overlay, even when it is empty now. An unknown sender or ID is ignored.
void TYClass_RUZA_OverlayManager::OverlayImageRemoved(const QString& Sender, TEGISOverlayObject& Object)
{
    TYClass_RUZA_Overlays* overlays = RUZA_Overlays();
    TYClass_RUZA_Overlay* overlay = overlays ? overlays->FindByName(Sender) : nullptr;
    TYClass_RUZA_OverlayObjects* objects = overlay ? overlay->RUZA_OverlayObjects() : nullptr;
    TYClass_RUZA_OverlayObject* object = objects ? objects->FindByID(Object.ID) : nullptr;
    if (!object) return;
    // Before the object is freed, as the pointer to the picture is kept in it.
    RemoveDrawPicture(*object);
    objects->FreeI(object);
}
