// The document's files: the two file kinds, the save with its header, the
// load by the file's version, the file operations with their error lines,
// the deep copy, and the names, default layout list and recent files the
// windows use.
#include "core/EQuarvoError.h"
#include "core/Quarvo_FileReading.h"
#include "core/TY_QuarvoTree.h"
#include "core/TY_RegistryValues.h"
#include "core/TY_Resources.h"
#include "core/TY_SmallRecords.h"
#include "core/legacy/TSObject.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "foundation/helpers/Quarvo_ActionWindow.h"
#include "foundation/helpers/Quarvo_IOUtils.h"
#include "graphics/document/Quarvo_GraphicFileBody.h"
#include "graphics/document/TYClass_Graphic.h"
#include "graphics/document/TYClass_GraphicGroup.h"
#include "graphics/document/element/IQuarvoLayoutListPictureElement.h"
#include "graphics/document/element/TYClass_GraphicElementar.h"
#include "graphics/document/layoutlists/TYClass_LayoutList.h"
#include "model/queries/object/TYClass_YQQueries.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QThread>

#include <algorithm>
#include <mutex>

namespace {

constexpr quint8 kGraphicFileVersionHi = 0;
constexpr quint8 kGraphicFileVersionLo = 18;
constexpr int kGraphicHistoryMax = 10;

// The state of one document load on its thread: the version of the file
// being read, and whether it came through LoadFromFileExt. Loads nest (a
// document inside a layout list loads its snippets), each level its own.
thread_local TYClass_Graphic::TLoadingVersionScope* tGraphicLoad = nullptr;
thread_local int tGraphicFileLoads = 0;

class TGraphicFileLoadMark {
public:
    TGraphicFileLoadMark() { ++tGraphicFileLoads; }
    ~TGraphicFileLoadMark() { --tGraphicFileLoads; }
    TGraphicFileLoadMark(const TGraphicFileLoadMark&) = delete;
    TGraphicFileLoadMark& operator=(const TGraphicFileLoadMark&) = delete;
};

std::mutex& GraphicLegacyConverterMutex()
{
    static std::mutex m;
    return m;
}
TYClass_Graphic::TLegacyConverter& GraphicLegacyConverter()
{
    static TYClass_Graphic::TLegacyConverter converter;
    return converter;
}

bool OnUserInterfaceThread()
{
    const QCoreApplication* app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

// Reads the header's version after its identifier matched one of the two
// kinds: old class ID, identifier, Hi, Lo. The stream is left at its start.
void ReadGraphicHeaderVersion(TQuarvoStream& S, quint8& Hi, quint8& Lo)
{
    const qint64 start = S.Position();
    TSReader R(S);
    R.ReadWord16();
    R.ReadAnsiString();
    Hi = R.ReadByte();
    Lo = R.ReadByte();
    S.SetPosition(start);
}

// Documents name the documents they load (snippets, references): only a
// regular file, up to the limit.
QByteArray ReadGraphicFileBytes(const QString& FileName)
{
    return QuarvoReadRegularFile(FileName);
}

}  // namespace

// ---- File kinds ---------------------------------------------------------------------------------------

void TYClass_Graphic::GetStmIdf(qint16& OldStreamClassID, TSTMIdf& Idf) const
{
    OldStreamClassID = kOldStreamClassID;
    std::lock_guard lock(QuarvoStmIdfMutex());
    Idf = QuarvoStmIdf(IsLayout() ? kLayoutStmID : kGraphicStmID);
}

void TYClass_Graphic::LoadingStreamVersion(quint8& Hi, quint8& Lo)
{
    Hi = tGraphicLoad ? tGraphicLoad->VersionHi : kGraphicFileVersionHi;
    Lo = tGraphicLoad ? tGraphicLoad->VersionLo : kGraphicFileVersionLo;
}

TYClass_Graphic::TLoadingVersionScope::TLoadingVersionScope(quint8 Hi, quint8 Lo)
    : VersionHi(Hi), VersionLo(Lo), FOuter(tGraphicLoad)
{
    tGraphicLoad = this;
}

TYClass_Graphic::TLoadingVersionScope::~TLoadingVersionScope()
{
    tGraphicLoad = FOuter;
}

bool TYClass_Graphic::IsGraphicLoading()
{
    return tGraphicFileLoads > 0;
}

void TYClass_Graphic::SetLegacyConverter(TLegacyConverter Converter)
{
    std::lock_guard lock(GraphicLegacyConverterMutex());
    GraphicLegacyConverter() = std::move(Converter);
}

// ---- Saving -------------------------------------------------------------------------------------------

namespace {

// The extended configuration's idents: EnableEmbeddedLayouts, the
// configuration of the embedded layouts, its list, an entry's IsActive.
constexpr quint8 kExtEnableEmbeddedLayouts = 6;
constexpr quint8 kExtEmbeddedLayoutsConfig = 7;
constexpr quint8 kEmbeddedLayoutsList = 1;
constexpr quint8 kEmbeddedLayoutIsActive = 2;

// The items of a list set aside for a save: the holder owns them while
// the list borrows them back, so that taking some out of the list frees
// nothing, and Restore gives the list every item in its order again.
class TItemsAside {
public:
    explicit TItemsAside(TY_Quarvo& List)
        : FList(List), FHolder(TY_Quarvo::CreateRuntime<TYClass_QuarvoCollection>())
    {
        while (FList.Count() > 0)
            FHolder->Insert(FList.AtDelete(0));
        FList.InsertCollectionClassItems(FHolder.get());
    }
    void Restore()
    {
        FList.DeleteAll();
        while (FHolder->Count() > 0)
            FList.Insert(FHolder->AtDelete(0));
    }

private:
    TY_Quarvo& FList;
    QuarvoPtr<TY_Quarvo> FHolder;
};

// Takes the borrowed items that match out of the list (nothing is freed).
template <class Test>
void DropBorrowed(TY_Quarvo& List, Test Matches)
{
    for (int i = List.Count() - 1; i >= 0; --i)
        if (Matches(List.AtQuarvo(i))) List.AtDelete(i);
}

}  // namespace

bool TYClass_Graphic::HasActiveEmbeddedLayouts() const
{
    const TY_Quarvo* config = GraphicExtConfig();
    if (!config || !config->GetPVBoolean(kExtEnableEmbeddedLayouts)) return false;
    const TY_Quarvo* embedded = config->GetChild(kExtEmbeddedLayoutsConfig);
    const TY_Quarvo* list = embedded ? embedded->GetChild(kEmbeddedLayoutsList) : nullptr;
    for (int i = 0; list && i < list->Count(); ++i)
        if (const TY_Quarvo* entry = list->AtQuarvo(i); entry && entry->GetPVBoolean(kEmbeddedLayoutIsActive))
            return true;
    return false;
}

void TYClass_Graphic::SaveQuarvoClassToStream(TQuarvoStream& S)
{
    if (!HasActiveEmbeddedLayouts()) {
        inherited::SaveQuarvoClassToStream(S);
        return;
    }
    TYClass_GraphicObjects* elements = GraphicObjects();
    TYClass_Layers* layers = GraphicLayers()->Layers();
    std::vector<qint32> snippetLayers;
    for (int i = 0; i < layers->Count(); ++i)
        if (const auto* layer = dynamic_cast<const TYClass_Layer*>(layers->AtQuarvo(i));
            layer && layer->EmbeddedLayoutLayer())
            snippetLayers.push_back(layer->Number());
    auto onSnippetLayer = [&](const TY_Quarvo* Item) {
        const auto* e = dynamic_cast<const TYClass_GraphicElementar*>(Item);
        return e && std::find(snippetLayers.begin(), snippetLayers.end(), e->ElementLayer()) !=
                        snippetLayers.end();
    };
    std::vector<TYClass_GraphicGroup*> groups;
    for (int i = 0; i < elements->Count(); ++i)
        if (auto* g = dynamic_cast<TYClass_GraphicGroup*>(elements->ElementAt(i))) groups.push_back(g);

    TItemsAside elementsAside(*elements);
    TItemsAside layersAside(*layers);
    auto putBack = [&] {
        layersAside.Restore();
        elementsAside.Restore();
        for (TYClass_GraphicGroup* g : groups)
            g->EMDLAYOUTS_RestoreFromBuffer();
    };
    try {
        for (TYClass_GraphicGroup* g : groups)
            g->EMDLAYOUTS_SaveToBuffer();
        DropBorrowed(*elements, onSnippetLayer);
        for (TYClass_GraphicGroup* g : groups) {
            if (elements->IndexOf(g) < 0) continue;
            DropBorrowed(*g->GroupObjects(), onSnippetLayer);
            if (TYClass_YQSingleQueries* queries = g->DATA_FrameQueries())
                DropBorrowed(*queries, [](const TY_Quarvo* Item) {
                    const auto* q = dynamic_cast<const TYClass_YQSingleQuery*>(Item);
                    return q && q->IsInEmbeddedLayout();
                });
        }
        DropBorrowed(*layers, [](const TY_Quarvo* Item) {
            const auto* layer = dynamic_cast<const TYClass_Layer*>(Item);
            return layer && layer->EmbeddedLayoutLayer();
        });
        inherited::SaveQuarvoClassToStream(S);
    } catch (...) {
        putBack();
        throw;
    }
    putBack();
}

void TYClass_Graphic::SaveToFile(const QString& FileName)
{
    if (Description().isEmpty())
        SetDescription(QFileInfo(FileName).fileName().section(QLatin1Char('.'), 0, 0));
    TQuarvoStream S;
    SaveQuarvoClassToStream(S);
    // Written in full beside the old file and renamed over it: a failure at
    // any point leaves the old file as it was.
    QSaveFile file(FileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(S.Bytes()) != S.Size() || !file.commit()) {
        EQuarvoError e = EQuarvoError::CreateResFmt(1709, {FileName});
        e.AddError(file.errorString());
        e.SetErrorCategorie(EC_IOError);
        throw e;
    }
    TheSize = S.Size();
    IsBadGraph = false;
    IsBadQVCGraph = false;
    IsNewGraph = false;
    SetClassFileName(FileName);
}

// ---- Loading ------------------------------------------------------------------------------------------

void TYClass_Graphic::LoadQuarvoClassFromStream(TQuarvoStream& S)
{
    TSTMIdf graphicIdf;
    TSTMIdf layoutIdf;
    {
        std::lock_guard lock(QuarvoStmIdfMutex());
        graphicIdf = QuarvoStmIdf(kGraphicStmID);
        layoutIdf = QuarvoStmIdf(kLayoutStmID);
    }
    // The header: a graphic, else a layout; its errors pass unchanged.
    const qint64 start = S.Position();
    bool asLayout = false;
    if (!S.HasCorrectHeader(graphicIdf)) {
        if (!S.HasCorrectHeader(layoutIdf)) throw EQuarvoError::CreateResFmt(1633, {layoutIdf.STM_ID});
        asLayout = true;
    }
    S.SetPosition(start);
    quint8 hi = 0;
    quint8 lo = 0;
    ReadGraphicHeaderVersion(S, hi, lo);
    const TSTMIdf& written = asLayout ? layoutIdf : graphicIdf;
    if (hi > written.STM_SVHi || (hi == written.STM_SVHi && lo > written.STM_SVLo))
        throw EQuarvoError::CreateResFmt(1634, {qint32(written.STM_SVHi), qint32(written.STM_SVLo)});

    bool convertedCharts = false;
    // What the converter of an old document could not convert, told after
    // the load's own clearing of the problem list.
    QStringList converterNotes;
    TLegacyConverter converter;
    {
        std::lock_guard lock(GraphicLegacyConverterMutex());
        converter = GraphicLegacyConverter();
    }
    const auto convertOlder = [&](std::unique_ptr<TSObject> Legacy) {
        // Converted into the document's defaults, and kept only when the
        // whole conversion succeeds: a failure leaves the document and its
        // problem list as they were.
        const QStringList previousNotes = ExceptionStack();
        ClearExceptionStack();
        try {
            ResetPropertiesAndFill([&] { convertedCharts = converter(std::move(Legacy), *this); });
        } catch (...) {
            ClearExceptionStack();
            AddExceptionMessages(previousNotes);
            throw;
        }
        converterNotes = ExceptionStack();
        SetIsLayout(asLayout);
        CreateSessionID();
    };
    LoadGraphicFileBody(
        S, start, hi, lo, QStringLiteral("Documents of the older program generation cannot be read yet."),
        converter ? std::function<void(std::unique_ptr<TSObject>)>(convertOlder) : nullptr, [&] {
            inherited::LoadQuarvoClassFromStream(S);
            SetIsLayout(asLayout);
        });
    TheSize = S.Size();
    // The identifier table is never written by these loads; an old reader
    // below the converter may have published bytes of its own.
    ResetGraphicStreamVersions();
    ClearExceptionStack();
    IsNewGraph = false;
    if (convertedCharts) AddExceptionMessages({GetResString(3438)});
    AddExceptionMessages(converterNotes);
}

void TYClass_Graphic::LoadFromFileExt(const QString& AFileName, IQuarvoGraphicWindowSink* AMsgWin)
{
    // Progress only where a window can be shown: a loader thread starts none.
    const bool onUI = OnUserInterfaceThread();
    TQuarvoActionScope progress(onUI, 1078, 2, 0);
    TGraphicFileLoadMark loading;
    try {
        TQuarvoStream S(ReadGraphicFileBytes(AFileName));
        if (onUI)
            if (IQuarvoActionWindow* window = QuarvoActionWindow()) window->IncProgressPosition();
        LoadQuarvoClassFromStream(S);
        SetClassFileName(AFileName);
        SetWindowSink(AMsgWin);
    } catch (...) {
        ReRaiseQuarvoErrorRes(std::current_exception(), 2, 1632, {AFileName}, EC_DataStructureError);
    }
}

// ---- The portal's link editors ------------------------------------------------------------------------

void TYClass_Graphic::PORTAL_AddLayoutQueryNames(const QString& DestinationLayout,
                                                 TYClass_QuarvoTree* Tree) const
{
    if (!Tree || DestinationLayout.isEmpty()) return;
    const TYClass_Graphic* layout = nullptr;
    QuarvoPtr<TYClass_Graphic> loaded;
    if (const auto* list = dynamic_cast<const TYClass_LayoutList*>(GetLayoutList())) {
        const qint32 number = list->GetLListIDByName(DestinationLayout);
        if (number >= 0) layout = list->GetLayoutByLListID(quint16(number), false);
    } else if (const QString source = GetGraphSourceFileName(); !source.isEmpty()) {
        // The name comes from the link being edited: it may only name a
        // file of the source's own folder.
        const QDir folder = QFileInfo(source).absoluteDir();
        const QFileInfo file(folder.filePath(DestinationLayout + QStringLiteral(".YLO")));
        if (!file.isFile() || file.absoluteDir() != folder) return;
        loaded = TY_Quarvo::CreateRoot<TYClass_Graphic>();
        try {
            loaded->LoadFromFileExt(file.absoluteFilePath());
        } catch (const std::exception&) {
            // An unreadable layout offers no queries to the editor.
            return;
        }
        layout = loaded.get();
    }
    if (!layout) return;
    QStringList names;
    qint32 image = -1;
    for (TYClass_GraphicElementar* element : layout->GraphicObjects()->AllElements()) {
        const auto* group = dynamic_cast<const TYClass_GraphicGroup*>(element);
        const TYClass_YQSingleQueries* queries = group ? group->DATA_FrameQueries() : nullptr;
        if (!queries) continue;
        for (int i = 0; i < queries->Count(); ++i) {
            const TYClass_YQSingleQuery* query = queries->QueryAt(i);
            if (!query || query->QueryName().isEmpty()) continue;
            image = query->GetImageIndex();
            if (!names.contains(query->QueryName(), Qt::CaseInsensitive)) names << query->QueryName();
        }
    }
    std::sort(names.begin(), names.end(),
              [](const QString& A, const QString& B) { return A.compare(B, Qt::CaseInsensitive) < 0; });
    for (const QString& name : names)
        Tree->AddNameNode(nullptr, name, image, nullptr);
}

// ---- Copy ---------------------------------------------------------------------------------------------

QuarvoPtr<TYClass_Graphic> TYClass_Graphic::GetCopyOfGraphic(bool AsLayout, bool LayoutListLost)
{
    // Written as a graphic; the source's own bit comes back on every path.
    const bool wasLayout = GraphicOption(kOptionLayout);
    SetIsLayout(false);
    QuarvoPtr<TYClass_Graphic> copy;
    try {
        TQuarvoStream S;
        SaveQuarvoClassToStream(S);
        S.SetPosition(0);
        copy = TY_Quarvo::CreateRoot<TYClass_Graphic>();
        copy->LoadQuarvoClassFromStream(S);
    } catch (...) {
        SetIsLayout(wasLayout);
        throw;
    }
    SetIsLayout(wasLayout);
    copy->SetIsLayout(AsLayout);
    copy->CreateSessionID();
    if (LayoutListLost)
        if (TY_Quarvo* list = GetParentClass(kLayoutListClassID)) copy->BeforeLayoutListLost(list);
    for (TYClass_GraphicElementar* e : copy->GraphicObjects()->AllElements())
        e->SetSelectionFlag(false);
    return copy;
}

void TYClass_Graphic::BeforeLayoutListLost(TY_Quarvo* LayoutList)
{
    if (!LayoutList) return;
    const TY_Quarvo* pictures = LayoutList->FindChildClass(kLayoutListPicturesClassID);
    if (!pictures) return;
    for (TYClass_GraphicElementar* e : GraphicObjects()->AllElements()) {
        auto* element = dynamic_cast<IQuarvoLayoutListPictureElement*>(e);
        if (!element) continue;
        const QString name = element->LayoutListPictureName();
        if (name.isEmpty()) continue;
        for (int i = 0; i < pictures->Count(); ++i) {
            const TY_Quarvo* entry = pictures->AtQuarvo(i);
            if (!entry || entry->GetPVString(1) != name) continue;
            if (const TY_Quarvo* picture = entry->FindChildClass(kPictureClassID))
                element->TakeLayoutListPicture(*picture);
            break;
        }
    }
}

// ---- Names --------------------------------------------------------------------------------------------

QString TYClass_Graphic::GetShortFileName() const
{
    if (IsNewGraph || GetClassFileName().isEmpty()) return GetResString(1042);
    return QFileInfo(GetClassFileName()).fileName();
}

QString TYClass_Graphic::GetPrintFileName() const
{
    QString name = Description();
    if (name.isEmpty()) name = QFileInfo(GetShortFileName()).completeBaseName();
    return MakeValidFileName(name);
}

QString TYClass_Graphic::DefaultLayoutListFileName()
{
    return QuarvoRegReadString(QStringLiteral("ChildWindows\\GRFMAIN"), QStringLiteral("LayoutList"),
                               QStringLiteral("Default"))
        .value_or(QString());
}

bool TYClass_Graphic::IsDefaultLayoutList(const QString& FileName)
{
    const QString stored = DefaultLayoutListFileName();
    return !stored.isEmpty() && stored.compare(FileName, Qt::CaseInsensitive) == 0;
}

void TYClass_Graphic::AddGraphicHistoryFile(QStringList& List, const QString& FileName)
{
    const qsizetype at = List.indexOf(FileName);
    if (at >= 0) {
        List.move(at, 0);
    } else {
        while (List.size() >= kGraphicHistoryMax)
            List.removeLast();
        List.prepend(FileName);
    }
}

void TYClass_Graphic::AddToGraphicHistory(const QString& FileName)
{
    if (TYClass_QuarvoConfig* config = QuarvoConfig())
        AddGraphicHistoryFile(config->GraphicHistoryList, FileName);
}
