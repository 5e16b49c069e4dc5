// Copying locations into a database (the same or another one) and whole
// projects. Each copied location is one unit of work: a copy that fails
// leaves nothing of itself, and a cancel keeps the locations copied so far.
#include "model/objects/access/IQuarvoObjectsAccessServices.h"
#include "model/objects/access/TY_DBData_Object.h"

#include "core/EQuarvoError.h"
#include "core/TY_Resources.h"
#include "data/database/EYdoErrors.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYClass_DatabaseProject.h"
#include "data/database/TYClass_ProjectParams.h"
#include "data/database/TYDOBASDatabase.h"
#include "data/database/TYDOUnitOfWork.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/helpers/Quarvo_ActionWindow.h"
#include "foundation/helpers/Quarvo_Dates.h"
#include "model/dbobjecttypes/TQuarvoObjectTypeDatabaseServices.h"
#include "model/objects/TY_QuarvoObjectParams.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"

#include <QDate>

namespace {

// Holds the installed formula service as a plain pointer that nothing here deletes. It is null
// until SetQuarvoObjectFormulas is called, and OBJECT_InsertCopy then stores copies without
// recalculating them.
IQuarvoObjectFormulas* GObjectFormulas = nullptr;

// Turns a missing connection into an EQuarvoError, so the callers can use the returned reference
// without a null test of their own.
TYDOBASDatabase& CopyLinkOf(TYClass_Database& ADatabase)
{
    TYDOBASDatabase* link = ADatabase.YDODatabase();
    if (!link) throw EQuarvoError::CreateStr(QStringLiteral("iError: {TYDOBASDatabase}"));
    return *link;
}

// The register key of a copy: the given ID unchanged, else the project's
// next free one; inside the open unit, with the new row's stamp.
qint32 CopyInsertGivenKey(TYClass_Database& ADatabase, const QString& AProjectID, qint32 AObjectID,
                          const QString& AObjectType, const TObjectLOCStamp& AStamp)
{
    // Writes only the key, the type and the stamp; OBJECT_InsertCopy fills INVID and the rest of
    // the row later in the same unit.
    const QString table = ADatabase.SQL_GetTableName(QStringLiteral("LOCREG"));
    QString columns, values;
    QVariantMap params{{QStringLiteral("PRJ_ID"), AProjectID},
                       {QStringLiteral("LOCID"), AObjectID},
                       {QStringLiteral("LOCTYPE"), AObjectType}};
    // The column and value texts start with their own comma, so a stamp without parts leaves both
    // empty and the statement below is still a valid insert of three columns.
    TYClass_DBData_Object::AddStampToInsert(AStamp, columns, values, params);
    // The three-argument arg() replaces its markers in one pass, so text put in for one marker is
    // not searched for the next. The values themselves are bound, not written into the statement.
    CopyLinkOf(ADatabase).ExecuteSQL(
        QStringLiteral("INSERT INTO %1 (PRJ_ID,LOCID,LOCTYPE%2) VALUES (:PRJ_ID,:LOCID,:LOCTYPE%3)")
            .arg(table, columns, values),
        params);
    return AObjectID;
}

}  // namespace

// The caller keeps ownership: the service must live until another one, or null, is set in its
// place.
void SetQuarvoObjectFormulas(IQuarvoObjectFormulas* AService)
{
    GObjectFormulas = AService;
}

IQuarvoObjectFormulas* QuarvoObjectFormulas()
{
    return GObjectFormulas;
}

namespace {

// Documents are copied when the source keeps an archive, the program has
// the archive's services and the destination may hold documents.
bool CopyDocumentsTo(TYClass_Database& Source, TYClass_Database& Destination)
{
    // The tests run from left to right and stop at the first that fails, so the destination is
    // asked last.
    return Source.FHasDocumentTables && QuarvoDatabaseServices<IQuarvoDocumentServices>() &&
           Destination.DOCUMENTS_CanUse();
}

}  // namespace

// Stores the object under a new key by rewriting the object itself: its parent, project, ID and
// links become those of the copy. The order is fixed: structure work before the unit, then the
// register key, since the tables need the final ID, then formulas, register row and tables, and
// the commit last. A rollback restores the database only; the object in memory keeps the changes
// made so far.
qint32 TYClass_DBData_Object::OBJECT_InsertCopy(TYClass_Database& ADestination, TYClass_QuarvoObject& AObject,
                                                TFormulaCalculationOptions AFormulaOptions,
                                                quint32 AAddOptions, qint32 AObjectID,
                                                const QString& AProjectID)
{
    // Read before anything changes the object, so that the 2035 line in the handler names the
    // location as the caller knew it.
    const QString longName = AObject.GENDATA_GetLongName();
    try {
        TYDOBASDatabase& link = CopyLinkOf(ADestination);
        // Inside a caller's unit no DDL can run: the caller prepared the
        // structure before it opened the unit.
        const bool ownUnit = link.TransactionDepth() == 0;
        if (ownUnit && AProjectID.isEmpty()) ADestination.STRUCTURE_PrepareDatabase();
        // A given project can be refused here, before anything is written. With an empty project
        // ID the project is not known yet, and the same test follows once the key is drawn.
        if (!AProjectID.isEmpty()) {
            if (!ADestination.PROJECT_CanAddObjects(AProjectID)) throw EQuarvoError::CreateRes(2011);
            ADestination.PROJECT_Needed(AProjectID);
        }
        const QString type = AObject.ObjectDescriptor();
        if (ownUnit) ADestination.OBJECTTYPE_CheckObjectTypeLOCTables(type);
        // Taken before the unit because making a stamp may add columns to the register. The same
        // stamp goes into the new row and, after the commit, into the object.
        const TObjectLOCStamp stamp = ADestination.OBJECT_NewLOCStamp();
        QString project = AProjectID;
        qint32 id = 0;
        bool version = false;
        {
            TYDOUnitOfWork work(link);
            // A wanted ID counts only together with a project. ID 17 with a project is inserted as
            // 17; ID -1, or 17 with an empty project, goes to OBJECT_InsertRegisterKey, which
            // picks the ID and in the second case also sets the project.
            id = AObjectID >= 1 && !project.isEmpty()
                     ? CopyInsertGivenKey(ADestination, project, AObjectID, type, stamp)
                     : OBJECT_InsertRegisterKey(ADestination, project, type, stamp);
            // The register row already exists at this point; the throw leaves the unit uncommitted
            // and so takes the row back.
            if (AProjectID.isEmpty() && !ADestination.PROJECT_CanAddObjects(project))
                throw EQuarvoError::CreateRes(2011);
            // The writer stores changed tables only. An object just loaded has none marked, so
            // without this the copy could have a register row but miss its data.
            AObject.TABLES_SetAllUpdStatus();
            AObject.ParentQuarvo = &ADestination;
            AObject.INVID_ChangeINVID(project, id);
            // Option 0 is bit value 1. When set, the tables of the structures returned for 12 are
            // dropped from the copy; otherwise the links are moved to the new project and ID.
            if (AAddOptions & AddObjectOption(ObjectOption_RemoveLink)) {
                for (const TYClass_TableStructure* s : AObject.ObjectTypeCoreStructures(12))
                    AObject.TABLES_DeleteTable(s->StructureDescriptor());
            } else {
                AObject.INVID_ChangeLinks(project, id);
            }
            AObject.Params()->SetProjectID(project);
            AObject.Params()->SetLocationID(quint32(id));
            AObject.Runtime.CreateDate = QuarvoToday().toString(QStringLiteral("yyyyMMdd"));
            AObject.RUNTIME_PrepareClassObjects(true);
            // Requested by PROJECT_CopyObjects when source and destination are the same database,
            // where the original stays beside its copy.
            if (HasFormulaCalculationOption(AFormulaOptions, trecfcopt_ObjectNewGUIDs))
                AObject.TABLES_BeforeDuplicateObject();
            // Runs after the new key is in place and before the save, so that results are stored
            // with the copy. Without an installed service the step is left out.
            if (IQuarvoObjectFormulas* formulas = QuarvoObjectFormulas())
                formulas->CalculateObjectFormulas(AObject, AFormulaOptions);
            AObject.TABLES_CalculateUpdated();
            // OBJECT_LOCREGCmd finds its row by INVID, which the key insert did not set. This
            // statement finds the row by project and ID and gives it the INVID; without it the
            // update below would have no row to match.
            link.ExecuteSQL(
                QStringLiteral("UPDATE %1 SET INVID = :INVID WHERE PRJ_ID = :PRJ_ID AND LOCID = :LOCID")
                    .arg(ADestination.SQL_GetTableName(QStringLiteral("LOCREG"))),
                {{QStringLiteral("INVID"), AObject.INVID_GetLocationINVID()},
                 {QStringLiteral("PRJ_ID"), project},
                 {QStringLiteral("LOCID"), id}});
            OBJECT_LOCREGCmd(ADestination, AObject, tecmd_update);
            // The register row has just been written, so the mark is cleared to keep
            // SaveObjectInUnit from writing it again.
            AObject.Runtime.LocRegUpdate = false;
            // Set before the save, so that an exception on the way to the commit leaves it
            // standing.
            ADestination.LastSaveObjectFailed = true;
            version = SaveObjectInUnit(ADestination, AObject, SaveLOCOption(slo_History));
            work.Commit();
        }
        // The object is now the new row's.
        SetObjectStamp(AObject, stamp);
        AfterObjectSaved(ADestination, AObject, version);
        return id;
    } catch (...) {
        // The unit left nothing of the copy behind: no delete to undo it.
        EQuarvoError error = BuildReRaisedQuarvoError(std::current_exception(), 0, QString());
        throw EQuarvoError::CreateEResFmt(error, 2035, {longName});
    }
}

qint32 TYClass_DBData_Object::OBJECT_Add(TYClass_Database* ASource, TYClass_Database& ADestination,
                                         TYClass_QuarvoObject& AObject, const QString& ADestinationProjectID,
                                         quint32 AOptions, TFormulaCalculationOptions AFormulaOptions,
                                         const QStringList& ASourceObjectTypes, qint32* ACopyID,
                                         bool AInCallersUnit)
{
    // Both keys must be read now, because OBJECT_InsertCopy overwrites them in the object, and
    // documents and measurements are looked up under the source key.
    const QString sourceProject = AObject.ProjectID();
    const qint32 sourceObject = AObject.ObjectID();
    TYDOBASDatabase* destination = ADestination.YDODatabase();
    // In a database with unique location IDs the given project is ignored; the empty ID makes
    // OBJECT_InsertCopy draw one. That is why the later calls ask AObject.ProjectID() for the
    // destination project.
    const QString project =
        destination && destination->GetUniqueLocationID() ? QString() : ADestinationProjectID;
    const qint32 wanted = (AOptions & AddObjectOption(ObjectOption_UseObjectID)) ? sourceObject : -1;
    const qint32 id = OBJECT_InsertCopy(ADestination, AObject, AFormulaOptions, AOptions, wanted, project);
    // Set before documents and measurements are copied, as either can still raise after the copy
    // is stored.
    if (ACopyID) *ACopyID = id;
    if (!ASource || (!AInCallersUnit && QuarvoActionCancelled())) return id;
    if ((AOptions & AddObjectOption(DocumentOption_HandleDocuments)) &&
        CopyDocumentsTo(*ASource, ADestination))
        ADestination.DOCUMENTS_CopyADCs(*ASource, ADestination, sourceProject, AOptions, id, sourceObject,
                                        AObject.ProjectID());
    if ((AOptions & AddObjectOption(MeasurementOption_HandleMeasurements))) {
        IQuarvoObjectMeasurementRecords* records = QuarvoObjectMeasurementRecords();
        // Raised only when measurements were asked for. Without a unit of the caller the copy is
        // already committed here and stays.
        if (!records)
            throw EYdoInternalError(YDO_IE_ServiceNotRegistered, QStringLiteral("CopyObjectMeasurements"));
        records->CopyObjectMeasurements(*ASource, ADestination, sourceProject, sourceObject,
                                        AObject.ProjectID(), id, AOptions, ASourceObjectTypes);
    }
    return id;
}

bool TYClass_DBData_Object::PROJECT_CopyObjects(TYClass_Database& ASource, TYClass_Database& ADestination,
                                                const QString& ASourceProjectID,
                                                const QString& ADestinationProjectID, quint32 AOptions,
                                                const QStringList& ARemoveLayerVersions, int* ACopied)
{
    TFormulaCalculationOptions formulas = FormulaCalculationOption(trecfcopt_ObjectTable);
    // A copy within one database would otherwise repeat the GUIDs of its originals.
    if (&ASource == &ADestination) formulas |= FormulaCalculationOption(trecfcopt_ObjectNewGUIDs);
    QuarvoPtr<TYClass_Table> locations = TY_Quarvo::CreateRoot<TYClass_Table>();
    ASource.PROJECT_GetLocationList(ASourceProjectID, *locations);
    const TQuarvoActionScope progress(true, 2363, locations->GetRecordCount(), 1);
    IQuarvoActionWindow* window = QuarvoActionWindow();
    const int idField = locations->FindFieldIndex(QStringLiteral("LOCID"));
    const int nameField = locations->FindFieldIndex(QStringLiteral("LONGNAME"));
    const int total = locations->GetRecordCount();
    int copied = 0;
    if (ACopied) *ACopied = 0;
    for (int i = 0; i < total; ++i) {
        if (QuarvoActionCancelled()) return false;
        const TYClass_Record* row = locations->GetRecord(i);
        const QString name = row->GetValue(nameField);
        if (window) window->SetActionTxtInc(name);
        try {
            QuarvoPtr<TYClass_QuarvoObject> object = TYClass_QuarvoObject::Database_Create(&ASource);
            OBJECT_LoadData(ASource, *object, ASourceProjectID, row->GetValueInt(idField));
            // Such an object is loaded only to learn its kind, then passed over. It moves the
            // progress but not the count, so copied can end below total without any failure.
            if (object->MORVEL_IsResultObject()) continue;
            if (!ARemoveLayerVersions.isEmpty()) object->LAYERS_RemoveVersions(ARemoveLayerVersions);
            // The structure first: DDL commits on some systems and cannot
            // run inside the object's unit.
            OBJECT_PrepareLinkedObjectTypes(ADestination, object->ObjectDescriptor(),
                                            ObjectTypeDefinitionsOf(ASource), 0, 0, 0, ADestinationProjectID);
            QuarvoPtr<TYClass_QuarvoObject> target;
            TYClass_QuarvoObject* stored = object.get();
            // Within one database the loaded object is itself rewritten into the copy. Between
            // databases a second object is built on the destination's definitions.
            if (&ASource != &ADestination) {
                auto* definitions = ObjectTypeDefinitionsOf(ADestination);
                if (!definitions)
                    throw EQuarvoError::CreateStr(QStringLiteral("iError: {IQuarvoObjectTypeServices}"));
                // The destination's own versions of the type receive the data by field name.
                target = TYClass_QuarvoObject::Database_Create(&ADestination);
                // The target gets the source's project and ID on purpose: OBJECT_Add reads them
                // from the object to find the documents and measurements in the source.
                target->RUNTIME_InitialisationNewInProject(object->ProjectID(), object->ObjectID(),
                                                           object->ObjectDescriptor(), *definitions);
                // Tables the destination's type does not define are left out, so their data is not
                // copied.
                for (TYClass_Table* table : object->ObjectDataTables())
                    if (table && target->TABLES_HasDataStructure(table->TableDescriptor()))
                        target->TABLES_AssignDataByFieldName(*object, table->TableDescriptor(), nullptr,
                                                             table->TableDescriptor());
                target->TABLES_AssignClassData(*object);
                target->Runtime.LocRegOptions = object->Runtime.LocRegOptions;
                stored = target.get();
            }
            // These checks may change the structure, so they stand before the unit.
            // OBJECT_InsertCopy skips its own type check once it finds a transaction open.
            ADestination.OBJECTTYPE_CheckObjectTypeLOCTables(stored->ObjectDescriptor());
            ADestination.OBJECT_CheckLOCREGStampColumns();
            // The location with its measurements is one unit: a failure
            // leaves nothing of it, the ones before stay whole.
            TYDOUnitOfWork work(CopyLinkOf(ADestination));
            // The last argument tells OBJECT_Add that a unit is open. Its own unit then becomes a
            // savepoint, and a cancel waits for the next turn of the loop.
            OBJECT_Add(&ASource, ADestination, *stored, ADestinationProjectID, AOptions, formulas, {},
                       nullptr, true);
            work.Commit();
        } catch (...) {
            const EQuarvoError error = BuildReRaisedQuarvoError(std::current_exception(), 0, QString());
            // Two lines are added, the inner one first. If the third of 10 locations fails after
            // two were stored, 2035 names "3 (name)" and 1441 reports 2 of 10.
            const EQuarvoError named = EQuarvoError::CreateEResFmt(
                error, 2035, {QString::number(i + 1) + QStringLiteral(" (") + name + QLatin1Char(')')});
            throw EQuarvoError::CreateEResFmt(named, 1441, {copied, total});
        }
        ++copied;
        if (ACopied) *ACopied = copied;
    }
    // A cancel during the last location also gives false, although every location may be stored;
    // PROJECT_Copy then leaves out the steps that follow.
    return !QuarvoActionCancelled();
}

// Runs the stages in order and asks for a cancel between them; what earlier stages stored stays.
// The object types choose only whose defaults are copied, not which locations. A cancel returns
// normally, so the caller learns of it from the cancel flag or from ACopied.
void TYClass_DBData_Object::PROJECT_Copy(TYClass_Database& ASource, TYClass_Database& ADestination,
                                         const QString& ASourceProjectID,
                                         const QString& ADestinationProjectID,
                                         const QStringList& AObjectTypes,
                                         const QStringList& ARemoveLayerVersions, quint32 AOptions,
                                         int* ACopied)
{
    if (!PROJECT_CopyObjects(ASource, ADestination, ASourceProjectID, ADestinationProjectID, AOptions,
                             ARemoveLayerVersions, ACopied))
        return;
    if (QuarvoActionCancelled()) return;
    LOCDEF_CopyDefaults(ASource, ADestination, ASourceProjectID, ADestinationProjectID, AObjectTypes);
    if (QuarvoActionCancelled()) return;
    {
        const TQuarvoActionScope progress(true, 2373, 1, 0);
        ADestination.QUERY_CopyDEFs(ASource, ASourceProjectID, ADestinationProjectID);
    }
    if (QuarvoActionCancelled()) return;
    // The project's own documents; its locations' came with them.
    if ((AOptions & AddObjectOption(DocumentOption_HandleDocuments)) &&
        CopyDocumentsTo(ASource, ADestination))
        ADestination.DOCUMENTS_CopyADCs(ASource, ADestination, ASourceProjectID, 0, -1, -1,
                                        ADestinationProjectID);
}

// Creates the project in the destination from a copy of the source's parameters, which itself
// stays unchanged, and then fills it through PROJECT_Copy.
void TYClass_DBData_Object::PROJECT_CopyToSendData(TYClass_Database& ASource, TYClass_Database& ADestination,
                                                   const TYClass_ProjectParams& ASourceProject,
                                                   quint32 AOptions)
{
    QuarvoPtr<TYClass_ProjectParams> params = TY_Quarvo::CreateRoot<TYClass_ProjectParams>();
    params->AssignClass(&ASourceProject);
    params->SetPrjDatabaseName(ADestination.DatabaseName());
    ADestination.PROJECT_Create(*params);
    TYClass_DatabaseProject* project = ADestination.PROJECT_Needed(params->PrjID());
    // Closes the project when the method is left, also by an exception from one of the copy steps
    // below.
    struct TCloseProject {
        TYClass_Database& Database;
        TYClass_DatabaseProject* Project;
        ~TCloseProject() { Database.PROJECT_Close(Project); }
    } close{ADestination, project};
    // Done once for the whole project, before PROJECT_Copy brings the measurements themselves.
    if (AOptions & AddObjectOption(MeasurementOption_HandleMeasurements))
        ADestination.MEASUREMENTS_AddDataTypes(ASource, ASourceProject.PrjID());
    QStringList types;
    ASource.OBJECTTYPE_GetObjectTypes(types, ASourceProject.PrjID());
    PROJECT_Copy(ASource, ADestination, ASourceProject.PrjID(), params->PrjID(), types, {}, AOptions);
}
