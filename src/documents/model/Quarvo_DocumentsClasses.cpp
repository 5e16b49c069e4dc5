/*
 * Passes the archive model's classes one by one to EnsureQuarvoTableClass. No ID is written here,
 * unlike the test object's RegisterQuarvoClass call with 60001. The documents test fixture calls
 * this after RegisterQuarvoTablesClasses, on a fresh registry.
 */
#include "documents/model/Quarvo_DocumentsClasses.h"

#include "core/TY_ClassIDTable.h"
#include "documents/model/TYClass_ADC_NewDocument.h"
#include "documents/model/TYClass_DocumentImportRules.h"
#include "documents/model/TYClass_DocumentsOfObject.h"

void RegisterQuarvoDocumentsClasses()
{
    EnsureQuarvoTableClass<TYClass_ADC_NewDocument>();
    EnsureQuarvoTableClass<TYClass_DocImportDepth>();
    EnsureQuarvoTableClass<TYClass_DocImportDepths>();
    EnsureQuarvoTableClass<TYClass_DocumentImportRegExStandard>();
    EnsureQuarvoTableClass<TYClass_DocumentImportRegExStandards>();
    EnsureQuarvoTableClass<TYClass_ADC_NewRTFTemplate>();
    EnsureQuarvoTableClass<TYClass_DocumentLinksChangeInfo>();
    EnsureQuarvoTableClass<TYClass_DocumentStructureNode>();
    EnsureQuarvoTableClass<TYClass_DocumentStructureNodes>();
    EnsureQuarvoTableClass<TYClass_DocumentStructure>();
}
