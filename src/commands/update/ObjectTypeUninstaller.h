// Removing installed object types from the system configuration, all or
// nothing over the system library folder.
#pragma once

#include <QString>
#include <QStringList>

class TYClass_ObjectTypeDefinitions;
class TYClass_InputMaskRegistration;
class IQuarvoObjectTypeDictionaryFiles;

struct TObjectTypeUninstallResult {
    QStringList Removed;  // descriptors, in the order asked
    QStringList Refused;  // "descriptor: reason" of the types kept
};

// Removes the types asked for (DeleteObjectTypeFromConfiguration, with
// their dictionary and mask files when ARemoveFiles) and saves the
// definitions into the folder, so that a removal whose files are gone is
// never undone by the next start. A type that another type links to is kept
// and reported, unless every type linking to it is removed in the same call.
// A failure restores the folder byte for byte and the definitions from its
// "LTPDEF.SYS", and raises.
TObjectTypeUninstallResult UninstallObjectTypes(TYClass_ObjectTypeDefinitions& ADefinitions,
                                                const QStringList& ADescriptors, bool ARemoveFiles,
                                                const QString& ASyslibFolder,
                                                TYClass_InputMaskRegistration* AMasks,
                                                IQuarvoObjectTypeDictionaryFiles* ADictionaries);
