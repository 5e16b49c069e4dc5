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

namespace {

enum class TDatabaseFileKind { None, SQLite, Access };

// What the file is by its first bytes: SQLite's header, or the Jet and ACE
// engines' name at byte 4 of an MS Access file.
TDatabaseFileKind DatabaseFileKind(const QString& FileName)
{
    QFile file(FileName);
    if (!file.open(QIODevice::ReadOnly)) return TDatabaseFileKind::None;
    const QByteArray head = file.read(20);
    if (head.startsWith(QByteArray("SQLite format 3\0", 16))) return TDatabaseFileKind::SQLite;
    const QByteArray engine = head.mid(4, 16);
    if (engine == QByteArray("Standard Jet DB\0", 16) || engine == QByteArray("Standard ACE DB\0", 16))
        return TDatabaseFileKind::Access;
    return TDatabaseFileKind::None;
}

}  // namespace

quint32 DeleteDBFile(const QString& FileName)
{
    const QFileInfo info(FileName);
    if (FileName.isEmpty() || !info.exists() || !info.isFile()) return 7685;
    const TDatabaseFileKind kind = DatabaseFileKind(FileName);
    if (kind == TDatabaseFileKind::None) return 21563;
    if (!QFile::remove(FileName)) return 7686;
    // Side files left behind would be taken up by a new database of the
    // same name.
    if (kind == TDatabaseFileKind::SQLite)
        for (const QString& side : SQLiteSideFiles(FileName))
            if (QFileInfo(side).isFile() && !QFile::remove(side)) return 7686;
    return 7687;
}

void DeleteConnectionSettings(TYClass_Databases& Databases, const QString& DBName, const QString& OriName)
{
    Databases.DeleteDataBase(DBName);
    EraseConnectionKey(OriName);
}
