// Collection operations of TY_Quarvo: adding, moving and numbering items,
// lookups by name and value, uniqueness, sorting, searching and reordering.
#include "core/EQuarvoError.h"
#include "core/QuarvoAsciiText.h"
#include "core/Quarvo_Collections.h"
#include "core/TY_ClassRegistry.h"
#include "core/TY_Quarvo.h"

#include <QLocale>
#include <QSet>
#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace {

bool SameText(const QString& a, const QString& b, bool IgnoreCase)
{
    return a.compare(b, IgnoreCase ? Qt::CaseInsensitive : Qt::CaseSensitive) == 0;
}

// The key under which texts that differ only in case are one.
QString CaseKey(const QString& s, bool IgnoreCase)
{
    return IgnoreCase ? s.toCaseFolded() : s;
}

// Keeps one row of the edit-distance table instead of all of them, so memory grows with b alone
// while time grows with both lengths. It counts UTF-16 units and is sensitive to case;
// CollectionClassItemBestMatch upper-cases both texts beforehand if case is to be ignored.
int Levenshtein(const QString& a, const QString& b)
{
    const qsizetype n = a.size(), m = b.size();
    std::vector<int> row(size_t(m) + 1);
    // The start row 0..m is the cost of building the first j characters of b from an empty text.
    // With an empty a the outer loop never runs and the result is m.
    std::iota(row.begin(), row.end(), 0);
    for (qsizetype i = 1; i <= n; ++i) {
        // The row is overwritten in place, so the old value up and to the left has to be kept
        // aside; row[0] then becomes i, the cost of deleting i characters of a.
        int diagonal = row[0];
        row[0] = int(i);
        for (qsizetype j = 1; j <= m; ++j) {
            // Read before row[j] is replaced: it is the deletion cost now and becomes the diagonal
            // of the next column.
            const int above = row[size_t(j)];
            const int cost = a.at(i - 1) == b.at(j - 1) ? 0 : 1;
            row[size_t(j)] = std::min({above + 1, row[size_t(j - 1)] + 1, diagonal + cost});
            diagonal = above;
        }
    }
    return row[size_t(m)];
}

// Equal within the platform's floating-point tolerance.
int CompareDoubles(double a, double b)
{
    // The tolerance scales with the smaller magnitude and never falls below 1e-12. For 1000000 and
    // 1000000.0000005 it is 1e-6, so the difference of 5e-7 counts as equal; if either value lies
    // between -1 and 1, the floor of 1e-12 applies.
    const double eps = std::max(std::min(std::fabs(a), std::fabs(b)) * 1e-12, 1e-12);
    if (std::fabs(a - b) <= eps) return 0;
    return a < b ? -1 : 1;
}

// The value comparison of sorting and searching: the kind of the first value
// decides how both are compared.
int CompareSortValues(const TY_Variant& first, const TY_Variant& second, bool IgnoreCase)
{
    switch (first.Kind()) {
    case TVarKind::Int32:
    case TVarKind::Double:
    case TVarKind::Byte:
    case TVarKind::Word16:
    // Number kinds meet as doubles, so an integer key can be compared with a fractional one.
    // Distinct 32-bit integers stay distinct, as the tolerance for them is below 0.005.
    case TVarKind::Word32: return CompareDoubles(first.ToDouble(), second.ToDouble());
    case TVarKind::String: {
        // Two texts compare as they are, without a copy of each per comparison.
        const Qt::CaseSensitivity cs = IgnoreCase ? Qt::CaseInsensitive : Qt::CaseSensitive;
        // A second value of another kind is turned into text first, since the first value has
        // already settled on a text comparison.
        const int c = second.Kind() == TVarKind::String ? first.RawString().compare(second.RawString(), cs)
                                                        : first.ToString().compare(second.ToString(), cs);
        // Reduced to -1, 0 or 1, the same scale CompareDoubles returns.
        return c < 0 ? -1 : (c > 0 ? 1 : 0);
    }
    // Kinds without an order end the whole sort or search here. A list with a single item is never
    // compared, so sorting it does not get this far.
    default: throw EPlatformError(QStringLiteral("TY_OBJ: Variant Sort VarType undefined"));
    }
}

}  // namespace

// ---- Collection properties ------------------------------------------------------------

void TY_Quarvo::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    // PropertyClass and OrderImportant are not assigned here; they keep what the passed options
    // already hold.
    CollectionOptions.CollectionFrameOption = {};
    // The item class comes from the layout (LoadClassCollection), so that it
    // is named in one place only.
    CollectionOptions.CollectionClass = FCollectionClass;
    CollectionOptions.PropsMsg = 0;
    CollectionOptions.HintRes = 0;
    CollectionOptions.MinItemCount = 0;
    CollectionOptions.MaxItemCount = 0;
}

const TY_ClassInfo* TY_Quarvo::CollectionClassType()
{
    // The options are filled anew for this call, so the answer follows the current
    // FCollectionClass and is null while none is declared.
    TCollectionOptions options;
    GetCollectionClassInfo(options);
    return options.CollectionClass;
}

TPropTag TY_Quarvo::CollectionPropertyClass()
{
    TCollectionOptions options;
    GetCollectionClassInfo(options);
    return options.PropertyClass;
}

bool TY_Quarvo::CollectionOrderImportant()
{
    TCollectionOptions options;
    GetCollectionClassInfo(options);
    return options.OrderImportant;
}

QString TY_Quarvo::CollectionClassUserClassName()
{
    const TY_ClassInfo* cls = CollectionClassType();
    if (!cls) return QString();
    // The name can be asked of an object only, so a temporary one is built without a parent,
    // initialised, asked and dropped on return. It never enters this collection.
    QuarvoPtr<TY_Quarvo> sample = CreateRoot(*cls);
    sample->InitRuntime();
    return sample->GetClipboardName();
}

// ---- Adding and removing items -------------------------------------------------------------

bool TY_Quarvo::AcceptsCollectionItem(const TY_ClassInfo& Class) const
{
    // The declared class or a descendant: everything the typed access may
    // take as the declared class.
    return !FCollectionClass || Class.InheritsFrom(*FCollectionClass);
}

// Callers run this before they change a list, so a refused class leaves the items as they were.
// Operation appears at the start of the message to tell which call was refused.
void TY_Quarvo::NeedCollectionItemClass(const TY_ClassInfo& Class, const char* Operation) const
{
    if (AcceptsCollectionItem(Class)) return;
    throw EPlatformError(QStringLiteral("%1: %2 takes no %3 items")
                             .arg(QLatin1StringView(Operation), ClassName(), Class.ClassName()));
}

// Builds the item completely before it joins the list: InitProperties, InitRuntime and
// AfterCreateOrLoad run while the item knows its parent but is not yet among its items. InitHelp
// and AfterAddCollectionItem run once it is in place.
TY_Quarvo* TY_Quarvo::AddClassToCollection(const TY_ClassInfo& Class)
{
    NeedCollectionItemClass(Class, "AddClassToCollection");
    // Always a new item, also when a hook adds one during a load: the stored
    // items are the collection load's, and the first stored record at ident
    // 0 is no template of an item added besides them.
    const qint32 sortID = Count() + 1;
    QuarvoPtr<TY_Quarvo> created = NewOf(Class);
    created->ParentQuarvo = this;
    created->InitProperties();
    created->InitRuntime();
    created->AfterCreateOrLoad();
    // Set after the initialising calls, so whatever those left in Ident and SortID is replaced. In
    // a collection that held three items the new one gets SortID 4.
    created->Ident = 0;
    created->SortID = sortID;
    // From here the list holds the item, and the local is a plain pointer for the remaining calls
    // and the caller.
    TY_Quarvo* item = Insert(std::move(created));
    item->InitHelp();
    item->AfterAddCollectionItem();
    return item;
}

TY_Quarvo* TY_Quarvo::AddClassToCollection(quint16 ID)
{
    // An ID the registry does not know gives null, whereas a known class that this collection does
    // not take raises in the overload above.
    const TY_ClassInfo* cls = QuarvoClassRegistry().GetQuarvoClass(ID);
    return cls ? AddClassToCollection(*cls) : nullptr;
}

// Appends first and then moves the item into place. With three items and InsertIndex 1, the new
// item starts at index 3, goes to 1, and the SortIDs become 1 to 4 in the new order. InsertIndex
// equal to Count() is allowed and means the end.
TY_Quarvo* TY_Quarvo::InsertClassToCollection(int InsertIndex, const TY_ClassInfo& Class)
{
    // Checked first, so that a bad index leaves no stray item at the end.
    if (InsertIndex < 0 || InsertIndex > Count()) throw EArgumentOutOfRange::Index(InsertIndex, Count() + 1);
    // AddClassToCollection makes the same check; made here, the message names the operation that
    // the caller used.
    NeedCollectionItemClass(Class, "InsertClassToCollection");
    // AfterAddCollectionItem runs inside this call, so that hook still sees the item at the end
    // and not at InsertIndex.
    TY_Quarvo* item = AddClassToCollection(Class);
    MoveItem(Count() - 1, InsertIndex);
    SetSortIDsByOrder();
    return item;
}

// The copy starts as an ordinary new item of the source's class, and AssignClass fills it
// afterwards. AfterAddCollectionItem has therefore already run when the source's content arrives.
TY_Quarvo* TY_Quarvo::AddClassCopyToCollection(const TY_Quarvo* SourceClass)
{
    if (!SourceClass) return nullptr;
    TY_Quarvo* item = AddClassToCollection(SourceClass->ClassType());
    item->AssignClass(SourceClass);
    return item;
}

// Differs from AddClassCopyToCollection in starting from a bare object without InitProperties, as
// CopyItemsFrom supplies the content. Here AfterAddCollectionItem comes last and sees the finished
// copy.
TY_Quarvo* TY_Quarvo::AddDeepCopyToCollection(const TY_Quarvo* SourceClass)
{
    if (!SourceClass) return nullptr;
    // The new item would be part of what it copies: the copy's own rules.
    if (SourceClass == this || HasClassAsParent(SourceClass)) return AddClassCopyToCollection(SourceClass);
    NeedCollectionItemClass(SourceClass->ClassType(), "AddDeepCopyToCollection");
    TY_Quarvo* item = Insert(CreateBare(SourceClass->ClassType(), this));
    item->FCollectionClass = SourceClass->FCollectionClass;
    item->InitRuntime();
    item->Ident = 0;
    // Count() already includes the new item, so this is the same number that AddClassToCollection
    // reaches with Count() + 1 before inserting.
    item->SortID = Count();
    item->CopyItemsFrom(*SourceClass);
    item->AfterAddCollectionItem();
    return item;
}

TY_Quarvo* TY_Quarvo::InsertClassCopyToCollection(int InsertIndex, const TY_Quarvo* SourceClass)
{
    // A null source returns before the index is looked at, so a bad InsertIndex raises only when
    // there is something to copy.
    if (!SourceClass) return nullptr;
    TY_Quarvo* item = InsertClassToCollection(InsertIndex, SourceClass->ClassType());
    item->AssignClass(SourceClass);
    return item;
}

void TY_Quarvo::AddCollectionClassItems(const TY_Quarvo* FromCollection)
{
    if (!FromCollection) return;
    // By the count taken first: the source may be this collection itself.
    const int n = FromCollection->Count();
    // Items are fetched by index each time, because adding to this very list may reallocate
    // FItems. Called with itself as the source, a collection of three ends up with six. Child
    // objects go through the class check; plain properties are cloned.
    for (int i = 0; i < n; ++i) {
        TY_Object* item = FromCollection->FItems[size_t(i)];
        if (item->IsQuarvo())
            AddClassCopyToCollection(static_cast<TY_Quarvo*>(item));
        else
            Insert(static_cast<TY_Property*>(item)->Clone());
    }
}

// The lookup runs against this list as it grows, so items added earlier in the same call count as
// present too. Plain properties in the source are skipped.
void TY_Quarvo::AddCollectionClassItemsNoDuplicateByProperty(const TY_Quarvo* FromCollection,
                                                             quint8 PropertyIndex)
{
    if (!FromCollection) return;
    const int n = FromCollection->Count();
    for (int i = 0; i < n; ++i) {
        TY_Quarvo* item = AsQuarvo(FromCollection->FItems[size_t(i)]);
        if (!item) continue;
        if (CollectionClassItemIndexByValue(PropertyIndex, item->GetPropertyValueVariant(PropertyIndex)) < 0)
            AddClassCopyToCollection(item);
    }
}

void TY_Quarvo::InsertCollectionClassItems(const TY_Quarvo* FromCollection)
{
    // Borrowing from itself would list the same objects twice, so that call does nothing.
    if (!FromCollection || FromCollection == this) return;
    // The items stay FromCollection's: this list only borrows them.
    const int n = FromCollection->Count();
    FItems.reserve(FItems.size() + size_t(n));
    for (int i = 0; i < n; ++i)
        BorrowItem(FromCollection->FItems[size_t(i)]);
}

// Goes through the whole source before the caller moves anything, so one unsuitable item stops the
// operation with both lists unchanged. Plain properties are not subject to the class check.
void TY_Quarvo::NeedCollectionItemsOf(const TY_Quarvo& Source, const char* Operation) const
{
    for (const TY_Object* item : Source.FItems)
        if (item->IsQuarvo())
            NeedCollectionItemClass(static_cast<const TY_Quarvo*>(item)->ClassType(), Operation);
}

void TY_Quarvo::TakeOverItemsOf(TY_Quarvo* Source, bool AsParent)
{
    // Taken before freeing: Source may be one of this object's descendants.
    std::vector<TY_Object*> taken;
    // The swap leaves Source empty, so if Source is freed along with the old items below, the
    // items being taken over do not go with it.
    taken.swap(Source->FItems);
    // The pass below matters only if this list has items to lose and something taken is borrowed
    // at all; otherwise building the set is spared.
    if (!FItems.empty() &&
        std::any_of(taken.begin(), taken.end(), [](const TY_Object* item) { return item->IsBorrowed(); })) {
        // What Source borrowed from this very list is freed with the list's own items.
        QSet<const TY_Object*> mine;
        // Collects what this list owns itself; items it merely borrows survive the release of the
        // old items and can stay in taken.
        for (const TY_Object* item : FItems)
            if (!Borrows(item)) mine.insert(item);
        // Example: this list owns A and B, while Source owns C and borrows A. Taken shrinks from
        // C, A to C, since A is about to be freed with B. ReleaseBorrowed stands second in the
        // test so that it runs for such items alone.
        std::erase_if(taken,
                      [&](TY_Object* item) { return mine.contains(item) && Source->ReleaseBorrowed(item); });
    }
    // Each item keeps its owner: what Source borrowed, this list borrows now.
    for (TY_Object* item : taken) {
        // A borrowed item keeps its parent even with AsParent, because it still belongs to another
        // owner; just the record of who borrows it changes.
        if (Source->Borrows(item))
            TransferBorrowed(item, Source, this);
        else if (TY_Quarvo* child = AsQuarvo(item); child && AsParent)
            child->ParentQuarvo = this;
    }
    // The new items are in place before the old ones go, so that anything
    // freed with them that this list now borrows leaves it again.
    std::vector<TY_Object*> previous;
    previous.swap(FItems);
    FItems = std::move(taken);
    ReleaseTakenItems(previous);
}

// Replaces this list's items with those of FromCollection. The moved items keep their
// ParentQuarvo, so CollectionIndex and NextElement on them go on asking that parent's list.
// SortIDs are left as they were.
void TY_Quarvo::MoveCollectionClassItems(TY_Quarvo* FromCollection)
{
    if (!FromCollection || FromCollection == this) return;
    NeedCollectionItemsOf(*FromCollection, "MoveCollectionClassItems");
    TakeOverItemsOf(FromCollection, false);
}

// Replaces the items like MoveCollectionClassItems, but the owned child objects also get this
// object as their parent.
void TY_Quarvo::MoveCollectionItems(TY_Quarvo* SourceClass)
{
    if (!SourceClass || SourceClass == this) return;
    NeedCollectionItemsOf(*SourceClass, "MoveCollectionItems");
    TakeOverItemsOf(SourceClass, true);
}

// Keeps the present items and puts the source's behind them: two items plus three taken over give
// SortIDs 1 to 5. The source is left empty.
void TY_Quarvo::AppendCollectionItemsFrom(TY_Quarvo* SourceClass)
{
    if (!SourceClass || SourceClass == this) return;
    NeedCollectionItemsOf(*SourceClass, "AppendCollectionItemsFrom");
    std::vector<TY_Object*> taken;
    taken.swap(SourceClass->FItems);
    // With the room reserved, the push_back calls below cannot fail halfway through the move.
    FItems.reserve(FItems.size() + taken.size());
    for (TY_Object* item : taken) {
        if (SourceClass->Borrows(item))
            TransferBorrowed(item, SourceClass, this);
        else if (TY_Quarvo* child = AsQuarvo(item))
            child->ParentQuarvo = this;
        FItems.push_back(item);
    }
    SetSortIDsByOrder();
}

// Moves one item to the end of this list. An item that is not in SourceClass is left alone, and
// neither list is renumbered.
void TY_Quarvo::MoveCollectionItemFrom(TY_Quarvo* SourceClass, TY_Quarvo* SourceItem)
{
    if (!SourceClass || !SourceItem || SourceClass == this) return;
    const int i = SourceClass->IndexOf(SourceItem);
    if (i < 0) return;
    // Has to come before the erase: a refused item must still be in its source list when the
    // exception leaves.
    NeedCollectionItemClass(SourceItem->ClassType(), "MoveCollectionItemFrom");
    SourceClass->FItems.erase(SourceClass->FItems.begin() + i);
    if (SourceClass->Borrows(SourceItem))
        TransferBorrowed(SourceItem, SourceClass, this);
    else
        SourceItem->ParentQuarvo = this;
    FItems.push_back(SourceItem);
}

// Hands each item, in list order, to the collection that the callback names. An item for which it
// returns null or this collection itself is released, not kept.
void TY_Quarvo::DistributeCollectionItems(const std::function<TY_Quarvo*(TY_Object*)>& Destination)
{
    std::vector<TY_Object*> taken;
    // The list is empty while the callback runs, so the callback reaches the item through its
    // argument and not through this collection.
    taken.swap(FItems);
    std::vector<TY_Object*> dropped;
    // Whatever is not placed yet is released when a destination raises.
    size_t next = 0;
    try {
        for (; next < taken.size(); ++next) {
            TY_Object* item = taken[next];
            TY_Quarvo* target = Destination(item);
            if (!target || target == this) {
                dropped.push_back(item);
                continue;
            }
            // A refusal raises before the item's owner or the target's list is touched, so the
            // handler below can still release it as unplaced.
            if (const TY_Quarvo* child = AsQuarvo(item))
                target->NeedCollectionItemClass(child->ClassType(), "DistributeCollectionItems");
            if (Borrows(item))
                TransferBorrowed(item, this, target);
            else if (TY_Quarvo* child = AsQuarvo(item))
                child->ParentQuarvo = target;
            target->FItems.push_back(item);
        }
    } catch (...) {
        // next still points at the item that raised, so it is released with those after it. If the
        // third of five items raises, the two already placed stay with their targets and the last
        // three are released.
        dropped.insert(dropped.end(), taken.begin() + qsizetype(next), taken.end());
        ReleaseTakenItems(dropped);
        throw;
    }
    ReleaseTakenItems(dropped);
}

void TY_Quarvo::MoveCollectionItemFrom(TY_Quarvo* SourceClass, int Index)
{
    if (!SourceClass) return;
    // An index out of range, or one that holds a plain property, becomes null here and the
    // overload then does nothing.
    MoveCollectionItemFrom(SourceClass, SourceClass->CollectionItemClass(Index));
}

void TY_Quarvo::RemoveFromCollection()
{
    // The parent is copied to a local because this object may be gone after FreeI; no member may
    // be used from there on.
    TY_Quarvo* parent = ParentQuarvo;
    if (!parent) return;
    parent->FreeI(this);
    parent->SetSortIDsByOrder();
}

void TY_Quarvo::FreeCollectionItem(TY_Quarvo* Item)
{
    FreeI(Item);
    // Closes the gap in the numbering: after the second of three items is freed, the rest are
    // numbered 1 and 2.
    SetSortIDsByOrder();
}

// The item is borrowed, so its owner and parent stay the same. Null and this object itself are
// ignored, as a collection must not list itself.
void TY_Quarvo::AddToCollector(TY_Object* Item)
{
    if (!Item || Item == this) return;
    BorrowItem(Item);
}

TY_Property* TY_Quarvo::AddPropertyCollectionItem(TPropTag PropertyClass, int Index)
{
    QuarvoPtr<TY_Property> p = TY_Property::CreateProperty(PropertyClass, 0);
    if (!p) return nullptr;
    // -1 stands for appending; any other index goes on to AtInsert as given. A tag for which no
    // property can be created has already returned null.
    if (Index == -1) return static_cast<TY_Property*>(Insert(std::move(p)));
    return static_cast<TY_Property*>(AtInsert(Index, QuarvoPtr<TY_Object>(p.release())));
}

// Numbers follow the position in the whole list, and plain properties take up a position too:
// object, property, object gives the objects 1 and 3.
void TY_Quarvo::SetSortIDsByOrder()
{
    for (size_t i = 0; i < FItems.size(); ++i)
        if (TY_Quarvo* child = AsQuarvo(FItems[i])) child->SortID = qint32(i + 1);
}

// Runs the hook on this object first and then down through its children. The size is read again on
// each pass, so items that a hook appends are visited as well.
void TY_Quarvo::AfterNewUserCollectionItem()
{
    AfterUserAddCollectionItem();
    for (size_t i = 0; i < FItems.size(); ++i)
        if (TY_Quarvo* child = AsQuarvo(FItems[i])) child->AfterNewUserCollectionItem();
}

// ---- Reading items ------------------------------------------------------------------------

TY_Quarvo* TY_Quarvo::CollectionItemClass(int Index) const
{
    if (Index < 0 || Index >= Count()) return nullptr;
    return AsQuarvo(FItems[size_t(Index)]);
}

TY_Quarvo* TY_Quarvo::GetLastCollectionItem() const
{
    // Null means either an empty list or a last entry that is a plain property.
    return FItems.empty() ? nullptr : AsQuarvo(FItems.back());
}

int TY_Quarvo::CollectionIndex() const
{
    return ParentQuarvo ? ParentQuarvo->IndexOf(this) : -1;
}

bool TY_Quarvo::IsLastCollectionItem() const
{
    // The empty test has to precede back(), which is undefined on an empty vector.
    return ParentQuarvo && !ParentQuarvo->FItems.empty() && ParentQuarvo->FItems.back() == this;
}

TY_Quarvo* TY_Quarvo::NextElement() const
{
    const int i = CollectionIndex();
    // At the last item i + 1 equals the count and gives null. A plain property in the next place
    // also gives null; it is not skipped in search of a later object.
    return i >= 0 ? ParentQuarvo->CollectionItemClass(i + 1) : nullptr;
}

QString TY_Quarvo::CollectionItemName(int Index) const
{
    TY_Quarvo* item = CollectionItemClass(Index);
    return item ? item->GetUserClassName() : QString();
}

// Appends to List without clearing it. The entries hold plain pointers to the items, so they are
// valid only as long as the items are.
void TY_Quarvo::GetCollectionItemNames(TQuarvoTextList& List) const
{
    for (TY_Object* o : FItems)
        if (TY_Quarvo* item = AsQuarvo(o)) List.append({item->GetUserClassName(), item});
}

void TY_Quarvo::GetCollectionItemNamesAndObjects(TQuarvoTextList& List, int ADescIdent, int ACheckBit,
                                                 int ACheckIdent) const
{
    for (TY_Object* o : FItems) {
        TY_Quarvo* item = AsQuarvo(o);
        if (!item) continue;
        // A negative ACheckIdent turns the filter off, while 0 is a real ident. ADescIdent below
        // follows the same rule for choosing the kind of name.
        if (ACheckIdent >= 0 && !item->GetItemOption(quint8(ACheckIdent), ACheckBit)) continue;
        const QString name =
            ADescIdent >= 0 ? item->UserClassNameWithDesc(quint8(ADescIdent)) : item->GetUserClassName();
        List.append({name, item});
    }
}

void TY_Quarvo::GetCollectionPropertyNames(quint8 PropertyIdent, TQuarvoTextList& List,
                                           bool WithObjects) const
{
    for (TY_Object* o : FItems)
        if (TY_Quarvo* item = AsQuarvo(o))
            List.append({item->GetPVString(PropertyIdent), WithObjects ? item : nullptr});
}

// Entries look like "Box [7]": the item's name, then the property's integer value in brackets.
void TY_Quarvo::GetCollectionItemIDList(quint8 PropertyIdent, QStringList& List) const
{
    for (TY_Object* o : FItems)
        if (TY_Quarvo* item = AsQuarvo(o))
            List.append(item->GetUserClassName() + QStringLiteral(" [") +
                        QString::number(item->GetPVInt64(PropertyIdent)) + QLatin1Char(']'));
}

int TY_Quarvo::CollectionItemCountByName(const QString& AName, bool IgnoreCase) const
{
    int n = 0;
    for (TY_Object* o : FItems)
        if (TY_Quarvo* item = AsQuarvo(o); item && SameText(item->GetUserClassName(), AName, IgnoreCase)) ++n;
    return n;
}

// The result counts plain properties as positions too, so it can be passed straight to
// CollectionItemClass; the -1 for no match becomes null there.
int TY_Quarvo::CollectionItemIndexByName(const QString& AName, bool IgnoreCase) const
{
    for (size_t i = 0; i < FItems.size(); ++i)
        if (TY_Quarvo* item = AsQuarvo(FItems[i]);
            item && SameText(item->GetUserClassName(), AName, IgnoreCase))
            return int(i);
    return -1;
}

TY_Quarvo* TY_Quarvo::CollectionClassItemByName(const QString& AName, bool IgnoreCase) const
{
    return CollectionItemClass(CollectionItemIndexByName(AName, IgnoreCase));
}

int TY_Quarvo::CollectionClassItemIndexByValue(quint8 PropertyIdent, const TY_Variant& AValue) const
{
    for (size_t i = 0; i < FItems.size(); ++i)
        if (TY_Quarvo* item = AsQuarvo(FItems[i]);
            item && item->GetPropertyValueVariant(PropertyIdent) == AValue)
            return int(i);
    return -1;
}

TY_Quarvo* TY_Quarvo::CollectionClassItemByValue(quint8 PropertyIdent, const TY_Variant& AValue) const
{
    return CollectionItemClass(CollectionClassItemIndexByValue(PropertyIdent, AValue));
}

void TY_Quarvo::RemoveCollectionClassItemByValue(quint8 PropertyIdent, const TY_Variant& AValue)
{
    // After AtFree the next item slides into place i, so i moves on only when nothing was freed.
    // With values 5, 5, 7 and a search for 5, i stays at 0 for both removals. The remaining
    // SortIDs keep their gaps.
    for (size_t i = 0; i < FItems.size();) {
        TY_Quarvo* item = AsQuarvo(FItems[i]);
        if (item && item->GetPropertyValueVariant(PropertyIdent) == AValue)
            AtFree(int(i));
        else
            ++i;
    }
}

QString TY_Quarvo::CollectionClassItemUserClassnameByValue(quint8 PropertyIdent,
                                                           const TY_Variant& AValue) const
{
    TY_Quarvo* item = CollectionClassItemByValue(PropertyIdent, AValue);
    return item ? item->GetUserClassName() : QString();
}

void TY_Quarvo::CollectionGetCollectionByValue(quint8 PropertyIdent, const TY_Variant& AValue,
                                               TQuarvoObjectCollectionBase<TY_Quarvo>& ACollection) const
{
    // The items stay in this collection: a list that owned them would free them twice.
    if (ACollection.OwnsObjects())
        throw EPlatformError(
            QStringLiteral("CollectionGetCollectionByValue: the target list owns its items"));
    // Comes after the ownership check, so a refused target list keeps its entries. The references
    // added below are valid only while this collection holds the items.
    ACollection.DeleteAll();
    for (TY_Object* o : FItems)
        if (TY_Quarvo* item = AsQuarvo(o); item && item->GetPropertyValueVariant(PropertyIdent) == AValue)
            ACollection.AddRef(item);
}

void TY_Quarvo::CollectionGetCollectionByValue(quint8 PropertyIdent, const TY_Variant& AValue,
                                               TY_Quarvo* ACollectionClass) const
{
    // The target is emptied first, so passing this collection itself would free the very items
    // that are to be copied. Unlike the list overload, this one fills the target with copies of
    // its own.
    if (!ACollectionClass || ACollectionClass == this) return;
    ACollectionClass->FreeAll();
    for (TY_Object* o : FItems)
        if (TY_Quarvo* item = AsQuarvo(o); item && item->GetPropertyValueVariant(PropertyIdent) == AValue)
            ACollectionClass->AddClassCopyToCollection(item);
}

int TY_Quarvo::CollectionClassItemIndexByStringValue(quint8 PropertyIdent, const QString& AValue,
                                                     TStringSearchType StringSearchType) const
{
    // Any search type other than stst_IgnoreCase compares case-sensitively, and in both cases the
    // whole text has to match.
    const bool ignoreCase = StringSearchType == stst_IgnoreCase;
    for (size_t i = 0; i < FItems.size(); ++i)
        if (TY_Quarvo* item = AsQuarvo(FItems[i]);
            item && SameText(item->GetPVString(PropertyIdent), AValue, ignoreCase))
            return int(i);
    return -1;
}

TY_Quarvo* TY_Quarvo::CollectionClassItemByStringValue(quint8 PropertyIdent, const QString& AValue,
                                                       TStringSearchType StringSearchType) const
{
    return CollectionItemClass(
        CollectionClassItemIndexByStringValue(PropertyIdent, AValue, StringSearchType));
}

TY_Quarvo* TY_Quarvo::CollectionClassItemByClassType(const TY_ClassInfo& Class) const
{
    return FindChildClass(Class);
}

TY_Quarvo* TY_Quarvo::CollectionClassItemByClassGUID(quint16 ID) const
{
    return FindChildClass(ID);
}

// The first item whose name contains the search text wins at once; otherwise the smallest edit
// distance relative to the name's length decides. "ABD" rates "ABC" at 1/3 and "ABCDEF" at 3/6, so
// "ABC" is returned. There is no limit on how poor a match may be: null means that no item has a
// name.
TY_Quarvo* TY_Quarvo::CollectionClassItemBestMatch(const QString& ASearchString, bool IgnoreCase)
{
    const QLocale locale;
    const QString search = IgnoreCase ? locale.toUpper(ASearchString) : ASearchString;
    TY_Quarvo* best = nullptr;
    double bestRatio = 2147483647.0;
    for (TY_Object* o : FItems) {
        TY_Quarvo* item = AsQuarvo(o);
        if (!item) continue;
        const QString name = IgnoreCase ? locale.toUpper(item->GetUserClassName()) : item->GetUserClassName();
        // An empty name has no ratio (it would divide by its length 0).
        if (name.isEmpty()) continue;
        // An empty search text is contained in nothing: it is rated by distance.
        if (!search.isEmpty() && name.contains(search)) return item;
        const double ratio = double(Levenshtein(search, name)) / double(name.size());
        // A strict comparison keeps the earliest of equally rated items. With an empty search text
        // each name rates exactly 1, so the first named item is the result.
        if (ratio < bestRatio) {
            bestRatio = ratio;
            best = item;
        }
    }
    return best;
}

// ---- Uniqueness --------------------------------------------------------------------------------

bool TY_Quarvo::CollectionItemNameDuplicate(quint8 PropertyIdent, QString& DuplicateName,
                                            bool IgnoreCase) const
{
    // Without a parent there are no siblings to clash with. DuplicateName is written only when a
    // clash is found.
    if (!ParentQuarvo) return false;
    const QString mine = GetPVString(PropertyIdent);
    for (TY_Object* o : ParentQuarvo->FItems) {
        TY_Quarvo* item = AsQuarvo(o);
        if (!item || item == this) continue;
        const QString value = item->GetPVString(PropertyIdent);
        if (SameText(value, mine, IgnoreCase)) {
            DuplicateName = value;
            return true;
        }
    }
    return false;
}

bool TY_Quarvo::CollectionItemNameDuplicate(quint8 PropertyIdent, bool IgnoreCase) const
{
    QString unused;
    return CollectionItemNameDuplicate(PropertyIdent, unused, IgnoreCase);
}

bool TY_Quarvo::CollectionItemsHasDuplicateName(quint8 PropertyIdent, QString& DuplicateName,
                                                bool IgnoreCase) const
{
    QSet<QString> seen;
    for (TY_Object* o : FItems) {
        TY_Quarvo* item = AsQuarvo(o);
        if (!item) continue;
        const QString value = item->GetPVString(PropertyIdent);
        const QString key = CaseKey(value, IgnoreCase);
        if (seen.contains(key)) {
            // Reports the later item's own spelling, not the folded key: "Ab" followed by "AB"
            // with case ignored gives "AB".
            DuplicateName = value;
            return true;
        }
        seen.insert(key);
    }
    return false;
}

// The first holder of a name keeps it and later ones get a number: "Box", "box", "Box" become
// "Box", "box (1)", "Box (2)". A name produced this way counts as taken for the items that follow,
// so "Box", "Box", "Box (1)" ends with "Box (1) (1)".
void TY_Quarvo::NeedUniqueCollectionItemNames()
{
    QSet<QString> names;  // compared without case
    for (TY_Object* o : FItems) {
        TY_Quarvo* item = AsQuarvo(o);
        if (!item) continue;
        const QString name = item->GetUniqueCollectionItemName();
        if (!names.contains(CaseKey(name, true))) {
            names.insert(CaseKey(name, true));
            continue;
        }
        // Only the items met so far hold names, so a class whose setter takes
        // the candidates finds a free one within that many tries; a class whose
        // setter ignores them (the base class) would otherwise never stop.
        const int maxTries = int(names.size()) + 1;
        bool found = false;
        for (int n = 1; n <= maxTries && !found; ++n) {
            item->SetUniqueCollectionItemName(name + QStringLiteral(" (") + QString::number(n) +
                                              QLatin1Char(')'));
            // The name is read back, not assumed, since the setter may have changed or ignored the
            // candidate.
            const QString key = CaseKey(item->GetUniqueCollectionItemName(), true);
            if (!names.contains(key)) {
                names.insert(key);
                found = true;
            }
        }
        // No candidate was accepted, so the item is offered its original name again and the
        // duplicate remains.
        if (!found) item->SetUniqueCollectionItemName(name);
    }
}

qint64 TY_Quarvo::NeedUniqueCollectionItemID(quint8 PropertyIdent) const
{
    QSet<qint64> used;
    for (TY_Object* o : FItems)
        if (TY_Quarvo* item = AsQuarvo(o)) used.insert(item->GetPVInt64(PropertyIdent));
    // Finds the lowest free number from 1 up: with 1, 2 and 4 in use the result is 3. Zero and
    // negative values in the items block nothing.
    qint64 id = 1;
    while (used.contains(id))
        ++id;
    return id;
}

qint64 TY_Quarvo::NeedNextFreeCollectionItemID(quint8 PropertyIdent) const
{
    // Starting at 0 makes the result 1 for an empty list or one without positive values. Gaps are
    // not filled: 1, 2 and 4 give 5.
    qint64 highest = 0;
    for (TY_Object* o : FItems)
        if (TY_Quarvo* item = AsQuarvo(o)) highest = std::max(highest, item->GetPVInt64(PropertyIdent));
    return highest + 1;
}

bool TY_Quarvo::CheckCollectionItemIDs(quint8 PropertyIdent, const QString& IDs) const
{
    if (IDs.isEmpty()) return true;
    QSet<qint64> values;
    for (TY_Object* o : FItems)
        if (TY_Quarvo* item = AsQuarvo(o)) values.insert(item->GetPVInt64(PropertyIdent));
    const QStringList entries = IDs.split(QLatin1Char(','));
    for (const QString& entry : entries) {
        qint64 id = -1;
        // An entry that cannot be read as a number is looked up as -1, so it passes only if some
        // item holds -1.
        if (!TryPointTextToInt64(entry.trimmed(), id)) id = -1;
        if (!values.contains(id)) return false;
    }
    return true;
}

QString TY_Quarvo::CheckUniqueStringProperty(quint8 PropertyIdent) const
{
    QString result;
    QSet<QString> seen;  // case ignored
    for (TY_Object* o : FItems) {
        TY_Quarvo* item = AsQuarvo(o);
        if (!item) continue;
        const QString value = item->GetPVString(PropertyIdent);
        const QString key = CaseKey(value, true);
        if (!seen.contains(key)) {
            seen.insert(key);
            continue;
        }
        result += item->GetUserClassName() + QStringLiteral(": ") + value + QStringLiteral("\r\n");
        // Names the earlier holder as well. If A, B and C all hold "x", the report is B, A, C: the
        // line for A is added with B and is not repeated for C.
        if (TY_Quarvo* first =
                CollectionClassItemByValue(PropertyIdent, item->GetPropertyValueVariant(PropertyIdent))) {
            const QString line = first->GetUserClassName() + QStringLiteral(": ") +
                                 first->GetPVString(PropertyIdent) + QStringLiteral("\r\n");
            if (!result.contains(line)) result += line;
        }
    }
    return result;
}

bool TY_Quarvo::CheckUniqueClassStringProperty(quint8 PropertyIdent, const QString& ACheckString)
{
    QStringList list;
    BuildClassStringPropertyList(PropertyIdent, list);
    // One occurrence is allowed, as the checked text may itself be in the list; the second one
    // settles the result.
    int n = 0;
    for (const QString& s : list)
        if (SameTextAscii(s, ACheckString) && ++n >= 2) return false;
    return true;
}

bool TY_Quarvo::IsDuplicateCollectionItem()
{
    if (!ParentQuarvo) return false;
    for (TY_Object* o : ParentQuarvo->FItems) {
        TY_Quarvo* item = AsQuarvo(o);
        // The item must not be compared with itself, or each one would count as its own duplicate.
        if (item && item != this && Compare_ClassIdenticalWith(item)) return true;
    }
    return false;
}

bool TY_Quarvo::IsDuplicateCollectionItemByProperty(quint8 ObjectIdent) const
{
    const TY_Property* mine = GetProperty(ObjectIdent);
    if (!mine || !ParentQuarvo) return false;
    const TY_Variant value = mine->GetVariantValue();
    for (TY_Object* o : ParentQuarvo->FItems) {
        TY_Quarvo* item = AsQuarvo(o);
        if (!item || item == this) continue;
        const TY_Property* theirs = item->GetProperty(ObjectIdent);
        if (!theirs || theirs->Tag() != mine->Tag()) return false;
        if (theirs->GetVariantValue() == value) return true;
    }
    return false;
}

// An item is compared with all others, the later ones too, so the last of a group of identical
// items survives: A, B, A becomes B, A. Freed places are not skipped over, and SortIDs are not
// renumbered.
void TY_Quarvo::RemoveDuplicateCollectionItems()
{
    for (size_t i = 0; i < FItems.size();) {
        TY_Quarvo* item = AsQuarvo(FItems[i]);
        bool duplicate = false;
        if (item)
            for (size_t j = 0; j < FItems.size() && !duplicate; ++j) {
                TY_Quarvo* other = AsQuarvo(FItems[j]);
                duplicate = other && j != i && item->Compare_ClassIdenticalWith(other);
            }
        if (duplicate)
            AtFree(int(i));
        else
            ++i;
    }
}

// ---- Sorting and searching ----------------------------------------------------------------------

namespace {

// Sorts the items by their keys; throws before anything changes.
void SortItems(std::vector<TY_Object*>& items, const std::function<TY_Variant(TY_Quarvo*)>& key,
               bool IgnoreCase, bool Descending)
{
    if (items.empty()) return;
    for (TY_Object* o : items)
        if (!o->IsQuarvo()) throw EPlatformError(QStringLiteral("TY_OBJ: Sort items must be child objects"));
    // Keys are read once per item up front, so the getter does not run for each comparison and an
    // exception from it leaves the list untouched.
    std::vector<TY_Variant> keys;
    keys.reserve(items.size());
    for (TY_Object* o : items)
        keys.push_back(key(static_cast<TY_Quarvo*>(o)));
    std::vector<size_t> order(items.size());
    std::iota(order.begin(), order.end(), size_t(0));
    // The order list only refers to the items; a failing comparison leaves them as they were.
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return CompareSortValues(keys[a], keys[b], IgnoreCase) < 0; });
    std::vector<TY_Object*> sorted(items.size());
    for (size_t rank = 0; rank < order.size(); ++rank) {
        auto* child = static_cast<TY_Quarvo*>(items[order[rank]]);
        // SortID is the ascending rank in both directions, so a descending list of three reads 3,
        // 2, 1. Equal keys keep their order going up and are reversed going down: 2a, 2b, 1
        // becomes 2b, 2a, 1.
        child->SortID = qint32(rank + 1);
        sorted[Descending ? order.size() - 1 - rank : rank] = child;
    }
    items.swap(sorted);
}

}  // namespace

void TY_Quarvo::SortUp(bool IgnoreCase)
{
    // Uses the same value and comparison as Search, which needs the list in this ascending order.
    SortItems(
        FItems, [](TY_Quarvo* q) { return q->GetSortValue(); }, IgnoreCase, false);
}

void TY_Quarvo::SortDown(bool IgnoreCase)
{
    SortItems(
        FItems, [](TY_Quarvo* q) { return q->GetSortValue(); }, IgnoreCase, true);
}

void TY_Quarvo::SortUpByValue(quint8 PropertyID, bool IgnoreCase)
{
    // The order follows the chosen property and not GetSortValue, so Search can rely on it only if
    // both give the same order.
    SortItems(
        FItems, [PropertyID](TY_Quarvo* q) { return q->GetPropertyValueEnum(PropertyID); }, IgnoreCase,
        false);
}

void TY_Quarvo::SortDownByValue(quint8 PropertyID, bool IgnoreCase)
{
    SortItems(
        FItems, [PropertyID](TY_Quarvo* q) { return q->GetPropertyValueEnum(PropertyID); }, IgnoreCase, true);
}

// Requires items in ascending order of GetSortValue, sorted with the same IgnoreCase. The item's
// value is passed first to the comparison, so its kind and not that of Key decides how they
// compare.
bool TY_Quarvo::Search(const TY_Variant& Key, int& Index, bool IgnoreCase) const
{
    // A lower-bound search: on an equal key the search goes on to the left, so
    // that the first of several equal items is found.
    int low = 0;
    int high = Count() - 1;
    bool found = false;
    while (low <= high) {
        // With sort values 10, 20, 20, 30 and key 20, middle is 1 (equal, go left), then 0
        // (smaller), and the search ends with Index 1 and true.
        const int middle = (low + high) / 2;
        TY_Quarvo* item = AsQuarvo(FItems[size_t(middle)]);
        if (!item) throw EPlatformError(QStringLiteral("TY_OBJ: Sort items must be child objects"));
        const int c = CompareSortValues(item->GetSortValue(), Key, IgnoreCase);
        if (c < 0) {
            low = middle + 1;
        } else {
            high = middle - 1;
            if (c == 0) found = true;
        }
    }
    // Without a match this is the place where Key would be inserted: 25 among 10, 20, 20, 30 gives
    // 3, and a key above all values gives Count().
    Index = low;
    return found;
}

// Moves the listed items, in the order of MoveList, to just before the item at DestIndex, or to
// the end if DestIndex is past it. False means nothing was changed, MovedIdx included. SortIDs
// keep their old values after a move.
bool TY_Quarvo::ExchangeList(int DestIndex, const QList<int>& MoveList, int& MovedIdx)
{
    const int count = Count();
    if (MoveList.isEmpty() || count == 0 || DestIndex < 0) return false;
    // An index outside the list, or one given twice, would lose an item or
    // hold one twice.
    std::vector<bool> moved(size_t(count), false);
    for (int i : MoveList) {
        if (i < 0 || i >= count || moved[size_t(i)]) return false;
        moved[size_t(i)] = true;
    }
    bool atEnd = false;
    if (DestIndex > count - 1) {
        DestIndex = count - 1;
        atEnd = true;
    }
    // The destination serves as the fixed point for the block, so it cannot be moved itself. Past
    // the end that point is the last item, so a MoveList containing the last item is refused
    // there.
    if (moved[size_t(DestIndex)]) return false;

    std::vector<int> order;
    order.reserve(size_t(count));
    std::vector<bool> used(size_t(count), false);
    // With five items, MoveList 3, 1 and DestIndex 2, this takes 0, the block adds 3, 1 and the
    // rest adds 2, 4. MovedIdx is 1, the block's first place in the new order.
    for (int i = 0; i < DestIndex; ++i)
        if (!moved[size_t(i)]) order.push_back(i), used[size_t(i)] = true;
    // Past the end, the last item goes before the block: with five items, MoveList 3, 1 and
    // DestIndex 9 the order is 0, 2, 4, 3, 1 and MovedIdx is 3. Marking it as used keeps the final
    // loop from adding it again.
    if (atEnd) order.push_back(DestIndex), used[size_t(DestIndex)] = true;
    MovedIdx = int(order.size());
    for (int i : MoveList)
        order.push_back(i), used[size_t(i)] = true;
    for (int i = 0; i < count; ++i)
        if (!used[size_t(i)]) order.push_back(i);

    // By now order holds each old index exactly once, so the rebuilt list neither loses nor
    // repeats an item.
    std::vector<TY_Object*> items(static_cast<size_t>(count));
    for (size_t k = 0; k < order.size(); ++k)
        items[k] = FItems[size_t(order[k])];
    FItems.swap(items);
    return true;
}

// ---- Exclusive flags ---------------------------------------------------------------------------------

void TY_Quarvo::SetPVBoolean_ExclusiveInCollection(quint8 Ident, bool Value)
{
    // Without a parent nothing happens, not even to this object's own flag.
    if (!ParentQuarvo) return;
    // Clearing concerns this item alone, so the collection may end up with no item flagged.
    if (!Value) {
        SetPVBoolean(Ident, false);
        TreeViewUI_RefreshImage();
        return;
    }
    for (size_t i = 0; i < ParentQuarvo->FItems.size(); ++i) {
        TY_Quarvo* item = AsQuarvo(ParentQuarvo->FItems[i]);
        if (!item) continue;
        // One pass sets the flag here and clears it on the sibling objects, so no separate search
        // for the former holder is needed.
        item->SetPVBoolean(Ident, item == this);
        item->TreeViewUI_RefreshImage();
    }
}
