/*
 * Moves a map layer's settings between three places: the stored child LayerBasic, the kit layer
 * owned here, and the viewer's stack entry, which is found by the kernel layer's raw pointer.
 * AssignLayerParams pushes stored values outward and ends in SyncViewerEntry;
 * GetLayerParamsFromGIS brings them back by the same steps in reverse. BuildLayer takes the viewer
 * from the map, checks the layer type and hands over to LoadLayerContent, and LayerLoaded closes
 * the build. Because of the raw pointer, FreeKitLayer takes the entry off the viewer before the
 * kit dies, and ForgetGISView has to be called before a viewer goes away.
 */
#include "gis/maps/TYClass_RUZA_LayerElementar.h"

#include "core/TQuarvoAttribute.h"
#include "core/TY_Resources.h"
#include "gis/canvas/IGisMapViewer.h"
#include "gis/canvas/TGisLayerStack.h"
#include "gis/canvas/TGisViewport.h"
#include "gis/kernel/TGisLayer.h"
#include "gis/kernel/TGisRasterLayer.h"
#include "gis/maps/Quarvo_MapSecrets.h"
#include "gis/maps/TYClass_RUZA_Layers.h"

QUARVO_CLASS_IMPL(TYClass_RUZA_LayerElementar)
QUARVO_ITEMS_IMPL(TYClass_RUZA_LayerElementar)

QUARVO_EXPORT_PROPERTIES(
    TYClass_RUZA_LayerElementar,
    QuarvoExportValue<&TYClass_RUZA_LayerElementar::Active>("Active", TQuarvoExportKind::Boolean),
    QuarvoExportValue<&TYClass_RUZA_LayerElementar::ObjectsSelectable>("ObjectsSelectable",
                                                                       TQuarvoExportKind::Boolean),
    QuarvoExportValue<&TYClass_RUZA_LayerElementar::DisplayName>("DisplayName", TQuarvoExportKind::String),
    QuarvoExportValue<&TYClass_RUZA_LayerElementar::GUID>("GUID", TQuarvoExportKind::String),
    QuarvoExportValue<&TYClass_RUZA_LayerElementar::Transparency>("Transparency",
                                                                  TQuarvoExportKind::Integer));

// Constructor and destructor stand here because the header only forward-declares TGisLayer, and
// the unique_ptr needs the complete type to delete it.
TRUZAKitLayer::TRUZAKitLayer() = default;
TRUZAKitLayer::~TRUZAKitLayer() = default;

// Gives the new selection flag of a hit feature. Add and remove ignore Shift and the present
// state. In new mode Shift toggles: a selected feature gives false, an unselected one true;
// without Shift the result is true.
bool RUZASelectionFlag(TEGIS_SelectionMode Mode, bool Shift, bool Selected)
{
    switch (Mode) {
    case selModeAdd: return true;
    case selModeRem: return false;
    case selModeNew: break;
    }
    return Shift ? !Selected : true;
}

namespace {

// Carriage returns stay at the line ends, and a trailing line feed survives as a last empty entry:
// "a=1\n" gives "a=1" and an empty string. Empty text gives an empty list, where split alone would
// give one empty line.
QStringList SplitParams(const QString& Text)
{
    // Split at line feeds only, so that joining gives the text back exactly.
    return Text.isEmpty() ? QStringList() : Text.split(QLatin1Char('\n'));
}

}  // namespace

// ---- Layout ---------------------------------------------------------------------------------

void TYClass_RUZA_LayerElementar::InitProperties()
{
    inherited::InitProperties();
    // InitItems reports which children it had to make. If child 1 was already there, its settings
    // came from stored data; LayerLoaded gives a placeholder only to such layers.
    const TQuarvoItemsCreated created = InitItems(QItems);
    FLoadedFromStream = !created.Created(1);
}

void TYClass_RUZA_LayerElementar::InitRuntime()
{
    inherited::InitRuntime();
    FCurrentHotlinkMethodID = -1;
    FCurrentHotlinkCursorID = -1;
    FErrorStack.clear();
    // Equal time stamps make MillisecondsBuildTime return 0 for a layer that was never built.
    FStartBuildTimeStamp = QDateTime::currentDateTimeUtc();
    FFinalizeBuildTimeStamp = FStartBuildTimeStamp;
}

void TYClass_RUZA_LayerElementar::DoneRuntime()
{
    // The kit layer goes while FGISView can still be reached, so its stack entry is removed with
    // it.
    FreeKitLayer();
    FErrorStack.clear();
    inherited::DoneRuntime();
}

void TYClass_RUZA_LayerElementar::GetJSONExportPropertyNames(QStringList& AList) const
{
    // The assignment replaces what the caller had in the list, so a derived class calls this first
    // and appends afterwards. The value behind StyleLayerConfigString is registered by the vector
    // class, not by this one.
    AList = {QStringLiteral("Active"),
             QStringLiteral("ObjectsSelectable"),
             QStringLiteral("StyleLayerConfigString"),
             QStringLiteral("DisplayName"),
             QStringLiteral("GUID"),
             QStringLiteral("Transparency")};
}

void TYClass_RUZA_LayerElementar::TreeViewUI_CreateChildNodes()
{
    if (IsVectorLayer()) TreeViewUI_AddChildClass(LayerBasic()->QuickSearchParams());
}

const TY_ClassInfo& TYClass_RUZA_LayerElementar::GetFrameClass(TY_Quarvo* ReferenzType)
{
    Q_UNUSED(ReferenzType);
    return TYClass_RUZA_LayerBasic::QClass;
}

// ---- Build protocol -------------------------------------------------------------------------

void TYClass_RUZA_LayerElementar::BuildLayer(TEGIS_LoadMode ALoadMode)
{
    FStartBuildTimeStamp = QDateTime::currentDateTimeUtc();
    IQuarvoRUZAMap* map = ParentMap();
    // The viewer is kept for the life of the build's result: later removal and syncing must reach
    // the same stack the layer was added to.
    FGISView = map ? map->GISView() : nullptr;
    TYClass_RUZA_Layers* layers = map ? map->RUZA_Layers() : nullptr;
    // Without a map interface the layer collection is looked up among the parents, so names are
    // made unique there too.
    if (!layers) layers = QuarvoCast<TYClass_RUZA_Layers>(GetParentClass(TYClass_RUZA_Layers::QClass));
    // This comes before loading because the kit's caption and the error text take the display
    // name.
    if (layers) layers->NeedUniqueCollectionItemNames();
    // This way out skips LayerLoaded, so OnLayerLoaded does not fire and no kit layer exists
    // afterwards.
    if (map && map->MapMode() == emm_Layout && !Active()) return;
    if (!LayerBasic()->HasValidLayerType()) {
        // A type this program does not know (a newer map, damaged data):
        // the layer fails alone, the map stays readable.
        AddLoadError(MsgLoadError());
        LayerLoaded(this);
        return;
    }
    LoadLayerContent(ALoadMode);
}

void TYClass_RUZA_LayerElementar::LoadLayerContent(TEGIS_LoadMode ALoadMode)
{
    Q_UNUSED(ALoadMode);
    AddLoadError(MsgLoadError());
    LayerLoaded(this);
}

void TYClass_RUZA_LayerElementar::LayerLoaded(TY_Quarvo* Sender)
{
    Q_UNUSED(Sender);
    FFinalizeBuildTimeStamp = QDateTime::currentDateTimeUtc();
    // HasLoadErrors is also true for an active layer that ended without a kit layer and without an
    // error line, so that case gets its placeholder as well. A kit layer that did get made is kept
    // despite errors.
    if (HasLoadErrors() && FLoadedFromStream && !FKitLayer) {
        // A stored map keeps a visible, empty entry for the layer.
        auto kit = std::make_unique<TRUZAKitLayer>();
        kit->Layer = std::make_unique<TGisVectorLayer>(GUID());
        kit->Caption = DisplayName();
        kit->Active = false;
        FKitLayer = std::move(kit);
        // Must be set before AssignLayerParams below, which would otherwise switch the empty layer
        // on from the stored Active setting.
        FPlaceholder = true;
        if (FGISView) {
            AddToViewer();
            FGISView->InvalidateMap();
        }
    }
    AssignLayerParams();
    // Called last, so the receiver finds the kit layer and the viewer entry with their final
    // settings.
    if (OnLayerLoaded) OnLayerLoaded(this);
}

void TYClass_RUZA_LayerElementar::AssignLayerParams()
{
    if (!FKitLayer) return;
    const TYClass_RUZA_LayerBasic* basic = LayerBasic();
    FKitLayer->Params = SplitParams(basic->LayerConfigString());
    // A placeholder stays inactive: it has nothing to draw.
    FKitLayer->Active = basic->Active() && !FPlaceholder;
    FKitLayer->Collapsed = !basic->LegendExpanded();
    FKitLayer->Transparency = basic->Transparency();
    FKitLayer->CodePage = basic->CodePage();
    FKitLayer->Caption = basic->DisplayName();
    if (FKitLayer->Layer) {
        // The kernel layer is named by GUID, not by display name, so renaming the layer does not
        // change it.
        FKitLayer->Layer->SetName(basic->GUID());
        // Code page 0 means none is set; the vector layer then keeps the one it has.
        if (auto* vector = dynamic_cast<TGisVectorLayer*>(FKitLayer->Layer.get());
            vector && basic->CodePage() != 0)
            vector->SetCodePage(int(basic->CodePage()));
    }
    // Carries the new values on to the viewer; without an entry there this does nothing and the
    // kit layer alone holds them.
    SyncViewerEntry();
}

void TYClass_RUZA_LayerElementar::GetLayerParamsFromGIS()
{
    if (!FKitLayer) return;
    // First step, viewer entry to kit layer. When the layer is not on the viewer, the kit's own
    // values are written back below.
    if (const TGisStackLayer* entry = ViewerEntry()) {
        // What the view changed (style, caption, drawn) is the kit layer's.
        FKitLayer->Params = SplitParams(entry->Style.Text());
        FKitLayer->Caption = entry->Caption;
        if (!FPlaceholder) FKitLayer->Active = entry->Active;
    }
    TYClass_RUZA_LayerBasic* basic = LayerBasic();
    basic->SetLayerConfigString(FKitLayer->Params.join(QLatin1Char('\n')));
    basic->SetLegendExpanded(!FKitLayer->Collapsed);
    // A placeholder's inactivity is no setting of the user's.
    if (!FPlaceholder) basic->SetActive(FKitLayer->Active);
    basic->SetTransparency(FKitLayer->Transparency);
    basic->SetCodePage(FKitLayer->CodePage);
    basic->SetDisplayName(FKitLayer->Caption);
}

void TYClass_RUZA_LayerElementar::ReloadLayerParams()
{
    if (!FKitLayer) return;
    // Only the style text is compared. A change of caption, transparency or the active flag alone
    // does not trigger the assignment.
    if (FKitLayer->Params.join(QLatin1Char('\n'))
            .compare(LayerBasic()->LayerConfigString(), Qt::CaseInsensitive) != 0)
        AssignLayerParams();
}

// ---- Kit layer ------------------------------------------------------------------------------

TGisLayer* TYClass_RUZA_LayerElementar::TatukLayer() const
{
    return FKitLayer ? FKitLayer->Layer.get() : nullptr;
}

void TYClass_RUZA_LayerElementar::SetKitLayer(std::unique_ptr<TRUZAKitLayer> Value)
{
    // Freeing the old kit also clears the placeholder mark, so a real layer set after a failed
    // load can become active. The new kit is not put on the viewer here; that takes AddToViewer.
    FreeKitLayer();
    FKitLayer = std::move(Value);
}

void TYClass_RUZA_LayerElementar::SetTatukLayer(std::unique_ptr<TGisLayer> Layer)
{
    auto kit = std::make_unique<TRUZAKitLayer>();
    kit->Layer = std::move(Layer);
    kit->Caption = DisplayName();
    SetKitLayer(std::move(kit));
}

void TYClass_RUZA_LayerElementar::FreeKitLayer()
{
    if (!FKitLayer) return;
    // The stack knows the layer only by raw pointer, so the entry must go before the reset below,
    // or it would point at freed memory.
    if (FGISView && FKitLayer->Layer) FGISView->Layers().Remove(FKitLayer->Layer.get());
    FKitLayer.reset();
    FPlaceholder = false;
}

void TYClass_RUZA_LayerElementar::ForgetGISView()
{
    // GetGISView falls back to the map's viewer from now on, until the next build takes one again.
    FGISView = nullptr;
}

bool TYClass_RUZA_LayerElementar::AddToViewer()
{
    if (!FGISView || !FKitLayer || !FKitLayer->Layer) return false;
    TGisLayerStack& stack = FGISView->Layers();
    // A layer already on the stack keeps its position and is only synced, so repeated calls are
    // harmless.
    if (stack.IndexOf(FKitLayer->Layer.get()) < 0)
        stack.Add(FKitLayer->Layer.get(), TGisLayerStyle::Parse(FKitLayer->Params.join(QLatin1Char('\n'))),
                  FKitLayer->Caption);
    SyncViewerEntry();
    return true;
}

void TYClass_RUZA_LayerElementar::SyncViewerEntry()
{
    TGisStackLayer* entry = ViewerEntry();
    if (!entry) return;
    // A non-null entry implies that FGISView, the kit layer and its kernel layer exist, so they
    // are used unchecked from here on.
    entry->Caption = FKitLayer->Caption;
    entry->Active = FKitLayer->Active;
    const QString text = FKitLayer->Params.join(QLatin1Char('\n'));
    // The style is parsed and set only when its text really differs; caption and active flag are
    // cheap and written each time.
    if (entry->Style.Text() != text)
        FGISView->Layers().SetStyle(FKitLayer->Layer.get(), TGisLayerStyle::Parse(text));
    FGISView->Layers().Changed();
}

TGisStackLayer* TYClass_RUZA_LayerElementar::ViewerEntry() const
{
    if (!FGISView || !FKitLayer || !FKitLayer->Layer) return nullptr;
    return FGISView->Layers().Entry(FKitLayer->Layer.get());
}

TGisVectorLayer* TYClass_RUZA_LayerElementar::AsVectorLayer() const
{
    // Looks at the object held, whereas IsVectorLayer looks at the stored type. The two can
    // differ: a placeholder is a vector layer whatever the stored type says.
    return dynamic_cast<TGisVectorLayer*>(TatukLayer());
}

TGisRasterLayer* TYClass_RUZA_LayerElementar::AsPixelLayer() const
{
    return dynamic_cast<TGisRasterLayer*>(TatukLayer());
}

// ---- Kinds ----------------------------------------------------------------------------------

bool TYClass_RUZA_LayerElementar::IsVectorLayer() const
{
    return IsVectorLayerType(LayerType());
}

bool TYClass_RUZA_LayerElementar::IsQuarvoQueryLayer() const
{
    return LayerType() == lt_QuarvoQuery;
}

bool TYClass_RUZA_LayerElementar::IsCrossSectionLayer() const
{
    return LayerType() == lt_QuarvoYGF;
}

// ---- Errors ---------------------------------------------------------------------------------

void TYClass_RUZA_LayerElementar::AddLoadError(const QString& Line)
{
    FErrorStack.append(HideMapSecrets(Line));
}

QString TYClass_RUZA_LayerElementar::MsgLoadError() const
{
    return GetResStringFmt(4876, {DisplayName()});
}

bool TYClass_RUZA_LayerElementar::HasLoadErrors() const
{
    // An inactive layer without a kit layer is no error, since it may have been left unbuilt on
    // purpose.
    return !FErrorStack.isEmpty() || (Active() && !FKitLayer);
}

// ---- Settings -------------------------------------------------------------------------------

void TYClass_RUZA_LayerElementar::SetActive(bool Value)
{
    // Changes the stored setting only. The kit layer and the viewer follow at the next
    // AssignLayerParams.
    LayerBasic()->SetActive(Value);
}

void TYClass_RUZA_LayerElementar::SetDisplayName(const QString& Value)
{
    // Unlike SetActive this writes through to the kit layer and the viewer entry. Otherwise
    // GetLayerParamsFromGIS would bring the old caption back into the settings.
    LayerBasic()->SetDisplayName(Value);
    if (FKitLayer) {
        FKitLayer->Caption = Value;
        if (TGisStackLayer* entry = ViewerEntry()) entry->Caption = Value;
    }
}

bool TYClass_RUZA_LayerElementar::GetCanSelect() const
{
    if (!FKitLayer || !FKitLayer->Active || !ObjectsSelectable()) return false;
    // Without a viewer there is no scale to test, so the flags alone decide.
    if (!FGISView) return true;
    const TGisLayerStyle style = TGisLayerStyle::Parse(FKitLayer->Params.join(QLatin1Char('\n')));
    // No style section for the present scale means nothing of the layer is drawn there, so nothing
    // can be picked.
    return style.SectionForScale(FGISView->Viewport().Scale()) != nullptr;
}

// ---- Map ------------------------------------------------------------------------------------

IQuarvoRUZAMap* TYClass_RUZA_LayerElementar::ParentMap() const
{
    return ParentSupports<IQuarvoRUZAMap>();
}

IGisMapViewer* TYClass_RUZA_LayerElementar::GetGISView() const
{
    // The viewer of the build has priority; the map is asked only before a build or after
    // ForgetGISView.
    if (FGISView) return FGISView;
    const IQuarvoRUZAMap* map = ParentMap();
    return map ? map->GISView() : nullptr;
}

TY_Quarvo* TYClass_RUZA_LayerElementar::GetMapDatabase() const
{
    const IQuarvoRUZAMap* map = ParentMap();
    return map ? map->MapDatabase() : nullptr;
}

qint64 TYClass_RUZA_LayerElementar::MillisecondsBuildTime() const
{
    // Meaningful once LayerLoaded has set the end stamp of the current build.
    return FStartBuildTimeStamp.msecsTo(FFinalizeBuildTimeStamp);
}
