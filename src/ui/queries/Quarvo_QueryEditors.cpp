#include "ui/queries/Quarvo_QueryEditors.h"

#include "ui/main/TQuarvoMethodHandler.h"
#include "ui/main/TQuarvoUIHandler.h"
#include "ui/queries/TDlgGetQueryPars.h"
#include "ui/queries/TDlg_Query_Sequence.h"
#include "ui/queries/TMethBuildObjectQuery.h"

void RegisterQuarvoQueryEditors()
{
    TQuarvoUIHandler& handler = QuarvoUIHandler();
    handler.InputQueryParamsDialog = [](TY_Quarvo* Database, TY_Quarvo* Query) {
        return ShowQueryParamsDialog(Database, Query);
    };
    handler.QuerySequenceDialog = [](TY_Quarvo* Database, TY_Quarvo* Query) {
        return ShowQuerySequenceDialog(Database, Query);
    };
    RegisterQuarvoMethodForm(CWT_BuildLocQuery, [](QWidget* Parent) -> std::unique_ptr<TQuarvoMethodForm> {
        return std::make_unique<TMethBuildObjectQuery>(Parent);
    });
}

void UnregisterQuarvoQueryEditors()
{
    TQuarvoUIHandler& handler = QuarvoUIHandler();
    handler.InputQueryParamsDialog = nullptr;
    handler.QuerySequenceDialog = nullptr;
    RegisterQuarvoMethodForm(CWT_BuildLocQuery, nullptr);
}
