// The windows of the graphic basics as screenshots for a person to look at
// (only under Xvfb, where QUARVO_SCREENSHOTS names the folder).
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "foundation/users/UsersTestSupport.h"
#include "ui/framework/controls/testsupport/WidgetTestSupport.h"
#include "ui/graphics/basic/DLG_GRF_Umgebung.h"
#include "ui/graphics/basic/GraphicWidgetsTestFixture_test.h"
#include "ui/graphics/basic/Meth_EditSignAndSymb.h"
#include "ui/graphics/basic/Meth_ImportFillPatterns.h"
#include "ui/graphics/basic/TSignBox.h"
#include "ui/graphics/basic/TTool_Palette.h"
#include "ui/main/TYOMSY_System.h"

#include <QToolButton>

namespace {

// Skips each test in SetUp when no screenshot folder is set, so the bodies below run only where
// the pictures can be saved.
class GraphicWidgetsScreenshots : public GraphicWidgetsFixture {
protected:
    void SetUp() override
    {
        if (WidgetTest::ScreenshotFolder().isEmpty()) GTEST_SKIP() << "screenshots only under Xvfb";
    }
};

TEST_F(GraphicWidgetsScreenshots, PaletteTool)
{
    TYClass_UserPalette* palette = ActiveUserPalette();
    palette->SetPaletteName(QStringLiteral("Site plan"));
    palette->ColorPalette()->AddColor(QStringLiteral("Red"), WinRGB(220, 40, 30));
    palette->ColorPalette()->AddColor(QStringLiteral("Green"), WinRGB(60, 170, 60));
    palette->ColorPalette()->AddColor(QStringLiteral("Blue"), WinRGB(40, 80, 200));
    TTool_Palette tool;
    // Switches the tool to the colours first, so that index 1 selects among the colours just
    // added.
    tool.BtPalColor->click();
    tool.SignBox->SetSgnIndex(1);
    WidgetTest::SaveScreenshot(&tool, QStringLiteral("palette-tool"));
}

TEST_F(GraphicWidgetsScreenshots, GraphicEnvironment)
{
    TDLG_GRF_Umgebung dialog;
    // The undo figures are set before the dialog is shown for the picture. 4 held states and 300 *
    // 1024 bytes stand for 3 steps and 300 kB.
    dialog.DlgBSCount = 4;
    dialog.DlgBSMemory = 300 * 1024;
    WidgetTest::SaveScreenshot(&dialog, QStringLiteral("graphic-environment"));
}

TEST_F(GraphicWidgetsScreenshots, SignEditor)
{
    UsersTest::ScopedInstallation installation;
    QuarvoConfig()->ConfigSystem()->SetSystemEdit(true);
    // Declared before the editor and so destroyed after it, because the editor is given only a
    // plain pointer to this node.
    QuarvoPtr<TYOMSY_Sign> node = TY_Quarvo::CreateRoot<TYOMSY_Sign>();
    node->SgnDesc = QStringLiteral("QUARDEF");
    node->PhysFileName = Tree.Path(QStringLiteral("QUARDEF.SGA"));
    // The source file must be on disk under the node's PhysFileName before PrepareNode is called
    // on it.
    WriteSignSourceFile(node->PhysFileName, SevenSigns());
    TMethEditSignAndSymb editor;
    editor.Initialize();
    editor.SetYOMClass(node.get());
    // Stops here if the node cannot be prepared, so no picture of an empty editor is saved.
    ASSERT_TRUE(editor.PrepareNode());
    editor.SignBox->SetSgnIndex(1);
    editor.resize(748, 480);
    WidgetTest::SaveScreenshot(&editor, QStringLiteral("sign-editor"));
}

}  // namespace
