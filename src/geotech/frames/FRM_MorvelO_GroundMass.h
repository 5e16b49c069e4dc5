// The frames of a ground mass, of one of its ground units and of a
// foundation in the object data editor: names, unit systems, comments, the
// count of variations and the embedded value sets; a result shows its tree
// name read-only. Every change of stored data reports change code 296.
#pragma once

#include "ui/framework/frames/Y3BFrame.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class TQuarvoPanel;
class TYClass_MorvelO_Foundation;
class TYClass_MorvelO_GroundMass;
class TYClass_MorvelO_GroundUnit;
class TYFRM_InputPropertiesValues;
class TYFRM_InputPropertyValue;

// The shared top of the ground-mass and foundation frames.
class TYFRM_MorvelO_NamedValues : public TY3PropertyFrame {
    Q_OBJECT
public:
    explicit TYFRM_MorvelO_NamedValues(QWidget* Parent, bool WithCustom);

    QLabel* LBName = nullptr;
    QLineEdit* EDName = nullptr;
    QLabel* LBUnitSystem = nullptr;
    QComboBox* CBUnitSystem = nullptr;
    QLabel* LBComment = nullptr;
    QPlainTextEdit* Memo_Comment = nullptr;
    QLabel* LBVarCount = nullptr;
    QCheckBox* CBCustom = nullptr;
    TYFRM_InputPropertiesValues* SubFrameProps = nullptr;

protected:
    // Places the rows; a result has no unit-system row and the comment moves up.
    void LayoutRows(bool Generator);
    void FillUnitSystems(int ValidFor, const QString& Current);
    void SetVarCount(qint64 Count, bool Generator);
};

class TYFRM_MorvelO_GroundMass : public TYFRM_MorvelO_NamedValues {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_MorvelO_GroundMass)
public:
    explicit TYFRM_MorvelO_GroundMass(QWidget* Parent = nullptr);
    void SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler) override;
    bool FrameIsValid(bool ShowErrorMessage) override;
    TYClass_MorvelO_GroundMass* Mass() const;

protected:
    void FillEdits() override;
};

class TYFRM_MorvelO_Foundation : public TYFRM_MorvelO_NamedValues {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_MorvelO_Foundation)
public:
    explicit TYFRM_MorvelO_Foundation(QWidget* Parent = nullptr);
    void SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler) override;
    bool FrameIsValid(bool ShowErrorMessage) override;
    TYClass_MorvelO_Foundation* Foundation() const;

protected:
    void FillEdits() override;
};

class TYFRM_MorvelO_GroundUnit : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_MorvelO_GroundUnit)
public:
    explicit TYFRM_MorvelO_GroundUnit(QWidget* Parent = nullptr);
    void SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler) override;
    void SetFrameEditMode(bool EditMode) override;
    bool FrameIsValid(bool ShowErrorMessage) override;
    TYClass_MorvelO_GroundUnit* Unit() const;

    void CB_GroundTypeNameChange();
    void CB_GroundBehaviourChange();
    void BottomValueChange();

    TQuarvoPanel* PNEdit = nullptr;
    QLabel* LBTop = nullptr;
    QLineEdit* EDTop = nullptr;
    TYFRM_InputPropertyValue* BottomFrame = nullptr;
    QComboBox* CB_GroundTypeName = nullptr;
    QComboBox* CB_GroundBehaviour = nullptr;
    TQuarvoPanel* PNReadOnly = nullptr;
    QLineEdit* EDTopR = nullptr;
    QLineEdit* EDBottomR = nullptr;
    QLineEdit* EDGroundTypeR = nullptr;
    QLineEdit* EDGroundBehaviourR = nullptr;
    TYFRM_InputPropertiesValues* SubFrameProps = nullptr;

protected:
    void FillEdits() override;

private:
    void RefreshTopLabel();
};
