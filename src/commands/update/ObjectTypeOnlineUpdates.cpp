#include "commands/update/ObjectTypeOnlineUpdates.h"

#include "commands/update/ObjectTypeInstaller.h"
#include "commands/update/PackageVerifier.h"
#include "core/EQuarvoError.h"
#include "core/QuarvoLog.h"
#include "core/TQuarvoStream.h"
#include "foundation/download/Quarvo_HTTP.h"
#include "foundation/download/Quarvo_ZipUtils.h"
#include "foundation/helpers/Quarvo_IOUtils.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "model/objecttypes/TYClass_ObjectTypeUpdates.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

namespace {

const QString kVersionsFile = QStringLiteral("ObjectTypeVersions.zip");

// A published package name becomes part of an address and of a path.
QString PlainPackageName(const QString& URLFile)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_.-]+$"));
    if (!plain.match(URLFile).hasMatch() || URLFile == QLatin1String(".") || URLFile == QLatin1String(".."))
        throw EQuarvoError::CreateResFmt(2819, {URLFile});
    return URLFile;
}

QuarvoPtr<TYClass_OnlineObjectTypeVersionsHolder> FetchPublishedVersions(const IUpdateServerConfig& Config,
                                                                         TQuarvoHTTPHelper& HTTP)
{
    const QString url = Config.ObjectTypeFolder() + kVersionsFile;
    TQuarvoStream versions;
    HTTP.SetSameOriginRedirects(true);
    if (!HTTP.Get(url, &versions)) return nullptr;
    TQuarvoStream signature;
    const bool signedFile = HTTP.Get(url + QStringLiteral(".sig"), &signature);
    PackageVerifier::RaiseFor(
        PackageVerifier(Config).Check(versions.Bytes(), signedFile ? signature.Bytes() : QByteArray()),
        kVersionsFile);
    UnzipStreamInPlace(versions);
    QuarvoPtr<TYClass_OnlineObjectTypeVersionsHolder> holder =
        TY_Quarvo::CreateRoot<TYClass_OnlineObjectTypeVersionsHolder>();
    holder->LoadQuarvoClassFromStream(versions);
    return holder;
}

bool CheckVersions(TYClass_ObjectTypeUpdates& Updates, const TYClass_ObjectTypeDefinitions& Installed,
                   TObjectTypeVersionCheck Mode, const IUpdateServerConfig& Config, TQuarvoHTTPHelper& HTTP)
{
    const QuarvoPtr<TYClass_OnlineObjectTypeVersionsHolder> published = FetchPublishedVersions(Config, HTTP);
    if (!published) return false;
    if (Mode == TObjectTypeVersionCheck::CriticalOnly) {
        for (int i = 0; i < Updates.Count(); ++i)
            if (TYClass_ObjectTypeUpdate* update = Updates.Update(i))
                if (const TYClass_OnlineObjectTypeVersion* online =
                        published->GetByDescriptor(update->SourceObjectType()->Descriptor()))
                    update->DestObjectType()->AssignClass(online->GetObjectType());
        return Updates.Count() > 0;
    }
    Updates.Clear();
    const TYClass_ObjectTypes* types = Installed.ObjectTypes();
    for (int i = 0; i < types->Count(); ++i) {
        if (Updates.AbortDownload.load()) {
            Updates.Clear();
            return false;
        }
        const TYClass_ObjectType* type = types->ObjectType(i);
        if (!type) continue;
        const TYClass_OnlineObjectTypeVersion* online = published->GetByDescriptor(type->Descriptor());
        if (!online || !online->GetObjectType()) continue;
        if (type->VersionIsLower(online->GetObjectType()->VersionStr())) {
            auto* update = Updates.AddClassToCollection<TYClass_ObjectTypeUpdate>();
            update->SourceObjectType()->AssignClass(type);
            update->DestObjectType()->AssignClass(online->GetObjectType());
            update->SetURLFile(online->URLFile());
            update->SetHasError(update->CrossesErrorEntry());
            Updates.FireAddDownloadUpdate(*update);
        } else {
            // The window counts every type the server lists.
            QuarvoPtr<TYClass_ObjectTypeUpdate> seen = TY_Quarvo::CreateRoot<TYClass_ObjectTypeUpdate>();
            seen->SourceObjectType()->AssignClass(type);
            Updates.FireAddDownloadUpdate(*seen);
        }
    }
    return Updates.Count() > 0;
}

}  // namespace

bool CheckObjectTypeVersions(TYClass_ObjectTypeUpdates& Updates,
                             const TYClass_ObjectTypeDefinitions& Installed, TObjectTypeVersionCheck Mode,
                             bool Quiet, const IUpdateServerConfig& Config, TQuarvoHTTPHelper& HTTP)
{
    if (!Quiet) return CheckVersions(Updates, Installed, Mode, Config, HTTP);
    try {
        return CheckVersions(Updates, Installed, Mode, Config, HTTP);
    } catch (const EQuarvoError&) {
        // Start-up goes on without a connection or a valid list.
        QuarvoLogCaught(u"CheckObjectTypeVersions (quiet)");
        return false;
    }
}

int InstallObjectTypeUpdates(const TYClass_ObjectTypeUpdates& Updates, ObjectTypeInstaller& Installer,
                             const IUpdateServerConfig& Config, TQuarvoHTTPHelper& HTTP,
                             const QString& SyslibFolder, const QString& LayoutFolder,
                             const QString& QueryDefFolder)
{
    QTemporaryDir work;
    if (!work.isValid()) throw EQuarvoError::CreateResFmt(1709, {work.path()});
    const PackageVerifier verifier(Config);
    QSet<QString> fetched;
    for (int i = 0; i < Updates.Count(); ++i) {
        const TYClass_ObjectTypeUpdate* update = Updates.Update(i);
        if (!update) continue;
        const QString file = PlainPackageName(update->URLFile());
        const QString folder = QDir(work.path()).filePath(QFileInfo(file).completeBaseName());
        if (fetched.contains(folder)) continue;
        verifier.FetchAndUnpack(HTTP, file, folder);
        fetched.insert(folder);
    }
    int installed = 0;
    for (int i = 0; i < Updates.Count(); ++i) {
        const TYClass_ObjectTypeUpdate* update = Updates.Update(i);
        if (!update) continue;
        const QString folder =
            QDir(work.path()).filePath(QFileInfo(PlainPackageName(update->URLFile())).completeBaseName());
        QStringList definitions;
        GetFileList(folder, QStringLiteral("LTPDEF.SYS"), definitions, true);
        definitions.sort();
        if (definitions.isEmpty()) continue;
        TObjectTypeInstallRequest request;
        request.SourceFolder = QFileInfo(definitions.first()).absolutePath();
        request.DestFolder = SyslibFolder;
        request.Descriptor = update->SourceObjectType()->Descriptor();
        request.CopyLayouts = false;
        request.LayoutFolder = LayoutFolder;
        request.QueryDefFolder = QueryDefFolder;
        Installer.Install(request);
        ++installed;
    }
    return installed;
}
