// The import wizard over objects, on the demo database (SQLite file): the
// samples of an object query with their laboratory values, new objects of
// the demo type below the project's objects, and the general data of the
// query's objects found by their name.
#include "ui/measurements/import/MeasurementImportTestSupport.h"

#include "core/EQuarvoError.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "model/measurements/import/TYClass_YMesImport.h"
#include "model/measurements/import/TYClass_YMesImportRecordInfo.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "model/queries/object/TYClass_YQQuery.h"
#include "model/queries/object/TYClass_YQResult.h"
#include "ui/framework/controls/testsupport/WidgetTestSupport.h"
#include "ui/framework/grid/TQuarvoCxGrid.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

using namespace MesImportTest;

namespace {

// The tests that drive the wizard open a CSV source, move through the pages with TB_ClassClick,
// link objects and fields, enter pgExecute to build the preview and then click BTExecuteNow. Page
// texts and record states are checked against the preview, and table counts or values read through
// Scalar show what was really written. The helpers hold what several of these tests share. One
// test runs the import job without a window, and the help picture test builds its wizards
// directly.
class ImportWizardObjects : public MesImportFixture {
protected:
    // Reads a row of the current run's ImportData, so the execute page must have been entered
    // first. ARecord counts from 0. A record without import info comes back as
    // ymirs_WithoutMesParamLink, a state no test here expects, so it shows as a mismatch instead
    // of a null access.
    static TYMesImportRecordState StateOf(TMeth_Import_MeasurementData& W, int ARecord)
    {
        const auto* info = QuarvoCast<TYClass_YMesImportRecordInfo>(
            W.MesImport()->Run().ImportData->GetRecord(ARecord)->RecordClassData());
        return info ? info->RecordState() : ymirs_WithoutMesParamLink;
    }
    static QStringList Items(QComboBox* ABox)
    {
        QStringList items;
        for (int i = 0; i < ABox->count(); ++i)
            items << ABox->itemText(i);
        return items;
    }
    // Pairs one object with one value of the file; both lists need their selection before
    // MesPointLink_Pair can join them. The fatal assertions need a void function, and they leave
    // only this helper: the calling test goes on with the failure recorded.
    void Link(TMeth_Import_MeasurementData& W, const QString& APoint, const QString& AValue)
    {
        ASSERT_TRUE(Select(W.MesPointListDB(), APoint)) << APoint.toStdString();
        ASSERT_TRUE(Select(W.MesPointListData(), AValue)) << AValue.toStdString();
        ASSERT_TRUE(W.MesPointLink_Pair());
    }
};

}  // namespace

// Three rows take the three paths of a sample import: an existing sample, a new one and a row that
// names no sample. The same window then stores and reloads its options, and closing it must leave
// the database's measurement description as it was.
TEST_F(ImportWizardObjects, TheSamplesOfAQueryGetTheirLaboratoryValuesAndNewSamples)
{
    TMeth_Import_MeasurementData* w = OpenWizard(AllObjects(), CWT_ImportMeasurementData);
    ASSERT_NE(w, nullptr) << Dialogs.Shown.join(u'\n').toStdString();
    EXPECT_EQ(w->MesImport()->ImportMode, YMesImportMesData_Samples);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Import samples"));
    // The description is fetched from the database, not from the wizard, so it can still be asked
    // after the window is gone.
    TYClass_MeasurementDescription* description = MeasurementDescriptionOf(Db());
    ASSERT_NE(description->DATATYPE_COMPLEX_FindDataType(kSampleImportDataType), nullptr)
        << "samples alone can be imported while the window is open";
    EXPECT_GE(w->CBDataType->findData(QuarvoDemoLaboratoryType), 0);
    EXPECT_GE(w->CBDataType->findData(kSampleImportDataType), 0);
    // findData gives -1 for a value the box does not hold, so "less than 0" means the type is not
    // offered.
    EXPECT_LT(w->CBDataType->findData(QuarvoDemoWaterLevelType), 0)
        << "a measuring point's type is no sample's";

    // Commas are decimal signs here, so 0,5 is 0.5. The third row leaves FROM empty and has only
    // TO, which is not enough to make or find a sample.
    const QString file = WriteFile(QStringLiteral("samples.csv"), "OBJECT;FROM;TO;NAME;DATE;WC\r\n"
                                                                  "Demo 1;0,5;0,8;P1;20.01.2024;13,5\r\n"
                                                                  "Demo 1;5,0;5,5;P9;21.01.2024;20,5\r\n"
                                                                  "Demo 2;;1,3;P1;20.01.2024;7\r\n");
    ASSERT_TRUE(w->ImportFilePreview()->OpenSource(file, QStringLiteral(";"), true));
    // The format is set from code after the file is open, so the test calls the change handler
    // itself. Day first matters for these rows: 20.01.2024 has no valid reading with the month in
    // front.
    w->ImportFilePreview()->SetDateFormat(QStringLiteral("DD.MM.YYYY"));
    w->DataSource_OnDateFormatChange();
    w->TB_ClassClick(TMeth_Import_MeasurementData::pgMesPointLink);
    EXPECT_EQ(Texts(w->MesPointListDB()), (QStringList{"Demo 1", "Demo 2", "Demo 3"})) << "the objects";
    EXPECT_EQ(w->GetHelpID(), 8819) << "the measurement pages' topics";
    // The file names only two of the three objects, so Demo 3 stays without a link and must not
    // disturb the import.
    Link(*w, QStringLiteral("Demo 1"), QStringLiteral("Demo 1"));
    Link(*w, QStringLiteral("Demo 2"), QStringLiteral("Demo 2"));
    w->TB_ClassClick(TMeth_Import_MeasurementData::pgParameterLink);
    ChooseDataType(*w, QuarvoDemoLaboratoryType);
    // Each line reads target field = file column. Names with # belong to the sample, SMPDATE and
    // WC to the laboratory data. Five lines must give exactly the five links counted below.
    const QString links =
        WriteFile(QStringLiteral("links.ini"), "[Import parameter links]\r\n"
                                               "#INVZBEG=FROM\r\n#INVZEND=TO\r\n"
                                               "#INVNAME=NAME\r\nSMPDATE=DATE\r\nWC=WC\r\n");
    w->ImportParameterLinkFile(links);
    const TYClass_YMesImportParameterLink* link = w->MesImport()->ParameterLink();
    ASSERT_EQ(link->LinkCount(), 5);
    for (int i = 0; i < link->LinkCount(); ++i)
        EXPECT_TRUE(link->IsValidLink(i)) << link->LinkValue(i, 1).toStdString() << " is a target field";
    EXPECT_FALSE(Texts(w->ParameterListDB()).isEmpty()) << "the sample's other fields stay offered";

    w->TB_ClassClick(TMeth_Import_MeasurementData::pgExecute);
    // The row that cannot be imported stays in the preview and only carries its state, so a
    // record's index here is the file's data row counted from 0.
    ASSERT_EQ(w->MesImport()->Run().ImportData->GetRecordCount(), 3);
    EXPECT_EQ(StateOf(*w, 0), ymirs_ExistingSampleData) << "P1 from 0.5 to 0.8 is Demo 1's";
    EXPECT_EQ(StateOf(*w, 1), ymirs_NewImport);
    EXPECT_EQ(StateOf(*w, 2), ymirs_WithoutSampleData) << "no depth, no sample";
    // Of the three rows only P9 is counted: P1 meets a sample that is already there, and the Demo
    // 2 row has none.
    EXPECT_EQ(w->LBCNew->text(), QStringLiteral("New data records: 1"));
    EXPECT_TRUE(w->CBOptionsDetailProtocol->isHidden());
    EXPECT_FALSE(w->CBUpdateRecords->isEnabled()) << "samples are only added";
    // The sample's fields come first in the preview, after the object.
    TQuarvoCxTableView* view = w->ExecutePreview()->QuarvoRootLevelView();
    // The view's field list holds indexes into the import data, not names, so they are translated
    // through FieldDefs before they are compared.
    const TYClass_FieldDefs* fields = w->MesImport()->Run().ImportData->FieldDefs();
    ASSERT_GE(view->FieldList().size(), 3);
    EXPECT_EQ(fields->GetFieldName(view->FieldList().at(0)), QStringLiteral("INVID"));
    EXPECT_EQ(fields->GetFieldName(view->FieldList().at(1)), QStringLiteral("#INVZBEG"));
    if (!WidgetTest::ScreenshotFolder().isEmpty())
        WidgetTest::SaveScreenshot(w, QStringLiteral("measurement-import-samples"));

    // %1 takes the table name handed to Scalar, and :N is bound from the value list, so one text
    // serves for several names.
    const QString samples = QStringLiteral("SELECT COUNT(*) FROM %1 WHERE INVNAME = :N");
    const QString laboratory = QStringLiteral("SELECT COUNT(*) FROM %1 WHERE DAT_TYPE = 'DLB'");
    // Taken before the click because the demo database already holds laboratory records; only the
    // difference says anything about this import.
    const int before = Scalar(laboratory, "MESREG").toInt();
    // The answer has to be queued before the click: click() runs the whole import, with its
    // question, before it returns.
    Dialogs.Answers = {mrYes};
    w->BTExecuteNow->click();
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join(u'\n').toStdString();
    EXPECT_TRUE(w->ProtocolText().contains(QStringLiteral("Data import completed.")));
    EXPECT_EQ(Scalar(samples, "LOC_DEMOSMP", {{QStringLiteral("N"), QStringLiteral("P9")}}).toInt(), 1);
    // Three rows raise the count by one only. The 13,5 in P1's row adds no record, since its
    // sample exists already, and the Demo 2 row has no sample to hang its 7 on.
    EXPECT_EQ(Scalar(laboratory, "MESREG").toInt(), before + 1) << "the new sample's value";

    // A configuration's options: samples are only ever added.
    w->MesImport()->Options()->Records()->SetAddRecords(false);
    // Both options are turned to the opposite of what a sample import allows and then stored.
    // Whatever the file holds, loading it in this mode has to end with adding on and updating off.
    w->MesImport()->Options()->Records()->SetUpdateRecords(true);
    const QString stored = ImportFolder + QStringLiteral("/samples.icf");
    w->SaveConfiguration(stored);
    w->LoadConfiguration(stored, YMesImportLoadConfig(ymilcfg_Options));
    EXPECT_TRUE(w->MesImport()->Options()->Records()->AddRecords());
    EXPECT_FALSE(w->MesImport()->Options()->Records()->UpdateRecords());

    // The sample-only data type leaves with the window.
    w->Finalize();
    // The window pointer is not used from here on; the last check goes through the description
    // fetched at the start.
    Wizards.clear();
    EXPECT_EQ(description->DATATYPE_COMPLEX_FindDataType(kSampleImportDataType), nullptr);
}

// The sample-only data type: two new depth ranges of Demo 2 and no value column. The sample table
// has to grow by two while the measurement register keeps its count.
TEST_F(ImportWizardObjects, SamplesAloneAreAddedWithoutMeasurements)
{
    TMeth_Import_MeasurementData* w = OpenWizard(AllObjects(), CWT_ImportMeasurementData);
    ASSERT_NE(w, nullptr);
    const QString file =
        WriteFile(QStringLiteral("samples.csv"), "OBJECT;FROM;TO;NAME\r\n"
                                                 "Demo 2;6,0;6,5;P7\r\nDemo 2;7,0;7,5;P8\r\n");
    ASSERT_TRUE(w->ImportFilePreview()->OpenSource(file, QStringLiteral(";"), true));
    w->TB_ClassClick(TMeth_Import_MeasurementData::pgMesPointLink);
    Link(*w, QStringLiteral("Demo 2"), QStringLiteral("Demo 2"));
    w->TB_ClassClick(TMeth_Import_MeasurementData::pgParameterLink);
    // The type is picked by its internal key, while the box shows a readable text for it, which
    // the next check compares.
    ChooseDataType(*w, kSampleImportDataType);
    EXPECT_EQ(w->CBDataType->currentText(), QStringLiteral("Without import of measurements"));
    // Three links to sample fields are enough for both rows to count as new; neither a date nor a
    // value is linked.
    w->ImportParameterLinkFile(WriteFile(QStringLiteral("links.ini"), "[Import parameter links]\r\n"
                                                                      "#INVZBEG=FROM\r\n#INVZEND=TO\r\n"
                                                                      "#INVNAME=NAME\r\n"));
    w->TB_ClassClick(TMeth_Import_MeasurementData::pgExecute);
    EXPECT_EQ(w->LBCNew->text(), QStringLiteral("New data records: 2"));
    const QString count = QStringLiteral("SELECT COUNT(*) FROM %1");
    // Both counts are read just before the import, so the comparisons below do not depend on what
    // the demo database holds or on what other steps left there.
    const int samples = Scalar(count, "LOC_DEMOSMP").toInt();
    const int measurements = Scalar(count, "MESREG").toInt();
    Dialogs.Answers = {mrYes};
    w->BTExecuteNow->click();
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join(u'\n').toStdString();
    EXPECT_EQ(Scalar(count, "LOC_DEMOSMP").toInt(), samples + 2);
    EXPECT_EQ(Scalar(count, "MESREG").toInt(), measurements) << "no measurement record";
}

// Without a sample table the wizard must refuse at opening, with a null window and its reasons in
// a dialog, and not on a later page.
TEST_F(ImportWizardObjects, AQueryWhoseObjectsHaveNoSampleTableGivesNoWindow)
{
    TYClass_ObjectTypeDefinitions* definitions = ObjectTypeDefinitionsOf(Db());
    // This is the database's own structure, not a copy made for the test, so the change of its
    // kind below has to be undone.
    TYClass_TableStructure* samples = definitions->FindObjectTypeCoreStructure(QuarvoDemoObjectType, 9);
    ASSERT_NE(samples, nullptr);
    // The demo type without samples for this test: its sample table another kind.
    samples->GetDescription()->SetTab_Type(2);
    // EXPECT and not ASSERT: a fatal failure would leave the test here and skip the line that puts
    // the sample table's kind back.
    EXPECT_EQ(OpenWizard(AllObjects(), CWT_ImportMeasurementData), nullptr);
    samples->GetDescription()->SetTab_Type(9);
    EXPECT_EQ(Dialogs.Count(QStringLiteral("does not support sample informations")), 1);
    EXPECT_EQ(Dialogs.Count(QStringLiteral("Importing samples is not possible.")), 1);
}

// CWT_ImportGeneralData on an object query means an update of the objects it found, so an empty
// result leaves nothing to work on and the wizard must not open.
TEST_F(ImportWizardObjects, AnUpdateOfAQueryWithoutObjectsGivesNoWindow)
{
    TYOMDB_ObjectQuery* all = AllObjects();
    ASSERT_NE(all, nullptr);
    // The query's objects gone: its result emptied as a query finding none
    // (its object nodes first, which name them).
    TYClass_YQQuery* query = all->ExecutedObjectQueryNeeded();
    ASSERT_NE(query, nullptr);
    all->TreeViewUI_CollapseNode(false);
    all->TreeViewUI_RemoveChildNodes();
    query->QueryResult()->Objects()->ClearObjects();
    // The descriptor is emptied for the one call and put back afterwards, because the query
    // belongs to the tree node and not to the wizard. The check between is a non-fatal one, so the
    // value returns even when it fails.
    const QString kept = query->ObjectDescriptor;
    query->ObjectDescriptor.clear();
    EXPECT_EQ(OpenWizard(all, CWT_ImportGeneralData), nullptr);
    query->ObjectDescriptor = kept;
    EXPECT_EQ(
        Dialogs.Count(QStringLiteral("contains no objects.\nIt is not possible to update general data.")), 1);
}

// The same wizard type that updates on a query creates objects when it is opened on the folder of
// a project's objects. The test follows two rows into the register, the demo type's own table and
// the tree.
TEST_F(ImportWizardObjects, NewObjectsAreMadeInTheProjectAndShownAsAGroup)
{
    TYOMDB_Objects* folder = DemoProject()->GetLocationsNode();
    ASSERT_NE(folder, nullptr);
    // The folder is expanded before its children are counted further down, so that the group made
    // by the import is the one node more.
    folder->TreeViewUI_ExpandNode(false);
    TMeth_Import_MeasurementData* w = OpenWizard(folder, CWT_ImportGeneralData);
    ASSERT_NE(w, nullptr) << Dialogs.Shown.join(u'\n').toStdString();
    EXPECT_EQ(w->MesImport()->ImportMode, YMesImportGenData_NewObjects);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Import general data"));
    EXPECT_TRUE(w->TB_MesPointLink->isHidden()) << "new objects need no object link";
    EXPECT_TRUE(
        w->LBHelp->text().startsWith(QStringLiteral("With this method you create new Quarvo objects")));
    EXPECT_TRUE(Items(w->CBDataType).contains(QStringLiteral("Demo borehole")));

    // REMARK is never linked, which must not stop the import: only NAME and DEPTH are given a
    // target.
    const QString file = WriteFile(QStringLiteral("objects.csv"), "NAME;DEPTH;REMARK\r\n"
                                                                  "Demo 7;12,5;x\r\nDemo 8;8;y\r\n");
    ASSERT_TRUE(w->ImportFilePreview()->OpenSource(file, QStringLiteral(";"), true));
    w->TB_ClassClick(TMeth_Import_MeasurementData::pgParameterLink);
    ChooseDataType(*w, QuarvoDemoObjectType);
    EXPECT_EQ(w->LBDataTypeCaption->text(), QStringLiteral("Object type:"));
    EXPECT_TRUE(Texts(w->ParameterListDB()).contains(QStringLiteral("Final depth")))
        << "the type's general data";
    // The left list shows the fields by their captions, the right one the file's column names.
    // Both need a selection before ParameterLink_Pair, and each pair is made on its own.
    ASSERT_TRUE(Select(w->ParameterListDB(), QStringLiteral("Name")));
    ASSERT_TRUE(Select(w->ParameterListData(), QStringLiteral("NAME")));
    ASSERT_TRUE(w->ParameterLink_Pair());
    ASSERT_TRUE(Select(w->ParameterListDB(), QStringLiteral("Final depth")));
    ASSERT_TRUE(Select(w->ParameterListData(), QStringLiteral("DEPTH")));
    ASSERT_TRUE(w->ParameterLink_Pair());

    w->TB_ClassClick(TMeth_Import_MeasurementData::pgExecute);
    EXPECT_EQ(w->LBCNew->text(), QStringLiteral("New data records: 2"));
    EXPECT_TRUE(w->CBShowAllParams->isHidden());
    EXPECT_FALSE(w->CBAddRecords->isEnabled()) << "new objects are always added";
    const QString count = QStringLiteral("SELECT COUNT(*) FROM %1");
    const int before = Scalar(count, "LOC_LOCREG").toInt();
    const int queries = folder->Count();
    Dialogs.Answers = {mrYes};
    w->BTExecuteNow->click();
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join(u'\n').toStdString();
    // An object is written in two places: the register LOC_LOCREG grows by both rows, and
    // LOC_DEMOLOC takes the general data. 12,5 from the file must arrive there as 12.5, which a
    // double holds exactly.
    EXPECT_EQ(Scalar(count, "LOC_LOCREG").toInt(), before + 2);
    EXPECT_EQ(
        Scalar(QStringLiteral("SELECT DEPTH FROM %1 WHERE LONGNAME = 'Demo 7'"), "LOC_DEMOLOC").toDouble(),
        12.5);
    // The file has no project column; the ID comes from the project whose folder the wizard was
    // opened on.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT PRJ_ID FROM %1 WHERE LONGNAME = 'Demo 8'"), "LOC_LOCREG"),
              QStringLiteral("DEMO01"));
    // The new objects as a group below the objects.
    ASSERT_EQ(folder->Count(), queries + 1);
    // Every child is looked at, since the group's position is not part of the check, and only the
    // start of its name is compared because more text follows it.
    bool group = false;
    for (int i = 0; i < folder->Count(); ++i)
        group = group || folder->AtQuarvo(i)->GetUserClassName().startsWith(
                             QStringLiteral("New objects created / imported at"));
    EXPECT_TRUE(group);
}

// The demo database numbers its locations per project: new objects without
// a project have no free ID there. The wizard on the database node says so
// instead of opening, and the job run without a project refuses before it
// writes, where the database-wide free ID failed on the register's INVIDs.
TEST_F(ImportWizardObjects, NewObjectsWithoutAProjectAreRefusedInADatabaseOfProjects)
{
    const QString count = QStringLiteral("SELECT COUNT(*) FROM %1");
    const int before = Scalar(count, "LOC_LOCREG").toInt();
    EXPECT_EQ(OpenWizard(DemoNode, CWT_ImportGeneralData), nullptr);
    EXPECT_TRUE(Dialogs.Shown.join(u'\n').contains(QStringLiteral("Please select a project.")))
        << Dialogs.Shown.join(u'\n').toStdString();

    // The second half runs the job without a window: a table with the single column NAME and one
    // record, Demo 9, stands for the opened file.
    auto source = TY_Quarvo::CreateRoot<TYClass_Table>();
    source->InitQuarvoClass<TYClass_TableStructure>(1);
    source->ReadFromASCII(QStringList{"NAME", "Demo 9"}, QLatin1Char(';'), true);
    auto job = TY_Quarvo::CreateRoot<TYClass_YMesImport>();
    job->ImportMode = YMesImportGenData_NewObjects;
    // These calls supply what the other tests choose on the pages: the object type, its target
    // fields, the link from NAME to LONGNAME, and the column that names the object.
    job->ParameterLink()->SetDataObjectTypeDesc(QuarvoDemoObjectType);
    job->ParameterLink()->SetupObjectTypeFields(
        QuarvoCast<TYClass_ObjectTypeDefinitions>(Db().ObjectTypeDefinitions()), QuarvoDemoObjectType);
    job->ParameterLink()->ImportLinks({QStringLiteral("LONGNAME=NAME")});
    job->MesPointLink()->SetLinkField(QStringLiteral("NAME"));
    job->BuildObjectTypeImportData(&Db(), source.get());
    // The preview still counts the row as new without a project; the refusal comes only when the
    // job is executed.
    ASSERT_EQ(job->Run().CountNewRecords, 1);
    // A try block instead of EXPECT_THROW, because the error number is checked too. ADD_FAILURE is
    // reached only if nothing was thrown, and an exception of another type would fail the test by
    // itself.
    try {
        job->ExecuteObjectTypeImportData(source.get(), nullptr);
        ADD_FAILURE() << "no refusal";
    } catch (const EQuarvoError& e) {
        EXPECT_EQ(e.GDError(), 3378) << e.Message().toStdString();
    }
    // The unchanged register shows that the refusal came before the first row was written.
    EXPECT_EQ(Scalar(count, "LOC_LOCREG").toInt(), before);
    // In the project the same job makes the object.
    job->CurrentProjectID = QStringLiteral("DEMO01");
    // The import data is built again after the project is set, so the run does not rest on a
    // preview made without one.
    job->BuildObjectTypeImportData(&Db(), source.get());
    EXPECT_TRUE(job->ExecuteObjectTypeImportData(source.get(), nullptr));
    EXPECT_EQ(Scalar(count, "LOC_LOCREG").toInt(), before + 1);
}

// The rows cover an exact name, an unknown name and a name in the wrong case, and only the first
// may write. A second file in the same window then names one object twice.
TEST_F(ImportWizardObjects, AnUpdateFindsTheQueryObjectsByTheirNameAndRefusesDuplicates)
{
    TMeth_Import_MeasurementData* w = OpenWizard(AllObjects(), CWT_ImportGeneralData);
    ASSERT_NE(w, nullptr) << Dialogs.Shown.join(u'\n').toStdString();
    EXPECT_EQ(w->MesImport()->ImportMode, YMesImportGenData_UpdateObjects);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Update general data"));
    EXPECT_EQ(w->TB_MesPointLink->text(), QStringLiteral("Object link"));
    EXPECT_EQ(w->MesImport()->ParameterLink()->DataObjectTypeDesc(), QuarvoDemoObjectType);
    // The queried objects already fix the type, so there is nothing to choose: the box is hidden
    // and a label names the type.
    EXPECT_TRUE(w->CBDataType->isHidden());
    EXPECT_EQ(w->LBDataTypeName->text(), QStringLiteral("Demo borehole"));

    const QString file = WriteFile(QStringLiteral("update.csv"), "NAME;DEPTH\r\n"
                                                                 "Demo 2;60\r\nNowhere;3\r\ndemo 1;55\r\n");
    ASSERT_TRUE(w->ImportFilePreview()->OpenSource(file, QStringLiteral(";"), true));
    w->TB_ClassClick(TMeth_Import_MeasurementData::pgMesPointLink);
    EXPECT_EQ(w->CBGenDataField->currentText(), QStringLiteral("Name [LONGNAME]"));
    EXPECT_EQ(Texts(w->MesPointListDB()), (QStringList{"Demo 1", "Demo 2", "Demo 3"}));
    EXPECT_TRUE(w->LBObjectLinkHint->text().contains(QStringLiteral("20")));
    EXPECT_TRUE(w->BTMesPointAuto->isHidden());
    EXPECT_EQ(w->GetHelpID(), 10898) << "the general-data pages' topics";
    // The preview: only the exact name finds its object.
    const TYClass_YMesImportMesPointLink* links = w->MesImport()->MesPointLink();
    // Each file row gets a link entry, also one that found no object; that one has an empty INVID.
    // The indexes follow the file: 0 is Demo 2, 1 is Nowhere, 2 is demo 1.
    ASSERT_EQ(links->LinkCount(), 3);
    EXPECT_EQ(links->LinkINVID(0), QStringLiteral("Demo 2"));
    EXPECT_EQ(links->LinkINVID(1), QString());
    EXPECT_EQ(links->LinkINVID(2), QString()) << "demo 1 is not Demo 1";
    ASSERT_TRUE(Select(w->MesPointListDB(), QStringLiteral("Demo 3")));
    ASSERT_TRUE(Select(w->MesPointListData(), QStringLiteral("Nowhere")));
    EXPECT_FALSE(w->MesPointLink_Pair()) << "no pairing by hand";
    QColor background, text;
    QString unused;
    QFont font;
    TYClass_Table* rows = w->MesImport()->MesPointLink()->LinkItems();
    // The draw handler is called directly, without painting a grid, for record 1, the Nowhere row.
    // It hands its colours back through the reference arguments.
    w->MesPointLinks()->Events.YGrid_OnCellDrawOptions(nullptr, rows->GetRecord(1), nullptr, 0, false,
                                                       background, text, unused, font);
    EXPECT_EQ(background, MesImportColors::InvalidLink);

    w->TB_ClassClick(TMeth_Import_MeasurementData::pgParameterLink);
    ASSERT_TRUE(Select(w->ParameterListDB(), QStringLiteral("Final depth")));
    ASSERT_TRUE(Select(w->ParameterListData(), QStringLiteral("DEPTH")));
    ASSERT_TRUE(w->ParameterLink_Pair());
    w->TB_ClassClick(TMeth_Import_MeasurementData::pgExecute);
    // One of three rows is counted, as the other two have no object; they stay in the preview
    // marked as being without a link.
    EXPECT_EQ(w->LBCUpdate->text(), QStringLiteral("Data records updated: 1"));
    EXPECT_EQ(StateOf(*w, 1), ymirs_WithoutMesPointLink);
    EXPECT_TRUE(w->findChild<QWidget*>(QStringLiteral("GBFieldOptions"))->isHidden());
    const QString depth = QStringLiteral("SELECT DEPTH FROM %1 WHERE LONGNAME = :N");
    // Demo 1's depth is kept from before the import: if "demo 1;55" had matched regardless of
    // case, the value read afterwards would differ.
    const double depth1 =
        Scalar(depth, "LOC_DEMOLOC", {{QStringLiteral("N"), QStringLiteral("Demo 1")}}).toDouble();
    Dialogs.Answers = {mrYes};
    w->BTExecuteNow->click();
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join(u'\n').toStdString();
    EXPECT_EQ(Scalar(depth, "LOC_DEMOLOC", {{QStringLiteral("N"), QStringLiteral("Demo 2")}}).toDouble(), 60);
    EXPECT_EQ(Scalar(depth, "LOC_DEMOLOC", {{QStringLiteral("N"), QStringLiteral("Demo 1")}}).toDouble(),
              depth1);

    // A name twice would write two rows into one object.
    const QString twice = WriteFile(QStringLiteral("twice.csv"), "NAME;DEPTH\r\nDemo 2;61\r\nDemo 2;62\r\n");
    // The new file has the same columns, NAME and DEPTH, and no field is paired again before the
    // execute page is asked for.
    ASSERT_TRUE(w->ImportFilePreview()->OpenSource(twice, QStringLiteral(";"), true));
    w->TB_ClassClick(TMeth_Import_MeasurementData::pgParameterLink);
    w->TB_ClassClick(TMeth_Import_MeasurementData::pgExecute);
    // The duplicate check runs on the way to the execute page and holds the wizard back, so
    // neither 61 nor 62 gets as far as a preview.
    EXPECT_EQ(w->CurrentPage(), TMeth_Import_MeasurementData::pgParameterLink);
    EXPECT_EQ(
        Dialogs.Count(QStringLiteral("The data field for the object mapping 'NAME' contains duplicate")), 1);
    EXPECT_EQ(Dialogs.Count(QStringLiteral("The import will not be performed.")), 1);
}

// No database is opened here: SetHelpCtrlClassMode fills the pages with sample values of its own,
// which the checks below spell out.
TEST_F(ImportWizardObjects, TheHelpPicturesShowEachPageWithSampleValues)
{
    // Modes 1 to 4 are the four pages of the measurement import, 5 to 8 the same pages for general
    // data. Mode 6 gives (6 - 1) % 4 = 1, the page of mode 2, and topics[5] = 10898, the topic the
    // update test meets on its object link page.
    for (quint8 mode = 1; mode <= 8; ++mode) {
        TMeth_Import_MeasurementData w;
        w.Initialize();
        w.resize(980, 700);
        w.SetHelpCtrlClassMode(mode);
        const auto page = TMeth_Import_MeasurementData::TPage((mode - 1) % 4);
        EXPECT_EQ(w.CurrentPage(), page) << int(mode);
        static constexpr qint32 topics[] = {8818, 8819, 8820, 8821, 10893, 10898, 10903, 10908};
        EXPECT_EQ(w.GetHelpID(), topics[mode - 1]);
        switch (page) {
        case TMeth_Import_MeasurementData::pgMesPointLink:
            // The lists show only what is still unpaired, next to the two links already made.
            EXPECT_EQ(Texts(w.MesPointListDB()), QStringList{"Quarvo 3"});
            EXPECT_EQ(Texts(w.MesPointListData()), (QStringList{"Sample 3", "Sample 4"}));
            EXPECT_EQ(w.MesImport()->MesPointLink()->LinkCount(), 2);
            EXPECT_EQ(w.TB_MesPointLink->text(), mode > 4 ? QStringLiteral("Object link")
                                                          : QStringLiteral("Measurement point assignment"));
            break;
        case TMeth_Import_MeasurementData::pgParameterLink: {
            const TYClass_YMesImportParameterLink* link = w.MesImport()->ParameterLink();
            ASSERT_EQ(link->LinkCount(), 2);
            EXPECT_EQ(link->LinkValue(0, 3), QStringLiteral("mg"));
            EXPECT_EQ(link->LinkValue(1, 4), QStringLiteral("10"));
            EXPECT_TRUE(link->IsValidLink(0) && link->IsValidLink(1)) << "drawn as valid links";
            EXPECT_EQ(Texts(w.ParameterListData()), QStringList{"ImportPar 3"});
            // The help text is a pattern with a place for a name; a %s left in it would mean that
            // it was never filled.
            EXPECT_FALSE(w.LBHelp->text().contains(QStringLiteral("%s")));
            EXPECT_EQ(w.CBDataType->currentText(),
                      mode > 4 ? QStringLiteral("Object type") : QStringLiteral("Data type"));
            break;
        }
        case TMeth_Import_MeasurementData::pgExecute: {
            EXPECT_EQ(w.PreviewRowCount(), 7);
            EXPECT_EQ(w.LBCNew->text(), QStringLiteral("New data records: 7"));
            const TYClass_Table* data = w.MesImport()->Run().ImportData.get();
            const int par2 = data->FindFieldIndex(QStringLiteral("PAR2"));
            QColor background, text;
            // Records count from 0, so GetRecord(4) is the fifth row. The same column is drawn for
            // two records to show that the colour depends on the cell's content.
            w.Execute_OnCellDrawOptions(data->GetRecord(4), par2, background, text);
            EXPECT_EQ(background, QColor(192, 80, 77)) << "row 5's text is no number";
            w.Execute_OnCellDrawOptions(data->GetRecord(1), par2, background, text);
            EXPECT_EQ(background, QColor(166, 194, 107)) << "new content";
            break;
        }
        case TMeth_Import_MeasurementData::pgDataSource: break;
        }
        if (!WidgetTest::ScreenshotFolder().isEmpty() && (mode == 4 || mode == 7))
            WidgetTest::SaveScreenshot(&w, QStringLiteral("measurement-import-help-%1").arg(mode));
        w.Finalize();
    }
}
