/*
 * Turns the location records of a tree node into a point layer over a tiled base map and reacts to
 * the mouse on it. InitMethodForm creates the view and the map document, PrepareNode then fills a
 * work table, builds the layers from it and fits the view, and DoneMethodForm takes it all down
 * again. Mouse, wheel and resize events of the view arrive through eventFilter before the view
 * itself handles them. FFitExtent links the two halves: while it is set, a resize fits the points
 * again, and a press beside a point or a zoom clears it. The layer pointers only refer to entries
 * in the map's list, so they are looked up there before use.
 */
#include "ui/maps/TMethWebMap.h"

#include "core/TY_Resources.h"
#include "core/TY_ViewHandlers.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYDO_RowTypes.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/config/QuarvoRegistry.h"
#include "foundation/helpers/Quarvo_Patterns.h"
#include "gis/kernel/TEGISFormatConverter.h"
#include "gis/kernel/TGisCrs.h"
#include "gis/kernel/TGisLayer.h"
#include "gis/maps/TYClass_RUZA_LayerADC.h"
#include "gis/maps/TYClass_RUZA_LayerQuery.h"
#include "gis/maps/TYClass_RUZA_Map.h"
#include "gis/maps/TYClass_RUZA_MapSettings.h"
#include "model/queries/object/TYClass_YQQuery.h"
#include "model/queries/object/TYClass_YQResult.h"
#include "ui/framework/controls/QuarvoImages.h"
#include "ui/main/TQuarvoMethodHandler.h"
#include "ui/main/TYOMDB_Object.h"
#include "ui/main/TYOMDB_ObjectQuery.h"
#include "ui/main/TYOM_Elementar.h"
#include "ui/maps/TEGISWorldLocator.h"
#include "ui/maps/TGisControlScale.h"
#include "ui/maps/TGisMapView.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <ogr_spatialref.h>

namespace {

// The map document and the viewport are both set to this code; they have to agree, because pointer
// positions are converted from the viewport's system.
constexpr int kViewEPSG = 3785;
// Map units added on every side of the view of fewer than two points.
constexpr double kSinglePointMargin = 1000.0;
// The resolution is divided by this. A 2000-unit square in a 400-pixel view needs 5 units per
// pixel; 5 / 0.95 = 5.263 makes it 380 pixels wide, which leaves 10 pixels on each side.
constexpr double kZoomMargin = 0.95;
// One width for each entry of FPanels; the constructor's loop and the range check in StatusText
// rely on the same five.
constexpr int kPanelWidths[5] = {100, 100, 100, 100, 300};

// For example 3500123.456789 becomes "3500123.45679": seven digits before the point leave five
// after it. Trailing zeros are dropped, so 10 stays "10".
QString Number12(double Value)
{
    // 12 significant digits with "." whatever the user's locale.
    return QString::number(Value, 'g', 12);
}

// The geographic system of a system: its datum's (4326 for Web Mercator).
int GeographicEPSGOf(int Code)
{
    // An unknown code gives 0, which Transform refuses, so callers need no check of their own.
    TGisSrs srs = TGisCrsRegistry::Instance().ByEPSG(Code);
    if (!srs) return 0;
    if (srs->IsGeographic()) return Code;
    // CloneGeogCS hands over a new object that the caller has to free, hence the unique_ptr.
    std::unique_ptr<OGRSpatialReference> geographic(srs->CloneGeogCS());
    const int found = geographic ? TGisCrsRegistry::IdentifyEPSG(*geographic) : 0;
    return found > 0 ? found : 4326;
}

// Converts Point in place and tells whether it holds a position in the target system. On false
// Point is unchanged, so a caller must not show it as converted.
bool Transform(int From, int To, QPointF& Point)
{
    // 0 stands for "no system" here, as in FSourceEPSG before a record has supplied one.
    if (From <= 0 || To <= 0) return false;
    if (TGisCrsRegistry::SameSystem(From, To)) return true;
    OGRCoordinateTransformation* transformation = TGisCrsRegistry::Instance().Transformation(From, To);
    if (!transformation) return false;
    // OGR overwrites the values it is given, so it works on copies and Point is set only after
    // success.
    double x = Point.x(), y = Point.y();
    if (!transformation->Transform(1, &x, &y)) return false;
    Point = QPointF(x, y);
    return true;
}

}  // namespace

// Builds only the frame: buttons, an empty map panel, the status bar and an empty popup. The view
// and the map document come in InitMethodForm, so FMapView and FQuarvoMap are null until then.
TMethWebMap::TMethWebMap(QWidget* Parent) : TQuarvoMethodForm(Parent)
{
    setObjectName(QStringLiteral("TMethWebMap"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    FCaptionPanel = new QWidget(this);
    FCaptionPanel->setObjectName(QStringLiteral("CaptionPanel"));
    auto* caption = new QHBoxLayout(FCaptionPanel);
    caption->setContentsMargins(2, 2, 2, 2);
    FBtnLabels = new QToolButton(FCaptionPanel);
    FBtnLabels->setObjectName(QStringLiteral("Btn_Labels"));
    FBtnLabels->setAutoRaise(true);
    // Qt flips a checkable button by itself before it sends clicked. ApplyLabels then sets the
    // state from FShowLabels, so the two cannot drift apart.
    FBtnLabels->setCheckable(true);
    FBtnClipboard = new QToolButton(FCaptionPanel);
    FBtnClipboard->setObjectName(QStringLiteral("Btn_Clipboard"));
    FBtnClipboard->setAutoRaise(true);
    caption->addWidget(FBtnLabels);
    caption->addWidget(FBtnClipboard);
    caption->addStretch();
    layout->addWidget(FCaptionPanel);
    // The button's down state follows FShowLabels; a click only toggles it.
    connect(FBtnLabels, &QToolButton::clicked, this, [this] { ToggleLabels(); });
    connect(FBtnClipboard, &QToolButton::clicked, this, [this] { CopyToClipboard(); });

    FPanelMapView = new QWidget(this);
    FPanelMapView->setObjectName(QStringLiteral("Panel_MapView"));
    auto* mapLayout = new QVBoxLayout(FPanelMapView);
    mapLayout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(FPanelMapView, 1);

    FStatusBar = new QStatusBar(this);
    FStatusBar->setObjectName(QStringLiteral("StatusBar"));
    FStatusBar->setSizeGripEnabled(false);
    for (int i = 0; i < 5; ++i) {
        FPanels[i] = new QLabel(FStatusBar);
        FPanels[i]->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
        FPanels[i]->setFixedWidth(kPanelWidths[i]);
        FStatusBar->addWidget(FPanels[i]);
    }
    // The counted left-out locations and a base map that did not load.
    FMessagePanel = new QLabel(FStatusBar);
    FMessagePanel->setObjectName(QStringLiteral("StatusMessage"));
    // The stretch factor gives the messages all the width the five fixed panels leave.
    FStatusBar->addWidget(FMessagePanel, 1);
    layout->addWidget(FStatusBar);

    FPopup = new QMenu(this);
    FPopup->setObjectName(QStringLiteral("Popup"));
}

// Members such as FQuarvoMap are destroyed right after this body, but child widgets only later, in
// the QWidget base. The view therefore outlives the map and must let go of its layers here.
TMethWebMap::~TMethWebMap()
{
    // The viewer's stack points at the map's layers: emptied before the map
    // goes (a window freed without its clean-up step).
    if (FMapView) FMapView->Layers().Clear();
}

void TMethWebMap::CreateHintsAndTags()
{
    setWindowTitle(GetResString(3035));
    FBtnLabels->setToolTip(GetResString(4836));
    FBtnClipboard->setToolTip(GetResString(11130));
}

// Has to run before PrepareNode, which refuses every node while there is no map document.
// DoneMethodForm is its counterpart.
void TMethWebMap::InitMethodForm()
{
    FINVID.clear();
    // clear() deletes the actions the menu owns, so both action pointers are set anew right below.
    FPopup->clear();
    FPopupBaseEdit = FPopup->addAction(QuarvoImages(qil_PropertiesMasked).Icon(97), GetResString(2314));
    FPopupBaseEdit->setObjectName(QStringLiteral("PopupBaseEdit"));
    // PopupItemClick reads this number back to tell the two items apart; the values here and there
    // must match.
    FPopupBaseEdit->setData(1);
    FPopupMeasurementEdit =
        FPopup->addAction(QuarvoImages(qil_PropertiesMasked).Icon(98), GetResString(6210));
    FPopupMeasurementEdit->setObjectName(QStringLiteral("PopupMeasurementEdit"));
    FPopupMeasurementEdit->setData(2);
    connect(FPopup, &QMenu::triggered, this, [this](QAction* Item) { PopupItemClick(Item); });

    FMapView = new TGisMapView(FPanelMapView);
    FMapView->setObjectName(QStringLiteral("GIS"));
    // Without tracking, Qt reports moves only while a button is held, and the coordinates would
    // not follow the free pointer.
    FMapView->setMouseTracking(true);
    FMapView->SetMouseMode(TGisMouseMode::Select);
    FPanelMapView->layout()->addWidget(FMapView);
    // The filter sees a press before the view does. MouseDownAt depends on this: it switches to
    // drag mode in time for the same press to start the drag.
    FMapView->installEventFilter(this);

    FScale = TCreateControlScale::PrepareControlScale(FPanelMapView, FMapView);
    // In a panel of 800 x 600 the control's corner lands at (470, 565).
    FScale->move(FPanelMapView->width() - 330, FPanelMapView->height() - 35);
    FScale->AnchorRightBottom();

    FQuarvoMap = TY_Quarvo::CreateRoot<TYClass_RUZA_Map>();
    FQuarvoMap->SetGISView(FMapView);
    // ShowLeftOut is called from here as well, so an error appears whenever it is reported and not
    // only at the end of PrepareNode.
    FQuarvoMap->OnLayerFailed = [this](const QStringList& Errors) {
        FBaseMapError = Errors.join(QLatin1Char(' '));
        ShowLeftOut();
    };
    FQuery = nullptr;
    FWorkTable.reset();

    FPanelWorldLocator = new QWidget(FPanelMapView);
    FPanelWorldLocator->setObjectName(QStringLiteral("Panel_WorldLocator"));
    // The lower left corner, but with the top edge kept in sight: in a panel 150 high, 150 - 201 =
    // -51 becomes 0. eventFilter repeats the calculation on each resize of the panel.
    FPanelWorldLocator->setGeometry(0, std::max(0, FPanelMapView->height() - 201), 209, 201);
    auto* locatorLayout = new QVBoxLayout(FPanelWorldLocator);
    locatorLayout->setContentsMargins(0, 0, 0, 0);
    FWorldLocator = new TEGISWorldLocator(FPanelWorldLocator);
    FWorldLocator->Prepare();
    locatorLayout->addWidget(FWorldLocator);
    // Stays hidden until ShowData has an extent to show.
    FPanelWorldLocator->hide();
    FPanelMapView->installEventFilter(this);

    FFormatConverter = std::make_unique<TEGISFormatConverter>();
    FShowLabels = RegReadBool(LabelsKey, LabelsSection, LabelsIdent, true);
    FBtnLabels->setIcon(QuarvoGlyphPairIcon(73));
    FBtnClipboard->setIcon(QuarvoGlyphPairIcon(31));
}

// The order matters: the view drops its layers and the layer pointers are cleared while the map
// still exists, then the map is detached from the view, and only then is it released. The view
// itself lives on as a child widget.
void TMethWebMap::DoneMethodForm()
{
    FFormatConverter.reset();
    // Written also when building the map failed: the user's choice stands.
    RegWriteBool(LabelsKey, LabelsSection, LabelsIdent, FShowLabels);
    if (FMapView) FMapView->Layers().Clear();
    FPointLayer = nullptr;
    FBaseLayer = nullptr;
    // Deleting a child takes it out of its parent, so the panel does not delete it again. The null
    // pointer makes FitView and the wheel handling skip it.
    delete FWorldLocator;
    FWorldLocator = nullptr;
    FWorkTable.reset();
    if (FQuarvoMap) FQuarvoMap->SetGISView(nullptr);
    FQuarvoMap.reset();
}

// The selected node becomes the method's node even when it is then refused. With nothing suitable
// selected the cast gives null and PrepareNode returns false.
bool TMethWebMap::BuildMap()
{
    TY_Quarvo* selected = nullptr;
    if (YOMDB_Databases && YOMDB_Databases->TreeViewUI_Handler())
        selected = YOMDB_Databases->TreeViewUI_Handler()->SelectedObjectClass(TYOM_Elementar::QClass);
    SetYOMClass(dynamic_cast<TYOM_Elementar*>(selected));
    return PrepareNode();
}

// The order of the steps is fixed: ShowData needs the work table, the base map goes in first so
// that the points lie above it, and the labels need the finished point layer. An error while
// reading the register leaves this method before ShowData has locked the view.
bool TMethWebMap::PrepareNode()
{
    TYOM_Elementar* node = YOMClass();
    if (!node || !FQuarvoMap) return false;
    // The window can be given several nodes in turn, so the counts start over. An object node
    // leaves them at 0, as its location is not filtered.
    FWithoutCoordinates = 0;
    FUnknownSystem = 0;
    if (node->NodeKind() == yomk_ObjectQuery) {
        FQuery = node->ExecutedObjectQueryNeeded();
        BuildWorkTableOfQuery();
    } else if (node->NodeKind() == yomk_Object) {
        FQuery = nullptr;
        // The ids of the result object are preferred; the node's own serve when there is none.
        const TYClass_YQResultObject* object = node->GetQueryResultObject();
        BuildWorkTableOfObject(object ? object->PRJID() : node->PRJ_ID(),
                               object ? object->LocationID() : node->LOC_ID());
    } else {
        return false;
    }
    PrepareBaseMap();
    ShowData();
    ApplyLabels();
    ShowLeftOut();
    return true;
}

// Reads the register once per object of the result and gathers the usable records in one table.
// Without a query or database the table stays empty but exists, because ShowData uses it
// unchecked.
void TMethWebMap::BuildWorkTableOfQuery()
{
    FWorkTable = TY_Quarvo::CreateRoot<TYClass_Table>();
    FSourceEPSG = 0;
    TYClass_Database* database = YOMClass()->GetDatabase();
    if (!FQuery || !database) return;
    int x = -1, y = -1, epsg = -1;
    bool first = true;
    for (int i = 0; i < FQuery->ObjectCount(); ++i) {
        const TYClass_YQResultObject* object = FQuery->ObjectAt(i);
        if (!object) continue;
        QuarvoPtr<TYClass_Table> temporary = TY_Quarvo::CreateRoot<TYClass_Table>();
        database->OBJECT_ReadREGTable(QStringLiteral("LOC_LOCREG"), *temporary,
                                      ReadTableContentOption(rtcoo_ExpandStructure), object->LocationID(),
                                      object->PRJID());
        // The first read supplies the structure even if it holds no record, so the table has its
        // fields when every location is left out. The three indexes are then used for all later
        // reads, which works because they come from the same register.
        if (first) {
            FWorkTable->MakeOwnTableStructure()->AssignClass(temporary->GetTableStructure());
            x = FWorkTable->FindFieldIndex(QStringLiteral("XCOORD"));
            y = FWorkTable->FindFieldIndex(QStringLiteral("YCOORD"));
            epsg = FWorkTable->FindFieldIndex(QStringLiteral("EPSG"));
            first = false;
        }
        // Only the first record counts. An object without one is passed over and appears in
        // neither counter.
        const TYClass_Record* record = temporary->RecordCount() > 0 ? temporary->GetRecord(0) : nullptr;
        if (!record) continue;
        // A missing column counts as 0 and so leads to the test below instead of an access with
        // index -1.
        const double xv = x >= 0 ? record->GetValueRealZero(x) : 0;
        const double yv = y >= 0 ? record->GetValueRealZero(y) : 0;
        const qint32 code = epsg >= 0 ? record->GetValueInt(epsg) : 0;
        // Both coordinates must be 0 to count as missing: (0, 5800100) with code 31467 is kept,
        // while (3500200, 5800200) with code 0 is left out.
        if ((xv == 0 && yv == 0) || code == 0) {
            ++FWithoutCoordinates;
            continue;
        }
        // A system PROJ does not know would put the point nowhere sensible:
        // it is left out and counted, never drawn at (0, 0).
        if (!TGisCrsRegistry::Instance().IsKnown(code)) {
            ++FUnknownSystem;
            continue;
        }
        // The first accepted record decides: with codes 31467 and then 4326 it stays 31467, and
        // the pointer's source coordinates are given in that system for all points.
        if (FSourceEPSG == 0) FSourceEPSG = code;
        FWorkTable->AddRecord(record);
    }
}

// Takes the record as it is, without the tests made for a query. FSourceEPSG can therefore stay 0,
// and MouseMoveAt then leaves the source panels empty.
void TMethWebMap::BuildWorkTableOfObject(const QString& ProjectID, qint32 LocationID)
{
    FWorkTable = TY_Quarvo::CreateRoot<TYClass_Table>();
    FSourceEPSG = 0;
    TYClass_Database* database = YOMClass()->GetDatabase();
    if (!database) return;
    database->OBJECT_ReadREGTable(QStringLiteral("LOC_LOCREG"), *FWorkTable,
                                  ReadTableContentOption(rtcoo_ExpandStructure), LocationID, ProjectID);
    const int epsg = FWorkTable->FindFieldIndex(QStringLiteral("EPSG"));
    if (epsg >= 0 && FWorkTable->RecordCount() > 0) FSourceEPSG = FWorkTable->GetRecord(0)->GetValueInt(epsg);
}

void TMethWebMap::PrepareBaseMap()
{
    // Done once while layers stand in the view. If the base map failed but the points are shown, a
    // further node does not ask the server again, and the earlier error text stays.
    if (!FMapView->Layers().IsEmpty() || FBaseLayer) return;
    FQuarvoMap->SetCurrentDB(YOMClass()->GetDatabase());
    FQuarvoMap->MapSettings()->SetEPSGCode(kViewEPSG);
    FMapView->SetEPSG(kViewEPSG);
    FBaseMapError.clear();
    QuarvoPtr<TYClass_RUZA_TMSConfig> config = TY_Quarvo::CreateRoot<TYClass_RUZA_TMSConfig>();
    config->InitOSMDefaults();
    TYClass_RUZA_LayerADC* layer = FQuarvoMap->PrepareTMSLayer(*config, UseCompleteLoading);
    // A base map that failed is gone again (its error in the status bar):
    // the points are shown without it.
    FBaseLayer = FQuarvoMap->RUZA_Layers()->IndexOf(layer) >= 0 ? layer : nullptr;
}

// The order of the tests is essential: the pointer is looked up in the map's list first, and
// AsVectorLayer is called only on a layer found there.
bool TMethWebMap::HasPoints() const
{
    return FQuarvoMap && FPointLayer && FQuarvoMap->RUZA_Layers()->IndexOf(FPointLayer) >= 0 &&
           FPointLayer->AsVectorLayer();
}

void TMethWebMap::ShowData()
{
    FMapView->Lock();
    // Unlocks in the destructor, so the view is released on an exception too, for example one
    // thrown while the layer is being built.
    struct TUnlock {
        TGisMapView* View;
        ~TUnlock() { View->Unlock(); }
    } unlock{FMapView};
    if (FPointLayer) {
        const int index = FQuarvoMap->RUZA_Layers()->IndexOf(FPointLayer);
        // Cleared before the removal, so that it does not point at a removed layer even if the
        // removal throws.
        FPointLayer = nullptr;
        if (index >= 0) FQuarvoMap->RemoveRUZALayer(index);
    }
    FPointLayer = FQuarvoMap->PrepareQuarvoQueryLayerFromTable(FWorkTable.get());
    // A layer that is not in the map's list is treated as absent, as with the base map.
    if (FQuarvoMap->RUZA_Layers()->IndexOf(FPointLayer) < 0) FPointLayer = nullptr;
    std::optional<QRectF> extent;
    if (FPointLayer && FPointLayer->AsVectorLayer()) extent = FPointLayer->AsVectorLayer()->Extent();
    // Without an extent this is an empty rectangle at the origin, which the margin turns into the
    // square from -1000 to 1000. A single point at x = 5000 gives 4000 to 6000.
    QRectF shown = extent.value_or(QRectF());
    if (FWorkTable->RecordCount() < 2 || !extent)
        shown.adjust(-kSinglePointMargin, -kSinglePointMargin, kSinglePointMargin, kSinglePointMargin);
    // Must be set before FitView, which does nothing without it. It also turns refitting on again
    // after the user had moved an earlier map.
    FFitExtent = shown;
    FitView(FMapView->size());
    if (FPanelWorldLocator) {
        FPanelWorldLocator->show();
        // The locator and the scale share the view's parent, so they have to be lifted above it to
        // be seen.
        FPanelWorldLocator->raise();
    }
    if (FScale) FScale->raise();
}

// Takes the size as a parameter because on a resize it runs from the filter, before the view has
// handled the event itself.
void TMethWebMap::FitView(QSize ViewSize)
{
    if (!FFitExtent) return;
    TGisViewport& viewport = FMapView->Viewport();
    // The size goes in before the extent, since the resolution that shows the extent depends on
    // it. An empty size is ignored and the previous one kept.
    if (!ViewSize.isEmpty()) viewport.SetSize(ViewSize);
    viewport.SetExtent(*FFitExtent);
    // Zoom 0.95 of itself: a 5 % margin around the points.
    viewport.SetResolution(viewport.Resolution() / kZoomMargin);
    FMapView->InvalidateMap();
    if (FWorldLocator) FWorldLocator->LocateExtent(viewport.VisibleExtent(), viewport.EPSG());
}

// Brings the layer's style and the button in line with FShowLabels. Without points only the button
// is set.
void TMethWebMap::ApplyLabels()
{
    if (!HasPoints()) {
        FBtnLabels->setChecked(FShowLabels);
        return;
    }
    TYClass_YQQuery* query = YOMClass() ? YOMClass()->GetObjectQuery() : nullptr;
    if (query) {
        FLabelMacro = query->GetQueryLabelMacro(false);
        // The query writes its fields in braces and the layer style gets angle brackets: "{A} {B}"
        // becomes "<A> <B>". Without a query the macro read last is kept.
        FLabelMacro.replace(QLatin1Char('{'), QLatin1Char('<')).replace(QLatin1Char('}'), QLatin1Char('>'));
    }
    if (TGisStackLayer* entry = FMapView->Layers().Entry(FPointLayer->AsVectorLayer())) {
        // A copy is changed and set as a whole, so the other style values are kept. An empty macro
        // is what switches the labels off.
        TGisLayerStyle style = entry->Style;
        style.SetValue(QString(), QStringLiteral("Label.Macro"), FShowLabels ? FLabelMacro : QString());
        FMapView->Layers().SetStyle(FPointLayer->AsVectorLayer(), style);
    }
    FMapView->InvalidateMap();
    // setChecked does not send clicked, so this does not lead back into ToggleLabels.
    FBtnLabels->setChecked(FShowLabels);
}

// Changes only the window's state; the registry is written in DoneMethodForm.
void TMethWebMap::ToggleLabels()
{
    FShowLabels = !FShowLabels;
    ApplyLabels();
}

// Builds the whole text anew from the two counts and the base map error, so it can be called at
// any time and empties the panel when there is nothing to report.
void TMethWebMap::ShowLeftOut()
{
    QStringList parts;
    if (FWithoutCoordinates > 0) parts << GetResStringFmt(22995, {FWithoutCoordinates});
    if (FUnknownSystem > 0) parts << GetResStringFmt(22996, {FUnknownSystem});
    if (!FBaseMapError.isEmpty()) parts << FBaseMapError;
    FMessagePanel->setText(parts.join(QLatin1Char(' ')));
    // The tooltip gives the full text where the panel is too narrow for it.
    FMessagePanel->setToolTip(FMessagePanel->text());
}

QString TMethWebMap::StatusText(int Panel) const
{
    return Panel >= 0 && Panel < 5 ? FPanels[Panel]->text() : QString();
}

QString TMethWebMap::StatusMessage() const
{
    return FMessagePanel->text();
}

void TMethWebMap::CopyToClipboard()
{
    if (!FMapView) return;
    // Draws pending changes first, so that the picture matches the current state. The locator's
    // panel is a sibling of the view and is not part of the picture.
    FMapView->RenderNow();
    QApplication::clipboard()->setImage(FMapView->grab().toImage());
}

void TMethWebMap::MouseMoveAt(QPoint ViewPoint)
{
    if (!FMapView || FMapView->Layers().IsEmpty()) return;
    const TGisViewport& viewport = FMapView->Viewport();
    const QPointF map = viewport.ToMap(QPointF(ViewPoint));
    // Each conversion starts from its own copy of the map position, because Transform overwrites
    // its argument.
    QPointF geographic = map;
    if (Transform(viewport.EPSG(), GeographicEPSGOf(viewport.EPSG()), geographic)) {
        FPanels[1]->setText(Number12(geographic.x()));
        FPanels[2]->setText(Number12(geographic.y()));
    }
    if (!HasPoints()) return;
    QPointF source = map;
    if (FSourceEPSG > 0 && Transform(viewport.EPSG(), FSourceEPSG, source)) {
        FPanels[3]->setText(Number12(source.x()));
        FPanels[4]->setText(Number12(source.y()));
    } else {
        FPanels[3]->clear();
        FPanels[4]->clear();
    }
}

// The return value decides who gets the press: true keeps it from the view, false lets the view
// have it, in drag mode if no usable point was hit.
bool TMethWebMap::MouseDownAt(QPoint ViewPoint, QPoint GlobalPoint, Qt::MouseButton Button)
{
    // Cleared on every press, also of other buttons, so the popup's items cannot act on a point
    // clicked earlier.
    FINVID.clear();
    if (!HasPoints() || Button != Qt::LeftButton) return false;
    const QString field = FPointLayer->GetObjIDFieldname();
    if (field.isEmpty()) return false;
    const TGisViewport& viewport = FMapView->Viewport();
    const QPointF map = viewport.ToMap(QPointF(ViewPoint));
    // 5 pixels: 5 / zoom map units.
    const TGisVectorLayer* layer = FPointLayer->AsVectorLayer();
    // At 2 map units per pixel the reach is 5 * 2 = 10 units, so the hit area stays the same size
    // on screen at every zoom.
    const qint64 uid = layer->Locate(map, HitPixels * viewport.Resolution());
    if (uid == 0 || layer->Hidden(uid)) {
        FMapView->SetMouseMode(TGisMouseMode::Drag);
        return false;
    }
    const OGRFeature* feature = layer->Feature(uid);
    const int index = feature ? feature->GetFieldIndex(field.toUtf8().constData()) : -1;
    // A point without the ID field cannot lead to a location, so the press is treated like one
    // beside the points.
    if (index < 0) {
        FMapView->SetMouseMode(TGisMouseMode::Drag);
        return false;
    }
    // Set before the popup opens: popup() returns at once, and the choice arrives later in
    // PopupItemClick, which needs the ID.
    FINVID = QString::fromUtf8(feature->GetFieldAsString(index));
    FPopup->popup(GlobalPoint);
    return true;
}

void TMethWebMap::PopupItemClick(QAction* Item)
{
    if (!Item || FINVID.isEmpty()) return;
    TYOM_Elementar* node = YOMClass();
    if (!node) return;
    const int tag = Item->data().toInt();
    if (tag != 1 && tag != 2) return;
    QString projectID;
    int number = 0;
    // The ID is a project ID followed by the location's number; one that cannot be split opens
    // nothing.
    if (!SplitInvIDPrefix(FINVID, projectID, number)) return;
    node->TreeViewUI_ExpandNode(false);
    TYOM_Elementar* found = nullptr;
    // A query node looks the location up in its result, and an ID outside it ends the method
    // below. An object node stands for its own location.
    if (auto* query = dynamic_cast<TYOMDB_ObjectQuery*>(node))
        found = query->GetLocationNode(projectID, number);
    else if (node->NodeKind() == yomk_Object)
        found = node;
    if (!found) return;
    // The node is selected before the editor starts, because the call below passes only a method
    // number and no node.
    found->TreeViewUI_SelectNode();
    if (TQuarvoMethodHandler* handler = QuarvoMethodHandler())
        handler->InternalExecuteMethodParams(tag == 1 ? 1 : 3, QString());
}

// Returning true ends an event here; otherwise it goes on to the watched widget.
bool TMethWebMap::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Watched == FPanelMapView && Event->type() == QEvent::Resize && FPanelWorldLocator) {
        // Anchored left and bottom.
        FPanelWorldLocator->move(0, std::max(0, FPanelMapView->height() - FPanelWorldLocator->height()));
        return false;
    }
    // After DoneMethodForm the view still exists without a map, so its events go straight to the
    // base class.
    if (Watched != FMapView || !FQuarvoMap) return TQuarvoMethodForm::eventFilter(Watched, Event);
    switch (Event->type()) {
    case QEvent::Resize:
        // The window gets its size after the node check (in the method area,
        // on the first show): the points are fitted into the view again
        // until the user moves the map.
        FitView(static_cast<QResizeEvent*>(Event)->size());
        break;
    case QEvent::MouseMove: MouseMoveAt(static_cast<QMouseEvent*>(Event)->position().toPoint()); break;
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(Event);
        if (MouseDownAt(mouse->position().toPoint(), mouse->globalPosition().toPoint(), mouse->button()))
            return true;
        // The user takes over the view from here on, so a later resize no longer moves it back to
        // the points.
        FFitExtent.reset();
        break;
    }
    // Since this window is the timer's context object, the call is dropped if the window is
    // destroyed first.
    case QEvent::MouseButtonRelease:
        // After the view has ended its drag: back to the select mode.
        QTimer::singleShot(0, this, [this] {
            if (!FMapView) return;
            FMapView->SetMouseMode(TGisMouseMode::Select);
            FMapView->setFocus();
        });
        break;
    case QEvent::Wheel: {
        auto* wheel = static_cast<QWheelEvent*>(Event);
        const QPoint global = wheel->globalPosition().toPoint();
        // A purely horizontal wheel movement has y = 0 and does not zoom. The rectangle is
        // compared in global coordinates, like the pointer position.
        if (wheel->angleDelta().y() != 0 && FQuarvoMap->GetGISClientRect().contains(global)) {
            bool handled = false;
            FFitExtent.reset();
            FQuarvoMap->Zoom(wheel->angleDelta().y() > 0, global, handled);
            if (FWorldLocator)
                FWorldLocator->LocateExtent(FMapView->VisibleExtent(), FMapView->Viewport().EPSG());
        }
        // Consumed even when nothing was zoomed, so the view does not react to the wheel on its
        // own.
        return true;
    }
    default: break;
    }
    return TQuarvoMethodForm::eventFilter(Watched, Event);
}

void TMethWebMap::keyPressEvent(QKeyEvent* Event)
{
    // Accepting the event keeps the copy key from travelling on to the parent widgets; other keys
    // go to the base class.
    if (Event->matches(QKeySequence::Copy)) {
        CopyToClipboard();
        Event->accept();
        return;
    }
    TQuarvoMethodForm::keyPressEvent(Event);
}

void RegisterQuarvoMapMethods()
{
    // The factory makes a new window on each call and passes its ownership to the caller.
    RegisterQuarvoMethodForm(CWT_WebMap, [](QWidget* Parent) -> std::unique_ptr<TQuarvoMethodForm> {
        return std::make_unique<TMethWebMap>(Parent);
    });
}

void UnregisterQuarvoMapMethods()
{
    RegisterQuarvoMethodForm(CWT_WebMap, nullptr);
}
