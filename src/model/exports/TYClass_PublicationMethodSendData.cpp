/*
 * Packs a database, and on request the graphic layout and the system configuration, into separate
 * zip archives. InitMethod takes the mode from the node and CheckBeforeExecute resets or sets
 * Cancel, so both belong before Execute, which does nothing while Cancel is set. Execute lets
 * GetFile copy and zip the database, then adds the optional archives and records each finished one
 * in WrittenFiles. Content is first written to a temporary folder that disappears with its scope,
 * also when an exception is thrown. Failures are thrown, while a cancelled step just leaves its
 * archive out of the list.
 */
#include "model/exports/TYClass_PublicationMethodSendData.h"

#include "core/EQuarvoError.h"
#include "core/TY_Resources.h"
#include "data/database/EYdoErrors.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYClass_DatabaseSettings.h"
#include "data/database/TYDOBASDatabase.h"
#include "data/database/YDO_ConnectionString.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "foundation/download/Quarvo_ZipUtils.h"
#include "foundation/helpers/Quarvo_IOUtils.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUuid>

QUARVO_CLASS_IMPL(TYClass_PublicationMethodSendData)
QUARVO_ITEMS_IMPL(TYClass_PublicationMethodSendData)

namespace {

// Key names that carry a user name or a secret, compared without case.
bool IsCredentialName(QStringView Name)
{
    // The anchors make these words match whole names only, so "pass" does not hit "passage".
    // "password" is looked for anywhere in the name, so "DBPassword2" counts as well.
    static const QRegularExpression re(
        QStringLiteral("^(password|passwort|pwd|pass|secret|user|user_name|username|user id|uid|login)$"),
        QRegularExpression::CaseInsensitiveOption);
    return re.match(Name.trimmed()).hasMatch() || Name.contains(u"password", Qt::CaseInsensitive) ||
           TYDO_ConnectionString::IsSecretName(Name.trimmed());
}

bool IsIniLike(const QString& Path)
{
    const QString suffix = QFileInfo(Path).suffix().toLower();
    // Only key=value files: rewriting lines of other texts could damage them.
    return suffix == QLatin1String("ini") || suffix == QLatin1String("cfg") ||
           suffix == QLatin1String("conf") || suffix == QLatin1String("udl");
}

// A copy of a database's connection settings without any password (the
// user name stays: it is no secret): the stored one is "none" and the
// connection string's secret parameters are gone. False when the file cannot be read as connection settings.
bool WriteConnectionCopyWithoutSecrets(const QString& Source, const QString& Copy)
{
    try {
        QuarvoPtr<TYClass_DatabaseSettings> settings = TY_Quarvo::CreateRoot<TYClass_DatabaseSettings>();
        settings->ReadConfigFileParams(Source, false);
        TYDO_ConnectionString connection(settings->ConnectionString());
        QStringList secrets;
        // The names are collected first, since removing a parameter inside this loop would change
        // the list being walked.
        for (const TYDO_ConnectionParam& param : connection.Params())
            if (TYDO_ConnectionString::IsSecretName(param.Name)) secrets.append(param.Name);
        for (const QString& name : secrets)
            connection.Remove(name);
        settings->SetConnectionString(connection.Text());
        settings->SetStoredPassword(QString());
        settings->SaveQuarvoClassToFile(Copy);
        return true;
    } catch (const EQuarvoError&) {
        // The caller then leaves the file out of the archive instead of packing it unchanged.
        return false;
    }
}

}  // namespace

// Works line by line and splits at LF only, so a CR stays at the end of its line and kept lines
// retain their line ends. "[DB]", "User=x", "Port=5" comes out as "[DB]", "Port=5".
QByteArray QuarvoStripCredentials(const QByteArray& IniText)
{
    const QString text = QString::fromUtf8(IniText);
    QStringList out;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        // A line without "=", or one that starts with it, has no key and is passed on as it is;
        // section heads and blank lines take this way.
        if (eq > 0) {
            const QString key = line.left(eq).trimmed();
            if (IsCredentialName(key)) continue;
            QString value = line.mid(eq + 1);
            // A connection string as the value: its credential parts go.
            if (value.contains(QLatin1Char(';')) || value.contains(QLatin1Char('='))) {
                // For "Conn=Server=a;User=b" the first "=" ends the key, so the rest,
                // "Server=a;User=b", is parsed as a connection string and loses its User part.
                TYDO_ConnectionString connection(value.trimmed());
                bool changed = false;
                // The loop runs over its own copy of the list because Remove changes the
                // connection's list.
                for (const TYDO_ConnectionParam& p : QList<TYDO_ConnectionParam>(connection.Params()))
                    if (IsCredentialName(p.Name)) {
                        connection.Remove(p.Name);
                        changed = true;
                    }
                // Only a value that lost something is rebuilt from its parsed form; any other
                // keeps its exact spelling through the append below.
                if (changed) {
                    // Trimming the value for the parser also took off its CR, so it is put back to
                    // keep the line end.
                    const bool cr = value.endsWith(QLatin1Char('\r'));
                    out.append(line.left(eq + 1) + connection.Text() +
                               (cr ? QStringLiteral("\r") : QString()));
                    continue;
                }
            }
        }
        out.append(line);
    }
    return out.join(QLatin1Char('\n')).toUtf8();
}

TQuarvoConfigurationSources QuarvoSystemConfigurationSources()
{
    TQuarvoConfigurationSources sources;
    const TYClass_QuarvoConfig* config = QuarvoConfig();
    // Without a configuration all sources stay empty, and PackSystemConfiguration then collects no
    // files.
    if (!config) return sources;
    const TYClass_QuarvoConfigSystem* system = config->ConfigSystem();
    sources.ProgramDataFolder = system->ProgramDataFolder();
    sources.Folders = {system->SyslibFolder(), system->ConfigFolder(), system->QueryDefFolder(),
                       system->SourceFolder()};
    sources.IniFile = config->QuarvoIniFileName();
    return sources;
}

// Collects all paths first, then stages the files one by one and packs only what was staged. A
// file that cannot be opened or written ends the whole run with an exception; a ".CON" file that
// cannot be read as settings is merely skipped.
bool PackSystemConfiguration(const TQuarvoConfigurationSources& Sources, const QString& ZipFileName,
                             quint8 Options, const QString& Password)
{
    // The files are copied into a private folder under their paths relative
    // to the program data folder, the ini-like ones without credentials, and
    // that folder is packed: nothing secret reaches the archive.
    QTemporaryDir stage;
    if (!stage.isValid()) throw EQuarvoError::CreateResFmt(1709, {ZipFileName});
    const QDir base(Sources.ProgramDataFolder);
    QStringList files;
    for (const QString& folder : Sources.Folders) {
        // A folder that is not set or does not exist is passed over without an error.
        if (folder.isEmpty() || !QFileInfo(folder).isDir()) continue;
        QDirIterator it(folder, QDir::Files | QDir::NoSymLinks, QDirIterator::Subdirectories);
        while (it.hasNext())
            files.append(it.next());
    }
    // The ini file may lie outside the folders. If a folder already supplied it, the check for
    // staged targets drops the second one.
    if (!Sources.IniFile.isEmpty() && QFileInfo(Sources.IniFile).isFile()) files.append(Sources.IniFile);
    QStringList staged;
    for (const QString& file : files) {
        // With the base /data, /data/CONFIG/a.ini becomes CONFIG/a.ini. A file outside the base
        // would give ../etc/q.ini, or an absolute path on another Windows drive, and would land
        // outside the stage, so only its bare name is used.
        QString relative = base.relativeFilePath(file);
        if (relative.startsWith(QLatin1String("..")) || QDir::isAbsolutePath(relative))
            relative = QFileInfo(file).fileName();
        const QString target = stage.filePath(relative);
        // The first file to claim a target keeps it; a later one with the same relative path is
        // not copied.
        if (staged.contains(target)) continue;
        QDir().mkpath(QFileInfo(target).absolutePath());
        // Connection settings go through their own rewrite and never reach the plain copy below.
        // Only a successful copy is listed in staged, so whatever a failed one left in the folder
        // is not packed.
        if (QFileInfo(file).suffix().compare(QLatin1String("CON"), Qt::CaseInsensitive) == 0) {
            if (WriteConnectionCopyWithoutSecrets(file, target)) staged.append(target);
            continue;
        }
        QFile in(file);
        if (!in.open(QIODevice::ReadOnly)) throw EQuarvoError::CreateResFmt(1044, {file});
        QByteArray data = in.readAll();
        // The program's ini file is matched by its path too, so it is stripped whatever its
        // extension.
        if (IsIniLike(file) || file == Sources.IniFile) data = QuarvoStripCredentials(data);
        QFile out(target);
        if (!out.open(QIODevice::WriteOnly) || out.write(data) != data.size())
            throw EQuarvoError::CreateResFmt(1709, {target});
        staged.append(target);
    }
    QList<TQuarvoZipEntry> entries;
    // The path relative to the stage becomes the entry name, which gives the archive the layout of
    // the program data folder.
    for (const QString& file : staged)
        entries.append({file, QDir(stage.path()).relativeFilePath(file)});
    // Packing has to finish before the return, because the stage and its files are deleted when
    // the function ends.
    return ZipEntryList(entries, ZipFileName, Options, Password);
}

void TYClass_PublicationMethodSendData::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

QString TYClass_PublicationMethodSendData::GetUserClassName() const
{
    return GetResString(10441);
}

void TYClass_PublicationMethodSendData::InitMethod()
{
    // The defaults are set before the node is looked at, so a method without a node, or with
    // another kind of node, ends up in database mode.
    DataSendMode = tsdm_Database;
    CanUseLayout = false;
    if (!YOMClass) return;
    switch (YOMClass->PublicationNodeClassID()) {
    case QuarvoPublicationNode_Object: DataSendMode = tsdm_Location; break;
    case QuarvoPublicationNode_Project: DataSendMode = tsdm_Project; break;
    case QuarvoPublicationNode_ObjectQuery: DataSendMode = tsdm_Query; break;
    default: break;
    }
}

// Clears Cancel first, so an earlier refusal does not block a new attempt. The first failed check
// wins, and the folder comes before the count. In query mode 0 results give 5480, 9998 pass and
// 9999 give 8352; in the other modes the count is ignored.
quint16 TYClass_PublicationMethodSendData::CheckBeforeExecute(int QueryResultCount)
{
    Cancel = false;
    quint16 refusal = 0;
    if (FolderName.isEmpty() || !QFileInfo(FolderName).isDir())
        refusal = 10450;
    else if (DataSendMode == tsdm_Query && QueryResultCount <= 0)
        refusal = 5480;
    else if (DataSendMode == tsdm_Query && QueryResultCount > MaxQueryResults)
        refusal = 8352;
    if (refusal) Cancel = true;
    return refusal;
}

QString TYClass_PublicationMethodSendData::DataArchiveName() const
{
    const QString caption = YOMClass ? YOMClass->PublicationCaption() : QString();
    // The parts are joined without adding a separator: "/out/" and "Nord" give "/out/Nord.ZIP",
    // while "/out" would give "/outNord.ZIP".
    return FolderName + MakeValidFileName(caption) + QStringLiteral(".ZIP");
}

QString TYClass_PublicationMethodSendData::ConfigArchiveName() const
{
    return FolderName + GetResString(2712) + QStringLiteral(".ZIP");
}

// Writes a copy of the database file to Target by a way that depends on the provider, and throws
// if that fails. Target should not exist yet: neither VACUUM INTO nor QFile::copy overwrites a
// file with content.
void TYClass_PublicationMethodSendData::CopyDatabaseFile(const QString& Target)
{
    TYDOBASDatabase* link = Database ? Database->YDODatabase() : nullptr;
    if (!link) throw EQuarvoError::CreateStr(QStringLiteral("The node has no database."));
    const TYDO_ProviderType provider = link->GetProviderType();
    const QString file = link->DesktopDBFileName();
    // A server database has no file to hand on.
    if ((provider != ProviderType_SQLite && provider != ProviderType_Firebird &&
         provider != ProviderType_MSAccess) ||
        file.isEmpty())
        throw EQuarvoError::CreateStr(
            QStringLiteral("The database %1 is kept on a server: only a database file can be sent.")
                .arg(Database->DatabaseName()));
    if (!QFileInfo(file).isFile()) throw EQuarvoError::CreateResFmt(1044, {file});
    if (provider == ProviderType_SQLite) {
        // One read transaction gives one snapshot, whatever other
        // connections write meanwhile; a read-only connection of its own
        // leaves the program's connection and its checks alone.
        const QString name = QStringLiteral("QUARVO_SENDDATA_") + QUuid::createUuid().toString(QUuid::Id128);
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(file);
            // The timeout is in milliseconds: a locked database is retried for up to five seconds
            // before the copy fails.
            db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=5000"));
            QString error;
            if (!db.open()) {
                error = db.lastError().text();
            } else {
                QSqlQuery q(db);
                if (!q.prepare(QStringLiteral("VACUUM INTO ?")))
                    error = q.lastError().text();
                else {
                    // Binding the path spares any escaping, so a quote in a folder name does no
                    // harm to the statement.
                    q.addBindValue(Target);
                    if (!q.exec()) error = q.lastError().text();
                }
                // The statement has to be released before its connection is closed.
                q.finish();
                db.close();
            }
            if (!error.isEmpty()) {
                // Removes a partly written copy before the error is reported.
                QFile::remove(Target);
                EQuarvoError e = EQuarvoError::CreateResFmt(1709, {Target});
                e.AddError(error);
                QSqlDatabase::removeDatabase(name);
                throw e;
            }
        }
        // Stands after the block because Qt wants no database or query object of a connection
        // alive when the connection is removed.
        QSqlDatabase::removeDatabase(name);
    } else if (provider == ProviderType_Firebird) {
        // The backup tool reads a consistent state of a file in use.
        QProcess gbak;
        // -b makes a backup and -g leaves out garbage collection during it. The arguments go as a
        // list, so paths with spaces need no quotes. The tool is found through the search path.
        gbak.start(QStringLiteral("gbak"), {QStringLiteral("-b"), QStringLiteral("-g"), file, Target});
        // -1 waits without a time limit, as a large backup may take long. The wait also returns
        // false when the tool could not be started, so that case ends in the same error.
        if (!gbak.waitForFinished(-1) || gbak.exitStatus() != QProcess::NormalExit || gbak.exitCode() != 0) {
            QFile::remove(Target);
            EQuarvoError e = EQuarvoError::CreateResFmt(1709, {Target});
            e.AddError(QString::fromLocal8Bit(gbak.readAllStandardError()).trimmed());
            throw e;
        }
    } else if (!QFile::copy(file, Target)) {
        // Of the admitted providers only MS Access gets here, where the file is copied as it
        // stands.
        throw EQuarvoError::CreateResFmt(1709, {Target});
    }
}

QString TYClass_PublicationMethodSendData::GetFile()
{
    TQuarvoExportProgressScope progress(*this, 3);
    progress.Step(1, 3, GetResString(2482));
    // Only the database mode goes on. The project, query and object modes stop here with an error
    // that names the ".MDB" file, before anything is written.
    if (DataSendMode != tsdm_Database) {
        // The transfer database is an MS Access file made from a template.
        const QString caption = YOMClass ? YOMClass->PublicationCaption() : QString();
        EYdoInternalError e(YDO_IE_AccessReadOnly,
                            FolderName + MakeValidFileName(caption) + QStringLiteral(".MDB"));
        e.AddError(GetResString(6030));
        throw e;
    }
    const QString archive = DataArchiveName();
    TYDOBASDatabase* link = Database ? Database->YDODatabase() : nullptr;
    const QString file = link ? link->DesktopDBFileName() : QString();
    QTemporaryDir stage;
    if (!stage.isValid()) throw EQuarvoError::CreateResFmt(1709, {archive});
    // The name "database" is only a stand-by for an empty path; CopyDatabaseFile throws in that
    // case, so it never gets into an archive.
    QString copy = stage.filePath(QFileInfo(file).fileName().isEmpty() ? QStringLiteral("database")
                                                                       : QFileInfo(file).fileName());
    // A Firebird copy is a backup and not a database file, so "a.fdb" is packed as "a.fdb.fbk".
    if (link && link->GetProviderType() == ProviderType_Firebird) copy += QStringLiteral(".fbk");
    CopyDatabaseFile(copy);
    // The copy cannot be interrupted, so a cancel made meanwhile takes effect here, before the zip
    // is begun.
    if (CancelRequested()) return QString();
    progress.Step(2, 3, GetResString(2913));
    if (!ZipSingleFile(copy, stage.path(), archive, zipopt_AllowCancel)) return QString();
    return archive;
}

void TYClass_PublicationMethodSendData::Execute()
{
    // Cleared even if the run is refused, so the list never shows archives of an earlier run.
    WrittenFiles.clear();
    if (Cancel) return;
    const QString archive = GetFile();
    // An empty path means that GetFile was cancelled; the optional archives are then not built
    // either.
    if (Cancel || archive.isEmpty()) return;
    WrittenFiles.append(archive);
    // Without an installed graphic the request for a layout is passed over silently.
    if (IncludeLayout && GGrafik) {
        const QString print = GGrafik->PrintFileName();
        const QString layoutArchive = FolderName + print + QStringLiteral(".ZIP");
        QTemporaryDir stage;
        if (!stage.isValid()) throw EQuarvoError::CreateResFmt(1709, {layoutArchive});
        const QString entry = stage.filePath(print + QStringLiteral(".YLO"));
        QFile f(entry);
        const QByteArray data = GGrafik->LayoutStream();
        if (!f.open(QIODevice::WriteOnly) || f.write(data) != data.size())
            throw EQuarvoError::CreateResFmt(1709, {entry});
        // Closing flushes the buffered bytes; the zip step reads the file by its path and could
        // otherwise find it incomplete.
        f.close();
        // A cancel during this zip only keeps the layout out of the list; the configuration step
        // below is still tried.
        if (ZipSingleFile(entry, stage.path(), layoutArchive, zipopt_AllowCancel))
            WrittenFiles.append(layoutArchive);
    }
    if (IncludeConfig) {
        // An installed callback replaces the program's own folders and ini file.
        const TQuarvoConfigurationSources sources =
            ConfigurationSources ? ConfigurationSources() : QuarvoSystemConfigurationSources();
        const QString configArchive = ConfigArchiveName();
        // No password is passed, so the entries are not encrypted, which the warning tells the
        // user once the archive is finished.
        if (PackSystemConfiguration(sources, configArchive, zipopt_AllowCancel)) {
            WrittenFiles.append(configArchive);
            if (OnWarning)
                OnWarning(QStringLiteral("%1: user names and passwords of the connections were left out. The "
                                         "archive is not encrypted.")
                              .arg(configArchive));
        }
    }
}
