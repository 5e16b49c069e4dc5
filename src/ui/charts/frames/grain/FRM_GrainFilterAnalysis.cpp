/*
 * Lets the user enter a sieve analysis and the Koehn analysis that goes with it, and keeps the
 * masses, sieve rows and losses consistent. Both frames hand their sieve set to the same grid
 * helper, which edits a table copy whose rows are tagged with the sieve they show. A typed cell
 * goes straight to its sieve; posting the row makes the frame recalculate and write the results
 * back into the rows. Masses of the first frame come in through an input dialog and pass a rule
 * that either stores them or restores the old values. Flags for setup, dialog and refill keep the
 * frames' own writes from being taken as input.
 */
#include "ui/charts/frames/grain/FRM_GrainFilterAnalysis.h"

#include "core/TY_QuarvoDialogs.h"
#include "core/TY_ValidInfo.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/structures/TYClass_SystemStructures.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "graphics/grainsize/Quarvo_GrainNumbers.h"
#include "graphics/grainsize/TYClass_GrainConfiguration.h"
#include "graphics/grainsize/TYClass_GrainMain.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/edits/TQuarvoSpinEdit.h"
#include "ui/framework/frames/Y3SimpleFrames.h"
#include "ui/framework/grid/TQuarvoCxGrid.h"
#include "ui/graphics/frames/FRM_GrfFrameParts.h"

#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QVBoxLayout>

#include <algorithm>

QUARVO_FRAME_IMPL(TYFRM_GrainFilterAnalysis)
QUARVO_FRAME_IMPL(TYFRM_GrainKoehnAnalysis)

namespace {

// The sieve properties of the grid columns, by position.
const QList<quint8> kFilterProps = {5, 1, 6, 2, 4, 8};
// The position in these lists is the table field number, so the order must fit the table
// structure. Positions 1 and 2 must stay the remainder and its running sum, because FieldChanged
// addresses them by number.
const QList<quint8> kKoehnProps = {5, 1, 6, 2, 4};
constexpr quint16 kGrainGridTabType = 39;

// For results only: FillEdits writes the text and no handler here reads it back.
QLineEdit* SieveShownNumber(QWidget* Parent, const char* Name, int Left, int Top, int Width)
{
    auto* e = new QLineEdit(Parent);
    e->setObjectName(QLatin1String(Name));
    e->setGeometry(Left, Top, Width, 22);
    e->setReadOnly(true);
    e->setAlignment(Qt::AlignRight);
    return e;
}

// Three decimals only when exactly 3 is asked for; any other count gives two.
QString SieveFixed(double Value, int Decimals)
{
    return GrainFormatFloat(Decimals == 3 ? QStringLiteral("0.000") : QStringLiteral("0.00"), Value);
}

QComboBox* SieveDropDown(QWidget* Parent, const char* Name, int Left, int Top, int Width)
{
    auto* c = new QComboBox(Parent);
    c->setObjectName(QLatin1String(Name));
    c->setGeometry(Left, Top, Width, 22);
    return c;
}

TQuarvoPanel* SievePanel(QWidget* Parent, const char* Name, const QRect& Rect)
{
    auto* p = new TQuarvoPanel(Parent);
    p->setObjectName(QLatin1String(Name));
    p->setGeometry(Rect);
    return p;
}

// The analysis takes the configured set: its sieves largest first and the pan.
void TakeSieveSet(TYClass_GrainFilterSet& Target, const TY_Quarvo& Configured)
{
    // From here until the caller's Refill the row tags do not match the sieves of the set. Both
    // callers therefore cancel the pending row before this call and refill the grid after it.
    TYClass_GrainFilters* filters = Target.Filters();
    filters->FreeAll();
    // FillEdits later finds the entry of the drop-down by this name, and the main frame compares
    // it to see whether another set was chosen.
    Target.SetFilterSetName(Configured.GetPVString(1));
    for (double d : GrainSieveSeries(&Configured))
        filters->AddFilter(d);
}

}  // namespace

// Sizes 1, 2, 1 and 0.5 become 2, 1, 1, 0.5, 0: equal sizes are kept. Null or an object of another
// class gives an empty list without a pan, while a configured set without sieves gives just the
// pan.
QList<double> GrainSieveSeries(const TY_Quarvo* ConfiguredSet)
{
    QList<double> sizes;
    const auto* set = QuarvoCast<TYClass_GrainConfFilterSet>(ConfiguredSet);
    if (!set) return sizes;
    for (int i = 0; i < set->Filters()->Count(); ++i)
        if (const TYClass_GrainConfFilter* f = set->Filters()->FilterAt(i)) sizes << f->FilterDiameter();
    std::stable_sort(sizes.begin(), sizes.end(), std::greater<double>());
    // The pan is size 0 and is added after sorting, so it is the last entry. The size check in
    // FilterSetChange relies on this when it takes the entry before it as the finest real sieve.
    sizes << 0.0;
    return sizes;
}

// ---- TGrainSieveGrid -----------------------------------------------------------------------------

TGrainSieveGrid::TGrainSieveGrid(TQuarvoPanel* Panel, const QString& Structure, QList<quint8> Props)
    : FPanel(Panel), FStructure(Structure), FProps(std::move(Props))
{
}

// The grid is a child of the panel, but it is deleted here so that it is gone before the table it
// shows, which is destroyed with the members afterwards.
TGrainSieveGrid::~TGrainSieveGrid()
{
    if (FGrid) FGrid->EndDataEdit();
    delete FGrid;
}

void TGrainSieveGrid::FillRow(TYClass_Record* Record, const TY_Quarvo* Sieve) const
{
    for (int q = 0; q < FProps.size(); ++q)
        Record->SetValueReal(q, Sieve->GetPVReal(FProps[q]));
}

// Builds table and grid anew for each set. The old grid has to go first, since assigning FTable
// releases the table it was showing. A null set leaves a table with its structure but no grid, so
// the other methods test FGrid.
void TGrainSieveGrid::Bind(TYClass_GrainFilterSet* Set, bool Edit)
{
    if (FGrid) FGrid->EndDataEdit();
    delete FGrid;
    FGrid = nullptr;
    FSet = Set;
    FTable = TY_Quarvo::CreateRoot<TYClass_Table>();
    if (const TYClass_SystemStructures* system = QuarvoSystemStructures())
        if (const TYClass_TableStructure* s = system->GetSystemStructure(FStructure))
            FTable->MakeOwnTableStructure()->AssignClass(s);
    TYClass_TableDescription* d = FTable->GetTableStructure()->GetDescription();
    d->SetTab_Type(kGrainGridTabType);
    // Refill pairs rows and sieves by index, so the user must not add rows that have no sieve.
    d->SetAllowInsertRecord(false);
    if (!Set) return;
    FTable->CollectionClassToTable(Set->Filters(), FProps);
    FGrid = new TQuarvoCxGrid(FPanel);
    FGrid->setObjectName(QStringLiteral("Grid"));
    FPanel->layout()->addWidget(FGrid);
    TQuarvoCxTableView* view = FGrid->QuarvoRootLevelView();
    view->Initialize(FTable.get(), true);
    FGrid->WithoutCustomization();
    view->SetGroupByBoxVisible(false);
    if (Edit) FGrid->BeginDataEdit();
}

// The events belong to the grid, and Bind creates a new one each time, so they have to be attached
// again after every Bind. Frame is held by reference and must outlive the grid; both frames own
// this helper, which ensures that. Posted is copied into the handler.
void TGrainSieveGrid::BindEdits(TYClass_GrainFilterSet* Set, bool Edit, const TY3PropertyFrame& Frame,
                                std::function<void()> Posted)
{
    Bind(Set, Edit);
    if (!FGrid) return;
    FGrid->Events.YGrid_OnFieldContentChanged = [this, &Frame](TQuarvoCxTableView*, TYClass_Table*,
                                                               TYClass_Record* Record, int Field,
                                                               TYClass_IDList*, TYClass_IDList*, QString&) {
        // FillEdits refills the rows during setup; those writes must not go back to the sieves as
        // if typed.
        if (!Frame.InSetup()) FieldChanged(Record, Field);
    };
    FGrid->Events.YGrid_OnRecordPost = [Posted](TQuarvoCxTableView*, TYClass_Table*, TYClass_Record*,
                                                TQuarvoRecord_PostType) {
        if (Posted) Posted();
    };
}

// Brings the calculated sieve values back into the rows. A post raised while this runs leads
// through RowPosted to another Refill, and FRefilling ends that nested call at once.
void TGrainSieveGrid::Refill()
{
    if (!FSet || !FTable || FRefilling) return;
    FRefilling = true;
    // Clears the flag on every way out, an exception included. Left set, it would turn every later
    // Refill into a no-op.
    struct Reset {
        bool& Flag;
        ~Reset() { Flag = false; }
    } reset{FRefilling};
    TYClass_GrainFilters* filters = FSet->Filters();
    if (FTable->RecordCount() == filters->Count()) {
        // In place: the grid may be posting the very row that is refilled.
        for (int i = 0; i < filters->Count(); ++i) {
            TYClass_Record* row = FTable->GetRecord(i);
            FillRow(row, filters->FilterAt(i));
            // Sorting may have moved the sieves: each row edits the sieve it shows.
            row->QuarvoTag = filters->FilterAt(i);
        }
    } else {
        // The number of sieves differs, as after choosing another set, so the rows are rebuilt.
        // Editing has to end before the records are cleared under the grid, and is resumed only if
        // it was on before.
        const bool edit = FGrid && FGrid->DataEditMode();
        if (FGrid) FGrid->EndDataEdit();
        FTable->ClearRecords();
        FTable->CollectionClassToTable(filters, FProps);
        if (FGrid && edit) FGrid->BeginDataEdit();
    }
    // The records were written directly, so the view is told to show them again.
    if (FGrid) FGrid->QuarvoRootLevelView()->DataChanged();
}

// Takes a typed remainder (field 1) or running sum (field 2) into the sieve of the row; other
// columns are ignored. Only this sieve changes here. The sums of the rows below follow when the
// row is posted and the frame recalculates.
void TGrainSieveGrid::FieldChanged(TYClass_Record* Record, int Field)
{
    auto* sieve = Record ? QuarvoCast<TYClass_GrainFilter>(Record->QuarvoTag) : nullptr;
    if (!sieve || (Field != 1 && Field != 2)) return;
    bool ok = false;
    const double value = Record->GetValueReal(Field, ok);
    if (!ok) {
        // An unreadable value is discarded and the whole row shows the stored sieve values again.
        FillRow(Record, sieve);
        return;
    }
    if (Field == 1) {
        sieve->SetRemainder(value);
    } else {
        // The remainder is the typed sum less the sum of the sieve above. With 10 on the first
        // sieve, typing 25 on the second gives a remainder of 15; the first sieve has none above
        // it, so its remainder equals its sum. This needs the sieves in the order FillEdits sorts
        // them into.
        const int index = FSet->Filters()->IndexOf(sieve);
        const double previous = index > 0 ? FSet->Filters()->FilterAt(index - 1)->RemainderSum() : 0;
        sieve->SetRemainderSum(value);
        sieve->SetRemainder(value - previous);
        // The remainder cell of the same row must follow, or the row would show the old remainder
        // beside the new sum.
        Record->SetValueReal(1, sieve->Remainder());
    }
}

// True without a grid, so a frame that has no set is not held back by it.
bool TGrainSieveGrid::PostPending()
{
    return !FGrid || FGrid->PostDataEdit();
}

// Cancels the row being edited instead of posting it. Needed before the sieves are replaced, when
// a half-typed value would belong to a sieve of the former set.
void TGrainSieveGrid::DropPending()
{
    if (FGrid) FGrid->QuarvoRootLevelView()->CancelEditRecord();
}

// ---- TYFRM_GrainFilterAnalysis --------------------------------------------------------------------

TYFRM_GrainFilterAnalysis::TYFRM_GrainFilterAnalysis(QWidget* Parent)
    : TY3PropertyFrame(Parent), FSets(nullptr)
{
    SetAutoClassValid(true);
    TQuarvoPanel* panel = CreateFramePanel(this, 460, 470);
    const QString g = QStringLiteral(" ") + GetResString(5310);
    pan_Top = SievePanel(panel, "pan_Top", {0, 0, 460, 168});
    lbl_WetWeight = GrfLabel(pan_Top, "lbl_WetWeight", 8, 11, 180, GetResStringColon(5313) + g);
    tbx_WetWeight = GrfSpin(pan_Top, "tbx_WetWeight", 190, 8, 110, 2, 0, 0, 1);
    lbl_WetPercent = GrfLabel(pan_Top, "lbl_WetPercent", 8, 37, 180,
                              GetResStringColon(5314) + QStringLiteral(" ") + GetResString(4800));
    tbx_WetPercent = GrfSpin(pan_Top, "tbx_WetPercent", 190, 34, 110, 2, 0, 0, 1);
    lbl_ProbeWeight = GrfLabel(pan_Top, "lbl_ProbeWeight", 8, 63, 180, GetResStringColon(4801) + g);
    tbx_ProbeWeight = GrfSpin(pan_Top, "tbx_ProbeWeight", 190, 60, 110, 2, 0, 0, 1);
    lbl_NetWeight = GrfLabel(pan_Top, "lbl_NetWeight", 8, 89, 180, GetResStringColon(5798) + g);
    tbx_NetWeight = GrfSpin(pan_Top, "tbx_NetWeight", 190, 86, 110, 2, 0, 0, 1);
    tbx_NetWeightPercent = SieveShownNumber(pan_Top, "tbx_NetWeightPercent", 306, 86, 80);
    lbl_Percent = GrfLabel(pan_Top, "lbl_Percent", 390, 89, 60, GetResString(4800));
    lbl_PortionWeight = GrfLabel(pan_Top, "lbl_PortionWeight", 8, 115, 180, GetResStringColon(5799));
    tbx_PortionWeight = SieveShownNumber(pan_Top, "tbx_PortionWeight", 190, 112, 110);
    tbx_PortionWeightPercent = SieveShownNumber(pan_Top, "tbx_PortionWeightPercent", 306, 112, 80);
    lbl_Percent2 = GrfLabel(pan_Top, "lbl_Percent2", 390, 115, 60, GetResString(4800));
    lbl_FilterSets = GrfLabel(pan_Top, "lbl_FilterSets", 8, 141, 180, GetResStringColon(4802));
    ddl_FilterSets = SieveDropDown(pan_Top, "ddl_FilterSets", 190, 138, 196);
    pan_Help = SievePanel(panel, "pan_Help", {0, 168, 460, 40});
    lbl_Help = GrfLabel(pan_Help, "lbl_Help", {8, 4, 444, 32}, GetResString(5469));
    lbl_Help->setWordWrap(true);
    // The help panel starts at the same place as the grid panel and stays hidden until
    // SetHelpCtrlClassMode swaps the two.
    pan_Help->setVisible(false);
    pan_Grid = SievePanel(panel, "pan_Grid", {0, 168, 460, 190});
    // Bind adds the grid to this layout without testing for it, so it must exist before the first
    // property is set.
    auto* layout = new QVBoxLayout(pan_Grid);
    layout->setContentsMargins(3, 3, 3, 3);
    pan_Bottom = SievePanel(panel, "pan_Bottom", {0, 358, 460, 112});
    const QString gram = QStringLiteral(" (g)");
    lbl_Remainder = GrfLabel(pan_Bottom, "lbl_Remainder", 8, 7, 180, GetResStringColon(4803) + gram);
    tbx_Remainder = SieveShownNumber(pan_Bottom, "tbx_Remainder", 190, 4, 110);
    lbl_Loss = GrfLabel(pan_Bottom, "lbl_Loss", 8, 33, 180, GetResStringColon(4804) + gram);
    tbx_Loss = SieveShownNumber(pan_Bottom, "tbx_Loss", 190, 30, 110);
    lbl_Loss2 =
        GrfLabel(pan_Bottom, "lbl_Loss2", 8, 59, 180, GetResStringColon(4804) + QStringLiteral(" (%)"));
    tbx_LossPercent = SieveShownNumber(pan_Bottom, "tbx_LossPercent", 190, 56, 110);
    lbl_LargestGrain = GrfLabel(pan_Bottom, "lbl_LargestGrain", 8, 85, 180,
                                GetResStringColon(4805) + QStringLiteral(" ") + GetResString(5303));
    tbx_LargestGrain = SieveShownNumber(pan_Bottom, "tbx_LargestGrain", 190, 82, 110);
    Sieves = std::make_unique<TGrainSieveGrid>(pan_Grid, QStringLiteral("GRAINFILTER"), kFilterProps);
    // The list could only be given nullptr in the initializer, because the drop-down did not exist
    // yet.
    FSets = TGrainNameList(ddl_FilterSets);

    // Focus arrives at the line edit inside the spin edit, so the filter sits there and the
    // property leads back to the spin edit. These four have no change handler: EnterMass calls
    // MassChanged itself.
    for (TQuarvoSpinEdit* e : {tbx_WetWeight, tbx_WetPercent, tbx_ProbeWeight, tbx_NetWeight})
        if (auto* line = e->findChild<QLineEdit*>()) {
            line->installEventFilter(this);
            line->setProperty("grainMassEdit", QVariant::fromValue(static_cast<QObject*>(e)));
        }
    connect(ddl_FilterSets, &QComboBox::currentIndexChanged, this, [this] { FilterSetChange(); });
}

TYFRM_GrainFilterAnalysis::~TYFRM_GrainFilterAnalysis()
{
    // The child controls are destroyed by the QWidget base, after the members of this frame. A
    // signal sent then would run a handler on members already gone.
    GrainDisconnectControls(this);
}

TYClass_GrainFilterAnalysis* TYFRM_GrainFilterAnalysis::Analysis() const
{
    return QuarvoCast<TYClass_GrainFilterAnalysis>(FPropQuarvo);
}

void TYFRM_GrainFilterAnalysis::SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler)
{
    TY3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    TYClass_GrainFilterAnalysis* a = Analysis();
    // Must follow the base call, since Analysis() reads the property object.
    Sieves->BindEdits(a ? a->FilterSet() : nullptr, ShowEnabled(), *this, [this] { RowPosted(); });
}

void TYFRM_GrainFilterAnalysis::FillEdits()
{
    TYClass_GrainFilterAnalysis* a = Analysis();
    const TYClass_GrainConfiguration* configuration = QuarvoGrainConfiguration();
    // Done before the null test, so the configured sets are listed even without an analysis.
    FSets.Fill(GrainConfiguredNames(configuration ? configuration->FilterSets() : nullptr, 1),
               a ? a->FilterSet()->FilterSetName() : QString());
    if (!a) return;
    tbx_WetWeight->SetValue(a->WetWeight());
    tbx_WetPercent->SetValue(a->WetPercent());
    tbx_ProbeWeight->SetValue(a->ProbeWeight());
    tbx_NetWeight->SetValue(a->NetWeight());
    tbx_PortionWeight->setText(SieveFixed(a->PortionWeight(), 2));
    // The dry weight follows from the wet mass while both are given.
    tbx_ProbeWeight->setReadOnly(a->WetWeight() > 0 && a->WetPercent() > 0);
    // With 120 dry and a portion of 30 the shares are 25.00 and 75.00. The net share is the
    // complement, so the two add up to 100. Without a dry weight there is nothing to divide by and
    // both fields are emptied.
    if (a->ProbeWeight() > 0) {
        const double share = a->PortionWeight() / a->ProbeWeight() * 100;
        tbx_PortionWeightPercent->setText(SieveFixed(share, 2));
        tbx_NetWeightPercent->setText(SieveFixed(100 - share, 2));
    } else {
        tbx_PortionWeightPercent->clear();
        tbx_NetWeightPercent->clear();
    }
    // Sort before the refill: rows are paired with sieves by index, and a typed running sum is
    // measured against the sieve above.
    a->Filters()->SortDown(false);
    Sieves->Refill();
    tbx_LargestGrain->setText(SieveFixed(a->LargestGrain(), 3));
    tbx_Remainder->setText(SieveFixed(a->Remainder(), 2));
    double loss = 0;
    FLossPercent = 0;
    // While nothing is weighed there is no loss, rather than one of the full net weight. With net
    // 200, remainders of 196 and a portion of 50 the loss is 4, which is 1.6 percent of 250.
    // Remainders above the net weight make it negative.
    if (a->Remainder() != 0 && a->NetWeight() > 0) {
        loss = a->NetWeight() - a->Remainder();
        const double base = a->PortionWeight() + a->NetWeight();
        FLossPercent = base != 0 ? loss / base * 100 : 0;
    }
    tbx_Loss->setText(SieveFixed(loss, 2));
    tbx_LossPercent->setText(SieveFixed(FLossPercent, 2));
    // FrameIsValid tests this stored loss and FLossPercent, so both must come from the same pass.
    a->SetLoss(loss);
}

// Getting the focus opens the input dialog. The event itself is still handed on to the base, and a
// watched object without the property is ignored.
bool TYFRM_GrainFilterAnalysis::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Event->type() == QEvent::FocusIn && !FInSetup && !FInDialog)
        if (auto* edit = qobject_cast<TQuarvoSpinEdit*>(Watched->property("grainMassEdit").value<QObject*>()))
            EnterMass(edit);
    return TY3PropertyFrame::eventFilter(Watched, Event);
}

// When the dialog closes, the focus can return to the edit and would open it again. FInDialog
// blocks that, and it is still set while the focus moves on to the panel at the end, after a
// cancelled dialog too.
void TYFRM_GrainFilterAnalysis::EnterMass(TQuarvoSpinEdit* Edit)
{
    if (FInSetup || FInDialog || !Analysis() || !InputNumber) return;
    FInDialog = true;
    struct Reset {
        bool& Flag;
        ~Reset() { Flag = false; }
    } reset{FInDialog};
    double value = Edit->Value();
    const bool ok = InputNumber(value, GetResString(6969), Edit);
    if (ok) {
        // The guard covers only the display of the number. MassChanged has to run outside it
        // because it returns at once during setup.
        InSetupGuard([&] { Edit->SetValue(value); });
        MassChanged(Edit);
    }
    // Masses change only through the dialog.
    if (TQuarvoPanel* panel = FindFramePanel()) panel->setFocus();
}

// Sends the values now in the edits, not the stored ones, to the rule for the mass that changed.
// The rules use Analysis() without testing it, so the test here is their precondition.
void TYFRM_GrainFilterAnalysis::MassChanged(TQuarvoSpinEdit* Edit)
{
    if (FInSetup || !Analysis()) return;
    if (Edit == tbx_WetWeight || Edit == tbx_WetPercent)
        WetRule(tbx_WetWeight->Value(), tbx_WetPercent->Value());
    else if (Edit == tbx_ProbeWeight)
        DryRule(tbx_ProbeWeight->Value(), tbx_NetWeight->Value());
    else if (Edit == tbx_NetWeight)
        InitialRule(tbx_NetWeight->Value(), tbx_ProbeWeight->Value());
}

// Calculate first, then show: the edits and rows read the results. Analysis() must not be null,
// which MassChanged and RowPosted check beforehand.
void TYFRM_GrainFilterAnalysis::Recalc()
{
    Analysis()->RecalcFilterData();
    SetupEdits();
    Sieves->Refill();
}

// Dry weight is wet / (1 + percent / 100): 110 at 10 percent gives 100. A stored net weight of 105
// would exceed that, so the entry is refused.
void TYFRM_GrainFilterAnalysis::WetRule(double Wet, double Percent)
{
    TYClass_GrainFilterAnalysis* a = Analysis();
    // Both values as typed decide: the stored water content may be the old one.
    if (Wet < 0 || Percent < 0 || (Wet > 0 && Percent > 0 && a->NetWeight() > Wet / (1 + Percent / 100))) {
        // Nothing has been stored yet, so setting up the edits again brings back the former
        // values.
        SetupEdits();
        return;
    }
    a->SetWetWeight(Wet);
    // A wet weight of 0 clears the water content and all masses derived from it.
    if (Wet == 0) {
        a->SetWetPercent(0);
        a->SetNetWeight(0);
        a->SetProbeWeight(0);
        a->SetPortionWeight(0);
        Recalc();
        return;
    }
    a->SetWetPercent(Percent);
    // With only one of the two values given, it is stored but no dry weight is derived; the dry
    // weight then stays an entry of its own.
    if (!(Wet > 0 && Percent > 0)) {
        SetupEdits();
        return;
    }
    const double dry = a->WetWeight() / (1 + a->WetPercent() / 100);
    InSetupGuard([&] { tbx_ProbeWeight->SetValue(dry); });
    // DryRule has to run first: it stores the dry weight that InitialRule compares the net weight
    // with.
    DryRule(dry, a->NetWeight());
    InitialRule(a->NetWeight(), dry);
}

// The dry weight may not be less than the net weight; a refused entry falls back to the stored
// values. The portion is the difference: 100 dry and 80 net leave 20.
void TYFRM_GrainFilterAnalysis::DryRule(double Dry, double Net)
{
    TYClass_GrainFilterAnalysis* a = Analysis();
    if (Net < 0) Net = 0;
    if (Dry < 0 || Dry < Net) {
        SetupEdits();
        return;
    }
    a->SetProbeWeight(Dry);
    // Uses the stored net weight, as Net is only the value to check against and is not saved here.
    if (a->NetWeight() <= a->ProbeWeight()) a->SetPortionWeight(a->ProbeWeight() - a->NetWeight());
    Recalc();
}

void TYFRM_GrainFilterAnalysis::InitialRule(double Net, double Dry)
{
    TYClass_GrainFilterAnalysis* a = Analysis();
    if (Net < 0) Net = 0;
    if (Dry < Net) {
        SetupEdits();
        return;
    }
    if (a->ProbeWeight() >= Net) {
        a->SetNetWeight(Net);
        // When the whole sample was sieved the difference would be 0, so the portion is what lies
        // on the last sieve, the pan in a set taken from the configuration. Dry 100 and net 100
        // with 12 in the pan give 12; net 80 gives 20.
        if (a->NetWeight() == a->ProbeWeight() && a->FilterCount() > 0)
            a->SetPortionWeight(a->FilterAt(a->FilterCount() - 1)->Remainder());
        else
            a->SetPortionWeight(a->ProbeWeight() - a->NetWeight());
    }
    Recalc();
}

void TYFRM_GrainFilterAnalysis::FilterSetChange()
{
    TYClass_GrainFilterAnalysis* a = Analysis();
    const TYClass_GrainConfiguration* configuration = QuarvoGrainConfiguration();
    const int index = ddl_FilterSets->currentIndex();
    // The index counts configured sets. An appended entry, the name of a set that is not
    // configured, is no choice to act on.
    if (FInSetup || !a || !configuration || !FSets.IsConfigured(index)) return;
    TY_Quarvo* chosen = configuration->FilterSets()->CollectionItemClass(index);
    const QString current = a->FilterSet()->FilterSetName();
    // Choosing the current set again does nothing, so its entered remainders are kept.
    if (!chosen || chosen->GetPVString(1) == current) return;
    // Puts the drop-down back after a refusal. Without the guard the selection would call this
    // handler again.
    const auto reselect = [&] { InSetupGuard([&] { FSets.Select(current); }); };
    // Taking a set discards the present sieves with their remainders, so the user is asked first,
    // unless no set was named so far. Cancel is the default.
    if (!current.isEmpty() &&
        AskMessageDlgRes(5414, 5855, TQuarvoMsgDlgButtons(MsgDlgButton(mbOK) | MsgDlgButton(mbCancel)),
                         mbCancel, mtConfirmation) != mrOk) {
        reselect();
        return;
    }
    const QList<double> sizes = GrainSieveSeries(chosen);
    TYClass_GrainMain* main = a->OwnerMain();
    // The entry before the pan is the finest sieve. In 2, 1, 0.5, 0 that is 0.5, and it is refused
    // if the first Koehn sieve is 0.63. More than one entry is needed, as the pan alone has no
    // sieve before it.
    if (main && main->Koehn() == 1 && main->KoehnAnalysis()->FilterCount() > 0 && sizes.size() > 1 &&
        sizes[sizes.size() - 2] < main->KoehnAnalysis()->FilterAt(0)->Diameter()) {
        ShowMessageDlgResAt(5373, 2787, mtError, GetCenterPos());
        reselect();
        return;
    }
    // The order matters: drop the edited row, replace the sieves, then refill so that the row tags
    // point to the new ones before editing starts again.
    Sieves->DropPending();
    TakeSieveSet(*a->FilterSet(), *chosen);
    // The analysis now bears a configured name, so the extra entry has no use. Removing it can
    // change the current index, hence the guard.
    InSetupGuard([&] { FSets.RemoveAppended(); });
    Sieves->Refill();
    if (Sieves->Grid() && ShowEnabled()) Sieves->Grid()->BeginDataEdit();
    a->RecalcFilterData();
    SetupEdits();
    // The first refill matched the rows to the new sieves; this one shows the recalculated values.
    Sieves->Refill();
}

void TYFRM_GrainFilterAnalysis::RowPosted()
{
    if (!Analysis()) return;
    Recalc();
}

// A loss above 1 percent needs a confirmation: 1.6 asks, exactly 1 does not. A negative loss, more
// on the sieves than was put in, is refused without a choice. The row still being edited is posted
// last, and a failed post makes the frame invalid.
bool TYFRM_GrainFilterAnalysis::FrameIsValid(bool ShowErrorMessage)
{
    TYClass_GrainFilterAnalysis* a = Analysis();
    if (!a) return TY3PropertyFrame::FrameIsValid(ShowErrorMessage);
    if (FLossPercent > 1 &&
        AskMessageDlgRes(5330, 3189, TQuarvoMsgDlgButtons(MsgDlgButton(mbYes) | MsgDlgButton(mbNo)), mbNo,
                         mtConfirmation) != mrYes)
        return false;
    if (a->Loss() < 0) {
        ShowMessageDlgRes(5327, 2787, mtError);
        return false;
    }
    if (!TY3PropertyFrame::FrameIsValid(ShowErrorMessage)) return false;
    return Sieves->PostPending();
}

// Shows the help text in place of the grid; nothing in this frame switches back.
void TYFRM_GrainFilterAnalysis::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    pan_Grid->setVisible(false);
    pan_Help->setVisible(true);
}

// ---- TYFRM_GrainKoehnAnalysis ---------------------------------------------------------------------

TYFRM_GrainKoehnAnalysis::TYFRM_GrainKoehnAnalysis(QWidget* Parent) : TY3PropertyFrame(Parent), FSets(nullptr)
{
    SetAutoClassValid(true);
    TQuarvoPanel* panel = CreateFramePanel(this, 460, 310);
    const QString g = QStringLiteral(" ") + GetResString(5310);
    pan_Top = SievePanel(panel, "pan_Top", {0, 0, 460, 110});
    lbl_NetWeight = GrfLabel(pan_Top, "lbl_NetWeight", 8, 11, 250,
                             GetResString(5798) + QStringLiteral(" ") + GetResString(5369) + g);
    tbx_NetWeight = GrfSpin(pan_Top, "tbx_NetWeight", 260, 8, 110, 2, 0, 0, 0.1);
    lbl_DispWeight = GrfLabel(pan_Top, "lbl_DispWeight", 8, 37, 250, GetResString(5797) + g);
    tbx_DispWeight = GrfSpin(pan_Top, "tbx_DispWeight", 260, 34, 110, 4, 0, 0, 0.001);
    cbx_FromFilterAnalysis = GrfCheck(pan_Top, "cbx_FromFilterAnalysis", 8, 60, 444, GetResString(5372));
    lbl_FilterSets = GrfLabel(pan_Top, "lbl_FilterSets", 8, 87, 250, GetResString(4802));
    ddl_FilterSets = SieveDropDown(pan_Top, "ddl_FilterSets", 260, 84, 192);
    pan_Grid = SievePanel(panel, "pan_Grid", {0, 110, 460, 200});
    auto* layout = new QVBoxLayout(pan_Grid);
    layout->setContentsMargins(3, 3, 3, 3);
    Sieves = std::make_unique<TGrainSieveGrid>(pan_Grid, QStringLiteral("GRAINFILTERKOEHN"), kKoehnProps);
    FSets = TGrainNameList(ddl_FilterSets);
    // Unlike the masses of the sieve analysis, these weights are typed directly, so each edit
    // reports its changes.
    GrfOnSpinEdited(tbx_NetWeight, this, [this] { WeightChange(); });
    GrfOnSpinEdited(tbx_DispWeight, this, [this] { WeightChange(); });
    // Uses clicked, which setChecked does not emit, so clearing the box in code does not run the
    // handler again.
    connect(cbx_FromFilterAnalysis, &QAbstractButton::clicked, this, [this] { FromFilterAnalysisClick(); });
    connect(ddl_FilterSets, &QComboBox::currentIndexChanged, this, [this] { FilterSetChange(); });
}

TYFRM_GrainKoehnAnalysis::~TYFRM_GrainKoehnAnalysis()
{
    GrainDisconnectControls(this);
}

TYClass_GrainKoehnAnalysis* TYFRM_GrainKoehnAnalysis::Analysis() const
{
    return QuarvoCast<TYClass_GrainKoehnAnalysis>(FPropQuarvo);
}

// Found through the parents of the analysis; null without an analysis or outside a main object, so
// callers test it.
TYClass_GrainMain* TYFRM_GrainKoehnAnalysis::Main() const
{
    TYClass_GrainKoehnAnalysis* a = Analysis();
    return a ? QuarvoCast<TYClass_GrainMain>(a->GetParentClass(TYClass_GrainMain::QClass)) : nullptr;
}

void TYFRM_GrainKoehnAnalysis::SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler)
{
    TY3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    TYClass_GrainKoehnAnalysis* a = Analysis();
    Sieves->BindEdits(a ? a->FilterSet() : nullptr, ShowEnabled(), *this, [this] { RowPosted(); });
}

void TYFRM_GrainKoehnAnalysis::FillEdits()
{
    TYClass_GrainKoehnAnalysis* a = Analysis();
    const TYClass_GrainConfiguration* configuration = QuarvoGrainConfiguration();
    const QString name = a ? a->FilterSet()->FilterSetName() : QString();
    const QStringList names = GrainConfiguredNames(configuration ? configuration->KoehnSets() : nullptr, 1);
    // An empty name leaves the list as it is.
    if (!name.isEmpty() || ddl_FilterSets->count() == 0) FSets.Fill(names, name);
    if (!a) return;
    // These writes belong to setup; WeightChange ignores changes made during it.
    tbx_NetWeight->SetValue(a->NetWeight());
    tbx_DispWeight->SetValue(a->DispWeight());
}

void TYFRM_GrainKoehnAnalysis::WeightChange()
{
    TYClass_GrainKoehnAnalysis* a = Analysis();
    if (FInSetup || !a) return;
    // Both weights are stored whichever was edited, then the rows are filled with the current
    // sieve values.
    a->SetDispWeight(tbx_DispWeight->Value());
    a->SetNetWeight(tbx_NetWeight->Value());
    Sieves->Refill();
}

void TYFRM_GrainKoehnAnalysis::FromFilterAnalysisClick()
{
    TYClass_GrainKoehnAnalysis* a = Analysis();
    TYClass_GrainMain* main = Main();
    if (FInSetup || !a) return;
    // Unlocked first on every click. Clearing the box does no more than that and keeps the weight
    // taken over earlier.
    tbx_NetWeight->setReadOnly(false);
    if (!cbx_FromFilterAnalysis->isChecked()) return;
    TYClass_GrainFilterAnalysis* sieving = main ? main->FilterAnalysis() : nullptr;
    const int count = sieving ? sieving->FilterCount() : 0;
    // What passes the last sieve of the sieve analysis is the sample for this one. A pass of 12
    // percent of 250 dry gives a net weight of 30. Without sieves or with a pass of 0 there is
    // nothing to take over, and the box is cleared again.
    const double pass = count > 0 ? sieving->FilterAt(count - 1)->PassPercent() : 0;
    if (count == 0 || pass == 0) {
        ShowMessageDlgResAt(5371, 2787, mtError, GetCenterPos());
        InSetupGuard([&] { cbx_FromFilterAnalysis->setChecked(false); });
        return;
    }
    a->SetNetWeight(pass / 100 * sieving->ProbeWeight());
    a->SetKoehnPercent(pass);
    // Guarded so that WeightChange does not treat the value as typed. The edit is then locked, as
    // the weight now follows from the sieve analysis.
    InSetupGuard([&] { tbx_NetWeight->SetValue(a->NetWeight()); });
    tbx_NetWeight->setReadOnly(true);
}

void TYFRM_GrainKoehnAnalysis::FilterSetChange()
{
    TYClass_GrainKoehnAnalysis* a = Analysis();
    const TYClass_GrainConfiguration* configuration = QuarvoGrainConfiguration();
    const int index = ddl_FilterSets->currentIndex();
    if (FInSetup || !a || !configuration || !FSets.IsConfigured(index)) return;
    TY_Quarvo* chosen = configuration->KoehnSets()->CollectionItemClass(index);
    const QString current = a->FilterSet()->FilterSetName();
    if (!chosen) return;
    const auto reselect = [&] { InSetupGuard([&] { FSets.Select(current); }); };
    TYClass_GrainMain* main = Main();
    TYClass_GrainFilterAnalysis* sieving = main ? main->FilterAnalysis() : nullptr;
    // This set continues the sieve analysis below its finest sieve, so that analysis must have
    // sieves first.
    if (!sieving || sieving->FilterCount() == 0) {
        ShowMessageDlgResAt(5371, 2787, mtError, GetCenterPos());
        reselect();
        return;
    }
    const QList<double> sizes = GrainSieveSeries(chosen);
    // The smallest sieve above the pan must not be finer than the first Koehn sieve.
    const int count = sieving->FilterCount();
    // The last sieve is taken as the pan, so the one before it counts; a single sieve stands for
    // itself. For 2, 1, 0.5, 0 the finest is 0.5: a Koehn set starting at 0.063 is accepted, one
    // starting at 0.63 refused.
    const double smallest =
        count > 1 ? sieving->FilterAt(count - 2)->Diameter() : sieving->FilterAt(0)->Diameter();
    if (!sizes.isEmpty() && smallest < sizes.first()) {
        ShowMessageDlgResAt(5373, 2787, mtError, GetCenterPos());
        reselect();
        return;
    }
    // Same order as in the main frame: the edited row is dropped before its sieve is replaced, and
    // the rows are matched to the new sieves before editing resumes.
    Sieves->DropPending();
    TakeSieveSet(*a->FilterSet(), *chosen);
    InSetupGuard([&] { FSets.RemoveAppended(); });
    Sieves->Refill();
    if (Sieves->Grid() && ShowEnabled()) Sieves->Grid()->BeginDataEdit();
    SetupEdits();
}

// Recalculates before refilling, so the rows show the results. The weights above the grid are not
// set up again here.
void TYFRM_GrainKoehnAnalysis::RowPosted()
{
    TYClass_GrainKoehnAnalysis* a = Analysis();
    if (!a) return;
    a->Recalc();
    Sieves->Refill();
}

bool TYFRM_GrainKoehnAnalysis::FrameIsValid(bool ShowErrorMessage)
{
    // The base checks come first; the row being edited is posted only once they pass.
    if (!TY3PropertyFrame::FrameIsValid(ShowErrorMessage)) return false;
    return Sieves->PostPending();
}
