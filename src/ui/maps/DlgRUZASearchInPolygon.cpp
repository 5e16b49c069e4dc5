/*
 * Turns the dialog's controls into a topology search and draws the outcome in a preview.
 * SetupEdits binds the dialog to a map, fills both layer lists and restores the saved choices;
 * from then on a changed control leads to Search, which reads the controls afresh. Two flags steer
 * this: FInSetup mutes the control signals while the lists and settings are loaded, and FInSearch
 * keeps one search from starting inside another until FitPreview clears it. The preview's layer
 * stack is given a plain pointer to the layer that FDemoLayer owns, so the layer has to leave the
 * stack before it is freed.
 */
#include "ui/maps/DlgRUZASearchInPolygon.h"

#include "core/TY_Resources.h"
#include "foundation/config/QuarvoRegistry.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "gis/canvas/IGisMapViewer.h"
#include "gis/canvas/TGisLayerStack.h"
#include "gis/canvas/TGisLayerStyle.h"
#include "gis/canvas/TGisViewport.h"
#include "gis/kernel/TEGISFormatConverter.h"
#include "gis/kernel/TGisLayer.h"
#include "gis/maps/IQuarvoRUZAMap.h"
#include "gis/maps/Quarvo_Topology.h"
#include "gis/maps/TYClass_RUZA_LayerElementarVector.h"
#include "gis/maps/TYClass_RUZA_LayerQuery.h"
#include "gis/maps/TYClass_RUZA_Layers.h"
#include "ui/framework/controls/Quarvo_WindowFunctions.h"
#include "ui/maps/TGisMapView.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStyle>
#include <QToolButton>

#include <ogr_feature.h>

namespace {

const QString SearchDemoLayerName = QStringLiteral("DemoLayer");

// The search area at 80 % transparency, the hits as circles of 8 pixels
// with a black outline 2 wide.
TGisLayerStyle SearchDemoStyle()
{
    // The fourth number of Area.Color is the opacity: 51 of 255 is 20 %, which gives the 80 %
    // transparency.
    return TGisLayerStyle::Parse(QStringLiteral("Area.Color=0:128:255:51\nArea.Pattern=Solid\n"
                                                "Area.OutlineColor=0:64:160\nArea.OutlineWidth=1\n"
                                                "Marker.Style=Circle\nMarker.Size=8\nMarker.Color=255:200:0\n"
                                                "Marker.OutlineColor=0:0:0\nMarker.OutlineWidth=2\n"));
}

// Locks a layer stack for the search, also when it fails.
class TSearchStackLock {
public:
    // Accepts null, for a map without a viewer; both ends then do nothing.
    explicit TSearchStackLock(TGisLayerStack* Stack) : FStack(Stack)
    {
        if (FStack) FStack->Lock();
    }
    ~TSearchStackLock()
    {
        if (FStack) FStack->Unlock();
    }
    TSearchStackLock(const TSearchStackLock&) = delete;
    TSearchStackLock& operator=(const TSearchStackLock&) = delete;

private:
    TGisLayerStack* FStack;
};

// Qt keeps override cursors on a stack, so each set needs its own restore; tying the pair to a
// scope keeps it balanced on every way out.
class TSearchBusyCursor {
public:
    TSearchBusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TSearchBusyCursor() { QApplication::restoreOverrideCursor(); }
    TSearchBusyCursor(const TSearchBusyCursor&) = delete;
    TSearchBusyCursor& operator=(const TSearchBusyCursor&) = delete;
};

}  // namespace

// Lays the controls out at fixed positions and connects them last, so that the first setChecked
// below starts no search. The widgets are children of the dialog, which deletes them.
TDlgRUZASearchInPolygon::TDlgRUZASearchInPolygon(QWidget* Parent) : QDialog(Parent, Qt::Tool)
{
    setWindowTitle(QString());
    resize(360, 600);
    // Returns the widget with its own type, so that one call can create, name, place and assign
    // it.
    auto make = [this](auto* Widget, const char* Name, int X, int Y, int W, int H) {
        Widget->setObjectName(QLatin1String(Name));
        Widget->setGeometry(X, Y, W, H);
        return Widget;
    };
    LB_QuarvoHelpText = make(new QLabel(GetResString(10172), this), "LB_QuarvoHelpText", 8, 6, 344, 64);
    LB_QuarvoHelpText->setWordWrap(true);
    LB_QuarvoLayer = make(new QLabel(GetResStringColon(3835), this), "LB_QuarvoLayer", 8, 76, 344, 16);
    Cbx_QuarvoLayer = make(new QComboBox(this), "Cbx_QuarvoLayer", 8, 94, 344, 22);
    LB_BaseLayer = make(new QLabel(GetResStringColon(10174), this), "LB_BaseLayer", 8, 122, 344, 16);
    Cbx_BaseLayer = make(new QComboBox(this), "Cbx_BaseLayer", 8, 140, 344, 22);
    RB_PolygonSelected =
        make(new QRadioButton(GetResString(4891), this), "RB_PolygonSelected", 8, 168, 160, 20);
    RB_PolygonCondition =
        make(new QRadioButton(GetResString(1948), this), "RB_PolygonCondition", 8, 190, 160, 20);
    Memo_PolygonCondition = make(new QPlainTextEdit(this), "Memo_PolygonCondition", 26, 212, 296, 48);
    SBtn_RefreshCondition = make(new QToolButton(this), "SBtn_RefreshCondition", 326, 212, 26, 26);
    SBtn_RefreshCondition->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    Check_UseBuffer = make(new QCheckBox(GetResString(10173), this), "Check_UseBuffer", 8, 266, 120, 20);
    SpinEdit_Buffer = make(new QSpinBox(this), "SpinEdit_Buffer", 132, 264, 100, 22);
    // The range also bounds what ReadSettings restores, since setValue clamps to it.
    SpinEdit_Buffer->setRange(0, 1000000);
    LB_MapUnit = make(new QLabel(this), "LB_MapUnit", 238, 268, 60, 16);
    Check_AutoRefresh = make(new QCheckBox(GetResString(10153), this), "Check_AutoRefresh", 8, 292, 344, 20);
    FGISDemo = make(new TGisMapView(this), "Panel_PreviewGIS", 8, 318, 344, 200);
    Img_State = make(new QLabel(this), "Img_State", 8, 524, 20, 20);
    LB_ProcessInfo = make(new QLabel(this), "LB_ProcessInfo", 32, 524, 320, 34);
    LB_ProcessInfo->setWordWrap(true);
    Btn_Execute = make(new QPushButton(GetResString(10175), this), "Btn_Execute", 8, 564, 160, 26);
    Btn_Help = make(new QPushButton(GetResString(2684), this), "Btn_Help", 272, 564, 80, 26);
    RB_PolygonSelected->setChecked(true);
    // Enter in the condition box has to start a search instead of a new line; see eventFilter.
    // Typing alone starts none.
    Memo_PolygonCondition->installEventFilter(this);

    const auto changed = [this] { Changed(); };
    connect(Cbx_QuarvoLayer, &QComboBox::currentIndexChanged, this, changed);
    connect(Cbx_BaseLayer, &QComboBox::currentIndexChanged, this, changed);
    // Switching between the radio buttons toggles both. Only the one going on reacts, so a switch
    // makes one search and not two.
    connect(RB_PolygonSelected, &QRadioButton::toggled, this, [this](bool On) {
        if (On) Changed();
    });
    connect(RB_PolygonCondition, &QRadioButton::toggled, this, [this](bool On) {
        if (On) Changed();
    });
    connect(Check_UseBuffer, &QCheckBox::toggled, this, changed);
    connect(Check_AutoRefresh, &QCheckBox::toggled, this, changed);
    connect(SBtn_RefreshCondition, &QToolButton::clicked, this, changed);
    // Unlike Changed, a new buffer value searches only while the buffer is in use; otherwise the
    // result would be the same.
    connect(SpinEdit_Buffer, &QSpinBox::valueChanged, this, [this] {
        if (FInSetup) return;
        UpdateControlStates();
        if (Check_UseBuffer->isChecked()) Search(false);
    });
    connect(Btn_Execute, &QPushButton::clicked, this, [this] { Search(true); });
    connect(Btn_Help, &QPushButton::clicked, this, [] { ShowHelpTopic(HelpTopic); });
}

// The members, FDemoLayer among them, are destroyed before the child widgets. Emptying the stack
// first keeps the preview from holding a pointer to a freed layer.
TDlgRUZASearchInPolygon::~TDlgRUZASearchInPolygon()
{
    FGISDemo->Layers().Clear();
}

void TDlgRUZASearchInPolygon::Changed()
{
    if (FInSetup) return;
    UpdateControlStates();
    Search(false);
}

// Gives the layer behind the box's current item, or null without a map, without a choice, or when
// the layer has no vector layer to search. Callers may therefore use TatukVectorLayer() of a
// result unchecked.
TYClass_RUZA_LayerElementarVector* TDlgRUZASearchInPolygon::ChosenLayer(const QComboBox* Box) const
{
    if (!FQuarvoMap || !FQuarvoMap->RUZA_Layers() || Box->currentIndex() < 0) return nullptr;
    // The items carry the pointer as void*, put in from this same type. It is only compared with
    // the map's present layers and not dereferenced until it is found among them.
    auto* chosen = static_cast<TYClass_RUZA_LayerElementarVector*>(Box->currentData().value<void*>());
    // The layer may have left the map since the list was made.
    for (TYClass_RUZA_LayerElementarVector* layer : FQuarvoMap->RUZA_Layers()->VectorLayers())
        if (layer == chosen) return layer->TatukVectorLayer() ? layer : nullptr;
    return nullptr;
}

void TDlgRUZASearchInPolygon::SetupEdits(IQuarvoRUZAMap* AMap, QPoint AScreenPoint)
{
    // Clearing and filling the boxes emits index changes; without the flag each could search with
    // half the controls set. It is dropped just before the single search at the end.
    FInSetup = true;
    move(AScreenPoint);
    FQuarvoMap = AMap;
    Cbx_QuarvoLayer->clear();
    Cbx_BaseLayer->clear();
    TYClass_RUZA_Layers* layers = AMap ? AMap->RUZA_Layers() : nullptr;
    // 0 stands for no known coordinate system, also when there is no map or viewer; the unit label
    // then stays empty.
    const int epsg = AMap && AMap->GISView() ? AMap->GISView()->Viewport().EPSG() : 0;
    if (layers) {
        for (TYClass_RUZA_LayerElementarVector* layer : layers->QuarvoQueryLayers())
            Cbx_QuarvoLayer->addItem(layer->DisplayName(), QVariant::fromValue<void*>(layer));
        for (TYClass_RUZA_LayerElementarVector* layer : layers->VectorLayers()) {
            // Layers with points alone are left out, as they can give no search area, not even
            // with a buffer.
            if (!layer->HasPolygons() && !layer->HasLines()) continue;
            // A query layer bounds an area only with geometries of its own.
            if (const auto* query = QuarvoCast<TYClass_RUZA_LayerQuery>(layer);
                query && !query->ContainsWKTGeometry())
                continue;
            Cbx_BaseLayer->addItem(layer->DisplayName(), QVariant::fromValue<void*>(layer));
        }
    }
    LB_MapUnit->setText(epsg ? GetEPSGUnitSymbol(epsg) : QString());
    // Has to follow the filling of the boxes, because the saved layers are looked up by their
    // display names.
    ReadSettings();
    UpdateControlStates();
    if (FGISDemo->Viewport().EPSG() != epsg) FGISDemo->SetEPSG(epsg);
    // With the automatic preview off, the search below returns before it creates a layer, so the
    // first set-up, or one after a close, makes it here. It comes after SetEPSG because the new
    // layer takes over the preview's EPSG.
    if (!FDemoLayer) ClearDemoLayer();
    FInSetup = false;
    Search(false);
}

// Restores the choices that WriteSettings saved. Missing values give no buffer, no automatic
// preview, a buffer width of 0 and the selected polygons as input.
void TDlgRUZASearchInPolygon::ReadSettings()
{
    const auto select = [](QComboBox* Box, const QString& Name) {
        // A name no longer in the list leaves the box as it is, which after filling means its
        // first item. Of equal names the first is taken.
        const int index = Box->findText(Name);
        if (index >= 0) Box->setCurrentIndex(index);
    };
    select(Cbx_BaseLayer,
           RegReadString(SettingsKey, SettingsSection, QStringLiteral("TopoSearchLayer1"), QString()));
    select(Cbx_QuarvoLayer,
           RegReadString(SettingsKey, SettingsSection, QStringLiteral("TopoSearchLayer2"), QString()));
    Check_UseBuffer->setChecked(
        RegReadInteger(SettingsKey, SettingsSection, QStringLiteral("TopoSearchUseBuffer"), 0) == 1);
    Check_AutoRefresh->setChecked(
        RegReadInteger(SettingsKey, SettingsSection, QStringLiteral("TopoSearchAutoRefresh"), 0) == 1);
    SpinEdit_Buffer->setValue(
        RegReadInteger(SettingsKey, SettingsSection, QStringLiteral("TopoSearchBuffer"), 0));
    const bool condition =
        RegReadInteger(SettingsKey, SettingsSection, QStringLiteral("TopoSearchInput"), 0) == 1;
    // Both calls are needed: Qt does not uncheck the checked button of an exclusive group, so the
    // way back to the selected polygons works by checking the other one.
    RB_PolygonCondition->setChecked(condition);
    RB_PolygonSelected->setChecked(!condition);
}

// Layers are saved by display name, since pointers mean nothing in a later session. The condition
// text is not saved.
void TDlgRUZASearchInPolygon::WriteSettings() const
{
    RegWriteString(SettingsKey, SettingsSection, QStringLiteral("TopoSearchLayer1"),
                   Cbx_BaseLayer->currentText());
    RegWriteString(SettingsKey, SettingsSection, QStringLiteral("TopoSearchLayer2"),
                   Cbx_QuarvoLayer->currentText());
    RegWriteInteger(SettingsKey, SettingsSection, QStringLiteral("TopoSearchUseBuffer"),
                    Check_UseBuffer->isChecked() ? 1 : 0);
    RegWriteInteger(SettingsKey, SettingsSection, QStringLiteral("TopoSearchAutoRefresh"),
                    Check_AutoRefresh->isChecked() ? 1 : 0);
    RegWriteInteger(SettingsKey, SettingsSection, QStringLiteral("TopoSearchBuffer"),
                    SpinEdit_Buffer->value());
    RegWriteInteger(SettingsKey, SettingsSection, QStringLiteral("TopoSearchInput"),
                    RB_PolygonCondition->isChecked() ? 1 : 0);
}

// Derives what is enabled and shown from the controls alone, so it can be called at any time, also
// during set-up.
void TDlgRUZASearchInPolygon::UpdateControlStates()
{
    const bool condition = RB_PolygonCondition->isChecked();
    Memo_PolygonCondition->setEnabled(condition);
    SBtn_RefreshCondition->setEnabled(condition);
    // The button asks for a preview search, which Search refuses while the automatic preview is
    // off, so it is hidden then.
    SBtn_RefreshCondition->setVisible(Check_AutoRefresh->isChecked());
    const TYClass_RUZA_LayerElementarVector* polygons = ChosenLayer(Cbx_BaseLayer);
    // The same test as in Search: a checked box with the value 0 counts as no buffer.
    const bool buffered = Check_UseBuffer->isChecked() && SpinEdit_Buffer->value() > 0;
    // Lines bound no area: a line layer searches only inside a buffer above 0.
    Btn_Execute->setEnabled(polygons && (polygons->HasPolygons() || (polygons->HasLines() && buffered)));
}

void TDlgRUZASearchInPolygon::MapSelectionChanged()
{
    if (isVisible()) Search(false);
}

// Replaces the preview layer with a new empty one. The old layer is taken off the stack first,
// because the assignment below frees it.
void TDlgRUZASearchInPolygon::ClearDemoLayer()
{
    TGisLayerStack& stack = FGISDemo->Layers();
    if (FDemoLayer) stack.Remove(FDemoLayer.get());
    FDemoLayer = std::make_unique<TGisVectorLayer>(SearchDemoLayerName);
    FDemoLayer->SetEPSG(FGISDemo->Viewport().EPSG());
    stack.Add(FDemoLayer.get(), SearchDemoStyle());
}

// Ends a search: redraws the preview, centred on what was found, and clears FInSearch. Each way
// out of Search after that flag is set must pass through here, or later searches would be refused.
void TDlgRUZASearchInPolygon::FitPreview()
{
    FGISDemo->Layers().InvalidateAll();
    if (const std::optional<QRectF> extent = FDemoLayer ? FDemoLayer->Extent() : std::nullopt) {
        const QPointF centre = extent->center();
        // Dividing by 0.8 lets the content fill 80 % of the view: a width of 800 gives 1000, with
        // 100 free on either side. A single point has no width or height, and the minimum of 1e-9
        // keeps the rectangle from being empty.
        const double w = std::max(extent->width(), 1e-9) / 0.8, h = std::max(extent->height(), 1e-9) / 0.8;
        FGISDemo->SetExtent(QRectF(centre.x() - w / 2, centre.y() - h / 2, w, h));
    }
    FGISDemo->InvalidateMap();
    FInSearch = false;
}

void TDlgRUZASearchInPolygon::SetStatus(const QString& Text, bool Good)
{
    LB_ProcessInfo->setText(Text);
    Img_State->setPixmap(
        style()
            ->standardIcon(Good ? QStyle::SP_DialogApplyButton : QStyle::SP_MessageBoxWarning)
            .pixmap(16, 16));
}

// Collects the polygons' UIDs, has them searched, copies area and hits to the preview and reports
// the count. Only an executed search also writes the settings and selects the hits in the map.
void TDlgRUZASearchInPolygon::Search(bool AExecute)
{
    if (FInSearch || FInSetup) return;
    if (!AExecute && !Check_AutoRefresh->isChecked()) return;
    if (AExecute) WriteSettings();
    FInSearch = true;
    // The old result goes before anything can fail, so a search that stops early leaves no hits of
    // the one before.
    ClearDemoLayer();
    FHits.clear();
    TYClass_RUZA_LayerElementarVector* polygons = ChosenLayer(Cbx_BaseLayer);
    TYClass_RUZA_LayerElementarVector* objects = ChosenLayer(Cbx_QuarvoLayer);
    if (!polygons || !objects) {
        FitPreview();
        return;
    }
    const TGisVectorLayer& polygonKit = *polygons->TatukVectorLayer();
    TGisVectorLayer& objectKit = *objects->TatukVectorLayer();

    // The polygons: the selected ones (the selection flags, not a condition
    // text), or those the condition holds for; an empty condition none.
    std::vector<qint64> candidates;
    if (RB_PolygonSelected->isChecked()) {
        candidates = polygonKit.SelectedUIDs();
    } else if (!Memo_PolygonCondition->toPlainText().trimmed().isEmpty()) {
        TGisCondition condition;
        QString error;
        if (!condition.Compile(polygonKit, Memo_PolygonCondition->toPlainText(), &error)) {
            SetStatus(error, false);
            FitPreview();
            return;
        }
        candidates = polygonKit.Select(condition);
    }
    // A width of 0 is passed on when this is false, so a number left in the disabled buffer has no
    // effect.
    const bool buffered = Check_UseBuffer->isChecked() && SpinEdit_Buffer->value() > 0;
    std::optional<TTopologyPolygonSearch> search;
    {
        // The inner block ends the locks and the busy cursor before the status and the preview are
        // updated below, in reverse order of their creation.
        const TSearchBusyCursor busy;
        IGisMapViewer* viewer = FQuarvoMap->GISView();
        const TSearchStackLock mapLock(viewer ? &viewer->Layers() : nullptr);
        const TSearchStackLock previewLock(&FGISDemo->Layers());
        search = TopologySearchInPolygon(polygonKit, candidates, buffered ? SpinEdit_Buffer->value() : 0,
                                         objectKit);
        if (search) {
            // Puts a shape into the preview, transformed if both sides know their EPSG and these
            // differ. With an EPSG of 0 on either side the coordinates are taken as they are; a
            // shape that cannot be transformed is not drawn.
            const auto show = [this](const TGisGeometry& Shape, int FromEPSG) {
                std::optional<TGisGeometry> shown = Shape;
                if (FromEPSG && FDemoLayer->EPSG() && FromEPSG != FDemoLayer->EPSG())
                    shown = Shape.Transformed(FromEPSG, FDemoLayer->EPSG());
                if (shown) FDemoLayer->AddGeometry(*shown);
            };
            show(search->United, polygonKit.EPSG());
            // Without a buffer only the united polygons are drawn.
            if (buffered) show(search->Area, polygonKit.EPSG());
            for (qint64 uid : search->Hits) {
                const OGRGeometry* geometry = objectKit.Feature(uid)->GetGeometryRef();
                if (std::optional<TGisGeometry> hit = TGisGeometry::FromOGR(*geometry, objectKit.EPSG()))
                    show(*hit, objectKit.EPSG());
                if (AExecute) objects->SelectShape(uid, true);
            }
            FHits = search->Hits;
        }
    }
    // No result means that there was no area to search, which differs from a search with no hits:
    // that one ends below with a count of 0 and the good icon.
    if (!search) {
        // Lines without a buffer bound no area: say why rather than "none".
        const bool linesOnly = !polygons->HasPolygons() && polygons->HasLines();
        SetStatus(linesOnly && !buffered ? GetResString(41503) : GetResString(10150), false);
        FitPreview();
        return;
    }
    // One notification follows all the selections instead of one for each hit. FInSearch is still
    // set here, so a MapSelectionChanged coming back from this call starts no preview that would
    // replace the result.
    if (AExecute && !FHits.empty()) {
        FQuarvoMap->FireMapSelectionChanged();
        if (IGisMapViewer* viewer = FQuarvoMap->GISView()) viewer->InvalidateMap();
    }
    SetStatus(QString::number(FHits.size()) + QLatin1Char(' ') + GetResString(5009), true);
    FitPreview();
}

bool TDlgRUZASearchInPolygon::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Watched == Memo_PolygonCondition && Event->type() == QEvent::KeyPress) {
        // Returning true swallows the key, so the text box adds no line break. The search is a
        // preview and so does nothing while the automatic preview is off.
        const auto* key = static_cast<QKeyEvent*>(Event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            Search(false);
            return true;
        }
    }
    return QDialog::eventFilter(Watched, Event);
}

void TDlgRUZASearchInPolygon::keyPressEvent(QKeyEvent* Event)
{
    if (Event->key() == Qt::Key_F1) {
        ShowHelpTopic(HelpTopic);
        return;
    }
    // Escape and Ctrl+F4 only hide the dialog. No close event is involved, so the preview layer
    // and the hits stay.
    if (Event->key() == Qt::Key_Escape ||
        (Event->key() == Qt::Key_F4 && Event->modifiers() & Qt::ControlModifier)) {
        hide();
        return;
    }
    QDialog::keyPressEvent(Event);
}

// Has the map redrawn once the dialog is gone; the dialog may be hidden before it was given a map
// or a viewer.
void TDlgRUZASearchInPolygon::hideEvent(QHideEvent* Event)
{
    QDialog::hideEvent(Event);
    if (FQuarvoMap && FQuarvoMap->GISView()) FQuarvoMap->GISView()->InvalidateMap();
}

// Frees the preview layer, off the stack first. DemoLayer() is null from here until SetupEdits or
// a search makes a new one.
void TDlgRUZASearchInPolygon::closeEvent(QCloseEvent* Event)
{
    if (FDemoLayer) {
        FGISDemo->Layers().Remove(FDemoLayer.get());
        FDemoLayer.reset();
    }
    QDialog::closeEvent(Event);
}
