// The ungenerate polyline import of the document and its sign table.
#include "core/EQuarvoError.h"
#include "data/database/TYDOBASDatabase.h"
#include "data/database/TYDODatabase.h"
#include "foundation/graphics/TYClass_GraphicSign.h"
#include "foundation/helpers/Quarvo_ActionWindow.h"
#include "gis/TYClass_WorldPoints3D.h"
#include "graphics/basic/TSGN_SgnReg.h"
#include "graphics/basic/TYClass_BasicSign.h"
#include "graphics/basic/TYClass_Line.h"
#include "graphics/basic/TYClass_PolyPoints.h"
#include "graphics/basic/TYClass_SignLib.h"
#include "graphics/basic/TYClass_SignOutLine.h"
#include "graphics/document/Quarvo_UngenerateImport.h"
#include "graphics/document/TYClass_EmbeddedLayouts.h"
#include "graphics/document/TYClass_Graphic.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cmath>
#include <limits>

namespace {

// Reads a text of polylines line by line into elements and styles them from an optional database
// table keyed by polyline ID. The document's import first looks beside the text for an .MDB file
// of the same base name and loads its table into memory, then hands text and table to the line
// reader. There the first readable line opens a polyline, further lines add vertices or set its
// ID, and an END line closes it and applies the table's row. Unreadable lines and surplus vertices
// set flags in the result, while a text or table that cannot be opened raises an error.
constexpr quint16 kDrawPolyLineClassID = 115;
constexpr quint32 kImportCaption = 1443;
constexpr quint16 kFileNotOpened = 1044;
constexpr quint16 kUnableToOpenFile = 1686;
constexpr quint32 kWhite = 16777215;
constexpr quint32 kRed = 255;
constexpr quint16 kFixedStyle = 32;
// A polyline's vertex counter: above this count a further vertex is left out.
constexpr qint32 kLastPointIndex = kUngenerateMaxPolyPoints - 1;

// The order is a contract with ReadUngenerateSignTable, which takes the texts of a row by
// position: 0 is POLYID, 9 is OUTLPENW.
const QStringList& SignTableFields()
{
    static const QStringList Fields = {QStringLiteral("POLYID"),     QStringLiteral("SIGNTAB"),
                                       QStringLiteral("SIGNID"),     QStringLiteral("SIGNCOL"),
                                       QStringLiteral("BKCOL"),      QStringLiteral("TRANSP"),
                                       QStringLiteral("SIGNPENW"),   QStringLiteral("OUTLPENID"),
                                       QStringLiteral("OUTLPENCOL"), QStringLiteral("OUTLPENW")};
    return Fields;
}

// Empty text counts as 0, and "12.0" passes as 12, while "1.5" or a word raises an error that
// names the field. The bound of 9.2e18 lies just below the largest 64-bit integer, so the cast at
// the end stays defined.
qint64 IntegerField(const QString& Text, const QString& Field)
{
    const QString t = Text.trimmed();
    if (t.isEmpty()) return 0;
    bool ok = false;
    const double value = t.toDouble(&ok);
    if (!ok || !std::isfinite(value) || value != std::trunc(value) || std::abs(value) > 9.2e18)
        throw EQuarvoError::CreateStr(
            QStringLiteral("The value \"%1\" of the field %2 is no whole number.").arg(t, Field));
    return qint64(value);
}

// A whole number of 32 bits from the field's text; false for anything else.
bool ToPolyID(const QString& Text, qint32& ID)
{
    bool ok = false;
    const double value = Text.toDouble(&ok);
    if (!ok || !std::isfinite(value) || value < std::numeric_limits<qint32>::min() ||
        value > std::numeric_limits<qint32>::max())
        return false;
    // A fraction is cut toward zero, so 2.7 gives 2. The range test above has to come first, as
    // casting a double that does not fit is undefined.
    ID = qint32(value);
    return true;
}

// Value is written even when the result is false, so a caller may use it only after true. Infinite
// and not-a-number values are refused, which keeps them out of the bounds.
bool ToCoordinate(const QString& Text, double& Value)
{
    bool ok = false;
    Value = Text.toDouble(&ok);
    return ok && std::isfinite(Value);
}

// White stands in for a missing registry, an unknown library and a number the library does not
// have, so the caller gets a usable colour in each case.
quint32 LibraryBackground(const QString& SignTab, quint16 Number)
{
    TSGN_SgnReg* registry = QuarvoSgnReg();
    if (!registry || !registry->FindSignLib(SignTab)) return kWhite;
    const TYClass_BasicSign* sign = registry->GetSignByNumber(SignTab, Number);
    return sign ? sign->BKColor() : kWhite;
}

void StepProgress()
{
    if (IQuarvoActionWindow* window = QuarvoActionWindow()) window->IncProgressPosition();
}

}  // namespace

// Finds the table by name without regard to case and returns its rows by polyline ID. A missing
// table, a missing field and a value that is no whole number each raise an error, so a caller gets
// a complete table or none.
TUngenerateSignTable ReadUngenerateSignTable(TYDOBASDatabase& Link, const QString& TableName)
{
    // The table is one the database lists under that name: the file's name
    // only chooses it and never becomes statement text itself (the listed
    // name still passes the layer's name check in the select).
    QStringList tables;
    Link.GetTableNames_AccessOnly(tables);
    QString listed;
    for (const QString& t : std::as_const(tables))
        if (t.compare(TableName, Qt::CaseInsensitive) == 0) {
            listed = t;
            break;
        }
    if (listed.isEmpty())
        throw EQuarvoError::CreateStr(QStringLiteral("The sign table %1 does not exist.").arg(TableName));
    QString sql, paramSql;
    Link.YDO_CreateSimpleSelect(listed, false, sql, paramSql, QStringLiteral("POLYID"), QString(), QString());
    const QStringList& fields = SignTableFields();
    QList<bool> present;
    TUngenerateSignTable table;
    Link.ReadRowTexts(paramSql, {}, fields, present, [&](const QStringList& T) {
        // The fields are checked before the row's texts are used by position, so a missing one is
        // reported by name.
        for (int i = 0; i < present.size(); ++i)
            if (!present.at(i))
                throw EQuarvoError::CreateStr(
                    QStringLiteral("The sign table %1 has no field %2.").arg(TableName, fields.at(i)));
        TUngenerateSignRow row;
        row.PolyID = qint32(IntegerField(T.at(0), fields.at(0)));
        row.SignTab = T.at(1).trimmed();
        row.SignID = IntegerField(T.at(2), fields.at(2));
        row.SignCol = IntegerField(T.at(3), fields.at(3));
        row.BkCol = IntegerField(T.at(4), fields.at(4));
        row.Transp = qint32(IntegerField(T.at(5), fields.at(5)));
        row.SignPenW = qint32(IntegerField(T.at(6), fields.at(6)));
        row.OutlPenID = qint32(IntegerField(T.at(7), fields.at(7)));
        row.OutlPenCol = IntegerField(T.at(8), fields.at(8));
        row.OutlPenW = qint32(IntegerField(T.at(9), fields.at(9)));
        // When an ID occurs twice, the row read first is kept and later ones are ignored.
        if (!table.contains(row.PolyID)) table.insert(row.PolyID, row);
    });
    // An empty result names no missing field, but has no fields either.
    for (int i = 0; i < present.size(); ++i)
        if (!present.at(i))
            throw EQuarvoError::CreateStr(
                QStringLiteral("The sign table %1 has no field %2.").arg(TableName, fields.at(i)));
    return table;
}

// Leaves the element as it is when the row names no sign table or the element has no sign outline.
// Otherwise "BITMAP" in upper or lower case selects a brush, and other names are taken as a vector
// sign library. The sign's colours and the outline are then set in the same way for both.
void ApplyUngenerateSignRow(TYClass_GraphicElementar& Element, const TUngenerateSignRow& Row)
{
    if (Row.SignTab.isEmpty()) return;
    TYClass_SignOutLine* signOutLine = Element.GetSignOutLine();
    if (!signOutLine) return;
    TYClass_GraphicSign* sign = signOutLine->Sign();
    const quint16 low = quint16(quint64(Row.SignID) & 0xFFFF);
    if (Row.SignTab.compare(QLatin1String("BITMAP"), Qt::CaseInsensitive) == 0) {
        sign->SignDefs()->SetSignType(FTYL_Brush);
        sign->SignDefs()->MainSign1()->SetIndex(low);
        sign->SignDefs()->MainSign1()->SetIntensity(1);
        // A stored -1 means that the row gives no background; a brush then takes white, a library
        // sign the background its library holds.
        sign->Colors()->SetBackColor(Row.BkCol == -1 ? kWhite : quint32(Row.BkCol));
    } else {
        const QString library = Row.SignTab.left(8);
        sign->SignDefs()->SetSignTab(library);
        sign->SignDefs()->SetSignType(FTYL_Vector);
        sign->SignDefs()->MainSign1()->SetIndex(low);
        // A number from 65536 up packs two signs, the first in the low 16 bits and the second
        // above them: 131077 is 2 * 65536 + 5, so sign 5 and sign 2, both at intensity 3.
        if (Row.SignID < 65536) {
            sign->SignDefs()->MainSign1()->SetIntensity(1);
        } else {
            sign->SignDefs()->MainSign1()->SetIntensity(3);
            sign->SignDefs()->MainSign2()->SetIndex(quint16(quint64(Row.SignID) >> 16));
            sign->SignDefs()->MainSign2()->SetIntensity(3);
        }
        sign->Colors()->SetBackColor(Row.BkCol == -1 ? LibraryBackground(library, low) : quint32(Row.BkCol));
    }
    sign->Colors()->SetSignColor(quint32(Row.SignCol));
    sign->Colors()->SetTransparent(Row.Transp == 1);
    // The stored width is one more than the pen's: 3 becomes 2, and 1 or less becomes 0. The limit
    // of 255 is applied before the cast, as 300 would otherwise wrap around in the byte. The
    // outline's width below follows the same rule.
    sign->Colors()->SetPenWidth(quint8(Row.SignPenW > 1 ? std::min(Row.SignPenW - 1, 255) : 0));
    TYClass_Line* outline = signOutLine->GetOutLine();
    outline->SetStyle(quint8(Row.OutlPenID));
    outline->SetColor(quint32(Row.OutlPenCol));
    outline->SetExtendedPen(false);
    outline->SetWidth(quint8(Row.OutlPenW > 1 ? std::min(Row.OutlPenW - 1, 255) : 0));
}

// Works as a small state machine around the flag open. Lines it cannot use are reported in Result
// and never raise. A polyline still open when the text ends stays in the list with its points, but
// is neither styled nor counted in PolyC.
void LoadUngenerateLines(QIODevice& In, TY_Quarvo& ElementList, quint8 PolyLayer,
                         const TUngenerateSignTable* Signs, TYLU_UngResult& Result)
{
    Result = TYLU_UngResult();
    TYClass_GraphicElementar* poly = nullptr;
    TYClass_PolyPoints* points = nullptr;
    qint32 pointCounter = 0;
    qint32 polyID = 0;
    bool open = false;
    while (!In.atEnd()) {
        // Cancelling raises no error: the list is emptied, and Result keeps what was counted up to
        // then.
        if (QuarvoActionCancelled()) {
            ElementList.FreeAll();
            return;
        }
        StepProgress();
        // One byte past the limit tells an over-long line; its rest is read away.
        const QByteArray raw = In.readLine(kUngenerateMaxLineLength + 2);
        bool tooLong = raw.size() > kUngenerateMaxLineLength && !raw.endsWith('\n');
        // Without this the tail of an over-long line would come back as a line of its own and
        // could pass for a vertex or an ID.
        if (tooLong)
            while (!In.atEnd() && !In.readLine(kUngenerateMaxLineLength + 2).endsWith('\n')) {
            }
        const QString line = QString::fromLatin1(raw).trimmed();
        if (tooLong || line.isEmpty() || line.size() > kUngenerateMaxLineLength) {
            Result.HasCoordErr = true;
            continue;
        }
        // Tested before the vertex limit, so a full polyline can still be closed. An END with
        // nothing open is ignored, which covers the second END that finishes a file.
        if (line.startsWith(QLatin1String("END"), Qt::CaseInsensitive)) {
            if (open) {
                if (Signs && poly)
                    if (auto row = Signs->constFind(polyID); row != Signs->cend())
                        ApplyUngenerateSignRow(*poly, *row);
                ++Result.PolyC;
                open = false;
                poly = nullptr;
                points = nullptr;
            }
            continue;
        }
        // The counter holds the vertices already added. With a limit of 8193 the constant is 8192,
        // so the test first holds after the 8193rd vertex; from there each line up to END is
        // dropped unread.
        if (open && pointCounter > kLastPointIndex) {
            Result.OverMaxPP = true;
            continue;
        }
        const QStringList fields = UngenerateFields(QString::fromLatin1(raw));
        double x = 0, y = 0;
        qint32 id = 0;
        // Three or more fields are an ID line whose further fields do not count.
        const bool valid = fields.size() == 1 || fields.size() >= 3 ? ToPolyID(fields.at(0), id)
                           : fields.size() == 2
                               ? ToCoordinate(fields.at(0), x) && ToCoordinate(fields.at(1), y)
                               : false;
        // A bad line is left before the opening step below, so garbage at the start of a text
        // makes no empty polyline.
        if (!valid) {
            Result.HasCoordErr = true;
            continue;
        }
        // An ID line and a vertex line can both open a polyline. One that starts with a vertex
        // keeps ID 0 until an ID line follows.
        if (!open) {
            open = true;
            pointCounter = 0;
            polyID = 0;
            TY_Quarvo* item = ElementList.AddClassToCollection(kDrawPolyLineClassID);
            poly = dynamic_cast<TYClass_GraphicElementar*>(item);
            // An item of another class is taken out again, and reading goes on without an element.
            // The polyline still counts as open, so its END and its vertices are handled as usual.
            if (item && !poly) ElementList.FreeI(item);
            points = nullptr;
            if (poly) {
                poly->SetBasicProperties(0, 0, 0, 0, PolyLayer);
                poly->AddStyle(kFixedStyle);
                // Red marks polylines read without a sign table; with one, the outline is left for
                // the row to set at END.
                if (!Signs)
                    if (TYClass_Line* outline = poly->GetOutLine()) outline->SetColor(kRed);
                points = dynamic_cast<TYClass_PolyPoints*>(poly->FindClass(TYClass_PolyPoints::QClass));
            }
        }
        if (fields.size() != 2) {
            // An ID line inside an open polyline replaces the ID, so the last one before END
            // selects the row.
            polyID = id;
            continue;
        }
        Result.MinX = std::min(Result.MinX, x);
        Result.MaxX = std::max(Result.MaxX, x);
        Result.MinY = std::min(Result.MinY, y);
        Result.MaxY = std::max(Result.MaxY, y);
        if (points) points->AddPoint(0, 0, x, y, false);
        ++pointCounter;
        ++Result.PntC;
    }
}

// Without a list given, the polylines go into the document's own. The sign table is read and its
// connection closed before the text is opened, so a broken table raises before an element is
// added.
void TYClass_Graphic::OBJECTS_LoadUngenerateLin(TY_Quarvo* ElementList, const QString& FName,
                                                quint8 PolyLayer, TYLU_UngResult& UngResult)
{
    UngResult = TYLU_UngResult();
    TY_Quarvo* list = ElementListOrOwn(ElementList);
    TQuarvoActionScope progress(true, kImportCaption, 1000, ydaOpt_AllowCancel);
    const QFileInfo info(FName);
    // Just the last suffix is replaced: "roads.v2.lin" looks for "roads.v2.MDB", and in it for a
    // table named "roads.v2".
    const QString mdb = info.dir().filePath(info.completeBaseName() + QStringLiteral(".MDB"));
    const QString mdbFound = ExistingNameIgnoringCase(mdb);
    TUngenerateSignTable signs;
    bool haveSigns = false;
    if (QFileInfo::exists(mdbFound)) {
        try {
            std::unique_ptr<TYDOBASDatabase> link =
                TYDODatabase::Create(FDC_DataBase, QStringLiteral("QUARVO_LIN_SIGN"));
            link->YDO_OpenMSAccessDataBase(mdbFound);
            signs = ReadUngenerateSignTable(*link, info.completeBaseName());
            link->YDO_CloseDataBase();
        } catch (...) {
            // The original error is kept and extended by a message naming the database file,
            // whatever kind of exception the database layer threw.
            ReRaiseQuarvoErrorRes(std::current_exception(), 2, kFileNotOpened, {mdbFound});
        }
        // A table without rows counts as no table, so the polylines get the red outline.
        haveSigns = !signs.isEmpty();
    }
    QFile file(FName);
    if (!file.open(QIODevice::ReadOnly)) throw EQuarvoError::CreateResFmt(kUnableToOpenFile, {FName});
    LoadUngenerateLines(file, *list, PolyLayer, haveSigns ? &signs : nullptr, UngResult);
    // Set after the reading, because LoadUngenerateLines starts by resetting the whole result.
    UngResult.HasSignDefs = haveSigns;
}
