// Creating and deleting locations and projects. Each operation is one unit
// of work: what it writes is there as a whole or not at all. Tables are
// checked or made before the unit begins, since DDL cannot run inside it.
#include "foundation/helpers/TQuarvoInvid.h"
#include "model/objects/access/IQuarvoObjectsAccessServices.h"
#include "model/objects/access/TY_DBData_Object.h"

#include "core/EQuarvoError.h"
#include "core/TY_Resources.h"
#include "data/database/EYdoErrors.h"
#include "data/database/IQuarvoDatabaseServices.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYClass_DatabaseProject.h"
#include "data/database/TYClass_ProjectParams.h"
#include "data/database/TYDOBASDatabase.h"
#include "data/database/TYDOUnitOfWork.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/TYDO_DF_ExecuteCommand.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/helpers/Quarvo_ActionWindow.h"
#include "model/dbobjecttypes/TQuarvoObjectTypeDatabaseServices.h"
#include "model/objects/TY_ObjectRegistry.h"
#include "model/objects/TY_QuarvoObjectParams.h"
#include "model/objecttypes/TYClass_InputMaskRegistration.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"

namespace {

// The archive's documents of a deleted object go with it; a program
// without the archive leaves its tables alone instead of failing the delete.
bool DocumentsToDelete(const TYClass_Database& Database)
{
    // Both parts must hold: the database has document tables and a document service is registered
    // in the program. The delete methods ask this inside their unit, right before they call the
    // document deletion.
    return Database.FHasDocumentTables && QuarvoDatabaseServices<IQuarvoDocumentServices>();
}

// Both service pointers start as null and are set from outside through the setters below. They are
// plain pointers that this code never deletes, so a registered service must outlive its
// registration.
IQuarvoObjectMeasurementRecords* GMeasurementRecords = nullptr;
IQuarvoObjectGroups* GObjectGroups = nullptr;

// Upper bound for an ID taken in a given project; OBJECT_InsertRegisterKey raises error 2012 for
// anything beyond it, because 9999 belongs to the defaults' object.
constexpr qint32 kCreateLastObjectID = 9998;
// Counts the first try as well, so a key of the unique numbering is retried at most three times.
constexpr int kCreateKeyAttempts = 4;

// Types whose class object is told that its object is deleted.
const char* const kCreateDeletedClassDataTypes[] = {"Y1GRANLY", "Y1GRPANL"};

// Turns a missing link into an exception, so callers can work with a reference and need no null
// check of their own. Calls made inside a try block get the error wrapped by that method's
// ReRaiseQuarvoErrorRes.
TYDOBASDatabase& CreateLinkOf(TYClass_Database& ADatabase)
{
    TYDOBASDatabase* link = ADatabase.YDODatabase();
    if (!link) throw EQuarvoError::CreateStr(QStringLiteral("iError: {TYDOBASDatabase}"));
    return *link;
}

// For callers that cannot go on without the definitions. Where their absence is tolerable, as in
// the register check of OBJECT_DeleteObjects or the table list of PROJECT_Delete, the code calls
// ObjectTypeDefinitionsOf itself and tests for null.
TYClass_ObjectTypeDefinitions& CreateDefinitionsOf(TYClass_Database& ADatabase)
{
    auto* definitions = ObjectTypeDefinitionsOf(ADatabase);
    if (!definitions) throw EQuarvoError::CreateStr(QStringLiteral("iError: {IQuarvoObjectTypeServices}"));
    return *definitions;
}

// The database holds measurement data types: only then are there
// measurements to delete.
bool CreateHasDataTypes(TYClass_Database& ADatabase)
{
    TYDOBASDatabase& link = CreateLinkOf(ADatabase);
    const QString table = ADatabase.SQL_GetTableName(QStringLiteral("DATTYPES"));
    // The existence test has to come first: counting rows in a table that is not there would be a
    // database error instead of a plain no. An existing but empty table also gives false.
    if (!link.TableInDBExists(table)) return false;
    return link.YDO_FDC_ExecuteScalar(QStringLiteral("SELECT COUNT(*) FROM ") + table).toLongLong() > 0;
}

// A location number of the unique numbering is 1 to 9998: 0 is no object
// and 9999 the defaults' object, so those move on to the next valid one.
qint64 CreateNextValidUniqueNumber(qint64 ANumber)
{
    // The last four digits are the location number, the digits before them the project. 120000
    // becomes 120001; 129999 becomes 130001, which skips 130000 too and lands on the first
    // location of the following project. 125678 stays as it is.
    const qint64 object = ANumber % 10000;
    if (object == 0) return ANumber + 1;
    if (object == 9999) return ANumber + 2;
    return ANumber;
}

}  // namespace

// Another writer that took the same key first makes the unique index refuse
// the row, and the next free key is read again.
qint32 TYClass_DBData_Object::OBJECT_InsertRegisterKey(TYClass_Database& ADatabase, QString& AProjectID,
                                                       const QString& AObjectType,
                                                       const TObjectLOCStamp& AStamp)
{
    // There are two ways to a key. With a project given, the next free LOCID inside it is taken;
    // with an empty one, the database-wide numbering yields project and location together, and
    // AProjectID receives the project. OBJECT_New calls this inside its unit, so the row it leaves
    // behind is only provisional until that unit commits.
    TYDOBASDatabase& link = CreateLinkOf(ADatabase);
    const QString table = ADatabase.SQL_GetTableName(QStringLiteral("LOCREG"));
    // A new row never starts with an empty counter: a copy of a location
    // deleted before, whose ID the row takes again, would match it.
    QString stampColumns, stampValues;
    QVariantMap stampParams;
    // The stamp pieces are built once and used by either branch. They fill the second and third
    // placeholders of the INSERT, directly behind the fixed columns and values.
    AddStampToInsert(AStamp, stampColumns, stampValues, stampParams);
    if (!AProjectID.isEmpty()) {
        QVariantMap params = stampParams;
        params.insert(QStringLiteral("PRJ_ID"), AProjectID);
        params.insert(QStringLiteral("LOCTYPE"), AObjectType);
        const qint32 id = link.InsertWithFreeID(
            table, QStringLiteral("LOCID"),
            QStringLiteral("INSERT INTO %1 (PRJ_ID,LOCID,LOCTYPE%2) VALUES (:PRJ_ID,:LOCID,:LOCTYPE%3)")
                .arg(table, stampColumns, stampValues),
            params, QStringLiteral("PRJ_ID = :PRJ_ID"), {{QStringLiteral("PRJ_ID"), AProjectID}});
        // The row is already inserted when the range is tested. The exception leaves the caller's
        // unit without a commit, and that takes the row back out.
        if (id < 1 || id > kCreateLastObjectID) throw EQuarvoError::CreateRes(2012);
        return id;
    }
    for (int attempt = 1;; ++attempt) {
        QString project, location;
        // Read anew on each pass, since after a refused insert the number read before is known to
        // be unusable.
        ADatabase.OBJECT_GetFreeUniqueID(project, location);
        const qint64 number = CreateNextValidUniqueNumber((project + location).toLongLong());
        // Padded with zeros to ten digits, because ProjectOf and LocationIDOf take the number
        // apart as text: 120001 becomes 0000120001.
        const QString digits = QStringLiteral("%1").arg(number, 10, 10, QLatin1Char('0'));
        const QString projectID = TQuarvoInvid::ProjectOf(digits);
        const qint32 id = TQuarvoInvid::LocationIDOf(digits);
        try {
            // Each attempt has a unit of its own within the caller's. It is declared inside the
            // try block, so a refused insert is rolled back before the handler runs, and the next
            // attempt starts without it.
            TYDOUnitOfWork work(link);
            // The INVID carries the number: the next writer's MAX sees it.
            QVariantMap params = stampParams;
            params.insert(QStringLiteral("PRJ_ID"), projectID);
            params.insert(QStringLiteral("LOCID"), id);
            params.insert(QStringLiteral("LOCTYPE"), AObjectType);
            params.insert(QStringLiteral("INVID"), digits);
            link.ExecuteSQL(
                QStringLiteral(
                    "INSERT INTO %1 (PRJ_ID,LOCID,LOCTYPE,INVID%2) VALUES (:PRJ_ID,:LOCID,:LOCTYPE,:INVID%3)")
                    .arg(table, stampColumns, stampValues),
                params);
            work.Commit();
            // The caller's project is set only once the row is committed to the attempt's unit; a
            // failed attempt leaves the parameter empty.
            AProjectID = projectID;
            return id;
        } catch (const EYdoDatabaseError&) {
            // Every database error leads to another attempt, whatever its cause, until the fourth
            // one is passed on to the caller. Exceptions of other types are not caught here and
            // end the loop at once.
            if (attempt >= kCreateKeyAttempts) throw;
        }
    }
}

// Appends only the parts of the stamp that have a value: a negative change count or an empty GUID
// leaves its column out of the statement. Each piece starts with a comma, so it must follow at
// least one fixed column. A count of 5 with an empty GUID gives ",CHGCOUNT" and ",:CHGCOUNT" with
// one bound value. Columns, values and parameters must stay in step, or the INSERT no longer fits
// together.
void TYClass_DBData_Object::AddStampToInsert(const TObjectLOCStamp& AStamp, QString& AColumns,
                                             QString& AValues, QVariantMap& AParams)
{
    if (AStamp.ChangeCount >= 0) {
        AColumns += QStringLiteral(",CHGCOUNT");
        AValues += QStringLiteral(",:CHGCOUNT");
        AParams.insert(QStringLiteral("CHGCOUNT"), AStamp.ChangeCount);
    }
    if (!AStamp.GUID.isEmpty()) {
        AColumns += QStringLiteral(",QUARVOGUID");
        AValues += QStringLiteral(",:QUARVOGUID");
        AParams.insert(QStringLiteral("QUARVOGUID"), AStamp.GUID);
    }
}

// Gives the object in memory the same stamp that its register row was inserted with. OBJECT_New
// passes one stamp to both places, so the two agree from the start.
void TYClass_DBData_Object::SetObjectStamp(TYClass_QuarvoObject& AObject, const TObjectLOCStamp& AStamp)
{
    AObject.Runtime.ChangeCount = AStamp.ChangeCount;
    AObject.Runtime.RegisterGUID = AStamp.GUID;
    AObject.Runtime.RegisterStampColumns = AStamp.Columns;
}

namespace {

// Customer types whose first object takes defaults from the project: with
// the extended project manager, or with the customer's project procedure.
const char* const kCreateZIRVTypes[] = {"IBBORSND", "BROBORHL", "BORSND02"};

}  // namespace

// Called for a location with ID 1, before LOCDEF_GetDefaults, so that whatever is prepared here is
// in place when the defaults are fetched. A project without an entry in the project list is passed
// over silently.
void TYClass_DBData_Object::PrepareFirstObjectDefaults(TYClass_Database& ADatabase,
                                                       const QString& AObjectTypeDesc,
                                                       const QString& AProjectID)
{
    const TYClass_ProjectParams* params = nullptr;
    if (TYClass_ProjectList* list = ADatabase.GetProjectList()) params = list->FindProjectParams(AProjectID);
    if (!params) return;
    if (AObjectTypeDesc.compare(QLatin1String("Y1BORLOG"), Qt::CaseInsensitive) == 0) {
        if (ADatabase.GetHasZARVIEProjectManager()) LOCDEF_PrepareFirstY1BORLOGDefaults(ADatabase, *params);
        // Leaves in either case: without the extended project manager this type gets no prepared
        // defaults, and it never reaches the customer procedure's branch below.
        return;
    }
    TYDOBASDatabase* link = ADatabase.YDODatabase();
    // The types listed above matter only when the link names this create procedure, compared
    // without regard to case. Any other procedure, or no link, ends the preparation here.
    if (!link || link->ProjectCreateProc().compare(QLatin1String("ZIRV_ZUV"), Qt::CaseInsensitive) != 0)
        return;
    for (const char* type : kCreateZIRVTypes)
        if (AObjectTypeDesc.compare(QLatin1String(type), Qt::CaseInsensitive) == 0)
            LOCDEF_PrepareFirstZIRVDefaults(ADatabase, *params, AObjectTypeDesc);
}

// Registers the service, or removes it when given null. PROJECT_Delete refuses to run without it
// if the database holds measurement data types.
void SetQuarvoObjectMeasurementRecords(IQuarvoObjectMeasurementRecords* AService)
{
    GMeasurementRecords = AService;
}

IQuarvoObjectMeasurementRecords* QuarvoObjectMeasurementRecords()
{
    return GMeasurementRecords;
}

// Null removes the service again. The object deletions raise an error if the group check is
// requested without it, while PROJECT_Delete just leaves the groups alone.
void SetQuarvoObjectGroups(IQuarvoObjectGroups* AService)
{
    GObjectGroups = AService;
}

IQuarvoObjectGroups* QuarvoObjectGroups()
{
    return GObjectGroups;
}

// The project is both input and output: an empty one makes the unique numbering choose, and the
// caller finds the chosen project in it afterwards. The last argument asks for the object to be
// saved as part of the creation.
qint32 TYClass_DBData_Object::OBJECT_New(TYClass_Database& ADatabase, const QString& AObjectTypeDesc,
                                         QString& AProjectID)
{
    return OBJECT_New(ADatabase, AObjectTypeDesc, AProjectID, false, QString(), QString(), true);
}

qint32 TYClass_DBData_Object::OBJECT_NewToProject(TYClass_Database& ADatabase, const QString& AObjectTypeDesc,
                                                  const QString& AProjectID)
{
    // The full version writes its project parameter, so it gets a local copy here and the caller's
    // constant string stays untouched.
    QString project = AProjectID;
    return OBJECT_New(ADatabase, AObjectTypeDesc, project, false, QString(), QString(), true);
}

// Works in three stages: checks and table preparation before the unit, then key row, object,
// register values and data inside it, then the steps that rely on the commit. The register key
// comes first in the unit because everything after it needs the final project and ID. Returns the
// new ID; any failure is raised again with message 2013.
qint32 TYClass_DBData_Object::OBJECT_New(TYClass_Database& ADatabase, const QString& AObjectTypeDesc,
                                         QString& AProjectID, bool AWithLink, const QString& AInv,
                                         const QString& AInvT, bool ADoInitialInsert)
{
    try {
        const TQuarvoActionScope progress(true, 2318, 4, 0);
        IQuarvoActionWindow* window = QuarvoActionWindow();
        TYDOBASDatabase& link = CreateLinkOf(ADatabase);
        // With no project yet, the database structure as a whole is prepared. This must stay ahead
        // of the unit, as must the type and table checks below.
        if (AProjectID.isEmpty()) ADatabase.STRUCTURE_PrepareDatabase();
        if (!AProjectID.isEmpty()) {
            // A given project can be tested for permission before anything is written; a project
            // that the numbering chooses can only be tested after the key is taken.
            if (!ADatabase.PROJECT_CanAddObjects(AProjectID)) throw EQuarvoError::CreateRes(2011);
            ADatabase.PROJECT_Needed(AProjectID);
        }
        if (window) window->SetActionRes(1914);
        OBJECT_PrepareLinkedObjectTypes(ADatabase, AObjectTypeDesc, nullptr,
                                        1u << otrop_WithoutLoadingDictionaries, 0, 0, AProjectID);
        ADatabase.OBJECTTYPE_CheckObjectTypeLOCTables(AObjectTypeDesc);
        TYClass_ObjectTypeDefinitions& definitions = CreateDefinitionsOf(ADatabase);
        // Drawn once and used for the register row as well as for the object, which would
        // otherwise disagree about the change count or GUID.
        const TObjectLOCStamp stamp = ADatabase.OBJECT_NewLOCStamp();

        QuarvoPtr<TYClass_QuarvoObject> object = TYClass_QuarvoObject::Database_Create(&ADatabase);
        qint32 id = 0;
        // The work is done on a copy. AProjectID is assigned only after the commit, so a caller
        // whose creation failed still has the project it passed in.
        QString project = AProjectID;
        bool version = false;
        {
            TYDOUnitOfWork work(link);
            if (window) window->SetActionRes(2022);
            id = OBJECT_InsertRegisterKey(ADatabase, project, AObjectTypeDesc, stamp);
            // The project is known only now if the numbering chose it. Throwing here leaves the
            // unit uncommitted, so the key row taken just before disappears with it.
            if (AProjectID.isEmpty() && !ADatabase.PROJECT_CanAddObjects(project))
                throw EQuarvoError::CreateRes(2011);
            if (id == 1) PrepareFirstObjectDefaults(ADatabase, AObjectTypeDesc, project);
            LOCDEF_GetDefaults(ADatabase, AObjectTypeDesc, project);
            object->RUNTIME_InitialisationNewInProject(project, id, AObjectTypeDesc, definitions);
            SetObjectStamp(*object, stamp);
            // The resource text is the fallback name. It is replaced only if the general data
            // structure has a LONGNAME field with a default that is not empty.
            QString longName = GetResString(2318);
            if (const TYClass_TableStructure* general = object->TABLES_FindGenDataStructure())
                if (const TYClass_FieldDef* field =
                        general->GetFieldDefs()->FindFieldDef(QStringLiteral("LONGNAME")))
                    if (!field->Field_Def().isEmpty()) longName = field->Field_Def();
            object->GENDATA_SetLongName(longName);
            if (AWithLink) {
                // Adds one link record: fields 2 and 4 hold the new object's own INVID, fields 3
                // and 5 the values AInv and AInvT from the caller. Each field is checked against
                // the number of definitions, so a table with only four fields gets just fields 2
                // and 3. An object without table 12 is created without a link.
                if (TYClass_Table* links = object->TABLES_TableNeeded(12)) {
                    TYClass_Record* record = links->AppendObjectRecord(false);
                    const QString own = object->INVID_GetLocationINVID();
                    const int count = links->FieldDefs()->Count();
                    if (count > 2) record->SetValue(2, own);
                    if (count > 3) record->SetValue(3, AInv);
                    if (count > 4) record->SetValue(4, own);
                    if (count > 5) record->SetValue(5, AInvT);
                }
            }
            object->TABLES_SetAllUpdStatus();
            object->TABLES_CalculateUpdated();
            if (window) window->SetActionRes(2021);
            // The key row is ours: it gets its INVID, then every register value.
            link.ExecuteSQL(
                QStringLiteral("UPDATE %1 SET INVID = :INVID WHERE PRJ_ID = :PRJ_ID AND LOCID = :LOCID")
                    .arg(ADatabase.SQL_GetTableName(QStringLiteral("LOCREG"))),
                {{QStringLiteral("INVID"), object->INVID_GetLocationINVID()},
                 {QStringLiteral("PRJ_ID"), project},
                 {QStringLiteral("LOCID"), id}});
            OBJECT_LOCREGCmd(ADatabase, *object, tecmd_update);
            // The register values have just been written, so the flag is lowered before the save
            // that follows.
            object->Runtime.LocRegUpdate = false;
            if (window) window->SetActionRes(2016);
            if (ADoInitialInsert) {
                // Raised before the save begins instead of after a failure, since an exception
                // would skip any statement behind the call.
                ADatabase.LastSaveObjectFailed = true;
                version = SaveObjectInUnit(ADatabase, *object, 0);
            }
            // Structures selected by 34 get an initial row with RECID 1 for the new object,
            // whether or not the initial save was requested. The ID is put into the statement as a
            // number, the project is bound.
            for (const TYClass_TableStructure* s : object->ObjectTypeCoreStructures(34))
                link.ExecuteSQL(QStringLiteral("INSERT INTO %1 (PRJ_ID,LOCID,RECID) VALUES (:PRJ_ID,%2,1)")
                                    .arg(link.YDO_GetSchemaPrefixTabName(QStringLiteral("LOC_") +
                                                                         s->StructureDescriptor()))
                                    .arg(id),
                                {{QStringLiteral("PRJ_ID"), project}});
            work.Commit();
        }
        // Kept outside the unit: it must run only when the rows are really committed. The version
        // value returned by the save is carried over to it.
        if (ADoInitialInsert) AfterObjectSaved(ADatabase, *object, version);
        // The last used layer table and object type are remembered only for a creation that
        // succeeded.
        TYClass_InputMaskRegistration::LastUsedLayerTable = object->TABLES_FindDataStructureDesc(2);
        definitions.LastCreatedObjectType = AObjectTypeDesc;
        AProjectID = project;
        return id;
    } catch (...) {
        ReRaiseQuarvoErrorRes(std::current_exception(), 1, 2013);
    }
}

// Deletes one object with its data rows, history and register entries. Permissions, the list of
// tables and the notice to class objects come before the unit; the in-memory registry is updated
// after it. Failures are raised again with message 2029 and the object's ID.
void TYClass_DBData_Object::OBJECT_Delete(TYClass_Database& ADatabase, const QString& AProjectID,
                                          qint32 AObjectID, quint32 AOptions)
{
    try {
        TYDOBASDatabase& link = CreateLinkOf(ADatabase);
        TObjectLOCRegistry entry;
        ADatabase.OBJECT_ReadLOCREG(AProjectID, AObjectID, nullptr, QString(), entry);
        // Bit 2 of OPT_PARAM protects this one object, the project check protects all of its
        // objects. An OPT_PARAM of 3 is refused, one of 1 is not.
        if ((entry.OPT_PARAM & 2) != 0 || !ADatabase.PROJECT_CanDeleteObjects(AProjectID))
            throw EQuarvoError::CreateRes(2618);
        const TQuarvoActionScope progress(true, 2331, 2, 0);
        if (IQuarvoActionWindow* window = QuarvoActionWindow()) window->SetActionRes(2028);
        const QString type = ADatabase.OBJECT_GetObjectTypeDesc(AProjectID, AObjectID);
        if (!type.isEmpty()) ADatabase.OBJECTTYPE_CheckObjectTypeLOCTables(type);
        const bool measurements =
            !(AOptions & DeleteObjectOption(doopt_WithoutMeasurements)) && CreateHasDataTypes(ADatabase);
        // Every table to empty, named before the unit: catalogue reads stay out of it.
        QStringList tables;
        // An object whose type is empty or unknown to the definitions yields no data tables. The
        // deletion still goes on and removes its register rows.
        if (!type.isEmpty()) {
            TYClass_ObjectTypeDefinitions& definitions = CreateDefinitionsOf(ADatabase);
            if (const TYClass_ObjectType* objectType = definitions.FindObjectType(type))
                for (const QString& descriptor : objectType->CoreTableNames()->Strings()) {
                    const TYClass_TableStructure* s = definitions.FindDefinitionsCoreStructure(descriptor);
                    if (!s) continue;
                    const QString loc = link.YDO_GetSchemaPrefixTabName(QStringLiteral("LOC_") + descriptor);
                    if (link.TableInDBExists(loc)) tables << loc;
                    const QString his = link.YDO_GetSchemaPrefixTabName(QStringLiteral("HIS_") + descriptor);
                    // A history table is taken only if the structure defines history fields and
                    // the table exists, because a DELETE on a missing table would fail the whole
                    // unit.
                    if (s->HistoryTableFieldDefs() && link.TableInDBExists(his)) tables << his;
                }
        }
        QStringList registers;
        // The registers are collected apart from the data tables so that their rows can be deleted
        // in a second command set, after the data.
        for (const char* r : {"FILREG", "PRBREG", "LOCREG"}) {
            const QString name = ADatabase.SQL_GetTableName(QString::fromLatin1(r));
            if (link.TableInDBExists(name)) registers << name;
        }
        for (const char* special : kCreateDeletedClassDataTypes)
            if (type.compare(QLatin1String(special), Qt::CaseInsensitive) == 0) {
                QuarvoPtr<TYClass_QuarvoObject> object = TYClass_QuarvoObject::Database_Create(&ADatabase);
                // The object must be loaded while its rows still exist; afterwards there would be
                // no class data left to notify.
                OBJECT_LoadData(ADatabase, *object, AProjectID, AObjectID);
                for (TYClass_Table* table : object->ObjectDataTables())
                    if (table && table->GetTableClassData())
                        table->GetTableClassData()->GObjectClassData_ObjectDeleted();
            }
        {
            TYDOUnitOfWork work(link);
            if (AOptions & DeleteObjectOption(doopt_CheckRemoveObjectFromGroups)) {
                IQuarvoObjectGroups* groups = QuarvoObjectGroups();
                // The caller asked for the group cleanup, so a missing service is an error here
                // and not a reason to skip the step.
                if (!groups)
                    throw EYdoInternalError(YDO_IE_ServiceNotRegistered, QStringLiteral("DeleteResultObj"));
                for (const QString& key : {AProjectID, QStringLiteral("DBDEF")}) {
                    try {
                        // A nested unit for each key, inside the try block: if one group cannot be
                        // written, only that group's changes are undone, and the other key and the
                        // deletion itself carry on.
                        TYDOUnitOfWork group(link);
                        groups->DeleteResultObj(ADatabase, key, AProjectID, AObjectID);
                        group.Commit();
                    } catch (const std::exception&) {
                        // A group that cannot be written keeps a reference the query skips.
                    }
                }
            }
            if (measurements) ADatabase.MEASUREMENTS_DeleteObject(AProjectID, AObjectID);
            if (DocumentsToDelete(ADatabase))
                ADatabase.DOCUMENTS_DeleteDocumentsOfObject(AProjectID, AObjectID);
            const QString condition = QStringLiteral("(PRJ_ID = :PRJ_ID) AND (LOCID = ") +
                                      QString::number(AObjectID) + QLatin1Char(')');
            const QVariantMap params{{QStringLiteral("PRJ_ID"), AProjectID}};
            TYDO_DF_ExecuteCommandSet data;
            for (const QString& t : tables)
                link.DeleteTableData4ECS(t, condition, data, params);
            link.YDO_ExecuteCommandSet(data);
            TYDO_DF_ExecuteCommandSet regs;
            for (const QString& t : registers)
                link.DeleteTableData4ECS(t, QLatin1Char(' ') + condition, regs, params);
            link.YDO_ExecuteCommandSet(regs);
            work.Commit();
        }
        // The registry entry goes only after the commit. Removed earlier, it would be missing for
        // an object that a rollback had kept.
        if (auto* registry = ObjectRegistryOf(ADatabase))
            registry->DeleteLOCRegistryItem(AProjectID, AObjectID);
        ADatabase.LastSaveObjectFailed = false;
    } catch (...) {
        ReRaiseQuarvoErrorRes(std::current_exception(), 2, 2029, {AObjectID});
    }
}

// The batch form of OBJECT_Delete: all batches share one unit, so either every doomed object goes
// or none does. Protected objects do not stop the run but are reported in Kept. An empty ID list
// returns an empty result before any permission is checked.
TYClass_DBData_Object::TDeleteObjectsResult
TYClass_DBData_Object::OBJECT_DeleteObjects(TYClass_Database& ADatabase, const QString& AProjectID,
                                            const QList<qint32>& AObjectIDs, quint32 AOptions, int ABatchSize)
{
    TDeleteObjectsResult result;
    if (AObjectIDs.isEmpty()) return result;
    // Zero or a negative size selects 500 objects per batch.
    const int batchSize = ABatchSize > 0 ? ABatchSize : 500;
    try {
        TYDOBASDatabase& link = CreateLinkOf(ADatabase);
        if (!ADatabase.PROJECT_CanDeleteObjects(AProjectID)) throw EQuarvoError::CreateRes(2618);
        const QString locreg = ADatabase.SQL_GetTableName(QStringLiteral("LOCREG"));
        // The IDs of one batch beside the bound project: numbers of our own
        // nodes, written as integer literals as one object's deletion writes
        // its ID; binding hundreds of named values cost more than the
        // deletion itself.
        const auto batchCondition = [&](const QList<qint32>& AIDs, QVariantMap& AParams) {
            // IDs 3, 7 and 12 give "(PRJ_ID = :PRJ_ID) AND (LOCID IN (3,7,12))". The list must not
            // be empty, as IN () is no valid condition; batchesOf never produces an empty batch.
            // The reserved six characters per ID are only an estimate to avoid reallocations.
            QString list;
            list.reserve(AIDs.size() * 6);
            AParams.insert(QStringLiteral("PRJ_ID"), AProjectID);
            for (int i = 0; i < AIDs.size(); ++i) {
                if (i) list += QLatin1Char(',');
                list += QString::number(AIDs[i]);
            }
            return QStringLiteral("(PRJ_ID = :PRJ_ID) AND (LOCID IN (") + list + QStringLiteral("))");
        };
        const auto batchesOf = [batchSize](const QList<qint32>& AIDs) {
            QList<QList<qint32>> batches;
            // Cuts the list in order, the last batch taking the rest: 1200 IDs with a size of 500
            // give batches of 500, 500 and 200.
            for (int first = 0; first < AIDs.size(); first += batchSize)
                batches.append(AIDs.mid(first, batchSize));
            return batches;
        };
        // What the register says of each chosen object: read before the
        // unit, a batch at a time.
        const TYClass_ObjectTypeDefinitions* definitions = ObjectTypeDefinitionsOf(ADatabase);
        QList<qint32> chosen;
        QSet<qint32> seen;
        // Drops repeated IDs but keeps the caller's order, so no object is counted or notified
        // twice.
        for (qint32 id : AObjectIDs)
            if (!seen.contains(id)) {
                seen.insert(id);
                chosen.append(id);
            }
        QHash<qint32, QString> typeOf;
        for (const QList<qint32>& batch : batchesOf(chosen)) {
            QVariantMap params;
            const QString condition = batchCondition(batch, params);
            QuarvoPtr<TYClass_Table> rows = TY_Quarvo::CreateRoot<TYClass_Table>();
            link.ReadUnstructuredTableData(locreg, QStringLiteral("LOCID, LOCTYPE, OPT_PARAM"), 0, *rows,
                                           false, QString(), condition, params);
            for (int r = 0; r < rows->GetRecordCount(); ++r) {
                const TYClass_Record* row = rows->GetRecord(r);
                const qint32 id = row->GetValueInt(0);
                const QString type = row->GetValue(1);
                // Either of the two lowest OPT_PARAM bits keeps an object here, so a value of 1 is
                // enough, and so does a type flagged against deletion. An ID without a register
                // row lands in neither list: it stays among the doomed ones with an empty type.
                if ((row->GetValueInt(2) & 3) != 0 ||
                    (definitions && definitions->ObjectTypeHasNoDeleteRecordFlags(type)))
                    result.Kept.append(id);
                else
                    typeOf.insert(id, type);
            }
        }
        const QSet<qint32> kept(result.Kept.cbegin(), result.Kept.cend());
        QList<qint32> doomed;
        for (qint32 id : chosen)
            if (!kept.contains(id)) doomed.append(id);
        // With everything protected there is nothing to delete; the caller gets the Kept list and
        // an empty Deleted list.
        if (doomed.isEmpty()) return result;
        // Every table of the doomed objects' types, named before the unit:
        // catalogue reads stay out of it.
        QSet<QString> types;
        // Reduces the objects to their distinct types, so the table checks below run once per type
        // and not once per object.
        for (const QString& type : std::as_const(typeOf))
            types.insert(type);
        QStringList tables;
        QStringList special;
        for (const QString& type : std::as_const(types)) {
            if (type.isEmpty()) continue;
            ADatabase.OBJECTTYPE_CheckObjectTypeLOCTables(type);
            for (const char* s : kCreateDeletedClassDataTypes)
                if (type.compare(QLatin1String(s), Qt::CaseInsensitive) == 0) special << type;
            TYClass_ObjectTypeDefinitions& all = CreateDefinitionsOf(ADatabase);
            const TYClass_ObjectType* objectType = all.FindObjectType(type);
            if (!objectType) continue;
            for (const QString& descriptor : objectType->CoreTableNames()->Strings()) {
                const TYClass_TableStructure* s = all.FindDefinitionsCoreStructure(descriptor);
                if (!s) continue;
                const QString loc = link.YDO_GetSchemaPrefixTabName(QStringLiteral("LOC_") + descriptor);
                // Types can share a structure. Testing the list first saves another catalogue
                // query and keeps a table from being deleted from twice per batch.
                if (!tables.contains(loc, Qt::CaseInsensitive) && link.TableInDBExists(loc)) tables << loc;
                const QString his = link.YDO_GetSchemaPrefixTabName(QStringLiteral("HIS_") + descriptor);
                if (s->HistoryTableFieldDefs() && !tables.contains(his, Qt::CaseInsensitive) &&
                    link.TableInDBExists(his))
                    tables << his;
            }
        }
        QStringList registers;
        for (const char* r : {"FILREG", "PRBREG", "LOCREG"}) {
            const QString name = ADatabase.SQL_GetTableName(QString::fromLatin1(r));
            if (link.TableInDBExists(name)) registers << name;
        }
        const bool measurements =
            !(AOptions & DeleteObjectOption(doopt_WithoutMeasurements)) && CreateHasDataTypes(ADatabase);
        const QList<QList<qint32>> batches = batchesOf(doomed);
        // One progress step per batch, and the user may cancel; the flag is polled in the batch
        // loop.
        const TQuarvoActionScope progress(true, 2331, static_cast<int>(batches.size()), ydaOpt_AllowCancel);
        IQuarvoActionWindow* window = QuarvoActionWindow();
        // The class data of the special types hear of their objects' end
        // before the rows go, as for one object.
        if (!special.isEmpty())
            for (qint32 id : doomed)
                if (special.contains(typeOf.value(id), Qt::CaseInsensitive)) {
                    // An earlier object's hook may have taken this one along
                    // (a generator deletes its results): it is gone already.
                    bool present = false;
                    // Asks the register again for this ID instead of relying on the rows read at
                    // the start, which an earlier hook may have made out of date.
                    ADatabase.OBJECT_ReadLOCREGs(AProjectID, {id},
                                                 [&](const TObjectLOCRegistry&) { present = true; });
                    if (!present) continue;
                    QuarvoPtr<TYClass_QuarvoObject> object =
                        TYClass_QuarvoObject::Database_Create(&ADatabase);
                    OBJECT_LoadData(ADatabase, *object, AProjectID, id);
                    for (TYClass_Table* table : object->ObjectDataTables())
                        if (table && table->GetTableClassData())
                            table->GetTableClassData()->GObjectClassData_ObjectDeleted();
                }
        {
            TYDOUnitOfWork work(link);
            if (window) window->SetActionRes(2028);
            if (AOptions & DeleteObjectOption(doopt_CheckRemoveObjectFromGroups)) {
                IQuarvoObjectGroups* groups = QuarvoObjectGroups();
                if (!groups)
                    throw EYdoInternalError(YDO_IE_ServiceNotRegistered, QStringLiteral("DeleteResultObj"));
                for (const QString& key : {AProjectID, QStringLiteral("DBDEF")}) {
                    try {
                        TYDOUnitOfWork group(link);
                        // Takes all doomed IDs in one call per key, before the batches start.
                        groups->DeleteResultObjs(ADatabase, key, AProjectID, doomed);
                        group.Commit();
                    } catch (const std::exception&) {
                        // A group that cannot be written keeps a reference the query skips.
                    }
                }
            }
            int done = 0;
            for (const QList<qint32>& batch : batches) {
                // Counted before the batch is deleted, so the text names the objects including the
                // current batch: with 1200 objects it reads 500 / 1200, then 1000 / 1200, then
                // 1200 / 1200.
                done += static_cast<int>(batch.size());
                if (window) {
                    window->SetActionTxtInc(QStringLiteral("%1 / %2").arg(done).arg(doomed.size()));
                    if (window->CancelFlag()) {
                        // The unit rolls back: every object stays whole.
                        result.Cancelled = true;
                        // Leaves the block without a commit, even if earlier batches have already
                        // run their deletes. Deleted stays empty, and the registry updates after
                        // the unit are skipped.
                        return result;
                    }
                }
                // Measurements and documents are deleted object by object; the outer test spares
                // the loop when neither applies.
                if (measurements || DocumentsToDelete(ADatabase))
                    for (qint32 id : batch) {
                        if (measurements) ADatabase.MEASUREMENTS_DeleteObject(AProjectID, id);
                        if (DocumentsToDelete(ADatabase))
                            ADatabase.DOCUMENTS_DeleteDocumentsOfObject(AProjectID, id);
                    }
                QVariantMap params;
                const QString condition = batchCondition(batch, params);
                // Fresh command sets for each batch, as the condition and its ID list change; the
                // data rows again go before the register rows.
                TYDO_DF_ExecuteCommandSet data;
                for (const QString& t : tables)
                    link.DeleteTableData4ECS(t, condition, data, params);
                link.YDO_ExecuteCommandSet(data);
                TYDO_DF_ExecuteCommandSet regs;
                for (const QString& t : registers)
                    link.DeleteTableData4ECS(t, QLatin1Char(' ') + condition, regs, params);
                link.YDO_ExecuteCommandSet(regs);
            }
            work.Commit();
        }
        if (auto* registry = ObjectRegistryOf(ADatabase))
            for (qint32 id : doomed)
                registry->DeleteLOCRegistryItem(AProjectID, id);
        ADatabase.LastSaveObjectFailed = false;
        // Filled only after the commit, so the list never names objects that a rollback has kept.
        result.Deleted = doomed;
        return result;
    } catch (...) {
        ReRaiseQuarvoErrorRes(std::current_exception(), 2, 2029, {AObjectIDs.value(0)});
    }
}

// Deletes a project with everything stored under it. Tables are gathered from all core structures
// of the definitions and not from the types actually used, so no register read is needed. After
// the commit the registry, the open project and the project list are brought into line, in that
// order.
void TYClass_DBData_Object::PROJECT_Delete(TYClass_Database& ADatabase,
                                           const TYClass_ProjectParams& AProjectParams)
{
    // Copied first, since AProjectParams may itself be an entry of the project list, from which
    // the last step removes this project.
    const QString project = AProjectParams.PrjID();
    // The delete needs only the table; checking its whole structure on
    // every deletion cost more than deleting a small project.
    if (ADatabase.YDODatabase() &&
        !ADatabase.YDODatabase()->TableInDBExists(ADatabase.SQL_GetTableName(QStringLiteral("PRJMGR"))))
        ADatabase.PRJMAN_Prepare();
    const TQuarvoActionScope progress(true, 2321, 3, 0);
    IQuarvoActionWindow* window = QuarvoActionWindow();
    try {
        TYDOBASDatabase& link = CreateLinkOf(ADatabase);
        const bool measurements = CreateHasDataTypes(ADatabase);
        IQuarvoObjectMeasurementRecords* records = QuarvoObjectMeasurementRecords();
        // Stops before the unit begins: deleting the project without its measurements would leave
        // them behind with no owner.
        if (measurements && !records)
            throw EYdoInternalError(YDO_IE_ServiceNotRegistered, QStringLiteral("DeleteProjectMeasurements"));
        QStringList tables;
        // Collects each table once, whatever the case of its name, and only if it exists, so the
        // delete commands below need no further checks.
        const auto add = [&](const QString& APhysical) {
            if (!tables.contains(APhysical, Qt::CaseInsensitive) && link.TableInDBExists(APhysical))
                tables << APhysical;
        };
        if (auto* definitions = ObjectTypeDefinitionsOf(ADatabase))
            for (int c = 0; c < definitions->CoreStructures()->Count(); ++c) {
                const auto* s =
                    QuarvoCast<TYClass_TableStructure>(definitions->CoreStructures()->AtQuarvo(c));
                if (!s) continue;
                const QString descriptor = s->StructureDescriptor();
                add(link.YDO_GetSchemaPrefixTabName(QStringLiteral("LOC_") + descriptor));
                // The DEF_ table is included only for structures with table type 1 that are not
                // class data.
                if (s->GetDescription()->Tab_Type() == 1 && !s->GetDescription()->IsClassData())
                    add(link.YDO_GetSchemaPrefixTabName(QStringLiteral("DEF_") + descriptor));
                // Either sign of a history is enough here; add still drops the name if there is no
                // such table.
                if (s->GetDescription()->HasHistory() || s->HistoryTableFieldDefs())
                    add(link.YDO_GetSchemaPrefixTabName(QStringLiteral("HIS_") + descriptor));
            }
        for (const char* system : {"PRJDEFS", "FILREG", "PRBREG", "LOCREG"})
            add(ADatabase.SQL_GetTableName(QString::fromLatin1(system)));
        {
            TYDOUnitOfWork work(link);
            // The register entry goes in the same unit: a failed data step keeps it.
            if (window) window->SetActionRes(2033);
            link.DeleteTableData(ADatabase.SQL_GetTableName(QStringLiteral("PRJMGR")),
                                 QStringLiteral("PRJ_ID = :PRJ_ID"), {{QStringLiteral("PRJ_ID"), project}});
            if (window) window->SetActionRes(2034);
            if (IQuarvoObjectGroups* groups = QuarvoObjectGroups()) {
                TYDOUnitOfWork group(link);
                try {
                    // The -1 stands in place of an object ID and addresses the project as a whole,
                    // as in the document deletion below. Only the DBDEF key is cleaned.
                    groups->DeleteResultObj(ADatabase, QStringLiteral("DBDEF"), project, -1);
                    group.Commit();
                } catch (const std::exception&) {
                    // As for one object: a group that cannot be written is skipped.
                }
            }
            if (measurements) records->DeleteProjectMeasurements(ADatabase, project);
            TYDO_DF_ExecuteCommandSet set;
            // The condition names the project alone, so rows of all its locations go with one
            // command per table.
            for (const QString& t : tables)
                link.DeleteTableData4ECS(t, QStringLiteral("(PRJ_ID = :PRJ_ID)"), set,
                                         {{QStringLiteral("PRJ_ID"), project}});
            link.YDO_ExecuteCommandSet(set);
            if (DocumentsToDelete(ADatabase)) ADatabase.DOCUMENTS_DeleteDocumentsOfObject(project, -1);
            work.Commit();
        }
        // From here on only state in memory changes. A failed unit never gets this far, so the
        // project then stays registered, open and listed.
        if (auto* registry = ObjectRegistryOf(ADatabase)) registry->DeleteProject(project);
        if (TYClass_DatabaseProjectsCache* cache = ADatabase.GetDatabaseProjectsCache())
            ADatabase.PROJECT_Close(cache->FindProject(project));
        if (TYClass_ProjectList* list = ADatabase.GetProjectList()) list->RemoveProjectParams(project);
    } catch (...) {
        ReRaiseQuarvoErrorRes(std::current_exception(), 2, 2032, {project, AProjectParams.PrjName()});
    }
}
