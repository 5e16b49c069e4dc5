/*
 * Holds nine fixed pin slots in map coordinates and turns a slot's point into screen pixels only
 * when drawing or hit testing, so pins follow the viewport without being updated. A change to a
 * slot ends in Redraw, which asks the view to invalidate; the painting is done by RedrawMarkers
 * with the painter and viewport handed in. Drawing and hit testing share PictureRect, which keeps
 * the clickable area on the drawn picture.
 */
#include "gis/canvas/TEGISMarkerManager.h"

#include "gis/canvas/IGisMapViewer.h"
#include "gis/canvas/TGisViewport.h"

#include <QPainter>

#include <cmath>

TEGISMarkerManager::TEGISMarkerManager(IGisMapViewer* Map) : FMap(Map)
{
    for (int i = 0; i < MarkerCount; ++i) {
        QImage picture(QStringLiteral(":/quarvo/gis/GISPinYellow%1.png").arg(i + 1));
        if (picture.isNull()) {
            // A build without the resources still shows where the pins are.
            picture = QImage(PictureSize, PictureSize, QImage::Format_ARGB32_Premultiplied);
            picture.fill(QColor(255, 221, 0));
        }
        // Loaded and substitute pictures end in the same premultiplied format, so the drawing code
        // needs no case for either.
        FPictures[size_t(i)] = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }
}

std::unique_ptr<TEGISMarkerManager> TEGISMarkerManager::CreateFromMap(IGisMapViewer* Map)
{
    return std::unique_ptr<TEGISMarkerManager>(new TEGISMarkerManager(Map));
}

void TEGISMarkerManager::Redraw()
{
    if (FMap) FMap->InvalidateMap();
}

int TEGISMarkerManager::AddNextFree(QPointF MapPoint)
{
    if (!FMap) return -1;
    for (int i = 0; i < MarkerCount; ++i) {
        if (FSlots[size_t(i)].Active) continue;
        // Also overwrites the point that a deleted pin left in the slot.
        FSlots[size_t(i)] = {true, MapPoint};
        Redraw();
        return i;
    }
    return -1;
}

int TEGISMarkerManager::AddNextFree(QPoint ScreenPoint)
{
    if (!FMap) return -1;
    return AddNextFree(FMap->Viewport().ToMap(QPointF(ScreenPoint)));
}

void TEGISMarkerManager::SetMarker(int Number, QPointF MapPoint)
{
    if (Number < 0 || Number >= MarkerCount) return;
    FSlots[size_t(Number)] = {true, MapPoint};
    Redraw();
}

void TEGISMarkerManager::DeleteMarker(int Number)
{
    if (Number < 0 || Number >= MarkerCount) return;
    // Clears only the flag; the point stays readable through GetMarkerPos until the slot is set
    // again.
    FSlots[size_t(Number)].Active = false;
    Redraw();
}

bool TEGISMarkerManager::IsActive(int Number) const
{
    return Number >= 0 && Number < MarkerCount && FSlots[size_t(Number)].Active;
}

QPointF TEGISMarkerManager::GetMarkerPos(int Number) const
{
    if (Number < 0 || Number >= MarkerCount) return {0, 0};
    return FSlots[size_t(Number)].Point;
}

bool TEGISMarkerManager::HasFreeMarker() const
{
    for (const TSlot& slot : FSlots)
        if (!slot.Active) return true;
    return false;
}

QRectF TEGISMarkerManager::PictureRect(const TGisViewport& Viewport, int Number) const
{
    const QPointF at = Viewport.ToScreen(FSlots[size_t(Number)].Point);
    // The empty rectangle is skipped by RedrawMarkers and contains no point in MarkerHitTest, so
    // such a pin is neither drawn nor hit.
    if (!std::isfinite(at.x()) || !std::isfinite(at.y())) return {};
    // Screen y grows downward: a pin at screen (100, 100) gets the rectangle from (100, 68) to
    // (132, 100).
    return {at.x(), at.y() - PictureSize, double(PictureSize), double(PictureSize)};
}

void TEGISMarkerManager::RedrawMarkers(QPainter& Painter, const TGisViewport& Viewport) const
{
    for (int i = 0; i < MarkerCount; ++i) {
        if (!FSlots[size_t(i)].Active) continue;
        const QRectF rect = PictureRect(Viewport, i);
        if (rect.isEmpty()) continue;
        // Whole pixels avoid a blurred picture; floor rounds the same way left of and above the
        // origin, so -0.5 becomes -1.
        Painter.drawImage(QPointF(std::floor(rect.left()), std::floor(rect.top())), FPictures[size_t(i)]);
    }
}

int TEGISMarkerManager::MarkerHitTest(QPoint ScreenPoint) const
{
    if (!FMap) return -1;
    for (int i = 0; i < MarkerCount; ++i) {
        if (!FSlots[size_t(i)].Active) continue;
        if (PictureRect(FMap->Viewport(), i).contains(QPointF(ScreenPoint))) return i;
    }
    return -1;
}
