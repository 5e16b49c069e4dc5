// The classes a fuzz target of the measurement model must know: every class
// a stored file of the model can name, with the older tree for the files
// that also come in the older form; registered once per process.
#pragma once

#include "core/TY_ClassIDTable.h"
#include "core/TY_ClassRegistry.h"
#include "core/TY_SmallRecords.h"
#include "core/TY_ValueLists.h"
#include "core/legacy/TSLegacyFile.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "model/measurements/model/Quarvo_MeasurementsClasses.h"
#include "model/objecttypes/Quarvo_ObjectTypesClasses.h"

// A fuzz target is a process of its own, so one answer for WithOlderTree
// holds for the whole run.
inline void RegisterMeasurementsFuzzClasses(bool WithOlderTree)
{
    static const bool registered = [WithOlderTree] {
        AddQuarvoValueListClassRegistration();
        AddQuarvoFoundationClassRegistration();
        AddQuarvoTablesClassRegistration();
        AddQuarvoObjectTypesClassRegistration();
        AddQuarvoMeasurementsModelClassRegistration();
        RegisterQuarvoCoreClasses();
        if (WithOlderTree) RegisterLegacyStreamClasses();
        return true;
    }();
    (void)registered;
}
