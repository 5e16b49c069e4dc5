/*
 * Names the classes of the XML export to the class registry. Registration takes two steps:
 * AddQuarvoXmlExportClassRegistration only hands the address of RegisterQuarvoXmlExportClasses to
 * the group qcg_Classes, and the classes are entered when that function is called. Including the
 * header alone registers nothing.
 */
#include "model/xmlexport/Quarvo_XmlExportClasses.h"

#include "core/TY_ClassIDTable.h"
#include "core/TY_ClassRegistry.h"
#include "model/xmlexport/TYClass_PublicationMethodExportXML.h"
#include "model/xmlexport/TYClass_XML_Template.h"

void RegisterQuarvoXmlExportClasses()
{
    // The class is a template argument, so there is no table to loop over: a new class of the XML
    // templates or export options needs its own line here. The publication method at the end is
    // registered along with the template and option classes it works with.
    EnsureQuarvoTableClass<TYClass_XML_TransformItem_Table>();
    EnsureQuarvoTableClass<TYClass_XML_TransformItem_SingleLayerQuery>();
    EnsureQuarvoTableClass<TYClass_XML_TransformItem_SingleLayerQuerys>();
    EnsureQuarvoTableClass<TYClass_XML_TransformItem_SLQ>();
    EnsureQuarvoTableClass<TYClass_XML_TransformItem_Macro>();
    EnsureQuarvoTableClass<TYClass_XML_Documents>();
    EnsureQuarvoTableClass<TYClass_XML_TemplateConfig>();
    EnsureQuarvoTableClass<TYClass_XML_TransformItem_ColorSEP3>();
    EnsureQuarvoTableClass<TYClass_XML_TransformNode>();
    EnsureQuarvoTableClass<TYClass_XML_TransformNodes>();
    EnsureQuarvoTableClass<TYClass_XML_TransformItem>();
    EnsureQuarvoTableClass<TYClass_XML_Attribute>();
    EnsureQuarvoTableClass<TYClass_XML_Attributes>();
    EnsureQuarvoTableClass<TYClass_XML_Node>();
    EnsureQuarvoTableClass<TYClass_XML_Nodes>();
    EnsureQuarvoTableClass<TYClass_XML_Document>();
    EnsureQuarvoTableClass<TYClass_XML_TransformItem_Simple>();
    EnsureQuarvoTableClass<TYClass_XML_KeyListConfig>();
    EnsureQuarvoTableClass<TYClass_XML_TransformItem_Coord>();
    EnsureQuarvoTableClass<TYClass_XML_ExportError>();
    EnsureQuarvoTableClass<TYClass_XML_ExportErrorList>();
    EnsureQuarvoTableClass<TYClass_XML_TransformItem_GeneseSEP3>();
    EnsureQuarvoTableClass<TYClass_XML_TransformItem_WKTCoords>();
    EnsureQuarvoTableClass<TYClass_XML_TransformItem_TreeMatch>();
    EnsureQuarvoTableClass<TYClass_XML_ExportOptionsFile>();
    EnsureQuarvoTableClass<TYClass_XML_ExportTargetOptions>();
    EnsureQuarvoTableClass<TYClass_XML_ExportLogOptions>();
    EnsureQuarvoTableClass<TYClass_XML_ExportOptions>();
    EnsureQuarvoTableClass<TYClass_PublicationMethodExportXML>();
}

void AddQuarvoXmlExportClassRegistration()
{
    // Passes the function itself, not its result; no class is entered by this call's argument.
    AddQuarvoClassRegistration(qcg_Classes, &RegisterQuarvoXmlExportClasses);
}
