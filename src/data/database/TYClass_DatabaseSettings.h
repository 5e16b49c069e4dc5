// The settings of one configured database: its connection string and kind,
// the login, the view options of the object manager, the document settings,
// who may see it, the virtual projects and the user's DDL words. System
// databases keep them in a ".CON" file of the configuration folder (an
// object stream with its header); user databases in their registry key
// "Database\<name>".
//
// The login typed at run time lives beside the stored one and is never
// written: a ".CON" file is shared by every user of an installation.
#pragma once

#include "core/TY_ObjectStream.h"
#include "core/TY_Quarvo.h"
#include "data/database/IQuarvoDatabaseProvider.h"
#include "data/database/TYDO_Types.h"

#include <QString>
#include <QStringList>
#include <optional>

class TQuarvoCustomIniFile;
class TYClass_DatabaseSettingsDDL;
class TYClass_DatabaseSettingsDocuments;
class IQuarvoDatabaseSettingsDocType;
class TYClass_UserRestrictions;
class TYClass_VirtualProjectManagement;

// ConnectionString (1): a "{" or "}" is removed when set unless it is ODBC's
//   (a value in braces) or stands inside a quoted value; its passwords are
//   stored in the protected form (older files hold them in clear, read as
//   they are and protected at the next save).
// StoredUserName (11) and the stored password (12) start as a single blank,
//   which stands for "none"; the password is kept in its protected form.
// CompatibilityString (14): the lines without a property of their own.
#define TYClass_DatabaseSettings_ITEMS(X)                                                                    \
    X(STORED, 1, TY_PropertyString, "ConnectionString")                                                      \
    X(ENUM, 2, TY_PropertyByte, TYDO_DataBaseType, DatabaseType, SetDatabaseType, "DatabaseType")            \
    X(CHILD, 3, TYClass_DatabaseSettingsDocuments, DocumentSettings, "")                                     \
    X(VALUE, 4, TY_PropertyByte, Boolean, AutoOpen, SetAutoOpen, "AutoOpen")                                 \
    X(VALUE, 5, TY_PropertyByte, Boolean, HideLocationTypes, SetHideLocationTypes, "HideLocationTypes")      \
    X(VALUE, 6, TY_PropertyByte, Boolean, HideEmptyLocationTypes, SetHideEmptyLocationTypes,                 \
      "HideEmptyLocationTypes")                                                                              \
    X(VALUE, 7, TY_PropertyByte, Boolean, HideMesPointTypes, SetHideMesPointTypes, "HideMesPointTypes")      \
    X(VALUE, 8, TY_PropertyByte, Boolean, HideEmptyMesPointTypes, SetHideEmptyMesPointTypes,                 \
      "HideEmptyMesPointTypes")                                                                              \
    X(VALUE, 9, TY_PropertyByte, Boolean, HideDBSysQueries, SetHideDBSysQueries, "HideDBSysQueries")         \
    X(VALUE, 10, TY_PropertyByte, Boolean, UseStoredPassword, SetUseStoredPassword, "UseStoredPassword")     \
    X(VALUE, 11, TY_PropertyString, String, StoredUserName, SetStoredUserName, "UserName")                   \
    X(STORED, 12, TY_PropertyString, "Password")                                                             \
    X(CHILD, 13, TYClass_DatabaseSettingsDDL, DDL, "")                                                       \
    X(STORED, 14, TY_PropertyString, "CompatibilityString")                                                  \
    X(CHILD, 15, TYClass_UserRestrictions, UserRestrictions, "")                                             \
    X(VALUE, 16, TY_PropertyString, String, YOMGroup, SetYOMGroup, "YOMGroup")                               \
    X(VALUE, 17, TY_PropertyString, String, Schema, SetSchema, "Schema")                                     \
    X(CHILD, 18, TYClass_VirtualProjectManagement, VirtualProjectManagement, "")

class TYClass_DatabaseSettings : public TY_Quarvo, public IQuarvoStream {
    QUARVO_CLASS(TYClass_DatabaseSettings, TY_Quarvo)
    QUARVO_ITEMS(TYClass_DatabaseSettings)
    void InitProperties() override;
    // "Quarvo Database Connection Config", no old class ID.
    void GetStmIdf(qint16& OldStreamClassID, TSTMIdf& Idf) const override;
    // A password still held in clear text is protected before it is written.
    void BeforeTGStore() override;
    // The link, the registry flag and the run's login go with a copy.
    void AssignRuntime(const TY_Quarvo* Source) override;
    QString GetUserClassName() const override;

    // ---- Stored properties with rules of their own -------------------------
    QString ConnectionString() const { return GetPVString(1); }
    void SetConnectionString(const QString& Value);
    // Property 12 in clear: a protected value this user cannot read gives
    // an empty one (the login is then asked), a value stored in clear text
    // by an older program is given as it is. The setter stores the
    // protected form.
    QString StoredPassword() const;
    void SetStoredPassword(const QString& Clear);
    // Without the lines that have properties of their own (the names of
    // CompatibilityLineNames), in both directions.
    QString CompatibilityString() const;
    void SetCompatibilityString(const QString& Value);

    // "ADOConnection", "FireDACConnection", "AutoOpen", ... "Owner".
    static const QStringList& CompatibilityLineNames();

    // ---- Run time, never stored --------------------------------------------
    // The physical connection the settings belong to (non-owning; the
    // connection owns the settings and clears the link before it goes).
    IQuarvoDatabaseProvider* GDODatabasePointer = nullptr;
    // The settings come from the user's registry, not from a ".CON" file.
    bool UserRegistry = false;

    // The login of the run: the values given with SetUserName/SetPassword
    // when set; else the stored ones while UseStoredPassword is on; else
    // empty.
    QString GetUserName() const;
    QString GetPassword() const;
    void SetUserName(const QString& Value);
    void SetPassword(const QString& Value);
    // Forgets the login of the run.
    void ClearRunLogin();

    // The tree groups of the system databases of the configuration.
    void GetDatabaseGroups(QStringList& List) const;
    TYClass_DatabaseSettingsDocuments* GetDocumentSettings() const;
    // The registered document type of that extension (case ignored), or null.
    IQuarvoDatabaseSettingsDocType* GetDocTypeIntf(const QString& DocType) const;

    // ---- Reading ---------------------------------------------------------------
    // One database's settings from a section of an ini file (the form of
    // older configurations), then the document settings from the same file.
    // A missing section changes nothing.
    void ReadFromConfigFile(const TQuarvoCustomIniFile& IniFile, const QString& Section);
    // The ".CON" file of a system database: the configuration folder, the
    // name and ".CON"; empty without a configuration and for a name that
    // holds a path delimiter.
    static QString SystemConfigFileName(const QString& DatabaseName);
    // The settings of the named database: with UserRegistry from the
    // registry key "Database\<name>" (and the section <name> of the ini file
    // that its value "DBConfigFile" names), else from the database's ".CON"
    // file. With DDLOnly only the DDL words are taken. A file with another
    // header, a newer version or damaged bytes raises the stream's lines and
    // leaves the settings as they were; a missing file or key changes
    // nothing.
    void ReadIniParams(const QString& DatabaseName, bool DDLOnly);
    // The same from a given ".CON" file.
    void ReadConfigFileParams(const QString& FileName, bool DDLOnly);

private:
    std::optional<QString> FRunUserName;
    std::optional<QString> FRunPassword;
};
