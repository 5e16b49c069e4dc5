// The nine numbered pins a user can put on a map (slots 0 to 8, drawn as
// the yellow pictures "GISPinYellow1" to "GISPinYellow9" of the program's
// resources). Each pin's map point is the lower-left corner of its 32 x 32
// picture. The map document creates the manager at its first render and
// draws the pins in the view's extra pass.
#pragma once

#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QRectF>

#include <array>
#include <memory>

class IGisMapViewer;
class QPainter;
class TGisViewport;

class TEGISMarkerManager {
public:
    static constexpr int MarkerCount = 9;
    static constexpr int PictureSize = 32;

    // Loads the nine pictures and remembers the map (not owned; may be none).
    static std::unique_ptr<TEGISMarkerManager> CreateFromMap(IGisMapViewer* Map);

    // Activates the lowest-numbered free slot at the map point and redraws;
    // the slot, or -1 when all nine are set or there is no map.
    int AddNextFree(QPointF MapPoint);
    // The same at a screen point of the map's view.
    int AddNextFree(QPoint ScreenPoint);
    // Numbers outside 0 to 8 are ignored.
    void SetMarker(int Number, QPointF MapPoint);
    void DeleteMarker(int Number);
    bool IsActive(int Number) const;
    // The stored point, also of an inactive slot; (0, 0) outside 0 to 8.
    QPointF GetMarkerPos(int Number) const;
    bool HasFreeMarker() const;

    // Draws every active pin into its 32 x 32 rectangle above and right of
    // the point's device position.
    void RedrawMarkers(QPainter& Painter, const TGisViewport& Viewport) const;
    // The lowest-numbered active pin whose picture holds the screen point;
    // -1 when none.
    int MarkerHitTest(QPoint ScreenPoint) const;

    const QImage& Picture(int Number) const { return FPictures[size_t(Number)]; }

private:
    explicit TEGISMarkerManager(IGisMapViewer* Map);
    QRectF PictureRect(const TGisViewport& Viewport, int Number) const;
    void Redraw();

    struct TSlot {
        bool Active = false;
        QPointF Point;
    };
    IGisMapViewer* FMap;
    std::array<TSlot, MarkerCount> FSlots;
    std::array<QImage, MarkerCount> FPictures;
};
