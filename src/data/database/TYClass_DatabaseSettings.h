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

class TYClass_DatabaseSettings : public TY_Quarvo, public IQuarvoStream {
    QUARVO_CLASS(TYClass_DatabaseSettings, TY_Quarvo)
    void InitProperties() override;
    // "Quarvo Database Connection Config", no old class ID.
    void GetStmIdf(qint16& OldStreamClassID, TSTMIdf& Idf) const override;
    // A password still held in clear text is protected before it is written.
    void BeforeTGStore() override;
    // The link, the registry flag and the run's login go with a copy.
    void AssignRuntime(const TY_Quarvo* Source) override;
    QString GetUserClassName() const override;

    // ---- Stored properties -------------------------------------------------
    QString ConnectionString() const { return GetPVString(1); }
    // Every "{" and "}" is removed.
    void SetConnectionString(const QString& Value);
    TYDO_DataBaseType DatabaseType() const { return TYDO_DataBaseType(GetPVByte(2)); }
    void SetDatabaseType(TYDO_DataBaseType Value) { SetPVByte(2, Value); }
    TYClass_DatabaseSettingsDocuments* DocumentSettings() const;
    bool AutoOpen() const { return GetPVBoolean(4); }
    void SetAutoOpen(bool Value) { SetPVBoolean(4, Value); }
    bool HideLocationTypes() const { return GetPVBoolean(5); }
    void SetHideLocationTypes(bool Value) { SetPVBoolean(5, Value); }
    bool HideEmptyLocationTypes() const { return GetPVBoolean(6); }
    void SetHideEmptyLocationTypes(bool Value) { SetPVBoolean(6, Value); }
    bool HideMesPointTypes() const { return GetPVBoolean(7); }
    void SetHideMesPointTypes(bool Value) { SetPVBoolean(7, Value); }
    bool HideEmptyMesPointTypes() const { return GetPVBoolean(8); }
    void SetHideEmptyMesPointTypes(bool Value) { SetPVBoolean(8, Value); }
    bool HideDBSysQueries() const { return GetPVBoolean(9); }
    void SetHideDBSysQueries(bool Value) { SetPVBoolean(9, Value); }
    bool UseStoredPassword() const { return GetPVBoolean(10); }
    void SetUseStoredPassword(bool Value) { SetPVBoolean(10, Value); }
    // Property 11, as the settings frames edit it.
    QString StoredUserName() const { return GetPVString(11); }
    void SetStoredUserName(const QString& Value) { SetPVString(11, Value); }
    // Property 12 in clear: a protected value this user cannot read gives
    // an empty one (the login is then asked), a value stored in clear text
    // by an older program is given as it is. The setter stores the
    // protected form.
    QString StoredPassword() const;
    void SetStoredPassword(const QString& Clear);
    TYClass_DatabaseSettingsDDL* DDL() const;
    // Without the lines that have properties of their own (the names of
    // CompatibilityLineNames), in both directions.
    QString CompatibilityString() const;
    void SetCompatibilityString(const QString& Value);
    TYClass_UserRestrictions* UserRestrictions() const;
    QString YOMGroup() const { return GetPVString(16); }
    void SetYOMGroup(const QString& Value) { SetPVString(16, Value); }
    QString Schema() const { return GetPVString(17); }
    void SetSchema(const QString& Value) { SetPVString(17, Value); }
    TYClass_VirtualProjectManagement* VirtualProjectManagement() const;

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
    TYClass_DatabaseSettingsDocuments* GetDocumentSettings() const { return DocumentSettings(); }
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
