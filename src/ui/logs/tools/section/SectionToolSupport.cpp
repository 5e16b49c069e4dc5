/*
 * Gives the section's tool windows their common services and draws the section's overview map.
 * SectionMapOwner packs a section into callbacks for the map box, whose paint callback leads to
 * PaintSectionMap. Painting and PrepareSectionMap both store map pixels in the section's objects
 * and nodes, using the scale held in MapScreenScale, and SectionMapToWorld inverts that same
 * scale. Pixels and scale therefore belong together: after the box, the extent or the zoom factor
 * changes, they must be computed anew before a mouse position is interpreted.
 */
#include "ui/logs/tools/section/SectionToolSupport.h"

#include "core/EQuarvoError.h"
#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "foundation/resources/Quarvo_ResStrings.h"

#include <QDragMoveEvent>
#include <QDropEvent>
#include <QPainter>
#include <QWidget>

#include <algorithm>
#include <limits>
#include <memory>

TSectionReporter& SectionToolReporter()
{
    // One instance serves the whole process, so a function replaced through the returned reference
    // stays replaced until it is set back.
    static TSectionReporter reporter;
    return reporter;
}

void RunSectionToolHandler(const std::function<void()>& Body)
{
    // The error lines are built inside the handler because std::current_exception is null once the
    // handler has been left. Catching everything here matters since Qt does not support exceptions
    // passing through its signal and slot code.
    try {
        Body();
    } catch (...) {
        QStringList lines;
        GetQuarvoErrorLines(std::current_exception(), lines);
        ShowMessageDlg(lines.join(QLatin1Char('\n')), GetResString(2787), mtError);
    }
}

void RestoreToolPlacement(QWidget& Window, const QRect& Stored)
{
    // A default QRect has width and height 0, so a window without a stored placement keeps the
    // geometry it already has.
    if (Stored.width() > 0 && Stored.height() > 0) Window.setGeometry(Stored);
}

// Returns true for a refused drag or drop as well, because the event has then been dealt with and
// the caller must not pass it on.
bool HandleToolListDrag(QEvent* Event, const std::function<bool(const QMimeData*, QObject*)>& Check,
                        const std::function<void(const QMimeData*, QObject*)>& Drop)
{
    switch (Event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        // QDragEnterEvent derives from QDragMoveEvent, so this one cast is valid for both event
        // types.
        auto* e = static_cast<QDragMoveEvent*>(Event);
        if (Check(e->mimeData(), e->source()))
            e->acceptProposedAction();
        else
            e->ignore();
        return true;
    }
    case QEvent::Drop: {
        auto* e = static_cast<QDropEvent*>(Event);
        // The drop is checked again on its own and does not rely on the answer given to an earlier
        // move.
        if (!Check(e->mimeData(), e->source())) {
            e->ignore();
            return true;
        }
        e->acceptProposedAction();
        Drop(e->mimeData(), e->source());
        return true;
    }
    default: return false;
    }
}

// The callbacks hold a plain pointer to the section, so the section must outlive the owner or the
// map box must be cleared first. An empty Selected function counts as an empty selection.
TOverviewMapOwner SectionMapOwner(TYClass_Section& Section, bool Line,
                                  std::function<QSet<const TYClass_SectionObject*>()> Selected)
{
    TOverviewMapOwner owner;
    TYClass_Section* s = &Section;
    owner.HasObjects = [s] { return s->SectionObjects()->Count() > 0; };
    // The name cache is shared because std::function copies its captures: every copy of the paint
    // callback then uses the same laid out texts, which live as long as the last copy.
    auto names = std::make_shared<TSectionMapNames>();
    owner.Paint = [s, Line, Selected, names](QPainter& Painter, QSize Box, qint32 VX, qint32 VY) {
        PaintSectionMap(*s, Painter, Box, VX, VY, Line,
                        Selected ? Selected() : QSet<const TYClass_SectionObject*>(), *names);
    };
    owner.Zoom = [s](quint16 Action, QPoint MapPoint, TSectionMapScroll& H, TSectionMapScroll& V) {
        s->MapZoom(Action, MapPoint, H, V);
    };
    owner.SetFactor = [s](qint32 Factor) { s->MapScaleFactor = Factor; };
    return owner;
}

QString SectionToolCaption(quint32 Part)
{
    return GetResStringColon(2382) + QLatin1Char(' ') + GetResString(Part);
}

QString SectionZoomHint(quint32 Text)
{
    return GetResString(Text) + QLatin1Char('\n') + QLatin1Char('(') + GetResString(4691) + QLatin1Char(')');
}

// Fits the whole extent into the box by taking the larger of the two world-per-pixel ratios. With
// an extent 1800 wide and 600 high and a box of 640 by 340, the ratios are 1800/600 = 3 and
// 600/300 = 2, so the scale is 3; a zoom factor of 2 makes it 1.5.
void PrepareSectionMap(TYClass_Section& Section, QSize Box)
{
    // Twice the 20 pixel offset the map box places before the map, which leaves the same gap on
    // the opposite sides.
    constexpr int kMargins = 40;
    const double height = std::max(1, Box.height() - kMargins);
    const double width = std::max(1, Box.width() - kMargins);
    const double scale = std::max((Section.MaxSectionYCoord - Section.MinSectionYCoord) / height,
                                  (Section.MaxSectionXCoord - Section.MinSectionXCoord) / width) /
                         std::max(1, Section.MapScaleFactor);
    // An extent without width and height gives 0 and a NaN fails the comparison too; the previous
    // scale and pixels then stay as they were.
    if (!(scale > 0)) return;
    Section.MapScreenScale = scale;
    Section.CalcMapObjectsCoords(scale, Section.MaxSectionYCoord, Section.MinSectionYCoord,
                                 Section.MinSectionXCoord);
}

// MapPoint is relative to the map, with scroll offset and margin already taken out. At scale 3,
// with a smallest X of 1000 and a largest Y of 5000, pixel (100, 50) gives (1300, 4850). On the
// southern hemisphere Y grows downwards from the smallest Y instead.
TSectionXY SectionMapToWorld(const TYClass_Section& Section, QPoint MapPoint)
{
    const double scale = Section.MapScreenScale;
    const double x = MapPoint.x() * scale + Section.MinSectionXCoord;
    const double y = Section.SectionParams()->SouthernHemisphere()
                         ? MapPoint.y() * scale + Section.MinSectionYCoord
                         : Section.MaxSectionYCoord - MapPoint.y() * scale;
    return {x, y};
}

// The reference points into the hash, and a later insertion may move its entries, so use it before
// calling again. A text is stored per distinct name and remains until Clear.
const QStaticText& TSectionMapNames::Of(const QString& Name)
{
    auto it = FTexts.find(Name);
    if (it == FTexts.end()) {
        QStaticText text(Name);
        // Without this, QStaticText would guess the format and could read a name containing tags
        // as rich text.
        text.setTextFormat(Qt::PlainText);
        text.setPerformanceHint(QStaticText::AggressiveCaching);
        it = FTexts.insert(Name, text);
    }
    return *it;
}

namespace {

const QColor kSectionMapBlack(0, 0, 0);
const QColor kSectionMapRed(255, 0, 0);
const QColor kSectionMapPurple(128, 0, 128);
const QColor kSectionMapGreen(0, 128, 0);
const QColor kSectionMapBlue(0, 0, 255);
// A node whose map position cannot be held (the model's mark).
constexpr qint32 kSectionNoMapPosition = std::numeric_limits<qint32>::max();

// Adds in 64 bits and clamps, since signed overflow is undefined. The mark for a missing position
// plus an offset of 20 stays at the largest qint32 and thus fails the test against the box.
qint32 SectionMapAdd(qint32 A, qint32 B)
{
    return qint32(std::clamp<qint64>(qint64(A) + B, std::numeric_limits<qint32>::min(),
                                     std::numeric_limits<qint32>::max()));
}

}  // namespace

void PaintSectionMap(TYClass_Section& Section, QPainter& Painter, QSize Box, qint32 VX, qint32 VY, bool Line,
                     const QSet<const TYClass_SectionObject*>& Selected, TSectionMapNames& Names)
{
    Painter.setPen(kSectionMapBlack);
    Painter.setBrush(Qt::NoBrush);
    Section.DrawMapFrame(VX, VY, Painter, Box);
    // With no usable scale the map ends at its frame; the negated comparison also catches NaN.
    if (!(Section.MapScreenScale > 0)) return;
    Section.CalcMapObjectsCoords(Section.MapScreenScale, Section.MaxSectionYCoord, Section.MinSectionYCoord,
                                 Section.MinSectionXCoord);
    // Remembers the colour last set so that the pen changes just when neighbouring objects differ.
    QColor pen = kSectionMapBlack;
    for (const TYClass_SectionObject* o : Section.SectionObjects()->Objects()) {
        const qint32 x = SectionMapAdd(VX, o->MapPapX);
        const qint32 y = SectionMapAdd(VY, o->MapPapY);
        // Only strictly inside the box.
        if (!(x > 0 && x < Box.width() && y > 0 && y < Box.height())) continue;
        const QColor colour = Line ? (o->PositionType() == spt_direct       ? kSectionMapRed
                                      : o->PositionType() == spt_projection ? kSectionMapPurple
                                                                            : kSectionMapBlack)
                                   : (Selected.contains(o) ? kSectionMapRed : kSectionMapBlack);
        if (colour != pen) {
            pen = colour;
            Painter.setPen(pen);
        }
        // The 3 pixels match kSectionHitHalfWidth, so the square that reacts to a press covers the
        // circle drawn.
        Painter.drawEllipse(QRect(QPoint(x - 3, y - 3), QPoint(x + 3, y + 3)));
        if (Line && o->PositionType() == spt_projection)
            Painter.drawLine(QPoint(x, y),
                             QPoint(SectionMapAdd(VX, o->MapVIX), SectionMapAdd(VY, o->MapVIY)));
        if (!o->LongName().isEmpty()) Painter.drawStaticText(QPoint(x - 7, y - 16), Names.Of(o->LongName()));
    }
    if (Line) {
        std::vector<QPoint> line;
        Painter.setPen(kSectionMapGreen);
        for (const TYClass_SectionPoint* p : Section.SectionPoints()->Points()) {
            // A node without a position is left out, and the line joins its neighbours directly.
            // Nodes outside the box are kept, because a segment between them may still cross it.
            if (p->PapX == kSectionNoMapPosition) continue;
            const QPoint at(SectionMapAdd(VX, p->PapX), SectionMapAdd(VY, p->PapY));
            line.push_back(at);
            if (p->LocationID() == -1) Painter.drawRect(QRect(at - QPoint(3, 3), at + QPoint(3, 3)));
        }
        Painter.setPen(kSectionMapBlue);
        if (line.size() > 1) Painter.drawPolyline(line.data(), int(line.size()));
    }
    Painter.setPen(kSectionMapBlack);
}
