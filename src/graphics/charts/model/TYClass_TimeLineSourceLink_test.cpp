/*
 * Drives a source link through its two jobs, pairing source values to master times and fitting a
 * curve between factor and master, and then through the formula and sum built over a collection of
 * links. A first fixture sets up a chart with a regression, a data series and a result table; each
 * pairing test fills the source series and the master records, calls Merge2Series and compares the
 * records left. A second fixture adds a table of twelve x/y pairs and fits the same link over
 * them. Settings, source values and event lists stay on the fixture, so a test that pairs twice
 * clears what the second run must not see.
 */
#include "graphics/charts/model/TYClass_TimeLineSourceLink.h"

#include "foundation/helpers/Quarvo_FormatSettings.h"
#include "foundation/helpers/Quarvo_Numbers.h"
#include "graphics/charts/model/TYClass_YDTimeAxisRange.h"
#include "graphics/charts/model/TimeLineSeriesStandIn_test.h"
#include "graphics/charts/numeric/TYClass_RegressionSettings.h"

#include <cmath>

namespace {

// The chart's series, the link under test and the table it pairs into. Link and the two series are
// plain pointers, while Result is owned here.
class SourceLinks : public TimeLineSeriesTest {
protected:
    SourceLinks()
    {
        RegressionSerie = Series->Add(QStringLiteral("Explained"), gdtlsRegression);
        Rain = Series->Add(QStringLiteral("Rain"), gdtlsData);
        // The link finds its series by caption, so this name has to equal the caption of the data
        // series added above.
        Link = AddLink(RegressionSerie->Regression()->RegressionSources(), QStringLiteral("Rain"));
        Result = TY_Quarvo::CreateRoot<TYClass_Table>();
        for (const char* name : {"DATUM", "Level", "SMPID"})
            Result->FieldDefs()->AddField(QString::fromLatin1(name), QStringLiteral("N"), 20, 0);
        // Has to follow AddLink: the call adds one column for each link present and stores its
        // index in the link, which Paired() needs to read the values back.
        RegressionSerie->Regression()->RegressionSources()->AttachSourceStructuresToTable(*Result);
        // Both handlers only append, so Missing and Merged grow over successive pairings of one
        // test.
        Link->OnMissingParam = [this](TYClass_Record*, const QString& AName) { Missing << AName; };
        Link->OnMergedParam = [this](TYClass_Record*, const QString& AName, double AMean,
                                     const QString& AValues) {
            Merged << AName + QLatin1Char('|') + FloatToStrGeneralPoint(AMean) + QLatin1Char('|') + AValues;
        };
    }
    // Appends master records with only DATUM (field 0) filled, in the order given. The exact text
    // form matters because pairing compares whole milliseconds, which a shortened number could
    // lose.
    void Master(std::initializer_list<double> ATimes)
    {
        for (double t : ATimes)
            Result->AppendRecord()->SetValue(0, TimeLineExactText(t));
    }
    // The master times left and the link's values of them.
    std::vector<std::pair<double, double>> Paired() const
    {
        std::vector<std::pair<double, double>> out;
        // Master records without a value are deleted by the pairing, so the length of this list is
        // itself a result and not always the number of times passed to Master().
        for (int r = 0; r < Result->RecordCount(); ++r)
            out.emplace_back(Result->GetRecord(r)->GetValueReal(0),
                             Result->GetRecord(r)->GetValueReal(Link->RegrTableFieldIndex()));
        return out;
    }
    // Adds one exclude slot and passes the ends on unchecked, so that a slot with its start after
    // its end can be set up as well.
    void Exclude(double AFrom, double ATo)
    {
        auto* slot = Link->ExcludeSettings()
                         ->GetRegression_ExcludeTimeSlots()
                         ->AddClassToCollection<TYClass_Regression_ExcludeTimeSlot>();
        slot->SetStartDateTime(AFrom);
        slot->SetEndDateTime(ATo);
    }

    TimeLineSerieStandIn* RegressionSerie = nullptr;
    TimeLineSerieStandIn* Rain = nullptr;
    TYClass_TimeLineSourceLink* Link = nullptr;
    QuarvoPtr<TYClass_Table> Result;
    QStringList Missing;
    QStringList Merged;
};

using Pairs = std::vector<std::pair<double, double>>;

// With one day in both directions the window of T runs from T − 1 to T + 1. The values 1, 2 and 6
// lie inside and give (1 + 2 + 6) / 3 = 3; the 100 on the bound stays out, otherwise the mean
// would be 27.25.
TEST_F(SourceLinks, ADayWindowMergesItsValuesAndDropsMasterRecordsWithout)
{
    EXPECT_EQ(Link->TimeSlot(), 1);
    EXPECT_EQ(Link->TimeSlotType(), tiaxrt_days);
    EXPECT_TRUE(std::isnan(Link->MultiLineRegrCoeff()));
    const double T = Day(10);
    // T − 1 lies on the window's start and is not the shifted master time.
    Rain->Add(T - 1, 100.0);
    Rain->Add(T - 0.5, 1.0);
    Rain->Add(T, 2.0);
    Rain->Add(T + 0.5, 6.0);
    Rain->Add(Day(30.25), 7.0);
    Master({T, Day(20), Day(30)});
    Link->Merge2Series(*Result);

    EXPECT_EQ(Paired(), (Pairs{{T, 3.0}, {Day(30), 7.0}}));
    // The counters count master records, not source values: T merged three values and counts once,
    // Day(30) found a single value and counts as matching, Day(20) found none and counts as
    // ignored.
    EXPECT_EQ(Link->InputValueInfo().FMergedValueCount, 1);
    EXPECT_EQ(Link->InputValueInfo().FMatchingValueCount, 1);
    EXPECT_EQ(Link->InputValueInfo().FIgnoredValueCount, 1);
    EXPECT_EQ(Missing, QStringList{QStringLiteral("Rain")});
    // Only a mean of several values raises the merged event; the single value of Day(30) does not.
    ASSERT_EQ(Merged.size(), 1);
    EXPECT_EQ(Merged[0], QStringLiteral("Rain|3|") + DateTimeToOrderedStr(T - 0.5) + QStringLiteral("/1,") +
                             DateTimeToOrderedStr(T) + QStringLiteral("/2,") + DateTimeToOrderedStr(T + 0.5) +
                             QStringLiteral("/6"));

    // Backward: the window ends at the shifted master time.
    Result->ClearRecords();
    Link->SetTimeSlotDirection(tisldir_backward);
    double start = 0, stop = 0;
    Link->GetTimeFrame(start, stop, T);
    EXPECT_EQ(ChartTimeToMSecs(start), ChartTimeToMSecs(T - 1));
    EXPECT_EQ(ChartTimeToMSecs(stop), ChartTimeToMSecs(T));
    Master({T});
    Link->Merge2Series(*Result);
    // The window now runs from T − 1 to T. The value at T lies on its end but is the shifted
    // master time itself, so it counts: (1 + 2) / 2 = 1.5, while the 6 at T + 0.5 is outside.
    EXPECT_EQ(Paired(), (Pairs{{T, 1.5}}));
}

TEST_F(SourceLinks, ShiftsAndBoundsCompareInWholeMilliseconds)
{
    // A master at 10:00 and its partner at 11:00: in days the sum of 10/24
    // and 1/24 need not be the double of 11/24.
    struct Case {
        const char* Name;
        TTimeRange ShiftType;
        qint32 Shift;
        double Master;
        double Source;
    };
    // Day(0) is 1 March of a leap year, so Day(-1) is 29 February and Day(365) the next 1 March.
    // The month case starts on 31 January and has to end on the last day of February instead of
    // running over into March.
    const Case cases[] = {
        {"one hour", tiaxrt_hours, 1, Day(0) + 10.0 / 24, Day(0) + 11.0 / 24},
        {"minus ninety minutes", tiaxrt_minutes, -90, Day(3) + 7.0 / 24, Day(3) + 5.5 / 24},
        {"one month, the day clamped", tiaxrt_months, 1, Day(-30) /* 31 January */,
         Day(-1) /* 29 February */},
        {"one year", tiaxrt_years, 1, Day(0), Day(365)},
        {"a week is no shift unit", tiaxrt_weeks, 1, Day(0), Day(0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Result->ClearRecords();
        // Source values of the previous case would otherwise remain and could pair with this
        // case's master time.
        Rain->Pictures->ClearRecords();
        Link->SetTimeShiftType(c.ShiftType);
        Link->SetTimeShift(c.Shift);
        // A slot of 0 shrinks the window to the shifted time alone, so the master record survives
        // only when its partner falls on exactly the same millisecond.
        Link->SetTimeSlot(0);
        EXPECT_EQ(ChartTimeToMSecs(Link->ShiftDateTime(c.Master)), ChartTimeToMSecs(c.Source));
        Rain->Add(c.Source, 4.0);
        Master({c.Master});
        Link->Merge2Series(*Result);
        EXPECT_EQ(Paired().size(), 1u);
    }
    // A 29 February plus one month is 29 March, not the 31st.
    Link->SetTimeShiftType(tiaxrt_months);
    // The shift count is still 1 from the last case; only the unit had to be set again.
    EXPECT_EQ(ChartTimeToMSecs(Link->ShiftDateTime(Day(-1))), ChartTimeToMSecs(Day(28)));
}

TEST_F(SourceLinks, AValueOnAWindowBoundIsLeftForTheNextMasterRecord)
{
    // T + 1 ends T's window: it is not T's value, yet it is not dropped
    // either and serves T + 1.5.
    const double T = Day(10);
    Rain->Add(T - 0.25, 1.0);
    Rain->Add(T + 1, 5.0);
    Master({T, T + 1.5});
    Link->Merge2Series(*Result);
    // The window of T + 1.5 runs from T + 0.5 to T + 2.5, so the 5 at T + 1 lies well inside it.
    // Had T's pass used up every value up to its window end, this record would have been deleted.
    EXPECT_EQ(Paired(), (Pairs{{T, 1.0}, {T + 1.5, 5.0}}));
    // The same value at T's shifted time is T's own.
    Result->ClearRecords();
    Link->SetTimeShift(1);
    Master({T});
    Link->Merge2Series(*Result);
    // The shifted window runs from T to T + 2 around T + 1. The 1 at T − 0.25 now lies before it,
    // so 5 stands alone and is not averaged.
    EXPECT_EQ(Paired(), (Pairs{{T, 5.0}}));
}

TEST_F(SourceLinks, ExcludedPeriodsAndTheLastMasterRecordsExtension)
{
    const double T = Day(10);
    Rain->Add(T - 0.25, 2.0);
    Rain->Add(T + 0.25, 4.0);
    // Both ends of a slot are inside it; a slot whose start lies after its
    // end holds nothing.
    Exclude(T + 0.25, T + 0.5);
    // With its ends swapped this slot would cover T − 0.25. The 2 paired below therefore also
    // shows that a reversed slot is not put in order but excludes nothing.
    Exclude(T, T - 0.5);
    EXPECT_TRUE(Link->DateTimeInExcludeSlots(T + 0.25));
    EXPECT_TRUE(Link->DateTimeInExcludeSlots(T + 0.5));
    EXPECT_FALSE(Link->DateTimeInExcludeSlots(T - 0.25));
    Master({T});
    Link->Merge2Series(*Result);
    EXPECT_EQ(Paired(), (Pairs{{T, 2.0}}));

    // Values older than the last record's window are kept for it, within
    // the extension, when nothing nearer was found.
    Result->ClearRecords();
    Rain->Pictures->ClearRecords();
    // The slots of the first half would still apply to the second pairing, as they belong to the
    // link and not to the table.
    Link->ExcludeSettings()->GetRegression_ExcludeTimeSlots()->Clear();
    Link->SetTimeSlotLastMesExtend(3);
    Rain->Add(Day(1), 5.0);
    Rain->Add(Day(7.5), 1.0);
    Rain->Add(Day(8.5), 3.0);
    Master({Day(1), Day(11)});
    Link->Merge2Series(*Result);
    // The window of Day(11) starts at Day(10) and is empty. The extension reaches back from that
    // start and takes in 7.5 and 8.5, giving (1 + 3) / 2 = 2; three days counted from Day(11)
    // itself would stop at Day(8) and give 3. Day(1) is not the last record and keeps its own
    // value.
    EXPECT_EQ(Paired(), (Pairs{{Day(1), 5.0}, {Day(11), 2.0}}));
}

// Three entries lie in the window of T, but none of them reads as a finite number, so T is treated
// like a master record without any source value and is deleted.
TEST_F(SourceLinks, SourceValuesThatAreNoNumbersAreNoValues)
{
    const double T = Day(5);
    Rain->Add(T, QStringLiteral("abc"));
    Rain->Add(T + 0.1, QString());
    Rain->Add(T + 0.2, QStringLiteral("nan"));
    Master({T, Day(9)});
    Rain->Add(Day(9), 8.0);
    Link->Merge2Series(*Result);
    EXPECT_EQ(Paired(), (Pairs{{Day(9), 8.0}}));
    // One and not three: the deleted master record is counted, not the unusable source entries.
    EXPECT_EQ(Link->InputValueInfo().FIgnoredValueCount, 1);

    // A renamed series pairs nothing and leaves the table as it was.
    Rain->SetUserCaption(QStringLiteral("rain"));
    // The caption now differs from the link's name only in the case of one letter, which is enough
    // to lose the series.
    EXPECT_EQ(Link->SourceSerie(), nullptr);
    QString name;
    EXPECT_FALSE(RegressionSerie->Regression()->RegressionSources()->SourcesOK(name));
    EXPECT_EQ(name, QStringLiteral("Rain"));
    Link->Merge2Series(*Result);
    // Without a series the pairing must leave the table alone; treating each master time as
    // missing its value would have deleted the Day(9) record too.
    EXPECT_EQ(Result->RecordCount(), 1);
    EXPECT_FALSE(Link->CollectSourceObjectInfo());
    EXPECT_EQ(
        Link->SourceObjectInfo().ProblemText,
        QStringLiteral("The influencing parameter [Rain] is not present in the model. In the time-series "
                       "graphic element there is no series with this parameter name."));
}

TEST_F(SourceLinks, NamesOfLinksAndTheSeriesTheyCanName)
{
    // Being the master source depends on standing outside a collection and not on the name: the
    // link added to the collection below is just as unnamed, yet counts as an influencing factor.
    auto master = TY_Quarvo::CreateRoot<TYClass_TimeLineSourceLink>();
    EXPECT_TRUE(master->IsMasterSource());
    EXPECT_EQ(master->GetUserClassName(), QStringLiteral("Master series"));
    auto* unnamed = RegressionSerie->Regression()
                        ->RegressionSources()
                        ->AddClassToCollection<TYClass_TimeLineSourceLink>();
    EXPECT_FALSE(unnamed->IsMasterSource());
    EXPECT_EQ(unnamed->GetUserClassName(), QStringLiteral("Unknown data source"));
    EXPECT_EQ(unnamed->Regression(), RegressionSerie->Regression());
    EXPECT_EQ(RegressionSerie->Regression()->RegressionSources()->GetUserClassName(),
              QStringLiteral("Influencing factor"));
    Series->Add(QStringLiteral("Level"), gdtlsData);
    Series->Add(QStringLiteral("Sum"), gdtlsAggregation);
    QStringList names;
    Link->GetAllPossibleSourceSeriesNames(names);
    // The names come in the order of the series. "Explained", a regression, and "Sum", an
    // aggregation, are left out because only data series can be sources.
    EXPECT_EQ(names, (QStringList{QStringLiteral("Rain"), QStringLiteral("Level")}));
    // Only data series are sources.
    Link->SetSourceSeriesName(QStringLiteral("Sum"));
    EXPECT_EQ(Link->SourceSerie(), nullptr);
}

// Twelve points from x = 1.5 to 9.6; the expected coefficients are the
// exact least-squares solutions (normal equations in rational numbers, the
// logarithms as the doubles of ln x), see testdata/timeline_reference.py.
class LinkFits : public SourceLinks {
protected:
    LinkFits()
    {
        Pairs = TY_Quarvo::CreateRoot<TYClass_Table>();
        Pairs->FieldDefs()->AddField(QStringLiteral("X"), QStringLiteral("N"), 20, 0);
        Pairs->FieldDefs()->AddField(QStringLiteral("Y"), QStringLiteral("N"), 20, 0);
        const char* xs[] = {"1.5", "2.1", "2.8", "3.4", "4.0", "4.7",
                            "5.5", "6.2", "7.0", "7.9", "8.8", "9.6"};
        const char* ys[] = {"2.3", "2.9", "3.4", "3.7", "4.1", "4.3",
                            "4.6", "4.8", "5.1", "5.3", "5.5", "5.7"};
        for (int i = 0; i < 12; ++i) {
            TYClass_Record* r = Pairs->AppendRecord();
            r->SetValue(0, QString::fromLatin1(xs[i]));
            r->SetValue(1, QString::fromLatin1(ys[i]));
        }
    }
    // Fits the link over the X and Y columns and returns the type reported. The calculator ends
    // with this call, so later checks of values and formulas rest on what the link itself has
    // kept.
    int Fit(TCurveFitType AType, bool AAuto = false)
    {
        Link->SetCurveFitType(AType);
        Link->SetAutoCurveFit(AAuto);
        TCurveFitCalculator calc(Pairs.get(), 0, 1, false, 0, 0);
        // Both outputs start at −1, which no check expects, so an output left unwritten shows up
        // as a failure.
        int type = -1;
        Quality = -1;
        Link->FitCurve_DoCalculate(calc, Quality, type);
        return type;
    }
    // Inside this fixture and its tests the member hides the alias Pairs used for the expected
    // lists above.
    QuarvoPtr<TYClass_Table> Pairs;
    double Quality = 0;
};

TEST_F(LinkFits, EachCurveTypeGivesItsFormulaAndValues)
{
    struct Case {
        TCurveFitType Type;
        const char* Formula;
        std::vector<double> Coeffs;
        double AdjR2;
    };
    // Coefficients are listed from the constant upwards, the reverse of the order in the formula
    // texts. The four coefficients of the polynomial case mean degree 3, which the link uses here
    // without PolynomGrad being set.
    const Case cases[] = {
        {cft_LinearFit, "0.3909x + 2.24", {2.239996787836608, 0.3908667487552867}, 0.9422637445808429},
        {cft_ParabolFit,
         "-0.0382x² + 0.8119x + 1.3282",
         {1.3281839152261947, 0.8118547317620637, -0.038156294429395624},
         0.9919577648974115},
        {cft_PolyFit,
         "0.0059 x^3 + -0.1359 x^2 + 1.2832 x^1 + 0.7065",
         {0.7065283532193992, 1.2832335153854102, -0.13593855975280614, 0.005902421055803928},
         0.9979798772575548},
        {cft_HyperbolFit,
         "-6.0224* 1/x + 5.8577",
         {5.857701537630217, -6.0223536912843265},
         0.9111063974759329},
        {cft_LogFit, "1.8208* ln(x) + 1.5296", {1.529614456331168, 1.820793471130968}, 0.9985450982533212},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.Type));
        EXPECT_EQ(Fit(c.Type), int(c.Type));
        EXPECT_NEAR(Quality, c.AdjR2, 1e-12);
        EXPECT_EQ(Link->FitCurve_Formula(), QString::fromUtf8(c.Formula));
        // The tolerance is absolute for coefficients up to 1 and relative above, so −6.0224 may be
        // off by about 6e-11.
        for (size_t k = 0; k < c.Coeffs.size(); ++k)
            EXPECT_NEAR(Link->GetFitCurve_Coeff(int(k)), c.Coeffs[k],
                        1e-11 * std::max(1.0, std::fabs(c.Coeffs[k])));
        // The curve at x = 5 from the exact coefficients.
        double y = 0;
        const double x = 5;
        // Linear, parabola and polynomial share the power sum; the line gives 2.24 + 0.3909 · 5,
        // about 4.194.
        switch (c.Type) {
        case cft_HyperbolFit: y = c.Coeffs[0] + c.Coeffs[1] / x; break;
        case cft_LogFit: y = c.Coeffs[0] + c.Coeffs[1] * std::log(x); break;
        default:
            for (size_t k = 0; k < c.Coeffs.size(); ++k)
                y += c.Coeffs[k] * std::pow(x, double(k));
        }
        EXPECT_NEAR(Link->FitCurve_GetY(x), y, 1e-12);
        // What a factor hands to the regression is not the fitted curve's value. The parabola
        // hands over just x², here 25, without its fitted coefficients; the polynomial hands over
        // its curve less the constant, since the regression has a constant of its own.
        EXPECT_NEAR(Link->TransformInputValue(x),
                    c.Type == cft_LinearFit     ? x
                    : c.Type == cft_ParabolFit  ? x * x
                    : c.Type == cft_HyperbolFit ? 1 / x
                    : c.Type == cft_LogFit      ? std::log(x)
                                                : y - c.Coeffs[0],
                    1e-12);
    }
    // The exponential yields no fit.
    EXPECT_EQ(Fit(cft_Exponential), int(cft_Exponential));
    // A type without a fit still reports itself as the result, so the quality of 0 and the NaN
    // values are what tell a caller that nothing was fitted.
    EXPECT_EQ(Quality, 0);
    EXPECT_TRUE(std::isnan(Link->FitCurve_GetY(5)));
    EXPECT_EQ(Link->FitCurve_Formula(), QStringLiteral("unknown"));
    // Out of a transformation's domain: no value, so the record leaves the regression.
    Fit(cft_LogFit);
    // ln 0 and 1/0 are infinite in floating point; the link returns NaN for them, so callers need
    // to test for one case only.
    EXPECT_TRUE(std::isnan(Link->TransformInputValue(0)));
    Fit(cft_HyperbolFit);
    EXPECT_TRUE(std::isnan(Link->TransformInputValue(0)));
    Link->ClearFitCurveCoeff();
    EXPECT_TRUE(std::isnan(Link->GetFitCurve_Coeff(0)));
    EXPECT_TRUE(std::isnan(Link->FitCurve_GetY(5)));
}

TEST_F(LinkFits, TheAutomaticChoiceKeepsTheCoefficientsOfItsWinner)
{
    // By adjusted R²: degree 4 (0.998657) before the logarithm (0.998545)
    // and degree 5 (0.998609), which is fitted last.
    EXPECT_EQ(Fit(cft_LinearFit, true), int(cft_PolyFit));
    EXPECT_NEAR(Quality, 0.9986573470589966, 1e-12);
    EXPECT_EQ(Link->BestPolynomGrad(), 4);
    EXPECT_EQ(Link->CurveFitType(), cft_LinearFit) << "the stored type stays";
    EXPECT_EQ(Link->UsedCurveFitType(), cft_PolyFit);
    EXPECT_EQ(Link->FitCurve_Formula(),
              QStringLiteral("-0.001 x^4 + 0.0277 x^3 + -0.3003 x^2 + 1.7709 x^1 + 0.2436"));
    const double c[] = {0.24357376536481792, 1.770856005855471, -0.3003076590879162, 0.02770192273601139,
                        -0.0009876193564407926};
    double y = 0;
    for (int k = 0; k < 5; ++k)
        y += c[k] * std::pow(6.0, k);
    EXPECT_NEAR(Link->FitCurve_GetY(6), y, 1e-11);
    // Degree 5 is fitted after the winner. A number at index 5 would mean that its coefficients
    // had stayed behind in place of those of degree 4.
    EXPECT_TRUE(std::isnan(Link->GetFitCurve_Coeff(5)));

    // Up to degree 3 the logarithm wins.
    Link->SetMaxPolynomGrad(3);
    // Without degrees 4 and 5 the best polynomial is the cubic with 0.997980, which the logarithm
    // beats with 0.998545.
    EXPECT_EQ(Fit(cft_PolyFit, true), int(cft_LogFit));
    EXPECT_EQ(Link->FitCurve_Formula(), QStringLiteral("1.8208* ln(x) + 1.5296"));
    // The degree is that of the best polynomial even though the logarithm won, so it says nothing
    // about the curve in use unless UsedCurveFitType is read with it.
    EXPECT_EQ(Link->BestPolynomGrad(), 3);
}

TEST_F(LinkFits, TheRegressionFormulaMixesItsThreeNumberForms)
{
    // Coefficients in formulas: 4 decimals, halves (exact in binary) to even.
    const std::pair<double, const char*> rounded[] = {
        {0.03125, "0.0312"}, {0.09375, "0.0938"}, {-0.03125, "-0.0312"}, {0.00004, "0"}, {12.5, "12.5"}};
    // 0.03125 lies exactly between 0.0312 and 0.0313 and goes to the even 2, while 0.09375 lies
    // between 0.0937 and 0.0938 and goes up to the even 8. Trailing zeros are dropped, so 0.00004
    // becomes a bare 0.
    for (const auto& [value, text] : rounded)
        EXPECT_EQ(TimeLineFormulaCoefficient(value), QString::fromLatin1(text)) << value;

    auto* links = RegressionSerie->Regression()->RegressionSources();
    EXPECT_EQ(TY_Quarvo::CreateRoot<TYClass_TimeLineSourceLinks>()->GetRegressionFormula(1),
              QStringLiteral("NaN"));
    Link->SetMultiLineRegrCoeff(0.5);
    auto* second = AddLink(links, QStringLiteral("Temp"));
    second->SetMultiLineRegrCoeff(-2.25);
    // No fit is run for this link: without an automatic fit the stored type decides, and the
    // logarithm's term needs no fitted coefficients.
    second->SetCurveFitType(cft_LogFit);
    auto* third = AddLink(links, QStringLiteral("Pump"));
    // Fit() works on the member Link, so it has to point to the third link for the polynomial's
    // coefficients to land there.
    Link = third;
    Fit(cft_PolyFit);
    third->SetMultiLineRegrCoeff(1);
    // Regression coefficients appear in exponent form, the polynomial's own coefficients with 4
    // decimals and the constant with 12 significant digits. The number after x is the link's
    // position, counted from 1, and the polynomial's constant 0.7065 does not appear.
    const QString expected =
        QStringLiteral("y = 5.0E-1  x1 + -2.25E+0  ln(x2) + 1.0E+0 0.0059 x3^3-0.1359 x3^2") +
        QStringLiteral("1.2832 x3^1 +  12.3456789012");
    EXPECT_EQ(links->GetRegressionFormula(12.34567890123), expected);
    // The coefficients in the locale's decimal separator, the constant in the point form.
    TQuarvoFormatSettings german = QuarvoFormatSettings();
    german.DecimalSeparator = QLatin1Char(',');
    const TQuarvoFormatSettings saved = QuarvoFormatSettings();
    SetQuarvoFormatSettings(german);
    const QString local = links->GetRegressionFormula(12.34567890123);
    // The format settings are shared state, so they are put back as soon as the text is built and
    // before anything is compared.
    SetQuarvoFormatSettings(saved);
    EXPECT_EQ(local, QStringLiteral("y = 5,0E-1  x1 + -2,25E+0  ln(x2) + 1,0E+0 0.0059 x3^3-0.1359 x3^2") +
                         QStringLiteral("1.2832 x3^1 +  12.3456789012"));
}

TEST_F(SourceLinks, TheGeneratorValueSumsThePreparedValues)
{
    auto* links = RegressionSerie->Regression()->RegressionSources();
    auto* logLink = AddLink(links, QStringLiteral("Temp"));
    auto table = TY_Quarvo::CreateRoot<TYClass_Table>();
    table->FieldDefs()->AddField(QStringLiteral("DATUM"), QStringLiteral("N"), 20, 0);
    // Gives both links new column indexes for this table, replacing the one the fixture stored for
    // Result.
    links->AttachSourceStructuresToTable(*table);
    EXPECT_EQ(Link->RegrTableFieldIndex(), 1);
    EXPECT_EQ(logLink->RegrTableFieldIndex(), 2);
    TYClass_Record* rec = table->AppendRecord();
    rec->SetValue(1, QStringLiteral("3"));
    rec->SetValue(2, QStringLiteral("4"));
    Link->SetMultiLineRegrCoeff(2);
    logLink->SetMultiLineRegrCoeff(0.5);
    // 2 · 3 + 0.5 · 4 + 1 = 9. The cells are taken as already transformed, so no curve is applied
    // to them here.
    EXPECT_DOUBLE_EQ(links->GetGeneratorValue(*rec, 1), 9);
    // A constant of NaN adds nothing.
    EXPECT_DOUBLE_EQ(links->GetGeneratorValue(*rec, std::nan("")), 8);
    // A missing value gives no generator value.
    rec->SetValue(2, QString());
    // One empty cell makes the whole sum NaN; skipping it would give 7, which looks like a valid
    // result.
    EXPECT_TRUE(std::isnan(links->GetGeneratorValue(*rec, 1)));
}

}  // namespace
