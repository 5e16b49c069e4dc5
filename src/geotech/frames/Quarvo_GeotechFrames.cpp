/*
 * Connects the geotechnical frames and dialogs to the rest of the program at start-up. One
 * function lists the frame classes and another passes that list to the frame registry. The third
 * fills hooks with small functions, through which the model and the user-interface handler reach
 * dialogs and result deletion without calling this code by name. The hooks that need a database
 * find it through the object that owns the execution, and both registering functions have to run
 * before the frames or hooks are used.
 */
#include "geotech/frames/Quarvo_GeotechFrames.h"

#include "data/database/TYClass_Database.h"
#include "geotech/frames/DLG_MorvelSelectAnalysisResults.h"
#include "geotech/frames/DLG_SelectMorvelTemplate.h"
#include "geotech/frames/FRM_InputProperty.h"
#include "geotech/frames/FRM_InputPropertyValue.h"
#include "geotech/frames/FRM_MorvelO_Analyse.h"
#include "geotech/frames/FRM_MorvelO_AnalyseExecute.h"
#include "geotech/frames/FRM_MorvelO_Coordinates.h"
#include "geotech/frames/FRM_MorvelO_GroundMass.h"
#include "geotech/frames/FRM_Morvel_Config.h"
#include "geotech/kernel/TQuarvoAnalyseExecution.h"
#include "geotech/kernel/TQuarvoAnalysisResults.h"
#include "geotech/model/TYClass_MorvelO_AnalyseExecute.h"
#include "geotech/model/TYClass_MorvelO_ExeResults.h"
#include "model/objects/TY_QuarvoObject.h"
#include "model/objects/access/TY_DBData_Object.h"
#include "ui/framework/frames/QuarvoFrameClasses.h"
#include "ui/main/TQuarvoUIHandler.h"

std::span<const TQuarvoFrameClass* const> GeotechFrameClasses()
{
    // Static, because the returned span refers to this array and does not copy it. A frame class
    // missing here is not registered by registerGeotechFrames.
    static const TQuarvoFrameClass* const frames[] = {
        &TYFRM_InputPropertyValue::QFrameClass,
        &TYFRM_InputProperty::QFrameClass,
        &TYFRM_Morvel_Unit::QFrameClass,
        &TYFRM_Morvel_UnitSystem::QFrameClass,
        &TYFRM_MorvelO_AnalyseExecute::QFrameClass,
        &TYFRM_MorvelO_GroundMass::QFrameClass,
        &TYFRM_MorvelO_Coordinates::QFrameClass,
        &TYFRM_MorvelO_Analyse::QFrameClass,
        &TYFRM_MorvelO_ModelNorms::QFrameClass,
        &TYFRM_MorvelO_ModelNorm::QFrameClass,
        &TYFRM_MorvelO_GroundUnit::QFrameClass,
        &TYFRM_MorvelO_Foundation::QFrameClass,
        &TYFRM_MorvelO_Analyse_ExeResults::QFrameClass,
        &TYFRM_Morvel_Analyse_ExeResultType::QFrameClass,
        &TYFRM_Morvel_Config::QFrameClass,
        &TYFRM_Morvel_Analyse::QFrameClass,
        &TYFRM_Morvel_Analyse_Model::QFrameClass,
        &TYFRM_Morvel_Analyse_Norm::QFrameClass,
        &TYFRM_Morvel_Analyse_GM_GBehaviour::QFrameClass,
        &TYFRM_Morvel_Analyse_FD_Type::QFrameClass,
        &TYFRM_Morvel_FoundationClass::QFrameClass,
        &TYFRM_Morvel_FoundationType::QFrameClass,
        &TYFRM_Morvel_ParameterTranslation::QFrameClass,
    };
    return frames;
}

void registerGeotechFrames()
{
    AddQuarvoFrameList(GeotechFrameClasses());
}

void registerGeotechServices()
{
    SetMorvelSelectAnalysisResults([](TYClass_MorvelO_AnalyseExecute& Execution, const QPoint&) {
        // An execution may have no owner object, and the object no database. Either case ends in
        // false without opening the dialog.
        TYClass_QuarvoObject* object = Execution.OwnerObject();
        TYClass_Database* database = object ? object->GetParentDatabase() : nullptr;
        return database && SelectMorvelAnalysisResults(*database, Execution.ParentProjectID(), Execution);
    });
    QuarvoUIHandler().SelectMorvelTemplateDialog = [](TY_Quarvo* Database, const QString& ProjectID,
                                                      const QString& Descriptor) {
        return SelectMorvelTemplate(Database, ProjectID, Descriptor);
    };
    // A generator's results go with it; a result's own children are the
    // business of the generator's deletion.
    SetMorvelResultsDeleter([](TYClass_MorvelO_AnalyseExecute& Execution) {
        TYClass_QuarvoObject* object = Execution.OwnerObject();
        TYClass_Database* database = object ? object->GetParentDatabase() : nullptr;
        // Results are found by their generator's GUID, so an execution without one has nothing to
        // look up. A result is not a generator and stops here too, so deleting a single result
        // leaves its siblings alone.
        if (!database || !Execution.IsGenerator() || Execution.GUID().isEmpty()) return;
        auto access = TY_Quarvo::CreateRoot<TYClass_DBData_Object>();
        DeleteAnalysisResults(*database, *access, Execution.ParentProjectID(), Execution.GUID());
    });
    // Just the address is handed over, so the reader has to live as long as the hook may be used.
    SetMorvelObjectAccess(&QuarvoMorvelObjectAccess());
}
