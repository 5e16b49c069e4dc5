// The legacy collections: a list of legacy objects (TColl), sorted by a key
// (TSortedColl) or by a text key (TSortedByStringColl).
//
// A collection owns its items unless it was made borrowing (CreateBorrowing,
// or the target of AssignColl): a borrowing list never frees an item. Items
// are handed in as std::unique_ptr to an owning list and as plain pointers to
// a borrowing one; what an owning list gives up is handed back.
#pragma once

#include "core/legacy/TSObject.h"

#include <variant>
#include <vector>

class TColl : public TSObject {
    TS_CLASS(TColl, TSObject)
public:
    TColl() = default;
    ~TColl() override;
    template <class T = TColl>
    static std::unique_ptr<T> CreateBorrowing()
    {
        auto c = std::make_unique<T>();
        c->FBorrows = true;
        return c;
    }

    // A 4-byte item count, then that many times GetItem and Insert.
    void Load(TSReader& R) override;
    // The next item of the stream (the reader's Get).
    virtual std::unique_ptr<TSObject> GetItem(TSReader& R);
    // By identity; -1 when the item is not in the list.
    virtual qsizetype IndexOf(const TSObject* Item) const;
    // Into an owning list: true when taken; a refused item is freed.
    bool Insert(std::unique_ptr<TSObject> Item);
    // Into a borrowing list: true when taken; a refused item is left alone.
    bool InsertBorrowed(TSObject* Item);

    bool OwnsItems() const { return !FBorrows; }
    // Frees the items and starts an empty owning list.
    void PrepareLoad();
    qsizetype Count() const { return qsizetype(FItems.size()); }
    TSObject* At(qsizetype I) const;
    // The item at I when it is a T (or derives from it), else none.
    template <class T>
    T* AtAs(qsizetype I) const
    {
        TSObject* o = At(I);
        return o && o->InheritsFrom(T::SClass) ? static_cast<T*>(o) : nullptr;
    }
    // Owning lists only: frees the item at I and puts the new one there.
    void AtPut(qsizetype I, std::unique_ptr<TSObject> Item);
    // Owning lists only: inserts at I (0 to Count).
    void AtInsert(qsizetype I, std::unique_ptr<TSObject> Item);
    // Removes the item at I without freeing it: handed back by an owning list,
    // none from a borrowing one.
    std::unique_ptr<TSObject> AtDelete(qsizetype I);
    // AtDelete of the first occurrence; none when the item is not in the list.
    std::unique_ptr<TSObject> Delete(const TSObject* Item);
    // Empties the list without freeing; an owning list hands its items back.
    std::vector<std::unique_ptr<TSObject>> DeleteAll();
    // Frees one item handed over (a hook for descendants).
    virtual void FreeItem(std::unique_ptr<TSObject> Item);
    // Removes the item when it is in the list, freeing it when the list owns it.
    void FreeI(const TSObject* Item);
    void FreeAll();
    void Exchange(qsizetype I, qsizetype J);
    // Removes items from the end until N are left.
    void Truncate(qsizetype N);
    // Empties the list (freeing what it owned) and borrows every item of the
    // other collection, which keeps owning them.
    void AssignColl(const TColl& Other);

protected:
    // The list's own insert of an item; false when it refuses the item.
    virtual bool InsertItem(TSObject* Item);
    // Places an item at I without any sorting.
    void PlaceAt(qsizetype I, TSObject* Item);
    // A stored count and the items in stream order, never re-sorted.
    void LoadInStreamOrder(TSReader& R);
    void CheckIndex(qsizetype I) const;
    // A stored item count: 0 or below is empty; more items than the rest of the
    // stream can hold (each takes at least its stream ID) is a bad block.
    static qint32 ReadItemCount(TSReader& R);

    std::vector<TSObject*> FItems;
    bool FBorrows = false;
};

// The key of an item in a TSortedColl; the item itself in the base.
using TSortKey = std::variant<const TSObject*, qint64, double>;

// The integer of a key (0 for a key of another kind), and the order of two
// integer keys as -1, 0 or 1: the comparison of the lists sorted by a number.
inline qint64 IntegerKey(const TSortKey& Key)
{
    if (const qint64* v = std::get_if<qint64>(&Key)) return *v;
    return 0;
}
inline int CompareKeys(qint64 A, qint64 B)
{
    return A < B ? -1 : (A > B ? 1 : 0);
}

class TSortedColl : public TColl {
    TS_CLASS(TSortedColl, TColl)
public:
    template <class T = TSortedColl>
    static std::unique_ptr<T> Create(bool AllowDuplicates)
    {
        auto c = std::make_unique<T>();
        c->FDuplicates = AllowDuplicates;
        return c;
    }

    // A 4-byte count, the items in stream order (never re-sorted), then the
    // duplicates flag byte.
    void Load(TSReader& R) override;
    qsizetype IndexOf(const TSObject* Item) const override;
    virtual int Compare(const TSortKey& Key1, const TSortKey& Key2) const;
    virtual TSortKey KeyOf(const TSObject* Item) const;

    // True when an item has the key; Index is the first such item with
    // duplicates, one of them without, else where the key would go.
    bool Search(const TSortKey& Key, qsizetype& Index) const;
    bool AllowDups() const { return FDuplicates; }
    void SetAllowDups(bool Value) { FDuplicates = Value; }
    // False when a load brought keys out of order (or equal keys without
    // duplicates): searches are linear then.
    bool KeysInOrder() const { return !FOutOfOrder; }

protected:
    bool InsertItem(TSObject* Item) override;
    // Places the item after every item of an integer key not above its own:
    // a borrowing list of tree entries keeps siblings of equal rank in the
    // tree's order, and refuses none (so frees none).
    void PlaceAfterEqualIntegerKeys(TSObject* Item)
    {
        const qint64 key = IntegerKey(KeyOf(Item));
        qsizetype i = Count();
        while (i > 0 && IntegerKey(KeyOf(FItems[size_t(i - 1)])) > key)
            --i;
        PlaceAt(i, Item);
    }

    bool FDuplicates = false;
    bool FOutOfOrder = false;
};

class TSortedByStringColl : public TColl {
    TS_CLASS(TSortedByStringColl, TColl)
public:
    template <class T = TSortedByStringColl>
    static std::unique_ptr<T> Create(bool AllowDuplicates)
    {
        auto c = std::make_unique<T>();
        c->FDuplicates = AllowDuplicates;
        return c;
    }

    void Load(TSReader& R) override;
    qsizetype IndexOf(const TSObject* Item) const override;
    virtual int Compare(const QString& Key1, const QString& Key2) const;
    virtual QString KeyOf(const TSObject* Item) const;

    bool Search(const QString& Key, qsizetype& Index) const;
    bool AllowDups() const { return FDuplicates; }
    void SetAllowDups(bool Value) { FDuplicates = Value; }
    // False when a load brought keys out of order (or equal keys without
    // duplicates): searches are linear then.
    bool KeysInOrder() const { return !FOutOfOrder; }

protected:
    bool InsertItem(TSObject* Item) override;

    bool FDuplicates = false;
    bool FOutOfOrder = false;
};

// A collection field of T items: a TColl (or descendant), or none where the
// field is optional; a missing or foreign item raises 1631, since the readers
// and converters take every item for a T.
template <class T>
std::unique_ptr<TColl> GetTypedColl(TSReader& R, TSNeed Need = TSNeed::Optional)
{
    std::unique_ptr<TColl> coll = GetTyped<TColl>(R, Need);
    if (coll)
        for (qsizetype i = 0; i < coll->Count(); ++i)
            if (!coll->AtAs<T>(i)) throw EQuarvoError::CreateRes(1631, EC_DataStructureError);
    return coll;
}

// The registration of the collection classes.
void RegisterLegacyCollClasses();
