// The pictures of the document: three test rectangles on three layers,
// drawn by the element list's DrawAll into a 96-dpi image of a small page,
// once for the printer with the middle layer kept off the printer, once
// for the screen.
#include "graphics/basic/TQuarvoPainterDC.h"
#include "graphics/basic/TWO_System.h"
#include "graphics/basic/testsupport/QuarvoPictureTest.h"
#include "graphics/document/GraphicDocumentTestFixture_test.h"

namespace {

const QString kGoldens = QStringLiteral(QUARVO_TESTDATA "/pictures");

// A page of 90 x 40 mm at 96 dpi.
constexpr QSize kPagePixels(340, 151);

// Draws one small page for a given destination and samples the image at page coordinates. Each
// test gets a fresh document with the same three rectangles.
class Pictures : public GraphicDocumentTest {
protected:
    Pictures()
    {
        Doc->GraphicPage()->PageParams()->SetPageSizeX(900);
        Doc->GraphicPage()->PageParams()->SetPageSizeY(400);
        const TWinColor colours[3] = {WinRGB(255, 0, 0), WinRGB(0, 160, 0), WinRGB(0, 0, 255)};
        for (int i = 0; i < 3; ++i) {
            // Layer 1 is there already, so only two layers are added. They are expected to get the
            // numbers 2 and 3, as the lookup by number below needs.
            const qint32 layer =
                i == 0 ? 1 : Layers()->AddNewLayer(QStringLiteral("L%1").arg(i + 1))->Number();
            TYTestDoc_Rect* r = AddRect(quint8(layer), 100 + i * 250, 100);
            // Each rectangle is 200 by 200, at x 100, 350 and 600, so the gaps are 50 wide and the
            // centres lie at x 200, 450 and 700, y 200.
            r->SetElementPosition(100 + i * 250, 100, 200, 200);
            r->SetSolidFill(colours[i], kWinBlack);
        }
        Layers()->ByNumber(2)->SetNoPrinter(true);
        Layers()->CreateVisTab();
    }
    QImage Drawn(TYL_DestType Dest)
    {
        TQuarvoImageDC dc(kPagePixels, 96, Dest);
        TYL_DrawOptions options;
        InitDrawOptions(Doc->ActLayer(), options);
        // The destination goes to the device and to the options, and both must name the same one.
        options.OutDest = Dest;
        // Maps the 900 by 400 page units onto 340 by 151 pixels, the same scale that At uses.
        const TWO_System world(0, 400, 900, 0, 0, kPagePixels.height(), kPagePixels.width(), 0, false, UnFit);
        Doc->GraphicObjects()->DrawAll(&dc, nullptr, options, world);
        return dc.Finish();
    }
    static QColor At(const QImage& Image, double PageX, double PageY)
    {
        // Page point (450, 200) becomes pixel (170, 75), with fractions cut off.
        return Image.pixelColor(int(PageX * kPagePixels.width() / 900),
                                int(PageY * kPagePixels.height() / 400));
    }
};

TEST_F(Pictures, ALayerOffThePrinterStaysWhiteOnlyInThePrintout)
{
    const QImage printed = Drawn(YLDT_Printer);
    const QImage screen = Drawn(YLDT_Screen);
    EXPECT_EQ(At(printed, 200, 200), QColor(255, 0, 0));
    // The screen image below is the counterpart: it shows that the rectangle exists and that only
    // the destination hides it.
    EXPECT_EQ(At(printed, 450, 200), QColor(Qt::white)) << "layer 2 is not printed";
    EXPECT_EQ(At(printed, 700, 200), QColor(0, 0, 255));
    EXPECT_EQ(At(screen, 200, 200), QColor(255, 0, 0));
    EXPECT_EQ(At(screen, 450, 200), QColor(0, 160, 0)) << "on the screen all three";
    EXPECT_EQ(At(screen, 700, 200), QColor(0, 0, 255));
    const QString how =
        QStringLiteral("three filled test rectangles on layers 1, 2 and 3 of a 90 x 40 mm page, "
                       "DrawAll at 96 dpi for the %1, layer 2 not on the printer");
    EXPECT_EQ(PictureTest::CheckPicture(printed, kGoldens, QStringLiteral("document-drawall-printer"),
                                        PictureTest::kShapeTolerance, how.arg(QStringLiteral("printer"))),
              QString());
    EXPECT_EQ(PictureTest::CheckPicture(screen, kGoldens, QStringLiteral("document-drawall-screen"),
                                        PictureTest::kShapeTolerance, how.arg(QStringLiteral("screen"))),
              QString());
}

}  // namespace
