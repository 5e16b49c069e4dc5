/*
 * Gives a site plan its default parameters and runtime state, keeps its scenes tied to named
 * layers of the surrounding graphic, and manages the list of further plans beside the master plan.
 * Location coordinates flow from the stored pair through TransGauss into the calculated pair,
 * after which the location collection is told of the change. WorkStarted is the shared switch:
 * until it is set, no layers are named and the tree shows no children. BeforeTGStore and
 * AfterTGStore belong together, since the first may take items out of the plan that the second
 * puts back.
 */
#include "graphics/logs/siteplan/TYClass_SitePlan.h"

#include "core/EQuarvoError.h"
#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "core/TY_ValueLists.h"
#include "data/database/TYClass_Databases.h"
#include "data/database/TYClass_QuarvoApplication.h"
#include "foundation/coordinates/Quarvo_GaussKrueger.h"
#include "graphics/document/TYClass_Graphic.h"
#include "graphics/document/TYClass_Layers.h"
#include "graphics/document/element/IQuarvoGraphic.h"
#include "graphics/document/frames/TYClass_ObjectFrames.h"

#include <cmath>

QUARVO_CLASS_IMPL(TYClass_SiteplanCalculationOptions)
QUARVO_CLASS_IMPL(TYClass_SitePlanParams)
QUARVO_ITEMS_IMPL(TYClass_SitePlanParams)
QUARVO_CLASS_IMPL(TYClass_SitePlan)
QUARVO_ITEMS_IMPL(TYClass_SitePlan)
QUARVO_CLASS_IMPL(TYClass_Siteplans)
QUARVO_ITEMS_IMPL(TYClass_Siteplans)

namespace {

// GetParentClass searches by class number, not by type: 135 has to find the graphic that
// ListedPlans casts to, and 792 the list whose absence makes a plan the master.
constexpr quint16 kGraphicClassID = 135;
constexpr quint16 kSiteplansClassID = 792;

}  // namespace

// ---- Parameters ---------------------------------------------------------------------------

void TYClass_SiteplanCalculationOptions::GetClipboardInfo(const TY_ClassInfo* ClipboardClass,
                                                          TTY_ClipboardInfo& ClipboardInfo)
{
    Q_UNUSED(ClipboardClass);
    ClipboardInfo = TTY_ClipboardInfo();
}

void TYClass_SitePlanParams::InitProperties()
{
    inherited::InitProperties();
    // Defaults go only to items reported as created here; setting them unconditionally would
    // overwrite values that are already present. Each number has to match the item its setter
    // writes.
    const TQuarvoItemsCreated created = InitItems(QItems);
    if (created.Created(1)) SetMapScale(25000);
    if (created.Created(3)) SetRoundMapLimits(true);
    if (created.Created(4)) SetRoundStep(1000);
    // The label search takes ten times this as its distance limit: 15 gives 150, so with a start
    // of 6 and steps of 10 the last distance tried is 146.
    if (created.Created(8)) SetCTPMaxTickLen(15);
    if (created.Created(9)) SetCTPTickToSymbolCenter(true);
    if (created.Created(12)) SetKonfigurePage(true);
    if (created.Created(13)) SetKonfigureProjection(true);
    if (created.Created(14)) SetCTPTextAlignToTick(true);
    if (created.Created(19)) SetCoordFactor(1);
    if (created.Created(21)) SetMapSizeX(1000);
    if (created.Created(22)) SetMapSizeY(1000);
    if (created.Created(24)) SetMapScaleConstrains(QStringLiteral("1,2,5"));
    if (created.Created(25)) SetXCoordFieldName(QStringLiteral("XCOORD"));
    if (created.Created(26)) SetYCoordFieldName(QStringLiteral("YCOORD"));
}

void TYClass_SitePlanParams::InitRuntime()
{
    inherited::InitRuntime();
    // The check keeps an existing options object, with its values, if this runs again.
    if (!FSiteplanCalculationOptions) {
        FSiteplanCalculationOptions = TY_Quarvo::CreateRoot<TYClass_SiteplanCalculationOptions>();
        // Its frame edits the options stored here: it finds them above itself.
        FSiteplanCalculationOptions->ParentQuarvo = this;
    }
    FinalMinR = FinalMaxR = FinalMinH = FinalMaxH = 0;
    FitFinalMinR = FitFinalMaxR = FitFinalMinH = FitFinalMaxH = FitStepWide = 0;
    FinalValuesFited = QVScaleSetting = QVStartSetting = GridFitFailed = false;
}

QString TYClass_SitePlanParams::GetUserClassName() const
{
    return GetResString(1120) + QStringLiteral(" / ") + GetResString(1256);
}

TLogTreeChildren TYClass_SitePlanParams::TreeChildren() const
{
    return {{SiteplanCalculationOptions(), true}};
}

// Sets the plain bounds alone; the FitFinal values and FinalValuesFited keep what they held.
void TYClass_SitePlanParams::SetFinalExtent(const TSitePlanExtent& E)
{
    FinalMinR = E.MinR;
    FinalMaxR = E.MaxR;
    FinalMinH = E.MinH;
    FinalMaxH = E.MaxH;
}

// ---- Site plan ----------------------------------------------------------------------------

void TYClass_SitePlan::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_SitePlan::InitRuntime()
{
    inherited::InitRuntime();
    PrevShowGitt = false;
    PrevShowNames = true;
    PlanLR = PlanHR = 0;
    PlanLCMM = PlanHCMM = 0;
    MaxScOffX = MaxScOffY = 0;
    MapScreenScale = 1.0;
    MapScaleFactor = 1;
    MapScrollX = MapScrollY = 0;
    WorkStarted = false;
    ToolScreenRect = QRect();
}

// Needs both the plan's own setting and a surrounding graphic that is a layout; a plan without a
// graphic above it is never an overview plan.
bool TYClass_SitePlan::IsLayoutOverviewPlan() const
{
    if (!UseInLayoutOverview()) return false;
    const IQuarvoGraphic* graphic = ParentSupports<IQuarvoGraphic>();
    return graphic && graphic->GetIsLayout();
}

void TYClass_SitePlan::BeforeTGStore()
{
    inherited::BeforeTGStore();
    // A list still held from an earlier call must not be replaced, nor its remembered position, so
    // a second call before AfterTGStore takes nothing out.
    if (!IsLayoutOverviewPlan() || FSavedObjects || FSavedProjectList) return;
    // The layout fills the plan from its query result: what it placed last
    // time is not part of the layout.
    if (TY_Object* objects = GetObject(1)) {
        FSavedObjectsAt = IndexOf(objects);
        FSavedObjects = AtDelete(FSavedObjectsAt);
    }
    if (TY_Object* projects = GetObject(2)) {
        // Measured after the objects have left. With objects at 1 and projects at 2, the projects
        // are now at 1; AfterTGStore inserts them at 1, then the objects at 1, which pushes the
        // projects back to 2.
        FSavedProjectListAt = IndexOf(projects);
        FSavedProjectList = AtDelete(FSavedProjectListAt);
    }
}

// Goes by what is held and does not ask IsLayoutOverviewPlan again, so a setting changed during
// the store cannot leave the lists outside the plan.
void TYClass_SitePlan::AfterTGStore()
{
    // Back in their places on every path, the later position first.
    if (FSavedProjectList) {
        // The limit to Count() turns a remembered position beyond the end into an append.
        AtInsert(std::min(FSavedProjectListAt, Count()), std::move(FSavedProjectList));
        FSavedProjectListAt = -1;
    }
    if (FSavedObjects) {
        AtInsert(std::min(FSavedObjectsAt, Count()), std::move(FSavedObjects));
        FSavedObjectsAt = -1;
    }
    // Comes last, as the inherited call in BeforeTGStore comes first, so that the base class sees
    // the complete plan both times.
    inherited::AfterTGStore();
}

QString TYClass_SitePlan::GetUserClassName() const
{
    return SitePlanName().isEmpty() ? GetResString(2397) : SitePlanName();
}

void TYClass_SitePlan::GetClipboardInfo(const TY_ClassInfo* ClipboardClass, TTY_ClipboardInfo& ClipboardInfo)
{
    Q_UNUSED(ClipboardClass);
    ClipboardInfo = TTY_ClipboardInfo();
}

TLogTreeChildren TYClass_SitePlan::TreeChildren() const
{
    if (!WorkStarted) return {};
    return {{SitePlanObjects(), false}, {SitePlanParams(), false}, {SitePlanScenes(), false}};
}

void TYClass_SitePlan::AfterUserDuplicateCollectionItem(TY_Quarvo* ASourceClass)
{
    inherited::AfterUserDuplicateCollectionItem(ASourceClass);
    // Moves the copy away from its source, which it would otherwise cover exactly: 250 / 400
    // becomes 350 / 500.
    SitePlanParams()->SetXPosition(SitePlanParams()->XPosition() + 100);
    SitePlanParams()->SetYPosition(SitePlanParams()->YPosition() + 100);
}

void TYClass_SitePlan::SceneAdded(TY_Quarvo& Scene)
{
    auto* scene = QuarvoCast<TYClass_SitePlanScene>(&Scene);
    if (!scene) return;
    // A scene may arrive with the number of a layer it does not own, and the check below would
    // then rename that layer. With 0 it asks for a layer of its own, or stays at 0 while work has
    // not started.
    scene->SetGraphicLayerID(0);
    CheckSitePlanLayers(scene);
}

// Checks the given scene, or all scenes when Scene is null.
void TYClass_SitePlan::CheckSitePlanLayers(TYClass_SitePlanScene* Scene)
{
    IQuarvoGraphic* graphic = ParentSupports<IQuarvoGraphic>();
    if (!WorkStarted || !graphic) return;
    auto check = [this, graphic](TYClass_SitePlanScene& S) {
        const QString name = GetUserClassName() + QStringLiteral(": ") + S.SceneName();
        // 0 is no layer: the graphic's layer 0 is never renamed.
        const qint32 current = S.GraphicLayerID() != 0 ? S.GraphicLayerID() : -1;
        // The number that comes back is stored, because a scene without a layer passes -1 and
        // learns its layer only here. A plan "North" with a scene "Wells" asks for "North: Wells".
        S.SetGraphicLayerID(qint16(graphic->LAYER_SetName(current, name, TYClass_Layer::lo_SitePlanLayer)));
    };
    if (Scene) {
        check(*Scene);
        return;
    }
    for (TYClass_SitePlanScene* s : SitePlanScenes()->Scenes())
        check(*s);
}

bool TYClass_SitePlan::CanBreakoff() const
{
    return !WorkStarted && SitePlanObjects() && SitePlanObjects()->Count() > 0;
}

void TYClass_SitePlan::GetLayerNumbers(TYClass_IDList& List) const
{
    for (const TYClass_SitePlanScene* s : SitePlanScenes()->Scenes())
        if (s->GraphicLayerID() != 0) List.AddID(quint32(s->GraphicLayerID()));
}

// Unlike GetLayerNumbers this keeps the zeros, so entries line up with the scenes: layers 3, 0 and
// 5 give "3,0,5" here and 3 and 5 there.
QString TYClass_SitePlan::GetLayersIDs() const
{
    QStringList ids;
    for (const TYClass_SitePlanScene* s : SitePlanScenes()->Scenes())
        ids << QString::number(s->GraphicLayerID());
    return ids.join(QLatin1Char(','));
}

// Forgets the numbers without touching the graphic's layers; the next effective
// CheckSitePlanLayers then passes -1 for each scene.
void TYClass_SitePlan::ResetLayerIDs()
{
    for (TYClass_SitePlanScene* s : SitePlanScenes()->Scenes())
        s->SetGraphicLayerID(0);
}

// Reads the stored coordinates and writes the calculated ones, so repeated runs do not add up. A
// meridian of 0 or a coordinate that is not finite means a plain copy.
void TYClass_SitePlan::TransGauss()
{
    const double meridian = SitePlanParams()->Meridian();
    for (TYClass_SitePlanObject* o : SitePlanObjects()->Objects()) {
        double x = o->XCoord();
        double y = o->YCoord();
        if (meridian != 0 && std::isfinite(x) && std::isfinite(y)) {
            double e = x;
            double n = y;
            // The inputs go in as y before x, but the results come back as e for x and n for y.
            // Swapping either pair would mirror the plan.
            GKToMeridian(meridian, y, x, e, n);
            x = e;
            y = n;
        }
        o->SetXCalcCoord(x);
        o->SetYCalcCoord(y);
    }
    // Called once after the loop, when all locations have their new coordinates.
    SitePlanObjects()->HandleObjectsChange();
}

// With both project IDs given, one project is exchanged for another; if either is empty, all
// project entries just get the new database name and the locations stay as they are.
void TYClass_SitePlan::ChangeInternalDocumentLinks(const TYClass_DocumentLinksChangeInfo& Info)
{
    const QString source = Info.SrcProjectID();
    const QString destination = Info.DstProjectID();
    if (!source.isEmpty() && !destination.isEmpty()) {
        for (int i = 0; i < ProjectList()->Count(); ++i) {
            TYClass_ProjectParams* params = ProjectList()->ProjectParams(i);
            if (!params || params->PrjID().compare(source, Qt::CaseInsensitive) != 0) continue;
            TYClass_Databases* databases = QuarvoDatabases();
            // Looked up only for a matching entry, so a plan without the source project needs no
            // databases. The throw comes before any location is changed.
            if (!databases) throw EQuarvoError::CreateResFmt(2465, {Info.DstDatabasename()});
            databases->ChangeProjectParams(Info.DstDatabasename(), destination, *params);
        }
        for (TYClass_SitePlanObject* o : SitePlanObjects()->Objects())
            if (o->ProjectID().compare(source, Qt::CaseInsensitive) == 0) o->SetProjectID(destination);
        return;
    }
    for (int i = 0; i < ProjectList()->Count(); ++i)
        if (TYClass_ProjectParams* params = ProjectList()->ProjectParams(i))
            params->SetPrjDatabaseName(Info.DstDatabasename());
}

bool TYClass_SitePlan::IsMasterSitePlan() const
{
    return GetParentClass(kSiteplansClassID) == nullptr;
}

// ---- The list of further site plans ---------------------------------------------------------

void TYClass_Siteplans::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

QString TYClass_Siteplans::GetUserClassName() const
{
    return GetResString(4571);
}

void TYClass_Siteplans::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionFrameOption =
        TCollectionFrameOptions(tcfb_SpecialButtonSet) | tcfb_DisableMultiSelect;
    CollectionOptions.CollectionFrameButton =
        TCollectionFrameButtons(tcfbtn_Add) | tcfbtn_Duplicate | tcfbtn_Delete;
    CollectionOptions.CollectionClass = &TYClass_SitePlan::QClass;
    // The list may become empty, as the master plan is not one of its items.
    CollectionOptions.MinItemCount = 0;
}

void TYClass_Siteplans::GetClipboardInfo(const TY_ClassInfo* ClipboardClass, TTY_ClipboardInfo& ClipboardInfo)
{
    Q_UNUSED(ClipboardClass);
    ClipboardInfo = TTY_ClipboardInfo();
}

std::vector<TYClass_SitePlan*> TYClass_Siteplans::Siteplans() const
{
    std::vector<TYClass_SitePlan*> items;
    for (int i = 0; i < Count(); ++i)
        if (auto* s = CollectionItemClass<TYClass_SitePlan>(i)) items.push_back(s);
    return items;
}

// The master plan comes first at position 1 and the further plans follow from 2; without a graphic
// or master they start at 1.
std::vector<TYClass_Siteplans::TListedPlan> TYClass_Siteplans::ListedPlans() const
{
    std::vector<TListedPlan> listed;
    qint32 position = 1;
    if (const auto* graphic = QuarvoCast<TYClass_Graphic>(GetParentClass(kGraphicClassID)))
        if (auto* master = QuarvoCast<TYClass_SitePlan>(graphic->MasterSitePlan()))
            listed.push_back({master, position++});
    for (TYClass_SitePlan* plan : Siteplans())
        listed.push_back({plan, position++});
    return listed;
}

TLogTreeChildren TYClass_Siteplans::TreeChildren() const
{
    TLogTreeChildren shown;
    for (const TListedPlan& listed : ListedPlans())
        shown.push_back({listed.Plan, false});
    return shown;
}

bool TYClass_Siteplans::EnableDeleteCollectionItem(TY_Quarvo* Item)
{
    // The parent test keeps out the master plan, which the tree shows here although this list does
    // not own it.
    return Item && Item->ParentQuarvo == this && QuarvoCast<TYClass_SitePlan>(Item);
}

bool TYClass_Siteplans::CanDeleteCollectionItem(TY_Quarvo* Item, QString& MessageText)
{
    Q_UNUSED(MessageText);
    if (!EnableDeleteCollectionItem(Item)) return false;
    const auto* plan = QuarvoCast<TYClass_SitePlan>(Item);
    // A plan without locations is deleted without a question.
    if (!plan->SitePlanObjects() || plan->SitePlanObjects()->Count() == 0) return true;
    const QString text = GetResString(4572) + QLatin1Char('\n') + GetResString(4573) +
                         QStringLiteral("\n\n") + GetResString(4574);
    // No dialogs installed: the answer is No and the plan stays.
    return AskMessageDlg(text, GetResString(1732), MsgDlgButton(mbYes) | MsgDlgButton(mbNo), mbNo,
                         mtConfirmation) == mrYes;
}

void TYClass_Siteplans::BeforeDeleteCollectionItem(TY_Quarvo* Item, bool& ItemRemoved)
{
    inherited::BeforeDeleteCollectionItem(Item, ItemRemoved);
    // Runs whatever value the inherited call left in ItemRemoved.
    if (auto* plan = QuarvoCast<TYClass_SitePlan>(Item)) plan->BeforeDelete();
}
