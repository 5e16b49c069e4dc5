// The screenshot of the picture frames: a variable picture's data source
// (a document of the archive, its macro and query) above the effects
// switch and the shadow frame, as the panel stacks them. Only under Xvfb.
#include "ui/graphics/frames/FRM_PictureEffectFrames.h"
#include "ui/graphics/frames/FRM_PictureFrames.h"

#include "graphics/document/elements/TYClass_DrawVarPicture.h"
#include "graphics/document/elements/TYClass_Picture.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/controls/testsupport/WidgetTestSupport.h"
#include "ui/framework/edits/TQuarvoEdit.h"
#include "ui/graphics/frames/GrfFrameTestSupport_test.h"

#include <QSlider>

using namespace GrfFramesTest;

namespace {

// Fills a model, binds three frames to its parts, stacks them on a panel and saves the panel as an
// image. The values go into the model before the frames are set up, so the frames show them from
// the start. Without a screenshot folder SetUp skips the test, and its body does not run.
class GraphicFramesScreenshotsPicture : public FramesFixture {
protected:
    void SetUp() override
    {
        if (WidgetTest::ScreenshotFolder().isEmpty()) GTEST_SKIP() << "screenshots only under Xvfb";
    }
};

TEST_F(GraphicFramesScreenshotsPicture, AVariablePictureWithItsDataSourceAndEffectFrames)
{
    auto* var = AddElement<TYClass_DrawVarPicture>();
    TYClass_PictureDataSource* source = var->Picture()->PictureDataSource();
    source->SetVarPictureSource(gvps_adc);
    source->SetPictureSourceMacro(QStringLiteral("$LONGNAME$ - site photo.jpg"));
    source->SetPrintIcon(true);
    TYClass_PictureEffects& effects = var->Picture()->PictureEffectsNeeded();
    effects.SetUseEffects(true);
    effects.EffectShadow()->SetDrawShadow(true);
    effects.EffectShadow()->SetXOffset(25);
    effects.EffectShadow()->SetYOffset(25);
    // Given on the scale of the slider, so the label checked below reads 128 as well.
    effects.EffectShadow()->SetGUIAlpha(128);

    QWidget panel;
    panel.setWindowTitle(QStringLiteral("Variable picture"));
    panel.setStyleSheet(QStringLiteral("QWidget { background: palette(window); }"));
    // The panel owns the frames as their parent and deletes them when it goes out of scope.
    auto* data = new TYFRM_VarPicture(&panel);
    data->SetPropertyClassObject(source, &Host);
    data->SetupEdits();
    // Typed after SetupEdits, so that filling the frame does not replace the text.
    data->EDQuery->setText(QStringLiteral("Borehole documents [Q1]"));
    auto* use = new TYFRM_PictureEffects(&panel);
    use->SetPropertyClassObject(&effects, &Host);
    use->SetupEdits();
    auto* shadow = new TYFRM_PictureEffectShadow(&panel);
    shadow->SetPropertyClassObject(effects.EffectShadow(), &Host);
    shadow->SetupEdits();
    int top = 6;
    for (TY3PropertyFrame* f : std::initializer_list<TY3PropertyFrame*>{data, use, shadow}) {
        f->move(6, top);
        // Each frame starts 8 pixels below the one before: a first frame 100 high puts the second
        // at 6 + 100 + 8 = 114. The last sum becomes the panel's height.
        top += f->height() + 8;
    }
    panel.resize(352, top);
    EXPECT_EQ(shadow->LBAlpha->text(), QStringLiteral("Transparency (128):"));
    EXPECT_TRUE(data->BTADC->isEnabled());
    WidgetTest::SaveScreenshot(&panel, QStringLiteral("graphic-frames-picture"));
}

}  // namespace
