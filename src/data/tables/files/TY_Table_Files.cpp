// Delimited text and simple table files of TYClass_Table.
#include "data/tables/table/TY_Table.h"

#include "core/EQuarvoError.h"
#include "core/TY_Resources.h"
#include "core/TY_Variant.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/files/Quarvo_DelimitedText.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "foundation/helpers/Quarvo_FormatSettings.h"
#include "foundation/helpers/Quarvo_IOUtils.h"
#include "foundation/helpers/Quarvo_Lists.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The ";" files are read by programs that expect a decimal comma; only
// numbers get one, so that dates ("01.02.2020"), time stamps and texts
// keep their points.
QString DecimalCommaValue(const QString& Value)
{
    if (Value.size() < 2 || !Value.contains(QLatin1Char('.'))) return Value;
    double number = 0;
    if (!TryPointTextToDouble(Value, number) || number == 0) return Value;
    QString text = Value;
    text.replace(QLatin1Char('.'), QLatin1Char(','));
    return text;
}

QString HeaderName(const TYClass_FieldDef* Field, TExportHeaderType HeaderType, const QString& UnitSystem)
{
    if (!Field) return QString();
    const bool shortName = HeaderType == meh_Shortname || HeaderType == meh_ShortWithUnit;
    const QString name = shortName ? Field->Field_Name() : Field->Field_Long();
    if (HeaderType != meh_ShortWithUnit && HeaderType != meh_LongWithUnit) return name;
    return Field->CheckAddFieldUnit(name, FieldUnitSystemUnit, ystr_automatic, BuildLocalizeUIString,
                                    UnitSystem);
}

}  // namespace

// ---- Reading ----------------------------------------------------------------------------------------

void TYClass_Table::ReadFromASCII(const QStringList& AASCIIData, QChar ADelimiter, bool AHasHeader)
{
    // Every line is split and measured before the table changes, so that a
    // line too wide for a record leaves the table as it was.
    std::vector<QStringList> lines;
    lines.reserve(size_t(AASCIIData.size()));
    qsizetype columns = 0;
    for (qsizetype n = 0; n < AASCIIData.size(); ++n) {
        lines.push_back(SplitDelimitedLine(AASCIIData[n], ADelimiter));
        // Mended: a record holds the field indexes 0 to 65535 only; the
        // values beyond were dropped while a field was made for each.
        if (lines.back().size() > MaxRecordFields) {
            EQuarvoError e = EQuarvoError::CreateResFmt(4244, {qint32(MaxRecordFields)});
            e.AddError(GetResString(2079) + QLatin1Char(' ') + QString::number(n + 1));
            throw e;
        }
        columns = std::max(columns, lines.back().size());
    }
    QStringList header;
    for (size_t n = 0; n < lines.size(); ++n) {
        const QStringList& parts = lines[n];
        if (n == 0 && AHasHeader) {
            header = parts;
            continue;
        }
        // A new row holds no value yet: appending without the search of
        // SetValue keeps a wide line linear.
        TYClass_Record* row = AppendRecord();
        for (qsizetype j = 0; j < parts.size(); ++j)
            row->AddValue(int(j), parts[j]);
    }
    TYClass_FieldDefs* fields = FieldDefs();
    for (qsizetype i = 0; i < columns; ++i) {
        const QString name = i < header.size() ? header[i] : QStringLiteral("Col %1").arg(i + 1);
        fields->AddTextFieldDef(name, 255);
    }
}

void TYClass_Table::ReadFromASCII(const QString& AFileName, QChar ADelimiter, bool AHasHeader)
{
    ReadFromASCII(LoadDelimitedTextFile(AFileName, ADelimiter), ADelimiter, AHasHeader);
}

// ---- Writing ----------------------------------------------------------------------------------------

void TYClass_Table::CreateASCII(QStringList& ADestination, QChar ADelimiter, TExportHeaderType AHeaderType,
                                const QString& AUnitSystem) const
{
    const TYClass_FieldDefs* fields = FieldDefs();
    if (AHeaderType != meh_None) {
        QStringList names;
        for (int i = 0; i < fields->Count(); ++i)
            names << HeaderName(fields->Field(i), AHeaderType, AUnitSystem);
        // Trailing empty names leave no delimiters (nor, with a blank as
        // delimiter, the quotes an empty name gets elsewhere in the line).
        while (!names.isEmpty() && names.back().isEmpty())
            names.removeLast();
        for (QString& name : names)
            name = QuoteDelimitedValue(name, ADelimiter);
        if (!names.isEmpty()) ADestination << names.join(ADelimiter);
    }
    int columns = fields->Count();
    if (columns == 0)
        // Without field definitions every line gets the columns up to the
        // highest index that holds a value, so that all lines have as many.
        for (int r = 0; r < GetRecordCount(); ++r)
            for (const TMEMClass_RecordValue* v : GetRecord(r)->MEMValues())
                if (!v->Value.isEmpty()) columns = std::max(columns, int(v->FieldIndex) + 1);
    const bool decimalComma = ADelimiter == QLatin1Char(';');
    std::vector<const QString*> texts;
    for (int r = 0; r < GetRecordCount(); ++r) {
        // One pass over the row's values instead of a search per column,
        // which made wide rows quadratic; the first entry of an index counts,
        // as in GetValue.
        texts.assign(size_t(columns), nullptr);
        for (const TMEMClass_RecordValue* v : GetRecord(r)->MEMValues())
            if (v->FieldIndex < columns && !texts[v->FieldIndex]) texts[v->FieldIndex] = &v->Value;
        QStringList values;
        values.reserve(columns);
        for (int i = 0; i < columns; ++i) {
            const QString value = texts[size_t(i)] ? *texts[size_t(i)] : QString();
            values << QuoteDelimitedValue(decimalComma ? DecimalCommaValue(value) : value, ADelimiter);
        }
        ADestination << values.join(ADelimiter);
    }
}

void TYClass_Table::SaveToSimpleCSV(const QString& AFileName, TExportHeaderType AHeaderType,
                                    const QString& AUnitSystem) const
{
    QStringList lines;
    CreateASCII(lines, QuarvoFormatSettings().ListSeparator, AHeaderType, AUnitSystem);
    SaveAnsiLinesFile(AFileName, lines);
}

void TYClass_Table::SaveMaximaMatrix(const QString& AFileName) const
{
    QStringList lines;
    CreateASCII(lines, QLatin1Char(','), meh_None, QString());
    QString text = QStringLiteral("M : matrix(\r\n");
    for (qsizetype i = 0; i < lines.size(); ++i)
        text += QLatin1Char('[') + lines[i] + QLatin1Char(']') +
                (i + 1 < lines.size() ? QStringLiteral(",") : QString()) + QStringLiteral("\r\n");
    text += QStringLiteral(");");
    SaveAnsiTextFile(AFileName, text);
}

QString TYClass_Table::DebugTable() const
{
    // The user's own temporary folder: a fixed name in the shared one could
    // be a link another user placed there.
    const QString fileName = GetTempFolder() + QStringLiteral("Table.txt");
    QStringList lines{TableDescriptor()};
    CreateASCII(lines, QLatin1Char(';'), meh_Shortname, QString());
    SaveAnsiLinesFile(fileName, lines);
    return fileName;
}

// ---- Data-sequence blocks ---------------------------------------------------------------------------

void TYClass_Table::AddDataSequenceBlobString(qint32 ASNDID, const QString& ABlobString)
{
    if (ABlobString.isEmpty()) return;
    const QStringList lines = TextToLines(ABlobString);
    for (qsizetype n = 0; n < lines.size(); ++n) {
        QStringList parts = lines[n].split(QLatin1Char('\t'));
        if (!parts.isEmpty() && parts.back().isEmpty()) parts.removeLast();
        if (parts.isEmpty()) continue;
        TYClass_Record* row = TableData()->AppendRecord(qint32(n + 1), false);
        row->SetValue(2, QString::number(ASNDID));
        row->SetValue(3, parts[0]);
        if (parts.size() > 1) row->SetValue(4, parts[1]);
    }
}

// ---- Column conversions -----------------------------------------------------------------------------

void TYClass_Table::BuildSMPDATTIM()
{
    TYClass_FieldDefs* fields = FieldDefs();
    QStringList prefixes{QString()};
    QStringList tables;
    fields->GetTableNames(tables);
    for (const QString& t : tables)
        prefixes << t + QLatin1Char(':');
    int dateIndex = -1;
    int timeIndex = -1;
    QString prefix;
    for (const QString& p : prefixes) {
        dateIndex = fields->FindFieldIndex(p + QStringLiteral("SMPDATE"));
        timeIndex = fields->FindFieldIndex(p + QStringLiteral("SMPTIME"));
        if (dateIndex >= 0 && timeIndex >= 0) {
            prefix = p;
            break;
        }
    }
    if (dateIndex < 0 || timeIndex < 0) return;

    TYClass_FieldDef* stamp =
        fields->AddTimeStampFieldDef(prefix + QStringLiteral("SMPDATTIM"), GetResString(5186));
    const int stampIndex = fields->Count() - 1;
    for (int r = 0; r < GetRecordCount(); ++r) {
        TYClass_Record* row = GetRecord(r);
        row->SetValueTimeStamp(stampIndex, row->GetValueTimeStamp(dateIndex, timeIndex));
    }

    QuarvoPtr<TYClass_FieldDefs> arranged = CreateRoot<TYClass_FieldDefs>();
    for (int i = 0; i < stampIndex; ++i) {
        if (i == timeIndex) continue;
        arranged->AddClassCopyToCollection(i == dateIndex ? stamp : fields->AtQuarvo(i));
    }
    MapToStructure(arranged.get());
    fields->AssignClass(arranged.get());
}

void TYClass_Table::ConvertXLSDates()
{
    TYClass_FieldDefs* fields = FieldDefs();
    for (int i = 0; i < fields->Count(); ++i) {
        TYClass_FieldDef* field = fields->Field(i);
        if (!field || !(field->IsDateField() || field->IsTimeStampField())) continue;
        if (field->IsTimeStampField())
            for (int r = 0; r < GetRecordCount(); ++r) {
                TYClass_Record* row = GetRecord(r);
                if (row->GetValueEmpty(i)) continue;
                const double stamp = row->GetValueTimeStamp(i);
                if (stamp != 0 && stamp == std::floor(stamp)) row->SetValueDate(i, stamp);
            }
        field->SetField_Type(QStringLiteral("C"));
    }
}
