// The function that edits a system database configuration (ident 174, the
// default method of a configuration node): the node's ".CON" file loaded
// into its database's settings and shown in the property dialog, editable
// only while the system objects may be changed, and saved on OK.
#pragma once

#include "ui/main/TQuarvoMethodForm.h"

class TYClass_Database;

// The name of the configuration a database comes from: the name its link
// was configured under (the ".CON" file's, also when the list shows the
// database as "name [1]").
QString SystemConfigNameOf(const TYClass_Database& Database);

class TFunc_EditSystemDBConfig : public TQuarvoMethodForm {
    Q_OBJECT
public:
    explicit TFunc_EditSystemDBConfig(QWidget* Parent = nullptr);

    // A configuration node with its database.
    bool PrepareNode() override;
    // Loads the file (a file that cannot be read is shown and nothing else
    // happens), shows the dialog (read-only without SystemEdit: "Close", no
    // OK) and saves on OK, then reads the configured databases again.
    void ExecuteModalOK(bool& TreeFocus) override;

    // The dialog's caption, panel width and size.
    static constexpr int kDialogWidth = 1050;
    static constexpr int kDialogHeight = 700;
    static constexpr int kPanelWidth = 300;
};
