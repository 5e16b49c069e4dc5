/*
 * Registers the draw element list's class and sets up its item collection through the QItems
 * definition.
 */
#include "graphics/document/element/TYClass_DrawElementList.h"

#include "graphics/document/element/TYClass_GraphicElementar.h"

QUARVO_CLASS_IMPL(TYClass_DrawElementList)
QUARVO_ITEMS_IMPL(TYClass_DrawElementList)

void TYClass_DrawElementList::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}
