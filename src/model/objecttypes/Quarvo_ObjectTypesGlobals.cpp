/*
 * Keeps the object-type definitions and the structure definition in two file-local owning pointers
 * and hands out raw pointers, which go stale at the matching free or create. The definitions also
 * serve as the ObjectTypes entry of the unit-system settings, so their create and free routines
 * keep that entry in step with the pointer.
 */
#include "model/objecttypes/Quarvo_ObjectTypesGlobals.h"

#include "foundation/units/TYClass_UnitSystem.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "model/objecttypes/TYClass_StructureDefinition.h"

#include <QDir>

namespace {

QuarvoPtr<TYClass_ObjectTypeDefinitions> gObjectTypeDefinitions;
QuarvoPtr<TYClass_StructureDefinition> gStructureDefinition;

void InstallObjectTypesUnitSystemHolder(IQuarvoUnitSystemSettings* AHolder)
{
    TQuarvoUnitSystemSettingsHolders holders = QuarvoUnitSystemSettings();
    // The settings are copied, changed in this one member and written back whole, so the other
    // holders stay installed.
    holders.ObjectTypes = AHolder;
    SetQuarvoUnitSystemSettings(holders);
}

}  // namespace

TYClass_ObjectTypeDefinitions* CreateQuarvoObjectTypeDefinitions()
{
    FreeQuarvoObjectTypeDefinitions();
    gObjectTypeDefinitions = TY_Quarvo::CreateRoot<TYClass_ObjectTypeDefinitions>();
    InstallObjectTypesUnitSystemHolder(gObjectTypeDefinitions.get());
    return gObjectTypeDefinitions.get();
}

TYClass_ObjectTypeDefinitions* LoadQuarvoObjectTypeDefinitions(const QString& ASyslibFolder)
{
    // An existing object is reused, so pointers handed out earlier stay valid across a reload.
    TYClass_ObjectTypeDefinitions* definitions =
        gObjectTypeDefinitions ? gObjectTypeDefinitions.get() : CreateQuarvoObjectTypeDefinitions();
    definitions->LoadSystemDefinitions(
        QDir(ASyslibFolder).filePath(QLatin1String(kObjectTypeDefinitionsFileName)));
    return definitions;
}

void FreeQuarvoObjectTypeDefinitions()
{
    if (!gObjectTypeDefinitions) return;
    // The entry must go before the object does, or the settings would point at freed memory. A
    // holder installed by someone else since then is left alone.
    if (QuarvoUnitSystemSettings().ObjectTypes == gObjectTypeDefinitions.get())
        InstallObjectTypesUnitSystemHolder(nullptr);
    gObjectTypeDefinitions.reset();
}

TYClass_ObjectTypeDefinitions* QuarvoObjectTypeDefinitions()
{
    return gObjectTypeDefinitions.get();
}

TYClass_StructureDefinition* CreateQuarvoStructureDefinition()
{
    gStructureDefinition = TY_Quarvo::CreateRoot<TYClass_StructureDefinition>();
    return gStructureDefinition.get();
}

void FreeQuarvoStructureDefinition()
{
    gStructureDefinition.reset();
}

TYClass_StructureDefinition* QuarvoStructureDefinition()
{
    return gStructureDefinition.get();
}
