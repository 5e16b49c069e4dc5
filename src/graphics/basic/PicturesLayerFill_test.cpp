// The picture of a log page: 200 layers in three columns, filled in the six
// layer sign types from the test library (the third column with bitmap
// tiles), each layer with its consistency marks beside it; below, the 22
// sample symbols and the 22 groundwater marks. Drawn against its golden,
// and the same page into a PDF that poppler rasterises, against the image.
#include "core/legacy/SignRecords.h"
#include "core/testsupport/CoreTestSupport.h"
#include "foundation/config/ConfigTestSupport.h"
#include "foundation/graphics/TYClass_GraphicSign.h"
#include "graphics/basic/Quarvo_GraphicPalettes.h"
#include "graphics/basic/Quarvo_GraphicsBasicClasses.h"
#include "graphics/basic/TQuarvoPainterDC.h"
#include "graphics/basic/TSGN_SgnReg.h"
#include "graphics/basic/TSGN_SymReg.h"
#include "graphics/basic/TWO_System.h"
#include "graphics/basic/TYClass_GraphicSymbol.h"
#include "graphics/basic/TYClass_Line.h"
#include "graphics/basic/TYClass_SignLib.h"
#include "graphics/basic/TYClass_SymbolLib.h"
#include "graphics/basic/testsupport/QuarvoPictureTest.h"

#include <QBuffer>
#include <QFile>

#include <gtest/gtest.h>

namespace {

const QString kLogGoldens = QStringLiteral(QUARVO_TESTDATA "/pictures");

// The page in pixels at 96 dpi.
constexpr int kLogPageW = 768;  // 8 x 12 inches: a PDF page of whole pixels
constexpr int kLogPageH = 1152;
constexpr int kLogUnit = 2;  // world units a pixel
constexpr int kLogLayers = 200;
constexpr int kLogColumnWidth = 160;
constexpr int kLogTop = 10;

const TWinColor kLogBackColors[] = {WinRGB(255, 235, 160), WinRGB(200, 230, 255), WinRGB(220, 200, 170),
                                    WinRGB(210, 240, 200), WinRGB(240, 210, 230), SignWhite};
const TWinColor kLogSignColors[] = {WinRGB(20, 20, 90), WinRGB(120, 40, 0), WinRGB(0, 90, 40), kWinBlack};

class PicturesOfALogPage : public ::testing::Test {
protected:
    PicturesOfALogPage()
    {
        RegisterQuarvoGraphicsBasicClasses();
        CreateGraphicPalettes();
        QFile f(QStringLiteral(QUARVO_TESTDATA "/signs/TESTSIGN.SGA"));
        if (f.open(QIODevice::ReadOnly)) {
            QuarvoPtr<TYClass_SignLib> lib = TY_Quarvo::CreateRoot<TYClass_SignLib>();
            qint32 line = 0;
            lib->CreateFromASCII(DecodeSignSourceText(f.readAll()), QStringLiteral("TESTSIGN"), line, 0);
            Signs.RefreshSignLib(QStringLiteral("TESTSIGN"), std::move(lib));
        }
        // The symbol registry with a small "QUARDEF": sample type 8 and the
        // consistency kind 42 draw its symbol 3.
        Tree.MakeFolder(QStringLiteral("SYSLIB"));
        QuarvoPtr<TYClass_SymbolLib> symbols = TY_Quarvo::CreateRoot<TYClass_SymbolLib>();
        qint32 line = 0;
        symbols->CreateFromASCII({QStringLiteral("[Cross#3]"), QStringLiteral("Line=0,0,100,100"),
                                  QStringLiteral("Line=0,100,100,0"), QStringLiteral("FullCircle=50,50,25")},
                                 QStringLiteral("QUARDEF"), line);
        symbols->SaveQuarvoClassToFile(Tree.Path(QStringLiteral("SYSLIB/QUARDEF.SYM")));
        CreateQuarvoSymReg(Tree.Path(QStringLiteral("SYSLIB")));
        Pen->SetColor(WinRGB(30, 30, 30));
        Edge->SetStyle(1);
        Edge->SetColor(WinRGB(90, 90, 90));
    }
    ~PicturesOfALogPage() override
    {
        FreeQuarvoSymReg();
        FreeGraphicPalettes();
    }

    // Layer i: components taken in turns from the eleven signs, colours and
    // quantities varying, the type by the layer.
    static TLayerSign LayerOf(int I)
    {
        TLayerSign s;
        ClearLayerSign(s);
        const int mains = 1 + I % 3;
        for (int k = 0; k < mains; ++k) {
            const int n = I * 3 + k * 5;
            s.MainSigns[size_t(s.MainSignsC++)] = {
                2 + n % 10,  // Empty (1) left to the backgrounds
                quint8(k == 0 ? 1 + I % 6 : 1),
                kLogBackColors[size_t(n % 6)],
                kLogSignColors[size_t(n % 4)],
                quint8(k == 0 ? 35 + I % 50 : 20 + 10 * k),
                quint8(k == 0 ? I % 30 : 0),
            };
        }
        for (int k = 0; k < 2; ++k)
            s.SubSigns[size_t(s.SubSignsC++)] = {2 + (I + 4 * k + 1) % 10,
                                                 0,
                                                 kLogBackColors[size_t((I + k) % 6)],
                                                 kLogSignColors[size_t(k)],
                                                 quint8(10 + (I * 7 + k * 5) % 20),
                                                 0};
        return s;
    }

    // Two world units a pixel, so that a sign cell of 100 units shows 50 pixels.
    void DrawPage(TQuarvoDC& DC)
    {
        constexpr int k = kLogUnit;
        const TWO_System world(0, kLogPageH * k, kLogPageW * k, 0, 0, kLogPageH, kLogPageW, 0, false, UnFit);
        DC.FillRect(TIntRect{0, 0, kLogPageW, kLogPageH}, TQuarvoBrush::Solid(kWinWhite));
        // The log: three columns of layers, the consistency marks to the right of each.
        const int perColumn = (kLogLayers + 2) / 3;
        for (int column = 0; column < 3; ++column) {
            const int left = (10 + column * (kLogColumnWidth + 90)) * k;
            int top = kLogTop * k;
            for (int i = column * perColumn; i < std::min(kLogLayers, (column + 1) * perColumn); ++i) {
                const int height = (10 + (i * 7) % 9) * k;
                const TIntRect rect{left, top, left + kLogColumnWidth * k, top + height};
                const auto type = TLayerSignType((i + column) % 6);
                Signs.DINFillRect(&DC, nullptr, 30, type, false, false, i % 7 != 3, Edge.get(), Edge.get(), 1,
                                  LayerOf(i), QStringLiteral("TESTSIGN"), rect, column == 2, QString(), 0,
                                  world);
                TConsistencyRefPair refs;
                InitDrawSignPair(refs);
                refs[0].DrawType = 1 + i % 44;
                refs[0].SymbolNr = 3;
                refs[0].FillSign.MainSign[0] = {2 + i % 10, 1};
                refs[0].FillSign.MainSignC = 1;
                refs[0].FillSign.BackColor = kLogBackColors[size_t(i % 6)];
                refs[1].DrawType = i % 5 == 0 ? 1 + (i * 3) % 44 : 0;
                refs[1].SymbolNr = 3;
                Signs.DrawKons(&DC, nullptr, *Pen, QStringLiteral("TESTSIGN"), QStringLiteral("QUARDEF"),
                               refs, 36 * k, 30 * k, top + height, top, left + (kLogColumnWidth + 24) * k,
                               false, QString(), 0, world);
                top += height;
            }
        }
        // The sample symbols 0 to 21, boxes 26 wide and 44 high.
        TDrawSign fill;
        InitDrawSign(fill);
        fill.MainSign[0] = {2, 1};
        fill.MainSignC = 1;
        fill.BackColor = WinRGB(255, 235, 160);
        for (quint8 type = 0; type < 22; ++type) {
            const int x = 10 + type * 34;
            Signs.DrawSample(&DC, nullptr, true, QStringLiteral("QUARDEF"), QStringLiteral("TESTSIGN"),
                             TIntRect{x * k, 975 * k, (x + 26) * k, 1019 * k}, *Pen, type, fill, 3, false, 0,
                             world);
        }
        // The groundwater marks 0 to 21 in boxes of 30, two rows of eleven.
        QuarvoPtr<TYClass_GraphicSymbol> mark = TY_Quarvo::CreateRoot<TYClass_GraphicSymbol>();
        mark->SymbolDefs()->SetSymbTab(QStringLiteral("$Groundwater"));
        mark->SignOutLine()->OutLine()->SetColor(WinRGB(0, 60, 200));
        mark->SignOutLine()->SetSolidSingleColor(WinRGB(0, 60, 200));
        for (quint16 n = 0; n < 22; ++n) {
            mark->SymbolDefs()->SetIndex(n);
            Signs.DrawSymbolToWorld(&DC, nullptr, 30 * k, 30 * k, (1040 + (n / 11) * 55) * k,
                                    (30 + (n % 11) * 68) * k, 0, world, *mark);
        }
    }

    QImage PageImage()
    {
        TQuarvoImageDC dc(QSize(kLogPageW, kLogPageH), kQuarvoScreenDpi);
        DrawPage(dc);
        return dc.Finish().convertToFormat(QImage::Format_RGB32);
    }

    ScopedClassRegistry Registry;
    TestResourceTable Texts;
    ConfigTest::TempTree Tree;
    TSGN_SgnReg Signs{QString()};
    QuarvoPtr<TYClass_Line> Pen = TY_Quarvo::CreateRoot<TYClass_Line>();
    QuarvoPtr<TYClass_Line> Edge = TY_Quarvo::CreateRoot<TYClass_Line>();
};

TEST_F(PicturesOfALogPage, LayersConsistencySamplesAndGroundwater)
{
    ASSERT_NE(Signs.FindSignLib(QStringLiteral("TESTSIGN")), nullptr);
    EXPECT_PICTURE(
        PageImage(), kLogGoldens, QStringLiteral("graphics-layer-fill"), PictureTest::kTextTolerance,
        QStringLiteral("PicturesOfALogPage.LayersConsistencySamplesAndGroundwater: 200 layers of "
                       "testdata/signs/TESTSIGN.SGA in three columns cycling through the six layer sign "
                       "types (the third column in bitmap tiles), consistency kinds 1 to 44 beside them, the "
                       "sample symbols 0 to 21 and the groundwater marks 0 to 21 below, "
                       "768 x 1152 pixels at 96 dpi, two world units a pixel, through TQuarvoImageDC"));
}

// poppler is part of the machine's set-up: missing, it skips locally and fails under CI.
TEST_F(PicturesOfALogPage, ThePdfOfThePageMatchesTheImage)
{
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        TQuarvoPdfDC dc(pdf, QSizeF(kLogPageW * 25.4 / 96, kLogPageH * 25.4 / 96), 96);
        ASSERT_EQ(dc.Size(), QSize(kLogPageW, kLogPageH));
        DrawPage(dc);
        dc.Finish();
    }
    QString reason;
    const QImage page = PictureTest::RasterisePdf(pdf.data(), 96, reason);
    if (page.isNull()) {
        if (qEnvironmentVariable("CI") == QLatin1String("true")) FAIL() << reason.toStdString();
        GTEST_SKIP() << reason.toStdString();
    }
    // Against the image's golden (the picture test keeps it equal to the
    // image). The vector engine's edges may fall a pixel apart and its tiles
    // are resampled, hence the looser tolerance.
    const QImage golden(kLogGoldens + QStringLiteral("/graphics-layer-fill.png"));
    ASSERT_FALSE(golden.isNull());
    const QString failure = PictureTest::CheckSamePicture(page, golden.convertToFormat(QImage::Format_RGB32),
                                                          QStringLiteral("graphics-layer-fill-pdf"),
                                                          PictureTest::TPictureTolerance{48, 0.02, 1});
    EXPECT_TRUE(failure.isEmpty()) << failure.toStdString();
}

}  // namespace
