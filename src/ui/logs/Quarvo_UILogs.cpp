#include "ui/logs/Quarvo_UILogs.h"

#include "ui/framework/frames/QuarvoFrameClasses.h"
#include "ui/graphics/IQuarvoGraphicEditorHooks.h"
#include "ui/logs/frames/section/FRM_Section.h"
#include "ui/logs/frames/section/FRM_SectionScenes.h"
#include "ui/logs/tools/section/Tool_CrossSection_Line.h"
#include "ui/logs/tools/section/Tool_CrossSection_Objects.h"
#include "ui/logs/tools/section/Tool_SitePlan_Objects.h"

std::span<const TQuarvoFrameClass* const> LogFrameClasses()
{
    static const TQuarvoFrameClass* const frames[] = {
        // The section, its gateways to the tool windows and its parameters.
        &TYFRM_Section::QFrameClass,
        &TYFRM_SectionObjects::QFrameClass,
        &TYFRM_SectionParams::QFrameClass,
        &TYFRM_SectionPoints::QFrameClass,
        &TYFRM_SectionElevationOptions::QFrameClass,
        // The scenes.
        &TYFRM_SectionScenes::QFrameClass,
        &TYFRM_SectionScene::QFrameClass,
        &TYFRM_SectionSceneObjectInfo::QFrameClass,
        &TYFRM_SectionSceneHorScale::QFrameClass,
        &TYFRM_SectionSceneLegend::QFrameClass,
        &TYFRM_SectionSceneObjects::QFrameClass,
        &TYFRM_SectionObjectInfoOptions::QFrameClass,
        &TYFRM_SectionHorScaleGraphic::QFrameClass,
    };
    return frames;
}

std::vector<std::unique_ptr<QWidget>> CreateSectionToolWindows()
{
    std::vector<std::unique_ptr<QWidget>> windows;
    windows.push_back(std::make_unique<TTool_CrossSection_Objects>());
    windows.push_back(std::make_unique<TTool_CrossSection_Line>());
    windows.push_back(std::make_unique<TTool_SitePlan_Objects>());
    return windows;
}

namespace {

class TSectionToolWindowsFactory : public IQuarvoSectionToolWindowsFactory {
public:
    std::vector<std::unique_ptr<QWidget>> CreateToolWindows() override { return CreateSectionToolWindows(); }
};

}  // namespace

void RegisterQuarvoLogFrames()
{
    AddQuarvoFrameList(LogFrameClasses());
    static TSectionToolWindowsFactory factory;
    SetQuarvoSectionToolWindowsFactory(&factory);
}
