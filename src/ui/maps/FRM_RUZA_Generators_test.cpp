/*
 * Tests the generator frames against real model objects, then the generator window that hosts
 * them. The frame tests share one pattern: create the object, hand it to the frame with a
 * recording host, call SetupEdits(), change a widget, and compare the object and the posted change
 * codes. The window tests work on demo wells computed here and need pending events delivered by
 * hand, since no event loop runs. One further test draws a picture and is skipped in ordinary
 * runs.
 */
#include "ui/maps/FRM_RUZA_Generators.h"

#include "core/TY_ClassIDTable.h"
#include "core/TY_Resources.h"
#include "core/testsupport/CoreTestSupport.h"
#include "gis/kernel/TGisRasterLayer.h"
#include "gis/maps/MapsTestFixture.h"
#include "gis/maps/Quarvo_MapClasses.h"
#include "gis/maps/TYClass_RUZA_GridGenerators.h"
#include "gis/maps/TYClass_RUZA_Interpolation.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/controls/testsupport/WidgetTestSupport.h"
#include "ui/framework/edits/TQuarvoComboBox.h"
#include "ui/framework/frames/testsupport/FrameTestModel.h"
#include "ui/maps/DLG_RUZAGenerator.h"
#include "ui/maps/TGisMapView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Gives each test its own class registry and event recorder. The registry is declared first, so it
// is constructed before the recording host and destroyed after it; SetUp() registers the map
// classes once both exist.
class GeneratorFrames : public ::testing::Test {
protected:
    void SetUp() override { MapsTest::RegisterMapClasses(); }
    // Returns the change codes recorded since the last call, in order, and empties the record
    // through Flush(). Other kinds of event are dropped. Calling it therefore also resets the
    // record: an assertion on Codes() starts a new interval for the next one.
    std::vector<quint16> Codes()
    {
        std::vector<quint16> codes;
        for (const RecordedFrameEvent& e : Host.Target.Flush())
            if (e.Kind == yfn_PropertyChange) codes.push_back(e.Code);
        return codes;
    }
    ScopedClassRegistry registry;
    RecordingFrameHost Host;
};

// Groundwater levels (to the centimetre) of 60 wells in EPSG:25832 over
// 1.2 x 0.8 km: a tilted surface with a dip, the demo project's size.
std::unique_ptr<TGisVectorLayer> FrameDemoWells()
{
    // The result is the same in every run, with nothing random in it. GWLEVEL is its only field,
    // which the count of one in the field list test relies on.
    auto layer = std::make_unique<TGisVectorLayer>(QStringLiteral("wells"));
    layer->SetEPSG(25832);
    const int level = layer->AddField(QStringLiteral("GWLEVEL"), OFTReal);
    for (int n = 0; n < 60; ++n) {
        // Spread evenly without a pattern (the plastic number's sequence).
        const double x = 500000 + 1200 * std::fmod(0.5 + n * 0.7548776662, 1.0);
        // The fractional part runs through the area: n = 0 gives 0.5 for both axes, the middle at
        // (500600, 5700400), and n = 1 gives x = 500000 + 1200 * 0.2549, about 500306.
        const double y = 5700000 + 800 * std::fmod(0.5 + n * 0.5698402910, 1.0);
        const double dx = x - 500700, dy = y - 5700350;
        // A plane falling to the east and rising to the north, less a bell-shaped dip 6 deep
        // around (500700, 5700350). At the centre of the dip this gives 112 - 4.2 + 1.4 - 6 =
        // 103.2.
        const double z = 112 - 0.006 * (x - 500000) + 0.004 * (y - 5700000) -
                         6 * std::exp(-(dx * dx + dy * dy) / (2 * 180.0 * 180.0));
        layer->Feature(layer->AddPoint(x, y))->SetField(level, std::round(z * 100) / 100);
    }
    return layer;
}

}  // namespace

TEST_F(GeneratorFrames, InterpolationFrameWritesTypeAndField)
{
    MapsTest::TMapWithLayer map = MapsTest::MakeMapWithLayer(FrameDemoWells());
    QuarvoPtr<TYClass_RUZA_Interpolation> object = TY_Quarvo::CreateRoot<TYClass_RUZA_Interpolation>();
    // Gives the object the layer whose fields the frame will offer. The layer and the field name
    // are both set before SetupEdits(), which reads them.
    object->MapPreview_InitByLayer(map.Layer);
    object->SetNumericFieldName(QStringLiteral("GWLEVEL"));
    TYFRM_RUZA_Interpolation frame;
    frame.SetPropertyClassObject(object.get(), &Host);
    // Must follow SetPropertyClassObject(): FillEdits returns without an object.
    frame.SetupEdits();
    EXPECT_EQ(frame.LB_InterpolationType->text(), GetResString(5736) + QLatin1Char(':'));
    EXPECT_EQ(frame.CB_InterpolationType->SelectedEnumerationItem(), eit_IDW);
    EXPECT_EQ(frame.CB_InterpolationField->count(), 1);
    EXPECT_EQ(frame.CB_InterpolationField->currentText(), QStringLiteral("GWLEVEL"));
    EXPECT_TRUE(Codes().empty()) << "loading writes nothing back";

    // Outside setup a selection made by code runs the same slot as one made by the user.
    frame.CB_InterpolationType->SelectEnumerationItem(eit_Kriging);
    EXPECT_EQ(object->InterpolationType(), eit_Kriging);
    EXPECT_EQ(Codes(), std::vector<quint16>{GeneratorParametersChange});
    frame.CB_InterpolationField->setEditText(QStringLiteral("NOx"));
    EXPECT_EQ(object->NumericFieldName(), QStringLiteral("NOx"));
    // Looks at the last code only; the call to Codes() above has already taken out the one for the
    // type.
    EXPECT_EQ(Codes().back(), GeneratorSourcesChange);
}

TEST_F(GeneratorFrames, WorkExtentFrameShowsOnlyTheOfferedTypes)
{
    QuarvoPtr<TYClass_RUZA_GeneratorWorkExtent> object =
        TY_Quarvo::CreateRoot<TYClass_RUZA_GeneratorWorkExtent>();
    TYFRM_RUZA_GeneratorWorkExtent frame;
    frame.SetPropertyClassObject(object.get(), &Host);
    frame.SetupEdits();
    // Shows that a new object starts with the current view as its border type.
    EXPECT_TRUE(frame.RB_currentView->isChecked());
    // The frame itself is never shown, so isVisible() would be false for the button; isVisibleTo()
    // asks whether it would appear along with the frame.
    EXPECT_TRUE(frame.RB_inputLayerExtent->isVisibleTo(&frame));
    // click() sends the clicked signal that the frame listens to; setChecked() would not reach
    // Clicked().
    frame.RB_inputLayerExtent->click();
    EXPECT_EQ(object->BorderType(), wet_inputExtent);
    EXPECT_EQ(Codes(), std::vector<quint16>{GeneratorSourcesChange});

    // Set on the object, not through the frame, so the frame knows nothing of it until the next
    // SetupEdits(). The option value 1 leaves the whole map as the only type on offer.
    object->SetBorderType(wet_wholeMap);
    object->SetPossibleOptions(1);
    frame.SetupEdits();
    EXPECT_TRUE(frame.RB_wholeMap->isVisibleTo(&frame));
    EXPECT_FALSE(frame.RB_currentView->isVisibleTo(&frame));
    EXPECT_FALSE(frame.RB_inputLayerExtent->isVisibleTo(&frame));
    EXPECT_TRUE(frame.RB_wholeMap->isChecked());
    // The checked button has changed, yet loading posts no code.
    EXPECT_TRUE(Codes().empty());
}

TEST_F(GeneratorFrames, KrigingAndIDWFramesWriteWithoutCodes)
{
    QuarvoPtr<TYClass_RUZA_Interpolation> object = TY_Quarvo::CreateRoot<TYClass_RUZA_Interpolation>();
    TYFRM_RUZA_InterpolKriging kriging;
    // The kriging and inverse-distance settings are parts of the interpolation object, which must
    // outlive both frames.
    kriging.SetPropertyClassObject(object->RUZA_InterpolKriging(), &Host);
    kriging.SetupEdits();
    const QLabel* pictures[] = {kriging.Img_Exponential, kriging.Img_Gaussian, kriging.Img_Spherical,
                                kriging.Img_Circular, kriging.Img_Linear};
    // No picture is expected because a new object starts with the power law, the one model without
    // a picture.
    for (const QLabel* picture : pictures)
        EXPECT_FALSE(picture->isVisibleTo(&kriging)) << "power law has no picture";
    kriging.CB_SemivarianceModel->SelectEnumerationItem(sv_Spherical);
    EXPECT_EQ(object->RUZA_InterpolKriging()->Semivariance(), sv_Spherical);
    // Compares each picture with the expected one, so a second picture left visible would fail as
    // well.
    for (const QLabel* picture : pictures)
        EXPECT_EQ(picture->isVisibleTo(&kriging), picture == kriging.Img_Spherical);

    TYFRM_RUZA_InterpolIDW idw;
    idw.SetPropertyClassObject(object->RUZA_InterpolIDW(), &Host);
    idw.SetupEdits();
    EXPECT_EQ(idw.Edit_Exponent->value(), 3.0);
    idw.Edit_Exponent->setValue(2.5);
    EXPECT_EQ(object->RUZA_InterpolIDW()->Exponent(), 2.5);
    // Covers both frames, since they report to the same host and nothing has flushed it in
    // between.
    EXPECT_TRUE(Codes().empty());
}

TEST_F(GeneratorFrames, ContourFrameShowsLevelsWithTheDecimals)
{
    QuarvoPtr<TYClass_RUZA_ContourLine> object = TY_Quarvo::CreateRoot<TYClass_RUZA_ContourLine>();
    // Both values have more digits than a display with 0 decimals can show, so storing a rounded
    // display value would be noticed below.
    object->SetBase(15.375);
    object->SetInterval(2.25);
    TYFRM_RUZA_ContourLine frame;
    frame.SetPropertyClassObject(object.get(), &Host);
    frame.SetupEdits();
    EXPECT_EQ(frame.SpinEdit_ContourBase->decimals(), 2);
    EXPECT_EQ(frame.SpinEdit_Decimals->maximum(), 8);
    EXPECT_TRUE(frame.Edit_AttributeField->isEnabled());
    EXPECT_EQ(frame.Edit_AttributeField->text(), QStringLiteral("LINEVALUE"));

    // Rounds both spin boxes, which then send valueChanged themselves. The checks that follow
    // prove that those signals neither store the rounded numbers nor post extra codes: one change
    // of the decimals gives exactly one code.
    frame.SpinEdit_Decimals->setValue(0);
    EXPECT_EQ(frame.SpinEdit_ContourBase->decimals(), 0);
    EXPECT_EQ(frame.SpinEdit_ContourInterval->text(), QStringLiteral("2"));
    EXPECT_EQ(object->Base(), 15.375) << "the stored values keep their precision";
    EXPECT_EQ(object->Interval(), 2.25);
    EXPECT_EQ(Codes(), std::vector<quint16>{GeneratorParametersChange});

    // A direct edit of the base does replace the stored 15.375; only redrawing with other decimals
    // must leave it alone.
    frame.SpinEdit_ContourBase->setValue(12);
    EXPECT_EQ(object->Base(), 12.0);
    EXPECT_TRUE(Codes().empty()) << "the base posts no code";
    // The box was checked by loading, as the enabled edit above shows, so this is a real change
    // and toggled is sent.
    frame.Cbx_StoreLineValues->setChecked(false);
    EXPECT_FALSE(object->UseAttributeField());
    EXPECT_FALSE(frame.Edit_AttributeField->isEnabled());
    EXPECT_EQ(Codes(), std::vector<quint16>{GeneratorParametersChange});
}

TEST_F(GeneratorFrames, ClippingFrameIgnoresTheSameNameInOtherCase)
{
    QTemporaryDir dir;
    MapsTest::TMapWithLayer map = MapsTest::MakeMapWithLayer(FrameDemoWells());
    QuarvoPtr<TYClass_RUZA_Clipping> object = TY_Quarvo::CreateRoot<TYClass_RUZA_Clipping>();
    object->SetPolygonLayerName(QStringLiteral("areas"));
    TYFRM_RUZA_Clipping frame;
    frame.SetPropertyClassObject(object.get(), &Host);
    frame.SetupEdits();
    // The names are put into the box after loading, outside setup, so that selecting them runs the
    // slot as a user's choice would.
    frame.CB_LayerNames->addItem(QStringLiteral("AREAS"));
    frame.CB_LayerNames->setCurrentIndex(frame.CB_LayerNames->count() - 1);
    EXPECT_EQ(object->PolygonLayerName(), QStringLiteral("areas"));
    EXPECT_TRUE(Codes().empty());
    // The counterpart: a name that differs by more than case is stored and posts one code.
    frame.CB_LayerNames->addItem(QStringLiteral("Parcels"));
    frame.CB_LayerNames->setCurrentIndex(frame.CB_LayerNames->count() - 1);
    EXPECT_EQ(object->PolygonLayerName(), QStringLiteral("Parcels"));
    EXPECT_EQ(Codes(), std::vector<quint16>{GeneratorSourcesChange});
}

// The host over the demo wells: the frames of the generator, its method and
// its work extent; a field change reloads the sources; a run fills the
// preview and enables saving.
TEST_F(GeneratorFrames, HostRunsTheInterpolationAndSavesTheGrid)
{
    MapsTest::TMapWithLayer map = MapsTest::MakeMapWithLayer(FrameDemoWells());
    DLG_RUZAGenerator host(TY_Quarvo::CreateRoot<TYClass_RUZA_Interpolation>());
    auto* generator = static_cast<TYClass_RUZA_Interpolation*>(host.Generator());
    host.InitByLayer(map.Layer);
    ASSERT_EQ(host.Frames().size(), 3u);
    // No field has been chosen yet, so there is nothing to run and the status text says why.
    EXPECT_FALSE(host.Btn_Execute->isEnabled());
    EXPECT_EQ(host.StatusText(), GetResString(10295));

    auto* frame = static_cast<TYFRM_RUZA_Interpolation*>(host.Frames().front());
    frame->CB_InterpolationField->setEditText(QStringLiteral("GWLEVEL"));
    // The window handles a change through posted events. Without this call the sources would not
    // have been reloaded when the next line counts them.
    QCoreApplication::sendPostedEvents(&host);
    EXPECT_EQ(generator->SourceObjectCount(), 60);
    EXPECT_TRUE(host.Btn_Execute->isEnabled());

    // Choosing kriging replaces the method's frame.
    frame->CB_InterpolationType->SelectEnumerationItem(eit_Kriging);
    QCoreApplication::sendPostedEvents(&host);
    // Still three frames: the interpolation, the chosen method's options and the work extent.
    ASSERT_EQ(host.Frames().size(), 3u);
    EXPECT_TRUE(dynamic_cast<TYFRM_RUZA_InterpolKriging*>(host.Frames()[1]));
    // Fetched again rather than reused, because the window has changed its frames since the
    // pointer was taken and the old one may no longer be valid.
    frame = static_cast<TYFRM_RUZA_Interpolation*>(host.Frames().front());
    frame->CB_InterpolationType->SelectEnumerationItem(eit_HeatMap);
    QCoreApplication::sendPostedEvents(&host);
    EXPECT_EQ(host.Frames().size(), 2u) << "the heat map has no options of its own";

    host.ExecuteClick();
    // The run goes on in the background after ExecuteClick() returns, so cancelling is possible
    // until WaitForTask() has come back.
    EXPECT_TRUE(host.Btn_Cancel->isEnabled());
    generator->WaitForTask();
    EXPECT_FALSE(host.Btn_Cancel->isEnabled());
    ASSERT_TRUE(host.Btn_Save->isEnabled());
    EXPECT_TRUE(generator->ResultGrid());
    QTemporaryDir dir;
    EXPECT_TRUE(host.SaveResult(dir.filePath(QStringLiteral("levels.grd"))));
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("levels.grd"))));
    // The folder does not exist: saving has to report failure by its result and leave a message in
    // the status text.
    EXPECT_FALSE(host.SaveResult(dir.filePath(QStringLiteral("no/such/levels.grd"))));
    EXPECT_FALSE(host.StatusText().isEmpty());

    // The settings as a ".mic" file of the interpolation's stream, read back.
    EXPECT_TRUE(host.Btn_SaveConfig->isVisibleTo(&host));
    const QString mic = dir.filePath(QStringLiteral("levels.mic"));
    ASSERT_TRUE(host.SaveConfig(mic));
    QFile file(mic);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains("QuarvoEmbeddedGISInterpolation"));
    // Read into a new object, so the field and the method checked below can only have come from
    // the file.
    QuarvoPtr<TYClass_RUZA_Interpolation> loaded = TY_Quarvo::CreateRoot<TYClass_RUZA_Interpolation>();
    loaded->LoadQuarvoClassFromFile(mic, true);
    EXPECT_EQ(loaded->NumericFieldName(), QStringLiteral("GWLEVEL"));
    EXPECT_EQ(loaded->InterpolationType(), eit_HeatMap);
}

// The host with an inverse-distance grid of the demo wells and the grid's
// contour lines, for a person to look at.
TEST(MapScreenshots, GeneratorInterpolation)
{
    // Needs a folder to write to; without one the test is skipped before anything is built.
    if (WidgetTest::ScreenshotFolder().isEmpty()) GTEST_SKIP() << "screenshot run only";
    // A plain TEST without the fixture, so it sets up the registry and the map classes itself, in
    // the same order.
    ScopedClassRegistry registry;
    MapsTest::RegisterMapClasses();
    MapsTest::TMapWithLayer map = MapsTest::MakeMapWithLayer(FrameDemoWells());
    DLG_RUZAGenerator host(TY_Quarvo::CreateRoot<TYClass_RUZA_Interpolation>());
    auto* generator = static_cast<TYClass_RUZA_Interpolation*>(host.Generator());
    // Set before InitByLayer(), so the sources are complete at the first load and the run can
    // start without a field being chosen in the frame.
    generator->SetNumericFieldName(QStringLiteral("GWLEVEL"));
    host.InitByLayer(map.Layer);
    host.ExecuteClick();
    generator->WaitForTask();
    TGisGridLayer* grid = generator->ResultGrid();
    ASSERT_TRUE(grid);
    // The grid's contours, every metre, drawn over it.
    auto lines = std::make_unique<TGisVectorLayer>(QStringLiteral("Contours"));
    lines->SetEPSG(25832);
    const int field = lines->AddField(QStringLiteral("LINEVALUE"), OFTReal);
    // The handle passed on below belongs to this pointer, which must stay alive until the contours
    // have been made.
    GDALDatasetUniquePtr dataset = grid->ToDataset();
    ASSERT_TRUE(
        QuarvoGenerateContours(GDALDataset::ToHandle(dataset.get()), 0, 1, *lines, field, nullptr, nullptr));
    QuarvoSmoothLines(*lines);
    // Label.Field names the attribute added above; the two must be spelled alike for the lines to
    // be labelled with their levels.
    const TGisLayerStyle style =
        TGisLayerStyle::Parse(QStringLiteral("Line.Color=90:58:26\nLabel.Field=LINEVALUE\nLabel.Size=8"));
    // The preview takes over the layer, and lines is empty from here on.
    generator->PreviewAddLayer(std::move(lines), &style);
    host.UpdateControls();
    host.resize(980, 560);
    host.show();
    generator->PreviewSetExtent(generator->GetExtentToUse());
    // Draws at once, so the picture is complete before the screenshot is taken without waiting for
    // a paint event.
    host.Preview()->RenderNow();
    WidgetTest::SaveScreenshot(&host, QStringLiteral("generator-interpolation"));
}

// The right button drags the preview in the clipping window's selection
// mode and gives the mode back on release.
TEST_F(GeneratorFrames, HostRightButtonDragsAndRestoresTheMode)
{
    MapsTest::TMapWithLayer map = MapsTest::MakeMapWithLayer(FrameDemoWells());
    DLG_RUZAGenerator host(TY_Quarvo::CreateRoot<TYClass_RUZA_Clipping>());
    TGisMapView* preview = host.Preview();
    preview->resize(400, 300);
    // With 400 x 300 pixels for 1200 x 800 map units, about 3 units fall on a pixel; the events
    // below start at the middle of the widget.
    preview->SetExtent(QRectF(QPointF(500000, 5700000), QPointF(501200, 5700800)));
    ASSERT_EQ(preview->MouseMode(), TGisMouseMode::Select);
    // Taken before the press, as the reference for the move.
    const QPointF centre = preview->Viewport().Center();
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(200, 150), QPointF(200, 150), Qt::RightButton,
                      Qt::RightButton, Qt::NoModifier);
    QCoreApplication::sendEvent(preview, &press);
    EXPECT_EQ(preview->MouseMode(), TGisMouseMode::Drag);
    // A move event names no button of its own; the held right button is passed in the set of
    // pressed buttons, which is how Qt reports a drag.
    QMouseEvent move(QEvent::MouseMove, QPointF(240, 150), QPointF(240, 150), Qt::NoButton, Qt::RightButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(preview, &move);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(240, 150), QPointF(240, 150), Qt::RightButton,
                        Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(preview, &release);
    EXPECT_EQ(preview->MouseMode(), TGisMouseMode::Select);
    // Dragging 40 pixels to the right pulls the map along, so the centre of the view shifts to a
    // smaller x. The check is on the direction, not on the distance.
    EXPECT_LT(preview->Viewport().Center().x(), centre.x()) << "the map moved with the mouse";
}
