// The report columns: the classes as the core's checks see them, their
// defaults, the default column, the widths, the line sources and their
// fix-up when columns move, the column definition the charts fill cells by.
#include "graphics/reports/TYClass_ReportCol.h"

#include "core/TY_ClassIDTable.h"
#include "core/TY_ClassRegistry.h"
#include "core/TY_SmallRecords.h"
#include "core/testsupport/CoreTestSupport.h"
#include "core/testsupport/QuarvoClassChecks.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "graphics/basic/Quarvo_GraphicsBasicClasses.h"
#include "graphics/charts/Quarvo_ChartsClasses.h"
#include "graphics/document/Quarvo_GraphicsDocumentClasses.h"
#include "graphics/document/element/Quarvo_GraphicsElementClasses.h"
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

void RegisterGraphicsClassesForTheChecks()
{
    RegisterQuarvoGraphicsElementClasses();
    RegisterQuarvoGraphicsStandardElementClasses();
    RegisterQuarvoGraphicsDocumentClasses();
    RegisterQuarvoGraphicsLogsClasses();
    RegisterQuarvoChartsClasses();
    RegisterQuarvoReportsClasses();
}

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
        AddQuarvoClassRegistration(qcg_Core, &RegisterGraphicsClassesForTheChecks);
        RegisterQuarvoCoreClasses();
        Texts.Set(3596, QStringLiteral("Column"));
    }

    // Columns of the given widths (after the default one is replaced).
    QuarvoPtr<TYClass_ReportCols> ColumnsOf(std::initializer_list<int> AWidths)
    {
        auto columns = TY_Quarvo::CreateRoot<TYClass_ReportCols>();
        columns->FreeAll();
        for (int width : AWidths) {
            auto* column =
                QuarvoCast<TYClass_ReportCol>(columns->AddClassToCollection(TYClass_ReportCol::QClass));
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
                         {352, &TYClass_YReportCell::QClass},
                         {375, &TYClass_YReportCells::QClass},
                         {372, &TYClass_YReportColumn::QClass},
                         {373, &TYClass_YReportColumns::QClass},
                         {374, &TYClass_YReport::QClass},
                         {486, &TYClass_YReportHeader::QClass},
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
    const std::vector<TY_ClassInfo*> classes = ClassesOfRegistration(&RegisterQuarvoReportsClasses);
    QStringList names;
    for (const TY_ClassInfo* c : classes)
        names << c->ClassName();
    names.sort();
    // The base class comes with every registration.
    EXPECT_EQ(names, (QStringList{"TYClass_GraphicCellDesign",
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
                                  "TYClass_YReportColumns",
                                  "TYClass_YReportHeader",
                                  "TY_Quarvo"}));
    EXPECT_EQ(QuarvoItemListDisagreements(classes), QStringList());
    EXPECT_EQ(QuarvoRoundTripFailures(classes), QStringList());
}

TEST_F(ReportColumns, NewParametersAndDesignsHaveTheirDefaults)
{
    auto params = TY_Quarvo::CreateRoot<TYClass_ReportColParams>();
    EXPECT_EQ(params->ColumnWidth(), 400);
    EXPECT_EQ(params->MinRowHeight(), 80);
    EXPECT_TRUE(params->Visible());
    EXPECT_TRUE(params->UseInFooter());
    EXPECT_TRUE(params->AutoRowHeight());
    EXPECT_FALSE(params->RemoveDuplicateEntrys());
    EXPECT_EQ(params->ReportColumnType(), rpcolt_Text);
    EXPECT_EQ(params->PictureType(), kReportPictureTypeDocument);
    EXPECT_EQ(params->LineFromOtherColumn(), 0);

    // Loaded values are kept, not overwritten by the defaults.
    params->SetColumnWidth(55);
    params->SetVisible(false);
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
    EXPECT_EQ(params->GetFinalTitle(), "plain");
    params->SetUseRTFColumnTitle(true);
    EXPECT_EQ(params->GetFinalTitle(), "{\\rtf1 rich}");
    params->TitleTranslated = true;
    params->TranslatedTitle = "done";
    EXPECT_EQ(params->GetFinalTitle(), "done");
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
    auto add = [&](quint8 AType) {
        auto* l = QuarvoCast<TYClass_ReportFooterLine>(
            lines.AddClassToCollection(TYClass_ReportFooterLine::QClass));
        l->SetFooterLineType(TRepFooterLineType(AType));
        return l;
    };
    EXPECT_FALSE(lines.HasStatisticLines());
    add(trfoolt_text)->SetFooterLineName("Total");
    EXPECT_FALSE(lines.HasStatisticLines());
    EXPECT_EQ(lines.LineAt(0)->GetCollectionItemListBoxText(), "1: Total");
    EXPECT_EQ(lines.LineAt(0)->GetImageIndex(), 21);
    // A type the program does not know reads as a count line.
    TYClass_ReportFooterLine* unknown = add(200);
    auto loaded = QuarvoLoadedFromBytes<TYClass_ReportFooter>(QuarvoStreamBytes(*footer));
    EXPECT_EQ(loaded->FooterLines()->LineAt(1)->LineType(), trfoolt_count);
    EXPECT_TRUE(loaded->FooterLines()->HasStatisticLines());
    EXPECT_EQ(loaded->FooterLines()->LineAt(0)->FooterLineName(), "Total");
    Q_UNUSED(unknown);

    auto def = TY_Quarvo::CreateRoot<TYClass_ReportColsDef>();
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
    TQuarvoReportGrid grid;
    grid.AddColumn().AddCell(rpct_SimpleLeft, "a");
    grid.Column(0)->AddDesignCell(120, "b", 2, 1);
    grid.AddColumn().AddCell(rpct_Picture, "DATABASE").CellDocumentName = "plan.pdf";
    grid.Column(1)->AddCell(rpct_Null, QString());
    grid.AddNewPage();

    auto stored = ReportGridToStored(grid);
    // A cell type of a later program version reads as a simple cell.
    stored->Columns()->ColumnAt(1)->Cells()->CellAt(1)->SetCellTypeByte(42);
    auto loaded = QuarvoLoadedFromBytes<TYClass_YReport>(QuarvoStreamBytes(*stored));
    TQuarvoReportGrid back;
    ReportGridFromStored(*loaded, back);

    ASSERT_EQ(back.ColumnCount(), 2);
    ASSERT_EQ(back.LineCount(), 3);
    EXPECT_EQ(back.GetCell(0, 0)->CellType, rpct_SimpleLeft);
    EXPECT_EQ(back.GetCell(0, 0)->CellDesign, nullptr);
    ASSERT_NE(back.GetCell(0, 1)->CellDesign, nullptr);
    EXPECT_EQ(back.GetCell(0, 1)->CellDesign->Design().CellWide(), 120);
    EXPECT_EQ(back.GetCell(0, 1)->CellDesign->Design().Font()->SpecialHorAlign(), 2);
    EXPECT_EQ(back.GetCell(0, 1)->CellDesign->Design().Font()->SpecialVerAlign(), 1);
    EXPECT_EQ(back.GetCell(1, 0)->CellType, rpct_Picture);
    EXPECT_EQ(back.GetCell(1, 0)->CellDocumentName, "plan.pdf");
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
    auto loaded = QuarvoLoadedFromBytes<TYClass_ReportCols>(QuarvoStreamBytes(*columns));
    ASSERT_EQ(loaded->Count(), 1);
    const TYClass_ReportCol& column = *loaded->ColumnAt(0);
    EXPECT_EQ(column.TextParams()->Text(), "$DEPTH$");
    EXPECT_EQ(column.ColParams()->ColumnWidth(), 200);
    EXPECT_EQ(column.ColParams()->ColumnTitle(), "Column 1");
    EXPECT_EQ(column.GetCollectionItemListBoxText(), "1: $DEPTH$");
}

TEST_F(ReportColumns, WidthsSumTheColumnsThatAreNotEmpty)
{
    auto columns = ColumnsOf({100, 20, 3});
    EXPECT_EQ(columns->GetSumColWidth(0), 123);
    EXPECT_EQ(columns->GetSumColWidth(99), 123);
    EXPECT_EQ(columns->GetSumColWidth(2), 120);
    columns->ColumnAt(1)->ColParams()->IsEmptyColumn = true;
    EXPECT_EQ(columns->GetSumColWidth(0), 103);
    columns->ColumnAt(0)->ColParams()->ColumnWidthDynamic = 7;
    EXPECT_EQ(columns->GetSumColWidthDynamic(0), 7);
}

TEST_F(ReportColumns, TheCollectionSettingsReachTheGridCleaning)
{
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
    TQuarvoReportColumnOptionList options = columns->CleaningOptions();
    grid.CheckRemoveLines(options, false, 0, false);
    grid.CheckRemoveColumns(options);
    columns->TakeEmptyColumns(options);
    // Both repeats cleared, the line they leave empty removed, and the
    // column of fillers only is empty.
    EXPECT_EQ(grid.LineCount(), 1);
    EXPECT_TRUE(columns->ColumnAt(1)->ColParams()->IsEmptyColumn);
    EXPECT_FALSE(columns->ColumnAt(0)->ColParams()->IsEmptyColumn);
    EXPECT_EQ(columns->GetSumColWidth(0), 10);

    columns->DisableDuplicateEntrysOnAllCols();
    EXPECT_FALSE(columns->ColumnAt(0)->ColParams()->RemoveDuplicateEntrys());

    QStringList types;
    columns->ColumnAt(0)->TextParams()->SetText("$SMP:DEPTH$ $GWM:LEVEL$ $SMP:X$ $DEPTH$");
    columns->GetUsedDatTypes(types);
    EXPECT_EQ(types, (QStringList{"SMP", "GWM"}));
}

TEST_F(ReportColumns, LineSourcesAreCheckedAndFollowMovedColumns)
{
    auto columns = ColumnsOf({1, 1, 1});
    int hint = 0, image = 0;
    EXPECT_FALSE(columns->CanUseLineFromOtherColumn(1, 1, hint, image));
    EXPECT_EQ(hint, 10488);
    EXPECT_FALSE(columns->CanUseLineFromOtherColumn(0, 5, hint, image));
    EXPECT_EQ(hint, 1339);
    TYClass_ReportColParams& second = *columns->ColumnAt(1)->ColParams();
    second.SetUseLineFromOtherColumn(true);
    second.SetLineFromOtherColumn(0);
    EXPECT_FALSE(columns->CanUseLineFromOtherColumn(0, 1, hint, image));
    EXPECT_EQ(hint, 10489);
    EXPECT_EQ(image, 420);
    EXPECT_TRUE(columns->DoReportLineFromOtherColumn());

    // Column 1 takes its lines from column 0; after moving column 0 to the
    // end it takes them from the same column at its new place.
    columns->ColumnAt(0)->ColParams()->SetColumnName("source");
    columns->MoveColumn(0, 2);
    TYClass_ReportColParams& taker = *columns->ColumnAt(0)->ColParams();
    EXPECT_EQ(taker.LineFromOtherColumn(), 2);
    EXPECT_EQ(columns->ColumnAt(2)->ColParams()->ColumnName(), "source");
    // Deleting the source leaves the column without one.
    columns->DeleteColumn(2);
    EXPECT_FALSE(columns->ColumnAt(0)->ColParams()->UseLineFromOtherColumn());
    EXPECT_FALSE(columns->DoReportLineFromOtherColumn());
}

TEST_F(ReportColumns, TheFirstMatchingResultConditionGivesTheDesign)
{
    auto column = TY_Quarvo::CreateRoot<TYClass_ReportCol>();
    auto addDesign = [&](const QString& AName, const QString& ACondition) {
        auto* design = QuarvoCast<TYClass_YReportCellDesign>(
            column->CellDesigns()->AddClassToCollection(TYClass_YReportCellDesign::QClass));
        design->SetCellDesignName(AName);
        design->SetCellConditionType(tcd_resultcondition);
        design->SetCondition(ACondition);
    };
    addDesign("empty", "");
    addDesign("high", "$%CELLTEXT$ > 1.2");
    addDesign("any", "$%CELLTEXT$ > 0");
    TReportCell cell;
    cell.Text = "1,5";
    column->CalculateCellDesignAndURL(cell);
    EXPECT_EQ(cell.Design, "high");
    cell.Design.clear();
    cell.Text = "0,5";
    column->CalculateCellDesignAndURL(cell);
    EXPECT_EQ(cell.Design, "any");
    cell.Design.clear();
    cell.Text = "-1";
    column->CalculateCellDesignAndURL(cell);
    EXPECT_EQ(cell.Design, QString());
}

}  // namespace
