/*
 * Connects the query editors to the rest of the program and disconnects them again. Registration
 * adds frame classes, fills two dialog slots of the shared user-interface handler and stores a
 * factory for each method identifier, so a window is built only when its method is called for.
 * Unregistration empties the same slots and factories, and both functions hand further commands to
 * three helper pairs.
 */
#include "ui/queries/Quarvo_QueryEditors.h"

#include "ui/framework/frames/QuarvoFrameClasses.h"
#include "ui/main/TQuarvoMethodHandler.h"
#include "ui/main/TQuarvoUIHandler.h"
#include "ui/queries/FRM_SVQElements.h"
#include "ui/queries/FRM_YQElements.h"
#include "ui/queries/FRM_YQQuery.h"
#include "ui/queries/TDlgGetQueryPars.h"
#include "ui/queries/TDlg_Query_Sequence.h"
#include "ui/queries/TLayerQueryCommands.h"
#include "ui/queries/TMethBuildObjectQuery.h"
#include "ui/queries/TMethClassAndCalc.h"
#include "ui/queries/TMeth_ImportObjectGroup.h"
#include "ui/queries/TObjectGroupCommands.h"
#include "ui/queries/TQueryCommands.h"
#include "ui/queries/TSystemQueryCommands.h"

void RegisterQuarvoQueryEditors()
{
    AddQuarvoFrameList(QueryEditorFrameClasses());
    AddQuarvoFrameList(QueryLevelFrameClasses());
    AddQuarvoFrameList(LayerQueryFrameClasses());
    TQuarvoUIHandler& handler = QuarvoUIHandler();
    // The lambdas capture nothing, so they can stay in the shared handler for as long as it lives.
    handler.InputQueryParamsDialog = [](TY_Quarvo* Database, TY_Quarvo* Query) {
        return ShowQueryParamsDialog(Database, Query);
    };
    handler.QuerySequenceDialog = [](TY_Quarvo* Database, TY_Quarvo* Query) {
        return ShowQuerySequenceDialog(Database, Query);
    };
    // A factory, not a window: each call makes a new form, owned by the returned pointer. The
    // written return type turns the concrete form into the base type that all factories share.
    RegisterQuarvoMethodForm(CWT_BuildLocQuery, [](QWidget* Parent) -> std::unique_ptr<TQuarvoMethodForm> {
        return std::make_unique<TMethBuildObjectQuery>(Parent);
    });
    // The commands of the query nodes, already in their method lists.
    RegisterQuarvoMethodForm(CWT_AddLocQuery, [](QWidget* Parent) -> std::unique_ptr<TQuarvoMethodForm> {
        return std::make_unique<TFunc_AddObjectQuery>(Parent);
    });
    RegisterQuarvoMethodForm(CWT_DelLocQuery, [](QWidget* Parent) -> std::unique_ptr<TQuarvoMethodForm> {
        return std::make_unique<TMethDeleteObjectQuery>(Parent);
    });
    RegisterQuarvoMethodForm(CWT_DuplQG, [](QWidget* Parent) -> std::unique_ptr<TQuarvoMethodForm> {
        return std::make_unique<TFunc_DuplicateObjectQuery>(Parent);
    });
    // The two duplicate commands use different classes with nearly the same name,
    // TFunc_DuplicateObjectQuery above and TMethDuplicateObjectQuery here; mixing them up would
    // still compile.
    RegisterQuarvoMethodForm(CWT_DuplQGProjekt, [](QWidget* Parent) -> std::unique_ptr<TQuarvoMethodForm> {
        return std::make_unique<TMethDuplicateObjectQuery>(Parent);
    });
    RegisterQuarvoMethodForm(CWT_NewQParams, [](QWidget* Parent) -> std::unique_ptr<TQuarvoMethodForm> {
        return std::make_unique<TFunc_NewQueryParams>(Parent);
    });
    RegisterQuarvoMethodForm(CWT_CalcSyn, [](QWidget* Parent) -> std::unique_ptr<TQuarvoMethodForm> {
        return std::make_unique<TMethClassAndCalc>(Parent);
    });
    RegisterQuarvoMethodForm(CWT_ImportObjectGroup,
                             [](QWidget* Parent) -> std::unique_ptr<TQuarvoMethodForm> {
                                 return std::make_unique<TMeth_ImportObjectGroup>(Parent);
                             });
    // These three register identifiers of their own. The start-up test expects CWT_NewSystemQuery,
    // for one, which no line above registers.
    RegisterSystemQueryCommands();
    RegisterObjectGroupCommands();
    RegisterLayerQueryCommands();
}

// Nothing in this body takes back the three frame lists; it clears the slots, the factories and
// the helpers' commands.
void UnregisterQuarvoQueryEditors()
{
    TQuarvoUIHandler& handler = QuarvoUIHandler();
    handler.InputQueryParamsDialog = nullptr;
    handler.QuerySequenceDialog = nullptr;
    // A null factory removes the entry. The list has to name the same eight identifiers that are
    // registered directly above, so a new one belongs in both places.
    for (TMethodIdent ident : {CWT_BuildLocQuery, CWT_AddLocQuery, CWT_DelLocQuery, CWT_DuplQG,
                               CWT_DuplQGProjekt, CWT_NewQParams, CWT_CalcSyn, CWT_ImportObjectGroup})
        RegisterQuarvoMethodForm(ident, nullptr);
    UnregisterSystemQueryCommands();
    UnregisterObjectGroupCommands();
    UnregisterLayerQueryCommands();
}
