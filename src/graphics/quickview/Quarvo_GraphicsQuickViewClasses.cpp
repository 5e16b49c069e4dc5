/*
 * Connects the graphic document to the quick view: it fills two tables of callbacks, one for the
 * document and one for its elements, and enters the quick view's classes in the registry. Control
 * starts at the registration function that is handed to the core; it enters the classes first and
 * installs the callbacks last. The callbacks keep no state of their own: each gets its document,
 * setting or reference list as an argument and either wraps the document in a GraphicQuickView
 * made for the call or works on the object directly.
 */
#include "graphics/quickview/Quarvo_GraphicsQuickViewClasses.h"

#include "core/TY_ClassIDTable.h"
#include "core/TY_ClassRegistry.h"
#include "graphics/document/TYClass_Graphic.h"
#include "graphics/quickview/TQuarvoGraphicQuickView.h"
#include "graphics/quickview/TYClass_FavouredLayouts.h"
#include "graphics/quickview/TYClass_QVCClasses.h"
#include "graphics/quickview/TYClass_QVLayouts.h"

namespace {

// One line per offered class that is a quick-view setting: its caption and
// ID, its image (the tree line's where it has none).
void ListLayoutClasses(const TYClass_Graphic& Layout, QStringList& List)
{
    // A layout without a quick-view configuration has nothing to offer, so the list stays as the
    // caller passed it.
    const TYClass_GraphicQVConfig* config = QViewConfig(Layout);
    if (!config) return;
    const TYClass_GraphicQVClasses* classes = config->GraphicQVClasses();
    for (int i = 0; i < classes->Count(); ++i) {
        const auto* item = classes->At<TYClass_GraphicQVClass>(i);
        if (!item) continue;
        QString name;
        // Stays -1 when the lookup gives no image; 0 is a usable image index, which is why the
        // choice below tests for >= 0.
        qint32 image = -1;
        const TY_ClassInfo* info = GetQuarvoClassInfo(item->QVClassID(), name, image);
        // An ID for which no class information is found, or whose class does not descend from
        // TYClass_QVC_Elementar, gets no line, so the list can be shorter than the collection.
        if (!info || !info->InheritsFrom(TYClass_QVC_Elementar::QClass)) continue;
        // A class with the caption Scale and the ID 700 gives "Scale [700]"; the ID keeps classes
        // with equal captions apart.
        TY_Quarvo::TabList_AddListItem(
            List, name + QStringLiteral(" [") + QString::number(item->QVClassID()) + QLatin1Char(']'),
            image >= 0 ? image : kQVLayoutClassTreeLineImage);
    }
}

}  // namespace

// Both setters are static, so the callbacks serve every document and element rather than one
// instance. Each table is filled completely as a local before it is moved in.
void InstallQuarvoGraphicsQuickViewService()
{
    TYClass_Graphic::TQuickViewService service;
    service.RefreshClasses = [](TYClass_Graphic& Graphic) {
        GraphicQuickView(Graphic).QView_RefreshClasses();
    };
    // The const document selects the const overload of GraphicQuickView, on which only const
    // operations such as QView_FindQVClassHandler can be called.
    service.GetQVClassHandler = [](const TYClass_Graphic& Graphic, TY_Quarvo* Config) {
        return GraphicQuickView(Graphic).QView_FindQVClassHandler(Config);
    };
    // QView_SelectorInstanceByName is not a const member, so the const overload would not compile
    // here; the cast selects the other one.
    service.SelectorInstanceByName = [](const TYClass_Graphic& Graphic, const QString& Name) {
        return GraphicQuickView(const_cast<TYClass_Graphic&>(Graphic)).QView_SelectorInstanceByName(Name);
    };
    // Result and Changed are passed through by reference; the callback itself returns nothing, so
    // these two carry the whole answer.
    service.ReplaceSelectorContent = [](TYClass_Graphic& Graphic, const QString& Text, bool AsRTF,
                                        QString& Result, bool& Changed) {
        GraphicQuickView(Graphic).QView_ReplaceSelectorContent(Text, AsRTF, Result, Changed);
    };
    // Goes straight to the offered classes without a GraphicQuickView; a document without a
    // configuration adds no variables.
    service.AddCalculatedLocTypeVars = [](TYClass_Graphic& Graphic, TLTO_CalculatedLocTypeVars& Vars) {
        if (TYClass_GraphicQVConfig* config = QViewConfig(Graphic))
            config->GraphicQVClasses()->AddCalculatedLocTypeVars(Vars);
    };
    service.LayoutClasses = &ListLayoutClasses;
    // Answers false for null or a setting of another class, since the cast then gives null; the
    // caller learns from it that no scale was set.
    service.SetSitePlanScale = [](TY_Quarvo* Config, double MapScale, double MinX, double MinY,
                                  double StartStep) {
        auto* scale = dynamic_cast<TYClass_QVC_SiteplanScale*>(Config);
        if (!scale) return false;
        scale->SetParams(MapScale, MinX, MinY, StartStep);
        return true;
    };
    TYClass_Graphic::SetQuickViewService(std::move(service));

    TYClass_GraphicElementar::TQuickViewReferences references;
    // The interface names only TY_Quarvo, so the concrete list class is recovered here; an object
    // of another class is refused with false and nothing is added.
    references.Add = [](TY_Quarvo* References, const QString& Name, TY_Quarvo* Element, TY_Quarvo* Detail) {
        auto* list = QuarvoCast<TYClass_QVC_ElementReferences>(References);
        if (!list) return false;
        list->AddReference(Name, Element, Detail);
        return true;
    };
    // Two kinds of setting can carry an element reference and are tried in turn. For another
    // setting, or one whose reference is null, the answer is false and Element and Detail keep the
    // values the caller gave them, so they may be read only after true.
    references.OfConfig = [](const TY_Quarvo* Config, TY_Quarvo*& Element, TY_Quarvo*& Detail) {
        const TYClass_QVC_ElementReference* reference = nullptr;
        if (const auto* range = dynamic_cast<const TYClass_QVC_DataSeqRangeSelElement*>(Config))
            reference = range->QVC_ElementReference();
        else if (const auto* text = dynamic_cast<const TYClass_QVC_TextSelElement*>(Config))
            reference = text->QVC_ElementReference();
        if (!reference) return false;
        Element = reference->FElementarReference;
        Detail = reference->FDetailReference;
        return true;
    };
    TYClass_GraphicElementar::SetQuickViewReferences(std::move(references));
}

// A document made before this has run lacks its quick-view configuration, which is why the test
// fixture makes its document again afterwards. Each line names only the type; no ID is passed.
void RegisterQuarvoGraphicsQuickViewClasses()
{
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
    // Comes last, so that the classes the callbacks create, cast to and list are registered before
    // a document can reach them.
    InstallQuarvoGraphicsQuickViewService();
}

void AddQuarvoGraphicsQuickViewClassRegistration()
{
    // Hands over the function instead of calling it, so no class is entered at this point; the
    // test fixture calls RegisterQuarvoClasses right after this for that purpose.
    AddQuarvoClassRegistration(qcg_Classes, &RegisterQuarvoGraphicsQuickViewClasses);
}
