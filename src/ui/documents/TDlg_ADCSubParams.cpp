/*
 * Maps an owner kind to three checked and three enabled flags and offers them as check boxes in a
 * modal dialog. SetLevels copies the flags into the boxes in the constructor and again at each
 * show, so a box changed before the dialog appears loses that change. ExecuteADCSubParams keeps
 * the dialog on the stack, runs it and hands the state of its controls back through references.
 */
#include "ui/documents/TDlg_ADCSubParams.h"

#include "core/TY_Resources.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TADCSubLevels ADC_SubLevelsFor(TADC_TreeEntryType InitialType)
{
    TADCSubLevels l;
    switch (InitialType) {
    case AdcTet_Database:
        // The flags start false, so a case names just the true ones. Enabled[0] stays false here:
        // the first box is ticked but cannot be unticked.
        l.Checked[0] = l.Checked[1] = l.Checked[2] = true;
        l.Enabled[1] = l.Enabled[2] = true;
        break;
    case AdcTet_Project:
        l.Checked[1] = l.Checked[2] = true;
        l.Enabled[2] = true;
        break;
    // Other kinds get the last level alone, ticked and locked, so OK yields false, false, true for
    // the three levels.
    default: l.Checked[2] = true; break;
    }
    return l;
}

TDlg_ADCSubParams::TDlg_ADCSubParams(TADC_TreeEntryType AInitialType, QWidget* Parent)
    : TQuarvoDlgForm(Parent), InitialType(AInitialType)
{
    setWindowTitle(GetResString(2925));
    auto* top = new QVBoxLayout(this);
    LBHint = new QLabel(GetResString(2926), this);
    CB1 = new QCheckBox(GetResString(2591), this);
    CB2 = new QCheckBox(GetResString(2330), this);
    CB3 = new QCheckBox(GetResString(1287), this);
    LBObj = new QLabel(GetResString(2927), this);
    RB1 = new QRadioButton(GetResString(2928), this);
    RB2 = new QRadioButton(GetResString(2929), this);
    // Radio buttons under one parent exclude each other, so RB2 alone tells the choice when the
    // result is read.
    RB1->setChecked(true);
    for (QWidget* w : std::initializer_list<QWidget*>{LBHint, CB1, CB2, CB3, LBObj, RB1, RB2})
        top->addWidget(w);
    auto* buttons = new QHBoxLayout;
    auto* ok = new QPushButton(GetResString(1651), this);
    auto* cancel = new QPushButton(GetResString(1652), this);
    auto* help = new QPushButton(GetResString(2684), this);
    ok->setDefault(true);
    buttons->addStretch();
    for (QPushButton* b : {ok, cancel, help})
        buttons->addWidget(b);
    top->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(help, &QPushButton::clicked, this, [this] { CallHelp(); });
    SetLevels();
}

void TDlg_ADCSubParams::SetLevels()
{
    const TADCSubLevels l = ADC_SubLevelsFor(InitialType);
    QCheckBox* boxes[3] = {CB1, CB2, CB3};
    for (int i = 0; i < 3; ++i) {
        boxes[i]->setChecked(l.Checked[i]);
        boxes[i]->setEnabled(l.Enabled[i]);
    }
}

void TDlg_ADCSubParams::showEvent(QShowEvent* Event)
{
    // The radio buttons are not reset here and keep their state when the dialog is shown again.
    SetLevels();
    TQuarvoDlgForm::showEvent(Event);
}

bool ExecuteADCSubParams(TADC_TreeEntryType InitialType, QPoint At, bool& Projects, bool& Objects,
                         bool& MeasuringPoints, bool& AllObjects, QWidget* Parent)
{
    TDlg_ADCSubParams dialog(InitialType, Parent);
    dialog.MoveToPosition(At, ewpt_Center);
    // On Cancel the caller's four variables keep their values. On OK disabled boxes are read as
    // well, which is how the locked levels reach the caller.
    if (dialog.exec() != QDialog::Accepted) return false;
    Projects = dialog.CB1->isChecked();
    Objects = dialog.CB2->isChecked();
    MeasuringPoints = dialog.CB3->isChecked();
    AllObjects = dialog.RB2->isChecked();
    return true;
}
