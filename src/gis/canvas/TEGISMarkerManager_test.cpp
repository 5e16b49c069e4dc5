// The nine map pins: slots, hits above and right of the point, drawing.
#include "gis/canvas/TEGISMarkerManager.h"

#include "gis/canvas/testsupport/MapCanvasFixture.h"

#include <QPainter>

#include <gtest/gtest.h>

using namespace MapCanvasFixture;

TEST(MarkerManager, SlotsFillInOrderAndFreedSlotsComeBack)
{
    TGisLayerStack stack;
    TBareViewer viewer(stack);
    // One map unit per pixel, with map y upward and screen y downward: screen y is 100 minus map
    // y, so screen (50, 50) is map (50, 50).
    viewer.Viewport() = TGisViewport(QSize(200, 100), QRectF(0, 0, 200, 100));
    auto markers = TEGISMarkerManager::CreateFromMap(&viewer);
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(markers->AddNextFree(QPointF(i * 10, 5)), i);
    EXPECT_FALSE(markers->HasFreeMarker());
    EXPECT_EQ(markers->AddNextFree(QPointF(1, 1)), -1);
    markers->DeleteMarker(3);
    EXPECT_FALSE(markers->IsActive(3));
    EXPECT_EQ(markers->GetMarkerPos(3), QPointF(30, 5));  // kept while inactive
    EXPECT_TRUE(markers->HasFreeMarker());
    // A screen point goes through the viewport.
    EXPECT_EQ(markers->AddNextFree(QPoint(50, 50)), 3);
    EXPECT_EQ(markers->GetMarkerPos(3), QPointF(50, 50));
    for (int number : {-1, 9}) {
        markers->SetMarker(number, QPointF(1, 1));
        markers->DeleteMarker(number);
        EXPECT_FALSE(markers->IsActive(number));
        EXPECT_EQ(markers->GetMarkerPos(number), QPointF(0, 0));
    }
    // Nine pins added, one deleted and one added again make 11 redraws. The add to the full set
    // and the calls with -1 and 9 return before Redraw.
    EXPECT_GE(viewer.Invalidations, 11);
    // Without a map there is no viewport to convert with, so adding and hit testing both answer
    // -1.
    auto orphan = TEGISMarkerManager::CreateFromMap(nullptr);
    EXPECT_EQ(orphan->AddNextFree(QPointF(1, 1)), -1);
    EXPECT_EQ(orphan->MarkerHitTest(QPoint(1, 1)), -1);
}

TEST(MarkerManager, HitsTheSquareAboveAndRightOfThePoint)
{
    TGisLayerStack stack;
    TBareViewer viewer(stack);
    viewer.Viewport() = TGisViewport(QSize(200, 200), QRectF(0, 0, 200, 200));
    auto markers = TEGISMarkerManager::CreateFromMap(&viewer);
    markers->SetMarker(4, QPointF(100, 100));  // the screen's (100, 100)
    // Map y 90 is screen y 110, so this picture spans x 110 to 142 and y 78 to 110; that of pin 4
    // spans x 100 to 132 and y 68 to 100.
    markers->SetMarker(6, QPointF(110, 90));   // overlaps 4's picture, lower to the right
    const struct {
        QPoint At;
        int Expected;
    } cases[] = {{{101, 99}, 4},  {{131, 69}, 4},  {{100, 101}, -1}, {{99, 90}, -1},
                 {{120, 105}, 6}, {{100, 67}, -1}, {{115, 95}, 4}};
    // (115, 95) lies in both pictures and goes to the lower number 4; (120, 105) is below the
    // picture of 4 and only hits 6. (100, 101), (99, 90) and (100, 67) each miss pin 4 by one
    // pixel and lie left of pin 6.
    for (const auto& c : cases)
        EXPECT_EQ(markers->MarkerHitTest(c.At), c.Expected) << c.At.x() << ", " << c.At.y();
}

// The pins are the resource pictures, 32 x 32, their tip at the point.
TEST(MarkerManager, DrawsThePinPicturesFromTheResources)
{
    TGisLayerStack stack;
    TBareViewer viewer(stack);
    viewer.Viewport() = TGisViewport(QSize(100, 100), QRectF(0, 0, 100, 100));
    auto markers = TEGISMarkerManager::CreateFromMap(&viewer);
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(markers->Picture(i).size(), QSize(32, 32));
        EXPECT_EQ(qAlpha(markers->Picture(i).pixel(0, 31)), 255) << i;  // the tip
    }
    // The plain substitute squares would pass the size and alpha checks above, but they are all
    // alike; differing pictures show that the resources were loaded.
    EXPECT_NE(markers->Picture(0), markers->Picture(1));
    markers->SetMarker(0, QPointF(40, 40));
    QImage image(100, 100, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    markers->RedrawMarkers(painter, viewer.Viewport());
    painter.end();
    // Map y 40 is screen y 60, so the picture covers rows 28 to 59 and its last row, 31, lands on
    // row 59. That pixel is opaque, so it arrives unchanged.
    EXPECT_EQ(image.pixel(40, 60 - 1), markers->Picture(0).pixel(0, 31));
    const QPoint head(40 + 12, 60 - 32 + 11);  // in the head, beside the digit
    EXPECT_GT(qRed(image.pixel(head)), 200);
    EXPECT_GT(qGreen(image.pixel(head)), 180);
    // The white background has blue 255, so only a painted yellow pin passes this.
    EXPECT_LT(qBlue(image.pixel(head)), 60);
}
