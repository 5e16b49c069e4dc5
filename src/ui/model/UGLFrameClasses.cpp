/*
 * Lists the ground-description frame classes in one table for the frame registry; a new frame of
 * this group needs its entry here.
 */
#include "ui/model/UGLFrameClasses.h"

#include "ui/model/FRM_MaskItem_Label.h"
#include "ui/model/FRM_UGL_Borehole.h"
#include "ui/model/FRM_UGL_Conf.h"
#include "ui/model/FRM_UGL_GroundType.h"
#include "ui/model/FRM_UGL_Layer.h"

std::span<const TQuarvoFrameClass* const> GroundDescriptionFrameClasses()
{
    // The array is static because the returned span merely points into it and must stay valid
    // after the call. It holds addresses, so building it reads none of the frame class objects.
    static const TQuarvoFrameClass* const frames[] = {
        &TYFRM_MaskItem_Label::QFrameClass,           &TYFRM_UGL_Borehole::QFrameClass,
        &TYFRM_UGL_Conf_DefaultMacro::QFrameClass,    &TYFRM_UGL_Conf_DescriptionType::QFrameClass,
        &TYFRM_UGL_Conf_GroundType::QFrameClass,      &TYFRM_UGL_Conf_MaskHeader::QFrameClass,
        &TYFRM_UGL_Conf_Property::QFrameClass,        &TYFRM_UGL_Conf_PropertyLink::QFrameClass,
        &TYFRM_UGL_Conf_Samples::QFrameClass,         &TYFRM_UGL_Conf_Standard::QFrameClass,
        &TYFRM_UGL_Conf_TransStyleSheet::QFrameClass, &TYFRM_UGL_Conf_TransStyleSheets::QFrameClass,
        &TYFRM_UGL_GroundType::QFrameClass,           &TYFRM_UGL_Layer::QFrameClass,
    };
    return frames;
}
