// The editor's selection state of a graphic document and the reports that
// tell the window about it. The selection flags live in the elements'
// position records; the document keeps the count, the single selected
// element and the multiple selection in step with them.
#include "graphics/document/editing/TQuarvoGraphicEditing.h"

#include "core/TY_Resources.h"
#include "foundation/helpers/Ext_math.h"
#include "graphics/basic/Quarvo_GraphicEditorOptions.h"
#include "graphics/basic/TQuarvoPainterDC.h"
#include "graphics/document/TYClass_Graphic.h"
#include "graphics/document/TYClass_GraphicGroup.h"
#include "graphics/document/editing/TYClass_Graphic_EditingHelpers.h"

using QuarvoEditing::AsGroup;
using QuarvoEditing::DepthBelow;
using QuarvoEditing::InsideSelectedGroup;
using QuarvoEditing::kGroupClassID;
using QuarvoEditing::MovedWithSelection;

namespace {

// Gives null for an element with no parent group, as the cast of a null parent stays null.
TYClass_GraphicGroup* OwningGroup(const TYClass_GraphicElementar& Element)
{
    return dynamic_cast<TYClass_GraphicGroup*>(Element.GetParentClass(kGroupClassID));
}

// Any tells an untouched Rect from a real one. Without it the zero rectangle the callers start
// from would pull the result to the origin: uniting only 200..300 would give 0..300.
void Unite(TIntRect& Rect, bool& Any, const TIntRect& R)
{
    if (!Any) {
        Rect = R;
        Any = true;
        return;
    }
    Rect.Left = std::min(Rect.Left, R.Left);
    Rect.Top = std::min(Rect.Top, R.Top);
    Rect.Right = std::max(Rect.Right, R.Right);
    Rect.Bottom = std::max(Rect.Bottom, R.Bottom);
}

}  // namespace

// ---- The single selected element --------------------------------------------------------------------

TYClass_GraphicElementar* TQuarvoGraphicEditing::G4_SelectedElement() const
{
    // The collector stands for the single selected element. It is empty both when nothing and when
    // several elements are selected, so null alone does not tell these two apart; G4_CountSelected
    // does.
    TY_Quarvo* selected = FGraphic.SelectedElementCollector();
    if (!selected || selected->Count() == 0) return nullptr;
    return dynamic_cast<TYClass_GraphicElementar*>(selected->At(0));
}

void TQuarvoGraphicEditing::SetG4_SelectedElement(TYClass_GraphicElementar* Element)
{
    TY_Quarvo* selected = FGraphic.SelectedElementCollector();
    if (!selected) return;
    // Emptying first keeps at most one entry in the collector. A null Element leaves it empty,
    // which is how the reports below clear the single selection. Neither the selection flags nor
    // the count change here.
    selected->DeleteAll();
    if (Element) selected->AddToCollector(Element);
}

// ---- Selection -----------------------------------------------------------------------------------------

void TQuarvoGraphicEditing::SetFullSelection(TQuarvoDC* DC, const TWO_System* World, bool SetIt)
{
    // The active layer and the all-layers switch go into each SetSelection call, so an element on
    // another layer can keep its flag through an unselect. Callers must not assume that no flag is
    // set afterwards.
    const quint8 layer = FGraphic.ActLayer();
    const bool all = FGraphic.LAYER_AllEnabled();
    if (!SetIt) {
        // Only an element whose flag is set can change. The walk's order
        // (a group after its children) is kept: each mark drawn may write
        // the page's position record, and a group's icon is copied over.
        const std::vector<TYClass_GraphicElementar*> order = FGraphic.SelectionListInListOrder(true);
        // The loop runs over its own copy of the elements, fetched before the list is taken out.
        // The list goes back only after the last flag has changed, and elements that kept their
        // flag also keep their place in it.
        const std::vector<TYClass_GraphicElementar*> taken = FGraphic.TakeSelectionList();
        for (TYClass_GraphicElementar* e : order)
            e->SetSelection(DC, DC ? World : nullptr, layer, all, false);
        FGraphic.RestoreSelectionList(taken);
        return;
    }
    TYClass_GraphicObjects* list = FGraphic.GraphicObjects();
    for (int i = 0; i < list->Count(); ++i)
        list->ElementAt(i)->SetSelection(DC ? DC : nullptr, DC ? World : nullptr, layer, all, SetIt);
}

// Sets the flags of the top-level elements without drawing and without regard to the layer. Count,
// single element and multiple selection are not updated, so a caller that needs them must send a
// selection report afterwards.
void TQuarvoGraphicEditing::SetAllSelectionFlag(bool SetIt)
{
    TYClass_GraphicObjects* list = FGraphic.GraphicObjects();
    for (int i = 0; i < list->Count(); ++i)
        list->ElementAt(i)->SetSelectionFlag(SetIt);
}

// Makes Element the whole selection and tells whether anything changed. Null or an already
// selected element gives false and leaves the present selection alone, even when other elements
// are selected with it; SelectByClick relies on this for dragging.
bool TQuarvoGraphicEditing::SetSelectionToThis(TYClass_GraphicElementar* Element)
{
    if (!Element || Element->IsSelected(FGraphic.ActLayer(), FGraphic.LAYER_AllEnabled())) return false;
    // The old marks are drawn away before the new ones appear.
    SetFullSelection(FGraphic.UIScreenDC, FGraphic.UIScreenWorld, false);
    Element->SetSelection(FGraphic.UIScreenDC, FGraphic.UIScreenDC ? FGraphic.UIScreenWorld : nullptr,
                          FGraphic.ActLayer(), FGraphic.LAYER_AllEnabled(), true);
    // The single element has to be set before the report, because G4_OneObjectMessage reads it and
    // would otherwise report an empty selection.
    SetG4_SelectedElement(Element);
    G4_SelectionChangedToOne();
    return true;
}

void TQuarvoGraphicEditing::UI_UnselectAll()
{
    SetFullSelection(FGraphic.UIScreenDC, FGraphic.UIScreenWorld, false);
    G4_SelectionChangedUnselectAll();
}

// Does the same as UI_UnselectAll but without a DC, so no marks are erased on the screen.
void TQuarvoGraphicEditing::G4_ResetAllSelection()
{
    SetFullSelection(nullptr, nullptr, false);
    G4_SelectionChangedUnselectAll();
}

// Refills the multiple selection as a side effect of counting, so both come from the same walk and
// agree. With a group, one of its children and a separate rectangle flagged, the result is 2: the
// group and the rectangle.
qint32 TQuarvoGraphicEditing::G4_CountSelectedObjects()
{
    TYClass_MultiSelectedObjects* multi = FGraphic.MultiSelected();
    multi->SelectedObjects()->DeleteAll();
    // What CountSelected gives from every top-level element, in its order:
    // a selected element counts itself (a group only itself), an element
    // inside a selected group nothing.
    const quint8 layer = FGraphic.ActLayer();
    const bool all = FGraphic.LAYER_AllEnabled();
    const TYClass_GraphicObjects& list = *FGraphic.GraphicObjects();
    qint32 count = 0;
    // Being in the list means that the flag is set; IsSelected also takes the layer into account,
    // so an element listed from another layer is passed over here.
    for (TYClass_GraphicElementar* e : FGraphic.SelectionListInListOrder(false)) {
        if (!e->IsSelected(layer, all) || InsideSelectedGroup(list, *e, layer, all)) continue;
        ++count;
        multi->Select(e);
    }
    return count;
}

namespace {

// The selected elements the walk over AllElements meets (the top-level
// elements and the children of top-level groups), in any order: the walks
// below only count, unite or mark them.
template <class F>
void ForSelectedOfAllElements(const TYClass_Graphic& Doc, const F& Visit)
{
    const quint8 layer = Doc.ActLayer();
    const bool all = Doc.LAYER_AllEnabled();
    const TYClass_GraphicObjects& list = *Doc.GraphicObjects();
    for (TYClass_GraphicElementar* e : Doc.SelectionList()) {
        // Depth 0 is a top-level element and depth 1 a child of a top-level group; anything deeper
        // is skipped. Unlike G4_CountSelectedObjects, a flagged child is visited even when its
        // group is selected too.
        const int depth = DepthBelow(list, *e);
        if (depth >= 0 && depth <= 1 && e->IsSelected(layer, all)) Visit(*e);
    }
}

}  // namespace

TYClass_GraphicElementar* TQuarvoGraphicEditing::G4_GetSingleSelectedObject() const
{
    TYClass_GraphicElementar* found = nullptr;
    int count = 0;
    ForSelectedOfAllElements(FGraphic, [&](TYClass_GraphicElementar& E) {
        found = &E;
        ++count;
    });
    // The pointer holds the last element visited in no fixed order, so it means something only
    // when exactly one was met.
    return count == 1 ? found : nullptr;
}

// Selected elements that are no groups do not disturb the result: one group selected together with
// two rectangles is still returned. Two selected groups give null.
TYClass_GraphicElementar* TQuarvoGraphicEditing::G4_GetSingleSelectedGroup() const
{
    TYClass_GraphicElementar* found = nullptr;
    int count = 0;
    ForSelectedOfAllElements(FGraphic, [&](TYClass_GraphicElementar& E) {
        if (!AsGroup(&E)) return;
        found = &E;
        ++count;
    });
    return count == 1 ? found : nullptr;
}

// Answers for the single selected element alone. It is false when several elements are selected,
// even if they all have this type.
bool TQuarvoGraphicEditing::G4_SelectedElementHasType(quint16 Type) const
{
    const TYClass_GraphicElementar* e = G4_SelectedElement();
    return e && e->ElementType() == Type;
}

// Only depth 0 counts, so a selected group inside another group is left out. The type decides
// alone; the code does not check that the element is a group.
qint32 TQuarvoGraphicEditing::G4_CountSelectedGroupsByType(quint16 Type) const
{
    qint32 count = 0;
    const TYClass_GraphicObjects& list = *FGraphic.GraphicObjects();
    for (const TYClass_GraphicElementar* e : FGraphic.SelectionList())
        if (e->ElementType() == Type && e->IsSelected(FGraphic.ActLayer(), FGraphic.LAYER_AllEnabled()) &&
            DepthBelow(list, *e) == 0)
            ++count;
    return count;
}

// The selection plays no part here: the first top-level element in list order whose type is in the
// set is returned, and children of groups are not searched.
TYClass_GraphicElementar* TQuarvoGraphicEditing::G4_GetFirstGroupByType(TYL_OTypes Types) const
{
    TYClass_GraphicObjects* list = FGraphic.GraphicObjects();
    for (int i = 0; i < list->Count(); ++i)
        if (TYClass_GraphicElementar* e = list->ElementAt(i); InOTypes(Types, e->ElementType())) return e;
    return nullptr;
}

TYClass_GraphicElementar* TQuarvoGraphicEditing::GetFirstUnselectedObject() const
{
    TYClass_GraphicObjects* list = FGraphic.GraphicObjects();
    for (int i = 0; i < list->Count(); ++i)
        if (TYClass_GraphicElementar* e = list->ElementAt(i);
            !e->IsSelected(FGraphic.ActLayer(), FGraphic.LAYER_AllEnabled()))
            return e;
    return nullptr;
}

TYClass_GraphicElementar* TQuarvoGraphicEditing::GetLastUnselectedObject() const
{
    TYClass_GraphicObjects* list = FGraphic.GraphicObjects();
    // Walks from the end of the list, so the result is the last unselected top-level element,
    // where GetFirstUnselectedObject finds the first.
    for (int i = list->Count() - 1; i >= 0; --i)
        if (TYClass_GraphicElementar* e = list->ElementAt(i);
            !e->IsSelected(FGraphic.ActLayer(), FGraphic.LAYER_AllEnabled()))
            return e;
    return nullptr;
}

// Unites the extents of the selected elements whose type is in the set; a set of 0 stands for
// every type. When nothing matches, Rect is the zero rectangle and the result is false, so callers
// should test the result and not the rectangle.
bool TQuarvoGraphicEditing::GetExtRForSelectedTypes(TYL_OTypes Types, TIntRect& Rect) const
{
    Rect = TIntRect();
    bool any = false;
    ForSelectedOfAllElements(FGraphic, [&](const TYClass_GraphicElementar& E) {
        if (Types == 0 || InOTypes(Types, E.ElementType())) Unite(Rect, any, E.Runtime.ExtR);
    });
    return any;
}

// Here the layer of the element decides and not its selection, so unselected elements widen the
// rectangle as well.
bool TQuarvoGraphicEditing::GetExtRForLayerElements(quint8 Layer, TIntRect& Rect) const
{
    Rect = TIntRect();
    bool any = false;
    for (const TYClass_GraphicElementar* e : FGraphic.GraphicObjects()->AllElements())
        if (e->ElementLayer() == Layer) Unite(Rect, any, e->Runtime.ExtR);
    return any;
}

qint32 TQuarvoGraphicEditing::CountSelectedOnlyDelAV() const
{
    const quint8 layer = FGraphic.ActLayer();
    const bool all = FGraphic.LAYER_AllEnabled();
    qint32 count = 0;
    const TYClass_GraphicObjects& list = *FGraphic.GraphicObjects();
    // Selected top-level elements and selected children of unselected groups.
    for (TYClass_GraphicElementar* e : FGraphic.SelectionList())
        if (MovedWithSelection(list, *e, layer, all) && e->CanDeleteInGroup()) ++count;
    return count;
}

// Adds to the present selection without clearing it first, and sends no report. Count and single
// element stay as they were until the caller runs G4_SelectionChangedSelectUnknown.
void TQuarvoGraphicEditing::SelectElementsInRect(const TIntRect& Rect)
{
    const quint8 layer = FGraphic.ActLayer();
    const bool all = FGraphic.LAYER_AllEnabled();
    const TWO_System* world = FGraphic.UIScreenDC ? FGraphic.UIScreenWorld : nullptr;
    auto trySelect = [&](TYClass_GraphicElementar* E) {
        // An element must lie inside the rectangle as a whole. A band from -10 to 350 takes one at
        // 200..300 but not one at 300..400, nor a group 1000 wide.
        if (!E->CanSelect() || E->IsSelected(layer, all) || !RectInsideRect(E->Runtime.ExtR, Rect))
            return false;
        E->SetSelection(FGraphic.UIScreenDC, world, layer, all, true);
        // The flag is read again instead of assuming success, because SetSelection may leave an
        // element unselected. Only a group that was really taken keeps its children from being
        // tried.
        return E->IsSelected(layer, all);
    };
    TYClass_GraphicObjects* list = FGraphic.GraphicObjects();
    for (int i = 0; i < list->Count(); ++i) {
        TYClass_GraphicElementar* e = list->ElementAt(i);
        if (trySelect(e)) continue;
        // A group that is not taken whole offers its children.
        if (TYClass_GraphicGroup* g = AsGroup(e); g && !g->IsSelected(layer, all))
            for (int c = 0; c < g->ChildCount(); ++c)
                trySelect(g->Child(c));
    }
}

// A plain click selects one element, a Shift click switches one in or out, and a click that hits
// nothing unselects, with or without Shift.
void TQuarvoGraphicEditing::SelectByClick(QPoint MousePoint, qint32 SelWide, bool Ctrl, bool Shift)
{
    TYClass_GraphicObjects* list = FGraphic.GraphicObjects();
    // Ctrl decides whether a group goes before its child: over a child that can be selected, a
    // plain click finds the child and a Ctrl click finds the group.
    TYClass_GraphicElementar* hit = list->GetSelectableGroupOrElementByMouse(Ctrl, MousePoint, SelWide);
    if (!hit) {
        UI_UnselectAll();
        return;
    }
    const quint8 layer = FGraphic.ActLayer();
    const bool all = FGraphic.LAYER_AllEnabled();
    if (Shift) {
        // The group is selected as a whole: its child is no selection of its own.
        if (const TYClass_GraphicGroup* g = OwningGroup(*hit); g && g->IsSelected(layer, all)) return;
        hit->SetSelection(FGraphic.UIScreenDC, FGraphic.UIScreenDC ? FGraphic.UIScreenWorld : nullptr, layer,
                          all, !hit->IsSelected(layer, all));
        // Switching one element can leave none, one or many selected, so everything is counted
        // afresh instead of adjusting the old count.
        G4_SelectionChangedSelectUnknown();
        return;
    }
    // An element already selected keeps the whole selection, so that it can be dragged.
    SetSelectionToThis(hit);
}

void TQuarvoGraphicEditing::DrawTheSelection(TQuarvoDC* DC, const TWO_System* World)
{
    if (!DC || !World) return;
    // The marks of the elements whose flag is set, in the order of the
    // groups' DrawSelection (children first); each element's own marks only,
    // as its group's walk would draw them.
    const quint8 layer = FGraphic.ActLayer();
    const bool all = FGraphic.LAYER_AllEnabled();
    // The call names the base class on purpose: a group's own DrawSelection would go on to its
    // children, which have their own turn in this list, and their marks would be drawn twice.
    for (TYClass_GraphicElementar* e : FGraphic.SelectionListInListOrder(true))
        e->TYClass_GraphicElementar::DrawSelection(DC, World, layer, all);
}

void TQuarvoGraphicEditing::ClearScreenBuffers()
{
    for (TYClass_GraphicElementar* e : FGraphic.GraphicObjects()->AllElements())
        e->ClearScreenBuffer();
}

void TQuarvoGraphicEditing::CreateOutPutCollection(const TYL_DrawOptions& DrawOpt,
                                                   TQuarvoElementList& Collection)
{
    TYClass_GraphicObjects* list = FGraphic.GraphicObjects();
    for (int i = 0; i < list->Count(); ++i)
        list->ElementAt(i)->CreateOutPutCollection(DrawOpt, Collection);
}

void TQuarvoGraphicEditing::FindElementsByName(const QString& AName, TQuarvoElementList& Collection)
{
    TYClass_GraphicObjects* list = FGraphic.GraphicObjects();
    for (int i = 0; i < list->Count(); ++i)
        list->ElementAt(i)->FindElementsByName(AName, Collection);
}

void TQuarvoGraphicEditing::UI_LanguageChanged()
{
    const std::unique_ptr<TQuarvoDC> dc = CreateScreenInfoDC();
    for (TYClass_GraphicElementar* e : FGraphic.GraphicObjects()->GroupElements()) {
        // The cast is unchecked and relies on GroupElements handing out nothing but groups.
        auto* g = static_cast<TYClass_GraphicGroup*>(e);
        bool refresh = false;
        // One child that needs new data is enough, since the refresh is made for the group as a
        // whole. The other groups are only measured again, for texts whose width changes with the
        // language.
        for (int c = 0; c < g->ChildCount() && !refresh; ++c)
            refresh = g->Child(c)->LanguageChangedNeedsDATARefresh();
        if (refresh)
            g->DATA_Refresh(true);
        else
            g->CalcDraw(*dc);
    }
    FGraphic.SetGRLPagesC();
}

// ---- Locking -------------------------------------------------------------------------------------------

void TQuarvoGraphicEditing::FixSelectedObjects(bool StoreStep)
{
    // The lock also goes to the children of a selected group, so they do not remain movable on
    // their own.
    ForSelectedOfAllElements(FGraphic, [](TYClass_GraphicElementar& E) {
        E.AddStyleIncludeChilds(TYClass_GraphicElementar::kStyleFixed);
    });
    FGraphic.IsBadGraph = true;
    // With StoreStep false the change gets no undo step here, and storing one is left to the
    // caller.
    if (StoreStep) StoreToBackStream(QString(), 1533, false);
    G4_CoordChangedUnknown();
}

void TQuarvoGraphicEditing::UnFixSelectedObjects(bool StoreStep)
{
    // Clears more than FixSelectedObjects sets: the separate vertical and horizontal locks go as
    // well, so an element locked in one direction is freed too.
    auto unfix = [](TYClass_GraphicElementar& E) {
        E.RemoveStyle(TYClass_GraphicElementar::kStyleFixed);
        E.SetFixedVertical(false);
        E.SetFixedHorizontal(false);
    };
    ForSelectedOfAllElements(FGraphic, [&](TYClass_GraphicElementar& E) {
        unfix(E);
        // RemoveStyle acts on the element itself, so the direct children of a group are unlocked
        // one by one.
        if (TYClass_GraphicGroup* g = AsGroup(&E))
            for (int c = 0; c < g->ChildCount(); ++c)
                unfix(*g->Child(c));
    });
    FGraphic.IsBadGraph = true;
    if (StoreStep) StoreToBackStream(QString(), 1534, false);
    G4_CoordChangedUnknown();
}

// Enabling makes the children of selected groups selectable again. Disabling locks every child of
// a selected group, and in an unselected group only the children that are selected themselves.
void TQuarvoGraphicEditing::EnableDisableGroupElements(bool Enable)
{
    const quint8 layer = FGraphic.ActLayer();
    const bool all = FGraphic.LAYER_AllEnabled();
    FGraphic.ClearNewUpdateRect();
    for (TYClass_GraphicElementar* e : FGraphic.GraphicObjects()->GroupElements()) {
        auto* g = static_cast<TYClass_GraphicGroup*>(e);
        const bool groupSelected = g->IsSelected(layer, all);
        if (Enable && !groupSelected) continue;
        for (int c = 0; c < g->ChildCount(); ++c) {
            TYClass_GraphicElementar* child = g->Child(c);
            if (Enable) {
                if (child->CanSelect()) continue;
                child->RemoveStyle(TYClass_GraphicElementar::kStyleNotSelectable);
            } else {
                if (!groupSelected && !child->IsSelected(layer, all)) continue;
                child->AddStyle(TYClass_GraphicElementar::kStyleNotSelectable);
                // A child that can no longer be selected must not stay selected, so its flag and
                // its marks go together with the new style.
                child->SetSelection(FGraphic.UIScreenDC,
                                    FGraphic.UIScreenDC ? FGraphic.UIScreenWorld : nullptr, layer, all,
                                    false);
            }
            // Reached only by children that changed; the continues above keep the others out of
            // the area to redraw.
            FGraphic.AddNewUpdateRect(child->Runtime.ExtR);
        }
    }
    FGraphic.IsBadGraph = true;
    StoreToBackStream(QString(), Enable ? 1532 : 1531, false);
    // Disabling may have taken elements out of the selection, so count, single element and
    // multiple selection are worked out again.
    G4_SelectionChangedSelectUnknown();
}

// ---- Equal elements
// ----------------------------------------------------------------------------------------

quint16 TQuarvoGraphicEditing::G4_GetEqualSelectedObjects() const
{
    // Type 0 means that no element has been seen yet. Two rectangles give the type of a rectangle;
    // a rectangle and a text set mixed and give 0.
    quint16 type = 0;
    bool mixed = false;
    ForSelectedOfAllElements(FGraphic, [&](const TYClass_GraphicElementar& E) {
        if (type == 0)
            type = E.ElementType();
        else if (type != E.ElementType())
            mixed = true;
    });
    // The result 0 covers three cases: nothing selected, different types, and groups, which are
    // not compared as equals.
    return mixed || type == YLOT_GraphicGroup ? 0 : type;
}

bool TQuarvoGraphicEditing::CanSelectEqual() const
{
    return FGraphic.CanEdit() && G4_GetEqualSelectedObjects() != 0;
}

// Adds the matching elements to the selection, including children of groups, and keeps what is
// selected already. A null DC sets the flags without drawing marks.
void TQuarvoGraphicEditing::G4_SelectEqualObjects(TQuarvoDC* DC, const TWO_System* World, quint16 Type)
{
    const quint8 layer = FGraphic.ActLayer();
    const bool all = FGraphic.LAYER_AllEnabled();
    for (TYClass_GraphicElementar* e : FGraphic.GraphicObjects()->AllElements())
        if (e->ElementType() == Type && !e->IsSelected(layer, all))
            e->SetSelection(DC, DC ? World : nullptr, layer, all, true);
    G4_SelectionChangedSelectUnknown();
}

// ---- Selection reports
// -------------------------------------------------------------------------------------

void TQuarvoGraphicEditing::G4_SelectionChangedToOne()
{
    // Expects the single element to be set already. The multiple selection is emptied because it
    // serves two or more elements only.
    FGraphic.MultiSelected()->SelectedObjects()->DeleteAll();
    FGraphic.G4_CountSelected = 1;
    G4_OneObjectMessage();
}

void TQuarvoGraphicEditing::G4_SelectionChangedUnselectAll()
{
    FGraphic.G4_CountSelected = 0;
    SetG4_SelectedElement(nullptr);
    FGraphic.MultiSelected()->SelectedObjects()->DeleteAll();
    G4_NoObjectMessage();
}

void TQuarvoGraphicEditing::G4_SelectionChangedSelectUnknown()
{
    // Counting has just refilled the multiple selection. It is kept only for two or more elements,
    // where the status panel takes the common rectangle from it; the other two branches empty it
    // again.
    FGraphic.G4_CountSelected = G4_CountSelectedObjects();
    if (FGraphic.G4_CountSelected == 1) {
        SetG4_SelectedElement(G4_GetSingleSelectedObject());
        FGraphic.MultiSelected()->SelectedObjects()->DeleteAll();
        G4_OneObjectMessage();
    } else if (FGraphic.G4_CountSelected > 1) {
        SetG4_SelectedElement(nullptr);
        G4_MoreThenOneObjectMessage();
    } else {
        SetG4_SelectedElement(nullptr);
        FGraphic.MultiSelected()->SelectedObjects()->DeleteAll();
        G4_NoObjectMessage();
    }
}

void TQuarvoGraphicEditing::G4_CoordChangedUnknown()
{
    if (G4_SelectedElement())
        G4_OneObjectKoordMessage();
    else
        FGraphic.PostWindowMessage(3, 3);
}

void TQuarvoGraphicEditing::RefreshStatusBarText()
{
    if (G4_SelectedElement())
        G4_OneObjectMessage();
    else if (FGraphic.G4_CountSelected > 1)
        G4_MoreThenOneObjectMessage();
    else
        G4_NoObjectMessage();
}

void TQuarvoGraphicEditing::G4_ShowActLayer()
{
    FGraphic.PostWindowMessage(5, 0);
}

// ---- Status messages -------------------------------------------------------------------------------------

void TQuarvoGraphicEditing::G4_NoObjectMessage()
{
    FGraphic.CurrentElementName = GetResString(1059) + QLatin1Char('\t');
    FGraphic.SendWindowMessage(1, 0);
    FGraphic.PostWindowMessage(3, 0);
}

void TQuarvoGraphicEditing::G4_OneObjectMessage()
{
    TYClass_GraphicElementar* e = G4_SelectedElement();
    // Falling back to the empty report keeps the code below from using a null element when no
    // single one is set.
    if (!e) {
        G4_NoObjectMessage();
        return;
    }
    // The position point is brought up to date before the messages go out, so that a window
    // reading it on their arrival finds this element's values.
    e->SetPosPoint(1, 0, 0, 0);
    FGraphic.CurrentElementName =
        e->GetObjName() + QLatin1Char('\t') + FGraphic.LAYER_GetName(e->ElementLayer());
    FGraphic.SendWindowMessage(1, 0);
    FGraphic.SendWindowMessage(3, 1);
}

// The text contains G4_CountSelected, so the count must be current before this is called. The part
// after the tab, the layer name, stays empty, as several elements may lie on different layers.
void TQuarvoGraphicEditing::G4_MoreThenOneObjectMessage()
{
    FGraphic.CurrentElementName = GetResStringFmt(1060, {FGraphic.G4_CountSelected}) + QLatin1Char('\t');
    FGraphic.SendWindowMessage(1, 0);
    FGraphic.PostWindowMessage(3, 3);
}

// Refreshes the name and layer text after a change to the single element, without sending the
// position message.
void TQuarvoGraphicEditing::G4_RefreshSelectedObjName()
{
    TYClass_GraphicElementar* e = G4_SelectedElement();
    if (!e) return;
    e->SetPosPoint(1, 0, 0, 0);
    FGraphic.CurrentElementName =
        e->GetObjName() + QLatin1Char('\t') + FGraphic.LAYER_GetName(e->ElementLayer());
    FGraphic.SendWindowMessage(1, 0);
}

void TQuarvoGraphicEditing::G4_OneObjectKoordMessage()
{
    if (TYClass_GraphicElementar* e = G4_SelectedElement()) e->SetPosPoint(1, 0, 0, 0);
    FGraphic.SendWindowMessage(3, 1);
}

// ---- Status panel texts
// ------------------------------------------------------------------------------------

QString TQuarvoGraphicEditing::GetStatusPanelPosText() const
{
    const TYClass_GraphicPage* page = FGraphic.GraphicPage();
    TIntRect r;
    // The order of the conditions matters: GetExtRSumme fills r and is asked only when there is no
    // single element and at least two are selected. In the other cases the texts come from the
    // page's own position.
    if (G4_SelectedElement() || FGraphic.G4_CountSelected < 2 || !FGraphic.MultiSelected()->GetExtRSumme(r))
        return page->GetPosXTxt() + QLatin1Char('\t') + page->GetPosYTxt();
    // The offsets shift the common corner: a left edge of 200 with G4_ActByX at 10 is shown as
    // 210.
    return page->GetPagePosXTxt(r.Left + FGraphic.G4_ActByX) + QLatin1Char('\t') +
           page->GetPagePosYTxt(r.Top + FGraphic.G4_ActByY);
}

QString TQuarvoGraphicEditing::GetStatusPanelSizeText() const
{
    const TYClass_GraphicPage* page = FGraphic.GraphicPage();
    if (G4_SelectedElement()) return page->GetWideXTxt() + QLatin1Char('\t') + page->GetWideYTxt();
    TIntRect r;
    // Without a single element or a common rectangle there is no size to show, so the text is
    // empty, while the position text still has the page's position to give.
    if (FGraphic.G4_CountSelected < 2 || !FGraphic.MultiSelected()->GetExtRSumme(r)) return QString();
    // Sizes are differences of edges, so the offsets used for the position would cancel out and
    // are not needed: edges 200 and 500 give 300.
    return page->GetPageSizeXTxt(r.Right - r.Left) + QLatin1Char('\t') +
           page->GetPageSizeYTxt(r.Bottom - r.Top);
}
