// libFuzzer target of a database's measurement description (`make fuzz`):
// the rows of SYS_DATTYPES, SYS_STFGRP, SYS_MESSTRS, SYS_DATRELAT,
// SYS_INVTYPES and SYS_INVTABS come from another installation. Arbitrary
// bytes as rows, one a line: the first character picks the table, "|" parts
// the columns. Whatever is built must hold only descriptors and parameter
// names that can go into SQL, every tree must end, and any refusal must be
// an error of ours.
#include "core/EQuarvoError.h"
#include "core/TY_ClassRegistry.h"
#include "core/TY_SmallRecords.h"
#include "core/TY_ValueLists.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "data/tables/TYClass_FieldDef.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "foundation/users/TYDO_DF_DataRecord.h"
#include "model/dbobjecttypes/Quarvo_DatabaseObjectTypes.h"
#include "model/dbobjecttypes/testsupport/DatabaseRowsFuzz.h"
#include "model/measurements/database/Quarvo_DatabaseMeasurements.h"
#include "model/measurements/model/Quarvo_MeasurementsClasses.h"
#include "model/measurements/model/TYClass_MeasurementDataType.h"
#include "model/measurements/model/TYClass_MeasurementDataTypes.h"
#include "model/measurements/model/TYClass_MeasurementDescription.h"
#include "model/measurements/model/TYClass_MeasurementParameterGroup.h"
#include "model/objecttypes/Quarvo_ObjectTypesClasses.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    RegisterDatabaseRowsFuzzClasses();
    static const bool registered = [] {
        RegisterQuarvoMeasurementsModelClasses();
        return true;
    }();
    (void)registered;
    TYDO_DF_DataRecords rows[6];
    FuzzRowsFromBytes(data, size, rows);
    try {
        QuarvoPtr<TYClass_MeasurementDescription> d = TY_Quarvo::CreateRoot<TYClass_MeasurementDescription>();
        QuarvoDBMeasurements::BuildDatabaseDescription(*d, rows[0], rows[1], rows[2], rows[3], rows[4],
                                                       rows[5]);
        int seen = 0;
        for (int i = 0; i < d->DataTypes()->Count(); ++i)
            d->DataTypes()->DataType(i)->ForEachInTree([&](TYClass_MeasurementDataType& dt) {
                if (!QuarvoDBObjectTypes::IsValidDescriptor(dt.Descriptor())) __builtin_trap();
                dt.MeasurementParameterGroups()->ForEachParam(
                    [](TYClass_MeasurementParameterGroup&, TYClass_FieldDef& f) {
                        if (!TYClass_FieldDef::IsValidDatabaseFieldName(f.Field_Name())) __builtin_trap();
                    });
                // Every data type of the rows appears once at most.
                if (++seen > rows[0].Count()) __builtin_trap();
                return true;
            });
    } catch (const EQuarvoError&) {
    }
    return 0;
}
