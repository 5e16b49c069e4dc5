// Writing a location back into its database: the table writer (differential
// commands, replaced tables, the measuring-point registers, history rows,
// data-sequence and class-data blobs), the location register's row and the
// single-record commands.
//
// A save is one unit of work: either every table shows the new state or,
// after a failure, each one the state before the save. The object's update
// flags stay as they were after a failure, so that a later save writes the
// same changes again.
//
// No lost update: the register row carries a change counter (LOC_LOCREG.
// CHGCOUNT, an integer; empty in rows of older programs) and a GUID
// (QUARVOGUID). Every save of a location raises the counter by one as the
// unit's first statement, on condition that the row still holds the count
// and the GUID the object was loaded with (an empty counter matches only an
// empty one, never 0); when another editor saved in between, the condition
// matches no row and the save is refused (6156 and the location's name)
// before anything is written. A location deleted in between, or deleted
// and made again under its ID (a new row has a GUID of its own and a
// counter at random), is refused alike with 21561: a copy of the old
// location never writes into the new one. The edits stay in the object.
// A row without a GUID gets one at its first save. The columns are added
// by the save before its unit where an older database lacks them.
#include "model/objects/access/TY_DBData_Object.h"

#include "core/EQuarvoError.h"
#include "core/TQuarvoStream.h"
#include "core/TY_ClassRegistry.h"
#include "data/database/IQuarvoDatabaseServices.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYDOBASDatabase.h"
#include "data/database/TYDODatabase_DDL.h"
#include "data/database/TYDOUnitOfWork.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/TYDO_DF_ExecuteCommand.h"
#include "data/tables/structures/TYClass_SystemStructures.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/download/Quarvo_ZipUtils.h"
#include "foundation/helpers/Quarvo_ActionWindow.h"
#include "foundation/helpers/Quarvo_Patterns.h"
#include "foundation/helpers/Quarvo_SystemUtils.h"
#include "model/dbobjecttypes/TQuarvoObjectTypeDatabaseServices.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"

#include <QDate>
#include <QDateTime>
#include <algorithm>
#include <limits>
#include <vector>

namespace {

constexpr int kSaveReplaceBatch = 500;

TYDOBASDatabase& SaveLinkOf(TYClass_Database& ADatabase)
{
    TYDOBASDatabase* link = ADatabase.YDODatabase();
    if (!link) throw EQuarvoError::CreateStr(QStringLiteral("iError: {TYDOBASDatabase}"));
    return *link;
}

// The key of the object's rows: the project ID bound as ":PRJ_ID", the
// object ID an integer of our own, written in.
struct TSaveObjectKey {
    QString ProjectID;
    qint32 ObjectID = 0;
    QString Condition() const
    {
        return QStringLiteral("(PRJ_ID = :PRJ_ID) AND (LOCID = ") + QString::number(ObjectID) +
               QLatin1Char(')');
    }
    void Bind(TYDO_DF_ExecuteCommand& ACommand) const
    {
        ACommand.ConstParams.append({QStringLiteral("PRJ_ID"), ProjectID});
    }
    QVariantMap Params() const { return {{QStringLiteral("PRJ_ID"), ProjectID}}; }
};

// Where one table's rows go: the table and the definitions of its fields by
// in-memory index (a register's own names), written up to index Last.
struct TSaveTarget {
    QString TableName;
    const TYClass_FieldDefs* Fields = nullptr;
    int Last = 0;
};

bool SaveIsBlob(const TYClass_FieldDefs& AFields, int AIndex)
{
    return AFields.Field(AIndex)->FieldTypeType() == quarft_Blob;
}

// Fields whose names begin with "%" exist only at run time (the project
// fields a graphic adds for its text macros) and have no column.
bool SaveIsRuntimeField(const TYClass_FieldDefs& AFields, int AIndex)
{
    return AFields.GetFieldName(AIndex).startsWith(QLatin1Char('%'));
}

// Blobs go their own way; run-time fields nowhere.
bool SaveWritesColumn(const TYClass_FieldDefs& AFields, int AIndex)
{
    return !SaveIsBlob(AFields, AIndex) && !SaveIsRuntimeField(AFields, AIndex);
}

QString SaveInsertSQL(const TSaveTarget& ATarget, const TSaveObjectKey& AKey)
{
    QStringList columns{QStringLiteral("PRJ_ID")};
    QStringList values{QStringLiteral(":PRJ_ID")};
    for (int i = 0; i <= ATarget.Last; ++i) {
        if (!SaveWritesColumn(*ATarget.Fields, i)) continue;
        columns << ATarget.Fields->GetFieldName(i);
        values << (i == 0 ? QString::number(AKey.ObjectID) : QStringLiteral(":P%1").arg(i));
    }
    return QStringLiteral("INSERT INTO %1 (%2)\n VALUES (%3)")
        .arg(ATarget.TableName, columns.join(QLatin1Char(',')), values.join(QLatin1Char(',')));
}

QString SaveUpdateSQL(const TSaveTarget& ATarget, const TSaveObjectKey& AKey)
{
    QStringList sets;
    for (int i = 2; i <= ATarget.Last; ++i)
        if (SaveWritesColumn(*ATarget.Fields, i))
            sets << QStringLiteral("%1 = :P%2").arg(ATarget.Fields->GetFieldName(i)).arg(i);
    return QStringLiteral("UPDATE %1 SET %2\n WHERE %3 AND (RECID = :P1)")
        .arg(ATarget.TableName, sets.join(QLatin1Char(',')), AKey.Condition());
}

// A command of the field list; each row carries its values by field index
// and its record ID as the value of RECID (index 1).
TYDO_DF_ExecuteCommand* SaveAddCommand(TYDO_DF_ExecuteCommandSet& ASet, const QString& ASQL,
                                       const TSaveTarget& ATarget, const TSaveObjectKey& AKey)
{
    TYDO_DF_ExecuteCommand* command = ASet.AddCommand(ASQL);
    ATarget.Fields->AssignToDFTabDef(command->TabDef);
    AKey.Bind(*command);
    return command;
}

// A text longer than its column is refused on every system alike: some
// would cut it, SQLite would keep it whole.
void SaveCheckLengths(const TYClass_Record& ARecord, const TSaveTarget& ATarget)
{
    for (int i = 2; i <= ATarget.Last; ++i) {
        const TYClass_FieldDef* field = ATarget.Fields->Field(i);
        if (field->FieldTypeType() != quarft_Text || field->Field_Len() == 0 ||
            SaveIsRuntimeField(*ATarget.Fields, i))
            continue;
        if (ARecord.GetValue(i).size() > field->Field_Len()) {
            EQuarvoError error = EQuarvoError::CreateResFmt(8894, {qint32(field->Field_Len())});
            throw EQuarvoError::CreateEResFmt(error, 10132,
                                              {ATarget.TableName + QLatin1Char('.') + field->Field_Name()});
        }
    }
}

void SaveAddRow(TYDO_DF_ExecuteCommand& ACommand, const TYClass_Record& ARecord, const TSaveTarget& ATarget)
{
    SaveCheckLengths(ARecord, ATarget);
    TYDO_DF_DataRecord* row = ACommand.AppendRecord(ARecord.RecordID);
    ARecord.AssignToDFRecord(*row);
    row->SetIntValue(1, ARecord.RecordID);
}

void SaveAddDifferential(const TYClass_Table& ATable, const TSaveTarget& ATarget, const TSaveObjectKey& AKey,
                         TYDO_DF_ExecuteCommandSet& ASet)
{
    const TYClass_TableData* data = ATable.TableData();
    for (qint32 id : data->RecordIDs.IDs())
        if (!data->RecordIDs_RecordExists(id))
            SaveAddCommand(ASet,
                           QStringLiteral("DELETE FROM %1 WHERE  %2 AND RECID = %3")
                               .arg(ATarget.TableName, AKey.Condition())
                               .arg(id),
                           ATarget, AKey);
    if (data->RecordIDs_HasUpdatedRecords() && ATarget.Last >= 2) {
        TYDO_DF_ExecuteCommand* update = SaveAddCommand(ASet, SaveUpdateSQL(ATarget, AKey), ATarget, AKey);
        for (int i = 0; i < ATable.GetRecordCount(); ++i)
            if (data->RecordIDs_RecordWasUpdated(ATable.GetRecord(i)))
                SaveAddRow(*update, *ATable.GetRecord(i), ATarget);
    }
    if (data->RecordIDs_HasInsertedRecords()) {
        TYDO_DF_ExecuteCommand* insert = SaveAddCommand(ASet, SaveInsertSQL(ATarget, AKey), ATarget, AKey);
        for (int i = 0; i < ATable.GetRecordCount(); ++i)
            if (data->RecordIDs_RecordWasInserted(ATable.GetRecord(i)))
                SaveAddRow(*insert, *ATable.GetRecord(i), ATarget);
    }
}

// The object's rows of the table replaced by all of the table's rows.
void SaveReplaceRows(TYDOBASDatabase& ALink, const TYClass_Table& ATable, const TSaveTarget& ATarget,
                     const TSaveObjectKey& AKey, bool AShowProgress)
{
    const int count = ATable.GetRecordCount();
    const int batches = (count + kSaveReplaceBatch - 1) / kSaveReplaceBatch;
    const TQuarvoActionScope progress(AShowProgress, 2020, batches + 1, 0);
    {
        TYDO_DF_ExecuteCommandSet set;
        SaveAddCommand(set,
                       QStringLiteral("DELETE FROM %1 WHERE  %2").arg(ATarget.TableName, AKey.Condition()),
                       ATarget, AKey);
        ALink.YDO_ExecuteCommandSet(set);
    }
    const QString sql = SaveInsertSQL(ATarget, AKey);
    for (int first = 0; first < count; first += kSaveReplaceBatch) {
        if (AShowProgress)
            if (IQuarvoActionWindow* window = QuarvoActionWindow())
                window->SetActionTxtInc(ATable.TableDescriptor());
        TYDO_DF_ExecuteCommandSet set;
        TYDO_DF_ExecuteCommand* insert = SaveAddCommand(set, sql, ATarget, AKey);
        for (int i = first; i < std::min(count, first + kSaveReplaceBatch); ++i)
            SaveAddRow(*insert, *ATable.GetRecord(i), ATarget);
        ALink.YDO_ExecuteCommandSet(set);
    }
}

// A register's own field names by the position of the in-memory fields
// (its PRJ_ID left out); null when the database has no such register.
QuarvoPtr<TYClass_FieldDefs> SaveRegisterFields(const TYClass_Database& ADatabase, int ATableType)
{
    const QString descriptor = ATableType == 9 ? QStringLiteral("PRBREG") : QStringLiteral("FILREG");
    QuarvoPtr<TYClass_TableStructure> structure = ADatabase.DatabaseSystemStructure(descriptor);
    if (!structure) return {};
    QuarvoPtr<TYClass_FieldDefs> fields = TY_Quarvo::CreateRoot<TYClass_FieldDefs>();
    fields->AssignClass(structure->GetFieldDefs());
    fields->RemoveFieldPrjID();
    return fields;
}

TSaveTarget SaveRegisterTarget(const TYClass_Database& ADatabase, const TYClass_Table& ATable,
                               const TYClass_FieldDefs& ARegisterFields, int ATableType)
{
    TSaveTarget target;
    target.TableName =
        ADatabase.SQL_GetTableName(ATableType == 9 ? QStringLiteral("PRBREG") : QStringLiteral("FILREG"));
    target.Fields = &ARegisterFields;
    target.Last = std::min({5, ATable.FieldDefs()->Count() - 1, ARegisterFields.Count() - 1});
    return target;
}

// A point-form text bound as the value of its column's type; an empty text is NULL.
QVariant SaveBindValue(const TYClass_FieldDef* AField, const QString& AText)
{
    if (AText.isEmpty() || !AField) return AText.isEmpty() ? QVariant() : QVariant(AText);
    switch (AField->FieldTypeType()) {
    case quarft_Int: return AText.toLongLong();
    case quarft_Double: return AText.toDouble();
    case quarft_Date: return QDate::fromString(AText, QStringLiteral("dd.MM.yyyy"));
    case quarft_TimeStamp: return QDateTime::fromString(AText, QStringLiteral("dd.MM.yyyy hh:mm:ss:zzz"));
    default: return AText;
    }
}

struct TSaveHistoryTable {
    const TYClass_Table* Table = nullptr;
    const TYClass_FieldDefs* HistoryFields = nullptr;
    QString TableName;
    std::vector<const TYClass_Record*> Records;
};

void SaveHistoryRows(TYDOBASDatabase& ALink, const TSaveHistoryTable& AHistory, const TSaveObjectKey& AKey)
{
    QString name = AHistory.TableName;
    const qsizetype at = name.indexOf(QLatin1String("LOC_"), 0, Qt::CaseInsensitive);
    if (at >= 0) name.replace(at, 4, QStringLiteral("HIS_"));
    const TYClass_FieldDefs& fields = *AHistory.HistoryFields;
    QStringList columns, marks;
    for (int i = 0; i < fields.Count(); ++i) {
        columns << fields.GetFieldName(i);
        marks << (i == 0 ? QStringLiteral(":HISID") : QStringLiteral(":H%1").arg(i));
    }
    const QString sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                            .arg(name, columns.join(QLatin1Char(',')), marks.join(QLatin1Char(',')));
    QString user = ALink.YDO_GetObjOwner();
    if (user.isEmpty()) user = GetWindowsUserNameUpper();
    const QDateTime now = QDateTime::currentDateTime();
    for (const TYClass_Record* record : AHistory.Records) {
        QVariantMap params;
        for (int i = 1; i < fields.Count(); ++i) {
            const QString field = fields.GetFieldName(i);
            QVariant value;
            if (i == 1)
                value = now.date();
            else if (i == 2)
                value = now.toString(QStringLiteral("hh:mm"));
            else if (i == 3)
                value = user;
            else if (field.compare(QLatin1String("PRJ_ID"), Qt::CaseInsensitive) == 0)
                value = AKey.ProjectID;
            else if (field.compare(QLatin1String("LOCID"), Qt::CaseInsensitive) == 0)
                value = AKey.ObjectID;
            else if (field.compare(QLatin1String("RECID"), Qt::CaseInsensitive) == 0)
                value = 0;
            else {
                const int index = AHistory.Table->FindFieldIndex(field);
                value = index >= 0 ? SaveBindValue(fields.Field(i), record->GetValue(index)) : QVariant();
            }
            params.insert(QStringLiteral("H%1").arg(i), value);
        }
        ALink.InsertWithFreeID(name, QStringLiteral("HISID"), sql, params);
    }
}

void SaveDataSequenceBlobs(TYDOBASDatabase& ALink, TYClass_QuarvoObject& AObject, const TSaveObjectKey& AKey,
                           const QString& APool)
{
    const TYClass_TableStructure* structure = AObject.TABLES_FindDataStructure(10);
    if (!structure || structure->GetFieldDefs()->FindFieldIndex(QStringLiteral("SNDDATA")) < 0) return;
    const TYClass_Table* reg = AObject.TABLES_FindTable(structure->StructureDescriptor());
    if (!reg) return;
    const TQuarvoActionScope progress(true, 2020, reg->GetRecordCount() + 1, 0);
    const QString table = ALink.YDO_GetSchemaPrefixTabName(APool + structure->StructureDescriptor());
    for (int i = 0; i < reg->GetRecordCount(); ++i) {
        const TYClass_Record* record = reg->GetRecord(i);
        if (record->GetRecordState() != trst_update) continue;
        if (IQuarvoActionWindow* window = QuarvoActionWindow()) window->SetActionTxtInc(record->GetValue(3));
        const qint32 id = record->GetValueInt(2);
        const TYClass_Table* values = AObject.TTABS_FindTempTable(CatT_DataSequence, id);
        TQuarvoStream stream(values ? TYClass_QuarvoObject::DATASEQ_CreateSndBlobBytes(*values)
                                    : QByteArray());
        ZipStreamInPlace(stream, QStringLiteral("SNDDATA"));
        QVariantMap params = AKey.Params();
        params.insert(QStringLiteral("SNDID"), id);
        ALink.YDO_PutBlobData(table, QStringLiteral("SNDDATA"),
                              AKey.Condition() + QStringLiteral(" AND (SNDID = :SNDID)"), params, stream);
    }
}

// Whether class data of class 1270 was written.
bool SaveClassData(TYClass_Database& ADatabase, TYDOBASDatabase& ALink, TYClass_QuarvoObject& AObject,
                   const TSaveObjectKey& AKey, const QString& APool, const TLTO_TabSet& AFilter)
{
    auto* own = ObjectTypeDefinitionsOf(ADatabase);
    bool version = false;
    for (const TYClass_TableStructure* s : AObject.ObjectTypeCoreStructures()) {
        const int type = s->GetDescription()->Tab_Type();
        if (!s->GetDescription()->IsClassData()) continue;
        if (AFilter.any() && (type >= 256 || !AFilter.test(size_t(type)))) continue;
        const TYClass_Table* table = AObject.TABLES_FindTable(s->StructureDescriptor());
        if (!table || !table->TableData()->WasUpdateC || !table->GetTableClassData()) continue;
        const TYClass_TableStructure* stored =
            own ? own->FindDefinitionsCoreStructure(s->StructureDescriptor()) : nullptr;
        const TYClass_FieldDefs* classFields = stored ? stored->ClassTableFieldDefs() : nullptr;
        const QString name = ALink.YDO_GetSchemaPrefixTabName(APool + s->StructureDescriptor());
        // Changed class data that has nowhere to go fails the save (and its
        // unit): skipped, the edit would be lost while the save succeeded.
        if (!classFields || classFields->FindFieldIndex(QStringLiteral("YCLASSDATA")) < 0 ||
            classFields->Count() < 4)
            throw EQuarvoError::CreateResFmt(1919, {s->StructureDescriptor(), name});
        TY_Quarvo* data = table->GetTableClassData();
        const quint16 classID = QuarvoClassRegistry().FindQuarvoClassGUID(data->ClassName());
        if (ALink.GetRecordCountPrefix(APool + s->StructureDescriptor(), QStringLiteral("LOCID"),
                                       AKey.Condition(), AKey.Params()) == 0) {
            QVariantMap params = AKey.Params();
            params.insert(QStringLiteral("CLASSID"), classID);
            ALink.ExecuteSQL(
                QStringLiteral("INSERT INTO %1 (PRJ_ID,LOCID,RECID,%2) VALUES (:PRJ_ID,%3,1,:CLASSID)")
                    .arg(name, classFields->GetFieldName(3))
                    .arg(AKey.ObjectID),
                params);
        }
        TQuarvoStream stream;
        if (type == 37)
            data->SaveQuarvoClassToStream(stream);
        else
            data->SaveToClassXMLStream(stream);
        ZipStreamInPlace(stream, QStringLiteral("YCLASSDATA"));
        ALink.YDO_PutBlobData(name, QStringLiteral("YCLASSDATA"), AKey.Condition(), AKey.Params(), stream);
        version |= classID == 1270;
    }
    return version;
}

// The next value of a change counter (an empty one, -1, goes to 1).
qint32 SaveNextChangeCount(qint32 ALoaded)
{
    return ALoaded >= std::numeric_limits<qint32>::max() ? 1 : std::max(ALoaded, 0) + 1;
}

// A register without the stamp's columns (written by an older program) gets
// them, with whatever else of its structure it lacks: DDL, before the unit
// (inside one of a caller, a register without the GUID's column is saved
// without it). Which of the columns the register has.
TObjectLOCStampColumns SaveCheckChangeCountColumn(TYClass_Database& ADatabase,
                                                  const TYClass_QuarvoObject& AObject)
{
    if (AObject.Runtime.RegisterStampColumns) return {true, true};
    return ADatabase.OBJECT_CheckLOCREGStampColumns();
}

// The unit's first statement: the register row's counter raised to ANext,
// where the row still holds the count and the GUID the object knows; a row
// without a GUID gets ANewGUID. Raises 21561 with the location's name when
// the row went or is another location's, 6156 when another save came first.
void SaveStampChangeCount(TYClass_Database& ADatabase, TYClass_QuarvoObject& AObject, qint32 ANext,
                          const QString& ANewGUID, const TObjectLOCStampColumns& AColumns)
{
    const QString table = ADatabase.SQL_GetTableName(QStringLiteral("LOCREG"));
    const QString& guid = AObject.Runtime.RegisterGUID;
    QVariantMap params{{QStringLiteral("PRJ_ID"), AObject.ProjectID()}};
    QString held = AObject.Runtime.ChangeCount >= 0
                       ? QStringLiteral("(CHGCOUNT = %1)").arg(AObject.Runtime.ChangeCount)
                       : QStringLiteral("(CHGCOUNT IS NULL)");
    QString set = QStringLiteral("CHGCOUNT = %1").arg(ANext);
    if (!AColumns.GUID) {
        // An older register without the column, inside a caller's unit.
    } else if (guid.isEmpty()) {
        held += QStringLiteral(" AND (QUARVOGUID IS NULL OR QUARVOGUID = '')");
        set += QStringLiteral(", QUARVOGUID = :NEWGUID");
        params.insert(QStringLiteral("NEWGUID"), ANewGUID);
    } else {
        held += QStringLiteral(" AND (QUARVOGUID = :GUID)");
        params.insert(QStringLiteral("GUID"), guid);
    }
    const QString sql = QStringLiteral("UPDATE %1 SET %2 WHERE (PRJ_ID = :PRJ_ID) AND (LOCID = %3) AND %4")
                            .arg(table, set)
                            .arg(AObject.ObjectID())
                            .arg(held);
    TYDOBASDatabase& link = SaveLinkOf(ADatabase);
    if (link.ExecuteSQLRowCount(sql, params) > 0) return;
    // Which: the row of the ID and its GUID now.
    QStringList rows;
    link.ReadFieldValues(
        QStringLiteral("SELECT %1 FROM %2 WHERE (PRJ_ID = :PRJ_ID) AND (LOCID = %3)")
            .arg(AColumns.GUID ? QStringLiteral("QUARVOGUID") : QStringLiteral("LOCID"), table)
            .arg(AObject.ObjectID()),
        {{QStringLiteral("PRJ_ID"), AObject.ProjectID()}}, rows);
    const bool deleted =
        rows.isEmpty() || (AColumns.GUID && !guid.isEmpty() && rows.first().trimmed() != guid);
    EQuarvoError error = EQuarvoError::CreateResFmt(deleted ? 21561 : 6156, {ADatabase.DatabaseName()});
    error.AddError(AObject.GENDATA_GetLongName());
    throw error;
}

// The object's stamp after its save wrote ANext and AGUID.
void SaveKeepStamp(TYClass_QuarvoObject& AObject, qint32 ANext, const QString& AGUID,
                   const TObjectLOCStampColumns& AColumns)
{
    AObject.Runtime.ChangeCount = ANext;
    AObject.Runtime.RegisterGUID = AColumns.GUID ? AGUID : QString();
    AObject.Runtime.RegisterStampColumns = AColumns.Count && AColumns.GUID;
}

}  // namespace

bool TYClass_DBData_Object::WriteObjectTables(TYClass_Database& ADatabase, TYClass_QuarvoObject& AObject,
                                              const QString& APool, TPJO_SaveLOCOptions AOptions,
                                              const TLTO_TabSet& ATypeFilter)
{
    TYDOBASDatabase& link = SaveLinkOf(ADatabase);
    const TSaveObjectKey key{AObject.ProjectID(), AObject.ObjectID()};
    const bool defaults = APool == QLatin1String("DEF_");
    auto* own = ObjectTypeDefinitionsOf(ADatabase);
    const bool blobs = AObject.DATASEQ_HasBlobs();
    bool writeBlobs = false;
    TYDO_DF_ExecuteCommandSet set;
    std::vector<std::pair<const TYClass_Table*, TSaveTarget>> replaced;
    std::vector<TSaveHistoryTable> history;
    // The register fields live as long as the commands that name them.
    std::vector<QuarvoPtr<TYClass_FieldDefs>> registerFields;
    for (const TYClass_TableStructure* s : AObject.ObjectTypeCoreStructures()) {
        const int type = s->GetDescription()->Tab_Type();
        if (ATypeFilter.any() && (type >= 256 || !ATypeFilter.test(size_t(type)))) continue;
        if (s->GetDescription()->IsClassData()) continue;
        const TYClass_TableStructure* stored =
            own ? own->FindDefinitionsCoreStructure(s->StructureDescriptor()) : nullptr;
        if (defaults && (!stored || !stored->DefaultTableFieldDefs())) continue;
        TYClass_Table* table = AObject.TABLES_FindTable(s->StructureDescriptor());
        if (!table || !table->TableData()->WasUpdateC) continue;
        if (type == 11) {
            if (AOptions & SaveLOCOption(slo_ExtractDSBlobs))
                table->TableData()->DuplRecIDsLoaded = true;
            else if (blobs)
                continue;
        }
        if (type == 10 && blobs) writeBlobs = true;
        TSaveTarget target{link.YDO_GetSchemaPrefixTabName(APool + s->StructureDescriptor()),
                           table->FieldDefs(), table->FieldDefs()->Count() - 1};
        if (target.Last < 1) continue;
        if (table->Edit_ReplaceTableContentInDB()) {
            replaced.emplace_back(table, target);
            continue;
        }
        SaveAddDifferential(*table, target, key, set);
        if (stored && stored->HistoryTableFieldDefs() && stored->HistoryTableFieldDefs()->Count() > 4) {
            TSaveHistoryTable h{table, stored->HistoryTableFieldDefs(), target.TableName, {}};
            for (int i = 0; i < table->GetRecordCount(); ++i) {
                const TYClass_Record* r = table->GetRecord(i);
                if (table->TableData()->RecordIDs_RecordWasInserted(r) ||
                    table->TableData()->RecordIDs_RecordWasUpdated(r))
                    h.Records.push_back(r);
            }
            history.push_back(std::move(h));
        }
        if (!defaults && (type == 8 || type == 9)) {
            QuarvoPtr<TYClass_FieldDefs> fields = SaveRegisterFields(ADatabase, type);
            if (!fields) continue;
            SaveAddDifferential(*table, SaveRegisterTarget(ADatabase, *table, *fields, type), key, set);
            registerFields.push_back(std::move(fields));
        }
    }
    link.YDO_ExecuteCommandSet(set);
    for (const auto& [table, target] : replaced) {
        SaveReplaceRows(link, *table, target, key, table->TableType() == 11);
        const int type = table->TableType();
        if (!defaults && (type == 8 || type == 9)) {
            QuarvoPtr<TYClass_FieldDefs> fields = SaveRegisterFields(ADatabase, type);
            if (fields)
                SaveReplaceRows(link, *table, SaveRegisterTarget(ADatabase, *table, *fields, type), key,
                                false);
        } else if (!defaults && type == 31) {
            // The filter register holds every version's filters without their version.
            QuarvoPtr<TYClass_FieldDefs> fields = SaveRegisterFields(ADatabase, 8);
            QuarvoPtr<TYClass_Table> filters = AObject.WELL_CreateFILREGTable(*table);
            if (fields)
                SaveReplaceRows(link, *filters, SaveRegisterTarget(ADatabase, *filters, *fields, 8), key,
                                false);
        }
    }
    if (AOptions & SaveLOCOption(slo_History))
        for (const TSaveHistoryTable& h : history)
            SaveHistoryRows(link, h, key);
    if (writeBlobs) SaveDataSequenceBlobs(link, AObject, key, APool);
    return SaveClassData(ADatabase, link, AObject, key, APool, ATypeFilter);
}

void TYClass_DBData_Object::OBJECT_SaveData(TYClass_Database& ADatabase, TYClass_QuarvoObject& AObject,
                                            TPJO_SaveLOCOptions AOptions)
{
    OBJECT_SaveData(ADatabase, AObject, AOptions, {});
}

void TYClass_DBData_Object::OBJECT_SaveData(TYClass_Database& ADatabase, TYClass_QuarvoObject& AObject,
                                            TPJO_SaveLOCOptions AOptions,
                                            const std::function<void()>& AInUnitCheck)
{
    try {
        if ((AOptions & SaveLOCOption(slo_CalcUpdateFlags)) && !AObject.TABLES_CalculateUpdated()) return;
        if (AObject.ObjectReadOnly() || ADatabase.PROJECT_IsReadOnly(AObject.ProjectID()))
            throw EQuarvoError::CreateRes(2624);
        TYDOBASDatabase& link = SaveLinkOf(ADatabase);
        ADatabase.LastSaveObjectFailed = true;
        // Tables are made or widened before the unit: DDL cannot run inside it.
        // Inside a caller's unit the caller checked them before it opened it.
        if (link.TransactionDepth() == 0)
            ADatabase.OBJECTTYPE_CheckObjectTypeLOCTables(AObject.ObjectDescriptor());
        const TObjectLOCStampColumns columns = SaveCheckChangeCountColumn(ADatabase, AObject);
        AObject.TABLES_RecodeInputCodes();
        bool version = false;
        const qint32 next = SaveNextChangeCount(AObject.Runtime.ChangeCount);
        const QString guid =
            AObject.Runtime.RegisterGUID.isEmpty() ? CreateGUIDString() : AObject.Runtime.RegisterGUID;
        {
            TYDOUnitOfWork work(link);
            if (AInUnitCheck) AInUnitCheck();
            SaveStampChangeCount(ADatabase, AObject, next, guid, columns);
            version = SaveObjectInUnit(ADatabase, AObject, AOptions);
            work.Commit();
        }
        SaveKeepStamp(AObject, next, guid, columns);
        AfterObjectSaved(ADatabase, AObject, version);
    } catch (...) {
        ReRaiseQuarvoErrorRes(std::current_exception(), 1, 2017);
    }
}

bool TYClass_DBData_Object::SaveObjectInUnit(TYClass_Database& ADatabase, TYClass_QuarvoObject& AObject,
                                             TPJO_SaveLOCOptions AOptions)
{
    if (AObject.Runtime.LocRegUpdate) OBJECT_LOCREGCmd(ADatabase, AObject, tecmd_update);
    return WriteObjectTables(ADatabase, AObject, QStringLiteral("LOC_"), AOptions, TLTO_TabSet());
}

void TYClass_DBData_Object::AfterObjectSaved(TYClass_Database& ADatabase, TYClass_QuarvoObject& AObject,
                                             bool AGroundDescriptionWritten)
{
    AObject.Runtime.LocRegUpdate = false;
    AObject.TABLES_RemoveEmptyTables();
    AObject.TABLES_ResetUpdateFlags();
    AObject.RUNTIME_PrepareTempTables();
    ADatabase.LastSaveObjectFailed = false;
    if (AGroundDescriptionWritten) {
        try {
            ADatabase.SYSINFO_WriteDBVersion(3);
        } catch (const std::exception&) {
            // An older program reading this database only misses the hint.
        }
    }
    if (QuarvoDatabaseServices<IQuarvoDictionaryServices>())
        ADatabase.DICTIONARY_CheckReLoadDBObjectTypeDictionaries();
}

void TYClass_DBData_Object::OBJECT_LOCREGCmd(TYClass_Database& ADatabase, TYClass_QuarvoObject& AObject,
                                             TYDO_ExecuteCommandType AAction)
{
    const QString tableName = ADatabase.SQL_GetTableName(QStringLiteral("LOCREG"));
    try {
        QuarvoPtr<TYClass_Table> row = ADatabase.TABLE_CreateFromSystemStructure(QStringLiteral("LOCREG"));
        TYClass_FieldDefs* fields = row->FieldDefs();
        const TYClass_TableStructure* builtIn =
            QuarvoSystemStructures() ? QuarvoSystemStructures()->GetSystemStructure(QStringLiteral("LOCREG"))
                                     : nullptr;
        // Only the values the object owns are written: a column it does not
        // fill (the lock mark) keeps what another writer put there.
        static const QStringList kWritten{
            QStringLiteral("PRJ_ID"),    QStringLiteral("LOCID"),     QStringLiteral("LOCTYPE"),
            QStringLiteral("INVID"),     QStringLiteral("OPT_PARAM"), QStringLiteral("XCOORD"),
            QStringLiteral("YCOORD"),    QStringLiteral("ZCOORDB"),   QStringLiteral("ZCOORDE"),
            QStringLiteral("SHORTNAME"), QStringLiteral("LONGNAME"),  QStringLiteral("PHYSFILE"),
            QStringLiteral("EPSG")};
        for (int i = fields->Count() - 1; i >= 0; --i) {
            const QString name = fields->GetFieldName(i);
            const bool epsg = name.compare(QLatin1String("EPSG"), Qt::CaseInsensitive) == 0;
            if ((!epsg && builtIn && builtIn->GetFieldDefs()->FindFieldIndex(name) < 0) ||
                !kWritten.contains(name, Qt::CaseInsensitive))
                fields->RemoveField(name);
        }
        TYClass_Record* record = row->AppendRecord();
        const auto set = [&](const char* AField, const QString& AValue) {
            const int index = row->FindFieldIndex(QString::fromLatin1(AField));
            if (index >= 0) record->SetValue(index, AValue);
        };
        set("PRJ_ID", AObject.ProjectID());
        set("LOCID", QString::number(AObject.ObjectID()));
        set("LOCTYPE", AObject.ObjectDescriptor());
        set("INVID", AObject.INVID_GetLocationINVID());
        set("OPT_PARAM", QString::number(AObject.Runtime.LocRegOptions));
        for (const char* field : {"XCOORD", "YCOORD", "ZCOORDB", "ZCOORDE", "SHORTNAME", "LONGNAME", "EPSG"})
            if (row->FindFieldIndex(QString::fromLatin1(field)) >= 0)
                set(field, AObject.GENDATA_GetFieldContent(QString::fromLatin1(field)));
        set("PHYSFILE", AObject.Runtime.CreateDate);
        SaveLinkOf(ADatabase).IDCMD_RecordActionExecute(AAction, *record, *fields, QStringLiteral("INVID"),
                                                        tableName);
    } catch (...) {
        ReRaiseQuarvoErrorRes(std::current_exception(), 2, 10132, {tableName});
    }
}

void TYClass_DBData_Object::OBJECT_RecordAction(TYClass_Database& ADatabase, TYClass_QuarvoObject& AObject,
                                                TYClass_Table& ATable, TYClass_Record& ARecord,
                                                TYDO_ExecuteCommandType AAction, const QString& APool)
{
    if (ATable.Edit_ReplaceTableContentInDB()) return;
    const TYClass_TableStructure* structure = AObject.TABLES_FindDataStructure(ATable.TableDescriptor());
    if (!structure) return;
    TYDOBASDatabase& link = SaveLinkOf(ADatabase);
    const TSaveObjectKey key{AObject.ProjectID(), AObject.ObjectID()};
    const TSaveTarget target{link.YDO_GetSchemaPrefixTabName(APool + structure->StructureDescriptor()),
                             ATable.FieldDefs(), ATable.FieldDefs()->Count() - 1};
    if (target.Last < 1) return;
    const int type = structure->GetDescription()->Tab_Type();
    TYDO_DF_ExecuteCommandSet set;
    const auto add = [&](const TSaveTarget& ATarget) {
        switch (AAction) {
        case tecmd_insert:
            SaveAddRow(*SaveAddCommand(set, SaveInsertSQL(ATarget, key), ATarget, key), ARecord, ATarget);
            break;
        case tecmd_update:
            if (ATarget.Last >= 2)
                SaveAddRow(*SaveAddCommand(set, SaveUpdateSQL(ATarget, key), ATarget, key), ARecord, ATarget);
            break;
        case tecmd_delete:
            SaveAddCommand(set,
                           QStringLiteral("DELETE FROM %1 WHERE  %2 AND RECID = %3")
                               .arg(ATarget.TableName, key.Condition())
                               .arg(ARecord.RecordID),
                           ATarget, key);
            break;
        }
    };
    add(target);
    QuarvoPtr<TYClass_FieldDefs> registerFields;
    if (APool == QLatin1String("LOC_") && (type == 8 || type == 9)) {
        registerFields = SaveRegisterFields(ADatabase, type);
        if (registerFields) add(SaveRegisterTarget(ADatabase, ATable, *registerFields, type));
    }
    // A record written at once is a save of the location: it raises the
    // change counter under the same condition.
    if (APool == QLatin1String("LOC_")) {
        const TObjectLOCStampColumns columns = SaveCheckChangeCountColumn(ADatabase, AObject);
        const qint32 next = SaveNextChangeCount(AObject.Runtime.ChangeCount);
        const QString guid =
            AObject.Runtime.RegisterGUID.isEmpty() ? CreateGUIDString() : AObject.Runtime.RegisterGUID;
        {
            TYDOUnitOfWork work(link);
            SaveStampChangeCount(ADatabase, AObject, next, guid, columns);
            link.YDO_ExecuteCommandSet(set);
            work.Commit();
        }
        SaveKeepStamp(AObject, next, guid, columns);
    } else {
        link.YDO_ExecuteCommandSet(set);
    }
    ARecord.SetRecordState(trst_read);
    TQuarvoRecordIDList& ids = ATable.TableData()->RecordIDs;
    if (AAction == tecmd_insert) {
        ids.Add(ARecord.RecordID);
    } else if (AAction == tecmd_delete && ids.Contains(ARecord.RecordID)) {
        std::vector<qint32> rest = ids.IDs();
        rest.erase(std::lower_bound(rest.begin(), rest.end(), ARecord.RecordID));
        ids.Assign(std::move(rest));
    }
}
