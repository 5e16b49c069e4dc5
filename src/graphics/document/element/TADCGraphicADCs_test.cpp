// The run-time helpers of the element base: the page table of a log over
// several pages, the pages of a picture log, and the archive images a
// graphic keeps (raster types only, empty pictures dropped, turned by their
// stored angle).
#include "graphics/document/element/TADCGraphicADCs.h"
#include "graphics/document/element/TFlexPages.h"

#include <gtest/gtest.h>

namespace {

TEST(FlexPages, PagesOutsideTheListsGiveZeroAndClearLeavesOnePage)
{
    TFlexPages pages;
    EXPECT_EQ(pages.PageCount, 1);
    // Pages count from 1 while the lists count from 0, so page 2 reads the second pair: pictures 5
    // to 9, depths 12.5 to 25.
    pages.PagePictures = {{1, 4}, {5, 9}};
    pages.PageDepths = {{0.0, 12.5}, {12.5, 25.0}};
    pages.PageCount = 2;
    EXPECT_EQ(pages.BeginPic(2), 5);
    EXPECT_EQ(pages.EndPic(1), 4);
    EXPECT_EQ(pages.BeginDepth(2), 12.5);
    EXPECT_EQ(pages.EndDepth(2), 25.0);
    // 0 and -1 lie below the first page, and 3 is one past the last of the two.
    for (int outside : {0, -1, 3}) {
        EXPECT_EQ(pages.BeginDepth(outside), 0.0) << outside;
        EXPECT_EQ(pages.EndDepth(outside), 0.0) << outside;
        EXPECT_EQ(pages.BeginPic(outside), 0) << outside;
        EXPECT_EQ(pages.EndPic(outside), 0) << outside;
    }
    pages.Clear();
    EXPECT_EQ(pages.PageCount, 1);
    EXPECT_TRUE(pages.PagePictures.empty());
    EXPECT_TRUE(pages.PageDepths.empty());
}

TEST(PictureLogPages, FindPageWantsTheNumberAndBothDepths)
{
    TADCPictureLogPages pages;
    TADCPictureLogPage* first = pages.AddPage(1, 0.0, 10.0);
    TADCPictureLogPage* second = pages.AddPage(2, 10.0, 20.0);
    EXPECT_TRUE(first->PageImage.isNull());
    EXPECT_EQ(pages.FindPage(2, 10.0, 20.0), second);
    // Doubles near 10 lie about 1.8e-15 apart, so this depth really differs from 10.0 and an exact
    // comparison would miss it.
    EXPECT_EQ(pages.FindPage(2, 10.0 + 1e-14, 20.0), second) << "within the number tolerance";
    EXPECT_EQ(pages.FindPage(2, 11.0, 20.0), nullptr) << "another begin depth";
    EXPECT_EQ(pages.FindPage(2, 10.0, 21.0), nullptr);
    EXPECT_EQ(pages.FindPage(1, 10.0, 20.0), nullptr);
    // AddPage does not look for duplicates, so two equal pages now exist and the search order
    // decides which one is found.
    pages.AddPage(2, 10.0, 20.0);
    EXPECT_EQ(pages.FindPage(2, 10.0, 20.0), second) << "the first of equal pages";
    pages.Header = std::make_unique<TADCPictureLogHeader>();
    pages.Clear();
    EXPECT_EQ(pages.Count(), 0);
    EXPECT_EQ(pages.Header, nullptr);
}

// An archive document as the archive hands it to a graphic.
struct TestDocument : IADCGraphicDocumentItem {
    TestDocument(const char* AType, QImage AImage, qint32 AAngle, int* AFreed)
        : Type(QString::fromUtf8(AType)), Image(std::move(AImage)), Angle(AAngle), Freed(AFreed)
    {
    }
    // Counts destructions, so the tests can tell a freed document from one merely taken off the
    // list.
    ~TestDocument() override { ++*Freed; }
    QString ADC_TYPE() const override { return Type; }
    // A null image normally gives a null pointer. With EmptyJPEG set it gives a pointer to a 0 x 0
    // image, so both reasons for RemoveEmptyPictures to drop an item can be tested.
    QImage* PreparedJPEGImage() override { return Image.isNull() && !EmptyJPEG ? nullptr : &Image; }
    qint32 PicLogAngle() const override { return Angle; }
    QString Type;
    QImage Image;
    qint32 Angle;
    int* Freed;
    bool EmptyJPEG = false;
};

QImage Picture(int Width, int Height)
{
    QImage image(Width, Height, QImage::Format_RGB32);
    // A QImage made from a size has undefined pixels, so it is filled before colours are compared.
    image.fill(Qt::black);
    return image;
}

TEST(GraphicADCs, OnlyRasterImagesWithPicturesStayAndTheyAreTurnedByTheirAngle)
{
    // Declared before adcs, so the counter still exists when adcs is destroyed and its remaining
    // documents count themselves.
    int freed = 0;
    TADCGraphicADCs adcs;
    auto add = [&](const char* Type, QImage Image, qint32 Angle) {
        adcs.ADCList.push_back(std::make_unique<TestDocument>(Type, std::move(Image), Angle, &freed));
        // The list keeps ownership. The pointer survives the erasing of other entries, because
        // only the unique_ptrs move, but not the erasing of its own.
        return static_cast<TestDocument*>(adcs.ADCList.back().get());
    };
    // PDF and DOCX fall to the type test, DOCX although it has a picture. Tif (no picture) and
    // JPEG (an empty one) fall to the picture test, which leaves jpg and PNG. The mixed case of
    // the types shows that case does not matter.
    add("PDF", QImage(), 0);
    TestDocument* jpg = add("jpg", Picture(40, 20), 90);
    add("Tif", QImage(), 0);
    TestDocument* empty = add("JPEG", QImage(), 0);
    empty->EmptyJPEG = true;
    TestDocument* png = add("PNG", Picture(10, 30), 0);
    add("DOCX", Picture(5, 5), 0);

    adcs.KeepImagesOnly();
    EXPECT_EQ(freed, 2);
    ASSERT_EQ(adcs.ADCList.size(), 4u);
    adcs.RemoveEmptyPictures();
    EXPECT_EQ(freed, 4) << "no picture, and an empty one, go too";
    ASSERT_EQ(adcs.ADCList.size(), 2u);
    EXPECT_EQ(adcs.ADCList[0].get(), jpg);
    EXPECT_EQ(adcs.ADCList[1].get(), png);

    // The marked corner gives the direction away: a clockwise quarter turn takes pixel (0, 0) of
    // the 40 x 20 picture to the top right of the 20 x 40 one, at (19, 0). A turn the other way
    // would put it at (0, 39).
    jpg->Image.setPixelColor(0, 0, Qt::red);
    adcs.RotateImages();
    EXPECT_EQ(jpg->Image.size(), QSize(20, 40));
    EXPECT_EQ(jpg->Image.pixelColor(19, 0), QColor(Qt::red)) << "a quarter turn clockwise";
    EXPECT_EQ(png->Image.size(), QSize(10, 30)) << "angle 0 leaves it";

    adcs.ActProblem = QStringLiteral("No documents.");
    adcs.ActProblemMsgID = 2955;
    adcs.ForeignADCIDs << QStringLiteral("17");
    adcs.PictureLogPages.AddPage(1, 0, 5);
    adcs.PictureLogPages.Header = std::make_unique<TADCPictureLogHeader>();
    adcs.Clear();
    // The four freed before, plus the jpg and PNG documents that Clear releases.
    EXPECT_EQ(freed, 6);
    EXPECT_TRUE(adcs.ADCList.empty());
    EXPECT_TRUE(adcs.ActProblem.isEmpty());
    EXPECT_EQ(adcs.ActProblemMsgID, 0);
    EXPECT_TRUE(adcs.ForeignADCIDs.isEmpty());
    EXPECT_EQ(adcs.PictureLogPages.Count(), 0);
    EXPECT_NE(adcs.PictureLogPages.Header, nullptr) << "the header stays";
    adcs.ClearPictureLogPages();
    EXPECT_EQ(adcs.PictureLogPages.Header, nullptr);
}

TEST(GraphicADCs, RotateImageTakesOnlyTurnsAndFormatsItCanDo)
{
    QImage image = Picture(8, 4);
    // No turn, both full turns and an angle beyond them are refused before the image is touched,
    // so its size is checked once after the loop.
    for (qint32 angle : {0, 360, -360, 400})
        EXPECT_FALSE(RotateImage(image, angle)) << angle;
    EXPECT_EQ(image.size(), QSize(8, 4));
    // One bit per pixel is neither Grayscale8 nor 24 or 32 bits deep.
    QImage mono(8, 4, QImage::Format_Mono);
    EXPECT_FALSE(RotateImage(mono, 90));
    QImage grey(8, 4, QImage::Format_Grayscale8);
    grey.fill(0);
    EXPECT_TRUE(RotateImage(grey, -90));
    EXPECT_EQ(grey.size(), QSize(4, 8));
    EXPECT_EQ(grey.format(), QImage::Format_Grayscale8);
    // By 45 degrees the 8 x 4 picture spans about -2.83 to 5.66 across and 0 to 8.49 down, which
    // is rounded outwards to 9 x 9. Its top left pixel lies outside the turned picture and keeps
    // the default white.
    EXPECT_TRUE(RotateImage(image, 45));
    EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::white)) << "an uncovered corner";
}

}  // namespace
