// The time axis of a time-line chart: the calendar step it picks for a
// span, the tick dates and labels by the calendar, the marks along the
// axis (linear, mirrored, logarithmic) and what it draws on a recording
// device.
#include "foundation/graphics/TYClass_Font.h"
#include "foundation/helpers/Quarvo_Dates.h"
#include "foundation/helpers/Quarvo_Numbers.h"
#include "graphics/basic/TQuarvoPainterDC.h"
#include "graphics/basic/TQuarvoRecordingDC.h"
#include "graphics/basic/testsupport/QuarvoPictureTest.h"
#include "graphics/charts/ChartsTestFixture_test.h"
#include "graphics/charts/model/TYClass_YDTimeAxisRange.h"
#include "graphics/charts/model/TYClass_YDTimeLineChart.h"
#include "graphics/document/elements/TYClass_LinkMapItems.h"
#include "graphics/document/elements/TYClass_YLConditionLinks.h"
#include "graphics/document/elements/TYClass_YLLink.h"

#include <QImage>
#include <QPainter>

#include <cmath>

namespace time_line_axis {

using TimeLineAxis = ChartsTest;

double At(int Y, int M, int D, int H = 0, int Min = 0)
{
    return DateTimeToChartTime(QDateTime(QDate(Y, M, D), QTime(H, Min), Qt::UTC));
}

QString Text(double Days)
{
    return ChartTimeToDateTime(Days).toString(QStringLiteral("yyyy-MM-dd hh:mm"));
}

// An axis from Start to End by absolute rules.
QuarvoPtr<TYClass_YDTimeLineAxis> AxisOf(double Start, double End, int Haupt, int Teil = 1)
{
    auto axis = TY_Quarvo::CreateRoot<TYClass_YDTimeLineAxis>();
    TYClass_YDTimeAxisRange* range = axis->AxisRange();
    range->SetStartType(tiaxt_absolut);
    range->SetEndType(tiaxt_absolut);
    range->SetStartAbsolute(Start);
    range->SetEndAbsolute(End);
    axis->AxisScale()->SetAnzahlHaupt(Haupt);
    axis->AxisScale()->SetAnzahlTeil(Teil);
    return axis;
}

TEST_F(TimeLineAxis, StepFromTheSpan)
{
    struct Case {
        double Span;
        int Haupt;
        TTimeAxisRounder Rounder;
        int Stepper, EndCounter;
    };
    const Case cases[] = {
        {400, 0, tar_Year, 1, 2},
        {5000, 0, tar_Years10, 1, 2},
        {1800, 0, tar_Years5, 1, 2},  // five years are 1780 days
        {3000, 0, tar_Years5, 1, 3},
        // 2.5 months per tick round half to even: 2, not 3.
        {75, 2, tar_Month, 2, 2},
        {365, 10, tar_Month, 1, 13},
        // One main tick counts like none (no division by zero).
        {400, 1, tar_Year, 1, 2},
        {0.5, 0, tar_Hour, 12, 2},
        {0.01, 0, tar_Minute, 14, 2},
    };
    const double start = At(2021, 1, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "span " << c.Span << " with " << c.Haupt << " main ticks");
        auto axis = AxisOf(start, start + c.Span, c.Haupt);
        ASSERT_TRUE(axis->CalculateDrawing(0, 0));
        EXPECT_EQ(axis->AxisRounder, c.Rounder);
        EXPECT_EQ(axis->Stepper, c.Stepper);
        EXPECT_EQ(axis->EndCounter, c.EndCounter);
    }

    // Without a valid range nothing is computed.
    auto reversed = AxisOf(start + 10, start, 0);
    reversed->EndCounter = 77;
    EXPECT_FALSE(reversed->CalculateDrawing(0, 0));
    EXPECT_EQ(reversed->EndCounter, 77);
}

// One year from 1 January 2021 with the defaults: monthly ticks, the help
// ticks half way, the start and end labelled by themselves.
TEST_F(TimeLineAxis, MonthlyTicksOfAYear)
{
    const double S = At(2021, 1, 1);
    auto axis = AxisOf(S, At(2022, 1, 1), 10);
    ASSERT_TRUE(axis->CalculateDrawing(0, 0));
    EXPECT_EQ(axis->AxisRounder, tar_Month);
    EXPECT_EQ(axis->Stepper, 1);
    EXPECT_EQ(axis->HelpStep, 15);
    EXPECT_EQ(axis->EndCounter, 13);

    QVector<double> main, help;
    QStringList labels;
    for (const TTimeAxisMark& m : axis->TickMarks()) {
        (m.Main ? main : help).append(m.Position);
        if (m.Main) labels << m.Text;
    }
    ASSERT_EQ(main.size(), 11);
    for (int month = 2; month <= 12; ++month)
        EXPECT_DOUBLE_EQ(main[month - 2], (At(2021, month, 1) - S) / 365) << month;
    EXPECT_EQ(labels.first(), "01.02.2021");
    EXPECT_EQ(labels.last(), "01.12.2021");
    // A help tick after the start as after every main tick, none past the end.
    ASSERT_EQ(help.size(), 12);
    EXPECT_DOUBLE_EQ(help.first(), 15.0 / 365);
    EXPECT_DOUBLE_EQ(help.last(), (At(2021, 12, 1) - S + 15) / 365);

    // Without start and end labels the ticks at 0 and 1 are marks too.
    axis->AxisText()->SetDoDrawStartEnd(false);
    int mains = 0;
    for (const TTimeAxisMark& m : axis->TickMarks())
        mains += m.Main;
    EXPECT_EQ(mains, 13);

    // Mirrored, every mark stands at 1 - p.
    const QVector<TTimeAxisMark> plain = axis->TickMarks();
    axis->AxisScale()->SetSpiegel(true);
    const QVector<TTimeAxisMark> mirrored = axis->TickMarks();
    ASSERT_EQ(mirrored.size(), plain.size());
    for (int i = 0; i < plain.size(); ++i)
        EXPECT_DOUBLE_EQ(mirrored[i].Position, 1 - plain[i].Position);
}

// The tick dates by the calendar for every kind of step.
TEST_F(TimeLineAxis, TickDatesByTheCalendar)
{
    struct Case {
        TTimeAxisRounder Rounder;
        int Stepper;
        double Start;
        int I;
        const char* Date;
    };
    const Case cases[] = {
        {tar_Years100, 1, At(2013, 6, 5), 1, "2100-01-01 00:00"},
        {tar_Years50, 1, At(2013, 6, 5), 0, "2000-01-01 00:00"},
        {tar_Years20, 1, At(2013, 6, 5), 1, "2020-01-01 00:00"},
        {tar_Years10, 1, At(2013, 6, 5), -1, "2000-01-01 00:00"},
        {tar_Years5, 1, At(2013, 6, 5), 1, "2015-01-01 00:00"},
        {tar_Years2, 1, At(2013, 6, 5), 1, "2014-01-01 00:00"},
        {tar_Year, 3, At(2013, 6, 5), 2, "2019-01-01 00:00"},
        // Month steps clamp the day: 31 January plus one month is February.
        {tar_Month, 1, At(2021, 1, 31, 10), 1, "2021-02-01 00:00"},
        {tar_Month, 2, At(2021, 11, 5), 1, "2022-01-01 00:00"},
        {tar_HalfMonth, 1, At(2021, 3, 5), 3, "2021-04-15 00:00"},
        {tar_HalfMonth, 1, At(2021, 3, 5), 2, "2021-04-01 00:00"},
        {tar_Day, 7, At(2021, 3, 5, 13), 1, "2021-03-12 00:00"},
        {tar_HalfDay, 1, At(2021, 3, 5, 13), 0, "2021-03-05 12:00"},
        {tar_HalfDay, 1, At(2021, 3, 5, 13), 3, "2021-03-06 00:00"},
        // Naive local time: the night of a daylight-saving change has every hour.
        {tar_Hour, 1, At(2024, 3, 31, 1, 40), 1, "2024-03-31 02:00"},
        {tar_Hour, 6, At(2024, 3, 31, 1, 40), 1, "2024-03-31 07:00"},
        {tar_HalfHour, 1, At(2024, 3, 31, 1, 40), 2, "2024-03-31 02:30"},
        {tar_Minute, 15, At(2024, 3, 31, 1, 40), -1, "2024-03-31 01:25"},
    };
    auto axis = TY_Quarvo::CreateRoot<TYClass_YDTimeLineAxis>();
    for (const Case& c : cases) {
        axis->AxisRounder = c.Rounder;
        axis->Stepper = c.Stepper;
        axis->StartValue = c.Start;
        QString label;
        const double date = axis->GetBetterTickDate(c.I, label);
        EXPECT_EQ(Text(date), c.Date) << "step " << int(c.Rounder) << ", tick " << c.I;
        EXPECT_EQ(label, FormatDateTimeByPattern(QStringLiteral("DD.MM.YYYY"), date));
    }
}

// Relative labels: the time since the start in the unit, with the decimals;
// weeks step by days.
TEST_F(TimeLineAxis, RelativeLabels)
{
    const double S = At(2021, 1, 1, 6);
    auto axis = AxisOf(S, S + 20, 5);
    axis->AxisText()->SetTextMode(tatm_relative);
    axis->AxisText()->SetRelativeMode(tiaxrt_weeks);
    axis->AxisText()->SetDecimals(1);
    ASSERT_TRUE(axis->CalculateDrawing(0, 0));
    EXPECT_EQ(axis->AxisRounder, tar_Day);
    EXPECT_EQ(axis->Stepper, 5);
    QString label;
    EXPECT_EQ(Text(axis->GetBetterTickDate(1, label)), "2021-01-06 00:00");
    EXPECT_EQ(label, FloatToStrFixedLocal(1, 4.75));

    axis->AxisText()->SetRelativeMode(tiaxrt_hours);
    ASSERT_TRUE(axis->CalculateDrawing(0, 0));
    EXPECT_EQ(axis->AxisRounder, tar_Hour);
    EXPECT_EQ(axis->Stepper, 120);
    axis->GetBetterTickDate(1, label);
    EXPECT_EQ(label, FloatToStrFixedLocal(1, 120.0));

    axis->AxisText()->SetRelativeMode(tiaxrt_months);
    axis->AxisText()->SetDecimals(2);
    ASSERT_TRUE(axis->CalculateDrawing(0, 0));
    EXPECT_EQ(axis->AxisRounder, tar_Month);
    // The month tick is the first of February: 30.75 days after the start.
    axis->GetBetterTickDate(1, label);
    EXPECT_EQ(label, FloatToStrFixedLocal(2, 30.75 / 30.4375));

    // Relative labels never label the start and the end themselves.
    EXPECT_FALSE(axis->AxisText()->FinalDrawStartEnd());
}

TEST_F(TimeLineAxis, LogarithmicMarks)
{
    const double S = At(2021, 1, 1);
    auto axis = AxisOf(S, S + 1000, 0);
    axis->AxisScale()->SetLogScale(true);
    ASSERT_TRUE(axis->CalculateDrawing(0, 0));
    QVector<TTimeAxisMark> marks = axis->TickMarks();
    QStringList mains;
    QVector<double> helps;
    for (const TTimeAxisMark& m : marks) {
        if (m.Main)
            mains << QStringLiteral("%1@%2").arg(m.Text).arg(m.Position, 0, 'f', 4);
        else
            helps << m.Position;
    }
    // Three decades: 10 and 100; 1000 stands at the end, where the end label is.
    EXPECT_EQ(mains, QStringList({"10@0.3333", "100@0.6667"}));
    ASSERT_EQ(helps.size(), 3);
    EXPECT_NEAR(helps[0], std::log10(5.0) / 3, 1e-12);
    EXPECT_NEAR(helps[1], 1.0 / 3 + std::log10(5.0) / 3, 1e-12);

    // More main ticks shift the decades by the factor 10^(n-2).
    axis->AxisScale()->SetAnzahlHaupt(3);
    ASSERT_TRUE(axis->CalculateDrawing(0, 0));
    marks = axis->TickMarks();
    ASSERT_FALSE(marks.isEmpty());
    EXPECT_EQ(marks[1].Text, FloatToStrGeneralLocal(1));
    EXPECT_NEAR(marks[1].Position, 0.25, 1e-12);

    // A span of at most one decade (half a day, factor 1) has no log ticks
    // instead of infinite or negative positions.
    for (double span : {0.5, 1.0}) {
        auto shortAxis = AxisOf(S, S + span, 2);
        shortAxis->AxisScale()->SetLogScale(true);
        ASSERT_TRUE(shortAxis->CalculateDrawing(0, 0));
        EXPECT_TRUE(shortAxis->TickMarks().isEmpty()) << span;
    }
}

TEST_F(TimeLineAxis, DrawsTicksLabelsAndGridOnTheDevice)
{
    const double S = At(2021, 1, 1);
    auto axis = AxisOf(S, At(2022, 1, 1), 10);
    TQuarvoRecordingDC dc;
    const TQuarvoPen contour = TQuarvoPen::Cosmetic(PS_SOLID, kWinBlack);
    const TQuarvoPen mainPen = TQuarvoPen::Cosmetic(PS_DOT, 0x808080);
    const TQuarvoPen helpPen = TQuarvoPen::Cosmetic(PS_DOT, 0xC0C0C0);
    const QRect frame(100, 100, 3650, 1000);
    ASSERT_TRUE(axis->HandleCalcAndDraw(dc, frame, 0, 0, contour, mainPen, helpPen));

    QStringList texts;
    int mainTicks = 0, helpTicks = 0, grid = 0;
    for (const TQuarvoDCRecord& r : dc.Records()) {
        if (r.Operation == "TextOut") texts << QStringLiteral("%1:%2").arg(r.Text).arg(r.Values[0]);
        if (r.Operation != "LineTo") continue;
        const int y0 = r.Values[1], y1 = r.Values[3];
        if (y0 == frame.bottom() && y1 == frame.bottom() + 20) ++mainTicks;
        if (y0 == frame.bottom() && y1 == frame.bottom() + 10) ++helpTicks;
        if (y0 == frame.top() && y1 == frame.bottom()) {
            ++grid;
            EXPECT_TRUE(r.Pen.Color == mainPen.Color || r.Pen.Color == helpPen.Color);
        }
    }
    EXPECT_EQ(mainTicks, 11);
    EXPECT_EQ(helpTicks, 12);
    EXPECT_EQ(grid, 23);
    // Start and end first, then the months; ten units a day here.
    ASSERT_GE(texts.size(), 3);
    EXPECT_EQ(texts[0], "01.01.2021:100");
    EXPECT_EQ(texts[1], "01.01.2022:3750");
    EXPECT_EQ(texts[2], "01.02.2021:410");
    // 1 December is 31 days (310 units) before the end: its label stays.
    EXPECT_EQ(texts.last(), "01.12.2021:3440");
    EXPECT_EQ(texts.size(), 13);

    // A label closer than 40 units to the end label is left out.
    TQuarvoRecordingDC narrow;
    auto tight = AxisOf(S, At(2021, 12, 3), 10);
    ASSERT_TRUE(tight->HandleCalcAndDraw(narrow, QRect(0, 0, 336, 100), 0, 0, contour, mainPen, helpPen));
    QStringList tightTexts;
    for (const TQuarvoDCRecord& r : narrow.Records())
        if (r.Operation == "TextOut") tightTexts << r.Text;
    // One unit a day: 1 December and 1 November (32 units) go, 1 October (63) stays.
    EXPECT_FALSE(tightTexts.contains("01.12.2021"));
    EXPECT_FALSE(tightTexts.contains("01.11.2021"));
    EXPECT_TRUE(tightTexts.contains("01.10.2021"));

    // An empty range draws nothing.
    TQuarvoRecordingDC none;
    auto empty = AxisOf(S, S, 10);
    EXPECT_FALSE(empty->HandleCalcAndDraw(none, frame, 0, 0, contour, mainPen, helpPen));
    EXPECT_TRUE(none.Records().empty());
}

// The upper axis repeats the ticks outwards along the top; the portal's
// link areas cover the labels drawn, their parameters read the tick date.
TEST_F(TimeLineAxis, UpperAxisAndPortalLinkAreas)
{
    const double S = At(2021, 1, 1);
    auto axis = AxisOf(S, At(2022, 1, 1), 10);
    const TQuarvoPen contour = TQuarvoPen::Cosmetic(PS_SOLID, kWinBlack);
    const QRect frame(100, 100, 3650, 1000);
    const auto upTicks = [&](TYClass_YDTimeLineAxis& AAxis, int ALength) {
        TQuarvoRecordingDC dc;
        EXPECT_TRUE(AAxis.HandleCalcAndDraw(dc, frame, 0, 0, contour, contour, contour));
        int n = 0;
        for (const TQuarvoDCRecord& r : dc.Records())
            if (r.Operation == "LineTo" && r.Values[1] == frame.top() && r.Values[3] == frame.top() - ALength)
                ++n;
        return n;
    };
    EXPECT_EQ(upTicks(*axis, 20), 0);
    axis->SetDrawUpperAxis(true);
    EXPECT_EQ(upTicks(*axis, 20), 11);
    EXPECT_EQ(upTicks(*axis, 10), 12);

    auto items = TY_Quarvo::CreateRoot<TYClass_LinkMapItems>();
    TQuarvoRecordingDC dc;
    EXPECT_EQ(axis->CollectLinkMapItems(dc, frame, 0, 0, *items, {QStringLiteral("W1")}), 0)
        << "no condition links, no areas";
    auto* condition = axis->ConditionLinks()->AddClassToCollection<TYClass_YLConditionLink>();
    TYClass_YLLink* link = condition->YLLink();
    link->SetLinkType(ylinkt_GetPortalPage);
    link->LinkGetPortalPage()->SetLayoutName(QStringLiteral("Day $%PORTAL_TIMEAXIS_TICKDATETIME$"));
    ASSERT_EQ(axis->CollectLinkMapItems(dc, frame, 0, 0, *items, {QStringLiteral("W1")}), 13);
    ASSERT_EQ(items->Count(), 13);
    qint32 l = 0, t = 0, r = 0, b = 0;
    // Start and end first, then 1 February at 410.
    ASSERT_TRUE(items->Item(2)->GetRectangle(l, t, r, b));
    EXPECT_EQ(l, 410);
    EXPECT_EQ(t, frame.bottom() + 30);
    EXPECT_GT(r, l);
    EXPECT_GT(b, t);
    EXPECT_EQ(items->Item(2)->URLParams(),
              QStringLiteral("LAYOUT=Day%2001.02.2021%2000%3A00%3A00&ObjectID1=W1"));
    EXPECT_TRUE(items->Item(2)->HintText().isEmpty());
    for (const TQuarvoDCRecord& rec : dc.Records())
        EXPECT_NE(rec.Operation, "TextOut") << "collecting draws nothing";
}

// Two years with monthly ticks, drawn alone at 150 dpi: the month labels
// turned by the axis font, the years at the start and the end.
TEST_F(TimeLineAxis, PictureOfTwoYears)
{
    ASSERT_TRUE(PictureTest::UseTestFonts());
    auto axis = AxisOf(At(2023, 1, 1), At(2025, 1, 1), 25);
    axis->AxisText()->SetDateTimeFormat(QStringLiteral("MM.YYYY"));
    axis->AxisText()->Font()->SetFontSize(7);
    QImage image(1200, 330, QImage::Format_RGB32);
    image.setDotsPerMeterX(5906);  // 150 dpi
    image.setDotsPerMeterY(5906);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        TQuarvoPainterDC dc(painter, YLDT_Screen, true);
        ASSERT_TRUE(axis->HandleCalcAndDraw(
            dc, QRect(60, 20, 1080, 180), 0, 0, TQuarvoPen::Cosmetic(PS_SOLID, kWinBlack),
            TQuarvoPen::Cosmetic(PS_SOLID, 0xA0A0A0), TQuarvoPen::Cosmetic(PS_DOT, 0xD0D0D0)));
        EXPECT_EQ(axis->AxisRounder, tar_Month);
        EXPECT_EQ(axis->Stepper, 1);
    }
    EXPECT_PICTURE(image, QStringLiteral(QUARVO_TESTDATA), QStringLiteral("chart-time-axis"),
                   PictureTest::kTextTolerance, QStringLiteral("TimeLineAxis.PictureOfTwoYears"));
}

// The room of a label: the sample text's box turned by the font's angle.
TEST_F(TimeLineAxis, TextExtent)
{
    TQuarvoRecordingDC dc;
    const double S = At(2021, 1, 1);
    auto axis = AxisOf(S, S + 400, 10);
    QFont font;
    axis->AxisText()->Font()->GetFontParams(font);
    dc.SelectFont(font);
    const QSize now = dc.TextExtent(FormatDateTimeByPattern(QStringLiteral("DD.MM.YYYY"), ChartTimeNow()));
    int w = 0, h = 0;
    axis->AxisText()->Font()->SetFontAngle(0);
    ASSERT_TRUE(axis->GetTextExtend(dc, w, h, 0, 0));
    EXPECT_EQ(w, now.width());
    EXPECT_EQ(h, now.height());
    axis->AxisText()->Font()->SetFontAngle(900);
    ASSERT_TRUE(axis->GetTextExtend(dc, w, h, 0, 0));
    EXPECT_EQ(w, now.height());
    EXPECT_EQ(h, now.width());

    // Relative: 400 days are 13 whole months, with two decimals "13.00".
    axis->AxisText()->SetTextMode(tatm_relative);
    axis->AxisText()->SetRelativeMode(tiaxrt_months);
    axis->AxisText()->SetDecimals(2);
    axis->AxisText()->Font()->SetFontAngle(0);
    ASSERT_TRUE(axis->GetTextExtend(dc, w, h, 0, 0));
    EXPECT_EQ(w, dc.TextExtent(QStringLiteral("13.00")).width());

    auto empty = AxisOf(S, S, 10);
    EXPECT_FALSE(empty->GetTextExtend(dc, w, h, 0, 0));
    EXPECT_EQ(w, 0);
}

}  // namespace time_line_axis
