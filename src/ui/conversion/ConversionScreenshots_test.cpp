// The property dialog of a conversion file with the options frame shown,
// for a person to look at: written by the screenshot run under Xvfb (CTest
// quarvo_conversion_ui_screenshots) as screenshots/object-conversion-frames.png;
// skipped in the ordinary offscreen run.
#include "ui/conversion/ConversionEditorsTestSupport.h"
#include "ui/framework/controls/testsupport/WidgetTestSupport.h"
#include "ui/framework/frames/QuarvoClassEditPanel.h"

#include <QCheckBox>

using namespace ConversionEditorsTest;

namespace {

class ConversionScreenshots : public ConversionEditorsFixture {};

}  // namespace

TEST_F(ConversionScreenshots, ObjectConversionFrames)
{
    if (WidgetTest::ScreenshotFolder().isEmpty()) GTEST_SKIP() << "only in the screenshot run";
    RegisterConversionFrames();
    auto config = TY_Quarvo::CreateRoot<TYClass_ObjectConvertConfig>();
    auto* conversion = config->GetObjectConversions()->AddClassToCollection<TYClass_ObjectConversion>();
    conversion->SetName(QStringLiteral("SEP1 -> SEP3"));
    conversion->SetObjectTypes(QStringLiteral("SSGKRZV1\r\nSSGSTDV1"));
    conversion->GetObjectConvertOptions()->SetMainRockCorrection(true);
    TDlg_TGProp dialog;
    dialog.setModal(false);
    dialog.resize(800, 600);
    dialog.Prepare(config.get(), nullptr, QStringLiteral("Convert object"),
                   conversion->GetObjectConvertOptions(), {}, nullptr);
    dialog.show();
    QTest::qWait(100);
    const QList<QCheckBox*> boxes = dialog.findChildren<QCheckBox*>();
    int shown = 0;
    for (const QCheckBox* box : boxes)
        if (box->objectName().startsWith(QLatin1String("CBx_")) && box->isVisible()) ++shown;
    EXPECT_EQ(shown, 4) << "the options frame is the one shown";
    WidgetTest::SaveScreenshot(&dialog, QStringLiteral("object-conversion-frames"));
    dialog.ClassEditPanel()->ClearClassConnection();
}
