/*
 * Binds the persistent classes of the graphic document to the class ID table in one routine, which
 * then registers the four frame keys and installs the picture documents. The second function does
 * none of this itself: it hands the address of the first to the class registration, through which
 * the start-up gets it to run. No state is kept here, so the whole effect lies in what the called
 * functions record.
 */
#include "graphics/document/Quarvo_GraphicsDocumentClasses.h"

#include "graphics/document/Quarvo_GraphicPictureDocuments.h"

#include "core/TY_ClassIDTable.h"
#include "core/TY_ClassRegistry.h"
#include "graphics/document/TYClass_Graphic.h"
#include "graphics/document/TYClass_GraphicExtConfig.h"
#include "graphics/document/TYClass_GraphicGroup.h"
#include "graphics/document/TYClass_GraphicIO.h"
#include "graphics/document/layoutlists/TYClass_LayoutReferenceList.h"

// The template takes one class at a time, so a further persistent class of the document needs a
// line of its own here; nothing in this routine derives it from a collection that holds it.
void RegisterQuarvoGraphicsDocumentClasses()
{
    EnsureQuarvoTableClass<TYClass_Graphic>();
    EnsureQuarvoTableClass<TYClass_GraphicObjects>();
    EnsureQuarvoTableClass<TYClass_GraphicGroup>();
    EnsureQuarvoTableClass<TYClass_GraphicObjectLink>();
    EnsureQuarvoTableClass<TYClass_Layer>();
    EnsureQuarvoTableClass<TYClass_Layers>();
    EnsureQuarvoTableClass<TYClass_GraphicLayers>();
    EnsureQuarvoTableClass<TYClass_GraphicIO>();
    EnsureQuarvoTableClass<TYClass_LayoutCollection>();
    EnsureQuarvoTableClass<TYClass_LayoutList>();
    EnsureQuarvoTableClass<TYClass_LayoutListPicture>();
    EnsureQuarvoTableClass<TYClass_LayoutListPictures>();
    EnsureQuarvoTableClass<TYClass_NamedIDList>();
    EnsureQuarvoTableClass<TYClass_LayoutGroups>();
    EnsureQuarvoTableClass<TYClass_LayoutReports>();
    EnsureQuarvoTableClass<TYClass_LayoutGroup>();
    EnsureQuarvoTableClass<TYClass_LayoutReport>();
    EnsureQuarvoTableClass<TYClass_LayoutLists>();
    EnsureQuarvoTableClass<TYClass_LayoutReference>();
    EnsureQuarvoTableClass<TYClass_LayoutReferences>();
    EnsureQuarvoTableClass<TYClass_LayoutReferenceList>();
    EnsureQuarvoTableClass<TYClass_LayoutReferenceLists>();
    EnsureQuarvoTableClass<TYClass_MultiSelectedObjects>();
    EnsureQuarvoTableClass<TYClass_MultiObjectsGrp>();
    EnsureQuarvoTableClass<TYClass_MultiAnchorsGrp>();
    EnsureQuarvoTableClass<TYClass_GraphicAttributes>();
    EnsureQuarvoTableClass<TYClass_ObjectTypeDescription>();
    EnsureQuarvoTableClass<TYClass_GraphicUnitSystems>();
    EnsureQuarvoTableClass<TYClass_GraphicExtConfig>();
    EnsureQuarvoTableClass<TYClass_GraphicLayoutOverviewConfig>();
    EnsureQuarvoTableClass<TYClass_EmbeddedLayoutsConfig>();
    EnsureQuarvoTableClass<TYClass_EmbeddedLayouts>();
    EnsureQuarvoTableClass<TYClass_EmbeddedLayout>();
    EnsureQuarvoTableClass<TYClass_EmbeddedLayoutLayer>();
    // Frame keys take another route: their class info (QClass) is passed to a plain function
    // instead of a template argument.
    RegisterQuarvoFrameKeyClass(TYFrame_GraphicReadOnly::QClass);
    RegisterQuarvoFrameKeyClass(TYFrame_GraphicLayout::QClass);
    RegisterQuarvoFrameKeyClass(TYFrame_SimpeGroupPos::QClass);
    RegisterQuarvoFrameKeyClass(TYFrame_ComplexGroupPos::QClass);
    // The pictures of the elements show graphic documents through it.
    InstallQuarvoGraphicPictureDocuments();
}

void AddQuarvoGraphicsDocumentClassRegistration()
{
    // Only the address is passed, so the routine has to stay a function without parameters.
    AddQuarvoClassRegistration(qcg_Classes, &RegisterQuarvoGraphicsDocumentClasses);
}
