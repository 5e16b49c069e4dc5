// The pairs of a comparison (of records here, of objects, tables or
// boreholes elsewhere) and the key fields records pair by.
#pragma once

#include "core/Quarvo_Collections.h"
#include "core/TY_Object.h"
#include "foundation/helpers/Quarvo_FieldType.h"

#include <QString>

class TY_Quarvo;

// One pair; it refers to its two sides without owning them.
class TCollectionSyncItem : public TObject {
public:
    QString FCompareIdent;
    QString FDisplayName;
    TY_Quarvo* FDestinationItem = nullptr;  // none when only the source has it
    TY_Quarvo* FSourceItem = nullptr;       // none when only the destination has it
    double FRealSortValue = 0;              // the depth of a layer record
};

// The pairs in order; the list owns them.
class TCollectionSyncItems : public TQuarvoObjectCollectionBase<TCollectionSyncItem> {
public:
    TCollectionSyncItem* AddItem() { return Add(QuarvoPtr<TCollectionSyncItem>(new TCollectionSyncItem)); }
    // Ascending by sort value (TCollectionSyncItemComparer); pairs of equal
    // values keep their order.
    void ReSort();
    // Every pair has both sides.
    bool SameItemCount() const;
    // The first pair of exactly that key (case-sensitive), or none.
    TCollectionSyncItem* FindItemByCompareIdent(const QString& CompareIdent) const;
};

// The order of two pairs by their sort values, compared without tolerance.
int TCollectionSyncItemComparer(const TCollectionSyncItem* A, const TCollectionSyncItem* B);

// One key field of a record.
class TCompareItem : public TObject {
public:
    int FFieldIndex = -1;  // -1 when the structure lacks the field
    // quarft_Double for a depth, whose text is normalised; else quarft_Text.
    TQuarvoFieldType FFieldType = quarft_Text;
};

class TCompareItems : public TQuarvoObjectCollectionBase<TCompareItem> {
public:
    TCompareItem* AddItem(int FieldIndex, TQuarvoFieldType FieldType)
    {
        auto* item = Add(QuarvoPtr<TCompareItem>(new TCompareItem));
        item->FFieldIndex = FieldIndex;
        item->FFieldType = FieldType;
        return item;
    }
};
