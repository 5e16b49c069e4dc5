// The customer's geothermal portal layout: a run-time object the first
// frame's object graphics fill around the search point, and the site plan
// of the locations found.
#include "graphics/operations/TQuarvoGraphicOperations.h"

#include "data/database/TYClass_Database.h"
#include "graphics/document/TYClass_Graphic.h"
#include "graphics/document/TYClass_GraphicExtConfig.h"
#include "graphics/document/frames/TYClass_ObjectFrames.h"
#include "graphics/logs/TYClass_QuarvoObjectGraphics.h"
#include "graphics/logs/TYClass_WASKGeothermic.h"
#include "graphics/logs/siteplan/TYClass_SitePlan.h"
#include "graphics/operations/Quarvo_OperationsFrames.h"
#include "model/objects/TY_QuarvoObject.h"
#include "model/objects/TY_QuarvoObjectsCache.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"

namespace {

// The value of the extra parameter "SpecialFunction" that switches the
// geothermal calculation on. Stored layouts carry it, so it stays as it is.
const QString kWASKGeothermicSwitch = QStringLiteral("VURIDERUVIDUZU");
// The table on the run-time object from which the site plan takes its locations after the
// calculation.
const QString kSearchResultTable = QStringLiteral("%SEARCHRESULT");

// The document's changed flag as it was, also when the calculation raises.
struct TKeepChangedFlag {
    // Reads the flag once on construction and writes it back on destruction. Copying is ruled out
    // because a second holder would write the flag again at its own end.
    explicit TKeepChangedFlag(TYClass_Graphic& ADoc) : Doc(ADoc), Changed(ADoc.IsBadGraph) {}
    ~TKeepChangedFlag() { Doc.IsBadGraph = Changed; }
    TKeepChangedFlag(const TKeepChangedFlag&) = delete;
    TKeepChangedFlag& operator=(const TKeepChangedFlag&) = delete;
    TYClass_Graphic& Doc;
    const bool Changed;
};

}  // namespace

bool TQuarvoGraphicOperations::AdHocSpecialFunctionWASKGeothermic() const
{
    return FGraphic.GraphicExtConfig()
               ->GraphicExtParameters()
               ->GetValue(QStringLiteral("SpecialFunction"))
               .compare(kWASKGeothermicSwitch, Qt::CaseInsensitive) == 0;
}

// Does nothing unless the layout carries the switch and its first frame supplies object graphics,
// a database and type definitions. The result goes onto a run-time object that the frame then
// shows; the site plan is optional.
void TQuarvoGraphicOperations::CALC_WASKGeothermic()
{
    if (!AdHocSpecialFunctionWASKGeothermic()) return;
    TYClass_SObjectFrame* frame = FirstSingleFrame(*FGraphic.GraphicObjects());
    TYClass_QuarvoObjectGraphics* graphics = frame ? frame->CALC_GetQuarvoObjectGraphics() : nullptr;
    TYClass_Database* database = frame ? frame->DATA_GetDatabase() : nullptr;
    const auto* definitions =
        database ? dynamic_cast<const TYClass_ObjectTypeDefinitions*>(database->ObjectTypeDefinitions())
                 : nullptr;
    if (!graphics || !definitions) return;

    QuarvoPtr<TYClass_WASKGeothermic> params = TY_Quarvo::CreateRoot<TYClass_WASKGeothermic>();
    params->InitParameters(*FGraphic.GraphicExtConfig()->GraphicExtParameters());
    // Has to be a named object: a temporary would restore the flag at once. It lives to the end of
    // the method and so covers the recalculation and the site plan too.
    const TKeepChangedFlag keep(FGraphic);
    TYClass_QuarvoObjectsCache* cache = frame->QuarvoObjectsCache();
    cache->ClearCache();
    const TYClass_QuarvoObject* object = nullptr;
    try {
        QuarvoPtr<TYClass_QuarvoObject> runtime = TYClass_QuarvoObject::Graphic_Create(&FGraphic);
        runtime->RUNTIME_Initialisation(*definitions, params->ObjectTypeDescriptor());
        graphics->WASK_CalculateGeothermic_PrepareForGraphic(*runtime, *database, *params);
        // Taken before the move, which leaves runtime empty. The cache holds the object from then
        // on, and the site plan part still reads it.
        object = runtime.get();
        cache->AddRuntimeFrameQuarvoObject(std::move(runtime));
        // The frame is set to loaded data just while it connects to the object; afterwards, and in
        // the handler on failure, it returns to the database setting.
        frame->FrameParams()->SetConnectionType(YLSCon_Data);
        frame->DATA_ConnectToDrawElements();
        frame->FrameParams()->SetConnectionType(YLSCon_Database);
    } catch (...) {
        cache->ClearCache();
        frame->FrameParams()->SetConnectionType(YLSCon_Database);
        throw;
    }
    FGraphic.CalcAllDraw();

    if (!params->CreateSitePlan()) return;
    // The object is set here, since each failure above has left the method by rethrowing.
    const TYClass_Table* found = object->TABLES_FindTable(kSearchResultTable);
    auto* sitePlan = dynamic_cast<TYClass_SitePlan*>(FGraphic.MasterSitePlan());
    if (!found || !sitePlan) return;
    // The locations the calculation found, around the search point.
    TYClass_SitePlanParams* plan = sitePlan->SitePlanParams();
    plan->SetXCoordFieldName(params->SearchXField());
    plan->SetYCoordFieldName(params->SearchYField());
    sitePlan->ObjectsFromTable(*database, *found);
    // The frame is a square around the point: with 10000, 20000 and a largest distance of 5000 it
    // spans 5000 to 15000 and 15000 to 25000.
    const double d = params->MaxDistance();
    plan->SetMinRP(params->SearchX() - d);
    plan->SetMaxRP(params->SearchX() + d);
    plan->SetMinHP(params->SearchY() - d);
    plan->SetMaxHP(params->SearchY() + d);
    sitePlan->FrameChanged();
    sitePlan->CheckSitePlanObjects(sitecfl_AddObjects);
}
