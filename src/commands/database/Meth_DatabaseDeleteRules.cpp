#include "commands/database/Meth_DatabaseDeleteRules.h"

#include "commands/database/Meth_DatabaseConnectionRules.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYClass_Databases.h"
#include "data/database/TYDOBASDatabase.h"

#include <QFile>
#include <QFileInfo>

QString ConnectionDatabaseFile(const TYClass_Database& Database)
{
    TYDOBASDatabase* link = Database.YDODatabase();
    if (!link || !link->YDO_IsFileDataBase(QString())) return QString();
    return link->DesktopDBFileName();
}

QStringList SQLiteSideFiles(const QString& FileName)
{
    return {FileName + QStringLiteral("-wal"), FileName + QStringLiteral("-shm"),
            FileName + QStringLiteral("-journal")};
}

quint32 DeleteDBFile(const QString& FileName)
{
    const QFileInfo info(FileName);
    if (FileName.isEmpty() || !info.exists() || !info.isFile()) return 7685;
    if (!QFile::remove(FileName)) return 7686;
    // Side files left behind would be taken up by a new database of the
    // same name.
    for (const QString& side : SQLiteSideFiles(FileName))
        if (QFileInfo(side).isFile() && !QFile::remove(side)) return 7686;
    return 7687;
}

void DeleteConnectionSettings(TYClass_Databases& Databases, const QString& DBName, const QString& OriName)
{
    Databases.DeleteDataBase(DBName);
    EraseConnectionKey(OriName);
}
