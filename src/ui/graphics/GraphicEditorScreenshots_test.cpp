// The editor window as screenshots for a person to look at (only under
// Xvfb, where QUARVO_SCREENSHOTS names the folder): a graphic with a few
// elements in its tab beside a layout list, then the layout list's tab.
#include "ui/framework/controls/testsupport/WidgetTestSupport.h"
#include "ui/graphics/GraphicEditorTestFixture_test.h"
#include "ui/graphics/TGRF_MAIN.h"

#include <QTabWidget>

using namespace GraphicEditorTest;

namespace {

class GraphicEditorScreenshots : public GraphicEditorFixture {
protected:
    // The skip belongs in SetUp, where it also keeps the test body from running; it leaves before
    // the window is made.
    void SetUp() override
    {
        if (WidgetTest::ScreenshotFolder().isEmpty()) GTEST_SKIP() << "screenshots only under Xvfb";
        Window = std::make_unique<TGRF_MAIN>();
        Window->Initialize();
        Window->resize(1100, 760);
        Window->show();
        Window->InitAfterShow();
    }
    void TearDown() override
    {
        // TearDown runs after a skipped SetUp too, and Window is then still null.
        if (!Window) return;
        Window->Finalize();
        Window.reset();
        QCoreApplication::sendPostedEvents();
    }
    QString WritePlan()
    {
        QuarvoPtr<TYClass_Graphic> doc = NewDocument();
        doc->SetDescription(QStringLiteral("Site plan"));
        AddRectangle(*doc, {200, 250, 1900, 1500}, WinRGB(230, 235, 210));
        AddRectangle(*doc, {400, 500, 1000, 1100}, WinRGB(200, 40, 40));
        AddRectangle(*doc, {1200, 700, 1700, 1300}, WinRGB(40, 90, 200));
        // The rectangle without a fill frames the caption: the text starts at 250, 2650, inside
        // 200 to 1900 across and 2500 to 2800 down.
        AddRectangle(*doc, {200, 2500, 1900, 2800}, std::nullopt);
        AddText(*doc, QStringLiteral("Harbour, site plan"), 250, 2650);
        const QString file = Dir.filePath(QStringLiteral("plan.YGF"));
        doc->SaveToFile(file);
        return file;
    }
    static void Settle()
    {
        // Several rounds, so that events posted while others are handled are delivered before the
        // picture is taken.
        for (int i = 0; i < 3; ++i)
            QCoreApplication::sendPostedEvents();
    }

    std::unique_ptr<TGRF_MAIN> Window;
};

TEST_F(GraphicEditorScreenshots, GraphicAndLayoutListTabs)
{
    const QString list =
        WriteLayoutList(QStringLiteral("logs.YLL"), {QStringLiteral("Borehole"), QStringLiteral("Well")});
    Window->LoadFile(WritePlan(), false, true, false);
    // Noted while the plan's tab is still the active one, since loading the list can change the
    // current tab.
    const int plan = Window->PageCt()->currentIndex();
    Window->LoadFile(list, false, true, false);
    Window->PageCt()->setCurrentIndex(plan);
    Settle();
    WidgetTest::SaveScreenshot(Window.get(), QStringLiteral("graphic-editor"));
    // The list was loaded last and its tab is the rightmost one.
    Window->PageCt()->setCurrentIndex(Window->PageCt()->count() - 1);
    Settle();
    WidgetTest::SaveScreenshot(Window.get(), QStringLiteral("graphic-editor-layout-list"));
}

}  // namespace
