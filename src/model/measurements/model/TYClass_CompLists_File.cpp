/*
 * Moves one comparison list between memory and a line-based text file. Export turns a list into
 * header lines followed by one line per field, and import checks the first line, parses the fields
 * into a temporary list and then replaces the target's contents. Both go through the shared reader
 * and writer, so encoding and line ends are settled in one place. The header positions are fixed,
 * and export and import must change together.
 */
#include "core/EQuarvoError.h"
#include "core/QuarvoCodePages.h"
#include "core/TY_QuarvoDialogs.h"
#include "data/tables/TYClass_FieldDef.h"
#include "foundation/helpers/Quarvo_Lists.h"
#include "foundation/helpers/Quarvo_Text.h"
#include "model/measurements/model/TYClass_CompLists.h"
#include "model/measurements/model/TYClass_MeasurementDataType.h"

#include <QFile>
#include <QLocale>
#include <QStringDecoder>

QStringList ReadMeasurementListFile(const QString& AFileName)
{
    QFile file(AFileName);
    if (!file.open(QIODevice::ReadOnly)) throw EQuarvoError::CreateResFmt(1044, {AFileName});
    const QByteArray bytes = file.readAll();
    QString text;
    // The marks are those of UTF-8 and of UTF-16 in either byte order. UTF-16 is recognised by its
    // mark alone; without one the bytes are tried as UTF-8 below.
    if (bytes.startsWith("\xEF\xBB\xBF") || bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        text = DecodeTextFileBytes(bytes, true);
    } else {
        QStringDecoder utf8(QStringConverter::Utf8);
        text = utf8(bytes);
        if (utf8.hasError()) text = AnsiCPToWide(bytes, SystemAnsiCodePage());
    }
    // An empty file splits into one empty string, which the last step removes, so the caller gets
    // an empty list.
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString& line : lines)
        if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
    // A final line break ends the last line, it adds none.
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines;
}

void WriteMeasurementListFile(const QString& AFileName, const QStringList& ALines)
{
    // Every line ends with its line break: joined, an empty last line (a
    // programme's empty last field) left only the break before it, which
    // reads as the end of the line before, and was lost.
    SaveTextToFileEnc(AFileName, LinesToText(ALines));
}

QString FormatMeasurementListValue(double AValue, qint32 ADecimals)
{
    // QString::number ignores the user's locale, so the point stays a point: 50 with 3 decimals
    // gives "50.000", with -1 it gives "50".
    return QString::number(AValue, 'f', ADecimals < 0 ? QLocale::FloatingPointShortest : ADecimals);
}

void TYClass_MeasurementDataType::COMPLIST_ExportToFile(const QString& AFileName,
                                                        const TYClass_CompList* AList)
{
    const TYClass_CompListGroup* group = AList ? AList->OwnerGroup() : nullptr;
    // The second line holds the group's name, so a list outside a group writes no file and raises
    // nothing.
    if (!group) return;
    QStringList lines{QStringLiteral("[COMPLIST]"), group->GroupName(), AList->ListName(), AList->Stand(),
                      AList->Short()};
    const TYClass_CompListFields* fields = AList->CompListFields();
    for (int i = 0; i < fields->Count(); ++i)
        if (const TYClass_CompListField* f = fields->Field(i))
            lines.append(f->FieldName() + QLatin1Char('=') +
                         FormatMeasurementListValue(f->Value(), f->Decimals()) + QLatin1Char('[') +
                         f->FieldUnitSymbol() + QLatin1Char(']'));
    WriteMeasurementListFile(AFileName, lines);
}

bool TYClass_MeasurementDataType::COMPLIST_ImportFromFile(const QString& AFileName,
                                                          TYClass_CompList* AList) const
{
    if (!AList) return false;
    const QStringList lines = ReadMeasurementListFile(AFileName);
    if (lines.isEmpty() || lines.first() != QStringLiteral("[COMPLIST]")) {
        ShowMessageDlgRes(7380, 6037, mtError);
        return false;
    }
    // A file that ends within the header yields empty strings for the absent lines instead of an
    // index out of range.
    const auto line = [&lines](int AIndex) { return AIndex < lines.size() ? lines.at(AIndex) : QString(); };
    // Read everything first: the list changes only as a whole.
    struct Read {
        QString name, unit;
        double value;
        qint32 decimals;
    };
    QList<Read> read;
    // Indexes 0 to 4 are the header. The group name at index 1 is not read back: the list stays in
    // the group it is in.
    for (int i = 5; i < lines.size(); ++i) {
        const QString& text = lines.at(i);
        const qsizetype eq = text.indexOf(QLatin1Char('='));
        if (eq < 0) continue;
        const QString name = text.left(eq).trimmed();
        QString valueText = text.mid(eq + 1);
        QString unit;
        // For "NO3=50.000[mg/l]" the text after "=" has "[" at 6 and "]" at 11, so the unit is the
        // 4 characters between them and "50.000" remains as value. Without "]" the unit runs to
        // the line's end.
        if (const qsizetype open = valueText.indexOf(QLatin1Char('[')); open >= 0) {
            const qsizetype close = valueText.indexOf(QLatin1Char(']'), open + 1);
            unit = valueText.mid(open + 1, close < 0 ? -1 : close - open - 1);
            valueText = valueText.left(open);
        }
        bool ok = false;
        // A decimal comma is accepted too: "0,5" becomes "0.5". "1.234,5" becomes "1.234.5", does
        // not parse, and its line is skipped.
        const double value =
            QLocale::c().toDouble(valueText.trimmed().replace(QLatin1Char(','), QLatin1Char('.')), &ok);
        if (!ok) continue;
        const TYClass_FieldDef* def = MESPARAM_DATTYPE_FindFieldDef(name);
        if (!def) continue;
        // Name and decimals come from the definition, not from the file's spelling or digits; the
        // file's unit wins unless it is empty.
        read.append({def->Field_Name(), unit.isEmpty() ? def->Field_Unit() : unit, value,
                     def->GetDatabaseUnitDisplayDecimals()});
    }
    AList->SetListName(line(2));
    AList->SetStand(line(3));
    AList->SetShort(line(4));
    TYClass_CompListFields* fields = AList->CompListFields();
    fields->FreeAll();
    for (const Read& r : read) {
        auto* f = fields->AddClassToCollection<TYClass_CompListField>();
        f->SetFieldName(r.name);
        f->SetValue(r.value);
        f->SetFieldUnitSymbol(r.unit);
        f->SetDecimals(r.decimals);
    }
    // True means that the header matched; field lines may still have been skipped.
    return true;
}
