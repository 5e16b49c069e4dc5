// The overview map of the section tool window: the locations as circles
// with their names, the line through its points and the feet of projected
// locations, in screen pixels on the window's paint box.
#include "graphics/logs/section/TYClass_Section.h"

#include "graphics/document/elements/Quarvo_StandardElements.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The margin around the map, in pixels.
constexpr qint32 kMapMargin = 20;
// Reached from 1 by seven doublings. Zooming in further leaves the factor here.
constexpr qint32 kMaxMapScaleFactor = 128;
// A point whose map position cannot be held.
constexpr qint32 kNoMapPosition = std::numeric_limits<qint32>::max();

const QColor kMapBlack(0, 0, 0);
const QColor kMapRed(255, 0, 0);
const QColor kMapPurple(128, 0, 128);
const QColor kMapGreen(0, 128, 0);
const QColor kMapBlue(0, 0, 255);

// The rounded value when it is a whole number of 32 bits.
bool MapRound(double Value, qint32& Result)
{
    // Rounds halves to the even neighbour in the default rounding mode, so 2.5 becomes 2. The
    // range is tested before the cast because casting a NaN or a value too large for the type is
    // undefined; Result stays untouched on failure.
    const double r = std::nearbyint(Value);
    if (!std::isfinite(r) || r < double(std::numeric_limits<qint32>::min()) ||
        r > double(std::numeric_limits<qint32>::max()))
        return false;
    Result = qint32(r);
    return true;
}

// Adds in 64 bits and holds the sum at the limits: 20 + 2147483647 stays 2147483647 instead of
// overflowing to a position on the opposite side.
qint32 MapAdd(qint32 A, qint32 B)
{
    return qint32(std::clamp<qint64>(qint64(A) + B, std::numeric_limits<qint32>::min(),
                                     std::numeric_limits<qint32>::max()));
}

void DrawMapCircle(QPainter& Painter, qint32 X, qint32 Y)
{
    // Both corners belong to the rectangle, so the circle's box covers 7 by 7 pixels with (X, Y)
    // in its middle.
    Painter.drawEllipse(QRect(QPoint(X - 3, Y - 3), QPoint(X + 3, Y + 3)));
}

void DrawMapName(QPainter& Painter, qint32 X, qint32 Y, const QString& Name)
{
    if (Name.isEmpty()) return;
    const QFontMetrics metrics = Painter.fontMetrics();
    // The painter expects the baseline. Adding the ascent makes Y - 16 the top of the text.
    Painter.drawText(QPoint(X - 7, Y - 16 + metrics.ascent()), Name);
}

}  // namespace

void TYClass_Section::CalcMap()
{
    // Without objects the previous extent stays, even if there are points.
    if (SectionObjects()->Count() == 0) return;
    double minX = 0, minY = 0, maxY = 0, maxX = 0;
    SectionObjects()->CalcMinMax(minX, minY, maxY, maxX);
    // Taken before the points widen the range, so it describes the objects alone.
    FMaxExtend = std::max(maxY - minY, maxX - minX);
    for (const TYClass_SectionPoint* p : SectionPoints()->Points()) {
        minX = std::min(minX, p->XCoord());
        maxX = std::max(maxX, p->XCoord());
        minY = std::min(minY, p->YCoord());
        maxY = std::max(maxY, p->YCoord());
    }
    // The tenth of the X extent serves both directions.
    const double margin = std::nearbyint((maxX - minX) / 10);
    // For X from 950 to 1400 the margin is 45, which gives 905 to 1445.
    MinSectionXCoord = minX - margin;
    MaxSectionXCoord = maxX + margin;
    MinSectionYCoord = minY - margin;
    MaxSectionYCoord = maxY + margin;
}

// Turns world coordinates into pixels relative to the map's corner, where Scale is the number of
// world units per pixel. The results are stored in the objects and points, and the drawing methods
// add their offset VX, VY later.
void TYClass_Section::CalcMapObjectsCoords(double Scale, double MaxY, double MinY, double MinX)
{
    const bool south = SectionParams()->SouthernHemisphere();
    auto mapX = [&](double X) { return (X - MinX) / Scale; };
    // Pixels grow downwards, so the largest Y is normally at the top; in the southern hemisphere
    // the smallest is. With MinY 0, MaxY 300 and scale 1, a Y of 200 is drawn at 100 or at 200.
    auto mapY = [&](double Y) { return south ? (Y - MinY) / Scale : (MaxY - Y) / Scale; };
    for (TYClass_SectionObject* o : SectionObjects()->Objects()) {
        o->MapPapX = RoundEven32(mapX(o->XCalcCoord()));
        o->MapPapY = RoundEven32(mapY(o->YCalcCoord()));
        // Only projected objects have a foot. For others MapVIX and MapVIY keep their old values
        // and must not be read.
        if (o->PositionType() == spt_projection) {
            o->MapVIX = RoundEven32(mapX(o->XIntersectCoord()));
            o->MapVIY = RoundEven32(mapY(o->YIntersectCoord()));
        }
    }
    for (TYClass_SectionPoint* p : SectionPoints()->Points()) {
        qint32 x = 0, y = 0;
        // Both coordinates have to fit or both are marked, which is why the drawing code needs to
        // test PapX only.
        if (MapRound(mapX(p->XCoord()), x) && MapRound(mapY(p->YCoord()), y)) {
            p->PapX = x;
            p->PapY = y;
        } else {
            p->PapX = p->PapY = kNoMapPosition;
        }
    }
}

void TYClass_Section::ClearMap(QPainter& Painter, QSize Box)
{
    Painter.fillRect(QRect(QPoint(0, 0), Box), Qt::white);
}

void TYClass_Section::DrawMapFrame(qint32 VX, qint32 VY, QPainter& Painter, QSize Box)
{
    // A box of the margins' size or smaller counts one pixel.
    const double height = std::max(1, Box.height() - 2 * kMapMargin);
    const double width = std::max(1, Box.width() - 2 * kMapMargin);
    const double xExtent = MaxSectionXCoord - MinSectionXCoord;
    const double yExtent = MaxSectionYCoord - MinSectionYCoord;
    // The larger ratio makes the whole extent fit at zoom 1, and the zoom factor then divides it.
    // An extent of 80 by 40 in a box whose sides count one pixel gives 80, and 40 at zoom 2.
    MapScreenScale = std::max(yExtent / height, xExtent / width) / std::max(1, MapScaleFactor);
    // Written as a negation so that a NaN is caught together with zero and negative scales.
    if (!(MapScreenScale > 0)) return;
    Painter.drawRect(QRect(QPoint(VX, VY), QPoint(MapAdd(VX, RoundEven32(xExtent / MapScreenScale)),
                                                  MapAdd(VY, RoundEven32(yExtent / MapScreenScale)))));
}

void TYClass_Section::DrawMapObjects(qint32 VX, qint32 VY, QPainter& Painter, QSize Box,
                                     const QSet<const TYClass_SectionObject*>& Selected)
{
    // Uses the scale left by DrawMapFrame, so the frame has to be drawn first after a change of
    // extent, zoom or box size.
    CalcMapObjectsCoords(MapScreenScale, MaxSectionYCoord, MinSectionYCoord, MinSectionXCoord);
    for (const TYClass_SectionObject* o : SectionObjects()->Objects()) {
        const qint32 x = MapAdd(VX, o->MapPapX);
        const qint32 y = MapAdd(VY, o->MapPapY);
        if (!(x > 0 && x < Box.width() && y > 0 && y < Box.height())) continue;
        Painter.setPen(Selected.contains(o) ? kMapRed : kMapBlack);
        DrawMapCircle(Painter, x, y);
        DrawMapName(Painter, x, y, o->LongName());
    }
    Painter.setPen(kMapBlack);
}

void TYClass_Section::DrawMapObjectsLine(qint32 VX, qint32 VY, QPainter& Painter, QSize Box)
{
    CalcMapObjectsCoords(MapScreenScale, MaxSectionYCoord, MinSectionYCoord, MinSectionXCoord);
    for (const TYClass_SectionObject* o : SectionObjects()->Objects()) {
        const qint32 x = MapAdd(VX, o->MapPapX);
        const qint32 y = MapAdd(VY, o->MapPapY);
        // Tests the centre with strict limits: an object at x = 0 loses its circle, its name and
        // its line to the foot.
        if (!(x > 0 && x < Box.width() && y > 0 && y < Box.height())) continue;
        Painter.setPen(o->PositionType() == spt_direct       ? kMapRed
                       : o->PositionType() == spt_projection ? kMapPurple
                                                             : kMapBlack);
        DrawMapCircle(Painter, x, y);
        if (o->PositionType() == spt_projection)
            Painter.drawLine(QPoint(x, y), QPoint(MapAdd(VX, o->MapVIX), MapAdd(VY, o->MapVIY)));
        DrawMapName(Painter, x, y, o->LongName());
    }
    // A point whose position cannot be held is left out.
    std::vector<QPoint> line;
    // Points outside the box stay in the line, since its segments may still cross the visible
    // part. Leaving out a marked point joins its two neighbours directly.
    for (const TYClass_SectionPoint* p : SectionPoints()->Points())
        if (p->PapX != kNoMapPosition) line.emplace_back(MapAdd(VX, p->PapX), MapAdd(VY, p->PapY));
    Painter.setPen(kMapGreen);
    for (const TYClass_SectionPoint* p : SectionPoints()->Points()) {
        // Location -1 marks a point without an object. Linked points get no square, as their
        // object has its own circle.
        if (p->LocationID() != -1 || p->PapX == kNoMapPosition) continue;
        const qint32 x = MapAdd(VX, p->PapX);
        const qint32 y = MapAdd(VY, p->PapY);
        Painter.drawRect(QRect(QPoint(x - 3, y - 3), QPoint(x + 3, y + 3)));
    }
    Painter.setPen(kMapBlue);
    if (line.size() > 1) Painter.drawPolyline(line.data(), int(line.size()));
    Painter.setPen(kMapBlack);
}

void TYClass_Section::MapZoom(quint16 Action, QPoint MapPoint, TSectionMapScroll& Horizontal,
                              TSectionMapScroll& Vertical)
{
    const qint32 old = std::max(1, MapScaleFactor);
    // Each action other than YLOT_ZoomIn zooms out, and the factor never drops below 1.
    MapScaleFactor = Action == YLOT_ZoomIn ? std::min(old * 2, kMaxMapScaleFactor) : std::max(old / 2, 1);
    // The point under the mouse stays in place.
    auto scroll = [&](TSectionMapScroll& Bar, qint32 P) {
        // The point's new pixel less its old one is added to the bar. Doubling from 1 with the
        // mouse at 100 and the bar at 10 gives 10 + 200 - 100 = 110.
        const qint64 position = qint64(Bar.Position) + RoundEven32(MapScaleFactor * (double(P) / old)) - P;
        // The inner maximum keeps the upper limit from falling below the lower one, which clamp
        // requires.
        Bar.Position = qint32(std::clamp<qint64>(position, 0, std::max(0, Bar.Maximum)));
    };
    scroll(Horizontal, MapPoint.x());
    scroll(Vertical, MapPoint.y());
}

QPoint TYClass_Section::ClientMousePosToMap(QPoint ClientPoint, const TSectionMapScroll& Horizontal,
                                            const TSectionMapScroll& Vertical) const
{
    // Scrolling is added and the margin removed: client 50 with the bar at 0 is map pixel 30.
    return {MapAdd(MapAdd(ClientPoint.x(), Horizontal.Position), -kMapMargin),
            MapAdd(MapAdd(ClientPoint.y(), Vertical.Position), -kMapMargin)};
}

bool TYClass_Section::CheckMouseWheel(QRect BoxOnScreen, quint16 Action, TSectionMapScroll& Vertical,
                                      TSectionMapScroll& Horizontal, QPoint MouseOnScreen)
{
    // Left and top belong to the box, right and bottom do not (QRect's
    // right() is the last pixel inside).
    if (!BoxOnScreen.contains(MouseOnScreen)) return false;
    const QPoint client = MouseOnScreen - BoxOnScreen.topLeft();
    // The two bars come in the opposite order here from this method's own parameters. Their old
    // positions enter the map point before MapZoom changes them.
    MapZoom(Action, ClientMousePosToMap(client, Horizontal, Vertical), Horizontal, Vertical);
    return true;
}
