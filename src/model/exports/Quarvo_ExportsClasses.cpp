/*
 * Makes the export classes known in two stages. AddQuarvoExportsClassRegistration only hands a
 * function pointer to the qcg_Classes group; the classes themselves are entered when
 * RegisterQuarvoExportsClasses is called through it. Code that needs one of these classes from the
 * table must therefore come after that second stage.
 */
#include "model/exports/Quarvo_ExportsClasses.h"

#include "core/TY_ClassIDTable.h"
#include "core/TY_ClassRegistry.h"
#include "model/exports/TYClass_PublicationElementSaveData.h"
#include "model/exports/TYClass_PublicationMethodExportAGS.h"
#include "model/exports/TYClass_PublicationMethodExportMES.h"
#include "model/exports/TYClass_PublicationMethodExportSEP.h"
#include "model/exports/TYClass_PublicationMethodSendData.h"
#include "model/exports/TYClass_QueryMethod_DatabaseExports.h"

void RegisterQuarvoExportsClasses()
{
    EnsureQuarvoTableClass<TYClass_PublicationMethodExportAGS>();
    EnsureQuarvoTableClass<TYClass_ExportOptions_Excel>();
    EnsureQuarvoTableClass<TYClass_ExportOptions_Access>();
    EnsureQuarvoTableClass<TYClass_ExportOptions_CSV>();
    EnsureQuarvoTableClass<TYClass_PublicationMethodExportMES>();
    EnsureQuarvoTableClass<TYClass_PublicationMethodExportSEP>();
    EnsureQuarvoTableClass<TYClass_PublicationMethodSendData>();
    EnsureQuarvoTableClass<TYClass_PublicationElementSaveData>();
    EnsureQuarvoTableClass<TYClass_PublicationMethodExportGroundDescriptions>();
    EnsureQuarvoTableClass<TYClass_PublicationMethodUnzipDataSequences>();
    EnsureQuarvoTableClass<TYClass_PublicationElementExportGroundDesc>();
    EnsureQuarvoTableClass<TYClass_PublicationElementUnzipDataSequences>();
    // The frame key goes through a registration call of its own. It is the same QClass that the
    // save step returns from GetExecuteOptionsClass, so a change of one needs a change of the
    // other.
    RegisterQuarvoFrameKeyClass(TYFrame_PublicationElementSaveData_Options::QClass);
}

void AddQuarvoExportsClassRegistration()
{
    AddQuarvoClassRegistration(qcg_Classes, &RegisterQuarvoExportsClasses);
}
