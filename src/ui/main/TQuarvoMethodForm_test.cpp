/*
 * Checks method windows on their own: the state of a fresh one, the right to refuse closing, the
 * memory of tool windows, the place-holder's choice of method and the calls that reach a window's
 * tools. The tests call the windows directly and use Qt's show and hide, with a form whose answers
 * come from a TFormScript. The inherited handler is needed only for its place-holder.
 */
#include "ui/main/TQuarvoMethodForm.h"

#include "ui/framework/controls/TQuarvoTreeView.h"
#include "ui/main/MainTestSupport.h"

#include <QStatusBar>

using namespace MainTest;

namespace {

class MethodWindows : public MethodHandlerFixture {};

}  // namespace

TEST_F(MethodWindows, ANewWindowKnowsNothingUntilSetUp)
{
    // Declared before the form, so it outlives the form that uses it.
    TFormScript script;
    RecordingMethodForm form(script);
    EXPECT_EQ(form.MIdent, CWT_Unknown);
    EXPECT_EQ(form.MShowType, CWS_Unknown);
    EXPECT_EQ(form.MPositionType, MPS_None);
    EXPECT_EQ(form.GlobalMethodIndex, -1);
    EXPECT_EQ(form.YOMClass(), nullptr);
    EXPECT_FALSE(form.HandleYOMObjectOnBringToFront);
    EXPECT_FALSE(form.IsNodeChanging);
    EXPECT_TRUE(TQuarvoMethodForm::LiveForms().contains(&form));
    // Only a modal window asks whether it may close.
    script.CanDestroy = false;
    // The show type is still CWS_Unknown, so the scripted refusal is not even asked for.
    EXPECT_TRUE(form.FormCloseQuery());
    form.MShowType = CWS_Modal;
    EXPECT_FALSE(form.FormCloseQuery());
}

TEST_F(MethodWindows, ToolWindowsHideAndShowWithTheirOwner)
{
    TQuarvoToolDlg tool;
    tool.Initialize();
    EXPECT_TRUE(tool.FParentFormVisible);
    tool.HideMe();  // not showing: nothing to remember
    EXPECT_TRUE(tool.FParentFormVisible);
    tool.show();
    tool.HideMe();
    EXPECT_FALSE(tool.isVisible());
    EXPECT_FALSE(tool.FParentFormVisible);
    tool.ShowMe();
    EXPECT_TRUE(tool.isVisible());
    EXPECT_TRUE(tool.FParentFormVisible);
    tool.hide();
    tool.ShowMe();  // hidden by the user, not by its owner: stays hidden
    EXPECT_FALSE(tool.isVisible());
}

TEST_F(MethodWindows, ThePlaceHolderTakesANodeWithADefaultMethod)
{
    TMethodPlaceHolder& holder = *Handler->Methods().PlaceHolder();
    ASSERT_TRUE(holder.MethodStatusBar);
    EXPECT_TRUE(holder.acceptDrops());
    TQuarvoTreeView tree;
    auto node = TY_Quarvo::CreateRoot<TTestNode>();
    node->Caption = QStringLiteral("object");
    node->TreeViewUI_AddRootClassNode(tree.TreeViewHandler());
    EXPECT_EQ(TMethodPlaceHolder::DraggedDefaultMethod(&tree), CWT_Unknown) << "nothing selected";
    node->TreeViewUI_SelectNode();
    EXPECT_EQ(TMethodPlaceHolder::DraggedDefaultMethod(&tree), CWT_Unknown) << "no default method";
    node->DefaultMethod = CWT_BASEditor;
    EXPECT_EQ(TMethodPlaceHolder::DraggedDefaultMethod(&tree), CWT_BASEditor);
    // The place-holder is a widget but no tree view, so the cast in DraggedDefaultMethod fails.
    EXPECT_EQ(TMethodPlaceHolder::DraggedDefaultMethod(&holder), CWT_Unknown) << "no tree";
    // The node is destroyed before the tree, so the rows that refer to it are removed first.
    tree.TreeViewHandler()->Clear();
}

TEST_F(MethodWindows, ItsToolWindowsFollowTheWindow)
{
    struct WithTools : RecordingMethodForm {
        using RecordingMethodForm::RecordingMethodForm;
        void SubFormsShow() override
        {
            // A visible window gives 1 here: Qt marks the window visible before it delivers the
            // show event.
            Steps << QStringLiteral("show tools, window visible %1").arg(isVisible());
        }
        void SubFormsHide() override { Steps << QStringLiteral("hide tools"); }
        QStringList Steps;
    };
    TFormScript script;
    WithTools form(script);
    // Both calls deliver their events before they return, so no event loop has to run before the
    // check.
    form.show();
    form.hide();
    EXPECT_EQ(form.Steps,
              (QStringList{QStringLiteral("show tools, window visible 1"), QStringLiteral("hide tools")}));
}
