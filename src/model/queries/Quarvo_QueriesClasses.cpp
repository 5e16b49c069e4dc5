/*
 * Registers the classes of the object and layer queries, along with the keys of the frames that
 * show them. Two functions share the work: one makes all the registration calls, the other hands
 * that function's address to the class registration under the group qcg_Core. Nothing here runs
 * merely because the code is linked in, so one of the two has to be called. The list is kept by
 * hand, and a class left out of it is not registered by this code.
 */
#include "model/queries/Quarvo_QueriesClasses.h"

#include "core/TY_ClassIDTable.h"
#include "core/TY_ClassRegistry.h"
#include "model/queries/layer/TYClass_LogLayerQueryGeothermic.h"
#include "model/queries/layer/TYClass_SVQ_Definitions.h"
#include "model/queries/layer/TYClass_SVQ_Execute.h"
#include "model/queries/layer/TYClass_SVQ_LayerQuery.h"
#include "model/queries/object/TYClass_PrjDefItem.h"
#include "model/queries/object/TYClass_Selector.h"
#include "model/queries/object/TYClass_YQFields.h"
#include "model/queries/object/TYClass_YQFrameQuery.h"
#include "model/queries/object/TYClass_YQQuery.h"
#include "model/queries/object/TYClass_YQResult.h"
#include "model/queries/object/TYClass_YQSingleQuery.h"
#include "model/queries/object/TYClass_YQSystemQueries.h"
#include "model/queries/object/TYClass_YQYOMQuery.h"

// Takes no arguments and returns nothing, because its address is passed on as a plain function
// pointer below; another signature would have to fit that call as well.
void RegisterQuarvoQueriesClasses()
{
    // The keys of the frames that show these objects in other ways.
    RegisterQuarvoFrameKeyClass(TYFrame_QuerySimple::QClass);
    // Frame keys go in through their QClass object, while the table classes below are named as
    // template arguments. The two kinds use different calls, so a new frame key belongs in this
    // group.
    RegisterQuarvoFrameKeyClass(TYFrame_YQSingleQueryGraphicFrame::QClass);
    RegisterQuarvoFrameKeyClass(TYFrame_GraphicSelector::QClass);
    RegisterQuarvoFrameKeyClass(TYFrame_NamedPreSelection::QClass);

    // The query runs.
    EnsureQuarvoTableClass<TYClass_QueryParameterInfo>();
    // An element class and its collection class are separate types, and each has its own call. A
    // new pair therefore needs two lines, as with TYClass_YQVisual and TYClass_YQVisuals.
    EnsureQuarvoTableClass<TYClass_QueryParameterInfos>();
    EnsureQuarvoTableClass<TYClass_YQQueryHelper>();
    EnsureQuarvoTableClass<TYClass_YQYOMQuery>();
    EnsureQuarvoTableClass<TYClass_YQFrameQuery>();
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
    EnsureQuarvoTableClass<TYClass_YQSingleQueries>();
    EnsureQuarvoTableClass<TYClass_YQQueries>();
    EnsureQuarvoTableClass<TYClass_YQFrameQueries>();
    EnsureQuarvoTableClass<TYClass_YQQuery>();
    EnsureQuarvoTableClass<TYClass_TableRelation>();
    EnsureQuarvoTableClass<TYClass_TableRelations>();
    EnsureQuarvoTableClass<TYClass_YQSystemQuery>();
    EnsureQuarvoTableClass<TYClass_YQSystemQueries>();
    EnsureQuarvoTableClass<TYClass_PrjDefItem>();
    EnsureQuarvoTableClass<TYClass_PrjDefItems>();
    // Layer queries.
    EnsureQuarvoTableClass<TYClass_SVQ_SearchDef>();
    // The layer query classes are registered in the same function as the query runs, so a single
    // registration brings in both groups.
    EnsureQuarvoTableClass<TYClass_SVQ_Clausel>();
    EnsureQuarvoTableClass<TYClass_SVQ_ClauselTreePos>();
    EnsureQuarvoTableClass<TYClass_SVQ_ClauselTransition>();
    EnsureQuarvoTableClass<TYClass_SVQ_ClauselAttributes>();
    EnsureQuarvoTableClass<TYClass_SVQ_Clausels>();
    EnsureQuarvoTableClass<TYClass_SVQ_Layer>();
    EnsureQuarvoTableClass<TYClass_SVQ_LayerSearch>();
    EnsureQuarvoTableClass<TYClass_SVQ_GroundWater>();
    EnsureQuarvoTableClass<TYClass_SVQ_ResultParams>();
    EnsureQuarvoTableClass<TYClass_SVQ_Layers>();
    EnsureQuarvoTableClass<TYClass_SVQ_Paket>();
    EnsureQuarvoTableClass<TYClass_SVQ_PaketThickness>();
    EnsureQuarvoTableClass<TYClass_SVQ_PaketGeneral>();
    EnsureQuarvoTableClass<TYClass_SVQ_Stockwerk>();
    EnsureQuarvoTableClass<TYClass_SVQ_Pakete>();
    EnsureQuarvoTableClass<TYClass_SVQ_FolgeDepth>();
    EnsureQuarvoTableClass<TYClass_SVQ_Folge>();
    EnsureQuarvoTableClass<TYClass_SVQ_Folgen>();
    EnsureQuarvoTableClass<TYClass_SVQ_Definitions>();
    EnsureQuarvoTableClass<TYClass_SVQ_Operation>();
    EnsureQuarvoTableClass<TYClass_SVQ_Classifications>();
    EnsureQuarvoTableClass<TYClass_SVQ_Generalisations>();
    EnsureQuarvoTableClass<TYClass_SVQ_ProfileTypes>();
    EnsureQuarvoTableClass<TYClass_SVQ_Calculation>();
    EnsureQuarvoTableClass<TYClass_SVQ_Calculations>();
    EnsureQuarvoTableClass<TYClass_SVQ_Geothermic>();
    EnsureQuarvoTableClass<TYClass_SVQ_Geothermics>();
    EnsureQuarvoTableClass<TYClass_SVQ_Execute>();
    EnsureQuarvoTableClass<TYClass_SVQ_LayerQuery>();
    // This class comes from a header of its own, not from one of the SVQ headers, so its include
    // has to stay for this call to compile.
    EnsureQuarvoTableClass<TYClass_LogLayerQueryGeothermic>();
}

void AddQuarvoQueriesClassRegistration()
{
    // Only the address is passed; this line does not itself call the function. Code that needs the
    // classes must not take the return from here as proof that they are registered.
    AddQuarvoClassRegistration(qcg_Core, &RegisterQuarvoQueriesClasses);
}
