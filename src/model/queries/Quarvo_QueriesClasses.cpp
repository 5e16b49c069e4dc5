#include "model/queries/Quarvo_QueriesClasses.h"

#include "core/TY_ClassIDTable.h"
#include "model/queries/object/TYClass_Selector.h"
#include "model/queries/object/TYClass_YQFields.h"
#include "model/queries/object/TYClass_YQResult.h"
#include "model/queries/object/TYClass_YQSingleQuery.h"

void RegisterQuarvoQueriesClasses()
{
    EnsureQuarvoTableClass<TYClass_YQVisual>();
    EnsureQuarvoTableClass<TYClass_YQVisuals>();
    EnsureQuarvoTableClass<TYClass_YQOrder>();
    EnsureQuarvoTableClass<TYClass_YQOrders>();
    EnsureQuarvoTableClass<TYClass_YQResultField>();
    EnsureQuarvoTableClass<TYClass_YQResultFields>();
    EnsureQuarvoTableClass<TYClass_YQTemplateJoin>();
    EnsureQuarvoTableClass<TYClass_YQTemplateDestFields>();
    EnsureQuarvoTableClass<TYClass_YQTemplateWhereFields>();
    EnsureQuarvoTableClass<TYClass_YQTemplateDef>();
    EnsureQuarvoTableClass<TYClass_YQUserSQL>();
    EnsureQuarvoTableClass<TYClass_YQTable>();
    EnsureQuarvoTableClass<TYClass_YQTables>();
    EnsureQuarvoTableClass<TYClass_YQSingleQuery>();
    EnsureQuarvoTableClass<TYClass_Selector>();
    EnsureQuarvoTableClass<TYClass_Selectors>();
    EnsureQuarvoTableClass<TYClass_PreSelection>();
    EnsureQuarvoTableClass<TYClass_PreSelections>();
    EnsureQuarvoTableClass<TYClass_YQResultObject>();
    EnsureQuarvoTableClass<TYClass_YQResultObjects>();
    EnsureQuarvoTableClass<TYClass_YQResult>();
    EnsureQuarvoTableClass<TYClass_YQConfigSysExecute>();
    EnsureQuarvoTableClass<TYClass_YQConfigYOM>();
    EnsureQuarvoTableClass<TYClass_YQConfig>();
    EnsureQuarvoTableClass<TYClass_YQQueryDef>();
    EnsureQuarvoTableClass<TYClass_YQQueryDefs>();
}

void AddQuarvoQueriesClassRegistration()
{
    AddQuarvoClassRegistration(qcg_Core, &RegisterQuarvoQueriesClasses);
}
