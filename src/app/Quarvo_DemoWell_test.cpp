// "Demo 1" as a new user gets it, with its groundwater and its well: the
// first start made in a temporary folder, the borehole loaded from its demo
// database, and a graphic with one A4 page whose single-object frame at
// 1:100 holds the layer column (the master), the groundwater column and the
// well column beside it. The page is drawn as a picture at 150 dpi.
#include "app/DemoPictureTestSupport.h"
#include "app/DemoTestSupport.h"

#include "foundation/graphics/TYClass_Font.h"
#include "graphics/basic/QuarvoGDI.h"
#include "graphics/basic/TQuarvoPainterDC.h"
#include "graphics/basic/TQuarvoRecordingDC.h"
#include "graphics/basic/TWO_System.h"
#include "graphics/basic/TYClass_Line.h"
#include "graphics/basic/TYClass_ScaleParams.h"
#include "graphics/basic/testsupport/QuarvoPictureTest.h"
#include "graphics/document/element/testsupport/GraphicElementTestSupport.h"
#include "graphics/logs/TYClass_GWater.h"
#include "graphics/logs/TYClass_QuarvoObjectGraphics.h"
#include "graphics/logs/TYClass_Well.h"
#include "graphics/logs/elements/Quarvo_GraphicsLogsElementsClasses.h"
#include "graphics/logs/elements/TYClass_DrawGWater.h"
#include "graphics/logs/elements/TYClass_DrawLog.h"
#include "graphics/logs/elements/TYClass_DrawWell.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

// A named namespace: the binary is built in unity batches, where the other
// demo pictures' file-local helpers share this file's translation unit.
namespace DemoWellTest {

const QString kGoldens = QStringLiteral(QUARVO_TESTDATA "/pictures");

using DemoPicture::A4Pixels;
using DemoPicture::A4World;
using DemoPicture::kPageHigh;
using DemoPicture::kPageWide;

// The groundwater symbols' colour (COLORREF: blue), so that a probe finds them.
constexpr TWinColor kSymbolColour = 0xFF0000;

// The three columns over Object, all starting at the same y, calculated in
// the order the frame needs: the master first.
struct TDemoWellScene {
    QuarvoPtr<TYTest_Graphic> Graphic;
    TYTest_DemoFrame* Frame = nullptr;
    TYClass_DrawLog* Log = nullptr;
    TYClass_DrawGWater* GWater = nullptr;
    TYClass_DrawWell* Well = nullptr;

    explicit TDemoWellScene(TYClass_LoadedQuarvoObject* Object)
    {
        Graphic = TY_Quarvo::CreateRoot<TYTest_Graphic>();
        const DemoPicture::TDemoFrameWithLog made =
            DemoPicture::AddDemoFrameWithLog(*Graphic, Object, 150, 1000);
        Frame = made.Frame;
        Log = made.Log;

        GWater = Frame->AddChild<TYClass_DrawGWater>();
        GWater->SetElementPosition(1200, 300, 300, 2400);
        TYClass_GWater* water = GWater->GWaterParams();
        water->TextOptions()->Schriftart()->SetFontName(QStringLiteral("DejaVu Sans"));
        water->TextOptions()->SetDrawDepth(true);
        water->GraphicOptions()->Symbols()->SetColor(kSymbolColour);

        Well = Frame->AddChild<TYClass_DrawWell>();
        Well->SetElementPosition(1550, 300, 450, 2400);
        TYClass_WellText* wellText = Well->WellParams()->WellText();
        wellText->Schriftart()->SetFontName(QStringLiteral("DejaVu Sans"));
        wellText->WellTextOptions()->SetDrawDepth(true);
        wellText->WellTextOptions()->SetDrawData(true);

        TQuarvoRecordingDC calc(YLDT_Printer);
        for (TYClass_GraphicElementar* e :
             {static_cast<TYClass_GraphicElementar*>(Log), static_cast<TYClass_GraphicElementar*>(Well),
              static_cast<TYClass_GraphicElementar*>(GWater)}) {
            e->CreateElementPictures();
            e->CalcDraw(calc);
        }
    }
    // The page drawn on Dc for Dest, column by column.
    void Draw(TQuarvoDC& Dc, const TWO_System& World, TYL_DestType Dest) const
    {
        TYL_DrawOptions options;
        options.OutDest = Dest;
        Log->DrawToDevice(&Dc, nullptr, World, options);
        GWater->DrawToDevice(&Dc, nullptr, World, options);
        Well->DrawToDevice(&Dc, nullptr, World, options);
    }
};

class DemoWell : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegisterDemoPictureClassesOnce();
        ASSERT_TRUE(Home.isValid());
        Start = std::make_unique<TQuarvoDemoFirstStart>(Home.path());
        ASSERT_TRUE(Start->Made());
        Db = Start->OpenDatabase();
        ASSERT_TRUE(Db);
        QuarvoPtr<TYClass_QuarvoObject> object = Start->LoadLocation(*Db, QStringLiteral("Demo 1"));
        ASSERT_TRUE(object);
        Loaded = TY_Quarvo::CreateRoot<TYClass_LoadedQuarvoObject>();
        Loaded->SetLoadedObject(std::move(object));
        Scene = std::make_unique<TDemoWellScene>(Loaded.get());
        ASSERT_EQ(Scene->Frame->UseScale()->Scale(), 100u);
    }
    void TearDown() override
    {
        Scene.reset();
        Loaded.reset();
        Db.reset();
        Start.reset();
    }

    QTemporaryDir Home;
    std::unique_ptr<TQuarvoDemoFirstStart> Start;
    QuarvoPtr<TYClass_Database> Db;
    QuarvoPtr<TYClass_LoadedQuarvoObject> Loaded;
    std::unique_ptr<TDemoWellScene> Scene;
};

// At 150 dpi: every column calculated, the page as a golden, the
// groundwater triangle's tip on the y of its level (2.10 m), and the picture
// left in the build tree for a person to look at.
TEST_F(DemoWell, ThePictureShowsTheLevelAtItsDepthBesideTheWell)
{
    ASSERT_TRUE(Scene->Log->Runtime.CalcOK);
    ASSERT_TRUE(Scene->Well->Runtime.CalcOK) << Scene->Well->Runtime.CalcError;
    ASSERT_TRUE(Scene->GWater->Runtime.CalcOK) << Scene->GWater->Runtime.CalcError;
    ASSERT_TRUE(Scene->GWater->HasPict());

    constexpr int kDpi = 150;
    const TWO_System world = A4World(kDpi);
    TQuarvoImageDC dc(A4Pixels(kDpi), kDpi, YLDT_Screen);
    Scene->Draw(dc, world, YLDT_Screen);
    const QImage image = dc.Finish();

    // 1:100 on a page in tenths of a millimetre: 100 units a metre from the
    // master's top.
    const TYClass_GraphicBasic* log = Scene->Log->Basic();
    const qint32 levelY = world.ConWY(qint32(std::lround(log->YPos() + log->BasePY() + 2.10 * 100)));
    const TYClass_GraphicBasic* water = Scene->GWater->Basic();
    const int left = world.ConWX(water->XPos()), right = world.ConWX(water->XPos() + water->XWide());
    const QRgb symbol = qRgb(WinRed(kSymbolColour), WinGreen(kSymbolColour), WinBlue(kSymbolColour));
    int highest = -1, lowest = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = left; x <= right; ++x)
            if (image.valid(x, y) && (image.pixel(x, y) | 0xFF000000u) == symbol) {
                if (highest < 0) highest = y;
                lowest = y;
            }
    ASSERT_GE(highest, 0) << "no symbol pixel in the groundwater column";
    EXPECT_LT(highest, levelY) << "the triangle stands above its level";
    EXPECT_NEAR(lowest, levelY, 1);

    // The blank pipe (125 mm) stands on the well's axis, white inside the
    // clay seal (backfill to 2.50 m) that is drawn before it, with walls.
    const TYClass_DrawWell& well = *Scene->Well;
    const TSVO_DrawWellElements& design = *well.FWellElements;
    const TYClass_WellHorScale* horizontal = well.WellParams()->WellHorScale();
    const double f = horizontal->GetBlFactor();
    const double h = horizontal->UseConstantWide()
                         ? design.MaxWellDiameter * f / horizontal->ConstantWide()
                         : horizontal->GetOutHorScaleUCS(well.INFO_GetWidthUnitSymbol());
    ASSERT_GT(h, 0);
    const qint32 axis = well.Basic()->XPos() + well.Basic()->BasePX() +
                        qint32(std::lround(design.MaxWellDiameter * f / h / 2));
    const QPoint inPipe(world.ConWX(axis), world.ConWY(log->YPos() + log->BasePY() + 100));
    const QPoint inSeal(world.ConWX(axis - qint32(std::lround(120 * f / h))), inPipe.y());
    EXPECT_EQ(QColor(image.pixel(inPipe)).name(), QStringLiteral("#ffffff"));
    EXPECT_NE(QColor(image.pixel(inSeal)).name(), QStringLiteral("#ffffff"));
    const int wall = world.ConWX(axis - qint32(std::lround(125 * f / h / 2)));
    int darkest = 255;
    for (int x = wall - 2; x <= wall + 2; ++x)
        darkest = std::min(darkest, qGray(image.pixel(x, inPipe.y())));
    EXPECT_LT(darkest, 64) << "no wall at x " << wall;

    QString folder = qEnvironmentVariable("QUARVO_SCREENSHOTS");
    if (folder.isEmpty()) folder = QStringLiteral(QUARVO_BUILD_SCREENSHOTS);
    QDir().mkpath(folder);
    EXPECT_TRUE(image.save(QDir(folder).filePath(QStringLiteral("log-well-demo-1.png"))));
    EXPECT_PICTURE(
        image, kGoldens, QStringLiteral("log-well-demo-1"), PictureTest::kTextTolerance,
        QStringLiteral("DemoWell.ThePictureShowsTheLevelAtItsDepthBesideTheWell: Demo 1 of the first "
                       "start's demo database in a single-object frame at 1:100 - layer column "
                       "(master, DejaVu Sans, plain-text macro), groundwater column (depth texts, "
                       "blue symbols) and well column (depth and description texts) - its A4 page "
                       "drawn for the screen by DrawToDevice into TQuarvoImageDC at 150 dpi"));
}

}  // namespace DemoWellTest
