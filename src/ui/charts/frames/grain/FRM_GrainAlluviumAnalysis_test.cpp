/*
 * Drives the hydrometer frame through its own edits, buttons and readings grid and checks what
 * reaches the analysis object behind it. The fixture builds one analysis with four readings, and
 * Frame binds a new frame to it whose number prompt is replaced by a queue of answers. Enter puts
 * a value into that queue and lets the frame ask for it, so the tests run without a dialog. They
 * compare the stored values with what the frame shows: text, colour, enabled buttons and recorded
 * message boxes.
 */
#include "ui/charts/frames/grain/FRM_GrainAlluviumAnalysis.h"

#include "data/tables/records/TY_Record.h"
#include "data/tables/table/TY_Table.h"
#include "graphics/grainsize/TYClass_GrainAlluviumAnalysis.h"
#include "graphics/grainsize/TYClass_GrainConfiguration.h"
#include "ui/charts/frames/grain/GrainFramesBench_test.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/edits/TQuarvoSpinEdit.h"
#include "ui/framework/grid/TQuarvoCxGrid.h"

#include <QComboBox>

#include <deque>

using namespace GrainFramesTest;

namespace {

// Analysis is a plain pointer into the tree held by Main, so it has to be fetched again whenever
// Main is replaced, as DryMassMethods does.
class GrainHydrometerFrame : public GrainBench {
protected:
    GrainHydrometerFrame()
    {
        Main->SetAnalysisType(an_Areometer);
        Analysis = Main->AlluviumAnalysis();
        Analysis->SetStartTime(45000.5);
        // The scale runs from density 0.995 to 1.03, which as a reading R is -5 to 30, since R is
        // (density - 1) * 1000. ReadingsGrid relies on the upper end.
        Analysis->Areometer()->SetHeight1(0.995);
        Analysis->Areometer()->SetHeight8(1.03);
        // Existing readings go first, so that indexes 0 to 3 are exactly the four times below, in
        // seconds.
        Analysis->Readings()->FreeAll();
        for (double seconds : {30.0, 60.0, 300.0, 600.0})
            Analysis->Readings()->AddReading(seconds, 20, 20);
        Analysis->ReCalcTime();
    }
    std::unique_ptr<TYFRM_GrainAlluviumAnalysis> Frame()
    {
        auto f = Bind<TYFRM_GrainAlluviumAnalysis>(Analysis);
        // Each prompt takes the oldest answer. With none left it returns false and leaves Value as
        // it was.
        f->InputNumber = [this](double& Value, const QString&, QWidget*) {
            if (Answers.empty()) return false;
            Value = Answers.front();
            Answers.pop_front();
            return true;
        };
        return f;
    }
    void Enter(TYFRM_GrainAlluviumAnalysis& F, TQuarvoSpinEdit* Edit, double Value)
    {
        // The answer has to be queued before EnterValue asks for it. One that the frame does not
        // fetch would stay and go to the next Enter.
        Answers.push_back(Value);
        F.EnterValue(Edit);
    }
    static QTableView* View(TYFRM_GrainAlluviumAnalysis& F)
    {
        return F.Grid->QuarvoRootLevelView()->TableView();
    }

    TYClass_GrainAlluviumAnalysis* Analysis = nullptr;
    std::deque<double> Answers;
};

// The four ways to the dry mass: Md and Mu from the masses typed, a negative
// wet mass refused (marked, nothing stored).
TEST_F(GrainHydrometerFrame, DryMassMethods)
{
    struct Step {
        const char* Edit;
        double Value;
    };
    struct Row {
        const char* Case;
        TMass Type;
        std::vector<Step> Steps;
        double Md, Mu;
        const char *Shown, *MarkedEdit;
    };
    // Mu is Md * (1 - 1 / density). By drying: 48 - 8 = 40 is Md, and 40 * (1 - 1 / 2.7) = 25.185.
    // Under water: 120 - 100 = 20 is Mu itself, so Md = 20 / (1 - 1 / 2.65) = 32.121. With 10 %
    // water: 22 / 1.1 = 20 is Md, and 20 * (1 - 1 / 2.5) = 12.
    const Row rows[] = {
        {"by drying",
         dry,
         {{"tbx_GrainDensity", 2.7}, {"tbx_DryMassCompl2", 48}, {"tbx_Flask2", 8}},
         40,
         25.185185185185,
         "25.19",
         nullptr},
        {"under water",
         wet,
         {{"tbx_GrainDensity", 2.65}, {"tbx_WetMassCompl3", 120}, {"tbx_Flask3", 100}},
         32.121212121212,
         20,
         "20.00",
         nullptr},
        {"wet mass and water content",
         drywet,
         {{"tbx_GrainDensity", 2.5}, {"tbx_Water1", 10}, {"tbx_WetMass1", 22}},
         20,
         12,
         "12.00",
         nullptr},
        {"wet mass below the dry fraction",
         drywet,
         {{"tbx_GrainDensity", 2.5},
          {"tbx_Water1", 10},
          {"tbx_DryMass1", 20},
          {"tbx_Flask1", 40},
          {"tbx_WetMassCompl1", 50}},
         0,
         0,
         "0.00",
         "tbx_WetMassCompl1"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.Case);
        // A new tree for each row keeps masses of the row before out of the result. The frame ends
        // with its loop pass, before Main and the analysis it shows are replaced.
        Main = TY_Quarvo::CreateRoot<TYClass_GrainMain>();
        Main->SetAnalysisType(an_Areometer);
        Analysis = Main->AlluviumAnalysis();
        Analysis->SetMassType(r.Type);
        auto f = Frame();
        EXPECT_TRUE(f->findChild<QWidget*>(r.Type == dry   ? "pan_DryMass"
                                           : r.Type == wet ? "pan_WetMass"
                                                           : "pan_DryWetMass")
                        ->isVisible());
        for (const Step& s : r.Steps)
            Enter(*f, Control<TQuarvoSpinEdit>(f.get(), s.Edit), s.Value);
        EXPECT_NEAR(Analysis->Md(), r.Md, 1e-9);
        EXPECT_NEAR(Analysis->Mu(), r.Mu, 1e-9);
        EXPECT_EQ(f->cpa_WetSample->text(), QString::fromLatin1(r.Shown));
        if (r.MarkedEdit)
            EXPECT_TRUE(TYFRM_GrainAlluviumAnalysis::IsMarked(Control<QWidget>(f.get(), r.MarkedEdit)));
        EXPECT_GE(Analysis->WetMass1(), 0);
    }
    EXPECT_EQ(Codes(), CodeList{});
}

// Bad inputs are marked red and stored only in their edits: a density of
// 0, a water content of 120 %, a container heavier than the sample.
TEST_F(GrainHydrometerFrame, BadMassInputsAreMarked)
{
    Analysis->SetMassType(dry);
    Analysis->SetGrainDensity(2.7);
    auto f = Frame();
    Enter(*f, f->tbx_GrainDensity, 0);
    EXPECT_TRUE(TYFRM_GrainAlluviumAnalysis::IsMarked(f->tbx_GrainDensity));
    EXPECT_EQ(f->tbx_GrainDensity->palette().color(QPalette::Base), QColor(Qt::red));
    EXPECT_EQ(Analysis->GrainDensity(), 2.7);
    Enter(*f, f->tbx_GrainDensity, 2.65);
    EXPECT_FALSE(TYFRM_GrainAlluviumAnalysis::IsMarked(f->tbx_GrainDensity));
    EXPECT_EQ(Analysis->GrainDensity(), 2.65);
    // No mass of the filled container was entered, so a container of 10 is already too heavy.
    Enter(*f, f->tbx_Flask2, 10);
    EXPECT_TRUE(TYFRM_GrainAlluviumAnalysis::IsMarked(f->tbx_Flask2));
    EXPECT_EQ(Analysis->Flask2(), 0);

    Analysis->SetMassType(drywet);
    // The mass type was changed in the analysis directly, so the frame has to be set up again to
    // follow it.
    f->SetupEdits();
    Enter(*f, f->tbx_Water1, 120);
    EXPECT_TRUE(TYFRM_GrainAlluviumAnalysis::IsMarked(f->tbx_Water1));
    EXPECT_EQ(Analysis->Water1(), 0);
    EXPECT_EQ(f->tbx_Water1->Value(), 120);
}

// The readings grid: R and the density follow each other; the first
// reading's temperature goes to the readings of the first five minutes.
TEST_F(GrainHydrometerFrame, ReadingsGrid)
{
    auto f = Frame();
    ASSERT_NE(f->Grid, nullptr);
    QTableView* view = View(*f);
    // Column 3 is R and column 2 the density: R 25 gives 1 + 25 / 1000 = 1.025, and the density
    // 1.01 typed below gives R 10.
    TypeCell(view, 1, 3, QStringLiteral("25"));
    ASSERT_TRUE(f->Grid->PostDataEdit());
    EXPECT_EQ(Analysis->ReadingAt(1)->R(), 25);
    EXPECT_DOUBLE_EQ(Analysis->ReadingAt(1)->FRho, 1.025);
    TypeCell(view, 2, 2, QStringLiteral("1.01"));
    ASSERT_TRUE(f->Grid->PostDataEdit());
    EXPECT_NEAR(Analysis->ReadingAt(2)->R(), 10, 1e-9);
    EXPECT_EQ(Shown(), QStringList{});
    // Beyond the hydrometer's range: the information, the reading clamped.
    TypeCell(view, 3, 3, QStringLiteral("45"));
    ASSERT_TRUE(f->Grid->PostDataEdit());
    EXPECT_EQ(Shown(), QStringList{Box(1635, mtInformation, 8348)});
    // 45 would be density 1.045, above the 1.03 of Height8, so R ends at (1.03 - 1) * 1000 = 30.
    EXPECT_NEAR(Analysis->ReadingAt(3)->R(), 30, 1e-9);

    TypeCell(view, 0, 6, QStringLiteral("18"));
    ASSERT_TRUE(f->Grid->PostDataEdit());
    // The readings lie at 30, 60, 300 and 600 s. The one at exactly five minutes still takes the
    // 18, the one at ten minutes keeps 20.
    const double expected[] = {18, 18, 18, 20};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(Analysis->ReadingAt(i)->T(), expected[i]) << i;
    EXPECT_EQ(Codes(), CodeList{});
}

// A reading timed before the start keeps its negative run time, and the
// grid shows it in red instead of hiding it.
TEST_F(GrainHydrometerFrame, ReadingBeforeTheStartIsMarked)
{
    auto f = Frame();
    TYClass_Record* record = f->Grid->QuarvoRootLevelView()->QuarvoTable()->GetRecord(0);
    // Times count in days, so 1 / 1440 is one minute. Writing to the record bypasses the grid's
    // editing, hence the direct call of FieldChanged.
    record->SetValueTimeStamp(0, Analysis->StartTime() - 1.0 / 1440);
    f->FieldChanged(record, 0);
    TYClass_GrainAreometer* reading = Analysis->ReadingAt(0);
    EXPECT_NEAR(reading->TimeD(), -1.0 / 1440, 1e-9);
    EXPECT_TRUE(GrainReadingBeforeStart(*reading));
    QColor background, text;
    QString font;
    QFont style;
    f->Grid->Events.YGrid_OnCellDrawOptions(nullptr, record, nullptr, 1, false, background, text, font,
                                            style);
    EXPECT_EQ(text, QColor(Qt::red));
    EXPECT_FALSE(GrainReadingBeforeStart(*Analysis->ReadingAt(1)));
}

// Curve alignment and the single sample exist only for a combined analysis;
// otherwise the buttons fall back.
TEST_F(GrainHydrometerFrame, CombinedOnlyChoices)
{
    auto f = Frame();
    EXPECT_FALSE(f->pan_equal->isVisible());
    f->rbt_SingleProbe->click();
    EXPECT_TRUE(f->rbt_MultiProbe->isChecked());
    EXPECT_EQ(Analysis->SingleProbe(), 0);
    f->rbt_equal_last->click();
    EXPECT_TRUE(f->rbt_equal_din->isChecked());
    EXPECT_TRUE(Analysis->EqualDin());

    Main->SetAnalysisType(an_Combined);
    Main->FilterAnalysis()->SetProbeWeight(40);
    Analysis->SetGrainDensity(2.7);
    f->SetupEdits();
    EXPECT_TRUE(f->pan_equal->isVisible());
    f->rbt_SingleProbe->click();
    EXPECT_EQ(Analysis->SingleProbe(), 1);
    // With a single sample the sieve analysis supplies the mass: its weight of 40 becomes Md, and
    // the choice of drying is disabled at the next SetupEdits.
    EXPECT_EQ(Analysis->Md(), 40);
    f->SetupEdits();
    EXPECT_FALSE(f->rbt_Dry->isEnabled());
    f->rbt_equal_last->click();
    EXPECT_FALSE(Analysis->EqualDin());
}

// The hydrometer list: a stored name the configuration lacks is an extra
// item; choosing a configured one copies it.
TEST_F(GrainHydrometerFrame, HydrometerChoice)
{
    Analysis->Areometer()->SetName(QStringLiteral("Old"));
    auto f = Frame();
    // One configured hydrometer and the stored name make two items. Once H 1 is copied, the stored
    // name is a configured one and the extra item goes.
    ASSERT_EQ(f->ddl_Areometers->count(), 2);
    EXPECT_EQ(f->ddl_Areometers->currentText(), QStringLiteral("Old"));
    f->ddl_Areometers->setCurrentIndex(0);
    EXPECT_EQ(Analysis->Areometer()->Name(), QStringLiteral("H 1"));
    EXPECT_EQ(f->ddl_Areometers->count(), 1);
    f->ddl_Dispersions->setCurrentIndex(0);
    EXPECT_EQ(Analysis->Dispersion()->Name(), QStringLiteral("Na4P2O7"));
}

}  // namespace
