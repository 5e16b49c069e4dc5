// Where the elements are: moves of the selection, snapping, the alignment
// guides of a drag, the move to another layer and a new page size.
#include "graphics/document/editing/TQuarvoGraphicEditing.h"

#include "core/TY_ClassRegistry.h"
#include "core/TY_QuarvoDialogs.h"
#include "foundation/helpers/Ext_math.h"
#include "graphics/basic/QuarvoGDI.h"
#include "graphics/basic/Quarvo_GraphicEditorOptions.h"
#include "graphics/basic/TQuarvoDC.h"
#include "graphics/basic/TQuarvoPainterDC.h"
#include "graphics/basic/TWO_System.h"
#include "graphics/basic/TYClass_ScaleParams.h"
#include "graphics/document/TYClass_Graphic.h"
#include "graphics/document/TYClass_GraphicGroup.h"
#include "graphics/document/editing/TYClass_Graphic_EditingHelpers.h"
#include "graphics/document/elements/TYClass_DrawLine.h"

#include <cmath>
#include <optional>

using QuarvoEditing::AsGroup;
using QuarvoEditing::kGroupClassID;
using QuarvoEditing::TwoPixelWorld;

namespace {

// Red 96, green 96, blue 255.
constexpr TWinColor kAlignLineColor = 16736352;

}  // namespace

// Clears the move status of the whole list before and after the pass, so no mark from an earlier
// move influences this one and none is left for the next. MovedWithSelection decides for each
// selected element whether it is moved here. DX and DY are applied as given; checking them against
// limits is up to the caller, as UI_KeyboardMoveSelectedObjects does.
void TQuarvoGraphicEditing::IntMoveSelectedObjects(TQuarvoDC* DC, qint32 DX, qint32 DY)
{
    const quint8 layer = FGraphic.ActLayer();
    const bool all = FGraphic.LAYER_AllEnabled();
    TYClass_GraphicObjects* list = FGraphic.GraphicObjects();
    auto resetAll = [list] {
        for (int i = 0; i < list->Count(); ++i)
            list->ElementAt(i)->ResetMoveStatus();
    };
    auto move = [&](TYClass_GraphicElementar& E) {
        E.MoveBy(DX, DY);
        // DC is only a switch here, nothing is drawn on it. With null the elements still move, but
        // their world coordinates are not recalculated and no refresh rectangle is collected.
        if (DC) {
            E.CalcWorldCoord();
            FGraphic.AddNewUpdateRect(E.CalculateScreenRefreshRectangle());
        }
    };
    resetAll();
    for (TYClass_GraphicElementar* e : FGraphic.SelectionListInListOrder(false))
        if (QuarvoEditing::MovedWithSelection(*list, *e, layer, all)) move(*e);
    resetAll();
}

bool TQuarvoGraphicEditing::UI_KeyboardMoveSelectedObjects(qint32 DX, qint32 DY, QRegion& InvalidRegion)
{
    // The check may change DX and DY in place, so the zero test has to follow it: a move that is
    // cut down to nothing stores no step and returns false.
    FGraphic.CheckByXByY(0, false, false, TwoPixelWorld(FGraphic.UIScreenWorld), DX, DY);
    if (DX == 0 && DY == 0) return false;
    // Has to come before the move, which adds the new rectangles that CalcInvRgn then turns into
    // the region.
    FGraphic.ClearNewUpdateRect();
    const std::unique_ptr<TQuarvoDC> dc = CreateScreenInfoDC();
    IntMoveSelectedObjects(dc.get(), DX, DY);
    // Without a screen world InvalidRegion stays as it was, but the move is still made, stored and
    // reported with true.
    if (FGraphic.UIScreenWorld) FGraphic.CalcInvRgn(*FGraphic.UIScreenWorld, InvalidRegion);
    FGraphic.IsBadGraph = true;
    G4_CoordChangedUnknown();
    StoreToBackStream(QString(), 1524, false);
    return true;
}

namespace {

// The nearest snap point of the asked elements; on equal distance the later
// element wins.
class TSnapWinner {
public:
    TSnapWinner(TYClass_GraphicPage* Page, const TYClass_GraphicElementar* Excluded, QPoint Point)
        : FPage(Page), FExcluded(Excluded), FPoint(Point)
    {
    }
    void Ask(const TYClass_GraphicElementar& E)
    {
        if (&E == FExcluded) return;
        QPoint snap;
        if (!E.SnapPoint(FPage, FPoint, snap)) return;
        const double d = PointDistance(FPoint, snap);
        // The first offer is taken through the Winner test, so the starting value of FBest is not
        // used. With distances 5, 3 and 3 the third offer wins, which makes the result depend on
        // the order of asking.
        if (!Winner || d <= FBest) {
            FBest = d;
            Winner = snap;
        }
    }
    std::optional<QPoint> Winner;

private:
    TYClass_GraphicPage* FPage;
    const TYClass_GraphicElementar* FExcluded;
    QPoint FPoint;
    double FBest = 0;
};

// Every element asked, without the extent index: what debug builds check
// the index's answer against.
[[maybe_unused]] std::optional<QPoint> PlainSnap(const TYClass_Graphic& Doc,
                                                 const TYClass_GraphicElementar* Excluded, QPoint Point)
{
    TSnapWinner snap(Doc.GraphicPage(), Excluded, Point);
    const TYClass_GraphicObjects* list = Doc.GraphicObjects();
    for (int i = 0; i < list->Count(); ++i) {
        const TYClass_GraphicElementar* e = list->ElementAt(i);
        if (!e) continue;
        // Only one level is opened: a child that is itself a group is asked as a single element.
        // The cast is needed because AsGroup takes a pointer to non-const.
        if (const TYClass_GraphicGroup* g = AsGroup(const_cast<TYClass_GraphicElementar*>(e))) {
            for (int c = 0; c < g->ChildCount(); ++c)
                if (const TYClass_GraphicElementar* child = g->Child(c)) snap.Ask(*child);
        } else {
            snap.Ask(*e);
        }
    }
    return snap.Winner;
}

}  // namespace

// Point is both input and result: it is replaced by the winning snap point on true and left
// unchanged on false.
bool TQuarvoGraphicEditing::G4_FindASnap(const TYClass_GraphicElementar* ExcludedElement, QPoint& Point) const
{
    TSnapWinner snap(FGraphic.GraphicPage(), ExcludedElement, Point);
    // The list's extent index: snapping runs for every element on every
    // mouse move. A group of the group class (AsGroup's test, its registry
    // look-up made once) is asked through its children, any other element
    // itself; an element whose extent widened by the tolerance misses the
    // point is passed over where it says it may, as the base test would.
    using TEntry = TYClass_GraphicObjects::TExtentIndexEntry;
    const TY_ClassInfo* groupClass = QuarvoClassRegistry().GetQuarvoClass(kGroupClassID);
    const qint64 t = GraphicEditorOptions().SnapTolerance;
    const qint64 x = Point.x(), y = Point.y();
    // Carries the decision on a group entry over to the child entries after it, so the index has
    // to list children behind their own group. Either the group is passed over and its children
    // are asked, or the group is asked and its children are passed over. If the class look-up
    // gives null, groups are asked themselves.
    bool askChildren = false;
    for (const TEntry& entry : FGraphic.GraphicObjects()->ExtentIndex()) {
        if (entry.Flags & TEntry::kGroup) {
            askChildren = groupClass && entry.Element->ClassType().InheritsFrom(*groupClass);
            if (askChildren) continue;
        } else if ((entry.Flags & TEntry::kGroupChild) && !askChildren) {
            continue;
        }
        // With a tolerance of 5 and Left at 100, x = 95 is still asked and x = 94 is passed over.
        // The 64-bit values keep the widened edges from overflowing near the 32-bit limits. An
        // entry without kBounded is asked wherever the point lies.
        const TIntRect& r = entry.Rect;
        if ((entry.Flags & TEntry::kBounded) &&
            (x < r.Left - t || x > r.Right + t || y < r.Top - t || y > r.Bottom + t))
            continue;
        snap.Ask(*entry.Element);
    }
    // Equal distances go to the later element, so this also holds the index to the order of the
    // list. Where asserts are compiled in, each call pays for the full scan as well.
    Q_ASSERT(snap.Winner == PlainSnap(FGraphic, ExcludedElement, Point));
    if (!snap.Winner) return false;
    Point = *snap.Winner;
    return true;
}

// Compares the selection's extent with every unselected element and records which edges coincide.
// The old edges are dropped at once, so guides already on screen must be undrawn before this runs,
// or their positions are lost. The reference is the extent of the single selected element, or the
// summed extent of two or more; without either the result is false and no edge is set.
bool TQuarvoGraphicEditing::UI_CheckShowPositionAligns()
{
    FGraphic.PositionAlignEdges = TYL_PositionAlignEdges();
    if (!GraphicEditorOptions().ShowAlignLines) return false;
    TIntRect ref;
    if (const TYClass_GraphicElementar* single = G4_SelectedElement())
        ref = single->Runtime.ExtR;
    else if (FGraphic.G4_CountSelected < 2 || !FGraphic.MultiSelected()->GetExtRSumme(ref))
        return false;
    TYL_PositionAlignEdges& a = FGraphic.PositionAlignEdges;
    for (const TYClass_GraphicElementar* e : FGraphic.GraphicObjects()->AllElements()) {
        // The selected elements have to be left out, since they would match their own edges.
        if (e->IsSelected(FGraphic.ActLayer(), FGraphic.LAYER_AllEnabled())) continue;
        const TIntRect& r = e->Runtime.ExtR;
        // Edges must be exactly equal, and like is compared only with like: with ref.Left at 200,
        // another Left at 200 gives a guide, a Right at 200 does not. Later matches could only
        // repeat the same value, so the first one is enough.
        if (!a.EdgeLeft && r.Left == ref.Left) a.Edges.Left = r.Left, a.EdgeLeft = true;
        if (!a.EdgeTop && r.Top == ref.Top) a.Edges.Top = r.Top, a.EdgeTop = true;
        if (!a.EdgeRight && r.Right == ref.Right) a.Edges.Right = r.Right, a.EdgeRight = true;
        if (!a.EdgeBottom && r.Bottom == ref.Bottom) a.Edges.Bottom = r.Bottom, a.EdgeBottom = true;
    }
    return a.Any();
}

// Draws each recorded edge as a line across the whole page.
void TQuarvoGraphicEditing::UI_DrawPositionAligns(TQuarvoDC& DC, const TWO_System& World) const
{
    const TYL_PositionAlignEdges& a = FGraphic.PositionAlignEdges;
    if (!a.Any()) return;
    const qint32 pageX = FGraphic.GetPageSizeX();
    const qint32 pageY = FGraphic.GetPageSizeY();
    const int saved = DC.SaveDC();
    // In this mode a second drawing of the same line restores the pixels under it, which is what
    // UI_UnDrawPositionAligns relies on. SaveDC and RestoreDC keep the mode and the pen from
    // reaching the caller's later drawing.
    DC.SetROP2(R2_NOTXORPEN);
    DC.SelectPen(TQuarvoPen::Cosmetic(PS_SOLID, kAlignLineColor));
    auto vertical = [&](qint32 X) { World.Line(DC, X, 0, X, pageY); };
    auto horizontal = [&](qint32 Y) { World.Line(DC, 0, Y, pageX, Y); };
    if (a.EdgeLeft) vertical(a.Edges.Left);
    if (a.EdgeRight) vertical(a.Edges.Right);
    if (a.EdgeTop) horizontal(a.Edges.Top);
    if (a.EdgeBottom) horizontal(a.Edges.Bottom);
    DC.RestoreDC(saved);
}

// Erases by drawing again, so World and the recorded edges must be the same as when the guides
// were drawn. The edges are cleared afterwards; a second call then does nothing instead of
// bringing the lines back.
void TQuarvoGraphicEditing::UI_UnDrawPositionAligns(TQuarvoDC& DC, const TWO_System& World)
{
    if (!FGraphic.PositionAlignEdges.Any()) return;
    UI_DrawPositionAligns(DC, World);
    FGraphic.PositionAlignEdges = TYL_PositionAlignEdges();
}

// The target is read from ChgLayer, which has to be set before the call. Every element of the list
// is handed to ChangeLayer; the loop itself does not look at the selection.
void TQuarvoGraphicEditing::SetNewLayerForSelectedObjects()
{
    const quint8 target = FGraphic.GraphicLayers()->Layers()->ChgLayer;
    TYClass_GraphicObjects* list = FGraphic.GraphicObjects();
    for (int i = 0; i < list->Count(); ++i)
        list->ElementAt(i)->ChangeLayer(target, true);
    // The moved elements left the active layer.
    if (!FGraphic.LAYER_AllEnabled()) SetAllSelectionFlag(false);
    FGraphic.IsBadGraph = true;
    StoreToBackStream(QString(), 1610, false);
    G4_SelectionChangedSelectUnknown();
}

// Expects the new size in PageSizeX and PageSizeY and the previous one still in OldPageSizeX and
// OldPageSizeY, and passes both to every element. No back step is stored here.
void TQuarvoGraphicEditing::SetNewPage()
{
    TYClass_PageParams* params = FGraphic.GraphicPage()->PageParams();
    const qint32 newX = params->PageSizeX();
    const qint32 newY = params->PageSizeY();
    TYClass_GraphicObjects* list = FGraphic.GraphicObjects();
    for (int i = 0; i < list->Count(); ++i)
        list->ElementAt(i)->PageSizeChanged(params->OldPageSizeX, params->OldPageSizeY, newX, newY);
    // The old size catches up only after all elements have been told, so that a repeated call
    // passes equal sizes.
    params->OldPageSizeX = newX;
    params->OldPageSizeY = newY;
    FGraphic.CalcAllDraw();
    FGraphic.IsBadGraph = true;
    G4_CoordChangedUnknown();
}

void TQuarvoGraphicEditing::SetNewPage(qint32 Width, qint32 Height)
{
    TYClass_PageParams* params = FGraphic.GraphicPage()->PageParams();
    // The old size has to be saved before the setters overwrite it. CanSetNewPage is not asked
    // here, so a caller that wants the elements' consent must ask first.
    params->OldPageSizeX = params->PageSizeX();
    params->OldPageSizeY = params->PageSizeY();
    params->SetPageSizeX(Width);
    params->SetPageSizeY(Height);
    SetNewPage();
}

// The first element that refuses decides; an empty list accepts any size. Nothing is changed.
bool TQuarvoGraphicEditing::CanSetNewPage(qint32 Width, qint32 Height) const
{
    const qint32 oldX = FGraphic.GetPageSizeX();
    const qint32 oldY = FGraphic.GetPageSizeY();
    TYClass_GraphicObjects* list = FGraphic.GraphicObjects();
    for (int i = 0; i < list->Count(); ++i)
        if (!list->ElementAt(i)->PageSizeCanChange(oldX, oldY, Width, Height)) return false;
    return true;
}

void TQuarvoGraphicEditing::SetActiveGraphPage(qint32 Page)
{
    ClearScreenBuffers();
    TPageInformation& info = FGraphic.GraphicPage()->PageInformation;
    // Pages count from 1. With 3 pages, 0 and 4 both lead to page 1, and so does any number when
    // PageCount is 0.
    if (Page < 1 || Page > info.PageCount) Page = 1;
    info.LinkMapItemsPageNumber = Page;
    info.CurrentPage = Page;
}

namespace {

bool IsLine(const TYClass_GraphicElementar& E)
{
    return E.ElementType() == YLOT_DrawLine;
}

bool IsHalvedSize(const TYClass_GraphicElementar& E)
{
    return E.ElementType() == YLOT_DrawEllipse || E.ElementType() == YLOT_DrawSymbol;
}

// The typed points of a line inside the group's rectangle.
void ClampToGroup(const TYClass_GraphicGroup& Group, TYL_ObjPKoord& P)
{
    const TIntRect& r = Group.Runtime.ExtR;
    // An extent may run backwards, and std::clamp needs its lower bound first. With Left 300 and
    // Right 100 the range is 100 to 300, so a typed 350 becomes 300.
    const qint32 left = std::min(r.Left, r.Right), right = std::max(r.Left, r.Right);
    const qint32 top = std::min(r.Top, r.Bottom), bottom = std::max(r.Top, r.Bottom);
    // Each end is limited on its own, so a line reaching out of the group is shortened or bent in
    // direction, not shifted as a whole.
    P.NewPointX1 = std::clamp(P.NewPointX1, left, right);
    P.NewPointX2 = std::clamp(P.NewPointX2, left, right);
    P.NewPointY1 = std::clamp(P.NewPointY1, top, bottom);
    P.NewPointY2 = std::clamp(P.NewPointY2, top, bottom);
}

// Gives null when the element has no parent of the group class.
TYClass_GraphicGroup* GroupOf(const TYClass_GraphicElementar& E)
{
    return dynamic_cast<TYClass_GraphicGroup*>(E.GetParentClass(kGroupClassID));
}

}  // namespace

// Adjusts the typed values in the page's ObjPosPoint without moving the element; ChangeObjKoord
// does the actual change. ObjPoint values are the starting position, NewPoint values the wish. A
// line inside a group is only clamped to it, while a line outside takes the general path below.
void TQuarvoGraphicEditing::CorrectPosChanging(TYClass_GraphicElementar* Element)
{
    if (!Element) return;
    TYL_ObjPKoord& p = FGraphic.GraphicPage()->ObjPosPoint;
    if (IsLine(*Element)) {
        if (const TYClass_GraphicGroup* g = GroupOf(*Element)) {
            ClampToGroup(*g, p);
            return;
        }
    }
    qint32 dx = p.NewPointX1 - p.ObjPointX1;
    qint32 dy = p.NewPointY1 - p.ObjPointY1;
    if (dx != 0 || dy != 0) {
        // The allowed difference is added back to the start: from 100 to a typed 150 gives dx =
        // 50, and if the check cuts that to 30 the field becomes 130.
        Element->CheckByXByY(0, false, false, 1, dx, dy);
        p.NewPointX1 = p.ObjPointX1 + dx;
        p.NewPointY1 = p.ObjPointY1 + dy;
    }
    qint32 sx = p.NewPointX2 - p.ObjPointX2;
    qint32 sy = p.NewPointY2 - p.ObjPointY2;
    if (sx == 0 && sy == 0) return;
    if (Element->ElementType() == YLOT_DrawCircle) {
        // A circle has one size, so only the horizontal change is checked, at corner 2 instead of
        // 4.
        sy = 0;
        Element->CheckByXByY(2, false, false, 1, sx, sy);
        p.NewPointX2 = sx;
    } else if (IsHalvedSize(*Element)) {
        sx /= 2;
        sy /= 2;
        Element->CheckByXByY(4, false, false, 1, sx, sy);
        p.NewPointX2 = sx;
        p.NewPointY2 = sy;
    } else {
        Element->CheckByXByY(4, false, false, 1, sx, sy);
        p.NewPointX2 = p.ObjPointX2 + sx;
        p.NewPointY2 = p.ObjPointY2 + sy;
    }
}

// Applies typed coordinates to one element and returns whether anything changed. NewPosition is a
// copy, so clamping it does not reach the caller. A null World skips only the region. No back step
// is stored here.
bool TQuarvoGraphicEditing::ChangeObjKoord(const TWO_System* World, TYClass_GraphicElementar* Element,
                                           QRegion& InvalidRegion, TYL_ObjPKoord NewPosition)
{
    if (!Element || !Element->GetBasic()) return false;
    TYClass_GraphicGroup* group = GroupOf(*Element);
    if (group) group->ResetMoveStatus();
    Element->SetPosPoint(1, 0, 0, 0);
    // A reference, not a copy: the differences below are taken from whatever the page's record
    // holds at that moment.
    const TYL_ObjPKoord& now = FGraphic.GraphicPage()->ObjPosPoint;
    const std::unique_ptr<TQuarvoDC> dc = CreateScreenInfoDC();
    FGraphic.ClearNewUpdateRect();
    bool changed = false;
    if (IsLine(*Element)) {
        // The old extent must be noted before the setters below move the line away from it.
        FGraphic.AddOldUpdateRect(Element->Runtime.ExtR);
        if (group) ClampToGroup(*group, NewPosition);
        TYClass_GraphicBasic* b = Element->GetBasic();
        b->SetXPos(NewPosition.NewPointX1);
        b->SetYPos(NewPosition.NewPointY1);
        // The width keeps its sign and with it the direction: a line from X 100 to X 70 gets -30.
        b->SetXWide(NewPosition.NewPointX2 - NewPosition.NewPointX1);
        b->SetYWide(NewPosition.NewPointY2 - NewPosition.NewPointY1);
        if (auto* line = dynamic_cast<TYClass_DrawLine*>(Element)) line->RotateWell();
        Element->CalcDraw(*dc);
        Element->CalcWorldCoord();
        // A line counts as changed even if the typed values equal the present ones.
        changed = true;
    } else {
        qint32 dx = NewPosition.NewPointX1 - now.ObjPointX1;
        qint32 dy = NewPosition.NewPointY1 - now.ObjPointY1;
        Element->CheckByXByY(0, false, false, 1, dx, dy);
        if (dx != 0 || dy != 0) {
            Element->MoveBy(dx, dy);
            changed = true;
        }
        qint32 sx = NewPosition.NewPointX2 - now.ObjPointX2;
        qint32 sy = NewPosition.NewPointY2 - now.ObjPointY2;
        int corner = 4;
        if (Element->ElementType() == YLOT_DrawCircle) {
            sy = 0;
            corner = 2;
        } else if (IsHalvedSize(*Element)) {
            // Whole-number division drops the remainder: a change of 5 moves the corner by 2, and
            // a change of 1 does nothing.
            sx /= 2;
            sy /= 2;
        }
        // Runs after MoveBy, so the size is checked with the element already at its new position.
        Element->CheckByXByY(corner, false, false, 1, sx, sy);
        if (sx != 0 || sy != 0) {
            Element->CornerMove(*dc, corner, false, sx, sy, 1);
            changed = true;
        }
        Element->CalcWorldCoord();
    }
    if (!changed) return false;
    if (group) group->ResetMoveStatus();
    FGraphic.AddNewUpdateRect(Element->Runtime.ExtR);
    if (World) FGraphic.CalcInvRgn(*World, InvalidRegion);
    FGraphic.IsBadGraph = true;
    G4_OneObjectKoordMessage();
    return true;
}

// Shifts the selected frames vertically so that their distances on paper match their differences
// in elevation. The leftmost one is the reference and stays in place. Returns true only if at
// least one frame was moved.
bool TQuarvoGraphicEditing::DoArangeNN()
{
    const quint8 layer = FGraphic.ActLayer();
    const bool all = FGraphic.LAYER_AllEnabled();
    TYClass_GraphicObjects* list = FGraphic.GraphicObjects();
    std::vector<TYClass_GraphicGroup*> frames;
    for (int i = 0; i < list->Count(); ++i)
        if (TYClass_GraphicElementar* e = list->ElementAt(i);
            e->ElementType() == YLOT_SObjectFrame && e->IsSelected(layer, all))
            if (TYClass_GraphicGroup* g = AsGroup(e)) frames.push_back(g);
    if (frames.size() < 2) return false;
    TYClass_GraphicGroup* reference =
        AsGroup(list->ELEMENTS_FindMostLeft(OTypeSet({YLOT_SObjectFrame}), true));
    double e0 = 0;
    qint32 y0 = 0;
    if (!reference || !reference->DATA_GetElevationInfo(e0, y0)) {
        ShowMessageDlgRes(1488, 1489, mtInformation);
        return false;
    }
    const TYClass_ScaleParams* scale = reference->INFO_GetScaleParams();
    // A missing scale becomes 0 and is then refused together with zero, negative and NaN values,
    // which keeps the division below valid.
    const double s = scale ? scale->GraphicOutScale() : 0;
    // Without a scale no elevation has a place on the paper.
    if (!(s > 0)) return false;
    FGraphic.ClearNewUpdateRect();
    const qint64 pageHeight = FGraphic.GetPageSizeY();
    bool moved = false;
    for (TYClass_GraphicGroup* frame : frames) {
        if (frame == reference) continue;
        double e = 0;
        qint32 y = 0;
        // A frame without elevation data is passed over silently, whereas a reference without it
        // ends the whole command with a message.
        if (!frame->DATA_GetElevationInfo(e, y)) continue;
        // With e0 = 100, e = 90 and s = 0.5 the frame belongs 20 below y0 in value terms, at y0 +
        // 20. If y0 is 500 and y is 505, current is 5 and the frame moves by 15 to 520.
        const double wanted = std::round((e0 - e) / s);
        const qint64 current = qint64(y) - y0;
        // Both sides are whole numbers, so the exact comparison works, and a frame already in
        // place causes no step.
        if (wanted == double(current)) continue;
        const double by = wanted - double(current);
        // A shift of more than one page height is reported with the frame's name and left undone;
        // the other frames are still arranged.
        if (std::abs(by) > double(pageHeight)) {
            ShowMessageDlgResFmt(1490, {frame->GetLocationShortName()}, mtWarning, 1489);
            continue;
        }
        FGraphic.AddOldUpdateRect(frame->Runtime.ExtR);
        frame->MoveBy(0, qint32(by));
        frame->CalcWorldCoord();
        FGraphic.AddNewUpdateRect(frame->CalculateScreenRefreshRectangle());
        FGraphic.IsBadGraph = true;
        moved = true;
    }
    // One step covers all moved frames, so it is stored after the loop and only if something
    // moved.
    if (moved) StoreToBackStream(QString(), 1538, false);
    return moved;
}
