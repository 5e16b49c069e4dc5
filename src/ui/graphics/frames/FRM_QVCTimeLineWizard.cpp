/*
 * Edits a time-line wizard object on two tabs, one for axes and display, one for a list of free
 * lines with name, value and line style. FillEdits copies the object into the controls and fetches
 * the lines from a replaceable source; the handlers write single values back and then call
 * Changed, which posts a code only while automatic refresh is ticked. RefreshControls derives what
 * is enabled from the check boxes and shows the selected line. FInSetup and FIsInChangeMode keep
 * values set by code from passing as user input. The frame owns the lines, while the line
 * sub-frame only points at one.
 */
#include "ui/graphics/frames/FRM_QVCTimeLineWizard.h"

#include "foundation/graphics/Quarvo_GraphicChangeCodes.h"
#include "foundation/helpers/Quarvo_Dates.h"
#include "graphics/basic/TYClass_Line.h"
#include "graphics/quickview/TYClass_QVCClasses.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/edits/TQuarvoComboBox.h"
#include "ui/framework/edits/TQuarvoSpinEdit.h"
#include "ui/framework/frames/Y3SimpleFrames.h"
#include "ui/graphics/basic/TQuarvoGDIComboBox.h"
#include "ui/graphics/frames/FRM_BasicRectPos.h"
#include "ui/graphics/frames/FRM_GrfFrameParts.h"
#include "ui/graphics/frames/FRM_Line.h"
#include "ui/graphics/frames/FRM_QVCSettings.h"

#include <QEvent>
#include <QLineEdit>
#include <QListWidget>

#include <cmath>

QUARVO_FRAME_IMPL(TYFRM_QVC_TimeLine_Wizzard)

namespace {

// One source for all frames. Being local to the function, it is built on first use, so it can be
// set from any start-up code regardless of order. It is empty until set, and FillEdits tests for
// that before calling it.
TQVCGetFreeLines& FreeLinesSource()
{
    static TQVCGetFreeLines source;
    return source;
}

}  // namespace

// Takes effect the next time a frame is filled; lines already loaded stay as they are. Passing an
// empty function removes the source, and the list then comes up empty.
void SetQVCGetFreeLines(TQVCGetFreeLines GetFreeLines)
{
    FreeLinesSource() = std::move(GetFreeLines);
}

const TQVCGetFreeLines& QVCGetFreeLines()
{
    return FreeLinesSource();
}

// Controls are created and preset first and connected afterwards, so the presets reach no handler.
// No object is bound yet when the closing RefreshControls runs, which is why it works from the
// controls and the empty line list alone.
TYFRM_QVC_TimeLine_Wizzard::TYFRM_QVC_TimeLine_Wizzard(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, 270, 330);
    Pages = new TQuarvoPageControl(panel);
    Pages->setObjectName(QStringLiteral("Pages"));
    Pages->setGeometry(2, 2, 266, 290);
    QWidget* general = Pages->AddPage(QStringLiteral("General"));
    QWidget* lines = Pages->AddPage(QStringLiteral("Free lines"));

    // ---- General
    CBControlTimeAxis =
        GrfCheck(general, "CBControlTimeAxis", {6, 4, 240, 20}, QStringLiteral("Control time axis"));
    LBStart = GrfLabel(general, "LBStart", {6, 31, 80, 16}, GrfLabelColon(QStringLiteral("Start time")));
    // Both date fields are handed this frame, whose eventFilter opens the date dialog for them;
    // they have no text handler of their own.
    EDStart = QVCDateField(general, "EDStart", {90, 28, 160, 22}, this);
    LBEnd = GrfLabel(general, "LBEnd", {6, 57, 80, 16}, GrfLabelColon(QStringLiteral("End time")));
    EDEnd = QVCDateField(general, "EDEnd", {90, 54, 160, 22}, this);
    CBShowSymbols = GrfCheck(general, "CBShowSymbols", {6, 82, 240, 20}, QStringLiteral("Draw symbol"));
    CBGroundLevel = GrfCheck(general, "CBGroundLevel", {6, 102, 240, 20}, QStringLiteral("Ground level"));
    CBMaximum = GrfCheck(general, "CBMaximum", {6, 122, 240, 20}, QStringLiteral("Maximum"));
    CBYAuto = GrfCheck(general, "CBYAuto", {6, 146, 240, 20}, QStringLiteral("Y axis automatically"));
    LBFrom = GrfLabel(general, "LBFrom", {6, 173, 36, 16}, GrfLabelColon(QStringLiteral("from")));
    SEFrom = GrfSpin(general, "SEFrom", {44, 170, 80, 22}, 2, 0, 5000, 5, 8);
    LBTo = GrfLabel(general, "LBTo", {132, 173, 30, 16}, GrfLabelColon(QStringLiteral("to")));
    SETo = GrfSpin(general, "SETo", {164, 170, 80, 22}, 2, 0, 5000, 5, 8);
    LBStep = GrfLabel(general, "LBStep", {6, 201, 90, 16}, QStringLiteral("Divisors every:"));
    // The lower limit of 0.1 keeps the distance between divisors above zero, while the two range
    // ends may be 0.
    SEStep = GrfSpin(general, "SEStep", {100, 198, 80, 22}, 2, 0.1, 5000, 0.5, 8);
    SBAutomaticValues = new TQuarvoSpeedButton(general);
    SBAutomaticValues->setObjectName(QStringLiteral("SBAutomaticValues"));
    SBAutomaticValues->setGeometry(186, 198, 24, 22);
    // The element image list is not loaded here: a letter stands for glyph 100.
    SBAutomaticValues->setText(QStringLiteral("A"));
    SBAutomaticValues->setToolTip(QStringLiteral("Automatic values"));
    CBBreak = GrfCheck(general, "CBBreak", {6, 228, 18, 20}, QString());
    LBBreak = GrfLabel(general, "LBBreak", {26, 230, 110, 16},
                       GrfLabelColon(QStringLiteral("Interrupt line from")));
    SEBreakValue = GrfSpin(general, "SEBreakValue", {6, 250, 70, 22}, 0, 1, 65000, 1, 5);
    CBBreakTime = new TQuarvoComboBox(general);
    CBBreakTime->setObjectName(QStringLiteral("CBBreakTime"));
    CBBreakTime->setGeometry(82, 250, 110, 22);
    // The order of these items is what QVCTimeRangeOfItem and QVCItemOfTimeRange translate, so the
    // box must not be sorted or extended on its own.
    FillQVCTimeRangeItems(CBBreakTime);

    // ---- Free lines
    LBFreeLines = new QListWidget(lines);
    LBFreeLines->setObjectName(QStringLiteral("LBFreeLines"));
    LBFreeLines->setGeometry(6, 4, 244, 80);
    LBName = GrfLabel(lines, "LBName", {6, 93, 50, 16}, GrfLabelColon(QStringLiteral("Name")));
    EDName = GrfLineEdit(lines, "EDName", QRect(60, 90, 190, 22));
    LBValue = GrfLabel(lines, "LBValue", {6, 121, 50, 16}, GrfLabelColon(QStringLiteral("Value")));
    SEValue = GrfSpin(lines, "SEValue", {60, 118, 90, 22}, 2, 0, 5000, 5, 8);
    // Has to be created with exactly this frame class, because the connections further down reach
    // its boxes through LineFrame directly.
    LineFrame = qobject_cast<TYFRM_BasicLineHorz*>(CreatePropertySubFrame(
        TYFRM_BasicLineHorz::QFrameClass, lines, this, QStringLiteral("LineFrame"), 0, 146));

    // ---- Bottom panel
    CBAutoRefresh =
        GrfCheck(panel, "CBAutoRefresh", {6, 300, 160, 20}, QStringLiteral("Refresh automatically"));
    BTRefresh = new TQuarvoButton(panel);
    BTRefresh->setObjectName(QStringLiteral("BTRefresh"));
    BTRefresh->setGeometry(180, 298, 84, 24);
    BTRefresh->setText(QStringLiteral("Refresh"));

    // ---- Changes
    auto onWizard = [this](auto Body) {
        return [this, Body](auto&&...) {
            if (TYClass_QVC_TimeLine_Wizzard* c = Wizard(); c && !FInSetup) Body(*c);
        };
    };
    connect(CBControlTimeAxis, &QCheckBox::clicked, this, onWizard([this](TYClass_QVC_TimeLine_Wizzard& c) {
                // The box is the opposite of the property: ticked means the user sets the times,
                // so Auto becomes false. CBYAuto and its user range below are reversed in the same
                // way.
                c.SetTimeScale_Auto(!CBControlTimeAxis->isChecked());
                RefreshControls();
                Changed(203);
            }));
    connect(CBYAuto, &QCheckBox::clicked, this, onWizard([this](TYClass_QVC_TimeLine_Wizzard& c) {
                c.SetYScale_UserRange(!CBYAuto->isChecked());
                RefreshControls();
                Changed(203);
            }));
    connect(CBBreak, &QCheckBox::clicked, this, onWizard([this](TYClass_QVC_TimeLine_Wizzard& c) {
                c.SetBreakCurve(CBBreak->isChecked());
                RefreshControls();
                Changed(203);
            }));
    // The three display switches enable no other control, so they skip RefreshControls, and they
    // post 201 instead of 203.
    connect(CBShowSymbols, &QCheckBox::clicked, this, onWizard([this](TYClass_QVC_TimeLine_Wizzard& c) {
                c.SetShowSymbols(CBShowSymbols->isChecked());
                Changed(201);
            }));
    connect(CBGroundLevel, &QCheckBox::clicked, this, onWizard([this](TYClass_QVC_TimeLine_Wizzard& c) {
                c.SetShowGelaendehoehe(CBGroundLevel->isChecked());
                Changed(201);
            }));
    connect(CBMaximum, &QCheckBox::clicked, this, onWizard([this](TYClass_QVC_TimeLine_Wizzard& c) {
                c.SetShowMaximum(CBMaximum->isChecked());
                Changed(201);
            }));
    GrfOnSpinChange(SEFrom, this, onWizard([this](TYClass_QVC_TimeLine_Wizzard& c) {
                        c.SetYScale_UserStart(SEFrom->Value());
                        Changed(203);
                    }));
    GrfOnSpinChange(SETo, this, onWizard([this](TYClass_QVC_TimeLine_Wizzard& c) {
                        c.SetYScale_UserEnd(SETo->Value());
                        Changed(203);
                    }));
    GrfOnSpinChange(SEStep, this, onWizard([this](TYClass_QVC_TimeLine_Wizzard& c) {
                        c.SetYScale_StepValue(SEStep->Value());
                        Changed(203);
                    }));
    GrfOnSpinChange(SEBreakValue, this, onWizard([this](TYClass_QVC_TimeLine_Wizzard& c) {
                        // Rounded rather than cut off, so that a spin value of 59.9999 becomes 60
                        // and not 59.
                        c.SetBreakValue(quint32(std::lround(SEBreakValue->CheckedValue())));
                        Changed(203);
                    }));
    connect(CBBreakTime, &QComboBox::activated, this, onWizard([this](TYClass_QVC_TimeLine_Wizzard& c) {
                c.SetBreakTime(TTimeRange(QVCTimeRangeOfItem(CBBreakTime->currentIndex())));
                Changed(203);
            }));
    connect(SBAutomaticValues, &QToolButton::clicked, this, [this] { AutomaticValuesClick(); });

    connect(LBFreeLines, &QListWidget::currentRowChanged, this, [this] { FreeLineChosen(); });
    // itemChanged is sent for a new text as well as for a new check mark, also when code sets
    // them. Places that touch an item therefore block the list's signals or rely on the flags
    // tested in FreeLineChecked.
    connect(LBFreeLines, &QListWidget::itemChanged, this,
            [this](QListWidgetItem* Item) { FreeLineChecked(Item); });
    GrfOnSpinChange(SEValue, this, [this] {
        IQVCFreeLine* line = SelectedFreeLine();
        // RefreshControls fills this spin whenever another line is chosen. Without the change-mode
        // test that fill would be written back and posted as an edit.
        if (FInSetup || FIsInChangeMode || !line) return;
        line->SetFixedValue(SEValue->Value());
        Changed(203);
    });
    connect(EDName, &QLineEdit::textChanged, this, [this](const QString& Text) {
        IQVCFreeLine* line = SelectedFreeLine();
        if (FInSetup || FIsInChangeMode || !line) return;
        if (line->HasLegendMacros()) line->SetName(Text);
        if (QListWidgetItem* item = LBFreeLines->currentItem()) {
            // Without the blocker the new text would send itemChanged, and FreeLineChecked would
            // post a 203 on top of the 201 below.
            const QSignalBlocker block(LBFreeLines);
            item->setText(Text);
        }
        Changed(201);
    });
    // The line frame writes CurrentLine itself (posting nowhere); each of
    // its changes is a display change of the chart.
    auto lineChanged = [this] {
        // The sub-frame's own setup flag is tested too, since its SetupEdits sets the same boxes
        // when a line is shown.
        if (!FInSetup && !FIsInChangeMode && FCurrentLine && !LineFrame->InSetup()) Changed(201);
    };
    connect(LineFrame->ColorBox, &TQuarvoGDIComboBox::GDISelect, this, lineChanged);
    connect(LineFrame->TypeBox, &TQuarvoGDIComboBox::GDISelect, this, lineChanged);
    connect(LineFrame->RBMM, &QRadioButton::clicked, this, lineChanged);
    connect(LineFrame->RBPixel, &QRadioButton::clicked, this, lineChanged);
    GrfOnSpinChange(LineFrame->EdWidthHMM, this, lineChanged);
    GrfOnSpinChange(LineFrame->EdWidthPixel, this, lineChanged);

    connect(CBAutoRefresh, &QCheckBox::clicked, this, [this](bool Checked) {
        // Edits made while the box was off are already in the object but were never posted, so
        // ticking it asks for a full recalculation. Unticking posts nothing.
        if (Checked && !FInSetup) PropertyChange(GrfChange::RecalculatePictures);
    });
    connect(BTRefresh, &QPushButton::clicked, this, [this] { RefreshClick(); });
    RefreshControls();
}

TYFRM_QVC_TimeLine_Wizzard::~TYFRM_QVC_TimeLine_Wizzard()
{
    // The line frame must not keep a line of the free lines freed here.
    if (LineFrame) LineFrame->SetPropertyClassObject(nullptr, nullptr);
    // The list is a child widget and is deleted by the base class, after the members of this frame
    // are gone. A row change sent while it empties must no longer reach FreeLineChosen.
    disconnect(LBFreeLines, nullptr, this, nullptr);
}

// Casts anew on each call. The result is null when no time-line wizard object is bound, and
// callers test for it.
TYClass_QVC_TimeLine_Wizzard* TYFRM_QVC_TimeLine_Wizzard::Wizard() const
{
    return QuarvoCast<TYClass_QVC_TimeLine_Wizzard>(FPropQuarvo);
}

// Row n of the list belongs to entry n of FFreeLines, because FillEdits adds them in step; sorting
// the list would break this. With nothing selected the row is -1 and the result null. The pointer
// stays owned by the frame and is valid only until the next fill.
IQVCFreeLine* TYFRM_QVC_TimeLine_Wizzard::SelectedFreeLine() const
{
    const int row = LBFreeLines->currentRow();
    return row >= 0 && row < int(FFreeLines.size()) ? FFreeLines[size_t(row)].get() : nullptr;
}

void TYFRM_QVC_TimeLine_Wizzard::FillEdits()
{
    TYClass_QVC_TimeLine_Wizzard* c = Wizard();
    // Without an object the controls and the free lines keep their last state.
    if (!c) return;
    CBControlTimeAxis->setChecked(!c->TimeScale_Auto());
    EDStart->setText(DateTimeToOrderedStr(c->TimeScale_UserStart()));
    EDEnd->setText(DateTimeToOrderedStr(c->TimeScale_UserEnd()));
    CBShowSymbols->setChecked(c->ShowSymbols());
    CBGroundLevel->setChecked(c->ShowGelaendehoehe());
    CBMaximum->setChecked(c->ShowMaximum());
    CBYAuto->setChecked(!c->YScale_UserRange());
    SEFrom->SetValue(c->YScale_UserStart());
    SETo->SetValue(c->YScale_UserEnd());
    SEStep->SetValue(c->YScale_StepValue());
    CBBreak->setChecked(c->BreakCurve());
    SEBreakValue->SetValue(c->BreakValue());
    CBBreakTime->setCurrentIndex(QVCItemOfTimeRange(c->GetPVByte(4)));

    // The line frame lets go of the old lines before they are freed.
    FCurrentLine = nullptr;
    LineFrame->SetPropertyClassObject(nullptr, nullptr);
    // Rows go before the lines: as long as a row exists, SelectedFreeLine may look up its entry in
    // FFreeLines.
    LBFreeLines->clear();
    FFreeLines.clear();
    if (const TQVCGetFreeLines& source = QVCGetFreeLines()) FFreeLines = source(*c);
    for (const std::unique_ptr<IQVCFreeLine>& line : FFreeLines) {
        // Naming the list as parent appends the item and makes the list its owner, so clear()
        // frees it.
        auto* item = new QListWidgetItem(line->Name(), LBFreeLines);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(line->ShowLine() ? Qt::Checked : Qt::Unchecked);
    }
    // Selects the first line so that the name and value fields have something to show.
    // FreeLineChosen returns early during setup, hence the explicit RefreshControls afterwards.
    if (LBFreeLines->count() > 0) LBFreeLines->setCurrentRow(0);
    RefreshControls();
}

// Works from the state of the controls, not from the object, so handlers have to set the check
// boxes before calling it.
void TYFRM_QVC_TimeLine_Wizzard::RefreshControls()
{
    Pages->setTabText(0, QStringLiteral("General"));
    Pages->setTabText(1, QStringLiteral("Free lines"));
    const bool timeAxis = CBControlTimeAxis->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{LBStart, EDStart, LBEnd, EDEnd})
        w->setEnabled(timeAxis);
    const bool userRange = !CBYAuto->isChecked();
    for (QWidget* w :
         std::initializer_list<QWidget*>{LBFrom, SEFrom, LBTo, SETo, LBStep, SEStep, SBAutomaticValues})
        w->setEnabled(userRange);
    SEBreakValue->setEnabled(CBBreak->isChecked());
    CBBreakTime->setEnabled(CBBreak->isChecked());
    const bool hasLines = LBFreeLines->count() > 0;
    for (QWidget* w : std::initializer_list<QWidget*>{LBName, EDName, LBValue, SEValue})
        w->setEnabled(hasLines);

    if (IQVCFreeLine* line = SelectedFreeLine()) {
        // The old state is kept instead of simply clearing the flag at the end, because
        // FreeLineChosen calls this with the flag already set and still relies on it.
        const bool wasInChangeMode = FIsInChangeMode;
        FIsInChangeMode = true;
        SEValue->SetValue(line->FixedValue());
        if (QListWidgetItem* item = LBFreeLines->currentItem()) {
            const QSignalBlocker block(LBFreeLines);
            item->setCheckState(line->ShowLine() ? Qt::Checked : Qt::Unchecked);
        }
        if (line->HasLegendMacros()) {
            FCurrentLine = line->Line();
            // Bound before SetupEdits, which fills the sub-frame from the object it holds at that
            // moment.
            LineFrame->SetPropertyClassObject(FCurrentLine, nullptr);
            LineFrame->SetupEdits();
            EDName->setText(line->Name());
        }
        FIsInChangeMode = wasInChangeMode;
    }
    // Mend (left open): before a free line with a name was shown there is
    // no line for the line controls to act on.
    LineFrame->setEnabled(FCurrentLine != nullptr);
}

void TYFRM_QVC_TimeLine_Wizzard::Changed(quint16 Code)
{
    // With automatic refresh off the code is dropped, not queued. The value itself is already
    // stored; the refresh button later covers all such edits with one recalculation.
    if (CBAutoRefresh->isChecked()) PropertyChange(Code);
}

void TYFRM_QVC_TimeLine_Wizzard::RefreshClick()
{
    // Goes past Changed on purpose of effect: the button has to work just when automatic refresh
    // is off.
    if (!FInSetup) PropertyChange(GrfChange::RecalculatePictures);
}

void TYFRM_QVC_TimeLine_Wizzard::AutomaticValuesClick()
{
    TYClass_QVC_TimeLine_Wizzard* c = Wizard();
    if (FInSetup || !c) return;
    c->SetYScale_UserRange(true);
    // Shown first: the spins hold the values within their limits.
    InSetupGuard([&] {
        CBYAuto->setChecked(false);
        SEFrom->SetValue(c->RT_YScaleVon());
        SETo->SetValue(c->RT_YScaleBis());
        SEStep->SetValue(c->YScale_StepValue());
    });
    c->SetYScale_UserStart(SEFrom->Value());
    c->SetYScale_UserEnd(SETo->Value());
    c->SetYScale_StepValue(SEStep->Value());
    RefreshControls();
    Changed(203);
}

bool TYFRM_QVC_TimeLine_Wizzard::eventFilter(QObject* Watched, QEvent* Event)
{
    // A field that already has the focus gets no further FocusIn, so the double click is the way
    // to open the dialog again. The event is still passed on afterwards, and the field handles it
    // as usual.
    if ((Watched == EDStart || Watched == EDEnd) &&
        (Event->type() == QEvent::FocusIn || Event->type() == QEvent::MouseButtonDblClick))
        EditTime(Watched == EDEnd);
    return TY3PropertyFrame::eventFilter(Watched, Event);
}

void TYFRM_QVC_TimeLine_Wizzard::EditTime(bool End)
{
    TYClass_QVC_TimeLine_Wizzard* c = Wizard();
    const TEditTimeAxisDate& dialog = EditTimeAxisDate();
    if (FInSetup || !c || !dialog || !CBControlTimeAxis->isChecked()) return;
    QLineEdit* field = End ? EDEnd : EDStart;
    // The dialog works on this copy, so cancelling leaves the object and the field untouched.
    double value = End ? c->TimeScale_UserEnd() : c->TimeScale_UserStart();
    if (!dialog(value, field->mapToGlobal(QPoint(0, 0)))) return;
    End ? c->SetTimeScale_UserEnd(value) : c->SetTimeScale_UserStart(value);
    InSetupGuard([&] { field->setText(DateTimeToOrderedStr(value)); });
    Changed(203);
}

void TYFRM_QVC_TimeLine_Wizzard::FreeLineChosen()
{
    if (FInSetup) return;
    FIsInChangeMode = true;
    RefreshControls();
    // RefreshControls puts back the true it found, so the flag has to be cleared here, or later
    // edits of name, value and check marks would be ignored.
    FIsInChangeMode = false;
    Changed(203);
}

void TYFRM_QVC_TimeLine_Wizzard::FreeLineChecked(QListWidgetItem* Item)
{
    // The row comes from the item and not from the selection, because a check mark can be clicked
    // on a line that is not selected. An item outside the list gives -1 and is ignored.
    const int row = LBFreeLines->row(Item);
    if (FInSetup || FIsInChangeMode || row < 0 || row >= int(FFreeLines.size())) return;
    FFreeLines[size_t(row)]->SetShowLine(Item->checkState() == Qt::Checked);
    Changed(203);
}

void TYFRM_QVC_TimeLine_Wizzard::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    // The samples are set under the guard so that none is written to an object or posted.
    // RefreshControls runs last to match the enabling to them: with the automatic Y axis ticked,
    // the range fields are disabled. Item 2 stands for days.
    InSetupGuard([&] {
        CBShowSymbols->setChecked(true);
        CBYAuto->setChecked(true);
        SEBreakValue->SetValue(60);
        CBBreakTime->setCurrentIndex(2);
        RefreshControls();
    });
}
