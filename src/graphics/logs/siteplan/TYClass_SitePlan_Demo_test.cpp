// The site plan of the three demo locations at automatic scale with map
// frame, grid, symbols and names, as the user sees it: drawn at 150 dpi
// and compared with its golden picture (also written to the screenshots of
// the screenshot run), printed into a PDF whose texts pdftotext reads, and
// exported to DXF, which ezdxf reads. SQLite only: the server suites check
// the placements.
#include "graphics/document/frames/ObjectFramesTestFixture_test.h"

#include "data/tables/TYClass_FieldDefs.h"
#include "graphics/basic/TQuarvoPainterDC.h"
#include "graphics/basic/TSGN_SgnReg.h"
#include "graphics/basic/TSGN_SymReg.h"
#include "graphics/basic/TYClass_GraphicBasic.h"
#include "graphics/basic/TYClass_SignLib.h"
#include "graphics/basic/TYClass_SymbolLib.h"
#include "graphics/basic/testsupport/QuarvoDXFTest.h"
#include "graphics/basic/testsupport/QuarvoPictureTest.h"
#include "graphics/document/TYClass_Graphic.h"
#include "graphics/document/TYClass_GraphicIO.h"
#include "graphics/document/elements/Quarvo_GraphicsStandardElementClasses.h"
#include "graphics/logs/Quarvo_GraphicsLogsClasses.h"
#include "graphics/logs/TYClass_SitePlanParams.h"
#include "graphics/logs/siteplan/Quarvo_GraphicsLogsSitePlanClasses.h"
#include "graphics/logs/siteplan/TYClass_SitePlan.h"
#include "model/dbobjecttypes/TQuarvoObjectTypeDatabaseServices.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "model/queries/object/TYClass_YQResult.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

using namespace FramesTest;

const QString kGoldens = QStringLiteral(QUARVO_TESTDATA "/pictures");
// Easting and northing in metres. The points span 740 m by 480 m, which whole 100 m steps widen to
// 800 m by 600 m.
const double kDemo[3][2] = {{3512040, 5612130}, {3512420, 5612610}, {3512780, 5612260}};
// The page in tenths of a millimetre, so 254 units make an inch in the pixel sizes below.
constexpr qint32 kPageW = 1300, kPageH = 900;

// The symbols' inserts and the texts with their places.
const char* const kDemoSummary = R"PY(
import ezdxf, json, sys
from ezdxf import bbox
doc = ezdxf.readfile(sys.argv[1])
auditor = doc.audit()
out = {"errors": len(auditor.errors), "symbols": [], "texts": []}
for e in doc.modelspace():
    t = e.dxftype()
    if t == "INSERT":
        box = bbox.extents(doc.blocks[e.dxf.name])
        p = e.dxf.insert
        out["symbols"].append({"name": e.dxf.name, "x": p.x + box.center.x, "y": p.y + box.center.y,
                               "w": box.size.x})
    elif t in ("TEXT", "MTEXT"):
        p = e.dxf.insert
        out["texts"].append({"text": e.dxf.text if t == "TEXT" else e.plain_text(), "x": p.x, "y": p.y})
print(json.dumps(out))
)PY";

// Gives each test a master site plan that already holds the three locations, with its scale
// calculated and its elements placed. The tests only draw or export it and compare the result with
// the plan's own values.
class SitePlanDemoBase : public FramesBase {
protected:
    void RegisterClasses() override
    {
        // Scene elements are created through the class registry; a class missing there would leave
        // a default scene without its element.
        AddQuarvoGraphicsStandardElementClassRegistration();
        AddQuarvoGraphicsLogsClassRegistration();
        AddQuarvoGraphicsLogsSitePlanClassRegistration();
        FramesBase::RegisterClasses();
    }
    void SetUp() override
    {
        FramesBase::SetUp();
        // A fatal assertion in the base only leaves the base's own SetUp, so the check is needed
        // to stop here as well.
        if (HasFatalFailure()) return;
        // A small symbol library: the plan's symbol number 0 is none of
        // its symbols and draws the first, a ringed cross.
        const QString syslib = Folder().filePath(QStringLiteral("SYSLIB"));
        QDir().mkpath(syslib);
        qint32 line = 0;
        QuarvoPtr<TYClass_SignLib> signs = TY_Quarvo::CreateRoot<TYClass_SignLib>();
        signs->CreateFromASCII({QStringLiteral("[Sand#1][TYP1A][$FF]"), QStringLiteral("FullCircle=0,0,3")},
                               QStringLiteral("INFILE"), line, 0);
        signs->SaveQuarvoClassToFile(syslib + QStringLiteral("/QUARDEF.SGN"));
        // Both parsers take the same line variable, so it starts again at 0 for the second text.
        line = 0;
        QuarvoPtr<TYClass_SymbolLib> symbols = TY_Quarvo::CreateRoot<TYClass_SymbolLib>();
        // The diagonals cross at 50,50, which is also the centre of the ring and of the whole box.
        // The tests depend on this: the picture must show ink at the centre, and the DXF block's
        // box centre must be the location.
        symbols->CreateFromASCII({QStringLiteral("[Cross#5]"), QStringLiteral("Line=0,0,100,100"),
                                  QStringLiteral("Line=0,100,100,0"), QStringLiteral("Circle=50,50,40")},
                                 QStringLiteral("QUARDEF"), line);
        symbols->SaveQuarvoClassToFile(syslib + QStringLiteral("/QUARDEF.SYM"));
        // The registries are built from the folder, so both library files have to be saved before
        // this. They are global and are freed again in TearDown.
        CreateQuarvoSgnReg(syslib, QStringLiteral("QUARDEF"));
        CreateQuarvoSymReg(syslib);
        TYDOBASDatabase& link = *Database->YDODatabase();
        // The coordinate columns are needed in the database table, which the UPDATE below writes,
        // and in the definitions that describe that table.
        auto fields = TY_Quarvo::CreateRoot<TYClass_FieldDefs>();
        fields->AddField(QStringLiteral("XCOORD"), QStringLiteral("N"), 14, 3);
        fields->AddField(QStringLiteral("YCOORD"), QStringLiteral("N"), 14, 3);
        ASSERT_TRUE(link.CheckTableInDB(link.YDO_GetSchemaPrefixTabName(QStringLiteral("LOC_PGLOC")),
                                        tddl_CheckOrCreate, fields.get()));
        // Two sets of definitions describe the table, the fixture's own and the one of the
        // database; a set that is null is skipped.
        for (TYClass_ObjectTypeDefinitions* d : {Defs.get(), ObjectTypeDefinitionsOf(*Database)})
            for (int i = 0; d && i < d->CoreStructures()->Count(); ++i)
                if (auto* s = d->CoreStructures()->CollectionItemClass<TYClass_TableStructure>(i);
                    s && s->GetDescription()->Tab_Desc() == QLatin1String("PGLOC")) {
                    s->GetFieldDefs()->AddField(QStringLiteral("XCOORD"), QStringLiteral("N"), 14, 3);
                    s->GetFieldDefs()->AddField(QStringLiteral("YCOORD"), QStringLiteral("N"), 14, 3);
                }
        // Location i gets the i-th coordinate pair and the name Demo i+1, so the first is Demo 1.
        // The tests look for these names in the PDF and the DXF.
        for (int i = 0; i < 3; ++i)
            link.ExecuteSQL(QStringLiteral("UPDATE %1 SET XCOORD = :X, YCOORD = :Y, LONGNAME = :N "
                                           "WHERE PRJ_ID = :P AND LOCID = :L")
                                .arg(link.YDO_GetSchemaPrefixTabName(QStringLiteral("LOC_PGLOC"))),
                            {{QStringLiteral("X"), kDemo[i][0]},
                             {QStringLiteral("Y"), kDemo[i][1]},
                             {QStringLiteral("N"), QStringLiteral("Demo %1").arg(i + 1)},
                             {QStringLiteral("P"), kProject},
                             {QStringLiteral("L"), IDs.at(i)}});
        Doc = TY_Quarvo::CreateRoot<TYClass_Graphic>();
        // The document owns the plan; this pointer is valid only while Doc lives.
        Plan = QuarvoCast<TYClass_SitePlan>(Doc->MasterSitePlan());
        ASSERT_NE(Plan, nullptr);
        Plan->SetSitePlanName(QStringLiteral("Demo"));
        Plan->SetUseInLayoutOverview(true);
        TYClass_SitePlanParams& p = *Plan->SitePlanParams();
        p.SetXPosition(200);
        p.SetYPosition(150);
        // The scale chosen to show the locations on 900 x 600 units.
        p.SetDefineMapSize(true);
        // Map sizes are paper units of 0.1 mm, so the map is 90 mm by 60 mm.
        p.SetMapSizeX(900);
        p.SetMapSizeY(600);
        p.SetRoundStep(100);
        // The default scenes begin with the map frame, so the first scene has one.
        TYClass_SitePlanFrame* frame = Plan->SitePlanScenes()->Scenes().front()->Frame();
        // Without a step count MinGridStepCount gives 0, and the extent is rounded to the step of
        // 100 instead of being fitted to whole grid steps. The expected scale depends on this.
        frame->Grid()->SetUseStepCount(false);
        frame->Grid()->SetGridStep(250);
        frame->Grid()->SetDrawHorizontalGrid(true);
        frame->Grid()->SetDrawVerticalGrid(true);
        frame->GridText()->SetLeftGridText(true);
        frame->GridText()->SetBottomGridText(true);
        Plan->SitePlanStartStop();
        // Taken over last, because scale and positions are worked out from the settings above and
        // the tests read them without calculating again.
        Plan->ObjectsFromLayoutOverview(*Result({1, 2, 3}, ProjectParams.get()));
    }
    void TearDown() override
    {
        // The document goes before the registries its symbols and signs are drawn from.
        Doc.reset();
        FreeQuarvoSymReg();
        FreeQuarvoSgnReg();
        FramesBase::TearDown();
    }
    // The symbol library and the exported file, for the whole run.
    static QTemporaryDir& Folder()
    {
        // Made at first use and removed when the program ends, so the tests share the folder and
        // each SetUp writes the library files again.
        static QTemporaryDir folder;
        return folder;
    }
    // Draws the document's elements in list order; list entries that are no drawable elements are
    // passed over.
    void DrawAll(TQuarvoDC& DC, const TWO_System& World, TYL_DestType Destination)
    {
        TYL_DrawOptions options;
        options.OutDest = Destination;
        TY_Quarvo* list = Doc->GetElementList();
        for (int i = 0; i < list->Count(); ++i)
            if (auto* e = QuarvoCast<TYClass_GraphicElementar>(list->At(i)))
                e->DrawToDevice(&DC, nullptr, World, options);
    }
    QuarvoPtr<TYClass_Graphic> Doc;
    TYClass_SitePlan* Plan = nullptr;
};

class SitePlanDemo : public DatabaseTest::OnNewSQLiteFile<SitePlanDemoBase> {};

// Checks the positions first, then the picture, then the PDF. A wrong position is thus reported
// with its location's name and not only as a differing picture, and a skip for want of a PDF
// reader comes after the other checks have run.
TEST_F(SitePlanDemo, PlanOfTheDemoLocationsAsPictureAndPdf)
{
    ASSERT_EQ(Plan->SitePlanObjects()->Count(), 3);
    // The height decides the scale: 600 m on 60 mm need 1:10,000, while 800 m on 90 mm would need
    // only about 1:8,889.
    const TYClass_SitePlanParams& p = *Plan->SitePlanParams();
    // 800 m by 600 m (whole 100 m) need 1:10,000 on 900 x 600 units.
    EXPECT_DOUBLE_EQ(p.MapScale(), 10000);
    const int dpi = 150;
    // At 150 dpi the page of 1300 by 900 units becomes 768 by 531 pixels.
    const int w = int(std::lround(kPageW / 254.0 * dpi)), h = int(std::lround(kPageH / 254.0 * dpi));
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::white);
    const TWO_System world(0, kPageH, kPageW, 0, 0, h, w, 0, false, UnFit);
    {
        // The block ends the painter before the pixels are read below.
        QPainter painter(&image);
        TQuarvoPainterDC dc(painter, YLDT_Printer, true);
        DrawAll(dc, world, YLDT_Printer);
    }
    // Every symbol's centre lies where its coordinates put it on paper.
    const double s = p.MapScale() / 10000;
    for (const TYClass_SitePlanObject* o : Plan->SitePlanObjects()->Objects()) {
        SCOPED_TRACE(o->LongName().toStdString());
        // The value s is metres per paper unit, 1 at 1:10,000, so a location 40 m right of the
        // map's left edge lies 40 units, or 4 mm, from it.
        const qint32 x = p.XPosition() + qint32(std::nearbyint((o->XCalcCoord() - p.FinalMinR) / s));
        // Northings grow upwards and paper positions downwards, so the distance is taken from the
        // upper edge of the extent.
        const qint32 y = p.YPosition() + qint32(std::nearbyint((p.FinalMaxH - o->YCalcCoord()) / s));
        EXPECT_EQ(o->FinalPapX, x);
        EXPECT_EQ(o->FinalPapY, y);
        EXPECT_TRUE(o->TextPosCalculated);
        // The same world that drew the page turns the paper position into a pixel, so the check
        // hits the point where the symbol's lines cross.
        const QColor centre = image.pixelColor(world.ConWX(x), world.ConWY(y));
        EXPECT_NE(centre, QColor(Qt::white)) << "nothing drawn at the symbol's centre";
    }
    PictureTest::SaveScreenshotPicture(image, QStringLiteral("siteplan-demo"));
    // An empty result means that the picture matches; otherwise the text returned appears in the
    // failure message.
    EXPECT_EQ(
        PictureTest::CheckPicture(
            image, kGoldens, QStringLiteral("siteplan-demo"), PictureTest::kTextTolerance,
            QStringLiteral("the object frames' three locations as Demo 1-3 on a master site plan at 1:10,000 "
                           "(automatic scale on 900 x 600, round step 100, grid every 250), default scenes, "
                           "page 130 x 90 mm drawn for the printer at 150 dpi with the test fonts")),
        QString());

    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        // The PDF page takes millimetres, hence the division by 10, and is drawn at 300 dpi, which
        // gives 1535 by 1063 device units.
        TQuarvoPdfDC dc(pdf, QSizeF(kPageW / 10.0, kPageH / 10.0), 300);
        const int pw = int(std::lround(kPageW / 254.0 * 300)), ph = int(std::lround(kPageH / 254.0 * 300));
        const TWO_System pdfWorld(0, kPageH, kPageW, 0, 0, ph, pw, 0, false, UnFit);
        DrawAll(dc, pdfWorld, YLDT_Printer);
        // The document has to be finished before its bytes are read from the buffer.
        dc.Finish();
    }
    QString reason;
    const QString read = PictureTest::PdfText(pdf.data(), reason);
    // A null text means that the PDF could not be read here. That fails the test on the CI server,
    // where it must not go unnoticed, and skips it elsewhere.
    if (read.isNull()) {
        if (qEnvironmentVariable("CI") == QLatin1String("true")) FAIL() << reason.toStdString();
        GTEST_SKIP() << reason.toStdString();
    }
    // Runs of white space become single blanks, so a name is found however the reader spaces its
    // words.
    const QString flat = read.simplified();
    for (int n = 1; n <= 3; ++n)
        EXPECT_TRUE(flat.contains(QStringLiteral("Demo %1").arg(n))) << flat.toStdString();
}

// The grid's step on paper: its vertical lines lie step / scale apart
// across the map, counted in pixel columns of the drawn page.
TEST_F(SitePlanDemo, TheGridLinesLieOneStepApartOnThePage)
{
    const TYClass_SitePlanParams& p = *Plan->SitePlanParams();
    TYClass_SitePlanGrid* grid = Plan->SitePlanScenes()->Scenes().front()->Frame()->Grid();
    // A horizontal line on the scanned row would join the vertical ones into a single run of
    // coloured pixels.
    grid->SetDrawHorizontalGrid(false);
    const int dpi = 150;
    const int w = int(std::lround(kPageW / 254.0 * dpi)), h = int(std::lround(kPageH / 254.0 * dpi));
    const TWO_System world(0, kPageH, kPageW, 0, 0, h, w, 0, false, UnFit);
    // At 1:10,000 a step of 100 m is 10 mm or about 59.1 pixels, and a step of 10 m is 1 mm or
    // about 5.9 pixels.
    for (const double step : {100.0, 10.0}) {
        SCOPED_TRACE(step);
        grid->SetGridStep(step);
        // What the editor does on the grid frame's redraw code: the plan's
        // elements made again.
        Plan->CheckSitePlanObjectsProperties();
        QImage image(w, h, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            TQuarvoPainterDC dc(painter, YLDT_Printer, true);
            DrawAll(dc, world, YLDT_Printer);
        }
        // A row inside the map, clear of the symbols and names, from border to border.
        const int y = world.ConWY(p.YPosition() + 20);
        // Staying 10 units off both sides keeps the map's own border lines out of the count.
        const int x0 = world.ConWX(p.XPosition() + 10), x1 = world.ConWX(p.XPosition() + p.MapSizeX() - 10);
        std::vector<double> centres;
        for (int x = x0; x < x1; ++x) {
            // The mask leaves out the alpha byte, so only the colour decides whether a pixel is
            // white.
            if ((image.pixel(x, y) & 0xFFFFFF) == 0xFFFFFF) continue;
            const int start = x;
            // Neighbouring coloured pixels are one line, however thick or smoothed it is drawn. A
            // run from 100 to 102 counts once, with its centre at 101.
            while (x + 1 < x1 && (image.pixel(x + 1, y) & 0xFFFFFF) != 0xFFFFFF)
                ++x;
            centres.push_back((start + x) / 2.0);
        }
        // Millimetres on paper: metres in the field over the scale, times a thousand.
        const double apart = step / p.MapScale() * 1000 / 25.4 * dpi;
        // Without a least number of lines an empty page would pass, since the loop below would
        // have nothing to compare. For the 100 m step about 8.8 steps fit into the row, so at
        // least 7 lines are asked for.
        ASSERT_GE(centres.size(), size_t((p.MapSizeX() - 20) / 254.0 * dpi / apart) - 1);
        // Lines land on whole pixels, so a distance may differ from the exact one by up to a
        // pixel.
        for (size_t i = 1; i < centres.size(); ++i)
            EXPECT_NEAR(centres[i] - centres[i - 1], apart, 1.0) << "between lines " << i - 1 << " and " << i;
    }
}

TEST_F(SitePlanDemo, DxfHoldsTheSymbolsAndNamesAtTheirPlaces)
{
    auto io = TY_Quarvo::CreateRoot<TYClass_GraphicIO>();
    // With a scale of 1 the file's coordinates are paper units and can be compared directly with
    // the plan's positions.
    io->Options.ExportScale = 1;
    const TWO_System world = TWO_System::CreatePage(kPageW, kPageH);
    TYL_DrawOptions options;
    options.OutDest = YLDT_DXF;
    // Here the elements draw into the export group and not onto a device context, so the loop
    // passes a null device. The group must be filled before ExportToDXF writes the file.
    TY_Quarvo* list = Doc->GetElementList();
    for (int i = 0; i < list->Count(); ++i)
        if (auto* e = QuarvoCast<TYClass_GraphicElementar>(list->At(i)))
            e->DrawToDevice(nullptr, io->GrfExpGroup(), world, options);
    const QString file = Folder().filePath(QStringLiteral("siteplan.dxf"));
    io->ExportToDXF(file);
    QString failure;
    bool skipped = false;
    const QJsonObject summary =
        DXFTest::SummarizeDXFFile(QString::fromLatin1(kDemoSummary), file, failure, skipped);
    // Asked before the failure text, because that text also carries the reason for a skip.
    if (skipped) GTEST_SKIP() << failure.toStdString();
    ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();
    EXPECT_EQ(summary.value(QStringLiteral("errors")).toInt(), 0);
    // One symbol block for each location, centred on its paper position
    // (the DXF's y axis points up).
    const QJsonArray symbols = summary.value(QStringLiteral("symbols")).toArray();
    EXPECT_EQ(symbols.size(), 3);
    QJsonArray texts = summary.value(QStringLiteral("texts")).toArray();
    for (const TYClass_SitePlanObject* o : Plan->SitePlanObjects()->Objects()) {
        SCOPED_TRACE(o->LongName().toStdString());
        // Counting finds a missing symbol as well as one exported twice at the same place.
        int symbolsHere = 0;
        for (const QJsonValue& v : symbols) {
            const QJsonObject b = v.toObject();
            // The file's y is the negative of the paper's y, so the sum is near 0 at the right
            // place: a symbol at paper y 720 has y -720. The tolerance of 1 is 0.1 mm.
            if (std::abs(b.value(QStringLiteral("x")).toDouble() - o->FinalPapX) <= 1 &&
                std::abs(b.value(QStringLiteral("y")).toDouble() + o->FinalPapY) <= 1)
                ++symbolsHere;
        }
        EXPECT_EQ(symbolsHere, 1);
        // The name where its label is, as the text element holds it.
        const TYClass_GraphicElementar* text = nullptr;
        // The location's elements include its symbol too; only the text element has the box in
        // which the name must lie.
        for (TYClass_GraphicElementar* e : Plan->LocationElements(*o))
            if (e->ElementType() == YLOT_DrawText) text = e;
        ASSERT_NE(text, nullptr);
        const TYClass_GraphicBasic* b = text->GetBasic();
        int namesHere = 0;
        for (const QJsonValue& v : texts) {
            const QJsonObject t = v.toObject();
            // The name is compared first, so another location's text lying in this box is not
            // counted.
            if (t.value(QStringLiteral("text")).toString() != o->LongName()) continue;
            const double x = t.value(QStringLiteral("x")).toDouble(),
                         y = -t.value(QStringLiteral("y")).toDouble();
            // The insert point may lie anywhere in the label's box, widened by one unit on each
            // side for rounding.
            if (x >= b->XPos() - 1 && x <= b->XPos() + b->XWide() + 1 && y >= b->YPos() - 1 &&
                y <= b->YPos() + b->YWide() + 1)
                ++namesHere;
        }
        EXPECT_EQ(namesHere, 1);
    }
}

}  // namespace
