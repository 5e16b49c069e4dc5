// The laboratory report's grid over a small measurement table: one line per
// parameter and record, the extensions in their fields, combined analyses,
// captions merged over empty ones, and the removable lines that lose their
// parameter line.
#include "graphics/reports/TYClass_ReportLabor.h"

#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/testsupport/RecordingActionWindow.h"
#include "graphics/reports/Quarvo_ReportGrid.h"
#include "graphics/reports/ReportsTestSupport_test.h"
#include "graphics/reports/TYClass_ReportCol.h"
#include "graphics/reports/TYClass_YReport.h"
#include "model/objects/TY_QuarvoObject.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"

namespace {

// Runs the laboratory report's calculation from records to finished grid, entirely in memory. The
// constructor ties together an object with its type definitions, a three-field data table, a test
// element that answers for the measurement programme, and a report with two columns. A test then
// adds records and report lines, and Compute passes them all in one request to the report. The
// grid that comes back is flattened to strings, one per grid line, for comparison. Calculating
// adds result fields to the shared data table, so a second run in the same test starts from a new
// table.
class LaborGrid : public ReportsTest {
protected:
    LaborGrid()
    {
        Defs = TY_Quarvo::CreateRoot<TYClass_ObjectTypeDefinitions>();
        auto* loc = Defs->CoreStructures()->AddClassToCollection<TYClass_TableStructure>();
        loc->GetDescription()->SetTab_Desc(QStringLiteral("LOC"));
        loc->GetDescription()->SetTab_Type(1);
        loc->GetDescription()->SetIsMainTab(true);
        for (const char* f : {"PRJ_ID", "LOCID", "LONGNAME"})
            loc->GetFieldDefs()->AddField(QString::fromLatin1(f), QStringLiteral("C"), 16, 0);
        auto* type = Defs->ObjectTypes()->AddClassToCollection<TYClass_ObjectType>();
        type->SetDescriptor(QStringLiteral("MP"));
        type->CoreTableNames()->AddString(QStringLiteral("LOC"));
        Object = TYClass_QuarvoObject::Empty_Create();
        // The definitions have to be filled before this call, which receives them: MP is the
        // descriptor of the type just added, and that type lists LOC, the structure set up as main
        // table.
        Object->RUNTIME_Initialisation(QStringLiteral("PRJ001"), 1, QStringLiteral("MP"), *Defs);

        NewData();
        Element = TY_Quarvo::CreateRoot<TYTest_ReportElement>();
        // The key joins data type and programme name with a bar, and the values are field names
        // without the G10 prefix. A programme line with G10 and Field is resolved through this
        // entry to PH and LF, in that order.
        Element->Fields[QStringLiteral("G10|Field")] = QStringList{"PH", "LF"};
        Report = TY_Quarvo::CreateRoot<TYClass_Report>();
        Report->ParentQuarvo = Element.get();
        // The second column puts a space between value and unit, so a parameter without a unit
        // leaves a trailing blank, as in "7.1 ".
        Columns({"$%MESPARAMLONG$", "$%MESPARAMVALUE$ $%MESPARAMUNIT$"});
    }
    // A measurement table: a sample name, pH and conductivity.
    void NewData()
    {
        // Replaces the whole table, which drops the records and also the result fields an earlier
        // calculation added. The order of the fields below matters, since Row and the extension
        // test address them by index 0, 1 and 2.
        Data = TY_Quarvo::CreateRoot<TYClass_Table>();
        TYClass_FieldDefs& fields = *Data->MakeOwnTableStructure()->GetFieldDefs();
        fields.AddField(QStringLiteral("G10:SMPNAME"), QStringLiteral("C"), 20, 0);
        TYClass_FieldDef* ph = fields.AddField(QStringLiteral("G10:PH"), QStringLiteral("N"), 10, 2);
        ph->SetField_Long(QStringLiteral("pH value"));
        // Only conductivity gets a unit, so the tests see both a filled and an empty unit field.
        TYClass_FieldDef* lf = fields.AddField(QStringLiteral("G10:LF"), QStringLiteral("N"), 10, 0);
        lf->SetField_Long(QStringLiteral("Conductivity"));
        lf->SetField_Unit(QStringLiteral("uS/cm"));
    }
    void Columns(std::initializer_list<const char*> AMacros)
    {
        TYClass_ReportCols& columns = *Report->ReportCols();
        // Without this the columns set by the constructor would stay in front of the test's own.
        columns.FreeAll();
        for (const char* macro : AMacros) {
            auto* column = columns.AddClassToCollection<TYClass_ReportCol>();
            column->TextParams()->SetText(QString::fromLatin1(macro));
            // The equal width makes merged cells easy to check: two columns joined give 600.
            column->ColParams()->SetColumnWidth(300);
        }
    }
    // Values go in as text, and an empty string stands for a measurement that was not made. The
    // returned record lets a test add extensions to its values.
    TYClass_Record* Row(const char* AName, const char* APH, const char* ALF)
    {
        TYClass_Record* r = Data->AppendRecord();
        r->SetValue(0, QString::fromLatin1(AName));
        r->SetValue(1, QString::fromLatin1(APH));
        r->SetValue(2, QString::fromLatin1(ALF));
        return r;
    }
    TYClass_ReportLaborLine* Line(TYReportLaborLine AType, const char* AContent = "", bool ARemove = false)
    {
        auto* line = QuarvoCast<TYClass_ReportLaborLine>(
            Labor().LaborLines()->AddClassToCollection(TYClass_ReportLaborLine::QClass));
        line->SetLineType(AType);
        line->SetRemoveHeaders(ARemove);
        // The content goes to the part that belongs to the line's type; for the other types
        // AContent is ignored and the caller fills the line through the returned pointer.
        if (AType == rplb_MesParam) line->LineParam()->SetParameterName(QString::fromLatin1(AContent));
        if (AType == rplb_Text) line->LineText()->TextParams()->SetText(QString::fromLatin1(AContent));
        return line;
    }
    TYClass_ReportLabor& Labor() const { return *Report->ReportLabor(); }
    // The request only borrows the fixture's objects, and the removal flag is read at each call,
    // so a test can change it between two runs. The result can be empty, which callers check
    // before using the grid.
    std::unique_ptr<TQuarvoReportGrid> Compute()
    {
        TLaborReportRequest request;
        request.Object = Object.get();
        request.DataTable = Data.get();
        request.ReportCols = Report->ReportCols();
        request.RemoveEmptyMeasurementLines = RemoveEmptyMeasurementLines;
        return Labor().CreateYReportFromData(request);
    }
    static QStringList Lines(const TQuarvoReportGrid& AGrid)
    {
        QStringList lines;
        for (int r = 0; r < AGrid.LineCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < AGrid.ColumnCount(); ++c) {
                const TQuarvoReportGridCell* cell = AGrid.GetCell(c, r);
                // Missing cells and rpct_Null cells add no entry, not even a separator, so a
                // merged cell vanishes from the string. A real cell with empty text still counts:
                // "7||" is three cells, "Parameter|Unit" is two visible ones out of three.
                if (!cell) continue;
                if (cell->CellType == rpct_NewPage)
                    cells << QStringLiteral("<page>");
                else if (cell->CellType != rpct_Null)
                    cells << cell->CellText;
            }
            lines << cells.join(QLatin1Char('|'));
        }
        return lines;
    }

    // Members are destroyed in reverse order, so the report goes before the element it points to
    // as its parent, and the definitions go last.
    QuarvoPtr<TYClass_ObjectTypeDefinitions> Defs;
    QuarvoPtr<TYClass_QuarvoObject> Object;
    QuarvoPtr<TYClass_Table> Data;
    QuarvoPtr<TYTest_ReportElement> Element;
    QuarvoPtr<TYClass_Report> Report;
    bool RemoveEmptyMeasurementLines = false;
};

TEST_F(LaborGrid, OneLinePerParameterAndRecordWithTextsAndPageBreaks)
{
    Row("S1", "7.1", "420");
    Row("S2", "6.8", "");
    Line(rplb_Text, "Sample $G10:SMPNAME$");
    Line(rplb_MesParam, "G10:PH");
    Line(rplb_MesParam, "G10:LF");
    Line(rplb_NewPage);
    // Has to exist before Compute, as it records the progress reported during the calculation.
    RecordingActionWindow progress;
    auto grid = Compute();
    ASSERT_TRUE(grid);
    // The four report lines are run through once per record, giving eight grid lines. The missing
    // conductivity of S2 keeps its line and its unit, because removal of empty lines is off.
    EXPECT_EQ(Lines(*grid), QStringList({"Sample S1", "pH value|7.1 ", "Conductivity|420 uS/cm", "<page>",
                                         "Sample S2", "pH value|6.8 ", "Conductivity| uS/cm", "<page>"}));
    EXPECT_EQ(grid->GetCell(0, 0)->CellType, rpct_SimpleBottomWide);
    EXPECT_EQ(grid->GetCell(0, 0)->LaborCellFlag, grcf_ReportLaborTextLineFixed);
    // The text takes the full width from the first cell, leaving the second one null; that is why
    // "Sample S1" has no bar after it.
    EXPECT_EQ(grid->GetCell(1, 0)->CellType, rpct_Null);
    EXPECT_EQ(progress.LastMax, 3) << "one step per record and one more";
    EXPECT_EQ(progress.Texts, QStringList({"0", "1"}));
    EXPECT_EQ(Data->FieldDefs()->GetFieldName(3), "%MESPARAMLONG") << "the result fields follow the table's";
    EXPECT_EQ(Data->FieldDefs()->Count(), 3 + LaborField::Count);
}

TEST_F(LaborGrid, EmptyMeasurementLinesAreLeftOutWhenAsked)
{
    Row("S1", "7.1", "");
    Line(rplb_MesParam, "G10:PH");
    Line(rplb_MesParam, "G10:LF");
    Line(rplb_MesParam, "G10:NOPE");
    // The brackets make a line with empty text visible as "[]", distinct from a line that is not
    // there.
    Columns({"[$%MESPARAMLONG$]"});
    EXPECT_EQ(Lines(*Compute()), QStringList({"[pH value]", "[Conductivity]", "[]"}))
        << "a parameter the table lacks still gives its (cleared) line";
    RemoveEmptyMeasurementLines = true;
    // The first run has already added its result fields to the old table. The report lines are
    // kept, so only the record is entered again; now both the empty conductivity and the unknown
    // parameter drop out.
    NewData();
    Row("S1", "7.1", "");
    EXPECT_EQ(Lines(*Compute()), QStringList({"[pH value]"}));
}

TEST_F(LaborGrid, TheValuesExtensionsFillTheirFields)
{
    TYClass_Record* r = Row("S1", "0.5", "420");
    // Index 1 is the pH field, so only pH gets an extension and conductivity has none.
    TMEMClass_MesValueExtension& ext = *r->GetValueExtWrite(1);
    ext.SetMesChar(QStringLiteral("<"));
    ext.SetQualiFlag(2);
    ext.SetMesLaboratory(QStringLiteral("Lab North"));
    // The evidence value feeds the detection limit column and is written out as a plain decimal,
    // 1.5E-3 becoming 0.0015. The sensibility value feeds the quantification limit.
    ext.SetMesEvidence(QStringLiteral("1.5E-3"));
    ext.SetMesSensib(QStringLiteral("0"));
    ext.SetMesTime(QStringLiteral("10:30"));
    Columns({"$%MESPARAMADDCHAR$$%MESPARAMVALUE$", "$%MESPARAMQUALITYFLAG$", "$%MESPARAMLABORATORY$",
             "$%MESPARAMDETECTIONLIMIT$", "[$%MESPARAMQUANTIFLIMIT$]", "$%MESPARAMSHORT$",
             "$%MESPARAMLABTIME$"});
    Line(rplb_MesParam, "G10:PH");
    Line(rplb_MesParam, "G10:LF");
    auto grid = Compute();
    ASSERT_TRUE(grid);
    const QStringList lines = Lines(*grid);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0], "<0.5|2|Lab North|0.0015|[]|PH|10:30") << "a quantification limit of 0 is left out";
    // Conductivity comes second and has no extension, so anything left over from pH, such as "<"
    // or "Lab North", would show up here.
    EXPECT_EQ(lines[1], "420||||[]|LF|") << "the fields are cleared for every parameter";
}

TEST_F(LaborGrid, CombinedAnalysesGroupTheRecordsAndTheLastClosesEarly)
{
    for (const char* v : {"1", "2", "3", "4", "5", "6", "7"})
        Row("S", v, "");
    Labor().SetShowMultiAnalyses(true);
    // Seven records in groups of three make lines of 3, 3 and 1. The first value of a group uses
    // the macro without a number, the next ones end in 2 and 3.
    Labor().SetMultiAnalysesCount(3);
    Columns({"$%MESPARAMVALUE$", "$%MESPARAMVALUE2$", "$%MESPARAMVALUE3$"});
    Line(rplb_MesParam, "G10:PH");
    auto grid = Compute();
    ASSERT_TRUE(grid);
    EXPECT_EQ(Lines(*grid), QStringList({"1|2|3", "4|5|6", "7||"}));
}

TEST_F(LaborGrid, AnEmptyCaptionJoinsItsCellToTheOneBefore)
{
    Row("S1", "7.1", "420");
    Columns({"$%MESPARAMLONG$", "$%MESPARAMVALUE$", "$%MESPARAMUNIT$"});
    TYClass_ReportLaborLine* captions = Line(rplb_DynamicCaptions);
    captions->SetRepeatDynamicCaptions(true);
    // Captions match the columns by position, so the empty second one belongs to the value column.
    for (const char* text : {"Parameter", "", "Unit"})
        QuarvoCast<TYClass_ReportLaborLineText>(
            captions->DynamicCaptions()->AddClassToCollection(TYClass_ReportLaborLineText::QClass))
            ->TextParams()
            ->SetText(QString::fromLatin1(text));
    Line(rplb_MesParam, "G10:PH");
    auto grid = Compute();
    ASSERT_TRUE(grid);
    EXPECT_EQ(Lines(*grid), QStringList({"Parameter|Unit", "pH value|7.1|"}));
    const TQuarvoReportGridCell& first = *grid->GetCell(0, 0);
    EXPECT_EQ(first.LaborCellFlag, grcf_ReportLaborDynCaptionFixed);
    EXPECT_TRUE(first.IsRepeatDynCaption());
    // The first cell takes over the width of the empty one, 300 + 300 = 600, while that cell drops
    // to 0 and the third stays at 300. The total remains 900.
    EXPECT_EQ(first.CellDesign->Design().CellWide(), 600);
    EXPECT_EQ(grid->GetCell(1, 0)->CellType, rpct_Null);
    EXPECT_EQ(grid->GetCell(1, 0)->CellDesign->Design().CellWide(), 0);
    EXPECT_EQ(grid->GetCell(2, 0)->CellDesign->Design().CellWide(), 300);
}

TEST_F(LaborGrid, RemovableLinesWithoutAParameterLineAfterThemGo)
{
    struct Case {
        const char* Name;
        bool WithRecord;
        QStringList Expected;
    };
    for (const Case& c : {Case{"records", true, {"Keep", "pH value|7.1 ", "Fixed", "<page>"}},
                          Case{"empty table", false, {"Keep", "Fixed", "<page>"}}}) {
        SCOPED_TRACE(c.Name);
        // Both cases share one fixture, so lines and table are reset for each pass.
        Labor().LaborLines()->FreeAll();
        NewData();
        if (c.WithRecord) Row("S1", "7.1", "420");
        // With a record, this text stays because a parameter line follows it. "Before a page" and
        // its page break have only fixed lines and a last removable text after them, so they go,
        // as does "At the end". The fixed text and page break stay even for an empty table.
        Line(rplb_Text, "Keep", true);
        Line(rplb_MesParam, "G10:PH");
        Line(rplb_Text, "Before a page", true);
        Line(rplb_NewPage, "", true);
        Line(rplb_Text, "Fixed");
        Line(rplb_NewPage);
        Line(rplb_Text, "At the end", true);
        auto grid = Compute();
        ASSERT_TRUE(grid);
        QStringList expected = c.Expected;
        if (!c.WithRecord) expected.removeFirst();  // nothing follows the first text but other texts
        EXPECT_EQ(Lines(*grid), expected);
    }
}

TEST_F(LaborGrid, DefaultsOfTheProgrammeAndObjectData)
{
    Row("S1", "7.1", "420");
    Columns({"$%MESPARAMLONG$"});
    // No parameter is named here; the data type and the programme name together select the
    // element's entry, which yields two parameter lines from one report line.
    Line(rplb_MesProg)->LineMesProg()->SetDatType(QStringLiteral("G10"));
    Labor().LaborLines()->LineAt(0)->LineMesProg()->SetMesProgName(QStringLiteral("Field"));
    auto grid = Compute();
    ASSERT_TRUE(grid);
    EXPECT_EQ(Lines(*grid), QStringList({"pH value", "Conductivity"})) << "the element lists the programme";
    EXPECT_EQ(Labor().LaborParameters.size(), 2u);

    auto other = TY_Quarvo::CreateRoot<TYClass_Table>();
    other->MakeOwnTableStructure()->GetFieldDefs()->AddField(QStringLiteral("X"), QStringLiteral("C"), 4, 0);
    other->AppendRecord()->SetValue(0, QStringLiteral("x"));
    // The first append settles the fields of the collected data. The table with the single field X
    // does not match and is skipped, so the two appends of one record each give 2.
    Labor().AppendToObjectData(*Data, Object.get());
    Labor().AppendToObjectData(*other, Object.get());
    Labor().AppendToObjectData(*Data, Object.get());
    ASSERT_TRUE(Labor().ObjectData());
    EXPECT_EQ(Labor().ObjectData()->GetRecordCount(), 2) << "a table of other fields is not appended";
    Labor().DoneObjectData();
    EXPECT_FALSE(Labor().ObjectData());
}

TEST_F(LaborGrid, NothingWithoutColumnsOrTable)
{
    Report->ReportCols()->FreeAll();
    EXPECT_FALSE(Compute());
    // A request left at its defaults has no object, table or columns, and gives an empty pointer
    // just as a report without columns does.
    TLaborReportRequest request;
    EXPECT_FALSE(Labor().CreateYReportFromData(request));
}

}  // namespace
