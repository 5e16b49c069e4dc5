// A user's road through the import wizard in the program's main window on
// the demo database: the levels query with Demo 1's measuring point
// selected, the import started as the tree starts it (a modal window driven
// from a 0-ms timer), the laboratory file read, "Well 1" linked to Demo 1 by
// double click and the parameters automatically, the preview, the import
// confirmed, the protocol, and the editor showing the new records; the
// import of a long file cancelled from the progress window and done again;
// the automatic import through code 45. Under Xvfb (CTest
// quarvo_uimeasurements_import_screenshots) the preview and the protocol are
// left as <build>/screenshots/measurement-import-preview.png and
// measurement-import-protocol.png; the update of the demo objects' general
// data by name as measurement-import-object-links.png and
// measurement-import-general-data.png.
#include "ui/measurements/import/MeasurementImportTestSupport.h"

#include "foundation/helpers/Quarvo_MainMessages.h"
#include "ui/framework/controls/TQuarvoTreeView.h"
#include "ui/framework/controls/TYAction.h"
#include "ui/framework/controls/testsupport/WidgetTestSupport.h"
#include "ui/framework/grid/TQuarvoCxGrid.h"
#include "ui/main/Quarvo_MainCodes.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QPushButton>
#include <QTableView>
#include <QTextStream>
#include <QTimer>

using namespace MesImportTest;

namespace {

// Runs each wizard step inside the wizard's real modal loop: RunWizardOn queues the step on a
// timer, ShowQuarvoMethod blocks in exec, and the step works on the open window until the cancel
// button closes it. LinkAndEnter takes a step from an unread file to the filled execute page. From
// there a test reads the counters, queues its answer in Dialogs, confirms and reads the protocol.
// The three tests that import take StoredTW1 before the run and compare it afterwards, so success
// is judged by what a second connection reads, not by what the wizard displays.
class MeasurementImportScreenshots : public MesImportFixture {
protected:
    // SetUp shows OM, RunWizardOn hangs its timer on it and the code 45 test sends it messages, so
    // these tests cannot do without the main window.
    bool WithMainWindow() const override { return true; }
    void SetUp() override
    {
        MesImportFixture::SetUp();
        // A failed ASSERT in the base SetUp returns only from that method, so it is asked for here
        // before Handler and OM are used.
        if (HasFatalFailure()) return;
        // exec blocks until the form closes and runs a nested event loop meanwhile; RunWizardOn
        // relies on both.
        Handler->ModalRunner = [](TQuarvoMethodForm& F) { return F.exec(); };
        OM->setGeometry(20, 20, 1260, 760);
        OM->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(OM.get()));
    }
    // The wizard started on the levels query as the tree starts it; AStep
    // runs inside its modal loop, then the window is closed.
    void RunWizard(const std::function<void(TMeth_Import_MeasurementData&)>& AStep)
    {
        RunWizardOn(LevelsQuery(), CWT_ImportMeasurementData, AStep);
    }
    // Returns after the wizard has closed again, so callers can check the stored data right behind
    // the call.
    void RunWizardOn(TYOM_Elementar* ANode, TMethodIdent AIdent,
                     const std::function<void(TMeth_Import_MeasurementData&)>& AStep)
    {
        TYOM_Elementar* query = ANode;
        ASSERT_NE(query, nullptr);
        bool ran = false;
        // Queued before ShowQuarvoMethod because that call does not return while the wizard is
        // open. With 0 ms the step fires as soon as the modal loop handles events.
        QTimer::singleShot(0, OM.get(), [&] {
            // The cast gives null when no modal window is open or it is of another type; the step
            // is then skipped and ran stays false.
            auto* w = dynamic_cast<TMeth_Import_MeasurementData*>(QApplication::activeModalWidget());
            EXPECT_NE(w, nullptr) << "the wizard is the modal window";
            if (w) {
                AStep(*w);
                // An ASSERT that fails in AStep leaves only the step's own lambda, so this line
                // and the click are still reached. ran therefore says that the step was started,
                // not that it succeeded.
                ran = true;
                // Without this click exec would go on waiting and the test would hang.
                w->ButtonCancel->click();
            }
        });
        Handler->ShowQuarvoMethod(AIdent, -1, QPoint(40, 40), ewpt_TopLeft, query, nullptr, nullptr);
        EXPECT_TRUE(ran);
        EXPECT_EQ(Handler->Methods().FindMethodForm(AIdent), nullptr) << "closed";
    }
    // The file read, Well 1 linked to Demo 1 by a double click, the
    // parameters automatically, the import page entered.
    void LinkAndEnter(TMeth_Import_MeasurementData& W, const QString& AFile)
    {
        ASSERT_TRUE(W.ImportFilePreview()->OpenSource(AFile, QStringLiteral(";"), true));
        // The day comes first, as LongFile writes it: 02/01/2024 is 2 January. The change handler
        // is called by hand after the format is set.
        W.ImportFilePreview()->SetDateFormat(QStringLiteral("DD/MM/YYYY"));
        W.DataSource_OnDateFormatChange();
        QTest::mouseClick(W.TB_MesPointLink, Qt::LeftButton);
        Turn();
        // The double click further down links the file's point to the object current in this list,
        // so Demo 1 is selected first.
        ASSERT_TRUE(Select(W.MesPointListDB(), QStringLiteral("Demo 1")));
        QTreeWidget* list = W.MesPointListData();
        ASSERT_TRUE(Select(list, QStringLiteral("Well 1")));
        // visualItemRect answers in viewport coordinates, which is why the clicks go to viewport()
        // and not to the tree widget itself.
        const QPoint at = list->visualItemRect(list->currentItem()).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
        ASSERT_EQ(W.MesImport()->MesPointLink()->LinkCount(), 1);
        QTest::mouseClick(W.TB_ParameterLink, Qt::LeftButton);
        // The data type is chosen before the automatic linking, which has to match the file's
        // columns with the fields of TW1.
        ChooseDataType(W, QStringLiteral("TW1"));
        W.BTParameterAuto->click();
        // The date column by hand: its name is not the field's.
        ASSERT_TRUE(SelectKey(W.ParameterListDB(), QStringLiteral("SMPDATE")));
        QTreeWidget* columns = W.ParameterListData();
        ASSERT_TRUE(Select(columns, QStringLiteral("DATE")));
        const QPoint date = columns->visualItemRect(columns->currentItem()).center();
        QTest::mouseClick(columns->viewport(), Qt::LeftButton, {}, date);
        QTest::mouseDClick(columns->viewport(), Qt::LeftButton, {}, date);
        // Asked from the file's side: the column DATE must lead to the field SMPDATE, which proves
        // that the double click linked this very pair.
        ASSERT_EQ(W.MesImport()->ParameterLink()->GetDatabaseFieldName(QStringLiteral("DATE")),
                  QStringLiteral("SMPDATE"));
        // Entering the execute page builds the preview, so the counters can be read once this
        // click and the pending events are done.
        QTest::mouseClick(W.TB_Execute, Qt::LeftButton);
        Turn();
    }
    // Compares the key kept under Qt::UserRole, where Select compares the displayed text. Without
    // a match the current item stays as it was and the answer is false.
    static bool SelectKey(QTreeWidget* AList, const QString& AKey)
    {
        for (int i = 0; i < AList->topLevelItemCount(); ++i)
            if (AList->topLevelItem(i)->data(0, Qt::UserRole).toString() == AKey) {
                AList->setCurrentItem(AList->topLevelItem(i));
                return true;
            }
        return false;
    }
    // Writes ARows records for Well 1, one per day from 1 January 2024. Row 13, for example, reads
    // 14/01/2024;7,3;13;row 13. The dates start over after 3000 rows, so a file of up to 3000 rows
    // has no date twice.
    QString LongFile(int ARows)
    {
        const QString path = ImportFolder + QStringLiteral("/long.csv");
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        // Declared after the file, the stream is destroyed first and flushes into the still open
        // file; the file is complete when the path is returned.
        QTextStream out(&f);
        out << "POINT;DATE;PH;COND;NOTE\r\n";
        const QDate start(2024, 1, 1);
        for (int i = 0; i < ARows; ++i)
            out << "Well 1;" << start.addDays(i % 3000).toString(QStringLiteral("dd/MM/yyyy")) << ";7,"
                << (i % 10) << ";" << i << ";row " << i << "\r\n";
        return path;
    }

    // The cancel test looks for BTCancel among the children of this object, which lives as long as
    // the fixture.
    TYAction Progress;
};

}  // namespace

// The laboratory file gives three preview rows, two new and one not imported; the filter, the
// stored count and the editor are all checked against these numbers.
TEST_F(MeasurementImportScreenshots, ALaboratoryFileIsPreviewedImportedAndShownInTheEditor)
{
    const size_t before = StoredTW1();
    RunWizard([&](TMeth_Import_MeasurementData& W) {
        LinkAndEnter(W, Lab);
        ASSERT_NE(W.ExecutePreview(), nullptr);
        EXPECT_EQ(W.LBCNew->text(), QStringLiteral("New data records: 2"));
        EXPECT_EQ(W.LBCNoImport->text(), QStringLiteral("Data records not imported: 1"));
        // Filter 1 leaves the two new rows, filter 0 brings back all three. The change handler is
        // called by hand after each new index.
        W.CBPreviewFilter->setCurrentIndex(1);
        W.Execute_CBPreviewFilterChange();
        EXPECT_EQ(W.PreviewRowCount(), 2) << "filter 1: the state-1 rows";
        W.CBPreviewFilter->setCurrentIndex(0);
        W.Execute_CBPreviewFilterChange();
        EXPECT_EQ(W.PreviewRowCount(), 3);
        // Read from the run's own table rather than the grid: the date taken in as DD/MM/YYYY
        // stands there as text with dots.
        const TYClass_Table* data = W.MesImport()->Run().ImportData.get();
        EXPECT_EQ(data->GetRecord(0)->GetValue(data->FindFieldIndex(QStringLiteral("SMPDATE"))),
                  QStringLiteral("01.03.2025"));
        // Without a screenshot folder no picture is saved and the test goes on unchanged.
        if (!WidgetTest::ScreenshotFolder().isEmpty())
            WidgetTest::SaveScreenshot(&W, QStringLiteral("measurement-import-preview"));
        // The question comes up while the click is still being handled, so the answer has to be
        // queued before it.
        Dialogs.Answers = {mrYes};
        QTest::mouseClick(W.BTExecuteNow, Qt::LeftButton);
        EXPECT_EQ(Dialogs.Count(QStringLiteral("The import will be carried out using the chosen settings")),
                  1);
        EXPECT_TRUE(W.ProtocolShown());
        EXPECT_TRUE(W.ProtocolText()
                        .split(QLatin1Char('\n'))
                        .last()
                        .startsWith(QStringLiteral("Data import completed.")));
        if (!WidgetTest::ScreenshotFolder().isEmpty())
            WidgetTest::SaveScreenshot(&W, QStringLiteral("measurement-import-protocol"));
    });
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join(u'\n').toStdString();
    EXPECT_EQ(StoredTW1(), before + 2) << "a second connection counts the new records";

    // The editor's page of the data type shows them.
    TMES_Editor* e = Open(MesPoint(QStringLiteral("Demo 1")));
    ASSERT_NE(e, nullptr);
    const int page = PageDescriptors(*e).indexOf(QStringLiteral("TW1"));
    // indexOf gives -1 when the editor has no TW1 page; the test stops here instead of requesting
    // that index.
    ASSERT_GE(page, 0);
    ASSERT_TRUE(Tabs(*e)->RequestIndex(page));
    Turn();
    EXPECT_EQ(Rows(*e), int(before) + 2);
}

// Cancels twice at different places, first while the preview is built and then while the records
// are written, and checks that the same wizard can still import everything afterwards.
TEST_F(MeasurementImportScreenshots, ACancelledImportKeepsNothingAndTheNextOneImportsAll)
{
    // 20,000 rows took 11 s under the sanitizers: a tenth of them does the same.
    constexpr int rows = 2000;
    const QString file = LongFile(rows);
    const size_t before = StoredTW1();
    RunWizard([&](TMeth_Import_MeasurementData& W) {
        // The preview's own cancel, pressed while it is built: the counts
        // show what was built.
        bool stopped = false;
        // Started before LinkAndEnter because the preview is built inside that call. It ticks
        // whenever events are handled, but presses only while an action runs and the button is
        // visible.
        QTimer stop;
        stop.setInterval(0);
        QObject::connect(&stop, &QTimer::timeout, [&] {
            if (stopped || !YActionActive() || !W.BTCancelPreview->isVisible()) return;
            // Set before the click, so a tick that arrives while the click is handled does not
            // press again.
            stopped = true;
            W.BTCancelPreview->click();
        });
        stop.start();
        LinkAndEnter(W, file);
        stop.stop();
        EXPECT_TRUE(stopped);
        ASSERT_NE(W.ExecutePreview(), nullptr) << "the preview shows what was built";
        // The count is the last word of the label: "New data records: 850" gives 850. It must stay
        // below the 2000 rows of the file.
        const int built = W.LBCNew->text().section(QLatin1Char(' '), -1).toInt();
        EXPECT_LT(built, rows);
        EXPECT_EQ(W.PreviewRowCount(), W.MesImport()->Run().ImportData->GetRecordCount());
        EXPECT_FALSE(W.BTCancelPreview->isVisible());
        // The stop timer is off by now, so entering the page again builds the preview to its end
        // and the label shows all 2000 rows.
        QTest::mouseClick(W.TB_Execute, Qt::LeftButton);
        ASSERT_EQ(W.LBCNew->text(), QStringLiteral("New data records: %1").arg(rows));
        // The progress window's cancel, pressed inside the import's loop.
        bool pressed = false;
        QTimer cancel;
        cancel.setInterval(5);
        QObject::connect(&cancel, &QTimer::timeout, [&] {
            if (pressed || !YActionActive()) return;
            auto* button = Progress.findChild<QAbstractButton*>(QStringLiteral("BTCancel"));
            // If the button is not there yet, pressed stays false and the next tick looks again.
            if (!button) return;
            pressed = true;
            button->click();
        });
        cancel.start();
        Dialogs.Answers = {mrYes};
        // click returns only when the import has ended, so the timer's press falls inside the
        // import's loop.
        W.BTExecuteNow->click();
        cancel.stop();
        EXPECT_TRUE(pressed);
        EXPECT_EQ(StoredTW1(), before) << "the cancelled import keeps nothing";
        const QStringList protocol = W.ProtocolText().split(QLatin1Char('\n'));
        // Guards the index below: the cancel message is the line before the last, and the last is
        // the text 10431.
        ASSERT_GE(protocol.size(), 2);
        EXPECT_TRUE(protocol[protocol.size() - 2].startsWith(QStringLiteral("Data import cancelled.")))
            << protocol[protocol.size() - 2].toStdString();
        EXPECT_EQ(protocol.last(), GetResString(10431));
        EXPECT_EQ(Dialogs.Count(QStringLiteral("Data import cancelled.")), 1);

        // The wizard goes on: the page again, and this time the import runs.
        QTest::mouseClick(W.TB_Execute, Qt::LeftButton);
        EXPECT_EQ(W.LBCNew->text(), QStringLiteral("New data records: %1").arg(rows));
        Dialogs.Answers = {mrYes};
        W.BTExecuteNow->click();
        EXPECT_TRUE(W.ProtocolText()
                        .split(QLatin1Char('\n'))
                        .last()
                        .startsWith(QStringLiteral("Data import completed.")));
    });
    // Exactly 2000 more: a record left by the cancelled run or written twice would raise the
    // count.
    EXPECT_EQ(StoredTW1(), before + rows);
}

// Sends code 45 three times: with a valid type, with an unknown one, and while the wizard is open.
// The outcome arrives as a QuarvoCodeTryCloseMethod message carrying the result.
TEST_F(MeasurementImportScreenshots, Code45ImportsUnattendedAndPostsTheResult)
{
    const size_t before = StoredTW1();
    std::vector<TQuarvoMainMessage> results;
    // Keeps a copy of the result messages and passes every message on to OM, so the program still
    // reacts to them.
    auto receiver = [&](const TQuarvoMainMessage& M) {
        if (M.Code == QuarvoCodeTryCloseMethod) results.push_back(M);
        OM->HandleMainMessage(M);
    };
    SetQuarvoMainMessageReceiver(receiver);
    OM->DB_TreeView->setCurrentItem(static_cast<QTreeWidgetItem*>(DemoNode->TreeViewUI_TreeNode()));
    // The files are named without a folder: the data file lies in the import folder and the report
    // is expected in the report folder that the fixture entered in the registry. %3 becomes the
    // key of Demo 1, linked to Well 1.
    const QString text = QStringLiteral(
        "[Params]\r\nDatabase=%1\r\nDatType=%2\r\nImpType=CSV\r\nImpDatFile=lab-semicolon.csv\r\n"
        "ImpRepFile=auto.txt\r\n[MesPointLink]\r\n%3=Well 1\r\n[DataSource]\r\nMesPointLink=POINT\r\n"
        "[ParameterLink]\r\nPH=PH\r\nNOTE=NOTE\r\n");
    OM->HandleMainMessage({45, 0, text.arg(QuarvoDemoDatabaseName, QStringLiteral("TW1"), Demo1)});
    Turn();
    OM->HandleMainMessage({45, 0, text.arg(QuarvoDemoDatabaseName, QStringLiteral("NOPE"), Demo1)});
    Turn();
    ASSERT_EQ(results.size(), 2u);
    // The pointer form of any_cast gives null for another payload type instead of throwing, and
    // the ASSERT below catches that.
    const auto* good = std::any_cast<TQuarvoMesAutoImportResult>(&results[0].Payload);
    const auto* bad = std::any_cast<TQuarvoMesAutoImportResult>(&results[1].Payload);
    ASSERT_TRUE(good && bad);
    EXPECT_TRUE(good->Success) << good->Message.toStdString();
    EXPECT_TRUE(QFile::exists(ReportFolder + QStringLiteral("/auto.txt")));
    EXPECT_FALSE(bad->Success);
    EXPECT_EQ(bad->Message, QStringLiteral("The data type 'NOPE' is unknown!"));
    // Only the valid order wrote its two records; the unknown type added none.
    EXPECT_EQ(StoredTW1(), before + 2);

    // While the wizard is open an automatic import waits for it to close.
    results.clear();
    RunWizard([&](TMeth_Import_MeasurementData&) {
        OM->HandleMainMessage({45, 0, text.arg(QuarvoDemoDatabaseName, QStringLiteral("TW1"), Demo1)});
        QTest::qWait(250);
        EXPECT_TRUE(results.empty()) << "not inside the wizard";
    });
    // Polls for about a second at most, 50 times 20 ms, and stops at the first result.
    for (int i = 0; i < 50 && results.empty(); ++i)
        QTest::qWait(20);
    EXPECT_EQ(results.size(), 1u);
    // Two records from the first order and two more from the one that waited, although both read
    // the same file.
    EXPECT_EQ(StoredTW1(), before + 4);
    // The receiver refers to the local results, so it is taken off before they go out of scope.
    SetQuarvoMainMessageReceiver(nullptr);
}

// Stops at the preview: BTExecuteNow is not pressed, and the counters tell what would be written.
TEST_F(MeasurementImportScreenshots, AnUpdateOfGeneralDataShowsItsObjectLinksAndWhatItWouldWrite)
{
    const QString file = WriteFile(QStringLiteral("update.csv"), "NAME;DEPTH;EAST\r\nDemo 2;60;3500251\r\n"
                                                                 "Nowhere;3;1\r\nDemo 1;55;3500101\r\n");
    RunWizardOn(AllObjects(), CWT_ImportGeneralData, [&](TMeth_Import_MeasurementData& W) {
        EXPECT_EQ(W.windowTitle(), QStringLiteral("Update general data"));
        ASSERT_TRUE(W.ImportFilePreview()->OpenSource(file, QStringLiteral(";"), true));
        QTest::mouseClick(W.TB_MesPointLink, Qt::LeftButton);
        Turn();
        // All three rows of the file are listed, also Nowhere, which no object matches; it returns
        // below as the one record not imported.
        ASSERT_EQ(W.MesImport()->MesPointLink()->LinkCount(), 3);
        ASSERT_NE(W.MesPointLinks(), nullptr);
        // The preview's first column shows the object found, not a code.
        QTableView* links = W.MesPointLinks()->QuarvoRootLevelView()->TableView();
        EXPECT_EQ(links->model()->index(0, 0).data().toString(), QStringLiteral("Demo 2"));
        if (!WidgetTest::ScreenshotFolder().isEmpty())
            WidgetTest::SaveScreenshot(&W, QStringLiteral("measurement-import-object-links"));
        QTest::mouseClick(W.TB_ParameterLink, Qt::LeftButton);
        ASSERT_TRUE(Select(W.ParameterListDB(), QStringLiteral("Final depth")));
        ASSERT_TRUE(Select(W.ParameterListData(), QStringLiteral("DEPTH")));
        // Links the items current in the two lists, so both have to be selected before each call.
        ASSERT_TRUE(W.ParameterLink_Pair());
        ASSERT_TRUE(Select(W.ParameterListDB(), QStringLiteral("Easting")));
        ASSERT_TRUE(Select(W.ParameterListData(), QStringLiteral("EAST")));
        ASSERT_TRUE(W.ParameterLink_Pair());
        QTest::mouseClick(W.TB_Execute, Qt::LeftButton);
        Turn();
        EXPECT_EQ(W.LBCUpdate->text(), QStringLiteral("Data records updated: 2"));
        EXPECT_EQ(W.LBCNoImport->text(), QStringLiteral("Data records not imported: 1"));
        if (!WidgetTest::ScreenshotFolder().isEmpty())
            WidgetTest::SaveScreenshot(&W, QStringLiteral("measurement-import-general-data"));
    });
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join(u'\n').toStdString();
}
