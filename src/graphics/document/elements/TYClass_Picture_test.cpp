// The picture model: what a loaded file becomes, decoding once and its
// failures, the fitted drawing with the covered area kept, the layout-list
// lookup without a list, the stored effects applied to the raster image and
// renewed by their edits, and copies that decode on their own.
#include "core/EQuarvoError.h"
#include "core/TQuarvoStream.h"
#include "graphics/basic/TQuarvoPainterDC.h"
#include "graphics/basic/TWO_System.h"
#include "graphics/document/elements/TYClass_Picture.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// QUARVO_TESTDATA must be a string literal, because it is joined with "/pictures/" at compile
// time. The trailing slash lets a case append a bare file name.
const QString kTestData = QStringLiteral(QUARVO_TESTDATA "/pictures/");

// Each call makes a separate root picture owned by the returned pointer. Raw pointers taken from
// it, such as its data source, must not be used after that pointer is gone.
QuarvoPtr<TYClass_Picture> NewPicture()
{
    return TY_Quarvo::CreateRoot<TYClass_Picture>();
}

// A red picture of W x H pixels saved in the format of the extension.
QString WriteRed(const QTemporaryDir& Dir, const QString& Name, int W, int H)
{
    // The image has no alpha channel and one solid colour, so a test can compare a drawn pixel
    // with plain red.
    QImage red(W, H, QImage::Format_RGB32);
    red.fill(qRgb(255, 0, 0));
    const QString path = Dir.filePath(Name);
    // No format is passed, so QImage::save picks the encoder from the file suffix. EXPECT is used
    // because the ASSERT macros return without a value and do not compile in a function that
    // returns a QString. After a failed save the path is still returned.
    EXPECT_TRUE(red.save(path));
    return path;
}

// The identity from world (page) units to pixels on a 200 x 200 image.
const TWO_System& Identity()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid across tests.
    static const TWO_System world(0, 0, 200, 200, 0, 0, 200, 200, false, Center);
    return world;
}

// Draws the picture with default options on a new 200 x 200 image and hands back the pixels.
// Result receives the return value of WorldDrawDC, so a caller can tell "nothing drawn" from
// "drawn in white".
QImage Draw(TYClass_Picture& Picture, const TIntRect& OutRect, bool& Result)
{
    TQuarvoImageDC dc(QSize(200, 200), 96);
    TYL_DrawOptions options;
    Result = Picture.WorldDrawDC(Identity(), dc, OutRect, options);
    // The deep copy gives the returned image its own pixels, independent of dc, which is destroyed
    // on return.
    return dc.Finish().copy();
}

TEST(PictureModel, ALoadedFileGetsItsTypeSubtypeAndSaveNamesByExtension)
{
    QTemporaryDir dir;
    // The metafiles come from the test data and the raster files are written on the spot. Both
    // metafile extensions expect the same type and the save name .WMF, while a raster file keeps
    // its own extension, so .jpeg and .jpg stay distinct.
    const struct {
        QString Path;
        TGraphPictureType Type;
        TQuarvoImageFormat SubType;
        QString SaveExt;
        bool HasSize;
    } cases[] = {
        {kTestData + QStringLiteral("Rectangle.EMF"), gpt_wmf, yifmt_unknown, QStringLiteral(".WMF"), false},
        {kTestData + QStringLiteral("wide.wmf"), gpt_wmf, yifmt_unknown, QStringLiteral(".WMF"), false},
        {WriteRed(dir, QStringLiteral("r.png"), 8, 6), gpt_mcm, yifmt_png, QStringLiteral(".png"), true},
        {WriteRed(dir, QStringLiteral("r.jpeg"), 8, 6), gpt_mcm, yifmt_jpeg, QStringLiteral(".jpeg"), true},
        {WriteRed(dir, QStringLiteral("r.jpg"), 8, 6), gpt_mcm, yifmt_jpg, QStringLiteral(".jpg"), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Path.toStdString());
        QuarvoPtr<TYClass_Picture> picture = NewPicture();
        TYClass_PictureDataSource* source = picture->PictureDataSource();
        source->NewPictureFromFile(c.Path);
        EXPECT_EQ(source->PictureType(), c.Type);
        EXPECT_EQ(source->PictureSubType(), c.SubType);
        QFile file(c.Path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(source->PictureData()->Bytes(), file.readAll()) << "the file's bytes unchanged";
        picture->PreparePicture();
        // Both sides are put in upper case, so only the letters of the extension count and not
        // their case.
        EXPECT_EQ(source->GetSaveFileExtention().toUpper(), c.SaveExt.toUpper());
        // Starting at -1 shows that GetImageSize writes both outputs even when it returns false: a
        // metafile must give 0 and 0, not the start values.
        qint32 w = -1, h = -1;
        EXPECT_EQ(source->GetImageSize(w, h), c.HasSize);
        EXPECT_EQ(w, c.HasSize ? 8 : 0);
        EXPECT_EQ(h, c.HasSize ? 6 : 0);
    }
}

TEST(PictureModel, ABrokenFileOrDataEmptiesThePictureAndReportsIt)
{
    QTemporaryDir dir;
    const QString bad = dir.filePath(QStringLiteral("broken.png"));
    {
        // The inner block destroys the QFile, which flushes and closes it before the loader opens
        // the same path.
        QFile file(bad);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The text starts with the first four bytes of the PNG signature and goes on as plain
        // text, so the file name and the first bytes suggest a PNG that cannot be decoded.
        file.write("\x89PNG not really");
    }
    QuarvoPtr<TYClass_Picture> picture = NewPicture();
    TYClass_PictureDataSource* source = picture->PictureDataSource();
    // A plain try block is used because the error number is checked as well as the type. FAIL()
    // returns from the test and does not throw, so the handler below cannot swallow it.
    try {
        source->NewPictureFromFile(bad);
        FAIL() << "a corrupt image loaded";
    } catch (const EQuarvoError& e) {
        EXPECT_EQ(e.GDError(), 2816);
    }
    // Stored data that no longer decodes: the type is emptied, the error raised.
    const struct {
        TGraphPictureType Type;
        TQuarvoImageFormat SubType;
    } cases[] = {{gpt_mcm, yifmt_png}, {gpt_wmf, yifmt_unknown}};
    for (const auto& c : cases) {
        // Clearing first means a round does not depend on what the previous one left behind. Type
        // and subtype are then set by hand, because no file name is there to give them.
        source->ClearPicture();
        source->PictureDataNeeded().SetBytes(QByteArray("garbage bytes, not a picture"));
        source->SetPictureType(c.Type);
        source->SetPictureSubType(c.SubType);
        EXPECT_THROW(picture->PreparePicture(), EPlatformError);
        EXPECT_EQ(source->PictureType(), gpt_empty);
        // Starts as true, so the false expected below can come only from the drawing.
        bool drawn = true;
        Draw(*picture, {0, 0, 200, 200}, drawn);
        EXPECT_FALSE(drawn) << "nothing decoded, nothing drawn";
    }
}

TEST(PictureModel, DecodedOnceUntilNewDataOrAClearFreesIt)
{
    QTemporaryDir dir;
    QuarvoPtr<TYClass_Picture> picture = NewPicture();
    TYClass_PictureDataSource* source = picture->PictureDataSource();
    source->NewPictureFromFile(WriteRed(dir, QStringLiteral("a.png"), 4, 4));
    picture->PreparePicture();
    // Kept to compare addresses: the same pointer after another PreparePicture means that the
    // picture was not decoded again.
    const TSJPGImage* first = source->GetMCMImage();
    ASSERT_NE(first, nullptr);
    // Changing the bytes alone keeps the decoded picture.
    source->PictureData()->SetBytes(QByteArray("other"));
    picture->PreparePicture();
    EXPECT_EQ(source->GetMCMImage(), first);
    // A new file frees it; the next preparation decodes the new data.
    source->NewPictureFromFile(WriteRed(dir, QStringLiteral("b.png"), 6, 2));
    // Null straight after loading shows two things: the old image is gone, and loading alone does
    // not decode the new one. PreparePicture has to be called before the image is used.
    EXPECT_EQ(source->GetMCMImage(), nullptr);
    picture->PreparePicture();
    qint32 w = 0, h = 0;
    ASSERT_TRUE(source->GetImageSize(w, h));
    EXPECT_EQ(w, 6);
    // A copy carries the bytes but decodes its own.
    QuarvoPtr<TY_Quarvo> copy = picture->CreateCopy();
    // CreateCopy returns the base type, so the cast is needed to reach the picture. The raw
    // pointer is valid only while copy lives.
    auto* copied = static_cast<TYClass_Picture*>(copy.get());
    EXPECT_EQ(copied->PictureDataSource()->GetMCMImage(), nullptr);
    EXPECT_EQ(copied->PictureDataSource()->PictureData()->Bytes(), source->PictureData()->Bytes());
    copied->PreparePicture();
    ASSERT_NE(copied->PictureDataSource()->GetMCMImage(), nullptr);
    // Two different images mean that the copy does not share the decoded picture, only equal
    // bytes.
    EXPECT_NE(copied->PictureDataSource()->GetMCMImage(), source->GetMCMImage());
    source->ClearPicture();
    EXPECT_EQ(source->PictureType(), gpt_empty);
    EXPECT_EQ(source->PictureData()->Size(), 0);
    // After the clear there is no size to report, although w and h still hold the values of the
    // earlier call.
    EXPECT_FALSE(source->GetImageSize(w, h));
}

TEST(PictureModel, KeepAspectNarrowsTheDrawingAndTheKeptAreaToTheCentre)
{
    QTemporaryDir dir;
    // Covered follows from fitting into 200 x 200. The 10 x 40 image grows by 200 / 40 = 5 to 50 x
    // 200, and (200 - 50) / 2 = 75 leaves the columns 75 to 125. Without the aspect ratio the
    // whole target is covered.
    const struct {
        QString Path;
        bool KeepAspect;
        TIntRect Covered;
    } cases[] = {
        // The placeable metafile is 200 x 100 units: half the height, centred.
        {kTestData + QStringLiteral("wide.wmf"), true, {0, 50, 200, 150}},
        {kTestData + QStringLiteral("wide.wmf"), false, {0, 0, 200, 200}},
        {WriteRed(dir, QStringLiteral("tall.png"), 10, 40), true, {75, 0, 125, 200}},
        {WriteRed(dir, QStringLiteral("tall2.png"), 10, 40), false, {0, 0, 200, 200}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Path.toStdString() + (c.KeepAspect ? " kept" : " stretched"));
        QuarvoPtr<TYClass_Picture> picture = NewPicture();
        picture->PictureDataSource()->NewPictureFromFile(c.Path);
        picture->PictureDrawOptions()->SetKeepAspect(c.KeepAspect);
        picture->PreparePicture();
        bool drawn = false;
        const QImage image = Draw(*picture, {0, 0, 200, 200}, drawn);
        EXPECT_TRUE(drawn);
        // The covered area is read after Draw because it belongs to the last drawing.
        EXPECT_EQ(picture->LastDrawRectangle, c.Covered);
        // The sample point must lie in a blank band. For the wide picture (100, 10) is above the
        // top edge at 50, and for the tall one (10, 100) is left of the edge at 75. A stretched
        // picture leaves no such band.
        if (c.KeepAspect) {
            // Outside the covered area the page stays white.
            const QPoint outside = c.Covered.Top > 0 ? QPoint(100, 10) : QPoint(10, 100);
            EXPECT_EQ(image.pixel(outside), qRgb(255, 255, 255));
        }
    }
}

TEST(PictureModel, ALayoutListPictureWithoutAListDrawsNothing)
{
    QuarvoPtr<TYClass_Picture> picture = NewPicture();
    // The type is set directly and no data is loaded, so the name below is the only hint at a
    // picture.
    picture->PictureDataSource()->SetPictureType(gpt_Layoutlist);
    picture->PictureDataSource()->SetDataSourceName(QStringLiteral("Logo"));
    bool drawn = true;
    const QImage image = Draw(*picture, {0, 0, 200, 200}, drawn);
    EXPECT_FALSE(drawn);
    EXPECT_EQ(image.pixel(100, 100), qRgb(255, 255, 255));
}

TEST(PictureModel, StoredEffectsApplyToTheRasterImageAndEditsRenewThem)
{
    QTemporaryDir dir;
    QuarvoPtr<TYClass_Picture> picture = NewPicture();
    picture->PictureDataSource()->NewPictureFromFile(WriteRed(dir, QStringLiteral("e.png"), 40, 40));
    // PictureEffects() only looks and may return null, while PictureEffectsNeeded() further down
    // makes the object available. Code that only reads has to allow for null.
    EXPECT_EQ(picture->PictureEffects(), nullptr) << "the picture does not make its effects";
    picture->PreparePicture();
    bool drawn = false;
    EXPECT_EQ(Draw(*picture, {0, 0, 200, 200}, drawn).pixel(100, 100), qRgb(255, 0, 0));

    TYClass_PictureEffects& effects = picture->PictureEffectsNeeded();
    EXPECT_EQ(effects.EffectShadow()->Alpha(), 200);
    // The GUI value is the complement to 255: 255 - 200 = 55.
    EXPECT_EQ(effects.EffectShadow()->GUIAlpha(), 55);
    EXPECT_EQ(effects.EffectVignette()->Dimension(), 10);
    EXPECT_EQ(effects.EffectColoring()->Saturation(), 239);
    effects.SetUseEffects(true);
    effects.EffectTransparency()->SetUseTransparency(true);
    effects.EffectTransparency()->SetGUITransparency(127);  // 128 of 255 opaque
    // The edits above go straight to the effects object, so the picture is told afterwards. Each
    // later edit in this test is followed by the same call before drawing.
    picture->PictureEffectsChanged();
    const QImage half = Draw(*picture, {0, 0, 200, 200}, drawn);
    // The opacity is 255 - 127 = 128. Red has no green, so the white page contributes 255 * (1 -
    // 128 / 255) = 127. The red channel is 255 in both colours and stays there. The tolerances
    // allow for rounding.
    EXPECT_NEAR(qGreen(half.pixel(100, 100)), 127, 3) << "half transparent red over white";
    EXPECT_NEAR(qRed(half.pixel(100, 100)), 255, 2);

    // An edit renews the prepared effect.
    effects.EffectTransparency()->SetTransparency(255);
    picture->PictureEffectsChanged();
    EXPECT_EQ(Draw(*picture, {0, 0, 200, 200}, drawn).pixel(100, 100), qRgb(255, 0, 0));

    // Switching the effects off draws the plain picture again.
    effects.EffectTransparency()->SetTransparency(64);
    // The value 64 set just before would give a visibly pale pixel, so plain red can come only
    // from the switch.
    effects.SetUseEffects(false);
    picture->PictureEffectsChanged();
    EXPECT_EQ(Draw(*picture, {0, 0, 200, 200}, drawn).pixel(100, 100), qRgb(255, 0, 0));

    // The settings travel with the picture.
    QuarvoPtr<TY_Quarvo> copy = picture->CreateCopy();
    const auto* copied = static_cast<TYClass_Picture*>(copy.get());
    ASSERT_NE(copied->PictureEffects(), nullptr);
    // The value was set while the effects were switched off, and the copy keeps it all the same.
    EXPECT_EQ(copied->PictureEffects()->EffectTransparency()->Transparency(), 64);
}

TEST(PictureModel, TheTransparentColourIsKeyedOutOfTheRasterImage)
{
    QTemporaryDir dir;
    QuarvoPtr<TYClass_Picture> picture = NewPicture();
    picture->PictureDataSource()->NewPictureFromFile(WriteRed(dir, QStringLiteral("t.png"), 20, 20));
    picture->PictureDrawOptions()->SetTransparentByColor(true);
    picture->PictureDrawOptions()->SetTransparentColor(0x0000FF);  // red as a Windows colour
    picture->PreparePicture();
    QImage page(200, 200, QImage::Format_ARGB32_Premultiplied);
    // The page is green, unlike the red picture and a white page, so a green pixel proves that the
    // background was left alone. Draw() is not used here because it makes its own image.
    page.fill(qRgb(0, 255, 0));
    {
        // The device context paints into page and is destroyed at the end of this block, before
        // the pixels are read.
        TQuarvoImageDC dc(page);
        TYL_DrawOptions options;
        EXPECT_TRUE(picture->WorldDrawDC(Identity(), dc, {0, 0, 200, 200}, options));
    }
    EXPECT_EQ(page.pixel(100, 100), qRgb(0, 255, 0)) << "the background shows through";
}

}  // namespace
