// A user's road through the editor's dialogs in the program's main window on
// the demo database: Demo 1's groundwater page in edit mode, the input
// options opened and closed, then several records from an interval file of
// offsets 0/15/60 named A/B/C up to B from 1 March 08:00, read back by a
// second connection. Under Xvfb (CTest quarvo_uimeasurements_screenshots)
// the dialogs are left as <build>/screenshots/measurement-input-options.png
// and measurement-add-records.png.
#include "ui/measurements/MeasurementEditorTestSupport.h"

#include "ui/framework/controls/TQuarvoTreeView.h"
#include "ui/framework/controls/testsupport/WidgetTestSupport.h"
#include "ui/measurements/editor/TMES_EditorDialogs.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QLineEdit>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimeEdit>
#include <QTreeWidget>

using namespace MesEditorTest;

namespace {

class MeasurementScreenshotsDialogs : public MesEditorScreenshotFixture {
protected:
    void TearDown() override
    {
        MesEditorDialogRunner = nullptr;
        MesEditorScreenshotFixture::TearDown();
    }
    TMES_Editor* OpenByEnter()
    {
        TYOMDB_MesPoint* point = MesPoint(QStringLiteral("Demo 1"));
        EXPECT_NE(point, nullptr);
        if (!point) return nullptr;
        TQuarvoTreeView* tree = OM->DB_TreeView;
        auto* item = static_cast<QTreeWidgetItem*>(point->TreeViewUI_TreeNode());
        tree->setCurrentItem(item);
        tree->scrollToItem(item);
        tree->setFocus();
        QTest::keyClick(tree, Qt::Key_Return);
        Turn();
        return dynamic_cast<TMES_Editor*>(Handler->Methods().FindMethodForm(CWT_MESEditor));
    }
    static void ClickButton(TMES_Editor& E, qint32 Tag)
    {
        TQuarvoSpeedButton* button = E.Button(Tag);
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->isVisible() && button->isEnabled()) << Tag;
        QTest::mouseClick(button, Qt::LeftButton);
        Turn();
    }
    // The dialog shown over the main window and saved, when screenshots are made.
    static void Shoot(QDialog& D, const char* Name)
    {
        if (WidgetTest::ScreenshotFolder().isEmpty()) return;
        D.adjustSize();
        WidgetTest::SaveScreenshot(&D, QString::fromLatin1(Name));
    }
    QTemporaryDir Folder;
};

}  // namespace

TEST_F(MeasurementScreenshotsDialogs, TheInputOptionsAndSeveralRecordsFromAnIntervalFile)
{
    TMES_Editor* e = OpenByEnter();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(Rows(*e), 24);
    ClickButton(*e, 102);
    ASSERT_TRUE(e->IsInEditMode());

    bool shown = false;
    MesEditorDialogRunner = [&](QDialog& D) {
        auto& options = static_cast<TDlg_MesEdit_InputOptions&>(D);
        shown = true;
        EXPECT_TRUE(options.Pages->isTabVisible(2)) << "the groundwater page has the time range controller";
        options.Pages->setCurrentIndex(1);
        options.Edt_Color3->setText(QStringLiteral("wlevel < 100"));
        Shoot(D, "measurement-input-options");
        options.reject();
        return false;
    };
    ClickButton(*e, 1077);
    EXPECT_TRUE(shown);
    EXPECT_EQ(Rows(*e), 24) << "Cancel changes nothing";

    const QString file = Folder.path() + QStringLiteral("/intervals.txt");
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("0;A\r\n15;B\r\n60;C\r\n");
    }
    MesEditorDialogRunner = [&](QDialog& D) {
        auto& add = static_cast<TDlgAddRecords&>(D);
        if (!add.LoadIntervalFile(file)) return false;
        add.CmB_IntervalNames->setCurrentIndex(1);
        add.MEdDatum->setDate(QDate(2026, 3, 1));
        add.MEdUhrzeit->setTime(QTime(8, 0));
        Shoot(D, "measurement-add-records");
        return add.TryAccept();
    };
    ClickButton(*e, 147);
    EXPECT_EQ(Dialogs.Count(QStringLiteral("2 data records were created.")), 1);
    EXPECT_EQ(Rows(*e), 26);
    const auto names = Stored(QuarvoDemoWaterLevelType, QString(), QStringLiteral("SMPNAME"));
    EXPECT_EQ(names.size(), 26u);
    int added = 0;
    for (const auto& [smpid, record] : names)
        if (record.Level == QStringLiteral("A") || record.Level == QStringLiteral("B")) ++added;
    EXPECT_EQ(added, 2);
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join(u'\n').toStdString();
}
