// The method window that recalculates the object-type formulas of many
// locations and saves them (ident 169): every location of a database, or
// the locations an object query found; for a query whose object type has
// layer descriptions it can instead generate the standardised layer
// descriptions. Only an expanded node is accepted. The window stays open
// after a run.
#pragma once

#include "ui/main/TQuarvoMethodForm.h"

class QCheckBox;
class QLabel;
class QPushButton;
class TYClass_Database;
class TYClass_YQQuery;

class TMeth_ObjectCalculateFormulas : public TQuarvoMethodForm {
    Q_OBJECT
public:
    explicit TMeth_ObjectCalculateFormulas(QWidget* Parent = nullptr);

    void InitMethodForm() override;
    void DoneMethodForm() override;
    bool PrepareNode() override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    // "Calculation": the run, then 10403.
    void ButtonOKClick();
    // Either check box: the help text and the overwrite box follow
    // "Generate layer description".
    void cbx_CreateGDescClick();

    TYClass_Database* FCurrentDatabase = nullptr;  // not owned
    TYClass_YQQuery* FCurrentQuery = nullptr;      // not owned
    bool FUseQuery = false;

    QLabel* Lb_Caption = nullptr;
    QLabel* LBHelp = nullptr;
    QWidget* Panel_GroundDescription = nullptr;
    QCheckBox* cbx_CreateGDesc = nullptr;
    QCheckBox* cbx_OverwriteUser = nullptr;
    QPushButton* BtnCalculate = nullptr;
    QPushButton* BtnClose = nullptr;
};
