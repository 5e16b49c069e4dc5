/*
 * Checks how a report element answers the quick view and the editor: the settings it offers, the
 * changes it takes back, and its macro variables, source names, problems, tree nodes and legend.
 * The fixture holds one element and one object per quick view setting, and MakeListComparison or
 * MakeStatistic shapes the definition where a test needs a calculated report. In the quick view
 * tests QView_PrepareConfigClass fills a setting from the definition, the test edits it, and
 * QView_DoPropChange writes it back. A recomputation shows as a changed address of the drawn
 * report, so one is planted before the change.
 */
#include "graphics/basic/TYClass_TextOut.h"
#include "graphics/document/IQuarvoQVCReportSettings.h"
#include "graphics/document/elements/TYClass_GraphicLegend.h"
#include "graphics/reports/ReportsTestSupport_test.h"
#include "graphics/reports/TYClass_DrawReport.h"
#include "graphics/reports/TYClass_ListComparison.h"
#include "graphics/reports/TYClass_ReportCol.h"
#include "graphics/reports/TYClass_ReportDataSource.h"
#include "graphics/reports/TYClass_ReportStat.h"
#include "model/objecttypes/TLTO_CalculatedLocTypeVars.h"

#include <gtest/gtest.h>

// Stand-ins of the quick view's two report settings, under their class IDs
// (the quick view's own classes live above the reports).
#define TYTest_QVCListComparison_ITEMS(X)                                                                    \
    X(VALUE, 1, TY_PropertyString, String, ListGroup, SetListGroup, "ListGroup")                             \
    X(VALUE, 2, TY_PropertyString, String, Listname, SetListname, "Listname")

// Carries list group and list name as registered items, while the data type arrives through the
// interface. The element sees the object only as a TY_Quarvo with a known class ID, so both base
// classes are needed.
class TYTest_QVCListComparison : public TY_Quarvo, public IQuarvoQVCListComparison {
    QUARVO_CLASS(TYTest_QVCListComparison, TY_Quarvo)
    QUARVO_ITEMS(TYTest_QVCListComparison)
    void InitProperties() override
    {
        // The inherited properties are set up before the class adds its own items.
        inherited::InitProperties();
        InitItems(QItems);
    }
    // Keeps what the element hands over, so that a test can compare it with the definition's data
    // type.
    void SetQVCDataType(const QString& Value) override { DataType = Value; }
    QString DataType;
};

#define TYTest_QVCMesProgram_ITEMS(X)                                                                        \
    X(VALUE, 1, TY_PropertyString, String, DatType, SetDatType, "DatType")                                   \
    X(VALUE, 2, TY_PropertyString, String, MesProgram, SetMesProgram, "MesProgram")

// Takes a data type and a programme as items, plus a flag from the element that says whether the
// data type may be chosen.
class TYTest_QVCMesProgram : public TY_Quarvo, public IQuarvoQVCMesProgram {
    QUARVO_CLASS(TYTest_QVCMesProgram, TY_Quarvo)
    QUARVO_ITEMS(TYTest_QVCMesProgram)
    void InitProperties() override
    {
        inherited::InitProperties();
        InitItems(QItems);
    }
    void SetQVCWithDatTypeSelect(bool Value) override { WithDatTypeSelect = Value; }
    // Starts as true, so the false expected for a list comparison can only come from the element.
    bool WithDatTypeSelect = true;
};

QUARVO_CLASS_IMPL(TYTest_QVCListComparison)
QUARVO_ITEMS_IMPL(TYTest_QVCListComparison)
QUARVO_CLASS_IMPL(TYTest_QVCMesProgram)
QUARVO_ITEMS_IMPL(TYTest_QVCMesProgram)

namespace {

// Each test gets a fresh element and fresh settings. The settings are roots of their own and not
// children of the element, so values pass between them only through the QView_ calls.
class ReportEditorSupport : public ReportsTest {
protected:
    ReportEditorSupport()
    {
        // The class IDs are what ties these classes to the quick view's settings, so they are
        // registered before the objects are made.
        RegisterQuarvoClass<TYTest_QVCListComparison>(kQVCListComparisonClassID);
        RegisterQuarvoClass<TYTest_QVCMesProgram>(kQVCMesProgramClassID);
        Element = TY_Quarvo::CreateRoot<TYClass_DrawReport>();
        ListSetting = TY_Quarvo::CreateRoot<TYTest_QVCListComparison>();
        ProgramSetting = TY_Quarvo::CreateRoot<TYTest_QVCMesProgram>();
    }
    // Turns the basic report into a list comparison. The parameter source "Metals" comes back
    // later as the programme of the quick view setting, and "SOI" as its data type.
    void MakeListComparison()
    {
        TYClass_Report& report = *Element->Report();
        report.SetReportType(grfrp_calculated);
        report.SetCalcReportType(grfcrp_ListCompare);
        TYClass_ListComparisonBase& base = *report.ListComparison()->Base();
        base.SetDataType(QStringLiteral("SOI"));
        base.SetListGroup(QStringLiteral("BBodSchV"));
        base.SetListname(QStringLiteral("Playground"));
        base.SetParameterSourceType(pms_Auto);
        base.SetParameterSource(QStringLiteral("Metals"));
    }
    // Turns the basic report into a statistic with programme "Ions". A test that wants a real
    // change must therefore set another name, such as "Metals".
    void MakeStatistic()
    {
        TYClass_Report& report = *Element->Report();
        report.SetReportType(grfrp_calculated);
        report.SetCalcReportType(grfcrp_Statistic);
        report.ReportStat()->SetDatType(QStringLiteral("GWA"));
        report.ReportStat()->SetParameterSourceType(pms_Auto);
        report.ReportStat()->SetParameterSource(QStringLiteral("Ions"));
    }
    // A drawn report that a recomputation would replace.
    TYClass_GraphicDrawReport* PlantDrawnReport()
    {
        // The element takes over the new object, and the returned pointer is a mark to compare
        // with. Once the element has replaced its drawn report, the pointer must not be
        // dereferenced.
        Element->SetGraphicDrawReport(TY_Quarvo::CreateRoot<TYClass_GraphicDrawReport>());
        return Element->GraphicDrawReport();
    }

    QuarvoPtr<TYClass_DrawReport> Element;
    QuarvoPtr<TYTest_QVCListComparison> ListSetting;
    QuarvoPtr<TYTest_QVCMesProgram> ProgramSetting;
};

// ---- Quick view -----------------------------------------------------------------------------

TEST_F(ReportEditorSupport, ABasicReportHandlesNoSetting)
{
    // A report that is neither a list comparison nor a statistic returns no handler for either
    // setting, and a null setting is accepted with the same answer.
    EXPECT_EQ(Element->QView_IAmQVClassHandler(ListSetting.get()), nullptr);
    EXPECT_EQ(Element->QView_IAmQVClassHandler(ProgramSetting.get()), nullptr);
    EXPECT_EQ(Element->QView_IAmQVClassHandler(nullptr), nullptr);
    EXPECT_FALSE(Element->QView_PrepareConfigClass(ListSetting.get()));
    TYClass_GraphicDrawReport* drawn = PlantDrawnReport();
    // The setting really changes here, so an unchanged drawn report shows that the element ignores
    // settings it does not handle.
    ListSetting->SetListname(QStringLiteral("Other"));
    Element->QView_DoPropChange(ListSetting.get());
    EXPECT_EQ(Element->GraphicDrawReport(), drawn) << "not recomputed";
    EXPECT_FALSE(Element->QView_HasQVSelectors());
}

TEST_F(ReportEditorSupport, AListComparisonOffersItsListAndItsProgrammeWithoutDataType)
{
    MakeListComparison();
    // The handler is the element itself, not its report or the comparison inside it.
    ASSERT_EQ(Element->QView_IAmQVClassHandler(ListSetting.get()), Element.get());
    ASSERT_TRUE(Element->QView_PrepareConfigClass(ListSetting.get()));
    EXPECT_EQ(ListSetting->DataType, QStringLiteral("SOI"));
    EXPECT_EQ(ListSetting->ListGroup(), QStringLiteral("BBodSchV"));
    EXPECT_EQ(ListSetting->Listname(), QStringLiteral("Playground"));

    ASSERT_EQ(Element->QView_IAmQVClassHandler(ProgramSetting.get()), Element.get());
    ASSERT_TRUE(Element->QView_PrepareConfigClass(ProgramSetting.get()));
    // The data type is the one of the comparison, "SOI", so the quick view must not offer a choice
    // of it.
    EXPECT_FALSE(ProgramSetting->WithDatTypeSelect);
    EXPECT_EQ(ProgramSetting->DatType(), QStringLiteral("SOI"));
    EXPECT_EQ(ProgramSetting->MesProgram(), QStringLiteral("Metals"));

    // The new list goes into the definition and the report is recomputed.
    TYClass_GraphicDrawReport* drawn = PlantDrawnReport();
    // Group and data type still hold what QView_PrepareConfigClass filled in, so the list name is
    // the one value that differs from the definition.
    ListSetting->SetListname(QStringLiteral("Residential"));
    Element->QView_DoPropChange(ListSetting.get());
    EXPECT_EQ(Element->Report()->ListComparison()->Base()->Listname(), QStringLiteral("Residential"));
    EXPECT_NE(Element->GraphicDrawReport(), drawn);
}

TEST_F(ReportEditorSupport, AStatisticsProgrammeIsTakenOnlyWhenItChanges)
{
    MakeStatistic();
    // A statistic has no comparison list, so it handles the programme setting alone.
    EXPECT_EQ(Element->QView_IAmQVClassHandler(ListSetting.get()), nullptr);
    ASSERT_TRUE(Element->QView_PrepareConfigClass(ProgramSetting.get()));
    EXPECT_TRUE(ProgramSetting->WithDatTypeSelect);
    EXPECT_EQ(ProgramSetting->DatType(), QStringLiteral("GWA"));

    TYClass_GraphicDrawReport* drawn = PlantDrawnReport();
    // The setting still holds "Ions" from the preparation, equal to the definition, so the planted
    // report has to survive.
    Element->QView_DoPropChange(ProgramSetting.get());
    EXPECT_EQ(Element->GraphicDrawReport(), drawn) << "the same programme recomputes nothing";

    // "Metals" differs from "Ions": the new name goes into the definition and the planted report
    // is replaced.
    ProgramSetting->SetMesProgram(QStringLiteral("Metals"));
    Element->QView_DoPropChange(ProgramSetting.get());
    EXPECT_EQ(Element->Report()->ReportStat()->ParameterSource(), QStringLiteral("Metals"));
    EXPECT_NE(Element->GraphicDrawReport(), drawn);
}

TEST_F(ReportEditorSupport, MacroVariablesOfTheListAreAddedUnlessSet)
{
    TLTO_CalculatedLocTypeVars vars;
    // Without a list comparison the call leaves the variables empty, so the same object can be
    // used again below.
    Element->INFO_AddMacroParameters(vars);
    EXPECT_EQ(vars.Count(), 0) << "no list comparison";
    MakeListComparison();
    Element->INFO_AddMacroParameters(vars);
    // Variable 40 carries the list group and variable 41 the list name.
    EXPECT_EQ(vars.GetValue(40), QStringLiteral("BBodSchV"));
    EXPECT_EQ(vars.GetValue(41), QStringLiteral("Playground"));
    TLTO_CalculatedLocTypeVars earlier;
    // A value that is already there wins: 40 keeps its text while the absent 41 is still filled
    // in. Each variable is decided by itself.
    earlier.Insert(40, QStringLiteral("set before"));
    Element->INFO_AddMacroParameters(earlier);
    EXPECT_EQ(earlier.GetValue(40), QStringLiteral("set before"));
    EXPECT_EQ(earlier.GetValue(41), QStringLiteral("Playground"));
}

// ---- Editor ---------------------------------------------------------------------------------

TEST_F(ReportEditorSupport, FrameQueryDataSourcesFollowTheQuerysNewName)
{
    // A source that starts with an arrow names a query. The name must match as a whole, so
    // renaming Q1 leaves "-> Q10" alone. An empty old name renames nothing but still lists the
    // source, and a source without an arrow is neither renamed nor listed.
    const struct {
        const char* Source;
        const char* Old;
        const char* Expected;
        bool Listed;
    } cases[] = {
        {"-> Q1", "Q1", "-> Q2", true},
        {"-> Q10", "Q1", "-> Q10", true},
        {"-> Q1", "", "-> Q1", true},
        {"LOCDEPTH", "Q1", "LOCDEPTH", false},
    };
    for (const auto& c : cases) {
        Element->REPORT_SetDataSource(QString::fromLatin1(c.Source));
        QStringList list;
        Element->DATA_HandleFrameQueryNames(QString::fromLatin1(c.Old), QStringLiteral("Q2"), &list);
        EXPECT_EQ(Element->Report()->ReportDataSource()->FullDataSource(), QString::fromLatin1(c.Expected))
            << c.Source;
        // The list receives the source after the renaming: "-> Q1" is listed as "-> Q2".
        EXPECT_EQ(list, c.Listed ? QStringList{QString::fromLatin1(c.Expected)} : QStringList()) << c.Source;
    }
}

TEST_F(ReportEditorSupport, ProblemsOfAFailedPluginAndOfThePageLimit)
{
    TYClass_Report& report = *Element->Report();
    // For a plugin report the stored error text is itself the problem text, and only the solution
    // is a resource number.
    report.SetReportType(grfrp_plugin);
    Element->LastPluginError =
        QStringLiteral("Whilst calculating the report via the external module Modul 'Lab'");
    TYL_ProblemInfo info;
    Element->GetProblemInfo(info);
    EXPECT_EQ(info.TheProblemStr, Element->LastPluginError);
    EXPECT_EQ(info.TheLoesung, 3549);

    // Lines that passed the page limit.
    TYClass_GraphicDrawReport* drawn = PlantDrawnReport();
    // One cell with text is enough for a drawn report that is not empty. The error code is then
    // set by hand, which spares the test from drawing up to the limit.
    drawn->GetLines()->AddLine()->Cells()->AddCell()->SetCellText(QStringLiteral("x"));
    Element->Runtime.CalcError = kDrawReportPageLimitError;
    Element->GetProblemInfo(info);
    EXPECT_EQ(info.TheProblem, 1191);
    EXPECT_EQ(info.TheLoesung, 1576);
    // The info object still held the plugin's text from the first call, so an empty string shows
    // that the second call replaced it.
    EXPECT_TRUE(info.TheProblemStr.isEmpty());
}

TEST_F(ReportEditorSupport, NamesAndTheDefaultTreeNode)
{
    EXPECT_EQ(Element->GetUserClassName(), QStringLiteral("Report"));
    EXPECT_EQ(Element->GetImageIndex(), 71);
    TYClass_Report& report = *Element->Report();
    // A report with default settings opens the tree at its columns.
    EXPECT_EQ(Element->TreeViewUI_DefaultClass(), report.ReportCols());
    report.ReportColsDef()->SetColumDefinitionType(rcdft_Manually);
    if (report.ReportColsDef()->ColumDefinitionType() != 0)
        EXPECT_EQ(Element->TreeViewUI_DefaultClass(), report.ReportColsDef());
    // Types with a configuration object of their own open the tree there, list comparison and
    // laboratory reports open it at the columns, and an unknown type opens it at the report
    // itself. A new calculation type needs a row here.
    const struct {
        TGrfCalcReportType Type;
        TY_Quarvo* Expected;
    } cases[] = {
        {grfcrp_unknown, &report},
        {grfcrp_YearStatistic, report.ReportYearStat()},
        {grfcrp_GrainF, report.ReportGrainConfigF()},
        {grfcrp_GrainA, report.ReportGrainConfigA()},
        {grfcrp_GrainMain, report.ReportGrainConfigMain()},
        {grfcrp_GrainFPre, report.ReportGrainConfigFPre()},
        {grfcrp_ListCompare, report.ReportCols()},
        {grfcrp_Labor, report.ReportCols()},
    };
    report.SetReportType(grfrp_calculated);
    for (const auto& c : cases) {
        report.SetCalcReportType(c.Type);
        EXPECT_EQ(Element->TreeViewUI_DefaultClass(), c.Expected) << int(c.Type);
    }
    // A plugin report opens at the report itself, although the calculation type of the last case
    // was one that leads to the columns.
    report.SetReportType(grfrp_plugin);
    EXPECT_EQ(Element->TreeViewUI_DefaultClass(), &report);
    EXPECT_EQ(Element->TabList_GetInfoHint(0), GetResString(2715));

    // Help topics of the element and the parts of its definition.
    EXPECT_EQ(Element->HelpClassID(), 741);
    EXPECT_EQ(Element->Basic()->HelpClassID(), 752);
    EXPECT_EQ(report.HelpClassID(), 755);
    EXPECT_EQ(report.ReportDataSource()->TableSelection()->HelpClassID(), 918);
    EXPECT_EQ(report.ListComparison()->ManualParams()->HelpClassID(), 901);
    EXPECT_EQ(report.ReportLayout()->VerLines()->HelpClassID(), 865);
    EXPECT_EQ(report.ReportGrainConfigA()->FontHeader()->HelpClassID(), 6808);
    EXPECT_EQ(report.ReportGrainConfigF()->BackGround()->HelpClassID(), 6798);
}

TEST_F(ReportEditorSupport, LegendHasOneItemPerTitledColumnShown)
{
    TYClass_ReportCols& cols = *Element->Report()->ReportCols();
    // Starts from no columns, so the item counts below depend only on the three columns added
    // here.
    cols.FreeAll();
    TYClass_ReportCol* titled = cols.AddClassToCollection<TYClass_ReportCol>();
    titled->ColParams()->SetColumnTitle(QStringLiteral("d60"));
    titled->ReportColLegendText()->SetLegendText(QStringLiteral("grain diameter at 60 %"));
    // A column without a title gets no legend item, as there would be no symbol to explain.
    cols.AddClassToCollection<TYClass_ReportCol>()->ColParams()->SetColumnTitle(QString());
    TYClass_ReportCol* hidden = cols.AddClassToCollection<TYClass_ReportCol>();
    hidden->ColParams()->SetColumnTitle(QStringLiteral("empty"));
    // This column has a title but is marked as empty, which keeps it out of the legend until its
    // legend text is set to show always.
    hidden->ColParams()->IsEmptyColumn = true;
    Element->LEGEND_FinalCalculation();
    TYClass_LegendItems& items = *Element->LEGEND_GetItems();
    ASSERT_EQ(items.Count(), 1);
    EXPECT_EQ(items.Item(0)->Text(), QStringLiteral("grain diameter at 60 %"));
    ASSERT_EQ(items.Item(0)->LegendSymbols()->Count(), 1);
    auto* symbol = items.Item(0)->LegendSymbols()->At<TYClass_SymbolText>(0);
    ASSERT_NE(symbol, nullptr);
    // The column title becomes the symbol and the legend text the explanation: "d60" stands beside
    // "grain diameter at 60 %".
    EXPECT_EQ(symbol->Text(), QStringLiteral("d60"));
    hidden->ReportColLegendText()->SetShowAlways(true);
    Element->LEGEND_FinalCalculation();
    // The second calculation rebuilds the items instead of adding to them: two columns give 2
    // items, where appending to the first result would give 3.
    EXPECT_EQ(items.Count(), 2);

    // Columns of one language each: a language change needs no new data.
    EXPECT_FALSE(Element->LanguageChangedNeedsDATARefresh());
}

}  // namespace
