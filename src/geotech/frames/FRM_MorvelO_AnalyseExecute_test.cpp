// The analysis execution's frame over a project on SQLite: a generator with
// its unit system, count and run panel, a result read-only without them,
// Run against the kernel's test copy with the question about the earlier
// results asked only after the checks (No leaves them and runs nothing),
// the considered results of a post-processing generator and the frame of a
// result type.
#include "geotech/frames/FRM_MorvelO_AnalyseExecute.h"

#include "geotech/frames/FRM_InputPropertyValue.h"

#include "geotech/frames/GeotechFramesDatabaseSupport.h"
#include "geotech/frames/GeotechFramesTestSupport.h"
#include "geotech/model/TYClass_MorvelO_ExeResults.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/edits/TQuarvoSpinEdit.h"
#include "ui/model/FRM_InputPropertiesValues.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace {

using namespace GeotechFramesTest;

// The frames made here are locals of a test body, so they are destroyed before the fixture members
// they are bound to, such as the generator object and the database.
class ExecuteFrameTest : public TGeotechDatabaseFixture {
protected:
    // Gives the frame a fixed size before binding, because the tests read heights and positions
    // from a frame that is never shown. The execution is bound first and SetupEdits follows, so
    // the edits have an object to fill from. Binding can change E itself: a ground mass that no
    // longer fits is gone from it when this returns.
    std::unique_ptr<TYFRM_MorvelO_AnalyseExecute> Bind(TYClass_MorvelO_AnalyseExecute* E)
    {
        auto frame = std::make_unique<TYFRM_MorvelO_AnalyseExecute>();
        frame->resize(700, 400);
        frame->SetPropertyClassObject(E, nullptr);
        frame->SetupEdits();
        return frame;
    }
};

TEST_F(ExecuteFrameTest, AGeneratorShowsItsUnitSystemCountAndRunWithoutTheDeveloperTools)
{
    TYClass_MorvelO_AnalyseExecute* e = MakeRun(QStringLiteral(QUARVO_GEOTECH_KERNEL_TEST));
    ASSERT_NE(e, nullptr);
    auto frame = Bind(e);
    EXPECT_EQ(frame->Edit_Name->text(), QStringLiteral("Bearing run"));
    EXPECT_FALSE(frame->Edit_Name->isReadOnly());
    // The frame is never shown, so isVisible would be false for every child. isHidden reads the
    // flag set on the widget itself and still tells a hidden control from a usable one.
    EXPECT_FALSE(frame->CBUnitSystem->isHidden());
    EXPECT_EQ(frame->CBUnitSystem->currentText(), QStringLiteral("SI"));
    EXPECT_FALSE(frame->LBVarCount->isHidden());
    // The 3 is the product of the demo input's variations, and the tests that run this same
    // execution find three stored results, one for each variation.
    EXPECT_EQ(frame->LBVarCount->text(), QStringLiteral("Count of variations: 3"));
    EXPECT_FALSE(frame->Panel_Run->isHidden());
    EXPECT_GT(frame->Panel_Run->height(), 0);
    EXPECT_TRUE(frame->PN_PostProcResults->isHidden());
    // "EditMorvelConfig" is off without a system setting: no debug file, no copies.
    EXPECT_TRUE(frame->BTDebug->isHidden());
    EXPECT_TRUE(frame->CBCopyResultFiles->isHidden());
    EXPECT_TRUE(frame->btn_ReadXML->isHidden());
    // findChild searches by object name, so this fails if the subframe loses its name or is not a
    // descendant of the frame, even while the member pointer is still set.
    EXPECT_EQ(frame->findChild<TYFRM_InputPropertiesValues*>(QStringLiteral("SubFrameProps")),
              frame->SubFrameProps);
    // Typing a name writes it and the owning object's names.
    frame->Edit_Name->setText(QStringLiteral("Bearing 2"));
    // setText emits textChanged but not textEdited, which Qt keeps for a user's typing. The signal
    // is emitted by hand so that the frame's handler runs.
    emit frame->Edit_Name->textEdited(frame->Edit_Name->text());
    EXPECT_EQ(e->Name(), QStringLiteral("Bearing 2"));
    // The name is held twice, in the execution and in the LONGNAME field of the object that owns
    // it. Both have to follow the edit.
    EXPECT_EQ(GeneratorObject->GENDATA_GetFieldContent(QStringLiteral("LONGNAME")),
              QStringLiteral("Bearing 2"));
}

TEST_F(ExecuteFrameTest, RunAsksAboutEarlierResultsOnlyAfterItsChecksAndNoKeepsThem)
{
    // From here questions and messages go to the fixture's recorder, which notes captions and
    // texts and replies with Dialogs.Answer, so no modal window can block the test.
    SetQuarvoDialogs(&Dialogs);
    TYClass_MorvelO_AnalyseExecute* e = MakeRun(QStringLiteral(QUARVO_GEOTECH_KERNEL_TEST));
    auto frame = Bind(e);
    // The first run: nothing to ask about.
    frame->Btn_Run->click();
    // The recorded texts are added to the failure output, so a run refused by one of its checks
    // reports its reason here.
    EXPECT_TRUE(Dialogs.Captions.isEmpty()) << Dialogs.Texts.join(QLatin1Char('|')).toStdString();
    const QStringList first = ResultGUIDs(*e);
    ASSERT_EQ(first.size(), 3);
    // Again, answered No: the results stay and nothing runs.
    Dialogs.Answer = mrNo;
    frame->Btn_Run->click();
    // Comparing the whole list proves that one dialog came up and no other followed. It also
    // guards the at(0) below.
    ASSERT_EQ(Dialogs.Captions, QStringList({QStringLiteral("Delete previous analysis results")}));
    EXPECT_EQ(Dialogs.Texts.at(0),
              QStringLiteral("Before performing the analysis, previous analysis results are "
                             "deleted.\nDo you want to proceed?"));
    // The GUIDs are compared and not the count: deleting and running again would also leave three
    // results, but with new GUIDs.
    EXPECT_EQ(ResultGUIDs(*e), first);
    // A missing program is refused before the question: the results stay unasked.
    Dialogs.Captions.clear();
    Config->FindAnalyse(MorvelDefault::BearingAnalysis)
        ->SetExecuteApplication(QStringLiteral("/nonexistent/kernel"));
    // Yes is the answer that would let the deletion go ahead. With it set, unchanged GUIDs and the
    // single caption "Execute" show that the missing program stopped the run before the question
    // was put.
    Dialogs.Answer = mrYes;
    frame->Btn_Run->click();
    ASSERT_EQ(Dialogs.Captions.size(), 1);
    EXPECT_EQ(Dialogs.Captions.at(0), QStringLiteral("Execute"));
    EXPECT_EQ(ResultGUIDs(*e), first);
    // Yes with a program: the new results replace the earlier ones.
    Config->FindAnalyse(MorvelDefault::BearingAnalysis)
        ->SetExecuteApplication(QStringLiteral(QUARVO_GEOTECH_KERNEL_TEST));
    frame->Btn_Run->click();
    const QStringList second = ResultGUIDs(*e);
    // Three and not six: the earlier results were removed, not added to. The loop then makes sure
    // that none of the first GUIDs is among them.
    ASSERT_EQ(second.size(), 3);
    for (const QString& g : second)
        EXPECT_FALSE(first.contains(g));
}

// The foundation and ground-mass choosers: the project's generators whose
// analyses give what the execution needs, a choice from the list written to
// the execution, a choice no longer possible dropped when the frame opens.
TEST_F(ExecuteFrameTest, TheChoosersOfferTheProjectsFittingObjectsAndWriteTheChoice)
{
    TYClass_MorvelO_AnalyseExecute* e = MakeRun(QStringLiteral(QUARVO_GEOTECH_KERNEL_TEST));
    // The two GUIDs that MakeRun put into the execution are kept to compare against after the
    // choice has changed.
    const QString strip = e->ActionGUIDs();
    const QString mass = e->GroundMassGUIDs();
    // A second strip of the analysis and a mass with the other norm only.
    const QString wide = SaveObject<TYClass_MorvelO_Foundation>(
        "Y1GRACTN", 1, [&](TYClass_QuarvoObject&, TYClass_MorvelO_Foundation& f) {
            f.SetName(QStringLiteral("Wide strip"));
            f.SetFoundationTypeGUID(MorvelDefault::Strip);
            // The norm is set explicitly so that the wide strip fits the execution's analysis and
            // is offered beside the first strip.
            f.MorvelO_Analyses()
                ->AddAnalyse(Config->FindAnalyse(MorvelDefault::BearingAnalysis))
                ->ModelNorms()
                ->ModelNormAt(0)
                ->SetNormGUIDs(MorvelDefault::BearingDA2);
        });
    const QString other = SaveObject<TYClass_MorvelO_GroundMass>(
        "Y1GRGRM", 1, [&](TYClass_QuarvoObject&, TYClass_MorvelO_GroundMass& m) {
            m.SetName(QStringLiteral("Characteristic ground"));
            // No norm is set here, unlike for the wide strip, so this mass keeps what AddAnalyse
            // gives it. That difference is what makes it unfit for the execution.
            m.MorvelO_Analyses()->AddAnalyse(Config->FindAnalyse(MorvelDefault::BearingAnalysis));
        });
    // Several masses are held as one comma-separated string. It has to be written before Bind,
    // because the unfitting entry is dropped while the frame opens: "mass,other" goes in and
    // "mass" is left.
    e->SetGroundMassGUIDs(mass + u',' + other);
    auto frame = Bind(e);
    ASSERT_EQ(frame->findChild<TYFRM_InputPropertyValue*>(QStringLiteral("SubFrameActions")),
              frame->SubFrameActions);
    ASSERT_EQ(frame->findChild<TYFRM_InputPropertyValue*>(QStringLiteral("SubFrameGroundMasses")),
              frame->SubFrameGroundMasses);
    // isVisibleTo asks whether the panel would be seen if the frame were shown, so a hidden parent
    // in between would be noticed too.
    EXPECT_TRUE(frame->Panel_ActionAndGroundMass->isVisibleTo(frame.get()));
    // The colon and surrounding blanks are taken off, so the check holds for the wording and not
    // for how the label is decorated.
    EXPECT_EQ(frame->SubFrameActions->IPVLabel->text().remove(u':').trimmed(), QStringLiteral("Foundation"));
    EXPECT_EQ(frame->SubFrameGroundMasses->IPVLabel->text().remove(u':').trimmed(),
              QStringLiteral("Ground model"));
    // The mass of the other norm cannot be chosen: it left the choice.
    EXPECT_EQ(e->GroundMassGUIDs(), mass);
    EXPECT_EQ(e->InputGroundMassGUIDS()->InputValue(), QStringLiteral("Demo ground"));
    EXPECT_EQ(e->InputActionGUIDS()->InputValue(), QStringLiteral("Strip"));
    // Each chooser gets a fresh collection, so the two counts cannot mix: one mass of the two
    // saved, then both foundations.
    auto possible = TY_Quarvo::CreateRoot<TYClass_QuarvoCollection>();
    e->InputGroundMassGUIDS()->GetPossiblePickupItems(possible.get(), ipnt_constant);
    ASSERT_EQ(possible->Count(), 1);
    possible = TY_Quarvo::CreateRoot<TYClass_QuarvoCollection>();
    e->InputActionGUIDS()->GetPossiblePickupItems(possible.get(), ipnt_constant);
    ASSERT_EQ(possible->Count(), 2);
    // Choosing the wide strip from the list writes its GUID.
    QComboBox* pick = frame->SubFrameActions->IPVPickupValue;
    ASSERT_NE(pick, nullptr);
    const int at = pick->findText(QStringLiteral("Wide strip"));
    // findText returns -1 when the entry is missing, which setCurrentIndex would take as clearing
    // the choice.
    ASSERT_GE(at, 0);
    pick->setCurrentIndex(at);
    // Setting the index in code is not a user's pick, so the handler that writes the choice to the
    // execution is called directly.
    frame->SubFrameActions->IPVPickupValueChange();
    EXPECT_EQ(e->ActionGUIDs(), wide);
    EXPECT_NE(e->ActionGUIDs(), strip);
}

// A result's choosers name the result objects it was made with, by their
// tree names, and cannot be changed.
TEST_F(ExecuteFrameTest, AResultsChoosersShowItsOwnObjectsReadOnly)
{
    TYClass_MorvelO_AnalyseExecute* e = MakeRun(QStringLiteral(QUARVO_GEOTECH_KERNEL_TEST));
    TAnalyseExecutionUi ui;
    // The analysis runs here without a frame or its Run button; the test needs the stored results,
    // not the dialogs.
    ASSERT_TRUE(ExecuteAnalyse(*db, *Access, *GeneratorObject, *e, {}, ui).Completed);
    const QStringList results = ResultGUIDs(*e);
    ASSERT_EQ(results.size(), 3);
    // The result is read back from the database. result and foundation below are bare pointers
    // taken from the entries of read and action, so both vectors stay in scope to the end of the
    // test.
    std::vector<TMorvelReadObject> read =
        QuarvoMorvelObjectAccess().ReadObjects(*db, Project, QStringLiteral("Y1GRANLY"), 811, 2, results[0]);
    ASSERT_EQ(read.size(), 1u);
    auto* result = QuarvoCast<TYClass_MorvelO_AnalyseExecute>(read.front().ClassData);
    ASSERT_NE(result, nullptr);
    // The result names its foundation by GUID. Following it to the stored result object gives the
    // expected tree name, so the check needs no literal that depends on which variation came
    // first.
    std::vector<TMorvelReadObject> action = QuarvoMorvelObjectAccess().ReadObjects(
        *db, Project, QStringLiteral("Y1GRACTN"), 810, 2, result->FirstActionGUID());
    ASSERT_EQ(action.size(), 1u);
    const auto* foundation = QuarvoCast<TYClass_MorvelO_Foundation>(action.front().ClassData);
    ASSERT_NE(foundation, nullptr);
    auto frame = Bind(result);
    EXPECT_EQ(result->InputActionGUIDS()->InputValue(), foundation->TreeName());
    EXPECT_FALSE(result->InputActionGUIDS()->AllowEdit);
    EXPECT_FALSE(result->InputGroundMassGUIDS()->AllowEdit);
    EXPECT_FALSE(result->InputGroundMassGUIDS()->ShowVariations);
    EXPECT_FALSE(result->InputGroundMassGUIDS()->InputValue().isEmpty());
    EXPECT_TRUE(frame->Panel_Run->isHidden());
}

// A considered result whose object was deleted leaves the choice when the
// frame opens.
TEST_F(ExecuteFrameTest, AConsideredResultThatIsGoneLeavesTheChoice)
{
    TYClass_MorvelO_AnalyseExecute* e = MakeRun(QStringLiteral(QUARVO_GEOTECH_KERNEL_TEST));
    TAnalyseExecutionUi ui;
    ASSERT_TRUE(ExecuteAnalyse(*db, *Access, *GeneratorObject, *e, {}, ui).Completed);
    const QStringList results = ResultGUIDs(*e);
    ASSERT_EQ(results.size(), 3);
    // This post-processing execution is created in memory and never saved; it serves to hold the
    // list of considered results.
    auto post = TY_Quarvo::CreateRuntime<TYClass_MorvelO_AnalyseExecute>(GeneratorObject.get());
    post->PostProcExeResults()->AddResult(results[0], MorvelDefault::BearingAnalysis, QStringLiteral("one"));
    // A well-formed GUID for which no object was stored, standing for a result deleted since it
    // was chosen.
    post->PostProcExeResults()->AddResult(QStringLiteral("{00000000-0000-0000-0000-00000000DEAD}"),
                                          MorvelDefault::BearingAnalysis, QStringLiteral("gone"));
    // The check is called directly, without a frame. It returns true because it dropped an entry:
    // two go in and one stays. The second call below finds nothing to drop and returns false.
    EXPECT_TRUE(post->CheckExistingPostProcExeResults());
    ASSERT_EQ(post->PostProcExeResults()->Count(), 1);
    EXPECT_EQ(post->PostProcExeResults()->ResultAt(0)->ResultAnalysisGUID(), results[0]);
    EXPECT_FALSE(post->CheckExistingPostProcExeResults());
}

TEST_F(ExecuteFrameTest, AResultIsReadOnlyWithoutUnitSystemCountOrRun)
{
    Prepare();
    // Saved with 2, the object is a result and not a generator, which the IsGenerator check after
    // loading confirms. No analysis has to run for this test.
    SaveObject<TYClass_MorvelO_AnalyseExecute>("Y1GRANLY", 2,
                                               [](TYClass_QuarvoObject&, TYClass_MorvelO_AnalyseExecute& r) {
                                                   r.SetName(QStringLiteral("Run"));
                                                   // Name and tree name differ on purpose: the edit of
                                                   // a result must show "Run / phi 30", not "Run".
                                                   r.SetTreeName(QStringLiteral("Run / phi 30"));
                                               });
    TYClass_MorvelO_AnalyseExecute* result = nullptr;
    auto object = Load(LastLocID, "Y1GRANLY", &result);
    ASSERT_NE(result, nullptr);
    ASSERT_FALSE(result->IsGenerator());
    auto frame = Bind(result);
    EXPECT_EQ(frame->Edit_Name->text(), QStringLiteral("Run / phi 30"));
    EXPECT_TRUE(frame->Edit_Name->isReadOnly());
    EXPECT_TRUE(frame->CBUnitSystem->isHidden());
    EXPECT_TRUE(frame->LBUnitSystem->isHidden());
    EXPECT_TRUE(frame->LBVarCount->isHidden());
    EXPECT_TRUE(frame->Panel_Run->isHidden());
    // Besides being hidden the panel has no height, so it leaves no gap among the stacked panels.
    EXPECT_EQ(frame->Panel_Run->height(), 0);
    // The comment moved up into the unit system's row.
    EXPECT_LT(frame->LBComment->y(), frame->Edit_Name->y() + 2 * frame->Edit_Name->height());
}

// The considered results and a result type need no database.
class ResultFramesTest : public TGeotechFramesPlainFixture {};

TEST_F(ResultFramesTest, TheResultsListByAnalysisTypeAndDeleteTheSelectedAfterYes)
{
    SetQuarvoDialogs(&Dialogs);
    auto e = TY_Quarvo::CreateRoot<TYClass_MorvelO_AnalyseExecute>();
    TYClass_MorvelO_Analyse_ExeResults* results = e->PostProcExeResults();
    results->AddResult(QStringLiteral("{R1}"), MorvelDefault::BearingAnalysis,
                       QStringLiteral("Strip / phi 25"));
    // No analysis has this GUID, so the result cannot be grouped under a type and stands at the
    // top level under its own name.
    results->AddResult(QStringLiteral("{R2}"), QStringLiteral("{GONE}"), QStringLiteral("Orphan"));
    results->AddResult(QStringLiteral("{R3}"), MorvelDefault::BearingAnalysis,
                       QStringLiteral("Strip / phi 30"));
    TYFRM_MorvelO_Analyse_ExeResults frame;
    frame.SetPropertyClassObject(results, nullptr);
    frame.SetupEdits();
    QTreeWidget* tree = frame.TLResults;
    // Three results give two top-level items: the bearing type with R1 and R3 below it, and the
    // orphan R2.
    ASSERT_EQ(tree->topLevelItemCount(), 2);
    EXPECT_EQ(tree->topLevelItem(0)->text(0), QStringLiteral("Bearing resistance (EN 1997-1 Annex D)"));
    EXPECT_EQ(tree->topLevelItem(0)->childCount(), 2);
    EXPECT_EQ(tree->topLevelItem(1)->text(0), QStringLiteral("Orphan"));
    EXPECT_FALSE(frame.SB_Delete->isEnabled());
    // The type's node holds no result: it alone enables nothing.
    tree->topLevelItem(0)->setSelected(true);
    EXPECT_FALSE(frame.SB_Delete->isEnabled());
    // child(1) is R3, the second bearing result added. R2 lies between them in the list but not
    // under this node.
    tree->topLevelItem(0)->child(1)->setSelected(true);
    EXPECT_TRUE(frame.SB_Delete->isEnabled());
    Dialogs.Answer = mrNo;
    frame.SB_Delete->click();
    EXPECT_EQ(results->Count(), 3);
    // Selected again, so the second click does not depend on the selection outliving the declined
    // deletion.
    tree->topLevelItem(0)->child(1)->setSelected(true);
    Dialogs.Answer = mrYes;
    frame.SB_Delete->click();
    EXPECT_EQ(Dialogs.Texts.last(), QStringLiteral("Delete?"));
    ASSERT_EQ(results->Count(), 2);
    // The count alone would not tell which result went; R3 has to be the missing one.
    EXPECT_EQ(results->FindResult(QStringLiteral("{R3}")), nullptr);
    SetQuarvoDialogs(nullptr);
}

TEST_F(ResultFramesTest, AResultTypeChoosesItsAnalysisAndItsLimits)
{
    // The new analysis joins the configuration's own list, so it is counted among the choices of
    // the combo box below.
    TYClass_Morvel_Analyse* post = Config->Morvel_Analyses()->AddAnalyse();
    post->SetName(QStringLiteral("Summary"));
    TYClass_Morvel_Analyse_ExeResultType* type = post->ExeResultTypes()->AddResultType();
    type->SetResultAnalysisTypeGUID(MorvelDefault::SettlementAnalysis);
    type->SetMaxSelectedResults(4);
    TYFRM_Morvel_Analyse_ExeResultType frame;
    frame.SetPropertyClassObject(type, nullptr);
    frame.SetupEdits();
    // Compared with the configuration's count and not a fixed number, so the test holds when the
    // default analyses change.
    EXPECT_EQ(frame.CbxAnalysisTypes->count(), Config->Morvel_Analyses()->Count());
    EXPECT_TRUE(frame.CbxAnalysisTypes->currentText().startsWith(QLatin1String("Settlement")));
    EXPECT_EQ(frame.EDMax->IntValue(), 4);
    // The upper bound of the minimum's edit does not follow the type's maximum, which is 4 at this
    // point.
    EXPECT_EQ(frame.EDMin->MaxValue(), 10000);
    frame.CbxAnalysisTypes->setCurrentIndex(0);
    // Like textEdited, activated comes from a user's choice and not from setCurrentIndex, so it is
    // emitted by hand. Index 0 must then write the GUID of the bearing analysis, replacing
    // settlement.
    emit frame.CbxAnalysisTypes->activated(0);
    EXPECT_EQ(type->ResultAnalysisTypeGUID(), MorvelDefault::BearingAnalysis);
    frame.EDMin->SetValue(2);
    // The handler is called directly after the value is set, so the check covers the step that
    // carries the edit's value into the type.
    frame.EDMinChange();
    EXPECT_EQ(type->MinSelectedResults(), 2);
}

}  // namespace
