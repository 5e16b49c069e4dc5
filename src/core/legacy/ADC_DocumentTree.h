// The document-archive tree of older databases (stream "Quarvo-ADCSTRUC"
// below version 2, root TADCDocumentTree): a flat list of entries, each naming
// its parent and its place among the parent's children. Read only: the
// archive's structure rebuilds its node tree from it.
#pragma once

#include "core/legacy/SignRecords.h"
#include "core/legacy/TColl.h"

#include <QSet>

#include <functional>
#include <utility>
#include <vector>

class TADCTreeEntry : public TSObject {
    TS_CLASS(TADCTreeEntry, TSObject)
public:
    void Load(TSReader& R) override;

    quint32 EntryID = 0;
    quint32 ParentID = 0;
    quint32 SortID = 0;
    // The stored byte; a value beyond the entry types stays as it was read.
    quint8 EntryTypeByte = AdcTet_Unknown;
    TADC_TreeEntryType EntryType() const
    {
        return EntryTypeByte <= AdcTet_InvId ? TADC_TreeEntryType(EntryTypeByte) : AdcTet_Unknown;
    }
    QString EntryName;
};

// The entries sorted by EntryID (unsigned).
class TADCSortedTreeEntries : public TSortedColl {
    TS_CLASS(TADCSortedTreeEntries, TSortedColl)
public:
    std::unique_ptr<TSObject> GetItem(TSReader& R) override;
    int Compare(const TSortKey& Key1, const TSortKey& Key2) const override;
    TSortKey KeyOf(const TSObject* Item) const override;
    const TADCTreeEntry* Entry(qsizetype I) const { return AtAs<TADCTreeEntry>(I); }
    // The last entry's ID + 1; 1 for an empty list.
    quint32 GetNextID() const;
};

// Made at run time only: entries borrowed from a tree, sorted by SortID
// (unsigned); entries of equal SortID stay in the order they were added, so
// that no child is dropped (and none freed by the list).
class TADCSortIDTreeEntries : public TSortedColl {
    TS_CLASS(TADCSortIDTreeEntries, TSortedColl)
public:
    static std::unique_ptr<TADCSortIDTreeEntries> CreateBorrowingList();
    int Compare(const TSortKey& Key1, const TSortKey& Key2) const override;
    TSortKey KeyOf(const TSObject* Item) const override;
    const TADCTreeEntry* Entry(qsizetype I) const { return AtAs<TADCTreeEntry>(I); }

protected:
    bool InsertItem(TSObject* Item) override;
};

// Root of "Quarvo-ADCSTRUC" below version 2.
class TADCDocumentTree : public TSObject {
    TS_CLASS(TADCDocumentTree, TSObject)
public:
    void Load(TSReader& R) override;
    // A tree with no entries that allows no duplicate IDs.
    static std::unique_ptr<TADCDocumentTree> CreateEmpty();

    const TADCTreeEntry* GetEntryByID(quint32 ID) const;
    const TADCTreeEntry* GetRootEntry() const { return GetEntryByID(1); }
    // Adds every entry whose ParentID is the parent to the caller's list,
    // which borrows them.
    void GetSortedChildEntries(quint32 Parent, TADCSortIDTreeEntries& List) const;
    // Walks the tree from the root entry down, each parent's children in
    // SortID order: Visit gets the entry and the value its parent's visit
    // returned (Root for the root entry). Every entry is visited once, so a
    // parent chain that loops ends; the count of entries never reached from
    // the root is returned (-1 without a root entry: nothing visited).
    template <class T>
    int WalkFromRoot(T Root, const std::function<T(const TADCTreeEntry&, T)>& Visit) const;

    std::unique_ptr<TADCSortedTreeEntries> TreeEntries;
};

void RegisterLegacyDocumentTreeClasses();

template <class T>
int TADCDocumentTree::WalkFromRoot(T Root, const std::function<T(const TADCTreeEntry&, T)>& Visit) const
{
    const TADCTreeEntry* root = GetRootEntry();
    if (!root) return -1;
    // Depth first without recursion: an old tree may be a chain of any length.
    QSet<quint32> visited;
    std::vector<std::pair<const TADCTreeEntry*, T>> pending{{root, Root}};
    visited.insert(root->EntryID);
    int reached = 0;
    while (!pending.empty()) {
        auto [entry, parent] = pending.back();
        pending.pop_back();
        ++reached;
        const T made = Visit(*entry, parent);
        auto children = TADCSortIDTreeEntries::CreateBorrowingList();
        GetSortedChildEntries(entry->EntryID, *children);
        for (qsizetype i = children->Count() - 1; i >= 0; --i) {
            const TADCTreeEntry* child = children->Entry(i);
            if (!child || visited.contains(child->EntryID)) continue;
            visited.insert(child->EntryID);
            pending.emplace_back(child, made);
        }
    }
    return int(TreeEntries ? TreeEntries->Count() : 0) - reached;
}
