#include "commands/update/ObjectTypeWebInstall.h"

#include "commands/update/ObjectTypeInstaller.h"
#include "commands/update/PackageVerifier.h"
#include "core/EQuarvoError.h"
#include "core/TY_QuarvoTree.h"
#include "core/TY_Resources.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "model/objecttypes/TYClass_ObjectTypeInstall.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

// Names from the catalogue become parts of an address and of a path.
QString CheckedPackageName(const QString& AName)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_.-]+$"));
    if (!plain.match(AName).hasMatch() || AName == QStringLiteral(".") || AName == QStringLiteral(".."))
        throw EQuarvoError::CreateResFmt(2819, {AName});
    return AName;
}

}  // namespace

int InstallObjectTypesFromWeb(const QStringList& ADescriptors, const IUpdateServerConfig& AConfig,
                              TQuarvoHTTPHelper& AHTTP, ObjectTypeInstaller& AInstaller,
                              const QString& ASyslibFolder, const QString& ALayoutFolder,
                              const QString& AQueryDefFolder, QString* AInformation)
{
    QTemporaryDir work;
    if (!work.isValid()) throw EQuarvoError::CreateResFmt(1709, {work.path()});
    const QString catalogue = QDir(work.path()).filePath(QStringLiteral("ObjectTypesAll"));
    const PackageVerifier verifier(AConfig);
    verifier.FetchAndUnpack(AHTTP, QStringLiteral("ObjectTypesAll.zip"), catalogue);

    QuarvoPtr<TYClass_QuarvoTree> tree = TY_Quarvo::CreateRoot<TYClass_QuarvoTree>();
    TObjectTypeEntries entries;
    AInstaller.Definitions().BuildObjectTypesTV(catalogue, *tree, entries, LTPBuild(bt_InstallFromWeb), {},
                                                ASyslibFolder);
    if (entries.Count() == 0) {
        if (AInformation) *AInformation = GetResString(5450);
        return 0;
    }
    int installed = 0;
    for (const QString& descriptor : ADescriptors) {
        const TObjectTypeEntry* entry = entries.FindEntry(descriptor);
        if (!entry) {
            EQuarvoError e = EQuarvoError::CreateResFmt(4610, {descriptor});
            e.AddError(GetResString(2909));
            throw e;
        }
        const QString package = CheckedPackageName(QFileInfo(QDir::cleanPath(entry->SourceDir)).fileName());
        verifier.FetchAndUnpack(AHTTP, package + QStringLiteral(".zip"), catalogue);
        TObjectTypeInstallRequest request;
        request.SourceFolder = entry->SourceDir;
        request.DestFolder = ASyslibFolder;
        request.Descriptor = entry->LTPDesc;
        request.CopyLayouts = true;
        request.LayoutFolder = ALayoutFolder;
        request.QueryDefFolder = AQueryDefFolder;
        AInstaller.Install(request);
        ++installed;
    }
    return installed;
}
