// Pictures of the rich-text editors for a person to look at, written by the
// screenshot run under Xvfb (CTest quarvo_richtext_screenshots) into
// <build>/screenshots; skipped in the ordinary offscreen run.
#include "ui/framework/controls/testsupport/WidgetTestSupport.h"
#include "ui/framework/richtext/FRM_BasicRTF.h"

#include <gtest/gtest.h>

namespace {

TEST(Screenshots, RichTextFrame)
{
    if (WidgetTest::ScreenshotFolder().isEmpty()) GTEST_SKIP() << "only in the screenshot run";
    TYFRM_BasicRTF rtf;
    rtf.setWindowTitle(QStringLiteral("Rich text"));
    rtf.resize(420, 240);
    rtf.SetContentFromDialog(QStringLiteral(
        "{\\rtf1\\ansi{\\colortbl;\\red200\\green30\\blue30;}\\qc{\\b Borehole B 12/1}\\par\\pard "
        "{\\i Depth} 12.5 m, {\\cf1 groundwater} at 3.2 m\\par}"));
    WidgetTest::SaveScreenshot(&rtf, QStringLiteral("rich-text-frame"));
}

}  // namespace
