/*
 * Runs the data-type manager on a database node. PrepareNode decides whether the node's database
 * may be managed and keeps it in FDatabase. ExecuteModalOK then hands that database's own
 * description to the dialog and reloads the system data afterwards, whatever the dialog's result
 * was. The registration functions at the end tie the class to its ident, so a form is built
 * through the method registry.
 */
#include "ui/measurements/commands/TFunc_DBDataTypeManager.h"

#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "data/database/TYClass_Database.h"
#include "foundation/config/QuarvoRegistry.h"
#include "model/measurements/database/TQuarvoMeasurementDatabaseServices.h"
#include "model/measurements/model/TYClass_MeasurementDataTypes.h"
#include "model/measurements/model/TYClass_MeasurementDescription.h"
#include "ui/framework/frames/QuarvoClassEditPanel.h"
#include "ui/main/TQuarvoMethodHandler.h"
#include "ui/main/TYOMDB_Databases.h"

TFunc_DBDataTypeManager::TFunc_DBDataTypeManager(QWidget* Parent) : TQuarvoMethodForm(Parent)
{
    MIdent = CWT_MesDB_DTM;
    MShowType = CWS_Function;
    resize(197, 47);
}

// FDatabase is cleared first and set only after the last check, so a refused node leaves it null
// and ExecuteModalOK then does nothing. A node of another kind, or one without a database, is
// refused silently; the other refusals show a message. The first check that fails ends the method,
// so a read-only database that is also empty reports 2612 and not 7625.
bool TFunc_DBDataTypeManager::PrepareNode()
{
    FDatabase = nullptr;
    auto* node = dynamic_cast<TYOMDB_Database*>(YOMClass());
    TYClass_Database* db = node ? node->GetDatabase() : nullptr;
    if (!db) return false;
    if (db->INFO_StateIsReadOnly() || db->INFO_StateQueriesOnly()) {
        ShowMessageDlg(GetResString(2612), GetResString(6208), mtInformation);
        return false;
    }
    if (!db->INFO_StateAllowDataTypeManager()) {
        ShowMessageDlg(GetResString(7533), GetResString(6208), mtInformation);
        return false;
    }
    if (db->INFO_IsEmptyDatabase()) {
        ShowMessageDlg(GetResString(7625), GetResString(6208), mtInformation);
        return false;
    }
    FDatabase = db;
    return true;
}

void TFunc_DBDataTypeManager::ExecuteModalOK(bool& TreeFocus)
{
    TreeFocus = true;
    if (!FDatabase) return;
    TYClass_MeasurementDescription* description = MeasurementDescriptionOf(*FDatabase);
    if (!description) return;
    // These resets and the sort work on the live description, not on a copy, and must come before
    // the dialog is given the data types.
    description->DESCRIPTION_COMPLEX_ResetValueCount();
    description->DESCRIPTION_ROOT_ResetRecordCount();
    description->DataTypes()->SortUpByValue(2, true);
    // Written before the dialog opens, so that frames reading the value while it is open find 1.
    RegWriteInteger(DataTypeManagerRegistryKey, QString(), DataTypeManagerConfirmSysConfig, 1);
    const QString caption = GetResString(6208);
    // The frames write every change to the database at once, so no close of
    // the dialog may put the description back as it was before (Escape or the
    // title bar's close would): it runs without a backup, and afterwards the
    // description is read again from what the database now holds.
    if (EditDataTypes)
        EditDataTypes(description->DataTypes(), caption);
    else
        ShowPropertiesDlg(description->DataTypes(), caption, nullptr, mapToGlobal(QPoint(0, 0)), ewpt_TopLeft,
                          trpop_RemoveTopPanel | trpop_NoCancelButton | trpop_EditWithoutBackup, 1100, 800,
                          300, nullptr);
    FDatabase->MEASUREMENTS_LoadSystemData();
}

void RegisterQuarvoDataTypeManagerCommand()
{
    RegisterQuarvoMethodForm(CWT_MesDB_DTM, [](QWidget* Parent) -> std::unique_ptr<TQuarvoMethodForm> {
        return std::make_unique<TFunc_DBDataTypeManager>(Parent);
    });
}

void UnregisterQuarvoDataTypeManagerCommand()
{
    // An empty factory takes the place of the one registered for this ident.
    RegisterQuarvoMethodForm(CWT_MesDB_DTM, nullptr);
}
