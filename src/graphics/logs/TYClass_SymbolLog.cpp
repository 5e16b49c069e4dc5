/*
 * Sets the starting values of a symbol log and its data source: after the inherited setup,
 * InitItems reports which items it created, and only those get a default.
 */
#include "graphics/logs/TYClass_SymbolLog.h"

#include "graphics/basic/TYClass_Line.h"

QUARVO_CLASS_IMPL(TYClass_SymbolLogDataSource)
QUARVO_ITEMS_IMPL(TYClass_SymbolLogDataSource)
QUARVO_CLASS_IMPL(TYClass_SymbolLog)
QUARVO_ITEMS_IMPL(TYClass_SymbolLog)

void TYClass_SymbolLogDataSource::InitProperties()
{
    inherited::InitProperties();
    const TQuarvoItemsCreated created = InitItems(QItems);
    if (created.Created(2)) SetGroupCode(16);
    if (created.Created(3)) SetMFrameObjIndex(1);
    if (created.Created(5)) SetShowInLegend(true);
}

void TYClass_SymbolLog::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}
