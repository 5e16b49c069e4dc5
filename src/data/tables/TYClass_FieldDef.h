// One column of a data table: its database name, its type letter with
// length and decimals, long names in several languages, unit and display
// format, dictionary link, default value, option bits and free-form extra
// properties. Field definitions live in the ordered list TYClass_FieldDefs;
// the database layer reads them as rows of its system tables and talks to
// them through IQuarvoFieldDef.
//
// The stored type is the letter in Field_Type; the field type is derived from
// it (and, for "N", from length and decimals) on every read, never stored.
//
// The sources are split by topic: TYClass_FieldDef.cpp (data, types, names,
// formats, long names, checks), TYClass_FieldDef_Dictionary.cpp (dictionary
// input types and validation options), TYClass_FieldDef_Units.cpp (units and
// unit conversion), structures/TYClass_FieldDef_Rows.cpp (the rows of the
// system tables of field definitions, the comparison with system definitions).
#pragma once

#include "core/TVAL_Types.h"
#include "core/TY_Quarvo.h"
#include "data/tables/IQuarvoDictionaryRegistration.h"
#include "data/tables/IQuarvoFieldDefs.h"
#include "data/tables/TYClass_FieldValidate.h"
#include "data/tables/TYDO_DF_TabDef.h"
#include "data/tables/exchange/Quarvo_DictionaryExchange.h"
#include "foundation/config/TYClass_LocalizeStrings.h"
#include "foundation/helpers/Quarvo_FieldType.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class TAffineConstant;
class TTY_ValidInfo;
class TYClass_ParameterViews;
class TYDO_DF_DataRecord;

// ---- Field types -------------------------------------------------------------------

// One row of the type table: the letter, default and maximal length and the
// default decimals of a field type.
struct TQuarvoFieldTypeDef {
    QChar TypeChar;
    qint32 DefaultLength;
    qint32 MaxLength;
    qint32 DefaultDecimals;
};

// The row of a type (quarft_Unknown for a value outside the enumeration).
const TQuarvoFieldTypeDef& QuarvoFieldTypeDef(TQuarvoFieldType FieldType);
// The type's name (string resources 5182 to 5188; "?" for quarft_Unknown).
QString QuarvoFieldTypeName(TQuarvoFieldType FieldType);

// ---- Units --------------------------------------------------------------------------

// Which unit of a field is meant: the unit of a unit system, or the unit the
// user edits in (which the field's run-time edit unit may override).
enum TFieldUnitType : quint8 { FieldUnitSystemUnit = 0, FieldAllowUserEditUnit = 1 };

// ---- Option bits ------------------------------------------------------------------------

// The bits of Field_Opt. Bits 7 and 17 each have two names whose meaning
// depends on bit 6 (the dictionary drop-down).
enum TFieldDefOptionBit : quint8 {
    fob_HasIndex = 0,
    fob_HasUniqueIndex = 1,
    fob_IsMesParamOffset = 2,
    fob_IsRequired = 5,
    fob_DictionaryDropDown = 6,
    fob_DictionaryOneCodeOnly = 7,  // = DictionaryEditLongText
    fob_MesParamVisible = 8,
    fob_WithoutChangeProtocol = 10,
    fob_MesParamNegativeAllowed = 12,
    fob_MesParamInorganic = 13,
    fob_IsReadOnly = 14,
    fob_MesParamExtern = 15,
    fob_EditOnceSetting = 16,
    fob_DictionaryCodeToDB = 17,  // = DictionaryEditLongQuery
    fob_DictionaryRecodeDefaultText = 18,
    fob_NoInputValidation = 19,
    fob_IsLastFixedCol = 20,
    fob_MesParamLastValueDefault = 21,
    fob_EditExponent = 22,
    fob_IsEventField_DatTypDesc = 23,
    fob_IsEventField_Param = 24,
    fob_IsEventField_RecordID = 25,
};
constexpr quint32 FieldOptionBit(TFieldDefOptionBit Bit)
{
    return quint32(1) << Bit;
}

// The marker class by which the frame that edits the display units of a
// field is chosen.
class TYFrame_FieldDefUnits : public TY_Quarvo {
    QUARVO_CLASS(TYFrame_FieldDefUnits, TY_Quarvo)
};

// The no-data markers of measurement data: never converted unless the field
// allows negative values.
bool IsFieldNoDataMarker(double Value);
bool IsFieldNoDataMarkerText(const QString& Text);

// Field_Cnt: The 1-based position in the list.
// StoredLongName: The long name of older definitions (ident 7).
// Field_Dic: A dictionary descriptor, or a text beginning with "@" for a user button.
// Field_Unit: The basic unit: values are stored in it.
// Field_Fmt: Width "." decimals for doubles; the column width for text and memo fields.
// Field_Lab: The laboratories the field is assigned to, comma-separated.
// Field_Prp: Extra properties, one "name=value" per line.
// Field_ParameterViews: the display unit and format per unit system.
#define TYClass_FieldDef_ITEMS(X)                                                                            \
    X(VALUE, 1, TY_PropertyString, String, Field_Name, SetField_Name, "Field_Name")                          \
    X(VALUE, 2, TY_PropertyString, String, Field_Type, SetField_Type, "Field_Type")                          \
    X(VALUE, 3, TY_PropertyByte, Byte, Field_Len, SetField_Len, "Field_Len")                                 \
    X(VALUE, 4, TY_PropertyByte, Byte, Field_Dec, SetField_Dec, "Field_Dec")                                 \
    X(VALUE, 5, TY_PropertyWord16, Word16, Field_Cnt, SetField_Cnt, "Field_Cnt")                             \
    X(VALUE, 6, TY_PropertyWord32, Word32, Field_Opt, SetField_Opt, "Field_Opt")                             \
    X(VALUE, 7, TY_PropertyString, String, StoredLongName, SetStoredLongName, "Field_Long")                  \
    X(VALUE, 8, TY_PropertyString, String, Field_Dic, SetField_Dic, "Field_Dic")                             \
    X(VALUE, 9, TY_PropertyString, String, Field_Grp, SetField_Grp, "Field_Grp")                             \
    X(VALUE, 10, TY_PropertyString, String, Field_Unit, SetField_Unit, "Field_Unit")                         \
    X(VALUE, 11, TY_PropertyString, String, Field_Fmt, SetField_Fmt, "Field_Fmt")                            \
    X(VALUE, 12, TY_PropertyString, String, Field_Def, SetField_Def, "Field_Def")                            \
    X(VALUE, 13, TY_PropertyWord32, Word32, Param_ID, SetParam_ID, "Param_ID")                               \
    X(VALUE, 14, TY_PropertyString, String, Field_Dtl, SetField_Dtl, "Field_Dtl")                            \
    X(VALUE, 15, TY_PropertyString, String, Field_Met, SetField_Met, "Field_Met")                            \
    X(VALUE, 16, TY_PropertyString, String, Field_Lab, SetField_Lab, "Field_Lab")                            \
    X(VALUE, 17, TY_PropertyString, String, Field_Com, SetField_Com, "Field_Com")                            \
    X(VALUE, 18, TY_PropertyString, String, Field_Prp, SetField_Prp, "Field_Prp")                            \
    X(CHILD, 19, TYClass_LocalizeStrings, Field_LongLocalizeStrings, "Field_LongLocalizeStrings")            \
    X(CHILD, 20, TYClass_ParameterViews, Field_ParameterViews, "Field_ParameterViews")

class IQuarvoRecord;

class TYClass_FieldDef : public TY_Quarvo, public IQuarvoFieldDef, public IQuarvoCollectionRecordItem {
    QUARVO_CLASS(TYClass_FieldDef, TY_Quarvo)
    QUARVO_ITEMS(TYClass_FieldDef)

    // Field_Unit right-trimmed and EditOnce taken from its bit on every
    // declaration.
    void InitProperties() override;
    void InitRuntime() override;
    void DoneRuntime() override;
    // The format of a double, NoInputValidation cleared, the stored long name
    // of an older definition made the long name of language 0.
    void AfterCreateOrLoad() override;
    void AssignRuntime(const TY_Quarvo* Source) override;
    void InitHelp() override;

    // ---- Option bits ----
    bool HasIndex() const { return GetItemOption(QIdent::Field_Opt, fob_HasIndex); }
    void SetHasIndex(bool Value) { SetItemOption(QIdent::Field_Opt, fob_HasIndex, Value); }
    bool HasUniqueIndex() const { return GetItemOption(QIdent::Field_Opt, fob_HasUniqueIndex); }
    void SetHasUniqueIndex(bool Value) { SetItemOption(QIdent::Field_Opt, fob_HasUniqueIndex, Value); }
    bool IsMesParamOffset() const { return GetItemOption(QIdent::Field_Opt, fob_IsMesParamOffset); }
    void SetIsMesParamOffset(bool Value) { SetItemOption(QIdent::Field_Opt, fob_IsMesParamOffset, Value); }
    bool IsRequired() const { return GetItemOption(QIdent::Field_Opt, fob_IsRequired); }
    void SetIsRequired(bool Value) { SetItemOption(QIdent::Field_Opt, fob_IsRequired, Value); }
    bool DictionaryDropDown() const { return GetItemOption(QIdent::Field_Opt, fob_DictionaryDropDown); }
    void SetDictionaryDropDown(bool Value)
    {
        SetItemOption(QIdent::Field_Opt, fob_DictionaryDropDown, Value);
    }
    bool DictionaryOneCodeOnly() const { return GetItemOption(QIdent::Field_Opt, fob_DictionaryOneCodeOnly); }
    void SetDictionaryOneCodeOnly(bool Value)
    {
        SetItemOption(QIdent::Field_Opt, fob_DictionaryOneCodeOnly, Value);
    }
    bool DictionaryEditLongText() const
    {
        return GetItemOption(QIdent::Field_Opt, fob_DictionaryOneCodeOnly);
    }
    void SetDictionaryEditLongText(bool Value)
    {
        SetItemOption(QIdent::Field_Opt, fob_DictionaryOneCodeOnly, Value);
    }
    bool MesParamVisible() const { return GetItemOption(QIdent::Field_Opt, fob_MesParamVisible); }
    void SetMesParamVisible(bool Value) { SetItemOption(QIdent::Field_Opt, fob_MesParamVisible, Value); }
    // True for the fields INVID, SMPNAME, SMPDATE and SMPTIME whatever the bit holds.
    bool WithoutChangeProtocol() const;
    void SetWithoutChangeProtocol(bool Value)
    {
        SetItemOption(QIdent::Field_Opt, fob_WithoutChangeProtocol, Value);
    }
    bool MesParamNegativeAllowed() const
    {
        return GetItemOption(QIdent::Field_Opt, fob_MesParamNegativeAllowed);
    }
    void SetMesParamNegativeAllowed(bool Value)
    {
        SetItemOption(QIdent::Field_Opt, fob_MesParamNegativeAllowed, Value);
    }
    bool MesParamInorganic() const { return GetItemOption(QIdent::Field_Opt, fob_MesParamInorganic); }
    void SetMesParamInorganic(bool Value) { SetItemOption(QIdent::Field_Opt, fob_MesParamInorganic, Value); }
    bool IsReadOnly() const { return GetItemOption(QIdent::Field_Opt, fob_IsReadOnly); }
    void SetIsReadOnly(bool Value) { SetItemOption(QIdent::Field_Opt, fob_IsReadOnly, Value); }
    bool MesParamExtern() const { return GetItemOption(QIdent::Field_Opt, fob_MesParamExtern); }
    void SetMesParamExtern(bool Value) { SetItemOption(QIdent::Field_Opt, fob_MesParamExtern, Value); }
    bool EditOnceSetting() const { return GetItemOption(QIdent::Field_Opt, fob_EditOnceSetting); }
    void SetEditOnceSetting(bool Value) { SetItemOption(QIdent::Field_Opt, fob_EditOnceSetting, Value); }
    bool DictionaryCodeToDB() const { return GetItemOption(QIdent::Field_Opt, fob_DictionaryCodeToDB); }
    void SetDictionaryCodeToDB(bool Value)
    {
        SetItemOption(QIdent::Field_Opt, fob_DictionaryCodeToDB, Value);
    }
    bool DictionaryEditLongQuery() const { return GetItemOption(QIdent::Field_Opt, fob_DictionaryCodeToDB); }
    void SetDictionaryEditLongQuery(bool Value)
    {
        SetItemOption(QIdent::Field_Opt, fob_DictionaryCodeToDB, Value);
    }
    bool DictionaryRecodeDefaultText() const
    {
        return GetItemOption(QIdent::Field_Opt, fob_DictionaryRecodeDefaultText);
    }
    void SetDictionaryRecodeDefaultText(bool Value)
    {
        SetItemOption(QIdent::Field_Opt, fob_DictionaryRecodeDefaultText, Value);
    }
    bool NoInputValidation() const { return GetItemOption(QIdent::Field_Opt, fob_NoInputValidation); }
    void SetNoInputValidation(bool Value) { SetItemOption(QIdent::Field_Opt, fob_NoInputValidation, Value); }
    bool IsLastFixedCol() const { return GetItemOption(QIdent::Field_Opt, fob_IsLastFixedCol); }
    void SetIsLastFixedCol(bool Value) { SetItemOption(QIdent::Field_Opt, fob_IsLastFixedCol, Value); }
    bool MesParamLastValueDefault() const
    {
        return GetItemOption(QIdent::Field_Opt, fob_MesParamLastValueDefault);
    }
    void SetMesParamLastValueDefault(bool Value)
    {
        SetItemOption(QIdent::Field_Opt, fob_MesParamLastValueDefault, Value);
    }
    bool EditExponent() const { return GetItemOption(QIdent::Field_Opt, fob_EditExponent); }
    void SetEditExponent(bool Value) { SetItemOption(QIdent::Field_Opt, fob_EditExponent, Value); }
    bool IsEventField_DatTypDesc() const
    {
        return GetItemOption(QIdent::Field_Opt, fob_IsEventField_DatTypDesc);
    }
    void SetIsEventField_DatTypDesc(bool Value)
    {
        SetItemOption(QIdent::Field_Opt, fob_IsEventField_DatTypDesc, Value);
    }
    bool IsEventField_Param() const { return GetItemOption(QIdent::Field_Opt, fob_IsEventField_Param); }
    void SetIsEventField_Param(bool Value)
    {
        SetItemOption(QIdent::Field_Opt, fob_IsEventField_Param, Value);
    }
    bool IsEventField_RecordID() const { return GetItemOption(QIdent::Field_Opt, fob_IsEventField_RecordID); }
    void SetIsEventField_RecordID(bool Value)
    {
        SetItemOption(QIdent::Field_Opt, fob_IsEventField_RecordID, Value);
    }
    // The display name of an option bit; empty for a bit without one.
    static QString GetOptionName(int Bit);
    // Bit Kind + 1: the sign kind (1 = the primary sign) or groundwater type
    // a field of an object type carries.
    bool UseForSign(int Kind) const { return GetItemOption(QIdent::Field_Opt, Kind + 1); }
    // Clears the options that do not fit the type.
    void ResetOptions();

    // ---- Run-time fields ----
    TYClass_FieldValidate* ValidateOptions() const { return FValidateOptions.get(); }
    qint32 ValueCount() const { return FValueCount; }
    void SetValueCount(qint32 Value) { FValueCount = Value; }
    QString ValueText() const { return FValueText; }
    void SetValueText(const QString& Value) { FValueText = Value; }
    TQuarvoPhysicalDataType PhysicalDataType() const { return FPhysicalDataType; }
    void SetPhysicalDataType(TQuarvoPhysicalDataType Value) { FPhysicalDataType = Value; }
    qint32 PhysicalIndex() const { return FPhysicalIndex; }
    void SetPhysicalIndex(qint32 Value) { FPhysicalIndex = Value; }
    bool EditOnce() const { return FEditOnce; }
    void SetEditOnce(bool Value) { FEditOnce = Value; }
    QString UserEditUnitSymbol() const { return FUserEditUnitSymbol; }
    void SetUserEditUnitSymbol(const QString& Value) { FUserEditUnitSymbol = Value; }
    qint32 UserEditUnitDecimals() const { return FUserEditUnitDecimals; }
    void SetUserEditUnitDecimals(qint32 Value) { FUserEditUnitDecimals = Value; }
    bool IsLocVarAutoCharID() const { return FIsLocVarAutoCharID; }
    void SetIsLocVarAutoCharID(bool Value) { FIsLocVarAutoCharID = Value; }
    bool IsLocVarClearField() const { return FIsLocVarClearField; }
    void SetIsLocVarClearField(bool Value) { FIsLocVarClearField = Value; }

    // ---- Type and name ----
    // Derived from the letter (and for "N" from length and decimals).
    TQuarvoFieldType FieldTypeType() const;
    // The type table's letter, length and decimals, then SetField_Fmt.
    void SetFieldTypeType(TQuarvoFieldType Value);
    QString FieldTypeName() const;
    // One of the eight type names (ignoring case) sets that type through
    // InitializeFieldType; any other text changes nothing.
    void SetFieldTypeName(const QString& Value);
    // Letter, length and decimals from the row; a field that is then not "C"
    // loses its dictionary.
    void InitializeFieldType(const TQuarvoFieldTypeDef& TypeDef);
    // The names of text, integer, double, date, time stamp and memo.
    static void BuildFieldTypesList(QStringList& List);
    // The letter; "C" for an empty Field_Type.
    QChar Field_TypeC() const;
    // Field_Type is exactly "N", "C", "D", "S" (an empty type is none of them).
    bool IsNumeric() const { return Field_Type() == QLatin1String("N"); }
    bool IsCharField() const { return Field_Type() == QLatin1String("C"); }
    bool IsDateField() const { return Field_Type() == QLatin1String("D"); }
    bool IsTimeStampField() const { return Field_Type() == QLatin1String("S"); }
    bool IsIntField() const { return FieldTypeType() == quarft_Int; }
    bool IsDouble() const { return FieldTypeType() == quarft_Double; }
    bool FieldTypeNumeric() const;
    bool IsTextMemo() const;
    bool IsDicField() const { return !Field_Dic().isEmpty(); }

    // Which settings apply to the type.
    bool Field_Len_Used() const { return FieldTypeType() == quarft_Text; }
    qint32 Field_Len_Min() const { return Field_Len_Used() ? 1 : 0; }
    qint32 Field_Len_Max() const { return QuarvoFieldTypeDef(FieldTypeType()).MaxLength; }
    bool Field_Dec_Used() const { return IsDouble(); }
    bool Field_NegativeAllowed_Used() const { return IsDouble(); }
    bool EditFullDecimals() const { return IsDouble(); }
    bool Field_Unit_Used() const;
    bool Field_UnitConversion_Used() const { return Field_TypeC() == QLatin1Char('N'); }
    bool Field_Fmt_Used() const;
    bool Field_Dic_Used() const { return Field_TypeC() == QLatin1Char('C'); }
    bool Field_ColWidth_Used() const;

    bool IsField(const QString& Name) const;
    // The name part after the first ":" (the whole name without one).
    QString GetFieldNameAfterDoppelpunkt() const;
    bool IsDEPTHField() const;
    bool GetIsDataSequenceValueField() const;
    bool GetIsUGLStyleSheetField() const;
    // The key fields of the data model (exact names).
    bool IsIDField() const;
    // The header fields of sample data (exact names).
    bool CheckFieldInHeader() const;
    bool IsAssigned2Lab(const QString& Lab) const;
    bool HasLabDefaults() const;
    // DataTypeDesc followed by Param_ID as five digits.
    QString GetParamDesc(const QString& DataTypeDesc) const;
    // Field_Type " (" length ":" decimals ")".
    QString FieldTypeDescription() const;
    bool DICT_GetDictDesc(QString& Desc) const;
    // The dictionary registered under Field_Dic, or null.
    IQuarvoDictionary* DICT_GetDictionary() const;
    bool DICT_HasLoadedDictionary(QString& Desc) const;
    // The type becomes a time stamp with the long names of "Timestamp".
    void MES_SMPDateToTimeStamp();

    // ---- Formats ----
    // The column width of a text or memo field (a text that is no number reads 0).
    qint32 DefaultTextColWidth() const;
    void SetDefaultTextColWidth(qint32 Value);
    qint32 Field_FmtDecimals() const;
    void SetField_FmtDecimals(qint32 Value);
    qint32 Field_FmtMaxDigits() const;
    void SetField_FmtMaxDigits(qint32 Value);
    quint8 GetFieldDecFromFmt() const;
    qint32 GetDatabaseUnitDisplayDecimals() const;
    qint32 GetLayoutUnitSystemDisplayDecimals() const { return GetDatabaseUnitDisplayDecimals(); }
    QString FormatFloatDatabaseUnitDisplay(double Value) const;
    // A double with an empty format gets length "." decimals.
    void SetField_Fmt();

    // ---- Long names ----
    // The localized long name in the user-interface language, else the stored one.
    QString Field_Long() const;
    // The text of language 0.
    void SetField_Long(const QString& Value);
    QString Field_LocalizedLong() const;
    // Copies the source's localized names (when given), then stores this
    // field's long name (as it was before the copy) as the text of Language.
    void PrepareLocalizeStrings(const TYClass_FieldDef* Source, TResourceLanguage Language);

    // ---- Extra properties ----
    using TY_Quarvo::GetProperty;
    bool HasProperty(const QString& Name) const;
    // The value of the line Name (a leading "%" dropped first).
    QString GetProperty(const QString& Name) const;
    void GetPropertyNames(QStringList& List) const;

    // ---- Checks ----
    // Raises EQuarvoError 1896 to 1899 with the further line 1900.
    void CheckBasicProperties() const;
    bool CheckBasicPropertiesSilent() const;
    // The editors' rule for new names: "^[A-Z][A-Z0-9_]{0,9}".
    bool IsValidFieldName() const;
    static bool IsValidFieldName(const QString& Name);
    // The rule of the database layer: a column name every supported database
    // system holds unquoted, an ASCII letter followed by letters, digits and
    // "_", at most 30 characters, and no word of the program's reserved list
    // that a supported system reserves too, unless the shipped types use it
    // (Quarvo_SQLSystemReservedWords: quoted there). The built-in system
    // structures use names (GAr_Time, GCADT_DateTimeValue) that pass only this.
    bool IsValidDatabaseFieldName() const;
    static bool IsValidDatabaseFieldName(const QString& Name);
    // For the field's current type.
    bool IsValidFieldLen(qint32 Length, qint32 Decimals) const;
    // Text fields only: the smaller of Length and 254.
    void SetValidFieldLen(qint32 Length);
    bool HasReservedName() const;
    bool HasReservedNameObject() const;
    // Whether a text the user typed fits the field; else the message.
    bool CheckValue(const QString& Text, QString& Message) const;
    bool CanAssignData(const TYClass_FieldDef* Source) const;

    // ---- Rows of the system tables of field definitions ----
    // The record's entries are emptied first; numbers are written as decimal text.
    // A "SYS_MESSTRS" row: column 0 the parameter descriptor, 1 to 17 the
    // field's name, type, length, decimals, counter, options, long name,
    // dictionary, group, unit, format, default, detection limit, method,
    // laboratories, comment and extra properties.
    void GetDFRecord(const QString& DataTypeDesc, TYDO_DF_DataRecord& Record) const;
    // A "SYS_LOCSTRS" row: column 0 the table descriptor, 1 to 12 as above;
    // the counter column holds Field_Cnt + 1.
    void GetDFRecordLocStrs(const QString& TableDesc, TYDO_DF_DataRecord& Record) const;
    // Reads a "SYS_MESSTRS" row: the texts cut and trimmed to their fields,
    // then CheckBasicProperties (its errors pass to the caller) and SetField_Fmt.
    void SetFromDFRecord(const TYDO_DF_DataRecord& Record);
    // Reads a "SYS_LOCSTRS" row, its counter column less the 1 that
    // GetDFRecordLocStrs added.
    void SetFromDFRecordLocStrs(const TYDO_DF_DataRecord& Record);
    // The same steps over any row form: Column gives the text of a column
    // (empty when the row has none).
    using TFieldDefRowColumn = std::function<QString(int Column)>;
    void SetFromRowColumns(const TFieldDefRowColumn& Column, bool LocStrsRow);
    // Reads a "SYS_MESSTRS" row through the record interface, as SetFromDFRecord.
    void SetFromRecord(const IQuarvoRecord& Record);
    // A row of the collection exchange: column 7 holds the long name in the
    // user-interface language. The field writes it there and takes it back
    // unless the row still shows the long name of the field it was made
    // from, so a row left as it was changes nothing.
    void CollectionItemToRecord(TYClass_Record* ARecord) override;
    void CollectionItemFromRecord(const TYClass_Record* ARecord) override;
    // Whether a measurement parameter differs from its system definition;
    // the laboratory settings count only with the special function
    // "LaborSolution" of the configuration.
    bool MES_DiffSysConfig(const TYClass_FieldDef* SystemField) const;
    bool MES_DiffSysConfig(const TYClass_FieldDef* SystemField, bool LaborSolution) const;
    // The column differs from its system definition in its derived type, or
    // (both text) in its length.
    bool DB_FieldNeedsUpdate(const TYClass_FieldDef* SystemField) const;
    bool DB_FieldNeedsStructureUpdate(const TYClass_FieldDef* SystemField) const;
    // The column can take the system definition without loss.
    bool DB_CanUpdateField(const TYClass_FieldDef* SystemField) const;

    // ---- Dictionary input type and validation options ----
    TVAL_InpFldType DictionaryInputType() const;
    // TV_NoDict changes nothing; Field_Dic is never touched.
    void SetDictionaryInputType(TVAL_InpFldType Value);
    static QString DictionaryInputTypeDescription(TVAL_InpFldType Value);
    QString DictionaryInputTypeDescription() const
    {
        return DictionaryInputTypeDescription(DictionaryInputType());
    }
    // The texts of the types 1 to 8.
    static void BuildDictionaryInputTypeList(QStringList& List);
    void SetDictionaryInputTypeFromDescription(const QString& Text);
    // The input type the controls of the field follow: a combo of long texts
    // (the field's own, or one an input mask makes: the validation type
    // VDictComboV) on a field that stores codes converts as the combo that
    // stores codes, TVKK_NoEditC; otherwise DictionaryInputType.
    TVAL_InpFldType ControlDictionaryInputType() const;
    QString DictionaryContentToControl(const QString& Content) const;
    QString DictionaryContentFromControl(const QString& Text) const;
    // EditContent is set only when a long text is found for the content.
    void DictionaryContentValidate(const QString& Content, bool CheckRecordContent, QString& EditContent,
                                   TTY_ValidInfo& ValidInfo);
    // (Re)builds ValidateOptions.
    TYClass_FieldValidate* PrepareValidationOptions();
    void UnitSystemChanged();
    bool ValidateFloat(const QString& Content, TTY_ValidInfo& ValidInfo);
    bool ValidateRange(const QString& Content, TTY_ValidInfo& ValidInfo);
    // Whether the editors run the spell check on the field: for the numbers
    // and coded fields the table's spell check judges (Edit_SpellFieldContent).
    bool SupportSpellChecker() const;

    // ---- Units ----
    QString GetUnitSymbol(TFieldUnitType UnitType, const QString& UnitSystem) const;
    QString GetFieldUnitSymbol(TFieldUnitType UnitType, const QString& UnitSystem, TResourceLanguage Language,
                               TBuildLocalizeStringType NameType) const;
    QString GetFieldUnitLong(TFieldUnitType UnitType, const QString& UnitSystem, TResourceLanguage Language,
                             TBuildLocalizeStringType NameType) const;
    QString CheckAddFieldUnit(const QString& Text, TFieldUnitType UnitType, TResourceLanguage Language,
                              TBuildLocalizeStringType NameType, const QString& UnitSystem) const;
    QString GetUnitFmt(const QString& UnitSystem) const;
    void GetUnitSymbols(QStringList& List) const;
    QString GetFirstFreeUnitSymbol() const;
    bool HasUnit() const;
    bool HasValidUnit() const;
    void GetNumericSettings(TFieldUnitType UnitType, const QString& UnitSystem, quint8& Options,
                            qint32& Decimals, qint32& Length) const;
    qint32 GetNumericDisplayDecimals(TFieldUnitType UnitType, const QString& UnitSystem) const;
    qint32 GetDatabaseUnitDisplayDecimals(quint8& Options) const;
    bool HasUnitSystem(const QString& UnitSystem) const;
    bool NeedUnitConvertPossible(TFieldUnitType UnitType, const QString& UnitSystem) const;
    // The map from the basic unit to the display unit (to the basic unit)
    // when a conversion is needed and the catalogue has one; the caller owns it.
    bool NeedFromBasicUnitConvert(TFieldUnitType UnitType, const QString& UnitSystem,
                                  std::unique_ptr<TAffineConstant>& Factor) const;
    bool NeedToBasicUnitConvert(TFieldUnitType UnitType, const QString& UnitSystem,
                                std::unique_ptr<TAffineConstant>& Factor) const;
    double UnitConvertFromBasic(TFieldUnitType UnitType, const QString& UnitSystem, double Value) const;
    bool UnitConvertFromBasic(const QString& Text, TFieldUnitType UnitType, QString& Result,
                              bool UseDisplayDecimals, const QString& UnitSystem) const;
    bool UnitConvertFromBasicValue(TFieldUnitType UnitType, const QString& UnitSystem, QString& Result,
                                   bool UseDisplayDecimals, double Value) const;
    double UnitConvertToBasic(TFieldUnitType UnitType, const QString& UnitSystem, double Value) const;
    bool UnitConvertToBasic(const QString& Text, TFieldUnitType UnitType, QString& Result,
                            const QString& UnitSystem) const;
    void UnitConvertPrepareGraphic(const QString& UnitSystem);
    void AssignSystemParameterViews(const TYClass_FieldDef* SystemField);
    void AssignSystemUnitDefs(const TYClass_FieldDef* SystemField);
    void SYSTEM_Update(const TYClass_FieldDef* Source);
    void CopyUnitSystem(const QString& SourceGuid, const QString& DestGuid);
    void RemoveUnitSystem(const QString& Guid);
    void DetectImportUnit();
    void ConvertDynamicUnitToUCSSystem();
    void Internal_AddDisplayUnitsToMeter();
    bool ClassIsValid(TY_Quarvo* AClass, TTY_ValidInfo& ValidInfo) override;
    const TY_ClassInfo& GetFrameClass(TY_Quarvo* ReferenzType) override;

    // ---- Views of the object ----
    // Field_Long; under a parameter group or a table structure with the name
    // in brackets; under an input property "Display unit".
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override;
    TY_Variant GetSortValue() const override { return Field_Long(); }
    QString Compare_GetDescriptor() const override { return Field_Name(); }
    bool CollectionCompareItemID(QString& ID) override;
    bool GetTreeViewUI_NodeHasChildren() const override { return Compare_HasCompareInfo(); }
    void TreeViewUI_CreateChildNodes() override;
    void GetJSONExportPropertyNames(QStringList& AList) const override;

    // ---- IQuarvoFieldDef ----
    QString GetFieldName_Intf() const override { return Field_Name(); }
    qint32 GetPhysicalIndex_Intf() const override { return FPhysicalIndex; }
    void SetPhysicalIndex_Intf(qint32 Value) override { FPhysicalIndex = Value; }
    TQuarvoPhysicalDataType GetPhysicalDataType_Intf() const override { return FPhysicalDataType; }
    void SetPhysicalDataType_Intf(TQuarvoPhysicalDataType Value) override { FPhysicalDataType = Value; }
    TQuarvoFieldType GetFieldTypeType() const override { return FieldTypeType(); }
    quint8 GetFieldLen_Intf() const override { return Field_Len(); }
    void SetFieldLen_Intf(quint8 Value) override { SetField_Len(Value); }
    bool ValueToDisplayText_Intf(const TY_Variant& Value, QString& Text) const override;
    bool IsUnboundedMemo_Intf() const override;

private:
    // The unit pair of a conversion; false when none is needed.
    bool ConversionUnits(TFieldUnitType UnitType, const QString& UnitSystem, QString& Basic,
                         QString& Display) const;

    QuarvoPtr<TYClass_FieldValidate> FValidateOptions;
    qint32 FValueCount = -1;
    QString FValueText;
    TQuarvoPhysicalDataType FPhysicalDataType = QuarvoPhysicalDataTypeNone;
    qint32 FPhysicalIndex = -1;
    bool FEditOnce = false;
    QString FUserEditUnitSymbol;
    qint32 FUserEditUnitDecimals = 0;
    bool FIsLocVarAutoCharID = false;
    bool FIsLocVarClearField = false;
};
