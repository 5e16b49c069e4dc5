// The side columns' frames over the demo as a new user gets it: the
// groundwater tables and well versions the frames offer for "Demo 1" and
// "Demo 2" (alike from every database of the test set-up), and, under Xvfb,
// the depth scale's user range typed in the range dialog and the sample
// boxes drawn over their interval on the printed and drawn page.
#include "app/DemoPictureTestSupport.h"
#include "app/DemoTestSupport.h"
#include "app/Quarvo_DemoDatabase.h"
#include "app/Quarvo_DemoGeotech.h"

#include "data/database/DatabaseTestSupport.h"
#include "data/database/TYDOBASDatabase.h"
#include "foundation/graphics/TYClass_Font.h"
#include "graphics/basic/TQuarvoPainterDC.h"
#include "graphics/basic/TQuarvoRecordingDC.h"
#include "graphics/basic/TWO_System.h"
#include "graphics/basic/testsupport/QuarvoPictureTest.h"
#include "graphics/document/element/testsupport/GraphicElementTestSupport.h"
#include "graphics/logs/TYClass_GWater.h"
#include "graphics/logs/TYClass_Log.h"
#include "graphics/logs/TYClass_Samples.h"
#include "graphics/logs/TYClass_Well.h"
#include "graphics/logs/elements/TYClass_DrawDepthScale.h"
#include "graphics/logs/elements/TYClass_DrawGWater.h"
#include "graphics/logs/elements/TYClass_DrawLog.h"
#include "graphics/logs/elements/TYClass_DrawSamples.h"
#include "graphics/logs/elements/TYClass_DrawWell.h"
#include "model/objects/access/TY_DBData_Object.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/controls/testsupport/WidgetTestSupport.h"
#include "ui/framework/edits/TQuarvoComboBox.h"
#include "ui/framework/edits/TQuarvoEdit.h"
#include "ui/framework/edits/TQuarvoSpinEdit.h"
#include "ui/logs/frames/log/FRM_DepthScale.h"
#include "ui/logs/frames/log/FRM_GWater.h"
#include "ui/logs/frames/log/FRM_LogColumn.h"
#include "ui/logs/frames/log/FRM_LogDataSource.h"
#include "ui/logs/frames/log/FRM_LogLayerSingleQuery.h"
#include "ui/logs/frames/log/FRM_Samples.h"
#include "ui/logs/frames/log/FRM_Well.h"

#include <QBuffer>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

// A named namespace: the binary is built in unity batches.
namespace DemoSideFramesTest {

using DemoPicture::A4Pixels;
using DemoPicture::A4World;

// The frame over Object at 1:100 with the layer column as master (its
// texts off, so that the scale's labels are the only numbers), the depth
// scale left of it, the sample column (boxes only) and the groundwater and
// well columns right of it.
struct TSideScene {
    // Root of the drawing and the one owning pointer here. The raw pointers below point into the
    // tree under it, so they are valid just as long as the scene lives.
    QuarvoPtr<TYTest_Graphic> Graphic;
    TYTest_DemoFrame* Frame = nullptr;
    TYClass_DrawLog* Log = nullptr;
    TYClass_DrawDepthScale* Depth = nullptr;
    TYClass_DrawSamples* Samples = nullptr;
    TYClass_DrawGWater* GWater = nullptr;
    TYClass_DrawWell* Well = nullptr;

    // Builds the page and calculates it once, so a scene can be drawn straight away. Positions are
    // in page units of 0.1 mm: at 1:100 one metre of depth is 10 mm, or 100 units. The four side
    // columns share top 300 and height 2400.
    explicit TSideScene(TYClass_LoadedQuarvoObject* Object)
    {
        Graphic = TY_Quarvo::CreateRoot<TYTest_Graphic>();
        const DemoPicture::TDemoFrameWithLog made =
            DemoPicture::AddDemoFrameWithLog(*Graphic, Object, 330, 900);
        Frame = made.Frame;
        Log = made.Log;
        TYClass_LogTextOptions* logText = Log->LogParams()->LogText()->LogTextOptions();
        logText->SetDrawData(false);
        logText->SetDrawDepth(false);

        Depth = Frame->AddChild<TYClass_DrawDepthScale>();
        Depth->SetElementPosition(40, 300, 200, 2400);
        Depth->DrawParam()->Text()->Schriftart()->SetFontName(QStringLiteral("DejaVu Sans"));

        Samples = Frame->AddChild<TYClass_DrawSamples>();
        Samples->SetElementPosition(1260, 300, 300, 2400);
        TYClass_SampleText* text = Samples->SampleParams()->SampleText();
        text->Schriftart()->SetFontName(QStringLiteral("DejaVu Sans"));
        // With the data text off, an empty user macro and no ticks, the sample column leaves
        // nothing but its boxes. The pixel test measures the rows with ink there and would measure
        // the texts as well.
        text->SampleTextOptions()->SetDrawData(false);
        text->SampleTextMacro()->SetTextType(dstmt_user);
        text->SampleTextMacro()->SetTextMacro(QString());
        Samples->SampleParams()->SampleGraphic()->SetDrawTicks(false);

        GWater = Frame->AddChild<TYClass_DrawGWater>();
        GWater->SetElementPosition(1600, 300, 200, 2400);
        GWater->GWaterParams()->TextOptions()->Schriftart()->SetFontName(QStringLiteral("DejaVu Sans"));
        GWater->GWaterParams()->TextOptions()->SetDrawDepth(false);
        Well = Frame->AddChild<TYClass_DrawWell>();
        Well->SetElementPosition(1820, 300, 250, 2400);
        Well->WellParams()->WellText()->Schriftart()->SetFontName(QStringLiteral("DejaVu Sans"));
        Well->WellParams()->WellText()->WellTextOptions()->SetDrawDepth(false);
        Well->WellParams()->WellText()->WellTextOptions()->SetDrawData(false);
        Calculate();
    }
    // The log is left out because Calculate() gives it another place in the order than these four.
    std::vector<TYClass_GraphicElementar*> Neighbours() const { return {Depth, Samples, GWater, Well}; }
    // The data pass and the calculation, the master first.
    void Calculate() const
    {
        // In the data pass the side columns come before the log; in the calculation below the log
        // comes first and the side columns follow it. Keep both orders when adding an element.
        for (TYClass_GraphicElementar* e : Neighbours())
            e->CreateElementPictures();
        Log->CreateElementPictures();
        // The calculation needs a device but no picture, so it runs against a recording device of
        // the same printer type that Picture() draws with.
        TQuarvoRecordingDC calc(YLDT_Printer);
        Log->CalcDraw(calc);
        for (TYClass_GraphicElementar* e : Neighbours())
            e->CalcDraw(calc);
    }
    // Draws in the order of Elements, so later ones lie over earlier ones. It calculates nothing:
    // after a parameter has changed, Calculate() must run before the next Picture() or
    // PrintedText().
    void Draw(TQuarvoDC* Dc, const TWO_System& World, TYL_DestType Dest,
              const std::vector<TYClass_GraphicElementar*>& Elements) const
    {
        TYL_DrawOptions options;
        options.OutDest = Dest;
        for (TYClass_GraphicElementar* e : Elements)
            e->DrawToDevice(Dc, nullptr, World, options);
    }
    std::vector<TYClass_GraphicElementar*> All() const { return {Log, Depth, Samples, GWater, Well}; }
    // The elements drawn into a white A4 picture at Dpi.
    QImage Picture(int Dpi, const std::vector<TYClass_GraphicElementar*>& Elements) const
    {
        QImage image(A4Pixels(Dpi), QImage::Format_RGB32);
        // A new QImage holds undefined pixels, and the ink helpers below count whatever is not
        // white, so the fill has to come before the painting.
        image.fill(Qt::white);
        QPainter painter(&image);
        TQuarvoPainterDC dc(painter, YLDT_Printer, true);
        Draw(&dc, A4World(Dpi), YLDT_Printer, Elements);
        return image;
    }
    // The page printed to a PDF and read back as text; null with Reason
    // when no reader is there.
    QString PrintedText(QString& Reason) const
    {
        QBuffer pdf;
        pdf.open(QIODevice::WriteOnly);
        {
            // The page is 210 by 297 mm, and the 300 dpi must match the resolution given to
            // A4World. The inner block ends the device before the buffer is read, so the PDF is
            // complete by then.
            TQuarvoPdfDC dc(pdf, QSizeF(210, 297), 300);
            Draw(&dc, A4World(300), YLDT_Printer, All());
            dc.Finish();
        }
        return PictureTest::PdfText(pdf.data(), Reason);
    }
    // The page y of Depth (m) in the column, from the layer rectangles.
    double ColumnY(double DepthM) const
    {
        // Interpolates linearly within the first layer that holds the depth, so a depth on a
        // boundary is taken from the layer listed first. For a layer from 1.0 to 3.0 m drawn from
        // y 400 to 600, depth 1.5 gives 400 + 0.5 / 2.0 * 200 = 450. The result is in page units,
        // not pixels.
        for (const TLogPageItem& item : Log->PageWalk(1).Items)
            if (item.Top <= DepthM && DepthM <= item.Bottom)
                return item.YTop +
                       (DepthM - item.Top) / (item.Bottom - item.Top) * (item.YBottom - item.YTop);
        // No layer holds the depth. NaN cannot be mistaken for a position, but it passes silently
        // through arithmetic, so test for it before relying on the result.
        return NAN;
    }
};

// The items of a frame's list.
QStringList Items(const QComboBox* Box)
{
    QStringList items;
    for (int i = 0; i < Box->count(); ++i)
        items << Box->itemText(i);
    return items;
}

// What the groundwater and well frames offer over a location.
struct TOffered {
    // Offered() fills these by position, and they have the same type: a changed order here would
    // compile and mix up the lists.
    QStringList Water, WaterLabel, Versions;
    bool operator==(const TOffered&) const = default;
};
// Binds the two data source frames to the parameters of a fresh scene and reads back what
// SetupEdits() put into their lists. Nothing is clicked or shown. The texts are copied out, so the
// result outlives both scene and frames.
TOffered Offered(TYClass_LoadedQuarvoObject* Object)
{
    // Declared before the frames so that it is destroyed after them: they hold pointers to its
    // parameter objects.
    const TSideScene scene(Object);
    TYFRM_GWaterDataSource water;
    water.SetPropertyClassObject(scene.GWater->GWaterParams()->GWaterDataSource(), nullptr);
    water.SetupEdits();
    TYFRM_WellDataSource well;
    well.SetPropertyClassObject(scene.Well->WellParams()->WellSourceOptions(), nullptr);
    well.SetupEdits();
    return {Items(water.CBSources), {water.LBSelTab->text()}, Items(well.CBSources)};
}

// The single condition's fields over a location.
QStringList OfferedFields(TYClass_LoadedQuarvoObject* Object)
{
    // As in Offered(), the scene comes first because the frame edits a query object that belongs
    // to the scene's log.
    const TSideScene scene(Object);
    TYFRM_LogLayerSingleQuery frame;
    frame.SetPropertyClassObject(scene.Log->LogParams()->LogDataSource()->LayerQuery()->LayerSingleQuery(),
                                 nullptr);
    frame.SetupEdits();
    return Items(frame.CBFields);
}

// Gives each test its own demo database in a temporary folder, with both locations loaded.
// Loaded[0] is "Demo 1" and Loaded[1] is "Demo 2"; tests rely on that order.
class DemoSideFrames : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegisterDemoPictureClassesOnce();
        ASSERT_TRUE(Home.isValid());
        Start = std::make_unique<TQuarvoDemoFirstStart>(Home.path());
        // A failed ASSERT leaves SetUp() at once, and GoogleTest then passes over the test body
        // but still calls TearDown(), which therefore has to cope with members that were never
        // filled.
        ASSERT_TRUE(Start->Made());
        Db = Start->OpenDatabase();
        ASSERT_TRUE(Db);
        for (const char* name : {"Demo 1", "Demo 2"}) {
            QuarvoPtr<TYClass_QuarvoObject> object = Start->LoadLocation(*Db, QString::fromLatin1(name));
            ASSERT_TRUE(object) << name;
            QuarvoPtr<TYClass_LoadedQuarvoObject> loaded =
                TY_Quarvo::CreateRoot<TYClass_LoadedQuarvoObject>();
            loaded->SetLoadedObject(std::move(object));
            Loaded.push_back(std::move(loaded));
        }
    }
    void TearDown() override
    {
        // Released from the dependent to the base: the loaded objects, then the database they came
        // from, then the first start that opened it.
        Loaded.clear();
        Db.reset();
        Start.reset();
    }

    // Declared first, so the folder is removed last, after the members that work with files in it.
    QTemporaryDir Home;
    std::unique_ptr<TQuarvoDemoFirstStart> Start;
    QuarvoPtr<TYClass_Database> Db;
    std::vector<QuarvoPtr<TYClass_LoadedQuarvoObject>> Loaded;
};

// Both boreholes offer their layer table after the automatic entry (their
// type calculates no groundwater), and their well (which has no versions)
// only the automatic version.
TEST_F(DemoSideFrames, TheFramesOfferTheDemosWaterTablesAndWellVersions)
{
    for (const auto& loaded : Loaded) {
        const TOffered offered = Offered(loaded.get());
        SCOPED_TRACE(loaded->LoadedObject()->GENDATA_GetLongName().toStdString());
        // Guards front() below and asks for at least one entry besides the automatic one.
        ASSERT_GE(offered.Water.size(), 2);
        EXPECT_EQ(offered.Water.front(), QStringLiteral("(Automatic)"));
        // The demo's type calculates no groundwater: its layer table is offered.
        EXPECT_TRUE(offered.Water.join(u'|').contains(QStringLiteral("[") + QuarvoDemoLayerTable +
                                                      QStringLiteral("]")))
            << offered.Water.join(u'|').toStdString();
        EXPECT_NE(offered.WaterLabel.front(), QStringLiteral("no linked object"));
        // Compares the whole list, so a single extra version would fail here as well.
        EXPECT_EQ(offered.Versions, QStringList{QStringLiteral("(Automatic)")});
    }
}

// The single condition offers the dictionary fields of the demo's layer
// table, each as "type.field", once the log shows an object.
TEST_F(DemoSideFrames, TheSingleConditionOffersTheDemosCodedLayerFields)
{
    const QStringList fields = OfferedFields(Loaded.front().get());
    // Without this check an empty list would pass the loop below, which then would test nothing.
    ASSERT_FALSE(fields.isEmpty());
    for (const QString& f : fields)
        EXPECT_TRUE(f.contains(QStringLiteral(" [DEMO.")) && f.endsWith(QLatin1Char(']'))) << f.toStdString();
    EXPECT_TRUE(fields.contains(QStringLiteral("Soil [DEMO.PETRO]"))) << fields.join(u'|').toStdString();
}

// The column's pixels of Image in the rows Y0 to Y1 that are neither white
// nor grey: the layers' fills.
int ColouredPixels(const QImage& Image, int X0, int X1, int Y0, int Y1)
{
    // Counts a pixel when its largest and smallest colour parts differ by more than 40. White and
    // the greys have a difference of 0; a sand tone such as (230, 200, 150) has 80 and counts. The
    // limits are clipped to the image, and X1 and Y1 are exclusive.
    int n = 0;
    for (int y = std::max(Y0, 0); y < std::min(Y1, Image.height()); ++y)
        for (int x = std::max(X0, 0); x < std::min(X1, Image.width()); ++x) {
            const QColor c = Image.pixelColor(x, y);
            if (std::max({c.red(), c.green(), c.blue()}) - std::min({c.red(), c.green(), c.blue()}) > 40) ++n;
        }
    return n;
}

// The first and last column of Image holding anything but white in row Y.
std::pair<int, int> InkColumns(const QImage& Image, int Y)
{
    // Both ends are inclusive, so the width is last - first + 1; a row without ink gives {-1, -1}.
    // Y is not clipped and must lie inside the image. The mask drops the alpha byte that pixel()
    // returns on top of the colour.
    int first = -1, last = -1;
    for (int x = 0; x < Image.width(); ++x)
        if ((Image.pixel(x, Y) & 0xFFFFFF) != 0xFFFFFF) {
            if (first < 0) first = x;
            last = x;
        }
    return {first, last};
}

// Typed in the layers frame, the width is the drawn column's width on the
// page; "tabular" in the draw-type frame draws the table face instead of
// the soils' fills.
TEST_F(DemoSideFrames, TheMainColumnsFramesChangeTheDrawnColumn)
{
    TSideScene scene(Loaded.front().get());
    TYClass_LogGraphic* graphic = scene.Log->LogParams()->LogGraphic();
    TYClass_LogLayers* layers = graphic->LogBorhole()->LogLayers();
    constexpr int kDpi = 150;
    // Pixels per page unit, to turn the page positions of ColumnY() into image rows. At 150 dpi
    // one unit of 0.1 mm is about 0.59 px, so a metre of depth is about 59 px.
    const double pxPerUnit = A4Pixels(kDpi).height() / double(DemoPicture::kPageHigh);
    const int row = int(scene.ColumnY(1.0) * pxPerUnit);
    ASSERT_GT(row, 0);

    TYFRM_LogLayers layersFrame;
    layersFrame.SetPropertyClassObject(layers, nullptr);
    layersFrame.SetupEdits();
    layersFrame.show();
    // The click goes near the left edge, onto the button's indicator. A radio button reacts on its
    // indicator and label but not on the empty space beside them, where the middle of a wide
    // widget may lie.
    QTest::mouseClick(layersFrame.RBUserWidth, Qt::LeftButton, {},
                      QPoint(6, layersFrame.RBUserWidth->height() / 2));
    // Keys must go to the line edit inside the composite control. Selecting its whole text first
    // makes the typed number replace the old value instead of being added to it.
    QLineEdit* width = layersFrame.EdWidth->findChild<QLineEdit*>();
    width->setFocus();
    width->selectAll();
    QTest::keyClicks(width, QStringLiteral("25"));
    QTest::keyClick(width, Qt::Key_Return);
    ASSERT_FALSE(layers->LogWidthAuto());
    // The frame takes millimetres and the parameter holds tenths of them: 25 typed becomes 250.
    ASSERT_EQ(layers->LogWidth(), 250);
    scene.Calculate();
    const QImage wide = scene.Picture(kDpi, {scene.Log});
    const auto [left, right] = InkColumns(wide, row);
    ASSERT_GE(left, 0);
    // 25 mm at 150 dpi are 25 / 25.4 * 150 = 147.6 px. One pixel of tolerance covers the rounding
    // of the two edges. The measure holds because the log is drawn alone and with its texts off.
    EXPECT_NEAR(right - left + 1, 25 / 25.4 * kDpi, 1.0) << left << " " << right;
    const int fills = ColouredPixels(wide, left, right + 1, row - 40, row + 40);
    EXPECT_GT(fills, 1000) << "the soils' fills";

    // The table face is the layers' texts in their table.
    scene.Log->LogParams()->LogText()->LogTextOptions()->SetDrawData(true);
    TYFRM_LogDrawType drawFrame;
    drawFrame.SetPropertyClassObject(graphic, nullptr);
    drawFrame.SetupEdits();
    drawFrame.show();
    QTest::mouseClick(drawFrame.RBTable, Qt::LeftButton, {}, QPoint(6, drawFrame.RBTable->height() / 2));
    ASSERT_EQ(graphic->DrawType(), dlogdt_table);
    scene.Calculate();
    const QImage table = scene.Picture(kDpi, {scene.Log});
    // Reuses the window measured in the first picture, so the two counts cover the same area. The
    // limit is relative to the fills found there: 6000 coloured pixels before would allow fewer
    // than 300 now.
    EXPECT_LT(ColouredPixels(table, left, right + 1, row - 40, row + 40), fills / 20) << "no fills";
    // A blank column would also have no fills, so some ink in the row has to be shown too.
    EXPECT_GE(InkColumns(table, row).first, 0) << "the table face is drawn";
}

// (The servers of the test set-up are started by the binary's environment,
// which the demo column's tests register.)
class DemoSideFramesSystems : public DemoSideFrames {
protected:
    // Adds a second database, on the server under test, filled with the same demo data that the
    // base fixture has in its file.
    void SetUp() override
    {
        DemoSideFrames::SetUp();
        // An ASSERT in the base SetUp() returns from that function alone; without this check the
        // code would go on with a half-made fixture.
        if (HasFatalFailure()) return;
        const DatabaseTest::TestSystem& system = DatabaseTest::SystemUnderTest();
        // The skip leaves System null, which TearDown() tests before it uses it.
        if (system.ConnectionString.isEmpty()) GTEST_SKIP() << "no database of the test set-up";
        System = TY_Quarvo::CreateRoot<TYClass_Database>();
        System->SetDatabaseName(QStringLiteral("DemoSystem"));
        System->INIT_CreatePhysicalLink(FDC_DataBase, QStringLiteral("DemoSystem"));
        System->Settings()->SetConnectionString(system.ConnectionString);
        System->YDODatabase()->YDO_OpenConnection(system.ConnectionString, QString(), false);
        // An earlier run may have left its tables behind, so they go before the structure is
        // prepared.
        DropTables();
        System->STRUCTURE_PrepareDatabase();
        System->QuarvoClose();
        ASSERT_TRUE(System->QuarvoOpen());
        FillQuarvoDemoDatabase(*System);
    }
    void TearDown() override
    {
        SystemObjects.clear();
        // Dropping needs an open connection, and tables are left alone while a transaction is
        // still open. What stays behind is dropped by the next SetUp().
        if (System && System->IsOpen() && System->YDODatabase()->TransactionDepth() == 0) DropTables();
        System.reset();
        DemoSideFrames::TearDown();
    }
    void DropTables() const { DropQuarvoDemoTables(*System->YDODatabase()); }
    // The location of that name from the test set-up's database.
    TYClass_LoadedQuarvoObject* LoadSystem(const QString& Name)
    {
        TYDOBASDatabase& link = *System->YDODatabase();
        // The table name gets its schema prefix from the link, as that can differ between the
        // servers, and the location's name is bound as a parameter. A query without a row yields
        // an invalid value, which toInt() turns into 0, and 0 leads to the null return below.
        const qint32 id = link.YDO_FDC_ExecuteScalar(
                                  QStringLiteral("SELECT LOCID FROM %1 WHERE LONGNAME = :NAME")
                                      .arg(link.YDO_GetSchemaPrefixTabName(QStringLiteral("LOC_LOCREG"))),
                                  {{QStringLiteral("NAME"), Name}})
                              .toInt();
        if (id <= 0) return nullptr;
        QuarvoPtr<TYClass_QuarvoObject> object = TYClass_QuarvoObject::Database_Create(System.get());
        QuarvoPtr<TYClass_DBData_Object> access = TY_Quarvo::CreateRoot<TYClass_DBData_Object>();
        access->OBJECT_LoadData(*System, *object, QStringLiteral("DEMO01"), id);
        QuarvoPtr<TYClass_LoadedQuarvoObject> loaded = TY_Quarvo::CreateRoot<TYClass_LoadedQuarvoObject>();
        loaded->SetLoadedObject(std::move(object));
        SystemObjects.push_back(std::move(loaded));
        return SystemObjects.back().get();
    }

    QuarvoPtr<TYClass_Database> System;
    std::vector<QuarvoPtr<TYClass_LoadedQuarvoObject>> SystemObjects;
};

// Takes the file's offer as the expected one, so no list has to be written down here for the
// servers.
TEST_F(DemoSideFramesSystems, TheServersOfferTheSameTablesAndVersionsAsTheFile)
{
    // In the order in which the base fixture loads them, since Loaded[i] is matched to names[i].
    const char* names[] = {"Demo 1", "Demo 2"};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(names[i]);
        TYClass_LoadedQuarvoObject* onSystem = LoadSystem(QString::fromLatin1(names[i]));
        ASSERT_TRUE(onSystem);
        const TOffered expected = Offered(Loaded[i].get());
        // Checked on the expected side, because two lists that are both empty or too short would
        // compare as equal.
        ASSERT_GE(expected.Water.size(), 2);
        const TOffered actual = Offered(onSystem);
        EXPECT_EQ(actual.Water, expected.Water);
        EXPECT_EQ(actual.WaterLabel, expected.WaterLabel);
        EXPECT_EQ(actual.Versions, expected.Versions);
    }
}

TEST_F(DemoSideFramesSystems, TheServersOfferTheSameSingleConditionFieldsAsTheFile)
{
    TYClass_LoadedQuarvoObject* onSystem = LoadSystem(QStringLiteral("Demo 1"));
    ASSERT_TRUE(onSystem);
    const QStringList expected = OfferedFields(Loaded.front().get());
    ASSERT_FALSE(expected.isEmpty());
    // QStringList compares entry by entry, so the fields must also come in the same order.
    EXPECT_EQ(OfferedFields(onSystem), expected);
}

// Under Xvfb: the frames beside the page they edit.
class DemoSideFramesScreenshots : public DemoSideFrames {
protected:
    void SetUp() override
    {
        // Decided before the base SetUp(), so that a skipped test does not build a demo database
        // for nothing.
        if (WidgetTest::ScreenshotFolder().isEmpty()) GTEST_SKIP() << "screenshots only under Xvfb";
        DemoSideFrames::SetUp();
    }
};

// The rows of Image within the x range [X0, X1) that hold anything but
// white, from Y0 to Y1.
std::pair<int, int> InkRows(const QImage& Image, int X0, int X1, int Y0, int Y1)
{
    // The counterpart of InkColumns() for rows: first and last are inclusive and {-1, -1} means no
    // ink, while X1 and Y1 are exclusive. One inked pixel settles a row, hence the break.
    int first = -1, last = -1;
    for (int y = std::max(Y0, 0); y < std::min(Y1, Image.height()); ++y)
        for (int x = std::max(X0, 0); x < std::min(X1, Image.width()); ++x)
            if ((Image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF) {
                if (first < 0) first = y;
                last = y;
                break;
            }
    return {first, last};
}

// Goes through the scale's range dialog, the decimals and the sample boxes in turn, and checks
// each on the parameters and on the page. The screenshots are by-products; the checks do not read
// them.
TEST_F(DemoSideFramesScreenshots, TheTypedRangeAndTheIntervalBoxesShowOnThePage)
{
    TSideScene scene(Loaded.front().get());
    TYClass_DepthScaleAxis* axis = scene.Depth->DrawParam()->Axis();
    axis->SetDirection(dsc_down);
    // The user range has to be on before SetupEdits(), as the "from" edit must be enabled to be
    // clicked. The end starts at 5 so that the 3 typed later is a real change that can be waited
    // for.
    axis->SetUserRange(true);
    axis->SetRangeFrom(0);
    axis->SetRangeTo(5);

    // Declared after the scene, so the window and the frames in it are destroyed before the
    // parameters they edit.
    QWidget window;
    window.setWindowTitle(QStringLiteral("Depth scale and samples"));
    auto* row = new QHBoxLayout(&window);
    auto* panel = new QWidget(&window);
    panel->setFixedWidth(360);
    auto* axisFrame = new TYFRM_DepthScaleAxis(panel);
    axisFrame->SetPropertyClassObject(axis, nullptr);
    axisFrame->SetupEdits();
    auto* textFrame = new TYFRM_DepthScaleText(panel);
    textFrame->SetPropertyClassObject(scene.Depth->DrawParam()->Text(), nullptr);
    textFrame->SetupEdits();
    auto* samplePanel = new QWidget(&window);
    samplePanel->setFixedWidth(360);
    auto* sampleFrame = new TYFRM_SampleGraphicOptions(samplePanel);
    sampleFrame->SetPropertyClassObject(
        scene.Samples->SampleParams()->SampleDrawType()->SampleGraphicOptions(), nullptr);
    sampleFrame->SetupEdits();
    // The scale's two frames one below the other, as the panel stacks a
    // node's frames, and the samples' beside them.
    axisFrame->move(0, 0);
    textFrame->move(0, axisFrame->BottomEnd());
    // The frames are placed by hand, and without a layout of its own the panel would report no
    // height to the row.
    panel->setMinimumHeight(textFrame->BottomEnd());
    sampleFrame->move(0, 0);
    samplePanel->setMinimumHeight(sampleFrame->BottomEnd());
    row->addWidget(panel, 0, Qt::AlignTop);
    row->addWidget(samplePanel, 0, Qt::AlignTop);
    auto* page = new QLabel(&window);
    row->addWidget(page, 0, Qt::AlignTop);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Focus events come only to an active window.
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    // A click on "from" opens the range dialog below "User-defined"; typed,
    // Enter.
    QPoint dialogAt;
    // Set up before the click that opens the dialog, because the handler has to be waiting by
    // then. It writes to dialogAt by reference and types while the dialog is open; an ASSERT
    // inside it leaves the handler, not the test.
    WidgetTest::WhenModal([&](QWidget* Modal) {
        auto* dialog = qobject_cast<TGRF_MeterRange*>(Modal);
        ASSERT_NE(dialog, nullptr);
        dialogAt = dialog->pos();
        for (auto [edit, text] : {std::pair{dialog->REVon, "0"}, std::pair{dialog->REBis, "3"}}) {
            QLineEdit* line = edit->findChild<QLineEdit*>();
            line->setFocus();
            line->selectAll();
            QTest::keyClicks(line, QString::fromLatin1(text));
        }
        // Taken before Enter, which accepts the dialog and ends it.
        WidgetTest::SaveScreenshot(dialog, QStringLiteral("depth-range-dialog"));
        QTest::keyClick(dialog->REBis->findChild<QLineEdit*>(), Qt::Key_Return);
    });
    QLineEdit* from = axisFrame->REVon->findChild<QLineEdit*>();
    ASSERT_TRUE(axisFrame->REVon->isEnabled());
    QTest::mouseClick(from, Qt::LeftButton);
    // Waits up to 250 * 20 ms = 5 s while events are processed, and stops as soon as the new end
    // has arrived. On a timeout the checks below report it.
    for (int i = 0; i < 250 && axis->RangeTo() != 3; ++i)
        QTest::qWait(20);
    EXPECT_EQ(axis->RangeFrom(), 0);
    EXPECT_EQ(axis->RangeTo(), 3);
    EXPECT_TRUE(axis->UserRange());
    // The expected place is 5 px under the check box's lower left corner. The horizontal and
    // vertical offsets together may be at most 2 px.
    const QPoint below = axisFrame->CBUserRange->mapToGlobal(QPoint(0, axisFrame->CBUserRange->height() + 5));
    EXPECT_LE((dialogAt - below).manhattanLength(), 2);

    // Two decimals, then the page: the labels end at 3.00.
    QLineEdit* decimals = textFrame->EdKomma->findChild<QLineEdit*>();
    decimals->setFocus();
    decimals->selectAll();
    QTest::keyClicks(decimals, QStringLiteral("2"));
    // No Enter is sent here: the number must take effect while it is being typed.
    EXPECT_EQ(scene.Depth->DrawParam()->Text()->AnzKomma(), 2);
    scene.Calculate();
    QString reason;
    const QString read = scene.PrintedText(reason);
    if (read.isNull()) {
        // With no PDF reader the label checks are left out on a developer's machine but fail on
        // CI, so that they cannot drop out there unnoticed.
        if (qEnvironmentVariable("CI") == QLatin1String("true")) FAIL() << reason.toStdString();
    } else {
        QStringList labels;
        // Matches whole words with exactly two decimals: "3.00" counts as a label, "3.0" and
        // "3.00m" do not.
        const QRegularExpression number(QStringLiteral("^\\d+\\.\\d\\d$"));
        for (const QString& w : read.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts))
            if (number.match(w).hasMatch()) labels << w;
        EXPECT_TRUE(labels.contains(QStringLiteral("3.00"))) << read.toStdString();
        EXPECT_FALSE(labels.contains(QStringLiteral("4.00"))) << read.toStdString();
        EXPECT_FALSE(labels.contains(QStringLiteral("5.00"))) << read.toStdString();
        double highest = 0;
        for (const QString& l : labels)
            highest = std::max(highest, l.toDouble());
        // Catches labels that the three checks above would miss, such as 3.50 beyond the end of
        // the range.
        EXPECT_EQ(highest, 3.0) << labels.join(u' ').toStdString();
    }

    // "Interval" on: the box of the sample from 1.50 to 2.00 m spans it.
    constexpr int kDpi = 150;
    const double pxPerUnit = A4Pixels(kDpi).height() / double(DemoPicture::kPageHigh);
    // The sample column's edges as TSideScene places them: 1260 and 1260 + 300 = 1560. Move the
    // column there and these must follow.
    const int x0 = int(1260 * pxPerUnit), x1 = int(1560 * pxPerUnit);
    const double top = scene.ColumnY(1.5) * pxPerUnit, bottom = scene.ColumnY(2.0) * pxPerUnit;
    ASSERT_FALSE(std::isnan(top));
    // 0.3 m at 100 units per metre, about 18 px. Looking beyond the interval on both sides lets a
    // box that overshoots it show up.
    const int margin = int(0.3 * 100 * pxPerUnit);
    const auto before =
        InkRows(scene.Picture(kDpi, {scene.Samples}), x0, x1, int(top) - margin, int(bottom) + margin);
    // Without ink the result would be {-1, -1}, whose height of 0 would pass the next check.
    ASSERT_GE(before.first, 0);
    // The interval of 0.5 m is about 30 px high, so the fixed box must stay under about 24 px.
    // That makes the change after the click visible.
    EXPECT_LT(before.second - before.first, (bottom - top) * 0.8)
        << "a fixed box is shorter than the interval";
    QTest::mouseClick(sampleFrame->CBIntv, Qt::LeftButton, {}, QPoint(6, sampleFrame->CBIntv->height() / 2));
    ASSERT_TRUE(scene.Samples->SampleParams()->SampleGraphic()->UseIntervallHeight());
    scene.Calculate();
    const auto after =
        InkRows(scene.Picture(kDpi, {scene.Samples}), x0, x1, int(top) - margin, int(bottom) + margin);
    // Three pixels allow for the box's outline and for rounding.
    EXPECT_NEAR(after.first, top, 3);
    EXPECT_NEAR(after.second, bottom, 3);

    const QImage drawn = scene.Picture(kDpi, scene.All());
    page->setPixmap(QPixmap::fromImage(drawn.scaledToHeight(700, Qt::SmoothTransformation)));
    // The label has grown with its picture, so the window must be fitted again before the
    // screenshot.
    window.adjustSize();
    WidgetTest::SaveScreenshot(&window, QStringLiteral("log-side-frames"));
}

// The main column's frames in a panel beside the page they edit: the data
// source with the draw and table types, and the layers with the width typed.
TEST_F(DemoSideFramesScreenshots, TheMainColumnsFramesBesideTheirPage)
{
    TSideScene scene(Loaded.front().get());
    TYClass_Log* log = scene.Log->LogParams();
    log->LogText()->LogTextOptions()->SetDrawData(true);
    // Shows the frames beside an empty page, runs Act on them, then calculates and draws the page
    // with the result. The frames become children of the local window and are deleted with it when
    // the call ends, so a frame must not be used after its shoot().
    const auto shoot = [&](const QString& Name, const std::vector<TY3PropertyFrame*>& Frames,
                           const std::function<void()>& Act) {
        QWidget window;
        window.setWindowTitle(QStringLiteral("Borehole log"));
        auto* row = new QHBoxLayout(&window);
        auto* panel = new QWidget(&window);
        panel->setFixedWidth(360);
        int y = 0;
        for (TY3PropertyFrame* f : Frames) {
            f->setParent(panel);
            f->move(0, y);
            // Each frame starts where the one before it ends: two frames 120 and 80 high sit at 0
            // and 120, and the panel becomes 200 high.
            y = f->BottomEnd();
        }
        panel->setMinimumHeight(y);
        row->addWidget(panel, 0, Qt::AlignTop);
        auto* page = new QLabel(&window);
        row->addWidget(page, 0, Qt::AlignTop);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        Act();
        scene.Calculate();
        page->setPixmap(QPixmap::fromImage(
            scene.Picture(150, {scene.Log}).scaledToHeight(700, Qt::SmoothTransformation)));
        window.adjustSize();
        // Lets pending layout and paint events run, so that the screenshot shows the new size and
        // page.
        QTest::qWait(20);
        WidgetTest::SaveScreenshot(&window, Name);
    };

    auto* source = new TYFRM_LogDataSource;
    source->SetPropertyClassObject(log->LogDataSource(), nullptr);
    source->SetupEdits();
    auto* drawType = new TYFRM_LogDrawType;
    drawType->SetPropertyClassObject(log->LogGraphic(), nullptr);
    drawType->SetupEdits();
    auto* tableType = new TYFRM_LogTableType;
    tableType->SetPropertyClassObject(log->LogGraphic()->LogTable(), nullptr);
    tableType->SetupEdits();
    // The click is passed in as a function because it has to happen while the window is shown and
    // before the page is calculated.
    shoot(QStringLiteral("log-frames-datasource"), {source, drawType, tableType}, [&] {
        QTest::mouseClick(drawType->RBTable, Qt::LeftButton, {}, QPoint(6, drawType->RBTable->height() / 2));
    });
    // Read from the parameters, since drawType went away with the window.
    EXPECT_EQ(log->LogGraphic()->DrawType(), dlogdt_table);

    // Back from the table to the borehole drawing, to which the layers edited next belong. It is
    // set on the parameters because the frame that switched it no longer exists.
    log->LogGraphic()->SetDrawType(dlogdt_Borhole);
    auto* layers = new TYFRM_LogLayers;
    layers->SetPropertyClassObject(log->LogGraphic()->LogBorhole()->LogLayers(), nullptr);
    layers->SetupEdits();
    shoot(QStringLiteral("log-frames-layers"), {layers}, [&] {
        QTest::mouseClick(layers->RBUserWidth, Qt::LeftButton, {},
                          QPoint(6, layers->RBUserWidth->height() / 2));
        QLineEdit* width = layers->EdWidth->findChild<QLineEdit*>();
        width->setFocus();
        width->selectAll();
        QTest::keyClicks(width, QStringLiteral("25"));
        QTest::keyClick(width, Qt::Key_Return);
    });
    EXPECT_EQ(log->LogGraphic()->LogBorhole()->LogLayers()->LogWidth(), 250);
}

}  // namespace DemoSideFramesTest
