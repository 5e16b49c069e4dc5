/*
 * Checks the dialog in two ways: by reading the controls of a dialog that is never shown, and by
 * running ExecuteADCSubParams with a callback that acts on the modal window. A last test saves a
 * picture where a screenshot folder is set.
 */
#include "ui/documents/TDlg_ADCSubParams.h"

#include "ui/framework/controls/testsupport/WidgetTestSupport.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace {

TEST(DocumentEnclosedObjects, TheOwnersKindFixesTheLevelsOffered)
{
    struct Row {
        TADC_TreeEntryType Kind;
        bool Checked[3];
        bool Enabled[3];
    };
    const Row rows[] = {
        {AdcTet_Database, {true, true, true}, {false, true, true}},
        {AdcTet_Project, {false, true, true}, {false, false, true}},
        {AdcTet_Location, {false, false, true}, {false, false, false}},
        {AdcTet_InvId, {false, false, true}, {false, false, false}},
    };
    // Nothing is shown in this loop, so the states come from the SetLevels call in the
    // constructor. The kind and box index are printed on a mismatch to tell which row failed.
    for (const Row& r : rows) {
        TDlg_ADCSubParams dialog(r.Kind);
        QCheckBox* boxes[3] = {dialog.CB1, dialog.CB2, dialog.CB3};
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(boxes[i]->isChecked(), r.Checked[i]) << int(r.Kind) << " " << i;
            EXPECT_EQ(boxes[i]->isEnabled(), r.Enabled[i]) << int(r.Kind) << " " << i;
        }
        // The radio choice does not depend on the kind, so it is expected in each row.
        EXPECT_TRUE(dialog.RB1->isChecked());
    }
}

TEST(DocumentEnclosedObjects, OkGivesTheChoicesAndCancelNone)
{
    bool projects = false, objects = false, points = false, all = false;
    WidgetTest::WhenModal([](QWidget* Modal) {
        auto* dialog = qobject_cast<TDlg_ADCSubParams*>(Modal);
        ASSERT_NE(dialog, nullptr);
        // The box is changed on the running dialog, after showEvent has set the levels; a change
        // made earlier would be overwritten. CB1 and CB3 are left alone, so they must come back
        // true as the database kind set them.
        dialog->CB2->setChecked(false);
        dialog->RB2->setChecked(true);
        dialog->accept();
    });
    ASSERT_TRUE(ExecuteADCSubParams(AdcTet_Database, QPoint(300, 300), projects, objects, points, all));
    EXPECT_TRUE(projects);
    EXPECT_FALSE(objects);
    EXPECT_TRUE(points);
    EXPECT_TRUE(all);
    // The second run ends in reject, and only the return value is looked at.
    WidgetTest::WhenModal([](QWidget* Modal) { qobject_cast<QDialog*>(Modal)->reject(); });
    EXPECT_FALSE(ExecuteADCSubParams(AdcTet_Project, QPoint(300, 300), projects, objects, points, all));
}

TEST(DocumentManagerScreenshotsEnclosed, TheDialogOfALocation)
{
    if (WidgetTest::ScreenshotFolder().isEmpty()) GTEST_SKIP() << "SKIPPED: screenshots are taken under Xvfb";
    TDlg_ADCSubParams dialog(AdcTet_Database);
    WidgetTest::SaveScreenshot(&dialog, QStringLiteral("document-enclosed-objects"));
}

}  // namespace
