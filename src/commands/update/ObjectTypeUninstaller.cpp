#include "commands/update/ObjectTypeUninstaller.h"

#include "commands/update/ObjectTypeInstaller.h"
#include "core/EQuarvoError.h"
#include "model/objecttypes/TYClass_InputMaskRegistration.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "model/objecttypes/TYClass_ObjectTypeInstall.h"

#include <QDir>
#include <QFileInfo>

namespace {

// The descriptors of the types that link to the type (case-insensitive).
QStringList LinkingTypes(const TYClass_ObjectTypeDefinitions& ADefinitions, const QString& ADescriptor)
{
    QStringList out;
    for (int i = 0; i < ADefinitions.ObjectTypes()->Count(); ++i) {
        const TYClass_ObjectType* t = ADefinitions.ObjectTypes()->ObjectType(i);
        if (t && t->Descriptor().compare(ADescriptor, Qt::CaseInsensitive) != 0 &&
            t->LinkedObjectTypes()->HasString(ADescriptor, true))
            out << t->Descriptor().toUpper();
    }
    return out;
}

}  // namespace

TObjectTypeUninstallResult UninstallObjectTypes(TYClass_ObjectTypeDefinitions& ADefinitions,
                                                const QStringList& ADescriptors, bool ARemoveFiles,
                                                const QString& ASyslibFolder,
                                                TYClass_InputMaskRegistration* AMasks,
                                                IQuarvoObjectTypeDictionaryFiles* ADictionaries)
{
    for (const QString& d : ADescriptors)
        CheckPackageDescriptor(d);
    // The removable set: the installed types asked for, less every type that
    // a type staying links to, until nothing changes.
    QStringList removable;
    for (const QString& d : ADescriptors)
        if (ADefinitions.HasObjectType(d) && !removable.contains(d.toUpper())) removable << d.toUpper();
    for (bool changed = true; changed;) {
        changed = false;
        for (qsizetype i = removable.size() - 1; i >= 0; --i) {
            const QStringList linking = LinkingTypes(ADefinitions, removable[i]);
            for (const QString& l : linking)
                if (!removable.contains(l)) {
                    removable.removeAt(i);
                    changed = true;
                    break;
                }
        }
    }
    TObjectTypeUninstallResult result;
    for (const QString& d : ADescriptors) {
        if (removable.contains(d.toUpper())) continue;
        const QString reason =
            ADefinitions.HasObjectType(d) ? ADefinitions.CanDeleteObjectType(d) : QString();
        result.Refused << d + QStringLiteral(": ") + reason;
    }
    if (removable.isEmpty()) return result;

    const TFolderSnapshot snapshot({ASyslibFolder});
    const QString definitionsFile = QDir(ASyslibFolder).filePath(QStringLiteral("LTPDEF.SYS"));
    const bool hadDefinitions = QFileInfo::exists(definitionsFile);
    try {
        for (const QString& d : ADescriptors)
            if (removable.contains(d.toUpper()) && ADefinitions.HasObjectType(d)) {
                ADefinitions.DeleteObjectTypeFromConfiguration(d, ARemoveFiles, ASyslibFolder, AMasks,
                                                               ADictionaries);
                result.Removed << d;
            }
        ADefinitions.SaveUpdates(ASyslibFolder);
    } catch (...) {
        snapshot.Restore();
        try {
            if (hadDefinitions) ADefinitions.LoadQuarvoClassFromFile(definitionsFile, true);
        } catch (const EQuarvoError&) {
        }
        throw;
    }
    return result;
}
