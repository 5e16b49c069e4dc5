/*
 * Checks how CheckObjectInFinalPlan turns a location's coordinates into a page position. A table
 * of cases runs against one plan whose page corner and extent stay fixed, while hemisphere and map
 * scale are set anew for each row before the call. Each case adds its own location, and refused
 * ones skip the position check.
 */
#include "graphics/logs/siteplan/SitePlanTestFixture_test.h"

#include <limits>

namespace {

// Where a location lands on the page: inside the final extent (edges
// included) at XPosition + (x - FinalMinR) * CoordFactor / s and, north
// up, YPosition + (FinalMaxH - y) * CoordFactor / s, s = MapScale / 10000.
TEST_F(SitePlanTest, LocationsOnThePageFollowTheFinalExtent)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct TRow {
        const char* Case;
        double X, Y;
        bool South;
        double Scale;
        bool In;
        qint32 PapX, PapY;
    };
    // The halves come from scale 5000, where s is 0.5: 0.25 / 0.5 = 0.5 rounds to 0 and 0.75 / 0.5
    // = 1.5 rounds to 2.
    const TRow rows[] = {
        {"inside", 1250, 2750, false, 10000, true, 100 + 250, 50 + 250},
        {"on the lower left corner", 1000, 2000, false, 10000, true, 100, 50 + 1000},
        {"on the upper right corner", 2000, 3000, false, 10000, true, 100 + 1000, 50},
        {"southern hemisphere", 1250, 2750, true, 10000, true, 100 + 250, 50 + 750},
        {"halves to even", 1000.25, 3000, false, 5000, true, 100 + 0, 50},
        {"halves to even upward", 1000.75, 3000, false, 5000, true, 100 + 2, 50},
        {"left of the extent", 999.9, 2500, false, 10000, false, 0, 0},
        {"above the extent", 1500, 3000.1, false, 10000, false, 0, 0},
        {"no number", nan, 2500, false, 10000, false, 0, 0},
        {"scale 0", 1500, 2500, false, 0, false, 0, 0},
    };
    Params().SetXPosition(100);
    Params().SetYPosition(50);
    // The order is MinR, MaxR, MinH, MaxH.
    Params().SetFinalExtent({1000, 2000, 2000, 3000});
    for (const TRow& row : rows) {
        SCOPED_TRACE(row.Case);
        TYClass_SitePlanObject* o = AddObject(row.X, row.Y);
        Params().SetSouthernHemisphere(row.South);
        Params().SetMapScale(row.Scale);
        EXPECT_EQ(Plan->CheckObjectInFinalPlan(*o), row.In);
        EXPECT_EQ(o->IsInFinalPlan, row.In);
        if (!row.In) continue;
        EXPECT_EQ(o->FinalPapX, row.PapX);
        EXPECT_EQ(o->FinalPapY, row.PapY);
    }
}

}  // namespace
