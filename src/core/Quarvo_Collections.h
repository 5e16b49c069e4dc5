// The run-time collections of the program: owning lists of objects (untyped,
// typed and sorted), lists of integers and reals with the small statistics and
// free-number searches callers need, and a two-way map of ID pairs.
//
// The object collections own their items unless created with OwnsObjects
// false (lists that only borrow, such as search lists): "Free..." operations
// remove and free, "Delete..." operations only remove.
#pragma once

#include "core/EQuarvoError.h"
#include "core/TY_Object.h"

#include <QHash>
#include <QString>
#include <algorithm>
#include <functional>
#include <vector>

template <class T>
class TQuarvoObjectCollectionBase {
public:
    // Negative, zero or positive like a three-way comparison.
    using Comparer = std::function<int(const T*, const T*)>;

    explicit TQuarvoObjectCollectionBase(bool AOwnsObjects = true) : FOwnsObjects(AOwnsObjects) {}
    explicit TQuarvoObjectCollectionBase(Comparer AComparer, bool AOwnsObjects = true)
        : FOwnsObjects(AOwnsObjects), FComparer(std::move(AComparer))
    {
    }
    virtual ~TQuarvoObjectCollectionBase() { FreeAll(); }
    TQuarvoObjectCollectionBase(const TQuarvoObjectCollectionBase&) = delete;
    TQuarvoObjectCollectionBase& operator=(const TQuarvoObjectCollectionBase&) = delete;

    bool OwnsObjects() const { return FOwnsObjects; }
    int Count() const { return int(FItems.size()); }
    bool IsEmpty() const { return FItems.empty(); }
    T* At(int AIndex) const
    {
        CheckIndex(AIndex, Count());
        return FItems[size_t(AIndex)];
    }
    T* First() const { return At(0); }
    T* Last() const { return At(Count() - 1); }
    int IndexOf(const T* Item) const
    {
        for (size_t i = 0; i < FItems.size(); ++i)
            if (FItems[i] == Item) return int(i);
        return -1;
    }
    bool Contains(const T* Item) const { return IndexOf(Item) >= 0; }

    // The virtual append (the sorted collection inserts in comparer order).
    virtual T* Insert(QuarvoPtr<T> AItem)
    {
        // Released only once stored: a failed insert still frees the item.
        FItems.push_back(AItem.get());
        return AItem.release();
    }
    // Appends; not virtual.
    T* Add(QuarvoPtr<T> AItem)
    {
        // Released only once stored: a failed insert still frees the item.
        FItems.push_back(AItem.get());
        return AItem.release();
    }
    T* AtInsert(int Index, QuarvoPtr<T> Item)
    {
        CheckIndex(Index, Count() + 1);
        FItems.insert(FItems.begin() + Index, Item.get());
        return Item.release();
    }
    // A collection that borrows takes items it does not own.
    T* AddRef(T* AItem)
    {
        FItems.push_back(AItem);
        return AItem;
    }

    void AtDelete(int Index)
    {
        CheckIndex(Index, Count());
        FItems.erase(FItems.begin() + Index);
    }
    void DeleteItem(const T* Item)
    {
        const int i = IndexOf(Item);
        if (i >= 0) FItems.erase(FItems.begin() + i);
    }
    void DeleteAll() { FItems.clear(); }
    // Removes the item and hands it over (owning collections only).
    QuarvoPtr<T> Extract(int Index)
    {
        T* p = At(Index);
        FItems.erase(FItems.begin() + Index);
        return QuarvoPtr<T>(FOwnsObjects ? p : nullptr);
    }

    void AtFree(int Index)
    {
        CheckIndex(Index, Count());
        T* p = FItems[size_t(Index)];
        FItems.erase(FItems.begin() + Index);
        if (FOwnsObjects) TObject::Free(p);
    }
    void FreeItem(const T* Item)
    {
        const int i = IndexOf(Item);
        if (i >= 0) AtFree(i);
    }
    // Frees from the first to the last.
    void FreeAll()
    {
        std::vector<T*> items;
        items.swap(FItems);
        if (FOwnsObjects)
            for (T* p : items)
                TObject::Free(p);
    }
    void Clear() { FreeAll(); }
    // Frees from the last item down to ANewCount.
    void Truncate(int ANewCount)
    {
        while (Count() > ANewCount && Count() > 0)
            AtFree(Count() - 1);
    }

    void Exchange(int Index1, int Index2)
    {
        CheckIndex(Index1, Count());
        CheckIndex(Index2, Count());
        std::swap(FItems[size_t(Index1)], FItems[size_t(Index2)]);
    }
    void Move(int CurIndex, int NewIndex)
    {
        CheckIndex(CurIndex, Count());
        CheckIndex(NewIndex, Count());
        T* p = FItems[size_t(CurIndex)];
        FItems.erase(FItems.begin() + CurIndex);
        FItems.insert(FItems.begin() + NewIndex, p);
    }
    // Stable sort by the given comparer, or by the collection's own.
    void Sort(const Comparer& AComparer = Comparer())
    {
        const Comparer& cmp = AComparer ? AComparer : FComparer;
        if (!cmp) return;
        std::stable_sort(FItems.begin(), FItems.end(), [&](const T* a, const T* b) { return cmp(a, b) < 0; });
    }
    const Comparer& GetComparer() const { return FComparer; }

    auto begin() const { return FItems.begin(); }
    auto end() const { return FItems.end(); }

protected:
    static void CheckIndex(qint64 index, qint64 limit)
    {
        if (index < 0 || index >= limit) throw EArgumentOutOfRange::Index(index, limit);
    }

    std::vector<T*> FItems;
    bool FOwnsObjects;
    Comparer FComparer;
};

// The old-style collection of untyped objects.
class TQuarvoObjectCollection : public TQuarvoObjectCollectionBase<TObject> {
public:
    using TQuarvoObjectCollectionBase<TObject>::TQuarvoObjectCollectionBase;
};

template <class T>
class TQuarvoObjectSortedCollection : public TQuarvoObjectCollectionBase<T> {
public:
    using Base = TQuarvoObjectCollectionBase<T>;
    explicit TQuarvoObjectSortedCollection(typename Base::Comparer AComparer, bool AOwnsObjects = true)
        : Base(std::move(AComparer), AOwnsObjects)
    {
    }

    // Keeps the collection sorted when filled only through Insert; equal keys
    // keep their insertion order.
    T* Insert(QuarvoPtr<T> AItem) override
    {
        const int at = FindInsertIndex(AItem.get());
        this->FItems.insert(this->FItems.begin() + at, AItem.get());
        return AItem.release();
    }

    // Upper-bound binary search: after every item that compares equal.
    int FindInsertIndex(const T* AItem) const
    {
        int lo = 0;
        int hi = this->Count() - 1;
        while (hi >= lo) {
            const int mid = lo + (hi - lo) / 2;
            if (this->FComparer(this->FItems[size_t(mid)], AItem) > 0)
                hi = mid - 1;
            else
                lo = mid + 1;
        }
        return lo;
    }
};

class TQuarvoIntegerCollection {
public:
    explicit TQuarvoIntegerCollection(bool ADuplicates = true) : Duplicates(ADuplicates) {}

    bool Duplicates;

    // False (and nothing added) for a present value when duplicates are not allowed.
    bool Add(qint32 AValue);
    int Count() const { return int(FItems.size()); }
    qint32 At(int Index) const;
    void Insert(int Index, qint32 AValue);
    void Delete(int Index);
    void Clear() { FItems.clear(); }
    int IndexOf(qint32 AValue) const;
    bool Contains(qint32 AValue) const { return IndexOf(AValue) >= 0; }
    void Sort() { std::sort(FItems.begin(), FItems.end()); }
    const std::vector<qint32>& Items() const { return FItems; }

    // Sorts in place; the smallest number from 1 up that is not in the list.
    qint32 GetFirstFreeValue();
    // Sorts in place; 1 for an empty list, else the largest value plus 1.
    qint32 GetNextFreeValue();
    QString GetAsString(QChar Delimiter) const;

private:
    std::vector<qint32> FItems;
};

class TQuarvoRealCollection {
public:
    explicit TQuarvoRealCollection(bool ADuplicates = true) : Duplicates(ADuplicates) {}

    bool Duplicates;

    // False for NaN, and for a present value when duplicates are not allowed.
    bool Add(double AValue);
    int Count() const { return int(FItems.size()); }
    double At(int Index) const;
    void Clear() { FItems.clear(); }
    void Sort() { std::sort(FItems.begin(), FItems.end()); }
    const std::vector<double>& Items() const { return FItems; }

    // Both sort the list in place; 0 for an empty list.
    double Median();
    // 0 for Percent outside 0..100 or NaN.
    double Percentile(double Percent);

private:
    std::vector<double> FItems;
};

class TQuarvoID1VsID2 {
public:
    // Each ID1 and each ID2 once; a present key raises EDuplicateKey.
    void Insert(qint32 ID1, qint32 ID2);
    qint32 GetID2(qint32 ID1) const { return FID1ToID2.value(ID1, -1); }
    qint32 GetID1(qint32 ID2) const { return FID2ToID1.value(ID2, -1); }

private:
    QHash<qint32, qint32> FID1ToID2;
    QHash<qint32, qint32> FID2ToID1;
};
