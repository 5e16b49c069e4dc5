// The map model's tests: a map document of the tests (the layer collection
// as child 1, a bare viewer over a viewport and a stack, the user settings,
// the tool, the selection mode and the last mouse action as plain fields),
// a vector layer kind that builds from a kernel layer it is handed, the
// registrations the tests need and a 100-point layer.
#pragma once

#include "core/TY_Quarvo.h"
#include "core/testsupport/CoreTestSupport.h"
#include "gis/canvas/IGisMapViewer.h"
#include "gis/canvas/TGisLayerStack.h"
#include "gis/canvas/TGisViewport.h"
#include "gis/kernel/TGisLayer.h"
#include "gis/maps/IQuarvoRUZAMap.h"
#include "gis/maps/TYClass_RUZA_Behavior.h"
#include "gis/maps/TYClass_RUZA_LayerElementarVector.h"
#include "gis/maps/TYClass_RUZA_Layers.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace MapsTest {

class TViewer : public IGisMapViewer {
public:
    TViewer();
    TGisViewport& Viewport() override { return FViewport; }
    TGisLayerStack& Layers() override { return FStack; }
    void InvalidateMap() override { ++Invalidations; }
    QRect GetGISClientRect() const override { return QRect(QPoint(0, 0), FViewport.Size()); }
    int Invalidations = 0;

private:
    TGisViewport FViewport;
    TGisLayerStack FStack;
};

class TTestMap : public TY_Quarvo, public IQuarvoRUZAMap {
    QUARVO_CLASS(TTestMap, TY_Quarvo)
    void InitProperties() override;
    void DoneRuntime() override;

    IGisMapViewer* GISView() const override { return Viewer.get(); }
    TY_Quarvo* MapDatabase() const override { return nullptr; }
    TYClass_RUZA_Layers* RUZA_Layers() const override;
    TEGISMapMode MapMode() const override { return Mode; }
    TEGIS_CurrentMethod CurrentMethod() const override { return Method; }
    TEGIS_SelectionMode SelectionMode() const override { return Selection; }
    bool ShiftHeld() const override { return Shift; }
    QPointF MouseDownMapPoint() const override { return MouseDown; }
    QRectF MouseSelMapRect() const override { return MouseRect; }
    TYClass_RUZA_Behavior* UserSettings() const override { return Settings.get(); }
    TYClass_RUZA_LayerElementar* ActiveLayer() const override { return Active; }
    void FireMapSelectionChanged() override { ++SelectionChanges; }
    void FlashShape(TYClass_RUZA_LayerElementarVector* Layer, qint64 UID) override
    {
        Flashed.push_back({Layer, UID});
    }

    std::unique_ptr<TViewer> Viewer;
    QuarvoPtr<TYClass_RUZA_Behavior> Settings;
    TEGISMapMode Mode = emm_Interactive;
    TEGIS_CurrentMethod Method = methSelect;
    TEGIS_SelectionMode Selection = selModeNew;
    bool Shift = false;
    QPointF MouseDown;
    QRectF MouseRect;
    TYClass_RUZA_LayerElementar* Active = nullptr;
    int SelectionChanges = 0;
    std::vector<std::pair<TYClass_RUZA_LayerElementarVector*, qint64>> Flashed;
};

// A vector layer that builds from the kernel layer handed to it (Source)
// and names "ID" as its object-ID field.
class TTestVectorLayer : public TYClass_RUZA_LayerElementarVector {
    QUARVO_CLASS(TTestVectorLayer, TYClass_RUZA_LayerElementarVector)
    void LoadLayerContent(TEGIS_LoadMode ALoadMode) override;
    QString GetObjIDFieldname() const override { return QStringLiteral("ID"); }
    std::unique_ptr<TGisVectorLayer> Source;
    int Loads = 0;
};

// The classes of the core, the foundation and the maps (with the web cache
// configuration the map settings hold), all in the core group.
void RegisterMapClasses();

// 100 points on a 10 x 10 grid in 25832: x = 500000 + 10 i, y = 5700000 +
// 10 j (i, j = 0..9), with the fields ID (integer, 100 - n for the n-th
// point, so that the object IDs run against the layer order), NAME (text,
// "P<n>") and KIND (text, "A" for even n, "B" for odd).
std::unique_ptr<TGisVectorLayer> HundredPoints();

// A map of the tests with a viewer over the points' area and default user
// settings; the layer built from Source as its first layer.
struct TMapWithLayer {
    QuarvoPtr<TTestMap> Map;
    TTestVectorLayer* Layer = nullptr;
};
TMapWithLayer MakeMapWithLayer(std::unique_ptr<TGisVectorLayer> Source);

}  // namespace MapsTest
