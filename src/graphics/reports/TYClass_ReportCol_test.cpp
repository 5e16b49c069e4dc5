// The report columns: the classes as the core's checks see them, their
// defaults, the default column, the widths, the line sources and their
// fix-up when columns move, the column definition the charts fill cells by.
#include "graphics/reports/TYClass_DrawReport.h"
#include "graphics/reports/TYClass_ReportCol.h"
#include "graphics/reports/TYClass_ReportPlugins.h"

#include "core/TY_ClassIDTable.h"
#include "core/TY_ClassRegistry.h"
#include "core/TY_QuarvoTree.h"
#include "core/TY_SmallRecords.h"
#include "core/testsupport/CoreTestSupport.h"
#include "core/testsupport/QuarvoClassChecks.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "graphics/basic/Quarvo_GraphicsBasicClasses.h"
#include "graphics/charts/Quarvo_ChartsClasses.h"
#include "graphics/document/Quarvo_GraphicsDocumentClasses.h"
#include "graphics/document/element/Quarvo_GraphicsElementClasses.h"
#include "graphics/document/element/testsupport/GraphicElementTestSupport.h"
#include "graphics/document/elements/Quarvo_GraphicsStandardElementClasses.h"
#include "graphics/logs/Quarvo_GraphicsLogsClasses.h"
#include "graphics/reports/Quarvo_ReportsClasses.h"
#include "graphics/reports/TYClass_Report.h"
#include "graphics/reports/TYClass_ReportDataSource.h"
#include "graphics/reports/TYClass_ReportFooter.h"
#include "graphics/reports/TYClass_YReport.h"
#include "model/dictionaries/Quarvo_DictionariesClasses.h"
#include "model/objects/Quarvo_ObjectsClasses.h"
#include "model/objecttypes/Quarvo_ObjectTypesClasses.h"
#include "model/queries/Quarvo_QueriesClasses.h"

#include <gtest/gtest.h>

namespace {

// Gathers the graphics registrations into one function because the fixture passes them to
// AddQuarvoClassRegistration as a single callback. A graphics module whose classes the checks
// should see has to be called from here.
void RegisterGraphicsClassesForTheChecks()
{
    RegisterQuarvoGraphicsElementClasses();
    RegisterQuarvoGraphicsStandardElementClasses();
    RegisterQuarvoGraphicsDocumentClasses();
    RegisterQuarvoGraphicsLogsClasses();
    RegisterQuarvoChartsClasses();
    RegisterQuarvoReportsClasses();
}

// Members are built before the constructor body runs, so Registry and Texts already exist when the
// registrations and the resource text below are added. They go in reverse order, Texts first, then
// Registry. GoogleTest makes a new fixture object for each test, so a text or column changed in
// one test does not reach the next.
class ReportColumns : public ::testing::Test {
protected:
    ReportColumns()
    {
        AddQuarvoValueListClassRegistration();
        AddQuarvoFoundationClassRegistration();
        AddQuarvoTablesClassRegistration();
        AddQuarvoObjectTypesClassRegistration();
        AddQuarvoDictionariesClassRegistration();
        AddQuarvoObjectsClassRegistration();
        AddQuarvoQueriesClassRegistration();
        AddQuarvoGraphicsBasicClassRegistration();
        // The graphics function is passed by address, not called at this point, and goes in as one
        // entry under qcg_Core. RegisterQuarvoCoreClasses stays behind the whole block, so that
        // what was added is in place when it runs.
        AddQuarvoClassRegistration(qcg_Core, &RegisterGraphicsClassesForTheChecks);
        RegisterQuarvoCoreClasses();
        // The default column's title "Column 1" and the clipboard name "Column" are expected
        // further down in exactly this wording. Changing the word here means changing those
        // expectations too.
        Texts.Set(3596, QStringLiteral("Column"));
    }

    // Columns of the given widths (after the default one is replaced).
    QuarvoPtr<TYClass_ReportCols> ColumnsOf(std::initializer_list<int> AWidths)
    {
        // Hands back an owning pointer, so the columns live as long as the caller's variable. An
        // empty list gives a collection with no columns at all, which the test of the default
        // column relies on.
        auto columns = TY_Quarvo::CreateRoot<TYClass_ReportCols>();
        // A new collection brings a column of its own. Without emptying it first, index 0 would be
        // that column, and both the width sums and the indexes in the tests would be off by one.
        columns->FreeAll();
        for (int width : AWidths) {
            auto* column =
                QuarvoCast<TYClass_ReportCol>(columns->AddClassToCollection(TYClass_ReportCol::QClass));
            // The width is stored as quint16, so a test value has to lie between 0 and 65535.
            // 65536 would wrap round to 0 without an error.
            column->ColParams()->SetColumnWidth(quint16(width));
        }
        return columns;
    }

    ScopedClassRegistry Registry;
    TestResourceTable Texts;
};

TEST_F(ReportColumns, EveryClassIsBoundDeclaredAndSurvivesEveryForm)
{
    EXPECT_EQ(QuarvoClassIDMismatches(), QStringList());
    // Pairs the number of a class with its class object. A new report class needs an entry here
    // and another in the sorted name list below, because both lists are kept by hand.
    ExpectClassBindings({{242, &TYClass_ReportColParams::QClass},
                         {243, &TYClass_ReportCol::QClass},
                         {244, &TYClass_ReportCols::QClass},
                         {371, &TYClass_YReportCellDesign::QClass},
                         {396, &TYClass_YReportCellDesigns::QClass},
                         {1154, &TYClass_ReportColHeaderText::QClass},
                         {1263, &TYClass_ReportColLegendText::QClass},
                         {1441, &TYClass_ReportColContentOptions::QClass},
                         {890, &TYClass_ReportFooter::QClass},
                         {911, &TYClass_ReportFooterLines::QClass},
                         {912, &TYClass_ReportFooterLine::QClass},
                         {1057, &TYClass_ReportColsDef::QClass},
                         {1179, &TYClass_ReportColsAutoDef::QClass},
                         {245, &TYClass_ReportDataSource::QClass},
                         {997, &TYClass_ReportLineOptions::QClass},
                         {402, &TYClass_GraphicCellDesign::QClass},
                         {399, &TYClass_GraphicDrawReport::QClass},
                         {250, &TYClass_DrawReport::QClass},
                         {163, &TYClass_ReportPlugin::QClass},
                         {443, &TYClass_ReportPlugins::QClass},
                         {352, &TYClass_YReportCell::QClass},
                         {375, &TYClass_YReportCells::QClass},
                         {372, &TYClass_YReportColumn::QClass},
                         {373, &TYClass_YReportColumns::QClass},
                         {374, &TYClass_YReport::QClass},
                         {486, &TYClass_YReportHeader::QClass},
                         {397, &TYClass_YReportLine::QClass},
                         {398, &TYClass_YReportLines::QClass},
                         {400, &TYClass_YReportColumnDefault::QClass},
                         {401, &TYClass_YReportColumnDefaults::QClass},
                         {246, &TYClass_ReportLayout::QClass},
                         {249, &TYClass_Report::QClass},
                         {251, &TYClass_ReportParams::QClass},
                         {353, &TYClass_ListComparison::QClass},
                         {354, &TYClass_ListComparisonParam::QClass},
                         {355, &TYClass_ListComparisonBase::QClass},
                         {356, &TYClass_ListComparisonManualParams::QClass},
                         {463, &TYClass_ListComparisonAutoParams::QClass},
                         {357, &TYClass_ReportStat::QClass},
                         {358, &TYClass_ReportStatParams::QClass},
                         {359, &TYClass_ReportStatParam::QClass},
                         {464, &TYClass_ReportStatAutoParams::QClass},
                         {465, &TYClass_ReportStatBlankDataOption::QClass},
                         {431, &TYClass_ReportYearStat::QClass},
                         {436, &TYClass_ReportYearStatConfig::QClass},
                         {502, &TYClass_ReportLaborLine::QClass},
                         {503, &TYClass_ReportLaborLines::QClass},
                         {504, &TYClass_ReportLabor::QClass},
                         {505, &TYClass_ReportLaborLineParam::QClass},
                         {506, &TYClass_ReportLaborLineText::QClass},
                         {730, &TYClass_ReportLaborLineMesProg::QClass},
                         {735, &TYClass_ReportLaborDynamicCaptions::QClass},
                         {664, &TYClass_PlausiCalculator::QClass},
                         {716, &TYClass_ReportGrainConfigA::QClass},
                         {725, &TYClass_ReportGrainConfigF::QClass},
                         {726, &TYClass_ReportGrainConfigMain::QClass}});
    // Takes the classes of the reports registration alone, so a class that another module
    // registers does not turn up in the names. The same vector feeds the two checks at the end of
    // the test.
    const std::vector<TY_ClassInfo*> classes = ClassesOfRegistration(&RegisterQuarvoReportsClasses);
    QStringList names;
    for (const TY_ClassInfo* c : classes)
        names << c->ClassName();
    // Sorting makes the comparison independent of the order of registration. The expected names
    // must therefore stand in plain character order: capitals come before the underscore and
    // before small letters. That is why TYClass_ReportColsDef follows TYClass_ReportColParams, and
    // why TY_Quarvo is last.
    names.sort();
    // The base class comes with every registration.
    EXPECT_EQ(names, (QStringList{"TYClass_DrawReport",
                                  "TYClass_GraphicCellDesign",
                                  "TYClass_GraphicDrawReport",
                                  "TYClass_ListComparison",
                                  "TYClass_ListComparisonAutoParams",
                                  "TYClass_ListComparisonBase",
                                  "TYClass_ListComparisonManualParams",
                                  "TYClass_ListComparisonParam",
                                  "TYClass_PlausiCalculator",
                                  "TYClass_Report",
                                  "TYClass_ReportCol",
                                  "TYClass_ReportColContentOptions",
                                  "TYClass_ReportColHeaderText",
                                  "TYClass_ReportColLegendText",
                                  "TYClass_ReportColParams",
                                  "TYClass_ReportCols",
                                  "TYClass_ReportColsAutoDef",
                                  "TYClass_ReportColsDef",
                                  "TYClass_ReportDataSource",
                                  "TYClass_ReportFooter",
                                  "TYClass_ReportFooterLine",
                                  "TYClass_ReportFooterLines",
                                  "TYClass_ReportGrainConfigA",
                                  "TYClass_ReportGrainConfigF",
                                  "TYClass_ReportGrainConfigMain",
                                  "TYClass_ReportLabor",
                                  "TYClass_ReportLaborDynamicCaptions",
                                  "TYClass_ReportLaborLine",
                                  "TYClass_ReportLaborLineMesProg",
                                  "TYClass_ReportLaborLineParam",
                                  "TYClass_ReportLaborLineText",
                                  "TYClass_ReportLaborLines",
                                  "TYClass_ReportLayout",
                                  "TYClass_ReportLineOptions",
                                  "TYClass_ReportParams",
                                  "TYClass_ReportPlugin",
                                  "TYClass_ReportPlugins",
                                  "TYClass_ReportStat",
                                  "TYClass_ReportStatAutoParams",
                                  "TYClass_ReportStatBlankDataOption",
                                  "TYClass_ReportStatParam",
                                  "TYClass_ReportStatParams",
                                  "TYClass_ReportYearStat",
                                  "TYClass_ReportYearStatConfig",
                                  "TYClass_YReport",
                                  "TYClass_YReportCell",
                                  "TYClass_YReportCellDesign",
                                  "TYClass_YReportCellDesigns",
                                  "TYClass_YReportCells",
                                  "TYClass_YReportColumn",
                                  "TYClass_YReportColumnDefault",
                                  "TYClass_YReportColumnDefaults",
                                  "TYClass_YReportColumns",
                                  "TYClass_YReportHeader",
                                  "TYClass_YReportLine",
                                  "TYClass_YReportLines",
                                  "TY_Quarvo"}));
    // Both checks return a list of complaints, and an empty list means success. They run over the
    // classes collected above, so a class missing from the reports registration would not be
    // looked at here. The name list guards against that gap.
    EXPECT_EQ(QuarvoItemListDisagreements(classes), QStringList());
    EXPECT_EQ(QuarvoRoundTripFailures(classes), QStringList());
}

TEST_F(ReportColumns, NewParametersAndDesignsHaveTheirDefaults)
{
    // Created as a root, without a column or a report around it, so the values are those the
    // parameters give themselves. The default column of a collection differs: its width is 200,
    // not 400.
    auto params = TY_Quarvo::CreateRoot<TYClass_ReportColParams>();
    EXPECT_EQ(params->ColumnWidth(), 400);
    EXPECT_EQ(params->MinRowHeight(), 80);
    EXPECT_TRUE(params->Visible());
    EXPECT_TRUE(params->UseInFooter());
    EXPECT_TRUE(params->AutoRowHeight());
    EXPECT_FALSE(params->RemoveDuplicateEntrys());
    EXPECT_EQ(params->ReportColumnType(), rpcolt_Text);
    EXPECT_EQ(params->PictureType(), kReportPictureTypeDocument);
    // Zero is also a real column index, and the test of the line sources uses column 0 as a
    // source. The index alone therefore does not tell whether a source is set;
    // UseLineFromOtherColumn does.
    EXPECT_EQ(params->LineFromOtherColumn(), 0);

    // Loaded values are kept, not overwritten by the defaults.
    params->SetColumnWidth(55);
    params->SetVisible(false);
    // 55 and false were chosen because they differ from the defaults 400 and true. If loading
    // applied the defaults after reading the stream, the two checks below would see 400 and true
    // again.
    auto loaded = QuarvoLoadedFromBytes<TYClass_ReportColParams>(QuarvoStreamBytes(*params));
    EXPECT_EQ(loaded->ColumnWidth(), 55);
    EXPECT_FALSE(loaded->Visible());

    auto design = TY_Quarvo::CreateRoot<TYClass_YReportCellDesign>();
    EXPECT_EQ(design->CellTextFormat(), 2);
    EXPECT_EQ(design->CellConditionType(), tcd_recordcondition);
    EXPECT_EQ(design->BackGround()->OutLine()->Style(), 0);

    // The title: translated, else RTF when used, else plain.
    params->SetColumnTitle("plain");
    params->SetColumnTitleRTF("{\\rtf1 rich}");
    // Both titles are filled while the RTF switch is still off, so the plain one has to win. An
    // RTF title that is merely present must not show.
    EXPECT_EQ(params->GetFinalTitle(), "plain");
    params->SetUseRTFColumnTitle(true);
    EXPECT_EQ(params->GetFinalTitle(), "{\\rtf1 rich}");
    // The mark and the translated text are plain fields that are set directly. The RTF switch is
    // still on from above, so this shows that a translation outranks the RTF title as well as the
    // plain one.
    params->TitleTranslated = true;
    params->TranslatedTitle = "done";
    EXPECT_EQ(params->GetFinalTitle(), "done");
    // New RTF text has to drop the translation mark. Otherwise the title would go on showing
    // "done", the translation of the previous text. With the mark gone and the RTF switch still
    // on, the new RTF text is what comes out.
    params->SetRTFText("{\\rtf1 new}");
    EXPECT_FALSE(params->TitleTranslated);
    EXPECT_EQ(params->GetFinalTitle(), "{\\rtf1 new}");
}

TEST_F(ReportColumns, FootersAndColumnOptionsHaveTheirDefaults)
{
    auto line = TY_Quarvo::CreateRoot<TYClass_ReportFooterLine>();
    EXPECT_EQ(line->FooterLineType(), trfoolt_count);
    EXPECT_EQ(line->Decimals(), 2);
    EXPECT_EQ(line->CellJoin(), 1);
    EXPECT_DOUBLE_EQ(line->Probability_Alpha(), 0.95);
    EXPECT_FALSE(line->UseConfidenceInterval());

    auto footer = TY_Quarvo::CreateRoot<TYClass_ReportFooter>();
    EXPECT_FALSE(footer->GroupRecords());
    EXPECT_EQ(footer->GroupColumn(), 0);
    TYClass_ReportFooterLines& lines = *footer->FooterLines();
    // Takes a raw byte instead of the enum, so a test can store a value for which the enum has no
    // name, such as 200 below. The returned pointer is borrowed: the line belongs to the
    // collection.
    auto add = [&](quint8 AType) {
        auto* l = QuarvoCast<TYClass_ReportFooterLine>(
            lines.AddClassToCollection(TYClass_ReportFooterLine::QClass));
        l->SetFooterLineType(TRepFooterLineType(AType));
        return l;
    };
    // Checked three times as the footer grows: no lines gives false, a text line alone still gives
    // false, and the count line that comes out of loading gives true.
    EXPECT_FALSE(lines.HasStatisticLines());
    add(trfoolt_text)->SetFooterLineName("Total");
    EXPECT_FALSE(lines.HasStatisticLines());
    // The list box text counts from 1 while LineAt counts from 0, so the line at index 0 reads "1:
    // Total".
    EXPECT_EQ(lines.LineAt(0)->GetCollectionItemListBoxText(), "1: Total");
    EXPECT_EQ(lines.LineAt(0)->GetImageIndex(), 21);
    // A type the program does not know reads as a count line.
    TYClass_ReportFooterLine* unknown = add(200);
    // The fallback to a count line is checked on the footer that has gone through the stream.
    // HasStatisticLines owes its true to that second line, since the text line by itself gave
    // false above.
    auto loaded = QuarvoLoadedFromBytes<TYClass_ReportFooter>(QuarvoStreamBytes(*footer));
    EXPECT_EQ(loaded->FooterLines()->LineAt(1)->LineType(), trfoolt_count);
    EXPECT_TRUE(loaded->FooterLines()->HasStatisticLines());
    EXPECT_EQ(loaded->FooterLines()->LineAt(0)->FooterLineName(), "Total");
    Q_UNUSED(unknown);

    auto def = TY_Quarvo::CreateRoot<TYClass_ReportColsDef>();
    // The width has a value although its switch is off. Finding 1000 here does not mean that the
    // report has a fixed width; UseReportWidthFixed has to be asked as well.
    EXPECT_EQ(def->ReportWidthFixed(), 1000);
    EXPECT_FALSE(def->UseReportWidthFixed());
    EXPECT_EQ(def->ReportHorizontalAlign(), rha_Left);
    EXPECT_EQ(def->ReportVerticalAlign(), rva_Top);
    EXPECT_EQ(def->ColumDefinitionType(), rcdft_Manually);
    EXPECT_EQ(def->ReportColsAutoDef()->AutoDefHeaderType(), rpcadh_Short);
    EXPECT_FALSE(def->ReportColsAutoDef()->RemoveTableNames());
}

TEST_F(ReportColumns, AGridComesBackFromItsStoredFormUnchanged)
{
    // The grid is built column by column. AddColumn returns the new column, so its first cell can
    // be chained on, and later cells go through Column(i). The two columns get two cells apiece,
    // which makes two lines before the page break.
    TQuarvoReportGrid grid;
    grid.AddColumn().AddCell(rpct_SimpleLeft, "a");
    grid.Column(0)->AddDesignCell(120, "b", 2, 1);
    // AddCell returns the new cell, so the document name can be set on it directly. It is a
    // separate field beside the cell text "DATABASE", and it has to survive storing on its own.
    grid.AddColumn().AddCell(rpct_Picture, "DATABASE").CellDocumentName = "plan.pdf";
    grid.Column(1)->AddCell(rpct_Null, QString());
    grid.AddNewPage();

    auto stored = ReportGridToStored(grid);
    // A cell type of a later program version reads as a simple cell.
    stored->Columns()->ColumnAt(1)->Cells()->CellAt(1)->SetCellTypeByte(42);
    // The full way there and back: the grid becomes stored objects, these become bytes, the bytes
    // become new objects, and those fill a second grid. The comparisons below are made on that
    // second grid, so a value dropped at one of the steps shows up.
    auto loaded = QuarvoLoadedFromBytes<TYClass_YReport>(QuarvoStreamBytes(*stored));
    TQuarvoReportGrid back;
    ReportGridFromStored(*loaded, back);

    // These two are assertions, not expectations: the lines below follow the cell pointers at
    // once, and with a missing column or line they would have nothing valid to follow.
    ASSERT_EQ(back.ColumnCount(), 2);
    ASSERT_EQ(back.LineCount(), 3);
    // GetCell takes the column first and the line second. GetCell(0, 1) is the design cell "b"
    // below "a", and GetCell(1, 0) is the picture cell beside "a".
    EXPECT_EQ(back.GetCell(0, 0)->CellType, rpct_SimpleLeft);
    EXPECT_EQ(back.GetCell(0, 0)->CellDesign, nullptr);
    // A cell has a design object only if it was given one: "a" comes back with a null pointer and
    // "b" with a design. The arguments 120, 2 and 1 of AddDesignCell return as the width, the
    // horizontal and the vertical alignment.
    ASSERT_NE(back.GetCell(0, 1)->CellDesign, nullptr);
    EXPECT_EQ(back.GetCell(0, 1)->CellDesign->Design().CellWide(), 120);
    EXPECT_EQ(back.GetCell(0, 1)->CellDesign->Design().Font()->SpecialHorAlign(), 2);
    EXPECT_EQ(back.GetCell(0, 1)->CellDesign->Design().Font()->SpecialVerAlign(), 1);
    EXPECT_EQ(back.GetCell(1, 0)->CellType, rpct_Picture);
    EXPECT_EQ(back.GetCell(1, 0)->CellDocumentName, "plan.pdf");
    // This cell was rpct_Null in the first grid, and its stored type was overwritten with 42
    // before loading. It comes back as rpct_Simple, so an unknown type does not turn into a null
    // cell.
    EXPECT_EQ(back.GetCell(1, 1)->CellType, rpct_Simple);
    EXPECT_EQ(back.GetCell(0, 2)->CellType, rpct_NewPage);
    EXPECT_EQ(back.GetCell(1, 2)->CellType, rpct_Null);

    auto header = TY_Quarvo::CreateRoot<TYClass_YReportHeader>();
    EXPECT_TRUE(header->DrawHeader());
    EXPECT_TRUE(header->RepeatHeader());
    EXPECT_FALSE(header->HeaderWithoutData());
}

TEST_F(ReportColumns, AnEmptyCollectionBecomesTheDefaultColumn)
{
    auto columns = ColumnsOf({});
    ASSERT_EQ(columns->Count(), 0);
    // The collection really has no columns when it is written. The one column found afterwards was
    // put in on loading, so code that empties a collection and stores it must not expect it to
    // come back empty.
    auto loaded = QuarvoLoadedFromBytes<TYClass_ReportCols>(QuarvoStreamBytes(*columns));
    ASSERT_EQ(loaded->Count(), 1);
    const TYClass_ReportCol& column = *loaded->ColumnAt(0);
    EXPECT_EQ(column.TextParams()->Text(), "$DEPTH$");
    // The default column brings its own width of 200 in place of the 400 that new column
    // parameters start with.
    EXPECT_EQ(column.ColParams()->ColumnWidth(), 200);
    // Made from the resource text "Column" and the position counted from 1. The list box text uses
    // the same counting but shows the cell text, not the title.
    EXPECT_EQ(column.ColParams()->ColumnTitle(), "Column 1");
    EXPECT_EQ(column.GetCollectionItemListBoxText(), "1: $DEPTH$");
}

TEST_F(ReportColumns, WidthsSumTheColumnsThatAreNotEmpty)
{
    auto columns = ColumnsOf({100, 20, 3});
    // The argument limits how many columns from the left are summed. 0 stands for no limit: 100 +
    // 20 + 3 = 123. A limit beyond the last column, such as 99, gives the same sum, and a limit of
    // 2 gives 100 + 20 = 120.
    EXPECT_EQ(columns->GetSumColWidth(0), 123);
    EXPECT_EQ(columns->GetSumColWidth(99), 123);
    EXPECT_EQ(columns->GetSumColWidth(2), 120);
    // An empty column keeps its width but drops out of the sum: 100 + 3 = 103. The flag is set by
    // hand here; in the grid cleaning it is TakeEmptyColumns that sets it.
    columns->ColumnAt(1)->ColParams()->IsEmptyColumn = true;
    EXPECT_EQ(columns->GetSumColWidth(0), 103);
    // The dynamic widths are summed from their own field. Column 0 has 7, column 1 is still marked
    // empty and column 2 was given no dynamic width, so the sum is 7 and not the 103 of the fixed
    // widths.
    columns->ColumnAt(0)->ColParams()->ColumnWidthDynamic = 7;
    EXPECT_EQ(columns->GetSumColWidthDynamic(0), 7);
}

TEST_F(ReportColumns, TheCollectionSettingsReachTheGridCleaning)
{
    // Two columns are enough to tell the collection setting from that of a single column:
    // RemoveDuplicateEntrysOnAllCols is false on new columns and true once both have the setting.
    auto columns = ColumnsOf({10, 10});
    EXPECT_FALSE(columns->RemoveDuplicateEntrysOnAllCols());
    for (int i = 0; i < 2; ++i)
        columns->ColumnAt(i)->ColParams()->SetRemoveDuplicateEntrys(true);
    EXPECT_TRUE(columns->RemoveDuplicateEntrysOnAllCols());
    columns->ColumnAt(1)->ColParams()->SetRemoveEmptyColumn(true);
    columns->ColumnAt(1)->ColParams()->SetRemoveEmptyColumnString("-");

    TQuarvoReportGrid grid;
    grid.AddColumn().AddCell(rpct_Simple, "A");
    grid.Column(0)->AddCell(rpct_Simple, "A");
    grid.AddColumn().AddCell(rpct_Simple, "-");
    grid.Column(1)->AddCell(rpct_Simple, "-");
    // The option list is the go-between. The collection fills it from the column settings, the
    // grid cleans itself by it without knowing the columns, and TakeEmptyColumns carries the
    // result back into the IsEmptyColumn flags. The same list therefore has to pass through all
    // three calls.
    TQuarvoReportColumnOptionList options = columns->CleaningOptions();
    // The grid starts with two lines that both read "A" and "-". The second repeats the first in
    // both columns, so it is cleared and dropped. After that column 1 holds a single "-", which is
    // the filler string set for it, and so it counts as empty.
    grid.CheckRemoveLines(options, false, 0, false);
    grid.CheckRemoveColumns(options);
    columns->TakeEmptyColumns(options);
    // Both repeats cleared, the line they leave empty removed, and the
    // column of fillers only is empty.
    EXPECT_EQ(grid.LineCount(), 1);
    EXPECT_TRUE(columns->ColumnAt(1)->ColParams()->IsEmptyColumn);
    EXPECT_FALSE(columns->ColumnAt(0)->ColParams()->IsEmptyColumn);
    // The result reaches the width sum as well: both columns are 10 wide, but the empty one is
    // left out.
    EXPECT_EQ(columns->GetSumColWidth(0), 10);

    columns->DisableDuplicateEntrysOnAllCols();
    EXPECT_FALSE(columns->ColumnAt(0)->ColParams()->RemoveDuplicateEntrys());

    QStringList types;
    // The type is the part before the colon. SMP occurs twice but is listed once, the order is
    // that of first appearance, and $DEPTH$ has no colon and so adds nothing.
    columns->ColumnAt(0)->TextParams()->SetText("$SMP:DEPTH$ $GWM:LEVEL$ $SMP:X$ $DEPTH$");
    columns->GetUsedDatTypes(types);
    EXPECT_EQ(types, (QStringList{"SMP", "GWM"}));
}

TEST_F(ReportColumns, LineSourcesAreCheckedAndFollowMovedColumns)
{
    auto columns = ColumnsOf({1, 1, 1});
    int hint = 0, image = 0;
    // A column cannot take its lines from itself. A refusal reports its reason through hint, and
    // the three refusals in this test give three different numbers, so the checks tell the reasons
    // apart and not merely that the answer was false.
    EXPECT_FALSE(columns->CanUseLineFromOtherColumn(1, 1, hint, image));
    EXPECT_EQ(hint, 10488);
    // There are three columns with the indexes 0 to 2, so 5 names no column.
    EXPECT_FALSE(columns->CanUseLineFromOtherColumn(0, 5, hint, image));
    EXPECT_EQ(hint, 1339);
    // A reference into column 1, used before columns are moved. After MoveColumn the test fetches
    // the parameters by index again, because the same column then stands elsewhere.
    TYClass_ReportColParams& second = *columns->ColumnAt(1)->ColParams();
    second.SetUseLineFromOtherColumn(true);
    second.SetLineFromOtherColumn(0);
    // Column 1 already takes its lines from column 0. Pairing column 0 with column 1 would make
    // the two depend on each other, so it is refused.
    EXPECT_FALSE(columns->CanUseLineFromOtherColumn(0, 1, hint, image));
    EXPECT_EQ(hint, 10489);
    EXPECT_EQ(image, 420);
    EXPECT_TRUE(columns->DoReportLineFromOtherColumn());

    // Column 1 takes its lines from column 0; after moving column 0 to the
    // end it takes them from the same column at its new place.
    columns->ColumnAt(0)->ColParams()->SetColumnName("source");
    // The order source, taker, third becomes taker, third, source. The taker slips from index 1 to
    // 0 and its stored source index has to change from 0 to 2. Left at 0, it would point at the
    // taker itself.
    columns->MoveColumn(0, 2);
    TYClass_ReportColParams& taker = *columns->ColumnAt(0)->ColParams();
    EXPECT_EQ(taker.LineFromOtherColumn(), 2);
    EXPECT_EQ(columns->ColumnAt(2)->ColParams()->ColumnName(), "source");
    // Deleting the source leaves the column without one.
    columns->DeleteColumn(2);
    // The switch goes off together with the source, so no index is left that could name a
    // different column later. As this was the one column with a source, the question for the whole
    // collection turns false too.
    EXPECT_FALSE(columns->ColumnAt(0)->ColParams()->UseLineFromOtherColumn());
    EXPECT_FALSE(columns->DoReportLineFromOtherColumn());
}

TEST_F(ReportColumns, TheFirstMatchingResultConditionGivesTheDesign)
{
    // The column stands alone, without a report or a graphic above it. Result conditions need
    // nothing but the text of the cell, so this is enough.
    auto column = TY_Quarvo::CreateRoot<TYClass_ReportCol>();
    auto addDesign = [&](const QString& AName, const QString& ACondition) {
        auto* design = QuarvoCast<TYClass_YReportCellDesign>(
            column->CellDesigns()->AddClassToCollection(TYClass_YReportCellDesign::QClass));
        design->SetCellDesignName(AName);
        design->SetCellConditionType(tcd_resultcondition);
        design->SetCondition(ACondition);
    };
    // Order matters here. The design with the empty condition comes first and must be passed over.
    // "any" also holds wherever "high" does, so it has to come after it, or "high" would not be
    // reached.
    addDesign("empty", "");
    addDesign("high", "$%CELLTEXT$ > 1.2");
    addDesign("any", "$%CELLTEXT$ > 0");
    TReportCell cell;
    // The comma is read as a decimal sign, while the condition is written with a point. 1,5 is
    // above 1.2, so "high" wins although "any" would hold as well. 0,5 fails the first test and
    // passes the second, and -1 fails both.
    cell.Text = "1,5";
    column->CalculateCellDesignAndURL(cell);
    EXPECT_EQ(cell.Design, "high");
    // The old name is cleared between the calls, so what is found afterwards comes from that call
    // and is not left over from the one before.
    cell.Design.clear();
    cell.Text = "0,5";
    column->CalculateCellDesignAndURL(cell);
    EXPECT_EQ(cell.Design, "any");
    cell.Design.clear();
    cell.Text = "-1";
    column->CalculateCellDesignAndURL(cell);
    EXPECT_EQ(cell.Design, QString());
}

// A column of conditional designs, each with its own font colour, so the
// cell's design tells which one was copied into it.
class ReportColumnDesigns : public ReportColumns {
protected:
    // The base fixture is complete before the members of this class are made, so the classes are
    // registered by the time the table and the column are created. Keep both as members here and
    // not in the base class ahead of its registrations.
    ReportColumnDesigns() : Column(TY_Quarvo::CreateRoot<TYClass_ReportCol>())
    {
        // The table has no other field, so DEPTH has index 0, and RecordOfDepth writes to that
        // index. A field added before this one would shift it.
        Table->FieldDefs()->AddField(QStringLiteral("DEPTH"), QStringLiteral("N"), 12, 2);
    }
    // The colour is the mark by which a test recognises the design, so it should be unique within
    // a test and not 0, which DesignColour returns for a cell without a design. The returned
    // design belongs to the column.
    TYClass_YReportCellDesign* AddDesign(Tcdtype AType, const QString& ACondition, quint32 AColour)
    {
        auto* design = QuarvoCast<TYClass_YReportCellDesign>(
            Column->CellDesigns()->AddClassToCollection(TYClass_YReportCellDesign::QClass));
        design->SetCellConditionType(AType);
        design->SetCondition(ACondition);
        design->Font()->SetFontColor(AColour);
        return design;
    }
    // Appends a new record on every call and leaves the earlier ones in place. The record belongs
    // to the table, so the pointer must not be deleted and is usable as long as the table keeps
    // the record.
    const TYClass_Record* RecordOfDepth(const QString& ADepth)
    {
        TYClass_Record* record = Table->AppendRecord();
        record->SetValue(0, ADepth);
        return record;
    }
    // The colour of the design the cell got; 0 without one.
    static quint32 DesignColour(const TQuarvoReportGridCell& ACell)
    {
        return ACell.CellDesign ? ACell.CellDesign->Design().Font()->FontColor() : 0;
    }

    QuarvoPtr<TYClass_Table> Table = TY_Quarvo::CreateRoot<TYClass_Table>();
    QuarvoPtr<TYClass_ReportCol> Column;
};

TEST_F(ReportColumnDesigns, TheFirstDesignThatHoldsIsCopiedIntoTheCell)
{
    // The designs stand in the order in which they are tried. Those with the colours 9, 8 and 7
    // are there to be passed over, and 3 is left to CalculateCellConfidence. In the first call
    // that leaves 1, 2 and 4 to choose from.
    AddDesign(tcd_recordcondition, "", 9);
    AddDesign(tcd_recordcondition, "$DEPTH$ > 5", 1);
    AddDesign(tcd_recordcondition, "$NOSUCHFIELD$ = 1", 8);
    AddDesign(tcd_resultcondition, "$%CELLTEXT$ > ((", 7);
    AddDesign(tcd_ConfidenceCondition, "$%CELLTEXT$ > 0", 3);
    AddDesign(tcd_resultcondition, "$%CELLTEXT$ > 1.2", 2);
    AddDesign(tcd_resultcondition, "$%CELLTEXT$ > 0", 4);

    struct Case {
        const char* Depth;  // null: no record
        const char* Text;
        quint32 Colour;
    };
    // An empty condition, an unknown field, a condition that does not
    // parse and a confidence design never hold; the walk goes on past them.
    const Case cases[] = {
        {"7", "0", 1}, {"1", "1,5", 2}, {"1", "0,5", 4}, {"1", "-1", 0}, {nullptr, "2", 2}, {nullptr, "x", 0},
    };
    // Depth 7 gives colour 1 by the record, although the text is 0. With depth 1 that design
    // fails, and the text decides: 1,5 gives 2, 0,5 gives 4, -1 gives none. Without a record the
    // depth condition cannot hold, so 2 goes on to colour 2, and x, which is no number, gets none.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Depth ? c.Depth : "-") + " " + c.Text);
        TQuarvoReportGridCell cell(rpct_Simple, QString::fromLatin1(c.Text));
        // The grid cell takes its record as an argument, while the charts' cell of the same
        // function's other form carries it in its own Record field. A null record is allowed and
        // leaves the result conditions working.
        Column->CalculateCellDesignAndURL(cell, nullptr, false, nullptr,
                                          c.Depth ? RecordOfDepth(QString::fromLatin1(c.Depth)) : nullptr);
        EXPECT_EQ(DesignColour(cell), c.Colour);
        EXPECT_EQ(cell.CellDesign != nullptr, c.Colour != 0) << "a cell no design holds for gets none";
    }

    // The charts' cell is given the design's position when it has no name.
    TReportCell chartCell;
    // 0,7 is not above 1.2 but is above 0, so the last design holds. It stands seventh in the list
    // counted from 1, and with no name to give, the text "7" goes into the cell.
    chartCell.Text = "0,7";
    Column->CalculateCellDesignAndURL(chartCell);
    EXPECT_EQ(chartCell.Design, "7");
    // The column has no condition links in this fixture, so there is no address to give.
    EXPECT_EQ(chartCell.URL, QString());

    // The confidence design: the first of its kind, whatever its condition.
    TQuarvoReportGridCell confidence(rpct_Simple, "-5");
    // Its condition asks for a value above 0 and the cell holds -5, yet the design is copied. This
    // call looks for the kind of design and does not evaluate the condition. In a column without
    // such a design the cell stays as it was.
    Column->CalculateCellConfidence(confidence);
    EXPECT_EQ(DesignColour(confidence), 3u);
    auto plain = TY_Quarvo::CreateRoot<TYClass_ReportCol>();
    TQuarvoReportGridCell untouched(rpct_Simple, "1");
    plain->CalculateCellConfidence(untouched);
    EXPECT_EQ(untouched.CellDesign, nullptr);
}

class ReportColumnLinks : public ReportColumnDesigns {
protected:
    // The comma expression registers the test classes before the graphic is created. An
    // initialiser has no room for a separate statement, and in the constructor body the
    // registration would come too late.
    ReportColumnLinks()
        : Graphic((RegisterGraphicElementTestClasses(), TY_Quarvo::CreateRoot<TYTest_Graphic>()))
    {
        // The column sits in the graphic's tree as it does below a report element.
        Column->ParentQuarvo = Graphic.get();
        // Builds a link from its condition and its address, with a colour of its own that later
        // shows which link was taken. The links are tried in the order of these calls.
        auto add = [&](Tcltype AType, const QString& ACondition, const QString& AURL, qint32 AColour) {
            TYClass_YLConditionLink* link =
                Column->ConditionLinks()->AddClassToCollection<TYClass_YLConditionLink>();
            link->SetConditionLinkType(AType);
            link->SetCondition(ACondition);
            link->SetCellTextFormat(2);
            link->SetFontColor(AColour);
            link->YLLink()->SetLinkType(ylinkt_GoToURL);
            link->YLLink()->LinkGoToURL()->SetURLMacro(AURL);
        };
        add(tcl_resultcondition, "$%CELLTEXT$ > 5", "https://example.org/deep", 0x0000FF);
        // LINKFIELD is not a field of the test table, so this link does not hold for a record. It
        // is there for its name, which the query has to be asked for when the portal is on.
        add(tcl_recordcondition, "$LINKFIELD$ = 1", "https://example.org/never", 0x00FF00);
        // Never a link: no browser address.
        add(tcl_withoutcondition, "", "javascript:alert(1)", 0xFF0000);
    }
    // The column belongs to the base fixture and outlives Graphic, which goes first as a member of
    // this class. The parent pointer is merely borrowed, so it is cleared here; otherwise the
    // column would point at a graphic that is gone while it is being destroyed.
    ~ReportColumnLinks() override { Column->ParentQuarvo = nullptr; }

    QuarvoPtr<TYTest_Graphic> Graphic;
};

TEST_F(ReportColumnLinks, TheFirstLinkThatHoldsGivesTheCellItsParametersAndColour)
{
    struct Case {
        bool Portal;
        const char* Text;
        bool Link;
    };
    // 7 meets the first link's condition, but counts for nothing while the portal is off. With the
    // portal on it gives the link. 1 is not above 5, and neither of the two other links can step
    // in, so that cell ends without one.
    const Case cases[] = {{false, "7", false}, {true, "7", true}, {true, "1", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Text) + (c.Portal ? " portal" : ""));
        Graphic->Portal = c.Portal;
        EXPECT_EQ(Column->PortalEnabled(), c.Portal);
        TQuarvoReportGridCell cell(rpct_Simple, QString::fromLatin1(c.Text));
        // An older link of the cell goes.
        cell.HasTrueLink = true;
        // Starting from a link that is already there shows that the call resets the cell first. In
        // the two cases without a link, the flag must turn false and the colour must go from 5
        // back to 0.
        cell.TrueLinkColor = 5;
        Column->CalculateCellDesignAndURL(cell, nullptr, false, nullptr, RecordOfDepth("12"));
        EXPECT_EQ(cell.HasTrueLink, c.Link);
        EXPECT_EQ(cell.TrueLinkColor, c.Link ? 0x0000FF : 0);
        // An assertion, because the next line follows the pointer whenever a link is expected.
        ASSERT_EQ(cell.GLLinkParams != nullptr, c.Link) << "parameters that give no link are removed";
        if (c.Link) EXPECT_EQ(cell.GLLinkParams->Params().URLParams(), "https://example.org/deep");
    }

    // The charts' cell takes the address.
    Graphic->Portal = true;
    TReportCell chartCell;
    chartCell.Text = "9";
    // This form of the call has no record argument and reads the record from the cell. The text 9
    // is above 5, so the first link gives its address.
    chartCell.Record = RecordOfDepth("3");
    Column->CalculateCellDesignAndURL(chartCell);
    EXPECT_EQ(chartCell.URL, "https://example.org/deep");

    // The links' fields are asked of the query only with the portal on.
    Column->TextParams()->SetText("$DEPTH$ m");
    // Field names come from two places: DEPTH from the cell text and LINKFIELD from the condition
    // of the second link. The names are added to the list passed in, so it is cleared before the
    // second call to compare that call's names alone.
    QStringList fields;
    Column->AddQueryFieldNames(fields);
    EXPECT_TRUE(fields.contains("LINKFIELD")) << fields.join(',').toStdString();
    EXPECT_TRUE(fields.contains("DEPTH"));
    Graphic->Portal = false;
    fields.clear();
    Column->AddQueryFieldNames(fields);
    EXPECT_EQ(fields, QStringList{"DEPTH"});
    // The links are the last child of the column when the portal is on. When it is off they are
    // not in that place, though the links themselves still exist.
    EXPECT_NE(Column->TreeChildren().back(), Column->ConditionLinks());
    Graphic->Portal = true;
    EXPECT_EQ(Column->TreeChildren().back(), Column->ConditionLinks()) << "the links with the portal on";
}

TEST_F(ReportColumns, CellLinkParametersLiveOnlyWithTheCellInMemory)
{
    TQuarvoReportGridCell cell(rpct_Simple, "a");
    // The parameters are made at the first request, so a cell without a link carries none. The
    // second request must return the same object, or values set through the first reference would
    // be lost.
    TYClass_YLLinkParams& params = cell.GLLinkParamsNeeded();
    EXPECT_EQ(&cell.GLLinkParamsNeeded(), &params) << "made once";
    params.SetURLParams("u=1");
    cell.HasTrueLink = true;
    cell.TrueLinkColor = 42;
    cell.LaborCellFlag = grcf_ReportLaborDynCaptionRemove;
    cell.RepeatDynCaption = true;
    // A grid added to another keeps its links.
    TQuarvoReportGrid grid;
    // The cell is copied into the column, so from here on the grid has a cell of its own with the
    // link parameters and flags set above.
    grid.AddColumn().Items().push_back(cell);
    TQuarvoReportGrid joined;
    joined.AddColumn();
    joined.AddReport(grid);
    ASSERT_NE(joined.GetCell(0, 0)->GLLinkParams, nullptr);
    EXPECT_EQ(joined.GetCell(0, 0)->GLLinkParams->Params().URLParams(), "u=1");
    // Removing the parameters from the first cell does not touch the grid's copy. The stored form
    // made from that grid just below still has them.
    cell.RemoveGLLinkParams();
    EXPECT_EQ(cell.GLLinkParams, nullptr);

    // The stored form carries them in memory, never in the stream.
    auto stored = ReportGridToStored(grid);
    TYClass_YReportCell& out = *stored->Columns()->ColumnAt(0)->Cells()->CellAt(0);
    ASSERT_NE(out.GLLinkParams(), nullptr);
    EXPECT_TRUE(out.IsRepeatDynCaption());
    // CreateRootClassCopy returns an owning pointer to the base class. It is released for the cast
    // and taken over again on the next line, so the raw pointer must not be used beyond that point
    // as if it owned the copy.
    auto copy = QuarvoCast<TYClass_YReportCell>(out.CreateRootClassCopy().release());
    QuarvoPtr<TYClass_YReportCell> owned(copy);
    ASSERT_NE(owned->GLLinkParams(), nullptr);
    EXPECT_EQ(owned->GLLinkParams()->URLParams(), "u=1");
    EXPECT_EQ(owned->TrueLinkColor, 42);
    TQuarvoReportGrid back;
    // Stored objects turned straight back into a grid keep the link, its parameters and the flag,
    // because no stream lies between. The contrast is the loaded report below.
    ReportGridFromStored(*stored, back);
    EXPECT_TRUE(back.GetCell(0, 0)->HasTrueLink);
    EXPECT_EQ(back.GetCell(0, 0)->LaborCellFlag, grcf_ReportLaborDynCaptionRemove);
    ASSERT_NE(back.GetCell(0, 0)->GLLinkParams, nullptr);

    // The same stored objects after a pass through bytes: no parameters, no link mark, and a labor
    // flag that is no longer the one set above but grcf_ReportLaborParameterLine. Links have to be
    // worked out again after loading.
    auto loaded = QuarvoLoadedFromBytes<TYClass_YReport>(QuarvoStreamBytes(*stored));
    const TYClass_YReportCell& reread = *loaded->Columns()->ColumnAt(0)->Cells()->CellAt(0);
    EXPECT_EQ(reread.GLLinkParams(), nullptr);
    EXPECT_FALSE(reread.HasTrueLink);
    EXPECT_EQ(reread.LaborCellFlag, grcf_ReportLaborParameterLine);
    owned->RemoveGLLinkParams();
    EXPECT_EQ(owned->GLLinkParams(), nullptr);
}

TEST_F(ReportColumns, DrawnLinesKnowTheirKindAndDefaultsTheirWidths)
{
    auto lines = TY_Quarvo::CreateRoot<TYClass_YReportLines>();
    // A page break is a line of its own with a single cell of the type rpct_NewPage. The type of
    // that cell is what marks it in the stored form, and the check after loading finds it there
    // again.
    TYClass_YReportLine* page = lines->AddNewPageCommand();
    ASSERT_EQ(page->Cells()->Count(), 1);
    EXPECT_EQ(page->Cells()->CellAt(0)->CellType(), rpct_NewPage);
    TYClass_YReportLine* designed = lines->AddLine();
    designed->Cells()->AddDesignCell(300, "Sum", 2, 1);
    // With nothing but a width the cell still gets a design, and its text stays empty. After
    // loading it must come back as width 50 with an empty text.
    designed->Cells()->AddDesignCell(50);
    auto loaded = QuarvoLoadedFromBytes<TYClass_YReportLines>(QuarvoStreamBytes(*lines));
    ASSERT_EQ(loaded->Count(), 2);
    EXPECT_EQ(loaded->LineAt(0)->Cells()->CellAt(0)->CellType(), rpct_NewPage);
    const TYClass_YReportCells& cells = *loaded->LineAt(1)->Cells();
    ASSERT_EQ(cells.Count(), 2);
    ASSERT_NE(cells.CellAt(0)->CellDesign(), nullptr) << "a stored design is read back";
    EXPECT_EQ(cells.CellAt(0)->CellText(), "Sum");
    EXPECT_EQ(cells.CellAt(0)->CellDesign()->CellWide(), 300);
    EXPECT_EQ(cells.CellAt(0)->CellDesign()->Font()->SpecialHorAlign(), 2);
    EXPECT_EQ(cells.CellAt(0)->CellDesign()->Font()->SpecialVerAlign(), 1);
    EXPECT_EQ(cells.CellAt(1)->CellDesign()->CellWide(), 50);
    EXPECT_EQ(cells.CellAt(1)->CellText(), QString());

    // A pointer to a member lets one loop go through the flags. A new flag that stops a line from
    // being a data line needs an entry in the table below.
    struct Kind {
        bool TYClass_YReportLine::*Flag;
        const char* Name;
    };
    const Kind kinds[] = {{&TYClass_YReportLine::IsDynCaption, "caption"},
                          {&TYClass_YReportLine::InsertedDynCaption, "inserted caption"},
                          {&TYClass_YReportLine::IsNewPageLine, "page break"},
                          {&TYClass_YReportLine::IsFooterLine, "footer"}};
    // A new line counts as a data line until a flag says otherwise. The repeat mark stays set from
    // here on, so the loop below also shows that it does not get in the way of the other flags.
    TYClass_YReportLine* line = lines->AddLine();
    EXPECT_TRUE(line->IsDataLine());
    line->IsRepeatDynCaption = true;
    EXPECT_TRUE(line->IsDataLine()) << "a repeat mark alone is no kind";
    for (const Kind& k : kinds) {
        SCOPED_TRACE(k.Name);
        // One flag is set at a time and cleared again before the next. A flag left on would make
        // the following rounds pass whatever their own flag did.
        line->*k.Flag = true;
        EXPECT_FALSE(line->IsDataLine());
        line->*k.Flag = false;
    }
    // A copy takes every run-time field but the inserted caption.
    line->GraphicLineHeight = 17;
    line->GraphicLineWidth = 230;
    line->IsFooterLine = true;
    line->InsertedDynCaption = true;
    // The copy is compared after both caption marks have been set: the repeat mark goes along, the
    // inserted mark does not. Code that copies a line with an inserted caption has to set that
    // mark again if it needs it.
    QuarvoPtr<TYClass_YReportLine> copy(
        QuarvoCast<TYClass_YReportLine>(line->CreateRootClassCopy().release()));
    EXPECT_EQ(copy->GraphicLineHeight, 17);
    EXPECT_EQ(copy->GraphicLineWidth, 230);
    EXPECT_TRUE(copy->IsFooterLine);
    EXPECT_TRUE(copy->IsRepeatDynCaption);
    EXPECT_FALSE(copy->InsertedDynCaption);

    auto defaults = TY_Quarvo::CreateRoot<TYClass_YReportColumnDefaults>();
    // The dynamic width starts at 999, which matches none of the fixed widths, so an item that was
    // skipped would be noticed. The 0 shows that a width of nothing is taken over as it is and not
    // replaced by some other value.
    for (int width : {120, 0, 400}) {
        auto* item = defaults->AddClassToCollection<TYClass_YReportColumnDefault>();
        item->ColParams()->SetColumnWidth(quint16(width));
        item->ColParams()->ColumnWidthDynamic = 999;
    }
    defaults->PrepareColumnWidthDynamic();
    for (int i = 0; i < defaults->Count(); ++i)
        EXPECT_EQ(defaults->DefaultAt(i)->ColParams()->ColumnWidthDynamic,
                  defaults->DefaultAt(i)->ColParams()->ColumnWidth())
            << i;
}

TEST_F(ReportColumns, FootersCalculateWithTheirOwnStatisticsAndAutomaticColumnsKeepTheirField)
{
    auto columns = ColumnsOf({10, 10});
    // Gives the columns an object for their statistics, which does not exist outside a footer
    // calculation. Code that reads SumStatisticResults has to run between this call and
    // ReleaseFootersCalculation, after which the pointer is null again.
    columns->PrepareFootersCalculation();
    for (int i = 0; i < 2; ++i) {
        const TYClass_ReportCol& column = *columns->ColumnAt(i);
        ASSERT_NE(column.SumStatisticResults, nullptr);
        EXPECT_TRUE(column.SumStatisticResults->StatisticOptions ==
                    (TSummaryStatisticOptions{tsumsto_alphastatistic, tsumsto_confidence_gost}));
    }
    // The values are filled in by hand, so that the release has something to clear. Values left
    // behind would otherwise be mixed into the next calculation.
    columns->ColumnAt(0)->ColumnValues = {1, 2};
    columns->ReleaseFootersCalculation();
    EXPECT_EQ(columns->ColumnAt(0)->SumStatisticResults, nullptr);
    EXPECT_TRUE(columns->ColumnAt(0)->ColumnValues.empty());

    auto fields = TY_Quarvo::CreateRoot<TYClass_FieldDefs>();
    TYClass_FieldDef* field = fields->AddField(QStringLiteral("WLEVEL"), QStringLiteral("N"), 10, 3);
    TYClass_ReportCol& column = *columns->ColumnAt(1);
    EXPECT_EQ(column.AutoColField(), nullptr);
    // The field belongs to the list it was added to, and that list is destroyed on the next line.
    // The column must have made a copy by then, since the local pointer is of no use afterwards.
    // Passing null removes the copy again.
    column.SetAutoColField(field);
    fields.reset();
    ASSERT_NE(column.AutoColField(), nullptr) << "the column's own copy";
    EXPECT_EQ(column.AutoColField()->Field_Name(), "WLEVEL");
    column.SetAutoColField(nullptr);
    EXPECT_EQ(column.AutoColField(), nullptr);
}

TEST_F(ReportColumns, AnOlderColumnOrFooterLineInACyrillicFontReadsItsTextsInCodePage1251)
{
    auto column = TY_Quarvo::CreateRoot<TYClass_ReportCol>();
    // Five bytes, one for each letter of the word expected below. They are given as escapes so
    // that the encoding of the source text cannot change them.
    const QByteArray clay("\xC3\xEB\xE8\xED\xE0");
    // The raw bytes go in through the property objects, before any decoding has taken place. The
    // properties are reached by number and the cast is not checked, so renumbering the properties
    // of these classes means changing the numbers here.
    static_cast<TY_PropertyString*>(column->TextParams()->GetProperty(1))->SetAnsiValue(clay);
    static_cast<TY_PropertyString*>(column->ColParams()->GetProperty(5))->SetAnsiValue(clay);
    static_cast<TY_PropertyString*>(column->ColParams()->GetProperty(6))->SetAnsiValue(clay);
    column->ColParams()->SetColumnTitleRTF("kept");
    // 204 is the Windows character set number for Russian. It tells the column which code page its
    // older texts were written in.
    column->Font()->SetFontCharSet(204);
    {
        // The guard applies to its own block, so the older encoding is in force for
        // AfterCreateOrLoad, where the texts are read anew, and is gone again before the results
        // are compared.
        const TStreamStringEncodingGuard older(sse_SystemAnsi);
        column->AfterCreateOrLoad();
    }
    EXPECT_EQ(column->TextParams()->Text(), QStringLiteral("Глина"));
    EXPECT_EQ(column->ColParams()->ColumnName(), QStringLiteral("Глина"));
    EXPECT_EQ(column->ColParams()->ColumnTitle(), QStringLiteral("Глина"));
    // This title was set as ordinary text and not as raw bytes, and the conversion must leave it
    // as it is.
    EXPECT_EQ(column->ColParams()->ColumnTitleRTF(), "kept");

    auto footerLine = TY_Quarvo::CreateRoot<TYClass_ReportFooterLine>();
    // The footer line goes the same way with its own font and its own property numbers: raw bytes,
    // character set, then AfterCreateOrLoad under the guard.
    static_cast<TY_PropertyString*>(footerLine->GetProperty(1))->SetAnsiValue(clay);
    footerLine->Font()->SetFontCharSet(204);
    {
        const TStreamStringEncodingGuard older(sse_SystemAnsi);
        footerLine->AfterCreateOrLoad();
    }
    EXPECT_EQ(footerLine->FooterLineName(), QStringLiteral("Глина"));
}

TEST_F(ReportColumns, AResultConditionEditorOffersTheCellText)
{
    Texts.Set(3308, QStringLiteral("Calculated parameters"));
    Texts.Set(3439, QStringLiteral("Cell contents"));
    auto design = TY_Quarvo::CreateRoot<TYClass_YReportCellDesign>();
    auto tree = TY_Quarvo::CreateRoot<TYClass_QuarvoTree>();
    // The tree gets one group with one entry below it. The name in brackets, %CELLTEXT, is the one
    // that conditions write between dollar signs, as in $%CELLTEXT$ > 0, so the two have to stay
    // the same.
    design->BuildCellTextParameters(tree.get());
    ASSERT_EQ(tree->GetItems()->NodeCount(), 1);
    const TYClass_QuarvoTreeNode* root = tree->GetItems()->Node(0);
    EXPECT_EQ(root->Text(), QStringLiteral("Calculated parameters   [CALCPARS]"));
    EXPECT_EQ(root->GetImageIndex(), 46);
    ASSERT_EQ(root->GetItems()->NodeCount(), 1);
    EXPECT_EQ(root->GetItems()->Node(0)->Text(), QStringLiteral("Cell contents   [%CELLTEXT]"));
    EXPECT_EQ(root->GetItems()->Node(0)->GetImageIndex(), 110);
}

// The configuration tree's children of each node by its kind, the help
// topics of the nodes and the nodes the clipboard never copies.
TEST_F(ReportColumns, TheTreeShowsTheChildrenOfEachKindWithTheirHelp)
{
    // A new report already has one column, which the test works on throughout. The changes below
    // build on one another: report type, column type and picture type keep their last value, so
    // the order of the steps matters.
    auto report = TY_Quarvo::CreateRoot<TYClass_Report>();
    TYClass_ReportCol& column = *report->ReportCols()->ColumnAt(0);
    TYClass_ReportColParams& params = *column.ColParams();
    using Nodes = std::vector<TY_Quarvo*>;
    // The children are compared as pointers and in order. This shows that the tree lists the
    // objects of the column themselves, not copies, and fixes their sequence.
    EXPECT_EQ(column.TreeChildren(), (Nodes{params.ReportColHeaderText(), &params, column.Font(),
                                            column.CellDesigns(), column.ReportColLegendText()}));
    EXPECT_EQ(params.TreeChildren(), Nodes{params.ReportColContentOptions()});
    report->SetReportType(grfrp_calculated);
    report->SetCalcReportType(grfcrp_Statistic);
    EXPECT_EQ(column.TreeChildren(),
              (Nodes{params.ReportColHeaderText(), &params, column.Font(), column.CellDesigns()}))
        << "the legend only in a basic report";
    // A picture has no text to format, so the font and the cell designs leave the tree. The
    // parameters have no children of their own either, until the picture type is a bar code and
    // brings its options.
    params.SetReportColumnType(rpcolt_Picture);
    EXPECT_EQ(column.TreeChildren(), (Nodes{params.ReportColHeaderText(), &params}));
    EXPECT_EQ(params.TreeChildren(), Nodes{});
    EXPECT_FALSE(params.GetTreeViewUI_NodeHasChildren());
    params.SetPictureType(kReportPictureTypeBarCode);
    EXPECT_EQ(params.TreeChildren(), Nodes{params.PictureBarCodeOptions()});
    EXPECT_TRUE(params.ReportColUseRTFTitle() == params.UseRTFColumnTitle());
    params.SetUseRTFColumnTitle(true);
    // Asks through the interface, which has its own name for the setting. It has to follow the
    // same switch that was just set on the class.
    EXPECT_TRUE(static_cast<const IQuarvoReportColParams&>(params).ReportColUseRTFTitle());

    auto* design = column.CellDesigns()->AddClassToCollection<TYClass_YReportCellDesign>();
    EXPECT_EQ(design->TreeChildren(),
              (Nodes{design->Font(), design->BackGround()->GetSign(), design->BackGround()->GetOutLine()}));
    TYClass_YReportHeader& header = *report->ReportHeader();
    EXPECT_EQ(header.TreeChildren(), (Nodes{header.Font(), header.Design()->GetSign(),
                                            header.Design()->GetOutLine(), header.Lines()}));

    // The data source: its selection nodes by the kind of source; none in
    // a year-statistics report.
    TYClass_ReportDataSource& source = *report->ReportDataSource();
    // The two forms of the source differ in one child. This one lists the pre-selection itself,
    // while for the plain name SAMPLES the node of its selectors stands in the same place.
    source.SetDataSource("->SMPREP:CORE");
    EXPECT_EQ(source.TreeChildren(),
              (Nodes{source.ReportLineOptions(), source.PreSelection(), source.TableSelection()}));
    source.SetDataSource("SAMPLES");
    EXPECT_EQ(source.TreeChildren(), (Nodes{source.ReportLineOptions(), source.PreSelection()->Selectors(),
                                            source.TableSelection()}));
    // The run-time nodes know whose options they edit.
    EXPECT_EQ(source.ReportLineOptions()->ParentQuarvo, &source);
    EXPECT_EQ(params.ReportColContentOptions()->ParentQuarvo, &params);
    // With no element above the report, the data source answers for itself. Once the report hangs
    // below an element, that element is returned instead.
    EXPECT_EQ(source.GetFrameInfoHandler(), &source) << "no element above";
    auto element = TY_Quarvo::CreateRoot<TYTest_RectElement>();
    report->ParentQuarvo = element.get();
    EXPECT_EQ(source.GetFrameInfoHandler(), element.get());
    // The element is declared after the report and is therefore destroyed before it. Clearing the
    // borrowed parent pointer keeps the report from pointing at an element that is gone.
    report->ParentQuarvo = nullptr;
    report->SetCalcReportType(grfcrp_YearStatistic);
    EXPECT_EQ(source.TreeChildren(), Nodes{});
    EXPECT_FALSE(source.GetTreeViewUI_NodeHasChildren());

    struct Help {
        const TY_Quarvo* Node;
        qint32 Topic;
    };
    const Help topics[] = {{&column, 763},
                           {column.Font(), 767},
                           {column.CellDesigns(), 769},
                           {&params, 765},
                           {params.PictureBarCodeOptions(), 10889},
                           {params.ReportColHeaderText(), 8725},
                           {params.ReportColContentOptions(), 10887},
                           {column.ReportColLegendText(), 10442},
                           {design, 771},
                           {design->Font(), 854},
                           {design->BackGround()->GetSign(), 842},
                           {design->BackGround()->GetSign()->SignDefs(), 844},
                           {design->BackGround()->GetSign()->Colors(), 846},
                           {design->BackGround()->GetOutLine(), 848},
                           {source.ReportLineOptions(), 758}};
    // The class name goes into the message, because the two topic numbers by themselves would not
    // tell which node of the table is wrong.
    for (const Help& h : topics)
        EXPECT_EQ(h.Node->HelpClassID(), h.Topic) << h.Node->ClassType().ClassName().toStdString();

    TY_Quarvo::TTY_ClipboardInfo info;
    // The same info object passes through three calls. The first two leave it without the copy
    // option, so when the option is there after the third, that call must have put it in.
    params.ReportColHeaderText()->GetClipboardInfo(&TYClass_ReportColHeaderText::QClass, info);
    EXPECT_FALSE(info.ClipboardInfo.Contains(TY_Quarvo::tclpo_CopyClass));
    source.ReportLineOptions()->GetClipboardInfo(&TYClass_ReportLineOptions::QClass, info);
    EXPECT_FALSE(info.ClipboardInfo.Contains(TY_Quarvo::tclpo_CopyClass));
    params.GetClipboardInfo(&TYClass_ReportColParams::QClass, info);
    EXPECT_TRUE(info.ClipboardInfo.Contains(TY_Quarvo::tclpo_CopyClass));
    EXPECT_EQ(column.GetClipboardName(), "Column");
    // The column options show the automatic options or the hand-made columns.
    TYClass_ReportColsDef& definition = *report->ReportColsDef();
    // The hand-made columns belong to the report, not to the definition, which finds them through
    // the report. A definition created alone, as in the check further down, therefore has no
    // children.
    EXPECT_EQ(definition.TreeChildren(), Nodes{report->ReportCols()});
    // Switching to the data source changes what the tree shows and deletes nothing: the one column
    // is still in the report, ready for switching back.
    definition.SetColumDefinitionType(rcdft_DataSource);
    EXPECT_EQ(definition.TreeChildren(), Nodes{definition.ReportColsAutoDef()});
    EXPECT_EQ(report->ReportCols()->Count(), 1) << "the columns stay";
    EXPECT_EQ(TY_Quarvo::CreateRoot<TYClass_ReportColsDef>()->TreeChildren(), Nodes{});
    EXPECT_EQ(definition.HelpClassID(), 8885);
    EXPECT_EQ(definition.ReportColsAutoDef()->HelpClassID(), 10440);
    auto* footerLine =
        report->ReportBottomFooter()->FooterLines()->AddClassToCollection<TYClass_ReportFooterLine>();
    EXPECT_EQ(footerLine->HelpClassID(), 7193);
    EXPECT_EQ(footerLine->Font()->HelpClassID(), 7195);
    EXPECT_EQ(params.ReportColHeaderText()->Title_LocalizeStrings(), nullptr);
    EXPECT_EQ(params.ReportColHeaderText()->TitleRTF_LocalizeStrings(), nullptr);
}

}  // namespace
