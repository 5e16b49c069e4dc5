/*
 * Prepares the value and choice dialogs, changes their controls directly and checks what TryAccept
 * and Result give back. Most tests run no modal loop. Where a message box or a modal run is part
 * of the behaviour, WidgetTest::WhenModal is handed its action first, because the call that opens
 * the window does not return until the window closes. Some dialogs report just a change and others
 * any entry, so the tests also check what happens to the caller's variable.
 */
#include "ui/framework/inputdialogs/TDlgInputValues.h"

#include "core/TY_Quarvo.h"
#include "ui/framework/controls/testsupport/WidgetTestSupport.h"
#include "ui/framework/edits/TQuarvoComboBox.h"
#include "ui/framework/edits/TQuarvoCxNumericEdit.h"
#include "ui/framework/edits/TQuarvoEdit.h"
#include "ui/framework/edits/TQuarvoSpinEdit.h"
#include "ui/framework/inputdialogs/TDlgChoices.h"
#include "ui/framework/treelist/TQuarvoCxTreeList.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

// A collection item of the selection dialog: its name (1) is its caption.
class TYDlgTest_Item : public TY_Quarvo {
    QUARVO_CLASS(TYDlgTest_Item, TY_Quarvo)
    void InitProperties() override
    {
        inherited::InitProperties();
        InitProperty<TY_PropertyString>(1);
        // The class is its own collection item class, so one type serves both as the root passed
        // to Prepare and as the entries listed.
        LoadClassCollection(TYDlgTest_Item::QClass);
    }
    QString GetUserClassName() const override { return GetPVString(1); }
};
QUARVO_CLASS_IMPL(TYDlgTest_Item)

TEST(InputNumberDialog, RefusesNoNumberAndReadsTheLocaleForm)
{
    TDlgInputNumber dlg;
    dlg.Prepare(2.5, QStringLiteral("Depth"));
    double value = 0;
    ASSERT_TRUE(TryReadEditNumber(dlg.EDNumber->text(), value));
    EXPECT_EQ(value, 2.5) << "shown in the user's form";
    // The trailing letter makes this no number, whether the comma or the point is the decimal
    // sign.
    dlg.EDNumber->setText(QStringLiteral("2,5x"));
    QString message;
    // Set before TryAccept, which shows the message modally; the text is collected here because
    // the box is gone afterwards.
    WidgetTest::WhenModal([&](QWidget* box) {
        for (QLabel* label : box->findChildren<QLabel*>())
            if (!label->text().isEmpty()) message += label->text();
        box->close();
    });
    EXPECT_FALSE(dlg.TryAccept());
    EXPECT_TRUE(message.contains(QStringLiteral("Invalid Number!"))) << message.toStdString();
    dlg.EDNumber->setText(QStringLiteral("12.75"));
    EXPECT_TRUE(dlg.TryAccept());
    EXPECT_TRUE(dlg.Result(value));
    EXPECT_EQ(value, 12.75);
}

TEST(InputValueDialogs, RealYesNoDropDownAndMemoResults)
{
    TDlgInputReal real;
    real.Prepare(3.0, QStringLiteral("Value"), QStringLiteral("m"), 1, 5, 2, 0.5);
    // With limits of 1 to 5, the text 9 goes straight into the inner line edit, and Result alone,
    // without TryAccept, brings it to 5.
    real.EDReal->findChild<QLineEdit*>()->setText(QStringLiteral("9"));
    double r = 0;
    EXPECT_TRUE(real.Result(r));
    EXPECT_EQ(r, 5.0) << "clamped to the limits";
    EXPECT_EQ(real.LB2->text(), QStringLiteral("m"));

    TDlgInputYesNo yesNo;
    yesNo.Prepare(true, QStringLiteral("Active"));
    EXPECT_TRUE(yesNo.RBYes->isChecked());
    yesNo.RBNo->setChecked(true);
    bool b = true;
    EXPECT_TRUE(yesNo.Result(b));
    EXPECT_FALSE(b);

    TDlgInputStringDropDown list;
    list.Prepare(QStringLiteral("b"), QStringLiteral("Kind"), {QStringLiteral("a"), QStringLiteral("b")});
    QString s = QStringLiteral("b");
    EXPECT_FALSE(list.Result(s)) << "the same entry is no change";
    list.DDList->setCurrentIndex(0);
    EXPECT_TRUE(list.Result(s));
    EXPECT_EQ(s, QStringLiteral("a"));

    TDlgInputMemo memo;
    memo.Prepare(QStringLiteral("line"), QStringLiteral("Note"), true, 8);
    // The two trailing spaces make the text differ from the prepared one, so Result is true
    // although the trimmed value it writes equals the old one.
    memo.mem_Edit->setPlainText(QStringLiteral("line  "));
    QString m = QStringLiteral("line");
    EXPECT_TRUE(memo.Result(m)) << "compared before trimming";
    EXPECT_EQ(m, QStringLiteral("line"));
    // With a limit of 8 the ten characters are cut to the first eight as soon as they are set,
    // before any OK.
    memo.mem_Edit->setPlainText(QStringLiteral("0123456789"));
    EXPECT_EQ(memo.mem_Edit->toPlainText(), QStringLiteral("01234567"));
    // An empty text in a required memo: TryAccept has to show a box and refuse.
    memo.mem_Edit->clear();
    bool informed = false;
    WidgetTest::WhenModal([&](QWidget* box) {
        informed = true;
        box->close();
    });
    EXPECT_FALSE(memo.TryAccept());
    EXPECT_TRUE(informed);
}

TEST(InputValueDialogs, DropDownWidensOnlyForLongEntries)
{
    TDlgInputStringDropDown shortList;
    shortList.Prepare(QString(), QStringLiteral("Kind"), {QStringLiteral("a")});
    const int designWidth = shortList.DDList->width();
    TDlgInputStringDropDown longList;
    const QString wide(60, QLatin1Char('W'));
    longList.Prepare(QString(), QStringLiteral("Kind"), {wide});
    const int widest = QFontMetrics(longList.DDList->font()).horizontalAdvance(wide);
    EXPECT_EQ(shortList.DDList->width(), designWidth);
    // For example, an entry 600 pixels wide in a list of 150 exceeds 150 - 20 = 130 by 470, and
    // 150 + 470 is again the entry's width plus 20.
    EXPECT_EQ(longList.DDList->width(), widest + 20);
}

TEST(InputValueDialogs, ModalRunsLeaveTheValueOnEscape)
{
    bool value = true;
    // Index 1 is the No button, as the accepted run below turns the value to false. The choice is
    // changed before Escape, so an untouched value shows that a cancelled run drops it.
    WidgetTest::WhenModal([](QWidget* dlg) {
        dlg->findChildren<QRadioButton*>().at(1)->setChecked(true);
        QTest::keyClick(dlg->findChildren<QRadioButton*>().at(1), Qt::Key_Escape);
    });
    EXPECT_FALSE(InputYesNoDlg(value, QStringLiteral("Active"), QPoint(10, 10)));
    EXPECT_TRUE(value);
    WidgetTest::WhenModal([](QWidget* dlg) {
        dlg->findChildren<QRadioButton*>().at(1)->setChecked(true);
        QTest::keyClick(dlg->findChildren<QRadioButton*>().at(1), Qt::Key_Return);
    });
    EXPECT_TRUE(InputYesNoDlg(value, QStringLiteral("Active"), QPoint(10, 10)));
    EXPECT_FALSE(value);
}

TEST(ChoiceDialogs, EditOptionsCountsOnlyAChangedSet)
{
    TDlgEditOptions dlg;
    // Bit i of the set belongs to row i: 0b101 checks a and c, and checking b adds bit 1 for
    // 0b111.
    dlg.Prepare(QStringLiteral("Options"), {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")},
                0b101);
    QTreeWidgetItem* b = dlg.TreeOptions->topLevelItem(1);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(dlg.TreeOptions->topLevelItem(0)->checkState(0), Qt::Checked);
    EXPECT_EQ(b->checkState(0), Qt::Unchecked);
    b->setCheckState(0, Qt::Checked);
    EXPECT_EQ(dlg.WorkingSet(), 0b111u);
    b->setCheckState(0, Qt::Unchecked);
    quint32 set = 0b101;
    EXPECT_TRUE(dlg.TryAccept());
    EXPECT_FALSE(dlg.Result(set)) << "toggled twice: no change";
    // Cleared after TryAccept, yet seen by Result: dropping bit 0 from 0b101 leaves 0b100.
    dlg.TreeOptions->topLevelItem(0)->setCheckState(0, Qt::Unchecked);
    EXPECT_TRUE(dlg.Result(set));
    EXPECT_EQ(set, 0b100u);
}

TEST(ChoiceDialogs, ChooseNameAndSelectCollectionItem)
{
    TDlgChooseName names;
    names.Prepare(0, {QStringLiteral("x"), QStringLiteral("y")}, -1);
    EXPECT_EQ(names.CBDropDownList_Names->currentIndex(), -1) << "no preselection";
    // The start value 5 shows that Result writes the index even when it returns false.
    int index = 5;
    EXPECT_FALSE(names.Result(index));
    EXPECT_EQ(index, -1);
    // A preselected name counts as a choice without any change, unlike the option set above.
    names.Prepare(0, {QStringLiteral("x"), QStringLiteral("y")}, 1);
    EXPECT_TRUE(names.Result(index));
    EXPECT_EQ(index, 1);

    auto empty = TY_Quarvo::CreateRoot<TYDlgTest_Item>();
    TDlgSelectCollectionItem none;
    none.Prepare(0, empty.get());
    EXPECT_FALSE(none.BtOK->isEnabled());
    EXPECT_FALSE(none.TryAccept()) << "an empty collection can only be cancelled";

    auto collection = TY_Quarvo::CreateRoot<TYDlgTest_Item>();
    for (const char* name : {"first", "second"})
        collection->AddClassToCollection(TYDlgTest_Item::QClass)->SetPVString(1, QString::fromLatin1(name));
    TDlgSelectCollectionItem dlg;
    dlg.Prepare(0, collection.get());
    ASSERT_EQ(dlg.ListItems->topLevelItemCount(), 2);
    EXPECT_EQ(dlg.ListItems->topLevelItem(1)->text(0), QStringLiteral("second"));
    QTreeWidgetItem* second = dlg.ListItems->topLevelItem(1);
    dlg.ListItems->setCurrentItem(second);
    // Setting the current item emits no itemClicked, so the signal is sent by hand to stand for
    // the user's click.
    emit dlg.ListItems->itemClicked(second, 0);
    EXPECT_TRUE(dlg.BtOK->isEnabled());
    EXPECT_TRUE(dlg.TryAccept());
    TY_Quarvo* item = nullptr;
    EXPECT_TRUE(dlg.Result(item));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->GetUserClassName(), QStringLiteral("second"));
}

}  // namespace
