#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"

#include "data/tables/structures/TYClass_TableStructure.h"
#include "model/objecttypes/TYClass_ObjectType.h"

QUARVO_CLASS_IMPL(TYClass_ObjectTypeDefinitions)
QUARVO_ITEMS_IMPL(TYClass_ObjectTypeDefinitions)

void TYClass_ObjectTypeDefinitions::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}
