// The small definition frames of a geotechnical input property: its text
// definition (free text, enumeration or dictionary, the length, the input
// variants), its file-name definition, one of its visibility dependencies,
// and a reference to an input property with what the referenced property is.
// None of them reports a change type; every change is written at once.
#pragma once

#include "ui/framework/frames/Y3BFrame.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;
class TQuarvoSpinEdit;
class TYClass_InputProperty;

class TYFRM_InputPropertyString : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_InputPropertyString)
public:
    explicit TYFRM_InputPropertyString(QWidget* Parent = nullptr);
    void Enabling();

    QRadioButton* RB_FreeText = nullptr;
    QRadioButton* RB_Enum = nullptr;
    QRadioButton* RB_Dictionary = nullptr;
    QPlainTextEdit* MeEnum = nullptr;
    QLabel* LB_Lenght = nullptr;
    TQuarvoSpinEdit* Spin_Length = nullptr;
    QLabel* LBDef = nullptr;
    QLineEdit* EDDef = nullptr;
    QLabel* LBInput = nullptr;
    QCheckBox* CBConstant = nullptr;
    QRadioButton* RBDConstant = nullptr;
    QCheckBox* CBList = nullptr;
    QRadioButton* RBDList = nullptr;
    QCheckBox* CBNoValue = nullptr;
    QRadioButton* RBDNoValue = nullptr;
    QCheckBox* CBAuto = nullptr;
    QRadioButton* RBDAuto = nullptr;

protected:
    void FillEdits() override;

private:
    QButtonGroup* FTypeGroup = nullptr;
    QButtonGroup* FDefaultGroup = nullptr;
};

class TYFRM_InputPropertyFileName : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_InputPropertyFileName)
public:
    explicit TYFRM_InputPropertyFileName(QWidget* Parent = nullptr);

    QRadioButton* RBIn = nullptr;
    QRadioButton* RBOut = nullptr;
    QLabel* LBExt = nullptr;
    QLineEdit* EDExt = nullptr;
    QCheckBox* CBNoValue = nullptr;

protected:
    void FillEdits() override;
};

class TYFRM_InputPropertyDependence : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_InputPropertyDependence)
public:
    explicit TYFRM_InputPropertyDependence(QWidget* Parent = nullptr);

    QLabel* LBName = nullptr;
    QLineEdit* EDName = nullptr;
    QLabel* LBExp = nullptr;
    QPlainTextEdit* ExpMemo = nullptr;
    QGroupBox* GBType = nullptr;
    QRadioButton* RB_Visibility = nullptr;

protected:
    void FillEdits() override;
};

class TYFRM_InputPropertyRef : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_InputPropertyRef)
public:
    explicit TYFRM_InputPropertyRef(QWidget* Parent = nullptr);
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;
    // The labels of the referenced property; a reference whose property is
    // gone shows empty labels, no selection, and the name box marked.
    void RefreshInformation();
    // Whether the referenced property exists (false also for an empty reference).
    bool ReferenceFound() const { return FFound; }

    QLabel* LBM = nullptr;
    QComboBox* CbxName = nullptr;
    QGroupBox* Group1 = nullptr;
    QLabel* LBGUID = nullptr;
    QLabel* LBD = nullptr;
    QLabel* LB_Comment = nullptr;
    QLabel* LB_TypeHelp = nullptr;
    QLabel* LB_Type = nullptr;
    QGroupBox* GBSectionV = nullptr;
    QRadioButton* RBVNo = nullptr;
    QRadioButton* RBVI = nullptr;
    QRadioButton* RBVIE = nullptr;
    QRadioButton* RBVD = nullptr;
    QRadioButton* RBVDE = nullptr;
    QCheckBox* CBAuto = nullptr;
    QCheckBox* CBAutoIsDefault = nullptr;

protected:
    void FillEdits() override;

private:
    QButtonGroup* FSeriesGroup = nullptr;
    bool FFound = false;
};

// The text of an input property's type: 3444, 3445, 3446 or 6464.
QString InputPropertyTypeText(quint8 PropertyType);
