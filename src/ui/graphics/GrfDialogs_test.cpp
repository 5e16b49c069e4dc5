// The editor's dialogs: the snap distance in whole millimetres, the choice
// of a database for linked objects, and the handler's answer without
// dialogs.
#include "ui/graphics/GrfDialogs.h"

#include "core/TY_QuarvoDialogs.h"
#include "graphics/basic/Quarvo_GraphicEditorOptions.h"
#include "ui/framework/controls/testsupport/WidgetTestSupport.h"
#include "ui/graphics/GraphicEditorTestFixture_test.h"
#include "ui/graphics/Quarvo_GraphicEditor.h"
#include "ui/graphics/TGRF_MAIN.h"
#include "ui/main/TQuarvoUIHandler.h"

#include <QPushButton>
#include <QSpinBox>
#include <QTreeWidget>

using namespace GraphicEditorTest;

namespace {

using EditorDialogs = GraphicEditorFixture;

TEST_F(EditorDialogs, TheSnapDistanceIsEditedInWholeMillimetres)
{
    // Given and Result are in tenths of a millimetre, Shown and Typed in the whole millimetres of
    // the spin box.
    struct Case {
        qint32 Given;
        int Shown;
        int Typed;  // -1: OK without typing
        bool Ok;
        qint32 Result;
    };
    // 25 shows as 2 because the fraction is dropped, and OK without typing gives 2 * 10 = 20, so
    // confirming alone can change the distance. 0 and 900 come back as 10 and 500, held at 1 and
    // 50 mm. The cancelled case types 9 and still expects the 25 it started with.
    const Case cases[] = {
        {25, 2, -1, true, 20}, {20, 2, 7, true, 70},     {25, 2, 9, false, 25},
        {0, 1, -1, true, 10},  {900, 50, -1, true, 500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Given);
        // Stays -1 when the handler below did not run, which no case expects as a shown value.
        int shown = -1;
        // Set up before the dialog is opened, because ShowObjectSnapDialog returns only once the
        // dialog is closed, and it is this handler that closes it.
        WidgetTest::WhenModal([&](QWidget* modal) {
            auto* dialog = qobject_cast<TDLG_GRF_ObjectSnap*>(modal);
            ASSERT_NE(dialog, nullptr);
            shown = dialog->REAbstand()->value();
            if (c.Typed >= 0) dialog->REAbstand()->setValue(c.Typed);
            if (c.Ok)
                dialog->accept();
            else
                dialog->reject();
        });
        qint32 distance = c.Given;
        EXPECT_EQ(ShowObjectSnapDialog(distance, QPoint(300, 300)), c.Ok);
        EXPECT_EQ(shown, c.Shown);
        EXPECT_EQ(distance, c.Result);
    }
    TDLG_GRF_ObjectSnap help;
    help.SetHelpCtrlClassMode(1);
    EXPECT_EQ(help.REAbstand()->value(), 2);
}

TEST_F(EditorDialogs, SnapPreferencesChangeTheProgramsDistanceAlsoWhileSnappingIsOff)
{
    TGRF_MAIN window;
    window.Initialize();
    window.show();
    TGraphicEditorOptions& options = GraphicEditorOptions();
    // 25 is not a whole number of millimetres, so the untouched OK has a visible effect: the
    // tolerance becomes 20.
    options.SnapTolerance = 25;
    WidgetTest::WhenModal([](QWidget* modal) { static_cast<QDialog*>(modal)->accept(); });
    window.ExecuteToolButtonClick(217);
    EXPECT_EQ(options.SnapTolerance, 20);

    window.ExecuteToolButtonClick(213);  // off
    ASSERT_EQ(options.SnapTolerance, 0);
    // Snapping is off, which the options express as a tolerance of 0. The 4 mm chosen now must
    // therefore be remembered apart from SnapTolerance and appear there, as 40, only when command
    // 213 switches snapping on again.
    WidgetTest::WhenModal([](QWidget* modal) {
        qobject_cast<TDLG_GRF_ObjectSnap*>(modal)->REAbstand()->setValue(4);
        static_cast<QDialog*>(modal)->accept();
    });
    window.ExecuteToolButtonClick(217);
    EXPECT_EQ(options.SnapTolerance, 0) << "still off";
    window.ExecuteToolButtonClick(213);  // on again with the chosen distance
    EXPECT_EQ(options.SnapTolerance, 40);
    // The options are reached through a free function and not through the window, so the 40 could
    // otherwise carry over into later tests.
    options.SnapTolerance = 20;
    window.Finalize();
}

TEST_F(EditorDialogs, TheLinkDatabaseDialogKeepsTheGivenNameUnlessOK)
{
    TDlg_Grf_ChooseLinkDB dialog;
    // The given name is the second entry, so a dialog that simply selected the first one would
    // fail here.
    dialog.Prepare({QStringLiteral("Site A"), QStringLiteral("Site B")}, QStringLiteral("Site B"),
                   QStringLiteral("hint"));
    ASSERT_EQ(dialog.DBListView()->topLevelItemCount(), 2);
    EXPECT_EQ(dialog.DBListView()->currentItem()->text(0), "Site B");
    EXPECT_TRUE(dialog.OKButton()->isEnabled());

    // The same dialog is prepared again with a name that is not offered: the earlier selection
    // must not survive, and accept() has to leave both the result and SelectedName as they were.
    dialog.Prepare({QStringLiteral("Site A")}, QStringLiteral("Gone"), QStringLiteral("hint"));
    EXPECT_FALSE(dialog.OKButton()->isEnabled()) << "nothing selected";
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(dialog.SelectedName, "Gone");
    // Selecting an item is enough to enable OK, with no new Prepare.
    dialog.DBListView()->setCurrentItem(dialog.DBListView()->topLevelItem(0));
    EXPECT_TRUE(dialog.OKButton()->isEnabled());
    dialog.accept();
    EXPECT_EQ(dialog.SelectedName, "Site A");

    // The routine: cancelled, the name stays.
    WidgetTest::WhenModal([](QWidget* modal) { static_cast<QDialog*>(modal)->reject(); });
    // Starts with a name different from the missing one, to show that cancelling writes neither
    // that nor an empty name into it.
    QString name = QStringLiteral("Original");
    EXPECT_FALSE(AskLinkDatabase(QStringLiteral("Missing"), name));
    EXPECT_EQ(name, "Original");
}

TEST_F(EditorDialogs, WithoutDialogsTheHandlerAnswersFalseAndShowsNothing)
{
    RegisterQuarvoGraphicEditor();
    ASSERT_TRUE(QuarvoUIHandler().ChooseGraphicLinkDatabaseDialog);
    // With dialogs the user is asked.
    bool asked = false;
    WidgetTest::WhenModal([&](QWidget* modal) {
        asked = qobject_cast<TDlg_Grf_ChooseLinkDB*>(modal) != nullptr;
        static_cast<QDialog*>(modal)->reject();
    });
    QString name = QStringLiteral("Original");
    EXPECT_FALSE(QuarvoUIHandler().UIOnChooseGraphicLinkDatabase(QStringLiteral("Missing"), name));
    EXPECT_TRUE(asked);

    // Kept so that it can be put back below, as the installed dialogs are global. With null
    // installed the handler must answer false by itself and leave the name alone.
    IQuarvoDialogs* installed = QuarvoDialogs();
    SetQuarvoDialogs(nullptr);
    EXPECT_FALSE(QuarvoUIHandler().UIOnChooseGraphicLinkDatabase(QStringLiteral("Missing"), name));
    EXPECT_EQ(name, "Original");
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    SetQuarvoDialogs(installed);
    UnregisterQuarvoGraphicEditor();
    EXPECT_FALSE(QuarvoUIHandler().ChooseGraphicLinkDatabaseDialog);
}

}  // namespace
