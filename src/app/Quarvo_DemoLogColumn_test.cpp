// The borehole log of "Demo 1" as a new user gets it: the first start made
// in a temporary folder, the borehole loaded from its demo database, and a
// graphic with one A4 page whose single-object frame at 1:100 holds the
// layer column over it (signs and colours of the demo soils, depth texts on
// the left, the layer texts of the type's plain-text macro on the right).
// The page is drawn as a picture, printed to a PDF and exported as a DXF.
// The same page as a whole log sheet adds a depth scale on the left, the
// symbol log of the layers' special symbols and the sample column on the
// right, and the column's legend below.
#include "app/DemoPictureTestSupport.h"
#include "app/DemoTestSupport.h"
#include "app/Quarvo_DemoDatabase.h"
#include "app/Quarvo_DemoGeotech.h"
#include "data/database/TYClass_Databases.h"
#include "data/database/TYClass_QuarvoApplication.h"
#include "graphics/charts/mesdata/Quarvo_SummaryTable.h"
#include "model/measurements/database/TQuarvoMeasurementDatabaseServices.h"
#include "model/measurements/model/TYClass_MeasurementDescription.h"
#include "model/objects/TY_Invid.h"
#include "model/objects/access/TYClass_MesdataInvidList.h"

#include "data/database/DatabaseTestSupport.h"
#include "data/database/TYDOBASDatabase.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/graphics/TYClass_Font.h"
#include "graphics/basic/QuarvoGDI.h"
#include "graphics/basic/TQuarvoPainterDC.h"
#include "graphics/basic/TQuarvoRecordingDC.h"
#include "graphics/basic/TWO_System.h"
#include "graphics/basic/TYClass_Line.h"
#include "graphics/basic/TYClass_ScaleParams.h"
#include "graphics/basic/testsupport/QuarvoDXFTest.h"
#include "graphics/basic/testsupport/QuarvoPictureTest.h"
#include "graphics/document/TYClass_GraphicIO.h"
#include "graphics/document/element/testsupport/GraphicElementTestSupport.h"
#include "graphics/document/elements/StandardElementsTestGraphic_test.h"
#include "graphics/document/elements/TYClass_DrawGraphicLegend.h"
#include "graphics/logs/TYClass_DataSeqAxes.h"
#include "graphics/logs/TYClass_QuarvoObjectGraphics.h"
#include "graphics/logs/elements/Quarvo_GraphicsLogsElementsClasses.h"
#include "graphics/logs/elements/TYClass_DrawDepthScale.h"
#include "graphics/logs/elements/TYClass_DrawLog.h"
#include "graphics/logs/elements/TYClass_DrawSamples.h"
#include "graphics/logs/elements/TYClass_DrawSymbolLog.h"
#include "model/dictionaries/TYClass_Dictionary.h"
#include "model/dictionaries/TYClass_DictionaryCode.h"
#include "model/dictionaries/TYClass_DictionaryCodes.h"
#include "model/objects/QuarvoObjectLayerDictionaries.h"
#include "model/objects/TY_QuarvoObjectsCache.h"

#include <QBuffer>
#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <set>

namespace {

const QString kGoldens = QStringLiteral(QUARVO_TESTDATA "/pictures");

// Demo 1's layers as the builder writes them: bottom depth, soil code, description.
struct TDemoLayer {
    const char* Depth;
    const char* Code;
    const char* Description;
};
const TDemoLayer kDemo1[] = {{"0.30", "Mu", "humic, with roots"},
                             {"1.20", "S", "medium dense, moist"},
                             {"3.50", "T", "stiff, plastic"},
                             {"5.00", "G", "dense, water-bearing"}};

using DemoPicture::A4Pixels;
using DemoPicture::A4World;
using DemoPicture::CommonColour;
using DemoPicture::kPageHigh;
using DemoPicture::kPageWide;
using DemoPicture::SaveScreenshot;
using DemoPicture::SoilColour;

// The sheet's line colours, which tell the depth scale's ticks apart.
constexpr TWinColor kSheetMainTick = 0x00A000;
constexpr TWinColor kSheetMinorTick = 0xA00000;
// The sample texts of the sheet: name and interval.
const QString kSampleMacro = QStringLiteral("$INVNAME$ $INVZBEG$-$INVZEND$ m");

// A graphic with one A4 page whose single-object frame at 1:100 holds the
// layer column over Object as its master, calculated; as a sheet also the
// depth scale left of it, the symbol log (group 1) and the sample column
// right of it and the column's legend below.
struct TDemoLogScene {
    QuarvoPtr<TYTest_StandardGraphic> Graphic;
    TYTest_DemoFrame* Frame = nullptr;
    TYClass_DrawLog* Log = nullptr;
    TYClass_DrawDepthScale* Depth = nullptr;
    TYClass_DrawSymbolLog* Symbols = nullptr;
    TYClass_DrawSamples* Samples = nullptr;
    TYClass_DrawGraphicLegend* Legend = nullptr;

    explicit TDemoLogScene(TYClass_LoadedQuarvoObject* Object, bool Sheet = false)
    {
        // Standard elements: the legend's draw elements are real texts and symbols.
        Graphic = TY_Quarvo::CreateRoot<TYTest_StandardGraphic>();
        const DemoPicture::TDemoFrameWithLog made =
            DemoPicture::AddDemoFrameWithLog(*Graphic, Object, 200, 1200);
        Frame = made.Frame;
        Log = made.Log;
        if (Sheet) AddSheetElements();

        // The neighbours' pictures first: the column's legend asks them for
        // their entries at the end of its data pass.
        for (TYClass_GraphicElementar* e : Neighbours())
            e->CreateElementPictures();
        Log->CreateElementPictures();
        TQuarvoRecordingDC calc(YLDT_Printer);
        Log->CalcDraw(calc);
        // Then those that follow the master's pages, and the legend last.
        for (TYClass_GraphicElementar* e : Neighbours())
            e->CalcDraw(calc);
        if (Legend) Legend->CalcDraw(calc);
    }
    // The elements beside the column, in drawing order.
    std::vector<TYClass_GraphicElementar*> Neighbours() const
    {
        std::vector<TYClass_GraphicElementar*> list;
        for (TYClass_GraphicElementar* e :
             {static_cast<TYClass_GraphicElementar*>(Depth), static_cast<TYClass_GraphicElementar*>(Symbols),
              static_cast<TYClass_GraphicElementar*>(Samples)})
            if (e) list.push_back(e);
        return list;
    }
    // Every element of the page, in drawing order.
    std::vector<TYClass_GraphicElementar*> Elements() const
    {
        std::vector<TYClass_GraphicElementar*> list{Log};
        for (TYClass_GraphicElementar* e : Neighbours())
            list.push_back(e);
        if (Legend) list.push_back(Legend);
        return list;
    }
    // The page on Dc (or into an export group) for Dest.
    void DrawPage(TQuarvoDC* Dc, TY_Quarvo* ExportParent, const TWO_System& World, TYL_DestType Dest) const
    {
        TYL_DrawOptions options;
        options.OutDest = Dest;
        for (TYClass_GraphicElementar* e : Elements())
            e->DrawToDevice(Dc, ExportParent, World, options);
    }
    // The primitives of the page on the printer and on the screen.
    QStringList Stream() const
    {
        QStringList lines;
        for (TYL_DestType dest : {YLDT_Printer, YLDT_Screen}) {
            TQuarvoRecordingDC dc(dest);
            DrawPage(&dc, nullptr, TWO_System::CreatePage(kPageWide, kPageHigh), dest);
            for (const TQuarvoDCRecord& r : dc.Records())
                lines << r.ToString();
        }
        return lines;
    }

private:
    void AddSheetElements()
    {
        // The column moves right for the scale and ends above the legend;
        // its depth texts stand between the scale and the column.
        Log->SetElementPosition(330, 300, 1200, 2000);
        Log->Basic()->SetElementName(QStringLiteral("Log"));
        Depth = Frame->AddChild<TYClass_DrawDepthScale>();
        Depth->SetElementPosition(40, 300, 150, 2000);
        TYClass_DepthScale* scale = Depth->DrawParam();
        scale->Text()->Schriftart()->SetFontName(QStringLiteral("DejaVu Sans"));
        scale->MainTick()->Line()->SetColor(kSheetMainTick);
        scale->HelpTick()->Line()->SetColor(kSheetMinorTick);
        // Four minor ticks a metre, as a printed log shows them.
        scale->Axis()->SetAnzahlTeil(4);

        Symbols = Frame->AddChild<TYClass_DrawSymbolLog>();
        Symbols->SetElementPosition(1540, 300, 80, 2000);

        Samples = Frame->AddChild<TYClass_DrawSamples>();
        Samples->SetElementPosition(1620, 300, 450, 2000);
        TYClass_SampleText* sampleText = Samples->SampleParams()->SampleText();
        sampleText->Schriftart()->SetFontName(QStringLiteral("DejaVu Sans"));
        sampleText->SampleTextMacro()->SetTextType(dstmt_user);
        sampleText->SampleTextMacro()->SetTextMacro(kSampleMacro);

        Legend = Frame->AddChild<TYClass_DrawGraphicLegend>();
        Legend->SetElementPosition(40, 2400, 2020, 500);
        Legend->GraphicLegend()->LegendOptions()->SetSourceElementName(QStringLiteral("Log"));
        TYClass_Font* legendFont = Legend->GraphicLegend()->LegendItemStructure()->Font();
        legendFont->SetFontName(QStringLiteral("DejaVu Sans"));
        legendFont->SetFontSize(10);
    }
};

class DemoLogColumn : public ::testing::Test {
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

        Scene = std::make_unique<TDemoLogScene>(Loaded.get());
        Log = Scene->Log;
        ASSERT_EQ(Scene->Frame->UseScale()->Scale(), 100u);
        ASSERT_TRUE(Log->Runtime.CalcOK);
    }
    void TearDown() override
    {
        Log = nullptr;
        Scene.reset();
        Loaded.reset();
        Db.reset();
        Start.reset();
    }

    // The page drawn on Dc for Dest.
    void DrawPage(TQuarvoDC& Dc, const TWO_System& World, TYL_DestType Dest) const
    {
        Scene->DrawPage(&Dc, nullptr, World, Dest);
    }

    QTemporaryDir Home;
    std::unique_ptr<TQuarvoDemoFirstStart> Start;
    QuarvoPtr<TYClass_Database> Db;
    QuarvoPtr<TYClass_LoadedQuarvoObject> Loaded;
    std::unique_ptr<TDemoLogScene> Scene;
    TYClass_DrawLog* Log = nullptr;
};

// At 150 dpi: the page as a golden, each layer's centre in its soil's
// colour, and the picture left in the build tree for a person to look at.
TEST_F(DemoLogColumn, ThePictureShowsEachLayerInItsSoilsColour)
{
    constexpr int kDpi = 150;
    const TWO_System world = A4World(kDpi);
    TQuarvoImageDC dc(A4Pixels(kDpi), kDpi, YLDT_Screen);
    DrawPage(dc, world, YLDT_Screen);
    const QImage image = dc.Finish();

    const TLogPageWalk walk = Log->PageWalk(1);
    ASSERT_EQ(walk.Items.size(), std::size(kDemo1));
    const qint32 centreX = Log->Basic()->BeginPX() + Log->TRCBSWide / 2;
    for (size_t i = 0; i < walk.Items.size(); ++i) {
        SCOPED_TRACE(kDemo1[i].Code);
        const TLogPageItem& item = walk.Items[i];
        EXPECT_NEAR(item.Bottom, QString::fromLatin1(kDemo1[i].Depth).toDouble(), 1e-9);
        const QColor expected = SoilColour(QString::fromLatin1(kDemo1[i].Code));
        ASSERT_TRUE(expected.isValid());
        const QPoint centre(world.ConWX(centreX), world.ConWY((item.YTop + item.YBottom) / 2));
        EXPECT_EQ(CommonColour(image, centre, 3).name(), expected.name());
    }

    SaveScreenshot(image, QStringLiteral("log-column-demo-1"));
    EXPECT_PICTURE(
        image, kGoldens, QStringLiteral("log-column-demo-1"), PictureTest::kTextTolerance,
        QStringLiteral("DemoLogColumn.ThePictureShowsEachLayerInItsSoilsColour: Demo 1 of the "
                       "first start's demo database in a layer column (DejaVu Sans, depth texts, "
                       "the type's plain-text macro) in a single-object frame at 1:100, its A4 "
                       "page drawn for the screen by DrawToDevice into TQuarvoImageDC at 150 dpi"));
}

// Printed to a PDF, the page keeps the depths and the descriptions as text:
// each depth once beside the column and once in its layer's text.
TEST_F(DemoLogColumn, ThePrintedPdfHoldsTheDepthsAndTheDescriptions)
{
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        TQuarvoPdfDC dc(pdf, QSizeF(210, 297), 300);
        DrawPage(dc, A4World(300), YLDT_Printer);
        dc.Finish();
    }
    QString reason;
    const QString read = PictureTest::PdfText(pdf.data(), reason);
    if (read.isNull()) {
        if (qEnvironmentVariable("CI") == QLatin1String("true")) FAIL() << reason.toStdString();
        GTEST_SKIP() << reason.toStdString();
    }
    // Lines wrap where the text column ends.
    QString text = read.normalized(QString::NormalizationForm_KC);
    text.remove(QRegularExpression(QStringLiteral("\\s")));
    for (const TDemoLayer& layer : kDemo1) {
        EXPECT_GE(text.count(QString::fromLatin1(layer.Depth)), 2)
            << layer.Depth << " in: " << read.toStdString();
        EXPECT_TRUE(text.contains(QString::fromLatin1(layer.Description).remove(QLatin1Char(' '))))
            << layer.Description << " in: " << read.toStdString();
    }
}

// ezdxf's reading of the export: the audit's errors; the column's blocks
// ("BoreholeLog_<n>") with the blocks each inserts and the bounds of their
// hatch boundaries (nested inserts followed); the texts of the depth blocks.
const char* const kDXFSummary = R"PY(
import ezdxf, json, re, sys
doc = ezdxf.readfile(sys.argv[1])
auditor = doc.audit()
def bounds(block):
    xs, ys = [], []
    for e in doc.blocks.get(block):
        if e.dxftype() == "HATCH":
            for path in e.paths:
                if hasattr(path, "vertices"):
                    for v in path.vertices:
                        xs.append(v[0]); ys.append(v[1])
                else:
                    for edge in path.edges:
                        for p in (edge.start, edge.end):
                            xs.append(p[0]); ys.append(p[1])
        elif e.dxftype() == "INSERT":
            inner = bounds(e.dxf.name)
            if inner:
                xs += [inner[0], inner[2]]; ys += [inner[1], inner[3]]
    return [min(xs), min(ys), max(xs), max(ys)] if xs else []
def texts(block):
    found = []
    for e in doc.blocks.get(block):
        if e.dxftype() == "TEXT":
            found.append(e.dxf.text)
        elif e.dxftype() == "MTEXT":
            found.append(e.plain_text())
        elif e.dxftype() == "INSERT":
            found += texts(e.dxf.name)
    return found
logs = [b.name for b in doc.blocks if re.match(r"^BoreholeLog_\d+$", b.name)]
inserts = []
for name in logs:
    for e in doc.blocks.get(name):
        if e.dxftype() == "INSERT":
            inserts.append({"name": e.dxf.name, "bounds": bounds(e.dxf.name)})
depths = []
for b in doc.blocks:
    if re.match(r"^DepthText_\d+$", b.name):
        depths += texts(b.name)
print(json.dumps({"errors": len(auditor.errors), "logs": logs, "inserts": inserts, "depths": depths}))
)PY";

// Exported to DXF: one column block holding a block per layer whose hatch
// lies in the column and the layer's depths (the file's y is the negated
// page y), and the depths as texts of the depth block.
TEST_F(DemoLogColumn, TheDXFHoldsOneHatchedBlockPerLayerAndTheDepthTexts)
{
    auto io = TY_Quarvo::CreateRoot<TYClass_GraphicIO>();
    io->Options.ExportScale = 1;
    TYL_DrawOptions options;
    options.OutDest = YLDT_DXF;
    Log->DrawToDevice(nullptr, io->GrfExpGroup(), TWO_System::CreatePage(kPageWide, kPageHigh), options);
    const QString file = QDir(Home.path()).filePath(QStringLiteral("demo-1.dxf"));
    io->ExportToDXF(file);

    QString failure;
    bool skipped = false;
    const QJsonObject summary =
        DXFTest::SummarizeDXFFile(QString::fromLatin1(kDXFSummary), file, failure, skipped);
    if (skipped) GTEST_SKIP() << failure.toStdString();
    ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();
    EXPECT_EQ(summary.value(QStringLiteral("errors")).toInt(), 0);
    ASSERT_EQ(summary.value(QStringLiteral("logs")).toArray().size(), 1);
    const QJsonArray inserts = summary.value(QStringLiteral("inserts")).toArray();
    ASSERT_EQ(inserts.size(), qsizetype(std::size(kDemo1)));
    const double left = Log->Basic()->BeginPX();
    const double right = left + Log->TRCBSWide;
    const double top = Log->Basic()->YPos() + Log->Basic()->BasePY();
    const double tolerance = 0.001 * io->Options.ExportScale + 1e-6;
    double layerTop = 0;
    for (int i = 0; i < inserts.size(); ++i) {
        SCOPED_TRACE(i);
        const QJsonObject insert = inserts.at(i).toObject();
        const QString name = insert.value(QStringLiteral("name")).toString();
        EXPECT_TRUE(name.startsWith(QStringLiteral("MAINLAYER%1_").arg(i + 1))) << name.toStdString();
        const QJsonArray b = insert.value(QStringLiteral("bounds")).toArray();
        ASSERT_EQ(b.size(), 4);
        const double layerBottom = QString::fromLatin1(kDemo1[i].Depth).toDouble();
        // 1:100 on a page in tenths of a millimetre: 100 units a metre.
        EXPECT_GE(b.at(0).toDouble(), left - tolerance);
        EXPECT_LE(b.at(2).toDouble(), right + tolerance);
        EXPECT_NEAR(b.at(3).toDouble(), -(top + layerTop * 100), tolerance);
        EXPECT_NEAR(b.at(1).toDouble(), -(top + layerBottom * 100), tolerance);
        layerTop = layerBottom;
    }
    QStringList depths;
    for (const QJsonValue& v : summary.value(QStringLiteral("depths")).toArray())
        depths << v.toString();
    EXPECT_EQ(depths, (QStringList{"0.30", "1.20", "3.50", "5.00"}));
}

// The whole log sheet of "Demo 1": the column as above, the depth scale on
// its left, the symbol log and the sample column on its right, the legend
// below.
class DemoLogSheet : public DemoLogColumn {
protected:
    void SetUp() override
    {
        DemoLogColumn::SetUp();
        if (HasFatalFailure()) return;
        Sheet = std::make_unique<TDemoLogScene>(Loaded.get(), true);
        for (TYClass_GraphicElementar* e : Sheet->Elements())
            ASSERT_TRUE(e->Runtime.CalcOK) << e->GetUserClassName().toStdString();
    }
    void TearDown() override
    {
        Sheet.reset();
        DemoLogColumn::TearDown();
    }
    // The page y of Depth (m) in the column, from the layer rectangles it draws.
    double ColumnY(double Depth) const
    {
        for (const TLogPageItem& item : Sheet->Log->PageWalk(1).Items)
            if (item.Top <= Depth && Depth <= item.Bottom)
                return item.YTop + (Depth - item.Top) / (item.Bottom - item.Top) * (item.YBottom - item.YTop);
        return NAN;
    }

    std::unique_ptr<TDemoLogScene> Sheet;
    // Demo 1's samples as the sheet writes them, and the scale's labels.
    const QStringList SampleTexts = {"P1 0.50-0.80 m", "P2 1.50-2.00 m", "P3 2.40-2.80 m", "P4 3.60-3.90 m",
                                     "P5 4.00-4.50 m"};
    const QStringList Labels = {"1.0", "2.0", "3.0", "4.0", "5.0"};
};

// The legend lists each soil, each sample type and the special symbol once.
TEST_F(DemoLogSheet, TheLegendListsTheSoilsTheSampleTypesAndTheSpecialSymbol)
{
    TYClass_LegendItems* items = Sheet->Log->LEGEND_GetItems();
    ASSERT_TRUE(items);
    QStringList texts;
    for (int i = 0; i < items->Count(); ++i)
        texts << items->Item(i)->Text();
    for (const char* expected :
         {"Topsoil", "Sand", "Clay", "Gravel", "disturbed sample", "core sample", "water inflow"})
        EXPECT_EQ(texts.count(QString::fromLatin1(expected)), 1)
            << expected << " in: " << texts.join(u'|').toStdString();
    // Demo 1 has no water sample.
    EXPECT_FALSE(texts.contains(QStringLiteral("water sample")));
    ASSERT_TRUE(Sheet->Legend->RuntimeLegendItems());
    EXPECT_EQ(Sheet->Legend->RuntimeLegendItems()->Count(), items->Count());
}

// At 150 dpi: the sheet as a golden; the scale's main ticks lie where the
// column draws the same depths, in page units and in the picture's rows.
TEST_F(DemoLogSheet, ThePictureShowsTheSheetWithTheScaleOnTheColumnsDepths)
{
    constexpr int kDpi = 150;
    const TWO_System world = A4World(kDpi);
    TQuarvoImageDC dc(A4Pixels(kDpi), kDpi, YLDT_Screen);
    Sheet->DrawPage(&dc, nullptr, world, YLDT_Screen);
    const QImage image = dc.Finish();

    TQuarvoRecordingDC recorded(YLDT_Screen);
    TYL_DrawOptions options;
    options.OutDest = YLDT_Screen;
    Sheet->Depth->DrawToDevice(&recorded, nullptr, TWO_System::CreatePage(kPageWide, kPageHigh), options);
    std::set<qint32> ticks;
    qint32 tickLeft = 0, tickRight = 0;
    for (const TQuarvoDCRecord& r : recorded.Records())
        if (r.Operation == QLatin1String("LineTo") && r.Pen.Color == kSheetMainTick &&
            r.Pen.Style != PS_NULL) {
            ticks.insert(r.Values[1]);
            tickLeft = std::min(r.Values[0], r.Values[2]);
            tickRight = std::max(r.Values[0], r.Values[2]);
        }
    for (double metres : {1.0, 2.0, 3.0, 4.0, 5.0}) {
        SCOPED_TRACE(metres);
        const double y = ColumnY(metres);
        ASSERT_TRUE(std::isfinite(y));
        EXPECT_EQ(ticks.count(qint32(std::lround(y))), 1u);
    }
    // The tick at 1.0 m on the picture's row of 1.00 m in the column.
    const int row = world.ConWY(qint32(std::lround(ColumnY(1.0))));
    int tickPixels = 0;
    for (int x = world.ConWX(tickLeft); x <= world.ConWX(tickRight); ++x)
        for (int dy = -1; dy <= 1; ++dy)
            if (QColor(image.pixel(x, row + dy)) ==
                QColor(WinRed(kSheetMainTick), WinGreen(kSheetMainTick), WinBlue(kSheetMainTick)))
                ++tickPixels;
    EXPECT_GT(tickPixels, 3);

    SaveScreenshot(image, QStringLiteral("log-sheet-demo-1"));
    EXPECT_PICTURE(
        image, kGoldens, QStringLiteral("log-sheet-demo-1"), PictureTest::kTextTolerance,
        QStringLiteral("DemoLogSheet.ThePictureShowsTheSheetWithTheScaleOnTheColumnsDepths: Demo 1 of the "
                       "first start's demo database as a log sheet at 1:100 (layer column as in "
                       "log-column-demo-1, depth scale left, symbol log of group 1, sample column with "
                       "name and interval, the column's legend below; DejaVu Sans), its A4 page drawn "
                       "for the screen by DrawToDevice into TQuarvoImageDC at 150 dpi"));
}

// Printed to a PDF, the sheet keeps the sample texts and the scale's labels.
TEST_F(DemoLogSheet, ThePrintedPdfHoldsTheSampleTextsAndTheScaleLabels)
{
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        TQuarvoPdfDC dc(pdf, QSizeF(210, 297), 300);
        Sheet->DrawPage(&dc, nullptr, A4World(300), YLDT_Printer);
        dc.Finish();
    }
    QString reason;
    const QString read = PictureTest::PdfText(pdf.data(), reason);
    if (read.isNull()) {
        if (qEnvironmentVariable("CI") == QLatin1String("true")) FAIL() << reason.toStdString();
        GTEST_SKIP() << reason.toStdString();
    }
    const QString text = read.normalized(QString::NormalizationForm_KC).simplified();
    for (const QString& sample : SampleTexts)
        EXPECT_TRUE(text.contains(sample)) << sample.toStdString() << " not in: " << read.toStdString();
    const QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString& label : Labels)
        EXPECT_TRUE(words.contains(label)) << label.toStdString() << " not in: " << read.toStdString();
}

// ezdxf's reading of the sheet: the audit's errors, the blocks that hold
// entities, and the texts of every block and of the model space.
const char* const kSheetDXFSummary = R"PY(
import ezdxf, json, sys
doc = ezdxf.readfile(sys.argv[1])
auditor = doc.audit()
texts = []
for layout in [doc.modelspace()] + list(doc.blocks):
    for e in layout:
        if e.dxftype() == "TEXT":
            texts.append(e.dxf.text)
        elif e.dxftype() == "MTEXT":
            texts.append(e.plain_text())
print(json.dumps({"errors": len(auditor.errors), "blocks": [b.name for b in doc.blocks if len(list(b)) > 0], "texts": texts}))
)PY";

// Exported to DXF: the symbol log's block holds Demo 1's special symbol, the
// scale's labels and the sample texts are texts.
TEST_F(DemoLogSheet, TheDXFHoldsTheSymbolLogBlockAndTheScaleLabels)
{
    auto io = TY_Quarvo::CreateRoot<TYClass_GraphicIO>();
    io->Options.ExportScale = 1;
    Sheet->DrawPage(nullptr, io->GrfExpGroup(), TWO_System::CreatePage(kPageWide, kPageHigh), YLDT_DXF);
    const QString file = QDir(Home.path()).filePath(QStringLiteral("demo-1-sheet.dxf"));
    io->ExportToDXF(file);

    QString failure;
    bool skipped = false;
    const QJsonObject summary =
        DXFTest::SummarizeDXFFile(QString::fromLatin1(kSheetDXFSummary), file, failure, skipped);
    if (skipped) GTEST_SKIP() << failure.toStdString();
    ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();
    EXPECT_EQ(summary.value(QStringLiteral("errors")).toInt(), 0);
    QStringList blocks, texts;
    for (const QJsonValue& v : summary.value(QStringLiteral("blocks")).toArray())
        blocks << v.toString();
    for (const QJsonValue& v : summary.value(QStringLiteral("texts")).toArray())
        texts << v.toString().simplified();
    EXPECT_TRUE(std::any_of(blocks.begin(), blocks.end(), [](const QString& b) {
        return b.startsWith(QStringLiteral("SYMBOLLOG"));
    })) << blocks.join(u',').toStdString();
    for (const QString& label : Labels)
        EXPECT_TRUE(texts.contains(label))
            << label.toStdString() << " not in: " << texts.join(u'|').toStdString();
    for (const QString& sample : SampleTexts)
        EXPECT_TRUE(texts.contains(sample))
            << sample.toStdString() << " not in: " << texts.join(u'|').toStdString();
}

// The demo written by its builder into the database of the test set-up (in
// the server suites quarvo_app_postgresql, _mariadb and _firebird the server
// their fixture started; in the plain run a new SQLite file): its Demo 1
// draws the same primitives as the first start's.
const auto* const RegisteredDemoServerEnvironment =
    testing::AddGlobalTestEnvironment(new DatabaseTest::ServerEnvironment);

class DemoLogColumnSystems : public DemoLogColumn {
protected:
    void SetUp() override
    {
        DemoLogColumn::SetUp();
        if (HasFatalFailure()) return;
        const DatabaseTest::TestSystem& system = DatabaseTest::SystemUnderTest();
        if (system.ConnectionString.isEmpty()) GTEST_SKIP() << "no database of the test set-up";
        System = TY_Quarvo::CreateRoot<TYClass_Database>();
        System->SetDatabaseName(QStringLiteral("DemoSystem"));
        System->INIT_CreatePhysicalLink(FDC_DataBase, QStringLiteral("DemoSystem"));
        System->Settings()->SetConnectionString(system.ConnectionString);
        System->YDODatabase()->YDO_OpenConnection(system.ConnectionString, QString(), false);
        DropTables();
        System->STRUCTURE_PrepareDatabase();
        System->QuarvoClose();
        ASSERT_TRUE(System->QuarvoOpen());
    }
    void TearDown() override
    {
        SystemObject.reset();
        if (System && System->IsOpen() && System->YDODatabase()->TransactionDepth() == 0) DropTables();
        System.reset();
        DemoLogColumn::TearDown();
    }
    // The demo type's tables and the system tables, where they are.
    void DropTables() const { DropQuarvoDemoTables(*System->YDODatabase()); }

    TYClass_LoadedQuarvoObject* LoadSystemDemo1();

    QuarvoPtr<TYClass_Database> System;
    QuarvoPtr<TYClass_LoadedQuarvoObject> SystemObject;
};

// Demo 1 of the demo written into the test set-up's database.
TYClass_LoadedQuarvoObject* DemoLogColumnSystems::LoadSystemDemo1()
{
    FillQuarvoDemoDatabase(*System);
    TYDOBASDatabase& link = *System->YDODatabase();
    const qint32 id =
        link.YDO_FDC_ExecuteScalar(QStringLiteral("SELECT LOCID FROM %1 WHERE LONGNAME = :NAME")
                                       .arg(link.YDO_GetSchemaPrefixTabName(QStringLiteral("LOC_LOCREG"))),
                                   {{QStringLiteral("NAME"), QStringLiteral("Demo 1")}})
            .toInt();
    if (id <= 0) return nullptr;
    QuarvoPtr<TYClass_QuarvoObject> object = TYClass_QuarvoObject::Database_Create(System.get());
    QuarvoPtr<TYClass_DBData_Object> access = TY_Quarvo::CreateRoot<TYClass_DBData_Object>();
    access->OBJECT_LoadData(*System, *object, QStringLiteral("DEMO01"), id);
    SystemObject = TY_Quarvo::CreateRoot<TYClass_LoadedQuarvoObject>();
    SystemObject->SetLoadedObject(std::move(object));
    return SystemObject.get();
}

TEST_F(DemoLogColumnSystems, TheDemoOnTheTestSetUpsDatabaseDrawsTheSameColumn)
{
    TYClass_LoadedQuarvoObject* loaded = LoadSystemDemo1();
    ASSERT_TRUE(loaded);
    ASSERT_EQ(loaded->LoadedObject()->TABLES_FindTable(QuarvoDemoLayerTable)->GetRecordCount(),
              int(std::size(kDemo1)));
    const TDemoLogScene onSystem(loaded);
    ASSERT_TRUE(onSystem.Log->Runtime.CalcOK);

    const QStringList expected = Scene->Stream();
    ASSERT_GT(expected.size(), 20);
    EXPECT_EQ(onSystem.Stream(), expected);
}

// The whole sheet, samples and special symbols included, alike from every system.
TEST_F(DemoLogColumnSystems, TheDemoOnTheTestSetUpsDatabaseDrawsTheSameSheet)
{
    TYClass_LoadedQuarvoObject* loaded = LoadSystemDemo1();
    ASSERT_TRUE(loaded);
    const TDemoLogScene onSystem(loaded, true);
    const TDemoLogScene onFile(Loaded.get(), true);
    for (const TDemoLogScene* scene : {&onSystem, &onFile})
        for (TYClass_GraphicElementar* e : scene->Elements())
            ASSERT_TRUE(e->Runtime.CalcOK) << e->GetUserClassName().toStdString();

    const QStringList expected = onFile.Stream();
    ASSERT_GT(expected.size(), Scene->Stream().size());
    EXPECT_EQ(onSystem.Stream(), expected);
}

// The inventory ID of a demo borehole by its name (empty, with a failure,
// when the register has no such location).
QString DemoBoreholeInvid(TYClass_Database& ADatabase, const QString& ALocation)
{
    const QString invid = QuarvoDemoMeasuringPoint(ADatabase, QStringLiteral("DEMO01"), ALocation);
    EXPECT_FALSE(invid.isEmpty()) << ALocation.toStdString();
    return invid;
}

// The data types' measurements of the INVIDs loaded into AList through the
// real loader, and the SQL it ran. The list finds the database by name
// among the program's, so the database is one of them while it loads.
QString LoadDemoMeasurements(TYClass_Database& ADatabase, const QString& AName, const QStringList& AInvids,
                             const QStringList& ATypes, TYClass_MesdataInvidList& AList)
{
    TYClass_Databases* databases = QuarvoDatabases();
    EXPECT_TRUE(databases);
    if (!databases) return QString();
    databases->AtInsert(0, QuarvoPtr<TY_Object>(&ADatabase));
    AList.InitalizeMeasurementDescription(*MeasurementDescriptionOf(ADatabase), QString());
    const QString log = DatabaseTest::LoggedSQL([&] {
        AList.LoadDataGraphic(AName, AInvids, ATypes, InvIDListLoadOption(ivllo_WithoutTableStructures),
                              QString());
    });
    databases->AtDelete(databases->IndexOf(&ADatabase)).release();
    return log;
}

// The linked measurement table of Demo 1's measuring point read through the
// real loader: one register read for its project and data type, one row per
// reading in date order, the level and the general data side by side.
void CheckDemoMeasuringPointTable(TYClass_Database& ADatabase, const QString& AName)
{
    const QString invid = DemoBoreholeInvid(ADatabase, QStringLiteral("Demo 1"));
    ASSERT_FALSE(invid.isEmpty());
    QuarvoPtr<TYClass_MesdataInvidList> list = TY_Quarvo::CreateRoot<TYClass_MesdataInvidList>();
    const QStringList types{QuarvoDemoWaterLevelType, QStringLiteral("NOSUCHTYPE")};
    const QString log = LoadDemoMeasurements(ADatabase, AName, {invid, invid}, types, *list);
    static const QRegularExpression read(QStringLiteral("MESREG\\S* WHERE"),
                                         QRegularExpression::CaseInsensitiveOption);
    EXPECT_EQ(log.count(read), 1) << log.toStdString();

    QuarvoPtr<TYClass_Table> table = TY_Quarvo::CreateRoot<TYClass_Table>();
    ASSERT_TRUE(MakeSummaryTable(*list, nullptr, 1, invid, types, nullptr, QString(), 0, *table));
    ASSERT_EQ(table->GetRecordCount(), 24);
    const int date = table->FindFieldIndex(QuarvoDemoWaterLevelType + QStringLiteral(":SMPDATE"));
    const int level = table->FindFieldIndex(QuarvoDemoWaterLevelType + QStringLiteral(":WLEVEL"));
    ASSERT_GE(date, 0);
    ASSERT_GE(level, 0);
    double last = -1;
    for (int i = 0; i < table->GetRecordCount(); ++i) {
        const double day = table->GetRecord(i)->GetValueDate(date);
        EXPECT_GT(day, last) << "one row per reading, in date order";
        last = day;
        bool ok = false;
        const double value = table->GetRecord(i)->GetValue(level).toDouble(&ok);
        EXPECT_TRUE(ok && value > 49 && value < 51) << i;
    }
}

// Demo 2's measuring point through the real loader: one register read per
// project and data type, one row per day of the two years with the level
// and the rain side by side, the level swinging with the seasons.
void CheckDemoSeriesTable(TYClass_Database& ADatabase, const QString& AName)
{
    const QString invid = DemoBoreholeInvid(ADatabase, QStringLiteral("Demo 2"));
    ASSERT_FALSE(invid.isEmpty());
    QuarvoPtr<TYClass_MesdataInvidList> list = TY_Quarvo::CreateRoot<TYClass_MesdataInvidList>();
    const QStringList types{QuarvoDemoWaterLevelType, QuarvoDemoRainType};
    const QString log = LoadDemoMeasurements(ADatabase, AName, {invid}, types, *list);
    static const QRegularExpression read(QStringLiteral("MESREG\\S* WHERE"),
                                         QRegularExpression::CaseInsensitiveOption);
    EXPECT_EQ(log.count(read), 2) << log.toStdString();

    QuarvoPtr<TYClass_Table> table = TY_Quarvo::CreateRoot<TYClass_Table>();
    ASSERT_TRUE(MakeSummaryTable(*list, nullptr, 1, invid, types, nullptr, QString(), 0, *table));
    ASSERT_EQ(table->GetRecordCount(), 731);
    const int date = table->FindFieldIndex(QuarvoDemoWaterLevelType + QStringLiteral(":SMPDATE"));
    const int level = table->FindFieldIndex(QuarvoDemoWaterLevelType + QStringLiteral(":WLEVEL"));
    const int rain = table->FindFieldIndex(QuarvoDemoRainType + QStringLiteral(":RAIN"));
    ASSERT_GE(date, 0);
    ASSERT_GE(level, 0);
    ASSERT_GE(rain, 0);
    double last = -1, low = 1e9, high = -1e9, total = 0;
    for (int i = 0; i < table->GetRecordCount(); ++i) {
        const TYClass_Record& r = *table->GetRecord(i);
        const double day = r.GetValueDate(date);
        EXPECT_DOUBLE_EQ(day, last < 0 ? day : last + 1) << "one row per day, in date order: " << i;
        last = day;
        bool okLevel = false, okRain = false;
        const double value = r.GetValue(level).toDouble(&okLevel);
        total += r.GetValue(rain).toDouble(&okRain);
        ASSERT_TRUE(okLevel && okRain) << i;
        low = std::min(low, value);
        high = std::max(high, value);
    }
    EXPECT_GT(high - low, 0.8) << "a seasonal swing of about a metre";
    EXPECT_LT(high - low, 1.6);
    EXPECT_LT(high, 51.90) << "below Demo 2's top";
    EXPECT_GT(total, 500) << "rain on a third of the days";
}

// The four analyses of Demo 2, each a row of its own whose ion balance
// closes within 5 %.
TEST_F(DemoLogColumn, TheDemoAnalysesBalanceTheirIons)
{
    const QString invid = DemoBoreholeInvid(*Db, QStringLiteral("Demo 2"));
    TYClass_Databases* databases = QuarvoDatabases();
    ASSERT_TRUE(databases);
    databases->AtInsert(0, QuarvoPtr<TY_Object>(Db.get()));
    QuarvoPtr<TYClass_MesdataInvidList> list = TY_Quarvo::CreateRoot<TYClass_MesdataInvidList>();
    list->InitalizeMeasurementDescription(*MeasurementDescriptionOf(*Db), QString());
    const QStringList types{QuarvoDemoWaterAnalysisType};
    list->LoadDataGraphic(QuarvoDemoDatabaseName, QStringList{invid}, types,
                          InvIDListLoadOption(ivllo_WithoutTableStructures), QString());
    databases->AtDelete(databases->IndexOf(Db.get())).release();
    QuarvoPtr<TYClass_Table> table = TY_Quarvo::CreateRoot<TYClass_Table>();
    ASSERT_TRUE(MakeSummaryTable(*list, nullptr, 1, invid, types, nullptr, QString(), 0, *table));
    ASSERT_EQ(table->GetRecordCount(), 4);
    // mg/l per meq/l, and the charge's sign.
    const struct {
        const char* Ion;
        double Weight;
    } ions[] = {{"CA", 20.04},   {"MG", 12.15},  {"NA", 22.99},   {"KA", 39.10},  {"HCO3", -61.02},
                {"CO3", -30.00}, {"CL", -35.45}, {"SO4", -48.03}, {"NO3", -62.00}};
    QStringList names;
    for (int i = 0; i < table->GetRecordCount(); ++i) {
        const TYClass_Record& r = *table->GetRecord(i);
        names << r.GetValue(table->FindFieldIndex(QuarvoDemoWaterAnalysisType + QStringLiteral(":SMPNAME")));
        double cations = 0, anions = 0;
        for (const auto& ion : ions) {
            const int f = table->FindFieldIndex(QuarvoDemoWaterAnalysisType + QLatin1Char(':') +
                                                QString::fromLatin1(ion.Ion));
            ASSERT_GE(f, 0) << ion.Ion;
            const double meq = r.GetValue(f).toDouble() / std::abs(ion.Weight);
            (ion.Weight > 0 ? cations : anions) += meq;
        }
        ASSERT_GT(cations + anions, 0) << i;
        EXPECT_LT(std::abs(cations - anions) / (cations + anions) * 100, 5.0) << names.last().toStdString();
    }
    names.sort();
    EXPECT_EQ(names, (QStringList{"Ca-HCO3 water", "Na-Cl water", "Seawater", "Synthetic"}));
}

TEST_F(DemoLogColumn, TheDemoMeasuringPointsLinkedTableComesFromOneReadPerDataType)
{
    CheckDemoMeasuringPointTable(*Db, QuarvoDemoDatabaseName);
    CheckDemoSeriesTable(*Db, QuarvoDemoDatabaseName);
}

TEST_F(DemoLogColumnSystems, TheDemoMeasuringPointsLinkedTableComesFromOneReadPerDataType)
{
    ASSERT_TRUE(LoadSystemDemo1());
    CheckDemoMeasuringPointTable(*System, QStringLiteral("DemoSystem"));
    CheckDemoSeriesTable(*System, QStringLiteral("DemoSystem"));
}

}  // namespace
