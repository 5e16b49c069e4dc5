// Pictures of the geotechnical frames and dialogs for a person to look at,
// written by the screenshot run under Xvfb (CTest
// quarvo_geotechframes_screenshots) into <build>/screenshots; skipped in the
// ordinary offscreen run.
#include "geotech/frames/DLG_MorvelSelectAnalysisResults.h"
#include "geotech/frames/DLG_SelectMorvelTemplate.h"
#include "geotech/frames/FRM_InputPropertyValue.h"
#include "geotech/frames/FRM_MorvelO_AnalyseExecute.h"
#include "geotech/frames/FRM_MorvelO_GroundMass.h"
#include "geotech/frames/FRM_Morvel_Config.h"
#include "geotech/frames/GeotechFramesDatabaseSupport.h"
#include "geotech/frames/GeotechFramesTestSupport.h"
#include "geotech/frames/Quarvo_GeotechFrames.h"
#include "geotech/kernel/TQuarvoAnalyseExecution.h"
#include "geotech/model/TYClass_InputPropertyDefs.h"
#include "geotech/model/TYClass_MorvelO_ExeResults.h"
#include "geotech/model/TYClass_Morvel_Units.h"
#include "ui/framework/controls/testsupport/WidgetTestSupport.h"
#include "ui/framework/frames/QuarvoFrameClasses.h"

#include <QTest>
#include <QTreeWidget>

namespace {

using namespace GeotechFramesTest;

// The value sets find the frames of their values in the registry the
// program fills at start-up: without it they show only their empty hint.
void RegisterFramesAsTheProgramDoes()
{
    registerGeotechFrames();
    RegisterPropertyFrames();
}

class GeotechScreenshots : public TGeotechFramesFixture {
protected:
    void SetUp() override
    {
        // An empty folder marks the ordinary run. GTEST_SKIP returns from SetUp and keeps the test
        // body from running, so the frames are not registered then either.
        if (WidgetTest::ScreenshotFolder().isEmpty()) GTEST_SKIP() << "only in the screenshot run";
        RegisterFramesAsTheProgramDoes();
    }
};

// For pictures that need a database behind the frame. The skip comes before the base SetUp, so an
// ordinary run does not set one up.
class GeotechDatabaseScreenshots : public TGeotechDatabaseFixture {
protected:
    void SetUp() override
    {
        if (WidgetTest::ScreenshotFolder().isEmpty()) GTEST_SKIP() << "only in the screenshot run";
        RegisterFramesAsTheProgramDoes();
        TGeotechDatabaseFixture::SetUp();
    }
    void TearDown() override
    {
        // googletest calls TearDown even when SetUp has skipped. The same condition as in SetUp
        // keeps the base from tearing down a database that was never set up.
        if (!WidgetTest::ScreenshotFolder().isEmpty()) TGeotechDatabaseFixture::TearDown();
    }
};

// A range of the foundation width in metres, with the centimetre unit on offer.
TEST_F(GeotechScreenshots, ValueFrame)
{
    TYClass_InputProperty* p = Config->InputProperties()->FindProperty(MorvelDefault::Width);
    ASSERT_NE(p, nullptr);
    const TYClass_Morvel_Units* units = Config->Morvel_UnitConfig()->MorvelUnits();
    // The alternative starts as a copy of the width's own numeric definition; its unit is set
    // after the copy, which would otherwise overwrite it. The centimetre is taken as the last of
    // the configured units, so this depends on their order.
    auto* alternative = p->NumericsDefinitions()->AddClassToCollection<TYClass_InputPropertyNumeric>();
    alternative->AssignClass(p->NumericDefinitions());
    alternative->SetPropertyUnitGUID(units->UnitAt(units->Count() - 1)->GUID());
    auto refs = TY_Quarvo::CreateRoot<TYClass_InputPropertyRefs>();
    // The references pick the properties the set gets values for: with the width alone, its value
    // is at index 0.
    refs->AddRef()->SetGUID(p->PropertyGUID());
    auto set = TY_Quarvo::CreateRoot<TYClass_InputPropertiesValues>();
    set->PrepareFromConfig(Config->InputProperties(), refs.get(), {}, QString());
    TYClass_InputPropertyValue* v = set->ValueAt(0);
    v->SetVariationType(ipnt_increment);
    // Three steps of 0.5 lead from 1.5 to 3, over 2.0 and 2.5.
    v->SetIncrementStart(1.5);
    v->SetIncrementEnd(3);
    v->SetIncrement(0.5);
    // Declared after set, so the frame is destroyed before the value it shows.
    TYFRM_InputPropertyValue frame;
    frame.SetPropertyClassObject(v, nullptr);
    frame.SetupEdits();
    // Lines the inputs up to the frame's own label length, there being no other value frame beside
    // it.
    frame.HorAlignInputPropertyValue(frame.IPVLabelLength());
    frame.SetFrameEditMode(true);
    WidgetTest::SaveScreenshot(&frame, QStringLiteral("geotech-value-frame"));
}

TEST_F(GeotechScreenshots, ConfigAnalysis)
{
    TYClass_Morvel_Analyse* bearing = Config->FindAnalyse(MorvelDefault::BearingAnalysis);
    TYFRM_Morvel_Analyse frame;
    frame.SetPropertyClassObject(bearing, nullptr);
    frame.SetupEdits();
    frame.resize(560, 420);
    WidgetTest::SaveScreenshot(&frame, QStringLiteral("geotech-config-analysis"));
}

TEST_F(GeotechScreenshots, Results)
{
    // The list is filled by hand, with neither a kernel run nor a database behind it. Two results
    // of the bearing analysis and one of the settlement analysis put more than one analysis into
    // the picture. The list belongs to e, which outlives the frame by being declared first.
    auto e = TY_Quarvo::CreateRoot<TYClass_MorvelO_AnalyseExecute>();
    TYClass_MorvelO_Analyse_ExeResults* results = e->PostProcExeResults();
    results->AddResult(QStringLiteral("{R1}"), MorvelDefault::BearingAnalysis,
                       QStringLiteral("Strip / phi 25"));
    results->AddResult(QStringLiteral("{R2}"), MorvelDefault::BearingAnalysis,
                       QStringLiteral("Strip / phi 30"));
    results->AddResult(QStringLiteral("{R3}"), MorvelDefault::SettlementAnalysis,
                       QStringLiteral("Strip / s"));
    TYFRM_MorvelO_Analyse_ExeResults frame;
    frame.SetPropertyClassObject(results, nullptr);
    frame.SetupEdits();
    frame.resize(460, 220);
    WidgetTest::SaveScreenshot(&frame, QStringLiteral("geotech-results"));
}

TEST_F(GeotechDatabaseScreenshots, Execution)
{
    // The run is set up but not executed here, so the frame shows an execution before its start.
    TYClass_MorvelO_AnalyseExecute* e = MakeRun(QStringLiteral(QUARVO_GEOTECH_KERNEL_TEST));
    TYFRM_MorvelO_AnalyseExecute frame;
    frame.resize(700, 400);
    frame.SetPropertyClassObject(e, nullptr);
    frame.SetupEdits();
    WidgetTest::SaveScreenshot(&frame, QStringLiteral("geotech-execution"));
}

TEST_F(GeotechDatabaseScreenshots, ResultSelection)
{
    TYClass_MorvelO_AnalyseExecute* e = MakeRun(QStringLiteral(QUARVO_GEOTECH_KERNEL_TEST));
    TAnalyseExecutionUi ui;
    // The dialog offers results stored in the database, so a run has to complete first. The dialog
    // works for a second execution, post, separate from the generator that made the results.
    ASSERT_TRUE(ExecuteAnalyse(*db, *Access, *GeneratorObject, *e, {}, ui).Completed);
    auto post = TY_Quarvo::CreateRoot<TYClass_MorvelO_AnalyseExecute>();
    TDlgMorvelSelectAnalysisResults dialog(*db, Project, *post);
    dialog.FillTree();
    const QList<QTreeWidgetItem*> leaves = dialog.ResultItems();
    // A fatal check, as at(0) below needs a leaf; the run is expected to store three results.
    ASSERT_EQ(leaves.size(), 3);
    leaves.at(0)->setCheckState(0, Qt::Checked);
    WidgetTest::SaveScreenshot(&dialog, QStringLiteral("geotech-result-selection"));
}

TEST_F(GeotechDatabaseScreenshots, TemplateDialog)
{
    // Creates the tables and the project that the saved foundation goes into, so it comes first.
    Prepare();
    SaveObject<TYClass_MorvelO_Foundation>("Y1GRACTN", 1,
                                           [](TYClass_QuarvoObject&, TYClass_MorvelO_Foundation& f) {
                                               f.SetName(QStringLiteral("Site strip"));
                                               f.SetFoundationTypeGUID(MorvelDefault::Strip);
                                           });
    TDlgSelectMorvelTemplate dialog(db.get(), Project, QStringLiteral("Y1GRACTN"));
    dialog.FillTree();
    // Expands the items that exist by now, so it has to follow FillTree.
    dialog.TVTemplates->expandAll();
    WidgetTest::SaveScreenshot(&dialog, QStringLiteral("geotech-template-dialog"));
}

// The second of three ground units of a generator mass, with its values.
TEST_F(GeotechDatabaseScreenshots, GroundMass)
{
    Prepare();
    SaveObject<TYClass_MorvelO_GroundMass>(
        "Y1GRGRM", 1, [&](TYClass_QuarvoObject&, TYClass_MorvelO_GroundMass& m) {
            m.SetName(QStringLiteral("Demo ground"));
            m.MorvelO_Analyses()->AddAnalyse(Config->FindAnalyse(MorvelDefault::BearingAnalysis));
            const char* types[] = {"Sand", "Clay", "Gravel"};
            for (int i = 0; i < 3; ++i) {
                TYClass_MorvelO_GroundUnit* u = m.MorvelO_GroundUnits()->AddUnit();
                u->SetGroundType(QString::fromLatin1(types[i]));
                u->SetGroundBehaviour(QStringLiteral("f"));
                // The bottoms are 3, 6 and 9. The unit in the picture is the one with i = 1: Clay,
                // with its bottom at 3.0 * 2 = 6.
                u->SetBottom(3.0 * (i + 1));
            }
            // Comes after the analysis and the units, so that it finds them in place.
            m.PrepareProperties();
        });
    TYClass_MorvelO_GroundMass* mass = nullptr;
    // The mass is read back from the database, so the picture shows what was stored. mass points
    // into object, which therefore has to stay alive as long as the frame.
    auto object = Load(LastLocID, "Y1GRGRM", &mass);
    ASSERT_NE(mass, nullptr);
    TYFRM_MorvelO_GroundUnit frame;
    frame.resize(640, 400);
    frame.SetPropertyClassObject(mass->MorvelO_GroundUnits()->UnitAt(1), nullptr);
    frame.SetupEdits();
    WidgetTest::SaveScreenshot(&frame, QStringLiteral("geotech-ground-mass"));
}

TEST_F(GeotechDatabaseScreenshots, Foundation)
{
    Prepare();
    SaveObject<TYClass_MorvelO_Foundation>(
        "Y1GRACTN", 1, [&](TYClass_QuarvoObject&, TYClass_MorvelO_Foundation& f) {
            f.SetName(QStringLiteral("Strip"));
            f.SetFoundationTypeGUID(MorvelDefault::Strip);
            f.MorvelO_Analyses()->AddAnalyse(Config->FindAnalyse(MorvelDefault::BearingAnalysis));
            // Follows the type and the analysis, so that both are set when the properties are
            // prepared.
            f.PrepareProperties();
        });
    TYClass_MorvelO_Foundation* foundation = nullptr;
    // Kept although it is not named again: foundation points into it.
    auto object = Load(LastLocID, "Y1GRACTN", &foundation);
    ASSERT_NE(foundation, nullptr);
    TYFRM_MorvelO_Foundation frame;
    frame.resize(640, 400);
    frame.SetPropertyClassObject(foundation, nullptr);
    frame.SetupEdits();
    WidgetTest::SaveScreenshot(&frame, QStringLiteral("geotech-foundation"));
}

}  // namespace
