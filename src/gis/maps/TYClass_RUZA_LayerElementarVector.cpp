/*
 * Adds selection, field access, the scope filter and GeoJSON export to a layer whose features live
 * in a kernel vector layer. A click or rectangle is converted to the layer's system, reduced to
 * features that are not hidden, and passed to SelectShape, which updates the kernel's selection
 * flags and the sorted FSelectedObjectIDs. Bulk changes run between BeginIDBatch and EndIDBatch,
 * and the ID list is then rebuilt from the flags. ApplyScope turns the scope condition into hidden
 * flags, which InScope and the value queries read. A feature UID of 0 stands for no feature
 * throughout.
 */
#include "gis/maps/TYClass_RUZA_LayerElementarVector.h"

#include "core/TQuarvoAttribute.h"
#include "gis/canvas/IGisMapViewer.h"
#include "gis/canvas/TGisLayerStack.h"
#include "gis/canvas/TGisViewport.h"
#include "gis/kernel/TGisCrs.h"
#include "gis/kernel/TGisGeometry.h"
#include "gis/kernel/TGisLayer.h"
#include "gis/kernel/TGisLayerFactory.h"
#include "gis/maps/TYClass_RUZA_Behavior.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <ogr_geometry.h>

#include <algorithm>
#include <cmath>

QUARVO_CLASS_IMPL(TYClass_RUZA_LayerElementarVector)

QUARVO_EXPORT_PROPERTIES(TYClass_RUZA_LayerElementarVector,
                         QuarvoExportValue<&TYClass_RUZA_LayerElementarVector::StyleLayerConfigString>(
                             "StyleLayerConfigString", TQuarvoExportKind::String));

namespace {

// Five screen pixels in map units of the viewer.
double PickTolerance(IGisMapViewer* Viewer)
{
    // At a resolution of 2 map units per pixel this gives 10 units. Without a viewer the tolerance
    // is 0, so only a direct hit counts.
    return Viewer ? 5.0 * Viewer->Viewport().Resolution() : 0.0;
}

// A point of the viewer's system in the layer's; unchanged when either has
// no system or they are the same.
QPointF ToLayerSystem(QPointF Point, int ViewEPSG, int LayerEPSG)
{
    if (ViewEPSG == 0 || LayerEPSG == 0 || TGisCrsRegistry::SameSystem(ViewEPSG, LayerEPSG)) return Point;
    OGRCoordinateTransformation* t = TGisCrsRegistry::Instance().Transformation(ViewEPSG, LayerEPSG);
    double x = Point.x();
    double y = Point.y();
    // A failed transformation gives NaN coordinates instead of the unconverted point, which would
    // look valid but lie elsewhere. OnDoSelect tests for this with isfinite.
    if (!t || !t->Transform(1, &x, &y)) return QPointF(qQNaN(), qQNaN());
    return QPointF(x, y);
}

// A rectangle can come out turned or skewed in the other system, so the four corners are converted
// and the box around them is returned. That box may cover more than the original rectangle.
QRectF ToLayerSystem(const QRectF& Rect, int ViewEPSG, int LayerEPSG)
{
    if (ViewEPSG == 0 || LayerEPSG == 0 || TGisCrsRegistry::SameSystem(ViewEPSG, LayerEPSG)) return Rect;
    const QPointF corners[] = {ToLayerSystem(Rect.topLeft(), ViewEPSG, LayerEPSG),
                               ToLayerSystem(Rect.topRight(), ViewEPSG, LayerEPSG),
                               ToLayerSystem(Rect.bottomLeft(), ViewEPSG, LayerEPSG),
                               ToLayerSystem(Rect.bottomRight(), ViewEPSG, LayerEPSG)};
    double minX = corners[0].x(), maxX = minX, minY = corners[0].y(), maxY = minY;
    for (const QPointF& p : corners) {
        minX = std::min(minX, p.x());
        maxX = std::max(maxX, p.x());
        minY = std::min(minY, p.y());
        maxY = std::max(maxY, p.y());
    }
    return QRectF(QPointF(minX, minY), QPointF(maxX, maxY));
}

TGisGeometry RectangleGeometry(const QRectF& Rect)
{
    // Normalizing puts left before right and top before bottom, so a rectangle with negative width
    // or height gives the same ring.
    const QRectF r = Rect.normalized();
    // Seventeen significant digits give a double back exactly; fewer would shift the edges. The
    // first corner is repeated at the end because a polygon ring must be closed.
    return TGisGeometry::FromWKT(QStringLiteral("POLYGON((%1 %2,%3 %2,%3 %4,%1 %4,%1 %2))")
                                     .arg(r.left(), 0, 'g', 17)
                                     .arg(r.top(), 0, 'g', 17)
                                     .arg(r.right(), 0, 'g', 17)
                                     .arg(r.bottom(), 0, 'g', 17))
        .value_or(TGisGeometry());
}

bool IsNumericField(const OGRFieldDefn* Field)
{
    // A null field counts as not numeric, so callers can pass the result of a failed lookup.
    // Dates, texts and list types are not numeric either.
    if (!Field) return false;
    const OGRFieldType type = Field->GetType();
    return type == OFTInteger || type == OFTInteger64 || type == OFTReal;
}

// The hex digits here are already in red-green-blue order, unlike the "$" values NormalizedColor
// reads, and so are returned without swapping.
struct TColorName {
    const char* Name;
    const char* RGB;
};
constexpr TColorName kColorNames[] = {
    {"black", "000000"},  {"maroon", "800000"},  {"green", "008000"}, {"olive", "808000"},
    {"navy", "000080"},   {"purple", "800080"},  {"teal", "008080"},  {"gray", "808080"},
    {"silver", "C0C0C0"}, {"red", "FF0000"},     {"lime", "00FF00"},  {"yellow", "FFFF00"},
    {"blue", "0000FF"},   {"fuchsia", "FF00FF"}, {"aqua", "00FFFF"},  {"white", "FFFFFF"},
};

// The colour value as "$RRGGBB"; none when it is no colour of the three forms.
std::optional<QString> NormalizedColor(const QString& Value)
{
    for (const TColorName& c : kColorNames)
        if (Value.compare(QLatin1String(c.Name), Qt::CaseInsensitive) == 0)
            return QLatin1Char('$') + QLatin1String(c.RGB);
    // Decimal parts in the order red, green, blue: "255:128:0" gives "$FF8000". Parts after the
    // third are ignored; one missing, unreadable or outside 0 to 255 rejects the value.
    if (Value.contains(QLatin1Char(':'))) {
        const QStringList parts = Value.split(QLatin1Char(':'));
        if (parts.size() < 3) return std::nullopt;
        QString result = QStringLiteral("$");
        for (int i = 0; i < 3; ++i) {
            bool ok = false;
            const int v = parts[i].trimmed().toInt(&ok);
            if (!ok || v < 0 || v > 255) return std::nullopt;
            // Padding to two digits matters: 5 must become "05", or the following parts would move
            // out of place.
            result += QStringLiteral("%1").arg(v, 2, 16, QLatin1Char('0')).toUpper();
        }
        return result;
    }
    if (Value.startsWith(QLatin1Char('$'))) {
        QString hex = Value.mid(1).trimmed().toUpper();
        if (hex.isEmpty() || hex.size() > 6) return std::nullopt;
        for (const QChar c : hex)
            if (!isxdigit(c.toLatin1())) return std::nullopt;
        // Short values lost their leading zeros, so they are filled on the left before the swap:
        // "$FF" becomes 0000FF and is returned as "$FF0000". Filling on the right would change the
        // colour.
        hex = hex.rightJustified(6, QLatin1Char('0'));
        // Blue-green-red to red-green-blue.
        return QLatin1Char('$') + hex.mid(4, 2) + hex.mid(2, 2) + hex.mid(0, 2);
    }
    return std::nullopt;
}

}  // namespace

void TYClass_RUZA_LayerElementarVector::InitRuntime()
{
    // Selection, cached field names and conditions belong to the running layer, so each runtime
    // start begins without them.
    inherited::InitRuntime();
    FSelectedObjectIDs.clear();
    FFieldNames.clear();
    FUseForSearch = true;
    FSelectCondition.clear();
    // Only the pointer is dropped here; nothing is freed.
    FExternalQueryParams = nullptr;
}

void TYClass_RUZA_LayerElementarVector::GetJSONExportPropertyNames(QStringList& AList) const
{
    inherited::GetJSONExportPropertyNames(AList);
    AList.append(QStringLiteral("ObjectsSelectable"));
}

// ---- Export ---------------------------------------------------------------------------------

void TYClass_RUZA_LayerElementarVector::WEBMAP_LayerToJSON(const QString& ATempFileName)
{
    const TGisVectorLayer* vector = TatukVectorLayer();
    // Without a vector layer no file is written, which WEBMAP_ExportToJSON turns into an empty
    // answer.
    if (!vector) return;
    const QString suffix = QFileInfo(ATempFileName).suffix().toLower();
    if (suffix == QLatin1String("json") || suffix == QLatin1String("geojson")) {
        TGisLayerFactory::WriteVector(*vector, ATempFileName);
        return;
    }
    // The writer chooses the format by the extension.
    const QString named = ATempFileName + QStringLiteral(".geojson");
    TGisLayerFactory::WriteVector(*vector, named);
    // QFile::rename does not overwrite an existing file, so the target has to be removed first.
    QFile::remove(ATempFileName);
    QFile::rename(named, ATempFileName);
}

QString TYClass_RUZA_LayerElementarVector::WEBMAP_ExportToJSON(const QString& ATempFileName)
{
    // A file left from before is no answer of this export.
    QFile::remove(ATempFileName);
    // A failed write becomes a line on the layer's error stack and an empty result; the exception
    // does not reach the caller.
    try {
        WEBMAP_LayerToJSON(ATempFileName);
    } catch (const std::exception& e) {
        AddLoadError(QString::fromUtf8(e.what()));
        return QString();
    }
    QFile file(ATempFileName);
    // Also reached when there was no layer to write: the file was removed above, so opening it
    // fails.
    if (!file.open(QIODevice::ReadOnly)) return QString();
    return QString::fromUtf8(file.readAll());
}

// ---- Selection ------------------------------------------------------------------------------

bool TYClass_RUZA_LayerElementarVector::InScope(qint64 UID) const
{
    const TGisVectorLayer* vector = TatukVectorLayer();
    // True only for an existing feature that is not hidden. Callers rely on the first half and
    // dereference Feature(uid) unchecked after a true result.
    return vector && vector->Feature(UID) && !vector->Hidden(UID);
}

namespace {

// The object ID of a feature, empty when it has none.
QString ObjectIDOf(const TGisVectorLayer& Vector, int Field, qint64 UID)
{
    // A missing feature, a field index below 0 and a null value all give an empty text, which the
    // callers treat as having no ID.
    const OGRFeature* feature = Vector.Feature(UID);
    return feature && Field >= 0 ? TYClass_RUZA_LayerElementarVector::FieldText(*feature, Field) : QString();
}

// In the order of the field: numbers by value, texts by text.
auto IDOrder(bool Numeric)
{
    // Numeric order puts "9" before "10"; as texts "10" would come first. EndIDBatch sorts by the
    // same rule and must stay in step, because ListObjectID does a binary search in the list it
    // leaves.
    return [Numeric](const QString& A, const QString& B) {
        return Numeric ? A.toDouble() < B.toDouble() : A < B;
    };
}

}  // namespace

// Finds the nearest feature in scope within Tolerance, or 0. The kernel's own search comes first
// and settles the usual case; only when its hit is hidden are the candidates around the point
// measured one by one.
qint64 TYClass_RUZA_LayerElementarVector::LocateInScope(QPointF Point, double Tolerance) const
{
    const TGisVectorLayer* vector = TatukVectorLayer();
    if (!vector) return 0;
    const qint64 nearest = vector->Locate(Point, Tolerance);
    if (nearest == 0 || InScope(nearest)) return nearest;
    // The nearest shape is outside the scope: the nearest of those inside.
    const TGisGeometry at = TGisGeometry::Point(Point.x(), Point.y());
    const QRectF box(Point.x() - Tolerance, Point.y() - Tolerance, 2 * Tolerance, 2 * Tolerance);
    qint64 best = 0;
    double bestDistance = 0;
    for (const qint64 uid : vector->QueryExtent(box)) {
        // InScope guarantees the feature exists, so it can be dereferenced; a feature without
        // geometry is skipped below.
        const OGRGeometry* geometry = InScope(uid) ? vector->Feature(uid)->GetGeometryRef() : nullptr;
        const auto shape = geometry ? TGisGeometry::FromOGR(*geometry) : std::nullopt;
        if (!shape) continue;
        const double distance = shape->Distance(at);
        // The box query also returns shapes near its corners. With a tolerance of 10, a point 9 to
        // the right and 9 up lies in the box but about 12.7 away, and is refused here. On equal
        // distances the first one found stays.
        if (distance <= Tolerance && (best == 0 || distance < bestDistance)) {
            best = uid;
            bestDistance = distance;
        }
    }
    return best;
}

// Inserts the feature's object ID at its sorted place unless it is already listed. Features
// without an ID are selected but never listed.
void TYClass_RUZA_LayerElementarVector::ListObjectID(qint64 UID)
{
    if (FIDBatch > 0) return;  // the batch lists them all at its end
    const TGisVectorLayer* vector = TatukVectorLayer();
    if (!vector) return;
    const int field = vector->FindField(GetObjIDFieldname());
    const QString id = ObjectIDOf(*vector, field, UID);
    if (id.isEmpty()) return;
    const auto less = IDOrder(IsNumericField(vector->Field(field)));
    // The binary search needs the list in exactly this order, so code that adds to
    // FSelectedObjectIDs must not simply append.
    const auto at = std::lower_bound(FSelectedObjectIDs.begin(), FSelectedObjectIDs.end(), id, less);
    if (at != FSelectedObjectIDs.end() && *at == id) return;
    FSelectedObjectIDs.insert(at, id);
}

// Batches nest by counting. Each call needs its EndIDBatch on every path; a missed one would leave
// ListObjectID switched off.
void TYClass_RUZA_LayerElementarVector::BeginIDBatch()
{
    ++FIDBatch;
}

void TYClass_RUZA_LayerElementarVector::EndIDBatch()
{
    // Only the outermost end rebuilds the list. It reads the kernel's selection flags, so features
    // selected before the batch are listed again too.
    if (--FIDBatch > 0) return;
    // One sort for many shapes instead of an insertion per shape.
    FSelectedObjectIDs.clear();
    const TGisVectorLayer* vector = TatukVectorLayer();
    if (!vector) return;
    const int field = vector->FindField(GetObjIDFieldname());
    if (field < 0) return;
    const bool numeric = IsNumericField(vector->Field(field));
    // Each number read once, not at every comparison.
    std::vector<std::pair<double, QString>> ids;
    for (const qint64 uid : vector->SelectedUIDs()) {
        QString id = ObjectIDOf(*vector, field, uid);
        // Texts get the key 0.0, which the comparison below does not use. The number is computed
        // before the call, and the move only takes effect inside it, so id is still whole when it
        // is read.
        if (!id.isEmpty()) ids.emplace_back(numeric ? id.toDouble() : 0.0, std::move(id));
    }
    std::sort(ids.begin(), ids.end(), [numeric](const auto& A, const auto& B) {
        return numeric ? A.first < B.first : A.second < B.second;
    });
    FSelectedObjectIDs.reserve(qsizetype(ids.size()));
    for (auto& id : ids)
        FSelectedObjectIDs.append(std::move(id.second));
    FSelectedObjectIDs.erase(std::unique(FSelectedObjectIDs.begin(), FSelectedObjectIDs.end()),
                             FSelectedObjectIDs.end());
}

// Sets the kernel's flag and brings the ID list along. An unknown UID changes nothing.
void TYClass_RUZA_LayerElementarVector::SelectShape(qint64 UID, bool AFlag)
{
    TGisVectorLayer* vector = TatukVectorLayer();
    if (!vector || !vector->Feature(UID)) return;
    vector->SetSelected(UID, AFlag);
    if (AFlag) {
        ListObjectID(UID);
    } else if (FIDBatch == 0) {
        const int field = vector->FindField(GetObjIDFieldname());
        if (field >= 0) FSelectedObjectIDs.removeAll(FieldText(*vector->Feature(UID), field));
    }
}

void TYClass_RUZA_LayerElementarVector::DeselectAll()
{
    // The list is cleared even without a vector layer, so no IDs remain from a layer that has
    // gone.
    FSelectedObjectIDs.clear();
    if (TGisVectorLayer* vector = TatukVectorLayer()) vector->ClearSelection();
}

void TYClass_RUZA_LayerElementarVector::DeselectIfNessesary()
{
    const IQuarvoRUZAMap* map = ParentMap();
    if (!map) return;
    // A hotlink click clears the old selection whatever the mode. Otherwise only new mode without
    // Shift does; with Shift the old selection must survive, because RUZASelectionFlag toggles
    // against it.
    if (map->CurrentMethod() == methHotlink || (map->SelectionMode() == selModeNew && !map->ShiftHeld()))
        DeselectAll();
}

void TYClass_RUZA_LayerElementarVector::InvertSelection()
{
    TGisVectorLayer* vector = TatukVectorLayer();
    FSelectedObjectIDs.clear();
    if (!vector) return;
    BeginIDBatch();
    // Hidden features keep the flag they have. The kernel flags are set directly, and EndIDBatch
    // then makes the matching ID list.
    for (const qint64 uid : vector->UIDs())
        if (InScope(uid)) vector->SetSelected(uid, !vector->Selected(uid));
    EndIDBatch();
}

void TYClass_RUZA_LayerElementarVector::OnDoSelect()
{
    IQuarvoRUZAMap* map = ParentMap();
    TGisVectorLayer* vector = TatukVectorLayer();
    // GetCanSelect refuses layers that are inactive, not selectable or not drawn at this scale,
    // before the old selection is touched.
    if (!map || !vector || !GetCanSelect()) return;
    IGisMapViewer* viewer = GetGISView();
    const int viewEPSG = viewer ? viewer->Viewport().EPSG() : 0;
    const QPointF point = ToLayerSystem(map->MouseDownMapPoint(), viewEPSG, vector->EPSG());
    if (viewer) viewer->Layers().Lock();
    // A click that cannot be converted counts as a miss. It still goes through
    // DeselectIfNessesary, so it clears the selection like a click on empty ground.
    const qint64 uid = std::isfinite(point.x()) ? LocateInScope(point, PickTolerance(viewer)) : 0;
    DeselectIfNessesary();
    if (uid != 0) {
        // Selected is read after the deselection above, so the flag depends on the state that is
        // really left.
        SelectShape(uid, RUZASelectionFlag(map->SelectionMode(), map->ShiftHeld(), vector->Selected(uid)));
        UpdateSelectedObjectID(uid);
    }
    // There must be no return between Lock and here, or the viewer's stack would stay locked.
    if (viewer) viewer->Layers().Unlock();
}

void TYClass_RUZA_LayerElementarVector::OnDoSelectRect()
{
    IQuarvoRUZAMap* map = ParentMap();
    TGisVectorLayer* vector = TatukVectorLayer();
    if (!map || !vector || !GetCanSelect()) return;
    IGisMapViewer* viewer = GetGISView();
    const int viewEPSG = viewer ? viewer->Viewport().EPSG() : 0;
    const QRectF rect = ToLayerSystem(map->MouseSelMapRect().normalized(), viewEPSG, vector->EPSG());
    if (viewer) viewer->Layers().Lock();
    DeselectIfNessesary();
    // Opened after the deselection and closed after the loop. In between FSelectedObjectIDs does
    // not follow the flags; it is correct again only after EndIDBatch.
    BeginIDBatch();
    const TGisGeometry area = RectangleGeometry(rect);
    for (const qint64 uid : vector->QueryExtent(rect)) {
        if (!InScope(uid)) continue;
        // The index gives the shapes whose box meets the rectangle; a line
        // or an area must meet it itself.
        const OGRGeometry* geometry = vector->Feature(uid)->GetGeometryRef();
        if (!geometry) continue;
        // A point's box is the point itself, so the index query has already decided it. wkbFlatten
        // drops the Z and M variants, so a 3D point takes this short way too, while a multipoint
        // goes through the exact test.
        if (wkbFlatten(geometry->getGeometryType()) != wkbPoint) {
            const auto shape = TGisGeometry::FromOGR(*geometry);
            if (!shape || !shape->Intersects(area)) continue;
        }
        SelectShape(uid, RUZASelectionFlag(map->SelectionMode(), map->ShiftHeld(), vector->Selected(uid)));
        UpdateSelectedObjectID(uid);
    }
    EndIDBatch();
    if (viewer) {
        viewer->Layers().Unlock();
        viewer->InvalidateMap();
    }
}

bool TYClass_RUZA_LayerElementarVector::SetSelectCondition(const QString& Value, QString* AError)
{
    // Stored before any check, so the text is kept even when there is no layer or it does not
    // compile.
    FSelectCondition = Value;
    TGisVectorLayer* vector = TatukVectorLayer();
    if (!vector) return false;
    IGisMapViewer* viewer = GetGISView();
    if (viewer) viewer->Layers().Lock();
    // Runs before compiling: a condition with an error leaves an empty selection, not the old one.
    DeselectAll();
    TGisCondition condition;
    const bool compiled = condition.Compile(*vector, Value, AError);
    if (compiled) {
        BeginIDBatch();
        for (const qint64 uid : vector->Select(condition))
            if (InScope(uid)) SelectShape(uid, true);
        EndIDBatch();
    }
    if (viewer) viewer->Layers().Unlock();
    // Reported after the unlock and for a failed condition too, because the selection was cleared
    // either way. Without a vector layer the method has returned earlier and nothing is reported.
    if (IQuarvoRUZAMap* map = ParentMap()) map->FireMapSelectionChanged();
    return compiled;
}

void TYClass_RUZA_LayerElementarVector::ZoomToShape(qint64 UID)
{
    const TGisVectorLayer* vector = TatukVectorLayer();
    IGisMapViewer* viewer = GetGISView();
    const OGRFeature* feature = vector ? vector->Feature(UID) : nullptr;
    const OGRGeometry* geometry = feature ? feature->GetGeometryRef() : nullptr;
    if (!viewer || !geometry) return;
    const auto shape = TGisGeometry::FromOGR(*geometry, vector->EPSG());
    if (!shape) return;
    const int viewEPSG = viewer->Viewport().EPSG();
    TGisViewport& viewport = viewer->Viewport();
    // A point has no extent to fit, so the view is only centred on it and keeps its scale.
    if (wkbFlatten(geometry->getGeometryType()) == wkbPoint) {
        if (const auto centre = shape->Centroid())
            viewport.SetCenter(ToLayerSystem(*centre, vector->EPSG(), viewEPSG));
    } else if (const auto box = shape->Envelope()) {
        if (!viewport.SetExtent(ToLayerSystem(*box, vector->EPSG(), viewEPSG))) return;
        // Dividing by 0.8 zooms out a little so that the shape has a margin: a resolution of 8
        // becomes 10, and the shape's box takes 80 percent of the view it filled before.
        viewport.SetResolution(viewport.Resolution() / 0.8);
    }
    viewer->InvalidateMap();
}

// ---- Fields and values ----------------------------------------------------------------------

QString TYClass_RUZA_LayerElementarVector::FieldText(const OGRFeature& Feature, int Field)
{
    // Null and unset values become an empty text, so they cannot be told apart from a stored empty
    // string.
    if (Field < 0 || !Feature.IsFieldSetAndNotNull(Field)) return QString();
    return QString::fromUtf8(Feature.GetFieldAsString(Field));
}

// Fills the list in field order. AAppendObject chooses which single pointer each item carries: the
// kernel layer, this layer or the field definition; with another value the items hold just names.
// The pointers are borrowed, so a list must not outlive the layer.
void TYClass_RUZA_LayerElementarVector::GetFieldNames(TRUZAFieldList& AList,
                                                      TConnectedObject AAppendObject) const
{
    AList.clear();
    const TGisVectorLayer* vector = TatukVectorLayer();
    if (!vector) return;
    for (int i = 0; i < vector->FieldCount(); ++i) {
        TRUZAFieldItem item;
        item.Name = vector->FieldName(i);
        if (AAppendObject == lo_TatukLayer) item.KitLayer = vector;
        if (AAppendObject == lo_ElementarLayer) item.Layer = this;
        if (AAppendObject == lo_TatukField) item.Field = vector->Field(i);
        AList.append(item);
    }
}

void TYClass_RUZA_LayerElementarVector::GetNumericFieldNames(TRUZAFieldList& AList,
                                                             TConnectedObject AAppendObject) const
{
    GetFieldNames(AList, AAppendObject);
    const TGisVectorLayer* vector = TatukVectorLayer();
    AList.removeIf([vector](const TRUZAFieldItem& Item) {
        // The vector pointer is used unchecked: without a layer GetFieldNames leaves the list
        // empty and this function is never called.
        return !IsNumericField(vector->Field(vector->FindField(Item.Name)));
    });
}

const QStringList& TYClass_RUZA_LayerElementarVector::FieldNames() const
{
    // The names are read once and kept. An empty result is not remembered, so a call made before
    // the layer is loaded does no harm and the next one tries again.
    if (FFieldNames.isEmpty()) {
        TRUZAFieldList list;
        GetFieldNames(list, lo_None);
        for (const TRUZAFieldItem& item : list)
            FFieldNames.append(item.Name);
    }
    return FFieldNames;
}

const OGRFieldDefn* TYClass_RUZA_LayerElementarVector::GetFieldInfo(const QString& AFieldName) const
{
    const TGisVectorLayer* vector = TatukVectorLayer();
    if (!vector || AFieldName.isEmpty()) return nullptr;
    const int index = vector->FindField(AFieldName);
    return index >= 0 ? vector->Field(index) : nullptr;
}

// Collects the non-empty values of a field from features that are not hidden and meet the
// condition. False means only that the condition did not compile; a missing layer or unknown field
// gives true with an empty list.
bool TYClass_RUZA_LayerElementarVector::GetFieldValues(const QString& AFieldName, const QString& ACondition,
                                                       TRUZAValueList& AValueList, bool noDuplicates,
                                                       qint32 AMaxToFetch, bool withObjects,
                                                       QString* AError) const
{
    AValueList.clear();
    const TGisVectorLayer* vector = TatukVectorLayer();
    if (!vector) return true;
    const int field = vector->FindField(AFieldName);
    if (field < 0) return true;
    TGisCondition condition;
    if (!condition.Compile(*vector, ACondition, AError)) return false;
    QSet<QString> seen;
    vector->ForEach([&](qint64 UID, OGRFeature& Feature) {
        // Returning false ends the walk. A limit of -1 means no limit, while 0 fetches nothing.
        // The size counts accepted values, so skipped features and duplicates do not use up the
        // limit.
        if (AMaxToFetch != -1 && AValueList.size() >= AMaxToFetch) return false;
        if (vector->Hidden(UID) || !condition.Evaluate(Feature)) return true;
        const QString value = FieldText(Feature, field);
        if (value.isEmpty()) return true;
        if (noDuplicates) {
            // Duplicates are compared as exact texts, so "a" and "A" both stay. With withObjects
            // the kept entry carries the UID of the first feature having the value.
            if (seen.contains(value)) return true;
            seen.insert(value);
        }
        AValueList.append({value, withObjects ? UID : 0});
        return true;
    });
    return true;
}

QString TYClass_RUZA_LayerElementarVector::GetFieldValuesAtPoint(QPointF AGisPoint,
                                                                 const QString& AFieldName) const
{
    const TGisVectorLayer* vector = TatukVectorLayer();
    if (!vector || !ParentMap()) return QString();
    const int field = vector->FindField(AFieldName);
    if (field < 0) return QString();
    // The point is searched for as given, without the conversion OnDoSelect makes. No hit and an
    // empty value both give an empty text.
    const qint64 uid = LocateInScope(AGisPoint, PickTolerance(GetGISView()));
    return uid != 0 ? FieldText(*vector->Feature(uid), field) : QString();
}

QString TYClass_RUZA_LayerElementarVector::GetFieldValuesByMatchingShape(const TGisGeometry& AShape,
                                                                         const QString& AFieldName) const
{
    const TGisVectorLayer* vector = TatukVectorLayer();
    const auto box = AShape.Envelope();
    if (!vector || !box) return QString();
    const int field = vector->FindField(AFieldName);
    if (field < 0) return QString();
    QStringList values;
    // The box query gives candidates only; the exact test below decides which of them really touch
    // the shape.
    for (const qint64 uid : vector->QueryExtent(*box)) {
        if (!InScope(uid)) continue;
        const OGRGeometry* geometry = vector->Feature(uid)->GetGeometryRef();
        if (!geometry) continue;
        // Not disjoint: GEOS's intersects test.
        const auto shape = TGisGeometry::FromOGR(*geometry);
        // Empty values are kept, so each matching feature has its place in the result: values a,
        // none and b give "a;;b".
        if (shape && shape->Intersects(AShape)) values.append(FieldText(*vector->Feature(uid), field));
    }
    return values.join(QLatin1Char(';'));
}

// ---- Conditions and kinds -------------------------------------------------------------------

QString TYClass_RUZA_LayerElementarVector::ScopeCondition() const
{
    return KitLayer() ? KitLayer()->Scope : QString();
}

bool TYClass_RUZA_LayerElementarVector::SetScopeCondition(const QString& Value)
{
    if (!KitLayer()) return false;
    // The text is kept even if it does not compile; the result of ApplyScope tells the caller.
    KitLayer()->Scope = Value;
    return ApplyScope();
}

// Recomputes the hidden flag of each feature from the scope condition. The flags are a snapshot,
// so this has to run again after features or their values change.
bool TYClass_RUZA_LayerElementarVector::ApplyScope()
{
    TGisVectorLayer* vector = TatukVectorLayer();
    if (!vector) return false;
    TGisCondition condition;
    QString error;
    const bool compiled = condition.Compile(*vector, ScopeCondition(), &error);
    if (!compiled) AddLoadError(error);
    vector->ForEach([&](qint64 UID, OGRFeature& Feature) {
        // When the condition does not compile, all features are hidden: a broken filter shows
        // nothing instead of everything. The test of compiled comes first, so an uncompiled
        // condition is never evaluated.
        vector->SetHidden(UID, !compiled || !condition.Evaluate(Feature));
        return true;
    });
    if (IGisMapViewer* viewer = GetGISView()) {
        // The layer's drawn content is out of date after the flags change, so it is invalidated
        // before the map is redrawn.
        viewer->Layers().Invalidate(vector);
        viewer->InvalidateMap();
    }
    return compiled;
}

namespace {

bool HasKind(const TGisVectorLayer* Vector, OGRwkbGeometryType Single, OGRwkbGeometryType Multi)
{
    if (!Vector) return false;
    bool found = false;
    Vector->ForEach([&](qint64, OGRFeature& Feature) {
        const OGRGeometry* geometry = Feature.GetGeometryRef();
        const OGRwkbGeometryType type = geometry ? wkbFlatten(geometry->getGeometryType()) : wkbUnknown;
        // Assigned anew for each feature, so the walk must stop at the first match; otherwise a
        // later feature of another kind would reset it. Z and M variants count as their flat type,
        // and geometry collections match no kind.
        found = type == Single || type == Multi;
        return !found;
    });
    return found;
}

}  // namespace

bool TYClass_RUZA_LayerElementarVector::HasPoints() const
{
    return HasKind(TatukVectorLayer(), wkbPoint, wkbMultiPoint);
}

bool TYClass_RUZA_LayerElementarVector::HasLines() const
{
    return HasKind(TatukVectorLayer(), wkbLineString, wkbMultiLineString);
}

bool TYClass_RUZA_LayerElementarVector::HasPolygons() const
{
    return HasKind(TatukVectorLayer(), wkbPolygon, wkbMultiPolygon);
}

QString TYClass_RUZA_LayerElementarVector::StyleLayerConfigString() const
{
    // The stored text stays unchanged; only the exported copy gets the normalized colours.
    return NormalizeStyleColors(LayerBasic()->LayerConfigString());
}

// Rewrites the values of keys ending in "Color" to "$RRGGBB" and keeps all other lines as they
// are: "AreaColor=$FF" becomes "AreaColor=$FF0000". Apply it once, to stored text only, because a
// second pass would read the result as blue-green-red and swap it back.
QString TYClass_RUZA_LayerElementarVector::NormalizeStyleColors(const QString& Text)
{
    QStringList lines = Text.split(QLatin1Char('\n'));
    for (QString& line : lines) {
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        // Lines without an equals sign, or with nothing before it, are no settings and stay as
        // they are. Only the first sign divides, so a value may contain more of them.
        if (eq <= 0) continue;
        const QString key = line.left(eq);
        if (key.trimmed().isEmpty() || !key.trimmed().endsWith(QLatin1String("Color"), Qt::CaseInsensitive))
            continue;
        QString value = line.mid(eq + 1);
        // The carriage return is taken off for parsing and put back afterwards, so the text keeps
        // its line ends.
        const bool cr = value.endsWith(QLatin1Char('\r'));
        if (cr) value.chop(1);
        // A value that is not a recognised colour leaves the whole line as it was, including its
        // spaces.
        if (const auto color = NormalizedColor(value.trimmed()))
            line = key + QLatin1Char('=') + *color + (cr ? QStringLiteral("\r") : QString());
    }
    return lines.join(QLatin1Char('\n'));
}
