/*
 * Checks the points and legend texts of CalcDataTimeLine against four pH measurements of one
 * location. The fixture builds the records, the result table and a basic request; a test changes
 * the request and compares the rows that Run returns as short texts. The second measurement has an
 * empty value and the fourth has no time, so both cases are part of the basic data.
 */
#include "graphics/charts/mesdata/Quarvo_TimeLinePoints.h"

#include "graphics/charts/mesdata/MesdataTestSupport_test.h"
#include "graphics/charts/model/TYClass_YDTimeAxisRange.h"
#include "graphics/logs/TYClass_LegendMacros.h"

namespace {

class TimeLinePoints : public MesdataTest {
protected:
    TimeLinePoints()
    {
        Points = TY_Quarvo::CreateRoot<TYClass_Table>();
        // Six columns, because the sample ID belongs in column 5; F3 and F4 only fill the gap.
        for (const char* name : {"TIME", "VALUE", "LABEL", "F3", "F4", "SMPID"})
            Points->FieldDefs()->AddField(QString::fromLatin1(name), QStringLiteral("C"), 40, 0);
        Rec(kMesLocation, "D1", "", "01.03.2025", {{"PH", "7"}}, "10:00");
        Rec(kMesLocation, "D1", "", "02.03.2025", {{"PH", ""}}, "10:00");
        Rec(kMesLocation, "D1", "", "03.03.2025", {{"PH", "8.25"}}, "12:00");
        Rec(kMesLocation, "D1", "", "04.03.2025", {{"PH", "6"}});
        Request.Object = &Object();
        Request.INVIDType = kSummaryLocation;
        Request.INVID = kMesLocation;
        Request.DatTypList = QStringList{QStringLiteral("D1")};
        Request.Formel = QStringLiteral("$D1:PH$");
    }
    static double At(int ADay, int AHour)
    {
        return DateTimeToChartTime(QDateTime(QDate(2025, 3, ADay), QTime(AHour, 0)));
    }
    // Clears the table first, since CalcDataTimeLine appends. A point reads "01 10:00=7.00000000",
    // and one without a value ends at the equals sign. Counting from a UTC date keeps daylight
    // saving time out of the result.
    QStringList Run()
    {
        Points->ClearRecords();
        CalcDataTimeLine(*List, Request, *Points);
        QStringList rows;
        for (int i = 0; i < Points->GetRecordCount(); ++i) {
            const TYClass_Record* r = Points->GetRecord(i);
            const QDateTime t = QDateTime(QDate(1899, 12, 30), QTime(0, 0), Qt::UTC)
                                    .addMSecs(ChartTimeToMSecs(r->GetValue(0).toDouble()));
            rows << t.toString(QStringLiteral("dd HH:mm")) + QLatin1Char('=') + r->GetValue(1);
        }
        return rows;
    }

    QuarvoPtr<TYClass_Table> Points;
    TTimeLineRequest Request;
};

TEST_F(TimeLinePoints, AFieldFormulaReadsTheFieldAndEmptyValuesGivePointsOnlyWhenAsked)
{
    EXPECT_EQ(Run(), (QStringList{"01 10:00=7.00000000", "03 12:00=8.25000000", "04 00:00=6.00000000"}));
    Request.Options = TimeLineOption(tlcop_AddNULLValuePoints);
    EXPECT_EQ(Run(), (QStringList{"01 10:00=7.00000000", "02 10:00=", "03 12:00=8.25000000",
                                  "04 00:00=6.00000000"}));
    // Replaces the option set before instead of adding to it. value(1) gives an empty string for a
    // list that is too short, so the check fails without a crash.
    Request.Options = TimeLineOption(tlcop_NULLNumericToZero);
    EXPECT_EQ(Run().value(1), QStringLiteral("02 10:00=0.00000000"));
    Request.INVID.clear();
    EXPECT_TRUE(Run().isEmpty());
}

TEST_F(TimeLinePoints, BothBoundsOfTheTimeRangeAreIncluded)
{
    Request.UseSerieTimeRange = true;
    Request.SerieTimeStart = At(1, 10);
    // 12:00 as a sum of hour steps, which a comparison of doubles can miss.
    Request.SerieTimeEnd = At(3, 0) + 1.0 / 24 * 12;
    EXPECT_EQ(Run(), (QStringList{"01 10:00=7.00000000", "03 12:00=8.25000000"}));
    // From 11:00 on the 1st to midnight on the 2nd: the 10:00 measurements of both days lie
    // outside.
    Request.SerieTimeStart = At(1, 11);
    Request.SerieTimeEnd = At(2, 0);
    EXPECT_TRUE(Run().isEmpty());
}

TEST_F(TimeLinePoints, SortedPointsAndTheLegendShowTheFieldsLongNameAndUnit)
{
    // Added last but with the earliest date, so it comes first only by its time.
    Rec(kMesLocation, "D1", "", "15.02.2025", {{"PH", "5"}});
    Request.Options = TimeLineOption(tlcop_SortResultByTime);
    EXPECT_EQ(Run().first(), QStringLiteral("15 00:00=5.00000000"));

    auto legend = TY_Quarvo::CreateRoot<TYClass_LegendMacros>();
    auto* macro = legend->AddClassToCollection<TYClass_LegendMacro>();
    // The lower-case placeholder checks that case is ignored; $LONGNAME$ is left for the object to
    // translate.
    macro->SetMacro(QStringLiteral("$%mesparamlong$ [$%MESPARAMUNIT$] of $LONGNAME$"));
    Request.LegendMacros = legend.get();
    Request.DatTypList = QStringList{QStringLiteral("D2")};
    Request.Formel = QStringLiteral("$D2:CL$");
    Rec(kMesLocation, "D2", "", "01.03.2025", {{"CL", "40"}});
    Run();
    EXPECT_EQ(macro->LegendText, QStringLiteral("Chloride [mg/l] of Well 1"));
}

}  // namespace
