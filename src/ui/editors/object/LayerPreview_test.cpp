/*
 * Drives the layer preview grid with a fake drawing graphic and compares rows, texts, pixels and
 * focus reports with what a small S3SCHDAT table must give. The fixture writes eight text lines
 * into the table, seven main layers and one component, installs a maker for the fake graphic and
 * builds the grid on the object. The tests load rows through ShowTableData, then read them back
 * from the data source or paint the viewport into an image. The fake logs its calls into the
 * fixture, which tells which rows were drawn and at what page height.
 */
#include "ui/editors/object/LayerPreview.h"

#include "data/tables/records/TY_Record.h"
#include "ui/editors/object/LayerTextTestSupport.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

using namespace LayerTextTest;

namespace {

// Draws a red bar on the transparent colour and describes a layer by its
// converted bottom; records what it was asked.
class FakePreviewGraphic : public ILayerPreviewGraphic {
public:
    // Pages and Rows grow by one entry per call, so equal indexes belong to the same row only
    // while the grid sets the page height once for each row it changes to.
    struct TLog {
        QList<qint32> Pages;
        QList<int> Rows;
        int Descriptions = 0;
    };
    // Keeps a reference, so the log must outlive the graphic; the fixture declares Log before Grid
    // and resets the grid in TearDown.
    explicit FakePreviewGraphic(TLog& Log) : FLog(Log) {}
    void LayerPreview_Prepare() override {}
    bool LayerPreview_Init(TYClass_QuarvoObject*, const QString&, qint32) override { return true; }
    QString LayerPreview_GetMacro(qint32) const override { return QStringLiteral("$BOTTOM$"); }
    void SetPageSizeY(qint32 Height) override
    {
        FPage = Height;
        FLog.Pages << Height;
    }
    qint32 PageSizeY() const override { return FPage; }
    void LayerPreview_Change(TYClass_QuarvoObject*, const QString&, qint32, int Row,
                             const TYClass_UGL_Layers*, const QString&) override
    {
        FLog.Rows << Row;
    }
    std::unique_ptr<QImage> CreateBitmap(int Height) override
    {
        // Sixty pixels wide with the bar on columns 20 to 39: column 30 samples the bar and column
        // 5 the transparent colour.
        auto image = std::make_unique<QImage>(60, Height, QImage::Format_RGB32);
        image->fill(LayerPreviewTransparentColor);
        for (int y = 0; y < Height; ++y)
            for (int x = 20; x < 40; ++x)
                image->setPixelColor(x, y, Qt::red);
        return image;
    }
    QString CalculateRecordMacro(TYClass_QuarvoObject&, const QString& Macro, const TYClass_Record& Record,
                                 const TYClass_Table& Table, const QString&, qint32) override
    {
        ++FLog.Descriptions;
        // The blanks at both ends must be gone in the data source: a bottom of 4 returns "
        // $BOTTOM$ 4 " here, while the row test expects "$BOTTOM$ 4".
        return QStringLiteral(" %1 %2 ").arg(
            Macro, Record.GetValue(Table.FindFieldIndex(QStringLiteral("DEPTHTO"))));
    }

private:
    TLog& FLog;
    qint32 FPage = 0;
};

// Grid rows and table records are numbered differently here: the component is record 1 and has no
// row, so row 0 is record 0 and a later row n is record n + 1, as row 4 is record 5.
class LayerPreviewTest : public LayerTextFixture {
protected:
    void SetUp() override
    {
        LayerTextFixture::SetUp();
        QuarvoPtr<TYClass_TableStructure> main = TY_Quarvo::CreateRoot<TYClass_TableStructure>();
        QuarvoPtr<TYClass_TableStructure> sub = TY_Quarvo::CreateRoot<TYClass_TableStructure>();
        QStringList none;
        QList<TYClass_Record*> records;
        bool components = false;
        // Fills the main and component layouts that the update below takes; the other outputs go
        // unused.
        Object->LAYERS_CreateFullTextEditor(QStringLiteral("S3SCHDAT"), none, records, QLatin1Char('.'),
                                            components, main.get(), sub.get());
        Object->LAYERS_UpdateFullTextComponents(
            QStringLiteral("S3SCHDAT"), *main, *sub,
            {"2/mS", "  >0-1/fS/B", "4/fS", "6/mS", "8/mS", "10/fS", "12/mS", "14/mS"}, {}, nullptr);
        // The maker captures the fixture, so TearDown has to replace it with an empty one; left in
        // place it would point at a destroyed fixture in the next test.
        SetLayerPreviewGraphicMaker([this] { return std::make_unique<FakePreviewGraphic>(Log); });
        Grid = std::make_unique<TLayerPreviewCxGrid>();
        Grid->resize(300, 300);
        Grid->show();
        Grid->InitializeGraphic(Object.get(), QStringLiteral("S3SCHDAT"));
    }
    void TearDown() override
    {
        Grid.reset();
        SetLayerPreviewGraphicMaker({});
        LayerTextFixture::TearDown();
    }
    void Show() { Grid->ShowTableData(Object.get(), QStringLiteral("S3SCHDAT"), Record(0)); }
    TYClass_Record* Record(int Row) { return Table("S3SCHDAT")->GetRecord(Row); }
    // Rendering runs the paint code at once, without the event loop; some tests call this only for
    // what painting logs or counts.
    QImage Picture()
    {
        QImage image(Grid->viewport()->size(), QImage::Format_RGB32);
        Grid->viewport()->render(&image);
        return image;
    }

    FakePreviewGraphic::TLog Log;
    std::unique_ptr<TLayerPreviewCxGrid> Grid;
};

TEST_F(LayerPreviewTest, RowsAreTheMainLayersWithDepthAndDescription)
{
    Show();
    TLayerPreviewCxDataSource* s = Grid->DataSource();
    ASSERT_EQ(s->rowCount(), 7);
    EXPECT_EQ(s->RowHandle(1), Record(2));
    EXPECT_EQ(s->index(1, 0).data().toString(), QStringLiteral("4"));
    EXPECT_EQ(s->index(1, 2).data().toString(), QStringLiteral("$BOTTOM$ 4"));
    // The picture column has no display text; its content comes from painting.
    EXPECT_EQ(s->index(1, 1).data(), QVariant());
    // The model holds no copy: a changed table shows at once after a reload.
    Record(2)->SetValue(Table("S3SCHDAT")->FindFieldIndex(QStringLiteral("DEPTHTO")), QStringLiteral("5"));
    s->Reload();
    EXPECT_EQ(s->index(1, 0).data().toString(), QStringLiteral("5"));
    EXPECT_EQ(s->index(1, 2).data().toString(), QStringLiteral("$BOTTOM$ 5"));
}

// Two pictures after one Show share a single converted copy. A second Show counts as a table
// change even though no value differs, so the count goes to 2.
TEST_F(LayerPreviewTest, TheConvertedCopyIsMadeOncePerTableChange)
{
    Show();
    Picture();
    Picture();
    EXPECT_EQ(Grid->DataSource()->ConvertedCopies(), 1);
    EXPECT_GT(Log.Descriptions, 2);
    Show();
    Picture();
    EXPECT_EQ(Grid->DataSource()->ConvertedCopies(), 2);
    // The old way gives the same texts.
    EXPECT_EQ(Grid->DataSource()->DescriptionFromFreshCopy(3),
              Grid->DataSource()->index(3, 2).data().toString());
}

// Rows of 50 and 70 give the same page, so small rows meet a lower limit; 140 is twice 70 and its
// page of 404 twice 202.
TEST_F(LayerPreviewTest, PageHeightFollowsTheRowHeight)
{
    EXPECT_EQ(LayerPreviewPageHeight(50), 202);
    EXPECT_EQ(LayerPreviewPageHeight(70), 202);
    EXPECT_EQ(LayerPreviewPageHeight(140), 404);
    Show();
    Grid->verticalHeader()->resizeSection(0, 50);
    Grid->verticalHeader()->resizeSection(1, 140);
    // Emptied after the resizing, so that entry 0 is the first row drawn by the Picture call
    // below.
    Log.Pages.clear();
    Log.Rows.clear();
    Picture();
    ASSERT_GE(Log.Rows.size(), 2);
    EXPECT_EQ(Log.Rows.at(0), 0);
    EXPECT_EQ(Log.Pages.at(0), 202);
    EXPECT_EQ(Log.Rows.at(1), 1);
    EXPECT_EQ(Log.Pages.at(1), 404);
}

TEST_F(LayerPreviewTest, TheFocusedRowIsDrawnBoldOnItsColourAndThePictureTransparent)
{
    Show();
    const QImage image = Picture();
    const QRect focused = Grid->visualRect(Grid->DataSource()->index(0, 2));
    // Row 0 has the focus because Show passes Record(0). The sample lies near the cell's top right
    // corner, a spot the text must leave free.
    EXPECT_EQ(image.pixelColor(focused.right() - 3, focused.top() + 3), QColor(216, 220, 237));
    const QRect other = Grid->visualRect(Grid->DataSource()->index(1, 2));
    EXPECT_EQ(image.pixelColor(other.right() - 3, other.top() + 3), QColor(Qt::white));
    const QRect picture = Grid->visualRect(Grid->DataSource()->index(1, 1));
    EXPECT_EQ(image.pixelColor(picture.left() + 30, picture.center().y()), QColor(Qt::red));
    // The transparent colour leaves the row's background.
    EXPECT_EQ(image.pixelColor(picture.left() + 5, picture.center().y()), QColor(Qt::white));
}

// The seven rows must be taller than the viewport, or the scroll bar would have no range and stay
// at 0. An angle delta of 120 is one wheel notch in Qt.
TEST_F(LayerPreviewTest, WheelScrollsOneLinePerNotchAndKeepsTheFocus)
{
    Show();
    Grid->verticalScrollBar()->setValue(0);
    const QPoint at = Grid->viewport()->rect().center();
    QWheelEvent down(at, Grid->viewport()->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                     Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(Grid->viewport(), &down);
    EXPECT_EQ(Grid->verticalScrollBar()->value(), 1);
    EXPECT_EQ(Grid->currentIndex().row(), 0);
    QWheelEvent up(at, Grid->viewport()->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton,
                   Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(Grid->viewport(), &up);
    EXPECT_EQ(Grid->verticalScrollBar()->value(), 0);
}

TEST_F(LayerPreviewTest, FocusReportsNewRowsOnceAndTheHostMayRefuse)
{
    QList<TY_Quarvo*> reported;
    // Set before Show, because loading the rows already reports the first focus.
    Grid->OnFocusedClassChanged = [&](QObject*, TY_Quarvo* C) { reported << C; };
    Show();
    ASSERT_EQ(reported.size(), 1);
    EXPECT_EQ(reported.at(0), Record(0));
    // A component focuses its main layer's row, which was reported already.
    Grid->SetFocusedRecord(Record(1));
    EXPECT_EQ(Grid->currentIndex().row(), 0);
    EXPECT_EQ(reported.size(), 1);
    Grid->SetFocusedRecord(Record(3));
    EXPECT_EQ(Grid->FocusedRecord(), Record(3));
    EXPECT_EQ(reported.size(), 2);

    bool allow = false;
    TY_Quarvo* asked = nullptr;
    Grid->OnCanFocusClass = [&](QObject*, TY_Quarvo* C, bool& Allow) {
        asked = C;
        Allow = allow;
    };
    // The one rectangle serves both clicks, so the refused click must not scroll the view.
    const QRect row4 = Grid->visualRect(Grid->DataSource()->index(4, 0));
    QTest::mouseClick(Grid->viewport(), Qt::LeftButton, {}, row4.center());
    // The host is asked about the record that would lose the focus, Record(3) on row 2, not about
    // the clicked Record(5).
    EXPECT_EQ(asked, Record(3));
    EXPECT_EQ(Grid->currentIndex().row(), 2);
    allow = true;
    QTest::mouseClick(Grid->viewport(), Qt::LeftButton, {}, row4.center());
    EXPECT_EQ(Grid->currentIndex().row(), 4);
    EXPECT_EQ(reported.last(), Record(5));
}

TEST_F(LayerPreviewTest, WithoutTableOrLayoutTheGridShowsWhatItHas)
{
    int reports = 0;
    Grid->OnFocusedClassChanged = [&](QObject*, TY_Quarvo*) { ++reports; };
    Grid->ShowTableData(Object.get(), QStringLiteral("NOSUCH"), Record(0));
    EXPECT_EQ(Grid->DataSource()->rowCount(), 0);
    Picture();
    EXPECT_EQ(reports, 0);
    // Without a layout: depths and texts beside an empty picture column.
    SetLayerPreviewGraphicMaker({});
    TLayerPreviewCxGrid plain;
    plain.resize(300, 300);
    plain.InitializeGraphic(Object.get(), QStringLiteral("S3SCHDAT"));
    plain.ShowTableData(Object.get(), QStringLiteral("S3SCHDAT"), Record(0));
    EXPECT_EQ(plain.DataSource()->rowCount(), 7);
    EXPECT_EQ(plain.DataSource()->index(2, 0).data().toString(), QStringLiteral("6"));
    EXPECT_EQ(plain.QuarvoGraphic(), nullptr);
    // The pixels are not examined; painting only has to get through while there is no graphic.
    QImage image(plain.viewport()->size(), QImage::Format_RGB32);
    plain.viewport()->render(&image);
}

}  // namespace
