// The picture of a new layer column's settings inside a graphic, as the
// frame handler's tree shows them, expanded, for a person to look at:
// written by the screenshot run under Xvfb (CTest
// quarvo_graphicslogs_screenshots) into <build>/screenshots; skipped in the
// ordinary offscreen run. Only this test uses widgets; the library has none.
#include "graphics/basic/TYClass_ScaleParams.h"
#include "graphics/document/TYClass_Graphic.h"
#include "graphics/document/testsupport/GraphicDocumentTestSupport.h"
#include "graphics/logs/GraphicsLogsTestFixture_test.h"
#include "graphics/logs/TYClass_Log.h"
#include "ui/framework/controls/TQuarvoTreeView.h"
#include "ui/framework/controls/testsupport/WidgetTestSupport.h"
#include "ui/framework/frames/QuarvoClassEditPanel.h"
#include "ui/framework/frames/QuarvoFrameClasses.h"
#include "ui/framework/frames/Y3FrameHandler.h"

namespace {

class Screenshots : public GraphicsLogsTest {
protected:
    void SetUp() override
    {
        if (WidgetTest::ScreenshotFolder().isEmpty()) GTEST_SKIP() << "only in the screenshot run";
    }
};

TEST_F(Screenshots, LogParameters)
{
    RegisterGraphicDocumentTestClasses();
    auto doc = TY_Quarvo::CreateRoot<TYClass_Graphic>();
    auto* element = doc->GraphicObjects()->AddClassToCollection<TYTestDoc_Rect>();
    element->SetObject(9, TY_Quarvo::CreateRoot<TYClass_ScaleParams>());
    auto* log = static_cast<TYClass_Log*>(element->SetObject(10, TY_Quarvo::CreateRoot<TYClass_Log>()));
    TQuarvoClassEditPanel panel;
    panel.setWindowTitle(QStringLiteral("Log column settings"));
    panel.resize(760, 640);
    panel.FrameHandler()->SetFrameClasses(&QuarvoFrameClasses());
    panel.InitLink(nullptr, true);
    panel.show();
    panel.InitClassConnection(log);
    log->TreeViewUI_ExpandNode(true);
    log->TreeViewUI_SelectNode();
    ASSERT_GT(panel.PropertyTV()->topLevelItemCount(), 0);
    EXPECT_EQ(panel.PropertyTV()->topLevelItem(0)->childCount(), 4)
        << "scale, data source, drawing type, text";
    WidgetTest::SaveScreenshot(&panel, QStringLiteral("log-parameters"));
    panel.ClearClassConnection();
}

}  // namespace
