// The thumbnail grid of a folder of twelve layouts, as the quick view shows
// it once its loaders are done: each thumbnail in a cell of four columns
// and three rows with the layout's name below. The picture is left in the
// build tree's screenshots/qv-thumbnails.png (or QUARVO_SCREENSHOTS).
#include "graphics/quickview/QVLayoutsTestFixture_test.h"

#include <QPainter>

namespace {

class PicturesQVThumbnails : public QVLayoutsTest {};

TEST_F(PicturesQVThumbnails, TheGridOfAFolderOfTwelveLayouts)
{
    for (int i = 0; i < 12; ++i)
        WriteLayout(QStringLiteral("LAYOUTS/L%1.YLO").arg(i, 2, 10, QLatin1Char('0')),
                    QStringLiteral("Layout %1").arg(i + 1), 1 + i % 4);
    const QList<TYClass_QVLayout*> layouts = LayoutsOf(*NewTree().AddFolder(LayoutsFolder()));
    ASSERT_EQ(layouts.size(), 12);
    for (TYClass_QVLayout* layout : layouts)
        layout->ExecuteGraphicLoader(layout);
    ASSERT_TRUE(ServeUntil([&] {
        return std::all_of(layouts.begin(), layouts.end(), [](auto* l) { return l->GGraphicCalculated; });
    }));

    constexpr int kCellW = 260, kCellH = 240, kColumns = 4;
    QImage grid(kColumns * kCellW, 3 * kCellH, QImage::Format_RGB32);
    grid.fill(Qt::white);
    QPainter painter(&grid);
    for (int i = 0; i < layouts.size(); ++i) {
        const QImage thumb = layouts[i]->ThumbNeeded();
        ASSERT_FALSE(thumb.isNull()) << i;
        const QRect cell((i % kColumns) * kCellW, (i / kColumns) * kCellH, kCellW, kCellH);
        const QPoint at(cell.left() + (kCellW - thumb.width()) / 2, cell.top() + 8);
        painter.drawImage(at, thumb);
        painter.setPen(Qt::black);
        painter.drawText(QRect(cell.left(), cell.bottom() - 24, kCellW, 20), Qt::AlignCenter,
                         layouts[i]->GetUserClassName());
    }
    painter.end();
    // Every cell shows something drawn: a pixel darker than the paper.
    for (int i = 0; i < 12; ++i) {
        const QRect cell((i % kColumns) * kCellW, (i / kColumns) * kCellH, kCellW, kCellH - 30);
        bool drawn = false;
        for (int y = cell.top(); y < cell.bottom() && !drawn; y += 2)
            for (int x = cell.left(); x < cell.right() && !drawn; x += 2)
                drawn = qGray(grid.pixel(x, y)) < 200;
        EXPECT_TRUE(drawn) << "cell " << i;
    }
    QString folder = qEnvironmentVariable("QUARVO_SCREENSHOTS");
    if (folder.isEmpty()) folder = QStringLiteral(QUARVO_BUILD_SCREENSHOTS);
    QDir().mkpath(folder);
    EXPECT_TRUE(grid.save(QDir(folder).filePath(QStringLiteral("qv-thumbnails.png"))));
}

}  // namespace
