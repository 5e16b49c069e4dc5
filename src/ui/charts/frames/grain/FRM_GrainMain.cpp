/*
 * Lets the user edit one grain-size analysis in three frames that share one cycle: FillEdits
 * copies the bound object into the controls, and a change handler writes the user's input straight
 * back into that object. A handler that changes more than its own control then calls SetupEdits,
 * so derived values, visibility and refused choices are shown again from the stored state. Filling
 * a control can emit the same signal as typing, so the handlers return while FInSetup is set, and
 * also when no fitting object is bound. FillEdits is not purely a reader: it also resets stored
 * flags that do not fit the current state.
 */
#include "ui/charts/frames/grain/FRM_GrainMain.h"

#include "core/EQuarvoError.h"
#include "core/TY_QuarvoDialogs.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "graphics/basic/TYClass_PolyPoints.h"
#include "graphics/grainsize/Quarvo_GrainNumbers.h"
#include "graphics/grainsize/TYClass_GrainConfiguration.h"
#include "graphics/grainsize/TYClass_GrainMain.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/edits/TQuarvoCxDateEdit.h"
#include "ui/framework/edits/TQuarvoEdit.h"
#include "ui/framework/edits/TQuarvoSpinEdit.h"
#include "ui/framework/frames/Y3SimpleFrames.h"
#include "ui/graphics/frames/FRM_GrfFrameParts.h"
#include "ui/graphics/frames/FRM_PolyCurve.h"

#include <QComboBox>
#include <QEvent>
#include <QLineEdit>

QUARVO_FRAME_IMPL(TYFRM_GrainMain)
QUARVO_FRAME_IMPL(TYFRM_GrainAddon)
QUARVO_FRAME_IMPL(TYFRM_GrainChartSetup)

namespace {

constexpr TQuarvoMsgDlgButtons kGrainOkCancel =
    TQuarvoMsgDlgButtons(MsgDlgButton(mbOK) | MsgDlgButton(mbCancel));
constexpr TQuarvoMsgDlgButtons kGrainYesNo = TQuarvoMsgDlgButtons(MsgDlgButton(mbYes) | MsgDlgButton(mbNo));

// OK to the question that data will be lost (Cancel the default).
bool GrainConfirmLoss(quint32 Text)
{
    // Only OK counts as consent. Any other result, such as closing the box, is taken as a refusal,
    // and so is Enter, because Cancel is the default. 3189 is the caption, Text the question.
    return AskMessageDlgRes(Text, 3189, kGrainOkCancel, mbCancel, mtConfirmation) == mrOk;
}

void GrainSetTextIfChanged(QLineEdit* Edit, const QString& Text)
{
    // Setting the same text again would move the cursor of the edit in use.
    if (Edit->text() != Text) Edit->setText(Text);
}

QLineEdit* GrainPlainEdit(QWidget* Parent, const char* Name, int Left, int Top, int Width)
{
    auto* e = new QLineEdit(Parent);
    e->setObjectName(QLatin1String(Name));
    e->setGeometry(Left, Top, Width, 22);
    return e;
}

QComboBox* GrainDropDown(QWidget* Parent, const char* Name, int Left, int Top, int Width)
{
    auto* c = new QComboBox(Parent);
    c->setObjectName(QLatin1String(Name));
    c->setGeometry(Left, Top, Width, 22);
    return c;
}

TQuarvoButtonEdit* GrainCalculatorEdit(QWidget* Parent, const char* Name, int Left, int Top, int Width)
{
    TQuarvoButtonEdit* e = GrfButtonEdit(Parent, Name, Left, Top, Width);
    e->SetButtonGlyph(btglyph_Calc);
    return e;
}

TQuarvoCxDateEdit* GrainDatePicker(QWidget* Parent, const char* Name, int Left, int Top, int Width)
{
    auto* d = new TQuarvoCxDateEdit(Parent);
    d->setObjectName(QLatin1String(Name));
    d->setGeometry(Left, Top, Width, 22);
    // The time of day is needed as well as the date: CompletedChange passes the value on as the
    // start time of the sedimentation.
    d->SetAsDateTime(true);
    return d;
}

}  // namespace

// The order from small to large is a rule, since GrainGroupOf searches from the back. The names
// serve as list items and as the stored group text, and FillEdits looks them up by exact match, so
// a changed spelling would no longer find groups stored before. The ranges in the names overlap or
// leave gaps; only LowerBound decides.
const std::array<TGrainGroup, 8>& GrainGroups()
{
    static const std::array<TGrainGroup, 8> groups = {{{"0,4 - 0,8", 0.4},
                                                       {"0,71 - 1,25", 0.71},
                                                       {"1,0 - 2,0", 1.0},
                                                       {"2,0 - 3,15", 2.0},
                                                       {"3,15 - 5,6", 3.15},
                                                       {"5,6 - 8", 5.6},
                                                       {"8,0 - 16,0", 8.0},
                                                       {"16,0 - 31,5", 16.0}}};
    return groups;
}

// Walks from the coarsest group down and takes the first bound strictly below Ds. 1.1 lies in two
// named ranges and gives "1,0 - 2,0", because 1.0 is met before 0.71. Exactly 2.0 is not above its
// own bound and also gives "1,0 - 2,0". There is no upper limit: 40 still gives "16,0 - 31,5".
QString GrainGroupOf(double Ds)
{
    const auto& groups = GrainGroups();
    for (auto it = groups.rbegin(); it != groups.rend(); ++it)
        if (it->LowerBound < Ds) return QString::fromUtf8(it->Name);
    return QString();
}

// ---- TYFRM_GrainMain ----------------------------------------------------------------------------

TYFRM_GrainMain::TYFRM_GrainMain(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, 400, 372);
    lbl_AnalysisType = GrfLabel(panel, "lbl_AnalysisType", 8, 11, 130, GetResStringColon(5325));
    ddl_AnalysisType = GrainDropDown(panel, "ddl_AnalysisType", 140, 8, 252);
    // The position of an item is its meaning: AnalysisTypeChange compares the index directly with
    // an_Filter, an_Areometer and an_Combined, and FillEdits selects 0, 1 and 2 for them.
    // Reordering the texts would store the wrong type.
    ddl_AnalysisType->addItems({GetResString(5794), GetResString(5795), GetResString(5796)});
    cbx_FilterPortion = GrfCheck(panel, "cbx_FilterPortion", 140, 34, 252, GetResString(5799));
    // Hidden until FillEdits knows the type, because both the caption and the meaning of this box
    // depend on it.
    cbx_FilterPortion->setVisible(false);
    cbx_PreSieve = GrfCheck(panel, "cbx_PreSieve", 140, 56, 252, GetResString(5695));
    lbl_Number = GrfLabel(panel, "lbl_Number", 8, 85, 130, GetResStringColon(5319));
    tbx_Number = GrainPlainEdit(panel, "tbx_Number", 140, 82, 252);
    lbl_Rates = GrfLabel(panel, "lbl_Rates", 8, 111, 130, GetResStringColon(5320));
    tbx_Rates = GrainCalculatorEdit(panel, "tbx_Rates", 140, 108, 252);
    tbx_Rates->Button()->setToolTip(GetResString(5378));
    lbl_ExtractionType = GrfLabel(panel, "lbl_ExtractionType", 8, 137, 130, GetResStringColon(5321));
    tbx_ExtractionType = GrainPlainEdit(panel, "tbx_ExtractionType", 140, 134, 252);
    lbl_Person = GrfLabel(panel, "lbl_Person", 8, 163, 130, GetResStringColon(5322));
    tbx_Person = GrainPlainEdit(panel, "tbx_Person", 140, 160, 252);
    lbl_Completed = GrfLabel(panel, "lbl_Completed", 8, 189, 130, GetResStringColon(5323));
    dtp_Completed = GrainDatePicker(panel, "dtp_Completed", 140, 186, 160);
    lbl_ExtractionDate = GrfLabel(panel, "lbl_ExtractionDate", 8, 215, 130, GetResStringColon(5324));
    dtp_ExtractionDate = GrainDatePicker(panel, "dtp_ExtractionDate", 140, 212, 160);
    lbl_SoilType = GrfLabel(panel, "lbl_SoilType", 8, 241, 130, GetResString(1822));
    tbx_SoilType = GrainPlainEdit(panel, "tbx_SoilType", 140, 238, 252);
    lbl_Comment = GrfLabel(panel, "lbl_Comment", 8, 266, 130, GetResStringColon(1825));
    mem_Comment = new TQuarvoMemo(panel);
    mem_Comment->setObjectName(QStringLiteral("mem_Comment"));
    mem_Comment->setGeometry(140, 264, 252, 100);

    // currentIndexChanged also fires when FillEdits selects an item, so its handler relies on the
    // FInSetup test. The two boxes use clicked, which setChecked does not emit.
    connect(ddl_AnalysisType, &QComboBox::currentIndexChanged, this, [this] { AnalysisTypeChange(); });
    connect(cbx_FilterPortion, &QAbstractButton::clicked, this, [this] { FilterPortionClick(); });
    connect(cbx_PreSieve, &QAbstractButton::clicked, this, [this] { PreSieveClick(); });
    for (QLineEdit* e :
         {tbx_Number, static_cast<QLineEdit*>(tbx_Rates), tbx_ExtractionType, tbx_Person, tbx_SoilType})
        connect(e, &QLineEdit::textChanged, this, [this] { TextChange(); });
    connect(mem_Comment, &QPlainTextEdit::textChanged, this, [this] { CommentChange(); });
    connect(tbx_Rates, &TQuarvoButtonEdit::ButtonClick, this, [this] { RatesButtonClick(); });
    // Dates are taken over when the edit is left or Enter is pressed, not at each key, so a
    // half-typed date is not stored.
    connect(dtp_Completed, &QLineEdit::editingFinished, this, [this] { CompletedChange(); });
    // The pickers receive the mouse press themselves; the filter lets the frame see it first and
    // open the calendar.
    for (TQuarvoCxDateEdit* d : {dtp_Completed, dtp_ExtractionDate})
        d->installEventFilter(this);
    connect(dtp_ExtractionDate, &QLineEdit::editingFinished, this, [this] { ExtractionDateChange(); });
}

TYFRM_GrainMain::~TYFRM_GrainMain()
{
    // The handlers are lambdas that hold this, and the controls outlive this body: the QWidget
    // base deletes them later. A signal from a control at that point, such as a lost focus, would
    // otherwise run a handler on a frame already partly destroyed.
    GrainDisconnectControls(this);
}

// The result may be null, so the callers test it before use.
TYClass_GrainMain* TYFRM_GrainMain::Main() const
{
    return QuarvoCast<TYClass_GrainMain>(FPropQuarvo);
}

// Shows the analysis and at the same time clears the flag that does not belong to its type.
// AnalysisTypeChange relies on this: it does not touch Koehn itself, the refill at its end sets it
// to 0 for a sieving or hydrometer analysis.
void TYFRM_GrainMain::FillEdits()
{
    TYClass_GrainMain* m = Main();
    if (!m) return;
    GrainSetTextIfChanged(tbx_Number, m->Number());
    GrainSetTextIfChanged(tbx_Rates, m->Rates());
    GrainSetTextIfChanged(tbx_ExtractionType, m->ExtractionType());
    GrainSetTextIfChanged(tbx_Person, m->Person());
    GrainSetTextIfChanged(tbx_SoilType, m->SoilType());
    // setPlainText would put the cursor back to the start and drop the undo history. CommentChange
    // refills the frame at each key, so typing would be impossible without this test.
    if (mem_Comment->toPlainText() != m->Comment()) mem_Comment->setPlainText(m->Comment());
    dtp_Completed->SetQuarvoDate(m->Completed());
    dtp_ExtractionDate->SetQuarvoDate(m->ExtractionDate());
    cbx_PreSieve->setChecked(m->PreSieve());
    // Each type shows its own fine-fraction choice and drops the other's.
    switch (m->AnalysisType()) {
    // The one box stands for PortionByte here and for Koehn in a combined analysis; the caption is
    // changed along with it.
    case an_Filter:
        ddl_AnalysisType->setCurrentIndex(0);
        cbx_FilterPortion->setText(GetResString(5799));
        cbx_FilterPortion->setVisible(true);
        cbx_FilterPortion->setChecked(m->PortionByte() == 1);
        m->SetKoehn(0);
        break;
    case an_Areometer:
        ddl_AnalysisType->setCurrentIndex(1);
        cbx_FilterPortion->setVisible(false);
        m->SetPortionByte(0);
        m->SetKoehn(0);
        break;
    case an_Combined:
        ddl_AnalysisType->setCurrentIndex(2);
        cbx_FilterPortion->setText(GetResString(5369));
        cbx_FilterPortion->setVisible(true);
        cbx_FilterPortion->setChecked(m->Koehn() == 1);
        m->SetPortionByte(0);
        break;
    // No type chosen yet: the list shows no selection, and both flags stay as they are.
    default:
        ddl_AnalysisType->setCurrentIndex(-1);
        cbx_FilterPortion->setVisible(false);
        break;
    }
}

// Opens the calendar only if the picker shows a date and has no calendar open; an empty picker
// just takes the click. The event still goes to the base class, whose answer decides whether the
// edit receives it.
bool TYFRM_GrainMain::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Event->type() == QEvent::MouseButtonPress)
        if (auto* picker = qobject_cast<TQuarvoCxDateEdit*>(Watched);
            picker && picker->QuarvoDate() > 0 && !picker->Calendar())
            picker->ShowCalendar();
    return TY3PropertyFrame::eventFilter(Watched, Event);
}

// Used after changes of type, fine-fraction choice or pre-sieving, not after changes of plain
// texts. Without a connected tree there is nothing to do.
void TYFRM_GrainMain::RefreshChildren()
{
    if (TYClass_GrainMain* m = Main(); m && m->TreeViewUI_HasConnection())
        m->TreeViewUI_RefreshChildNodes(true);
}

// Asks only if the change drops a part that the old type used. Combined to sieving resets the
// hydrometer part, combined to hydrometer the sieving part. From no type, or to combined, nothing
// is reset and nothing asked. The question comes before the first write, so a refusal leaves the
// analysis untouched.
void TYFRM_GrainMain::AnalysisTypeChange()
{
    TYClass_GrainMain* m = Main();
    if (FInSetup || !m) return;
    const int index = ddl_AnalysisType->currentIndex();
    const TTrialType old = m->AnalysisType();
    if (index == an_Filter) {
        if (old == an_Areometer || old == an_Combined) {
            if (!GrainConfirmLoss(5328)) {
                // The list already shows the refused choice at this point; refilling puts it back
                // on the stored type.
                SetupEdits();
                return;
            }
            ResetGrainPart(m->AlluviumAnalysis());
        }
        m->SetAnalysisType(an_Filter);
    } else if (index == an_Areometer) {
        // The mirror case: the sieving data go, and PortionByte with them, since it only has a
        // meaning for a sieving.
        if (old == an_Filter || old == an_Combined) {
            if (!GrainConfirmLoss(5368)) {
                SetupEdits();
                return;
            }
            ResetGrainPart(m->FilterAnalysis());
            m->SetPortionByte(0);
        }
        m->SetAnalysisType(an_Areometer);
    } else if (index == an_Combined) {
        m->SetAnalysisType(an_Combined);
        m->SetPortionByte(0);
    } else {
        // Index -1, no selection, changes nothing.
        return;
    }
    // Refills after the type is stored, because the caption, visibility and state of the
    // fine-fraction box follow from it.
    SetupEdits();
    RefreshChildren();
}

// For a sieving the box just sets PortionByte. For a combined analysis it chooses between two
// methods for the fine part, and the data of the method left behind are reset: ticking drops the
// hydrometer part, unticking the Koehn part. Both ask first.
void TYFRM_GrainMain::FilterPortionClick()
{
    TYClass_GrainMain* m = Main();
    if (FInSetup || !m) return;
    const bool checked = cbx_FilterPortion->isChecked();
    if (m->AnalysisType() == an_Filter) {
        m->SetKoehn(0);
        m->SetPortionByte(checked ? 1 : 0);
    } else if (m->AnalysisType() == an_Combined) {
        m->SetPortionByte(0);
        if (checked) {
            // Flag and reset belong together under the same answer. If only one of them ran, data
            // of the method not in use would remain, or those of the method in use would be lost.
            if (GrainConfirmLoss(5328)) {
                m->SetKoehn(1);
                ResetGrainPart(m->AlluviumAnalysis());
            }
        } else if (GrainConfirmLoss(5380)) {
            m->SetKoehn(0);
            ResetGrainPart(m->KoehnAnalysis());
        }
    }
    // Also needed after a refusal, because the click has already toggled the box. With Koehn at 1,
    // a click unticks it; after Cancel, Koehn is still 1 and the refill ticks it again.
    SetupEdits();
    RefreshChildren();
}

// Needs no SetupEdits: the box already shows the new value and no other control here depends on
// it.
void TYFRM_GrainMain::PreSieveClick()
{
    TYClass_GrainMain* m = Main();
    if (FInSetup || !m) return;
    m->SetPreSieve(cbx_PreSieve->isChecked());
    RefreshChildren();
}

// Serves five edits and does not ask which one changed: it writes their texts and the comment
// together.
void TYFRM_GrainMain::TextChange()
{
    TYClass_GrainMain* m = Main();
    // The FInSetup test protects data here. While another analysis is being filled in, the first
    // changed edit would otherwise store the old texts of the edits not yet filled into the new
    // analysis.
    if (FInSetup || !m) return;
    m->SetNumber(tbx_Number->text());
    m->SetPerson(tbx_Person->text());
    m->SetComment(mem_Comment->toPlainText());
    m->SetRates(tbx_Rates->text());
    m->SetExtractionType(tbx_ExtractionType->text());
    m->SetSoilType(tbx_SoilType->text());
    SetupEdits();
}

void TYFRM_GrainMain::CommentChange()
{
    TYClass_GrainMain* m = Main();
    if (FInSetup || !m) return;
    m->SetComment(mem_Comment->toPlainText());
    SetupEdits();
}

void TYFRM_GrainMain::CompletedChange()
{
    TYClass_GrainMain* m = Main();
    // An invalid text is left standing in the edit and the stored date stays.
    if (FInSetup || !m || !dtp_Completed->IsValidText()) return;
    const double value = dtp_Completed->QuarvoDate();
    // The start time below is read back from the stored date, not taken from value, so that both
    // hold the same time: 10:15:40 entered ends as 10:15 in both. With the Koehn choice there is
    // no sedimentation, and its start time is left alone.
    m->SetCompleted(value);
    // The sedimentation starts when the analysis was carried out.
    if (m->AnalysisType() == an_Areometer || (m->AnalysisType() == an_Combined && m->Koehn() == 0))
        m->AlluviumAnalysis()->SetStartTime(m->Completed());
    SetupEdits();
}

void TYFRM_GrainMain::ExtractionDateChange()
{
    TYClass_GrainMain* m = Main();
    if (FInSetup || !m || !dtp_ExtractionDate->IsValidText()) return;
    m->SetExtractionDate(dtp_ExtractionDate->QuarvoDate());
    SetupEdits();
}

// Replaces the list of fractions by a calculated key. The question about a filled field comes
// first, then the test for a rule, and SetRates last, so that a No or the exception leaves the
// stored text unchanged.
void TYFRM_GrainMain::RatesButtonClick()
{
    TYClass_GrainMain* m = Main();
    if (FInSetup || !m) return;
    if (!tbx_Rates->text().isEmpty() &&
        AskMessageDlgRes(5447, 5378, kGrainYesNo, mbNo, mtConfirmation) != mrYes)
        return;
    TYClass_GrainChartSetup* setup = m->GrainChartSetup();
    // A rule is recognised by its name: an empty name means that none has been chosen in the chart
    // setup.
    if (setup->Ident()->Name().isEmpty()) throw EQuarvoError::CreateRes(5345);
    m->GetMessVals(nullptr, false);
    m->GrainCalcs()->UseSetup(setup);
    m->SetRates(m->GrainCalcs()->CalcKeyName(*setup->Ident()));
    SetupEdits();
}

void TYFRM_GrainMain::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    // Fills empty pickers with the current time for display only; no setter of the analysis is
    // called, and a date already shown is kept.
    InSetupGuard([&] {
        for (TQuarvoCxDateEdit* d : {dtp_Completed, dtp_ExtractionDate})
            if (d->QuarvoDate() <= 0) d->SetQuarvoDate(GrainNow());
    });
}

// ---- TYFRM_GrainAddon ---------------------------------------------------------------------------

TYFRM_GrainAddon::TYFRM_GrainAddon(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, 400, 262);
    pan_W113 = new TQuarvoPanel(panel);
    pan_W113->setObjectName(QStringLiteral("pan_W113"));
    pan_W113->setGeometry(0, 0, 400, 22);
    lbl_W113 = GrfLabel(pan_W113, "lbl_W113", 8, 3, 384, GetResString(9217));
    lbl_Dg = GrfLabel(panel, "lbl_Dg", 8, 31, 230, GetResString(5678));
    tbx_Dg = GrainCalculatorEdit(panel, "tbx_Dg", 240, 28, 152);
    lbl_Fg = GrfLabel(panel, "lbl_Fg", 8, 57, 230, GetResString(5679));
    tbx_Fg = GrainCalculatorEdit(panel, "tbx_Fg", 240, 54, 152);
    lbl_Ds = GrfLabel(panel, "lbl_Ds", 8, 83, 230, GetResString(5681));
    tbx_Ds = GrainPlainEdit(panel, "tbx_Ds", 240, 80, 152);
    // Ds is the product of Dg and Fg and is only calculated, see DeriveDs.
    tbx_Ds->setReadOnly(true);
    lbl_Korngrp = GrfLabel(panel, "lbl_Korngrp", 8, 109, 230, GetResString(5680));
    ddl_Korngrp = GrainDropDown(panel, "ddl_Korngrp", 240, 106, 152);
    // Free text is allowed beside the listed groups; FillEdits has a branch of its own for it.
    ddl_Korngrp->setEditable(true);
    for (const TGrainGroup& g : GrainGroups())
        ddl_Korngrp->addItem(QString::fromUtf8(g.Name));
    pan_DIN18196 = new TQuarvoPanel(panel);
    pan_DIN18196->setObjectName(QStringLiteral("pan_DIN18196"));
    pan_DIN18196->setGeometry(0, 140, 400, 22);
    lbl_DIN18196Head = GrfLabel(pan_DIN18196, "lbl_DIN18196Head", 8, 3, 384, GetResString(9245));
    lbl_Flow = GrfLabel(panel, "lbl_Flow", 8, 171, 230, GetResString(5347));
    tbx_Flow = GrfSpin(panel, "tbx_Flow", 240, 168, 152, 2, 0, 100, 1);
    lbl_Roll = GrfLabel(panel, "lbl_Roll", 8, 197, 230, GetResString(5346));
    tbx_Roll = GrfSpin(panel, "tbx_Roll", 240, 194, 152, 2, 0, 100, 1);
    lbl_DIN18196 = GrfLabel(panel, "lbl_DIN18196", 8, 223, 230, GetResString(9245));
    tbx_DIN18196 = GrainCalculatorEdit(panel, "tbx_DIN18196", 240, 220, 152);

    // Dg and Fg wait for the end of the input because their handlers rewrite the edit in a fixed
    // format. If they ran at each key, the 1 of "1.2" would turn into "1.00" before the rest is
    // typed. The text of tbx_DIN18196 can be stored at each key, since its handler does not
    // refill.
    connect(tbx_Dg, &QLineEdit::editingFinished, this, [this] { DgChange(); });
    connect(tbx_Fg, &QLineEdit::editingFinished, this, [this] { FgChange(); });
    connect(tbx_Dg, &TQuarvoButtonEdit::ButtonClick, this, [this] { DgButtonClick(); });
    connect(tbx_Fg, &TQuarvoButtonEdit::ButtonClick, this, [this] { FgButtonClick(); });
    connect(tbx_DIN18196, &TQuarvoButtonEdit::ButtonClick, this, [this] { DIN18196ButtonClick(); });
    connect(tbx_DIN18196, &QLineEdit::textChanged, this, [this] { DIN18196Change(); });
    connect(ddl_Korngrp, &QComboBox::currentTextChanged, this, [this] { KorngrpChange(); });
    GrfOnSpinChange(tbx_Flow, this, [this] { FlowRollChange(); });
    GrfOnSpinChange(tbx_Roll, this, [this] { FlowRollChange(); });
}

TYFRM_GrainAddon::~TYFRM_GrainAddon()
{
    GrainDisconnectControls(this);
}

TYClass_GrainAddon* TYFRM_GrainAddon::Addon() const
{
    return QuarvoCast<TYClass_GrainAddon>(FPropQuarvo);
}

void TYFRM_GrainAddon::FillEdits()
{
    TYClass_GrainAddon* a = Addon();
    if (!a) return;
    // Dg keeps two decimals, so 1 shows as "1.00"; the other two drop trailing zeros.
    GrainSetTextIfChanged(tbx_Dg, GrainFormatFloat(QStringLiteral("0.00"), a->Dg()));
    GrainSetTextIfChanged(tbx_Fg, GrainFormatFloat(QStringLiteral("0.##"), a->Fg()));
    GrainSetTextIfChanged(tbx_Ds, GrainFormatFloat(QStringLiteral("0.##"), a->Ds()));
    // A group not in the list gives -1. Selecting -1 empties the text of an editable box, so the
    // stored text has to be set after it, not before.
    const int group = ddl_Korngrp->findText(a->Korngrp(), Qt::MatchExactly);
    ddl_Korngrp->setCurrentIndex(group);
    if (group < 0) ddl_Korngrp->setEditText(a->Korngrp());
    tbx_Flow->SetValue(a->Flow());
    tbx_Roll->SetValue(a->Roll());
    GrainSetTextIfChanged(tbx_DIN18196, a->DIN18196());
}

// Must follow each change of Dg or Fg, and needs a bound add-on: it does not test for null, its
// callers do. Dg 1.2 and Fg 4 give Ds 4.8 and the group "3,15 - 5,6". Dg 0.1 and Fg 4 give 0.4,
// which is above no bound, so the stored group stays.
void TYFRM_GrainAddon::DeriveDs()
{
    TYClass_GrainAddon* a = Addon();
    a->SetDs(a->Fg() * a->Dg());
    if (const QString group = GrainGroupOf(a->Ds()); !group.isEmpty()) a->SetKorngrp(group);
}

void TYFRM_GrainAddon::DgChange()
{
    TYClass_GrainAddon* a = Addon();
    if (FInSetup || !a) return;
    double value = 0;
    // A text that is no number changes nothing, and the refill below brings the stored value back:
    // "abc" becomes "1.00" again if Dg is 1. Comma and point are both read as the decimal
    // separator.
    if (GrainReadNumber(tbx_Dg->text(), value)) {
        a->SetDg(value);
        DeriveDs();
    }
    SetupEdits();
}

void TYFRM_GrainAddon::FgChange()
{
    TYClass_GrainAddon* a = Addon();
    if (FInSetup || !a) return;
    double value = 0;
    if (GrainReadNumber(tbx_Fg->text(), value)) {
        a->SetFg(value);
        DeriveDs();
    }
    SetupEdits();
}

// With an empty field the question is skipped altogether; otherwise only Yes goes on, and No is
// the default.
bool TYFRM_GrainAddon::ConfirmOverwrite(bool Empty, quint32 Caption)
{
    return Empty || AskMessageDlgRes(5447, Caption, kGrainYesNo, mbNo, mtConfirmation) == mrYes;
}

void TYFRM_GrainAddon::DgButtonClick()
{
    TYClass_GrainAddon* a = Addon();
    if (FInSetup || !a) return;
    // The shown value counts, not its text: "0,00" and "0.00" are both empty.
    double shown = 0;
    const bool empty = !GrainReadNumber(tbx_Dg->text(), shown) || shown == 0;
    if (!ConfirmOverwrite(empty, 5678)) return;
    // CalcDg can put questions of its own through this callback. It passes the caption first,
    // while AskMessageDlg expects the message first, hence the swapped order.
    a->CalcDg([](const QString& Caption, const QString& Message) {
        return AskMessageDlg(Message, Caption, kGrainYesNo, mbNo, mtConfirmation) == mrYes;
    });
    // Ds and the group depend on the new Dg, so they are derived before the refill shows them.
    DeriveDs();
    SetupEdits();
}

void TYFRM_GrainAddon::FgButtonClick()
{
    TYClass_GrainAddon* a = Addon();
    if (FInSetup || !a) return;
    double shown = 0;
    // A text that cannot be read as a number counts as empty too and is overwritten without a
    // question; a shown 7 is asked about.
    const bool empty = !GrainReadNumber(tbx_Fg->text(), shown) || shown == 0;
    if (!ConfirmOverwrite(empty, 5679)) return;
    a->CalcFg();
    DeriveDs();
    SetupEdits();
}

void TYFRM_GrainAddon::DIN18196ButtonClick()
{
    TYClass_GrainAddon* a = Addon();
    if (FInSetup || !a) return;
    // This field holds a text, so here the empty text itself decides, and Ds is not affected by
    // the result.
    if (!ConfirmOverwrite(tbx_DIN18196->text().isEmpty(), 9245)) return;
    a->CalcDIN18196();
    SetupEdits();
}

void TYFRM_GrainAddon::KorngrpChange()
{
    TYClass_GrainAddon* a = Addon();
    if (FInSetup || !a) return;
    // A group chosen or typed by hand holds only until the next DeriveDs with a Ds above 0.4,
    // which replaces it.
    a->SetKorngrp(ddl_Korngrp->currentText());
}

void TYFRM_GrainAddon::DIN18196Change()
{
    TYClass_GrainAddon* a = Addon();
    if (FInSetup || !a) return;
    a->SetDIN18196(tbx_DIN18196->text());
}

void TYFRM_GrainAddon::FlowRollChange()
{
    TYClass_GrainAddon* a = Addon();
    // Both values are written whichever spin edit changed. Without the FInSetup test, filling Flow
    // would store the Roll still shown from before.
    if (FInSetup || !a) return;
    a->SetFlow(tbx_Flow->CheckedValue());
    a->SetRoll(tbx_Roll->CheckedValue());
}

// ---- TYFRM_GrainChartSetup ----------------------------------------------------------------------

TYFRM_GrainChartSetup::TYFRM_GrainChartSetup(QWidget* Parent)
    : TY3PropertyFrame(Parent), FRules(nullptr), FAreas(nullptr)
{
    SetAutoClassValid(true);
    TQuarvoPanel* panel = CreateFramePanel(this, 400, 200);
    lbl_Regulation = GrfLabel(panel, "lbl_Regulation", 8, 11, 180, GetResString(5335));
    ddl_Regulation = GrainDropDown(panel, "ddl_Regulation", 190, 8, 202);
    cbx_ShowCurveAreas = GrfCheck(panel, "cbx_ShowCurveAreas", 8, 36, 180, GetResString(5363));
    ddl_CurveAreas = GrainDropDown(panel, "ddl_CurveAreas", 190, 35, 202);
    lbl_StorageTypeBeyer = GrfLabel(panel, "lbl_StorageTypeBeyer", 8, 65, 180, GetResString(8366));
    ddl_StorageTypeBeyer = GrainDropDown(panel, "ddl_StorageTypeBeyer", 190, 62, 202);
    ddl_StorageTypeBeyer->addItems({GetResString(8363), GetResString(8364), GetResString(8365)});
    lbl_Quality = GrfLabel(panel, "lbl_Quality", 8, 92, 180, GetResString(5388));
    tbx_Quality = GrfSpin(panel, "tbx_Quality", 190, 89, 80, 0, 1, 10, 1);
    tbx_Quality->SetValue(6);
    lbl_Quality->setVisible(false);
    tbx_Quality->setVisible(false);
    lbl_PolyCurve = GrfLabel(panel, "lbl_PolyCurve", 8, 92, 180, GetResString(1205));
    // Placed 24 below the top of its label, which must therefore exist first. The cast is
    // unchecked and relies on the frame class passed in the same call.
    PolyCurve = static_cast<TYFRM_PolyCurve*>(CreatePropertySubFrame(TYFRM_PolyCurve::QFrameClass, panel,
                                                                     this, QStringLiteral("PolyCurve"), 0,
                                                                     lbl_PolyCurve->y() + 16 + 8));
    // The embedded frame decides the final height; the 200 given above is only a start value.
    panel->resize(400, PolyCurve->BottomEnd());
    resize(400, PolyCurve->BottomEnd());
    FRules = TGrainNameList(ddl_Regulation);
    FAreas = TGrainNameList(ddl_CurveAreas);

    connect(ddl_Regulation, &QComboBox::currentIndexChanged, this, [this] { RegulationChange(); });
    connect(cbx_ShowCurveAreas, &QAbstractButton::clicked, this, [this] { ShowCurveAreasClick(); });
    connect(ddl_CurveAreas, &QComboBox::currentIndexChanged, this, [this] { CurveAreasChange(); });
    connect(ddl_StorageTypeBeyer, &QComboBox::currentIndexChanged, this,
            [this] { StorageTypeBeyerChange(); });
}

TYFRM_GrainChartSetup::~TYFRM_GrainChartSetup()
{
    GrainDisconnectControls(this);
}

TYClass_GrainChartSetup* TYFRM_GrainChartSetup::Setup() const
{
    return QuarvoCast<TYClass_GrainChartSetup>(FPropQuarvo);
}

// The embedded curve frame has a binding of its own that must change along with this one. If there
// is no setup it gets null, so it does not go on editing the curve of the setup bound before.
void TYFRM_GrainChartSetup::SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler)
{
    TY3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    auto* setup = QuarvoCast<TYClass_GrainChartSetup>(AProperty);
    PolyCurve->SetPropertyClassObject(setup ? setup->PolyCurve() : nullptr, AParentFrameHandler);
}

void TYFRM_GrainChartSetup::FillEdits()
{
    TYClass_GrainChartSetup* s = Setup();
    const TYClass_GrainConfiguration* configuration = QuarvoGrainConfiguration();
    // Both lists are filled even without a setup. A stored name that the configuration lacks is
    // added as an extra last item, so the configured names keep their positions. The change
    // handlers use the index in the box as the index in the configuration, which works only as
    // long as both have the same order.
    FRules.Fill(GrainConfiguredNames(configuration ? configuration->Idents() : nullptr, 1),
                s ? s->Ident()->Name() : QString());
    FAreas.Fill(GrainConfiguredNames(configuration ? configuration->CurvesAreas() : nullptr, 1),
                s ? s->CurveAreas()->Name() : QString());
    if (!s) return;
    if (s->ShowCurveAreas() == 1) {
        cbx_ShowCurveAreas->setChecked(true);
        ddl_CurveAreas->setEnabled(true);
    } else {
        // Whatever is not 1 counts as off and is stored back as 0. The list of areas can be used
        // only while areas are shown.
        ddl_CurveAreas->setEnabled(false);
        cbx_ShowCurveAreas->setChecked(false);
        s->SetShowCurveAreas(0);
    }
    // The list has three items, for 0 to 2. A higher stored value shows no selection and is kept,
    // because StorageTypeBeyerChange ignores index -1.
    ddl_StorageTypeBeyer->setCurrentIndex(s->StorageTypeBeyer() <= 2 ? s->StorageTypeBeyer() : -1);
    PolyCurve->SetupEdits();
}

void TYFRM_GrainChartSetup::RegulationChange()
{
    TYClass_GrainChartSetup* s = Setup();
    const TYClass_GrainConfiguration* configuration = QuarvoGrainConfiguration();
    // The appended name has no configured rule behind it: choosing it keeps the stored rule.
    if (FInSetup || !s || !configuration || !FRules.IsConfigured(ddl_Regulation->currentIndex())) return;
    // Copies the content of the configured rule into the setup's own Ident; the test for null
    // covers an index without an item.
    if (TY_Quarvo* rule = configuration->Idents()->CollectionItemClass(ddl_Regulation->currentIndex()))
        s->Ident()->AssignClass(rule);
    // The former name is no longer stored, so its extra item goes: with "Old rule" as second item,
    // choosing the first leaves one. The guard keeps signals from the shrinking list from being
    // handled as a new choice.
    InSetupGuard([&] { FRules.RemoveAppended(); });
}

void TYFRM_GrainChartSetup::ShowCurveAreasClick()
{
    TYClass_GrainChartSetup* s = Setup();
    if (FInSetup || !s) return;
    if (cbx_ShowCurveAreas->isChecked()) {
        s->SetShowCurveAreas(1);
    } else {
        s->SetShowCurveAreas(0);
        // Switching the areas off also forgets which ones were chosen, without a question. Ticking
        // the box again starts with no selection.
        ResetGrainPart(s->CurveAreas());
    }
    SetupEdits();
}

// Works like RegulationChange, on the curve areas: the extra item is no choice, a configured one
// is copied and the extra item then dropped.
void TYFRM_GrainChartSetup::CurveAreasChange()
{
    TYClass_GrainChartSetup* s = Setup();
    const TYClass_GrainConfiguration* configuration = QuarvoGrainConfiguration();
    if (FInSetup || !s || !configuration || !FAreas.IsConfigured(ddl_CurveAreas->currentIndex())) return;
    if (TY_Quarvo* areas = configuration->CurvesAreas()->CollectionItemClass(ddl_CurveAreas->currentIndex()))
        s->CurveAreas()->AssignClass(areas);
    InSetupGuard([&] { FAreas.RemoveAppended(); });
}

void TYFRM_GrainChartSetup::StorageTypeBeyerChange()
{
    TYClass_GrainChartSetup* s = Setup();
    // No selection must be stopped here, since -1 cast to quint8 would be stored as 255.
    if (FInSetup || !s || ddl_StorageTypeBeyer->currentIndex() < 0) return;
    s->SetStorageTypeBeyer(quint8(ddl_StorageTypeBeyer->currentIndex()));
}

void TYFRM_GrainChartSetup::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    InSetupGuard([&] {
        // Selects the last item for display only. Without the guard RegulationChange would run and
        // could copy that rule into the setup.
        if (ddl_Regulation->count() > 0) ddl_Regulation->setCurrentIndex(ddl_Regulation->count() - 1);
    });
}
