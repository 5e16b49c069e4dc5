/*
 * Collects the persistent classes of the measurement imports in one routine that binds them to
 * their table IDs. The second function hands that routine over as a pointer, so the binding itself
 * happens when the core group's registrations are carried out.
 */
#include "model/measurements/import/Quarvo_MeasurementsImportClasses.h"

#include "core/TY_ClassIDTable.h"
#include "model/measurements/import/TYClass_ImportObjectGroup.h"
#include "model/measurements/import/TYClass_YMesImport.h"
#include "model/measurements/import/TYClass_YMesImportLinks.h"
#include "model/measurements/import/TYClass_YMesImportRecordInfo.h"

void RegisterQuarvoMeasurementsImportClasses()
{
    // Each class needs a line of its own, since nothing here derives the list: a new persistent
    // class of these imports, a child item's class included, has to be added by hand.
    EnsureQuarvoTableClass<TYClass_YMesImportRecordInfo>();
    EnsureQuarvoTableClass<TYClass_YMesImportRecordValueInfo>();
    EnsureQuarvoTableClass<TYClass_YMesImportRecordValueInfos>();
    EnsureQuarvoTableClass<TYClass_YMesImport>();
    EnsureQuarvoTableClass<TYClass_YMesImportDataSource>();
    EnsureQuarvoTableClass<TYClass_YMesImportDataSourceLDM>();
    EnsureQuarvoTableClass<TYClass_YMesImportMesPointLink>();
    EnsureQuarvoTableClass<TYClass_YMesImportParameterLink>();
    EnsureQuarvoTableClass<TYClass_YMesImportOptions>();
    EnsureQuarvoTableClass<TYClass_YMesImportOptionsValidation>();
    EnsureQuarvoTableClass<TYClass_YMesImportOptionsRecords>();
    EnsureQuarvoTableClass<TYClass_StringSearchID>();
    EnsureQuarvoTableClass<TYClass_StringSearchIDs>();
    EnsureQuarvoTableClass<TYClass_MesImportParam>();
    EnsureQuarvoTableClass<TYClass_MesImportParams>();
    EnsureQuarvoTableClass<TYClass_MesImportInvid>();
    EnsureQuarvoTableClass<TYClass_MesImportInvids>();
    EnsureQuarvoTableClass<TYClass_MesImportOptions>();
    EnsureQuarvoTableClass<TYClass_MesImport>();
    EnsureQuarvoTableClass<TYClass_MesImportInvidlist>();
    EnsureQuarvoTableClass<TYClass_ImportObjectGroup>();
    EnsureQuarvoTableClass<TYClass_ImportObjectGroupDataSource>();
    EnsureQuarvoTableClass<TYClass_ImportObjectGroupObjectLink>();
    EnsureQuarvoTableClass<TYClass_ImportObjectGroupOptions>();
}

void AddQuarvoMeasurementsImportClassRegistration()
{
    // Only the address is passed; no class is bound by this call itself.
    AddQuarvoClassRegistration(qcg_Core, &RegisterQuarvoMeasurementsImportClasses);
}
