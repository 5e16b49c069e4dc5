// The measurement data export on an SQLite file: the columns each option
// set gives (register fields, filter fields of mixed queries, the data
// type's removals, a parameter selection), register values put by field
// name, one sheet for all points or one per point with names the writer
// takes, the settings kept between runs, the Access refusal and the targets
// that cannot be written. Workbooks are read by openpyxl, CSV files by
// Python's csv module.
#include "model/exports/TYClass_PublicationMethodExportMES.h"

#include "model/queries/object/TYClass_Selector.h"

#include "data/database/EYdoErrors.h"
#include "data/spreadsheet/TExcelAdapter.h"
#include "foundation/config/QuarvoRegistry.h"
#include "foundation/config/TQuarvoSettingsStore.h"
#include "foundation/helpers/Quarvo_Numbers.h"
#include "foundation/units/TYClass_GUnitSystem.h"
#include "foundation/units/UnitsTestSupport.h"
#include "model/exports/ExportTablesTestSupport_test.h"
#include "model/exports/Quarvo_ExportsClasses.h"
#include "model/measurements/database/MeasurementsDatabaseTestSupport.h"
#include "model/objects/Quarvo_ObjectsClasses.h"
#include "model/objects/access/Quarvo_ObjectsAccessClasses.h"
#include "model/objects/access/TY_DBData_Measurements.h"
#include "model/publications/Quarvo_PublicationsClasses.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace ExportTablesTest;
using MeasurementsDatabaseTesting::OptionBit;

namespace {

// A node whose caption is independent of its ID. The tests look for the caption in VISNAME and in
// sheet names, while the ID leads to the register rows and records.
class TPointNode : public IQuarvoPublicationNode {
public:
    quint16 ClassID = QuarvoPublicationNode_MesQuery;
    QString Invid;
    QString Caption;
    std::vector<std::unique_ptr<TPointNode>> Children;
    // The returned pointer is taken from the list, since child is empty after the move. The parent
    // keeps ownership.
    TPointNode* Add(const QString& INVID, const QString& Name)
    {
        auto child = std::make_unique<TPointNode>();
        child->ClassID = QuarvoPublicationNode_MesPoint;
        child->Invid = INVID;
        child->Caption = Name;
        Children.push_back(std::move(child));
        return Children.back().get();
    }
    quint16 PublicationNodeClassID() const override { return ClassID; }
    // ABC1230002GWF001 splits into project ABC123 and location 2, the key under which LocReg
    // stores the register row.
    QString PRJ_ID() const override { return Invid.left(6); }
    qint32 LOC_ID() const override { return Invid.mid(6, 4).toInt(); }
    QString INV_ID() const override { return Invid; }
    QString PublicationCaption() const override { return Caption; }
    int PublicationChildCount() override { return int(Children.size()); }
    IQuarvoPublicationNode* PublicationChild(int Index) override { return Children.at(size_t(Index)).get(); }
    TYClass_Database* PublicationDatabase() const override { return nullptr; }
    bool PublicationCan(TQuarvoPublicationQuestion) override { return true; }
    const IQuarvoLayerPreSelection* PublicationPreSelection() const override { return PreSelection; }
    // Borrowed, not owned: a test that sets it has to keep the selection alive during the run.
    // Null means that the node narrows nothing.
    const IQuarvoLayerPreSelection* PreSelection = nullptr;
};

// Characters 11 to 13 are the point type, GWM or GWF, and Record cuts them out by position. kEmpty
// has a location register row but no records unless a test adds one.
const QString kWell = QStringLiteral("ABC1230001GWM001");
const QString kFilter = QStringLiteral("ABC1230002GWF001");
const QString kOther = QStringLiteral("ABC1230003GWM001");
const QString kEmpty = QStringLiteral("ABC1230004GWM001");

// Prepares a database with locations 1 to 4, a filter register row for location 2 and four
// records: two at kWell, one at kFilter and one at kOther. The node tree stays empty, so each test
// adds the points it wants exported, and the expected row counts follow from these records.
class MesExportBase : public MeasurementsDatabaseTesting::MeasurementsDatabaseTestBase {
protected:
    void RegisterClasses() override
    {
        MeasurementsDatabaseTestBase::RegisterClasses();
        AddQuarvoObjectsClassRegistrationWithTheirBase();
        AddQuarvoObjectsAccessClassRegistration();
        RegisterQuarvoCoreClasses();
        RegisterQuarvoPublicationsClasses();
        RegisterQuarvoExportsClasses();
    }
    void InstallService() override
    {
        MeasurementsDatabaseTestBase::InstallService();
        // Filter points: their registry type is the filter register.
        auto* gwf = system->InvTypes()->AddClassToCollection<TYClass_MeasurementInvType>();
        gwf->SetDescriptor(QStringLiteral("GWF"));
        gwf->SetOptions(2);
        // This links W01 to filter points in the system structures; SetUp names GWM and GWF once
        // more when it adds the type to the database.
        gwf->DataTypes()->AddString(QStringLiteral("W01"));
    }
    void SetUp() override
    {
        // Installed before the base set-up, so settings used from there on come from the temporary
        // folder.
        SetQuarvoSettingsStore(&settings);
        MeasurementsDatabaseTestBase::SetUp();
        ASSERT_TRUE(MEASUREMENTS_ROOT_AddDataType(*db, SystemType("W01"), 0, {},
                                                  {QStringLiteral("GWM"), QStringLiteral("GWF")}));
        LocReg(1, "BH 1", "Borehole one", 10.5);
        LocReg(2, "BH 2", "Borehole two", 20);
        LocReg(3, "BH 3", "Borehole three", 30);
        LocReg(4, "BH 4", "Borehole four", 40);
        // Only kFilter gets a filter register row. Its INVID is the full sixteen characters, while
        // LOCREG rows carry ten. F1, 3.5 and 7.25 are what the tests expect in INVNAME, INVZBEG
        // and INVZEND.
        Link().ExecuteSQL(QStringLiteral("INSERT INTO %1 (PRJ_ID, LOCID, INVID, INVNAME, INVZBEG, INVZEND) "
                                         "VALUES ('ABC123', 2, :I, 'F1', 3.5, 7.25)")
                              .arg(db->SQL_GetTableName(QStringLiteral("FILREG"))),
                          {{QStringLiteral("I"), kFilter}});
        // The COND values lie on both sides of 400, the limit used by the selector test: 510 and
        // 520 pass, 300 does not.
        Record(kWell, "S1", "7.1", "510");
        Record(kWell, "S2", "7.3", "520");
        Record(kFilter, "F-S1", "6.5", "300");
        Record(kOther, "O-S1", "8.0", "100");
        method = TY_Quarvo::CreateRoot<TYClass_PublicationMethodExportMES>();
        method->Database = db.get();
        // The method points at the fixture's own root, so points added to it after SetUp are part
        // of the run.
        method->YOMClass = &node;
        method->SetDataTypeDescriptor(QStringLiteral("W01"));
        // Keeps written workbooks from being opened after a run; the test about opening turns it
        // on again.
        method->ExportOptions_Excel()->SetStartExcel(false);
    }
    void TearDown() override
    {
        // The method holds a raw pointer to the database, so it goes before the base class takes
        // the database down. The settings store is uninstalled last, while the member behind the
        // pointer still exists.
        method.reset();
        MeasurementsDatabaseTestBase::TearDown();
        SetQuarvoSettingsStore(nullptr);
    }
    // Adds one location with fixed values for the Y coordinate and both depths. The location
    // number is padded to four digits, so 4 gives the INVID ABC1230004.
    void LocReg(int Loc, const char* Short, const char* Long, double X)
    {
        Link().ExecuteSQL(
            QStringLiteral("INSERT INTO %1 (PRJ_ID, LOCID, INVID, SHORTNAME, LONGNAME, XCOORD, "
                           "YCOORD, ZCOORDB, ZCOORDE) VALUES ('ABC123', :L, :I, :S, :N, :X, 5, "
                           "100, 90)")
                .arg(db->SQL_GetTableName(QStringLiteral("LOCREG"))),
            {{QStringLiteral("L"), Loc},
             {QStringLiteral("I"), QStringLiteral("ABC123%1").arg(Loc, 4, 10, QLatin1Char('0'))},
             {QStringLiteral("S"), QString::fromUtf8(Short)},
             {QStringLiteral("N"), QString::fromUtf8(Long)},
             {QStringLiteral("X"), X}});
    }
    // Inserts one measurement through the data access class instead of plain SQL. The point type
    // comes from the ID, GWF for kFilter, and PH and COND are found by name, so their position in
    // the data type does not matter.
    void Record(const QString& INVID, const char* Name, const char* PH, const char* Cond)
    {
        TYClass_MeasurementDataType* dt = DatabaseType("W01");
        auto table = TY_Quarvo::CreateRoot<TYClass_Table>();
        dt->FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(table->FieldDefs(), dtfltp_CompleteTable);
        TYClass_Record* r = table->AppendRecord();
        r->SetValue(mrf_INVID, INVID);
        r->SetValue(mrf_INVTYPE, INVID.mid(10, 3));
        r->SetValue(mrf_SMPNAME, QString::fromUtf8(Name));
        r->SetValue(mrf_SMPDATE, QStringLiteral("01.03.2025"));
        r->SetValue(dt->FIELDDEFS_DATTYPE_FindFieldIndex(QStringLiteral("PH")), QString::fromUtf8(PH));
        r->SetValue(dt->FIELDDEFS_DATTYPE_FindFieldIndex(QStringLiteral("COND")), QString::fromUtf8(Cond));
        auto measurements = TY_Quarvo::CreateRoot<TYClass_DBData_Measurements>();
        measurements->MesRecordAction(*db, *dt, *r, tecmd_insert, 0);
    }
    // Runs the export and returns one string per CSV row, its fields joined by a vertical bar. The
    // file is parsed with the list separator of the current format settings, so the expectations
    // do not depend on it. Nothing in the fixture makes the folder out, so the export has to.
    // Repeated calls write the same file name.
    QStringList RunCSV()
    {
        const QString file = dir.filePath(QStringLiteral("out/mes.csv"));
        method->SetOutputFormat(meff_CSV);
        method->ExportOptions_CSV()->SetOutFileName(file);
        method->Execute();
        return ReadCsv(file, QuarvoFormatSettings().ListSeparator);
    }

    // The order of these members matters: settings takes its path from dir during construction,
    // and destruction runs backwards, so method goes before the node it points to and the folder
    // goes last.
    QTemporaryDir dir;
    TQuarvoSettingsStore settings{dir.filePath(QStringLiteral("settings"))};
    TPointNode node;
    QuarvoPtr<TYClass_PublicationMethodExportMES> method;
};
class ExportsMES : public DatabaseTest::OnNewSQLiteFile<MesExportBase> {};

// Each case combines data type options with the export switches and compares the whole heading, so
// a missing, additional or moved column fails. INVNAME is expected in all cases because a filter
// point is in the tree; tests with wells alone do not get it.
TEST_F(ExportsMES, OptionsDecideTheColumns)
{
    node.Add(kWell, QStringLiteral("Well"));
    node.Add(kFilter, QStringLiteral("Filter"));
    struct Case {
        const char* Name;
        quint32 Options;
        bool IdFields, ObjectFields, VisName;
        const char* Header;
    };
    const Case cases[] = {
        {"object fields only", 0, false, true, false,
         "SHORTNAME|LONGNAME|XCOORD|YCOORD|ZCOORDB|ZCOORDE|INVNAME|INVZBEG|INVZEND|SMPNAME|SMPDATE|SMPTIME|"
         "PH|COND|"
         "NOTE"},
        {"without date and time", OptionBit(mdtob_WithoutDateTime), false, false, false,
         "LONGNAME|INVNAME|SMPNAME|PH|COND|NOTE"},
        {"without time and name", OptionBit(mdtob_WithoutTime) | OptionBit(mdtob_WithoutName), false, false,
         true, "VISNAME|LONGNAME|INVNAME|SMPDATE|PH|COND|NOTE"},
        {"identifiers", 0, true, false, false,
         "PRJ_ID|LOCID|LOCREG_INVID|LONGNAME|INVNAME|INVID|SMPID|SMPNAME|SMPDATE|SMPTIME|QUARVOGUID|PH|COND|"
         "NOTE"},
    };
    for (const Case& c : cases) {
        // The options sit on the W01 type that all cases share. They are replaced as a whole, so a
        // case inherits no flag from the one before.
        DatabaseType("W01")->SetOptions(c.Options);
        method->SetExportIdFields(c.IdFields);
        method->SetExportObjectFields(c.ObjectFields);
        method->SetExportVisName(c.VisName);
        method->ExportOptions_CSV()->SetHeaderType(meh_Shortname);
        const QStringList rows = RunCSV();
        // The heading, S1 and S2 of the well, and F-S1 of the filter; ExportCount leaves the
        // heading out.
        ASSERT_EQ(rows.size(), 4) << c.Name;
        EXPECT_EQ(rows[0], QString::fromUtf8(c.Header)) << c.Name;
        EXPECT_EQ(method->ExportCount, 3) << c.Name;
    }
}

// The three points differ in what they have: kWell has records but no filter row, kEmpty has a
// location but no records and so gives no line, and kFilter has both. The filter's record is
// therefore row 3, after the heading and the well's two rows.
TEST_F(ExportsMES, RegisterValuesGoToTheirFieldsAndNonFiltersLeaveFilterFieldsEmpty)
{
    node.Add(kWell, QStringLiteral("Well"));
    node.Add(kEmpty, QStringLiteral("No rows"));
    node.Add(kFilter, QStringLiteral("Filter"));
    method->SetExportVisName(true);
    method->ExportOptions_CSV()->SetHeaderType(meh_Shortname);
    const QStringList rows = RunCSV();
    ASSERT_EQ(rows.size(), 4);
    EXPECT_EQ(rows[0],
              QStringLiteral("VISNAME|SHORTNAME|LONGNAME|XCOORD|YCOORD|ZCOORDB|ZCOORDE|INVNAME|INVZBEG|"
                             "INVZEND|SMPNAME|SMPDATE|SMPTIME|PH|COND|NOTE"));
    const QStringList well = rows[1].split(QLatin1Char('|'));
    const QStringList filter = rows[3].split(QLatin1Char('|'));
    // VISNAME, nine register fields, three sample fields and three data columns make 16. Index 7
    // to 9 are the filter fields, 10 is SMPNAME and 13 is PH.
    ASSERT_EQ(well.size(), 16);
    ASSERT_EQ(filter.size(), 16);
    EXPECT_EQ(well.mid(0, 3),
              (QStringList{QStringLiteral("Well"), QStringLiteral("BH 1"), QStringLiteral("Borehole one")}));
    EXPECT_EQ(well.mid(7, 3), (QStringList{QString(), QString(), QString()})) << "no filter";
    EXPECT_EQ(well[10], QStringLiteral("S1"));
    EXPECT_EQ(rows[2].split(QLatin1Char('|'))[10], QStringLiteral("S2")) << "sorted rows of one point";
    EXPECT_EQ(filter.mid(0, 3), (QStringList{QStringLiteral("Filter"), QStringLiteral("BH 2"),
                                             QStringLiteral("Borehole two")}));
    EXPECT_EQ(filter[7], QStringLiteral("F1"));
    // Compared as numbers, so 3.5 and 3.50 would both pass.
    EXPECT_EQ(filter[8].toDouble(), 3.5);
    EXPECT_EQ(filter[9].toDouble(), 7.25);
    EXPECT_EQ(filter[13].toDouble(), 6.5);
}

// The selection is a separate type object filled from W01 and reduced to COND, so PH and NOTE
// leave the heading while the sample columns stay. With the object fields off and no filter point,
// LONGNAME is the one register column left.
TEST_F(ExportsMES, AParameterSelectionKeepsItsParameters)
{
    node.Add(kWell, QStringLiteral("Well"));
    auto selection = TY_Quarvo::CreateRoot<TYClass_MeasurementDataType>();
    selection->AssignClass(DatabaseType("W01"));
    QStringList keep{QStringLiteral("COND")};
    selection->MESPARAM_DATTYPE_ReduceOnFieldList(keep);
    method->SetParameterSelection(selection.get());
    method->SetExportObjectFields(false);
    method->ExportOptions_CSV()->SetHeaderType(meh_Shortname);
    const QStringList rows = RunCSV();
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0], QStringLiteral("LONGNAME|SMPNAME|SMPDATE|SMPTIME|COND"));
}

// A measurement selection's node: its selectors of the exported type narrow
// the rows; one of another data type is not applied.
TEST_F(ExportsMES, TheSelectorsOfAMeasurementSelectionNarrowTheRows)
{
    node.Add(kWell, QStringLiteral("Well"));
    node.Add(kFilter, QStringLiteral("Filter"));
    auto selection = TY_Quarvo::CreateRoot<TYClass_PreSelection>();
    const auto selector = [&](const char* Type, const char* Expression) {
        auto* s = selection->Selectors()->AddClassToCollection<TYClass_Selector>();
        s->SetSelectionObject(QString::fromLatin1(Type));
        s->SetExpressionMacro(QString::fromLatin1(Expression));
    };
    // The well's 510 and 520 pass, the filter's 300 does not, so the heading and two rows remain.
    selector("W01", "$COND$ > 400");
    // No record reaches 9999: if this condition were applied to W01 as well, no data row would be
    // left.
    selector("W99", "$COND$ > 9999");
    node.PreSelection = selection.get();
    method->SetExportObjectFields(false);
    method->ExportOptions_CSV()->SetHeaderType(meh_Shortname);
    const QStringList rows = RunCSV();
    ASSERT_EQ(rows.size(), 3) << rows.join(u'\n').toStdString();
    EXPECT_TRUE(rows[1].contains(QStringLiteral("|S1|")));
    EXPECT_TRUE(rows[2].contains(QStringLiteral("|S2|")));

    // A later run on a node without a selection exports every row again.
    node.PreSelection = nullptr;
    // The heading, both rows of the well and the filter's row, which shows that the method does
    // not hold on to the earlier selectors.
    EXPECT_EQ(RunCSV().size(), 4);
}

// A unit system the parameter has no view for: its stored value is exported
// as it is, and the parameter is named once among the warnings.
TEST_F(ExportsMES, AParameterWithoutTheUnitSystemKeepsItsValueWithAWarning)
{
    auto catalogue = UnitsTest::SmallCatalogue();
    // The catalogue is saved into the same folder that CreateQuarvoGUnitSystem is given below.
    catalogue->SaveQuarvoClassToFile(dir.filePath(QStringLiteral("QUARVOUNITCONVERSION.SYS")));
    ASSERT_NE(CreateQuarvoGUnitSystem(dir.path() + QLatin1Char('/')), nullptr);
    // The guard frees the unit system even when an ASSERT leaves the test early, so it does not
    // stay in place for later tests.
    struct FreeUnits {
        ~FreeUnits() { FreeQuarvoGUnitSystem(); }
    } freeUnits;
    DatabaseType("W01")
        ->MESPARAM_DATTYPE_FindFieldDef(QStringLiteral("COND"))
        ->SetField_Unit(QStringLiteral("km"));
    node.Add(kWell, QStringLiteral("Well"));
    node.Add(kOther, QStringLiteral("Other"));
    method->SetUnitSystem(QStringLiteral("{00000000-0000-0000-0000-00000000AB12}"));
    method->SetExportObjectFields(false);
    method->ExportOptions_CSV()->SetHeaderType(meh_Shortname);
    const QStringList rows = RunCSV();
    ASSERT_GE(rows.size(), 2);
    // The column is found by its heading; indexOf gives -1 if COND is missing, which the next
    // assertion catches before the value is used.
    const int cond = int(rows[0].split(u'|').indexOf(QStringLiteral("COND")));
    ASSERT_GE(cond, 0) << rows[0].toStdString();
    EXPECT_EQ(rows[1].split(u'|').value(cond), QStringLiteral("510"));
    // Three records from two points carry COND, so a warning per row or per point would make this
    // list longer.
    EXPECT_EQ(method->Warnings, QStringList{QStringLiteral("COND: km")});
}

// Excel forbids some characters in sheet names, so BH/2:[x] becomes BH2x. It also treats names
// that differ only in case as equal, so the point named a, coming after A, becomes a~1. The point
// without records gets no sheet at all.
TEST_F(ExportsMES, OneSheetPerPointWithNamesTheWriterTakes)
{
    // kEmpty has a record in this test; the point without rows is location 5, which is missing
    // from the location register too.
    Record(kEmpty, "E1", "1", "2");
    node.Add(kWell, QStringLiteral("BH/2:[x]"));
    node.Add(QStringLiteral("ABC1230005GWM001"), QStringLiteral("Nothing"));
    node.Add(kOther, QStringLiteral("A"));
    node.Add(kEmpty, QStringLiteral("a"));
    const QString file = dir.filePath(QStringLiteral("sheets.xlsx"));
    method->SetOutputFormat(meff_Excel);
    method->ExportOptions_Excel()->SetOutFileName(file);
    method->ExportOptions_Excel()->SetMesPointWorkSheets(true);
    method->SetExportObjectFields(false);
    method->Execute();
    const TReadBook book = ReadBook(file);
    EXPECT_EQ(book.Sheets, (QStringList{QStringLiteral("BH2x"), QStringLiteral("A"), QStringLiteral("a~1")}));
    // Each sheet has its heading row: the first use takes the options'
    // default headings.
    for (const QString& sheet : book.Sheets)
        EXPECT_EQ(book.Rows.value(sheet).value(0),
                  QStringLiteral("LONGNAME|SMPNAME|SMPDATE|SMPTIME|PH|COND|NOTE"))
            << sheet.toStdString();
    EXPECT_EQ(book.Rows.value(QStringLiteral("BH2x")).size(), 3);
    // The first two columns show that the renamed sheet holds location 4 and not the rows of sheet
    // A.
    EXPECT_EQ(book.Rows.value(QStringLiteral("a~1")).value(1).section(QLatin1Char('|'), 0, 1),
              QStringLiteral("Borehole four|E1"));
    // Two records of the well and one each of kOther and kEmpty, counted over all sheets.
    EXPECT_EQ(method->ExportCount, 4);
}

// Without MesPointWorkSheets the points follow each other on one sheet in the order of the nodes:
// the heading, S1, S2 and then O-S1 of the second point.
TEST_F(ExportsMES, OneSheetForAllPointsHasOneHeadingRow)
{
    node.Add(kWell, QStringLiteral("Well"));
    node.Add(kOther, QStringLiteral("Other"));
    const QString file = dir.filePath(QStringLiteral("all.xlsx"));
    method->SetOutputFormat(meff_Excel);
    method->ExportOptions_Excel()->SetOutFileName(file);
    method->SetExportObjectFields(false);
    method->Execute();
    const TReadBook book = ReadBook(file);
    ASSERT_EQ(book.Sheets.size(), 1);
    const QStringList rows = book.Rows.value(book.Sheets[0]);
    ASSERT_EQ(rows.size(), 4);
    EXPECT_TRUE(rows[0].startsWith(QStringLiteral("LONGNAME|SMPNAME")));
    EXPECT_TRUE(rows[1].startsWith(QStringLiteral("Borehole one|S1|")));
    EXPECT_TRUE(rows[3].startsWith(QStringLiteral("Borehole three|O-S1|")));
}

// The same method object runs twice: first with a cancel handler that answers true, which must
// leave no file, then without it. The second run shows that a cancelled one leaves the method
// usable.
TEST_F(ExportsMES, AnAbortWritesNothingAndAWrittenWorkbookIsOpened)
{
    node.Add(kWell, QStringLiteral("Well"));
    node.Add(kOther, QStringLiteral("Other"));
    const QString file = dir.filePath(QStringLiteral("opened.xlsx"));
    method->SetOutputFormat(meff_Excel);
    method->ExportOptions_Excel()->SetOutFileName(file);
    QStringList opened;
    // The replacement notes the path instead of starting a program, and its true reports success.
    // It refers to the local list, so the previous opener is put back right after the second run,
    // before the list can go out of scope.
    const TExcelFileOpener previous = SetExcelFileOpener([&](const QUrl& Url) {
        opened << Url.toLocalFile();
        return true;
    });
    method->OnCancelQuery = [] { return true; };
    method->Execute();
    EXPECT_FALSE(QFile::exists(file)) << "aborted after the first point";
    method->OnCancelQuery = nullptr;
    method->ExportOptions_Excel()->SetStartExcel(true);
    method->Execute();
    SetExcelFileOpener(previous);
    EXPECT_TRUE(QFile::exists(file));
    EXPECT_EQ(opened, QStringList{file});
    // S1, S2 and O-S1 of the second run alone; rows read by the cancelled run are not added.
    EXPECT_EQ(method->ExportCount, 3);
}

// The run is what stores the settings. It writes CSV, yet the Excel options are expected to be
// kept as well.
TEST_F(ExportsMES, SettingsAreKeptForTheNextRun)
{
    node.Add(kWell, QStringLiteral("Well"));
    method->SetExportIdFields(true);
    method->SetExportObjectFields(false);
    method->ExportOptions_Excel()->SetHeaderType(meh_LongWithUnit);
    method->ExportOptions_Excel()->SetMesPointWorkSheets(true);
    RunCSV();
    // The second object is created after the run and gets its values from the settings store,
    // without a run of its own. StartExcel is false because SetUp turned it off.
    auto next = TY_Quarvo::CreateRoot<TYClass_PublicationMethodExportMES>();
    EXPECT_EQ(next->DataTypeDescriptor(), QStringLiteral("W01"));
    EXPECT_TRUE(next->ExportIdFields());
    EXPECT_FALSE(next->ExportObjectFields());
    EXPECT_EQ(next->ExportOptions_Excel()->HeaderType(), meh_LongWithUnit);
    EXPECT_TRUE(next->ExportOptions_Excel()->MesPointWorkSheets());
    EXPECT_FALSE(next->ExportOptions_Excel()->StartExcel());

    // A data type the database lacks: nothing runs and nothing is kept.
    next->Database = db.get();
    next->YOMClass = &node;
    next->SetDataTypeDescriptor(QStringLiteral("X99"));
    next->SetOutputFormat(meff_CSV);
    next->ExportOptions_CSV()->SetOutFileName(dir.filePath(QStringLiteral("none.csv")));
    next->Execute();
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("none.csv"))));
    // The stored type is still W01, so the refused run did not put X99 in its place.
    EXPECT_EQ(RegReadString(QStringLiteral("ChildWindows"), QStringLiteral("MesExport"),
                            QStringLiteral("DATATYPE"), QString()),
              QStringLiteral("W01"));
}

// The refusals come at different points: Access counts as executable and fails only in Execute, a
// target that is a folder fails there too with an error naming it, and an empty file name already
// disables the run.
TEST_F(ExportsMES, AccessAndUnwritableTargetsWriteNothing)
{
    node.Add(kWell, QStringLiteral("Well"));
    method->SetOutputFormat(meff_Access);
    method->ExportOptions_Access()->SetOutFileName(dir.filePath(QStringLiteral("x.mdb")));
    method->ExportOptions_Access()->SetTablename(QStringLiteral("MES"));
    EXPECT_TRUE(method->GetExecuteEnabled());
    // Catching by hand lets the test look at the error code; ADD_FAILURE covers the case that
    // nothing is thrown.
    try {
        method->Execute();
        ADD_FAILURE() << "Access is written";
    } catch (const EYdoInternalError& e) {
        EXPECT_EQ(e.Code(), YDO_IE_AccessReadOnly);
    }
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("x.mdb"))));

    // A folder with the target's name makes the path impossible to write as a file, without a
    // change of access rights.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("taken.xlsx")));
    method->SetOutputFormat(meff_Excel);
    method->ExportOptions_Excel()->SetOutFileName(dir.filePath(QStringLiteral("taken.xlsx")));
    try {
        method->Execute();
        ADD_FAILURE() << "a folder is overwritten";
    } catch (const EQuarvoError& e) {
        EXPECT_EQ(e.GDError(), 1709);
        EXPECT_TRUE(e.Message().contains(QStringLiteral("taken.xlsx")));
    }
    method->ExportOptions_Excel()->SetOutFileName(QString());
    EXPECT_FALSE(method->GetExecuteEnabled());
}

}  // namespace
