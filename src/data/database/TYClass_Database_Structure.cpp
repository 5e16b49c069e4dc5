// The system tables of a database: whether they exist, the rights read from
// SYS_RIGHTS, the structures of a new database and the empty database file.
#include "data/database/TYClass_Database.h"

#include "data/database/EYdoErrors.h"
#include "data/database/TYDOBASDatabase.h"

bool TYClass_Database::SystemTableExists(const QString& Descriptor)
{
    if (!FYDODatabase) throw EYdoInternalError(YDO_IE_NoConnectionObject, DatabaseName());
    try {
        FYDODatabase->YDO_FDC_ExecuteScalar(
            QStringLiteral("SELECT COUNT(*) FROM %1 WHERE 1 = 0").arg(SQL_GetTableName(Descriptor)));
        return true;
    } catch (const EYdoDatabaseError&) {
        return false;
    }
}

bool TYClass_Database::INFO_IsEmptyDatabase()
{
    return !SystemTableExists(QStringLiteral("LOCREG"));
}

void TYClass_Database::ReadRights(bool Skip)
{
    if (Skip || !SystemTableExists(QStringLiteral("RIGHTS"))) {
        ApplyRights(nullptr, nullptr);
        return;
    }
    ApplyRights(nullptr, nullptr);
}
