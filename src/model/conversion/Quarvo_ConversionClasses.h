// The persistent classes of the object conversions bound to their IDs of the
// class ID table; the start-up adds the routine to the classes group.
#pragma once

// Registers the dictionary-code transformers (564 to 568, 841), the
// layer-description transformers (824 to 828), the conversion configuration
// (829 to 832) and the object converter (1237), and names the frame key of
// the further table transformers; a class already registered is left as it is.
void RegisterQuarvoConversionClasses();
// Adds RegisterQuarvoConversionClasses to the classes group (once).
void AddQuarvoConversionClassRegistration();
