// A search over a map's vector layers (TYClass_RUZA_MapSearchQuery): the
// shapes that match an attribute condition within the whole or the visible
// extent, then all of them selected, one after the other shown, or
// everything else hidden. The required layers (TYClass_RUZA_MapSearchRequiredLayers)
// name the layers and fields the condition needs, checked before a search
// when asked.
//
// The condition is the kernel's attribute condition over the layers'
// features; it never reaches the SQL of a database. The query is bound at
// run time to one map (ParentMap, not owned); without one every operation
// does nothing.
#pragma once

#include "core/TY_Property.h"
#include "core/TY_Quarvo.h"
#include "core/TY_QuarvoItems.h"
#include "core/TY_ValueLists.h"

#include <QRectF>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

class IGisMapViewer;
class IQuarvoRUZAMap;
class TGisVectorLayer;
class TYClass_RUZA_LayerElementarVector;

enum TMapSearchExtent : quint8 { mse_MapExtent = 0, mse_VisibleExtent = 1 };
enum TMapSearchMode : quint8 {
    msm_SelectAllMatches = 0,
    msm_SelectSuccessively = 1,
    msm_HideNotMatching = 2
};

#define TYClass_RUZA_MapSearchRequiredLayer_ITEMS(X)                                                         \
    X(VALUE, 1, TY_PropertyString, String, Name, SetName, "Name")                                            \
    X(VALUE, 2, TY_PropertyByte, Byte, LayerType, SetLayerType, "LayerType")                                 \
    X(CHILD, 3, TYClass_StringList, FieldList, "FieldList")

class TYClass_RUZA_MapSearchRequiredLayer : public TY_Quarvo {
    QUARVO_CLASS(TYClass_RUZA_MapSearchRequiredLayer, TY_Quarvo)
    QUARVO_ITEMS(TYClass_RUZA_MapSearchRequiredLayer)
    void InitProperties() override;
};

#define TYClass_RUZA_MapSearchRequiredLayers_ITEMS(X) X(COLLECTION, TYClass_RUZA_MapSearchRequiredLayer, "")

class TYClass_RUZA_MapSearchRequiredLayers : public TY_Quarvo {
    QUARVO_CLASS(TYClass_RUZA_MapSearchRequiredLayers, TY_Quarvo)
    QUARVO_ITEMS(TYClass_RUZA_MapSearchRequiredLayers)
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    TYClass_RUZA_MapSearchRequiredLayer* RequiredLayer(int Index) const;
};

#define TYClass_RUZA_MapSearchQuery_ITEMS(X)                                                                 \
    X(ENUM, 1, TY_PropertyByte, TMapSearchExtent, SearchExtentType, SetStoredSearchExtentType,               \
      "SearchExtentType")                                                                                    \
    X(ENUM, 2, TY_PropertyByte, TMapSearchMode, SearchMode, SetStoredSearchMode, "SearchMode")               \
    X(VALUE, 3, TY_PropertyString, String, SearchCondition, SetStoredSearchCondition, "SearchCondition")     \
    X(CHILD, 4, TYClass_RUZA_MapSearchRequiredLayers, RequiredLayers, "RequiredLayers")                      \
    X(VALUE, 5, TY_PropertyByte, Boolean, MoveToResults, SetMoveToResults, "MoveToResults")

class TYClass_RUZA_MapSearchQuery : public TY_Quarvo {
    QUARVO_CLASS(TYClass_RUZA_MapSearchQuery, TY_Quarvo)
    QUARVO_ITEMS(TYClass_RUZA_MapSearchQuery)
    void InitProperties() override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 90; }

    // A change of what is searched starts a successive search again at its
    // first match.
    void SetSearchExtentType(TMapSearchExtent Value);
    void SetSearchMode(TMapSearchMode Value);
    void SetSearchCondition(const QString& Value);

    // The map searched (not owned), or null.
    IQuarvoRUZAMap* ParentMap() const { return FParentMap; }
    void SetParentMap(IQuarvoRUZAMap* Value);
    IGisMapViewer* GIS() const;

    // Runs the search of the mode; with DoQueryChecks the required layers
    // and fields are checked first (8131 or 8133 inside 8132, nothing
    // selected). A condition that does not compile raises its message.
    void DoSearch(bool DoQueryChecks);
    void AddRequiredLayer(const QString& ALayerName, const QStringList& AFieldNames);
    void AddRequiredLayer(const QString& ALayerName, const QString& AFieldName);
    // Marks the map's vector layer of the name for the search; 8131 when the
    // map has no layer of it.
    void AddSearchLayerByName(const QString& ALayerName);
    // No vector layer of the map marked for the search.
    void ClearSearchLayerList();
    // The first vector layer in collection order with the field, or null.
    TYClass_RUZA_LayerElementarVector* GetLayerByFieldName(const QString& AFieldName) const;
    bool MoveToResultPossible() const { return SearchMode() != msm_HideNotMatching; }
    bool HasActiveFilters() const;

    // The matches of the last search (-1 after hiding the others), and its
    // text ("Matches 3", "Matches 2 / 3").
    qint32 ResultCount() const { return FResultCount; }
    QString ResultText() const { return FResultText; }
    // The progress of a search in per cent; -1 before one.
    qint32 PercentageDone() const { return FPercentageDone; }
    std::function<void()> OnStatusChanged;
    // The union of the matches' extents in the viewer's system when the view
    // was moved to them; none otherwise (a true coordinate of -1 is a
    // coordinate like any other).
    std::optional<QRectF> ResultExtent() const { return FResultExtent; }

private:
    struct TResult {
        const TGisVectorLayer* Kit = nullptr;
        qint64 UID = 0;
    };
    void CheckRequiredLayers() const;
    // The matching UIDs of the layer within the search extent, in layer
    // order.
    std::vector<qint64> Matches(const TGisVectorLayer& Vector) const;
    void SearchAllMatches();
    void SearchSuccessively();
    void HideNotMatching();
    void WidenResultExtent(const TGisVectorLayer& Vector, qint64 UID);
    void ShowResult(const TResult& Result);

    IQuarvoRUZAMap* FParentMap = nullptr;
    bool FFirstSearch = true;
    std::vector<TResult> FResults;
    int FCursor = 0;
    qint32 FResultCount = 0;
    QString FResultText;
    qint32 FPercentageDone = -1;
    std::optional<QRectF> FResultExtent;
};
