// The items of an input-mask page: positioned edits bound to fields with
// their validators, labels, radio items, buttons and bevels. Every item has a
// position child; the page's item list holds them in drawing order.
#pragma once

#include "core/TVAL_Types.h"
#include "core/TY_Quarvo.h"
#include "data/tables/TYClass_FieldValidate.h"

#include <QRect>

class QObject;
class TYClass_FieldDef;
class TYClass_Font;
class TYClass_LocalizeStrings;
class TYClass_StringList;

// A mask shown enlarged is scaled by this factor, the inverse of the 0.8 by
// which masks of older versions were reduced when they were read (their 8 pt
// texts become 10 pt).
inline constexpr double kMaskScaleFactor = 1.25;

// ---- Position ---------------------------------------------------------------------

// Left, Top, Width, Height: In mask units (pixels at normal size).
#define TYClass_MaskItem_Position_ITEMS(X)                                                                   \
    X(VALUE, 1, TY_PropertyInt16, Int16, Left, SetLeft, "Left")                                              \
    X(VALUE, 2, TY_PropertyInt16, Int16, Top, SetTop, "Top")                                                 \
    X(VALUE, 3, TY_PropertyInt16, Int16, Width, SetWidth, "Width")                                           \
    X(VALUE, 4, TY_PropertyInt16, Int16, Height, SetHeight, "Height")

class TYClass_MaskItem_Position : public TY_Quarvo {
    QUARVO_CLASS(TYClass_MaskItem_Position, TY_Quarvo)
    QUARVO_ITEMS(TYClass_MaskItem_Position)
    void InitProperties() override;
    quint16 GetClassChangeMsg() const override { return 201; }

    // Callers name the arguments in this order: height before width.
    void SetBounds(qint16 ALeft, qint16 ATop, qint16 AHeight, qint16 AWidth);
    // Left, top, width and height, converted by CheckScaleBounds.
    QRect Bounds(bool Scaled) const;
    // When scaled, the four numbers times the mask scale factor, rounded
    // half to even; then, when the screen scale is not 1, times it, rounded.
    static void CheckScaleBounds(bool Scaled, int& ALeft, int& ATop, int& AWidth, int& AHeight);
    // The same with a given screen scale (pixels per inch / 96).
    static void CheckScaleBounds(bool Scaled, double ScreenScale, int& ALeft, int& ATop, int& AWidth,
                                 int& AHeight);
};

// ---- Item base --------------------------------------------------------------------

#define TYClass_MaskItem_Basic_ITEMS(X) X(CHILD, 1, TYClass_MaskItem_Position, Position, "Position")

class TYClass_MaskItem_Basic : public TY_Quarvo {
    QUARVO_CLASS(TYClass_MaskItem_Basic, TY_Quarvo)
    QUARVO_ITEMS(TYClass_MaskItem_Basic)
    void InitProperties() override;
    quint16 GetClassChangeMsg() const override { return 201; }

    TYClass_MaskItem_Position* GetPosition() const { return Position(); }
};

// ---- Validators of an edit ----------------------------------------------------------

// A maximum below its minimum is invalid (7326); equal values are valid.
#define TYClass_MaskItem_EditValidRange_ITEMS(X)                                                             \
    X(VALUE, 1, TY_PropertyInt32, Int32, Min, SetMin, "Min")                                                 \
    X(VALUE, 2, TY_PropertyInt32, Int32, Max, SetMax, "Max")

class TYClass_MaskItem_EditValidRange : public TY_Quarvo {
    QUARVO_CLASS(TYClass_MaskItem_EditValidRange, TY_Quarvo)
    QUARVO_ITEMS(TYClass_MaskItem_EditValidRange)
    void InitProperties() override;
    bool ClassIsValid(TY_Quarvo* AClass, TTY_ValidInfo& ValidInfo) override;
};

// MinPreDecimals, MaxPreDecimals: Digits before the decimal point.
// MinDecimals, MaxDecimals: Digits after it.
// Signed: A sign may be entered.
#define TYClass_MaskItem_EditValidFloat_ITEMS(X)                                                             \
    X(VALUE, 1, TY_PropertyByte, Byte, MinPreDecimals, SetMinPreDecimals, "MinPreDecimals")                  \
    X(VALUE, 2, TY_PropertyByte, Byte, MaxPreDecimals, SetMaxPreDecimals, "MaxPreDecimals")                  \
    X(VALUE, 3, TY_PropertyByte, Byte, MinDecimals, SetMinDecimals, "MinDecimals")                           \
    X(VALUE, 4, TY_PropertyByte, Byte, MaxDecimals, SetMaxDecimals, "MaxDecimals")                           \
    X(VALUE, 5, TY_PropertyByte, Boolean, Signed, SetSigned, "Signed")

class TYClass_MaskItem_EditValidFloat : public TY_Quarvo {
    QUARVO_CLASS(TYClass_MaskItem_EditValidFloat, TY_Quarvo)
    QUARVO_ITEMS(TYClass_MaskItem_EditValidFloat)
    void InitProperties() override;
    bool ClassIsValid(TY_Quarvo* AClass, TTY_ValidInfo& ValidInfo) override;
};

// Format: The input picture.
#define TYClass_MaskItem_EditValidFormat_ITEMS(X)                                                            \
    X(VALUE, 1, TY_PropertyString, String, Format, SetFormat, "Format")

class TYClass_MaskItem_EditValidFormat : public TY_Quarvo {
    QUARVO_CLASS(TYClass_MaskItem_EditValidFormat, TY_Quarvo)
    QUARVO_ITEMS(TYClass_MaskItem_EditValidFormat)
    void InitProperties() override;
};

// Strings: The possible entries.
#define TYClass_MaskItem_EditValidLookup_ITEMS(X) X(CHILD, 1, TYClass_StringList, Strings, "Strings")

class TYClass_MaskItem_EditValidLookup : public TY_Quarvo {
    QUARVO_CLASS(TYClass_MaskItem_EditValidLookup, TY_Quarvo)
    QUARVO_ITEMS(TYClass_MaskItem_EditValidLookup)
    void InitProperties() override;
};

#define TYClass_MaskItem_EditValidDictionary_ITEMS(X)                                                        \
    X(ENUM, 1, TY_PropertyByte, TVAL_InpFldType, DictionaryInputType, SetDictionaryInputType,                \
      "DictionaryInputType")

class TYClass_MaskItem_EditValidDictionary : public TY_Quarvo {
    QUARVO_CLASS(TYClass_MaskItem_EditValidDictionary, TY_Quarvo)
    QUARVO_ITEMS(TYClass_MaskItem_EditValidDictionary)
    void InitProperties() override;
};

// ---- Items --------------------------------------------------------------------------

// FieldName: The bound data field.
// Required: Input is required.
// Enabled: Input is allowed; true.
// Multiline: Several lines.
// JoinFields: A long text spread over numbered fields.
// ValidationType: Which validator applies; VNoV.
// EditValid...: One validator of each kind, always present.
// ShortHelpLocalizeStrings, LongHelpLocalizeStrings: The help texts.
#define TYClass_MaskItem_Edit_ITEMS(X)                                                                       \
    X(VALUE, 2, TY_PropertyString, String, FieldName, SetFieldName, "FieldName")                             \
    X(VALUE, 3, TY_PropertyByte, Boolean, Required, SetRequired, "Required")                                 \
    X(VALUE, 4, TY_PropertyByte, Boolean, Enabled, SetEnabled, "Enabled")                                    \
    X(VALUE, 5, TY_PropertyByte, Boolean, Multiline, SetMultiline, "Multiline")                              \
    X(VALUE, 6, TY_PropertyByte, Boolean, JoinFields, SetJoinFields, "JoinFields")                           \
    X(ENUM, 7, TY_PropertyByte, TMaskItem_Edit_CharCase, CharCase, SetCharCase, "CharCase")                  \
    X(ENUM, 8, TY_PropertyByte, TVAL_VType, ValidationType, SetValidationType, "ValidationType")             \
    X(CHILD, 9, TYClass_MaskItem_EditValidRange, EditValidRange, "EditValidRange")                           \
    X(CHILD, 10, TYClass_MaskItem_EditValidFloat, EditValidFloat, "EditValidFloat")                          \
    X(CHILD, 11, TYClass_MaskItem_EditValidFormat, EditValidFormat, "EditValidFormat")                       \
    X(CHILD, 12, TYClass_MaskItem_EditValidLookup, EditValidLookup, "EditValidLookup")                       \
    X(CHILD, 13, TYClass_MaskItem_EditValidDictionary, EditValidDictionary, "EditValidDictionary")           \
    X(CHILD, 14, TYClass_LocalizeStrings, ShortHelpLocalizeStrings, "ShortHelpLocalizeStrings")              \
    X(CHILD, 15, TYClass_LocalizeStrings, LongHelpLocalizeStrings, "LongHelpLocalizeStrings")

class TYClass_MaskItem_Edit : public TYClass_MaskItem_Basic {
    QUARVO_CLASS(TYClass_MaskItem_Edit, TYClass_MaskItem_Basic)
    QUARVO_ITEMS(TYClass_MaskItem_Edit)
    void InitProperties() override;
    void AssignRuntime(const TY_Quarvo* Source) override;
    // The bound field's name, else the class's name.
    QString GetUserClassName() const override;
    // The one validator node: that of the validation type (none without a
    // validator); the caller rebuilds the nodes after a change of the type.
    void TreeViewUI_CreateChildNodes() override;
    bool GetTreeViewUI_NodeHasChildren() const override { return ShownValidator() != nullptr; }
    // The validator of the validation type, or none.
    TY_Quarvo* ShownValidator() const;

    // ---- Run time ----
    // The definition of the bound field in the edit table; not owned.
    TYClass_FieldDef* EditFieldDef = nullptr;
    // The editor's control of the item; not owned.
    QObject* EditComponent = nullptr;
    // Why the field's dictionary cannot be used (the control's hint and the
    // message of its dictionary button); empty when it can.
    QString DictionaryError;
    // The field's dictionary follows the SEP rules.
    bool SEPDictionary = false;
};

// Border: 0 none, 1 lowered, 2 raised.
// IsVarText: The text is a variable text (word-wrapped).
// Field_Name: The field the label belongs to (for its unit).
#define TYClass_MaskItem_Label_ITEMS(X)                                                                      \
    X(CHILD, 2, TYClass_LocalizeStrings, LabelLocalizeStrings, "LabelLocalizeStrings")                       \
    X(CHILD, 3, TYClass_Font, Font, "Font")                                                                  \
    X(VALUE, 4, TY_PropertyByte, Byte, Border, SetBorder, "Border")                                          \
    X(VALUE, 5, TY_PropertyByte, Boolean, IsVarText, SetIsVarText, "IsVarText")                              \
    X(VALUE, 6, TY_PropertyString, String, Field_Name, SetField_Name, "Field_Name")

class TYClass_MaskItem_Label : public TYClass_MaskItem_Basic {
    QUARVO_CLASS(TYClass_MaskItem_Label, TYClass_MaskItem_Basic)
    QUARVO_ITEMS(TYClass_MaskItem_Label)
    void InitProperties() override;
    // The text in the user-interface language, else the class's name.
    QString GetUserClassName() const override;
    void AssignRuntime(const TY_Quarvo* Source) override;

    // ---- Run time ----
    QObject* LabelComponent = nullptr;  // not owned
    // The label is a title line of a generated ground-type mask.
    bool IsGroundDescriptionHeader = false;
    // The ID of the configured property the label belongs to.
    quint16 UGLPropertyGUID = 0;
};

#define TYClass_MaskItem_Radio_ITEMS(X)                                                                      \
    X(CHILD, 2, TYClass_LocalizeStrings, LabelLocalizeStrings, "LabelLocalizeStrings")                       \
    X(VALUE, 3, TY_PropertyByte, Byte, RadioID, SetRadioID, "RadioID")                                       \
    X(VALUE, 4, TY_PropertyByte, Boolean, Checked, SetChecked, "Checked")

class TYClass_MaskItem_Radio : public TYClass_MaskItem_Basic {
    QUARVO_CLASS(TYClass_MaskItem_Radio, TYClass_MaskItem_Basic)
    QUARVO_ITEMS(TYClass_MaskItem_Radio)
    void InitProperties() override;
    // The text in the user-interface language, else the class's name.
    QString GetUserClassName() const override;

    QObject* RadioComponent = nullptr;  // not owned, run time
};

#define TYClass_MaskItem_Button_ITEMS(X)                                                                     \
    X(CHILD, 2, TYClass_LocalizeStrings, LabelLocalizeStrings, "LabelLocalizeStrings")                       \
    X(VALUE, 3, TY_PropertyByte, Byte, ButtonID, SetButtonID, "ButtonID")

class TYClass_MaskItem_Button : public TYClass_MaskItem_Basic {
    QUARVO_CLASS(TYClass_MaskItem_Button, TYClass_MaskItem_Basic)
    QUARVO_ITEMS(TYClass_MaskItem_Button)
    void InitProperties() override;
    // The text in the user-interface language, else the class's name.
    QString GetUserClassName() const override;

    QObject* ButtonComponent = nullptr;  // not owned, run time
};

class TYClass_MaskItem_Bevel : public TYClass_MaskItem_Basic {
    QUARVO_CLASS(TYClass_MaskItem_Bevel, TYClass_MaskItem_Basic)
};

// ---- The item list of a page ----------------------------------------------------------

// The items are of the several item classes: the list is declared for any
// class and keeps only mask items of what it loads.
#define TYClass_MaskItems_ITEMS(X) X(COLLECTION, TY_Quarvo, "")

class TYClass_MaskItems : public TY_Quarvo {
    QUARVO_CLASS(TYClass_MaskItems, TY_Quarvo)
    QUARVO_ITEMS(TYClass_MaskItems)
    void InitProperties() override;

    TYClass_MaskItem_Basic* Item(int Index) const
    {
        return Index >= 0 && Index < Count() ? QuarvoCast<TYClass_MaskItem_Basic>(At(Index)) : nullptr;
    }
};
