// The system tables of a database: whether they exist, the rights read from
// SYS_RIGHTS, the structures of a new database and the empty database file.
#include "data/database/TYClass_Database.h"

#include "core/EQuarvoError.h"
#include "data/database/EYdoErrors.h"
#include "data/database/TYClass_DatabaseSettings.h"
#include "data/database/TYDOBASDatabase.h"
#include "data/database/TYDODatabase_DDL.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "data/tables/table/TY_TableData.h"
#include "foundation/users/TYClass_UserRights.h"
#include "foundation/users/TYDO_DF_DataRecord.h"

#include <QFile>
#include <QFileInfo>

namespace {

// Finds, creates and reads the system tables through the link FYDODatabase, with descriptors such
// as LOCREG turned into table names by SQL_GetTableName. STRUCTURE_PrepareDatabase makes the
// tables that SystemTableExists looks for, and CreateEmptyQuarvoDatabase runs it on a new SQLite
// file between opening and closing. ReadRights hands the rows it finds to ApplyRights.
const QString kRightsAllUsers = QStringLiteral("ALLUSERS");

}  // namespace

bool TYClass_Database::SystemTableExists(const QString& Descriptor)
{
    if (!FYDODatabase) throw EYdoInternalError(YDO_IE_NoConnectionObject, DatabaseName());
    return FYDODatabase->TableInDBExists(SQL_GetTableName(Descriptor));
}

bool TYClass_Database::INFO_IsEmptyDatabase()
{
    // LOCREG alone decides: a database holding other tables but not this one still counts as
    // empty.
    return !SystemTableExists(QStringLiteral("LOCREG"));
}

void TYClass_Database::ReadRights(bool Skip)
{
    // With Skip set the link is not touched; otherwise a missing link throws here. Two null
    // pointers mean no rights were read, which differs from a list that was read and is empty.
    if (Skip || !SystemTableExists(QStringLiteral("RIGHTS"))) {
        ApplyRights(nullptr, nullptr);
        return;
    }
    TYDOBASDatabase& link = *FYDODatabase;
    const QString table = SQL_GetTableName(QStringLiteral("RIGHTS"));
    // The user names are bound: an owner is a login name, which may hold
    // any character.
    const auto read = [&](const QString& User, TYDO_DF_DataRecords& Rows) {
        QuarvoPtr<TYClass_Table> rows = TY_Quarvo::CreateRoot<TYClass_Table>();
        link.ReadUnstructuredTableData(table, QStringLiteral("*"), 0, *rows, false,
                                       QStringLiteral("RIGHT_ID"), QStringLiteral("DB_USER = :DBUSER"),
                                       {{QStringLiteral("DBUSER"), User}});
        rows->TableData()->AssignDataToGDO(Rows);
    };
    TYDO_DF_DataRecords allUsers;
    read(kRightsAllUsers, allUsers);
    const QString owner = link.YDO_GetObjOwner();
    // An owner named like the shared entry, in any case, gets no second list: its rows would be
    // the shared ones again.
    if (owner.isEmpty() || owner.compare(kRightsAllUsers, Qt::CaseInsensitive) == 0) {
        ApplyRights(&allUsers, nullptr);
        return;
    }
    TYDO_DF_DataRecords ownerRows;
    read(owner, ownerRows);
    ApplyRights(&allUsers, &ownerRows);
}

void TYClass_Database::STRUCTURE_PrepareDatabase()
{
    if (!FYDODatabase) throw EYdoInternalError(YDO_IE_NoConnectionObject, DatabaseName());
    TYDOBASDatabase& link = *FYDODatabase;
    // One DDL unit before any data is written: where DDL is transactional a
    // failure leaves none of the tables.
    TYDO_DDLCommandSet commands;
    for (const TQuarvoSystemTable& table : QuarvoSystemTables()) {
        if (!table.Prepared) continue;
        QuarvoPtr<TYClass_TableStructure> structure = DatabaseSystemStructure(table.Descriptor);
        // Thrown while commands are still being collected, so an unknown structure stops the call
        // before a table is made.
        if (!structure) throw EYdoInternalError(YDO_IE_UnknownStructure, table.Descriptor);
        TYDO_DDLCommand* command = commands.Add(tddl_CheckOrCreate, SQL_GetTableName(table.Descriptor),
                                                DDLCommandOption(ctopt_RaiseException));
        structure->FieldDefs()->AssignToDFTabDef(command->TabDef);
        if (!table.UniqueIndex.isEmpty()) command->IndexDefs.append({QString(), table.UniqueIndex, true});
    }
    link.YDO_DDLCommandSet(commands);
    // Needs the SYSINFO table, so it follows the DDL. On a second run the count is 1 and the
    // stored version stays as it is.
    const QString versionRow =
        link.YDO_FDC_ExecuteScalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE INFO_DEF = :DEF")
                                       .arg(SQL_GetTableName(QStringLiteral("SYSINFO"))),
                                   {{QStringLiteral("DEF"), QuarvoDatabaseVersionInfoDef}});
    if (versionRow.toInt() == 0) SYSINFO_WriteDBVersion(QuarvoDatabaseVersion);
}

QString CreateEmptyQuarvoDatabase(const QString& FileName)
{
    // Thrown outside the try block, so the cleanup below does not delete a file that was already
    // there.
    if (FileName.isEmpty() || QFileInfo::exists(FileName))
        throw EQuarvoError::CreateResFmt(10105, {FileName});
    const QString connection = QStringLiteral("DriverID=SQLite;Database=") + FileName;
    try {
        // Declared inside the try block: unwinding releases it before the handler runs and removes
        // the file.
        QuarvoPtr<TYClass_Database> database = TY_Quarvo::CreateRoot<TYClass_Database>();
        // Only the last suffix is cut: "site.v2.db" gives the name "site.v2".
        const QString name = QFileInfo(FileName).completeBaseName();
        database->SetDatabaseName(name);
        database->INIT_CreatePhysicalLink(FDC_DataBase, name);
        database->YDODatabase()->YDO_OpenConnection(connection, QString(), false);
        database->STRUCTURE_PrepareDatabase();
        database->QuarvoClose();
    } catch (...) {
        // Half a database would open as one: nothing of it stays.
        QFile::remove(FileName);
        // SQLite keeps its rollback journal beside the file under this suffix. If there is none,
        // remove just returns false.
        QFile::remove(FileName + QStringLiteral("-journal"));
        throw;
    }
    return connection;
}
