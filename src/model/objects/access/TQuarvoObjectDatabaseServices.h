// The database core's objects service: the registry of the register items
// of a database's objects and the object details, registered with the
// database layer at start-up (RegisterQuarvoObjectDatabaseServices).
#pragma once

#include "data/database/IQuarvoDatabaseServices.h"

#define QUARVO_OBJECTS_SEAM_OVERRIDE(Result, Name, Params, Args)                                             \
    Result Name QUARVO_SEAM_WITH_DATABASE Params override;

class TQuarvoObjectDatabaseServices final : public IQuarvoObjectServices {
public:
    // A TYClass_ObjectRegistry.
    QuarvoPtr<TY_Quarvo> CreateObjectRegistry(TYClass_Database& Database) override;
    // A data sequence registered twice for one object (one SNDID in two
    // rows of a register table of type 10): the list goes to the
    // UIOnShowDBDataSequenceError callback (false), else 10546 with the
    // lines and 8645 is raised.
    bool CheckDataSequences(TYClass_Database& Database) override;
    // The registry fills as objects are asked for; nothing is read ahead.
    void RegisterProjectObjects(TYClass_Database& Database, TYClass_DatabaseProject& Project) override;
    // OBJECT_LOCRegistryItemNeeded: the registry's item (a
    // TObjectLOCRegistryItem), else the register row read once and added;
    // an unknown object raises the database's 2467.
    // OBJECT_RepairDataSequences, in one unit of work: of each doubled
    // SNDID the first row stays; a later one with a value blob gets the
    // next free SNDID of its object, one without is deleted.
    QUARVO_OBJECT_SEAMS(QUARVO_OBJECTS_SEAM_OVERRIDE)
};

void RegisterQuarvoObjectDatabaseServices();
void UnregisterQuarvoObjectDatabaseServices();

// The record formulas of the objects access (copies, OBJECT_CalculateFormulas)
// as the objects calculate them (TABLES_CalculateObjectFormulas); the
// program installs them at start-up.
void InstallQuarvoObjectFormulas();
void UninstallQuarvoObjectFormulas();
