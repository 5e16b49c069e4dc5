/*
 * Registers the parameter class with its items and sets the units to metric when item 4 is
 * created.
 */
#include "model/objects/TY_QuarvoObjectParams.h"

QUARVO_CLASS_IMPL(TYClass_QuarvoObjectParams)
QUARVO_ITEMS_IMPL(TYClass_QuarvoObjectParams)

void TYClass_QuarvoObjectParams::InitProperties()
{
    inherited::InitProperties();
    if (InitItems(QItems).Created(4)) SetObjectTypeUnits(tgotu_metric);
}
