// The question for the project of a database that an imported object goes
// into, and whether that project is kept for the rest of the import run;
// the XR import asks it for each object the archive does not hold yet.
#pragma once

#include "ui/framework/controls/TQuarvoSubForm.h"

#include <functional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QTreeWidgetItem;
class TQuarvoListView;
class TYClass_Database;

class TDlgSelectProject : public TQuarvoDlgForm {
    Q_OBJECT
public:
    explicit TDlgSelectProject(QWidget* Parent = nullptr);

    // The database's projects into PrjView, the ID in the second column.
    void FillProjects();
    // A project is selected.
    bool TrySelect() const;
    // OK and a double click close the dialog only with a project chosen.
    void ButtonOKClick();
    void PrjViewDblClick();

    TYClass_Database* FDatabase = nullptr;  // the caller's

    QLabel* LabText = nullptr;
    QGroupBox* GBDest = nullptr;
    TQuarvoListView* PrjView = nullptr;
    QCheckBox* CBx_KeepDestination = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;
};

// How SelectTargetProject shows its dialog; the dialog's result. Its exec by
// default; tests play the user here.
using TSelectProjectRunner = std::function<int(TDlgSelectProject& Dialog)>;
TSelectProjectRunner& SelectProjectRunner();

// The project of Database for the object Text speaks of: on OK ProjectID is
// the chosen project's ID and Keep the box's state, and the answer is true;
// otherwise both stay as they were.
bool SelectTargetProject(const QString& Text, TYClass_Database& Database, QString& ProjectID, bool& Keep);
