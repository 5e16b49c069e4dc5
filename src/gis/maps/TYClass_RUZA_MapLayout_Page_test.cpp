// A map on an A4 page of a real graphic: a variable picture showing a map
// document of points in WGS 84 drawn in UTM 32, with legend, scale bar and
// north arrow. The drawn points lie where cs2cs puts them through the
// display extent; the PDF holds the legend's layer name and the bar's
// label; the DXF export the legend's texts and the bar's five rectangles.
#include "core/TY_ClassIDTable.h"
#include "gis/maps/MapPageDocumentTestSupport.h"
#include "gis/maps/MapsTestFixture.h"
#include "gis/maps/Quarvo_MapClasses.h"
#include "gis/maps/TQuarvoRUZAMapInfo.h"
#include "gis/maps/TYClass_RUZA_Map.h"
#include "gis/maps/TYClass_RUZA_MapLayout.h"
#include "gis/maps/TYClass_RUZA_MapLegend.h"
#include "gis/maps/TYClass_RUZA_MapScaleBar.h"
#include "gis/maps/TYClass_RUZA_MapSettings.h"
#include "graphics/basic/Quarvo_GraphicPalettes.h"
#include "graphics/basic/TQuarvoPainterDC.h"
#include "graphics/basic/TSGN_SgnReg.h"
#include "graphics/basic/TSGN_SymReg.h"
#include "graphics/basic/TYClass_SignLib.h"
#include "graphics/basic/TYClass_SymbolLib.h"
#include "graphics/basic/testsupport/QuarvoDXFTest.h"
#include "graphics/basic/testsupport/QuarvoPictureTest.h"
#include "graphics/document/Quarvo_GraphicsDocumentClasses.h"
#include "graphics/document/TYClass_Graphic.h"
#include "graphics/document/TYClass_GraphicIO.h"
#include "graphics/document/elements/TYClass_DrawVarPicture.h"

#include <QBuffer>
#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace MapsTest;

namespace {

// Page units are tenths of a millimetre, so A4 is 2100 by 2970 and an inch has 254 of them. The
// divisions by 254.0 further down turn units into inches, and the factor dpi turns those into
// pixels.
constexpr qint32 kPageW = 2100, kPageH = 2970;
// The element: 1800 x 1200 page units at (150, 150).
constexpr qint32 kMapX = 150, kMapY = 150, kMapW = 1800, kMapH = 1200;

using TPageMapDocument = TMapPageDocument;

// Points on a grid in WGS 84 around (9.00, 51.45).
std::unique_ptr<TGisVectorLayer> WellsInWGS84(int Count)
{
    auto layer = std::make_unique<TGisVectorLayer>(QStringLiteral("wells"));
    layer->SetEPSG(4326);
    layer->AddField(QStringLiteral("ID"), OFTInteger);
    // The side is rounded down and further points open more rows. With 100 points it is 10:
    // columns lie 0.001 degrees apart from 9.000 to 9.009, rows 0.0006 apart from 51.4500 to
    // 51.4554. The row number n / side is an integer division on purpose; the later division by
    // side is done in floating point.
    const int side = std::max(1, int(std::sqrt(double(Count))));
    for (int n = 0; n < Count; ++n)
        layer->AddPoint(9.0 + 0.01 * (n % side) / side, 51.45 + 0.006 * (n / side) / side);
    return layer;
}

// Builds a complete page for each test: registries, a graphic with one picture element, a map
// document inside it and a map with one layer. Element, Document and Layout are plain pointers
// into Doc and are valid until TearDown releases it.
class MapLayoutPage : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The registration of the graphics document classes is added to the core group before that
        // group is registered, and both steps come before the first CreateRoot.
        RegisterMapClasses();
        AddQuarvoClassRegistration(qcg_Core, &RegisterQuarvoGraphicsDocumentClasses);
        RegisterQuarvoCoreClasses();
        CreateGraphicPalettes();
        // The default symbol library with the north arrow (129): a shaft and its head.
        const QString syslib = Folder.filePath(QStringLiteral("SYSLIB"));
        QDir().mkpath(syslib);
        qint32 line = 0;
        QuarvoPtr<TYClass_SymbolLib> symbols = TY_Quarvo::CreateRoot<TYClass_SymbolLib>();
        // The shaft runs from (50, 100) to (50, 0), and two strokes from (50, 0) form the head, so
        // the tip is at Y 0.
        symbols->CreateFromASCII({QStringLiteral("[North#129]"), QStringLiteral("Line=50,100,50,0"),
                                  QStringLiteral("Line=50,0,25,40"), QStringLiteral("Line=50,0,75,40")},
                                 QStringLiteral("QUARDEF"), line);
        symbols->SaveQuarvoClassToFile(syslib + QStringLiteral("/QUARDEF.SYM"));
        // Symbols are drawn through the sign registry.
        line = 0;
        QuarvoPtr<TYClass_SignLib> signs = TY_Quarvo::CreateRoot<TYClass_SignLib>();
        signs->CreateFromASCII({QStringLiteral("[Sand#1][TYP1A][$FF]"), QStringLiteral("FullCircle=0,0,3")},
                               QStringLiteral("INFILE"), line, 0);
        signs->SaveQuarvoClassToFile(syslib + QStringLiteral("/QUARDEF.SGN"));
        // Both libraries have to be on disk by now, since the registries are created from the
        // folder.
        CreateQuarvoSgnReg(syslib, QStringLiteral("QUARDEF"));
        CreateQuarvoSymReg(syslib);
        Doc = TY_Quarvo::CreateRoot<TYClass_Graphic>();
        Doc->GraphicPage()->PageParams()->SetPageSizeX(kPageW);
        Doc->GraphicPage()->PageParams()->SetPageSizeY(kPageH);
        Element = Doc->GraphicObjects()->AddClassToCollection<TYClass_DrawVarPicture>();
        Element->Basic()->SetXPos(kMapX);
        Element->Basic()->SetYPos(kMapY);
        Element->Basic()->SetXWide(kMapW);
        Element->Basic()->SetYWide(kMapH);
        Element->Basic()->SetLayer(Doc->LAYER_GetActive());
        Element->SetExtention();
        Element->Picture()->PictureDataSource()->SetVarPictureSource(gvps_adc);
        Element->Picture()->PictureDataSource()->SetPictureType(gpt_adc);
        auto document = std::make_unique<TPageMapDocument>();
        // The plain pointer is taken before the move below, which hands the document to the
        // element's list and leaves the local pointer null.
        Document = document.get();
        Element->GraphicADCs().ADCList.push_back(std::move(document));
        Element->PreparePictureElement();
        // The map information is created with the element's layout, so the layout options set
        // later in this method are the ones it reads. Info() relies on it being there.
        Document->RUZA_CreateMapInfo(Element->RUZA_MapLayout());

        Map = TY_Quarvo::CreateRoot<TYClass_RUZA_Map>();
        // The map is in EPSG:25832, with metres as units, while the layer is in EPSG:4326. The
        // points therefore have to be converted before they are drawn, which is what the first
        // test measures.
        Map->MapSettings()->SetEPSGCode(25832);
        auto* wells = Map->RUZA_Layers()->AddClassToCollection<TTestVectorLayer>();
        wells->LayerBasic()->SetDisplayName(QStringLiteral("Wells"));
        wells->LayerBasic()->SetLayerType(lt_SHP);
        // The legend text differs from the display name "Wells", so the export test can look for
        // the two separately.
        wells->LayerBasic()->SetLayerConfigString(QStringLiteral("Legend=Observation well\nMarker.Size=6\n"));
        wells->Source = WellsInWGS84(Count());
        // A fatal failure in SetUp keeps the test body from running, so the tests can use Layout
        // without a null test. TearDown still runs.
        ASSERT_TRUE(Element->RUZA_RefreshMap(Map.get(), 42, true));

        Layout = QuarvoCast<TYClass_RUZA_MapLayout>(Element->GetRUZAMapLayout());
        ASSERT_NE(Layout, nullptr);
        // The grid covers roughly 600 m each way. A step of 100 keeps the rounded extent close to
        // the points, where 1000 could leave them in a small part of the picture.
        Layout->Extent()->SetRoundStep(100);
        Layout->Legend()->SetDrawLegend(true);
        Layout->Legend()->SetXOffset(kMapW - 520);
        Layout->Legend()->SetYOffset(30);
        Layout->ScaleBar()->SetDrawScaleBar(true);
        Layout->ScaleBar()->SetX1(60);
        // Offsets count from the upper left corner of the element, not of the page: the bar starts
        // at 1080 within the element, which is 1230 on the page.
        Layout->ScaleBar()->SetY1(kMapH - 120);
        Layout->NorthArrow()->SetDrawNorthArrow(true);
        Layout->NorthArrow()->SetAngle(30);
    }
    void TearDown() override
    {
        // The graphic goes before the map because its document points to the map. The registries
        // follow once the objects that draw with them are gone, in the reverse order of their
        // creation.
        Doc.reset();
        Map.reset();
        FreeQuarvoSymReg();
        FreeQuarvoSgnReg();
        FreeGraphicPalettes();
    }
    // SetUp calls this through the finished object, so a derived fixture can override it to change
    // the number of points.
    virtual int Count() const { return 100; }
    TQuarvoRUZAMapInfo& Info() const { return *dynamic_cast<TQuarvoRUZAMapInfo*>(Document->Info.get()); }
    QImage DrawPage(int Dpi)
    {
        const int w = int(std::lround(kPageW / 254.0 * Dpi)), h = int(std::lround(kPageH / 254.0 * Dpi));
        QImage image(w, h, QImage::Format_RGB32);
        image.fill(Qt::white);
        // The page rectangle is laid on the whole image, with Y counted downwards in both. At 300
        // dpi the image is 2480 by 3508 pixels.
        const TWO_System world(0, kPageH, kPageW, 0, 0, h, w, 0, false, UnFit);
        QPainter painter(&image);
        TQuarvoPainterDC dc(painter, YLDT_Printer, true);
        DrawAll(&dc, nullptr, world, YLDT_Printer);
        return image;
    }
    void DrawAll(TQuarvoDC* DC, TY_Quarvo* Parent, const TWO_System& World, TYL_DestType Destination)
    {
        // Serves two kinds of output: with a DC the elements paint on a device, with a Parent and
        // a null DC they are collected for the drawing export. Entries of the list that are no
        // graphic elements are passed over.
        TYL_DrawOptions options;
        options.OutDest = Destination;
        TY_Quarvo* list = Doc->GetElementList();
        for (int i = 0; i < list->Count(); ++i)
            if (auto* e = QuarvoCast<TYClass_GraphicElementar>(list->At(i)))
                e->DrawToDevice(DC, Parent, World, options);
    }
    QTemporaryDir Folder;
    ScopedClassRegistry Registry;
    TestResourceTable Texts;
    QuarvoPtr<TYClass_Graphic> Doc;
    QuarvoPtr<TYClass_RUZA_Map> Map;
    TYClass_DrawVarPicture* Element = nullptr;
    TPageMapDocument* Document = nullptr;
    TYClass_RUZA_MapLayout* Layout = nullptr;
};

// cs2cs with the axis order spelled out: longitude first, easting first.
bool Cs2cs(double Lon, double Lat, double& X, double& Y, QString& Reason)
{
    QProcess p;
    p.start(QStringLiteral("cs2cs"),
            {QStringLiteral("-f"), QStringLiteral("%.4f"), QStringLiteral("+proj=longlat"),
             QStringLiteral("+datum=WGS84"), QStringLiteral("+to"), QStringLiteral("EPSG:25832")});
    if (!p.waitForStarted(3000)) {
        Reason = QStringLiteral("cs2cs (proj-bin) is not installed");
        return false;
    }
    p.write(QStringLiteral("%1 %2\n").arg(Lon, 0, 'f', 8).arg(Lat, 0, 'f', 8).toLatin1());
    // Closing the input tells cs2cs that no more points follow. Without it the program would go on
    // waiting and the next call would run into its time limit.
    p.closeWriteChannel();
    p.waitForFinished(3000);
    // The output separates easting and northing with a tab and adds a height. After simplified()
    // the first two parts are the wanted numbers and the rest is ignored; with fewer than two
    // parts both flags stay false.
    const QStringList parts =
        QString::fromLatin1(p.readAllStandardOutput()).simplified().split(QLatin1Char(' '));
    bool okX = false, okY = false;
    if (parts.size() >= 2) {
        X = parts[0].toDouble(&okX);
        Y = parts[1].toDouble(&okY);
    }
    if (!okX || !okY) Reason = QStringLiteral("cs2cs gave no point");
    return okX && okY;
}

TEST_F(MapLayoutPage, ThePageShowsThePointsWhereCs2csPutsThemWithLegendBarAndArrow)
{
    // The fixture's turned arrow is set upright for the checks; the 30 degrees return for the
    // screenshot at the end.
    Layout->NorthArrow()->SetAngle(0);
    const int dpi = 300;
    const QImage page = DrawPage(dpi);
    // Read after the draw, so that the expected positions rest on the extent the page was drawn
    // with.
    const TGisExtent e = Info().DisplayExtent();
    EXPECT_EQ(e.XMin, std::floor(e.XMin / 100) * 100) << "rounded to the step";
    // The display extent onto the element's device rectangle, centred.
    const double dx0 = kMapX / 254.0 * dpi, dy0 = kMapY / 254.0 * dpi;
    const double dw = kMapW / 254.0 * dpi, dh = kMapH / 254.0 * dpi;
    // Pixels per metre, the smaller of both ratios so that the whole extent fits. The element is
    // about 2126 by 1417 pixels; an extent of 800 by 700 m would give 2.66 and 2.02, so 2.02 holds
    // and about 253 pixels stay free on the left and on the right.
    const double scale = std::min(dw / (e.XMax - e.XMin), dh / (e.YMax - e.YMin));
    const double left = dx0 + (dw - (e.XMax - e.XMin) * scale) / 2;
    const double top = dy0 + (dh - (e.YMax - e.YMin) * scale) / 2;
    QString reason;
    int checked = 0;
    // Both are points of the grid: column 5 in row 5 (n = 55) and column 2 in row 2 (n = 22). A
    // change of Count() or of the grid has to keep them.
    for (const auto& [lon, lat] : {std::pair{9.005, 51.453}, std::pair{9.002, 51.4512}}) {
        double x = 0, y = 0;
        if (!Cs2cs(lon, lat, x, y, reason)) {
            // Where CI is "true" a missing cs2cs is a failure, so the check cannot drop out
            // unnoticed; elsewhere the test is skipped. Both macros leave the test at once.
            if (qEnvironmentVariable("CI") == QLatin1String("true")) FAIL() << reason.toStdString();
            GTEST_SKIP() << reason.toStdString();
        }
        const int px = int(std::lround(left + (x - e.XMin) * scale));
        // Northing grows upwards and pixel rows grow downwards, hence the distance from YMax.
        const int py = int(std::lround(top + (e.YMax - y) * scale));
        // The marker's middle within a pixel of the converted point.
        bool hit = false;
        for (int oy = -1; oy <= 1 && !hit; ++oy)
            for (int ox = -1; ox <= 1 && !hit; ++ox) {
                const QColor c = page.pixelColor(px + ox, py + oy);
                // Looks for the blue of the marker. White paper has a red value of 255 and does
                // not pass.
                hit = c.blue() > 150 && c.red() < 100;
            }
        EXPECT_TRUE(hit) << "no marker at " << px << ", " << py << " for " << lon << " " << lat;
        ++checked;
    }
    EXPECT_EQ(checked, 2);
    // The scale bar's first segment is black, the legend's background is there.
    EXPECT_GT(Info().MapScale(), 0);
    const TYClass_RUZA_MapLegend& legend = *Layout->Legend();
    ASSERT_NE(legend.CurrentLegend(), nullptr);
    ASSERT_EQ(legend.CurrentLegend()->Layers.size(), 1u);
    EXPECT_EQ(legend.CurrentLegend()->Layers[0]->DisplayName, QStringLiteral("Wells"));
    EXPECT_EQ(Layout->MapRuntimeInformation()->PossiblePortalLinkLayers, QStringList{QStringLiteral("Wells")})
        << "the drawn map names its layers for the object links";
    // Samples 3 units to the right of the bar's corner and 10 below it: (213, 1240) on the page,
    // pixel (252, 1465) at 300 dpi.
    const QColor bar = page.pixelColor(int(std::lround((kMapX + 60 + 3) / 254.0 * dpi)),
                                       int(std::lround((kMapY + kMapH - 120 + 10) / 254.0 * dpi)));
    EXPECT_LT(bar.lightness(), 60) << "the first bar is black";

    Layout->NorthArrow()->SetAngle(30);
    PictureTest::SaveScreenshotPicture(DrawPage(150), QStringLiteral("map-layout-page"));
}

TEST_F(MapLayoutPage, ThePdfAndTheDxfHoldTheLegendAndTheScaleBar)
{
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        // The page size is given in millimetres here, 210 by 297. The inner scope ends the DC
        // before the buffer is read.
        TQuarvoPdfDC dc(pdf, QSizeF(kPageW / 10.0, kPageH / 10.0), 300);
        const int pw = int(std::lround(kPageW / 254.0 * 300)), ph = int(std::lround(kPageH / 254.0 * 300));
        const TWO_System world(0, kPageH, kPageW, 0, 0, ph, pw, 0, false, UnFit);
        DrawAll(&dc, nullptr, world, YLDT_Printer);
        dc.Finish();
    }
    // The expected label is worked out from the map information after the draw instead of being
    // written down, so it follows a change of the extent or of the rounding.
    const TScaleBarLayout bar = Layout->ScaleBar()->CalculateBar(
        Info().GetScalebarWidth(), kMapW, Info().DisplayExtent().XMax - Info().DisplayExtent().XMin);
    ASSERT_TRUE(bar.Drawn());
    const QString label = TYClass_RUZA_MapScaleBar::LabelText(bar.BarLength, QStringLiteral("m"));
    QString reason;
    const QString text = PictureTest::PdfText(pdf.data(), reason);
    // A null text means that no text could be extracted. An empty one is not null, goes on to the
    // checks below and fails there.
    if (text.isNull()) {
        if (qEnvironmentVariable("CI") == QLatin1String("true")) FAIL() << reason.toStdString();
        GTEST_SKIP() << reason.toStdString();
    }
    // Line breaks and runs of spaces become single spaces, so "Observation well" is found even if
    // the extraction splits it over two lines.
    const QString flat = text.simplified();
    EXPECT_TRUE(flat.contains(QStringLiteral("Wells"))) << flat.toStdString();
    EXPECT_TRUE(flat.contains(QStringLiteral("Observation well"))) << flat.toStdString();
    EXPECT_TRUE(flat.contains(label)) << flat.toStdString() << " / " << label.toStdString();

    // The drawing export: the legend as connected by the last draw.
    auto io = TY_Quarvo::CreateRoot<TYClass_GraphicIO>();
    io->Options.ExportScale = 1;
    DrawAll(nullptr, io->GrfExpGroup(), TWO_System::CreatePage(kPageW, kPageH), YLDT_DXF);
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("map.dxf"));
    io->ExportToDXF(file);
    // The script follows block inserts recursively, as texts and shapes may sit inside blocks
    // instead of the model space. It prints one JSON object with the texts and the types of the
    // area and polyline shapes.
    const char* script = R"PY(
import ezdxf, json, sys
doc = ezdxf.readfile(sys.argv[1])
out = {"texts": [], "rects": []}
def walk(entities):
    for e in entities:
        t = e.dxftype()
        if t in ("TEXT", "MTEXT"):
            out["texts"].append(e.dxf.text if t == "TEXT" else e.plain_text())
        elif t == "INSERT":
            walk(doc.blocks[e.dxf.name])
        elif t in ("LWPOLYLINE", "SOLID", "HATCH", "POLYLINE"):
            out["rects"].append(t)
walk(doc.modelspace())
print(json.dumps(out))
)PY";
    QString failure;
    bool skipped = false;
    const QJsonObject summary =
        DXFTest::SummarizeDXFFile(QString::fromLatin1(script), file, failure, skipped);
    if (skipped) GTEST_SKIP() << failure.toStdString();
    ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();
    QStringList texts;
    for (const QJsonValue& v : summary.value(QStringLiteral("texts")).toArray())
        texts << v.toString();
    // The list is searched for whole entries, so a text entity has to read exactly "Wells"; the
    // PDF check above accepts it as part of a longer text.
    EXPECT_TRUE(texts.contains(QStringLiteral("Wells"))) << texts.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(texts.contains(QStringLiteral("Observation well")));
    EXPECT_TRUE(texts.contains(label));
    // The bar's five segments and the legend's background, at least.
    EXPECT_GE(summary.value(QStringLiteral("rects")).toArray().size(), 6);
}

TEST_F(MapLayoutPage, AMissingMapDrawsNothingButThePageAndNoDivisionByZero)
{
    Element->RUZA_GetMapInfo()->PrintExtent = {};
    Layout->Extent()->SetUseUserExtent(true);
    // Width and height are both 0, which would make a scale computed from this extent divide by
    // zero.
    Layout->Extent()->SetUserExtent({5, 5, 5, 5});
    // Clears the document's pointer alone; the fixture still owns the map and releases it in
    // TearDown.
    Document->Map = nullptr;
    const QImage page = DrawPage(50);
    EXPECT_FALSE(page.isNull());
    EXPECT_DOUBLE_EQ(Info().MapScale(), 0);
    // For a scale of 0 the expected size is that of the element, 1800 by 1200, and not an empty
    // one.
    EXPECT_EQ(Info().CalculateScaleSize(0), QSize(kMapW, kMapH));
}

}  // namespace
