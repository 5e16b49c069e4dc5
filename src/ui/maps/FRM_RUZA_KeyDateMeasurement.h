// The key-date generator's frame: the key date and the tolerance in days
// (no change code: the preview does not depend on them) and the parameter
// (change code 315), whose button offers the numeric parameters of the
// map's database to choose from.
#pragma once

#include "ui/framework/frames/Y3BFrame.h"

class QDateEdit;
class QSpinBox;
class TQuarvoButtonEdit;
class TQuarvoLabel;
class TYClass_RUZA_KeyDateMeasurement;

class TYFRM_RUZA_KeyDateMeasurement : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_RUZA_KeyDateMeasurement)
public:
    explicit TYFRM_RUZA_KeyDateMeasurement(QWidget* Parent = nullptr);
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;
    // The button: the choice of a parameter; false when none was chosen.
    bool ChooseParameter();

    TQuarvoLabel* LB_Date;
    QDateEdit* Edit_Date;
    TQuarvoLabel* LB_Tolerance;
    QSpinBox* Spin_Tolerance;
    TQuarvoLabel* LB_Days;
    TQuarvoLabel* LB_Parameter;
    TQuarvoButtonEdit* BtnEdit_ParameterName;

protected:
    void FillEdits() override;

private:
    TYClass_RUZA_KeyDateMeasurement* KeyDate() const;
};
