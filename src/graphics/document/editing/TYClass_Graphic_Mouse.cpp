// The left mouse button: select by click, rubber band or pen, move the
// selection, resize the single selected element by a corner, insert new
// elements of every tool, draw polylines point by point, edit their nodes,
// pick layers for the section tool and follow the links of the page.
// Feedback is drawn inverting on the screen, so that drawing a figure twice
// removes it.
#include "graphics/document/editing/TQuarvoGraphicEditing.h"

#include "core/TY_ClassIDTable.h"
#include "core/TY_ClassRegistry.h"
#include "graphics/basic/Quarvo_GraphicEditorOptions.h"
#include "graphics/basic/TQuarvoPainterDC.h"
#include "graphics/document/TYClass_Graphic.h"
#include "graphics/document/editing/TYClass_Graphic_EditingHelpers.h"
#include "graphics/document/elements/TYClass_LinkMapItems.h"

using QuarvoEditing::AsGroup;
using QuarvoEditing::AsPolyLine;
using QuarvoEditing::MovedWithSelection;
using QuarvoEditing::TFeedbackPen;
using QuarvoEditing::ToWorld;
using QuarvoEditing::TwoPixelWorld;
using QuarvoEditing::WorldLength;

namespace {

constexpr quint16 kSelectionTool = YLOT_Null;
constexpr quint16 kZoomTool = YLOT_ZoomIn;
// A polyline takes no further node beyond this count.
constexpr int kMaxPolyPoints = 8192;
// Step number handed to StoreToBackStream for inserted elements of every kind, finished polylines
// and node edits, not just for text. Moves of the selection pass 1524 and corner drags 1525.
constexpr quint32 kDrawText = 1518;

// How an element tool inserts: its class, whether it needs a target group
// (or may never have one), its minimum and fixed sizes, the style bits it
// loses, and whether the drag sizes it by the right-bottom corner.
struct TInsertionTool {
    quint16 Tool;
    // Resolved to a class id at the press; an id of 0, or a class missing from the registry, ends
    // the press before anything is changed.
    const char* ClassName;
    // Without a selected group the press is dropped.
    bool FrameOnly;
    // The selected group is not even looked up, so the element goes into the document's own list
    // wherever the press falls.
    bool NeverInGroup;
    // Rows that leave out the minima hand -1 unchanged to SetMinXWide and SetMinYWide.
    qint32 MinXWide = -1;
    qint32 MinYWide = -1;
    // Stretched to the frame's height at the frame's top, XWide fixed.
    bool GroupHeight = false;
    // Read together with StyleLoses in the GroupHeight branch of the press; in a row without
    // GroupHeight both would have no effect.
    qint32 XWide = 0;
    quint16 StyleLoses = 0;
};

constexpr quint16 kMoveV = TYClass_GraphicElementar::kStyleCanMoveV;
constexpr quint16 kScaleV = TYClass_GraphicElementar::kStyleCanScaleV;
constexpr quint16 kScaleH = TYClass_GraphicElementar::kStyleCanScaleH;

// The element tools. A class the program has not registered (yet) inserts
// nothing.
constexpr TInsertionTool kInsertionTools[] = {
    {YLOT_DrawLog, "TYClass_DrawLog", true, false, 400, 200},
    {YLOT_DrawWell, "TYClass_DrawWell", true, false, 400, 200},
    {YLOT_DrawDepthScale, "TYClass_DrawDepthScale", true, false, 50, 200, true, 100,
     kMoveV | kScaleV | kScaleH},
    {YLOT_DrawGWater, "TYClass_DrawGWater", true, false, 50, 200, true, 100, kMoveV | kScaleV},
    {YLOT_DrawSamples, "TYClass_DrawSamples", true, false, 100, 200},
    {YLOT_DrawVarText, "TYClass_DrawVarText", true, false},
    {YLOT_DrawRectangle, "TYClass_DrawRectangle", false, false},
    {YLOT_DrawEllipse, "TYClass_DrawEllipse", false, false},
    {YLOT_DrawCircle, "TYClass_DrawCircle", false, false},
    {YLOT_DrawText, "TYClass_DrawText", false, false},
    {YLOT_DrawLine, "TYClass_DrawLine", false, false},
    {YLOT_DrawPolyLine, "TYClass_DrawPolyLine", false, false},
    {YLOT_DrawPicture, "TYClass_DrawPicture", false, false},
    {YLOT_SObjectFrame, "TYClass_SObjectFrame", false, true, 500, 200},
    {YLOT_DrawDataSequence, "TYClass_DrawDataSequence", true, false, 50, 200},
    {YLOT_DrawSymbol, "TYClass_DrawSymbol", false, false},
    {YLOT_DrawSymbolLog, "TYClass_DrawSymbolLog", true, false, 20, 100, true, 30, kMoveV | kScaleV},
    {YLOT_DrawVarPicture, "TYClass_DrawVarPicture", true, false},
    {YLOT_DrawYDChart, "TYClass_DrawGDChart", true, false},
    {YLOT_DrawReport, "TYClass_DrawReport", true, false, 30, 10},
    {YLOT_MObjectFrame, "TYClass_MObjectFrame", false, true, 500, 200},
    {YLOT_DrawGraphicLegend, "TYClass_DrawGraphicLegend", true, false},
};

// Returns a pointer into the static table, so nobody frees it, or nullptr when the tool has no
// row, which makes the press do nothing.
const TInsertionTool* FindInsertionTool(quint16 Tool)
{
    for (const TInsertionTool& t : kInsertionTools)
        if (t.Tool == Tool) return &t;
    return nullptr;
}

// Asks the kYLOT_Insertable set and not the table above. A new element tool needs both: without
// the set entry the press takes the non-inserting path, without the row it finds nothing to
// create.
bool IsInsertable(quint16 Tool)
{
    return InOTypes(kYLOT_Insertable, Tool);
}

// The editor's snap option: a tolerance of 0 switches snapping off.
bool SnapOn()
{
    return GraphicEditorOptions().SnapTolerance > 0;
}

// Lets a band be dragged in any direction: (30, 5) and (10, 20) give left 10, top 5, right 30,
// bottom 20.
TIntRect Normalised(QPoint A, QPoint B)
{
    return {std::min(A.x(), B.x()), std::min(A.y(), B.y()), std::max(A.x(), B.x()), std::max(A.y(), B.y())};
}

// Points on the edges count as inside. The rectangle must have Left <= Right and Top <= Bottom,
// otherwise no point matches.
bool Contains(const TIntRect& R, QPoint P)
{
    return P.x() >= R.Left && P.x() <= R.Right && P.y() >= R.Top && P.y() <= R.Bottom;
}

// The outlines of every selected element moved by the offset: selected
// top-level elements and, in unselected groups, their selected children.
void DrawMoveFeedback(TYClass_Graphic& Doc, TQuarvoDC& DC, const TWO_System& World, TYL_FaxMode Mode,
                      qint32 DX, qint32 DY)
{
    const quint8 layer = Doc.ActLayer();
    const bool all = Doc.LAYER_AllEnabled();
    const TYClass_GraphicObjects& list = *Doc.GraphicObjects();
    // MovedWithSelection decides which selected elements get an outline of their own. The 0 passed
    // as corner shifts the whole figure instead of dragging one corner.
    for (TYClass_GraphicElementar* e : Doc.SelectionListInListOrder(false))
        if (MovedWithSelection(list, *e, layer, all)) e->DrawFaks(DC, Mode, World, 0, DX, DY);
}

}  // namespace

// ---- Feedback -------------------------------------------------------------------------------------------

namespace {

// The drag offset of the tool at the point, constrained as the tool's
// elements allow.
void DragOffset(TYClass_Graphic& Doc, quint16 Tool, QPoint At, bool Shift, qint32& DX, qint32& DY)
{
    // Measured from the press point and not from the last mouse position, so constraining one step
    // does not add up over the drag.
    DX = At.x() - Doc.G4_OriMousePosLeftClick.x();
    DY = At.y() - Doc.G4_OriMousePosLeftClick.y();
    const qint32 world2 = TwoPixelWorld(Doc.UIScreenWorld);
    if (Tool == YLOT_PolyEdit) {
        // KorrPolyEdit corrects both values in place. The node tool leaves here, so the corner
        // rules of CheckByXByY are not applied to a node.
        if (TYClass_DrawPolyLine* poly = AsPolyLine(GraphicEditing(Doc).G4_SelectedElement()))
            poly->KorrPolyEdit(DX, DY);
        return;
    }
    if (IsInsertable(Tool) && Doc.CanEdit()) {
        // The corner is 4 for elements sized by the drag and 0 for those of full frame height,
        // which the drag moves.
        Doc.CheckByXByY(Doc.G4_ActCorner, Doc.G4_PolyStarted, Shift, world2, DX, DY);
        return;
    }
    // With nothing selected the drag is a rubber band and keeps its raw offset.
    if ((Tool == kSelectionTool || Tool == YLOT_PenTool) && Doc.G4_CountSelected > 0)
        Doc.CheckByXByY(Doc.G4_ActCorner, false, Shift, world2, DX, DY);
}

// The figure of the drag at the offset (At is the mouse point of a rubber
// band); drawn twice it is gone. Report posts the coordinates of the move.
void DrawDragFeedback(TYClass_Graphic& Doc, quint16 Tool, TYL_FaxMode Mode, QPoint At, qint32 DX, qint32 DY,
                      bool Report)
{
    TQuarvoDC* dc = Doc.UIScreenDC;
    const TWO_System* world = Doc.UIScreenWorld;
    // Without a screen there is neither a figure nor a position report; the drag state itself is
    // kept by the callers.
    if (!dc || !world) return;
    TFeedbackPen pen(*dc);
    TYClass_GraphicElementar* selected = GraphicEditing(Doc).G4_SelectedElement();
    if (Tool == YLOT_PolyEdit) {
        if (TYClass_DrawPolyLine* poly = AsPolyLine(selected)) poly->KnotenFaks(*dc, *world, DX, DY);
        return;
    }
    if (IsInsertable(Tool) && Doc.CanEdit()) {
        // A zero offset draws nothing. The erasing call passes the same stored offset and skips as
        // well, so drawing and erasing stay in pairs.
        if ((DX == 0 && DY == 0) || !selected) return;
        // While a polyline is being drawn, the segment to the coming node is shown instead of the
        // whole element.
        if (Doc.G4_PolyStarted) {
            if (TYClass_DrawPolyLine* poly = AsPolyLine(selected)) poly->KnotenFaks(*dc, *world, DX, DY);
            return;
        }
        selected->DrawFaks(*dc, Mode, *world, Doc.G4_ActCorner, DX, DY);
        // Set by the drawing pass of a mouse move; erasing and scrolling leave it off so that one
        // position is not reported twice. The position is written first, then the message goes
        // out.
        if (Report) {
            selected->SetPosPoint(2, Doc.G4_ActCorner, DX, DY);
            Doc.PostWindowMessage(3, 1);
        }
        return;
    }
    const bool selectionTool = Tool == kSelectionTool || Tool == YLOT_PenTool;
    // Tested ahead of the selection count, because a corner drag also has a selected element and
    // would otherwise be shown as a move.
    if (selectionTool && Doc.G4_ActCorner != 0) {
        if (selected) selected->DrawFaks(*dc, Mode, *world, Doc.G4_ActCorner, DX, DY);
        if (Report && selected) {
            selected->SetPosPoint(2, Doc.G4_ActCorner, DX, DY);
            Doc.PostWindowMessage(3, 1);
        }
        return;
    }
    if (selectionTool && Doc.G4_CountSelected > 0) {
        DrawMoveFeedback(Doc, *dc, *world, Mode, DX, DY);
        if (!Report) return;
        // A single element reports its own position with message value 1. Without one no position
        // is written and the value is 3.
        if (selected) {
            selected->SetPosPoint(2, 0, DX, DY);
            Doc.PostWindowMessage(3, 1);
        } else {
            Doc.PostWindowMessage(3, 3);
        }
        return;
    }
    // Reached by the selection tools when no corner is held and nothing is selected. The band
    // depends on At and ignores DX and DY, so erasing it needs the mouse point of the last
    // drawing.
    if (selectionTool || Tool == kZoomTool)
        world->Rectangle(*dc, Normalised(Doc.G4_OriMousePosLeftClick, At));
}

}  // namespace

// ---- Press ------------------------------------------------------------------------------------------------

bool TQuarvoGraphicEditing::HitSelectionCorner(QPoint WorldPoint, qint32 SelWide)
{
    // Works on the single selected element; without one no corner can be hit and the caller goes
    // on to select by click.
    const TYClass_GraphicElementar* e = G4_SelectedElement();
    if (!e || !e->GetBasic()) return false;
    const TYClass_GraphicBasic* b = e->GetBasic();
    auto near = [&](QPoint C) {
        return std::abs(WorldPoint.x() - C.x()) <= SelWide && std::abs(WorldPoint.y() - C.y()) <= SelWide;
    };
    std::vector<std::pair<quint8, QPoint>> corners;
    // A line is gripped at its two ends, which take the numbers 1 and 4. Position (10, 40) with
    // size (30, 20) puts corner 4 at (40, 60). Other elements use the four corners of their
    // extent: 1 left top, 2 right top, 3 left bottom, 4 right bottom.
    if (e->ElementType() == YLOT_DrawLine) {
        corners = {{1, {b->XPos(), b->YPos()}}, {4, {b->XPos() + b->XWide(), b->YPos() + b->YWide()}}};
    } else {
        const TIntRect& r = e->Runtime.ExtR;
        corners = {
            {1, {r.Left, r.Top}}, {2, {r.Right, r.Top}}, {3, {r.Left, r.Bottom}}, {4, {r.Right, r.Bottom}}};
    }
    // The first match wins. On an element smaller than the tolerance several corners can be near,
    // and the one listed first is taken.
    for (const auto& [corner, point] : corners)
        if (near(point)) {
            FGraphic.G4_ActCorner = corner;
            // The drag starts at the exact corner, not at the mouse. With a corner at (100, 50), a
            // press at (102, 49) and a release at (110, 50) give an offset of 10, not 8, so the
            // corner lands under the mouse.
            FGraphic.G4_OriMousePosLeftClick = point;
            FGraphic.G4_OldMousePos = point;
            return true;
        }
    return false;
}

namespace {

// G4_FirstMouseMove set to true means that no figure is on the screen, so the next move does not
// try to erase one. The held corner and the button flag are left to the caller.
void StartDrag(TYClass_Graphic& Doc, QPoint At)
{
    Doc.G4_OriMousePosLeftClick = At;
    Doc.G4_OldMousePos = At;
    Doc.G4_FirstMouseMove = true;
    Doc.G4_OldByX = Doc.G4_OldByY = 0;
    Doc.G4_ActByX = Doc.G4_ActByY = 0;
}

}  // namespace

// Sets up the state that move and release work on. G4_MouseLButtonOK is the switch: it becomes
// true when the press has begun something to drag or to follow up, and both later events ignore a
// button without it. Presses that finish their work at once, or are refused, leave it false.
void TQuarvoGraphicEditing::UI_LButtonDown(quint16 Tool, QPoint Point, bool Alt, bool Ctrl, bool Shift)
{
    FGraphic.ClearNewUpdateRect();
    FGraphic.SetOldUpdateRect(TIntRect());
    QPoint p = ToWorld(FGraphic.UIScreenWorld, Point);
    // The marker width converted to world units, but at least 3, so that corners can still be hit
    // when the conversion gives a tiny value.
    const qint32 selWide =
        std::max<qint32>(3, WorldLength(FGraphic.UIScreenWorld, GraphicEditorOptions().MarkerWide));
    // A polyline in progress is dealt with before anything else, as the resets below would lose
    // its group and its corner.
    if (FGraphic.G4_PolyStarted) {
        if (Tool == YLOT_DrawPolyLine && FGraphic.CanEdit()) {
            // AddPolyPoint may change p by snapping or by Shift, so the next segment starts at the
            // node as placed. A refused point leaves the running drag as it was.
            FGraphic.G4_LastPolyPointOK = AddPolyPoint(p, Shift);
            if (FGraphic.G4_LastPolyPointOK) {
                StartDrag(FGraphic, p);
                FGraphic.G4_MouseLButtonOK = true;
            }
            return;
        }
        // Another tool ends the polyline as a double click would, so that
        // its releases are not swallowed by a polyline nobody draws.
        TIntRect ignored;
        // UI_LButtonDblClk does not finish a polyline whose last point was refused, so the flag is
        // forced. Passing the polyline tool keeps its selection branch, with its message, out of
        // the way.
        FGraphic.G4_LastPolyPointOK = true;
        UI_LButtonDblClk(Point, YLOT_DrawPolyLine, ignored);
    }
    // Must come before HitSelectionCorner, which replaces the press point by the exact corner.
    StartDrag(FGraphic, p);
    FGraphic.G4_MouseLButtonOK = false;
    FGraphic.G4_SingleSelectedGroup = nullptr;
    FGraphic.G4_ActCorner = 0;

    // Element tools also come this way when the document cannot be edited; they end in the default
    // case below.
    if (!IsInsertable(Tool) || !FGraphic.CanEdit()) {
        if (Tool == YLOT_PolyEdit) {
            if (!FGraphic.CanEdit()) return;
            TYClass_DrawPolyLine* poly = AsPolyLine(G4_SelectedElement());
            if (!poly || !FGraphic.UIScreenWorld) return;
            // Ctrl adds a node at the press and starts no drag, so the release has nothing to do.
            if (Ctrl) {
                if (poly->PolyPoints()->Count() >= kMaxPolyPoints) return;
                TIntRect rect;
                // InsertKnoten reports no result here; comparing the count before and after tells
                // whether a node was added and a step has to be stored.
                const qint32 before = poly->PolyPoints()->Count();
                poly->InsertKnoten(p, rect);
                G4_RefreshSelectedObjName();
                if (poly->PolyPoints()->Count() == before) return;
                FGraphic.AddOldUpdateRect(rect);
                FGraphic.IsBadGraph = true;
                StoreToBackStream(poly->GetObjName() + QLatin1Char(' '), kDrawText, false);
                return;
            }
            poly->FoundSelKnoten(p, *FGraphic.UIScreenWorld);
            // ActSelPunkt counts from 1 and 0 means that no node was hit, hence the minus 1 when
            // the node is fetched below.
            if (poly->ActSelPunkt == 0) return;
            StartDrag(FGraphic, p);
            if (Shift) {
                TYClass_PolyPoint* node = poly->PolyPoints()->PointAt(poly->ActSelPunkt - 1);
                // A copy taken before the node changes: SetExtention overwrites the extent, and
                // both the old and the new area need repainting.
                const TIntRect old = poly->Runtime.ExtR;
                // Shift flips the flag of the hit node and ends the press without a drag.
                node->SetUnstetig(!node->Unstetig());
                poly->SetExtention();
                FGraphic.AddOldUpdateRect(old);
                FGraphic.AddNewUpdateRect(poly->Runtime.ExtR);
                FGraphic.IsBadGraph = true;
                StoreToBackStream(poly->GetObjName() + QLatin1Char(' '), kDrawText, false);
                return;
            }
            FGraphic.G4_MouseLButtonOK = true;
            return;
        }
        // In a quick layout, and with Alt and Ctrl, the release looks for a link.
        const bool linkClick = (Tool == kSelectionTool && !FGraphic.CanEdit()) || (Alt && Ctrl);
        // A link click leaves the selection untouched and just arms the release.
        if (!linkClick) {
            switch (Tool) {
            case kSelectionTool:
                // The corner comes first: a press on it must keep the selection, while
                // SelectByClick may change it.
                if (!HitSelectionCorner(p, selWide)) SelectByClick(p, selWide, Ctrl, Shift);
                break;
            case kZoomTool: break;
            case YLOT_SectionTool: FindSectionToolLayer(p, Shift); return;
            case YLOT_PenTool: {
                TYClass_GraphicElementar* hit =
                    FGraphic.GraphicObjects()->GetSelectableElementByMouse(p, selWide, true);
                if (!hit) {
                    // The count is tested before UI_UnselectAll so that it still describes the old
                    // selection. A press on empty ground with nothing selected sends no message.
                    if (FGraphic.G4_CountSelected > 0) FGraphic.PostWindowMessage(16, 1);
                    UI_UnselectAll();
                    return;
                }
                SetSelectionToThis(hit);
                FGraphic.PostWindowMessage(16, 1);
                break;
            }
            default: return;
            }
        }
        // Reached by the selection, zoom and pen tools and by link clicks; now the move and the
        // release take effect.
        FGraphic.G4_MouseLButtonOK = true;
        return;
    }

    // An element tool in an editable document: the element is made at the
    // press, then sized by the drag.
    const TInsertionTool* tool = FindInsertionTool(Tool);
    if (!tool) return;
    // Elements are inserted on the page only.
    const TIntRect page = FGraphic.GetFullPageRect();
    if (p.x() < page.Left || p.x() > page.Right || p.y() < page.Top || p.y() > page.Bottom) return;
    // Snapping may shift p, so the group test below and the position of the element use the
    // snapped point.
    if (SnapOn()) G4_FindASnap(nullptr, p);
    TYClass_GraphicGroup* group = nullptr;
    if (!tool->NeverInGroup) {
        group = AsGroup(G4_GetSingleSelectedGroup());
        // A press outside the selected group is dropped; the element does not fall back to the
        // page.
        if (group && !Contains(group->Runtime.ExtR, p)) return;
    }
    if (tool->FrameOnly && !group) return;
    const quint16 classID = QuarvoTableClassID(QString::fromLatin1(tool->ClassName));
    if (classID == 0 || !QuarvoClassRegistry().GetQuarvoClass(classID)) return;
    // The checks that need no element are done by now, so a refused press keeps the selection. The
    // group had to be fetched earlier, since it was found through the selection that ends here.
    UI_UnselectAll();
    // The chosen list creates the element and holds it, which is why a wrong class is handed back
    // to the same list to be freed.
    TY_Quarvo* list = group ? static_cast<TY_Quarvo*>(group->GroupObjects()) : FGraphic.GraphicObjects();
    TY_Quarvo* item = list->AddClassToCollection(classID);
    auto* element = dynamic_cast<TYClass_GraphicElementar*>(item);
    if (!element || !element->GetBasic()) {
        if (item) list->FreeI(item);
        return;
    }
    const qint32 world2 = TwoPixelWorld(FGraphic.UIScreenWorld);
    // Called ahead of the minima, position and sizes so that the tool's own values have the last
    // word.
    element->AfterInsert(world2, world2, world2, FGraphic.ActLayer());
    TYClass_GraphicBasic* b = element->GetBasic();
    b->SetMinXWide(tool->MinXWide);
    b->SetMinYWide(tool->MinYWide);
    b->SetXPos(p.x());
    b->SetYPos(p.y());
    if (tool->GroupHeight) {
        // The height comes from a YLOT_SObjectFrame; in any other group 100 is used. A depth scale
        // in a frame 800 high gets width 100, height 800 and y 0, and loses the styles to move
        // vertically and to scale.
        const qint32 frameHeight =
            group && group->ElementType() == YLOT_SObjectFrame ? group->GetBasic()->YWide() : 100;
        b->SetXWide(tool->XWide);
        b->SetYWide(frameHeight);
        b->SetYPos(0);
        element->RemoveStyle(tool->StyleLoses);
    }
    // The world coordinates are derived from the position just set, so this has to follow the
    // GroupHeight branch, which resets y.
    if (const TYClass_GraphicPage* page = FGraphic.GraphicPage()) {
        b->SetRXPos(page->GetWX(b->XPos()));
        b->SetRYPos(page->GetWY(b->YPos()));
    }
    element->SetExtention();
    element->SetSelectionFlag(true);
    SetG4_SelectedElement(element);
    G4_SelectionChangedToOne();
    if (TYClass_DrawPolyLine* poly = AsPolyLine(element)) {
        const TYClass_GraphicPage* page = FGraphic.GraphicPage();
        poly->PolyPoints()->AddPoint(p.x(), p.y(), page ? page->GetWX(p.x()) : 0,
                                     page ? page->GetWY(p.y()) : 0, false);
        // Number of the node still to be placed: one node exists, so the coming one is 2.
        // AddPolyPoint keeps this up with the count plus 1.
        poly->ActSelPunkt = 2;
        // During drawing the extent shrinks to the newest node; the double click computes the full
        // one with SetExtention.
        poly->Runtime.ExtR = {p.x(), p.y(), p.x(), p.y()};
        FGraphic.G4_PolyStarted = true;
        FGraphic.G4_LastPolyPointOK = true;
    }
    // Remembered here because the selection has moved on to the new element; AddPolyPoint and the
    // release read the group from this field.
    FGraphic.G4_SingleSelectedGroup = group;
    // Corner 4, the right bottom, makes the drag size the element. Elements of full frame height
    // have their size already, and 0 makes the drag move them.
    FGraphic.G4_ActCorner = tool->GroupHeight ? 0 : 4;
    StartDrag(FGraphic, p);
    FGraphic.G4_MouseLButtonOK = true;
}

// False means the point was refused, and the polyline then cannot be finished by a double click.
// True is also returned for a point equal to the last node, where nothing is added. WorldPoint
// comes back as the place of the node.
bool TQuarvoGraphicEditing::AddPolyPoint(QPoint& WorldPoint, bool Shift)
{
    TYClass_DrawPolyLine* poly = AsPolyLine(G4_SelectedElement());
    if (!poly) return false;
    // A polyline begun in a group takes no node outside the group's extent.
    if (FGraphic.G4_SingleSelectedGroup &&
        !Contains(FGraphic.G4_SingleSelectedGroup->Runtime.ExtR, WorldPoint))
        return false;
    if (SnapOn()) G4_FindASnap(nullptr, WorldPoint);
    // Taken from the last tracked mouse position, the one the rubber segment was drawn to, so that
    // a node set with Shift lies where that segment ended.
    qint32 dx = FGraphic.G4_OldMousePos.x() - FGraphic.G4_OriMousePosLeftClick.x();
    qint32 dy = FGraphic.G4_OldMousePos.y() - FGraphic.G4_OriMousePosLeftClick.y();
    FGraphic.CheckByXByY(FGraphic.G4_ActCorner, true, Shift, TwoPixelWorld(FGraphic.UIScreenWorld), dx, dy);
    TYClass_PolyPoints* points = poly->PolyPoints();
    QPoint last;
    if (!poly->GetPoint(points->Count() - 1, last)) return false;
    // The second press of a double click usually falls here: it adds no duplicate node, yet counts
    // as accepted so that the double click can finish the polyline.
    if (WorldPoint == last) return true;
    // The rubber segment goes first: drawn once more it is gone.
    if (!FGraphic.G4_FirstMouseMove)
        DrawDragFeedback(FGraphic, YLOT_DrawPolyLine, fm_erase, FGraphic.G4_OldMousePos, FGraphic.G4_OldByX,
                         FGraphic.G4_OldByY, false);
    FGraphic.G4_FirstMouseMove = true;
    // With the last node at (100, 100) and a constrained offset of (40, 0) the node goes to (140,
    // 100), whatever the snapped mouse point was.
    if (Shift) WorldPoint = last + QPoint(dx, dy);
    const TYClass_GraphicPage* page = FGraphic.GraphicPage();
    points->AddPoint(WorldPoint.x(), WorldPoint.y(), page ? page->GetWX(WorldPoint.x()) : 0,
                     page ? page->GetWY(WorldPoint.y()) : 0, false);
    poly->ActSelPunkt = points->Count() + 1;
    poly->Runtime.ExtR = {WorldPoint.x(), WorldPoint.y(), WorldPoint.x(), WorldPoint.y()};
    if (FGraphic.UIScreenDC && FGraphic.UIScreenWorld) {
        TFeedbackPen pen(*FGraphic.UIScreenDC);
        // Draws the new part at once, without waiting for a repaint. With no screen the node is
        // still added.
        poly->DrawNewTeil(*FGraphic.UIScreenDC, *FGraphic.UIScreenWorld);
    }
    G4_RefreshSelectedObjName();
    return true;
}

// Undoes an insertion. The selected pointer and the remembered group are cleared before the
// element is freed, so that neither is left pointing to it.
void TQuarvoGraphicEditing::G4_RemoveInsertedElement()
{
    TYClass_GraphicElementar* e = G4_SelectedElement();
    FGraphic.G4_PolyStarted = false;
    FGraphic.G4_LastPolyPointOK = false;
    FGraphic.G4_SingleSelectedGroup = nullptr;
    SetG4_SelectedElement(nullptr);
    G4_SelectionChangedUnselectAll();
    // The list that holds the element frees it; e must not be used after this.
    if (e && e->ParentQuarvo) e->ParentQuarvo->FreeCollectionItem(e);
}

void TQuarvoGraphicEditing::ReportMousePosition(QPoint WorldPoint)
{
    TYClass_GraphicPage* page = FGraphic.GraphicPage();
    TYL_ObjPKoord& record = page->ObjPosPoint;
    // The record lives in the page and is filled completely before the message goes out.
    record.ObjPointType = PPT_Curs;
    record.ObjPointX1 = WorldPoint.x();
    record.ObjPointY1 = WorldPoint.y();
    record.ObjPointWX1 = page->GetWX(WorldPoint.x());
    record.ObjPointWY1 = page->GetWY(WorldPoint.y());
    FGraphic.PostWindowMessage(3, 2);
}

// ---- Move -------------------------------------------------------------------------------------------------

void TQuarvoGraphicEditing::UI_LButtonMouseMove(quint16 Tool, QPoint Point, bool Shift)
{
    const QPoint p = ToWorld(FGraphic.UIScreenWorld, Point);
    // Reports the cursor while nothing is dragged and during node and polyline work. Dragged
    // elements report their own position through DrawDragFeedback.
    if (Tool != kSelectionTool &&
        (!FGraphic.G4_MouseLButtonOK || Tool == YLOT_PolyEdit || FGraphic.G4_PolyStarted))
        ReportMousePosition(p);
    // Several screen points can map to one world point; skipping them saves a useless erase and
    // redraw.
    if (!FGraphic.G4_MouseLButtonOK || p == FGraphic.G4_OldMousePos) return;
    // Erasing must use the old mouse point and old offset, so it comes before the new ones are
    // computed and stored.
    if (!FGraphic.G4_FirstMouseMove)
        DrawDragFeedback(FGraphic, Tool, fm_erase, FGraphic.G4_OldMousePos, FGraphic.G4_OldByX,
                         FGraphic.G4_OldByY, false);
    qint32 dx = 0, dy = 0;
    DragOffset(FGraphic, Tool, p, Shift, dx, dy);
    // The constrained offset is kept, not the raw one: the next erase has to repeat exactly what
    // is drawn here.
    FGraphic.G4_ActByX = FGraphic.G4_OldByX = dx;
    FGraphic.G4_ActByY = FGraphic.G4_OldByY = dy;
    DrawDragFeedback(FGraphic, Tool, fm_draw, p, dx, dy, true);
    FGraphic.G4_RubberBand = Normalised(FGraphic.G4_OriMousePosLeftClick, p);
    FGraphic.G4_OldMousePos = p;
    // From now on a figure counts as drawn, and the next step has to erase it first.
    FGraphic.G4_FirstMouseMove = false;
}

// Second half of a pair: UI_EraseScrollFakse takes the figure off before the view scrolls, this
// puts it back for the new view. G4_FirstMouseMove stays false in between, so a mouse move between
// the two would draw a figure where it means to erase one.
void TQuarvoGraphicEditing::UI_DrawScrollFakse(quint16 Tool, QPoint Point, bool Shift)
{
    if (!FGraphic.G4_MouseLButtonOK || FGraphic.G4_FirstMouseMove) return;
    // The same screen point lies elsewhere in the world after scrolling, so the offset is worked
    // out anew.
    const QPoint p = ToWorld(FGraphic.UIScreenWorld, Point);
    qint32 dx = 0, dy = 0;
    DragOffset(FGraphic, Tool, p, Shift, dx, dy);
    FGraphic.G4_ActByX = FGraphic.G4_OldByX = dx;
    FGraphic.G4_ActByY = FGraphic.G4_OldByY = dy;
    DrawDragFeedback(FGraphic, Tool, fm_draw, p, dx, dy, false);
    FGraphic.G4_RubberBand = Normalised(FGraphic.G4_OriMousePosLeftClick, p);
    FGraphic.G4_OldMousePos = p;
}

// Does nothing unless a figure is on the screen. The stored offset is left alone;
// UI_DrawScrollFakse replaces it.
void TQuarvoGraphicEditing::UI_EraseScrollFakse(quint16 Tool, QPoint Point)
{
    if (!FGraphic.G4_MouseLButtonOK || FGraphic.G4_FirstMouseMove) return;
    DrawDragFeedback(FGraphic, Tool, fm_erase, FGraphic.G4_OldMousePos, FGraphic.G4_OldByX,
                     FGraphic.G4_OldByY, false);
    FGraphic.G4_OldMousePos = ToWorld(FGraphic.UIScreenWorld, Point);
}

// ---- Release ----------------------------------------------------------------------------------------------

void TQuarvoGraphicEditing::UI_LButtonUp(quint16 Tool, QPoint Point, QRegion& InvalidRegion, bool Alt,
                                         bool Ctrl, bool Shift)
{
    // Polyline nodes are set by presses and the line is ended by a double click, so releases in
    // between mean nothing.
    if (FGraphic.G4_PolyStarted || !FGraphic.G4_MouseLButtonOK) return;
    // Cleared at the start so that none of the many returns below leaves a drag running.
    FGraphic.G4_MouseLButtonOK = false;
    QPoint p = ToWorld(FGraphic.UIScreenWorld, Point);
    // The feedback goes first: drawn once more it is gone.
    if (!FGraphic.G4_FirstMouseMove)
        DrawDragFeedback(FGraphic, Tool, fm_erase, FGraphic.G4_OldMousePos, FGraphic.G4_OldByX,
                         FGraphic.G4_OldByY, false);
    FGraphic.G4_FirstMouseMove = true;
    const qint32 world2 = TwoPixelWorld(FGraphic.UIScreenWorld);

    if (IsInsertable(Tool) && FGraphic.CanEdit()) {
        TYClass_GraphicElementar* e = G4_SelectedElement();
        if (!e) {
            FGraphic.PostWindowMessage(2, 0);
            return;
        }
        if (SnapOn() && FGraphic.G4_ActCorner != 0) G4_FindASnap(e, p);
        // A press without a drag would leave an element without size, so it is taken out again.
        // Elements with corner 0 got their size at the press and stay after a plain click.
        if (p == FGraphic.G4_OriMousePosLeftClick && FGraphic.G4_ActCorner != 0) {
            G4_RemoveInsertedElement();
            FGraphic.PostWindowMessage(2, 0);
            return;
        }
        // Computed again from the release point, since snapping may have moved it away from the
        // last drawn position.
        qint32 dx = p.x() - FGraphic.G4_OriMousePosLeftClick.x();
        qint32 dy = p.y() - FGraphic.G4_OriMousePosLeftClick.y();
        FGraphic.CheckByXByY(FGraphic.G4_ActCorner, false, Shift, world2, dx, dy);
        TYClass_GraphicGroup* group = AsGroup(FGraphic.G4_SingleSelectedGroup);
        FGraphic.ClearNewUpdateRect();
        const std::unique_ptr<TQuarvoDC> dc = CreateScreenInfoDC();
        // The group takes in the new element before it is sized or moved. Its move status is reset
        // here and once more after the world coordinates are set.
        if (group) {
            group->SetUpNewElementar(e);
            group->ResetMoveStatus();
        }
        if (FGraphic.G4_ActCorner != 0) {
            e->CornerMove(*dc, FGraphic.G4_ActCorner, Ctrl, dx, dy, world2);
            FGraphic.SetGRLPagesC();
        } else {
            e->MoveBy(dx, dy);
            e->CalcDraw(*dc);
        }
        // Follows the resize or move, because the world coordinates come from the final geometry.
        e->CalcWorldCoord();
        if (group) group->ResetMoveStatus();
        e->Link_RefreshDependingElements();
        // Taken last, when the element has its final place; CalcInvRgn below then fills the region
        // for the caller.
        FGraphic.AddNewUpdateRect(e->CalculateScreenRefreshRectangle());
        FGraphic.G4_SingleSelectedGroup = nullptr;
        StoreToBackStream(e->GetObjName() + QLatin1Char(' '), kDrawText, false);
        if (FGraphic.UIScreenWorld) FGraphic.CalcInvRgn(*FGraphic.UIScreenWorld, InvalidRegion);
        FGraphic.IsBadGraph = true;
        // Message 2 goes out on each exit of this branch: no element, nothing dragged, and
        // inserted.
        FGraphic.PostWindowMessage(2, 0);
        return;
    }

    if (Tool == kSelectionTool || Tool == YLOT_PenTool) {
        // The link is looked for at the release point, under the same conditions that made the
        // press a link click.
        if (FGraphic.LinkMapItems && (!FGraphic.CanEdit() || (Alt && Ctrl)) &&
            FGraphic.LinkMapItems->FindItem(p)) {
            FGraphic.PostWindowMessage(30, 0);
            return;
        }
        // Link clicks that met no link end here, so that they neither move nor select anything.
        if (!FGraphic.CanEdit() || (Alt && Ctrl)) return;
        // Only a dragged corner snaps; a move of the whole selection and a rubber band use the
        // plain mouse point.
        if (SnapOn() && FGraphic.G4_ActCorner != 0 && G4_SelectedElement())
            G4_FindASnap(G4_SelectedElement(), p);
        if (p == FGraphic.G4_OriMousePosLeftClick) return;
        FGraphic.ClearNewUpdateRect();
        // No corner and no selection means that the drag was a rubber band.
        if (FGraphic.G4_ActCorner == 0 && FGraphic.G4_CountSelected == 0) {
            // A band beyond the view is clipped to it.
            if (FGraphic.UIScreenWorld) {
                // The view may run in either direction, and std::clamp needs its lower bound
                // first. In a view from 0 to 1000 a release at x 1200 becomes 1000.
                const double x1 = std::min(FGraphic.UIScreenWorld->WorldX1, FGraphic.UIScreenWorld->WorldX2);
                const double x2 = std::max(FGraphic.UIScreenWorld->WorldX1, FGraphic.UIScreenWorld->WorldX2);
                const double y1 = std::min(FGraphic.UIScreenWorld->WorldY1, FGraphic.UIScreenWorld->WorldY2);
                const double y2 = std::max(FGraphic.UIScreenWorld->WorldY1, FGraphic.UIScreenWorld->WorldY2);
                p.setX(std::clamp(p.x(), qint32(std::lround(x1)), qint32(std::lround(x2))));
                p.setY(std::clamp(p.y(), qint32(std::lround(y1)), qint32(std::lround(y2))));
            }
            FGraphic.G4_RubberBand = Normalised(FGraphic.G4_OriMousePosLeftClick, p);
            SelectElementsInRect(FGraphic.G4_RubberBand);
            G4_SelectionChangedSelectUnknown();
            return;
        }
        qint32 dx = p.x() - FGraphic.G4_OriMousePosLeftClick.x();
        qint32 dy = p.y() - FGraphic.G4_OriMousePosLeftClick.y();
        FGraphic.CheckByXByY(FGraphic.G4_ActCorner, false, Shift, world2, dx, dy);
        // The constraints can cancel a real mouse movement; then nothing changes and no step is
        // stored.
        if (dx == 0 && dy == 0) return;
        const std::unique_ptr<TQuarvoDC> dc = CreateScreenInfoDC();
        if (FGraphic.G4_ActCorner == 0) {
            IntMoveSelectedObjects(dc.get(), dx, dy);
            FGraphic.PostWindowMessage(26, 1);
            if (FGraphic.UIScreenWorld) FGraphic.CalcInvRgn(*FGraphic.UIScreenWorld, InvalidRegion);
            FGraphic.IsBadGraph = true;
            StoreToBackStream(QString(), 1524, false);
            // The offset is now part of the element positions and must not count a second time.
            FGraphic.G4_ActByX = FGraphic.G4_ActByY = 0;
            if (FGraphic.G4_CountSelected > 1) FGraphic.PostWindowMessage(3, 3);
            return;
        }
        TYClass_GraphicElementar* e = G4_SelectedElement();
        if (!e) return;
        e->CornerMove(*dc, FGraphic.G4_ActCorner, Ctrl, dx, dy, world2);
        FGraphic.SetGRLPagesC();
        G4_CoordChangedUnknown();
        FGraphic.PostWindowMessage(26, 1);
        if (FGraphic.UIScreenWorld) FGraphic.CalcInvRgn(*FGraphic.UIScreenWorld, InvalidRegion);
        FGraphic.IsBadGraph = true;
        StoreToBackStream(QString(), 1525, false);
        return;
    }

    if (Tool == YLOT_PolyEdit) {
        TYClass_DrawPolyLine* poly = AsPolyLine(G4_SelectedElement());
        if (!poly || !FGraphic.CanEdit()) return;
        if (SnapOn()) G4_FindASnap(poly, p);
        if (p == FGraphic.G4_OriMousePosLeftClick) return;
        FGraphic.ClearNewUpdateRect();
        // Taken before the node moves, so that the area the polyline leaves is repainted too.
        FGraphic.SetOldUpdateRect(poly->Runtime.ExtR);
        qint32 dx = p.x() - FGraphic.G4_OriMousePosLeftClick.x();
        qint32 dy = p.y() - FGraphic.G4_OriMousePosLeftClick.y();
        // The same correction as during the drag, so the node ends where the feedback showed it.
        poly->KorrPolyEdit(dx, dy);
        if (dx == 0 && dy == 0) return;
        poly->MoveKnoten(dx, dy);
        FGraphic.IsBadGraph = true;
        if (FGraphic.UIScreenWorld) FGraphic.CalcInvRgn(*FGraphic.UIScreenWorld, InvalidRegion);
        // Unlike the other commands a node move once stored no step: it
        // could not be undone.
        StoreToBackStream(poly->GetObjName() + QLatin1Char(' '), kDrawText, false);
    }
    // The zoom tool only ends its rubber band; the zoom is the window's.
}

// ---- Double click -----------------------------------------------------------------------------------------

bool TQuarvoGraphicEditing::UI_LButtonDblClk(QPoint Point, quint16 Tool, TIntRect& InvalidRect)
{
    // Stays empty unless a polyline is ended below. The result is true when the selected element
    // handled the double click or a polyline was completed.
    InvalidRect = TIntRect();
    bool result = false;
    if (Tool == kSelectionTool || Tool == YLOT_PenTool) {
        // Cancels the pending drag, so the release that follows the double click does nothing.
        FGraphic.G4_MouseLButtonOK = false;
        if (TYClass_GraphicElementar* e = G4_SelectedElement();
            e && e->MOUSE_DblClickHandled(ToWorld(FGraphic.UIScreenWorld, Point)))
            result = true;
        else
            FGraphic.PostWindowMessage(25, 0);
    }
    // After a refused point the polyline stays open and drawing goes on.
    if (!FGraphic.G4_PolyStarted || !FGraphic.G4_LastPolyPointOK) return result;
    TYClass_DrawPolyLine* poly = AsPolyLine(G4_SelectedElement());
    if (!FGraphic.G4_FirstMouseMove)
        DrawDragFeedback(FGraphic, YLOT_DrawPolyLine, fm_erase, FGraphic.G4_OldMousePos, FGraphic.G4_OldByX,
                         FGraphic.G4_OldByY, false);
    FGraphic.G4_FirstMouseMove = true;
    // The drawing state is reset before poly is tested, so that a lost selection cannot leave a
    // polyline running.
    FGraphic.G4_PolyStarted = false;
    FGraphic.G4_ActCorner = 0;
    FGraphic.G4_MouseLButtonOK = false;
    FGraphic.G4_SingleSelectedGroup = nullptr;
    if (!poly) return result;
    poly->SetExtention();
    // Read before a polyline that is too short is removed, as the element is gone afterwards while
    // its area still needs repainting.
    InvalidRect = poly->Runtime.ExtR;
    // A single node makes no line: the element is removed and no step is stored.
    if (poly->PolyPoints()->Count() < 2) {
        G4_RemoveInsertedElement();
        return false;
    }
    poly->CalcWorldExt();
    poly->CalcWorldCoord();
    StoreToBackStream(poly->GetObjName() + QLatin1Char(' '), kDrawText, true);
    FGraphic.IsBadGraph = true;
    return true;
}

// ---- Nodes ------------------------------------------------------------------------------------------------

void TQuarvoGraphicEditing::ShowPolyPoints(TQuarvoDC* DC, const TWO_System* World, bool DrawPoints)
{
    ShowPolyPoints(DC, World, DrawPoints, GraphicEditorOptions().ShowPolyPoints);
}

void TQuarvoGraphicEditing::ShowPolyPoints(TQuarvoDC* DC, const TWO_System* World, bool DrawPoints,
                                           bool NodesDrawn)
{
    TYClass_DrawPolyLine* poly = AsPolyLine(G4_SelectedElement());
    if (!poly || !DC || !World) return;
    TYL_DrawOptions options;
    options.PolyKnoten = true;
    // Two drawing steps kept as lambdas so that they can run in either order below.
    auto marks = [&] { poly->InternalSelectionDraw(DC, World, GraphicEditorOptions().MarkerWide); };
    auto nodes = [&] {
        // Nodes that the figure already shows are skipped, because inverting them again would
        // remove them.
        if (!NodesDrawn) poly->DrawSelKnoten(*DC, *World, options);
    };
    // Hiding runs the steps in the reverse order of showing.
    if (DrawPoints) {
        marks();
        nodes();
    } else {
        nodes();
        marks();
    }
}

void TQuarvoGraphicEditing::DeleteActKnoten(TIntRect& Rect)
{
    // Emptied first, so that a refused call leaves the caller nothing to repaint.
    Rect = TIntRect();
    TYClass_DrawPolyLine* poly = AsPolyLine(G4_SelectedElement());
    // Number 0 means that no node is chosen.
    if (!poly || poly->ActSelPunkt == 0 || !FGraphic.CanEdit()) return;
    const qint32 before = poly->PolyPoints()->Count();
    poly->DeleteActKnoten(Rect);
    G4_RefreshSelectedObjName();
    // An unchanged count means that the polyline kept its node, so the document is not marked and
    // no step is stored.
    if (poly->PolyPoints()->Count() == before) return;
    FGraphic.IsBadGraph = true;
    // Like every other edit, a deleted node can be undone.
    StoreToBackStream(poly->GetObjName() + QLatin1Char(' '), kDrawText, false);
}
