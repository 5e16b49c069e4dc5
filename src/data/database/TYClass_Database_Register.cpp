// The location register and the object records around it: register rows,
// object types, value lists, data-sequence blobs, what a location holds, and
// the free IDs drawn from the register and the stored queries.
#include "data/database/TYClass_Database.h"

#include "core/EQuarvoError.h"
#include "core/QuarvoCodePages.h"
#include "core/TQuarvoStream.h"
#include "data/database/EYdoErrors.h"
#include "data/database/TYDOBASDatabase.h"
#include "data/database/TYDODatabase_DDL.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/download/Quarvo_ZipUtils.h"
#include "foundation/helpers/Quarvo_Dates.h"
#include "foundation/helpers/Quarvo_Numbers.h"
#include "foundation/helpers/Quarvo_Patterns.h"
#include "foundation/helpers/TQuarvoInvid.h"

#include <QRandomGenerator>
#include <QSet>
#include <cmath>
#include <limits>

namespace {

// Turns the rows of the location register and of the tables beside it into typed values, and draws
// new IDs from them. A record read selects every column, puts the texts into one fixed column
// order and sends them through one conversion, so single and batch reads treat odd or missing
// values alike. Conditions come from the connection object in FYDODatabase together with a
// parameter map, and both must go into the same statement. The flag FLOCREGStampChecked is the
// state these methods keep between calls: once set, the columns of the register's stamp are not
// looked up again.
const QString kRegisterLOCREG = QStringLiteral("LOCREG");

// The register's columns that a row read gives, in this order.
enum TRegisterColumn {
    // The values index both the texts and the Present flags of a row, so this order and that of
    // RegisterColumns() must change together. A name added to only one of them shifts the fields
    // after it.
    rc_PRJ_ID,
    rc_LOCID,
    rc_LOCTYPE,
    rc_INVID,
    rc_OPT_PARAM,
    rc_XCOORD,
    rc_YCOORD,
    rc_ZCOORDB,
    rc_ZCOORDE,
    rc_SHORTNAME,
    rc_LONGNAME,
    rc_CREADATE,
    rc_EPSG,
    rc_CHGCOUNT,
    rc_QUARVOGUID,
    rc_Count
};

const QStringList& RegisterColumns()
{
    static const QStringList columns = {
        QStringLiteral("PRJ_ID"),    QStringLiteral("LOCID"),     QStringLiteral("LOCTYPE"),
        QStringLiteral("INVID"),     QStringLiteral("OPT_PARAM"), QStringLiteral("XCOORD"),
        QStringLiteral("YCOORD"),    QStringLiteral("ZCOORDB"),   QStringLiteral("ZCOORDE"),
        QStringLiteral("SHORTNAME"), QStringLiteral("LONGNAME"),  QStringLiteral("CREADATE"),
        QStringLiteral("EPSG"),      QStringLiteral("CHGCOUNT"),  QStringLiteral("QUARVOGUID")};
    return columns;
}

// The texts of the first register row read (empty for a column the register
// lacks), and which columns it has.
struct TRegisterRowTexts {
    // Stays false when the statement gave no row, which OBJECT_ReadLOCREG takes as an unknown
    // object. A row full of empty texts still counts as read.
    bool Read = false;
    QStringList Texts;
    QList<bool> Present;
    QString Text(TRegisterColumn Column) const { return Texts.value(Column); }
};

// Takes record 0 of the table, so there must be one: OBJECT_ReadLOCREG calls this only after
// ReadTableContent has reported more than 0 rows.
TRegisterRowTexts RegisterRowTexts(const TYClass_Table& Table)
{
    TRegisterRowTexts row;
    row.Read = true;
    for (const QString& name : RegisterColumns()) {
        const int index = Table.FindFieldIndex(name);
        // Both lists grow on each pass, also for a missing column, so a position keeps its
        // meaning. In a table without CREADATE, position 11 gets an empty text and false, and EPSG
        // is still found at 12.
        row.Texts.append(index < 0 ? QString() : Table.GetRecordFieldData(0, index));
        row.Present.append(index >= 0);
    }
    return row;
}

// A register value that is no number reads as 0, as stored data of older
// programs may hold texts in number columns.
double RegTextReal(const QString& Text)
{
    bool ok = false;
    const double value = TryStrToFloatPoint(Text.trimmed(), ok);
    return ok ? value : 0.0;
}

qint32 RegTextInt(const QString& Text)
{
    const double value = RegTextReal(Text);
    // A fraction is not rounded but gives 0: "5.0" becomes 5, "2.5" becomes 0. The range is
    // checked before the cast, since converting a double outside the range of qint32 is undefined
    // behaviour; 3000000000 gives 0 as well.
    if (value != std::floor(value) || value < double(std::numeric_limits<qint32>::min()) ||
        value > double(std::numeric_limits<qint32>::max()))
        return 0;
    return qint32(value);
}

// The point form of a date column, or the ISO text a system without a
// date type keeps; anything else reads as 0.
double RegTextDate(const QString& Value)
{
    const QString text = Value.trimmed();
    // A point as the third character marks the day-first form: "05.03.2024" has 10 characters and
    // is a date alone, a longer text carries a time too. "2024-03-05" has a digit there and goes
    // on to the ISO branch. The size is tested first to keep at(2) inside the text.
    if (text.size() >= 10 && text.at(2) == QLatin1Char('.')) {
        if (text.size() == 10) return DMYStrToDate(text);
        // A date with a time that cannot be converted gives 0 here, so that one bad creation date
        // does not stop the load of the whole row.
        try {
            return DMYStrToDateTime(text);
        } catch (const EPlatformError&) {
            return 0.0;
        }
    }
    bool ok = false;
    // For an empty text the parser is not called and ok stays false, which gives 0.
    const double date = text.isEmpty() ? 0.0 : TryISO8601ToDate(text, ok);
    return ok ? date : 0.0;
}

// An empty counter reads as -1 (no number a save writes), one outside 0 to
// 2^31 - 1 as 0.
qint32 RegTextChangeCount(const QString& Text)
{
    const QString text = Text.trimmed();
    if (text.isEmpty()) return -1;
    const double count = text.toDouble();
    return count >= 0 && count <= double(std::numeric_limits<qint32>::max()) ? qint32(count) : 0;
}

// The stamp of a row from the texts of its counter and GUID and whether
// the register has those columns.
TObjectLOCStamp RegisterStamp(const QString& Count, bool HasCount, const QString& GUID, bool HasGUID)
{
    // A ChangeCount of -1 stands both for a missing column and for an empty counter; Columns tells
    // whether the register can hold a whole stamp. With one of the two columns it is false, though
    // the value of that column is still filled in.
    TObjectLOCStamp stamp;
    stamp.ChangeCount = HasCount ? RegTextChangeCount(Count) : -1;
    stamp.GUID = HasGUID ? GUID.trimmed() : QString();
    stamp.Columns = HasCount && HasGUID;
    return stamp;
}

// Accepts ASCII digits only: a sign, a blank, a letter or an empty text fails.
// OBJECT_GetFreeUniqueID needs this before toLongLong, which gives 0 for a text it cannot convert
// and would let the numbering start again at 1.
bool RegAllDigits(const QString& Text)
{
    if (Text.isEmpty()) return false;
    for (QChar c : Text)
        if (c < u'0' || c > u'9') return false;
    return true;
}

// Single and batch reads share this conversion, so an object looks the same however it was loaded.
// Name and ID texts are taken as stored, blanks included; only the GUID in the stamp is trimmed.
TObjectLOCRegistry RegisterRecord(const TRegisterRowTexts& row)
{
    TObjectLOCRegistry Record;
    Record.PRJ_ID = row.Text(rc_PRJ_ID);
    Record.LOCID = RegTextInt(row.Text(rc_LOCID));
    Record.LOCTYPE = row.Text(rc_LOCTYPE);
    Record.INVID = row.Text(rc_INVID);
    Record.OPT_PARAM = RegTextInt(row.Text(rc_OPT_PARAM));
    Record.XCOORD = RegTextReal(row.Text(rc_XCOORD));
    Record.YCOORD = RegTextReal(row.Text(rc_YCOORD));
    Record.ZCOORDB = RegTextReal(row.Text(rc_ZCOORDB));
    Record.ZCOORDE = RegTextReal(row.Text(rc_ZCOORDE));
    Record.SHORTNAME = row.Text(rc_SHORTNAME);
    Record.LONGNAME = row.Text(rc_LONGNAME);
    // Older registers have no creation date; the built-in structure lacks it.
    Record.CREADATE = RegTextDate(row.Text(rc_CREADATE));
    Record.EPSG = RegTextInt(row.Text(rc_EPSG));
    Record.Stamp = RegisterStamp(row.Text(rc_CHGCOUNT), row.Present.value(rc_CHGCOUNT),
                                 row.Text(rc_QUARVOGUID), row.Present.value(rc_QUARVOGUID));
    return Record;
}

// The register rows of the IDs, batch by batch, as texts of the columns;
// "*" is selected, since an older register lacks some of them and naming
// one would fail the statement.
void ReadRegisterRowsOf(TYDOBASDatabase& Link, const QString& RegisterTable, const QString& ProjectID,
                        const QList<qint32>& LocationIDs, const QStringList& Columns,
                        const std::function<void(const QStringList& Texts, const QList<bool>& Present)>& Row)
{
    // Each batch gets its own parameters and its own statement. An ID without a row brings no call
    // and no error, and repeated rows are not filtered here, so the callers keep a set of the IDs
    // they have seen.
    for (const QList<qint32>& batch : Link.SQL_ObjectIDBatches(LocationIDs)) {
        QVariantMap params;
        const QString condition = Link.SQL_GetObjectIDsCondition(ProjectID, batch, params);
        QString sql, paramSQL;
        Link.YDO_CreateSimpleSelect(RegisterTable, false, sql, paramSQL, QString(), condition,
                                    QStringLiteral("*"));
        QList<bool> present;
        // The callbacks receive this batch's list of present columns and count on ReadRowTexts
        // having filled it before the first row arrives.
        Link.ReadRowTexts(paramSQL, params, Columns, present,
                          [&](const QStringList& Texts) { Row(Texts, present); });
    }
}

}  // namespace

// ---- Register rows -------------------------------------------------------------------------------

void TYClass_Database::OBJECT_ReadLOCREG(const QString& ProjectID, qint32 LocationID, TYClass_Table* Registry,
                                         const QString& INVIDFilter, TObjectLOCRegistry& Record)
{
    if (!FYDODatabase) throw EYdoInternalError(YDO_IE_NoConnectionObject, DatabaseName());
    TYDOBASDatabase& link = *FYDODatabase;
    QVariantMap params;
    QString condition = link.SQL_GetObjectIDCondition(ProjectID, LocationID, params);
    // The filter narrows the match and does not replace it: if AB0001/3 has the INVID AB00010003,
    // asking for it with AB00010004 finds nothing and ends in the same error as an unknown ID.
    if (!INVIDFilter.isEmpty()) {
        condition += QStringLiteral(" AND (INVID = :INVID)");
        params.insert(QStringLiteral("INVID"), INVIDFilter);
    }
    // The statement with its placeholders only: the form with literals is
    // for display, and every load of an object starts here.
    QString sql, paramSQL;
    link.YDO_CreateSimpleSelect(SQL_GetTableName(kRegisterLOCREG), false, sql, paramSQL, QString(), condition,
                                QStringLiteral("*"));
    TRegisterRowTexts row;
    if (Registry) {
        if (link.ReadTableContent(paramSQL, params, *Registry,
                                  ReadTableContentOption(rtcoo_ExpandStructure)) > 0)
            row = RegisterRowTexts(*Registry);
    } else {
        // The row's texts straight from the statement: a table with a
        // structure made for one row of the register would cost more than
        // the read itself, and every load of an object starts here.
        QList<bool> present;
        link.ReadRowTexts(paramSQL, params, RegisterColumns(), present, [&](const QStringList& Texts) {
            // Only the first row is taken, like record 0 in the branch with a table; later rows
            // are passed over.
            if (row.Read) return;
            row.Read = true;
            row.Texts = Texts;
            row.Present = present;
        });
    }
    // Record has not been touched up to here, so a caller that catches the error still has its old
    // values. The project is added as an entry of its own, as message 2467 takes just the location
    // ID.
    if (!row.Read) {
        EQuarvoError error = EQuarvoError::CreateResFmt(2467, {LocationID});
        error.AddError(ProjectID);
        throw error;
    }
    Record = RegisterRecord(row);
}

// Reads many objects with one statement per batch. Unlike the read of one object, an ID that is
// not in the register is no error: Row is simply not called for it, so a caller that needs every
// ID must compare what came back. An empty list returns before any statement is made.
void TYClass_Database::OBJECT_ReadLOCREGs(const QString& ProjectID, const QList<qint32>& LocationIDs,
                                          const std::function<void(const TObjectLOCRegistry& Record)>& Row)
{
    if (!FYDODatabase) throw EYdoInternalError(YDO_IE_NoConnectionObject, DatabaseName());
    if (LocationIDs.isEmpty()) return;
    // Kept across all batches, so an ID gets one call even if its rows turn up in different
    // batches.
    QSet<qint32> seen;
    ReadRegisterRowsOf(*FYDODatabase, SQL_GetTableName(kRegisterLOCREG), ProjectID, LocationIDs,
                       RegisterColumns(), [&](const QStringList& Texts, const QList<bool>& Present) {
                           TRegisterRowTexts row;
                           row.Read = true;
                           row.Texts = Texts;
                           row.Present = Present;
                           const TObjectLOCRegistry record = RegisterRecord(row);
                           // The first row of an ID, as the read of one object takes it.
                           if (!seen.contains(record.LOCID)) {
                               seen.insert(record.LOCID);
                               Row(record);
                           }
                       });
}

// Gives only the stamps, without building whole records, for callers that just compare counters
// and GUIDs. As in the batch read of records, Row is called once per ID found and not at all for a
// missing one.
void TYClass_Database::OBJECT_ReadLOCREGStamps(
    const QString& ProjectID, const QList<qint32>& LocationIDs,
    const std::function<void(qint32 LocationID, const TObjectLOCStamp& Stamp)>& Row)
{
    if (!FYDODatabase) throw EYdoInternalError(YDO_IE_NoConnectionObject, DatabaseName());
    if (LocationIDs.isEmpty()) return;
    // These names have their own positions 0 to 3, which the callback uses; the TRegisterColumn
    // values do not apply to them.
    static const QStringList columns = {QStringLiteral("PRJ_ID"), QStringLiteral("LOCID"),
                                        QStringLiteral("CHGCOUNT"), QStringLiteral("QUARVOGUID")};
    QSet<qint32> seen;
    ReadRegisterRowsOf(
        *FYDODatabase, SQL_GetTableName(kRegisterLOCREG), ProjectID, LocationIDs, columns,
        [&](const QStringList& Texts, const QList<bool>& Present) {
            // The project must be equal letter by letter, so a row that the database matched more
            // loosely, for instance by ignoring case, is left out. This happens before the ID is
            // marked as seen, so such a row cannot hide the right one.
            if (Texts.value(0) != ProjectID) return;
            const qint32 id = RegTextInt(Texts.value(1));
            if (seen.contains(id)) return;
            seen.insert(id);
            Row(id, RegisterStamp(Texts.value(2), Present.value(2), Texts.value(3), Present.value(3)));
        });
}

// Makes the stamp for a location that is about to be written. The column check comes first and may
// change the register table, so a call outside a transaction can run DDL. A column the register
// lacks keeps the stamp's default value.
TObjectLOCStamp TYClass_Database::OBJECT_NewLOCStamp()
{
    const TObjectLOCStampColumns columns = OBJECT_CheckLOCREGStampColumns();
    // A counter no copy of a location that had the ID before can hold but
    // by chance (one in a billion), and a GUID none can hold at all.
    TObjectLOCStamp stamp;
    // The upper bound is exclusive, so the counter lies between 1 and 1073741823. It can be
    // neither the -1 of an empty counter nor the 0 of an unusable one, and it stays within what
    // RegTextChangeCount accepts.
    if (columns.Count) stamp.ChangeCount = qint32(QRandomGenerator::system()->bounded(1, 1 << 30));
    if (columns.GUID) stamp.GUID = CreateGUIDString();
    stamp.Columns = columns.Count && columns.GUID;
    return stamp;
}

TObjectLOCStampColumns TYClass_Database::OBJECT_CheckLOCREGStampColumns()
{
    // Once both columns are known to exist, the answer comes from the flag, without a statement
    // and without asking for the connection.
    if (FLOCREGStampChecked) return {true, true};
    if (!FYDODatabase) throw EYdoInternalError(YDO_IE_NoConnectionObject, DatabaseName());
    QuarvoPtr<TYClass_TableStructure> structure = DatabaseSystemStructure(kRegisterLOCREG);
    if (!structure) return {};
    const QString table = SQL_GetTableName(kRegisterLOCREG);
    if (FYDODatabase->TransactionDepth() > 0) {
        // No DDL inside the unit: the columns the register has ("*": naming
        // one it lacks would fail the statement and, on PostgreSQL, the unit).
        QList<bool> present;
        FYDODatabase->ReadRowTexts(QStringLiteral("SELECT * FROM %1 WHERE 1 = 0").arg(table), {},
                                   {QStringLiteral("CHGCOUNT"), QStringLiteral("QUARVOGUID")}, present,
                                   [](const QStringList&) {});
        const TObjectLOCStampColumns columns{present.value(0), present.value(1)};
        // The flag is set only when both columns are there. With the counter alone the answer
        // holds for this call, and a later call outside a transaction can still add the GUID
        // column.
        if (columns.Count && columns.GUID) FLOCREGStampChecked = true;
        if (columns.Count) return columns;
    }
    // The field definitions of the whole built-in register structure go into the command, not just
    // those of the two stamp columns.
    TYDO_DDLCommandSet commands;
    TYDO_DDLCommand* command =
        commands.Add(tddl_CheckOrCreate, table, DDLCommandOption(ctopt_RaiseException));
    structure->FieldDefs()->AssignToDFTabDef(command->TabDef);
    FYDODatabase->YDO_DDLCommandSet(commands);
    // Set after the command has run, so an exception from it leaves the flag false and the next
    // call checks again.
    FLOCREGStampChecked = true;
    return {true, true};
}

// TableName is the full name with its pool, such as "LOC_LOCREG", whereas SQL_GetTableName in the
// other methods takes the short "LOCREG". The result is the number of rows read; 0 means that the
// object has no row there and is not raised as an error.
int TYClass_Database::OBJECT_ReadREGTable(const QString& TableName, TYClass_Table& Table,
                                          TReadTableContentOptions Options, qint32 ObjectID,
                                          const QString& ProjectID)
{
    if (!FYDODatabase) throw EYdoInternalError(YDO_IE_NoConnectionObject, DatabaseName());
    TYDOBASDatabase& link = *FYDODatabase;
    QVariantMap params;
    const QString condition = link.SQL_GetObjectIDCondition(ProjectID, ObjectID, params);
    QString sql, paramSQL;
    link.YDO_CreateSimpleSelect(link.YDO_GetSchemaPrefixTabName(TableName), false, sql, paramSQL, QString(),
                                condition, params, QStringLiteral("*"));
    return link.ReadTableContent(paramSQL, params, Table, Options);
}

// An unknown object gives an empty text, not an error, so a caller cannot tell it from a row whose
// LOCTYPE is empty.
QString TYClass_Database::OBJECT_GetObjectTypeDesc(const QString& ProjectID, qint32 ObjectID)
{
    if (!FYDODatabase) throw EYdoInternalError(YDO_IE_NoConnectionObject, DatabaseName());
    QVariantMap params;
    const QString condition = FYDODatabase->SQL_GetObjectIDCondition(ProjectID, ObjectID, params);
    return FYDODatabase->YDO_FDC_ExecuteScalar(
        QStringLiteral("SELECT LOCTYPE FROM %1 WHERE %2").arg(SQL_GetTableName(kRegisterLOCREG), condition),
        params);
}

// Searches the whole register without a project. The INVID is bound as a parameter, so quotes in
// it are plain characters: "' OR '1'='1" matches no row and gives an empty text.
QString TYClass_Database::OBJECT_GetObjectTypeDesc(const QString& INVID)
{
    if (!FYDODatabase) throw EYdoInternalError(YDO_IE_NoConnectionObject, DatabaseName());
    return FYDODatabase->YDO_FDC_ExecuteScalar(
        QStringLiteral("SELECT LOCTYPE FROM %1 WHERE INVID = :INVID").arg(SQL_GetTableName(kRegisterLOCREG)),
        {{QStringLiteral("INVID"), INVID}});
}

// An empty ProjectID means all projects. List is replaced, not extended, and each type appears
// once: with BH and WELL in AB0001 and CPT and BH in AB0002, all projects give BH, CPT, WELL.
void TYClass_Database::OBJECTTYPE_GetObjectTypes(QStringList& List, const QString& ProjectID)
{
    if (!FYDODatabase) throw EYdoInternalError(YDO_IE_NoConnectionObject, DatabaseName());
    QVariantMap params;
    const QString condition =
        ProjectID.isEmpty() ? QString() : FYDODatabase->SQL_GetProjectIDCondition(ProjectID, params);
    FYDODatabase->ReadFieldValues(SQL_GetTableName(kRegisterLOCREG), QStringLiteral("LOCTYPE"), List,
                                  condition, params);
    // A row without object type names none.
    List.removeAll(QString());
}

// Lists the values of one field of a pool's table. Pool "LOC" with "LOCREG.LOCTYPE" reads the
// field LOCTYPE of the table LOC_LOCREG. Condition goes into the statement as SQL text, so its
// values belong in Params under the placeholder names it uses. Without Distinct, repeated values
// stay in the list.
void TYClass_Database::SQL_GetValueList(const QString& ProjectID, const QString& Pool, QStringList& List,
                                        bool Distinct, const QString& Condition, const QString& TableVariable,
                                        const QVariantMap& Params)
{
    if (!FYDODatabase) throw EYdoInternalError(YDO_IE_NoConnectionObject, DatabaseName());
    TYDOBASDatabase& link = *FYDODatabase;
    const qsizetype dot = TableVariable.indexOf(QLatin1Char('.'));
    const QString table = dot < 0 ? QString() : TableVariable.left(dot);
    const QString field = dot < 0 ? TableVariable : TableVariable.mid(dot + 1);
    // Both come from stored definitions: they must be plain names.
    YDO_CheckIdentifier(table);
    YDO_CheckIdentifier(field);
    const QString physical = link.YDO_GetSchemaPrefixTabName(Pool + QLatin1Char('_') + table);
    // A copy, as the project condition adds its own parameters to those of the caller.
    QVariantMap params = Params;
    QStringList conditions;
    if (!ProjectID.isEmpty()) conditions.append(link.SQL_GetProjectIDCondition(ProjectID, params));
    // The brackets keep an OR inside Condition from reaching past the project: without them "A OR
    // B" joined by AND would let B match rows of other projects.
    if (!Condition.trimmed().isEmpty()) conditions.append(QLatin1Char('(') + Condition + QLatin1Char(')'));
    QString sql, paramSQL;
    link.YDO_CreateSimpleSelect(physical, Distinct, sql, paramSQL, field,
                                conditions.join(QStringLiteral(" AND ")), params, field);
    link.ReadFieldValues(paramSQL, params, List);
}

// ---- Data sequences ------------------------------------------------------------------------------

QString DataSequenceBlobText(TQuarvoStream& Blob)
{
    // An empty blob is a sequence without data and not a broken archive, so it must not reach the
    // unzip step. For any other blob the stream is changed: afterwards it holds the unzipped
    // bytes, not the stored ones.
    if (Blob.Bytes().isEmpty()) return QString();
    UnzipStreamInPlace(Blob);
    return DecodeSystemAnsi(Blob.Bytes());
}

// RegTableDesc is the table name without its pool: "SONDREG" reads LOC_SONDREG. A missing row and
// an empty blob both give an empty text. Blob is assigned only after the conversion has succeeded,
// so an error leaves the caller's text as it was.
void TYClass_Database::OBJECT_ReadDataSequenceBlob(const QString& ProjectID, qint32 ObjectID, QString& Blob,
                                                   const QString& RegTableDesc, qint32 ID)
{
    if (!FYDODatabase) throw EYdoInternalError(YDO_IE_NoConnectionObject, DatabaseName());
    TYDOBASDatabase& link = *FYDODatabase;
    QVariantMap params;
    const QString condition =
        link.SQL_GetObjectIDCondition(ProjectID, ObjectID, params) + QStringLiteral(" AND (SNDID = :SNDID)");
    params.insert(QStringLiteral("SNDID"), ID);
    const QString table = link.YDO_GetSchemaPrefixTabName(QStringLiteral("LOC_") + RegTableDesc);
    TQuarvoStream stream;
    link.YDO_GetBlobData(QStringLiteral("SELECT SNDDATA FROM %1 WHERE %2").arg(table, condition), params,
                         stream);
    // The error is caught by reference and passed on with a plain throw, so the caller gets the
    // same error with the table, project, location and sequence added as its last entry.
    try {
        Blob = DataSequenceBlobText(stream);
    } catch (EQuarvoError& error) {
        error.AddError(QStringLiteral("%1 PRJ_ID=%2 LOCID=%3 SNDID=%4")
                           .arg(table, ProjectID, QString::number(ObjectID), QString::number(ID)));
        throw;
    }
}

// The condition has no SNDID, so all sequences of the location in this table go at once; other
// locations keep theirs.
void TYClass_Database::DATASEQ_DeleteSndData(const QString& SoundingDataTableDescriptor,
                                             const QString& ProjectID, qint32 LocationID)
{
    if (!FYDODatabase) throw EYdoInternalError(YDO_IE_NoConnectionObject, DatabaseName());
    TYDOBASDatabase& link = *FYDODatabase;
    QVariantMap params;
    const QString condition = link.SQL_GetObjectIDCondition(ProjectID, LocationID, params);
    link.DeleteTableData(
        link.YDO_GetSchemaPrefixTabName(QStringLiteral("LOC_") + SoundingDataTableDescriptor), condition,
        params);
}

// ---- What a location holds ----------------------------------------------------------------------

bool TYClass_Database::INFO_ProjektHasADC(const QString& ProjectID)
{
    if (!FYDODatabase) throw EYdoInternalError(YDO_IE_NoConnectionObject, DatabaseName());
    TYDOBASDatabase& link = *FYDODatabase;
    // A database may have no document tables, and a count on a missing table would fail, so that
    // case answers false. The existence check takes the name with its schema prefix, the count
    // below the plain one.
    if (!link.TableInDBExists(link.YDO_GetSchemaPrefixTabName(QStringLiteral("ADC_ADCLINK")))) return false;
    QVariantMap params;
    const QString condition = link.SQL_GetProjectIDCondition(ProjectID, params);
    return link.GetRecordCountPrefix(QStringLiteral("ADC_ADCLINK"), QStringLiteral("ADC_ID"), condition,
                                     params) > 0;
}

bool TYClass_Database::INFO_LocationHasADC(const QString& ProjectID, qint32 LocationID)
{
    if (!FYDODatabase) throw EYdoInternalError(YDO_IE_NoConnectionObject, DatabaseName());
    TYDOBASDatabase& link = *FYDODatabase;
    if (!link.TableInDBExists(link.YDO_GetSchemaPrefixTabName(QStringLiteral("ADC_ADCLINK")))) return false;
    // A document belongs to a location through the location's INVID.
    QVariantMap params;
    // The parameters of the inner condition are already in the map, so the project of the outer
    // condition gets its own name, ADC_PRJ_ID, and cannot overwrite one of them.
    const QString object = link.SQL_GetObjectIDCondition(ProjectID, LocationID, params);
    const QString condition =
        QStringLiteral("(PRJ_ID = :ADC_PRJ_ID) AND INVID IN (SELECT INVID FROM %1 WHERE %2)")
            .arg(SQL_GetTableName(kRegisterLOCREG), object);
    params.insert(QStringLiteral("ADC_PRJ_ID"), ProjectID);
    return link.GetRecordCountPrefix(QStringLiteral("ADC_ADCLINK"), QStringLiteral("ADC_ID"), condition,
                                     params) > 0;
}

// True as soon as one of the two registers has a row for the location. Both have PRJ_ID and LOCID,
// so one condition with its parameters serves both, and a register missing from the database
// counts as empty.
bool TYClass_Database::INFO_LocationHasINV(const QString& ProjectID, qint32 LocationID)
{
    if (!FYDODatabase) throw EYdoInternalError(YDO_IE_NoConnectionObject, DatabaseName());
    TYDOBASDatabase& link = *FYDODatabase;
    QVariantMap params;
    const QString condition = link.SQL_GetObjectIDCondition(ProjectID, LocationID, params);
    for (const char* registerTable : {"LOC_FILREG", "LOC_PRBREG"}) {
        const QString name = QString::fromLatin1(registerTable);
        if (!link.TableInDBExists(link.YDO_GetSchemaPrefixTabName(name))) continue;
        if (link.GetRecordCountPrefix(name, QStringLiteral("LOCID"), condition, params) > 0) return true;
    }
    return false;
}

// ---- Free IDs -----------------------------------------------------------------------------------

void TYClass_Database::OBJECT_GetFreeUniqueID(QString& ProjectID, QString& LocationID)
{
    if (!FYDODatabase) throw EYdoInternalError(YDO_IE_NoConnectionObject, DatabaseName());
    const QString table = SQL_GetTableName(kRegisterLOCREG);
    const QString max =
        FYDODatabase->YDO_FDC_ExecuteScalar(QStringLiteral("SELECT MAX(INVID) FROM ") + table);
    // An empty register starts at 1, which gives project "000000" and location "0001".
    qint64 next = 1;
    if (!max.isEmpty()) {
        // The INVID is compared as text: one whose head is no number sorts
        // after the digits and blocks the numbering until it is mended.
        const QString head = TQuarvoInvid::LocationKeyOf(max);
        if (!RegAllDigits(head)) throw EQuarvoError::CreateResFmt(1608, {table, QStringLiteral("INVID")});
        next = head.toLongLong() + 1;
    }
    // Ten digits are all the ID has room for: after 9999999999 the next number would need eleven.
    // Both results are set only after this check, so an error leaves the caller's values alone.
    if (next > 9999999999LL)
        throw EConvertError(QStringLiteral("The column INVID of %1 has no free ID after %2").arg(table, max));
    // The number runs on from the location part into the project part. A largest INVID of
    // "0000120007ABC000" has the head 0000120007, so the next ID is 0000120008: project "000012",
    // location "0008". After "0000009999" comes 0000010000: project "000001", location "0000".
    const QString id = IntToStrZeroPad(next, 10);
    ProjectID = TQuarvoInvid::ProjectOf(id);
    LocationID = TQuarvoInvid::LocationTextOf(id);
}

// The same ID with the location as a number: "0008" becomes 8, as toInt reads base 10 despite the
// leading zeros.
void TYClass_Database::OBJECT_GetFreeUniqueID(QString& ProjectID, qint32& LocationID)
{
    QString location;
    OBJECT_GetFreeUniqueID(ProjectID, location);
    LocationID = location.toInt();
}

// No project or pool goes into the call, so the number is free over all stored queries: with 4 and
// 9 in use under different projects the result is 10, and an empty table gives 1.
qint32 TYClass_Database::QUERY_GetFirstFreeID()
{
    if (!FYDODatabase) throw EYdoInternalError(YDO_IE_NoConnectionObject, DatabaseName());
    return FYDODatabase->GetFreeID(SQL_GetTableName(QStringLiteral("PRJDEFS")), QStringLiteral("OBJ_ID"));
}
