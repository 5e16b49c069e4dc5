// The frames of a ground-description configuration: a standard with its
// dictionaries, a property, a ground type, a property link and a mask
// header; and the text generation: description types, style-sheet sets,
// style sheets, default macros and the sample kinds. Every change is written
// at once; none of them reports a change code.
#pragma once

#include "ui/framework/frames/Y3BFrame.h"

// Each frame edits one object: SetPropertyClassObject binds it, SetupEdits brings its values into
// the controls through FillEdits, and from then on an input goes straight into the bound object.
// The getters hand out the controls so that callers can read or drive them; the frame keeps them
// in plain pointers that start as null. Some frames can also show sample values for the help, and
// the style-sheet sets refuse incomplete input in FrameIsValid. The two free functions check a
// dictionary descriptor and turn it into a file name.
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TQuarvoButtonEdit;
class TQuarvoMemo;
class TQuarvoSpinEdit;
class TYClass_LocalizeStrings;
class TYClass_UGL_Conf_Standard;

// A descriptor that may name a dictionary file: 1 to 8 of A-Z and 0-9.
bool IsValidUGLDictionaryDescriptor(const QString& Descriptor);
// "<syslib>/<descriptor>.YSD" for a valid descriptor in the system library
// folder, else empty.
QString UGLDictionaryFileName(const QString& SyslibFolder, const QString& Descriptor);

// The name and the dictionary texts are stored without their trailing blanks, while a leading
// blank of the name stays: " BS 5930  " is stored as " BS 5930".
class TYFRM_UGL_Conf_Standard : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_UGL_Conf_Standard)
public:
    explicit TYFRM_UGL_Conf_Standard(QWidget* Parent = nullptr);
    // Puts sample values into the controls without writing them to the bound object: a standard
    // named DIN keeps its name while the frame shows BS 5930.
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;
    TQuarvoSpinEdit* EDGUID() const { return FEDGUID; }
    QLineEdit* EDName() const { return FEDName; }
    QLineEdit* EDDictIB() const { return FEDDictIB; }
    QLineEdit* EDDictUS() const { return FEDDictUS; }
    QPushButton* BTCreateIB() const { return FBTCreateIB; }
    QPushButton* BTCreateUS() const { return FBTCreateUS; }
    QComboBox* Language() const { return FLanguage; }

protected:
    void FillEdits() override;

private:
    TYClass_UGL_Conf_Standard* Standard() const;
    QLineEdit* FEDName = nullptr;
    TQuarvoSpinEdit* FEDGUID = nullptr;
    QLineEdit* FEDDictIB = nullptr;
    QLineEdit* FEDDictUS = nullptr;
    QPushButton* FBTCreateIB = nullptr;
    QPushButton* FBTCreateUS = nullptr;
    // Each entry carries a translation type's ID as its data, so a language is found by ID and not
    // by position. A stored ID without an entry, such as 999, leaves the index at -1.
    QComboBox* FLanguage = nullptr;
};

class TYFRM_UGL_Conf_Property : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_UGL_Conf_Property)
public:
    explicit TYFRM_UGL_Conf_Property(QWidget* Parent = nullptr);
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;
    TQuarvoButtonEdit* EDName() const { return FEDName; }
    QLineEdit* EDDictionary() const { return FEDDictionary; }
    TQuarvoSpinEdit* EDGUID() const { return FEDGUID; }
    QLineEdit* EDDelis() const { return FEDDelis; }
    // Creates the file for the property's dictionary descriptor. An empty descriptor, "../X" or
    // "A.B" breaks the descriptor rule and brings a message instead of a file; an existing file is
    // overwritten only after Yes.
    QPushButton* BTCreate() const { return FBTCreate; }

protected:
    void FillEdits() override;

private:
    TQuarvoButtonEdit* FEDName = nullptr;
    QLineEdit* FEDDictionary = nullptr;
    TQuarvoSpinEdit* FEDGUID = nullptr;
    QLineEdit* FEDDelis = nullptr;
    QPushButton* FBTCreate = nullptr;
};

// The texts follow different rules: the name goes into the string of the user-interface language,
// the code keeps its blanks (" cm " stays as typed), and the macro is trimmed (" $1$ " becomes
// "$1$").
class TYFRM_UGL_Conf_GroundType : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_UGL_Conf_GroundType)
public:
    explicit TYFRM_UGL_Conf_GroundType(QWidget* Parent = nullptr);
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;
    TQuarvoButtonEdit* EDName() const { return FEDName; }
    QLineEdit* EDCode() const { return FEDCode; }
    TQuarvoSpinEdit* EDGUID() const { return FEDGUID; }
    QLineEdit* EDMacro() const { return FEDMacro; }

protected:
    void FillEdits() override;

private:
    // Clearing the name drops only the current language's string, so the next SetupEdits can show
    // another one, for example the English Sand.
    TQuarvoButtonEdit* FEDName = nullptr;
    QLineEdit* FEDCode = nullptr;
    TQuarvoSpinEdit* FEDGUID = nullptr;
    QLineEdit* FEDMacro = nullptr;
};

class TYFRM_UGL_Conf_PropertyLink : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_UGL_Conf_PropertyLink)
public:
    explicit TYFRM_UGL_Conf_PropertyLink(QWidget* Parent = nullptr);
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;
    // The typed ID is rounded and held within 0..100: 2.6 is stored as 3, 101 as 100 and -4 as 0.
    TQuarvoSpinEdit* EDGUID() const { return FEDGUID; }
    QCheckBox* CBMainVis() const { return FChecks[0]; }
    QCheckBox* CBMainReq() const { return FChecks[1]; }
    QCheckBox* CBSubVis() const { return FChecks[2]; }
    QCheckBox* CBSubReq() const { return FChecks[3]; }

protected:
    void FillEdits() override;

private:
    TQuarvoSpinEdit* FEDGUID = nullptr;
    // The getters rely on this order: main visible, main required, sub visible, sub required. A
    // new link starts with both visible boxes checked and both required boxes clear.
    QCheckBox* FChecks[4] = {};
};

class TYFRM_UGL_Conf_MaskHeader : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_UGL_Conf_MaskHeader)
public:
    explicit TYFRM_UGL_Conf_MaskHeader(QWidget* Parent = nullptr);
    // Binding must also give the header's MaskItem_Label to the embedded frame, so that title
    // edits land in the same header.
    void SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler) override;
    TQuarvoSpinEdit* EDGUID() const { return FEDGUID; }
    TY3PropertyFrame* SubFrameLabel() const { return FSubFrameLabel; }

protected:
    void FillEdits() override;

private:
    TQuarvoSpinEdit* FEDGUID = nullptr;
    // A TYFRM_MaskItem_Label held by its base type. It reports for itself: a new alignment or
    // border gives 201, while the header's own ID gives no code.
    TY3PropertyFrame* FSubFrameLabel = nullptr;
};

class TYFRM_UGL_Conf_DescriptionType : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_UGL_Conf_DescriptionType)
public:
    explicit TYFRM_UGL_Conf_DescriptionType(QWidget* Parent = nullptr);
    void SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler) override;
    QLineEdit* Name() const { return FName; }
    // Entry 0 is the default set; the special sets follow as name and bracketed macro, for example
    // Short [SHORT]. The macro is what gets stored, and a reference that fits no set shows as
    // index -1.
    QComboBox* Stylesheet() const { return FStylesheet; }
    QLineEdit* Macro() const { return FMacro; }
    TQuarvoMemo* EDMacro() const { return FEDMacro; }
    // A stored language without an entry, such as 555, shows entry 0, the automatic one, but stays
    // stored until another entry is chosen.
    QComboBox* TRC() const { return FTRC; }

protected:
    void FillEdits() override;

private:
    QLineEdit* FName = nullptr;
    QComboBox* FStylesheet = nullptr;
    QLineEdit* FMacro = nullptr;
    TQuarvoMemo* FEDMacro = nullptr;
    QComboBox* FTRC = nullptr;
};

// The standard's own set shows fixed texts with the name disabled and passes FrameIsValid; a
// special set can be edited, and its macro loses trailing blanks ("SPEC " becomes "SPEC").
class TYFRM_UGL_Conf_TransStyleSheets : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_UGL_Conf_TransStyleSheets)
public:
    explicit TYFRM_UGL_Conf_TransStyleSheets(QWidget* Parent = nullptr);
    // A special set needs a name and a macro (1035 otherwise).
    bool FrameIsValid(bool ShowErrorMessage) override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;
    QLineEdit* EDName() const { return FEDName; }
    QLineEdit* EDMacro() const { return FEDMacro; }
    QComboBox* TRC() const { return FTRC; }

protected:
    void FillEdits() override;

private:
    QLineEdit* FEDName = nullptr;
    QLineEdit* FEDMacro = nullptr;
    QComboBox* FTRC = nullptr;
};

class TYFRM_UGL_Conf_TransStyleSheet : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_UGL_Conf_TransStyleSheet)
public:
    explicit TYFRM_UGL_Conf_TransStyleSheet(QWidget* Parent = nullptr);
    TQuarvoMemo* MemoXSL() const { return FMemo; }

protected:
    void FillEdits() override;

private:
    TQuarvoMemo* FMemo = nullptr;
};

class TYFRM_UGL_Conf_DefaultMacro : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_UGL_Conf_DefaultMacro)
public:
    explicit TYFRM_UGL_Conf_DefaultMacro(QWidget* Parent = nullptr);
    QComboBox* TRC() const { return FTRC; }
    TQuarvoMemo* EDMacro() const { return FMemo; }

protected:
    void FillEdits() override;

private:
    QComboBox* FTRC = nullptr;
    TQuarvoMemo* FMemo = nullptr;
};

class TYFRM_UGL_Conf_Samples : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_UGL_Conf_Samples)
public:
    explicit TYFRM_UGL_Conf_Samples(QWidget* Parent = nullptr);
    TQuarvoMemo* MemoTypes() const { return FMemo; }

protected:
    void FillEdits() override;

private:
    TQuarvoMemo* FMemo = nullptr;
};
