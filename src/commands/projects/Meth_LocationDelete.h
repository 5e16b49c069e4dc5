// The method window that deletes one location (ident 41 on an object node)
// after the user confirms it, naming the measurement values and documents
// that go with it; a write-protected location is refused before the window
// shows. The same window is the object data editor's confirmation
// (ShowLocationDeleteDialog). The query node deletes the location.
#pragma once

#include "ui/main/TQuarvoMethodForm.h"

#include <functional>

class QLabel;
class QPushButton;
class TYClass_Database;
class TYOMDB_Object;

class TMethLocationDelete : public TQuarvoMethodForm {
    Q_OBJECT
public:
    explicit TMethLocationDelete(QWidget* Parent = nullptr);

    void InitMethodForm() override;
    void DoneMethodForm() override;
    bool PrepareNode() override;
    void ExecuteModalOK(bool& TreeFocus) override;
    qint32 GetHelpID() const override { return 184; }
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    // Shows the name and the two detail lines; false (after 2618 for a
    // write-protected location) when the location may not be deleted.
    bool PrepareDialog(const QString& DisplayName);

    TYOMDB_Object* LocObj = nullptr;       // not owned
    TYClass_Database* Database = nullptr;  // not owned
    QString DProjectID;
    qint32 DObjectID = 0;

    QLabel* Lb_Caption = nullptr;
    QLabel* LabQuestion = nullptr;
    QLabel* LabName = nullptr;
    QLabel* LabNoUndo = nullptr;
    QLabel* LabSubObjects = nullptr;
    QLabel* Img_Measurements = nullptr;
    QLabel* LabMeasurements = nullptr;
    QLabel* Img_Documents = nullptr;
    QLabel* LabDocuments = nullptr;
    QPushButton* BtnYes = nullptr;
    QPushButton* BtnNo = nullptr;
    QPushButton* ButtonHelp = nullptr;
};

// How ShowLocationDeleteDialog shows its window; the dialog's result (1 for
// Yes). The dialog's exec by default; tests play the user here.
using TLocationDeleteDialogRunner = std::function<int(TMethLocationDelete& Form)>;
TLocationDeleteDialogRunner& LocationDeleteDialogRunner();

// The confirmation of the object data editor, outside the method
// framework: true when the user answered Yes and the location (with its
// measurements and documents, and out of the object groups) was deleted.
bool ShowLocationDeleteDialog(TYClass_Database& Database, const QString& DisplayName,
                              const QString& ProjectID, qint32 LocationID);
