/*
 * Gives TYClass_Record its handling of measurement values, its display names and the reading of
 * field definitions from rows. Results are held as text in which a minus can mark a value below
 * the detection limit and -66, -77, -88 and -99 are codes; one pass puts loaded values into that
 * form, another rewrites them for output, both in place. Sign character, condition, edit data and
 * comment sit in an optional extension per value, which reading methods leave absent and writing
 * methods create. Names run from the table type through a list of field names to the values and
 * then to a text, with the record's class data as fallback.
 */
#include "data/tables/records/TY_Record.h"

#include "core/QuarvoAsciiText.h"
#include "core/TY_Resources.h"
#include "core/TY_ValueLists.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/records/IQuarvoRecordTable.h"
#include "foundation/helpers/Quarvo_Dates.h"
#include "foundation/helpers/Quarvo_Numbers.h"
#include "foundation/helpers/Quarvo_Patterns.h"
#include "foundation/helpers/Quarvo_SystemUtils.h"
#include "foundation/helpers/Quarvo_Text.h"

#include "core/TY_Format.h"

#include <QDateTime>
#include <algorithm>
#include <cmath>

namespace {

// Class IDs of the class data a record may carry.
constexpr quint16 kTableClassID = 335;
constexpr quint16 kTablesClassID = 342;
constexpr quint16 kGISGeometryClassID = 1011;
constexpr quint16 kMesImportRecordInfoClassID = 1159;
// GetUserClassName gives one shared name to class data with any of these IDs.
constexpr quint16 kMorvelClassIDs[] = {1270, 804, 810, 811, 897};

// The import states of a measurement import row that are imported.
constexpr qint32 kImportStateNew = 6;
constexpr qint32 kImportStateUpdate = 7;
// The valid state of an import value info that marks the value invalid.
constexpr qint32 kValueInfoInvalid = 1;

// The codes of the extension's condition (MesCond).
constexpr int kMesCondInProgress = 2;
// From 2 upwards, the one condition that MES_SetValueCondition also gives to a -77 value.
constexpr int kMesCondInvoiced = 5;

constexpr quint32 kColorRed = 0xFF0000;
constexpr quint32 kColorMagenta = 0xFF00FF;

// The clock is read once so that date and time belong to the same instant; two readings around
// midnight could pair the old day with a time of the new one.
double CurrentDateTimeValue()
{
    const QDateTime now = QDateTime::currentDateTime();
    double date = 0, time = 0;
    TryEncodeDate(now.date().year(), now.date().month(), now.date().day(), date);
    TryEncodeTime(now.time().hour(), now.time().minute(), now.time().second(), now.time().msec(), time);
    return ComposeDateTime(date, time);
}

// A measurement parameter of a data type: "N" and a name of a three-character
// prefix, a colon and the field name.
bool IsInterpretedField(const TYClass_FieldDef* Field)
{
    if (!Field || !Field->IsNumeric()) return false;
    const QString name = Field->Field_Name();
    // The length must be tested first because name[3] is the fourth character. "LAB:PH" passes,
    // "PLAIN" does not.
    return name.size() >= 4 && name[3] == QLatin1Char(':');
}

// The text rewritten with Decimals decimals; leading "<" and ">" stay.
QString ReformatDecimals(const QString& Text, int Decimals)
{
    // The signs are skipped because only the rest can be parsed as a number: ">3" with 2 decimals
    // gives k = 1, the value 3 and the text ">3.00". Text that is still no number comes back
    // unchanged.
    qsizetype k = 0;
    while (k < Text.size() && (Text[k] == QLatin1Char('<') || Text[k] == QLatin1Char('>')))
        ++k;
    double value = 0;
    if (!TryStrToFloatPointOut(QStringView(Text).mid(k), value)) return Text;
    return Text.left(k) + FloatToStrFixedPoint(std::clamp(Decimals, 0, 18), value);
}

struct TCompareDefaultRow {
    quint16 TabType;
    const char* IdentityFields;
    // GenerateDisplayName reads the values by position, so the order of the names here and its
    // cases must change together.
    const char* DisplayFields;
};

// Per table type the fields that identify a record and those that make its
// display name.
constexpr TCompareDefaultRow kCompareDefaults[] = {
    {1, "SHORTNAME,LONGNAME", "SHORTNAME,LONGNAME,XCOORD,YCOORD"},
    {2, "DEPTH", "DEPTH"},
    {3, "RECID", "RECID"},
    {4, "BLBEG,BLEND", "BLBEG,BLEND,BLWIDE"},
    {5, "VFBEG,VFEND", "VFBEG,VFEND"},
    {6, "ELBEG,ELEND", "ELBEG,ELEND"},
    {7, "ELBEG,ELEND", "ELBEG,ELEND"},
    {8, "INVZBEG,INVZEND", "INVZBEG,INVZEND"},
    {9, "INVZBEG,INVZEND", "INVZBEG,INVZEND"},
    {10, "SNDNAME", "SNDNAME"},
    {11, "SNDID,DEPTH", "DEPTH,SNDVALUE"},
    {12, "", ""},
    {13, "", ""},
    {14, "", ""},
    {15, "SPBEG,SPEND", "SPBEG,SPEND"},
    {16, "RECID", "RECID"},
    {17, "SMPID", "SMPID"},
    {18, "INTV", "INTV"},
    {19, "INTV,DEPTHTO", "DEPTHTO"},
    {36, "SMPID", "SMPID"},
};

// Every method other than trec_comb_ID gets the display fields. A type without a row and a row
// with empty lists both end in an empty list.
QStringList CompareDefaultFields(quint16 TabType, TCombineMethod Method)
{
    for (const TCompareDefaultRow& row : kCompareDefaults)
        if (row.TabType == TabType) {
            const QString fields =
                QString::fromLatin1(Method == trec_comb_ID ? row.IdentityFields : row.DisplayFields);
            // Splitting an empty text would give a list with one empty name, so that case is
            // handled apart.
            return fields.isEmpty() ? QStringList() : fields.split(QLatin1Char(','));
        }
    return QStringList();
}

}  // namespace

// ---- Interpretation -------------------------------------------------------------------------

void TYClass_Record::MakeInterpretation(const TYClass_FieldDefs* FieldDefs, TSVO_InterpretationTypes WhatToDo)
{
    // The display text replaces the stored text, so a second call would work on text that is
    // already rewritten. The steps build on each other: decimals, separator, code or minus, and
    // last the sign of the extension. With both tsvo_NWGToNull and tsvo_KeepNWG set, the first one
    // wins.
    const auto has = [WhatToDo](TSVO_InterpretationType o) {
        return (WhatToDo & InterpretationOption(o)) != 0;
    };
    if (!FieldDefs || !has(tsvo_DoInterpret)) return;
    for (TMEMClass_RecordValue* v : *FMEMValues) {
        if (v->Value.isEmpty()) continue;
        const TYClass_FieldDef* field = FieldDefs->Field(v->FieldIndex);
        if (!IsInterpretedField(field)) continue;
        // The number is parsed from this copy further down, because text may by then carry the
        // user's decimal separator instead of a point.
        const QString stored = v->Value;
        QString text = stored;
        if (has(tsvo_ReformatDecimals))
            text = ReformatDecimals(text, field->GetLayoutUnitSystemDisplayDecimals());
        // Has to follow the reformatting, which parses the text with a decimal point.
        if (has(tsvo_ReplaceDecimalDelimiter)) text = PointToDecimalSeparator(text);
        double value = 0;
        if (!field->MesParamNegativeAllowed() && TryStrToFloatPointOut(stored, value) && value < 0) {
            // Rounding lets -77.4 count as the code -77. A value such as -0.5 rounds to zero,
            // matches no code and goes on to the detection limit cases.
            const double code = std::nearbyint(value);
            if (code == -77 || code == -88 || code == -99) {
                const quint32 resource = code == -77 ? 5497 : code == -88 ? 6771 : 6773;
                text = has(tsvo_Make8899ToNull) ? QStringLiteral("0") : GetResString(resource);
            } else if (code == -66) {
                // Without tsvo_Make8899ToNull this code shows as nothing at all, while the three
                // codes above get a text from the resources.
                text = has(tsvo_Make8899ToNull) ? QStringLiteral("0") : QString();
            } else if (has(tsvo_NWGToNull)) {
                // Below the detection limit: the limit as a positive number.
                text = text.mid(text.indexOf(QLatin1Char('-')) + 1);
            } else if (!has(tsvo_KeepNWG)) {
                text.replace(QLatin1Char('-'), QLatin1Char('<'));
            }
        }
        v->Value = text;
        if (const TMEMClass_MesValueExtension* ext = v->MesValExt()) {
            // A "<" is not added here, since it comes from the minus of the stored value: "5" with
            // the sign "<" stays "5", while "5" with ">" becomes ">5".
            const QString sign = ext->MesChar();
            if (sign.startsWith(QLatin1Char('>')) || sign.startsWith(QLatin1Char('+')))
                v->Value = sign + text;
        }
    }
}

// Works on all numeric fields, also those whose name has no prefix. The exponent form is made
// before the minus is added, so "1500" with the sign "<" in an exponent field becomes "1.5E+3" and
// then "-1.5E+3".
void TYClass_Record::MakeMesLoadInterpretation(const TYClass_FieldDefs* AFieldDefs)
{
    if (!AFieldDefs) return;
    for (TMEMClass_RecordValue* v : *FMEMValues) {
        if (v->Value.isEmpty()) continue;
        const TYClass_FieldDef* field = AFieldDefs->Field(v->FieldIndex);
        if (!field || !field->IsNumeric()) continue;
        double value = 0;
        if (field->EditExponent() && TryStrToFloatPointOut(v->Value, value))
            v->Value = FloatToStrExponentPoint(value);
        // A value below the detection limit is held negative in memory.
        const TMEMClass_MesValueExtension* ext = v->MesValExt();
        // Only the exact sign "<" counts, so "<=" leaves the value positive. The test for an
        // existing minus keeps a repeated call from adding a second one.
        if (!field->MesParamNegativeAllowed() && ext && ext->MesChar() == QLatin1String("<") &&
            !v->Value.startsWith(QLatin1Char('-')))
            v->Value.prepend(QLatin1Char('-'));
    }
}

// ---- Measurement values --------------------------------------------------------------------------

QString TYClass_Record::MES_GetMasterRecordKey() const
{
    // A table without this field gives an empty key.
    return GetValue(QStringLiteral("PARSMPID"));
}

void TYClass_Record::MES_SetINVTYPEFromID()
{
    // Relies on the column order, with the ID in column 0 and the type in column 1:
    // "ABCDEF0001BOR000" gives "BOR".
    SetValue(1, GetInvTypeOfID(GetValue(0)));
}

bool TYClass_Record::MES_IsFieldSymbol(const QString& FieldContent) const
{
    // The comparison is exact: "-88.2" is no symbol here, although MES_GetSymbolString would round
    // it to -88. The code -77 does not count as a symbol either.
    const double value = StrToFloatPoint(FieldContent);
    return value == -88 || value == -99;
}

bool TYClass_Record::MES_IsFieldSymbol(int FieldIndex) const
{
    return MES_IsFieldSymbol(GetValue(FieldIndex));
}

QString TYClass_Record::MES_GetSymbolString(double Value)
{
    // NaN would match no code, but is turned away before the rounding. Of the rest, -98.6 rounds
    // to -99 and gets its text, and 0.4 rounds to 0 and gets the text for zero.
    if (std::isnan(Value)) return QString();
    const double code = std::nearbyint(Value);
    if (code == -99) return GetResString(6773);
    if (code == -88) return GetResString(6771);
    if (code == 0) return GetResString(6774);
    return QString();
}

QString TYClass_Record::MES_GetSymbolString(int FieldIndex) const
{
    // Relies on GetValueReal not giving zero for a field without a value, because zero has a text
    // of its own.
    return MES_GetSymbolString(GetValueReal(FieldIndex));
}

qint32 TYClass_Record::MES_ValueCondition(int FieldIndex) const
{
    const TMEMClass_MesValueExtension* ext = GetValueExtRead(FieldIndex);
    // Property 20 reads back as a number what SetMesCond stored as text. A value without an
    // extension has the condition 0.
    return ext ? ext->GetExtensionValueInt(20) : 0;
}

qint32 TYClass_Record::MES_LowestValueCondition() const
{
    // Needed because a start value of 0 would undercut every positive condition. Values without an
    // extension are left out, so the conditions 3 and 2 give 2, and a record without extensions
    // gives 1.
    bool found = false;
    qint32 lowest = 0;
    for (const TMEMClass_RecordValue* v : *FMEMValues) {
        if (!v->MesValExt()) continue;
        const qint32 condition = v->MesValExt()->GetExtensionValueInt(20);
        lowest = found ? std::min(lowest, condition) : condition;
        found = true;
    }
    return found ? lowest : 1;
}

bool TYClass_Record::MES_IsLabCreated(int FieldIndex) const
{
    const TMEMClass_MesValueExtension* ext = GetValueExtRead(FieldIndex);
    // The create user is the mark, so an extension that exists for another reason, such as a
    // condition, does not count.
    return ext && !ext->CreateUser().isEmpty();
}

void TYClass_Record::MES_ValueSetEditInfo(int FieldIndex)
{
    // Must come before GetValueExtWrite, which would create an extension for a field that has no
    // value.
    if (GetValueEmpty(FieldIndex)) return;
    TMEMClass_MesValueExtension* ext = GetValueExtWrite(FieldIndex);
    ext->SetEditDate(CurrentDateTimeValue());
    ext->SetEditUser(GetWindowsUserName());
    // An edit puts the value back in progress, whatever condition it had reached before.
    ext->SetMesCond(QString::number(kMesCondInProgress));
}

// The IDs in Fields are field indexes; those below ParameterStart and those without a value are
// passed over. The result tells whether at least one condition was changed, so setting the same
// condition twice gives true and then false.
bool TYClass_Record::MES_SetValueCondition(const TYClass_IDList* Fields, int ParameterStart, int Condition)
{
    if (!Fields) return false;
    const QString code = QString::number(Condition);
    bool changed = false;
    for (quint32 id : Fields->IDs()) {
        const int index = int(id);
        if (index < ParameterStart || GetValueEmpty(index)) continue;
        // No-data values are only ever invoiced, never validated, printed or put in progress.
        if (StrToFloatPoint(GetValue(index)) == -77 && Condition >= kMesCondInProgress &&
            Condition != kMesCondInvoiced)
            continue;
        TMEMClass_MesValueExtension* ext = GetValueExtWrite(index);
        if (!SameTextAscii(ext->MesCond(), code)) {
            ext->SetMesCond(code);
            changed = true;
        }
    }
    return changed;
}

// AColor is written only when the result is true, so the caller's colour survives otherwise. The
// sign of the value is judged before the extension: -77 gets no colour for being negative, but
// with the sign ">" it still turns magenta.
bool TYClass_Record::MES_EditFrameColor(const TYClass_FieldDef* FieldDef, int FieldIndex,
                                        quint32& AColor) const
{
    bool isNumber = false;
    const double value = GetValueReal(FieldIndex, isNumber);
    if (!isNumber) return false;
    if (value < 0 && FieldDef && !FieldDef->MesParamNegativeAllowed() && value != -77) {
        AColor = kColorRed;
        return true;
    }
    const TMEMClass_MesValueExtension* ext = GetValueExtRead(FieldIndex);
    if (!ext) return false;
    if (ext->MesChar() == QLatin1String("<")) {
        AColor = kColorRed;
        return true;
    }
    if (ext->MesChar() == QLatin1String(">")) {
        AColor = kColorMagenta;
        return true;
    }
    return false;
}

void TYClass_Record::MES_ChangeProtocol(const TYClass_Record* OriginalRecord, const QString& UserName)
{
    const TYClass_FieldDefs* fields = TableFieldDefs();
    if (!fields) return;
    // Taken once so that all entries of one call carry the same time.
    const QString stamp = DateTimeToOrderedStr(CurrentDateTimeValue());
    for (TMEMClass_RecordValue* v : *FMEMValues) {
        // Where several values share a field index, only the one that the lookup returns is
        // logged.
        if (v->Value.isEmpty() || FMEMValues->GetRecordValue(v->FieldIndex) != v) continue;
        const TYClass_FieldDef* field = fields->Field(v->FieldIndex);
        if (!field || field->WithoutChangeProtocol()) continue;
        if (!OriginalRecord || OriginalRecord->GetValueEmpty(v->FieldIndex)) {
            // An inserted value starts its comment anew, whereas a changed value further down adds
            // a line to the comment it has.
            v->MesValueExtensionNeed()->SetMesComment(GetResStringFmt(6179, {v->Value, UserName, stamp}));
            continue;
        }
        const QString old = OriginalRecord->GetValue(v->FieldIndex);
        // Case is ignored, so "abc" turned into "ABC" is no change and creates no extension.
        if (SameTextAscii(old, v->Value)) continue;
        const QString line = GetResStringFmt(6178, {old, v->Value, UserName, stamp});
        TMEMClass_MesValueExtension* ext = v->MesValueExtensionNeed();
        const QString comment = ext->MesComment();
        ext->SetMesComment(comment.isEmpty() ? line : comment + QStringLiteral("\r\n") + line);
    }
}

bool TYClass_Record::MES_HasData(int ParameterStart) const
{
    for (const TMEMClass_RecordValue* v : *FMEMValues)
        if (v->FieldIndex >= ParameterStart) return true;
    // An entry counts by its field index alone; its text is not looked at.
    return false;
}

void TYClass_Record::MES_MapMemoryToDatabaseRecord(const TYClass_Record* SourceRecord)
{
    // Without a source, or with the record itself as source, the conversion works in place. It
    // must run once per record, since a second run would drop the database columns 6 and 7.
    if (SourceRecord && SourceRecord != this) AssignClass(SourceRecord);
    // The memory layout has two columns (6 and 7) that the database table lacks.
    FMEMValues->ChangeFieldIndexes([](int index) {
        // The result -1 removes the value. Those behind the gap move up by two, so 8 becomes 6 and
        // 9 becomes 7.
        if (index == 6 || index == 7) return -1;
        return index > 5 ? index - 2 : index;
    });
}

bool TYClass_Record::YMesImportStateImport() const
{
    const TY_Quarvo* info = RecordClassData();
    // The class is checked first because property 1 means the import state only in this class.
    if (!info || !info->IsClassType(kMesImportRecordInfoClassID)) return false;
    const qint32 state = info->GetPropertyValueEnum(1).ToInt32();
    return state == kImportStateNew || state == kImportStateUpdate;
}

void TYClass_Record::ClearInvalidValues()
{
    const TY_Quarvo* info = RecordClassData();
    if (!info || !info->IsClassType(kMesImportRecordInfoClassID)) return;
    const TY_Quarvo* valueInfos = info->GetChild(2);
    if (!valueInfos) return;
    for (int i = 0; i < valueInfos->Count(); ++i) {
        const TY_Quarvo* valueInfo = valueInfos->AtQuarvo(i);
        // The value info names the field by its index in property 1, and an empty text removes the
        // value. Other states leave the field as it is.
        if (valueInfo && valueInfo->GetPropertyValueEnum(2).ToInt32() == kValueInfoInvalid)
            SetValue(valueInfo->GetPVInt32(1), QString());
    }
}

// ---- Identity and display --------------------------------------------------------------------------

void TYClass_Record::GetValuesByCompareDefaults(const TY_Quarvo* AStruc, TCombineMethod AMeth,
                                                QStringList& AList) const
{
    // Description and field definitions come from the same structure, so the table type and the
    // field indexes belong together.
    const TYClass_TableDescription* description = StructureDescription(AStruc);
    const TYClass_FieldDefs* fields = StructureFieldDefs(AStruc);
    if (!description || !fields) return;
    for (const QString& name : CompareDefaultFields(description->Tab_Type(), AMeth)) {
        const int index = fields->FindFieldIndex(name);
        // Values are appended without clearing the list. A field that the structure lacks is left
        // out and shortens the result, while an empty value of an existing field stays as an empty
        // text.
        if (index >= 0) AList << GetValue(index);
    }
}

bool TYClass_Record::CollectionCompareItemID(QString& ID)
{
    QStringList values;
    GetValuesByCompareDefaults(TableStructure(), trec_comb_ID, values);
    // The values are joined without a separator, so "A" and "B" give "AB". The result is true even
    // when the ID stays empty.
    ID = values.join(QString());
    return true;
}

// Expects the values in the order of the display fields in kCompareDefaults. The sizes are checked
// before each access because fields missing from a structure make the list shorter.
QString TYClass_Record::GenerateDisplayName(int ATabType, const QStringList& AFieldValues)
{
    if (AFieldValues.isEmpty()) return QString();
    const QString& first = AFieldValues.at(0);
    switch (ATabType) {
    case 1:
        if (AFieldValues.size() < 4) return first;
        return first + QuarvoFormat(QStringLiteral(" - %s (x:%s | y:%s)"),
                                    {AFieldValues.at(1), AFieldValues.at(2), AFieldValues.at(3)});
    case 2:
    case 19: {
        QString head = GetResString(2791);
        // The resource text may already end in a colon, which must not appear twice.
        if (!head.endsWith(QLatin1Char(':'))) head += QLatin1Char(':');
        return head + QLatin1Char(' ') + first;
    }
    // Types shown as a range. Type 4 also delivers a third value, which is not part of the name.
    case 4:
    case 5:
    case 6:
    case 7:
    case 8:
    case 9:
    case 15:
        return AFieldValues.size() < 2 ? QString()
                                       : QuarvoFormat(QStringLiteral("%s - %s"), {first, AFieldValues.at(1)});
    case 11:
        return AFieldValues.size() < 2 ? QString()
                                       : QuarvoFormat(QStringLiteral("%s : %s"), {first, AFieldValues.at(1)});
    case 18: {
        qint32 number = 0;
        // The stored number counts from zero, so "0" is shown as 1. Widening to 64 bits before the
        // addition keeps the largest 32-bit number from overflowing.
        if (TryIntText(first, number)) return GetResStringFmt(10110, {QString::number(qint64(number) + 1)});
        return GetResString(3957);
    }
    default: return first;
    }
}

QString TYClass_Record::GetUserClassName() const
{
    if (!RecordTable()) return QString();
    QStringList values;
    GetValuesByCompareDefaults(TableStructure(), trec_comb_Display, values);
    // The class data is asked only when no value was found at all. A list that is too short for
    // its type still ends here with an empty name.
    if (!values.isEmpty()) return GenerateDisplayName(TableDescription()->Tab_Type(), values);
    const TY_Quarvo* data = RecordClassData();
    if (!data) return QString();
    if (data->IsClassType(kTableClassID)) {
        const TYClass_TableDescription* description = TableDescription();
        return description ? description->DisplayNameCLDefault() : QString();
    }
    for (quint16 id : kMorvelClassIDs)
        if (data->IsClassType(id)) return QStringLiteral("MorvelObject");
    if (data->IsClassType(kGISGeometryClassID)) return QStringLiteral("Geometrie");
    return QString();
}

qint32 TYClass_Record::GetImageIndex() const
{
    return RecordClassData() && RecordClassData()->IsClassType(kTableClassID) ? 129 : 506;
}

void TYClass_Record::TreeViewUI_CreateChildNodes()
{
    TY_Quarvo* data = RecordClassData();
    if (!data) return;
    // A list adds each of its tables as a node, a single table adds itself, and other class data
    // gives no nodes.
    if (data->IsClassType(kTablesClassID)) {
        for (int i = 0; i < data->Count(); ++i)
            if (TY_Quarvo* table = data->AtQuarvo(i)) TreeViewUI_AddChildClass(table);
    } else if (data->IsClassType(kTableClassID)) {
        TreeViewUI_AddChildClass(data);
    }
}

const TY_ClassInfo& TYClass_Record::GetFrameClass(TY_Quarvo* ReferenzType)
{
    Q_UNUSED(ReferenzType);
    return TYFrame_SingleRecordView::QClass;
}

// ---- Field definitions from a row -----------------------------------------------------------------

void TYClass_Record::BuildFieldDef(TYClass_FieldDef* AFieldDef) const
{
    if (!AFieldDef) return;
    // Limits the number before it is narrowed: 300 becomes 255, where a plain cast would wrap it
    // to 44, and negative numbers become 0.
    const auto byte = [this](int column) { return quint8(std::clamp(GetValueInt(column), 0, 255)); };
    const auto trimmed = [this](int column) { return Trim(GetValue(column)); };
    AFieldDef->SetField_Name(GetValue(1).left(10));
    const QString type = GetValue(2);
    // An empty column still yields a type of one character, a space, which CheckBasicProperties
    // then rejects.
    AFieldDef->SetField_Type(type.isEmpty() ? QStringLiteral(" ") : type.left(1));
    AFieldDef->SetField_Len(byte(3));
    AFieldDef->SetField_Dec(byte(4));
    AFieldDef->SetField_Cnt(quint16(std::clamp(GetValueInt(5), 0, 0xFFFF)));
    // The option word uses all 32 bits: texts above the signed range are read too.
    qint64 options = 0;
    // Text that is no number gives no options, while "4294967295" sets all 32 bits.
    if (!TryPointTextToInt64(Trim(GetValue(6)), options)) options = 0;
    AFieldDef->SetField_Opt(quint32(quint64(options) & 0xFFFFFFFFu));
    AFieldDef->Field_LongLocalizeStrings()->SetString(ystr_automatic, GetValue(7));
    // Cut first and trimmed afterwards, so leading spaces use up part of the eight characters: "
    // PETROGRAPHY " becomes "PETROGR".
    AFieldDef->SetField_Dic(Trim(GetValue(8).left(8)));
    AFieldDef->SetField_Grp(Trim(GetValue(9).left(3)));
    AFieldDef->SetField_Unit(trimmed(10));
    AFieldDef->SetField_Fmt(trimmed(11));
    AFieldDef->SetField_Def(trimmed(12));
    AFieldDef->SetField_Dtl(trimmed(13));
    AFieldDef->SetField_Met(trimmed(14));
    AFieldDef->SetField_Lab(trimmed(15));
    AFieldDef->SetField_Com(trimmed(16));
    AFieldDef->SetField_Prp(trimmed(17));
    // May throw EQuarvoError. The setters above have run by then, so the field definition keeps
    // the new values.
    AFieldDef->CheckBasicProperties();
    // Called without a text it supplies a display format, so a number field ends up with one even
    // when column 11 is empty.
    AFieldDef->SetField_Fmt();
}
