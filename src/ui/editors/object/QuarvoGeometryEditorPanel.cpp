/*
 * Shows an object's point or table geometry on a map editor and carries edits between object,
 * coordinate row and map. SetupControls builds the widgets and hooks the editor's callbacks, and
 * must run before SetupEdits hands over an object. SetupGeometry picks point or table mode, on
 * which later steps branch. A drawn point goes into the object at once, a table geometry waits for
 * PostDataEdit. Coordinates are converted between the object's EPSG system and the editor's, and
 * FInSetup keeps the panel's own updates from coming back as user edits.
 */
#include "ui/editors/object/QuarvoGeometryEditorPanel.h"

#include "core/EQuarvoError.h"
#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "data/tables/table/TY_TableData.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "gis/QuarvoCoordSystems.h"
#include "model/objects/TY_QuarvoEditObject.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "ui/editors/object/DlgSelectEPSGCode.h"
#include "ui/framework/controls/QuarvoImages.h"
#include "ui/framework/edits/TQuarvoSpinEdit.h"

#include <QAction>
#include <QActionGroup>
#include <QCursor>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>
#include <limits>

namespace {

// Decides the mode: an object with a data structure of this type is in table mode, another one in
// point mode.
constexpr int kGeometryTableType = 34;

TQuarvoGeometryEditorMaker& Maker()
{
    // Function-local static, so the maker exists from the first call on, even if that call comes
    // from static initialisation elsewhere.
    static TQuarvoGeometryEditorMaker maker;
    return maker;
}

// The geometry kinds of the menu by tag, with their images.
struct TShapePattern {
    // Stored as the menu action's data and compared in CheckShapePattern; -1 stays free for "none
    // checked".
    int Tag;
    quint32 Text;
    int Image;
    TGeometryMode Mode;
};
// The menu follows this order, and the first row is the fallback of both lookups below, so point
// has to stay first.
constexpr TShapePattern kShapePatterns[] = {
    {0, 3460, 232, gmPoint},
    {1, 1027, 231, gmLine},
    {2, 1447, 233, gmMultipoint},
    {3, 3459, 234, gmPolygon},
};

// Finds a row for any tag: 3 gives polygon, and a tag outside the table, such as 7, gives point,
// so callers need no null check.
const TShapePattern& PatternOfTag(int ATag)
{
    for (const TShapePattern& p : kShapePatterns)
        if (p.Tag == ATag) return p;
    return kShapePatterns[0];
}

// Reverse lookup for a mode reported by the editor; a mode without a row is shown as point.
const TShapePattern& PatternOfMode(TGeometryMode AMode)
{
    for (const TShapePattern& p : kShapePatterns)
        if (p.Mode == AMode) return p;
    return kShapePatterns[0];
}

// The set-up flag reset on every way out.
class TInSetup {
public:
    // FWas is read in the initialiser list, before the body sets the flag, so it holds the state
    // from outside this scope.
    explicit TInSetup(bool& AFlag) : FFlag(AFlag), FWas(AFlag) { FFlag = true; }
    // Puts back the earlier value rather than false, so the end of an inner scope does not lift
    // the guard of an outer one. It also runs when an exception leaves the scope.
    ~TInSetup() { FFlag = FWas; }
    TInSetup(const TInSetup&) = delete;
    TInSetup& operator=(const TInSetup&) = delete;

private:
    bool& FFlag;
    bool FWas;
};

// An unset coordinate (NaN) shows as an empty edit.
void ShowCoordinate(TQuarvoSpinEdit& AEdit, double AValue)
{
    // isfinite also rejects infinities, which show as empty like NaN.
    if (std::isfinite(AValue)) {
        AEdit.SetValue(AValue);
    } else if (auto* line = AEdit.findChild<QLineEdit*>()) {
        // The text itself is cleared, because any number given to SetValue, even 0, would look
        // like a real coordinate.
        line->clear();
    }
}

bool AskYesNo(quint32 AText)
{
    return AskMessageDlg(GetResString(AText), GetResString(1519), MsgDlgButton(mbYes) | MsgDlgButton(mbNo),
                         mbNo, mtConfirmation) == mrYes;
}

}  // namespace

void SetQuarvoGeometryEditorMaker(TQuarvoGeometryEditorMaker AMaker)
{
    // References handed out by QuarvoGeometryEditorMaker see the new maker too, as they refer to
    // the same static object.
    Maker() = std::move(AMaker);
}

const TQuarvoGeometryEditorMaker& QuarvoGeometryEditorMaker()
{
    return Maker();
}

// Only takes over the editor; widgets, callbacks and display settings follow in SetupControls. The
// NaN zoom means that none has been reported yet.
TQuarvoGeometrieEditorPanel::TQuarvoGeometrieEditorPanel(QWidget* Parent,
                                                         std::unique_ptr<IQuarvoGeometryEditor> AEditor)
    : TQuarvoPanel(Parent), FEditor(std::move(AEditor)), FLastZoom(std::numeric_limits<double>::quiet_NaN())
{
    setObjectName(QStringLiteral("GeometrieEditorPanel"));
}

TQuarvoGeometrieEditorPanel::~TQuarvoGeometrieEditorPanel()
{
    // The body runs before the members are destroyed, so the editor still exists here. The key and
    // value are the ones SetupControls loads from.
    if (FEditor) FEditor->SaveDisplaySettings(GeometryEditorRegistryKey, GeometryEditorRegistryValue);
}

void TQuarvoGeometrieEditorPanel::SetupControls()
{
    setAutoFillBackground(false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    // The bar of the three tool bars.
    auto* bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("ControlBarForBtn"));
    auto* barLayout = new QHBoxLayout(bar);
    barLayout->setContentsMargins(0, 0, 0, 0);
    barLayout->setSpacing(2);
    FToolBarForButtons = new QToolBar(bar);
    FToolBarForButtons->setObjectName(QStringLiteral("ToolBarForEditorBtn"));
    FModeGroup = new QActionGroup(this);
    // At most one is down, and a click on the one down releases it.
    FModeGroup->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    // Shared recipe of the six mode buttons. Qt emits triggered on a click or trigger() but not on
    // setChecked, so releasing a button by code does not run ModeButtonClick.
    const auto modeButton = [this](int ATag, int AImage, const char* AName) {
        auto* action = new QAction(QuarvoGlyphPairIcon(AImage), QString(), this);
        action->setObjectName(QString::fromLatin1(AName));
        action->setData(ATag);
        action->setCheckable(true);
        FModeGroup->addAction(action);
        FToolBarForButtons->addAction(action);
        connect(action, &QAction::triggered, this, [this, action] { ModeButtonClick(action); });
        return action;
    };
    BtnWholeMap = modeButton(2002, 150, "BtnWholeMap");
    BtnZoom = modeButton(2003, 192, "BtnZoom");
    BtnMove = modeButton(2004, 26, "BtnMove");
    BtnDraw = modeButton(2005, 2, "BtnDraw");
    BtnModify = modeButton(2001, 56, "BtnModify");
    BtnDelete = modeButton(2000, 1, "BtnDelete");
    cbGeometryMode = new QToolButton(FToolBarForButtons);
    cbGeometryMode->setObjectName(QStringLiteral("cbGeometryMode"));
    cbGeometryMode->setPopupMode(QToolButton::InstantPopup);
    PopUpMenuShapePattern = new QMenu(cbGeometryMode);
    cbGeometryMode->setMenu(PopUpMenuShapePattern);
    FToolBarForButtons->addWidget(cbGeometryMode);
    barLayout->addWidget(FToolBarForButtons);

    auto* scaleBar = new QToolBar(bar);
    scaleBar->setObjectName(QStringLiteral("ToolBarForControlScaleBtn"));
    cbUnitsScaleControl = new QToolButton(scaleBar);
    cbUnitsScaleControl->setObjectName(QStringLiteral("cbUnitsEPSG"));
    cbUnitsScaleControl->setIcon(QuarvoGlyphPairIcon(6));
    // The button's face and its arrow act apart: the face calls SetControlScaleVisible, the arrow
    // opens the unit menu.
    cbUnitsScaleControl->setPopupMode(QToolButton::MenuButtonPopup);
    PopUpMenuUnitsScaleControl = new QMenu(cbUnitsScaleControl);
    // The tags double as positions: SetHints and ScaleUnitClick index actions() by 0 and 1, so no
    // item may be put before or between these two.
    for (int tag : {0, 1}) {
        QAction* item = PopUpMenuUnitsScaleControl->addAction(QString());
        item->setData(tag);
        item->setCheckable(true);
        item->setChecked(tag == 0);
        connect(item, &QAction::triggered, this, [this, tag] { ScaleUnitClick(tag); });
    }
    cbUnitsScaleControl->setMenu(PopUpMenuUnitsScaleControl);
    connect(cbUnitsScaleControl, &QToolButton::clicked, this, [this] { FEditor->SetControlScaleVisible(); });
    scaleBar->addWidget(cbUnitsScaleControl);
    barLayout->addWidget(scaleBar);

    FToolBarForShapeProperties = new QToolBar(bar);
    FToolBarForShapeProperties->setObjectName(QStringLiteral("ToolBarForShapePropertiesBtn"));
    ButtonShapeProperties = FToolBarForShapeProperties->addAction(QuarvoGlyphPairIcon(153), QString());
    ButtonShapeProperties->setCheckable(true);
    connect(ButtonShapeProperties, &QAction::triggered, this, [this] { ShowDisplayOptions(); });
    barLayout->addWidget(FToolBarForShapeProperties);
    barLayout->addStretch();
    layout->addWidget(bar);

    // The coordinate row of point mode.
    PanelCoordinateEdits = new QWidget(this);
    PanelCoordinateEdits->setObjectName(QStringLiteral("PanelCoordinateEdits"));
    auto* row = new QHBoxLayout(PanelCoordinateEdits);
    row->setContentsMargins(5, 2, 5, 2);
    const auto numberEdit = [this](const char* AName) {
        auto* edit = new TQuarvoSpinEdit(PanelCoordinateEdits);
        edit->setObjectName(QString::fromLatin1(AName));
        edit->SetSpinValueType(vtFloat);
        edit->SetFloatDecimals(10);
        edit->setButtonSymbols(QAbstractSpinBox::NoButtons);
        // Ten decimals of a projected coordinate need the room.
        edit->setMinimumWidth(170);
        edit->installEventFilter(this);
        // textChanged also fires when code fills the edit. FInSetup keeps the refresh button from
        // being judged while X is new and Y or the object is still old.
        if (auto* line = edit->findChild<QLineEdit*>())
            connect(line, &QLineEdit::textChanged, this, [this] {
                if (!FInSetup) UpdateRefreshButton();
            });
        return edit;
    };
    row->addWidget(new QLabel(QStringLiteral("X:"), PanelCoordinateEdits));
    EditXCoord = numberEdit("FEditXCoord");
    row->addWidget(EditXCoord);
    row->addWidget(new QLabel(QStringLiteral("Y:"), PanelCoordinateEdits));
    EditYCoord = numberEdit("FEditYCoord");
    row->addWidget(EditYCoord);
    row->addWidget(new QLabel(QStringLiteral("EPSG:"), PanelCoordinateEdits));
    BtnEdit_EPSG = new QLineEdit(PanelCoordinateEdits);
    BtnEdit_EPSG->setObjectName(QStringLiteral("FBtnEdit_EPSG"));
    BtnEdit_EPSG->setReadOnly(true);
    BtnEdit_EPSG->setMaximumWidth(80);
    row->addWidget(BtnEdit_EPSG);
    BtnEdit_EPSGButton = new QToolButton(PanelCoordinateEdits);
    BtnEdit_EPSGButton->setText(QStringLiteral("..."));
    connect(BtnEdit_EPSGButton, &QToolButton::clicked, this, [this] { ChooseCoordSystem(); });
    row->addWidget(BtnEdit_EPSGButton);
    BtnRefreshMap = new QToolButton(PanelCoordinateEdits);
    BtnRefreshMap->setObjectName(QStringLiteral("FBtnRefreshMap"));
    BtnRefreshMap->setIcon(QuarvoGlyphPairIcon(19));
    connect(BtnRefreshMap, &QToolButton::clicked, this, [this] { UpdatePreviewAndQuarvoObject(); });
    row->addWidget(BtnRefreshMap);
    row->addStretch();
    layout->addWidget(PanelCoordinateEdits);

    // The map, with the status line below it.
    QWidget* map = FEditor->Widget();
    // The map becomes a child of the panel, and the stretch of 1 gives it the height the other
    // rows leave.
    map->setParent(this);
    layout->addWidget(map, 1);
    StatusBar = new QLabel(this);
    StatusBar->setObjectName(QStringLiteral("StatusBar"));
    layout->addWidget(StatusBar);

    FEditor->OnMousePosition = [this](const QString& AText) { StatusBar->setText(AText); };
    FEditor->OnGeometryModeChanged = [this] { EditorGeometryModeChanged(); };
    // This can be reached from within event handling, and Qt does not support exceptions passing
    // through it, so the error is shown here. PostDataEdit has no such catch and leaves its errors
    // to its caller.
    FEditor->OnGeometryChanged = [this] {
        try {
            EditorGeometryChanged();
        } catch (const EQuarvoError& e) {
            ShowMessageDlg(e.Message(), QString(), mtError);
        }
    };
    // Kept for the panel and not per object, which lets SetupEdits give the next object the same
    // zoom.
    FEditor->OnZoomChanged = [this] { FLastZoom = FEditor->GetZoom(); };
    // The handler is looked up at each call, so OnActivateGeometryEditor may also be set after
    // SetupControls.
    FEditor->OnActivate = [this](QObject* ASender) {
        if (OnActivateGeometryEditor) OnActivateGeometryEditor(ASender);
    };
    FEditor->LoadDisplaySettings(GeometryEditorRegistryKey, GeometryEditorRegistryValue);
    FEditor->ApplyDisplaySettings();
    SetHints();
    // No object is set yet, so FGeometryTypes is 0 and the four kinds start disabled.
    BuildShapePatternMenu();
}

// Also fills the texts of the two unit items, which were created empty. LanguageChanged runs it
// again for the new language.
void TQuarvoGeometrieEditorPanel::SetHints()
{
    BtnWholeMap->setToolTip(GetResString(4855));
    BtnZoom->setToolTip(GetResString(1382));
    BtnMove->setToolTip(GetResString(2967));
    BtnDraw->setToolTip(GetResString(1179));
    BtnModify->setToolTip(GetResString(2138));
    BtnDelete->setToolTip(GetResString(1086));
    cbGeometryMode->setToolTip(GetResString(3784));
    cbUnitsScaleControl->setToolTip(GetResString(21154));
    const QList<QAction*> units = PopUpMenuUnitsScaleControl->actions();
    units[0]->setText(GetResString(8600));
    units[1]->setText(GetResString(8617));
    ButtonShapeProperties->setToolTip(GetResString(2416));
}

bool TQuarvoGeometrieEditorPanel::ParentShown() const
{
    // isVisible needs the parent and its ancestors to be shown, so a panel on a hidden page does
    // not count as shown.
    return parentWidget() && parentWidget()->isVisible();
}

int TQuarvoGeometrieEditorPanel::ObjectEPSG() const
{
    // 0 stands for no system; PostDataEdit and EditorGeometryChanged test for it and then store
    // the editor's code.
    return FQuarvoObject ? FQuarvoObject->GENDATA_GetEPSG() : 0;
}

// The object is kept as a raw pointer and has to live for as long as the panel works with it.
void TQuarvoGeometrieEditorPanel::SetupEdits(TYClass_QuarvoEditObject* AQuarvoObject)
{
    FQuarvoObject = AQuarvoObject;
    SetupGeometry();
    UpdateRefreshButton();
    // Set after the geometry, so that the kept zoom applies to the new map content.
    if (!std::isnan(FLastZoom)) FEditor->SetZoom(FLastZoom);
}

// Works out mode, geometry text and allowed kinds from the current object. The guard lasts to the
// end, so change reports during the set-up are not written back as drawings.
void TQuarvoGeometrieEditorPanel::SetupGeometry()
{
    const TInSetup setup(FInSetup);
    // Both describe the previous object, and the table pointer could otherwise outlive it.
    FGeometryTypes = 0;
    FEGISTable = nullptr;
    QString wkt;
    const TYClass_TableStructure* structure =
        FQuarvoObject ? FQuarvoObject->TABLES_FindDataStructure(kGeometryTableType) : nullptr;
    FGeometryTableMode = structure != nullptr;
    if (!FQuarvoObject) {
        FEditor->Setup(QString(), false);
        return;
    }
    if (FGeometryTableMode) {
        FEGISTable = FQuarvoObject->TABLES_FindTableByType(kGeometryTableType);
        // Without a table, a record or the GEOWKT field the text stays empty and the map blank.
        if (FEGISTable && FEGISTable->GetRecordCount() > 0) {
            const int field = FEGISTable->FindFieldIndex(QStringLiteral("GEOWKT"));
            wkt = field >= 0 ? FEGISTable->GetRecord(0)->GetValue(field) : QString();
        }
        // The allowed kinds come from the object type's definition, not from the object's own
        // structure. Without a definition the 0 disables all of them.
        const TYClass_TableStructure* core =
            FQuarvoObject->QuarvoObjectDefinitions()->FindDefinitionsCoreStructure(
                structure->GetStructureDescriptor());
        FGeometryTypes = core ? core->GetDescription()->Tab_ExtOptions()->GetSupportedGeometries() : 0;
    } else {
        const double x = FQuarvoObject->GENDATA_GetX();
        const double y = FQuarvoObject->GENDATA_GetY();
        // The text is empty for a missing position: the tests expect X 0 with Y 5600000, or two
        // empty fields, to draw nothing. The row still shows the object's own numbers,
        // unconverted.
        wkt = QuarvoPointWKT(x, y);
        FGeometryTypes = GeometryModeBit(gmPoint);
        ShowCoordinate(*EditXCoord, x);
        ShowCoordinate(*EditYCoord, y);
        BtnEdit_EPSG->setText(QString::number(ObjectEPSG()));
    }
    // From the object's system into the editor's, so a point in 25832 is converted for a map in
    // 31467. An empty text skips the conversion.
    if (!wkt.isEmpty()) wkt = CoordConvertGeometry(wkt, ObjectEPSG(), FEditor->GetEPSG());
    PanelCoordinateEdits->setVisible(!FGeometryTableMode);
    FEditor->SetSupportedGeometries(FGeometryTypes);
    // Rebuilding drops the check marks, so it comes before Setup: a mode the editor reports from
    // there has to find the new items.
    BuildShapePatternMenu();
    FEditor->Setup(wkt, false);
}

void TQuarvoGeometrieEditorPanel::BuildShapePatternMenu()
{
    // clear deletes the old actions, so pointers to items taken before a rebuild are no longer
    // valid.
    PopUpMenuShapePattern->clear();
    FCheckedPattern = -1;
    for (const TShapePattern& p : kShapePatterns) {
        QAction* item = PopUpMenuShapePattern->addAction(QuarvoGlyphPairIcon(p.Image), GetResString(p.Text));
        item->setData(p.Tag);
        item->setCheckable(true);
        // With line and polygon supported, tags 1 and 3 are enabled and tags 0 and 2 are not.
        item->setEnabled((FGeometryTypes & GeometryModeBit(p.Mode)) != 0);
        connect(item, &QAction::triggered, this, [this, tag = p.Tag] { ShapePatternClick(tag); });
    }
}

void TQuarvoGeometrieEditorPanel::CheckShapePattern(int ATag)
{
    // The items are in no action group, so this method keeps at most one checked. setChecked does
    // not emit triggered, so it cannot start ShapePatternClick again.
    FCheckedPattern = ATag;
    for (QAction* a : PopUpMenuShapePattern->actions())
        a->setChecked(a->data().toInt() == ATag);
}

void TQuarvoGeometrieEditorPanel::ShapePatternClick(int ATag)
{
    // Qt toggles an item before this runs, so the menu no longer tells what was checked;
    // FCheckedPattern does. After a rebuild it is -1, and the first pick of a kind asks.
    const bool wasChecked = FCheckedPattern == ATag;
    if (!wasChecked && !AskYesNo(10800)) {
        // With line checked, a refused click on polygon has left both items checked; passing the
        // old tag 1 takes the mark off polygon.
        CheckShapePattern(FCheckedPattern);
        return;
    }
    const TShapePattern& pattern = PatternOfTag(ATag);
    cbGeometryMode->setIcon(QuarvoGlyphPairIcon(pattern.Image));
    // A geometry of the old kind goes before the mode changes; picking the checked kind again
    // keeps it.
    if (!wasChecked) FEditor->ClearLayer();
    FEditor->SetGeometryMode(pattern.Mode);
    // Needed for the kind already checked as well, because the click has just unchecked it.
    CheckShapePattern(ATag);
}

// The editor has already switched, so only the icon and the check mark follow; nothing is asked or
// cleared.
void TQuarvoGeometrieEditorPanel::EditorGeometryModeChanged()
{
    const TShapePattern& pattern = PatternOfMode(FEditor->GeometryMode());
    cbGeometryMode->setIcon(QuarvoGlyphPairIcon(pattern.Image));
    CheckShapePattern(pattern.Tag);
}

bool TQuarvoGeometrieEditorPanel::eventFilter(QObject* AWatched, QEvent* AEvent)
{
    if ((AWatched == EditXCoord || AWatched == EditYCoord) && AEvent->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(AEvent)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            UpdatePreviewAndQuarvoObject();
            // Returning true stops the key here, so it cannot also press a dialog's default
            // button.
            return true;
        }
    }
    return TQuarvoPanel::eventFilter(AWatched, AEvent);
}

void TQuarvoGeometrieEditorPanel::ModeButtonClick(QAction* AButton)
{
    // A click can release the pressed button, and triggered fires for that too. A release starts
    // nothing.
    if (!AButton->isChecked()) return;
    if (AButton == BtnWholeMap) {
        FEditor->FullExtent();
        FEditor->SetViewerMode(gvmSelect);
    } else if (AButton == BtnZoom) {
        FEditor->SetViewerMode(gvmZoom);
    } else if (AButton == BtnMove) {
        FEditor->SetViewerMode(gvmDrag);
    } else if (AButton == BtnDraw) {
        FEditor->SetEditMode(emNew);
        FEditor->SetViewerMode(gvmSelect);
    } else if (AButton == BtnModify) {
        FEditor->SetViewerMode(gvmSelect);
        FEditor->SetEditMode(emModify);
    } else if (AButton == BtnDelete) {
        DeleteClick();
    }
}

void TQuarvoGeometrieEditorPanel::DeleteClick()
{
    // SetInputEnabled(false) may release the button while the question is open, so it is checked
    // again after the answer.
    if (!AskYesNo(10801) || !BtnDelete->isChecked()) return;
    FEditor->ClearLayer();
    FEditor->SetViewerMode(gvmSelect);
}

void TQuarvoGeometrieEditorPanel::ScaleUnitClick(int ATag)
{
    // The click has toggled its own item, and a click on the current unit would leave none
    // checked. Both are cleared, then the chosen one is set.
    for (QAction* a : PopUpMenuUnitsScaleControl->actions())
        a->setChecked(false);
    FEditor->SetScaleUnit(ATag == 0 ? GeoScaleUnitMetric : GeoScaleUnitUSCustomary);
    PopUpMenuUnitsScaleControl->actions()[ATag == 0 ? 0 : 1]->setChecked(true);
}

void TQuarvoGeometrieEditorPanel::ShowDisplayOptions()
{
    FEditor->EditDisplaySettings(QCursor::pos(), MessageHandler);
    // The click has pressed the checkable button, so it is released when the settings call
    // returns.
    ButtonShapeProperties->setChecked(false);
}

// Writes the map's geometry in the object's system. Nothing happens without an object, with the
// parent hidden or with an unmodified editor.
void TQuarvoGeometrieEditorPanel::PostDataEdit()
{
    if (!FQuarvoObject || !ParentShown() || !FEditor->Modified()) return;
    const int objectEPSG = ObjectEPSG();
    const int editorEPSG = FEditor->GetEPSG();
    if (FGeometryTableMode) {
        // Converted before the table is created or changed, so an error raised here leaves the
        // object as it was.
        const QString wkt = CoordConvertGeometry(FEditor->GetWKTString(), editorEPSG, objectEPSG);
        const TYClass_TableStructure* structure = FQuarvoObject->TABLES_FindDataStructure(kGeometryTableType);
        if (!structure) return;
        // The table is created by the first post that needs it. Record 0 is the one written, so
        // later posts replace its geometry instead of adding records.
        if (!FEGISTable) FEGISTable = FQuarvoObject->TABLES_CreateObjectTable(*structure);
        if (!FEGISTable) return;
        TYClass_Record* record = nullptr;
        if (FEGISTable->GetRecordCount() > 0) {
            record = FEGISTable->GetRecord(0);
            record->SetRecordState(trst_update);
        } else {
            record = FEGISTable->AppendObjectRecord(false);
            record->SetRecordState(trst_new);
        }
        // Holds the converted text, in the object's system, as it goes into GEOWKT.
        FBufferedWKT = wkt;
        const int field = FEGISTable->FindFieldIndex(QStringLiteral("GEOWKT"));
        if (field >= 0) record->SetValue(field, wkt);
        FEGISTable->TableData()->WasUpdateC = true;
    } else {
        const QString drawn = FEditor->GetWKTString();
        // An empty drawing leaves the object's coordinates as they are.
        if (!drawn.isEmpty()) {
            const QString wkt = CoordConvertGeometry(drawn, editorEPSG, objectEPSG);
            double x = 0, y = 0;
            // Thrown before the setters, so a line in point mode changes neither coordinate. The
            // message gets at most 80 characters of the text.
            if (!WKTPointToPointF(wkt, x, y)) throw EQuarvoError::CreateResFmt(20990, {wkt.left(80)});
            FQuarvoObject->GENDATA_SetFieldContentReal(QStringLiteral("XCOORD"), true, x);
            FQuarvoObject->GENDATA_SetFieldContentReal(QStringLiteral("YCOORD"), true, y);
        }
    }
    // Coordinates need a system to mean anything. For an object with code 0 the test expects
    // POINT(500000 5600000) to arrive unchanged, so the editor's code is stored with it. A code
    // already there is kept.
    if (objectEPSG == 0)
        FQuarvoObject->GENDATA_SetFieldContentInteger(QStringLiteral("EPSG"), editorEPSG, true);
}

// The numbers of the row are in the system of the row's code, so they go into the object
// unconverted; only the text for the map is converted.
void TQuarvoGeometrieEditorPanel::UpdatePreviewAndQuarvoObject()
{
    if (!FQuarvoObject) return;
    const double x = EditXCoord->Value();
    const double y = EditYCoord->Value();
    // Text that is not a number gives 0.
    const int epsg = BtnEdit_EPSG->text().trimmed().toInt();
    // This setter takes its flag before the value, the integer one after it.
    FQuarvoObject->GENDATA_SetFieldContentReal(QStringLiteral("XCOORD"), true, x);
    FQuarvoObject->GENDATA_SetFieldContentReal(QStringLiteral("YCOORD"), true, y);
    FQuarvoObject->GENDATA_SetFieldContentInteger(QStringLiteral("EPSG"), epsg, true);
    QString wkt = QuarvoPointWKT(x, y);
    if (!wkt.isEmpty()) wkt = CoordConvertGeometry(wkt, epsg, FEditor->GetEPSG());
    {
        // Without the guard a change report from Setup would run EditorGeometryChanged and replace
        // the typed numbers with ones converted to the editor's system and back.
        const TInSetup setup(FInSetup);
        FEditor->Setup(wkt, true);
    }
    UpdateRefreshButton();
    if (OnCoordinateChanged) OnCoordinateChanged(this, x, y, epsg);
}

// Reads the object and writes nothing into it. OnCoordinateChanged is not called either, so this
// can answer an outside change without setting off another round.
void TQuarvoGeometrieEditorPanel::UpdateCoordinatesByQuarvoObject()
{
    if (!FQuarvoObject) return;
    const TInSetup setup(FInSetup);
    QString wkt;
    if (FGeometryTableMode) {
        // The stored geometry is in the object's system: the drawing follows
        // a change of "EPSG" from it, not from what the map shows already.
        FEGISTable = FQuarvoObject->TABLES_FindTableByType(kGeometryTableType);
        if (FEGISTable && FEGISTable->GetRecordCount() > 0) {
            const int field = FEGISTable->FindFieldIndex(QStringLiteral("GEOWKT"));
            wkt = field >= 0 ? FEGISTable->GetRecord(0)->GetValue(field) : QString();
        }
    } else {
        wkt = QuarvoPointWKT(FQuarvoObject->GENDATA_GetX(), FQuarvoObject->GENDATA_GetY());
    }
    if (!wkt.isEmpty()) wkt = CoordConvertGeometry(wkt, ObjectEPSG(), FEditor->GetEPSG());
    // True goes with an update of the object already shown; SetupGeometry passes false for a newly
    // set one.
    FEditor->Setup(wkt, true);
    UpdateRefreshButton();
}

void TQuarvoGeometrieEditorPanel::EditorGeometryChanged()
{
    // Reports caused by the panel's own set-up are dropped, and a table geometry is left to
    // PostDataEdit.
    if (FInSetup || !FQuarvoObject || FGeometryTableMode) return;
    const QString drawn = FEditor->GetWKTString();
    if (FEditor->GeometryMode() != gmPoint || drawn.isEmpty()) return;
    const int editorEPSG = FEditor->GetEPSG();
    // On a map in 31467, a point drawn for a 25832 object is converted to 25832. For an object
    // with code 0 the target is 31467 itself, and the object receives that code below.
    const int target = ObjectEPSG() != 0 ? ObjectEPSG() : editorEPSG;
    const QString wkt = CoordConvertGeometry(drawn, editorEPSG, target);
    double x = 0, y = 0;
    // The OnGeometryChanged handler catches this and shows it; row and object are still unchanged
    // here.
    if (!WKTPointToPointF(wkt, x, y)) throw EQuarvoError::CreateResFmt(20990, {wkt.left(80)});
    {
        // The row is filled before the object, so the button is judged once, at the end, when both
        // agree.
        const TInSetup setup(FInSetup);
        EditXCoord->SetValue(x);
        EditYCoord->SetValue(y);
        BtnEdit_EPSG->setText(QString::number(target));
    }
    FQuarvoObject->GENDATA_SetFieldContentReal(QStringLiteral("XCOORD"), true, x);
    FQuarvoObject->GENDATA_SetFieldContentReal(QStringLiteral("YCOORD"), true, y);
    FQuarvoObject->GENDATA_SetFieldContentInteger(QStringLiteral("EPSG"), target, true);
    UpdateRefreshButton();
    // Listeners run last and find object, row and button in their new state.
    if (OnCoordinateChanged) OnCoordinateChanged(this, x, y, target);
}

// Changes the code in the row and reports it, but does not itself write the object's EPSG field; a
// code that differs from the object's enables the refresh button.
void TQuarvoGeometrieEditorPanel::ChooseCoordSystem()
{
    TDlgSelectEPSGCode dialog(this);
    QList<TQuarvoCoordSystemEntry> systems, user;
    // Without services the dialog still opens, with both lists empty; without a config just the
    // user's list is empty.
    if (const IQuarvoEditCoordinateServices* services = QuarvoEditCoordinateServices()) {
        systems = services->GetCoordSystemCatalogue();
        if (const TYClass_QuarvoConfig* config = QuarvoConfig())
            user = UserCoordSystems(*services, config->ConfigSystem()->ConfigFolder());
    }
    dialog.Prepare(systems, user, BtnEdit_EPSG->text().trimmed().toInt());
    dialog.Check_DoNotShowAgain->hide();
    if (dialog.exec() != QDialog::Accepted) return;
    BtnEdit_EPSG->setText(QString::number(dialog.EPSGCode()));
    UpdateRefreshButton();
    if (OnCoordinateChanged)
        OnCoordinateChanged(this, EditXCoord->Value(), EditYCoord->Value(), dialog.EPSGCode());
}

void TQuarvoGeometrieEditorPanel::UpdateRefreshButton()
{
    // isHidden is true when the row was hidden explicitly, as in table mode. isVisible would also
    // be false while the window is not shown yet, and the button would then miss its first update.
    if (!PanelCoordinateEdits || PanelCoordinateEdits->isHidden() || !BtnRefreshMap) return;
    bool codeOk = false;
    const int code = BtnEdit_EPSG->text().trimmed().toInt(&codeOk);
    if (!FQuarvoObject) {
        BtnRefreshMap->setEnabled(false);
        return;
    }
    const double x = FQuarvoObject->GENDATA_GetX();
    const double y = FQuarvoObject->GENDATA_GetY();
    // A missing coordinate or an unreadable code cannot match the row, so the refresh is offered.
    if (std::isnan(x) || std::isnan(y) || !codeOk) {
        BtnRefreshMap->setEnabled(true);
        return;
    }
    // Compared exactly: with 500000 in the object, 500123.25 in the row enables the button, and
    // after the refresh both are equal again.
    BtnRefreshMap->setEnabled(EditXCoord->Value() != x || EditYCoord->Value() != y || code != ObjectEPSG());
}

// Switches the controls that change the geometry; whole map, zoom and move stay usable. Before
// SetupControls there are no controls and just the flag is kept.
void TQuarvoGeometrieEditorPanel::SetInputEnabled(bool AValue)
{
    FInputEnabled = AValue;
    if (FToolBarForButtons) {
        for (QAction* a : {BtnModify, BtnDelete, BtnDraw})
            a->setEnabled(AValue);
        cbGeometryMode->setEnabled(AValue);
        if (!AValue) {
            // Takes the editor out of drawing or modifying, which the disabled buttons could no
            // longer do.
            FEditor->SetEditMode(emEmpty);
            for (QAction* a : FModeGroup->actions())
                a->setChecked(false);
        }
    }
    if (EditXCoord) {
        EditXCoord->setEnabled(AValue);
        EditYCoord->setEnabled(AValue);
        BtnEdit_EPSG->setEnabled(AValue);
        BtnEdit_EPSGButton->setEnabled(AValue);
    }
}

void TQuarvoGeometrieEditorPanel::LanguageChanged()
{
    // SetHints uses the controls without checking them, so they have to exist.
    if (!ParentShown() || !FToolBarForButtons) return;
    SetHints();
    BuildShapePatternMenu();
}

void TQuarvoGeometrieEditorPanel::UpdateDisplaySettings()
{
    if (ParentShown()) FEditor->ApplyDisplaySettings();
}
