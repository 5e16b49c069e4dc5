/*
 * Runs one filled well column through scaling, shifting and clearing, in that order, so the later
 * expectations build on the earlier results. Each of the six lists gets one entry, which makes a
 * list left out of Clear show up in the count.
 */
#include "graphics/logs/TSVO_DrawWellElements.h"

#include <gtest/gtest.h>

TEST(DrawWellElementsTest, ClearKeepsSettingsAndConversionsReachEveryList)
{
    TSVO_DrawWellElements well;
    ASSERT_TRUE(well.WellGraphicOptions);
    ASSERT_TRUE(well.WellTextOptions);
    EXPECT_EQ(well.MaxDepth, 0);

    well.MinDepth = 1;
    well.MaxDepth = 9;
    well.BackFillElements.Add(TSVO_BackFillPic::Create(0, 4, 300, TDrawSign{}, -1));
    well.BoreholeElements.Add(TSVO_BackFillPic::Create(0, 9, 400, TDrawSign{}, -1));
    well.DepthTexts.Add(1);
    well.ElementTexts.Insert(TSVO_WellTextPic::Create(3, 0, 0, 0, "Filter", false));
    well.CasingElements.Insert(TSVO_WellPic::Create(1, 1, 9, 100, 0, 5, TDrawSign{}, 0, 0, 0, 0));
    well.SpecialElements.Insert(TSVO_WellPic::CreateGW(1, 2, 0));

    // The factor 2 turns the range 1 to 9 into 2 to 18.
    well.RecalcBoreholeAngle(2);
    EXPECT_EQ(well.MaxDepth, 18);
    EXPECT_EQ(well.BoreholeElements.At(0)->DepthTo, 18);
    EXPECT_EQ(well.DepthTexts.At(0), 2);
    EXPECT_EQ(well.ElementTexts.At(0)->Teufe, 6);
    EXPECT_EQ(well.SpecialElements.At(0)->HG, 4);

    well.RecalcElevation(-5);
    EXPECT_EQ(well.MinDepth, -3);
    // The depth text stood at 2 and would land at -3, above the zero level, so it becomes the
    // marker -9999. The special element, moved from 4 to -1, is switched to no drawing instead.
    EXPECT_EQ(well.DepthTexts.At(0), -9999);
    EXPECT_EQ(well.SpecialElements.At(0)->DrawElType, svowpdt_nodraw);
    // The casing reaches from 2 to 18 before the shift; its top is cut from -3 to 0, while its
    // bottom simply becomes 13.
    EXPECT_EQ(well.CasingElements.At(0)->HG, 0);
    EXPECT_EQ(well.CasingElements.At(0)->LG, 13);

    well.SignLanguageID = 2;
    well.TextLanguageID = 3;
    well.BoreHolePercent = 20;
    well.HasWellDesignElements = true;
    well.MaxCasingDiameter = 100;
    well.CasingDistance = 7;
    TYClass_WellGraphicOptions* options = well.WellGraphicOptions.get();
    well.Clear();
    EXPECT_EQ(well.BackFillElements.Count() + well.BoreholeElements.Count() + well.DepthTexts.Count() +
                  well.ElementTexts.Count() + well.CasingElements.Count() + well.SpecialElements.Count(),
              0);
    EXPECT_EQ(well.MinDepth, 0);
    EXPECT_EQ(well.MaxDepth, -1.7e38);
    EXPECT_EQ(well.MaxCasingDiameter, 0);
    EXPECT_EQ(well.CasingDistance, 0);
    EXPECT_FALSE(well.HasWellDesignElements);
    EXPECT_EQ(well.SignLanguageID, 2);
    EXPECT_EQ(well.TextLanguageID, 3);
    EXPECT_EQ(well.BoreHolePercent, 20);
    // The same pointer proves that the options object was kept and not created anew.
    EXPECT_EQ(well.WellGraphicOptions.get(), options);
}
