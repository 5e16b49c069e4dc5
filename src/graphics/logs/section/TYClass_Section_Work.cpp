// The section work: starting, stopping and finishing it, the reaction to a
// changed scene setting, the break-off of a legend scene and the page
// projection from the leftmost log.
#include "graphics/logs/section/TYClass_Section.h"

#include "foundation/graphics/Quarvo_GraphicChangeCodes.h"
#include "graphics/basic/TQuarvoPainterDC.h"
#include "graphics/basic/TWO_System.h"
#include "graphics/basic/TYClass_GraphicBasic.h"
#include "graphics/basic/TYClass_GraphicPage.h"
#include "graphics/basic/TYClass_PageParams.h"
#include "graphics/document/element/IQuarvoGraphic.h"
#include "graphics/document/elements/Quarvo_StandardElements.h"
#include "graphics/document/frames/TYClass_ObjectFrames.h"
#include "graphics/logs/elements/TYClass_DrawDataSequence.h"
#include "graphics/logs/elements/TYClass_DrawLog.h"
#include "graphics/logs/elements/TYClass_DrawWell.h"
#include "graphics/logs/section/Quarvo_SectionSceneElements.h"

#include <algorithm>
#include <limits>

namespace {

// Actions of the property editor that concern a scene's element.
bool IsSceneAction(quint16 Action)
{
    // The tests rely on the numeric order of the change codes, so a new code placed inside one of
    // the two ranges is treated as a scene action without further ado. For instance 201, 203 and
    // 210 pass, while 205 lies outside and is ignored.
    return (Action >= GrfChange::Redraw && Action <= GrfChange::RecalculatePicturesAndSelectors) ||
           (Action >= GrfChange::Sign && Action <= GrfChange::DataSequenceAxis) || Action == 233 ||
           Action == 234;
}

// Looks only at the graphic's top-level elements and returns the first match in list order. The
// result is null when there is no list or no frame on the layer, so callers have to check it.
TYClass_SObjectFrame* FirstFrameOnLayer(IQuarvoGraphic& Graphic, qint32 Layer)
{
    const TY_Quarvo* list = Graphic.GetElementList();
    if (!list) return nullptr;
    for (int i = 0; i < list->Count(); ++i)
        if (auto* f = QuarvoCast<TYClass_SObjectFrame>(list->AtQuarvo(i)))
            if (f->ElementLayer() == Layer) return f;
    return nullptr;
}

}  // namespace

void TYClass_Section::SectionStart()
{
    // A second start must not reach the clean-up and the rebuild below: scene IDs given to an
    // object during the work would be lost.
    if (WorkStarted) return;
    // Set before the calls below, so that whatever they trigger already finds the section at work.
    WorkStarted = true;
    TreeViewUI_RefreshChildNodes(false);
    // Scene IDs that no longer have a scene are dropped before the rebuild, which then starts from
    // the remaining ones.
    RemoveUnusedSceneIDs();
    SectionObjectsChanged(socfl_SectionStart);
}

bool TYClass_Section::MustShowFinishSectionDialog() const
{
    // Asks only when there is something to decide: work is going on, at least one object is in the
    // section, the link is not set yet and some content needs it. Once the link is set, a stop
    // goes through without the dialog.
    return WorkStarted && SectionObjects()->SchnittBrgC() > 0 && !SectionParams()->LinkToObjects() &&
           RequiresObjectLink();
}

bool TYClass_Section::FinishSection(bool UserCall, const TFinishSectionDialog& Dialog, QObject* Owner)
{
    const bool mayChoose = !RequiresObjectLink();
    // Read before the link may be forced on. Otherwise a forced change from false to true would
    // look like no change in the comparison below, and the frames would keep their old connection
    // type.
    const bool old = SectionParams()->LinkToObjects();
    // Scenes that need the object's data keep the link, asked or not.
    if (!mayChoose) SectionParams()->SetLinkToObjects(true);
    // Passed to the dialog by reference: it goes in as the present setting and comes back as the
    // user's choice.
    bool link = SectionParams()->LinkToObjects();
    // An empty dialog counts as confirmed. A cancel leaves before the object count and the frames
    // are touched, but a link forced on above stays set.
    if (Dialog && !Dialog(Owner, *this, mayChoose, link)) return false;
    SectionObjects()->LoadedUsedObjectCount = SectionObjects()->SchnittBrgC();
    SectionParams()->SetLinkToObjects(link);
    if (link == old) return true;
    IQuarvoGraphic* graphic = ParentSupports<IQuarvoGraphic>();
    if (graphic) {
        for (TYClass_SectionObject* o : SectionObjects()->Objects()) {
            if (!o->IsPlaced()) continue;
            // The frame is looked up again by the object's layer, which replaces the stored
            // pointer. It becomes null when the layer has no frame, hence the check that follows.
            o->ObjectFrame = FirstFrameOnLayer(*graphic, o->GraphicLayerID());
            if (o->ObjectFrame)
                o->ObjectFrame->FrameParams()->SetConnectionType(link ? YLSCon_Link : YLSCon_Data);
        }
        graphic->SetGraphicChanged();
    }
    // A stop passes false and does not load the data again. Neither does switching the link off.
    if (UserCall && link) SectionObjectsChanged(socfl_RefreshObjectData);
    return true;
}

void TYClass_Section::SectionStop(const TFinishSectionDialog& Dialog, QObject* Owner)
{
    if (!WorkStarted) return;
    // A cancelled dialog keeps the section at work, so the state changes only after FinishSection
    // has agreed.
    if (MustShowFinishSectionDialog() && !FinishSection(false, Dialog, Owner)) return;
    WorkStarted = false;
    TreeViewUI_RefreshChildNodes(false);
}

void TYClass_Section::SectionPropChange(TY_Quarvo* Sender, quint16 Action)
{
    if (!Sender || !IsSceneAction(Action)) return;
    auto* scene = QuarvoCast<TYClass_SectionScene>(Sender);
    // The sender may be the scene or something inside it, such as its scene object; in that case
    // the enclosing scene is searched upwards.
    if (!scene)
        scene = QuarvoCast<TYClass_SectionScene>(Sender->GetParentClass(TYClass_SectionScene::QClass));
    // Compares identity and not only class: a scene without a section, or one from another
    // section, is ignored.
    if (!scene || scene->GetParentClass(TYClass_Section::QClass) != this) return;
    ApplySceneChange(*scene, Action);
}

void TYClass_Section::ApplySceneChange(TYClass_SectionScene& Scene, quint16 Action)
{
    const TYL_OType kind = Scene.SceneObjectType();
    const std::unique_ptr<TQuarvoDC> dc = CreateScreenInfoDC();
    // The elements across the section are arranged again, and nothing else.
    if (kind == YLOT_DrawSectionObjectInfo || kind == YLOT_DrawSectionHorScale ||
        kind == YLOT_DrawGraphicLegend) {
        // The settings go to each object's own element first, because the arranging afterwards
        // works across all objects. The objects are not placed again, so their positions on the
        // page stay.
        for (TYClass_SectionObject* o : SectionObjects()->Objects())
            if (o->CanUsedForConstruction())
                if (TYClass_GraphicElementar* e = FindObjectSceneElement(*o, Scene))
                    CopySectionSceneSettings(*e, Scene);
        if (kind == YLOT_DrawSectionObjectInfo) ArrangeObjectInfos();
        if (kind == YLOT_DrawSectionHorScale) ArrangeHorScales();
        if (kind == YLOT_DrawGraphicLegend) ArrangeLegends();
        return;
    }
    bool placed = false;
    for (TYClass_SectionObject* o : SectionObjects()->Objects()) {
        if (!o->CanUsedForConstruction()) continue;
        TYClass_GraphicElementar* e = FindObjectSceneElement(*o, Scene);
        if (!e) continue;
        // These two actions rebuild the pictures and take over all settings. For charts and data
        // sequences any other action passes on only the properties of the scene object.
        const bool whole =
            Action == GrfChange::RecalculatePictures || Action == GrfChange::RecalculatePicturesAndSelectors;
        if (kind == YLOT_DrawYDChart || kind == YLOT_DrawDataSequence) {
            // The third child takes the properties, and only when its class is exactly that of the
            // scene object. A missing child or another class leaves the element's settings alone.
            TY_Quarvo* target = e->GetChild(2);
            if (whole) {
                CopySectionSceneSettings(*e, Scene);
            } else if (target && Scene.SceneObject() &&
                       &target->ClassType() == &Scene.SceneObject()->ClassType()) {
                target->AssignProperties(Scene.SceneObject());
            }
            if (auto* sequence = QuarvoCast<TYClass_DrawDataSequence>(e)) sequence->ParamAxisChange();
        } else {
            CopySectionSceneSettings(*e, Scene);
        }
        // Copying the settings does not change a column's width by itself. With the stored width
        // raised by 60, a redraw keeps the old column width, and only the width action applies the
        // new one.
        if (auto* log = QuarvoCast<TYClass_DrawLog>(e)) {
            if (Action == GrfChange::LogBoreholeWidth) log->SetNewBSWide();
            if (Action == GrfChange::LogDrawType) log->SwitchDrawType();
        }
        if (auto* well = QuarvoCast<TYClass_DrawWell>(e))
            if (Action == GrfChange::WellHorizontalScale) well->SetNewHorScale();
        // The cases rise in cost: draw again, calculate and draw, or build the pictures as well.
        // Actions without a case, such as the borehole width, go straight on to the placing.
        switch (Action) {
        case GrfChange::Redraw:
        case GrfChange::Sign: e->PropertyChangeRedraw(&Scene); break;
        case GrfChange::Recalculate:
        case GrfChange::LogDrawType:
        case GrfChange::DataSequenceAxis: e->PropertyChangeCalcDraw(*dc, &Scene); break;
        case GrfChange::RecalculatePictures:
        case GrfChange::RecalculatePicturesAndSelectors:
        case GrfChange::WellHorizontalScale: e->PropertyChangeCalcDrawPict(*dc); break;
        default: break;
        }
        // Comes after the recalculation, so that the object is placed with its new content.
        PlaceSectionObject(*o);
        placed = true;
    }
    // The legends follow the placed objects, once they all stand.
    if (kind == YLOT_DrawLog || kind == YLOT_DrawGWater || kind == YLOT_DrawSamples ||
        kind == YLOT_DrawSymbolLog) {
        // For these kinds the legend's content may change too, so its items are collected before
        // the legends are arranged. For other kinds arranging is enough, and only if an object was
        // placed.
        CollectLegendItems();
        ArrangeLegends();
    } else if (placed) {
        ArrangeLegends();
    }
}

void TYClass_Section::BreakOffLegendScene(TYClass_SectionScene& Scene)
{
    if (Scene.SceneObjectType() != YLOT_DrawGraphicLegend) return;
    IQuarvoGraphic* graphic = ParentSupports<IQuarvoGraphic>();
    TYClass_GraphicElementar* legend = FindSceneElement(Scene);
    if (!graphic || !legend || !graphic->GetElementList()) return;
    // Puts the legend's drawing on the active layer of the graphic as elements of its own. This
    // has to happen while the scene's element still exists, as the rebuild below removes it.
    legend->DRAW_GetElementList(graphic->GetElementList(),
                                TWO_System::CreatePage(graphic->GetPageSizeX(), graphic->GetPageSizeY()),
                                graphic->LAYER_GetActive());
    // The scene goes; the rebuild takes its elements away.
    TreeViewUI_SelectNode();
    // The ID is read from the scene, so it must be taken out of the objects before the scene is
    // freed. After the next line the reference is dead, and the caller must not use the scene any
    // more either.
    SectionObjects()->DeleteSceneID(Scene.ID());
    SectionScenes()->FreeI(&Scene);
    SectionObjectsChanged(socfl_ScenesChanged);
    SectionScenes()->TreeViewUI_RefreshChildNodes(false);
    SectionScenes()->TreeViewUI_SelectNode();
}

// Returns 0 on success, 1 without a list, page or frame, 2 without an elevation, 3 without a log
// and 4 when the section has no object for the frame's location. The parameters are written only
// after all these checks, so a failure leaves them as they were.
qint32 TYClass_Section::SectionProjectionOK(TYClass_ProjectionParams& ProjectionParams)
{
    IQuarvoGraphic* graphic = ParentSupports<IQuarvoGraphic>();
    const TY_Quarvo* list = graphic ? graphic->GetElementList() : nullptr;
    TYClass_GraphicPage* page = graphic ? graphic->GetGraphicPage() : nullptr;
    if (!list || !page) return 1;
    // The section's frames all span the page: the leftmost is the one whose
    // log stands leftmost; without any log, the first frame.
    TYClass_SObjectFrame* first = nullptr;
    TYClass_SObjectFrame* frame = nullptr;
    TYClass_DrawLog* log = nullptr;
    for (int i = 0; i < list->Count(); ++i) {
        auto* f = QuarvoCast<TYClass_SObjectFrame>(list->AtQuarvo(i));
        if (!f) continue;
        if (!first) first = f;
        TYClass_DrawLog* own = nullptr;
        const TY_Quarvo* children = f->GetChildList();
        for (int c = 0; c < children->Count() && !own; ++c)
            own = QuarvoCast<TYClass_DrawLog>(children->AtQuarvo(c));
        // Only the first log of each frame takes part. The comparison is strict, so of two logs at
        // the same left edge the one earlier in the list wins.
        if (own && (!log || own->Runtime.ExtR.Left < log->Runtime.ExtR.Left)) {
            frame = f;
            log = own;
        }
    }
    if (!first) return 1;
    if (!frame) frame = first;
    double elevation = 0;
    qint32 paperStartY = 0;
    // Checked before the missing log, so a frame that has neither answers 2 and not 3.
    if (!frame->DATA_GetElevationInfo(elevation, paperStartY)) return 2;
    if (!log) return 3;
    const TYClass_SObjectFrameParams* params = frame->FrameParams();
    TYClass_SectionObject* object =
        SectionObjects()->ReturnBrg(params->ProjectParams()->PrjID(), params->LocationID());
    if (!object) return 4;
    log->SetPosPoint(0, 0, 0, 0);
    SectionParams()->PrepareProjectionParams(ProjectionParams, 0);
    const double station = GetObjectStation(*object);
    // Example: a station of 100 m at 1:1000 gives 100 / (1000 / 10000) = 1000 units, to which the
    // page's x is added. The sum is formed in 64 bits and clamped before the cast, so a distant
    // station ends at the limit and does not wrap around.
    ProjectionParams.SetPaperPosX(qint32(
        std::clamp<qint64>(qint64(RoundEven32(station / (SectionParams()->HorizontalScale() / 10000))) +
                               page->ObjPosPoint.ObjPointX1,
                           std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max())));
    ProjectionParams.SetPaperPosY(page->ObjPosPoint.ObjPointY1);
    // An elevation of 101.5 is passed on as 10150.
    ProjectionParams.SetWorldPosY(elevation * 100);
    return 0;
}
