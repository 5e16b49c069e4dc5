// The data transfer method: packs the database of a database node into a zip
// archive in a chosen folder, to hand it on; on request also the graphic
// layout open in the graphic editor and the system configuration.
//
// Only file databases can be packed: SQLite is copied consistently first
// (VACUUM INTO reads one snapshot, a write-ahead log not yet merged
// included), a Firebird file through its backup tool; a server database has
// no file and is refused. The project, query and object modes would build
// an MS Access transfer database, which cannot be written on this platform.
//
// The configuration archive leaves out every user name and password (keys
// and connection-string parts of its ini files): it is meant for e-mail and
// is not encrypted.
#pragma once

#include "core/TY_Quarvo.h"
#include "model/publications/TYClass_PublicationMethod.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>

enum TSendDataMode : quint8 { tsdm_Database = 0, tsdm_Project = 1, tsdm_Query = 2, tsdm_Location = 3 };

// The graphic layout that can be sent with the data: the graphic editor's
// current graphic (installed by the graphic editor).
class IQuarvoLayoutToSend {
public:
    virtual ~IQuarvoLayoutToSend() = default;
    // The graphic's print file name, without extension.
    virtual QString PrintFileName() const = 0;
    // The object stream of a copy of the graphic.
    virtual QByteArray LayoutStream() const = 0;
};

// What the configuration archive holds: folders packed whole with entry
// paths relative to the program data folder, and the ini file.
struct TQuarvoConfigurationSources {
    QString ProgramDataFolder;
    QStringList Folders;
    QString IniFile;
};
// The system library folder and "CONFIG", "QUERYDEF" and "SOURCE" of the
// program data folder, and the program's ini file.
TQuarvoConfigurationSources QuarvoSystemConfigurationSources();
// A configuration text without credentials: key lines naming a user or a
// password are left out, and connection strings lose those parts.
QByteArray QuarvoStripCredentials(const QByteArray& IniText);
// Packs the configuration; false when cancelled. Nothing secret goes in:
// ini-like files without their credential lines, each ".CON" as a copy of
// its settings without the stored password and the connection string's
// secrets (one that cannot be read as settings is left out, since nothing
// shows it holds no password). With a password every entry is AES-256
// encrypted.
bool PackSystemConfiguration(const TQuarvoConfigurationSources& Sources, const QString& ZipFileName,
                             quint8 Options, const QString& Password = QString());

#define TYClass_PublicationMethodSendData_ITEMS(X)

class TYClass_PublicationMethodSendData : public TYClass_PublicationMethod {
    QUARVO_CLASS(TYClass_PublicationMethodSendData, TYClass_PublicationMethod)
    QUARVO_ITEMS(TYClass_PublicationMethodSendData)
    void InitProperties() override;
    QString GetUserClassName() const override;
    qint32 MethodVUID() const override { return 33; }
    void InitMethod() override;
    void Execute() override;
    // Builds the data archive; its path, or empty when cancelled.
    QString GetFile();

    // The checks before a run: a folder that exists; in query mode 1 to
    // 9998 results. Sets Cancel and returns the message ID of the refusal
    // (10450, 5480, 8352), or 0.
    quint16 CheckBeforeExecute(int QueryResultCount);
    static constexpr int MaxQueryResults = 9998;

    // "<folder><caption cleaned>.ZIP".
    QString DataArchiveName() const;
    // "<folder>Quarvo configuration.ZIP".
    QString ConfigArchiveName() const;

    TSendDataMode DataSendMode = tsdm_Database;
    bool IncludeLayout = false;
    bool IncludeConfig = false;
    bool CanUseLayout = false;
    // The target folder with a trailing separator; empty until chosen.
    QString FolderName;
    // The layout to send (not owned); null when none can be sent.
    IQuarvoLayoutToSend* GGrafik = nullptr;
    // The configuration to pack; by default the program's.
    std::function<TQuarvoConfigurationSources()> ConfigurationSources;
    // The archives of the last run.
    QStringList WrittenFiles;
    // Shown when the configuration is packed (its credentials are left out).
    std::function<void(const QString& Warning)> OnWarning;

private:
    void CopyDatabaseFile(const QString& Target);
};
