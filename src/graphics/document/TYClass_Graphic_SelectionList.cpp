// The document's list of selected elements: the elements whose own
// Selected flag is set, in the order they were selected, kept beside the
// flags so that the editor's walks (unselecting, drawing the marks, the
// move feedback) follow the selection instead of the whole page.
#include "graphics/basic/TYClass_GraphicBasic.h"
#include "graphics/document/TYClass_Graphic.h"
#include "graphics/document/TYClass_GraphicObjects.h"
#include "graphics/document/element/IQuarvoGraphicGroup.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

namespace {

bool OwnFlag(const TYClass_GraphicElementar& E)
{
    const TYClass_GraphicBasic* basic = E.GetBasic();
    return basic && basic->Selected();
}

// Every element of List and, at any depth, of the groups' child lists, a
// group before its children.
template <class F>
void WalkElements(const TY_Quarvo& List, const F& Visit)
{
    for (TY_Object* item : List.Items()) {
        TYClass_GraphicElementar* e = QuarvoCast<TYClass_GraphicElementar>(item);
        if (!e) continue;
        Visit(*e);
        if (const IQuarvoGraphicGroup* g = e->AsGraphicGroup())
            if (const TY_Quarvo* children = g->GetChildList()) WalkElements(*children, Visit);
    }
}

// From the last item: an element just selected is looked for first.
int IndexFromBack(const TY_Quarvo& List, const TY_Object* Item)
{
    const std::vector<TY_Object*>& items = List.Items();
    for (size_t i = items.size(); i-- > 0;)
        if (items[i] == Item) return int(i);
    return -1;
}

[[maybe_unused]] bool SameElements(const TY_Quarvo& List, const std::vector<TYClass_GraphicElementar*>& Scan)
{
    if (Scan.size() != List.Items().size()) return false;
    return std::all_of(Scan.begin(), Scan.end(),
                       [&](const TYClass_GraphicElementar* E) { return IndexFromBack(List, E) >= 0; });
}

}  // namespace

void TYClass_Graphic::ElementSelectionFlagChanged(TYClass_GraphicElementar* Element, bool Selected)
{
    if (!FSelectionList || !Element) return;
    // In step only when this change is the one change since the last: any
    // other (a flag set past the element, a record made or loaded) makes
    // the next look read the flags again.
    const quint64 now = TYClass_GraphicBasic::SelectedChangeCount();
    if (FSelectionListChanges == kSelectionListStale || FSelectionListChanges + 1 != now) {
        MarkSelectionListStale();
        return;
    }
    // In step, a flag just set is not listed yet and a flag just cleared is.
    if (Selected) {
        FSelectionList->AddToCollector(Element);
    } else if (const int at = IndexFromBack(*FSelectionList, Element); at >= 0) {
        FSelectionList->AtDelete(at);
    }
    FSelectionListChanges = now;
}

std::vector<TYClass_GraphicElementar*> TYClass_Graphic::ScanSelectionFlags() const
{
    std::vector<TYClass_GraphicElementar*> found;
    std::unordered_set<const TYClass_GraphicElementar*> seen;
    // An element the list borrows for another owner may also be reached
    // through that owner: it counts once.
    WalkElements(*GraphicObjects(), [&](TYClass_GraphicElementar& E) {
        if (OwnFlag(E) && seen.insert(&E).second) found.push_back(&E);
    });
    return found;
}

void TYClass_Graphic::EnsureSelectionList() const
{
    if (!FSelectionList) return;
    const quint64 now = TYClass_GraphicBasic::SelectedChangeCount();
    if (FSelectionListChanges == now) {
        // Debug builds check the list against the flags on every look.
        Q_ASSERT(SameElements(*FSelectionList, ScanSelectionFlags()));
        return;
    }
    const std::vector<TYClass_GraphicElementar*> scan = ScanSelectionFlags();
    const std::unordered_set<const TYClass_GraphicElementar*> flagged(scan.begin(), scan.end());
    std::vector<TYClass_GraphicElementar*> kept;
    std::unordered_set<const TYClass_GraphicElementar*> listed;
    for (TY_Object* item : FSelectionList->Items()) {
        auto* e = static_cast<TYClass_GraphicElementar*>(item);
        if (flagged.count(e) && listed.insert(e).second) kept.push_back(e);
    }
    for (TYClass_GraphicElementar* e : scan)
        if (!listed.count(e)) kept.push_back(e);
    FSelectionList->DeleteAll();
    for (TYClass_GraphicElementar* e : kept)
        FSelectionList->AddToCollector(e);
    FSelectionListChanges = now;
}

std::vector<TYClass_GraphicElementar*> TYClass_Graphic::SelectionList() const
{
    EnsureSelectionList();
    std::vector<TYClass_GraphicElementar*> list;
    if (!FSelectionList) return list;
    list.reserve(FSelectionList->Items().size());
    for (TY_Object* item : FSelectionList->Items())
        list.push_back(static_cast<TYClass_GraphicElementar*>(item));
    return list;
}

std::vector<TYClass_GraphicElementar*> TYClass_Graphic::SelectionListInListOrder(bool ChildrenFirst) const
{
    std::vector<TYClass_GraphicElementar*> list = SelectionList();
    if (list.size() < 2) return list;
    const TY_Quarvo* top = GraphicObjects();
    // Each element's path of positions from the element list down. The
    // top-level positions are looked up once each: a few selected elements
    // by a search each, many by one pass over the list.
    struct TKeyed {
        std::vector<int> Path;
        TYClass_GraphicElementar* Element;
    };
    std::vector<TKeyed> keyed;
    keyed.reserve(list.size());
    std::vector<const TY_Object*> tops;
    for (TYClass_GraphicElementar* e : list) {
        TKeyed k{{}, e};
        const TY_Quarvo* item = e;
        // An item the element list borrows for another owner is one of its
        // own top-level items to every walk.
        const TY_Quarvo* owner = item->ParentQuarvo != top && top->Borrows(item) ? top : item->ParentQuarvo;
        // Up through the child lists of groups to the element list.
        while (owner && owner != top) {
            k.Path.push_back(IndexFromBack(*owner, item));
            const TY_Quarvo* group = owner->ParentQuarvo;
            if (!group) break;
            item = group;
            owner = group->ParentQuarvo;
        }
        std::reverse(k.Path.begin(), k.Path.end());
        tops.push_back(item);
        keyed.push_back(std::move(k));
    }
    std::unordered_map<const TY_Object*, int> topIndex;
    constexpr size_t kSearchesAtMost = 8;
    if (tops.size() <= kSearchesAtMost) {
        for (const TY_Object* t : tops)
            topIndex.emplace(t, top->IndexOf(t));
    } else {
        for (const TY_Object* t : tops)
            topIndex.emplace(t, -1);
        const std::vector<TY_Object*>& items = top->Items();
        for (size_t i = 0; i < items.size(); ++i)
            if (auto it = topIndex.find(items[i]); it != topIndex.end() && it->second < 0)
                it->second = int(i);
    }
    for (size_t i = 0; i < keyed.size(); ++i)
        keyed[i].Path.insert(keyed[i].Path.begin(), topIndex[tops[i]]);
    std::stable_sort(keyed.begin(), keyed.end(), [ChildrenFirst](const TKeyed& A, const TKeyed& B) {
        const size_t n = std::min(A.Path.size(), B.Path.size());
        for (size_t i = 0; i < n; ++i)
            if (A.Path[i] != B.Path[i]) return A.Path[i] < B.Path[i];
        // One lies inside the other: the group's place depends on the walk.
        return ChildrenFirst ? A.Path.size() > B.Path.size() : A.Path.size() < B.Path.size();
    });
    for (size_t i = 0; i < keyed.size(); ++i)
        list[i] = keyed[i].Element;
    return list;
}

std::vector<TYClass_GraphicElementar*> TYClass_Graphic::TakeSelectionList()
{
    std::vector<TYClass_GraphicElementar*> taken = SelectionList();
    // Emptied in step: each flag the caller clears then finds nothing to take out.
    if (FSelectionList) FSelectionList->DeleteAll();
    return taken;
}

void TYClass_Graphic::RestoreSelectionList(const std::vector<TYClass_GraphicElementar*>& Taken)
{
    // A change it was not told of since: the next look reads the flags.
    if (!FSelectionList || FSelectionListChanges != TYClass_GraphicBasic::SelectedChangeCount()) return;
    std::vector<TYClass_GraphicElementar*> listed;
    for (TY_Object* item : FSelectionList->Items())
        listed.push_back(static_cast<TYClass_GraphicElementar*>(item));
    FSelectionList->DeleteAll();
    // The elements taken that are still selected keep their place before
    // those selected since.
    for (TYClass_GraphicElementar* e : Taken)
        if (OwnFlag(*e) && std::find(listed.begin(), listed.end(), e) == listed.end())
            FSelectionList->AddToCollector(e);
    for (TYClass_GraphicElementar* e : listed)
        FSelectionList->AddToCollector(e);
}
