#include "ui/charts/frames/grain/FRM_GrainFilterAnalysis.h"

#include "data/tables/records/TY_Record.h"
#include "data/tables/table/TY_Table.h"
#include "graphics/grainsize/TYClass_GrainConfiguration.h"
#include "ui/charts/frames/grain/FRM_GrainMain.h"
#include "ui/charts/frames/grain/GrainFramesBench_test.h"
#include "ui/framework/edits/TQuarvoSpinEdit.h"
#include "ui/framework/grid/TQuarvoCxGrid.h"

#include <QComboBox>
#include <QLineEdit>

#include <cmath>
#include <deque>

using namespace GrainFramesTest;

namespace {

class GrainSieveFrames : public GrainBench {
protected:
    GrainSieveFrames() { Main->SetAnalysisType(an_Filter); }

    // The frame with its number dialog answering from the queue (an empty
    // queue cancels); the values it started from are kept.
    std::unique_ptr<TYFRM_GrainFilterAnalysis> SieveFrame(TYClass_GrainFilterAnalysis* Sieving = nullptr)
    {
        auto f = Bind<TYFRM_GrainFilterAnalysis>(Sieving ? Sieving : Main->FilterAnalysis());
        f->InputNumber = [this](double& Value, const QString& Caption, QWidget*) {
            Presets.push_back(Value);
            Captions << Caption;
            if (Answers.empty()) return false;
            Value = Answers.front();
            Answers.pop_front();
            return true;
        };
        return f;
    }
    // The user enters the edit and confirms the value in the dialog.
    void Enter(TYFRM_GrainFilterAnalysis& F, TQuarvoSpinEdit* Edit, double Value)
    {
        Answers.push_back(Value);
        F.EnterMass(Edit);
    }
    static QTableView* View(TGrainSieveGrid& Sieves)
    {
        return Sieves.Grid()->QuarvoRootLevelView()->TableView();
    }
    static QString Cell(TGrainSieveGrid& Sieves, int Row, int Column)
    {
        QAbstractItemModel* m = View(Sieves)->model();
        return m->data(m->index(Row, Column)).toString();
    }
    // Fills the analysis with a configured set chosen in the frame.
    void ChooseSet(TYFRM_GrainFilterAnalysis& F, const char* Name)
    {
        F.ddl_FilterSets->setCurrentIndex(F.ddl_FilterSets->findText(QString::fromLatin1(Name)));
    }

    std::deque<double> Answers;
    std::vector<double> Presets;
    QStringList Captions;
};

// The mass rules: the dry weight follows from wet mass and water content,
// the fine fraction from dry and initial weight; inputs that break a rule
// are refused with the stored values shown again.
TEST_F(GrainSieveFrames, MassRules)
{
    TYClass_GrainFilterAnalysis* a = Main->FilterAnalysis();
    auto f = SieveFrame();
    Enter(*f, f->tbx_WetWeight, 23);
    EXPECT_EQ(a->WetWeight(), 23);
    EXPECT_FALSE(f->tbx_ProbeWeight->isReadOnly());
    Enter(*f, f->tbx_WetPercent, 10);
    EXPECT_NEAR(a->ProbeWeight(), 20.909, 5e-4);
    EXPECT_TRUE(f->tbx_ProbeWeight->isReadOnly());
    EXPECT_EQ(Captions.first(), QStringLiteral("Value"));
    EXPECT_EQ(Presets, (std::vector<double>{0, 0}));

    // A fresh sieving: dry 20 g and initial 13 g give 7 g of fines.
    Main = TY_Quarvo::CreateRoot<TYClass_GrainMain>();
    Main->SetAnalysisType(an_Filter);
    a = Main->FilterAnalysis();
    f = SieveFrame();
    Enter(*f, f->tbx_ProbeWeight, 20);
    Enter(*f, f->tbx_NetWeight, 13);
    EXPECT_EQ(a->NetWeight(), 13);
    EXPECT_EQ(a->PortionWeight(), 7);
    EXPECT_EQ(f->tbx_PortionWeight->text(), QStringLiteral("7.00"));
    EXPECT_EQ(f->tbx_PortionWeightPercent->text(), QStringLiteral("35.00"));
    EXPECT_EQ(f->tbx_NetWeightPercent->text(), QStringLiteral("65.00"));

    struct Refused {
        const char* Case;
        TQuarvoSpinEdit* Edit;
        double Value;
    };
    const Refused refused[] = {
        {"initial weight above the dry weight", f->tbx_NetWeight, 21},
        {"dry weight below the initial weight", f->tbx_ProbeWeight, 12},
        {"negative dry weight", f->tbx_ProbeWeight, -5},
        {"negative wet mass", f->tbx_WetWeight, -1},
    };
    for (const Refused& r : refused) {
        SCOPED_TRACE(r.Case);
        Enter(*f, r.Edit, r.Value);
        EXPECT_EQ(a->ProbeWeight(), 20);
        EXPECT_EQ(a->NetWeight(), 13);
        EXPECT_EQ(a->WetWeight(), 0);
        EXPECT_EQ(r.Edit->Value(), r.Edit == f->tbx_NetWeight ? 13 : r.Edit == f->tbx_WetWeight ? 0 : 20);
    }
    // A cancelled dialog changes nothing.
    f->EnterMass(f->tbx_NetWeight);
    EXPECT_EQ(a->NetWeight(), 13);
    EXPECT_EQ(Codes(), CodeList{});
}

// The wet-mass rule checks the water content as typed, not the stored one:
// 30 g at 50 % leave 20 g, less than the initial weight of 25 g.
TEST_F(GrainSieveFrames, WetMassRuleUsesTheTypedWaterContent)
{
    TYClass_GrainFilterAnalysis* a = Main->FilterAnalysis();
    auto f = SieveFrame();
    Enter(*f, f->tbx_WetWeight, 30);
    Enter(*f, f->tbx_WetPercent, 10);
    Enter(*f, f->tbx_NetWeight, 25);
    ASSERT_EQ(a->NetWeight(), 25);
    const double dry = a->ProbeWeight();
    Enter(*f, f->tbx_WetPercent, 50);
    EXPECT_EQ(a->WetPercent(), 10);
    EXPECT_EQ(a->ProbeWeight(), dry);
    EXPECT_EQ(f->tbx_WetPercent->Value(), 10);
    // A wet mass of 0 clears the masses.
    Enter(*f, f->tbx_WetWeight, 0);
    EXPECT_EQ(a->ProbeWeight(), 0);
    EXPECT_EQ(a->NetWeight(), 0);
    EXPECT_EQ(a->WetPercent(), 0);
}

// Choosing a sieve set: the set's sieves largest first and the pan; the set
// in use changes nothing; replacing a set asks 5414; a stored name the
// configuration lacks is shown as an extra item.
TEST_F(GrainSieveFrames, SieveSetChoice)
{
    TYClass_GrainFilterAnalysis* a = Main->FilterAnalysis();
    a->Filters()->FreeAll();
    auto f = SieveFrame();
    ASSERT_EQ(f->ddl_FilterSets->count(), 2);
    ChooseSet(*f, "Coarse");
    EXPECT_EQ(Shown(), QStringList{});
    ASSERT_EQ(a->FilterCount(), 6);
    EXPECT_EQ(a->FilterAt(0)->Diameter(), 63);
    EXPECT_EQ(a->FilterAt(5)->Diameter(), 0);
    EXPECT_EQ(f->Sieves->Table()->RecordCount(), 6);
    EXPECT_EQ(Cell(*f->Sieves, 5, 0).toDouble(), 0);
    a->FilterAt(1)->SetRemainder(3);
    Dialogs.Answer = mrCancel;
    ChooseSet(*f, "Standard");
    EXPECT_EQ(Shown(), QStringList{Box(5855, mtConfirmation, 5414)});
    EXPECT_EQ(a->FilterSet()->FilterSetName(), QStringLiteral("Coarse"));
    EXPECT_EQ(f->ddl_FilterSets->currentText(), QStringLiteral("Coarse"));
    EXPECT_EQ(a->FilterAt(1)->Remainder(), 3);
    // A residue still being typed goes with the set it belonged to.
    TypeCell(View(*f->Sieves), 1, 1, QStringLiteral("7"));
    Dialogs.Answer = mrOk;
    ChooseSet(*f, "Standard");
    EXPECT_EQ(a->FilterCount(), 7);
    EXPECT_EQ(f->Sieves->Table()->RecordCount(), 7);
    EXPECT_EQ(a->FilterAt(1)->Remainder(), 0);

    a->FilterSet()->SetFilterSetName(QStringLiteral("Lab set"));
    f->SetupEdits();
    EXPECT_EQ(f->ddl_FilterSets->count(), 3);
    EXPECT_EQ(f->ddl_FilterSets->currentText(), QStringLiteral("Lab set"));
    Shown();
    f->ddl_FilterSets->setCurrentIndex(2);  // the extra item stands for no configured set
    EXPECT_EQ(Shown(), QStringList{});
    EXPECT_EQ(a->FilterSet()->FilterSetName(), QStringLiteral("Lab set"));
}

// With a Koehn analysis, a main set finer than the first Koehn sieve is
// refused with 5373 and the set in use stays.
TEST_F(GrainSieveFrames, MainSetFinerThanTheKoehnSetIsRefused)
{
    Main->SetAnalysisType(an_Combined);
    Main->SetKoehn(1);
    TYClass_GrainKoehnAnalysis* koehn = Main->KoehnAnalysis();
    koehn->Filters()->FreeAll();
    koehn->Filters()->AddFilter(1);
    koehn->Filters()->AddFilter(0);
    TYClass_GrainFilterAnalysis* a = Main->FilterAnalysis();
    a->Filters()->FreeAll();
    auto f = SieveFrame();
    ChooseSet(*f, "Standard");
    EXPECT_EQ(Shown(), QStringList{Box(2787, mtError, 5373)});
    EXPECT_EQ(a->FilterCount(), 0);
    EXPECT_EQ(f->ddl_FilterSets->currentIndex(), -1);
    ChooseSet(*f, "Coarse");
    EXPECT_EQ(a->FilterCount(), 6);
}

// The grid: a residue or a summed residue typed per row; the analysis is
// recalculated when the row is posted; an unreadable number keeps the old
// value.
TEST_F(GrainSieveFrames, ResiduesTypedIntoTheGrid)
{
    TYClass_GrainFilterAnalysis* a = Main->FilterAnalysis();
    a->Filters()->FreeAll();
    auto f = SieveFrame();
    ChooseSet(*f, "Standard");
    Enter(*f, f->tbx_ProbeWeight, 100);
    Enter(*f, f->tbx_NetWeight, 100);
    QTableView* view = View(*f->Sieves);
    TypeCell(view, 0, 1, QStringLiteral("25"));
    ASSERT_TRUE(f->Sieves->PostPending());
    EXPECT_EQ(a->FilterAt(0)->Remainder(), 25);
    EXPECT_EQ(a->FilterAt(0)->RemainderSum(), 25);
    TypeCell(view, 1, 2, QStringLiteral("40"));
    ASSERT_TRUE(f->Sieves->PostPending());
    EXPECT_EQ(a->FilterAt(1)->Remainder(), 15);
    EXPECT_EQ(a->FilterAt(1)->PassPercent(), 60);
    EXPECT_EQ(Cell(*f->Sieves, 1, 1).toDouble(), 15);
    EXPECT_EQ(Cell(*f->Sieves, 1, 4).toDouble(), 60);
    EXPECT_EQ(f->tbx_Remainder->text(), QStringLiteral("40.00"));
    EXPECT_EQ(Codes(), CodeList{});
}

// The published sieve evaluation typed by hand: 13 residues give the
// published passing in the grid and the group "SI" in the add-on.
TEST_F(GrainSieveFrames, ThePublishedSievingTypedByHand)
{
    TYClass_GrainFilterAnalysis* a = Main->FilterAnalysis();
    a->Filters()->FreeAll();
    TYClass_GrainConfFilterSets* sets = QuarvoGrainConfiguration()->FilterSets();
    AddSieveSet(sets, "Published", {63, 31.5, 16, 8, 4, 2, 1, 0.5, 0.4, 0.25, 0.125, 0.063});
    auto f = SieveFrame();
    ChooseSet(*f, "Published");
    ASSERT_EQ(a->FilterCount(), 13);
    Enter(*f, f->tbx_ProbeWeight, 9500);
    Enter(*f, f->tbx_NetWeight, 9500);
    const char* residues[] = {"0",    "293", "307",  "484", "766", "1311", "1569",
                              "1912", "588", "1163", "897", "180", "30"};
    QTableView* view = View(*f->Sieves);
    for (int i = 0; i < 13; ++i) {
        TypeCell(view, i, 1, QString::fromLatin1(residues[i]));
        ASSERT_TRUE(f->Sieves->PostPending()) << i;
    }
    const double published[] = {100, 96.9, 93.7, 88.6, 80.5, 66.7, 50.2, 30.1, 23.9, 11.7, 2.2, 0.3, 0};
    for (int i = 0; i < 13; ++i)
        EXPECT_EQ(std::round(Cell(*f->Sieves, i, 4).toDouble() * 10) / 10, published[i]) << i;
    EXPECT_EQ(f->tbx_LargestGrain->text(), QStringLiteral("63.000"));
    auto addon = Bind<TYFRM_GrainAddon>(Main->GrainAddon());
    addon->DIN18196ButtonClick();
    EXPECT_EQ(addon->tbx_DIN18196->text(), QStringLiteral("SI"));
}

// Leaving the frame: a loss above 1 % asks 5330 (No keeps the frame), a
// negative loss refuses with 5327.
TEST_F(GrainSieveFrames, LeavingChecksTheLoss)
{
    TYClass_GrainFilterAnalysis* a = Main->FilterAnalysis();
    a->Filters()->FreeAll();
    for (auto [d, r] : {std::pair{2.0, 50.0}, {1.0, 40.0}, {0.0, 5.0}})
        a->Filters()->AddFilter(d, r);
    a->SetProbeWeight(100);
    a->SetNetWeight(100);
    a->RecalcFilterData();
    auto f = SieveFrame();
    EXPECT_EQ(f->tbx_Loss->text(), QStringLiteral("5.00"));
    Dialogs.Answer = mrNo;
    EXPECT_FALSE(f->FrameIsValid(true));
    EXPECT_EQ(Shown(), QStringList{Box(3189, mtConfirmation, 5330)});
    EXPECT_EQ(Dialogs.LastDefaultPos, 2);
    Dialogs.Answer = mrYes;
    EXPECT_TRUE(f->FrameIsValid(true));
    a->Filters()->FilterAt(0)->SetRemainder(60);
    a->RecalcFilterData();
    f->SetupEdits();
    Shown();
    EXPECT_FALSE(f->FrameIsValid(true));
    EXPECT_EQ(Shown(), QStringList{Box(2787, mtError, 5327)});
}

// The Koehn analysis: its set must not start above the smallest main sieve
// (5373) and needs a sieving first (5371); the weights are written together.
TEST_F(GrainSieveFrames, KoehnSetChecksAndWeights)
{
    Main->SetAnalysisType(an_Combined);
    Main->SetKoehn(1);
    TYClass_GrainFilterAnalysis* sieving = Main->FilterAnalysis();
    sieving->Filters()->FreeAll();
    TYClass_GrainKoehnAnalysis* koehn = Main->KoehnAnalysis();
    koehn->Filters()->FreeAll();
    koehn->SetDispWeight(0.125);
    auto k = Bind<TYFRM_GrainKoehnAnalysis>(koehn);
    k->ddl_FilterSets->setCurrentIndex(0);
    EXPECT_EQ(Shown(), QStringList{Box(2787, mtError, 5371)});
    EXPECT_EQ(koehn->FilterCount(), 0);
    for (double d : {2.0, 0.5, 0.0})
        sieving->Filters()->AddFilter(d);
    k->ddl_FilterSets->setCurrentIndex(-1);
    k->ddl_FilterSets->setCurrentIndex(0);
    EXPECT_EQ(Shown(), QStringList{});
    ASSERT_EQ(koehn->FilterCount(), 4);
    EXPECT_EQ(koehn->FilterAt(3)->Diameter(), 0);
    EXPECT_EQ(k->Sieves->Table()->RecordCount(), 4);
    // A main sieving whose smallest sieve is finer than the Koehn set's first.
    sieving->Filters()->FreeAll();
    for (double d : {2.0, 0.1, 0.0})
        sieving->Filters()->AddFilter(d);
    koehn->Filters()->FreeAll();
    koehn->FilterSet()->SetFilterSetName(QString());
    k->SetupEdits();
    k->ddl_FilterSets->setCurrentIndex(-1);
    k->ddl_FilterSets->setCurrentIndex(0);
    EXPECT_EQ(Shown(), QStringList{Box(2787, mtError, 5373)});
    EXPECT_EQ(koehn->FilterCount(), 0);
    // The initial weight typed keeps the flocculant mass shown.
    QLineEdit* typed = k->tbx_NetWeight->findChild<QLineEdit*>();
    ASSERT_NE(typed, nullptr);
    typed->selectAll();
    QTest::keyClicks(typed, QStringLiteral("12.5"));
    EXPECT_EQ(koehn->NetWeight(), 12.5);
    EXPECT_EQ(koehn->DispWeight(), 0.125);
    EXPECT_EQ(Codes(), CodeList{});
}

// The Koehn initial weight in proportion to the sieving: the pan's passing
// share of the dry weight, shown read-only; without it 5371 and the box
// goes off again.
TEST_F(GrainSieveFrames, KoehnInitialWeightFromTheSieving)
{
    Main->SetAnalysisType(an_Combined);
    Main->SetKoehn(1);
    TYClass_GrainFilterAnalysis* sieving = Main->FilterAnalysis();
    sieving->Filters()->FreeAll();
    TYClass_GrainKoehnAnalysis* koehn = Main->KoehnAnalysis();
    auto k = Bind<TYFRM_GrainKoehnAnalysis>(koehn);
    Click(k->cbx_FromFilterAnalysis);
    EXPECT_EQ(Shown(), QStringList{Box(2787, mtError, 5371)});
    EXPECT_FALSE(k->cbx_FromFilterAnalysis->isChecked());
    for (auto [d, r] : {std::pair{2.0, 10.0}, {0.5, 20.0}, {0.0, 5.0}})
        sieving->Filters()->AddFilter(d, r);
    sieving->SetProbeWeight(50);
    sieving->SetNetWeight(50);
    sieving->RecalcFilterData();
    Click(k->cbx_FromFilterAnalysis);
    EXPECT_EQ(Shown(), QStringList{});
    EXPECT_DOUBLE_EQ(koehn->NetWeight(), 15);
    EXPECT_DOUBLE_EQ(koehn->KoehnPercent(), 30);
    EXPECT_TRUE(k->tbx_NetWeight->isReadOnly());
    Click(k->cbx_FromFilterAnalysis);
    EXPECT_FALSE(k->tbx_NetWeight->isReadOnly());
}

// Sieves stored out of order are shown largest first, and each row edits
// the sieve it shows.
TEST_F(GrainSieveFrames, RowsFollowTheSortedSieves)
{
    TYClass_GrainFilterAnalysis* a = Main->FilterAnalysis();
    a->Filters()->FreeAll();
    for (double d : {0.5, 2.0, 0.0, 1.0})
        a->Filters()->AddFilter(d);
    a->SetProbeWeight(100);
    a->SetNetWeight(100);
    auto f = SieveFrame();
    EXPECT_EQ(a->FilterAt(0)->Diameter(), 2);
    EXPECT_EQ(Cell(*f->Sieves, 0, 0).toDouble(), 2);
    EXPECT_EQ(Cell(*f->Sieves, 3, 0).toDouble(), 0);
    TypeCell(View(*f->Sieves), 1, 1, QStringLiteral("12"));
    ASSERT_TRUE(f->Sieves->PostPending());
    EXPECT_EQ(a->FilterAt(1)->Diameter(), 1);
    EXPECT_EQ(a->FilterAt(1)->Remainder(), 12);
}

}  // namespace
