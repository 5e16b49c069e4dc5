/*
 * Registers the persistent classes that a graphic document's standard elements are made of, so
 * that objects can be created from class IDs. One routine holds the whole list: the drawable
 * elements, the legend, link, web configuration and picture classes, and at the end two frame
 * classes. The other routine hands the address of the first to the class registration under
 * qcg_Classes. Adding it there registers none of the classes yet; that happens when the
 * registration calls the routine.
 */
#include "graphics/document/elements/Quarvo_GraphicsStandardElementClasses.h"

#include "core/TY_ClassIDTable.h"
#include "core/TY_ClassRegistry.h"
#include "graphics/document/elements/Quarvo_StandardElements.h"
#include "graphics/document/elements/TYClass_DrawCircle.h"
#include "graphics/document/elements/TYClass_DrawGraphicLegend.h"
#include "graphics/document/elements/TYClass_DrawLine.h"
#include "graphics/document/elements/TYClass_DrawPicture.h"
#include "graphics/document/elements/TYClass_DrawPolyLine.h"
#include "graphics/document/elements/TYClass_DrawRectangle.h"
#include "graphics/document/elements/TYClass_DrawSymbol.h"
#include "graphics/document/elements/TYClass_DrawText.h"
#include "graphics/document/elements/TYClass_DrawVarPicture.h"
#include "graphics/document/elements/TYClass_DrawVarText.h"
#include "graphics/document/elements/TYClass_GraphicLegend.h"
#include "graphics/document/elements/TYClass_LinkMapItems.h"
#include "graphics/document/elements/TYClass_Picture.h"
#include "graphics/document/elements/TYClass_UserPolyLine.h"
#include "graphics/document/elements/TYClass_YLConditionLinks.h"
#include "graphics/document/elements/TYClass_YLGraphicWebConfig.h"
#include "graphics/document/elements/TYClass_YLLink.h"

// A new persistent class needs a line here and its header among the includes, because each class
// is named at compile time and nothing here collects classes by itself. The ten element classes in
// the table behind StandardElementKind are listed here too, so a new element means an entry in
// both places. TYClass_ValueCurveFigure is left out because it is created by its C++ type and
// never stored.
void RegisterQuarvoGraphicsStandardElementClasses()
{
    EnsureQuarvoTableClass<TYClass_DrawRectangle>();
    EnsureQuarvoTableClass<TYClass_DrawText>();
    EnsureQuarvoTableClass<TYClass_DrawLine>();
    EnsureQuarvoTableClass<TYClass_DrawPolyLine>();
    EnsureQuarvoTableClass<TYClass_UserPolyLine>();
    EnsureQuarvoTableClass<TYClass_SymbolText>();
    EnsureQuarvoTableClass<TYClass_LegendSymbols>();
    EnsureQuarvoTableClass<TYClass_LegendItem>();
    EnsureQuarvoTableClass<TYClass_LegendItems>();
    EnsureQuarvoTableClass<TYClass_LegendItemStructure>();
    EnsureQuarvoTableClass<TYClass_LegendOptions>();
    EnsureQuarvoTableClass<TYClass_GraphicLegend>();
    EnsureQuarvoTableClass<TYClass_DrawGraphicLegend>();
    EnsureQuarvoTableClass<TYClass_DrawCircle>();
    EnsureQuarvoTableClass<TYClass_DrawEllipse>();
    EnsureQuarvoTableClass<TYClass_DrawSymbol>();
    EnsureQuarvoTableClass<TYClass_YLTextRenderOptions>();
    // Not drawable itself, but written as a child of its line or polyline whenever it holds
    // values, so it needs an ID like the elements.
    EnsureQuarvoTableClass<TYClass_GraphicElementAttributes>();
    // The portal links, condition links, link maps and web configuration.
    EnsureQuarvoTableClass<TYClass_YLObjectID>();
    // Singular and plural names are distinct C++ types, so each takes its own call; one does not
    // cover the other.
    EnsureQuarvoTableClass<TYClass_YLObjectIDs>();
    EnsureQuarvoTableClass<TYClass_YLQueryParam>();
    EnsureQuarvoTableClass<TYClass_YLQueryParams>();
    EnsureQuarvoTableClass<TYClass_YLQuery>();
    EnsureQuarvoTableClass<TYClass_YLQueries>();
    EnsureQuarvoTableClass<TYClass_YLQLSettingParam>();
    EnsureQuarvoTableClass<TYClass_YLQLSettingParams>();
    EnsureQuarvoTableClass<TYClass_YLQLSetting>();
    EnsureQuarvoTableClass<TYClass_YLQLSettings>();
    EnsureQuarvoTableClass<TYClass_YLGetPortalPage>();
    EnsureQuarvoTableClass<TYClass_YLGoToPage>();
    EnsureQuarvoTableClass<TYClass_YLGoToURL>();
    EnsureQuarvoTableClass<TYClass_YLGetPortalReport>();
    EnsureQuarvoTableClass<TYClass_YLShowDocument>();
    EnsureQuarvoTableClass<TYClass_YLGetPortalData>();
    EnsureQuarvoTableClass<TYClass_YLLinkParams>();
    EnsureQuarvoTableClass<TYClass_YLLink>();
    EnsureQuarvoTableClass<TYClass_YLConditionLink>();
    EnsureQuarvoTableClass<TYClass_YLConditionLinks>();
    EnsureQuarvoTableClass<TYClass_YLPortalLink>();
    EnsureQuarvoTableClass<TYClass_LinkMapItem>();
    EnsureQuarvoTableClass<TYClass_LinkMapItems>();
    EnsureQuarvoTableClass<TYClass_WebCacheConfig>();
    EnsureQuarvoTableClass<TYClass_YLGraphicWebConfig>();
    EnsureQuarvoTableClass<TYClass_YLGraphicPortalConfig>();
    EnsureQuarvoTableClass<TYClass_DrawVarText>();
    // The picture model.
    EnsureQuarvoTableClass<TYClass_PictureEffectShadow>();
    EnsureQuarvoTableClass<TYClass_PictureEffectColoring>();
    EnsureQuarvoTableClass<TYClass_PictureEffectVignette>();
    EnsureQuarvoTableClass<TYClass_PictureEffectTransparency>();
    EnsureQuarvoTableClass<TYClass_PictureEffects>();
    EnsureQuarvoTableClass<TYClass_PictureCreateFromURL>();
    EnsureQuarvoTableClass<TYClass_PictureDataSource>();
    EnsureQuarvoTableClass<TYClass_PictureDrawOptions>();
    EnsureQuarvoTableClass<TYClass_Picture>();
    EnsureQuarvoTableClass<TYClass_DrawPicture>();
    EnsureQuarvoTableClass<TYClass_DrawVarPicture>();
    // These two go through another call, which takes the class descriptor QClass as a run-time
    // argument instead of the type as a template argument.
    RegisterQuarvoFrameKeyClass(TYFrame_YLConditionLink_Simple::QClass);
    RegisterQuarvoFrameKeyClass(TYFrame_YLConditionLink_NameOnly::QClass);
}

void AddQuarvoGraphicsStandardElementClassRegistration()
{
    // Only the function's address is passed, so the call order within the list above stays in one
    // place.
    AddQuarvoClassRegistration(qcg_Classes, &RegisterQuarvoGraphicsStandardElementClasses);
}
