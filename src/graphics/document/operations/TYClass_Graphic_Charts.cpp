// The services the charts of the first single-object frame give outside
// callers: the data-sequence series of an object and the area
// classification of a record.
#include "core/TY_Resources.h"
#include "foundation/helpers/Quarvo_ActionWindow.h"
#include "graphics/document/IQuarvoChartCalculation.h"
#include "graphics/document/TYClass_Graphic.h"
#include "graphics/document/frames/TYClass_ObjectFrames.h"
#include "graphics/document/operations/Quarvo_OperationsFrames.h"
#include "model/objects/TY_QuarvoObject.h"
#include "model/objects/TY_QuarvoObjectsCache.h"

#include <vector>

namespace {

constexpr quint32 kAssignObjectText = 1600;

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
        if (auto* calculation = dynamic_cast<IQuarvoChartCalculation*>(element))
            charts.push_back({element, calculation});
    }
    return charts;
}

}  // namespace

bool TYClass_Graphic::DataSeq_CalculateSeries(const QString& ADatabaseName,
                                              QuarvoPtr<TYClass_QuarvoObject> AQuarvoObject)
{
    TYClass_SObjectFrame* frame = FirstSingleFrame(*GraphicObjects());
    if (!frame) return false;
    // The frame's cache owns the object from here on: emptied on every path.
    struct TClearCache {
        TYClass_SObjectFrame& Frame;
        ~TClearCache() { Frame.QuarvoObjectsCache()->ClearCache(); }
    } clear{*frame};
    TYClass_QuarvoObject* object = AQuarvoObject.get();
    QuarvoActionTxtInc(GetResString(kAssignObjectText));
    frame->DATA_ConnectDSCalcObject(ADatabaseName, std::move(AQuarvoObject));
    if (!object) return false;
    const std::vector<TChart> charts = ChartsOf(*frame);
    if (IQuarvoActionWindow* window = QuarvoActionWindow()) {
        window->SetPosition(0);
        window->SetMax(int(charts.size()) + 1);
    }
    bool calculated = false;
    for (const TChart& chart : charts) {
        QuarvoActionTxtInc(chart.Element->GetUserClassName());
        // Every chart is asked, also after one calculated.
        if (chart.Calculation->CalculateDataSequence(*object)) calculated = true;
    }
    return calculated;
}

void TYClass_Graphic::CALC_AreaClassification(const TYClass_Record& ARecord, QString& AText)
{
    AText.clear();
    const TYClass_SObjectFrame* frame = FirstSingleFrame(*GraphicObjects());
    if (!frame) return;
    const std::vector<TChart> charts = ChartsOf(*frame);
    if (!charts.empty()) AText = charts.front().Calculation->CALC_AreaClassification(ARecord);
}
