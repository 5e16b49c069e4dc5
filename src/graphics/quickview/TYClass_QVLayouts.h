// The quick view's layout tree: one program-wide tree whose roots are the
// configured layout lists, layout collections and layout folders, with the
// objects selected in the object manager; its configuration in the registry;
// the layout nodes that own the shown documents and load them in background
// threads; printing and saving the quick-view work; the favoured layouts.
//
// Threads: the tree, its configuration and every node are used on the
// user-interface thread only. A loader thread (TQVLoader) reads and builds
// one document; everything else (preparing the loaded document, the
// thumbnail, the completion) runs on the user-interface thread through
// hand-overs the loader waits for.
#pragma once

#include "core/TY_Quarvo.h"
#include "core/TY_ValueLists.h"

#include <QImage>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <QThread>

#include <atomic>
#include <memory>

class TQuarvoPrinter;
class TYClass_Graphic;
class TYClass_LayoutList;
class TYClass_LayoutLists;
class TYClass_LayoutReferenceList;
class TYClass_QVLayoutFolder;
class TYClass_QVLayouts;
class TYClass_FavouredLayouts;
class TYClass_YQResult;
class IQuarvoYOMDataNode;

enum TQVLayoutFolderType { qvlft_LayoutList, qvlft_folder, qvlft_report, qvlft_group, qvlft_allLayouts };
enum TQVLayoutPrintDesc { qvlprd_printer, qvlprd_dxf, qvlprd_excel, qvlprd_png, qvlprd_pdf, qvlprd_emf };
enum QVLConfigAutoFullScreenType { qvft_never, qvft_ever, qvft_startlayout, qvft_startportallayout };
enum QVLConfigRegOption { CRG_FullSave, CRG_SingleLL };

// ---- Loader state --------------------------------------------------------------------------------

// Loader threads created and not yet completed; changed on the
// user-interface thread only.
extern int QVLoaderCount;
// Set by the thumbnail view when it shows another folder: no loader starts
// before the event loop's next turn.
extern bool QVLoaderHold;
// The most loader threads there may ever be at once.
inline constexpr int QVLoaderLimit = 5;
// The most loader threads at once: the machine's threads, at most
// QVLoaderLimit (the benchmark compares with 1).
extern int QVLoaderMaxCount;
// Starts the loaders of the waiting layouts, first come first served, while
// loaders are free and no hold is set.
void StartWaitingQVLayouts();
// Serialises the loads: one loader loads at a time.
QMutex& QVLoaderLock();
// What the loaders did, for the tests and the benchmark: the most loader
// threads that existed at once, and the most loads inside the lock at once
// (counted under the lock, so a broken lock shows as 2).
struct TQVLoaderStats {
    int MaxThreads = 0;
    int MaxLoadsAtOnce = 0;
    int Loads = 0;
};
TQVLoaderStats QVLoaderStats();
void ResetQVLoaderStats();
// Serves the event loop until every loader has completed (true) or the time
// ran out (false).
bool WaitForQVLoaders(int TimeoutMs);

// The document a loader fills; shared by the loader and its layout so that a
// layout dropped during a load leaves the document to the loader, which
// frees it on completion (on the user-interface thread).
struct TQVLoadJob;

class TQVLoader : public QThread {
public:
    TQVLoader(std::shared_ptr<TQVLoadJob> Job, const QString& FileName);
    ~TQVLoader() override;
    QString LoadException;
    const std::shared_ptr<TQVLoadJob>& Job() const { return FJob; }
    // Whether run has ended; read on the user-interface thread after
    // finished, it orders the loader's writes before the completion.
    bool Done() const { return FDone.load(std::memory_order_acquire); }

protected:
    void run() override;

private:
    std::shared_ptr<TQVLoadJob> FJob;
    QString FFileName;
    std::atomic<bool> FDone{false};
};

// ---- Layout node ---------------------------------------------------------------------------------

class TYClass_QVLayout : public TY_Quarvo {
    QUARVO_CLASS(TYClass_QVLayout, TY_Quarvo)
    void InitRuntime() override;
    void DoneRuntime() override;
    void GetClipboardInfo(const TY_ClassInfo* ClipboardClass, TTY_ClipboardInfo& ClipboardInfo) override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return IsPortalLayout() ? 287 : 145; }
    const TY_ClassInfo& GetFrameClass(TY_Quarvo* ReferenzType) override;
    QString GetFrameMainCaption() const override;
    QString GetFrameMainHint() const override;

    // ---- Information
    TYClass_LayoutList* ParentYLL() const { return FParentYLL; }
    TYClass_LayoutReferenceList* ParentGLC() const { return FParentGLC; }
    void SetParentLayoutList(TYClass_LayoutList* List) { FParentYLL = List; }
    void SetParentLayoutList(TYClass_LayoutReferenceList* Collection) { FParentGLC = Collection; }
    TQVLayoutPrintDesc OutputDestination() const { return FOutputDestination; }
    void SetOutputDestination(TQVLayoutPrintDesc Value) { FOutputDestination = Value; }
    bool IsPortalLayout() const;
    bool HasMFrame() const;
    QString LayoutFileName() const { return FParentYLL ? QString() : FileName; }
    QString GetCOMParameter() const;
    TYClass_QVLayout* FindPortalLayout(const QString& LayoutName) const;
    // The owning tree (null outside one) and the nearest parent folder.
    TYClass_QVLayouts* OwningTree() const;
    TYClass_QVLayoutFolder* ParentFolder() const;
    // The owning tree's selected objects; "IERR:ParentLayouts" outside a tree.
    TYClass_YQResult* GetYOMObjects() const;
    bool ImmediateCalculate() const;
    QImage ThumbNeeded();
    void CreateRealTimeThumb();
    void RedrawAllMFrameDataSequences();
    void BeforeLeaveNode() override;

    // ---- Document
    TYClass_Graphic* Graphic() const { return GGraphic.get(); }
    void PrepareQVGraphic();
    void PrepareGraphicForQV();
    // 0 ready or list layout, 1 a loader works or the layout waits in the
    // queue for a free loader, 2 a loader was started.
    int ExecuteGraphicLoader(void* ListItem);
    // The layout's turn in the queue of waiting layouts.
    void QVListItemTimerHit();
    void RemoveFromListItem();
    void LoadGraphicDone(TQVLoader* Sender);
    bool GraphicNeeded();
    bool WaitingForLoader() const { return FWaitingForLoader; }

    // ---- Quick-view work
    void AssignQVYOMObjects(bool AllowAssignStartObjectOnly, QString& Text);
    // Prints on the program's printer after its dialog was confirmed.
    void Print(TQuarvoPrinter& Printer);
    void SaveQVWork(TYClass_Graphic& SourceGraphic, bool RefreshGraphic);
    TYClass_QVLayoutFolder* GetSaveAsFolder() const;
    QString GetSaveAsNewFileName(const QString& NewName) const;
    bool HasSaveAsNewName(const QString& NewName) const;
    TYClass_QVLayout* SaveQVWorkAs(TYClass_Graphic& SourceGraphic, const QString& NewName);

    // ---- Run time
    bool InGraphicLoader = false;
    QString FileName;
    qint32 LayoutListID = -1;
    bool GGraphicCalculated = false;
    // The thumbnail-view item waiting for this layout (not owned); its
    // refresh is the view's callback.
    void* QVListItem = nullptr;
    TYClass_Graphic* PLLGraphic = nullptr;
    qint32 SingleFrameCount = 0;
    qint32 ObjectStartIndex = 0;
    QString LoadException;
    bool ManualDataCalculated = false;
    // Called with the waiting item when a load completed (the view redraws
    // it with the caption "_").
    static void (*OnListItemDone)(void* ListItem);

    // The document becomes a prepared copy of Source (with List as its
    // layout-list reference); nothing while a loader fills it.
    void ReplaceGraphic(const TYClass_Graphic& Source, TYClass_LayoutList* List);
    TYClass_QVLayoutFolder* AllLayoutsFolder() const;

private:
    friend void StartWaitingQVLayouts();
    void LeaveLoaderQueue();
    void FreeGraphic();
    void StartLoader(bool WaitForIt);
    TYClass_LayoutList* FParentYLL = nullptr;
    TYClass_LayoutReferenceList* FParentGLC = nullptr;
    TQVLayoutPrintDesc FOutputDestination = qvlprd_printer;
    QuarvoPtr<TYClass_Graphic> GGraphic;
    bool FWaitingForLoader = false;
    std::shared_ptr<TQVLoadJob> FJob;
};

// ---- Folders -------------------------------------------------------------------------------------

#define TYClass_QVLayoutFolderObjects_ITEMS(X) X(COLLECTION, TY_Quarvo, "")

class TYClass_QVLayoutFolderObjects : public TY_Quarvo {
    QUARVO_CLASS(TYClass_QVLayoutFolderObjects, TY_Quarvo)
    QUARVO_ITEMS(TYClass_QVLayoutFolderObjects)
    void InitProperties() override;
    void GetClipboardInfo(const TY_ClassInfo* ClipboardClass, TTY_ClipboardInfo& ClipboardInfo) override;
    TYClass_QVLayout* FindChildLayout(const QString& LayoutName) const;
    void AddLayoutsToList(QList<TYClass_QVLayout*>& AList, bool& ReportHasMFrame,
                          bool& ReportHasSFrame) const;
};

#define TYClass_QVLayoutFolder_ITEMS(X)                                                                      \
    X(VALUE, 1, TY_PropertyString, String, FolderName, SetFolderName, "FolderName")                          \
    X(CHILD, 2, TYClass_QVLayoutFolderObjects, FolderObjects, "FolderObjects")

class TYClass_QVLayoutFolder : public TY_Quarvo {
    QUARVO_CLASS(TYClass_QVLayoutFolder, TY_Quarvo)
    QUARVO_ITEMS(TYClass_QVLayoutFolder)
    void InitProperties() override;
    void GetClipboardInfo(const TY_ClassInfo* ClipboardClass, TTY_ClipboardInfo& ClipboardInfo) override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override;
    void TreeViewUI_CreateChildNodes() override;

    int ObjectCount() const { return FolderObjects()->Count(); }
    TY_Quarvo* ObjectAt(int Index) const { return FolderObjects()->CollectionItemClass(Index); }
    TYClass_QVLayout* AddLayout();
    TYClass_QVLayoutFolder* AddSubFolder(TQVLayoutFolderType Type, const QString& Name);

    // In tree order, at any depth.
    void PrepareLayouts();
    TYClass_QVLayout* FindLayoutFile(const QString& AFileName) const;
    TYClass_QVLayoutFolder* FindFolder(const QString& AFolderName) const;
    TYClass_QVLayout* FindLayoutListLayout(const QString& AName, TYClass_QVLayoutFolder*& ParentReport) const;
    TYClass_QVLayout* FindLayoutListLayout(const QString& AName) const;
    void ResortFolderObjects();
    bool HasLayouts() const;
    void RemoveEmptyFolders();
    void CheckLayoutSnippets(const QString& AbsoluteName);
    QString GetThumbPreviewText() const;
    // Every layout at any depth, in tree order.
    void CollectLayouts(QList<TYClass_QVLayout*>& List) const;

    // Stored in the registry per source folder; true by default.
    bool ImmediateCalculate() const;
    void SetImmediateCalculate(bool Value);

    TQVLayoutFolderType LayoutFolderType = qvlft_folder;
    QString SourceName;
    TYClass_LayoutList* PLayoutList = nullptr;
    qint32 SpecialImageIndex = -1;
};

#define TYClass_QVLayoutFolders_ITEMS(X) X(COLLECTION, TYClass_QVLayoutFolder, "")

class TYClass_QVLayoutFolders : public TY_Quarvo {
    QUARVO_CLASS(TYClass_QVLayoutFolders, TY_Quarvo)
    QUARVO_ITEMS(TYClass_QVLayoutFolders)
    void InitProperties() override;
    void GetClipboardInfo(const TY_ClassInfo* ClipboardClass, TTY_ClipboardInfo& ClipboardInfo) override;
    TYClass_QVLayoutFolder* FolderAt(int Index) const
    {
        return CollectionItemClass<TYClass_QVLayoutFolder>(Index);
    }
};

// ---- Configuration -------------------------------------------------------------------------------

#define TYClass_QVLayoutsConfig_ITEMS(X)                                                                     \
    X(CHILD, 1, TYClass_StringList, LayoutLists, "LayoutLists")                                              \
    X(CHILD, 2, TYClass_StringList, LayoutFolders, "LayoutFolders")

class TYClass_QVLayoutsConfig : public TY_Quarvo {
    QUARVO_CLASS(TYClass_QVLayoutsConfig, TY_Quarvo)
    QUARVO_ITEMS(TYClass_QVLayoutsConfig)
    void InitProperties() override;
    void GetClipboardInfo(const TY_ClassInfo* ClipboardClass, TTY_ClipboardInfo& ClipboardInfo) override;

    void REGSave(QVLConfigRegOption Option);
    void REGRestore(QVLConfigRegOption Option);
    void MerkeLastLayout(TYClass_QVLayout* ALayout);
    static bool IsListFromIniFile(const QString& AList);
    static bool IsFolderFromIniFile(const QString& AFolder);

    QString LastLayoutList;
    QString LastLayoutParent;
    QString LastLayout;
    TYClass_QVLayout* LastLayoutObject = nullptr;
    qint32 LastObjectStartIndex = 0;
    QVLConfigAutoFullScreenType AutoFullScreenType = qvft_never;
};

// The registry path of the quick view's values and a folder's option section.
inline const QString QVRegistryPath = QStringLiteral("ChildWindows\\GRFMAIN");
QString QVFolderOptionsSection(const QString& SourceName);

// ---- The tree ------------------------------------------------------------------------------------

#define TYClass_QVLayouts_ITEMS(X)                                                                           \
    X(CHILD, 1, TYClass_QVLayoutsConfig, Config, "Config")                                                   \
    X(CHILD, 2, TYClass_LayoutLists, LayoutLists, "LayoutLists")                                             \
    X(CHILD, 3, TYClass_QVLayoutFolders, LayoutFolders, "LayoutFolders")                                     \
    X(CHILD, 4, TYClass_YQResult, YOMObjects, "YOMObjects")

class TYClass_QVLayouts : public TY_Quarvo {
    QUARVO_CLASS(TYClass_QVLayouts, TY_Quarvo)
    QUARVO_ITEMS(TYClass_QVLayouts)
    void InitProperties() override;
    void InitRuntime() override;
    void DoneRuntime() override;
    void GetClipboardInfo(const TY_ClassInfo* ClipboardClass, TTY_ClipboardInfo& ClipboardInfo) override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return ShowFavouredLayouts ? 291 : 95; }
    const TY_ClassInfo& GetFrameClass(TY_Quarvo* ReferenzType) override;
    // The visible children: the favoured entries in favoured mode, else
    // the root folders.
    QList<TY_Quarvo*> VisibleChildren() const;
    void TreeViewUI_CreateChildNodes() override;

    // Told before root folders of a tree are freed (a refresh, a removed
    // entry): a view that lists them lets go of them first.
    static void (*OnFoldersGoing)(TYClass_QVLayouts& Tree);

    void PrepareFromConfig(QStringList& EStack);
    void RefreshFromConfig(QStringList& EStack);
    TYClass_QVLayoutFolder* AddLayoutList(const QString& AFileName, bool ARaiseException);
    TYClass_QVLayoutFolder* AddLayoutListFolder(TYClass_LayoutList& ALayoutList,
                                                TYClass_QVLayoutsConfig* ASearchFromConfig);
    TYClass_QVLayoutFolder* AddFolder(const QString& AFolderName);
    TYClass_QVLayout* AddSingleLayoutFile(const QString& AFileName);
    TYClass_QVLayoutFolder* AddRunTimeFolder(int AFolderType, const QString& AName);
    void DeleteRunTimeFolder(int AFolderType, const QString& AName);
    void RefreshRunTimeFolder(int AFolderType, const QString& AName);
    TYClass_QVLayoutFolder* FindARootFolder(TQVLayoutFolderType AFolderType,
                                            const QString& ASourceName) const;
    TYClass_QVLayout* FindLayoutFile(const QString& AFileName) const;
    TYClass_QVLayoutFolder* FindFolder(const QString& AFolderName) const;
    TYClass_QVLayout* FindLayoutListLayout(const TYClass_QVLayout* ASourceLayout,
                                           const QString& ALayoutName) const;
    TYClass_QVLayoutFolder* FindLayoutListRootFolder(const TYClass_LayoutList* AList) const;
    void ResortRootFolders();
    void PrepareAllLayouts();
    void CheckSelectDefaultNode();
    void QVLayoutsHandleDataFromYOMObject(IQuarvoYOMDataNode* AYOMObject, bool AAppendData);
    TYClass_QVLayout* COMLayoutNeeded(const QString& ACOMParam, bool ARefreshTree,
                                      TYClass_QVLayoutFolder*& ParentReport);
    TYClass_QVLayout* PortalLayoutNeeded(TYClass_QVLayout* ASourceLayout, const QString& ALayoutName);
    void RemoveJumpLayouts();
    void CheckRefreshLayoutFile(const QString& AFileName, const TYClass_Graphic& ChangedGraphic);
    void CheckRefreshLayoutListLayout(TYClass_QVLayout& ASourceQVLayout);
    void CheckLayoutSnippets(const QString& AbsoluteName);
    void HandleFavouredLayouts(TYClass_FavouredLayouts* AFavouredLayouts, QStringList& EStack,
                               bool& DoAutoFullScreen);
    void FavouredLayoutsNeeded(TYClass_FavouredLayouts* AFavouredLayouts, QStringList& EStack);

    // The node the tree selects (the tree-view bridge's selection; headless
    // users read it here), and whether the root's node is expanded.
    TY_Quarvo* SelectedNode = nullptr;
    QList<TY_Quarvo*> ExpandedNodes;
    // How often the root's child nodes were rebuilt.
    int ChildNodeRebuilds = 0;
    void RebuildChildNodes();

    TYClass_LayoutReferenceList* AddRuntimeGLC();
    IQuarvoYOMDataNode* YOMNode = nullptr;
    int LayoutCount = 0;
    TQVLayoutPrintDesc LastPrintDest = qvlprd_printer;
    bool ShowFavouredLayouts = false;
    // The favoured layouts are all a user may see ("Show available layouts"
    // stays disabled).
    bool OnlyFavouredLayoutsAllowed = false;
    QString LastFavouredLayouts;
    // Layout parameter -> layout or report folder, in order.
    QList<QPair<QString, TY_Quarvo*>> ActiveFavouredLayouts;
    QList<QPair<QString, TY_Quarvo*>> ActiveJumpLayouts;

private:
    void ScanFolder(TYClass_QVLayoutFolder& Folder, const QString& Path);
    std::vector<QuarvoPtr<TYClass_LayoutReferenceList>> FRuntimeGLCs;
};

// The frames' selectors: a layout whose load failed shows the error frame,
// the tree in favoured mode the favoured frame.
class TYFrame_QVErrorLayout : public TYClass_QVLayout {
    QUARVO_CLASS(TYFrame_QVErrorLayout, TYClass_QVLayout)
};
class TYFrame_QVLayoutsFavoured : public TYClass_QVLayouts {
    QUARVO_CLASS(TYFrame_QVLayoutsFavoured, TYClass_QVLayouts)
};

// The program-wide tree: made and built on first use, freed at program end.
TYClass_QVLayouts* GlobalQVLayouts();
TYClass_QVLayouts* QVLayoutsNeeded(QStringList& EStack);
void FreeGlobalQVLayouts();
