#include "graphics/basic/TYClass_ACADColors.h"

#include "graphics/basic/QuarvoGDI.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class ACADColors : public ::testing::Test {
protected:
    ~ACADColors() override { FreeACADColors(); }
};

TEST_F(ACADColors, TheTableFollowsTheIndexScheme)
{
    // The five rows 53, 57, 65, 66 and 67 follow the scheme too, so that the
    // table is one consistent scheme.
    InitializeACADColors(QString());
    const TYClass_ACADColors* t = QuarvoACADColors();
    ASSERT_EQ(t->Count(), 255);
    const struct {
        int aci, r, g, b;
    } rows[] = {
        {1, 255, 0, 0},     {7, 0, 0, 0},       {9, 192, 192, 192},   {10, 255, 0, 0},    {11, 255, 127, 127},
        {12, 204, 0, 0},    {19, 76, 38, 38},   {20, 255, 63, 0},     {30, 255, 127, 0},  {53, 204, 204, 102},
        {57, 127, 127, 63}, {65, 133, 153, 76}, {66, 95, 127, 0},     {67, 111, 127, 63}, {140, 0, 191, 255},
        {249, 76, 38, 47},  {250, 51, 51, 51},  {255, 255, 255, 255},
    };
    for (const auto& row : rows) {
        const TYClass_ACADColor* c = t->ColorAt(row.aci - 1);
        EXPECT_EQ(c->ColorIndex(), row.aci);
        EXPECT_EQ((std::array<int, 3>{c->Red(), c->Green(), c->Blue()}),
                  (std::array<int, 3>{row.r, row.g, row.b}))
            << row.aci;
    }
}

TEST_F(ACADColors, ColoursMapToTheFixedEntryOrTheNearest)
{
    InitializeACADColors(QString());
    const struct {
        TWinColor color;
        int aci;
    } cases[] = {
        {0, 7},                        // black
        {WinRGB(254, 1, 1), 1},        // nearest: red, the first of two equally near
        {WinRGB(1, 0, 0), 7},          // nearly black, not red by its number
        {0x000002, 7},                 // RGB(2, 0, 0), not yellow by its number
        {WinRGB(255, 255, 255), 255},  // white is the grey 255, not a fixed colour
        {WinRGB(128, 128, 128), 8},
        {WinRGB(0, 0, 250), 5},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetDXFColor(c.color), c.aci) << c.color;
    // Asked again, from the cache.
    EXPECT_EQ(GetDXFColor(WinRGB(254, 1, 1)), 1);
    auto empty = TY_Quarvo::CreateRoot<TYClass_ACADColors>();
    EXPECT_EQ(empty->GetDXFColor(0), 0);
}

TEST_F(ACADColors, TheColourFileChangesAndAddsEntriesAndSkipsWhatItCannotRead)
{
    // The fixture: two comments, three good lines and five it cannot use.
    InitializeACADColors(QStringLiteral(QUARVO_TESTDATA "/acad"));
    const TYClass_ACADColors* t = QuarvoACADColors();
    EXPECT_EQ(t->Count(), 257);
    EXPECT_EQ(GetDXFColor(0), 250);
    EXPECT_EQ(GetDXFColor(WinRGB(255, 128, 0)), 30);
    EXPECT_EQ(GetDXFColor(WinRGB(12, 34, 56)), 77);
    EXPECT_EQ(t->FindACADColor(255, 128, 0)->ColorIndex(), 30);
    EXPECT_EQ(t->FindACADColor(1, 2, 3), nullptr);
    // Built again without the file, the scheme alone.
    InitializeACADColors(QTemporaryDir().path());
    EXPECT_EQ(QuarvoACADColors()->Count(), 255);
    EXPECT_EQ(GetDXFColor(0), 7);
}

}  // namespace
