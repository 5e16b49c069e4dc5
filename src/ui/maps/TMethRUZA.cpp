/*
 * A window that reads a map document from a database, shows its layers in a GIS view and writes it
 * back. Control runs from a tree node through PrepareNode to OpenMap, which closes the previous
 * map, streams in the new one and starts its loading; the end of loading comes back as a queued
 * call of MapLoaded. The layer tree, the legend and the status bar are derived from the map and
 * the view and are rebuilt from them. InitMethodForm has to create the view before a map is
 * opened. A second form passes another map to a window already open.
 */
#include "ui/maps/TMethRUZA.h"

#include "ui/maps/FRM_RUZA_AssistentSteps.h"

#include "core/EQuarvoError.h"
#include "core/TQuarvoStream.h"
#include "core/TY_Resources.h"
#include "core/TY_ViewHandlers.h"
#include "data/database/TYClass_Database.h"
#include "documents/model/TQuarvoDocumentServices.h"
#include "documents/model/TQuarvoDocumentStore.h"
#include "documents/model/TYClass_DocumentItem.h"
#include "foundation/helpers/Quarvo_MainMessages.h"
#include "gis/kernel/TGisLayer.h"
#include "gis/maps/IMapDocumentSource.h"
#include "gis/maps/TQuarvoMapDocumentSource.h"
#include "gis/maps/TYClass_RUZA_LayerElementar.h"
#include "gis/maps/TYClass_RUZA_LayerElementarVector.h"
#include "gis/maps/TYClass_RUZA_Layers.h"
#include "gis/maps/TYClass_RUZA_Map.h"
#include "gis/maps/TYClass_RUZA_MapLegend.h"
#include "gis/maps/TYClass_RUZA_MapSettings.h"
#include "model/queries/object/TYClass_YQQuery.h"
#include "ui/framework/frames/QuarvoClassEditPanel.h"
#include "ui/main/Quarvo_MainCodes.h"
#include "ui/main/TQuarvoMethodHandler.h"
#include "ui/main/TQuarvoMethods.h"
#include "ui/main/TYOMDB_Databases.h"
#include "ui/main/TYOMDB_Object.h"
#include "ui/main/TYOMDB_ObjectQuery.h"
#include "ui/main/TYOMDB_Objects.h"
#include "ui/main/TYOM_Elementar.h"
#include "ui/main/YOM_DocumentArchive.h"
#include "ui/maps/DLG_RUZAGenerator.h"
#include "ui/maps/DlgRUZAExportManager.h"
#include "ui/maps/DlgRUZASearchInPolygon.h"
#include "ui/maps/MapGroupNameDialog.h"
#include "ui/maps/TGisControlScale.h"
#include "ui/maps/TQuarvo_GisViewerWnd.h"
#include "ui/maps/TRUZAMapSearchPanel.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDateTime>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

namespace {

// Pixel widths of the status panels for the X coordinate, the Y coordinate and the scale; the
// message panel takes the rest.
constexpr int kStatusWidths[3] = {140, 140, 120};

// The button is made without a text. CreateHintsAndTags sets it from the resources, and since the
// style shows text only, a button left out there would be blank.
QToolButton* MapToolButton(QWidget* Parent, const char* Name, bool Checkable)
{
    auto* button = new QToolButton(Parent);
    button->setObjectName(QString::fromLatin1(Name));
    button->setCheckable(Checkable);
    button->setAutoRaise(true);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return button;
}

// The kit layer's name of a layer, the name the groups hold.
QString KitNameOfLayer(const TYClass_RUZA_LayerElementar* Layer)
{
    // A null layer, or one whose kit layer is not there yet, answers an empty name.
    const TGisLayer* kit = Layer ? Layer->TatukLayer() : nullptr;
    return kit ? kit->Name() : QString();
}

}  // namespace

// ---- The layer tree -----------------------------------------------------------------------------

TRUZALayerTree::TRUZALayerTree(QWidget* Parent) : QTreeWidget(Parent)
{
    setHeaderHidden(true);
    setDragEnabled(true);
    setAcceptDrops(true);
    setDropIndicatorShown(true);
    // Items can be moved within this tree only, so a drop is always a new arrangement of items
    // already here.
    setDragDropMode(QAbstractItemView::InternalMove);
    setSelectionMode(QAbstractItemView::SingleSelection);
}

void TRUZALayerTree::dropEvent(QDropEvent* Event)
{
    // The base class moves the items first. The signal has to come after it, because the receiver
    // reads the new order from the tree.
    QTreeWidget::dropEvent(Event);
    emit layersRearranged();
}

// ---- The window ---------------------------------------------------------------------------------

TMethRUZA::TMethRUZA(QWidget* Parent) : TQuarvoMethodForm(Parent)
{
    setObjectName(QStringLiteral("TMethRUZA"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    FToolBar = new QWidget(this);
    FToolBar->setObjectName(QStringLiteral("ToolBar"));
    auto* tools = new QHBoxLayout(FToolBar);
    tools->setContentsMargins(2, 2, 2, 2);
    FBtnSelect = MapToolButton(FToolBar, "Btn_Select", true);
    FBtnPan = MapToolButton(FToolBar, "Btn_Pan", true);
    FBtnZoom = MapToolButton(FToolBar, "Btn_Zoom", true);
    FBtnFullExtent = MapToolButton(FToolBar, "Btn_FullExtent", false);
    FBtnSave = MapToolButton(FToolBar, "Btn_Save", false);
    FBtnAddLayer = MapToolButton(FToolBar, "Btn_AddLayer", false);
    FBtnAddWebLayer = MapToolButton(FToolBar, "Btn_AddWebLayer", false);
    FBtnSearch = MapToolButton(FToolBar, "Btn_Search", true);
    FBtnExport = MapToolButton(FToolBar, "Btn_Export", false);
    FBtnSearchInPolygon = MapToolButton(FToolBar, "Btn_SearchInPolygon", false);
    FBtnGenerators = MapToolButton(FToolBar, "Btn_Generators", false);
    FBtnDigitise = MapToolButton(FToolBar, "Btn_Digitise", false);
    FBtnGenerators->setPopupMode(QToolButton::InstantPopup);
    FGeneratorMenu = new QMenu(FBtnGenerators);
    FGeneratorMenu->setObjectName(QStringLiteral("GeneratorMenu"));
    FBtnGenerators->setMenu(FGeneratorMenu);
    for (QToolButton* button :
         {FBtnSelect, FBtnPan, FBtnZoom, FBtnFullExtent, FBtnSave, FBtnAddLayer, FBtnAddWebLayer, FBtnSearch,
          FBtnExport, FBtnSearchInPolygon, FBtnGenerators, FBtnDigitise})
        tools->addWidget(button);
    tools->addStretch();
    layout->addWidget(FToolBar);
    // The three mouse tools listen to clicked and not to toggled: SetMouseTool sets the check
    // marks itself, which emits toggled, so that signal would call it again.
    connect(FBtnSelect, &QToolButton::clicked, this, [this] { SetMouseTool(methSelect); });
    connect(FBtnPan, &QToolButton::clicked, this, [this] { SetMouseTool(methPan); });
    connect(FBtnZoom, &QToolButton::clicked, this, [this] { SetMouseTool(methZoom); });
    connect(FBtnFullExtent, &QToolButton::clicked, this, [this] {
        if (FQuarvoMap) FQuarvoMap->FullExtent();
    });
    connect(FBtnSave, &QToolButton::clicked, this, [this] { SaveMap(); });
    connect(FBtnAddWebLayer, &QToolButton::clicked, this, [this] { AddWebTileLayer(); });
    // The node selected in the database tree becomes a layer.
    connect(FBtnAddLayer, &QToolButton::clicked, this, [this] {
        // Stays null when there is no database tree or nothing suitable is selected.
        // AddLayerFromNode accepts null and does nothing then.
        TY_Quarvo* selected = nullptr;
        if (YOMDB_Databases && YOMDB_Databases->TreeViewUI_Handler())
            selected = YOMDB_Databases->TreeViewUI_Handler()->SelectedObjectClass(TYOM_Elementar::QClass);
        AddLayerFromNode(dynamic_cast<TYOM_Elementar*>(selected));
    });
    // Here toggled is right: the panel follows the button also when the check mark is set by code.
    connect(FBtnSearch, &QToolButton::toggled, this, [this](bool On) {
        if (FSearchPanel) FSearchPanel->setVisible(On);
    });
    connect(FBtnExport, &QToolButton::clicked, this, [this] { ExportActiveLayer(); });
    connect(FBtnSearchInPolygon, &QToolButton::clicked, this, [this] { ShowSearchInPolygon(); });
    connect(FBtnDigitise, &QToolButton::clicked, this, [this] { StartDigitisingAssistent(); });
    // The entries depend on the layer active at that moment, so the menu is filled each time just
    // before it opens.
    connect(FGeneratorMenu, &QMenu::aboutToShow, this, [this] { FillGeneratorMenu(); });

    FSplitter = new QSplitter(Qt::Horizontal, this);
    FSplitter->setObjectName(QStringLiteral("Splitter"));
    // The layers (or the map's objects) over the legend, both in sight.
    auto* left = new QSplitter(Qt::Vertical, FSplitter);
    left->setObjectName(QStringLiteral("LeftSplitter"));
    FLeftTabs = new QTabWidget(left);
    FLeftTabs->setObjectName(QStringLiteral("LeftTabs"));
    FLayerTree = new TRUZALayerTree(FLeftTabs);
    FLayerTree->setObjectName(QStringLiteral("TV_Layers"));
    FLeftTabs->addTab(FLayerTree, QString());
    FLegendTree = new QTreeWidget(left);
    FLegendTree->setObjectName(QStringLiteral("TV_Legend"));
    FLegendTree->setIconSize(QSize(28, 15));
    FObjectPanel = new TQuarvoClassEditPanel(FLeftTabs);
    FObjectPanel->setObjectName(QStringLiteral("MapObjects"));
    FLeftTabs->addTab(FObjectPanel, QString());
    connect(FLayerTree, &TRUZALayerTree::layersRearranged, this, [this] { ApplyLayerTree(); });
    connect(FLayerTree, &QTreeWidget::itemChanged, this,
            [this](QTreeWidgetItem* Item, int) { LayerItemChanged(Item); });
    // A layer's item makes that layer the active one and clears the current group. A group's item
    // sets the group and leaves the active layer alone. No item at all, as after clearing the
    // tree, also clears the group.
    connect(FLayerTree, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* Item) {
        TYClass_RUZA_LayerElementar* layer = LayerOfItem(Item);
        if (!FQuarvoMap) return;
        if (layer && layer->TatukLayer()) FQuarvoMap->SetActiveLayer(layer->TatukLayer());
        FQuarvoMap->SetCurrentLayerGroup(Item && !layer ? Item->data(0, GroupRole).toString() : QString());
        UpdateControls();
    });

    auto* right = new QWidget(FSplitter);
    auto* rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    rightLayout->setSpacing(0);
    FSearchPanel = new TRUZAMapSearchPanel(right);
    FSearchPanel->setObjectName(QStringLiteral("SearchPanel"));
    FSearchPanel->hide();
    rightLayout->addWidget(FSearchPanel);
    FErrorList = new QListWidget(right);
    FErrorList->setObjectName(QStringLiteral("LB_Errors"));
    FErrorList->hide();
    // While errors show, the list and the map share the height at 1 to 3, so of 400 spare pixels
    // the list would get about 100. Hidden, it takes no room.
    rightLayout->addWidget(FErrorList, 1);
    FPanelMap = new QWidget(right);
    FPanelMap->setObjectName(QStringLiteral("Panel_Map"));
    auto* mapLayout = new QVBoxLayout(FPanelMap);
    mapLayout->setContentsMargins(0, 0, 0, 0);
    rightLayout->addWidget(FPanelMap, 3);
    FSplitter->setStretchFactor(0, 0);
    FSplitter->setStretchFactor(1, 1);
    FSplitter->setSizes({240, 560});
    layout->addWidget(FSplitter, 1);

    FStatusBar = new QStatusBar(this);
    FStatusBar->setObjectName(QStringLiteral("StatusBar"));
    FStatusBar->setSizeGripEnabled(false);
    for (int i = 0; i < 3; ++i) {
        FPanels[i] = new QLabel(FStatusBar);
        FPanels[i]->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
        FPanels[i]->setFixedWidth(kStatusWidths[i]);
        FStatusBar->addWidget(FPanels[i]);
    }
    FMessagePanel = new QLabel(FStatusBar);
    FMessagePanel->setObjectName(QStringLiteral("StatusMessage"));
    FStatusBar->addWidget(FMessagePanel, 1);
    layout->addWidget(FStatusBar);
}

TMethRUZA::~TMethRUZA()
{
    // A window freed without its clean-up step: the viewer's stack points at
    // the map's layers, so it is emptied before the map goes.
    // The panels let go of the map before it goes (they outlive it as
    // child widgets).
    FObjectPanel->ClearClassConnection();
    // The search panel and the polygon dialog were given the map or its query, so they are
    // detached or deleted while both still exist.
    FSearchPanel->SetQuery(nullptr);
    delete FSearchInPolygon.data();
    if (FMapView) FMapView->Layers().Clear();
    if (FQuarvoMap) FQuarvoMap->SetGISView(nullptr);
}

void TMethRUZA::CreateHintsAndTags()
{
    setWindowTitle(GetResString(4846));
    FBtnSelect->setText(GetResString(8168));
    FBtnPan->setText(GetResString(2876));
    FBtnZoom->setText(GetResString(1382));
    FBtnFullExtent->setText(GetResString(4855));
    FBtnSave->setText(GetResString(1374));
    FBtnAddLayer->setText(GetResString(40623));
    FBtnAddWebLayer->setText(GetResString(40642));
    FBtnSearch->setText(GetResString(3338));
    FBtnExport->setText(GetResString(2438));
    FBtnSearchInPolygon->setText(GetResString(40637));
    FBtnGenerators->setText(GetResString(4951));
    FBtnDigitise->setText(GetResString(11008));
    FLeftTabs->setTabText(0, GetResString(3947));
    FLeftTabs->setTabText(1, GetResString(1342));
    FLegendTree->setHeaderLabel(GetResString(1335));
}

// The view is created here and not in the constructor. Until then FMapView is null, which is why
// the methods that can run earlier or during clean-up test it.
void TMethRUZA::InitMethodForm()
{
    FMapView = new TQuarvo_GisViewerWnd(FPanelMap);
    FMapView->setObjectName(QStringLiteral("GIS"));
    FPanelMap->layout()->addWidget(FMapView);
    // Lets eventFilter see the mouse moves over the view, from which the coordinate panels are
    // filled.
    FMapView->installEventFilter(this);
    FScale = TCreateControlScale::PrepareControlScale(FPanelMap, FMapView);
    FLegend = std::make_unique<TQuarvoRUZALegend>();
    FLegend->Options = LegendOption(lo_VectorLayers) | LegendOption(lo_PixelLayers);
    // Runs after each finished render. Comparing signatures avoids rebuilding the tree every time,
    // which would lose its selection; the legend and the scale are always brought up to date.
    connect(FMapView, &TGisMapView::updateFinished, this, [this] {
        // A layer added or removed since (a background load's end) shows in
        // the tree.
        if (LayerSignature() != FShownSignature) RefreshLayerTree();
        RefreshLegend();
        ShowScale();
    });
    connect(FMapView, &TGisMapView::extentChanged, this, [this] { ShowScale(); });
    connect(FMapView, &TGisMapView::mapClicked, this, [this](QPointF MapPoint) {
        if (!FQuarvoMap) return;
        // The view reports the click in map coordinates while the map's handler takes pixels, so
        // the point is converted back and rounded. Afterwards a repaint is enough, as a selection
        // does not need a new base image.
        const QPointF screen = FMapView->Viewport().ToScreen(MapPoint);
        FQuarvoMap->DoMouseDown(Qt::LeftButton, QGuiApplication::keyboardModifiers(), qRound(screen.x()),
                                qRound(screen.y()));
        FMapView->InvalidateSelection();
    });
    connect(FMapView, &TGisMapView::selectionRectangle, this, [this](const QRectF& MapRect) {
        if (!FQuarvoMap) return;
        const TGisViewport& viewport = FMapView->Viewport();
        // Map y grows upwards and screen y downwards, so the corners come back swapped. A band
        // drawn from (10, 10) to (60, 40) returns as (10, 40) and (60, 10); normalized turns its
        // height of -30 into 30 with the top at 10.
        const QRect screen =
            QRectF(viewport.ToScreen(MapRect.topLeft()), viewport.ToScreen(MapRect.bottomRight()))
                .normalized()
                .toRect();
        FQuarvoMap->DoMouseRect(QGuiApplication::keyboardModifiers(), screen);
        FMapView->InvalidateSelection();
    });
    // No map is open yet, so SetMouseTool chooses mode and cursor from the tool alone. OpenMap
    // calls it again once there is a map.
    SetMouseTool(methPan);
}

void TMethRUZA::DoneMethodForm()
{
    // Running loads report to the map, so they get a limited time to finish before it is released.
    WaitForLoaders(WaitForLoadersMs);
    delete FSearchInPolygon.data();
    CloseMap();
    // Goes last; RefreshLegend checks for it and leaves the legend empty once it is gone.
    FLegend.reset();
}

// Takes down everything that refers to the map before the map itself: panels, dialogs, trees, the
// view's stack, the callbacks. It also works with no map or no view, since OpenMap calls it before
// the first map as well.
void TMethRUZA::CloseMap()
{
    FObjectPanel->ClearClassConnection();
    FSearchPanel->SetQuery(nullptr);
    // The dialogs that work on the map's layers go with it.
    delete FSearchInPolygon.data();
    // The dialogs are deleted directly and not closed, because closing would put off their
    // deletion until after the layers are gone. findChildren returns a list of its own, which the
    // deletions do not disturb.
    for (TDlgRUZAExportManager* dialog : findChildren<TDlgRUZAExportManager*>())
        delete dialog;
    for (DLG_RUZAGenerator* dialog : findChildren<DLG_RUZAGenerator*>())
        delete dialog;
    FLayerTree->clear();
    FLegendTree->clear();
    if (FMapView) FMapView->Layers().Clear();
    FShownSignature.clear();
    if (FQuarvoMap) {
        // The callbacks capture this window. They are taken off first so that releasing the map
        // cannot call back into a window half taken down.
        FQuarvoMap->OnMapLoaded = nullptr;
        FQuarvoMap->OnLayerFailed = nullptr;
        FQuarvoMap->OnMapSelectionChanged = nullptr;
        FQuarvoMap->SetGISView(nullptr);
    }
    // The map holds a plain pointer to the document source, so the map is released before the
    // source.
    FQuarvoMap.reset();
    FDocumentSource.reset();
    // An ID of 0 stands for no open document; PrepareNode, SaveMap and the two database questions
    // rely on it.
    FDocumentID = 0;
    FDatabase = nullptr;
    FDatabaseName.clear();
    FErrorList->clear();
    FErrorList->hide();
    if (FMapView) FMapView->InvalidateMap();
    UpdateControls();
}

// Answers true when nothing is loading, which includes having no map, and false when the time ran
// out. Other events, user input among them, are handled during the wait too, so a caller cannot
// assume the window is unchanged afterwards.
bool TMethRUZA::WaitForLoaders(int Milliseconds)
{
    QElapsedTimer timer;
    timer.start();
    // The loads report on this thread: their reports are let in while
    // waiting.
    while (LayersLoading() && timer.elapsed() < Milliseconds)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return !LayersLoading();
}

bool TMethRUZA::LayersLoading() const
{
    if (!FQuarvoMap) return false;
    if (FQuarvoMap->ActiveLoaders() > 0) return true;
    // A layer added later is loading while it has neither its kit layer nor
    // an error.
    const TYClass_RUZA_Layers* layers = FQuarvoMap->RUZA_Layers();
    // Inactive layers and placeholders are passed over. They may have neither a kit layer nor an
    // error for good, and counting them would make WaitForLoaders run to its limit.
    for (int i = 0; layers && i < layers->Count(); ++i)
        if (const TYClass_RUZA_LayerElementar* layer = layers->Layer(i);
            layer && layer->Active() && !layer->IsPlaceholder() && !layer->TatukLayer() &&
            layer->ErrorStack().isEmpty())
            return true;
    return false;
}

// A document node is read through the map's document source, an object query node supplies its
// executed query. Other nodes add nothing and answer null, as does a document that cannot be read.
// An error goes to the error list and leaves the tree as it was.
TYClass_RUZA_LayerElementar* TMethRUZA::AddLayerFromNode(TYOM_Elementar* Node)
{
    if (!FQuarvoMap || !Node) return nullptr;
    TYClass_RUZA_LayerElementar* layer = nullptr;
    try {
        if (Node->IsDocument()) {
            const IADCDocumentItem* item = Node->GetADCObject();
            const std::optional<TMapDocumentInfo> document =
                item && FDocumentSource ? FDocumentSource->ReadDocumentItem(item->ADC_ID()) : std::nullopt;
            if (document) layer = FQuarvoMap->PrepareLayerFromDoc(*document, QString());
        } else if (Node->NodeKind() == yomk_ObjectQuery) {
            if (const TYClass_YQQuery* query = Node->ExecutedObjectQueryNeeded())
                layer = FQuarvoMap->PrepareQuarvoQueryLayerFromYOMNode(query, query->TemplateObjID,
                                                                       Node->GetUserClassName());
        }
    } catch (const EPlatformError& e) {
        ShowErrors({e.Message()});
        return nullptr;
    }
    RefreshLayerTree();
    return layer;
}

bool TMethRUZA::PrepareNode()
{
    TYOM_Elementar* node = YOMClass();
    IADCDocumentItem* item = node ? node->GetADCObject() : nullptr;
    TYClass_Database* database = node ? node->GetDatabase() : nullptr;
    // Refused before anything shown is touched: no document, no database, or a document that is
    // not a map. For the check below, with document 12 shown, selecting 12 again in the same
    // database answers true without reading it, and selecting 15 answers false and leaves 12 in
    // place.
    if (!item || !database || !item->IsRUZAMap()) return false;
    // A selection in the tree does not replace the map shown (nor reads it
    // again, losing what the user changed): another map comes through the
    // archive's open (CWT_RebuildRUZA). The first node is the window's own.
    if (IsNodeChanging && FDocumentID != 0)
        return FDocumentID == item->ADC_ID() && database->DatabaseName() == FDatabaseName;
    return OpenMap(*database, item->ADC_ID());
}

// The database comes from the window's node, or from the map already open when there is no node.
// The window keeps ownership of the map it answers. Null is also possible after OpenMap succeeded,
// because a document that does not read leaves the window without a map.
TY_Quarvo* TMethRUZA::ADCLoadDocument(TY_Quarvo* Document, TY_Quarvo* ExtraData)
{
    Q_UNUSED(ExtraData);
    auto* item = dynamic_cast<TYClass_DocumentItem*>(Document);
    TYOM_Elementar* node = YOMClass();
    TYClass_Database* database = node ? node->GetDatabase() : FDatabase;
    if (!item || !database || !item->IsRUZAMap()) return nullptr;
    return OpenMap(*database, item->ADC_ID()) ? FQuarvoMap.get() : nullptr;
}

bool TMethRUZA::ADCUsedInMethod(const QString& DatabaseName, qint32 DocumentID)
{
    // The same ID can occur in two databases, so both parts must match; the name is compared
    // without regard to case.
    return FDocumentID != 0 && DocumentID == FDocumentID &&
           DatabaseName.compare(FDatabaseName, Qt::CaseInsensitive) == 0;
}

bool TMethRUZA::ADCCanDatabaseClose(const QString& DatabaseName)
{
    // An open document keeps only its own database from closing. This holds for a document that
    // failed to read as well, since OpenMap records its ID all the same.
    return FDocumentID == 0 || DatabaseName.compare(FDatabaseName, Qt::CaseInsensitive) != 0;
}

// Answers false only when the database has no such document, by which time the previous map is
// already closed. A document that is found but does not read answers true: the window then belongs
// to it and shows the errors in place of a map.
bool TMethRUZA::OpenMap(TYClass_Database& Database, qint32 ADC_ID)
{
    WaitForLoaders(WaitForLoadersMs);
    CloseMap();
    TQuarvoDocumentStore store(Database);
    QuarvoPtr<TYClass_DocumentItem> item;
    QStringList errors;
    // The map is read into a local object and moved to the member after success, so a failure
    // halfway never leaves a half-read map in the window.
    auto map = TY_Quarvo::CreateRoot<TYClass_RUZA_Map>();
    try {
        item = store.ReadDocumentItem(ADC_ID);
        if (!item) return false;
        store.ReadDocumentData(*item, true);
        const QByteArray bytes = item->ADC_DATA() ? item->ADC_DATA()->Bytes() : QByteArray();
        // Missing data is raised as an error so that it takes the same path as a stream that
        // cannot be read.
        if (bytes.isEmpty()) throw EQuarvoError::CreateResFmt(2132, {ADC_ID});
        TQuarvoStream stream(bytes);
        map->LoadQuarvoClassFromStream(stream);
    } catch (const EQuarvoError& e) {
        // The collected error list says more than the single message, which serves when the list
        // is empty.
        errors = e.Errors().isEmpty() ? QStringList{e.Message()} : e.Errors();
    } catch (const std::exception& e) {
        errors = {QString::fromUtf8(e.what())};
    }
    // Recorded for a failed read too, so that the window still counts as using the document.
    // SaveMap cannot overwrite it in that state, because it asks for a map as well.
    FDatabase = &Database;
    FDatabaseName = Database.DatabaseName();
    FDocumentID = ADC_ID;
    // The item is null if reading it threw; the title then ends after the dash.
    setWindowTitle(GetResString(4846) + QStringLiteral(" - ") + (item ? item->ADC_NAME() : QString()));
    if (!errors.isEmpty()) {
        // Nothing of a map that did not read is shown.
        ShowErrors(errors);
        return true;
    }
    FQuarvoMap = std::move(map);
    FDocumentSource = std::make_unique<TQuarvoMapDocumentSource>(Database);
    // The source, the database, the node and the callbacks are in place before RenderMap, which
    // starts the loading that uses them.
    FQuarvoMap->SetDocumentSource(FDocumentSource.get());
    FQuarvoMap->SetCurrentDB(&Database);
    FQuarvoMap->SetCurrentYOMNode(YOMClass());
    FQuarvoMap->SetMapMode(emm_Interactive);
    UseGroupNameDialog(*FQuarvoMap);
    FQuarvoMap->OnLayerFailed = [this](const QStringList& Errors) { ShowErrors(Errors); };
    FQuarvoMap->OnMapSelectionChanged = [this] {
        if (FSearchInPolygon && FSearchInPolygon->isVisible()) FSearchInPolygon->MapSelectionChanged();
    };
    // The queued call is bound to this window, so Qt drops it if the window is destroyed first. It
    // can still arrive after CloseMap, and for that case MapLoaded checks that there is a map.
    FQuarvoMap->OnMapLoaded = [this](TYClass_RUZA_Map*) {
        // Once the report of the last layer is in (on this thread).
        QMetaObject::invokeMethod(
            this, [this] { MapLoaded(); }, Qt::QueuedConnection);
    };
    const quint32 epsg = FQuarvoMap->MapSettings()->EPSGCode();
    // A code of 0 means the document names no system, and the view keeps the one it has.
    if (epsg != 0) FMapView->SetEPSG(int(epsg));
    FQuarvoMap->SetGISView(FMapView);
    // Repeated now that a map exists, so that mode and cursor come from the map and it knows its
    // current tool.
    SetMouseTool(methPan);
    try {
        FQuarvoMap->RenderMap(FMapView, nullptr, UseThreadLoading);
    } catch (const EPlatformError& e) {
        // What was built stays; the reason beside it.
        ShowErrors({e.Message()});
    }
    FSearchPanel->SetQuery(FQuarvoMap->MapSearchQuery());
    FObjectPanel->InitLink(nullptr, true);
    FObjectPanel->InitClassConnection(FQuarvoMap.get());
    // Shows the layers while their loads may still be running. MapLoaded fills the tree again,
    // with the load errors as tool tips.
    RefreshLayerTree();
    return true;
}

// Runs from the event loop after loading. The start extent is applied here and not in OpenMap,
// where layers may still be missing.
void TMethRUZA::MapLoaded()
{
    if (!FQuarvoMap) return;
    FQuarvoMap->ShowStartExtent();
    QStringList errors;
    FQuarvoMap->GetMapLoadErrors(errors);
    if (!errors.isEmpty()) ShowErrors(errors);
    RefreshLayerTree();
    ShowScale();
}

// Adds to the lines already shown; CloseMap is what clears them. Blank lines are dropped, so a
// list of nothing but blanks does not open an empty box.
void TMethRUZA::ShowErrors(const QStringList& Errors)
{
    for (const QString& line : Errors)
        if (!line.trimmed().isEmpty()) FErrorList->addItem(line);
    FErrorList->setVisible(FErrorList->count() > 0);
}

void TMethRUZA::SetStatusMessage(const QString& Text)
{
    FMessagePanel->setText(Text);
}

// The order matters: the view's state goes into the map, then the thumbnail, and then the map is
// streamed and stored. Streaming earlier would save the previous settings and picture. Without a
// map, a database or a document ID nothing is saved.
bool TMethRUZA::SaveMap()
{
    if (!FQuarvoMap || !FDatabase || FDocumentID == 0) return false;
    try {
        FQuarvoMap->GetCurrentMapSettingsFromGIS(ControlStatus(scs_AllLayers) |
                                                 ControlStatus(scs_LayerGroup));
        if (TYClass_RUZA_MapThumb* thumb = FQuarvoMap->MapSettings()->MapThumb()) {
            // The view renders in steps and keeps its old image until the last one. Finishing the
            // render first makes the snapshot show the current state.
            FMapView->RenderNow();
            thumb->GetCurrentMapSnapshot(QSize(ThumbSize, ThumbSize), FMapView);
        }
        TQuarvoStream stream;
        FQuarvoMap->SaveQuarvoClassToStream(stream);
        TQuarvoDocumentStore store(*FDatabase);
        // The item is read afresh from the database, and one deleted in the meantime ends in the
        // error below.
        QuarvoPtr<TYClass_DocumentItem> item = store.ReadDocumentItem(FDocumentID);
        if (!item) throw EQuarvoError::CreateResFmt(2132, {FDocumentID});
        TQuarvoDocumentServices services;
        if (!services.DOCUMENTS_UpdateDocumentData(*FDatabase, item.get(), stream.Bytes(),
                                                   ADC_DateTimeValue(QDateTime::currentDateTime())))
            throw EQuarvoError::CreateResFmt(2132, {FDocumentID});
    } catch (const EPlatformError& e) {
        // A failed save is told in the status bar and not in the error list; the next successful
        // save clears the message.
        SetStatusMessage(e.Message());
        return false;
    }
    SetStatusMessage(QString());
    return true;
}

// With a map, the map decides on mode and cursor. Without one the tool decides: methZoom gives the
// zoom mode with its cursor, methPan the dragging mode, and any other tool selects.
void TMethRUZA::SetMouseTool(TEGIS_CurrentMethod Tool)
{
    TGisMouseMode mode = TGisMouseMode::Drag;
    qint32 cursor = TQuarvo_GisViewerWnd::CursorForDrag;
    if (FQuarvoMap) {
        FQuarvoMap->SetCurrentMethodAndCursor(Tool);
        cursor = FQuarvoMap->CurrentCursorID();
        switch (FQuarvoMap->ViewerMode()) {
        case TYClass_RUZA_Map::vmSelect: mode = TGisMouseMode::Select; break;
        case TYClass_RUZA_Map::vmZoom: mode = TGisMouseMode::Zoom; break;
        case TYClass_RUZA_Map::vmDrag: mode = TGisMouseMode::Drag; break;
        }
    } else if (Tool == methZoom) {
        mode = TGisMouseMode::Zoom;
        cursor = TQuarvo_GisViewerWnd::CursorForZoom;
    } else if (Tool != methPan) {
        mode = TGisMouseMode::Select;
        cursor = TQuarvo_GisViewerWnd::CursorForSelect;
    }
    if (FMapView) FMapView->SetModeAndCursor(mode, cursor);
    // The marks are set even when the tool has not changed: a click on the button already checked
    // has just unchecked it, and this checks it again. A tool without a button here clears all
    // three.
    FBtnSelect->setChecked(Tool == methSelect);
    FBtnPan->setChecked(Tool == methPan);
    FBtnZoom->setChecked(Tool == methZoom);
}

QToolButton* TMethRUZA::ToolButton(TEGIS_CurrentMethod Tool) const
{
    switch (Tool) {
    case methSelect: return FBtnSelect;
    case methPan: return FBtnPan;
    case methZoom: return FBtnZoom;
    default: return nullptr;
    }
}

TYClass_RUZA_LayerElementar* TMethRUZA::LayerOfItem(const QTreeWidgetItem* Item) const
{
    if (!Item || !FQuarvoMap) return nullptr;
    // The item holds the layer's address; only a layer the map still has
    // is answered.
    const quintptr address = quintptr(Item->data(0, LayerRole).toULongLong());
    // A group's item holds no address and reads as 0. Below, the stored number is compared with
    // the layers' addresses and never dereferenced, so an item left over from a removed layer
    // answers null.
    if (address == 0) return nullptr;
    TYClass_RUZA_Layers* layers = FQuarvoMap->RUZA_Layers();
    for (int i = 0; layers && i < layers->Count(); ++i)
        if (TYClass_RUZA_LayerElementar* layer = layers->Layer(i); layer && quintptr(layer) == address)
            return layer;
    return nullptr;
}

// Names in the order the tree shows them, from the top down, with grouped layers in the place of
// their group. The group captions themselves are left out.
QStringList TMethRUZA::LayerTreeNames() const
{
    QStringList names;
    std::function<void(QTreeWidgetItem*)> walk = [&](QTreeWidgetItem* Parent) {
        for (int i = 0; i < Parent->childCount(); ++i) {
            QTreeWidgetItem* item = Parent->child(i);
            if (const TYClass_RUZA_LayerElementar* layer = LayerOfItem(item))
                names << layer->DisplayName();
            else
                walk(item);
        }
    };
    walk(FLayerTree->invisibleRootItem());
    return names;
}

// The load runs in the background, so the layer answered may not have its kit layer yet;
// LayersLoading counts it until it has one or an error.
TYClass_RUZA_LayerElementar* TMethRUZA::AddWebTileLayer()
{
    if (!FQuarvoMap) return nullptr;
    TYClass_RUZA_LayerElementar* layer = nullptr;
    try {
        QuarvoPtr<TYClass_RUZA_TMSConfig> config = TY_Quarvo::CreateRoot<TYClass_RUZA_TMSConfig>();
        config->InitOSMDefaults();
        layer = FQuarvoMap->PrepareTMSLayer(*config, UseThreadLoading);
    } catch (const EQuarvoError& e) {
        ShowErrors(e.Errors().isEmpty() ? QStringList{e.Message()} : e.Errors());
        return nullptr;
    }
    RefreshLayerTree();
    return layer;
}

// One line a layer, in the collection's order: address, name, active flag and group, such as
// 4711|Roads|1|Base. A change of order, name, check mark or group therefore gives another text,
// which tells the window that its tree is out of date. Without a map it is empty.
QString TMethRUZA::LayerSignature() const
{
    QString text;
    const TYClass_RUZA_Layers* layers = FQuarvoMap ? FQuarvoMap->RUZA_Layers() : nullptr;
    for (int i = 0; layers && i < layers->Count(); ++i)
        if (const TYClass_RUZA_LayerElementar* layer = layers->Layer(i))
            text += QString::number(qulonglong(quintptr(layer))) + u'|' + layer->DisplayName() + u'|' +
                    (layer->Active() ? u'1' : u'0') + u'|' + FQuarvoMap->Hierarchy_GetGroupName(layer) +
                    u'\n';
    return text;
}

void TMethRUZA::RefreshLayerTree()
{
    FShownSignature = LayerSignature();
    // Setting a check mark below emits itemChanged. The flag keeps LayerItemChanged from taking
    // the filling for a click by the user, so each way out has to reset it.
    FFillingTree = true;
    FLayerTree->clear();
    TYClass_RUZA_Layers* layers = FQuarvoMap ? FQuarvoMap->RUZA_Layers() : nullptr;
    if (!layers) {
        FFillingTree = false;
        return;
    }
    const TRUZALayerGroups& groups = FQuarvoMap->LayerGroups();
    std::map<QString, QTreeWidgetItem*> groupItems;
    for (int g = 0; g < groups.Count(); ++g) {
        const TRUZALayerGroup& group = groups.At(g);
        auto* item = new QTreeWidgetItem(FLayerTree, {group.Caption.isEmpty() ? group.Name : group.Caption});
        item->setData(0, GroupRole, group.Name);
        // Groups accept drops but cannot be dragged, and layers further down are the reverse. A
        // layer can thus be dropped into a group, but neither onto another layer nor a group into
        // a group.
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDropEnabled);
        item->setExpanded(true);
        groupItems[group.Name] = item;
    }
    // The top layer first, as it lies over the others.
    for (int i = layers->Count() - 1; i >= 0; --i) {
        TYClass_RUZA_LayerElementar* layer = layers->Layer(i);
        if (!layer) continue;
        const TRUZALayerGroup* group = groups.GroupOfLayer(KitNameOfLayer(layer));
        // A layer without a group, or whose group has no item, stands at the top level.
        QTreeWidgetItem* parent = group && groupItems.count(group->Name) ? groupItems[group->Name]
                                                                         : FLayerTree->invisibleRootItem();
        auto* item = new QTreeWidgetItem(parent, {layer->DisplayName()});
        // Kept as a plain number; LayerOfItem looks it up again before anyone uses the layer.
        item->setData(0, LayerRole, qulonglong(quintptr(layer)));
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable |
                       Qt::ItemIsDragEnabled);
        item->setCheckState(0, layer->Active() ? Qt::Checked : Qt::Unchecked);
        if (layer->HasLoadErrors()) item->setToolTip(0, layer->ErrorText());
    }
    FFillingTree = false;
    UpdateControls();
}

// Enables what the present state allows. Export needs an active vector layer whose kit layer
// exists, the generators any active layer, and the rest mostly just a map. To be called after
// changes to the map, its layers or the active layer.
void TMethRUZA::UpdateControls()
{
    const bool map = FQuarvoMap != nullptr;
    const TYClass_RUZA_LayerElementarVector* vector =
        map ? FQuarvoMap->GetActiveQuarvoLayerVector() : nullptr;
    FBtnSave->setEnabled(map);
    FBtnAddLayer->setEnabled(map);
    FBtnAddWebLayer->setEnabled(map);
    FBtnFullExtent->setEnabled(map);
    FBtnSearch->setEnabled(map);
    FBtnSearchInPolygon->setEnabled(map);
    // The assistant reads its fields from the map's vector layers.
    FBtnDigitise->setEnabled(map && FQuarvoMap->RUZA_Layers() && FQuarvoMap->RUZA_Layers()->TopVectorLayer());
    FBtnExport->setEnabled(vector && vector->AsVectorLayer());
    FBtnGenerators->setEnabled(map && FQuarvoMap->GetActiveQuarvoLayer());
}

void TMethRUZA::LayerItemChanged(QTreeWidgetItem* Item)
{
    if (FFillingTree) return;
    TYClass_RUZA_LayerElementar* layer = LayerOfItem(Item);
    if (!layer) return;
    const bool on = Item->checkState(0) == Qt::Checked;
    // itemChanged comes for other changes of an item as well, not just for the check mark, so an
    // unchanged state ends here without a redraw.
    if (layer->Active() == on) return;
    layer->SetActive(on);
    // The viewer's entry has a flag of its own that must agree with the layer's; a layer not in
    // the viewer has no entry. The signature is left as it was, so the tree is rebuilt when the
    // redraw has finished.
    if (TGisStackLayer* entry = layer->ViewerEntry()) entry->Active = on;
    FMapView->Layers().InvalidateAll();
    FMapView->InvalidateMap();
}

// Carries a rearranged tree over to the map in three steps: the order of the collection, the
// groups, and the viewer's stack. The map stays the authority, and the tree is filled from it
// again at the end.
void TMethRUZA::ApplyLayerTree()
{
    if (!FQuarvoMap) return;
    TYClass_RUZA_Layers* layers = FQuarvoMap->RUZA_Layers();
    // The tree's layers top first, with the group each stands in now.
    std::vector<std::pair<TYClass_RUZA_LayerElementar*, QString>> shown;
    std::function<void(QTreeWidgetItem*, const QString&)> walk = [&](QTreeWidgetItem* Parent,
                                                                     const QString& Group) {
        for (int i = 0; i < Parent->childCount(); ++i) {
            QTreeWidgetItem* item = Parent->child(i);
            if (TYClass_RUZA_LayerElementar* layer = LayerOfItem(item))
                shown.emplace_back(layer, Group);
            else
                walk(item, item->data(0, GroupRole).toString());
        }
    };
    walk(FLayerTree->invisibleRootItem(), QString());
    // The collection takes the tree's order, bottom first, in the places
    // its layers held (items that are no layers keep theirs).
    std::vector<int> places;
    for (const auto& entry : shown)
        places.push_back(layers->IndexOf(entry.first));
    // The tree lists the top layer first, so the places come out unsorted; the loop below needs
    // them ascending.
    std::sort(places.begin(), places.end());
    for (size_t k = 0; k < shown.size(); ++k) {
        // Read from the end of the list, as the collection starts with the bottom layer. Take a
        // collection A, X, B where X is no layer: the places are 0 and 2. If the tree now shows A
        // above B, B goes to 0 and A to 2, with X still at 1.
        TYClass_RUZA_LayerElementar* layer = shown[shown.size() - 1 - k].first;
        const int current = layers->IndexOf(layer);
        if (current >= 0 && current != places[k]) layers->MoveItem(current, places[k]);
    }
    // A layer at the tree's top level has no group name and is not moved; the map's own grouping
    // for it stays.
    for (const auto& [layer, group] : shown)
        if (!group.isEmpty()) FQuarvoMap->Hierarchy_MoveLayerToGroup(layer, group, false);
    TGisLayerStack& stack = FMapView->Layers();
    stack.Lock();
    // The stack is emptied and filled again in the collection's order, since layers are added on
    // top of each other. Layers without a kit layer have nothing to show yet and are skipped. The
    // lock spans the whole exchange.
    stack.Clear();
    for (int i = 0; i < layers->Count(); ++i)
        if (TYClass_RUZA_LayerElementar* layer = layers->Layer(i); layer && layer->TatukLayer())
            layer->AddToViewer();
    stack.Unlock();
    FMapView->InvalidateMap();
    // Shown again from the map: a drop the groups could not take is undone.
    QMetaObject::invokeMethod(
        this, [this] { RefreshLayerTree(); }, Qt::QueuedConnection);
}

void TMethRUZA::RefreshLegend()
{
    // Cleared before the checks, so that without a map the legend is empty and does not show the
    // last one.
    FLegendTree->clear();
    if (!FQuarvoMap || !FLegend || !FMapView) return;
    FLegend->RebuildLegend(FMapView);
    // The top layer first, as the layer tree shows them.
    for (auto it = FLegend->Layers.rbegin(); it != FLegend->Layers.rend(); ++it) {
        const auto& layer = *it;
        auto* head = new QTreeWidgetItem(FLegendTree, {layer->DisplayName});
        QFont bold = head->font(0);
        bold.setBold(true);
        head->setFont(0, bold);
        for (const auto& entry : layer->LegendItems) {
            auto* item = new QTreeWidgetItem(head, {entry->DisplayName});
            // An entry whose index does not point into the image list is shown by its name alone.
            if (entry->ImageIndex >= 0 && entry->ImageIndex < int(FLegend->ImageList.size()))
                item->setIcon(0, QIcon(QPixmap::fromImage(FLegend->ImageList[size_t(entry->ImageIndex)])));
        }
        head->setExpanded(true);
    }
}

void TMethRUZA::ShowScale()
{
    if (!FMapView) return;
    const double scale = FMapView->Viewport().Scale();
    // A view without a usable extent can give a scale that is zero or not finite, and then the
    // panel stays empty. Otherwise the scale is rounded to a whole number: 24999.6 is shown as
    // 1:25000.
    FPanels[2]->setText(std::isfinite(scale) && scale > 0 ? QStringLiteral("1:%1").arg(qRound64(scale))
                                                          : QString());
}

void TMethRUZA::MouseMoveAt(QPoint ViewPoint)
{
    if (!FQuarvoMap) return;
    // The map turns the pixel position into two texts ready for display. With no map the panels
    // keep what they showed.
    const TCoordString coords = FQuarvoMap->GetMouse(ViewPoint.x(), ViewPoint.y());
    FPanels[0]->setText(coords.X);
    FPanels[1]->setText(coords.Y);
}

QString TMethRUZA::StatusText(int Panel) const
{
    return Panel >= 0 && Panel < 3 ? FPanels[Panel]->text() : QString();
}

QString TMethRUZA::StatusMessage() const
{
    return FMessagePanel->text();
}

bool TMethRUZA::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Watched == FMapView && Event->type() == QEvent::MouseMove)
        MouseMoveAt(static_cast<QMouseEvent*>(Event)->position().toPoint());
    // The filter only looks on: the event is passed along, so the view still gets its mouse moves
    // for dragging and bands.
    return TQuarvoMethodForm::eventFilter(Watched, Event);
}

TDlgRUZADigitisingAssistent* TMethRUZA::DigitisingAssistent() const
{
    return FAssistent.data();
}

TDlgRUZADigitisingAssistent* TMethRUZA::StartDigitisingAssistent()
{
    if (!FQuarvoMap) return nullptr;
    // One assistant at a time: an open one is brought to the front. Closing deletes it, which also
    // clears the pointer, so the next call makes a new one.
    if (FAssistent) {
        FAssistent->raise();
        return FAssistent;
    }
    RegisterQuarvoAssistentClasses();
    FAssistent = new TDlgRUZADigitisingAssistent(FQuarvoMap.get(), this);
    FAssistent->setAttribute(Qt::WA_DeleteOnClose, true);
    FAssistent->setWindowFlag(Qt::Tool, true);
    FAssistent->OnObjectCreated = [this](const QString& PrjID, qint32 LocID) {
        ShowCreatedObject(PrjID, LocID);
    };
    FAssistent->show();
    return FAssistent;
}

// Finds the new object in the database tree by going from the database to the project, its
// locations folder and that folder's query, and selects it there. Null means that one of these was
// not found or the query does not list the object; errors go to the error list.
TYOMDB_Object* TMethRUZA::ShowCreatedObject(const QString& PrjID, qint32 LocID)
{
    // The map's own database: the node of that name, else the one the
    // window's node lies under.
    TYOMDB_Database* database = nullptr;
    if (auto* all = dynamic_cast<TYOMDB_Databases*>(YOMDB_Databases))
        database = all->FindDatabaseByName(FDatabaseName);
    if (!database && YOMClass()) database = dynamic_cast<TYOMDB_Database*>(YOMClass()->GetDataBaseKnoten());
    if (!database) return nullptr;
    try {
        TYOMDB_Project* project = database->ProjektNeeded(PrjID);
        TYOMDB_Objects* folder = project->GetLocationsNode();
        if (!folder) return nullptr;
        folder->TreeViewUI_ExpandNode(false);
        TYOMDB_ObjectQuery* query = folder->GetDescLocQuery(QString());
        if (!query) return nullptr;
        // The query's result was read before the object existed.
        if (TYClass_YQQuery* q = query->GetObjectQuery()) q->Executed = false;
        query->Refresh(true, false);
        TYOMDB_Object* node = query->GetLocationNode(PrjID, LocID);
        // Even a fresh result need not contain the object, and then nothing is selected.
        if (node) node->TreeViewUI_SelectNode();
        return node;
    } catch (const EQuarvoError& e) {
        ShowErrors(e.Errors().isEmpty() ? QStringList{e.Message()} : e.Errors());
    }
    return nullptr;
}

TDlgRUZASearchInPolygon* TMethRUZA::ShowSearchInPolygon()
{
    if (!FQuarvoMap) return nullptr;
    if (!FSearchInPolygon) {
        FSearchInPolygon = new TDlgRUZASearchInPolygon(this);
        FSearchInPolygon->setObjectName(QStringLiteral("SearchInPolygon"));
    }
    // The dialog is kept and used again, so it gets the current map and the button's position on
    // the screen at each call.
    FSearchInPolygon->SetupEdits(FQuarvoMap.get(), FBtnSearchInPolygon->mapToGlobal(QPoint(0, 0)));
    FSearchInPolygon->show();
    return FSearchInPolygon;
}

TDlgRUZAExportManager* TMethRUZA::ExportActiveLayer()
{
    TYClass_RUZA_LayerElementarVector* layer =
        FQuarvoMap ? FQuarvoMap->GetActiveQuarvoLayerVector() : nullptr;
    const TGisVectorLayer* kit = layer ? layer->AsVectorLayer() : nullptr;
    if (!kit) return nullptr;
    // Modal to the window, so that the layer it reads stays while it shows;
    // its preview task is waited for when it goes.
    auto* dialog = new TDlgRUZAExportManager(this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->SetVectorSource(kit, FMapView, int(FQuarvoMap->MapSettings()->EPSGCode()), QString());
    // Returns at once, unlike exec. The dialog deletes itself when closed, so a caller may use the
    // pointer answered only until then.
    dialog->open();
    return dialog;
}

void TMethRUZA::FillGeneratorMenu()
{
    FGeneratorMenu->clear();
    TYClass_RUZA_LayerElementar* layer = FQuarvoMap ? FQuarvoMap->GetActiveQuarvoLayer() : nullptr;
    // The leading colons are needed: the method has the same name and would otherwise hide the
    // free function that fills the menu. Without an active layer the menu stays empty.
    if (layer) ::FillGeneratorMenu(FGeneratorMenu, layer, this);
}

// ---- The rebuild ---------------------------------------------------------------------------------

bool TFunc_RebuildRUZA::PrepareNode()
{
    TYOM_Elementar* node = YOMClass();
    TQuarvoMethods* keeper = QuarvoMethods();
    // This form shows no map of its own but looks up the open map window, and is not ready unless
    // there is one and the node holds a map. The window found is kept for ExecuteModalOK.
    FWindow = keeper ? qobject_cast<TMethRUZA*>(keeper->FindMethodForm(CWT_RUZA)) : nullptr;
    IADCDocumentItem* item = node ? node->GetADCObject() : nullptr;
    return FWindow && item && item->IsRUZAMap() && node->GetDatabase();
}

void TFunc_RebuildRUZA::ExecuteModalOK(bool& TreeFocus)
{
    TreeFocus = false;
    TYOM_Elementar* node = YOMClass();
    if (!FWindow || !node) return;
    // The node has to be set first, as PrepareNode reads it. Unless a node change is under way,
    // PrepareNode then opens the map anew, even if it is the one already shown.
    FWindow->SetYOMClass(node);
    FWindow->PrepareNode();
    FWindow->BringMeToFront();
}

void QueueQuarvoMapWindow()
{
    const TQuarvoMethods* keeper = QuarvoMethods();
    // When the method keeper says the map window cannot be called, one is taken to be open
    // already, and the rebuild is started in its place. The start is posted as a message and not
    // carried out here.
    const bool open = keeper && !keeper->RUZA_CanCall();
    PostQuarvoMainMessage(QuarvoCodeStartMethod, open ? CWT_RebuildRUZA : CWT_RUZA);
}

void RegisterQuarvoMapWindow()
{
    // Registers a factory for each of the two codes; the forms themselves are made when their code
    // is started.
    RegisterQuarvoMethodForm(CWT_RUZA, [](QWidget* Parent) -> std::unique_ptr<TQuarvoMethodForm> {
        return std::make_unique<TMethRUZA>(Parent);
    });
    RegisterQuarvoMethodForm(CWT_RebuildRUZA, [](QWidget* Parent) -> std::unique_ptr<TQuarvoMethodForm> {
        return std::make_unique<TFunc_RebuildRUZA>(Parent);
    });
}

void UnregisterQuarvoMapWindow()
{
    // Puts null factories in the place of those set by RegisterQuarvoMapWindow, for the same two
    // codes.
    RegisterQuarvoMethodForm(CWT_RUZA, nullptr);
    RegisterQuarvoMethodForm(CWT_RebuildRUZA, nullptr);
}
