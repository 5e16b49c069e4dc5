/*
 * Builds the settings frames of a time-line regression and carries each edit from a widget into
 * the property object and on to a change code. The protocol and excluded-period frames have
 * handlers of their own that store the value first and then call PropertyChange; the test frames
 * hand a binding table to TYFRM_GrfBoundFrame and at most add computed labels. FillEdits goes the
 * other way, from the object to the widgets, and the handlers return while FInSetup is set, so
 * that filling does not write back. RegressionLogChangeCode picks the code for the protocol frames
 * and has to run after the new value is stored.
 */
#include "ui/charts/frames/timeline/FRM_YDTimeLineRegression.h"

#include "core/TY_PropertyImages.h"
#include "foundation/graphics/Quarvo_GraphicChangeCodes.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "graphics/charts/model/TYClass_YDTimeLineRegression.h"
#include "graphics/charts/numeric/TYClass_RegressionSettings.h"
#include "graphics/charts/numeric/TYClass_RegressionWarnings.h"
#include "ui/charts/frames/common/ChartFrameKit.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/edits/TQuarvoEdit.h"
#include "ui/framework/edits/TQuarvoSpinEdit.h"
#include "ui/framework/frames/Y3SimpleFrames.h"
#include "ui/framework/grid/TQuarvoCxGrid.h"
#include "ui/graphics/frames/FRM_GrfFrameParts.h"

#include <QEvent>
#include <QFileDialog>
#include <QLabel>
#include <QVBoxLayout>

#include <cmath>

QUARVO_FRAME_IMPL(TYFRM_YDTimeLineRegression)
QUARVO_FRAME_IMPL(TYFRM_RegressionLogOptions)
QUARVO_FRAME_IMPL(TYFRM_Regression_ExcludeSettings)
QUARVO_FRAME_IMPL(TYFRM_RegressionTTestSettings)
QUARVO_FRAME_IMPL(TYFRM_RegressionFTestSettings)
QUARVO_FRAME_IMPL(TYFRM_RegressionChiTestSettings)

namespace {

// The code for a change that needs the regression recomputed: posted by the bindings below, by the
// excluded periods and, while a protocol can be written, by the protocol options.
constexpr quint16 kRegrRecalc = GrfChange::RecalculatePictures;

// The text in a row is the name its widget gets in the frame's constructor, so the two must stay
// equal. Both radio rows address property 2 and differ only in the value they stand for,
// Calc_OneSided or Calc_TwoSided.
constexpr TGrfBinding kTTest[] = {
    {"Spin_Signifikanz", 1, TGrfBindKind::RealSpin, 0, TGrfBindTrim::None, kRegrRecalc},
    {"RB_OneSided", 2, TGrfBindKind::RadioValue, Calc_OneSided, TGrfBindTrim::None, kRegrRecalc},
    {"RB_TwoSided", 2, TGrfBindKind::RadioValue, Calc_TwoSided, TGrfBindTrim::None, kRegrRecalc},
};
constexpr TGrfBinding kFTest[] = {
    {"Spin_Probability", 1, TGrfBindKind::RealSpin, 0, TGrfBindTrim::None, kRegrRecalc},
};
constexpr TGrfBinding kChiTest[] = {
    {"Spin_BinCount", 1, TGrfBindKind::IntSpin, 0, TGrfBindTrim::None, kRegrRecalc},
};

}  // namespace

std::span<const TGrfBinding> ChartRegressionTTestBindings()
{
    return kTTest;
}
std::span<const TGrfBinding> ChartRegressionFTestBindings()
{
    return kFTest;
}
std::span<const TGrfBinding> ChartRegressionChiTestBindings()
{
    return kChiTest;
}

// A two-sided test splits the significance over both tails, so 0.05 gives "a = 0.025", while
// one-sided keeps it whole as "a = 0.050".
QString RegressionTailText(double Significance, bool TwoSided)
{
    // QString::number always writes the C locale's point.
    return QStringLiteral("a = ") + QString::number(TwoSided ? Significance / 2 : Significance, 'f', 3);
}

QString RegressionPercentText(double Probability)
{
    // A tie goes to the even neighbour: 0.025 gives 2.5 and shows 2%, and 0.015 gives 1.5 and
    // shows 2% as well. The spin boxes take three decimals, so such ties can be typed.
    return QString::number(ChartRoundHalfEven(Probability * 100)) + QLatin1Char('%');
}

quint16 RegressionLogChangeCode(const TY_Quarvo& LogOptions)
{
    // The const_cast only serves QuarvoCast; nothing is written through the pointer. An object of
    // another class gives a null pointer and so Modified.
    const auto* options = QuarvoCast<TYClass_RegressionLogOptions>(const_cast<TY_Quarvo*>(&LogOptions));
    return options && options->CanLog() ? kRegrRecalc : quint16(GrfChange::Modified);
}

// ---- Regression -----------------------------------------------------------------------------------

TYFRM_YDTimeLineRegression::TYFRM_YDTimeLineRegression(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, 300, 32);
    CB_WriteLogFile = GrfCheck(panel, "CB_WriteLogFile", 8, 6, 284, GetResString(6196));
    connect(CB_WriteLogFile, &QCheckBox::toggled, this, [this] { WriteLogClick(); });
}

void TYFRM_YDTimeLineRegression::FillEdits()
{
    if (auto* r = QuarvoCast<TYClass_YDTimeLineRegression>(FPropQuarvo))
        CB_WriteLogFile->setChecked(r->UseDetailProtocolValue());
}

// The switch is stored before the code is picked, because CanLog depends on it: ticking the box
// with a usable folder and at least one option set posts the recalculation, clearing it posts only
// Modified.
void TYFRM_YDTimeLineRegression::WriteLogClick()
{
    auto* r = QuarvoCast<TYClass_YDTimeLineRegression>(FPropQuarvo);
    if (FInSetup || !r) return;
    r->SetUseDetailProtocol(CB_WriteLogFile->isChecked());
    // The protocol options show only with the protocol.
    r->TreeViewUI_RefreshChildNodes(true);
    PropertyChange(RegressionLogChangeCode(*r->RegressionLogOptions()));
}

// ---- Protocol options -----------------------------------------------------------------------------

TYFRM_RegressionLogOptions::TYFRM_RegressionLogOptions(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, 300, 170);
    LB_HelpText = GrfLabel(panel, "LB_HelpText", {8, 4, 284, 16}, GetResStringColon(5071));
    CB_MissingParam = GrfCheck(panel, "CB_MissingParam", 8, 24, 20, QString());
    LB_MissingParams = GrfLabel(panel, "LB_MissingParams", {30, 24, 262, 32}, GetResString(5070));
    CB_MergedParams = GrfCheck(panel, "CB_MergedParams", 8, 60, 20, QString());
    LB_MergedParams = GrfLabel(panel, "LB_MergedParams", {30, 60, 262, 32}, GetResString(5072));
    // The boxes beside these labels have no caption of their own; the labels carry the text,
    // wrapped, and the event filter brings clicks on them to eventFilter.
    for (TQuarvoLabel* l : {LB_MissingParams, LB_MergedParams}) {
        l->setWordWrap(true);
        l->installEventFilter(this);
    }
    CB_LogInputValues = GrfCheck(panel, "CB_LogInputValues", 8, 96, 284, GetResString(5078));
    CB_KritMessages = GrfCheck(panel, "CB_KritMessages", 8, 118, 284, GetResString(8127));
    Image_Folder = new QLabel(panel);
    Image_Folder->setObjectName(QStringLiteral("Image_Folder"));
    Image_Folder->setGeometry(8, 145, 16, 16);
    Edit_DestPath = GrfButtonEdit(panel, "Edit_DestPath", 28, 142, 264);
    // Each number is the property ident that OptionClick reads and writes. Idents 2 and 3 stand
    // again in eventFilter, so a change has to be made in both places.
    const std::pair<TQuarvoCheckBox*, quint8> boxes[] = {
        {CB_MissingParam, 2}, {CB_MergedParams, 3}, {CB_LogInputValues, 4}, {CB_KritMessages, 5}};
    for (const auto& [box, ident] : boxes)
        connect(box, &QCheckBox::toggled, this, [this, i = ident](bool On) { OptionClick(i, On); });
    connect(Edit_DestPath, &QLineEdit::editingFinished, this, [this] { FolderCommit(); });
    connect(Edit_DestPath, &TQuarvoButtonEdit::ButtonClick, this, [this] { FolderButtonClick(); });
    // Kept in a replaceable function so that a folder can be supplied without a dialog.
    // getExistingDirectory returns an empty string on cancel; Folder then stays untouched, and the
    // false result ends FolderButtonClick before anything is stored.
    SelectFolder = [this](QString& Folder) {
        const QString chosen = QFileDialog::getExistingDirectory(this, GetResStringColon(2552), Folder);
        if (chosen.isEmpty()) return false;
        Folder = chosen;
        return true;
    };
}

TYFRM_RegressionLogOptions::~TYFRM_RegressionLogOptions()
{
    // The folder edit ends its editing while it is freed.
    QObject::disconnect(Edit_DestPath, nullptr, this, nullptr);
}

void TYFRM_RegressionLogOptions::FillEdits()
{
    auto* o = QuarvoCast<TYClass_RegressionLogOptions>(FPropQuarvo);
    if (!o) return;
    // setText also clears the edit's modified flag, so leaving the field after a refill does not
    // count as typing in FolderCommit.
    Edit_DestPath->setText(o->LogFolder());
    CB_MissingParam->setChecked(o->LogMissingInfluencingParam());
    CB_MergedParams->setChecked(o->LogMergedInfluencingParams());
    CB_LogInputValues->setChecked(o->LogUsedInputValues());
    CB_KritMessages->setChecked(o->LogWarnings());
}

bool TYFRM_RegressionLogOptions::eventFilter(QObject* Watched, QEvent* Event)
{
    // The caption beside a box runs the box's handler with its state as shown.
    if (Event->type() == QEvent::MouseButtonRelease) {
        if (Watched == LB_MissingParams) OptionClick(2, CB_MissingParam->isChecked());
        if (Watched == LB_MergedParams) OptionClick(3, CB_MergedParams->isChecked());
    }
    return TY3PropertyFrame::eventFilter(Watched, Event);
}

// Stores the option, then decides what to post. While a protocol can be written the recalculation
// goes out even for an unchanged value, which is what a click on a caption normally passes.
// Without a protocol, Modified goes out only when the value differs from the stored one.
void TYFRM_RegressionLogOptions::OptionClick(quint8 Ident, bool Value)
{
    if (FInSetup || !FPropQuarvo) return;
    const bool before = FPropQuarvo->GetPVBoolean(Ident);
    FPropQuarvo->SetPVBoolean(Ident, Value);
    // Asked for after the write: clearing the last set option leaves nothing to log, which turns
    // the code from the recalculation into Modified.
    const quint16 code = RegressionLogChangeCode(*FPropQuarvo);
    if (code != GrfChange::Modified || before != Value) PropertyChange(code);
}

// Takes over the folder text, both when the edit ends its editing and when FolderButtonClick has
// put a chosen folder into it. Surrounding blanks are cut, and a folder equal to the stored one
// changes and posts nothing.
void TYFRM_RegressionLogOptions::FolderCommit()
{
    auto* o = QuarvoCast<TYClass_RegressionLogOptions>(FPropQuarvo);
    // editingFinished also comes when the field is left without typing; the modified flag tells
    // the two apart. It is cleared right below, so a second signal does not commit the same text
    // again.
    if (FInSetup || !o || !Edit_DestPath->isModified()) return;
    Edit_DestPath->setModified(false);
    const QString folder = Edit_DestPath->text().trimmed();
    if (folder == o->LogFolder()) return;
    o->SetLogFolder(folder);
    // The folder the user names here is one the protocol may write into.
    TYClass_RegressionLogOptions::ConfirmLogFolder(o->ResolvedLogFolder());
    // Picked after the confirmation, since a folder that is not confirmed makes CanLog false and
    // would give only Modified.
    PropertyChange(RegressionLogChangeCode(*o));
}

// Opens the dialog at the resolved folder and sends the choice through the edit, so that a chosen
// folder takes the same path as a typed one, with the same comparison and confirmation.
void TYFRM_RegressionLogOptions::FolderButtonClick()
{
    auto* o = QuarvoCast<TYClass_RegressionLogOptions>(FPropQuarvo);
    if (FInSetup || !o || !SelectFolder) return;
    QString folder = o->ResolvedLogFolder();
    if (!SelectFolder(folder)) return;
    InSetupGuard([&] { Edit_DestPath->setText(folder); });
    // setText has just cleared this flag, and FolderCommit would return without it.
    Edit_DestPath->setModified(true);
    FolderCommit();
}

void TYFRM_RegressionLogOptions::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    // Sample values for the help. The guard keeps the handlers from storing them in a bound
    // object.
    InSetupGuard([&] {
        CB_MissingParam->setChecked(false);
        CB_MergedParams->setChecked(false);
        CB_LogInputValues->setChecked(true);
        CB_KritMessages->setChecked(true);
        Edit_DestPath->setText(QStringLiteral("/home/user/Quarvo/LogFiles/"));
    });
}

// ---- Excluded periods -----------------------------------------------------------------------------

TYFRM_Regression_ExcludeSettings::TYFRM_Regression_ExcludeSettings(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    SetAlignClient(true);
    TQuarvoPanel* panel = CreateFramePanel(this, 320, 220);
    GridPanel = new TQuarvoPanel(panel);
    GridPanel->setObjectName(QStringLiteral("GridPanel"));
    GridPanel->setGeometry(0, 0, 290, 220);
    // Only the layout is made here; FillEdits puts a new grid into it on each filling.
    auto* layout = new QVBoxLayout(GridPanel);
    layout->setContentsMargins(3, 3, 3, 3);
    SB_Add = GrfSpeedButton(panel, "SB_Add", 294, 4, 0, 4197, [this] { AddClick(); });
    SB_Add->setVisible(false);
    SB_Delete = GrfSpeedButton(panel, "SB_Delete", 294, 30, 1, 4200, [this] { DeleteClick(); });
}

TYFRM_Regression_ExcludeSettings::~TYFRM_Regression_ExcludeSettings()
{
    // The edit is ended and the grid freed here, while the frame is still whole. Left to Qt's
    // parent-child deletion, the grid would go only in the base destructor, with an event handler
    // that still captures this frame.
    if (Grid) Grid->EndDataEdit();
    delete Grid;
}

// Replaces the grid instead of refilling it, as it is tied to the table of one settings object.
// The old edit is ended before the old grid is freed.
void TYFRM_Regression_ExcludeSettings::FillEdits()
{
    if (Grid) Grid->EndDataEdit();
    delete Grid;
    // Set to null before the early return below, so that without settings or a table DeleteClick,
    // AddClick and the destructor do not meet a freed grid.
    Grid = nullptr;
    auto* settings = QuarvoCast<TYClass_Regression_ExcludeSettings>(FPropQuarvo);
    TYClass_Table* table = settings ? settings->GetRegression_ExcludeTimeSlots()->TimeSlotTable() : nullptr;
    if (!table) return;
    Grid = new TQuarvoCxGrid(GridPanel);
    Grid->setObjectName(QStringLiteral("Grid"));
    GridPanel->layout()->addWidget(Grid);
    Grid->QuarvoRootLevelView()->Initialize(table, true);
    // Only the fact of a change matters: the arguments are ignored and the whole table is saved.
    Grid->Events.YGrid_OnFieldContentChanged = [this](auto, auto, auto, int, auto, auto, QString&) {
        FieldChanged();
    };
    Grid->BeginDataEdit();
}

// Writes the periods from the table into the settings before posting, so that the recalculation
// works with the new ones.
void TYFRM_Regression_ExcludeSettings::Save()
{
    auto* settings = QuarvoCast<TYClass_Regression_ExcludeSettings>(FPropQuarvo);
    if (!settings) return;
    settings->SaveSettings();
    PropertyChange(kRegrRecalc);
}

void TYFRM_Regression_ExcludeSettings::FieldChanged()
{
    if (!FInSetup) Save();
}

// Deletes the focused period from the table, not just from the view, then has the view reread the
// table and saves. Without a grid, a table or a valid focused record nothing is deleted or posted.
void TYFRM_Regression_ExcludeSettings::DeleteClick()
{
    if (FInSetup || !Grid) return;
    TQuarvoCxTableView* view = Grid->QuarvoRootLevelView();
    const int index = view->FocusedQuarvoRecordIndex();
    TYClass_Table* table = view->QuarvoCxDataSource() ? view->QuarvoCxDataSource()->QuarvoTable() : nullptr;
    if (!table || index < 0 || index >= table->RecordCount()) return;
    table->DeleteRecord(index);
    view->DataChanged();
    Save();
}

void TYFRM_Regression_ExcludeSettings::AddClick()
{
    // The new period is saved with its first field change.
    if (!FInSetup && Grid) Grid->QuarvoRootLevelView()->AddNewRecord(true);
}

// ---- Tests ----------------------------------------------------------------------------------------

TYFRM_RegressionTTestSettings::TYFRM_RegressionTTestSettings(QWidget* Parent)
    : TYFRM_GrfBoundFrame(kTTest, Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, 300, 150);
    LB_Signifikanz = GrfLabel(panel, "LB_Signifikanz", {8, 7, 150, 16}, GetResStringColon(10016));
    // Three decimals, from 0.01 to 1 in steps of 0.01; a typed 2 is stored as 1.
    Spin_Signifikanz = GrfSpin(panel, "Spin_Signifikanz", {160, 4, 80, 22}, 3, 0.01, 1.0, 0.01);
    RB_OneSided = GrfRadio(panel, "RB_OneSided", 8, 32, 140, GetResString(10018));
    RB_TwoSided = GrfRadio(panel, "RB_TwoSided", 150, 32, 140, GetResString(10019));
    LB_Formel = GrfLabel(panel, "LB_Formel", {8, 58, 284, 16}, QString());
    LB_AlphaT_Minus = GrfLabel(panel, "LB_AlphaT_Minus", {8, 120, 100, 16}, QString());
    LB_AlphaT_Plus = GrfLabel(panel, "LB_AlphaT_Plus", {192, 120, 100, 16}, QString());
    // Comes last because the binding table refers to the widgets by name, so they have to exist.
    ConnectBindings();
}

// The labels are not in the binding table, so they are computed here once the base class has
// filled the widgets.
void TYFRM_RegressionTTestSettings::FillEdits()
{
    TYFRM_GrfBoundFrame::FillEdits();
    RefreshTexts();
}

void TYFRM_RegressionTTestSettings::AfterBindingChange(const TGrfBinding& /*Binding*/)
{
    RefreshTexts();
}

void TYFRM_RegressionTTestSettings::RefreshTexts()
{
    const double significance = Spin_Signifikanz->CheckedValue();
    LB_Formel->setText(
        GetResStringFmt(10017, {Spin_Signifikanz->text(), RegressionPercentText(significance)}));
    const QString tail = RegressionTailText(significance, RB_TwoSided->isChecked());
    LB_AlphaT_Plus->setText(tail);
    LB_AlphaT_Minus->setText(tail);
}

void TYFRM_RegressionTTestSettings::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TYFRM_GrfBoundFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    InSetupGuard([&] {
        Spin_Signifikanz->SetValue(0.05);
        RB_TwoSided->setChecked(true);
        // The labels have to follow the sample values just set, so they are computed again inside
        // the guard.
        RefreshTexts();
    });
}

TYFRM_RegressionFTestSettings::TYFRM_RegressionFTestSettings(QWidget* Parent)
    : TYFRM_GrfBoundFrame(kFTest, Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, 300, 60);
    LB_Probability = GrfLabel(panel, "LB_Probability", {8, 7, 150, 16}, GetResStringColon(10078));
    Spin_Probability = GrfSpin(panel, "Spin_Probability", {160, 4, 80, 22}, 3, 0.01, 1.0, 0.01);
    LB_Formel = GrfLabel(panel, "LB_Formel", {8, 32, 284, 16}, QString());
    ConnectBindings();
}

void TYFRM_RegressionFTestSettings::FillEdits()
{
    TYFRM_GrfBoundFrame::FillEdits();
    RefreshTexts();
}

void TYFRM_RegressionFTestSettings::AfterBindingChange(const TGrfBinding& /*Binding*/)
{
    RefreshTexts();
}

// Puts the typed probability and its whole per cent into the resource text, so 0.95 appears with
// "95%".
void TYFRM_RegressionFTestSettings::RefreshTexts()
{
    LB_Formel->setText(GetResStringFmt(
        10079, {Spin_Probability->text(), RegressionPercentText(Spin_Probability->CheckedValue())}));
}

void TYFRM_RegressionFTestSettings::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TYFRM_GrfBoundFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    InSetupGuard([&] {
        Spin_Probability->SetValue(0.95);
        RefreshTexts();
    });
}

TYFRM_RegressionChiTestSettings::TYFRM_RegressionChiTestSettings(QWidget* Parent)
    : TYFRM_GrfBoundFrame(kChiTest, Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, 300, 32);
    LB_BinCount = GrfLabel(panel, "LB_BinCount", {8, 7, 150, 16}, GetResStringColon(10020));
    // No decimals and a range of 3 to 100: a typed 2 is stored as 3, and 150 as 100. No label
    // depends on the count, so this frame needs no FillEdits or AfterBindingChange of its own.
    Spin_BinCount = GrfSpin(panel, "Spin_BinCount", {160, 4, 80, 22}, 0, 3, 100, 1);
    ConnectBindings();
}

void TYFRM_RegressionChiTestSettings::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TYFRM_GrfBoundFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    InSetupGuard([&] { Spin_BinCount->SetValue(5); });
}
