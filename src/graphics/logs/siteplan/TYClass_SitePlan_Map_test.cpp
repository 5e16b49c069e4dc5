/*
 * Paints the overview map into an image and reads the result back from the pixels and from the map
 * positions stored in the locations. The fixture sets up three locations with a known frame, and
 * the drawing tests compare the red frame, the black dots and the effect of scroll offsets.
 * Zooming and the rule for rounded corners are checked on the plan's values alone, without
 * painting.
 */
#include "graphics/logs/siteplan/SitePlanTestFixture_test.h"

#include <QImage>
#include <QPainter>

namespace {

class SitePlanMapTest : public SitePlanTest {
protected:
    // Three locations, the frame set to them (rounded to whole 1000s).
    void Fill(bool South)
    {
        // Eastings 3,200 to 5,900 and northings 4,300 to 5,100 round outward to a frame of 3,000
        // to 6,000 by 4,000 to 6,000.
        AddObject(3200, 5100, QStringLiteral("North"));
        AddObject(4100, 4600, QStringLiteral("Middle"));
        AddObject(5900, 4300, QStringLiteral("South"));
        Params().SetSouthernHemisphere(South);
        Params().SetDefineMapSize(false);
        Plan->SetFrameToObjectMax();
    }
    // Draws in the order the plan needs: a new QImage holds undefined pixels until ClearMap()
    // fills it, and DrawMapFrame() stores the positions that DrawMapObjects() uses.
    QImage Paint(const QSize& Box, qint32 VX = 0, qint32 VY = 0)
    {
        QImage image(Box, QImage::Format_RGB32);
        QPainter painter(&image);
        Plan->ClearMap(painter, Box);
        Plan->DrawMapFrame(painter, Box, VX, VY);
        Plan->DrawMapObjects(painter, Box, VX, VY);
        return image;
    }
    // The smallest rectangle around all pixels of exactly this colour, or an empty one if there
    // are none. A blended shade would not be found.
    static QRect Pixels(const QImage& Image, QRgb Colour)
    {
        QRect r;
        for (int y = 0; y < Image.height(); ++y)
            for (int x = 0; x < Image.width(); ++x)
                if (Image.pixel(x, y) == Colour) r = r.united(QRect(x, y, 1, 1));
        return r;
    }
};

TEST_F(SitePlanMapTest, FinalExtentIsARedFrameAroundTheLocations)
{
    for (bool south : {false, true}) {
        SCOPED_TRACE(south ? "southern hemisphere" : "northern hemisphere");
        // A new plan for each hemisphere, so the locations of the first round do not add to those
        // of the second.
        Plan = TY_Quarvo::CreateRoot<TYClass_SitePlan>();
        Fill(south);
        ASSERT_DOUBLE_EQ(Params().FinalMinR, 3000);
        ASSERT_DOUBLE_EQ(Params().FinalMaxH, 6000);
        const QImage image = Paint(QSize(440, 340));
        const QRect red = Pixels(image, qRgb(255, 0, 0));
        ASSERT_FALSE(red.isEmpty());
        // The final extent is 3 by 2 map units; the larger of the two fits
        // into the box less 40, less the margins of a twentieth each side.
        EXPECT_GT(red.width(), 300);
        EXPECT_LT(red.width(), 400);
        const auto objects = Plan->SitePlanObjects()->Objects();
        for (const TYClass_SitePlanObject* o : objects) {
            SCOPED_TRACE(o->LongName().toStdString());
            // Shrunk by a pixel on each side, so a location on the frame's line itself would fail.
            EXPECT_TRUE(red.adjusted(1, 1, -1, -1).contains(o->MapPapX, o->MapPapY));
            // The location is drawn black where it is.
            EXPECT_EQ(image.pixel(o->MapPapX, o->MapPapY), qRgb(0, 0, 0));
        }
        // Northings grow upward, in the southern hemisphere downward.
        const TYClass_SitePlanObject* north = Plan->SitePlanObjects()->ReturnBrg(QStringLiteral("PRJ001"), 1);
        const TYClass_SitePlanObject* southmost =
            Plan->SitePlanObjects()->ReturnBrg(QStringLiteral("PRJ001"), 3);
        // Compares two truth values: the northern location lies higher exactly when the map is not
        // a southern one.
        EXPECT_EQ(north->MapPapY < southmost->MapPapY, !south);
        EXPECT_LT(north->MapPapX, southmost->MapPapX);
    }
}

TEST_F(SitePlanMapTest, ScrollOffsetsMoveTheMapAndLocationsOutsideAreNotDrawn)
{
    Fill(false);
    const QImage plain = Paint(QSize(440, 340));
    const QRect red = Pixels(plain, qRgb(255, 0, 0));
    const QImage moved = Paint(QSize(440, 340), -30, 20);
    // The left edge, near pixel 18, leaves the image at -30. The upper and lower lines still reach
    // column 0, so the bounding rectangle equals the moved one cut to the image.
    EXPECT_EQ(Pixels(moved, qRgb(255, 0, 0)), red.translated(-30, 20).intersected(QRect(0, 0, 440, 340)));
    // The map positions stay those of the unscrolled map.
    const TYClass_SitePlanObject* first = Plan->SitePlanObjects()->ObjectAt(0);
    const QPoint at(first->MapPapX, first->MapPapY);
    // Scrolled so far that every location is outside: nothing black is left
    // but the frames' lines.
    const QImage away = Paint(QSize(440, 340), -2000, 0);
    // -2,000 is more than the map's width, so the black frame around the locations is gone as well
    // as the dots.
    EXPECT_EQ(Pixels(away, qRgb(0, 0, 0)), QRect());
    EXPECT_EQ(QPoint(first->MapPapX, first->MapPapY), at);
}

TEST_F(SitePlanMapTest, ZoomDoublesUpTo128AndHalvesDownTo1)
{
    TSitePlanScrollBar h{0, 1000}, v{0, 1000};
    // Seven doublings lead from 1 to 128; the eighth below must change nothing.
    for (int i = 0; i < 7; ++i)
        Plan->MapZoom(TSitePlanMapToolType::ZoomIn, QPoint(0, 0), h, v);
    EXPECT_EQ(Plan->MapScaleFactor, 128);
    Plan->MapZoom(TSitePlanMapToolType::ZoomIn, QPoint(0, 0), h, v);
    EXPECT_EQ(Plan->MapScaleFactor, 128);
    // Seven halvings lead back to 1; the other two show that the factor does not drop to 0.
    for (int i = 0; i < 9; ++i)
        Plan->MapZoom(TSitePlanMapToolType::ZoomOut, QPoint(0, 0), h, v);
    EXPECT_EQ(Plan->MapScaleFactor, 1);

    // The point keeps its place: old + round(new * point / old) - point,
    // within the bar.
    struct TRow {
        TSitePlanMapToolType Tool;
        qint32 Factor, Position, Max, At;
        qint32 WantFactor, WantPosition;
    };
    using enum TSitePlanMapToolType;
    // Out from 2 at bar 100: 100 + 50 - 100 = 50. From bar 10 the sum is -40 and is held at 0,
    // while zooming in with a Max of 80 stops at 80 instead of 100. At factor 128 old and new are
    // equal, so the bar stays.
    const TRow rows[] = {
        {ZoomIn, 1, 0, 1000, 100, 2, 100},   {ZoomIn, 1, 0, 80, 100, 2, 80},
        {ZoomOut, 2, 100, 1000, 100, 1, 50}, {ZoomOut, 2, 10, 1000, 100, 1, 0},
        {ZoomOut, 1, 40, 1000, 100, 1, 40},  {Zeiger, 4, 40, 1000, 100, 4, 40},
        {Pan, 4, 40, 1000, 100, 4, 40},      {ZoomIn, 128, 5, 1000, 100, 128, 5},
    };
    for (const TRow& row : rows) {
        SCOPED_TRACE(testing::Message() << int(row.Tool) << " from " << row.Factor << " at " << row.Position);
        Plan->MapScaleFactor = row.Factor;
        TSitePlanScrollBar bar{row.Position, row.Max}, other{row.Position, row.Max};
        Plan->MapZoom(row.Tool, QPoint(row.At, row.At), bar, other);
        EXPECT_EQ(Plan->MapScaleFactor, row.WantFactor);
        EXPECT_EQ(bar.Position, row.WantPosition);
        EXPECT_EQ(other.Position, row.WantPosition);
    }
}

TEST_F(SitePlanMapTest, RoundCornersOnlyWithoutGridFitting)
{
    Params().SetAutoFrame(true);
    Params().SetDefineMapSize(true);
    // The default scenes hold a map frame; its grid uses a step count or not.
    auto* frameScene = Plan->SitePlanScenes()->Scenes().front();
    auto* frame = frameScene->Frame();
    ASSERT_NE(frame, nullptr);
    frame->Grid()->SetUseStepCount(true);
    frame->Grid()->SetStepCount(5);
    // All conditions for the grid fit hold here. The steps below take away one at a time and
    // restore it before the next, so each is shown to be enough by itself.
    EXPECT_FALSE(Plan->AllowRoundCorners());
    Params().SetMapSizeY(0);
    EXPECT_TRUE(Plan->AllowRoundCorners());
    Params().SetMapSizeY(500);
    frame->Grid()->SetUseStepCount(false);
    EXPECT_TRUE(Plan->AllowRoundCorners());
    frame->Grid()->SetUseStepCount(true);
    Params().SetAutoFrame(false);
    EXPECT_TRUE(Plan->AllowRoundCorners());
}

}  // namespace
