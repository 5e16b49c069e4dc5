// The frames of an input-property definition, of a geotechnical unit and of
// a geotechnical unit system in the configuration's tree. Each writes its
// controls' content into the object at once.
#pragma once

#include "ui/framework/frames/Y3BFrame.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;

// Page of an input-property definition. Its type buttons and group switch also act on other parts:
// the first refreshes the tree's child nodes, the second enables the group controls.
class TYFRM_InputProperty : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_InputProperty)
public:
    explicit TYFRM_InputProperty(QWidget* Parent = nullptr);
    // Fills in sample content in place of an object's data.
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    // The handlers are parameterless, although some signals carry a text or a state: each reads
    // its control directly, so it may also be called from code.
    void EDMacroNameChange();
    void EDDescChange();
    void EDXMLNameChange();
    void EDNameChange();
    void EDHintChange();
    void OnTypeClick();
    void CBParamGroupClick();
    void EDParamsButtonClick();

    // Created in the constructor with the frame as parent, so Qt deletes them along with it.
    QLabel* LBGUID = nullptr;
    QLabel* LBM = nullptr;
    QLineEdit* EDMacroName = nullptr;
    QLabel* LBD = nullptr;
    QLineEdit* EDDesc = nullptr;
    QLabel* LBHint = nullptr;
    QPlainTextEdit* EDHint = nullptr;
    QLabel* LBXMLName = nullptr;
    QLineEdit* EDXMLName = nullptr;
    QRadioButton* RBNum = nullptr;
    QRadioButton* RBAlpha = nullptr;
    QRadioButton* RBFileName = nullptr;
    QRadioButton* RBDate = nullptr;
    QCheckBox* CBParamGroup = nullptr;
    QLabel* LBParams = nullptr;
    QLineEdit* EDParams = nullptr;
    QLabel* LBName = nullptr;
    QLineEdit* EDName = nullptr;

protected:
    // Leaves the controls unchanged when the bound object is of another type.
    void FillEdits() override;

private:
    void GroupEnabling();
};

// Page of a unit; a change of either name also refreshes the class name.
class TYFRM_Morvel_Unit : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_Morvel_Unit)
public:
    explicit TYFRM_Morvel_Unit(QWidget* Parent = nullptr);
    void EDLongNameChange();
    void EDShortNameChange();

    QLabel* LBGUID = nullptr;
    QLabel* LBLongName = nullptr;
    QLineEdit* EDLongName = nullptr;
    QLabel* LBShortName = nullptr;
    QLineEdit* EDShortName = nullptr;

protected:
    void FillEdits() override;
};

// Page of a unit system, with one flag for each of the three uses it is valid for.
class TYFRM_Morvel_UnitSystem : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_Morvel_UnitSystem)
public:
    explicit TYFRM_Morvel_UnitSystem(QWidget* Parent = nullptr);
    void EDNameChange();
    void EDCommentChange();
    void CBGMClick();
    void CBFDClick();
    void CBANClick();

    QLabel* LBGUID = nullptr;
    QLabel* LBName = nullptr;
    QLineEdit* EDName = nullptr;
    QLabel* LBComment = nullptr;
    QLineEdit* EDComment = nullptr;
    QLabel* LBValid = nullptr;
    QCheckBox* CBGM = nullptr;
    QCheckBox* CBFD = nullptr;
    QCheckBox* CBAN = nullptr;

protected:
    void FillEdits() override;
};
