// The validation options of one field: derived from its definition (type,
// length, dictionary input type, unit settings) for the record grid, the
// input masks and the record checks, which only read them. A run-time child
// of the field definition; its properties are stored only where another
// object keeps a copy.
#pragma once

#include "core/TVAL_Types.h"
#include "core/TY_Quarvo.h"
#include "data/tables/IQuarvoDictionaryRegistration.h"

// The character case of input.
enum TMaskItem_Edit_CharCase : quint8 { miechc_Normal, miechc_Lowercase, miechc_Uppercase };

// ValidateRangeMax: Equal bounds mean no range.
// ValidateFloatMaxPre: A sign counts as a character before the decimal point.
// ValidateFloatExponent: Exponent notation allowed: the digit counts are then not checked.
#define TYClass_FieldValidate_ITEMS(X)                                                                       \
    X(ENUM, 1, TY_PropertyByte, TVAL_VType, ValidateType, SetValidateType, "")                               \
    X(VALUE, 2, TY_PropertyInt32, Int32, ValidateRangeMin, SetValidateRangeMin, "")                          \
    X(VALUE, 3, TY_PropertyInt32, Int32, ValidateRangeMax, SetValidateRangeMax, "")                          \
    X(VALUE, 4, TY_PropertyByte, Byte, ValidateFloatMinPre, SetValidateFloatMinPre, "")                      \
    X(VALUE, 5, TY_PropertyByte, Byte, ValidateFloatMaxPre, SetValidateFloatMaxPre, "")                      \
    X(VALUE, 6, TY_PropertyByte, Byte, ValidateFloatMinDec, SetValidateFloatMinDec, "")                      \
    X(VALUE, 7, TY_PropertyByte, Byte, ValidateFloatMaxDec, SetValidateFloatMaxDec, "")                      \
    X(VALUE, 8, TY_PropertyByte, Boolean, ValidateFloatSigned, SetValidateFloatSigned, "")                   \
    X(VALUE, 9, TY_PropertyByte, Boolean, ValidateFloatExponent, SetValidateFloatExponent, "")               \
    X(VALUE, 10, TY_PropertyInt32, Int32, ValidateMaxLength, SetValidateMaxLength, "")                       \
    X(VALUE, 11, TY_PropertyByte, Boolean, ValidateFieldIsReadOnly, SetValidateFieldIsReadOnly, "")          \
    X(VALUE, 12, TY_PropertyByte, Boolean, ValidateAllowLookupEdit, SetValidateAllowLookupEdit, "")          \
    X(VALUE, 13, TY_PropertyByte, Boolean, ValidateJoinedMemoInput, SetValidateJoinedMemoInput, "")          \
    X(VALUE, 14, TY_PropertyString, String, ValidatePicture, SetValidatePicture, "")                         \
    X(VALUE, 15, TY_PropertyByte, Boolean, ValidateImmediateChangeEvent, SetValidateImmediateChangeEvent,    \
      "")                                                                                                    \
    X(VALUE, 16, TY_PropertyByte, Boolean, ValidateDictionaryMissing, SetValidateDictionaryMissing, "")      \
    X(VALUE, 17, TY_PropertyByte, Boolean, DisableMouseWheel, SetDisableMouseWheel, "")                      \
    X(ENUM, 18, TY_PropertyByte, TMaskItem_Edit_CharCase, InputCharCase, SetInputCharCase, "")

class TYClass_FieldValidate : public TY_Quarvo {
    QUARVO_CLASS(TYClass_FieldValidate, TY_Quarvo)
    QUARVO_ITEMS(TYClass_FieldValidate)
    void InitProperties() override;
    void AssignRuntime(const TY_Quarvo* Source) override;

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
