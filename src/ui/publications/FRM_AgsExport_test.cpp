// The AGS export frame: the TRAN row in its grid, the version from the
// configuration's name, the group check list and the check before the run.
// The screenshot run writes screenshots/ags-export-frame.png.
#include "ui/publications/FRM_AgsExport.h"

#include "core/TY_RegistryValues.h"
#include "data/tables/records/TY_Record.h"
#include "model/exports/AgsExportTestSupport.h"
#include "ui/framework/controls/testsupport/WidgetTestSupport.h"
#include "ui/framework/edits/TQuarvoEdit.h"
#include "ui/framework/grid/TQuarvoCxGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QTableView>
#include <QTest>
#include <QTreeWidget>

using namespace AgsExportTest;

namespace {

// Every frame made here reports its refusals into Refusals, so a test can check both how many runs
// were refused and the text of each refusal.
class AgsExportFrame : public AgsExportFixture {
protected:
    // The descriptor, the description types and the refusal hook are set before
    // SetPropertyClassObject and SetupEdits, because SetupEdits fills the combo box from what is
    // there by then.
    std::unique_ptr<TYFRM_PublicationMethodExportAGS> MakeFrame(TYClass_PublicationMethodExportAGS& M)
    {
        auto frame = std::make_unique<TYFRM_PublicationMethodExportAGS>();
        frame->GroundDescriptionDescriptor = QStringLiteral("UGLT");
        frame->DescriptionTypes = {{QStringLiteral("Field log"), QStringLiteral("$FIELD$")}};
        // With this hook set, a refused run adds its text to the list instead of opening a box
        // that would wait for a click.
        frame->ShowRefusal = [this](const QString& Text) { Refusals.append(Text); };
        frame->SetPropertyClassObject(&M, nullptr);
        frame->SetupEdits();
        return frame;
    }
    QStringList Refusals;
};

TEST_F(AgsExportFrame, TheGridShowsTheTRANRowAndTheVersionFollowsTheFile)
{
    TYClass_PublicationMethodExportAGS& m = MakeMethod(Query);
    auto frame = MakeFrame(m);
    ASSERT_NE(frame->Grid, nullptr);
    // The fixed entry "First borehole log" plus the one type named in MakeFrame.
    EXPECT_EQ(frame->ddl_DescriptionTypes->count(), 2);
    EXPECT_TRUE(frame->CBSingleFiles->isEnabled());
    QTableView* table = frame->Grid->QuarvoRootLevelView()->TableView();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->model()->rowCount(), 1);
    // The row is edited in place.
    bool editable = false;
    // The flags are or-ed over the columns, so one editable cell is enough.
    for (int c = 0; c < table->model()->columnCount(); ++c)
        editable |= bool(table->model()->flags(table->model()->index(0, c)) & Qt::ItemIsEditable);
    EXPECT_TRUE(editable);
    // The grid takes no second TRAN row: the call gives null and the table stays at one record.
    EXPECT_EQ(frame->Grid->QuarvoRootLevelView()->AddNewRecord(true), nullptr);
    EXPECT_EQ(m.TRANTable()->GetRecordCount(), 1);
    // Setting the text triggers the same change handling as typing; the ending 4-1 becomes version
    // 4.1, while the method keeps the full path.
    frame->Edit_AGSConfigFile->setText(Dir.filePath(QStringLiteral("AGSExport_4-1.AED")));
    EXPECT_EQ(m.AGSVersion(), QStringLiteral("4.1"));
    EXPECT_EQ(m.UsedConfigFile, Dir.filePath(QStringLiteral("AGSExport_4-1.AED")));
    frame->Edit_AGSConfigFile->setText(Dir.filePath(QStringLiteral("AGSExport_4-0.AED")));
    EXPECT_EQ(m.AGSVersion(), QStringLiteral("4.0"));
    // Another name leaves the version as it is.
    frame->Edit_AGSConfigFile->setText(Dir.filePath(QStringLiteral("Mine_4-1.AED")));
    // The ending 4-1 alone is not enough: the version is still the 4.0 of the file set before.
    EXPECT_EQ(m.AGSVersion(), QStringLiteral("4.0"));
}

TEST_F(AgsExportFrame, TheGroupListTicksEveryGroupAndUntickingLeavesItOut)
{
    TYClass_PublicationMethodExportAGS& m = MakeMethod(Query);
    auto frame = MakeFrame(m);
    // The frame is never shown here, so isVisible() would be false throughout; isVisibleTo() tells
    // whether the panel would appear with the frame.
    EXPECT_FALSE(frame->pan_Tree->isVisibleTo(frame.get()));
    frame->cbx_UseBlockList->setChecked(true);
    EXPECT_TRUE(m.UseBlockList);
    EXPECT_TRUE(frame->pan_Tree->isVisibleTo(frame.get()));
    ASSERT_EQ(frame->GroupTree->topLevelItemCount(), 8);
    // value(0) gives null when no group matches, hence the assertion before the item is used.
    QTreeWidgetItem* loca = frame->GroupTree->findItems(QStringLiteral("LOCA"), Qt::MatchExactly).value(0);
    ASSERT_NE(loca, nullptr);
    EXPECT_EQ(loca->checkState(0), Qt::Checked);
    loca->setCheckState(0, Qt::Unchecked);
    EXPECT_FALSE(m.IsGroupSelected(QStringLiteral("LOCA")));
    loca->setCheckState(0, Qt::Checked);
    EXPECT_TRUE(m.IsGroupSelected(QStringLiteral("LOCA")));
}

TEST_F(AgsExportFrame, TheRunNeedsTheRequiredTRANFieldsAndATarget)
{
    TYClass_PublicationMethodExportAGS& m = MakeMethod(Query);
    auto frame = MakeFrame(m);
    m.TRANRecord()->SetValue(6, QString());  // TRAN_RECV is required
    bool can = true;
    frame->BeforeExecute(can);
    EXPECT_FALSE(can);
    // An assertion, because Refusals[0] below must exist.
    ASSERT_EQ(Refusals.size(), 1);
    EXPECT_TRUE(Refusals[0].contains(QStringLiteral("TRAN_RECV")));

    m.TRANRecord()->SetValue(6, QStringLiteral("Consultant"));
    // A dialog closed without a file stops the run and also sets Cancel on the method.
    frame->SelectTargetFile = [](QString&) { return false; };
    frame->BeforeExecute(can);
    EXPECT_FALSE(can);
    EXPECT_TRUE(m.Cancel);

    const QString target = OutDir + QStringLiteral("chosen.ags");
    frame->SelectTargetFile = [&](QString& File) {
        File = target;
        return true;
    };
    // Index 1 is the first entry behind "First borehole log", so its macro is joined to the
    // descriptor with a colon: UGLT:$FIELD$.
    frame->ddl_DescriptionTypes->setCurrentIndex(1);
    // The flag comes in as false from the run before, so the true below shows that BeforeExecute
    // sets it and does not merely lower it.
    frame->BeforeExecute(can);
    EXPECT_TRUE(can);
    EXPECT_EQ(m.ExportFileName, target);
    EXPECT_EQ(m.DescriptionTypeDesc, QStringLiteral("UGLT:$FIELD$"));
    // An accepted run also stores the configuration file in the registry values.
    EXPECT_EQ(QuarvoRegReadString(QStringLiteral("ChildWindows"), QStringLiteral("AGSExport"),
                                  QStringLiteral("LastUsedConfig"))
                  .value_or(QString()),
              m.UsedConfigFile);
}

class AgsExportScreenshots : public AgsExportFrame {};

TEST_F(AgsExportScreenshots, TheFrameWithTheTRANRowAndTheGroupList)
{
    if (WidgetTest::ScreenshotFolder().isEmpty()) GTEST_SKIP() << "only in the screenshot run";
    TYClass_PublicationMethodExportAGS& m = MakeMethod(Query);
    TRAN(4, "Boreholes of the ring road");
    auto frame = MakeFrame(m);
    frame->cbx_UseBlockList->setChecked(true);
    frame->GroupTree->findItems(QStringLiteral("DETL"), Qt::MatchExactly)
        .value(0)
        ->setCheckState(0, Qt::Unchecked);
    frame->resize(460, 560);
    frame->show();
    // Runs the event loop for 100 ms so that the window is laid out and painted before the picture
    // is taken.
    QTest::qWait(100);
    WidgetTest::SaveScreenshot(frame.get(), QStringLiteral("ags-export-frame"));
}

}  // namespace
