/*
 * Loads the flat entry list of a legacy tree stream and answers lookups on it by ID and by parent.
 * The tree owns one collection sorted by EntryID; child lists are separate collections that borrow
 * those entries, so the tree must outlive them. Both collections order integer keys taken from the
 * entries.
 */
#include "core/legacy/ADC_DocumentTree.h"

TS_CLASS_IMPL(TADCTreeEntry)
TS_CLASS_IMPL(TADCSortedTreeEntries)
TS_CLASS_IMPL(TADCSortIDTreeEntries)
TS_CLASS_IMPL(TADCDocumentTree)

void TADCTreeEntry::Load(TSReader& R)
{
    EntryID = R.ReadWord32();
    ParentID = R.ReadWord32();
    SortID = R.ReadWord32();
    EntryTypeByte = R.ReadByte();
    EntryName = R.ReadString();
}

std::unique_ptr<TSObject> TADCSortedTreeEntries::GetItem(TSReader& R)
{
    return GetTyped<TADCTreeEntry>(R, TSNeed::Required);
}

int TADCSortedTreeEntries::Compare(const TSortKey& Key1, const TSortKey& Key2) const
{
    return CompareKeys(IntegerKey(Key1), IntegerKey(Key2));
}

TSortKey TADCSortedTreeEntries::KeyOf(const TSObject* Item) const
{
    // Widening to 64 bits before comparing keeps IDs above 0x7FFFFFFF positive; GetEntryByID must
    // build its search key the same way.
    return qint64(static_cast<const TADCTreeEntry*>(Item)->EntryID);
}

quint32 TADCSortedTreeEntries::GetNextID() const
{
    return Count() == 0 ? 1 : Entry(Count() - 1)->EntryID + 1;
}

std::unique_ptr<TADCSortIDTreeEntries> TADCSortIDTreeEntries::CreateBorrowingList()
{
    auto list = CreateBorrowing<TADCSortIDTreeEntries>();
    list->SetAllowDups(true);
    return list;
}

int TADCSortIDTreeEntries::Compare(const TSortKey& Key1, const TSortKey& Key2) const
{
    return CompareKeys(IntegerKey(Key1), IntegerKey(Key2));
}

TSortKey TADCSortIDTreeEntries::KeyOf(const TSObject* Item) const
{
    return qint64(static_cast<const TADCTreeEntry*>(Item)->SortID);
}

bool TADCSortIDTreeEntries::InsertItem(TSObject* Item)
{
    // Two children with SortID 5, added as A then B, stay A, B.
    PlaceAfterEqualIntegerKeys(Item);
    return true;
}

void TADCDocumentTree::Load(TSReader& R)
{
    const TLegacyRootHeader header(R, u"Quarvo-ADCSTRUC");
    TreeEntries = GetTyped<TADCSortedTreeEntries>(R);
}

std::unique_ptr<TADCDocumentTree> TADCDocumentTree::CreateEmpty()
{
    auto tree = std::make_unique<TADCDocumentTree>();
    tree->TreeEntries = TSortedColl::Create<TADCSortedTreeEntries>(false);
    return tree;
}

const TADCTreeEntry* TADCDocumentTree::GetEntryByID(quint32 ID) const
{
    if (!TreeEntries) return nullptr;
    qsizetype i = 0;
    if (!TreeEntries->Search(qint64(ID), i)) return nullptr;
    return TreeEntries->Entry(i);
}

void TADCDocumentTree::GetSortedChildEntries(quint32 Parent, TADCSortIDTreeEntries& List) const
{
    // Without a collection nothing is added and the caller's list stays as it was.
    if (!TreeEntries) return;
    for (qsizetype i = 0; i < TreeEntries->Count(); ++i) {
        TSObject* e = TreeEntries->At(i);
        // Parents aren't indexed, so each call scans the whole collection.
        if (static_cast<const TADCTreeEntry*>(e)->ParentID == Parent) List.InsertBorrowed(e);
    }
}

void RegisterLegacyDocumentTreeClasses()
{
    // TADCSortIDTreeEntries is left out because it is never read from a stream.
    RegisterLegacyTableClass<TADCTreeEntry>();
    RegisterLegacyTableClass<TADCSortedTreeEntries>();
    RegisterLegacyTableClass<TADCDocumentTree>();
}
