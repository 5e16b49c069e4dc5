// The program's layer-preview graphic: installed with the program's classes,
// it prepares the preview page, follows the page height the grid asks for
// and draws the page at the cell's height with the transparent background;
// "Demo 1" of a first start shows its layers in their soils' colours.
#include "app/AppTestSupport.h"
#include "app/DemoPictureTestSupport.h"
#include "app/DemoTestSupport.h"
#include "app/Quarvo_DemoDatabase.h"
#include "app/Quarvo_LayerPreviewGraphic.h"
#include "graphics/basic/TWO_System.h"
#include "graphics/basic/TYClass_GraphicBasic.h"
#include "graphics/basic/testsupport/QuarvoPictureTest.h"
#include "graphics/document/TYClass_Graphic.h"
#include "graphics/document/frames/TYClass_ObjectFrames.h"
#include "graphics/logs/TYClass_Log.h"
#include "graphics/logs/elements/TYClass_DrawLog.h"

#include "data/database/TYDOBASDatabase.h"
#include "data/tables/IQuarvoDictionaryRegistration.h"
#include "data/tables/table/TY_Table.h"
#include "model/objects/TY_QuarvoObject.h"
#include "ui/editors/object/LayerPreview.h"

#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(LayerPreviewGraphic, ThePreviewGridOfTheProgramDrawsWithTheGraphicDocument)
{
    QuarvoRegisterProgramClassesOnce();
    TLayerPreviewCxGrid grid;
    auto* graphic = dynamic_cast<TQuarvoLayerPreviewGraphic*>(grid.QuarvoGraphic());
    ASSERT_NE(graphic, nullptr) << "installed with the program's classes";
    // Prepared by the grid: the page of 200 x 202.
    EXPECT_EQ(graphic->PageSizeY(), 202);
    // Nothing to set up without an object, and no macro then.
    EXPECT_FALSE(graphic->LayerPreview_Init(nullptr, QStringLiteral("LAY"), 1));
    EXPECT_EQ(graphic->LayerPreview_GetMacro(1), QString());
    EXPECT_NO_THROW(
        graphic->LayerPreview_Change(nullptr, QStringLiteral("LAY"), 1, 0, nullptr, QStringLiteral("LAY")));

    // A cell of 70 pixels: the page at that height, its proportions kept,
    // the background in the colour the grid leaves transparent.
    std::unique_ptr<QImage> bitmap = graphic->CreateBitmap(70);
    ASSERT_NE(bitmap, nullptr);
    EXPECT_EQ(bitmap->height(), 70);
    EXPECT_EQ(bitmap->width(), qRound(70.0 * 200 / 202));
    const QColor background = bitmap->pixelColor(2, 35);
    EXPECT_LE(std::abs(background.red() - LayerPreviewTransparentColor.red()), 1);
    EXPECT_LE(std::abs(background.green() - LayerPreviewTransparentColor.green()), 1);
    EXPECT_LE(std::abs(background.blue() - LayerPreviewTransparentColor.blue()), 1);

    // A cell of 140 pixels asks for the page of 404.
    graphic->SetPageSizeY(LayerPreviewPageHeight(140));
    EXPECT_EQ(graphic->PageSizeY(), 404);
    bitmap = graphic->CreateBitmap(140);
    ASSERT_NE(bitmap, nullptr);
    EXPECT_EQ(bitmap->size(), QSize(qRound(140.0 * 200 / 404), 140));
    EXPECT_EQ(graphic->CreateBitmap(0), nullptr);
}

// "Demo 1" of a first start in the preview: the layout template of the
// system library is read with the program's classes (its log of the layer
// table styles the preview's column), and each main layer's row shows its
// depth and description.
TEST(LayerPreviewGraphic, TheDemoBoreholeIsPreviewedWithTheTemplateOfTheSystemLibrary)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    TQuarvoDemoFirstStart start(home.path());
    ASSERT_TRUE(start.Made());
    QuarvoPtr<TYClass_Database> db = start.OpenDatabase();
    ASSERT_NE(db, nullptr);
    QuarvoPtr<TYClass_QuarvoObject> demo = start.LoadLocation(*db, QStringLiteral("Demo 1"));
    ASSERT_NE(demo, nullptr);
    {
        QuarvoPtr<TYClass_Graphic> layout = TY_Quarvo::CreateRoot<TYClass_Graphic>();
        layout->SetIsLayout(true);
        auto* frame = static_cast<TYClass_SObjectFrame*>(
            layout->GraphicObjects()->AddClassToCollection<TYClass_SObjectFrame>());
        auto* log =
            static_cast<TYClass_DrawLog*>(frame->GroupObjects()->AddClassToCollection<TYClass_DrawLog>());
        log->GetBasic()->SetElementName(QuarvoDemoLayerTable);
        log->LogParams()->LogText()->LogTextMacro()->SetTextType(TWB_WhatText::SEP);
        layout->SaveToFile(start.Syslib() + QStringLiteral("LayerPreview.ylo"));
    }
    TLayerPreviewCxGrid grid;
    grid.resize(400, 4 * 70 + 40);
    grid.InitializeGraphic(demo.get(), QuarvoDemoLayerTable);
    grid.ShowTableData(demo.get(), QuarvoDemoLayerTable, nullptr);
    auto* graphic = dynamic_cast<TQuarvoLayerPreviewGraphic*>(grid.QuarvoGraphic());
    ASSERT_NE(graphic, nullptr);
    const TY_Quarvo& objects = *graphic->Document()->GraphicObjects();
    const TYClass_DrawLog* log = nullptr;
    for (int i = 0; i < objects.Count(); ++i)
        if (auto* frame = dynamic_cast<TYClass_SObjectFrame*>(objects.At(i)))
            if (frame->GroupObjects()->Count())
                log = dynamic_cast<TYClass_DrawLog*>(frame->GroupObjects()->At(0));
    ASSERT_NE(log, nullptr);
    EXPECT_EQ(log->LogParams()->LogText()->LogTextMacro()->TextType(), TWB_WhatText::SEP)
        << "the template's log";

    const struct {
        const char* Depth;
        const char* Text;
    } rows[] = {{"0.3", "humic, with roots"},
                {"1.2", "medium dense, moist"},
                {"3.5", "stiff, plastic"},
                {"5", "dense, water-bearing"}};
    ASSERT_EQ(grid.model()->rowCount(), int(std::size(rows)));
    for (int row = 0; row < int(std::size(rows)); ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(grid.model()->index(row, 0).data().toString(), QString::fromLatin1(rows[row].Depth));
        EXPECT_TRUE(
            grid.model()->index(row, 2).data().toString().contains(QString::fromLatin1(rows[row].Text)));
    }
    // Painting every row's column raises nothing.
    EXPECT_FALSE(grid.grab().isNull());
}

// "Demo 1" of a first start through the program's graphic, row by row as
// the grid paints its picture column: each layer fills the column in its
// soil's colour from its top to its bottom (left of it the transparent
// background), also in a cell twice as high, and the four layers side by
// side at a cell of 140 pixels match their golden.
TEST(LayerPreviewGraphic, EachDemoLayerFillsTheColumnInItsSoilsColour)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    TQuarvoDemoFirstStart start(home.path());
    ASSERT_TRUE(start.Made());
    QuarvoPtr<TYClass_Database> db = start.OpenDatabase();
    ASSERT_NE(db, nullptr);
    QuarvoPtr<TYClass_QuarvoObject> demo = start.LoadLocation(*db, QStringLiteral("Demo 1"));
    ASSERT_NE(demo, nullptr);
    TLayerPreviewCxGrid grid;
    grid.resize(400, 4 * 70 + 40);
    grid.InitializeGraphic(demo.get(), QuarvoDemoLayerTable);
    grid.ShowTableData(demo.get(), QuarvoDemoLayerTable, nullptr);
    auto* graphic = dynamic_cast<TQuarvoLayerPreviewGraphic*>(grid.QuarvoGraphic());
    ASSERT_NE(graphic, nullptr);
    // The grid as the editor shows it, for a person to look at.
    DemoPicture::SaveScreenshot(grid.grab().toImage(), QStringLiteral("layer-preview-grid-demo-1"));
    TYClass_Graphic* document = graphic->Document();
    const TYClass_DrawLog* log = nullptr;
    const TY_Quarvo& objects = *document->GraphicObjects();
    for (int i = 0; i < objects.Count(); ++i)
        if (auto* frame = dynamic_cast<TYClass_SObjectFrame*>(objects.At(i)))
            if (frame->GroupObjects()->Count())
                log = dynamic_cast<TYClass_DrawLog*>(frame->GroupObjects()->At(0));
    ASSERT_NE(log, nullptr);

    // The row's picture as the grid's delegate makes it for a cell of Height.
    const auto rowPicture = [&](int Row, int Height) {
        graphic->SetPageSizeY(LayerPreviewPageHeight(Height));
        graphic->LayerPreview_Change(demo.get(), QuarvoDemoLayerTable, 0, Row, nullptr, QuarvoDemoLayerTable);
        std::unique_ptr<QImage> bitmap = graphic->CreateBitmap(Height);
        return bitmap ? bitmap->convertToFormat(QImage::Format_RGB32) : QImage();
    };
    // At a cell of 70 pixels and of 140 (a page twice as high, which the
    // column follows down to the layer's bottom).
    const struct {
        int Row;
        const char* Code;
        int Height;
    } layers[] = {{0, "Mu", 70}, {1, "S", 70}, {1, "S", 140}};
    for (const auto& layer : layers) {
        SCOPED_TRACE(testing::Message() << layer.Code << " at " << layer.Height);
        const QImage picture = rowPicture(layer.Row, layer.Height);
        ASSERT_FALSE(picture.isNull());
        // The page as CreateBitmap maps it, and the middle of the column.
        const TIntRect page = document->GetFullPageRect();
        const TWO_System world(page.Left, page.Bottom, page.Right, page.Top, 0, picture.height(),
                               picture.width(), 0, true, Center);
        const TLogPageWalk walk = log->PageWalk(1);
        ASSERT_EQ(walk.Items.size(), 1u) << "the edited layer alone";
        const TLogPageItem& item = walk.Items[0];
        const qint32 columnX = log->GetBasic()->BeginPX() + log->TRCBSWide / 2;
        const QColor soil = DemoPicture::SoilColour(QString::fromLatin1(layer.Code));
        ASSERT_TRUE(soil.isValid());
        // A tenth, a half and nine tenths down the layer.
        for (const int tenths : {1, 5, 9}) {
            SCOPED_TRACE(tenths);
            const qint32 y = item.YTop + (item.YBottom - item.YTop) * tenths / 10;
            EXPECT_EQ(DemoPicture::CommonColour(picture, {world.ConWX(columnX), world.ConWY(y)}, 2).name(),
                      soil.name());
        }
        const qint32 leftX = log->GetBasic()->BeginPX() / 2;
        const qint32 middleY = (item.YTop + item.YBottom) / 2;
        EXPECT_EQ(DemoPicture::CommonColour(picture, {world.ConWX(leftX), world.ConWY(middleY)}, 1).name(),
                  LayerPreviewTransparentColor.name());
    }

    // The four rows at a cell of 140 pixels, left to right.
    std::vector<QImage> rows;
    for (int row = 0; row < 4; ++row)
        rows.push_back(rowPicture(row, 140));
    QImage strip(rows[0].width() * 4, 140, QImage::Format_RGB32);
    strip.fill(Qt::white);
    {
        QPainter painter(&strip);
        for (int row = 0; row < 4; ++row)
            painter.drawImage(row * rows[0].width(), 0, rows[row]);
    }
    DemoPicture::SaveScreenshot(strip, QStringLiteral("layer-preview-demo-1"));
    EXPECT_PICTURE(
        strip, QStringLiteral(QUARVO_TESTDATA "/pictures"), QStringLiteral("layer-preview-demo-1"),
        PictureTest::kShapeTolerance,
        QStringLiteral("LayerPreviewGraphic.EachDemoLayerFillsTheColumnInItsSoilsColour: the "
                       "pictures of Demo 1's four layers as TQuarvoLayerPreviewGraphic::CreateBitmap "
                       "draws them for a preview cell of 140 pixels (screen, preview language 0), "
                       "left to right"));
}

}  // namespace
