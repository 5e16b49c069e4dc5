/*
 * Checks that the static extent rounding sends a minimum down and a maximum up to whole steps.
 */
#include "graphics/document/element/TADC_RUZAMapInfo.h"

#include <gtest/gtest.h>

namespace {

TEST(RUZAMapInfoRounding, TheMinimumGoesDownAndTheMaximumUpToWholeSteps)
{
    // -1234 over 1000 is -1.234, so floor gives -2 and ceil -1; a step of 0 returns x before any
    // division.
    const struct {
        double x;
        bool round;
        double step;
        double min;
        double max;
    } cases[] = {
        {1234, true, 1000, 1000, 2000}, {5678, true, 1000, 5000, 6000},   {-1234, true, 1000, -2000, -1000},
        {5000, true, 1000, 5000, 5000}, {5000.5, true, 1000, 5000, 6000}, {1234, false, 1000, 1234, 1234},
        {1234, true, 0, 1234, 1234},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_DOUBLE_EQ(TADC_RUZAMapInfo::RoundExtentMin(c.x, c.round, c.step), c.min);
        EXPECT_DOUBLE_EQ(TADC_RUZAMapInfo::RoundExtentMax(c.x, c.round, c.step), c.max);
    }
}

}  // namespace
