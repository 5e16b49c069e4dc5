// The raster holder: types from the file, the PCX reader, refused files,
// turning, and the effects (vignette exactly, the shadow's blur pinned by a
// golden, colouring on the 0..239 scale, transparency) and their drawing.
#include "core/testsupport/CoreTestSupport.h"
#include "graphics/basic/Ext_bmp.h"
#include "graphics/basic/Quarvo_PCXDecoder.h"
#include "graphics/basic/TQuarvoPainterDC.h"
#include "graphics/basic/TQuarvoRecordingDC.h"
#include "graphics/basic/testsupport/QuarvoPictureTest.h"

#include <QBuffer>
#include <QFile>
#include <QImageWriter>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// QUARVO_TESTDATA has to be a string literal, since the path is joined to it at compile time.
const QString kImageGoldens = QStringLiteral(QUARVO_TESTDATA "/pictures");

// Red grows from left to right, blue from top to bottom and green stays at 100, so a pixel's
// colour tells where it came from. In an 8 x 6 image, pixel (1, 0) has red 255 / 7 = 36 and the
// last pixel is (255, 100, 255). The max(1, ...) keeps an image one pixel wide or high from
// dividing by zero.
QImage Gradient(int W, int H)
{
    QImage image(W, H, QImage::Format_RGB32);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            image.setPixel(x, y, qRgb(x * 255 / std::max(1, W - 1), 100, y * 255 / std::max(1, H - 1)));
    return image;
}

// Returns the path even when writing fails: the failure is recorded by EXPECT_TRUE and the test
// goes on, so a later load error may only be its consequence.
QString Write(const QTemporaryDir& Dir, const QString& Name, const QImage& Image, const char* Format)
{
    const QString path = Dir.filePath(Name);
    // The format is given to the writer explicitly, so the name's extension has no say in the
    // encoding. The case of a PNG stored under a .jpg name depends on this.
    QImageWriter writer(path, Format);
    EXPECT_TRUE(writer.write(Image)) << Name.toStdString() << " " << writer.errorString().toStdString();
    return path;
}

}  // namespace

// googletest builds a new fixture for each test, so Dir is a fresh folder each time and goes away
// with the test. File names may therefore repeat between tests.
class RasterImages : public ::testing::Test {
protected:
    TestResourceTable Texts;
    QTemporaryDir Dir;
};

TEST_F(RasterImages, TheTypeComesFromTheFormatAndTheExtension)
{
    const QImage image = Gradient(8, 6);
    struct TCase {
        const char* Name;
        const char* Format;
        TQuarvoImageFormat Type;
    };
    // The same encoder output is stored under several names, so only the extension can make the
    // difference between yifmt_jpeg and yifmt_jpg. The entry c.JPEG shows that the case of the
    // extension does not matter.
    const TCase cases[] = {
        {"a.jpeg", "jpeg", yifmt_jpeg},
        {"b.jpg", "jpeg", yifmt_jpg},
        {"c.JPEG", "jpeg", yifmt_jpeg},
        {"d.tif", "tiff", yifmt_tif},
        {"e.tiff", "tiff", yifmt_tiff},
        {"f.png", "png", yifmt_png},
        {"g.bmp", "bmp", yifmt_bmp},
        {"h.ico", "ico", yifmt_ico},
        // The content decides the format, the extension only JPEG or JPG, TIFF or TIF.
        {"png-named.jpg", "png", yifmt_png},
    };
    for (const TCase& c : cases) {
        const QString path = Write(Dir, QString::fromLatin1(c.Name), image, c.Format);
        // A new holder for each entry, so a type left by the entry before cannot satisfy the
        // check.
        TSJPGImage holder;
        holder.LoadFromFile(path);
        EXPECT_EQ(holder.Type(), c.Type) << c.Name;
        EXPECT_EQ(holder.Width(), 8) << c.Name;
        EXPECT_EQ(holder.Height(), 6) << c.Name;
    }
    // A format without a type (a 1 x 1 GIF) loads as unknown.
    {
        // Qt reads GIF but has no writer for it, so Write cannot produce this file and its bytes
        // are spelled out.
        QFile gif(Dir.filePath(QStringLiteral("i.gif")));
        ASSERT_TRUE(gif.open(QIODevice::WriteOnly));
        gif.write(QByteArray::fromHex(
            "47494638396101000100800000000000ffffff21f90401000000002c00000000010001000002024401003b"));
        // Closing flushes the buffered bytes to the disk before the holder opens the same file.
        gif.close();
        TSJPGImage holder;
        holder.LoadFromFile(gif.fileName());
        EXPECT_EQ(holder.Type(), yifmt_unknown);
        // The width shows that the picture was decoded: an unknown type is a valid result of a
        // load, not a refusal.
        EXPECT_EQ(holder.Width(), 1);
    }
    EXPECT_EQ(ImageFormatName(yifmt_tif), QStringLiteral("TIF"));
    // A number outside the named types gets the fallback name instead of reading past a table.
    EXPECT_EQ(ImageFormatName(TQuarvoImageFormat(40)), QStringLiteral("UNKNOWN"));
    // The codes are compared as plain numbers, so a change of either one shows up here even if the
    // enumerators are merely reordered.
    EXPECT_EQ(ImageFormatFileCode(yifmt_pcx), 22);
    EXPECT_EQ(ImageFormatFileCode(yifmt_unknown), 29);
    TSJPGImage empty;
    EXPECT_TRUE(empty.IsEmpty());
    // An empty holder reports -1 and not 0 for both sizes, so code that calculates with them has
    // to ask IsEmpty first.
    EXPECT_EQ(empty.Width(), -1);
    EXPECT_EQ(empty.Height(), -1);
}

TEST_F(RasterImages, PcxPicturesOfBothFormsDecode)
{
    // The 8-bit form: pixels are indices into a palette, so a wrong palette offset or a wrong run
    // length shows as a wrong colour.
    TSJPGImage eight;
    eight.LoadFromFile(QStringLiteral(QUARVO_TESTDATA "/pictures/pcx8.pcx"));
    EXPECT_EQ(eight.Type(), yifmt_pcx);
    ASSERT_EQ(eight.Width(), 4);
    ASSERT_EQ(eight.Height(), 3);
    // The palette entry i is (i, 255 - i, 7i mod 256); row 1 is a run of 200.
    auto entry = [](int i) { return qRgb(i, 255 - i, (7 * i) % 256); };
    EXPECT_EQ(eight.IntImage().pixel(3, 0), entry(3));
    // Index 200 gives (200, 55, 120), as 1400 mod 256 is 120. In PCX a byte with its two top bits
    // set, 192 or more, is a run count, so the value 200 cannot stand alone in the data and has to
    // be written as a run.
    EXPECT_EQ(eight.IntImage().pixel(2, 1), entry(200));
    EXPECT_EQ(eight.IntImage().pixel(1, 2), entry(9));

    // The 24-bit form has no palette; a scan line holds its red, green and blue bytes one plane
    // after the other.
    TSJPGImage full;
    full.LoadFromFile(QStringLiteral(QUARVO_TESTDATA "/pictures/pcx24.pcx"));
    ASSERT_EQ(full.Width(), 3);
    ASSERT_EQ(full.Height(), 2);
    EXPECT_EQ(full.IntImage().pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(full.IntImage().pixel(2, 0), qRgb(0, 0, 255));
    // Three different channel values, so planes read in the wrong order cannot pass unnoticed as
    // they could with grey or white.
    EXPECT_EQ(full.IntImage().pixel(0, 1), qRgb(10, 20, 30));
    EXPECT_EQ(full.IntImage().pixel(2, 1), qRgb(255, 255, 255));
}

TEST_F(RasterImages, UnreadableFilesRaise2816WithTheirName)
{
    QFile pcx(QStringLiteral(QUARVO_TESTDATA "/pictures/pcx8.pcx"));
    ASSERT_TRUE(pcx.open(QIODevice::ReadOnly));
    const QByteArray good = pcx.readAll();
    // Bytes 8 to 11 of a PCX header are the right and bottom edge as two 16-bit words. The rest of
    // the file stays valid, so the size alone is the reason for the refusal.
    QByteArray huge = good;
    // 65535 x 65535 pixels: beyond the allocation limit, refused before decoding.
    huge[8] = huge[9] = huge[10] = huge[11] = char(0xFF);
    struct TCase {
        const char* Name;
        QByteArray Bytes;
    };
    // The first entry keeps the 128-byte PCX header and only 12 bytes after it: the header is
    // readable and the pixel data run out. The last two have no recognisable picture content at
    // all.
    const TCase cases[] = {
        {"cut.pcx", good.left(140)},
        {"huge.pcx", huge},
        {"text.jpg", QByteArray("no picture at all")},
        {"empty.png", QByteArray()},
    };
    for (const TCase& c : cases) {
        const QString path = Dir.filePath(QString::fromLatin1(c.Name));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c.Bytes);
        f.close();
        TSJPGImage holder;
        // The holder starts with a picture, so IsEmpty below proves that a failed load clears it.
        // The metafile holder behaves differently: there a refused load keeps the old data.
        holder.BitmapToImage(Gradient(2, 2));
        // Caught by hand instead of with EXPECT_THROW, because the error number and the path in
        // the message are checked too.
        try {
            holder.LoadFromFile(path);
            ADD_FAILURE() << c.Name << ": decoded";
        } catch (const EQuarvoError& e) {
            EXPECT_EQ(e.GDError(), 2816) << c.Name;
            EXPECT_TRUE(e.Message().contains(path)) << e.Message().toStdString();
        }
        EXPECT_TRUE(holder.IsEmpty()) << c.Name;
    }
    // Called directly, the decoder reports a refusal by a null image; the exception with number
    // 2816 belongs to the holder's load.
    EXPECT_TRUE(DecodePCX(huge).isNull());
    // A PNG whose header promises 40000 x 40000 pixels: beyond Qt's
    // allocation limit, refused without allocating them.
    TSJPGImage big;
    // At 4 bytes a pixel the promised picture would take 6.4 GB.
    EXPECT_THROW(big.LoadFromFile(QStringLiteral(QUARVO_TESTDATA "/pictures/huge.png")), EQuarvoError);
    EXPECT_TRUE(big.IsEmpty());
    // A type without a file format.
    TSJPGImage holder;
    QBuffer buffer;
    // The buffer is empty too, so the message is checked for the type's name: that tells this
    // refusal from one about the missing data.
    buffer.open(QIODevice::ReadOnly);
    try {
        holder.LoadFromStream(buffer, yifmt_unknown);
        ADD_FAILURE() << "decoded";
    } catch (const EQuarvoError& e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("'UNKNOWN'"))) << e.Message().toStdString();
    }
}

// A false result means that nothing was turned and the image is untouched. With a target the
// result goes there and the holder keeps its picture; with nullptr the holder's own image is
// replaced.
TEST_F(RasterImages, RotatingKeepsTheImageForNoTurn)
{
    TSJPGImage holder;
    holder.BitmapToImage(Gradient(40, 20));
    const QImage before = holder.IntImage();
    // Whole turns count as no turn in both directions, so the sign and the number of turns must be
    // reduced before the test for zero.
    for (int degree : {0, 360, -360, 720}) {
        EXPECT_FALSE(holder.RotateImage(degree, nullptr, kWinWhite)) << degree;
        EXPECT_EQ(holder.IntImage(), before) << degree;
    }
    TSJPGImage target;
    ASSERT_TRUE(holder.RotateImage(90, &target, kWinWhite));
    EXPECT_EQ(holder.IntImage(), before) << "the target takes the turn";
    EXPECT_EQ(target.Width(), 20);
    EXPECT_EQ(target.Height(), 40);
    // Clockwise: the top left corner (dark red, blue 0) goes to the top right.
    EXPECT_LT(qRed(target.IntImage().pixel(18, 1)), 40);
    EXPECT_LT(qBlue(target.IntImage().pixel(18, 1)), 40);
    ASSERT_TRUE(holder.RotateImage(-45, nullptr, kWinWhite));
    // The canvas grows to hold the turned corners: (40 + 20) x 0.707 is about 42 pixels.
    EXPECT_GT(holder.Width(), 40);
    // A 1-bit image is not turned.
    TSJPGImage mono;
    // Only the format matters here, so the pixels are left unset. The angle of 30 is a real turn:
    // the false result comes from the depth of one bit.
    mono.BitmapToImage(QImage(8, 8, QImage::Format_Mono));
    EXPECT_FALSE(mono.RotateImage(30, nullptr, kWinWhite));
}

TEST_F(RasterImages, TheVignetteFollowsItsFormulaExactly)
{
    TSJPGImage holder;
    QImage white(60, 40, QImage::Format_RGB32);
    white.fill(Qt::white);
    holder.BitmapToImage(white);
    // Default data without picture bytes, so the effect has only the bitmap handed over above to
    // work on.
    const TPictureEffectData data;
    holder.PrepareVignette(data, true, 10);
    const QImage& v = holder.VignetteImage();
    ASSERT_FALSE(v.isNull());
    EXPECT_EQ(v.format(), QImage::Format_ARGB32_Premultiplied);
    struct TCase {
        int X, Y, Alpha;
    };
    // Alpha rises by 25.5 for each pixel away from the nearest edge until the 10-pixel border
    // ends. Sides and corners round differently: a side pixel 9 columns in gets 229.5 rounded to
    // 230, while corner pixel (9, 9) subtracts 25.5 rounded to 26 and gets 229. Rounding the final
    // value in both places would break the corner entries.
    const TCase cases[] = {
        {5, 20, 128},       // 5 x 255 / 10 = 127.5: halves away from zero
        {0, 20, 0},         // on the edge
        {9, 20, 230},       // 229.5
        {30, 20, 255},      // inside
        {30, 3, 77},        // 76.5 from the top
        {54, 20, 128},      // 5 columns from the right edge
        {9, 9, 255 - 26},   // corner: e = round(sqrt(2)) = 1, 25.5 -> 26
        {5, 5, 255 - 179},  // corner: e = round(sqrt(50)) = 7, 178.5 -> 179
        {0, 0, 0},          // e = 14: negative, 0
    };
    for (const TCase& c : cases) {
        const QRgb p = v.pixel(c.X, c.Y);
        EXPECT_EQ(qAlpha(p), c.Alpha) << c.X << "," << c.Y;
    }
    // Premultiplied: a white pixel's colour bytes equal its alpha (its
    // strip is averaged from white only, so white stays white).
    const QRgb raw = reinterpret_cast<const QRgb*>(v.constScanLine(20))[5];
    // This is the pixel (5, 20) of the first entry, with alpha 128; white premultiplied by it is
    // 255 x 128 / 255 = 128.
    EXPECT_EQ(qRed(raw), 128);
    // Dimension 0 removes it.
    holder.PrepareVignette(data, true, 0);
    EXPECT_TRUE(holder.VignetteImage().isNull());
    // Prepared again first, so that the call with false has an image to remove.
    holder.PrepareVignette(data, true, 10);
    holder.PrepareVignette(data, false, 10);
    EXPECT_TRUE(holder.VignetteImage().isNull());
}

TEST_F(RasterImages, TheShadowIsPinnedByItsGolden)
{
    TSJPGImage holder;
    QImage black(40, 20, QImage::Format_RGB32);
    black.fill(Qt::black);
    holder.BitmapToImage(black);
    // The colour is dark grey and not black, so the golden also shows whether the shadow takes the
    // given colour or the picture's.
    holder.PrepareShadow({}, true, 0x404040);
    const QImage& s = holder.Shadow();
    // 15 pixels are added on every side: 40 + 30 and 20 + 30. One pass of the kernel has a
    // variance of 1, so ten passes blur with a standard deviation of about 3.2 pixels and the
    // margin holds nearly the whole fade.
    ASSERT_EQ(s.size(), QSize(70, 50));
    EXPECT_EQ(qAlpha(s.pixel(0, 0)), 0) << "far from the picture nothing";
    EXPECT_EQ(qAlpha(s.pixel(35, 25)), 255) << "under the middle full shadow";
    // Drawn on white for the golden.
    QImage onWhite(s.size(), QImage::Format_RGB32);
    // A new QImage has undefined pixels, and the half transparent rim of the shadow lets them
    // through, so the white has to be there before drawing.
    onWhite.fill(Qt::white);
    {
        // The painter lives in its own block so that it has ended before the image is compared.
        QPainter p(&onWhite);
        p.drawImage(0, 0, s);
    }
    EXPECT_PICTURE(
        onWhite, kImageGoldens, QStringLiteral("graphics-picture-shadow"),
        (PictureTest::TPictureTolerance{2, 0, 0}),
        QStringLiteral("RasterImages.TheShadowIsPinnedByItsGolden: the shadow (colour 0x404040) of a "
                       "black 40 x 20 image, ten passes of the 1 4 6 4 1 / 16 kernel across and down, "
                       "drawn on white"));
    holder.PrepareShadow({}, false, 0);
    EXPECT_TRUE(holder.Shadow().isNull());
}

TEST_F(RasterImages, EffectsOfALargePictureAreMadeAtTheCapAndDrawnAsBefore)
{
    // Each effect was a full-size copy of the picture with its passes: a
    // 5,600 x 5,600 picture took seconds and 800 MB. Above the cap the
    // effects are made from the picture reduced to it, and drawn stretched.
    QImage red(200, 100, QImage::Format_RGB32);
    red.fill(qRgb(255, 0, 0));
    const auto drawn = [&](qint64 Cap, QSize& Shadow, QSize& Top) {
        // The cap is a static setting shared by all holders, and it has to be set before the
        // Prepare calls, since those make the images it limits.
        TSJPGImage::SetEffectPixelCap(Cap);
        TSJPGImage holder;
        holder.BitmapToImage(red);
        holder.UseEffects = true;
        holder.ShadowX = 6;
        holder.ShadowY = 6;
        holder.PrepareShadow({}, true, 0x000000);
        holder.PrepareColoring({}, true, 80, 239, 0);
        holder.PrepareVignette({}, true, 20);
        holder.PrepareTransparency({}, true, 200);
        Shadow = holder.Shadow().size();
        Top = holder.VignetteImage().size();
        TQuarvoImageDC dc(QSize(300, 200), 96);
        // The target is 200 x 100, the size of the picture: the full-size effects are drawn one to
        // one, the capped ones stretched to twice their size.
        holder.DrawWithEffects(dc, false, TIntRect{40, 40, 240, 140});
        return dc.Finish().copy();
    };
    QSize fullShadow, fullTop, capShadow, capTop;
    const QImage full = drawn(TSJPGImage::kDefaultEffectPixelCap, fullShadow, fullTop);
    // The cap of 5,000 pixels is a quarter of the picture's 20,000, so each side is halved to 100
    // x 50. The shadow's margin is added afterwards: 100 + 30 by 50 + 30.
    const QImage capped = drawn(100 * 50, capShadow, capTop);
    // Put back at once, before the checks, or later tests in the same process would run with the
    // tiny cap.
    TSJPGImage::SetEffectPixelCap(TSJPGImage::kDefaultEffectPixelCap);
    EXPECT_EQ(fullShadow, QSize(230, 130));
    EXPECT_EQ(fullTop, QSize(200, 100));
    EXPECT_EQ(capShadow, QSize(130, 80)) << "half the picture, the margin of 15 pixels kept";
    EXPECT_EQ(capTop, QSize(100, 50));
    // The same picture on the page: the middle, the vignette's border and
    // the page around agree within the reduction's blur; the shadow lies
    // beyond the picture in both (its blur, counted in the shadow's pixels,
    // spreads as far again on the page).
    EXPECT_LT(qGreen(full.pixel(243, 143)), 200);
    EXPECT_LT(qGreen(capped.pixel(243, 143)), 200);
    // The middle, the inner end of the 20-pixel vignette, and two points outside both shadows. The
    // capped shadow's margin covers 30 page pixels, so it ends near x 276 and y 176, short of
    // (290, 190).
    for (const QPoint p : {QPoint(140, 90), QPoint(60, 60), QPoint(5, 5), QPoint(290, 190)}) {
        SCOPED_TRACE(testing::Message() << p.x() << "," << p.y());
        EXPECT_NEAR(qRed(capped.pixel(p)), qRed(full.pixel(p)), 24);
        EXPECT_NEAR(qGreen(capped.pixel(p)), qGreen(full.pixel(p)), 24);
        EXPECT_NEAR(qBlue(capped.pixel(p)), qBlue(full.pixel(p)), 24);
    }
}

TEST_F(RasterImages, ColouringTakesHueAndSaturationOnTheDialogScale)
{
    TSJPGImage holder;
    QImage image(3, 1, QImage::Format_RGB32);
    image.setPixel(0, 0, qRgb(255, 255, 255));
    // The largest channel, 128, is the brightness that survives colouring; the other two channels
    // are replaced by the new hue and saturation.
    image.setPixel(1, 0, qRgb(128, 60, 20));
    image.setPixel(2, 0, qRgb(0, 0, 0));
    holder.BitmapToImage(image);
    struct TCase {
        quint8 Hue, Saturation;
        qint32 Brightness;
        QRgb White, Middle;
    };
    // Brightness is added to the pixel's own: with -28, white's 255 becomes 227 and the middle's
    // 128 becomes 100.
    const TCase cases[] = {
        {0, 239, 0, qRgb(255, 0, 0), qRgb(128, 0, 0)},
        {80, 239, 0, qRgb(0, 255, 0), qRgb(0, 128, 0)},  // 80 of 240 is 120 degrees
        {160, 239, 0, qRgb(0, 0, 255), qRgb(0, 0, 128)},
        {0, 0, 0, qRgb(255, 255, 255), qRgb(128, 128, 128)},  // no saturation: grey
        {0, 239, -28, qRgb(227, 0, 0), qRgb(100, 0, 0)},
    };
    for (const TCase& c : cases) {
        // Drops the image of the entry before, so each result comes from its own PrepareColoring
        // call.
        holder.UnPrepareColoring();
        holder.PrepareColoring({}, true, c.Hue, c.Saturation, c.Brightness);
        const QImage& col = holder.ColoringImage();
        ASSERT_FALSE(col.isNull());
        // The mask leaves the alpha byte out. Hue is a quint8, which a stream would print as a
        // character, hence the int.
        EXPECT_EQ(col.pixel(0, 0) & 0xFFFFFF, c.White & 0xFFFFFF) << int(c.Hue);
        EXPECT_EQ(col.pixel(1, 0) & 0xFFFFFF, c.Middle & 0xFFFFFF) << int(c.Hue);
        // Black stays black for every entry, also with -28: the sum is held at 0 and does not wrap
        // round.
        EXPECT_EQ(col.pixel(2, 0) & 0xFFFFFF, 0u);
    }
}

TEST_F(RasterImages, EffectsDrawShadowThenTheFirstPreparedImage)
{
    TSJPGImage holder;
    QImage red(20, 20, QImage::Format_RGB32);
    red.fill(qRgb(255, 0, 0));
    holder.BitmapToImage(red);
    holder.UseEffects = true;
    holder.ShadowX = 6;
    holder.ShadowY = 6;
    holder.PrepareTransparency({}, true, 128);
    EXPECT_EQ(holder.Alpha, 128);
    auto draw = [&] {
        TQuarvoImageDC dc(QSize(100, 100), 96);
        // The 20 x 20 picture is drawn into 40 x 40, so everything, the shadow's margin included,
        // is doubled on the page.
        holder.DrawWithEffects(dc, false, TIntRect{20, 20, 60, 60});
        return dc.Finish().copy();
    };
    // Half transparent red over white.
    const QImage alone = draw();
    EXPECT_NEAR(qRed(alone.pixel(25, 25)), 255, 2);
    // White shows through by 1 - 128 / 255, which leaves green at 127.
    EXPECT_NEAR(qGreen(alone.pixel(25, 25)), 127, 3);
    EXPECT_EQ(alone.pixel(63, 63), qRgb(255, 255, 255));
    // The shadow first, moved by (6, 6) and enlarged by 40 x 15 / 20 = 30
    // pixels on every side: below the picture and beyond it.
    holder.PrepareShadow({}, true, 0x000000);
    const QImage shaded = draw();
    EXPECT_LT(qGreen(shaded.pixel(55, 55)), qGreen(alone.pixel(55, 55)));
    EXPECT_LT(qGreen(shaded.pixel(63, 63)), 200) << "the shadow beyond the picture";
    EXPECT_EQ(shaded.pixel(2, 2), qRgb(255, 255, 255)) << "the shadow's margin fades out";
    holder.UnPrepareTransparency();
    EXPECT_EQ(holder.Alpha, 255);
    // Without effects the picture is drawn plainly.
    holder.UseEffects = false;
    TQuarvoRecordingDC rec;
    holder.DrawWithEffects(rec, true, TIntRect{0, 0, 100, 50});
    ASSERT_EQ(rec.Records().size(), 1u);
    EXPECT_EQ(rec.Records()[0].Operation, QStringLiteral("StretchBlt"));
    // Keeping its aspect, the square picture becomes 50 x 50 in the 100 x 50 target, so it starts
    // at (100 - 50) / 2 = 25.
    EXPECT_EQ(rec.Records()[0].Values[0], 25) << "fitted and centred";
}

TEST_F(RasterImages, TransparentColourAndCopyModes)
{
    TSJPGImage holder;
    QImage image(2, 1, QImage::Format_RGB32);
    image.setPixel(0, 0, qRgb(0, 255, 0));
    image.setPixel(1, 0, qRgb(0, 0, 255));
    holder.BitmapToImage(image);
    holder.UseTransparentColor = true;
    holder.TransparentColor = 0x00FF00;  // green
    QImage target(2, 1, QImage::Format_ARGB32_Premultiplied);
    target.fill(qRgb(255, 0, 0));
    {
        // The device paints on target itself. The block ends its life before the pixels are read.
        TQuarvoImageDC dc(target);
        holder.DrawWithoutEffects(dc, TIntRect{0, 0, 2, 1}, false);
    }
    EXPECT_EQ(target.pixel(0, 0), qRgb(255, 0, 0)) << "green keyed out";
    EXPECT_EQ(target.pixel(1, 0), qRgb(0, 0, 255));
}

TEST_F(RasterImages, OldStreamsNamesAndFilters)
{
    QByteArray stream;
    // The newer layout is a type byte, a 32-bit size in the machine's byte order and then the
    // encoded bytes.
    stream.append(char(yifmt_png));
    const QByteArray png = TSJPGImage::ImageToPNG(Gradient(3, 3));
    const qint32 size = qint32(png.size());
    stream.append(reinterpret_cast<const char*>(&size), 4);
    stream += png;
    QBuffer newer(&stream);
    newer.open(QIODevice::ReadOnly);
    TSJPGImage holder;
    holder.LoadFromReader(newer, 15);
    EXPECT_EQ(holder.Type(), yifmt_png);
    // The stored bytes come back unchanged and are not encoded anew.
    EXPECT_EQ(holder.V4Stream(), png);
    // Version 14 and older: no type byte, JPEG.
    QByteArray older = stream.mid(1);
    QBuffer old(&older);
    old.open(QIODevice::ReadOnly);
    holder.LoadFromReader(old, 14);
    EXPECT_EQ(holder.Type(), yifmt_jpeg);
    // One type byte, four size bytes and five bytes of data: the size promises more than the
    // stream holds.
    QByteArray cut = stream.left(10);
    QBuffer shortStream(&cut);
    shortStream.open(QIODevice::ReadOnly);
    EXPECT_THROW(holder.LoadFromReader(shortStream, 15), EReadError);

    holder.SetType(yifmt_tif);
    EXPECT_EQ(holder.GetSaveFileExt(), QStringLiteral(".TIF"));
    EXPECT_EQ(holder.GetSaveFileFilter(), QStringLiteral("Image (*.tif)|*.tif"));
    EXPECT_EQ(PictureOpenFilter(true),
              QStringLiteral("Image (*.wmf;*.emf;*.ygf;*.jpeg;*.jpg;*.bmp;*.png;*.tiff;*.ico;*.pcx;*.tif)|"
                             "*.wmf;*.emf;*.ygf;*.jpeg;*.jpg;*.bmp;*.png;*.tiff;*.ico;*.pcx;*.tif"));
    EXPECT_FALSE(PictureOpenFilter(false).contains(QStringLiteral("ygf")));
}

TEST_F(RasterImages, APngIsReloadedOnceWithItsAlphaForEffects)
{
    QImage translucent(4, 4, QImage::Format_ARGB32);
    translucent.fill(qRgba(0, 0, 255, 100));
    TPictureEffectData data;
    data.PictureData = TSJPGImage::ImageToPNG(translucent);
    TSJPGImage holder;
    holder.LoadFromBytes(data.PictureData, yifmt_png);
    // The opaque 2 x 2 image differs in size and alpha from the PNG, so either one shows whether
    // the reload took place.
    holder.BitmapToImage(QImage(2, 2, QImage::Format_RGB32));  // a stand-in the reload replaces
    holder.PreparePictureEffects(data, true, false);
    EXPECT_TRUE(holder.PNGAlphaChecked());
    ASSERT_EQ(holder.Width(), 4);
    EXPECT_EQ(qAlpha(holder.IntImage().pixel(1, 1)), 100);
    EXPECT_EQ(holder.PixelFormat(), 32);
    // A picture set after the check has to survive the next call without Reset, because the flag
    // is already set and the PNG is not read again.
    holder.BitmapToImage(QImage(3, 3, QImage::Format_RGB32));
    holder.PreparePictureEffects(data, true, false);
    EXPECT_EQ(holder.Width(), 3) << "checked once";
    holder.PreparePictureEffects(data, true, true);
    EXPECT_EQ(holder.Width(), 4) << "Reset reloads";
    // Broken data leaves an empty picture, no error.
    data.PictureData = QByteArray("broken");
    holder.PreparePictureEffects(data, true, true);
    // Unlike LoadFromFile, which raises 2816, preparing the effects swallows the decoding error;
    // the type still says PNG.
    EXPECT_TRUE(holder.IsEmpty());
    EXPECT_EQ(holder.Type(), yifmt_png);
}

TEST_F(RasterImages, FindPictureFileTriesTheExtensionsInOrder)
{
    // The files are created empty, so the search can go by names only and not by content.
    auto touch = [&](const QString& Name) {
        QFile f(Dir.filePath(Name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    };
    touch(QStringLiteral("plan.PNG"));
    touch(QStringLiteral("plan.bmp"));
    touch(QStringLiteral("logo.EMF"));
    touch(QStringLiteral("logo.tif"));
    const QString plan = Dir.filePath(QStringLiteral("plan"));
    EXPECT_EQ(FindPictureFile(plan, true), Dir.filePath(QStringLiteral("plan.bmp"))) << "BMP before PNG";
    EXPECT_EQ(FindPictureFile(plan, false), Dir.filePath(QStringLiteral("plan.bmp")));
    // The result carries the name as it is on the disk, with its upper-case extension, and not a
    // name put together from a list.
    EXPECT_EQ(FindPictureFile(Dir.filePath(QStringLiteral("logo")), true),
              Dir.filePath(QStringLiteral("logo.EMF")))
        << "metafiles first";
    // A name that already has its extension and exists is returned as it stands, although plan.bmp
    // would come first in the search.
    EXPECT_EQ(FindPictureFile(Dir.filePath(QStringLiteral("plan.PNG")), false),
              Dir.filePath(QStringLiteral("plan.PNG")));
    EXPECT_EQ(FindPictureFile(Dir.filePath(QStringLiteral("none")), true), QString());
}

TEST_F(RasterImages, SmallBitmapOperations)
{
    QImage image = Gradient(10, 10);
    // A 5 x 5 cut from (8, 8) would reach beyond the 10 x 10 bitmap; only 10 - 8 = 2 columns and
    // rows are left.
    CropBitmap(image, 8, 8, 5, 5);
    EXPECT_EQ(image.size(), QSize(2, 2)) << "cut to the bitmap";
    QImage legend(4, 4, QImage::Format_RGB32);
    FillImageTranslucent(legend, 255, 0, 0, 128);
    EXPECT_EQ(legend.format(), QImage::Format_ARGB32_Premultiplied);
    EXPECT_EQ(qAlpha(legend.pixel(1, 1)), 128);
    EXPECT_EQ(qRed(legend.pixel(1, 1)), 128) << "premultiplied";
    QImage bits = Gradient(4, 4);
    EXPECT_TRUE(ConvertBitmapPixelFormat(bits, 8));
    EXPECT_EQ(bits.depth(), 8);
    // A depth that cannot be made is answered with false, not with an exception.
    EXPECT_FALSE(ConvertBitmapPixelFormat(bits, 12));
    TQuarvoRecordingDC dc;
    BlitBitmap(dc, Gradient(30, 30), TIntRect{5, 5, 15, 50}, SRCCOPY);
    ASSERT_EQ(dc.Records().size(), 1u);
    // The bitmap is not scaled: the target is 10 x 45 and the bitmap 30 x 30, so the common part,
    // 10 x 30, is copied and the target's bottom becomes 5 + 30 = 35.
    EXPECT_EQ(dc.Records()[0].ToString(), QStringLiteral("StretchBlt(5,5,15,35,10,30)"));
}
