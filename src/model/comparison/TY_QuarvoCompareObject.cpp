/*
 * Carries the top two levels of a comparison tree: a collection of object pairs, and for each pair
 * the elements in which its two objects differ. Collecting and pruning elements both run as
 * recursive walks from the pair's own collection. Pruning frees elements in place, so element
 * pointers gathered before it may be stale afterwards. Once it has left a pair without elements,
 * the pair can take itself out of its parent.
 */
#include "model/comparison/TY_QuarvoCompareObject.h"

#include "core/TY_PropertyImages.h"
#include "core/TY_Resources.h"

#include <functional>

QUARVO_CLASS_IMPL(TYClass_QuarvoCompareObject)
QUARVO_CLASS_IMPL(TYClass_QuarvoCompareObjects)

QUARVO_ITEMS_IMPL(TYClass_QuarvoCompareObject)
QUARVO_ITEMS_IMPL(TYClass_QuarvoCompareObjects)

namespace {

// One walk over the elements of a collection, depth first: Remove says
// whether an element goes (with its subtree and its node); the walk goes on
// with the element that followed it, and descends into those that stay.
bool RemoveWhere(TY_Quarvo& Children, const std::function<bool(const TYClass_QuarvoCompareElement&)>& Remove)
{
    bool removed = false;
    for (int i = 0; i < Children.Count();) {
        auto* element = QuarvoCast<TYClass_QuarvoCompareElement>(Children.AtQuarvo(i));
        if (element && Remove(*element)) {
            Children.TreeViewUI_RemoveChildNode(element);
            removed = true;
            // The index stays: when A goes from A, B, C, B moves to index 0, and stepping on would
            // skip it.
            continue;
        }
        // A group emptied by this call was tested before its children went, so it stays for this
        // walk; the result tells the caller that another walk may find more.
        if (element && RemoveWhere(*element->ChildCompareElements(), Remove)) removed = true;
        ++i;
    }
    return removed;
}

void CollectUpdateElements(const TY_Quarvo& Children, QList<TYClass_QuarvoCompareElement*>& Elements)
{
    for (int i = 0; i < Children.Count(); ++i) {
        auto* element = QuarvoCast<TYClass_QuarvoCompareElement>(Children.AtQuarvo(i));
        if (!element) continue;
        if (element->IsUpdateElement() && element->ElementAction() != CmpElAction_Nothing)
            Elements << element;
        CollectUpdateElements(*element->ChildCompareElements(), Elements);
    }
}

}  // namespace

// ---- TYClass_QuarvoCompareObject ---------------------------------------------------------------------

void TYClass_QuarvoCompareObject::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

qint32 TYClass_QuarvoCompareObject::GetImageIndex() const
{
    return PR_SingleLoc;
}

void TYClass_QuarvoCompareObject::TreeViewUI_CreateChildNodes()
{
    for (int i = 0; i < ElementCount(); ++i)
        if (TYClass_QuarvoCompareElement* element = Element(i)) TreeViewUI_AddChildNode(element, nullptr);
}

TYClass_QuarvoCompareElement* TYClass_QuarvoCompareObject::Element(int Index) const
{
    return QuarvoCast<TYClass_QuarvoCompareElement>(CompareElements()->AtQuarvo(Index));
}

void TYClass_QuarvoCompareObject::GetUpdateElements(QList<TYClass_QuarvoCompareElement*>& Elements) const
{
    CollectUpdateElements(*CompareElements(), Elements);
}

bool TYClass_QuarvoCompareObject::HasDeleteDestElements(const QList<TYClass_QuarvoCompareElement*>& Elements)
{
    // NewClass on the destination side means that the source lacks the item, so taking over the
    // source's state deletes it. Null entries are passed over.
    return std::any_of(Elements.begin(), Elements.end(), [](const TYClass_QuarvoCompareElement* e) {
        return e && e->DestinationCompareState() == ccmpst_NewClass;
    });
}

void TYClass_QuarvoCompareObject::RemoveSameElements()
{
    // Equal update elements first; then the groups and versions that lost
    // their last child, which the first phase may have emptied.
    while (RemoveWhere(*CompareElements(), [](const TYClass_QuarvoCompareElement& e) {
        return e.IsUpdateElement() && e.SameClassState();
    }))
        ;
    // A group is tested before its children, so nested empty groups go from the inside out, one
    // level per walk. A group that holds just an empty version needs one walk for the version, one
    // for the group and a last one that removes nothing and ends the loop.
    while (RemoveWhere(*CompareElements(), [](const TYClass_QuarvoCompareElement& e) {
        return !e.IsUpdateElement() && e.ChildCount() == 0;
    }))
        ;
}

bool TYClass_QuarvoCompareObject::CheckRemoveMySelf()
{
    if (ElementCount() > 0) return false;
    TY_Quarvo* parent = ParentQuarvo;
    if (parent) {
        // The parent frees this pair during the call, so no member may be read after it, and a
        // caller that gets true must drop its pointer to a pair that had a parent.
        parent->TreeViewUI_RemoveChildNode(this);
    } else {
        TreeViewUI_RemoveClass();
    }
    return true;
}

// ---- TYClass_QuarvoCompareObjects --------------------------------------------------------------------

void TYClass_QuarvoCompareObjects::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

qint32 TYClass_QuarvoCompareObjects::GetImageIndex() const
{
    return PR_Locations;
}

QString TYClass_QuarvoCompareObjects::GetUserClassName() const
{
    return GetResString(1408);
}

void TYClass_QuarvoCompareObjects::TreeViewUI_CreateChildNodes()
{
    for (int i = 0; i < Count(); ++i)
        if (TYClass_QuarvoCompareObject* pair = QuarvoCast<TYClass_QuarvoCompareObject>(AtQuarvo(i)))
            TreeViewUI_AddChildNode(pair, nullptr);
}
