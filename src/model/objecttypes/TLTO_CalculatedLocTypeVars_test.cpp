/*
 * Checks that the three depth setters write the same formatted top and bottom, and that variables
 * are kept only for IDs from 0 to 80.
 */
#include "model/objecttypes/TLTO_CalculatedLocTypeVars.h"

#include <gtest/gtest.h>

namespace {

TEST(CalculatedLocTypeVars, DepthIntervalsSetTopAndBottom)
{
    // The numbers of Info are top, bottom, elevation, angle factor and decimals. In the first row
    // 2.5 * 0.5 gives "1.25", and the elevation of 100 has no effect; in the second, 2.5 without
    // decimals rounds up to "3".
    const struct {
        TLTO_DepthInfo Info;
        const char* Top;
        const char* Bottom;
    } cases[] = {
        {{2.5, 4, 100, 0.5, 2}, "1.25", "2.00"},
        {{2.5, 4, 100, 1, 0}, "3", "4"},
        {{1.234, 10, 0, 1, 1}, "1.2", "10.0"},
        {{3, 6, 0, 1, -2}, "3", "6"},  // no negative decimals
    };
    for (const auto& c : cases) {
        // The loop goes over pointers to the three setters, so a setter that stops sharing the
        // common routine is still held to the same results.
        for (void (TLTO_CalculatedLocTypeVars::*set)(const TLTO_DepthInfo&) :
             {&TLTO_CalculatedLocTypeVars::SetLAYERInfo, &TLTO_CalculatedLocTypeVars::SetPRBInfo,
              &TLTO_CalculatedLocTypeVars::SetFILInfo}) {
            TLTO_CalculatedLocTypeVars vars;
            vars.Insert(4, QStringLiteral("stale"));
            (vars.*set)(c.Info);
            EXPECT_EQ(vars.GetValue(4), QString::fromLatin1(c.Top)) << c.Top;
            EXPECT_EQ(vars.GetValue(5), QString::fromLatin1(c.Bottom)) << c.Bottom;
            EXPECT_EQ(vars.Count(), 2) << "replaced, not added";
        }
    }
}

TEST(CalculatedLocTypeVars, OnlyIDsUpToEighty)
{
    TLTO_CalculatedLocTypeVars vars;
    vars.Insert(std::make_unique<TLTO_CalculatedLocTypeVar>(11, QStringLiteral("45000")));
    vars.Insert(80, QStringLiteral("last"));
    // IDs on both sides of the range are dropped silently, so the count at the end stays at 2.
    vars.Insert(81, QStringLiteral("beyond"));
    vars.Insert(-1, QStringLiteral("before"));
    EXPECT_TRUE(vars.HasValue(11));
    EXPECT_EQ(vars.GetValue(11), QStringLiteral("45000"));
    EXPECT_EQ(vars.GetValue(80), QStringLiteral("last"));
    EXPECT_FALSE(vars.HasValue(81));
    EXPECT_EQ(vars.GetValue(81), QString());
    EXPECT_FALSE(vars.HasValue(-1));
    EXPECT_FALSE(vars.HasValue(12));
    EXPECT_EQ(vars.Count(), 2);
}

}  // namespace
