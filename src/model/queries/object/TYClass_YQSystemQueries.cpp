/*
 * Reads the system queries from the .ysq files below a folder into a collection, one entry per
 * file, and writes chosen ones back. The file path is the key that ties loading, saving, updating
 * and comparing together; it is matched without regard to case. A file that cannot be read keeps
 * its entry, with the error text and an empty query, and saving passes over it. One global
 * collection is built by CreateQuarvoSystemQueries and is null before that and after
 * FreeQuarvoSystemQueries.
 */
#include "model/queries/object/TYClass_YQSystemQueries.h"

#include "core/EQuarvoError.h"
#include "core/QuarvoLog.h"
#include "core/TY_Resources.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "foundation/helpers/Quarvo_IOUtils.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QtDebug>

#include <algorithm>

QUARVO_CLASS_IMPL(TYClass_YQSystemQuery)
QUARVO_ITEMS_IMPL(TYClass_YQSystemQuery)
QUARVO_CLASS_IMPL(TYClass_YQSystemQueries)
QUARVO_ITEMS_IMPL(TYClass_YQSystemQueries)

namespace {

// Owns the global collection; pointers handed out by QuarvoSystemQueries end with the next create
// or free.
QuarvoPtr<TYClass_YQSystemQueries> gSystemQueries;

QString YQWithDelimiter(const QString& Folder)
{
    QString f = QDir::fromNativeSeparators(Folder);
    // An empty folder stays empty: with a slash added it would name the root directory, and
    // loading would search that.
    if (!f.isEmpty() && !f.endsWith(QLatin1Char('/'))) f += QLatin1Char('/');
    return f;
}

}  // namespace

// ---- System query ------------------------------------------------------------------------------

void TYClass_YQSystemQuery::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

// Takes over file name and load error as well; a source of another class leaves both as they are.
void TYClass_YQSystemQuery::AssignRuntime(const TY_Quarvo* Source)
{
    inherited::AssignRuntime(Source);
    if (const auto* s = QuarvoCast<TYClass_YQSystemQuery>(Source)) {
        FileName = s->FileName;
        LoadError = s->LoadError;
    }
}

QString TYClass_YQSystemQuery::GetUserClassName() const
{
    // The name comes from the file, not from the query inside it. Only the last suffix is cut:
    // Wells.v2.ysq gives Wells.v2.
    return QFileInfo(FileName).completeBaseName();
}

TY_Variant TYClass_YQSystemQuery::GetSortValue() const
{
    return TY_Variant(GetUserClassName());
}

bool TYClass_YQSystemQuery::CollectionCompareItemID(QString& ID)
{
    // Upper case makes IDs that differ only in case equal; the folder is not part of the ID.
    ID = GetUserClassName().toUpper();
    return true;
}

// ---- System queries ----------------------------------------------------------------------------

void TYClass_YQSystemQueries::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_YQSystemQueries::AssignRuntime(const TY_Quarvo* Source)
{
    inherited::AssignRuntime(Source);
    if (const auto* s = QuarvoCast<TYClass_YQSystemQueries>(Source)) Folder = s->Folder;
}

void TYClass_YQSystemQueries::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionClass = &TYClass_YQSystemQuery::QClass;
    CollectionOptions.CollectionFrameOption = tcfb_allbuttons;
    CollectionOptions.HintRes = 4601;
    CollectionOptions.MinItemCount = 0;
    CollectionOptions.OrderImportant = false;
}

QString TYClass_YQSystemQueries::GetUserClassName() const
{
    return GetResString(4601);
}

void TYClass_YQSystemQueries::InitHelp()
{
    inherited::InitHelp();
    SetHelpClassID(9038);
}

// Replaces the whole list, so entry pointers taken before the call are no longer valid. The old
// entries go first: when the folder is missing, the list ends up empty rather than stale.
void TYClass_YQSystemQueries::LoadSysQueries(const QString& AFolder)
{
    FreeAll();
    SkippedFiles.clear();
    QString folder = AFolder;
    if (folder.isEmpty())
        if (const TYClass_QuarvoConfig* config = QuarvoConfig())
            folder = config->ConfigSystem()->QueryDefFolder();
    Folder = YQWithDelimiter(folder);
    if (Folder.isEmpty() || !QFileInfo(Folder).isDir()) return;

    QStringList found;
    QDirIterator it(Folder, {QStringLiteral("*.YSQ")}, QDir::Files | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        // Stored in cleaned form because FindSystemQueryByFileName cleans the name it looks for,
        // but not the stored ones.
        const QString path = QDir::cleanPath(it.next());
        if (path.endsWith(QLatin1StringView(".ysq"), Qt::CaseInsensitive)) found << path;
    }
    // Sorted by full path; ties of case broken by the exact text, so that
    // "the first" is the same on every run.
    std::sort(found.begin(), found.end(), [](const QString& a, const QString& b) {
        // Well.ysq and well.ysq are equal here; the exact comparison then puts the capital W
        // first, so Well.ysq is the one kept.
        const int c = a.compare(b, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a < b;
    });
    for (const QString& path : found) {
        if (FindSystemQueryByFileName(path)) {
            // Windows keeps one of the two; here the first in sorted order counts.
            SkippedFiles << path;
            qWarning().noquote() << "System query skipped, its name differs only in case from another:"
                                 << path;
            continue;
        }
        TYClass_YQSystemQuery* entry = nullptr;
        try {
            entry = AddClassToCollection<TYClass_YQSystemQuery>();
            // Set before reading, so that a file that fails to load can still be found by name and
            // counts in the duplicate check.
            entry->FileName = path;
        } catch (...) {
            // The list ends with the queries read so far.
            QuarvoLogCaught(u"LoadSysQueries: adding a system query");
            return;
        }
        // A failure from here on concerns this one file: it is noted in the entry and the loop
        // goes on, whereas a failure to add an entry ends the loading.
        try {
            entry->YQQuery()->LoadQuarvoClassFromFile(path, true);
        } catch (const EQuarvoError& e) {
            entry->LoadError = e.Errors().join(QLatin1Char('\n'));
            // The path stands in for a missing message, so a failed entry does not end up with an
            // empty error text.
            if (entry->LoadError.isEmpty()) entry->LoadError = path;
            // Reading may have stopped halfway; a new, empty query replaces whatever was filled in
            // by then.
            entry->YQQuery()->AssignClass(CreateRoot<TYClass_YQQuery>().get());
        } catch (const std::exception& e) {
            entry->LoadError = QString::fromLocal8Bit(e.what());
            if (entry->LoadError.isEmpty()) entry->LoadError = path;
            entry->YQQuery()->AssignClass(CreateRoot<TYClass_YQQuery>().get());
        }
    }
}

void TYClass_YQSystemQueries::SaveSysQueries(const QStringList& FileNames)
{
    for (const QString& name : FileNames) {
        ForceFileDirectory(name);
        TYClass_YQSystemQuery* entry = FindSystemQueryByFileName(name);
        // An entry that failed to load holds an empty query, and saving it would overwrite the
        // file's content with that. Names not in the list are passed over too.
        if (!entry || entry->HasLoadError()) continue;
        entry->YQQuery()->SaveQuarvoClassToFile(entry->FileName);
    }
}

// Brings the entry in memory up to date with an edited query; the file itself changes only through
// SaveSysQueries. An unknown file name or a null query changes nothing.
void TYClass_YQSystemQueries::SysQueryChanged(const QString& FileName, const TYClass_YQQuery* Query)
{
    if (!Query) return;
    if (TYClass_YQSystemQuery* entry = FindSystemQueryByFileName(FileName)) {
        entry->YQQuery()->AssignClass(Query);
        entry->YQQuery()->AssignRuntime(Query);
    }
}

TYClass_YQSystemQuery* TYClass_YQSystemQueries::FindSystemQueryByFileName(const QString& FileName) const
{
    // Brings the name into the stored form first: q/sub/../a.ysq is looked up as q/a.ysq.
    const QString wanted = QDir::cleanPath(QDir::fromNativeSeparators(FileName));
    for (int i = 0; i < Count(); ++i)
        if (SystemQueryAt(i)->FileName.compare(wanted, Qt::CaseInsensitive) == 0) return SystemQueryAt(i);
    return nullptr;
}

// Lists the files of this collection that are new or differ from OlderCopy; with a null OlderCopy
// that is all of them. Files found only in the older copy are not reported, since the loop runs
// over this list.
void TYClass_YQSystemQueries::GetChangedQueryFiles(TYClass_YQSystemQueries* OlderCopy,
                                                   QStringList& FileNames) const
{
    FileNames.clear();
    for (int i = 0; i < Count(); ++i) {
        TYClass_YQSystemQuery* entry = SystemQueryAt(i);
        TYClass_YQSystemQuery* old =
            OlderCopy ? OlderCopy->FindSystemQueryByFileName(entry->FileName) : nullptr;
        if (!old || !entry->YQQuery()->Compare_ClassIdenticalWith(old->YQQuery()))
            FileNames << entry->FileName;
    }
}

// ---- The global collection ---------------------------------------------------------------------

TYClass_YQSystemQueries* CreateQuarvoSystemQueries()
{
    FreeQuarvoSystemQueries();
    gSystemQueries = TY_Quarvo::CreateGlobal<TYClass_YQSystemQueries>();
    // The collection is already the global one while it loads, so QuarvoSystemQueries returns the
    // partly filled list during this call.
    gSystemQueries->LoadSysQueries();
    return gSystemQueries.get();
}

void FreeQuarvoSystemQueries()
{
    gSystemQueries.reset();
}

TYClass_YQSystemQueries* QuarvoSystemQueries()
{
    return gSystemQueries.get();
}
