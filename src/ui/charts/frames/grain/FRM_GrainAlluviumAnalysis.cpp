/*
 * Builds the form for one TYClass_GrainAlluviumAnalysis, copies its values into the controls and
 * writes user changes straight back to it. A changed mass input or density runs through
 * EnterValue, CheckMassInputs and MassCalculation, which stores the dry mass and the mass under
 * water before Recalculate runs the analysis and Refill reloads the grid. Grid edits go cell by
 * cell through FieldChanged into the reading tagged on the record, and posting the row starts the
 * recalculation. FInSetup is the shared guard: handlers return at once while it is set, so values
 * written by code are not taken for user input. SetPropertyClassObject has to supply the analysis
 * first; without one there is no grid and the handlers do nothing.
 */
#include "ui/charts/frames/grain/FRM_GrainAlluviumAnalysis.h"

#include "core/TY_QuarvoDialogs.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/structures/TYClass_SystemStructures.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "graphics/grainsize/Quarvo_GrainNumbers.h"
#include "graphics/grainsize/TYClass_GrainAlluviumAnalysis.h"
#include "graphics/grainsize/TYClass_GrainConfiguration.h"
#include "graphics/grainsize/TYClass_GrainMain.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/edits/TQuarvoCxDateEdit.h"
#include "ui/framework/edits/TQuarvoSpinEdit.h"
#include "ui/framework/frames/Y3SimpleFrames.h"
#include "ui/framework/grid/TQuarvoCxGrid.h"
#include "ui/graphics/frames/FRM_GrfFrameParts.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QTimeEdit>
#include <QVBoxLayout>

#include <cmath>

QUARVO_FRAME_IMPL(TYFRM_GrainAlluviumAnalysis)

namespace {

constexpr quint16 kAlluviumGridTabType = 39;
// Dynamic property that holds the invalid state next to the red colour, so IsMarked can answer
// without comparing palettes.
const char* const kMarkedProperty = "grainMarked";

TQuarvoPanel* AlluviumPanel(QWidget* Parent, const char* Name, const QRect& Rect)
{
    auto* p = new TQuarvoPanel(Parent);
    p->setObjectName(QLatin1String(Name));
    p->setGeometry(Rect);
    return p;
}

QComboBox* AlluviumDropDown(QWidget* Parent, const char* Name, int Left, int Top, int Width)
{
    auto* c = new QComboBox(Parent);
    c->setObjectName(QLatin1String(Name));
    c->setGeometry(Left, Top, Width, 22);
    return c;
}

// A framed caption panel showing a mass, right-aligned.
TQuarvoLabel* CaptionPanel(QWidget* Parent, const char* Name, int Left, int Top, int Width)
{
    TQuarvoLabel* l = GrfLabel(Parent, Name, {Left, Top, Width, 22}, QString());
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

QString Gram(quint32 Id)
{
    return GetResString(Id) + QStringLiteral(" (g)");
}

// Gives the time as a fraction of a day, the form used in the analysis's start time: 06:00 is
// 21600000 / 86400000 = 0.25. An invalid time counts as midnight.
double TimeOfDay(const QTime& Time)
{
    return Time.isValid() ? Time.msecsSinceStartOfDay() / 86400000.0 : 0;
}

// Inverse of TimeOfDay for a full date-time: 45000.75 has the fraction 0.75 and gives 18:00. Using
// floor keeps the fraction non-negative for negative values too.
QTime TimeOf(double DateTime)
{
    const double fraction = DateTime - std::floor(DateTime);
    // A fraction just below 1 can round up to 86400000, which is one past the last valid
    // millisecond of a day; the modulo turns it into 00:00 instead of an invalid QTime.
    return QTime::fromMSecsSinceStartOfDay(int(std::llround(fraction * 86400000.0)) % 86400000);
}

}  // namespace

bool GrainReadingBeforeStart(const TYClass_GrainAreometer& Reading)
{
    return Reading.TimeD() < 0;
}

TYFRM_GrainAlluviumAnalysis::TYFRM_GrainAlluviumAnalysis(QWidget* Parent)
    : TY3PropertyFrame(Parent), FAreometers(nullptr), FDispersions(nullptr)
{
    SetAutoClassValid(true);
    TQuarvoPanel* panel = CreateFramePanel(this, 560, 600);
    pan_Top = AlluviumPanel(panel, "pan_Top", {0, 0, 560, 380});
    lbl_Areometer = GrfLabel(pan_Top, "lbl_Areometer", 8, 11, 180, GetResStringColon(5780));
    ddl_Areometers = AlluviumDropDown(pan_Top, "ddl_Areometers", 190, 8, 200);
    lbl_Dispersion = GrfLabel(pan_Top, "lbl_Dispersion", 8, 37, 180, GetResStringColon(5797));
    ddl_Dispersions = AlluviumDropDown(pan_Top, "ddl_Dispersions", 190, 34, 200);
    lbl_GrainDensity = GrfLabel(pan_Top, "lbl_GrainDensity", 8, 63, 180,
                                GetResStringColon(4817) + QStringLiteral(" ") + GetResString(5376));
    tbx_GrainDensity = GrfSpin(pan_Top, "tbx_GrainDensity", 190, 60, 100, 2, 0, 0, 0.01);
    lbl_Time = GrfLabel(pan_Top, "lbl_Time", 8, 89, 180, GetResStringColon(5329));
    dtp_Date = new TQuarvoCxDateEdit(pan_Top);
    dtp_Date->setObjectName(QStringLiteral("dtp_Date"));
    dtp_Date->setGeometry(190, 86, 120, 22);
    dtp_Time = new QTimeEdit(pan_Top);
    dtp_Time->setObjectName(QStringLiteral("dtp_Time"));
    dtp_Time->setDisplayFormat(QStringLiteral("HH:mm"));
    dtp_Time->setGeometry(316, 86, 74, 22);
    pan_equal = AlluviumPanel(pan_Top, "pan_equal", {0, 112, 560, 24});
    rbt_equal_din = GrfRadio(pan_equal, "rbt_equal_din", 8, 2, 260, GetResString(5386));
    rbt_equal_last = GrfRadio(pan_equal, "rbt_equal_last", 280, 2, 260, GetResString(5387));
    rbt_equal_din->setChecked(true);
    pan_Probe = AlluviumPanel(pan_Top, "pan_Probe", {0, 136, 560, 24});
    rbt_SingleProbe = GrfRadio(pan_Probe, "rbt_SingleProbe", 8, 2, 260, GetResString(5403));
    rbt_MultiProbe = GrfRadio(pan_Probe, "rbt_MultiProbe", 280, 2, 260, GetResString(5464));
    pan_Mass = AlluviumPanel(pan_Top, "pan_Mass", {0, 160, 560, 220});
    lbl_DryMass = GrfLabel(pan_Mass, "lbl_DryMass", 8, 4, 300, GetResStringColon(4813));
    rbt_Dry = GrfRadio(pan_Mass, "rbt_Dry", 8, 24, 170, GetResString(4815));
    rbt_UnderWater = GrfRadio(pan_Mass, "rbt_UnderWater", 180, 24, 200, GetResString(4814));
    cbx_DryWetMass = GrfCheck(pan_Mass, "cbx_DryWetMass", 390, 24, 160, GetResString(5313));
    rbt_Dry->setChecked(true);
    lbl_DrySample = GrfLabel(pan_Mass, "lbl_DrySample", 8, 51, 180,
                             GetResString(4816) + QStringLiteral(" ") + GetResString(5310));
    cpa_DrySample = CaptionPanel(pan_Mass, "cpa_DrySample", 190, 48, 100);
    lbl_WetSample = GrfLabel(pan_Mass, "lbl_WetSample", 300, 51, 150, Gram(4819));
    cpa_WetSample = CaptionPanel(pan_Mass, "cpa_WetSample", 452, 48, 100);
    // The three mass panels lie on the same rectangle, so exactly one may be visible at a time;
    // ApplyVisibility chooses it from the mass type.
    const QRect massPanel{0, 74, 560, 146};
    pan_DryMass = AlluviumPanel(pan_Mass, "pan_DryMass", massPanel);
    lbl_DryMassCompl2 = GrfLabel(pan_DryMass, "lbl_DryMassCompl2", 8, 7, 250, Gram(4818));
    tbx_DryMassCompl2 = GrfSpin(pan_DryMass, "tbx_DryMassCompl2", 260, 4, 100, 2, 0, 0, 1);
    lbl_Flask2 = GrfLabel(pan_DryMass, "lbl_Flask2", 8, 33, 250, Gram(4808));
    tbx_Flask2 = GrfSpin(pan_DryMass, "tbx_Flask2", 260, 30, 100, 2, 0, 0, 1);
    pan_WetMass = AlluviumPanel(pan_Mass, "pan_WetMass", massPanel);
    lbl_WetMassCompl3 = GrfLabel(pan_WetMass, "lbl_WetMassCompl3", 8, 7, 250, Gram(4820));
    tbx_WetMassCompl3 = GrfSpin(pan_WetMass, "tbx_WetMassCompl3", 260, 4, 100, 2, 0, 0, 1);
    lbl_Flask3 = GrfLabel(pan_WetMass, "lbl_Flask3", 8, 33, 250, Gram(4821));
    tbx_Flask3 = GrfSpin(pan_WetMass, "tbx_Flask3", 260, 30, 100, 2, 0, 0, 1);
    pan_DryWetMass = AlluviumPanel(pan_Mass, "pan_DryWetMass", massPanel);
    lbl_WetMassCompl1 = GrfLabel(pan_DryWetMass, "lbl_WetMassCompl1", 8, 7, 250,
                                 GetResString(5313) + QStringLiteral(" ") + Gram(5673));
    tbx_WetMassCompl1 = GrfSpin(pan_DryWetMass, "tbx_WetMassCompl1", 260, 4, 100, 2, 0, 0, 1);
    lbl_Flask1 = GrfLabel(pan_DryWetMass, "lbl_Flask1", 8, 33, 250, Gram(4808));
    tbx_Flask1 = GrfSpin(pan_DryWetMass, "tbx_Flask1", 260, 30, 100, 2, 0, 0, 1);
    lbl_DryMass1 = GrfLabel(pan_DryWetMass, "lbl_DryMass1", 8, 59, 250, Gram(5429));
    tbx_DryMass1 = GrfSpin(pan_DryWetMass, "tbx_DryMass1", 260, 56, 100, 2, 0, 0, 1);
    lbl_WetMass1 = GrfLabel(pan_DryWetMass, "lbl_WetMass1", 8, 85, 250,
                            GetResString(5313) + QStringLiteral(" ") + Gram(5428));
    tbx_WetMass1 = GrfSpin(pan_DryWetMass, "tbx_WetMass1", 260, 82, 100, 2, 0, 0, 1);
    lbl_Water1 = GrfLabel(pan_DryWetMass, "lbl_Water1", 8, 111, 250,
                          GetResString(5314) + QStringLiteral(" ") + GetResString(4800));
    tbx_Water1 = GrfSpin(pan_DryWetMass, "tbx_Water1", 260, 108, 100, 2, 0, 0, 1);
    pan_Help = AlluviumPanel(panel, "pan_Help", {0, 380, 560, 40});
    lbl_Help = GrfLabel(pan_Help, "lbl_Help", {8, 4, 544, 32}, GetResString(5469));
    lbl_Help->setWordWrap(true);
    pan_Help->setVisible(false);
    // Starts at the same height as pan_Help and covers it, so the help mode has to hide this panel
    // when it shows the hint.
    pan_Grid = AlluviumPanel(panel, "pan_Grid", {0, 380, 560, 220});
    auto* layout = new QVBoxLayout(pan_Grid);
    layout->setContentsMargins(3, 3, 3, 3);
    FAreometers = TGrainNameList(ddl_Areometers);
    FDispersions = TGrainNameList(ddl_Dispersions);

    // Focus lands on the line edit inside a spin edit, so the filter is installed there. The
    // property leads back from the line edit to its spin edit; it is stored as QObject* because
    // eventFilter reads it with exactly that type.
    for (TQuarvoSpinEdit* e : {tbx_GrainDensity, tbx_DryMassCompl2, tbx_Flask2, tbx_WetMassCompl3, tbx_Flask3,
                               tbx_WetMassCompl1, tbx_Flask1, tbx_DryMass1, tbx_WetMass1, tbx_Water1})
        if (auto* line = e->findChild<QLineEdit*>()) {
            line->installEventFilter(this);
            line->setProperty("grainValueEdit", QVariant::fromValue(static_cast<QObject*>(e)));
        }
    // The clicked signal comes from user action and not from setChecked, so filling the buttons
    // from code does not reach these handlers. The combo box and time signals below also fire on
    // changes made by code, which is why their handlers depend on FInSetup.
    for (TQuarvoRadioButton* b : {rbt_Dry, rbt_UnderWater})
        connect(b, &QAbstractButton::clicked, this, [this, b] { MassTypeClick(b); });
    connect(cbx_DryWetMass, &QAbstractButton::clicked, this, [this] { MassTypeClick(cbx_DryWetMass); });
    for (TQuarvoRadioButton* b : {rbt_SingleProbe, rbt_MultiProbe})
        connect(b, &QAbstractButton::clicked, this, [this, b] { SampleClick(b); });
    for (TQuarvoRadioButton* b : {rbt_equal_din, rbt_equal_last})
        connect(b, &QAbstractButton::clicked, this, [this, b] { AlignmentClick(b); });
    connect(ddl_Areometers, &QComboBox::currentIndexChanged, this, [this] { AreometerChange(); });
    connect(ddl_Dispersions, &QComboBox::currentIndexChanged, this, [this] { DispersionChange(); });
    connect(dtp_Date, &QLineEdit::editingFinished, this, [this] { StartTimeChange(); });
    connect(dtp_Time, &QTimeEdit::timeChanged, this, [this] { StartTimeChange(); });
}

// The grid is deleted here by hand because its view works on FTable. Left to QWidget's child
// cleanup, it would outlive FTable, which is destroyed as a member right after this body.
TYFRM_GrainAlluviumAnalysis::~TYFRM_GrainAlluviumAnalysis()
{
    GrainDisconnectControls(this);
    if (Grid) Grid->EndDataEdit();
    delete Grid;
}

// Yields null when there is no object or it is of another type. Recalculate and CheckMassInputs
// use the result unchecked, so their callers test it first.
TYClass_GrainAlluviumAnalysis* TYFRM_GrainAlluviumAnalysis::Analysis() const
{
    return QuarvoCast<TYClass_GrainAlluviumAnalysis>(FPropQuarvo);
}

// The base call comes first because BuildGrid looks up the analysis through FPropQuarvo.
void TYFRM_GrainAlluviumAnalysis::SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler)
{
    TY3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    BuildGrid();
}

// Runs for each newly set object and starts from nothing. The old grid has to go before FTable is
// replaced, since its view was initialised with the old table's raw pointer.
void TYFRM_GrainAlluviumAnalysis::BuildGrid()
{
    if (Grid) Grid->EndDataEdit();
    delete Grid;
    Grid = nullptr;
    FTable = TY_Quarvo::CreateRoot<TYClass_Table>();
    // The columns come from the system structure, assigned into a structure owned by this table,
    // so the description changes below are made on the table's own copy. The field numbers in
    // FieldChanged and in the cell drawing refer to this structure.
    if (const TYClass_SystemStructures* system = QuarvoSystemStructures())
        if (const TYClass_TableStructure* s = system->GetSystemStructure(QStringLiteral("GRAINAREOMETER")))
            FTable->MakeOwnTableStructure()->AssignClass(s);
    TYClass_TableDescription* d = FTable->GetTableStructure()->GetDescription();
    d->SetTab_Type(kAlluviumGridTabType);
    // Row i stands for ReadingAt(i), so a row inserted by the user would have no reading behind
    // it.
    d->SetAllowInsertRecord(false);
    // Grid stays null here, which is why the other methods test it before use.
    if (!Analysis()) return;
    // The table is filled before the view is attached, and the guard keeps Refill from notifying a
    // view.
    InSetupGuard([&] { Refill(); });
    Grid = new TQuarvoCxGrid(pan_Grid);
    Grid->setObjectName(QStringLiteral("Grid"));
    pan_Grid->layout()->addWidget(Grid);
    TQuarvoCxTableView* view = Grid->QuarvoRootLevelView();
    view->Initialize(FTable.get(), true);
    Grid->WithoutCustomization();
    view->SetGroupByBoxVisible(false);
    Grid->Events.YGrid_OnFieldContentChanged = [this](TQuarvoCxTableView*, TYClass_Table*,
                                                      TYClass_Record* Record, int Field, TYClass_IDList*,
                                                      TYClass_IDList*, QString&) {
        if (!FInSetup) FieldChanged(Record, Field);
    };
    // Recalculation waits for the whole row to be posted; the cell handler above merely updates
    // the single reading.
    Grid->Events.YGrid_OnRecordPost = [this](TQuarvoCxTableView*, TYClass_Table*, TYClass_Record*,
                                             TQuarvoRecord_PostType) { RowPosted(); };
    // A reading before the start shows its run time in red.
    Grid->Events.YGrid_OnCellDrawOptions = [](TQuarvoCxTableView*, TYClass_Record* Record, TYClass_FieldDef*,
                                              int Field, bool, QColor&, QColor& Text, QString&, QFont&) {
        auto* reading = Record ? QuarvoCast<TYClass_GrainAreometer>(Record->QuarvoTag) : nullptr;
        if (Field == 1 && reading && GrainReadingBeforeStart(*reading)) Text = Qt::red;
    };
    if (ShowEnabled()) Grid->BeginDataEdit();
}

// Brings the table in line with the analysis. Records are rebuilt just when the number of readings
// differs; otherwise the existing records are overwritten.
void TYFRM_GrainAlluviumAnalysis::Refill()
{
    TYClass_GrainAlluviumAnalysis* a = Analysis();
    if (!a || !FTable) return;
    const int count = a->ReadingCount();
    if (FTable->RecordCount() != count) {
        // Data editing is ended before the records are cleared, so no editor is left on a removed
        // row, and it is resumed afterwards only if it was active before.
        const bool edit = Grid && Grid->DataEditMode();
        if (Grid) Grid->EndDataEdit();
        FTable->ClearRecords();
        for (int i = 0; i < count; ++i)
            FTable->AppendRecord();
        if (Grid && edit) Grid->BeginDataEdit();
    }
    // In place: the grid may be posting the very row that is refilled.
    for (int i = 0; i < count; ++i) {
        TYClass_Record* record = FTable->GetRecord(i);
        a->CollectionItemToRecord(*a->ReadingAt(i), *record);
        // The tag is the link from a grid row back to its reading; FieldChanged and the red
        // marking both depend on it. It is set anew on each refill because the reading at an index
        // may have changed.
        record->QuarvoTag = a->ReadingAt(i);
    }
    if (Grid && !FInSetup) Grid->QuarvoRootLevelView()->DataChanged();
}

// Derives panel visibility and enabling from the stored analysis and not from the buttons, so
// handlers must store their change before calling it.
void TYFRM_GrainAlluviumAnalysis::ApplyVisibility()
{
    TYClass_GrainAlluviumAnalysis* a = Analysis();
    const bool combined = a && a->IsCombined();
    pan_equal->setVisible(combined);
    pan_Probe->setVisible(combined);
    // For a combined analysis with a single sample the mass is taken from the sieving, so the mass
    // inputs are locked but stay visible. The grain density stays editable, as it still enters the
    // mass under water.
    const bool enabled = !(combined && a->SingleProbe() == 1);
    for (QWidget* w : {static_cast<QWidget*>(pan_DryMass), static_cast<QWidget*>(pan_WetMass),
                       static_cast<QWidget*>(pan_DryWetMass), static_cast<QWidget*>(rbt_Dry),
                       static_cast<QWidget*>(rbt_UnderWater), static_cast<QWidget*>(cbx_DryWetMass)})
        w->setEnabled(enabled);
    const TMass type = a ? a->MassType() : dry;
    pan_DryMass->setVisible(type == dry);
    pan_WetMass->setVisible(type == wet);
    pan_DryWetMass->setVisible(type == drywet);
    // The check box is a variant of the dry method, so it has no place beside the under-water
    // method.
    cbx_DryWetMass->setVisible(type != wet);
}

void TYFRM_GrainAlluviumAnalysis::FillEdits()
{
    TYClass_GrainAlluviumAnalysis* a = Analysis();
    const TYClass_GrainConfiguration* configuration = QuarvoGrainConfiguration();
    FAreometers.Fill(GrainConfiguredNames(configuration ? configuration->Areometers() : nullptr, 8),
                     a ? a->Areometer()->Name() : QString());
    FDispersions.Fill(GrainConfiguredNames(configuration ? configuration->Dispersions() : nullptr, 1),
                      a ? a->Dispersion()->Name() : QString());
    ApplyVisibility();
    if (!a) return;
    (a->EqualDin() ? rbt_equal_din : rbt_equal_last)->setChecked(true);
    (a->SingleProbe() == 1 && a->IsCombined() ? rbt_SingleProbe : rbt_MultiProbe)->setChecked(true);
    (a->MassType() == wet ? rbt_UnderWater : rbt_Dry)->setChecked(true);
    // The type drywet has no radio button of its own: it appears as rbt_Dry plus this check box.
    cbx_DryWetMass->setChecked(a->MassType() == drywet);
    tbx_GrainDensity->SetValue(a->GrainDensity());
    tbx_DryMassCompl2->SetValue(a->DryMassCompl2());
    tbx_Flask2->SetValue(a->Flask2());
    tbx_WetMassCompl3->SetValue(a->WetMassCompl3());
    tbx_Flask3->SetValue(a->Flask3());
    tbx_WetMassCompl1->SetValue(a->WetMassCompl1());
    tbx_Flask1->SetValue(a->Flask1());
    tbx_DryMass1->SetValue(a->DryMass1());
    tbx_WetMass1->SetValue(a->WetMass1());
    tbx_Water1->SetValue(a->Water1());
    // Both masses are shown as stored; filling the form calculates nothing.
    cpa_DrySample->setText(GrainFormatFloat(QStringLiteral("0.00"), a->Md()));
    cpa_WetSample->setText(GrainFormatFloat(QStringLiteral("0.00"), a->Mu()));
    // The start time is one number: its whole part goes to the date edit and its fraction to the
    // time edit. StartTimeChange joins them again.
    dtp_Date->SetQuarvoDate(std::floor(a->StartTime()));
    dtp_Time->setTime(TimeOf(a->StartTime()));
}

// Opens the number dialog as soon as a value edit gets the focus. The event itself is not consumed
// and goes on to the base class.
bool TYFRM_GrainAlluviumAnalysis::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Event->type() == QEvent::FocusIn && !FInSetup && !FInDialog)
        if (auto* edit =
                qobject_cast<TQuarvoSpinEdit*>(Watched->property("grainValueEdit").value<QObject*>()))
            EnterValue(edit);
    return TY3PropertyFrame::eventFilter(Watched, Event);
}

void TYFRM_GrainAlluviumAnalysis::EnterValue(TQuarvoSpinEdit* Edit)
{
    if (FInSetup || FInDialog || !Analysis() || !InputNumber) return;
    FInDialog = true;
    // Clears the flag on each way out, exceptions included. As the destructor runs at the end of
    // the method, the flag is still set during the setFocus call below, and a FocusIn caused by
    // the closing dialog cannot open it again.
    struct Reset {
        bool& Flag;
        ~Reset() { Flag = false; }
    } reset{FInDialog};
    double value = Edit->Value();
    if (InputNumber(value, GetResString(6969), Edit)) {
        // Only the write to the edit is guarded. MassCalculation has to stay outside, because it
        // returns at once while FInSetup is set.
        InSetupGuard([&] { Edit->SetValue(value); });
        MassCalculation(Edit);
    }
    // Moving the focus off the edit lets the next click on the same edit raise a new FocusIn and
    // so open the dialog again.
    if (TQuarvoPanel* panel = FindFramePanel()) panel->setFocus();
}

bool TYFRM_GrainAlluviumAnalysis::IsMarked(const QWidget* Edit)
{
    return Edit && Edit->property(kMarkedProperty).toBool();
}

void TYFRM_GrainAlluviumAnalysis::Mark(QWidget* Edit, bool Invalid)
{
    if (!Edit) return;
    Edit->setProperty(kMarkedProperty, Invalid);
    QPalette p = Edit->palette();
    // The normal colour is taken from the frame's palette, since the edit's own palette may
    // already hold the red.
    p.setColor(QPalette::Base, Invalid ? QColor(Qt::red) : palette().color(QPalette::Base));
    Edit->setPalette(p);
}

// Stops at the first failing field, marks it and returns false. Needs an analysis. Changed may be
// null when a button and not an edit caused the check.
bool TYFRM_GrainAlluviumAnalysis::CheckMassInputs(TQuarvoSpinEdit* Changed)
{
    TYClass_GrainAlluviumAnalysis* a = Analysis();
    Mark(tbx_GrainDensity, false);
    const double density = tbx_GrainDensity->Value();
    const auto fail = [this](QWidget* Field) {
        Mark(Field, true);
        return false;
    };
    // Density is a divisor in the mass formulas, so it must be positive for each mass type.
    // Written as a negation, the test also rejects NaN.
    if (!(density > 0)) return fail(tbx_GrainDensity);
    // With a single sample the mass fields are not used, so their contents must not block the
    // calculation.
    if (a->SingleProbe() == 0) {
        switch (a->MassType()) {
        case dry:
            // A flask of 0 means that no flask weight is to be compared. Otherwise the gross mass
            // must be strictly larger: 48 with a flask of 8 passes, 8 with 8 fails.
            if (tbx_Flask2->Value() > 0 && !(tbx_DryMassCompl2->Value() > tbx_Flask2->Value()))
                return fail(tbx_Flask2);
            break;
        case wet:
            if (tbx_Flask3->Value() > 0 && !(tbx_WetMassCompl3->Value() > tbx_Flask3->Value()))
                return fail(tbx_Flask3);
            // The dry mass is later found by dividing by density - 1, which would be zero here.
            if (density == 1) return fail(tbx_GrainDensity);
            break;
        case drywet:
            if (tbx_Water1->Value() < 0 || tbx_Water1->Value() > 100) return fail(tbx_Water1);
            break;
        default: break;
        }
    }
    Mark(Changed, false);
    return true;
}

// Works out both masses from the inputs of the current mass type, stores inputs and results, then
// recalculates the readings. Each branch computes and tests its mass before its first setter, so a
// refused input leaves the analysis as it was.
void TYFRM_GrainAlluviumAnalysis::MassCalculation(TQuarvoSpinEdit* Changed)
{
    TYClass_GrainAlluviumAnalysis* a = Analysis();
    if (FInSetup || !a || !CheckMassInputs(Changed)) return;
    const double rho = tbx_GrainDensity->Value();
    // Starting from the stored masses keeps them unchanged for a mass type that no case handles.
    double md = a->Md(), mu = a->Mu();
    // Mass under water is the dry mass less the displaced water, with water density taken as 1: 40
    // g at density 2.7 gives 1.7 * 40 / 2.7 = 25.19 g.
    const auto fromDry = [rho](double Md) { return (rho - 1) * Md / rho; };
    // A negative mass is no input: it is marked and nothing is stored.
    const auto refuse = [this](QWidget* Field) { Mark(Field, true); };
    if (a->SingleProbe() != 0) {
        TYClass_GrainMain* main = a->OwnerMain();
        // The sample weight comes from the sieving of the owning grain analysis; without an owner
        // both masses become 0.
        md = main ? main->FilterAnalysis()->ProbeWeight() : 0;
        mu = fromDry(md);
        a->SetGrainDensity(rho);
    } else {
        switch (a->MassType()) {
        case dry:
            md = tbx_DryMassCompl2->Value() - tbx_Flask2->Value();
            if (md < 0) return refuse(tbx_DryMassCompl2);
            a->SetGrainDensity(rho);
            a->SetDryMassCompl2(tbx_DryMassCompl2->Value());
            a->SetFlask2(tbx_Flask2->Value());
            mu = fromDry(md);
            break;
        case wet:
            mu = tbx_WetMassCompl3->Value() - tbx_Flask3->Value();
            if (mu < 0) return refuse(tbx_WetMassCompl3);
            a->SetGrainDensity(rho);
            a->SetWetMassCompl3(tbx_WetMassCompl3->Value());
            a->SetFlask3(tbx_Flask3->Value());
            // The inverse of fromDry: 25.19 g under water at density 2.7 gives 2.7 * 25.19 / 1.7,
            // about 40 g. CheckMassInputs has already excluded a density of 1.
            md = rho * mu / (rho - 1);
            break;
        case drywet: {
            const double water = tbx_Water1->Value();
            const double withContainer = tbx_WetMassCompl1->Value();
            // A gross mass other than 0 makes the wet mass a derived value: flask and dry mass 1,
            // raised by its water, are taken off. With 120 g gross, flask 20 g, 25 % water and dry
            // mass 40 g this is 120 - 20 - 1.25 * 40 = 50 g. A gross mass of 0 means the wet mass
            // was entered directly.
            const double wetMass = withContainer != 0 ? withContainer - tbx_Flask1->Value() -
                                                            (1 + water / 100) * tbx_DryMass1->Value()
                                                      : tbx_WetMass1->Value();
            if (wetMass < 0) return refuse(withContainer != 0 ? tbx_WetMassCompl1 : tbx_WetMass1);
            a->SetGrainDensity(rho);
            a->SetWater1(water);
            a->SetWetMassCompl1(withContainer);
            // With a directly entered wet mass these two inputs play no part, so their stored
            // values are left alone.
            if (withContainer != 0) {
                a->SetDryMass1(tbx_DryMass1->Value());
                a->SetFlask1(tbx_Flask1->Value());
            }
            a->SetWetMass1(wetMass);
            // Shows the derived wet mass in its own edit, so the field agrees with what is stored.
            InSetupGuard([&] { tbx_WetMass1->SetValue(wetMass); });
            // Water content refers to the dry mass, so the wet mass is divided by 1 + water / 100:
            // 50 g at 25 % gives 40 g, not 37.5 g.
            md = wetMass / (1 + water / 100);
            mu = fromDry(md);
            break;
        }
        default: a->SetGrainDensity(rho); break;
        }
    }
    // Both masses must be in the analysis before Recalculate, because ReCalc works on the stored
    // values.
    a->SetMd(md);
    a->SetMu(mu);
    cpa_DrySample->setText(GrainFormatFloat(QStringLiteral("0.00"), md));
    cpa_WetSample->setText(GrainFormatFloat(QStringLiteral("0.00"), mu));
    Recalculate();
}

// Refill follows ReCalc so that the grid shows the new results. Callers must have made sure that
// there is an analysis.
void TYFRM_GrainAlluviumAnalysis::Recalculate()
{
    Analysis()->ReCalc();
    Refill();
}

void TYFRM_GrainAlluviumAnalysis::MassTypeClick(QObject* Sender)
{
    TYClass_GrainAlluviumAnalysis* a = Analysis();
    if (FInSetup || !a) return;
    if (Sender == rbt_Dry) {
        a->SetMassType(dry);
        cbx_DryWetMass->setVisible(true);
    } else if (Sender == rbt_UnderWater) {
        a->SetMassType(wet);
        cbx_DryWetMass->setVisible(false);
    } else {
        a->SetMassType(cbx_DryWetMass->isChecked() ? drywet : dry);
    }
    // The panels follow the stored type at once.
    ApplyVisibility();
    // No edit was changed, hence null. The new mass type is already stored, even if the check then
    // refuses the inputs that belong to it.
    MassCalculation(nullptr);
}

void TYFRM_GrainAlluviumAnalysis::SampleClick(QObject* Sender)
{
    TYClass_GrainAlluviumAnalysis* a = Analysis();
    if (FInSetup || !a) return;
    if (Sender == rbt_SingleProbe) {
        if (!a->IsCombined()) {
            // The click has already switched the button. Without a combined sieving there is no
            // sample to share, so the other button is checked again and nothing is stored.
            InSetupGuard([&] { rbt_MultiProbe->setChecked(true); });
            return;
        }
        a->SetSingleProbe(1);
    } else {
        a->SetSingleProbe(0);
    }
    ApplyVisibility();
    MassCalculation(nullptr);
}

void TYFRM_GrainAlluviumAnalysis::AlignmentClick(QObject* Sender)
{
    TYClass_GrainAlluviumAnalysis* a = Analysis();
    if (FInSetup || !a) return;
    if (Sender == rbt_equal_din) {
        a->SetEqualDin(rbt_equal_din->isChecked());
    } else {
        // Alignment to the last value is accepted for a combined analysis only; otherwise the
        // choice jumps back to rbt_equal_din without a recalculation.
        if (!a->IsCombined()) {
            InSetupGuard([&] { rbt_equal_din->setChecked(true); });
            return;
        }
        a->SetEqualDin(!rbt_equal_last->isChecked());
    }
    Recalculate();
}

void TYFRM_GrainAlluviumAnalysis::AreometerChange()
{
    TYClass_GrainAlluviumAnalysis* a = Analysis();
    const TYClass_GrainConfiguration* configuration = QuarvoGrainConfiguration();
    const int index = ddl_Areometers->currentIndex();
    // The index is used directly on the configuration's collection, so list and collection must
    // have the same order. IsConfigured rejects entries that do not belong to the configuration,
    // such as a name known only to this analysis.
    if (FInSetup || !a || !configuration || !FAreometers.IsConfigured(index)) return;
    // The chosen hydrometer is assigned into the analysis's own object; the analysis does not take
    // over the configuration's pointer.
    if (TY_Quarvo* chosen = configuration->Areometers()->CollectionItemClass(index))
        a->Areometer()->AssignClass(chosen);
    // Removing an entry can change the current index and raise the signal again; the guard stops
    // that second call.
    InSetupGuard([&] { FAreometers.RemoveAppended(); });
    if (Grid && ShowEnabled()) Grid->BeginDataEdit();
    Recalculate();
}

// Follows the same steps as AreometerChange, with the same need for matching list order and for
// the guard.
void TYFRM_GrainAlluviumAnalysis::DispersionChange()
{
    TYClass_GrainAlluviumAnalysis* a = Analysis();
    const TYClass_GrainConfiguration* configuration = QuarvoGrainConfiguration();
    const int index = ddl_Dispersions->currentIndex();
    if (FInSetup || !a || !configuration || !FDispersions.IsConfigured(index)) return;
    if (TY_Quarvo* chosen = configuration->Dispersions()->CollectionItemClass(index))
        a->Dispersion()->AssignClass(chosen);
    InSetupGuard([&] { FDispersions.RemoveAppended(); });
    if (Grid && ShowEnabled()) Grid->BeginDataEdit();
    Recalculate();
}

void TYFRM_GrainAlluviumAnalysis::StartTimeChange()
{
    TYClass_GrainAlluviumAnalysis* a = Analysis();
    if (FInSetup || !a || !dtp_Date->IsValidText()) return;
    // Whole days from the date edit plus the fraction from the time edit: day 45000 at 06:00 is
    // stored as 45000.25.
    a->SetStartTime(std::floor(dtp_Date->QuarvoDate()) + TimeOfDay(dtp_Time->time()));
    // Run times depend on the start time, so they are renewed before ReCalc evaluates the
    // readings.
    a->ReCalcTime();
    Recalculate();
    SetupEdits();
}

// Takes over one edited cell into its reading and updates the values that depend directly on it.
// Fields 0, 2, 3 and 6 are inputs; other fields return without touching the reading or the record.
void TYFRM_GrainAlluviumAnalysis::FieldChanged(TYClass_Record* Record, int Field)
{
    TYClass_GrainAlluviumAnalysis* a = Analysis();
    auto* reading = Record ? QuarvoCast<TYClass_GrainAreometer>(Record->QuarvoTag) : nullptr;
    if (!a || !reading) return;
    bool ok = true;
    const auto rangeMessage = [&] {
        // Only informs the user: a reading outside the range has already been stored and stays so.
        if (!a->CheckinputAreometerReading(*reading)) ShowMessageDlgRes(8348, 1635, mtInformation);
    };
    switch (Field) {
    case 0: {
        const double time = Record->GetValueTimeStamp(0);
        reading->SetTime(time);
        // Run time in days since the start: a reading 15 minutes later gives about 0.0104, one
        // taken earlier gives a negative value.
        reading->SetTimeD(time - a->StartTime());
        break;
    }
    case 2: {
        const double rho = Record->GetValueReal(2, ok);
        if (!ok) break;
        reading->FRho = rho;
        // Density and hydrometer reading are two forms of one value: 1.025 gives 25. Field 3 goes
        // the other way through UpdateRho, so the pair stays in step whichever cell is edited.
        reading->SetR((rho - 1) * 1000);
        rangeMessage();
        break;
    }
    case 3: {
        const double r = Record->GetValueReal(3, ok);
        if (!ok) break;
        reading->SetR(r);
        reading->UpdateRho();
        rangeMessage();
        break;
    }
    case 6: {
        const double t = Record->GetValueReal(6, ok);
        if (!ok) break;
        // The copy below also covers readings before the start, as their negative run time is
        // under the limit. Their rows show the new temperature after the next Refill, since only
        // the edited record is rewritten here.
        reading->SetT(t);
        // The first reading's temperature holds for the first five minutes.
        if (a->Readings()->IndexOf(reading) == 0)
            for (int i = 1; i < a->ReadingCount(); ++i)
                if (TYClass_GrainAreometer* other = a->ReadingAt(i);
                    other->TimeD() <= kGrainTemperatureCopyDays)
                    other->SetT(t);
        break;
    }
    default: return;
    }
    // An unreadable number keeps the reading's value.
    a->CollectionItemToRecord(*reading, *Record);
}

void TYFRM_GrainAlluviumAnalysis::RowPosted()
{
    if (!Analysis()) return;
    Recalculate();
}

bool TYFRM_GrainAlluviumAnalysis::FrameIsValid(bool ShowErrorMessage)
{
    if (!TY3PropertyFrame::FrameIsValid(ShowErrorMessage)) return false;
    // Posts a row still being edited, so that its values are not left behind in the grid; a failed
    // post makes the frame invalid. Without a grid there is nothing to post.
    return !Grid || Grid->PostDataEdit();
}

// Fills the form with fixed sample values instead of an analysis. The guard keeps these writes
// from being handled as input.
void TYFRM_GrainAlluviumAnalysis::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    InSetupGuard([&] {
        pan_Grid->setVisible(false);
        pan_Help->setVisible(true);
        if (ddl_Areometers->count() > 0) ddl_Areometers->setCurrentIndex(ddl_Areometers->count() - 1);
        if (ddl_Dispersions->count() > 0) ddl_Dispersions->setCurrentIndex(ddl_Dispersions->count() - 1);
        rbt_Dry->setChecked(true);
        pan_DryMass->setVisible(true);
        pan_WetMass->setVisible(false);
        pan_DryWetMass->setVisible(false);
        tbx_DryMassCompl2->SetValue(48);
        tbx_Flask2->SetValue(8);
        // These captions are literals, not results, and have to match the inputs around them: 48 -
        // 8 = 40, and 1.7 * 40 / 2.7 = 25.19. Changing a sample mass or the density means changing
        // them too.
        cpa_DrySample->setText(QStringLiteral("40"));
        cpa_WetSample->setText(QStringLiteral("25,19"));
        tbx_GrainDensity->SetValue(2.7);
        const double now = GrainNow();
        dtp_Date->SetQuarvoDate(std::floor(now));
        dtp_Time->setTime(TimeOf(now));
    });
}
