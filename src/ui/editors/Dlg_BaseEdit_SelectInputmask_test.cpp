// The input-mask selection dialog: the lines as caption and descriptor, the
// last used mask or the first selected, a choice re-read from its file with
// the display size stored for the masks after it, and the messages of an
// empty list.
#include "ui/editors/Dlg_BaseEdit_SelectInputmask.h"

#include "foundation/config/QuarvoRegistry.h"
#include "ui/editors/MaskEditorTestSupport.h"
#include "ui/framework/controls/TQuarvoListView.h"
#include "ui/framework/controls/testsupport/WidgetTestSupport.h"

#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

using namespace MaskEditorTest;

namespace {

// Registers two layer masks, MLAY1 and MLAY2, each named after its descriptor, so that a test can
// tell from the name which mask came back.
class MaskSelectionDialog : public MaskDialogFixture {
protected:
    void SetUp() override
    {
        MaskDialogFixture::SetUp();
        for (const char* descriptor : {"MLAY1", "MLAY2"}) {
            TMaskBuilder layer(300, 120);
            TMaskBuilder::Edit(layer.Page(QStringLiteral("Layer")), "SOIL", VNoV, ItemRect(10, 10, 100, 20));
            layer.Mask->SetName(QString::fromLatin1(descriptor));
            Register(*layer.Mask, QString::fromLatin1(descriptor), ymaskt_LayerData);
        }
    }
    static int EditDimension()
    {
        // The fallback is -1, which the dialog never stores, so a missing value can be told from a
        // stored 0.
        return RegReadInteger(QStringLiteral("ChildWindows\\LOCEDIT"), QStringLiteral("EditOptions"),
                              QStringLiteral("EditDimension"), -1);
    }
    // Given against the order of the captions, so that the test sees the list sort them.
    const QStringList Lines{QStringLiteral("Layers, short [MLAY2]"), QStringLiteral("Layers [MLAY1]")};
};

TEST_F(MaskSelectionDialog, TheFirstItemIsSelectedWhenTheLastUsedMaskIsMissingAndOKReReadsTheChoice)
{
    // No line carries this descriptor, so the search for the last used mask fails and the first
    // item has to be selected.
    TYClass_InputMaskRegistration::LastUsedMasks[ymaskt_LayerData] = QStringLiteral("MGONE");
    // Loaded before, then changed on disk.
    TYClass_Mask* before = Registration->LoadQuarvoMask(QStringLiteral("MLAY1"));
    ASSERT_NE(before, nullptr);
    TMaskBuilder changed(300, 120);
    changed.Mask->SetName(QStringLiteral("changed on disk"));
    changed.Mask->SetDescriptor(QStringLiteral("MLAY1"));
    // Writes over the registered file without telling the registration, so the new name can only
    // come from reading that file.
    changed.Mask->SaveQuarvoClassToFile(Installation.Q(QStringLiteral("SYSLIB/MLAY1.YSM")));
    WidgetTest::WhenModal([](QWidget* AModal) {
        auto* dialog = qobject_cast<TDlgSelMaske*>(AModal);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Input form"));
        TQuarvoListView* list = dialog->DescView();
        ASSERT_EQ(list->Count(), 2);
        EXPECT_EQ(list->Item(0)->text(0), QStringLiteral("Layers")) << "sorted by caption";
        EXPECT_EQ(list->Item(0)->text(1), QStringLiteral("MLAY1"));
        EXPECT_EQ(list->Item(1)->text(0), QStringLiteral("Layers, short"));
        EXPECT_EQ(list->SelectedDesc(), QStringLiteral("MLAY1")) << "the first item";
        EXPECT_TRUE(dialog->RB1()->isChecked());
        EXPECT_EQ(dialog->RB2()->text(), QStringLiteral("enlarged"));
        QTest::mouseClick(dialog->ButtonOK(), Qt::LeftButton);
    });
    TYClass_Mask* chosen = ExecuteDlgSelectInputMask(Lines, ymaskt_LayerData, QString());
    ASSERT_NE(chosen, nullptr);
    EXPECT_EQ(chosen->Name(), QStringLiteral("changed on disk"));
    // The value is 0 and not the fallback -1, so OK stored the normal size too.
    EXPECT_EQ(EditDimension(), 0);
    EXPECT_FALSE(TYClass_Mask::DisplayEnlarged());
}

TEST_F(MaskSelectionDialog, EnlargedIsStoredAndTheNextEditorShowsTenPoint)
{
    // MLAY2 is second in the sorted list, so its selection cannot come from the fallback to the
    // first item.
    TYClass_InputMaskRegistration::LastUsedMasks[ymaskt_LayerData] = QStringLiteral("MLAY2");
    WidgetTest::WhenModal([](QWidget* AModal) {
        auto* dialog = qobject_cast<TDlgSelMaske*>(AModal);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->DescView()->SelectedDesc(), QStringLiteral("MLAY2")) << "the last used mask";
        // Checking RB2 unchecks RB1, as radio buttons with the same parent exclude each other; OK
        // looks at RB1 only.
        dialog->RB2()->setChecked(true);
        // A double click acts as OK.
        QTreeWidgetItem* item = dialog->DescView()->FindItemByDesc(QStringLiteral("MLAY2"));
        // The signal is emitted directly, without mouse events. The choice comes from the
        // selection, which is already on MLAY2.
        emit dialog->DescView()->itemDoubleClicked(item, 0);
    });
    TYClass_Mask* chosen = ExecuteDlgSelectInputMask(Lines, ymaskt_LayerData, QString());
    ASSERT_NE(chosen, nullptr);
    EXPECT_EQ(chosen->Name(), QStringLiteral("MLAY2"));
    EXPECT_EQ(EditDimension(), 1);
    EXPECT_TRUE(TYClass_Mask::DisplayEnlarged());
    AddLayer("1.0");
    Host = std::make_unique<QWidget>();
    Editor.reset(new TQuarvoMaskEditor(Host.get()));
    Editor->Initalize(Object.get(), MSKEdLayers, true, chosen, QStringLiteral("LAY"));
    EXPECT_EQ(Editor->font().pointSize(), 10);
    // From the mask's (10, 10, 100, 20): 10 * 1.25 = 12.5 ends as 12, 100 * 1.25 = 125 and 20 *
    // 1.25 = 25.
    EXPECT_EQ(ControlOf("SOIL")->geometry(), QRect(12, 12, 125, 25)) << "the rectangle × 1.25";

    // The stored size is what the dialog shows next; Cancel chooses nothing.
    WidgetTest::WhenModal([](QWidget* AModal) {
        auto* dialog = qobject_cast<TDlgSelMaske*>(AModal);
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(dialog->RB2()->isChecked());
        QTest::mouseClick(dialog->ButtonCancel(), Qt::LeftButton);
    });
    // MLAY2 is preselected here as well, yet Cancel returns null, so a selection alone is not a
    // choice.
    EXPECT_EQ(ExecuteDlgSelectInputMask(Lines, ymaskt_LayerData, QString()), nullptr);
}

TEST_F(MaskSelectionDialog, AnEmptyListShowsWhyAndChoosesNothing)
{
    // No step is set up for a modal dialog, because an empty list returns after its message and
    // the selection dialog is never created.
    EXPECT_EQ(ExecuteDlgSelectInputMask({}, ymaskt_LayerData, QString()), nullptr);
    EXPECT_EQ(ExecuteDlgSelectInputMask({}, ymaskt_LayerData, QStringLiteral("Drilling")), nullptr);
    // One message for each call, in order: without a category the general text, with "Drilling"
    // the two texts joined by a blank line.
    EXPECT_EQ(
        Dialogs.Shown,
        (QStringList{
            QStringLiteral("Input form|2|There are no registered masks present. The current object type "
                           "is probably not installed.You may need to update the object type from the "
                           "Quarvo CD."),
            QStringLiteral("Input form|2|There is no input mask available for the chosen data "
                           "collection category 'Drilling'.\n\nChoose a different data collection "
                           "category.")}));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

}  // namespace
