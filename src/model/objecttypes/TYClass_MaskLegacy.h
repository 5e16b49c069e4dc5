// The conversion of the older format's input masks and their registration
// (read by the legacy reader, core/legacy/LTO_Masks.h) into the current
// classes. Positions, texts and validation settings are kept; texts become
// localized strings of the default language (0).
#pragma once

#include "core/TY_Quarvo.h"

class TLTO_MaskReg;
class TMasken;
class TYClass_InputMaskRegistration;
class TYClass_Mask;

// A new mask with the pages and items of the tree. Radio items and buttons,
// for which the older format held no ID, are numbered 0, 1, ... in page
// order, each kind on its own.
QuarvoPtr<TYClass_Mask> ConvertLegacyMask(const TMasken& Source);

// The registration gets the tree's mask lists as they are and one
// general-data item per mask they name, with the display name of the mask
// types' entry of that descriptor where there is one.
void ConvertLegacyMaskRegistration(const TLTO_MaskReg& Source, TYClass_InputMaskRegistration& Destination);
