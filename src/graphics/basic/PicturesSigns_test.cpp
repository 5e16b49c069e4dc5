// The pictures of the sign libraries: one cell of every sign type of the
// test library compiled from its ASCII source, and the groundwater symbols
// 0 to 19, drawn against their golden; the same fills exported into a DXF
// file that ezdxf reads back with as many HATCH, LINE and CIRCLE entities
// as the device drew figures.
#include "core/testsupport/CoreTestSupport.h"
#include "foundation/graphics/TYClass_GraphicSign.h"
#include "graphics/basic/Quarvo_GraphicPalettes.h"
#include "graphics/basic/Quarvo_GraphicsBasicClasses.h"
#include "graphics/basic/TQuarvoPainterDC.h"
#include "graphics/basic/TQuarvoRecordingDC.h"
#include "graphics/basic/TWO_System.h"
#include "graphics/basic/TYClass_GrfExpElements.h"
#include "graphics/basic/TYClass_Line.h"
#include "graphics/basic/TYClass_SignLib.h"
#include "graphics/basic/TYClass_SignOutLine.h"
#include "graphics/basic/testsupport/QuarvoDXFTest.h"
#include "graphics/basic/testsupport/QuarvoExportTest.h"
#include "graphics/basic/testsupport/QuarvoPictureTest.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QString kSignGoldens = QStringLiteral(QUARVO_TESTDATA "/pictures");

// The scene: one unit a pixel, 800 by 440.
constexpr int kSceneW = 800;
constexpr int kSceneH = 440;

// Holds the test library compiled from its source and the drawing of the scene. The second test
// takes from it the palettes and the draw signs, but compiles a small library of its own.
class PicturesOfSigns : public ::testing::Test {
protected:
    PicturesOfSigns()
    {
        RegisterQuarvoGraphicsBasicClasses();
        CreateGraphicPalettes();
        QFile f(QStringLiteral(QUARVO_TESTDATA "/signs/TESTSIGN.SGA"));
        // An unreadable source leaves the library empty; the test that draws it stops at its count
        // of signs.
        if (f.open(QIODevice::ReadOnly)) {
            qint32 line = 0;
            Lib->CreateFromASCII(DecodeSignSourceText(f.readAll()), QStringLiteral("TESTSIGN"), line, 0);
        }
    }
    ~PicturesOfSigns() override { FreeGraphicPalettes(); }

    // The draw sign of one library sign: the main component, or the
    // additional one for the additional types.
    TDrawSign DrawSignOf(const TYClass_BasicSign& S) const
    {
        TDrawSign d;
        d.BackColor = S.BKColor();
        // One fixed colour for all signs: the DXF test recognises filled figures by exactly this
        // value, so both places must change together.
        d.SignColor = WinRGB(20, 20, 90);
        // An additional sign goes into the additional list with no main component, any other sign
        // becomes the single main component. Either way the cell shows one sign alone.
        if (S.SignType() == SgnAddA || S.SignType() == SgnAddB) {
            d.AddSignC = 1;
            d.AddSign[0] = S.SignNumber();
        } else {
            d.MainSignC = 1;
            d.MainSign[0] = {S.SignNumber(), 1};
        }
        return d;
    }
    // Every sign in a cell of 110 x 110 (the wall-paper tiles repeat in it),
    // the brick tile cut by a triangle; the groundwater symbols below.
    void DrawScene(TQuarvoDC* DC, TY_Quarvo* Export)
    {
        const TWO_System world = TWO_System::CreatePage(kSceneW, kSceneH);
        // Six cells to a row at a pitch of 130: sign 7 starts at 140, 140. Eleven signs fill two
        // rows that end at y = 250, above the groundwater symbols at 310.
        for (int i = 0; i < Lib->SignCount(); ++i) {
            const TYClass_BasicSign& s = *Lib->SignAt(i);
            const int x = 10 + (i % 6) * 130, y = 10 + (i / 6) * 130;
            QRegion region(x, y, 110, 110);
            // Cell 7 keeps the half below its falling diagonal, which shows how a tile is cut at a
            // sloping edge.
            if (i == 7)
                region = QRegion(QPolygon({{x, y}, {x + 110, y + 110}, {x, y + 110}}), Qt::OddEvenFill);
            // The ground is painted on a device only. The clip confines the full square to the
            // region, which matters for the triangle, and is lifted again before the hatch, which
            // receives the region itself.
            if (DC) {
                DC->SelectClipRegion(region);
                DC->FillRect(TIntRect{x, y, x + 110, y + 110}, TQuarvoBrush::Solid(s.BKColor()));
                DC->ClearClipRegion();
            }
            Lib->FillWithHatch(DC, world, Export, 100, 1, 0, false, false, DrawSignOf(s), region);
        }
        QuarvoPtr<TYClass_SignOutLine> style = TY_Quarvo::CreateRoot<TYClass_SignOutLine>();
        style->SetSolidSingleColor(WinRGB(0, 60, 200));
        // Two rows of ten, 75 apart, so the last symbol of a row stands at 90 + 9 * 75 = 765.
        // Types divisible by three are drawn in norm 2, the others in norm 3.
        for (int type = 0; type < 20; ++type)
            style->DrawGW(DC, Export, world, 0, type % 3 == 0 ? 2 : 3, type, 90 + (type % 10) * 75,
                          type < 10 ? 310 : 390, true);
    }

    // Members are built in this order before the constructor body runs and destroyed in reverse,
    // so the class registry is there before the library is created and outlasts it.
    ScopedClassRegistry Registry;
    TestResourceTable Texts;
    QuarvoPtr<TYClass_SignLib> Lib = TY_Quarvo::CreateRoot<TYClass_SignLib>();
};

TEST_F(PicturesOfSigns, EverySignTypeAndTheGroundwaterSymbols)
{
    // Guards the layout: with another number of signs the cells would shift, and the comparison
    // would report a changed picture instead of the cause.
    ASSERT_EQ(Lib->SignCount(), 11);
    TQuarvoImageDC dc(QSize(kSceneW, kSceneH), kQuarvoScreenDpi);
    DrawScene(&dc, nullptr);
    EXPECT_PICTURE(
        dc.Finish().convertToFormat(QImage::Format_RGB32), kSignGoldens, QStringLiteral("graphics-signs"),
        PictureTest::kTextTolerance,
        QStringLiteral("PicturesOfSigns.EverySignTypeAndTheGroundwaterSymbols: one 110 x 110 cell of "
                       "each sign of testdata/signs/TESTSIGN.SGA (the brick tile cut by a triangle) and the "
                       "groundwater symbols 0 to 19 in norms 2 and 3, one unit a pixel at 96 dpi "
                       "through TQuarvoImageDC"));
}

TEST_F(PicturesOfSigns, TheDXFOfTheFillsHoldsTheDrawnFigures)
{
    // Signs of lines, rectangles, polygons and outlined circles, whose
    // entities answer one to one to the device's figures.
    QuarvoPtr<TYClass_SignLib> lib = TY_Quarvo::CreateRoot<TYClass_SignLib>();
    qint32 line = 0;
    lib->CreateFromASCII({QStringLiteral("[Tile#1][TYP3A][$C0A080]"), QStringLiteral("Line=0,25,100,25"),
                          QStringLiteral("Line=10,0,90,100"), QStringLiteral("FullRectangle=40,40,60,60"),
                          QStringLiteral("Circle=20,70,10"), QStringLiteral("FullPolyLine=70,60,90,60,80,80"),
                          QStringLiteral("[Dots#2][TYP1A][$80E0FF]"), QStringLiteral("Circle=0,0,4"),
                          QStringLiteral("Line=-3,0,3,0"), QStringLiteral("[Peat#3][TYP2][$305070]"),
                          QStringLiteral("FullRectangle=-8,-4,8,4"), QStringLiteral("Line=-20,0,20,0")},
                         QStringLiteral("DXF"), line, 0);
    ASSERT_EQ(lib->SignCount(), 3);
    TQuarvoRecordingDC recording;
    DXFTest::TExportObject exp;
    const TWO_System world = TWO_System::CreatePage(kSceneW, kSceneH);
    // Three signs, each drawn twice: first in a plain rectangle, then in one cut by the triangle.
    for (int i = 0; i < 6; ++i) {
        const TYClass_BasicSign& s = *lib->SignAt(i % 3);
        // Whole and partial cells, and a sloping edge.
        QRegion region(10 + i * 120, 10, 110 + (i % 2) * 45, 130);
        // The sloping edge runs along y = 400 - x / 2. For the last region it falls from 95 at x =
        // 610 to 17.5 at x = 765, right through the box between 10 and 140.
        if (i >= 3)
            region = region.intersected(QRegion(QPolygon({{0, 0}, {800, 0}, {0, 400}}), Qt::OddEvenFill));
        // Both calls take the same arguments apart from the target, once the recording device and
        // once the export list. Only so can the figures be counted against the entities.
        lib->FillWithHatch(&recording, world, nullptr, 100, 1, 0, false, false, DrawSignOf(s), region);
        lib->FillWithHatch(nullptr, world, exp.Target(), 100, 1, 0, false, false, DrawSignOf(s), region);
    }
    int lines = 0, hatches = 0, circles = 0;
    for (const TQuarvoDCRecord& r : recording.Records()) {
        if (r.Operation == QLatin1String("LineTo")) ++lines;
        // Filled figures take the sign colour's brush; outlines the background.
        const bool filled = r.Brush == TQuarvoBrush::Solid(WinRGB(20, 20, 90));
        // A rectangle or polygon in the sign colour should become one HATCH. The test for the
        // brush leaves out figures filled with the ground colour.
        if ((r.Operation == QLatin1String("Rectangle") || r.Operation == QLatin1String("Polygon")) && filled)
            ++hatches;
        // The values are the corners of the bounding box; equal width and height make the ellipse
        // a circle.
        if (r.Operation == QLatin1String("Ellipse") && !filled &&
            r.Values[2] - r.Values[0] == r.Values[3] - r.Values[1])
            ++circles;
    }
    // Without these three checks, a run that drew nothing would agree with an empty DXF file, 0
    // against 0.
    ASSERT_GT(lines, 0);
    ASSERT_GT(hatches, 0);
    ASSERT_GT(circles, 0);
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("signs.dxf"));
    DXFTest::WriteDXFFile(file, *exp.List, world);
    QString failure;
    bool skipped = false;
    // The script prints one JSON object with the audit results and the number of entities of each
    // kind in the model space.
    const QJsonObject o = DXFTest::SummarizeDXFFile(
        QStringLiteral(
            "import ezdxf, json, sys\n"
            "from collections import Counter\n"
            "d = ezdxf.readfile(sys.argv[1])\n"
            "a = d.audit()\n"
            "c = Counter(e.dxftype() for e in d.modelspace())\n"
            "print(json.dumps({'errors': len(a.errors), 'fixes': len(a.fixes), 'HATCH': c['HATCH'],"
            " 'LINE': c['LINE'], 'CIRCLE': c['CIRCLE']}))\n"),
        file, failure, skipped);
    // Asked before the failure text, because a skipped run carries its reason in that same string
    // and would otherwise count as failed.
    if (skipped) GTEST_SKIP() << failure.toStdString();
    ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();
    // The default of -1 makes a missing key fail, where 0 would pass for a faultless audit. The
    // counts below need no such default, as they are compared with numbers above 0.
    EXPECT_EQ(o.value(QStringLiteral("errors")).toInt(-1), 0);
    EXPECT_EQ(o.value(QStringLiteral("fixes")).toInt(-1), 0);
    EXPECT_EQ(o.value(QStringLiteral("HATCH")).toInt(), hatches);
    EXPECT_EQ(o.value(QStringLiteral("LINE")).toInt(), lines);
    EXPECT_EQ(o.value(QStringLiteral("CIRCLE")).toInt(), circles);
}

}  // namespace
