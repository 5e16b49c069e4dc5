// The surface's mouse: the modes and their cursors, press, move, release
// and double click, the long press, the automatic scrolling at the edges,
// the zoom, pan and section tools, and the popup of the right button.
//
// While the left button drags, the document draws its feedback inverting on
// a cached image of the rendered page (drawn twice a figure is gone), and
// the viewport shows that image: a move costs a blit, not a repaint of the
// page. The release, and any change of the document, drops the cache.
#include "ui/graphics/TYGPaintForm.h"

#include "core/EQuarvoError.h"
#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "graphics/basic/TQuarvoPainterDC.h"
#include "graphics/basic/TYClass_GraphicBasic.h"
#include "graphics/basic/TYClass_SignOutLine.h"
#include "graphics/document/TYClass_GraphicGroup.h"
#include "graphics/document/TYL_OTypes.h"
#include "graphics/document/editing/TQuarvoGraphicEditing.h"
#include "graphics/document/element/TYClass_GraphicElementar.h"
#include "graphics/document/elements/TYClass_DrawPolyLine.h"
#include "ui/graphics/GrfMessages.h"
#include "ui/graphics/IQuarvoGraphicEditorHooks.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QScrollBar>

namespace {

// A polyline takes no point beyond this count: the next release ends it.
constexpr int kMaxPolyPoints = 8192;
// The long press: eleven ticks of the press timer.
constexpr int kLongPressTicks = 11;
// The automatic scrolling: twice the scroll bar's single step.
constexpr int kAutoScrollStep = 16;

// Cursor is a picture number for QuarvoCursor, or -2 for the plain arrow. 0 must not be used here,
// since ModeCursorID returns it for a mode without an entry.
struct TModeCursor {
    quint8 Mode;
    qint32 Cursor;
};

// The cursor of each mode; a mode not here keeps the cursor it has.
constexpr TModeCursor kModeCursors[] = {
    {YLOT_Null, -2},
    {YLOT_ZoomIn, 3401},
    {YLOT_ZoomOut, 3402},
    {YLOT_PolyEdit, 3405},
    {YLOT_DrawLog, 3413},
    {YLOT_DrawWell, 3414},
    {YLOT_DrawDepthScale, 3417},
    {YLOT_DrawGWater, 3418},
    {YLOT_DrawSamples, 3415},
    {YLOT_DrawVarText, 3416},
    {YLOT_DrawRectangle, 3406},
    {YLOT_DrawEllipse, 3408},
    {YLOT_DrawCircle, 3407},
    {YLOT_DrawText, 3409},
    {YLOT_DrawLine, 3403},
    {YLOT_DrawPolyLine, 3404},
    {YLOT_DrawPicture, 3410},
    {YLOT_SObjectFrame, 3412},
    {YLOT_DrawDataSequence, 3419},
    {YLOT_DrawSymbol, 3411},
    {YLOT_DrawSymbolLog, 3420},
    {YLOT_DrawVarPicture, 3421},
    {YLOT_DrawYDChart, 3423},
    {YLOT_DrawReport, 3422},
    {YLOT_PAN, 3424},
    {YLOT_MObjectFrame, 3425},
    {YLOT_SectionTool, 3427},
    {YLOT_DrawGraphicLegend, 3428},
};

// The popup's items in their order: name and caption resource.
struct TPopupItem {
    // Becomes the object name of the menu action, so an item can be found without its translated
    // text.
    const char* Name;
    quint32 Caption;
};
// The position in this table is the item's identity: the enum below, the visibility array in
// PopupMenuPopup and the index given to PopupAction all rely on it. A new item needs its place in
// both lists.
constexpr TPopupItem kPopupItems[] = {
    {"PopCmdRefresh", 2043},          {"PopCmdInput", 1429},
    {"PopCmdLayerSelEnd", 3277},      {"PopCmdExcel", 7480},
    {"PopCmdExplorer", 2890},         {"PopCmdToSFrame", 4003},
    {"PopCmdPrintSystemFrame", 5875}, {"PopCmdCSV", 4971},
};
enum : int {
    kPopRefresh = 0,
    kPopInput = 1,
    kPopLayerSelEnd = 2,
    kPopExcel = 3,
    kPopExplorer = 4,
    kPopToSFrame = 5,
    kPopPrintSystemFrame = 6,
    kPopCSV = 7,
};

bool IsObjectFrameType(quint16 Type)
{
    return Type == YLOT_SObjectFrame || Type == YLOT_MObjectFrame;
}

// Rounds halves away from zero, so 2.5 gives 3 and -2.5 gives -3. A plain cast would cut towards
// zero and shift points on the negative side differently.
qint32 MouseRound(double V)
{
    return qint32(std::lround(V));
}

// The program's own cursor pictures: the arrow's tip (the hot spot) at the
// top left and the mode's mark beside it; zoom and pan are a lens and a
// hand-like cross with the hot spot in their middle.
QPixmap CursorPicture(int K, QPoint& HotSpot)
{
    QImage image(32, 32, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);
    const QPen outline(Qt::white, 3);
    const QPen ink(Qt::black, 1);
    // Each figure is drawn twice, first with a wide white pen and then with a thin black one. The
    // white rim keeps the black line visible on dark parts of a page.
    auto stroke = [&](auto Draw) {
        p.setPen(outline);
        Draw();
        p.setPen(ink);
        Draw();
    };
    // Numbers 1 and 2 are the cursors 3401 and 3402, zoom in and zoom out. They share the lens;
    // only 1 gets the vertical stroke that turns the minus into a plus. The hot spot (12, 12) is
    // the centre of the 16 pixel circle that starts at 4.
    if (K == 1 || K == 2) {
        HotSpot = QPoint(12, 12);
        stroke([&] {
            p.drawEllipse(QRect(4, 4, 16, 16));
            p.drawLine(18, 18, 28, 28);
            p.drawLine(8, 12, 16, 12);
            if (K == 1) p.drawLine(12, 8, 12, 16);
        });
        return QPixmap::fromImage(image);
    }
    // 24 is the cursor 3424 of the pan mode: a cross with an arrow head at each end, its hot spot
    // where the lines meet.
    if (K == 24) {
        HotSpot = QPoint(15, 15);
        stroke([&] {
            p.drawLine(15, 3, 15, 27);
            p.drawLine(3, 15, 27, 15);
            p.drawLine(12, 6, 15, 3);
            p.drawLine(18, 6, 15, 3);
            p.drawLine(12, 24, 15, 27);
            p.drawLine(18, 24, 15, 27);
            p.drawLine(6, 12, 3, 15);
            p.drawLine(6, 18, 3, 15);
            p.drawLine(24, 12, 27, 15);
            p.drawLine(24, 18, 27, 15);
        });
        return QPixmap::fromImage(image);
    }
    HotSpot = QPoint(0, 0);
    const QPolygon arrow({QPoint(0, 0), QPoint(0, 15), QPoint(4, 11), QPoint(7, 17), QPoint(9, 16),
                          QPoint(6, 10), QPoint(11, 10)});
    p.setPen(ink);
    p.setBrush(Qt::white);
    p.drawPolygon(arrow);
    // The mark: the picture number in a small box, so that each mode has a
    // cursor of its own.
    QFont font;
    font.setPixelSize(9);
    p.setFont(font);
    const QRect box(13, 18, 18, 12);
    p.setBrush(Qt::white);
    // drawRect with a one pixel pen covers one pixel more than the rectangle's size, so it is made
    // smaller by one to stay inside the box.
    p.drawRect(box.adjusted(0, 0, -1, -1));
    p.drawText(box, Qt::AlignCenter, QString::number(K));
    return QPixmap::fromImage(image);
}

}  // namespace

// ---- Modes ----------------------------------------------------------------------------------------

qint32 TYGPaintForm::ModeCursorID(quint8 Mode)
{
    // 0 means the mode has no entry, as for YLOT_PenTool; SetObjectType then leaves the cursor
    // alone. It is a different answer from -2, which asks for the arrow.
    for (const TModeCursor& c : kModeCursors)
        if (c.Mode == Mode) return c.Cursor;
    return 0;
}

QCursor TYGPaintForm::QuarvoCursor(qint32 ID)
{
    // Turns the cursor number into the picture number: 3401 becomes 1, 3444 becomes 44. Anything
    // outside that range gives the plain arrow.
    const int k = ID - 3400;
    if (k < 1 || k > 44) return QCursor(Qt::ArrowCursor);
    // One cache for all surfaces. A picture is painted at its first use and kept until the program
    // ends. It has no lock, so it belongs to the GUI thread, as the pixmaps do.
    static QHash<int, QCursor> cursors;
    auto it = cursors.find(k);
    if (it == cursors.end()) {
        QPoint hot;
        const QPixmap picture = CursorPicture(k, hot);
        it = cursors.insert(k, QCursor(picture, hot.x(), hot.y()));
    }
    return *it;
}

bool TYGPaintForm::InPolyEdit() const
{
    return YLObjType == YLOT_PolyEdit;
}

void TYGPaintForm::SetObjectType(quint8 Mode)
{
    // Without a document the mode is not stored either; a caller must set it again once a document
    // is there.
    if (!FGraphic) return;
    // A polyline being drawn lets the mouse go with the mode it was drawn
    // in, and the page it drew on is painted afresh.
    ReleasePolyCapture();
    DropDragImage();
    BeginScreenDraw();
    try {
        // The old mode is closed while YLObjType still names it: the points of the edited polyline
        // are taken off the screen and the state is stored. After the assignment below this could
        // no longer be recognised.
        if (YLObjType == YLOT_PolyEdit) {
            GraphicEditing(*FGraphic).ShowPolyPoints(FGraphic->UIScreenDC, FGraphic->UIScreenWorld, false);
            GraphicEditing(*FGraphic).StoreToBackStream(QString(), 1526, false);
        }
        // Zoom and pan are visits in the middle of a section line: they keep the started tool, so
        // the user can go back to it. Any other mode gives the line up.
        if (YLObjType == YLOT_SectionTool && Mode != YLOT_ZoomIn && Mode != YLOT_ZoomOut && Mode != YLOT_PAN)
            GraphicEditing(*FGraphic).ResetSectionTool();
        // Everything above works on the mode being left, everything below on the one being
        // entered.
        YLObjType = Mode;
        if (Mode == YLOT_Null) GraphicEditing(*FGraphic).G4_SelectionChangedSelectUnknown();
        if (Mode == YLOT_PolyEdit)
            GraphicEditing(*FGraphic).ShowPolyPoints(FGraphic->UIScreenDC, FGraphic->UIScreenWorld, true);
        if (Mode == YLOT_SectionTool) {
            GraphicEditing(*FGraphic).UI_UnselectAll();
            FGraphic->SetSectionToolStarted(true);
        }
    } catch (...) {
        // The screen draw opened above must be closed on this path too, or the document would keep
        // drawing to a finished target.
        EndScreenDraw();
        throw;
    }
    EndScreenDraw();
    // -2 gives the arrow, 0 keeps the cursor as it is, any other number selects a picture.
    const qint32 cursor = ModeCursorID(Mode);
    if (cursor == -2)
        viewport()->setCursor(Qt::ArrowCursor);
    else if (cursor != 0)
        viewport()->setCursor(QuarvoCursor(cursor));
    FullScreenRedraw();
}

bool TYGPaintForm::PolylineBeingDrawn() const
{
    // True between the clicks as well, when no button is down. That is why the mouse handlers ask
    // this and not only for the button.
    return FGraphic && YLObjType == YLOT_DrawPolyLine && FGraphic->G4_PolyStarted;
}

void TYGPaintForm::ReleasePolyCapture()
{
    // The flag limits the release to a grab taken here and makes repeated calls harmless; many
    // paths call this without knowing the state. Tracking goes off with it, as it was on only to
    // get moves without a button.
    if (!FPolyCapture) return;
    FPolyCapture = false;
    viewport()->releaseMouse();
    viewport()->setMouseTracking(false);
}

// ---- The cached page during a drag ----------------------------------------------------------------

void TYGPaintForm::BuildDragImage()
{
    // The device context draws through the painter and the painter on the image, so they go in
    // this order and before the image is replaced. A painter must not outlive the image it is
    // active on.
    FDragDC.reset();
    FDragPainter.reset();
    // As large as the viewport, so a device point is the same point in the image and no offset is
    // needed when it is shown.
    FDragImage = QImage(viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    FDragImage.fill(Qt::white);
    QPainter painter(&FDragImage);
    PaintDocument(painter, FDragImage.rect());
    // The extent of what a move of the selection outlines: the selected
    // elements and the selected children of unselected groups.
    FDragSelectionKnown = false;
    // Reset first: with nothing selected the function returns below, and an extent left from an
    // earlier drag must not be used.
    FDragSelectionExtent = TIntRect();
    if (!FGraphic || FGraphic->G4_CountSelected == 0) return;
    const quint8 layer = FGraphic->ActLayer();
    const bool all = FGraphic->LAYER_AllEnabled();
    // An extent may have its sides swapped, so it is ordered first: {50, 80, 10, 20} becomes {10,
    // 20, 50, 80}. Without this the minimum and maximum below would give too small a rectangle.
    auto unite = [this](const TIntRect& R) {
        const TIntRect n{std::min(R.Left, R.Right), std::min(R.Top, R.Bottom), std::max(R.Left, R.Right),
                         std::max(R.Top, R.Bottom)};
        // The first rectangle is taken as it is. Joined with the zero rectangle it would always
        // reach to the origin of the page.
        if (!FDragSelectionKnown) {
            FDragSelectionExtent = n;
            FDragSelectionKnown = true;
            return;
        }
        TIntRect& e = FDragSelectionExtent;
        e = {std::min(e.Left, n.Left), std::min(e.Top, n.Top), std::max(e.Right, n.Right),
             std::max(e.Bottom, n.Bottom)};
    };
    TYClass_GraphicObjects* list = FGraphic->GraphicObjects();
    for (int i = 0; i < list->Count(); ++i) {
        TYClass_GraphicElementar* e = list->ElementAt(i);
        // A selected group counts with its whole extent. Only in an unselected one are the direct
        // children looked at, each for itself.
        if (e->IsSelected(layer, all)) {
            unite(e->Runtime.ExtR);
        } else if (auto* group = dynamic_cast<TYClass_GraphicGroup*>(e)) {
            for (int c = 0; c < group->ChildCount(); ++c)
                if (group->Child(c)->IsSelected(layer, all)) unite(group->Child(c)->Runtime.ExtR);
        }
    }
}

// Gives the part of the viewport that the current feedback covers. MouseMove asks before and after
// the drawing and repaints the union, so a rectangle too small here leaves traces on the screen;
// when in doubt the whole viewport is returned.
QRect TYGPaintForm::FeedbackDeviceRect() const
{
    if (!FGraphic || !FGraphic->G4_MouseLButtonOK || FGraphic->G4_FirstMouseMove) return QRect();
    const bool selectionTool = YLObjType == YLOT_Null || YLObjType == YLOT_PenTool;
    // With nothing selected the drag draws a rubber band, for the selection tools as for zooming
    // in, and that band is the whole feedback.
    if ((selectionTool || YLObjType == YLOT_ZoomIn) && FGraphic->G4_CountSelected == 0)
        return WorldRectToScreen(FGraphic->G4_RubberBand);
    // Here the selection is moved as a whole, so its extent shifted by the last offset is enough:
    // {100, 100, 300, 200} moved by 50 and -20 covers {150, 80, 350, 180}. With another corner
    // active the extent would not tell what is drawn.
    if (selectionTool && FGraphic->G4_ActCorner == 0 && FDragSelectionKnown) {
        TIntRect moved = FDragSelectionExtent;
        moved.Left += FGraphic->G4_OldByX;
        moved.Right += FGraphic->G4_OldByX;
        moved.Top += FGraphic->G4_OldByY;
        moved.Bottom += FGraphic->G4_OldByY;
        return WorldRectToScreen(moved);
    }
    // The remaining tools and drags have no known bounds here.
    return viewport()->rect();
}

void TYGPaintForm::DropDragImage()
{
    FDragDC.reset();
    FDragPainter.reset();
    // Without a cached image nothing is repainted, so callers may drop it freely. With one the
    // viewport was showing that image, and the page has to be painted again.
    if (FDragImage.isNull()) return;
    FDragImage = QImage();
    FullScreenRedraw();
}

void TYGPaintForm::BeginDragDraw()
{
    // Always opened, also when there is no image: the document then draws with the screen set up
    // by this call alone. EndDragDraw closes both cases.
    BeginScreenDraw();
    if (FDragImage.isNull() || !FGraphic) return;
    // Points the document's feedback to the cached image. The painter must stay alive as long as
    // the context that refers to it, hence two members and not locals.
    FDragPainter = std::make_unique<QPainter>(&FDragImage);
    FDragDC = std::make_unique<TQuarvoPainterDC>(*FDragPainter, YLDT_Screen, true);
    FGraphic->SetUIScreen(FDragDC.get(), &FScreenWorld);
}

void TYGPaintForm::EndDragDraw(bool UpdateAll)
{
    // The document lets go of the context before it is destroyed. All this is harmless when no
    // image was in use, so MouseDown can end with this function whichever way it began.
    if (FGraphic) FGraphic->SetUIScreen(nullptr, nullptr);
    FDragDC.reset();
    FDragPainter.reset();
    EndScreenDraw();
    // A blit of the cached page: the cost does not follow the number of
    // elements.
    if (UpdateAll && !FDragImage.isNull()) viewport()->update();
}

// ---- Events ---------------------------------------------------------------------------------------

bool TYGPaintForm::MouseEvent(QEvent* Event)
{
    // The cast is done before the type is looked at, so only mouse events may be passed in.
    auto* mouse = static_cast<QMouseEvent*>(Event);
    const QPoint at = mouse->position().toPoint();
    try {
        switch (Event->type()) {
        case QEvent::MouseButtonPress: MouseDown(mouse->button(), mouse->modifiers(), at); break;
        case QEvent::MouseMove: MouseMove(mouse->modifiers(), mouse->buttons(), at); break;
        case QEvent::MouseButtonRelease: MouseUp(mouse->button(), mouse->modifiers(), at); break;
        // Qt's double click is the second press itself: no press follows
        // that would have to be ignored.
        case QEvent::MouseButtonDblClick:
            if (mouse->button() == Qt::LeftButton) {
                // No press reached MouseDown for this click, so the position is noted here;
                // MouseDblClick works at the last position and gets no point of its own.
                FLastMovePos = at;
                MouseDblClick();
                // MouseDblClick sets this to have the next press ignored. Left set, it would
                // swallow the user's next real click.
                AfterDblCL = false;
            }
            break;
        default: return false;
        }
    } catch (...) {
        // Nothing may keep the mouse after a failure.
        ReleasePolyCapture();
        // A timer still running could later report a long press for an action that has failed.
        FMouseTimer.stop();
        MouseLButtonDown = false;
        DropDragImage();
        QStringList lines;
        GetQuarvoErrorLines(std::current_exception(), lines);
        ShowMessageDlg(lines.join(QLatin1Char('\n')), GetResString(3606), mtError);
    }
    // Reached after a failure too: the event was dealt with and must not go on to the parent
    // widget.
    mouse->accept();
    return true;
}

void TYGPaintForm::MouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, QPoint At)
{
    if (!FGraphic) return;
    // Ignores exactly one press and clears itself.
    if (AfterDblCL) {
        AfterDblCL = false;
        return;
    }
    MousePosDown = At;
    // Noted at the press as well, because the long press compares it with the press point and the
    // mouse may never move.
    FLastMovePos = At;
    const bool alt = Shift & Qt::AltModifier;
    const bool ctrl = Shift & Qt::ControlModifier;
    const bool shift = Shift & Qt::ShiftModifier;

    // The middle button switches panning: message 31 with 1 turns it on, with 0 off. The mode
    // changes only when the message is handled, so the scroll position is noted here beforehand.
    if (Button == Qt::MiddleButton) {
        if (YLObjType == YLOT_PAN) {
            FPanActive = false;
            PostMessage(31, 0);
        } else {
            PanStartPosition = QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value());
            PostMessage(31, 1);
        }
        ScrollFeedbackRect = TIntRect();
        return;
    }

    if (Button == Qt::RightButton) {
        // No menu while a polyline is edited or drawn: it would come between the points.
        if (YLObjType == YLOT_PolyEdit || YLObjType == YLOT_DrawPolyLine) return;
        BeginScreenDraw();
        bool hit = false;
        // Cleared before the test, or the menu could act on the element of an earlier click.
        RightInfo = TYL_RightInfo();
        const QPoint world(MouseRound(FScreenWorld.ConXW(At.x())), MouseRound(FScreenWorld.ConYW(At.y())));
        // The order decides. A quick layout gets its menu though it cannot be edited, any other
        // document that cannot be edited gets none. The section tool needs no element under the
        // mouse, so RightInfo stays empty there.
        if (FGraphic->IsQuickLayout())
            hit = G4_RightInfoOK(world, RightInfo);
        else if (!FGraphic->CanEdit())
            hit = false;
        else if (YLObjType == YLOT_SectionTool)
            hit = true;
        else
            hit = G4_RightInfoOK(world, RightInfo);
        EndScreenDraw();
        if (!hit) return;
        MousePosDown = At;
        if (PopupMenuPopup()) {
            // A handler that is set takes over the showing and gets viewport coordinates.
            // Otherwise popup() is used, which needs global ones and returns at once without
            // waiting for a choice.
            if (OnShowPopup)
                OnShowPopup(*FPopup, At);
            else
                FPopup->popup(viewport()->mapToGlobal(At));
        }
        return;
    }

    if (Button != Qt::LeftButton) return;
    MouseLButtonDown = true;
    // Pan and zoom out return before the timer is started, so holding the button in these modes
    // never becomes a long press.
    if (YLObjType == YLOT_PAN) {
        PanStartPosition = QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value());
        ScrollFeedbackRect = TIntRect();
        FPanActive = true;
        return;
    }
    if (YLObjType == YLOT_ZoomOut) {
        // Halves the zoom around the clicked point but never goes below 1: 4 becomes 2 and 1.5
        // becomes 1. At 1 the click changes nothing.
        if (ZoomFactor > 1) {
            SetupScreenWorld();
            const qint32 wx = MouseRound(FScreenWorld.ConXW(At.x()));
            const qint32 wy = MouseRound(FScreenWorld.ConYW(At.y()));
            SetZoomAndAddView(wx, wy, 0, 0, std::max(1.0, ZoomFactor / 2));
        }
        return;
    }
    // Started before the document sees the press, so the moves that follow are already held at the
    // press point until the first tick.
    StartMouseTimer(At);
    // A polyline keeps drawing on the page cached at its first point.
    const bool keepImage = PolylineBeingDrawn() && !FDragImage.isNull();
    if (!keepImage) DropDragImage();
    if (keepImage)
        BeginDragDraw();
    else
        BeginScreenDraw();
    try {
        // The press works in device coordinates; the editing converts them with the screen set up
        // just before.
        GraphicEditing(*FGraphic).UI_LButtonDown(YLObjType, At, alt, ctrl, shift);
    } catch (...) {
        EndDragDraw();
        throw;
    }
    EndDragDraw();
    // These clicks change more than the feedback, so the page itself is painted again.
    if ((YLObjType == YLOT_PolyEdit && (shift || ctrl)) || YLObjType == YLOT_SectionTool)
        InvalidateGraphic(0);
    // After the first point of a polyline the mouse is kept, also without a button down and
    // outside the viewport, so the line to the next point can follow it. ReleasePolyCapture undoes
    // all three steps.
    if (PolylineBeingDrawn() && !FPolyCapture) {
        FPolyCapture = true;
        viewport()->setMouseTracking(true);
        viewport()->grabMouse();
    }
}

void TYGPaintForm::MouseMove(Qt::KeyboardModifiers Shift, Qt::MouseButtons Buttons, QPoint At)
{
    // The panning below runs the event loop, which may bring in another move. That one is dropped;
    // the guard clears the flag on every way out, exceptions included.
    if (!FGraphic || InMouseMove) return;
    InMouseMove = true;
    struct TGuard {
        bool& Flag;
        ~TGuard() { Flag = false; }
    } guard{InMouseMove};
    FLastMovePos = At;
    if (YLObjType != YLOT_PAN) {
        // True also means that the pointer rests in the edge zone without scrolling. The feedback
        // has then been handled or is left as it is.
        if (AutoScrollAtEdge(At, Shift)) return;
        // Until the first tick of the timer every move counts as being at the press point, so a
        // hand that trembles while clicking does not shift an element.
        const QPoint p = MouseTimerSettled() ? At : MousePosDown;
        // The first move of a drag caches the page as it is now, with the
        // selection the press made; a press alone renders nothing extra.
        if (FGraphic->G4_MouseLButtonOK && FDragImage.isNull()) BuildDragImage();
        // Only the old and the new feedback are shown again.
        const QRect before = FeedbackDeviceRect();
        // From here to EndDragDraw the old figure is drawn inverted once more and so removed, and
        // the new one is drawn.
        BeginDragDraw();
        try {
            GraphicEditing(*FGraphic).UI_LButtonMouseMove(YLObjType, p, Shift & Qt::ShiftModifier);
        } catch (...) {
            EndDragDraw();
            throw;
        }
        // False, since only the part computed below needs to be shown again.
        EndDragDraw(false);
        if (!FDragImage.isNull()) {
            // The old rectangle is needed as well as the new one: the figure was erased there, and
            // without it a trace would stay on the screen until the next full paint.
            FLastFeedbackUpdate = before.united(FeedbackDeviceRect()).intersected(viewport()->rect());
            viewport()->update(FLastFeedbackUpdate);
        }
        return;
    }
    // The middle button pans only while a section line is being made.
    if ((Buttons & Qt::LeftButton) || (FGraphic->SectionToolStarted() && (Buttons & Qt::MiddleButton))) {
        // Computed from the press each time and not from the last move, so rounding cannot add up:
        // started at 30, pressed at 200 and now at 150 gives 80. The content follows the pointer.
        horizontalScrollBar()->setValue(PanStartPosition.x() + MousePosDown.x() - At.x());
        verticalScrollBar()->setValue(PanStartPosition.y() + MousePosDown.y() - At.y());
        // Lets the scrolled page be painted during the drag. User input is held back, so no press
        // or release is handled inside this move.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
}

// Returns true when the move needs nothing more, false when MouseMove has to go on with its normal
// feedback.
bool TYGPaintForm::AutoScrollAtEdge(QPoint At, Qt::KeyboardModifiers Shift)
{
    if (!FGraphic || FGraphic->IsSampleDescriptionLayout()) return false;
    // Only a drag or a polyline scrolls; simply passing the edge must not.
    if (!MouseLButtonDown && !PolylineBeingDrawn()) return false;
    // The zones are about ten pixels wide and the first match wins, top before left before bottom
    // before right. At (5, 5) the page scrolls up and not sideways.
    enum { None, Top, Left, Bottom, Right } edge = None;
    const int w = viewport()->width();
    const int h = viewport()->height();
    // The viewport holds no scroll bars: its edges are the client's.
    if (At.y() <= 9)
        edge = Top;
    else if (At.x() <= 9)
        edge = Left;
    else if (At.y() > h - 10)
        edge = Bottom;
    else if (At.x() > w - 10)
        edge = Right;
    if (edge == None) return false;
    QScrollBar* bar = edge == Top || edge == Bottom ? verticalScrollBar() : horizontalScrollBar();
    // Maximum and page step together are the length of the whole content: 600 and 400 give 1000.
    const int range = bar->maximum() + bar->pageStep();
    const bool forward = edge == Right || edge == Bottom;
    const int position = bar->value();
    // Forward needs more than one step left to the end of the content and also a bar not yet at
    // its maximum. Backward stops once the position is 16 or less.
    bool scrolls = forward ? position < range - kAutoScrollStep : position > kAutoScrollStep;
    if (forward) scrolls = scrolls && position < bar->maximum();
    // In the zone but at the end of the page. The move is still taken as handled, so the feedback
    // stays where it was last drawn.
    if (!scrolls) return true;
    BeginDragDraw();
    // The inverted figure can only be removed at the place where it was drawn, so this must happen
    // before the bar moves. The drawing after the scrolling puts it back.
    GraphicEditing(*FGraphic).UI_EraseScrollFakse(YLObjType, At);
    EndDragDraw();
    bar->setValue(position + (forward ? kAutoScrollStep : -kAutoScrollStep));
    // The pointer is not warped back (a compositor may not allow it): the
    // device point stays and the world point under it is the new one.
    SetupScreenWorld();
    // The image still shows the page at the old scroll position. It is made anew only if there was
    // one, and before the feedback is drawn into it.
    if (!FDragImage.isNull()) BuildDragImage();
    BeginDragDraw();
    GraphicEditing(*FGraphic).UI_DrawScrollFakse(YLObjType, At, Shift & Qt::ShiftModifier);
    EndDragDraw();
    return true;
}

void TYGPaintForm::MouseUp(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, QPoint At)
{
    // Settled is taken before the timer stops: a release within the first
    // tick is at the press point, as the moves before it were.
    const bool settled = MouseTimerSettled();
    // Stopped for any button and before the returns below, so no long press can follow a release.
    FMouseTimer.stop();
    MouseLButtonDown = false;
    if (!FGraphic) return;
    // The double click or long press that ended the action has already done the work of this
    // release.
    if (MouseUpAfterPolyInsert) {
        MouseUpAfterPolyInsert = false;
        return;
    }
    // The pan tool ends with either button that can drag it (the middle
    // one while the section tool runs).
    const bool panRelease = YLObjType == YLOT_PAN && (Button == Qt::LeftButton || Button == Qt::MiddleButton);
    if (Button != Qt::LeftButton && !panRelease) return;
    const bool alt = Shift & Qt::AltModifier;
    const bool ctrl = Shift & Qt::ControlModifier;
    const bool shift = Shift & Qt::ShiftModifier;
    if (YLObjType == YLOT_PAN) {
        PanMouseUp();
        // After panning in the middle of a section line the tool is asked for again.
        if (FGraphic->SectionToolStarted()) PostMessage(22, 0);
        return;
    }
    if (YLObjType == YLOT_SectionTool) {
        SectionToolMouseUp(Shift);
        return;
    }
    // The zooming was done at the press. The release only posts the change of mode, 22 for a
    // running section tool and 2 otherwise.
    if (YLObjType == YLOT_ZoomOut) {
        PostMessage(FGraphic->SectionToolStarted() ? 22 : 2, 0);
        PostMessage(7, 0);
        return;
    }
    // A quick click is released at the press point even if the hand slipped, so both ends of it
    // agree.
    const QPoint p = settled ? At : MousePosDown;
    QRegion region;
    BeginDragDraw();
    try {
        GraphicEditing(*FGraphic).UI_LButtonUp(YLObjType, p, region, alt, ctrl, shift);
    } catch (...) {
        // Closed first and dropped second: the painter must be off the image before it goes.
        EndDragDraw();
        DropDragImage();
        throw;
    }
    EndDragDraw();
    if (YLObjType == YLOT_ZoomIn) {
        // The image belongs to the old zoom and has to go before the view changes.
        DropDragImage();
        ZoomInMouseUp(p);
    }
    // The action is finished: back to the real page, with the region the editing reported and the
    // document painted again.
    if (!PolylineBeingDrawn()) {
        DropDragImage();
        viewport()->update(region);
        InvalidateGraphic(0);
        return;
    }
    TYClass_DrawPolyLine* poly =
        dynamic_cast<TYClass_DrawPolyLine*>(GraphicEditing(*FGraphic).G4_SelectedElement());
    // At the limit the polyline ends as by a double click. No further press belongs to it, so the
    // flag is cleared at once.
    if (poly && poly->PolyPoints()->Count() >= kMaxPolyPoints) {
        MouseDblClick();
        AfterDblCL = false;
    } else if (!FPolyCapture) {
        FPolyCapture = true;
        viewport()->setMouseTracking(true);
        viewport()->grabMouse();
    }
}

// A click doubles the zoom around its point, a drawn rectangle is fitted into the window. The mode
// is left in either case, even when the zoom is already at its limit.
void TYGPaintForm::ZoomInMouseUp(QPoint At)
{
    if (ZoomFactor < 64) {
        const qint32 dx = std::abs(MousePosDown.x() - At.x());
        const qint32 dy = std::abs(MousePosDown.y() - At.y());
        SetupScreenWorld();
        // Less than 20 pixels in either direction counts as a click: a stroke of 150 by 12 doubles
        // the zoom. It also keeps a nearly flat rectangle from asking for a huge factor.
        if (dx < 20 || dy < 20) {
            const qint32 wx = MouseRound(FScreenWorld.ConXW(MousePosDown.x()));
            const qint32 wy = MouseRound(FScreenWorld.ConYW(MousePosDown.y()));
            SetZoomAndAddView(wx, wy, MousePosDown.x(), MousePosDown.y(), ZoomFactor * 2);
        } else {
            // The rectangle may be drawn in any direction. Pressed at (300, 200) and released at
            // (100, 80), it has its corner at (100, 80), the size 200 by 120 and its centre at
            // (200, 140).
            const qint32 x1 = std::min(MousePosDown.x(), At.x());
            const qint32 y1 = std::min(MousePosDown.y(), At.y());
            // Only the size counts for the fit, so the sign of the difference is dropped.
            const qint32 ww =
                std::abs(MouseRound(FScreenWorld.ConXW(x1 + dx)) - MouseRound(FScreenWorld.ConXW(x1)));
            const qint32 wh =
                std::abs(MouseRound(FScreenWorld.ConYW(y1 + dy)) - MouseRound(FScreenWorld.ConYW(y1)));
            const double factor = CalcFitZoomFactor(ww, wh);
            const qint32 cx = MouseRound(FScreenWorld.ConXW(x1 + dx / 2));
            const qint32 cy = MouseRound(FScreenWorld.ConYW(y1 + dy / 2));
            SetZoomAndAddView(cx, cy, 0, 0, factor);
        }
    }
    PostMessage(FGraphic->SectionToolStarted() ? 22 : 2, 0);
}

void TYGPaintForm::PanMouseUp()
{
    // The scroll bars were moved during the drag, so the conversion has to be set up again before
    // the middle of the window is converted.
    SetupScreenWorld();
    const qint32 cx = MouseRound(FScreenWorld.ConXW(ClientDrawWidth() / 2));
    const qint32 cy = MouseRound(FScreenWorld.ConYW(ClientDrawHeight() / 2));
    // The place reached by panning is added as a view with the zoom unchanged, as the zoom tools
    // do through SetZoomAndAddView.
    FGraphic->GraphicPage()->AddView(cx, cy, ZoomFactor);
    PostMessage(7, 0);
    FPanActive = false;
    const TIntRect& r = ScrollFeedbackRect;
    if (std::abs(r.Right - r.Left) >= 1 || std::abs(r.Bottom - r.Top) >= 1) {
        InvRect = r;
        RectRedraw();
    }
}

void TYGPaintForm::SectionToolMouseUp(Qt::KeyboardModifiers Shift)
{
    TYO_SectionTool* tool = FGraphic->SectionTool();
    // Closes the line by the same message as the popup's item when the tool finds that it can
    // connect. Shift holds this back, so the user can go on adding.
    if (tool && tool->CheckAutoConnect2() && !(Shift & Qt::ShiftModifier)) PostMessage(23, 0);
}

void TYGPaintForm::SectionToolEnd()
{
    if (!FGraphic || !FGraphic->SectionTool()) return;
    TYO_SectionTool* tool = FGraphic->SectionTool();
    // Filled by PrepareConnection and owned here to the end of the function; the calls below only
    // borrow it.
    QuarvoPtr<TYClass_SignOutLine> outline = TY_Quarvo::CreateRoot<TYClass_SignOutLine>();
    // Nothing has been changed so far, so the section line stays as it is and can be continued.
    if (!tool->PrepareConnection(*outline)) return;
    bool add = tool->AutoFillOK;
    // With AutoFillOK the outline is used without asking. Otherwise the dialog decides, and when
    // none is registered nothing is added.
    if (!add) {
        if (IQuarvoSectionToolSignDialog* dialog = QuarvoSectionToolSignDialog())
            add = dialog->Execute(*FGraphic, *outline);
    }
    BeginScreenDraw();
    if (add) {
        if (TYClass_GraphicElementar* poly = GraphicEditing(*FGraphic).UI_AddSectionToolPoly(outline.get())) {
            InvRect = poly->Runtime.ExtR;
            RectRedraw();
        }
    }
    // Done whether or not a polygon was added: the old line is cleared first, then the tool is
    // marked as started again, ready for the next line. The reverse order could lose the mark.
    GraphicEditing(*FGraphic).ResetSectionTool();
    FGraphic->SetSectionToolStarted(true);
    EndScreenDraw();
    FullScreenRedraw();
    PostMessage(22, 0);
}

// ---- Long press -----------------------------------------------------------------------------------

void TYGPaintForm::StartMouseTimer(QPoint At)
{
    // Connected once only. A second connection would count each tick twice and halve the time of
    // the long press.
    if (!FMouseTimerConnected) {
        FMouseTimerConnected = true;
        // An interval set from outside is kept; only an unset one gets 150 ms. With that the first
        // tick ends the click phase, and eleven ticks, 1650 ms, make a long press.
        if (FMouseTimer.interval() == 0) FMouseTimer.setInterval(150);
        connect(&FMouseTimer, &QTimer::timeout, this, &TYGPaintForm::MouseTimerHit);
    }
    // Starting a running timer begins its interval anew, so every press gets the full time.
    FMouseTimer.start();
    MouseTimerMousePos = At;
    MouseTimerMSLeft = 0;
}

bool TYGPaintForm::MouseTimerSettled() const
{
    // A stopped timer counts as settled, so moves without a press, as between the points of a
    // polyline, are taken where they are.
    return !FMouseTimer.isActive() || MouseTimerMSLeft > 0;
}

void TYGPaintForm::MouseTimerHit()
{
    ++MouseTimerMSLeft;
    if (MouseTimerMSLeft < kLongPressTicks) return;
    // Stopped before the position is compared: a press that has moved gets no second chance.
    FMouseTimer.stop();
    // The last position the surface saw: a global cursor is not available
    // everywhere.
    if (FLastMovePos != MouseTimerMousePos) return;
    // The button is still down, but the action is over; otherwise the moves up to the release
    // could scroll the page.
    MouseLButtonDown = false;
    MouseDblClick();
    AfterDblCL = false;
}

// ---- Double click ---------------------------------------------------------------------------------

void TYGPaintForm::MouseDblClick()
{
    // Meant for a press that follows the double click. The callers here expect none and clear it
    // right after the call; a new caller has to do the same.
    AfterDblCL = true;
    if (!FGraphic || YLObjType == YLOT_PolyEdit || YLObjType == YLOT_PAN) return;
    // Nothing can be edited, so the double click is passed on as message 25.
    if (!FGraphic->CanEdit()) {
        PostMessage(25, 0);
        return;
    }
    // Noted before the call, because the decision below depends on the mode in which the click was
    // made.
    const quint8 mode = YLObjType;
    bool handled = false;
    BeginDragDraw();
    try {
        handled = GraphicEditing(*FGraphic).UI_LButtonDblClk(FLastMovePos, mode, InvRect);
    } catch (...) {
        EndDragDraw();
        // Unlike the other handlers this one also runs from the timer and from Escape, outside the
        // cleanup of MouseEvent, so it releases the mouse itself.
        ReleasePolyCapture();
        DropDragImage();
        throw;
    }
    EndDragDraw();
    // A polyline that is still being drawn keeps the mouse and its image.
    if (!PolylineBeingDrawn()) {
        ReleasePolyCapture();
        DropDragImage();
    }
    if (handled) {
        if (mode == YLOT_Null || mode == YLOT_DrawPolyLine || mode == YLOT_PenTool) {
            ReleasePolyCapture();
            YLObjType = YLOT_Null;
            // The button of the second click is still down. Its release must not reach the
            // document, which is already in the selection mode.
            MouseUpAfterPolyInsert = true;
            if (FMsgWin) {
                // Sent and not posted: the window has handled the change of mode before the page
                // is painted below. An event sent this way stays with the caller and may live on
                // the stack.
                TGrfSurfaceEvent event(2, 0);
                QCoreApplication::sendEvent(FMsgWin, &event);
            }
        }
        RectRedraw();
    }
}

// ---- Popup ----------------------------------------------------------------------------------------

void TYGPaintForm::CreatePopUp()
{
    // Made at the first need and owned by the surface, which is its parent.
    if (!FPopup) {
        FPopup = new QMenu(this);
        FPopup->setObjectName(QStringLiteral("PopupMenu"));
        for (int i = 0; i < int(std::size(kPopupItems)); ++i) {
            QAction* item = FPopup->addAction(QString());
            item->setObjectName(QLatin1String(kPopupItems[i].Name));
            // The index is captured by value, since the loop variable is gone when the item is
            // chosen.
            connect(item, &QAction::triggered, this, [this, i]() {
                // Nothing may leave a slot: the error is shown.
                try {
                    PopupAction(i);
                } catch (...) {
                    QStringList lines;
                    GetQuarvoErrorLines(std::current_exception(), lines);
                    ShowMessageDlg(lines.join(QLatin1Char('\n')), GetResString(3606), mtError);
                }
            });
        }
    }
    // The captions are read again at every call and not only at creation, so an existing menu
    // takes up changed texts.
    const QList<QAction*> items = FPopup->actions();
    for (int i = 0; i < items.size(); ++i)
        items[i]->setText(GetResString(kPopupItems[i].Caption));
}

bool TYGPaintForm::G4_RightInfoOK(QPoint WorldPoint, TYL_RightInfo& Info) const
{
    // The caller's info is emptied even when nothing is hit.
    Info = TYL_RightInfo();
    if (!FGraphic) return false;
    // The catching distance is three device pixels expressed in world units, but at least 3 units.
    // Far zoomed in, three pixels could round to 0 and thin lines could hardly be hit.
    const qint32 selWide =
        std::max<qint32>(3, std::abs(MouseRound(FScreenWorld.ConXW(3)) - MouseRound(FScreenWorld.ConXW(0))));
    TYClass_GraphicObjects* list = FGraphic->GraphicObjects();
    TYClass_GraphicElementar* hit = list->GetSelectableElementOrGroupByMouse(WorldPoint, selWide);
    if (!hit) return false;
    hit->GetRightInfo(FGraphic->GraphicPage(), WorldPoint, Info);
    // Set after the element has filled in its part, so the entry names the element that was hit.
    Info.RightElement = hit;
    return true;
}

// Sets the visible items from RightInfo and returns false when none is left, so no empty menu
// opens. It must run after the hit test.
bool TYGPaintForm::PopupMenuPopup()
{
    CreatePopUp();
    // Null when nothing was hit, as can happen with the section tool. Each item that needs an
    // element checks for it.
    auto* element = dynamic_cast<TYClass_GraphicElementar*>(RightInfo.RightElement);
    const quint16 type = element ? element->ElementType() : 0;
    const bool quick = FGraphic->IsQuickLayout();
    bool show[std::size(kPopupItems)] = {};
    show[kPopRefresh] = !quick && element && IsObjectFrameType(type);
    show[kPopInput] = false;  // "to data input" has no reaction yet.
    // A line needs at least two items before it can be closed.
    show[kPopLayerSelEnd] = YLObjType == YLOT_SectionTool && FGraphic->SectionTool() &&
                            FGraphic->SectionTool()->SectionToolItemCount() > 1;
    // Both are asked for: the element must have something to export now, and its class must be
    // able to do it. PopupAction uses that same interface.
    const bool exports =
        element && element->CanExportToExcel() && dynamic_cast<IQuarvoReportFileExport*>(element);
    show[kPopExcel] = exports;
    show[kPopExplorer] = element && type == YLOT_DrawVarPicture && RightInfo.RightIParam >= 0;
    show[kPopToSFrame] = element && IsObjectFrameType(type);
    show[kPopPrintSystemFrame] = false;  // "Copy frame" has no action yet.
    show[kPopCSV] = exports;
    const QList<QAction*> items = FPopup->actions();
    bool any = false;
    for (int i = 0; i < items.size(); ++i) {
        items[i]->setVisible(show[i]);
        any = any || show[i];
    }
    if (any && element) {
        // The element blinks once: painted inverted, then as it was.
        FLastBlinked = element;
        const QRect area = WorldRectToScreen(element->Runtime.ExtR);
        FBlinkElement = element;
        // repaint() paints at once. With update() the two requests would be merged into one paint
        // and the blink would not be seen.
        viewport()->repaint(area);
        FBlinkElement = nullptr;
        viewport()->repaint(area);
    }
    return any;
}

void TYGPaintForm::PopupAction(int Index)
{
    // Taken from RightInfo when the item is chosen, so it is the element of the last right click
    // and not the current selection.
    auto* element = dynamic_cast<TYClass_GraphicElementar*>(RightInfo.RightElement);
    switch (Index) {
    case kPopRefresh: {
        auto* group = dynamic_cast<TYClass_GraphicGroup*>(element);
        if (!group) return;
        // Cleared before the refresh, so that only the errors of this one are reported.
        FGraphic->EXCEPTION_ClearStack();
        group->DATA_Refresh(false);
        GraphicEditing(*FGraphic).G4_RefreshSelectedObjName();
        GraphicEditing(*FGraphic).G4_CoordChangedUnknown();
        FullScreenRedraw();
        // The errors the frame gathered, as one message of all lines.
        if (const QStringList lines = FGraphic->ExceptionStack(); !lines.isEmpty()) {
            // The list was copied above and is cleared before the throw, or the same errors would
            // be shown again next time. The handler of the menu action catches the error and shows
            // it.
            FGraphic->EXCEPTION_ClearStack();
            throw EQuarvoError::CreateList(lines);
        }
        return;
    }
    case kPopLayerSelEnd: PostMessage(23, 0); return;
    case kPopExcel:
        // The cast gives null for an element without an export and nothing happens, even if the
        // item was started while hidden.
        if (auto* e = dynamic_cast<IQuarvoReportFileExport*>(element)) e->ExportReportToExcel();
        return;
    case kPopCSV:
        if (auto* e = dynamic_cast<IQuarvoReportFileExport*>(element)) e->ExportReportToCSV();
        return;
    case kPopExplorer: PostMessage(17, 0); return;
    case kPopToSFrame: PostMessage(24, 0); return;
    default: return;
    }
}

bool TYGPaintForm::DOCUMENTS_CanPlaySelectedElement() const
{
    auto* element = dynamic_cast<TYClass_GraphicElementar*>(RightInfo.RightElement);
    return element && element->ElementType() == YLOT_DrawVarPicture;
}

void TYGPaintForm::DOCUMENTS_GetSelectedObjectScreenRect(QRect& Rect) const
{
    // Stays empty when no element is known from the last right click.
    Rect = QRect();
    auto* element = dynamic_cast<TYClass_GraphicElementar*>(RightInfo.RightElement);
    if (element) Rect = WorldRectToScreen(element->Runtime.ExtR);
}

// Asks the user and then switches the frame between its two types. False means that nothing was
// changed: no suitable frame, or not confirmed.
bool TYGPaintForm::ChangeFrameType()
{
    auto* element = dynamic_cast<TYClass_GraphicElementar*>(RightInfo.RightElement);
    if (!element || !dynamic_cast<TYClass_GraphicGroup*>(element) ||
        !IsObjectFrameType(element->ElementType()))
        return false;
    // The frame's present type is named first and the one it would get second; the two caption
    // numbers change places accordingly.
    const bool multi = element->ElementType() == YLOT_MObjectFrame;
    const QString from = GetResString(multi ? 2998 : 1032);
    const QString to = GetResString(multi ? 1032 : 2998);
    // Both placeholders become a control character first. A "%s" inside an inserted caption is
    // then not mistaken for the second placeholder.
    const QString question = GetResString(4004).replace(QStringLiteral("%s"), QStringLiteral("\x01"));
    QString text = question;
    text.replace(text.indexOf(QLatin1Char('\x01')), 1, from);
    if (text.contains(QLatin1Char('\x01'))) text.replace(text.indexOf(QLatin1Char('\x01')), 1, to);
    text += QStringLiteral("\n\n") + GetResString(4006);
    // No is the default, so closing the question by habit changes nothing.
    if (AskMessageDlg(text, GetResString(4003), MsgDlgButton(mbYes) | MsgDlgButton(mbNo), mbNo,
                      mtConfirmation) != mrYes)
        return false;
    InvRect = TIntRect();
    GraphicEditing(*FGraphic).ChangeFrame(element, InvRect);
    // These still refer to the frame as it was before the change. They are let go, so a later menu
    // command cannot reach an element that is no longer there.
    RightInfo = TYL_RightInfo();
    FLastBlinked = nullptr;
    // The cached image would still show the old frame.
    DropDragImage();
    RectRedraw();
    return true;
}

void TYGPaintForm::PaintOverlays(QPainter& Painter)
{
    // The alignment guides of a keyboard move, until the next key.
    if (FGraphic && FGraphic->UI_HasDrawPositionAligns()) {
        TQuarvoPainterDC dc(Painter, YLDT_Screen, true);
        GraphicEditing(*FGraphic).UI_DrawPositionAligns(dc, CreateScreenWorld());
    }
    if (!FBlinkElement) return;
    Painter.save();
    // Exclusive or with white turns every colour into its inverse, 3366CC into CC9933, so the
    // blink is visible on any background. save and restore keep this mode from reaching later
    // painting.
    Painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    Painter.fillRect(WorldRectToScreen(FBlinkElement->Runtime.ExtR), Qt::white);
    Painter.restore();
}

// Escape ends a polyline as a double click at the last position would; it does not discard it.
void TYGPaintForm::EscapePressed()
{
    if (!PolylineBeingDrawn()) {
        ReleasePolyCapture();
        return;
    }
    MouseDblClick();
    AfterDblCL = false;
    // A key has no mouse release after it. Left set, the flag would swallow the release of the
    // user's next click.
    MouseUpAfterPolyInsert = false;
}

// ---- Seams --------------------------------------------------------------------------------------

namespace {
// One dialog for the whole program, only referred to and not owned: whoever sets it must set null
// before it is destroyed.
IQuarvoSectionToolSignDialog* gSectionToolSignDialog = nullptr;
}

void SetQuarvoSectionToolSignDialog(IQuarvoSectionToolSignDialog* Dialog)
{
    gSectionToolSignDialog = Dialog;
}

// May return null; SectionToolEnd then adds nothing unless the tool fills in by itself.
IQuarvoSectionToolSignDialog* QuarvoSectionToolSignDialog()
{
    return gSectionToolSignDialog;
}
