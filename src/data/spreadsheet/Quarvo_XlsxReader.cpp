/*
 * Turns the bytes of an xlsx file into a TExcelWorkbook by unpacking one zip part at a time and
 * walking its XML forward, node by node. ReadBook sets the order: the relationship parts say where
 * the others lie, the workbook part gives the sheet list and the date system, then styles and
 * shared strings are loaded, and the sheets come last because their cells point into both tables.
 * One cell counter runs through all sheets, so its limit holds for the whole workbook. Inside the
 * anonymous namespace a failure travels as a TXlsxFailure, which the public functions turn into an
 * EQuarvoError. The archive and XML classes keep references to the bytes and limits they are
 * given, so these must outlive them.
 */
#include "data/spreadsheet/Quarvo_XlsxReader.h"

#include "core/EQuarvoError.h"
#include "data/spreadsheet/Quarvo_ExcelFormats.h"
#include "foundation/helpers/Quarvo_Dates.h"

#include <QFile>
#include <QHash>

#include <libxml/xmlerror.h>
#include <libxml/xmlreader.h>
#include <zip.h>

#include <cmath>
#include <memory>

namespace {

// A failure of one part; ReadXlsxWorkbookFromBytes names the file.
struct TXlsxFailure {
    // Empty when the failure concerns the file as a whole and not one part of it.
    QString Part;
    QString Reason;
};

// Leaves by exception, so callers need no return after it and the destructors on the way release
// the archive and the XML reader. Handles not yet owned by an object must be closed before the
// call, as Read does with its zip file.
[[noreturn]] void Fail(const QString& Part, const QString& Reason)
{
    throw TXlsxFailure{Part, Reason};
}

// ---- The archive ----------------------------------------------------------------------------

class TXlsxArchive {
public:
    // Opens the archive directly on the caller's bytes: the 0 tells libzip not to free them, and
    // they must stay unchanged while this object lives. A throw from here skips the destructor, so
    // the failure path frees what it holds itself.
    TXlsxArchive(const QByteArray& Bytes, const TXlsxReadLimits& Limits) : FLimits(Limits)
    {
        zip_error_t error;
        zip_error_init(&error);
        zip_source_t* source =
            zip_source_buffer_create(Bytes.constData(), zip_uint64_t(Bytes.size()), 0, &error);
        if (source) FArchive = zip_open_from_source(source, ZIP_RDONLY, &error);
        if (!FArchive) {
            // A successful open hands the source to the archive; after a failed one it still
            // belongs to us.
            if (source) zip_source_free(source);
            // Copied before zip_error_fini, because the message text belongs to the error object.
            const QString reason = QString::fromUtf8(zip_error_strerror(&error));
            zip_error_fini(&error);
            Fail(QString(), QStringLiteral("not a zip archive (%1)").arg(reason));
        }
        zip_error_fini(&error);
    }
    ~TXlsxArchive()
    {
        // Closes the archive without writing anything and frees the source with it.
        if (FArchive) zip_discard(FArchive);
    }
    // A copy would discard the same handle a second time.
    TXlsxArchive(const TXlsxArchive&) = delete;
    TXlsxArchive& operator=(const TXlsxArchive&) = delete;

    // Ignores case in the name, as Read does, so a part found here is also found there.
    bool Has(const QString& Name) const
    {
        return zip_name_locate(FArchive, Name.toUtf8().constData(), ZIP_FL_NOCASE) >= 0;
    }

    // Unpacks a whole part into memory. A missing part is a failure here, so callers with an
    // optional part ask Has first.
    QByteArray Read(const QString& Name) const
    {
        const zip_int64_t index = zip_name_locate(FArchive, Name.toUtf8().constData(), ZIP_FL_NOCASE);
        if (index < 0) Fail(Name, QStringLiteral("the part is missing"));
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat_index(FArchive, zip_uint64_t(index), 0, &stat) != 0)
            Fail(Name, QString::fromUtf8(zip_strerror(FArchive)));
        // Refuses an oversized part before unpacking any of it, provided the directory states a
        // size; the loop below enforces the same limit on the real bytes.
        if ((stat.valid & ZIP_STAT_SIZE) && stat.size > zip_uint64_t(FLimits.MaxPartBytes))
            Fail(Name, QStringLiteral("the part is larger than %1 bytes").arg(FLimits.MaxPartBytes));
        zip_file_t* file = zip_fopen_index(FArchive, zip_uint64_t(index), 0);
        if (!file) Fail(Name, QString::fromUtf8(zip_strerror(FArchive)));
        QByteArray data;
        char buffer[65536];
        // The size in the directory may lie: the bytes are counted as read.
        for (;;) {
            const zip_int64_t n = zip_fread(file, buffer, sizeof buffer);
            // The reason is copied before zip_fclose, since the message belongs to the open file.
            // Damaged compressed data or a checksum mismatch ends up here.
            if (n < 0) {
                const QString reason = QString::fromUtf8(zip_file_strerror(file));
                zip_fclose(file);
                Fail(Name, reason);
            }
            if (n == 0) break;
            // Tested before the append, so data never grows beyond the limit; a part of exactly
            // MaxPartBytes passes.
            if (data.size() + n > FLimits.MaxPartBytes) {
                zip_fclose(file);
                Fail(Name, QStringLiteral("the part is larger than %1 bytes").arg(FLimits.MaxPartBytes));
            }
            data.append(buffer, qsizetype(n));
        }
        zip_fclose(file);
        return data;
    }

private:
    const TXlsxReadLimits& FLimits;
    zip_t* FArchive = nullptr;
};

// ---- One XML part ---------------------------------------------------------------------------

class TXmlPart {
public:
    // Bytes is kept by reference and parsed from there, so the caller holds it in a local variable
    // declared before this object. The size is passed to libxml2 as an int, which the default part
    // limit of 256 MiB fits well within.
    TXmlPart(const QByteArray& Bytes, QString Name, const TXlsxReadLimits& Limits)
        : FBytes(Bytes), FName(std::move(Name)), FLimits(Limits)
    {
        // No network, no entity expansion, no huge mode; errors are ours.
        FReader = xmlReaderForMemory(FBytes.constData(), int(FBytes.size()), nullptr, nullptr,
                                     XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
        if (!FReader) Fail(FName, QStringLiteral("the XML cannot be read"));
        // The handler gets this object's address, one reason the class cannot be copied; the other
        // is that the destructor frees the reader.
        xmlTextReaderSetStructuredErrorHandler(FReader, &TXmlPart::OnError, this);
    }
    ~TXmlPart() { xmlFreeTextReader(FReader); }
    TXmlPart(const TXmlPart&) = delete;
    TXmlPart& operator=(const TXmlPart&) = delete;

    // The next node; false at the end.
    bool Next()
    {
        const int rc = xmlTextReaderRead(FReader);
        // A recorded error refuses the part even when the reader itself reports success, because
        // libxml2 can go on after errors that are not fatal, such as an undeclared namespace
        // prefix.
        if (rc < 0 || !FError.isEmpty())
            Fail(FName, FError.isEmpty() ? QStringLiteral("the XML is not well-formed") : FError);
        if (rc == 0) return false;
        const int type = xmlTextReaderNodeType(FReader);
        // References such as &amp; and &#10; are not affected: libxml2 delivers them as part of
        // the text. A declared entity is not expanded and would appear as a node of its own.
        if (type == XML_READER_TYPE_DOCUMENT_TYPE || type == XML_READER_TYPE_ENTITY_REFERENCE ||
            type == XML_READER_TYPE_ENTITY)
            Fail(FName, QStringLiteral("the XML declares a document type or an entity"));
        // The root element has depth 0, and text counts one deeper than its element. With a limit
        // of 64 an element at depth 64 passes, but text inside it, at depth 65, is refused.
        if (xmlTextReaderDepth(FReader) > FLimits.MaxDepth)
            Fail(FName, QStringLiteral("the XML is nested deeper than %1 elements").arg(FLimits.MaxDepth));
        return true;
    }
    bool IsStart() const { return xmlTextReaderNodeType(FReader) == XML_READER_TYPE_ELEMENT; }
    bool IsEnd() const { return xmlTextReaderNodeType(FReader) == XML_READER_TYPE_END_ELEMENT; }
    // True for <v/> but not for <v></v>. A self-closed element produces no end node, so a loop
    // that waits for the end must test this first or it would run on into the following elements.
    bool IsEmptyElement() const { return xmlTextReaderIsEmptyElement(FReader) == 1; }
    // Text made only of whitespace counts too; otherwise a string or a run consisting of a single
    // space would be lost.
    bool IsText() const
    {
        const int type = xmlTextReaderNodeType(FReader);
        return type == XML_READER_TYPE_TEXT || type == XML_READER_TYPE_CDATA ||
               type == XML_READER_TYPE_SIGNIFICANT_WHITESPACE || type == XML_READER_TYPE_WHITESPACE;
    }
    int Depth() const { return xmlTextReaderDepth(FReader); }
    // Compares without the namespace prefix, so both <row> and <x:row> match "row".
    bool Is(const char* LocalName) const
    {
        const xmlChar* name = xmlTextReaderConstLocalName(FReader);
        return name && xmlStrcmp(name, BAD_CAST LocalName) == 0;
    }
    QString Value() const
    {
        const xmlChar* v = xmlTextReaderConstValue(FReader);
        return v ? QString::fromUtf8(reinterpret_cast<const char*>(v)) : QString();
    }
    // An attribute of the current element by its local name (any prefix).
    QString Attr(const char* LocalName) const
    {
        QString result;
        if (xmlTextReaderMoveToFirstAttribute(FReader) != 1) return result;
        do {
            const xmlChar* name = xmlTextReaderConstLocalName(FReader);
            if (name && xmlStrcmp(name, BAD_CAST LocalName) == 0) {
                result = Value();
                break;
            }
        } while (xmlTextReaderMoveToNextAttribute(FReader) == 1);
        // Back to the element: while the reader stands on an attribute, the node type and depth
        // are those of the attribute, and IsStart, Depth and IsEmptyElement would mislead the
        // caller.
        xmlTextReaderMoveToElement(FReader);
        return result;
    }
    // The text of the current element's descendants up to its end; with
    // SkipPhonetic the runs of phonetic hints (rPh) are left out.
    QString ReadText(bool SkipPhonetic = false)
    {
        QString text;
        if (IsEmptyElement()) return text;
        const int depth = Depth();
        // The depth of the rPh element being skipped, or -1 outside one. In
        // <si><t>AB</t><rPh><t>ab</t></rPh></si> the rPh start at depth 2 sets it to 2, "ab" is
        // passed over, and the rPh end at depth 2 resets it, so the result is "AB".
        int skipDepth = -1;
        while (Next()) {
            if (IsEnd() && Depth() == depth) break;
            if (SkipPhonetic && IsStart() && Is("rPh") && !IsEmptyElement() && skipDepth < 0)
                skipDepth = Depth();
            else if (skipDepth >= 0 && IsEnd() && Depth() == skipDepth)
                skipDepth = -1;
            else if (skipDepth < 0 && IsText())
                text += Value();
        }
        return text;
    }
    const QString& Name() const { return FName; }

private:
    static void OnError(void* Self, xmlErrorPtr Error)
    {
        auto* part = static_cast<TXmlPart*>(Self);
        // Keeps the first error, as later ones are often only its consequences, and ignores
        // warnings. It only records: throwing from here would unwind through libxml2's C code, so
        // Next() raises the failure afterwards.
        if (part->FError.isEmpty() && Error && Error->level >= XML_ERR_ERROR)
            part->FError = QString::fromUtf8(Error->message ? Error->message : "XML error").trimmed();
    }

    const QByteArray& FBytes;
    QString FName;
    const TXlsxReadLimits& FLimits;
    xmlTextReaderPtr FReader = nullptr;
    QString FError;
};

// The text of an OOXML string with its "_xHHHH_" escapes decoded.
QString DecodeXString(const QString& Text)
{
    if (!Text.contains(QLatin1String("_x"))) return Text;
    QString out;
    out.reserve(Text.size());
    for (qsizetype i = 0; i < Text.size(); ++i) {
        // An escape takes seven characters, so index i + 6 must exist. Anything that does not fit
        // the pattern is copied as it stands.
        if (Text.at(i) == QLatin1Char('_') && i + 6 < Text.size() && Text.at(i + 1) == QLatin1Char('x') &&
            Text.at(i + 6) == QLatin1Char('_')) {
            bool ok = false;
            const uint code = Text.mid(i + 2, 4).toUInt(&ok, 16);
            if (ok) {
                // One escape gives one UTF-16 unit, so a character beyond the basic plane takes
                // two in a row.
                out += QChar(char16_t(code));
                // Together with the loop's ++i this passes all seven characters, and the result is
                // not decoded again: "_x005F_x000D_" yields "_" and then the plain "x000D_", which
                // is how a literal "_x000D_" is written.
                i += 6;
                continue;
            }
        }
        out += Text.at(i);
    }
    return out;
}

// A part name relative to the folder of Base ("xl/workbook.xml"), or absolute.
QString ResolvePart(const QString& Base, const QString& Target)
{
    QStringList parts;
    if (!Target.startsWith(QLatin1Char('/'))) {
        parts = Base.split(QLatin1Char('/'));
        parts.removeLast();
    }
    for (const QString& piece : Target.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (piece == QLatin1String("..")) {
            // A ".." above the root is dropped, so the result stays a name inside the archive.
            if (!parts.isEmpty()) parts.removeLast();
        } else if (piece != QLatin1String(".")) {
            parts << piece;
        }
    }
    return parts.join(QLatin1Char('/'));
}

// Relationship ID to part name, and type suffix to part name.
struct TRelations {
    QHash<QString, QString> ById;
    QHash<QString, QString> ByType;
};

// Base is the part the relationships belong to, not the .rels part, because targets are relative
// to its folder. A missing .rels part gives empty tables, and ReadBook then falls back to the
// usual part names.
TRelations ReadRelations(const TXlsxArchive& Archive, const QString& RelsName, const QString& Base,
                         const TXlsxReadLimits& Limits)
{
    TRelations rels;
    if (!Archive.Has(RelsName)) return rels;
    const QByteArray bytes = Archive.Read(RelsName);
    TXmlPart xml(bytes, RelsName, Limits);
    while (xml.Next()) {
        if (!xml.IsStart() || !xml.Is("Relationship")) continue;
        // An external target is an address outside the archive, not a part that could be read.
        if (xml.Attr("TargetMode").compare(QLatin1String("External"), Qt::CaseInsensitive) == 0) continue;
        const QString target = ResolvePart(Base, xml.Attr("Target"));
        rels.ById.insert(xml.Attr("Id"), target);
        // Only the last piece of the type is kept, so a type ending in "/relationships/styles" is
        // found as "styles" whatever precedes it.
        const QString type = xml.Attr("Type").section(QLatin1Char('/'), -1);
        // The first relationship of a type wins, while a repeated ID in ById takes the last.
        // Worksheets usually share one type, so they are looked up by ID and only the single parts
        // by type.
        if (!rels.ByType.contains(type)) rels.ByType.insert(type, target);
    }
    return rels;
}

// What a cell takes over from its style. The defaults also serve cells whose style index has no
// entry.
struct TXlsxStyle {
    quint16 NumberFormat = 0;
    TExcelHorAlign HorAlign = xlha_General;
    bool WrapText = false;
};

// The position in the result is the number a cell gives in its "s" attribute, so each xf must add
// exactly one entry. A missing part gives an empty list, and every cell then gets the default
// style.
std::vector<TXlsxStyle> ReadStyles(const TXlsxArchive& Archive, const QString& Name, TExcelWorkbook& Book,
                                   const TXlsxReadLimits& Limits)
{
    std::vector<TXlsxStyle> styles;
    if (Name.isEmpty() || !Archive.Has(Name)) return styles;
    const QByteArray bytes = Archive.Read(Name);
    TXmlPart xml(bytes, Name, Limits);
    QHash<int, QString> custom;
    bool inCellXfs = false;
    int xfDepth = -1;
    while (xml.Next()) {
        // xf elements also occur in other lists, such as cellStyleXfs; counting those would shift
        // every style index.
        if (xml.IsEnd() && xml.Is("cellXfs")) inCellXfs = false;
        if (!xml.IsStart()) continue;
        if (xml.Is("numFmt")) {
            custom.insert(xml.Attr("numFmtId").toInt(), xml.Attr("formatCode"));
        } else if (xml.Is("cellXfs")) {
            // A self-closed cellXfs has no end node to clear the flag, so it must not set it.
            inCellXfs = !xml.IsEmptyElement();
        } else if (inCellXfs && xml.Is("xf")) {
            const int id = xml.Attr("numFmtId").toInt();
            // Works because the numFmt elements stand before cellXfs in the part. A custom code
            // takes precedence over the built-in one with the same ID.
            QString code = custom.contains(id) ? custom.value(id) : ExcelBuiltinFormat(id);
            // The locale-dependent built-in dates have no fixed code.
            if (code.isEmpty() && IsExcelBuiltinDateTimeFormat(id)) code = QStringLiteral("yyyy-mm-dd");
            TXlsxStyle style;
            style.NumberFormat = Book.FormatIndex(code);
            styles.push_back(style);
            xfDepth = xml.Depth();
        } else if (inCellXfs && xml.Is("alignment") && xfDepth >= 0 && !styles.empty()) {
            const QString h = xml.Attr("horizontal");
            TXlsxStyle& style = styles.back();
            if (h == QLatin1String("left"))
                style.HorAlign = xlha_Left;
            else if (h == QLatin1String("center") || h == QLatin1String("centerContinuous"))
                style.HorAlign = xlha_Center;
            else if (h == QLatin1String("right"))
                style.HorAlign = xlha_Right;
            const QString wrap = xml.Attr("wrapText");
            style.WrapText = wrap == QLatin1String("1") || wrap == QLatin1String("true");
        }
    }
    return styles;
}

// Cells refer to these strings by position, so an empty si is added as an empty string too.
// ReadText consumes each si up to its end before the loop goes on.
QStringList ReadSharedStrings(const TXlsxArchive& Archive, const QString& Name, const TXlsxReadLimits& Limits)
{
    QStringList strings;
    if (Name.isEmpty() || !Archive.Has(Name)) return strings;
    const QByteArray bytes = Archive.Read(Name);
    TXmlPart xml(bytes, Name, Limits);
    while (xml.Next())
        if (xml.IsStart() && xml.Is("si")) strings << DecodeXString(xml.ReadText(true));
    return strings;
}

// "BC12" as row 11 and column 54; false when it is no cell reference.
bool ParseCellReference(const QString& Ref, int& Row, int& Column)
{
    qint64 column = 0;
    qint64 row = 0;
    qsizetype i = 0;
    while (i < Ref.size() && Ref.at(i).isLetter() && Ref.at(i).unicode() < 128) {
        column = column * 26 + (Ref.at(i).toUpper().unicode() - 'A' + 1);
        // This bound and the one for the row stop long input before the qint64 overflows and keep
        // the results within int. The sheet limits themselves are checked by the caller.
        if (column > (1 << 24)) return false;
        ++i;
    }
    // Refuses references without letters, like "12", and without digits, like "BC".
    if (i == 0 || i == Ref.size()) return false;
    for (; i < Ref.size(); ++i) {
        const QChar c = Ref.at(i);
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
        row = row * 10 + (c.unicode() - '0');
        if (row > (1 << 24)) return false;
    }
    if (row < 1) return false;
    Row = int(row - 1);
    Column = int(column - 1);
    return true;
}

// Adds the cells of one worksheet part to Sheet. Cells is the running count over all sheets and
// must be passed on from one call to the next.
void ReadSheet(const TXlsxArchive& Archive, const QString& Name, TExcelSheet& Sheet, TExcelWorkbook& Book,
               const std::vector<TXlsxStyle>& Styles, const QStringList& Strings,
               const TXlsxReadLimits& Limits, qint64& Cells)
{
    const QByteArray bytes = Archive.Read(Name);
    TXmlPart xml(bytes, Name, Limits);
    // The place of the last row and cell read. Rows and cells may omit their "r" attribute and
    // then follow the previous one, so both start at -1 to make the first land on 0.
    int row = -1;
    int column = -1;
    auto checkPlace = [&](int ARow, int AColumn) {
        if (ARow >= Limits.MaxRows || AColumn >= Limits.MaxColumns)
            Fail(Name, QStringLiteral("a cell lies beyond row %1 or column %2")
                           .arg(Limits.MaxRows)
                           .arg(Limits.MaxColumns));
    };
    while (xml.Next()) {
        if (!xml.IsStart()) continue;
        if (xml.Is("col")) {
            const int first = xml.Attr("min").toInt();
            const int last = xml.Attr("max").toInt();
            bool ok = false;
            const double width = xml.Attr("width").toDouble(&ok);
            // The numbers are 1-based and inclusive: min 2 and max 4 set the columns 1 to 3. At
            // most 256 columns are stored for one element, so a range over the whole sheet width
            // does not fill the table with thousands of entries.
            if (ok && first >= 1 && last >= first && last <= Limits.MaxColumns)
                for (int c = first; c <= last && c - first < 256; ++c)
                    Sheet.ColumnWidths[c - 1] = width;
        } else if (xml.Is("row")) {
            const QString r = xml.Attr("r");
            bool ok = false;
            const int number = r.toInt(&ok);
            if (!r.isEmpty() && (!ok || number < 1))
                Fail(Name, QStringLiteral("the row number %1 is invalid").arg(r));
            // After <row r="5"> the index is 4, and a following row without a number gets 5.
            row = r.isEmpty() ? row + 1 : number - 1;
            checkPlace(row, 0);
            column = -1;
        } else if (xml.Is("c")) {
            // A cell outside any row element counts as part of the first row.
            if (row < 0) row = 0;
            const QString ref = xml.Attr("r");
            if (ref.isEmpty()) {
                ++column;
            } else {
                int refRow = 0;
                // The reference sets the row as well as the column: a cell "B5" inside row 3 goes
                // to row index 4, and a following cell without a reference continues there in
                // column 2.
                if (!ParseCellReference(ref, refRow, column))
                    Fail(Name, QStringLiteral("the cell reference %1 is invalid").arg(ref));
                row = refRow;
            }
            // Checked before the value is known, so even a blank cell beyond the limits refuses
            // the file.
            checkPlace(row, column);
            const QString type = xml.Attr("t");
            const QString styleText = xml.Attr("s");
            const int styleIndex = styleText.toInt();
            // A missing "s" reads as 0 and takes the first style; a negative or too large index
            // gets the default style instead of failing.
            const TXlsxStyle style = styleIndex >= 0 && size_t(styleIndex) < Styles.size()
                                         ? Styles[size_t(styleIndex)]
                                         : TXlsxStyle{};
            QString value;
            QString inlineText;
            bool hasValue = false;
            bool hasInline = false;
            // Without this test the inner loop would swallow the cells after a self-closed one
            // while looking for its end.
            if (!xml.IsEmptyElement()) {
                const int depth = xml.Depth();
                while (xml.Next()) {
                    if (xml.IsEnd() && xml.Depth() == depth) break;
                    if (!xml.IsStart()) continue;
                    if (xml.Is("v")) {
                        value = xml.ReadText();
                        hasValue = true;
                    } else if (xml.Is("is")) {
                        inlineText = xml.ReadText(true);
                        hasInline = true;
                    }
                }
            }
            TExcelCell cell;
            cell.HorAlign = style.HorAlign;
            cell.WrapText = style.WrapText;
            cell.NumberFormat = style.NumberFormat;
            if (type == QLatin1String("s")) {
                // A cell with formatting but no value is skipped, here and in the branches below:
                // it is neither stored nor counted, though its column has already been taken.
                if (!hasValue) continue;
                bool ok = false;
                const int index = value.trimmed().toInt(&ok);
                if (!ok || index < 0 || index >= Strings.size())
                    Fail(Name, QStringLiteral("the cell %1 names a string that does not exist").arg(ref));
                cell.Kind = TExcelCellKind::Text;
                // Not decoded again, since ReadSharedStrings has already done so; a second pass
                // would change text that was escaped on purpose.
                cell.Text = Strings.at(index);
            } else if (type == QLatin1String("inlineStr")) {
                if (!hasInline) continue;
                cell.Kind = TExcelCellKind::Text;
                cell.Text = DecodeXString(inlineText);
            } else if (type == QLatin1String("str") || type == QLatin1String("e")) {
                if (!hasValue) continue;
                cell.Kind = TExcelCellKind::Text;
                cell.Text = DecodeXString(value);
            } else if (type == QLatin1String("b")) {
                if (!hasValue) continue;
                cell.Kind = TExcelCellKind::Boolean;
                cell.Value = value.trimmed() == QLatin1String("1") ? 1 : 0;
            } else if (type == QLatin1String("d")) {
                if (!hasValue) continue;
                bool ok = false;
                const double at = TryISO8601ToDate(value.trimmed(), ok);
                cell.Kind = ok ? TExcelCellKind::DateTime : TExcelCellKind::Text;
                cell.Value = ok ? at : 0;
                // A date that cannot be parsed is kept as the text it was written as, so the value
                // is not lost.
                if (!ok) cell.Text = value;
            } else {
                if (!hasValue || value.trimmed().isEmpty()) continue;
                bool ok = false;
                const double number = value.trimmed().toDouble(&ok);
                if (!ok || !std::isfinite(number))
                    Fail(Name, QStringLiteral("the cell %1 holds no number").arg(ref));
                // The file stores dates as plain numbers, and only the number format tells them
                // apart. This needs the styles and the 1904 flag to be in Book already.
                if (IsExcelDateTimeFormat(Book.FormatCode(style.NumberFormat))) {
                    cell.Kind = TExcelCellKind::DateTime;
                    cell.Value = ExcelSerialToDateTime(number, Book.Date1904);
                } else {
                    cell.Kind = TExcelCellKind::Number;
                    cell.Value = number;
                }
            }
            // Counted before storing, so the limit is hit before the memory is used. A place given
            // twice counts twice, and the later cell replaces the earlier one.
            if (++Cells > Limits.MaxCells)
                Fail(Name, QStringLiteral("the workbook holds more than %1 cells").arg(Limits.MaxCells));
            Sheet.CellAt(row, column) = std::move(cell);
        }
    }
}

// Any failure leaves by exception, so a partly filled book is never returned.
TExcelWorkbook ReadBook(const QByteArray& Bytes, const TXlsxReadLimits& Limits)
{
    TExcelWorkbook book;
    TXlsxArchive archive(Bytes, Limits);
    QString workbookName = QStringLiteral("xl/workbook.xml");
    const TRelations root = ReadRelations(archive, QStringLiteral("_rels/.rels"), QString(), Limits);
    if (root.ByType.contains(QStringLiteral("officeDocument")))
        workbookName = root.ByType.value(QStringLiteral("officeDocument"));
    // For "xl/workbook.xml" this gives "xl/_rels/workbook.xml.rels": the relationships of a part
    // lie in a _rels folder beside it.
    const QString relsName =
        ResolvePart(workbookName, QStringLiteral("_rels/") + workbookName.section(QLatin1Char('/'), -1) +
                                      QStringLiteral(".rels"));
    const TRelations rels = ReadRelations(archive, relsName, workbookName, Limits);

    struct TSheetEntry {
        QString Caption;
        QString Part;
    };
    std::vector<TSheetEntry> entries;
    {
        // The inner block releases the unpacked workbook part before the larger parts are read.
        const QByteArray bytes = archive.Read(workbookName);
        TXmlPart xml(bytes, workbookName, Limits);
        while (xml.Next()) {
            if (!xml.IsStart()) continue;
            if (xml.Is("workbookPr")) {
                const QString d = xml.Attr("date1904");
                book.Date1904 = d == QLatin1String("1") || d == QLatin1String("true");
            } else if (xml.Is("sheet")) {
                // Finds r:id, as Attr ignores the prefix; sheetId is a different local name and
                // does not match.
                const QString id = xml.Attr("id");
                // Without a matching relationship the position decides: the third sheet is looked
                // for in xl/worksheets/sheet3.xml.
                QString part = rels.ById.value(id);
                if (part.isEmpty())
                    part = QStringLiteral("xl/worksheets/sheet%1.xml").arg(entries.size() + 1);
                entries.push_back({xml.Attr("name"), part});
            }
        }
    }
    if (entries.empty()) Fail(workbookName, QStringLiteral("the workbook holds no sheet"));
    // Prefers the part the workbook's relationships name and falls back to the usual name. Both
    // readers accept a name that is not in the archive and return an empty list.
    const auto partOf = [&](const char* Type, const char* Fallback) {
        const QString byType = rels.ByType.value(QString::fromLatin1(Type));
        return byType.isEmpty() ? QString::fromLatin1(Fallback) : byType;
    };
    const std::vector<TXlsxStyle> styles =
        ReadStyles(archive, partOf("styles", "xl/styles.xml"), book, Limits);
    const QStringList strings =
        ReadSharedStrings(archive, partOf("sharedStrings", "xl/sharedStrings.xml"), Limits);
    qint64 cells = 0;
    for (const TSheetEntry& entry : entries) {
        TExcelSheet sheet;
        sheet.Caption = entry.Caption;
        // Chart sheets and the like have no cells for us.
        if (archive.Has(entry.Part) && entry.Part.contains(QLatin1String("worksheets/"), Qt::CaseInsensitive))
            ReadSheet(archive, entry.Part, sheet, book, styles, strings, Limits, cells);
        // Added even without cells, so the sheets keep the order and number they have in the
        // workbook.
        book.Sheets.push_back(std::move(sheet));
    }
    return book;
}

// With a part the further line reads like "xl/workbook.xml: the workbook holds no sheet"; without
// one it is the reason alone.
[[noreturn]] void RaiseNotRead(const QString& FileName, const TXlsxFailure& Failure)
{
    EQuarvoError error = EQuarvoError::CreateResFmt(1044, {FileName});
    error.AddError(Failure.Part.isEmpty() ? Failure.Reason
                                          : Failure.Part + QStringLiteral(": ") + Failure.Reason);
    throw error;
}

}  // namespace

TExcelWorkbook ReadXlsxWorkbookFromBytes(const QByteArray& Bytes, const QString& FileName,
                                         const TXlsxReadLimits& Limits)
{
    // Only TXlsxFailure is translated; other exceptions, such as a failed memory allocation, pass
    // through unchanged.
    try {
        if (Bytes.size() > Limits.MaxFileBytes)
            Fail(QString(), QStringLiteral("the file is larger than %1 bytes").arg(Limits.MaxFileBytes));
        return ReadBook(Bytes, Limits);
    } catch (const TXlsxFailure& failure) {
        RaiseNotRead(FileName, failure);
    }
}

TExcelWorkbook ReadXlsxWorkbook(const QString& FileName, const TXlsxReadLimits& Limits)
{
    QFile file(FileName);
    // Failures before parsing go straight to RaiseNotRead, because the handler for TXlsxFailure is
    // in ReadXlsxWorkbookFromBytes and does not cover this function.
    if (!file.open(QIODevice::ReadOnly)) RaiseNotRead(FileName, {QString(), file.errorString()});
    if (file.size() > Limits.MaxFileBytes)
        RaiseNotRead(FileName, {QString(),
                                QStringLiteral("the file is larger than %1 bytes").arg(Limits.MaxFileBytes)});
    // The whole file, its size checked above: a read of the limit itself
    // would take the limit's memory first, for every file however small.
    // A file grown since is refused by the check of its bytes.
    const QByteArray bytes = file.readAll();
    return ReadXlsxWorkbookFromBytes(bytes, FileName, Limits);
}
