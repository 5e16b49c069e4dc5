/*
 * Turns in-memory tables into typed sheet cells and back, and moves the whole workbook between
 * memory and disk. The cell and table methods share one workbook and one active-sheet index, so a
 * call that changes the index also changes where the next cell call lands. ConnectTable goes
 * through the cell setters, which settle whether a date can be stored as one or must become text;
 * SheetToTable goes the other way and derives field types from cell kinds and format codes.
 * Loading builds a complete workbook before replacing the old one, and saving fills a temporary
 * file before touching the target.
 */
#include "data/spreadsheet/TExcelAdapter.h"

#include "core/EQuarvoError.h"
#include "core/TY_Resources.h"
#include "data/spreadsheet/Quarvo_ExcelFormats.h"
#include "data/spreadsheet/Quarvo_XlsReader.h"
#include "data/spreadsheet/Quarvo_XlsxReader.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/helpers/Quarvo_Dates.h"
#include "foundation/helpers/Quarvo_Numbers.h"
#include "foundation/helpers/Quarvo_SystemUtils.h"

#include <QFile>
#include <QHash>

#include <xlsxwriter.h>

#include <algorithm>
#include <cmath>
#include <mutex>

namespace {

// A cell holds at most this many characters.
constexpr qsizetype kExcelMaxCellText = 32767;

std::mutex& OpenerMutex()
{
    static std::mutex m;
    return m;
}

// Hands out the shared slot without locking; both callers take OpenerMutex first and must go on
// doing so.
TExcelFileOpener& Opener()
{
    static TExcelFileOpener opener;
    return opener;
}

QString SheetName(int Position)
{
    return GetResStringFmt(8368, {qint32(Position)});
}

// Lists the captions a new one must not clash with. Except is the index of the sheet being
// renamed; -1 matches no index and so keeps the full list.
QStringList CaptionsBut(const TExcelWorkbook& Book, int Except)
{
    QStringList captions;
    for (size_t i = 0; i < Book.Sheets.size(); ++i)
        if (int(i) != Except) captions << Book.Sheets[i].Caption;
    return captions;
}

QString HeaderName(const TYClass_FieldDef& Field, TExportHeaderType HeaderType, const QString& UnitSystem)
{
    const bool shortName = HeaderType == meh_Shortname || HeaderType == meh_ShortWithUnit;
    const QString name = shortName ? Field.Field_Name() : Field.Field_Long();
    if (HeaderType != meh_ShortWithUnit && HeaderType != meh_LongWithUnit) return name;
    return Field.CheckAddFieldUnit(name, FieldUnitSystemUnit, ystr_automatic, BuildLocalizeUIString,
                                   UnitSystem);
}

// Counts UTF-16 units, as QString does. If unit 32767 is the first half of a surrogate pair, the
// cut moves to 32766, so that no lone half is left that UTF-8 could not encode.
QString CutCellText(const QString& Text)
{
    if (Text.size() <= kExcelMaxCellText) return Text;
    qsizetype cut = kExcelMaxCellText;
    if (Text.at(cut - 1).isHighSurrogate()) --cut;
    return Text.left(cut);
}

// Seconds carry the milliseconds as a fraction, so 7 s and 250 ms become 7.25. Out is assigned
// only after both the date and the time could be decoded.
bool ToLxwDateTime(double Value, lxw_datetime& Out)
{
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, msec = 0;
    if (!TryDecodeDate(Value, year, month, day) || !TryDecodeTime(Value, hour, minute, second, msec))
        return false;
    Out = {year, month, day, hour, minute, second + msec / 1000.0};
    return true;
}

[[noreturn]] void RaiseNotWritten(const QString& FileName, const QString& Reason)
{
    EQuarvoError error = EQuarvoError::CreateResFmt(1709, {FileName});
    if (!Reason.isEmpty()) error.AddError(Reason);
    throw error;
}

}  // namespace

TExcelFileOpener SetExcelFileOpener(TExcelFileOpener AOpener)
{
    std::lock_guard lock(OpenerMutex());
    return std::exchange(Opener(), std::move(AOpener));
}

TExcelAdapter::TExcelAdapter()
{
    // ActiveSheet indexes the sheets without a check, so the workbook must hold at least one from
    // the start; LoadFromFile keeps the same rule.
    FBook.Sheets.emplace_back();
    FBook.Sheets.back().Caption = SheetName(1);
}

// ---- Tables -----------------------------------------------------------------------------------

void TExcelAdapter::ConnectTable(const TYClass_Table& Table, TExportHeaderType HeaderType,
                                 const QString& UnitSystem)
{
    const TYClass_FieldDefs* fields = Table.FieldDefs();
    const int count = fields->Count();
    // The row index decides about the header, not the table: a second table connected below the
    // first starts at a row above 0 and gets none. Its values then stand under the first header by
    // field position alone.
    if (HeaderType != meh_None && FRowIndex == 0) {
        for (int i = 0; i < count; ++i)
            if (const TYClass_FieldDef* field = fields->Field(i))
                SetCellText(0, i, HeaderName(*field, HeaderType, UnitSystem));
        FRowIndex = 1;
    }
    const QString dateFormat = ExcelShortDateFormat();
    const QString stampFormat = ExcelShortDateTimeFormat();
    // A missing field definition stays quarft_Unknown, which falls to the default case below, so
    // its column stays blank while later columns keep their places.
    std::vector<TQuarvoFieldType> types(size_t(count), quarft_Unknown);
    for (int i = 0; i < count; ++i)
        if (const TYClass_FieldDef* field = fields->Field(i)) types[size_t(i)] = field->FieldTypeType();
    for (int r = 0; r < Table.GetRecordCount(); ++r) {
        const TYClass_Record* record = Table.GetRecord(r);
        for (int i = 0; i < count; ++i) {
            const QString text = record->GetValue(i);
            if (text.isEmpty()) continue;
            switch (types[size_t(i)]) {
            case quarft_Text:
            case quarft_Memo: SetCellText(FRowIndex, i, text); break;
            case quarft_Int: {
                bool ok = false;
                const qint64 value = text.trimmed().toLongLong(&ok);
                // A text that is no number ("n.d.") stays what it is.
                if (ok)
                    SetCellNumber(FRowIndex, i, double(value));
                else
                    SetCellText(FRowIndex, i, text);
                break;
            }
            case quarft_Double: {
                bool ok = false;
                // SetCellNumber drops infinities and NaN without a trace, so they are sorted out
                // here, where the value's text can still be written instead.
                const double value = record->GetValueReal(i, ok);
                if (ok && std::isfinite(value))
                    SetCellNumber(FRowIndex, i, value);
                else
                    SetCellText(FRowIndex, i, text);
                break;
            }
            case quarft_Date: {
                const double value = record->GetValueDate(i);
                SetCellDateTime(FRowIndex, i, value, dateFormat, record->GetValueDateDisplay(i));
                break;
            }
            case quarft_TimeStamp: {
                const double value = record->GetValueTimeStamp(i);
                SetCellDateTime(FRowIndex, i, value, stampFormat,
                                value != 0 ? DateTimeToOrderedStr(value) : text);
                break;
            }
            default: break;
            }
        }
        ++FRowIndex;
    }
}

void TExcelAdapter::SheetToTable(const QString& SheetCaption, bool FirstLineIsHeader, TYClass_Table& Table)
{
    // A match moves the active sheet for good, since the CellText calls below read from the active
    // sheet; it is not put back afterwards.
    for (size_t i = 0; i < FBook.Sheets.size(); ++i)
        if (FBook.Sheets[i].Caption.compare(SheetCaption, Qt::CaseInsensitive) == 0) {
            FActive = int(i);
            break;
        }
    const TExcelSheet& sheet = ActiveSheet();
    TYClass_TableStructure* structure = Table.MakeOwnTableStructure();
    if (TYClass_TableDescription* description = structure->GetDescription()) {
        description->SetTab_Desc(sheet.Caption);
        description->SetDisplayNameCLDefault(sheet.Caption);
    }
    TYClass_FieldDefs* fields = structure->GetFieldDefs();
    const int first = FirstLineIsHeader ? 1 : 0;
    const int rows = sheet.RowCount();
    const int columns = sheet.ColumnCount();
    const auto isNumeric = [](const TExcelCell* c) {
        return c && (c->Kind == TExcelCellKind::Number || c->Kind == TExcelCellKind::DateTime);
    };
    std::vector<TColumn> kept;
    for (int p = 0; p < columns; ++p) {
        const QString header = FirstLineIsHeader ? CellText(0, p).trimmed() : QString();
        if (FirstLineIsHeader && header.isEmpty()) continue;
        // Finds the first row with a value, where a text cell with an empty text does not count.
        // That cell decides the column's type, and a column without one makes no field.
        int firstData = -1;
        for (int r = first; r < rows && firstData < 0; ++r)
            if (const TExcelCell* c = sheet.Cell(r, p);
                c && c->Kind != TExcelCellKind::Empty &&
                !(c->Kind == TExcelCellKind::Text && c->Text.isEmpty()))
                firstData = r;
        if (firstData < 0) continue;
        TColumn column;
        column.FColIndex = p;
        const TExcelCell* c = sheet.Cell(firstData, p);
        const QString& code = FBook.FormatCode(c->NumberFormat);
        if (isNumeric(c) && IsExcelDateTimeFormat(code)) {
            // A value strictly between 0 and 1 is a time of day without a date, so 0.25 is 06:00
            // even under dd.mm.yyyy. Exactly 0 counts as a time only under a time format.
            if (IsExcelTimeFormat(code) || (c->Value > 0 && c->Value < 1)) {
                column.FColType = colt_Time;
            } else {
                column.FColType = colt_Date;
                // A date column is widened to a time stamp as soon as one row has a fraction. With
                // 43831 and then 43831.5 the second row makes it colt_DateTime; as a date its noon
                // would be cut off by the floor below.
                for (int r = first; r < rows; ++r) {
                    const TExcelCell* d = sheet.Cell(r, p);
                    if (isNumeric(d) && d->Value - std::floor(d->Value) > 0) {
                        column.FColType = colt_DateTime;
                        break;
                    }
                }
            }
        }
        // The name carries the sheet column, counted from 1 and padded to three digits, so p = 5
        // gives Col006. Left-out columns leave gaps in the names, but not in the field indexes.
        const QString name = QStringLiteral("Col%1").arg(p + 1, 3, 10, QLatin1Char('0'));
        const QString longName = FirstLineIsHeader ? header : name;
        switch (column.FColType) {
        case colt_Time: fields->AddTextFieldDef(name, 5, longName); break;
        case colt_Date: fields->AddDateFieldDef(name, longName); break;
        case colt_DateTime: fields->AddTimeStampFieldDef(name, longName); break;
        default: fields->AddTextFieldDef(name, 255, longName); break;
        }
        // The position in kept serves as the field index for the records, so a column must be
        // pushed exactly when its field is added, and the table must start without fields.
        kept.push_back(column);
    }
    for (int r = first; r < rows; ++r) {
        TYClass_Record* record = Table.AppendRecord();
        for (size_t f = 0; f < kept.size(); ++f) {
            const TColumn& column = kept[f];
            const TExcelCell* c = sheet.Cell(r, column.FColIndex);
            const int field = int(f);
            if (column.FColType != colt_TextOrNumber) {
                // A text in a date or time column leaves the field unset, since the column's type
                // is already settled by then.
                if (!isNumeric(c)) continue;
                if (column.FColType == colt_Time)
                    record->SetValueTime(field, c->Value - std::floor(c->Value));
                else if (column.FColType == colt_Date)
                    record->SetValueDate(field, std::floor(c->Value));
                else
                    record->SetValueTimeStamp(field, c->Value);
                continue;
            }
            if (!c) continue;
            // A plain number goes in as its full value, so 2.456 under the format 0.00 is not
            // rounded to 2.46. A number under a date format takes the text path instead.
            if (c->Kind == TExcelCellKind::Number &&
                !IsExcelDateTimeFormat(FBook.FormatCode(c->NumberFormat)))
                record->SetValueReal(field, c->Value);
            else
                record->SetValue(field, CellText(r, column.FColIndex).trimmed());
        }
    }
}

// ---- Sheets -----------------------------------------------------------------------------------

QString TExcelAdapter::SheetCaption(int Index) const
{
    return Index >= 0 && size_t(Index) < FBook.Sheets.size() ? FBook.Sheets[size_t(Index)].Caption
                                                             : QString();
}

void TExcelAdapter::SetActiveWorksheet(int Index)
{
    if (Index < 0) return;
    // Adds one sheet per pass until Index exists. The list of taken captions is built anew each
    // time, because it must include the sheet just added.
    while (int(FBook.Sheets.size()) <= Index) {
        TExcelSheet sheet;
        sheet.Caption =
            UniqueExcelSheetCaption(SheetName(int(FBook.Sheets.size()) + 1), CaptionsBut(FBook, -1));
        FBook.Sheets.push_back(std::move(sheet));
    }
    FActive = Index;
}

void TExcelAdapter::SetActiveWorkSheetCaption(const QString& Caption)
{
    const QString cleaned = CleanExcelSheetCaption(Caption);
    if (cleaned.trimmed().isEmpty()) return;
    // The sheet's own caption is left out of the comparison, so setting the same caption again
    // does not add a suffix.
    ActiveSheet().Caption = UniqueExcelSheetCaption(cleaned, CaptionsBut(FBook, FActive));
}

void TExcelAdapter::GetSheets(QStringList& List)
{
    QStringList captions;
    for (size_t i = 0; i < FBook.Sheets.size(); ++i) {
        // The active sheet walks along with the loop and stays at the last one; a caller who still
        // needs another sheet must select it again.
        FActive = int(i);
        if (!captions.contains(FBook.Sheets[i].Caption)) captions << FBook.Sheets[i].Caption;
    }
    captions.sort(Qt::CaseInsensitive);
    List << captions;
}

// ---- Cells ------------------------------------------------------------------------------------

QString TExcelAdapter::CellFormat(int Row, int Column) const
{
    const TExcelCell* c = Cell(Row, Column);
    return c ? FBook.FormatCode(c->NumberFormat) : QString();
}

QString TExcelAdapter::CellText(int Row, int Column) const
{
    const TExcelCell* c = Cell(Row, Column);
    if (!c) return QString();
    switch (c->Kind) {
    case TExcelCellKind::Text: return c->Text;
    case TExcelCellKind::Boolean: return c->Value != 0 ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    case TExcelCellKind::Number: {
        // A negative count means the format fixes no decimals: 12.5 shows as 12.50 under #0.00,
        // but as 12.5 under General.
        const int decimals = ExcelFormatDecimals(FBook.FormatCode(c->NumberFormat));
        return decimals >= 0 ? FloatToStrFixedPoint(decimals, c->Value) : FloatToStrGeneralPoint(c->Value);
    }
    case TExcelCellKind::DateTime: {
        const QString& code = FBook.FormatCode(c->NumberFormat);
        // The same test as in SheetToTable; the two must stay in step, or a value shown as a time
        // would be read as a date.
        if (IsExcelTimeFormat(code) || (c->Value > 0 && c->Value < 1))
            return FormatDateTimeByPattern(QuarvoFormatSettings().LongTimeFormat, c->Value);
        if (c->Value - std::floor(c->Value) > 0) return DateTimeToOrderedStr(c->Value);
        return DateToOrderedStr(c->Value);
    }
    default: return QString();
    }
}

void TExcelAdapter::SetCellText(int Row, int Column, const QString& Text, TExcelHorAlign Align)
{
    if (Row < 0 || Column < 0) return;
    TExcelCell& cell = ActiveSheet().CellAt(Row, Column);
    // Starting from a fresh cell drops the former value, format and alignment, so nothing of an
    // earlier content shines through.
    cell = TExcelCell{};
    cell.Kind = TExcelCellKind::Text;
    cell.Text = CutCellText(Text);
    cell.HorAlign = Align;
}

void TExcelAdapter::SetCellNumber(int Row, int Column, double Value, const QString& Format,
                                  TExcelHorAlign Align)
{
    if (Row < 0 || Column < 0) return;
    if (!std::isfinite(Value)) return;
    TExcelCell& cell = ActiveSheet().CellAt(Row, Column);
    cell = TExcelCell{};
    cell.Kind = TExcelCellKind::Number;
    cell.Value = Value;
    cell.NumberFormat = FBook.FormatIndex(Format);
    cell.HorAlign = Align;
}

void TExcelAdapter::SetCellDateTime(int Row, int Column, double Value, const QString& Format,
                                    const QString& FallbackText, TExcelHorAlign Align)
{
    if (Row < 0 || Column < 0) return;
    lxw_datetime probe{};
    // The trial conversion uses the same function as SaveToFile, so a value accepted here can be
    // converted there too. The finite check comes first and keeps NaN and infinity away from the
    // date decoding.
    if (!std::isfinite(Value) || Value < kExcelFirstSafeDate || !ToLxwDateTime(Value, probe)) {
        if (!FallbackText.isEmpty()) SetCellText(Row, Column, FallbackText, Align);
        return;
    }
    TExcelCell& cell = ActiveSheet().CellAt(Row, Column);
    cell = TExcelCell{};
    cell.Kind = TExcelCellKind::DateTime;
    cell.Value = Value;
    cell.NumberFormat = FBook.FormatIndex(Format);
    cell.HorAlign = Align;
}

void TExcelAdapter::SetCellBoolean(int Row, int Column, bool Value)
{
    if (Row < 0 || Column < 0) return;
    TExcelCell& cell = ActiveSheet().CellAt(Row, Column);
    cell = TExcelCell{};
    cell.Kind = TExcelCellKind::Boolean;
    cell.Value = Value ? 1 : 0;
}

void TExcelAdapter::SetColumnWidth(int Column, double Width)
{
    if (Column >= 0 && Width > 0) ActiveSheet().ColumnWidths[Column] = Width;
}

void TExcelAdapter::ApplyBestFit()
{
    TExcelSheet& sheet = ActiveSheet();
    std::map<int, qsizetype> longest;
    for (int r = 0; r < sheet.RowCount(); ++r) {
        const TExcelRow& row = sheet.Rows[size_t(r)];
        for (size_t c = 0; c < row.size(); ++c) {
            if (row[c].Kind == TExcelCellKind::Empty) continue;
            const QString text = CellText(r, int(c));
            qsizetype length = 0;
            // A cell with line breaks counts by its longest line: two lines of 8 characters give
            // 8, not 17.
            for (QStringView line : QStringView(text).split(QLatin1Char('\n')))
                length = std::max(length, line.size());
            qsizetype& best = longest[int(c)];
            best = std::max(best, length);
        }
    }
    for (const auto& [column, length] : longest)
        sheet.ColumnWidths[column] = std::clamp(double(length) * 1.1 + 1.0, 4.0, 100.0);
}

// ---- Files ------------------------------------------------------------------------------------

void TExcelAdapter::LoadFromFile(const QString& FileName)
{
    // The binary format by its container's signature, whatever the name says.
    QByteArray head;
    {
        QFile file(FileName);
        if (file.open(QIODevice::ReadOnly)) head = file.read(8);
    }
    // Read into a local first: when a reader throws, FBook and the active index are still what
    // they were.
    TExcelWorkbook book = LooksLikeXlsWorkbook(head) ? ReadXlsWorkbook(FileName) : ReadXlsxWorkbook(FileName);
    FBook = std::move(book);
    if (FBook.Sheets.empty()) {
        FBook.Sheets.emplace_back();
        FBook.Sheets.back().Caption = SheetName(1);
    }
    FActive = 0;
}

void TExcelAdapter::SaveToFile(const QString& FileName) const
{
    // The temporary file stands in the target's own folder, so the final rename does not have to
    // cross to another file system.
    const QString temporary = FileName + QStringLiteral(".part");
    QFile::remove(temporary);
    const QByteArray path = QFile::encodeName(temporary);
    lxw_workbook* workbook = workbook_new(path.constData());
    if (!workbook) RaiseNotWritten(FileName, QString());
    // Closed (and its file removed) on every way out.
    struct TGuard {
        lxw_workbook* Book;
        QString Temporary;
        bool Closed = false;
        ~TGuard()
        {
            // RaiseNotWritten throws from inside the loops below, and this destructor then cleans
            // up. Closing is what writes the file, so the removal has to come after it.
            if (!Closed) {
                workbook_close(Book);
                QFile::remove(Temporary);
            }
        }
    } guard{workbook, temporary};
    QHash<quint32, lxw_format*> formats;
    const auto formatOf = [&](const TExcelCell& Cell) -> lxw_format* {
        if (Cell.NumberFormat == 0 && Cell.HorAlign == xlha_General && !Cell.WrapText) return nullptr;
        // Packs the look of a cell into one number: the format index from bit 8 up, the alignment
        // from bit 1, the wrap flag in bit 0. Index 2, alignment value 1 and wrapping give 512 + 2
        // + 1 = 515. Alignment values must stay below 128 to keep the parts apart.
        const quint32 key =
            quint32(Cell.NumberFormat) << 8 | quint32(Cell.HorAlign) << 1 | (Cell.WrapText ? 1 : 0);
        if (lxw_format* f = formats.value(key)) return f;
        lxw_format* f = workbook_add_format(workbook);
        if (Cell.NumberFormat != 0)
            format_set_num_format(f, FBook.FormatCode(Cell.NumberFormat).toUtf8().constData());
        switch (Cell.HorAlign) {
        case xlha_Left: format_set_align(f, LXW_ALIGN_LEFT); break;
        case xlha_Center: format_set_align(f, LXW_ALIGN_CENTER); break;
        case xlha_Right: format_set_align(f, LXW_ALIGN_RIGHT); break;
        default: break;
        }
        if (Cell.WrapText) format_set_text_wrap(f);
        formats.insert(key, f);
        return f;
    };
    QStringList used;
    for (size_t s = 0; s < FBook.Sheets.size(); ++s) {
        const TExcelSheet& sheet = FBook.Sheets[s];
        QString caption = sheet.Caption;
        QByteArray name = caption.toUtf8();
        // Captions can be set directly on a sheet, past SetActiveWorkSheetCaption, so they are
        // checked again here. A refused or repeated one is cleaned, replaced by a numbered name if
        // blank, then made unique among the names used so far. The result goes into the file only;
        // the workbook in memory keeps its caption.
        if (caption.isEmpty() || used.contains(caption, Qt::CaseInsensitive) ||
            workbook_validate_sheet_name(workbook, name.constData()) != LXW_NO_ERROR) {
            caption = CleanExcelSheetCaption(caption);
            if (caption.trimmed().isEmpty()) caption = SheetName(int(s) + 1);
            caption = UniqueExcelSheetCaption(caption, used);
            name = caption.toUtf8();
        }
        lxw_worksheet* worksheet = workbook_add_worksheet(workbook, name.constData());
        if (!worksheet) RaiseNotWritten(FileName, caption);
        used << caption;
        for (const auto& [column, width] : sheet.ColumnWidths)
            worksheet_set_column(worksheet, lxw_col_t(column), lxw_col_t(column), width, nullptr);
        for (size_t r = 0; r < sheet.Rows.size(); ++r) {
            const TExcelRow& row = sheet.Rows[r];
            for (size_t c = 0; c < row.size(); ++c) {
                const TExcelCell& cell = row[c];
                lxw_error rc = LXW_NO_ERROR;
                const auto rr = lxw_row_t(r);
                const auto cc = lxw_col_t(c);
                switch (cell.Kind) {
                case TExcelCellKind::Text:
                    rc = worksheet_write_string(worksheet, rr, cc, cell.Text.toUtf8().constData(),
                                                formatOf(cell));
                    break;
                case TExcelCellKind::Number:
                    rc = worksheet_write_number(worksheet, rr, cc, cell.Value, formatOf(cell));
                    break;
                case TExcelCellKind::Boolean:
                    rc = worksheet_write_boolean(worksheet, rr, cc, cell.Value != 0, formatOf(cell));
                    break;
                case TExcelCellKind::DateTime: {
                    lxw_datetime at{};
                    // A read date before 1 March 1900 goes out as its text.
                    if (cell.Value >= kExcelFirstSafeDate && ToLxwDateTime(cell.Value, at))
                        rc = worksheet_write_datetime(worksheet, rr, cc, &at, formatOf(cell));
                    else
                        rc = worksheet_write_string(worksheet, rr, cc,
                                                    DateTimeToOrderedStr(cell.Value).toUtf8().constData(),
                                                    nullptr);
                    break;
                }
                default: break;
                }
                if (rc != LXW_NO_ERROR)
                    RaiseNotWritten(FileName, QStringLiteral("%1, row %2, column %3: %4")
                                                  .arg(caption)
                                                  .arg(r + 1)
                                                  .arg(c + 1)
                                                  .arg(QString::fromUtf8(lxw_strerror(rc))));
            }
        }
    }
    // Set before the call, because workbook_close releases the workbook even when it reports an
    // error, and the guard must not close it a second time. From here on a failure has to remove
    // the temporary file itself.
    guard.Closed = true;
    if (workbook_close(workbook) != LXW_NO_ERROR) {
        QFile::remove(temporary);
        RaiseNotWritten(FileName, QString());
    }
    // QFile::rename does not overwrite an existing file, so the old target has to go first, but
    // only once the new file is completely written.
    QFile::remove(FileName);
    if (!QFile::rename(temporary, FileName)) {
        QFile::remove(temporary);
        RaiseNotWritten(FileName, QString());
    }
}

bool TExcelAdapter::CheckShowExcelFile(const QString& FileName)
{
    TExcelFileOpener opener;
    {
        // Copies the opener and lets go of the lock before calling it, so an opener may itself
        // call SetExcelFileOpener without blocking on the mutex.
        std::lock_guard lock(OpenerMutex());
        opener = Opener();
    }
    if (opener) return opener(QUrl::fromLocalFile(FileName));
    return ShellOpenFile(FileName);
}
