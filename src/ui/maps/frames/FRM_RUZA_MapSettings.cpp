/*
 * Builds the property frames for a map's settings, its layers and related options, and ties their
 * controls to property objects. The constructors lay out the widgets and connect the handlers;
 * FillEdits copies the object's values into the widgets, and the value handlers write the user's
 * changes straight back. Both directions share FInSetup: value handlers store nothing while it is
 * set, so that loading a frame does not write to its object. Each frame gets its object by casting
 * FPropQuarvo in a small accessor, whose result is null when the object is of another type. EPSG
 * texts go through one parser, so that marking, checking and storing agree on what a code is.
 */
#include "ui/maps/frames/FRM_RUZA_MapSettings.h"

#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "gis/canvas/IGisMapViewer.h"
#include "gis/canvas/TGisViewport.h"
#include "gis/maps/TYClass_RUZA_LayerBasic.h"
#include "gis/maps/TYClass_RUZA_LayerConfig.h"
#include "gis/maps/TYClass_RUZA_LayerElementar.h"
#include "gis/maps/TYClass_RUZA_LayerElementarVector.h"
#include "gis/maps/TYClass_RUZA_LayerQuery.h"
#include "gis/maps/TYClass_RUZA_Map.h"
#include "gis/maps/TYClass_RUZA_MapSettings.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/edits/TQuarvoEdit.h"
#include "ui/framework/frames/Y3SimpleFrames.h"
#include "ui/framework/treelist/TQuarvoCxTreeList.h"
#include "ui/maps/frames/MapFrameSupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSpinBox>

// One line for each frame class defined below; a new frame class needs its own line here.
QUARVO_FRAME_IMPL(TYFRM_RUZA_LayerBasic)
QUARVO_FRAME_IMPL(TYFRM_RUZA_MapSettings)
QUARVO_FRAME_IMPL(TYFRM_RUZA_WebMapSettings)
QUARVO_FRAME_IMPL(TYFRM_RUZA_MapStartView)
QUARVO_FRAME_IMPL(TYFRM_RUZA_MapThumb)
QUARVO_FRAME_IMPL(TYFRM_RUZA_LayerConfig)
QUARVO_FRAME_IMPL(TYFRM_RUZA_LayerExportOptions)
QUARVO_FRAME_IMPL(TYFRM_RUZA_ObjectMethod)
QUARVO_FRAME_IMPL(TYFRM_RUZA_QuickSearchParams)

namespace {

// Marks an EPSG edit whose text is no code the services know.
void MapSettingsMarkEPSG(QLineEdit* Edit, bool Valid)
{
    // The empty style sheet drops the edit's own colour rule, so the text falls back to the
    // inherited look. Callers therefore have to mark valid text too, or an earlier red would stay.
    Edit->setStyleSheet(Valid ? QString() : QStringLiteral("QLineEdit { color: #c00000; }"));
}

}  // namespace

// ---- Layer settings -----------------------------------------------------------------------------

TYFRM_RUZA_LayerBasic::TYFRM_RUZA_LayerBasic(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    FAlignClient = true;
    TQuarvoPanel* panel = CreateFramePanel(this, 400, 240);
    TMapFrameRows rows(panel, 400);
    CB_Selectable = rows.Check("CB_Selectable", 4932);
    CB_UseForMiniMap = rows.Check("CB_UseForMiniMap", 5081);
    Memo_ConfigString = new QPlainTextEdit(panel);
    Memo_ConfigString->setObjectName(QStringLiteral("Memo_ConfigString"));
    // The memo takes the height the rows leave over and ends at 240 - 8 = 232, whatever rows.Y()
    // is. A further row above it makes the memo shorter, not the panel taller.
    Memo_ConfigString->setGeometry(8, rows.Y(), 384, 240 - rows.Y() - 8);

    connect(CB_Selectable, &QCheckBox::toggled, this, [this](bool On) {
        if (!FInSetup && LayerBasic()) LayerBasic()->SetObjectsSelectable(On);
    });
    connect(CB_UseForMiniMap, &QCheckBox::toggled, this, [this](bool On) {
        if (FInSetup || !LayerBasic()) return;
        LayerBasic()->SetUseForMiniMap(On);
        // Reported after the object has its new value, so that whoever reacts to the change reads
        // the new state.
        PropertyChange(309);
    });
    connect(Memo_ConfigString, &QPlainTextEdit::textChanged, this, [this] {
        if (FInSetup || !LayerBasic()) return;
        LayerBasic()->SetLayerConfigString(Memo_ConfigString->toPlainText());
        PropertyChange(312);
    });
}

// Decides by type alone whether the objects of a layer can be made selectable. A type that is not
// listed gets false, so a new layer type stays unselectable in this frame until it is added here.
bool TYFRM_RUZA_LayerBasic::SelectableLayerType(quint8 LayerType)
{
    switch (LayerType) {
    case lt_SHP:
    case lt_DXF:
    case lt_QuarvoQuery:
    case lt_QuarvoYGF:
    case lt_CSV:
    case lt_MDB:
    case lt_GML:
    case lt_GEOJSON: return true;
    default: return false;
    }
}

// The frame serves two kinds of property object: an elementary layer, whose basic part is fetched
// from it, and a basic part given directly. With anything else the second cast gives null, which
// the callers test for.
TYClass_RUZA_LayerBasic* TYFRM_RUZA_LayerBasic::LayerBasic() const
{
    if (auto* layer = QuarvoCast<TYClass_RUZA_LayerElementar>(FPropQuarvo)) return layer->LayerBasic();
    return QuarvoCast<TYClass_RUZA_LayerBasic>(FPropQuarvo);
}

void TYFRM_RUZA_LayerBasic::FillEdits()
{
    const TYClass_RUZA_LayerBasic* basic = LayerBasic();
    if (!basic) return;
    const bool selectable = SelectableLayerType(basic->LayerTypeByte());
    CB_Selectable->setEnabled(selectable);
    // For a type that cannot be selected the box shows unchecked even if the object's flag is set.
    // The flag itself is kept, because the handler stores nothing during setup.
    CB_Selectable->setChecked(selectable && basic->ObjectsSelectable());
    // Only SHP layers can change this flag, but the next line still shows the stored value for the
    // others.
    CB_UseForMiniMap->setEnabled(basic->LayerTypeByte() == lt_SHP);
    CB_UseForMiniMap->setChecked(basic->UseForMiniMap());
    Memo_ConfigString->setPlainText(basic->LayerConfigString());
}

void TYFRM_RUZA_LayerBasic::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    // The sample state is set inside the guard so that the toggled handler does not store it. The
    // box is enabled here whatever the layer type, unlike in FillEdits.
    InSetupGuard([this] {
        CB_Selectable->setEnabled(true);
        CB_Selectable->setChecked(true);
    });
}

// ---- Map settings -------------------------------------------------------------------------------

TYFRM_RUZA_MapSettings::TYFRM_RUZA_MapSettings(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    FAlignClient = true;
    FAutoClassValid = true;
    TQuarvoPanel* panel = CreateFramePanel(this, 460, 430);
    TMapFrameRows rows(panel, 460, 250);
    Cbx_HideYOMOnMapLoad = rows.Check("Cbx_HideYOMOnMapLoad", 4940);
    Cbx_AutoShowPortal = new TQuarvoCheckBox(panel);
    Cbx_AutoShowPortal->setObjectName(QStringLiteral("Cbx_AutoShowPortal"));
    Cbx_AutoShowPortal->setGeometry(8, rows.Y(), 20, 20);
    // The caption is a separate label because a check box does not wrap its own text. The label is
    // 34 high and placed by hand, so the Skip(38) below moves the rows past it with a gap of 4.
    LB_AutoShowPortal = new TQuarvoLabel(panel);
    LB_AutoShowPortal->setObjectName(QStringLiteral("LB_AutoShowPortal"));
    LB_AutoShowPortal->setText(GetResString(4943));
    LB_AutoShowPortal->setWordWrap(true);
    LB_AutoShowPortal->setGeometry(30, rows.Y(), 420, 34);
    rows.Skip(38);
    // The range 0 to 255 is that of the quint8 the handler casts to; a larger maximum would wrap
    // round, 256 becoming 0.
    SpinEdit_Decimals = rows.Spin("SpinEdit_Decimals", GetResString(5080), 0, 255);
    BtnEdit_EPSG = rows.ButtonEdit("BtnEdit_EPSG", MapFrameCaption(5084));
    Cbx_UseMapInPortalServer = rows.Check("Cbx_UseMapInPortalServer", 5914);
    Cbx_UseLayerCache = rows.Check("Cbx_UseLayerCache", 10354);
    LB_Status = rows.Label("LB_Status", 8125);
    TreeList_LoadInfos = new TQuarvoCxTreeList(panel);
    TreeList_LoadInfos->setObjectName(QStringLiteral("TreeList_LoadInfos"));
    TreeList_LoadInfos->SimpleView();
    TreeList_LoadInfos->AddColumn(3834, 200);
    TreeList_LoadInfos->AddColumn(2854, 70);
    TreeList_LoadInfos->AddColumn(8126, 100, QMetaType::Int);
    // Ends at 400 - 4 = 396, just above the total time label, which sits at the fixed height 404.
    TreeList_LoadInfos->setGeometry(8, rows.Y(), 444, 400 - rows.Y() - 4);
    LB_TotalTime = new TQuarvoLabel(panel);
    LB_TotalTime->setObjectName(QStringLiteral("LB_TotalTime"));
    LB_TotalTime->setGeometry(8, 404, 444, 18);

    connect(Cbx_HideYOMOnMapLoad, &QCheckBox::toggled, this, [this](bool On) {
        if (!FInSetup && Settings()) Settings()->SetHideYOMOnMapLoad(On);
    });
    connect(Cbx_AutoShowPortal, &QCheckBox::toggled, this, [this](bool On) {
        if (!FInSetup && Settings()) Settings()->SetAutoShowPortalDisplay(On);
    });
    connect(SpinEdit_Decimals, &QSpinBox::valueChanged, this, [this](int Value) {
        if (!FInSetup && Settings()) Settings()->SetCoordDisplayDecimals(quint8(Value));
    });
    connect(BtnEdit_EPSG, &TQuarvoButtonEdit::ButtonClick, this, [this] { EPSGButtonClick(); });
    // Typed codes are marked while typed and taken when the edit is left.
    connect(BtnEdit_EPSG, &QLineEdit::textEdited, this, [this](const QString& Text) {
        MapSettingsMarkEPSG(BtnEdit_EPSG, MapFrameEPSGFromText(Text) > 0);
    });
    // editingFinished also comes when the edit merely loses the focus, so an unchanged code
    // returns early and reports no change. A text that is no code stays in the edit, marked red,
    // while the object keeps its last good code.
    connect(BtnEdit_EPSG, &QLineEdit::editingFinished, this, [this] {
        if (FInSetup || !Settings()) return;
        const int code = MapFrameEPSGFromText(BtnEdit_EPSG->text());
        MapSettingsMarkEPSG(BtnEdit_EPSG, code > 0);
        if (code <= 0 || quint32(code) == Settings()->EPSGCode()) return;
        Settings()->SetEPSGCode(quint32(code));
        if (Map()) PropertyChange(310);
    });
    connect(Cbx_UseMapInPortalServer, &QCheckBox::toggled, this, [this](bool On) {
        if (FInSetup || !Settings()) return;
        Settings()->SetUseMapInPortalServer(On);
        // The setting affects the child nodes in the tree and the validity of the object, so both
        // are renewed once the new value is stored.
        Settings()->TreeViewUI_RefreshChildNodes(true);
        CheckClassValid(true);
    });
    connect(Cbx_UseLayerCache, &QCheckBox::toggled, this, [this](bool On) {
        if (!FInSetup && Settings()) Settings()->SetUseLayerCache(On);
    });
}

TYClass_RUZA_MapSettings* TYFRM_RUZA_MapSettings::Settings() const
{
    return QuarvoCast<TYClass_RUZA_MapSettings>(FPropQuarvo);
}

// Looks for the map among the parents of the settings. Null means there are no settings or they
// belong to no map; the callers then leave out the change report or the load times.
TYClass_RUZA_Map* TYFRM_RUZA_MapSettings::Map() const
{
    return Settings() ? QuarvoCast<TYClass_RUZA_Map>(Settings()->GetParentClass(TYClass_RUZA_Map::QClass))
                      : nullptr;
}

// Lets the user pick a code in the dialog and stores it. The dialog accessor can give an empty
// function, which is tested before it is called.
void TYFRM_RUZA_MapSettings::EPSGButtonClick()
{
    TYClass_RUZA_MapSettings* settings = Settings();
    if (!settings || !MapFrameEPSGDialog()) return;
    int code = int(settings->EPSGCode());
    // The viewer's current code, if it has one, goes before the stored one. With 25832 stored and
    // a view in 4326 the dialog starts at 4326; with a view code of 0 it starts at 25832.
    if (TYClass_RUZA_Map* map = Map(); map && map->GetGISView() && map->GetGISView()->Viewport().EPSG() > 0)
        code = map->GetGISView()->Viewport().EPSG();
    // The code is passed in as the start value and holds the user's choice afterwards. A cancelled
    // dialog or a code of zero or less leaves the object and the edit as they were.
    if (!MapFrameEPSGDialog()(code) || code <= 0) return;
    settings->SetEPSGCode(quint32(code));
    InSetupGuard([this, code] { BtnEdit_EPSG->setText(QString::number(code)); });
    MapSettingsMarkEPSG(BtnEdit_EPSG, true);
    if (Map()) PropertyChange(310);
}

// Checks the shown text and not the stored code. After a mistyped entry the object still holds its
// old code, yet the frame counts as invalid until the text is corrected. With ShowErrorMessage
// false the answer is the same, without a message.
bool TYFRM_RUZA_MapSettings::FrameIsValid(bool ShowErrorMessage)
{
    if (MapFrameEPSGFromText(BtnEdit_EPSG->text()) <= 0) {
        if (ShowErrorMessage) ShowMessageDlgResFmt(2819, {BtnEdit_EPSG->text().trimmed()}, mtWarning, 5084);
        return false;
    }
    return TY3PropertyFrame::FrameIsValid(ShowErrorMessage);
}

void TYFRM_RUZA_MapSettings::FillEdits()
{
    const TYClass_RUZA_MapSettings* settings = Settings();
    if (!settings) return;
    Cbx_HideYOMOnMapLoad->setChecked(settings->HideYOMOnMapLoad());
    Cbx_AutoShowPortal->setChecked(settings->AutoShowPortalDisplay());
    SpinEdit_Decimals->setValue(settings->CoordDisplayDecimals());
    BtnEdit_EPSG->setText(QString::number(settings->EPSGCode()));
    MapSettingsMarkEPSG(BtnEdit_EPSG, true);
    Cbx_UseMapInPortalServer->setChecked(settings->UseMapInPortalServer());
    Cbx_UseLayerCache->setChecked(settings->UseLayerCache());
    FillLoadInfos();
}

// Lists how long each layer took to build and shows the total. Both widgets are emptied first, so
// that settings without a map do not keep the rows of the object shown before.
void TYFRM_RUZA_MapSettings::FillLoadInfos()
{
    TreeList_LoadInfos->clear();
    LB_TotalTime->clear();
    const TYClass_RUZA_Map* map = Map();
    if (!map) return;
    std::vector<TMapLayerLoadInfo> infos;
    const QString total = map->GetMapLoadInfos(infos);
    for (const TMapLayerLoadInfo& info : infos) {
        // The constructor appends the row to the tree, which then owns it; the clear() above
        // deletes the rows of the previous fill.
        auto* row = new QTreeWidgetItem(TreeList_LoadInfos);
        row->setText(0, info.DisplayName);
        row->setText(1, info.LayerTypeDescription);
        // This column was added with an integer type, so its value goes through SetCellValue and
        // not through setText as in the two text columns.
        TreeList_LoadInfos->SetCellValue(row, 2, QString::number(info.BuildMilliseconds));
    }
    LB_TotalTime->setText(GetResString(8452).replace(QStringLiteral("%s"), total));
}

void TYFRM_RUZA_MapSettings::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    InSetupGuard([this] { Cbx_HideYOMOnMapLoad->setChecked(false); });
}

// ---- Web map ------------------------------------------------------------------------------------

TYFRM_RUZA_WebMapSettings::TYFRM_RUZA_WebMapSettings(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    FAlignClient = true;
    TQuarvoPanel* panel = CreateFramePanel(this, 360, 120);
    Goup_BaseMapType = new TQuarvoGroupBox(panel);
    Goup_BaseMapType->setObjectName(QStringLiteral("Goup_BaseMapType"));
    Goup_BaseMapType->setTitle(GetResString(10142));
    Goup_BaseMapType->setGeometry(8, 6, 344, 72);
    TMapFrameRows rows(panel, 360);
    CB_Streets = rows.Radio("CB_Streets", 8249, Goup_BaseMapType);
    CB_Sat = rows.Radio("CB_Sat", 8250, Goup_BaseMapType);
    // Moves the rows to below the group box, which starts at 6 and is 72 high and so ends at 78.
    rows.Skip(78);
    Check_UseCache = rows.Check("Check_UseCache", 10239);

    for (QRadioButton* button : {CB_Streets, CB_Sat})
        connect(button, &QRadioButton::toggled, this, [this](bool On) {
            // Switching sends two signals, one from the button going off and one from the button
            // going on. Only the second passes, so the type is stored once for each switch.
            if (!On || FInSetup || !Settings()) return;
            Settings()->SetBaseMapType(CB_Sat->isChecked() ? bmt_Sat : bmt_Street);
        });
    connect(Check_UseCache, &QCheckBox::toggled, this, [this](bool On) {
        if (FInSetup || !Settings()) return;
        Settings()->SetUseWebCache(On);
        Settings()->TreeViewUI_RefreshChildNodes(true);
    });
}

TYClass_RUZA_WebMapSettings* TYFRM_RUZA_WebMapSettings::Settings() const
{
    return QuarvoCast<TYClass_RUZA_WebMapSettings>(FPropQuarvo);
}

void TYFRM_RUZA_WebMapSettings::FillEdits()
{
    const TYClass_RUZA_WebMapSettings* settings = Settings();
    if (!settings) return;
    // Any type other than bmt_Sat shows as streets, so one of the two buttons is set for every
    // stored value. Qt ignores a false on the checked button of an exclusive group; it is the true
    // on the other one that moves the mark.
    CB_Streets->setChecked(settings->BaseMapType() != bmt_Sat);
    CB_Sat->setChecked(settings->BaseMapType() == bmt_Sat);
    Check_UseCache->setChecked(settings->UseWebCache());
}

void TYFRM_RUZA_WebMapSettings::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    InSetupGuard([this] {
        CB_Streets->setChecked(true);
        Check_UseCache->setChecked(false);
    });
}

// ---- Start view ---------------------------------------------------------------------------------

TYFRM_RUZA_MapStartView::TYFRM_RUZA_MapStartView(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    FAlignClient = true;
    TQuarvoPanel* panel = CreateFramePanel(this, 400, 220);
    TMapFrameRows rows(panel, 400);
    CB_FullScreen = rows.Radio("CB_FullScreen", 4855);
    CB_UserDefined = rows.Radio("CB_UserDefined", 4721);
    Group_Custom = new TQuarvoGroupBox(panel);
    Group_Custom->setObjectName(QStringLiteral("Group_Custom"));
    Group_Custom->setGeometry(8, rows.Y(), 384, 220 - rows.Y() - 6);
    TMapFrameRows inner(Group_Custom, 384, 130);
    inner.Skip(10);
    // A double spin box clamps values to its range, and Qt's default range ends at 99.99. The wide
    // limits let map coordinates through unchanged, negative ones included.
    Spin_X = inner.Real("Spin_X", MapFrameCaption(8174) + QStringLiteral(" X"), -1e12, 1e12, 3);
    Spin_Y = inner.Real("Spin_Y", QStringLiteral("Y"), -1e12, 1e12, 3);
    Spin_Scale = inner.Spin("Spin_Scale", MapFrameCaption(1120), 1, 100000000);
    // A child of the group, so it is disabled together with the coordinate edits while the full
    // extent is chosen.
    Btn_TakeFromMap = new TQuarvoButton(Group_Custom);
    Btn_TakeFromMap->setObjectName(QStringLiteral("Btn_TakeFromMap"));
    Btn_TakeFromMap->setText(GetResString(5051));
    Btn_TakeFromMap->setGeometry(138, inner.Y(), 160, 26);

    for (QRadioButton* button : {CB_FullScreen, CB_UserDefined})
        connect(button, &QRadioButton::toggled, this, [this](bool On) {
            if (!On || FInSetup || !StartView()) return;
            StartView()->SetStartViewType(CB_UserDefined->isChecked() ? svt_Userdefined : svt_FullExtent);
            States();
        });
    connect(Spin_X, &QDoubleSpinBox::valueChanged, this, [this](double Value) {
        if (!FInSetup && StartView()) StartView()->SetCenterX(Value);
    });
    connect(Spin_Y, &QDoubleSpinBox::valueChanged, this, [this](double Value) {
        if (!FInSetup && StartView()) StartView()->SetCenterY(Value);
    });
    connect(Spin_Scale, &QSpinBox::valueChanged, this, [this](int Value) {
        if (!FInSetup && StartView()) StartView()->SetScaleValue(Value);
    });
    connect(Btn_TakeFromMap, &QPushButton::clicked, this, [this] { TakeFromMapClick(); });
}

TYClass_RUZA_MapStartView* TYFRM_RUZA_MapStartView::StartView() const
{
    return QuarvoCast<TYClass_RUZA_MapStartView>(FPropQuarvo);
}

// Has to run after each change of the radio buttons made by code inside the setup guard, because
// their handler returns before it gets here.
void TYFRM_RUZA_MapStartView::States()
{
    Group_Custom->setEnabled(CB_UserDefined->isChecked());
}

void TYFRM_RUZA_MapStartView::FillEdits()
{
    const TYClass_RUZA_MapStartView* view = StartView();
    if (!view) return;
    // Three decimals serve a view without map settings among its parents. Otherwise the settings
    // decide, up to 9: a stored 2 gives 2, a stored 200 gives 9.
    int decimals = 3;
    if (const auto* settings =
            QuarvoCast<TYClass_RUZA_MapSettings>(view->GetParentClass(TYClass_RUZA_MapSettings::QClass)))
        decimals = std::min<int>(settings->CoordDisplayDecimals(), 9);
    // The decimals come before the values because setValue rounds to the decimals in force. With 0
    // decimals still set, 123.456 would become 123, and raising the decimals later would not bring
    // the fraction back.
    Spin_X->setDecimals(decimals);
    Spin_Y->setDecimals(decimals);
    CB_FullScreen->setChecked(view->StartViewType() != svt_Userdefined);
    CB_UserDefined->setChecked(view->StartViewType() == svt_Userdefined);
    Spin_X->setValue(view->CenterX());
    Spin_Y->setValue(view->CenterY());
    Spin_Scale->setValue(view->ScaleValue());
    States();
}

// Takes the centre and scale of the visible map into the edits. Without a viewer nothing changes.
void TYFRM_RUZA_MapStartView::TakeFromMapClick()
{
    TYClass_RUZA_MapStartView* view = StartView();
    const auto* map =
        view ? QuarvoCast<TYClass_RUZA_Map>(view->GetParentClass(TYClass_RUZA_Map::QClass)) : nullptr;
    IGisMapViewer* viewer = map ? map->GetGISView() : nullptr;
    if (!viewer) return;
    const QPointF centre = viewer->Viewport().Center();
    // Set without the setup guard on purpose of effect: the valueChanged handlers carry the
    // numbers into the object. What they store is the rounded value, so with 2 decimals a centre
    // of 1234.567 is stored as 1234.57.
    Spin_X->setValue(centre.x());
    Spin_Y->setValue(centre.y());
    // The scale text reads "1:n"; the number after the colon is the scale.
    const QString text = viewer->Viewport().ScaleText();
    bool ok = false;
    // "1:25 000" gives " 25 000" after the colon and "25000" once the spaces are gone. A text
    // without a colon gives an empty string, the conversion fails and the scale edit keeps its
    // value.
    const double scale = text.section(QLatin1Char(':'), 1).trimmed().remove(QLatin1Char(' ')).toDouble(&ok);
    if (ok) Spin_Scale->setValue(int(std::lround(scale)));
}

void TYFRM_RUZA_MapStartView::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    InSetupGuard([this] {
        CB_UserDefined->setChecked(true);
        // The sample coordinates have three decimals, which an earlier FillEdits may have reduced.
        Spin_X->setDecimals(3);
        Spin_Y->setDecimals(3);
        Spin_X->setValue(123.456);
        Spin_Y->setValue(654.321);
        Spin_Scale->setValue(25000);
        States();
    });
}

// ---- Preview image ------------------------------------------------------------------------------

TYFRM_RUZA_MapThumb::TYFRM_RUZA_MapThumb(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    FAlignClient = true;
    TQuarvoPanel* panel = CreateFramePanel(this, 300, 200);
    TMapFrameRows rows(panel, 300);
    LBThumb = rows.Label("LBThumb", 3577);
    ThumbImage = new TQuarvoImage(panel);
    ThumbImage->setObjectName(QStringLiteral("ThumbImage"));
    ThumbImage->setGeometry(8, rows.Y(), 128, 128);
    ThumbImage->setFrameShape(QFrame::Box);
    BTThumb = new TQuarvoButton(panel);
    BTThumb->setObjectName(QStringLiteral("BTThumb"));
    BTThumb->setText(GetResString(3581));
    // The button starts 136 below the top of the image: 128 for the image and 8 as a gap.
    BTThumb->setGeometry(8, rows.Y() + 136, 200, 26);
    connect(BTThumb, &QPushButton::clicked, this, [this] { CreateThumbClick(); });
}

TYClass_RUZA_MapThumb* TYFRM_RUZA_MapThumb::Thumb() const
{
    return QuarvoCast<TYClass_RUZA_MapThumb>(FPropQuarvo);
}

// The image is cleared first, so that an object without a preview does not show the one before it.
// Scaling keeps the proportions: a picture of 256 by 128 is shown as 128 by 64.
void TYFRM_RUZA_MapThumb::FillEdits()
{
    ThumbImage->clear();
    TYClass_RUZA_MapThumb* thumb = Thumb();
    if (!thumb) return;
    if (const std::optional<QImage> image = thumb->GetPreviewImage())
        ThumbImage->setPixmap(QPixmap::fromImage(image->scaled(128, 128, Qt::KeepAspectRatio)));
}

// Replaces the stored preview with a snapshot of the current map. The old preview is cleared
// before the new one is made, so after a failed snapshot the frame stays empty.
void TYFRM_RUZA_MapThumb::CreateThumbClick()
{
    TYClass_RUZA_MapThumb* thumb = Thumb();
    if (!thumb) return;
    thumb->PreviewImageClear();
    thumb->PreviewImageNeeded();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool made = thumb->GetCurrentMapSnapshot(QSize(128, 128));
    // Qt stacks override cursors, so the wait cursor has to be taken back before the early return
    // below, or it would stay for the whole application.
    QApplication::restoreOverrideCursor();
    ThumbImage->clear();
    if (!made) return;
    if (const std::optional<QImage> image = thumb->GetPreviewImage()) {
        // An opaque picture: what the map shows, without its transparency.
        QImage opaque(128, 128, QImage::Format_RGB32);
        opaque.fill(Qt::white);
        QPainter painter(&opaque);
        painter.drawImage(0, 0, image->convertToFormat(QImage::Format_RGB32));
        painter.end();
        ThumbImage->setPixmap(QPixmap::fromImage(opaque));
    }
}

// ---- Layer configuration ------------------------------------------------------------------------

TYFRM_RUZA_LayerConfig::TYFRM_RUZA_LayerConfig(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    FAlignClient = true;
    TQuarvoPanel* panel = CreateFramePanel(this, 420, 260);
    TMapFrameRows rows(panel, 420);
    LB_Config = rows.Label("LB_Config", 4874);
    Memo1 = new QPlainTextEdit(panel);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    // Leaves 40 at the bottom for the button: the memo ends at 220 and the button starts at 226.
    Memo1->setGeometry(8, rows.Y(), 404, 260 - rows.Y() - 40);
    Btn_Build = new TQuarvoButton(panel);
    Btn_Build->setObjectName(QStringLiteral("Btn_Build"));
    Btn_Build->setText(GetResString(3138));
    Btn_Build->setGeometry(8, 226, 120, 26);
    connect(Memo1, &QPlainTextEdit::textChanged, this, [this] {
        if (FInSetup || !Config()) return;
        Config()->SetLayerConfigString(Memo1->toPlainText());
        PropertyChange(312);
    });
    connect(Btn_Build, &QPushButton::clicked, this, [this] { BuildClick(); });
}

TYClass_RUZA_LayerConfig* TYFRM_RUZA_LayerConfig::Config() const
{
    return QuarvoCast<TYClass_RUZA_LayerConfig>(FPropQuarvo);
}

void TYFRM_RUZA_LayerConfig::FillEdits()
{
    if (const TYClass_RUZA_LayerConfig* config = Config()) Memo1->setPlainText(config->LayerConfigString());
}

// Replaces the configuration text with the parameters of the layer as the map draws it. That needs
// a query layer above the configuration and a map above that layer; without either the user gets a
// message and the text stays.
void TYFRM_RUZA_LayerConfig::BuildClick()
{
    TYClass_RUZA_LayerConfig* config = Config();
    auto* layer =
        config ? QuarvoCast<TYClass_RUZA_LayerQuery>(config->GetParentClass(TYClass_RUZA_LayerQuery::QClass))
               : nullptr;
    if (!layer || !layer->ParentMap()) {
        ShowMessageDlgRes(4887, 4888, mtInformation);
        return;
    }
    // The layer's drawn style is the one the map shows; it becomes the text.
    layer->GetLayerParamsFromGIS();
    // GetLayerParamsFromGIS works on the layer and not on the memo, so the edits are loaded again
    // to show the result.
    SetupEdits();
}

void TYFRM_RUZA_LayerConfig::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    InSetupGuard([this] {
        Memo1->setPlainText(QStringLiteral("[TatukGIS Layer]\nArea.Color=GRAY\nArea.OutlinePattern=SOLID\n"
                                           "Area.OutlineColor=BLACK\nArea.OutlineWidth=1\n"));
    });
}

// ---- Export options -----------------------------------------------------------------------------

TYFRM_RUZA_LayerExportOptions::TYFRM_RUZA_LayerExportOptions(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    FAlignClient = true;
    TQuarvoPanel* panel = CreateFramePanel(this, 400, 140);
    TMapFrameRows rows(panel, 400, 40);
    RB_UseMapSystem = rows.Radio("RB_UseMapSystem", 10151);
    RB_AskUser = rows.Radio("RB_AskUser", 10221);
    RB_UseDefault = rows.Radio("RB_UseDefault", 10222);
    BtnEdit_EPSG = rows.ButtonEdit("BtnEdit_EPSG", QStringLiteral("EPSG:"));
    LB_EPSGState = new TQuarvoLabel(panel);
    LB_EPSGState->setObjectName(QStringLiteral("LB_EPSGState"));
    LB_EPSGState->setGeometry(48, rows.Y(), 344, 18);

    for (QRadioButton* button : {RB_UseMapSystem, RB_AskUser, RB_UseDefault})
        connect(button, &QRadioButton::toggled, this, [this](bool On) {
            if (!On || FInSetup || !Options()) return;
            // Reads the buttons and not the sender, since one handler serves all three. The last
            // case also covers the state in which neither of the other two is checked.
            Options()->SetExportType(RB_UseDefault->isChecked() ? leo_UseDefault
                                     : RB_AskUser->isChecked()  ? leo_AskUser
                                                                : leo_UseMapSystem);
            States();
        });
    connect(BtnEdit_EPSG, &TQuarvoButtonEdit::ButtonClick, this, [this] { EPSGButtonClick(); });
    connect(BtnEdit_EPSG, &QLineEdit::textEdited, this, [this] { States(); });
    connect(BtnEdit_EPSG, &QLineEdit::editingFinished, this, [this] {
        if (FInSetup || !Options()) return;
        const int code = MapFrameEPSGFromText(BtnEdit_EPSG->text());
        // A text that is no code leaves the stored default alone; States then keeps the mark and
        // the message visible.
        if (code > 0) Options()->SetDefaultEPSG(code);
        States();
    });
}

TYClass_RUZA_LayerExportOptions* TYFRM_RUZA_LayerExportOptions::Options() const
{
    return QuarvoCast<TYClass_RUZA_LayerExportOptions>(FPropQuarvo);
}

// Derives the edit's enabled state, its colour and the message from the widgets alone. The code
// matters only while the default option is chosen: with "abc" in the edit and RB_AskUser checked
// nothing is marked, and choosing RB_UseDefault turns the text red and shows the message.
void TYFRM_RUZA_LayerExportOptions::States()
{
    BtnEdit_EPSG->setEnabled(RB_UseDefault->isChecked());
    const bool valid = !RB_UseDefault->isChecked() || MapFrameEPSGFromText(BtnEdit_EPSG->text()) > 0;
    MapSettingsMarkEPSG(BtnEdit_EPSG, valid);
    LB_EPSGState->setText(valid ? QString()
                                : GetResString(2819).replace(QStringLiteral("%s"), BtnEdit_EPSG->text()));
}

bool TYFRM_RUZA_LayerExportOptions::FrameIsValid(bool ShowErrorMessage)
{
    // Uses the same condition as States, so the frame is refused here exactly when the text is
    // marked. The two have to be changed together.
    if (RB_UseDefault->isChecked() && MapFrameEPSGFromText(BtnEdit_EPSG->text()) <= 0) {
        if (ShowErrorMessage) ShowMessageDlgResFmt(2819, {BtnEdit_EPSG->text().trimmed()}, mtWarning, 10222);
        return false;
    }
    return TY3PropertyFrame::FrameIsValid(ShowErrorMessage);
}

void TYFRM_RUZA_LayerExportOptions::FillEdits()
{
    const TYClass_RUZA_LayerExportOptions* options = Options();
    if (!options) return;
    RB_UseMapSystem->setChecked(options->ExportType() == leo_UseMapSystem);
    RB_AskUser->setChecked(options->ExportType() == leo_AskUser);
    RB_UseDefault->setChecked(options->ExportType() == leo_UseDefault);
    BtnEdit_EPSG->setText(QString::number(options->DefaultEPSG()));
    // The radio handler does nothing during setup, so the state is derived here, once the buttons
    // and the text are both in place.
    States();
}

void TYFRM_RUZA_LayerExportOptions::EPSGButtonClick()
{
    TYClass_RUZA_LayerExportOptions* options = Options();
    if (!options || !MapFrameEPSGDialog()) return;
    // The dialog starts at the shown code; a text that is none refuses
    // before anything opens.
    int code = MapFrameEPSGFromText(BtnEdit_EPSG->text());
    if (code <= 0) {
        States();
        return;
    }
    if (!MapFrameEPSGDialog()(code) || code <= 0) return;
    options->SetDefaultEPSG(code);
    InSetupGuard([this, code] { BtnEdit_EPSG->setText(QString::number(code)); });
    States();
}

void TYFRM_RUZA_LayerExportOptions::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    // The code is only shown: with RB_UseMapSystem checked, States disables the edit and clears
    // the message.
    InSetupGuard([this] {
        RB_UseMapSystem->setChecked(true);
        BtnEdit_EPSG->setText(QStringLiteral("4326"));
        States();
    });
}

// ---- Object method ------------------------------------------------------------------------------

const quint8 TYFRM_RUZA_ObjectMethod::Methods[5] = {18, 1, 2, 3, 8};

TYFRM_RUZA_ObjectMethod::TYFRM_RUZA_ObjectMethod(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, 400, 40);
    TMapFrameRows rows(panel, 400, 140);
    CB_Method = rows.Combo("CB_Method", MapFrameCaption(3820));
    for (quint32 text : {5818u, 2314u, 2315u, 6210u, 2843u})
        CB_Method->addItem(GetResString(text));
    connect(CB_Method, &QComboBox::currentIndexChanged, this, [this](int Index) {
        // A combo box reports -1 when nothing is selected, so the index is checked before it is
        // used in Methods.
        if (FInSetup || !Method() || Index < 0 || Index >= 5) return;
        Method()->SetMethodID(Methods[Index]);
        RefreshClassName();
    });
}

TYClass_RUZA_ObjectMethod* TYFRM_RUZA_ObjectMethod::Method() const
{
    return QuarvoCast<TYClass_RUZA_ObjectMethod>(FPropQuarvo);
}

void TYFRM_RUZA_ObjectMethod::FillEdits()
{
    const TYClass_RUZA_ObjectMethod* method = Method();
    if (!method) return;
    // An ID that is not in the table shows as the first entry. The object keeps its ID until the
    // user picks another entry.
    int index = 0;
    for (int i = 0; i < 5; ++i)
        if (Methods[i] == method->MethodID()) index = i;
    CB_Method->setCurrentIndex(index);
}

// ---- Quick search -------------------------------------------------------------------------------

TYFRM_RUZA_QuickSearchParams::TYFRM_RUZA_QuickSearchParams(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, 400, 70);
    TMapFrameRows rows(panel, 400, 150);
    Check1 = rows.Check("Check1", 8165);
    CB_SearchField = rows.Combo("CB_SearchField", MapFrameCaption(3470));
    connect(Check1, &QCheckBox::toggled, this, [this](bool On) {
        // Stands before the setup test, so the combo box follows the check box during loading too.
        // Only the write to the object is held back.
        CB_SearchField->setEnabled(On);
        if (!FInSetup && Params()) Params()->SetUseQuickSearch(On);
    });
    connect(CB_SearchField, &QComboBox::currentTextChanged, this, [this](const QString& Text) {
        if (!FInSetup && Params()) Params()->SetSearchField(Text);
    });
}

TYClass_RUZA_QuickSearchParams* TYFRM_RUZA_QuickSearchParams::Params() const
{
    return QuarvoCast<TYClass_RUZA_QuickSearchParams>(FPropQuarvo);
}

void TYFRM_RUZA_QuickSearchParams::FillEdits()
{
    const TYClass_RUZA_QuickSearchParams* params = Params();
    if (!params) return;
    // Must run with FInSetup set: clear() and the first addItem change the current text, and the
    // handler would otherwise write that text over the stored field before it is read below.
    CB_SearchField->clear();
    TRUZAFieldList fields;
    params->GetFieldNames(fields);
    for (const TRUZAFieldItem& field : fields)
        CB_SearchField->addItem(field.Name);
    // A stored field the layer does not have (yet) stays shown.
    if (!params->SearchField().isEmpty() && CB_SearchField->findText(params->SearchField()) < 0)
        CB_SearchField->addItem(params->SearchField());
    // With no stored field findText normally finds nothing and gives -1, which leaves the combo
    // box without a selection instead of on the first field.
    CB_SearchField->setCurrentIndex(CB_SearchField->findText(params->SearchField()));
    Check1->setChecked(params->UseQuickSearch());
    // setChecked sends no signal when the state stays the same. A box that is unchecked and stays
    // so would leave the combo box enabled, so it is set here as well.
    CB_SearchField->setEnabled(params->UseQuickSearch());
}

void TYFRM_RUZA_QuickSearchParams::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    // Clearing and filling the combo box changes its text, so the guard is what keeps the sample
    // name out of the object's search field.
    InSetupGuard([this] {
        Check1->setChecked(true);
        CB_SearchField->clear();
        CB_SearchField->addItem(QStringLiteral("SHORTNAME"));
    });
}
