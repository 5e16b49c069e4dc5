/*
 * Builds the frames in which a user edits the map behaviour settings, one frame for each group of
 * settings. In each frame the constructor creates the controls and connects their signals, an
 * accessor casts the bound FPropQuarvo to the settings type, FillEdits copies the settings into
 * the controls, and the signal handlers copy user input back. The handlers store a value only
 * while FInSetup is false and the accessor yields an object, so filling the controls does not
 * count as input. Some handlers also call PropertyChange after the setter, while others only store
 * the value. Help mode shows sample values under InSetupGuard, which keeps them out of the bound
 * object.
 */
#include "ui/maps/frames/FRM_RUZA_Behavior.h"

#include "core/TY_Resources.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "gis/kernel/TGisLayer.h"
#include "gis/kernel/TGisLayerFactory.h"
#include "gis/maps/TYClass_RUZA_Behavior.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/edits/TQuarvoEdit.h"
#include "ui/framework/filedialogs/QuarvoFileDialogs.h"
#include "ui/framework/frames/Y3SimpleFrames.h"
#include "ui/graphics/basic/TQuarvoGDIComboBox.h"
#include "ui/maps/frames/MapFrameSupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QRadioButton>
#include <QSpinBox>

QUARVO_FRAME_IMPL(TYFRM_RUZA_Behavior)
QUARVO_FRAME_IMPL(TYFRM_RUZA_BehaviorSelection)
QUARVO_FRAME_IMPL(TYFRM_RUZA_BehaviorSearchMarker)
QUARVO_FRAME_IMPL(TYFRM_RUZA_BehaviorOvrelSubMap)
QUARVO_FRAME_IMPL(TYFRM_RUZA_BehaviorQuickSearch)
QUARVO_FRAME_IMPL(TYFRM_RUZA_BehaviorScaleOptions)

namespace {

// A colour combo of the standard colour table after a label.
TQuarvoGDIComboBox* BehaviorColorBox(TMapFrameRows& Rows, const char* Name)
{
    auto* label = new TQuarvoLabel(Rows.Panel());
    label->setObjectName(QStringLiteral("LB_Color"));
    label->setText(GetResStringColon(1031));
    // The label starts 3 pixels lower than the box, so its 18 pixels sit roughly in the middle of
    // the box's 22.
    label->setGeometry(8, Rows.Y() + 3, 120, 18);
    auto* box = new TQuarvoGDIComboBox(Rows.Panel());
    box->setObjectName(QLatin1String(Name));
    box->SetGDIStyle(sbsColor);
    box->setGeometry(130, Rows.Y(), 160, 22);
    // The box takes 22 pixels and leaves a gap of 6, so a box at Y 0 puts the next row at 28.
    // Without the skip the next row would be laid over this one.
    Rows.Skip(28);
    return box;
}

// The third entry of the colour table, as the help pictures show it.
void BehaviorHelpColor(TQuarvoGDIComboBox* Box)
{
    if (Box->count() > 3) Box->setCurrentIndex(3);
}

}  // namespace

// ---- Behaviour ----------------------------------------------------------------------------------

TYFRM_RUZA_Behavior::TYFRM_RUZA_Behavior(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, 400, 100);
    TMapFrameRows rows(panel, 400);
    CB_ShowScalebar = rows.Check("CB_ShowScalebar", 8145);
    CB_AntiAlias = rows.Check("CB_AntiAlias", 8170);
    CB_FlashOnYOMHit = rows.Check("CB_FlashOnYOMHit", 8175);
    // The setter runs before PropertyChange, so whoever reacts to the change reads the new value.
    connect(CB_ShowScalebar, &QCheckBox::toggled, this, [this](bool On) {
        if (FInSetup || !Behavior()) return;
        Behavior()->SetShowScalebar(On);
        PropertyChange(308);
    });
    // This switch and the flash switch below store their value without calling PropertyChange.
    connect(CB_AntiAlias, &QCheckBox::toggled, this, [this](bool On) {
        if (!FInSetup && Behavior()) Behavior()->SetAntiAliasing(On);
    });
    connect(CB_FlashOnYOMHit, &QCheckBox::toggled, this, [this](bool On) {
        if (!FInSetup && Behavior()) Behavior()->SetFlashOnYOMHit(On);
    });
}

// The result can be null, for instance while nothing is bound, so the handlers and FillEdits test
// it before use.
TYClass_RUZA_Behavior* TYFRM_RUZA_Behavior::Behavior() const
{
    return QuarvoCast<TYClass_RUZA_Behavior>(FPropQuarvo);
}

// Without a bound object the boxes keep what they showed before.
void TYFRM_RUZA_Behavior::FillEdits()
{
    const TYClass_RUZA_Behavior* behavior = Behavior();
    if (!behavior) return;
    CB_ShowScalebar->setChecked(behavior->ShowScalebar());
    CB_AntiAlias->setChecked(behavior->AntiAliasing());
    CB_FlashOnYOMHit->setChecked(behavior->FlashOnYOMHit());
}

void TYFRM_RUZA_Behavior::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    // The guard has to surround setChecked: its toggled signal would otherwise switch on the scale
    // bar of the object that is bound.
    InSetupGuard([this] { CB_ShowScalebar->setChecked(true); });
}

// ---- Selection ----------------------------------------------------------------------------------

TYFRM_RUZA_BehaviorSelection::TYFRM_RUZA_BehaviorSelection(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, 400, 100);
    TMapFrameRows rows(panel, 400, 122);
    CB_SelectableLayers = rows.Combo("CB_SelectableLayers", MapFrameCaption(4956), &LB_SelectIn);
    LB_SelectIn->setObjectName(QStringLiteral("LB_SelectIn"));
    QStringList targets;
    TYClass_RUZA_BehaviorSelection::FillSelectionTargets(targets);
    // The order of this list matters, because FillEdits selects an entry by the number
    // GetCurrentTargetModeIndex returns.
    CB_SelectableLayers->addItems(targets);
    ColorBox = BehaviorColorBox(rows, "ColorBox");
    Check_SelectionOutlineOnly = rows.Check("Check_SelectionOutlineOnly", 5036);
    // Writing goes by the entry's text while FillEdits reads by index. The texts from
    // FillSelectionTargets must therefore be ones that GetTargetModeEnumByName recognises, and in
    // the order of the index.
    connect(CB_SelectableLayers, &QComboBox::currentTextChanged, this, [this](const QString& Text) {
        if (!FInSetup && Selection())
            Selection()->SetTargetMode(TYClass_RUZA_BehaviorSelection::GetTargetModeEnumByName(Text));
    });
    // GDISelect carries no colour into the handler, so the handler reads it from the box. The cast
    // to qint32 matches the cast to TWinColor in FillEdits, which takes the stored number back.
    connect(ColorBox, &TQuarvoGDIComboBox::GDISelect, this, [this] {
        if (FInSetup || !Selection()) return;
        Selection()->SetColor(qint32(ColorBox->GDIColor()));
        PropertyChange(308);
    });
    connect(Check_SelectionOutlineOnly, &QCheckBox::toggled, this, [this](bool On) {
        if (FInSetup || !Selection()) return;
        Selection()->SetShowOnlySelectionOutline(On);
        PropertyChange(308);
    });
}

TYClass_RUZA_BehaviorSelection* TYFRM_RUZA_BehaviorSelection::Selection() const
{
    return QuarvoCast<TYClass_RUZA_BehaviorSelection>(FPropQuarvo);
}

// The target is set by index, which still emits currentTextChanged when the entry changes; the
// FInSetup test in that handler is what stops a write back.
void TYFRM_RUZA_BehaviorSelection::FillEdits()
{
    const TYClass_RUZA_BehaviorSelection* selection = Selection();
    if (!selection) return;
    CB_SelectableLayers->setCurrentIndex(selection->GetCurrentTargetModeIndex());
    ColorBox->SetGDIColor(TWinColor(selection->Color()));
    Check_SelectionOutlineOnly->setChecked(selection->ShowOnlySelectionOutline());
}

void TYFRM_RUZA_BehaviorSelection::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    InSetupGuard([this] { BehaviorHelpColor(ColorBox); });
}

// ---- Search marker ------------------------------------------------------------------------------

TYFRM_RUZA_BehaviorSearchMarker::TYFRM_RUZA_BehaviorSearchMarker(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, 400, 40);
    TMapFrameRows rows(panel, 400);
    ColorBox = BehaviorColorBox(rows, "ColorBox");
    // Unlike the selection colour, the marker colour is stored without a PropertyChange call.
    connect(ColorBox, &TQuarvoGDIComboBox::GDISelect, this, [this] {
        if (!FInSetup && Marker()) Marker()->SetCrossColor(qint32(ColorBox->GDIColor()));
    });
}

TYClass_RUZA_BehaviorSearchMarker* TYFRM_RUZA_BehaviorSearchMarker::Marker() const
{
    return QuarvoCast<TYClass_RUZA_BehaviorSearchMarker>(FPropQuarvo);
}

void TYFRM_RUZA_BehaviorSearchMarker::FillEdits()
{
    if (const TYClass_RUZA_BehaviorSearchMarker* marker = Marker())
        ColorBox->SetGDIColor(TWinColor(marker->CrossColor()));
}

void TYFRM_RUZA_BehaviorSearchMarker::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    InSetupGuard([this] { BehaviorHelpColor(ColorBox); });
}

// ---- Object maps --------------------------------------------------------------------------------

TYFRM_RUZA_BehaviorOvrelSubMap::TYFRM_RUZA_BehaviorOvrelSubMap(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, 460, 100);
    TMapFrameRows rows(panel, 460, 170);
    BtnEdit_SourceFolder = rows.ButtonEdit("BtnEdit_SourceFolder", MapFrameCaption(5785));
    BtnEdit_MappingFile = rows.ButtonEdit("BtnEdit_MappingFile", MapFrameCaption(3827));
    CB_MappingField = rows.Combo("CB_MappingField", MapFrameCaption(5023));
    // The box starts disabled because it has no entries yet; FillMappingFields enables it once a
    // file has been opened.
    CB_MappingField->setEnabled(false);

    // Typed text is stored as it stands at each change, with no check that the folder exists.
    connect(BtnEdit_SourceFolder, &QLineEdit::textChanged, this, [this](const QString& Text) {
        if (!FInSetup && SubMap()) SubMap()->SetSourceFolder(Text);
    });
    // The dialog result goes into the edit, not straight into the settings. The edit's textChanged
    // handler then stores it, so browsing and typing share one path.
    connect(BtnEdit_SourceFolder, &TQuarvoButtonEdit::ButtonClick, this, [this] {
        QString folder = BtnEdit_SourceFolder->text();
        if (SelectFolder(GetResString(1658), folder, QStringLiteral("RUZASubMaps")))
            BtnEdit_SourceFolder->setText(QDir::toNativeSeparators(folder));
    });
    // The new file name is stored first, then the field list is rebuilt from it. This runs at each
    // change of the text, so it also runs for names that are only half typed.
    connect(BtnEdit_MappingFile, &QLineEdit::textChanged, this, [this](const QString& Text) {
        if (FInSetup || !SubMap()) return;
        SubMap()->SetMappingShape(Text);
        FillMappingFields();
    });
    connect(BtnEdit_MappingFile, &TQuarvoButtonEdit::ButtonClick, this, [this] {
        QString file = BtnEdit_MappingFile->text();
        if (ExecuteOpenDialog(GetResString(5756), file, QStringLiteral("RUZASubMaps")))
            BtnEdit_MappingFile->setText(file);
    });
    // Rebuilding the list changes the current text as well, so this handler relies on the guard in
    // FillMappingFields to keep the stored field from being overwritten.
    connect(CB_MappingField, &QComboBox::currentTextChanged, this, [this](const QString& Text) {
        if (!FInSetup && SubMap()) SubMap()->SetMappingField(Text);
    });
}

TYClass_RUZA_BehaviorOvrelSubMap* TYFRM_RUZA_BehaviorOvrelSubMap::SubMap() const
{
    return QuarvoCast<TYClass_RUZA_BehaviorOvrelSubMap>(FPropQuarvo);
}

void TYFRM_RUZA_BehaviorOvrelSubMap::FillMappingFields()
{
    // Clearing and adding entries both emit currentTextChanged. Without the guard, clear() would
    // store an empty mapping field and the first added entry would then be stored as the user's
    // choice.
    InSetupGuard([this] {
        // Emptying and disabling come first so that each early return below leaves the box in that
        // state.
        CB_MappingField->clear();
        CB_MappingField->setEnabled(false);
        const QString file = BtnEdit_MappingFile->text().trimmed();
        // Half-typed names and folders end here, which spares an attempt to open them at each
        // keystroke.
        if (file.isEmpty() || !QFileInfo(file).isFile()) return;
        // The layer is needed only for reading the names; the pointer releases it when the lambda
        // ends, also on an early return.
        std::unique_ptr<TGisVectorLayer> layer;
        try {
            layer = TGisLayerFactory::OpenVector(file);
        } catch (...) {
            return;  // a file that does not open lists nothing
        }
        if (!layer) return;
        for (int i = 0; i < layer->FieldCount(); ++i)
            CB_MappingField->addItem(layer->FieldName(i));
        CB_MappingField->setEnabled(true);
        // The first entry added to an empty combo box becomes current by itself, so the index must
        // be set even when nothing matches. With the fields ID and SHEET and a stored SHEET,
        // findText gives 1. A stored name that is not in the list gives -1, which shows no
        // selection and leaves the stored name alone.
        CB_MappingField->setCurrentIndex(SubMap() ? CB_MappingField->findText(SubMap()->MappingField()) : -1);
    });
}

void TYFRM_RUZA_BehaviorOvrelSubMap::FillEdits()
{
    const TYClass_RUZA_BehaviorOvrelSubMap* subMap = SubMap();
    if (!subMap) return;
    BtnEdit_SourceFolder->setText(subMap->SourceFolder());
    BtnEdit_MappingFile->setText(subMap->MappingShape());
    // Called explicitly because the textChanged handler returns early during setup and would not
    // rebuild the list.
    FillMappingFields();
}

void TYFRM_RUZA_BehaviorOvrelSubMap::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    // Under the guard the file edit's handler returns before FillMappingFields, so the sample path
    // is not looked up on disk.
    InSetupGuard([this] {
        BtnEdit_SourceFolder->setText(QStringLiteral("N:\\referenced images"));
        BtnEdit_MappingFile->setText(QStringLiteral("N:\\referenced images\\InfoShape.shp"));
    });
}

// ---- Quick search reaction ----------------------------------------------------------------------

TYFRM_RUZA_BehaviorQuickSearch::TYFRM_RUZA_BehaviorQuickSearch(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, 400, 110);
    TMapFrameRows rows(panel, 400, 120);
    CB_UseFlash = rows.Check("CB_UseFlash", 8167);
    CB_UseSelect = rows.Check("CB_UseSelect", 8168);
    CB_UseZoom = rows.Check("CB_UseZoom", 8169);
    // The range 0 to 255 is that of a quint8, so the cast in the valueChanged handler loses
    // nothing.
    Spin_ZoomLevel = rows.Spin("Spin_ZoomLevel", MapFrameCaption(8166), 0, 255);
    connect(CB_UseFlash, &QCheckBox::toggled, this, [this](bool On) {
        if (!FInSetup && QuickSearch()) QuickSearch()->SetUseFlash(On);
    });
    connect(CB_UseSelect, &QCheckBox::toggled, this, [this](bool On) {
        if (!FInSetup && QuickSearch()) QuickSearch()->SetUseSelect(On);
    });
    connect(CB_UseZoom, &QCheckBox::toggled, this, [this](bool On) {
        // This stands before the FInSetup test on purpose: the spin box must follow the check box
        // also when code sets it, as help mode does.
        Spin_ZoomLevel->setEnabled(On);
        if (!FInSetup && QuickSearch()) QuickSearch()->SetUseZoom(On);
    });
    connect(Spin_ZoomLevel, &QSpinBox::valueChanged, this, [this](int Value) {
        if (!FInSetup && QuickSearch()) QuickSearch()->SetZoomPercent(quint8(Value));
    });
}

TYClass_RUZA_BehaviorQuickSearch* TYFRM_RUZA_BehaviorQuickSearch::QuickSearch() const
{
    return QuarvoCast<TYClass_RUZA_BehaviorQuickSearch>(FPropQuarvo);
}

void TYFRM_RUZA_BehaviorQuickSearch::FillEdits()
{
    const TYClass_RUZA_BehaviorQuickSearch* search = QuickSearch();
    if (!search) return;
    CB_UseFlash->setChecked(search->UseFlash());
    CB_UseSelect->setChecked(search->UseSelect());
    CB_UseZoom->setChecked(search->UseZoom());
    Spin_ZoomLevel->setValue(search->ZoomPercent());
    // Needed besides the toggled handler, because Qt emits toggled only on a change. If the box is
    // already unchecked and UseZoom is false, setChecked(false) emits nothing and the spin box
    // would stay enabled.
    Spin_ZoomLevel->setEnabled(search->UseZoom());
}

void TYFRM_RUZA_BehaviorQuickSearch::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    InSetupGuard([this] {
        CB_UseFlash->setChecked(true);
        CB_UseSelect->setChecked(false);
        CB_UseZoom->setChecked(true);
        Spin_ZoomLevel->setValue(75);
    });
}

// ---- Unit system --------------------------------------------------------------------------------

TYFRM_RUZA_BehaviorScaleOptions::TYFRM_RUZA_BehaviorScaleOptions(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, 400, 110);
    TMapFrameRows rows(panel, 400);
    LB_UnitSystem = rows.Label("LB_UnitSystem", 8621);
    RB_UseMapSystem = rows.Radio("RB_UseMapSystem", 10232);
    RB_UseMetric = rows.Radio("RB_UseMetric", 8600);
    RB_UseImperial = rows.Radio("RB_UseImperial", 8617);
    for (QRadioButton* button : {RB_UseMapSystem, RB_UseMetric, RB_UseImperial})
        connect(button, &QRadioButton::toggled, this, [this](bool On) {
            // One switch toggles two buttons, the one that goes off and the one that comes on.
            // Reacting only to the latter stores the choice and reports the change once.
            if (!On || FInSetup || !ScaleOptions()) return;
            // The map's own system is the fallback when neither of the other two buttons is
            // checked.
            ScaleOptions()->SetScaleUnitOption(RB_UseImperial->isChecked() ? suo_UseImperial
                                               : RB_UseMetric->isChecked() ? suo_UseMetric
                                                                           : suo_UseMapUnitsystem);
            PropertyChange(308);
        });
}

TYClass_RUZA_BehaviorScaleOptions* TYFRM_RUZA_BehaviorScaleOptions::ScaleOptions() const
{
    return QuarvoCast<TYClass_RUZA_BehaviorScaleOptions>(FPropQuarvo);
}

void TYFRM_RUZA_BehaviorScaleOptions::FillEdits()
{
    const TYClass_RUZA_BehaviorScaleOptions* options = ScaleOptions();
    if (!options) return;
    // The one call that passes true decides the result. Qt clears the other buttons of an
    // auto-exclusive group itself and ignores an attempt to uncheck the checked one, so the order
    // of the three calls does not matter.
    RB_UseMapSystem->setChecked(options->ScaleUnitOption() == suo_UseMapUnitsystem);
    RB_UseMetric->setChecked(options->ScaleUnitOption() == suo_UseMetric);
    RB_UseImperial->setChecked(options->ScaleUnitOption() == suo_UseImperial);
}

void TYFRM_RUZA_BehaviorScaleOptions::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    // Checking one button is enough, as the others go off with it.
    InSetupGuard([this] { RB_UseMapSystem->setChecked(true); });
}
