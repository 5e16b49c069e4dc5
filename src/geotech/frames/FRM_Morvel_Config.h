// The frames of the geotechnical configuration's items in the class editor:
// the configuration root (version, XML export), analysis definitions,
// models, norms, ground behaviours, foundation-type references, foundation
// classes and types, and parameter translations. Each writes a control's
// content into its object at once; name edits refresh the tree's name.
#pragma once

#include "ui/framework/frames/Y3BFrame.h"

// Declares the property frames through which the class editor shows and edits one configuration
// item at a time. They derive from TY3PropertyFrame and override FillEdits to bring the item's
// values into the controls. An item is bound with SetPropertyClassObject, and SetupEdits follows
// before the controls are read or used. After that, data flows the other way: a user edit in a
// control goes straight into the bound object. The controls are public members, and the tests read
// and drive them directly.
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TQuarvoSpinEdit;

class TYFRM_Morvel_Config : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_Morvel_Config)
public:
    explicit TYFRM_Morvel_Config(QWidget* Parent = nullptr);
    void BTXMLClick();

    QLabel* LBVersion = nullptr;
    QLineEdit* EDVersion = nullptr;
    QPushButton* BTXML = nullptr;

protected:
    void FillEdits() override;
};

class TYFRM_Morvel_Analyse : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_Morvel_Analyse)
public:
    explicit TYFRM_Morvel_Analyse(QWidget* Parent = nullptr);
    void OnTypeClick();
    void CbxDepAnalysisChange();

    QLineEdit* EDName = nullptr;
    QLineEdit* EDXMLName = nullptr;
    QLabel* LBGUID = nullptr;
    QRadioButton* RBBasic = nullptr;
    // Choosing this sets the process type ganltp_postprocessing; the tree then drops the node of
    // the models and connects that of the result types. RBBasic brings the models back.
    QRadioButton* RBPostProc = nullptr;
    QLineEdit* EDUser = nullptr;
    QCheckBox* CBActive = nullptr;
    QLineEdit* EDExecName = nullptr;
    QLineEdit* EDVersion = nullptr;
    // Holds one entry more than there are analyses. Entry 0 is the empty one, and the other
    // entries carry an analysis GUID as item data, so the choice is stored by GUID and not by
    // name.
    QComboBox* CbxDepAnalysis = nullptr;

protected:
    void FillEdits() override;
};

class TYFRM_Morvel_Analyse_Model : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_Morvel_Analyse_Model)
public:
    explicit TYFRM_Morvel_Analyse_Model(QWidget* Parent = nullptr);

    QLineEdit* EDName = nullptr;
    QLineEdit* EDXMLName = nullptr;
    QGroupBox* GBInfo = nullptr;
    QLabel* LBGUID = nullptr;

protected:
    void FillEdits() override;
};

class TYFRM_Morvel_Analyse_Norm : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_Morvel_Analyse_Norm)
public:
    explicit TYFRM_Morvel_Analyse_Norm(QWidget* Parent = nullptr);

    QLabel* LBGuid = nullptr;
    // Drops trailing blanks but keeps leading ones: " EC7  " is stored as " EC7".
    QLineEdit* EDName = nullptr;
    QLineEdit* EDXMLName = nullptr;
    QCheckBox* CBDefault = nullptr;
    QCheckBox* CBIsActive = nullptr;
    QCheckBox* Check_Analysis = nullptr;
    QCheckBox* Check_GroundModel = nullptr;
    // Its state is stored as the norm's UseForExclusiveFoundation.
    QCheckBox* Check_Foundation = nullptr;

protected:
    void FillEdits() override;
};

class TYFRM_Morvel_Analyse_GM_GBehaviour : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_Morvel_Analyse_GM_GBehaviour)
public:
    explicit TYFRM_Morvel_Analyse_GM_GBehaviour(QWidget* Parent = nullptr);

    QComboBox* CB_GroundBehaviour = nullptr;
    TQuarvoSpinEdit* EDOrder = nullptr;

protected:
    void FillEdits() override;
};

class TYFRM_Morvel_Analyse_FD_Type : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_Morvel_Analyse_FD_Type)
public:
    explicit TYFRM_Morvel_Analyse_FD_Type(QWidget* Parent = nullptr);

    // Entries carry the foundation type's GUID as item data; that GUID is what the reference
    // stores.
    QComboBox* CbxName = nullptr;

protected:
    void FillEdits() override;
};

class TYFRM_Morvel_FoundationClass : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_Morvel_FoundationClass)
public:
    explicit TYFRM_Morvel_FoundationClass(QWidget* Parent = nullptr);

    QLineEdit* EDName = nullptr;
    QCheckBox* CBActive = nullptr;
    QPushButton* BTRefreshPreDef = nullptr;

protected:
    void FillEdits() override;
};

class TYFRM_Morvel_FoundationType : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_Morvel_FoundationType)
public:
    explicit TYFRM_Morvel_FoundationType(QWidget* Parent = nullptr);
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;
    void Enabling();

    QLineEdit* EDName = nullptr;
    QLineEdit* EDGenName = nullptr;
    QLineEdit* EDXMLPName = nullptr;
    QLineEdit* EDXMLName = nullptr;
    QCheckBox* CB_UseExtProps = nullptr;
    // Enabled while CB_UseExtProps is ticked. Unticking leaves the text in both the control and
    // the object, so ticking again loses nothing.
    QLineEdit* EDSublevelName = nullptr;
    QRadioButton* RBNo = nullptr;
    QRadioButton* RBSpudcan = nullptr;

protected:
    void FillEdits() override;
};

class TYFRM_Morvel_ParameterTranslation : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_Morvel_ParameterTranslation)
public:
    explicit TYFRM_Morvel_ParameterTranslation(QWidget* Parent = nullptr);

    QLineEdit* EDXMLName = nullptr;
    // Trimmed at both ends, unlike a norm's name: "  Bearing value " is stored as "Bearing value".
    QLineEdit* EDDisplName = nullptr;

protected:
    void FillEdits() override;
};
