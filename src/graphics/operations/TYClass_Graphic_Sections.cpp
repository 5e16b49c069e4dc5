// The document's work with its cross sections and site plans: which layers
// belong to them, showing, ordering and breaking them off, finishing the
// section work, the TIN layers projected into the main section, legends
// broken up into plain elements and the map pictures of the frames. The
// questions the document answers for its elements go through the service
// installed here (SectionsServiceOfOperations).
#include "graphics/operations/TQuarvoGraphicOperations.h"

#include "core/TY_ValueLists.h"
#include "data/database/TYClass_ProjectParams.h"
#include "foundation/config/EXT_INIT.h"
#include "gis/TYClass_WorldPoints3D.h"
#include "graphics/basic/TWO_System.h"
#include "graphics/basic/TYClass_GraphicBasic.h"
#include "graphics/basic/TYClass_GraphicPage.h"
#include "graphics/basic/TYClass_PolyPoints.h"
#include "graphics/basic/TYClass_SignOutLine.h"
#include "graphics/document/TYClass_Graphic.h"
#include "graphics/document/TYClass_GraphicGroup.h"
#include "graphics/document/editing/TQuarvoGraphicEditing.h"
#include "graphics/document/elements/TYClass_DrawPolyLine.h"
#include "graphics/logs/TYClass_SectionScenes.h"
#include "graphics/logs/section/TYClass_Section.h"
#include "graphics/logs/section/TYClass_SectionLayerInfos.h"
#include "graphics/logs/section/TYClass_SectionPoints.h"
#include "graphics/logs/siteplan/TYClass_SitePlan.h"
#include "graphics/logs/siteplan/TYClass_SitePlanObjects.h"
#include "graphics/operations/Quarvo_GraphicsOperationsClasses.h"

namespace {

// Collects the main section or site plan and its subordinate ones into lists with the main one
// first, and answers the document's questions by walking these lists to the first match.
// InstallSectionsService hands those functions to the document class, so the document can call
// them without knowing them. The methods of TQuarvoGraphicOperations work on FGraphic: arranging,
// visibility and breaking off go through the layer numbers a section or plan reports, so these
// must be read while its objects still exist. Layer import, legends and map pictures work on the
// document's element list instead.
constexpr quint16 kSectionPolyLineClassID = 115;
constexpr quint16 kSectionPolyLineStyle = 32;
constexpr quint32 kBreakUpLegendStep = 2693;
// The quick view's scale class of a site plan.
constexpr quint16 kQVCSiteplanScaleClassID = 1076;

// Null when the document has no master section or it is of another class; callers test for it.
TYClass_Section* MainSection(const TYClass_Graphic& Doc)
{
    return dynamic_cast<TYClass_Section*>(Doc.MasterCross());
}

// A list of another class, or none, gives an empty vector, so callers can loop without a check.
std::vector<TYClass_Section*> SubSectionsOf(const TYClass_Graphic& Doc)
{
    const auto* list = dynamic_cast<const TYClass_Sections*>(Doc.SubSections());
    return list ? list->Sections() : std::vector<TYClass_Section*>();
}

// The main cross section first, then the sub-sections in their order.
std::vector<TYClass_Section*> AllSections(const TYClass_Graphic& Doc)
{
    std::vector<TYClass_Section*> all;
    if (TYClass_Section* main = MainSection(Doc)) all.push_back(main);
    for (TYClass_Section* s : SubSectionsOf(Doc))
        all.push_back(s);
    return all;
}

TYClass_SitePlan* MainSitePlan(const TYClass_Graphic& Doc)
{
    return dynamic_cast<TYClass_SitePlan*>(Doc.MasterSitePlan());
}

// The main plan comes first, so it wins in SitePlanByName when a sub-plan bears the same name.
std::vector<TYClass_SitePlan*> AllSitePlans(const TYClass_Graphic& Doc)
{
    std::vector<TYClass_SitePlan*> all;
    if (TYClass_SitePlan* main = MainSitePlan(Doc)) all.push_back(main);
    if (const auto* list = dynamic_cast<const TYClass_Siteplans*>(Doc.SubSiteplans()))
        for (TYClass_SitePlan* p : list->Siteplans())
            all.push_back(p);
    return all;
}

// Works for sections and site plans alike, as both offer GetLayerNumbers. The numbers are copied
// out of a temporary ID list, so the result stays usable after the objects it came from are freed;
// both break-off methods depend on that.
template <class TDefinition>
std::vector<qint32> LayerNumbersOf(const TDefinition& Definition)
{
    QuarvoPtr<TYClass_IDList> numbers = TY_Quarvo::CreateRoot<TYClass_IDList>();
    Definition.GetLayerNumbers(*numbers);
    std::vector<qint32> layers;
    for (int i = 0; i < numbers->Count(); ++i)
        layers.push_back(qint32(numbers->GetID(i)));
    return layers;
}

// Moves the elements of one layer after the other in the order of the numbers. Whatever is not
// ardir_Forward goes backward. The rectangle handed to each call is not used afterwards, and the
// document is marked as changed even when Layers is empty.
void ArangeLayers(TYClass_Graphic& Doc, const std::vector<qint32>& Layers,
                  TQuarvoGraphicOperations::TArangeDirection Dir)
{
    for (qint32 layer : Layers) {
        TIntRect rect;
        if (Dir == TQuarvoGraphicOperations::ardir_Forward)
            GraphicEditing(Doc).OBJECTS_ArangeElementsForward(layer, rect);
        else
            GraphicEditing(Doc).OBJECTS_ArangeElementsBackward(*Doc.GraphicObjects(), layer, rect);
    }
    Doc.SetGraphicChanged();
}

// Numbers without a layer in the table are skipped. The layers themselves and the elements on them
// stay.
void ClearLayerMark(TYClass_Graphic& Doc, const std::vector<qint32>& Layers, int Mark)
{
    TYClass_Layers* layers = Doc.GraphicLayers()->Layers();
    for (qint32 number : Layers)
        if (TYClass_Layer* layer = layers->ByNumber(number)) layer->SetOption(Mark, false);
}

// The point lines of an ini section: a value after "name=", else the line.
QStringList TinLines(const TExtMemIniFile& Ini, const QString& Section)
{
    QStringList entries;
    Ini.ReadSectionValues(Section, entries);
    QStringList lines;
    for (const QString& e : entries) {
        const qsizetype eq = e.indexOf(u'=');
        // "P1=100 0 90" yields "100 0 90". A line without "=" is kept whole, and "100 0 90="
        // yields the part before the sign, as its value is empty.
        const QString value = eq < 0 ? QString() : e.mid(eq + 1).trimmed();
        lines.append(value.isEmpty() ? (eq < 0 ? e : e.left(eq)) : value);
    }
    return lines;
}

// The legend scene of the section whose element the legend is.
TYClass_SectionScene* LegendSceneOf(const TYClass_Section& Section, const TYClass_GraphicElementar& Legend)
{
    // Type and element name must both match, and the first such scene is taken. Null sends
    // LEGEND_BreakOff on to its way for plain legends.
    for (TYClass_SectionScene* scene : Section.SectionScenes()->Scenes())
        if (scene->SceneObjectType() == YLOT_DrawGraphicLegend &&
            scene->SceneElementNameIdent() == Legend.ElementName())
            return scene;
    return nullptr;
}

// ---- The service the document asks

bool SceneName(const TYClass_Graphic& Doc, qint32 SceneNumber, qint32 LayerNumber, QString& Name)
{
    // The service passes the scene before the layer, while FindSectionSceneName wants the layer
    // first. Both are qint32, so a mix-up would compile.
    for (const TYClass_Section* s : AllSections(Doc))
        if (s->FindSectionSceneName(LayerNumber, SceneNumber, Name)) return true;
    return false;
}

bool SubSectionsHaveObjects(const TYClass_Graphic& Doc)
{
    for (const TYClass_Section* s : SubSectionsOf(Doc))
        if (s->SectionObjects()->SchnittBrgC() > 0) return true;
    return false;
}

// Returned as the base class; LEGEND_BreakOff casts the answer back to TYClass_Section.
TY_Quarvo* SectionOfLayer(const TYClass_Graphic& Doc, qint32 LayerNumber)
{
    for (TYClass_Section* s : AllSections(Doc))
        if (s->SectionObjects()->IsLayerOfSection(LayerNumber)) return s;
    return nullptr;
}

// The main plan is left out by comparing pointers, so its own objects do not count.
bool SubSitePlansHaveObjects(const TYClass_Graphic& Doc)
{
    const std::vector<TYClass_SitePlan*> plans = AllSitePlans(Doc);
    const TYClass_SitePlan* main = MainSitePlan(Doc);
    for (const TYClass_SitePlan* p : plans)
        if (p != main && p->SitePlanObjects()->Count() > 0) return true;
    return false;
}

// Appends to Names without clearing it. Unnamed plans are left out, so a position in Names is no
// index into the plans.
void SitePlanNames(const TYClass_Graphic& Doc, QStringList& Names)
{
    for (const TYClass_SitePlan* p : AllSitePlans(Doc))
        if (!p->SitePlanName().isEmpty()) Names.append(p->SitePlanName());
}

TY_Quarvo* SitePlanByName(const TYClass_Graphic& Doc, const QString& AName)
{
    for (TYClass_SitePlan* p : AllSitePlans(Doc))
        if (p->SitePlanName().compare(AName, Qt::CaseInsensitive) == 0) return p;
    return nullptr;
}

// A null Result stands for clearing. Then every plan loses its two quick view settings, but only
// plans used in the layout overview are emptied; the others keep the locations they hold of their
// own.
void SitePlansFromLayoutOverview(TYClass_Graphic& Doc, const TYClass_YQResult* Result)
{
    for (TYClass_SitePlan* p : AllSitePlans(Doc)) {
        if (Result) {
            p->ObjectsFromLayoutOverview(*Result);
            continue;
        }
        p->SitePlanParams()->QVScaleSetting = false;
        p->SitePlanParams()->QVStartSetting = false;
        if (p->UseInLayoutOverview()) p->ClearSitePlanContent();
    }
}

// The plan fills the class (scale, minimum corner, fit step); the window
// shows the new values.
void SitePlanScaleToQuickView(TYClass_Graphic& Doc)
{
    TYClass_SitePlan* plan = MainSitePlan(Doc);
    TY_Quarvo* config = Doc.QVConfig();
    if (!plan || !config) return;
    TY_Quarvo* scale = config->FindClass(kQVCSiteplanScaleClassID);
    // The message goes out only after the plan has filled the class; a plan that declines ends the
    // call without one.
    if (!scale || !plan->QView_PrepareConfigClass(scale)) return;
    Doc.PostWindowMessage(26, 10);
}

}  // namespace

// The service is set on the class, not on one document, so the functions get the document as an
// argument and keep no state of their own. The page functions PrepareSectionPage and
// FitPageToSitePlan are handed over in the same way.
void InstallSectionsService()
{
    TYClass_Graphic::TSectionsService service;
    service.SceneName = &SceneName;
    service.SubSectionsHaveObjects = &SubSectionsHaveObjects;
    service.SectionOfLayer = &SectionOfLayer;
    service.SubSitePlansHaveObjects = &SubSitePlansHaveObjects;
    service.SitePlanNames = &SitePlanNames;
    service.SitePlanByName = &SitePlanByName;
    service.PreparePage = &PrepareSectionPage;
    service.SitePlansFromLayoutOverview = &SitePlansFromLayoutOverview;
    service.SitePlanScaleToQuickView = &SitePlanScaleToQuickView;
    service.SitePlanFitPage = &FitPageToSitePlan;
    TYClass_Graphic::SetSectionsService(std::move(service));
}

// ---- Sections

void TQuarvoGraphicOperations::SECTION_SetVisibility(TY_Quarvo* ASection, bool Visible)
{
    // Null or an object of another class is ignored.
    const auto* section = dynamic_cast<const TYClass_Section*>(ASection);
    if (!section) return;
    TYClass_Layers* layers = FGraphic.GraphicLayers()->Layers();
    bool changed = false;
    for (qint32 number : LayerNumbersOf(*section)) {
        TYClass_Layer* layer = layers->ByNumber(number);
        // Only layers whose state differs are touched. If none does, the method leaves before the
        // rebuild, the changed mark and the redraw, so repeating a call costs no repaint.
        if (!layer || layer->Visible() == Visible) continue;
        layer->SetVisible(Visible);
        changed = true;
    }
    if (!changed) return;
    // The visibility tables are derived from the layers; without the rebuild LAYER_IsVisible would
    // go on answering with the old state.
    layers->CreateVisTab();
    FGraphic.SetGraphicChanged();
    FGraphic.RequestRedraw();
}

// An argument that is no section changes nothing and does not mark the document as changed.
void TQuarvoGraphicOperations::SECTION_Arange(TY_Quarvo* ASection, TArangeDirection ADirection)
{
    if (const auto* section = dynamic_cast<const TYClass_Section*>(ASection))
        ArangeLayers(FGraphic, LayerNumbersOf(*section), ADirection);
}

void TQuarvoGraphicOperations::SITEPLAN_Arange(TY_Quarvo* ASitePlan, TArangeDirection ADirection)
{
    if (const auto* plan = dynamic_cast<const TYClass_SitePlan*>(ASitePlan))
        ArangeLayers(FGraphic, LayerNumbersOf(*plan), ADirection);
}

// Cuts the link between the section and its drawing: layers lose their mark, and the objects,
// projects and points are freed, while the drawn frames stay on the document's element list as
// plain elements.
void TQuarvoGraphicOperations::SECTION_BreakOff(TY_Quarvo* ASection)
{
    auto* section = dynamic_cast<TYClass_Section*>(ASection);
    if (!section) return;
    // Has to run while the objects are still there; after FreeAll nothing would be left to check.
    section->CheckSectionObjects(socfl_BreakOff);
    // The objects name the layers: taken before they go.
    ClearLayerMark(FGraphic, LayerNumbersOf(*section), TYClass_Layer::lo_SectionObjectLayer);
    section->SectionObjects()->FreeAll();
    section->ProjectList()->FreeAll();
    section->SectionPoints()->FreeAll();
    // From here on SECTION_Running no longer counts this section.
    section->WorkStarted = false;
    FGraphic.TreeViewUI_RefreshChildNodes(false);
}

// The site plan's counterpart of SECTION_BreakOff. The plan's scenes are not freed here, only its
// objects and its project list.
void TQuarvoGraphicOperations::SITEPLAN_BreakOff(TY_Quarvo* ASitePlan)
{
    auto* plan = dynamic_cast<TYClass_SitePlan*>(ASitePlan);
    if (!plan) return;
    ClearLayerMark(FGraphic, LayerNumbersOf(*plan), TYClass_Layer::lo_SitePlanLayer);
    FGraphic.TreeViewUI_RefreshChildNodes(false);
    plan->SitePlanObjects()->FreeAll();
    plan->ProjectList()->FreeAll();
    plan->WorkStarted = false;
}

// Uses the same test per section as SECTION_Finish, so true means that Finish has at least one
// section to work on.
bool TQuarvoGraphicOperations::SECTION_MustShowFinishDialog() const
{
    for (const TYClass_Section* s : AllSections(FGraphic))
        if (s->MustShowFinishSectionDialog()) return true;
    return false;
}

// Finishes the sections that need it, the main one first, and stops at the first refusal. If the
// main section agrees and the first sub-section refuses, the second is not asked and the result is
// false, yet the main section stays finished. With nothing to finish the result is true and Dialog
// is not used.
bool TQuarvoGraphicOperations::SECTION_Finish(
    const std::function<bool(QObject* Owner, TYClass_Section& Section, bool MayChoose, bool& LinkToObjects)>&
        Dialog,
    QObject* Owner)
{
    bool result = true;
    // Not the user's own call: the objects' data is not reloaded here.
    if (TYClass_Section* main = MainSection(FGraphic); main && main->MustShowFinishSectionDialog()) {
        result = main->FinishSection(false, Dialog, Owner);
        if (!result) return false;
    }
    for (TYClass_Section* s : SubSectionsOf(FGraphic)) {
        if (!s->MustShowFinishSectionDialog()) continue;
        result = s->FinishSection(false, Dialog, Owner);
        if (!result) break;
    }
    return result;
}

// One started section is enough, be it the main one or a sub-section.
bool TQuarvoGraphicOperations::SECTION_Running() const
{
    for (const TYClass_Section* s : AllSections(FGraphic))
        if (s->WorkStarted) return true;
    return false;
}

// Turns each usable LAYER_ section of the ini text into a polyline on the active layer, projected
// into the main section, and returns how many were added. Without section points there is no line
// to project onto, so the text is not even parsed.
qint32 TQuarvoGraphicOperations::SECTION_LoadLayers(const QString& LayerData,
                                                    const TYClass_SectionLayerInfos* SectionLayerInfos)
{
    TYClass_Section* section = MainSection(FGraphic);
    if (!section || section->SectionPoints()->Count() == 0) return 0;
    TExtMemIniFile ini;
    ini.SetStringsFromString(LayerData);
    QStringList sections;
    ini.ReadSections(sections);
    const std::vector<TYClass_SectionLayerInfo*> infos =
        SectionLayerInfos ? SectionLayerInfos->LayerInfos() : std::vector<TYClass_SectionLayerInfo*>();
    TY_Quarvo* list = FGraphic.GraphicObjects();
    qint32 added = 0;
    for (int position = 0; position < sections.size(); ++position) {
        const QString& name = sections.at(position);
        // Skipped sections still advance position, and the infos are matched by position among all
        // ini sections. With LAYER_1, COMMENT, LAYER_2 the last one has position 2 and takes the
        // third info, not the second.
        if (!name.startsWith(QLatin1String("LAYER_"))) continue;
        const QStringList lines = TinLines(ini, name);
        // A single point makes no line.
        if (lines.size() <= 1) continue;
        QuarvoPtr<TYClass_WorldPoints3D> points = TY_Quarvo::CreateRoot<TYClass_WorldPoints3D>();
        points->AddFromASCII(lines);
        // The polyline joins the document's list before it has any points, so each way out that
        // does not keep it must free it from that list again.
        auto* polyline =
            dynamic_cast<TYClass_DrawPolyLine*>(list->AddClassToCollection(kSectionPolyLineClassID));
        if (!polyline) return added;
        bool projected = false;
        try {
            polyline->GetBasic()->SetStyle(kSectionPolyLineStyle);
            polyline->GetBasic()->SetLayer(FGraphic.ActLayer());
            projected = section->LoadTin(*FGraphic.GraphicPage()->ProjectionParams(), *points,
                                         *polyline->PolyPoints());
            if (projected) polyline->SetExtention();
        } catch (...) {
            // An exception must not leave a half-filled polyline in the drawing. Polylines of
            // earlier ini sections stay.
            list->FreeI(polyline);
            throw;
        }
        if (!projected) {
            list->FreeI(polyline);
            continue;
        }
        ++added;
        // The infos may be fewer than the ini sections or hold gaps; such polylines keep their
        // default name and style.
        if (position < qsizetype(infos.size()) && infos[size_t(position)]) {
            const TYClass_SectionLayerInfo& info = *infos[size_t(position)];
            polyline->GetBasic()->SetElementName(info.SectionLayername());
            if (TYClass_SignOutLine* style = polyline->GetSignOutLine())
                style->AssignClass(info.SignOutLine());
        }
    }
    // New elements were appended and rejected ones removed, so the sort IDs are brought back in
    // line with the list.
    FGraphic.RenumberElements();
    return added;
}

// ---- Legends

bool TQuarvoGraphicOperations::LEGEND_BreakOff(TYClass_GraphicElementar* Legend)
{
    if (!Legend) return false;
    // A legend the section placed: the section breaks its scene off.
    if (FGraphic.LAYER_IsSectionObjectLayer(Legend->ElementLayer()))
        if (auto* section =
                dynamic_cast<TYClass_Section*>(FGraphic.SECTION_GetSectionOfLayer(Legend->ElementLayer())))
            if (TYClass_SectionScene* scene = LegendSceneOf(*section, *Legend)) {
                // False is returned although the scene has been broken off: true is kept for the
                // plain way below, which stores an undo step.
                section->BreakOffLegendScene(*scene);
                return false;
            }
    if (Legend->ElementType() != YLOT_DrawGraphicLegend) return false;
    // The list that holds the legend. The drawn parts go into it, so a legend inside a group
    // leaves its parts in that group.
    TY_Quarvo* owner = Legend->ParentQuarvo;
    if (!owner) return false;
    // The refresh rectangle must be read while the legend exists. Clearing first limits the update
    // area to this legend.
    FGraphic.ClearNewUpdateRect();
    FGraphic.AddNewUpdateRect(Legend->Runtime.ScreenRefreshRectangle);
    Legend->DRAW_GetElementList(owner,
                                TWO_System::CreatePage(FGraphic.GetPageSizeX(), FGraphic.GetPageSizeY()),
                                Legend->ElementLayer());
    // The selection is dropped before the legend is freed, so it cannot keep a pointer to it.
    GraphicEditing(FGraphic).G4_ResetAllSelection();
    owner->FreeCollectionItem(Legend);
    FGraphic.SetGraphicChanged();
    // Stored last, when the parts are in the list and the legend is gone.
    GraphicEditing(FGraphic).StoreToBackStream(QString(), kBreakUpLegendStep, false);
    return true;
}

// ---- Maps in frames

namespace {

// Every variable picture directly inside the frame.
template <class F>
void ForEachFramePicture(TYClass_GraphicElementar& Frame, const F& Visit)
{
    // A frame that is no group has no child list and is passed over. Groups inside the frame are
    // not searched.
    auto* group = dynamic_cast<IQuarvoGraphicGroup*>(&Frame);
    const TY_Quarvo* children = group ? group->GetChildList() : nullptr;
    if (!children) return;
    for (int i = 0; i < children->Count(); ++i)
        if (auto* e = dynamic_cast<TYClass_GraphicElementar*>(children->At(i));
            e && e->ElementType() == YLOT_DrawVarPicture)
            Visit(*e);
}

}  // namespace

// Every picture is asked, even after one has refreshed; the result tells whether at least one did.
bool TQuarvoGraphicOperations::RUZA_RefreshMap(TY_Quarvo* Map, qint32 MapADCID, bool UseMapInstance)
{
    bool refreshed = false;
    for (TYClass_GraphicElementar* frame : FGraphic.GraphicObjects()->FrameElements())
        ForEachFramePicture(*frame, [&](TYClass_GraphicElementar& Picture) {
            if (Picture.RUZA_RefreshMap(Map, MapADCID, UseMapInstance)) refreshed = true;
        });
    return refreshed;
}

// taken stays true once set. With frames A refusing, B taking and C without pictures, A is skipped
// while B and C are both connected to MapOwner. Pictures in later frames are still offered the
// map.
bool TQuarvoGraphicOperations::RUZA_AssignMap(TY_Quarvo* MapOwner, TY_Quarvo* MapADC, qint32 MapLinkType)
{
    bool taken = false;
    for (TYClass_GraphicElementar* frame : FGraphic.GraphicObjects()->FrameElements()) {
        ForEachFramePicture(*frame, [&](TYClass_GraphicElementar& Picture) {
            if (Picture.RUZA_AssignMap(MapADC, MapLinkType)) taken = true;
        });
        if (!taken) continue;
        // From the frame whose picture took the map on, every frame shows its owner.
        if (auto* group = dynamic_cast<TYClass_GraphicGroup*>(frame)) {
            group->DATA_AllowAllLinkTypes();
            group->DATA_ConnectDataClassCalc(MapOwner, nullptr, 0);
        }
    }
    return taken;
}
