// The calculation of log-type elements: the automatic scale, the page
// tables of fixed breaks, of breaks at pictures and at nice depths, the
// elements that follow the master, the depth-to-page positions and the
// problem report of the scale. A test group with scale parameters 1:100
// (0.01 m per tenth of a millimetre) holds test log elements whose
// pictures are depth intervals given by each test.
#include "core/TY_ClassIDTable.h"
#include "core/TY_ClassRegistry.h"
#include "core/TY_Resources.h"
#include "core/TY_SmallRecords.h"
#include "core/testsupport/CoreTestSupport.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "foundation/units/TYClass_GUnitSystem.h"
#include "graphics/basic/Quarvo_GraphicsBasicClasses.h"
#include "graphics/basic/TQuarvoPainterDC.h"
#include "graphics/basic/TYClass_ScaleParams.h"
#include "graphics/document/element/Quarvo_GraphicsElementClasses.h"
#include "graphics/document/element/testsupport/GraphicElementTestSupport.h"

#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

class ElementCalculation : public ::testing::Test {
protected:
    ElementCalculation()
    {
        AddQuarvoValueListClassRegistration();
        AddQuarvoFoundationClassRegistration();
        AddQuarvoGraphicsBasicClassRegistration();
        AddQuarvoGraphicsElementClassRegistration();
        RegisterQuarvoCoreClasses();
        RegisterQuarvoClasses();
        RegisterGraphicElementTestClasses();
        Graphic = TY_Quarvo::CreateRoot<TYTest_Graphic>();
        Group = Graphic->AddElement<TYTest_Group>();
        Group->HasPages = true;
        Scale = Group->UseScale();
        Scale->SetAutoScale(false);
        Master = AddLog(100, 1000);
        Master->Runtime.IsMaster = true;
        Group->Master = Master;
        DC = CreateScreenInfoDC();
    }
    TYTest_LogElement* AddLog(qint32 YPos, qint32 YWide)
    {
        auto* log = Group->AddChild<TYTest_LogElement>();
        log->SetElementPosition(0, YPos, 300, YWide);
        return log;
    }
    void Calculate(TYTest_LogElement* Log) { Log->CalcDraw(*DC); }
    const TFlexPages& Pages() const { return Group->Pages; }

    ScopedClassRegistry Registry;
    TestResourceTable Texts;
    QuarvoPtr<TYTest_Graphic> Graphic;
    TYTest_Group* Group = nullptr;
    TYClass_ScaleParams* Scale = nullptr;
    TYTest_LogElement* Master = nullptr;
    std::unique_ptr<TQuarvoDC> DC;
};

TEST(ScaleCandidates, RoundUpToTheNiceScaleOfTheirRange)
{
    const std::pair<qint64, qint64> cases[] = {
        {17, 20},
        {95, 100},
        {101, 125},
        {180, 200},
        {480, 500},
        {999, 1000},
        {1001, 1500},
        {12345, 13000},
        {1, 5},
        {20, 20},
        {0, 5},
        {-7, 5},
        // Kept within the 16-bit range the scale field has always had.
        {65535, 65535},
        {1000000, 65535},
    };
    for (const auto& [candidate, scale] : cases)
        EXPECT_EQ(TYClass_GraphicElementar::RoundScaleCandidate(candidate), scale) << candidate;
}

TEST_F(ElementCalculation, FitToPageChoosesTheScaleFromTheHeightLessFifteenMillimetres)
{
    struct Case {
        qint32 Height;
        double Bottom;
        quint32 Scale;
        bool Fits;
    };
    // H 2198, 16 m: trunc(16 / 2048 * 10000) + 1 = 79, scale 80, 2000 <= 2198.
    // A height of 150 or less divides by 1 (the 16-bit values used to divide
    // by zero or wrap): the largest scale.
    const Case cases[] = {{2198, 16, 80, true},
                          {150, 16, 65535, true},
                          {100, 16, 65535, true},
                          {0, 16, 65535, false},
                          {2198, 0, 5, true}};
    Scale->SetFitToPage(true);
    for (const Case& c : cases) {
        Master->SetElementPosition(0, 100, 300, c.Height);
        Master->Pictures = {{0, c.Bottom / 2}, {c.Bottom / 2, c.Bottom}};
        EXPECT_EQ(Master->CheckAutoScaling(), c.Fits) << c.Height;
        EXPECT_EQ(Scale->Scale(), c.Scale) << c.Height;
    }
}

TEST_F(ElementCalculation, DepthsInFeetAreScaledInMetres)
{
    ASSERT_NE(CreateQuarvoGUnitSystem(QFileInfo(QStringLiteral(QUARVO_UNIT_CATALOGUE)).absolutePath() +
                                      QLatin1Char('/')),
              nullptr);
    struct TFreeUnits {
        ~TFreeUnits() { FreeQuarvoGUnitSystem(); }
    } freeUnits;
    // 16 m in feet over H 2198: the scale of 16 m, 80 (52.49 taken as
    // metres would give 300).
    Scale->SetFitToPage(true);
    Master->DepthUnit = QStringLiteral("ft");
    Master->SetElementPosition(0, 100, 300, 2198);
    Master->Pictures = {{0, 16 / 0.3048}};
    EXPECT_TRUE(Master->CheckAutoScaling());
    EXPECT_EQ(Scale->Scale(), 80u);
    // A follower reads the master's depths in its own unit: unchanged in
    // the master's unit, 3.048 m as 10 ft.
    TYTest_LogElement* follower = AddLog(100, 1000);
    follower->DepthUnit = QStringLiteral("ft");
    EXPECT_EQ(follower->CALC_GetMasterDepthValue(QStringLiteral("ft"), 3.048), 3.048);
    Master->DepthUnit = QStringLiteral("m");
    EXPECT_NEAR(follower->CALC_GetMasterDepthValue(QStringLiteral("ft"), 3.048), 10, 1e-9);
    EXPECT_NEAR(follower->CALC_GetMasterDepthValue(QStringLiteral("m"), 3.048), 3.048, 1e-12);
}

TEST_F(ElementCalculation, AutoScaleOnlyEverGrowsTheScale)
{
    Scale->SetAutoScale(true);
    Master->Pictures = {{0, 2}, {2, 30}};
    // Thickest 28 m over 1000 units: 281 -> 300; sum / 3 + 1 = 11 is smaller.
    Scale->SetScale(100);
    EXPECT_TRUE(Master->CheckAutoScaling());
    EXPECT_EQ(Scale->Scale(), 300u);
    Scale->SetScale(5000);
    EXPECT_TRUE(Master->CheckAutoScaling());
    EXPECT_EQ(Scale->Scale(), 5000u) << "a larger scale stays";
}

TEST_F(ElementCalculation, FixedBreaksCountPagesOverTheRange)
{
    Scale->SetUserBreak(true);
    Scale->SetUserBreakBy(10);
    Scale->SetAutoRange(false);
    Master->Pictures = {{0, 1}};
    struct Case {
        double RangeTo;
        qint32 Pages;
        quint8 Error;
    };
    const Case cases[] = {{45, 5, 0}, {40, 4, 0}, {0, 0, 0}, {10000, 1000, 0}, {10001, 0, 4}};
    for (const Case& c : cases) {
        Scale->SetRangeTo(c.RangeTo);
        Calculate(Master);
        EXPECT_EQ(Master->Runtime.CalcError, c.Error) << c.RangeTo;
        EXPECT_EQ(Master->Runtime.CalcOK, c.Error == 0) << c.RangeTo;
        if (c.Error == 0) EXPECT_EQ(Pages().PageCount, c.Pages) << c.RangeTo;
    }
    // Page ranges count from the break below RangeFrom.
    Scale->SetRangeFrom(15);
    Scale->SetRangeTo(45);
    Calculate(Master);
    EXPECT_DOUBLE_EQ(Master->GetPageBeg(1), 10);
    EXPECT_DOUBLE_EQ(Master->GetPageEnd(2), 30);
    EXPECT_DOUBLE_EQ(Master->GetPageMeter(), 10);
}

TEST_F(ElementCalculation, AutoBreakBreaksAtNiceDepthsOrAtAPictureEndingNearThePageDepth)
{
    Scale->SetAutoBreak(true);
    // 1920 units at 0.01 m: D = 19.2, step 1.
    Master->SetElementPosition(0, 100, 300, 1920);
    struct Case {
        std::vector<std::pair<double, double>> Pictures;
        std::vector<std::pair<double, double>> Pages;
    };
    const Case cases[] = {
        // The long picture runs past the page: the next page begins at trunc(B) + 19.
        {{{2.5, 7.5}, {7.5, 40}}, {{2.5, 21}, {21, 40}}},
        // The picture before ends between 0.9 D and D below the page's begin.
        {{{0, 18}, {18, 30}}, {{0, 18}, {18, 30}}},
        {{{0, 5}, {5, 10}}, {{0, 10}}},
    };
    for (const Case& c : cases) {
        Master->Pictures = c.Pictures;
        Calculate(Master);
        ASSERT_TRUE(Master->Runtime.CalcOK) << int(Master->Runtime.CalcError);
        ASSERT_EQ(Pages().PageCount, qint32(c.Pages.size()));
        for (size_t p = 0; p < c.Pages.size(); ++p) {
            EXPECT_DOUBLE_EQ(Master->GetPageBeg(qint32(p + 1)), c.Pages[p].first) << p;
            EXPECT_DOUBLE_EQ(Master->GetPageEnd(qint32(p + 1)), c.Pages[p].second) << p;
        }
    }
}

TEST_F(ElementCalculation, AutoBreakStopsWhereAPageCannotBeginBelowTheLastOne)
{
    Scale->SetAutoBreak(true);
    // 5 units at 0.01 m: D = 0.05, below the smallest step: the next page
    // would begin where this one does.
    Master->SetElementPosition(0, 100, 300, 5);
    Master->Pictures = {{0, 10}};
    Calculate(Master);
    EXPECT_EQ(Master->Runtime.CalcError, 3);
    EXPECT_EQ(Pages().PageCount, 1) << "no run up to the page limit";
}

TEST_F(ElementCalculation, PictureBreakingStartsAPageWhereTheTextsRunPastIt)
{
    Scale->SetAutoScale(true);
    Scale->SetScale(100);
    Master->Pictures = {{0, 2}, {2, 4}, {4, 6}};
    Master->TextHeight = 400;
    Calculate(Master);
    ASSERT_TRUE(Master->Runtime.CalcOK);
    ASSERT_EQ(Pages().PageCount, 2);
    EXPECT_EQ(Pages().BeginPic(1), 0);
    EXPECT_EQ(Pages().EndPic(1), 1);
    EXPECT_EQ(Pages().BeginPic(2), 2);
    EXPECT_DOUBLE_EQ(Master->GetPageBeg(2), 4);
    EXPECT_DOUBLE_EQ(Master->GetPageEnd(2), 6);
    // Picture 2 was placed again at the top of page 2.
    EXPECT_EQ(Master->Placed.back(), std::make_pair(2, 100));
    EXPECT_EQ(Master->Releases, 1);
}

TEST_F(ElementCalculation, APictureTallerThanAnEmptyPageFailsWithError3)
{
    // The scale check counts the whole height; the page holds only the part
    // below the base line.
    Scale->SetAutoScale(true);
    Master->BaseY = 200;
    Master->Pictures = {{0, 10.5}};
    Calculate(Master);
    EXPECT_FALSE(Master->Runtime.CalcOK);
    EXPECT_EQ(Master->Runtime.CalcError, 3);
    EXPECT_EQ(Master->GetBasic()->BasePY(), 0) << "a failed element loses its base offset";
}

TEST_F(ElementCalculation, NeitherAutomaticBreaksNorAFittingScaleIsError2AndAFailingTextError3)
{
    Master->Pictures = {{0, 50}};
    Calculate(Master);
    EXPECT_EQ(Master->Runtime.CalcError, 2);
    Master->Pictures = {{0, 1}};
    Master->FailPlace = true;
    Calculate(Master);
    EXPECT_EQ(Master->Runtime.CalcError, 3);
    Scale->SetScale(0);
    Master->FailPlace = false;
    Calculate(Master);
    EXPECT_EQ(Master->Runtime.CalcError, 2) << "a scale of 0 divides nothing";
}

TEST_F(ElementCalculation, AnElementFollowingAFailedOrMissingMasterFailsAndLosesItsBaseOffset)
{
    TYTest_LogElement* follower = AddLog(100, 1000);
    follower->Pictures = {{0, 1}};
    follower->BaseY = 150;
    Master->Pictures = {{0, 50}};
    Calculate(Master);
    ASSERT_FALSE(Master->Runtime.CalcOK);
    Calculate(follower);
    EXPECT_EQ(follower->Runtime.CalcError, 1);
    EXPECT_EQ(follower->GetBasic()->BasePY(), 0);
    EXPECT_EQ(follower->GetBasic()->YPos(), 100);
    EXPECT_EQ(follower->GetBasic()->YWide(), 1000);
    Group->Master = nullptr;
    Calculate(follower);
    EXPECT_EQ(follower->Runtime.CalcError, 7);
}

TEST_F(ElementCalculation, AFollowerPlacesItsPicturesClippedToTheMastersPages)
{
    Scale->SetAutoScale(true);
    Master->Pictures = {{0, 2}, {2, 4}, {4, 6}};
    Master->TextHeight = 400;
    Calculate(Master);
    ASSERT_EQ(Pages().PageCount, 2);
    TYTest_LogElement* follower = AddLog(100, 1000);
    follower->Pictures = {{0, 3}, {3, 6}};
    follower->NullBased = true;
    Calculate(follower);
    ASSERT_TRUE(follower->Runtime.CalcOK) << int(follower->Runtime.CalcError);
    std::vector<qint32> placed;
    for (const auto& p : follower->Placed)
        placed.push_back(p.first);
    // Page 1 (0-4): both, the second clipped; page 2 (4-6): the second,
    // ending there, then the closing text (picture number 2).
    EXPECT_EQ(placed, (std::vector<qint32>{0, 1, 1, 2}));
    EXPECT_DOUBLE_EQ(follower->GetPageBeg(2), 4) << "the master's pages";
}

TEST_F(ElementCalculation, APictureMeetsAPageOnlyWhereTheyOverlap)
{
    double start = 0, end = 0;
    TIntRect rect;
    EXPECT_FALSE(Master->CalculateLayerY(12, 20, 10, 12, 0.01, start, end, rect));
    EXPECT_FALSE(Master->CalculateLayerY(12, 12, 12, 13, 0.01, start, end, rect)) << "an empty page";
    ASSERT_TRUE(Master->CalculateLayerY(11, 20, 10, 12, 0.01, start, end, rect));
    EXPECT_DOUBLE_EQ(start, 11);
    EXPECT_DOUBLE_EQ(end, 12);
    // Page 1 counts from the range start (0 with AutoRange) below YPos.
    EXPECT_EQ(rect.Top, 100 + 1100);
    EXPECT_EQ(rect.Bottom, 100 + 1200);
    ASSERT_TRUE(Master->CalculateLayerY(11, 20, 5, 30, 0.01, start, end, rect)) << "covers the page";
    EXPECT_DOUBLE_EQ(start, 11);
    EXPECT_DOUBLE_EQ(end, 20);
}

TEST_F(ElementCalculation, TextsAlignInTheirPictureByTheAlignment)
{
    struct Case {
        int Align;
        bool Holes;
        qint32 Begin, PictBegin, PictEnd;
        qint32 Top, NextBegin;
    };
    const Case cases[] = {
        {1, false, 100, 150, 300, 150, 300},  // top: below the picture's top
        {1, false, 200, 150, 220, 200, 250},  // a long text pushes the next one down
        {2, false, 100, 100, 300, 190, 300},  // centre of a tall picture
        {2, false, 100, 100, 120, 115, 150},  // centre of the text's own height
        {3, false, 100, 100, 300, 280, 300},  // bottom
        {1, true, 50, 150, 300, 150, 300},    // holes allowed: moved down to the picture
        {7, false, 100, 150, 300, 0, 150},    // no alignment: only the begin moves
    };
    for (const Case& c : cases) {
        Master->Runtime.ScreenActTextBegin = c.Begin;
        Master->Runtime.ScreenRealPictureBegin = c.PictBegin;
        Master->Runtime.ScreenActTextEnd = c.PictEnd;
        qint32 top = 0;
        Master->CheckTextAlign(c.Align, c.Holes, 50, 20, top);
        EXPECT_EQ(top, c.Top) << c.Align << " " << c.Begin;
        EXPECT_EQ(Master->Runtime.ScreenActTextBegin, c.NextBegin) << c.Align << " " << c.Begin;
    }
}

TEST_F(ElementCalculation, MoreThanAThousandPagesNameTheRealLimit)
{
    Scale->SetUserBreak(true);
    Scale->SetUserBreakBy(1);
    Scale->SetAutoRange(false);
    Scale->SetRangeTo(1000.5);
    Master->Pictures = {{0, 1}};
    Calculate(Master);
    ASSERT_EQ(Master->Runtime.CalcError, 4);
    EXPECT_EQ(GetResString(1191),
              QStringLiteral("The graphic element can be shown on a maximum of 1000 pages."));
}

TEST_F(ElementCalculation, AScaleWithoutPaperUnitIsReportedFirst)
{
    TYL_ProblemInfo info;
    Master->HandleProblemInfo(info);
    EXPECT_EQ(info.TheProblem, TYL_NoProblem);
    Scale->SetScalePaperUnitSymbol(QString());
    Master->HandleProblemInfo(info);
    EXPECT_EQ(info.TheProblem, 10415);
    EXPECT_EQ(info.TheLoesung, 10416);
}

TEST_F(ElementCalculation, TheDepthTextAndTheMastersUnit)
{
    EXPECT_EQ(Master->GetAngleTiefenText(12.345, 100, 0.345, 2), QStringLiteral("12.00"));
    EXPECT_EQ(Master->CALC_GetMasterDepthUnitSymbol(), QStringLiteral("m"));
    EXPECT_DOUBLE_EQ(Master->CALC_GetMasterDepthValue(QStringLiteral("m"), 3.5), 3.5);
    Group->Master = nullptr;
    EXPECT_EQ(Master->CALC_GetMasterPageCount(), 1);
}

}  // namespace
