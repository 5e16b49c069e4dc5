// Opening and closing a database, its version record and its rights.
#include "data/database/TYClass_Database.h"
#include "data/database/TYClass_DatabaseProject.h"

#include "core/EQuarvoError.h"
#include "data/database/EYdoErrors.h"
#include "data/database/TYClass_DatabaseSettings.h"
#include "data/database/TYClass_ProjectParams.h"
#include "data/database/TYDOBASDatabase.h"
#include "data/database/TYDOUnitOfWork.h"
#include "data/database/YDO_ConnectionString.h"
#include "foundation/helpers/Quarvo_Numbers.h"
#include "foundation/users/TYClass_UserRights.h"

static_assert(dbsf_ReadOnly == TYDODatabase::ReadOnlyStatusFlag, "the connection refuses writes by this bit");

bool TYClass_Database::INIT_OpenPhysicalLink()
{
    return OpenDatabase(qom_Full, QString(), 0);
}

bool TYClass_Database::INIT_OpenPhysicalLink(const QString& UserName, const QString& Password, bool SkipLogin)
{
    if (!FYDODatabase) throw EYdoInternalError(YDO_IE_NoConnectionObject, DatabaseName());
    // The run's login only: a settings file written later never holds it.
    FYDODatabase->Settings()->SetUserName(UserName);
    FYDODatabase->Settings()->SetPassword(Password);
    return OpenDatabase(qom_Full, QString(), SkipLogin ? quint32(qof_SkipLogin) : 0);
}

bool TYClass_Database::QuarvoOpen(TQuarvoOpenMode Mode, const QString& FileName, quint32 Flags)
{
    return OpenDatabase(Mode, FileName, Flags);
}

void TYClass_Database::QuarvoOpenObjectTypeUpdate()
{
    IQuarvoObjectTypeServices& services =
        RequireQuarvoDatabaseServices<IQuarvoObjectTypeServices>("QuarvoOpenObjectTypeUpdate");
    OpenDatabase(qom_ObjectTypeUpdate, QString(), 0);
    FObjectTypeUpdates = services.CreateObjectTypeUpdates(*this);
}

void TYClass_Database::ResetOpenState()
{
    FDatabaseVersion = 0;
    FOneTableSetDB = true;
    FHasDocumentTables = false;
    FHasLayerQueryTables = false;
    FHasZARVIEProjectManager.reset();
    FLOCREGStampChecked = false;
    if (FYDODatabase) {
        FYDODatabase->StatusFlags = 0;
        FYDODatabase->ProjectListDataSource.clear();
    }
    if (FUserRights) FUserRights->FreeAll();
    // What the subsystems read from the database is read again after the
    // next opening.
    // Open projects go first: they are the database's until its close.
    FProjectsCache.reset();
    FObjectRegistry.reset();
    FProjectList.reset();
    FDatabaseQueries.reset();
    FMeasurementDescription.reset();
    FObjectTypeDefinitions.reset();
}

bool TYClass_Database::OpenDatabase(TQuarvoOpenMode Mode, const QString& FileName, quint32 Flags)
{
    if (!FYDODatabase) throw EYdoInternalError(YDO_IE_NoConnectionObject, DatabaseName());
    TYDOBASDatabase& link = *FYDODatabase;
    if (link.FIsOpen()) {
        if (FileName.isEmpty()) return true;
        QuarvoClose();
    }
    ResetOpenState();
    try {
        QString connection;
        if (!FileName.isEmpty()) {
            connection = BuildAccessConnectionString(FileName, true);
            if (connection.isEmpty()) connection = QStringLiteral("DriverID=SQLite;Database=") + FileName;
        } else if (link.DatabaseConnectionString().isEmpty()) {
            // A settings file that cannot be loaded raises its lines here;
            // the list of databases shows the database all the same.
            link.YDO_GetIniParams(link.YDODatabaseName(), false);
        }
        // An open never makes a database: a missing or empty file is
        // reported, not created and written (CreateEmptyQuarvoDatabase makes one).
        link.YDO_CheckDatabaseFileExists(connection);
        link.YDO_OpenConnection(connection, QString(), (Flags & qof_SkipLogin) == 0);
        FOneTableSetDB = link.GetConfigParam(QStringLiteral("OneTableSet")) != QLatin1String("0");

        // The document archive and the layer queries make their tables when
        // first used; their callers ask these flags first.
        FHasDocumentTables =
            link.TableInDBExists(link.YDO_GetSchemaPrefixTabName(QStringLiteral("ADC_ADCDATA")));
        FHasLayerQueryTables =
            link.TableInDBExists(link.YDO_GetSchemaPrefixTabName(QStringLiteral("YLQ_EXECUTE")));
        FDatabaseVersion = SYSINFO_ReadDBVersion();
        // A newer program wrote this database: what it changed may not be
        // understood here, so nothing is changed.
        if (FDatabaseVersion > QuarvoDatabaseVersion || link.ConnectReadOnly())
            link.AddStatusFlags(dbsf_ReadOnly);
        ReadRights((Flags & qof_SkipRights) != 0);

        if (Mode == qom_Full) {
            if (IQuarvoObjectTypeServices* services = QuarvoDatabaseServices<IQuarvoObjectTypeServices>())
                services->CheckObjectTypeVersions(*this);
            if (IQuarvoObjectServices* services = QuarvoDatabaseServices<IQuarvoObjectServices>())
                if (!services->CheckDataSequences(*this)) {
                    QuarvoClose();
                    return false;
                }
        }
    } catch (...) {
        QuarvoClose();
        throw;
    }
    return true;
}

void TYClass_Database::QuarvoClose()
{
    if (FYDODatabase) FYDODatabase->YDO_CloseDataBase();
    ResetOpenState();
}

// ---- Version record ------------------------------------------------------------------------

qint32 TYClass_Database::SYSINFO_ReadDBVersion()
{
    if (!SystemTableExists(QStringLiteral("SYSINFO"))) return 0;
    const QString value = FYDODatabase->YDO_FDC_ExecuteScalar(
        QStringLiteral("SELECT INFO_VAL FROM %1 WHERE INFO_DEF = :DEF ORDER BY INFO_ID")
            .arg(SQL_GetTableName(QStringLiteral("SYSINFO"))),
        {{QStringLiteral("DEF"), QuarvoDatabaseVersionInfoDef}});
    return StrToIntZero(value.trimmed());
}

void TYClass_Database::SYSINFO_WriteDBVersion(qint32 Value)
{
    if (!FYDODatabase) throw EYdoInternalError(YDO_IE_NoConnectionObject, DatabaseName());
    TYDOBASDatabase& link = *FYDODatabase;
    const QString table = SQL_GetTableName(QStringLiteral("SYSINFO"));
    const QVariantMap def{{QStringLiteral("DEF"), QuarvoDatabaseVersionInfoDef}};
    TYDOUnitOfWork work(link);
    const QString id = link.YDO_FDC_ExecuteScalar(
        QStringLiteral("SELECT INFO_ID FROM %1 WHERE INFO_DEF = :DEF ORDER BY INFO_ID").arg(table), def);
    if (id.isEmpty()) {
        const qint32 next = StrToIntZero(link.YDO_FDC_ExecuteScalar(
                                QStringLiteral("SELECT MAX(INFO_ID) FROM %1").arg(table))) +
                            1;
        link.ExecuteSQL(QStringLiteral("INSERT INTO %1 (INFO_ID, INFO_TYPE, INFO_DEF, INFO_VAL) "
                                       "VALUES (:ID, :TYPE, :DEF, :VAL)")
                            .arg(table),
                        {{QStringLiteral("ID"), next},
                         {QStringLiteral("TYPE"), 0},
                         {QStringLiteral("DEF"), QuarvoDatabaseVersionInfoDef},
                         {QStringLiteral("VAL"), QString::number(Value)}});
    } else {
        // A second row of the same definition (written by hand) would make
        // the version read depend on the row order: all of them get it.
        link.ExecuteSQL(QStringLiteral("UPDATE %1 SET INFO_VAL = :VAL WHERE INFO_DEF = :DEF").arg(table),
                        {{QStringLiteral("DEF"), QuarvoDatabaseVersionInfoDef},
                         {QStringLiteral("VAL"), QString::number(Value)}});
    }
    work.Commit();
}
