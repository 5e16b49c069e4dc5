// Pictures of the input-property frames and the value pick dialog for a
// person to look at, written by the screenshot run under Xvfb (CTest
// quarvo_uimodel_inputprops_screenshots) into <build>/screenshots; skipped in
// the ordinary offscreen run. Each also checks that showing them changed no
// model object.
#include "core/testsupport/CoreTestSupport.h"
#include "geotech/model/Quarvo_MorvelDefaultConfig.h"
#include "ui/framework/controls/testsupport/WidgetTestSupport.h"
#include "ui/framework/frames/QuarvoFrameClasses.h"
#include "ui/model/FRM_InputPropertiesValues.h"
#include "ui/model/FRM_InputPropertyNumeric.h"
#include "ui/model/InputPropertyFramesTestSupport.h"

#include <QTest>

namespace {

using namespace InputPropertyTest;

class InputPropertyScreenshots : public TInputPropertyFixture {
protected:
    void SetUp() override
    {
        if (WidgetTest::ScreenshotFolder().isEmpty()) GTEST_SKIP() << "only in the screenshot run";
    }
};

// The help picture's sample: unit "h", 1800 to 2400.
TEST_F(InputPropertyScreenshots, NumericDefinition)
{
    QuarvoPtr<TYClass_InputPropertyNumeric> n = TY_Quarvo::CreateRoot<TYClass_InputPropertyNumeric>();
    const QByteArray before = QuarvoStreamBytes(*n);
    TYFRM_InputPropertyNumeric frame;
    frame.SetPropertyClassObject(n.get(), nullptr);
    frame.SetupEdits();
    frame.SetHelpCtrlClassMode(1);
    frame.resize(560, 700);
    WidgetTest::SaveScreenshot(&frame, QStringLiteral("input-property-numeric"));
    EXPECT_EQ(QuarvoStreamBytes(*n), before);
}

// Four soil values of the shipped configuration, in rows of stand-ins for
// the geotechnical value frame.
TEST_F(InputPropertyScreenshots, Values)
{
    QuarvoFrameClasses().Clear();
    ASSERT_TRUE(QuarvoFrameClasses().RegisterClass(&TYClass_InputPropertyValue::QClass,
                                                   &TValueRowStandIn::QFrameClass));
    auto refs = TY_Quarvo::CreateRoot<TYClass_InputPropertyRefs>();
    for (const QString& guid : {MorvelDefault::Phi, MorvelDefault::Cohesion, MorvelDefault::UnitWeight,
                                MorvelDefault::ConstrainedModulus})
        refs->AddRef()->SetGUID(guid);
    auto set = TY_Quarvo::CreateRoot<TYClass_InputPropertiesValues>();
    set->PrepareFromConfig(Config->InputProperties(), refs.get(), {}, QString());
    const QByteArray before = QuarvoStreamBytes(*set);
    TYFRM_InputPropertiesValues frame;
    frame.resize(460, 200);
    frame.SetPropertyClassObject(set.get(), nullptr);
    frame.SetupEdits();
    WidgetTest::SaveScreenshot(&frame, QStringLiteral("input-property-values"));
    EXPECT_EQ(QuarvoStreamBytes(*set), before);
    QuarvoFrameClasses().Clear();
}

TEST_F(InputPropertyScreenshots, ValuePick)
{
    auto possible = StringItems({"18", "20", "22.5", "25", "27.5", "30"});
    auto selected = StringItems({"20", "25"});
    const QByteArray before = QuarvoStreamBytes(*selected);
    TFRM_Dlg_PropertyValueEnumeration dialog(nullptr, *selected, *possible);
    dialog.resize(220, dialog.height());
    dialog.LVPossible->Item(2)->setSelected(true);
    WidgetTest::SaveScreenshot(&dialog, QStringLiteral("value-pick"));
    EXPECT_EQ(QuarvoStreamBytes(*selected), before);
}

}  // namespace
