#include "model/exports/Quarvo_ExportsClasses.h"

#include "core/TY_ClassIDTable.h"
#include "core/TY_ClassRegistry.h"
#include "model/exports/TYClass_PublicationMethodExportAGS.h"
#include "model/exports/TYClass_PublicationMethodExportSEP.h"

void RegisterQuarvoExportsClasses()
{
    EnsureQuarvoTableClass<TYClass_PublicationMethodExportAGS>();
    EnsureQuarvoTableClass<TYClass_PublicationMethodExportSEP>();
}

void AddQuarvoExportsClassRegistration()
{
    AddQuarvoClassRegistration(qcg_Classes, &RegisterQuarvoExportsClasses);
}
