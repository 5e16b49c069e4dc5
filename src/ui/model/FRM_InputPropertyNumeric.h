// The frame of a numeric definition of a geotechnical input property: the
// unit (free text, or one of the configuration's units and unit systems),
// decimals, the valid and the recommended range, defaults and spin step, an
// enumeration, the input variants the user may choose and the default one,
// and the depth profile. Every change is written at once; the class's own
// check decides whether the frame is valid and its message is shown below.
#pragma once

#include "ui/framework/frames/Y3BFrame.h"

#include <array>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;
class QWidget;
class TQuarvoButtonEdit;
class TQuarvoSpinEdit;
class TYClass_InputPropertyNumeric;
class TYClass_Morvel_Config;

class TYFRM_InputPropertyNumeric : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_InputPropertyNumeric)
public:
    explicit TYFRM_InputPropertyNumeric(QWidget* Parent = nullptr);

    void SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler) override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    // The configuration that holds the definition, found when it was bound.
    TYClass_Morvel_Config* MorvelConfig() const { return FConfig; }
    // The decimals of the value edits and what the allowed variants enable.
    void DecimalsAndEnabling();
    // The pick dialog of the unit systems (with a configuration only).
    void ChooseUnitSystems();
    // The lines of the enumeration that are no number (1-based), marked in the memo.
    QList<int> BadEnumerationLines() const { return FBadEnumLines; }

    QLabel* LBUnit = nullptr;
    QLineEdit* EDUnit = nullptr;
    QComboBox* CboUnitGUID = nullptr;
    QLabel* LBUSystem = nullptr;
    TQuarvoButtonEdit* EdUnitsSystems = nullptr;
    QLabel* LBDec = nullptr;
    TQuarvoSpinEdit* EdDec = nullptr;
    QLabel* LBMin = nullptr;
    TQuarvoSpinEdit* EDMin = nullptr;
    QCheckBox* CBMinE = nullptr;
    QLabel* LBMax = nullptr;
    TQuarvoSpinEdit* EDMax = nullptr;
    QCheckBox* CBMaxE = nullptr;
    QLabel* LBWarning = nullptr;
    QLabel* LBMinW = nullptr;
    TQuarvoSpinEdit* EdMinW = nullptr;
    QCheckBox* CBWMinE = nullptr;
    QLabel* LBMaxW = nullptr;
    TQuarvoSpinEdit* EdMaxW = nullptr;
    QCheckBox* CBWMaxE = nullptr;
    QLabel* LBDef = nullptr;
    TQuarvoSpinEdit* EdDef = nullptr;
    QCheckBox* CBWithoutDefault = nullptr;
    QLabel* LBDefList = nullptr;
    QLineEdit* EDDefList = nullptr;
    QLabel* LBSpin = nullptr;
    TQuarvoSpinEdit* EDSpin = nullptr;
    QLabel* LBEnum = nullptr;
    QPlainTextEdit* MeEnum = nullptr;
    QWidget* VariantPanel = nullptr;
    QLabel* LBInput = nullptr;
    QCheckBox* CBConstant = nullptr;
    QRadioButton* RBDConstant = nullptr;
    QCheckBox* CBList = nullptr;
    QRadioButton* RBDList = nullptr;
    QCheckBox* CBIncrement = nullptr;
    QRadioButton* RBDIncrement = nullptr;
    QCheckBox* CBStatistic = nullptr;
    QRadioButton* RBDStatistic = nullptr;
    QLineEdit* EDStats = nullptr;
    QCheckBox* CBNoValue = nullptr;
    QRadioButton* RBDNoValue = nullptr;
    QCheckBox* CBAuto = nullptr;
    QRadioButton* RBDAuto = nullptr;
    QCheckBox* CBNoVarCount = nullptr;
    QWidget* ProfilePanel = nullptr;
    QLabel* LBM = nullptr;
    QComboBox* CbxProfileParam = nullptr;
    QCheckBox* CBEditProfile = nullptr;
    // The class check's message, empty while the definition passes it.
    QLabel* LBCheck = nullptr;

protected:
    void FillEdits() override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    TYClass_InputPropertyNumeric* Numeric() const;
    // After every change: the check's message and the enumeration's marks.
    void ShowCheck();
    void MarkEnumeration();
    std::array<TQuarvoSpinEdit*, 6> ValueEdits() const;

    TYClass_Morvel_Config* FConfig = nullptr;  // not owned
    QButtonGroup* FDefaultGroup = nullptr;
    QList<int> FBadEnumLines;
};
