// The chart layouts a first start installs for measuring points, as the
// graphic method uses them: each layout file read back from the layout
// folder, its frame connected to Demo 2's measuring point through a
// measuring-point node as the object manager hands it over, calculated and
// drawn. The water chemistry shows all four analyses of the point and the
// newest one as the Stiff figure; the water levels show the two years of
// daily levels, the rain on its own axis, the trend and the regression's
// band and figures.
#include "app/DemoLayoutBinding_test.h"
#include "app/DemoMeasuringPointTestSupport.h"
#include "app/DemoPictureTestSupport.h"
#include "app/DemoTestSupport.h"
#include "app/Quarvo_DemoChartLayouts.h"
#include "app/Quarvo_DemoLayouts.h"

#include "data/database/IQuarvoYOMDataNode.h"
#include "data/database/TYClass_Databases.h"
#include "data/database/TYClass_ProjectParams.h"
#include "documents/model/TQuarvoDocumentServices.h"
#include "documents/model/TQuarvoDocumentStore.h"
#include "documents/model/TYClass_DocumentItem.h"
#include "documents/model/TYClass_DocumentsOfObject.h"
#include "graphics/basic/TQuarvoPainterDC.h"
#include "graphics/basic/TQuarvoRecordingDC.h"
#include "graphics/basic/testsupport/QuarvoPictureTest.h"
#include "graphics/charts/element/TYClass_DrawGDChart.h"
#include "graphics/charts/mesdata/Quarvo_ChartColumns.h"
#include "graphics/charts/model/TYClass_TimeLineSourceLink.h"
#include "graphics/charts/model/TYClass_YDChart.h"
#include "graphics/charts/model/TYClass_YDChartPointLabel.h"
#include "graphics/charts/model/TYClass_YDChartSeries.h"
#include "graphics/charts/model/TYClass_YDChartStiff.h"
#include "graphics/charts/model/TYClass_YDTimeAxisRange.h"
#include "graphics/charts/model/TYClass_YDTimeLineChart.h"
#include "graphics/charts/model/TYClass_YDTimeLineRegression.h"
#include "graphics/charts/model/TYClass_YDTimeLineSerie.h"
#include "graphics/charts/model/TYClass_YDTimeLineSpecial.h"
#include "graphics/charts/numeric/TYClass_CurveVisualResult.h"
#include "graphics/document/TYClass_Graphic.h"
#include "graphics/document/frames/TYClass_ObjectFrames.h"
#include "graphics/document/layoutlists/TYClass_LayoutList.h"
#include "graphics/logs/TYClass_ValueAxisParams.h"
#include "graphics/quickview/TYClass_QVCClasses.h"
#include "model/objects/TY_QuarvoObjectsCache.h"
#include "model/objects/access/TY_DBData_Object.h"
#include "ui/charts/frames/timeline/FRM_TimeLineSourceLink.h"
#include "ui/charts/frames/timeline/FRM_YDTimeLineGraphic.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/edits/TQuarvoSpinEdit.h"
#include "ui/measurements/import/QuarvoCheckGraphics.h"

#include <QBuffer>
#include <QLineEdit>
#include <QSet>
#include <QTest>

#include <gtest/gtest.h>

namespace DemoChartLayoutsTest {

using DemoPicture::SaveScreenshot;

class DemoChartLayouts : public DemoLayoutBindingTest {
protected:
    // The installed layout with Demo 2's measuring point connected to its
    // frame and calculated.
    void BindLayout(const QString& AFile)
    {
        BindLayoutToDemo2(AFile, Point);
        if (HasFatalFailure()) return;
        ASSERT_EQ(Frame->FrameParams()->INVID(), Point) << "the frame shows the measuring point";
    }
    TYClass_DrawGDChart* Chart(const QString& AName) const
    {
        for (TYClass_GraphicElementar* e : Doc->GraphicObjects()->AllElements())
            if (auto* c = QuarvoCast<TYClass_DrawGDChart>(e))
                if (c->GetBasic()->ElementName() == AName) return c;
        return nullptr;
    }
    // The page drawn on the recording device: every text written.
    QStringList DrawnTexts(qint32 AWide, qint32 AHigh) const
    {
        TQuarvoRecordingDC dc(YLDT_Printer, 100);
        TYL_DrawOptions options;
        options.OutDest = YLDT_Printer;
        Doc->GraphicObjects()->DrawAll(&dc, nullptr, options, World(AWide, AHigh, 100));
        QStringList texts;
        for (const TQuarvoDCRecord& r : dc.Records())
            if (r.Operation == QStringLiteral("TextOut")) texts << r.Text;
        return texts;
    }
    QImage Picture(qint32 AWide, qint32 AHigh, int ADpi) const
    {
        const QSize pixels(int(std::lround(AWide / 254.0 * ADpi)), int(std::lround(AHigh / 254.0 * ADpi)));
        TQuarvoImageDC dc(pixels, ADpi, YLDT_Printer);
        TYL_DrawOptions options;
        options.OutDest = YLDT_Printer;
        Doc->GraphicObjects()->DrawAll(&dc, nullptr, options, World(AWide, AHigh, ADpi));
        return dc.Finish();
    }
    static TWO_System World(qint32 AWide, qint32 AHigh, int ADpi)
    {
        const int w = int(std::lround(AWide / 254.0 * ADpi)), h = int(std::lround(AHigh / 254.0 * ADpi));
        return TWO_System(0, AHigh, AWide, 0, 0, h, w, 0, false, UnFit);
    }
};

// The layout list of the first start offers both chart layouts beside the
// borehole log.
TEST_F(DemoChartLayouts, TheLayoutListHoldsTheChartLayouts)
{
    auto list = TY_Quarvo::CreateRoot<TYClass_LayoutList>();
    list->LoadFromFile(Start->Folder() + QStringLiteral("LAYOUTS/") + QuarvoLayoutListFile);
    QStringList names;
    for (int i = 0; i < list->LayoutCount(); ++i)
        names << list->LayoutAt(i)->Description();
    EXPECT_TRUE(names.contains(QStringLiteral("Water chemistry"))) << names.join(',').toStdString();
    EXPECT_TRUE(names.contains(QStringLiteral("Water levels"))) << names.join(',').toStdString();
}

// Piper, Durov and Schoeller carry the point's four analyses, the Stiff
// figure its newest one, one row per ion pair; the legend names the series.
TEST_F(DemoChartLayouts, WaterChemistryShowsTheFourAnalysesAndTheNewestAsStiff)
{
    BindLayout(QuarvoWaterChemistryLayoutFile);
    for (const QString& name :
         {QuarvoWaterPiperChartName, QuarvoWaterDurovChartName, QuarvoWaterSchoellerChartName}) {
        SCOPED_TRACE(name.toStdString());
        TYClass_DrawGDChart* chart = Chart(name);
        ASSERT_NE(chart, nullptr);
        TYClass_YDChartSeries* series = chart->YDChartParams()->DrawSeries()->Series();
        ASSERT_EQ(series->Count(), 1);
        EXPECT_EQ(series->SerieAt(0)->Pictures()->GetRecordCount(), 4);
    }
    TYClass_DrawGDChart* stiff = Chart(QuarvoWaterStiffChartName);
    ASSERT_NE(stiff, nullptr);
    // The rows are Na | Cl, Ca | HCO3, Mg | SO4, each side normalised onto its
    // axis: the differences between the rows keep the analysis's ratios.
    const QuarvoPtr<TYClass_Table> stored =
        StoredRows(QuarvoDemoWaterAnalysisType, QStringLiteral("NA, CA, MG, CL, HCO3, SO4"));
    ASSERT_EQ(stored->GetRecordCount(), 4);
    const TYClass_Table* sides[] = {stiff->YDChart()->StiffChart()->ResultTableLeft(),
                                    stiff->YDChart()->StiffChart()->ResultTableRight()};
    for (int side = 0; side < 2; ++side) {
        SCOPED_TRACE(side);
        ASSERT_EQ(sides[side]->GetRecordCount(), 3);
        const auto drawn = [&](int Row) {
            return sides[side]->GetRecord(Row)->GetValue(ChartColumn::StiffValue).toDouble();
        };
        int matching = -1;
        for (int a = 0; a < stored->GetRecordCount(); ++a) {
            const auto value = [&](int Row) {
                return stored->GetRecord(a)->GetValue(side * 3 + Row).toDouble();
            };
            const double expected = (value(1) - value(0)) / (value(2) - value(0));
            if (std::abs((drawn(1) - drawn(0)) / (drawn(2) - drawn(0)) - expected) < 1e-6) matching = a;
        }
        EXPECT_EQ(matching, 3) << "the newest analysis";
    }
    EXPECT_TRUE(DrawnTexts(2100, 2970).contains(QStringLiteral("Water analyses")));
    SaveScreenshot(Picture(2100, 2970, 100), QStringLiteral("chart-demo-water-chemistry-page"));
}

// The Piper chart of the four analyses drawn at 300 dpi: the three points
// of seawater and of the synthetic water lie within a pixel (along each
// axis) of the device points of their published positions, worked out
// apart from the calculator.
TEST_F(DemoChartLayouts, ThePiperPointsLieWhereTheReferencePositionsAre)
{
    BindLayout(QuarvoWaterChemistryLayoutFile);
    TYClass_DrawGDChart* piper = Chart(QuarvoWaterPiperChartName);
    ASSERT_NE(piper, nullptr);
    constexpr int kDpi = 300;
    const TWO_System page = World(2100, 2970, kDpi);
    TQuarvoRecordingDC dc(YLDT_Printer, kDpi);
    TYL_DrawOptions options;
    options.OutDest = YLDT_Printer;
    piper->IntDrawToDevice(&dc, nullptr, page, options);
    const std::unique_ptr<TWO_System> w = piper->CreateChartWorld(page);
    ASSERT_TRUE(w);
    std::vector<QPointF> centres;
    for (const TQuarvoDCRecord& r : dc.Records())
        if (r.Operation == QStringLiteral("Ellipse"))
            centres.emplace_back((r.Values[0] + r.Values[2]) / 2.0, (r.Values[1] + r.Values[3]) / 2.0);
    ASSERT_FALSE(centres.empty());

    const struct {
        const char* Name;
        std::vector<QPointF> Points;
    } waters[] = {
        {"seawater", {{-0.1417, 0.1526}, {0.9696, 0.0805}, {0.3931, 1.0644}}},
        {"synthetic", {{-0.645, 0.2165}, {0.395, 0.2165}, {-0.125, 1.102532}}},
    };
    for (const auto& water : waters)
        for (const QPointF& at : water.Points) {
            SCOPED_TRACE(water.Name);
            const QPointF device((at.x() - w->WorldX1) / w->WorldXS + w->WorldVX1,
                                 (at.y() - w->WorldY1) / w->WorldYS + w->WorldVY1);
            double nearest = 1e9;
            for (const QPointF& c : centres)
                nearest =
                    std::min(nearest, std::max(std::abs(c.x() - device.x()), std::abs(c.y() - device.y())));
            EXPECT_LE(nearest, 1.0) << at.x() << ", " << at.y();
        }
}

// "Check measurements" over the water levels: the layout, bound to Demo 2's
// measuring point and given an event on the regression's bands, stored as a
// graphic document of the point; the check's graphics side lists it, loads
// it, offers its regression with the level as master and the rain as factor,
// and its calculation raises the event for each level it checks. The demo's
// levels follow the season and stay inside the 95 % band: the event is the
// one of acceptable values.
TEST_F(DemoChartLayouts, TheCheckOfMeasurementsRunsTheStoredRegressionOfTheMeasuringPoint)
{
    BindLayout(QuarvoWaterLevelsLayoutFile);
    TYClass_DrawGDChart* chart = Chart(QuarvoWaterLevelChartName);
    ASSERT_NE(chart, nullptr);
    TYClass_YDTimeLineSerie* fit = chart->YDChartParams()->TimeLineDrawSeries()->Series()->SerieAt(2);
    ASSERT_NE(fit, nullptr);
    ASSERT_EQ(fit->SerieType(), gdtlsRegression);
    TYClass_CurveVisualResults* bands = fit->Regression()->CurveVisualResults();
    ASSERT_GT(bands->Count(), 0);
    for (int i = 0; i < bands->Count(); ++i) {
        auto* event =
            bands->ResultAt(i)->MesValueEvents()->AddClassToCollection<TYClass_RegressionMesValueEvent>();
        event->SetEventTrigger(mvet_OnGoodValue);
        event->SetEventDestDataType(QuarvoDemoWaterLevelType);
        auto* action = event->EventFieldActions()->AddClassToCollection<TYClass_EventFieldAction>();
        action->SetEventDestField(QStringLiteral("REMARK"));
        action->SetEventValue(QStringLiteral("outlier"));
    }
    TQuarvoStream stream;
    Doc->SaveQuarvoClassToStream(stream);

    const bool installed = QuarvoDatabaseServices<IQuarvoDocumentServices>() != nullptr;
    TQuarvoDocumentServices services;
    if (!installed) RegisterQuarvoDatabaseServices<IQuarvoDocumentServices>(&services);
    struct TUninstall {
        bool Installed;
        ~TUninstall()
        {
            if (!Installed) RegisterQuarvoDatabaseServices<IQuarvoDocumentServices>(nullptr);
        }
    } uninstall{installed};
    const QString project = Node->Project->PrjID();
    TQuarvoDocumentStore store(*Db);
    store.CheckOrCreateTables();
    auto set = TY_Quarvo::CreateRoot<TYClass_DocumentsOfObject>();
    set->LinkType = AdcTet_InvId;
    set->PRJID = project;
    set->INVID = Point;
    store.ReadDocumentsOfObject(*set, nullptr, nullptr);
    std::vector<TADCNewDocument> documents(1);
    documents[0].Item = TY_Quarvo::CreateRoot<TYClass_DocumentItem>();
    documents[0].Item->SetADC_NAME(QStringLiteral("Level check"));
    documents[0].Item->SetADC_TYPE(QStringLiteral("YGF"));
    documents[0].Item->SetADC_DATETIME(46000.5);
    documents[0].Item->SetData(stream.Bytes());
    ASSERT_EQ(store.AddDocuments(*set, documents).size(), 1);

    TQuarvoCheckGraphics graphics;
    EXPECT_EQ(graphics.GraphicNames(*Db, project, Point), QStringList{QStringLiteral("Level check")});
    EXPECT_THROW(graphics.LoadGraphic(*Db, project, Point, QStringLiteral("Nothing"), Node.get()),
                 EQuarvoError);
    std::unique_ptr<IQuarvoCheckGraphic> graphic =
        graphics.LoadGraphic(*Db, project, Point, QStringLiteral("Level check"), Node.get());
    ASSERT_NE(graphic, nullptr);
    ASSERT_EQ(graphic->SeriesNames(), QStringList{fit->UserCaption()});
    EXPECT_EQ(graphic->SeriesKind(0), TCheckSeriesKind::Regression);
    TCheckSourceInfo master;
    QList<TCheckSourceInfo> factors;
    ASSERT_TRUE(graphic->SelectSeries(0, master, factors));
    EXPECT_TRUE(master.Found) << master.Problem.toStdString();
    EXPECT_EQ(master.INVID, Point);
    EXPECT_EQ(CheckParameterDataType(master.ParameterText), QuarvoDemoWaterLevelType)
        << master.ParameterText.toStdString();
    EXPECT_EQ(factors.size(), 1) << "the rain";

    int checked = 0;
    QSet<qint64> samples;
    TCheckEventSinks sinks;
    sinks.OnCheck = [&](const TCheckEvent& E) {
        ++checked;
        samples.insert(E.RecordID);
        EXPECT_EQ(E.CheckState, 2) << "an acceptable value";
        EXPECT_EQ(E.DataTypeDesc, QuarvoDemoWaterLevelType);
        EXPECT_EQ(E.Settings, (QList<std::pair<QString, QString>>{
                                  {QStringLiteral("REMARK"), QStringLiteral("outlier")}}));
    };
    graphic->Calculate(sinks);
    EXPECT_GT(checked, 700) << "the daily levels of two years, but those the regression lacks rain for";
    EXPECT_LE(checked, 731);
    EXPECT_EQ(samples.size(), checked) << "each event names its own sample";
    EXPECT_FALSE(samples.contains(0));
    EXPECT_FALSE(samples.contains(-1));
}

// The level curve has every daily level, the rain its own series on the
// right axis, mean and trend have their values, and the regression on the
// day-before rain wrote its curve and draws "R² = " into the chart.
TEST_F(DemoChartLayouts, WaterLevelsShowLevelsRainTrendAndTheRegression)
{
    BindLayout(QuarvoWaterLevelsLayoutFile);
    TYClass_DrawGDChart* chart = Chart(QuarvoWaterLevelChartName);
    ASSERT_NE(chart, nullptr);
    TYClass_YDTimeLineSeries* series = chart->YDChartParams()->TimeLineDrawSeries()->Series();
    ASSERT_EQ(series->Count(), 3);
    TYClass_YDTimeLineSerie* level = series->SerieAt(0);
    TYClass_YDTimeLineSerie* rain = series->SerieAt(1);
    TYClass_YDTimeLineSerie* fit = series->SerieAt(2);
    EXPECT_EQ(level->Pictures()->GetRecordCount(), 731);
    EXPECT_EQ(rain->Pictures()->GetRecordCount(),
              StoredRows(QuarvoDemoRainType, QStringLiteral("RAIN"))->GetRecordCount());
    EXPECT_GT(rain->Pictures()->GetRecordCount(), 0);
    EXPECT_EQ(rain->Calculation()->AxisType(), tlca_aRight);
    TYClass_YDTimeLineSpecials* lines = level->CalculatedLines();
    EXPECT_TRUE(lines->LineAt(0)->LineValue(level->FullStatisticResults(), level->RangeStatisticResults()))
        << "the mean";
    ASSERT_NE(lines->LineAt(1)->CalcResultPictures(), nullptr);
    EXPECT_GT(lines->LineAt(1)->CalcResultPictures()->GetRecordCount(), 1) << "the trend curve";
    EXPECT_GT(fit->Pictures()->GetRecordCount(), 0) << "the predicted curve";
    EXPECT_FALSE(fit->Regression()->RSquare().isEmpty());
    const QStringList texts = DrawnTexts(2970, 2100);
    EXPECT_FALSE(texts.filter(QStringLiteral("R² = ")).isEmpty()) << texts.join('|').toStdString();
    EXPECT_FALSE(texts.filter(QStringLiteral("2025")).isEmpty()) << "the year labels";
    SaveScreenshot(Picture(2970, 2100, 100), QStringLiteral("chart-demo-water-levels"));

    // Printed into a PDF: poppler reads the year labels and the figure.
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        TQuarvoPdfDC dc(pdf, QSizeF(297, 210), 300);
        TYL_DrawOptions options;
        options.OutDest = YLDT_Printer;
        Doc->GraphicObjects()->DrawAll(&dc, nullptr, options, World(2970, 2100, 300));
        dc.Finish();
    }
    QString reason;
    const QString printed = PictureTest::PdfText(pdf.data(), reason);
    ASSERT_FALSE(printed.isNull()) << reason.toStdString();
    for (const char* year : {"2024", "2025"})
        EXPECT_TRUE(printed.contains(QString::fromLatin1(year))) << year;
    EXPECT_TRUE(printed.contains(QStringLiteral("R² = "))) << printed.toStdString();
}

// The water levels under a quick view whose time range is set to 2024
// only: the chart takes the range, recalculates, and its time axis runs
// from 1 January to 31 December 2024; the page changes only inside the
// chart.
TEST_F(DemoChartLayouts, AQuickViewTimeRangeRecalculatesTheWaterLevelsChart)
{
    BindLayout(QuarvoWaterLevelsLayoutFile);
    TYClass_DrawGDChart* chart = Chart(QuarvoWaterLevelChartName);
    ASSERT_NE(chart, nullptr);
    const QImage before = Picture(2970, 2100, 100);

    auto range = TY_Quarvo::CreateRoot<TYClass_QVC_TimeLineAxisRange>();
    ASSERT_EQ(chart->QView_IAmQVClassHandler(range.get()), chart);
    EXPECT_TRUE(chart->QView_PrepareConfigClass(range.get()));
    const double start = DateTimeToChartTime(QDateTime(QDate(2024, 1, 1), QTime(0, 0)));
    const double end = DateTimeToChartTime(QDateTime(QDate(2024, 12, 31), QTime(0, 0)));
    range->SetStartAbsolute(start);
    range->SetEndAbsolute(end);
    chart->QView_DoPropChange(range.get());
    // The axis takes its final range when it is drawn.
    const QImage after = Picture(2970, 2100, 100);
    const TYClass_YDTimeLineAxis* axis = chart->YDChart()->TimeLineChart()->TimeAxis();
    EXPECT_DOUBLE_EQ(axis->StartValue, start);
    EXPECT_DOUBLE_EQ(axis->EndValue, end);
    ASSERT_EQ(after.size(), before.size());
    // Every changed pixel lies inside the chart element's rectangle.
    const TYClass_GraphicBasic* basic = chart->GetBasic();
    const auto px = [](qint32 V) { return int(std::lround(V / 254.0 * 100)); };
    const QRect inside(
        QPoint(px(basic->XPos()) - 2, px(basic->YPos()) - 2),
        QPoint(px(basic->XPos() + basic->XWide()) + 2, px(basic->YPos() + basic->YWide()) + 2));
    int changed = 0, outside = 0;
    const QImage a = before.convertToFormat(QImage::Format_RGB32),
                 b = after.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) {
                ++changed;
                if (!inside.contains(x, y)) ++outside;
            }
    EXPECT_GT(changed, 0);
    EXPECT_EQ(outside, 0) << "of " << changed << " changed pixels";
    SaveScreenshot(after, QStringLiteral("chart-timeline-quickview"));
    EXPECT_PICTURE(
        after, QStringLiteral(QUARVO_TESTDATA "/pictures"), QStringLiteral("chart-timeline-quickview"),
        PictureTest::kTextTolerance,
        QStringLiteral("DemoChartLayouts.AQuickViewTimeRangeRecalculatesTheWaterLevelsChart: the "
                       "first start's \"Water levels\" layout bound to Demo 2's measuring point, its "
                       "time line given the quick view's time range 1 January to 31 December 2024, "
                       "the A4 landscape page drawn for the printer into TQuarvoImageDC at 100 dpi"));
}

// The frames on the water levels of Demo 2: the level series stacked to
// 100 % puts both value axes on 0 to 100 % for the next drawing, and back
// to real values gives them their scales again; another time shift of the
// rain link changes the regression's "R² = " written into the chart.
TEST_F(DemoChartLayouts, StackingTheLevelToPercentSwitchesBothAxesAndBack)
{
    BindLayout(QuarvoWaterLevelsLayoutFile);
    TYClass_DrawGDChart* chart = Chart(QuarvoWaterLevelChartName);
    ASSERT_NE(chart, nullptr);
    TYClass_YDTimeLineSeries* series = chart->YDChartParams()->TimeLineDrawSeries()->Series();
    TYClass_YDTimeLineChart* timeLine = chart->YDChart()->TimeLineChart();
    std::vector<TYClass_ValueAxisParams*> axes;
    for (TYClass_YDTimeLineYAxis* axis : {timeLine->LeftYAxis(), timeLine->RightYAxis()}) {
        axis->AxisParams()->SetDrawAxis(true);
        axes.push_back(axis->AxisParams());
    }
    std::vector<QuarvoPtr<TY_Quarvo>> before;
    for (TYClass_ValueAxisParams* p : axes)
        before.push_back(p->CreateRootClassCopy());
    TYClass_YDTimeLineStackGraphic* stack = series->SerieAt(0)->StackGraphic();
    stack->SetDrawStack(true);
    stack->SetStackGraphicType(ydtsStack);
    const auto click = [](QAbstractButton* B) {
        QTest::mouseClick(B, Qt::LeftButton, {}, QPoint(6, B->height() / 2));
    };
    {
        TYFRM_YDTimeLineStackGraphic frame;
        frame.SetPropertyClassObject(stack, nullptr);
        frame.SetupEdits();
        frame.show();
        click(frame.RdB_Percent);
        EXPECT_EQ(stack->StackGraphicType(), ydtsPercent);
        chart->PropertyChangeCalcDrawPictDC();
        for (TYClass_ValueAxisParams* p : axes) {
            EXPECT_TRUE(p->UserRange());
            EXPECT_EQ(p->UserVon(), 0);
            EXPECT_EQ(p->UserBis(), 100);
        }
        SaveScreenshot(Picture(2970, 2100, 100), QStringLiteral("chart-frames-timeline-demo-percent"));
        click(frame.RdB_Stack);
        chart->PropertyChangeCalcDrawPictDC();
        for (size_t i = 0; i < axes.size(); ++i)
            EXPECT_TRUE(axes[i]->Compare_ClassIdenticalWith(before[i].get())) << i;
    }
}

TEST_F(DemoChartLayouts, ATimeShiftOfTheRainLinkChangesTheRSquareOfTheWaterLevels)
{
    BindLayout(QuarvoWaterLevelsLayoutFile);
    TYClass_DrawGDChart* chart = Chart(QuarvoWaterLevelChartName);
    ASSERT_NE(chart, nullptr);
    TYClass_YDTimeLineSeries* series = chart->YDChartParams()->TimeLineDrawSeries()->Series();
    const auto rSquare = [&] {
        const QStringList texts = DrawnTexts(2970, 2100).filter(QStringLiteral("R² = "));
        return texts.isEmpty() ? QString() : texts.first();
    };
    const QString dayBefore = rSquare();
    ASSERT_FALSE(dayBefore.isEmpty());
    TYClass_TimeLineSourceLink* link = series->SerieAt(2)->Regression()->RegressionSources()->LinkAt(0);
    TYFRM_TimeLineSourceLink frame;
    frame.SetPropertyClassObject(link, nullptr);
    frame.SetupEdits();
    frame.show();
    frame.TimeShiftValue->findChild<QLineEdit*>()->setText(QStringLiteral("20"));
    EXPECT_EQ(link->TimeShift(), 20);
    chart->PropertyChangeCalcDrawPictDC();
    const QString later = rSquare();
    EXPECT_FALSE(later.isEmpty());
    EXPECT_NE(later, dayBefore);
}

}  // namespace DemoChartLayoutsTest
