// The deep comparison of two TY_Quarvo trees: identity tests, the two result
// trees with a compare state per node, and the synchronisation of one
// difference.
#include "core/TY_QuarvoCompare.h"

#include "core/TY_Quarvo.h"

#include <QSet>
#include <cmath>

QUARVO_CLASS_IMPL(TYClass_QuarvoCompareResult)

namespace {

// Reading through this also creates the record when it is absent, so code that must distinguish a
// paired object from an unpaired one asks Compare_HasCompareInfo or Compare_CompareInfo instead.
TY_QuarvoCompare& Info(TY_Quarvo* q)
{
    return *q->Compare_QuarvoCompareNeeded();
}

bool IsReal(TVarKind k)
{
    return k == TVarKind::Double || k == TVarKind::Date;
}

// Equal values of two property items. Streams compare by their bytes (a
// stream does not travel through a variant); two invalid values (NaN) both
// mean "no number" and are equal.
bool SameValue(const TY_Property& a, const TY_Property& b)
{
    // The tags are checked before the casts below: a stream against any other kind of value is
    // unequal, and both items are known to be streams once this passes.
    if (a.Tag() == ptStream || b.Tag() == ptStream) {
        if (a.Tag() != b.Tag()) return false;
        const TQuarvoStream* sa = static_cast<const TY_PropertyStream&>(a).Data();
        const TQuarvoStream* sb = static_cast<const TY_PropertyStream&>(b).Data();
        // A property without a stream object counts as one with no bytes, so absent and empty data
        // are equal.
        const QByteArray ba = sa ? sa->Bytes() : QByteArray();
        const QByteArray bb = sb ? sb->Bytes() : QByteArray();
        return ba == bb;
    }
    const TY_Variant va = a.GetVariantValue();
    const TY_Variant vb = b.GetVariantValue();
    if (va == vb) return true;
    // NaN is unequal to itself, so two NaN values fail the comparison above. The kind test comes
    // first so that RawDouble is read just for Double and Date; a NaN Double and a NaN Date also
    // count as equal.
    return IsReal(va.Kind()) && IsReal(vb.Kind()) && std::isnan(va.RawDouble()) && std::isnan(vb.RawDouble());
}

bool IdenticalOneWay(TY_Quarvo* a, TY_Quarvo* b);

// Compares position by position, so the same items in another order are not identical: [A, B]
// against [B, A] already fails at index 0. The equal counts checked first keep b->At(i) within
// range.
bool IdenticalItems(TY_Quarvo* a, TY_Quarvo* b)
{
    if (a->Count() != b->Count()) return false;
    for (int i = 0; i < a->Count(); ++i) {
        TY_Object* ia = a->At(i);
        TY_Object* ib = b->At(i);
        if (ia->IsProperty()) {
            // The value classes and the idents are not compared, only the values.
            if (!ib->IsProperty() ||
                !SameValue(*static_cast<TY_Property*>(ia), *static_cast<TY_Property*>(ib)))
                return false;
            continue;
        }
        auto* ca = static_cast<TY_Quarvo*>(ia);
        TY_Quarvo* cb = AsQuarvo(ib);
        // Classes are compared by the address of their class description, so a derived class does
        // not match its base. Going down through IdenticalOneWay gives each nested pair its own
        // Before/After bracket.
        if (!cb || &ca->ClassType() != &cb->ClassType() || !IdenticalOneWay(ca, cb)) return false;
    }
    return true;
}

bool IdenticalOneWay(TY_Quarvo* a, TY_Quarvo* b)
{
    // A null b is unequal and returns before any hook has run, so there is no bracket to close.
    if (!b) return false;
    // Each AfterCompare closes a BeforeCompare that ran, also on failure.
    a->Compare_BeforeCompare();
    try {
        b->Compare_BeforeCompare();
    } catch (...) {
        // Here b's hook failed, so a's bracket is the one left to close.
        a->Compare_AfterCompare();
        throw;
    }
    bool result = false;
    try {
        result = IdenticalItems(a, b);
    } catch (...) {
        a->Compare_AfterCompare();
        b->Compare_AfterCompare();
        throw;
    }
    a->Compare_AfterCompare();
    b->Compare_AfterCompare();
    return result;
}

// Every value item of a has one of the same ident, exactly the same value
// class and an equal value in b.
bool PropertiesFoundIn(const TY_Quarvo* a, const TY_Quarvo* b, QStringList* differing)
{
    bool equal = true;
    // Child objects are skipped, so a difference deeper in the tree does not count here. Unlike
    // IdenticalItems, this looks items up by ident and ignores their position.
    for (TY_Object* item : a->Items()) {
        if (!item->IsProperty()) continue;
        // With no b, every value item of a counts as different.
        const TY_Object* other = b ? b->GetObject(item->Ident) : nullptr;
        const bool same =
            other && other->IsProperty() && other->Tag() == item->Tag() &&
            SameValue(*static_cast<const TY_Property*>(item), *static_cast<const TY_Property*>(other));
        if (same) continue;
        equal = false;
        // Without a list the first difference settles the answer; with one the loop goes on to
        // collect the ident of each differing item.
        if (!differing) return false;
        differing->append(QString::number(item->Ident));
    }
    return equal;
}

// Both directions are needed: a value that exists only in b is not seen while walking a. With a =
// {1} and b = {1, 2} as idents and equal values for 1, the first call succeeds and the second one
// fails on 2.
bool EqualProperties(const TY_Quarvo* a, const TY_Quarvo* b)
{
    return PropertiesFoundIn(a, b, nullptr) && PropertiesFoundIn(b, a, nullptr);
}

// The result node of Source under ResultParent: an empty object of the
// source's class, numbered when the source is shown in the views.
TY_Quarvo* MakeResultNode(const TY_Quarvo* Source, TY_Quarvo* ResultParent)
{
    TY_Quarvo* n = ResultParent->Insert(TY_Quarvo::CreateBare(Source->ClassType(), ResultParent));
    n->Ident = Source->Ident;
    // The number is the item count after the insert, so shown nodes ascend in insertion order.
    // Cloned value items count too: after two of them the first child gets 3. A source with SortID
    // 0 keeps 0.
    n->SortID = Source->SortID != 0 ? ResultParent->Count() : 0;
    n->InitRuntime();
    n->AssignRuntime(Source);
    return n;
}

// X gets the state; X and Y point at each other; their children are marked
// the same way index by index.
void MarkPair(TY_Quarvo* X, TY_Quarvo* Y, TClassCompareState state)
{
    // Only X's side receives the state, so callers run this once in each direction, with the same
    // state for equal pairs and with different ones for new and missing objects.
    Info(X).CompareState = state;
    Info(X).CompareResultClass = Y;
    Info(Y).CompareResultClass = X;
    // Matching by index relies on both nodes having been filled from the same or identical
    // objects; the smaller count merely keeps the access in range.
    const int n = std::min(X->Count(), Y->Count());
    for (int i = 0; i < n; ++i) {
        TY_Quarvo* x = X->AtQuarvo(i);
        TY_Quarvo* y = Y->AtQuarvo(i);
        if (x && y) MarkPair(x, y, state);
    }
}

// A node without child objects passes, and value items are not looked at.
bool AllChildObjectsSame(const TY_Quarvo* node)
{
    for (TY_Object* o : node->Items())
        if (TY_Quarvo* child = AsQuarvo(o); child && child->Compare_GetCompareState() != ccmpst_SameClass)
            return false;
    return true;
}

// Climbs from the parent of a node that has just become equal. An ancestor whose only difference
// lay in its children becomes equal once they all are, which may in turn settle the next one. The
// climb ends at the first ancestor in another state, for instance one whose own values differ or
// whose item order does.
void SettleUpward(TY_Quarvo* node)
{
    for (TY_Quarvo* a = node->ParentQuarvo;
         a && a->Compare_GetCompareState() == ccmpst_SameClassChildsDifferent; a = a->ParentQuarvo)
        if (AllChildObjectsSame(a)) Info(a).CompareState = ccmpst_SameClass;
}

// After one difference is resolved, two collections may hold nothing but equal items and still
// differ in sequence. The result nodes cannot show that, so the source collections behind them are
// compared by position. Callers run this before SettleUpward: the order state set here stops that
// climb, which would otherwise mark the parents as equal.
void OrderCheck(TY_Quarvo* X, TY_Quarvo* Y)
{
    TY_Quarvo* xp = X->ParentQuarvo;
    TY_Quarvo* yp = Y->ParentQuarvo;
    if (!xp || !yp || !xp->Compare_HasCompareInfo() || !yp->Compare_HasCompareInfo()) return;
    if (!xp->CollectionClassType() || !yp->CollectionClassType()) return;
    if (!AllChildObjectsSame(xp) || !AllChildObjectsSame(yp)) return;
    TY_Quarvo* cx = xp->Compare_CompareInfo()->CompareClass;
    TY_Quarvo* cy = yp->Compare_CompareInfo()->CompareClass;
    if (!cx || !cy || IdenticalOneWay(cx, cy)) return;
    Info(xp).CompareState = ccmpst_DifferentItemsOrder;
    Info(yp).CompareState = ccmpst_DifferentItemsOrder;
}

// Walks the items of L, looks for their partners in R and builds the nodes in P (the side of L)
// and Q (the side of R). The first pass pairs objects and records what only the left has; the
// second runs with the sides swapped, follows the recorded pairs and adds what only the right has.
// Compare information on a source object is the mark that it is paired.
void CompareLevel(TY_Quarvo* L, TY_Quarvo* R, TY_Quarvo* P, TY_Quarvo* Q, bool secondPass)
{
    if (!L || !P || !Q) return;
    const bool bothCollections = L->CollectionClassType() && R && R->CollectionClassType();
    const std::vector<TY_Object*> items = L->Items();
    for (TY_Object* o : items) {
        if (o->IsProperty()) {
            // Values are copied to L's side alone; Q gets its own values when the other pass walks
            // R.
            P->Insert(static_cast<TY_Property*>(o)->Clone());
            continue;
        }
        auto* b = static_cast<TY_Quarvo*>(o);
        if (TY_QuarvoCompare* bi = b->Compare_CompareInfo()) {
            // An equal pair was filled completely by AssignClass when it was found, so walking
            // into it again would insert its items a second time.
            if (bi->CompareState != ccmpst_SameClass)
                CompareLevel(b, bi->CompareClass, bi->MyCompareResultClass, bi->CompareResultClass,
                             secondPass);
            continue;
        }
        TY_Quarvo* n = MakeResultNode(b, P);
        bool itemsEqual = false;
        TY_Quarvo* p = nullptr;
        if (bothCollections) {
            // Collection items have no fixed ident to go by, so the item itself decides what
            // counts as its partner.
            p = b->FindCollectionCompareItem(R, itemsEqual);
        } else if (R) {
            // A partner already paired (a repeated ident) would be paired twice
            // and get two result nodes.
            TY_Quarvo* c = R->GetChild(b->Ident);
            if (c && &c->ClassType() == &b->ClassType() && !c->Compare_HasCompareInfo()) {
                p = c;
                itemsEqual = IdenticalOneWay(b, c);
            }
        }
        if (p) {
            TY_Quarvo* m = MakeResultNode(p, Q);
            TY_QuarvoCompare& bi = Info(b);
            // On a source object the links are seen from its own side: its partner, its own result
            // node and the partner's node. The second pass starts from p and reads them back in
            // that order, so the mirrored set for p is as necessary as this one.
            bi.CompareClass = p;
            bi.MyCompareResultClass = n;
            bi.CompareResultClass = m;
            TY_QuarvoCompare& pi = Info(p);
            pi.CompareClass = b;
            pi.MyCompareResultClass = m;
            pi.CompareResultClass = n;
            if (itemsEqual) {
                n->AssignClass(b);
                m->AssignClass(p);
                for (TY_Quarvo* x : {b, n, p, m})
                    Info(x).CompareState = ccmpst_SameClass;
                // A result node's CompareClass is the source object on the other side, not the one
                // it was made from. Synchronising relies on this to find what to copy from.
                Info(n).CompareClass = p;
                Info(m).CompareClass = b;
                MarkPair(n, m, ccmpst_SameClass);
                MarkPair(m, n, ccmpst_SameClass);
            } else {
                // Differing values outrank differing children: an object with both gets the props
                // state, and SettleUpward will not clear it when its children become equal.
                const TClassCompareState state =
                    EqualProperties(b, p) ? ccmpst_SameClassChildsDifferent : ccmpst_SameClassPropsDifferent;
                for (TY_Quarvo* x : {b, n, p, m})
                    Info(x).CompareState = state;
                Info(n).CompareClass = p;
                Info(m).CompareClass = b;
                Info(n).CompareResultClass = m;
                Info(m).CompareResultClass = n;
                // The nodes were created empty and are filled item by item here, since their
                // children need states of their own.
                CompareLevel(b, p, n, m, secondPass);
            }
        } else {
            // No partner: both sides get a full copy, new on the side that has the object and
            // missing on the other. The source itself gets no compare information.
            n->AssignClass(b);
            TY_Quarvo* m = MakeResultNode(b, Q);
            m->AssignClass(b);
            MarkPair(n, m, ccmpst_NewChildClass);
            // Set after MarkPair, which gave the top node the child state too. The top node has to
            // differ, because Compare_SynchronizeRightClass acts on NewClass and MissingClass but
            // not on their child states.
            Info(n).CompareState = ccmpst_NewClass;
            MarkPair(m, n, ccmpst_MissingChildClass);
            Info(m).CompareState = ccmpst_MissingClass;
            Info(m).CompareClass = b;
        }
    }
    // Judged in the second pass, when objects found on one side only have been added from both
    // directions. If all items are equal and the collections still are not, as with [A, B] against
    // [B, A], the sequence is what remains, and the collection decides whether that matters.
    if (secondPass && bothCollections && P->Compare_GetCompareState() != ccmpst_SameClass &&
        AllChildObjectsSame(P)) {
        if (L->CollectionOrderImportant()) {
            Info(P).CompareState = ccmpst_DifferentItemsOrder;
            Info(Q).CompareState = ccmpst_DifferentItemsOrder;
        } else {
            Info(P).CompareState = ccmpst_SameClass;
            SettleUpward(P);
            Info(Q).CompareState = ccmpst_SameClass;
            SettleUpward(Q);
        }
    }
    P->AfterCreateOrLoad();
    Q->AfterCreateOrLoad();
}

void CollectSubtree(TY_Quarvo* node, QSet<const TY_Quarvo*>& nodes)
{
    nodes.insert(node);
    for (TY_Object* o : node->Items())
        if (TY_Quarvo* child = AsQuarvo(o)) CollectSubtree(child, nodes);
}

// Drops every compare link of the tree that points at one of the nodes.
void ForgetLinksInto(TY_Quarvo* tree, const QSet<const TY_Quarvo*>& nodes)
{
    // A null link is not in the set, so it is left as it is.
    if (TY_QuarvoCompare* info = tree->Compare_CompareInfo()) {
        if (nodes.contains(info->CompareResultClass)) info->CompareResultClass = nullptr;
        if (nodes.contains(info->CompareClass)) info->CompareClass = nullptr;
    }
    for (TY_Object* o : tree->Items())
        if (TY_Quarvo* child = AsQuarvo(o)) ForgetLinksInto(child, nodes);
}

TY_Quarvo* RootOf(TY_Quarvo* node)
{
    while (node->ParentQuarvo)
        node = node->ParentQuarvo;
    return node;
}

}  // namespace

// ---- Identity --------------------------------------------------------------------------------

bool TY_Quarvo::Compare_ClassIdenticalWith(TY_Quarvo* ACheckClass)
{
    // Identity is asked from both sides, and the hooks therefore run twice on each object when the
    // first direction succeeds. A null ACheckClass gives false without a second call.
    return IdenticalOneWay(this, ACheckClass) && IdenticalOneWay(ACheckClass, this);
}

bool TY_Quarvo::Compare_ClassPropertiesDifferent(const TY_Quarvo* ACheckClass, QStringList& AProperties) const
{
    // Idents are appended and the result is read from the list, so the caller passes an empty one.
    // A value present on both sides but different is listed twice: ident 5 with 1 and 2 gives "5",
    // "5".
    PropertiesFoundIn(this, ACheckClass, &AProperties);
    if (ACheckClass) PropertiesFoundIn(ACheckClass, this, &AProperties);
    return !AProperties.isEmpty();
}

// With an ID, the first free item with the same ID is the partner even if its content has changed,
// and ItemsEqual tells which case it is. Without an ID nothing but an identical item matches, so
// an edited one appears as new on one side and missing on the other.
TY_Quarvo* TY_Quarvo::FindCollectionCompareItem(TY_Quarvo* SourceCollection, bool& ItemsEqual)
{
    ItemsEqual = false;
    if (!SourceCollection) return nullptr;
    QString id;
    const bool byID = CollectionCompareItemID(id);
    for (TY_Object* o : SourceCollection->Items()) {
        TY_Quarvo* item = AsQuarvo(o);
        // Items already paired are passed over, so duplicates pair one to one: of [X, X] against
        // [X], the second X finds no partner.
        if (!item || item->Compare_HasCompareInfo()) continue;
        if (byID) {
            QString itemID;
            if (item->CollectionCompareItemID(itemID) && itemID == id) {
                ItemsEqual = IdenticalOneWay(this, item);
                return item;
            }
        } else if (IdenticalOneWay(this, item)) {
            ItemsEqual = true;
            return item;
        }
    }
    return nullptr;
}

// ---- Compare information ------------------------------------------------------------------------

TY_QuarvoCompare* TY_Quarvo::Compare_QuarvoCompareNeeded()
{
    if (!FQuarvoCompare) FQuarvoCompare = new TY_QuarvoCompare();
    return FQuarvoCompare;
}

void TY_Quarvo::Compare_QuarvoCompareClear()
{
    FreeCompareInfo(FQuarvoCompare);
    FQuarvoCompare = nullptr;
    for (TY_Object* o : FItems)
        if (TY_Quarvo* child = AsQuarvo(o)) child->Compare_QuarvoCompareClear();
}

bool TY_Quarvo::Compare_HasCompareClassCompareInfo() const
{
    // The link is to the partner's result node, so this asks about the other result tree, not
    // about the source object.
    return FQuarvoCompare && FQuarvoCompare->CompareResultClass &&
           FQuarvoCompare->CompareResultClass->Compare_HasCompareInfo();
}

TClassCompareState TY_Quarvo::Compare_GetCompareState() const
{
    return FQuarvoCompare ? FQuarvoCompare->CompareState : ccmpst_Unknown;
}

TClassCompareState TY_Quarvo::Compare_GetCompareClassCompareState() const
{
    return Compare_HasCompareClassCompareInfo()
               ? FQuarvoCompare->CompareResultClass->Compare_GetCompareState()
               : ccmpst_Unknown;
}

bool TY_Quarvo::Compare_CanShowDifferenceDetails()
{
    if (GetDisplayCompareFrame()) return true;
    // An object whose children alone differ has nothing of its own to show; a collection has
    // details only when its sequence differs.
    if (!CollectionClassType()) return Compare_GetCompareState() != ccmpst_SameClassChildsDifferent;
    return Compare_GetCompareState() == ccmpst_DifferentItemsOrder;
}

TY_Quarvo* TY_Quarvo::Compare_FindParentClass(TClassCompareState CompareState) const
{
    // The search begins above this node and ends at the first ancestor without compare
    // information.
    for (TY_Quarvo* p = ParentQuarvo; p && p->Compare_HasCompareInfo(); p = p->ParentQuarvo)
        if (p->Compare_GetCompareState() == CompareState) return p;
    return nullptr;
}

// ---- Result trees -------------------------------------------------------------------------------

void TY_Quarvo::Compare_CompareClasses(TY_Quarvo* CompareClass, TY_Quarvo* LeftResult, TY_Quarvo* RightResult)
{
    // The sources are wrapped as the single item of a container each, so CompareLevel pairs the
    // two roots by the same rules as any nested object and puts their nodes into LeftResult and
    // RightResult.
    if (!CompareClass || !LeftResult || !RightResult) return;
    // The containers only hold the two objects for the walk; they never own them.
    QuarvoPtr<TY_Quarvo> left = CreateRoot(TY_Quarvo::QClass);
    left->AddToCollector(this);
    QuarvoPtr<TY_Quarvo> right = CreateRoot(TY_Quarvo::QClass);
    right->AddToCollector(CompareClass);
    try {
        CompareLevel(left.get(), right.get(), LeftResult, RightResult, false);
        // The swapped order of both the sources and the results is what makes this the right-hand
        // walk; it depends on the pairs recorded by the first.
        CompareLevel(right.get(), left.get(), RightResult, LeftResult, true);
    } catch (...) {
        // Compare information left on a source would make the next comparison
        // take its items as paired already.
        Compare_QuarvoCompareClear();
        CompareClass->Compare_QuarvoCompareClear();
        throw;
    }
    // This clears the marks on the sources; the result nodes keep their own records. Those still
    // point at source objects, which must therefore outlive any synchronising through the result
    // trees.
    Compare_QuarvoCompareClear();
    CompareClass->Compare_QuarvoCompareClear();
    LeftResult->ParentQuarvo = ParentQuarvo;
    RightResult->ParentQuarvo = CompareClass->ParentQuarvo;
}

void TY_Quarvo::Compare_AssignCompareRightClass(TY_Quarvo* RightCompareClass)
{
    if (!RightCompareClass || !FQuarvoCompare || !RightCompareClass->Compare_HasCompareInfo()) return;
    // Each result node refers to the source on the opposite side, so `from` is the partner side's
    // object and `to` is the one on this node's side. The content of `to` is overwritten.
    TY_Quarvo* from = FQuarvoCompare->CompareClass;
    TY_Quarvo* to = RightCompareClass->Compare_CompareInfo()->CompareClass;
    if (!from || !to) return;
    to->AssignClass(from);

    // Compared from the changed object's side: the first root then holds the
    // result node of `to`, whose compare object is `from`, so that this node
    // keeps the object on the other side it was compared with.
    QuarvoPtr<TY_Quarvo> first = CreateRoot(TYClass_QuarvoCompareResult::QClass);
    QuarvoPtr<TY_Quarvo> second = CreateRoot(TYClass_QuarvoCompareResult::QClass);
    to->Compare_CompareClasses(from, first.get(), second.get());
    TY_Quarvo* mine = first->Count() > 0 ? first->AtQuarvo(0) : nullptr;
    TY_Quarvo* theirs = second->Count() > 0 ? second->AtQuarvo(0) : nullptr;
    if (!mine || !theirs) return;

    FreeAll();
    mine->MoveStructureTo(this);
    Info(this).Assign(Info(mine));
    RightCompareClass->FreeAll();
    theirs->MoveStructureTo(RightCompareClass);
    Info(RightCompareClass).Assign(Info(theirs));

    // The records just copied still link to `mine` and `theirs`, which were nodes of the temporary
    // roots, so the links are redirected to the two nodes that stay.
    Info(this).CompareResultClass = RightCompareClass;
    Info(RightCompareClass).CompareResultClass = this;
    OrderCheck(this, RightCompareClass);
    SettleUpward(this);
    SettleUpward(RightCompareClass);
}

void TY_Quarvo::Compare_SynchronizeRightClass(TY_Quarvo* RightCompareClass)
{
    if (!RightCompareClass || !FQuarvoCompare) return;
    switch (FQuarvoCompare->CompareState) {
    case ccmpst_SameClassChildsDifferent:
    case ccmpst_SameClassPropsDifferent:
    case ccmpst_MissingClass:
    case ccmpst_DifferentItemsOrder: {
        if (!FQuarvoCompare->CompareClass) return;
        TY_QuarvoCompare* ri = RightCompareClass->Compare_CompareInfo();
        // A node for a missing object has a CompareClass, while its partner has none until a copy
        // exists. Once the copy is linked, the ordinary assignment below can treat the two as a
        // pair.
        if (FQuarvoCompare->CompareState == ccmpst_MissingClass && !(ri && ri->CompareClass)) {
            // The object is missing on the partner's side: a copy goes into the
            // source collection that the partner's parent stands for.
            TY_Quarvo* parent = RightCompareClass->ParentQuarvo;
            TY_QuarvoCompare* pi = parent ? parent->Compare_CompareInfo() : nullptr;
            if (pi && pi->CompareClass)
                Info(RightCompareClass).CompareClass =
                    pi->CompareClass->AddClassCopyToCollection(FQuarvoCompare->CompareClass);
        }
        Compare_AssignCompareRightClass(RightCompareClass);
        break;
    }
    case ccmpst_NewClass: {
        TY_QuarvoCompare& ri = Info(RightCompareClass);
        // The object only this side has is removed from its source.
        if (TY_Quarvo* only = ri.CompareClass; only && only->ParentQuarvo) only->ParentQuarvo->FreeI(only);
        // The link is cleared straight after the removal so that nothing below, OrderCheck
        // included, reaches the removed object through it.
        ri.CompareClass = nullptr;
        // Both nodes are still in their trees, so they must count as equal before OrderCheck and
        // SettleUpward look at the parents' children.
        FQuarvoCompare->CompareState = ccmpst_SameClass;
        ri.CompareState = ccmpst_SameClass;
        OrderCheck(this, RightCompareClass);
        SettleUpward(this);
        SettleUpward(RightCompareClass);
        // The partner node is freed below: links into it must not outlive it.
        QSet<const TY_Quarvo*> doomed;
        CollectSubtree(RightCompareClass, doomed);
        ForgetLinksInto(RootOf(this), doomed);
        RightCompareClass->FreeMySelf();
        break;
    }
    // Equal objects need no work, and the children of a new or missing object are handled through
    // its top node.
    default: break;
    }
}
