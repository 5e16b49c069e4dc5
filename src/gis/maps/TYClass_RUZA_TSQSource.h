// The sources of a topology operation (TYClass_RUZA_TSQSources, first item
// A, second B): each either the objects of a vector layer of the map (all,
// the selection, or those a condition holds for, optionally merged into one
// shape: TYClass_RUZA_TSQLayerSource) or the results of another operation of
// the same process (TYClass_RUZA_TSQLinkSource).
//
// A layer source collects its objects on a search thread (TEGISObjectSearch).
// The thread never touches the map's layers: the user-interface thread first
// copies the layer's features (in layer order, with their selection) into a
// snapshot the thread owns, so that painting or editing the layer meanwhile
// cannot race with the search. The result comes back to the user-interface
// thread through its event queue (or at once when the caller waits); a
// search that was replaced by a newer start is stopped and its result never
// reaches the source. Conditions are the kernel's attribute conditions and
// never reach the SQL of a database.
#pragma once

#include "core/TY_Property.h"
#include "core/TY_Quarvo.h"
#include "core/TY_QuarvoItems.h"
#include "gis/kernel/TGisGeometry.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <stop_token>
#include <thread>
#include <utility>
#include <vector>

class IQuarvoRUZAMap;
class QObject;
class TGisVectorLayer;
class TYClass_RUZA_LayerElementarVector;
class TYClass_RUZA_TopoOperation;

enum TTSQSourceType : quint8 { st_Layer = 0, st_ResultLink = 1 };
enum TTSQLayerSourceType : quint8 { lst_activeSelection = 0, lst_Condition = 1, lst_allObjects = 2 };
enum TMergeMode : quint8 { mm_None = 0, mm_Union = 1 };

// A vector layer of the map with its display name.
using TRUZAVectorLayerList = QList<std::pair<QString, TYClass_RUZA_LayerElementarVector*>>;

// What a search found: the UIDs of the source layer's shapes in layer order,
// or (HasGeneratedResult) the one UID of the merged shape in the source's
// result layer.
struct TThreadResultObj {
    std::vector<qint64> ResultUIDs;
    bool HasGeneratedResult = false;
    int GetResultCounter() const { return int(ResultUIDs.size()); }
};

// The features a search reads, copied on the user-interface thread: the
// layer's fields and its shapes that are not hidden by the layer's scope, in
// layer order, each with its UID in the map's layer and its selection.
struct TEGISSearchSnapshot {
    std::unique_ptr<TGisVectorLayer> Layer;
    // By the copy's UID - 1: the UID in the source layer and the selection.
    std::vector<qint64> SourceUIDs;
    std::vector<bool> Selected;
    static std::shared_ptr<TEGISSearchSnapshot> Take(const TGisVectorLayer& Source);
    ~TEGISSearchSnapshot();
};

// The search thread of a layer source. It works on its snapshot alone and
// fills its own result; the source takes the result over on the
// user-interface thread. A stop request ends it after the current shape with
// no result.
class TEGISObjectSearch {
public:
    struct TOutcome {
        TThreadResultObj Result;
        // The union of the found shapes when they were merged (several).
        TGisGeometry Merged;
        // Set when the search ran to its end.
        bool Finished = false;
        // The condition's message when it did not compile.
        QString Error;
        // The shapes whose invalid geometry was made valid for the merge.
        int Repaired = 0;
    };

    TEGISObjectSearch(std::shared_ptr<TEGISSearchSnapshot> Snapshot, TTSQLayerSourceType SourceType,
                      const QString& Condition, bool Merge);
    ~TEGISObjectSearch();
    TEGISObjectSearch(const TEGISObjectSearch&) = delete;
    TEGISObjectSearch& operator=(const TEGISObjectSearch&) = delete;

    // Starts the thread; OnTerminate runs on the thread when it ends (also
    // after a stop).
    void Start(std::function<void()> OnTerminate);
    void Terminate() { FThread.request_stop(); }
    void WaitFor();
    // Valid after WaitFor, or after OnTerminate was called.
    const TOutcome& Outcome() const { return *FOutcome; }

    // The search itself, on any thread: the collected UIDs (source UIDs)
    // and, with Merge and several shapes, their union. Public for callers
    // that need it without a thread.
    static void Execute(const TEGISSearchSnapshot& Snapshot, TTSQLayerSourceType SourceType,
                        const QString& Condition, bool Merge, TOutcome& Outcome, std::stop_token Stop);

private:
    std::shared_ptr<TEGISSearchSnapshot> FSnapshot;
    TTSQLayerSourceType FSourceType;
    QString FCondition;
    bool FMerge;
    std::shared_ptr<TOutcome> FOutcome;
    std::jthread FThread;
};

#define TYClass_RUZA_TSQLinkSource_ITEMS(X)                                                                  \
    X(VALUE, 1, TY_PropertyString, String, LinkName, SetLinkName, "LinkName")

class TYClass_RUZA_TSQLinkSource : public TY_Quarvo {
    QUARVO_CLASS(TYClass_RUZA_TSQLinkSource, TY_Quarvo)
    QUARVO_ITEMS(TYClass_RUZA_TSQLinkSource)
    void InitProperties() override;
    QString GetUserClassName() const override { return LinkName(); }
    qint32 GetImageIndex() const override { return 112; }
    // The display names of the other operations of the process.
    void GetPossibleLinkSources(QStringList& AList) const;
};

#define TYClass_RUZA_TSQLayerSource_ITEMS(X)                                                                 \
    X(VALUE, 1, TY_PropertyString, String, LayerName, SetLayerName, "LayerName")                             \
    X(ENUM, 2, TY_PropertyByte, TTSQLayerSourceType, SourceType, SetSourceType, "SourceType")                \
    X(VALUE, 3, TY_PropertyString, String, Condition, SetCondition, "Condition")                             \
    X(ENUM, 4, TY_PropertyByte, TMergeMode, MergeMode, SetMergeMode, "MergeMode")

class TYClass_RUZA_TSQLayerSource : public TY_Quarvo {
    QUARVO_CLASS(TYClass_RUZA_TSQLayerSource, TY_Quarvo)
    QUARVO_ITEMS(TYClass_RUZA_TSQLayerSource)
    void InitProperties() override;
    void InitRuntime() override;
    void DoneRuntime() override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 210; }
    // Refused while a search runs (8227).
    bool ClassIsValid(TY_Quarvo* AClass, TTY_ValidInfo& ValidInfo) override;

    // The operation that owns the source, and its map; null without one.
    TYClass_RUZA_TopoOperation* OwningOperation() const;
    IQuarvoRUZAMap* TargetMap() const;
    // The cached layer, else the map's vector layer named LayerName (null
    // without operation, map or layer). A cached layer that left the map is
    // forgotten.
    TYClass_RUZA_LayerElementarVector* GetSourceLayer() const;
    // Every vector layer of the target map with its display name.
    void GetMapLayerNames(TRUZAVectorLayerList& AList) const;

    // Starts the search (below the source's own thread); with
    // AWaitForFinish it returns with the result in place and
    // OnSearchResultAvailable fired. Without a source layer nothing changes
    // but IsSearching.
    void StartGetSourceObjects(bool AWaitForFinish);
    // Runs the search with waiting when it has not run yet for the source's
    // present definition; true when it ran.
    bool ExecuteIfNeeded();

    bool Executed() const { return FExecuted; }
    bool IsSearching() const { return FIsSearching; }
    bool AllowMerge() const { return FAllowMerge; }
    void SetAllowMerge(bool Value) { FAllowMerge = Value; }
    int ResultCount() const { return GetResultCount(); }
    int GetResultCount() const { return FResult.GetResultCounter(); }
    bool HasMergedResult() const { return GetHasMergedResult(); }
    bool GetHasMergedResult() const { return FResult.HasGeneratedResult; }
    // The shape of the index-th result: the merged shape from the result
    // layer, else the source layer's shape; null when there is none (also
    // when the source layer left the map).
    TGisGeometry GetResultObject(int AIndex) const;
    // The UID and layer name of the index-th result's source shape (UID 0
    // for the merged shape).
    qint64 ResultSourceUID(int AIndex) const;
    // The condition's message of the last search when it did not compile
    // (the search then found nothing); empty otherwise.
    const QString& SearchError() const { return FSearchError; }
    // Shapes of the last merge whose invalid geometry was made valid.
    int RepairedCount() const { return FRepaired; }
    TGisVectorLayer* ResultLayer() const { return FResultLayer.get(); }

    std::function<void()> OnSearchResultAvailable;

private:
    void OnSearchFinished(quint64 Generation);
    void TakeOutcome(const TEGISObjectSearch::TOutcome& Outcome);
    void ClearResultLayer();
    QString SearchKey() const;

    bool FExecuted = false;
    std::unique_ptr<TEGISObjectSearch> FSearch;
    bool FIsSearching = false;
    bool FInWaitForFinish = false;
    std::unique_ptr<TGisVectorLayer> FResultLayer;
    TThreadResultObj FResult;
    mutable TYClass_RUZA_LayerElementarVector* FSourceLayer = nullptr;
    bool FAllowMerge = true;
    QString FSearchError;
    int FRepaired = 0;
    // What the last search was started for.
    QString FSearchedKey;
    // Which start the queued report belongs to: an older one is dropped.
    quint64 FGeneration = 0;
    // Receives the thread's report on the user-interface thread; queued
    // reports die with it.
    std::unique_ptr<QObject> FReceiver;
};

#define TYClass_RUZA_TSQSource_ITEMS(X)                                                                      \
    X(ENUM, 1, TY_PropertyByte, TTSQSourceType, SourceType, SetSourceType, "SourceType")                     \
    X(CHILD_AT, 2, TYClass_RUZA_TSQLayerSource, 0, RUZA_TSQLayerSource, "RUZA_TSQLayerSource")               \
    X(CHILD_AT, 3, TYClass_RUZA_TSQLinkSource, 0, RUZA_TSQLinkSource, "RUZA_TSQLinkSource")

class TYClass_RUZA_TSQSource : public TY_Quarvo {
    QUARVO_CLASS(TYClass_RUZA_TSQSource, TY_Quarvo)
    QUARVO_ITEMS(TYClass_RUZA_TSQSource)
    void InitProperties() override;
    // "A: " or "B: " and the layer source's name, or 7897.
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 25; }
    // Only the child of the chosen type.
    void TreeViewUI_CreateChildNodes() override;
    bool GetTreeViewUI_NodeHasChildren() const override { return true; }

    static void GetSourceTypeNames(QStringList& AList);
    // st_Layer when no name matches (case ignored); AMessageID its text's ID.
    static TTSQSourceType GetSourceTypeByName(const QString& AName, quint32* AMessageID = nullptr);
    static QString GetSourceTypeNameByType(TTSQSourceType AType);
};

#define TYClass_RUZA_TSQSources_ITEMS(X) X(COLLECTION, TYClass_RUZA_TSQSource, "")

class TYClass_RUZA_TSQSources : public TY_Quarvo {
    QUARVO_CLASS(TYClass_RUZA_TSQSources, TY_Quarvo)
    QUARVO_ITEMS(TYClass_RUZA_TSQSources)
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    TYClass_RUZA_TSQSource* Source(int Index) const;
};
