// The page preview box: its background, the page frame fitted 10 pixels
// inside, and the double click it hands on.
#include "ui/graphics/TYL_GraphicPaintBox.h"

#include "graphics/document/TYClass_Graphic.h"
#include "ui/graphics/GraphicEditorTestFixture_test.h"

#include <QImage>
#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class GraphicPaintBox : public GraphicEditorTest::GraphicEditorFixture {};

// The colours painted into a 300 x 200 image first filled red.
QImage Painted(TYL_GraphicPaintBox& Box)
{
    QImage image(300, 200, QImage::Format_RGB32);
    image.fill(Qt::red);
    QPainter painter(&image);
    Box.PaintGraphic(painter, image.rect());
    return image;
}

bool HasDarkPixel(const QImage& Image, const QRect& Area)
{
    for (int y = Area.top(); y <= Area.bottom(); ++y)
        for (int x = Area.left(); x <= Area.right(); ++x)
            if (qGray(Image.pixel(x, y)) < 128) return true;
    return false;
}

TEST_F(GraphicPaintBox, ThePageIsFittedTenPixelsInsideOnWhiteUnlessTransparent)
{
    TYL_GraphicPaintBox box;
    EXPECT_FALSE(box.DrawOptions.DrawGroup);
    EXPECT_TRUE(box.DrawOptions.NoDataScreen);
    EXPECT_FALSE(box.DrawOptions.NoDataOther);

    QImage image = Painted(box);
    EXPECT_EQ(image.pixel(150, 100), QColor(Qt::white).rgb()) << "without a graphic only the background";

    QuarvoPtr<TYClass_Graphic> graphic = NewDocument(true);
    box.SetGraphic(graphic.get());
    image = Painted(box);
    EXPECT_EQ(image.pixel(5, 5), QColor(Qt::white).rgb());
    // The page's frame lies inside the margin of 10 pixels (its shadow of
    // two pixels at the right and bottom aside), and no part of the page
    // reaches further.
    EXPECT_FALSE(HasDarkPixel(image, QRect(0, 0, 300, 9)));
    EXPECT_FALSE(HasDarkPixel(image, QRect(0, 193, 300, 7)));
    EXPECT_TRUE(HasDarkPixel(image, QRect(10, 10, 280, 180))) << "the page frame";

    box.ShowWorldPage = false;
    image = Painted(box);
    EXPECT_FALSE(HasDarkPixel(image, image.rect())) << "an empty page without its frame";

    box.TransparentDrawing = true;
    image = Painted(box);
    EXPECT_EQ(image.pixel(5, 5), QColor(Qt::red).rgb()) << "transparent: the background stays";
}

TEST_F(GraphicPaintBox, ADoubleClickOnThePaintBoxReachesThePanel)
{
    TYL_GraphicPaintBox box;
    box.resize(100, 80);
    int clicks = 0;
    box.OnDoubleClick = [&clicks] { ++clicks; };
    QTest::mouseDClick(box.PaintBox(), Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
}

}  // namespace
