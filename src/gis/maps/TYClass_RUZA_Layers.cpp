/*
 * Keeps layers and stored items of unregistered classes in one ordered collection, so that both
 * share the same index. After loading, the known items are adopted first and the unknown ones are
 * then copied back into their places. Lookups and loops cast each item and treat a failed cast as
 * "no layer". The loops walk the live collection by index with a plain test function, and that
 * test is what makes their static casts valid. Placeholders for unknown items are made on demand
 * inside a const method and live in a mutable list until DoneRuntime.
 */
#include "gis/maps/TYClass_RUZA_Layers.h"

#include "core/TY_ClassRegistry.h"
#include "core/TY_Property.h"
#include "core/TY_Resources.h"
#include "gis/maps/TYClass_RUZA_LayerElementarVector.h"

#include <algorithm>

QUARVO_CLASS_IMPL(TYClass_RUZA_Layers)
QUARVO_ITEMS_IMPL(TYClass_RUZA_Layers)

namespace {

bool AnyLayer(const TYClass_RUZA_LayerElementar& Layer, TEGISLayerType Filter)
{
    // lt_ALL passes every layer without looking at its settings; other filters are compared as the
    // byte in which the type is kept.
    return Filter == lt_ALL || Layer.LayerBasic()->LayerTypeByte() == quint8(Filter);
}
bool VectorLayer(const TYClass_RUZA_LayerElementar& Layer, TEGISLayerType)
{
    // The flag alone is not enough: the class check guarantees the static casts to the vector
    // class in operator* and TopVectorLayer. The unnamed filter is there only to fit TTest.
    return Layer.IsVectorLayer() && Layer.ClassType().InheritsFrom(TYClass_RUZA_LayerElementarVector::QClass);
}
bool CrossSectionLayer(const TYClass_RUZA_LayerElementar& Layer, TEGISLayerType)
{
    return Layer.IsCrossSectionLayer() && VectorLayer(Layer, lt_ALL);
}
bool QueryLayer(const TYClass_RUZA_LayerElementar& Layer, TEGISLayerType)
{
    return Layer.IsQuarvoQueryLayer() && VectorLayer(Layer, lt_ALL);
}

}  // namespace

template <class T>
T* TRUZALayerRange<T>::iterator::operator*() const
{
    // Valid only where Skip has stopped on a passing layer, never at end().
    return static_cast<T*>(QuarvoCast<TYClass_RUZA_LayerElementar>(FLayers->At(FIndex)));
}

template <class T>
void TRUZALayerRange<T>::iterator::Skip()
{
    // The current index is tested first, so operator++ has to step on before calling this. With
    // vector, unknown, vector it goes from 0 to 2. With no match left it stops at Count(), which
    // equals end().
    while (FIndex < FLayers->Count()) {
        const auto* layer = QuarvoCast<TYClass_RUZA_LayerElementar>(FLayers->At(FIndex));
        if (layer && FTest(*layer, FFilter)) return;
        ++FIndex;
    }
}

// The member bodies are in this source file, so other files can link only against the types
// instantiated here; a further T needs its own line.
template class TRUZALayerRange<TYClass_RUZA_LayerElementar>;
template class TRUZALayerRange<TYClass_RUZA_LayerElementarVector>;

void TYClass_RUZA_Layers::InitProperties()
{
    inherited::InitProperties();
    // The known items must be in the collection before KeepUnknownItems runs, because its
    // positions count them.
    InitItems(QItems);
    KeepUnknownItems();
}

void TYClass_RUZA_Layers::KeepUnknownItems()
{
    const TY_QuarvoLoaded* loaded = LoadedQuarvo();
    if (!loaded) return;
    const TY_ClassRegistry& registry = QuarvoClassRegistry();
    // The index the next stored item should have. For stored A, X, B with X unknown, InitItems
    // leaves A, B; A raises the position to 1 and X is inserted there, giving A, X, B.
    int position = 0;
    for (const TY_Object* item : loaded->Items()) {
        const auto* node = QuarvoCast<TY_QuarvoLoaded>(item);
        if (!node) continue;
        if (registry.GetQuarvoClass(node->LoadedQuarvoClassID)) {
            ++position;
            continue;
        }
        // Kept whole in its place, written back with its stored class ID.
        QuarvoPtr<TY_Quarvo> copy = node->CreateCopy();
        copy->ParentQuarvo = this;
        copy->Ident = 0;
        // The minimum keeps the index valid if fewer items were adopted than counted. release()
        // passes ownership of the copy to the collection.
        AtInsert(std::min(position, Count()), QuarvoPtr<TY_Object>(copy.release()));
        ++position;
    }
}

QString TYClass_RUZA_Layers::GetUserClassName() const
{
    return GetResString(3836);
}

void TYClass_RUZA_Layers::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionFrameOption = tcfb_allbuttons;
    CollectionOptions.HintRes = 0;
    CollectionOptions.MinItemCount = 0;
}

TYClass_RUZA_LayerElementar* TYClass_RUZA_Layers::Layer(int Index) const
{
    return Index >= 0 && Index < Count() ? QuarvoCast<TYClass_RUZA_LayerElementar>(At(Index)) : nullptr;
}

TYClass_RUZA_LayerElementarVector* TYClass_RUZA_Layers::TopVectorLayer() const
{
    // Searches from the end, as the highest index is drawn on top; null if there is no vector
    // layer.
    for (int i = Count() - 1; i >= 0; --i)
        if (const TYClass_RUZA_LayerElementar* layer = Layer(i); layer && VectorLayer(*layer, lt_ALL))
            return static_cast<TYClass_RUZA_LayerElementarVector*>(Layer(i));
    return nullptr;
}

TRUZALayerRange<TYClass_RUZA_LayerElementarVector> TYClass_RUZA_Layers::VectorLayers() const
{
    return {this, &VectorLayer, lt_ALL};
}

TRUZALayerRange<TYClass_RUZA_LayerElementarVector> TYClass_RUZA_Layers::CrossSectionLayers() const
{
    return {this, &CrossSectionLayer, lt_ALL};
}

TRUZALayerRange<TYClass_RUZA_LayerElementarVector> TYClass_RUZA_Layers::QuarvoQueryLayers() const
{
    return {this, &QueryLayer, lt_ALL};
}

TRUZALayerRange<TYClass_RUZA_LayerElementar> TYClass_RUZA_Layers::Loop(TEGISLayerType AType) const
{
    return {this, &AnyLayer, AType};
}

std::vector<TY_Quarvo*> TYClass_RUZA_Layers::UnknownItems() const
{
    // The pointers are borrowed and in index order; the collection keeps the items.
    std::vector<TY_Quarvo*> result;
    for (TY_Object* item : Items())
        if (TY_Quarvo* object = AsQuarvo(item); object && !QuarvoCast<TYClass_RUZA_LayerElementar>(object))
            result.push_back(object);
    return result;
}

TYClass_RUZA_LayerElementar* TYClass_RUZA_Layers::LayerOrPlaceholder(int Index) const
{
    if (Index < 0 || Index >= Count()) return nullptr;
    if (TYClass_RUZA_LayerElementar* layer = Layer(Index)) return layer;
    const TY_Quarvo* item = AtQuarvo(Index);
    if (!item) return nullptr;
    // The stored address is only compared, never followed, so an entry whose item is gone does no
    // harm.
    for (const TPlaceholder& p : FPlaceholders)
        if (p.Item == item && p.ItemNumber == item->CreationNumber()) return p.Layer.get();
    auto layer =
        TY_Quarvo::CreateRuntime<TYClass_RUZA_LayerElementar>(const_cast<TYClass_RUZA_Layers*>(this));
    TYClass_RUZA_LayerBasic* basic = layer->LayerBasic();
    basic->SetDisplayName(StoredDisplayName(item));
    if (const TY_Quarvo* stored = item->GetChild(1)) {
        // The item is of a kind this program does not know: its child is
        // read as the layer's basics only where the value has their type.
        if (const TY_Property* active = stored->GetProperty(4)) {
            const TY_Variant value = active->GetVariantValue();
            // A text or other value leaves the flag at its default.
            if (value.Kind() == TVarKind::Boolean || value.IsIntegral()) basic->SetActive(value.ToBoolean());
        }
        if (stored->GetProperty(15)) basic->SetGUID(stored->GetPVString(15));
    }
    layer->SetLoadedFromStream(true);
    FPlaceholders.push_back({item, item->CreationNumber(), std::move(layer)});
    // The list owns the layer. Growing it moves only the owning pointers, so layers returned
    // earlier stay where they are.
    return FPlaceholders.back().Layer.get();
}

void TYClass_RUZA_Layers::DoneRuntime()
{
    // The placeholders have this collection as parent, so they go before the inherited part is
    // taken down.
    FPlaceholders.clear();
    inherited::DoneRuntime();
}

QString TYClass_RUZA_Layers::StoredDisplayName(const TY_Quarvo* Item)
{
    const TY_Quarvo* basic = Item ? Item->GetChild(1) : nullptr;
    return basic ? basic->GetPVString(3) : QString();
}
