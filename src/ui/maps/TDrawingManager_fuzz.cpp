// The geometry editor reads the WKT stored with an object ("GEOWKT") or
// typed by a user: any text, in every shape mode, loads without a crash,
// and what the editor hands out again is a geometry its readers take.
#include "gis/canvas/IGisMapViewer.h"
#include "gis/canvas/TGisLayerStack.h"
#include "gis/canvas/TGisViewport.h"
#include "gis/kernel/TGisGeometry.h"
#include "gis/kernel/TGisLayer.h"
#include "ui/maps/TDrawingManager.h"
#include "ui/maps/TGeometryEditor.h"
#include "ui/maps/TLayerCreator.h"

#include <cstddef>
#include <cstdint>

namespace {

// A viewer without a window: real viewport and layer stack, but InvalidateMap does nothing, so no
// paint runs. The client rectangle repeats the viewport's 400 by 300 pixels and must stay equal to
// it.
class TDrawingFuzzViewer : public IGisMapViewer {
public:
    TDrawingFuzzViewer() : FViewport(QSize(400, 300), QRectF(-1000, -1000, 2000, 2000), 3857) {}
    TGisViewport& Viewport() override { return FViewport; }
    TGisLayerStack& Layers() override { return FStack; }
    void InvalidateMap() override {}
    QRect GetGISClientRect() const override { return QRect(0, 0, 400, 300); }

private:
    TGisViewport FViewport;
    TGisLayerStack FStack;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(Data), qsizetype(Size));
    // The values 0 to 15 are all combinations of four bits. The result is dropped, since here only
    // a crash counts.
    for (TSupportedGeometries supported = 0; supported < 16; ++supported)
        TGeometryModeState::getGeometryMode(text, supported);
    TDrawingFuzzViewer viewer;
    TLayerCreator creator;
    // The layers come before the manager's work, because an operation that misses its layer does
    // nothing and would leave the drawing code untested.
    const auto hilfs = creator.CreateHilfsLayer(viewer, 3857);
    const auto knots = creator.CreateKnotPointsLayer(viewer, 3857);
    const auto middle = creator.CreateMiddlePointsLayer(viewer, 3857);
    const auto line = creator.CreateLineLayer(viewer, 3857);
    TDrawingManager manager(&viewer);
    for (TEditShapeType mode :
         {TEditShapeType::Point, TEditShapeType::MultiPoint, TEditShapeType::Arc, TEditShapeType::Polygon}) {
        manager.SetShapeModeWorker(mode);
        manager.SetWKT(text);
        for (TGeometryFormat format : {gfWKT, gfEWKT}) {
            manager.SetGeometryFormat(format);
            const QString out = manager.WKT();
            // Empty output is accepted: a text that does not read, or a polygon of two vertices,
            // has nothing to export. The trap turns unreadable output into a crash the fuzzer
            // records.
            if (!out.isEmpty() && !TGisGeometry::FromWKT(out)) __builtin_trap();
        }
        manager.SetGeometryFormat(gfJSON);
        const QString json = manager.WKT();
        if (!json.isEmpty() && !TGisGeometry::FromGeoJSON(json)) __builtin_trap();
    }
    // The viewer is declared before the layers and destroyed after them, so its stack is emptied
    // while they still exist.
    viewer.Layers().Clear();
    return 0;
}
