/*
 * Downloads the program's update list and package, checks them, and installs a build's actions
 * with a way back. FetchServerList yields a list whose signature was verified, and ServerBuild
 * picks the build from it. DownloadPackage ties the zip to that build through a signed manifest
 * holding its size and digest, then moves the files into the update folder and records the build
 * in the local list. InstallBuildUpdate works on a list and build given by its caller, and saves
 * the list on success and on abort.
 */
#include "commands/update/ProgramUpdate.h"

#include "commands/update/PackageVerifier.h"
#include "core/EQuarvoError.h"
#include "core/TQuarvoStream.h"
#include "core/TY_Resources.h"
#include "foundation/config/EXT_INIT.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "foundation/download/Quarvo_HTTP.h"
#include "foundation/download/Quarvo_ZipUtils.h"
#include "foundation/download/TYClass_Updates.h"
#include "foundation/helpers/Quarvo_IOUtils.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <cmath>
#include <sodium.h>
#include <sys/stat.h>
#include <zip.h>

namespace {

const QString kListFile = QStringLiteral("buildsshuttle.yol");
const QString kPackageFile = QStringLiteral("yshuttle.zip");
const QString kManifestFile = QStringLiteral("manifest");
const QString kShuttleAction = QStringLiteral("yshuttle.exe");

// Callers get a reference and need no null test, because a program without a loaded configuration
// raises 1044 here.
const TYClass_QuarvoConfigSystem& UpdateConfigSystem()
{
    const TYClass_QuarvoConfig* config = QuarvoConfig();
    if (!config) throw EQuarvoError::CreateResFmt(1044, {QStringLiteral("QUARVO.INI")});
    return *config->ConfigSystem();
}

// Brings names to the slash form that zip entries and QDir use: "bin\a.dll" becomes "bin/a.dll".
// Without it a backslash would count as part of the file name on Unix.
QString PlainUpdateName(const QString& Name)
{
    return QString(Name).replace(QLatin1Char('\\'), QLatin1Char('/'));
}

// The refusals share the main message 5661; the specific reason is attached as an additional
// error.
[[noreturn]] void RaisePackage(const QString& Reason)
{
    EQuarvoError error = EQuarvoError::CreateRes(5661);
    error.AddError(Reason);
    throw error;
}

// The entries of the package must be exactly files the build's actions name:
// nothing absolute, nothing climbing out, no drive or Windows separator, no
// link, no entry twice.
void CheckPackageEntries(const QByteArray& Package, const TYClass_BuildUpdate& Build)
{
    QSet<QString> listed;
    QStringList files;
    Build.UpdateActions()->GetFileList(files);
    // Both sides are lowered before they are compared, so an action naming "Bin\A.DLL" matches the
    // entry "bin/a.dll".
    for (const QString& f : files)
        listed.insert(PlainUpdateName(f).toLower());
    zip_error_t error;
    zip_error_init_with_code(&error, ZIP_ER_OK);
    // libzip reads from the caller's buffer without copying it, and the 0 tells it not to free
    // that memory. Package must therefore stay unchanged until the archive is discarded below.
    zip_source_t* source =
        zip_source_buffer_create(Package.constData(), zip_uint64_t(Package.size()), 0, &error);
    zip_t* archive = source ? zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error) : nullptr;
    zip_error_fini(&error);
    if (!archive) {
        // The archive takes over the source only when opening succeeds; after a failed open it
        // still belongs to this function.
        if (source) zip_source_free(source);
        RaisePackage(QStringLiteral("no zip archive"));
    }
    QSet<QString> seen;
    QString refused;
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    for (zip_int64_t i = 0; i < count && refused.isEmpty(); ++i) {
        const QString name = QString::fromUtf8(zip_get_name(archive, zip_uint64_t(i), ZIP_FL_ENC_GUESS));
        zip_uint8_t system = 0;
        zip_uint32_t attributes = 0;
        zip_file_get_external_attributes(archive, zip_uint64_t(i), 0, &system, &attributes);
        // For entries made on Unix the upper 16 bits of the attributes hold the file mode:
        // 0xA1FF0000 shifted by 16 gives 0xA1FF, octal 120777, which is a symbolic link.
        const bool link = system == ZIP_OPSYS_UNIX && S_ISLNK(attributes >> 16);
        if (name.endsWith(QLatin1Char('/')) && !link) continue;  // a folder
        // The test for ".." goes by path segment, so "a/../b" is unsafe but "a..b" is not.
        const bool unsafe = name.isEmpty() || name.startsWith(QLatin1Char('/')) ||
                            name.contains(QLatin1Char(':')) || name.contains(QLatin1Char('\\')) ||
                            name.split(QLatin1Char('/')).contains(QStringLiteral(".."));
        if (unsafe || link)
            refused = name;
        else if (seen.contains(name.toLower()))
            refused = name + QStringLiteral(" (twice)");
        else if (!listed.contains(name.toLower()))
            refused = name + QStringLiteral(" (not in the build)");
        seen.insert(name.toLower());
    }
    // The archive is released before anything can be raised, which is why the loop records its
    // finding instead of throwing from inside.
    zip_discard(archive);
    if (!refused.isEmpty()) RaisePackage(QStringLiteral("refused entry: ") + refused);
}

// Moves every file below From into To (made when missing), replacing files
// of the same names.
void MoveFolderContents(const QString& From, const QString& To)
{
    QStringList files;
    GetFileList(From, QStringLiteral("*"), files, true);
    const QDir from(From);
    for (const QString& file : files) {
        // The subfolder structure is kept: "bin/a.dll" below From lands as "bin/a.dll" below To.
        const QString target = QDir(To).filePath(from.relativeFilePath(file));
        QDir().mkpath(QFileInfo(target).absolutePath());
        // Neither QFile::rename nor QFile::copy replaces an existing file, so the old one has to
        // go first.
        QFile::remove(target);
        if (!QFile::rename(file, target) && !QFile::copy(file, target))
            throw EQuarvoError::CreateResFmt(1709, {target});
        SetFileDateTime(target, GetFileDateTime(file));
    }
}

// Puts back what one done action replaced: its backup, or, for a file the
// build added, nothing.
void UndoUpdateAction(TYClass_UpdateAction& Action, const QString& BackupFolder)
{
    const QString dest = Action.GetDestFile();
    const QString backup = QDir(BackupFolder).filePath(PlainUpdateName(Action.FileName()));
    if (!dest.isEmpty()) {
        // The backup is looked up under the action's own relative name, so this relies on DoAction
        // having stored it there. A missing backup is taken to mean that the file did not exist
        // before.
        if (QFileInfo::exists(backup)) {
            CopyFileOverwrite(backup, dest);
            SetFileDateTime(dest, GetFileDateTime(backup));
        } else {
            QFile::remove(dest);
        }
    }
    // The flag is cleared even when the action has no target, so that the saved list no longer
    // counts it as installed.
    Action.SetDone(false);
}

void SaveUpdateList(TYClass_Updates& List, const QString& ListFile)
{
    // Two programs of one installation never write the list at once.
    QLockFile lock(ListFile + QStringLiteral(".lock"));
    // A lock file older than 30 seconds may be treated as stale and taken over. Waiting ends after
    // 10 seconds with 1709, and the lock is released when it goes out of scope, also when saving
    // throws.
    lock.setStaleLockTime(30'000);
    if (!lock.tryLock(10'000)) throw EQuarvoError::CreateResFmt(1709, {ListFile});
    List.SaveQuarvoClassToFile(ListFile);
}

// The publisher's Ed25519 key that signs the program's update lists and
// manifests. A build made outside the publisher's packaging carries this
// one, whose secret nobody holds: nothing verifies under it, so no update
// is ever installed.
const unsigned char kPublisherKey[32] = {0x3b, 0x6a, 0x27, 0xbc, 0xce, 0xb6, 0xa4, 0x2d, 0x62, 0xa3, 0xa8,
                                         0xd0, 0x2a, 0x6f, 0x0d, 0x73, 0x65, 0x32, 0x15, 0x77, 0x1d, 0xe2,
                                         0x43, 0xa6, 0x3a, 0xc0, 0x48, 0xa1, 0x8b, 0x59, 0xda, 0x29};

class TProgramUpdateServer final : public IUpdateServerConfig {
public:
    QString BaseAddress() const override
    {
        const TYClass_QuarvoConfig* config = QuarvoConfig();
        if (!config) return QString();
        QString address = TExtIniFile(config->QuarvoIniFileName())
                              .ReadString(QStringLiteral("System"), QStringLiteral("UpdateServer"), QString())
                              .trimmed();
        if (!address.isEmpty() && !address.endsWith(QLatin1Char('/'))) address += QLatin1Char('/');
        return address;
    }
    QByteArray PublisherKey() const override
    {
        return QByteArray(reinterpret_cast<const char*>(kPublisherKey), sizeof kPublisherKey);
    }
};

const IUpdateServerConfig* GInstalledUpdateServer = nullptr;

}  // namespace

// An installed configuration takes precedence; otherwise the built-in one is used, created on the
// first call and kept until the program ends.
const IUpdateServerConfig& QuarvoUpdateServerConfig()
{
    static const TProgramUpdateServer program;
    return GInstalledUpdateServer ? *GInstalledUpdateServer : program;
}

// The pointer is not owned: the object must live until another is set. Null brings back the
// built-in configuration.
void SetQuarvoUpdateServerConfig(const IUpdateServerConfig* Config)
{
    GInstalledUpdateServer = Config;
}

std::optional<TUpdateManifest> ParseUpdateManifest(const QByteArray& Text)
{
    TUpdateManifest manifest;
    bool build = false;
    bool package = false;
    for (const QByteArray& raw : Text.split('\n')) {
        const QList<QByteArray> parts = raw.trimmed().split(' ');
        if (parts.size() != 3) continue;
        if (parts[0] == "build" && !build) {
            bool ok = false;
            manifest.BuildNr = QString::fromLatin1(parts[1]);
            manifest.BuildTime = parts[2].toDouble(&ok);
            build = ok && !manifest.BuildNr.isEmpty() && std::isfinite(manifest.BuildTime);
        } else if (parts[0] == kPackageFile.toLatin1() && !package) {
            bool ok = false;
            manifest.PackageSize = parts[1].toLongLong(&ok);
            // fromHex skips characters that are not hex digits, so the text's length of 64 is
            // tested besides the 32 decoded bytes; together they admit hex digits only.
            manifest.PackageDigest = QByteArray::fromHex(parts[2]);
            package = ok && manifest.PackageSize >= 0 && manifest.PackageDigest.size() == 32 &&
                      parts[2].size() == 64;
        }
    }
    if (!build || !package) return std::nullopt;
    return manifest;
}

// Replaces characters that are awkward or forbidden in file names, spaces and dots included, while
// hyphens stay: "10:20:30" gives "BACKUP_10_20_30".
QString UpdateBackupFolderName(const QString& DateTimeText)
{
    QString name = QStringLiteral("BACKUP_") + DateTimeText;
    static const QRegularExpression forbidden(QStringLiteral("[?<>|\"'*.,/\\\\:; ]"));
    return name.replace(forbidden, QStringLiteral("_"));
}

TQuarvoProgramUpdate::TQuarvoProgramUpdate(const IUpdateServerConfig& AConfig, TQuarvoHTTPHelper& AHTTP)
    : FConfig(AConfig), FHTTP(AHTTP)
{
    // The helper belongs to the caller, and this setting stays on it for whatever it requests
    // afterwards.
    FHTTP.SetSameOriginRedirects(true);
}

QString TQuarvoProgramUpdate::ProgramUpdateFolder() const
{
    return FConfig.BaseAddress() + QStringLiteral("onlineupdate/90/");
}

QString TQuarvoProgramUpdate::LocalListFile()
{
    return QDir(UpdateConfigSystem().ProgramDataFolder()).filePath(QStringLiteral("builds.yol"));
}

// Returns a file's bytes only after its ".sig" was verified over them. Both a failed transfer and
// a failed check raise FailureID, so the caller decides the main message; for a failed check the
// verifier's reason is attached.
QByteArray TQuarvoProgramUpdate::FetchSigned(const QString& Name, quint32 FailureID) const
{
    const QString url = ProgramUpdateFolder() + Name;
    TQuarvoStream body;
    if (!FHTTP.Get(url, &body, TQuarvoDownloadKind::Data)) throw EQuarvoError::CreateRes(FailureID);
    TQuarvoStream signature;
    // A failed request for the signature is not raised here; it passes empty bytes to Check, which
    // answers MissingSignature if the key is usable.
    const bool signedFile = FHTTP.Get(url + QStringLiteral(".sig"), &signature, TQuarvoDownloadKind::Data);
    const TPackageCheck check =
        PackageVerifier(FConfig).Check(body.Bytes(), signedFile ? signature.Bytes() : QByteArray());
    if (check != TPackageCheck::Valid) {
        EQuarvoError error = EQuarvoError::CreateRes(FailureID);
        // RaiseFor can only throw, so its exception is caught to obtain the text for the check's
        // result.
        try {
            PackageVerifier::RaiseFor(check, Name);
        } catch (const EQuarvoError& reason) {
            error.AddError(reason.Message());
        }
        throw error;
    }
    return body.Bytes();
}

QuarvoPtr<TYClass_Updates> TQuarvoProgramUpdate::FetchServerList() const
{
    TQuarvoStream stream;
    // FetchSigned throws before returning unverified bytes, so the list is parsed only from
    // content whose signature fitted.
    stream.SetBytes(FetchSigned(kListFile, 5650));
    QuarvoPtr<TYClass_Updates> list = TY_Quarvo::CreateRoot<TYClass_Updates>();
    list->LoadQuarvoClassFromStream(stream);
    return list;
}

// Gives a reference without ownership, so List should be kept alive while the build is in use. A
// list that yields no last build raises 5648.
TYClass_BuildUpdate& TQuarvoProgramUpdate::ServerBuild(const TYClass_Updates& List)
{
    TYClass_BuildUpdate* build = List.GetLastBuildUpdate(0);
    if (!build) throw EQuarvoError::CreateRes(5648);
    return *build;
}

bool TQuarvoProgramUpdate::IsNewerThanRunning(const TYClass_BuildUpdate& Build)
{
    if (Build.BuildNr().isEmpty() || Build.BuildTime() <= 0) return false;
    const TQuarvoOwnBuild own = QuarvoOwnBuild();
    if (Build.BuildNr().compare(own.BuildNr, Qt::CaseInsensitive) == 0)
        return std::round(Build.BuildTime() * 100) > std::round(own.BuildTime * 100);
    return Build.CompareBuildNr(own.BuildNr) == 1;
}

void TQuarvoProgramUpdate::DownloadPackage(const TYClass_Updates& ServerList) const
{
    const TYClass_BuildUpdate& build = ServerBuild(ServerList);
    // The manifest comes before the package, so a build that is refused on its account costs no
    // large download.
    const std::optional<TUpdateManifest> manifest = ParseUpdateManifest(FetchSigned(kManifestFile, 5661));
    if (!manifest) RaisePackage(QStringLiteral("the manifest cannot be read"));
    // The statement must be about this build, and no build older than the
    // running program is taken, however well it is signed.
    if (manifest->BuildNr.compare(build.BuildNr(), Qt::CaseInsensitive) != 0 ||
        std::round(manifest->BuildTime * 100) != std::round(build.BuildTime() * 100))
        RaisePackage(QStringLiteral("the manifest names another build"));
    // A build equal to the running one passes, so the same build can be fetched again; only an
    // older number, or an older time under the same number, is refused.
    const TQuarvoOwnBuild own = QuarvoOwnBuild();
    if (build.CompareBuildNr(own.BuildNr) < 0 ||
        (build.CompareBuildNr(own.BuildNr) == 0 &&
         std::round(build.BuildTime() * 100) < std::round(own.BuildTime * 100)))
        RaisePackage(QStringLiteral("the build is older than the running program"));

    TQuarvoStream package;
    if (!FHTTP.Get(ProgramUpdateFolder() + kPackageFile, &package, TQuarvoDownloadKind::Data))
        throw EQuarvoError::CreateRes(5661);
    const QByteArray bytes = package.Bytes();
    if (sodium_init() < 0) RaisePackage(QStringLiteral("no digest"));
    QByteArray digest(32, '\0');
    // This is BLAKE2b with a 32-byte result and no key, so the digest proves nothing by itself;
    // its weight comes from the signed manifest it is compared with below.
    crypto_generichash(reinterpret_cast<unsigned char*>(digest.data()), size_t(digest.size()),
                       reinterpret_cast<const unsigned char*>(bytes.constData()), quint64(bytes.size()),
                       nullptr, 0);
    if (bytes.size() != manifest->PackageSize || digest != manifest->PackageDigest)
        RaisePackage(QStringLiteral("the package differs from the manifest"));
    CheckPackageEntries(bytes, build);

    // Unpacking goes to a temporary folder first, so an error while unzipping leaves the update
    // folder as it was. The folder and what remains in it are deleted on leaving the function.
    QTemporaryDir unpacked;
    if (!unpacked.isValid()) throw EQuarvoError::CreateResFmt(1709, {unpacked.path()});
    UnzipStreamToFolder(package, unpacked.path(), 0);
    const TYClass_QuarvoConfigSystem& system = UpdateConfigSystem();
    MoveFolderContents(unpacked.path(), system.UpdateDorovuzFolder());

    // The list is written only after the files have been moved, so an error up to that point
    // leaves the local list without the new build.
    const QString listFile = LocalListFile();
    QuarvoPtr<TYClass_Updates> local = TY_Quarvo::CreateRoot<TYClass_Updates>();
    // An existing local list keeps its own builds and gains this one; without a list, the server's
    // is taken over whole.
    if (QFileInfo::exists(listFile)) {
        local->LoadQuarvoClassFromFile(listFile, true);
        local->AddBuildUpdate(&build);
        SaveUpdateList(*local, listFile);
    } else {
        local->AssignClass(&ServerList);
        SaveUpdateList(*local, listFile);
    }
}

// Runs the build's actions in order until all are done or one is given up. An EQuarvoError from an
// action counts as its failure and goes through Retry; other exceptions leave the function without
// the rollback.
TBuildInstallResult InstallBuildUpdate(TYClass_Updates& List, TYClass_BuildUpdate& Build,
                                       const QString& ListFile,
                                       const std::function<bool(const QString& ErrorMsg)>& Retry)
{
    // A build that already has a backup folder keeps it. The new name is set before the first
    // action, since each action gets the folder, and it is part of the build when the list is
    // saved.
    if (Build.BackupFolder().isEmpty())
        Build.SetBackupFolder(QDir(UpdateConfigSystem().ProgramDataFolder())
                                  .filePath(UpdateBackupFolderName(QDateTime::currentDateTime().toString(
                                      QStringLiteral("yyyy-MM-dd HH:mm:ss")))));
    const QString backup = Build.BackupFolder();
    TYClass_UpdateActions* actions = Build.UpdateActions();
    for (int i = 0; i < actions->Count(); ++i) {
        TYClass_UpdateAction* action = actions->Action(i);
        // Only the last part of the name is compared, ignoring case, so "bin\YShuttle.exe" is
        // skipped too. Its Done flag is left as it was.
        if (!action || PlainUpdateName(action->FileName())
                               .section(QLatin1Char('/'), -1)
                               .compare(kShuttleAction, Qt::CaseInsensitive) == 0)
            continue;
        for (;;) {
            try {
                action->DoAction(backup);
            } catch (const EQuarvoError& e) {
                // A target that cannot even be kept is a failed action too.
                action->SetDone(false);
                action->SetErrorMsg(e.Message());
            }
            if (action->Done()) break;
            // Asking again repeats the same action. An empty Retry counts as a refusal, so the
            // first failure then aborts the installation.
            if (Retry && Retry(action->ErrorMsg())) continue;
            // Nothing half installed stays: every done action goes back.
            for (int j = actions->Count() - 1; j >= 0; --j)
                if (TYClass_UpdateAction* done = actions->Action(j); done && done->Done())
                    UndoUpdateAction(*done, backup);
            // Saving follows the undoing, so the Done flags in the file match what is on disk.
            SaveUpdateList(List, ListFile);
            return TBuildInstallResult::Aborted;
        }
    }
    SaveUpdateList(List, ListFile);
    return TBuildInstallResult::Installed;
}
