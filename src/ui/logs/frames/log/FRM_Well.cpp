/*
 * Provides the property frames for a well drawing: its data source, graphic, lines, horizontal
 * scale, texts, tabular texts and piezometers. Each frame casts the current property object to its
 * own options type, copies the values into its controls in FillEdits, and stores user input in
 * small handlers. A handler returns early while FInSetup is set or when the cast yields null;
 * otherwise it writes to the object first and then calls PropertyChange with a code for the kind
 * of update. The line and text frames also contain sub frames, which receive parts of the same
 * property object and are filled along with their parent.
 */
#include "ui/logs/frames/log/FRM_Well.h"

#include "core/TY_Resources.h"
#include "foundation/graphics/Quarvo_GraphicChangeCodes.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "graphics/basic/TYClass_Line.h"
#include "graphics/logs/TYClass_Well.h"
#include "graphics/logs/elements/TYClass_DrawWell.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/edits/TQuarvoComboBox.h"
#include "ui/framework/edits/TQuarvoEdit.h"
#include "ui/framework/edits/TQuarvoSpinEdit.h"
#include "ui/framework/frames/Y3SimpleFrames.h"
#include "ui/framework/inputdialogs/TDlgInputValues.h"
#include "ui/graphics/frames/FRM_Font.h"
#include "ui/graphics/frames/FRM_Line.h"
#include "ui/logs/frames/Quarvo_FrameBindings.h"
#include "ui/logs/frames/log/FRM_LogTexts.h"
#include "ui/logs/tools/section/SectionToolSupport.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

#include <algorithm>

QUARVO_FRAME_IMPL(TYFRM_WellDataSource)
QUARVO_FRAME_IMPL(TYFRM_WellGraphic)
QUARVO_FRAME_IMPL(TYFRM_WellGraphicLines)
QUARVO_FRAME_IMPL(TYFRM_WellHorScale)
QUARVO_FRAME_IMPL(TYFRM_WellText)
QUARVO_FRAME_IMPL(TYFRM_WellTableText)
QUARVO_FRAME_IMPL(TYFRM_WellPiezometers)
QUARVO_FRAME_IMPL(TYFRM_WellPiezo)

namespace {

// Shared by the panels and the separator lines, while the lists use a literal 324, which is this
// width less a margin of 8 on both sides. Changing it means adjusting those literals too.
constexpr int kWellFrameWidth = 340;
// The filter text is drawn beside its filter, without a tag of its own.
constexpr int kFilterTableText = 8;

// Creates the panel and gives the frame the same size. For frames that end in a sub frame the
// height is provisional, and their constructors resize panel and frame once the sub frame's bottom
// is known.
TQuarvoPanel* WellPanel(TY3PropertyFrame* Frame, int Height)
{
    Frame->SetAlignClient(true);
    TQuarvoPanel* panel = CreateFramePanel(Frame, kWellFrameWidth, Height);
    Frame->resize(kWellFrameWidth, Height);
    return panel;
}

// Returns an empty list box. The graphic and text frames fill it in FillEdits, so that entries and
// selection are set together.
TQuarvoCBDropDown* StandardList(QWidget* Parent, int Top)
{
    auto* box = new TQuarvoCBDropDown(Parent);
    box->setObjectName(QStringLiteral("CBL_TRC"));
    box->setGeometry(8, Top, 324, 22);
    return box;
}

// The line belongs to Parent through Qt's ownership, so callers may ignore the returned pointer.
// Its width is 340 - 16 = 324, in line with the lists.
QFrame* Bevel(QWidget* Parent, const char* Name, int Top)
{
    auto* bevel = new QFrame(Parent);
    bevel->setObjectName(QLatin1String(Name));
    bevel->setFrameShape(QFrame::HLine);
    bevel->setGeometry(8, Top, kWellFrameWidth - 16, 2);
    return bevel;
}

}  // namespace

// ---- Data source ------------------------------------------------------------------------------------------

TYFRM_WellDataSource::TYFRM_WellDataSource(QWidget* Parent) : TLogSideFrame(Parent)
{
    // The version list reacts to activated, which Qt emits for a user's choice and not for
    // setCurrentIndex, so filling the list stores nothing.
    TQuarvoPanel* panel = WellPanel(this, 110);
    GrfLabel(panel, "LBTab", 8, 6, 300, GetResStringColon(2806));
    CBSources = new TQuarvoCBDropDownList(panel);
    CBSources->setObjectName(QStringLiteral("CBSources"));
    CBSources->setGeometry(8, 24, 324, 22);
    Multi.Create(panel, 8, 54, 324);
    connect(CBSources, &QComboBox::activated, this, [this] { CBSourcesChange(); });
    GrfOnSpinEdited(Multi.EDIndex, this, [this] { EDIndexChange(); });
}

TYClass_WellSourceOptions* TYFRM_WellDataSource::Source() const
{
    return QuarvoCast<TYClass_WellSourceOptions>(GetPropertyClassObject());
}

void TYFRM_WellDataSource::FillEdits()
{
    TYClass_WellSourceOptions* s = Source();
    if (!s) return;
    // Versions come from the side element, so without one the list is emptied instead of keeping
    // the entries of a previous object. The multi-object group below is refreshed in either case.
    if (SideElement().HasElement()) {
        TQuarvoChoiceList list;
        // The automatic version (-1) shows the automatic entry.
        SideElement().FillWellVersions(
            list, s->WellSource_Intv() < 0 ? QString() : QString::number(s->WellSource_Intv()));
        LogShowChoice(CBSources, list);
    } else {
        CBSources->clear();
    }
    Multi.EDIndex->SetValue(s->MFrameObjIndex());
    Multi.Refresh(SideElement(), s->MFrameObjIndex());
}

void TYFRM_WellDataSource::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    // Help mode shows a sample entry in place of real versions. It is set inside the guard so that
    // the handlers do not take it for input.
    InSetupGuard([&] {
        CBSources->clear();
        CBSources->addItem(GetResString(1038));
        CBSources->setCurrentIndex(0);
    });
}

void TYFRM_WellDataSource::CBSourcesChange()
{
    TYClass_WellSourceOptions* s = Source();
    if (FInSetup || !s) return;
    // Splits the visible entry text into version name and number. Both are stored together,
    // because FillEdits later finds the entry again by the number alone.
    const TWellVersionChoice choice = WellVersionOf(CBSources->currentText());
    s->SetWellSource_VersionName(choice.Name);
    s->SetWellSource_Intv(choice.Number);
    PropertyChange(GrfChange::RecalculatePictures);
}

void TYFRM_WellDataSource::EDIndexChange()
{
    TYClass_WellSourceOptions* s = Source();
    if (FInSetup || !s) return;
    s->SetMFrameObjIndex(Multi.Chosen());
    // Uses the index as the object holds it after the setter, so the group shows what was really
    // stored.
    Multi.Refresh(SideElement(), s->MFrameObjIndex());
    PropertyChange(GrfChange::RecalculatePictures);
}

// ---- Graphic ----------------------------------------------------------------------------------------------

TYFRM_WellGraphic::TYFRM_WellGraphic(QWidget* Parent)
    : TLogSideFrame(Parent), LoadLibraries(LogStandardLibraryLoader())
{
    TQuarvoPanel* panel = WellPanel(this, 270);
    GrfLabel(panel, "LBNorm", 8, 6, 300, GetResStringColon(1127));
    CBL_TRC = StandardList(panel, 24);
    LBSelNorm = GrfLabel(panel, "LBSelNorm", 8, 48, 324, QString());
    CBDrawColors = GrfCheck(panel, "CBDrawColors", 8, 70, 320, GetResString(1125));
    CBDrawCasingWall = GrfCheck(panel, "CBDrawCasingWall", 8, 92, 320, GetResString(1126));
    CBDrawBorehole = GrfCheck(panel, "CBDrawBorehole", 8, 114, 320, GetResString(3021));
    // Indented by 16 because it depends on CBDrawBorehole: FillEdits and CBClick enable it only
    // while that box is checked.
    cbx_UseBLCODE = GrfCheck(panel, "cbx_UseBLCODE", 24, 136, 300, GetResString(10500));
    CBDrawSpecialCasing = GrfCheck(panel, "CBDrawSpecialCasing", 8, 158, 320, GetResString(3022));
    cbx_DrawCasing = GrfCheck(panel, "cbx_DrawCasing", 8, 180, 320, GetResString(10498));
    cbx_DrawBackfill = GrfCheck(panel, "cbx_DrawBackfill", 8, 202, 320, GetResString(10499));
    GrfLabel(panel, "WithLabel", 8, 230, 200, GetResStringColon(1512));
    // Shows 1 to 50, while the object holds a value one lower. FillEdits adds the one and
    // EdWidthChange takes it off again, so the two must be changed together.
    EdWidth = GrfSpin(panel, "EdWidth", QRect(210, 228, 50, 22), 0, 1, 50, 1, 2);
    GrfLabel(panel, "LBDruck", 8, 250, 300, GetResString(3092));
    // This handler can rethrow a failure from loading the libraries, and Qt does not support
    // exceptions leaving a slot. That is why it goes through RunSectionToolHandler while the other
    // controls call their handlers directly.
    connect(CBL_TRC, &QComboBox::activated, this,
            [this] { RunSectionToolHandler([this] { CBL_TRCChange(); }); });
    for (TQuarvoCheckBox* c : {CBDrawColors, CBDrawCasingWall, CBDrawBorehole, cbx_UseBLCODE,
                               CBDrawSpecialCasing, cbx_DrawCasing, cbx_DrawBackfill})
        connect(c, &QCheckBox::clicked, this, [this, c] { CBClick(c); });
    GrfOnSpinEdited(EdWidth, this, [this] { EdWidthChange(); });
}

TYClass_WellGraphicOptions* TYFRM_WellGraphic::Options() const
{
    return QuarvoCast<TYClass_WellGraphicOptions>(GetPropertyClassObject());
}

void TYFRM_WellGraphic::FillEdits()
{
    TYClass_WellGraphicOptions* o = Options();
    if (!o) return;
    GrfFillTranslationTypes(CBL_TRC);
    GrfSelectTranslationType(CBL_TRC, o->WellTRC());
    // Receives the stored standard as well as the side element's own one, so the label can be
    // worked out from both.
    LBSelNorm->setText(LogStandardLabel(CBL_TRC, o->WellTRC(), SideElement().WellTRC()));
    CBDrawColors->setChecked(o->DrawColors());
    CBDrawCasingWall->setChecked(o->DrawWallThickness());
    CBDrawBorehole->setChecked(o->DrawBorehole());
    cbx_UseBLCODE->setChecked(o->UseBLCODE());
    CBDrawSpecialCasing->setChecked(o->DrawSpecialCasing());
    cbx_DrawCasing->setChecked(o->DrawCasing());
    cbx_DrawBackfill->setChecked(o->DrawBackfill());
    // The stored pen width counts from zero: 0 is shown as 1 and 49 as 50.
    EdWidth->SetValue(o->SignPenWidth() + 1);
    // Reads the box and not the object, so it has to come after CBDrawBorehole has been set.
    cbx_UseBLCODE->setEnabled(CBDrawBorehole->isChecked());
}

void TYFRM_WellGraphic::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    InSetupGuard([&] {
        CBL_TRC->clear();
        CBL_TRC->addItem(GetResString(1038));
        CBL_TRC->setCurrentIndex(0);
        LBSelNorm->clear();
        CBDrawColors->setChecked(true);
        CBDrawBorehole->setChecked(true);
        CBDrawSpecialCasing->setChecked(true);
    });
}

void TYFRM_WellGraphic::CBL_TRCChange()
{
    TYClass_WellGraphicOptions* o = Options();
    if (FInSetup || !o) return;
    const quint8 chosen = GrfChosenTranslationType(CBL_TRC);
    // Zero is a valid choice that names no library to load, so it is stored without calling
    // LoadLibraries.
    if (chosen != 0) {
        // Loading comes before SetWellTRC, so a failure leaves the object with its old standard.
        // Storing first would leave the well pointing to a standard whose libraries did not load.
        try {
            LoadLibraries(chosen);
        } catch (...) {
            // Nothing is stored: the list shows the stored standard again.
            InSetupGuard([&] { GrfSelectTranslationType(CBL_TRC, o->WellTRC()); });
            // Passed on after the list has been put back, so the caller still learns of the
            // failure, while the label update and PropertyChange below are skipped.
            throw;
        }
    }
    o->SetWellTRC(chosen);
    LBSelNorm->setText(LogStandardLabel(CBL_TRC, chosen, SideElement().WellTRC()));
    PropertyChange(GrfChange::RecalculatePictures);
}

void TYFRM_WellGraphic::CBClick(TQuarvoCheckBox* Box)
{
    TYClass_WellGraphicOptions* o = Options();
    if (FInSetup || !o) return;
    const bool on = Box->isChecked();
    // These two options ask for a redraw only, whereas the remaining boxes change what the
    // pictures contain and ask for them to be recalculated. A new box belongs in the branch that
    // matches its effect.
    if (Box == CBDrawColors || Box == CBDrawCasingWall) {
        (Box == CBDrawColors ? o->SetDrawColors(on) : o->SetDrawWallThickness(on));
        PropertyChange(GrfChange::Redraw);
        return;
    }
    if (Box == CBDrawBorehole) o->SetDrawBorehole(on);
    if (Box == cbx_UseBLCODE) o->SetUseBLCODE(on);
    if (Box == CBDrawSpecialCasing) o->SetDrawSpecialCasing(on);
    if (Box == cbx_DrawCasing) o->SetDrawCasing(on);
    if (Box == cbx_DrawBackfill) o->SetDrawBackfill(on);
    // Runs for all boxes of this branch, though it matters only after a click on CBDrawBorehole.
    // Unchecking that box greys out cbx_UseBLCODE but leaves its stored value alone.
    cbx_UseBLCODE->setEnabled(CBDrawBorehole->isChecked());
    PropertyChange(GrfChange::RecalculatePictures);
}

void TYFRM_WellGraphic::EdWidthChange()
{
    TYClass_WellGraphicOptions* o = Options();
    if (FInSetup || !o) return;
    // The clamp comes before the subtraction because quint8 cannot hold -1: an entry of 0 becomes
    // 1 and is stored as 0, instead of wrapping to 255. An entry of 80 becomes 50 and is stored as
    // 49.
    o->SetSignPenWidth(quint8(LogRoundHalfEven(std::clamp(EdWidth->CheckedValue(), 1.0, 50.0)) - 1));
    // The thickness applies to printing only: marked changed, not redrawn.
    PropertyChange(GrfChange::Modified);
}

// ---- Lines ------------------------------------------------------------------------------------------------

TYFRM_WellGraphicLines::TYFRM_WellGraphicLines(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    // Stacks three line sub frames, each placed from the bottom of the one before, so a change in
    // a sub frame's height moves everything below it. The 300 given here is replaced at the end.
    TQuarvoPanel* panel = WellPanel(this, 300);
    GrfLabel(panel, "LBBLine", 8, 6, 300, GetResStringColon(3244));
    // The static_cast is valid because the class passed to CreatePropertySubFrame is that of the
    // cast's target. Nothing checks this at run time, so change both together.
    BLine = static_cast<TYFRM_BasicLineHorz*>(CreatePropertySubFrame(
        TYFRM_BasicLineHorz::QFrameClass, panel, this, QStringLiteral("SubFrameBLine"), 0, 24));
    Bevel(panel, "BV1", BLine->BottomEnd());
    GrfLabel(panel, "LBRLine", 8, BLine->BottomEnd() + 10, 300, GetResStringColon(1196));
    RLine = static_cast<TYFRM_BasicLineWide*>(CreatePropertySubFrame(TYFRM_BasicLineWide::QFrameClass, panel,
                                                                     this, QStringLiteral("SubFrameRLine"), 0,
                                                                     BLine->BottomEnd() + 28));
    Bevel(panel, "BV2", RLine->BottomEnd());
    const int top = RLine->BottomEnd() + 10;
    GrfLabel(panel, "lbl_CenterLine", 8, top, 300, GetResStringColon(10405));
    cbx_DrawCenterLine = GrfCheck(panel, "cbx_DrawCenterLine", 8, top + 18, 300, GetResStringColon(5752));
    CenterLine = static_cast<TYFRM_BasicLineHorz*>(CreatePropertySubFrame(
        TYFRM_BasicLineHorz::QFrameClass, panel, this, QStringLiteral("SubFrameCenterLine"), 0, top + 40));
    // Known only now, since the total height depends on the three sub frames.
    panel->resize(kWellFrameWidth, CenterLine->BottomEnd());
    resize(kWellFrameWidth, CenterLine->BottomEnd());
    connect(cbx_DrawCenterLine, &QCheckBox::clicked, this, [this] { cbx_DrawCenterLineClick(); });
}

TYClass_WellGraphicLines* TYFRM_WellGraphicLines::Lines() const
{
    return QuarvoCast<TYClass_WellGraphicLines>(GetPropertyClassObject());
}

// Hands each sub frame its own part of the line options. The base call comes first because Lines()
// reads the object which that call sets. Without a fitting object the sub frames get null, so they
// do not go on editing the lines of the previous one.
void TYFRM_WellGraphicLines::SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler)
{
    TY3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    TYClass_WellGraphicLines* l = Lines();
    BLine->SetPropertyClassObject(l ? l->BoreholeLineOptions() : nullptr, AParentFrameHandler);
    RLine->SetPropertyClassObject(l ? l->CasingLineOptions() : nullptr, AParentFrameHandler);
    CenterLine->SetPropertyClassObject(l ? l->CenterLineOptions() : nullptr, AParentFrameHandler);
}

void TYFRM_WellGraphicLines::FillEdits()
{
    TYClass_WellGraphicLines* l = Lines();
    if (!l) return;
    cbx_DrawCenterLine->setChecked(l->DrawCenterLine());
    // The sub frames hold property objects of their own and are filled through SetupEdits, not
    // from here. This relies on SetPropertyClassObject having passed the objects on before.
    BLine->SetupEdits();
    RLine->SetupEdits();
    CenterLine->SetupEdits();
}

void TYFRM_WellGraphicLines::cbx_DrawCenterLineClick()
{
    TYClass_WellGraphicLines* l = Lines();
    if (FInSetup || !l) return;
    l->SetDrawCenterLine(cbx_DrawCenterLine->isChecked());
    PropertyChange(GrfChange::Redraw);
}

// ---- Horizontal scale -------------------------------------------------------------------------------------

TYFRM_WellHorScale::TYFRM_WellHorScale(QWidget* Parent)
    : TY3PropertyFrame(Parent), AskNumber([](const QString& Caption, double& Value, QWidget* At) {
          // Adapts the default dialog to the AskNumber signature, in which caption and value are
          // swapped. The value goes by reference, and the result tells REScaleEnter whether to use
          // it. Because it is a stored function, another way of asking can be put in its place.
          return InputNumberDlgAtControl(Value, Caption, At);
      })
{
    TQuarvoPanel* panel = WellPanel(this, 150);
    GrfLabel(panel, "LBScale", 8, 8, 100, GetResString(1120));
    GrfLabel(panel, "LB1", 110, 8, 16, QStringLiteral("1:"));
    REScale = GrfSpin(panel, "REScale", QRect(128, 6, 70, 22), 0, 1, 1000, 1, 5);
    CBConst = GrfCheck(panel, "CBConst", 8, 34, 180, GetResStringColon(1426));
    // Edits whole millimetres, while the object holds tenths: 20 shown is 200 stored. FillEdits
    // divides by 10 and REConstWideChange multiplies.
    REConstWide = GrfSpin(panel, "REConstWide", QRect(190, 32, 60, 22), 0, 1, 250, 1);
    GrfLabel(panel, "LBConstMM", 254, 34, 30, QStringLiteral("mm"));
    GrfLabel(panel, "LBPer", QRect(8, 60, 240, 32), GetResStringColon(3245))->setWordWrap(true);
    // Negative percentages are allowed, so the stored type has to be signed.
    EdPerc = GrfSpin(panel, "EdPerc", QRect(250, 64, 60, 22), 0, -500, 500, 1);
    GrfLabel(panel, "LBPerc", 314, 66, 20, QStringLiteral("%"));
    CBCenter = GrfCheck(panel, "CBCenter", 8, 100, 320, GetResString(3168));
    GrfOnSpinEdited(REScale, this, [this] { REScaleChange(); });
    GrfOnSpinEdited(REConstWide, this, [this] { REConstWideChange(); });
    GrfOnSpinEdited(EdPerc, this, [this] { EdPercChange(); });
    connect(CBConst, &QCheckBox::clicked, this, [this] { CBConstClick(); });
    connect(CBCenter, &QCheckBox::clicked, this, [this] { CBCenterClick(); });
    // Focus can land on the spin edit itself or on the line edit inside it, so both are watched.
    // The inner one is looked up because it may not exist.
    REScale->installEventFilter(this);
    if (QLineEdit* line = REScale->findChild<QLineEdit*>()) line->installEventFilter(this);
}

TYClass_WellHorScale* TYFRM_WellHorScale::Scale() const
{
    return QuarvoCast<TYClass_WellHorScale>(GetPropertyClassObject());
}

void TYFRM_WellHorScale::FillEdits()
{
    TYClass_WellHorScale* s = Scale();
    if (!s) return;
    REScale->SetValue(s->Scale());
    CBConst->setChecked(s->UseConstantWide());
    REConstWide->SetValue(s->ConstantWide() / 10);
    EdPerc->SetValue(s->BoreHolePercent());
    CBCenter->setChecked(s->UseCenterAxis());
    // The editor compares the next change with what the frame showed.
    s->SaveParams();
    // A constant width takes the place of the scale, so the scale can be edited only while that
    // option is off. CBConstClick applies the same rule after a click.
    REScale->setEnabled(!s->UseConstantWide());
}

void TYFRM_WellHorScale::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    // Sample values for the help display, set inside the guard so that the change handlers do not
    // write them into a real object.
    InSetupGuard([&] {
        REScale->SetValue(10);
        REConstWide->SetValue(20);
        EdPerc->SetValue(0);
    });
}

void TYFRM_WellHorScale::REScaleChange()
{
    TYClass_WellHorScale* s = Scale();
    if (FInSetup || !s) return;
    // Clamping before the cast keeps the value within quint16 and above zero: 0.2 becomes 1 and
    // 5000 becomes 1000.
    s->SetScale(quint16(LogRoundHalfEven(std::clamp(REScale->CheckedValue(), 1.0, 1000.0))));
    PropertyChange(GrfChange::WellHorizontalScale);
}

// Opens the number dialog when the scale edit gets the focus. The parent test covers the line edit
// inside REScale. The event is always passed on to the base class, so the edit still handles its
// focus normally.
bool TYFRM_WellHorScale::eventFilter(QObject* Watched, QEvent* Event)
{
    // Queued: a modal dialog opened inside the focus event would take the
    // focus while the edit still receives it.
    if (Event->type() == QEvent::FocusIn && !FInSetup && !FAsking &&
        (Watched == REScale || Watched->parent() == REScale))
        QTimer::singleShot(0, this, [this] { REScaleEnter(); });
    return TY3PropertyFrame::eventFilter(Watched, Event);
}

// Asks for the scale in a dialog and stores it if confirmed. The conditions are tested again here
// because the call is queued, and the object or the flags may have changed since the focus event.
// On cancel neither object nor edit changes.
void TYFRM_WellHorScale::REScaleEnter()
{
    TYClass_WellHorScale* s = Scale();
    if (FInSetup || FAsking || !s || !AskNumber) return;
    // Set before the dialog opens, because focus returning to the edit when it closes would
    // otherwise queue the same question again.
    FAsking = true;
    double value = s->Scale();
    if (AskNumber(GetResString(1120), value, REScale)) {
        // The dialog result is limited here too, since it does not pass through the spin edit's
        // range: 1500 is stored as 1000.
        s->SetScale(quint16(LogRoundHalfEven(std::clamp(value, 1.0, 1000.0))));
        // Refills the controls, so that the edit shows the rounded and limited value and not the
        // one typed.
        SetupEdits();
        PropertyChange(GrfChange::WellHorizontalScale);
    }
    // Takes the focus off the scale edit even after a cancel, so that entering it again raises a
    // new focus event and a new question.
    SetFocusToTreeView();
    // Cleared through the event loop and not at once, so focus events still being delivered after
    // the dialog find the flag set and do not reopen it.
    QTimer::singleShot(0, this, [this] { FAsking = false; });
}

void TYFRM_WellHorScale::CBConstClick()
{
    TYClass_WellHorScale* s = Scale();
    if (FInSetup || !s) return;
    s->SetUseConstantWide(CBConst->isChecked());
    // Reads the option back from the object, so the scale edit follows the stored state.
    REScale->setEnabled(!s->UseConstantWide());
    PropertyChange(GrfChange::WellHorizontalScale);
}

void TYFRM_WellHorScale::REConstWideChange()
{
    TYClass_WellHorScale* s = Scale();
    if (FInSetup || !s) return;
    // Rounds to whole millimetres first and then converts to tenths, so stored widths are
    // multiples of 10. An entry of 300 is clamped to 250 and stored as 2500, well within quint16.
    s->SetConstantWide(quint16(LogRoundHalfEven(std::clamp(REConstWide->CheckedValue(), 1.0, 250.0)) * 10));
    PropertyChange(GrfChange::WellHorizontalScale);
}

void TYFRM_WellHorScale::EdPercChange()
{
    TYClass_WellHorScale* s = Scale();
    if (FInSetup || !s) return;
    // The limits are symmetric, so -600 becomes -500. The cast is to a signed type because an
    // unsigned one would turn negative values into large positive ones.
    s->SetBoreHolePercent(qint16(LogRoundHalfEven(std::clamp(EdPerc->CheckedValue(), -500.0, 500.0))));
    PropertyChange(GrfChange::WellHorizontalScale);
}

void TYFRM_WellHorScale::CBCenterClick()
{
    TYClass_WellHorScale* s = Scale();
    if (FInSetup || !s) return;
    s->SetUseCenterAxis(CBCenter->isChecked());
    PropertyChange(GrfChange::Modified);
}

// ---- Texts ------------------------------------------------------------------------------------------------

TYFRM_WellText::TYFRM_WellText(QWidget* Parent) : TLogSideFrame(Parent)
{
    TQuarvoPanel* panel = WellPanel(this, 300);
    GrfLabel(panel, "LBLeftText", 8, 6, 300, GetResString(1129) + QLatin1Char(':'));
    // The indentation shows the dependencies: CBDepthAbs and CBAngle are set further in because
    // Enabling releases them only while depths are drawn. CBData stands on the same level as
    // CBDepth and is independent of it.
    CBDepth = GrfCheck(panel, "CBDepth", 24, 24, 300, GetResString(1130));
    CBDepthAbs = GrfCheck(panel, "CBDepthAbs", 40, 46, 280, GetResString(1131));
    CBAngle = GrfCheck(panel, "CBAngle", 40, 68, 280, GetResString(5819));
    CBData = GrfCheck(panel, "CBData", 24, 90, 300, GetResString(3247));
    GrfLabel(panel, "LBNorm", 8, 116, 300, GetResString(1128) + QLatin1Char(':'));
    CBL_TRC = StandardList(panel, 134);
    LBSelNorm = GrfLabel(panel, "LBSelNorm", 8, 158, 324, QString());
    LBAusr = GrfLabel(panel, "LBAusr", 8, 180, 300, GetResStringColon(10501));
    RBAlignAuto = GrfRadio(panel, "RBAlignAuto", 24, 198, 140, GetResString(1038));
    RBTop = GrfRadio(panel, "RBTop", 170, 198, 140, GetResString(1020));
    RBCenter = GrfRadio(panel, "RBCenter", 24, 218, 140, GetResString(1018));
    RBBottom = GrfRadio(panel, "RBBottom", 170, 218, 140, GetResString(1021));
    Bevel(panel, "BV1", 242);
    GrfLabel(panel, "LBFont", 8, 248, 300, GetResString(1022) + QLatin1Char(':'));
    FontFrame = static_cast<TYFRM_FontBasic*>(CreatePropertySubFrame(
        TYFRM_FontBasic::QFrameClass, panel, this, QStringLiteral("SubFrameFont"), 0, 266));
    // The font frame may be wider than the other controls, so the panel takes the larger of 340
    // and the font frame's right edge. The height follows from its bottom.
    panel->resize(std::max(kWellFrameWidth, FontFrame->x() + FontFrame->width()), FontFrame->BottomEnd());
    resize(panel->size());
    for (TQuarvoCheckBox* c : {CBDepth, CBDepthAbs, CBAngle, CBData})
        connect(c, &QCheckBox::clicked, this, [this, c] { CBClick(c); });
    connect(CBL_TRC, &QComboBox::activated, this, [this] { CBL_TRCChange(); });
    // The handler gets no button, because it works out the choice from which button is checked.
    for (TQuarvoRadioButton* b : {RBAlignAuto, RBTop, RBCenter, RBBottom})
        connect(b, &QRadioButton::clicked, this, [this] { RBAlignClick(); });
}

TYClass_WellText* TYFRM_WellText::Text() const
{
    return QuarvoCast<TYClass_WellText>(GetPropertyClassObject());
}

// The property object is the whole text, and the options edited here are a part of it. Null is
// passed through, so callers need a single test.
TYClass_WellTextOptions* TYFRM_WellText::Options() const
{
    TYClass_WellText* t = Text();
    return t ? t->WellTextOptions() : nullptr;
}

void TYFRM_WellText::SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler)
{
    TLogSideFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    TYClass_WellText* t = Text();
    // The font is a separate part of the text object. It is handed over after the base call, which
    // sets the object that Text() reads, and null releases the previous font.
    FontFrame->SetPropertyClassObject(t ? t->Schriftart() : nullptr, AParentFrameHandler);
}

void TYFRM_WellText::FillEdits()
{
    TYClass_WellTextOptions* o = Options();
    if (!o) return;
    CBDepth->setChecked(o->DrawDepth());
    CBDepthAbs->setChecked(o->AbsoluteDepth());
    CBAngle->setChecked(o->UseObjectAngle());
    CBData->setChecked(o->DrawData());
    // WellDepthAlignButton returns a position in this array, so the order automatic, top, center,
    // bottom has to agree with that function.
    TQuarvoRadioButton* align[] = {RBAlignAuto, RBTop, RBCenter, RBBottom};
    align[WellDepthAlignButton(quint8(o->DepthAlign()))]->setChecked(true);
    GrfFillTranslationTypes(CBL_TRC);
    GrfSelectTranslationType(CBL_TRC, o->TextTRC());
    LBSelNorm->setText(LogStandardLabel(CBL_TRC, o->TextTRC(), SideElement().WellTRC()));
    // Has to follow the setting of CBAngle above, since it may check that box regardless of the
    // stored option, and the stored value would overwrite this if it came later.
    Enabling();
    FontFrame->SetupEdits();
}

// Releases the boxes that depend on drawn depths. If the side element already uses the angle in
// its graphic, CBAngle is shown checked and locked, but the stored option is not touched. With
// depths on and no such angle both boxes are free; with depths off both are locked. The depth
// state comes from the object, so store it before calling this.
void TYFRM_WellText::Enabling()
{
    TYClass_WellTextOptions* o = Options();
    const bool depth = o && o->DrawDepth();
    const bool inclined = SideElement().UseAngleInGraphic();
    CBDepthAbs->setEnabled(depth);
    if (inclined) CBAngle->setChecked(true);
    CBAngle->setEnabled(depth && !inclined);
}

void TYFRM_WellText::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    InSetupGuard([&] {
        CBDepth->setChecked(true);
        CBData->setChecked(true);
        CBL_TRC->clear();
        CBL_TRC->addItem(GetResString(1038));
        CBL_TRC->setCurrentIndex(0);
    });
}

void TYFRM_WellText::CBClick(TQuarvoCheckBox* Box)
{
    TYClass_WellTextOptions* o = Options();
    if (FInSetup || !o) return;
    const bool on = Box->isChecked();
    // The angle needs the pictures recalculated, whereas the other three boxes report the plain
    // Recalculate code below.
    if (Box == CBAngle) {
        o->SetUseObjectAngle(on);
        PropertyChange(GrfChange::RecalculatePictures);
        return;
    }
    if (Box == CBDepth) o->SetDrawDepth(on);
    if (Box == CBDepthAbs) o->SetAbsoluteDepth(on);
    if (Box == CBData) o->SetDrawData(on);
    // Called after SetDrawDepth because Enabling reads the stored option. The other boxes have
    // nothing depending on them.
    if (Box == CBDepth) Enabling();
    PropertyChange(GrfChange::Recalculate);
}

void TYFRM_WellText::CBL_TRCChange()
{
    TYClass_WellTextOptions* o = Options();
    if (FInSetup || !o) return;
    o->SetTextTRC(GrfChosenTranslationType(CBL_TRC));
    LBSelNorm->setText(LogStandardLabel(CBL_TRC, o->TextTRC(), SideElement().WellTRC()));
    PropertyChange(GrfChange::RecalculatePictures);
}

void TYFRM_WellText::RBAlignClick()
{
    TYClass_WellTextOptions* o = Options();
    if (FInSetup || !o) return;
    // Automatic is the fallback when none of the three fixed positions is checked, so RBAlignAuto
    // is not tested itself.
    o->SetDepthAlign(RBTop->isChecked()      ? da_Top
                     : RBBottom->isChecked() ? da_Bottom
                     : RBCenter->isChecked() ? da_Center
                                             : da_Automatic);
    PropertyChange(GrfChange::RecalculatePictures);
}

// ---- Tabular texts ----------------------------------------------------------------------------------------

TYFRM_WellTableText::TYFRM_WellTableText(QWidget* Parent)
    : TY3PropertyFrame(Parent), DefaultMacro([](TYClass_WellTableText& T) {
          // Looks for the well above the given text, because the default macro is set by the well.
          // Without a well the result is false and RBTypeClick leaves the memo as it is.
          TYClass_DrawWell* well = GrfAbove<TYClass_DrawWell>(&T);
          if (!well) return false;
          well->SetDefaultTextMacro(T);
          return true;
      })
{
    TQuarvoPanel* panel = WellPanel(this, 290);
    GBArt = GrfGroup(panel, "GBArt", 8, 4, 324, 44, GetResString(1071));
    // Qt makes radio buttons exclusive among siblings. These two lie on the panel and the three
    // alignment buttons inside GBAlign, so the two choices do not clear each other.
    RBDefault = GrfRadio(panel, "RBDefault", 16, 22, 150, GetResString(3238));
    RBUser = GrfRadio(panel, "RBUser", 170, 22, 150, GetResString(1163));
    CBDrawText = GrfCheck(panel, "CBDrawText", 8, 54, 300, GetResStringColon(1129));
    TextMemo = new TQuarvoMemo(panel);
    TextMemo->setObjectName(QStringLiteral("TextMemo"));
    TextMemo->setGeometry(8, 78, 324, 110);
    BTCreate = new TQuarvoButton(panel);
    BTCreate->setObjectName(QStringLiteral("BTCreate"));
    BTCreate->setText(GetResString(3138) + QStringLiteral("..."));
    BTCreate->setGeometry(8, 194, 120, 24);
    GBAlign = GrfGroup(panel, "GBAlign", 8, 226, 324, 56, GetResString(1138));
    // The tag buttons lie in their group, so disabling it disables them.
    RBAAuto = GrfRadio(GBAlign, "RBAAuto", 8, 22, 100, GetResString(1139));
    RBAMitte = GrfRadio(GBAlign, "RBAMitte", 112, 22, 100, GetResString(1141));
    RBARand = GrfRadio(GBAlign, "RBARand", 216, 22, 100, GetResString(1140));
    for (TQuarvoRadioButton* b : {RBDefault, RBUser})
        connect(b, &QRadioButton::clicked, this, [this] { RBTypeClick(); });
    for (TQuarvoRadioButton* b : {RBAAuto, RBAMitte, RBARand})
        connect(b, &QRadioButton::clicked, this, [this] { RBAlignClick(); });
    connect(CBDrawText, &QCheckBox::clicked, this, [this] { CBDrawTextClick(); });
    // Unlike clicked, textChanged is also emitted when code calls setPlainText. Filling the memo
    // therefore has to happen under the setup guard, or the text is written back and reported as a
    // user change.
    connect(TextMemo, &QPlainTextEdit::textChanged, this, [this] { TextMemoChange(); });
    connect(BTCreate, &QPushButton::clicked, this, [this] { BTCreateClick(); });
    // The position is passed as a function, so it is worked out when the editor needs it and not
    // while the frame is still being built.
    EditMacro = GrfMacroEditorAt([this] { return GetCenterPos(); });
}

TYClass_WellTableText* TYFRM_WellTableText::TableText() const
{
    return QuarvoCast<TYClass_WellTableText>(GetPropertyClassObject());
}

// Drops the kept user macro when another object arrives, so that it cannot be restored into a
// different text. The comparison has to precede the base call, which replaces the old object.
// Setting the same object again keeps the macro.
void TYFRM_WellTableText::SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler)
{
    if (AProperty != GetPropertyClassObject()) FUser.Forget();
    TY3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
}

void TYFRM_WellTableText::FillEdits()
{
    TYClass_WellTableText* t = TableText();
    if (!t) return;
    CBDrawText->setChecked(t->DrawText());
    (t->TextType() == wtmt_user ? RBUser : RBDefault)->setChecked(true);
    // The memo shows a converted form of the macro. Text going in passes through LogMacroShown and
    // text coming out through LogMacroStored, and leaving out either would mix the two forms.
    TextMemo->setPlainText(LogMacroShown(t->TextMacro()));
    // Position 1 checks RBAMitte and 2 checks RBARand, while any other result falls back to
    // RBAAuto.
    const int align = WellTickAlignButton(t->TickAlign());
    (align == 1 ? RBAMitte : align == 2 ? RBARand : RBAAuto)->setChecked(true);
    Enabling();
}

// Locks the memo and the macro button unless the user type is chosen. It reads the radio button,
// not the object, so the button must be set first. The alignment group is locked for the filter
// text alone, and stays free when there is no object.
void TYFRM_WellTableText::Enabling()
{
    const bool user = RBUser->isChecked();
    TextMemo->setReadOnly(!user);
    TextMemo->setEnabled(user);
    BTCreate->setEnabled(user);
    TYClass_WellTableText* t = TableText();
    GBAlign->setEnabled(!t || t->TabType() != kFilterTableText);
}

void TYFRM_WellTableText::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    // The guard matters here most for the memo, whose textChanged signal would otherwise store the
    // placeholder as the macro.
    InSetupGuard([&] {
        CBDrawText->setChecked(true);
        RBDefault->setChecked(true);
        RBAAuto->setChecked(true);
        TextMemo->setPlainText(QStringLiteral("$MACRO$"));
        TextMemo->setEnabled(false);
        BTCreate->setEnabled(false);
    });
}

// Switches between default and user macro without losing the user's text. Example: with user macro
// A, a click on default keeps A and fills in the default macro; a click back on user restores A to
// both object and memo.
void TYFRM_WellTableText::RBTypeClick()
{
    TYClass_WellTableText* t = TableText();
    if (FInSetup || !t) return;
    // Read before SetTextType, because afterwards the object no longer tells that a user macro is
    // being left.
    const TWellTextMacroType before = t->TextType();
    const TWellTextMacroType type = RBDefault->isChecked() ? wtmt_default : wtmt_user;
    // Kept in the frame, so a slip of the mouse loses no typed macro.
    if (before == wtmt_user && type != wtmt_user) FUser.Keep(t->TextMacro());
    t->SetTextType(type);
    // Without the guard, setPlainText would run TextMemoChange, which would store the macro again
    // and report a second change.
    InSetupGuard([&] {
        if (type == wtmt_default) {
            // DefaultMacro writes the new macro into the object, and the memo is then filled from
            // there. If it returns false, the memo keeps its current text.
            if (DefaultMacro && DefaultMacro(*t)) TextMemo->setPlainText(LogMacroShown(t->TextMacro()));
        } else if (FUser.Kept()) {
            // Reached only if a user macro was kept earlier. On the first change to the user type
            // nothing is kept, so the default macro stays in object and memo as a starting point
            // for editing.
            t->SetTextMacro(FUser.Macro());
            TextMemo->setPlainText(LogMacroShown(FUser.Macro()));
        }
    });
    Enabling();
    PropertyChange(GrfChange::RecalculatePictures);
}

void TYFRM_WellTableText::CBDrawTextClick()
{
    TYClass_WellTableText* t = TableText();
    if (FInSetup || !t) return;
    t->SetDrawText(CBDrawText->isChecked());
    PropertyChange(GrfChange::RecalculatePictures);
}

void TYFRM_WellTableText::TextMemoChange()
{
    TYClass_WellTableText* t = TableText();
    if (FInSetup || !t) return;
    // Runs for every edit in the memo, so the object follows the typing and there is no separate
    // step to confirm it.
    t->SetTextMacro(LogMacroStored(TextMemo->toPlainText()));
    PropertyChange(GrfChange::RecalculatePictures);
}

void TYFRM_WellTableText::BTCreateClick()
{
    TYClass_WellTableText* t = TableText();
    if (FInSetup || !t || !EditMacro) return;
    // Starts from the memo's text and hands it to the editor by reference. A confirmed result goes
    // into the memo outside the setup guard on purpose: the resulting textChanged signal lets
    // TextMemoChange store the macro and report it. Wrapping this in InSetupGuard would lose the
    // edit.
    QString macro = LogMacroStored(TextMemo->toPlainText());
    if (EditMacro(t, 3, GetResString(1941), QString(), macro)) TextMemo->setPlainText(LogMacroShown(macro));
}

void TYFRM_WellTableText::RBAlignClick()
{
    TYClass_WellTableText* t = TableText();
    if (FInSetup || !t) return;
    // Writes 1 for RBAMitte, 2 for RBARand and 0 otherwise, the same numbering by which FillEdits
    // picks the button.
    t->SetTickAlign(RBAMitte->isChecked() ? 1 : RBARand->isChecked() ? 2 : 0);
    PropertyChange(GrfChange::RecalculatePictures);
}

// ---- Piezometers ------------------------------------------------------------------------------------------

TYFRM_WellPiezometers::TYFRM_WellPiezometers(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    TQuarvoPanel* panel = WellPanel(this, 36);
    CBAutoRTDist = GrfCheck(panel, "CBAutoRTDist", 8, 8, 320, GetResString(1570));
    connect(CBAutoRTDist, &QCheckBox::clicked, this, [this] { CBAutoRTDistClick(); });
}

TYClass_Piezometers* TYFRM_WellPiezometers::Piezometers() const
{
    return QuarvoCast<TYClass_Piezometers>(GetPropertyClassObject());
}

void TYFRM_WellPiezometers::FillEdits()
{
    if (TYClass_Piezometers* p = Piezometers()) CBAutoRTDist->setChecked(p->AutoOffsets());
}

void TYFRM_WellPiezometers::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    // Sample state for the help display; the guard keeps it from being treated as a change.
    InSetupGuard([&] { CBAutoRTDist->setChecked(true); });
}

void TYFRM_WellPiezometers::CBAutoRTDistClick()
{
    TYClass_Piezometers* p = Piezometers();
    if (FInSetup || !p) return;
    p->SetAutoOffsets(CBAutoRTDist->isChecked());
    // Switching automatic offsets asks for a redraw only, as does a new offset in the frame for a
    // single piezometer.
    PropertyChange(GrfChange::Redraw);
}

TYFRM_WellPiezo::TYFRM_WellPiezo(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    TQuarvoPanel* panel = WellPanel(this, 86);
    CBDrawRT = GrfCheck(panel, "CBDrawRT", 8, 8, 320, GetResString(3023));
    GrfLabel(panel, "LBAbst", QRect(8, 32, 240, 32), GetResString(1571))->setWordWrap(true);
    // Signed range, so a piezometer can be shifted either way. The object holds ten times the
    // value shown.
    EDAbst = GrfSpin(panel, "EDAbst", QRect(250, 36, 60, 22), 0, -200, 200, 1);
    connect(CBDrawRT, &QCheckBox::clicked, this, [this] { CBDrawRTClick(); });
    GrfOnSpinEdited(EDAbst, this, [this] { EDAbstChange(); });
}

TYClass_Piezometer* TYFRM_WellPiezo::Piezometer() const
{
    return QuarvoCast<TYClass_Piezometer>(GetPropertyClassObject());
}

void TYFRM_WellPiezo::FillEdits()
{
    TYClass_Piezometer* p = Piezometer();
    if (!p) return;
    CBDrawRT->setChecked(p->DrawPiezometer());
    // Reverses the factor used in EDAbstChange: a stored -150 is shown as -15.
    EDAbst->SetValue(p->PiezometerOffset() / 10);
}

void TYFRM_WellPiezo::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    InSetupGuard([&] { CBDrawRT->setChecked(true); });
}

void TYFRM_WellPiezo::CBDrawRTClick()
{
    TYClass_Piezometer* p = Piezometer();
    if (FInSetup || !p) return;
    p->SetDrawPiezometer(CBDrawRT->isChecked());
    // Showing or hiding a piezometer has the pictures recalculated, which goes further than the
    // redraw requested for an offset.
    PropertyChange(GrfChange::RecalculatePictures);
}

void TYFRM_WellPiezo::EDAbstChange()
{
    TYClass_Piezometer* p = Piezometer();
    if (FInSetup || !p) return;
    // Multiplies before rounding, so one decimal survives: 12.34 gives 123.4 and is stored as 123.
    // The width in REConstWideChange is rounded first and keeps no decimals. The limits give -2000
    // to 2000, which fits qint16.
    p->SetPiezometerOffset(qint16(LogRoundHalfEven(std::clamp(EDAbst->CheckedValue(), -200.0, 200.0) * 10)));
    PropertyChange(GrfChange::Redraw);
}
