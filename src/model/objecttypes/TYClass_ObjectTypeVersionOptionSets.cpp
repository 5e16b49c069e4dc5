#include "model/objecttypes/TYClass_ObjectTypeVersionOptionSets.h"

#include "foundation/config/TYClass_LocalizeStrings.h"

QUARVO_CLASS_IMPL(TYClass_ObjectTypeVersionOptionSet)
QUARVO_ITEMS_IMPL(TYClass_ObjectTypeVersionOptionSet)
QUARVO_CLASS_IMPL(TYClass_ObjectTypeVersionOptionSets)
QUARVO_ITEMS_IMPL(TYClass_ObjectTypeVersionOptionSets)

void TYClass_ObjectTypeVersionOptionSet::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_ObjectTypeVersionOptionSet::AssignRuntime(const TY_Quarvo* Source)
{
    inherited::AssignRuntime(Source);
    if (auto* Entry = dynamic_cast<const TYClass_ObjectTypeVersionOptionSet*>(Source)) {
        OTLongName = Entry->OTLongName;
        DBVersionStr = Entry->DBVersionStr;
        SysVersionStr = Entry->SysVersionStr;
    }
}

void TYClass_ObjectTypeVersionOptionSets::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

TYClass_ObjectTypeVersionOptionSet* TYClass_ObjectTypeVersionOptionSets::Entry(int Index) const
{
    if (Index < 0 || Index >= Count()) return nullptr;
    return dynamic_cast<TYClass_ObjectTypeVersionOptionSet*>(AtQuarvo(Index));
}
