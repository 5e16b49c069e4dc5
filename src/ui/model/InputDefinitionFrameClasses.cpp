/*
 * Gathers the frame class descriptors of the input definitions into one fixed list, so that a
 * caller can go through them without including each frame's header.
 */
#include "ui/model/InputDefinitionFrameClasses.h"

#include "ui/model/FRM_FieldDependency.h"
#include "ui/model/FRM_InputMaskRegistration.h"
#include "ui/model/FRM_MaskItems.h"
#include "ui/model/FRM_Plausibility.h"

std::span<const TQuarvoFrameClass* const> InputDefinitionFrameClasses()
{
    // Static because the returned span only refers to the array and does not copy it; a local
    // array would be gone when the function returns.
    static const TQuarvoFrameClass* const frames[] = {
        &TYFRM_FieldDependency::QFrameClass,
        &TYFRM_FieldDependencyDef::QFrameClass,
        &TYFRM_InputMaskRegistrationItem::QFrameClass,
        &TYFRM_InputMasksRef::QFrameClass,
        &TYFRM_Mask::QFrameClass,
        &TYFRM_MaskItem_Button::QFrameClass,
        &TYFRM_MaskItem_Edit::QFrameClass,
        &TYFRM_MaskItem_EditValidDictionary::QFrameClass,
        &TYFRM_MaskItem_EditValidFloat::QFrameClass,
        &TYFRM_MaskItem_EditValidFormat::QFrameClass,
        &TYFRM_MaskItem_EditValidLookup::QFrameClass,
        &TYFRM_MaskItem_EditValidRange::QFrameClass,
        &TYFRM_MaskItem_Position::QFrameClass,
        &TYFRM_MaskItem_Radio::QFrameClass,
        &TYFRM_MaskPage::QFrameClass,
        &TYFRM_PlausiCalculator::QFrameClass,
        &TYFRM_Plausibilities::QFrameClass,
        &TYFRM_Plausibility::QFrameClass,
        &TYFRM_PlausibilityReport::QFrameClass,
    };
    // The span takes its length from the array, so a new entry needs no count to be adjusted.
    return frames;
}
