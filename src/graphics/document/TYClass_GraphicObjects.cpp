/*
 * Keeps the elements of a drawing in order and answers questions about them: walks that enter
 * groups, searches by type, name and layer, drawing, and mouse hit tests. Later items are drawn
 * over earlier ones, so hit tests go from the last item to the first. Mouse tests and the
 * collection for drawing mostly use a cached flat index, in which a group is followed by its
 * children. ExtentIndex() checks the cache before handing it out: changed lists cause a rebuild,
 * changed extents only a refresh from a shared change log.
 */
#include "graphics/document/TYClass_GraphicObjects.h"

#include "core/TY_Resources.h"
#include "graphics/basic/TYClass_GraphicBasic.h"

#include <algorithm>

QUARVO_CLASS_IMPL(TYClass_GraphicObjects)
QUARVO_ITEMS_IMPL(TYClass_GraphicObjects)

namespace {

// The class chain and a virtual call, not dynamic casts: the hit tests
// run these for every element on every mouse move.
TYClass_GraphicElementar* ElementItem(const TY_Quarvo* List, int Index)
{
    // Null for an item of another class. The loops in this code test for it and pass over such
    // items.
    return QuarvoCast<TYClass_GraphicElementar>(List->At(Index));
}

// Accepts null, so the result of ElementItem can be passed in unchecked.
const IQuarvoGraphicGroup* GroupOf(const TYClass_GraphicElementar* Element)
{
    return Element ? Element->AsGraphicGroup() : nullptr;
}

bool IsGroupElement(const TYClass_GraphicElementar& Element)
{
    return GroupOf(&Element) != nullptr;
}

bool IsFrameElement(const TYClass_GraphicElementar& Element)
{
    return InOTypes(kYLOT_ObjectFrames, Element.ElementType());
}

// The whole name must match, but case does not matter: "log" finds "LOG".
bool SameElementName(const TYClass_GraphicElementar& Element, const QString& AName)
{
    return Element.ElementName().compare(AName, Qt::CaseInsensitive) == 0;
}

qint32 XPosOf(const TYClass_GraphicElementar& Element)
{
    const TYClass_GraphicBasic* basic = Element.GetBasic();
    // An element without a basic counts as standing at 0, so in the search for the leftmost it
    // comes before those with a positive position.
    return basic ? basic->XPos() : 0;
}

bool InRect(const TIntRect& R, QPoint P)
{
    // Left and top belong to the rectangle, right and bottom do not: with 0 to 10, the point 0 is
    // inside and 10 is outside. A rectangle with swapped or equal edges contains no point.
    return P.x() >= R.Left && P.x() < R.Right && P.y() >= R.Top && P.y() < R.Bottom;
}

TIntRect Inflated(const TIntRect& R, qint32 By)
{
    // A negative value shrinks the rectangle. If it shrinks past its middle the edges swap, and
    // InRect then finds nothing inside.
    return TIntRect{R.Left - By, R.Top - By, R.Right + By, R.Bottom + By};
}

// The entry's extent decides that the hit test misses the point, where the
// element promised it may (the base test is the half-open extent, a
// line's the extent widened by the selection width, open).
bool IndexMisses(const TYClass_GraphicObjects::TExtentIndexEntry& E, QPoint Point, qint32 SelWide)
{
    using TEntry = TYClass_GraphicObjects::TExtentIndexEntry;
    // 64 bits, so that adding or subtracting the selection width cannot overflow near the limits
    // of the coordinates.
    const qint64 x = Point.x(), y = Point.y();
    const TIntRect& r = E.Rect;
    if (E.Flags & TEntry::kHitBounded) return x < r.Left || x >= r.Right || y < r.Top || y >= r.Bottom;
    if (E.Flags & TEntry::kHitNear) {
        const qint64 w = SelWide;
        // With Left 10, Right 20 and a width of 3, x = 7 and x = 23 are misses, while 8 and 22 may
        // be hits and are left to the element.
        return x <= r.Left - w || x >= r.Right + w || y <= r.Top - w || y >= r.Bottom + w;
    }
    // Without a promise the extent rules nothing out, and the element itself has to be asked.
    return false;
}

// Puts swapped edges in order: Left 30 and Right 10 become 10 and 30. The overlap test in
// CollectElementsToDraw needs this, as it would find no shared area with swapped edges.
TIntRect Normalised(const TIntRect& R)
{
    return {std::min(R.Left, R.Right), std::min(R.Top, R.Bottom), std::max(R.Left, R.Right),
            std::max(R.Top, R.Bottom)};
}

}  // namespace

// ---- The views -------------------------------------------------------------------------------------

const TY_Quarvo* TAllElements::iterator::Children() const
{
    // Null when the current top item is not a group; SkipToElement then goes on to the next top
    // item.
    const TYClass_GraphicElementar* top = ElementItem(FList, FTop);
    const IQuarvoGraphicGroup* group = GroupOf(top);
    return group ? group->GetChildList() : nullptr;
}

// The position is a pair: FChild is -1 on the top item itself and 0 or more on one of its
// children. From the present position this moves forward to the first place that holds an element,
// and stays where it is if there already is one.
void TAllElements::iterator::SkipToElement()
{
    if (!FList) return;
    while (FTop < FList->Count()) {
        if (FChild < 0) {
            if (ElementItem(FList, FTop)) return;
            ++FTop;
            continue;
        }
        const TY_Quarvo* children = Children();
        // Passes over children that are not graphic elements.
        while (children && FChild < children->Count() && !ElementItem(children, FChild))
            ++FChild;
        if (children && FChild < children->Count()) return;
        ++FTop;
        FChild = -1;
    }
    // A finished walk thus always ends in the same position, FTop at the count and FChild at -1.
    FChild = -1;
}

TYClass_GraphicElementar* TAllElements::iterator::operator*() const
{
    if (FChild < 0) return ElementItem(FList, FTop);
    return ElementItem(Children(), FChild);
}

TAllElements::iterator& TAllElements::iterator::operator++()
{
    // From a top item the step leads to its child 0, and without children SkipToElement turns that
    // into the next top item. A group with two children at 0 gives (0,-1), (0,0), (0,1), then
    // (1,-1).
    ++FChild;
    SkipToElement();
    return *this;
}

// Stops at the first element from FIndex on that passes the test, or at the count when there is
// none. Only the list itself is searched, not the children of groups.
void TFilteredElements::iterator::Skip()
{
    if (!FList) return;
    while (FIndex < FList->Count()) {
        const TYClass_GraphicElementar* element = ElementItem(FList, FIndex);
        if (element && FTest(*element)) return;
        ++FIndex;
    }
}

TYClass_GraphicElementar* TFilteredElements::iterator::operator*() const
{
    return ElementItem(FList, FIndex);
}

TGroupElements::TGroupElements(const TY_Quarvo& List) : TFilteredElements(List, &IsGroupElement) {}

TFrameElements::TFrameElements(const TY_Quarvo& List) : TFilteredElements(List, &IsFrameElement) {}

// ---- The element list --------------------------------------------------------------------------------

void TYClass_GraphicObjects::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_GraphicObjects::InitRuntime()
{
    inherited::InitRuntime();
    FInDrawToDevice = false;
}

void TYClass_GraphicObjects::InitHelp()
{
    SetHelpClassID(1904);
}

QString TYClass_GraphicObjects::GetUserClassName() const
{
    return GetResString(HasAsParent(quint16(117)) ? 3094 : 3096);
}

void TYClass_GraphicObjects::GetClipboardInfo(const TY_ClassInfo* ClipboardClass,
                                              TTY_ClipboardInfo& ClipboardInfo)
{
    // The class does not matter: the info is reset to its defaults, so nothing the caller had in
    // it remains.
    Q_UNUSED(ClipboardClass);
    ClipboardInfo = TTY_ClipboardInfo();
}

// The three special layers exclude an element even if it would be visible. Otherwise a visible
// child is enough: a group on a hidden layer stays in the tree so that its child can be reached.
// CanDeleteCollectionItem follows the same rule.
bool TYClass_GraphicObjects::ShownInTree(const TYClass_GraphicElementar& Element)
{
    if (Element.ElementInSectionObjectLayer() || Element.ElementInSitePlanLayer() ||
        Element.ElementInEmbeddedLayoutLayer())
        return false;
    return Element.ElementInVisibleLayer() || Element.ElementHasVisibleChilds();
}

void TYClass_GraphicObjects::TreeViewUI_CreateChildNodes()
{
    if (!TreeViewUI_HasConnection()) return;
    for (int i = 0; i < Count(); ++i)
        if (TYClass_GraphicElementar* element = ElementItem(this, i); element && ShownInTree(*element))
            TreeViewUI_AddChildClass(element);
}

bool TYClass_GraphicObjects::CanDeleteCollectionItem(TY_Quarvo* Item, QString& MessageText)
{
    const auto* element = dynamic_cast<const TYClass_GraphicElementar*>(Item);
    // What the tree does not show cannot be deleted through this check, and the caller gets a
    // message for the user. Other items, and null, go to the inherited check.
    if (element && !ShownInTree(*element)) {
        MessageText = GetResString(2059);
        return false;
    }
    return inherited::CanDeleteCollectionItem(Item, MessageText);
}

TYClass_GraphicElementar* TYClass_GraphicObjects::ELEMENTS_FindMostLeft(TYL_OTypes Types,
                                                                        bool OnlySelected) const
{
    TYClass_GraphicElementar* found = nullptr;
    for (int i = 0; i < Count(); ++i) {
        TYClass_GraphicElementar* element = ElementItem(this, i);
        if (!element || !InOTypes(Types, element->ElementType())) continue;
        if (OnlySelected && !element->IsSelected()) continue;
        // Strictly less, so of several elements at the same position the first in the list wins.
        if (!found || XPosOf(*element) < XPosOf(*found)) found = element;
    }
    return found;
}

// Counts the items of this list only; elements inside groups are not included. The searches and
// collectors below have the same limit.
qint32 TYClass_GraphicObjects::CountByType(int Type) const
{
    qint32 count = 0;
    for (int i = 0; i < Count(); ++i)
        if (const TYClass_GraphicElementar* element = ElementItem(this, i);
            element && element->ElementType() == Type)
            ++count;
    return count;
}

// With several matches the first in list order is returned, without a match null.
TYClass_GraphicElementar* TYClass_GraphicObjects::FindByName(int Type, const QString& AName) const
{
    for (int i = 0; i < Count(); ++i)
        if (TYClass_GraphicElementar* element = ElementItem(this, i);
            element && element->ElementType() == Type && SameElementName(*element, AName))
            return element;
    return nullptr;
}

TYClass_GraphicElementar* TYClass_GraphicObjects::FindByNameAndLayer(int Type, const QString& AName,
                                                                     qint32 Layer) const
{
    for (int i = 0; i < Count(); ++i)
        if (TYClass_GraphicElementar* element = ElementItem(this, i);
            element && element->ElementType() == Type && element->ElementLayer() == Layer &&
            SameElementName(*element, AName))
            return element;
    return nullptr;
}

// Adds to the collector in list order and does not empty it first, so several calls can gather
// into one collector.
void TYClass_GraphicObjects::CollectObjects(TY_Quarvo& Collector, int Type, qint32 Layer) const
{
    for (int i = 0; i < Count(); ++i)
        if (TYClass_GraphicElementar* element = ElementItem(this, i);
            element && element->ElementType() == Type && element->ElementLayer() == Layer)
            Collector.AddToCollector(element);
}

void TYClass_GraphicObjects::CollectObjects(TY_Quarvo& Collector, TYL_OTypes Types) const
{
    for (int i = 0; i < Count(); ++i)
        if (TYClass_GraphicElementar* element = ElementItem(this, i);
            element && InOTypes(Types, element->ElementType()))
            Collector.AddToCollector(element);
}

void TYClass_GraphicObjects::CollectObjects(TY_Quarvo& Collector, const QString& AName) const
{
    for (int i = 0; i < Count(); ++i)
        if (TYClass_GraphicElementar* element = ElementItem(this, i);
            element && SameElementName(*element, AName))
            Collector.AddToCollector(element);
}

void TYClass_GraphicObjects::CollectObjects(TY_Quarvo& Collector, const QString& AName,
                                            const QString& ALayers) const
{
    std::bitset<256> layers;
    for (const QString& part : ALayers.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const int number = part.trimmed().toInt(&ok);
        // Parts that are not numbers from 0 to 255 are dropped, which also keeps the index within
        // the bit set: "1, 3,x,300" selects layers 1 and 3. An empty list selects no layer, and
        // then nothing is collected.
        if (ok && number >= 0 && number <= 255) layers[size_t(number)] = true;
    }
    for (int i = 0; i < Count(); ++i)
        if (TYClass_GraphicElementar* element = ElementItem(this, i);
            element && layers[element->ElementLayer()] && SameElementName(*element, AName))
            Collector.AddToCollector(element);
}

void TYClass_GraphicObjects::ChangeLayer(quint8 Layer)
{
    for (int i = 0; i < Count(); ++i)
        if (TYClass_GraphicElementar* element = ElementItem(this, i)) element->ChangeLayer(Layer, false);
}

void TYClass_GraphicObjects::DrawAll(TQuarvoDC* DrawDC, TY_Quarvo* ParentClass,
                                     const TYL_DrawOptions& DrawOpt, const TWO_System& World)
{
    // A call that comes in while this list is being drawn returns without drawing, which ends a
    // recursion through the elements.
    if (FInDrawToDevice) return;
    FInDrawToDevice = true;
    // Resets the flag on every way out, also when an element raises an error. Otherwise the list
    // would never be drawn again.
    struct TGuard {
        bool& Flag;
        ~TGuard() { Flag = false; }
    } guard{FInDrawToDevice};
    // By index: an element's drawing may not add or remove items, but the
    // count is read every time so that a mistaken change cannot overrun.
    for (int i = 0; i < Count(); ++i)
        if (TYClass_GraphicElementar* element = ElementItem(this, i))
            element->CheckDraw(DrawDC, ParentClass, World, DrawOpt);
}

void TYClass_GraphicObjects::DeleteGraphicSubElements()
{
    // From the end, because a deletion moves the later items down and a forward loop would miss
    // the next one.
    for (int i = Count() - 1; i >= 0; --i) {
        TY_Object* item = At(i);
        // Only items that this list borrows are affected; its own elements stay.
        if (!Borrows(item)) continue;
        // Taken out of this list before the owner frees the item, so that no pointer to a freed
        // element is left in it.
        AtDelete(i);
        auto* element = dynamic_cast<TY_Quarvo*>(item);
        TY_Quarvo* owner = element ? element->ParentQuarvo : nullptr;
        // Freed only through a parent that really holds the item. Without one, the item is just
        // removed from this list.
        if (owner && owner->IndexOf(item) >= 0) owner->FreeI(item);
    }
}

TYClass_GraphicElementar* TYClass_GraphicObjects::GetSelectableGroupByMouse(bool Ctrl, QPoint Point,
                                                                            qint32 SelWide) const
{
    for (int i = Count() - 1; i >= 0; --i) {
        TYClass_GraphicElementar* element = ElementItem(this, i);
        if (!element || !GroupOf(element) || !element->ElementInWorkLayer()) continue;
        const TIntRect& r = element->Runtime.ExtR;
        // With Ctrl the whole area counts, otherwise only a band along the border. For an extent
        // of 0 to 100 and a width of 3 the band lies between -3..103 and 3..97: at y = 50, x = 2
        // hits and x = 50 does not.
        const bool hit = Ctrl ? InRect(r, Point)
                              : InRect(Inflated(r, SelWide), Point) && !InRect(Inflated(r, -SelWide), Point);
        if (hit) return element;
    }
    return nullptr;
}

// True when the index can be used as it stands. Changed lists make it invalid; changed extents are
// read again here, since they do not alter the number or order of the entries.
bool TYClass_GraphicObjects::ExtentIndexValid() const
{
    if (!FExtentIndexBuilt) return false;
    // Must come before the groups: the loop below follows the element pointers in the index, and
    // only this comparison shows that the list still holds the same ones.
    if (Items() != FIndexedItems) return false;
    for (const auto& [index, group] : FIndexedGroups) {
        const IQuarvoGraphicGroup* g = FExtentIndex[index].Element->AsGraphicGroup();
        const TY_Quarvo* children = g ? g->GetChildList() : nullptr;
        // A group may have got another child list, or the same list with other items, so both the
        // pointer and the contents are compared.
        if (children != group.Children) return false;
        if (children && children->Items() != group.Items) return false;
    }
    if (FIndexedExtentChanges != TQuarvoElementExtent::ChangeCount()) RefreshChangedExtents();
    return true;
}

// Reads only the two rectangles again. The flags keep the values they got at the last rebuild.
void TYClass_GraphicObjects::RefreshEntry(TExtentIndexEntry& Entry) const
{
    Entry.Rect = Entry.Element->DrawExtR();
    Entry.Refresh = Normalised(Entry.Element->Runtime.ScreenRefreshRectangle);
}

void TYClass_GraphicObjects::RefreshChangedExtents() const
{
    const TQuarvoElementExtent::TLog& log = TQuarvoElementExtent::Log();
    // The log is a ring that keeps the last kLogSize changes. If more have been written since the
    // last read, some are overwritten and each entry is read again. The same applies to a
    // different log object, as the stored position means nothing there.
    if (&log != FLogRead || log.Written - FLogReadTo > TQuarvoElementExtent::kLogSize) {
        for (TExtentIndexEntry& entry : FExtentIndex)
            RefreshEntry(entry);
    } else {
        // Looks up only the rectangles that changed. The log serves other elements as well, so an
        // address that is not in the map is simply passed over.
        for (quint64 i = FLogReadTo; i < log.Written; ++i)
            if (const auto it = FEntryOf.find(log.Ring[i % TQuarvoElementExtent::kLogSize]);
                it != FEntryOf.end())
                RefreshEntry(FExtentIndex[it->second]);
    }
    // Last: reading the extents changes none of them.
    FLogRead = &log;
    FLogReadTo = log.Written;
    FIndexedExtentChanges = TQuarvoElementExtent::ChangeCount();
}

// Returns the index after bringing it up to date. For a list of A, a group G with children b and
// c, and D, the entries are A, G, b, c, D, and FIndexedGroups notes G at position 1. A pass from
// the end therefore meets the children before their group.
const std::vector<TYClass_GraphicObjects::TExtentIndexEntry>& TYClass_GraphicObjects::ExtentIndex() const
{
    if (ExtentIndexValid()) return FExtentIndex;
    FExtentIndex.clear();
    FLegendChecks.clear();
    FEntryOf.clear();
    FIndexedGroups.clear();
    // A copy of the item pointers, kept so that the next call can compare it with the list.
    FIndexedItems = Items();
    auto entry = [](TYClass_GraphicElementar* E, quint8 Flags) {
        if (E->HitsOnlyInsideExtent()) Flags |= TExtentIndexEntry::kBounded;
        // The stricter promise wins, so an entry carries at most one of the two flags and
        // IndexMisses has one rule to apply.
        if (E->HitTestOnlyInsideExtent())
            Flags |= TExtentIndexEntry::kHitBounded;
        else if (E->HitTestOnlyNearExtent())
            Flags |= TExtentIndexEntry::kHitNear;
        return TExtentIndexEntry{E->DrawExtR(), Normalised(E->Runtime.ScreenRefreshRectangle), E, Flags};
    };
    // Both rectangles of an element lead to its entry, as the log names a changed rectangle by its
    // address. The map holds positions and not pointers, because the entries move when the vector
    // grows.
    auto add = [&](TYClass_GraphicElementar* E, quint8 Flags) {
        const quint32 at = quint32(FExtentIndex.size());
        FEntryOf[&E->Runtime.ExtR] = at;
        FEntryOf[&E->Runtime.ScreenRefreshRectangle] = at;
        FExtentIndex.push_back(entry(E, Flags));
    };
    for (TY_Object* item : FIndexedItems) {
        TYClass_GraphicElementar* element = QuarvoCast<TYClass_GraphicElementar>(item);
        if (!element) continue;
        // Asked of the list's own items, groups included, but not of the children.
        if (element->HasLegendCalcDraw()) FLegendChecks.push_back(element);
        const IQuarvoGraphicGroup* group = element->AsGraphicGroup();
        if (!group) {
            add(element, 0);
            continue;
        }
        TIndexedGroup indexed;
        indexed.Children = group->GetChildList();
        // Must come before the call of add: the present size is the position that the group's
        // entry is about to take.
        FIndexedGroups.emplace_back(FExtentIndex.size(), TIndexedGroup());
        add(element, TExtentIndexEntry::kGroup);
        if (indexed.Children) {
            indexed.Items = indexed.Children->Items();
            // Goes one level down only: a group inside a group gets an entry as a child, but its
            // own children get none.
            for (TY_Object* c : indexed.Items)
                if (TYClass_GraphicElementar* child = QuarvoCast<TYClass_GraphicElementar>(c))
                    add(child, TExtentIndexEntry::kGroupChild);
        }
        // Still the record made above for this group, since children add no record of their own.
        FIndexedGroups.back().second = std::move(indexed);
    }
    // Last: reading the extents above changes none of them.
    const TQuarvoElementExtent::TLog& log = TQuarvoElementExtent::Log();
    FLogRead = &log;
    FLogReadTo = log.Written;
    FIndexedExtentChanges = TQuarvoElementExtent::ChangeCount();
    FExtentIndexBuilt = true;
    return FExtentIndex;
}

void TYClass_GraphicObjects::CollectElementsToDraw(const TIntRect& Clip, TQuarvoElementList& Elements) const
{
    using TEntry = TExtentIndexEntry;
    // A default rectangle stands for no clipping, and then each entry that is not a group's child
    // is collected.
    const bool clipped = Clip != TIntRect();
    const TIntRect c = Normalised(Clip);
    for (const TEntry& e : ExtentIndex()) {
        // Children are left out because their group is collected in their place, and the group
        // itself is taken whatever the clip is.
        if (e.Flags & TEntry::kGroupChild) continue;
        // CheckDraw's test: the two rectangles share an area.
        if (clipped && !(e.Flags & TEntry::kGroup) &&
            !(std::max(e.Refresh.Left, c.Left) < std::min(e.Refresh.Right, c.Right) &&
              std::max(e.Refresh.Top, c.Top) < std::min(e.Refresh.Bottom, c.Bottom)))
            continue;
        // Appended in list order, which keeps later elements drawn over earlier ones. Rectangles
        // that only touch share no area: with a refresh area of 0 to 10 and a clip from 10 to 20
        // the element is left out.
        Elements.push_back(e.Element);
    }
}

void TYClass_GraphicObjects::CollectLegendChecks(TQuarvoElementList& Elements) const
{
    // Called for its effect: it brings FLegendChecks up to date before the list is copied.
    ExtentIndex();
    Elements.insert(Elements.end(), FLegendChecks.begin(), FLegendChecks.end());
}

TYClass_GraphicElementar* TYClass_GraphicObjects::GetSelectableElementByMouse(QPoint Point, qint32 SelWide,
                                                                              bool OnlySubElements) const
{
    // The index does not record which items are borrowed, so a search for sub-elements alone goes
    // to the plain scan.
    if (!OnlySubElements) {
        // From the last entry down; a group is not hit itself. The extent
        // decides a miss where the element says it may (the base test is
        // the half-open extent, SelWide unused).
        const std::vector<TExtentIndexEntry>& index = ExtentIndex();
        for (auto e = index.rbegin(); e != index.rend(); ++e) {
            if (e->Flags & TExtentIndexEntry::kGroup) continue;
            // The comparison of numbers comes first, to save the call into the element for most
            // points that lie elsewhere.
            if (IndexMisses(*e, Point, SelWide)) continue;
            if (e->Element->IsSelectableOnPoint(Point, SelWide)) {
                // In debug builds the answer is compared with the plain scan. A difference means
                // that an element broke its promise about its extent or that the index is out of
                // date.
                Q_ASSERT(e->Element == ScanSelectableElementByMouse(Point, SelWide, false));
                return e->Element;
            }
        }
        Q_ASSERT(!ScanSelectableElementByMouse(Point, SelWide, false));
        return nullptr;
    }
    return ScanSelectableElementByMouse(Point, SelWide, OnlySubElements);
}

namespace {

// GetSelectableGroupByMouse's test of one group.
bool GroupHit(const TYClass_GraphicElementar& Group, bool Ctrl, QPoint Point, qint32 SelWide)
{
    // Uses the element's current extent and not the entry's Rect, which comes from DrawExtR() and
    // may be a different rectangle.
    const TIntRect& r = Group.Runtime.ExtR;
    const bool hit = Ctrl ? InRect(r, Point)
                          : InRect(Inflated(r, SelWide), Point) && !InRect(Inflated(r, -SelWide), Point);
    return hit && Group.ElementInWorkLayer();
}

// GetSelectableElementByMouse's test of one entry of the extent index.
bool ElementHit(const TYClass_GraphicObjects::TExtentIndexEntry& E, QPoint Point, qint32 SelWide)
{
    return !IndexMisses(E, Point, SelWide) && E.Element->IsSelectableOnPoint(Point, SelWide);
}

}  // namespace

TYClass_GraphicElementar* TYClass_GraphicObjects::GetSelectableElementOrGroupByMouse(QPoint Point,
                                                                                     qint32 SelWide) const
{
    // From the last entry down: the first element hit ends the pass; the
    // first group hit on the way is the answer when no element is.
    TYClass_GraphicElementar* group = nullptr;
    TYClass_GraphicElementar* found = nullptr;
    const std::vector<TExtentIndexEntry>& index = ExtentIndex();
    for (auto e = index.rbegin(); e != index.rend() && !found; ++e) {
        if (e->Flags & TExtentIndexEntry::kGroup) {
            // Groups are tested over their whole area here, as with Ctrl. The first one found is
            // the topmost and is kept while the search for an element goes on.
            if (!group && GroupHit(*e->Element, true, Point, SelWide)) group = e->Element;
            continue;
        }
        if (ElementHit(*e, Point, SelWide)) found = e->Element;
    }
    if (!found) found = group;
    // Debug check that the single pass gives the same answer as two: the elements first, then the
    // groups.
    Q_ASSERT(found == [&] {
        TYClass_GraphicElementar* hit = GetSelectableElementByMouse(Point, SelWide, false);
        return hit ? hit : GetSelectableGroupByMouse(true, Point, SelWide);
    }());
    return found;
}

TYClass_GraphicElementar* TYClass_GraphicObjects::GetSelectableGroupOrElementByMouse(bool Ctrl, QPoint Point,
                                                                                     qint32 SelWide) const
{
    // The topmost group hit, else the topmost element hit: the groups are
    // asked first through the index's list of them, so that the pass over
    // the elements ends at the first hit instead of going on to the bottom
    // for a group.
    TYClass_GraphicElementar* found = nullptr;
    // Has to come before the loop over FIndexedGroups, because this call may rebuild that list.
    const std::vector<TExtentIndexEntry>& index = ExtentIndex();
    for (auto g = FIndexedGroups.rbegin(); g != FIndexedGroups.rend() && !found; ++g)
        if (GroupHit(*index[g->first].Element, Ctrl, Point, SelWide)) found = index[g->first].Element;
    // Reached with work to do only when no group was hit. Groups are skipped, but their children
    // are tested like other elements.
    for (auto e = index.rbegin(); e != index.rend() && !found; ++e)
        if (!(e->Flags & TExtentIndexEntry::kGroup) && ElementHit(*e, Point, SelWide)) found = e->Element;
    Q_ASSERT(found == [&] {
        TYClass_GraphicElementar* hit = GetSelectableGroupByMouse(Ctrl, Point, SelWide);
        return hit ? hit : GetSelectableElementByMouse(Point, SelWide, false);
    }());
    return found;
}

// Does the search without the index. It serves the search for sub-elements and is the reference
// for the debug checks, so a change of the hit rules must be made here and in the indexed search
// alike.
TYClass_GraphicElementar* TYClass_GraphicObjects::ScanSelectableElementByMouse(QPoint Point, qint32 SelWide,
                                                                               bool OnlySubElements) const
{
    // The items directly: the hit tests change no list, and this runs for
    // every element on every mouse move.
    const std::vector<TY_Object*>& items = Items();
    for (auto item = items.rbegin(); item != items.rend(); ++item) {
        TYClass_GraphicElementar* element = QuarvoCast<TYClass_GraphicElementar>(*item);
        if (!element) continue;
        if (OnlySubElements) {
            // In this mode only borrowed items of the list itself count, and groups are not
            // entered.
            if (Borrows(element) && element->IsSelectableOnPoint(Point, SelWide)) return element;
            continue;
        }
        // A group is never the answer here: its children are asked from the last to the first, and
        // if none is hit the search goes on below the group.
        if (const IQuarvoGraphicGroup* group = element->AsGraphicGroup()) {
            const TY_Quarvo* children = group->GetChildList();
            if (!children) continue;
            const std::vector<TY_Object*>& childItems = children->Items();
            for (auto c = childItems.rbegin(); c != childItems.rend(); ++c)
                if (TYClass_GraphicElementar* child = QuarvoCast<TYClass_GraphicElementar>(*c);
                    child && child->IsSelectableOnPoint(Point, SelWide))
                    return child;
            continue;
        }
        if (element->IsSelectableOnPoint(Point, SelWide)) return element;
    }
    return nullptr;
}
