// The import wizard on the demo database (SQLite file): the modes of the
// nodes, the source file's faults, the link pages and their link files, the
// preview with its filters, options and legend, the import and its
// protocol, the stored configurations.
#include "ui/measurements/import/MeasurementImportTestSupport.h"

#include "foundation/helpers/Quarvo_UIBridge.h"
#include "model/measurements/import/TYClass_YMesImportRecordInfo.h"
#include "ui/framework/grid/TQuarvoCxGrid.h"
#include "ui/measurements/import/TMesImportValidationFrame.h"
#include "ui/measurements/import/TQuarvoImportFilePreviewSource.h"
#include "ui/queries/QuarvoImportFilePreview.h"
#include "ui/queries/TDlg_QuarvoImport_DataSourceOptions.h"
#include "ui/queries/import/QuarvoImportHelper.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSemaphore>
#include <QTableView>
#include <QTextStream>
#include <QThreadPool>

using namespace MesImportTest;

namespace {

// Runs the import wizard from the clicked node to the written records and checks what a user would
// see on the way. A typical test opens a wizard, gives it a source file, links points and
// parameters, and enters the execute page, which builds the preview that the import then writes.
// Questions are answered from Dialogs.Answers, and messages are looked up in Dialogs afterwards.
// StoredTW1 is read before and after a step to show whether records were written. The helpers here
// read the parameter links, either as a grid record or as text.
class ImportWizard : public MesImportFixture {
protected:
    // Gives the link's record in the form that the grid's events take, so a test can raise an
    // event for a chosen row.
    static TYClass_Record* LinkRow(TMeth_Import_MeasurementData& W, int ARow)
    {
        return W.MesImport()->ParameterLink()->LinkItems()->GetRecord(ARow);
    }
    // Joins columns 1, 2 and 4 of a link, which are the target field, the source column and the
    // factor. The link PH=1000*PH reads "PH|PH|1000", and an empty factor leaves the text ending
    // in a bar.
    static QStringList ParameterRows(TMeth_Import_MeasurementData& W)
    {
        QStringList rows;
        const TYClass_YMesImportParameterLink* link = W.MesImport()->ParameterLink();
        for (int i = 0; i < link->LinkCount(); ++i)
            rows << link->LinkValue(i, 1) + QLatin1Char('|') + link->LinkValue(i, 2) + QLatin1Char('|') +
                        link->LinkValue(i, 4);
        return rows;
    }
};

}  // namespace

// Checks the choice of mode on its own first, then what the opened windows make of it: title,
// start page and whether the link page for points is offered.
TEST_F(ImportWizard, TheNodeDecidesTheModeAndAMeasuringPointSkipsItsLinkPage)
{
    struct TCase {
        TYOM_Elementar* Node;
        TMethodIdent Ident;
        TYMesImportMode Mode;
    };
    // The mode depends on the node and the method together. A project under the measurement method
    // and a missing node both give the undefined mode.
    const TCase cases[] = {
        {MesPoint(QStringLiteral("Demo 1")), CWT_ImportMeasurementData, YMesImportMesData_MesData},
        {LevelsQuery(), CWT_ImportMeasurementData, YMesImportMesData_MesData},
        {DemoNode, CWT_ImportGeneralData, YMesImportGenData_NewObjects},
        {DemoProject(), CWT_ImportMeasurementData, YMesImport_Undefined},
        {nullptr, CWT_ImportMeasurementData, YMesImport_Undefined},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(MesImportModeOfNode(c.Node, c.Ident), c.Mode);

    TMeth_Import_MeasurementData* point = OpenWizard(MesPoint(QStringLiteral("Demo 1")));
    ASSERT_NE(point, nullptr);
    // The point clicked is already the destination, so there is nothing to link and the page's
    // button is hidden.
    EXPECT_TRUE(point->TB_MesPointLink->isHidden());
    EXPECT_EQ(point->MesImport()->DestinationMesPoint(), Demo1);
    EXPECT_EQ(point->windowTitle(), QStringLiteral("Import measurement data"));
    EXPECT_EQ(point->CurrentPage(), TMeth_Import_MeasurementData::pgDataSource);

    TMeth_Import_MeasurementData* query = OpenWizard(LevelsQuery());
    ASSERT_NE(query, nullptr);
    EXPECT_FALSE(query->TB_MesPointLink->isHidden());
    // A query can cover several points, so no destination is set and the link page stays
    // available.
    EXPECT_TRUE(query->MesImport()->DestinationMesPoint().isEmpty());
    EXPECT_EQ(OpenWizard(DemoProject()), nullptr) << "a project gives no window";
    EXPECT_TRUE(Dialogs.Shown.isEmpty()) << "and no message";
    // New objects from a database node need locations numbered across the
    // database: the demo database numbers them per project.
    EXPECT_EQ(OpenWizard(DemoNode, CWT_ImportGeneralData), nullptr);
    EXPECT_EQ(Dialogs.Count(QStringLiteral("Please select a project.")), 1);
    // The setting is appended on a line of its own and taken back right after the window is
    // opened. This happens before the assertion, so a failure there cannot leave the database
    // changed.
    const QString settings = Db().Settings()->CompatibilityString();
    Db().Settings()->SetCompatibilityString(settings + QStringLiteral("\r\nUniqueLocationID=1"));
    TMeth_Import_MeasurementData* objects = OpenWizard(DemoNode, CWT_ImportGeneralData);
    Db().Settings()->SetCompatibilityString(settings);
    ASSERT_NE(objects, nullptr) << "new objects from a database node";
    EXPECT_EQ(objects->windowTitle(), QStringLiteral("Import general data"));
    EXPECT_TRUE(objects->TB_MesPointLink->isHidden());
}

TEST_F(ImportWizard, AReadOnlyDatabaseRefusesTheWizardWithAMessage)
{
    // Either flag alone must refuse the wizard. The old flags are put back after each round, so
    // the second flag is tested without the first, and the two rounds together give two messages.
    for (TQuarvoDatabaseStatusFlag flag : {dbsf_ReadOnly, dbsf_QueriesOnly}) {
        const quint32 before = Db().YDODatabase()->StatusFlags;
        Db().YDODatabase()->StatusFlags |= flag;
        EXPECT_EQ(OpenWizard(LevelsQuery()), nullptr);
        Db().YDODatabase()->StatusFlags = before;
    }
    EXPECT_EQ(Dialogs.Count(QStringLiteral("write protected")), 2);
    // With the flags restored the same query opens a window, which shows that the flags caused the
    // refusal.
    EXPECT_NE(OpenWizard(LevelsQuery()), nullptr);
}

// Sends one window through a series of bad sources and then a good one. After each fault there
// must be no table, a visible reason and no source entries for the point links.
TEST_F(ImportWizard, ASourceThatCannotBeReadShowsWhyAndBuildsNothing)
{
    TMeth_Import_MeasurementData* w = OpenWizard(LevelsQuery());
    ASSERT_NE(w, nullptr);
    auto* panel = dynamic_cast<TQuarvoTextImportPanel*>(w->ImportFilePreview());
    ASSERT_NE(panel, nullptr);
    struct TCase {
        QString File;
        QString CodePage;
        QString Message;
    };
    // The binary case passes its length because the zero byte would otherwise end the string: ten
    // bytes of header line and three after it make 13. The literal with \xFC is split, since the
    // letters "be" are hex digits and would be read as part of the escape. That byte followed by a
    // plain letter is not valid UTF-8, so the last case cannot be decoded.
    const TCase cases[] = {
        {ImportFolder + QStringLiteral("/missing.csv"), {}, QStringLiteral("does not exist")},
        {WriteFile(QStringLiteral("empty.csv"), "  \r\n"), {}, QStringLiteral("no data records")},
        {WriteFile(QStringLiteral("binary.csv"), QByteArray("POINT;PH\r\n\x00\x01\x02", 13)),
         {},
         QStringLiteral("binary")},
        {Lab, QStringLiteral("KLINGON-9"), QStringLiteral("not known")},
        {WriteFile(QStringLiteral("latin.csv"), "POINT;NOTE\r\nWell 1;tr\xFC"
                                                "be\r\n"),
         QStringLiteral("UTF-8"), QStringLiteral("cannot be read")},
    };
    for (const TCase& c : cases) {
        // Set in every round, so the unknown code page of one case does not carry over into the
        // next.
        panel->SetCodePage(c.CodePage);
        EXPECT_FALSE(w->ImportFilePreview()->OpenSource(c.File, QStringLiteral(";"), true))
            << c.File.toStdString();
        EXPECT_EQ(w->SourceTable(), nullptr);
        // isVisibleTo asks whether the label would show if the panel did, so the window itself
        // need not be on screen.
        EXPECT_TRUE(panel->MessageLabel()->isVisibleTo(panel));
        EXPECT_TRUE(panel->MessageLabel()->text().contains(c.Message, Qt::CaseInsensitive))
            << panel->MessageLabel()->text().toStdString();
        EXPECT_TRUE(w->MesImport()->MesPointLink()->DataSourceItems.isEmpty());
    }
    // Clears the UTF-8 left by the last case, so the good file is read without a forced code page.
    panel->SetCodePage(QString());
    // The same window recovers: the message goes, the table is there and the title takes on the
    // file's name.
    EXPECT_TRUE(w->ImportFilePreview()->OpenSource(Lab, QStringLiteral(";"), true));
    EXPECT_FALSE(panel->MessageLabel()->isVisibleTo(panel));
    EXPECT_EQ(w->SourceTable()->GetRecordCount(), 3);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Import measurement data: lab-semicolon.csv"));
}

// Follows one pair from the two lists into the links and back out again, and checks the messages
// of the commands that find nothing to do.
TEST_F(ImportWizard, PairingMovesBothEntriesIntoTheLinksAndTheSearchFilters)
{
    TMeth_Import_MeasurementData* w = OpenWizard(LevelsQuery());
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->ImportFilePreview()->OpenSource(Lab, QStringLiteral(";"), true));
    w->TB_ClassClick(TMeth_Import_MeasurementData::pgMesPointLink);
    // Nobody chose this column; the page has set it from the file by itself.
    EXPECT_EQ(w->CBMesPointLinkField->currentText(), QStringLiteral("POINT"));
    // The file has three records but two entries here, because a point name that occurs twice is
    // offered once.
    EXPECT_EQ(Texts(w->MesPointListData()), (QStringList{"Well 1", "Well 9"}));
    ASSERT_TRUE(Texts(w->MesPointListDB()).contains(QStringLiteral("Demo 1")));
    // The blanks around the 9 are ignored; taken literally, the text with its trailing blank would
    // not occur in "Well 9".
    w->EDMesPointDataSearch->setText(QStringLiteral(" 9 "));
    EXPECT_EQ(Texts(w->MesPointListData()), QStringList{"Well 9"});
    w->EDMesPointDataSearch->clear();

    // The double click on either list pairs the two selected entries.
    ASSERT_TRUE(Select(w->MesPointListDB(), QStringLiteral("Demo 1")));
    ASSERT_TRUE(Select(w->MesPointListData(), QStringLiteral("Well 1")));
    // The mouse events need a list that has been laid out, so the window is shown and awaited
    // before a position is computed.
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    Turn();
    QTreeWidget* list = w->MesPointListData();
    ASSERT_NE(list->currentItem(), nullptr);
    // visualItemRect answers in viewport coordinates, and item views take their mouse events on
    // the viewport, so the point suits both calls below.
    const QPoint at = list->visualItemRect(list->currentItem()).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    // The link holds the stored point's ID, not its display name. Both partners have left their
    // lists, so neither can be paired a second time by hand.
    EXPECT_EQ(w->MesImport()->MesPointLink()->LinkCount(), 1);
    EXPECT_EQ(w->MesImport()->MesPointLink()->LinkINVID(0), Demo1);
    EXPECT_EQ(Texts(w->MesPointListData()), QStringList{"Well 9"});
    EXPECT_FALSE(Texts(w->MesPointListDB()).contains(QStringLiteral("Demo 1")));
    EXPECT_TRUE(w->BTMesPointDeleteAll->isEnabled());

    // Nothing equal by name: the automatic link says so.
    w->MesPointLink_Auto();
    EXPECT_EQ(Dialogs.Count(QStringLiteral("No further correspondence was found.")), 1);
    // The one link present leads to an existing point, so this finds nothing to remove and says
    // so.
    w->MesPointLink_DeleteInvalid();
    EXPECT_EQ(Dialogs.Count(QStringLiteral("No invalid links were found.")), 1);
    w->MesPointLink_DeleteAll();
    EXPECT_EQ(w->MesImport()->MesPointLink()->LinkCount(), 0);
    EXPECT_FALSE(w->BTMesPointDeleteAll->isEnabled());
}

// Covers link files for points first and for parameters second. In both, the content of the file
// takes the place of the links that were there.
TEST_F(ImportWizard, LinkFilesReplaceTheLinksAndKeepWhatTheyCannotResolve)
{
    TMeth_Import_MeasurementData* w = OpenWizard(LevelsQuery());
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->ImportFilePreview()->OpenSource(Lab, QStringLiteral(";"), true));
    w->TB_ClassClick(TMeth_Import_MeasurementData::pgMesPointLink);
    // A link that the first file does not contain. If the import added to the links instead of
    // replacing them, it would turn up in the first comparison.
    w->MesImport()->MesPointLink()->AddLink(Demo2, QStringLiteral("Well 9"));

    struct TMeasureCase {
        QString Lines;
        QStringList Links;  // source=INVID
        QString LinkField;
    };
    // The cases run in order on one wizard and build on each other. The second sets the link
    // column to NOTE, and the two after it expect NOTE because nothing in them changes it.
    const TMeasureCase measures[] = {
        // Quotes around a value go, a line with an empty side adds nothing.
        {QStringLiteral("'Well 1'=%1\r\n=%2\r\nWell 9=\r\n").arg(Demo1, Demo2), {"Well 1=" + Demo1}, "POINT"},
        // A first line naming a source column makes it the link column.
        {QStringLiteral("NOTE=%1\r\nWell 1=%2\r\n").arg(Demo1, Demo2),
         {"NOTE=" + Demo1, "Well 1=" + Demo2},
         "NOTE"},
        // A first name that is no column leaves the link column.
        {QStringLiteral("Nowhere=%1\r\n").arg(Demo1), {"Nowhere=" + Demo1}, "NOTE"},
        // A file without the section removes every link.
        {QString(), {}, "NOTE"},
    };
    for (const TMeasureCase& c : measures) {
        // No lines stands for a file that has some other section; otherwise the section's heading
        // is put in front of the lines.
        const QString file = WriteFile(QStringLiteral("points.ini"),
                                       c.Lines.isEmpty() ? QByteArray("[Other]\r\nA=B\r\n")
                                                         : ("[Import measure links]\r\n" + c.Lines).toUtf8());
        w->ImportMesPointLinkFile(file);
        QStringList links;
        for (int i = 0; i < w->MesImport()->MesPointLink()->LinkCount(); ++i)
            links << w->MesImport()->MesPointLink()->LinkSource(i) + QLatin1Char('=') +
                         w->MesImport()->MesPointLink()->LinkINVID(i);
        EXPECT_EQ(links, c.Links) << c.Lines.toStdString();
        EXPECT_EQ(w->MesImport()->MesPointLink()->LinkField(), c.LinkField) << c.Lines.toStdString();
    }

    w->TB_ClassClick(TMeth_Import_MeasurementData::pgParameterLink);
    // Chosen before the file is read, because whether a field is numeric or text comes from the
    // data type.
    ChooseDataType(*w, QStringLiteral("TW1"));
    // Five lines give four links: the last has no target field and is dropped. The factor is
    // written in front of the column with an asterisk, as in 1000*PH.
    const QString file = WriteFile(QStringLiteral("params.ini"),
                                   "[Import parameter links]\r\nPH=1000*PH\r\nCOND=abc*COND\r\nNOTE=NOTE\r\n"
                                   "MISSING=DATE\r\n=PH\r\n");
    w->ImportParameterLinkFile(file);
    // A numeric factor stays, one that is no number goes and a numeric
    // field gets "1"; a text field has none; a missing field stays.
    EXPECT_EQ(ParameterRows(*w), (QStringList{"PH|PH|1000", "COND|COND|1", "NOTE|NOTE|", "MISSING|DATE|"}));
    TQuarvoCxGrid* grid = w->ParameterLinks();
    ASSERT_NE(grid, nullptr);
    // Raises the grid's draw event as the grid would and returns the background. It starts out
    // white, so a handler that leaves the colour alone gives white back.
    auto draw = [&](int ARow) {
        QColor background = Qt::white, text = Qt::black;
        QString font;
        QFont style;
        grid->Events.YGrid_OnCellDrawOptions(grid->QuarvoRootLevelView(), LinkRow(*w, ARow), nullptr, 0,
                                             false, background, text, font, style);
        return background;
    };
    EXPECT_EQ(draw(3), QColor(255, 199, 206)) << "the link to a missing field is invalid";
    EXPECT_EQ(draw(0), QColor(Qt::white));
    // The target list shows long names, and a field leaves it once it is linked.
    EXPECT_FALSE(Texts(w->ParameterListDB()).contains(QStringLiteral("Long PH")));
    EXPECT_TRUE(Texts(w->ParameterListDB()).contains(QStringLiteral("Long TURB")));
    // PH, COND and NOTE are linked and no longer offered, and neither is DATE, which the link of
    // MISSING names.
    EXPECT_EQ(Texts(w->ParameterListData()), (QStringList{"POINT"}));
    // The remove of invalid links takes the missing field only.
    w->ParameterLink_DeleteInvalid();
    EXPECT_EQ(ParameterRows(*w), (QStringList{"PH|PH|1000", "COND|COND|1", "NOTE|NOTE|"}));

    // With links, a new file is asked for first; No keeps them.
    Dialogs.Answers = {mrNo};
    w->ParameterLink_ImportClick();
    EXPECT_EQ(Dialogs.Count(QStringLiteral("Existing links will be removed.")), 1);
    // The three links that were valid are still there, so the refusal changed nothing.
    EXPECT_EQ(w->MesImport()->ParameterLink()->LinkCount(), 3);
}

// Goes through the execute page with two importable rows and one whose point has no link, changing
// one thing after another. The steps build on each other, since a click on a check box flips the
// state left by the step before.
TEST_F(ImportWizard, ThePreviewShowsWhatTheImportWouldDoAndEachOptionRebuildsIt)
{
    TMeth_Import_MeasurementData* w = LinkedWizard();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(ParameterRows(*w).size(), 3) << ParameterRows(*w).join(u',').toStdString();
    w->TB_ClassClick(TMeth_Import_MeasurementData::pgExecute);
    ASSERT_NE(w->ExecutePreview(), nullptr);
    // The three source rows split into two new ones, whose point is linked, and one that cannot be
    // imported. All three appear in the preview.
    EXPECT_EQ(w->LBCNew->text(), QStringLiteral("New data records: 2"));
    EXPECT_EQ(w->LBCNoImport->text(), QStringLiteral("Data records not imported: 1"));
    EXPECT_EQ(w->PreviewRowCount(), 3);
    EXPECT_FALSE(w->ExecutePreview()->QuarvoRootLevelView()->IsColumnVisible(QStringLiteral("TURB")))
        << "a parameter without a source column is hidden";
    EXPECT_FALSE(
        w->ExecutePreview()->QuarvoRootLevelView()->IsColumnVisible(QStringLiteral("MIMPRECWRISTATE")));

    // Filters: entry 1 the new rows, entry 4 the row not imported, entry 5
    // the rows whose value state is 1.
    const TYClass_Table* data = w->MesImport()->Run().ImportData.get();
    // The number for the error filter is counted from the table itself, so the test does not fix
    // how many rows carry that state.
    const int valueState = data->FindFieldIndex(QStringLiteral("MIMPRECVALSTATE"));
    int withErrors = 0;
    for (int r = 0; r < data->GetRecordCount(); ++r)
        withErrors += data->GetRecord(r)->GetValue(valueState) == QLatin1String("1") ? 1 : 0;
    // Entry 0 comes last on purpose of order: it shows all three rows again, and the steps below
    // start from an unfiltered preview.
    for (const auto& [entry, rows] :
         {std::pair{1, 2}, std::pair{4, 1}, std::pair{5, withErrors}, std::pair{0, 3}}) {
        w->CBPreviewFilter->setCurrentIndex(entry);
        // Called directly, so the result does not hang on which signal a change of index made in
        // code sends out.
        w->Execute_CBPreviewFilterChange();
        EXPECT_EQ(w->PreviewRowCount(), rows) << entry;
    }

    // Colours: a new row's linked value is new content, the unlinked row
    // keeps the defaults, a plain field of a new row is white.
    TQuarvoCxTableView* view = w->ExecutePreview()->QuarvoRootLevelView();
    const int ph = data->FindFieldIndex(QStringLiteral("PH"));
    QColor background, text;
    // Record 0 belongs to the linked point, record 2 is the row without a link.
    w->Execute_OnCellDrawOptions(data->GetRecord(0), ph, background, text);
    EXPECT_EQ(background, QColor(166, 194, 107));
    // The variables still hold the colour from the call before, so white here shows that the
    // handler sets the background itself.
    w->Execute_OnCellDrawOptions(data->GetRecord(2), ph, background, text);
    EXPECT_EQ(background, QColor(Qt::white));
    EXPECT_EQ(w->Execute_OnCellHint(data->GetRecord(0), ph).isEmpty(), false);
    EXPECT_EQ(w->Execute_OnCellHint(data->GetRecord(0), data->FindFieldIndex(QStringLiteral("INVID"))),
              QStringLiteral("New data record"));
    Q_UNUSED(view);

    // The legend's switch is remembered as 1 or 0.
    ASSERT_TRUE(w->CBShowLegend->isChecked());
    w->CBShowLegend->click();
    EXPECT_FALSE(w->LegendPanel->isVisibleTo(w));
    // The default passed is the opposite of the value expected, so an entry that was not written
    // fails the test. The second read turns the default round for the same reason.
    EXPECT_EQ(RegReadInteger(QStringLiteral("ChildWindows\\"), QStringLiteral("Import"),
                             QStringLiteral("ShowLegend"), 1),
              0);
    w->CBShowLegend->click();
    EXPECT_EQ(RegReadInteger(QStringLiteral("ChildWindows\\"), QStringLiteral("Import"),
                             QStringLiteral("ShowLegend"), 0),
              1);

    // The points not linked are still offered after the preview.
    w->TB_ClassClick(TMeth_Import_MeasurementData::pgMesPointLink);
    EXPECT_TRUE(Texts(w->MesPointListDB()).contains(QStringLiteral("Demo 2")));
    EXPECT_FALSE(Texts(w->MesPointListDB()).contains(QStringLiteral("Demo 1")));
    w->TB_ClassClick(TMeth_Import_MeasurementData::pgExecute);

    // "Supplement" changes the legend's update line.
    w->CBUpdateRecords->click();
    EXPECT_TRUE(w->RBUpdatePart->isEnabled());
    EXPECT_EQ(w->UpdateLegendText(), QStringLiteral("Existing database contents will be replaced"));
    w->RBUpdatePart->click();
    EXPECT_EQ(w->MesImport()->Options()->Records()->UpdateType(), ymirup_Extend);
    EXPECT_EQ(w->UpdateLegendText(), QStringLiteral("New content will be ignored"));
    ASSERT_NE(w->ExecutePreview(), nullptr) << "the option rebuilt the preview";

    // Neither add nor search: nothing to import, and the import says so.
    w->CBUpdateRecords->click();
    w->CBAddRecords->click();
    EXPECT_EQ(w->LBCNew->text(), QStringLiteral("New data records: 0"));
    EXPECT_EQ(w->LBCUpdate->text(), QStringLiteral("Data records updated: 0"));
    // With nothing to import the button ends in a message: no record is written and the protocol
    // page does not come up.
    const size_t before = StoredTW1();
    w->BTExecuteNow->click();
    EXPECT_EQ(Dialogs.Count(QStringLiteral("There are no data records that can be imported.")), 1);
    EXPECT_EQ(StoredTW1(), before);
    EXPECT_FALSE(w->ProtocolShown());
}

// Plays the whole import as a caller with start parameters would see it, first refused and then
// confirmed.
TEST_F(ImportWizard, TheImportWritesTheNewRecordsAndShowsItsProtocol)
{
    // The list works in both directions. The caller puts the data type in, and the wizard writes
    // EXECUTE into it once an import has run.
    auto params = TY_Quarvo::CreateRoot<TYClass_StringList>();
    params->SetValue(QStringLiteral("DATATYPE"), QStringLiteral("TW1"));
    params->SetValue(QStringLiteral("Name"), QStringLiteral("Water quality"));
    TMeth_Import_MeasurementData* w = OpenWizard(LevelsQuery(), CWT_ImportMeasurementData, params.get());
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->CBDataType->count(), 1) << "the caller's data type only";
    EXPECT_TRUE(w->CBDataType->isHidden());
    ASSERT_TRUE(w->ImportFilePreview()->OpenSource(Lab, QStringLiteral(";"), true));
    w->ImportFilePreview()->SetDateFormat(QStringLiteral("DD/MM/YYYY"));
    // The format was set by code, so the page's handler is called to pass it on.
    w->DataSource_OnDateFormatChange();
    w->TB_ClassClick(TMeth_Import_MeasurementData::pgMesPointLink);
    // Pairing takes the selected entry of both lists, so both must be selected first.
    ASSERT_TRUE(Select(w->MesPointListDB(), QStringLiteral("Demo 1")));
    ASSERT_TRUE(Select(w->MesPointListData(), QStringLiteral("Well 1")));
    ASSERT_TRUE(w->MesPointLink_Pair());
    w->TB_ClassClick(TMeth_Import_MeasurementData::pgParameterLink);
    w->ParameterLink_Auto();
    w->TB_ClassClick(TMeth_Import_MeasurementData::pgExecute);
    // Read after the preview is built and before the button is pressed, so the difference counts
    // what the import wrote.
    const size_t before = StoredTW1();

    Dialogs.Answers = {mrNo};
    w->BTExecuteNow->click();
    EXPECT_EQ(StoredTW1(), before) << "only Yes imports";
    // A refused import leaves the caller's list without an EXECUTE value.
    EXPECT_TRUE(params->GetValue(QStringLiteral("EXECUTE")).isEmpty());

    Dialogs.Answers = {mrYes};
    w->BTExecuteNow->click();
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join(u'\n').toStdString();
    // The two new rows of the preview are written; the third has no linked point and is left out.
    EXPECT_EQ(StoredTW1(), before + 2);
    EXPECT_TRUE(w->ProtocolShown());
    const QStringList protocol = w->ProtocolText().split(QLatin1Char('\n'));
    EXPECT_TRUE(protocol.last().startsWith(QStringLiteral("Data import completed.")))
        << protocol.last().toStdString();
    EXPECT_EQ(params->GetValue(QStringLiteral("EXECUTE")), QStringLiteral("1"));
    EXPECT_FALSE(w->BTExecuteNow->isEnabled()) << "the options wait for the page's next visit";

    // The protocol is saved as the user would and read back as UTF-8, to show that its closing
    // line reaches the file.
    const QString saved = ImportFolder + QStringLiteral("/protocol.txt");
    w->SaveProtocol(saved);
    QFile file(saved);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(file.readAll()).contains(QStringLiteral("Data import completed.")));

    // The page's next visit builds against the database as it is now.
    w->TB_ClassClick(TMeth_Import_MeasurementData::pgExecute);
    EXPECT_FALSE(w->ProtocolShown());
    EXPECT_TRUE(w->BTExecuteNow->isEnabled());
}

// No parameter list is passed here, so there is no place for an EXECUTE value. The import must
// still run to its end, show the protocol and report its completion in a dialog.
TEST_F(ImportWizard, WithoutStartParametersNoExecuteValueIsWritten)
{
    TMeth_Import_MeasurementData* w = LinkedWizard();
    ASSERT_NE(w, nullptr);
    w->TB_ClassClick(TMeth_Import_MeasurementData::pgExecute);
    Dialogs.Answers = {mrYes};
    w->BTExecuteNow->click();
    EXPECT_TRUE(w->ProtocolShown());
    EXPECT_EQ(Dialogs.Count(QStringLiteral("Data import completed.")), 1);
}

// Saves the setup of one wizard and loads it into others part by part, then does the same from a
// plain parameter file.
TEST_F(ImportWizard, AStoredConfigurationGivesBackThePartsChosen)
{
    TMeth_Import_MeasurementData* w = LinkedWizard();
    ASSERT_NE(w, nullptr);
    // Changed from its default, so that it can be seen below whether the options were loaded.
    w->MesImport()->Options()->Records()->SetUpdateRecords(true);
    const QString file = ImportFolder + QStringLiteral("/lab.icf");
    w->SaveConfiguration(file);
    const QStringList parameters = ParameterRows(*w);

    TMeth_Import_MeasurementData* other = OpenWizard(LevelsQuery());
    ASSERT_NE(other, nullptr);
    // The parts are bits joined into one value. The options are left out of this load, and their
    // default must survive it.
    other->LoadConfiguration(file, YMesImportLoadConfig(ymilcfg_ParameterLinks) |
                                       YMesImportLoadConfig(ymilcfg_MesPointLinks));
    EXPECT_EQ(ParameterRows(*other), parameters);
    EXPECT_EQ(other->MesImport()->MesPointLink()->LinkCount(), 1);
    EXPECT_EQ(other->MesImport()->MesPointLink()->LinkINVID(0), Demo1);
    EXPECT_FALSE(other->MesImport()->Options()->Records()->UpdateRecords()) << "the options were not chosen";
    // The second load brings in the options alone, which proves that the file did contain them.
    other->LoadConfiguration(file, YMesImportLoadConfig(ymilcfg_Options));
    EXPECT_TRUE(other->MesImport()->Options()->Records()->UpdateRecords());

    // A parameter file sets the job up from its text and opens its source.
    const QString ini =
        WriteFile(QStringLiteral("job.ini"),
                  QStringLiteral("[Params]\r\nDatType=TW1\r\nImpType=CSV\r\nImpDatFile=%1\r\n"
                                 "[MesPointLink]\r\n%2=Well 1\r\n[ParameterLink]\r\nPH=PH\r\n")
                      .arg(Lab, Demo2)
                      .toUtf8());
    TMeth_Import_MeasurementData* fromIni = OpenWizard(LevelsQuery());
    ASSERT_NE(fromIni, nullptr);
    // No part is chosen, yet the data type, the source and the links are all taken over, and no
    // question about the parts to assign comes up.
    fromIni->LoadConfiguration(ini, 0);
    EXPECT_TRUE(Dialogs.Shown.filter(QStringLiteral("Assign configuration")).isEmpty());
    ASSERT_NE(fromIni->SourceTable(), nullptr);
    EXPECT_EQ(fromIni->SourceTable()->GetRecordCount(), 3);
    EXPECT_EQ(fromIni->MesImport()->MesPointLink()->LinkINVID(0), Demo2);
    // The line PH=PH names no factor, and the link's factor column stays empty.
    EXPECT_EQ(ParameterRows(*fromIni), QStringList{"PH|PH|"});
}

// Makes the database refuse the write and checks that the user can still read the protocol with
// the error, while the stored records remain as they were.
TEST_F(ImportWizard, AnImportThatFailsShowsItsProtocolAndTheErrorBeforeTheErrorDialog)
{
    TMeth_Import_MeasurementData* w = LinkedWizard();
    ASSERT_NE(w, nullptr);
    w->TB_ClassClick(TMeth_Import_MeasurementData::pgExecute);
    const size_t before = StoredTW1();
    // After the preview the value table refuses every new row.
    TYDOBASDatabase& link = *Db().YDODatabase();
    // Created after the preview, so the build runs undisturbed and the first insert of the import
    // fails. SQLite hands the text given to RAISE back as the error message, which is what the
    // protocol is searched for.
    link.ExecuteSQL(QStringLiteral("CREATE TRIGGER REFUSE BEFORE INSERT ON %1 BEGIN SELECT RAISE(ABORT, "
                                   "'refused by the test'); END")
                        .arg(link.YDO_GetSchemaPrefixTabName(QStringLiteral("MES_TW1TAB01"))));
    Dialogs.Answers = {mrYes};
    // The handler is called directly so that the exception reaches the test. A click would send it
    // through Qt's signal delivery, which does not support exceptions.
    EXPECT_ANY_THROW(w->Execute_ExecuteNowClick());
    EXPECT_TRUE(w->ProtocolShown()) << "the protocol page comes before the error dialog";
    const QStringList protocol = w->ProtocolText().split(QLatin1Char('\n'));
    ASSERT_GE(protocol.size(), 2);
    EXPECT_EQ(protocol.filter(QStringLiteral("refused by the test")).size(), 1) << "the error's lines end it";
    // The closing line for success must be missing, so the protocol cannot be mistaken for that of
    // a finished import.
    EXPECT_TRUE(protocol.filter(QStringLiteral("Data import completed.")).isEmpty());
    EXPECT_EQ(StoredTW1(), before) << "the import's unit of work is rolled back";
}

// Checks two views of the execute page that do not write: the protocol ahead of the import and the
// preview with all parameters.
TEST_F(ImportWizard, TheProtocolPreviewAndAllParametersShowWhatIsAskedFor)
{
    TMeth_Import_MeasurementData* w = LinkedWizard();
    ASSERT_NE(w, nullptr);
    w->TB_ClassClick(TMeth_Import_MeasurementData::pgExecute);
    QStringList shown;
    QString caption, comment;
    // Stands in for the protocol window and keeps what it is given. It captures locals by
    // reference, so it is removed from the shared bridge straight after the click.
    QuarvoUIBridge().UIOnShowProtokoll = [&](const QStringList& ALines, const QString& ACaption,
                                             const QString& AComment) {
        shown = ALines;
        caption = ACaption;
        comment = AComment;
    };
    const size_t before = StoredTW1();
    w->BTProtokoll->click();
    QuarvoUIBridge().UIOnShowProtokoll = nullptr;
    EXPECT_EQ(caption, QStringLiteral("Import measurement data"));
    EXPECT_EQ(comment, QStringLiteral("Protocol"));
    // The protocol names both sides of the split: the two new records and the row whose point has
    // no link.
    EXPECT_EQ(shown.filter(QStringLiteral("New data records: 2")).size(), 1);
    EXPECT_EQ(shown.filter(QStringLiteral("could not be linked to a measurement point")).size(), 1);
    EXPECT_EQ(StoredTW1(), before) << "a preview of the protocol writes nothing";

    TQuarvoCxTableView* view = w->ExecutePreview()->QuarvoRootLevelView();
    EXPECT_FALSE(view->IsColumnVisible(QStringLiteral("TURB")));
    w->CBShowAllParams->click();
    // Fetched again after the click, since changing an option can rebuild the preview and the
    // earlier view may be gone.
    view = w->ExecutePreview()->QuarvoRootLevelView();
    EXPECT_TRUE(view->IsColumnVisible(QStringLiteral("TURB"))) << "every parameter of the data type";
    w->CBShowAllParams->click();
    EXPECT_FALSE(w->ExecutePreview()->QuarvoRootLevelView()->IsColumnVisible(QStringLiteral("TURB")));
}

// Raises cell clicks on the link grid and records which of them ask for a factor.
TEST_F(ImportWizard, AClickOnTheFactorOfANumericLinkAsksForTheFactor)
{
    TMeth_Import_MeasurementData* w = LinkedWizard();
    ASSERT_NE(w, nullptr);
    QStringList asked;
    // Replaces the input dialog. It notes the caption with the value offered, puts 2.5 in its
    // place and returns true, as a user would who confirms the entry.
    w->InputFactor = [&](double& AValue, const QString& ACaption) {
        asked << ACaption + QLatin1Char('=') + QString::number(AValue);
        AValue = 2.5;
        return true;
    };
    const TYClass_YMesImportParameterLink* link = w->MesImport()->ParameterLink();
    // Finds the row by its target field, so the test does not depend on the order of the links. It
    // gives -1 if the field has no link.
    auto rowOf = [&](const char* AField) {
        for (int i = 0; i < link->LinkCount(); ++i)
            if (link->LinkValue(i, 1) == QLatin1String(AField)) return i;
        return -1;
    };
    TQuarvoCxGrid* grid = w->ParameterLinks();
    ASSERT_NE(grid, nullptr);
    // Column 4 holds the factor. Both rows are clicked, but the expected list has one entry, for
    // PH with its current factor 1.
    for (const char* field : {"PH", "NOTE"})
        grid->Events.YGrid_OnCellClick(grid->QuarvoRootLevelView(), LinkRow(*w, rowOf(field)), 4, QRect());
    EXPECT_EQ(asked, QStringList{"Long PH=1"}) << "a text field has no factor";
    EXPECT_EQ(link->LinkValue(rowOf("PH"), 4), QStringLiteral("2.5"));
    EXPECT_EQ(link->LinkValue(rowOf("NOTE"), 4), QString());
    // Another column of the row asks for nothing.
    grid->Events.YGrid_OnCellClick(grid->QuarvoRootLevelView(), LinkRow(*w, rowOf("PH")), 2, QRect());
    EXPECT_EQ(asked.size(), 1);
    // The search of the target fields finds long and field names alike.
    w->EDParameterDBSearch->setText(QStringLiteral("turb"));
    EXPECT_EQ(Texts(w->ParameterListDB()), QStringList{"Long TURB"});
    w->EDParameterDBSearch->setText(QStringLiteral("Sample"));
    EXPECT_FALSE(Texts(w->ParameterListDB()).contains(QStringLiteral("Long TURB")));
}

// Loads a file with one row per parameter value and checks that the link page offers one column
// per parameter after the format is changed.
TEST_F(ImportWizard, TheFilePreviewsFormatOptionsTurnAListIntoOneColumnAParameter)
{
    // Registered just around the opening of the window, so wizards in other tests keep their own
    // file panel. It is withdrawn before the assertion, so a failure does not leave it behind.
    RegisterQuarvoImportFilePreviewSource();
    TMeth_Import_MeasurementData* w = OpenWizard(LevelsQuery());
    UnregisterQuarvoImportFilePreviewSource();
    ASSERT_NE(w, nullptr);
    auto* source = dynamic_cast<TQuarvoImportFilePreviewSource*>(w->ImportFilePreview());
    ASSERT_NE(source, nullptr);
    const QString list = ImportFolder + QStringLiteral("/lab-list.csv");
    // The list lies next to the laboratory file of the test data and is copied, so the test works
    // on a file in its own folder.
    ASSERT_TRUE(QFile::copy(
        QDir::cleanPath(QFileInfo(LabFile()).absolutePath() + QStringLiteral("/lab-list.csv")), list));
    ASSERT_TRUE(source->OpenSource(list, QStringLiteral(";"), true)) << source->LastError().toStdString();
    EXPECT_TRUE(source->GetSourceFieldNames().contains(QStringLiteral("PARAM")));
    // The options dialog as the user fills it: the sample by point and date.
    SetImportDataSourceOptionsDriver([](TDlg_QuarvoImport_DataSourceOptions& D) {
        D.RBLDM->click();
        for (int i = 0; i < D.LBGroupFields->count(); ++i) {
            const QString name = D.LBGroupFields->item(i)->text();
            // Every field gets a state, so one that was ticked beforehand does not stay in the
            // group. Rows with the same point and date form one sample.
            D.LBGroupFields->item(i)->setCheckState(
                name == QLatin1String("POINT") || name == QLatin1String("DATE") ? Qt::Checked
                                                                                : Qt::Unchecked);
        }
        // The entries of PARAM become column names and those of VALUE their contents. That is how
        // PH and COND turn up as fields further down.
        D.CBParameterField->setCurrentText(QStringLiteral("PARAM"));
        D.CBValueField->setCurrentText(QStringLiteral("VALUE"));
        D.ButtonOK->click();
    });
    EXPECT_FALSE(source->Preview()->BTFormatOptions->isHidden()) << "measurements have formats";
    source->Preview()->BTFormatOptions->click();
    // Removed right after use, so a dialog opened later is not filled in by this driver.
    SetImportDataSourceOptionsDriver(nullptr);
    EXPECT_EQ(w->MesImport()->DataSource()->ImportFormat(), ymipfo_ldm) << "the job's data source was edited";
    const QStringList fields = source->GetSourceFieldNames();
    EXPECT_TRUE(fields.contains(QStringLiteral("PH")) && fields.contains(QStringLiteral("COND")))
        << fields.join(u',').toStdString();
    w->TB_ClassClick(TMeth_Import_MeasurementData::pgParameterLink);
    EXPECT_TRUE(Texts(w->ParameterListData()).contains(QStringLiteral("PH")))
        << "the pivoted columns are the ones to link";
}

// Holds the load of a workbook on its own thread, looks at the window in that state and then lets
// the load finish.
TEST_F(ImportWizard, WhileAWorkbookLoadsThePagesAndButtonsWait)
{
    RegisterQuarvoImportFilePreviewSource();
    TMeth_Import_MeasurementData* w = OpenWizard(LevelsQuery());
    UnregisterQuarvoImportFilePreviewSource();
    ASSERT_NE(w, nullptr);
    auto* source = dynamic_cast<TQuarvoImportFilePreviewSource*>(w->ImportFilePreview());
    ASSERT_NE(source, nullptr);
    const QString book = ImportFolder + QStringLiteral("/book.xlsx");
    ASSERT_TRUE(
        QFile::copy(QDir::cleanPath(QStringLiteral(QUARVO_TESTDATA "/../../../data/spreadsheet/testdata/fuzz/"
                                                                   "TExcelAdapter_fuzz/openpyxl.xlsx")),
                    book));
    // The first semaphore reports that the load has begun, the second holds it there. Both are
    // declared before the scope object, so they outlive its destructor, which still uses them.
    QSemaphore entered, release;
    // The load held on its thread until the window's state is seen.
    struct THookScope {
        TQuarvoExcelLoadHook Previous;
        QSemaphore* Release;
        // Also runs when an assertion leaves the test early. It frees a load that may still be
        // held and waits up to ten seconds for the thread pool, and after that puts the earlier
        // hook back, because the current one refers to local variables.
        ~THookScope()
        {
            // More permits than the single load needs, so a further load that reached the hook
            // would not block the wait below.
            Release->release(4);
            QThreadPool::globalInstance()->waitForDone(10000);
            SetQuarvoExcelLoadHook(std::move(Previous));
        }
    } scope{SetQuarvoExcelLoadHook([&](const QString&) {
                entered.release();
                release.acquire();
            }),
            &release};
    source->Preview()->SetImportFile(book);
    // Waits up to five seconds for the load to reach the hook. Without this the buttons might be
    // checked before the load has begun.
    ASSERT_TRUE(entered.tryAcquire(1, 5000));
    for (QWidget* waiting : std::initializer_list<QWidget*>{w->TB_Execute, w->TB_ParameterLink,
                                                            w->BTLoadConfig, w->ButtonCancel})
        EXPECT_FALSE(waiting->isEnabled()) << waiting->objectName().toStdString();
    release.release();
    // At most 250 rounds of 20 ms, about five seconds. qWait runs the event loop, so results sent
    // from the loading thread can be handled in the meantime.
    for (int i = 0; i < 250 && source->Preview()->Helper()->IsLoading(); ++i)
        QTest::qWait(20);
    // One more turn for events that were queued as the load ended, before the buttons are checked.
    QTest::qWait(20);
    EXPECT_FALSE(source->Preview()->Helper()->IsLoading());
    EXPECT_TRUE(w->TB_Execute->isEnabled() && w->BTLoadConfig->isEnabled()) << "enabled again after the load";
}
