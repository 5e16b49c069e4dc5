/*
 * Keeps legacy objects in a list of raw pointers, with a flag that decides whether the list frees
 * them. Insert and InsertBorrowed check that flag and pass the item to the virtual InsertItem,
 * which appends in the plain list and finds the place by key in the sorted ones. Loading a sorted
 * list goes another way: the items are placed as stored, then the duplicates flag is read and the
 * order checked. A list found out of order is searched linearly, because halving would miss items.
 */
#include "core/legacy/TColl.h"

#include <algorithm>

TS_CLASS_IMPL(TColl)
TS_CLASS_IMPL(TSortedColl)
TS_CLASS_IMPL(TSortedByStringColl)

namespace {

// Item lists are reserved up to this size from a stored count; beyond it they
// grow as the items are actually read.
constexpr qint32 kLegacyMaxReserve = 4096;

// The argument describes the list, not the item: true means a borrowing list was offered an item
// to own.
[[noreturn]] void RaiseBorrowingMismatch(bool borrows)
{
    throw EPlatformError(borrows ? QStringLiteral("A borrowing legacy collection cannot own an item")
                                 : QStringLiteral("An owning legacy collection cannot borrow an item"));
}

// The search by repeated halving of both sorted collections; CompareAt(i)
// compares the key of item i with the key searched for.
template <class CompareAt>
bool HalvingSearch(qsizetype count, bool duplicates, CompareAt&& compareAt, qsizetype& index)
{
    // Items before lo have keys below the one searched for, and items after hi have keys equal or
    // above. An empty list starts with hi = -1, skips the loop and gives index 0.
    qsizetype lo = 0;
    qsizetype hi = count - 1;
    bool found = false;
    while (lo <= hi) {
        const qsizetype mid = qsizetype((size_t(lo) + size_t(hi)) / 2);
        const int c = compareAt(mid);
        if (c < 0) {
            lo = mid + 1;
        } else {
            // An equal key also moves hi down, so with duplicates the search goes on to the first
            // of them. Keys 3, 5, 5, 8 searched for 5: mid 1 is equal, mid 0 is below, and lo ends
            // at 1.
            hi = mid - 1;
            if (c == 0) {
                found = true;
                // Puts lo above hi, which ends the loop with index at the match; without
                // duplicates there is no earlier equal key to look for.
                if (!duplicates) lo = mid;
            }
        }
    }
    index = lo;
    return found;
}

// Over keys out of order: the first equal key, else the end.
template <class CompareAt>
bool LinearSearch(qsizetype count, CompareAt&& compareAt, qsizetype& index)
{
    for (qsizetype i = 0; i < count; ++i) {
        if (compareAt(i) == 0) {
            index = i;
            return true;
        }
    }
    // A new key is therefore appended when InsertItem uses this index.
    index = count;
    return false;
}

// IndexOf of both sorted collections: the found index, walking forward over
// equal keys to the item itself.
template <class Coll, class Key>
qsizetype SortedIndexOf(const Coll& coll, const TSObject* item, const Key& key)
{
    // The qualified call picks the plain search by identity; a virtual call would come back here
    // without end.
    if (!coll.KeysInOrder()) return coll.TColl::IndexOf(item);
    qsizetype i = 0;
    if (!coll.Search(key, i)) return -1;
    // Equal keys do not mean the same object, so the walk compares pointers. Without duplicates
    // the one match is checked below, and another object with the same key gives -1.
    if (coll.AllowDups())
        while (i < coll.Count() && coll.At(i) != item)
            ++i;
    return i < coll.Count() && coll.At(i) == item ? i : -1;
}

}  // namespace

// ---- TColl ---------------------------------------------------------------------------

TColl::~TColl()
{
    FreeAll();
}

qint32 TColl::ReadItemCount(TSReader& R)
{
    const qint32 n = R.ReadInt32();
    if (n <= 0) return 0;
    // Two bytes is the least an item can take: with 10 bytes left, 5 items are possible and a
    // count of 6 raises. The check comes before memory is reserved or old items are freed.
    if (n > R.Remaining() / 2) throw EQuarvoError::CreateRes(1631, EC_DataStructureError);
    return n;
}

void TColl::Load(TSReader& R)
{
    const qint32 n = ReadItemCount(R);
    PrepareLoad();
    FItems.reserve(size_t(std::min(n, kLegacyMaxReserve)));
    // The result of Insert is not looked at: an item refused by an override of InsertItem is freed
    // and loading continues, so Count can end below n.
    for (qint32 i = 0; i < n; ++i)
        Insert(GetItem(R));
}

std::unique_ptr<TSObject> TColl::GetItem(TSReader& R)
{
    return R.Get();
}

qsizetype TColl::IndexOf(const TSObject* Item) const
{
    const auto it = std::find(FItems.begin(), FItems.end(), Item);
    return it == FItems.end() ? -1 : qsizetype(it - FItems.begin());
}

bool TColl::InsertItem(TSObject* Item)
{
    FItems.push_back(Item);
    return true;
}

// Ownership passes to the list after InsertItem has succeeded. If it refuses or throws, the
// unique_ptr still holds the item and frees it.
bool TColl::Insert(std::unique_ptr<TSObject> Item)
{
    if (FBorrows) RaiseBorrowingMismatch(true);
    if (!InsertItem(Item.get())) return false;
    Item.release();
    return true;
}

bool TColl::InsertBorrowed(TSObject* Item)
{
    if (!FBorrows) RaiseBorrowingMismatch(false);
    return InsertItem(Item);
}

void TColl::PrepareLoad()
{
    FreeAll();
    FBorrows = false;
}

void TColl::CheckIndex(qsizetype I) const
{
    if (I < 0 || I >= Count()) throw EArgumentOutOfRange::Index(I, Count());
}

TSObject* TColl::At(qsizetype I) const
{
    CheckIndex(I);
    return FItems[size_t(I)];
}

void TColl::PlaceAt(qsizetype I, TSObject* Item)
{
    if (I < 0 || I > Count()) throw EArgumentOutOfRange::Index(I, Count());
    FItems.insert(FItems.begin() + I, Item);
}

void TColl::AtPut(qsizetype I, std::unique_ptr<TSObject> Item)
{
    if (FBorrows) RaiseBorrowingMismatch(true);
    CheckIndex(I);
    // The old item is held until the end of the function, so it is freed after the new one is in
    // its place.
    std::unique_ptr<TSObject> old(FItems[size_t(I)]);
    FItems[size_t(I)] = Item.release();
}

// Keys are not consulted. On a sorted list the caller must pick a position that keeps the order,
// since the halving search relies on it.
void TColl::AtInsert(qsizetype I, std::unique_ptr<TSObject> Item)
{
    if (FBorrows) RaiseBorrowingMismatch(true);
    PlaceAt(I, Item.get());
    Item.release();
}

std::unique_ptr<TSObject> TColl::AtDelete(qsizetype I)
{
    CheckIndex(I);
    TSObject* item = FItems[size_t(I)];
    FItems.erase(FItems.begin() + I);
    return FBorrows ? nullptr : std::unique_ptr<TSObject>(item);
}

// A null result has two meanings: the item was not found, or a borrowing list removed it and has
// nothing to hand back.
std::unique_ptr<TSObject> TColl::Delete(const TSObject* Item)
{
    const auto it = std::find(FItems.begin(), FItems.end(), Item);
    if (it == FItems.end()) return nullptr;
    return AtDelete(qsizetype(it - FItems.begin()));
}

std::vector<std::unique_ptr<TSObject>> TColl::DeleteAll()
{
    std::vector<std::unique_ptr<TSObject>> items;
    if (!FBorrows) {
        // Reserving first keeps emplace_back from allocating. A failure halfway would leave items
        // owned both by the new vector and by this list.
        items.reserve(FItems.size());
        for (TSObject* item : FItems)
            items.emplace_back(item);
    }
    FItems.clear();
    return items;
}

// The empty body still frees the item, because the parameter is destroyed when the call ends. An
// override that moves it elsewhere keeps it alive.
void TColl::FreeItem(std::unique_ptr<TSObject>) {}

// FreeItem is reached for owning lists alone; for a borrowing one Delete returns null and the item
// is just taken out.
void TColl::FreeI(const TSObject* Item)
{
    if (std::unique_ptr<TSObject> item = Delete(Item)) FreeItem(std::move(item));
}

void TColl::FreeAll()
{
    std::vector<TSObject*> items;
    // The list is emptied before the first delete, so a destructor that looks at it finds no
    // half-freed items. FreeItem is not called, and FBorrows stays as it was.
    items.swap(FItems);
    if (!FBorrows)
        for (TSObject* item : items)
            delete item;
}

void TColl::Exchange(qsizetype I, qsizetype J)
{
    CheckIndex(I);
    CheckIndex(J);
    std::swap(FItems[size_t(I)], FItems[size_t(J)]);
}

void TColl::Truncate(qsizetype N)
{
    // A negative N counts as 0, and an N at or above Count removes nothing.
    while (Count() > std::max<qsizetype>(N, 0)) {
        TSObject* item = FItems.back();
        FItems.pop_back();
        if (!FBorrows) delete item;
    }
}

void TColl::AssignColl(const TColl& Other)
{
    // Without this test, assigning a list to itself would free the items it is about to borrow.
    if (&Other == this) return;
    FreeAll();
    FBorrows = true;
    // Copies pointers, not objects, so the items must outlive their use in this list.
    FItems = Other.FItems;
}

void TColl::LoadInStreamOrder(TSReader& R)
{
    const qint32 n = ReadItemCount(R);
    PrepareLoad();
    FItems.reserve(size_t(std::min(n, kLegacyMaxReserve)));
    for (qint32 i = 0; i < n; ++i) {
        std::unique_ptr<TSObject> item = GetItem(R);
        // Bypasses InsertItem because the duplicates flag follows the items in the stream: whether
        // an equal key may be refused is not yet known.
        PlaceAt(Count(), item.get());
        item.release();
    }
}

namespace {

// Keys out of order, or equal keys in a list without duplicates, would make
// the halving search answer wrongly.
template <class SortedColl>
bool KeysOutOfOrder(const SortedColl& Coll, const std::vector<TSObject*>& Items, bool Duplicates)
{
    // Comparing neighbours is enough for a consistent order; lists of no or one item pass. Keys 3,
    // 5, 5 pass with duplicates and fail without.
    for (size_t i = 1; i < Items.size(); ++i) {
        const int c = Coll.Compare(Coll.KeyOf(Items[i - 1]), Coll.KeyOf(Items[i]));
        if (c > 0 || (c == 0 && !Duplicates)) return true;
    }
    return false;
}

}  // namespace

// ---- TSortedColl ------------------------------------------------------------------------

void TSortedColl::Load(TSReader& R)
{
    LoadInStreamOrder(R);
    FDuplicates = R.ReadBoolean();
    // Must follow the reading of the flag, since equal keys are judged by it.
    FOutOfOrder = KeysOutOfOrder(*this, FItems, FDuplicates);
}

// In the base all keys are equal: without duplicates a second item is refused, and with them each
// new item lands at the front. Descendants override this together with KeyOf.
int TSortedColl::Compare(const TSortKey&, const TSortKey&) const
{
    return 0;
}

TSortKey TSortedColl::KeyOf(const TSObject* Item) const
{
    return Item;
}

bool TSortedColl::Search(const TSortKey& Key, qsizetype& Index) const
{
    auto compareAt = [&](qsizetype i) { return Compare(KeyOf(FItems[size_t(i)]), Key); };
    if (FOutOfOrder) return LinearSearch(Count(), compareAt, Index);
    return HalvingSearch(Count(), FDuplicates, compareAt, Index);
}

// KeyOf is called on the item before the list is searched, even if the item is not in it, so the
// pointer must be one that KeyOf can handle.
qsizetype TSortedColl::IndexOf(const TSObject* Item) const
{
    return SortedIndexOf(*this, Item, KeyOf(Item));
}

bool TSortedColl::InsertItem(TSObject* Item)
{
    qsizetype i = 0;
    if (Search(KeyOf(Item), i) && !FDuplicates) return false;
    // With duplicates in order, Search gives the first equal key, so a new item goes before its
    // equals: a 5 added to 3, 5, 5 is placed at index 1.
    PlaceAt(i, Item);
    return true;
}

// ---- TSortedByStringColl ------------------------------------------------------------------

void TSortedByStringColl::Load(TSReader& R)
{
    LoadInStreamOrder(R);
    FDuplicates = R.ReadBoolean();
    FOutOfOrder = KeysOutOfOrder(*this, FItems, FDuplicates);
}

// Text keys have no built-in order here; until a descendant overrides this, keys count as equal
// whatever KeyOf returns.
int TSortedByStringColl::Compare(const QString&, const QString&) const
{
    return 0;
}

QString TSortedByStringColl::KeyOf(const TSObject*) const
{
    return QString();
}

bool TSortedByStringColl::Search(const QString& Key, qsizetype& Index) const
{
    auto compareAt = [&](qsizetype i) { return Compare(KeyOf(FItems[size_t(i)]), Key); };
    if (FOutOfOrder) return LinearSearch(Count(), compareAt, Index);
    return HalvingSearch(Count(), FDuplicates, compareAt, Index);
}

qsizetype TSortedByStringColl::IndexOf(const TSObject* Item) const
{
    return SortedIndexOf(*this, Item, KeyOf(Item));
}

bool TSortedByStringColl::InsertItem(TSObject* Item)
{
    qsizetype i = 0;
    if (Search(KeyOf(Item), i) && !FDuplicates) return false;
    PlaceAt(i, Item);
    return true;
}

void RegisterLegacyCollClasses()
{
    RegisterLegacyTableClass<TColl>();
}
