/*
 * Lists the map property frames in one constant table and registers them at start-up. Registration
 * passes the table to the frame registry and then puts the program's coordinate-system dialog into
 * the slot the frames' support code keeps, replacing one set before.
 */
#include "ui/maps/frames/MapPropertyFrames.h"

#include "ui/framework/frames/QuarvoFrameClasses.h"
#include "ui/maps/frames/FRM_RUZA_Behavior.h"
#include "ui/maps/frames/FRM_RUZA_MapLayoutExtent.h"
#include "ui/maps/frames/FRM_RUZA_MapLayoutParts.h"
#include "ui/maps/frames/FRM_RUZA_MapSettings.h"
#include "ui/maps/frames/FRM_RUZA_MiniLayout.h"
#include "ui/maps/frames/MapFrameSupport.h"

std::span<const TQuarvoFrameClass* const> MapPropertyFrameClasses()
{
    // Static because the returned span only points into the array and must stay valid after the
    // call. A frame added here also needs a case in the table of MapPropertyFrames_test.cpp, whose
    // test walks this list and fails for a name without one.
    static const TQuarvoFrameClass* const frames[] = {
        &TYFRM_RUZA_LayerBasic::QFrameClass,
        &TYFRM_RUZA_MapSettings::QFrameClass,
        &TYFRM_RUZA_Behavior::QFrameClass,
        &TYFRM_RUZA_BehaviorSelection::QFrameClass,
        &TYFRM_RUZA_BehaviorSearchMarker::QFrameClass,
        &TYFRM_RUZA_BehaviorOvrelSubMap::QFrameClass,
        &TYFRM_RUZA_BehaviorQuickSearch::QFrameClass,
        &TYFRM_RUZA_BehaviorScaleOptions::QFrameClass,
        &TYFRM_RUZA_QuickSearchParams::QFrameClass,
        &TYFRM_RUZA_MapLegend::QFrameClass,
        &TYFRM_RUZA_MapScaleBar::QFrameClass,
        &TYFRM_RUZA_LayerConfig::QFrameClass,
        &TYFRM_RUZA_ObjectMethod::QFrameClass,
        &TYFRM_RUZA_MapObjectLink::QFrameClass,
        &TYFRM_RUZA_MapNorthArrow::QFrameClass,
        &TYFRM_RUZA_WebMapSettings::QFrameClass,
        &TYFRM_RUZA_MapStartView::QFrameClass,
        &TYFRM_RUZA_MapThumb::QFrameClass,
        &TYFRM_RUZA_MapLegend_LayerOptions::QFrameClass,
        &TYFRM_RUZA_MapLegend_ItemOptions::QFrameClass,
        &TYFRM_RUZA_OverlayManager::QFrameClass,
        &TYFRM_RUZA_LayerExportOptions::QFrameClass,
        &TYFRM_RUZA_MapLayoutExtent::QFrameClass,
        &TYFRM_RUZA_MiniLayout::QFrameClass,
    };
    return frames;
}

void RegisterQuarvoMapPropertyFrames(std::function<bool(int& Code)> EPSGDialog)
{
    AddQuarvoFrameList(MapPropertyFrameClasses());
    SetMapFrameEPSGDialog(std::move(EPSGDialog));
}
