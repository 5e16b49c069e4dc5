// The pictures of the object frames: layer logs of the test (grey and
// orange bands, 100 page units per metre) inside a single-object frame bound
// to a location and inside a multi-object frame whose two logs name objects
// 1 and 3, drawn after the primary calculation into a 96-dpi image of an A4
// page; and the no-data frame of a log in an unbound frame.
#include "graphics/basic/TQuarvoPainterDC.h"
#include "graphics/basic/TQuarvoRecordingDC.h"
#include "graphics/basic/TWO_System.h"
#include "graphics/basic/testsupport/QuarvoPictureTest.h"
#include "graphics/document/frames/ObjectFramesTestFixture_test.h"

namespace {

const QString kGoldens = QStringLiteral(QUARVO_TESTDATA "/pictures");
constexpr QSize kA4Pixels(794, 1123);
const QColor kGrey(128, 128, 128), kOrange(255, 160, 0), kWhite(255, 255, 255), kBlue(0, 0, 255);

TWO_System A4World()
{
    return TWO_System(0, 2970, 2100, 0, 0, kA4Pixels.height(), kA4Pixels.width(), 0, false, UnFit);
}

class FrameSystemsPictures : public FrameSystems {
protected:
    template <class Frame>
    TYTest_LayerBands* AddLog(Frame& AFrame, qint32 Number, qint32 Left)
    {
        auto* log = AFrame.GroupObjects()->template AddClassToCollection<TYTest_LayerBands>();
        log->ObjectNumber = Number;
        log->SetElementPosition(TIntRect{Left, 300, Left + 200, 1000});
        return log;
    }
    // The graphic's first calculation, then every element drawn.
    QImage Drawn(TYL_DrawOptions Options = TYL_DrawOptions())
    {
        Graphic->FirstCalculation = true;
        TQuarvoRecordingDC calc;
        for (TY_Object* item : Graphic->Elements()->Items())
            static_cast<TYClass_GraphicElementar*>(item)->CalcDraw(calc);
        Graphic->FirstCalculation = false;
        TQuarvoImageDC dc(kA4Pixels, 96);
        for (TY_Object* item : Graphic->Elements()->Items())
            static_cast<TYClass_GraphicElementar*>(item)->CheckDraw(&dc, nullptr, A4World(), Options);
        return dc.Finish();
    }
    static QColor At(const QImage& Image, double PageX, double PageY)
    {
        const TWO_System world = A4World();
        return Image.pixelColor(world.ConWX(PageX), world.ConWY(PageY));
    }
    // The page heights of the bands of one colour and then the other, down
    // the column at PageX from PageTop.
    static QList<int> BandHeights(const QImage& Image, double PageX, double PageTop)
    {
        QList<int> heights;
        QColor current = At(Image, PageX, PageTop);
        int start = int(PageTop);
        for (int y = int(PageTop); y <= 2970; ++y) {
            const QColor c = At(Image, PageX, y);
            if (c == current) continue;
            if (current != kWhite) heights << y - start;
            current = c;
            start = y;
            if (c == kWhite) break;
        }
        return heights;
    }
};

TEST_F(FrameSystemsPictures, ASingleFrameDrawsTheLayersOfItsLocation)
{
    auto* frame = Graphic->AddElement<TYClass_SObjectFrame>();
    frame->SetElementPosition(TIntRect{100, 200, 700, 1200});
    AddLog(*frame, 1, 200);
    auto result = Result({1}, ProjectParams.get());
    ASSERT_TRUE(frame->DATA_ConnectDataClass(result.get(), nullptr, 0));
    const QImage image = Drawn();
    // Layers 0-1.5 m and 1.5-4 m at 1:100: 150 and 250 page units (to the
    // pixel: a page unit is a third of a pixel at 96 dpi).
    const QList<int> heights = BandHeights(image, 300, 300);
    ASSERT_EQ(heights.size(), 2);
    EXPECT_NEAR(heights.at(0), 150, 3);
    EXPECT_NEAR(heights.at(1), 250, 3);
    EXPECT_EQ(At(image, 300, 320), kGrey);
    EXPECT_EQ(At(image, 300, 600), kOrange);
    EXPECT_EQ(At(image, 300, 720), kWhite) << "nothing below the last layer";
}

TEST_F(FrameSystemsPictures, AMultiFrameDrawsOneColumnPerLogNotPerObject)
{
    auto* frame = Graphic->AddElement<TYClass_MObjectFrame>();
    frame->SetElementPosition(TIntRect{100, 200, 1900, 1200});
    AddLog(*frame, 1, 200);
    AddLog(*frame, 3, 600);
    auto result = Result({1, 2, 3}, ProjectParams.get());
    ASSERT_TRUE(frame->DATA_ConnectDataClass(result.get(), nullptr, 0));
    const QImage image = Drawn();
    // Across the page below the frame's top: two columns, not one per object and log.
    int columns = 0;
    bool inside = false;
    for (int x = 0; x < 2100; x += 2) {
        const bool coloured = At(image, x, 320) != kWhite;
        if (coloured && !inside) ++columns;
        inside = coloured;
    }
    EXPECT_EQ(columns, 2);
    const QList<int> first = BandHeights(image, 300, 300);
    const QList<int> third = BandHeights(image, 700, 300);
    ASSERT_EQ(first.size(), 2);
    EXPECT_NEAR(first.at(0), 150, 3);
    EXPECT_NEAR(first.at(1), 250, 3);
    ASSERT_EQ(third.size(), 2) << "object 3: 0-1 m and 1-3 m";
    EXPECT_NEAR(third.at(0), 100, 3);
    EXPECT_NEAR(third.at(1), 200, 3);

    EXPECT_PICTURE(image, kGoldens, QStringLiteral("multi-object-frame"), PictureTest::kShapeTolerance,
                   QStringLiteral("FrameSystemsPictures.AMultiFrameDrawsOneColumnPerLogNotPerObject: a "
                                  "multi-object frame over three locations with two test layer logs naming "
                                  "objects 1 and 3 (grey and orange bands, 100 page units per metre), drawn "
                                  "by CheckDraw after the primary calculation into an A4 page at 96 dpi "
                                  "through TQuarvoImageDC"));
}

TEST_F(FrameSystemsPictures, AnUnboundFramesLogShowsTheNoDataFrame)
{
    auto* frame = Graphic->AddElement<TYClass_SObjectFrame>();
    frame->SetElementPosition(TIntRect{100, 200, 700, 1200});
    AddLog(*frame, 1, 200);
    TYL_DrawOptions options;
    options.NoDataScreen = true;
    const QImage image = Drawn(options);
    const TWO_System world = A4World();
    int blue = 0, white = 0;
    for (int x = world.ConWX(200); x <= world.ConWX(400); ++x) {
        const QColor c = image.pixelColor(x, world.ConWY(300));
        if (c == kBlue) ++blue;
        if (c == kWhite) ++white;
    }
    const int edge = world.ConWX(400) - world.ConWX(200) + 1;
    EXPECT_GE(blue, edge / 3) << "a dotted frame in pure blue";
    EXPECT_GE(white, edge / 3) << "dotted, not solid";
    EXPECT_EQ(blue + white, edge);
    EXPECT_EQ(At(image, 300, 600), kWhite) << "no bands";
}

}  // namespace
