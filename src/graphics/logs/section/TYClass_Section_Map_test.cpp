// The overview map: its extent, zoom and scroll arithmetic, and what it
// paints into an image of the tool window's paint box.
#include "graphics/logs/section/SectionTestFixture_test.h"

#include <QImage>
#include <QPainter>

namespace {

class SectionMap : public SectionTest {
protected:
    // A map whose world point (x, y) is the pixel (20 + x, 20 + 100 - y).
    void UnitMap()
    {
        Section->MinSectionXCoord = 0;
        Section->MaxSectionXCoord = 200;
        Section->MinSectionYCoord = -100;
        Section->MaxSectionYCoord = 100;
        Section->MapScreenScale = 1;
    }
    static int CountColour(const QImage& Image, QRect Area, QColor Colour)
    {
        int n = 0;
        for (int y = Area.top(); y <= Area.bottom(); ++y)
            for (int x = Area.left(); x <= Area.right(); ++x)
                if (Image.rect().contains(x, y) && Image.pixelColor(x, y) == Colour) ++n;
        return n;
    }
    static int CountNotWhite(const QImage& Image, QRect Area)
    {
        int n = 0;
        for (int y = Area.top(); y <= Area.bottom(); ++y)
            for (int x = Area.left(); x <= Area.right(); ++x)
                if (Image.rect().contains(x, y) && Image.pixelColor(x, y) != QColor(Qt::white)) ++n;
        return n;
    }
    QImage Paint(QSize Box, const std::function<void(QPainter&)>& Draw)
    {
        QImage image(Box, QImage::Format_RGB32);
        QPainter painter(&image);
        Section->ClearMap(painter, Box);
        Draw(painter);
        painter.end();
        return image;
    }
};

TEST_F(SectionMap, OneObjectWithoutPointsHasASquareExtentAndATenthAsMargin)
{
    Section->CalcMap();
    EXPECT_EQ(Section->MaxSectionXCoord, 0) << "no objects: nothing changes";
    AddObject(1000, 2000);
    Section->CalcMap();
    EXPECT_EQ(Section->FMaxExtend, 100);
    EXPECT_EQ(Section->MinSectionXCoord, 1000 - 50 - 10);
    EXPECT_EQ(Section->MaxSectionXCoord, 1000 + 50 + 10);
    EXPECT_EQ(Section->MinSectionYCoord, 2000 - 60);
    EXPECT_EQ(Section->MaxSectionYCoord, 2000 + 60);
    // A point widens the extent; the margin is the X extent's tenth for both.
    SetLine({{1000, 2000}, {1400, 2010}});
    Section->CalcMap();
    EXPECT_EQ(Section->MinSectionXCoord, 950 - 45);
    EXPECT_EQ(Section->MaxSectionXCoord, 1400 + 45);
    EXPECT_EQ(Section->MaxSectionYCoord, 2050 + 45);
}

TEST_F(SectionMap, ZoomStopsAtItsLimitsAndKeepsThePointUnderTheMouse)
{
    TSectionMapScroll h{10, 1000}, v{0, 1000};
    Section->MapZoom(YLOT_ZoomIn, QPoint(100, 50), h, v);
    EXPECT_EQ(Section->MapScaleFactor, 2);
    EXPECT_EQ(h.Position, 10 + 200 - 100);
    EXPECT_EQ(v.Position, 100 - 50);
    for (int i = 0; i < 7; ++i)
        Section->MapZoom(YLOT_ZoomIn, QPoint(0, 0), h, v);
    EXPECT_EQ(Section->MapScaleFactor, 128);
    // Out by halves, the scroll bars within their range.
    TSectionMapScroll small{5, 8}, none{3, 0};
    Section->MapZoom(0, QPoint(100, 100), small, none);
    EXPECT_EQ(Section->MapScaleFactor, 64);
    EXPECT_EQ(small.Position, 0) << "5 + 50 - 100 below 0";
    EXPECT_EQ(none.Position, 0);
    Section->MapScaleFactor = 1;
    small = {5, 8};
    Section->MapZoom(0, QPoint(3, 3), small, none);
    EXPECT_EQ(Section->MapScaleFactor, 1);
    EXPECT_EQ(small.Position, 5);

    // The wheel over the box only: left and top belong to it, right and bottom not.
    const QRect box(100, 100, 200, 150);
    Section->MapScaleFactor = 1;
    h = {0, 1000};
    v = {0, 1000};
    EXPECT_FALSE(Section->CheckMouseWheel(box, YLOT_ZoomIn, v, h, QPoint(300, 120)));
    EXPECT_FALSE(Section->CheckMouseWheel(box, YLOT_ZoomIn, v, h, QPoint(120, 250)));
    EXPECT_EQ(Section->MapScaleFactor, 1);
    EXPECT_TRUE(Section->CheckMouseWheel(box, YLOT_ZoomIn, v, h, QPoint(150, 130)));
    EXPECT_EQ(Section->MapScaleFactor, 2);
    // Client (50, 30) is the map point (30, 10).
    EXPECT_EQ(Section->ClientMousePosToMap(QPoint(50, 30), {0, 0}, {0, 0}), QPoint(30, 10));
    EXPECT_EQ(h.Position, 30);
    EXPECT_EQ(v.Position, 10);
}

// Projected objects purple with a line to the foot, directly placed red,
// free points green squares, the line blue; nothing on the box's edge.
TEST_F(SectionMap, TheMapPaintsObjectsPointsAndTheLine)
{
    TYClass_SectionObject* projected = AddObject(50, 60);
    projected->SetPositionType(spt_projection);
    projected->SetXIntersectCoord(50);
    projected->SetYIntersectCoord(0);
    AddObject(120, 30)->SetPositionType(spt_direct);
    TYClass_SectionObject* edge = AddObject(-20, -70);
    edge->SetPositionType(spt_direct);
    edge->SetLongName(QStringLiteral("Edge"));
    Section->SectionPoints()->AddPoint(0, 0, -1, QString(), -10, 10);
    Section->SectionPoints()->AddPoint(0, 0, 7, QStringLiteral("PRJ001"), -10, 100);
    Section->SectionPoints()->AddPoint(0, 0, -1, QString(), -10, 150);
    UnitMap();
    const QImage image =
        Paint(QSize(200, 200), [&](QPainter& P) { Section->DrawMapObjectsLine(20, 20, P, QSize(200, 200)); });

    const QColor purple(128, 0, 128), red(255, 0, 0), green(0, 128, 0), blue(0, 0, 255);
    EXPECT_GT(CountColour(image, QRect(66, 56, 9, 9), purple), 8) << "the projected object's circle";
    EXPECT_EQ(image.pixelColor(70, 100), purple) << "its line to the foot at (70, 120)";
    EXPECT_GT(CountColour(image, QRect(136, 86, 9, 9), red), 8);
    EXPECT_EQ(CountNotWhite(image, QRect(0, 180, 4, 20)), 0) << "x = 0 is outside the box";
    EXPECT_EQ(CountNotWhite(image, QRect(0, 168, 40, 22)), 0) << "and so is its name";
    EXPECT_GT(CountColour(image, QRect(26, 126, 9, 9), green), 8) << "a free point";
    EXPECT_EQ(CountColour(image, QRect(116, 126, 9, 9), green), 0) << "the object's point is no square";
    EXPECT_EQ(image.pixelColor(75, 130), blue) << "the line through the points";

    // The plain object view: black circles, red for the selected, the names.
    projected->SetLongName(QStringLiteral("P"));
    const QImage plain = Paint(QSize(200, 200), [&](QPainter& P) {
        Section->DrawMapObjects(20, 20, P, QSize(200, 200), {projected});
    });
    EXPECT_GT(CountColour(plain, QRect(66, 56, 9, 9), red), 8);
    EXPECT_GT(CountColour(plain, QRect(136, 86, 9, 9), QColor(0, 0, 0)), 8);
    EXPECT_GT(CountNotWhite(plain, QRect(63, 44, 12, 14)), 0) << "the name above left of the circle";
}

TEST_F(SectionMap, TheSouthernHemisphereTurnsTheNorthingAndSmallBoxesStillScale)
{
    TYClass_SectionObject* low = AddObject(10, 100);
    TYClass_SectionObject* high = AddObject(10, 200);
    Section->CalcMapObjectsCoords(1, 300, 0, 0);
    EXPECT_LT(high->MapPapY, low->MapPapY);
    Section->SectionParams()->SetSouthernHemisphere(true);
    Section->CalcMapObjectsCoords(1, 300, 0, 0);
    EXPECT_GT(high->MapPapY, low->MapPapY);
    EXPECT_EQ(high->MapPapY, 200);

    // A box of the margins' size: one pixel stands for its side.
    Section->MinSectionXCoord = 0;
    Section->MaxSectionXCoord = 80;
    Section->MinSectionYCoord = 0;
    Section->MaxSectionYCoord = 40;
    Section->MapScaleFactor = 2;
    const QImage image = Paint(QSize(40, 30), [&](QPainter& P) {
        P.setPen(Qt::black);
        Section->DrawMapFrame(20, 5, P, QSize(40, 30));
    });
    EXPECT_DOUBLE_EQ(Section->MapScreenScale, 40);
    EXPECT_EQ(image.pixelColor(20, 5), QColor(Qt::black));
    // Two pixels wide, one high.
    EXPECT_EQ(CountColour(image, QRect(25, 0, 15, 30), QColor(Qt::black)), 0);
    EXPECT_EQ(CountColour(image, QRect(0, 9, 40, 21), QColor(Qt::black)), 0);
}

}  // namespace
