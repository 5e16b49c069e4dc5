#include "model/measurements/import/Quarvo_MeasurementsImportClasses.h"

#include "core/TY_ClassIDTable.h"
#include "model/measurements/import/TYClass_YMesImportRecordInfo.h"

void RegisterQuarvoMeasurementsImportClasses()
{
    EnsureQuarvoTableClass<TYClass_YMesImportRecordInfo>();
    EnsureQuarvoTableClass<TYClass_YMesImportRecordValueInfo>();
    EnsureQuarvoTableClass<TYClass_YMesImportRecordValueInfos>();
}

void AddQuarvoMeasurementsImportClassRegistration()
{
    AddQuarvoClassRegistration(qcg_Core, &RegisterQuarvoMeasurementsImportClasses);
}
