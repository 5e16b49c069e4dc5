// The frames of an input mask and its pages and items: the mask's caption,
// size and categories, a page's heading, an item's position, the edit item
// with its field and validation and the five validators, radio items and
// buttons. Every change that alters the mask's look is reported as 201, which
// also repaints the mask's preview.
#pragma once

#include "core/TVAL_Types.h"
#include "data/tables/TYClass_FieldDef.h"
#include "ui/framework/frames/Y3BFrame.h"

#include <QString>

#include <array>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QRadioButton;
class QLineEdit;
class TQuarvoCxTreeList;
class TQuarvoSpinEdit;
class TYClass_FieldDef;
class TYClass_Mask;
class TYClass_MaskItem_Edit;

// ---- The rules of the edit item's validation choice ----------------------------------

// The radio buttons of the validation choice, in the frame's order.
enum TMaskValidationRadio : quint8 {
    mvr_No,
    mvr_Range,
    mvr_Float,
    mvr_Format,
    mvr_Lookup,
    mvr_Dict,
    mvr_Date,
    mvr_Timestamp,
};
inline constexpr int kMaskValidationRadioCount = 8;

// The radio button that shows a validation type: a picture is the date or
// time-stamp button on such a field, else the format button.
TMaskValidationRadio MaskValidationRadio(TVAL_VType Type, TQuarvoFieldType FieldType);
// The validation type a radio button stands for.
TVAL_VType MaskValidationOfRadio(TMaskValidationRadio Radio);
// The validation an item gets when its field is chosen: none when it is
// multi-line; else by the field's type, keeping a choice the type allows
// (CurrentType with its button CurrentRadio).
TVAL_VType MaskFieldDefaultValidation(TQuarvoFieldType FieldType, bool HasDict, bool Multiline,
                                      TMaskValidationRadio CurrentRadio, TVAL_VType CurrentType);

// Which controls of the edit item a field allows.
struct TMaskEditEnabling {
    bool Multiline = false;
    bool JoinFields = false;
    std::array<bool, kMaskValidationRadioCount> Radios{};
};
TMaskEditEnabling MaskEditEnabling(TQuarvoFieldType FieldType, bool HasDict, bool Multiline);

// The bound field of an edit item: the field list's entry of its name
// (ignoring case) among the master-data fields of the program's object types.
TYClass_FieldDef* FindMaskFieldDef(const QString& FieldName);

// ---- Mask, page, position -------------------------------------------------------------

class TYFRM_Mask : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_Mask)
public:
    explicit TYFRM_Mask(QWidget* Parent = nullptr);
    void SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler) override;

    TY3PropertyFrame* SubFrameLoc = nullptr;
    TQuarvoSpinEdit* EDWidth = nullptr;
    TQuarvoSpinEdit* EDHeight = nullptr;
    QLabel* LBHint = nullptr;
    QLineEdit* EDCat = nullptr;

protected:
    void FillEdits() override;

private:
    TYClass_Mask* Mask() const;
};

class TYFRM_MaskPage : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_MaskPage)
public:
    explicit TYFRM_MaskPage(QWidget* Parent = nullptr);
    void SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler) override;

    QLabel* LBCapt = nullptr;
    TY3PropertyFrame* SubFrameLoc = nullptr;

protected:
    void FillEdits() override;
};

class TYFRM_MaskItem_Position : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_MaskItem_Position)
public:
    explicit TYFRM_MaskItem_Position(QWidget* Parent = nullptr);

    TQuarvoSpinEdit* EDLeft = nullptr;
    TQuarvoSpinEdit* EDTop = nullptr;
    TQuarvoSpinEdit* EDWidth = nullptr;
    TQuarvoSpinEdit* EDHeight = nullptr;

protected:
    void FillEdits() override;
};

// ---- Edit item and its validators -----------------------------------------------------

class TYFRM_MaskItem_Edit : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_MaskItem_Edit)
public:
    explicit TYFRM_MaskItem_Edit(QWidget* Parent = nullptr);
    ~TYFRM_MaskItem_Edit() override;
    void SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler) override;
    // A bound field the structures lack is marked in the frame and makes it invalid.
    bool FrameIsValid(bool ShowErrorMessage) override;

    // Chooses the field as the user does; false when the list has no such field.
    bool SelectField(const QString& FieldName);
    // The item names a field the structures lack.
    bool MissingField() const { return FMissingField; }
    QRadioButton* Radio(TMaskValidationRadio Radio) const { return FRadios[Radio]; }

    TQuarvoCxTreeList* tbx_FieldDef = nullptr;
    QLabel* LBField = nullptr;
    QCheckBox* CBRequired = nullptr;
    QCheckBox* CBDisabled = nullptr;
    QCheckBox* CBMultiline = nullptr;
    QCheckBox* CBJoinFields = nullptr;
    QComboBox* CBCharCase = nullptr;
    QLabel* LBValid = nullptr;
    // The item's position, edited below the item's own controls.
    TY3PropertyFrame* SubFramePosition = nullptr;

protected:
    void FillEdits() override;

private:
    TYClass_MaskItem_Edit* Item() const;
    TYClass_FieldDef* SelectedField() const;
    void FieldChosen();
    void ApplyFieldDefaults(const TYClass_FieldDef& Field);
    void SetValidationType(TVAL_VType Type);
    void SetRadios();
    void UpdateEnabling();
    void RebuildItemNodes();
    void ShowMissingField();

    std::array<QRadioButton*, kMaskValidationRadioCount> FRadios{};
    bool FMissingField = false;
};

class TYFRM_MaskItem_EditValidRange : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_MaskItem_EditValidRange)
public:
    explicit TYFRM_MaskItem_EditValidRange(QWidget* Parent = nullptr);

    TQuarvoSpinEdit* EDMin = nullptr;
    TQuarvoSpinEdit* EDMax = nullptr;

protected:
    void FillEdits() override;
};

class TYFRM_MaskItem_EditValidFloat : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_MaskItem_EditValidFloat)
public:
    explicit TYFRM_MaskItem_EditValidFloat(QWidget* Parent = nullptr);

    TQuarvoSpinEdit* EDPMin = nullptr;
    TQuarvoSpinEdit* EDPMax = nullptr;
    TQuarvoSpinEdit* EDDMin = nullptr;
    TQuarvoSpinEdit* EDDMax = nullptr;
    QCheckBox* CBSign = nullptr;

protected:
    void FillEdits() override;
};

class TYFRM_MaskItem_EditValidFormat : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_MaskItem_EditValidFormat)
public:
    explicit TYFRM_MaskItem_EditValidFormat(QWidget* Parent = nullptr);

    QLineEdit* EDF = nullptr;

protected:
    void FillEdits() override;
};

class TYFRM_MaskItem_EditValidLookup : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_MaskItem_EditValidLookup)
public:
    explicit TYFRM_MaskItem_EditValidLookup(QWidget* Parent = nullptr);

    QPlainTextEdit* Lookups = nullptr;

protected:
    void FillEdits() override;
};

class TYFRM_MaskItem_EditValidDictionary : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_MaskItem_EditValidDictionary)
public:
    explicit TYFRM_MaskItem_EditValidDictionary(QWidget* Parent = nullptr);
    ~TYFRM_MaskItem_EditValidDictionary() override;
    void SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler) override;

    QComboBox* CBDicInpType = nullptr;
    QLabel* LBDictionary = nullptr;

protected:
    void FillEdits() override;

private:
    TYClass_MaskItem_Edit* FEditItem = nullptr;  // the item above the validator, not owned
    // Its dictionary descriptor "DUMMY" gives the list of input types.
    QuarvoPtr<TYClass_FieldDef> FDummyField;
};

// ---- Radio item and button ------------------------------------------------------------

class TYFRM_MaskItem_Radio : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_MaskItem_Radio)
public:
    explicit TYFRM_MaskItem_Radio(QWidget* Parent = nullptr);
    void SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler) override;

    TY3PropertyFrame* SubFrameLoc = nullptr;
    TQuarvoSpinEdit* EDID = nullptr;
    QCheckBox* CBChecked = nullptr;
    TY3PropertyFrame* SubFramePosition = nullptr;

protected:
    void FillEdits() override;
};

class TYFRM_MaskItem_Button : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_MaskItem_Button)
public:
    explicit TYFRM_MaskItem_Button(QWidget* Parent = nullptr);
    void SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler) override;

    TY3PropertyFrame* SubFrameLoc = nullptr;
    TQuarvoSpinEdit* EDID = nullptr;
    TY3PropertyFrame* SubFramePosition = nullptr;

protected:
    void FillEdits() override;
};
