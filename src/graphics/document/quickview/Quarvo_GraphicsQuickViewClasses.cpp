/*
 * Makes the quick-view classes known to the class registry and gives the document its way into the
 * quick-view role. The second function enters the first as a registration step under qcg_Classes;
 * when that step runs, it ensures the classes and then installs the service in TYClass_Graphic.
 * The service is a set of functions without state of their own: each receives the document it
 * works on and passes the call to that document's quick-view methods or to its configuration.
 */
#include "graphics/document/quickview/Quarvo_GraphicsQuickViewClasses.h"

#include "core/TY_ClassIDTable.h"
#include "core/TY_ClassRegistry.h"
#include "graphics/document/TYClass_Graphic.h"
#include "graphics/document/quickview/TYClass_FavouredLayouts.h"
#include "graphics/document/quickview/TYClass_QVCClasses.h"
#include "graphics/document/quickview/TYClass_QVLayouts.h"

void RegisterQuarvoGraphicsQuickViewClasses()
{
    // The classes are named by type alone, with no ID at the call, unlike RegisterQuarvoClass,
    // which is given one. The shared axis bases are listed as well as the classes for single axes.
    EnsureQuarvoTableClass<TYClass_GraphicQVConfig>();
    EnsureQuarvoTableClass<TYClass_GraphicQVClasses>();
    EnsureQuarvoTableClass<TYClass_GraphicQVClass>();
    EnsureQuarvoTableClass<TYClass_QVConfigs>();
    EnsureQuarvoTableClass<TYClass_QVC_Elementar>();
    EnsureQuarvoTableClass<TYClass_QVC_ElementReference>();
    EnsureQuarvoTableClass<TYClass_QVC_ElementReferences>();
    EnsureQuarvoTableClass<TYClass_QVC_AxisParamBase>();
    EnsureQuarvoTableClass<TYClass_QVC_AxisRangeBase>();
    EnsureQuarvoTableClass<TYClass_QVC_AxisScale>();
    EnsureQuarvoTableClass<TYClass_QVC_TextSelElement>();
    EnsureQuarvoTableClass<TYClass_QVC_DataSeqRangeSelElement>();
    EnsureQuarvoTableClass<TYClass_QVC_SelectionSelElement>();
    EnsureQuarvoTableClass<TYClass_QVC_PrintPageStartNumber>();
    EnsureQuarvoTableClass<TYClass_QVC_ScaleParamsHorScale>();
    EnsureQuarvoTableClass<TYClass_QVC_ScaleParamsVerScale>();
    EnsureQuarvoTableClass<TYClass_QVC_MFrameStartElevation>();
    EnsureQuarvoTableClass<TYClass_QVC_TimeLineStartRelative>();
    EnsureQuarvoTableClass<TYClass_QVC_TimeLineAxisRange>();
    EnsureQuarvoTableClass<TYClass_QVC_TimeLineLeftAxisParam>();
    EnsureQuarvoTableClass<TYClass_QVC_TimeLineRightAxisParam>();
    EnsureQuarvoTableClass<TYClass_QVC_XAxisParam>();
    EnsureQuarvoTableClass<TYClass_QVC_YAxisParam>();
    EnsureQuarvoTableClass<TYClass_QVC_XAxisRange>();
    EnsureQuarvoTableClass<TYClass_QVC_YAxisRange>();
    EnsureQuarvoTableClass<TYClass_QVC_XAxisScale>();
    EnsureQuarvoTableClass<TYClass_QVC_YAxisScale>();
    EnsureQuarvoTableClass<TYClass_QVC_TimeLineYAxisScaleLeft>();
    EnsureQuarvoTableClass<TYClass_QVC_TimeLineYAxisScaleRight>();
    EnsureQuarvoTableClass<TYClass_QVC_TimeLineTimeAxisScale>();
    EnsureQuarvoTableClass<TYClass_QVC_TimeLine_Wizzard>();
    EnsureQuarvoTableClass<TYClass_QVC_Coordinates>();
    EnsureQuarvoTableClass<TYClass_QVC_Layers>();
    EnsureQuarvoTableClass<TYClass_QVC_ListComparison>();
    EnsureQuarvoTableClass<TYClass_QVC_MesProgram>();
    EnsureQuarvoTableClass<TYClass_QVC_SiteplanScale>();
    EnsureQuarvoTableClass<TYClass_QVC_MapRotation>();
    EnsureQuarvoTableClass<TYClass_QVC_Layout>();
    EnsureQuarvoTableClass<TYClass_QVC_Scales>();
    EnsureQuarvoTableClass<TYClass_QVC_Texts>();
    EnsureQuarvoTableClass<TYClass_QVC_Reports>();
    EnsureQuarvoTableClass<TYClass_QVC_TimeLines>();
    EnsureQuarvoTableClass<TYClass_QVC_XYChart>();
    EnsureQuarvoTableClass<TYClass_QVC_SchoellerChart>();
    EnsureQuarvoTableClass<TYClass_QVC_Selections>();
    EnsureQuarvoTableClass<TYClass_QVC_Siteplan>();
    EnsureQuarvoTableClass<TYClass_QVC_RUZA>();
    EnsureQuarvoTableClass<TYClass_QVConfigTree>();
    EnsureQuarvoTableClass<TYClass_QVLayout>();
    EnsureQuarvoTableClass<TYClass_QVLayoutFolder>();
    EnsureQuarvoTableClass<TYClass_QVLayouts>();
    EnsureQuarvoTableClass<TYClass_QVLayoutFolderObjects>();
    EnsureQuarvoTableClass<TYClass_QVLayoutFolders>();
    EnsureQuarvoTableClass<TYClass_QVLayoutsConfig>();
    EnsureQuarvoTableClass<TYClass_FavouredLayout>();
    EnsureQuarvoTableClass<TYClass_FavouredLayouts>();
    EnsureQuarvoTableClass<TYClass_FavouredQueryLayouts>();
    // The five functions are matched to the service by position, so their order here has to follow
    // its declaration. None captures anything, so they stay usable after this function returns,
    // and a repeated registration installs functions that do the same.
    TYClass_Graphic::SetQuickViewService(
        {[](TYClass_Graphic& Graphic) { Graphic.QView_RefreshClasses(); },
         [](const TYClass_Graphic& Graphic, TY_Quarvo* Config) {
             return Graphic.QView_FindQVClassHandler(Config);
         },
         [](const TYClass_Graphic& Graphic, const QString& Name) {
             // The service hands over a const document, and the cast lets a non-const method be
             // called on it. That is valid only while the document object itself was not created
             // const.
             return const_cast<TYClass_Graphic&>(Graphic).QView_SelectorInstanceByName(Name);
         },
         [](TYClass_Graphic& Graphic, const QString& Text, bool AsRTF, QString& Result, bool& Changed) {
             // Result and Changed are references passed straight through, so the caller sees
             // whatever the document's method writes to them.
             Graphic.QView_ReplaceSelectorContent(Text, AsRTF, Result, Changed);
         },
         [](TYClass_Graphic& Graphic, TLTO_CalculatedLocTypeVars& Vars) {
             // A document without a quick-view configuration adds nothing, and Vars stays as the
             // caller passed it.
             if (TYClass_GraphicQVConfig* config = QViewConfig(Graphic))
                 config->GraphicQVClasses()->AddCalculatedLocTypeVars(Vars);
         }});
}

void AddQuarvoGraphicsQuickViewClassRegistration()
{
    // Hands over the function's address instead of calling it, so the classes are registered along
    // with the others of that group.
    AddQuarvoClassRegistration(qcg_Classes, &RegisterQuarvoGraphicsQuickViewClasses);
}
