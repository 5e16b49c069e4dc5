// The picture of the picture elements: a raster picture plain and with each
// effect, a metafile, an EAN-13 and a QR code, and the three error frames
// (an empty picture, a broken image, a bar code without text) on one A4
// page at 96 dpi against a golden.
#include "graphics/basic/TQuarvoPainterDC.h"
#include "graphics/basic/TYClass_PictureBarCodeOptions.h"
#include "graphics/basic/testsupport/QuarvoPictureTest.h"
#include "graphics/document/elements/StandardElementsTestFixture_test.h"
#include "graphics/document/elements/TYClass_DrawPicture.h"

#include <QTemporaryDir>

namespace {

const QString kPictureGoldens = QStringLiteral(QUARVO_TESTDATA "/pictures");
// A4 at 96 dpi, 793.7 x 1122.5 rounded. The test takes both the world's pixel extents and the
// image size from this constant, so they cannot drift apart.
constexpr QSize kPictureA4Pixels(794, 1123);

// The constructor writes the input files, BuildScene places the elements in a grid and notes them
// in Placed, and the test draws them in that order.
class PicturesOfPictures : public StandardElements {
protected:
    PicturesOfPictures()
    {
        // A 120 x 80 picture: a colour ramp with a dark disc, so that every
        // effect shows.
        QImage ramp(120, 80, QImage::Format_RGB32);
        // The colours stay within 0 to 255 without clamping: at x = 119, y = 79 they are 238, 237
        // and 17. The disc has a radius of 20 pixels (400 = 20 * 20) around the centre at 60, 40.
        for (int y = 0; y < ramp.height(); ++y)
            for (int x = 0; x < ramp.width(); ++x) {
                const int dx = x - 60, dy = y - 40;
                ramp.setPixel(x, y,
                              dx * dx + dy * dy < 400 ? qRgb(30, 30, 90) : qRgb(2 * x, 3 * y, 255 - 2 * x));
            }
        RampFile = Dir.filePath(QStringLiteral("ramp.png"));
        ramp.save(RampFile);
        BrokenFile = Dir.filePath(QStringLiteral("broken.png"));
        QFile broken(BrokenFile);
        // The bytes begin like a PNG signature but no image follows, so the file exists and can be
        // opened, yet cannot be decoded.
        if (broken.open(QIODevice::WriteOnly)) broken.write("\x89PNG broken");
    }

    // Puts an element into a grid cell and appends it to Placed; an element made in another way
    // would not be drawn. Cells are 550 x 450 at a pitch of 650, so column 2 ends at 2000 of 2100
    // and row 3 at 2550 of 2970.
    TYClass_DrawPicture* Place(int Column, int Row)
    {
        auto* element = Add<TYClass_DrawPicture>();
        Placed.push_back(element);
        element->Basic()->SetXPos(150 + Column * 650);
        element->Basic()->SetYPos(150 + Row * 650);
        element->Basic()->SetXWide(550);
        element->Basic()->SetYWide(450);
        // Called after position and size are set, since it works on them.
        element->SetExtention();
        return element;
    }
    TYClass_DrawPicture* Raster(int Column, int Row)
    {
        TYClass_DrawPicture* element = Place(Column, Row);
        element->Picture()->PictureDataSource()->NewPictureFromFile(RampFile);
        return element;
    }
    // Turns on the general switch for effects and returns the options, in which the caller still
    // has to turn on the single effect, such as SetDrawShadow.
    TYClass_PictureEffects& Effects(TYClass_DrawPicture* Element)
    {
        TYClass_PictureEffects& effects = Element->Picture()->PictureEffectsNeeded();
        effects.SetUseEffects(true);
        return effects;
    }
    // Rows 0 and 1 hold the plain picture, the four effects and the metafile, row 2 the two codes
    // and the empty picture, row 3 the other two error frames.
    void BuildScene()
    {
        Raster(0, 0);
        Effects(Raster(1, 0)).EffectShadow()->SetDrawShadow(true);
        TYClass_PictureEffectColoring* coloring = Effects(Raster(2, 0)).EffectColoring();
        coloring->SetColoring(true);
        coloring->SetHue(160);
        coloring->SetSaturation(200);
        Effects(Raster(0, 1)).EffectVignette()->SetDrawVignette(true);
        TYClass_PictureEffectTransparency* transparency = Effects(Raster(1, 1)).EffectTransparency();
        transparency->SetUseTransparency(true);
        transparency->SetTransparency(110);
        Place(2, 1)->Picture()->PictureDataSource()->NewPictureFromFile(
            QStringLiteral(QUARVO_TESTDATA "/pictures/Rectangle.EMF"));
        // The EAN-13 text carries its check digit: the first twelve digits, weighted 1 and 3 in
        // turn, sum to 89, and the final 1 makes it 90. Changing another digit means working out
        // the last one again.
        const struct {
            TBarCodeSymbology Symbology;
            const char* Text;
        } codes[] = {{CodeEAN13, "4006381333931"}, {CodeQRCode, "https://example.org/p?id=7"}};
        for (int i = 0; i < 2; ++i) {
            TYClass_DrawPicture* code = Place(i, 2);
            code->Picture()->PictureDataSource()->SetPictureType(gpt_BarCode);
            // For a bar code the data source name is the text to encode, not a file.
            code->Picture()->PictureDataSource()->SetDataSourceName(QString::fromLatin1(codes[i].Text));
            code->Picture()->PictureBarCodeOptions()->SetBarCodeSymbology(codes[i].Symbology);
        }
        Place(2, 2);                                                               // empty: blue
        Place(0, 3)->Picture()->PictureDataSource()->SetPictureType(gpt_BarCode);  // no text: magenta
        Place(1, 3)->CheckLoadGraphDisplayFile(BrokenFile);                        // broken: red
    }

    // Declared before the file names and filled in the constructor body; the directory and both
    // files are removed when the fixture is destroyed.
    QTemporaryDir Dir;
    // Plain pointers in drawing order; nothing is deleted through them.
    std::vector<TYClass_DrawPicture*> Placed;
    QString RampFile;
    QString BrokenFile;
};

TEST_F(PicturesOfPictures, EffectsMetafilesBarCodesAndErrorFrames)
{
    BuildScene();
    const TWO_System world(0, 2970, 2100, 0, 0, kPictureA4Pixels.height(), kPictureA4Pixels.width(), 0, false,
                           UnFit);
    TQuarvoImageDC dc(kPictureA4Pixels, 96);
    TYL_DrawOptions options;
    for (TYClass_DrawPicture* picture : Placed) {
        // Each picture is calculated on a fresh recording device before it is drawn, so nothing
        // recorded for one picture reaches the next and the image receives only the output of
        // DrawToDevice.
        TQuarvoRecordingDC calc;
        picture->CalcDraw(calc);
        picture->DrawToDevice(&dc, nullptr, world, options);
    }
    const QImage image = dc.Finish();
    EXPECT_PICTURE(
        image, kPictureGoldens, QStringLiteral("graphics-pictures"), PictureTest::kTextTolerance,
        QStringLiteral("PicturesOfPictures.EffectsMetafilesBarCodesAndErrorFrames: an A4 page at 96 dpi "
                       "drawn by DrawToDevice through TQuarvoImageDC: a generated 120 x 80 PNG plain, "
                       "with shadow, colouring (hue 160, saturation 200), vignette and transparency "
                       "110; the hand-made EMF; EAN-13 and QR codes by libzint; the blue, magenta and "
                       "red error frames"));
}

}  // namespace
