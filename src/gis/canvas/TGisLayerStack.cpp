/*
 * Keeps the drawing order as a vector of entries and finds an entry by a linear search for its
 * layer pointer. The methods that alter the stack end in Changed(), which calls OnChanged at once
 * or, under a lock, leaves a mark for the last Unlock. Writing through At() or Entry() announces
 * nothing by itself, and the references they give do not survive adding, removing or moving
 * entries.
 */
#include "gis/canvas/TGisLayerStack.h"

#include "gis/kernel/TGisLayer.h"

int TGisLayerStack::Add(TGisLayer* Layer, const TGisLayerStyle& Style, const QString& Caption)
{
    // One entry per layer keeps the search by pointer unambiguous.
    if (!Layer || IndexOf(Layer) >= 0) return -1;
    TGisStackLayer entry;
    entry.Layer = Layer;
    entry.Caption = Caption.isEmpty() ? Layer->Name() : Caption;
    entry.Style = Style;
    FLayers.push_back(std::move(entry));
    Changed();
    return Count() - 1;
}

bool TGisLayerStack::Remove(const TGisLayer* Layer)
{
    const int index = IndexOf(Layer);
    if (index < 0) return false;
    FLayers.erase(FLayers.begin() + index);
    Changed();
    return true;
}

void TGisLayerStack::Clear()
{
    if (FLayers.empty()) return;
    FLayers.clear();
    Changed();
}

bool TGisLayerStack::Move(int From, int To)
{
    if (From < 0 || From >= Count() || To < 0 || To >= Count()) return false;
    if (From == To) return true;
    TGisStackLayer entry = std::move(FLayers[size_t(From)]);
    FLayers.erase(FLayers.begin() + From);
    // To is the index after the move: with A, B, C, Move(0, 2) leaves B, C and inserts A at 2,
    // giving B, C, A.
    FLayers.insert(FLayers.begin() + To, std::move(entry));
    Changed();
    return true;
}

int TGisLayerStack::IndexOf(const TGisLayer* Layer) const
{
    for (int i = 0; i < Count(); ++i)
        if (FLayers[size_t(i)].Layer == Layer) return i;
    return -1;
}

int TGisLayerStack::IndexOfName(const QString& Name) const
{
    for (int i = 0; i < Count(); ++i)
        if (FLayers[size_t(i)].Layer->Name().compare(Name, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

TGisLayer* TGisLayerStack::LayerByName(const QString& Name) const
{
    const int index = IndexOfName(Name);
    return index < 0 ? nullptr : FLayers[size_t(index)].Layer;
}

TGisStackLayer* TGisLayerStack::Entry(const TGisLayer* Layer)
{
    const int index = IndexOf(Layer);
    return index < 0 ? nullptr : &FLayers[size_t(index)];
}

void TGisLayerStack::SetStyle(const TGisLayer* Layer, const TGisLayerStyle& Style)
{
    TGisStackLayer* entry = Entry(Layer);
    if (!entry) return;
    entry->Style = Style;
    Changed();
}

void TGisLayerStack::Invalidate(const TGisLayer* Layer)
{
    TGisStackLayer* entry = Entry(Layer);
    if (!entry) return;
    entry->Cache.reset();
    Changed();
}

void TGisLayerStack::InvalidateAll()
{
    for (TGisStackLayer& entry : FLayers)
        entry.Cache.reset();
    Changed();
}

void TGisLayerStack::Unlock()
{
    // A surplus Unlock is ignored, so the count cannot become negative.
    if (FLockCount == 0) return;
    if (--FLockCount == 0 && FPending) {
        // Cleared before the call, so that changes the handler makes under a new lock are marked
        // afresh.
        FPending = false;
        if (OnChanged) OnChanged();
    }
}

void TGisLayerStack::Changed()
{
    if (FLockCount > 0) {
        FPending = true;
        return;
    }
    if (OnChanged) OnChanged();
}
