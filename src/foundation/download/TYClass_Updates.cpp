#include "foundation/download/TYClass_Updates.h"

#include "core/TQuarvoStream.h"
#include "core/TY_ClassIDTable.h"
#include "core/TY_Resources.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "foundation/helpers/Quarvo_BuildInfo.h"
#include "foundation/helpers/Quarvo_IOUtils.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cmath>

QUARVO_CLASS_IMPL(TYClass_UpdateAction)
QUARVO_ITEMS_IMPL(TYClass_UpdateAction)
QUARVO_CLASS_IMPL(TYClass_UpdateActions)
QUARVO_ITEMS_IMPL(TYClass_UpdateActions)
QUARVO_CLASS_IMPL(TYClass_BuildUpdate)
QUARVO_ITEMS_IMPL(TYClass_BuildUpdate)
QUARVO_CLASS_IMPL(TYClass_BuildUpdates)
QUARVO_ITEMS_IMPL(TYClass_BuildUpdates)
QUARVO_CLASS_IMPL(TYClass_Update)
QUARVO_ITEMS_IMPL(TYClass_Update)
QUARVO_CLASS_IMPL(TYClass_Updates)
QUARVO_ITEMS_IMPL(TYClass_Updates)

namespace {

const QString kProgramFile = QStringLiteral("quarvo.exe");
const QString kShuttleFile = QStringLiteral("yshuttle.exe");

TQuarvoOwnBuild DefaultOwnBuild()
{
    const auto two = [](int v) {
        return QStringLiteral("%1").arg(qBound(0, v, 99), 2, 10, QLatin1Char('0'));
    };
    TQuarvoOwnBuild build;
    build.BuildNr = QStringLiteral("Q%1").arg(qBound(0, QUARVO_VERSION_MAJOR, 999), 3, 10, QLatin1Char('0')) +
                    two(QUARVO_VERSION_PATCH) + two(QUARVO_VERSION_MINOR);
    return build;
}

TQuarvoOwnBuild& OwnBuild()
{
    static TQuarvoOwnBuild build = DefaultOwnBuild();
    return build;
}

// Build times are compared in hundredths of a day.
qint64 Hundredths(double Time)
{
    return std::llround(Time * 100.0);
}

}  // namespace

bool QuarvoUpdateFileNameSafe(const QString& Name)
{
    if (Name.isEmpty()) return false;
    const QString plain = QString(Name).replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (plain.startsWith(QLatin1Char('/')) || (plain.size() > 1 && plain.at(1) == QLatin1Char(':')))
        return false;
    for (const QString& part : plain.split(QLatin1Char('/')))
        if (part == QLatin1String("..")) return false;
    return true;
}

namespace {

QString Plain(const QString& Name)
{
    return QString(Name).replace(QLatin1Char('\\'), QLatin1Char('/'));
}

QString WithSlash(const QString& Folder)
{
    return Folder.isEmpty() || Folder.endsWith(QLatin1Char('/')) ? Folder : Folder + QLatin1Char('/');
}

// The last folder name of a configured folder with "\" behind it, as the
// first folder of an action's name is written.
QString LastFolderName(const QString& Folder)
{
    const QString name = QFileInfo(QDir::cleanPath(Folder)).fileName();
    return name.isEmpty() ? QString() : name + QLatin1Char('\\');
}

const TYClass_QuarvoConfigSystem* ConfigSystem()
{
    const TYClass_QuarvoConfig* config = QuarvoConfig();
    return config ? config->ConfigSystem() : nullptr;
}

bool FileExists(const QString& Name)
{
    return !Name.isEmpty() && QFileInfo(Name).isFile();
}

}  // namespace

TQuarvoOwnBuild QuarvoOwnBuild()
{
    return OwnBuild();
}

void SetQuarvoOwnBuild(const TQuarvoOwnBuild& Build)
{
    OwnBuild() = Build;
}

// ---- Update action ----------------------------------------------------------------------------------------

void TYClass_UpdateAction::InitProperties()
{
    inherited::InitProperties();
    if (InitItems(QItems).Created(5)) SetUpdatemode(um_Always);
}

QString TYClass_UpdateAction::GetDestFile() const
{
    const QString name = FileName();
    const TYClass_QuarvoConfigSystem* system = ConfigSystem();
    if (!QuarvoUpdateFileNameSafe(name) || !system) return QString();
    const QString plain = Plain(name);
    const QString fileName = plain.section(QLatin1Char('/'), -1);
    // Without a running program file there is no place for it.
    const QString program = QCoreApplication::applicationFilePath();
    if (fileName == kProgramFile || fileName == kShuttleFile) return program;
    const qsizetype slash = name.indexOf(QLatin1Char('\\'));
    const QString first = slash < 0 ? QStringLiteral("\\") : name.left(slash + 1);
    const QString rest = slash < 0 ? QString() : Plain(name.mid(slash + 1));
    const auto names = [&](const QString& Folder) {
        return first.compare(LastFolderName(Folder), Qt::CaseInsensitive) == 0;
    };
    if (names(system->SyslibFolder())) return WithSlash(system->SyslibFolder()) + rest;
    if (names(system->ConfigFolder())) return WithSlash(system->ConfigFolder()) + rest;
    if (names(system->SourceFolder())) return WithSlash(system->SourceFolder()) + rest;
    if (names(system->DorovuzFolder()))
        return program.isEmpty() ? QString() : WithSlash(QFileInfo(program).absolutePath()) + rest;
    if (first.compare(QLatin1String("BIN\\"), Qt::CaseInsensitive) == 0)
        return WithSlash(system->ProgramDataFolder()) + QStringLiteral("BIN/") + rest;
    // A file in any other first folder loses that folder.
    return WithSlash(system->ProgramDataFolder()) + (slash < 0 ? plain : rest);
}

QString TYClass_UpdateAction::GetSourceFile() const
{
    const TYClass_QuarvoConfigSystem* system = ConfigSystem();
    if (!QuarvoUpdateFileNameSafe(FileName()) || !system) return QString();
    return WithSlash(system->UpdateDorovuzFolder()) + Plain(FileName());
}

void TYClass_UpdateAction::DoAction(const QString& ABackupFolder)
{
    const QString source = GetSourceFile();
    const QString dest = GetDestFile();
    if (Done() && FileExists(dest)) return;
    if (!FileExists(source)) {
        SetErrorMsg(GetResStringFmt(3692, {source.isEmpty() ? FileName() : source}));
        SetDone(false);
        return;
    }
    if (dest.isEmpty()) {
        SetErrorMsg(GetResStringFmt(5637, {source}));
        SetDone(false);
        return;
    }
    const bool destExists = FileExists(dest);
    if (destExists) {
        // The file replaced is kept, so that the build can be undone by hand.
        const QString backup = WithSlash(ABackupFolder) + Plain(FileName());
        ForceFileDirectory(backup);
        CopyFileOverwrite(dest, backup);
    }
    bool done = CopyFileIfNewer(source, dest, Updatemode());
    if (!done && destExists) {
        const double sourceTime = GetFileDateTime(source);
        const double destTime = GetFileDateTime(dest);
        const bool times = sourceTime > 0 && destTime > 0;
        switch (Updatemode()) {
        case um_SameOrNewer: done = times && destTime > sourceTime; break;
        case um_OnlyNewer: done = times && destTime >= sourceTime; break;
        case um_Never: done = true; break;
        default: done = false;
        }
    }
    SetDone(done);
    SetErrorMsg(done ? QString() : GetResStringFmt(5637, {source}));
}

// ---- Update actions ---------------------------------------------------------------------------------------

void TYClass_UpdateActions::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_UpdateActions::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionFrameOption = tcfb_allbuttons;
}

QString TYClass_UpdateActions::GetUserClassName() const
{
    return GetResString(5655);
}

void TYClass_UpdateActions::FillUpdateActionsFiles(const QStringList& AFileList)
{
    for (const QString& line : AFileList)
        AddClassToCollection<TYClass_UpdateAction>()->SetFileName(line);
}

void TYClass_UpdateActions::GetFileList(QStringList& AFileList) const
{
    AFileList.clear();
    for (int i = 0; i < Count(); ++i)
        if (const TYClass_UpdateAction* a = Action(i)) AFileList.append(a->FileName());
}

// ---- Build update -----------------------------------------------------------------------------------------

void TYClass_BuildUpdate::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

bool TYClass_BuildUpdate::HasUpdateFile(const QString& ATargetFile) const
{
    const TYClass_UpdateActions* actions = UpdateActions();
    for (int i = 0; actions && i < actions->Count(); ++i)
        if (const TYClass_UpdateAction* a = actions->Action(i); a && a->FileName().contains(ATargetFile))
            return true;
    return false;
}

bool TYClass_BuildUpdate::IsEqual(const TYClass_BuildUpdate* ABuildUpdate) const
{
    if (!ABuildUpdate) return false;
    if (Version() != ABuildUpdate->Version() || BuildNr() != ABuildUpdate->BuildNr() ||
        Hundredths(BuildTime()) != Hundredths(ABuildUpdate->BuildTime()))
        return false;
    // What the build delivers, not how far its installation came: Done,
    // ErrorMsg, FileDate and the backup folder are the history's own.
    const TYClass_UpdateActions* mine = UpdateActions();
    const TYClass_UpdateActions* theirs = ABuildUpdate->UpdateActions();
    if (mine->Count() != theirs->Count()) return false;
    for (int i = 0; i < mine->Count(); ++i) {
        const TYClass_UpdateAction* a = mine->Action(i);
        const TYClass_UpdateAction* b = theirs->Action(i);
        if (!a || !b || a->FileName() != b->FileName() || a->Updatemode() != b->Updatemode()) return false;
    }
    return true;
}

int TYClass_BuildUpdate::CompareBuildNr(const QString& ABuildNr) const
{
    const QString own = BuildNr();
    if (own.compare(ABuildNr, Qt::CaseInsensitive) == 0) return 0;
    // Positions 2-4, then 7-8, then 5-6 (counted from 1).
    for (const auto& [from, length] : {std::pair{1, 3}, std::pair{6, 2}, std::pair{4, 2}}) {
        const int mine = own.mid(from, length).toInt();
        const int theirs = ABuildNr.mid(from, length).toInt();
        if (mine != theirs) return mine > theirs ? 1 : -1;
    }
    return -1;
}

bool TYClass_BuildUpdate::IsDone(bool DeleteFilesIfDone, bool& ShouldSave)
{
    const TQuarvoOwnBuild own = QuarvoOwnBuild();
    const int order = BuildNr().compare(own.BuildNr, Qt::CaseSensitive);
    const bool sameNr = BuildNr().compare(own.BuildNr, Qt::CaseInsensitive) == 0;
    const bool notLater = Hundredths(BuildTime()) <= Hundredths(own.BuildTime);
    // The new program file is installed when the running program is that
    // build or a later one.
    const bool programInstalled = order < 0 || (sameNr && notLater);
    const bool programOutdated = order > 0 || (sameNr && !notLater);
    bool all = true;
    TYClass_UpdateActions* actions = UpdateActions();
    for (int i = 0; actions && i < actions->Count(); ++i) {
        TYClass_UpdateAction* a = actions->Action(i);
        if (!a) continue;
        const bool program =
            Plain(a->FileName()).section(QLatin1Char('/'), -1).compare(kShuttleFile, Qt::CaseInsensitive) ==
            0;
        const QString source = a->GetSourceFile();
        const QString dest = a->GetDestFile();
        const double sourceTime = FileExists(source) ? GetFileDateTime(source) : 0;
        const bool bothFiles = FileExists(source) && FileExists(dest) && sourceTime > 0;
        const bool sameTime = bothFiles && GetFileDateTime(dest) == sourceTime;
        bool done = a->Done();
        if (!done) done = program ? programInstalled : sameTime;
        if (done && (program ? programOutdated : bothFiles && !sameTime)) done = false;
        if (done != a->Done()) {
            a->SetDone(done);
            ShouldSave = true;
        }
        if (done)
            a->SetErrorMsg(QString());
        else
            all = false;
    }
    if (all && DeleteFilesIfDone)
        if (const TYClass_QuarvoConfigSystem* system = ConfigSystem())
            DeleteDirectoryTree(system->UpdateDorovuzFolder());
    return all;
}

void TYClass_BuildUpdate::SetClassFileDates(const QString& ARootPath)
{
    TYClass_UpdateActions* actions = UpdateActions();
    for (int i = 0; actions && i < actions->Count(); ++i) {
        TYClass_UpdateAction* a = actions->Action(i);
        if (!a) continue;
        const QString file = QuarvoUpdateFileNameSafe(a->FileName())
                                 ? WithSlash(Plain(ARootPath)) + Plain(a->FileName())
                                 : QString();
        a->SetFileDate(FileExists(file) ? GetFileDateTime(file) : 0);
    }
}

// ---- Build updates ----------------------------------------------------------------------------------------

void TYClass_BuildUpdates::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_BuildUpdates::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionFrameOption = tcfb_SpecialButtonSet;
    CollectionOptions.CollectionFrameButton = tcfbtn_Duplicate | tcfbtn_Delete | tcfbtn_Up | tcfbtn_Down;
}

QString TYClass_BuildUpdates::GetUserClassName() const
{
    return GetResString(5654);
}

TYClass_BuildUpdate* TYClass_BuildUpdates::GetLastUpdateByUpdateFile(const QString& AUpdateFile,
                                                                     int ACountMinus) const
{
    int met = 0;
    for (int i = Count() - 1; i >= 0; --i) {
        TYClass_BuildUpdate* b = Build(i);
        if (!b || !b->HasUpdateFile(AUpdateFile)) continue;
        if (met++ == ACountMinus) return b;
    }
    return nullptr;
}

// ---- Update -----------------------------------------------------------------------------------------------

void TYClass_Update::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

TYClass_BuildUpdate* TYClass_Update::GetLastBuildUpdate() const
{
    return BuildUpdates()->GetLastUpdateByUpdateFile(kProgramFile, 0);
}

// ---- Update list ------------------------------------------------------------------------------------------

void TYClass_Updates::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_Updates::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionFrameOption = tcfb_allbuttons;
}

QString TYClass_Updates::GetUserClassName() const
{
    return GetResString(5653);
}

TYClass_BuildUpdate* TYClass_Updates::GetLastBuildUpdate(int ASpecificMajorVersion) const
{
    const int major = ASpecificMajorVersion < 1 ? 9 : ASpecificMajorVersion;
    for (int i = 0; i < Count(); ++i)
        if (const TYClass_Update* u = Update(i); u && u->MajorVersion() == major)
            return u->BuildUpdates()->GetLastUpdateByUpdateFile(kShuttleFile, 0);
    return nullptr;
}

TYClass_BuildUpdate* TYClass_Updates::GetLastUpdateFromFileByUpdateFile(const QString& AFileName,
                                                                        const QString& AUpdateFile,
                                                                        int ACountMinus, int AMajorVersion)
{
    if (!FileExists(AFileName)) return nullptr;
    FreeAll();
    LoadQuarvoClassFromFile(AFileName, true);
    for (int i = 0; i < Count(); ++i)
        if (const TYClass_Update* u = Update(i); u && u->MajorVersion() == AMajorVersion)
            return u->BuildUpdates()->GetLastUpdateByUpdateFile(AUpdateFile, ACountMinus);
    return nullptr;
}

void TYClass_Updates::AddBuildUpdate(const TYClass_BuildUpdate* ABuildUpdate)
{
    if (!ABuildUpdate) return;
    const QString version = ABuildUpdate->Version();
    const int major = version.section(QLatin1Char('.'), 0, 0).toInt();
    TYClass_Update* item = nullptr;
    for (int i = 0; i < Count() && !item; ++i)
        if (TYClass_Update* u = Update(i); u && u->MajorVersion() == major) item = u;
    if (!item) {
        item = AddClassToCollection<TYClass_Update>();
        item->SetMajorVersion(quint8(qBound(0, major, 255)));
    }
    const TYClass_BuildUpdate* last = item->GetLastBuildUpdate();
    if (last && last->IsEqual(ABuildUpdate)) return;
    item->BuildUpdates()->AddClassToCollection<TYClass_BuildUpdate>()->AssignClass(ABuildUpdate);
}

void TYClass_Updates::GetStmIdf(qint16& OldStreamClassID, TSTMIdf& Idf) const
{
    OldStreamClassID = 0;
    Idf = TSTMIdf();
    Idf.STM_ID = QStringLiteral("QUARVO-UPDATES");
    Idf.STM_SVHi = Idf.STM_LVHi = 2;
    Idf.STM_SVLo = Idf.STM_LVLo = 2;
}

void TYClass_Updates::LoadQuarvoClassFromStream(TQuarvoStream& S)
{
    LoadHeaderedQuarvoStream(S, *this, [&] { inherited::LoadQuarvoClassFromStream(S); });
}

void RegisterQuarvoUpdateListClasses()
{
    EnsureQuarvoTableClass<TYClass_UpdateAction>();
    EnsureQuarvoTableClass<TYClass_UpdateActions>();
    EnsureQuarvoTableClass<TYClass_BuildUpdate>();
    EnsureQuarvoTableClass<TYClass_BuildUpdates>();
    EnsureQuarvoTableClass<TYClass_Update>();
    EnsureQuarvoTableClass<TYClass_Updates>();
}
