/*
 * Writes the two child objects to their own files in a given folder, and passes the borrowed
 * measurement description along when runtime state is assigned from another holder.
 */
#include "model/objecttypes/TYClass_ObjectTypeDefinitionsHolder.h"

#include "model/objecttypes/TYClass_InputMaskRegistration.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"

#include <QDir>

QUARVO_CLASS_IMPL(TYClass_ObjectTypeDefinitionsHolder)
QUARVO_ITEMS_IMPL(TYClass_ObjectTypeDefinitionsHolder)

void TYClass_ObjectTypeDefinitionsHolder::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_ObjectTypeDefinitionsHolder::AssignRuntime(const TY_Quarvo* Source)
{
    inherited::AssignRuntime(Source);
    // Only the pointer is taken over, so both holders then refer to the same description. A source
    // of another class leaves the present pointer as it was.
    if (auto* holder = dynamic_cast<const TYClass_ObjectTypeDefinitionsHolder*>(Source))
        FMeasurementDescription = holder->FMeasurementDescription;
}

void TYClass_ObjectTypeDefinitionsHolder::SaveStructures(const QString& AFolder)
{
    // filePath only joins folder and name; it does not create the folder.
    ObjectTypeDefinitions()->SaveQuarvoClassToFile(
        QDir(AFolder).filePath(QLatin1String(kObjectTypeDefinitionsFileName)));
    InputMaskRegistration()->SaveQuarvoClassToFile(
        QDir(AFolder).filePath(QLatin1String(kInputMaskRegistrationFileName)));
}

TYClass_InputMaskRegistration* TYClass_ObjectTypeDefinitionsHolder::GetInputMaskRegistration() const
{
    return InputMaskRegistration();
}
