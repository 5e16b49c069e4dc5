// The measurement-value extension columns of one table: for each field that
// holds an extension, the extension number, its read type and the field's
// index. Built by the table structure, read by the database layer and the
// measurement import when they move extension columns.
#pragma once

#include "core/Quarvo_Collections.h"
#include "data/tables/TY_MesValueExtension.h"

class TMesValueExtensionItem : public TObject {
public:
    static QuarvoPtr<TMesValueExtensionItem> Create(quint8 AValue, TMesValueExtensionReadType ARead,
                                                    qint32 AIndex)
    {
        QuarvoPtr<TMesValueExtensionItem> item(new TMesValueExtensionItem);
        item->MVExt_Value = AValue;
        item->MVExt_Read = ARead;
        item->MVExt_Index = AIndex;
        return item;
    }

    quint8 MVExt_Value = 0;  // the extension number
    TMesValueExtensionReadType MVExt_Read = mvert_string;
    qint32 MVExt_Index = -1;  // the field's index

protected:
    TMesValueExtensionItem() = default;
    ~TMesValueExtensionItem() override = default;
};

// Owns its items.
class TMesValueExtensionItems : public TQuarvoObjectCollectionBase<TMesValueExtensionItem> {
public:
    TMesValueExtensionItems() : TQuarvoObjectCollectionBase<TMesValueExtensionItem>(true) {}
};
