// The property frames of a dictionary edited as a tree of objects: the
// dictionary's description, a code, a code's definition of one language, the
// drawing sign of a definition (with the sign library of its language and a
// preview) and a node of the code tree.
#pragma once

#include "core/legacy/SignRecords.h"
#include "ui/framework/frames/Y3BFrame.h"

#include <span>

class QLabel;
class QLineEdit;
class QRadioButton;
class QSpinBox;
class TDictionarySignPreview;
class TQuarvoButtonEdit;
class TSignBox;
class TYClass_Dictionary;
class TYClass_DictionaryCode;
class TYClass_DictionaryCodeDef;
class TYClass_DictionaryCodeSign;
class TYClass_DictionaryDescription;
class TYClass_DictionaryTreeNode;
class TYFRM_Collection;

class TYFRM_DictionaryDescription : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_DictionaryDescription)
public:
    explicit TYFRM_DictionaryDescription(QWidget* Parent = nullptr);
    TYClass_DictionaryDescription* Description() const;
    // The help picture's sample values; the object is not changed.
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    QLineEdit* EDDesc = nullptr;   // upper case, at most 8, stored trimmed
    QLineEdit* EDName = nullptr;   // as typed
    QLineEdit* EDDelis = nullptr;  // at most 8, trimmed, through the delimiter setter

protected:
    void FillEdits() override;
};

class TYFRM_DictionaryCode : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_DictionaryCode)
public:
    explicit TYFRM_DictionaryCode(QWidget* Parent = nullptr);
    TYClass_DictionaryCode* Code() const;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    QLineEdit* EDCode = nullptr;
    QLineEdit* EDCodeDB = nullptr;
    QLineEdit* EDLong = nullptr;

protected:
    void FillEdits() override;
};

class TYFRM_DictionaryCodeDef : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_DictionaryCodeDef)
public:
    explicit TYFRM_DictionaryCodeDef(QWidget* Parent = nullptr);
    TYClass_DictionaryCodeDef* CodeDef() const;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    // Without a length limit, as the code's long text is edited.
    QLineEdit* EDLong = nullptr;

protected:
    void FillEdits() override;
};

class TYFRM_DictionaryCodeSign : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_DictionaryCodeSign)
public:
    explicit TYFRM_DictionaryCodeSign(QWidget* Parent = nullptr);
    TYClass_DictionaryCodeSign* Sign() const;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;
    // The definition that owns the sign, or none.
    TYClass_DictionaryCodeDef* OwnerDef() const;
    // The sign table of the owner's language (language 0: the dictionary's;
    // the default table for a language without one); empty without an owner.
    QString SignLibrary() const;

    // The picker chose the sign at Index.
    void SignBoxChange(int Index);
    void RBSignClick(int Which);
    void RBDefaultClick();
    void RBUserClick();
    void UpdateEnabling();
    // The sign as the preview draws it.
    TCodeEditSign PreviewSign() const;

    QRadioButton* RBS1 = nullptr;
    QRadioButton* RBS2 = nullptr;
    TSignBox* TheSignBox = nullptr;
    QRadioButton* RBDefault = nullptr;
    QRadioButton* RBUser = nullptr;
    QLabel* LBBack = nullptr;
    QLabel* LBSign = nullptr;
    TSignBox* BackColBox = nullptr;
    TSignBox* SignColBox = nullptr;
    QSpinBox* EdInt = nullptr;
    QLineEdit* EdNormText = nullptr;
    TDictionarySignPreview* MonBox = nullptr;

protected:
    void FillEdits() override;

private:
    void TakeDefaultColours();
    void ShowColours();
    QString FLibrary;
};

class TYFRM_DictionaryTreeNode : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_DictionaryTreeNode)
public:
    explicit TYFRM_DictionaryTreeNode(QWidget* Parent = nullptr);
    void SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler) override;
    TYClass_DictionaryTreeNode* Node() const;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;
    // The controls of the node's type.
    void ShowTypeControls();
    // The code search of the owning dictionary for EDCode.
    void EDCodeButtonClick();

    QRadioButton* RB1 = nullptr;  // code
    QRadioButton* RB2 = nullptr;  // class node
    QLabel* LBCap = nullptr;
    TQuarvoButtonEdit* EDCode = nullptr;
    QLineEdit* EDClassNode = nullptr;
    QLabel* LBClassData = nullptr;
    QLineEdit* EDClassData = nullptr;
    TYFRM_Collection* CollectionFrame = nullptr;

protected:
    void FillEdits() override;
};

std::span<const TQuarvoFrameClass* const> DictionaryFrameClasses();
