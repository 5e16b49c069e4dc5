// The layer export dialog on a layer of three points, a line and a polygon
// (two points and the polygon selected): the preview follows the objects,
// the geometry type (shapefiles only) and the code; Save is offered only for
// something to write to a place that can take it, writes the preview in the
// chosen system and reports the count; the dialog ends while a preview task
// runs without harm.
#include "ui/maps/DlgRUZAExportManager.h"

#include "core/testsupport/CoreTestSupport.h"
#include "gis/kernel/TGisLayer.h"
#include "gis/kernel/TGisLayerFactory.h"
#include "ui/maps/TGisMapView.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include <ogr_feature.h>
#include <ogr_geometry.h>

#include <gtest/gtest.h>

namespace {

// The features are added in the order three points, line, polygon, and the tests count on it:
// indexes 0, 2 and 4 select two points and the polygon.
std::unique_ptr<TGisVectorLayer> DialogMixedLayer()
{
    auto layer = std::make_unique<TGisVectorLayer>(QStringLiteral("mixed"));
    layer->SetEPSG(25832);
    // An easting of 500000 lies on the central meridian of this system, 9 degrees east, which the
    // check after reading the file back uses.
    for (int i = 0; i < 3; ++i)
        layer->AddPoint(500000 + 100 * i, 5700000);
    auto line = std::make_unique<OGRLineString>();
    line->addPoint(500000, 5700500);
    line->addPoint(500200, 5700500);
    std::unique_ptr<OGRFeature> arc = layer->NewFeature();
    // SetGeometryDirectly and addRingDirectly take ownership, hence the release calls.
    arc->SetGeometryDirectly(line.release());
    layer->AddFeature(std::move(arc));
    auto ring = std::make_unique<OGRLinearRing>();
    // The first corner is repeated at the end to close the ring, which makes a triangle.
    for (auto [x, y] : {std::pair{500000, 5701000}, {500100, 5701000}, {500100, 5701100}, {500000, 5701000}})
        ring->addPoint(x, y);
    auto polygon = std::make_unique<OGRPolygon>();
    polygon->addRingDirectly(ring.release());
    std::unique_ptr<OGRFeature> area = layer->NewFeature();
    area->SetGeometryDirectly(polygon.release());
    layer->AddFeature(std::move(area));
    const std::vector<qint64> uids = layer->UIDs();
    for (const size_t i : {0u, 2u, 4u})
        layer->SetSelected(uids[i], true);
    return layer;
}

class ExportDialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Dir.isValid());
        texts.Set(1043, QStringLiteral("Executed successfully"));
        Source = DialogMixedLayer();
        View.resize(300, 300);
        View.SetEPSG(25832);
        // This extent encloses all five objects.
        View.SetExtent(QRectF(QPointF(499900, 5699900), QPointF(500300, 5701200)));
    }
    // Waiting takes the result over without an event loop. The value -1 means no preview layer at
    // all, as distinct from 0 for an empty one.
    int PreviewCount(TDlgRUZAExportManager& Dialog)
    {
        Dialog.WaitForPreview();
        return Dialog.PreviewLayer() ? Dialog.PreviewLayer()->FeatureCount() : -1;
    }
    TestResourceTable texts;
    QTemporaryDir Dir;
    std::unique_ptr<TGisVectorLayer> Source;
    TGisMapView View;
};

TEST_F(ExportDialog, ThePreviewFollowsTheOptionsAndSaveWritesItInTheChosenSystem)
{
    TDlgRUZAExportManager dialog;
    dialog.SetVectorSource(Source.get(), &View, 25832, Dir.filePath(QStringLiteral("out.gml")));
    EXPECT_EQ(PreviewCount(dialog), 5);
    // The dialog is never shown, so isVisible would be false either way; isHidden reports the
    // explicit setting.
    EXPECT_TRUE(dialog.Group_GeometrieType->isHidden());
    EXPECT_TRUE(dialog.TBtn_Save->isEnabled());
    dialog.RB_Selected->click();
    // Not a shapefile yet, so the selected points and polygon count together: 2 + 1 = 3.
    EXPECT_EQ(PreviewCount(dialog), 3);

    // The change of file kind alone rebuilds the preview, now limited to points, the type checked
    // from the start.
    dialog.BtnEdit_SaveFileName->setText(Dir.filePath(QStringLiteral("out.shp")));
    EXPECT_FALSE(dialog.Group_GeometrieType->isHidden());
    EXPECT_EQ(PreviewCount(dialog), 2);  // the selected points
    dialog.RB_Polygons->click();
    EXPECT_EQ(PreviewCount(dialog), 1);
    // The line is not selected, so all objects must be chosen before arcs can give 1.
    dialog.RB_All->click();
    dialog.RB_Arcs->click();
    EXPECT_EQ(PreviewCount(dialog), 1);

    // The map's view on the lowest row only.
    View.SetExtent(QRectF(QPointF(499950, 5699950), QPointF(500250, 5700050)));
    dialog.RB_Points->click();
    dialog.RB_VisibleExtent->click();
    EXPECT_EQ(PreviewCount(dialog), 3);

    dialog.BtnEdit_EPSG->setText(QStringLiteral("4326"));
    ASSERT_EQ(PreviewCount(dialog), 3);
    // The preview itself is already in the target system, so the save has nothing left to convert.
    EXPECT_EQ(dialog.PreviewLayer()->EPSG(), 4326);
    ASSERT_TRUE(dialog.Save());
    EXPECT_EQ(dialog.LB_Status->text(), QStringLiteral("Executed successfully (3)"));
    const auto back = TGisLayerFactory::OpenVector(Dir.filePath(QStringLiteral("out.shp")));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->FeatureCount(), 3);
    EXPECT_EQ(back->EPSG(), 4326);
    const OGRPoint* first = back->Feature(back->UIDs().front())->GetGeometryRef()->toPoint();
    // The x value is the longitude; the first point sits on the meridian of 9 degrees.
    EXPECT_NEAR(first->getX(), 9.0, 0.01);
}

TEST_F(ExportDialog, NothingToWriteAnUnknownCodeOrNoPlaceLeavesSaveOff)
{
    TDlgRUZAExportManager dialog;
    dialog.SetVectorSource(Source.get(), &View, 25832, Dir.filePath(QStringLiteral("out.json")));
    EXPECT_EQ(PreviewCount(dialog), 5);
    EXPECT_TRUE(dialog.TBtn_Save->isEnabled());
    // One code that is not registered, one that is no number and an empty field; each makes
    // DisplayEPSG return 0.
    for (const char* code : {"99999", "x", ""}) {
        SCOPED_TRACE(code);
        dialog.BtnEdit_EPSG->setText(QString::fromLatin1(code));
        dialog.WaitForPreview();
        EXPECT_FALSE(dialog.TBtn_Save->isEnabled());
        // Called directly, past the disabled button, Save still has to refuse.
        EXPECT_FALSE(dialog.Save());
    }
    dialog.BtnEdit_EPSG->setText(QStringLiteral("25832"));
    // The code is valid again, so the folder that does not exist is what keeps Save off.
    dialog.BtnEdit_SaveFileName->setText(Dir.filePath(QStringLiteral("missing/out.json")));
    dialog.WaitForPreview();
    EXPECT_FALSE(dialog.TBtn_Save->isEnabled());
    dialog.BtnEdit_SaveFileName->setText(Dir.filePath(QStringLiteral("out.json")));
    // The selection is cleared before the click because the click takes the snapshot. The result
    // is an empty layer, count 0 and not -1.
    Source->ClearSelection();
    dialog.RB_Selected->click();
    EXPECT_EQ(PreviewCount(dialog), 0);
    EXPECT_FALSE(dialog.TBtn_Save->isEnabled());
    EXPECT_FALSE(dialog.Save());
    // None of the refused saves may have left a file behind.
    EXPECT_TRUE(QDir(Dir.path()).entryList(QDir::Files).isEmpty());
}

// The dialog is destroyed directly after its task was started, with no event loop in between, so
// the destructor has to wait for the task. Repeating it varies how far the task has come.
TEST_F(ExportDialog, TheDialogEndsWhileItsPreviewIsBuilt)
{
    for (int i = 0; i < 5; ++i) {
        auto dialog = std::make_unique<TDlgRUZAExportManager>();
        dialog->SetVectorSource(Source.get(), &View, 4326, Dir.filePath(QStringLiteral("a.gml")));
        dialog.reset();
    }
    Source.reset();  // the task worked on its own copy
    SUCCEED();
}

}  // namespace
