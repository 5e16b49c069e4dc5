// Old graphic documents with business charts, opened through the document's
// own loader: the chart becomes a time line with the old series, axes and
// fonts, saves in the current form and reads back the same.
#include "graphics/charts/legacy/Quarvo_LegacyChartConverter.h"

#include "core/EQuarvoError.h"
#include "core/TY_ValueLists.h"
#include "core/legacy/CTO_Charts.h"
#include "core/legacy/TSLegacyFile.h"
#include "core/testsupport/LegacyChartBytes.h"
#include "data/database/Quarvo_DatabaseClasses.h"
#include "foundation/graphics/TYClass_Font.h"
#include "foundation/graphics/TYClass_GraphicSign.h"
#include "gis/Quarvo_GisClasses.h"
#include "graphics/basic/TYClass_GraphicBasic.h"
#include "graphics/basic/TYClass_GraphicSymbol.h"
#include "graphics/basic/TYClass_Line.h"
#include "graphics/basic/TYClass_SignOutLine.h"
#include "graphics/basic/TYL_DrawOptions.h"
#include "graphics/charts/ChartsTestFixture_test.h"
#include "graphics/charts/element/TYClass_DrawGDChart.h"
#include "graphics/charts/model/TYClass_YDChart.h"
#include "graphics/charts/model/TYClass_YDChartPointLabel.h"
#include "graphics/charts/model/TYClass_YDChartTemplate.h"
#include "graphics/charts/model/TYClass_YDTimeAxisRange.h"
#include "graphics/charts/model/TYClass_YDTimeLineChart.h"
#include "graphics/charts/model/TYClass_YDTimeLineSerie.h"
#include "graphics/charts/model/TYClass_YDTimeLineSpecial.h"
#include "graphics/document/TYClass_Graphic.h"
#include "graphics/document/TYClass_GraphicGroup.h"
#include "graphics/document/TYClass_GraphicObjects.h"
#include "graphics/document/elements/TYClass_DrawText.h"
#include "graphics/document/frames/Quarvo_GraphicsFramesClasses.h"
#include "graphics/legacy/Quarvo_LegacyGraphicConverter.h"
#include "graphics/legacy/testsupport/LegacyGraphicBytes.h"
#include "graphics/logs/TYClass_ValueAxisParams.h"
#include "graphics/logs/elements/Quarvo_GraphicsLogsElementsClasses.h"
#include "graphics/logs/section/Quarvo_GraphicsLogsSectionClasses.h"
#include "graphics/logs/siteplan/Quarvo_GraphicsLogsSitePlanClasses.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

using namespace LegacyGraphicBytes;

// Each test gets a new fixture, with its own temporary directory and fresh registrations. The
// tests build an old document as bytes, write it to a file and open it through the document
// loader, so they cover the way from the stream to the finished chart and not just the conversion
// calls.
class LegacyCharts : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so no test writes files
        // without a directory.
        ASSERT_TRUE(Dir.isValid());
        AddQuarvoChartsClassRegistrationWithTheirBase();
        AddQuarvoGraphicsFramesClassRegistration();
        AddQuarvoGraphicsLogsElementsClassRegistration();
        AddQuarvoGraphicsLogsSectionClassRegistration();
        AddQuarvoGraphicsLogsSitePlanClassRegistration();
        AddQuarvoGisClassRegistration();
        AddQuarvoDatabaseClassRegistration();
        RegisterQuarvoCoreClasses();
        RegisterQuarvoClasses();
        RegisterLegacyStreamClasses();
        InstallQuarvoLegacyGraphicConverters();
        // The registration under test: through it the loader hands old chart elements to
        // ConvertLegacyChart.
        RegisterLegacyChartConverter();
    }
    void TearDown() override
    {
        // The converter registration is global and would outlast the test, so an empty function
        // takes its place here.
        RegisterLegacyElementConverter(YLOT_DrawYDChart, {});
        ClearStreamClassRegistry();
    }
    QString WriteFile(const QString& Name, const QByteArray& Bytes)
    {
        const QString path = Dir.filePath(Name);
        QFile f(path);
        // EXPECT rather than ASSERT, because ASSERT returns without a value and does not compile
        // in a function that returns one. The QFile closes when it goes out of scope, so the bytes
        // are on disk before a test opens the path.
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(Bytes);
        return path;
    }
    // The chart element of the Index-th group unit of the document.
    static TYClass_DrawGDChart* ChartOf(TYClass_Graphic& G, int Index)
    {
        // The chart is the first object inside its group. A unit that is no group gives nullptr,
        // so the tests assert on the result before they use it.
        auto* group = G.GraphicObjects()->CollectionItemClass<TYClass_GraphicGroup>(Index);
        return group ? group->GroupObjects()->CollectionItemClass<TYClass_DrawGDChart>(0) : nullptr;
    }

    ScopedClassRegistry Registry;
    TestResourceTable Texts;
    QTemporaryDir Dir;
};

// What the old time line gives, checked on the first conversion and again
// after the document was saved and read back.
void ExpectOldTimeLine(TYClass_DrawGDChart& Element)
{
    // Position and size are the numbers the first test passes to ChartUnit; they arrive through
    // PlaceLegacyElement, not through the chart conversion.
    EXPECT_EQ(Element.GetBasic()->XPos(), 30);
    EXPECT_EQ(Element.GetBasic()->YPos(), 40);
    EXPECT_EQ(Element.GetBasic()->XWide(), 500);
    EXPECT_EQ(Element.GetBasic()->YWide(), 300);
    TYClass_YDChartParams& params = *Element.YDChartParams();
    EXPECT_EQ(params.YDChart()->ChartType(), gdtTimeLine);
    TYClass_YDTimeLineSeries& series = *params.TimeLineDrawSeries()->Series();
    // Fatal, because the rows below read the series at 0 to 2. ASSERT leaves just this helper; the
    // calling test goes on.
    ASSERT_EQ(series.Count(), 3) << "the mean line is a line of its series";

    // The series, one row each (a new data source takes the filters and
    // object 1; "INDEX=0" the location, "INDEX=x" nothing).
    struct Row {
        // One expected series. The three flags at the end show the effect of the series class: a
        // line with a pointer has curve and symbols, a bar series has the bar alone.
        const char* Caption;
        TYDTimeLineSerieType Type;
        const char* Formula;
        quint8 SourceType;
        quint16 ObjIndex;
        Ttlca_axis Axis;
        Ttlca_calc Calc;
        bool Curve, Bar, Symbols;
    };
    // The formulas show three cases of SeriesFormula. The first is divided and inverted, the
    // second has a factor of 1 and so no divisor, and the third was a bare key that
    // LinkAggregations cleared after use. The sources differ too: an object index changes the
    // index and keeps the source type, while "INDEX=0" changes the type and keeps index 1.
    const Row rows[] = {
        {"Water level", gdtlsData, "$G01:WST@B0.00$ / 2.5000 * (-1)", 8, 3, tlca_aLeft, tlca_cData, true,
         false, true},
        {"Rain", gdtlsData, "$N01:NIED@B0.00$", 1, 1, tlca_aRight, tlca_CStatistic, false, true, false},
        {"Mean", gdtlsAggregation, "", 8, 1, tlca_aLeft, tlca_cData, true, false, true},
    };
    for (int i = 0; i < 3; ++i) {
        // Adds the row number to a failure message, as the checks are the same for all three rows.
        SCOPED_TRACE(i);
        const Row& r = rows[i];
        TYClass_YDTimeLineSerie& s = *series.SerieAt(i);
        EXPECT_EQ(s.UserCaption(), QString::fromLatin1(r.Caption));
        EXPECT_EQ(s.SerieType(), r.Type);
        EXPECT_EQ(s.DataSource()->Formula(), QString::fromLatin1(r.Formula));
        EXPECT_EQ(s.DataSource()->DataSourceType(), r.SourceType);
        EXPECT_EQ(s.DataSource()->INVObjIndex(), r.ObjIndex);
        EXPECT_EQ(s.Calculation()->AxisType(), r.Axis);
        EXPECT_EQ(s.Calculation()->CalcType(), r.Calc);
        EXPECT_EQ(s.Graphic()->DrawCurve(), r.Curve);
        EXPECT_EQ(s.Graphic()->DrawBar(), r.Bar);
        EXPECT_EQ(s.Graphic()->DrawSymbols(), r.Symbols);
    }
    TYClass_YDTimeLineSerie& level = *series.SerieAt(0);
    const TYClass_Line& curve = *level.Graphic()->CurveSignOutLine()->OutLine();
    // Qt::DotLine has the value 3; in the pen table it stands at old style 2.
    EXPECT_EQ(curve.Style(), 3) << "the platform's dot style";
    EXPECT_EQ(curve.Color(), 0x00FF00u);
    EXPECT_EQ(curve.Width(), 3);
    EXPECT_FALSE(curve.ExtendedPen());
    const TYClass_DataSeqSymbol& symbol = *level.Graphic()->Symbol();
    EXPECT_EQ(symbol.Symbol()->SymbolDefs()->Index(), 56) << "the circle";
    // Old sizes of 4 and 5, each times four.
    EXPECT_EQ(symbol.XWide(), 16);
    EXPECT_EQ(symbol.YWide(), 20);
    EXPECT_EQ(symbol.Symbol()->SignOutLine()->Sign()->SignDefs()->MainSign1()->Index(), 1);
    EXPECT_EQ(symbol.Symbol()->SignOutLine()->Sign()->Colors()->BackColor(), 0x123456u);
    // Fatal, because the line at index 0 is read next. It reached this series because both have
    // the same IdIndex.
    ASSERT_EQ(level.CalculatedLines()->Count(), 1);
    const TYClass_YDTimeLineSpecial& special =
        *level.CalculatedLines()->CollectionItemClass<TYClass_YDTimeLineSpecial>(0);
    EXPECT_EQ(special.SLineType(), tlsl_mean);
    // The pen of the old mean line moves to the calculated line and leaves the curve of the
    // series, checked above, as it was.
    EXPECT_EQ(special.Line()->Style(), 2) << "dashed";
    EXPECT_EQ(special.Line()->Color(), 0x0000FFu);

    TYClass_YDTimeLineSerie& rain = *series.SerieAt(1);
    // A monthly sum is the result of Aggregation 2; the range type is set in the same step.
    EXPECT_EQ(rain.Calculation()->StatisticType(), tsm_Sum);
    EXPECT_EQ(rain.Calculation()->TimeRangeType(), tiaxrt_months);
    EXPECT_EQ(rain.Graphic()->BarSignOutLine()->Sign()->SignDefs()->MainSign1()->Index(), 3) << "the cross";
    EXPECT_EQ(rain.Graphic()->BarSignOutLine()->Sign()->Colors()->BackColor(), 0xFF0000u);
    // The mean line has another IdIndex than this series, so none is attached here.
    EXPECT_EQ(rain.CalculatedLines()->Count(), 0);

    TYClass_YDTimeLineSerie& mean = *series.SerieAt(2);
    EXPECT_EQ(mean.Aggregation()->StatisticType(), tsm_Mean);
    // IDs count from 1, so this is the series at index 0. The rain series is no source, as its
    // formula does not contain the key of the aggregation.
    EXPECT_EQ(mean.Aggregation()->SourceSeries()->GetSeparatedIDs(u','), QStringLiteral("1"));

    TYClass_YDTimeLineChart& chart = *params.YDChart()->TimeLineChart();
    TYClass_YDTimeLineAxis& time = *chart.TimeAxis();
    EXPECT_EQ(time.Title(), QStringLiteral("Date"));
    // Start and end types come from the single DateAutomatic flag, so they must agree; the second
    // test checks the automatic case.
    EXPECT_EQ(time.AxisRange()->StartType(), tiaxt_absolut);
    EXPECT_EQ(time.AxisRange()->EndType(), tiaxt_absolut);
    EXPECT_EQ(double(time.AxisRange()->StartAbsolute()), 45000);
    EXPECT_EQ(double(time.AxisRange()->EndAbsolute()), 45400);
    EXPECT_EQ(time.AxisScale()->AnzahlHaupt(), 5);
    EXPECT_EQ(time.AxisScale()->AnzahlTeil(), 0);
    EXPECT_EQ(time.AxisText()->DateTimeFormat(), QStringLiteral("dd.mm.yyyy"));
    // A quarter turn in tenths of a degree.
    EXPECT_EQ(time.AxisText()->Font()->FontAngle(), 900);
    TYClass_YDTimeLineYAxis& left = *chart.LeftYAxis();
    EXPECT_EQ(left.Title(), QStringLiteral("Level"));
    EXPECT_TRUE(left.DrawAxis());
    // The range -2 to 10 is not 0 to 0, so the user range flag must be set; without it the two
    // bounds would have no effect.
    EXPECT_TRUE(left.AxisParams()->UserRange());
    EXPECT_EQ(left.AxisParams()->UserVon(), -2);
    EXPECT_EQ(left.AxisParams()->UserBis(), 10);
    EXPECT_FALSE(left.AxisParams()->LogScale());
    TYClass_YDTimeLineYAxis& right = *chart.RightYAxis();
    EXPECT_EQ(right.Title(), QStringLiteral("Rain"));
    // Visible drives both the axis and its ticks. Title and log scale are still taken from a
    // hidden axis, as the checks around these show.
    EXPECT_FALSE(right.DrawAxis());
    EXPECT_FALSE(right.DrawTicks());
    EXPECT_TRUE(right.AxisParams()->LogScale());

    TYClass_YDChartTemplate& tmpl = *params.ChartTemplate();
    const TYClass_Font& labels = *tmpl.GetLabels()->Font();
    EXPECT_EQ(labels.FontName(), QStringLiteral("Courier"));
    // A height of 16 at 96 dpi, as 16 * 72 / 96 = 12.
    EXPECT_EQ(labels.FontSize(), 12);
    EXPECT_TRUE(labels.FontBold());
    EXPECT_FALSE(labels.FontItalic()) << "a style byte of 2";
    EXPECT_TRUE(labels.FontStrikeOut());
    EXPECT_EQ(labels.FontColor(), 0x0000FFu);
    const TYClass_Font& parameters = *tmpl.GetParameters()->Font();
    EXPECT_EQ(parameters.FontName(), QStringLiteral("Times"));
    // A height of 24 gives 18 points.
    EXPECT_EQ(parameters.FontSize(), 18);
    EXPECT_TRUE(parameters.FontItalic());
    // The title font is converted with an angle of 0, whatever the angle of the labels.
    EXPECT_EQ(parameters.FontAngle(), 0);
    EXPECT_TRUE(tmpl.BackGroundOpaque());
}

TEST_F(LegacyCharts, AnOldTimeLineOpensAsATimeLineChartAndSavesAsOne)
{
    const QString path = WriteFile(QStringLiteral("chart.YGF"), LegacyDocument(1, [](TLegacyBytes& b) {
                                       ChartUnit(b, LegacyChartBytes(LegacyChartFixture()), 30, 40, 500, 300);
                                   }));
    auto g = TY_Quarvo::CreateRoot<TYClass_Graphic>();
    g->LoadFromFileExt(path);
    // The list must match exactly: one message about the old charts, and no second one for an
    // element that could not be converted.
    EXPECT_EQ(g->ExceptionStack(), (QStringList{GetResString(3438)})) << "the charts are told, none left out";
    TYClass_DrawGDChart* chart = ChartOf(*g, 0);
    ASSERT_TRUE(chart);
    {
        // The braces end this trace before the second pass, so a failure shows whether the
        // conversion or the saved file is at fault.
        SCOPED_TRACE("converted");
        ExpectOldTimeLine(*chart);
    }

    const QString saved = Dir.filePath(QStringLiteral("new.YGF"));
    g->SaveToFile(saved);
    // A new root object, so nothing the first document holds in memory can hide a value missing
    // from the file.
    auto again = TY_Quarvo::CreateRoot<TYClass_Graphic>();
    again->LoadFromFileExt(saved);
    // The saved file is in the current form, so opening it gives no message about old charts.
    EXPECT_TRUE(again->ExceptionStack().isEmpty()) << again->ExceptionStack().join(u'|').toStdString();
    TYClass_DrawGDChart* reloaded = ChartOf(*again, 0);
    ASSERT_TRUE(reloaded);
    SCOPED_TRACE("saved and read back");
    ExpectOldTimeLine(*reloaded);
}

TEST_F(LegacyCharts, OtherChartsBecomeEmptyTimeLinesAndWhatFollowsStillReads)
{
    // A plain chart, a time line and three shapes after them.
    TLegacyChartBytes plain = LegacyChartFixture();
    // The old chart is then no time line, so the cast in ConvertLegacyChart gives null and the
    // target stays an empty time line, although the fixture has series.
    plain.TimeLine = false;
    TLegacyChartBytes automatic = LegacyChartFixture();
    // Four changes to the same fixture, each aimed at one choice: the automatic time range, the
    // clear background, and the two bounds of 0 that together mean no user range.
    automatic.DateAutomatic = 1;
    automatic.BrushStyle = 1;
    automatic.LeftAxis.Minimum = 0;
    automatic.LeftAxis.Maximum = 0;
    // Two chart units and three shapes make the five units stated in the document's head.
    const QString path = WriteFile(QStringLiteral("charts.YGF"), LegacyDocument(5, [&](TLegacyBytes& b) {
                                       ChartUnit(b, LegacyChartBytes(plain));
                                       ChartUnit(b, LegacyChartBytes(automatic));
                                       ThreeShapes(b);
                                   }));
    auto g = TY_Quarvo::CreateRoot<TYClass_Graphic>();
    g->LoadFromFileExt(path);
    // Two old charts still give a single message.
    EXPECT_EQ(g->ExceptionStack(), (QStringList{GetResString(3438)}));
    ASSERT_EQ(g->GraphicObjects()->Count(), 5);

    TYClass_DrawGDChart* empty = ChartOf(*g, 0);
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->YDChartParams()->YDChart()->ChartType(), gdtTimeLine);
    // Empty but present: the element keeps its place in the document, so the units after it keep
    // their index.
    EXPECT_EQ(empty->YDChartParams()->TimeLineDrawSeries()->Series()->Count(), 0);

    TYClass_DrawGDChart* timeLine = ChartOf(*g, 1);
    ASSERT_TRUE(timeLine);
    TYClass_YDChartParams& params = *timeLine->YDChartParams();
    // The changed dates, brush and bounds have no influence on the series, so all three are still
    // there.
    EXPECT_EQ(params.TimeLineDrawSeries()->Series()->Count(), 3);
    TYClass_YDTimeAxisRange& range = *params.YDChart()->TimeLineChart()->TimeAxis()->AxisRange();
    EXPECT_EQ(range.StartType(), tiaxt_auto);
    EXPECT_EQ(range.EndType(), tiaxt_auto);
    EXPECT_FALSE(params.YDChart()->TimeLineChart()->LeftYAxis()->AxisParams()->UserRange())
        << "an old range of 0 to 0 was the automatic one";
    EXPECT_FALSE(params.ChartTemplate()->BackGroundOpaque()) << "a clear chart brush";

    // The last unit of the document. Had either chart read too many or too few bytes, this shape
    // would not be found intact at index 4.
    auto* text = g->GraphicObjects()->CollectionItemClass<TYClass_DrawText>(4);
    ASSERT_TRUE(text) << "the shapes after the charts read in the document's own layout";
    EXPECT_EQ(text->TextO()->TextParams()->Text(), QStringLiteral("Old text"));
}

TEST_F(LegacyCharts, ADamagedChartFailsTheOpeningWithTheFileNameAndLeavesTheDocument)
{
    const QByteArray chart = LegacyChartBytes(LegacyChartFixture());
    // Half of the chart's bytes, so the stream ends in the middle of the chart record.
    const QString path =
        WriteFile(QStringLiteral("damaged.YGF"),
                  LegacyDocument(1, [&](TLegacyBytes& b) { ChartUnit(b, chart.left(chart.size() / 2)); }));
    auto g = TY_Quarvo::CreateRoot<TYClass_Graphic>();
    try {
        g->LoadFromFileExt(path);
        // Reached just when the loader does not throw, which fails the test. An exception of
        // another type is not caught here and fails it as well.
        ADD_FAILURE() << "loaded";
    } catch (const EQuarvoError& e) {
        // The message has to name the file as well as the cause, so that the user can tell which
        // document is damaged.
        EXPECT_TRUE(e.Message().contains(path)) << e.Message().toStdString();
        EXPECT_TRUE(e.Message().contains(GetResString(1631))) << e.Message().toStdString();
    }
    // A failed opening must not leave part of the document behind.
    EXPECT_EQ(g->GraphicObjects()->Count(), 0);
}

TEST_F(LegacyCharts, PenBrushPointerAndFontRecords)
{
    // Pen styles by the platform's ordinals; a style beyond them keeps the line's.
    const quint8 penStyles[][2] = {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 0}, {6, 1}, {7, 9}};
    // Each row is an old style and the expected new one. Style 6, inside frame, becomes solid like
    // style 0, and 5 becomes no pen.
    for (const auto& p : penStyles) {
        TCTO_YDChartPen pen;
        pen.Style = p[0];
        // A plain cast to quint8 would turn 300 into 44, so this value shows that the width is
        // clamped first.
        pen.Width = 300;
        auto line = TY_Quarvo::CreateRoot<TYClass_Line>();
        // 9 is no value the pen table can give, so finding it again for style 7 proves that the
        // style was left alone.
        line->SetStyle(9);
        ConvertLegacyChartPen(pen, *line);
        EXPECT_EQ(line->Style(), p[1]) << int(p[0]);
        EXPECT_EQ(line->Width(), 255) << "clamped";
    }
    // Brush styles as brush signs.
    const quint8 brushes[][2] = {{0, 1}, {1, 0}, {2, 6}, {3, 7}, {4, 5}, {5, 2}, {6, 3}, {7, 4}, {8, 8}};
    for (const auto& b : brushes) {
        TCTO_YDChartBrush brush;
        brush.Style = b[0];
        brush.Color = 0xABCDEF;
        auto sign = TY_Quarvo::CreateRoot<TYClass_SignOutLine>();
        // The brush table gives 0 to 7, so 8 marks an untouched sign in the same way.
        sign->Sign()->SignDefs()->MainSign1()->SetIndex(8);
        ConvertLegacyChartBrush(brush, *sign);
        EXPECT_EQ(sign->Sign()->SignDefs()->MainSign1()->Index(), b[1]) << int(b[0]);
        EXPECT_EQ(sign->Sign()->SignDefs()->SignType(), FTYL_Brush);
        // Checked for style 8 as well: an unknown style keeps the sign but still takes the colour.
        EXPECT_EQ(sign->Sign()->Colors()->BackColor(), 0xABCDEFu);
    }
    // Pointer styles as symbols; others keep the symbol's.
    const quint16 pointers[][2] = {{0, 41}, {1, 56}, {2, 68}, {3, 69}, {4, 1},   {5, 2},
                                   {6, 3},  {7, 52}, {8, 77}, {9, 77}, {200, 77}};
    // Style 9 is filtered out by AddSerie and not by this conversion, so here it keeps the symbol
    // just as 8 and 200 do.
    for (const auto& p : pointers) {
        TCTO_YDSeriesPointer pointer;
        pointer.StyleByte = quint8(p[0]);
        // Four times 10000 is 40000, beyond a qint16; the negative height shows that the sign
        // survives the scaling.
        pointer.HorizSize = 10000;
        pointer.VertSize = -2;
        auto symbol = TY_Quarvo::CreateRoot<TYClass_DataSeqSymbol>();
        // 77 is not in the pointer table, so it shows that the symbol was kept.
        symbol->Symbol()->SymbolDefs()->SetIndex(77);
        ConvertLegacyChartPointer(pointer, *symbol);
        EXPECT_EQ(symbol->Symbol()->SymbolDefs()->Index(), p[1]) << p[0];
        EXPECT_EQ(symbol->XWide(), 32767) << "held within the size's range";
        EXPECT_EQ(symbol->YWide(), -8);
    }
    // Font angles in tenths of a degree, whatever the old angle's turn.
    const qint32 angles[][2] = {{0, 0}, {90, 900}, {-90, 2700}, {450, 900}};
    // -90 and 450 lie outside one full turn and check that the angle is brought back into 0 to
    // 3599.
    for (const auto& a : angles) {
        TCTO_YDChartFont font;
        // 13 * 72 / 96 is 9.75, so this height also checks that points are rounded and not cut off
        // to 9.
        font.Height = 13;
        auto target = TY_Quarvo::CreateRoot<TYClass_Font>();
        ConvertLegacyChartFont(font, a[0], *target);
        EXPECT_EQ(target->FontAngle(), a[1]) << a[0];
        EXPECT_EQ(target->FontSize(), 10) << "a positive height gives the same size";
    }
}

}  // namespace
