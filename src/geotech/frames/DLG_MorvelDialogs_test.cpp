// The two dialogs over a project on SQLite: the choice of earlier results
// (listed under their generator and analysis type, checked again on the
// next opening, OK only while one is checked, the check against the
// definition's limits), and the foundation template (only active classes,
// project foundations of a known type, OK copies the template, Cancel
// leaves it).
#include "geotech/frames/DLG_MorvelSelectAnalysisResults.h"
#include "geotech/frames/DLG_SelectMorvelTemplate.h"

#include "geotech/frames/GeotechFramesDatabaseSupport.h"
#include "geotech/kernel/TQuarvoAnalyseExecution.h"
#include "geotech/model/TYClass_MorvelO_ExeResults.h"
#include "geotech/model/TYClass_Morvel_FoundationTypes.h"

#include <QPushButton>
#include <QTreeWidget>

namespace {

using namespace GeotechFramesTest;

class MorvelDialogsTest : public TGeotechDatabaseFixture {
protected:
    // Three results of the bearing analysis in the project.
    TYClass_MorvelO_AnalyseExecute* RunOnce()
    {
        TYClass_MorvelO_AnalyseExecute* e = MakeRun(QStringLiteral(QUARVO_GEOTECH_KERNEL_TEST));
        TAnalyseExecutionUi ui;
        const TAnalyseExecutionResult r = ExecuteAnalyse(*db, *Access, *GeneratorObject, *e, {}, ui);
        EXPECT_TRUE(r.Completed) << r.Message.toStdString();
        return e;
    }
    // A post-processing definition needing one or two bearing results.
    TYClass_Morvel_Analyse* PostDefinition()
    {
        TYClass_Morvel_Analyse* post = Config->Morvel_Analyses()->AddAnalyse();
        post->SetName(QStringLiteral("Summary"));
        post->SetAnalysisProcessType(ganltp_postprocessing);
        TYClass_Morvel_Analyse_ExeResultType* t = post->ExeResultTypes()->AddResultType();
        t->SetResultAnalysisTypeGUID(MorvelDefault::BearingAnalysis);
        t->SetMinSelectedResults(1);
        t->SetMaxSelectedResults(2);
        return post;
    }
    static QPushButton* OK(const QWidget& Dialog)
    {
        return Dialog.findChild<QPushButton*>(QStringLiteral("BtOK"));
    }
};

TEST_F(MorvelDialogsTest, ResultsAreChosenCheckedAgainOnReopeningAndCheckedAgainstTheLimits)
{
    RunOnce();
    TYClass_Morvel_Analyse* definition = PostDefinition();
    auto post = TY_Quarvo::CreateRoot<TYClass_MorvelO_AnalyseExecute>();
    post->MorvelO_Analyses()->AddAnalyse(definition);
    {
        TDlgMorvelSelectAnalysisResults dialog(*db, Project, *post);
        dialog.FillTree();
        const QList<QTreeWidgetItem*> leaves = dialog.ResultItems();
        ASSERT_EQ(leaves.size(), 3);
        // Database, project, generator, analysis type, result.
        const QTreeWidgetItem* type = leaves.at(0)->parent();
        EXPECT_EQ(type->text(0), QStringLiteral("Bearing resistance (EN 1997-1 Annex D)"));
        EXPECT_EQ(type->parent()->text(0), QStringLiteral("Bearing run"));
        EXPECT_EQ(type->parent()->parent()->text(0), QStringLiteral("Site"));
        EXPECT_TRUE(type->parent()->parent()->isExpanded());
        EXPECT_FALSE(OK(dialog)->isEnabled());
        for (QTreeWidgetItem* leaf : leaves)
            leaf->setCheckState(0, Qt::Checked);
        EXPECT_TRUE(OK(dialog)->isEnabled());
        OK(dialog)->click();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    }
    ASSERT_EQ(post->PostProcExeResults()->Count(), 3);
    QString message;
    EXPECT_FALSE(post->PostProcExeResults()->HasNeededResultObjects(definition, message));
    EXPECT_TRUE(
        message.contains(QLatin1String("Bearing resistance (EN 1997-1 Annex D): \nMin: 1  -  Max: 2")));
    {
        TDlgMorvelSelectAnalysisResults dialog(*db, Project, *post);
        dialog.FillTree();
        const QList<QTreeWidgetItem*> leaves = dialog.ResultItems();
        ASSERT_EQ(leaves.size(), 3);
        for (const QTreeWidgetItem* leaf : leaves)
            EXPECT_EQ(leaf->checkState(0), Qt::Checked);
        leaves.at(1)->setCheckState(0, Qt::Unchecked);
        OK(dialog)->click();
    }
    EXPECT_EQ(post->PostProcExeResults()->Count(), 2);
    EXPECT_TRUE(post->PostProcExeResults()->HasNeededResultObjects(definition, message));
}

// Without post-processing analyses every analysis result of a generator is
// offered, and only those: their ground-model and action results are not.
TEST_F(MorvelDialogsTest, WithoutTypesOnlyTheGeneratorsAnalysisResultsAreListed)
{
    RunOnce();
    auto post = TY_Quarvo::CreateRoot<TYClass_MorvelO_AnalyseExecute>();
    TDlgMorvelSelectAnalysisResults dialog(*db, Project, *post);
    dialog.FillTree();
    EXPECT_EQ(dialog.ResultItems().size(), 3);
}

TEST_F(MorvelDialogsTest, TheTemplateDialogOffersActiveClassesAndKnownProjectFoundations)
{
    Prepare();
    auto* inactive =
        Config->Morvel_FoundationClasses()->AddClassToCollection<TYClass_Morvel_FoundationClass>();
    inactive->SetName(QStringLiteral("Offshore"));
    inactive->SetIsActive(false);
    inactive->FoundationTypes()->AddClassToCollection<TYClass_Morvel_FoundationType>()->SetName(
        QStringLiteral("Jacket"));
    SaveObject<TYClass_MorvelO_Foundation>("Y1GRACTN", 1,
                                           [](TYClass_QuarvoObject&, TYClass_MorvelO_Foundation& f) {
                                               f.SetName(QStringLiteral("Site strip"));
                                               f.SetFoundationTypeGUID(MorvelDefault::Strip);
                                           });
    SaveObject<TYClass_MorvelO_Foundation>(
        "Y1GRACTN", 1, [](TYClass_QuarvoObject&, TYClass_MorvelO_Foundation& f) {
            f.SetName(QStringLiteral("Lost type"));
            f.SetFoundationTypeGUID(QStringLiteral("{00000000-0000-0000-0000-0000000000EE}"));
        });
    TDlgSelectMorvelTemplate dialog(db.get(), Project, QStringLiteral("y1gractn"));
    dialog.FillTree();
    QStringList shown;
    for (QTreeWidgetItemIterator it(dialog.TVTemplates); *it; ++it)
        shown << (*it)->text(0);
    EXPECT_FALSE(shown.contains(QStringLiteral("Offshore")));
    EXPECT_FALSE(shown.contains(QStringLiteral("Jacket")));
    EXPECT_TRUE(shown.contains(QStringLiteral("Site strip")));
    EXPECT_FALSE(shown.contains(QStringLiteral("Lost type")));
    // The project's foundation comes after the configured ones of its type.
    QTreeWidgetItem* projectStrip =
        dialog.TVTemplates->findItems(QStringLiteral("Site strip"), Qt::MatchRecursive).value(0);
    ASSERT_NE(projectStrip, nullptr);
    EXPECT_EQ(projectStrip->parent()->indexOfChild(projectStrip), projectStrip->parent()->childCount() - 1);
    // The working copy leaves the configuration as it was.
    const TYClass_MorvelO_Foundations* configured =
        Config->FindFoundationType(MorvelDefault::Strip)->PreDefinedFoundations();
    for (int i = 0; i < configured->Count(); ++i)
        EXPECT_NE(configured->FoundationAt(i)->Name(), QStringLiteral("Site strip"));
    // OK only on a foundation.
    dialog.TVTemplates->setCurrentItem(projectStrip->parent());
    EXPECT_FALSE(dialog.BtOK->isEnabled());
    dialog.TVTemplates->setCurrentItem(projectStrip);
    EXPECT_TRUE(dialog.BtOK->isEnabled());
    dialog.BTCancel->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_NE(Config->FoundationTemplate()->Name(), QStringLiteral("Site strip"));
    dialog.BtOK->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(Config->FoundationTemplate()->Name(), QStringLiteral("Site strip"));

    // Any other object type: nothing listed, nothing to confirm.
    TDlgSelectMorvelTemplate other(db.get(), Project, QStringLiteral("Y1GRGRM"));
    other.FillTree();
    EXPECT_EQ(other.TVTemplates->topLevelItemCount(), 0);
    EXPECT_FALSE(other.BtOK->isEnabled());
}

}  // namespace
