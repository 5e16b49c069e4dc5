// Data sequences from text files: plain columns of numbers, CSV files and
// the parameter-described block files whose header names the columns
// ("UNIPLOT", "GEOVISUAL"). The import filter says where depth and series
// are and how dense data is thinned; each series goes into a value table
// chosen by the import mode.
#include "core/EQuarvoError.h"
#include "core/QuarvoAsciiText.h"
#include "core/TY_Resources.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/files/Quarvo_DelimitedText.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "data/tables/table/TY_TableData.h"
#include "foundation/helpers/Quarvo_ActionWindow.h"
#include "foundation/helpers/Quarvo_FormatSettings.h"
#include "foundation/helpers/Quarvo_Lists.h"
#include "foundation/helpers/Quarvo_Numbers.h"
#include "foundation/helpers/Quarvo_Text.h"
#include "model/measurements/model/TYClass_DataSeqImportFilters.h"
#include "model/objects/TY_QuarvoObject.h"

#include <QFileInfo>
#include <cmath>
#include <vector>

namespace {

// Limits the parameters read from a block file header. The test name series is added later, at the
// data table line, and is not counted against it.
constexpr int kImportMaxParameters = 128;
// Distance in depth at which a record without value is set behind the last point when a single
// value is missing in a line.
constexpr double kImportValueGap = 0.01;
// The same distance between two blocks of a block file; smaller, so that fewer depths of the next
// block fall under it.
constexpr double kImportBlockGap = 0.001;
const QString kImportTestName = QStringLiteral("TestName");

// A number with "." only (the delimiters were replaced before).
bool ImportPointNumber(const QString& AText, double& AValue)
{
    // A comma that is still there was not declared as a decimal character by the filter, so "1,5"
    // is refused instead of being read in part.
    if (AText.isEmpty() || AText.contains(QLatin1Char(','))) return false;
    // NaN is refused even if it parses, because AddGap uses it as its sign for no depth.
    return TryStrToFloatPointOut(AText, AValue) && !std::isnan(AValue) && !std::isinf(AValue);
}

QString ImportLeftTrimmed(const QString& AText)
{
    qsizetype i = 0;
    // Only blanks in front are removed; tabs and blanks at the end stay in the text.
    while (i < AText.size() && AText.at(i) == u' ')
        ++i;
    return AText.mid(i);
}

// One column of a line, 1-based, read as the filter reads numbers.
struct TImportColumn {
    QString Text;  // leading blanks removed
    bool Valid = false;
    double Value = 0;
    QString ValueText;  // the text itself for a number in exponent form
};

TImportColumn ImportReadColumn(const QStringList& AFields, int AColumn,
                               const TYClass_DataSeqImportFilter& AFilter)
{
    TImportColumn c;
    // A column outside the line gives an empty text and with it an invalid number. Short lines
    // therefore need no check by the callers.
    c.Text =
        AColumn >= 1 && AColumn <= AFields.size() ? ImportLeftTrimmed(AFields.at(AColumn - 1)) : QString();
    QString text = c.Text;
    const QChar delimiter = AFilter.GetDecimalDelimiterC();
    if (!delimiter.isNull()) text.replace(delimiter, QLatin1Char('.'));
    // A second decimal character may be accepted beside the first one. The block import sets it to
    // a comma, so that both "1.5" and "1,5" are read as 1.5.
    if (AFilter.AlternatDecChar != u' ' && !AFilter.AlternatDecChar.isNull())
        text.replace(AFilter.AlternatDecChar, QLatin1Char('.'));
    c.Valid = ImportPointNumber(text.trimmed(), c.Value);
    // Fixed decimals would destroy small numbers: 1.5E-7 with four decimals becomes 0.0000. Such a
    // text is therefore passed on to be stored as written.
    if (c.Valid && (text.contains(u'E') || text.contains(u'e'))) c.ValueText = text.trimmed();
    return c;
}

}  // namespace

// A null separator selects plain text, split here at CR, LF or both together. Blank lines are
// kept, so that the index plus one remains the line number shown as progress.
QStringList TYClass_QuarvoObject::DATASEQ_ReadImportLines(const QString& AFileName, QChar ACsvSeparator)
{
    if (!ACsvSeparator.isNull()) return LoadDelimitedTextFile(AFileName, ACsvSeparator);
    const QString text = LoadTextFileAsIs(AFileName, false);
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c != u'\r' && c != u'\n') continue;
        lines << text.mid(start, i - start);
        // Steps over the LF of a CR LF pair, which would otherwise add a blank line after each
        // line.
        if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n') ++i;
        start = i + 1;
    }
    // Takes a last line without line break; a text that ends with a break gets no additional empty
    // line.
    if (start < text.size()) lines << text.mid(start);
    return lines;
}

QChar TYClass_QuarvoObject::DATASEQ_CsvListSeparator()
{
    // Follows the decimal separator so that the two cannot collide: with a decimal comma the
    // columns are split at semicolons, otherwise at commas.
    return QuarvoFormatSettings().DecimalSeparator == QLatin1Char(',') ? QLatin1Char(';') : QLatin1Char(',');
}

void TYClass_QuarvoObject::DATASEQ_FinishImport(bool ADeleteEmpty)
{
    // Empty tables go first, so that the summary and the formulas below do not deal with them.
    if (ADeleteEmpty) DATASEQ_DeleteEmptySndTables();
    QuarvoActionTxtInc(GetResString(2080));
    TTABS_UpdateSummaryTable(CatT_DataSequence);
    for (TYClass_Table* table : ObjectDataTables()) {
        if (!table || table->TableType() == 1 || table->Description()->IsClassData()) continue;
        // Formulas are calculated only for tables that were changed or whose state asks for it;
        // the others are left alone.
        if (!table->TableData()->WasUpdateC && !table->STATE_CalculateUpdated()) continue;
        TABLES_CalculateRecordFormulas(*table, nullptr,
                                       FormulaCalculationOption(trecfcopt_ObjectTable) |
                                           FormulaCalculationOption(trecfcopt_ObjectChange),
                                       nullptr);
    }
}

void TYClass_QuarvoObject::DATASEQ_Import(TYClass_DataSeqImportFilter& AFilter)
{
    if (SameTextAscii(AFilter.Descriptor(), QLatin1String("ROSTSOND")))
        DATASEQ_ImportROST(AFilter);
    else
        DATASEQ_ImportASCII(AFilter);
}

// Gives each series its target table or marks it to be skipped; the reading loops rely on both. It
// must run before the first line is processed, and it changes the object: tables are created or
// emptied here, depending on the mode.
void TYClass_QuarvoObject::DATASEQ_PrepareImport(TYClass_DataSeqImportFilter& AFilter)
{
    TYClass_DataSeqImportSeries* series = AFilter.GetImportSeries();
    if (AFilter.ImportDataSeqMode == idsqm_UpdateCurrent) {
        if (series->Count() == 0) series->AddClassToCollection<TYClass_DataSeqImportSerie>();
        TYClass_Table* table = DATASEQ_GetTable(AFilter.ImportCurrentDesc);
        // This mode writes into a table the caller named, so a missing one is an error and not a
        // reason to create it.
        if (!table) throw EQuarvoError::CreateStr(QStringLiteral("internal Error: 4A44/191109"));
        table->ClearRecords();
        TYClass_DataSeqImportSerie* first = series->Serie(0);
        first->SkipImport = false;
        first->DataTable = table;
        first->RecordCount = 1;
        // There is only one target table, so just the first series is read and all others are
        // skipped.
        for (int i = 1; i < series->Count(); ++i)
            series->Serie(i)->SkipImport = true;
        return;
    }
    const TYClass_TableStructure* reg = TABLES_FindDataStructure(10);
    const bool withDescription =
        AFilter.IsUniPlot() && reg && reg->GetFieldDefs()->FindFieldIndex(QStringLiteral("PARDESC")) >= 0;

    // Checked for all series before the loop below creates a table. The error can thus list all
    // names in conflict, and the object is unchanged when it is thrown.
    if (AFilter.ImportDataSeqMode == idsqm_ErrorWhenExisting) {
        QStringList registered;
        for (int i = 0; i < series->Count(); ++i) {
            const QString name = AFilter.BuildSeriesName(series->Serie(i));
            if (DATASEQ_IsRegistered(name)) registered << name;
        }
        if (!registered.isEmpty())
            throw EQuarvoError::CreateResFmt(5601, {registered.join(QLatin1Char(','))});
    }
    for (int i = 0; i < series->Count(); ++i) {
        TYClass_DataSeqImportSerie* s = series->Serie(i);
        s->SkipImport = false;
        const QString name = AFilter.BuildSeriesName(s);
        QString descriptor;
        if (DATASEQ_IsRegistered(name, &descriptor)) {
            TYClass_Table* table = DATASEQ_GetTable(descriptor);
            // A registered series may have lost its table; it is made again under the descriptor
            // already registered.
            if (!table) table = DATASEQ_CreateDataTable(descriptor, name);
            s->DataTable = table;
            if (AFilter.ImportDataSeqMode == idsqm_OverwriteExisting) {
                if (table) table->ClearRecords();
                // The registration record stays in place when the values are overwritten, so it is
                // marked as changed explicitly.
                if (TYClass_Record* r = DATASEQ_ReturnSndRegRecord(descriptor))
                    r->SetRecordState(trst_update);
            } else {
                // Outside the overwriting mode a series that is already registered keeps its
                // values.
                s->SkipImport = true;
            }
        } else {
            descriptor = DATASEQ_GetNewDescriptor();
            s->DataTable = DATASEQ_CreateDataTable(descriptor, name);
        }
        // Without a value structure there is nowhere to put the values.
        if (!s->DataTable) s->SkipImport = true;
        // Starts at 1 and is raised by each append, so it stands one above the number of rows
        // added: 4 after three rows.
        s->RecordCount = 1;
        if (withDescription && !s->SkipImport)
            DATASEQ_SetUniplotParamDescription(descriptor, s->UniplotParamDescription);
    }
}

// The state of one text import: the filter, its series and the depth format.
struct TYClass_QuarvoObject::TDataSeqImportRun {
    // A reference, so the filter must outlive the run. The methods are const but still change the
    // series and tables reached through it.
    TYClass_DataSeqImportFilter& Filter;
    int DepthDecimals = 2;

    TYClass_DataSeqImportSerie* Serie(int AIndex) const { return Filter.GetImportSeries()->Serie(AIndex); }
    int SeriesCount() const { return Filter.SeriesCount(); }

    TYClass_Record* Append(TYClass_DataSeqImportSerie& S, double ADepth) const
    {
        auto* table = static_cast<TYClass_Table*>(S.DataTable);
        TYClass_Record* r = table->AppendObjectRecord(false);
        // Depths are stored less the offset of the series: a file depth of 12.5 with offset 2 is
        // written as 10.50 at two decimals. AddGap has to reverse this when it reads the depth
        // back.
        r->SetValue(3, FloatToStrFixedPoint(DepthDecimals, ADepth - S.DepthOffset));
        ++S.RecordCount;
        return r;
    }
    void StorePoint(TYClass_DataSeqImportSerie& S, double ADepth, double AValue, const QString& AText) const
    {
        // Drops a point equal to the one stored just before. Thinning depends on this, as it may
        // offer the same reading as first value, as extreme and as last value. FirstWert protects
        // the first point, when there is no previous one to compare.
        if (!S.FirstWert && ADepth == S.PrevTiefe && AValue == S.PrevWert) return;
        TYClass_Record* r = Append(S, ADepth);
        QString text = AText.isEmpty() ? FloatToStrFixedPoint(S.Decimals(), AValue) : AText;
        // Reached by exponent texts too, so both kinds of value end with the decimal character of
        // the filter.
        if (Filter.GetDecimalDelimiterC() == u',') text.replace(QLatin1Char('.'), QLatin1Char(','));
        r->SetValue(4, text);
        S.PrevWert = AValue;
        S.PrevTiefe = ADepth;
        S.FirstWert = false;
    }
    // A record without value after the last one that has a value; the gap's
    // depth in file terms (NaN when none was added).
    double AddGap(TYClass_DataSeqImportSerie& S, double ADistance) const
    {
        const auto* table = static_cast<TYClass_Table*>(S.DataTable);
        // A series does not begin with a gap, and the test of position 4 below prevents two gaps
        // in a row.
        if (!table || table->GetRecordCount() == 0) return InvalidValue;
        const TYClass_Record* last = table->GetRecord(table->GetRecordCount() - 1);
        if (last->GetValue(4).isEmpty()) return InvalidValue;
        // Back to file terms: a stored 10.50 with offset 2 and distance 0.01 gives 12.51, which
        // Append writes as 10.51.
        const double depth = last->GetValueReal(3) + S.DepthOffset + ADistance;
        if (std::isnan(depth)) return InvalidValue;
        Append(S, depth);
        return depth;
    }
    void Flush(TYClass_DataSeqImportSerie& S) const
    {
        // One reading in the window is its minimum and maximum at once, so it is stored a single
        // time.
        if (S.CurrentReduction == 1) {
            StorePoint(S, S.MinST, S.MinS, QString());
        } else if (S.CurrentReduction > 1) {
            // The extremes are written in order of depth, not of value, to keep the rows of the
            // table descending into the ground. If all readings of a window are equal, both points
            // coincide and StorePoint drops the second.
            if (S.MaxST <= S.MinST) {
                StorePoint(S, S.MaxST, S.MaxS, QString());
                StorePoint(S, S.MinST, S.MinS, QString());
            } else {
                StorePoint(S, S.MinST, S.MinS, QString());
                StorePoint(S, S.MaxST, S.MaxS, QString());
            }
        }
        // The window starts anew; the first-value flag and the last value stay.
        S.CurrentReduction = 0;
        // Bounds beyond the expected values, so that the first reading of the next window replaces
        // both.
        S.MinS = 1.7E38;
        S.MaxS = -1.7E38;
    }
    // False when the depth is no number.
    bool ProcessLine(const QStringList& AFields) const
    {
        const TImportColumn depth = ImportReadColumn(AFields, Filter.DepthColumn(), Filter);
        if (!depth.Valid) return false;
        const double d = depth.Value;
        // Zero and negative settings count as 1, which means that no reading is thinned out.
        const int reduction = std::max(Filter.UsedReduction, 1);
        for (int i = 0; i < SeriesCount(); ++i) {
            TYClass_DataSeqImportSerie& s = *Serie(i);
            if (s.SkipImport) continue;
            // The series are read from adjacent columns: the one at index i lies i columns after
            // the data start.
            const TImportColumn c = ImportReadColumn(AFields, Filter.DataStart() + i, Filter);
            if (!c.Valid) {
                // The test name is no number and is stored as text in the value column, once per
                // depth. For other series an unreadable value becomes a gap.
                if (s.SeriesName() == kImportTestName) {
                    if (!s.FirstWert && d == s.PrevTiefe) continue;
                    Append(s, d)->SetValue(4, c.Text);
                    s.PrevTiefe = d;
                    s.FirstWert = false;
                } else {
                    AddGap(s, kImportValueGap);
                }
                continue;
            }
            if (reduction == 1) {
                StorePoint(s, d, c.Value, c.ValueText);
                continue;
            }
            ++s.CurrentReduction;
            // Strict comparison, so among equal extremes the one met first keeps its depth.
            if (c.Value < s.MinS) {
                s.MinS = c.Value;
                s.MinST = d;
            }
            if (c.Value > s.MaxS) {
                s.MaxS = c.Value;
                s.MaxST = d;
            }
            // The first reading is stored at once, because the window may later keep only other
            // depths and the series would start too late.
            if (s.FirstWert) StorePoint(s, d, c.Value, c.ValueText);
            s.LastWert = c.Value;
            s.LastTiefe = d;
            // Remembers the latest reading for FinishThinning, which adds the end of the series if
            // the window did not keep it.
            s.LastIstDa = true;
            // A window of twice the reduction leaves two points, its minimum and maximum. With a
            // reduction of 5, ten readings become two, which is one in five, and peaks are
            // preserved.
            if (s.CurrentReduction >= 2 * reduction) Flush(s);
        }
        return true;
    }
    void FinishThinning() const
    {
        // Without thinning each value was stored directly and no window is open.
        if (Filter.UsedReduction <= 1) return;
        for (int i = 0; i < SeriesCount(); ++i) {
            TYClass_DataSeqImportSerie& s = *Serie(i);
            if (s.SkipImport) continue;
            // The incomplete last window goes first and the very last reading after it, in order
            // of depth. If that reading was just stored as an extreme, StorePoint ignores the
            // repetition.
            if (s.CurrentReduction > 0) Flush(s);
            if (s.LastIstDa) StorePoint(s, s.LastTiefe, s.LastWert, QString());
        }
    }
};

int TYClass_QuarvoObject::DATASEQ_ImportDepthDecimals() const
{
    const TYClass_TableStructure* values = TABLES_FindDataStructure(11);
    // Position 3 is the depth, as in Append. Two decimals are used when the value structure or
    // that field is missing.
    const TYClass_FieldDef* depth =
        values && values->GetFieldDefs()->Count() > 3 ? values->GetFieldDefs()->Field(3) : nullptr;
    return depth ? depth->GetNumericDisplayDecimals(FieldUnitSystemUnit, QString()) : 2;
}

void TYClass_QuarvoObject::DATASEQ_ImportASCII(TYClass_DataSeqImportFilter& AFilter)
{
    try {
        // Declared inside the try block, so the progress display is closed before an error is
        // passed on with the file name.
        TQuarvoActionScope progress(true, 2080, 1000, 0);
        if (AFilter.IsUniPlot())
            DATASEQ_ImportUniplot(AFilter);
        else
            DATASEQ_ImportColumns(AFilter);
    } catch (...) {
        ReRaiseQuarvoErrorRes(std::current_exception(), 2, 2082, {AFilter.ImportFileName});
    }
}

void TYClass_QuarvoObject::DATASEQ_ImportColumns(TYClass_DataSeqImportFilter& AFilter)
{
    // The file suffix alone decides between CSV and plain columns, in upper or lower case.
    const bool csv = SameTextAscii(QFileInfo(AFilter.ImportFileName).suffix(), QLatin1String("CSV"));
    const QChar separator = DATASEQ_CsvListSeparator();
    QStringList lines;
    try {
        lines = DATASEQ_ReadImportLines(AFilter.ImportFileName, csv ? separator : QChar());
    } catch (...) {
        // 1686 is the import's error; why the file did not read goes with it.
        EQuarvoError e = EQuarvoError::CreateResFmt(1686, {AFilter.ImportFileName});
        e.SetCause(EQuarvoError::CauseOf(std::current_exception()));
        throw e;
    }
    // An empty file imports nothing: no sequence is even registered.
    if (lines.isEmpty()) return;
    // Comes after reading, so that a file that cannot be opened does not cost the values of a
    // table emptied here.
    DATASEQ_PrepareImport(AFilter);
    // Follows the preparation, which may still add the first series to the filter.
    AFilter.ResetReduction();
    const TDataSeqImportRun run{AFilter, DATASEQ_ImportDepthDecimals()};
    TSplitFields split;
    QStringList fields;
    const QString inLine = GetResString(2079) + QLatin1Char(' ');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QuarvoActionTxtInc(inLine + QString::number(i + 1));
        const QString& line = lines.at(i);
        if (line.trimmed().isEmpty()) continue;
        if (csv) {
            fields = SplitDelimitedLine(line, separator);
        } else {
            SplitFieldsToArray(line, AFilter.GetDecimalDelimiterC(), split, false);
            fields.clear();
            for (const QString& f : split) {
                // The split array is used again for each line; the first empty entry marks the end
                // of the fields that belong to this one.
                if (f.isEmpty()) break;
                fields << f;
            }
        }
        // The result is not needed: a heading or other line without a numeric depth is refused in
        // ProcessLine and stores nothing.
        run.ProcessLine(fields);
    }
    run.FinishThinning();
    DATASEQ_FinishImport(AFilter.ImportDataSeqMode == idsqm_ErrorWhenExisting);
}

// Reads the file with a filter of its own and takes from the caller only the file name, prefix,
// mode and target. The header loop collects the series, the data loop then reads fixed-width
// blocks; both share the line index. Series must be complete before DATASEQ_PrepareImport assigns
// their tables.
void TYClass_QuarvoObject::DATASEQ_ImportUniplot(TYClass_DataSeqImportFilter& ACaller)
{
    const QString fileName = ACaller.ImportFileName;
    try {
        QuarvoPtr<TYClass_DataSeqImportFilter> filter = TY_Quarvo::CreateRoot<TYClass_DataSeqImportFilter>();
        filter->SetDescriptor(QStringLiteral("DUNIPLOT"));
        filter->SetDisplayName(GetResString(9140));
        filter->PrepareBasicUniplot();
        filter->UsedReduction = 1;
        filter->AlternatDecChar = QLatin1Char(',');
        filter->ImportFileName = fileName;
        const QStringList lines = DATASEQ_ReadImportLines(fileName, QChar());

        bool keyword = false, description = false, dataTable = false;
        QString testName;
        qsizetype i = 0;
        const QString inLine = GetResString(2079) + QLatin1Char(' ');
        const auto afterColon = [](const QString& ALine) {
            const qsizetype colon = ALine.indexOf(QLatin1Char(':'));
            return colon < 0 ? QString() : ALine.mid(colon + 1).trimmed();
        };
        // The loop ends after the data table line, and the index is still advanced once, so the
        // second loop starts with the line behind it.
        for (; i < lines.size() && !dataTable; ++i) {
            QuarvoActionTxtInc(inLine + QString::number(i + 1));
            const QString& line = lines.at(i);
            if (line.trimmed().isEmpty()) continue;
            if (line.contains(QLatin1String("UNIPLOT"), Qt::CaseInsensitive) ||
                line.contains(QLatin1String("GEOVISUAL"), Qt::CaseInsensitive)) {
                keyword = true;
                continue;
            }
            if (line.contains(QLatin1String("Test Name"), Qt::CaseInsensitive)) {
                testName = afterColon(line);
                continue;
            }
            if (line.contains(QLatin1String("TABLE DESCRIPTION"), Qt::CaseInsensitive)) {
                description = true;
                continue;
            }
            if (line.contains(QLatin1String("DATA TABLE"), Qt::CaseInsensitive)) {
                dataTable = true;
                // Added after all parameters, so that it becomes the last column, the one the data
                // loop fills with the test name.
                if (!testName.isEmpty()) {
                    auto* s = filter->GetImportSeries()->AddClassToCollection<TYClass_DataSeqImportSerie>();
                    s->SetSeriesName(kImportTestName);
                    s->SetDecimals(4);
                }
                continue;
            }
            // Columns are accepted only once the keyword and the table description were both seen;
            // earlier lines with a colon are other header entries.
            if (!keyword || !description) continue;
            const qsizetype colon = line.indexOf(QLatin1Char(':'));
            const QString key = colon < 0 ? QString() : line.left(colon).trimmed();
            if (key.isEmpty()) continue;
            bool skipped = false;
            // Fixed columns with a place of their own in the data lines; taking them as series
            // would shift the parameters behind them.
            for (const char* k : {"COLUMN ID", "REC", "DEPTH", "TIME"})
                skipped = skipped || SameTextAscii(key, QLatin1String(k));
            if (skipped) continue;
            if (filter->SeriesCount() >= kImportMaxParameters)
                throw EQuarvoError::CreateResFmt(1787, {fileName, kImportMaxParameters});
            auto* s = filter->GetImportSeries()->AddClassToCollection<TYClass_DataSeqImportSerie>();
            s->SetSeriesName(line.mid(colon + 1).trimmed());
            s->SetDecimals(4);
        }
        filter->CheckUniplotParamDescription();

        // Without a data table line nothing is prepared, so the object stays as it was.
        if (dataTable) {
            filter->SeriesNamePrefix = ACaller.SeriesNamePrefix;
            filter->ImportDataSeqMode = ACaller.ImportDataSeqMode;
            filter->ImportCurrentDesc = ACaller.ImportCurrentDesc;
            DATASEQ_PrepareImport(*filter);
            filter->ResetReduction();
            const TDataSeqImportRun run{*filter, DATASEQ_ImportDepthDecimals()};
            // Far below real depths, so that the first line passes the test for increasing depth.
            double lastDepth = -2147483647;
            bool inData = false;
            QStringList fields;
            for (; i < lines.size(); ++i) {
                QuarvoActionTxtInc(inLine + QString::number(i + 1));
                const QString& line = lines.at(i);
                if (line.contains(QLatin1String("Test Name"), Qt::CaseInsensitive)) {
                    testName = afterColon(line);
                    inData = false;
                    continue;
                }
                double record = 0;
                // A data line has a number in its first five characters. Any other line, headings
                // and blank lines included, ends the current block.
                if (!ImportPointNumber(line.left(5).trimmed(), record)) {
                    inData = false;
                    continue;
                }
                if (!inData) {
                    // The first numeric line of a block puts a gap into each series before its
                    // values. In the first block the tables have no rows yet, so AddGap adds
                    // nothing.
                    for (int k = 0; k < run.SeriesCount(); ++k) {
                        TYClass_DataSeqImportSerie& s = *run.Serie(k);
                        if (s.SkipImport) continue;
                        const double gap = run.AddGap(s, kImportBlockGap);
                        // The next depth must lie behind the gap too: with the last point at 10
                        // the gap is at 10.001, a line at 10 is dropped and one at 10.01 is read.
                        if (!std::isnan(gap) && gap > lastDepth) lastDepth = gap;
                    }
                    inData = true;
                }
                // Fixed widths of 5, 9 and 10 characters, then 11 for each parameter: the first
                // starts at offset 24, the second at 35.
                fields = {line.mid(0, 5), line.mid(5, 9), line.mid(14, 10)};
                for (int k = 0; k < run.SeriesCount(); ++k)
                    fields << line.mid(24 + 11 * k, 11);
                // The test name stands in a header line and not in the data, so it is put in place
                // of the last column.
                if (!testName.isEmpty() && run.SeriesCount() > 0) fields.last() = testName;
                const TImportColumn depth = ImportReadColumn(fields, filter->DepthColumn(), *filter);
                // A record number without a readable depth ends the reading; the rows stored so
                // far are kept.
                if (!depth.Valid) break;
                // Only increasing depths are taken, so a repeated or overlapping part of a later
                // block is passed over.
                if (depth.Value <= lastDepth) continue;
                lastDepth = depth.Value;
                run.ProcessLine(fields);
            }
            for (int k = 0; k < run.SeriesCount(); ++k) {
                TYClass_DataSeqImportSerie& s = *run.Serie(k);
                auto* table = static_cast<TYClass_Table*>(s.DataTable);
                if (s.SkipImport || !table || table->GetRecordCount() == 0) continue;
                // The last block may have added a gap and then no value. One row is enough to
                // remove, as two gaps do not follow each other.
                if (table->GetRecord(table->GetRecordCount() - 1)->GetValue(4).isEmpty())
                    table->DeleteRecord(table->GetRecordCount() - 1);
            }
            DATASEQ_FinishImport(true);
        }
        if (!keyword) throw EQuarvoError::CreateResFmt(1938, {QStringLiteral("UNIPLOT/GEOVISUAL")});
    } catch (...) {
        // Errors from reading, preparation and the limits above all leave with the import message
        // and the file name.
        ReRaiseQuarvoErrorRes(std::current_exception(), 2, 1686, {fileName});
    }
}
