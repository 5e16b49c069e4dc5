#include "commands/update/ObjectTypeInstaller.h"

#include "core/EQuarvoError.h"
#include "foundation/helpers/Quarvo_IOUtils.h"
#include "model/objecttypes/TYClass_InputMaskRegistration.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "model/objecttypes/TYClass_ObjectTypeInstall.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {

constexpr qint64 TimeToleranceMs = 2000;

QStringList RelativeFiles(const QString& AFolder)
{
    QStringList out;
    const QDir root(AFolder);
    QDirIterator it(AFolder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        out << root.relativeFilePath(it.next());
    return out;
}

QStringList RelativeDirs(const QString& AFolder)
{
    QStringList out;
    const QDir root(AFolder);
    QDirIterator it(AFolder, QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        out << root.relativeFilePath(it.next());
    return out;
}

QByteArray Content(const QString& AFile, bool& AOk)
{
    QFile f(AFile);
    AOk = f.open(QIODevice::ReadOnly);
    return AOk ? f.readAll() : QByteArray();
}

// A copy that keeps the time stamp; false on any failure.
bool CopyKeepingTime(const QString& ASource, const QString& ATarget)
{
    QDir().mkpath(QFileInfo(ATarget).absolutePath());
    if (QFileInfo::exists(ATarget)) {
        QFile::setPermissions(ATarget, QFile::permissions(ATarget) | QFileDevice::WriteOwner);
        if (!QFile::remove(ATarget)) return false;
    }
    if (!QFile::copy(ASource, ATarget)) return false;
    QFile::setPermissions(ATarget, QFile::permissions(ASource));
    QFile f(ATarget);
    if (!f.open(QIODevice::ReadWrite)) return true;
    f.setFileTime(QFileInfo(ASource).lastModified(), QFileDevice::FileModificationTime);
    return true;
}

qint64 MTime(const QString& AFile)
{
    return QFileInfo(AFile).lastModified().toMSecsSinceEpoch();
}

QString Join(const QString& AFolder, const QString& AName)
{
    return QDir(AFolder).filePath(AName);
}

// A copy whose failure the package layout allows: optional files.
void CopyIgnoringErrors(const QString& ASource, const QString& ATarget,
                        bool (*ARule)(const QString&, const QString&))
{
    try {
        if (QFileInfo(ASource).isFile() && ARule(ASource, ATarget)) {
            QDir().mkpath(QFileInfo(ATarget).absolutePath());
            CopyFileOverwrite(ASource, ATarget);
        }
    } catch (const EQuarvoError&) {
    }
}

void CopyTreeIgnoringErrors(const QString& ASourceFolder, const QString& ATargetFolder,
                            const QStringList& ASuffixes)
{
    const QDir root(ASourceFolder);
    QDirIterator it(ASourceFolder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString suffix = QFileInfo(file).suffix().toUpper();
        if (!ASuffixes.contains(suffix)) continue;
        CopyIgnoringErrors(file, Join(ATargetFolder, root.relativeFilePath(file)),
                           &ObjectTypeInstaller::CopyWhenNotOlder);
    }
}

}  // namespace

// ---- TFolderSnapshot -------------------------------------------------------

TFolderSnapshot::TFolderSnapshot(const QStringList& AFolders)
{
    if (!FDir.isValid()) throw EQuarvoError::CreateResFmt(1709, {FDir.path()});
    int n = 0;
    for (const QString& folder : AFolders) {
        if (folder.isEmpty()) continue;
        Entry e;
        e.Folder = QDir::cleanPath(QDir(folder).absolutePath());
        e.Copy = Join(FDir.path(), QString::number(n++));
        e.Existed = QFileInfo(e.Folder).isDir();
        if (std::any_of(FEntries.begin(), FEntries.end(),
                        [&](const Entry& o) { return o.Folder == e.Folder; }))
            continue;
        QDir().mkpath(e.Copy);
        if (e.Existed) {
            for (const QString& dir : RelativeDirs(e.Folder))
                QDir().mkpath(Join(e.Copy, dir));
            for (const QString& file : RelativeFiles(e.Folder))
                if (!CopyKeepingTime(Join(e.Folder, file), Join(e.Copy, file)))
                    throw EQuarvoError::CreateResFmt(1709, {Join(e.Copy, file)});
        }
        FEntries.push_back(e);
    }
}

bool TFolderSnapshot::Restore() const
{
    bool ok = true;
    for (const Entry& e : FEntries) {
        if (!e.Existed) {
            if (QFileInfo::exists(e.Folder) && !QDir(e.Folder).removeRecursively()) ok = false;
            continue;
        }
        const QStringList kept = RelativeFiles(e.Copy);
        for (const QString& file : RelativeFiles(e.Folder)) {
            if (kept.contains(file)) continue;
            if (!QFile::remove(Join(e.Folder, file))) ok = false;
        }
        for (const QString& file : kept) {
            const QString current = Join(e.Folder, file);
            const QString copy = Join(e.Copy, file);
            bool currentRead = false;
            bool copyRead = false;
            const QByteArray now = Content(current, currentRead);
            const QByteArray before = Content(copy, copyRead);
            if (currentRead && copyRead && now == before && MTime(current) == MTime(copy)) continue;
            if (!CopyKeepingTime(copy, current)) ok = false;
        }
        // Folders made meanwhile, deepest first.
        const QStringList keptDirs = RelativeDirs(e.Copy);
        QStringList dirs = RelativeDirs(e.Folder);
        std::sort(dirs.begin(), dirs.end(),
                  [](const QString& a, const QString& b) { return a.size() > b.size(); });
        for (const QString& dir : dirs)
            if (!keptDirs.contains(dir)) QDir(e.Folder).rmdir(dir);
    }
    return ok;
}

// ---- ObjectTypeInstaller ---------------------------------------------------

ObjectTypeInstaller::ObjectTypeInstaller(TYClass_ObjectTypeDefinitions& ADefinitions,
                                         TYClass_InputMaskRegistration& AMasks,
                                         IQuarvoObjectTypeDictionaryFiles* ADictionaries,
                                         IObjectTypeInstallServices* AServices)
    : FDefinitions(ADefinitions), FMasks(AMasks), FDictionaries(ADictionaries), FServices(AServices)
{
}

bool ObjectTypeInstaller::CopyWhenNotOlder(const QString& ASource, const QString& ATarget)
{
    if (!QFileInfo::exists(ATarget)) return true;
    return MTime(ATarget) - MTime(ASource) < TimeToleranceMs;
}

bool ObjectTypeInstaller::CopyWhenNewer(const QString& ASource, const QString& ATarget)
{
    if (!QFileInfo::exists(ATarget)) return true;
    return MTime(ASource) - MTime(ATarget) >= TimeToleranceMs;
}

void ObjectTypeInstaller::Step(int ANumber) const
{
    if (OnStep) OnStep(ANumber);
}

void ObjectTypeInstaller::Install(const TObjectTypeInstallRequest& ARequest)
{
    CheckPackageDescriptor(ARequest.Descriptor);
    const bool full = ARequest.Mode == TObjectTypeInstallMode::Full;
    QStringList folders{ARequest.DestFolder};
    if (full) folders << ARequest.LayoutFolder << ARequest.QueryDefFolder;
    const TFolderSnapshot snapshot(folders);
    const QString definitionsFile = Join(ARequest.DestFolder, QStringLiteral("LTPDEF.SYS"));
    const QString masksFile = Join(ARequest.DestFolder, QStringLiteral("MSKREG.SYS"));
    const bool hadDefinitions = QFileInfo::exists(definitionsFile);
    const bool hadMasks = QFileInfo::exists(masksFile);
    try {
        RunSteps(ARequest);
    } catch (...) {
        snapshot.Restore();
        // The running system keeps what the restored files hold.
        try {
            if (hadDefinitions) FDefinitions.LoadQuarvoClassFromFile(definitionsFile, true);
            if (hadMasks) FMasks.LoadQuarvoClassFromFile(masksFile, true);
        } catch (const EQuarvoError&) {
        }
        throw;
    }
}

void ObjectTypeInstaller::RunSteps(const TObjectTypeInstallRequest& R)
{
    const bool full = R.Mode == TObjectTypeInstallMode::Full;
    const QString& S = R.SourceFolder;
    const QString& D = R.DestFolder;
    const QString desc = R.Descriptor;

    Step(1);
    const bool wasInstalled = FDefinitions.HasObjectType(desc);
    (void)wasInstalled;

    Step(2);
    {
        const QString source = Join(S, QStringLiteral("IMEXFLTR.SYS"));
        const QString target = Join(D, QStringLiteral("IMEXFLTR.SYS"));
        if (QFileInfo(source).isFile() && CopyWhenNotOlder(source, target)) {
            CopyFileOverwrite(source, target);
            if (full && FServices) FServices->ReloadImportFilters(D);
        }
    }

    Step(3);
    if (FServices) FServices->UpdateGroundDescriptionConfigs(S, D);

    Step(4);
    auto package = TY_Quarvo::CreateRoot<TYClass_ObjectTypeDefinitions>();
    package->LoadQuarvoClassFromFile(Join(S, QStringLiteral("LTPDEF.SYS")), true);
    auto packageMasks = TY_Quarvo::CreateRoot<TYClass_InputMaskRegistration>();
    if (QFileInfo::exists(Join(S, QStringLiteral("MSKREG.SYS"))))
        packageMasks->LoadQuarvoClassFromFile(Join(S, QStringLiteral("MSKREG.SYS")), true);
    if (!package->HasObjectType(desc)) throw EQuarvoError::CreateResFmt(2819, {desc});

    Step(5);
    // AddObjectType removes an installed type of the descriptor first.
    FDefinitions.AddObjectType(*package, desc);

    Step(6);
    if (full && FServices) FServices->ReloadGroundDescriptionConfigs(D);

    Step(7);
    FDefinitions.CopyObjectTypeDictionaries(S, D, desc, FDictionaries);
    FDefinitions.CopyObjectTypeMasks(*packageMasks, S, D, desc, FMasks);
    FDefinitions.CopyObjectTypeSign(S, D, desc);
    FDefinitions.CopyObjectTypeFormulas(S, D, desc);
    FDefinitions.UpdateParameterViews(*package, desc);
    FDefinitions.SaveUpdates(D);

    Step(8);
    if (full && FServices) FServices->RereadSignsAndSymbols();

    Step(9);
    if (full && desc.compare(QStringLiteral("KWOBSEP3"), Qt::CaseInsensitive) == 0 &&
        !R.LayoutFolder.isEmpty())
        CopyIgnoringErrors(Join(S, QStringLiteral("PTK25_SC.YLO")),
                           Join(R.LayoutFolder, QStringLiteral("PTK25_SC.YLO")), &CopyWhenNotOlder);

    Step(10);
    if (desc.compare(QStringLiteral("Y1BORLOG"), Qt::CaseInsensitive) == 0)
        CopyIgnoringErrors(Join(S, QStringLiteral("AGSLegend.YLQ")), Join(D, QStringLiteral("AGSLegend.YLQ")),
                           &CopyWhenNotOlder);

    Step(11);
    if (R.CopyLayouts && full && QFileInfo(Join(S, QStringLiteral("LAYOUTS"))).isDir() &&
        !R.LayoutFolder.isEmpty())
        CopyTreeIgnoringErrors(Join(S, QStringLiteral("LAYOUTS")), R.LayoutFolder,
                               {QStringLiteral("YLO"), QStringLiteral("YLL")});

    Step(12);
    if (full && QFileInfo(Join(S, QStringLiteral("QUERYDEF"))).isDir() && !R.QueryDefFolder.isEmpty())
        CopyTreeIgnoringErrors(Join(S, QStringLiteral("QUERYDEF")), R.QueryDefFolder,
                               {QStringLiteral("YLQ"), QStringLiteral("YSQ")});

    Step(13);
    CopyIgnoringErrors(Join(S, desc + QStringLiteral(".YLS")), Join(D, desc + QStringLiteral(".YLS")),
                       &CopyWhenNewer);

    Step(14);
    if (FServices) FServices->MergeMeasurementDescription(S, D);
}
