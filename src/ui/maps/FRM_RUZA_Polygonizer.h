// The polygonizer's frame: decimals, tolerance (shown with the decimals),
// the field name and the no-data and split options; each change posts
// change code 315.
#pragma once

#include "ui/framework/frames/Y3BFrame.h"

class QCheckBox;
class QDoubleSpinBox;
class QLineEdit;
class QSpinBox;
class TQuarvoLabel;
class TYClass_RUZA_Polygonizer;

class TYFRM_RUZA_Polygonizer : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_RUZA_Polygonizer)
public:
    explicit TYFRM_RUZA_Polygonizer(QWidget* Parent = nullptr);
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    TQuarvoLabel* LB_Decimals;
    TQuarvoLabel* LB_FieldName;
    TQuarvoLabel* LB_Tolerance;
    QCheckBox* Cbx_IgnoreNoData;
    QCheckBox* Cbx_SplitShapes;
    QSpinBox* SpinEdit_Decimals;
    QDoubleSpinBox* SpinEdit_Tolerance;
    QLineEdit* Edit_AttributeField;

protected:
    void FillEdits() override;

private:
    TYClass_RUZA_Polygonizer* Polygonizer() const;
    void ShowTolerance();
};
