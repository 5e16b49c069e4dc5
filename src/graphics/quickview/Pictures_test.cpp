// The picture of a layout thumbnail: three filled test rectangles on an A4
// landscape page, rendered by QView_CreateThumb (page frame, elements played
// from the picture onto the 24-bit image).
#include "graphics/basic/testsupport/QuarvoPictureTest.h"
#include "graphics/quickview/QuickViewTestFixture_test.h"
#include "graphics/quickview/TQuarvoGraphicQuickView.h"

namespace {

const QString kGoldens = QStringLiteral(QUARVO_TESTDATA "/pictures");

class Pictures : public QuickViewTest {};

TEST_F(Pictures, TheThumbnailOfALandscapePage)
{
    Doc->GraphicPage()->PageParams()->SetPageSizeX(2970);
    Doc->GraphicPage()->PageParams()->SetPageSizeY(2100);
    const TWinColor colours[3] = {WinRGB(255, 0, 0), WinRGB(0, 160, 0), WinRGB(0, 0, 255)};
    for (int i = 0; i < 3; ++i) {
        TYTestDoc_Rect* r = AddRect(1);
        r->SetElementPosition(200 + i * 900, 300 + i * 500, 700, 700);
        r->SetSolidFill(colours[i], kWinBlack);
    }
    Doc->CalcAllDraw();
    GraphicQuickView(*Doc).QView_CreateThumb();
    EXPECT_EQ(PictureTest::CheckPicture(
                  Doc->ThumbBitmap, kGoldens, QStringLiteral("quickview-thumbnail-landscape"),
                  PictureTest::kShapeTolerance,
                  QStringLiteral("QView_CreateThumb of an A4 landscape page with a red, a green "
                                 "and a blue filled test rectangle of 70 x 70 mm, falling "
                                 "from the top left")),
              QString());
}

}  // namespace
