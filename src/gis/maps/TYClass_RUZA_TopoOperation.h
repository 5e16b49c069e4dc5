// The topology processes of a map (TYClass_RUZA_TopoProcesses): named
// processes, each an ordered list of operations. An operation combines the
// objects of its two sources (union, intersection, difference, symmetric
// difference), derives a shape from its first source (convex hull, buffer)
// or compares the two sources' objects by intersection. Its results are
// copies in an in-memory result layer with the fields "SourceUID" and
// "LayerName"; a later operation of the process may take them as a source
// through a result link.
//
// The geometry is GEOS (the kernel's TGisGeometry); an invalid input shape is
// made valid first and counted in the run's notes. The comparison asks an
// STR-tree for candidates and tries them in the order of B, so that "the
// first intersecting B object" is the same as in a loop over all of B.
// Result links are followed with the set of operations already on the way:
// a cycle is an error, never an endless recursion.
#pragma once

#include "core/TY_ObjectStream.h"
#include "core/TY_Property.h"
#include "core/TY_Quarvo.h"
#include "core/TY_QuarvoItems.h"
#include "gis/kernel/TGisGeometry.h"
#include "gis/maps/TYClass_RUZA_TSQSource.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <set>
#include <vector>

class IQuarvoRUZAMap;
class TGisVectorLayer;
class TYClass_RUZA_TopoOperation;
class TYClass_RUZA_TopoOperations;

enum TTopoOpType : quint8 {
    tot_Union = 0,
    tot_Intersect = 1,
    tot_Difference = 2,
    tot_SymDifference = 3,
    tot_ConvexHull = 4,
    tot_Buffer = 5,
    tot_Compare = 6
};
enum TLayerCompareType : quint8 { lct_Match = 0, lct_NoMatch = 1, lct_MatchAOnly = 2, lct_MatchBOnly = 3 };
enum TPreviewType : quint8 { pt_Symbol = 0, pt_RealData = 1 };
// The combinations of two shapes.
enum TGisCombineType : quint8 {
    gct_Union = 0,
    gct_Intersection = 1,
    gct_Difference = 2,
    gct_SymmetricalDifference = 3
};

// A percentage of a long run; setting Cancel ends the run with no results.
using TProgressEvent = std::function<void(int Percent, bool& Cancel)>;

#define TYClass_RUZA_BufferOptions_ITEMS(X)                                                                  \
    X(VALUE, 1, TY_PropertyReal, Real, Distance, SetDistance, "Distance")

class TYClass_RUZA_BufferOptions : public TY_Quarvo {
    QUARVO_CLASS(TYClass_RUZA_BufferOptions, TY_Quarvo)
    QUARVO_ITEMS(TYClass_RUZA_BufferOptions)
    void InitProperties() override;
};

#define TYClass_RUZA_CompareOptions_ITEMS(X)                                                                 \
    X(ENUM, 1, TY_PropertyByte, TLayerCompareType, CompareType, SetCompareType, "CompareType")               \
    X(VALUE, 2, TY_PropertyByte, Boolean, UseToleranceDistance, SetUseToleranceDistance,                     \
      "UseToleranceDistance")                                                                                \
    X(VALUE, 3, TY_PropertyReal, Real, ToleranceDistance, SetToleranceDistance, "ToleranceDistance")

class TYClass_RUZA_CompareOptions : public TY_Quarvo {
    QUARVO_CLASS(TYClass_RUZA_CompareOptions, TY_Quarvo)
    QUARVO_ITEMS(TYClass_RUZA_CompareOptions)
    void InitProperties() override;
};

#define TYClass_RUZA_TopoOperationParams_ITEMS(X)                                                            \
    X(CHILD_AT, 1, TYClass_RUZA_BufferOptions, 0, BufferOptions, "BufferOptions")                            \
    X(CHILD_AT, 2, TYClass_RUZA_CompareOptions, 0, CompareOptions, "CompareOptions")

class TYClass_RUZA_TopoOperationParams : public TY_Quarvo {
    QUARVO_CLASS(TYClass_RUZA_TopoOperationParams, TY_Quarvo)
    QUARVO_ITEMS(TYClass_RUZA_TopoOperationParams)
    void InitProperties() override;
};

#define TYClass_RUZA_TopoOperation_ITEMS(X)                                                                  \
    X(VALUE, 1, TY_PropertyString, String, DisplayName, SetDisplayName, "DisplayName")                       \
    X(ENUM, 2, TY_PropertyByte, TTopoOpType, OperationType, SetOperationType, "OperationType")               \
    X(CHILD, 3, TYClass_RUZA_TSQSources, RUZA_TSQSources, "RUZA_TSQSources")                                 \
    X(CHILD, 4, TYClass_RUZA_TopoOperationParams, RUZA_TopoOperationParams, "RUZA_TopoOperationParams")

class TYClass_RUZA_TopoOperation : public TY_Quarvo {
    QUARVO_CLASS(TYClass_RUZA_TopoOperation, TY_Quarvo)
    QUARVO_ITEMS(TYClass_RUZA_TopoOperation)
    void InitProperties() override;
    void InitRuntime() override;
    void DoneRuntime() override;
    // DisplayName, or the operation's name and " (" sort ID ")".
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 108; }
    // A new operation without sources gets A and B.
    void AfterAddCollectionItem() override;
    // Source A; B too for the two-source types and the comparison.
    void TreeViewUI_CreateChildNodes() override;
    bool GetTreeViewUI_NodeHasChildren() const override { return true; }

    static void GetOperationNames(QStringList& AList);
    static TTopoOpType OpTypeByName(const QString& AName);
    static QString OpNameByType(TTopoOpType AType);
    // Raises "internal Error: 5253/070111" for the single-source types.
    static TGisCombineType TranslateToTatukCombineType(quint8 AType);

    TYClass_RUZA_TSQSource* SourceA() const;
    TYClass_RUZA_TSQSource* SourceB() const;
    double BufferDistance() const;
    void SetBufferDistance(double Value);
    TYClass_RUZA_CompareOptions* CompareOptions() const;

    // The map of the nearest processes collection, kept after the first
    // success.
    IQuarvoRUZAMap* GetTargetMap() const;
    IQuarvoRUZAMap* TargetMap() const { return GetTargetMap(); }
    TYClass_RUZA_TopoOperations* Operations() const;
    // The operation of the same process with that display name, or null.
    TYClass_RUZA_TopoOperation* FindSiblingOperation(const QString& AName) const;
    bool RealDataPreview() const;
    void SetRealDataPreview(bool Value);

    // Runs the operation on its real sources; EQuarvoError (8263, 8264, a
    // cycle of result links, a link to no operation) ends it with no results.
    void Execute();
    // Runs it when it has not run since its last change of sources.
    bool ExecuteIfNeeded();
    // The symbolic preview: a new shape (null for none).
    TGisGeometry CalculatePreview(const TGisGeometry& AShapeA, const TGisGeometry& AShapeB,
                                  const TGisGeometry& AShapeC) const;

    int GetResultCount() const { return int(FResultUIDs.size()); }
    int ResultCount() const { return GetResultCount(); }
    // The result layer's shape of the index-th result, null out of range.
    TGisGeometry GetResult(int AIndex) const;
    qint64 GetResultUID(int AIndex) const;
    TGisVectorLayer* ResultLayer() const { return FResultLayer.get(); }
    bool HasExecuted() const { return FExecuted; }
    // What the last run had to say besides its results (shapes made valid).
    const QStringList& Notes() const { return FNotes; }
    int Progress() const { return FProgress; }

    TProgressEvent OnProgress;

private:
    void Reset();
    void AddResult(const TGisGeometry& Shape, qint64 SourceUID, const QString& LayerName);
    // Shape A of the run: its layer source's one result, or a linked
    // operation's one result. Null when the source has no shape.
    TGisGeometry ShapeOfSourceA(std::set<const TYClass_RUZA_TopoOperation*>& AVisited);
    TYClass_RUZA_TopoOperation* LinkedOperation(const TYClass_RUZA_TSQSource& ASource,
                                                std::set<const TYClass_RUZA_TopoOperation*>& AVisited);
    void ExecuteVisited(std::set<const TYClass_RUZA_TopoOperation*>& AVisited);
    void ExecuteTwoSource(std::set<const TYClass_RUZA_TopoOperation*>& AVisited);
    void ExecuteSingleSource(std::set<const TYClass_RUZA_TopoOperation*>& AVisited);
    void ExecuteCompare();
    TGisGeometry Checked(const TGisGeometry& Shape, const QString& What);
    bool ReportProgress(qint64 Step, qint64 Total);

    std::vector<qint64> FResultUIDs;
    std::unique_ptr<TGisVectorLayer> FResultLayer;
    mutable IQuarvoRUZAMap* FTargetMap = nullptr;
    int FProgress = 0;
    bool FExecuted = false;
    bool FCancelled = false;
    QStringList FNotes;
};

#define TYClass_RUZA_TopoOperations_ITEMS(X) X(COLLECTION, TYClass_RUZA_TopoOperation, "")

class TYClass_RUZA_TopoOperations : public TY_Quarvo {
    QUARVO_CLASS(TYClass_RUZA_TopoOperations, TY_Quarvo)
    QUARVO_ITEMS(TYClass_RUZA_TopoOperations)
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 402; }
    TYClass_RUZA_TopoOperation* Operation(int Index) const;
};

#define TYClass_RUZA_TopoProcess_ITEMS(X)                                                                    \
    X(VALUE, 1, TY_PropertyString, String, DisplayName, SetDisplayName, "DisplayName")                       \
    X(CHILD_AT, 2, TYClass_RUZA_TopoOperations, 1, RUZA_TopoOperations, "RUZA_TopoOperations")

class TYClass_RUZA_TopoProcess : public TY_Quarvo, public IQuarvoStream {
    QUARVO_CLASS(TYClass_RUZA_TopoProcess, TY_Quarvo)
    QUARVO_ITEMS(TYClass_RUZA_TopoProcess)
    void InitProperties() override;
    // "Quarvo-QuarvoEmbeddedGISProcess" 1.0, without an older class ID.
    void GetStmIdf(qint16& OldStreamClassID, TSTMIdf& Idf) const override;
    QString GetUserClassName() const override;
    void SetUserClassName(const QString& AName) override { SetDisplayName(AName); }
    qint32 GetImageIndex() const override { return 341; }
};

#define TYClass_RUZA_TopoProcesses_ITEMS(X) X(COLLECTION, TYClass_RUZA_TopoProcess, "")

class TYClass_RUZA_TopoProcesses : public TY_Quarvo {
    QUARVO_CLASS(TYClass_RUZA_TopoProcesses, TY_Quarvo)
    QUARVO_ITEMS(TYClass_RUZA_TopoProcesses)
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 45; }
    TYClass_RUZA_TopoProcess* Process(int Index) const;

    // The map the processes work on (not owned).
    void ConnectMap(IQuarvoRUZAMap* AMap) { FMap = AMap; }
    IQuarvoRUZAMap* Map() const { return FMap; }
    TPreviewType PreviewType() const { return FPreviewType; }
    void SetPreviewType(TPreviewType Value) { FPreviewType = Value; }

private:
    IQuarvoRUZAMap* FMap = nullptr;
    TPreviewType FPreviewType = pt_Symbol;
};
