/*
 * Loads a binary workbook through freexl into a TExcelWorkbook, sheet by sheet and cell by cell.
 * ReadXlsWorkbook checks the file size before opening, each sheet's dimensions before its cells,
 * and the number of cells while reading. Dates and times arrive from freexl as text, and
 * XlsDateTimeValue turns them into the program's numbers. Each failure that ends the reading goes
 * through RaiseXlsNotRead, and TXlsHandle closes the freexl handle as the exception passes.
 */
#include "data/spreadsheet/Quarvo_XlsReader.h"

#include "core/EQuarvoError.h"
#include "foundation/helpers/Quarvo_Dates.h"

#include <QFile>
#include <QFileInfo>

#include <freexl.h>

namespace {

// Does not return, so callers go on without an else branch; the reason is added to the error as a
// further entry.
[[noreturn]] void RaiseXlsNotRead(const QString& AFileName, const QString& AReason)
{
    EQuarvoError error = EQuarvoError::CreateResFmt(1044, {AFileName});
    error.AddError(AReason);
    throw error;
}

// Closes the handle however the reading ends.
struct TXlsHandle {
    // Null until freexl_open fills it; the destructor then has nothing to close.
    const void* Handle = nullptr;
    ~TXlsHandle()
    {
        if (Handle) freexl_close(Handle);
    }
};

// "YYYY-MM-DD", "YYYY-MM-DD HH:MM:SS" or "HH:MM:SS" as the program's value.
bool XlsDateTimeValue(const QString& AText, int AType, double& AValue)
{
    // The fields a type lacks keep these defaults: 30 December 1899, the program's day 0, and
    // midnight.
    int year = 1899, month = 12, day = 30, hour = 0, minute = 0, second = 0;
    bool ok = true;
    // Clears ok when a piece is not a number and never sets it again, so one test after all the
    // pieces is enough.
    const auto part = [&](qsizetype AFrom, qsizetype ALength) {
        bool good = false;
        const int v = AText.mid(AFrom, ALength).toInt(&good);
        ok = ok && good;
        return v;
    };
    qsizetype timeAt = 0;
    if (AType != FREEXL_CELL_TIME) {
        if (AText.size() < 10) return false;
        year = part(0, 4);
        month = part(5, 2);
        day = part(8, 2);
        // The time starts after the ten characters of the date and one separator; for a bare time
        // it starts at 0.
        timeAt = 11;
    }
    if (AType != FREEXL_CELL_DATE) {
        if (AText.size() < timeAt + 8) return false;
        hour = part(timeAt, 2);
        minute = part(timeAt + 3, 2);
        second = part(timeAt + 6, 2);
    }
    double date = 0, time = 0;
    if (!ok || !TryEncodeDate(year, month, day, date) || !TryEncodeTime(hour, minute, second, 0, time))
        return false;
    // AValue is written only on success. "1900-03-01 12:00:00" gives 61.5, and the bare time
    // "12:00:00" gives 0.5.
    AValue = AType == FREEXL_CELL_TIME ? time : date + time;
    return true;
}

}  // namespace

// Fewer than eight bytes give false, so the caller must pass at least that much of the file.
bool LooksLikeXlsWorkbook(const QByteArray& Head)
{
    return Head.startsWith(QByteArray::fromHex("D0CF11E0A1B11AE1"));
}

TExcelWorkbook ReadXlsWorkbook(const QString& FileName, const TXlsxReadLimits& Limits)
{
    const QFileInfo info(FileName);
    if (!info.isFile()) RaiseXlsNotRead(FileName, QStringLiteral("the file does not exist"));
    if (info.size() > Limits.MaxFileBytes)
        RaiseXlsNotRead(FileName,
                        QStringLiteral("the file is larger than %1 bytes").arg(Limits.MaxFileBytes));
    TXlsHandle xls;
    const QByteArray path = QFile::encodeName(FileName);
    // Should freexl set the handle and still report an error, the raise unwinds through xls, which
    // closes it.
    if (freexl_open(path.constData(), &xls.Handle) != FREEXL_OK || !xls.Handle)
        RaiseXlsNotRead(FileName, QStringLiteral("not a workbook of the binary format"));
    unsigned int sheets = 0;
    if (freexl_get_info(xls.Handle, FREEXL_BIFF_SHEET_COUNT, &sheets) != FREEXL_OK)
        RaiseXlsNotRead(FileName, QStringLiteral("the sheets cannot be listed"));
    TExcelWorkbook book;
    // The three formats are looked up once for the workbook, and the date cells below share their
    // indexes.
    const quint16 dateFormat = book.FormatIndex(QStringLiteral("yyyy-mm-dd"));
    const quint16 stampFormat = book.FormatIndex(QStringLiteral("yyyy-mm-dd hh:mm:ss"));
    const quint16 timeFormat = book.FormatIndex(QStringLiteral("hh:mm:ss"));
    // Declared outside the sheet loop, so MaxCells bounds the whole workbook and not each sheet.
    qint64 cells = 0;
    // The second condition stops s before it would wrap to 0, which with more than 65535 sheets
    // would make the loop endless.
    for (unsigned short s = 0; s < sheets && s < 0xFFFF; ++s) {
        TExcelSheet sheet;
        const char* name = nullptr;
        // A sheet whose name cannot be had is still read, without a caption set here.
        if (freexl_get_worksheet_name(xls.Handle, s, &name) == FREEXL_OK && name)
            sheet.Caption = QString::fromUtf8(name);
        // freexl answers for dimensions and cells of the active sheet, so the sheet must be
        // selected before either call.
        if (freexl_select_active_worksheet(xls.Handle, s) != FREEXL_OK)
            RaiseXlsNotRead(FileName, QStringLiteral("sheet %1 cannot be read").arg(s + 1));
        unsigned int rows = 0;
        unsigned short columns = 0;
        if (freexl_worksheet_dimensions(xls.Handle, &rows, &columns) != FREEXL_OK)
            RaiseXlsNotRead(FileName, QStringLiteral("sheet %1 cannot be read").arg(s + 1));
        // Exactly MaxRows rows or MaxColumns columns still pass.
        if (qint64(rows) > Limits.MaxRows || int(columns) > Limits.MaxColumns)
            RaiseXlsNotRead(FileName, QStringLiteral("sheet %1 has cells beyond the limits").arg(s + 1));
        for (unsigned int r = 0; r < rows; ++r)
            for (unsigned short c = 0; c < columns; ++c) {
                FreeXL_CellValue value;
                // Cells that freexl does not deliver, and empty ones, are passed over and do not
                // count towards MaxCells.
                if (freexl_get_cell_value(xls.Handle, r, c, &value) != FREEXL_OK) continue;
                if (value.type == FREEXL_CELL_NULL) continue;
                // Counted before the cell is stored, so the one beyond the limit is never added.
                if (++cells > Limits.MaxCells)
                    RaiseXlsNotRead(FileName, QStringLiteral("more than %1 cells").arg(Limits.MaxCells));
                TExcelCell& cell = sheet.CellAt(int(r), int(c));
                switch (value.type) {
                case FREEXL_CELL_INT:
                    cell.Kind = TExcelCellKind::Number;
                    cell.Value = value.value.int_value;
                    break;
                case FREEXL_CELL_DOUBLE:
                    cell.Kind = TExcelCellKind::Number;
                    cell.Value = value.value.double_value;
                    break;
                case FREEXL_CELL_DATE:
                case FREEXL_CELL_DATETIME:
                case FREEXL_CELL_TIME: {
                    // fromUtf8 copies the text, so the workbook does not depend on the handle that
                    // is closed on return.
                    const QString text = QString::fromUtf8(value.value.text_value);
                    // A bare time is a fraction below 1 and has to be exempt from the test against
                    // 61, or it would stay text. "1900-02-28" gives 60 and keeps its text.
                    double v = 0;
                    // Before 1 March 1900 spreadsheet programs count days
                    // otherwise: such a date keeps its text.
                    if (XlsDateTimeValue(text, value.type, v) &&
                        (value.type == FREEXL_CELL_TIME || v >= 61)) {
                        cell.Kind = TExcelCellKind::DateTime;
                        cell.Value = v;
                        cell.NumberFormat = value.type == FREEXL_CELL_DATE       ? dateFormat
                                            : value.type == FREEXL_CELL_DATETIME ? stampFormat
                                                                                 : timeFormat;
                    } else {
                        cell.Kind = TExcelCellKind::Text;
                        cell.Text = text;
                    }
                    break;
                }
                // Whatever is neither a number nor a date or time is taken as text.
                default:
                    cell.Kind = TExcelCellKind::Text;
                    cell.Text = QString::fromUtf8(value.value.text_value);
                    break;
                }
            }
        book.Sheets.push_back(std::move(sheet));
    }
    return book;
}
