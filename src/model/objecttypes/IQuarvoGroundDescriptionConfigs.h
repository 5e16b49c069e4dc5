// What the object types ask of the registry of ground-description
// configurations, which lives in a later library and installs itself here:
// the configurations of the object ground-description tables are loaded,
// freed with their object type, and named fields come from them.
#pragma once

#include <QString>
#include <QStringList>

class TYClass_ObjectTypeDefinitions;

class IQuarvoGroundDescriptionConfigs {
public:
    virtual void ClearConfigs() = 0;
    // Loads the configuration of the descriptor from the folder unless it is
    // loaded; a missing or damaged file leaves it unloaded, without raising.
    virtual void CheckLoadUGL(const QString& Folder, const QString& Descriptor) = 0;
    virtual void DeleteUGL(const QString& Descriptor) = 0;
    // The dictionary-coded fields of the configuration's layer table.
    virtual void GetGLQVarNames(const QString& Descriptor, QStringList& List) const = 0;

protected:
    ~IQuarvoGroundDescriptionConfigs() = default;
};

// The installed registry, or null.
IQuarvoGroundDescriptionConfigs* QuarvoGroundDescriptionConfigs();
void SetQuarvoGroundDescriptionConfigs(IQuarvoGroundDescriptionConfigs* Configs);

// Clears the registry and loads the configuration of every data structure
// of the definitions that is an object ground description; nothing without
// an installed registry.
void GroundDescription_LoadConfigs(const TYClass_ObjectTypeDefinitions& Definitions, const QString& Folder);
void GroundDescription_LoadConfigs(const TYClass_ObjectTypeDefinitions& Definitions, const QString& Folder,
                                   IQuarvoGroundDescriptionConfigs& Configs);
