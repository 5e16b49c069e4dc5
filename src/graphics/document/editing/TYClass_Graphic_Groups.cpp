// The group commands of the editor: a multiple selection becomes a group,
// selected groups are dissolved, groups and object frames are merged, an
// object frame changes its kind.
#include "graphics/document/editing/TQuarvoGraphicEditing.h"

#include "core/TY_ClassIDTable.h"
#include "graphics/basic/TQuarvoPainterDC.h"
#include "graphics/document/TYClass_Graphic.h"
#include "graphics/document/TYClass_GraphicGroup.h"
#include "graphics/document/editing/TYClass_Graphic_EditingHelpers.h"
#include "model/queries/object/TYClass_YQQueries.h"

using QuarvoEditing::AsGroup;
using QuarvoEditing::UniteInto;

namespace {

// JoinGroups looks for its target among the frame types first and only then among plain groups,
// and gathers what to merge by kGroupTypes, which holds all three kinds.
constexpr TYL_OTypes kFrameTypes = OTypeSet({YLOT_SObjectFrame, YLOT_MObjectFrame});
constexpr TYL_OTypes kGroupTypes = OTypeSet({YLOT_GraphicGroup, YLOT_SObjectFrame, YLOT_MObjectFrame});

}  // namespace

bool TQuarvoGraphicEditing::CanCreateGroup()
{
    // The selection's own check wants a variable for its count; only its yes or no is used here.
    qint32 count = 0;
    return FGraphic.CanEdit() && G4_CountSelectedObjects() > 1 &&
           FGraphic.MultiSelected()->CanCreateGroup(count);
}

// One selected plain group is enough, whatever else is selected with it. Frames do not count,
// since DestroyGroup passes them over.
bool TQuarvoGraphicEditing::CanDestroyGroup() const
{
    return FGraphic.CanEdit() && G4_CountSelectedGroupsByType(YLOT_GraphicGroup) > 0;
}

bool TQuarvoGraphicEditing::CanJoinGroups()
{
    qint32 count = 0;
    return FGraphic.CanEdit() && G4_CountSelectedObjects() > 1 &&
           FGraphic.MultiSelected()->CanJoinGroups(count);
}

// Rect returns the common extent of the selection and stays empty when nothing is selected.
// Rectangles of 100 x 100 at x 0 and x 400 give (0, 0, 500, 100), which is also the position and
// size of the new group. The group is appended to the document's list and so lies above the
// elements left there.
void TQuarvoGraphicEditing::CreateGroup(TIntRect& Rect)
{
    Rect = TIntRect();
    TYClass_MultiSelectedObjects* multi = FGraphic.MultiSelected();
    if (multi->SelectedCount() == 0) return;
    multi->GetExtRSumme(Rect);
    std::vector<TYClass_GraphicElementar*> chosen;
    for (int i = 0; i < multi->SelectedCount(); ++i)
        chosen.push_back(multi->SelectedAt(i));
    // This empties the selection, so the pointers were copied to chosen before it. The elements
    // themselves stay in the document and are moved below.
    multi->SelectedObjects()->DeleteAll();

    TYClass_GraphicObjects* list = FGraphic.GraphicObjects();
    auto* group = list->AddClassToCollection<TYClass_GraphicGroup>();
    group->SetElementPosition(Rect.Left, Rect.Top, Rect.Right - Rect.Left, Rect.Bottom - Rect.Top);
    group->GetBasic()->SetLayer(FGraphic.ActLayer());
    // In list order, so that the children keep their drawing order.
    std::vector<TYClass_GraphicElementar*> members;
    for (int i = 0; i < list->Count(); ++i)
        if (TYClass_GraphicElementar* e = list->ElementAt(i);
            e != group && std::find(chosen.begin(), chosen.end(), e) != chosen.end())
            members.push_back(e);
    // Each move takes an element out of list, so the members were gathered in a pass of their own;
    // moving them in that loop would shift the indices and skip elements. Inside the group a child
    // cannot be selected by itself, which DestroyGroup reverses.
    for (TYClass_GraphicElementar* e : members) {
        group->GroupObjects()->MoveCollectionItemFrom(list, e);
        e->SetSelectionFlag(false);
        e->AddStyle(TYClass_GraphicElementar::kStyleNotSelectable);
    }
    group->GroupObjects()->SetSortIDsByOrder();
    list->SetSortIDsByOrder();
    group->SetSelectionFlag(true);
    group->CalcWorldCoord();
    FGraphic.IsBadGraph = true;
    StoreToBackStream(QString(), 1529, false);
    SetG4_SelectedElement(group);
    G4_SelectionChangedToOne();
}

// The children of each dissolved group go to the end of the document's list in their order in the
// group, selected and selectable again. Rect becomes the union of the groups' extents. Without a
// selected plain group it is empty and no undo step is stored.
void TQuarvoGraphicEditing::DestroyGroup(TIntRect& Rect)
{
    Rect = TIntRect();
    TYClass_GraphicObjects* list = FGraphic.GraphicObjects();
    std::vector<TYClass_GraphicGroup*> groups;
    for (int i = 0; i < list->Count(); ++i) {
        TYClass_GraphicElementar* e = list->ElementAt(i);
        // Frames are never dissolved.
        if (e->ElementType() == YLOT_GraphicGroup &&
            e->IsSelected(FGraphic.ActLayer(), FGraphic.LAYER_AllEnabled()))
            if (TYClass_GraphicGroup* g = AsGroup(e)) groups.push_back(g);
    }
    if (groups.empty()) return;
    // The selection lets go of the groups before they are freed below, so that it does not keep
    // pointers to them.
    FGraphic.MultiSelected()->SelectedObjects()->DeleteAll();
    SetG4_SelectedElement(nullptr);
    for (TYClass_GraphicGroup* g : groups) {
        UniteInto(Rect, g->Runtime.ExtR);
        // Child(0) is taken again and again because each move shortens the group; an index
        // counting up would skip every second child.
        while (g->ChildCount() > 0) {
            TYClass_GraphicElementar* child = g->Child(0);
            list->MoveCollectionItemFrom(g->GroupObjects(), child);
            child->RemoveStyle(TYClass_GraphicElementar::kStyleNotSelectable);
            child->SetSelectionFlag(true);
            child->CalcWorldCoord();
        }
        list->FreeCollectionItem(g);
    }
    list->SetSortIDsByOrder();
    FGraphic.IsBadGraph = true;
    StoreToBackStream(QString(), 1530, false);
    G4_SelectionChangedSelectUnknown();
}

// The target is the left-most selected frame, or the left-most selected group when no frame is
// selected, so a frame wins even over a group further left. The other selected groups, frames
// among them, hand their children to it and are freed. Without a target Rect stays empty and
// nothing changes.
void TQuarvoGraphicEditing::JoinGroups(TIntRect& Rect)
{
    Rect = TIntRect();
    TYClass_GraphicObjects* list = FGraphic.GraphicObjects();
    TYClass_GraphicElementar* target = list->ELEMENTS_FindMostLeft(kFrameTypes, true);
    if (!target) target = list->ELEMENTS_FindMostLeft(OTypeSet({YLOT_GraphicGroup}), true);
    TYClass_GraphicGroup* into = AsGroup(target);
    if (!into) return;
    Rect = into->Runtime.ExtR;
    TIntRect all;
    // The target grows to the extent of all that is merged: a frame from x 1000 to 1300 and a
    // group from x 500 to 800 give 500 to 1300. Rect began with the target's old extent and so
    // covers both the old and the new place.
    if (GetExtRForSelectedTypes(kGroupTypes, all)) {
        into->SetElementPosition(all.Left, all.Top, all.Right - all.Left, all.Bottom - all.Top);
        UniteInto(Rect, all);
    }
    FGraphic.MultiSelected()->SelectedObjects()->DeleteAll();
    SetG4_SelectedElement(nullptr);
    std::vector<TYClass_GraphicGroup*> others;
    for (int i = 0; i < list->Count(); ++i)
        if (TYClass_GraphicElementar* e = list->ElementAt(i);
            e != into && InOTypes(kGroupTypes, e->ElementType()) &&
            e->IsSelected(FGraphic.ActLayer(), FGraphic.LAYER_AllEnabled()))
            if (TYClass_GraphicGroup* g = AsGroup(e)) others.push_back(g);
    for (TYClass_GraphicGroup* g : others) {
        UniteInto(Rect, g->Runtime.ExtR);
        while (g->ChildCount() > 0) {
            TYClass_GraphicElementar* child = g->Child(0);
            into->GroupObjects()->MoveCollectionItemFrom(g->GroupObjects(), child);
            into->SetUpNewElementar(child);
        }
        list->FreeCollectionItem(g);
    }
    // The target is recalculated once it has received all the children. CalcDraw needs a device
    // context, which this command is not given and so makes for itself.
    const std::unique_ptr<TQuarvoDC> dc = CreateScreenInfoDC();
    into->CalcWorldCoord();
    into->CalcDraw(*dc);
    into->GroupObjects()->SetSortIDsByOrder();
    list->SetSortIDsByOrder();
    FGraphic.IsBadGraph = true;
    StoreToBackStream(QString(), 1574, false);
    SetG4_SelectedElement(into);
    G4_SelectionChangedToOne();
}

// Converts only a frame that lies directly in the document's list; for anything else the result is
// null and Rect is empty. On success Frame has been freed, and the caller must go on with the
// returned frame. Rect then holds the old frame's extent.
TYClass_GraphicElementar* TQuarvoGraphicEditing::ChangeFrame(TYClass_GraphicElementar* Frame, TIntRect& Rect)
{
    Rect = TIntRect();
    TYClass_GraphicGroup* old = AsGroup(Frame);
    TYClass_GraphicObjects* list = FGraphic.GraphicObjects();
    if (!old || old->ParentQuarvo != list) return nullptr;
    const quint16 type = old->ElementType();
    if (type != YLOT_SObjectFrame && type != YLOT_MObjectFrame) return nullptr;
    const bool toMulti = type == YLOT_SObjectFrame;
    const quint16 classID = QuarvoTableClassID(toMulti ? QStringLiteral("TYClass_MObjectFrame")
                                                       : QStringLiteral("TYClass_SObjectFrame"));
    TY_Quarvo* item = classID ? list->AddClassToCollection(classID) : nullptr;
    TYClass_GraphicGroup* frame = AsGroup(dynamic_cast<TYClass_GraphicElementar*>(item));
    // The checks come before the first change to old, so a failure only has to free the new item
    // and leaves the old frame as it was.
    if (!frame || !frame->GetBasic() || !old->GetBasic()) {
        if (item) list->FreeI(item);
        return nullptr;
    }
    // The ident is set after AssignClass, so that the new kind stands whatever was taken over from
    // the old frame.
    frame->GetBasic()->AssignClass(old->GetBasic());
    frame->GetBasic()->SetIdent(toMulti ? YLOT_MObjectFrame : YLOT_SObjectFrame);
    while (old->ChildCount() > 0)
        frame->GroupObjects()->MoveCollectionItemFrom(old->GroupObjects(), old->Child(0));
    if (TYClass_YQSingleQueries* from = old->DATA_FrameQueries())
        if (TYClass_YQSingleQueries* to = frame->DATA_FrameQueries()) to->AssignClass(from);
    // The SortID comes from the old frame, while the new one stands at the end of the list, where
    // it was added.
    frame->SortID = old->SortID;
    Rect = old->Runtime.ExtR;
    FGraphic.MultiSelected()->SelectedObjects()->DeleteAll();
    SetG4_SelectedElement(nullptr);
    list->FreeCollectionItem(old);
    frame->DATA_Refresh(false);
    frame->SetExtention();
    frame->CalcWorldCoord();
    frame->SetSelectionFlag(true);
    FGraphic.IsBadGraph = true;
    StoreToBackStream(QString(), 4003, false);
    SetG4_SelectedElement(frame);
    G4_SelectionChangedToOne();
    return frame;
}
