/*
 * Registers the persistent classes of the conversions in one routine and hands that routine to the
 * classes group, so that registration happens together with the group and not when the routine is
 * added.
 */
#include "model/conversion/Quarvo_ConversionClasses.h"

#include "core/TY_ClassIDTable.h"
#include "core/TY_ClassRegistry.h"
#include "model/conversion/TYClass_DictCodeTransformer.h"
#include "model/conversion/TYClass_ObjectConvertConfig.h"
#include "model/conversion/TYClass_SvzCodeTransformer.h"
#include "model/conversion/TY_QuarvoObjectConverter.h"

void RegisterQuarvoConversionClasses()
{
    // Items, their lists and the owners of the lists each need a call of their own; a new
    // persistent class has to be added here as well.
    EnsureQuarvoTableClass<TYClass_DictCodeTransformItem>();
    EnsureQuarvoTableClass<TYClass_DictCodeTransformItems>();
    EnsureQuarvoTableClass<TYClass_DictCodeTransformDictionary>();
    EnsureQuarvoTableClass<TYClass_DictCodeTransformDictionaries>();
    EnsureQuarvoTableClass<TYClass_DictCodeTransformer>();
    EnsureQuarvoTableClass<TYClass_DictCodeTransformers>();
    EnsureQuarvoTableClass<TYClass_SvzCodeTransformItem>();
    EnsureQuarvoTableClass<TYClass_SvzCodeTransformItems>();
    EnsureQuarvoTableClass<TYClass_SvzCodeTransformDictionary>();
    EnsureQuarvoTableClass<TYClass_SvzCodeTransformDictionaries>();
    EnsureQuarvoTableClass<TYClass_SvzCodeTransformer>();
    EnsureQuarvoTableClass<TYClass_ObjectConvertOptions>();
    EnsureQuarvoTableClass<TYClass_ObjectConversion>();
    EnsureQuarvoTableClass<TYClass_ObjectConversions>();
    EnsureQuarvoTableClass<TYClass_ObjectConvertConfig>();
    EnsureQuarvoTableClass<TYClass_QuarvoObjectConverter>();
    // Only the key of the frame is registered here, without a class type.
    RegisterQuarvoFrameKeyClass(TYFrame_DictCodeTransformerTabs::QClass);
}

void AddQuarvoConversionClassRegistration()
{
    // Passes the address of the routine; nothing is registered yet.
    AddQuarvoClassRegistration(qcg_Classes, &RegisterQuarvoConversionClasses);
}
