// The data-type manager of a database (ident 113, a function from the
// database node): the database's own measurement data types in the modal
// property dialog, their frames those the frame registry gives the data
// types. The dialog edits them in place and restores them unless closed
// with OK.
#pragma once

#include "ui/main/TQuarvoMethodForm.h"

#include <functional>

class TY_Quarvo;
class TYClass_Database;

// The key of the manager's settings and its value the data-type frames read.
inline const QString DataTypeManagerRegistryKey = QStringLiteral("ChildWindows\\DATATYPEMANAGER");
inline const QString DataTypeManagerConfirmSysConfig = QStringLiteral("ConfirmSysConfig");

class TFunc_DBDataTypeManager : public TQuarvoMethodForm {
    Q_OBJECT
public:
    explicit TFunc_DBDataTypeManager(QWidget* Parent = nullptr);
    // A database node of a database with a project; 7625 without one. A
    // database that is read only, queries only or whose manager is switched
    // off refuses (2612, 7533).
    bool PrepareNode() override;
    void ExecuteModalOK(bool& TreeFocus) override;
    // The property dialog (ShowPropertiesDlg when unassigned); true on OK.
    std::function<bool(TY_Quarvo* DataTypes, const QString& Caption)> EditDataTypes;

private:
    TYClass_Database* FDatabase = nullptr;  // not owned
};

void RegisterQuarvoDataTypeManagerCommand();
void UnregisterQuarvoDataTypeManagerCommand();
