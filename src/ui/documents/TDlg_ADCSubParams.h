// The enclosed-objects dialog: which levels of objects enclosed in the
// manager's owner are shown (projects, objects, measuring points), and
// whether all of them or only those with documents.
#pragma once

#include "core/legacy/SignRecords.h"
#include "ui/framework/controls/TQuarvoSubForm.h"

class QCheckBox;
class QLabel;
class QRadioButton;

// The check boxes by the owner's kind: checked and enabled.
struct TADCSubLevels {
    bool Checked[3] = {false, false, false};
    bool Enabled[3] = {false, false, false};
};
TADCSubLevels ADC_SubLevelsFor(TADC_TreeEntryType InitialType);

class TDlg_ADCSubParams : public TQuarvoDlgForm {
    Q_OBJECT
public:
    explicit TDlg_ADCSubParams(TADC_TreeEntryType InitialType, QWidget* Parent = nullptr);
    qint32 GetHelpID() const override { return 2022; }
    TADC_TreeEntryType InitialType;
    QLabel* LBHint = nullptr;
    QCheckBox* CB1 = nullptr;
    QCheckBox* CB2 = nullptr;
    QCheckBox* CB3 = nullptr;
    QLabel* LBObj = nullptr;
    QRadioButton* RB1 = nullptr;
    QRadioButton* RB2 = nullptr;
    // The check boxes by InitialType (on every activation).
    void SetLevels();

protected:
    void showEvent(QShowEvent* Event) override;
};

// False on Cancel; on OK the levels and whether all enclosed objects are
// wanted. The dialog is centred on the point.
bool ExecuteADCSubParams(TADC_TreeEntryType InitialType, QPoint At, bool& Projects, bool& Objects,
                         bool& MeasuringPoints, bool& AllObjects, QWidget* Parent = nullptr);
