/*
 * Answers which grouping commands fit the selected elements, what area they cover and which layer
 * they share, and sets their anchors together. The list is created in InitRuntime, filled through
 * Select and emptied in DoneRuntime, so the queries need the runtime to be up. They walk it with
 * SelectedAt and skip null entries. The grouping checks hand back a count that is written even
 * when the answer is no.
 */
#include "graphics/document/TYClass_MultiSelectedObjects.h"

#include "core/TY_Resources.h"
#include "graphics/document/TYL_OTypes.h"
#include "graphics/document/element/TYClass_GraphicElementar.h"

QUARVO_CLASS_IMPL(TYClass_MultiObjectsGrp)
QUARVO_CLASS_IMPL(TYClass_MultiAnchorsGrp)
QUARVO_CLASS_IMPL(TYClass_MultiSelectedObjects)
QUARVO_ITEMS_IMPL(TYClass_MultiSelectedObjects)

namespace {

// Groups and both frame kinds are (or derive from) the group class.
constexpr quint16 kGroupClassID = 117;

bool IsGroupOrFrame(const TYClass_GraphicElementar& Element)
{
    return Element.IsClassType(kGroupClassID);
}

bool InsideGroup(const TYClass_GraphicElementar& Element)
{
    return Element.HasAsParent(kGroupClassID);
}

}  // namespace

QString TYClass_MultiObjectsGrp::GetUserClassName() const
{
    return GetResString(3118);
}

QString TYClass_MultiAnchorsGrp::GetUserClassName() const
{
    return GetResString(8678);
}

void TYClass_MultiSelectedObjects::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_MultiSelectedObjects::InitRuntime()
{
    inherited::InitRuntime();
    FSelectedObjects = TY_Quarvo::CreateRuntime<TY_Quarvo>();
}

void TYClass_MultiSelectedObjects::DoneRuntime()
{
    // Emptied, never freed item by item: the element lists own them.
    if (FSelectedObjects) FSelectedObjects->DeleteAll();
    FSelectedObjects.reset();
    inherited::DoneRuntime();
}

QString TYClass_MultiSelectedObjects::GetUserClassName() const
{
    return GetResString(3115);
}

void TYClass_MultiSelectedObjects::TreeViewUI_CreateChildNodes()
{
    if (!TreeViewUI_HasConnection()) return;
    TreeViewUI_AddChildClass(GroupFunctions());
    TreeViewUI_AddChildClass(GroupAnchors());
}

// Null and an element already in the list are ignored, so no element is counted twice.
void TYClass_MultiSelectedObjects::Select(TYClass_GraphicElementar* Element)
{
    if (Element && FSelectedObjects->IndexOf(Element) < 0) FSelectedObjects->AddToCollector(Element);
}

// Null also comes back when the entry is not a graphic element, so callers test the result even
// for an index within the count.
TYClass_GraphicElementar* TYClass_MultiSelectedObjects::SelectedAt(int Index) const
{
    if (Index < 0 || Index >= FSelectedObjects->Count()) return nullptr;
    return dynamic_cast<TYClass_GraphicElementar*>(FSelectedObjects->At(Index));
}

TY_Quarvo* TYClass_MultiSelectedObjects::GetParentGraphic() const
{
    const TYClass_GraphicElementar* first = SelectedAt(0);
    return first ? first->GetParentClass(quint16(135)) : nullptr;
}

// Count is the size of the whole selection, set before any check. Three loose elements give 3 and
// true; with one of them inside a group it is still 3, but false.
bool TYClass_MultiSelectedObjects::CanCreateGroup(qint32& Count) const
{
    Count = SelectedCount();
    if (Count <= 1) return false;
    for (int i = 0; i < Count; ++i)
        if (const TYClass_GraphicElementar* e = SelectedAt(i); e && (IsGroupOrFrame(*e) || InsideGroup(*e)))
            return false;
    return true;
}

// Elements that are no groups are passed over: a group and a line give 1 and true. A frame counts
// too but ends the search, so group, frame, group gives false with Count at 2.
bool TYClass_MultiSelectedObjects::CanDestroyGroup(qint32& Count) const
{
    Count = 0;
    for (int i = 0; i < SelectedCount(); ++i) {
        const TYClass_GraphicElementar* e = SelectedAt(i);
        if (!e || !IsGroupOrFrame(*e)) continue;
        ++Count;
        if (e->ElementType() != YLOT_GraphicGroup) return false;
    }
    return Count > 0;
}

bool TYClass_MultiSelectedObjects::CanDisableGrpElements(qint32& Count) const
{
    Count = 0;
    for (int i = 0; i < SelectedCount(); ++i)
        if (const TYClass_GraphicElementar* e = SelectedAt(i); e && !IsGroupOrFrame(*e) && InsideGroup(*e))
            ++Count;
    return Count > 0;
}

bool TYClass_MultiSelectedObjects::CanEnableGrpElements(qint32& Count) const
{
    Count = 0;
    for (int i = 0; i < SelectedCount(); ++i)
        if (const TYClass_GraphicElementar* e = SelectedAt(i); e && IsGroupOrFrame(*e)) ++Count;
    return Count > 0;
}

// The frame kinds are judged after the loop, so Count is complete even on refusal. A plain group
// with a single-object frame gives 2 and true, a single- with a multi-object frame 2 and false.
bool TYClass_MultiSelectedObjects::CanJoinGroups(qint32& Count) const
{
    Count = 0;
    bool single = false;
    bool multi = false;
    for (int i = 0; i < SelectedCount(); ++i) {
        const TYClass_GraphicElementar* e = SelectedAt(i);
        if (!e || !InOTypes(kYLOT_GroupsAndFrames, e->ElementType())) continue;
        ++Count;
        single = single || e->ElementType() == YLOT_SObjectFrame;
        multi = multi || e->ElementType() == YLOT_MObjectFrame;
    }
    if (single && multi) return false;
    return Count > 1;
}

bool TYClass_MultiSelectedObjects::GetExtRSumme(TIntRect& Rect) const
{
    Rect = TIntRect();
    bool any = false;
    for (int i = 0; i < SelectedCount(); ++i) {
        const TYClass_GraphicElementar* e = SelectedAt(i);
        if (!e) continue;
        const TIntRect& r = e->Runtime.ExtR;
        // The first extent is taken as it is; merging it with the blank starting rectangle could
        // stretch the union to that one's corners. Spans of 10 to 20 and 30 to 40 end as 10 to 40.
        if (!any) {
            Rect = r;
            any = true;
            continue;
        }
        Rect.Left = std::min(Rect.Left, r.Left);
        Rect.Top = std::min(Rect.Top, r.Top);
        Rect.Right = std::max(Rect.Right, r.Right);
        Rect.Bottom = std::max(Rect.Bottom, r.Bottom);
    }
    return any;
}

bool TYClass_MultiSelectedObjects::HasElementsInGroup() const
{
    for (int i = 0; i < SelectedCount(); ++i)
        if (const TYClass_GraphicElementar* e = SelectedAt(i); e && InsideGroup(*e)) return true;
    return false;
}

void TYClass_MultiSelectedObjects::SetAnchorType(TGraphicAnchorType Value, bool Dynamic)
{
    for (int i = 0; i < SelectedCount(); ++i)
        if (TYClass_GraphicElementar* e = SelectedAt(i); e && e->GetBasic()) {
            e->GetBasic()->SetAnchorType(Value);
            e->GetBasic()->SetAnchorDynamic(Dynamic);
        }
}

QString TYClass_MultiSelectedObjects::GetMultiSelectedLayerName(qint32& LayerNumber) const
{
    LayerNumber = -1;
    const TYClass_GraphicElementar* first = SelectedAt(0);
    if (!first) return QString();
    // Each element is compared with the first, and one mismatch settles it; LayerNumber is then
    // still the -1 set at the start. With a single element the loop does not run.
    for (int i = 1; i < SelectedCount(); ++i)
        if (const TYClass_GraphicElementar* e = SelectedAt(i);
            e && e->ElementLayer() != first->ElementLayer())
            return GetResString(3116);
    qint32 number = -1;
    QString name;
    first->GetLayerName(number, name);
    LayerNumber = number;
    return name;
}
