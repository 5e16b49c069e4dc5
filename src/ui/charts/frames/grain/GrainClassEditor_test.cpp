// The grain frames in the program's class editors: the configuration in the
// property dialog (a sieve typed into the grid and never posted is written
// by OK, and the file read back holds it), and an analysis restored from
// "GRZRESULT" in the analysis panel and written back. The cases
// "ChartFramesScreenshotsGrain*" take the screenshots under Xvfb.
#include "ui/charts/frames/grain/GrainAnalysisPanel.h"

#include "graphics/grainsize/TYClass_GrainMain.h"
#include "ui/charts/Quarvo_UICharts.h"
#include "ui/charts/frames/grain/FRM_GrainAlluviumAnalysis.h"
#include "ui/charts/frames/grain/FRM_GrainConf.h"
#include "ui/charts/frames/grain/FRM_GrainFilterAnalysis.h"
#include "ui/charts/frames/grain/FRM_GrainMain.h"
#include "ui/charts/frames/grain/GrainFramesBench_test.h"
#include "ui/framework/controls/testsupport/WidgetTestSupport.h"
#include "ui/framework/frames/QuarvoClassEditPanel.h"
#include "ui/framework/frames/QuarvoFrameClasses.h"
#include "ui/framework/frames/Y3FrameHandler.h"
#include "ui/framework/grid/TQuarvoCxGrid.h"

#include <QComboBox>
#include <QLabel>
#include <QTemporaryDir>

using namespace GrainFramesTest;

namespace {

// Fixture for both editors: it fills its own frame registry, which the tests hand to a frame
// handler before they expand a node. The two Road methods hold a whole scenario each, so that the
// plain and the screenshot tests run the same checks and differ only in the Shoot flag.
class GrainClassEditor : public GrainBench {
protected:
    GrainClassEditor()
    {
        RegisterQuarvoChartFrames();
        Registry.LinkAvailable(QuarvoKnownFrameClasses(), FindFrameKeyClass, false);
    }
    // Returns the first of the handler's frames that casts to F, or null. A null result tells a
    // test that expanding a node did not bring up the expected frame.
    template <class F>
    static F* ShownFrame(TQuarvoFrameHandler* Handler)
    {
        for (TY3PropertyFrame* frame : Handler->Frames())
            if (auto* f = qobject_cast<F*>(frame)) return f;
        return nullptr;
    }

    // The configuration in the property dialog: a sieve of 4 mm typed into
    // the "Standard" set and left unposted, then OK.
    void ConfigurationRoad(bool Shoot)
    {
        TYClass_GrainConfiguration* configuration = QuarvoGrainConfiguration();
        // The bench adds "Coarse" first, so index 1 is "Standard" with its six sieves from 2 down
        // to 0.063.
        TYClass_GrainConfFilterSet* set = configuration->FilterSets()->SetAt(1);
        // The configuration as a laboratory keeps it: every item complete.
        TYClass_GrainConfAreometer* h = configuration->Areometers()->AreometerAt(0);
        // The bench gives the hydrometer and the flocculant no more than a name, so their
        // remaining values are filled in here before the dialog has to accept the configuration.
        h->SetHeightScale(15);
        h->SetVolume(60);
        h->SetCrossSectionSurface(27);
        h->SetHeightBody(14);
        h->SetHeight1(0.995);
        h->SetHeight8(1.03);
        TYClass_GrainConfDispersion* d = configuration->Dispersions()->DispersionAt(0);
        d->SetDensity(QStringLiteral("1"));
        d->SetToughness(QStringLiteral("0.001"));
        TDlg_TGProp dialog;
        dialog.Prepare(configuration, nullptr, QStringLiteral("Edit grain configuration"), nullptr,
                       TPropertyEditOptions(trpop_EffectDesign), nullptr);
        TQuarvoFrameHandler* handler = dialog.ClassEditPanel()->FrameHandler();
        handler->SetFrameClasses(&Registry);
        dialog.resize(800, 600);
        dialog.show();
        dialog.ClassEditPanel()->CheckExpandNode(set);
        auto* frame = ShownFrame<TYFRM_GrainConfFilterSet>(handler);
        ASSERT_NE(frame, nullptr);
        ASSERT_NE(frame->QuarvoCxGrid, nullptr);
        // The six sieves take rows 0 to 5, so the new record is row 6, the row typed into next.
        frame->QuarvoCxGrid->QuarvoRootLevelView()->AddNewRecord(true);
        TypeCell(frame->QuarvoCxGrid->QuarvoRootLevelView()->TableView(), 6, 0, QStringLiteral("4"));
        EXPECT_EQ(set->Filters()->Count(), 6) << "the grid edits its copy until the frame is left";
        if (Shoot) WidgetTest::SaveScreenshot(&dialog, QStringLiteral("chart-frames-grain-configuration"));
        // Accepting the dialog is what moves the unposted row into the set: the count is 6 before
        // this step and 7 after it.
        ASSERT_TRUE(dialog.TryAccept()) << Shown().join(u'\n').toStdString();
        ASSERT_EQ(set->Filters()->Count(), 7);
        // The sieve was typed into the last row but is expected at index 0: 4 is larger than 2,
        // and the written set runs from coarse to fine.
        EXPECT_EQ(set->Filters()->FilterAt(0)->FilterDiameter(), 4);

        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("GrainConf.yxc"));
        configuration->SaveQuarvoClassToFile(file);
        // Read into a separate root, so that the values checked come from the file and not from
        // the configuration still in memory.
        auto read = TY_Quarvo::CreateRoot<TYClass_GrainConfiguration>();
        read->LoadConfigFile(file);
        ASSERT_TRUE(read->LoadedFromFile);
        ASSERT_EQ(read->FilterSets()->Count(), 2);
        EXPECT_EQ(read->FilterSets()->SetAt(1)->Filters()->FilterAt(0)->FilterDiameter(), 4);
    }

    // A stored analysis in the analysis panel: one residue changed in the
    // sieve grid moves the grading curve's d60, and the text written back
    // holds it.
    void AnalysisRoad(bool Shoot)
    {
        auto stored = TY_Quarvo::CreateRoot<TYClass_GrainMain>();
        stored->SetAnalysisType(an_Filter);
        TYClass_GrainFilterAnalysis* sieving = stored->FilterAnalysis();
        sieving->FilterSet()->SetFilterSetName(QStringLiteral("Standard"));
        // Existing sieves are removed first, so that index 2 is certain to be the 0.5 sieve in the
        // checks below.
        sieving->Filters()->FreeAll();
        for (auto [d, r] :
             {std::pair{2.0, 10.0}, {1.0, 20.0}, {0.5, 30.0}, {0.25, 25.0}, {0.063, 10.0}, {0.0, 5.0}})
            sieving->Filters()->AddFilter(d, r);
        // The residues 10, 20, 30, 25, 10 and 5 add up to 100, the same as both weights, so each
        // residue is also its percentage. The entry with diameter 0 takes what passed the finest
        // sieve.
        sieving->SetProbeWeight(100);
        sieving->SetNetWeight(100);
        sieving->RecalcFilterData();
        // GetMessVals runs before D(60) so that the result follows the current residues. With
        // those above, 40 % passes the 0.5 sieve and 70 % the 1 sieve, which puts d60 between 0.5
        // and 1.
        const auto d60 = [](TYClass_GrainMain& Main) {
            Main.GetMessVals(nullptr, true);
            return Main.GrainCalcs()->D(60);
        };
        // Taken from the stored object, which the panel never touches: it edits its own analysis
        // restored from the XML.
        const double before = d60(*stored);

        TGrainAnalysisPanel panel;
        panel.ClassEditPanel()->FrameHandler()->SetFrameClasses(&Registry);
        panel.resize(900, 640);
        panel.show();
        panel.Load(stored->SaveToClassXMLString(), false);
        ASSERT_TRUE(panel.Problem().isEmpty());
        TYClass_GrainMain* analysis = panel.Analysis();
        panel.ClassEditPanel()->CheckExpandNode(analysis->FilterAnalysis());
        auto* frame = ShownFrame<TYFRM_GrainFilterAnalysis>(panel.ClassEditPanel()->FrameHandler());
        ASSERT_NE(frame, nullptr);
        ASSERT_NE(frame->Sieves->Grid(), nullptr);
        // Row 2, column 1 is the residue of the 0.5 sieve, which goes from 30 to 10.
        TypeCell(frame->Sieves->Grid()->QuarvoRootLevelView()->TableView(), 2, 1, QStringLiteral("10"));
        if (Shoot) WidgetTest::SaveScreenshot(&panel, QStringLiteral("chart-frames-grain-analysis"));
        // Validate comes before both the check on the object and Save, as it writes what the shown
        // frame holds into the analysis.
        ASSERT_TRUE(panel.Validate());
        EXPECT_EQ(analysis->FilterAnalysis()->FilterAt(2)->Remainder(), 10);

        QString problem;
        // Loading the saved text again proves that the new residue survives the XML, not just that
        // the object in memory has it.
        QuarvoPtr<TYClass_GrainMain> back = LoadGrainMainFromText(panel.Save(), &problem);
        ASSERT_NE(back, nullptr) << problem.toStdString();
        EXPECT_EQ(back->FilterAnalysis()->FilterAt(2)->Remainder(), 10);
        // Only a difference is asked for, not a figure: with 20 less on the 0.5 sieve the shares
        // of the other sieves shift, and d60 with them.
        EXPECT_NE(d60(*back), before);
    }

    // Frame handlers are given its address, so it has to outlive the dialogs and panels. It does,
    // because those are locals of the test bodies and the fixture is destroyed later.
    TQuarvoFrameClasses Registry;
};

TEST_F(GrainClassEditor, ConfigurationOkWritesTheGridStillBeingEdited)
{
    ConfigurationRoad(false);
}

TEST_F(GrainClassEditor, AnalysisPanelRestoresEditsAndWritesBack)
{
    AnalysisRoad(false);
}

// A "GRZRESULT" that does not load opens an empty analysis with the problem.
TEST_F(GrainClassEditor, AnUnreadableResultOpensAnEmptyAnalysis)
{
    TGrainAnalysisPanel panel;
    panel.ClassEditPanel()->FrameHandler()->SetFrameClasses(&Registry);
    // The text is not blank, so Load really tries to read it and takes the failure path instead of
    // the one for a new analysis.
    panel.Load(QStringLiteral("<no analysis"), false);
    ASSERT_NE(panel.Analysis(), nullptr);
    EXPECT_FALSE(panel.Problem().isEmpty());
    EXPECT_EQ(panel.ProblemLabel()->text(), panel.Problem());
    // Compared with a fresh root instead of a fixed number, so the test holds whatever sieves a
    // new analysis starts with.
    EXPECT_EQ(panel.Analysis()->FilterAnalysis()->FilterCount(),
              TY_Quarvo::CreateRoot<TYClass_GrainMain>()->FilterAnalysis()->FilterCount());
    // A second load on the same panel: the problem of the first must be gone, and the read-only
    // flag must reach the frame handler.
    panel.Load(QString(), true);
    EXPECT_TRUE(panel.Problem().isEmpty());
    EXPECT_TRUE(panel.ClassEditPanel()->FrameHandler()->ShowDisabled());
}

// The type switched in the analysis's own frame rebuilds the nodes below it
// while that frame stays shown.
TEST_F(GrainClassEditor, TheTypeSwitchRebuildsTheNodesBelowTheAnalysis)
{
    TGrainAnalysisPanel panel;
    panel.ClassEditPanel()->FrameHandler()->SetFrameClasses(&Registry);
    panel.resize(900, 640);
    panel.show();
    panel.Load(QString(), false);
    TYClass_GrainMain* analysis = panel.Analysis();
    panel.ClassEditPanel()->CheckExpandNode(analysis);
    auto* frame = ShownFrame<TYFRM_GrainMain>(panel.ClassEditPanel()->FrameHandler());
    ASSERT_NE(frame, nullptr);
    // The enum value serves as the list index, so the order of the items in the list has to match
    // the order of the analysis types.
    frame->ddl_AnalysisType->setCurrentIndex(an_Combined);
    // Lets queued events run, so that a rebuild of the nodes posted by the switch is done before
    // they are looked up.
    QCoreApplication::processEvents();
    EXPECT_EQ(analysis->AnalysisType(), an_Combined);
    panel.ClassEditPanel()->CheckExpandNode(analysis->AlluviumAnalysis());
    EXPECT_NE(ShownFrame<TYFRM_GrainAlluviumAnalysis>(panel.ClassEditPanel()->FrameHandler()), nullptr);
}

// Adds nothing to the fixture; the separate suite name lets a test filter pick or leave out the
// cases that write screenshots.
class ChartFramesScreenshotsGrain : public GrainClassEditor {};

TEST_F(ChartFramesScreenshotsGrain, Configuration)
{
    ConfigurationRoad(true);
}

TEST_F(ChartFramesScreenshotsGrain, Analysis)
{
    AnalysisRoad(true);
}

}  // namespace
