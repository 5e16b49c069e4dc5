// The group commands of the editor: a multiple selection becomes a group,
// selected groups are dissolved, groups and object frames are merged, an
// object frame changes its kind.
#include "core/TY_ClassIDTable.h"
#include "graphics/basic/TQuarvoPainterDC.h"
#include "graphics/document/TYClass_Graphic.h"
#include "graphics/document/TYClass_GraphicGroup.h"
#include "graphics/document/editing/TYClass_Graphic_EditingHelpers.h"
#include "model/queries/object/TYClass_YQQueries.h"

using QuarvoEditing::AsGroup;
using QuarvoEditing::UniteInto;

namespace {

constexpr TYL_OTypes kFrameTypes = OTypeSet({YLOT_SObjectFrame, YLOT_MObjectFrame});
constexpr TYL_OTypes kGroupTypes = OTypeSet({YLOT_GraphicGroup, YLOT_SObjectFrame, YLOT_MObjectFrame});

}  // namespace

bool TYClass_Graphic::CanCreateGroup()
{
    qint32 count = 0;
    return CanEdit() && G4_CountSelectedObjects() > 1 && MultiSelected()->CanCreateGroup(count);
}

bool TYClass_Graphic::CanDestroyGroup() const
{
    return CanEdit() && G4_CountSelectedGroupsByType(YLOT_GraphicGroup) > 0;
}

bool TYClass_Graphic::CanJoinGroups()
{
    qint32 count = 0;
    return CanEdit() && G4_CountSelectedObjects() > 1 && MultiSelected()->CanJoinGroups(count);
}

void TYClass_Graphic::CreateGroup(TIntRect& Rect)
{
    Rect = TIntRect();
    TYClass_MultiSelectedObjects* multi = MultiSelected();
    if (multi->SelectedCount() == 0) return;
    multi->GetExtRSumme(Rect);
    std::vector<TYClass_GraphicElementar*> chosen;
    for (int i = 0; i < multi->SelectedCount(); ++i)
        chosen.push_back(multi->SelectedAt(i));
    multi->SelectedObjects()->DeleteAll();

    TYClass_GraphicObjects* list = GraphicObjects();
    auto* group = list->AddClassToCollection<TYClass_GraphicGroup>();
    group->SetElementPosition(Rect.Left, Rect.Top, Rect.Right - Rect.Left, Rect.Bottom - Rect.Top);
    group->GetBasic()->SetLayer(ActLayer());
    // In list order, so that the children keep their drawing order.
    std::vector<TYClass_GraphicElementar*> members;
    for (int i = 0; i < list->Count(); ++i)
        if (TYClass_GraphicElementar* e = list->ElementAt(i);
            e != group && std::find(chosen.begin(), chosen.end(), e) != chosen.end())
            members.push_back(e);
    for (TYClass_GraphicElementar* e : members) {
        group->GroupObjects()->MoveCollectionItemFrom(list, e);
        e->SetSelectionFlag(false);
        e->AddStyle(TYClass_GraphicElementar::kStyleNotSelectable);
    }
    group->GroupObjects()->SetSortIDsByOrder();
    list->SetSortIDsByOrder();
    group->SetSelectionFlag(true);
    group->CalcWorldCoord();
    IsBadGraph = true;
    StoreToBackStream(QString(), 1529, false);
    SetG4_SelectedElement(group);
    G4_SelectionChangedToOne();
}

void TYClass_Graphic::DestroyGroup(TIntRect& Rect)
{
    Rect = TIntRect();
    TYClass_GraphicObjects* list = GraphicObjects();
    std::vector<TYClass_GraphicGroup*> groups;
    for (int i = 0; i < list->Count(); ++i) {
        TYClass_GraphicElementar* e = list->ElementAt(i);
        // Frames are never dissolved.
        if (e->ElementType() == YLOT_GraphicGroup && e->IsSelected(ActLayer(), LAYER_AllEnabled()))
            if (TYClass_GraphicGroup* g = AsGroup(e)) groups.push_back(g);
    }
    if (groups.empty()) return;
    MultiSelected()->SelectedObjects()->DeleteAll();
    SetG4_SelectedElement(nullptr);
    for (TYClass_GraphicGroup* g : groups) {
        UniteInto(Rect, g->Runtime.ExtR);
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
    IsBadGraph = true;
    StoreToBackStream(QString(), 1530, false);
    G4_SelectionChangedSelectUnknown();
}

void TYClass_Graphic::JoinGroups(TIntRect& Rect)
{
    Rect = TIntRect();
    TYClass_GraphicObjects* list = GraphicObjects();
    TYClass_GraphicElementar* target = list->ELEMENTS_FindMostLeft(kFrameTypes, true);
    if (!target) target = list->ELEMENTS_FindMostLeft(OTypeSet({YLOT_GraphicGroup}), true);
    TYClass_GraphicGroup* into = AsGroup(target);
    if (!into) return;
    Rect = into->Runtime.ExtR;
    TIntRect all;
    if (GetExtRForSelectedTypes(kGroupTypes, all)) {
        into->SetElementPosition(all.Left, all.Top, all.Right - all.Left, all.Bottom - all.Top);
        UniteInto(Rect, all);
    }
    MultiSelected()->SelectedObjects()->DeleteAll();
    SetG4_SelectedElement(nullptr);
    std::vector<TYClass_GraphicGroup*> others;
    for (int i = 0; i < list->Count(); ++i)
        if (TYClass_GraphicElementar* e = list->ElementAt(i); e != into &&
                                                              InOTypes(kGroupTypes, e->ElementType()) &&
                                                              e->IsSelected(ActLayer(), LAYER_AllEnabled()))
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
    const std::unique_ptr<TQuarvoDC> dc = CreateScreenInfoDC();
    into->CalcWorldCoord();
    into->CalcDraw(*dc);
    into->GroupObjects()->SetSortIDsByOrder();
    list->SetSortIDsByOrder();
    IsBadGraph = true;
    StoreToBackStream(QString(), 1574, false);
    SetG4_SelectedElement(into);
    G4_SelectionChangedToOne();
}

TYClass_GraphicElementar* TYClass_Graphic::ChangeFrame(TYClass_GraphicElementar* Frame, TIntRect& Rect)
{
    Rect = TIntRect();
    TYClass_GraphicGroup* old = AsGroup(Frame);
    TYClass_GraphicObjects* list = GraphicObjects();
    if (!old || old->ParentQuarvo != list) return nullptr;
    const quint16 type = old->ElementType();
    if (type != YLOT_SObjectFrame && type != YLOT_MObjectFrame) return nullptr;
    const bool toMulti = type == YLOT_SObjectFrame;
    const quint16 classID = QuarvoTableClassID(toMulti ? QStringLiteral("TYClass_MObjectFrame")
                                                       : QStringLiteral("TYClass_SObjectFrame"));
    TY_Quarvo* item = classID ? list->AddClassToCollection(classID) : nullptr;
    TYClass_GraphicGroup* frame = AsGroup(dynamic_cast<TYClass_GraphicElementar*>(item));
    if (!frame || !frame->GetBasic() || !old->GetBasic()) {
        if (item) list->FreeI(item);
        return nullptr;
    }
    frame->GetBasic()->AssignClass(old->GetBasic());
    frame->GetBasic()->SetIdent(toMulti ? YLOT_MObjectFrame : YLOT_SObjectFrame);
    while (old->ChildCount() > 0)
        frame->GroupObjects()->MoveCollectionItemFrom(old->GroupObjects(), old->Child(0));
    if (TYClass_YQSingleQueries* from = old->DATA_FrameQueries())
        if (TYClass_YQSingleQueries* to = frame->DATA_FrameQueries()) to->AssignClass(from);
    frame->SortID = old->SortID;
    Rect = old->Runtime.ExtR;
    MultiSelected()->SelectedObjects()->DeleteAll();
    SetG4_SelectedElement(nullptr);
    list->FreeCollectionItem(old);
    frame->DATA_Refresh(false);
    frame->SetExtention();
    frame->CalcWorldCoord();
    frame->SetSelectionFlag(true);
    IsBadGraph = true;
    StoreToBackStream(QString(), 4003, false);
    SetG4_SelectedElement(frame);
    G4_SelectionChangedToOne();
    return frame;
}
