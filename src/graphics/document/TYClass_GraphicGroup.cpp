/*
 * Keeps a group of graphic elements and passes drawing, selection, moving, paging, legend and data
 * work on to its children. In object frames one master-capable child, the deepest, is the master;
 * its depth goes into the shared scale parameters, and further children are recalculated after it.
 * A child's change comes in through ChildChanged, which realigns baselines, grows the group and
 * refreshes limits, while FInParentUpdate stops the children's own reports from starting that
 * again. InitRuntime builds the helper objects from factories that must be installed beforehand,
 * and DoneRuntime frees them.
 */
#include "graphics/document/TYClass_GraphicGroup.h"

#include "core/EQuarvoError.h"
#include "core/TY_ClassRegistry.h"
#include "core/TY_Resources.h"
#include "core/TY_SmallRecords.h"
#include "data/database/IQuarvoYOMDataNode.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYClass_ProjectParams.h"
#include "graphics/basic/QuarvoGDI.h"
#include "graphics/basic/Quarvo_GraphicEditorOptions.h"
#include "graphics/basic/TWO_System.h"
#include "graphics/basic/TYClass_ScaleParams.h"
#include "model/objects/TY_QuarvoObject.h"
#include "model/objects/TY_QuarvoObjectsCache.h"
#include "model/objecttypes/TLTO_CalculatedLocTypeVars.h"
#include "model/queries/object/TYClass_YQFields.h"
#include "model/queries/object/TYClass_YQQueries.h"
#include "model/queries/object/TYClass_YQQuery.h"
#include "model/queries/object/TYClass_YQSingleQuery.h"
#include "model/queries/object/TYClass_YQYOMQuery.h"

#include <QSet>

#include <algorithm>
#include <cmath>
#include <mutex>

QUARVO_CLASS_IMPL(TYClass_GraphicGroup)
QUARVO_ITEMS_IMPL(TYClass_GraphicGroup)
QUARVO_CLASS_IMPL(TYFrame_SimpeGroupPos)
QUARVO_CLASS_IMPL(TYFrame_ComplexGroupPos)

namespace {

// The run-time factories of later subsystems, installed once at start-up.
struct TGroupFactories {
    // Guards the function objects below. Users copy them under the lock and call the copy after
    // releasing it, because the mutex is not recursive and a called function may itself come back
    // to the factories.
    std::mutex Lock;
    // Each of these may be empty. InitRuntime then skips the matching helper, so code that uses
    // the helper has to expect a null pointer.
    TYClass_GraphicGroup::TObjectGraphicsFactory ObjectGraphics;
    TYClass_GraphicGroup::TMesDataFactory MesData;
    TYClass_GraphicGroup::TMesDataPreparation MesDataPreparation;
    TYClass_GraphicGroup::TLegendModel Legend;
};
// The instance is created on the first call, which C++ makes thread-safe, so a setter may run
// before or after other static objects are initialised.
TGroupFactories& Factories()
{
    static TGroupFactories f;
    return f;
}

// The children that follow a master: logs, wells, depth scales,
// groundwater, samples, variable texts, data sequences, symbol logs,
// variable pictures and reports.
constexpr TYL_OTypes kUpdatedByMaster = OTypeSet({14, 15, 16, 17, 18, 19, 35, 39, 41, 45});
// The children whose pictures the group makes anew.
constexpr TYL_OTypes kPictureElements = OTypeSet({14, 15, 17, 18, 35, 39, 45});
// The legend item kinds in the order the legend lists them: layer main
// signs, layer sub signs, layer components, consistencies, measuring
// points, samples, groundwater.
constexpr quint8 kLegendKindOrder[] = {1, 2, 6, 3, 7, 4, 5};
// The class ID a quick view configuration must have before the QView methods below accept it.
constexpr quint16 kQVCScaleParamsVerScaleClassID = 447;

// Master-capable children share one baseline and compete for the role of master by depth. The
// answer depends on the element type alone, so it holds before anything has been calculated.
bool IsMasterCapable(const TYClass_GraphicElementar& E)
{
    return InOTypes(kYLOT_MasterCapable, E.ElementType());
}

// Sets a flag for the life of the scope and clears it on every path.
class TFlagScope {
public:
    explicit TFlagScope(bool& Flag) : FFlag(Flag) { FFlag = true; }
    // Writes false and not the former value, so scopes on the same flag must not be nested: the
    // inner one would end the outer one's protection. ParentUpdate therefore tests the flag before
    // it opens a scope.
    ~TFlagScope() { FFlag = false; }
    TFlagScope(const TFlagScope&) = delete;
    TFlagScope& operator=(const TFlagScope&) = delete;

private:
    bool& FFlag;
};

// Saves the device context's state and restores it to exactly that level at the end of the scope,
// also on an early return or exception. The context must outlive the guard, which holds only a
// reference.
class TDCStateGuard {
public:
    explicit TDCStateGuard(TQuarvoDC& DC) : FDC(DC), FLevel(DC.SaveDC()) {}
    ~TDCStateGuard() { FDC.RestoreDC(FLevel); }
    TDCStateGuard(const TDCStateGuard&) = delete;
    TDCStateGuard& operator=(const TDCStateGuard&) = delete;

private:
    TQuarvoDC& FDC;
    int FLevel;
};

// "%.2f" with "." whatever the locale.
QString TwoDecimals(double Value)
{
    return QString::number(Value, 'f', 2);
}

}  // namespace

// ---- Factories ------------------------------------------------------------------------------------------

void TYClass_GraphicGroup::SetObjectGraphicsFactory(TObjectGraphicsFactory Factory)
{
    std::lock_guard lock(Factories().Lock);
    Factories().ObjectGraphics = std::move(Factory);
}

// The two parts take effect at different times. The factory is used once, in InitRuntime, while
// the preparation is fetched again on each DATA_CheckPrepareGroupMessData. Both are replaced under
// one lock, so no reader sees the lock released between them.
void TYClass_GraphicGroup::SetMesDataFactory(TMesDataFactory Factory, TMesDataPreparation Preparation)
{
    std::lock_guard lock(Factories().Lock);
    Factories().MesData = std::move(Factory);
    Factories().MesDataPreparation = std::move(Preparation);
}

// The legend calculation fetches the model anew each time, but the list it fills is created only
// in InitRuntime. A group set up before the first model was installed has no list and skips its
// legend.
void TYClass_GraphicGroup::SetLegendModel(TLegendModel Model)
{
    std::lock_guard lock(Factories().Lock);
    Factories().Legend = std::move(Model);
}

// ---- Life cycle and presentation ------------------------------------------------------------------------

void TYClass_GraphicGroup::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_GraphicGroup::InitRuntime()
{
    inherited::InitRuntime();
    FInParentUpdate = false;
    FMaxYBaseOffset = 0;
    FFlexPages.Clear();
    // The owning pointer and the typed raw pointer are kept side by side here and for the helpers
    // below. The raw one is borrowed and valid only as long as its owner. The cache is made first,
    // so it already exists when the factories receive the group.
    FQuarvoObjectsCacheObject = TY_Quarvo::CreateRuntime<TYClass_QuarvoObjectsCache>(this);
    FQuarvoObjectsCache = FQuarvoObjectsCacheObject.get();
    TObjectGraphicsFactory graphics;
    TMesDataFactory mesData;
    TLegendModel legend;
    {
        // All copies are taken under one lock, which ends with this block, before any factory is
        // called.
        std::lock_guard lock(Factories().Lock);
        graphics = Factories().ObjectGraphics;
        mesData = Factories().MesData;
        legend = Factories().Legend;
    }
    if (graphics) {
        TGroupRuntimeChild<TYClass_QuarvoObjectGraphics> made = graphics(*this);
        FObjectGraphicsObject = std::move(made.Object);
        // The typed pointer is taken over only together with an owning object. A factory result
        // without an object leaves it null, whatever its typed part says.
        FQuarvoObjectGraphics = FObjectGraphicsObject ? made.Typed : nullptr;
    }
    if (mesData) {
        TGroupRuntimeChild<TYClass_MesdataInvidList> made = mesData(*this);
        FMesDataObject = std::move(made.Object);
        FMesData = FMesDataObject ? made.Typed : nullptr;
    }
    if (legend.CreateItems) {
        TGroupRuntimeChild<TYClass_LegendItems> made = legend.CreateItems();
        FLegendItemsObject = std::move(made.Object);
        FLegendItems = FLegendItemsObject ? made.Typed : nullptr;
    }
}

void TYClass_GraphicGroup::DoneRuntime()
{
    // The buffers hold children only while a save runs; whatever is left
    // is freed with the group.
    FObjectsBuffer.reset();
    FQueriesBuffer.reset();
    // The sorter holds borrowed pointers to children from the last SetGroupElementParams and owns
    // none of them.
    LinkSorter.clear();
    FYOMQuery.reset();
    // Each raw pointer is cleared before its owner is released, so nothing called during the
    // destruction can reach a half-destroyed helper through the group. The helpers go in the
    // reverse order of their creation, and the base class comes last.
    FLegendItems = nullptr;
    FLegendItemsObject.reset();
    FMesData = nullptr;
    FMesDataObject.reset();
    FQuarvoObjectGraphics = nullptr;
    FObjectGraphicsObject.reset();
    FQuarvoObjectsCache = nullptr;
    FQuarvoObjectsCacheObject.reset();
    FTranslateQuarvoObject.reset();
    inherited::DoneRuntime();
}

// The type is corrected before the base class continues, so the base already sees a plain group's
// final type. A group whose stored type is none of the object frames becomes YLOT_GraphicGroup.
void TYClass_GraphicGroup::AfterCreateOrLoad()
{
    // The frames' types are the frames' own.
    if (TYClass_GraphicBasic* basic = GetBasic(); basic && !InOTypes(kYLOT_ObjectFrames, basic->Ident()))
        basic->SetIdent(YLOT_GraphicGroup);
    inherited::AfterCreateOrLoad();
}

QString TYClass_GraphicGroup::GetUserClassName() const
{
    const QString name = ElementName();
    return name.isEmpty() ? GetResString(1063) : name;
}

QString TYClass_GraphicGroup::GetObjName() const
{
    return GetResString(1063);
}

void TYClass_GraphicGroup::GetClipboardInfo(const TY_ClassInfo* ClipboardClass,
                                            TTY_ClipboardInfo& ClipboardInfo)
{
    // No clipboard format of its own: the editor copies groups through the graphic.
    TY_Quarvo::GetClipboardInfo(ClipboardClass, ClipboardInfo);
    // Overwrites whatever the base call filled in, so the caller always receives a default record.
    ClipboardInfo = TTY_ClipboardInfo();
}

const TY_ClassInfo& TYClass_GraphicGroup::GetFrameClass(TY_Quarvo* ReferenzType)
{
    if (ReferenzType == this) return ClassType();
    return inherited::GetFrameClass(ReferenzType);
}

const TY_ClassInfo& TYClass_GraphicGroup::GetPositionFrameClass() const
{
    return TYFrame_SimpeGroupPos::QClass;
}

// ---- Queries and forwarding -----------------------------------------------------------------------------

qint32 TYClass_GraphicGroup::CountElementsByType(quint16 Type) const
{
    qint32 n = 0;
    for (int i = 0; i < ChildCount(); ++i)
        if (Child(i)->ElementType() == Type) ++n;
    return n;
}

// Runs from the end because AtFree closes the gap: going upwards, the child after a removed one
// would slip into its index and be skipped. The sort IDs are renumbered once the list has its
// final order.
void TYClass_GraphicGroup::RemoveElementsByType(TYL_OTypes Types)
{
    for (int i = ChildCount() - 1; i >= 0; --i)
        if (InOTypes(Types, Child(i)->ElementType())) GroupObjects()->AtFree(i);
    GroupObjects()->SetSortIDsByOrder();
}

// Looks at direct children only; a master-capable element inside a nested group does not count.
bool TYClass_GraphicGroup::HasVerticalScaleElements() const
{
    for (int i = 0; i < ChildCount(); ++i)
        if (IsMasterCapable(*Child(i))) return true;
    return false;
}

// Returns the first direct child of the type in list order, or null. Without a layer name the
// layer does not matter. A name that resolves to a negative number matches nothing and does not
// fall back to any layer.
TYClass_GraphicElementar* TYClass_GraphicGroup::FIND_ElementByIdent(quint16 AIdent,
                                                                    const QString& ALayerName) const
{
    const qint32 layer = ALayerName.isEmpty() ? -1 : GetGraphLayerNumber(ALayerName);
    for (int i = 0; i < ChildCount(); ++i) {
        TYClass_GraphicElementar* e = Child(i);
        if (e->ElementType() != AIdent) continue;
        if (ALayerName.isEmpty() || (layer >= 0 && e->ElementLayer() == layer)) return e;
    }
    return nullptr;
}

TYClass_GraphicElementar* TYClass_GraphicGroup::GetFirstUnSelected(quint8 ActLayer, bool UseAllLayer) const
{
    for (int i = 0; i < ChildCount(); ++i)
        if (!Child(i)->IsSelected(ActLayer, UseAllLayer)) return Child(i);
    return nullptr;
}

TYClass_GraphicElementar* TYClass_GraphicGroup::GetLastUnSelected(quint8 ActLayer, bool UseAllLayer) const
{
    for (int i = ChildCount() - 1; i >= 0; --i)
        if (!Child(i)->IsSelected(ActLayer, UseAllLayer)) return Child(i);
    return nullptr;
}

// Adds up the children's counts only if the group itself is not selected, so a selected group and
// its content are never counted twice. The holder is passed along the same path.
qint32 TYClass_GraphicGroup::CountSelected(quint8 ActLayer, bool UseAllLayer, TQuarvoElementList* AHolder)
{
    // A selected group counts for itself alone.
    if (IsSelected(ActLayer, UseAllLayer)) return inherited::CountSelected(ActLayer, UseAllLayer, AHolder);
    qint32 n = 0;
    for (int i = 0; i < ChildCount(); ++i)
        n += Child(i)->CountSelected(ActLayer, UseAllLayer, AHolder);
    return n;
}

void TYClass_GraphicGroup::LoadSgnSymTabs(const QString& SignLibName)
{
    inherited::LoadSgnSymTabs(SignLibName);
    for (int i = 0; i < ChildCount(); ++i)
        Child(i)->LoadSgnSymTabs(SignLibName);
}

void TYClass_GraphicGroup::PageSizeChanged(qint32 OldPageX, qint32 OldPageY, qint32 NewPageX, qint32 NewPageY)
{
    inherited::PageSizeChanged(OldPageX, OldPageY, NewPageX, NewPageY);
    for (int i = 0; i < ChildCount(); ++i)
        Child(i)->PageSizeChanged(OldPageX, OldPageY, NewPageX, NewPageY);
}

// One refusal is enough, from the group or from any child. It only asks and changes nothing, so it
// can stop at the first refusal.
bool TYClass_GraphicGroup::PageSizeCanChange(qint32 OldPageX, qint32 OldPageY, qint32 NewPageX,
                                             qint32 NewPageY) const
{
    if (!inherited::PageSizeCanChange(OldPageX, OldPageY, NewPageX, NewPageY)) return false;
    for (int i = 0; i < ChildCount(); ++i)
        if (!Child(i)->PageSizeCanChange(OldPageX, OldPageY, NewPageX, NewPageY)) return false;
    return true;
}

void TYClass_GraphicGroup::CreateOutPutCollection(const TYL_DrawOptions& DrawOpt,
                                                  TQuarvoElementList& Collection)
{
    inherited::CreateOutPutCollection(DrawOpt, Collection);
    for (int i = 0; i < ChildCount(); ++i)
        Child(i)->CreateOutPutCollection(DrawOpt, Collection);
}

void TYClass_GraphicGroup::FindElementsByName(const QString& AName, TQuarvoElementList& Collection)
{
    inherited::FindElementsByName(AName, Collection);
    for (int i = 0; i < ChildCount(); ++i)
        Child(i)->FindElementsByName(AName, Collection);
}

void TYClass_GraphicGroup::ATTRIBUTES_Clear()
{
    inherited::ATTRIBUTES_Clear();
    for (int i = 0; i < ChildCount(); ++i)
        Child(i)->ATTRIBUTES_Clear();
}

void TYClass_GraphicGroup::DATA_HandleFrameQueryNames(const QString& OldName, const QString& NewName,
                                                      QStringList* List)
{
    inherited::DATA_HandleFrameQueryNames(OldName, NewName, List);
    for (int i = 0; i < ChildCount(); ++i)
        Child(i)->DATA_HandleFrameQueryNames(OldName, NewName, List);
}

void TYClass_GraphicGroup::PORTAL_GetLinkMap(const TWO_System& World, TYClass_LinkMapItems* LinkMapItems)
{
    inherited::PORTAL_GetLinkMap(World, LinkMapItems);
    for (int i = 0; i < ChildCount(); ++i)
        Child(i)->PORTAL_GetLinkMap(World, LinkMapItems);
}

// The group adds no markup of its own: the result is the children's texts joined in list order,
// and empty for a group without children.
QString TYClass_GraphicGroup::PORTAL_RenderDiv(const TWO_System& World)
{
    QString text;
    for (int i = 0; i < ChildCount(); ++i)
        text += Child(i)->PORTAL_RenderDiv(World);
    return text;
}

double TYClass_GraphicGroup::GetMaxTiefeParams() const
{
    double value = 0;
    // The first child's value replaces the starting zero, so negative depths survive: -5 and -2
    // give -2, not 0. Zero is returned only for an empty group or as a real maximum.
    for (int i = 0; i < ChildCount(); ++i)
        value = i == 0 ? Child(i)->GetMaxTiefeParams() : std::max(value, Child(i)->GetMaxTiefeParams());
    return value;
}

// The child with the most pages decides, and the result is never below 1, even without children.
qint32 TYClass_GraphicGroup::CALC_GetPageCount() const
{
    qint32 pages = 1;
    for (int i = 0; i < ChildCount(); ++i)
        pages = std::max(pages, Child(i)->CALC_GetPageCount());
    return pages;
}

bool TYClass_GraphicGroup::DisableMFrameObjektListWork() const
{
    for (int i = 0; i < ChildCount(); ++i)
        if (Child(i)->DisableMFrameObjektListWork()) return true;
    return false;
}

bool TYClass_GraphicGroup::INFO_NeedLegendReCalc() const
{
    for (int i = 0; i < ChildCount(); ++i)
        if (Child(i)->INFO_NeedLegendReCalc()) return true;
    return false;
}

// The style goes to the group and, through the same method on each child, down to nested groups at
// any depth.
void TYClass_GraphicGroup::AddStyleIncludeChilds(quint16 AStyle)
{
    AddStyle(AStyle);
    for (int i = 0; i < ChildCount(); ++i)
        Child(i)->AddStyleIncludeChilds(AStyle);
}

void TYClass_GraphicGroup::RemoveStyleIncludeChilds(quint16 AStyle)
{
    RemoveStyle(AStyle);
    for (int i = 0; i < ChildCount(); ++i)
        Child(i)->RemoveStyleIncludeChilds(AStyle);
}

void TYClass_GraphicGroup::ChangeLayer(quint8 NewLayer, bool OnlyIfSelected)
{
    // A selected group takes its children along; otherwise only selected
    // children move when only selected ones are asked for.
    const bool childrenOnlyIfSelected = OnlyIfSelected && !(GetBasic() && GetBasic()->Selected());
    inherited::ChangeLayer(NewLayer, OnlyIfSelected);
    for (int i = 0; i < ChildCount(); ++i)
        Child(i)->ChangeLayer(NewLayer, childrenOnlyIfSelected);
}

// A child counts if its own layer is visible or something below it is, so a visible element inside
// a nested group on a hidden layer is still found. The group's own layer plays no part.
bool TYClass_GraphicGroup::ElementHasVisibleChilds() const
{
    for (int i = 0; i < ChildCount(); ++i)
        if (Child(i)->ElementInVisibleLayer() || Child(i)->ElementHasVisibleChilds()) return true;
    return false;
}

void TYClass_GraphicGroup::SetScale(quint32 AScale)
{
    if (TYClass_ScaleParams* scale = INFO_GetScaleParams()) scale->SetScale(AScale);
}

// Works only when the scale starts on a data sequence. It then drops the range found earlier and
// returns to the automatic range, so that a recalculation does not start from old limits.
// Otherwise a range set by hand stays.
void TYClass_GraphicGroup::ResetStartOnDataSequence()
{
    TYClass_ScaleParams* scale = INFO_GetScaleParams();
    if (!scale || !scale->StartOnDataSequence()) return;
    scale->SetAutoRange(true);
    scale->SetRangeFrom(0);
    scale->SetRangeTo(0);
}

// Old results are cleared first, because SetGroupElementParams lets the elements work out their
// parameters anew and must not find the former offset or range.
void TYClass_GraphicGroup::ResetGroupElementParams()
{
    FMaxYBaseOffset = 0;
    ResetStartOnDataSequence();
    SetGroupElementParams();
}

void TYClass_GraphicGroup::SetGroupElementParams()
{
    // Elements with a calculation level follow those without one, which
    // they may read.
    LinkSorter.clear();
    for (int i = 0; i < ChildCount(); ++i) {
        TYClass_GraphicElementar* e = Child(i);
        if (e->GetCalculationLevel() != 0)
            LinkSorter.push_back(e);
        else
            LinkSorter.insert(LinkSorter.begin(), e);
    }
    for (TYClass_GraphicElementar* e : LinkSorter)
        e->SetParams();
    // The legend is collected last, when all children have their parameters.
    LEGEND_FinalCalculation();
}

// SetParams comes first because choosing the master asks the new element for its depth. Only a
// master-capable element can change the choice, so other types skip it.
void TYClass_GraphicGroup::SetUpNewElementar(TYClass_GraphicElementar* AElement)
{
    if (!AElement) return;
    AElement->SetParams();
    if (IsMasterCapable(*AElement)) CALC_SetFrameMaster();
}

// Does not stop at the first change: each variable picture has to be told about the new data, not
// just the first one that reacts.
bool TYClass_GraphicGroup::ADCDataChanged(TYClass_Database* ADatabase)
{
    bool changed = false;
    for (int i = 0; i < ChildCount(); ++i)
        if (Child(i)->ElementType() == YLOT_DrawVarPicture && Child(i)->DOCUMENTS_ADCDataChanged(ADatabase))
            changed = true;
    return changed;
}

// Redraws each child that draws all series and reports whether there was one. The loop must run to
// the end, since the redraw is the purpose and the result only a by-product.
bool TYClass_GraphicGroup::RedrawAllMFrameDataSequences()
{
    bool any = false;
    for (int i = 0; i < ChildCount(); ++i)
        if (Child(i)->INFO_ElementDrawAllMFrameSeries()) {
            Child(i)->PropertyChangeRedraw(nullptr);
            any = true;
        }
    return any;
}

// ---- Selection ------------------------------------------------------------------------------------------

void TYClass_GraphicGroup::SetSelection(TQuarvoDC* DrawDC, const TWO_System* World, quint8 ActLayer,
                                        bool UseAllLayer, bool SetIt)
{
    // The children are cleared first in every case, so a group that becomes selected has no
    // selected children beside it.
    for (int i = 0; i < ChildCount(); ++i)
        Child(i)->SetSelection(DrawDC, World, ActLayer, UseAllLayer, false);
    // A group that may not be selected on its own passes the selection to
    // its children.
    if (CanSelect()) inherited::SetSelection(DrawDC, World, ActLayer, UseAllLayer, SetIt);
    // Asks for the actual state of the group and not for CanSelect, so the children are also tried
    // when the group could be selected but the base call left it unselected.
    if (SetIt && !(GetBasic() && GetBasic()->Selected()))
        for (int i = 0; i < ChildCount(); ++i)
            Child(i)->SetSelection(DrawDC, World, ActLayer, UseAllLayer, true);
}

// The children are always set to false, even when the group's flag is set, since a selected group
// stands for its content.
void TYClass_GraphicGroup::SetSelectionFlag(bool SetIt)
{
    inherited::SetSelectionFlag(SetIt);
    for (int i = 0; i < ChildCount(); ++i)
        Child(i)->SetSelectionFlag(false);
}

void TYClass_GraphicGroup::DrawSelection(TQuarvoDC* DrawDC, const TWO_System* World, quint8 ActLayer,
                                         bool UseAllLayer)
{
    for (int i = 0; i < ChildCount(); ++i)
        Child(i)->DrawSelection(DrawDC, World, ActLayer, UseAllLayer);
    inherited::DrawSelection(DrawDC, World, ActLayer, UseAllLayer);
}

void TYClass_GraphicGroup::SelectionOutline(TQuarvoDC& DrawDC, const TWO_System& World, qint32 SelRWide,
                                            QPoint PositionPoint, const std::array<QPoint, 4>& AnchorPoints)
{
    inherited::SelectionOutline(DrawDC, World, SelRWide, PositionPoint, AnchorPoints);
    // The edges, 10 pixels short of each corner mark.
    const TIntRect s = GetScreenRect(World);
    const qint32 l = s.Left, t = s.Top, r = s.Right, b = s.Bottom;
    // Shorter edges get no line, as the two gaps of 10 would meet or cross. An edge from 0 to 30
    // is drawn from 10 to 20; one of exactly 20 is left out.
    if (r - l > 20) {
        DrawDC.Polyline(QPolygon({QPoint(l + 10, t), QPoint(r - 10, t)}));
        DrawDC.Polyline(QPolygon({QPoint(l + 10, b), QPoint(r - 10, b)}));
    }
    if (b - t > 20) {
        DrawDC.Polyline(QPolygon({QPoint(l, t + 10), QPoint(l, b - 10)}));
        DrawDC.Polyline(QPolygon({QPoint(r, t + 10), QPoint(r, b - 10)}));
    }
    // The 2-pixel marks of the children that can be selected.
    for (int i = 0; i < ChildCount(); ++i)
        if (Child(i)->CanSelect())
            World.DrawSelectionPoints(DrawDC, Child(i)->DrawExtR(), 2, kAllSelectionCorners);
    if (GraphicEditorOptions().ShowFrameIcons) {
        const TIntRect e = DrawExtR();
        DrawGroupIcon(DrawDC, World, e.Left, e.Top, 0x00CC0020 /* SRCCOPY */);
    }
}

// ---- Drawing --------------------------------------------------------------------------------------------

bool TYClass_GraphicGroup::CheckDraw(TQuarvoDC* DrawDC, TY_Quarvo* ParentClass, const TWO_System& World,
                                     TYL_DrawOptions DrawOpt)
{
    const bool visible = ElementInVisibleLayer();
    const quint8 layer = ElementLayer();
    // An OnlyLayer of -1 means no restriction to a single layer. Beyond that, the group must lie
    // on the active layer unless all layers are enabled.
    if (visible && DrawOpt.DrawGroup && (DrawOpt.OnlyLayer == -1 || DrawOpt.OnlyLayer == layer) &&
        (layer == DrawOpt.ActLayer || AllLayerEnabled())) {
        const TIntRect clip = DrawOpt.ClipRect;
        const TIntRect e = DrawExtR();
        // A rectangle of four zeros stands for no clipping. Otherwise the group is drawn if the
        // rectangles overlap, and touching edges count as overlap.
        const bool noClip = clip.Left == 0 && clip.Top == 0 && clip.Right == 0 && clip.Bottom == 0;
        if (noClip ||
            (e.Left <= clip.Right && clip.Left <= e.Right && e.Top <= clip.Bottom && clip.Top <= e.Bottom))
            DrawToDevice(DrawDC, ParentClass, World, DrawOpt);
    }
    // Without data the children are skipped unless empty frames are asked for; the group's own
    // marks above do not depend on this.
    if (DrawOpt.DrawEmptyFrames || DATA_HasData()) {
        // If the output opens a block for the group, the children are placed in that block,
        // otherwise directly in the parent.
        TY_Quarvo* block = CheckExportBlock(ParentClass, QString());
        TY_Quarvo* parent = block ? block : ParentClass;
        for (int i = 0; i < ChildCount(); ++i)
            Child(i)->CheckDraw(DrawDC, parent, World, DrawOpt);
    }
    return visible;
}

void TYClass_GraphicGroup::DrawToDevice(TQuarvoDC* DrawDC, TY_Quarvo* ParentClass, const TWO_System& World,
                                        TYL_DrawOptions DrawOpt)
{
    Q_UNUSED(ParentClass);
    Q_UNUSED(DrawOpt);
    if (!DrawDC) return;
    // Restores the previous pen at the end, so the children drawn next do not inherit the grey
    // one.
    TDCStateGuard guard(*DrawDC);
    DrawDC->SelectPen(TQuarvoPen::Create(PS_SOLID, 0, WinRGB(192, 192, 192)));
    // Five pixels from each corner along both edges, pointing inward. The
    // device context leaves out a line's last point, as GDI does: each mark
    // runs towards growing coordinates and ends one pixel beyond.
    const TIntRect s = GetScreenRect(World);
    const qint32 l = s.Left, t = s.Top, r = s.Right, b = s.Bottom;
    auto line = [&](qint32 X1, qint32 Y1, qint32 X2, qint32 Y2) {
        DrawDC->Polyline(QPolygon({QPoint(X1, Y1), QPoint(X2, Y2)}));
    };
    // With l = 0 and r = 100 the first line covers pixels 0 to 4 and the second, ending at 101,
    // covers 96 to 100. Both marks are five pixels long and the corner pixels are included.
    for (const qint32 y : {t, b}) {
        line(l, y, l + 5, y);
        line(r - 4, y, r + 1, y);
    }
    // The same for the vertical edges, with the top and bottom marks ending at t + 5 and b + 1.
    for (const qint32 x : {l, r}) {
        line(x, t, x, t + 5);
        line(x, b - 4, x, b + 1);
    }
    if (GraphicEditorOptions().ShowFrameIcons) {
        const TIntRect e = DrawExtR();
        DrawGroupIcon(*DrawDC, World, e.Left, e.Top, 0x008800C6 /* SRCAND */);
    }
}

void TYClass_GraphicGroup::DrawGroupIcon(TQuarvoDC& DrawDC, const TWO_System& World, qint32 AtX, qint32 AtY,
                                         quint32 Rop)
{
    // Not on section-object or site-plan layers; the images are the program
    // window's, which the editor draws: a plain group has none.
    const qint32 image = GetIconImageIndex();
    if (image < 0 || ElementInSectionObjectLayer() || ElementInSitePlanLayer()) return;
    Q_UNUSED(DrawDC);
    Q_UNUSED(World);
    Q_UNUSED(AtX);
    Q_UNUSED(AtY);
    Q_UNUSED(Rop);
}

void TYClass_GraphicGroup::DrawFaks(TQuarvoDC& FaksDC, TYL_FaxMode FaxMode, const TWO_System& World,
                                    int ActCorner, qint32 ByX, qint32 ByY)
{
    inherited::DrawFaks(FaksDC, FaxMode, World, ActCorner, ByX, ByY);
    if (!GraphicEditorOptions().ShowFrameIcons) return;
    const TIntRect e = DrawExtR();
    qint32 x = e.Left, y = e.Top;
    // The icon belongs to the top left corner, so only the part of the movement that shifts this
    // corner counts. Moving the whole group or corner 1 changes x and y, corner 2 only the top
    // edge and corner 3 only the left edge. Corner 4 leaves the position as it is.
    switch (ActCorner) {
    case 0:
    case 1: x += ByX, y += ByY; break;
    case 2: y += ByY; break;
    case 3: x += ByX; break;
    default: break;
    }
    // Source exclusive-NOR destination: a second drawing removes it.
    DrawGroupIcon(FaksDC, World, x, y, 10027110);
}

// Copies the group if it or at least one child qualifies, then thins out the copy; the source is
// not changed. A selected group keeps its children on visible layers, any other group only those
// that would be copied on their own.
void TYClass_GraphicGroup::DoCopyToClipBoard(bool CopyAll, TY_Quarvo* Objects)
{
    if (!Objects || !Objects->AcceptsCollectionItem(ClassType())) return;
    bool anyChild = false;
    for (int i = 0; i < ChildCount() && !anyChild; ++i)
        anyChild = Child(i)->CheckCopyToClipBoard(CopyAll);
    if (!anyChild && !CheckCopyToClipBoard(CopyAll)) return;
    auto* copy = static_cast<TYClass_GraphicGroup*>(Objects->AddClassCopyToCollection(this));
    const bool selected = copy->GetBasic() && copy->GetBasic()->Selected();
    // Child i of the copy matches child i of the source only while no lower index has been
    // removed. Going down from the end keeps the remaining pairs aligned.
    for (int i = copy->ChildCount() - 1; i >= 0; --i) {
        // The copy's children are judged as the source's were (the copy's
        // owner chain has no graphic to ask for layers).
        const TYClass_GraphicElementar* source = Child(i);
        const bool keep = selected ? source->ElementInVisibleLayer() : source->CheckCopyToClipBoard(CopyAll);
        if (!keep) copy->GroupObjects()->AtFree(i);
    }
}

// ---- Moving and resizing --------------------------------------------------------------------------------

void TYClass_GraphicGroup::CalcWorldCoord()
{
    inherited::CalcWorldCoord();
    for (int i = 0; i < ChildCount(); ++i)
        Child(i)->CalcWorldCoord();
}

// Clears the mark that MoveMasterCapableToBaseLine leaves on the children it shifts. Only direct
// children are reset.
void TYClass_GraphicGroup::ResetMoveStatus()
{
    for (int i = 0; i < ChildCount(); ++i)
        Child(i)->Runtime.WasVertMoved = false;
}

void TYClass_GraphicGroup::MoveBy(qint32 ByX, qint32 ByY)
{
    inherited::MoveBy(ByX, ByY);
    // The children's own change reports are the group's move, not a change.
    TFlagScope updating(FInParentUpdate);
    for (int i = 0; i < ChildCount(); ++i)
        Child(i)->MoveBy(ByX, ByY);
}

void TYClass_GraphicGroup::CornerMove(TQuarvoDC& CalcDC, int ActCorner, bool CtrlPressed, qint32 ByX,
                                      qint32 ByY, qint32 World2)
{
    TYClass_GraphicBasic* basic = GetBasic();
    if (!basic) return;
    // The old screen area is recorded before anything changes; afterwards the place to repaint
    // would no longer be known.
    AddRectToUpdOld(Runtime.ScreenRefreshRectangle);
    // The group's own record first; its extent stays the old rectangle
    // until the children are scaled from it.
    const TIntRect oldExt = Runtime.ExtR;
    {
        TFlagScope updating(FInParentUpdate);
        // Calculated in 64 bits, so that adding the movement cannot overflow before the result is
        // clamped below.
        qint64 x = basic->XPos(), y = basic->YPos(), w = basic->XWide(), h = basic->YWide();
        const qint64 dx = ByX, dy = ByY;
        // The dragged corner moves and the opposite one stays. Corner 1 at x = 0 with width 100,
        // moved by 30, gives x = 30 and width 70, so the right edge remains at 100.
        switch (ActCorner) {
        case 1: x += dx, y += dy, w -= dx, h -= dy; break;
        case 2: y += dy, w += dx, h -= dy; break;
        case 3: x += dx, w -= dx, h += dy; break;
        case 4: w += dx, h += dy; break;
        default: break;
        }
        // A corner dragged past the opposite edge turns the rectangle over. With x = 0 and width
        // 100, moving corner 1 by 150 gives x = 150 and width -50, which becomes x = 100 and width
        // 50. The width is negated first because the shift uses the positive value.
        if (w < 0) w = -w, x -= w;
        if (h < 0) h = -h, y -= h;
        // World2 is the smallest width and height a drag can leave, also when the corners meet.
        // The limit comes after the turning over, since a negative size would otherwise be raised
        // to the minimum.
        w = std::max<qint64>(w, World2);
        h = std::max<qint64>(h, World2);
        basic->SetXPos(qint32(std::clamp<qint64>(x, INT32_MIN, INT32_MAX)));
        basic->SetYPos(qint32(std::clamp<qint64>(y, INT32_MIN, INT32_MAX)));
        basic->SetXWide(qint32(std::clamp<qint64>(w, INT32_MIN, INT32_MAX)));
        basic->SetYWide(qint32(std::clamp<qint64>(h, INT32_MIN, INT32_MAX)));
        const TIntRect newRect{basic->XPos(), basic->YPos(), basic->XPos() + basic->XWide(),
                               basic->YPos() + basic->YWide()};
        // With the control key the content always follows the new size. Without it the children
        // keep their size as long as they fit.
        bool scale = CtrlPressed;
        if (!scale) {
            // Only when the content no longer fits the new rectangle.
            bool any = false;
            TIntRect u;
            for (int i = 0; i < ChildCount(); ++i) {
                const TYClass_GraphicElementar* e = Child(i);
                // Elements that take their height from the group would always reach its old edges
                // and so force scaling on any reduction; they do not take part in the test.
                if (InOTypes(kYLOT_GroupHeight, e->ElementType())) continue;
                const TIntRect r = e->Runtime.ExtR;
                if (!any) {
                    u = r;
                    any = true;
                } else {
                    u = {std::min(u.Left, r.Left), std::min(u.Top, r.Top), std::max(u.Right, r.Right),
                         std::max(u.Bottom, r.Bottom)};
                }
            }
            scale = any && (u.Left < newRect.Left || u.Top < newRect.Top || u.Right > newRect.Right ||
                            u.Bottom > newRect.Bottom);
        }
        // ScaleToNewGroupSize gets only the new rectangle as an argument. The old extent is put
        // back here as the reference, in case the setters above have refreshed it.
        Runtime.ExtR = oldExt;
        if (scale)
            for (int i = 0; i < ChildCount(); ++i)
                Child(i)->ScaleToNewGroupSize(newRect);
    }
    // Runs after the flag scope has ended, with all children at their final size: first the
    // coordinates, then the full layout calculation.
    CalcWorldCoord();
    CalcDraw(CalcDC);
}

// ---- Layout after a change ------------------------------------------------------------------------------

void TYClass_GraphicGroup::ChildChanged(TYClass_GraphicElementar* AChild, TYL_PUType AUpdateType)
{
    if (FInParentUpdate) return;
    ParentUpdate(AChild, AUpdateType);
    // Follows the layout because a changed, added or removed log or well can alter the largest
    // base offset. It also runs when ParentUpdate has returned early during the primary
    // calculation.
    CALC_MaxYBaseOffset();
}

// Brings the group's layout up to date after one child has changed, or, with a null child or
// YLPU_Delete, after one is gone. It does nothing during the primary calculation, when CalcDraw
// lays out the whole group anyway, nor inside a running update.
void TYClass_GraphicGroup::ParentUpdate(TYClass_GraphicElementar* AChild, TYL_PUType AUpdateType)
{
    if (InPrimaryCalc() || FInParentUpdate) return;
    TFlagScope updating(FInParentUpdate);
    const std::unique_ptr<TQuarvoDC> dc = CreateScreenInfoDC();
    if (AChild && AUpdateType != YLPU_Delete) {
        if (IsMasterCapable(*AChild)) {
            // The changed child sets the baseline for the others. The dependent children are
            // recalculated only for YLPU_Master; other changes just move the aligned ones.
            MoveMasterCapableToBaseLine(*AChild, *dc);
            if (AUpdateType == YLPU_Master) UpdateByMaster(AChild, *dc);
        }
        EDIT_FrameExplose(0);
    } else {
        // The old master must be read first, because CALC_SetFrameMaster rewrites the flags it is
        // found by.
        TYClass_GraphicElementar* oldMaster = CALC_GetFrameMaster();
        TYClass_GraphicElementar* newMaster = CALC_SetFrameMaster();
        // A new master is calculated before the children that follow it. If the master is the same
        // as before, nobody needs recalculating; if there is none left, the followers are
        // recalculated without one.
        if (oldMaster != newMaster && newMaster) {
            CalcChild(*newMaster, *dc);
            UpdateByMaster(newMaster, *dc);
        } else if (!newMaster) {
            UpdateByMaster(nullptr, *dc);
        }
    }
    // Comes after any growth of the group, since these elements copy its top and height. The
    // minimum sizes are collected last, from the settled children.
    StretchElements();
    CalcMinLimits();
}

// Shifts the other master-capable children vertically until their baselines lie level with the
// given child's, which itself stays in place.
void TYClass_GraphicGroup::MoveMasterCapableToBaseLine(TYClass_GraphicElementar& AChild, TQuarvoDC& CalcDC)
{
    Q_UNUSED(CalcDC);
    const TYClass_GraphicBasic* source = AChild.GetBasic();
    if (!source) return;
    for (int i = 0; i < ChildCount(); ++i) {
        TYClass_GraphicElementar* e = Child(i);
        TYClass_GraphicBasic* basic = e->GetBasic();
        if (e == &AChild || !basic || !IsMasterCapable(*e)) continue;
        AddRectToUpdOld(e->Runtime.ScreenRefreshRectangle);
        // The baseline is the top plus BasePY. If the source stands at 500 with a base of 120 and
        // this element has a base of 80, its new top is 540, and both baselines lie at 620.
        basic->SetYPos(source->YPos() + source->BasePY() - basic->BasePY());
        // The extent and then the world coordinates are refreshed before the new area is recorded;
        // otherwise the old area would be reported twice and the new place not repainted.
        e->SetExtention();
        e->CalcWorldCoord();
        e->Runtime.WasVertMoved = true;
        AddRectToUpdNew(e->Runtime.ScreenRefreshRectangle);
    }
}

// Recalculates the children whose type follows a master. The master itself is left out, as the
// caller has already calculated it; a null master leaves nobody out.
void TYClass_GraphicGroup::UpdateByMaster(TYClass_GraphicElementar* Master, TQuarvoDC& CalcDC)
{
    for (int i = 0; i < ChildCount(); ++i) {
        TYClass_GraphicElementar* e = Child(i);
        if (e == Master || !InOTypes(kUpdatedByMaster, e->ElementType())) continue;
        AddRectToUpdOld(e->Runtime.ScreenRefreshRectangle);
        CalcChild(*e, CalcDC);
    }
}

// Gives the group-height elements the group's top and height. Their horizontal position is
// untouched, and other children are not affected.
void TYClass_GraphicGroup::StretchElements()
{
    const TYClass_GraphicBasic* own = GetBasic();
    if (!own) return;
    for (int i = 0; i < ChildCount(); ++i) {
        TYClass_GraphicElementar* e = Child(i);
        TYClass_GraphicBasic* basic = e->GetBasic();
        if (!basic || !InOTypes(kYLOT_GroupHeight, e->ElementType())) continue;
        basic->SetYPos(own->YPos());
        basic->SetYWide(own->YWide());
        e->SetExtention();
        e->CalcWorldCoord();
    }
}

// Sets the group's minimum size to the largest minimum among its children, at least 100 each way,
// and widens the group where a child at its minimum would stick out. It never makes the group
// smaller.
void TYClass_GraphicGroup::CalcMinLimits()
{
    TYClass_GraphicBasic* own = GetBasic();
    if (!own) return;
    own->SetMinXWide(100);
    own->SetMinYWide(100);
    bool grew = false;
    for (int i = 0; i < ChildCount(); ++i) {
        const TYClass_GraphicElementar* e = Child(i);
        const TYClass_GraphicBasic* basic = e->GetBasic();
        if (!basic) continue;
        qint32 minX = 0, minY = 0;
        e->GetMinXY(minX, minY);
        if (minX > own->MinXWide()) own->SetMinXWide(minX);
        if (minY > own->MinYWide()) own->SetMinYWide(minY);
        // A minimum of 0 means the child sets no limit. With the group at 100 and 200 wide, a
        // child at 250 that needs 100 reaches 350, beyond the edge at 300, so the width becomes
        // 250. The comparison uses 64 bits to avoid overflow.
        if (minX > 0 && qint64(basic->XPos()) + minX > qint64(own->XPos()) + own->XWide()) {
            own->SetXWide(basic->XPos() + minX - own->XPos());
            grew = true;
        }
        if (minY > 0 && qint64(basic->YPos()) + minY > qint64(own->YPos()) + own->YWide()) {
            own->SetYWide(basic->YPos() + minY - own->YPos());
            grew = true;
        }
    }
    if (grew) {
        SetExtention();
        AddRectToUpdNew(Runtime.ScreenRefreshRectangle);
    }
}

TYClass_GraphicElementar* TYClass_GraphicGroup::CALC_GetFrameMaster() const
{
    for (int i = 0; i < ChildCount(); ++i)
        if (IsMasterCapable(*Child(i)) && Child(i)->Runtime.IsMaster) return Child(i);
    return nullptr;
}

// Chooses the master-capable child with the greatest depth, marks it and stores its depth as the
// frame's maximum. Without scale parameters it returns null and leaves the marks alone; without a
// candidate the stored depth is 0.
TYClass_GraphicElementar* TYClass_GraphicGroup::CALC_SetFrameMaster()
{
    TYClass_ScaleParams* scale = INFO_GetScaleParams();
    if (!scale) return nullptr;
    TYClass_GraphicElementar* old = CALC_GetFrameMaster();
    TYClass_GraphicElementar* master = nullptr;
    double depth = 0;
    scale->SetMaxFrameDepth(0);
    for (int i = 0; i < ChildCount(); ++i) {
        TYClass_GraphicElementar* e = Child(i);
        if (!IsMasterCapable(*e)) continue;
        e->Runtime.IsMaster = false;
        const double d = e->GetMaxTiefe();
        // The first one on equal depths.
        if (!master || d > depth) {
            master = e;
            depth = d;
        }
    }
    if (master) {
        master->Runtime.IsMaster = true;
        scale->SetMaxFrameDepth(depth);
    }
    // After a change of master the results of all master-capable children are out of date, since
    // they were calculated against the former one. They stay marked so until they are calculated
    // again.
    if (master != old)
        for (int i = 0; i < ChildCount(); ++i)
            if (IsMasterCapable(*Child(i))) Child(i)->Runtime.CalcOK = false;
    return master;
}

// In the primary calculation an error is noted on the child that caused it and the remaining
// children are still calculated. At other times it goes on to the caller.
void TYClass_GraphicGroup::CalcChild(TYClass_GraphicElementar& AChild, TQuarvoDC& CalcDC)
{
    if (!InPrimaryCalc()) {
        AChild.CalcDraw(CalcDC);
        return;
    }
    try {
        AChild.CalcDraw(CalcDC);
    } catch (const EPlatformError& E) {
        AChild.INFO_AddGraphicException(E);
    }
}

void TYClass_GraphicGroup::CalcDraw(TQuarvoDC& CalcDC)
{
    inherited::CalcDraw(CalcDC);
    if (InOTypes(kYLOT_ObjectFrames, ElementType())) {
        // The master has to be known before any child is calculated. The group-height elements are
        // stretched next, so that they are calculated with the right height.
        TYClass_GraphicElementar* master = CALC_SetFrameMaster();
        StretchElements();
        if (!master) {
            for (int i = 0; i < ChildCount(); ++i)
                CalcChild(*Child(i), CalcDC);
        } else {
            SetExtention();
            // Two passes in list order: first the master and the children that cannot be one, then
            // the other master-capable children. The second group can thus rely on a finished
            // master, wherever it stands in the list.
            for (int i = 0; i < ChildCount(); ++i)
                if (Child(i) == master || !IsMasterCapable(*Child(i))) CalcChild(*Child(i), CalcDC);
            for (int i = 0; i < ChildCount(); ++i)
                if (Child(i) != master && IsMasterCapable(*Child(i))) CalcChild(*Child(i), CalcDC);
            // Needs the base positions of the logs and wells, so it follows both passes.
            CALC_MaxYBaseOffset();
        }
    } else {
        for (int i = 0; i < ChildCount(); ++i)
            CalcChild(*Child(i), CalcDC);
    }
    CalcWorldCoord();
}

// Takes the largest BasePY among logs and wells, or 0 if there are none or all are negative.
// CALC_GetPageRange adds the value on the first page when the scale moves the zero base.
void TYClass_GraphicGroup::CALC_MaxYBaseOffset()
{
    FMaxYBaseOffset = 0;
    for (int i = 0; i < ChildCount(); ++i) {
        const TYClass_GraphicElementar* e = Child(i);
        const quint16 type = e->ElementType();
        if ((type == YLOT_DrawLog || type == YLOT_DrawWell) && e->GetBasic())
            FMaxYBaseOffset = std::max(FMaxYBaseOffset, e->GetBasic()->BasePY());
    }
}

// Grows the group until it holds all children and returns whether it changed. The margin is added
// only on the right and at the bottom, and the group never shrinks.
bool TYClass_GraphicGroup::EDIT_FrameExplose(qint32 Margin)
{
    TYClass_GraphicBasic* own = GetBasic();
    if (!own) return false;
    const TIntRect oldScreen = Runtime.ScreenRefreshRectangle;
    bool changed = false;
    for (int i = 0; i < ChildCount(); ++i) {
        const TYClass_GraphicElementar* e = Child(i);
        const TIntRect r = e->Runtime.ExtR;
        if (r.Left < own->XPos()) {
            // The left edge moves; the right one stays.
            own->SetXWide(own->XPos() + own->XWide() - r.Left);
            own->SetXPos(r.Left);
            changed = true;
        }
        if (qint64(r.Right) + Margin > qint64(own->XPos()) + own->XWide()) {
            own->SetXWide(r.Right + Margin - own->XPos());
            changed = true;
        }
        // Only the horizontal extent of these elements counts. They follow the group's height, so
        // letting them push it would keep the group from settling.
        if (InOTypes(kYLOT_GroupHeight, e->ElementType())) continue;
        if (r.Top < own->YPos()) {
            own->SetYWide(own->YPos() + own->YWide() - r.Top);
            own->SetYPos(r.Top);
            changed = true;
        }
        if (qint64(r.Bottom) + Margin > qint64(own->YPos()) + own->YWide()) {
            own->SetYWide(r.Bottom + Margin - own->YPos());
            changed = true;
        }
    }
    if (changed) {
        AddRectToUpdOld(oldScreen);
        SetExtention();
        AddRectToUpdNew(Runtime.ScreenRefreshRectangle);
    }
    // Only the group's own world coordinates are renewed; the children have not moved.
    inherited::CalcWorldCoord();
    return changed;
}

// Finds the depth range of a page across the calculated master-capable children, and the offset
// from the group's top at which it begins. Without scale parameters or a basic record the
// arguments stay untouched. If no child qualifies, Begin is 1e10 and End is -1e10, a reversed
// range by which the caller can recognise an empty page.
void TYClass_GraphicGroup::CALC_GetPageRange(qint32 Page, double& Begin, qint32& YOffset, double& End) const
{
    const TYClass_ScaleParams* scale = INFO_GetScaleParams();
    const TYClass_GraphicBasic* own = GetBasic();
    if (!scale || !own) return;
    Begin = 1e10;
    End = -1e10;
    YOffset = 2147483647;
    for (int i = 0; i < ChildCount(); ++i) {
        const TYClass_GraphicElementar* e = Child(i);
        const TYClass_GraphicBasic* basic = e->GetBasic();
        if (!basic || !IsMasterCapable(*e) || !e->Runtime.CalcOK || !e->HasPict() ||
            e->CALC_GetPageCount() < Page)
            continue;
        const double c = Page == 1 && scale->AutoRange() ? e->GetMinTiefe() : e->GetPageBeg(Page);
        // Only a child that starts higher than all before it can change the offset; on equal
        // starts the earlier one counts.
        if (c < Begin) {
            Begin = c;
            qint32 d = basic->BeginPY();
            // On the first page a child that starts above zero depth is measured from its top edge
            // instead of BeginPY, except for data sequences. With d = 700, the group at 500 and a
            // base offset of 30, YOffset becomes 200, or 230 if the zero base is moved.
            if (Page == 1 && !(e->ElementType() == YLOT_DrawDataSequence || c >= 0)) d = basic->YPos();
            qint64 offset = qint64(d) - own->YPos();
            if (Page == 1 && scale->MoveNullBase()) offset += FMaxYBaseOffset;
            YOffset = qint32(std::min<qint64>(YOffset, offset));
        }
        End = std::max(End, e->GetPageEnd(Page));
    }
}

// Takes the scale and the drilling angle from fields of the first loaded object. Without scale
// parameters or a loaded object nothing is changed.
void TYClass_GraphicGroup::CALC_CheckScaleField()
{
    TYClass_ScaleParams* scale = INFO_GetScaleParams();
    const TYClass_LoadedQuarvoObject* first = GetDATA_FirstObject();
    TYClass_QuarvoObject* object = first ? first->LoadedObject() : nullptr;
    if (!scale || !object) return;
    // The field's value as the document's unit system shows it.
    auto fieldNumber = [&](const QString& Field, bool& Ok) {
        Ok = false;
        const QString text = object->TRANSLATE_GeneralData(
            QStringLiteral("[$") + Field + QStringLiteral("$]"), 0, 0, INFO_UnitSystem());
        return text.trimmed().toDouble(&Ok);
    };
    if (!scale->ScaleField().isEmpty()) {
        bool ok = false;
        const double value = fieldNumber(scale->ScaleField(), ok);
        // Text that is not a number, or a value outside 1 to 30000, leaves the scale settings as
        // they are. A value of 249.6 is rounded to 250, and automatic scaling and page fitting are
        // switched off so that the field's scale stands.
        if (ok && value >= 1 && value <= 30000) {
            scale->SetScale(quint32(std::lrint(value)));
            scale->SetAutoScale(false);
            scale->SetFitToPage(false);
        }
    }
    // Reset before the field is read, so a missing or invalid angle cannot leave the factor of a
    // previous object in force.
    scale->SetAngleFactor(1);
    if (!scale->AngleField().isEmpty()) {
        bool ok = false;
        const double value = fieldNumber(scale->AngleField(), ok);
        if (ok && value >= 0 && value <= 90) {
            // The flag decides from which direction the field counts. With it, 30 becomes 60;
            // without it, 60 stays 60; both give a factor of cos 60, which is 0.5. An angle of 90
            // after the conversion is left out, as its factor would be practically zero, and the
            // factor stays 1.
            const double fromHorizontal = scale->AngleNullHorizontal() ? 90 - value : value;
            if (fromHorizontal < 90) scale->SetAngleFactor(std::cos(fromHorizontal * M_PI / 180.0));
        }
    }
}

void TYClass_GraphicGroup::INFO_AddGroupMacroParameters(TLTO_CalculatedLocTypeVars& Vars)
{
    // A negative count is raised to 0 before the conversion to unsigned, which would otherwise
    // turn it into a huge number.
    Vars.Insert(69, QString::number(quint32(std::max(0, GetDATA_ObjectCount()))));
    if (const TYClass_ScaleParams* scale = INFO_GetScaleParams()) {
        Vars.Insert(3, QStringLiteral("1:%1").arg(scale->Scale()));
        if (scale->AutoRange()) {
            Vars.Insert(9, TwoDecimals(scale->RangeFinalFrom()));
            // With the automatic range the end is the depth of the master as stored by
            // CALC_SetFrameMaster, so that must have run before the value is read here.
            Vars.Insert(10, TwoDecimals(scale->MaxFrameDepth()));
        } else {
            Vars.Insert(9, TwoDecimals(scale->RangeFinalFrom()));
            Vars.Insert(10, TwoDecimals(scale->RangeFinalTo()));
        }
    }
    for (int i = 0; i < ChildCount(); ++i)
        Child(i)->INFO_AddMacroParameters(Vars);
}

// The old pictures are removed before the new ones are made, element by element. Types outside the
// list keep theirs.
void TYClass_GraphicGroup::CALC_CreateAllPictures()
{
    for (int i = 0; i < ChildCount(); ++i) {
        TYClass_GraphicElementar* e = Child(i);
        if (!InOTypes(kPictureElements, e->ElementType())) continue;
        e->ClearElementPictures();
        e->CreateElementPictures();
    }
}

// ---- Legend, quick view, portal, embedded layouts ---------------------------------------------------------

void TYClass_GraphicGroup::LEGEND_FinalCalculation()
{
    TLegendModel legend;
    {
        std::lock_guard lock(Factories().Lock);
        legend = Factories().Legend;
    }
    if (!FLegendItems || !legend.CreateItems || !legend.CollectItems || !legend.Compact || !legend.MoveItems)
        return;
    // Emptied by moving its entries into a list that is freed at once.
    TGroupRuntimeChild<TYClass_LegendItems> dropped = legend.CreateItems();
    // The list has to be empty at the start, since each call collects everything again and the
    // entries would otherwise pile up.
    if (dropped.Typed) legend.MoveItems(*FLegendItems, *dropped.Typed);
    for (quint8 kind : kLegendKindOrder) {
        // Each kind gets its own temporary list, so compacting works on that kind alone and cannot
        // disturb the order of those already moved.
        TGroupRuntimeChild<TYClass_LegendItems> temp = legend.CreateItems();
        if (!temp.Typed) return;
        for (int i = 0; i < ChildCount(); ++i)
            legend.CollectItems(*Child(i), TLegendItemTypes(1u << kind), *temp.Typed);
        legend.Compact(*temp.Typed);
        legend.MoveItems(*temp.Typed, *FLegendItems);
    }
}

// Works in three steps that build on each other: the logs renew their own legends, the group
// collects from all children, and only then are the legend drawings calculated, when the list is
// complete.
void TYClass_GraphicGroup::LEGEND_CalcAfterElementDelete()
{
    for (int i = 0; i < ChildCount(); ++i)
        if (Child(i)->ElementType() == YLOT_DrawLog) Child(i)->LEGEND_FinalCalculation();
    LEGEND_FinalCalculation();
    for (int i = 0; i < ChildCount(); ++i)
        if (Child(i)->ElementType() == YLOT_DrawGraphicLegend) Child(i)->CalcDrawDC();
}

// Accepts a configuration only if it has the vertical scale class and the group is an object frame
// with a master-capable child. The other two QView methods use the same test, so they never touch
// a configuration this one refuses.
TY_Quarvo* TYClass_GraphicGroup::QView_IAmQVClassHandler(TY_Quarvo* Config)
{
    if (!Config || !Config->IsClassType(kQVCScaleParamsVerScaleClassID)) return nullptr;
    if (!InOTypes(kYLOT_ObjectFrames, ElementType()) || !HasVerticalScaleElements()) return nullptr;
    return this;
}

bool TYClass_GraphicGroup::QView_PrepareConfigClass(TY_Quarvo* Config)
{
    const TYClass_ScaleParams* scale = INFO_GetScaleParams();
    if (!scale || !QView_IAmQVClassHandler(Config)) return false;
    // The configuration's "Scale" (ident 1).
    Config->SetPVWord32(1, scale->Scale());
    return true;
}

void TYClass_GraphicGroup::QView_DoPropChange(TY_Quarvo* Config)
{
    TYClass_ScaleParams* scale = INFO_GetScaleParams();
    if (!scale || !QView_IAmQVClassHandler(Config)) return;
    const quint32 newScale = Config->GetPVWord32(1);
    // Read before SetScale replaces it, as the page break below is converted by the ratio of the
    // two scales.
    const quint32 oldScale = scale->Scale();
    if (newScale == 0) return;
    // The user's break interval grows with the scale number: 10 at 1:100 becomes 20 at 1:200, so a
    // page keeps the same length on paper. The test of the old scale avoids a division by zero.
    if (scale->UserBreak() && scale->UserBreakBy() > 0 && oldScale > 0) {
        const double by = scale->UserBreakBy() * double(newScale) / double(oldScale);
        if (by > 0) scale->SetUserBreakBy(by);
    }
    SetScale(newScale);
    CalcDrawDC();
}

// Compares the query names the children use with those the frame defines and reports both
// differences: queries nobody uses and names without a query. The base class and the children then
// add their own entries.
void TYClass_GraphicGroup::PORTAL_CheckGraphic(QString& Protocol)
{
    if (TYClass_YQSingleQueries* queries = DATA_FrameQueries()) {
        QStringList used;
        for (int i = 0; i < ChildCount(); ++i)
            Child(i)->DATA_HandleFrameQueryNames(QString(), QString(), &used);
        used.removeDuplicates();
        used.sort();
        QSet<QString> defined;
        for (int i = 0; i < queries->Count(); ++i) {
            const QString name = queries->QueryAt(i)->QueryName();
            // The master query goes into the set of defined names too, so an element that does
            // name it is not reported as using an unknown one.
            defined.insert(name);
            // The first is the master query, which no element names.
            if (i > 0 && !used.contains(name))
                Protocol += QStringLiteral("- ") + GetResStringFmt(1567, {name}) + QStringLiteral("\r\n");
        }
        for (const QString& name : used)
            if (!defined.contains(name))
                Protocol += QStringLiteral("- ") + GetResStringFmt(1575, {name}) + QStringLiteral("\r\n");
    }
    inherited::PORTAL_CheckGraphic(Protocol);
    for (int i = 0; i < ChildCount(); ++i)
        Child(i)->PORTAL_CheckGraphic(Protocol);
}

// Must be paired with EMDLAYOUTS_RestoreFromBuffer, which gives ownership back to the group's
// lists. A second call before that returns at once, since the lists then hold borrowed items that
// must not be moved into a buffer again.
void TYClass_GraphicGroup::EMDLAYOUTS_SaveToBuffer()
{
    if (FObjectsBuffer) return;
    // The buffers own the children and frame queries for the time of the
    // save; the group's lists borrow them back, so that the document can
    // take the snippets' ones out of the lists without freeing them.
    FObjectsBuffer = TY_Quarvo::CreateRuntime<TYClass_QuarvoCollection>();
    // Taking the first item each time and inserting it into the buffer keeps the children's order,
    // and the loop ends when the list is empty.
    while (GroupObjects()->Count() > 0)
        FObjectsBuffer->Insert(GroupObjects()->AtDelete(0));
    GroupObjects()->InsertCollectionClassItems(FObjectsBuffer.get());
    if (TYClass_YQSingleQueries* queries = DATA_FrameQueries()) {
        FQueriesBuffer = TY_Quarvo::CreateRuntime<TYClass_QuarvoCollection>();
        while (queries->Count() > 0)
            FQueriesBuffer->Insert(queries->AtDelete(0));
        queries->InsertCollectionClassItems(FQueriesBuffer.get());
    }
}

// Gives the children and queries back to the lists in their old order, including those taken out
// in the meantime. Without a preceding save both buffers are null and nothing happens.
void TYClass_GraphicGroup::EMDLAYOUTS_RestoreFromBuffer()
{
    if (FObjectsBuffer) {
        // The borrowed entries are taken out first without being freed, because the same objects
        // come back from the buffer and would otherwise stand in the list twice.
        GroupObjects()->DeleteAll();
        while (FObjectsBuffer->Count() > 0)
            GroupObjects()->Insert(FObjectsBuffer->AtDelete(0));
        FObjectsBuffer.reset();
    }
    if (FQueriesBuffer) {
        if (TYClass_YQSingleQueries* queries = DATA_FrameQueries()) {
            queries->DeleteAll();
            while (FQueriesBuffer->Count() > 0)
                queries->Insert(FQueriesBuffer->AtDelete(0));
        }
        FQueriesBuffer.reset();
    }
}

// ---- Data -----------------------------------------------------------------------------------------------

QString TYClass_GraphicGroup::GetDATA_ProjectID() const
{
    if (GetDATA_ProjectConnected())
        if (const TYClass_ProjectParams* params = DATA_ProjectParams()) return params->PrjID();
    if (const TYClass_LoadedQuarvoObject* first = GetDATA_FirstObject()) return first->ObjectPrjID();
    return QString();
}

TYClass_LoadedQuarvoObject* TYClass_GraphicGroup::GetDATA_FirstObject() const
{
    if (!FQuarvoObjectsCache) return nullptr;
    TYClass_LoadedQuarvoObjects* objects = FQuarvoObjectsCache->QuarvoObjects();
    return objects && objects->Count() > 0 ? objects->Wrapper(0) : nullptr;
}

// Looks in the cache first and goes to the database only if the object is not there. Null is
// returned if the cache is missing, the location ID is not an integer or there is no database.
TYClass_LoadedQuarvoObject* TYClass_GraphicGroup::DATA_TryLoadLocation(const QString& PRJID,
                                                                       const QString& LOCID)
{
    if (!FQuarvoObjectsCache) return nullptr;
    bool ok = false;
    const qint32 objectID = LOCID.toInt(&ok);
    if (!ok) return nullptr;
    if (TYClass_LoadedQuarvoObject* found = FQuarvoObjectsCache->FindLQuarvoObject(PRJID, objectID))
        return found;
    TYClass_Database* database = GetDATA_Database();
    if (!database) return nullptr;
    try {
        auto params = TY_Quarvo::CreateLocal<TYClass_ProjectParams>();
        params->SetPrjID(PRJID);
        params->SetPrjDatabaseName(database->GetUserClassName());
        IQuarvoGraphic* graphic = GetGraphic();
        return FQuarvoObjectsCache->LoadQuarvoObjectToGraphic(dynamic_cast<TY_Quarvo*>(graphic), database,
                                                              INFO_UnitSystem(), objectID, *params);
    } catch (const EPlatformError& E) {
        // As with a failing child, the primary calculation notes the error and continues, here
        // with a null result; at other times the caller receives the exception.
        if (!InPrimaryCalc()) throw;
        INFO_AddGraphicException(E);
        return nullptr;
    }
}

// Creates the object on the first call and returns the same one afterwards. The group owns it
// until DoneRuntime, so callers must not free the pointer or keep it longer than that.
TYClass_LoadedQuarvoObject* TYClass_GraphicGroup::DATA_GetDBQuarvoObject() const
{
    if (!FTranslateQuarvoObject) {
        FTranslateQuarvoObject =
            TY_Quarvo::CreateRuntime<TYClass_LoadedQuarvoObject>(const_cast<TYClass_GraphicGroup*>(this));
        FTranslateQuarvoObject->SetLoadedObject(TYClass_QuarvoObject::TranslateSysVars_Create());
    }
    return FTranslateQuarvoObject.get();
}

void TYClass_GraphicGroup::DATA_GetFrameQueryDataSources(QStringList& List) const
{
    const TYClass_YQSingleQueries* queries = DATA_FrameQueries();
    if (!queries) return;
    QList<TYQFrameDataSource> sources;
    queries->GetFrameQueryDataSources(sources);
    for (const TYQFrameDataSource& s : sources)
        List << s.Text;
}

void TYClass_GraphicGroup::DATA_AddQueryDataSources(QStringList& List) const
{
    DATA_GetFrameQueryDataSources(List);
}

TYClass_YQSingleQuery* TYClass_GraphicGroup::DATA_GetSourceQuery(const QString& SourceName) const
{
    // This reserved name is tested before the frame queries, in any letter case, so a frame query
    // of that name is not reached through here. The result is null as long as no such query has
    // been set.
    if (SourceName.compare(QStringLiteral("->UTQREP"), Qt::CaseInsensitive) == 0) return FYOMQuery.get();
    if (const TYClass_YQSingleQueries* queries = DATA_FrameQueries())
        return queries->FindByGraphicDataSourceName(SourceName);
    return nullptr;
}

// Takes ownership and frees the previous query, so a pointer obtained earlier from
// DATA_GetSourceQuery for the reserved name is no longer valid.
void TYClass_GraphicGroup::SetDATA_YOMQuery(QuarvoPtr<TYClass_YQSingleQuery> Query)
{
    FYOMQuery = std::move(Query);
}

void TYClass_GraphicGroup::DATA_ConnectDataClassCalc(TY_Quarvo* DataClass, TYClass_YQSingleQuery* SingleQuery,
                                                     quint32 Options)
{
    DATA_ConnectDataClass(DataClass, SingleQuery, Options);
    DATA_ConnectAndCalcDrawElements();
}

// The elements must be connected to their data before the calculation that draws from it.
void TYClass_GraphicGroup::DATA_ConnectAndCalcDrawElements()
{
    DATA_ConnectToDrawElements();
    CalcDrawDC();
}

// Hands the group's measuring data to the installed preparation, together with the database and
// the document's unit system. Without a database, a data list or a preparation it does nothing.
void TYClass_GraphicGroup::DATA_CheckPrepareGroupMessData()
{
    // A frame's elements draw the data of the frame's own database; a plain
    // group shares its owner's.
    const auto* frame = dynamic_cast<const IQuarvoObjectFrame*>(this);
    TYClass_Database* database = frame ? frame->DATA_GetDatabase() : GetDATA_Database();
    if (!database || !FMesData) return;
    TMesDataPreparation prepare;
    {
        std::lock_guard lock(Factories().Lock);
        prepare = Factories().MesDataPreparation;
    }
    if (prepare) prepare(*FMesData, *database, INFO_UnitSystem());
}

// Returns false, with the present data untouched, if the node is null or of a kind the group does
// not allow. True means the node was accepted, not that a database is open.
bool TYClass_GraphicGroup::DATA_CheckConnectYOMDB(IQuarvoYOMDataNode* Node)
{
    if (!Node) return false;
    const bool isDatabase = Node->YOMDATA_IsDatabaseNode();
    const bool isProject = Node->YOMDATA_IsProjectNode();
    if (!(isDatabase && DATA_AllowDatabaseConnection()) && !(isProject && DATA_AllowProjectConnection()))
        return false;
    // Comes only after the node has been accepted, since it discards the present connection and
    // data.
    DATA_Clear(true);
    TYClass_ProjectParams* params = DATA_ProjectParams();
    if (params) params->SetPrjDatabaseName(Node->YOMDATA_DatabaseName());
    if (isProject) {
        if (params)
            if (const TYClass_ProjectParams* source = Node->YOMDATA_ProjectParams()) {
                params->AssignClass(source);
                // Set again because AssignClass has just replaced the parameters with the node's,
                // and the database name has to be the one the node reports.
                params->SetPrjDatabaseName(Node->YOMDATA_DatabaseName());
            }
        Node->YOMDATA_ProjectNeeded();
        SetDATA_ProjectConnected(true);
    } else {
        const TYClass_Database* database = Node->YOMDATA_Database();
        if (database && database->IsOpen()) SetDATA_DatabaseConnected(true);
    }
    return true;
}

// Sets the parameters of the group's frame queries. A null request is allowed and means there are
// no portal values to pass on.
void TYClass_GraphicGroup::DATA_PortalParamsToFrameQueries(const TGroupPortalRequest* Portal)
{
    TYClass_YQSingleQueries* queries = DATA_FrameQueries();
    TYClass_Database* database = GetDATA_Database();
    TYClass_YQFrameQuery* helper = DATA_QueryHelper();
    if (!queries || !database || !helper) return;
    helper->SetFrameQueriesParams(*database, *queries, Portal ? &Portal->Queries : nullptr);
}

// Finds the objects for the group in one of three ways: from the IDs in the portal request, by
// running the first frame query if it defines result fields, or, failing both, by just connecting
// the database. The query object is local and gone when the method returns.
void TYClass_GraphicGroup::DATA_ExecuteMasterFrameQuery(TYClass_Database& Database,
                                                        const TGroupPortalRequest* Portal)
{
    auto query = TY_Quarvo::CreateRoot<TYClass_YQQuery>();
    DATA_PortalParamsToFrameQueries(Portal);
    if (Portal && !Portal->ObjectIDs.isEmpty()) {
        // A frame of this type shows a single object, so only the first of the requested IDs is
        // used; other groups take the whole list.
        if (ElementType() == YLOT_SObjectFrame)
            query->MakeResultFromObjectID(Database.DatabaseName(), Portal->ObjectIDs.first(), true);
        else
            query->MakeResultFromObjectIDs(Database.DatabaseName(), Portal->ObjectIDs);
        DATA_ConnectDataClass(query.get(), nullptr, 2);
        return;
    }
    TYClass_YQSingleQueries* queries = DATA_FrameQueries();
    TYClass_YQSingleQuery* first = queries && queries->Count() > 0 ? queries->QueryAt(0) : nullptr;
    const TYClass_YQTemplateDef* templateDef = first ? first->TemplateDef() : nullptr;
    if (templateDef && templateDef->Dest_Fields_Defined()) {
        query->SetQueryResultType(templateDef->Dest_PRJIDLOCID_Defined() ? yqqrt_loc : yqqrt_mes);
        // The master query runs as a copy in the local query, so the frame's own definition is not
        // the one executed. The copy then gets its parameters through the helper as well.
        query->SingleQueries()->AddClassCopyToCollection(first);
        if (TYClass_YQFrameQuery* helper = DATA_QueryHelper())
            helper->SetFrameQueriesParams(Database, *query->SingleQueries(),
                                          Portal ? &Portal->Queries : nullptr);
        YQ_ExecuteQuery(Database, *query, DATA_ProjectParams(), ParamsSourceOption(tsqps_DisableDialog),
                        INFO_UnitSystem(), 0);
        DATA_ConnectDataClass(query.get(), nullptr, 2);
        return;
    }
    if (TYClass_ProjectParams* params = DATA_ProjectParams()) {
        params->SetPrjDatabaseName(Database.DatabaseName());
        if (Database.IsOpen()) SetDATA_DatabaseConnected(true);
    }
}

// Runs the master query without a portal request. It needs a connected database or project and at
// least one frame query; otherwise it returns without changing anything.
void TYClass_GraphicGroup::DATA_CheckExecuteMasterFrameQuery()
{
    if (!GetDATA_DatabaseConnected() && !GetDATA_ProjectConnected()) return;
    const TYClass_YQSingleQueries* queries = DATA_FrameQueries();
    if (!queries || queries->Count() == 0) return;
    if (TYClass_Database* database = GetDATA_Database()) DATA_ExecuteMasterFrameQuery(*database, nullptr);
}
