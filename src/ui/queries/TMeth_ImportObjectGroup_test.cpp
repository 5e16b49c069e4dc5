// "Import groups" on the objects folder of the fixture's project: a list of
// well names matched with the register (one, several or no object), the
// group it makes with its protocol, the links, and the configuration file
// with the files it refuses. The main case runs once more on every server
// of the test set-up.
#include "ui/queries/TMeth_ImportObjectGroup.h"

#include "core/testsupport/RecordingViewHandlers.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "model/measurements/import/Quarvo_MeasurementsImportClasses.h"
#include "model/measurements/import/TYClass_ImportObjectGroup.h"
#include "model/queries/object/TYClass_YQResult.h"
#include "ui/framework/controls/testsupport/WidgetTestSupport.h"
#include "ui/framework/grid/TQuarvoCxGrid.h"
#include "ui/main/TQuarvoMethodHandler.h"
#include "ui/main/TY3_MethodList.h"
#include "ui/queries/QuarvoImportFilePreview.h"
#include "ui/queries/QueryEditorsTestSupport.h"
#include "ui/queries/import/QuarvoImportHelper.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>

#include <xlsxwriter.h>

using namespace QueryEditorsTest;

namespace {

// The fixture drives the real window against a project in the database. SetUp adds four locations,
// two of them sharing a name, and writes a matching list file; Open makes the window on the
// objects folder, OpenWells reads a file into its first page, and States turns the import preview
// into short strings to compare. The calls need that order, and States also needs the import page
// to have been opened, since it reads the model's ImportData without a null check.
class GroupImport : public Site {
protected:
    void SetUp() override
    {
        Site::SetUp();
        // A fatal failure or a skip in Site::SetUp leaves only that function, so without this
        // check the lines below would run without a usable project.
        if (HasFatalFailure() || IsSkipped()) return;
        AddQuarvoMeasurementsImportClassRegistration();
        W1 = NewLocation(QStringLiteral("W1"));
        W2a = NewLocation(QStringLiteral("W2"));
        // The second W2 is deliberate: one name with two objects is what gives the state "2".
        W2b = NewLocation(QStringLiteral("W2"));
        // W3 is in no list file here, so a group that contained it would fail the comparison of
        // ids.
        NewLocation(QStringLiteral("W3"));
        // One row per state: W1 has one object, W2 two, W9 none. LONGNAME must stay the first
        // column, because States reads the first column after the database fields.
        Wells = Write("wells.csv", "LONGNAME;REMARK\nW1;one\nW2;twice\nW9;none\n");
    }
    void TearDown() override
    {
        // TearDown also runs after a skipped SetUp or a test that never called Open, so Form may
        // be null. The window goes before Site::TearDown because it works on the folder of the
        // project made there.
        if (Form) Form->Finalize();
        Form.reset();
        // The registration is global, so it is taken back here and does not carry over into later
        // tests.
        RegisterQuarvoMethodForm(CWT_ImportObjectGroup, nullptr);
        Site::TearDown();
    }
    // Returns the full path. The file is closed when f goes out of scope, so the bytes are written
    // out before the caller opens it. The check is an EXPECT because ASSERT cannot be used in a
    // function that returns a value.
    QString Write(const char* Name, const QByteArray& Bytes)
    {
        QFile f(Dir.filePath(QString::fromLatin1(Name)));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(Bytes);
        return f.fileName();
    }
    // The window on the objects folder, as its method list offers it.
    void Open()
    {
        // This factory serves the method list only; the window under test is made directly further
        // down.
        RegisterQuarvoMethodForm(CWT_ImportObjectGroup,
                                 [](QWidget* Parent) -> std::unique_ptr<TQuarvoMethodForm> {
                                     return std::make_unique<TMeth_ImportObjectGroup>(Parent);
                                 });
        TYOMDB_Objects* folder = ObjectsFolder();
        ASSERT_NE(folder, nullptr);
        folder->GetMethodList();
        ASSERT_TRUE(folder->MethodList()->HasMethod(CWT_ImportObjectGroup));
        Form = std::make_unique<TMeth_ImportObjectGroup>();
        Form->SetYOMClass(folder);
        Form->Initialize();
        ASSERT_TRUE(Form->PrepareNode());
        Form->resize(980, 700);
        Form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Form.get()));
    }
    // For a text file the "table" is its separator, here a semicolon. The data must be there as
    // soon as SetImportTable returns, as nothing waits for it.
    void OpenWells(const QString& AFile)
    {
        Form->Preview->SetImportFile(AFile);
        Form->Preview->SetImportTable(QStringLiteral(";"));
        ASSERT_TRUE(Form->Preview->Helper()->GetHasImportData());
    }
    // Per preview row "state:name".
    QStringList States() const
    {
        // A record holds the database fields first and the file's columns after them, so index
        // DatabaseFieldCount is the file's first column. A file row that matches several objects
        // appears once per object: W2 gives "2:W2" twice.
        QStringList rows;
        const TYClass_Table& t = *Form->Model()->ImportData;
        for (int i = 0; i < t.GetRecordCount(); ++i)
            rows << t.GetRecord(i)->GetValue(Form->Model()->StateFieldIndex) + QLatin1Char(':') +
                        t.GetRecord(i)->GetValue(Form->Model()->DatabaseFieldCount);
        return rows;
    }
    // Returns the first stored query of that name, or null when there is none or the project has
    // no query list. The pointer is the item's own, not a copy.
    TYClass_YQQuery* StoredGroup(const QString& AName)
    {
        TYClass_PrjDefItems* items = ProjectQueries();
        for (int i = 0; items && i < items->Count(); ++i)
            if (auto* item = dynamic_cast<TYClass_PrjDefItem*>(items->AtQuarvo(i)))
                if (item->Obj_Data() && item->Obj_Data()->QueryName() == AName) return item->Obj_Data();
        return nullptr;
    }
    void GroupFromTheWellList();

    qint32 W1 = 0, W2a = 0, W2b = 0;
    QString Wells;
    QTemporaryDir Dir;
    // Stands in for message boxes: each one is recorded as "title|number|text" and questions get
    // Answer. Shown keeps growing, so tests clear it before they compare the whole list.
    RecordingDialogs Dialogs;
    std::unique_ptr<TMeth_ImportObjectGroup> Form;
};

// A walk through all three pages by mouse clicks. It is a void member so that the ASSERTs can
// leave it and two fixtures can share it.
void GroupImport::GroupFromTheWellList()
{
    Open();
    // A failed ASSERT inside Open returns from Open only, so the window may be missing here.
    ASSERT_NE(Form, nullptr);
    EXPECT_EQ(Form->CBObjectTable->currentData().toString(), QStringLiteral("LOCREG"));
    // findData gives -1 for a missing entry, so at least 1 means the table is offered and is not
    // the first entry.
    EXPECT_GE(Form->CBObjectTable->findData(QStringLiteral("DEMOLOC")), 1) << "the general data are offered";
    OpenWells(Wells);
    EXPECT_TRUE(Form->windowTitle().endsWith(Wells));

    QTest::mouseClick(Form->TB_ObjectLink, Qt::LeftButton);
    EXPECT_EQ(Form->CurrentPage(), 1);
    QTest::mouseClick(Form->BTObjectLinkAuto, Qt::LeftButton);
    EXPECT_EQ(Form->Model()->ObjectLink()->GetTableFieldName(QStringLiteral("LONGNAME")),
              QStringLiteral("LONGNAME"));
    EXPECT_TRUE(Dialogs.Shown.isEmpty());
    // Linked entries leave their lists; a second run finds nothing more.
    for (int i = 0; i < Form->LBSourceFields->count(); ++i)
        EXPECT_NE(Form->LBSourceFields->item(i)->text(), QStringLiteral("LONGNAME"));
    QTest::mouseClick(Form->BTObjectLinkAuto, Qt::LeftButton);
    EXPECT_EQ(Dialogs.Shown, QStringList{"Automatically link|2|No further correspondence was found."});
    Dialogs.Shown.clear();

    QTest::mouseClick(Form->TB_Execute, Qt::LeftButton);
    // The proposed name is that of the file, wells.csv, without folder and extension.
    EXPECT_EQ(Form->EDGroupName->text(), QStringLiteral("wells"));
    // Three file rows become four preview rows, because W2 is repeated for each of its two
    // objects.
    EXPECT_EQ(States(), (QStringList{"1:W1", "2:W2", "2:W2", "3:W9"}));
    ASSERT_NE(Form->ImportGrid, nullptr);
    // The rows take the colours of their states.
    const auto& draw = Form->ImportGrid->Events.YGrid_OnCellDrawOptions;
    // The grid's draw handler is called by hand, so the colours are checked without reading
    // pixels. Only the background is compared.
    ASSERT_TRUE(draw);
    QStringList colours;
    for (int i = 0; i < Form->Model()->ImportData->GetRecordCount(); ++i) {
        QColor back, text;
        QString font;
        QFont style;
        draw(Form->ImportGrid->QuarvoRootLevelView(), Form->Model()->ImportData->GetRecord(i), nullptr, 0,
             false, back, text, font, style);
        colours << back.name();
    }
    EXPECT_EQ(colours, (QStringList{"#d7e3bc", "#b2a2c7", "#b2a2c7", "#ffffff"}));
    // The filter of several objects shows the two rows of W2.
    Form->CBPreviewFilter->setCurrentIndex(2);
    QList<TYClass_Record*> shown;
    Form->ImportGrid->QuarvoRootLevelView()->GetFilteredRecords(shown);
    EXPECT_EQ(shown.size(), 2);

    // Set before the click, because the question is asked and answered while the click is handled.
    Dialogs.Answer = mrYes;
    QTest::mouseClick(Form->BTExecuteNow, Qt::LeftButton);
    TYClass_YQQuery* group = StoredGroup(QStringLiteral("wells"));
    ASSERT_NE(group, nullptr) << Dialogs.Shown.join('\n').toStdString();
    // Sets make the comparison independent of the order in which the group holds its objects.
    std::set<qint32> ids;
    for (int i = 0; i < group->ObjectCount(); ++i)
        ids.insert(group->ObjectAt(i)->LocationID());
    std::set<qint32> hand;
    // The expected ids are read straight from the register, past the import code. W9 is in the
    // list of names but adds no row.
    QSqlQuery q(QSqlDatabase::database(Link().QtConnectionName()));
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT R.LOCID FROM %1 R WHERE R.PRJ_ID = '%2' AND R.LONGNAME IN "
                                      "('W1', 'W2', 'W9')")
                           .arg(Link().YDO_GetSchemaPrefixTabName(QStringLiteral("LOC_LOCREG")), PrjID)))
        << q.lastError().text().toStdString();
    while (q.next())
        hand.insert(q.value(0).toInt());
    EXPECT_EQ(ids, hand);
    // The ids from SetUp pin the result down; the comparison above would also pass if both sets
    // were empty.
    EXPECT_EQ(ids, (std::set<qint32>{W1, W2a, W2b}));
    const QString protocol = Form->MEProtocol->toPlainText();
    EXPECT_TRUE(protocol.contains(
        QLatin1String("One Quarvo object was found for 1 data records of the import file.")));
    EXPECT_TRUE(protocol.contains(
        QLatin1String("No Quarvo object was found for 1 data records of the import file.")));
    // After a successful run the button is off, so another click cannot import the same rows
    // again.
    EXPECT_FALSE(Form->BTExecuteNow->isEnabled());
    const QString saved = Dir.filePath(QStringLiteral("protocol.txt"));
    ASSERT_TRUE(Form->SaveProtocol(saved));
    QFile file(saved);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString written = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(written.contains(QLatin1String("One Quarvo object was found for 1")));
    EXPECT_TRUE(written.contains(QLatin1String("No Quarvo object was found for 1")));
}

TEST_F(GroupImport, AWellListMakesAGroupOfTheObjectsItFinds)
{
    GroupFromTheWellList();
}

TEST_F(GroupImport, TheDataSourceButtonOnItsOwnPageOpensAFileWhileNoneIsRead)
{
    Open();
    ASSERT_EQ(Form->CurrentPage(), 0);
    bool asked = false;
    // Armed before the click, because a modal dialog keeps the click from returning until it is
    // closed. If no dialog comes, asked stays false.
    WidgetTest::WhenModal([&](QWidget* AModal) {
        asked = qobject_cast<QFileDialog*>(AModal) != nullptr;
        AModal->close();
    });
    QTest::mouseClick(Form->TB_DataSource, Qt::LeftButton);
    EXPECT_TRUE(asked);
    // With data the button only shows its page.
    OpenWells(Wells);
    // Leaves the first page so that the next click only switches back. The click after it hits the
    // page already shown, the case that opened the dialog above.
    Form->TB_ClassClick(1);
    QTest::mouseClick(Form->TB_DataSource, Qt::LeftButton);
    EXPECT_EQ(Form->CurrentPage(), 0);
    QTest::mouseClick(Form->TB_DataSource, Qt::LeftButton);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(GroupImport, AGeneralDataTableIsMatchedByItsOwnFields)
{
    // Gives W1 a different name in the general data only, before the window opens; in the register
    // it is still called W1.
    Link().ExecuteSQL(QStringLiteral("UPDATE %1 SET LONGNAME = 'Site one' WHERE LOCID = :L")
                          .arg(Link().YDO_GetSchemaPrefixTabName(QStringLiteral("LOC_DEMOLOC"))),
                      {{QStringLiteral("L"), W1}});
    Open();
    // "site ONE" differs from the stored "Site one" in case only, so it matches once case is
    // ignored. "W1" is a register name and must find nothing in this table.
    OpenWells(Write("sites.csv", "LONGNAME\nsite ONE\nW1\n"));
    Form->TB_ClassClick(1);
    Form->CBObjectTable->setCurrentIndex(Form->CBObjectTable->findData(QStringLiteral("DEMOLOC")));
    EXPECT_EQ(Form->Model()->ObjectLink()->TableDesc(), QStringLiteral("DEMOLOC"));
    Form->AddLink(QStringLiteral("LONGNAME"), QStringLiteral("LONGNAME"));
    Form->TB_ClassClick(2);
    // click() acts like a user and emits clicked, which setChecked() does not. That the option is
    // off afterwards shows that matching starts out case-sensitive.
    Form->CBCase->click();
    ASSERT_FALSE(Form->Model()->Options()->MatchCaseSensitive());
    // The general data's name, not the register's, decides.
    EXPECT_EQ(States().first(), QStringLiteral("1:site ONE"));
    EXPECT_EQ(States().last(), QStringLiteral("3:W1"));
}

TEST_F(GroupImport, NoMatchAtAllCreatesNothingAndAnEmptyNameIsRefused)
{
    Open();
    OpenWells(Write("nowhere.csv", "LONGNAME\nX1\nX2\n"));
    Form->TB_ClassClick(1);
    Form->ObjectLink_Auto();
    Form->TB_ClassClick(2);
    EXPECT_EQ(States(), (QStringList{"3:X1", "3:X2"}));
    // With yes as the answer, a missing group cannot be put down to a declined question.
    Dialogs.Answer = mrYes;
    const int before = ProjectQueries()->Count();
    QTest::mouseClick(Form->BTExecuteNow, Qt::LeftButton);
    // The list holds this message alone, so the run stops before it asks anything.
    EXPECT_EQ(Dialogs.Shown,
              QStringList{"Import groups|0|No appropriate Quarvo objects were found for the import files"});
    EXPECT_EQ(ProjectQueries()->Count(), before);

    Dialogs.Shown.clear();
    OpenWells(Wells);
    Form->TB_ClassClick(2);
    // Blanks count as an empty name, and this too is refused before the question.
    Form->EDGroupName->setText(QStringLiteral("  "));
    QTest::mouseClick(Form->BTExecuteNow, Qt::LeftButton);
    EXPECT_EQ(Dialogs.Shown, QStringList{"Import groups|1|The group name cannot be empty!"});
    // Declining the question imports nothing either.
    Dialogs.Shown.clear();
    Dialogs.Answer = mrNo;
    Form->EDGroupName->setText(QStringLiteral("wells"));
    QTest::mouseClick(Form->BTExecuteNow, Qt::LeftButton);
    EXPECT_EQ(Dialogs.Shown.size(), 1);
    EXPECT_EQ(ProjectQueries()->Count(), before);
}

TEST_F(GroupImport, ConfigurationsRoundTripAndForeignOnesAreRefused)
{
    Open();
    OpenWells(Wells);
    Form->TB_ClassClick(1);
    Form->AddLink(QStringLiteral("LONGNAME"), QStringLiteral("LONGNAME"));
    Form->CBCase->setChecked(true);
    // Set in the model directly, away from the case-sensitive default. The unchecked box in the
    // new window further down can then only come from the file.
    Form->Model()->Options()->SetMatchCaseSensitive(false);
    const QString config = Dir.filePath(QStringLiteral("wells.iog"));
    Form->SaveConfiguration(config);
    QFile file(config);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains("QUARVO-IMPORTOBJECTGROUPCFG"));
    file.close();

    // A configuration whose table is not offered, or whose links name no
    // field of it, changes nothing.
    auto foreign = TY_Quarvo::CreateRoot<TYClass_ImportObjectGroup>();
    // A table that is not among the entries of CBObjectTable.
    foreign->ObjectLink()->SetTableDesc(QStringLiteral("LOC_PRJDEFS"));
    foreign->SaveQuarvoClassToFile(Dir.filePath(QStringLiteral("table.iog")));
    auto badField = TY_Quarvo::CreateRoot<TYClass_ImportObjectGroup>();
    badField->ObjectLink()->SetTableDesc(QStringLiteral("LOCREG"));
    // The table is a valid one, but the target is a scrap of SQL text and not a field name, so the
    // check against the table's fields must turn it down.
    badField->ObjectLink()->AddLink(QStringLiteral("NAME) OR (1=1"), QStringLiteral("LONGNAME"));
    badField->SaveQuarvoClassToFile(Dir.filePath(QStringLiteral("field.iog")));
    for (const char* name : {"table.iog", "field.iog"}) {
        Dialogs.Shown.clear();
        EXPECT_FALSE(Form->LoadConfiguration(Dir.filePath(QString::fromLatin1(name))));
        // An ASSERT, since first() on an empty list is not allowed.
        ASSERT_EQ(Dialogs.Shown.size(), 1) << name;
        EXPECT_TRUE(Dialogs.Shown.first().contains(QLatin1String("Upon checking the file"))) << name;
        // The table and the single link from before are still there, so the second file meets the
        // same state as the first.
        EXPECT_EQ(Form->Model()->ObjectLink()->TableDesc(), QStringLiteral("LOCREG"));
        EXPECT_EQ(Form->Model()->ObjectLink()->LinkCount(), 1);
    }

    // A new window takes the stored run over the file that is open there.
    Form->Finalize();
    Form.reset();
    Open();
    OpenWells(Wells);
    Dialogs.Shown.clear();
    ASSERT_TRUE(Form->LoadConfiguration(config));
    EXPECT_TRUE(Dialogs.Shown.isEmpty()) << Dialogs.Shown.join('\n').toStdString();
    EXPECT_EQ(Form->Model()->ObjectLink()->LinkCount(), 1);
    // The lookup from table field to source column, the reverse of GetTableFieldName.
    EXPECT_EQ(Form->Model()->ObjectLink()->GetDataSourceFieldName(QStringLiteral("LONGNAME")),
              QStringLiteral("LONGNAME"));
    // The separator is stored as the table name, and model and preview must agree on it after
    // loading.
    EXPECT_EQ(Form->Model()->DataSource()->TableName(), QStringLiteral(";"));
    EXPECT_EQ(Form->Preview->ImportTable(), QStringLiteral(";"));
    EXPECT_TRUE(Form->Preview->Helper()->GetHasImportData());
    Form->TB_ClassClick(2);
    EXPECT_FALSE(Form->CBCase->isChecked());
    EXPECT_EQ(States(), (QStringList{"1:W1", "2:W2", "2:W2", "3:W9"}));
}

// The same on every server of the test set-up.
class QueryEditorSystemsGroupImport : public GroupImport {
protected:
    void SetUp() override
    {
        // Must come before the base SetUp, which sets up the site; set afterwards, the flag would
        // be too late for that.
        OnSystemUnderTest = true;
        GroupImport::SetUp();
    }
};

TEST_F(QueryEditorSystemsGroupImport, AWellListMakesAGroupOfTheObjectsItFinds)
{
    GroupFromTheWellList();
}

// The pictures for a person to look at: the import page with rows in all
// three states, and the preview of a workbook with two sheets.
class ImportScreenshots : public GroupImport {
protected:
    void SetUp() override
    {
        // Checked before the base SetUp, so a skipped run creates no project or locations.
        if (WidgetTest::ScreenshotFolder().isEmpty()) GTEST_SKIP() << "screenshots are taken under Xvfb";
        GroupImport::SetUp();
    }
};

TEST_F(ImportScreenshots, TheImportPageWithRowsInAllThreeStates)
{
    Open();
    OpenWells(Wells);
    Form->TB_ClassClick(1);
    Form->ObjectLink_Auto();
    Form->TB_ClassClick(2);
    // An ASSERT, so that no picture is saved of a page with the wrong rows.
    ASSERT_EQ(States(), (QStringList{"1:W1", "2:W2", "2:W2", "3:W9"}));
    WidgetTest::SaveScreenshot(Form.get(), QStringLiteral("group-import-preview"));
}

TEST_F(ImportScreenshots, TheFilePreviewOfAWorkbookWithTwoSheets)
{
    const QByteArray path = Dir.filePath(QStringLiteral("wells.xlsx")).toLocal8Bit();
    lxw_workbook* book = workbook_new(path.constData());
    lxw_worksheet* wells = workbook_add_worksheet(book, "Wells");
    // This sheet stays empty; it is there to give the preview's table list a second entry.
    workbook_add_worksheet(book, "Samples");
    const char* head[] = {"LONGNAME", "DEPTH", "REMARK"};
    for (int c = 0; c < 3; ++c)
        worksheet_write_string(wells, 0, lxw_col_t(c), head[c], nullptr);
    // Row 0 holds the headings, so data starts at 1: row 1 is W1, 2.5, sand and row 2 is W2, 5,
    // clay.
    for (int r = 1; r <= 6; ++r) {
        worksheet_write_string(wells, lxw_row_t(r), 0, QStringLiteral("W%1").arg(r).toUtf8().constData(),
                               nullptr);
        worksheet_write_number(wells, lxw_row_t(r), 1, 2.5 * r, nullptr);
        worksheet_write_string(wells, lxw_row_t(r), 2, r % 2 ? "sand" : "clay", nullptr);
    }
    // Closing writes the file and frees the book with its sheets, so it must come before the
    // preview opens the path, and wells must not be used after it.
    ASSERT_EQ(workbook_close(book), LXW_NO_ERROR);
    // The panel stands alone here; Open is not called and Form stays null.
    TQuarvoImportFilePreview panel;
    panel.resize(760, 420);
    panel.SetAllowDelete(true);
    panel.SetImportFile(QString::fromLocal8Bit(path));
    // The wait has two parts: up to 10 seconds for the pool's threads, then up to 250 times 20 ms,
    // or 5 seconds, with the event loop running, so that queued results can be delivered. If
    // loading takes longer, the check of the table count reports it.
    QThreadPool::globalInstance()->waitForDone(10000);
    for (int i = 0; i < 250 && panel.Helper()->IsLoading(); ++i)
        QTest::qWait(20);
    ASSERT_EQ(panel.TableList->count(), 2);
    panel.SetImportTable(QStringLiteral("Wells"));
    ASSERT_NE(panel.TableGrid, nullptr);
    WidgetTest::SaveScreenshot(&panel, QStringLiteral("import-file-preview"));
}

}  // namespace
