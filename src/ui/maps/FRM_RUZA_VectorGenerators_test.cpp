// The frames of the polygonizer and the triangulation, and the generator
// host with a triangulation for a person to look at.
#include "core/TY_ClassIDTable.h"
#include "core/TY_Resources.h"
#include "core/testsupport/CoreTestSupport.h"
#include "foundation/helpers/Quarvo_Dates.h"
#include "gis/maps/MapsTestFixture.h"
#include "gis/maps/TYClass_RUZA_Elevation.h"
#include "gis/maps/TYClass_RUZA_ExportCrossSection3d.h"
#include "gis/maps/TYClass_RUZA_KeyDateMeasurement.h"
#include "gis/maps/TYClass_RUZA_Polygonizer.h"
#include "gis/maps/TYClass_RUZA_Triangulation.h"
#include "ui/framework/controls/testsupport/WidgetTestSupport.h"
#include "ui/framework/edits/TQuarvoEdit.h"
#include "ui/framework/frames/testsupport/FrameTestModel.h"
#include "ui/maps/DLG_RUZAGenerator.h"
#include "ui/maps/FRM_RUZA_Elevation.h"
#include "ui/maps/FRM_RUZA_ExportCrossSection3d.h"
#include "ui/maps/FRM_RUZA_KeyDateMeasurement.h"
#include "ui/maps/FRM_RUZA_Polygonizer.h"
#include "ui/maps/FRM_RUZA_Triangulation.h"
#include "ui/maps/TGisMapView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Registers the map classes for each test and records what the frames report to Host. The registry
// is declared first and so destroyed last, after the host; the objects and frames are locals of
// the tests and are gone before either.
class VectorGeneratorFrames : public ::testing::Test {
protected:
    void SetUp() override { MapsTest::RegisterMapClasses(); }
    // Gives the property-change codes recorded since the last call and leaves out other kinds of
    // event. Each call empties the record, so a test can check one step at a time: the key date
    // test reads a single 315 twice in a row, once for each frame.
    std::vector<quint16> Codes()
    {
        std::vector<quint16> codes;
        for (const RecordedFrameEvent& e : Host.Target.Flush())
            if (e.Kind == yfn_PropertyChange) codes.push_back(e.Code);
        return codes;
    }
    ScopedClassRegistry registry;
    TestResourceTable texts;
    RecordingFrameHost Host;
};

// 40 wells in EPSG:25832 spread without a pattern.
std::unique_ptr<TGisVectorLayer> VecFrameWells()
{
    auto layer = std::make_unique<TGisVectorLayer>(QStringLiteral("wells"));
    layer->SetEPSG(25832);
    // Keeps the fractional part of a growing sum, so the wells are the same in every run and stay
    // within 1200 by 800 metres. Well 0 has fractions 0.5 and 0.5 and lies at 500600, 5700400;
    // well 1 has about 0.255 and 0.070 and lies near 500305.9, 5700055.9.
    for (int n = 0; n < 40; ++n)
        layer->AddPoint(500000 + 1200 * std::fmod(0.5 + n * 0.7548776662, 1.0),
                        5700000 + 800 * std::fmod(0.5 + n * 0.5698402910, 1.0));
    return layer;
}

}  // namespace

TEST_F(VectorGeneratorFrames, PolygonizerFrameWritesEachControlAndShowsTheToleranceWithTheDecimals)
{
    QuarvoPtr<TYClass_RUZA_Polygonizer> object = TY_Quarvo::CreateRoot<TYClass_RUZA_Polygonizer>();
    // Three decimals on purpose, one more than the frame shows at first, so that a rounded value
    // written back to the object would be noticed below.
    object->SetTolerance(2.345);
    TYFRM_RUZA_Polygonizer frame;
    frame.SetPropertyClassObject(object.get(), &Host);
    frame.SetupEdits();
    EXPECT_EQ(frame.SpinEdit_Decimals->value(), 2);
    EXPECT_EQ(frame.SpinEdit_Tolerance->decimals(), 2);
    EXPECT_EQ(frame.Edit_AttributeField->text(), QStringLiteral("AREAVALUE"));
    EXPECT_TRUE(frame.Cbx_IgnoreNoData->isChecked());
    EXPECT_FALSE(frame.Cbx_SplitShapes->isChecked());
    // Filling the controls must not count as a change by the user.
    EXPECT_TRUE(Codes().empty());

    // QDoubleSpinBox rounds its value to its decimals, so with two of them it cannot hold 2.345.
    // The exact value can come back only from the object, which must have kept it.
    frame.SpinEdit_Decimals->setValue(3);
    EXPECT_EQ(object->Decimals(), 3);
    EXPECT_EQ(frame.SpinEdit_Tolerance->decimals(), 3);
    EXPECT_DOUBLE_EQ(frame.SpinEdit_Tolerance->value(), 2.345);  // re-shown, not rounded away
    frame.SpinEdit_Tolerance->setValue(0.5);
    frame.Edit_AttributeField->setText(QStringLiteral("LEVEL"));
    frame.Cbx_IgnoreNoData->setChecked(false);
    frame.Cbx_SplitShapes->setChecked(true);
    EXPECT_DOUBLE_EQ(object->Tolerance(), 0.5);
    EXPECT_EQ(object->AttributeField(), QStringLiteral("LEVEL"));
    EXPECT_FALSE(object->IgnoreNoData());
    EXPECT_TRUE(object->SplitShapes());
    // One code for each of the five changes: decimals, tolerance, field, no-data and split.
    // Showing the tolerance again after the change of decimals must not add a sixth.
    EXPECT_EQ(Codes(), (std::vector<quint16>(5, 315)));

    frame.SetHelpCtrlClassMode(1);
    EXPECT_DOUBLE_EQ(frame.SpinEdit_Tolerance->value(), 10.5);
    EXPECT_EQ(frame.Edit_AttributeField->text(), QStringLiteral("Elevation"));
    EXPECT_EQ(object->AttributeField(), QStringLiteral("LEVEL"));  // the help picture writes nothing
}

TEST_F(VectorGeneratorFrames, TriangulationFrameShowsTheSystemAndThePictureOfTheMethod)
{
    MapsTest::TMapWithLayer map = MapsTest::MakeMapWithLayer(VecFrameWells());
    MapsTest::TViewer preview;
    QuarvoPtr<TYClass_RUZA_Triangulation> object = TY_Quarvo::CreateRoot<TYClass_RUZA_Triangulation>();
    // The object is given the address of a local viewer, and the layer supplies the coordinate
    // system whose name the frame shows.
    object->SetPreviewGIS(&preview);
    object->MapPreview_InitByLayer(map.Layer);
    TYFRM_RUZA_Triangulation frame;
    frame.SetPropertyClassObject(object.get(), &Host);
    frame.SetupEdits();
    EXPECT_EQ(frame.CB_TriangulationType->count(), 2);
    EXPECT_EQ(frame.CB_TriangulationType->itemText(0), GetResString(10322));
    EXPECT_EQ(frame.LB_Info->text(), GetResStringFmt(10325, {object->InputLayerCSName()}));
    // EPSG:25832 is ETRS89 / UTM zone 32N. The line above compares two texts built the same way
    // and would also pass if both lacked the name; this one would not.
    EXPECT_TRUE(frame.LB_Info->text().contains(QStringLiteral("UTM zone 32N")));
    // The frame is never shown here, so isHidden is asked, which reports the label's own state.
    EXPECT_FALSE(frame.Img_Delauny->isHidden());
    EXPECT_TRUE(frame.Img_Voronoi->isHidden());
    frame.CB_TriangulationType->setCurrentIndex(1);
    EXPECT_EQ(object->TriangulationType(), tt_voronoi);
    EXPECT_TRUE(frame.Img_Delauny->isHidden());
    EXPECT_FALSE(frame.Img_Voronoi->isHidden());
    EXPECT_EQ(Codes(), (std::vector<quint16>{315}));
    // Detaches the viewer while both it and the object still exist.
    object->SetPreviewGIS(nullptr);
}

// The generator host with the Voronoi cells of 40 wells beneath the wells.
TEST(MapScreenshots, GeneratorTriangulation)
{
    // Checked before anything is built, so that an ordinary run spends no time on the map and the
    // host.
    if (WidgetTest::ScreenshotFolder().isEmpty()) GTEST_SKIP() << "screenshot run only";
    ScopedClassRegistry registry;
    TestResourceTable texts;
    MapsTest::RegisterMapClasses();
    MapsTest::TMapWithLayer map = MapsTest::MakeMapWithLayer(VecFrameWells());
    QuarvoPtr<TYClass_RUZA_Triangulation> made = TY_Quarvo::CreateRoot<TYClass_RUZA_Triangulation>();
    // The method is set first because the object is then moved into the host; made is not to be
    // used after that.
    made->SetTriangulationType(tt_voronoi);
    DLG_RUZAGenerator host(std::move(made));
    host.InitByLayer(map.Layer);
    host.resize(980, 560);
    host.show();
    // The layer has to be set by now, as the cells are made from its wells. The rendering comes
    // after the run so that the picture includes them.
    host.ExecuteClick();
    host.UpdateControls();
    host.Preview()->RenderNow();
    WidgetTest::SaveScreenshot(&host, QStringLiteral("generator-triangulation"));
}

TEST_F(VectorGeneratorFrames, CrossSectionExportFramesWriteTheCheckedButtonsAndTheOptions)
{
    QuarvoPtr<TYClass_RUZA_ExportCrossSection3d> object =
        TY_Quarvo::CreateRoot<TYClass_RUZA_ExportCrossSection3d>();
    TYFRM_RUZA_ExportCrossSection3d frame;
    frame.SetPropertyClassObject(object.get(), &Host);
    frame.SetupEdits();
    EXPECT_TRUE(frame.RB_Selected->isChecked());
    EXPECT_TRUE(frame.RB_Difference->isChecked());
    EXPECT_TRUE(frame.Check_IgnoreRasterFilledPoly->isChecked());
    // All and Keep belong to two separate choices. The object is read only after both are set, so
    // checking one must not disturb the value of the other.
    frame.RB_All->setChecked(true);
    frame.RB_Keep->setChecked(true);
    frame.Check_IgnoreRasterFilledPoly->setChecked(false);
    EXPECT_EQ(object->ExportOption(), teo_ExportAll);
    EXPECT_EQ(object->SplitMode(), psm_Keep);
    EXPECT_FALSE(object->IgnoreRasterPolygons());

    // A second frame edits the part object that belongs to the same export, so its results are
    // read back through object.
    TYFRM_RUZA_ExportOption2D3D options;
    options.SetPropertyClassObject(object->ExportOption2D3D(), &Host);
    options.SetupEdits();
    EXPECT_TRUE(options.RB_2D->isChecked());
    EXPECT_EQ(options.Cbx_SourceX->currentIndex(), int(useX));
    EXPECT_EQ(options.Cbx_SourceY->currentIndex(), int(useZ));
    EXPECT_DOUBLE_EQ(options.NumEdit_FactorY->value(), -1.0);
    options.RB_3D->setChecked(true);
    // The index is the enum value here too, as the casts of useX and useZ above show; index 1 has
    // to arrive as useY.
    options.Cbx_SourceY->setCurrentIndex(1);
    options.NumEdit_FactorX->setValue(0.5);
    EXPECT_EQ(object->ExportOption2D3D()->Dimension(), ed_3D);
    EXPECT_EQ(object->ExportOption2D3D()->SourceY(), useY);
    EXPECT_DOUBLE_EQ(object->ExportOption2D3D()->FactorX(), 0.5);
    EXPECT_TRUE(Codes().empty());  // these frames post no code
}

TEST_F(VectorGeneratorFrames, KeyDateAndElevationFramesWriteTheirValues)
{
    QuarvoPtr<TYClass_RUZA_KeyDateMeasurement> keyDate =
        TY_Quarvo::CreateRoot<TYClass_RUZA_KeyDateMeasurement>();
    double march5 = 0;
    // ASSERT, because without a valid date the comparisons below mean nothing.
    ASSERT_TRUE(TryEncodeDate(2024, 3, 5, march5));
    keyDate->SetReferenceDate(march5);
    keyDate->SetParameterName(QStringLiteral("W01:PH"));
    TYFRM_RUZA_KeyDateMeasurement frame;
    frame.SetPropertyClassObject(keyDate.get(), &Host);
    frame.SetupEdits();
    EXPECT_EQ(frame.Edit_Date->date(), QDate(2024, 3, 5));
    EXPECT_EQ(frame.Spin_Tolerance->value(), 1);
    EXPECT_EQ(frame.Spin_Tolerance->maximum(), 365);
    EXPECT_EQ(frame.BtnEdit_ParameterName->text(), QStringLiteral("W01:PH"));
    frame.Edit_Date->setDate(QDate(2024, 3, 7));
    frame.Spin_Tolerance->setValue(10);
    // Dates are numbers that count days, so 7 March is exactly 5 March plus 2.
    EXPECT_EQ(keyDate->ReferenceDate(), march5 + 2);
    EXPECT_EQ(keyDate->Tolerance(), 10);
    // The date and the tolerance are written without a code; of the three fields only the
    // parameter name posts one.
    EXPECT_TRUE(Codes().empty());
    frame.BtnEdit_ParameterName->setText(QStringLiteral("W01:COND"));
    EXPECT_EQ(keyDate->ParameterName(), QStringLiteral("W01:COND"));
    EXPECT_EQ(Codes(), (std::vector<quint16>{315}));
    // Without a database there is nothing to choose.
    EXPECT_FALSE(frame.ChooseParameter());

    QuarvoPtr<TYClass_RUZA_Elevation> elevation = TY_Quarvo::CreateRoot<TYClass_RUZA_Elevation>();
    TYFRM_RUZA_Elevation folder;
    folder.SetPropertyClassObject(elevation.get(), &Host);
    folder.SetupEdits();
    // Given without the closing slash on purpose. The object adds it, and the field has to show
    // the stored form.
    folder.BtnEdit_SRTMCache->setText(QStringLiteral("/data/srtm"));
    EXPECT_EQ(folder.BtnEdit_SRTMCache->text(), QStringLiteral("/data/srtm/"));
    EXPECT_EQ(elevation->SRTMCacheFolder(), QStringLiteral("/data/srtm/"));
    EXPECT_EQ(folder.BtnEdit_SRTMCache->toolTip(), elevation->SRTMCacheFolderHint());
    // Exactly one code: putting the corrected path back into the field must not count as a second
    // change.
    EXPECT_EQ(Codes(), (std::vector<quint16>{315}));
}
