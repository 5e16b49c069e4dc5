// One configured database as the program works with it: its physical
// connection with the settings, its opening (the system tables, the version
// record, the user rights of SYS_RIGHTS), what its state allows, its system
// tables, and the operations of the subsystems built on top of the database
// layer, which forward to their registered services
// (IQuarvoDatabaseServices.h).
//
// The database object lives in the application's list of databases from the
// configuration's reading to the next; it is stored by no file (only its
// name is a property). Everything runs on the user-interface thread.
#pragma once

#include "core/TY_Quarvo.h"
#include "data/database/IQuarvoDatabaseServices.h"
#include "data/database/TObjectLOCRegistry.h"
#include "data/database/TYDO_RowTypes.h"
#include "data/database/TYDO_Types.h"

#include <QDateTime>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <functional>
#include <memory>
#include <optional>

class TYClass_DatabaseProject;
class TYClass_DatabaseProjectsCache;
class TYClass_DatabaseSettings;
class TYClass_ProjectParams;
class TYClass_ProjectList;
class TYClass_Table;
class TYClass_TableStructure;
class TYClass_UserRights;
class TQuarvoStream;
class TYDOBASDatabase;
class TYDO_DF_DataRecords;
class TYE_CustomListViewHandler;
enum TYDO_ExecuteCommandType : quint8;

// The clock of a database's project manager: new project IDs and creation
// dates come from it. An invalid time is a clock that failed.
using TQuarvoProjectClock = std::function<QDateTime()>;

// The status flags of a database: whole numbers of its kind-5 rights, OR-ed.
enum TQuarvoDatabaseStatusFlag : quint32 {
    dbsf_ReadOnly = 1u << 0,            // as a connection with "ReadOnly=True"
    dbsf_QueriesOnly = 1u << 1,         // queries run; object and measurement data are not edited
    dbsf_NoNewObjects = 1u << 2,        // existing objects are edited, none are added
    dbsf_NoProjectCopy = 1u << 3,       //
    dbsf_NoProjectCreate = 1u << 4,     //
    dbsf_NoProjectDelete = 1u << 5,     //
    dbsf_DocumentsReadOnly = 1u << 6,   //
    dbsf_NoDataTypeManager = 1u << 7,   //
    dbsf_UserRightsRequired = 1u << 8,  // the login must have rows of its own in SYS_RIGHTS
};

// How far QuarvoOpen goes: all of it, or as far as the object-type update
// needs (connection, system tables, version and rights).
enum TQuarvoOpenMode : quint8 { qom_Full = 0, qom_ObjectTypeUpdate = 1 };
// Options of QuarvoOpen, a set of bits.
enum TQuarvoOpenFlag : quint32 {
    qof_SkipLogin = 1u << 0,   // no login dialog: the stored or given login only
    qof_SkipRights = 1u << 1,  // SYS_RIGHTS is not read
};

// The version a new database gets, the highest any part of the program
// writes; a database of a higher version opens read-only.
inline constexpr qint32 QuarvoDatabaseVersion = 3;
// INFO_DEF of the version row of SYS_SYSINFO.
inline const QString QuarvoDatabaseVersionInfoDef = QStringLiteral("DBVERSION");

// One system table of a database: the descriptor of its built-in structure,
// its name (without the table prefix), the built-in structures that extend
// it, and the columns of its unique index (none: no index).
struct TQuarvoSystemTable {
    QString Descriptor;
    QString TableName;
    QStringList Extensions;
    QStringList UniqueIndex;
    // Made by STRUCTURE_PrepareDatabase (SYS_RIGHTS is the administrators').
    bool Prepared = true;
};

// The system tables of a database, in the order STRUCTURE_PrepareDatabase
// makes them.
const QList<TQuarvoSystemTable>& QuarvoSystemTables();
// The system table of that descriptor (case ignored), or null.
const TQuarvoSystemTable* FindQuarvoSystemTable(const QString& Descriptor);

#define TYClass_Database_ITEMS(X) X(VALUE, 1, TY_PropertyString, String, DatabaseName, SetDatabaseName, "")

class TYClass_Database : public TY_Quarvo {
    QUARVO_CLASS(TYClass_Database, TY_Quarvo)
    QUARVO_ITEMS(TYClass_Database)
    void InitProperties() override;
    void InitRuntime() override;
    // Closes the connection and frees what the database holds.
    void DoneRuntime() override;
    QString GetUserClassName() const override { return DatabaseName(); }
    qint32 GetImageIndex() const override;

    // ---- The physical connection --------------------------------------------------------
    // The physical database object of that kind, named by the configured name
    // (the key of its settings); one made before is freed.
    void INIT_CreatePhysicalLink(TYDO_DataBaseType Kind, const QString& Name);
    // The physical connection; null before INIT_CreatePhysicalLink.
    TYDOBASDatabase* YDODatabase() const { return FYDODatabase.get(); }
    // Its settings; null without a connection.
    TYClass_DatabaseSettings* Settings() const;
    bool IsOpen() const;

    // ---- Opening and closing ------------------------------------------------------------
    // Both open through one routine: the settings are read when the
    // connection string is empty (a settings file that cannot be loaded
    // raises its lines), the connection is made, the system tables are
    // looked at, the version record and the user rights are read, and the
    // subsystems' checks run (each only while its service is registered).
    // Any failure closes the database again and passes on. True when the
    // database is open; false when a check refused it (it is closed then).
    //
    // The form with a login stores it in the settings first (for this run).
    bool INIT_OpenPhysicalLink();
    bool INIT_OpenPhysicalLink(const QString& UserName, const QString& Password, bool SkipLogin);
    // With a file name the database is that file (an MS Access file read
    // only, any other a SQLite file).
    bool QuarvoOpen(TQuarvoOpenMode Mode = qom_Full, const QString& FileName = QString(), quint32 Flags = 0);
    // Opens as far as the object-type update needs and fills
    // ObjectTypeUpdates through the object-type services.
    void QuarvoOpenObjectTypeUpdate();
    // Closes the connection; the state read at the opening goes.
    void QuarvoClose();

    // Shown in the object manager: not hidden by the configuration, and
    // allowed to the current user when the settings' user restriction is on.
    bool GetYOMVisible() const;
    void SetYOMVisible(bool Value) { FYOMVisible = Value; }

    // ---- User rights ----------------------------------------------------------------------
    // Created with the database and freed with it.
    TYClass_UserRights* UserRights() const { return FUserRights.get(); }
    // Reads SYS_RIGHTS (unless Skip, and only when the table exists): the
    // rows of "ALLUSERS" by RIGHT_ID, then those of the connection's object
    // owner, both bound; then ApplyRights.
    void ReadRights(bool Skip = false);
    // The rows read into the rights; each kind-5 value (a whole number, 0
    // when it is none) is OR-ed into the status flags and a kind-6 value
    // becomes the project list's data source. Raises 3612 (database name,
    // owner), an empty line and 2909 when rights are required and the owner
    // has no rows. Null AllUsersRows: the table was not read.
    void ApplyRights(const TYDO_DF_DataRecords* AllUsersRows, const TYDO_DF_DataRecords* OwnerRows);

    // ---- State --------------------------------------------------------------------------------
    // The status flags of the connection (TQuarvoDatabaseStatusFlag).
    quint32 StatusFlags() const;
    bool HasStatusFlag(TQuarvoDatabaseStatusFlag Flag) const { return (StatusFlags() & Flag) != 0; }
    bool INFO_StateIsReadOnly() const;
    bool INFO_StateQueriesOnly() const { return HasStatusFlag(dbsf_QueriesOnly); }
    bool INFO_ObjectDataReadOnly() const { return INFO_StateIsReadOnly() || INFO_StateQueriesOnly(); }
    bool INFO_AllowAddObject() const
    {
        return !INFO_ObjectDataReadOnly() && !HasStatusFlag(dbsf_NoNewObjects);
    }
    bool INFO_AllowDuplicateObject() const { return INFO_AllowAddObject(); }
    bool INFO_AllowProjectCreate() const
    {
        return !INFO_StateIsReadOnly() && !HasStatusFlag(dbsf_NoProjectCreate);
    }
    bool INFO_AllowProjectDelete() const
    {
        return !INFO_StateIsReadOnly() && !HasStatusFlag(dbsf_NoProjectDelete);
    }
    bool INFO_StateAllowCopyProject() const { return !HasStatusFlag(dbsf_NoProjectCopy); }
    bool INFO_StateAllowDataTypeManager() const
    {
        return !INFO_StateIsReadOnly() && !HasStatusFlag(dbsf_NoDataTypeManager);
    }
    bool INFO_DocumentsReadOnly() const
    {
        return INFO_StateIsReadOnly() || HasStatusFlag(dbsf_DocumentsReadOnly);
    }
    bool INFO_StateNeedUserRights() const { return HasStatusFlag(dbsf_UserRightsRequired); }
    // The value "DetailsInObjectManager" of the registry key "Database\" +
    // name; true when it cannot be read.
    bool INFO_DetailsInObjectManager() const;
    // The query groups the tree shows, values of the same key (true when
    // they cannot be read): "QShowLocationTypes" the objects node (the
    // query group of the object types) and "QShowMesPointTypes" the
    // measuring-points node below the database and its projects,
    // "QShowDBConfig" the system queries an administrator stored for the
    // whole database (node kind yqqn_Database) below the database node.
    bool INFO_ShowLocationTypeQueries() const;
    bool INFO_ShowMesPointTypeQueries() const;
    bool INFO_ShowDatabaseAdminQueries() const;
    // The database has no location register yet (the table LOC_LOCREG is
    // missing). Raises when the database is not open.
    bool INFO_IsEmptyDatabase();
    // The version record read at the opening (0 without one or when it is
    // no number).
    qint32 DatabaseVersion() const { return FDatabaseVersion; }
    // Whether every condition line holds; an empty list holds. A line is key
    // "=" value; keys are compared without regard to case: "Username" (the
    // object owner), "WORKSTATIONLOGIN" (the workstation login) and
    // "ADOConnectionHas" (a text the connection string contains) compare
    // without regard to case too; any other key (object and data types) is
    // answered by the object-type services, and does not hold without them.
    // Empty lines are skipped; a line without "=" does not hold.
    bool INFO_CheckConfigConditions(const QStringList& Conditions) const;
    // Appends the parameter text of a plug-in: "[Params]", "Database=" +
    // name (for SQL Server ":" + the connection string without its
    // password), "Username=", "Password=", "Owner=" (the schema), "Module=",
    // with a solution design "SolutionName=" and "SolutionVersion=", an
    // empty line, "[Objects]" and one line per object ID. The password goes
    // only into this text, which only the plug-in reads.
    void INFO_GetPluginParams(QStringList& Params, const QStringList& ObjectIDs, const QString& Module) const;

    // ---- System tables -------------------------------------------------------------------------
    // The table of a system structure's descriptor with the schema owner and
    // the table prefix; internal error 15 for another descriptor.
    QString SQL_GetTableName(const QString& Descriptor) const;
    // The database's structure of a system table: the built-in one with its
    // extensions; null for an unknown descriptor.
    QuarvoPtr<TYClass_TableStructure> DatabaseSystemStructure(const QString& Descriptor) const;
    // Gives the table the database's structure of that descriptor; false
    // (and the table unchanged) when it is unknown.
    bool TABLE_SetStructureFromDatabaseStructure(const QString& Descriptor, TYClass_Table* Table) const;
    // A new run-time table with the fields of that structure (an empty
    // structure when it is unknown).
    QuarvoPtr<TYClass_Table> TABLE_CreateFromSystemStructure(const QString& Descriptor) const;
    // Creates the missing system tables of the database with their unique
    // indexes (SYS_RIGHTS excepted) and, in a new database, writes the
    // version record; the database layer's errors pass on.
    void STRUCTURE_PrepareDatabase();
    // Writes the version row of SYS_SYSINFO (INFO_DEF "DBVERSION") with that
    // value, in one transaction.
    void SYSINFO_WriteDBVersion(qint32 Value);
    // The version row's value; 0 without the table or row, or when it is no
    // number.
    qint32 SYSINFO_ReadDBVersion();

    // ---- Projects -------------------------------------------------------------------------------
    // The projects of "LOCPRMGR" this user may see, read when first asked
    // after the opening and kept until the close; an empty list without the
    // table. Raises when the database is not open.
    TYClass_ProjectList* GetProjectList();
    // The next GetProjectList reads "LOCPRMGR" again (changed view settings
    // take effect at once on an open database).
    void ForgetProjectList();
    // The parameters of an open project (as its rights left them), else of
    // the project list (case ignored); null without either.
    const TYClass_ProjectParams* PROJECT_FindParams(const QString& ProjectID);
    // Fills List anew from "LOCPRMGR": each ID upper-cased and padded on the
    // left with "?" to six characters (kind-7 rights name projects in that
    // form), the options as the rights give them; a project the rights hide
    // and a row whose ID is longer than six characters are left out. A
    // date that is no date reads as 0, an option that is no number as 0.
    // The values of the columns after PRJ_PATH (but QUARVOGUID) become the
    // extended parameters, in column order. Only the rows that meet the
    // user's "ProjectListWhere" are read: the condition as he typed it, run
    // as one statement inside a read-only unit. A condition the database
    // refuses (or that is no single read) is shown once through the UI
    // bridge's UIOnShowException and leaves the list empty; without that
    // event the error passes on. The order is that of PRJMAN_GetOrder.
    void PRJMAN_ReadProjectList(TYClass_ProjectList& List);
    // The value "ProjectListOrder" of the registry key "Database\" + name:
    // 0 ID, 1 name, 2 alias, 5 author, 6 creation date; any other value,
    // and a missing one, is 1.
    qint32 PRJMAN_GetOrder() const;
    // The value "ProjectListVisual" of that key, read alike: the field a
    // project node shows.
    qint32 PRJMAN_GetCaption() const;
    // The texts "ProjectListWhere" (a condition the user wrote to limit the
    // projects listed) and "VisualDefinition" (a combination of project
    // fields for the node text) of that key; empty when they cannot be read.
    QString PRJMAN_GetWhere() const;
    QString PRJMAN_GetVisDef() const;
    // The node text of a project: a non-empty "VisualDefinition" with each
    // of the words "ID", "Name", "Alias", "Date" and "Author" replaced by the
    // project's value (in one pass: a value is never replaced again), else
    // the field of "ProjectListVisual".
    QString PRJMAN_GetYOMNodeText(const TYClass_ProjectParams& Params) const;
    // Fills the list view with the project list, in its order: one item per
    // project carrying its parameters, captioned by PRJMAN_GetYOMNodeText,
    // with the project ID as its first sub-item.
    void PRJMAN_FillProjectListView(TYE_CustomListViewHandler& Handler);
    // The database has the extended project manager: its "LOCPRMGR" has the
    // extension fields (HasExtendPrMgr_ZarviE). Read once per opening; false
    // while the database is closed or has no such table.
    bool GetHasZARVIEProjectManager();
    // Makes sure "LOCPRMGR" exists with the structure "PRJMGR" and the
    // column QUARVOGUID (extended by the extension fields when it has them
    // already), as one DDL unit; raises 1984 over the cause when that fails.
    void PRJMAN_Prepare();
    // A six-character ID from the seconds since 2005-01-01 00:00 local time
    // by the clock: base 35 ("0"-"9", "A"-"Y"), least significant digit
    // first, cut to six and padded on the right with "0"; "030164" when the
    // clock fails or lies before that day.
    QString PRJMAN_GeneratePrjID() const;
    // Checks and fills the parameters of a new project without touching the
    // database, and never raises: the error text is cleared, then set on
    // failure (false). The ID is the given one or, when empty, a generated
    // one, and must be exactly six of "A"-"Z" and "0"-"9" (2005); the name
    // (2007, 5296 in the extended layout) and the author (2008) must not be
    // empty once trimmed. The parameters get the ID, name, author, alias,
    // options 0, the clock's day, the database name, a new GUID and, in the
    // extended layout only, the extended list in the order of
    // TQuarvoEnhancedProjectParam (else an empty list).
    bool PRJMAN_PrepareProjectParams(TYClass_ProjectParams& Params, const QString& ProjectID,
                                     QString& ErrorText, const QString& LTPCode,
                                     const QString& ContractorCode, const QString& ClientCode,
                                     const QString& PositionCode, const QString& Client, const QString& Title,
                                     const QString& Report, const QString& Alias, const QString& Author,
                                     const QString& Name);
    // Whether "LOCPRMGR" has a row of that ID (case ignored; the "?" of a
    // padded ID stand for the characters the stored ID lacks). False
    // without the table.
    bool PRJMAN_PrjIdExists(const QString& ProjectID);
    // tecmd_update writes name, alias, author and the extended values into
    // the project's row (in one transaction) and into its entries in the
    // project list and the cache; false, with nothing written, when the
    // table has no row of that ID. The options are not written: as read
    // they carry the rights' changes. The database's errors pass on.
    // Any other command is refused (EArgumentOutOfRange): projects are
    // created by PROJECT_Create.
    bool PRJMAN_HandleProjectParams(TYDO_ExecuteCommandType Command, const TYClass_ProjectParams& Params);
    // The clock of PRJMAN_GeneratePrjID and of the creation date; an empty
    // function restores the system clock.
    void SetProjectClock(TQuarvoProjectClock Clock) { FProjectClock = std::move(Clock); }
    QDateTime ProjectClockNow() const;
    // Creates the project under the progress window (2365): the system
    // tables of an empty database and the project manager table first (DDL
    // of their own), then, in one transaction, the check that no row has
    // the ID (1986) and the insert of its row (PRJ_TYPE "P", PRJ_PATH the
    // database name, QUARVOGUID the project's GUID or a new one, the
    // extended values in the columns after PRJ_PATH); then a copy joins the
    // project list. An empty ID is generated first and an ID that is not six
    // of "A"-"Z" and "0"-"9" refused (2005). Params get the ID, GUID and
    // database name written. Every failure raises 1990 (ID and name) over
    // its cause and leaves neither a row nor a list entry.
    void PROJECT_Create(TYClass_ProjectParams& Params);
    // The project's locations of LOC_LOCREG into the table (its fields
    // replaced): LOCID, LOCTYPE and LONGNAME, ordered by LOCID.
    void PROJECT_GetLocationList(const QString& ProjectID, TYClass_Table& Table);
    // The customer's project information: the configured procedure
    // (ZIRV_ZUV_Procedure, a plain name) runs on a connection opened from
    // ZIRV_ZUV_FireDACConnection with the project ID bound, and the columns
    // of its first row are appended to the extended parameters, in column
    // order. Nothing is added without both settings or without a row;
    // the connection's errors pass on.
    void PROJECT_GetZIRV_ZUV_Info(TYClass_ProjectParams& Params);
    // The projects this database has opened, made when first asked and
    // emptied by the close.
    TYClass_DatabaseProjectsCache* GetDatabaseProjectsCache();
    // The open project of that ID (case ignored), else the one of the
    // project list opened; null when the list has no such project.
    TYClass_DatabaseProject* PROJECT_Needed(const QString& ProjectID);
    // A new project in the cache with a copy of Params (not yet opened).
    TYClass_DatabaseProject* PROJECT_Add(const TYClass_ProjectParams& Params);
    // Opens a project of the cache: its objects are registered and its
    // queries loaded by the object and query services, each skipped while
    // its service is not registered.
    void PROJECT_Open(TYClass_DatabaseProject& Project);
    // Removes the project from the cache and frees it; a project of
    // another database, or none, changes nothing.
    void PROJECT_Close(TYClass_DatabaseProject* Project);
    // The database is read-only or queries-only, or the project is
    // read-only (a project without parameters is not).
    bool PROJECT_IsReadOnly(const QString& ProjectID);
    // What the state of the database and the project's options (of the open
    // project, else of the project list) allow; a project without
    // parameters is held back by the state alone.
    // New objects: the database allows adding objects, the project is
    // neither read-only nor closed to new objects. Imports are new objects.
    bool PROJECT_CanAddObjects(const QString& ProjectID);
    bool PROJECT_CanImportObjects(const QString& ProjectID) { return PROJECT_CanAddObjects(ProjectID); }
    // The object data are not read-only or queries-only, the project is
    // neither read-only nor closed to deleting objects.
    bool PROJECT_CanDeleteObjects(const QString& ProjectID);
    // The object data are not read-only or queries-only, the project is not
    // read-only.
    bool PROJECT_CanEditMesData(const QString& ProjectID);
    // The documents are not read-only, the project is not read-only.
    bool PROJECT_CanEditDocuments(const QString& ProjectID);
    // The database is not read-only, the project is neither read-only nor
    // of read-only queries.
    bool PROJECT_CanEditQueries(const QString& ProjectID);
    // The project does not forbid exporting its objects.
    bool PROJECT_CanExportObjects(const QString& ProjectID);

    // ---- Run-time members ----------------------------------------------------------------------
    // The name had to get " [1]" ...: another configuration bears it.
    bool DuplicateName = false;
    // The database uses one table set: not with the old configuration
    // parameter "OneTableSet=0" (read at the opening).
    bool FOneTableSetDB = true;
    // Virtual project code -> display name.
    QMap<QString, QString> FVirtualProjectNames;
    // The tables of the document archive (ADC_ADCDATA) and of the layer
    // queries (YLQ_EXECUTE) exist; read at the opening.
    bool FHasDocumentTables = false;
    bool FHasLayerQueryTables = false;
    // Set when saving an object failed; the object editor clears it on Abort.
    bool LastSaveObjectFailed = false;
    bool FShowBusyCursor = true;

    // The subsystems' objects of this database, made by their services when
    // first asked (null without the service) and freed with the database.
    TY_Quarvo* ObjectTypeDefinitions();
    TY_Quarvo* ObjectTypeUpdates() const { return FObjectTypeUpdates.get(); }
    TY_Quarvo* MeasurementDescription();
    TY_Quarvo* DatabaseQueries();
    TY_Quarvo* ObjectRegistry();

    // ---- Operations of the subsystems on top (forward to their services) ----------------------
    // Only the operations with typed arguments, and the document archive's,
    // which has no library of its own yet. The operations on the subsystems'
    // objects (queries, data types, dictionaries, register items, object-type
    // definitions) are reached typed through the library that owns them
    // (README: typed access), never through this class.
    QUARVO_OBJECTTYPE_DATABASE_MEMBERS(QUARVO_SEAM_MEMBER)
    QUARVO_CONFIGEDITOR_DATABASE_MEMBERS(QUARVO_SEAM_MEMBER)
    QUARVO_DICTIONARY_DATABASE_MEMBERS(QUARVO_SEAM_MEMBER)
    QUARVO_OBJECT_DATABASE_MEMBERS(QUARVO_SEAM_MEMBER)
    QUARVO_QUERY_DATABASE_MEMBERS(QUARVO_SEAM_MEMBER)
    QUARVO_MEASUREMENT_DATABASE_MEMBERS(QUARVO_SEAM_MEMBER)
    QUARVO_DOCUMENT_DATABASE_MEMBERS(QUARVO_SEAM_MEMBER)

    // ---- The location register and its records -------------------------------------------------
    // Values of these operations are always bound; descriptors and table
    // names pass the identifier check before any text is built.
    //
    // The register row of the object (ProjectID, LocationID) and, when
    // INVIDFilter is not empty, of that INVID. With a Registry table the row
    // is read into it too (its structure widened by the result). Raises 2467
    // with the ID and a line with the project for an unknown object.
    void OBJECT_ReadLOCREG(const QString& ProjectID, qint32 LocationID, TYClass_Table* Registry,
                           const QString& INVIDFilter, TObjectLOCRegistry& Record);
    // The register rows of the project's objects of those IDs, read in
    // batches of one statement each (SQL_ObjectIDBatches), each given to
    // Row once as OBJECT_ReadLOCREG makes it; an ID without a row is passed
    // over.
    void OBJECT_ReadLOCREGs(const QString& ProjectID, const QList<qint32>& LocationIDs,
                            const std::function<void(const TObjectLOCRegistry& Record)>& Row);
    // The stamps of those objects (change counter and GUID) as their
    // register rows hold them, read as OBJECT_ReadLOCREGs reads the rows; an
    // ID without a row, or whose row reads another project, is passed over.
    void
    OBJECT_ReadLOCREGStamps(const QString& ProjectID, const QList<qint32>& LocationIDs,
                            const std::function<void(qint32 LocationID, const TObjectLOCStamp& Stamp)>& Row);
    // The stamp a new register row is written with: a GUID of its own and a
    // counter at random, so that no copy of a location that had the row's
    // ID before matches it; of the columns the register has
    // (OBJECT_CheckLOCREGStampColumns), the others empty.
    TObjectLOCStamp OBJECT_NewLOCStamp();
    // Adds what the register lacks of its structure (the counter and GUID of
    // an older register), once per opening, and answers which of the two
    // columns it has. Inside an open unit of work, where no DDL can run, a
    // register that has the counter is taken as it is (a GUID column it
    // lacks is added at a later call outside a unit); one without the
    // counter raises internal error 9, as the DDL does.
    TObjectLOCStampColumns OBJECT_CheckLOCREGStampColumns();
    // The object's rows of a register table such as "LOC_LOCREG" (the name
    // without the table prefix) into Table; the number of rows read.
    int OBJECT_ReadREGTable(const QString& TableName, TYClass_Table& Table, TReadTableContentOptions Options,
                            qint32 ObjectID, const QString& ProjectID);
    // The object type (LOCTYPE) of the object, of the register row of that
    // INVID in the second form; empty for none.
    QString OBJECT_GetObjectTypeDesc(const QString& ProjectID, qint32 ObjectID);
    QString OBJECT_GetObjectTypeDesc(const QString& INVID);
    // The distinct object types of the register, of the project's rows when
    // ProjectID is not empty, sorted.
    void OBJECTTYPE_GetObjectTypes(QStringList& List, const QString& ProjectID);
    // The values of a field of the table Pool + "_" + table variable
    // ("TABLE.FIELD"), with the table prefix, within the project (all rows
    // for an empty ID) and the condition (named parameters in Params),
    // distinct or all, ordered by the field.
    void SQL_GetValueList(const QString& ProjectID, const QString& Pool, QStringList& List, bool Distinct,
                          const QString& Condition, const QString& TableVariable,
                          const QVariantMap& Params = {});
    // The stored text of one data sequence: SNDDATA of "LOC_" + RegTableDesc
    // for the object and SNDID = ID, the first entry of the zipped blob read
    // as single-byte text in the ANSI code page setting; empty for an empty
    // blob or no row. A blob that is no archive raises the unzip error with
    // a line naming the object and the data sequence.
    void OBJECT_ReadDataSequenceBlob(const QString& ProjectID, qint32 ObjectID, QString& Blob,
                                     const QString& RegTableDesc, qint32 ID);
    // Deletes the object's rows of "LOC_" + descriptor.
    void DATASEQ_DeleteSndData(const QString& SoundingDataTableDescriptor, const QString& ProjectID,
                               qint32 LocationID);
    // Document links ("ADC_ADCLINK") of the project, or of the location's
    // INVID in the project; false without the document tables.
    bool INFO_ProjektHasADC(const QString& ProjectID);
    bool INFO_LocationHasADC(const QString& ProjectID, qint32 LocationID);
    // Measuring points of the location: rows of "LOC_FILREG" or "LOC_PRBREG".
    bool INFO_LocationHasINV(const QString& ProjectID, qint32 LocationID);

    // ---- Free IDs ------------------------------------------------------------------------------
    // Database-wide numbering: the first ten characters of MAX(INVID) of
    // "LOC_LOCREG" read as a whole number, plus 1 (1 for an empty register),
    // written as ten digits; the first six are the project ID, the last four
    // the location ID. Raises 1608 with the table and "INVID" when those
    // characters are no whole number: one such INVID blocks every new ID.
    void OBJECT_GetFreeUniqueID(QString& ProjectID, QString& LocationID);
    void OBJECT_GetFreeUniqueID(QString& ProjectID, qint32& LocationID);
    // MAX(OBJ_ID) over all of SYS_PRJDEFS plus 1: an OBJ_ID is unique in the
    // table, whatever its pool.
    qint32 QUERY_GetFirstFreeID();

    // ---- Layer-query result tables ---------------------------------------------------------------
    // Checks or creates YLQ_EXECUTE, YLQ_RESDESC and YLQ_LAYER from the
    // built-in structures "YLQEXEC", "YLQDESC" and "YLQLAYER", with a
    // unique index on YLQ_ID of YLQ_EXECUTE, in one DDL unit.
    void LAYERQUERIES_PrepareTables();
    // Table gets the structure "YLQEXEC" and the rows of YLQ_EXECUTE by
    // YLQ_ID; nothing when the structure cannot be set.
    void LAYERQUERIES_GetExecutedQueries(TYClass_Table& Table);
    // The rows of that run from the three tables in one command set: a
    // failure leaves all of them.
    void LAYERQUERIES_DeleteExecutedQuery(qint32 RunID);
    // Appends the location's YLQ_LAYER rows to the layer table (by field
    // name); nothing without the table or for a location number that is no
    // number.
    void TABLES_GLQLayers(TYClass_Table& Table, const QString& LocationNumber, const QString& ProjectID);

    // ---- Customer data models --------------------------------------------------------------------
    // The configuration's statements of the special functions
    // ("MELTOGetGemarkung", "MELTOGetHoehe") run as written, their two
    // coordinate placeholders ("%s", or '%s' with its quotes) bound as :X and
    // :Y. An empty statement raises 5260 naming the setting; database errors
    // pass on.
    // The district: the first column of the first row, empty for none.
    QString MELTO_GetGemarkung(const QString& X, const QString& Y);
    // The elevation; ErrorMessage is empty on success, else the conversion
    // error of an answer that is no number (no row answers an empty text),
    // and the elevation is 0.
    double MELTO_GetHoehe(const QString& X, const QString& Y, QString& ErrorMessage);
    // The archive numbers of a map sheet and archive extension in the
    // register table of the data model ("LOC_VEKTSTM" for "KELDVEKT", else
    // "LOC_QUSOSTM"), over the rows of other INVIDs than the location's.
    bool OBJECT_HasARNUM(const QString& ObjectType, const QString& INVID, const QString& TK25,
                         const QString& ARFACHEXT, qint32 ARNUM);
    qint32 OBJECT_GetNextARNUM(const QString& ObjectType, const QString& INVID, const QString& TK25,
                               const QString& ARFACHEXT);
    // Whether a register row of another INVID has these coordinates; its
    // LONGNAME (the first by project and LOCID) when so.
    bool OBJECT_HasDuplicateCoordinates(const QString& INVID, double X, double Y, QString& LongName);
    // The connection's configuration parameter "LocEditProc" is "VEKT",
    // "QUSO" or "MELTO" (case ignored).
    bool INFO_LocEditVEKT() const;
    bool INFO_LocEditQUSO() const;
    bool INFO_LocEditMELTO() const;
    // "LocEditProc" is "WOLT": the map-sheet and coordinate rules of the object editor.
    bool INFO_LocEditWOLT() const;

private:
    bool OpenDatabase(TQuarvoOpenMode Mode, const QString& FileName, quint32 Flags);
    void ResetOpenState();
    bool SystemTableExists(const QString& Descriptor);
    // The rows of the project manager table that meet the user's condition;
    // false (no rows) when the database refused it and the user was told.
    bool ReadProjectRowsWhere(const QString& Table, const QString& Where, TYClass_Table& Rows);

    std::unique_ptr<TYDOBASDatabase> FYDODatabase;
    QuarvoPtr<TYClass_UserRights> FUserRights;
    QuarvoPtr<TY_Quarvo> FObjectTypeDefinitions;
    QuarvoPtr<TY_Quarvo> FObjectTypeUpdates;
    QuarvoPtr<TY_Quarvo> FMeasurementDescription;
    QuarvoPtr<TY_Quarvo> FDatabaseQueries;
    QuarvoPtr<TY_Quarvo> FObjectRegistry;
    QuarvoPtr<TYClass_ProjectList> FProjectList;
    QuarvoPtr<TYClass_DatabaseProjectsCache> FProjectsCache;
    std::optional<bool> FHasZARVIEProjectManager;
    // OBJECT_CheckLOCREGStampColumns ran since the opening.
    bool FLOCREGStampChecked = false;
    TQuarvoProjectClock FProjectClock;
    qint32 FDatabaseVersion = 0;
    bool FYOMVisible = true;
};

// Creates an SQLite database file with the system tables and the version
// record, and answers its connection string ("DriverID=SQLite;Database=" +
// file). An existing file is refused (its data are never overwritten); the
// database layer's errors pass on, and a file begun is removed again.
QString CreateEmptyQuarvoDatabase(const QString& FileName);

// The text of a stored data-sequence blob: empty for an empty blob, else the
// first entry of the archive read as single-byte text in the ANSI code page
// setting. A blob that is no archive raises the unzip error (2916).
QString DataSequenceBlobText(TQuarvoStream& Blob);
