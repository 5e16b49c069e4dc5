// The text a field macro shows for a stored field value, and the
// parameterised commands that write one row of a location table.
#include "core/EQuarvoError.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYDO_DF_ExecuteCommand.h"
#include "data/tables/formula/Quarvo_PreparedFormula.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "foundation/helpers/Quarvo_Dates.h"
#include "foundation/helpers/Quarvo_NumberFormats.h"
#include "foundation/helpers/Quarvo_Numbers.h"
#include "foundation/helpers/Quarvo_Text.h"

#include <QRegularExpression>

namespace {

// The first letter of the format picks the kind of text, and the whole format then names the
// separators to strip. With "K;" the translated "sand; gravel (coarse)" comes out as "sand gravel
// (coarse)". A first letter without a case, or an empty format, gives the Klartext translation.
QString DictionaryText(const TYClass_TableStructure& Structure, const TYClass_FieldDef& Field, int FieldIndex,
                       const QString& Value, const QString& Format, quint8 Language, TSVO_TransOpts Options)
{
    // Added to the caller's options before the switch, so that every path that translates carries
    // it.
    Options |= TransOpt(to_AppendBlanks);
    TWB_WhatText kind = TWB_WhatText::Klartext;
    switch (FirstChar(Format).unicode()) {
    case 'C':
    // Returns at once: the dictionaries are not asked and no separators are removed. "a,b" becomes
    // "a, b".
    case 'c': return InsertBlankAfterPunctuation(Value);
    case 'K':
    case 'k': Options |= TransOpt(to_OnlyKlarTexte); break;
    case 'R':
    case 'r': kind = TWB_WhatText::DIN; break;
    default: break;
    }
    // Without a registration the stored value stands in for the translation and still goes through
    // the separator removal below.
    const IQuarvoDictionaryRegistration* registration = QuarvoDictionaryRegistration();
    QString text = registration
                       ? registration->TRANSLATE_Content(Value, Field.Field_Dic(), Language, kind, Options,
                                                         Structure.IsSEPCompatible(FieldIndex),
                                                         Structure.GetSEPDefWB(FieldIndex))
                       : Value;
    if (!Format.isEmpty()) text = RemoveSeparatorChars(text, Format);
    return text;
}

// The field supplies the default decimals and flags, and a format given by the caller may replace
// them. NUM with two decimals shows "0.2" as "0,20", while the format "1.1" turns "0.25" into
// "0,3".
QString NumberText(const TYClass_FieldDef& Field, const QString& Value, const QString& Format,
                   double AbsDatum)
{
    quint8 flags = 0;
    int decimals = Field.GetDatabaseUnitDisplayDecimals(flags);
    double factor = 1.0;
    QChar separator;
    quint8 significant = 0;
    QString value = Value;
    const bool limitFactor = Format.left(2).toUpper() == QLatin1String("B(");
    if (!Format.isEmpty()) {
        // Mended: the factor in parentheses is no part of the number format;
        // read with it, "B(0.5)" took "5)" for the decimals and showed half
        // of 0.2 as "0".
        QString numberFormat = Format;
        if (limitFactor) {
            // Everything from the opening to the closing parenthesis goes and the "B" stays:
            // "B(0.5)5.3" becomes "B5.3". Without a closing parenthesis the rest of the text is
            // dropped, which leaves "B".
            const qsizetype close = numberFormat.indexOf(QLatin1Char(')'));
            numberFormat.remove(1, close < 0 ? numberFormat.size() - 1 : close);
        }
        ParseNumberFormat(numberFormat, decimals, flags, factor, separator, significant);
        // Must come before the test for "-" and "<" below, which looks at the start of the
        // expanded text. With an empty format the value is not expanded.
        if (Field.EditExponent()) value = ExpandExponentNotation(value);
    }
    // "B(factor)": a value below the detection limit of a field without
    // negative values shown as the limit times the factor.
    if (limitFactor && !Field.MesParamNegativeAllowed() &&
        (value.startsWith(QLatin1Char('-')) || value.startsWith(QLatin1Char('<')))) {
        bool valueOk = false;
        bool factorOk = false;
        // The leading sign is cut off first, so "<0.2" and "-0.2" both give the limit 0.2. With
        // "B(2.5)" that is 0.2 * 2.5 = 0.5, shown with two decimals as "0,50".
        const double limit = TryStrToFloatPoint(QStringView(value).mid(1), valueOk);
        const double times =
            TryStrToFloatPoint(ExtractEnclosed(Format, QLatin1Char('('), QLatin1Char(')')), factorOk);
        // If the limit or the factor is no number, the value goes back without any formatting:
        // "<0.2" with "B(y)" stays "<0.2", point included. The clamp keeps the decimals within 0
        // to 18 whatever the field or format gave.
        return valueOk && factorOk ? FloatToStrFixedLocal(std::clamp(decimals, 0, 18), limit * times) : value;
    }
    return FormatNumberTextEx(value, decimals, flags, significant, separator, factor, AbsDatum);
}

// The command's identifiers go into its text unquoted, so only plain names pass.
const QRegularExpression& TableNamePattern()
{
    // Names joined by single dots match, so "owner.LOC_LOCDEPTH" passes, while "A..B", "A.",
    // "1LOC" and an empty name do not.
    static const QRegularExpression pattern(
        QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*(\\.[A-Za-z_][A-Za-z0-9_]*)*$"));
    return pattern;
}

// Every line, the last one included, ends with CR LF. The field definitions are handed over whole,
// even when the statement writes just the first few of them.
QuarvoPtr<TYDO_DF_ExecuteCommand> CommandOf(const QStringList& Lines, const TYClass_FieldDefs& Fields)
{
    QuarvoPtr<TYDO_DF_ExecuteCommand> cmd = TYDO_DF_ExecuteCommand::Create();
    for (const QString& line : Lines)
        cmd->SQLCmd += line + QStringLiteral("\r\n");
    Fields.AssignToDFTabDef(cmd->TabDef);
    return cmd;
}

// The number is the field's index in the definitions, not its place in the statement. The update
// therefore names :P1 last, after :P2 and the following ones.
QString Param(int Index)
{
    return QStringLiteral(":P") + QString::number(Index);
}

}  // namespace

// Finds the field and lets its type letter choose the formatting. An empty value, an unknown field
// or a type without a case comes back unchanged, and for the first two that happens before any
// quoting. Quotes are put around types C and M alone, after formatting or translation, so that the
// literal holds the final text.
QString TYClass_TableStructure::FormatFieldData(const QString& AFieldName, const QString& AFieldData,
                                                const QString& AFormatString, quint8 ATRCDrv,
                                                double AAbsDatum, TSVO_TransOpts ATransOpts) const
{
    if (AFieldData.isEmpty()) return AFieldData;
    const TYClass_FieldDefs* fields = GetFieldDefs();
    int index = -1;
    const TYClass_FieldDef* f = fields ? fields->FindFieldDef(AFieldName, index) : nullptr;
    if (!f) return AFieldData;

    // Switches off number and date formatting. Dictionary fields are translated all the same,
    // because their branch does not ask for it.
    const bool reformat = !HasTransOpt(ATransOpts, to_WithOutReformat);
    QString value = AFieldData;
    switch (f->Field_TypeC().unicode()) {
    case 'C':
    case 'M':
        if (f->Field_Dic().isEmpty()) {
            if (reformat) value = FormatNumberTextOpt(value, AFormatString, AAbsDatum);
        } else {
            value = DictionaryText(*this, *f, index, value, AFormatString, ATRCDrv, ATransOpts);
        }
        // Mended: a quote inside the value is doubled, so that the value stays
        // one string literal of the condition it goes into.
        if (HasTransOpt(ATransOpts, to_StringInApostroph)) value = FormulaTextLiteral(value);
        return value;
    case 'D':
        if (!reformat) return value;
        // The conversion to a number wins over a format given with it. "24.12.2023" becomes
        // "45284".
        if (HasTransOpt(ATransOpts, to_DateToFloat)) return FloatToStrPoint(DMYStrToDate(value));
        return FormatDateTextOpt(value, AFormatString);
    case 'S':
        if (!reformat) return value;
        // The time of day is the fraction: "24.12.2023 12:00:00" becomes "45284.5". An impossible
        // date throws here, whereas a type D field gives "0" for it.
        if (HasTransOpt(ATransOpts, to_DateToFloat)) return FloatToStrPoint(DMYStrToDateTime(value));
        return AFormatString.isEmpty() ? value : FormatDMYDateTimeText(value, AFormatString);
    case 'N': return reformat ? NumberText(*f, value, AFormatString, AAbsDatum) : value;
    default: return value;
    }
}

// ---- Location commands ------------------------------------------------------------------------------

bool TYClass_TableStructure::IsValidCommandTableName(const QString& Name)
{
    return TableNamePattern().match(Name).hasMatch();
}

// Returns the index of the last field to write and throws before any command text exists. MinLast
// is the lowest index the statement can do with. Error 1919 stands for a bad table name or too few
// fields; a bad field name raises 1896, with the 1919 text added to name the table.
int TYClass_TableStructure::CheckCommandFields(const QString& FinalTableName, int MaxField, int MinLast) const
{
    const TYClass_FieldDefs* fields = GetFieldDefs();
    const QString desc = GetStructureDescriptor();
    // A MaxField of -1 asks for all fields, so five fields give 4. Missing definitions give -1,
    // which is below either caller's minimum.
    const int last = fields ? fields->CheckMaxField(MaxField) : -1;
    // Mended: the names go into the command text as they are, so a name that
    // is no plain identifier (or an SQL word) is refused before any text is built.
    if (!IsValidCommandTableName(FinalTableName) || last < MinLast)
        throw EQuarvoError::CreateResFmt(1919, {FinalTableName, desc});
    // Starts at 0, so an update is also refused for a bad name among its two key fields. Fields
    // after the last one written are not looked at.
    for (int i = 0; i <= last; ++i) {
        const TYClass_FieldDef* f = fields->Field(i);
        if (!f || !f->IsValidFieldName() || f->HasReservedNameObject()) {
            EQuarvoError e = EQuarvoError::CreateRes(1896);
            e.AddError(GetResStringFmt(1919, {FinalTableName, desc}));
            throw e;
        }
    }
    return last;
}

// WHEREClausel enters the text without added brackets and is joined by AND, so a condition
// containing OR has to bring its own.
QuarvoPtr<TYDO_DF_ExecuteCommand>
TYClass_TableStructure::LOCATION_CreateUpdateCmd(const QString& FinalTableName, const QString& WHEREClausel,
                                                 int MaxField) const
{
    // Fields 0 and 1 are not set by an update, so there must be a field 2 or the SET list would be
    // empty.
    const int m = CheckCommandFields(FinalTableName, MaxField, 2);
    const TYClass_FieldDefs* fields = GetFieldDefs();
    QStringList lines{QStringLiteral("UPDATE ") + FinalTableName + QStringLiteral(" SET ")};
    for (int i = 2; i <= m; ++i)
        lines << fields->GetFieldName(i) + QStringLiteral(" = ") + Param(i) +
                     (i < m ? QStringLiteral(",") : QString());
    lines << QStringLiteral(" WHERE ") + WHEREClausel + QStringLiteral(" AND (RECID = ") + Param(1) +
                 QStringLiteral(")");
    return CommandOf(lines, *fields);
}

// The column list and the VALUES list are built separately and must keep the same order: the
// project ID if wanted, then field 0, then fields 1 to m.
QuarvoPtr<TYDO_DF_ExecuteCommand>
TYClass_TableStructure::LOCATION_CreateInsertCmd(const QString& FinalTableName, const QString& PRJID,
                                                 bool OneTableSet, qint32 LOCID, int MaxField) const
{
    const int m = CheckCommandFields(FinalTableName, MaxField, 1);
    const TYClass_FieldDefs* fields = GetFieldDefs();
    QStringList lines{QStringLiteral("INSERT INTO ") + FinalTableName + QStringLiteral(" (")};
    if (OneTableSet) lines << QStringLiteral("PRJ_ID,");
    for (int i = 0; i <= m; ++i)
        lines << fields->GetFieldName(i) + (i < m ? QStringLiteral(",") : QStringLiteral(")"));
    lines << QStringLiteral(" VALUES (");
    // Mended: the project ID is bound as a parameter, never spliced into the text.
    if (OneTableSet) lines << QStringLiteral(":PRJ_ID,");
    // The value of field 0 is written as a number, so there is no :P0 and the parameters start at
    // :P1.
    lines << QString::number(LOCID) + QLatin1Char(',');
    for (int i = 1; i <= m; ++i)
        lines << Param(i) + (i < m ? QStringLiteral(",") : QStringLiteral(")"));
    QuarvoPtr<TYDO_DF_ExecuteCommand> cmd = CommandOf(lines, *fields);
    // Bound under the same condition that put :PRJ_ID into the text; otherwise PRJID is ignored.
    if (OneTableSet) cmd->ConstParams.append({QStringLiteral("PRJ_ID"), PRJID});
    return cmd;
}
