/*
 * Builds the property frames of a report's columns, connects their controls to the column objects
 * and offers a dialog for picking another column. Simple properties run through tables of bindings
 * that the base frame works off; the rest have handlers here. On the way in, FillEdits copies the
 * model into the controls. On the way back, a handler leaves at once during setup or without an
 * object, writes the value and posts a change code that says how much of the report has to be
 * redone. Code that sets controls outside the filling wraps this in InSetupGuard, so that the
 * handlers don't take it for user input.
 */
#include "ui/charts/frames/report/FRM_ReportCol.h"

#include "foundation/graphics/Quarvo_GraphicChangeCodes.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "graphics/basic/TYClass_TextOut.h"
#include "graphics/reports/TYClass_Report.h"
#include "graphics/reports/TYClass_ReportCol.h"
#include "ui/charts/frames/common/ChartFrameKit.h"
#include "ui/framework/controls/QuarvoImages.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/edits/TQuarvoComboBox.h"
#include "ui/framework/edits/TQuarvoEdit.h"
#include "ui/framework/edits/TQuarvoSpinEdit.h"
#include "ui/framework/frames/Y3SimpleFrames.h"
#include "ui/framework/richtext/FRM_BasicRTF.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

QUARVO_FRAME_IMPL(TYFRM_ReportColsDef)
QUARVO_FRAME_IMPL(TYFRM_ReportColsAutoDef)
QUARVO_FRAME_IMPL(TYFRM_ReportCol)
QUARVO_FRAME_IMPL(TYFRM_ReportColParams)
QUARVO_FRAME_IMPL(TYFRM_ReportColHeaderText)
QUARVO_FRAME_IMPL(TYFRM_ReportColContentOptions)
QUARVO_FRAME_IMPL(TYFRM_ReportColLegendText)
QUARVO_FRAME_IMPL(TYFRM_YReportCellDesign)

namespace {

constexpr quint16 kColRecalc = GrfChange::RecalculatePictures;
// Fallback image for an invalid column choice, used in RefreshValidation when the check names no
// image of its own.
constexpr int kColInvalidImage = 420;
// The picture types a report column draws.
constexpr quint8 kColPictureDocument = 6;
constexpr quint8 kColPictureBarCode = 8;

// The width rows post their code themselves (203 with footers, else 202).
constexpr TGrfBinding kColsDef[] = {
    {"RB_Man", 5, TGrfBindKind::RadioValue, rcdft_Manually, TGrfBindTrim::None, kColRecalc},
    {"RB_Data", 5, TGrfBindKind::RadioValue, rcdft_DataSource, TGrfBindTrim::None, kColRecalc},
};

// The first entry of a row is the object name its control gets in the constructor, so the two must
// be spelled alike. The second is the property number: RBShort and RBLong share number 1 and
// differ in the value they stand for.
constexpr TGrfBinding kColsAutoDef[] = {
    {"RBShort", 1, TGrfBindKind::RadioValue, rpcadh_Short, TGrfBindTrim::None, kColRecalc},
    {"RBLong", 1, TGrfBindKind::RadioValue, rpcadh_Long, TGrfBindTrim::None, kColRecalc},
    {"CBRemobeTableNames", 5, TGrfBindKind::Boolean, 0, TGrfBindTrim::None, kColRecalc},
    {"EDText", 2, TGrfBindKind::CommitText, 0, TGrfBindTrim::None, kColRecalc},
    {"EDZahl", 3, TGrfBindKind::CommitText, 0, TGrfBindTrim::None, kColRecalc},
    {"EDDate", 4, TGrfBindKind::CommitText, 0, TGrfBindTrim::None, kColRecalc},
    {"EDDateTime", 6, TGrfBindKind::CommitText, 0, TGrfBindTrim::None, kColRecalc},
};

// The name, the width and the format buttons have handlers of their own.
constexpr TGrfBinding kColParams[] = {
    {"CBVisible", 8, TGrfBindKind::Boolean, 0, TGrfBindTrim::None, kColRecalc},
    {"EDMinHeight", 16, TGrfBindKind::TenthsSpin, 0, TGrfBindTrim::None, GrfChange::Recalculate},
    {"RBAutoHeight", 15, TGrfBindKind::RadioValue, 1, TGrfBindTrim::None, GrfChange::Recalculate},
    {"RBMinHeight", 15, TGrfBindKind::RadioValue, 0, TGrfBindTrim::None, GrfChange::Recalculate},
    {"RB1", 2, TGrfBindKind::RadioValue, 0, TGrfBindTrim::None, GrfChange::Redraw},
    {"RB2", 2, TGrfBindKind::RadioValue, 1, TGrfBindTrim::None, GrfChange::Redraw},
    {"RB3", 2, TGrfBindKind::RadioValue, 2, TGrfBindTrim::None, GrfChange::Redraw},
    {"RB4", 3, TGrfBindKind::RadioValue, 0, TGrfBindTrim::None, GrfChange::Redraw},
    {"RB5", 3, TGrfBindKind::RadioValue, 1, TGrfBindTrim::None, GrfChange::Redraw},
    {"RB6", 3, TGrfBindKind::RadioValue, 2, TGrfBindTrim::None, GrfChange::Redraw},
};

// These two rows are all the legend frame needs; it has no handlers of its own.
constexpr TGrfBinding kColLegend[] = {
    {"cbx_ShowAlways", 1, TGrfBindKind::Boolean, 0, TGrfBindTrim::None, kColRecalc},
    {"tbx_LegendText", 2, TGrfBindKind::CommitText, 0, TGrfBindTrim::None, kColRecalc},
};

// The condition text is missing here because it is not typed into a control but comes from the
// macro editor, in EditCondition.
constexpr TGrfBinding kCellDesign[] = {
    {"RBConditionRecord", 2, TGrfBindKind::RadioValue, tcd_recordcondition, TGrfBindTrim::None, kColRecalc},
    {"RBCondResult", 2, TGrfBindKind::RadioValue, tcd_resultcondition, TGrfBindTrim::None, kColRecalc},
    {"RBCondConf", 2, TGrfBindKind::RadioValue, tcd_ConfidenceCondition, TGrfBindTrim::None, kColRecalc},
};

// The report's own code for a width: its footers sum the column values anew.
quint16 WidthCode(const TY_Quarvo* Object)
{
    // An object with no report above it gets the plain code as well.
    const auto* report = GrfAbove<TYClass_Report>(Object);
    return report && report->HasFooters() ? kColRecalc : GrfChange::Recalculate;
}

// Sets a radio button to either state. Qt refuses to uncheck the checked button of an
// auto-exclusive group, so exclusiveness is lifted for the call and then put back as it was.
// Without this, a button from the previous object could stay checked.
void ColCheck(QAbstractButton* Button, bool On)
{
    const bool exclusive = Button->autoExclusive();
    Button->setAutoExclusive(false);
    Button->setChecked(On);
    Button->setAutoExclusive(exclusive);
}

// The format buttons of a column and of a cell design, in the stored order.
void ShowCellFormat(int Stored, TQuarvoRadioButton* Num, TQuarvoRadioButton* Alpha, TQuarvoRadioButton* Date,
                    TQuarvoRadioButton* TimeStamp)
{
    // The mapping yields 0, 2, 4 or 8, so exactly one of the four buttons ends up checked,
    // whatever number is stored.
    const int shown = ReportCellFormatShown(Stored);
    ColCheck(Num, shown == 2);
    ColCheck(Alpha, shown == 0);
    ColCheck(Date, shown == 4);
    ColCheck(TimeStamp, shown == 8);
}

// The reverse of ShowCellFormat. The date button is not passed in because it is the remaining
// case: if none of the three is checked, the result is 4.
quint8 ChosenCellFormat(const TQuarvoRadioButton* Num, const TQuarvoRadioButton* Alpha,
                        const TQuarvoRadioButton* TimeStamp)
{
    return Num->isChecked() ? 2 : Alpha->isChecked() ? 0 : TimeStamp->isChecked() ? 8 : 4;
}

// Removes white space at the end only; "  A  " becomes "  A". Text made up of blanks becomes
// empty.
QString TrimmedRight(QString Text)
{
    while (!Text.isEmpty() && Text.back().isSpace())
        Text.chop(1);
    return Text;
}

}  // namespace

// The table has static storage, so the span stays valid for the whole run of the program.
std::span<const TGrfBinding> ReportColsDefBindings()
{
    return kColsDef;
}
std::span<const TGrfBinding> ReportColParamsBindings()
{
    return kColParams;
}

// Reduces a stored cell format to one that has a button: 0, 4 and 8 stay, and any other number,
// such as 1 or 7, is shown as 2. The stored number itself is left alone until the user picks a
// format.
int ReportCellFormatShown(int Stored)
{
    return Stored == 0 || Stored == 4 || Stored == 8 ? Stored : 2;
}

// ---- Column definition ----------------------------------------------------------------------------

TYFRM_ReportColsDef::TYFRM_ReportColsDef(QWidget* Parent) : TYFRM_GrfBoundFrame(kColsDef, Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, 300, 246);
    grp_ColDef = GrfGroup(panel, "grp_ColDef", 8, 4, 284, 70, GetResString(2067));
    RB_Man = GrfRadio(grp_ColDef, "RB_Man", 8, 20, 268, GetResString(2068));
    RB_Data = GrfRadio(grp_ColDef, "RB_Data", 8, 42, 268, GetResString(2066));
    grp_ReportWidth = GrfGroup(panel, "grp_ReportWidth", 8, 78, 284, 76, GetResString(5595));
    cbx_UseReportWidthFixed =
        GrfCheck(grp_ReportWidth, "cbx_UseReportWidthFixed", 8, 20, 268, GetResString(5316));
    tbx_ReportWidthFixed = GrfSpin(grp_ReportWidth, "tbx_ReportWidthFixed", {26, 44, 100, 22}, 1, 1, 500, 1);
    LBmm = GrfLabel(grp_ReportWidth, "LBmm", {130, 47, 40, 16}, QStringLiteral("mm"));
    grp_ReportHorizontalAlignment =
        GrfGroup(panel, "grp_ReportHorizontalAlignment", 8, 158, 140, 50, GetResString(5483));
    grp_ReportVerticalAlignment =
        GrfGroup(panel, "grp_ReportVerticalAlignment", 152, 158, 140, 50, GetResString(5377));
    const char* hor[] = {"btn_AlignLeft", "btn_AlignCenterHorizontal", "btn_AlignRight"};
    const char* ver[] = {"btn_AlignTop", "btn_AlignCenterVertical", "btn_AlignBottom"};
    for (int i = 0; i < 3; ++i) {
        // The first argument of AlignClick is the property number, 3 for horizontal and 4 for
        // vertical; the position of the button in its row, 0 to 2, is the stored value. The order
        // of the names above therefore decides what gets stored.
        HorButtons << GrfSpeedButton(grp_ReportHorizontalAlignment, hor[i], 8 + i * 28, 20, 212 + i, 0,
                                     [this, i] { AlignClick(3, i); });
        VerButtons << GrfSpeedButton(grp_ReportVerticalAlignment, ver[i], 8 + i * 28, 20, 209 + i, 0,
                                     [this, i] { AlignClick(4, i); });
    }
    // ShowAlignment marks the active button by checking it, which Qt ignores on a button that is
    // not checkable.
    for (TQuarvoSpeedButton* b : HorButtons + VerButtons)
        b->setCheckable(true);
    // Comes after the radio buttons have been created, since the bindings refer to them by name.
    ConnectBindings();
    connect(cbx_UseReportWidthFixed, &QCheckBox::toggled, this, [this](bool On) {
        // Stands before the guard, so the width field follows the box during filling too.
        tbx_ReportWidthFixed->setEnabled(On);
        if (FInSetup || !FPropQuarvo) return;
        FPropQuarvo->SetPropertyValue(2, On);
        PropertyChange(WidthCode(FPropQuarvo));
    });
    GrfOnSpinChange(tbx_ReportWidthFixed, this, [this] {
        if (FInSetup || !FPropQuarvo) return;
        // The field shows millimetres while the model holds tenths, so 12.5 becomes 125.
        const qint64 tenths = GrfBindScaledStored(tbx_ReportWidthFixed->CheckedValue(), 10);
        // An unchanged value posts nothing, which spares the report a needless recalculation.
        if (tenths == FPropQuarvo->GetPVInt32(1)) return;
        FPropQuarvo->SetPVInt32(1, qint32(tenths));
        PropertyChange(WidthCode(FPropQuarvo));
    });
}

void TYFRM_ReportColsDef::FillEdits()
{
    TYFRM_GrfBoundFrame::FillEdits();
    if (!FPropQuarvo) return;
    cbx_UseReportWidthFixed->setChecked(FPropQuarvo->GetPVBoolean(2));
    tbx_ReportWidthFixed->SetValue(GrfBindScaledShown(FPropQuarvo->GetPVInt32(1), 10, 1));
    // Needed besides the toggled handler: Qt emits toggled only when the state changes, so a box
    // that already had the right state would leave the field as it was.
    tbx_ReportWidthFixed->setEnabled(cbx_UseReportWidthFixed->isChecked());
    ShowAlignment();
}

// Makes the buttons match the model. Without an object, or with a stored value outside 0 to 2, no
// button of the row is checked.
void TYFRM_ReportColsDef::ShowAlignment()
{
    for (int i = 0; i < 3; ++i) {
        HorButtons[i]->setChecked(FPropQuarvo && FPropQuarvo->GetPVByte(3) == i);
        VerButtons[i]->setChecked(FPropQuarvo && FPropQuarvo->GetPVByte(4) == i);
    }
}

// A click on a checkable button flips it, so clicking the active one would leave its row with none
// checked. That is why ShowAlignment runs even if the value is the same. The change code is posted
// in either case.
void TYFRM_ReportColsDef::AlignClick(quint8 Ident, int Value)
{
    if (FInSetup || !FPropQuarvo) return;
    if (FPropQuarvo->GetPVByte(Ident) != Value) FPropQuarvo->SetPVByte(Ident, quint8(Value));
    ShowAlignment();
    PropertyChange(GrfChange::Recalculate);
}

void TYFRM_ReportColsDef::AfterBindingChange(const TGrfBinding& /*Binding*/)
{
    // The node shows either the column collection or the automatic options.
    FPropQuarvo->TreeViewUI_RefreshChildNodes(true);
}

// ---- Automatic columns ----------------------------------------------------------------------------

TYFRM_ReportColsAutoDef::TYFRM_ReportColsAutoDef(QWidget* Parent) : TYFRM_GrfBoundFrame(kColsAutoDef, Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, 300, 240);
    GBCaptions = GrfGroup(panel, "GBCaptions", 8, 4, 284, 92, GetResString(3590));
    RBShort = GrfRadio(GBCaptions, "RBShort", 8, 20, 268, GetResString(3470));
    CBRemobeTableNames = GrfCheck(GBCaptions, "CBRemobeTableNames", 26, 42, 250, GetResString(2072));
    RBLong = GrfRadio(GBCaptions, "RBLong", 8, 64, 268, GetResString(6956));
    GBFormats = GrfGroup(panel, "GBFormats", 8, 100, 284, 132, GetResString(2070));
    const std::pair<const char*, const char*> rows[] = {
        {"LBText", "EDText"}, {"LBZahl", "EDZahl"}, {"LBDate", "EDDate"}, {"LBTimeS", "EDDateTime"}};
    const quint32 captions[] = {1008, 2071, 2053, 8163};
    QLineEdit* edits[4];
    TQuarvoLabel* labels[4];
    // Names and captions are matched by index. Rows are 26 pixels apart and a label sits 3 below
    // the top of its edit: row 2 has its label at 75 and its edit at 72.
    for (int i = 0; i < 4; ++i) {
        labels[i] =
            GrfLabel(GBFormats, rows[i].first, {8, 23 + i * 26, 90, 16}, GetResStringColon(captions[i]));
        edits[i] = GrfLineEdit(GBFormats, rows[i].second, {100, 20 + i * 26, 176, 22});
    }
    // Hands the local pointers to the members; the indexes must follow the order of the rows
    // above.
    LBText = labels[0], LBZahl = labels[1], LBDate = labels[2], LBTimeS = labels[3];
    EDText = edits[0], EDZahl = edits[1], EDDate = edits[2], EDDateTime = edits[3];
    ConnectBindings();
}

// The option on table names belongs to the short captions, so it is locked under the long ones.
// The base has to fill first, because RBShort is read here. A locked box keeps its tick.
void TYFRM_ReportColsAutoDef::FillEdits()
{
    TYFRM_GrfBoundFrame::FillEdits();
    CBRemobeTableNames->setEnabled(RBShort->isChecked());
}

// Repeats the rule from FillEdits after a user's change. It runs for every binding, which is
// harmless for those that don't touch RBShort.
void TYFRM_ReportColsAutoDef::AfterBindingChange(const TGrfBinding& /*Binding*/)
{
    CBRemobeTableNames->setEnabled(RBShort->isChecked());
}

// ---- Column ---------------------------------------------------------------------------------------

TYFRM_ReportCol::TYFRM_ReportCol(QWidget* Parent)
    : TY3PropertyFrame(Parent), EditMacro(GrfMacroEditorAt([this] { return GetCenterPos(); }))
{
    // The position for the macro editor is passed to it as a lambda in the initialiser list, so it
    // is worked out when asked for and not while the frame is still being built.
    TQuarvoPanel* panel = CreateFramePanel(this, 300, 420);
    GBType = GrfGroup(panel, "GBType", 8, 4, 284, 46, GetResString(6000));
    RBText = GrfRadio(GBType, "RBText", 8, 20, 130, GetResString(1008));
    RBPicture = GrfRadio(GBType, "RBPicture", 140, 20, 136, GetResString(1200));
    GBMacro = GrfGroup(panel, "GBMacro", 8, 54, 284, 190, GetResString(1941));
    TextMemo = new TQuarvoMemo(GBMacro);
    TextMemo->setObjectName(QStringLiteral("TextMemo"));
    TextMemo->setGeometry(8, 20, 268, 100);
    BTCreate = new TQuarvoButton(GBMacro);
    BTCreate->setObjectName(QStringLiteral("BTCreate"));
    BTCreate->setGeometry(8, 126, 120, 24);
    BTCreate->setText(GetResString(3138) + QStringLiteral("..."));
    LBNorm = GrfLabel(GBMacro, "LBNorm", {8, 161, 90, 16}, GetResStringColon(1128));
    CBL_TRC = new TQuarvoCBDropDown(GBMacro);
    CBL_TRC->setObjectName(QStringLiteral("CBL_TRC"));
    CBL_TRC->setGeometry(100, 158, 176, 22);
    // Lies at the same place as GBMacro; Layout shows one of the two, depending on the column
    // type.
    GBPicture = GrfGroup(panel, "GBPicture", 8, 54, 284, 170, GetResString(1200));
    RBDoc = GrfRadio(GBPicture, "RBDoc", 8, 20, 130, GetResString(2891));
    RBBar = GrfRadio(GBPicture, "RBBar", 140, 20, 136, GetResString(5895));
    LBDocName = GrfLabel(GBPicture, "LBDocName", {8, 46, 268, 16}, GetResStringColon(3823));
    EDDocName = GrfButtonEdit(GBPicture, "EDDocName", 8, 64, 268);
    LBLink = GrfLabel(GBPicture, "LBLink", {8, 92, 268, 16}, GetResString(2911));
    EDLink = GrfButtonEdit(GBPicture, "EDLink", 8, 110, 268);
    LBMacro = GrfLabel(GBPicture, "LBMacro", {8, 138, 80, 16}, GetResStringColon(5935));
    EDBarMacro = GrfButtonEdit(GBPicture, "EDBarMacro", 90, 136, 186);
    GBOptions = GrfGroup(panel, "GBOptions", 8, 248, 284, 94, GetResString(1367));
    // The three boxes have no caption of their own. Their text is a separate label, which
    // ChartLabelTogglesButton ties to the box further down.
    CBUseBS = GrfCheck(GBOptions, "CBUseBS", 8, 20, 20, QString());
    LBUseBS = GrfLabel(GBOptions, "LBUseBS", {30, 22, 246, 16}, GetResString(2653));
    CBReplaceBS = GrfCheck(GBOptions, "CBReplaceBS", 8, 44, 20, QString());
    LBReplaceBS = GrfLabel(GBOptions, "LBReplaceBS", {30, 46, 246, 16}, GetResString(3020));
    CBIgnoreUnkown = GrfCheck(GBOptions, "CBIgnoreUnkown", 8, 68, 20, QString());
    LBIgnoreUnkown = GrfLabel(GBOptions, "LBIgnoreUnkown", {30, 70, 246, 16}, GetResString(4061));
    ChartLabelTogglesButton(LBUseBS, CBUseBS);
    ChartLabelTogglesButton(LBReplaceBS, CBReplaceBS);
    ChartLabelTogglesButton(LBIgnoreUnkown, CBIgnoreUnkown);
    // Filled before the handler for currentIndexChanged is connected, so the first entries cannot
    // look like a choice by the user.
    GrfFillTranslationTypes(CBL_TRC);

    // Switching makes two buttons emit toggled, one going off and one going on. Reacting to the
    // one going on runs the handler once per switch.
    for (TQuarvoRadioButton* b : {RBText, RBPicture})
        connect(b, &QRadioButton::toggled, this, [this](bool On) {
            if (On) TypeClick();
        });
    for (TQuarvoRadioButton* b : {RBDoc, RBBar})
        connect(b, &QRadioButton::toggled, this, [this](bool On) {
            if (On) PictureClick();
        });
    connect(TextMemo, &QPlainTextEdit::textChanged, this,
            [this] { MacroChanged(TextMemo, TextMemo->toPlainText()); });
    connect(EDLink, &QLineEdit::textChanged, this, [this](const QString& T) { MacroChanged(EDLink, T); });
    connect(EDBarMacro, &QLineEdit::textChanged, this,
            [this](const QString& T) { MacroChanged(EDBarMacro, T); });
    connect(BTCreate, &QPushButton::clicked, this, [this] { OpenEditor(TextMemo, 1941); });
    // Read-only stops typing, but setText still emits textChanged. OpenEditor relies on this: it
    // puts the result into the edit and the handlers connected here store it.
    for (TQuarvoButtonEdit* e : {EDLink, EDBarMacro, EDDocName})
        e->setReadOnly(true);
    ChartDialogEdit(EDLink, [this] { OpenEditor(EDLink, 2911); });
    ChartDialogEdit(EDBarMacro, [this] { OpenEditor(EDBarMacro, 5935); });
    ChartDialogEdit(EDDocName, [this] { OpenEditor(EDDocName, 3823); });
    connect(EDDocName, &QLineEdit::textChanged, this, [this] { DocNameChange(); });
    connect(CBL_TRC, &QComboBox::currentIndexChanged, this, [this] {
        TYClass_ReportCol* col = Column();
        if (FInSetup || !col) return;
        col->TextParams()->SetTranslation(GrfChosenTranslationType(CBL_TRC));
        PropertyChange(kColRecalc);
    });
    for (TQuarvoCheckBox* b : {CBUseBS, CBReplaceBS, CBIgnoreUnkown})
        connect(b, &QCheckBox::toggled, this, [this, b] { OptionChange(b); });
}

// The body runs while the child edits still exist; Qt deletes them later, in the destructor of the
// QWidget base.
TYFRM_ReportCol::~TYFRM_ReportCol()
{
    PartChartFrameEdits(this);
}

// May be null, so every caller tests the result before using it.
TYClass_ReportCol* TYFRM_ReportCol::Column() const
{
    return QuarvoCast<TYClass_ReportCol>(FPropQuarvo);
}

void TYFRM_ReportCol::FillEdits()
{
    TYClass_ReportCol* col = Column();
    if (!col) return;
    TYClass_ReportColParams* params = col->ColParams();
    TYClass_TextParams* text = col->TextParams();
    (params->ReportColumnType() == rpcolt_Picture ? RBPicture : RBText)->setChecked(true);
    // One macro serves the memo and both picture edits, whichever of them is visible.
    const QString macro = text->GetUIEditText();
    TextMemo->setPlainText(macro);
    EDLink->setText(macro);
    EDBarMacro->setText(macro);
    GrfSelectTranslationType(CBL_TRC, text->Translation());
    (params->PictureType() == kColPictureDocument ? RBDoc : RBBar)->setChecked(true);
    EDDocName->setText(params->DocumentName());
    // The model stores the opposite of what the box says: a tick means that backslashes are not
    // ignored. OptionChange turns it round in the same way.
    CBUseBS->setChecked(!text->IgnoreDBBackSlash());
    CBReplaceBS->setChecked(text->ReplaceDBBackSlash());
    CBIgnoreUnkown->setChecked(text->IgnoreUnknownFields());
    // Has to come last, as it reads the radio buttons set above.
    Layout();
}

// Shows the group for the chosen type and closes the gap below it. It takes its decisions from the
// radio buttons and not from the model, so these must be set before the call.
void TYFRM_ReportCol::Layout()
{
    const bool picture = RBPicture->isChecked();
    GBPicture->setVisible(picture);
    GBMacro->setVisible(!picture);
    QWidget* shown = picture ? static_cast<QWidget*>(GBPicture) : GBMacro;
    // Four pixels below the visible group: at 54 + 190 + 4 = 248 for text and at 54 + 170 + 4 =
    // 228 for a picture.
    GBOptions->move(GBOptions->x(), shown->y() + shown->height() + 4);
    // QRect::bottom() is the last row inside, here 4 + 46 - 1 = 49. Text gives 49 + 190 + 94 + 15
    // = 348 and a picture 328, which leaves 6 pixels below the options in both cases.
    const int height = GBType->geometry().bottom() + shown->height() + GBOptions->height() + 15;
    resize(width(), height);
    // The panel does not grow with the frame by itself, so it gets the same height.
    if (QWidget* panel = GBType->parentWidget()) panel->resize(panel->width(), height);
    AdjustFrameHandlerHeight();
    const bool document = RBDoc->isChecked();
    // A document uses the link and the name, a bar code uses the macro, so one side is locked at a
    // time.
    EDLink->setEnabled(document);
    EDDocName->setEnabled(document);
    EDBarMacro->setEnabled(!document);
}

// Stores the macro typed or set in one of the three edits and passes it on to the other two. From
// is the edit the text came from.
void TYFRM_ReportCol::MacroChanged(QWidget* From, const QString& Text)
{
    TYClass_ReportCol* col = Column();
    if (FInSetup || !col) return;
    QString macro = Text;
    // The model separates lines by a single "\r". The pair has to be replaced first: "a\r\nb\nc"
    // becomes "a\rb\rc", whereas replacing "\n" first would turn the pair into two line breaks.
    macro.replace(QStringLiteral("\r\n"), QStringLiteral("\r")).replace(QLatin1Char('\n'), QLatin1Char('\r'));
    // Ends the call if only the form of the line breaks differs, so that nothing is posted.
    if (macro == col->TextParams()->GetUIEditText()) return;
    col->TextParams()->SetUIEditText(macro);
    RefreshClassName();
    PropertyChange(kColRecalc);
    // The three views show the one content macro.
    const QString stored = col->TextParams()->GetUIEditText();
    // Setting the other edits fires their textChanged, which would lead straight back here without
    // the guard. The source edit is left out, because setting its text anew would move the cursor
    // while the user is typing.
    InSetupGuard([&] {
        if (From != TextMemo) TextMemo->setPlainText(stored);
        if (From != EDLink) EDLink->setText(stored);
        if (From != EDBarMacro) EDBarMacro->setText(stored);
    });
}

// During filling the guard ends this early, and FillEdits calls Layout itself once all buttons are
// set. The child nodes are rebuilt because they depend on the column type.
void TYFRM_ReportCol::TypeClick()
{
    TYClass_ReportCol* col = Column();
    if (FInSetup || !col) return;
    col->ColParams()->SetReportColumnType(RBText->isChecked() ? rpcolt_Text : rpcolt_Picture);
    Layout();
    col->TreeViewUI_RefreshChildNodes(true);
    PropertyChange(kColRecalc);
}

// FillEdits shows each stored type other than 6 as a bar code. Such a value stays in the model
// until the user switches, and then 6 or 8 is written.
void TYFRM_ReportCol::PictureClick()
{
    TYClass_ReportCol* col = Column();
    if (FInSetup || !col) return;
    col->ColParams()->SetPictureType(RBDoc->isChecked() ? kColPictureDocument : kColPictureBarCode);
    Layout();
    col->TreeViewUI_RefreshChildNodes(true);
    PropertyChange(kColRecalc);
}

// Opens the macro editor on the text of one edit. On OK the result goes back into that edit and
// not straight into the model, so it is stored and posted in one place, the edit's own change
// handler. On cancel nothing changes.
void TYFRM_ReportCol::OpenEditor(QWidget* Edit, quint32 Caption)
{
    TYClass_ReportCol* col = Column();
    if (FInSetup || !col || !EditMacro) return;
    // Null for the memo, which is not a QLineEdit; the code below uses this to tell the two kinds
    // apart.
    auto* line = qobject_cast<QLineEdit*>(Edit);
    QString text = line ? line->text() : TextMemo->toPlainText();
    // The document name is property 19 of the column parameters. The link and both macros are the
    // text of the text parameters and pass 0.
    const quint8 prop = Edit == EDDocName ? 19 : 0;
    TY_Quarvo* object = Edit == EDDocName ? static_cast<TY_Quarvo*>(col->ColParams()) : col->TextParams();
    if (EditMacro(object, prop, GetResString(Caption), QString(), text)) {
        // The edit takes the result, which stores it.
        if (line)
            line->setText(text);
        else
            TextMemo->setPlainText(text);
    }
    // The line edits open the editor and take no typing, so the focus goes back to the tree. The
    // memo keeps it, as the user may go on writing there.
    if (line) SetFocusToTreeView();
}

// Compares after trimming, so a stored "plan" and a new "plan " count as equal and post nothing.
void TYFRM_ReportCol::DocNameChange()
{
    TYClass_ReportCol* col = Column();
    if (FInSetup || !col) return;
    const QString name = TrimmedRight(EDDocName->text());
    if (name == col->ColParams()->DocumentName()) return;
    col->ColParams()->SetDocumentName(name);
    PropertyChange(kColRecalc);
}

// The last branch stands for CBIgnoreUnkown without testing for it, so a further box connected to
// this handler needs a branch of its own.
void TYFRM_ReportCol::OptionChange(QObject* Box)
{
    TYClass_ReportCol* col = Column();
    if (FInSetup || !col) return;
    TYClass_TextParams* text = col->TextParams();
    if (Box == CBUseBS)
        text->SetIgnoreDBBackSlash(!CBUseBS->isChecked());
    else if (Box == CBReplaceBS)
        text->SetReplaceDBBackSlash(CBReplaceBS->isChecked());
    else
        text->SetIgnoreUnknownFields(CBIgnoreUnkown->isChecked());
    PropertyChange(kColRecalc);
}

void TYFRM_ReportCol::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    // Sample contents for the help view; the guard keeps them out of the model.
    InSetupGuard([&] {
        TextMemo->setPlainText(QStringLiteral("$LONGNAME$"));
        CBL_TRC->setToolTip(GetResString(1038));
        CBUseBS->setChecked(true);
    });
}

// ---- Column parameters ----------------------------------------------------------------------------

TYFRM_ReportColParams::TYFRM_ReportColParams(QWidget* Parent) : TYFRM_GrfBoundFrame(kColParams, Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, 300, 400);
    GBVis = GrfGroup(panel, "GBVis", 8, 4, 284, 46, GetResString(8699));
    CBVisible = GrfCheck(GBVis, "CBVisible", 8, 20, 268, GetResString(5938));
    GBName = GrfGroup(panel, "GBName", 8, 54, 284, 50,
                      GetResString(2051) + QStringLiteral(" (") + GetResString(3594) + QStringLiteral("):"));
    EDName = GrfLineEdit(GBName, "EDName", {8, 20, 268, 22});
    GBSize = GrfGroup(panel, "GBSize", 8, 108, 284, 100,
                      GetResString(1050) + QStringLiteral(" / ") + GetResString(1051));
    LBWidth = GrfLabel(GBSize, "LBWidth", {8, 23, 110, 16}, GetResStringColon(1578));
    EDWidth = GrfSpin(GBSize, "EDWidth", {120, 20, 100, 22}, 1, 1, 500, 1);
    LBmm = GrfLabel(GBSize, "LBmm", {224, 23, 40, 16}, QStringLiteral("mm"));
    LBHeight = GrfLabel(GBSize, "LBHeight", {8, 49, 268, 16}, GetResStringColon(6002));
    RBAutoHeight = GrfRadio(GBSize, "RBAutoHeight", 8, 70, 100, GetResString(1038));
    RBMinHeight = GrfRadio(GBSize, "RBMinHeight", 110, 70, 70, GetResString(6003));
    EDMinHeight = GrfSpin(GBSize, "EDMinHeight", {182, 68, 62, 22}, 1, 1, 500, 1);
    LBmm2 = GrfLabel(GBSize, "LBmm2", {248, 71, 30, 16}, QStringLiteral("mm"));
    GBAlign = GrfGroup(panel, "GBAlign", 8, 212, 284, 80, GetResString(1818));
    // Qt's radio buttons exclude each other among children of the same parent. The two panels keep
    // horizontal and vertical alignment apart; directly in GBAlign the six buttons would form one
    // group.
    PNH = new TQuarvoPanel(GBAlign);
    PNH->setObjectName(QStringLiteral("PNH"));
    PNH->setGeometry(4, 18, 276, 26);
    RB1 = GrfRadio(PNH, "RB1", 4, 2, 86, GetResString(1017));
    RB2 = GrfRadio(PNH, "RB2", 92, 2, 86, GetResString(1018));
    RB3 = GrfRadio(PNH, "RB3", 180, 2, 86, GetResString(1019));
    PNV = new TQuarvoPanel(GBAlign);
    PNV->setObjectName(QStringLiteral("PNV"));
    PNV->setGeometry(4, 48, 276, 26);
    RB4 = GrfRadio(PNV, "RB4", 4, 2, 86, GetResString(1020));
    RB5 = GrfRadio(PNV, "RB5", 92, 2, 86, GetResString(1018));
    RB6 = GrfRadio(PNV, "RB6", 180, 2, 86, GetResString(1021));
    GBFormat =
        GrfGroup(panel, "GBFormat", 8, 296, 284, 70,
                 GetResString(3443) + QStringLiteral(" (") + GetResString(3611) + QStringLiteral("):"));
    RBNum = GrfRadio(GBFormat, "RBNum", 8, 20, 130, GetResString(3444));
    RBAlpha = GrfRadio(GBFormat, "RBAlpha", 140, 20, 136, GetResString(3445));
    RBDate = GrfRadio(GBFormat, "RBDate", 8, 42, 130, GetResString(3446));
    RBTimeStamp = GrfRadio(GBFormat, "RBTimeStamp", 140, 42, 136, GetResString(8163));
    // The bindings cover the controls named in kColParams. Name, width and cell format are
    // connected by hand below, because they trim, convert or map their values.
    ConnectBindings();
    connect(EDName, &QLineEdit::textChanged, this, [this] { NameChange(); });
    GrfOnSpinChange(EDWidth, this, [this] { WidthChange(); });
    for (TQuarvoRadioButton* b : {RBNum, RBAlpha, RBDate, RBTimeStamp})
        connect(b, &QRadioButton::toggled, this, [this](bool On) {
            if (On) FormatClick();
        });
}

// Fits the frame to the kind of column as soon as the object is known, before any filling. An
// object that is not a set of column parameters is treated like a text column.
void TYFRM_ReportColParams::SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler)
{
    TYFRM_GrfBoundFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    auto* params = QuarvoCast<TYClass_ReportColParams>(AProperty);
    // A picture is aligned only vertically and has no cell format.
    const bool picture = params && params->ReportColumnType() == rpcolt_Picture;
    GBFormat->setVisible(!picture);
    PNH->setVisible(!picture);
    if (picture) {
        GBAlign->setTitle(GetResString(5377));
        // Reckoned from the fixed 80 and not from the current height, so a repeated call does not
        // shrink the group further: 80 - 26 = 54. The vertical buttons then move up to the place
        // of the hidden horizontal ones.
        GBAlign->resize(GBAlign->width(), 80 - PNH->height());
        PNV->move(PNV->x(), PNH->y());
    }
    // A picture column ends below the alignment group, 207 + 54 + 10 = 271, and a text column at
    // the bottom of the format group, 296 + 70 - 1 = 365.
    const int height =
        picture ? GBSize->geometry().bottom() + GBAlign->height() + 10 : GBFormat->geometry().bottom();
    resize(width(), height);
}

void TYFRM_ReportColParams::FillEdits()
{
    TYFRM_GrfBoundFrame::FillEdits();
    auto* params = QuarvoCast<TYClass_ReportColParams>(FPropQuarvo);
    if (!params) return;
    EDName->setText(params->ColumnName());
    EDWidth->SetValue(GrfBindScaledShown(params->ColumnWidth(), 10, 1));
    // Set through ColCheck, so the buttons also come out right if the frame showed another format
    // before.
    ShowCellFormat(params->CellTextFormat(), RBNum, RBAlpha, RBDate, RBTimeStamp);
    EDMinHeight->setEnabled(!params->AutoRowHeight());
}

// The minimum height counts only if the row height is not automatic. Here the button is read, as
// it has just been changed, while FillEdits takes the same rule from the model.
void TYFRM_ReportColParams::AfterBindingChange(const TGrfBinding& /*Binding*/)
{
    EDMinHeight->setEnabled(RBMinHeight->isChecked());
}

void TYFRM_ReportColParams::NameChange()
{
    auto* params = QuarvoCast<TYClass_ReportColParams>(FPropQuarvo);
    if (FInSetup || !params) return;
    // The edit keeps showing blanks at the end, but they are not stored; typing one after the name
    // changes nothing.
    const QString name = TrimmedRight(EDName->text());
    if (name == params->ColumnName()) return;
    params->SetColumnName(name);
    // The name appears in the tree at the parent of the parameters, so it is the parent's node
    // that must be refreshed.
    if (params->ParentQuarvo) params->ParentQuarvo->TreeViewUI_RefreshNodeName();
    PropertyChange(GrfChange::Modified);
}

// Stores the width in tenths of a millimetre, 40 as 400, and posts a code that depends on the
// report's footers.
void TYFRM_ReportColParams::WidthChange()
{
    auto* params = QuarvoCast<TYClass_ReportColParams>(FPropQuarvo);
    if (FInSetup || !params) return;
    // The property is a quint16. Without the upper bound a value of 65546 would wrap round to 10
    // in the cast below.
    const qint64 tenths = std::clamp<qint64>(GrfBindScaledStored(EDWidth->CheckedValue(), 10), 0, 65535);
    if (tenths == params->ColumnWidth()) return;
    params->SetColumnWidth(quint16(tenths));
    PropertyChange(WidthCode(params));
}

// Runs for the button going on, so one switch stores one format. It needs no comparison with the
// stored value, since a click on the checked button emits no toggled.
void TYFRM_ReportColParams::FormatClick()
{
    auto* params = QuarvoCast<TYClass_ReportColParams>(FPropQuarvo);
    if (FInSetup || !params) return;
    params->SetCellTextFormat(ChosenCellFormat(RBNum, RBAlpha, RBTimeStamp));
    PropertyChange(GrfChange::Redraw);
}

void TYFRM_ReportColParams::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TYFRM_GrfBoundFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    InSetupGuard([&] {
        EDWidth->SetValue(40);
        EDMinHeight->SetValue(10);
        // One button from each of the four groups, so none of them unchecks another.
        for (TQuarvoRadioButton* b : {RBAutoHeight, RB1, RB4, RBAlpha})
            b->setChecked(true);
        EDName->setText(GetResString(1360));
    });
}

// ---- Header text ----------------------------------------------------------------------------------

TYFRM_ReportColHeaderText::TYFRM_ReportColHeaderText(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, 300, 260);
    RBSimple = GrfRadio(panel, "RBSimple", 8, 4, 140, GetResString(3696));
    RBRTF = GrfRadio(panel, "RBRTF", 150, 4, 142, GetResString(3697));
    pan_Simple = new TQuarvoPanel(panel);
    pan_Simple->setObjectName(QStringLiteral("pan_Simple"));
    pan_Simple->setGeometry(8, 30, 284, 222);
    TextMemo = new TQuarvoMemo(pan_Simple);
    TextMemo->setObjectName(QStringLiteral("TextMemo"));
    TextMemo->setGeometry(0, 0, 284, 222);
    TextMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Covers the same rectangle as pan_Simple; ShowPanels makes one of the two visible.
    pan_RTF = new TQuarvoPanel(panel);
    pan_RTF->setObjectName(QStringLiteral("pan_RTF"));
    pan_RTF->setGeometry(8, 30, 284, 222);
    // A complete frame inside this one. It has to be bound and filled separately, which
    // SetPropertyClassObject and FillEdits do below.
    RTFFrame = new TYFRM_BasicRTF(pan_RTF);
    RTFFrame->setObjectName(QStringLiteral("SubFrameRTF"));
    auto* layout = new QVBoxLayout(pan_RTF);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(RTFFrame);
    for (TQuarvoRadioButton* b : {RBSimple, RBRTF})
        connect(b, &QRadioButton::toggled, this, [this](bool On) {
            if (On) KindClick();
        });
    connect(TextMemo, &QPlainTextEdit::textChanged, this, [this] { MemoChange(); });
}

TYFRM_ReportColHeaderText::~TYFRM_ReportColHeaderText()
{
    PartChartFrameEdits(this);
}

// The object handed in may lie below the column parameters, so these are looked up from it. The
// inner frame is bound to the parameters found and not to AProperty. If there are none, it stays
// unbound, and FillEdits returns before it would fill it.
void TYFRM_ReportColHeaderText::SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler)
{
    TY3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    FReportColParams = GrfAbove<TYClass_ReportColParams>(AProperty);
    if (FReportColParams) RTFFrame->SetPropertyClassObject(FReportColParams, AParentFrameHandler);
}

// The inner frame is filled last. The test for null above also ensures that it was bound before,
// since both depend on FReportColParams.
void TYFRM_ReportColHeaderText::FillEdits()
{
    if (!FReportColParams) return;
    (FReportColParams->UseRTFColumnTitle() ? RBRTF : RBSimple)->setChecked(true);
    TextMemo->setPlainText(FReportColParams->ColumnTitle());
    ShowPanels();
    RTFFrame->SetupEdits();
}

void TYFRM_ReportColHeaderText::ShowPanels()
{
    pan_RTF->setVisible(RBRTF->isChecked());
    pan_Simple->setVisible(!RBRTF->isChecked());
}

// Switches between plain and formatted title by changing the flag alone; the plain title is left
// as it is, so it is still there after switching back. The translation of the title is reset, as
// it belonged to the title used before.
void TYFRM_ReportColHeaderText::KindClick()
{
    if (FInSetup || !FReportColParams) return;
    FReportColParams->SetUseRTFColumnTitle(RBRTF->isChecked());
    ShowPanels();
    FReportColParams->ResetTitleTranslation();
    PropertyChange(GrfChange::Recalculate);
}

void TYFRM_ReportColHeaderText::MemoChange()
{
    if (FInSetup || !FReportColParams) return;
    // Compared in the form that is stored. A different way of writing line breaks would otherwise
    // make an unchanged title of several lines look new.
    const QString title = GrfBindCrText(TextMemo->toPlainText());
    if (title == FReportColParams->ColumnTitle()) return;
    FReportColParams->SetColumnTitle(title);
    FReportColParams->ResetTitleTranslation();
    PropertyChange(kColRecalc);
}

// ---- Column chooser -------------------------------------------------------------------------------

TDlg_SelectReportCol::TDlg_SelectReportCol(QWidget* Parent) : QDialog(Parent)
{
    ListView = new QListWidget(this);
    ListView->setObjectName(QStringLiteral("ListView"));
    ListView->setMinimumWidth(370);
    ListView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ButtonOk = new QPushButton(GetResString(1651), this);
    ButtonOk->setObjectName(QStringLiteral("ButtonOk"));
    ButtonOk->setDefault(true);
    // Stays locked until select() finds a usable row, so the dialog cannot be confirmed without a
    // choice.
    ButtonOk->setEnabled(false);
    ButtonCancel = new QPushButton(GetResString(1652), this);
    ButtonCancel->setObjectName(QStringLiteral("ButtonCancel"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ButtonOk);
    buttons->addWidget(ButtonCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ListView);
    layout->addLayout(buttons);
    connect(ListView, &QListWidget::currentRowChanged, this, [this](int Row) { select(Row); });
    // A double click confirms as the OK button would, so on a row that cannot be used it has no
    // effect.
    connect(ListView, &QListWidget::itemDoubleClicked, this, [this] {
        if (ButtonOk->isEnabled()) tryAccept();
    });
    connect(ButtonOk, &QPushButton::clicked, this, [this] { tryAccept(); });
    connect(ButtonCancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Must run before the dialog is shown. It sets the collection and the current column that select()
// tests each row against; if either is missing, no row can be confirmed.
void TDlg_SelectReportCol::prepare(quint32 CaptionID, TYClass_ReportCols* Collection,
                                   TYClass_ReportCol* CurrentCol)
{
    setWindowTitle(GetResString(CaptionID));
    FCollection = Collection;
    FCurrentCol = CurrentCol;
    FSelectedItem = nullptr;
    ListView->clear();
    for (int i = 0; Collection && i < Collection->Count(); ++i) {
        TYClass_ReportCol* col = Collection->CollectionItemClass<TYClass_ReportCol>(i);
        // Every index gets an item, with an empty text if there is no column. The row number
        // therefore equals the collection index, and select() depends on that.
        auto* item = new QListWidgetItem(col ? col->GetUserClassName() : QString(), ListView);
        if (col && GlobalImageListsCreated())
            item->setIcon(QIcon(QuarvoImages(qil_Properties).Pixmap(col->GetImageIndex())));
    }
    ButtonOk->setEnabled(false);
}

// Row is -1 when nothing is selected, which the range test catches. The column is remembered even
// if it cannot be used; the locked button is then what prevents confirming.
void TDlg_SelectReportCol::select(int Row)
{
    FSelectedItem = nullptr;
    bool usable = false;
    if (FCollection && FCurrentCol && Row >= 0 && Row < FCollection->Count()) {
        FSelectedItem = FCollection->CollectionItemClass<TYClass_ReportCol>(Row);
        // Both positions count from 0, and the collection decides whether the current column may
        // take its lines from the chosen one.
        usable = FCollection->CanUseLineFromOtherColumn(FCurrentCol->CollectionIndex(), Row);
    }
    ButtonOk->setEnabled(usable);
}

// Closes the dialog only with a usable choice. The result tells the caller whether that happened;
// on false the dialog stays open.
bool TDlg_SelectReportCol::tryAccept()
{
    if (!ButtonOk->isEnabled() || !FSelectedItem) return false;
    accept();
    return true;
}

// Runs the dialog modally at the given position. Chosen is written on OK alone, so after
// cancelling the caller still has its old value.
bool SelectReportCol(quint32 CaptionID, TYClass_ReportCols* Collection, TYClass_ReportCol* CurrentCol,
                     TYClass_ReportCol*& Chosen, QPoint At)
{
    TDlg_SelectReportCol dialog;
    dialog.prepare(CaptionID, Collection, CurrentCol);
    dialog.move(At);
    // Here result() is the chosen column and not QDialog's number, so OK has to be read from what
    // exec() returns.
    if (dialog.exec() != QDialog::Accepted || !dialog.result()) return false;
    Chosen = dialog.result();
    return true;
}

// ---- Content options ------------------------------------------------------------------------------

TYFRM_ReportColContentOptions::TYFRM_ReportColContentOptions(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    // The chooser is a replaceable function, with the dialog as its default. This lets the frame
    // run without opening a window.
    ChooseColumn = [](TYClass_ReportCols* Collection, TYClass_ReportCol* Current, TYClass_ReportCol*& Chosen,
                      QPoint At) { return SelectReportCol(10486, Collection, Current, Chosen, At); };
    TQuarvoPanel* panel = CreateFramePanel(this, 300, 280);
    GBVis = GrfGroup(panel, "GBVis", 8, 4, 284, 70, GetResString(7612));
    cbx_RemoveEmpty = GrfCheck(GBVis, "cbx_RemoveEmpty", 8, 20, 268, GetResString(5318));
    lbl_RemoveContent = GrfLabel(GBVis, "lbl_RemoveContent", {26, 47, 90, 16}, GetResString(5596));
    tbx_RemoveEmptyString = GrfLineEdit(GBVis, "tbx_RemoveEmptyString", {120, 44, 156, 22});
    grp_Cells = GrfGroup(panel, "grp_Cells", 8, 78, 284, 140, GetResString(10485));
    CBRemove = GrfCheck(grp_Cells, "CBRemove", 8, 20, 20, QString());
    LBRemove = GrfLabel(grp_Cells, "LBRemove", {30, 22, 246, 16}, GetResString(2875));
    ChartLabelTogglesButton(LBRemove, CBRemove);
    CBRemLine = GrfCheck(grp_Cells, "CBRemLine", 26, 44, 250, GetResString(1557));
    cbx_UseLineFromOtherColumn =
        GrfCheck(grp_Cells, "cbx_UseLineFromOtherColumn", 8, 68, 268, GetResString(10486));
    tbx_LineFromOtherColumn = GrfLineEdit(grp_Cells, "tbx_LineFromOtherColumn", {26, 92, 80, 22});
    tbx_LineFromOtherColumn->setReadOnly(true);
    // The edit is read-only; the filter turns focus and clicks into opening the chooser.
    tbx_LineFromOtherColumn->installEventFilter(this);
    IMLineFromOtherColumn = GrfLabel(grp_Cells, "IMLineFromOtherColumn", {110, 95, 16, 16}, QString());
    IMLineFromOtherColumn->setVisible(false);
    cbx_RemBetweenLines = GrfCheck(grp_Cells, "cbx_RemBetweenLines", 8, 116, 268, GetResString(10487));
    GBCalc = GrfGroup(panel, "GBCalc", 8, 222, 284, 48, GetResString(4523));
    CBUseInFooter = GrfCheck(GBCalc, "CBUseInFooter", 8, 20, 268, GetResString(4165));
    for (TQuarvoCheckBox* b : {cbx_RemoveEmpty, CBRemove, CBRemLine, cbx_UseLineFromOtherColumn,
                               cbx_RemBetweenLines, CBUseInFooter})
        connect(b, &QCheckBox::toggled, this, [this, b] { CheckChange(b); });
    // Written once the user is done with it: each write recomputes the report.
    connect(tbx_RemoveEmptyString, &QLineEdit::editingFinished, this, [this] {
        // Qt sends editingFinished on Return and again when the focus leaves. The modified flag is
        // set by typing and cleared below, so the second signal ends here.
        if (FInSetup || !FReportColParams || !tbx_RemoveEmptyString->isModified()) return;
        tbx_RemoveEmptyString->setModified(false);
        if (tbx_RemoveEmptyString->text() == FReportColParams->RemoveEmptyColumnString()) return;
        FReportColParams->SetRemoveEmptyColumnString(tbx_RemoveEmptyString->text());
        PropertyChange(kColRecalc);
    });
}

TYFRM_ReportColContentOptions::~TYFRM_ReportColContentOptions()
{
    // The edit is deleted later by the QWidget base, so the filter is taken off while this class's
    // part of the object still exists.
    tbx_LineFromOtherColumn->removeEventFilter(this);
    PartChartFrameEdits(this);
}

void TYFRM_ReportColContentOptions::SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler)
{
    TY3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    FReportColParams = GrfAbove<TYClass_ReportColParams>(AProperty);
}

// Enable and RefreshValidation come at the end because both read controls that are set above, the
// boxes and the column number.
void TYFRM_ReportColContentOptions::FillEdits()
{
    TYClass_ReportColParams* p = FReportColParams;
    if (!p) return;
    cbx_RemoveEmpty->setChecked(p->RemoveEmptyColumn());
    tbx_RemoveEmptyString->setText(p->RemoveEmptyColumnString());
    CBRemove->setChecked(p->RemoveDuplicateEntrys());
    CBRemLine->setChecked(p->RemoveDuplicateHorLines());
    cbx_UseLineFromOtherColumn->setChecked(p->UseLineFromOtherColumn());
    // Counted from 1 as the user sees the columns, stored from 0.
    tbx_LineFromOtherColumn->setText(QString::number(int(p->LineFromOtherColumn()) + 1));
    cbx_RemBetweenLines->setChecked(p->RemoveBetweenLines());
    CBUseInFooter->setChecked(p->UseInFooter());
    Enable();
    RefreshValidation();
}

// Removing duplicates and taking the lines from another column exclude each other, so a tick in
// one locks the other. Options that depend on a box are locked without it but keep their ticks.
void TYFRM_ReportColContentOptions::Enable()
{
    tbx_RemoveEmptyString->setEnabled(cbx_RemoveEmpty->isChecked());
    lbl_RemoveContent->setEnabled(cbx_RemoveEmpty->isChecked());
    CBRemLine->setEnabled(CBRemove->isChecked());
    CBRemove->setEnabled(!cbx_UseLineFromOtherColumn->isChecked());
    LBRemove->setEnabled(!cbx_UseLineFromOtherColumn->isChecked());
    cbx_UseLineFromOtherColumn->setEnabled(!CBRemove->isChecked());
    tbx_LineFromOtherColumn->setEnabled(cbx_UseLineFromOtherColumn->isChecked());
    cbx_RemBetweenLines->setEnabled(cbx_UseLineFromOtherColumn->isChecked());
}

// Shows a warning image and a hint if the column chosen for the lines cannot be used. With the
// option off, or outside a column collection, nothing is tested and the choice counts as valid.
void TYFRM_ReportColContentOptions::RefreshValidation()
{
    TYClass_ReportColParams* p = FReportColParams;
    auto* col = p ? GrfAbove<TYClass_ReportCol>(p) : nullptr;
    auto* cols = col ? GrfAbove<TYClass_ReportCols>(col) : nullptr;
    int hint = 0, image = 0;
    bool valid = true;
    // The field counts from 1 and the collection from 0, so "3" is tested as index 2. An empty
    // field gives 0 and is tested as -1. The call also fills in hint and image, where 0 means
    // none.
    if (cols && p->UseLineFromOtherColumn())
        valid = cols->CanUseLineFromOtherColumn(
            col->CollectionIndex(), tbx_LineFromOtherColumn->text().trimmed().toInt() - 1, hint, image);
    IMLineFromOtherColumn->setVisible(!valid);
    IMLineFromOtherColumn->setToolTip(valid || hint == 0 ? QString() : GetResString(quint32(hint)));
    tbx_LineFromOtherColumn->setToolTip(IMLineFromOtherColumn->toolTip());
    if (!valid && GlobalImageListsCreated())
        IMLineFromOtherColumn->setPixmap(
            QuarvoImages(qil_Properties).Pixmap(image ? image : kColInvalidImage));
}

void TYFRM_ReportColContentOptions::CheckChange(QObject* Box)
{
    // Before the guard, so that the dependent controls also follow while the frame is being
    // filled.
    Enable();
    TYClass_ReportColParams* p = FReportColParams;
    if (FInSetup || !p) return;
    auto* box = static_cast<QCheckBox*>(Box);
    const bool on = box->isChecked();
    if (box == cbx_RemoveEmpty)
        p->SetRemoveEmptyColumn(on);
    else if (box == CBRemove)
        p->SetRemoveDuplicateEntrys(on);
    else if (box == CBRemLine)
        p->SetRemoveDuplicateHorLines(on);
    else if (box == cbx_UseLineFromOtherColumn)
        p->SetUseLineFromOtherColumn(on);
    else if (box == cbx_RemBetweenLines)
        p->SetRemoveBetweenLines(on);
    else
        p->SetUseInFooter(on);
    // After the value has been written, because the check reads from the model whether the option
    // is on.
    RefreshValidation();
    PropertyChange(kColRecalc);
}

// Opens the chooser when the edit gets the focus, or on a click if it has it already, since no
// FocusIn comes then. Focus that returns because the window became active again does not count;
// otherwise closing a dialog could open the next one. The event goes on to the base class in any
// case.
bool TYFRM_ReportColContentOptions::eventFilter(QObject* Watched, QEvent* Event)
{
    // The other column is chosen, never typed.
    if (Watched == tbx_LineFromOtherColumn && Event->type() == QEvent::FocusIn &&
        static_cast<QFocusEvent*>(Event)->reason() != Qt::ActiveWindowFocusReason)
        ChooseOtherColumn();
    else if (Watched == tbx_LineFromOtherColumn && Event->type() == QEvent::MouseButtonPress &&
             tbx_LineFromOtherColumn->hasFocus())
        ChooseOtherColumn();
    return TY3PropertyFrame::eventFilter(Watched, Event);
}

void TYFRM_ReportColContentOptions::ChooseOtherColumn()
{
    TYClass_ReportColParams* p = FReportColParams;
    auto* col = p ? GrfAbove<TYClass_ReportCol>(p) : nullptr;
    auto* cols = col ? GrfAbove<TYClass_ReportCols>(col) : nullptr;
    // FChoosing blocks a second call while the chooser is open, as focus events can reach the
    // filter during that time.
    if (FInSetup || FChoosing || !cols || !ChooseColumn) return;
    FChoosing = true;
    TYClass_ReportCol* chosen = nullptr;
    const QPoint at = tbx_LineFromOtherColumn->mapToGlobal(QPoint(5, 20));
    if (ChooseColumn(cols, col, chosen, at) && chosen) {
        // Stored from 0 and shown from 1: the first column is stored as 0 and appears as "1".
        const int index = chosen->CollectionIndex();
        p->SetLineFromOtherColumn(quint16(index));
        InSetupGuard([&] { tbx_LineFromOtherColumn->setText(QString::number(index + 1)); });
        // Needs the new number in the edit, because it reads the index from there.
        RefreshValidation();
        PropertyChange(kColRecalc);
    }
    FChoosing = false;
    // Also after cancelling. With the focus gone from the edit, the next click brings a FocusIn
    // again and opens the chooser.
    SetFocusToTreeView();
}

// ---- Legend text ----------------------------------------------------------------------------------

TYFRM_ReportColLegendText::TYFRM_ReportColLegendText(QWidget* Parent)
    : TYFRM_GrfBoundFrame(kColLegend, Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, 300, 80);
    cbx_ShowAlways = GrfCheck(panel, "cbx_ShowAlways", 8, 4, 284, GetResString(3706));
    lbl_LegendText = GrfLabel(panel, "lbl_LegendText", {8, 30, 284, 16}, GetResString(3597));
    tbx_LegendText = GrfLineEdit(panel, "tbx_LegendText", {8, 48, 284, 22});
    // Last, once both bound controls exist; filling and storing are then left to the base class.
    ConnectBindings();
}

// ---- Cell design ----------------------------------------------------------------------------------

TYFRM_YReportCellDesign::TYFRM_YReportCellDesign(QWidget* Parent)
    : TYFRM_GrfBoundFrame(kCellDesign, Parent), EditMacro(GrfMacroEditorAt([this] { return GetCenterPos(); }))
{
    TQuarvoPanel* panel = CreateFramePanel(this, 300, 250);
    LBName = GrfLabel(panel, "LBName", {8, 4, 284, 16}, GetResStringColon(2051));
    EDName = GrfLineEdit(panel, "EDName", {8, 22, 284, 22});
    LBCondition = GrfLabel(panel, "LBCondition", {8, 50, 284, 16}, GetResStringColon(1948));
    // A parent of their own makes the three condition buttons one exclusive group, separate from
    // the format buttons in GBCellFormat.
    auto* kinds = new QWidget(panel);
    kinds->setGeometry(0, 66, 300, 70);
    RBConditionRecord = GrfRadio(kinds, "RBConditionRecord", 8, 2, 284, GetResString(3440));
    RBCondResult = GrfRadio(kinds, "RBCondResult", 8, 24, 284, GetResString(3441));
    RBCondConf = GrfRadio(kinds, "RBCondConf", 8, 46, 284, GetResString(4338));
    TextMemo = new TQuarvoMemo(panel);
    TextMemo->setObjectName(QStringLiteral("TextMemo"));
    TextMemo->setGeometry(8, 140, 284, 30);
    // The condition is shown here and changed in the macro editor, which the filter opens when the
    // memo gets the focus.
    TextMemo->setReadOnly(true);
    TextMemo->installEventFilter(this);
    GBCellFormat = GrfGroup(panel, "GBCellFormat", 8, 176, 284, 70, GetResString(3443));
    RBNum = GrfRadio(GBCellFormat, "RBNum", 8, 20, 130, GetResString(3444));
    RBAlpha = GrfRadio(GBCellFormat, "RBAlpha", 140, 20, 136, GetResString(3445));
    RBDate = GrfRadio(GBCellFormat, "RBDate", 8, 42, 130, GetResString(3446));
    RBTimeStamp = GrfRadio(GBCellFormat, "RBTimeStamp", 140, 42, 136, GetResString(8163));
    ConnectBindings();
    connect(EDName, &QLineEdit::textChanged, this, [this] { NameChange(); });
    for (TQuarvoRadioButton* b : {RBNum, RBAlpha, RBDate, RBTimeStamp})
        connect(b, &QRadioButton::toggled, this, [this](bool On) {
            if (On) FormatClick();
        });
}

void TYFRM_YReportCellDesign::FillEdits()
{
    TYFRM_GrfBoundFrame::FillEdits();
    auto* design = QuarvoCast<TYClass_YReportCellDesign>(FPropQuarvo);
    if (!design) return;
    EDName->setText(design->CellDesignName());
    TextMemo->setPlainText(design->Condition());
    ShowCellFormat(design->CellTextFormat(), RBNum, RBAlpha, RBDate, RBTimeStamp);
    // Comes last, since it reads the condition buttons that the base class has filled.
    Enable();
}

// A cell format can be chosen for a condition on the result only, and the confidence condition
// needs no text. The buttons are switched one by one as well, because in Qt a button disabled by
// itself stays so when its group is enabled.
void TYFRM_YReportCellDesign::Enable()
{
    const bool result = RBCondResult->isChecked();
    GBCellFormat->setEnabled(result);
    for (TQuarvoRadioButton* b : {RBNum, RBAlpha, RBDate, RBTimeStamp})
        b->setEnabled(result);
    TextMemo->setEnabled(!RBCondConf->isChecked());
}

void TYFRM_YReportCellDesign::AfterBindingChange(const TGrfBinding& /*Binding*/)
{
    Enable();
}

// Focus that comes back with the window is left out, so closing the macro editor does not open it
// again.
bool TYFRM_YReportCellDesign::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Watched == TextMemo && Event->type() == QEvent::FocusIn &&
        static_cast<QFocusEvent*>(Event)->reason() != Qt::ActiveWindowFocusReason)
        EditCondition();
    return TYFRM_GrfBoundFrame::eventFilter(Watched, Event);
}

// Edits the condition, property 3, in the macro editor. FEditing blocks a second call as long as
// the editor is open, and the focus goes to the tree afterwards, even on cancel, so that the memo
// can be entered anew.
void TYFRM_YReportCellDesign::EditCondition()
{
    auto* design = QuarvoCast<TYClass_YReportCellDesign>(FPropQuarvo);
    if (FInSetup || FEditing || !design || !EditMacro) return;
    FEditing = true;
    // Starts from the stored condition and not from the text in the memo.
    QString condition = design->Condition();
    const QString caption = GetResString(1948) + QStringLiteral(": ") + design->GetUserClassName();
    if (EditMacro(design, 3, caption, QString(), condition)) {
        condition = condition.trimmed();
        InSetupGuard([&] { TextMemo->setPlainText(condition); });
        // The memo shows the trimmed text either way, but if this equals the stored condition,
        // nothing is written or posted.
        if (condition != design->Condition()) {
            design->SetCondition(condition);
            PropertyChange(kColRecalc);
        }
    }
    FEditing = false;
    SetFocusToTreeView();
}

// Works like the column's NameChange: blanks at the end are dropped before comparing, and a name
// that is really new also refreshes the name shown for the object.
void TYFRM_YReportCellDesign::NameChange()
{
    auto* design = QuarvoCast<TYClass_YReportCellDesign>(FPropQuarvo);
    if (FInSetup || !design) return;
    const QString name = TrimmedRight(EDName->text());
    if (name == design->CellDesignName()) return;
    design->SetCellDesignName(name);
    RefreshClassName();
    PropertyChange(GrfChange::Modified);
}

void TYFRM_YReportCellDesign::FormatClick()
{
    auto* design = QuarvoCast<TYClass_YReportCellDesign>(FPropQuarvo);
    if (FInSetup || !design) return;
    // Stores the same numbers as the column format, but posts the code for a full recalculation
    // where the column's handler asks for a redraw.
    design->SetCellTextFormat(ChosenCellFormat(RBNum, RBAlpha, RBTimeStamp));
    PropertyChange(kColRecalc);
}

void TYFRM_YReportCellDesign::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TYFRM_GrfBoundFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    // Sample values that fit together, a name with ">100m" and the condition for it. The guard
    // keeps the handlers from storing them.
    InSetupGuard([&] {
        EDName->setText(GetResString(2520) + QStringLiteral(">100m"));
        RBConditionRecord->setChecked(true);
        TextMemo->setPlainText(QStringLiteral("$ZCOORDE$>100"));
        for (TQuarvoRadioButton* b : {RBNum, RBAlpha, RBDate})
            b->setEnabled(false);
    });
}
