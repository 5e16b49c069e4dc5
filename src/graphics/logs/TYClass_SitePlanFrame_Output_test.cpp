// The site plan's map frame built into a real graphic document: drawn into
// an image at 100 dpi, and written by the document's DXF writer and read
// back by an independent reader (ezdxf).
#include "foundation/graphics/TYClass_Font.h"
#include "foundation/helpers/Quarvo_Numbers.h"
#include "graphics/basic/TQuarvoPainterDC.h"
#include "graphics/basic/TWO_System.h"
#include "graphics/basic/TYClass_ACADColors.h"
#include "graphics/basic/TYClass_GraphicPage.h"
#include "graphics/basic/TYClass_Line.h"
#include "graphics/basic/testsupport/QuarvoDXFTest.h"
#include "graphics/document/TYClass_Graphic.h"
#include "graphics/document/TYClass_GraphicIO.h"
#include "graphics/document/TYClass_GraphicObjects.h"
#include "graphics/document/TYClass_Layers.h"
#include "graphics/document/elements/Quarvo_GraphicsStandardElementClasses.h"
#include "graphics/logs/GraphicsLogsTestFixture_test.h"
#include "graphics/logs/TYClass_SitePlanParams.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>

namespace {

// A page of 150 x 150 mm; the map 90 x 90 mm at (30, 30) mm at 1:10000, so
// that one coordinate unit is one page unit; a grid step of 300.
constexpr qint32 kPage = 1500;
constexpr qint32 kMap = 300, kMapSize = 900;
constexpr int kDpi = 100;

class SitePlanFrameOutput : public GraphicsLogsTest {
protected:
    SitePlanFrameOutput()
    {
        RegisterQuarvoGraphicsStandardElementClasses();
        InitializeACADColors(QString());
        Doc = TY_Quarvo::CreateRoot<TYClass_Graphic>();
        Doc->GraphicPage()->PageParams()->SetPageSizeX(kPage);
        Doc->GraphicPage()->PageParams()->SetPageSizeY(kPage);
        Frame = static_cast<TYClass_SitePlanFrame*>(
            Doc->SetObject(200, TY_Quarvo::CreateRoot<TYClass_SitePlanFrame>()));
        Frame->Grid()->SetGridStep(250);
        Geometry.MapX = kMap;
        Geometry.MapY = kMap;
        Geometry.MapWidth = kMapSize;
        Geometry.MapHeight = kMapSize;
        Geometry.MapScale = 10000;
        Geometry.MinEasting = 3500000;
        Geometry.MaxEasting = 3500900;
        Geometry.MinNorthing = 5600000;
        Geometry.MaxNorthing = 5600900;
        Frame->GetElementList(nullptr, 1, Geometry);
        Doc->GraphicLayers()->Layers()->CreateVisTab();
    }
    ~SitePlanFrameOutput() override { FreeACADColors(); }
    int Pixels(qint32 PageUnits) const { return int(std::lround(PageUnits * kDpi / 254.0)); }
    QImage Drawn()
    {
        const int size = Pixels(kPage);
        TQuarvoImageDC dc(QSize(size, size), kDpi, YLDT_Printer);
        TYL_DrawOptions options;
        InitDrawOptions(Doc->ActLayer(), options);
        options.OutDest = YLDT_Printer;
        const TWO_System world(0, kPage, kPage, 0, 0, size, size, 0, false, UnFit);
        Doc->GraphicObjects()->DrawAll(&dc, nullptr, options, world);
        return dc.Finish();
    }
    static bool Dark(QRgb Pixel) { return qGray(Pixel) < 128; }
    // Whether the image holds a dark row (Horizontal) or column at Position
    // within one pixel, along From..To.
    static bool DarkLine(const QImage& Image, bool Horizontal, int Position, int From, int To)
    {
        for (int p = Position - 1; p <= Position + 1; ++p) {
            int dark = 0;
            for (int t = From; t <= To; ++t)
                dark += Dark(Horizontal ? Image.pixel(t, p) : Image.pixel(p, t));
            if (dark >= (To - From + 1) * 9 / 10) return true;
        }
        return false;
    }
    int DocumentElements(const char* ClassName) const
    {
        int n = 0;
        for (int i = 0; i < Doc->GraphicObjects()->Count(); ++i)
            n += Doc->GraphicObjects()->At<TY_Quarvo>(i)->ClassType().ClassName() == QLatin1String(ClassName);
        return n;
    }

    QuarvoPtr<TYClass_Graphic> Doc;
    TYClass_SitePlanFrame* Frame = nullptr;
    TSitePlanFrameGeometry Geometry;
};

TEST_F(SitePlanFrameOutput, TheBordersAreDarkInTheImage)
{
    const QImage image = Drawn();
    ASSERT_FALSE(image.isNull());
    const int lo = Pixels(kMap), hi = Pixels(kMap + kMapSize);
    // Along the middle of each border, clear of the corners and the ticks.
    const int from = lo + 5, to = hi - 5;
    EXPECT_TRUE(DarkLine(image, true, lo, from, to)) << "top";
    EXPECT_TRUE(DarkLine(image, true, hi, from, to)) << "bottom";
    EXPECT_TRUE(DarkLine(image, false, lo, from, to)) << "left";
    EXPECT_TRUE(DarkLine(image, false, hi, from, to)) << "right";
    // Inside the map away from the grid the page stays white.
    EXPECT_FALSE(Dark(image.pixel(Pixels(kMap + 125), Pixels(kMap + 125))));
    // Outside the frame beyond the labels too.
    EXPECT_FALSE(Dark(image.pixel(Pixels(50), Pixels(50))));
    // For a look: the frame on its 150 mm page at 100 dpi.
    QString folder = qEnvironmentVariable("QUARVO_SCREENSHOTS");
    if (folder.isEmpty()) folder = QDir::current().filePath(QStringLiteral("screenshots"));
    QDir().mkpath(folder);
    EXPECT_TRUE(image.save(QDir(folder).filePath(QStringLiteral("siteplan-frame-100dpi.png"))));
}

TEST_F(SitePlanFrameOutput, TheDXFFileHoldsTheLinesAndLabels)
{
    const int lineElements = DocumentElements("TYClass_DrawLine");
    // Four borders, two grid lines each way, and a tick at every label.
    ASSERT_GE(lineElements, 8);
    auto io = TY_Quarvo::CreateRoot<TYClass_GraphicIO>();
    io->Options = {1, false};
    io->BlockStructure = false;
    io->World = TWO_System::CreatePage(kPage, kPage);
    io->GraphicLayers()->AssignClass(Doc->GraphicLayers());
    TYL_DrawOptions options;
    InitDrawOptions(Doc->ActLayer(), options);
    options.OutDest = YLDT_DXF;
    Doc->GraphicObjects()->DrawAll(nullptr, io->GrfExpGroup(), options, io->World);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("frame.dxf"));
    io->ExportToDXF(file);

    QFile script(QStringLiteral(QUARVO_TESTDATA "/dxf/siteplan_frame_summary.py"));
    ASSERT_TRUE(script.open(QIODevice::ReadOnly));
    QString failure;
    bool skipped = false;
    const QJsonObject summary =
        DXFTest::SummarizeDXFFile(QString::fromUtf8(script.readAll()), file, failure, skipped);
    if (skipped) GTEST_SKIP() << "python3-ezdxf is not installed";
    ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();
    EXPECT_TRUE(summary[QStringLiteral("errors")].toArray().isEmpty())
        << QJsonDocument(summary).toJson().toStdString();
    EXPECT_EQ(summary[QStringLiteral("lines")].toArray().size(), lineElements);
    QStringList texts;
    for (const QJsonValue& v : summary[QStringLiteral("texts")].toArray())
        texts << v.toString();
    // The labels: every step of both axes from the minimum up to the
    // maximum on each labelled side.
    for (int i = 0; i <= 3; ++i) {
        const QString northing = FloatToStrFixedLocal(0, 5600000 + i * 250);
        const QString easting = FloatToStrFixedLocal(0, 3500000 + i * 250);
        EXPECT_GE(texts.count(northing), 1) << northing.toStdString();
        EXPECT_GE(texts.count(easting), 1) << easting.toStdString();
    }
    EXPECT_EQ(texts.size(), DocumentElements("TYClass_DrawText"));
    // The borders lie on the map's edges (y upwards in the file, so negative).
    int borders = 0;
    for (const QJsonValue& v : summary[QStringLiteral("lines")].toArray()) {
        const QJsonArray p = v.toArray();
        const double x1 = p[0].toArray()[0].toDouble(), x2 = p[1].toArray()[0].toDouble();
        const double y1 = p[0].toArray()[1].toDouble(), y2 = p[1].toArray()[1].toDouble();
        const double length = std::hypot(x2 - x1, y2 - y1);
        const auto edge = [](double V) {
            return std::abs(V - kMap) < 1e-6 || std::abs(V - kMap - kMapSize) < 1e-6;
        };
        if (std::abs(length - kMapSize) < 1e-6 &&
            ((y1 == y2 && edge(std::abs(y1))) || (x1 == x2 && edge(x1))))
            ++borders;
    }
    EXPECT_EQ(borders, 4) << QJsonDocument(summary).toJson().toStdString();
}

}  // namespace
