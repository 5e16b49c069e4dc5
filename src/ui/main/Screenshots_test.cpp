// Pictures of the main window and the information window for a person to
// look at, written by the screenshot run under Xvfb (CTest
// quarvo_main_screenshots) into <build>/screenshots; skipped in the
// ordinary offscreen run.
#include "ui/framework/controls/TQuarvoTreeView.h"
#include "ui/framework/controls/testsupport/WidgetTestSupport.h"
#include "ui/main/MainTestSupport.h"
#include "ui/main/TQuarvoOM.h"
#include "ui/main/TSplashForm.h"
#include "ui/main/TYOMDB_Databases.h"
#include "ui/main/TYOMSY_System.h"

#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

using namespace MainTest;

namespace {

// Lets the pictures be taken only when a screenshot folder is given.
class MainScreenshots : public MethodHandlerFixture {
protected:
    void SetUp() override
    {
        // GTEST_SKIP returns from SetUp, so the handler fixture below is not prepared. googletest
        // then leaves out the test body but still calls TearDown.
        if (WidgetTest::ScreenshotFolder().isEmpty()) GTEST_SKIP() << "only in the screenshot run";
        MethodHandlerFixture::SetUp();
    }
};

}  // namespace

TEST_F(MainScreenshots, MainWindow)
{
    // Both roots are declared before the window, which receives them by reference, and therefore
    // outlive it.
    auto databases = TY_Quarvo::CreateRoot<TYOMDB_Databases>();
    auto system = TY_Quarvo::CreateRoot<TYOMSY_System>();
    TQuarvoOM om;
    om.Init_YOMDesign(*databases, *system, *Handler);
    om.Init_SetControlResources();
    om.setGeometry(20, 20, 1200, 720);
    auto site = TY_Quarvo::CreateRoot<TTestNode>();
    site->Caption = QStringLiteral("Site North, project 2026-014");
    site->TreeViewUI_AddRootClassNode(om.DB_TreeView->TreeViewHandler());
    auto well = TY_Quarvo::CreateRoot<TTestNode>();
    well->Caption = QStringLiteral("Borehole B 12");
    well->TreeViewUI_AddRootClassNode(om.DB_TreeView->TreeViewHandler());

    const TMethodIdent idents[] = {CWT_BASEditor, CWT_MESEditor, CWT_GrfMain};
    const char* names[] = {"Object editor", "Measurements", "Graphics"};
    for (int i = 0; i < 3; ++i) {
        // The three methods are added by hand instead of from the table, with images 10, 11 and
        // 12, and each gets a recording window so that it can be opened.
        Handler->AddMethod(idents[i], QStringLiteral("TShot"), CWS_NoModal, MTT_DB, -1, 10 + i, -1, MPS_All);
        BindRecordingWindow(idents[i]);
        well->Entries << TTestNode::TEntry{idents[i], MCT_Icon, QString::fromLatin1(names[i]), true, 10 + i};
    }
    // This ident gets neither a row nor a window here, so the list also shows an entry that has
    // nothing behind it.
    well->Entries << TTestNode::TEntry{CWT_ExportSEP, MCT_Icon, QStringLiteral("Export (not in this build)"),
                                       true, 13};
    // The node must be current before YOM_ShowMethods is called to list its methods.
    om.DB_TreeView->setCurrentItem(static_cast<QTreeWidgetItem*>(well->TreeViewUI_TreeNode()));
    for (int i = 0; i < 3; ++i) {
        TQuarvoMethodForm* form =
            Handler->ShowQuarvoMethod(idents[i], -1, QPoint(-1, -1), ewpt_Ignore, well.get());
        ASSERT_TRUE(form);
        // Set before the label is built, because the label's text reads the title back.
        form->setWindowTitle(QString::fromLatin1(names[i]));
        auto* layout = new QVBoxLayout(form);
        layout->addWidget(new QLabel(
            QStringLiteral("The window of \"%1\" for Borehole B 12").arg(form->windowTitle()), form));
    }
    om.YOM_ShowMethods();
    om.YOM_RefreshActiveMethodList();
    // Three entries from the loop and the export entry make four.
    EXPECT_EQ(om.MethodListView->count(), 4);
    WidgetTest::SaveScreenshot(&om, QStringLiteral("main-window"));
    // Changes the same window for the second picture, so it has to follow the first one.
    om.YOM_HideFull();
    WidgetTest::SaveScreenshot(&om, QStringLiteral("main-window-method-area"));
    // Runs while the window, both roots and the two nodes still exist; site and well, declared
    // after the window, are destroyed before it.
    om.Done_YOMDesign();
}

TEST_F(MainScreenshots, InformationWindow)
{
    TSplashForm info;
    info.IsInfo(true);
    info.move(40, 40);
    WidgetTest::SaveScreenshot(&info, QStringLiteral("information-window"));
}
