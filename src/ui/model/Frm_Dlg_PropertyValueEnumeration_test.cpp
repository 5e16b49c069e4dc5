// The value pick dialog: adding and removing by button, double click and
// drag, no entry twice, add all and reset from a value, placement, and that
// only OK hands the selection to the caller.
#include "ui/model/Frm_Dlg_PropertyValueEnumeration.h"

#include "core/testsupport/CoreTestSupport.h"
#include "geotech/model/Quarvo_MorvelDefaultConfig.h"
#include "geotech/model/TYClass_InputPropertyValue.h"
#include "ui/framework/frames/QuarvoInputPropertyFrameHooks.h"
#include "ui/model/InputPropertyFramesTestSupport.h"
#include "ui/model/Quarvo_ModelEditors.h"

#include <QKeyEvent>
#include <QTest>
#include <QToolButton>

namespace {

using namespace InputPropertyTest;

// Starts each test with A, B and C as possible entries and B as the selected one, so B serves as
// the duplicate and A and C can be added.
class PickDialogTest : public TInputPropertyFixture {
protected:
    QuarvoPtr<TYClass_QuarvoCollection> Possible = StringItems({"A", "B", "C"});
    QuarvoPtr<TYClass_QuarvoCollection> Selected = StringItems({"B"});

    // Clears first, so one row is selected whatever was before, even in the list that allows
    // several. The current item is set as well, because setSelected does not move it.
    static void Select(TQuarvoListView* View, int Row)
    {
        View->clearSelection();
        View->Item(Row)->setSelected(true);
        View->setCurrentItem(View->Item(Row));
    }
    // In viewport coordinates, which is where the drag test sends its mouse events.
    static QPoint RowCentre(TQuarvoListView* View, int Row)
    {
        return View->visualItemRect(View->Item(Row)).center();
    }
    // The value of the friction angle, its enumeration 20, 25 and 30 and
    // its default 25, in a prepared set.
    QuarvoPtr<TYClass_InputPropertiesValues> EnumeratedSet()
    {
        // The enumeration is set on the property before the set is prepared from the
        // configuration, so that the value obtained from the set offers the three numbers.
        TYClass_InputProperty* phi = Property(MorvelDefault::Phi);
        phi->NumericDefinitions()->SetEnumeration(QStringLiteral("20\n25\n30"));
        auto set = TY_Quarvo::CreateRoot<TYClass_InputPropertiesValues>();
        set->PrepareFromConfig(Config->InputProperties(), nullptr, {}, QString());
        return set;
    }
};

TEST_F(PickDialogTest, AddsCopiesOnceAndRemovesTheSelectedEntries)
{
    TFRM_Dlg_PropertyValueEnumeration dialog(nullptr, *Selected, *Possible);
    ASSERT_EQ(dialog.LVPossible->Count(), 3);
    ASSERT_EQ(dialog.LVCurrent->Count(), 1);
    // Nothing is selected in either list yet, so there is nothing to add or delete.
    EXPECT_FALSE(dialog.SB_Add->isEnabled());
    EXPECT_FALSE(dialog.SB_Delete->isEnabled());

    // "B" is selected already: neither the button nor a double click adds it.
    Select(dialog.LVPossible, 1);
    EXPECT_FALSE(dialog.CanAddEntry());
    EXPECT_FALSE(dialog.SB_Add->isEnabled());
    // Emitted by hand, which runs the connected handler without any mouse event. No button state
    // stands in its way, so the handler itself has to refuse B.
    emit dialog.LVPossible->itemDoubleClicked(dialog.LVPossible->Item(1), 0);
    // click() on a disabled button does nothing in Qt, so this confirms the refusal by the other
    // route.
    dialog.SB_Add->click();
    EXPECT_EQ(ItemNames(*dialog.CurrentItems()), QStringList({"B"}));

    Select(dialog.LVPossible, 0);
    EXPECT_TRUE(dialog.SB_Add->isEnabled());
    dialog.SB_Add->click();
    Select(dialog.LVPossible, 2);
    emit dialog.LVPossible->itemDoubleClicked(dialog.LVPossible->Item(2), 0);
    // New entries go to the end in the order they were added, so B stays first and the order of
    // Possible plays no part.
    EXPECT_EQ(ItemNames(*dialog.CurrentItems()), QStringList({"B", "A", "C"}));
    EXPECT_EQ(dialog.LVCurrent->Count(), 3);
    // Copies: the possible entries stay where they are.
    EXPECT_NE(dialog.CurrentItems()->CollectionItemClass(1), Possible->CollectionItemClass(0));
    EXPECT_EQ(Possible->Count(), 3);

    dialog.LVCurrent->clearSelection();
    // Rows 0 and 2 are B and C. The extended selection allows the gap between them, and a single
    // deletion leaves A.
    dialog.LVCurrent->Item(0)->setSelected(true);
    dialog.LVCurrent->Item(2)->setSelected(true);
    EXPECT_TRUE(dialog.SB_Delete->isEnabled());
    dialog.SB_Delete->click();
    EXPECT_EQ(ItemNames(*dialog.CurrentItems()), QStringList({"A"}));
    EXPECT_EQ(dialog.LVCurrent->Count(), 1);
    // The deleted rows took the selection with them, so the button is off again without a further
    // click.
    EXPECT_FALSE(dialog.SB_Delete->isEnabled());
    // The caller's collection is not touched while the dialog is open.
    EXPECT_EQ(ItemNames(*Selected), QStringList({"B"}));
}

TEST_F(PickDialogTest, DragMovesOneEntryEachWayAndRefusesADuplicate)
{
    TFRM_Dlg_PropertyValueEnumeration dialog(nullptr, *Selected, *Possible);
    // The window has to be on screen first, so that the row rectangles and viewport sizes used
    // below come from a finished layout.
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QWidget* from = dialog.LVPossible->viewport();
    QWidget* to = dialog.LVCurrent->viewport();
    // Press on a row, move past the drag distance, release over the other list.
    auto drag = [&](QWidget* Source, QPoint Start, QWidget* Target) {
        // The end point lies over the target but is expressed in the source's coordinates, since
        // the source receives every event of the drag, the release included.
        const QPoint end = Source->mapFromGlobal(Target->mapToGlobal(Target->rect().center()));
        QTest::mousePress(Source, Qt::LeftButton, {}, Start);
        // Built by hand so that the event carries the left button as held, which the filter asks
        // for. The step of 20 pixels down gives a length of 0 + 20, above Qt's usual start
        // distance of 10.
        QMouseEvent move(QEvent::MouseMove, QPointF(Start + QPoint(0, 20)),
                         QPointF(Source->mapToGlobal(Start + QPoint(0, 20))), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(Source, &move);
        QMouseEvent moveEnd(QEvent::MouseMove, QPointF(end), QPointF(Source->mapToGlobal(end)), Qt::NoButton,
                            Qt::LeftButton, Qt::NoModifier);
        // This move arrives with the drag already running and is swallowed, so the selection stays
        // on the row that was pressed.
        QApplication::sendEvent(Source, &moveEnd);
        QTest::mouseRelease(Source, Qt::LeftButton, {}, end);
    };

    // Row 2 is C, which is not selected yet, so the drop adds it after B.
    drag(from, RowCentre(dialog.LVPossible, 2), to);
    EXPECT_EQ(ItemNames(*dialog.CurrentItems()), QStringList({"B", "C"}));
    EXPECT_EQ(dialog.LVCurrent->Count(), 2);

    drag(from, RowCentre(dialog.LVPossible, 1), to);
    EXPECT_EQ(ItemNames(*dialog.CurrentItems()), QStringList({"B", "C"})) << "B is selected already";

    // Released over its own list, a drag drops nothing.
    drag(from, RowCentre(dialog.LVPossible, 0), from);
    // Row 0 is A, which could have been added, so it is the place of the release alone that keeps
    // the count at 2.
    EXPECT_EQ(dialog.LVCurrent->Count(), 2);

    // The opposite direction: row 0 of the lower list is B, and dropping it on the upper list
    // removes it from the working copy.
    drag(to, RowCentre(dialog.LVCurrent, 0), from);
    EXPECT_EQ(ItemNames(*dialog.CurrentItems()), QStringList({"C"}));
}

TEST_F(PickDialogTest, ValueButtonsOnlyWithAValue)
{
    QuarvoPtr<TYClass_InputPropertiesValues> set = EnumeratedSet();
    TYClass_InputPropertyValue* phi = set->GetPropertyValueByGUID(MorvelDefault::Phi);
    ASSERT_NE(phi, nullptr);
    TFRM_Dlg_PropertyValueEnumeration without(nullptr, *Selected, *Possible);
    // isHidden reports an explicit hide. Neither dialog is shown here, so isVisible would be false
    // for both and could not tell them apart.
    EXPECT_TRUE(without.SB_AddAll->isHidden());
    EXPECT_TRUE(without.SB_Default->isHidden());
    TFRM_Dlg_PropertyValueEnumeration with(phi, *Selected, *Possible);
    EXPECT_FALSE(with.SB_AddAll->isHidden());
    EXPECT_FALSE(with.SB_Default->isHidden());
    with.SB_AddAll->click();
    // The B the dialog started with is gone, because add all replaces the selection.
    EXPECT_EQ(ItemNames(*with.CurrentItems()), QStringList({"20", "25", "30"}));
    EXPECT_EQ(with.LVCurrent->Count(), 3);
}

// Add all and then Cancel: the caller's selection and the whole value set
// are as they were, also in a deep comparison; OK takes the selection over.
TEST_F(PickDialogTest, OnlyOkHandsTheSelectionOver)
{
    QuarvoPtr<TYClass_InputPropertiesValues> set = EnumeratedSet();
    TYClass_InputPropertyValue* phi = set->GetPropertyValueByGUID(MorvelDefault::Phi);
    ASSERT_NE(phi, nullptr);
    // The set is kept in two forms, as a copy for the deep comparison and as its streamed bytes
    // for an exact one.
    const QuarvoPtr<TY_Quarvo> setBefore = set->CreateCopy();
    const QByteArray bytesBefore = QuarvoStreamBytes(*set);
    auto selected = TY_Quarvo::CreateRoot<TYClass_QuarvoCollection>();
    // Nothing has been chosen on the value, so this starts empty, and a count of 0 after Cancel
    // shows that the three added entries stayed in the dialog.
    phi->GetCurrentPickupItems(selected.get());
    auto possible = TY_Quarvo::CreateRoot<TYClass_QuarvoCollection>();
    phi->GetPossiblePickupItems(possible.get(), ipnt_list);

    // Set up before the call, because ShowPropertyValueEnumerationDlg does not return until the
    // dialog is closed, here by the callback.
    AnswerPickDialog([](TFRM_Dlg_PropertyValueEnumeration* Dialog) {
        Dialog->SB_AddAll->click();
        EXPECT_EQ(Dialog->LVCurrent->Count(), 3);
        Dialog->BtCancel->click();
    });
    EXPECT_FALSE(ShowPropertyValueEnumerationDlg(phi, selected.get(), possible.get(), 200, QPoint(40, 50)));
    EXPECT_EQ(selected->Count(), 0);
    EXPECT_TRUE(set->Compare_ClassIdenticalWith(setBefore.get()));
    EXPECT_EQ(QuarvoStreamBytes(*set), bytesBefore);

    QPoint shownAt;
    int shownWidth = 0;
    AnswerPickDialog([&](TFRM_Dlg_PropertyValueEnumeration* Dialog) {
        // Noted while the dialog is open; it is a local object of the function under test and gone
        // when that returns.
        shownAt = Dialog->pos();
        shownWidth = Dialog->width();
        Dialog->SB_AddAll->click();
        // Reset comes after add all, so OK hands over the result of the reset and not the three
        // items.
        Dialog->SB_Default->click();
        Dialog->BtOK->click();
    });
    EXPECT_TRUE(ShowPropertyValueEnumerationDlg(phi, selected.get(), possible.get(), 200, QPoint(40, 50)));
    EXPECT_EQ(shownAt, QPoint(40, 50));
    EXPECT_EQ(shownWidth, 200);
    // Reset gives the value's default items, none for a number.
    EXPECT_EQ(selected->Count(), 0);

    // The same steps without the reset, so that OK is also seen to hand over a selection that is
    // not empty.
    AnswerPickDialog([](TFRM_Dlg_PropertyValueEnumeration* Dialog) {
        Dialog->SB_AddAll->click();
        Dialog->BtOK->click();
    });
    EXPECT_TRUE(ShowPropertyValueEnumerationDlg(phi, selected.get(), possible.get(), 200, QPoint(40, 50)));
    EXPECT_EQ(ItemNames(*selected), QStringList({"20", "25", "30"}));
}

TEST_F(PickDialogTest, EnterIsOkAndEscapeIsCancel)
{
    const struct {
        Qt::Key Key;
        bool Result;
    } cases[] = {{Qt::Key_Return, true}, {Qt::Key_Enter, true}, {Qt::Key_Escape, false}};
    for (const auto& c : cases) {
        // Made anew for each key, since an accepted dialog changes it and the next round has to
        // start from B alone.
        auto selected = StringItems({"B"});
        AnswerPickDialog([&c](TFRM_Dlg_PropertyValueEnumeration* Dialog) {
            // Selecting the row raises the selection signal, which enables SB_Add for A; without
            // that, the click on the next line would do nothing.
            Dialog->LVPossible->Item(0)->setSelected(true);
            Dialog->SB_Add->click();
            // Sent to the dialog itself, so its own key handling is reached whichever child has
            // the focus.
            QTest::keyClick(Dialog, c.Key);
        });
        EXPECT_EQ(ShowPropertyValueEnumerationDlg(nullptr, selected.get(), Possible.get(), 180, QPoint(0, 0)),
                  c.Result)
            << c.Key;
        // A was added to the working copy in all three rounds; after Escape it is dropped with the
        // dialog, and the caller still has B alone.
        EXPECT_EQ(ItemNames(*selected), c.Result ? QStringList({"B", "A"}) : QStringList({"B"})) << c.Key;
    }
}

TEST(PickDialogStartup, ServicesInstallTheDialogForTheGeotechnicalFrames)
{
    // The installed function is shared by the whole program, so it is kept here and put back at
    // the end for the tests that follow.
    const TQuarvoPropertyValueEnumerationDlg saved = QuarvoPropertyValueEnumerationDlg();
    // Emptied first, since a function installed earlier would satisfy the check even if the
    // registration did nothing.
    SetQuarvoPropertyValueEnumerationDlg({});
    registerModelEditorServices();
    EXPECT_TRUE(bool(QuarvoPropertyValueEnumerationDlg()));
    SetQuarvoPropertyValueEnumerationDlg(saved);
}

}  // namespace
