/*
 * Checks the path from table records to drawn lines, first by calling the grid and drawing
 * functions directly, then through a report element that computes all objects of its frame. The
 * fixture builds the table structures, one object with four sample records and a report of three
 * columns; the direct tests use these as they are. The element tests copy the columns into an
 * element and give it either the fixture's object on loan or locations of its own.
 * CreateElementPictures then runs the computation, and the result is read back from the element's
 * drawn report, which is null when nothing was made.
 */
#include "graphics/reports/Quarvo_ReportComputation.h"

#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/testsupport/RecordingActionWindow.h"
#include "graphics/basic/TYClass_TextOut.h"
#include "graphics/reports/ReportsTestSupport_test.h"
#include "graphics/reports/TYClass_DrawReport.h"
#include "graphics/reports/TYClass_GraphicDrawReport.h"
#include "graphics/reports/TYClass_ReportCol.h"
#include "graphics/reports/TYClass_ReportDataSource.h"
#include "graphics/reports/TYClass_ReportFooter.h"
#include "graphics/reports/TYClass_ReportStat.h"
#include "model/objects/TY_QuarvoObject.h"
#include "model/objects/TY_QuarvoObjectsCache.h"
#include "model/objects/access/TYClass_MesdataInvidList.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "model/queries/object/TYClass_Selector.h"

#include <gtest/gtest.h>

// A report element whose frame holds the given objects.
class TYTest_FramedDrawReport : public TYClass_DrawReport {
    QUARVO_CLASS(TYTest_FramedDrawReport, TYClass_DrawReport)

public:
    TYClass_LoadedQuarvoObject* GetDATA_FirstObject() const override { return DATA_GetObject(0); }
    // An index outside the list, negative ones included, gives null, and so does the first object
    // of an empty frame.
    TYClass_LoadedQuarvoObject* DATA_GetObject(qint32 ObjectIndex) const override
    {
        return ObjectIndex >= 0 && size_t(ObjectIndex) < Objects.size() ? Objects[size_t(ObjectIndex)].get()
                                                                        : nullptr;
    }
    qint32 GetDATA_ObjectCount() const override { return qint32(Objects.size()); }
    // Names count from one, so index 0 is B1; the progress test expects these names as the
    // window's texts.
    QString DATA_GetObjectName(qint32 ObjectIndex) const override
    {
        return QStringLiteral("B%1").arg(ObjectIndex + 1);
    }
    // May be null: a test resets the list to see that no report is made then.
    TYClass_MesdataInvidList* DATA_GetMesdataInvidList() const override { return Mesdata.get(); }
    bool ComputeInsideMultiFrame() const override { return MultiFrame; }
    // The element owns these wrappers, but the object inside is either handed over with
    // SetLoadedObject or only lent with BorrowLoadedObject.
    std::vector<QuarvoPtr<TYClass_LoadedQuarvoObject>> Objects;
    QuarvoPtr<TYClass_MesdataInvidList> Mesdata = TY_Quarvo::CreateRoot<TYClass_MesdataInvidList>();
    // When false, the element is expected to report on its first object alone.
    bool MultiFrame = true;
};
QUARVO_CLASS_IMPL(TYTest_FramedDrawReport)

namespace {

// A location with a sample table of four samples (two of them alike).
class ReportComputation : public ReportsTest {
protected:
    ReportComputation()
    {
        // GoogleTest constructs the fixture anew for each test, so this registration is repeated
        // with the same number.
        RegisterQuarvoClass<TYTest_FramedDrawReport>(60174);
        Defs = TY_Quarvo::CreateRoot<TYClass_ObjectTypeDefinitions>();
        // The number is what TABLES_TableNeeded is later asked for: 1 gives the location table, 9
        // the samples.
        Structure("LOC", 1, {"PRJ_ID", "LOCID", "LONGNAME"})->GetDescription()->SetIsMainTab(true);
        Structure("SMP", 9, {"PRJ_ID", "LOCID", "INVID", "SMPNAME", "INVZBEG", "KIND"});
        Structure("SNDREG", 10, {"PRJ_ID", "LOCID", "SNDID", "SNDNAME"});
        Structure("SNDVAL", 11, {"PRJ_ID", "LOCID", "SNDID", "DEPTH", "SNDVALUE"});
        // The type BH must exist with its table names before NewLocation below, which initialises
        // an object by this descriptor and these definitions.
        auto* type = Defs->ObjectTypes()->AddClassToCollection<TYClass_ObjectType>();
        type->SetDescriptor(QStringLiteral("BH"));
        for (const char* table : {"LOC", "SMP", "SNDREG", "SNDVAL"})
            type->CoreTableNames()->AddString(QString::fromLatin1(table));
        Object = NewLocation(1);
        Samples = Object->TABLES_TableNeeded(9);
        Row("S1", "1.5", "sand");
        // Two identical rows with an empty KIND: one of them has to vanish when duplicate lines
        // are removed.
        Row("S2", "2.5", "");
        Row("S2", "2.5", "");
        Row("S3", "4.0", "clay");

        Report = TY_Quarvo::CreateRoot<TYClass_Report>();
        TYClass_ReportCols& columns = *Report->ReportCols();
        columns.FreeAll();
        // Tests address these columns by position: 0 is the sample name, 1 the INVZBEG value, 2
        // the kind.
        for (const char* macro : {"$SMPNAME$", "$INVZBEG$", "$KIND$"}) {
            auto* column = columns.AddClassToCollection<TYClass_ReportCol>();
            column->TextParams()->SetText(QString::fromLatin1(macro));
            // Differs from the width of 100 that automatic columns get, so the two cannot be
            // confused.
            column->ColParams()->SetColumnWidth(300);
        }
    }
    // Gives every field the same type C with length 16 and no decimals, even the ones holding
    // numbers. The returned structure stays with the definitions and only serves for further
    // settings.
    TYClass_TableStructure* Structure(const char* ADesc, quint16 AType,
                                      std::initializer_list<const char*> AFields)
    {
        auto* s = Defs->CoreStructures()->AddClassToCollection<TYClass_TableStructure>();
        s->GetDescription()->SetTab_Desc(QString::fromLatin1(ADesc));
        s->GetDescription()->SetTab_Type(AType);
        for (const char* f : AFields)
            s->GetFieldDefs()->AddField(QString::fromLatin1(f), QStringLiteral("C"), 16, 0);
        return s;
    }
    // Builds an object with a single record in its location table. Only the location number
    // differs between calls; the long name is the same for all, and sample records are left to the
    // caller.
    QuarvoPtr<TYClass_QuarvoObject> NewLocation(qint32 ALocation)
    {
        QuarvoPtr<TYClass_QuarvoObject> object = TYClass_QuarvoObject::Empty_Create();
        object->RUNTIME_Initialisation(QStringLiteral("PRJ001"), ALocation, QStringLiteral("BH"), *Defs);
        TYClass_Table* loc = object->TABLES_TableNeeded(1);
        loc->AppendObjectRecord(false)->SetValue(loc->FindFieldIndex(QStringLiteral("LONGNAME")),
                                                 QStringLiteral("Demo 2"));
        return object;
    }
    // A frame of locations, location i with the samples "i-1" .. "i-<count>".
    QuarvoPtr<TYTest_FramedDrawReport> FramedLocations(std::initializer_list<int> ASampleCounts)
    {
        // The columns are taken over from the fixture's report, so changes a test makes afterwards
        // belong on the element's own report.
        auto element = TY_Quarvo::CreateRoot<TYTest_FramedDrawReport>();
        element->Report()->ReportCols()->AssignClass(Report->ReportCols());
        element->Report()->ReportDataSource()->SetDataSource(QStringLiteral("SMP"));
        int location = 0;
        for (int count : ASampleCounts) {
            // Counts objects without samples too, so a name tells the place in the frame: the
            // counts 1, 0, 2 give 1-1, 3-1 and 3-2.
            ++location;
            QuarvoPtr<TYClass_QuarvoObject> object = NewLocation(location);
            TYClass_Table* samples = object->TABLES_TableNeeded(9);
            for (int k = 1; k <= count; ++k)
                samples->AppendObjectRecord(false)->SetValue(
                    samples->FindFieldIndex(QStringLiteral("SMPNAME")),
                    QStringLiteral("%1-%2").arg(location).arg(k));
            element->Objects.push_back(TY_Quarvo::CreateRoot<TYClass_LoadedQuarvoObject>());
            // The wrapper now owns the object; the local pointers to it and its table are not used
            // after the move.
            element->Objects.back()->SetLoadedObject(std::move(object));
        }
        return element;
    }
    // Reads column 0 only and shows a page break as <page>. An element without a drawn report
    // gives an empty list, so tests for a missing report ask for the report itself.
    static QStringList Names(const TYTest_FramedDrawReport& AElement)
    {
        QStringList names;
        if (const TYClass_GraphicDrawReport* drawn = AElement.GraphicDrawReport())
            for (int r = 0; r < drawn->LineCount(); ++r)
                names << (drawn->GetCell(0, r)->CellType() == rpct_NewPage ? QStringLiteral("<page>")
                                                                           : drawn->GetCellText(0, r));
        return names;
    }
    // Adds to the sample table of the fixture's own object, not to those of framed locations.
    void Row(const char* AName, const char* ATop, const char* AKind)
    {
        TYClass_Record* r = Samples->AppendObjectRecord(false);
        r->SetValue(Samples->FindFieldIndex(QStringLiteral("SMPNAME")), QString::fromLatin1(AName));
        r->SetValue(Samples->FindFieldIndex(QStringLiteral("INVZBEG")), QString::fromLatin1(ATop));
        r->SetValue(Samples->FindFieldIndex(QStringLiteral("KIND")), QString::fromLatin1(AKind));
    }
    // An empty last cell leaves a trailing bar, as in "S2|2.5|", so the number of columns stays
    // visible in the expected text.
    static QStringList Lines(const TYClass_GraphicDrawReport& ADrawn)
    {
        QStringList lines;
        for (const QStringList& row : ADrawn.GetContentRows())
            lines << row.join(QLatin1Char('|'));
        return lines;
    }

    // Members are destroyed in reverse order, so the definitions outlive the object that was
    // initialised with them.
    QuarvoPtr<TYClass_ObjectTypeDefinitions> Defs;
    QuarvoPtr<TYClass_QuarvoObject> Object;
    // Points into the table set of Object and is usable only as long as that object lives.
    TYClass_Table* Samples = nullptr;
    QuarvoPtr<TYClass_Report> Report;
};

TEST_F(ReportComputation, OneLinePerRecordCleanedAsTheDataSourceAsks)
{
    TQuarvoReportGrid grid;
    ASSERT_TRUE(ComputeTableGrid(*Report, *Object, *Samples, {}, grid));
    auto drawn = GridToDrawReport(*Report, grid);
    // No cleaning is asked for yet, so both S2 lines stay, although they are alike and have an
    // empty cell.
    EXPECT_EQ(Lines(*drawn), QStringList({"S1|1.5|sand", "S2|2.5|", "S2|2.5|", "S3|4.0|clay"}));
    // The width set on the column reaches the drawn one through the width preparation, which is on
    // by default.
    EXPECT_EQ(drawn->GetColumnDefault(1)->ColParams()->ColumnWidthDynamic, 300);

    Report->ReportDataSource()->SetRemoveDuplicateLines(true);
    // The same grid is passed again; without its reset at the start the columns would pile up to
    // six.
    ASSERT_TRUE(ComputeTableGrid(*Report, *Object, *Samples, {}, grid));
    EXPECT_EQ(Lines(*GridToDrawReport(*Report, grid)),
              QStringList({"S1|1.5|sand", "S2|2.5|", "S3|4.0|clay"}));
}

TEST_F(ReportComputation, RowNumbersAndEmptyColumns)
{
    // The macro stands inside longer text, so the number must replace only its own part: "1. S1".
    Report->ReportCols()->ColumnAt(0)->TextParams()->SetText(QStringLiteral("$%ROWNUMBER$. $SMPNAME$"));
    Report->ReportCols()->ColumnAt(2)->TextParams()->SetText(QStringLiteral("n/a"));
    Report->ReportCols()->ColumnAt(2)->ColParams()->SetRemoveEmptyColumn(true);
    // The cells hold "n/a" and the empty-column text is "N/A", so the comparison has to ignore
    // case.
    Report->ReportCols()->ColumnAt(2)->ColParams()->SetRemoveEmptyColumnString(QStringLiteral("N/A"));
    TQuarvoReportGrid grid;
    ASSERT_TRUE(ComputeTableGrid(*Report, *Object, *Samples, {}, grid));
    auto drawn = GridToDrawReport(*Report, grid);
    EXPECT_EQ(drawn->GetCellText(0, 0), "1. S1");
    EXPECT_EQ(drawn->GetCellText(0, 3), "4. S3");
    EXPECT_TRUE(drawn->GetColumnDefault(2)->ColParams()->IsEmptyColumn) << "only the empty-column text";
    // This column holds real values and was not asked to be removed when empty.
    EXPECT_FALSE(drawn->GetColumnDefault(1)->ColParams()->IsEmptyColumn);
}

TEST_F(ReportComputation, AutomaticColumnsSkipBlobsAndNameTheFields)
{
    // A table of its own fields: a qualified name, a number, a date and a blob.
    auto table = TY_Quarvo::CreateRoot<TYClass_Table>();
    // The colon in the name checks both the change to a dot and, further down, the cutting of the
    // table name.
    table->FieldDefs()->AddField(QStringLiteral("SMP:NAME"), QStringLiteral("C"), 16, 0);
    table->FieldDefs()->AddField(QStringLiteral("DEPTH"), QStringLiteral("N"), 10, 2);
    table->FieldDefs()->AddField(QStringLiteral("TAKEN"), QStringLiteral("D"), 10, 0);
    table->FieldDefs()->AddField(QStringLiteral("PHOTO"), QStringLiteral("B"), 10, 0);
    table->AppendRecord()->SetValue(0, QStringLiteral("S1"));
    TYClass_ReportColsDef& def = *Report->ReportColsDef();
    def.SetColumDefinitionType(rcdft_DataSource);
    // The format carries its colon, as the macro is put together without adding one.
    def.ReportColsAutoDef()->SetNumericFormat(QStringLiteral(":F2"));
    def.ReportColsAutoDef()->SetStringFormat(QString());

    DefineAutomaticColumns(*Report, *table);
    const TYClass_ReportCols& columns = *Report->ReportCols();
    QStringList texts, formats;
    for (int i = 0; i < columns.Count(); ++i) {
        texts << columns.ColumnAt(i)->TextParams()->Text();
        formats << QString::number(columns.ColumnAt(i)->ColParams()->CellTextFormat());
    }
    // Four fields give three columns: PHOTO, of type B, is left out without leaving a gap in the
    // order.
    EXPECT_EQ(texts, QStringList({"$SMP.NAME$", "$DEPTH:F2$",
                                  "$TAKEN" + def.ReportColsAutoDef()->DateFormat() + "$"}));
    // The 0 is the column's untouched value for text; 2 and 4 are set for the number and the date.
    EXPECT_EQ(formats, QStringList({"0", "2", "4"}));
    EXPECT_EQ(columns.ColumnAt(0)->ColParams()->ColumnWidth(), 100);
    EXPECT_EQ(columns.ColumnAt(0)->ColParams()->ColumnTitle(), "SMP.NAME");
    ASSERT_TRUE(columns.ColumnAt(1)->AutoColField());
    EXPECT_EQ(columns.ColumnAt(1)->AutoColField()->Field_Name(), "DEPTH");
    EXPECT_TRUE(columns.ColumnAt(0)->TextParams()->IgnoreDBBackSlash());

    def.ReportColsAutoDef()->SetRemoveTableNames(true);
    // Runs again on the same report. The reference to the columns stays good because the
    // collection is refilled, and column 0 is again the first field.
    DefineAutomaticColumns(*Report, *table);
    EXPECT_EQ(columns.ColumnAt(0)->TextParams()->Text(), "$NAME$");
}

TEST_F(ReportComputation, ABasicReportGetsItsFooters)
{
    // Only this column takes part in the footer, which is why the kind's cell in the expected line
    // is empty.
    Report->ReportCols()->ColumnAt(1)->ColParams()->SetUseInFooter(true);
    auto* line =
        Report->ReportBottomFooter()->FooterLines()->AddClassToCollection<TYClass_ReportFooterLine>();
    line->SetFooterLineType(trfoolt_max);
    line->SetFooterLineName(QStringLiteral("Deepest"));
    // The line's name takes up the first column, so the maximum can stand below its own values in
    // the second.
    line->SetCellJoin(1);
    // The largest value is stored as 4.0; two decimals make the footer show 4.00.
    line->SetDecimals(2);
    TQuarvoReportGrid grid;
    ASSERT_TRUE(ComputeTableGrid(*Report, *Object, *Samples, {}, grid));
    auto drawn = GridToDrawReport(*Report, grid);
    // Four records and one footer line. The report keeps its default type, one of those that get
    // footers.
    ASSERT_EQ(drawn->LineCount(), 5);
    EXPECT_EQ(drawn->GetContentRows().back(), QStringList({"Deepest", "4.00", ""}));
}

TEST_F(ReportComputation, TheElementComputesItsObjectsOneAfterTheOther)
{
    auto element = TY_Quarvo::CreateRoot<TYTest_FramedDrawReport>();
    element->Report()->ReportCols()->AssignClass(Report->ReportCols());
    element->Report()->ReportDataSource()->SetDataSource(QStringLiteral("SMP"));
    element->Report()->ReportDataSource()->SetPageBreakOnNewObject(true);
    for (int i = 0; i < 2; ++i) {
        element->Objects.push_back(TY_Quarvo::CreateRoot<TYClass_LoadedQuarvoObject>());
        // Both entries lend the same object, which still belongs to the fixture, so each of them
        // brings the same four lines.
        element->Objects.back()->BorrowLoadedObject(*Object);
    }
    element->CreateElementPictures();
    ASSERT_TRUE(element->GraphicDrawReport());
    const TYClass_GraphicDrawReport& drawn = *element->GraphicDrawReport();
    ASSERT_EQ(drawn.LineCount(), 9) << "four lines, a page break, four lines";
    EXPECT_EQ(drawn.GetCell(0, 4)->CellType(), rpct_NewPage);
    EXPECT_EQ(drawn.GetCellText(0, 5), "S1");

    element->Report()->ReportDataSource()->SetDataSource(QStringLiteral("NOSUCH"));
    // Computing again must also drop the report of the run before, or the check below would find
    // the old one.
    element->CreateElementPictures();
    EXPECT_FALSE(element->GraphicDrawReport()) << "no table of that name";
}

TEST_F(ReportComputation, TheElementAnswersTheCalculationOfAnOutsideCaller)
{
    auto element = TY_Quarvo::CreateRoot<TYTest_FramedDrawReport>();
    element->Objects.push_back(TY_Quarvo::CreateRoot<TYClass_LoadedQuarvoObject>());
    element->Objects.back()->BorrowLoadedObject(*Object);
    // The calls below go through the interface, as a caller would who does not know the element's
    // class.
    IQuarvoReportCalculation& calculation = *element;
    calculation.REPORT_SetDataSource(QStringLiteral("SMP"));
    calculation.DATA_DefineCols(
        {QStringLiteral("$SMPNAME$"), QStringLiteral("$INVZBEG$"), QStringLiteral("$KIND$")});
    // Needs the columns defined just before. Format 2 is the one automatic columns use for numeric
    // fields; it makes the cell count as a number while its text stays "4.0".
    element->Report()->ReportCols()->ColumnAt(1)->ColParams()->SetCellTextFormat(2);
    element->CreateElementPictures();
    const std::vector<TQuarvoReportRow> rows = calculation.REPORT_GetContent();
    ASSERT_EQ(rows.size(), 4u);
    ASSERT_EQ(rows[3].size(), 3u);
    EXPECT_EQ(rows[3][0].Text, "S3");
    EXPECT_FALSE(rows[3][0].Number);
    EXPECT_EQ(rows[3][1].Text, "4.0");
    EXPECT_TRUE(rows[3][1].Number);
    EXPECT_EQ(rows[3][2].Text, "clay");

    auto table = TY_Quarvo::CreateRoot<TYClass_Table>();
    table->FieldDefs()->AddField(QStringLiteral("A"), QStringLiteral("C"), 16, 0);
    table->FieldDefs()->AddField(QStringLiteral("B"), QStringLiteral("C"), 16, 0);
    // The table has two fields and the report three columns; values are matched by position,
    // starting with the first column.
    calculation.GetContentTable(*table);
    ASSERT_EQ(table->GetRecordCount(), 4);
    EXPECT_EQ(table->GetRecord(0)->GetValue(0), "S1");
    EXPECT_EQ(table->GetRecord(0)->GetValue(1), "1.5");
}

TEST_F(ReportComputation, TheFrameObjectsThatTakePart)
{
    // OnlyObject counts from one and 0 stands for all objects, so 3 picks the location whose
    // samples are named 3-1 and 3-2.
    struct Case {
        const char* Name;
        int OnlyObject;
        bool PageBreak;
        QStringList Expected;
    };
    const Case cases[] = {
        {"all objects", 0, false, {"1-1", "3-1", "3-2", "4-1", "5-1"}},
        {"the third of five only", 3, false, {"3-1", "3-2"}},
        {"a page per object, none for the object without samples",
         0,
         true,
         {"1-1", "<page>", "3-1", "3-2", "<page>", "4-1", "<page>", "5-1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Each case gets a fresh element. Location 2 has no samples: with page breaks on, the four
        // others need three breaks, and neither a leading nor a doubled one may appear.
        auto element = FramedLocations({1, 0, 2, 1, 1});
        element->Report()->ReportDataSource()->SetMFrameObjIndex(quint16(c.OnlyObject));
        element->Report()->ReportDataSource()->SetPageBreakOnNewObject(c.PageBreak);
        element->CreateElementPictures();
        EXPECT_EQ(Names(*element), c.Expected);
    }
}

TEST_F(ReportComputation, ProgressPerObjectAndACancelKeepsTheObjectsBefore)
{
    auto element = FramedLocations({1, 1, 1});
    // The window is not passed to the element; it only has to exist before the computation to
    // record its progress.
    RecordingActionWindow window;
    element->CreateElementPictures();
    EXPECT_EQ(window.Captions.value(0), 1494u);
    EXPECT_EQ(window.LastMax, 3) << "the captured level has one step per object";
    EXPECT_TRUE(window.Calls.contains(QStringLiteral("Start 1494 4 1"))) << "N + 1 steps, cancel allowed";
    EXPECT_EQ(window.Texts, QStringList({"B1", "B2", "B3"}));
    EXPECT_EQ(window.Level, 0) << "every start stopped";

    // Clears the texts of the first run, while the element and its frame are used again unchanged.
    window.Texts.clear();
    window.CancelAfter = 2;
    element->CreateElementPictures();
    // A cancel is not a failure: lines finished before it stay in the report.
    EXPECT_EQ(Names(*element), QStringList({"1-1"})) << "the cancel comes with the second object's text";
    // The start must be matched by a stop on the cancelled path as well.
    EXPECT_EQ(window.Level, 0);
}

TEST_F(ReportComputation, ALoopSelectionGivesOneReportPerValueAndIsPutBack)
{
    auto element = FramedLocations({2});
    TYClass_PreSelection& pre = *element->Report()->ReportDataSource()->PreSelection();
    auto* selector = pre.Selectors()->AddClassToCollection<TYClass_Selector>();
    selector->SetSelectorName(QStringLiteral("Kind"));
    // Three loop values mean three passes over the same two samples, hence six lines.
    selector->SetExpressionMacro(QStringLiteral("KIND HASLOOP ('sand','clay','silt')"));
    // Replaces the second column by the row number, to see across passes where the counting
    // starts.
    element->Report()->ReportCols()->ColumnAt(1)->TextParams()->SetText(QStringLiteral("$%ROWNUMBER$"));
    element->CreateElementPictures();
    EXPECT_EQ(Names(*element), QStringList({"1-1", "1-2", "1-1", "1-2", "1-1", "1-2"}));
    QStringList numbers;
    for (int r = 0; r < element->GraphicDrawReport()->LineCount(); ++r)
        numbers << element->GraphicDrawReport()->GetCellText(1, r);
    // Numbering each pass by itself would give 1, 2 three times over; the numbers can only be
    // filled in once the passes are joined.
    EXPECT_EQ(numbers, QStringList({"1", "2", "3", "4", "5", "6"})) << "the lines numbered over all values";
    // The loop sets the selection for each value in turn, so the user's own expression has to be
    // back afterwards.
    EXPECT_EQ(pre.Selectors()->SelectorAt(0)->ExpressionMacro(), "KIND HASLOOP ('sand','clay','silt')")
        << "no selector instance in the graphic: only the pre-selection is put back";
    EXPECT_TRUE(pre.Selectors()->SelectorAt(0)->SelectorDefaultParam().isEmpty());
}

TEST_F(ReportComputation, NoMeasurementListNoReportOutsideAFrameTheElementsObject)
{
    auto element = FramedLocations({2, 1});
    // The objects and their samples are still there; only the list is gone, and that alone
    // prevents the report.
    element->Mesdata.reset();
    element->CreateElementPictures();
    EXPECT_FALSE(element->GraphicDrawReport());

    element = FramedLocations({2, 1});
    // Outside a multi-frame the second location, with its one sample, is left out although the
    // element holds it.
    element->MultiFrame = false;
    element->CreateElementPictures();
    EXPECT_EQ(Names(*element), QStringList({"1-1", "1-2"}));
}

TEST_F(ReportComputation, MergedStatisticsOverTheFrameObjectsTables)
{
    auto element = FramedLocations({2, 0, 1});
    // Whole metres: the field has no decimals, and the results are written with them.
    const double tops[] = {1, 3, 4};
    // Runs on across objects: the first gets 1 and 3, the third gets 4. The array must have as
    // many values as there are samples in the frame, here 2 + 0 + 1.
    int k = 0;
    for (const auto& loaded : element->Objects) {
        TYClass_Table* samples = loaded->LoadedObject()->TABLES_TableNeeded(9);
        for (int r = 0; r < samples->GetRecordCount(); ++r)
            samples->GetRecord(r)->SetValue(samples->FindFieldIndex(QStringLiteral("INVZBEG")),
                                            QString::number(tops[k++]));
    }
    TYClass_Report& report = *element->Report();
    // Report type, calculation type, merging and a hand-given parameter belong together here; the
    // two assertions below confirm the combination before anything is computed.
    report.SetReportType(grfrp_calculated);
    report.SetCalcReportType(grfcrp_Statistic);
    report.ReportStat()->SetMergeAllMFrameObjects(true);
    report.ReportStat()->SetParameterSourceType(pms_Manuell);
    report.ReportStat()->ManuellParams()->AddParam(QStringLiteral("INVZBEG"));
    // The fixture's columns name fields of single samples, while a statistic needs macros for
    // count, minimum and maximum.
    report.ReportCols()->FreeAll();
    for (const char* macro : {"$%MESPARAMCOUNT$", "$%MESPARAMMIN$", "$%MESPARAMMAX$"})
        report.ReportCols()->AddClassToCollection<TYClass_ReportCol>()->TextParams()->SetText(
            QString::fromLatin1(macro));
    ASSERT_TRUE(report.IsReportGesamtStatistic());
    ASSERT_TRUE(report.ReportDataSource()->IsReportBaseAndQueryStatistic());
    element->CreateElementPictures();
    ASSERT_TRUE(element->GraphicDrawReport());
    const QStringList rows = [&] {
        QStringList lines;
        for (const QStringList& row : element->GraphicDrawReport()->GetContentRows())
            lines << row.join(QLatin1Char('|'));
        return lines;
    }();
    // One parameter merged over all objects makes one line; a line per object would show here.
    ASSERT_EQ(rows.size(), 1) << rows.join(QLatin1Char('\n')).toStdString();
    const QStringList cells = rows[0].split(QLatin1Char('|'));
    ASSERT_EQ(cells.size(), 3);
    EXPECT_EQ(cells[0], "3") << "the values of all three objects' samples in one line";
    // Minimum and maximum are compared as numbers, so the way their decimals are written does not
    // matter.
    EXPECT_DOUBLE_EQ(cells[1].toDouble(), 1);
    EXPECT_DOUBLE_EQ(cells[2].toDouble(), 4.0);
}

TEST_F(ReportComputation, ADataSequenceReportReadsTheObjectsSequence)
{
    auto element = FramedLocations({1});
    element->MultiFrame = false;
    TYClass_QuarvoObject& object = *element->Objects[0]->LoadedObject();
    // The sequence is created in the framed object itself, since that is where the element looks
    // for it by name.
    TYClass_Table* sequence = object.DATASEQ_CreateNew(QStringLiteral("CPT"));
    ASSERT_NE(sequence, nullptr);
    for (const char* depth : {"1.0", "2.0"}) {
        TYClass_Record* r = sequence->AppendRecord();
        r->SetValue(sequence->FindFieldIndex(QStringLiteral("DEPTH")), QString::fromLatin1(depth));
        r->SetValue(sequence->FindFieldIndex(QStringLiteral("SNDVALUE")), QStringLiteral("7"));
    }
    TYClass_Report& report = *element->Report();
    // The prefix >DS: marks a data sequence instead of a table, and the rest is the sequence's
    // name.
    report.ReportDataSource()->SetDataSource(QStringLiteral(">DS:CPT"));
    ASSERT_TRUE(report.IsDataSequenceReport());
    // Goes into column 0 because Names reads that one. The location also has a sample 1-1, which
    // must not turn up among the depths.
    report.ReportCols()->ColumnAt(0)->TextParams()->SetText(QStringLiteral("$DEPTH$"));
    element->CreateElementPictures();
    EXPECT_EQ(Names(*element), QStringList({"1.0", "2.0"})) << "one line per value of the sequence";

    report.ReportDataSource()->SetDataSource(QStringLiteral(">DS:NONE"));
    element->CreateElementPictures();
    EXPECT_FALSE(element->GraphicDrawReport()) << "an object without the sequence gives no report";
}

TEST_F(ReportComputation, AnEmptyTableGivesNoGrid)
{
    // Removes the records only; the table and its fields remain, so this is an empty table and not
    // a missing one.
    Samples->ClearRecords();
    TQuarvoReportGrid grid;
    EXPECT_FALSE(ComputeTableGrid(*Report, *Object, *Samples, {}, grid));
    // The report still has its three columns, but the computation returns before adding any to the
    // grid.
    EXPECT_EQ(grid.ColumnCount(), 0);
}

}  // namespace
