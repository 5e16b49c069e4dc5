// The database core's objects service: the registry of the register items
// of a database's objects and the object details, registered with the
// database layer at start-up (RegisterQuarvoObjectDatabaseServices).
#pragma once

#include "data/database/IQuarvoDatabaseServices.h"

#define QUARVO_OBJECTS_SEAM_OVERRIDE(Result, Name, Params, Args) Result Name QUARVO_SEAM_WITH_DATABASE Params override;

class TQuarvoObjectDatabaseServices final : public IQuarvoObjectServices {
public:
    // A TYClass_ObjectRegistry.
    QuarvoPtr<TY_Quarvo> CreateObjectRegistry(TYClass_Database& Database) override;
    // Duplicated data sequences are not looked for yet: every database passes.
    bool CheckDataSequences(TYClass_Database& Database) override;
    // The registry fills as objects are asked for; nothing is read ahead.
    void RegisterProjectObjects(TYClass_Database& Database, TYClass_DatabaseProject& Project) override;
    // OBJECT_LOCRegistryItemNeeded: the registry's item (a
    // TObjectLOCRegistryItem), else the register row read once and added;
    // an unknown object raises the database's 2467.
    QUARVO_OBJECT_SEAMS(QUARVO_OBJECTS_SEAM_OVERRIDE)
};

void RegisterQuarvoObjectDatabaseServices();
void UnregisterQuarvoObjectDatabaseServices();
