// The chart element's time lines: the data pass over the persistent
// time-line series through the real measurement builder and through a
// builder of the test's, the regressions' time ranges given back, the
// aggregation's problem entry, the final calculation with the union of the
// series and the shown fixed lines, and the legend items.
#include "data/tables/table/TY_Table.h"
#include "graphics/charts/element/TYClass_DrawGDChart.h"
#include "graphics/charts/mesdata/MesdataTestSupport_test.h"
#include "graphics/charts/mesdata/Quarvo_TimeLinePoints.h"
#include "graphics/charts/model/TYClass_TimeLineSourceLink.h"
#include "graphics/charts/model/TYClass_YDChartPointLabel.h"
#include "graphics/charts/model/TYClass_YDChartTemplate.h"
#include "graphics/charts/model/TYClass_YDTimeAxisRange.h"
#include "graphics/charts/model/TYClass_YDTimeLineChart.h"
#include "graphics/charts/model/TYClass_YDTimeLineRegression.h"
#include "graphics/charts/model/TYClass_YDTimeLineSerie.h"
#include "graphics/charts/model/TYClass_YDTimeLineSpecial.h"
#include "graphics/document/element/testsupport/GraphicElementTestSupport.h"
#include "graphics/logs/TYClass_LegendMacros.h"
#include "graphics/logs/TYClass_ValueAxisParams.h"
#include "model/objects/TY_QuarvoObjectsCache.h"

#include <map>

namespace chart_time_lines {

// A multi-object frame (class 321) of the test's objects.
class TYTestTimeLine_MFrame : public TYTest_Frame {
    QUARVO_CLASS(TYTestTimeLine_MFrame, TYTest_Frame)
    TYClass_LoadedQuarvoObject* DATA_GetObject(qint32 ObjectIndex) const override
    {
        return ObjectIndex >= 0 && ObjectIndex < qint32(Objects.size()) ? Objects[size_t(ObjectIndex)].get()
                                                                        : nullptr;
    }
    void DATA_GetFrameObjectInfo(qint32 ObjectIndex, quint8& Kind, QString& MesPointID,
                                 QString& ObjectID) const override
    {
        TYTest_Frame::DATA_GetFrameObjectInfo(ObjectIndex, Kind, MesPointID, ObjectID);
        if (!MesPoint.isEmpty()) MesPointID = MesPoint;
    }
    std::vector<QuarvoPtr<TYClass_LoadedQuarvoObject>> Objects;
    QString MesPoint;
};
QUARVO_CLASS_IMPL(TYTestTimeLine_MFrame)

double Day(int ADay)
{
    return DateTimeToChartTime(QDateTime(QDate(2024, 3, 1), QTime(0, 0), Qt::UTC)) + ADay;
}

// Each time-line call written down; a series gets the values the test gave
// for its frame object, one a day from 1 March 2024.
class TTimeLineFakeBuilder : public IChartSeriesBuilder {
public:
    TTimeLineFakeBuilder() { SetChartSeriesBuilder(this); }
    ~TTimeLineFakeBuilder() override { SetChartSeriesBuilder(nullptr); }
    void BuildSerie(const TChartBuildCall&) override {}
    void BuildTimeLineSerie(const TTimeLineBuildCall& Call) override
    {
        Calls.push_back({Call.FrameObject, Call.Serie->UserCaption(), Call.Request->UseSerieTimeRange,
                         Call.Request->SerieTimeStart, Call.Request->INVID});
        const std::vector<QString>& values = Values[Call.FrameObject];
        for (std::size_t i = 0; i < values.size(); ++i) {
            TYClass_Record* r = Call.Result->AppendRecord();
            r->SetValue(0, TimeLineExactText(Day(int(i))));
            r->SetValue(1, values[i]);
        }
        if (Call.Request->LegendMacros->Count() > 0)
            Call.Request->LegendMacros->MacroAt(0)->LegendText =
                Call.Serie->UserCaption() + QStringLiteral(" text");
    }
    struct TCall {
        qint32 Object;
        QString Serie;
        bool UseTimeRange;
        double Start;
        QString INVID;
    };
    std::vector<TCall> Calls;
    std::map<qint32, std::vector<QString>> Values;
};

class ChartTimeLines : public MesdataTest {
protected:
    ChartTimeLines()
    {
        RegisterGraphicElementTestClasses();
        RegisterQuarvoClass<TYTestTimeLine_MFrame>(321);
    }
    // A time line in a frame of Count objects, each the fixture's location.
    TYClass_DrawGDChart* TimeLineInFrame(int Count)
    {
        Frame = TY_Quarvo::CreateRoot<TYTestTimeLine_MFrame>();
        Frame->Mesdata = List.get();
        Frame->MesPoint = Object().INVID_GetLocationINVID();
        for (int i = 0; i < Count; ++i) {
            Frame->Objects.push_back(TY_Quarvo::CreateRoot<TYClass_LoadedQuarvoObject>());
            Frame->Objects.back()->BorrowLoadedObject(Object());
            Frame->ObjectIDs << QStringLiteral("O%1").arg(i);
        }
        TYClass_DrawGDChart* chart = Frame->AddChild<TYClass_DrawGDChart>();
        chart->YDChart()->SetChartType(gdtTimeLine);
        chart->Basic()->SetXWide(1000);
        chart->Basic()->SetYWide(800);
        return chart;
    }
    static TYClass_YDTimeLineSeries* Series(TYClass_DrawGDChart& AChart)
    {
        return AChart.YDChartParams()->TimeLineDrawSeries()->Series();
    }
    static TYClass_YDTimeLineSerie* AddData(TYClass_DrawGDChart& AChart, const QString& ACaption,
                                            quint16 AFrameObject = 1)
    {
        TYClass_YDTimeLineSerie* s = Series(AChart)->AddSerie(ACaption, gdtlsData);
        s->DataSource()->SetDataSourceType(1);
        s->DataSource()->SetMFrameObjIndex(AFrameObject);
        s->DataSource()->SetFormula(QStringLiteral("$D1:PH$"));
        s->LegendMacros()->AddClassToCollection<TYClass_LegendMacro>()->SetMacro(
            QStringLiteral("$%MESPARAMLONG$"));
        return s;
    }
    static QStringList Column(const TYClass_YDTimeLineSerie& ASerie, int AColumn)
    {
        QStringList out;
        for (int i = 0; i < ASerie.Pictures()->GetRecordCount(); ++i)
            out << ASerie.Pictures()->GetRecord(i)->GetValue(AColumn);
        return out;
    }

    QuarvoPtr<TYTestTimeLine_MFrame> Frame;
};

TEST_F(ChartTimeLines, TheRealBuilderLoadsTheLocationsValuesAndTheFinalPassNormalisesThem)
{
    // Data types of formulas have three characters.
    Type("WSP", 0, {{"LEVEL", "N", 10, 2, "Water level", "m"}});
    List->InitalizeMeasurementDescription(*Desc, QString());
    const QString location = Object().INVID_GetLocationINVID();
    Rec(location, "WSP", "", "01.03.2024", {{"LEVEL", "6"}}, "00:00");
    Rec(location, "WSP", "", "11.03.2024", {{"LEVEL", "8"}}, "00:00");
    Rec(location, "WSP", "", "21.03.2024", {{"LEVEL", "7"}}, "00:00");
    TYClass_DrawGDChart* chart = TimeLineInFrame(1);
    TYClass_YDTimeLineSerie* s = AddData(*chart, QStringLiteral("Level"));
    s->DataSource()->SetFormula(QStringLiteral("$WSP:LEVEL$"));
    TYClass_YDTimeAxisRange* range = chart->YDChart()->TimeLineChart()->TimeAxis()->AxisRange();
    range->SetStartType(tiaxt_auto);
    range->SetEndType(tiaxt_auto);
    chart->CreateElementPictures();
    ASSERT_EQ(Column(*s, 0).size(), 3);
    EXPECT_EQ(Column(*s, 0), QStringList({"0.000000", "0.500000", "1.000000"}));
    // The values as positions on the left axis, which spans at least 6..8.
    TYClass_ValueAxisParams* left = chart->YDChart()->TimeLineChart()->LeftYAxis()->AxisParams();
    EXPECT_LE(left->GesamtMin, 6);
    EXPECT_GE(left->GesamtMax, 8);
    EXPECT_LT(left->GesamtMax, 100) << "the axis is the series', not a default";
    for (const QString& v : Column(*s, 1)) {
        bool ok = false;
        const double p = v.toDouble(&ok);
        EXPECT_TRUE(ok && p >= 0 && p <= 1) << v.toStdString();
    }
    EXPECT_EQ(s->LegendMacros()->GetMasterLegendText(), "Water level") << "the macro filled from the field";
    ASSERT_NE(chart->LEGEND_GetItems(), nullptr);
    ASSERT_EQ(chart->LEGEND_GetItems()->Count(), 1);
    EXPECT_EQ(chart->LEGEND_GetItems()->Item(0)->Text(), "Water level");
}

TEST_F(ChartTimeLines, EachDataSeriesLoadsFromItsFrameObjectAndRegressionRangesAreGivenBack)
{
    TTimeLineFakeBuilder builder;
    builder.Values[0] = {"1", "2"};
    builder.Values[1] = {"10", "20", "30"};
    TYClass_DrawGDChart* chart = TimeLineInFrame(2);
    TYClass_YDTimeLineSerie* first = AddData(*chart, "First");
    TYClass_YDTimeLineSerie* second = AddData(*chart, "Second", 2);
    AddData(*chart, "Missing", 3);  // no third object
    TYClass_YDTimeLineSerie* fit = Series(*chart)->AddSerie("Fit", gdtlsRegression);
    fit->TimeRange()->SetRange({true, Day(1), Day(2)});
    auto* link = fit->Regression()->RegressionSources()->AddClassToCollection<TYClass_TimeLineSourceLink>();
    link->SetSourceSeriesName("Second");
    chart->CreateElementPictures();

    ASSERT_EQ(builder.Calls.size(), 2u) << "a series without its frame object stays empty";
    EXPECT_EQ(builder.Calls[0].Object, 0);
    EXPECT_EQ(builder.Calls[1].Object, 1);
    EXPECT_FALSE(builder.Calls[0].UseTimeRange);
    EXPECT_TRUE(builder.Calls[1].UseTimeRange) << "the regression's range for its source";
    EXPECT_DOUBLE_EQ(builder.Calls[1].Start, Day(1));
    EXPECT_FALSE(second->UseRegressionTimeRange()) << "given back after the pass";
    EXPECT_EQ(Column(*first, 0).size(), 2);
    EXPECT_EQ(Column(*second, 0).size(), 3);
    EXPECT_TRUE(chart->HasPictures());
    chart->ClearElementPictures();
    EXPECT_FALSE(chart->HasPictures());
    EXPECT_FALSE(first->HasPictures());

    // A renamed frame query reaches the time-line series too.
    first->DataSource()->SetQueryName(QStringLiteral("-> Wells"));
    QStringList names;
    chart->DATA_HandleFrameQueryNames(QStringLiteral("Wells"), QStringLiteral("Springs"), &names);
    EXPECT_EQ(first->DataSource()->QueryName(), QStringLiteral("-> Springs"));
    EXPECT_TRUE(names.contains(QStringLiteral("-> Springs")));
}

TEST_F(ChartTimeLines, TheValueAxisIsTheUnionOfSeriesAndShownFixedLines)
{
    TTimeLineFakeBuilder builder;
    builder.Values[0] = {"0", "100"};
    TYClass_DrawGDChart* chart = TimeLineInFrame(1);
    TYClass_YDTimeLineSerie* data = AddData(*chart, "Level");
    TYClass_YDTimeLineSerie* limit = Series(*chart)->AddSerie("Limit", gdtlsFixedLine);
    limit->FixedLine()->SetFixedValue(150);
    limit->LegendMacros()->AddClassToCollection<TYClass_LegendMacro>()->SetMacro("Limit $%FIXEDLINEVALUE$");
    TYClass_YDTimeLineSpecial* min = data->CalculatedLines()->AddLine();
    min->SetSLineType(tlsl_min);
    min->SetCalcTimeRange(tlslo_full);
    TYClass_ValueAxisParams* left = chart->YDChart()->TimeLineChart()->LeftYAxis()->AxisParams();

    chart->CreateElementPictures();
    EXPECT_GE(left->GesamtMax, 150) << "a shown fixed line widens its axis";
    EXPECT_LE(left->GesamtMin, 0);
    QStringList texts;
    for (int i = 0; i < chart->LEGEND_GetItems()->Count(); ++i)
        texts << chart->LEGEND_GetItems()->Item(i)->Text();
    EXPECT_EQ(texts, QStringList({"Level text", "Level text Minimum", "Limit 150"}));

    limit->FixedLine()->SetShowLine(false);
    chart->CreateElementPictures();
    EXPECT_LT(left->GesamtMax, 150) << "a hidden one does not";
    EXPECT_GE(left->GesamtMax, 100);
}

TEST_F(ChartTimeLines, AnAggregationWithoutSourcesIsAProblemAndTheRestIsBuilt)
{
    TTimeLineFakeBuilder builder;
    builder.Values[0] = {"1", "2"};
    TYClass_DrawGDChart* chart = TimeLineInFrame(1);
    TYClass_YDTimeLineSerie* data = AddData(*chart, "Level");
    TYClass_YDTimeLineSerie* sum = Series(*chart)->AddSerie("Sum", gdtlsAggregation);
    sum->Aggregation()->SourceSeries()->AddID(7);
    TYClass_YDTimeLineSerie* copy = Series(*chart)->AddSerie("Copy", gdtlsAggregation);
    copy->Aggregation()->SourceSeries()->AddID(1);
    chart->CreateElementPictures();
    EXPECT_FALSE(sum->HasPictures());
    EXPECT_EQ(Column(*copy, 0).size(), 2) << "the next aggregation is still built";
    EXPECT_TRUE(data->HasPictures());
    TYL_ProblemInfo info;
    chart->GetProblemInfo(info);
    EXPECT_TRUE(info.TheProblemStr.contains("Sum")) << info.TheProblemStr.toStdString();
}

}  // namespace chart_time_lines
