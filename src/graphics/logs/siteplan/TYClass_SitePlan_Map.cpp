// The overview map of the site-plan tool window: the locations and the
// plan's frame drawn small into the window's paint box, zoomed in powers of
// two, with the locations' map positions kept for picking them.
#include "graphics/logs/siteplan/TYClass_SitePlan.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// A map position in pixels; 0 for what cannot be one.
qint32 MapPixels(double Value)
{
    // Halves go to the even number in the default rounding mode: 1.5 and 2.5 both give 2.
    const double r = std::nearbyint(Value);
    // Has to come before the cast, since converting a double outside the range of qint32 is
    // undefined. NaN needs its own test, as the comparison is false for it.
    if (!std::isfinite(r) || std::abs(r) > double(std::numeric_limits<qint32>::max())) return 0;
    return qint32(r);
}

}  // namespace

// False just when the grid fit sets the limits itself, which takes all five conditions together. A
// map of 1,000 x 500 with step count 5 gives false; set the height to 0 and it is true again.
bool TYClass_SitePlan::AllowRoundCorners() const
{
    const TYClass_SitePlanParams* p = SitePlanParams();
    return !(p->AutoFrame() && p->DefineMapSize() && p->MapSizeX() > 0 && p->MapSizeY() > 0 &&
             MinGridStepCount() > 0);
}

// Covers the whole box, so it has to run before the other two drawing methods.
void TYClass_SitePlan::ClearMap(QPainter& Painter, const QSize& Box) const
{
    Painter.fillRect(QRect(QPoint(0, 0), Box), Qt::white);
}

// Works out the scale, draws the frames and the grid, and stores each location's map position.
// DrawMapObjects() reads those positions, so this has to run first, and again after a zoom. VX and
// VY shift just what is drawn.
void TYClass_SitePlan::DrawMapFrame(QPainter& Painter, const QSize& Box, qint32 VX, qint32 VY)
{
    const TYClass_SitePlanParams* p = SitePlanParams();
    const TYClass_SitePlanObjects* objects = SitePlanObjects();
    const bool south = p->SouthernHemisphere();
    // The union of both extents; an empty collection keeps its start values
    // and counts for nothing.
    double minR = p->FinalMinR, maxR = p->FinalMaxR, minH = p->FinalMinH, maxH = p->FinalMaxH;
    // The limits are compared as well as the count, so crossed limits or NaN also count as no
    // extent.
    const bool hasObjects = objects->Count() > 0 && objects->ObjectsMinR <= objects->ObjectsMaxR &&
                            objects->ObjectsMinH <= objects->ObjectsMaxH;
    if (hasObjects) {
        minR = std::min(minR, objects->ObjectsMinR);
        maxR = std::max(maxR, objects->ObjectsMaxR);
        minH = std::min(minH, objects->ObjectsMinH);
        maxH = std::max(maxH, objects->ObjectsMaxH);
    }
    // Taken from the width and used on both axes. A width of 3,000 gives 150; up to a width of 10
    // it rounds to 0.
    const double margin = std::nearbyint((maxR - minR) / 20);
    const double left = minR - margin, right = maxR + margin, bottom = minH - margin, top = maxH + margin;
    const double byHeight = (top - bottom) / double(Box.height() - 40);
    const double byWidth = (right - left) / double(Box.width() - 40);
    // World units per pixel; the larger value wins so that both axes fit. For 3,000 by 2,000 in a
    // box of 440 x 340 that is max(2,300 / 300, 3,300 / 400) = 8.25, and 4.125 at zoom factor 2.
    MapScreenScale = std::max(byHeight, byWidth) / std::max<qint32>(1, MapScaleFactor);
    const double scale = MapScreenScale;
    // The offset is added after rounding, so scrolling moves every line by the same whole pixels.
    auto x = [&](double R) { return MapPixels((R - left) / scale) + VX; };
    auto y = [&](double H) { return MapPixels(south ? (H - bottom) / scale : (top - H) / scale) + VY; };
    auto rect = [&](double R0, double R1, double H0, double H1) {
        // Which northing lies higher on the screen depends on the hemisphere, so the two are
        // sorted for QRect.
        const qint32 y0 = y(H0), y1 = y(H1);
        return QRect(QPoint(x(R0), std::min(y0, y1)), QPoint(x(R1), std::max(y0, y1)));
    };
    // False for a box of 40 pixels, where the division gives infinity, for one smaller on both
    // axes, where the scale is negative, and for an extent without size.
    const bool drawable = std::isfinite(scale) && scale > 0;
    Painter.save();
    Painter.setBrush(Qt::NoBrush);
    if (drawable && hasObjects) {
        Painter.setPen(QPen(Qt::black, 0));
        Painter.drawRect(
            rect(objects->ObjectsMinR, objects->ObjectsMaxR, objects->ObjectsMinH, objects->ObjectsMaxH));
    }
    if (drawable) {
        Painter.setPen(QPen(Qt::red, 0));
        Painter.drawRect(rect(p->FinalMinR, p->FinalMaxR, p->FinalMinH, p->FinalMaxH));
    }
    const double step = p->RoundStep();
    const double width = p->FinalMaxR - p->FinalMinR, height = p->FinalMaxH - p->FinalMinH;
    // A grid of more lines than the box has pixels would draw nothing one could see.
    if (drawable && PrevShowGitt && step > 0 && width / step < 100000 && height / step < 100000) {
        Painter.setPen(QPen(Qt::lightGray, 0));
        // One more than the rounded quotient, because 2.4 steps round to 2 but need lines at 0, 1
        // and 2. The break below drops a surplus line on the far edge.
        const qint64 columns = qint64(std::nearbyint(width / step)) + 1;
        const qint64 rows = qint64(std::nearbyint(height / step)) + 1;
        for (qint64 i = 0; i < columns; ++i) {
            const double r = p->FinalMinR + double(i) * step;
            if (r >= p->FinalMaxR) break;
            Painter.drawLine(x(r), y(p->FinalMinH), x(r), y(p->FinalMaxH));
        }
        // From the top edge as the map shows it.
        for (qint64 i = 0; i < rows; ++i) {
            const double h = south ? p->FinalMinH + double(i) * step : p->FinalMaxH - double(i) * step;
            if (south ? h >= p->FinalMaxH : h <= p->FinalMinH) break;
            Painter.drawLine(x(p->FinalMinR), y(h), x(p->FinalMaxR), y(h));
        }
    }
    Painter.restore();
    for (TYClass_SitePlanObject* o : objects->Objects()) {
        if (!drawable || !o->HasPlaceableCoordinates()) {
            // A location that cannot be placed must not keep the position of an earlier drawing.
            o->MapPapX = o->MapPapY = 0;
            continue;
        }
        o->MapPapX = MapPixels((o->XCalcCoord() - left) / scale);
        o->MapPapY = MapPixels(south ? (o->YCalcCoord() - bottom) / scale : (top - o->YCalcCoord()) / scale);
    }
}

// Selected holds indices in the order of Objects(), not the locations' numbers.
void TYClass_SitePlan::DrawMapObjects(QPainter& Painter, const QSize& Box, qint32 VX, qint32 VY,
                                      const QSet<int>& Selected) const
{
    Painter.save();
    const std::vector<TYClass_SitePlanObject*> objects = SitePlanObjects()->Objects();
    for (int i = 0; i < int(objects.size()); ++i) {
        const TYClass_SitePlanObject* o = objects[size_t(i)];
        const qint32 px = o->MapPapX + VX, py = o->MapPapY + VY;
        // Strictly inside the box: with no scrolling, a location at 0, 0, the mark for one that
        // could not be placed, is skipped.
        if (px <= 0 || py <= 0 || px >= Box.width() || py >= Box.height()) continue;
        const QColor colour = Selected.contains(i) ? QColor(Qt::red) : QColor(Qt::black);
        Painter.setPen(QPen(colour, 0));
        Painter.setBrush(colour);
        Painter.drawEllipse(QPoint(px, py), 3, 3);
        if (PrevShowNames) {
            Painter.setPen(Qt::black);
            const QRect textBox(px - 7, py - 16, 1000, 16);
            Painter.drawText(textBox, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, o->LongName());
        }
    }
    Painter.restore();
}

// Changes the factor and the scroll bars and draws nothing. The other tools leave everything as it
// is.
void TYClass_SitePlan::MapZoom(TSitePlanMapToolType Tool, const QPoint& Point, TSitePlanScrollBar& Horizontal,
                               TSitePlanScrollBar& Vertical)
{
    if (Tool != TSitePlanMapToolType::ZoomIn && Tool != TSitePlanMapToolType::ZoomOut) return;
    const qint32 old = std::max<qint32>(1, MapScaleFactor);
    const qint32 next = Tool == TSitePlanMapToolType::ZoomIn ? std::min(kMaxMapScaleFactor, old * 2)
                                                             : std::max<qint32>(1, old / 2);
    MapScaleFactor = next;
    // Keeps the point under the mouse in place: zooming from 1 to 2 at pixel 100 with the bar at 0
    // gives 0 + 200 - 100 = 100. The sum is 64 bits wide so it cannot overflow before it is
    // clamped, and a negative Max counts as 0, since std::clamp needs ordered bounds.
    auto move = [old, next](TSitePlanScrollBar& Bar, qint32 At) {
        const qint64 position = qint64(Bar.Position) + qint64(std::nearbyint(double(next) * At / old)) - At;
        Bar.Position = qint32(std::clamp<qint64>(position, 0, std::max<qint32>(0, Bar.Max)));
    };
    move(Horizontal, Point.x());
    move(Vertical, Point.y());
}
