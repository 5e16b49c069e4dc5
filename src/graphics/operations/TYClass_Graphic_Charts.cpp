// The services the charts of the first single-object frame give outside
// callers: the data-sequence series of an object and the area
// classification of a record.
#include "graphics/operations/TQuarvoGraphicOperations.h"

#include "core/TY_Resources.h"
#include "foundation/helpers/Quarvo_ActionWindow.h"
#include "graphics/document/IQuarvoChartCalculation.h"
#include "graphics/document/TYClass_Graphic.h"
#include "graphics/document/frames/TYClass_ObjectFrames.h"
#include "graphics/operations/Quarvo_OperationsFrames.h"
#include "model/objects/TY_QuarvoObject.h"
#include "model/objects/TY_QuarvoObjectsCache.h"

#include <vector>

namespace {

constexpr quint32 kAssignObjectText = 1600;

// Both pointers name the same chart, once as a drawing element and once through its calculation
// interface. Neither owns it, so a list of these must not outlive the frame's children.
struct TChart {
    TYClass_GraphicElementar* Element;
    IQuarvoChartCalculation* Calculation;
};

// The chart elements directly inside the frame, in their order.
std::vector<TChart> ChartsOf(const TYClass_SObjectFrame& Frame)
{
    std::vector<TChart> charts;
    const TY_Quarvo* children = Frame.GroupObjects();
    for (int i = 0; i < children->Count(); ++i) {
        auto* element = dynamic_cast<TYClass_GraphicElementar*>(children->At(i));
        if (!element || element->ElementType() != YLOT_DrawYDChart) continue;
        // An element of chart type that lacks the calculation interface is left out, so
        // Calculation is never null in the list.
        if (auto* calculation = dynamic_cast<IQuarvoChartCalculation*>(element))
            charts.push_back({element, calculation});
    }
    return charts;
}

// The frame's cache holds the object (handed over or borrowed) from the
// connection on: emptied on every path.
template <class TConnect>
bool CalculateFrameSeries(TYClass_SObjectFrame& AFrame, TYClass_QuarvoObject* AObject, TConnect&& AConnect)
{
    struct TClearCache {
        TYClass_SObjectFrame& Frame;
        // The guard is built before AConnect() runs, so the destructor also covers a connection or
        // a chart that throws and the early return for a null object.
        ~TClearCache() { Frame.QuarvoObjectsCache()->ClearCache(); }
    } clear{AFrame};
    QuarvoActionTxtInc(GetResString(kAssignObjectText));
    AConnect();
    // A null object is refused only after the connection, so the frame has been given the database
    // name by then although no chart is asked.
    if (!AObject) return false;
    const std::vector<TChart> charts = ChartsOf(AFrame);
    if (IQuarvoActionWindow* window = QuarvoActionWindow()) {
        window->SetPosition(0);
        // With three charts the maximum is 4, one more than the number of chart texts announced in
        // the loop below.
        window->SetMax(int(charts.size()) + 1);
    }
    bool calculated = false;
    for (const TChart& chart : charts) {
        QuarvoActionTxtInc(chart.Element->GetUserClassName());
        // Every chart is asked, also after one calculated.
        if (chart.Calculation->CalculateDataSequence(*AObject)) calculated = true;
    }
    return calculated;
}

}  // namespace

bool TQuarvoGraphicOperations::DataSeq_CalculateSeries(const QString& ADatabaseName,
                                                       QuarvoPtr<TYClass_QuarvoObject> AQuarvoObject)
{
    TYClass_SObjectFrame* frame = FirstSingleFrame(*FGraphic.GraphicObjects());
    if (!frame) return false;
    // The raw pointer has to be taken before the lambda moves the smart pointer away. From then on
    // it stays usable only because the frame's cache keeps the object until the guard empties it.
    TYClass_QuarvoObject* object = AQuarvoObject.get();
    return CalculateFrameSeries(
        *frame, object, [&] { frame->DATA_ConnectDSCalcObject(ADatabaseName, std::move(AQuarvoObject)); });
}

bool TQuarvoGraphicOperations::DataSeq_CalculateSeries(const QString& ADatabaseName,
                                                       TYClass_QuarvoObject& AQuarvoObject)
{
    TYClass_SObjectFrame* frame = FirstSingleFrame(*FGraphic.GraphicObjects());
    if (!frame) return false;
    // Here the object is passed on by reference, so no ownership changes hands and the caller's
    // object must outlive the call.
    return CalculateFrameSeries(*frame, &AQuarvoObject,
                                [&] { frame->DATA_ConnectDSCalcObject(ADatabaseName, AQuarvoObject); });
}

void TQuarvoGraphicOperations::CALC_AreaClassification(const TYClass_Record& ARecord, QString& AText)
{
    // Cleared first, so that a layout without a frame or a chart gives an empty text and not what
    // the caller had in it.
    AText.clear();
    const TYClass_SObjectFrame* frame = FirstSingleFrame(*FGraphic.GraphicObjects());
    if (!frame) return;
    const std::vector<TChart> charts = ChartsOf(*frame);
    // The first chart in the frame's order answers alone. Its answer stands even if it is empty,
    // since later charts are not tried.
    if (!charts.empty()) AText = charts.front().Calculation->CALC_AreaClassification(ARecord);
}
