// Pictures of the ground-description frames for a person to look at,
// written by the screenshot run under Xvfb into <build>/screenshots; skipped
// in the ordinary offscreen run. Each also checks that showing the picture
// changed no model object.
#include "ui/framework/controls/testsupport/WidgetTestSupport.h"
#include "ui/model/FRM_UGL_Conf.h"
#include "ui/model/FRM_UGL_GroundType.h"
#include "ui/model/FRM_UGL_Layer.h"
#include "ui/model/UGLFramesTestSupport.h"

#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace {

using namespace UGLFramesTest;

// Skipping in SetUp keeps the test bodies from running when no screenshot folder is set, so no
// picture is attempted in the ordinary run.
class UGLScreenshots : public TUGLFrameFixture {
protected:
    void SetUp() override
    {
        if (WidgetTest::ScreenshotFolder().isEmpty()) GTEST_SKIP() << "only in the screenshot run";
    }
};

TEST_F(UGLScreenshots, MainLayerWithGeneratedText)
{
    TYClass_UGL_Layer* layer = LoadedLayer();
    layer->SetGroundUnit(QStringLiteral("Terrace gravel"));
    layer->GenerateDescription();
    // Stops the test before an empty text could be pictured and then compared as equal to an
    // equally empty memo.
    ASSERT_FALSE(layer->Description().isEmpty());
    // The copy is taken after GenerateDescription, which itself changes the layer; taken earlier,
    // the final comparison would blame the frame for that change.
    const QuarvoPtr<TY_Quarvo> before = layer->CreateCopy();
    TYFRM_UGL_Layer frame;
    // The object is set first, then SetupEdits brings its values into the controls; the other
    // tests keep this order too.
    frame.SetPropertyClassObject(layer, &Host);
    frame.SetupEdits();
    frame.resize(560, 320);
    EXPECT_EQ(frame.MDescription()->toPlainText(), layer->Description());
    WidgetTest::SaveScreenshot(&frame, QStringLiteral("ugl-layer"));
    EXPECT_TRUE(layer->Compare_ClassIdenticalWith(before.get()));
}

TEST_F(UGLScreenshots, GeneratedGroundTypeMask)
{
    TYClass_UGL_Layer* layer = LoadedLayer();
    TYClass_UGL_GroundType* type = layer->UGL_Description()->MainGroundType();
    // Ground type 3 is the one with all three properties, so the mask has the most to show: the
    // values go to the properties at index 0, 1 and 2.
    SetType(*type, 3, {"S", "braun", "locker gelagert"});
    const QuarvoPtr<TY_Quarvo> before = type->CreateCopy();
    TYFRM_UGL_GroundType frame;
    frame.SetPropertyClassObject(type, &Host);
    frame.SetupEdits();
    // Without a generated mask the picture would show nothing of interest, so the test ends here.
    ASSERT_NE(frame.Mask(), nullptr);
    WidgetTest::SaveScreenshot(&frame, QStringLiteral("ugl-groundtype"));
    EXPECT_TRUE(type->Compare_ClassIdenticalWith(before.get()));
}

// The help pictures of a standard and of a property, one below the other.
TEST_F(UGLScreenshots, ConfigurationStandardHelpPicture)
{
    TYClass_UGL_Conf_Property* property = Standard->UGL_Conf_Properties()->FindProperty(1);
    property->SetDictionary(QStringLiteral("ART"));
    // Here single values are recorded instead of a copy of the object. They are read after
    // SetDictionary, so the test's own change is part of the expected state.
    const QStringList before = {Standard->Name(),
                                QString::number(Standard->StandardID()),
                                Standard->InterbeddedDictionary(),
                                property->PropertyName(),
                                property->Dictionary(),
                                property->Delimiters()};
    // The window lives on the stack and owns the layout and both frames, which are deleted with
    // it.
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* standard = new TYFRM_UGL_Conf_Standard(&window);
    auto* prop = new TYFRM_UGL_Conf_Property(&window);
    layout->addWidget(standard);
    layout->addWidget(prop);
    // Neither frame gets a host in this test, so no notifications are recorded.
    standard->SetPropertyClassObject(Standard, nullptr);
    standard->SetupEdits();
    standard->SetHelpCtrlClassMode(1);
    prop->SetPropertyClassObject(property, nullptr);
    prop->SetupEdits();
    prop->SetHelpCtrlClassMode(1);
    window.resize(480, 360);
    WidgetTest::SaveScreenshot(&window, QStringLiteral("ugl-config-standard"));
    // The values must stand in the same order as in the first list, because the two lists are
    // compared position by position.
    EXPECT_EQ(QStringList({Standard->Name(), QString::number(Standard->StandardID()),
                           Standard->InterbeddedDictionary(), property->PropertyName(),
                           property->Dictionary(), property->Delimiters()}),
              before);
}

}  // namespace
