// What the view-properties window of a database decides, without its
// widgets: the project fields of the two drop-down lists and their stored
// codes, the view settings of the key "Database\<name>" as the window reads
// them, and the writer that stores only what the user changed.
#pragma once

#include <QString>
#include <QStringList>

class TYClass_Database;

// The five entries of "ProjectListOrder" and "ProjectListVisual" (ID, name,
// alias, date, author) and the codes they store: 0, 1, 2, 6, 5. An entry
// outside the list stores 1.
qint32 ProjectFieldCodeOfEntry(int Entry);
// The entry of a stored code; a code outside 0, 1, 2, 5 and 6 shows the
// entry of 1 ("Name").
int ProjectFieldEntryOfCode(qint32 Code);
// The captions of the entries, in list order (2050, 2051, 2052, 2053, 2810).
QStringList ProjectFieldEntryCaptions();

// The view settings of one database as the window shows them.
struct TDatabaseViewSettings {
    qint32 Order = 1;          // "ProjectListOrder"
    qint32 Visual = 1;         // "ProjectListVisual"
    QString Where;             // "ProjectListWhere"
    QString VisDef;            // "VisualDefinition"
    bool ShowProjects = true;  // "ShowProjectList"
    bool QLocTypes = true;     // "QShowLocationTypes"
    bool QInvTypes = true;     // "QShowMesPointTypes"
    bool QDBAdmin = true;      // "QShowDBConfig"
    bool AdcTree = true;       // "DetailsInObjectManager"
    bool operator==(const TDatabaseViewSettings&) const = default;
};

// The settings of the database's key, each value that is missing, of the
// wrong kind or out of range read as its default (booleans stored as 1 and
// 0). The object types and measuring-point types of a database whose
// settings hide those levels read as false and are not read at all: their
// check boxes stay unchecked and disabled, and their stored values stay.
TDatabaseViewSettings ReadDatabaseViewSettings(const TYClass_Database& Database);
// Whether the database's settings hide the object types or the
// measuring-point types (their query-group boxes are disabled).
bool DatabaseHidesLocationTypes(const TYClass_Database& Database);
bool DatabaseHidesMesPointTypes(const TYClass_Database& Database);

// Writes every value of Shown that differs from Loaded (texts compared
// exactly), and only those; true when one was written, so that the
// database node must be rebuilt.
bool WriteChangedDatabaseViewSettings(const QString& DatabaseName, const TDatabaseViewSettings& Loaded,
                                      const TDatabaseViewSettings& Shown);
