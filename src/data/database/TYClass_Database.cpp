/*
 * Stands between the program and one physical database link: most questions about state, settings
 * and names are passed to the link, with a neutral answer while there is none.
 * INIT_CreatePhysicalLink has to come first, because the settings and the prefixed table names
 * come from that link. A fixed list of system tables turns descriptors into table names and full
 * structures. The objects of the subsystems are made on first request through registered services,
 * kept here, and released before the link.
 */
#include "data/database/TYClass_Database.h"
#include "data/database/TYClass_DatabaseProject.h"

#include "core/EQuarvoError.h"
#include "core/TY_Resources.h"
#include "data/database/EYdoErrors.h"
#include "data/database/TYClass_DatabaseSettings.h"
#include "data/database/TYClass_ProjectParams.h"
#include "data/database/TYDOBASDatabase.h"
#include "data/database/YDO_ConnectionString.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/structures/QuarvoSystemStructure.h"
#include "data/tables/structures/TYClass_SystemStructures.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/config/QuarvoRegistry.h"
#include "foundation/config/TYClass_SolutionDesign.h"
#include "foundation/helpers/Quarvo_Numbers.h"
#include "foundation/helpers/Quarvo_SystemUtils.h"
#include "foundation/users/TYClass_UserRestrictions.h"
#include "foundation/users/TYClass_UserRights.h"

QUARVO_CLASS_IMPL(TYClass_Database)
QUARVO_ITEMS_IMPL(TYClass_Database)

namespace {

// Builds the list in the order in which its users will walk it. An entry that gives only
// descriptor and table has no extensions, no unique index and counts as prepared.
QList<TQuarvoSystemTable> MakeSystemTables()
{
    QList<TQuarvoSystemTable> tables;
    const auto add = [&](const char* Descriptor, const QString& Table, QStringList Extensions = {},
                         QStringList UniqueIndex = {}, bool Prepared = true) {
        tables.append({QString::fromLatin1(Descriptor), Table, std::move(Extensions), std::move(UniqueIndex),
                       Prepared});
    };
    // Gives "SYS_RIGHTS" for "RIGHTS"; the schema prefix is not part of the list and is put in
    // front by SQL_GetTableName.
    const auto sys = [](const char* Name) { return QStringLiteral("SYS_") + QString::fromLatin1(Name); };
    // The version record first: a structure update that stops half-way
    // finds it already there.
    add("SYSINFO", sys("SYSINFO"));
    // Stored queries are updated and deleted by OBJ_ID alone.
    add("PRJDEFS", sys("PRJDEFS"), {}, {QStringLiteral("OBJ_ID")});
    // The third argument names further system structures, whose fields DatabaseSystemStructure
    // appends to those of the table.
    add("LOCTYPES", sys("LOCTYPES"), {QStringLiteral("LOCTYPESSYSEXTSTR")});
    for (const char* name : {"LOCTABTY", "LOCTABS", "LOCSTRS", "LOCVARS", "DATTYPES", "DATTABS", "DATRELAT",
                             "STFGRP", "MESSTRS", "INVTYPES", "INVTABS"})
        add(name, sys(name));
    // The one entry that is not prepared; the two empty lists are there only to reach the last
    // argument.
    add("RIGHTS", sys("RIGHTS"), {}, {}, false);
    // The free-ID retry of the object saves relies on the key of the
    // location register refusing a second row.
    add("LOCREG", QStringLiteral("LOC_LOCREG"), {QStringLiteral("LOCREGSYSEXTSTR")},
        {QStringLiteral("PRJ_ID"), QStringLiteral("LOCID")});
    add("FILREG", QStringLiteral("LOC_FILREG"));
    add("PRBREG", QStringLiteral("LOC_PRBREG"));
    // PARSMPID and QUARVOGUID are register positions the measurements use.
    add("MESREG", QStringLiteral("MES_MESREG"), {QStringLiteral("MESREGEXT")});
    // This table name does not follow from its descriptor, so names have to be looked up in the
    // list and not put together by hand.
    add("PRJMGR", QStringLiteral("LOCPRMGR"));
    return tables;
}

// Compares the whole key without regard to case, so "USERNAME" and "Username" are the same
// condition.
bool IsKey(const QString& Key, const char* Name)
{
    return Key.compare(QLatin1StringView(Name), Qt::CaseInsensitive) == 0;
}

}  // namespace

const QList<TQuarvoSystemTable>& QuarvoSystemTables()
{
    // Built at the first call and constant afterwards, so pointers to its entries stay valid while
    // the program runs.
    static const QList<TQuarvoSystemTable> tables = MakeSystemTables();
    return tables;
}

// The first match wins and case does not matter: "prjdefs" finds PRJDEFS. An unknown descriptor
// gives null, which each caller has to handle. The entry belongs to the static list and must not
// be deleted.
const TQuarvoSystemTable* FindQuarvoSystemTable(const QString& Descriptor)
{
    for (const TQuarvoSystemTable& table : QuarvoSystemTables())
        if (table.Descriptor.compare(Descriptor, Qt::CaseInsensitive) == 0) return &table;
    return nullptr;
}

// ---- Life ------------------------------------------------------------------------------------

void TYClass_Database::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_Database::InitRuntime()
{
    inherited::InitRuntime();
    // The rights object lives from here to DoneRuntime, with or without a link, which is why
    // ApplyRights uses it without a check.
    FUserRights = TY_Quarvo::CreateRoot<TYClass_UserRights>();
}

void TYClass_Database::DoneRuntime()
{
    try {
        // Closing comes first, while link and subsystems are still there. An error must not leave
        // this method, or the releases below would be skipped.
        QuarvoClose();
    } catch (...) {
        // Going away: the server rolls back a dropped session itself.
    }
    // The subsystems' objects may still ask the database while they go.
    FProjectsCache.reset();
    FObjectRegistry.reset();
    FDatabaseQueries.reset();
    FMeasurementDescription.reset();
    FObjectTypeUpdates.reset();
    FObjectTypeDefinitions.reset();
    // The link goes after the subsystems' objects, so that their last calls to the database still
    // find it.
    FYDODatabase.reset();
    FUserRights.reset();
    inherited::DoneRuntime();
}

qint32 TYClass_Database::GetImageIndex() const
{
    // Without a link there is no open state to show, so a fixed image is used.
    return FYDODatabase ? FYDODatabase->GetOpenImageIndex() : 567;
}

void TYClass_Database::INIT_CreatePhysicalLink(TYDO_DataBaseType Kind, const QString& Name)
{
    // The old link is let go before the new one is made; if creating fails, the database is left
    // without a link. Settings are reached through the link, so they have to be filled in after
    // this call.
    FYDODatabase.reset();
    FYDODatabase = TYDODatabase::Create(Kind, Name);
}

TYClass_DatabaseSettings* TYClass_Database::Settings() const
{
    // Null until a link has been created; the callers here test for it.
    return FYDODatabase ? FYDODatabase->Settings() : nullptr;
}

bool TYClass_Database::IsOpen() const
{
    return FYDODatabase && FYDODatabase->FIsOpen();
}

bool TYClass_Database::GetYOMVisible() const
{
    // The database's own flag decides first. After that a missing link, or settings without
    // restrictions, leave it visible; only existing restrictions can hide it from the current
    // user. The user is asked at each call, so a changed restriction takes effect without
    // reopening.
    if (!FYOMVisible) return false;
    const TYClass_DatabaseSettings* settings = Settings();
    const TYClass_UserRestrictions* restrictions = settings ? settings->UserRestrictions() : nullptr;
    return !restrictions || restrictions->GetCurrentUserAllowed();
}

// ---- State --------------------------------------------------------------------------------------

quint32 TYClass_Database::StatusFlags() const
{
    return FYDODatabase ? FYDODatabase->StatusFlags : 0;
}

bool TYClass_Database::INFO_StateIsReadOnly() const
{
    // Any one of three sources is enough: the status flag, a connection made for reading only, or
    // a dialect that cannot write.
    if (HasStatusFlag(dbsf_ReadOnly)) return true;
    // MS Access files are read only on this platform.
    return FYDODatabase && (FYDODatabase->ConnectReadOnly() || FYDODatabase->Dialect().ReadOnly());
}

bool TYClass_Database::INFO_DetailsInObjectManager() const
{
    // The settings are filed under the database name, so databases of the same name share them.
    // The last argument is the value used when nothing is stored: details and query groups show
    // until they are switched off.
    return RegReadBool(QStringLiteral("Database"), DatabaseName(), QStringLiteral("DetailsInObjectManager"),
                       true);
}

bool TYClass_Database::INFO_ShowLocationTypeQueries() const
{
    return RegReadBool(QStringLiteral("Database"), DatabaseName(), QStringLiteral("QShowLocationTypes"),
                       true);
}

bool TYClass_Database::INFO_ShowMesPointTypeQueries() const
{
    return RegReadBool(QStringLiteral("Database"), DatabaseName(), QStringLiteral("QShowMesPointTypes"),
                       true);
}

bool TYClass_Database::INFO_ShowDatabaseAdminQueries() const
{
    return RegReadBool(QStringLiteral("Database"), DatabaseName(), QStringLiteral("QShowDBConfig"), true);
}

bool TYClass_Database::INFO_CheckConfigConditions(const QStringList& Conditions) const
{
    // All conditions have to hold, and the first that fails ends the check. Blank lines are
    // skipped, so an empty list is true.
    for (const QString& raw : Conditions) {
        const QString line = raw.trimmed();
        if (line.isEmpty()) continue;
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        // A line without "=" cannot be checked and fails the whole list.
        if (eq < 0) return false;
        const QString key = line.left(eq).trimmed();
        // Only the first "=" divides the line: "ADOConnectionHas = Driver=X" gives the key
        // "ADOConnectionHas" and the value "Driver=X".
        const QString value = line.mid(eq + 1).trimmed();
        // Stays false for a key not known here when no object type service is registered, so an
        // unknown condition counts as not met.
        bool holds = false;
        if (IsKey(key, "Username"))
            holds = FYDODatabase && FYDODatabase->YDO_GetObjOwner().compare(value, Qt::CaseInsensitive) == 0;
        else if (IsKey(key, "WORKSTATIONLOGIN"))
            holds = GetWindowsUserName().compare(value, Qt::CaseInsensitive) == 0;
        else if (IsKey(key, "ADOConnectionHas"))
            holds =
                FYDODatabase && FYDODatabase->DatabaseConnectionString().contains(value, Qt::CaseInsensitive);
        else if (IQuarvoObjectTypeServices* services = QuarvoDatabaseServices<IQuarvoObjectTypeServices>())
            holds = services->CheckConfigCondition(*this, key, value);
        if (!holds) return false;
    }
    return true;
}

void TYClass_Database::INFO_GetPluginParams(QStringList& Params, const QStringList& ObjectIDs,
                                            const QString& Module) const
{
    // Lines are appended to what Params already holds. Without settings the user, password and
    // owner lines are still written, with empty values.
    const TYClass_DatabaseSettings* settings = Settings();
    QString database = DatabaseName();
    QString user, password, owner;
    if (settings) {
        // The plug-in logs in with the password itself: the stored string
        // keeps it protected, the hand-over needs it in clear.
        TYDO_ConnectionString connection =
            TYDO_ConnectionString(settings->ConnectionString()).WithClearSecrets();
        user = settings->GetUserName();
        password = settings->GetPassword();
        // The settings' own user name goes before the one in the connection string. The names are
        // tried in this order until one gives a text that is not empty; the password below is
        // found the same way.
        for (QStringView name : {u"User_Name", u"User ID", u"UID", u"User"})
            if (user.isEmpty() && connection.Has(name)) user = connection.Value(name);
        for (QStringView name : {u"Password", u"PWD"})
            if (password.isEmpty() && connection.Has(name)) password = connection.Value(name);
        owner = settings->Schema();
        // Only for MS SQL Server does the database line carry more than the name: "Geo" becomes
        // "Geo:" followed by the rest of the connection text.
        if (FYDODatabase && FYDODatabase->GetProviderType() == ProviderType_MSSQLServer) {
            // The password has its own line; the connection part never
            // repeats it (one inside an ODBC text shows as "***").
            TYDO_ConnectionString part(connection.DisplayText());
            part.Remove(u"Password");
            part.Remove(u"PWD");
            database += QLatin1Char(':') + part.Text();
        }
    }
    Params.append(QStringLiteral("[Params]"));
    Params.append(QStringLiteral("Database=") + database);
    Params.append(QStringLiteral("Username=") + user);
    Params.append(QStringLiteral("Password=") + password);
    Params.append(QStringLiteral("Owner=") + owner);
    Params.append(QStringLiteral("Module=") + Module);
    if (const TYClass_SolutionDesign* solution = QuarvoSolutionDesign()) {
        Params.append(QStringLiteral("SolutionName=") + solution->SolutionName());
        Params.append(QStringLiteral("SolutionVersion=") + solution->SolutionVersion());
    }
    // The empty line separates the two sections; the object IDs follow one to a line.
    Params.append(QString());
    Params.append(QStringLiteral("[Objects]"));
    Params.append(ObjectIDs);
}

// ---- User rights --------------------------------------------------------------------------------

void TYClass_Database::ApplyRights(const TYDO_DF_DataRecords* AllUsersRows,
                                   const TYDO_DF_DataRecords* OwnerRows)
{
    // Comes before the test for a link, so the rights are filled in even when there is none to
    // receive flags.
    FUserRights->ReadRights(AllUsersRows, OwnerRows);
    if (!FYDODatabase) return;
    // Two kinds of rights act on the link. Flags are added row by row to those already set, while
    // a later project list source replaces an earlier one.
    for (int i = 0; i < FUserRights->Count(); ++i) {
        const TYClass_UserRight* right = FUserRights->RightAt(i);
        if (right->Typ() == urk_ConnectionStatusFlag)
            FYDODatabase->AddStatusFlags(quint32(StrToIntZero(right->Val())));
        else if (right->Typ() == urk_ProjectListSource)
            FYDODatabase->ProjectListDataSource = right->Val();
    }
    // Tested after the loop, so the flags from the rows are already on the link. The link cannot
    // be null here because of the early return. The error names database and owner, then a blank
    // line and a hint.
    if (INFO_StateNeedUserRights() && !FUserRights->DatabaseHasUserConfigEntries()) {
        EQuarvoError e = EQuarvoError::CreateResFmt(3612, {DatabaseName(), FYDODatabase->YDO_GetObjOwner()});
        e.AddError(QString());
        e.AddError(GetResString(2909));
        throw e;
    }
}

// ---- System tables -----------------------------------------------------------------------------

QString TYClass_Database::SQL_GetTableName(const QString& Descriptor) const
{
    // "LOCREG" finds the table LOC_LOCREG, which the link returns with its schema prefix. An
    // unknown descriptor and a missing link raise different errors, the descriptor being tested
    // first.
    const TQuarvoSystemTable* table = FindQuarvoSystemTable(Descriptor);
    if (!table) throw EYdoInternalError(YDO_IE_UnknownStructure, Descriptor);
    if (!FYDODatabase) throw EYdoInternalError(YDO_IE_NoConnectionObject, DatabaseName());
    return FYDODatabase->YDO_GetSchemaPrefixTabName(table->TableName);
}

QuarvoPtr<TYClass_TableStructure> TYClass_Database::DatabaseSystemStructure(const QString& Descriptor) const
{
    // Opening a database asks for a few system tables: while the whole set
    // is still deferred, only those are built.
    const TYClass_TableStructure* builtIn = QuarvoSystemStructure(Descriptor);
    // Null tells the caller that no built-in structure has this descriptor.
    if (!builtIn) return nullptr;
    // A new structure is filled and handed to the caller, because appending fields to the built-in
    // one would change it for every other user.
    QuarvoPtr<TYClass_TableStructure> structure = TY_Quarvo::CreateRoot<TYClass_TableStructure>();
    structure->AssignClass(builtIn);
    // For "MESREG" the fields of MESREGEXT follow the table's own, and a field that is already
    // there is not added twice. A descriptor outside the list keeps the plain built-in structure,
    // and an extension that is not found is passed over.
    if (const TQuarvoSystemTable* table = FindQuarvoSystemTable(Descriptor))
        for (const QString& extension : table->Extensions)
            if (const TYClass_TableStructure* more = QuarvoSystemStructure(extension))
                structure->FieldDefs()->AppendFields(more->FieldDefs(), AppendFieldsSkipExisting, QString());
    return structure;
}

bool TYClass_Database::TABLE_SetStructureFromDatabaseStructure(const QString& Descriptor,
                                                               TYClass_Table* Table) const
{
    // On both failures the table's structure is left as it was.
    if (!Table) return false;
    QuarvoPtr<TYClass_TableStructure> structure = DatabaseSystemStructure(Descriptor);
    if (!structure) return false;
    Table->TableStructure()->AssignClass(structure.get());
    return true;
}

QuarvoPtr<TYClass_Table> TYClass_Database::TABLE_CreateFromSystemStructure(const QString& Descriptor) const
{
    QuarvoPtr<TYClass_Table> table = TY_Quarvo::CreateRoot<TYClass_Table>();
    // The result is not passed on: for an unknown descriptor the caller gets a table whose
    // structure was not filled.
    TABLE_SetStructureFromDatabaseStructure(Descriptor, table.get());
    return table;
}

// ---- The subsystems' objects -------------------------------------------------------------------

TY_Quarvo* TYClass_Database::ObjectTypeDefinitions()
{
    // Made on first use and then kept. While no service is registered the answer is null and
    // nothing is remembered, so a later call tries again. The database keeps ownership; the
    // pointer must not be used after DoneRuntime.
    if (!FObjectTypeDefinitions)
        if (IQuarvoObjectTypeServices* services = QuarvoDatabaseServices<IQuarvoObjectTypeServices>())
            FObjectTypeDefinitions = services->CreateObjectTypeDefinitions(*this);
    return FObjectTypeDefinitions.get();
}

TY_Quarvo* TYClass_Database::MeasurementDescription()
{
    if (!FMeasurementDescription)
        if (IQuarvoMeasurementServices* services = QuarvoDatabaseServices<IQuarvoMeasurementServices>())
            FMeasurementDescription = services->CreateMeasurementDescription(*this);
    return FMeasurementDescription.get();
}

TY_Quarvo* TYClass_Database::DatabaseQueries()
{
    // Callers have to expect null here too, as a program may run without the query services.
    if (!FDatabaseQueries)
        if (IQuarvoQueryServices* services = QuarvoDatabaseServices<IQuarvoQueryServices>())
            FDatabaseQueries = services->CreateQueryPool(*this);
    return FDatabaseQueries.get();
}

TY_Quarvo* TYClass_Database::ObjectRegistry()
{
    if (!FObjectRegistry)
        if (IQuarvoObjectServices* services = QuarvoDatabaseServices<IQuarvoObjectServices>())
            FObjectRegistry = services->CreateObjectRegistry(*this);
    // Returned as the common base class, so this library needs no knowledge of the subsystem's own
    // type.
    return FObjectRegistry.get();
}
