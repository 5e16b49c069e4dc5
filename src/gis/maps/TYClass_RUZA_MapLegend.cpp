/*
 * Builds a map legend in two stages that meet in one legend object. First the layers of a map view
 * are read into a list of layers and entries, and each entry points by index into a shared list of
 * small sample images. Then the settings object walks that list and lays out background,
 * headlines, separators, pictures and texts as graphic elements. Connecting a legend resizes its
 * pictures and thereby drops them, so a rebuild belongs between ConnectCurrentLegend and
 * GetElementList. The settings classes mainly supply defaults for fonts, indents and sizes.
 */
#include "gis/maps/TYClass_RUZA_MapLegend.h"

#include "core/EQuarvoError.h"
#include "core/TY_Resources.h"
#include "gis/canvas/IGisMapViewer.h"
#include "gis/canvas/TGisLayerStack.h"
#include "gis/canvas/TGisMapRenderer.h"
#include "gis/canvas/TGisViewport.h"
#include "gis/canvas/TImageFromColorValues.h"
#include "gis/kernel/TGisLayer.h"
#include "graphics/document/element/IQuarvoGraphic.h"
#include "graphics/document/element/TYClass_GraphicElementar.h"

#include <QBuffer>
#include <QPainter>

#include <ogr_feature.h>

#include <cmath>

QUARVO_CLASS_IMPL(TYClass_RUZA_MapLegend_LayerOptions)
QUARVO_ITEMS_IMPL(TYClass_RUZA_MapLegend_LayerOptions)
QUARVO_CLASS_IMPL(TYClass_RUZA_MapLegend_ItemOptions)
QUARVO_ITEMS_IMPL(TYClass_RUZA_MapLegend_ItemOptions)
QUARVO_CLASS_IMPL(TYClass_RUZA_MapLegend)
QUARVO_ITEMS_IMPL(TYClass_RUZA_MapLegend)

namespace {

struct TLegendShapeKinds {
    bool Points = false, Arcs = false, Polygons = false;
};

// Finds which shape kinds occur in the layer, because a style section can describe marker, line
// and area at once and only the features tell which samples are needed.
TLegendShapeKinds LegendShapeKinds(const TGisVectorLayer& Layer)
{
    TLegendShapeKinds kinds;
    Layer.ForEach([&](qint64, OGRFeature& Feature) {
        const OGRGeometry* geometry = Feature.GetGeometryRef();
        // A feature without geometry counts as wkbUnknown and sets nothing. wkbFlatten strips the
        // Z and M variants, so a 3D polygon still matches wkbPolygon; geometry collections fall to
        // the default case.
        switch (geometry ? wkbFlatten(geometry->getGeometryType()) : wkbUnknown) {
        case wkbPoint:
        case wkbMultiPoint: kinds.Points = true; break;
        case wkbLineString:
        case wkbMultiLineString: kinds.Arcs = true; break;
        case wkbPolygon:
        case wkbMultiPolygon: kinds.Polygons = true; break;
        default: break;
        }
        // False once all three kinds are found, as further features cannot change the result.
        return !(kinds.Points && kinds.Arcs && kinds.Polygons);
    });
    return kinds;
}

// Scales a style width to picture pixels: width 2 with factor 2 gives a 4 pixel pen. Zero or less
// must become NoPen, because Qt draws a pen of width 0 as a one pixel line.
QPen LegendPen(const QColor& Color, double Width, double Factor)
{
    QPen pen(Color);
    pen.setWidthF(std::max(Width, 0.0) * Factor);
    if (Width <= 0) pen.setStyle(Qt::NoPen);
    return pen;
}

}  // namespace

// ---- The legend pictures ----------------------------------------------------------------------------

void TQuarvoRUZALegend::SetImageSize(int Width, int Height)
{
    FImageWidth = Width;
    FImageHeight = Height;
    // Items built earlier keep their ImageIndex, which refers to nothing now. GetLegendPicture
    // returns empty for them until the next rebuild.
    ImageList.clear();
}

// The returned index is the image's position, stored as TLegendItem::ImageIndex, so images may
// only be appended between two clears. A null image is not stored and gives -1, the mark for an
// entry without picture.
int TQuarvoRUZALegend::AddImage(QImage Image)
{
    if (Image.isNull()) return -1;
    ImageList.push_back(std::move(Image));
    return int(ImageList.size()) - 1;
}

QImage TQuarvoRUZALegend::RenderSample(TSampleKind Kind, const TGisStyleSection& Section) const
{
    // The null image becomes index -1 in AddImage, so the entry keeps its text.
    if (FImageWidth <= 0 || FImageHeight <= 0) return QImage();
    // On white, the picture elements' transparent colour.
    QImage image(FImageWidth, FImageHeight, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    // Line widths are taken at 96 DPI: factor 1 there, 2 at 192 DPI.
    const double factor = FDPI / 96.0;
    const double w = FImageWidth, h = FImageHeight;
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    if (Options & LegendOption(lo_ImageBorders)) {
        painter.setPen(QPen(Qt::black, 0));
        painter.setBrush(Qt::NoBrush);
        // The half pixel offset puts the one pixel frame on pixel centres. For 28 x 15 it runs
        // from 0.5 to 27.5 across and 0.5 to 14.5 down, just inside the image.
        painter.drawRect(QRectF(0.5, 0.5, w - 1, h - 1));
    }
    switch (Kind) {
    case TSampleKind::Point: {
        // The canvas's own marker picture at the legend's resolution.
        TGisMapRenderer renderer;
        const QImage& sprite = renderer.MarkerSprite(Section.Marker, FDPI);
        // Rounded to whole pixels so that the sprite is not blurred: a 9 pixel sprite in a 28
        // pixel image starts at 14 - 4.5 = 9.5, rounded to 10.
        painter.drawImage(
            QPointF(std::round(w / 2 - sprite.width() / 2.0), std::round(h / 2 - sprite.height() / 2.0)),
            sprite);
        break;
    }
    case TSampleKind::Arc:
        painter.setPen(LegendPen(Section.Line.Color, Section.Line.Width, factor));
        // A rising diagonal with a margin of one tenth: from (2.8, 13.5) to (25.2, 1.5) in a 28 x
        // 15 image.
        painter.drawLine(QPointF(w / 10, h - h / 10), QPointF(w - w / 10, h / 10));
        break;
    case TSampleKind::Polygon:
        painter.setPen(LegendPen(Section.Area.OutlineColor, Section.Area.OutlineWidth, factor));
        painter.setBrush(Section.Area.Filled ? QBrush(Section.Area.Color) : QBrush(Qt::NoBrush));
        painter.drawRect(QRectF(w / 10, h / 10, w - 2 * w / 10, h - 2 * h / 10));
        break;
    }
    return image;
}

bool TQuarvoRUZALegend::ReadZoneLine(const QString& Line, QColor& Color, QString& Text)
{
    // Three commas guarantee the four parts indexed below. The first two, the zone's limits, are
    // not checked, and Color and Text stay untouched on failure.
    if (Line.count(QLatin1Char(',')) != 3) return false;
    const QStringList parts = Line.split(QLatin1Char(','));
    const TColorValuesResult color = TImageFromColorValues().GetColorFrom(parts[2].trimmed());
    if (!color.Successful) return false;
    Color = color.ToColor();
    Text = parts[3].trimmed();
    return true;
}

void TQuarvoRUZALegend::RebuildLegend(IGisMapViewer* Sender)
{
    if (!Sender) return;
    // Without a valid viewport the scale of the last rebuild is used again.
    RebuildFromLayers(Sender->Layers(),
                      Sender->Viewport().IsValid() ? Sender->Viewport().Scale() : FCurrentScale);
}

void TQuarvoRUZALegend::ViewUpdated(IGisMapViewer* Sender)
{
    RebuildLegend(Sender);
    // Called after the rebuild, so the listener sees the new layers and pictures.
    if (OnUpdate) OnUpdate();
}

void TQuarvoRUZALegend::RebuildFromLayers(TGisLayerStack& Layers, double Scale)
{
    ImageList.clear();
    // The parameter hides the member of the same name, hence this-> here and at the end. Items and
    // images are cleared together because the items index into the images.
    this->Layers.clear();
    // An empty stack leaves the previous scale in place.
    if (!Layers.IsEmpty()) FCurrentScale = Scale;
    for (int i = 0; i < Layers.Count(); ++i) {
        const TGisStackLayer& entry = Layers.At(i);
        if (entry.HiddenFromLegend || !entry.Layer) continue;
        if ((Options & LegendOption(lo_IgnoreInactiveLayers)) && !entry.Active) continue;
        auto layer = std::make_unique<TLegendLayer>();
        layer->DisplayName = entry.Caption;
        layer->Active = entry.Active;
        // Null for a layer that is not a vector layer; such a layer takes the zone branch below.
        const auto* vector = dynamic_cast<const TGisVectorLayer*>(entry.Layer);
        // Scanned once per layer, not per section, since the features do not depend on the style.
        const TLegendShapeKinds kinds = vector ? LegendShapeKinds(*vector) : TLegendShapeKinds();
        for (const TGisStyleSection& section : entry.Style.Sections()) {
            if (!section.InScale(FCurrentScale)) continue;
            const auto addItem = [&](int ImageIndex, const QString& Text) {
                auto item = std::make_unique<TLegendItem>();
                item->DisplayName = Text;
                item->ImageIndex = ImageIndex;
                layer->LegendItems.push_back(std::move(item));
            };
            if (vector && (Options & LegendOption(lo_VectorLayers))) {
                // One entry per shape kind and section: a layer with points and polygons and two
                // visible sections yields four entries, in pairs with the same text.
                if (kinds.Points)
                    addItem(AddImage(RenderSample(TSampleKind::Point, section)), section.Legend);
                if (kinds.Arcs) addItem(AddImage(RenderSample(TSampleKind::Arc, section)), section.Legend);
                if (kinds.Polygons)
                    addItem(AddImage(RenderSample(TSampleKind::Polygon, section)), section.Legend);
            } else if (!vector && (Options & LegendOption(lo_PixelLayers))) {
                for (const TGisZone& zone : section.Zones) {
                    // A zone's legend text of its own commas has no place in
                    // the four parts of a zone line.
                    if (zone.Legend.contains(QLatin1Char(','))) continue;
                    QImage image;
                    // With no usable image size the null image gives index -1 and the zone is
                    // listed by text alone.
                    if (FImageWidth > 0 && FImageHeight > 0) {
                        image = QImage(FImageWidth, FImageHeight, QImage::Format_ARGB32_Premultiplied);
                        image.fill(zone.Color);
                    }
                    addItem(AddImage(std::move(image)), zone.Legend);
                }
            }
        }
        // A layer without items has added no images either, so dropping it leaves nothing unused
        // in ImageList.
        if ((Options & LegendOption(lo_IgnoreLayerWithoutItems)) && layer->LegendItems.empty()) continue;
        // Skipped layers take no slot, so an index into this list can differ from the one in the
        // stack.
        this->Layers.push_back(std::move(layer));
    }
}

QByteArray TQuarvoRUZALegend::GetLegendPicture(int LayerIndex, int ItemIndex) const
{
    // Checked before the indices: with no pictures at all, even an index out of range returns
    // empty and raises nothing.
    if (ImageList.empty()) return QByteArray();
    if (LayerIndex < 0 || LayerIndex >= int(Layers.size()) || ItemIndex < 0 ||
        ItemIndex >= int(Layers[size_t(LayerIndex)]->LegendItems.size()))
        throw EQuarvoError::CreateResFmt(
            2819, {QString::number(LayerIndex) + QLatin1Char(':') + QString::number(ItemIndex)});
    const int index = Layers[size_t(LayerIndex)]->LegendItems[size_t(ItemIndex)]->ImageIndex;
    if (index < 0 || index >= int(ImageList.size())) return QByteArray();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // A bitmap: what the graphic's picture elements take from a stream.
    ImageList[size_t(index)].save(&buffer, "BMP");
    return bytes;
}

// ---- The stored legend --------------------------------------------------------------------------------

void TYClass_RUZA_MapLegend_LayerOptions::InitProperties()
{
    inherited::InitProperties();
    // The numbers are those of the item list in the header. Each default is set only where
    // InitItems reports the item as created.
    const TQuarvoItemsCreated created = InitItems(QItems);
    if (created.Created(1)) SetDrawSeparatorLine(true);
    if (created.Created(2) && Font()) Font()->SetFontSize(10);
    if (created.Created(3) && Line()) Line()->SetColor(15597568);
    if (created.Created(4)) SetXShift(20);
    if (created.Created(5)) SetShowLayerNames(true);
}

QString TYClass_RUZA_MapLegend_LayerOptions::GetUserClassName() const
{
    return GetResString(10185);
}

void TYClass_RUZA_MapLegend_ItemOptions::InitProperties()
{
    inherited::InitProperties();
    const TQuarvoItemsCreated created = InitItems(QItems);
    if (created.Created(1) && Font()) Font()->SetFontSize(8);
    if (created.Created(2)) SetXShift(30);
    // 7 mm, about 26 pixels at 96 DPI.
    if (created.Created(3)) SetImageSize(70);
}

QString TYClass_RUZA_MapLegend_ItemOptions::GetUserClassName() const
{
    return GetResString(10186);
}

void TYClass_RUZA_MapLegend::InitProperties()
{
    inherited::InitProperties();
    const TQuarvoItemsCreated created = InitItems(QItems);
    if (created.Created(2)) SetXOffset(-500);
    if (created.Created(4)) SetXWide(490);
}

QString TYClass_RUZA_MapLegend::GetUserClassName() const
{
    return GetResString(1335);
}

void TYClass_RUZA_MapLegend::ConnectCurrentLegend(TQuarvoRUZALegend* Legend, const TIntRect& Rect)
{
    // Kept as a plain pointer and not owned: the legend must outlive its use in GetElementList or
    // be replaced by null here.
    FCurrentLegend = Legend;
    FLegendRect = Rect;
    if (!Legend || !ItemOptions()) return;
    // Tenths of a millimetre to pixels: / 100 gives centimetres, DPI / 2.54 pixels per centimetre.
    // Size 70 at 300 DPI is 0.7 * 118.11 = 82.7, so 83.
    const int size = int(std::nearbyint(ItemOptions()->ImageSize() / 100.0 * (Legend->DPI() / 2.54)));
    Legend->SetImageSize(size, size);
}

// Lays the legend out from top to bottom with position as the running Y coordinate. If the
// graphic, the legend or either options object is missing, no element is added.
void TYClass_RUZA_MapLegend::GetElementList(TY_Quarvo* ElementList, quint8 Layer)
{
    IQuarvoGraphic* graphic = ParentSupports<IQuarvoGraphic>();
    const TYClass_RUZA_MapLegend_LayerOptions* layerOptions = LayerOptions();
    const TYClass_RUZA_MapLegend_ItemOptions* itemOptions = ItemOptions();
    if (!graphic || !FCurrentLegend || !layerOptions || !itemOptions) return;
    const qint32 left = FLegendRect.Left;
    const qint32 width = FLegendRect.Right - FLegendRect.Left;
    // Added ahead of the contents with a provisional height, which is corrected at the end once
    // the last position is known.
    TYClass_GraphicElementar* background = graphic->OBJECTS_AddRectangle(
        ElementList, left, FLegendRect.Top, width, std::max<qint32>(FLegendRect.Bottom - FLegendRect.Top, 0),
        Layer, Background());
    const auto textHeight = [](const TYClass_GraphicElementar* Text) {
        return Text && Text->GetBasic() ? Text->GetBasic()->YWide() : 0;
    };
    const qint32 imageSize = itemOptions->ImageSize();
    qint32 position = FLegendRect.Top + 10;
    const std::vector<std::unique_ptr<TLegendLayer>>& layers = FCurrentLegend->Layers;
    // The top-most layer first.
    for (int l = int(layers.size()) - 1; l >= 0; --l) {
        const TLegendLayer& layer = *layers[size_t(l)];
        if (layerOptions->ShowLayerNames()) {
            const TYClass_GraphicElementar* text = graphic->OBJECTS_AddTextClipped(
                ElementList, Layer, layer.DisplayName, layerOptions->Font(), left + layerOptions->XShift(),
                position + 20, width - 2 * layerOptions->XShift() - 8);
            // The text starts 20 below position, so 30 plus its height leaves a gap of 10: from 10
            // with a height of 40, the text spans 30 to 70 and position becomes 80.
            position += textHeight(text) + 30;
        }
        if (layerOptions->DrawSeparatorLine()) {
            graphic->OBJECTS_AddLine(ElementList, left, position, width, 0, Layer, layerOptions->Line());
            position += 10;
        }
        for (int i = 0; i < int(layer.LegendItems.size()); ++i) {
            // Both loops run over the legend's own lists, so the indices are in range. An entry
            // without picture leaves its space blank, and the texts stay aligned.
            const QByteArray picture = FCurrentLegend->GetLegendPicture(l, i);
            if (!picture.isEmpty())
                graphic->OBJECTS_AddImage(ElementList, Layer, left + itemOptions->XShift(), position,
                                          imageSize, imageSize, picture);
            if (TYClass_GraphicElementar* text = graphic->OBJECTS_AddTextClipped(
                    ElementList, Layer, layer.LegendItems[size_t(i)]->DisplayName, itemOptions->Font(),
                    left + itemOptions->XShift() + imageSize + 8, position,
                    width - 2 * layerOptions->XShift() - imageSize - 8))
                if (TYClass_GraphicBasic* basic = text->GetBasic()) {
                    // The height is known only after the text was added, so it is centred on the
                    // picture afterwards: position 100, size 70 and height 30 give 100 + 35 - 15 =
                    // 120.
                    basic->SetYPos(position + imageSize / 2 - basic->YWide() / 2);
                    text->SetExtention();
                }
            position += imageSize + 10;
        }
    }
    // The background reaches the last entry.
    if (background)
        if (TYClass_GraphicBasic* basic = background->GetBasic()) {
            // Replaces the provisional height. A legend without layers gets 10 + 20 = 30; one
            // headline 40 high, a separator and two entries of size 70 give 10 + 70 + 10 + 160 +
            // 20 = 270.
            basic->SetYWide(position + 20 - FLegendRect.Top);
            background->SetExtention();
        }
}
