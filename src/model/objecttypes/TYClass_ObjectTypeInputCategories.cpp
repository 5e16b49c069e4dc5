/*
 * Sets up the items of an input category and of the list that holds them, and gives access to the
 * categories by index.
 */
#include "model/objecttypes/TYClass_ObjectTypeInputCategories.h"

QUARVO_CLASS_IMPL(TYClass_ObjectTypeInputCategory)
QUARVO_ITEMS_IMPL(TYClass_ObjectTypeInputCategory)
QUARVO_CLASS_IMPL(TYClass_ObjectTypeInputCategories)
QUARVO_ITEMS_IMPL(TYClass_ObjectTypeInputCategories)

void TYClass_ObjectTypeInputCategory::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_ObjectTypeInputCategories::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

TYClass_ObjectTypeInputCategory* TYClass_ObjectTypeInputCategories::Category(int Index) const
{
    if (Index < 0 || Index >= Count()) return nullptr;
    // An entry of another class also gives null, so callers must check the result.
    return dynamic_cast<TYClass_ObjectTypeInputCategory*>(AtQuarvo(Index));
}
