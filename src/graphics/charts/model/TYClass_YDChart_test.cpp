// The chart parameters and the chart definition: the classes as the core's
// checks see them, a new definition, its forms, what a file of another
// version brings, the predicates, the frame keys and the look-ups.
#include "core/testsupport/QuarvoClassChecks.h"
#include "foundation/graphics/TYClass_Font.h"
#include "foundation/graphics/TYClass_GraphicSign.h"
#include "graphics/basic/TYClass_GraphicSymbol.h"
#include "graphics/basic/TYClass_PolyPoints.h"
#include "graphics/basic/TYClass_SignOutLine.h"
#include "graphics/charts/ChartsTestFixture_test.h"
#include "graphics/charts/model/TYClass_YDChart.h"
#include "graphics/charts/model/TYClass_YDChartCircle.h"
#include "graphics/charts/model/TYClass_YDChartDesign.h"
#include "graphics/charts/model/TYClass_YDChartHistogram.h"
#include "graphics/charts/model/TYClass_YDChartParameter.h"
#include "graphics/charts/model/TYClass_YDChartPointLabel.h"
#include "graphics/charts/model/TYClass_YDChartSeries.h"
#include "graphics/charts/model/TYClass_YDChartStiff.h"
#include "graphics/charts/model/TYClass_YDChartTemplate.h"
#include "graphics/charts/model/TYClass_YDChartTriangle.h"
#include "graphics/charts/model/TYClass_YDChartXY.h"
#include "graphics/charts/model/TYClass_YDSingleCharts.h"
#include "graphics/charts/model/TYClass_YDTimeAxisRange.h"
#include "graphics/charts/model/TYClass_YDTimeLineChart.h"
#include "graphics/charts/model/TYClass_YDTimeLineSerie.h"
#include "graphics/document/elements/TYClass_UserPolyLine.h"
#include "graphics/logs/TYClass_DataSeqAxes.h"
#include "graphics/logs/TYClass_LegendMacros.h"
#include "graphics/logs/TYClass_TableSelection.h"
#include "graphics/logs/TYClass_ValueAxisParams.h"
#include "model/queries/object/TYClass_Selector.h"

#include <vector>

namespace {

using ChartDefinition = ChartsTest;

// The graphics libraries register in the graphics group, which the core's
// checks do not make again: here they go with the core group.
void RegisterGraphicsClassesForTheChecks()
{
    // The order follows the layers of the libraries, with the basic elements before the documents
    // and logs and the charts last. One wrapper is needed because a registration entry is given a
    // single function.
    RegisterQuarvoGraphicsElementClasses();
    RegisterQuarvoGraphicsStandardElementClasses();
    RegisterQuarvoGraphicsDocumentClasses();
    RegisterQuarvoGraphicsLogsClasses();
    RegisterQuarvoChartsClasses();
}

// Registry and Texts are members, so both exist before the constructor body starts to add
// registrations. They are destroyed after the test in reverse order, which gives the next test a
// fresh registry.
class ChartClassChecks : public ::testing::Test {
protected:
    ChartClassChecks()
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
        // This call stays last: the groups added above must be known when the classes are
        // registered.
        RegisterQuarvoCoreClasses();
    }
    ScopedClassRegistry Registry;
    TestResourceTable Texts;
};

TEST_F(ChartClassChecks, EveryClassIsBoundDeclaredAndSurvivesEveryForm)
{
    // The checks return lists of complaints, and comparing with an empty list lets a failure name
    // the entries instead of merely counting them.
    EXPECT_EQ(QuarvoClassIDMismatches(), QStringList());
    const std::vector<TY_ClassInfo*> classes = ClassesOfRegistration(&RegisterQuarvoChartsClasses);
    // The checks below would pass on an empty list without testing anything, so a minimum is asked
    // for. A lower bound, not an exact count, lets further chart classes be added without touching
    // this line.
    EXPECT_GE(classes.size(), 60u);
    EXPECT_EQ(QuarvoItemListDisagreements(classes), QStringList());
    EXPECT_EQ(QuarvoRoundTripFailures(classes), QStringList());
}

// The items of an object in their order: their idents.
std::vector<int> IdentsOf(const TY_Quarvo& Object)
{
    // The idents are gathered as the iteration gives them, unsorted, so a comparison catches a
    // wrong order as well as a missing, extra or doubled item. The items must not be null, as they
    // are dereferenced directly.
    std::vector<int> idents;
    for (const TY_Object* item : Object)
        idents.push_back(item->Ident);
    return idents;
}

TEST_F(ChartDefinition, ANewDefinitionIsATimeLineWithEveryKindButTheRose)
{
    auto chart = TY_Quarvo::CreateRoot<TYClass_YDChart>();
    EXPECT_EQ(chart->ChartType(), gdtTimeLine);
    // Ident 1 is the stored chart type and the other 14 are the children of the kinds listed
    // below. The gap at 11 belongs to the rose chart, which a new definition does not hold.
    EXPECT_EQ(IdentsOf(*chart), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13, 14, 15, 16}));
    EXPECT_EQ(chart->RoseChart(), nullptr);
    // The child of each kind, with its ident (not the type plus one).
    const struct {
        TCTO_DiagrammTyp Type;
        quint8 Ident;
        const TY_ClassInfo* Class;
    } kinds[] = {
        {gdtTri, 2, &TYClass_YDChartTriangle::QClass},
        {gdtXY, 3, &TYClass_YDChartXY::QClass},
        {gdtTimeLine, 7, &TYClass_YDTimeLineChart::QClass},
        {gdtGeneseBbg, 6, &TYClass_YDChartGenese::QClass},
        {gdtPiper, 4, &TYClass_YDChartPiper::QClass},
        {gdtDurov, 5, &TYClass_YDChartDurov::QClass},
        {gdtSingleCharts, 8, &TYClass_YDSingleCharts::QClass},
        {gdtGrain, 9, &TYClass_YDChartGrain::QClass},
        {gdtSchoeller, 10, &TYClass_YDChartSchoeller::QClass},
        {gdtCircle, 12, &TYClass_YDChartCircle::QClass},
        {gdtStiff, 13, &TYClass_YDChartStiff::QClass},
        {gdtBoxplot, 14, &TYClass_YDChartBoxplot::QClass},
        {gdtHistogram, 15, &TYClass_YDChartHistogram::QClass},
        {gdtDurovN, 16, &TYClass_YDChartDurovN::QClass},
    };
    // The static look-up and the ident the child really carries are compared with the same table
    // row, so the two cannot drift apart unnoticed. For example, gdtGrain must give 9 both from
    // KindChildIdent and from its child.
    for (const auto& k : kinds) {
        SCOPED_TRACE(int(k.Type));
        EXPECT_EQ(TYClass_YDChart::KindChildIdent(k.Type), k.Ident);
        // An ASSERT, since the next lines dereference the child; a missing kind ends the test here
        // with its type in the trace.
        ASSERT_NE(chart->KindChild(k.Type), nullptr);
        EXPECT_TRUE(chart->KindChild(k.Type)->IsClassType(*k.Class));
        EXPECT_EQ(chart->KindChild(k.Type)->Ident, k.Ident);
    }
    // Both a known type without a child and the unknown type answer null, so code that takes
    // KindChild of the current type has to be ready for null.
    EXPECT_EQ(chart->KindChild(gdtRose), nullptr);
    EXPECT_EQ(chart->KindChild(gdtUnknown), nullptr);

    // A new series' data source: filters, the object manager's query, the
    // first sample.
    auto params = TY_Quarvo::CreateRoot<TYClass_YDChartParams>();
    TYClass_YDChartSerie* serie = params->DrawSeries()->Series()->AddSerie();
    const TYClass_YDChartDataSource* source = serie->DataSource();
    EXPECT_EQ(source->DataSourceType(), 8);
    EXPECT_EQ(source->QueryName(), "->UTQREP");
    EXPECT_EQ(source->SampleNumber(), 1);
    EXPECT_FALSE(source->INVArtenExcl());
    EXPECT_EQ(source->MFrameObjIndex(), 0);
    EXPECT_TRUE(serie->ShowInLegend());
    EXPECT_EQ(serie->UserCaption(), "");
    EXPECT_EQ(serie->GetUserClassName(), "Series");
    serie->SetUserCaption(QStringLiteral("Well 3"));
    // The caption replaces the class's general name as soon as it is set; with the empty caption
    // above, the name fell back to "Series".
    EXPECT_EQ(serie->GetUserClassName(), "Well 3");
}

// A definition of every kind with a series and a design goes through the
// object stream and the class XML and comes back identical; saving what was
// loaded gives the same bytes and the same text.
TEST_F(ChartDefinition, StreamAndClassXMLRoundTripsAreIdentical)
{
    auto params = TY_Quarvo::CreateRoot<TYClass_YDChartParams>();
    // A type other than the default time line is chosen on purpose: if the type were lost on the
    // way, the loaded definition would show gdtTimeLine and the check at the end would fail.
    params->YDChart()->SetChartType(gdtXY);
    TYClass_YDChartSerie* serie = params->DrawSeries()->Series()->AddSerie();
    serie->XYSeriesParameters()->SetXFormula(QStringLiteral("$WAS:CA$"));
    serie->DataSource()->SetQueryName(QStringLiteral("-> Wells"));
    // The Schoeller child gets an item although the chart is an XY chart. The settings of kinds
    // that are not selected must survive saving too, so that switching the type back finds them.
    params->YDChart()
        ->SchoellerChart()
        ->GetSchoellerChartParams()
        ->AddClassToCollection<TYClass_SchoellerChartParam>();
    params->ChartDesign()->GetUserPolyLines()->AddClassToCollection<TYClass_UserPolyLine>();
    // A letter outside ASCII shows that both the stream and the XML keep the text's encoding.
    params->ChartDesign()->GetUserTexts()->AddClassToCollection<TYClass_UserText>()->SetText(
        QStringLiteral("Ä"));

    const QByteArray bytes = Bytes(*params);
    auto loaded = Loaded<TYClass_YDChartParams>(bytes);
    // The two checks complement each other: the comparison looks at the objects, the bytes at what
    // saving makes of them. A value changed by loading could pass one of them but hardly both.
    EXPECT_TRUE(params->Compare_ClassIdenticalWith(loaded.get()));
    EXPECT_EQ(Bytes(*loaded), bytes);

    const QString xml = params->SaveToClassXMLString();
    auto fromXML = FromXML<TYClass_YDChartParams>(xml);
    EXPECT_TRUE(params->Compare_ClassIdenticalWith(fromXML.get()));
    EXPECT_EQ(fromXML->SaveToClassXMLString(), xml);
    // These values are read through the getters, so this part does not depend on how thorough
    // Compare_ClassIdenticalWith is.
    EXPECT_EQ(fromXML->YDChart()->ChartType(), gdtXY);
    EXPECT_EQ(fromXML->DrawSeries()->Series()->SerieAt(0)->DataSource()->QueryName(), "-> Wells");
}

// What a file of another version holds: no rose child (and one it holds is
// dropped), a chart type no type has, children the layout does not know.
TEST_F(ChartDefinition, FilesOfOtherVersionsLoadWithTheDefaults)
{
    auto chart = TY_Quarvo::CreateRoot<TYClass_YDChart>();
    // A child at ident 11 and one at an ident no version declares.
    auto rose = TY_Quarvo::CreateRoot<TYClass_YDChartAxis>();
    // release() gives up the root's ownership and the new pointer passes it on to the chart, so
    // the child has one owner at a time.
    chart->SetObject(11, QuarvoPtr<TY_Quarvo>(rose.release()));
    auto unknown = TY_Quarvo::CreateRoot<TYClass_YDChartAxis>();
    chart->SetObject(40, QuarvoPtr<TY_Quarvo>(unknown.release()));
    // The raw byte is written past SetChartType, as a loaded file could bring it. The getter
    // already answers gdtUnknown before anything is saved, so the mapping happens on reading the
    // value and not in the loader.
    chart->SetPVByte(1, 77);
    EXPECT_EQ(chart->ChartType(), gdtUnknown) << "a stored type no type has";
    chart->FreeObject(9);  // no grain settings stored
    const QByteArray bytes = Bytes(*chart);

    // Loading brings the set of children back to the layout: the ones at 11 and 40 go, the freed
    // one at 9 is made again. The type is not reset to the time line but stays unknown.
    auto loaded = Loaded<TYClass_YDChart>(bytes);
    EXPECT_EQ(loaded->RoseChart(), nullptr);
    EXPECT_EQ(loaded->GetObject(40), nullptr);
    EXPECT_EQ(loaded->ChartType(), gdtUnknown);
    EXPECT_EQ(loaded->KindChild(loaded->ChartType()), nullptr);
    ASSERT_NE(loaded->GrainChart(), nullptr) << "a missing kind is made with its defaults";
    // The logarithmic X axis is a default of the grain chart, so finding it here proves that the
    // added child was initialised and not just created.
    EXPECT_TRUE(loaded->GrainChart()->XAxis()->GetAxisParams()->LogScale());
    // Ident 9 was missing from the stream and had to be added, yet it stands between 8 and 10 and
    // not at the end.
    EXPECT_EQ(IdentsOf(*loaded), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13, 14, 15, 16}))
        << "in the layout's order";
    // The class XML form reads the same way.
    auto fromXML = FromXML<TYClass_YDChart>(chart->SaveToClassXMLString());
    EXPECT_EQ(fromXML->RoseChart(), nullptr);
    EXPECT_EQ(fromXML->ChartType(), gdtUnknown);
}

TEST_F(ChartDefinition, PredicatesOfXYCharts)
{
    struct Case {
        const char* Name;
        TCTO_DiagrammTyp Type;
        const char* X;
        const char* Y;
        bool Categories;
        const char* Distance;
        // The expected answers of the four predicates. IsBasedOnQuarvoObjectChart has no column,
        // because it must equal DataSeq or Dynamic in each case.
        bool DataSeq, Dynamic, Cat, CatDistance;
    };
    // A data sequence needs both axes: with one on X and "$WAS:CA$" on Y the answer is false. The
    // last case sets sequences, categories and a distance at once but on a grain chart, so the
    // type alone has to turn all the predicates off.
    const Case cases[] = {
        {"two data sequences", gdtXY, "$>DS:Temp$", "$>DS:Cond$", false, "", true, false, false, false},
        {"a data sequence on one side only", gdtXY, "$>DS:Temp$", "$WAS:CA$", false, "", false, false, false,
         false},
        {"dynamic data", gdtXY, "$>DYM:A$", "$>DYM:B$", false, "", false, true, false, false},
        {"categories", gdtXY, "", "$WAS:CA$", true, "", false, false, true, false},
        {"categories with distances", gdtXY, "", "$WAS:CA$", true, "$WAS:D$", false, false, true, true},
        {"not an XY chart", gdtGrain, "$>DS:Temp$", "$>DS:Cond$", true, "x", false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        auto chart = TY_Quarvo::CreateRoot<TYClass_YDChart>();
        chart->SetChartType(c.Type);
        // The XY child is there whatever the chart type, so the grain case can fill the same axes
        // as the others. The predicates must not be misled by such left-over settings.
        TYClass_YDChartParameter* x = chart->XYChart()->XAxis()->GetChartParameter();
        x->SetFormula(QString::fromUtf8(c.X));
        x->SetRecordsBuildXCategories(c.Categories);
        x->SetDistanceFormula(QString::fromUtf8(c.Distance));
        chart->XYChart()->YAxis()->GetChartParameter()->SetFormula(QString::fromUtf8(c.Y));
        EXPECT_EQ(chart->IsDataSeqXYChart(), c.DataSeq);
        EXPECT_EQ(chart->IsDynamicMeasurementDataXYChart(), c.Dynamic);
        EXPECT_EQ(chart->IsBasedOnQuarvoObjectChart(), c.DataSeq || c.Dynamic);
        EXPECT_EQ(chart->IsXYCategoriesChart(), c.Cat);
        EXPECT_EQ(chart->IsXYCategoriesDistanceChart(), c.CatDistance);
    }
}

TEST_F(ChartDefinition, KindsWithACalculationProtocolAnswerItsHintFrame)
{
    auto params = TY_Quarvo::CreateRoot<TYClass_YDChartParams>();
    // The qualified call goes past the override to the base class and gives the frame registered
    // for the class, whatever chart type is set.
    const TY_ClassInfo& registered = params->TY_Quarvo::GetFrameClass(nullptr);
    // The counter is a quint8 and the bound is included, so kLastChartType has to stay below 255
    // or the loop would never end.
    for (quint8 t = 0; t <= kLastChartType; ++t) {
        SCOPED_TRACE(int(t));
        params->YDChart()->SetChartType(TCTO_DiagrammTyp(t));
        const bool protocol = t == gdtGeneseBbg || t == gdtPiper || t == gdtDurov || t == gdtSchoeller ||
                              t == gdtStiff || t == gdtBoxplot || t == gdtHistogram || t == gdtDurovN;
        // Class infos are compared by address, because a class is identified by its one static
        // QClass object.
        EXPECT_EQ(&params->GetFrameClass(nullptr), protocol ? &TYHint_Protokoll::QClass : &registered);
    }
    // The data source of a grain chart has its own frame.
    TYClass_YDChartDataSource* source = params->DrawSeries()->Series()->AddSerie()->DataSource();
    params->YDChart()->SetChartType(gdtGrain);
    // The source is not told of the new type; it has to find the chart from its place in the tree.
    // The same object is asked again after the change to gdtXY, which shows that the answer is not
    // kept from the first call.
    EXPECT_TRUE(source->SerieInGrainChart());
    EXPECT_EQ(&source->GetFrameClass(nullptr), &TYFrame_DataScourceGrain::QClass);
    params->YDChart()->SetChartType(gdtXY);
    EXPECT_FALSE(source->SerieInGrainChart());
    EXPECT_EQ(&source->GetFrameClass(nullptr), &source->TY_Quarvo::GetFrameClass(nullptr));
}

TEST_F(ChartDefinition, TheDataSourceTypeAndQueryOfTheEnclosingSeries)
{
    auto params = TY_Quarvo::CreateRoot<TYClass_YDChartParams>();
    EXPECT_EQ(params->GetFrameQueryName(), "") << "no chart series";
    TYClass_YDChartSerie* serie = params->DrawSeries()->Series()->AddSerie();
    serie->DataSource()->SetDataSourceType(9);
    serie->DataSource()->SetQueryName(QStringLiteral("-> Samples"));
    // A second series with another query name tells "the first" from "the last" or "any" in the
    // check that follows.
    params->DrawSeries()->Series()->AddSerie()->DataSource()->SetQueryName(QStringLiteral("second"));
    EXPECT_EQ(params->GetFrameQueryName(), "-> Samples") << "the first series'";

    // The font lies below the point label, which lies below the series, so the look-up has to
    // climb several parents. The next line starts at the series itself, which counts as its own
    // enclosing series.
    EXPECT_EQ(params->GetSerieDataSourceType(serie->PointLabel()->GetFont()), 9);
    EXPECT_EQ(params->GetSerieDataSourceType(serie), 9);
    auto timeLine = TY_Quarvo::CreateRoot<TYClass_YDTimeLineSerie>();
    timeLine->DataSource()->SetDataSourceType(1);
    // The axis hangs below a time-line series that is a root of its own and not part of params.
    // The answer 1 therefore comes from the parents of the object passed in, not from the series
    // params holds.
    auto inside = TY_Quarvo::CreateRuntime<TYClass_YDChartAxis>(timeLine.get());
    EXPECT_EQ(params->GetSerieDataSourceType(inside.get()), 1) << "the time-line series' source";
    EXPECT_EQ(params->GetSerieDataSourceType(params->ChartDesign()), 0) << "in neither";
    EXPECT_EQ(params->GetSerieDataSourceType(nullptr), 0);
}

TEST_F(ChartDefinition, SchoellerParametersRebuildTheCategoryAxis)
{
    auto params = TY_Quarvo::CreateRoot<TYClass_YDChartParams>();
    TYClass_YDChartSchoeller* schoeller = params->YDChart()->SchoellerChart();
    TYClass_ValueAxisParams* x = schoeller->GetValueAxisParamsX();
    TYClass_SchoellerChartParams* list = schoeller->GetSchoellerChartParams();
    for (int i = 0; i < 4; ++i)
        list->AddClassToCollection<TYClass_SchoellerChartParam>();
    // Both flags on: four categories from 0 to 3.
    EXPECT_EQ(x->UserBis(), 3);
    // The main divisions are the spaces between the categories, one fewer than the items: 4 items
    // give 3.
    EXPECT_EQ(x->AnzahlHaupt(), 3);

    // Deleting items of another class changes nothing.
    x->SetUserBis(42);
    // The value 42 could not come from a rebuild with four items, so finding it unchanged proves
    // that no rebuild took place for a foreign class number.
    params->AfterDeleteCollectionItem(313);
    EXPECT_EQ(x->UserBis(), 42);
    // The item is removed first and the callback follows, so that the rebuild counts the three
    // items left and sets the end to 3 - 1 = 2.
    list->FreeI(list->ParamAt(3));
    list->AfterDeleteCollectionItem(ChartClassID::SchoellerParam);
    EXPECT_EQ(x->UserBis(), 2);
}

TEST_F(ChartDefinition, SignLibrariesOfTheDesignGetTheReplacementName)
{
    auto params = TY_Quarvo::CreateRoot<TYClass_YDChartParams>();
    auto* line = params->ChartDesign()->GetUserPolyLines()->AddClassToCollection<TYClass_UserPolyLine>();
    line->SignOutLine()->Sign()->SignDefs()->SetSignTab(QStringLiteral("OLD"));
    // No library of that name is there: loading fails quietly, without an
    // element nothing is reported.
    params->LoadSgnSymTabs(QString());
    // An empty replacement name means "keep what is there". A name that is given is stored even
    // though no library can be loaded under it, as the last check shows.
    EXPECT_EQ(line->SignOutLine()->Sign()->SignDefs()->SignTab(), "OLD");
    params->LoadSgnSymTabs(QStringLiteral("QUARDEF"));
    EXPECT_EQ(line->SignOutLine()->Sign()->SignDefs()->SignTab(), "QUARDEF");
}

TEST_F(ChartDefinition, StackPercentReachesTheTimeLineAxesOnly)
{
    auto params = TY_Quarvo::CreateRoot<TYClass_YDChartParams>();
    TYClass_ValueAxisParams* left = params->YDChart()->TimeLineChart()->LeftYAxis()->AxisParams();
    TYClass_ValueAxisParams* right = params->YDChart()->TimeLineChart()->RightYAxis()->AxisParams();
    // The time-line axes exist under an XY chart as well, so this first call could reach them; it
    // must leave them alone because of the chart type.
    params->YDChart()->SetChartType(gdtXY);
    params->SetTimeLineYAxisScaleForStackPercent(false);
    EXPECT_FALSE(left->UserRange());
    params->YDChart()->SetChartType(gdtTimeLine);
    // Mind the sense of the argument: false fixes the range of both axes, the left one up to 100,
    // and true further down releases both again.
    params->SetTimeLineYAxisScaleForStackPercent(false);
    EXPECT_TRUE(left->UserRange());
    EXPECT_EQ(left->UserBis(), 100);
    EXPECT_TRUE(right->UserRange());
    params->SetTimeLineYAxisScaleForStackPercent(true);
    EXPECT_FALSE(left->UserRange());
    EXPECT_FALSE(right->UserRange());
}

}  // namespace
