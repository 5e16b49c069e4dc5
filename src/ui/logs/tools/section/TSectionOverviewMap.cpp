/*
 * Provides a scrollable map box that knows nothing of what it shows: drawing, zooming and the zoom
 * factor come from the callbacks in FOwner. The inner area widget passes its events to the box,
 * which handles zooming and panning itself and offers the remaining mouse events to OnPress,
 * OnMove and OnRelease. Scroll bar values and a fixed margin link client pixels to map pixels, so
 * painting and ClientToMap have to use the same offset. Without an owner's Paint function the box
 * stays white and mouse events are not passed on.
 */
#include "ui/logs/tools/section/TSectionOverviewMap.h"

#include "graphics/basic/TYL_DrawOptions.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGridLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

namespace {

constexpr int kScrollMaximum = 32000;
constexpr int kScrollStep = 8;
constexpr int kMapMargin = 20;

}  // namespace

// Holds no state of its own beyond the pointer to its box, which is also its parent and therefore
// outlives it.
class TSectionMapArea : public QWidget {
public:
    explicit TSectionMapArea(TSectionOverviewMap* Map) : QWidget(Map), FMap(Map)
    {
        setObjectName(QStringLiteral("Map"));
        // Qt then no longer erases the background, which obliges AreaPaint to fill the whole area
        // at the start.
        setAttribute(Qt::WA_OpaquePaintEvent);
        // Delivers moves without a pressed button too, so OnMove can follow a hovering mouse.
        setMouseTracking(true);
        setAcceptDrops(true);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        FMap->AreaPaint(painter, size());
    }
    void mousePressEvent(QMouseEvent* E) override
    {
        FMap->AreaPress(E->position().toPoint(), E->button(), E->modifiers());
    }
    void mouseMoveEvent(QMouseEvent* E) override { FMap->AreaMove(E->position().toPoint(), E->buttons()); }
    void mouseReleaseEvent(QMouseEvent* E) override
    {
        FMap->AreaRelease(E->position().toPoint(), E->button(), E->modifiers());
    }
    void wheelEvent(QWheelEvent* E) override
    {
        if (FMap->AreaWheel(E->position().toPoint(), E->angleDelta().y()))
            E->accept();
        else
            E->ignore();
    }
    void dragEnterEvent(QDragEnterEvent* E) override
    {
        // Drags depend on OnDragOver alone, not on an owner being set; without that function each
        // drag is refused.
        if (FMap->OnDragOver && FMap->OnDragOver(E->mimeData(), E->source()))
            E->acceptProposedAction();
        else
            E->ignore();
    }
    void dragMoveEvent(QDragMoveEvent* E) override
    {
        if (FMap->OnDragOver && FMap->OnDragOver(E->mimeData(), E->source()))
            E->acceptProposedAction();
        else
            E->ignore();
    }
    void dropEvent(QDropEvent* E) override
    {
        if (!FMap->OnDragOver || !FMap->OnDragOver(E->mimeData(), E->source())) {
            E->ignore();
            return;
        }
        E->acceptProposedAction();
        if (FMap->OnDrop) FMap->OnDrop(E->mimeData(), E->source());
    }

private:
    TSectionOverviewMap* FMap;
};

TSectionOverviewMap::TSectionOverviewMap(QWidget* Parent) : QWidget(Parent)
{
    FArea = new TSectionMapArea(this);
    FHorSB = new QScrollBar(Qt::Horizontal, this);
    FHorSB->setObjectName(QStringLiteral("HorSB"));
    FVerSB = new QScrollBar(Qt::Vertical, this);
    FVerSB->setObjectName(QStringLiteral("VerSB"));
    for (QScrollBar* bar : {FHorSB, FVerSB}) {
        bar->setRange(0, kScrollMaximum);
        bar->setSingleStep(kScrollStep);
        // Scrolling just schedules a repaint, and Qt merges several pending updates into one, so
        // moving both bars does not paint twice.
        connect(bar, &QScrollBar::valueChanged, FArea, qOverload<>(&QWidget::update));
    }
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(FArea, 0, 0);
    layout->addWidget(FVerSB, 0, 1);
    layout->addWidget(FHorSB, 1, 0);
    ApplyCursor();
}

QWidget* TSectionOverviewMap::Area() const
{
    return FArea;
}

void TSectionOverviewMap::SetOwner(TOverviewMapOwner Owner)
{
    FOwner = std::move(Owner);
    FArea->update();
}

// Drops the callbacks, and with them whatever they refer to, so call it before the object behind
// them goes away. A pan in progress ends and the rubber band disappears, while tool and scroll
// positions remain.
void TSectionOverviewMap::ClearOwner()
{
    FOwner = {};
    FPanning = false;
    FBand.reset();
    FArea->update();
}

void TSectionOverviewMap::SetTool(TSectionMapToolType Tool)
{
    FTool = Tool;
    ApplyCursor();
}

void TSectionOverviewMap::ApplyCursor()
{
    switch (FTool) {
    case Zeiger: FArea->setCursor(FPointerIsArrow ? Qt::ArrowCursor : Qt::CrossCursor); break;
    case ZoomIn:
    case ZoomOut: FArea->setCursor(Qt::PointingHandCursor); break;
    case Pan: FArea->setCursor(Qt::OpenHandCursor); break;
    case DrawLine:
    case DrawPrj: FArea->setCursor(Qt::CrossCursor); break;
    }
}

// Inverts the offset AreaPaint hands to the owner. With the bar at 300 the offset is 20 - 300 =
// -280, so client x 120 is map x 400, and 400 - 280 gives 120 again.
QPoint TSectionOverviewMap::ClientToMap(QPoint Client) const
{
    return {Client.x() + FHorSB->value() - kMapMargin, Client.y() + FVerSB->value() - kMapMargin};
}

// The owner receives copies of the scroll positions and may change them to suit the new scale; the
// bars then take them over, limited to their range.
void TSectionOverviewMap::ZoomAt(quint16 Action, QPoint Client)
{
    if (!FOwner.Zoom) return;
    TSectionMapScroll h{FHorSB->value(), FHorSB->maximum()};
    TSectionMapScroll v{FVerSB->value(), FVerSB->maximum()};
    FOwner.Zoom(Action, ClientToMap(Client), h, v);
    FHorSB->setValue(h.Position);
    FVerSB->setValue(v.Position);
    // Needed on its own, because a bar whose value did not change sends no signal although the
    // scale may differ.
    FArea->update();
}

void TSectionOverviewMap::ShowAll()
{
    if (FOwner.SetFactor) FOwner.SetFactor(1);
    FHorSB->setValue(0);
    FVerSB->setValue(0);
    FArea->update();
}

void TSectionOverviewMap::SetRubberBand(std::optional<QRect> Band)
{
    FBand = Band;
    FArea->update();
}

void TSectionOverviewMap::AreaPaint(QPainter& Painter, QSize Size)
{
    Painter.fillRect(QRect(QPoint(0, 0), Size), Qt::white);
    if (!FOwner.Paint || !FOwner.HasObjects || !FOwner.HasObjects()) return;
    // A failing drawing keeps what it drew: the map is a view, never worth
    // an error box in a paint.
    try {
        // Saving and restoring keeps the owner's pen, brush and other painter settings away from
        // the rubber band drawn afterwards.
        Painter.save();
        FOwner.Paint(Painter, Size, kMapMargin - FHorSB->value(), kMapMargin - FVerSB->value());
        Painter.restore();
    } catch (...) {
        Painter.restore();
    }
    if (FBand) {
        Painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
        Painter.setBrush(Qt::NoBrush);
        // The band is in client pixels and does not scroll with the map. It is normalized because
        // a drag up or to the left gives a rectangle of negative size.
        Painter.drawRect(FBand->normalized());
    }
}

// Left clicks with the zoom or pan tool are used up here. Other buttons, and the left one with the
// remaining tools, go on to OnPress.
void TSectionOverviewMap::AreaPress(QPoint Client, Qt::MouseButton Button, Qt::KeyboardModifiers Modifiers)
{
    FMousePosDown = Client;
    if (!FOwner.Paint) return;
    if (Button == Qt::LeftButton) {
        switch (FTool) {
        case ZoomIn: ZoomAt(YLOT_ZoomIn, Client); return;
        case ZoomOut: ZoomAt(YLOT_ZoomOut, Client); return;
        case Pan:
            FPanStart = QPoint(FHorSB->value(), FVerSB->value());
            FPanning = true;
            return;
        default: break;
        }
    }
    if (OnPress) OnPress(Client, Button, Modifiers);
}

void TSectionOverviewMap::AreaMove(QPoint Client, Qt::MouseButtons Buttons)
{
    if (!FOwner.Paint) return;
    if (FPanning) {
        // The button went up without a release arriving here, so the pan ends instead of following
        // a mouse that no longer drags.
        if (!(Buttons & Qt::LeftButton)) {
            FPanning = false;
            return;
        }
        // Counts from the start of the pan rather than from the last move, so reaching the end of
        // a bar adds no drift. With the bar at 500, a press at x 200 and a move to 150 give 550,
        // and the map follows the mouse to the left.
        FHorSB->setValue(FPanStart.x() + FMousePosDown.x() - Client.x());
        FVerSB->setValue(FPanStart.y() + FMousePosDown.y() - Client.y());
        FArea->update();
        return;
    }
    if (OnMove) OnMove(Client, Buttons);
}

void TSectionOverviewMap::AreaRelease(QPoint Client, Qt::MouseButton Button, Qt::KeyboardModifiers Modifiers)
{
    // Tested before the owner, so a pan ends in either case. The release after a zoom click does
    // reach OnRelease although no OnPress came before it, so a handler cannot count on pairs.
    if (FPanning && Button == Qt::LeftButton) {
        FPanning = false;
        return;
    }
    if (!FOwner.Paint) return;
    if (OnRelease) OnRelease(Client, Button, Modifiers);
}

bool TSectionOverviewMap::AreaWheel(QPoint Client, int DeltaY)
{
    // The area receives the wheel only while the mouse is over it.
    if (!FOwner.Zoom || DeltaY == 0 || !FArea->rect().contains(Client)) return false;
    // Only the sign of DeltaY counts: each wheel event is one zoom step, however far the wheel
    // turned, and a negative value zooms in.
    ZoomAt(DeltaY < 0 ? YLOT_ZoomIn : YLOT_ZoomOut, Client);
    return true;
}
