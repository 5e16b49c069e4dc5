// The left mouse button with the selection and zoom tools: select by click
// or rubber band, move the selection, resize the single selected element by
// a corner. Feedback is drawn inverting on the screen, so that drawing a
// figure twice removes it.
#include "graphics/basic/QuarvoGDI.h"
#include "graphics/basic/Quarvo_GraphicEditorOptions.h"
#include "graphics/basic/TQuarvoDC.h"
#include "graphics/basic/TQuarvoPainterDC.h"
#include "graphics/basic/TWO_System.h"
#include "graphics/document/TYClass_Graphic.h"
#include "graphics/document/TYClass_GraphicGroup.h"
#include "graphics/document/editing/TYClass_Graphic_EditingHelpers.h"

#include <cmath>

using QuarvoEditing::AsGroup;

namespace {

constexpr quint16 kSelectionTool = YLOT_Null;
constexpr quint16 kZoomTool = YLOT_ZoomIn;

QPoint ToWorld(const TWO_System* World, QPoint Device)
{
    if (!World) return Device;
    return {qint32(std::lround(World->ConXW(Device.x()))), qint32(std::lround(World->ConYW(Device.y())))};
}

qint32 WorldLength(const TWO_System* World, qint32 Pixels)
{
    if (!World) return Pixels;
    return qint32(std::lround(std::abs(World->ConToW(Pixels))));
}

// The dotted black pen in the inverting mode; the previous state comes back.
class TFeedbackPen {
public:
    explicit TFeedbackPen(TQuarvoDC& DC) : FDC(DC), FSaved(DC.SaveDC())
    {
        DC.SetROP2(R2_NOTXORPEN);
        DC.SelectPen(TQuarvoPen::Cosmetic(PS_DOT, kWinBlack));
        DC.SelectBrush(TQuarvoBrush::Hollow());
    }
    ~TFeedbackPen() { FDC.RestoreDC(FSaved); }
    TFeedbackPen(const TFeedbackPen&) = delete;
    TFeedbackPen& operator=(const TFeedbackPen&) = delete;

private:
    TQuarvoDC& FDC;
    int FSaved;
};

TIntRect Normalised(QPoint A, QPoint B)
{
    return {std::min(A.x(), B.x()), std::min(A.y(), B.y()), std::max(A.x(), B.x()), std::max(A.y(), B.y())};
}

// The drag feedback of the tool at the offset: the rubber band from the
// start to At, a corner drag of the single selected element, or the
// outlines of every selected element moved.
void DrawFeedback(TYClass_Graphic& Doc, quint16 Tool, TYL_FaxMode Mode, QPoint At, qint32 DX, qint32 DY)
{
    TQuarvoDC* dc = Doc.UIScreenDC;
    const TWO_System* world = Doc.UIScreenWorld;
    if (!dc || !world) return;
    TFeedbackPen pen(*dc);
    if (Tool == kZoomTool || (Doc.G4_ActCorner == 0 && Doc.G4_CountSelected == 0)) {
        world->Rectangle(*dc, Normalised(Doc.G4_OriMousePosLeftClick, At));
        return;
    }
    if (Doc.G4_ActCorner != 0) {
        if (TYClass_GraphicElementar* e = Doc.G4_SelectedElement())
            e->DrawFaks(*dc, Mode, *world, Doc.G4_ActCorner, DX, DY);
        return;
    }
    const quint8 layer = Doc.ActLayer();
    const bool all = Doc.LAYER_AllEnabled();
    TYClass_GraphicObjects* list = Doc.GraphicObjects();
    for (int i = 0; i < list->Count(); ++i) {
        TYClass_GraphicElementar* e = list->ElementAt(i);
        if (e->IsSelected(layer, all)) {
            e->DrawFaks(*dc, Mode, *world, 0, DX, DY);
        } else if (TYClass_GraphicGroup* g = AsGroup(e)) {
            for (int c = 0; c < g->ChildCount(); ++c)
                if (g->Child(c)->IsSelected(layer, all)) g->Child(c)->DrawFaks(*dc, Mode, *world, 0, DX, DY);
        }
    }
}

}  // namespace

bool TYClass_Graphic::HitSelectionCorner(QPoint WorldPoint, qint32 SelWide)
{
    const TYClass_GraphicElementar* e = G4_SelectedElement();
    if (!e || !e->GetBasic()) return false;
    const TYClass_GraphicBasic* b = e->GetBasic();
    auto near = [&](QPoint C) {
        return std::abs(WorldPoint.x() - C.x()) <= SelWide && std::abs(WorldPoint.y() - C.y()) <= SelWide;
    };
    std::vector<std::pair<quint8, QPoint>> corners;
    if (e->ElementType() == YLOT_DrawLine) {
        corners = {{1, {b->XPos(), b->YPos()}}, {4, {b->XPos() + b->XWide(), b->YPos() + b->YWide()}}};
    } else {
        const TIntRect& r = e->Runtime.ExtR;
        corners = {
            {1, {r.Left, r.Top}}, {2, {r.Right, r.Top}}, {3, {r.Left, r.Bottom}}, {4, {r.Right, r.Bottom}}};
    }
    for (const auto& [corner, point] : corners)
        if (near(point)) {
            G4_ActCorner = corner;
            G4_OriMousePosLeftClick = point;
            G4_OldMousePos = point;
            return true;
        }
    return false;
}

void TYClass_Graphic::UI_LButtonDown(quint16 Tool, QPoint Point, bool Alt, bool Ctrl, bool Shift)
{
    ClearNewUpdateRect();
    const QPoint p = ToWorld(UIScreenWorld, Point);
    const qint32 selWide = std::max<qint32>(3, WorldLength(UIScreenWorld, GraphicEditorOptions().MarkerWide));
    G4_OriMousePosLeftClick = p;
    G4_OldMousePos = p;
    G4_MouseLButtonOK = false;
    G4_FirstMouseMove = true;
    G4_OldByX = G4_OldByY = 0;
    G4_ActByX = G4_ActByY = 0;
    G4_SingleSelectedGroup = nullptr;
    G4_ActCorner = 0;
    if (Tool != kSelectionTool && Tool != kZoomTool) return;
    // In a quick layout, and with Alt and Ctrl, the release looks for a link.
    const bool linkClick = Tool == kSelectionTool && (!CanEdit() || (Alt && Ctrl));
    if (Tool == kSelectionTool && !linkClick)
        if (!HitSelectionCorner(p, selWide)) SelectByClick(p, selWide, Ctrl, Shift);
    G4_MouseLButtonOK = true;
}

void TYClass_Graphic::UI_LButtonMouseMove(quint16 Tool, QPoint Point, bool Shift)
{
    const QPoint p = ToWorld(UIScreenWorld, Point);
    if (!G4_MouseLButtonOK || (Tool != kSelectionTool && Tool != kZoomTool)) {
        PostWindowMessage(3, 2);
        return;
    }
    if (p == G4_OldMousePos) return;
    const qint32 world2 = WorldLength(UIScreenWorld, 2);
    if (!G4_FirstMouseMove) DrawFeedback(*this, Tool, fm_erase, G4_OldMousePos, G4_OldByX, G4_OldByY);
    qint32 dx = p.x() - G4_OriMousePosLeftClick.x();
    qint32 dy = p.y() - G4_OriMousePosLeftClick.y();
    if (Tool == kSelectionTool && G4_CountSelected > 0)
        CheckByXByY(G4_ActCorner, false, Shift, world2, dx, dy);
    G4_ActByX = dx;
    G4_ActByY = dy;
    G4_OldByX = dx;
    G4_OldByY = dy;
    DrawFeedback(*this, Tool, fm_draw, p, dx, dy);
    G4_RubberBand = Normalised(G4_OriMousePosLeftClick, p);
    G4_OldMousePos = p;
    G4_FirstMouseMove = false;
    if (Tool == kSelectionTool && G4_CountSelected > 0) {
        if (TYClass_GraphicElementar* e = G4_SelectedElement()) {
            e->SetPosPoint(2, G4_ActCorner, dx, dy);
            PostWindowMessage(3, 1);
        } else {
            PostWindowMessage(3, 3);
        }
    }
}

void TYClass_Graphic::UI_LButtonUp(quint16 Tool, QPoint Point, QRegion& InvalidRegion, bool Alt, bool Ctrl,
                                   bool Shift)
{
    if (!G4_MouseLButtonOK) return;
    G4_MouseLButtonOK = false;
    QPoint p = ToWorld(UIScreenWorld, Point);
    // The feedback goes first: drawn once more it is gone.
    if (!G4_FirstMouseMove) DrawFeedback(*this, Tool, fm_erase, G4_OldMousePos, G4_OldByX, G4_OldByY);
    G4_FirstMouseMove = true;
    if (Tool == kZoomTool) return;
    if (Tool != kSelectionTool) return;
    if (!CanEdit() || (Alt && Ctrl)) return;
    if (p == G4_OriMousePosLeftClick) return;
    const qint32 world2 = WorldLength(UIScreenWorld, 2);
    ClearNewUpdateRect();
    if (G4_ActCorner == 0 && G4_CountSelected == 0) {
        // A band beyond the view is clipped to it.
        if (UIScreenWorld) {
            const double x1 = std::min(UIScreenWorld->WorldX1, UIScreenWorld->WorldX2);
            const double x2 = std::max(UIScreenWorld->WorldX1, UIScreenWorld->WorldX2);
            const double y1 = std::min(UIScreenWorld->WorldY1, UIScreenWorld->WorldY2);
            const double y2 = std::max(UIScreenWorld->WorldY1, UIScreenWorld->WorldY2);
            p.setX(std::clamp(p.x(), qint32(std::lround(x1)), qint32(std::lround(x2))));
            p.setY(std::clamp(p.y(), qint32(std::lround(y1)), qint32(std::lround(y2))));
        }
        G4_RubberBand = Normalised(G4_OriMousePosLeftClick, p);
        SelectElementsInRect(G4_RubberBand);
        G4_SelectionChangedSelectUnknown();
        return;
    }
    qint32 dx = p.x() - G4_OriMousePosLeftClick.x();
    qint32 dy = p.y() - G4_OriMousePosLeftClick.y();
    CheckByXByY(G4_ActCorner, false, Shift, world2, dx, dy);
    if (dx == 0 && dy == 0) return;
    const std::unique_ptr<TQuarvoDC> dc = CreateScreenInfoDC();
    if (G4_ActCorner == 0) {
        IntMoveSelectedObjects(dc.get(), dx, dy);
        PostWindowMessage(26, 1);
        if (UIScreenWorld) CalcInvRgn(*UIScreenWorld, InvalidRegion);
        IsBadGraph = true;
        StoreToBackStream(QString(), 1524, false);
        G4_ActByX = G4_ActByY = 0;
        if (G4_CountSelected > 1) PostWindowMessage(3, 3);
        return;
    }
    TYClass_GraphicElementar* e = G4_SelectedElement();
    if (!e) return;
    e->CornerMove(*dc, G4_ActCorner, Ctrl, dx, dy, world2);
    SetGRLPagesC();
    G4_CoordChangedUnknown();
    PostWindowMessage(26, 1);
    if (UIScreenWorld) CalcInvRgn(*UIScreenWorld, InvalidRegion);
    IsBadGraph = true;
    StoreToBackStream(QString(), 1525, false);
}

bool TYClass_Graphic::UI_LButtonDblClk(QPoint Point, quint16 Tool, TIntRect& InvalidRect)
{
    InvalidRect = TIntRect();
    if (Tool != kSelectionTool && Tool != YLOT_PenTool) return false;
    G4_MouseLButtonOK = false;
    if (TYClass_GraphicElementar* e = G4_SelectedElement();
        e && e->MOUSE_DblClickHandled(ToWorld(UIScreenWorld, Point)))
        return true;
    PostWindowMessage(25, 0);
    return false;
}
