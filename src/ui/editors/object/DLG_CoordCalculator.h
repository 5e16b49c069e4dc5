// The coordinate calculator of the object editor: the object's position
// converted from its own system into a target system the user chooses. The
// target starts at the code remembered by the system selection (default
// 4326); after OK the caller reads XCOORD, YCOORD and EPSGCode.
#pragma once

#include "ui/framework/controls/TQuarvoSubForm.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class TQuarvoSpinEdit;
class TYClass_QuarvoObject;

class TDLG_CoordCalculator : public TQuarvoDlgForm {
    Q_OBJECT
public:
    explicit TDLG_CoordCalculator(QWidget* Parent = nullptr);
    ~TDLG_CoordCalculator() override;

    void SetupEdits(TYClass_QuarvoObject& AQuarvoObject);

    double XCOORD() const;
    double YCOORD() const;
    int EPSGCode() const;

    // The target's button: the system selection, forced.
    void BtnEdit_EPSGButtonClick();
    // Raises the conversion's error; the outputs then stay as they were.
    void Btn_CalculateClick();

    TQuarvoSpinEdit* Edit_InputX = nullptr;
    TQuarvoSpinEdit* Edit_InputY = nullptr;
    QLineEdit* Edit_SourceEPSG = nullptr;
    QLabel* LB_SourceCSName = nullptr;
    QLabel* LB_DestCSName = nullptr;
    QLineEdit* BtnEdit_EPSG = nullptr;
    QToolButton* BtnEdit_EPSGButton = nullptr;
    QPushButton* Btn_Calculate = nullptr;
    TQuarvoSpinEdit* Edit_OutputX = nullptr;
    TQuarvoSpinEdit* Edit_OutputY = nullptr;
    QLineEdit* Edit_OutputEPSG = nullptr;
    QPushButton* ButtonOK = nullptr;

    void SetControlText() override;

private:
    void UpdateCalculatorButtons();
    static QString SystemName(int AEPSG);

    QGroupBox* FGroup_Input = nullptr;
    QGroupBox* FGroup_DestCS = nullptr;
    bool FInSetup = false;
    TYClass_QuarvoObject* FQuarvoObject = nullptr;
};
