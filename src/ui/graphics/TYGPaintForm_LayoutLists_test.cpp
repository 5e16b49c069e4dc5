// Reports and layouts of a layout-list page: the current report by name and
// from the remembered value, stepping through a report on the surface and
// with the window's buttons, a copy added as a layout, the list edited in
// the property dialog, and the conversion to a layout collection.
#include "ui/graphics/TYGPaintForm.h"

#include "core/TY_ValueLists.h"
#include "foundation/config/QuarvoRegistry.h"
#include "ui/framework/controls/testsupport/WidgetTestSupport.h"
#include "ui/graphics/GraphicEditorTestFixture_test.h"
#include "ui/graphics/GrfDialogs.h"
#include "ui/graphics/IQuarvoGraphicEditorHooks.h"
#include "ui/graphics/TGRF_MAIN.h"
#include "ui/graphics/TGRF_Pages.h"
#include "ui/graphics/TYL_GraphicPaintBox.h"

#include <QDialog>
#include <QFileInfo>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

using namespace GraphicEditorTest;

namespace {

// Where the page keeps its values between runs. The tests use three of them in this section:
// "Report", "Default" and "Index".
const QString kKey = QStringLiteral("ChildWindows\\GRFMAIN");
const QString kSection = QStringLiteral("LayoutList");

QString StoredReport()
{
    return RegReadString(kKey, kSection, QStringLiteral("Report"), QStringLiteral("<none>"));
}

// A list of the layouts A (1), B (2), C (3), D (4) with the reports
// "Other" {4}, "Main" {2, 3} and "Empty" {}; without the layout numbers
// in Missing.
class LayoutListReports : public GraphicEditorFixture {
protected:
    // Init passes the same recorder again with the page, so both ways of reaching the message
    // window end at one object.
    LayoutListReports() { Form.SetMsgWinHandle(&Recorder); }
    // Builds the list in memory, saves it and returns only the path. The list itself is gone on
    // return, so every page in the tests reads its own copy from disk.
    QString WriteReportList(const QString& Name, const QList<quint16>& Missing = {})
    {
        QuarvoPtr<TYClass_LayoutList> list = TY_Quarvo::CreateRoot<TYClass_LayoutList>();
        // The order gives the numbers: A is added first and becomes 1, D becomes 4. The move hands
        // each layout over to the list.
        for (const char* description : {"A", "B", "C", "D"}) {
            QuarvoPtr<TYClass_Graphic> layout = NewDocument(true);
            layout->SetDescription(QLatin1String(description));
            list->AddLayout(std::move(layout));
        }
        // Deleting happens after all four were added, so the others keep their numbers: {3} leaves
        // 1, 2 and 4 with a gap. The reports are written afterwards and still name the missing
        // number.
        for (quint16 id : Missing)
            list->DeleteLayout(id);
        // The order here is the index the tests compare ActReport with: "Other" is 0, "Main" is 1,
        // "Empty" is 2. Changing it breaks their expectations.
        const std::pair<const char*, QList<qint32>> reports[] = {
            {"Other", {4}}, {"Main", {2, 3}}, {"Empty", {}}};
        for (const auto& [name, ids] : reports) {
            auto* report = list->Reports()->AddClassToCollection<TYClass_LayoutReport>();
            report->SetUserClassName(QLatin1String(name));
            report->LayoutIDs()->AddIDs(ids);
        }
        const QString file = Dir.filePath(Name);
        list->SaveToFileExt(file);
        return file;
    }
    void Init(qint32 LayoutNr, const QString& Name = QStringLiteral("reports.YLL"))
    {
        Form.InitLayoutListPage(WriteReportList(Name), nullptr, &Recorder, LayoutNr);
    }
    // Asks the page and not the stored "Index", so it tells what is shown, whatever was
    // remembered.
    qint32 Shown() const { return Form.ActLayoutNumbofLayoutList(); }

    // Declared before Form, which is given its address: members are destroyed in reverse order, so
    // the recorder outlives the page.
    MessageRecorder Recorder;
    TYGPaintForm Form;
};

TEST_F(LayoutListReports, TrySetLayoutByNameTakesBothPrefixesInAnyCase)
{
    Init(1);
    // Result is the layout number the call returns, -1 for none. For a report it is the first
    // layout in it, so "Main" {2, 3} gives 2.
    struct Case {
        const char* Name;
        qint32 Result;
        qint32 ActReport;  // -2: unchanged from the value before
        const char* Stored;
    };
    // A report name matches in any case, and the report's own spelling is stored: "Report:main"
    // stores "Main". A layout name must match exactly, so "LAYOUT:c" finds nothing. "REPORT:Empty"
    // returns -1 and still makes that report current, while an unknown report clears the current
    // one and leaves the stored value alone. Without a prefix and its colon nothing is changed.
    const Case cases[] = {
        {"report:Main", 2, 1, "Main"},   {"REPORT:Main", 2, 1, "Main"},    {"Report:main", 2, 1, "Main"},
        {"REPORT:Other", 4, 0, "Other"}, {"REPORT:Empty", -1, 2, "Empty"}, {"REPORT:Nope", -1, -1, "<none>"},
        {"layout:C", 3, -2, "<none>"},   {"LAYOUT:D", 4, -2, "<none>"},    {"LAYOUT:c", -1, -2, "<none>"},
        {"C", -1, -2, "<none>"},         {"REPORT", -1, -2, "<none>"},
    };
    for (const Case& c : cases) {
        // Reset for each case, or the name stored by the case before would pass for this one's.
        RegWriteString(kKey, kSection, QStringLiteral("Report"), QStringLiteral("<none>"));
        // 7 is no index of the three reports, so any assignment by the call shows.
        Form.ActReport = 7;
        EXPECT_EQ(Form.TrySetLayoutByName(QLatin1String(c.Name)), c.Result) << c.Name;
        EXPECT_EQ(Form.ActReport, c.ActReport == -2 ? 7 : c.ActReport) << c.Name;
        EXPECT_EQ(StoredReport(), QLatin1String(c.Stored)) << c.Name;
    }
    // A page that never got a list must answer -1 as well.
    TYGPaintForm bare;
    EXPECT_EQ(bare.TrySetLayoutByName(QStringLiteral("REPORT:Main")), -1);
}

TEST_F(LayoutListReports, TheRememberedReportHoldsOnlyWhileItContainsTheShownLayout)
{
    // Shown layout in the report: it becomes current, the value stays.
    RegWriteString(kKey, kSection, QStringLiteral("Report"), QStringLiteral("Main"));
    // The value has to be written before this call, because showing layout 3 is what compares it
    // with the reports.
    Init(3);
    EXPECT_EQ(Form.ActReport, 1);
    EXPECT_EQ(StoredReport(), "Main");

    // Shown layout outside it: no report, the value cleared.
    Form.CheckIsReport(1);
    // Layout 1 is not in "Main" {2, 3}, so both the index and the stored name are dropped
    // together.
    EXPECT_EQ(Form.ActReport, -1);
    EXPECT_EQ(StoredReport(), "");

    // A name no report has changes nothing.
    RegWriteString(kKey, kSection, QStringLiteral("Report"), QStringLiteral("Gone"));
    // Set by hand to a valid index, so that "unchanged" cannot be confused with -1. Layout 4 is in
    // report 0, but the unknown stored name alone decides.
    Form.ActReport = 0;
    Form.CheckIsReport(4);
    EXPECT_EQ(Form.ActReport, 0);
    EXPECT_EQ(StoredReport(), "Gone");

    // Without a list there can be no report: an index left over is reset.
    TYGPaintForm bare;
    bare.ActReport = 1;
    bare.CheckIsReport(2);
    EXPECT_EQ(bare.ActReport, -1);
}

TEST_F(LayoutListReports, StepsThroughAReportStopAtItsEnds)
{
    Init(2);
    // Layout 2 is shown and is in "Main", but being in a report is not enough: one must have been
    // made current.
    EXPECT_EQ(Form.GetReportLayoutIdx(true), -1) << "no current report";
    ASSERT_EQ(Form.TrySetLayoutByName(QStringLiteral("REPORT:Main")), 2);
    EXPECT_TRUE(Form.CanPrintReport());
    // GetReportLayoutIdx counts positions in the report from 0, ChangeReportLayout returns layout
    // numbers. With 2 shown in {2, 3} the position is 0: nothing lies before it, and the next is
    // position 1, which is layout 3.
    EXPECT_EQ(Form.GetReportLayoutIdx(false), -1);
    EXPECT_EQ(Form.ChangeReportLayout(false), -1);
    EXPECT_EQ(Form.GetReportLayoutIdx(true), 1);
    EXPECT_EQ(Form.ChangeReportLayout(true), 3);
    EXPECT_EQ(Shown(), 2) << "asking changes nothing";
    // Showing the layout is the caller's step. After it the position is 1, so the next step
    // forward fails and the one back gives 2.
    Form.ChangeLayout(3, &Recorder);
    EXPECT_EQ(Form.ChangeReportLayout(true), -1);
    EXPECT_EQ(Form.ChangeReportLayout(false), 2);
    // A shown layout outside the current report has no neighbours in it.
    Form.ChangeLayout(1, &Recorder);
    EXPECT_EQ(Form.ChangeReportLayout(true), -1);
    EXPECT_EQ(Form.ChangeReportLayout(false), -1);

    // An empty report can become current though it has no layout to show. It stays so until
    // CheckEmptyReport lets it go.
    Form.TrySetLayoutByName(QStringLiteral("REPORT:Empty"));
    EXPECT_EQ(Form.ActReport, 2);
    EXPECT_FALSE(Form.CanPrintReport());
    Form.CheckEmptyReport();
    EXPECT_EQ(Form.ActReport, -1);
    Form.ActReport = 9;  // beyond the last report
    EXPECT_EQ(Form.GetActReport(), nullptr);
    Form.CheckEmptyReport();
    EXPECT_EQ(Form.ActReport, -1);
}

TEST_F(LayoutListReports, ACopyAddedGetsTheReserveNameOnlyWhenUnnamedAndTheSmallestFreeNumber)
{
    // Layouts 1, 2 and 4 remain, so the smallest free number is 3 and not the one after the last.
    Form.InitLayoutListPage(WriteReportList(QStringLiteral("gaps.YLL"), {3}), nullptr, &Recorder, 1);
    ASSERT_EQ(Form.LayoutListLayoutCount(), 3);

    TYGPaintForm other;
    QuarvoPtr<TYClass_Graphic> doc = NewDocument(false);
    AddRectangle(*doc, {100, 100, 500, 500}, WinRGB(10, 200, 10));
    // The document goes through its stream bytes, so the page holds one of its own and doc stays
    // with the test.
    other.LoadGraphFromStream(QuarvoStreamBytes(*doc), Dir.filePath(QStringLiteral("plain.YGF")));
    ASSERT_TRUE(other.YGraphic()->Description().isEmpty());

    // The unnamed document takes the reserve name and fills the gap at 3.
    EXPECT_EQ(Form.AddToLayoutList(other, QStringLiteral("Reserve")), 3);
    TYClass_Graphic* added = Form.GRFLayLst()->GetLayoutByLListID(3, false);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->Description(), "Reserve");
    EXPECT_TRUE(added->IsLayout());
    EXPECT_EQ(added->GraphicObjects()->Count(), 1);
    EXPECT_NE(added, other.YGraphic()) << "a copy, the other page keeps its document";
    // Adding marks the list as changed; StoreLayoutList clears this mark again.
    EXPECT_TRUE(Form.GRFLayLst()->BadLayoutList);

    other.YGraphic()->SetDescription(QStringLiteral("Named"));
    // With 1 to 4 now taken the next number is 5, and a document with a name keeps it.
    EXPECT_EQ(Form.AddToLayoutList(other, QStringLiteral("Reserve")), 5);
    EXPECT_EQ(Form.GRFLayLst()->GetLayoutByLListID(5, false)->Description(), "Named");
    EXPECT_EQ(Shown(), 1) << "the shown layout stays";
}

TEST_F(LayoutListReports, TheDefaultListRemembersItsShownLayoutAndItsFileWhenSaved)
{
    const QString file = WriteReportList(QStringLiteral("default.YLL"));
    // The path written here is what makes the page opened next the default list; the pages are
    // told apart by their file.
    RegWriteString(kKey, kSection, QStringLiteral("Default"), file);
    Form.InitLayoutListPage(file, nullptr, &Recorder, 1);
    Form.ChangeLayout(4, &Recorder);
    // The shown layout is written at the change itself, without any saving of the list.
    EXPECT_EQ(RegReadInteger(kKey, kSection, QStringLiteral("Index"), 0), 4);

    // Another list leaves the value alone.
    TYGPaintForm other;
    other.InitLayoutListPage(WriteReportList(QStringLiteral("other.YLL")), nullptr, &Recorder, 1);
    other.ChangeLayout(2, &Recorder);
    EXPECT_EQ(RegReadInteger(kKey, kSection, QStringLiteral("Index"), 0), 4);

    // Saved under another name, the default list stays the default; another
    // list saved leaves the value alone.
    const QString renamed = Dir.filePath(QStringLiteral("renamed.YLL"));
    // The stored path follows the default list to its new file. If it kept the old one, the
    // renamed list would no longer count as the default.
    Form.StoreLayoutList(renamed);
    EXPECT_EQ(RegReadString(kKey, kSection, QStringLiteral("Default"), QString()), renamed);
    EXPECT_FALSE(Form.GRFLayLst()->BadLayoutList);
    other.StoreLayoutList(Dir.filePath(QStringLiteral("other2.YLL")));
    EXPECT_EQ(RegReadString(kKey, kSection, QStringLiteral("Default"), QString()), renamed);
}

// ---- The window's report and list commands --------------------------------------------------------

class LayoutListCommands : public LayoutListReports {
protected:
    // The window comes with its own surfaces. The tests below work on the active one and not on
    // the Form inherited from the base fixture.
    LayoutListCommands()
    {
        Window = std::make_unique<TGRF_MAIN>();
        OpenEditorWindow(*Window);
    }
    // Runs before the base fixture's members are destroyed, so the window is closed while they
    // still exist.
    ~LayoutListCommands() override { CloseEditorWindow(Window); }
    TYGPaintForm* Active() const { return Window->ActiveSurface(); }
    // Reads the state as it was last set. After a change made behind the window's back a test has
    // to call SetControlStatus first.
    bool Enabled(qint32 Tag) const { return Window->CommandAction(Tag)->isEnabled(); }

    std::unique_ptr<TGRF_MAIN> Window;
};

TEST_F(LayoutListCommands, TheReportButtonsStepThroughTheCurrentReportAndStopAtItsEnds)
{
    Window->LoadFile(WriteReportList(QStringLiteral("steps.YLL")), false, true, false);
    TYGPaintForm* s = Active();
    ASSERT_TRUE(s && s->IsLayoutListPage());
    Window->SetControlStatus();
    // Without a current report both step buttons are off, while editing the list (232) is
    // possible.
    EXPECT_FALSE(Enabled(221));
    EXPECT_FALSE(Enabled(222));
    EXPECT_TRUE(Enabled(232));

    // The name only makes the report current and returns its first layout. The window's call below
    // shows that layout and also sets the buttons, as no SetControlStatus stands between it and
    // the checks.
    const qint32 first = s->TrySetLayoutByName(QStringLiteral("REPORT:Main"));
    Window->SetNewLayoutListLayout(Window->GetActGRFPage(), first, false);
    EXPECT_EQ(s->ActLayoutNumbofLayoutList(), 2);
    EXPECT_FALSE(Enabled(221));
    EXPECT_TRUE(Enabled(222));

    Window->ExecuteToolButtonClick(222);
    EXPECT_EQ(s->ActLayoutNumbofLayoutList(), 3);
    EXPECT_EQ(s->YGraphic()->Description(), "C");
    EXPECT_TRUE(Enabled(221));
    EXPECT_FALSE(Enabled(222));
    // The command is run by its number although its button is disabled, so the command itself must
    // stop at the end of the report.
    Window->ExecuteToolButtonClick(222);  // at the end: nothing changes
    EXPECT_EQ(s->ActLayoutNumbofLayoutList(), 3);
    Window->ExecuteToolButtonClick(221);
    EXPECT_EQ(s->ActLayoutNumbofLayoutList(), 2);
}

TEST_F(LayoutListCommands, EditingTheListShowsTheRememberedLayoutAgainAndOnlyOKMarksItModified)
{
    Window->LoadFile(WriteReportList(QStringLiteral("edit.YLL")), false, true, false);
    TYGPaintForm* s = Active();
    // Layout 3 and not the first one, so that a page which merely fell back to the first layout
    // would fail.
    Window->SetNewLayoutListLayout(Window->GetActGRFPage(), 3, false);
    ASSERT_EQ(s->YGraphic()->Description(), "C");

    bool emptyWhileOpen = false;
    // Has to be set up before the command: the command returns only after the dialog was closed,
    // and the handler is what closes it.
    WidgetTest::WhenModal([&](QWidget* modal) {
        emptyWhileOpen = s->YGraphic() == nullptr;
        static_cast<QDialog*>(modal)->reject();
    });
    Window->ExecuteToolButtonClick(232);
    EXPECT_TRUE(emptyWhileOpen) << "the page shows nothing while the dialog edits the list";
    // Even after a cancel the page must load its layout again, since it was emptied for the
    // dialog.
    ASSERT_NE(s->YGraphic(), nullptr);
    EXPECT_EQ(s->ActLayoutNumbofLayoutList(), 3);
    EXPECT_EQ(s->YGraphic()->Description(), "C");
    EXPECT_FALSE(s->GRFLayLst()->BadLayoutList);

    // A second handler for the second dialog. This one accepts without editing anything, and OK
    // alone already marks the list as changed.
    WidgetTest::WhenModal([](QWidget* modal) { static_cast<QDialog*>(modal)->accept(); });
    Window->ExecuteToolButtonClick(232);
    EXPECT_EQ(s->ActLayoutNumbofLayoutList(), 3);
    EXPECT_TRUE(s->GRFLayLst()->BadLayoutList);
}

TEST_F(LayoutListCommands, ConvertingProposesTheListsNameAsCollectionAndWritesIt)
{
    const QString list = WriteReportList(QStringLiteral("convert.YLL"));
    Window->LoadFile(list, false, true, false);
    QString proposed;
    // In another folder than the list, so the file found there proves that the answered name was
    // used and not the proposed one.
    const QString target = Dir.filePath(QStringLiteral("out/convert.YLC"));
    QDir().mkpath(Dir.filePath(QStringLiteral("out")));
    // The callback gets the proposal by reference and overwrites it with the answer; its result
    // tells whether to go on.
    Window->AskCollectionSaveName = [&](QString& FileName) {
        proposed = FileName;
        FileName = target;
        return true;
    };
    Window->ExecuteToolButtonClick(233);
    EXPECT_EQ(QFileInfo(proposed).fileName(), "convert.YLC");
    EXPECT_EQ(QFileInfo(proposed).path(), QFileInfo(list).path());
    EXPECT_TRUE(QFileInfo::exists(target));

    // Cancelled: nothing written.
    const QString other = Dir.filePath(QStringLiteral("out/other.YLC"));
    // The name is changed here too, but the result is false: it has to win over the name.
    Window->AskCollectionSaveName = [&](QString& FileName) {
        FileName = other;
        return false;
    };
    Window->ExecuteToolButtonClick(233);
    EXPECT_FALSE(QFileInfo::exists(other));
}

}  // namespace

namespace {

// Counts the import dialogs the surface runs; each takes nothing over.
class CountingImportDialogs : public IQuarvoGraphicEditorDialogs {
public:
    // The object registers itself for its own lifetime. The destructor sets null and does not
    // restore an earlier one, so two of these must not overlap.
    CountingImportDialogs() { SetQuarvoGraphicEditorDialogs(this); }
    ~CountingImportDialogs() override { SetQuarvoGraphicEditorDialogs(nullptr); }
    // False stands for a cancelled dialog: the call is counted and the document stays as it is.
    bool ExecuteImportPolyDlg(TYClass_Graphic&) override
    {
        ++Polys;
        return false;
    }
    bool ExecuteImportGOKDlg(TYClass_Graphic&) override
    {
        ++Boundaries;
        return false;
    }
    bool ExecuteProjectionSystemDlg(TYClass_GraphicPage&) override { return false; }
    int Polys = 0;
    int Boundaries = 0;
};

TEST_F(LayoutListCommands, TheImportMenuRunsTheSurfacesImportsOnAnEditableDocument)
{
    // A local of the test, so it is unregistered before the fixture closes the window.
    CountingImportDialogs dialogs;
    Window->SetControlStatus();
    ASSERT_TRUE(Enabled(1016));
    // Layer boundaries are offered along a section line only (the window's
    // option tests show it with one); the surface's import runs either way.
    EXPECT_FALSE(Enabled(1017));
    Window->ExecuteToolButtonClick(1016);
    // Run twice on a disabled command: the expected 2 beside the single polygon import shows that
    // the two commands reach different dialogs.
    Window->ExecuteToolButtonClick(1017);
    Window->ExecuteToolButtonClick(1017);
    EXPECT_EQ(dialogs.Polys, 1);
    EXPECT_EQ(dialogs.Boundaries, 2);

    Active()->YGraphic()->SetIsQuickLayout(true);
    Window->SetControlStatus();
    EXPECT_FALSE(Enabled(1016)) << "a document that cannot be edited takes no import";
    // Put back, so the window closes over a document in the state it was opened with.
    Active()->YGraphic()->SetIsQuickLayout(false);
}

}  // namespace

namespace {

TEST_F(LayoutListCommands, TheLayoutSelectionGivesTheReportOfItsFolderAndOKOnlyOnALayout)
{
    Window->LoadFile(WriteReportList(QStringLiteral("select.YLL")), false, true, false);
    TYGPaintForm* s = Active();
    ASSERT_TRUE(s->IsLayoutListPage());
    Window->SetControlStatus();
    EXPECT_TRUE(Enabled(220));

    // Layout is the one picked in the dialog; ShownAfter and ReportAfter are what the page must
    // hold once it is closed, with -1 for no report.
    struct Case {
        const char* Name;
        const char* Folder;  // null: the list's own layouts
        qint32 Layout;
        qint32 ShownAfter;
        qint32 ReportAfter;
    };
    // Reports: "Other" (index 0) {4}, "Main" (1) {2, 3}, "Empty" (2) {}.
    const Case cases[] = {
        {"a layout in the report Main", "Main", 3, 3, 1},
        {"a layout in the report Other", "Other", 4, 4, 0},
        {"a layout of the list itself", nullptr, 1, 1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Starts as true, so the check after the command also fails when no dialog came up and the
        // handler never ran.
        bool okOnFolder = true;
        WidgetTest::WhenModal([&](QWidget* modal) {
            auto* dialog = qobject_cast<TDlg_Grf_SelectLayoutFromLayoutList*>(modal);
            // An assertion that fails inside the handler leaves only the handler, not the test.
            ASSERT_NE(dialog, nullptr);
            QTreeWidgetItem* root = dialog->LLTV()->topLevelItem(0);
            QTreeWidgetItem* folder = nullptr;
            // With a null Folder the loop does not run and folder stays null, which below means
            // the list's own layouts.
            for (int i = 0; c.Folder && i < root->childCount(); ++i)
                if (root->child(i)->text(0) == QLatin1String(c.Folder)) folder = root->child(i);
            if (folder) {
                dialog->LLTV()->setCurrentItem(folder);
                okOnFolder = dialog->OKButton()->isEnabled();
                EXPECT_TRUE(dialog->Preview()->isHidden()) << "a folder shows no page";
                // Called directly, past the disabled button: the dialog itself must refuse to
                // close on a folder.
                dialog->accept();  // refused on a folder
                EXPECT_TRUE(dialog->isVisible());
                QTest::mouseDClick(dialog->Preview()->PaintBox(), Qt::LeftButton);
                EXPECT_TRUE(dialog->isVisible()) << "nor does a double click on the hidden preview";
            } else {
                okOnFolder = false;
            }
            // Layout 3 appears both under the list and in "Main", so the folder is needed to pick
            // the right entry. The report that becomes current depends on it.
            dialog->LLTV()->setCurrentItem(dialog->FindLayoutItem(c.Layout, folder));
            EXPECT_TRUE(dialog->OKButton()->isEnabled());
            // The layout's page in the preview; a double click on it acts as OK.
            EXPECT_FALSE(dialog->Preview()->isHidden());
            ASSERT_NE(dialog->Preview()->Graphic(), nullptr);
            EXPECT_EQ(dialog->Preview()->Graphic()->LListID(), c.Layout);
            QTest::mouseDClick(dialog->Preview()->PaintBox(), Qt::LeftButton);
        });
        Window->ExecuteToolButtonClick(220);
        EXPECT_FALSE(okOnFolder);
        EXPECT_EQ(s->ActLayoutNumbofLayoutList(), c.ShownAfter);
        // The cases run on one page: the last one expects -1 and so also shows that report 0 of
        // the case before was given up.
        EXPECT_EQ(s->ActReport, c.ReportAfter);
    }

    // Cancelled: the shown layout stays; an empty current report is let go.
    s->ActReport = 2;
    WidgetTest::WhenModal([](QWidget* modal) { static_cast<QDialog*>(modal)->reject(); });
    Window->ExecuteToolButtonClick(220);
    EXPECT_EQ(s->ActLayoutNumbofLayoutList(), 1);
    EXPECT_EQ(s->ActReport, -1);
}

}  // namespace
