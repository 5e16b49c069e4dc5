// What the window that deletes a database connection decides, without its
// widgets: the file of a desktop database, its deletion with the side files
// SQLite keeps beside it, and the removal of the connection.
#pragma once

#include <QString>
#include <QStringList>

class TYClass_Database;
class TYClass_Databases;

// The file of a file database (SQLite or MS Access) the connection names;
// empty for any other connection, so a server's database name is never
// taken for a file.
QString ConnectionDatabaseFile(const TYClass_Database& Database);
// The files SQLite keeps beside a database: "-wal", "-shm", "-journal".
QStringList SQLiteSideFiles(const QString& FileName);

// DeleteDBFile: deletes the file and its side files; the message that tells
// the outcome: 7685 (the file does not exist), 7686 (it could not be
// deleted), 7687 (deleted), 21563 with the file's name (it is no database
// file: a connection may name any file, and only one that begins with the
// SQLite header, or an MS Access file by its own header, is deleted; the
// side files go only with a SQLite database).
quint32 DeleteDBFile(const QString& FileName);

// Removes the configured database of that name and erases the key its
// settings were written under (OriName) with all its values. Settings in a
// configuration file stay.
void DeleteConnectionSettings(TYClass_Databases& Databases, const QString& DBName, const QString& OriName);
