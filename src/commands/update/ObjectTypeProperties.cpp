#include "commands/update/ObjectTypeProperties.h"

#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"

bool ApplyObjectTypeCreationFlags(TYClass_ObjectTypeDefinitions& ADefinitions, const QString& ADescriptor,
                                  const TYClass_ObjectType& AEdited, bool ASystemEdit,
                                  const QString& ASyslibFolder)
{
    if (!ASystemEdit) return false;
    TYClass_ObjectType* installed = ADefinitions.FindObjectType(ADescriptor);
    if (!installed) return false;
    if (installed->CanCreate() == AEdited.CanCreate() &&
        installed->CanCreateMesProgramms() == AEdited.CanCreateMesProgramms())
        return false;
    installed->SetCanCreate(AEdited.CanCreate());
    installed->SetCanCreateMesProgramms(AEdited.CanCreateMesProgramms());
    ADefinitions.SaveUpdates(ASyslibFolder);
    return true;
}
