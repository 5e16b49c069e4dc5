/*
 * Keeps tables as items of a collection and finds them by descriptor. Lookups go through Table(),
 * whose cast gives null for an item of another class, so every loop here skips such items.
 * AddTableWithStructureCopy repeats the usual creation steps by hand, because the source structure
 * must be known while InitProperties runs.
 */
#include "data/tables/table/TY_Tables.h"

#include "core/QuarvoAsciiText.h"
#include "data/tables/table/TY_Table.h"

QUARVO_CLASS_IMPL(TYClass_Tables)
QUARVO_ITEMS_IMPL(TYClass_Tables)

void TYClass_Tables::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_Tables::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.OrderImportant = false;
}

void TYClass_Tables::TreeViewUI_CreateChildNodes()
{
    for (int i = 0; i < Count(); ++i)
        if (TYClass_Table* table = Table(i)) TreeViewUI_AddChildNode(table, this);
}

TYClass_Table* TYClass_Tables::Table(int Index) const
{
    // AtQuarvo raises for an index outside the list; an item of another class is none.
    return QuarvoCast<TYClass_Table>(AtQuarvo(Index));
}

TYClass_Table* TYClass_Tables::AddTableWithStructureCopy(const TYClass_TableStructure& AStructure)
{
    NeedCollectionItemClass(TYClass_Table::QClass, "AddTableWithStructureCopy");
    // The steps of AddClassToCollection, the structure handed to the layout
    // while it is made.
    QuarvoPtr<TY_Quarvo> bare = CreateBare(TYClass_Table::QClass, this);
    auto* table = static_cast<TYClass_Table*>(bare.get());
    // Only a borrowed pointer to the caller's structure, set for InitProperties and taken back on
    // both ways out, so that the table never holds it beyond this call.
    table->FOwnStructureSource = &AStructure;
    try {
        table->InitProperties();
    } catch (...) {
        table->FOwnStructureSource = nullptr;
        throw;
    }
    table->FOwnStructureSource = nullptr;
    table->InitRuntime();
    table->AfterCreateOrLoad();
    table->Ident = 0;
    // The collection takes the table over here and bare is empty afterwards; the later steps go
    // through the raw pointer.
    Insert(std::move(bare));
    table->InitHelp();
    // Read after Insert, so the new table is counted: the first one gets 1.
    table->SortID = Count();
    table->AfterAddCollectionItem();
    return table;
}

TYClass_Table* TYClass_Tables::FindTableByDescriptor(const QString& ADescriptor) const
{
    for (int i = 0; i < Count(); ++i)
        if (TYClass_Table* table = Table(i); table && SameTextAscii(table->TableDescriptor(), ADescriptor))
            return table;
    return nullptr;
}

void TYClass_Tables::GetTableDescriptors(QStringList& AList) const
{
    // These are StructureDescriptors, whereas FindTableByDescriptor compares TableDescriptors.
    for (int i = 0; i < Count(); ++i)
        if (const TYClass_Table* table = Table(i)) AList.append(table->StructureDescriptor());
}

void TYClass_Tables::DeleteTableByDescriptor(const QString& ADescriptor)
{
    if (TYClass_Table* table = FindTableByDescriptor(ADescriptor)) FreeI(table);
}
