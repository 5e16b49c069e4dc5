// The ordered layers of one map document (TYClass_RUZA_Layers, child 1 of
// the map): the index order is the drawing order (index 0 lowest). Items of
// any registered class are adopted when a map is read; an item whose class
// this program does not know is kept as it was stored, in its place, and
// written back unchanged; it is no layer (Layer gives null for it, the loops
// pass it by) and UnknownItems names it for the map's load report.
//
// The filtered loops yield, in index order, the layers of one kind; each
// loop copies its filter when it starts, so a nested Loop with another type
// does not disturb a running one.
#pragma once

#include "core/TY_Quarvo.h"
#include "core/TY_QuarvoItems.h"
#include "gis/kernel/TGisLayerFactory.h"

#include <vector>

class TYClass_RUZA_LayerElementar;
class TYClass_RUZA_LayerElementarVector;

// A loop over the layers of a collection that pass a test, by index.
template <class T>
class TRUZALayerRange {
public:
    using TTest = bool (*)(const TYClass_RUZA_LayerElementar&, TEGISLayerType);
    class iterator {
    public:
        iterator(const TY_Quarvo* Layers, int Index, TTest Test, TEGISLayerType Filter)
            : FLayers(Layers), FIndex(Index), FTest(Test), FFilter(Filter)
        {
            Skip();
        }
        T* operator*() const;
        iterator& operator++()
        {
            ++FIndex;
            Skip();
            return *this;
        }
        bool operator!=(const iterator& Other) const { return FIndex != Other.FIndex; }

    private:
        void Skip();
        const TY_Quarvo* FLayers;
        int FIndex;
        TTest FTest;
        TEGISLayerType FFilter;
    };
    TRUZALayerRange(const TY_Quarvo* Layers, TTest Test, TEGISLayerType Filter)
        : FLayers(Layers), FTest(Test), FFilter(Filter)
    {
    }
    iterator begin() const { return iterator(FLayers, 0, FTest, FFilter); }
    iterator end() const { return iterator(FLayers, FLayers->Count(), FTest, FFilter); }
    std::vector<T*> ToVector() const
    {
        std::vector<T*> result;
        for (T* layer : *this)
            result.push_back(layer);
        return result;
    }

private:
    const TY_Quarvo* FLayers;
    TTest FTest;
    TEGISLayerType FFilter;
};

#define TYClass_RUZA_Layers_ITEMS(X) X(COLLECTION, TY_Quarvo, "")

class TYClass_RUZA_Layers : public TY_Quarvo {
    QUARVO_CLASS(TYClass_RUZA_Layers, TY_Quarvo)
    QUARVO_ITEMS(TYClass_RUZA_Layers)
    void InitProperties() override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 11; }
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;

    // The layer at an index; null for an item that is no layer (one whose
    // class this program does not know).
    TYClass_RUZA_LayerElementar* Layer(int Index) const;
    TYClass_RUZA_LayerElementarVector* TopVectorLayer() const;

    TRUZALayerRange<TYClass_RUZA_LayerElementarVector> VectorLayers() const;
    TRUZALayerRange<TYClass_RUZA_LayerElementarVector> CrossSectionLayers() const;
    TRUZALayerRange<TYClass_RUZA_LayerElementarVector> QuarvoQueryLayers() const;
    // Every layer (lt_ALL) or those of the type.
    TRUZALayerRange<TYClass_RUZA_LayerElementar> Loop(TEGISLayerType AType) const;

    // The layer at an index, or for an item kept as stored its placeholder:
    // a layer of the base class (run-time, never stored, made on first
    // need) with the item's stored display name, active flag and GUID.
    TYClass_RUZA_LayerElementar* LayerOrPlaceholder(int Index) const;
    // The items kept as stored because their class is unknown here.
    std::vector<TY_Quarvo*> UnknownItems() const;
    // The display name a kept item was stored with (its settings' ident 3).
    static QString StoredDisplayName(const TY_Quarvo* Item);

    void DoneRuntime() override;

private:
    // The stored items whose class is unknown, kept in their places.
    void KeepUnknownItems();
    struct TPlaceholder {
        const TY_Quarvo* Item;
        quint32 ItemNumber;  // tells the item from a later one at its address
        QuarvoPtr<TYClass_RUZA_LayerElementar> Layer;
    };
    mutable std::vector<TPlaceholder> FPlaceholders;
};
