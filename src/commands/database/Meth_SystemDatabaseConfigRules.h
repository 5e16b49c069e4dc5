// What the windows of the system database configurations decide, without
// their widgets: the ".CON" file of a name, the new configuration, the
// connections an older QUARVO.INI names and their import, the deletion of a
// configuration, and the refresh of the configured databases with the two
// tree nodes that show them.
//
// A ".CON" file is shared by every user of an installation: its stored
// password is kept in the foundation's protected form, which only the user
// who stored it can read (any other user is asked for the login), and the
// file's permissions decide who may read the rest.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class TQuarvoCustomIniFile;
class TYClass_DatabaseSettings;
class TYOM_Elementar;

// The check of a configuration's name: the trimmed name is a file name in
// the configuration folder, never a path out of it.
struct TSystemConfigNameCheck {
    // 0: the name is usable; else 3071 with Character.
    quint32 MessageID = 0;
    QString Character;
    // The trimmed name and its file (empty when refused).
    QString Name;
    QString FileName;
    bool Passed() const { return MessageID == 0; }
};
// Refused with 3071: a name that holds "\", ":" or "/", one that begins
// with ".", and one the settings map to no file (no configuration).
TSystemConfigNameCheck CheckSystemConfigName(const QString& Text);

// The configuration folder + name + ".CON" (the file in any case of its
// name when there is one); empty for a name CheckSystemConfigName refuses.
QString SystemDatabaseConfigFile(const QString& Name);

// Creates the folder when missing (2759 when it cannot; a folder made here
// is its owner's alone, 0700) and saves the settings there, atomically: a
// save that fails keeps the old file (1709). The file is its owner's alone
// (0600).
void SaveSystemDatabaseConfig(TYClass_DatabaseSettings& Settings, const QString& FileName);
// A new configuration with every default saved as FileName.
void CreateSystemDatabaseConfig(const QString& FileName);

// One connection an ini file names in its section "SystemDataBases".
struct TImportConnection {
    QString Name;
    // A configuration of that name exists already (case ignored): the item
    // cannot be checked.
    bool Exists = false;
    // The name is no file name of the configuration folder (3071 with
    // Character): the item cannot be checked either.
    QString Refused;
    bool Importable() const { return !Exists && Refused.isEmpty(); }
};
// The values (the text after "=") of the section "SystemDataBases", in file
// order, empty ones left out; an empty list for a file that does not exist.
QList<TImportConnection> ImportableConnections(const QString& IniFileName, const QStringList& Existing);
// The settings of the ini section of that name (ReadFromConfigFile; a name
// without a section of its own keeps every default), saved as the name's
// ".CON" file (one that exists is overwritten). A password in the ini's
// connection string goes into the file protected, and a further line that
// names a secret is left out (the connection never reads one from there).
// Raises 3071 for a refused name; nothing is written then.
void ImportSystemDatabaseConfig(const TQuarvoCustomIniFile& Ini, const QString& Name);

// Deletes the configuration's file when it exists (2030 when it cannot be
// deleted); the database itself is not touched.
void DeleteSystemDatabaseConfigFile(const QString& Name);

// Reads the configured databases again and rebuilds the two nodes that
// show them (either may be null), each expanded again when it was. The open
// methods are asked first whether the nodes may change, and every open
// database is closed through its node: false, with nothing changed, when a
// method or a database refuses.
bool RefreshSystemDatabases(TYOM_Elementar* ConfigsNode, TYOM_Elementar* DatabasesNode);
