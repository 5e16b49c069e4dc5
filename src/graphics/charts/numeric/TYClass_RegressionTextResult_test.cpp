#include "graphics/charts/numeric/TYClass_RegressionTextResult.h"

#include "foundation/graphics/TYClass_Font.h"
#include "graphics/charts/ChartsTestFixture_test.h"
#include "graphics/charts/model/TYClass_YDTimeLineSerie.h"
#include "graphics/charts/numeric/RegressionTestData_test.h"
#include "graphics/charts/numeric/TRegression.h"
#include "graphics/charts/numeric/TYClass_RegressionSettings.h"
#include "graphics/charts/numeric/TYClass_RegressionWarnings.h"

#include <cmath>

namespace {

// A regression in a time-line series and a trend line; each answers its
// own texts.
#define TextOwnerStandIn_ITEMS(X) X(COLLECTION, TY_Quarvo, "Items")
class TextOwnerStandIn : public TY_Quarvo {
    QUARVO_CLASS(TextOwnerStandIn, TY_Quarvo)
    QUARVO_ITEMS(TextOwnerStandIn)
public:
    void InitProperties() override
    {
        inherited::InitProperties();
        InitItems(QItems);
    }
};
class RegressionTextsStandIn : public TextOwnerStandIn, public IQuarvoRegressionTexts {
    QUARVO_CLASS(RegressionTextsStandIn, TextOwnerStandIn)
public:
    QString RegressionText(TRegrResTextType AType) const override
    {
        // Type 13 gives "regression text 13", the form the expected strings below use.
        return QStringLiteral("regression text %1").arg(int(AType));
    }
};
class TrendTextsStandIn : public TextOwnerStandIn, public IQuarvoTrendLineTexts {
    QUARVO_CLASS(TrendTextsStandIn, TextOwnerStandIn)
public:
    QString TrendLineText(TRegrResTextType AType) const override
    {
        return QStringLiteral("trend text %1").arg(int(AType));
    }
};
QUARVO_CLASS_IMPL(TextOwnerStandIn)
QUARVO_ITEMS_IMPL(TextOwnerStandIn)
QUARVO_CLASS_IMPL(RegressionTextsStandIn)
QUARVO_CLASS_IMPL(TrendTextsStandIn)

class RegressionTexts : public ChartsTest {
protected:
    RegressionTexts()
    {
        RegisterQuarvoClass<TextOwnerStandIn>(60420);
        RegisterQuarvoClass<RegressionTextsStandIn>(60421);
        RegisterQuarvoClass<TrendTextsStandIn>(60422);
        // Inside a real time-line series, which names the texts by its class.
        Serie = TY_Quarvo::CreateRoot<TYClass_YDTimeLineSerie>();
        // The series is the parent here, so results below this owner find it with HasAsParent and
        // take the regression names. Trend is created as a root and has no series above it, which
        // leads to the trend names.
        OwnedRegression = TY_Quarvo::CreateRuntime(RegressionTextsStandIn::QClass, Serie.get());
        Regression = QuarvoCast<RegressionTextsStandIn>(OwnedRegression.get());
        Results = Regression->AddClassToCollection<TYClass_RegressionTextResults>();
        Trend = TY_Quarvo::CreateRoot<TrendTextsStandIn>();
        TrendResults = Trend->AddClassToCollection<TYClass_RegressionTextResults>();
    }
    TYClass_RegressionTextResult* Add(TYClass_RegressionTextResults* AResults, TRegrResTextType AType)
    {
        auto* r = AResults->AddClassToCollection<TYClass_RegressionTextResult>();
        r->SetTextType(AType);
        return r;
    }

    // Members are destroyed in reverse order of declaration, so OwnedRegression goes before Serie,
    // its parent. The plain pointers own nothing.
    QuarvoPtr<TYClass_YDTimeLineSerie> Serie;
    QuarvoPtr<TY_Quarvo> OwnedRegression;
    RegressionTextsStandIn* Regression = nullptr;
    TYClass_RegressionTextResults* Results = nullptr;
    QuarvoPtr<TrendTextsStandIn> Trend;
    TYClass_RegressionTextResults* TrendResults = nullptr;
};

TEST_F(RegressionTexts, ANewResultShowsTheEquationAtTheOriginWithoutClipping)
{
    auto* r = Results->AddClassToCollection<TYClass_RegressionTextResult>();
    EXPECT_EQ(r->TextType(), rrtt_RegressionFormula);
    EXPECT_EQ(r->RxPos(), 0);
    EXPECT_EQ(r->RyPos(), 0);
    EXPECT_FALSE(r->ClipText());
    EXPECT_TRUE(std::isnan(r->BufferedValue()));
    EXPECT_EQ(r->DisplayText(), QStringLiteral("regression text 0"));
    EXPECT_EQ(r->GetUserClassName(), QStringLiteral("Regression equation"));
    EXPECT_EQ(Results->GetUserClassName(), QStringLiteral("Results (text)"));
    EXPECT_EQ(r->TTestSettings()->Signifikanz(), 0.05);
    EXPECT_EQ(r->ChiTestSettings()->BinCount(), 5);
    EXPECT_EQ(r->FTestSettings()->Probability(), 0.95);
}

TEST_F(RegressionTexts, EachTypeShowsOnlyUnderItsOwnKindOfOwnerAndIsNamedByItsPlace)
{
    struct Case {
        TRegrResTextType Type;
        const char* UnderRegression;
        const char* UnderTrend;
        const char* NameInSerie;
        const char* NameElsewhere;
    };
    // A row gives the text under the regression owner, the text under the trend owner, the name
    // inside the series and the name elsewhere. An empty string is an expectation too:
    // rrtt_FitRSquare has no text and no name in either place.
    const Case cases[] = {
        {rrtt_RSquare, "regression text 1", "", "R²", ""},
        {rrtt_PValue, "regression text 4", "", "p-value", ""},
        {rrtt_TValues, "regression text 13", "", "T-Values", ""},
        {rrtt_ValStatistics, "regression text 14", "", "Values", ""},
        {rrtt_FitFormula, "", "trend text 7", "", "Formula"},
        {rrtt_FitQuality, "", "trend text 9", "", "Curve quality"},
        {rrtt_FitFValue, "", "trend text 10", "", "F value"},
        {rrtt_FitRSquare, "", "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.Type));
        TYClass_RegressionTextResult* inRegression = Add(Results, c.Type);
        TYClass_RegressionTextResult* inTrend = Add(TrendResults, c.Type);
        EXPECT_EQ(inRegression->DisplayText(), QString::fromUtf8(c.UnderRegression));
        EXPECT_EQ(inTrend->DisplayText(), QString::fromUtf8(c.UnderTrend));
        EXPECT_EQ(inRegression->GetUserClassName(), QString::fromUtf8(c.NameInSerie));
        EXPECT_EQ(inTrend->GetUserClassName(), QString::fromUtf8(c.NameElsewhere));
    }
    // No owner at all: neither interface can be found, so the text is empty although the default
    // type is the regression equation.
    auto loose = TY_Quarvo::CreateRoot<TYClass_RegressionTextResult>();
    EXPECT_EQ(loose->DisplayText(), QString());
}

TEST_F(RegressionTexts, StackLossTestValuesWithTheDefaultSettings)
{
    TYClass_RegressionTextResult* chi = Add(Results, rrtt_ChiSquare);
    TYClass_RegressionTextResult* t = Add(Results, rrtt_CriticalT);
    TYClass_RegressionTextResult* f = Add(Results, rrtt_CriticalF);
    TYClass_RegressionTextResult* r2 = Add(Results, rrtt_RSquare);
    Eigen::MatrixXd x;
    Eigen::VectorXd y;
    regression_testdata::StackLoss(x, y);
    auto reg = TRegression::CreateCustomRegression(x, y, true);
    auto warnings = TY_Quarvo::CreateRoot<TYClass_RegressionWarningList>();
    Results->CalculateBufferedValues(*reg, warnings.get());
    EXPECT_EQ(warnings->Count(), 0);
    // The 21 observations with three inputs and a constant leave 17 degrees of freedom. The
    // two-sided 5 % point of t with 17 is about 2.110, the 95 % point of F with 3 and 17 about
    // 3.197.
    EXPECT_EQ(chi->DisplayText(), QStringLiteral("chi² = 0.465110199165"));
    EXPECT_EQ(t->DisplayText(), QStringLiteral("Critical t-value = 2.10981557783"));
    EXPECT_EQ(f->DisplayText(), QStringLiteral("Critical F-value = 3.19677684094"));
    // An R² result passes through the same call without getting a number; its text comes from the
    // owner.
    EXPECT_TRUE(std::isnan(r2->BufferedValue()));
    // The settings of the result decide.
    t->TTestSettings()->SetCuttingType(Calc_OneSided);
    // The buffered number is written by the calculation, so it is run again after the change:
    // 2.110 becomes 1.740 one-sided.
    t->CalculateBufferedValue(*reg, warnings.get());
    EXPECT_NEAR(t->BufferedValue(), 1.739607, 5e-7);
    Results->ClearDisplays();
    EXPECT_TRUE(std::isnan(chi->BufferedValue()));
}

TEST_F(RegressionTexts, WithoutResidualStatisticsEveryResultReportsAWarning)
{
    Add(Results, rrtt_RSquare);
    Add(Results, rrtt_ChiSquare);
    Add(Results, rrtt_CriticalF);
    // Two rows and two columns: the line fits both points exactly, 1 + 2 * 1 = 3 and 1 + 2 * 2 =
    // 5, and 2 - 2 = 0 degrees of freedom remain for residual statistics.
    Eigen::MatrixXd x(2, 2);
    x << 1, 1, 1, 2;
    auto reg = TRegression::CreateCustomRegression(x, Eigen::Vector2d(3, 5), true);
    auto warnings = TY_Quarvo::CreateRoot<TYClass_RegressionWarningList>();
    Results->CalculateBufferedValues(*reg, warnings.get());
    // Three results give three warnings in collection order; the R² result reports as well because
    // the statistics are checked before the type.
    ASSERT_EQ(warnings->Count(), 3);
    EXPECT_EQ(warnings->WarningAt(0)->ErrorType(), ret_NoResidualStatAvail);
    EXPECT_EQ(warnings->WarningAt(0)->Description(),
              QStringLiteral("Residual statistics is not available. R² could not be calculated."));
    EXPECT_EQ(warnings->WarningAt(1)->Description(),
              QStringLiteral("Residual statistics is not available. chi² could not be calculated."));
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(std::isnan(Results->ResultAt(i)->BufferedValue()));
}

TEST_F(RegressionTexts, TheTreeShowsTheTestSettingsOfTheTypeBeforeTheFont)
{
    TYClass_RegressionTextResult* r = Add(Results, rrtt_CriticalF);
    EXPECT_EQ(r->TreeChildren(), (TLogTreeChildren{{r->FTestSettings(), true}, {r->Font(), true}}));
    // The same object is reused, so the children must follow the current type and not the one set
    // at first.
    r->SetTextType(rrtt_ChiSquare);
    EXPECT_EQ(r->TreeChildren(), (TLogTreeChildren{{r->ChiTestSettings(), true}, {r->Font(), true}}));
    r->SetTextType(rrtt_PValue);
    EXPECT_EQ(r->TreeChildren(), (TLogTreeChildren{{r->Font(), true}}));
}

}  // namespace
