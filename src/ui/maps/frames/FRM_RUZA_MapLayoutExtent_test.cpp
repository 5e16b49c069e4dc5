// The layout extent's frame on a real graphic page: a variable picture of an
// A4 page showing a map document of wells in WGS 84 drawn in UTM 32. The
// frame reads the printed extent and scale from the picture's map
// information, applies a scale through the picture (or through the centre),
// refuses a map wider than 10 m, and keeps its twins and macros in step.
#include "ui/maps/frames/FRM_RUZA_MapLayoutExtent.h"

#include "core/TY_ClassIDTable.h"
#include "core/TY_ClassRegistry.h"
#include "core/testsupport/CoreTestSupport.h"
#include "core/testsupport/RecordingViewHandlers.h"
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
#include "graphics/document/Quarvo_GraphicsDocumentClasses.h"
#include "graphics/document/TYClass_Graphic.h"
#include "graphics/document/elements/TYClass_DrawVarPicture.h"
#include "ui/framework/controls/testsupport/WidgetTestSupport.h"
#include "ui/framework/edits/TQuarvoEdit.h"
#include "ui/framework/frames/QuarvoClassEditPanel.h"
#include "ui/framework/frames/QuarvoFrameClasses.h"
#include "ui/framework/frames/Y3FrameHandler.h"
#include "ui/framework/frames/testsupport/FrameTestModel.h"
#include "ui/maps/frames/MapFrameSupport.h"
#include "ui/maps/frames/MapPropertyFrames.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <cmath>

using namespace MapsTest;

namespace {

// Sizes are in tenths of a millimetre: 2100 by 2970 is 210 by 297 mm, and DrawPage relies on this
// when it divides by 254 tenths per inch.
constexpr qint32 kExtentPageW = 2100, kExtentPageH = 2970;
// The picture is 180 by 120 mm and ends at 1950 by 1350, inside the page. At 1:1000 its width
// covers 180 m of ground, which the centre test checks.
constexpr qint32 kExtentMapX = 150, kExtentMapY = 150, kExtentMapW = 1800, kExtentMapH = 1200;

using TExtentPageDocument = TMapPageDocument;

// Wells in WGS 84 around (9.00, 51.45).
std::unique_ptr<TGisVectorLayer> ExtentPageWells()
{
    // The points form a grid of five by five: the remainder of n gives the column and the quotient
    // the row. Point 7 lies at 9.004, 51.4512. Point 12 is the middle one at 9.004, 51.4524, the
    // location the centre test converts, so changing the steps here means changing it there too.
    auto layer = std::make_unique<TGisVectorLayer>(QStringLiteral("wells"));
    layer->SetEPSG(4326);
    layer->AddField(QStringLiteral("ID"), OFTInteger);
    for (int n = 0; n < 25; ++n)
        layer->AddPoint(9.0 + 0.002 * (n % 5), 51.45 + 0.0012 * (n / 5));
    return layer;
}

// cs2cs with the axis order spelled out: longitude first, easting first.
bool ExtentCs2cs(double Lon, double Lat, double& X, double& Y, QString& Reason)
{
    // An outside program supplies the expected point, so the test does not compare the map's
    // projection with itself. On failure the result is false and Reason says why; X and Y are then
    // not to be used, since one of them may already be written.
    QProcess p;
    p.start(QStringLiteral("cs2cs"),
            {QStringLiteral("-f"), QStringLiteral("%.4f"), QStringLiteral("+proj=longlat"),
             QStringLiteral("+datum=WGS84"), QStringLiteral("+to"), QStringLiteral("EPSG:25832")});
    if (!p.waitForStarted(3000)) {
        Reason = QStringLiteral("cs2cs (proj-bin) is not installed");
        return false;
    }
    // Eight decimals of a degree are about a millimetre on the ground, well below the 0.01 m the
    // test tolerates.
    p.write(QStringLiteral("%1 %2\n").arg(Lon, 0, 'f', 8).arg(Lat, 0, 'f', 8).toLatin1());
    // Closing the input tells cs2cs that no more points follow. Without it the program would go on
    // waiting and the call below would run into its three seconds.
    p.closeWriteChannel();
    p.waitForFinished(3000);
    // The output separates its numbers by blanks or tabs and ends in a line break; simplified()
    // turns all of these into single blanks before the split. A third number, the height, may
    // follow and is ignored.
    const QStringList parts =
        QString::fromLatin1(p.readAllStandardOutput()).simplified().split(QLatin1Char(' '));
    // Both flags start as false, so an output with fewer than two parts ends as a failure, just
    // like text that is no number.
    bool okX = false, okY = false;
    if (parts.size() >= 2) {
        X = parts[0].toDouble(&okX);
        Y = parts[1].toDouble(&okY);
    }
    if (!okX || !okY) Reason = QStringLiteral("cs2cs gave no point");
    return okX && okY;
}

// Sets up a page with one picture element whose map has been refreshed and drawn once, so that a
// frame bound in a test finds a real extent and scale. Doc and Map own their object trees; the
// plain pointers are borrowed from them.
class ExtentFrameOnAPage : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegisterMapClasses();
        AddQuarvoClassRegistration(qcg_Core, &RegisterQuarvoGraphicsDocumentClasses);
        RegisterQuarvoCoreClasses();
        CreateGraphicPalettes();
        Doc = TY_Quarvo::CreateRoot<TYClass_Graphic>();
        Doc->GraphicPage()->PageParams()->SetPageSizeX(kExtentPageW);
        Doc->GraphicPage()->PageParams()->SetPageSizeY(kExtentPageH);
        Element = Doc->GraphicObjects()->AddClassToCollection<TYClass_DrawVarPicture>();
        Element->Basic()->SetXPos(kExtentMapX);
        Element->Basic()->SetYPos(kExtentMapY);
        Element->Basic()->SetXWide(kExtentMapW);
        Element->Basic()->SetYWide(kExtentMapH);
        Element->Basic()->SetLayer(Doc->LAYER_GetActive());
        Element->SetExtention();
        Element->Picture()->PictureDataSource()->SetVarPictureSource(gvps_adc);
        Element->Picture()->PictureDataSource()->SetPictureType(gpt_adc);
        // The plain pointer is taken before the move, because the unique_ptr is empty afterwards.
        // From then on the list of the element owns the document and the fixture just looks at it.
        auto document = std::make_unique<TExtentPageDocument>();
        Document = document.get();
        Element->GraphicADCs().ADCList.push_back(std::move(document));
        Element->PreparePictureElement();
        Document->RUZA_CreateMapInfo(Element->RUZA_MapLayout());

        Map = TY_Quarvo::CreateRoot<TYClass_RUZA_Map>();
        Map->MapSettings()->SetEPSGCode(25832);
        auto* wells = Map->RUZA_Layers()->AddClassToCollection<TTestVectorLayer>();
        wells->LayerBasic()->SetDisplayName(QStringLiteral("Wells"));
        wells->LayerBasic()->SetLayerType(lt_SHP);
        wells->Source = ExtentPageWells();
        // A failed ASSERT in SetUp makes the test framework skip the test body but still run
        // TearDown, so no test works with a missing Layout.
        ASSERT_TRUE(Element->RUZA_RefreshMap(Map.get(), 42, true));
        Layout = QuarvoCast<TYClass_RUZA_MapLayout>(Element->GetRUZAMapLayout());
        ASSERT_NE(Layout, nullptr);
        // A fixed step to start from: the rounding test enters 250, which has to differ from the
        // value shown, as a spin box sends no signal for an unchanged value.
        Layout->Extent()->SetRoundStep(100);
        DrawPage();
    }
    void TearDown() override
    {
        // The palettes were created before both object trees and are freed after them.
        Doc.reset();
        Map.reset();
        FreeGraphicPalettes();
    }
    // Drawing the page lets the map fill in its printed extent and scale.
    void DrawPage()
    {
        // A coarse image is enough, because its pixels are not examined: 2100 / 254 * 50 gives 413
        // pixels across and 2970 / 254 * 50 gives 584 down. What counts is the drawing's effect on
        // the map information.
        const int dpi = 50;
        QImage image(int(kExtentPageW / 254.0 * dpi), int(kExtentPageH / 254.0 * dpi), QImage::Format_RGB32);
        image.fill(Qt::white);
        const TWO_System world(0, kExtentPageH, kExtentPageW, 0, 0, image.height(), image.width(), 0, false,
                               UnFit);
        QPainter painter(&image);
        TQuarvoPainterDC dc(painter, YLDT_Printer, true);
        TYL_DrawOptions options;
        options.OutDest = YLDT_Printer;
        TY_Quarvo* list = Doc->GetElementList();
        for (int i = 0; i < list->Count(); ++i)
            if (auto* e = QuarvoCast<TYClass_GraphicElementar>(list->At(i)))
                e->DrawToDevice(&dc, nullptr, world, options);
    }
    std::vector<quint16> Codes()
    {
        // Returns the codes of the property changes in the order recorded and drops other kinds of
        // event. Comparing the whole list therefore also catches a change that is reported twice.
        std::vector<quint16> codes;
        for (const RecordedFrameEvent& e : Host.Target.Flush())
            if (e.Kind == yfn_PropertyChange) codes.push_back(e.Code);
        return codes;
    }
    void Bind(TYFRM_RUZA_MapLayoutExtent& Frame)
    {
        // The object has to be set before SetupEdits, which fills the controls from it. The empty
        // list afterwards proves that filling is not taken for user input.
        Frame.SetPropertyClassObject(Layout->Extent(), &Host);
        Frame.SetupEdits();
        EXPECT_TRUE(Codes().empty());
    }
    // Needs the map information that SetUp creates; the cast result is dereferenced without a
    // check.
    TQuarvoRUZAMapInfo& Info() const { return *dynamic_cast<TQuarvoRUZAMapInfo*>(Document->Info.get()); }

    // Members are destroyed in reverse order, so the registry, declared first, outlives the host
    // and both object trees.
    ScopedClassRegistry Registry;
    RecordingFrameHost Host;
    QuarvoPtr<TYClass_Graphic> Doc;
    QuarvoPtr<TYClass_RUZA_Map> Map;
    TYClass_DrawVarPicture* Element = nullptr;
    TExtentPageDocument* Document = nullptr;
    TYClass_RUZA_MapLayout* Layout = nullptr;
};

}  // namespace

TEST_F(ExtentFrameOnAPage, TheFrameShowsThePrintedExtentAndScaleAndStepsByTheScale)
{
    TYFRM_RUZA_MapLayoutExtent frame;
    Bind(frame);
    ASSERT_EQ(frame.ParentPic(), Element);
    ASSERT_EQ(frame.RUZAMapInfo(), &Info());
    const double scale = Info().MapScale();
    // A positive scale shows that DrawPage filled the map information; the comparisons below would
    // mean little with a scale of 0.
    ASSERT_GT(scale, 0);
    EXPECT_EQ(frame.REScale->text(), QString::number(std::round(scale), 'f', 0));
    EXPECT_EQ(frame.LBVXMin->text(), QString::number(Info().PrintExtent.XMin, 'f', 3));
    EXPECT_EQ(frame.LBVYMax->text(), QString::number(Info().PrintExtent.YMax, 'f', 3));
    EXPECT_DOUBLE_EQ(frame.REX1->singleStep(), MapFrameExtentIncrement(scale));
    EXPECT_TRUE(frame.RB1->isChecked());
    // isHidden() tells whether the frame hid the panel itself. isVisible() would be false for all
    // three panels, since the frame is not shown on screen.
    EXPECT_FALSE(frame.PNAutoExtend->isHidden());
    EXPECT_TRUE(frame.PNUserExtend->isHidden());
    EXPECT_TRUE(frame.PNUserCenter->isHidden());

    // "Set to maximum" takes the printed extent as the user's.
    frame.RB2->click();
    frame.BTSetMax->click();
    // The stored corners equal the printed ones to the last digit, so they did not pass through
    // the spin boxes, which round to three decimals: 12.3456 would come back as 12.346.
    const TGisExtent user = Layout->Extent()->UserExtent();
    EXPECT_DOUBLE_EQ(user.XMin, Info().PrintExtent.XMin);
    EXPECT_DOUBLE_EQ(user.YMax, Info().PrintExtent.YMax);
    EXPECT_DOUBLE_EQ(frame.REX2->value(), std::round(Info().PrintExtent.XMax * 1000) / 1000);
    // One code for the change of mode and one for the button. Filling the four corner boxes adds
    // none.
    EXPECT_EQ(Codes(), (std::vector<quint16>{202, 202}));
}

TEST_F(ExtentFrameOnAPage, AScaleIsAppliedThroughThePictureOrRefusedBeyondTenMetres)
{
    // Has to exist before the scale is applied, so that the refusal is recorded in Shown instead
    // of waiting for somebody to close a message.
    RecordingDialogs dialogs;
    TYFRM_RUZA_MapLayoutExtent frame;
    Bind(frame);
    // The refusal is tested first, while size, kept scale and recorded events are still untouched.
    // The wells alone span about 550 m from west to east, which at 1:10 would be some 55 m of
    // paper.
    const QSize before(Element->Basic()->XWide(), Element->Basic()->YWide());
    // 1:10 of a map some hundreds of metres wide would be far wider than 10 m.
    EXPECT_FALSE(frame.ApplyScale(10));
    ASSERT_EQ(dialogs.Shown.size(), 1);
    EXPECT_TRUE(dialogs.Shown[0].contains(QStringLiteral("maximum drawing size of 10m")))
        << dialogs.Shown[0].toStdString();
    EXPECT_TRUE(dialogs.Shown[0].contains(QStringLiteral("m : "))) << dialogs.Shown[0].toStdString();
    EXPECT_EQ(QSize(Element->Basic()->XWide(), Element->Basic()->YWide()), before) << "the old scale stays";
    EXPECT_FALSE(Layout->Extent()->KeepScale());
    EXPECT_TRUE(Codes().empty());

    // 1:5000 sizes the element as the picture's own scaling does and keeps the scale.
    const QSize wanted = Info().CalculateScaleSize(5000);
    ASSERT_TRUE(frame.ApplyScale(5000));
    EXPECT_EQ(Element->Basic()->XWide(), wanted.width());
    EXPECT_EQ(Element->Basic()->YWide(), wanted.height());
    EXPECT_TRUE(Layout->Extent()->KeepScale());
    EXPECT_TRUE(frame.CBKeep->isChecked());
    EXPECT_NEAR(frame.REScale->text().toDouble(), 5000, 1);
    EXPECT_EQ(Codes(), std::vector<quint16>{291}) << "ticking the box on the way writes no 293";
    EXPECT_TRUE(Host.Calls.contains(QStringLiteral("focus")));
}

TEST_F(ExtentFrameOnAPage, TheUserCentreOnThePagesLocationAtOneToThousandCentresTheMap)
{
    QString reason;
    double x = 0, y = 0;
    if (!ExtentCs2cs(9.004, 51.4524, x, y, reason)) {
        // On a developer's machine a missing cs2cs skips the test. Where the variable CI is
        // exactly "true" it fails instead, so that the check cannot drop out unnoticed.
        if (qEnvironmentVariable("CI") == QLatin1String("true")) FAIL() << reason.toStdString();
        GTEST_SKIP() << reason.toStdString();
    }
    TYFRM_RUZA_MapLayoutExtent frame;
    Bind(frame);
    frame.RB3->click();
    EXPECT_FALSE(frame.CBKeep->isEnabled()) << "a centred map has no scale to keep";
    EXPECT_FALSE(frame.PNUserCenter->isHidden());
    // Switching computed the centre from the current extent.
    const TGisExtent display = Info().DisplayExtent();
    EXPECT_NEAR(frame.REXC->value(), (display.XMin + display.XMax) / 2, 0.001);

    // The macros of the location stay as typed; the EPSG macro as a code the
    // system knows; the centre from the location converted like cs2cs.
    for (QLineEdit* edit : {static_cast<QLineEdit*>(frame.EDXMacro), static_cast<QLineEdit*>(frame.EDYMacro),
                            static_cast<QLineEdit*>(frame.EDEPSGMacro)})
        edit->clear();
    QTest::keyClicks(frame.EDXMacro, QStringLiteral("$XCOORD$ "));
    QTest::keyClicks(frame.EDYMacro, QStringLiteral("$YCOORD$"));
    // The number arrives key by key, so the edit passes through 4, 43 and 432, which need not name
    // a system. What is tested is the state after the last key.
    QTest::keyClicks(frame.EDEPSGMacro, QStringLiteral("4326"));
    EXPECT_EQ(Layout->Extent()->XCoordMacro(), QStringLiteral("$XCOORD$")) << "stored trimmed";
    EXPECT_EQ(Layout->Extent()->EPSGMacro(), QStringLiteral("4326"));
    // The centre is entered in the map's own system, metres in EPSG:25832. ApplyScale then has to
    // keep this point in the middle while it changes the scale.
    frame.REXC->setValue(x);
    frame.REYC->setValue(y);
    ASSERT_TRUE(frame.ApplyScale(1000));
    EXPECT_FALSE(Layout->Extent()->KeepScale()) << "through the centre, not the 10 m test";
    const TGisExtent shown = Info().DisplayExtent();
    EXPECT_NEAR((shown.XMin + shown.XMax) / 2, x, 0.01);
    EXPECT_NEAR((shown.YMin + shown.YMax) / 2, y, 0.01);
    // The element needs no new size: at 1:1000 it is what the picture's own
    // scaling would make it.
    EXPECT_EQ(Info().CalculateScaleSize(1000), QSize(Element->Basic()->XWide(), Element->Basic()->YWide()));
    // The width of 1800 tenths of a millimetre is 0.18 m of paper, times 1000 gives 180 m of
    // ground.
    EXPECT_NEAR(shown.XMax - shown.XMin, kExtentMapW / 10000.0 * 1000, 0.01);
    EXPECT_EQ(frame.REScale->text(), QStringLiteral("1000"));
    const std::vector<quint16> codes = Codes();
    ASSERT_FALSE(codes.empty());
    // The last code alone is compared, since the number of codes before it depends on how many
    // keys were typed.
    EXPECT_EQ(codes.back(), 202);

    // A moved element refills the frame but keeps what is typed in the centre.
    frame.EDXMacro->setText(QStringLiteral("$XC"));
    // Written straight to the object, so edit and object now differ. This shows whether a refresh
    // wrote the edit: with 1 the typed text stays, with 0 it is replaced by the stored one.
    Layout->Extent()->SetXCoordMacro(QStringLiteral("$XCOORD$"));
    frame.RefreshPropertyFrameData(1);
    EXPECT_EQ(frame.EDXMacro->text(), QStringLiteral("$XC"));
    frame.RefreshPropertyFrameData(0);
    EXPECT_EQ(frame.EDXMacro->text(), QStringLiteral("$XCOORD$"));
}

TEST_F(ExtentFrameOnAPage, RoundingTwinsFollowEachOtherAndAnUnknownEPSGNumberIsRefused)
{
    TYFRM_RUZA_MapLayoutExtent frame;
    Bind(frame);
    // The starting state is read, not assumed, so the test holds whichever way the object is
    // created.
    const bool round = Layout->Extent()->RoundMapLimits();
    frame.CBR1->click();
    EXPECT_EQ(Layout->Extent()->RoundMapLimits(), !round);
    EXPECT_EQ(frame.CBR->isChecked(), !round);
    frame.EDR->setValue(250);
    EXPECT_DOUBLE_EQ(Layout->Extent()->RoundStep(), 250);
    EXPECT_DOUBLE_EQ(frame.EDR1->value(), 250);
    EXPECT_EQ(Codes(), (std::vector<quint16>{202, 202})) << "the twins write nothing of their own";

    frame.RB3->click();
    Codes();
    frame.EDEPSGMacro->setText(QStringLiteral("999999"));
    // The edit shows 999999 while the object keeps its former macro. The frame stays invalid until
    // the text changes to something it accepts, as the next step shows.
    EXPECT_NE(Layout->Extent()->EPSGMacro(), QStringLiteral("999999"));
    EXPECT_FALSE(frame.FrameIsValid(false));
    frame.EDEPSGMacro->setText(QStringLiteral("$EPSG@C$"));
    EXPECT_EQ(Layout->Extent()->EPSGMacro(), QStringLiteral("$EPSG@C$")) << "a macro is read when drawn";
    EXPECT_TRUE(frame.FrameIsValid(false));
}

TEST_F(ExtentFrameOnAPage, WithoutAPictureTheScaleDoesNothing)
{
    // Created as a root of its own, this layout has no picture element above it, although the
    // fixture's page exists at the same time.
    QuarvoPtr<TYClass_RUZA_MapLayout> alone = TY_Quarvo::CreateRoot<TYClass_RUZA_MapLayout>();
    TYFRM_RUZA_MapLayoutExtent frame;
    frame.SetPropertyClassObject(alone->Extent(), &Host);
    frame.SetupEdits();
    EXPECT_EQ(frame.ParentPic(), nullptr);
    EXPECT_TRUE(frame.REScale->text().isEmpty());
    EXPECT_TRUE(frame.LBVXMin->text().isEmpty());
    EXPECT_DOUBLE_EQ(frame.REX1->singleStep(), 1);
    // No dialog recorder is set up here, so the call has to return by itself when there is no map
    // to scale.
    frame.ScaleEntry();
    EXPECT_FALSE(frame.ApplyScale(1000));
    EXPECT_TRUE(Codes().empty());
}

TEST_F(ExtentFrameOnAPage, MapFrameScreenshotsTheObjectTreeWithTheExtentFrame)
{
    if (WidgetTest::ScreenshotFolder().isEmpty()) GTEST_SKIP() << "screenshot run only";
    // Declared before the panel and therefore destroyed after it, because the panel's handler
    // keeps using these frame classes.
    TQuarvoFrameClasses frames;
    ASSERT_GT(frames.LinkAvailable(MapPropertyFrameClasses(), &FindFrameKeyClass, true), 0);
    TQuarvoClassEditPanel panel;
    panel.setWindowTitle(QStringLiteral("Map layout"));
    panel.resize(820, 520);
    panel.FrameHandler()->SetFrameClasses(&frames);
    panel.InitLink(nullptr, true);
    panel.show();
    panel.InitClassConnection(Layout);
    panel.FrameHandler()->SelectObjectNode(Layout->Extent());
    WidgetTest::SaveScreenshot(&panel, QStringLiteral("map-frames"));
    // Cuts the link to Layout while it still exists; the page that holds it goes later, in
    // TearDown.
    panel.ClearClassConnection();
}
