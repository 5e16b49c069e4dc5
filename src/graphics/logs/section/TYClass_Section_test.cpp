#include "graphics/logs/section/SectionTestFixture_test.h"

namespace {

class SectionModel : public SectionTest {};

TEST_F(SectionModel, CalcMinMaxOfOneObjectIsASquareOf100AroundIt)
{
    AddObject(1000, 2000);
    double minX = 0, minY = 0, maxY = 0, maxX = 0;
    ASSERT_TRUE(Section->SectionObjects()->CalcMinMax(minX, minY, maxY, maxX));
    EXPECT_EQ(minX, 950);
    EXPECT_EQ(maxX, 1050);
    EXPECT_EQ(minY, 1950);
    EXPECT_EQ(maxY, 2050);
}

}  // namespace
