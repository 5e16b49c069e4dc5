// Creation kinds, item list and release of TY_Quarvo.
#include "core/TY_Quarvo.h"

#include "core/EQuarvoError.h"
#include "core/TY_ClassRegistry.h"
#include "core/TY_ObjectStream.h"
#include "core/TY_QuarvoCompare.h"

#include <QHash>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <unordered_map>
#include <unordered_set>

TY_Quarvo* TY_Quarvo::QNewInstance()
{
    return new TY_Quarvo();
}
constinit TY_ClassInfo TY_Quarvo::QClass{"TY_Quarvo", nullptr, &TY_Quarvo::QNewInstance, 0};

QUARVO_CLASS_IMPL(TY_QuarvoLoaded)
QUARVO_CLASS_IMPL(TYHint_Eigenschaften)
QUARVO_CLASS_IMPL(TYHint_ElementInfo)
QUARVO_CLASS_IMPL(TYHint_Protokoll)
QUARVO_CLASS_IMPL(TYHint_DblClickSelect)

QuarvoPtr<TY_Quarvo> TY_Quarvo::NewOf(const TY_ClassInfo& Class)
{
    QuarvoPtr<TY_Quarvo> p(Class.NewInstance());
    p->SetClassFileName(QString());
    return p;
}

void TY_QuarvoLoaded::AssignRuntime(const TY_Quarvo* Source)
{
    // A copy of a loaded node keeps the class ID that was stored for it.
    if (Source && &Source->ClassType() == &TY_QuarvoLoaded::QClass)
        LoadedQuarvoClassID = static_cast<const TY_QuarvoLoaded*>(Source)->LoadedQuarvoClassID;
}

TY_Property* TY_QuarvoLoaded::HandOver(size_t Index) const
{
    if (!HandsOverValues || IsHandedOver(Index)) return nullptr;
    if (Index < 64) {
        FHandedOver |= quint64(1) << Index;
    } else {
        if (FHandedOverBeyond.size() <= Index - 64) FHandedOverBeyond.resize(FItems.size() - 64);
        FHandedOverBeyond[Index - 64] = true;
    }
    return static_cast<TY_Property*>(FItems[Index]);
}

bool TY_QuarvoLoaded::IsHandedOver(size_t Index) const
{
    if (Index < 64) return (FHandedOver >> Index) & 1;
    return Index - 64 < FHandedOverBeyond.size() && FHandedOverBeyond[Index - 64];
}

void TY_QuarvoLoaded::BeforeDestruction() noexcept
{
    // The values handed over belong to their adopters, which may have freed
    // them already: they leave the list untouched.
    if (FHandedOver != 0 || !FHandedOverBeyond.empty()) {
        size_t kept = 0;
        for (size_t i = 0; i < FItems.size(); ++i)
            if (!IsHandedOver(i)) FItems[kept++] = FItems[i];
        FItems.resize(kept);
        FHandedOver = 0;
        FHandedOverBeyond.clear();
    }
    inherited::BeforeDestruction();
}

namespace {

// Which lists hold an item without owning it: one entry per hold. Items carry
// a bit that says whether they are in here, so that only borrowed items ever
// look. Kept for the whole process: objects are freed during static
// destruction too.
//
// Nearly every borrowed item has one borrower (a selection's view of its
// table): that one is kept in the entry itself, so that borrowing a row and
// giving it back allocate nothing beyond the entry.
class TItemBorrowers {
public:
    bool Empty() const { return !FFirst; }
    bool Contains(const TY_Quarvo* List) const
    {
        return FFirst == List || std::find(FMore.begin(), FMore.end(), List) != FMore.end();
    }
    void Add(TY_Quarvo* List)
    {
        if (!FFirst)
            FFirst = List;
        else
            FMore.push_back(List);
    }
    // Takes out one hold of List; false when it has none.
    bool Remove(const TY_Quarvo* List) noexcept
    {
        if (FFirst == List) {
            if (FMore.empty()) {
                FFirst = nullptr;
            } else {
                FFirst = FMore.front();
                FMore.erase(FMore.begin());
            }
            return true;
        }
        const auto it = std::find(FMore.begin(), FMore.end(), List);
        if (it == FMore.end()) return false;
        FMore.erase(it);
        return true;
    }
    // One hold of From becomes To's.
    void Replace(const TY_Quarvo* From, TY_Quarvo* To) noexcept
    {
        if (FFirst == From) {
            FFirst = To;
            return;
        }
        const auto it = std::find(FMore.begin(), FMore.end(), From);
        if (it != FMore.end()) *it = To;
    }
    template <typename F>
    void ForEach(F&& Visit) const
    {
        if (!FFirst) return;
        Visit(FFirst);
        for (TY_Quarvo* list : FMore)
            Visit(list);
    }

private:
    TY_Quarvo* FFirst = nullptr;
    std::vector<TY_Quarvo*> FMore;
};

// An item's address as the key of the registry. Its hash keeps the order of
// the addresses within a page of memory: the rows of a table lie one after
// the other, and a selection borrows them in that order, so neighbouring
// entries are touched one after the other instead of all over the table.
// The pages themselves are spread over the table (an odd multiplier is a
// one-to-one mix), so that objects a page apart do not pile up. The keys are
// this process's own addresses, never outside input: no seed is needed.
struct TBorrowedKey {
    const TY_Object* Item;
    friend bool operator==(TBorrowedKey A, TBorrowedKey B) noexcept { return A.Item == B.Item; }
};
size_t qHash(TBorrowedKey Key, size_t /*Seed*/) noexcept
{
    const quint64 address = quint64(quintptr(Key.Item));
    const quint64 inPage = (address >> 4) & 0xFF;
    const quint64 page = (address >> 12) * 0x9E3779B97F4A7C15ull;
    return size_t(inPage | (page << 8));
}

// The entries lie in the table itself (no node of their own), as a
// selection of many rows borrows and gives back one entry per row.
struct TBorrowRegistry {
    std::mutex Lock;
    QHash<TBorrowedKey, TItemBorrowers> Borrowers;
};

TBorrowRegistry& Borrowing()
{
    static auto* registry = new TBorrowRegistry;
    return *registry;
}

// Takes one occurrence of Item out of a list's items.
void EraseOne(std::vector<TY_Object*>& Items, const TY_Object* Item) noexcept
{
    const auto it = std::find(Items.begin(), Items.end(), Item);
    if (it != Items.end()) Items.erase(it);
}

// Clears the loaded data of an object on every exit path.
struct LoadedScope {
    const TY_QuarvoLoaded*& slot;
    LoadedScope(const TY_QuarvoLoaded*& s, const TY_QuarvoLoaded* node) : slot(s) { slot = node; }
    ~LoadedScope() { slot = nullptr; }
};

}  // namespace

// ---- Creation kinds -------------------------------------------------------------

QuarvoPtr<TY_Quarvo> TY_Quarvo::Create(const TY_ClassInfo& Class)
{
    QuarvoPtr<TY_Quarvo> p = NewOf(Class);
    p->InitProperties();
    p->InitRuntime();
    p->AfterCreateOrLoad();
    return p;
}

QuarvoPtr<TY_Quarvo> TY_Quarvo::CreateRoot(const TY_ClassInfo& Class)
{
    QuarvoPtr<TY_Quarvo> p = Create(Class);
    p->InitHelp();
    return p;
}

QuarvoPtr<TY_Quarvo> TY_Quarvo::CreateRuntime(const TY_ClassInfo& Class, TY_Quarvo* AParent)
{
    QuarvoPtr<TY_Quarvo> p = CreateRoot(Class);
    p->ParentQuarvo = AParent;
    return p;
}

QuarvoPtr<TY_Quarvo> TY_Quarvo::CreateBare(const TY_ClassInfo& Class, TY_Quarvo* AParent)
{
    QuarvoPtr<TY_Quarvo> p = NewOf(Class);
    p->ParentQuarvo = AParent;
    return p;
}

QuarvoPtr<TY_Quarvo> TY_Quarvo::CreateLoaded(const TY_ClassInfo& Class, const TY_QuarvoLoaded* ALoaded,
                                             TY_Quarvo* AParent)
{
    QuarvoPtr<TY_Quarvo> p = NewOf(Class);
    p->ParentQuarvo = AParent;
    p->RunLoadedHooks(ALoaded, true);
    return p;
}

void TY_Quarvo::RunLoadedHooks(const TY_QuarvoLoaded* ALoaded, bool withInitRuntime)
{
    // A stored record whose values went over to an earlier adopter (a file
    // can make a hook take a record a second time) is refused as the
    // stream's fault: that adopter owns them and may have freed them.
    if (ALoaded && (ALoaded->FHandedOver != 0 || !ALoaded->FHandedOverBeyond.empty())) RaiseQuarvoBadBlock();
    LoadedScope scope(FLoadedQuarvo, ALoaded);
    // The layout adopts about as many items as were stored; growing the list
    // step by step makes a large collection reallocate its list again and again.
    if (ALoaded) FItems.reserve(FItems.size() + ALoaded->Items().size());
    InitProperties();
    if (withInitRuntime) InitRuntime();
    AfterTGLoad();
    AfterCreateOrLoad();
    InitHelp();
}

void TY_Quarvo::ReloadFrom(const TY_QuarvoLoaded* ALoaded)
{
    // The items are read afresh into an empty list while the old ones wait
    // aside; they are freed only once the load has succeeded, and come back
    // when it fails, so that a failed load leaves the object as it was. The
    // hooks run on this object itself: its runtime fields survive a reload.
    std::vector<TY_Object*> previous;
    previous.swap(FItems);
    try {
        RunLoadedHooks(ALoaded, false);
    } catch (...) {
        std::vector<TY_Object*> partial;
        partial.swap(FItems);
        FItems.swap(previous);
        ReleaseTakenItems(partial);
        throw;
    }
    ReleaseTakenItems(previous);
}

void TY_Quarvo::ResetProperties()
{
    FreeAll();
    InitProperties();
    AfterCreateOrLoad();
    InitHelp();
}

void TY_Quarvo::ResetPropertiesAndFill(const std::function<void()>& Fill)
{
    // As in ReloadFrom: the old items wait aside until the new ones are made.
    std::vector<TY_Object*> previous;
    previous.swap(FItems);
    const TY_ClassInfo* previousCollection = FCollectionClass;
    try {
        InitProperties();
        AfterCreateOrLoad();
        InitHelp();
        if (Fill) Fill();
    } catch (...) {
        std::vector<TY_Object*> partial;
        partial.swap(FItems);
        FItems.swap(previous);
        FCollectionClass = previousCollection;
        ReleaseTakenItems(partial);
        throw;
    }
    ReleaseTakenItems(previous);
}

QuarvoPtr<TY_Quarvo> TY_Quarvo::CreateRuntimeClass(const TY_ClassInfo& Class)
{
    QuarvoPtr<TY_Quarvo> p = NewOf(Class);
    p->ParentQuarvo = this;
    p->InitProperties();
    p->InitRuntime();
    p->AfterCreateOrLoad();
    p->InitHelp();
    return p;
}

// ---- Release ----------------------------------------------------------------------

quint32 TY_Quarvo::NextCreationNumber() noexcept
{
    // Objects are made on worker threads too (loads, imports).
    static std::atomic<quint32> last{0};
    return last.fetch_add(1, std::memory_order_relaxed) + 1;
}

void TY_Quarvo::BeforeDestruction() noexcept
{
    FreeAll();
    FreeCompareInfo(FQuarvoCompare);
    FQuarvoCompare = nullptr;
    try {
        DoneRuntime();
    } catch (...) {
        // Releasing runtime fields must not stop the release of the tree.
    }
}

TY_Quarvo::~TY_Quarvo()
{
    // Normally empty already (BeforeDestruction); this keeps a tree from
    // leaking if a subclass is ever destroyed another way.
    std::vector<TY_Object*> items;
    items.swap(FItems);
    ReleaseTakenItems(items);
    FreeCompareInfo(FQuarvoCompare);
}

// ---- Borrowed items ------------------------------------------------------------------

bool TY_Quarvo::Borrows(const TY_Object* Item) const
{
    if (!Item || !Item->FBorrowed) return false;
    TBorrowRegistry& r = Borrowing();
    std::lock_guard guard(r.Lock);
    const auto it = r.Borrowers.find(TBorrowedKey{Item});
    return it != r.Borrowers.end() && it.value().Contains(this);
}

void TY_Quarvo::BorrowItem(TY_Object* Item)
{
    FItems.push_back(Item);
    TBorrowRegistry& r = Borrowing();
    std::lock_guard guard(r.Lock);
    try {
        r.Borrowers[TBorrowedKey{Item}].Add(this);
    } catch (...) {
        FItems.pop_back();
        throw;
    }
    Item->FBorrowed = true;
}

bool TY_Quarvo::ReleaseBorrowed(TY_Object* Item) noexcept
{
    if (!Item->FBorrowed) return false;
    TBorrowRegistry& r = Borrowing();
    std::lock_guard guard(r.Lock);
    return ReleaseBorrowedLocked(Item);
}

bool TY_Quarvo::ReleaseBorrowedLocked(TY_Object* Item) noexcept
{
    if (!Item->FBorrowed) return false;
    TBorrowRegistry& r = Borrowing();
    const auto it = r.Borrowers.find(TBorrowedKey{Item});
    if (it == r.Borrowers.end()) return false;
    if (!it.value().Remove(this)) return false;
    if (it.value().Empty()) {
        r.Borrowers.erase(it);
        Item->FBorrowed = false;
    }
    return true;
}

void TY_Quarvo::TransferBorrowed(TY_Object* Item, TY_Quarvo* From, TY_Quarvo* To) noexcept
{
    if (!Item->FBorrowed) return;
    TBorrowRegistry& r = Borrowing();
    std::lock_guard guard(r.Lock);
    const auto it = r.Borrowers.find(TBorrowedKey{Item});
    if (it == r.Borrowers.end()) return;
    it.value().Replace(From, To);
}

void TY_Object::ForgetBorrowedItem(TY_Object* Item) noexcept
{
    std::vector<TY_Quarvo*> borrowers;
    {
        TBorrowRegistry& r = Borrowing();
        std::lock_guard guard(r.Lock);
        const auto it = r.Borrowers.find(TBorrowedKey{Item});
        if (it == r.Borrowers.end()) return;
        it.value().ForEach([&](TY_Quarvo* list) { borrowers.push_back(list); });
        r.Borrowers.erase(it);
    }
    Item->FBorrowed = false;
    for (TY_Quarvo* list : borrowers)
        EraseOne(list->FItems, Item);
}

void TY_Quarvo::ReleaseTakenItems(std::vector<TY_Object*>& Taken) noexcept
{
    if (std::none_of(Taken.begin(), Taken.end(), [](const TY_Object* item) { return item->FBorrowed; })) {
        for (TY_Object* item : Taken)
            TY_Object::Free(item);
        return;
    }
    // What this list borrowed is only dropped. The owned items that other
    // lists borrow leave those lists in one pass per list before anything is
    // freed: one at a time, a large selection would be searched once per row.
    std::vector<TY_Object*> owned;
    owned.reserve(Taken.size());
    std::unordered_map<TY_Quarvo*, std::unordered_set<const TY_Object*>> leaving;
    {
        // One hold of the lock for the whole list, not one per item.
        TBorrowRegistry& r = Borrowing();
        std::lock_guard guard(r.Lock);
        for (TY_Object* item : Taken)
            if (!ReleaseBorrowedLocked(item)) owned.push_back(item);
        for (TY_Object* item : owned) {
            if (!item->FBorrowed) continue;
            if (const auto it = r.Borrowers.find(TBorrowedKey{item}); it != r.Borrowers.end()) {
                it.value().ForEach([&](TY_Quarvo* list) { leaving[list].insert(item); });
                r.Borrowers.erase(it);
            }
            item->FBorrowed = false;
        }
    }
    for (auto& entry : leaving) {
        const std::unordered_set<const TY_Object*>& items = entry.second;
        std::erase_if(entry.first->FItems,
                      [&items](const TY_Object* item) { return items.count(item) != 0; });
    }
    for (TY_Object* item : owned)
        TY_Object::Free(item);
}

void TY_Quarvo::FreeCompareInfo(TY_QuarvoCompare* info) noexcept
{
    delete info;
}

// ---- Item list ---------------------------------------------------------------------

TY_Object* TY_Quarvo::At(int Index) const
{
    if (Index < 0 || Index >= Count()) throw EArgumentOutOfRange::Index(Index, Count());
    return FItems[size_t(Index)];
}

TY_Quarvo* TY_Quarvo::AtQuarvo(int Index) const
{
    TY_Object* item = At(Index);
    return item->IsQuarvo() ? static_cast<TY_Quarvo*>(item) : nullptr;
}

TY_Object* TY_Quarvo::Insert(QuarvoPtr<TY_Object> Item)
{
    if (!Item) return nullptr;
    FItems.push_back(Item.get());
    return Item.release();
}

TY_Object* TY_Quarvo::AtInsert(int Index, QuarvoPtr<TY_Object> Item)
{
    if (Index < 0 || Index > Count()) throw EArgumentOutOfRange::Index(Index, Count());
    if (!Item) return nullptr;
    FItems.insert(FItems.begin() + Index, Item.get());
    return Item.release();
}

void TY_Quarvo::AtInsertMany(int Index, std::vector<QuarvoPtr<TY_Object>> Items)
{
    if (Index < 0 || Index > Count()) throw EArgumentOutOfRange::Index(Index, Count());
    std::vector<TY_Object*> raw;
    raw.reserve(Items.size());
    for (QuarvoPtr<TY_Object>& item : Items)
        if (item) raw.push_back(item.get());
    FItems.insert(FItems.begin() + Index, raw.begin(), raw.end());
    for (QuarvoPtr<TY_Object>& item : Items) {
        if (!item) continue;
        if (item->IsQuarvo()) static_cast<TY_Quarvo*>(item.get())->ParentQuarvo = this;
        (void)item.release();
    }
}

QuarvoPtr<TY_Object> TY_Quarvo::AtDelete(int Index)
{
    TY_Object* item = At(Index);
    FItems.erase(FItems.begin() + Index);
    // A borrowed item stays with its owner: the caller gets no owner's hold on it.
    return QuarvoPtr<TY_Object>(ReleaseBorrowed(item) ? nullptr : item);
}

QuarvoPtr<TY_Object> TY_Quarvo::Delete(TY_Object* Item)
{
    const int i = IndexOf(Item);
    if (i < 0) return nullptr;
    return AtDelete(i);
}

void TY_Quarvo::DeleteAll()
{
    for (TY_Object* item : FItems)
        if (item->FBorrowed) ReleaseBorrowed(item);
    FItems.clear();
}

void TY_Quarvo::AtFree(int Index)
{
    TY_Object* item = At(Index);
    FItems.erase(FItems.begin() + Index);
    if (!ReleaseBorrowed(item)) TY_Object::Free(item);
}

void TY_Quarvo::FreeI(TY_Object* Item)
{
    const int i = IndexOf(Item);
    if (i >= 0) AtFree(i);
}

void TY_Quarvo::FreeAll()
{
    // Take the list first: a child's release hooks may look at this object.
    std::vector<TY_Object*> items;
    items.swap(FItems);
    ReleaseTakenItems(items);
}

int TY_Quarvo::IndexOf(const TY_Object* Item) const
{
    for (size_t i = 0; i < FItems.size(); ++i)
        if (FItems[i] == Item) return int(i);
    return -1;
}

void TY_Quarvo::Exchange(int Index1, int Index2)
{
    At(Index1);
    At(Index2);
    std::swap(FItems[size_t(Index1)], FItems[size_t(Index2)]);
}

void TY_Quarvo::MoveItem(int CurIndex, int NewIndex)
{
    TY_Object* item = At(CurIndex);
    At(NewIndex);
    FItems.erase(FItems.begin() + CurIndex);
    FItems.insert(FItems.begin() + NewIndex, item);
}

void TY_Quarvo::FreeObject(quint8 Ident)
{
    if (TY_Object* item = GetObject(Ident)) FreeI(item);
}

QuarvoPtr<TY_Object> TY_Quarvo::DeleteChildObject(quint8 Ident)
{
    TY_Object* item = GetObject(Ident);
    return item ? Delete(item) : nullptr;
}

TY_Quarvo* TY_Quarvo::SetObject(quint8 Ident, QuarvoPtr<TY_Quarvo> NewObject)
{
    if (!NewObject) {
        FreeObject(Ident);
        return nullptr;
    }
    TY_Quarvo* obj = NewObject.get();
    // The object may be held already: take it out of the list instead of
    // freeing it, so that it is not used after being freed.
    const int held = IndexOf(obj);
    if (held >= 0) {
        FItems.erase(FItems.begin() + held);
        NewObject.release();
        NewObject.reset(obj);
    }
    FreeObject(Ident);
    obj->ParentQuarvo = this;
    obj->Ident = Ident;
    Insert(QuarvoPtr<TY_Object>(NewObject.release()));
    obj->InitHelp();
    return obj;
}

TY_Quarvo* TY_Quarvo::ResetQuarvoClass(const TY_ClassInfo& Class, quint8 Ident)
{
    return SetObject(Ident, Create(Class));
}

void TY_Quarvo::FreeMySelf()
{
    if (ParentQuarvo) ParentQuarvo->FreeI(this);
}

void TY_Quarvo::MoveStructureTo(TY_Quarvo* Destination)
{
    if (!Destination || Destination == this) return;
    for (TY_Object* item : FItems) {
        if (Borrows(item))
            TransferBorrowed(item, this, Destination);
        else if (item->IsQuarvo())
            static_cast<TY_Quarvo*>(item)->ParentQuarvo = Destination;
        Destination->FItems.push_back(item);
    }
    FItems.clear();
}

// ---- Stream record (TYStore: TY_ObjectStream.cpp) ---------------------------------------

void TY_Quarvo::TYLoad(TSReader& Reader)
{
    Q_UNUSED(Reader);  // the loaded node reads itself
}

quint16 TY_Quarvo::GetQuarvoClassRegGUID() const
{
    const quint16 id = ClassType().RegisteredID;
    if (id == 0) throw EQuarvoError::CreateResFmt(3208, {ClassName()});
    return id;
}

void TY_Quarvo::RaiseItemClassError(const TY_Object* Item, const TY_ClassInfo& Class)
{
    const QString held = !Item ? QStringLiteral("nothing")
                         : Item->IsProperty()
                             ? QString::fromLatin1(static_cast<const TY_Property*>(Item)->PropertyClassName())
                             : static_cast<const TY_Quarvo*>(Item)->ClassName();
    throw EInvalidCast(QStringLiteral("Invalid class typecast: %1 is no %2").arg(held, Class.ClassName()));
}

void TY_Quarvo::RaiseInterfaceError(const char* iid)
{
    throw EQuarvoError::CreateStr(QStringLiteral("iError: {%1}").arg(QLatin1StringView(iid)));
}
