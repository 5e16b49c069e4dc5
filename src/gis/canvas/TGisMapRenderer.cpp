/*
 * Draws a stack of map layers through a QPainter, with a separate pass for selected features. Each
 * layer is drawn with the style section that fits the viewport's scale, by a routine for its kind.
 * Vector layers go through a cache held in the stack entry: geometry is projected into the view's
 * system once, turned into painter paths and points, and indexed by a spatial tree, so later draws
 * just query and paint. Rasters and grids become images that are placed by a transform. Markers
 * are painted once into sprites kept in FSprites and then copied. Trouble met on the way is added
 * to the entry's LoadErrors.
 */
#include "gis/canvas/TGisMapRenderer.h"

#include "core/TY_Resources.h"
#include "gis/canvas/TGisLayerStack.h"
#include "gis/canvas/TGisViewport.h"
#include "gis/kernel/TGisCrs.h"
#include "gis/kernel/TGisKernel.h"
#include "gis/kernel/TGisLayer.h"
#include "gis/kernel/TGisRasterLayer.h"

#include <QPainter>
#include <QRegularExpression>

#include <ogr_api.h>
#include <ogr_geometry.h>

#include <cmath>

namespace {

// Style sizes are pixels of a 96-PPI screen.
constexpr double kStylePPI = 96.0;

// Guards both the source coordinates and the projected ones, since a projection can yield infinity
// for a point outside its domain.
bool FinitePoint(double X, double Y)
{
    return std::isfinite(X) && std::isfinite(Y);
}

// Appends the geometry's rings and lines to the path, its points to the
// list; false when a coordinate is not finite.
bool Collect(const OGRGeometry& Geometry, QPainterPath& Path, std::vector<QPointF>& Points, bool& Area)
{
    // Flattening strips the Z and M flags, so a 3D point or line takes the same case as its 2D
    // form.
    switch (wkbFlatten(Geometry.getGeometryType())) {
    case wkbPoint: {
        const auto& point = *Geometry.toPoint();
        // An empty point adds nothing but is no failure, so the other parts of its collection are
        // still drawn.
        if (point.IsEmpty()) return true;
        if (!FinitePoint(point.getX(), point.getY())) return false;
        Points.emplace_back(point.getX(), point.getY());
        return true;
    }
    case wkbLineString:
    case wkbLinearRing: {
        const auto& line = *Geometry.toSimpleCurve();
        const int count = line.getNumPoints();
        // The whole line is tested before the first moveTo, so a bad line adds none of its own
        // vertices. Parts collected earlier stay in Path, which is why a caller must discard
        // everything on false.
        for (int i = 0; i < count; ++i)
            if (!FinitePoint(line.getX(i), line.getY(i))) return false;
        for (int i = 0; i < count; ++i) {
            if (i == 0)
                Path.moveTo(line.getX(i), line.getY(i));
            else
                Path.lineTo(line.getX(i), line.getY(i));
        }
        return true;
    }
    case wkbPolygon: {
        const auto& polygon = *Geometry.toPolygon();
        // The flag is per feature: one polygon inside a collection makes the whole collection
        // count as an area when it is drawn.
        Area = true;
        // Each ring a closed subpath of the one path: holes by the odd-even rule.
        for (const OGRLinearRing* ring : polygon) {
            // A ring comes back through the line case, which touches neither points nor the area
            // flag, so both arguments are throwaways.
            std::vector<QPointF> none;
            bool area = false;
            if (!Collect(*ring, Path, none, area)) return false;
            Path.closeSubpath();
        }
        return true;
    }
    case wkbMultiPoint:
    case wkbMultiLineString:
    case wkbMultiPolygon:
    case wkbGeometryCollection: {
        const auto& collection = *Geometry.toGeometryCollection();
        for (const OGRGeometry* part : collection)
            if (!Collect(*part, Path, Points, Area)) return false;
        return true;
    }
    default: {
        // Curves and surfaces the kernel may hold: drawn as their linear form.
        std::unique_ptr<OGRGeometry> linear(Geometry.getLinearGeometry());
        // Without the type comparison, a geometry whose linear form has the same type would
        // recurse without end. Such a geometry adds nothing and is not counted as an error.
        if (!linear || wkbFlatten(linear->getGeometryType()) == wkbFlatten(Geometry.getGeometryType()))
            return true;
        return Collect(*linear, Path, Points, Area);
    }
    }
}

// Needs Points, Path, Area and Box of the feature already filled, from the same projected
// geometry. The order is first point, then a point inside the area, then the middle of the path,
// then the centre of the box.
QPointF LabelAnchorOf(const OGRGeometry& Geometry, const TGisCachedFeature& Feature)
{
    if (!Feature.Points.empty()) return Feature.Points.front();
    if (Feature.Area) {
        // The C call returns a new geometry that the caller must destroy, or null on failure. Both
        // coordinates are read before it is destroyed.
        OGRGeometryH inside =
            OGR_G_PointOnSurface(OGRGeometry::ToHandle(const_cast<OGRGeometry*>(&Geometry)));
        if (inside) {
            const QPointF point(OGR_G_GetX(inside, 0), OGR_G_GetY(inside, 0));
            OGR_G_DestroyGeometry(inside);
            if (FinitePoint(point.x(), point.y())) return point;
        }
    }
    // Half of the path's length, so the label of a bent line sits on the line and not beside it.
    if (!Feature.Path.isEmpty()) return Feature.Path.pointAtPercent(0.5);
    return Feature.Box.center();
}

// The outline is centred on the origin and Size is its full width: size 8 spans -4 to 4. The cross
// is two open strokes with nothing to fill, so it shows only through a pen.
QPainterPath MarkerPath(TGisMarkerShape Shape, double Size)
{
    const double h = Size / 2.0;
    QPainterPath path;
    switch (Shape) {
    case TGisMarkerShape::Circle: path.addEllipse(QPointF(0, 0), h, h); break;
    case TGisMarkerShape::Square: path.addRect(QRectF(-h, -h, Size, Size)); break;
    case TGisMarkerShape::Triangle:
        path.moveTo(0, -h);
        path.lineTo(h, h);
        path.lineTo(-h, h);
        path.closeSubpath();
        break;
    case TGisMarkerShape::Diamond:
        path.moveTo(0, -h);
        path.lineTo(h, 0);
        path.lineTo(0, h);
        path.lineTo(-h, 0);
        path.closeSubpath();
        break;
    case TGisMarkerShape::Cross:
        path.moveTo(-h, 0);
        path.lineTo(h, 0);
        path.moveTo(0, -h);
        path.lineTo(0, h);
        break;
    }
    return path;
}

double Scaled(double StyleSize, double PPI)
{
    // For example, a style size of 8 becomes 16 device pixels at 192 PPI.
    return StyleSize * PPI / kStylePPI;
}

// Round joins and caps only where a line is wide enough to show them: the
// stroker's round joins cost more than the filling of a small polygon.
QPen CosmeticPen(const QColor& Color, double Width)
{
    // Qt draws a pen of width 0 as a one-pixel line, so "no outline" has to become NoPen.
    if (Width <= 0.0) return Qt::NoPen;
    QPen pen(Color, Width);
    // Paths are drawn under the world-to-device transform. A cosmetic pen keeps its width in
    // device pixels instead of being scaled with the map.
    pen.setCosmetic(true);
    if (Width < 2.0) return pen;
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::RoundCap);
    return pen;
}

}  // namespace

// A macro wins over a plain field. With NAME "B1" and DEPTH "12", "<NAME> (<DEPTH> m)" gives "B1
// (12 m)". A missing or null field gives an empty string while the text around it stays.
QString TGisMapRenderer::LabelText(const TGisVectorLayer& Layer, qint64 UID, const TGisLabelStyle& Style)
{
    const OGRFeature* feature = Layer.Feature(UID);
    if (!feature) return {};
    auto value = [&](const QString& Field) -> QString {
        const int index = Layer.FindField(Field);
        if (index < 0 || !feature->IsFieldSetAndNotNull(index)) return {};
        return QString::fromUtf8(feature->GetFieldAsString(index));
    };
    if (!Style.Macro.isEmpty()) {
        static const QRegularExpression field(QStringLiteral("<([^<>]+)>"));
        QString text;
        qsizetype last = 0;
        for (const QRegularExpressionMatch& match : field.globalMatch(Style.Macro)) {
            // Copies the literal text between the previous match and this one before adding the
            // field's value.
            text += Style.Macro.mid(last, match.capturedStart() - last);
            text += value(match.captured(1).trimmed());
            last = match.capturedEnd();
        }
        // The tail after the last field, or the whole macro when it names no field.
        return text + Style.Macro.mid(last);
    }
    return Style.Field.isEmpty() ? QString() : value(Style.Field);
}

// Returns the entry's cache, building it when there is none or the view's system has changed.
// Nothing else is compared here, so a change of features or label style reaches the screen only
// after Entry.Cache is reset. The reference points into the object that Entry.Cache holds, so it
// must not outlive it.
const TGisLayerCache& TGisMapRenderer::CacheOf(TGisStackLayer& Entry, int ViewEPSG)
{
    if (Entry.Cache && Entry.Cache->ViewEPSG == ViewEPSG) return *Entry.Cache;
    auto cache = std::make_shared<TGisLayerCache>();
    cache->ViewEPSG = ViewEPSG;
    // A layer that is not a vector layer gets an empty cache, which also stops the attempt from
    // being repeated.
    auto* layer = dynamic_cast<TGisVectorLayer*>(Entry.Layer);
    if (layer) {
        EnsureGisKernel();
        TGisErrorScope scope;
        OGRCoordinateTransformation* transformation = nullptr;
        const int layerEPSG = layer->EPSG();
        // With an unknown system on either side, or the same one on both, the pointer stays null
        // and coordinates are used as they are.
        if (layerEPSG > 0 && ViewEPSG > 0 && !TGisCrsRegistry::SameSystem(layerEPSG, ViewEPSG)) {
            QString error;
            transformation = TGisCrsRegistry::Instance().Transformation(layerEPSG, ViewEPSG, &error);
            if (!transformation && !error.isEmpty()) Entry.LoadErrors << error;
        }
        // Only the first section's label text is cached. RenderVector builds the texts of other
        // sections while drawing.
        const TGisStyleSection& first = Entry.Style.Sections().front();
        // The point inside a polygon is a GEOS computation: only for labels.
        bool labels = false;
        for (const TGisStyleSection& section : Entry.Style.Sections())
            labels = labels || section.Label.Shown();
        // Points go through one batch call of the transformation.
        std::vector<double> xs;
        std::vector<double> ys;
        std::vector<size_t> pointFeatures;
        layer->ForEach([&](qint64 UID, OGRFeature& Feature) {
            const OGRGeometry* geometry = Feature.GetGeometryRef();
            if (!geometry || geometry->IsEmpty()) return true;
            TGisCachedFeature cached;
            cached.UID = UID;
            if (wkbFlatten(geometry->getGeometryType()) == wkbPoint) {
                const auto* point = geometry->toPoint();
                if (!FinitePoint(point->getX(), point->getY())) {
                    ++cache->Skipped;
                    return true;
                }
                xs.push_back(point->getX());
                ys.push_back(point->getY());
                // Taken before the push_back below, so it is the position this feature is about to
                // get.
                pointFeatures.push_back(cache->Features.size());
                // A placeholder that keeps the slot. The real coordinates are written after the
                // batch transformation.
                cached.Points.emplace_back();
            } else {
                // transform() works in place, so it runs on a clone and leaves the layer's own
                // geometry in its original system.
                std::unique_ptr<OGRGeometry> projected(geometry->clone());
                if (transformation && projected->transform(transformation) != OGRERR_NONE) {
                    ++cache->Skipped;
                    return true;
                }
                bool area = false;
                if (!Collect(*projected, cached.Path, cached.Points, area)) {
                    ++cache->Skipped;
                    return true;
                }
                cached.Area = area;
                cached.Path.setFillRule(Qt::OddEvenFill);
                cached.Box = cached.Path.boundingRect();
                for (const QPointF& p : cached.Points)
                    cached.Box = cached.Box.united(QRectF(p, QSizeF(0, 0)));
                if (cached.Path.isEmpty() && !cached.Points.empty())
                    cached.Box = QRectF(cached.Points.front(), QSizeF());
                if (labels) cached.LabelAnchor = LabelAnchorOf(*projected, cached);
            }
            // Uses the first section alone, whereas the anchor above is computed if any section
            // shows labels, because anchors are shared by all sections.
            if (first.Label.Shown()) cached.Label = LabelText(*layer, UID, first.Label);
            cache->Features.push_back(std::move(cached));
            return true;
        });
        // Starting from TRUE lets points through unchanged when there is no transformation to fill
        // in the flags.
        std::vector<int> ok(xs.size(), TRUE);
        if (transformation && !xs.empty())
            transformation->Transform(xs.size(), xs.data(), ys.data(), nullptr, ok.data());
        std::vector<bool> drop(cache->Features.size(), false);
        for (size_t i = 0; i < pointFeatures.size(); ++i) {
            TGisCachedFeature& feature = cache->Features[pointFeatures[i]];
            if (!ok[i] || !FinitePoint(xs[i], ys[i])) {
                // Only marked here: erasing now would shift the positions still waiting in
                // pointFeatures.
                drop[pointFeatures[i]] = true;
                continue;
            }
            feature.Points.front() = QPointF(xs[i], ys[i]);
            feature.Box = QRectF(feature.Points.front(), QSizeF(0, 0));
            feature.LabelAnchor = feature.Points.front();
        }
        // Failed points must go before the tree and the flat arrays are built, because those refer
        // to features by position. The survivors keep their order.
        if (std::find(drop.begin(), drop.end(), true) != drop.end()) {
            std::vector<TGisCachedFeature> kept;
            for (size_t i = 0; i < cache->Features.size(); ++i) {
                if (drop[i])
                    ++cache->Skipped;
                else
                    kept.push_back(std::move(cache->Features[i]));
            }
            cache->Features = std::move(kept);
        }
        std::vector<QRectF> boxes;
        boxes.reserve(cache->Features.size());
        cache->PointRanges.reserve(cache->Features.size());
        cache->UIDs.reserve(cache->Features.size());
        // Features, UIDs, PointRanges and the boxes given to the tree stay parallel: an index from
        // a tree query is valid in each of them.
        for (TGisCachedFeature& feature : cache->Features) {
            boxes.push_back(feature.Box);
            cache->UIDs.push_back(feature.UID);
            // Start and length in the shared Points array. Features with 1, 0 and 3 points get
            // (0,1), (1,0) and (1,3).
            cache->PointRanges.emplace_back(int(cache->Points.size()), int(feature.Points.size()));
            cache->Points.insert(cache->Points.end(), feature.Points.begin(), feature.Points.end());
            feature.HasPoints = !feature.Points.empty();
            // Swapping with an empty vector releases the memory, which clear() would keep.
            // HasPoints has to be set before this, since the feature's own list is empty from here
            // on.
            std::vector<QPointF>().swap(feature.Points);
            if (!feature.Path.isEmpty()) cache->HasPaths = true;
        }
        cache->Tree = TGisSTRTree(boxes);
    }
    Entry.Cache = cache;
    return *Entry.Cache;
}

// Finds or paints the image of a marker at this resolution. The result lives in FSprites, so the
// caller holds a reference into that store.
const QImage& TGisMapRenderer::MarkerSprite(const TGisMarkerStyle& Style, double PPI)
{
    const double size = Scaled(Style.Size, PPI);
    const double outline = Scaled(Style.OutlineWidth, PPI);
    // Sizes are compared in hundredths of a pixel: 8.001 and 8.004 both become 800 and share one
    // sprite.
    const TSpriteKey key{int(Style.Shape),          std::llround(size * 100),    Style.Color.rgba(),
                         Style.OutlineColor.rgba(), std::llround(outline * 100), std::llround(PPI * 100)};
    auto found = FSprites.find(key);
    if (found != FSprites.end()) return found->second;
    // An odd side, so that the marker's middle is a pixel's middle.
    int side = int(std::ceil(size + outline)) + 2;
    // Size 9 with outline 1 gives 10 + 2 = 12, raised to 13. The extra 2 leaves a pixel on each
    // side for smoothed edges.
    if (side % 2 == 0) ++side;
    QImage sprite(side, side, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it must be cleared before painting.
    sprite.fill(Qt::transparent);
    {
        // The inner block ends the painter before the image is moved into the store.
        QPainter painter(&sprite);
        painter.setRenderHint(QPainter::Antialiasing);
        // With side 11 the origin falls on 5.5, the centre of pixel 5.
        painter.translate(side / 2.0, side / 2.0);
        const QPainterPath path = MarkerPath(Style.Shape, size);
        if (Style.Shape == TGisMarkerShape::Cross) {
            // A cross has no area to fill, so it is stroked in the marker's own colour. The
            // outline width sets its thickness, at least one pixel, and OutlineColor is not used.
            painter.setPen(QPen(Style.Color, std::max(1.0, outline)));
            painter.drawPath(path);
        } else {
            painter.setBrush(Style.Color);
            painter.setPen(outline > 0.0 ? QPen(Style.OutlineColor, outline) : QPen(Qt::NoPen));
            painter.drawPath(path);
        }
    }
    return FSprites.emplace(key, std::move(sprite)).first->second;
}

void TGisMapRenderer::Render(QPainter& Painter, const TGisViewport& Viewport, TGisLayerStack& Stack,
                             TGisRenderPass Pass)
{
    if (!Viewport.IsValid() || Stack.IsEmpty()) return;
    // Index 0 is drawn first, so layers with a higher index cover those below.
    for (int i = 0; i < Stack.Count(); ++i)
        RenderLayer(Painter, Viewport, Stack, i, Pass);
}

// Returns true once the layer has been handed to its drawing routine, even if nothing of it falls
// in view. False means it was skipped: bad index or viewport, inactive, belonging to the other
// pass, or without a section for the scale.
bool TGisMapRenderer::RenderLayer(QPainter& Painter, const TGisViewport& Viewport, TGisLayerStack& Stack,
                                  int Index, TGisRenderPass Pass)
{
    if (!Viewport.IsValid() || Index < 0 || Index >= Stack.Count()) return false;
    TGisStackLayer& entry = Stack.At(Index);
    if (!entry.Layer || !entry.Active) return false;
    if (Pass == TGisRenderPass::Cached && entry.Uncached) return false;
    if (Pass == TGisRenderPass::Uncached && !entry.Uncached) return false;
    const TGisStyleSection* section = entry.Style.SectionForScale(Viewport.Scale());
    if (!section) return false;
    // The routines below change transform, hints, pen, brush and font freely and rely on this save
    // and the restore after the switch.
    Painter.save();
    switch (entry.Layer->Kind()) {
    // Kind() alone picks the routine, and each one casts the layer statically. A layer must
    // therefore report the kind that matches its class.
    case TGisLayerKind::Vector: RenderVector(Painter, Viewport, entry, *section); break;
    case TGisLayerKind::Raster: RenderRaster(Painter, Viewport, entry); break;
    case TGisLayerKind::Grid: RenderGrid(Painter, Viewport, entry, *section); break;
    }
    Painter.restore();
    return true;
}

void TGisMapRenderer::RenderVector(QPainter& Painter, const TGisViewport& Viewport, TGisStackLayer& Entry,
                                   const TGisStyleSection& Section)
{
    const auto& layer = static_cast<const TGisVectorLayer&>(*Entry.Layer);
    const TGisLayerCache& cache = CacheOf(Entry, Viewport.EPSG());
    const std::vector<int> visible = cache.Tree.Query(Viewport.VisibleExtent());
    if (visible.empty()) return;
    const double ppi = Viewport.PPI();
    // The painter may come with a transform of its own (a graphic's device
    // places the map in its page): every step draws on top of it.
    const QTransform base = Painter.transform();
    const QTransform transform = Viewport.WorldToDevice();
    Painter.setRenderHint(QPainter::Antialiasing);
    // Areas, then lines, then points: a point never vanishes under an area
    // of the same layer.
    Painter.setTransform(transform * base);
    const QPen areaPen = CosmeticPen(Section.Area.OutlineColor, Scaled(Section.Area.OutlineWidth, ppi));
    const QBrush areaBrush = Section.Area.Filled ? QBrush(Section.Area.Color) : QBrush(Qt::NoBrush);
    const QPen linePen = CosmeticPen(Section.Line.Color, Scaled(Section.Line.Width, ppi));
    // Asked once, so that a layer with nothing hidden skips the lookup per feature. Hidden
    // features stay in the cache and are passed over while drawing, so hiding one needs no
    // rebuild.
    const bool hidden = layer.HasHidden();
    // The painter's state changes only where areas and lines alternate:
    // setting a pen costs as much as drawing a small path.
    int state = -1;
    for (int index : visible) {
        // A layer of points alone leaves at once, without touching its feature records.
        if (!cache.HasPaths) break;
        const TGisCachedFeature& feature = cache.Features[size_t(index)];
        if (feature.Path.isEmpty() || (hidden && layer.Hidden(feature.UID))) continue;
        // State 1 means the area pen and brush are set, 0 the line pen. The starting -1 matches
        // neither, so the first path drawn sets its own.
        if (feature.Area && state != 1) {
            Painter.setPen(areaPen);
            Painter.setBrush(areaBrush);
            state = 1;
        } else if (!feature.Area && state != 0) {
            Painter.setPen(linePen);
            Painter.setBrush(Qt::NoBrush);
            state = 0;
        }
        Painter.drawPath(feature.Path);
    }
    // Sprites and labels are placed in device pixels, so the world transform must be off the
    // painter from here on.
    Painter.setTransform(base);
    // The sprites are smoothed already and stand on whole pixels.
    Painter.setRenderHint(QPainter::Antialiasing, false);
    const QImage* sprite = nullptr;
    QPointF offset;
    for (int index : visible) {
        // Reads the flat arrays instead of the larger feature records, which keeps this loop light
        // for layers with many points.
        const auto [first, count] = cache.PointRanges[size_t(index)];
        if (count == 0 || (hidden && layer.Hidden(cache.UIDs[size_t(index)]))) continue;
        // The sprite is fetched at the first visible point, so a layer showing only lines or areas
        // creates none.
        if (!sprite) {
            sprite = &MarkerSprite(Section.Marker, ppi);
            // Integer division on purpose: side 11 gives 5, the index of the middle pixel. A point
            // at x = 100.7 is drawn from 100 - 5 = 95, which puts that middle pixel on 100.
            offset = QPointF(sprite->width() / 2, sprite->height() / 2);
        }
        for (int i = first; i < first + count; ++i) {
            const QPointF device = transform.map(cache.Points[size_t(i)]);
            // Whole pixels: the sprite is drawn unscaled and unsmoothed.
            Painter.drawImage(
                QPointF(std::floor(device.x()) - offset.x(), std::floor(device.y()) - offset.y()), *sprite);
        }
    }
    if (!Section.Label.Shown()) return;
    Painter.setRenderHint(QPainter::Antialiasing);
    QFont font;
    // Qt refuses a pixel size of 0 or less, hence the minimum of 1.
    font.setPixelSize(std::max(1, int(std::lround(Scaled(Section.Label.Size, ppi)))));
    Painter.setFont(font);
    const double outline = Scaled(Section.Label.OutlineWidth, ppi);
    // Half the marker plus 2 style pixels: a marker of size 8 gives a gap of 6 at 96 PPI.
    const double gap = Scaled(Section.Marker.Size / 2.0 + 2.0, ppi);
    // Compared by address, because only the first section's texts are in the cache. Section must
    // therefore be a reference into Entry.Style, not a copy.
    const bool firstSection = &Section == &Entry.Style.Sections().front();
    for (int index : visible) {
        const TGisCachedFeature& feature = cache.Features[size_t(index)];
        if (hidden && layer.Hidden(feature.UID)) continue;
        const QString text = firstSection ? feature.Label : LabelText(layer, feature.UID, Section.Label);
        if (text.isEmpty()) continue;
        QPointF at = transform.map(feature.LabelAnchor);
        // Device y grows downwards, so the negative y puts a point's label above and to the right.
        // Other labels are centred on the anchor horizontally, with their baseline on it.
        if (feature.HasPoints)
            at += QPointF(gap, -gap);
        else
            at -= QPointF(Painter.fontMetrics().horizontalAdvance(text) / 2.0, 0);
        // The stroke is centred on the glyph edges, so it is twice as wide as the visible outline.
        // The text drawn afterwards covers the inner half.
        if (outline > 0.0) {
            QPainterPath path;
            path.addText(at, font, text);
            Painter.setPen(
                QPen(Section.Label.OutlineColor, outline * 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            Painter.setBrush(Qt::NoBrush);
            Painter.drawPath(path);
        }
        Painter.setPen(Section.Label.Color);
        Painter.drawText(at, text);
    }
}

void TGisMapRenderer::RenderRaster(QPainter& Painter, const TGisViewport& Viewport, TGisStackLayer& Entry)
{
    const auto& layer = static_cast<const TGisRasterLayer&>(*Entry.Layer);
    int target = Viewport.EPSG();
    if (layer.EPSG() <= 0 || target <= 0 || TGisCrsRegistry::SameSystem(layer.EPSG(), target)) {
        if (layer.EPSG() <= 0 && target > 0) {
            const QString line = Entry.Layer->Name() + QStringLiteral(": ") + GetResString(10294);
            // This runs on every draw, so the message is added only if it is not there yet.
            if (!Entry.LoadErrors.contains(line)) Entry.LoadErrors << line;
        }
        target = 0;
    }
    const QRectF window = Viewport.VisibleExtent();
    const double resolution = Viewport.Resolution();
    // Rounded up so that a partly covered pixel is still read: 1000 map units at a resolution of
    // 2.5 ask for 400 pixels, 1001 for 401.
    const QSize size(int(std::ceil(window.width() / resolution)),
                     int(std::ceil(window.height() / resolution)));
    if (size.isEmpty() || size.width() > 20000 || size.height() > 20000) return;
    QStringList errors;
    const QImage image = layer.ReadImage(window, size, target, &errors);
    if (image.isNull()) {
        for (const QString& error : errors)
            if (!Entry.LoadErrors.contains(error)) Entry.LoadErrors << error;
        return;
    }
    // The image's pixels are map cells of the window, rows from its top.
    QTransform pixels;
    // World y grows upwards, so QRectF's bottom(), the larger y, is the upper edge of the map.
    // Image rows run down from it, hence the negative y scale.
    pixels.translate(window.left(), window.bottom());
    // Divides by the size of the image received, not the size requested, so the image fills the
    // window either way.
    pixels.scale(window.width() / image.width(), -window.height() / image.height());
    Painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Qt applies the product from left to right: pixel to world, world to device, then the
    // painter's own transform.
    Painter.setTransform(pixels * Viewport.WorldToDevice() * Painter.transform());
    Painter.drawImage(QPointF(0, 0), image);
}

void TGisMapRenderer::RenderGrid(QPainter& Painter, const TGisViewport& Viewport, TGisStackLayer& Entry,
                                 const TGisStyleSection& Section)
{
    const auto& grid = static_cast<const TGisGridLayer&>(*Entry.Layer);
    if (grid.EPSG() > 0 && Viewport.EPSG() > 0 &&
        !TGisCrsRegistry::SameSystem(grid.EPSG(), Viewport.EPSG())) {
        // A grid is a generator's result in the map's own system; in another
        // system it is drawn where its numbers say, and the user told.
        const QString line = Entry.Layer->Name() + QStringLiteral(": ") + GetResString(10294);
        if (!Entry.LoadErrors.contains(line)) Entry.LoadErrors << line;
    }
    if (grid.Columns() <= 0 || grid.Rows() <= 0) return;
    // The limits start inverted so that the first valid cell sets both. If no cell is valid they
    // stay so, but then the loop below skips every cell and never uses them.
    float low = std::numeric_limits<float>::max();
    float high = std::numeric_limits<float>::lowest();
    const auto noData = grid.NoData();
    for (float value : grid.Values()) {
        if (!std::isfinite(value) || (noData && double(value) == *noData)) continue;
        low = std::min(low, value);
        high = std::max(high, value);
    }
    QImage image(grid.Columns(), grid.Rows(), QImage::Format_ARGB32_Premultiplied);
    // Cells without data, and values outside every zone, stay transparent and let lower layers
    // show.
    image.fill(Qt::transparent);
    for (int row = 0; row < grid.Rows(); ++row) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(row));
        for (int column = 0; column < grid.Columns(); ++column) {
            const float value = grid.Value(column, row);
            if (!std::isfinite(value) || (noData && double(value) == *noData)) continue;
            if (!Section.Zones.empty()) {
                for (const TGisZone& zone : Section.Zones) {
                    // The upper bound is excluded: with zones 0 to 100 and 100 to 200, the value
                    // 100 belongs to the second. Where zones overlap, the first in the list wins.
                    if (value >= zone.Min && value < zone.Max) {
                        line[column] = qPremultiply(zone.Color.rgba());
                        break;
                    }
                }
            } else {
                // Stretches the values over 0 to 255: in a grid from 10 to 20, the value 15 gives
                // 127.5, rounded to 128. A grid with one single value would divide by zero and
                // gets 128 directly.
                const int grey = high > low ? int(std::lround((value - low) / (high - low) * 255.0)) : 128;
                line[column] = qRgb(grey, grey, grey);
            }
        }
    }
    const TGisGeoTransform& g = grid.GeoTransform();
    // A GDAL geotransform means x = g[0] + column * g[1] + row * g[2] and y = g[3] + column * g[4]
    // + row * g[5]. QTransform takes the same six numbers in another order, so rotated grids work
    // too.
    const QTransform cells(g[1], g[4], g[2], g[5], g[0], g[3]);
    Painter.setTransform(cells * Viewport.WorldToDevice() * Painter.transform());
    Painter.drawImage(QPointF(0, 0), image);
}

// Paints the selected features again in Color, using the same cache as RenderVector. It does not
// draw the layers themselves, so it belongs after Render on the same painter.
void TGisMapRenderer::RenderSelection(QPainter& Painter, const TGisViewport& Viewport, TGisLayerStack& Stack,
                                      const QColor& Color)
{
    if (!Viewport.IsValid()) return;
    const double ppi = Viewport.PPI();
    const QTransform base = Painter.transform();
    const QTransform transform = Viewport.WorldToDevice();
    QColor fill = Color;
    // Partly transparent, so the area's own drawing remains visible under the highlight.
    fill.setAlpha(96);
    for (int i = 0; i < Stack.Count(); ++i) {
        TGisStackLayer& entry = Stack.At(i);
        auto* layer = dynamic_cast<TGisVectorLayer*>(entry.Layer);
        if (!layer || !entry.Active || layer->SelectedUIDs().empty()) continue;
        const TGisStyleSection* section = entry.Style.SectionForScale(Viewport.Scale());
        // Without a section for this scale the layer itself is not drawn, but its selection still
        // is, with a default marker.
        TGisMarkerStyle marker = section ? section->Marker : TGisMarkerStyle();
        marker.Color = Color;
        // Two style pixels more than the layer's marker, so the highlight shows one pixel beyond
        // it on each side at 96 PPI.
        marker.Size += 2;
        const QImage& sprite = MarkerSprite(marker, ppi);
        const QPointF offset(sprite.width() / 2, sprite.height() / 2);
        const TGisLayerCache& cache = CacheOf(entry, Viewport.EPSG());
        Painter.save();
        Painter.setRenderHint(QPainter::Antialiasing);
        for (int index : cache.Tree.Query(Viewport.VisibleExtent())) {
            const TGisCachedFeature& feature = cache.Features[size_t(index)];
            if (!layer->Selected(feature.UID) || layer->Hidden(feature.UID)) continue;
            if (!feature.Path.isEmpty()) {
                Painter.setTransform(transform * base);
                Painter.setPen(CosmeticPen(Color, Scaled(2.0, ppi)));
                Painter.setBrush(feature.Area ? QBrush(fill) : QBrush(Qt::NoBrush));
                Painter.drawPath(feature.Path);
                // Back to device pixels before this feature's sprites. A collection can hold both
                // a path and points.
                Painter.setTransform(base);
            }
            const auto [first, count] = cache.PointRanges[size_t(index)];
            for (int p = first; p < first + count; ++p) {
                const QPointF device = transform.map(cache.Points[size_t(p)]);
                Painter.drawImage(
                    QPointF(std::floor(device.x()) - offset.x(), std::floor(device.y()) - offset.y()),
                    sprite);
            }
        }
        Painter.restore();
    }
}

QImage TGisMapRenderer::RenderImage(const TGisViewport& Viewport, TGisLayerStack& Stack, TGisRenderPass Pass)
{
    // An empty size returns a null image. With a size but nothing to draw, the caller gets a plain
    // white one.
    if (Viewport.Size().isEmpty()) return {};
    QImage image(Viewport.Size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    Render(painter, Viewport, Stack, Pass);
    return image;
}
