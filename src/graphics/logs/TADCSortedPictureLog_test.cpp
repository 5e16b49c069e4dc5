#include "graphics/document/element/TADCGraphicADCs.h"
#include "graphics/logs/GraphicsLogsTestFixture_test.h"
#include "graphics/logs/TADCSortedPictureLog.h"
#include "graphics/logs/TYClass_LogBoreholeDocuments.h"

#include <QBuffer>
#include <QDir>
#include <QImageReader>
#include <QPainter>

namespace {

// An in-memory picture document; a size without pixels for the sizing cases.
class TTestPicture : public TADCEncodedPicture {
public:
    TTestPicture(double Top, double Bottom, QImage Image)
    {
        Info.DepthTop = Top;
        Info.DepthBottom = Bottom;
        SetPictureImage(Image);
    }
    TTestPicture(double Top, double Bottom, QSize Size) : FSize(Size)
    {
        Info.DepthTop = Top;
        Info.DepthBottom = Bottom;
    }
    QSize PictureSize() const override { return FSize.isValid() ? FSize : TADCEncodedPicture::PictureSize(); }

private:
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
    QImage BuildPage(TADCSortedPictureLog& List, double Begin, double End,
                     qint64 PixelCap = kPicturePagePixelCap)
    {
        QImage page;
        double from = Begin;
        IADCPictureDocument* picture = List.FindPicture(from, End);
        if (!picture) return page;
        List.PreparePageImage(page, *Params, Begin, End, PixelCap);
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

    // Less than half a pixel of a wide picture on the page, over the cap: no
    // page, where the reduction divided 0 by 0 and made the NaN a size.
    TTestPicture wide(0, 2, QSize(2100, 1));
    TADCSortedPictureLog thin;
    thin.Add(&wide);
    EXPECT_EQ(thin.PageImageSize(*Params, 0, 1, 32 * 32), QSize());
    QImage page;
    thin.PreparePageImage(page, *Params, 0, 1, 32 * 32);
    EXPECT_TRUE(page.isNull());
    EXPECT_FALSE(thin.PageImageSize(*Params, 0, 4, 32 * 32).isEmpty()) << "a pixel or more keeps its page";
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

// An encoded picture that keeps the sizes it was asked to decode at.
class TCountingPicture : public TADCEncodedPicture {
public:
    TCountingPicture(double Top, double Bottom, const QByteArray& File)
    {
        Info.DepthTop = Top;
        Info.DepthBottom = Bottom;
        SetPictureData(File);
    }
    QImage PictureAtSize(const QSize& Size) override
    {
        Decoded.push_back(Size.isEmpty() ? PictureSize() : Size);
        return TADCEncodedPicture::PictureAtSize(Size);
    }
    std::vector<QSize> Decoded;
};

QByteArray Encode(const QImage& Image, const char* Format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    Image.save(&buffer, Format, 95);
    return bytes;
}

// Bands of 16 rows in turning colours, the right half darker: every 8 x 8
// block (a JPEG block) is of one colour.
QImage Bands(int Width, int Height)
{
    QImage image(Width, Height, QImage::Format_RGB32);
    const QColor colours[] = {Qt::red, Qt::green, Qt::blue, Qt::yellow, Qt::cyan};
    QPainter painter(&image);
    for (int y = 0; y < Height; y += 16)
        for (int half = 0; half < 2; ++half) {
            const QColor c = colours[(y / 16) % 5];
            painter.fillRect(half * Width / 2, y, Width / 2, 16, half ? c.darker(200) : c);
        }
    return image;
}

// The largest channel difference of A from the reference B, over the
// pixels whose neighbours within Margin are of one colour in B (a JPEG
// blurs colour edges differently at every scale).
int MaxChannelDifference(const QImage& A, const QImage& B, int Margin = 0)
{
    if (A.size() != B.size()) return 256;
    const auto uniform = [&](int X, int Y) {
        for (int y = std::max(0, Y - Margin); y <= std::min(B.height() - 1, Y + Margin); ++y)
            for (int x = std::max(0, X - Margin); x <= std::min(B.width() - 1, X + Margin); ++x)
                if (B.pixel(x, y) != B.pixel(X, Y)) return false;
        return true;
    };
    int worst = 0;
    for (int y = 0; y < A.height(); ++y)
        for (int x = 0; x < A.width(); ++x) {
            if (Margin > 0 && !uniform(x, y)) continue;
            const QRgb a = A.pixel(x, y), b = B.pixel(x, y);
            worst = std::max({worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                              std::abs(qBlue(a) - qBlue(b))});
        }
    return worst;
}

TEST_F(PicturePages, EncodedPicturesGiveTheirSizeFromTheHeaderAndDecodeAtTheWantedSize)
{
    const QImage bands = Bands(32, 320);
    struct TCase {
        const char* Format;
        qint32 Angle;
        QSize Shown;
    };
    for (const TCase c : {TCase{"PNG", 0, {32, 320}}, TCase{"JPG", 0, {32, 320}}, TCase{"PNG", 90, {320, 32}},
                          TCase{"JPG", -90, {320, 32}}, TCase{"PNG", 180, {32, 320}}}) {
        TCountingPicture picture(0, 10, Encode(bands, c.Format));
        picture.SetPictureAngle(c.Angle);
        EXPECT_EQ(picture.PictureSize(), c.Shown) << c.Format << c.Angle;
        EXPECT_NE(picture.PictureFormat(), QImage::Format_Invalid) << c.Format << c.Angle;
        EXPECT_TRUE(picture.Decoded.empty()) << c.Format << c.Angle;
        const QSize half = c.Shown / 2;
        const QImage decoded = picture.PictureAtSize(half);
        EXPECT_EQ(decoded.size(), half) << c.Format << c.Angle;
        // The turned picture at half size against the turned full picture
        // halved: the first band's colour lies where the turn puts it.
        QImage reference = bands.transformed(QTransform().rotate(c.Angle))
                               .scaled(half, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        EXPECT_LE(MaxChannelDifference(decoded.convertToFormat(QImage::Format_RGB32),
                                       reference.convertToFormat(QImage::Format_RGB32)),
                  24)
            << c.Format << c.Angle;
    }
    // A PNG whose text chunk claims 2 GB (its reader would allocate them
    // before reading) has no size and decodes to nothing; a whole one still
    // reads after the check.
    {
        QByteArray png = Encode(bands, "PNG");
        QByteArray chunk("\x75\x6c\xbc\x5f"
                         "zTXt"
                         "key",
                         11);
        png.insert(33, chunk);  // after the signature and the header chunk
        TCountingPicture huge(0, 10, png);
        EXPECT_TRUE(huge.PictureSize().isEmpty());
        EXPECT_TRUE(huge.PictureAtSize(QSize(10, 10)).isNull());
        TCountingPicture whole(0, 10, Encode(bands, "PNG"));
        EXPECT_EQ(whole.PictureSize(), QSize(32, 320));
    }
    // A file that is no picture has no size and decodes to nothing.
    TCountingPicture broken(0, 10, QByteArray("not a picture"));
    EXPECT_TRUE(broken.PictureSize().isEmpty());
    EXPECT_TRUE(broken.PictureAtSize(QSize(10, 10)).isNull());
    // A readable header over broken pixels: a size, but no picture.
    QByteArray truncated = Encode(bands, "PNG");
    truncated.truncate(truncated.size() / 3);
    TCountingPicture cut(0, 10, truncated);
    EXPECT_EQ(cut.PictureSize(), QSize(32, 320));
    QImage page(16, 160, QImage::Format_RGB32);
    page.fill(Qt::white);
    TADCSortedPictureLog list;
    list.Add(&cut);
    double from = 0;
    ASSERT_EQ(list.FindPicture(from, 10), &cut);
    Params->FillImage(cut, page, 0, 10);
    EXPECT_EQ(page.pixel(8, 80), QColor(Qt::white).rgb());
}

TEST_F(PicturePages, APageThatNeedsAPictureSmallerDecodesItAtThatSizeWithThePixelsAsBefore)
{
    // 32 x 320 px over 10 m; a cap of a quarter of its pixels gives a page
    // image of 16 x 160: the picture is needed at half size.
    const QImage bands = Bands(32, 320);
    struct TCase {
        const char* Format;
        int Tolerance, Margin;
    };
    for (const TCase c : {TCase{"PNG", 2, 0}, TCase{"JPG", 24, 1}}) {
        const QByteArray file = Encode(bands, c.Format);
        TCountingPicture picture(0, 10, file);
        TADCSortedPictureLog list;
        list.Add(&picture);
        const QImage page = BuildPage(list, 0, 10, 32 * 320 / 4);
        ASSERT_EQ(page.size(), QSize(16, 160)) << c.Format;
        ASSERT_EQ(picture.Decoded.size(), 1u) << c.Format;
        EXPECT_EQ(picture.Decoded[0], QSize(16, 160)) << c.Format;
        // As the page was made from the full decode: the whole picture
        // painted without smoothing into the page.
        QBuffer buffer;
        buffer.setData(file);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer);
        const QImage full = reader.read();
        QImage before(page.size(), page.format());
        before.fill(Qt::white);
        {
            QPainter painter(&before);
            painter.drawImage(QRect(0, 0, 16, 160), full.convertToFormat(before.format()));
        }
        EXPECT_LE(MaxChannelDifference(page, before, c.Margin), c.Tolerance) << c.Format;
    }
    // Bands of a page scale that is no simple fraction: every row of every
    // band is the picture's (none copied from beyond its edge as black).
    {
        std::vector<std::unique_ptr<TCountingPicture>> metres;
        TADCSortedPictureLog list;
        const QByteArray green = Encode(Solid(30, 100, Qt::green), "PNG");
        for (int i = 0; i < 20; ++i) {
            metres.push_back(std::make_unique<TCountingPicture>(i, i + 1, green));
            list.Add(metres.back().get());
        }
        // 28 of the pictures' 100 rows a metre: 100 * (28 / 100.0) is more
        // than 28.
        const QImage page = BuildPage(list, 0, 20, 560 * 560 * 30 / 2000);
        ASSERT_EQ(page.size(), QSize(8, 560));
        int wrong = 0;
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x)
                wrong += page.pixel(x, y) != QColor(Qt::green).rgb();
        EXPECT_EQ(wrong, 0);
        EXPECT_NE(metres[0]->Decoded[0], QSize(30, 100));
    }
    // A page that needs the picture at full size decodes it so, once.
    TCountingPicture picture(0, 10, Encode(bands, "PNG"));
    TADCSortedPictureLog list;
    list.Add(&picture);
    const QImage page = BuildPage(list, 0, 5);
    EXPECT_EQ(page.size(), QSize(32, 160));
    ASSERT_EQ(picture.Decoded.size(), 1u);
    EXPECT_EQ(picture.Decoded[0], QSize(32, 320));
    EXPECT_EQ(page.pixel(4, 4), QColor(Qt::red).rgb());
}

}  // namespace
