/*
 * Holds the data side of a table column definition: its type rules, name rules, display format,
 * long names, extra properties and checks on typed values. The stored letter, length and decimals
 * are the single source for the type; FieldTypeType derives the type again on each call, and most
 * other answers build on it or on the letter. The object is therefore kept consistent by setting
 * letter, length and decimals before anything that asks for the type, such as the argument-free
 * SetField_Fmt. InitProperties, InitRuntime and AfterCreateOrLoad prepare the stored and run-time
 * state, and AssignRuntime carries the run-time part over to a copy. Formats are plain texts of
 * the form width "." decimals, taken apart and put together by small helpers.
 */
#include "data/tables/TYClass_FieldDef.h"

#include "core/EQuarvoError.h"
#include "core/QuarvoAsciiText.h"
#include "core/TQuarvoAttribute.h"
#include "core/TY_ClassIDTable.h"
#include "data/tables/Quarvo_ReservedNames.h"
#include "data/tables/Quarvo_SQLSystemReservedWords.h"
#include "foundation/config/TYClass_LocalizeStrings.h"
#include "foundation/helpers/Quarvo_Dates.h"
#include "foundation/helpers/Quarvo_Numbers.h"
#include "foundation/resources/TYClass_StringResources.h"
#include "foundation/units/TYClass_ParameterView.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

QUARVO_CLASS_IMPL(TYClass_FieldDef)
QUARVO_ITEMS_IMPL(TYClass_FieldDef)

namespace {

// Reached through a plain function pointer in the export table below, so it takes the base class.
// The static_cast is unchecked: the object handed in must be a TYClass_FieldDef.
TY_Quarvo* LongNamesOf(const TY_Quarvo& o)
{
    return static_cast<const TYClass_FieldDef&>(o).Field_LongLocalizeStrings();
}
TY_Quarvo* ViewsOf(const TY_Quarvo& o)
{
    return static_cast<const TYClass_FieldDef&>(o).Field_ParameterViews();
}

}  // namespace

// The names and their order match GetJSONExportPropertyNames; a property added in one place
// belongs in the other as well. Field_Long is exported through its getter, so the localized text
// goes out when there is one, not the stored long name.
QUARVO_EXPORT_PROPERTIES(
    TYClass_FieldDef,
    QuarvoExportValue<&TYClass_FieldDef::Field_Name>("Field_Name", TQuarvoExportKind::String),
    QuarvoExportValue<&TYClass_FieldDef::Field_Type>("Field_Type", TQuarvoExportKind::String),
    QuarvoExportValue<&TYClass_FieldDef::Field_Len>("Field_Len", TQuarvoExportKind::Integer),
    QuarvoExportValue<&TYClass_FieldDef::Field_Dec>("Field_Dec", TQuarvoExportKind::Integer),
    QuarvoExportValue<&TYClass_FieldDef::Field_Cnt>("Field_Cnt", TQuarvoExportKind::Integer),
    QuarvoExportValue<&TYClass_FieldDef::Field_Opt>("Field_Opt", TQuarvoExportKind::Integer),
    QuarvoExportValue<&TYClass_FieldDef::Field_Long>("Field_Long", TQuarvoExportKind::String),
    QuarvoExportValue<&TYClass_FieldDef::Field_Dic>("Field_Dic", TQuarvoExportKind::String),
    QuarvoExportValue<&TYClass_FieldDef::Field_Grp>("Field_Grp", TQuarvoExportKind::String),
    QuarvoExportValue<&TYClass_FieldDef::Field_Unit>("Field_Unit", TQuarvoExportKind::String),
    QuarvoExportValue<&TYClass_FieldDef::Field_Fmt>("Field_Fmt", TQuarvoExportKind::String),
    QuarvoExportValue<&TYClass_FieldDef::Field_Def>("Field_Def", TQuarvoExportKind::String),
    TQuarvoExportProperty{"Field_LongLocalizeStrings", TQuarvoExportKind::Object, nullptr, &LongNamesOf},
    TQuarvoExportProperty{"Field_ParameterViews", TQuarvoExportKind::Object, nullptr, &ViewsOf});

namespace {

// The type table: letter, default length, maximal length, default decimals.
constexpr TQuarvoFieldTypeDef kFieldTypeDefs[] = {
    {QLatin1Char('C'), 50, 254, 0},  // quarft_Text
    {QLatin1Char('N'), 10, 10, 0},   // quarft_Int
    {QLatin1Char('N'), 20, 20, 4},   // quarft_Double
    {QLatin1Char('D'), 10, 10, 0},   // quarft_Date
    {QLatin1Char('S'), 20, 20, 10},  // quarft_TimeStamp
    {QLatin1Char('B'), 0, 0, 0},     // quarft_Blob
    {QLatin1Char('M'), 0, 0, 0},     // quarft_Memo
    {QLatin1Char('U'), 0, 0, 0},     // quarft_Unknown
};
// Runs parallel to kFieldTypeDefs and is indexed by the same enumeration, which puts blob before
// memo; that is why 5188 stands before 5187. The final 0 is never looked up, since
// QuarvoFieldTypeName answers "?" first.
constexpr quint16 kFieldTypeNameIDs[] = {5182, 5183, 5184, 5185, 5186, 5188, 5187, 0};

// Class IDs for HasAsParent: the display name and the image of a field depend on which kind of
// object it sits under.
constexpr quint16 kInputPropertyClassID = 864;
constexpr quint16 kMeasurementParameterGroupClassID = 576;
constexpr quint16 kTableStructureClassID = 330;

// Option bits and the resources of their display names.
struct TOptionName {
    int Bit;
    quint16 ResID;
};
// Bits that are absent here, such as fob_HasIndex, have no display name, and GetOptionName returns
// an empty text for them.
constexpr TOptionName kOptionNames[] = {
    {fob_IsMesParamOffset, 7788},
    {fob_IsRequired, 7792},
    {fob_WithoutChangeProtocol, 8976},
    {fob_MesParamInorganic, 7056},
    {fob_IsReadOnly, 2612},
    {fob_EditOnceSetting, 3651},
    {fob_IsLastFixedCol, 7905},
    {fob_MesParamLastValueDefault, 7858},
    {fob_EditExponent, 6146},
    {fob_IsEventField_DatTypDesc, 3928},
    {fob_IsEventField_Param, 3930},
    {fob_IsEventField_RecordID, 8719},
};

// IgnoreCase decides between the ASCII comparison without case and an exact match. Callers rely on
// the difference: the ID and header checks are exact, the depth and sequence checks are not.
bool IsOneOf(const QString& Name, std::initializer_list<QStringView> Names, bool IgnoreCase)
{
    for (QStringView n : Names)
        if (IgnoreCase ? SameTextAscii(Name, n) : Name == n) return true;
    return false;
}

// The number texts of a format: before and after the first ".".
bool FormatPartNumber(const QString& Part, qint32& Value)
{
    // An empty part counts as "no number", which lets the callers fall back to the field's own
    // length or decimals. Value may be used only when the result is true.
    return !Part.isEmpty() && TryIntText(Part, Value);
}
// "20.4" gives "20". A format without a point is all width, so "12" gives "12" here and an empty
// text from FormatAfter.
QString FormatBefore(const QString& Fmt)
{
    const qsizetype dot = Fmt.indexOf(QLatin1Char('.'));
    return dot < 0 ? Fmt : Fmt.left(dot);
}
QString FormatAfter(const QString& Fmt)
{
    // Only the first point splits, so a second one stays in the result and the part no longer
    // reads as a whole number.
    const qsizetype dot = Fmt.indexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : Fmt.mid(dot + 1);
}

}  // namespace

const TQuarvoFieldTypeDef& QuarvoFieldTypeDef(TQuarvoFieldType FieldType)
{
    // The clamp keeps the index inside the table: a value beyond the enumeration gets the last
    // row, with letter "U" and zero lengths.
    return kFieldTypeDefs[FieldType <= quarft_Unknown ? FieldType : quarft_Unknown];
}

QString QuarvoFieldTypeName(TQuarvoFieldType FieldType)
{
    // Must come before the array access, as it also catches values past the end of
    // kFieldTypeNameIDs.
    if (FieldType >= quarft_Unknown) return QStringLiteral("?");
    return GetResString(kFieldTypeNameIDs[FieldType]);
}

bool IsFieldNoDataMarker(double Value)
{
    // Exact comparison is sound here because these whole numbers have exact double
    // representations; -99.5 is an ordinary value.
    return Value == -99 || Value == -88 || Value == -66 || Value == -77;
}

bool IsFieldNoDataMarkerText(const QString& Text)
{
    // Compares the spelling, not the number: "-99.0" is no marker here, although its numeric value
    // is one for IsFieldNoDataMarker.
    return Text == QLatin1String("-99") || Text == QLatin1String("-88") || Text == QLatin1String("-66") ||
           Text == QLatin1String("-77");
}

// ---- Life cycle ------------------------------------------------------------------------------

void TYClass_FieldDef::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
    // Units are compared as symbols: a stored trailing blank would make "m "
    // another unit than "m".
    const QString unit = Field_Unit();
    // Only the right end is trimmed; leading blanks stay part of the symbol.
    qsizetype end = unit.size();
    while (end > 0 && unit.at(end - 1).isSpace())
        --end;
    // Writes back only on a real change, so a unit without trailing blanks is not set again.
    if (end != unit.size()) SetField_Unit(unit.left(end));
    // The run-time flag starts from the stored bit. SetEditOnce later changes only this copy and
    // leaves Field_Opt alone.
    FEditOnce = EditOnceSetting();
}

void TYClass_FieldDef::InitRuntime()
{
    inherited::InitRuntime();
    FValidateOptions.reset();
    // -1 stands for "not set" in both the value count and the physical index, since 0 could be a
    // real count or position.
    FValueCount = -1;
    FValueText.clear();
    FPhysicalDataType = QuarvoPhysicalDataTypeNone;
    FPhysicalIndex = -1;
    FUserEditUnitSymbol.clear();
    FUserEditUnitDecimals = 0;
    FIsLocVarAutoCharID = false;
    FIsLocVarClearField = false;
}

void TYClass_FieldDef::DoneRuntime()
{
    // The validation options were created with this field as their argument, so they are released
    // before the base class takes down its run-time state.
    FValidateOptions.reset();
    inherited::DoneRuntime();
}

void TYClass_FieldDef::AfterCreateOrLoad()
{
    inherited::AfterCreateOrLoad();
    // Fills an empty format only, and only for doubles; a loaded format is kept.
    SetField_Fmt();
    // Whatever the loaded option word says, the bit is off after this step, so it has to be set
    // again on the live object when wanted.
    SetNoInputValidation(false);
    TYClass_LocalizeStrings* names = Field_LongLocalizeStrings();
    // The stored long name first: nearly every definition has none, and the
    // localized look-up runs at every copy of a field.
    if (names && !StoredLongName().isEmpty() && names->GetUIString().isEmpty())
        names->SetString(ystr_automatic, StoredLongName());
}

// Copies the state that is not among the stored items. A new run-time member needs a line here and
// in InitRuntime, or copies will lose it and reused objects will keep an old value.
void TYClass_FieldDef::AssignRuntime(const TY_Quarvo* Source)
{
    inherited::AssignRuntime(Source);
    const auto* src = QuarvoCast<TYClass_FieldDef>(Source);
    // A source of another class, or none, leaves this field's own run-time values as they were
    // after the inherited step.
    if (!src) return;
    if (!src->FValidateOptions) {
        FValidateOptions.reset();
    } else {
        // Each field owns its own options object. The contents are copied into it rather than
        // sharing the pointer, and an existing object is reused, so pointers obtained from
        // ValidateOptions stay valid in that case.
        if (!FValidateOptions) FValidateOptions = TY_Quarvo::CreateRuntime<TYClass_FieldValidate>(this);
        FValidateOptions->AssignClass(src->FValidateOptions.get());
    }
    FValueCount = src->FValueCount;
    FValueText = src->FValueText;
    FPhysicalDataType = src->FPhysicalDataType;
    FPhysicalIndex = src->FPhysicalIndex;
    FEditOnce = src->FEditOnce;
    FUserEditUnitSymbol = src->FUserEditUnitSymbol;
    FUserEditUnitDecimals = src->FUserEditUnitDecimals;
    FIsLocVarAutoCharID = src->FIsLocVarAutoCharID;
    FIsLocVarClearField = src->FIsLocVarClearField;
    StateIndex = src->StateIndex;
}

void TYClass_FieldDef::InitHelp()
{
    SetHelpClassID(8079);
}

// ---- Option bits ----------------------------------------------------------------------------

bool TYClass_FieldDef::WithoutChangeProtocol() const
{
    // The sample header fields are never logged, whatever the definition says.
    if (IsOneOf(Field_Name(), {u"INVID", u"SMPNAME", u"SMPDATE", u"SMPTIME"}, true)) return true;
    return GetItemOption(QIdent::Field_Opt, fob_WithoutChangeProtocol);
}

QString TYClass_FieldDef::GetOptionName(int Bit)
{
    for (const TOptionName& o : kOptionNames)
        if (o.Bit == Bit) return GetResString(o.ResID);
    return QString();
}

void TYClass_FieldDef::ResetOptions()
{
    // Read once up front, which is enough because clearing option bits cannot change letter,
    // length or decimals. A date field loses all five options below, an integer keeps only the
    // record ID bit, and a double keeps offset and exponent.
    const TQuarvoFieldType type = FieldTypeType();
    if (type != quarft_Text && type != quarft_Memo) {
        SetIsEventField_DatTypDesc(false);
        SetIsEventField_Param(false);
    }
    if (type != quarft_Int) SetIsEventField_RecordID(false);
    if (type != quarft_Double) {
        SetIsMesParamOffset(false);
        SetEditExponent(false);
    }
}

// ---- Type and name ------------------------------------------------------------------------------

QChar TYClass_FieldDef::Field_TypeC() const
{
    const QString type = Field_Type();
    // An empty stored type reads as text. IsCharField compares the stored text instead and is
    // false for such a field.
    return type.isEmpty() ? QLatin1Char('C') : type.at(0);
}

// Only the first letter of Field_Type counts, and letters outside the cases give quarft_Unknown.
TQuarvoFieldType TYClass_FieldDef::FieldTypeType() const
{
    switch (Field_TypeC().unicode()) {
    case u'C': return quarft_Text;
    case u'D': return quarft_Date;
    case u'S': return quarft_TimeStamp;
    case u'M': return quarft_Memo;
    case u'B': return quarft_Blob;
    // "N" covers two types. Length 10 with 0 decimals is an integer, 11 with 0 is a double, and 5
    // with 2 is a double as well. Changing length or decimals can therefore change the type.
    case u'N': return Field_Dec() != 0 || Field_Len() >= 11 ? quarft_Double : quarft_Int;
    default: return quarft_Unknown;
    }
}

void TYClass_FieldDef::SetFieldTypeType(TQuarvoFieldType Value)
{
    const TQuarvoFieldTypeDef& def = QuarvoFieldTypeDef(Value);
    SetField_Type(QString(def.TypeChar));
    SetField_Len(quint8(def.DefaultLength));
    SetField_Dec(quint8(def.DefaultDecimals));
    // Has to follow the three setters, because it asks IsDouble, which reads them. A new double
    // with no format gets "20.4"; a format left from the previous type is not replaced.
    SetField_Fmt();
}

QString TYClass_FieldDef::FieldTypeName() const
{
    return QuarvoFieldTypeName(FieldTypeType());
}

void TYClass_FieldDef::SetFieldTypeName(const QString& Value)
{
    // The loop includes quarft_Unknown, so the text "?" selects the row with letter "U".
    for (int t = quarft_Text; t <= quarft_Unknown; ++t) {
        const QString name = QuarvoFieldTypeName(TQuarvoFieldType(t));
        // The empty test matters: a type whose resource text came back empty would otherwise match
        // an empty Value and change the field.
        if (!name.isEmpty() && name.compare(Value, Qt::CaseInsensitive) == 0) {
            InitializeFieldType(QuarvoFieldTypeDef(TQuarvoFieldType(t)));
            return;
        }
    }
}

// Unlike SetFieldTypeType, this leaves the format alone and drops the dictionary of a field that
// is no longer text.
void TYClass_FieldDef::InitializeFieldType(const TQuarvoFieldTypeDef& TypeDef)
{
    SetField_Type(QString(TypeDef.TypeChar));
    SetField_Len(quint8(TypeDef.DefaultLength));
    SetField_Dec(quint8(TypeDef.DefaultDecimals));
    if (Field_Type() != QLatin1String("C")) SetField_Dic(QString());
}

void TYClass_FieldDef::BuildFieldTypesList(QStringList& List)
{
    // Blob and unknown are not offered. The names are appended, so the caller supplies an empty
    // list if it wants only these.
    for (TQuarvoFieldType t :
         {quarft_Text, quarft_Int, quarft_Double, quarft_Date, quarft_TimeStamp, quarft_Memo})
        List.append(QuarvoFieldTypeName(t));
}

bool TYClass_FieldDef::FieldTypeNumeric() const
{
    const TQuarvoFieldType t = FieldTypeType();
    return t == quarft_Int || t == quarft_Double;
}

bool TYClass_FieldDef::IsTextMemo() const
{
    const TQuarvoFieldType t = FieldTypeType();
    return t == quarft_Text || t == quarft_Memo;
}

bool TYClass_FieldDef::Field_Unit_Used() const
{
    const QChar c = Field_TypeC();
    return c == QLatin1Char('C') || c == QLatin1Char('N');
}

bool TYClass_FieldDef::Field_Fmt_Used() const
{
    const QChar c = Field_TypeC();
    return c == QLatin1Char('N') || c == QLatin1Char('C') || c == QLatin1Char('M');
}

bool TYClass_FieldDef::Field_ColWidth_Used() const
{
    // Goes by the letter rather than the derived type, because "@" has no type of its own and
    // FieldTypeType reports it as unknown.
    const QChar c = Field_TypeC();
    return c == QLatin1Char('C') || c == QLatin1Char('M') || c == QLatin1Char('@');
}

bool TYClass_FieldDef::IsField(const QString& Name) const
{
    return SameTextAscii(Field_Name(), Name);
}

QString TYClass_FieldDef::GetFieldNameAfterDoppelpunkt() const
{
    const QString name = Field_Name();
    const qsizetype colon = name.indexOf(QLatin1Char(':'));
    // "A:B:C" gives "B:C", since only the first colon separates.
    return colon < 0 ? name : name.mid(colon + 1);
}

bool TYClass_FieldDef::IsDEPTHField() const
{
    return IsOneOf(Field_Name(), {u"DEPTH", u"GDEPTH"}, true);
}

bool TYClass_FieldDef::GetIsDataSequenceValueField() const
{
    return IsOneOf(Field_Name(), {u"SNDVALUE", u"BE", u"LE", u"HE"}, true);
}

bool TYClass_FieldDef::GetIsUGLStyleSheetField() const
{
    return SameTextAscii(Field_Grp(), u"%UGLStyleSheet");
}

bool TYClass_FieldDef::IsIDField() const
{
    return IsOneOf(Field_Name(),
                   {u"LOCID", u"SMPID", u"RECID", u"INVID", u"PARSMPID", u"QUARVOGUID", u"PRJ_ID"}, false);
}

bool TYClass_FieldDef::CheckFieldInHeader() const
{
    return IsOneOf(Field_Name(), {u"INVID", u"SMPID", u"SMPNAME", u"SMPDATE", u"SMPTIME", u"INVTYPE"}, false);
}

bool TYClass_FieldDef::IsAssigned2Lab(const QString& Lab) const
{
    const QString labs = Field_Lab();
    // Without a comma the whole text is one laboratory and is compared directly, with no split.
    if (!labs.contains(QLatin1Char(','))) return SameTextAscii(labs, Lab);
    for (const QString& l : labs.split(QLatin1Char(',')))
        if (SameTextAscii(l, Lab)) return true;
    return false;
}

bool TYClass_FieldDef::HasLabDefaults() const
{
    return !Field_Dtl().isEmpty() || !Field_Met().isEmpty() || !Field_Lab().isEmpty() ||
           !Field_Com().isEmpty();
}

QString TYClass_FieldDef::GetParamDesc(const QString& DataTypeDesc) const
{
    // Five digits are a minimum width: 42 becomes "00042", while 123456 keeps all six digits. The
    // descriptor is joined on afterwards, so a "%1" inside it is not taken for a placeholder.
    return DataTypeDesc + QStringLiteral("%1").arg(Param_ID(), 5, 10, QLatin1Char('0'));
}

QString TYClass_FieldDef::FieldTypeDescription() const
{
    return QStringLiteral("%1 (%2:%3)").arg(Field_Type()).arg(Field_Len()).arg(Field_Dec());
}

bool TYClass_FieldDef::DICT_GetDictDesc(QString& Desc) const
{
    // Desc is written even when the result is false; it is then empty.
    Desc = Field_Dic();
    return !Desc.isEmpty();
}

IQuarvoDictionary* TYClass_FieldDef::DICT_GetDictionary() const
{
    QString desc;
    const IQuarvoDictionaryRegistration* registration = QuarvoDictionaryRegistration();
    // Both conditions lead to null: no descriptor on the field, or no registration object present.
    // Callers have to test the pointer.
    if (!DICT_GetDictDesc(desc) || !registration) return nullptr;
    return registration->GetDictionaryByDescriptor(desc);
}

bool TYClass_FieldDef::DICT_HasLoadedDictionary(QString& Desc) const
{
    // Desc holds the descriptor even if the answer is false because no dictionary was found for
    // it.
    return DICT_GetDictDesc(Desc) && DICT_GetDictionary() != nullptr;
}

void TYClass_FieldDef::MES_SMPDateToTimeStamp()
{
    SetFieldTypeType(quarft_TimeStamp);
    // 5186 is also the resource of the time stamp's type name, so the column takes that name as
    // its long name.
    if (TYClass_LocalizeStrings* names = Field_LongLocalizeStrings()) names->SetupFromResource(5186);
}

// ---- Formats ---------------------------------------------------------------------------------------

qint32 TYClass_FieldDef::DefaultTextColWidth() const
{
    qint32 width = 0;
    // Reads the whole format as one number, because text and memo fields store just the width
    // there.
    return FormatPartNumber(Field_Fmt(), width) ? width : 0;
}

void TYClass_FieldDef::SetDefaultTextColWidth(qint32 Value)
{
    SetField_Fmt(QString::number(Value));
}

qint32 TYClass_FieldDef::Field_FmtDecimals() const
{
    qint32 d = 0;
    // The decimals of the format win over those of the field: with "12.3" and Field_Dec 4 the
    // result is 3, with "12" it is 4.
    return FormatPartNumber(FormatAfter(Field_Fmt()), d) ? d : Field_Dec();
}

void TYClass_FieldDef::SetField_FmtDecimals(qint32 Value)
{
    // Must be read before the format is replaced, since it is computed from the old one. With
    // "10.2" there are 10 - 2 - 1 = 7 digits before the point; setting 4 decimals gives a width of
    // 7 + 4 + 1 = 12 and the format "12.4".
    const qint32 maxDigits = Field_FmtMaxDigits();
    SetField_Fmt(QStringLiteral("%1.%2").arg(maxDigits + Value + 1).arg(Value));
}

// The 1 taken off is the place of the decimal point. Without a usable width the field's own size
// serves: length 20 with 4 decimals gives 15.
qint32 TYClass_FieldDef::Field_FmtMaxDigits() const
{
    qint32 w = 0;
    if (FormatPartNumber(FormatBefore(Field_Fmt()), w)) return w - Field_FmtDecimals() - 1;
    return qint32(Field_Len()) - qint32(Field_Dec()) - 1;
}

void TYClass_FieldDef::SetField_FmtMaxDigits(qint32 Value)
{
    // The decimals are read first and the width is rebuilt around them: "10.2" with Value 5
    // becomes 2 + 5 + 1 = 8, so "8.2".
    const qint32 decimals = Field_FmtDecimals();
    const QString after = FormatAfter(Field_Fmt());
    SetField_Fmt(QStringLiteral("%1.%2").arg(decimals + Value + 1).arg(after));
}

quint8 TYClass_FieldDef::GetFieldDecFromFmt() const
{
    qint32 d = 0;
    return FormatPartNumber(FormatAfter(Field_Fmt()), d) ? quint8(d & 0xFF) : Field_Dec();
}

qint32 TYClass_FieldDef::GetDatabaseUnitDisplayDecimals() const
{
    // For other types the format is not a number format; a text field's "30", for example, is a
    // column width.
    if (!IsDouble()) return 0;
    qint32 d = 0;
    return FormatPartNumber(FormatAfter(Field_Fmt()), d) ? d : Field_Dec();
}

QString TYClass_FieldDef::FormatFloatDatabaseUnitDisplay(double Value) const
{
    // The format is free text and could hold any number of decimals, so the count is held within 0
    // to 18 before it is used.
    return FloatToStrFixedLocal(std::clamp(GetDatabaseUnitDisplayDecimals(), 0, 18), Value);
}

void TYClass_FieldDef::SetField_Fmt()
{
    // An existing format is never overwritten, which makes repeated calls harmless and keeps a
    // width chosen by the user.
    if (IsDouble() && Field_Fmt().isEmpty())
        SetField_Fmt(QStringLiteral("%1.%2").arg(Field_Len()).arg(Field_Dec()));
}

// ---- Long names ----------------------------------------------------------------------------------

QString TYClass_FieldDef::Field_Long() const
{
    const TYClass_LocalizeStrings* names = Field_LongLocalizeStrings();
    const QString text = names ? names->GetUIString() : QString();
    return text.isEmpty() ? StoredLongName() : text;
}

void TYClass_FieldDef::SetField_Long(const QString& Value)
{
    // Goes to the localized names only; StoredLongName keeps its old text and is seen again by
    // Field_Long when the localized text is empty.
    if (TYClass_LocalizeStrings* names = Field_LongLocalizeStrings()) names->SetString(ystr_automatic, Value);
}

QString TYClass_FieldDef::Field_LocalizedLong() const
{
    const TYClass_LocalizeStrings* names = Field_LongLocalizeStrings();
    // Has no fallback to the stored long name, unlike Field_Long, so an empty result means there
    // is no localized text to show.
    return names ? names->GetUIString(CurrentResourceLanguage()) : QString();
}

void TYClass_FieldDef::PrepareLocalizeStrings(const TYClass_FieldDef* Source, TResourceLanguage Language)
{
    TYClass_LocalizeStrings* names = Field_LongLocalizeStrings();
    if (!names) return;
    // Taken before the copy, because AssignClass replaces the names it is read from and the field
    // would otherwise end up with the source's name.
    const QString current = Field_Long();
    if (Source && Source->Field_LongLocalizeStrings())
        names->AssignClass(Source->Field_LongLocalizeStrings());
    names->SetString(Language, current);
}

// ---- Extra properties -------------------------------------------------------------------------------

QString TYClass_FieldDef::GetProperty(const QString& Name) const
{
    const QString name = Name.startsWith(QLatin1Char('%')) ? Name.mid(1) : Name;
    // "\r\n" stands first in the pattern so that a Windows line end is one break and does not
    // leave an empty line behind.
    for (const QString& line : Field_Prp().split(QRegularExpression(QStringLiteral("\r\n|\n|\r")))) {
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        // The first matching line wins, and only the first "=" separates: "A=b=c" gives "b=c" for
        // A. Lines without "=" are passed over.
        if (eq >= 0 && SameTextAscii(QStringView(line).left(eq), name)) return line.mid(eq + 1);
    }
    return QString();
}

bool TYClass_FieldDef::HasProperty(const QString& Name) const
{
    // A line "A=" with nothing after the sign counts as not having the property, the same as no
    // line at all.
    return !GetProperty(Name).isEmpty();
}

void TYClass_FieldDef::GetPropertyNames(QStringList& List) const
{
    for (const QString& line : Field_Prp().split(QRegularExpression(QStringLiteral("\r\n|\n|\r")))) {
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq < 0) continue;
        const QString name = line.left(eq);
        // A name that occurs on several lines is listed once, at its first position. Entries
        // already in List are kept and also count as present.
        if (!List.contains(name)) List.append(name);
    }
}

// ---- Checks -------------------------------------------------------------------------------------------

void TYClass_FieldDef::CheckBasicProperties() const
{
    try {
        // Tested first, because the later messages quote the field name. Field_Long falls back to
        // the stored name, so either kind of long name is enough.
        if (Field_Name().isEmpty() || Field_Long().isEmpty()) throw EQuarvoError::CreateRes(1896);
        const QChar letter = Field_TypeC();
        // An empty type passes, as Field_TypeC turns it into "C".
        if (!QStringView(u"CNDSBM").contains(letter)) throw EQuarvoError::CreateResFmt(1897, {Field_Name()});
        // Mended: text fields of length 255 (one more than the type table's
        // maximum) are declared by the built-in structures and created by the
        // file readers, so the check accepts every length from 1 to 255.
        if (letter == QLatin1Char('C') && Field_Len() == 0)
            throw EQuarvoError::CreateResFmt(1899, {Field_Name(), qint32(Field_Len())});
        // Mended: the built-in grain-size tables declare percentages of the
        // double's whole length 20 with 15 decimals (the digits a double
        // holds); that form passes, every other keeps the limit of 10 decimals.
        const bool wholeDouble = Field_Len() == 20 && Field_Dec() == 15;
        // Examples: 20 with 10 decimals passes, 20 with 15 passes as the whole double, 20 with 11
        // and 18 with 12 are refused.
        if (letter == QLatin1Char('N') &&
            (Field_Len() == 0 || Field_Len() > 20 || (Field_Dec() > 10 && !wholeDouble)))
            throw EQuarvoError::CreateResFmt(1898, {Field_Name(), qint32(Field_Len()), qint32(Field_Dec())});
    } catch (const EPlatformError&) {
        ReRaiseQuarvoErrorRes(std::current_exception(), 1, 1900);
    }
}

bool TYClass_FieldDef::CheckBasicPropertiesSilent() const
{
    try {
        CheckBasicProperties();
        return true;
    } catch (const EPlatformError&) {
        // Only errors of the EPlatformError family become false; anything else still reaches the
        // caller.
        return false;
    }
}

bool TYClass_FieldDef::IsValidFieldName() const
{
    return IsValidFieldName(Field_Name());
}

bool TYClass_FieldDef::IsValidFieldName(const QString& Name)
{
    if (Name.isEmpty() || Name.size() > 10) return false;
    static const QRegularExpression pattern(QStringLiteral("^[A-Z][A-Z0-9_]{0,9}"));
    const QRegularExpressionMatch m = pattern.match(Name);
    // The pattern has no end anchor, so the match alone would accept "AB-C" on the strength of
    // "AB". Comparing the lengths demands that the whole name was matched.
    return m.hasMatch() && m.capturedLength() == Name.size();
}

bool TYClass_FieldDef::IsValidDatabaseFieldName() const
{
    return IsValidDatabaseFieldName(Field_Name());
}

bool TYClass_FieldDef::IsValidDatabaseFieldName(const QString& Name)
{
    // Deliberately ASCII only; QChar::isLetter would also accept umlauts and other alphabets.
    auto letter = [](char16_t c) { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'); };
    // 30 characters: the shortest limit among the supported database systems.
    if (Name.isEmpty() || Name.size() > 30 || !letter(Name.front().unicode())) return false;
    for (QChar c : Name)
        if (!letter(c.unicode()) && !(c >= QLatin1Char('0') && c <= QLatin1Char('9')) &&
            c != QLatin1Char('_'))
            return false;
    // A word of the program's list is refused only where a supported system
    // reserves it too; of those, the names the shipped object types use are
    // quoted by each system's dialect that reserves them.
    return !IsQuarvoReservedWord(Name) || !IsQuarvoReservedInSomeSQLSystem(Name) ||
           IsQuarvoQuotedFieldName(Name);
}

bool TYClass_FieldDef::IsValidFieldLen(qint32 Length, qint32 Decimals) const
{
    // Judges the new size against the type the field has now, although that type itself depends on
    // the current length and decimals.
    switch (FieldTypeType()) {
    case quarft_Int:
        // Mended: the integer's own default length (10) is valid; only longer
        // integers are refused (they read as doubles).
        return Decimals == 0 && Length <= QuarvoFieldTypeDef(quarft_Int).MaxLength;
    case quarft_Double:
        if (Length > QuarvoFieldTypeDef(quarft_Double).MaxLength) return false;
        // With decimals, room is needed for the point and at least one digit before it: 4 decimals
        // require a length of 6 or more. Without decimals the length must be 11 to 20, as a
        // shorter "N" would read as an integer.
        return Decimals != 0 ? Decimals + 1 < Length : Length > QuarvoFieldTypeDef(quarft_Int).MaxLength;
    default: return true;
    }
}

void TYClass_FieldDef::SetValidFieldLen(qint32 Length)
{
    // The limit is applied before the cast to a byte: 300 becomes 254, whereas a bare cast would
    // wrap it to 44.
    if (FieldTypeType() == quarft_Text)
        SetField_Len(quint8(std::clamp(Length, 0, QuarvoFieldTypeDef(quarft_Text).MaxLength)));
}

bool TYClass_FieldDef::HasReservedName() const
{
    return IsQuarvoReservedWord(Field_Name()) || IsQuarvoSystemFieldName(Field_Name());
}

bool TYClass_FieldDef::HasReservedNameObject() const
{
    // Narrower than HasReservedName: the names of system fields are allowed here.
    return IsQuarvoReservedWord(Field_Name());
}

bool TYClass_FieldDef::CheckValue(const QString& Text, QString& Message) const
{
    // Cleared at the start, so Message is empty whenever the result is true.
    Message.clear();
    const QChar letter = Field_TypeC();
    const qint32 len = Field_Len();
    const qint32 dec = Field_Dec();
    if (letter == QLatin1Char('C')) {
        if (Text.size() > len) {
            Message = GetResStringFmt(7771, {len});
            return false;
        }
        return true;
    }
    if (letter == QLatin1Char('N')) {
        const QChar separator = QuarvoFormatSettings().DecimalSeparator;
        // Comes first, so the checks below may assume a number written in the user's locale and
        // deal only with its length.
        if (!IsLocaleFloatText(Text)) {
            Message = GetResStringFmt(7773, {len, dec});
            return false;
        }
        // Depends on the decimals, not on the derived type: a field of length 15 without decimals
        // is a double, yet a separator is refused for it too.
        if (dec == 0) {
            if (Text.contains(separator)) {
                Message = GetResString(7774);
                return false;
            }
            // Counts characters, so a minus sign uses up one place of the length.
            if (Text.size() > len) {
                Message = GetResStringFmt(7772, {len});
                return false;
            }
            return true;
        }
        const qsizetype sep = Text.indexOf(separator);
        const qsizetype intLen = sep < 0 ? Text.size() : sep;
        const qsizetype decLen = sep < 0 ? 0 : Text.size() - sep - 1;
        // For length 10 with 2 decimals, at most 10 - 2 - 1 = 7 characters may stand before the
        // separator. "1234567.89" fits where the point is the separator; "12345678" is refused,
        // although it has only 8 characters.
        if (Text.size() > len || intLen > len - dec - 1 || decLen > dec) {
            Message = GetResStringFmt(7773, {len, dec});
            return false;
        }
        return true;
    }
    if (letter == QLatin1Char('D')) {
        // A result of 0 is taken as "no date". Time stamps, memos and blobs are not examined and
        // pass below.
        if (OrderedStrToDate(Text) == 0) {
            Message = GetResString(6045);
            return false;
        }
    }
    return true;
}

bool TYClass_FieldDef::CanAssignData(const TYClass_FieldDef* Source) const
{
    if (!Source || Field_Type() != Source->Field_Type()) return false;
    const QChar letter = Field_TypeC();
    // The target must be at least as long as the source, so that no text is cut: length 50 takes
    // 50 but not 60.
    if (letter == QLatin1Char('C')) return Field_Len() >= Source->Field_Len();
    if (letter == QLatin1Char('N')) {
        // An integer-like target would lose the decimals of the source.
        if (Field_Dec() == 0 && Source->Field_Dec() != 0) return false;
        if (Field_Len() < 5 && Source->Field_Len() > 5) return false;
    }
    return true;
}

// ---- Views of the object ----------------------------------------------------------------------------

QString TYClass_FieldDef::GetUserClassName() const
{
    // The input property is tested first, so it wins if a field also sits under one of the other
    // parents.
    if (HasAsParent(kInputPropertyClassID)) return GetResString(8369);
    if (HasAsParent(kMeasurementParameterGroupClassID) || HasAsParent(kTableStructureClassID))
        return Field_Long() + QStringLiteral(" [") + Field_Name() + QStringLiteral("] ");
    return Field_Long();
}

qint32 TYClass_FieldDef::GetImageIndex() const
{
    return HasAsParent(kInputPropertyClassID) ? 385 : 110;
}

bool TYClass_FieldDef::CollectionCompareItemID(QString& ID)
{
    // Upper case makes names that differ only in case the same item when two collections are
    // compared.
    ID = Field_Name().toUpper();
    return true;
}

void TYClass_FieldDef::TreeViewUI_CreateChildNodes()
{
    // The same condition as in GetTreeViewUI_NodeHasChildren, so a node that announces children is
    // also the one that creates them.
    if (Compare_HasCompareInfo())
        if (TYClass_LocalizeStrings* names = Field_LongLocalizeStrings()) TreeViewUI_AddChildClass(names);
}

// Replaces the contents of AList, including anything a caller or base class put there. Param_ID
// and the items from Field_Dtl to Field_Prp are not exported.
void TYClass_FieldDef::GetJSONExportPropertyNames(QStringList& AList) const
{
    AList = {QStringLiteral("Field_Name"),
             QStringLiteral("Field_Type"),
             QStringLiteral("Field_Len"),
             QStringLiteral("Field_Dec"),
             QStringLiteral("Field_Cnt"),
             QStringLiteral("Field_Opt"),
             QStringLiteral("Field_Long"),
             QStringLiteral("Field_Dic"),
             QStringLiteral("Field_Grp"),
             QStringLiteral("Field_Unit"),
             QStringLiteral("Field_Fmt"),
             QStringLiteral("Field_Def"),
             QStringLiteral("Field_LongLocalizeStrings"),
             QStringLiteral("Field_ParameterViews")};
}

// ---- IQuarvoFieldDef ------------------------------------------------------------------------------------

bool TYClass_FieldDef::ValueToDisplayText_Intf(const TY_Variant& Value, QString& Text) const
{
    Text.clear();
    // Null shows as an empty text and still counts as handled; each path of this method returns
    // true.
    if (Value.IsNull()) return true;
    switch (FieldTypeType()) {
    case quarft_Int:
    case quarft_Double:
        // Numbers are written with a decimal point whatever the locale, and exponents are
        // expanded, so text and numeric values of the same column look alike.
        if (Value.Kind() == TVarKind::String) {
            Text = ExpandExponentNotation(DecimalSeparatorToPoint(Value.RawString()));
        } else if (Value.IsIntegral()) {
            Text = QString::number(Value.ToInt64());
        } else {
            Text = ExpandExponentNotation(FloatToStrPoint(Value.ToDouble()));
        }
        return true;
    case quarft_Date:
    case quarft_TimeStamp: {
        double d = 0;
        if (Value.Kind() == TVarKind::String) {
            // A text that does not read as a number is shown unchanged, so its content stays
            // visible instead of turning into an empty or wrong date.
            if (!TryPointTextToDouble(Value.RawString(), d)) {
                Text = Value.RawString();
                return true;
            }
        } else {
            d = Value.ToDouble();
        }
        // Zero stands for "no date" and leaves the text empty.
        if (d == 0) return true;
        Text = FieldTypeType() == quarft_Date ? DateToDMYStr(d) : DateTimeToDMYStrMs(d);
        return true;
    }
    case quarft_Blob: return true;
    default: Text = Value.ToString(); return true;
    }
}

bool TYClass_FieldDef::IsUnboundedMemo_Intf() const
{
    // A memo set up from the type table has length 0 and is therefore unbounded; a memo with a
    // length given is not.
    return FieldTypeType() == quarft_Memo && Field_Len() == 0;
}
