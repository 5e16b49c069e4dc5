/*
 * Sets up the stored items of the code-scanner configuration and takes its display name from a
 * resource string.
 */
#include "data/tables/structures/TYClass_CodeScanConfig.h"

#include "core/TQuarvoAttribute.h"
#include "data/tables/structures/TYClass_CalcFormulas.h"

QUARVO_CLASS_IMPL(TYClass_CodeScanConfig)
QUARVO_ITEMS_IMPL(TYClass_CodeScanConfig)

void TYClass_CodeScanConfig::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

QString TYClass_CodeScanConfig::GetUserClassName() const
{
    return GetResString(4557);
}
