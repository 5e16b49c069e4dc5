// The method window that creates a location (ident 39): the user picks an
// object type and may let the type's standard measurement programmes be
// created; started with digitize parameters it creates the location at the
// given coordinates with the given field values, in a project the caller or
// the user names. A thin form over Meth_LocationCreateRules; the creation
// itself is the objects access's.
#pragma once

#include "commands/projects/Meth_LocationCreateRules.h"
#include "core/TY_Quarvo.h"
#include "ui/main/TQuarvoMethodForm.h"

#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidgetItem;
class TQuarvoCxNumericEdit;
class TQuarvoListView;
class TYClass_Database;
class TYClass_DatabaseProject;
class TYClass_DBData_Object;
class TYOMDB_Database;
class TYOMDB_Object;
class TYOMDB_ObjectQuery;

class TMethLocationCreate : public TQuarvoMethodForm {
    Q_OBJECT
public:
    explicit TMethLocationCreate(QWidget* Parent = nullptr);
    ~TMethLocationCreate() override;

    void InitMethodForm() override;
    void CreateHintsAndTags() override;
    void DoneMethodForm() override;
    // A text (TYClass_String) read as ini text; see ReadDigitizeParams.
    void AssignStartParams(TY_Quarvo* Params) override;
    bool PrepareNode() override;
    bool ExecuteWithoutShow() override;
    void ExecuteModalOK(bool& TreeFocus) override;
    qint32 GetHelpID() const override { return 143; }
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    // OK: disabled while the creation runs; the window closes on success.
    void ButtonOKClick();
    // The creation of OK and of a double click on the type list: true when
    // a location was made. Nothing happens without a selected type.
    bool CreateLocation();
    // Selects the type's entry (by descriptor) and updates the panels.
    bool SelectObjectType(const QString& Descriptor);
    QString SelectedObjectType() const;
    // The project selected in the project list; empty when none.
    QString SelectedProject() const;
    // The information request's identifier for the chosen year and project,
    // shown in the name field.
    void RefreshInformationRequest();

    TYOMDB_Database* DBNode = nullptr;          // not owned
    TYClass_Database* Database = nullptr;       // not owned
    TYClass_DatabaseProject* PrjObj = nullptr;  // not owned
    qint32 CreatedLocID = -1;
    QString UsedPrjID;
    TYOMDB_ObjectQuery* FQueryNode = nullptr;  // not owned
    TYOMDB_Object* NewObjectNode = nullptr;    // not owned
    bool CreateUnique = false;
    QuarvoPtr<TYClass_DBData_Object> FDBData_Object;
    bool RUZADigitize = false;
    std::unique_ptr<TDigitizeData> DigitizeData;
    // Where the measurement-programme panel learns about the selected type.
    std::function<TMesProgramFacts(TYClass_Database* Database, const QString& ObjectTypeDesc)>
        MesProgramFacts = MesProgramFactsOf;

    QLabel* Lb_Caption = nullptr;
    QLabel* LBHelp = nullptr;
    QWidget* Panel_Types = nullptr;
    QGroupBox* GB_Types = nullptr;
    TQuarvoListView* LV_ObjectTypes = nullptr;
    QWidget* Panel_MesProgram = nullptr;
    QLabel* Lb_MesProgramCaption = nullptr;
    QLabel* Lb_MesProgramHelp = nullptr;
    QCheckBox* CB_MesProgram = nullptr;
    QLabel* Lb_MesProgramInfo = nullptr;
    QWidget* Panel_Digitize = nullptr;
    QGroupBox* GB_Project = nullptr;
    TQuarvoListView* LV_Projects = nullptr;
    QGroupBox* GB_Info = nullptr;
    QLabel* Lb_Info = nullptr;
    QGroupBox* GB_ObjectData = nullptr;
    QLabel* Lab_X = nullptr;
    TQuarvoCxNumericEdit* Edit_X = nullptr;
    QLabel* Lab_Y = nullptr;
    TQuarvoCxNumericEdit* Edit_Y = nullptr;
    QLabel* Lab_Name = nullptr;
    QLineEdit* Edit_Name = nullptr;
    QComboBox* CB_Year = nullptr;
    QPushButton* BtnOK = nullptr;
    QPushButton* BtnCancel = nullptr;
    QPushButton* ButtonHelp = nullptr;

    // The window's heights: without digitize parameters, and the digitize
    // layout before its type panel goes or its project list comes.
    static constexpr int kFormHeight = 560;
    static constexpr int kDigitizeFormHeight = 520;
    static constexpr int kFormWidth = 520;

private:
    void FillObjectTypes();
    void ObjectTypeChanged();
    void ShowDigitizePanel();
    void ProjectClicked(QTreeWidgetItem* Item);
    // "caption" + ": " + the project's list caption, or the ID itself.
    QString ProjectInfoText(quint32 CaptionResID, const QString& ProjectID) const;
    bool InformationRequestMode() const;
    // The location in the project (empty: a unique location ID); its ID.
    qint32 NewLocation(const QString& ObjectType, QString& ProjectID, bool WithLink, const QString& Inv,
                       const QString& InvT);
    // The digitized values into the new location; a failure deletes it.
    void FillDigitizedLocation(const QString& ProjectID, qint32 LocationID);
    bool CreateDigitizedLocation(const QString& ObjectType);
    void ShowCreatedLocation();
};
