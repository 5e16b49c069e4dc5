// The method window that organises the mixed samples of an opened project
// (ident 134 on a project node): a mixed sample is a location of the type
// "SMPMIXED" whose member table lists samples of other locations of the
// project. It creates and deletes mixed samples and adds or removes their
// members (chosen in TDlgSamplesSelect). A thin form over
// Meth_DBSampleMixerRules; loading, storing and deleting are the objects
// access's.
#pragma once

#include "core/TY_Quarvo.h"
#include "ui/main/TQuarvoMethodForm.h"

class QLabel;
class QListWidget;
class QPushButton;
class TYClass_Database;
class TYClass_DatabaseProject;
class TYClass_DBData_Object;
class TYClass_QuarvoObject;
class TYClass_Table;
class TYOMDB_Project;

class TSampleMixer : public TQuarvoMethodForm {
    Q_OBJECT
public:
    explicit TSampleMixer(QWidget* Parent = nullptr);
    ~TSampleMixer() override;

    void InitMethodForm() override;
    void DoneMethodForm() override;
    bool PrepareNode() override;
    void SetControlStatus() override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    // The three tables read again.
    void ReadTables();
    // The list of mixed samples from FTable_LocRegMix.
    void FillMixedSamples();
    // Loads the mixed sample of the list entry and lists its members; none
    // for -1.
    void ShowMixedSample(int Index);
    void BtnCreateClick();
    void BtnDeleteClick();
    void BtnAddMembersClick();
    void BtnDeleteMembersClick();
    // The project's ID.
    QString ProjectID() const;

    TYClass_Database* FDatabase = nullptr;          // not owned
    TYClass_DatabaseProject* FProject = nullptr;    // not owned
    TYOMDB_Project* FProjectNode = nullptr;         // not owned
    QuarvoPtr<TYClass_QuarvoObject> FQuarvoObject;  // the mixed sample shown
    QuarvoPtr<TYClass_DBData_Object> FDBData_Object;
    QuarvoPtr<TYClass_Table> FTable_LocReg;
    QuarvoPtr<TYClass_Table> FTable_LocRegMix;
    QuarvoPtr<TYClass_Table> FTable_PrbReg;

    QLabel* Lb_Caption = nullptr;
    QLabel* LBHelp = nullptr;
    QListWidget* LB_MixedSamples = nullptr;
    QListWidget* LB_Members = nullptr;
    QPushButton* BtnCreate = nullptr;
    QPushButton* BtnDelete = nullptr;
    QPushButton* BtnAddMembers = nullptr;
    QPushButton* BtnDeleteMembers = nullptr;
    QPushButton* ButtonHelp = nullptr;

private:
    // The loaded mixed sample's row in FTable_LocRegMix; -1 when none.
    int FShownIndex = -1;
    // The help picture's sample states: every button enabled.
    bool FHelpSample = false;
};
