// A collection of in-memory tables: the data tables of a loaded object, a
// temporary set of tables, one table per interval. Descriptors are compared
// ignoring the case of a-z.
#pragma once

#include "core/TY_Quarvo.h"

#include <QString>
#include <QStringList>

class TYClass_Table;
class TYClass_TableStructure;

#define TYClass_Tables_ITEMS(X) X(COLLECTION, TYClass_Table, "")

class TYClass_Tables : public TY_Quarvo {
    QUARVO_CLASS(TYClass_Tables, TY_Quarvo)
    QUARVO_ITEMS(TYClass_Tables)
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    qint32 GetImageIndex() const override { return 461; }
    // One node per table.
    void TreeViewUI_CreateChildNodes() override;

    TYClass_Table* Table(int Index) const;
    // A new table holding a copy of the structure as its own, as
    // AddClassToCollection<TYClass_Table>() and an AssignClass of its
    // structure give it, without making a default structure first.
    TYClass_Table* AddTableWithStructureCopy(const TYClass_TableStructure& AStructure);
    // The first table whose TableDescriptor is the descriptor; null for none.
    TYClass_Table* FindTableByDescriptor(const QString& ADescriptor) const;
    bool HasTable(const QString& ADescriptor) const { return FindTableByDescriptor(ADescriptor) != nullptr; }
    // Appends the StructureDescriptor of every table, in collection order.
    void GetTableDescriptors(QStringList& AList) const;
    // Frees the first table of that TableDescriptor; nothing when none.
    void DeleteTableByDescriptor(const QString& ADescriptor);
};
