// The validation options of one field: derived from its definition (type,
// length, dictionary input type, unit settings) for the record grid, the
// input masks and the record checks, which only read them. A run-time child
// of the field definition; its properties are stored only where another
// object keeps a copy.
#pragma once

#include "core/TY_Quarvo.h"
#include "data/tables/IQuarvoDictionaryRegistration.h"

// The kinds of validation.
enum TVAL_VType : quint8 {
    VNoV = 0,
    VPxPV = 1,    // input picture
    VRangeV = 2,  // integer range
    VStrLV = 3,
    VRealV = 4,  // digits before and after the decimal point
    VDictV = 5,
    VDictComboV = 6,
    VMemoV = 7,
    VPxDate = 8,
    VPxDateTime = 9,
    VPxTime = 10,
    VLinkV = 11,
    VUserBtn = 12,
};

// The character case of input.
enum TMaskItem_Edit_CharCase : quint8 { miechc_Normal, miechc_Lowercase, miechc_Uppercase };

class TYClass_FieldValidate : public TY_Quarvo {
    QUARVO_CLASS(TYClass_FieldValidate, TY_Quarvo)
    void InitProperties() override;
    void AssignRuntime(const TY_Quarvo* Source) override;

    TVAL_VType ValidateType() const { return TVAL_VType(GetPVByte(1)); }
    void SetValidateType(TVAL_VType Value) { SetPVByte(1, Value); }
    qint32 ValidateRangeMin() const { return GetPVInt32(2); }
    void SetValidateRangeMin(qint32 Value) { SetPVInt32(2, Value); }
    // Equal bounds mean no range.
    qint32 ValidateRangeMax() const { return GetPVInt32(3); }
    void SetValidateRangeMax(qint32 Value) { SetPVInt32(3, Value); }
    quint8 ValidateFloatMinPre() const { return GetPVByte(4); }
    void SetValidateFloatMinPre(quint8 Value) { SetPVByte(4, Value); }
    // A sign counts as a character before the decimal point.
    quint8 ValidateFloatMaxPre() const { return GetPVByte(5); }
    void SetValidateFloatMaxPre(quint8 Value) { SetPVByte(5, Value); }
    quint8 ValidateFloatMinDec() const { return GetPVByte(6); }
    void SetValidateFloatMinDec(quint8 Value) { SetPVByte(6, Value); }
    quint8 ValidateFloatMaxDec() const { return GetPVByte(7); }
    void SetValidateFloatMaxDec(quint8 Value) { SetPVByte(7, Value); }
    bool ValidateFloatSigned() const { return GetPVBoolean(8); }
    void SetValidateFloatSigned(bool Value) { SetPVBoolean(8, Value); }
    // Exponent notation allowed: the digit counts are then not checked.
    bool ValidateFloatExponent() const { return GetPVBoolean(9); }
    void SetValidateFloatExponent(bool Value) { SetPVBoolean(9, Value); }
    qint32 ValidateMaxLength() const { return GetPVInt32(10); }
    void SetValidateMaxLength(qint32 Value) { SetPVInt32(10, Value); }
    bool ValidateFieldIsReadOnly() const { return GetPVBoolean(11); }
    void SetValidateFieldIsReadOnly(bool Value) { SetPVBoolean(11, Value); }
    bool ValidateAllowLookupEdit() const { return GetPVBoolean(12); }
    void SetValidateAllowLookupEdit(bool Value) { SetPVBoolean(12, Value); }
    bool ValidateJoinedMemoInput() const { return GetPVBoolean(13); }
    void SetValidateJoinedMemoInput(bool Value) { SetPVBoolean(13, Value); }
    QString ValidatePicture() const { return GetPVString(14); }
    void SetValidatePicture(const QString& Value) { SetPVString(14, Value); }
    bool ValidateImmediateChangeEvent() const { return GetPVBoolean(15); }
    void SetValidateImmediateChangeEvent(bool Value) { SetPVBoolean(15, Value); }
    bool ValidateDictionaryMissing() const { return GetPVBoolean(16); }
    void SetValidateDictionaryMissing(bool Value) { SetPVBoolean(16, Value); }
    bool DisableMouseWheel() const { return GetPVBoolean(17); }
    void SetDisableMouseWheel(bool Value) { SetPVBoolean(17, Value); }
    TMaskItem_Edit_CharCase InputCharCase() const { return TMaskItem_Edit_CharCase(GetPVByte(18)); }
    void SetInputCharCase(TMaskItem_Edit_CharCase Value) { SetPVByte(18, Value); }

    // The part of the picture before the first ";" (the whole picture without one).
    QString ValidateMask() const;
    bool IsCxDateValidation() const;

    // Every property back to its default, the long texts emptied.
    void ResetSettings();

    // The long texts of the dictionary's codes, sorted (case-sensitive),
    // each text once.
    const TDictionaryLongItems& DictionaryLongItems() const { return FDictionaryLongItems; }
    void SetDictionaryLongItems(const TDictionaryLongItems& Items);
    bool HasDictionaryLongItem(const QString& LongText) const;
    // The code attached to the long text, else the long text itself.
    QString GetDictionaryCodeString(const QString& LongText) const;
    // The first long text whose code equals Code ignoring case, else Code itself.
    QString GetDictionaryLongString(const QString& Code) const;

private:
    TDictionaryLongItems FDictionaryLongItems;
};
