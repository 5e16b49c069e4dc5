#include "graphics/document/element/TADCGraphicADCs.h"
#include "graphics/logs/GraphicsLogsTestFixture_test.h"
#include "graphics/logs/TADCSortedPictureLog.h"
#include "graphics/logs/TYClass_LogBoreholeDocuments.h"

#include <QDir>

namespace {

// An in-memory picture document; a size without pixels for the sizing cases.
class TTestPicture : public IADCPictureDocument {
public:
    TTestPicture(double Top, double Bottom, QImage Image) : FImage(std::move(Image))
    {
        Info.DepthTop = Top;
        Info.DepthBottom = Bottom;
        FSize = FImage.size();
    }
    TTestPicture(double Top, double Bottom, QSize Size) : FSize(Size)
    {
        Info.DepthTop = Top;
        Info.DepthBottom = Bottom;
    }
    TADCPicLogInfo& PicLogInfo() override { return Info; }
    const QImage& Picture() const override { return FImage; }
    QSize PictureSize() const override { return FSize; }
    TADCPicLogInfo Info;

private:
    QImage FImage;
    QSize FSize;
};

QImage Solid(int W, int H, QColor Colour, QImage::Format Format = QImage::Format_RGB32)
{
    QImage image(W, H, QImage::Format_RGB32);
    image.fill(Colour);
    return image.convertToFormat(Format);
}

class PicturePages : public GraphicsLogsTest {
protected:
    QuarvoPtr<TYClass_LogBoreholeDocuments> Params = TY_Quarvo::CreateRoot<TYClass_LogBoreholeDocuments>();

    // The page as the log element builds it.
    QImage BuildPage(TADCSortedPictureLog& List, double Begin, double End)
    {
        QImage page;
        double from = Begin;
        IADCPictureDocument* picture = List.FindPicture(from, End);
        if (!picture) return page;
        List.PreparePageImage(page, *Params, Begin, End);
        while (picture) {
            Params->FillImage(*picture, page, Begin, End);
            picture = List.FindPicture(from, End);
        }
        return page;
    }
};

TEST_F(PicturePages, OverlappingPicturesFillTheirBandsAndTheRestStaysWhite)
{
    // 10 px per metre, 10 px wide.
    TTestPicture first(0, 10, Solid(10, 100, Qt::red, QImage::Format_Indexed8));
    TTestPicture second(5, 15, Solid(10, 100, Qt::blue));
    TADCSortedPictureLog list;
    list.Add(&second);
    list.Add(&first);
    const QImage page = BuildPage(list, 0, 20);
    ASSERT_EQ(page.size(), QSize(10, 200));
    EXPECT_EQ(page.format(), QImage::Format_RGB32);
    EXPECT_EQ(page.pixelColor(5, 50), QColor(Qt::red));
    EXPECT_EQ(page.pixelColor(5, 99), QColor(Qt::red));
    EXPECT_EQ(page.pixelColor(5, 125), QColor(Qt::blue));
    EXPECT_EQ(page.pixelColor(5, 149), QColor(Qt::blue));
    EXPECT_EQ(page.pixelColor(5, 175), QColor(Qt::white));

    QString folder = qEnvironmentVariable("QUARVO_SCREENSHOTS");
    if (folder.isEmpty()) folder = QDir::current().filePath(QStringLiteral("screenshots"));
    QDir().mkpath(folder);
    EXPECT_TRUE(page.scaled(100, 400).save(QDir(folder).filePath(QStringLiteral("log-document-page.png"))));
}

TEST_F(PicturePages, PageSizeUpToThePixelCapAndReducedAboveIt)
{
    // 1,000 px per metre, 2,000 px wide: only the sizes are read.
    TTestPicture picture(0, 100, QSize(2000, 100000));
    TADCSortedPictureLog list;
    list.Add(&picture);
    EXPECT_EQ(list.PageImageSize(*Params, 0, 100), QSize(1732, 86603));
    EXPECT_EQ(list.PageImageSize(*Params, 0, 10), QSize(2000, 10000));
    // The cap is a setting.
    const QSize capped = list.PageImageSize(*Params, 0, 10, 10000000);
    EXPECT_NEAR(double(capped.width()) * capped.height(), 1e7, 1e4);
    EXPECT_EQ(capped.height() / capped.width(), 5);
}

TEST_F(PicturePages, OverlapAndOrder)
{
    TTestPicture above(0, 10, QSize(10, 100));
    TADCSortedPictureLog list;
    list.Add(&above);
    // A bottom equal to the page begin does not overlap.
    EXPECT_EQ(list.GetFirstPicture(10, 20), nullptr);
    EXPECT_EQ(list.GetFirstPicture(5, 5), nullptr);
    EXPECT_EQ(list.GetFirstPicture(9.5, 20), &above);
    EXPECT_DOUBLE_EQ(above.Info.OverFrom, 9.5);
    EXPECT_DOUBLE_EQ(above.Info.OverTo, 10);

    // Equal tops by bottom; fully equal ones in insertion order.
    TTestPicture longer(0, 20, QSize(10, 100)), same(0, 10 + 1e-14, QSize(10, 100));
    list.Add(&longer);
    list.Add(&same);
    ASSERT_EQ(list.Count(), 3);
    EXPECT_EQ(list.Item(0), &above);
    EXPECT_EQ(list.Item(1), &same);
    EXPECT_EQ(list.Item(2), &longer);
}

TEST_F(PicturePages, UsableColumnsAndTheWidestPicture)
{
    TTestPicture picture(0, 10, QSize(300, 100));
    qint32 left = -1, right = -1;
    struct TRow {
        qint32 PixLeft, PixRight;
        bool Static;
        qint32 PosLeft, PosRight, Left, Right;
    };
    for (const TRow& row : {TRow{0, 0, false, 0, 0, 0, 300}, TRow{20, 120, false, 0, 0, 20, 120},
                            TRow{300, 0, false, 0, 0, 0, 300}, TRow{20, 120, true, 10, 10, 30, 110},
                            TRow{20, 120, true, 60, 60, 20, 120}}) {
        SCOPED_TRACE(std::to_string(row.PixLeft) + " " + std::to_string(row.PixRight));
        picture.Info.PixLeft = row.PixLeft;
        picture.Info.PixRight = row.PixRight;
        Params->SetDisplayStatic(row.Static);
        Params->SetPosLeft(row.PosLeft);
        Params->SetPosRight(row.PosRight);
        Params->GetLeftRight(picture, 300, left, right);
        EXPECT_EQ(left, row.Left);
        EXPECT_EQ(right, row.Right);
        // The record is never written back.
        EXPECT_EQ(picture.Info.PixRight, row.PixRight);
    }
    Params->SetDisplayStatic(false);

    // The widest among those on the page; degenerate pictures are skipped.
    picture.Info.PixLeft = picture.Info.PixRight = 0;
    TTestPicture wideOff(50, 60, QSize(900, 100)), flat(0, 0, QSize(2000, 100)),
        pastTop(0, 10, QSize(1000, 100));
    pastTop.Info.PixTop = 100;
    TADCSortedPictureLog list;
    for (TTestPicture* p : {&picture, &wideOff, &flat, &pastTop})
        list.Add(p);
    EXPECT_EQ(list.GetMaxWidthImage(*Params, 0, 20), &picture);
}

TEST_F(PicturePages, HeaderKeepsThePictureScaleOfPageOne)
{
    // Rows 0 to 10 are the header band (green), the rest the log (red).
    QImage image = Solid(10, 100, Qt::red);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x)
            image.setPixelColor(x, y, Qt::green);
    TTestPicture picture(0, 10, image);
    picture.Info.PixHeaderTop = 0;
    picture.Info.PixHeaderBottom = 10;
    TADCSortedPictureLog list;
    list.Add(&picture);
    ASSERT_EQ(list.GetFirstPicture(0, 10), &picture);
    TADCPictureLogPages pages;
    // The page shows 100 picture rows on 200 page rows: the band doubles.
    Params->AddHeader(&picture, pages, 0, 10, 200, 10);
    ASSERT_TRUE(pages.Header);
    EXPECT_EQ(pages.Header->HeaderImage.size(), QSize(10, 20));
    EXPECT_EQ(pages.Header->HeaderImage.pixelColor(5, 10), QColor(Qt::green));
    EXPECT_EQ(Params->LogBoreholeDocumentsHeader()->Pixel, 10);

    // A selection that leaves no row, and a picture without band: no header.
    TADCPictureLogPages none;
    Params->LogBoreholeDocumentsHeader()->SetUserSelection(true);
    Params->LogBoreholeDocumentsHeader()->SetPosTop(5);
    Params->LogBoreholeDocumentsHeader()->SetPosBottom(5);
    Params->AddHeader(&picture, none, 0, 10, 200, 10);
    EXPECT_FALSE(none.Header);
    Params->LogBoreholeDocumentsHeader()->SetUserSelection(false);
    picture.Info.PixHeaderBottom = 0;
    Params->AddHeader(&picture, none, 0, 10, 200, 10);
    EXPECT_FALSE(none.Header);
    Params->AddHeader(nullptr, none, 0, 10, 200, 10);
    EXPECT_FALSE(none.Header);
}

}  // namespace
