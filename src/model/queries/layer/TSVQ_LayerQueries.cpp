/*
 * Finds layer query files in a list of folders, loads them on demand and keeps each loaded query
 * under its file name. A search fills FileNames, and selection texts carry an index into that
 * list, which is read anew before an index is resolved. Syntax classes, one file per object type,
 * sit in the same cache and are told apart by IsSyntax. One instance serves the program; creating
 * a new one frees the old one together with its queries.
 */
#include "model/queries/layer/TSVQ_LayerQueries.h"

#include "core/EQuarvoError.h"
#include "foundation/config/QuarvoRegistry.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "model/queries/layer/TYClass_SVQ_Execute.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <algorithm>

namespace {

// Null before CreateQuarvoLayerQueries and after FreeQuarvoLayerQueries. Callers get plain
// pointers, which end with this owner.
std::unique_ptr<TSVQ_LayerQueries> gLayerQueries;

constexpr quint8 kMaxSearchPathValues = 100;

// Names that differ only in case are put in a fixed order, "A.YLQ" before "a.YLQ". They end up
// side by side, which the removal of duplicates in GetFileNames relies on.
bool SVQCaseInsensitiveLess(const QString& A, const QString& B)
{
    const int c = A.compare(B, Qt::CaseInsensitive);
    return c != 0 ? c < 0 : A < B;
}

// Brings the spellings of a folder together: " data/q/ " and "data//q" both become "data/q".
QString SVQNormalFolder(const QString& Folder)
{
    return QDir::cleanPath(QDir::fromNativeSeparators(Folder.trimmed()));
}

bool SVQSameFolder(const QString& A, const QString& B)
{
    return SVQNormalFolder(A).compare(SVQNormalFolder(B), Qt::CaseInsensitive) == 0;
}

// The file that counts for a name: of the files of its folder whose names
// equal it ignoring case, the first in sorted order; the name itself when
// there is none.
QString SVQResolveFile(const QString& FileName)
{
    const QFileInfo info(FileName);
    const QDir dir = info.dir();
    QStringList matches;
    // Where the file system tells case apart, "Ab.YLQ" and "ab.YLQ" can both exist. The directory
    // order is not fixed, so the matches are sorted before one is taken.
    for (const QString& entry : dir.entryList(QDir::Files | QDir::Hidden))
        if (entry.compare(info.fileName(), Qt::CaseInsensitive) == 0) matches << entry;
    if (matches.isEmpty()) return FileName;
    std::sort(matches.begin(), matches.end());
    return dir.filePath(matches.first());
}

// The number between "[" and "]" of a selection text; -1 when there is none.
int SVQSelectionIndex(const QString& Selection)
{
    // The last brackets count, so a name may contain some itself: "Sand [old] [3]" gives 3.
    const qsizetype open = Selection.lastIndexOf(QLatin1Char('['));
    const qsizetype close = Selection.lastIndexOf(QLatin1Char(']'));
    // Rejects a missing bracket, an empty pair "[]" and a pair in the wrong order.
    if (open < 0 || close <= open + 1) return -1;
    bool ok = false;
    const int index = Selection.mid(open + 1, close - open - 1).trimmed().toInt(&ok);
    return ok ? index : -1;
}

}  // namespace

TSVQ_LayerQueries* CreateQuarvoLayerQueries(const TYClass_ObjectTypeDefinitions* Definitions)
{
    // Queries taken from the earlier instance are invalid from here on.
    FreeQuarvoLayerQueries();
    gLayerQueries = TSVQ_LayerQueries::CreateFromConfig();
    // Without definitions no syntax classes are loaded, and GetSyntaxClass finds none until
    // LoadSyntaxClasses is called.
    if (Definitions) gLayerQueries->LoadSyntaxClasses(*Definitions);
    return gLayerQueries.get();
}

void FreeQuarvoLayerQueries()
{
    gLayerQueries.reset();
}

TSVQ_LayerQueries* QuarvoLayerQueries()
{
    return gLayerQueries.get();
}

TSVQ_LayerQueries::TSVQ_LayerQueries(const QString& SystemFolder, const QString& SyslibFolder)
    : FSystemFolder(SystemFolder), FSyslibFolder(SyslibFolder)
{
    QStringList stored;
    RegReadStringList(LayerQuerySearchPathKey.toString(), LayerQuerySearchPathSection.toString(),
                      QStringLiteral("P"), kMaxSearchPathValues, stored);
    // The system folder comes first, then the stored ones: "/sys" with "/a" and "/b" gives
    // "/sys;/a;/b". If it is empty, the text starts with a semicolon, which the later splits skip.
    SearchFolders = FSystemFolder;
    if (!stored.isEmpty()) SearchFolders += QLatin1Char(';') + stored.join(QLatin1Char(';'));
}

std::unique_ptr<TSVQ_LayerQueries> TSVQ_LayerQueries::CreateFromConfig()
{
    const TYClass_QuarvoConfig* config = QuarvoConfig();
    const TYClass_QuarvoConfigSystem* system = config ? config->ConfigSystem() : nullptr;
    return std::make_unique<TSVQ_LayerQueries>(system ? system->QueryDefFolder() : QString(),
                                               system ? system->SyslibFolder() : QString());
}

void TSVQ_LayerQueries::GetFileNames()
{
    // Collected apart from FileNames, so that a search that raises an error leaves the earlier
    // list as it was.
    QStringList found;
    try {
        for (const QString& part : SearchFolders.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            const QString folder = part.trimmed();
            const QFileInfo info(folder);
            // A folder that does not exist is passed over silently; one that exists but is no
            // readable directory raises an error.
            if (folder.isEmpty() || !info.exists()) continue;
            if (!info.isDir() || !info.isReadable()) throw EQuarvoError::CreateResFmt(4401, {SearchFolders});
            // Looks in the folder itself, not in its subfolders. The name filter ignores case, so
            // "x.ylq" is found too.
            QDirIterator it(folder, {QStringLiteral("*.YLQ")}, QDir::Files | QDir::Hidden);
            while (it.hasNext())
                found << QDir::cleanPath(it.next());
        }
    } catch (const EQuarvoError&) {
        // Passed on as it is, so that the error raised above is not wrapped a second time.
        throw;
    } catch (...) {
        ReRaiseQuarvoErrorRes(std::current_exception(), 2, 4401, {SearchFolders});
    }
    std::sort(found.begin(), found.end(), SVQCaseInsensitiveLess);
    // One file per name ignoring case: the first in sorted order.
    FileNames.clear();
    // Comparing with the last entry is enough, because the sort has put equal names next to each
    // other. Whole paths are compared: "a/X.YLQ" and "b/X.YLQ" both stay, while a folder searched
    // twice gives its files once.
    for (const QString& f : found)
        if (FileNames.isEmpty() || FileNames.last().compare(f, Qt::CaseInsensitive) != 0) FileNames << f;
}

TYClass_SVQ_LayerQuery* TSVQ_LayerQueries::GetLayerQuery(const QString& FileName) const
{
    // Cleaned in the same way as SourceFile when it was stored, so "./q//x.YLQ" finds a query
    // loaded as "q/x.YLQ".
    const QString wanted = QDir::cleanPath(FileName);
    for (int i = 0; i < Queries.Count(); ++i)
        if (Queries.At(i)->SourceFile.compare(wanted, Qt::CaseInsensitive) == 0) return Queries.At(i);
    return nullptr;
}

TYClass_SVQ_LayerQuery* TSVQ_LayerQueries::LoadLayerQuery(const QString& FileName)
{
    if (TYClass_SVQ_LayerQuery* cached = GetLayerQuery(FileName)) return cached;
    QuarvoPtr<TYClass_SVQ_LayerQuery> query = TY_Quarvo::CreateRoot<TYClass_SVQ_LayerQuery>();
    // Loaded before it joins the list: if this throws, the local owner frees the query and the
    // cache holds no half-read one.
    query->LoadQuarvoClassFromFile(SVQResolveFile(QDir::cleanPath(FileName)), true);
    query->SourceFile = QDir::cleanPath(FileName);
    // The list owns the query from here; the returned pointer lasts until the query is unloaded or
    // the list goes.
    return Queries.Add(std::move(query));
}

// For files that may be missing or unreadable: a standard exception becomes a null result.
// LoadLayerQuery lets it through to the caller.
TYClass_SVQ_LayerQuery* TSVQ_LayerQueries::LoadLayerQueryIgnExc(const QString& FileName)
{
    try {
        return LoadLayerQuery(FileName);
    } catch (const std::exception&) {
        return nullptr;
    }
}

void TSVQ_LayerQueries::UnLoadLayerQuery(TYClass_SVQ_LayerQuery* Query)
{
    if (!Query) return;
    // A pointer that is not in the list is ignored. One that is found is freed, so the caller must
    // not use it afterwards.
    const int at = Queries.IndexOf(Query);
    if (at >= 0) Queries.AtFree(at);
}

void TSVQ_LayerQueries::LoadSyntaxClasses(const TYClass_ObjectTypeDefinitions& Definitions)
{
    std::vector<TYClass_ObjectType*> types;
    Definitions.GetObjectTypes(types);
    for (const TYClass_ObjectType* type : types) {
        if (!type || !type->CanCreate()) continue;
        // The file is named after the type's descriptor: "BOHRUNG" leads to "BOHRUNG.YLS". A type
        // whose file does not load is skipped and the others go on.
        const QString file = QDir(FSyslibFolder).filePath(type->Descriptor() + QStringLiteral(".YLS"));
        if (TYClass_SVQ_LayerQuery* query = LoadLayerQueryIgnExc(file)) query->IsSyntax = true;
    }
}

TYClass_SVQ_LayerQuery* TSVQ_LayerQueries::GetSyntaxClass(const QString& ObjectTypeDesc) const
{
    for (int i = 0; i < Queries.Count(); ++i) {
        TYClass_SVQ_LayerQuery* q = Queries.At(i);
        // The object type stored in the query decides, not the file name it was loaded from.
        if (q->IsSyntax && q->ObjectTypeDesc().compare(ObjectTypeDesc, Qt::CaseInsensitive) == 0) return q;
    }
    return nullptr;
}

int TSVQ_LayerQueries::GetSyntaxOperationID(const QString& ObjectTypeDesc,
                                            const QString& LayerTableDesc) const
{
    // Gives -1 both when the object type has no syntax class and when no operation bears the name.
    // The operation name must match in case, the object type need not.
    const TYClass_SVQ_LayerQuery* syntax = GetSyntaxClass(ObjectTypeDesc);
    if (!syntax) return -1;
    const TYClass_SVQ_Classifications* classes = syntax->Execute()->Classifications();
    for (int i = 0; i < classes->Count(); ++i)
        if (const auto* op = classes->CollectionItemClass<TYClass_SVQ_Operation>(i);
            op && op->OperationName() == LayerTableDesc)
            return op->OperationID();
    return -1;
}

void TSVQ_LayerQueries::GetLayerQueriesList(QStringList& List)
{
    GetFileNames();
    // Entries are appended to what List already holds. The number is the position in FileNames, so
    // the first file "Sand.YLQ" becomes "Sand [0]".
    for (int i = 0; i < FileNames.size(); ++i)
        List << QFileInfo(FileNames.at(i)).completeBaseName() + QStringLiteral(" [") + QString::number(i) +
                    QLatin1Char(']');
}

void TSVQ_LayerQueries::GetOperations(const QString& Selection, TSVQ_Operation Kind, QStringList& List,
                                      TSVQ_CalculationBasis CalcFilter)
{
    // Cleared first, so a selection without a usable number leaves an empty list. An error while
    // loading the query reaches the caller.
    List.clear();
    const QString file = GetIndexFileName(Selection);
    if (file.isEmpty()) return;
    if (const TYClass_SVQ_LayerQuery* query = LoadLayerQuery(file))
        query->GetOperations(Kind, List, CalcFilter);
}

QString TSVQ_LayerQueries::GetIndexFileName(const QString& Selection)
{
    const int index = SVQSelectionIndex(Selection);
    // Also catches a negative number in the brackets, such as "[-5]".
    if (index < 0) return QString();
    // The number is applied to the list as it is now; the name in front of it is not compared.
    GetFileNames();
    return index < FileNames.size() ? FileNames.at(index) : QString();
}

void TSVQ_LayerQueries::SetSearchPath(const QStringList& Folders)
{
    SearchFolders = Folders.join(QLatin1Char(';'));
    QStringList stored;
    for (const QString& f : Folders)
        if (!SVQSameFolder(f, FSystemFolder)) stored << f;
    RegWriteStringList(LayerQuerySearchPathKey.toString(), LayerQuerySearchPathSection.toString(),
                       QStringLiteral("P"), stored);
}

void TSVQ_LayerQueries::AddSearchPath(const QString& Folder)
{
    QStringList folders = SearchFolders.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    // A folder already listed, even in another spelling or case, changes nothing, and nothing is
    // written.
    for (const QString& f : folders)
        if (SVQSameFolder(f, Folder)) return;
    folders << Folder;
    SetSearchPath(folders);
}

namespace {

QString SVQCanonicalFolder(const QString& Folder)
{
    // The canonical path resolves symbolic links but is empty for a folder that does not exist;
    // the cleaned absolute path then stands in, so two missing folders do not compare as equal.
    const QString canonical = QFileInfo(Folder).canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(QFileInfo(Folder).absoluteFilePath()) : canonical;
}

}  // namespace

// System editing or an unset system folder allows every file. Otherwise the file's own folder is
// compared with the system folder: with "/sys", "/sys/a.YLQ" is not editable, while
// "/sys/sub/a.YLQ" is.
bool LayerQueryFileEditable(const QString& FileName, const QString& SystemFolder, bool SystemEdit)
{
    if (SystemEdit) return true;
    if (SystemFolder.isEmpty()) return true;
    return SVQCanonicalFolder(QFileInfo(FileName).absolutePath()) != SVQCanonicalFolder(SystemFolder);
}
