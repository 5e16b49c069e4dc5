// The layers a map view draws, in drawing order (index 0 first, at the
// bottom). The stack never owns a layer: the map document does, and takes a
// layer off the stack before it frees it. Per layer the stack keeps the
// view's side of it: caption, style, whether it is drawn, hidden from the
// legend, drawn without cache (editing layers), its load errors and the
// cache of its geometry reprojected into the view's system.
//
// Changes are announced through OnChanged; between Lock and the Unlock that
// brings the count back to 0 they are collected into one announcement.
#pragma once

#include "gis/canvas/TGisLayerStyle.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class TGisLayer;
struct TGisLayerCache;

struct TGisStackLayer {
    TGisLayer* Layer = nullptr;
    QString Caption;
    TGisLayerStyle Style;
    bool Active = true;
    bool HiddenFromLegend = false;
    // Editing layers change at every mouse move: drawn in the extra pass,
    // never into the cached image.
    bool Uncached = false;
    QStringList LoadErrors;
    // The reprojected geometry, made by the renderer on first need.
    std::shared_ptr<TGisLayerCache> Cache;
};

class TGisLayerStack {
public:
    TGisLayerStack() = default;
    TGisLayerStack(const TGisLayerStack&) = delete;
    TGisLayerStack& operator=(const TGisLayerStack&) = delete;

    // Adds on top; the caption defaults to the layer's name. Returns the
    // index; -1 for no layer or one already on the stack.
    int Add(TGisLayer* Layer, const TGisLayerStyle& Style = TGisLayerStyle(),
            const QString& Caption = QString());
    // Takes the layer off (before its owner frees it); false when absent.
    bool Remove(const TGisLayer* Layer);
    void Clear();
    // Moves the layer at From to To (drawing order).
    bool Move(int From, int To);

    int Count() const { return int(FLayers.size()); }
    bool IsEmpty() const { return FLayers.empty(); }
    TGisStackLayer& At(int Index) { return FLayers[size_t(Index)]; }
    const TGisStackLayer& At(int Index) const { return FLayers[size_t(Index)]; }
    int IndexOf(const TGisLayer* Layer) const;
    // By the layer's name, letter case ignored as in the layers' own lookups.
    int IndexOfName(const QString& Name) const;
    TGisLayer* LayerByName(const QString& Name) const;
    TGisStackLayer* Entry(const TGisLayer* Layer);

    void SetStyle(const TGisLayer* Layer, const TGisLayerStyle& Style);
    // Drops the layer's reprojected geometry (after its features changed).
    void Invalidate(const TGisLayer* Layer);
    void InvalidateAll();

    void Lock() { ++FLockCount; }
    // Announces the changes collected while locked when the count reaches 0.
    void Unlock();
    bool IsLocked() const { return FLockCount > 0; }
    // Announces a change (at once, or at the last Unlock).
    void Changed();
    std::function<void()> OnChanged;

private:
    std::vector<TGisStackLayer> FLayers;
    int FLockCount = 0;
    bool FPending = false;
};
