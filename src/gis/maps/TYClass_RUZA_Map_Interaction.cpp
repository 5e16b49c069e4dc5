// The map document's interactive side: layers added from tables, documents
// and web services, removed and refreshed; the mouse tools, the selection
// by target mode, the selected IDs by result type, the zooms and the scale;
// the layer groups.
#include "core/EQuarvoError.h"
#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "gis/canvas/IGisMapViewer.h"
#include "gis/canvas/TGisHelper.h"
#include "gis/canvas/TGisLayerStack.h"
#include "gis/canvas/TGisViewport.h"
#include "gis/kernel/TGisLayer.h"
#include "gis/kernel/TGisRasterLayer.h"
#include "gis/maps/IMapDocumentSource.h"
#include "gis/maps/TYClass_RUZA_Behavior.h"
#include "gis/maps/TYClass_RUZA_LayerADC.h"
#include "gis/maps/TYClass_RUZA_LayerCrossSection.h"
#include "gis/maps/TYClass_RUZA_LayerQuery.h"
#include "gis/maps/TYClass_RUZA_Map.h"
#include "gis/maps/TYClass_RUZA_MapSettings.h"
#include "gis/maps/TYClass_RUZA_WebServerConfig.h"
#include "model/queries/object/TYClass_YQQueries.h"

#include <algorithm>

namespace {

// Writes up to 12 significant digits, not 12 decimals: 1234567.891234 becomes 1234567.89123. From
// 1e12 upwards the 'g' format switches to an exponent.
QString Number12(double Value)
{
    return QString::number(Value, 'g', 12);
}

// Compares the whole text without regard to case. Spaces count, so callers that accept typed text
// have to trim it first, as AskGroupName does.
bool SameText(const QString& A, const QString& B)
{
    return A.compare(B, Qt::CaseInsensitive) == 0;
}

// A null layer is allowed, because dynamic_cast of a null pointer gives null and both tests then
// fail. Callers rely on this and pass TatukLayer() unchecked. A layer that is neither vector nor
// raster has no extent here either, and the callers then leave the view as it is.
std::optional<QRectF> LayerExtent(const TGisLayer* Layer)
{
    if (const auto* vector = dynamic_cast<const TGisVectorLayer*>(Layer)) return vector->Extent();
    if (const auto* raster = dynamic_cast<const TGisRasterLayer*>(Layer)) return raster->Extent();
    return std::nullopt;
}

}  // namespace

// The folder is made on the first call and kept in FDocumentFolder, so later calls return the same
// path. QTemporaryDir deletes its directory when it is destroyed, so paths handed out here must
// not be used after the map is gone. If the directory could not be created, this and each later
// call return an empty string.
QString TYClass_RUZA_Map::DocumentFolder()
{
    if (!FDocumentFolder) FDocumentFolder = std::make_unique<QTemporaryDir>();
    return FDocumentFolder->isValid() ? FDocumentFolder->path() : QString();
}

// ---- Adding layers --------------------------------------------------------------------------

TYClass_RUZA_LayerQuery* TYClass_RUZA_Map::PrepareQuarvoQueryLayerFromYOMNode(
    const TYClass_YQQuery* ANodeQuery, const QString& ATemplateObjID, const QString& AUserClassName)
{
    if (!ANodeQuery) return nullptr;
    // Several single queries are accepted only when they run as a sequence: with three of them and
    // ExecuteSequence() false this throws, with one it goes on. The check comes before a layer is
    // added, so the collection is unchanged after the exception.
    if (!ANodeQuery->Queries()->ExecuteSequence() && ANodeQuery->SingleQueries()->Count() > 1)
        throw EQuarvoError::CreateResFmt(4858, {ANodeQuery->QueryName()});
    auto* layer = RUZA_LayersChild()->AddClassToCollection<TYClass_RUZA_LayerQuery>();
    layer->LayerBasic()->SetLayerType(lt_QuarvoQuery);
    layer->YQQuery()->AssignClass(ANodeQuery);
    layer->SetTemplateObjID(ATemplateObjID);
    layer->SetDisplayName(AUserClassName);
    // Set before BuildLayer, so that a load finishing inside that call already finds its handler.
    // The other methods that add and build a layer with this handler keep the same order.
    layer->OnLayerLoaded = [this](TYClass_RUZA_LayerElementar* Loaded) { AddedLayerLoaded(Loaded); };
    layer->BuildLayer(UseCompleteLoading);
    return layer;
}

TYClass_RUZA_LayerQuery* TYClass_RUZA_Map::PrepareQuarvoQueryLayerFromTable(TYClass_Table* ATable)
{
    auto* layer = RUZA_LayersChild()->AddClassToCollection<TYClass_RUZA_LayerQuery>();
    layer->LayerBasic()->SetLayerType(lt_QuarvoQuery);
    // The name is made from the layer's SortID, so the layer must be in the collection first. A
    // SortID of 7 gives "TableLayer_7".
    layer->SetDisplayName(QStringLiteral("TableLayer_") + QString::number(layer->SortID));
    // The layer reads from the given table here, where the method above assigns a query. The table
    // and both EPSG settings have to be in place before BuildLayer.
    layer->SetForeignTable(ATable);
    layer->SetUseEPSGRecordValues(true);
    layer->SetLayerEPSGCode(3785);
    layer->OnLayerLoaded = [this](TYClass_RUZA_LayerElementar* Loaded) { AddedLayerLoaded(Loaded); };
    layer->BuildLayer(UseCompleteLoading);
    return layer;
}

// Shared by the two methods that turn a document into a layer, so ID, type, name and display
// setting are taken over in the same way. It neither checks the document's type nor builds the
// layer; both are left to the caller.
void TYClass_RUZA_Map::SetLayerADCInfo(TYClass_RUZA_LayerADC& ALayer, const TMapDocumentInfo& ADoc,
                                       const QString& ADisplaySetting)
{
    // A negative ID becomes 0. Without the max, -1 would turn into 4294967295 in the unsigned
    // cast.
    ALayer.SetADC_ID(quint32(std::max(0, ADoc.ADC_ID)));
    ALayer.LayerBasic()->SetLayerTypeByADCType(ADoc.ADC_TYPE);
    // The kinds the document types table leaves out but documents have.
    if (SameText(ADoc.ADC_TYPE, QStringLiteral("DXF"))) ALayer.LayerBasic()->SetLayerType(lt_DXF);
    ALayer.SetDisplayName(ADoc.ADC_NAME);
    // An empty setting leaves the layer's configuration string as it is instead of erasing it.
    if (!ADisplaySetting.isEmpty()) ALayer.LayerBasic()->SetLayerConfigString(ADisplaySetting);
}

TYClass_RUZA_LayerADC* TYClass_RUZA_Map::PrepareLayerFromDoc(const TMapDocumentInfo& ADoc,
                                                             const QString& ADisplaySetting)
{
    // Tested before a layer is added, so an unsuitable document returns null and leaves nothing
    // behind in the collection. The comparison ignores case.
    if (!MapLayerDocumentTypes.contains(ADoc.ADC_TYPE, Qt::CaseInsensitive)) return nullptr;
    auto* layer = RUZA_LayersChild()->AddClassToCollection<TYClass_RUZA_LayerADC>();
    SetLayerADCInfo(*layer, ADoc, ADisplaySetting);
    layer->OnLayerLoaded = [this](TYClass_RUZA_LayerElementar* Loaded) { AddedLayerLoaded(Loaded); };
    layer->BuildLayer(UseThreadLoading);
    return layer;
}

// Unlike PrepareLayerFromDoc this sets no OnLayerLoaded handler. The layer therefore does not pass
// through AddedLayerLoaded: it is not put into a group, made active or zoomed to, and it is not
// removed when loading fails. The coordinate system and the extent come from the caller.
TYClass_RUZA_LayerADC* TYClass_RUZA_Map::AddLayerFromDoc(const TMapDocumentInfo& ADoc, quint32 AEPSGCode,
                                                         const QRectF& AExtent,
                                                         const QString& ADisplaySetting)
{
    if (!MapLayerDocumentTypes.contains(ADoc.ADC_TYPE, Qt::CaseInsensitive)) return nullptr;
    auto* layer = RUZA_LayersChild()->AddClassToCollection<TYClass_RUZA_LayerADC>();
    SetLayerADCInfo(*layer, ADoc, ADisplaySetting);
    layer->SetEPSGCode(AEPSGCode);
    // The smaller y value is expected in top(), as in a normalised QRectF. A rectangle at (10, 20)
    // with width 30 and height 40 gives XMIN=10, YMIN=20, XMAX=40 and YMAX=60.
    layer->SpecialParams()->SetParamString(QStringList{QStringLiteral("XMIN=") + Number12(AExtent.left()),
                                                       QStringLiteral("YMIN=") + Number12(AExtent.top()),
                                                       QStringLiteral("XMAX=") + Number12(AExtent.right()),
                                                       QStringLiteral("YMAX=") + Number12(AExtent.bottom())}
                                               .join(QLatin1Char('\n')));
    layer->BuildLayer(UseCompleteLoading);
    return layer;
}

TYClass_RUZA_LayerADC* TYClass_RUZA_Map::PrepareWMSLayer(const QString& AURL, const QString& ADisplayName,
                                                         const QString& ATechName, const QString& AFormat,
                                                         quint32 AEPSGCode, TEGISLayerType ALayerType)
{
    TYClass_RUZA_Layers* layers = RUZA_LayersChild();
    // A layer whose PATH already equals the URL, apart from case, ends the method with null. This
    // happens before anything is added, so null means that the map is unchanged. PATH is the line
    // written into the parameters further down, and both names have to stay the same for the match
    // to work.
    for (TYClass_RUZA_LayerElementar* existing : layers->Loop(lt_WMS))
        if (const auto* adc = dynamic_cast<const TYClass_RUZA_LayerADC*>(existing);
            adc &&
            SameText(SpecialParamValue(adc->SpecialParams()->ParamString(), QStringLiteral("PATH")), AURL))
            return nullptr;
    auto* layer = layers->AddClassToCollection<TYClass_RUZA_LayerADC>();
    layer->LayerBasic()->SetLayerType(ALayerType);
    layer->SetADC_ID(0);
    layer->SetDisplayName(ADisplayName);
    QStringList lines{QStringLiteral("LAYER=") + ATechName, QStringLiteral("PATH=") + AURL};
    // FORMAT is left out when no format was given, so the parameters then hold just LAYER, PATH
    // and EPSG, one per line.
    if (!AFormat.isEmpty()) lines << QStringLiteral("FORMAT=") + AFormat;
    lines << QStringLiteral("EPSG=") + QString::number(AEPSGCode);
    layer->SpecialParams()->SetParamString(lines.join(QLatin1Char('\n')));
    layer->OnLayerLoaded = [this](TYClass_RUZA_LayerElementar* Loaded) { AddedLayerLoaded(Loaded); };
    layer->BuildLayer(UseCompleteLoading);
    if (FGISView) FGISView->InvalidateMap();
    return layer;
}

TYClass_RUZA_LayerADC* TYClass_RUZA_Map::PrepareTMSLayer(const QString& AUrl, const QString& ADisplayName)
{
    const QString params = TGisHelper::GetTMSParamsString(ADisplayName, AUrl);
    TYClass_RUZA_Layers* layers = RUZA_LayersChild();
    // The same duplicate check as for WMS, but a tile layer keeps its address under Url1. Again
    // null is returned and nothing is added.
    for (TYClass_RUZA_LayerElementar* existing : layers->Loop(lt_TMS))
        if (const auto* adc = dynamic_cast<const TYClass_RUZA_LayerADC*>(existing);
            adc &&
            SameText(SpecialParamValue(adc->SpecialParams()->ParamString(), QStringLiteral("Url1")), AUrl))
            return nullptr;
    auto* layer = layers->AddClassToCollection<TYClass_RUZA_LayerADC>();
    layer->LayerBasic()->SetLayerType(lt_TMS);
    layer->SetADC_ID(0);
    layer->SetDisplayName(ADisplayName);
    layer->SpecialParams()->SetParamString(params);
    layer->OnLayerLoaded = [this](TYClass_RUZA_LayerElementar* Loaded) { AddedLayerLoaded(Loaded); };
    layer->BuildLayer(UseCompleteLoading);
    return layer;
}

TYClass_RUZA_LayerADC* TYClass_RUZA_Map::PrepareWMSLayerFromDoc(const TMapDocumentInfo& ADoc,
                                                                const QString& ADisplayName,
                                                                const QString& ATechName)
{
    if (!SameText(ADoc.ADC_TYPE, QStringLiteral("URL"))) return nullptr;
    auto* layer = RUZA_LayersChild()->AddClassToCollection<TYClass_RUZA_LayerADC>();
    layer->LayerBasic()->SetLayerType(lt_WMS);
    // The layer points to the stored document by its ID, where PrepareWMSLayer sets 0 and writes
    // the address into PATH.
    layer->SetADC_ID(quint32(std::max(0, ADoc.ADC_ID)));
    layer->SetDisplayName(ADisplayName);
    layer->SpecialParams()->SetParamString(ATechName);
    layer->OnLayerLoaded = [this](TYClass_RUZA_LayerElementar* Loaded) { AddedLayerLoaded(Loaded); };
    layer->BuildLayer(UseThreadLoading);
    return layer;
}

// Tests the type and hands over a list of one, so naming and loading are written once. The type is
// tested only here: PrepareCrossSectionFromMultiDoc takes its list as it comes.
TYClass_RUZA_LayerCrossSection* TYClass_RUZA_Map::PrepareCrossSectionFromDoc(const TMapDocumentInfo& ADoc)
{
    if (!SameText(ADoc.ADC_TYPE, QStringLiteral("YGF"))) return nullptr;
    return PrepareCrossSectionFromMultiDoc({ADoc});
}

TYClass_RUZA_LayerCrossSection*
TYClass_RUZA_Map::PrepareCrossSectionFromMultiDoc(const std::vector<TMapDocumentInfo>& ADocList)
{
    if (ADocList.empty()) return nullptr;
    auto* layer = RUZA_LayersChild()->AddClassToCollection<TYClass_RUZA_LayerCrossSection>();
    for (const TMapDocumentInfo& doc : ADocList)
        layer->AddDocReference(doc.ADC_ID);
    // One document lends the layer its own name. Two or more share a general title from the
    // resources.
    layer->SetDisplayName(ADocList.size() == 1 ? ADocList.front().ADC_NAME : GetResString(4310));
    layer->OnLayerLoaded = [this](TYClass_RUZA_LayerElementar* Loaded) { AddedLayerLoaded(Loaded); };
    layer->BuildLayer(UseThreadLoading);
    return layer;
}

void TYClass_RUZA_Map::MapsManager_PrepareDefaultsNonVisual(bool UseOSM)
{
    // The coordinate system is set even when no OpenStreetMap layer is wanted; the flag only
    // governs what follows.
    if (MapSettings()) MapSettings()->SetEPSGCode(3785);
    if (!UseOSM) return;
    QuarvoPtr<TYClass_RUZA_TMSConfig> osm = TY_Quarvo::CreateRoot<TYClass_RUZA_TMSConfig>();
    osm->InitOSMDefaults();
    // The layer is entered but not built, so this works without a viewer. It takes its name and
    // configuration string from the temporary object, which ends with this method.
    PrepareTMSLayer_NonVisual(*osm);
}

TYClass_RUZA_LayerADC* TYClass_RUZA_Map::PrepareLayerFromServer(const TYClass_RUZA_WebServerConfig& AServer,
                                                                const QString& ATechName,
                                                                const QString& AFormat, quint32 AEPSGCode)
{
    // A tile service needs only address and name, so ATechName, AFormat and AEPSGCode have no
    // effect on this path.
    if (AServer.ServerType() == lt_TMS) return PrepareTMSLayer(AServer.URL(), AServer.DisplayName());
    // With the display name "City" and the technical name "roads" the layer is called "City:
    // roads". Without a technical name it is just "City".
    const QString name = ATechName.isEmpty() ? AServer.DisplayName()
                                             : AServer.DisplayName() + QStringLiteral(": ") + ATechName;
    return PrepareWMSLayer(AServer.URL(), name, ATechName, AFormat, AEPSGCode,
                           AServer.ServerType() == lt_WMTS ? lt_WMTS : lt_WMS);
}

// Only enters the layer in the collection: there is no duplicate check, no handler and no loading.
// The overload of PrepareTMSLayer that takes a configuration adds these three around it.
TYClass_RUZA_LayerADC*
TYClass_RUZA_Map::PrepareTMSLayer_NonVisual(const TYClass_RUZA_TMSConfig& AServiceConfig)
{
    auto* layer = RUZA_LayersChild()->AddClassToCollection<TYClass_RUZA_LayerADC>();
    layer->LayerBasic()->SetLayerType(lt_TMS);
    layer->SetADC_ID(0);
    layer->SetDisplayName(AServiceConfig.ServiceName());
    layer->SpecialParams()->SetParamString(AServiceConfig.ServiceConfigString());
    return layer;
}

TYClass_RUZA_LayerADC* TYClass_RUZA_Map::PrepareTMSLayer(const TYClass_RUZA_TMSConfig& AServiceConfig,
                                                         TEGIS_LoadMode ALoadMode)
{
    // Here a duplicate is an error that names the existing layer, whereas the overload taking a
    // URL returns null. The entire configuration string is compared, so the same address under
    // another service name counts as a different layer. Throwing before the layer is added keeps
    // the collection unchanged.
    for (TYClass_RUZA_LayerElementar* existing : RUZA_LayersChild()->Loop(lt_TMS))
        if (const auto* adc = dynamic_cast<const TYClass_RUZA_LayerADC*>(existing);
            adc && SameText(adc->SpecialParams()->ParamString(), AServiceConfig.ServiceConfigString()))
            throw EQuarvoError::CreateResFmt(10359, {adc->DisplayName()});
    TYClass_RUZA_LayerADC* layer = PrepareTMSLayer_NonVisual(AServiceConfig);
    layer->OnLayerLoaded = [this](TYClass_RUZA_LayerElementar* Loaded) { AddedLayerLoaded(Loaded); };
    layer->BuildLayer(ALoadMode);
    if (FGISView) FGISView->InvalidateMap();
    return layer;
}

// Runs when a newly added layer has finished loading, with or without success. A failed layer is
// reported and taken out of the map again. A loaded one sets the view, goes into the default group
// and becomes the active layer.
void TYClass_RUZA_Map::AddedLayerLoaded(TYClass_RUZA_LayerElementar* ALayer)
{
    if (!ALayer) return;
    if (ALayer->HasLoadErrors()) {
        // The errors are copied and reported while the layer still exists. RemoveRUZALayer frees
        // it, so ALayer must not be touched afterwards, and the branch returns without reaching
        // the steps for a loaded layer.
        const QStringList errors = ALayer->ErrorStack();
        if (OnLayerFailed) OnLayerFailed(errors);
        const int index = RUZA_LayersChild()->IndexOf(ALayer);
        if (index >= 0) RemoveRUZALayer(index);
        if (FGISView) FGISView->InvalidateMap();
        return;
    }
    // A tile layer leaves the view where it is. Any other kind moves it to the layer's own extent,
    // provided it has one.
    if (FGISView && ALayer->LayerType() != lt_TMS)
        if (const std::optional<QRectF> extent = LayerExtent(ALayer->TatukLayer()))
            FGISView->Viewport().SetExtent(*extent);
    Hierarchy_MoveLayerToGroup(ALayer, GetResString(4998), true);
    SetActiveLayer(ALayer->TatukLayer());
    if (FGISView) FGISView->InvalidateMap();
}

// ---- Removing and refreshing ----------------------------------------------------------------

void TYClass_RUZA_Map::RemoveRUZALayer(int AIndex)
{
    // The steps depend on each other. The kit layer's name is needed to take it out of its group,
    // and its address to see whether it is the active layer, so both happen before FreeKitLayer.
    // The collection entry goes last, as it owns the object used until then.
    TYClass_RUZA_Layers* layers = RUZA_LayersChild();
    if (AIndex < 0 || AIndex >= layers->Count()) return;
    TYClass_RUZA_LayerElementar* layer = layers->Layer(AIndex);
    TGisLayerStack* stack = FGISView ? &FGISView->Layers() : nullptr;
    // The early return stands above the lock, so each Lock here meets its Unlock below.
    if (stack) stack->Lock();
    if (layer && layer->TatukLayer()) {
        const QString name = layer->TatukLayer()->Name();
        FLayerGroups.RemoveLayer(name);
        if (FCurrentSelectedLayer == layer->TatukLayer()) FCurrentSelectedLayer = nullptr;
        layer->FreeKitLayer();
    }
    // Freed here: the collection's pointer goes with it.
    layers->AtDelete(AIndex);
    if (stack) {
        // Only when the active layer was the one removed does another take its place: the last
        // entry of the stack. With three entries left that is index 2. An empty stack leaves no
        // active layer.
        if (!FCurrentSelectedLayer && !stack->IsEmpty())
            FCurrentSelectedLayer = stack->At(stack->Count() - 1).Layer;
        stack->Unlock();
    }
    if (FGISView) FGISView->InvalidateMap();
}

bool TYClass_RUZA_Map::RemoveActiveLayer()
{
    TYClass_RUZA_LayerElementar* layer = GetActiveQuarvoLayer();
    // No active layer, or one that is not in the collection, gives -1 and ends the method before
    // the user is asked.
    const int index = layer ? RUZA_LayersChild()->IndexOf(layer) : -1;
    if (index < 0) return false;
    // No is the default button, so confirming by habit does not delete the layer.
    if (AskMessageDlgResFmt(5079, {layer->DisplayName()}, 0, MsgDlgButton(mbYes) | MsgDlgButton(mbNo), mbNo,
                            mtConfirmation) != mrYes)
        return false;
    RemoveRUZALayer(index);
    return true;
}

bool TYClass_RUZA_Map::RemoveLayerByName(const QString& AName)
{
    const TYClass_RUZA_Layers* layers = RUZA_LayersChild();
    for (int i = 0; i < layers->Count(); ++i)
        if (const TYClass_RUZA_LayerElementar* layer = layers->Layer(i);
            layer && SameText(layer->DisplayName(), AName)) {
            // Removing shifts the following indexes, so the loop must not continue after this. If
            // several layers share the display name, only the first one goes.
            RemoveRUZALayer(i);
            return true;
        }
    return false;
}

// Drops the kit layer and builds it anew for the same collection entry, so ALayer stays valid and
// only the pointer from TatukLayer() changes. Pointers to the old kit layer must not be kept
// across this call.
bool TYClass_RUZA_Map::RefreshLayer(TYClass_RUZA_LayerElementar* ALayer, bool DoParamRefresh)
{
    if (!ALayer) return false;
    GetCurrentMapSettingsFromGIS(ControlStatus(scs_ActiveLayer));
    // BeforeRefresh can refuse. It is asked before anything is freed, so the old kit layer is
    // still there when this returns false.
    if (DoParamRefresh && !ALayer->BeforeRefresh()) return false;
    const bool wasActive = ALayer->TatukLayer() && ALayer->TatukLayer() == FCurrentSelectedLayer;
    // FreeKitLayer would leave this pointing at a destroyed layer. SetActiveLayer below sets it
    // again from the rebuilt one.
    if (wasActive) FCurrentSelectedLayer = nullptr;
    TGisLayerStack* stack = FGISView ? &FGISView->Layers() : nullptr;
    if (stack) stack->Lock();
    // Unlocks in its destructor, so the stack is released even when BuildLayer throws. It runs at
    // the end of the method, after the new layer has been made active.
    struct TUnlock {
        TGisLayerStack* Stack;
        ~TUnlock()
        {
            if (Stack) Stack->Unlock();
        }
    } unlock{stack};
    ALayer->FreeKitLayer();
    // Takes the place of the handler set when the layer was added. A refresh therefore does not
    // move the layer to the default group, change the view or remove the layer on a load error; it
    // only checks the viewer's order and reports the new content.
    ALayer->OnLayerLoaded = [this](TYClass_RUZA_LayerElementar*) {
        CheckViewerOrder();
        if (OnMapActiveLayerContentChanged) OnMapActiveLayerContentChanged();
    };
    ALayer->BuildLayer(UseCompleteLoading);
    SetActiveLayer(ALayer->TatukLayer());
    return true;
}

bool TYClass_RUZA_Map::RefreshActiveLayer(bool DoParamRefresh)
{
    TYClass_RUZA_LayerElementar* layer = GetActiveQuarvoLayer();
    if (!layer || RUZA_LayersChild()->IndexOf(layer) < 0) return false;
    if (!RefreshLayer(layer, DoParamRefresh)) return false;
    if (FGISView)
        if (const std::optional<QRectF> extent = LayerExtent(layer->TatukLayer())) {
            TGisViewport& viewport = FGISView->Viewport();
            viewport.SetExtent(*extent);
            // Zooms out a little around the middle of the view. A layer that filled 1000 pixels
            // then takes 950, which leaves 25 on each side.
            viewport.ZoomAt(QPointF(viewport.Size().width() / 2.0, viewport.Size().height() / 2.0), 0.95);
        }
    return true;
}

// ---- Tools and selection --------------------------------------------------------------------

void TYClass_RUZA_Map::SetCurrentMethodAndCursor(TEGIS_CurrentMethod Value)
{
    FCurrentMethod = Value;
    // Select is the viewer mode for all tools except zoom and pan, which replace it in their
    // cases. Without this line the mode of the previous tool would remain.
    FViewerMode = vmSelect;
    switch (Value) {
    case methSelect: FCurrentCursorID = 3441; break;
    case methVectorInfo: FCurrentCursorID = 3436; break;
    case methZoom:
        FViewerMode = vmZoom;
        FCurrentCursorID = 3435;
        break;
    case methPan:
        FViewerMode = vmDrag;
        FCurrentCursorID = 3424;
        break;
    case methHotlink:
        // The cursor belongs to the active layer here. Without one, the previous cursor ID stays.
        if (const TYClass_RUZA_LayerElementar* active = GetActiveQuarvoLayer())
            FCurrentCursorID = active->CurrentHotlinkCursorID();
        break;
    case methDistance: FCurrentCursorID = 3437; break;
    case methShowCrossSection: FCurrentCursorID = 3439; break;
    case methElevationData: FCurrentCursorID = 3442; break;
    case methPixelInfo: FCurrentCursorID = 3443; break;
    case methOSMImageData: FCurrentCursorID = 3444; break;
    case methGeometryEditor: FCurrentCursorID = 3440; break;
    }
    if (FGISView) FGISView->InvalidateMap();
}

// FShift is the state of the Shift key at the last mouse press or rectangle, so the answer belongs
// to that event and not to the key's present state.
bool TYClass_RUZA_Map::GetSelectionFlag(bool ShapeSelected) const
{
    return RUZASelectionFlag(FSelectionMode, FShift, ShapeSelected);
}

void TYClass_RUZA_Map::ClearSelection()
{
    for (TYClass_RUZA_LayerElementarVector* layer : RUZA_LayersChild()->VectorLayers())
        layer->DeselectAll();
    if (FGISView) FGISView->InvalidateMap();
}

// Leaves the decision to each layer's DeselectIfNessesary, where ClearSelection empties all vector
// layers without condition.
void TYClass_RUZA_Map::ClearSelectionIfNessesary()
{
    for (TYClass_RUZA_LayerElementarVector* layer : RUZA_LayersChild()->VectorLayers())
        layer->DeselectIfNessesary();
    if (FGISView) FGISView->InvalidateMap();
}

void TYClass_RUZA_Map::InvertSelection()
{
    if (TYClass_RUZA_LayerElementarVector* active = GetActiveQuarvoLayerVector()) active->InvertSelection();
    if (FGISView) FGISView->InvalidateMap();
}

void TYClass_RUZA_Map::DoMouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y)
{
    Q_UNUSED(Button);
    // OnDoSelect takes no arguments, so the click and the Shift key are stored in the map before
    // any layer is called.
    FMouseDownScreenPoint = QPoint(X, Y);
    FShift = Shift.testFlag(Qt::ShiftModifier);
    if (FGISView) FMouseDownMapPoint = FGISView->Viewport().ToMap(QPointF(X, Y));
    const TYClass_RUZA_Layers* layers = RUZA_LayersChild();
    auto clearWhereNecessary = [&] {
        for (TYClass_RUZA_LayerElementarVector* layer : layers->VectorLayers())
            layer->DeselectIfNessesary();
    };
    switch (FCurrentMethod) {
    case methSelect: {
        const TYClass_RUZA_BehaviorSelection* selection =
            FUserSettings ? FUserSettings->RUZA_BehaviorSelection() : nullptr;
        // Without user settings a click reaches all vector layers.
        const TTargetModeEnum mode = selection ? selection->TargetMode() : tm_AllLayers;
        if (mode == tm_AllLayers) {
            for (TYClass_RUZA_LayerElementarVector* layer : layers->VectorLayers())
                layer->OnDoSelect();
        } else if (mode == tm_ActiveOnly) {
            // Without an active layer the click changes no selection. With one, the other layers
            // are cleared where necessary even if the active layer is not a vector layer and so
            // cannot select anything itself.
            if (GetActiveQuarvoLayer()) {
                clearWhereNecessary();
                if (TYClass_RUZA_LayerElementarVector* active = GetActiveQuarvoLayerVector())
                    active->OnDoSelect();
            }
        } else {
            // The remaining target mode selects only in the topmost vector layer. Clearing goes
            // first, since doing it afterwards could remove the new selection.
            clearWhereNecessary();
            if (TYClass_RUZA_LayerElementarVector* top = layers->TopVectorLayer()) top->OnDoSelect();
        }
        break;
    }
    case methHotlink:
        if (TYClass_RUZA_LayerElementarVector* active = GetActiveQuarvoLayerVector()) active->OnDoSelect();
        break;
    case methShowCrossSection:
        for (TYClass_RUZA_LayerElementarVector* layer : layers->CrossSectionLayers())
            layer->OnDoSelect();
        break;
    default: break;
    }
    if (FGISView) FGISView->InvalidateMap();
    // Fired for each press, also with tools that select nothing, so listeners cannot conclude that
    // the selection really differs.
    FireMapSelectionChanged();
}

void TYClass_RUZA_Map::DoMouseRect(Qt::KeyboardModifiers Shift, const QRect& ARect)
{
    FShift = Shift.testFlag(Qt::ShiftModifier);
    FMouseSelRect = ARect;
    // QRect counts its last pixel as inside, so equal corners mean a rectangle of one pixel, which
    // is a click and not a drag. It selects nothing and fires no event.
    if (ARect.topLeft() == ARect.bottomRight()) return;
    if (FGISView) {
        const TGisViewport& viewport = FGISView->Viewport();
        // bottomRight() is the last pixel inside, so one is added to reach the outer edge: pixels
        // 10 to 19 give the edges 10 and 20. The rectangle is normalised because screen y grows
        // downwards while map y grows upwards.
        FMouseSelMapRect = QRectF(viewport.ToMap(QPointF(ARect.topLeft())),
                                  viewport.ToMap(QPointF(ARect.bottomRight()) + QPointF(1, 1)))
                               .normalized();
    }
    const TYClass_RUZA_Layers* layers = RUZA_LayersChild();
    if (FCurrentMethod == methSelect) {
        const TYClass_RUZA_BehaviorSelection* selection =
            FUserSettings ? FUserSettings->RUZA_BehaviorSelection() : nullptr;
        const TTargetModeEnum mode = selection ? selection->TargetMode() : tm_AllLayers;
        if (mode == tm_AllLayers) {
            // The layers are copied into a vector so that they can be visited in reverse, from the
            // last to the first.
            const std::vector<TYClass_RUZA_LayerElementarVector*> all = layers->VectorLayers().ToVector();
            for (auto it = all.rbegin(); it != all.rend(); ++it)
                (*it)->OnDoSelectRect();
        } else if (mode == tm_ActiveOnly) {
            if (TYClass_RUZA_LayerElementarVector* active = GetActiveQuarvoLayerVector())
                active->OnDoSelectRect();
        } else if (TYClass_RUZA_LayerElementarVector* top = layers->TopVectorLayer()) {
            top->OnDoSelectRect();
        }
        if (FGISView) FGISView->InvalidateMap();
        FireMapSelectionChanged();
    } else if (FCurrentMethod == methElevationData || FCurrentMethod == methOSMImageData) {
        // These two tools do not select. The rectangle is already stored above, and the handler is
        // only told that it is complete.
        if (FGISView) FGISView->InvalidateMap();
        if (OnMapFinishedMouseRectangle) OnMapFinishedMouseRectangle();
    }
}

void TYClass_RUZA_Map::GetSelectedObjectIDs(QStringList& ALocList, QStringList& AMesList,
                                            QStringList& AADCIDList)
{
    // The lists are emptied first, so the result holds the present selection only and nothing the
    // caller had in them.
    ALocList.clear();
    AMesList.clear();
    AADCIDList.clear();
    int withLayouts = 0;
    for (TYClass_RUZA_LayerElementarVector* layer : RUZA_LayersChild()->VectorLayers()) {
        const QStringList& ids = layer->SelectedObjectIDs();
        if (auto* query = dynamic_cast<TYClass_RUZA_LayerQuery*>(layer)) {
            // The query's result type decides the list: yqqrt_mes goes to AMesList, any other type
            // to ALocList.
            const bool mes = query->GetYQQuery()->QueryResultType() == yqqrt_mes;
            (mes ? AMesList : ALocList) << ids;
            // Counts query layers that have both selected IDs and multi-object layouts. One such
            // layer is fine; the message is for more than one.
            if (!ids.isEmpty() && query->GetMultiObjectLayouts()) ++withLayouts;
        } else if (layer->IsCrossSectionLayer()) {
            AADCIDList << ids;
        } else if (layer->LayerType() == lt_SHP) {
            // For shape files the name of the ID field tells what the IDs mean. ADC_ID sends them
            // to the document list, GIS_UID drops them, and any other field sends them to
            // ALocList.
            const QString field = layer->GetObjIDFieldname();
            if (SameText(field, QStringLiteral("ADC_ID")))
                AADCIDList << ids;
            else if (!SameText(field, QStringLiteral("GIS_UID")))
                ALocList << ids;
        }
        if (withLayouts > 1) Fire_MapMessage(GetResString(3745));
    }
}

// Stops at the first active query layer that can flash the object, so an ID present in two layers
// flashes in one only. Inactive layers are passed over without being asked.
bool TYClass_RUZA_Map::DoFullSearch(const QString& AINVID)
{
    for (TYClass_RUZA_LayerElementarVector* layer : RUZA_LayersChild()->QuarvoQueryLayers())
        if (auto* query = dynamic_cast<TYClass_RUZA_LayerQuery*>(layer);
            query && query->Active() && query->FlashObject(AINVID))
            return true;
    return false;
}

// ---- View -----------------------------------------------------------------------------------

void TYClass_RUZA_Map::Zoom(bool ZoomIn, QPoint MousePos, bool& Handled)
{
    // Handled stays as the caller set it when there is nothing to zoom, so the event can still be
    // used elsewhere.
    if (!FGISView || FGISView->Layers().IsEmpty()) return;
    // Turns the position into one inside the view: (130, 90) with the client area starting at
    // (100, 50) becomes (30, 40). The factors 1.25 and 0.8 are reciprocal, so one step in and one
    // step out cancel each other.
    const QPoint client = MousePos - FGISView->GetGISClientRect().topLeft();
    FGISView->Viewport().ZoomAt(QPointF(client), ZoomIn ? 1.25 : 0.8);
    FGISView->InvalidateMap();
    Handled = true;
}

void TYClass_RUZA_Map::ZoomToLayer()
{
    const TYClass_RUZA_LayerElementar* layer = GetActiveQuarvoLayer();
    if (!FGISView || !layer || layer->HasLoadErrors()) return;
    const std::optional<QRectF> extent = LayerExtent(layer->TatukLayer());
    if (!extent) return;
    TGisViewport& viewport = FGISView->Viewport();
    // Only an extent without both width and height is a point and gets a fixed scale. A horizontal
    // or vertical line still goes to SetExtent.
    if (extent->width() == 0 && extent->height() == 0) {
        viewport.SetCenter(extent->topLeft());
        viewport.SetScale(1);
    } else {
        viewport.SetExtent(*extent);
    }
    FGISView->InvalidateMap();
}

// Reads the scale back from the viewport's text. The result is -1 without a viewer, for a negative
// value and for one with a fraction: 2500 is returned as it is, 2500.5 gives -1.
qint32 TYClass_RUZA_Map::GetCurrentScale() const
{
    if (!FGISView) return -1;
    const double scale = TGisViewport::GetCurrentScale(FGISView->Viewport().ScaleText());
    return scale < 0 || scale != std::floor(scale) ? -1 : qint32(scale);
}

QRect TYClass_RUZA_Map::GetGISClientRect() const
{
    return FGISView ? FGISView->GetGISClientRect() : QRect();
}

// Does not redraw by itself. ShowStartExtent calls InvalidateMap after it, and other callers have
// to do the same to see the change.
void TYClass_RUZA_Map::FullExtent()
{
    if (!FGISView || FGISView->Layers().IsEmpty()) return;
    const std::optional<QRectF> extent = GetProjectedExtent();
    if (!extent) return;
    // A map of one point has no area to fit: the view centres on it.
    if (!FGISView->Viewport().SetExtent(*extent)) FGISView->Viewport().SetCenter(extent->center());
}

void TYClass_RUZA_Map::ShowStartExtent()
{
    if (!FGISView) return;
    const TYClass_RUZA_MapStartView* start = MapSettings()->MapStartView();
    if (start->StartViewType() == svt_Userdefined) {
        TGisViewport& viewport = FGISView->Viewport();
        viewport.SetCenter(QPointF(start->CenterX(), start->CenterY()));
        viewport.SetScale(start->ScaleValue());
    } else {
        FullExtent();
    }
    FGISView->InvalidateMap();
}

void TYClass_RUZA_Map::ZoomToSelection()
{
    if (!FGISView) return;
    const TYClass_RUZA_LayerElementarVector* layer = GetActiveQuarvoLayerVector();
    const TGisVectorLayer* kit = layer ? layer->AsVectorLayer() : nullptr;
    if (!kit) return;
    // Features are stored in the layer's coordinate system, so each envelope is converted to that
    // of the view before it is merged. Without this, layers in another system would send the view
    // to the wrong place.
    const int view = FGISView->Viewport().EPSG();
    // Stays empty until a feature gives a usable extent. Points at (0, 0) and (10, 5) grow it to
    // the rectangle between them, and if nothing usable is selected the view does not move.
    std::optional<QRectF> all;
    for (const qint64 uid : kit->SelectedUIDs()) {
        const OGRFeature* feature = kit->Feature(uid);
        const OGRGeometry* geometry = feature ? feature->GetGeometryRef() : nullptr;
        if (!geometry || geometry->IsEmpty()) continue;
        OGREnvelope envelope;
        geometry->getEnvelope(&envelope);
        const std::optional<QRectF> extent =
            RectInView(QRectF(QPointF(envelope.MinX, envelope.MinY), QPointF(envelope.MaxX, envelope.MaxY)),
                       kit->EPSG(), view);
        if (!extent) continue;
        // QRectF::united passes rectangles without area by: points count here.
        all =
            all ? QRectF(QPointF(std::min(all->left(), extent->left()), std::min(all->top(), extent->top())),
                         QPointF(std::max(all->right(), extent->right()),
                                 std::max(all->bottom(), extent->bottom())))
                : *extent;
    }
    if (!all) return;
    TGisViewport& viewport = FGISView->Viewport();
    TGisLayerStack& stack = FGISView->Layers();
    stack.Lock();
    // SetExtent fails for an extent without area, such as a single point, and the view is then
    // only centred at its present scale. Otherwise dividing by 0.95 leaves a margin: a resolution
    // of 9.5 becomes 10.
    if (viewport.SetExtent(*all))
        viewport.SetResolution(viewport.Resolution() / 0.95);
    else
        viewport.SetCenter(all->center());
    stack.Unlock();
    FGISView->InvalidateMap();
}

void TYClass_RUZA_Map::ZoomToShape(const TGisVectorLayer& ALayer, qint64 AUID, double AZoomScale)
{
    // Written as a negated comparison so that NaN is refused along with zero and negative values.
    // The factor is a divisor below.
    if (!FGISView || !(AZoomScale > 0)) return;
    const OGRFeature* feature = ALayer.Feature(AUID);
    const OGRGeometry* geometry = feature ? feature->GetGeometryRef() : nullptr;
    if (!geometry || geometry->IsEmpty()) return;
    OGREnvelope envelope;
    geometry->getEnvelope(&envelope);
    const std::optional<QRectF> extent =
        RectInView(QRectF(QPointF(envelope.MinX, envelope.MinY), QPointF(envelope.MaxX, envelope.MaxY)),
                   ALayer.EPSG(), FGISView->Viewport().EPSG());
    if (!extent) return;
    TGisViewport& viewport = FGISView->Viewport();
    // AZoomScale is the share of the view the shape takes: 0.5 doubles the resolution value, so
    // the shape fills half of the fitted size. A point has no area to fit and is only centred.
    if (viewport.SetExtent(*extent))
        viewport.SetResolution(viewport.Resolution() / AZoomScale);
    else
        viewport.SetCenter(extent->center());
    FGISView->InvalidateMap();
}

namespace {

// Fixed notation with rounding: 12.3456 with 3 decimals gives "12.346", and trailing zeros are
// kept.
TCoordString CoordText(QPointF Point, int Decimals)
{
    return {QString::number(Point.x(), 'f', Decimals), QString::number(Point.y(), 'f', Decimals)};
}

}  // namespace

TCoordString TYClass_RUZA_Map::GetMouse(int AX, int AY) const
{
    if (!FGISView) return {};
    return CoordText(FGISView->Viewport().ToMap(QPointF(AX, AY)), MapSettings()->CoordDisplayDecimals());
}

TCoordString TYClass_RUZA_Map::GetCenter() const
{
    if (!FGISView) return {};
    return CoordText(FGISView->Viewport().VisibleExtent().center(), MapSettings()->CoordDisplayDecimals());
}

// ---- Geometry editor ------------------------------------------------------------------------

void TYClass_RUZA_Map::CreateRuntimeEditorLayer()
{
    if (!FGISView) return;
    TGisLayerStack& stack = FGISView->Layers();
    const int epsg = FGISView->Viewport().EPSG();
    struct TEditorLayer {
        const char* Name;
        const char* Style;
    };
    // The names are also the keys by which the stack is searched below, so renaming one means that
    // an existing layer is no longer found. The layers are added in the order of this table.
    const TEditorLayer kinds[] = {
        {"gkHilfslayer", ""},
        {"gkLayerVectorKnotPoints", "Marker.Size=6\nMarker.Color=255:0:0\nMarker.OutlineColor=255:0:0"},
        {"gkLayerVectorMiddlePoints", "Marker.Size=6\nMarker.Color=0:0:128\nMarker.OutlineColor=0:0:128"},
        {"gkLayerVectorLine", "Area.Pattern=Clear\nLine.Color=0:0:255\nArea.OutlineColor=0:0:255"},
    };
    stack.Lock();
    for (const TEditorLayer& kind : kinds) {
        const QString name = QString::fromLatin1(kind.Name);
        // Makes repeated calls harmless: a layer already in the stack is kept, and only those not
        // yet there are created.
        if (stack.IndexOfName(name) >= 0) continue;
        auto layer = std::make_unique<TGisVectorLayer>(name);
        if (epsg != 0) layer->SetEPSG(epsg);
        // The stack gets a plain pointer, while FEditorLayers owns the object. Moving the
        // unique_ptr does not change the address, so the entry stays valid for as long as
        // FEditorLayers keeps the layer.
        stack.Add(layer.get(), TGisLayerStyle::Parse(QString::fromLatin1(kind.Style)), name);
        if (TGisStackLayer* entry = stack.Entry(layer.get())) {
            entry->HiddenFromLegend = true;
            entry->Uncached = true;
        }
        FEditorLayers.push_back(std::move(layer));
    }
    stack.Unlock();
    FGISView->InvalidateMap();
}

// ---- Layer groups ---------------------------------------------------------------------------

bool TYClass_RUZA_Map::Hierarchy_MoveLayerToGroup(TYClass_RUZA_LayerElementar* ALayer,
                                                  const QString& AGroupName, bool CreateGroupIfNotExists)
{
    if (!ALayer || !ALayer->TatukLayer()) return false;
    QString name = AGroupName;
    // The ampersand is dropped before names are compared or stored, so "A&B" and "AB" mean the
    // same group.
    name.remove(QLatin1Char('&'));
    const QString layerName = ALayer->TatukLayer()->Name();
    const TRUZALayerGroup* current = FLayerGroups.GroupOfLayer(layerName);
    // False also means that the layer is already in this group, not just that the move was
    // impossible.
    if (current && current->Name == name) return false;
    TRUZALayerGroup* group = FLayerGroups.GroupByName(name);
    if (!group) {
        if (!CreateGroupIfNotExists) return false;
        group = &FLayerGroups.Add(name, name);
    }
    // Taken out of its old group before it is added to the new one, so a layer is not listed in
    // two groups. Groups refer to layers by the kit layer's name, not by pointer.
    FLayerGroups.RemoveLayer(layerName);
    group->Layers << layerName;
    return true;
}

QString TYClass_RUZA_Map::Hierarchy_GetGroupName(const TYClass_RUZA_LayerElementar* ALayer) const
{
    if (!ALayer || !ALayer->TatukLayer()) return QString();
    const TRUZALayerGroup* group = FLayerGroups.GroupOfLayer(ALayer->TatukLayer()->Name());
    return group ? group->Caption : QString();
}

// AName is the suggestion on the way in and the accepted name on the way out. Callers should use
// it only after true, because the handler may have changed it before a check failed.
bool TYClass_RUZA_Map::AskGroupName(QString& AName)
{
    if (!OnAskGroupName) return false;
    // The captions go to the handler and are also used for the check below. When a group is
    // renamed its own caption is among them, so " roads " is refused while a group "Roads" exists.
    const QStringList refused = FLayerGroups.Captions();
    if (!OnAskGroupName(1957, AName, refused)) return false;
    // The same checks as the name dialog's: a name is required, at most 100
    // characters, none of the groups there.
    const QString name = AName.trimmed();
    if (name.isEmpty() || name.size() > 100) return false;
    for (const QString& caption : refused)
        if (SameText(caption, name)) return false;
    AName = name;
    return true;
}

bool TYClass_RUZA_Map::Hierarchy_MoveLayerToNewGroup(TYClass_RUZA_LayerElementar* ALayer)
{
    // Checked first, so the user is not asked for a name when there is no layer to move.
    if (!ALayer || !ALayer->TatukLayer()) return false;
    QString name;
    if (!AskGroupName(name)) return false;
    return Hierarchy_MoveLayerToGroup(ALayer, name, true);
}

bool TYClass_RUZA_Map::Hierarchy_AddGroupLayer()
{
    QString name = GetResString(1042);
    if (!AskGroupName(name)) return false;
    FLayerGroups.Add(name, name);
    return true;
}

bool TYClass_RUZA_Map::Hierarchy_RenameGroupLayer()
{
    const TRUZALayerGroup* current = FLayerGroups.GroupByName(FCurrentLayerGroup);
    if (!current) return false;
    QString name = current->Caption;
    if (!AskGroupName(name)) return false;
    // Copied before Add, since the layer list and the old name are needed after the new group
    // exists, when current may no longer be valid.
    const QStringList layers = current->Layers;
    const QString oldName = current->Name;
    // Added first: the old group's reference is not used after this.
    TRUZALayerGroup& group = FLayerGroups.Add(name, name);
    group.Layers = layers;
    FLayerGroups.DeleteGroup(oldName);
    FCurrentLayerGroup = name;
    return true;
}

bool TYClass_RUZA_Map::Hierarchy_RemoveActiveLayerGroup()
{
    const TRUZALayerGroup* current = FLayerGroups.GroupByName(FCurrentLayerGroup);
    if (!current) return false;
    // Name and layer list are copies because RemoveRUZALayer takes each layer out of the group,
    // which changes the list while the loop below goes through it.
    const QString name = current->Name;
    const QStringList layerNames = current->Layers;
    // An empty group is deleted without asking. Otherwise the question comes before the first
    // layer goes, so answering No leaves the group complete.
    if (!layerNames.isEmpty()) {
        if (AskMessageDlgResFmt(8171, {current->Caption}, 0, MsgDlgButton(mbYes) | MsgDlgButton(mbNo), mbNo,
                                mtConfirmation) != mrYes)
            return false;
        for (const QString& layerName : layerNames) {
            const TYClass_RUZA_Layers* layers = RUZA_LayersChild();
            // The search starts again for each name, because every removal shifts the indexes. A
            // name without a matching layer is passed over.
            for (int i = 0; i < layers->Count(); ++i)
                if (const TYClass_RUZA_LayerElementar* layer = layers->Layer(i);
                    layer && layer->TatukLayer() && layer->TatukLayer()->Name() == layerName) {
                    RemoveRUZALayer(i);
                    break;
                }
        }
    }
    // Done after the loop, as RemoveRUZALayer empties the group but does not delete it. The
    // current group is then cleared so that it does not name a group that is gone.
    FLayerGroups.DeleteGroup(name);
    FCurrentLayerGroup.clear();
    if (FGISView) FGISView->InvalidateMap();
    return true;
}
