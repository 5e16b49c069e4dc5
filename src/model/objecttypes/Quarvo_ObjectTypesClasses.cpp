/*
 * Binds the persistent classes of the object types, input masks and macros to the class registry.
 * One routine does the registering, and a second one hands its address to the core group so that
 * it runs together with the other core registrations. A class missing from the list is not
 * registered by this code, and its test compares the list with a fixed set of IDs.
 */
#include "model/objecttypes/Quarvo_ObjectTypesClasses.h"

#include "core/TY_ClassIDTable.h"
#include "core/TY_ClassRegistry.h"
#include "model/objecttypes/TYClass_DataSequenceTypes.h"
#include "model/objecttypes/TYClass_InputMaskRegistration.h"
#include "model/objecttypes/TYClass_MacroParser.h"
#include "model/objecttypes/TYClass_Macros.h"
#include "model/objecttypes/TYClass_Mask.h"
#include "model/objecttypes/TYClass_MaskItems.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitionsCache.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitionsHolder.h"
#include "model/objecttypes/TYClass_ObjectTypeInputCategories.h"
#include "model/objecttypes/TYClass_ObjectTypeUpdates.h"
#include "model/objecttypes/TYClass_ObjectTypeVars.h"
#include "model/objecttypes/TYClass_ObjectTypeVersionOptionSets.h"
#include "model/objecttypes/TYClass_StructureDefinition.h"

// Takes no ID as an argument: the template gets the class alone, and the numbers come from the
// class ID table. A new persistent class needs a line here and a binding in the test, which
// expects exactly 47 classes from this routine besides TY_Quarvo.
void RegisterQuarvoObjectTypesClasses()
{
    // The keys of the frames that show these objects in other ways.
    RegisterQuarvoFrameKeyClass(TYFrame_ObjectTypeSystem::QClass);
    // The frame keys do not add to the count of the class registry: after this routine the test
    // finds 48 entries, which are the 47 table classes below and TY_Quarvo.
    RegisterQuarvoFrameKeyClass(TYFrame_CoreTableRefs::QClass);
    RegisterQuarvoFrameKeyClass(TYFrame_ObjectTypeVarsCompare::QClass);

    // Element classes and their collections are separate entries, as are holders and cache items,
    // so registering a collection does not cover the class of its elements.
    EnsureQuarvoTableClass<TYClass_ObjectTypeVar>();
    EnsureQuarvoTableClass<TYClass_ObjectTypeVars>();
    EnsureQuarvoTableClass<TYClass_ObjectType>();
    EnsureQuarvoTableClass<TYClass_ObjectTypes>();
    EnsureQuarvoTableClass<TYClass_ObjectTypeDefinitions>();
    EnsureQuarvoTableClass<TYClass_StructureDefinition>();
    EnsureQuarvoTableClass<TYClass_ObjectTypeDefinitionsCache>();
    EnsureQuarvoTableClass<TYClass_ObjectTypeDefinitionsHolder>();
    EnsureQuarvoTableClass<TYClass_DataSequenceNameObj>();
    EnsureQuarvoTableClass<TYClass_DataSequenceNameObjs>();
    EnsureQuarvoTableClass<TYClass_DataSequenceType>();
    EnsureQuarvoTableClass<TYClass_DataSequenceTypes>();
    EnsureQuarvoTableClass<TYClass_DataSequenceTypesHolder>();
    EnsureQuarvoTableClass<TYClass_ObjectTypeInputCategory>();
    EnsureQuarvoTableClass<TYClass_ObjectTypeInputCategories>();
    EnsureQuarvoTableClass<TYClass_ObjectTypeVersionOptionSet>();
    EnsureQuarvoTableClass<TYClass_ObjectTypeVersionOptionSets>();
    EnsureQuarvoTableClass<TYClass_ObjectTypeDefinitionsCacheItem>();
    EnsureQuarvoTableClass<TYClass_OnlineObjectTypeVersion>();
    EnsureQuarvoTableClass<TYClass_OnlineObjectTypeVersions>();
    EnsureQuarvoTableClass<TYClass_OnlineObjectTypeVersionsHolder>();
    // Input masks and their registration.
    EnsureQuarvoTableClass<TYClass_MaskItem_Position>();
    EnsureQuarvoTableClass<TYClass_MaskItem_Basic>();
    EnsureQuarvoTableClass<TYClass_MaskItem_EditValidRange>();
    EnsureQuarvoTableClass<TYClass_MaskItem_EditValidFloat>();
    EnsureQuarvoTableClass<TYClass_MaskItem_EditValidFormat>();
    EnsureQuarvoTableClass<TYClass_MaskItem_EditValidLookup>();
    EnsureQuarvoTableClass<TYClass_MaskItem_EditValidDictionary>();
    EnsureQuarvoTableClass<TYClass_MaskItem_Edit>();
    EnsureQuarvoTableClass<TYClass_MaskItem_Label>();
    EnsureQuarvoTableClass<TYClass_MaskItem_Radio>();
    EnsureQuarvoTableClass<TYClass_MaskItem_Button>();
    EnsureQuarvoTableClass<TYClass_MaskItem_Bevel>();
    EnsureQuarvoTableClass<TYClass_MaskItems>();
    EnsureQuarvoTableClass<TYClass_MaskPage>();
    EnsureQuarvoTableClass<TYClass_MaskPages>();
    EnsureQuarvoTableClass<TYClass_Mask>();
    EnsureQuarvoTableClass<TYClass_InputMaskRegistrationItem>();
    EnsureQuarvoTableClass<TYClass_InputMaskRegistrationItems>();
    EnsureQuarvoTableClass<TYClass_InputMaskList>();
    EnsureQuarvoTableClass<TYClass_InputMaskLists>();
    EnsureQuarvoTableClass<TYClass_InputMaskRegistration>();
    EnsureQuarvoTableClass<TYClass_MacroParameter>();
    EnsureQuarvoTableClass<TYClass_MacroParameters>();
    EnsureQuarvoTableClass<TYClass_Macro>();
    EnsureQuarvoTableClass<TYClass_Macros>();
    EnsureQuarvoTableClass<TYClass_MacroParser>();
}

// Stores the address of the routine and registers no class yet. That happens when
// RegisterQuarvoCoreClasses runs the group, so a call made after that point comes too late for
// that run.
void AddQuarvoObjectTypesClassRegistration()
{
    // Filed under the core group because RegisterQuarvoCoreClasses is the call meant to run it.
    AddQuarvoClassRegistration(qcg_Core, &RegisterQuarvoObjectTypesClasses);
}
