/*
 * Drives the edit controls with simulated keys, focus events and direct calls, then compares text,
 * caret, beeps and values. The fixture routes the beep handler into a counter, which starts at
 * zero for each test. Focus changes are sent as events, so most edits are never shown. The beep
 * handler and the today function are shared by the whole program, so whoever replaces one has to
 * put it back before the next test runs.
 */
#include "ui/framework/edits/TQuarvoEdit.h"

#include "foundation/helpers/Quarvo_Dates.h"
#include "ui/framework/edits/QuarvoEditBeep.h"
#include "ui/framework/edits/TQuarvoComboBox.h"
#include "ui/framework/edits/TQuarvoCxDateEdit.h"
#include "ui/framework/edits/TQuarvoCxMaskEdit.h"
#include "ui/framework/edits/TQuarvoEditNotify.h"
#include "ui/framework/edits/TQuarvoEditSpellHook.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QFocusEvent>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// Sends the FocusOut straight to the widget, which runs its leave handling although it never had
// the focus or a visible window.
void LeaveEdit(QWidget& Edit)
{
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(&Edit, &out);
}

// Google Test builds a new fixture object for each test, so beeps needs no reset between tests,
// only between the steps of one.
class EditControlsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetQuarvoEditBeepHandler([this] { ++beeps; });
    }
    // The installed handler captures this fixture; left in place, it would write into a destroyed
    // object at the next beep.
    void TearDown() override { SetQuarvoEditBeepHandler({}); }
    int beeps = 0;
};

// ---- Mask edit -----------------------------------------------------------------

TEST_F(EditControlsTest, MaskEditTypesIntoInputPositionsOfTheStoredSyntax)
{
    // One row is a mask, the keys typed into an empty edit, and what must follow. The beeps field
    // counts the beeps of that row alone.
    struct Case {
        const char* mask;
        const char* typed;
        const char* shown;
        bool valid;
        int beeps;
    };
    const Case cases[] = {
        {"00:00;1;_", "1230", "12:30", true, 0},
        {"00:00;1;_", "12:3", "12:3_", false, 0},  // the typed ":" steps over the literal
        {"00:00;1;_", "1x2", "12:__", false, 1},   // a letter into a digit position beeps
        {">LL-0", "ab1", "AB-1", true, 0},         // upper case from ">"
        {"99/99;1;_", "1", "1_/__", true, 0},  // optional digits may stay blank ("/" is the date separator)
        {"000", "12345", "123", true, 2},      // nothing beyond the mask
    };
    for (const Case& c : cases) {
        TQuarvoCxMaskEdit edit;
        edit.SetEditMask(QString::fromLatin1(c.mask));
        // The counter runs on through the rows, so each row compares the difference: the third row
        // leaves it at 1 and the last one raises it to 3, which counts as 2.
        const int before = beeps;
        QTest::keyClicks(&edit, QString::fromLatin1(c.typed));
        QString expected = QString::fromLatin1(c.shown);
        // The table writes the date separator as "/", while the edit shows the one of the current
        // format settings. Only the "99/99" row contains it.
        expected.replace(QLatin1Char('/'), QuarvoFormatSettings().DateSeparator);
        EXPECT_EQ(edit.text(), expected) << c.mask << " + " << c.typed;
        EXPECT_EQ(edit.Validate(), c.valid) << c.mask << " + " << c.typed;
        EXPECT_EQ(beeps - before, c.beeps) << c.mask << " + " << c.typed;
    }
}

TEST_F(EditControlsTest, MaskEditReportsTheMaskOrItsOwnMessage)
{
    TQuarvoCxMaskEdit edit;
    edit.SetEditMask(QStringLiteral("00:00;1;_"));
    EXPECT_TRUE(edit.IsEmpty());
    QString error;
    EXPECT_TRUE(edit.Validate(&error)) << "an empty entry passes";
    // One digit leaves three required positions blank, so the entry is neither empty nor complete.
    QTest::keyClicks(&edit, "1");
    EXPECT_FALSE(edit.IsEmpty());
    EXPECT_FALSE(edit.Validate(&error));
    EXPECT_EQ(error, QStringLiteral("The entry does not comply with the required format: 00:00"));
    // Leaving the edit puts the message of the failed validation into the tool tip.
    LeaveEdit(edit);
    EXPECT_EQ(edit.toolTip(), error);

    // A message of the edit's own replaces the standard sentence altogether, including the mask at
    // its end.
    edit.SetValidateMessage(QStringLiteral("Hours and minutes"));
    EXPECT_FALSE(edit.Validate(&error));
    EXPECT_EQ(error, QStringLiteral("Hours and minutes"));

    // Backspace blanks the position before the caret, stepping over literals.
    edit.SetEditMask(QStringLiteral("00:00;1;_"));
    // The typed digits give "12:3_". The first Backspace blanks the 3 and leaves the caret at 3,
    // behind the colon; the second steps over the colon, blanks the 2 and stops at 1.
    QTest::keyClicks(&edit, "123");
    QTest::keyClick(&edit, Qt::Key_Backspace);
    QTest::keyClick(&edit, Qt::Key_Backspace);
    EXPECT_EQ(edit.text(), QStringLiteral("1_:__"));
    EXPECT_EQ(edit.cursorPosition(), 1);

    // Blanking a filled position is an edit its owner must see.
    edit.setText(QStringLiteral("12:34"));
    // QLineEdit::setText clears the modified flag, so the flag found set below can only come from
    // the Backspace.
    ASSERT_FALSE(edit.isModified());
    edit.setCursorPosition(5);
    QTest::keyClick(&edit, Qt::Key_Backspace);
    EXPECT_EQ(edit.text(), QStringLiteral("12:3_"));
    EXPECT_TRUE(edit.isModified());
}

// ---- Edit-once text edit -------------------------------------------------------

TEST_F(EditControlsTest, EditOnceIgnoresTypingUntilDelete)
{
    TQuarvoCxTextEdit edit;
    // The edit passes through three states here: typed but unconfirmed, confirmed by Return and
    // closed to typing, and opened again by Delete.
    edit.SetEditOnce(true);
    QTest::keyClicks(&edit, "abc");
    EXPECT_FALSE(edit.ContentDetected()) << "typing alone confirms nothing";
    QTest::keyClick(&edit, Qt::Key_Return);
    EXPECT_TRUE(edit.ContentDetected());
    // Neither letters nor Backspace may change the confirmed text.
    QTest::keyClicks(&edit, "xy");
    QTest::keyClick(&edit, Qt::Key_Backspace);
    EXPECT_EQ(edit.text(), QStringLiteral("abc"));
    QTest::keyClick(&edit, Qt::Key_Delete);
    EXPECT_EQ(edit.selectedText(), QStringLiteral("abc")) << "Delete selects, it does not clear";
    // Delete left the whole text selected, so the next letter replaces "abc" instead of being
    // appended.
    QTest::keyClicks(&edit, "z");
    EXPECT_EQ(edit.text(), QStringLiteral("z"));

    // Leaving a blank edit notes nothing; without EditOnce nothing is noted.
    TQuarvoCxTextEdit blank;
    blank.SetEditOnce(true);
    // Two spaces count as blank, so leaving the edit does not confirm them.
    blank.setText(QStringLiteral("  "));
    LeaveEdit(blank);
    EXPECT_FALSE(blank.ContentDetected());
    TQuarvoCxTextEdit plain;
    plain.setText(QStringLiteral("abc"));
    // The same leave with EditOnce off closes nothing, which the appended "d" proves.
    LeaveEdit(plain);
    QTest::keyClicks(&plain, "d");
    EXPECT_EQ(plain.text(), QStringLiteral("abcd"));
}

// ---- Date and time edits -------------------------------------------------------

QDate dateEditToday;
// Stands in for the current day. It reads a variable, so a test sets dateEditToday first and then
// installs this function.
QDate DateEditToday()
{
    return dateEditToday;
}

// Gives a date as a day number whose fraction is the time of day, so adding 0.5 means noon. The
// check is an EXPECT because an ASSERT returns without a value and does not compile in a function
// that returns a double; an impossible date therefore fails the test but lets it go on.
double DayValue(int Year, int Month, int Day)
{
    double d = 0;
    EXPECT_TRUE(TryEncodeDate(Year, Month, Day, d));
    return d;
}

TEST_F(EditControlsTest, DateEditKeepsEmptyDatesAndDropsTheTimeOfDateOnly)
{
    TQuarvoCxDateEdit edit;
    edit.SetQuarvoDate(0);
    EXPECT_TRUE(edit.text().isEmpty());
    EXPECT_EQ(edit.QuarvoDate(), 0.0);
    // Negative values are shown as an empty date, just like 0.
    edit.SetQuarvoDate(-3);
    EXPECT_TRUE(edit.text().isEmpty());

    const double noon = DayValue(2024, 5, 19) + 0.5;
    edit.SetQuarvoDate(noon);
    // A date-only edit gives back the whole day; the half day of noon is gone.
    EXPECT_EQ(edit.QuarvoDate(), DayValue(2024, 5, 19));
    edit.SetAsDateTime(true);
    // The value is set again after the switch, because the edit gave back only the whole day
    // before it.
    edit.SetQuarvoDate(noon);
    // The tolerance of 1e-6 days is less than a tenth of a second.
    EXPECT_NEAR(edit.QuarvoDate(), noon, 1e-6);
    EXPECT_TRUE(edit.text().contains(QStringLiteral("12:00")));
}

TEST_F(EditControlsTest, DateEditReadsKeywordsAndShowsAStaleErrorUntilFixed)
{
    dateEditToday = QDate(2024, 5, 15);
    // Pentecost moves from year to year. With today fixed at 15 May 2024, the keyword must give 19
    // May 2024 whenever the test runs.
    const TQuarvoTodayFunction previous = SetQuarvoTodayFunction(&DateEditToday);
    TQuarvoCxDateEdit edit;
    QTest::keyClicks(&edit, "pfingsten");
    // The keyword is understood while it still stands in the edit; its text is replaced by the
    // date only on leaving.
    EXPECT_EQ(edit.QuarvoDate(), DayValue(2024, 5, 19));
    LeaveEdit(edit);
    EXPECT_EQ(edit.text(), DateToOrderedStr(DayValue(2024, 5, 19))) << "the keyword becomes its date";

    edit.setText(QStringLiteral("no date"));
    // An unreadable text gives 0, the same value as an empty date, so the error icon is what tells
    // the two apart.
    EXPECT_EQ(edit.QuarvoDate(), 0.0);
    LeaveEdit(edit);
    EXPECT_TRUE(edit.HasErrorIcon());
    edit.setText(QString());
    EXPECT_TRUE(edit.HasErrorIcon()) << "the icon stays until the edit is validated";
    edit.CheckRemoveErrorIcon();
    EXPECT_FALSE(edit.HasErrorIcon());
    // Only EXPECT checks come before this line, so a failed one still reaches it. An ASSERT would
    // return early and leave the fixed day installed for later tests.
    SetQuarvoTodayFunction(previous);
}

TEST_F(EditControlsTest, DateEditCalendarOpensWithF2AndKeepsTheTimeOfDay)
{
    TQuarvoCxDateEdit edit;
    edit.SetAsDateTime(true);
    // The fraction 0.25 is six in the morning; it must survive the choice of another day below.
    edit.SetQuarvoDate(DayValue(2024, 5, 19) + 0.25);
    QTest::keyClick(&edit, Qt::Key_F2);
    // An ASSERT, because the following lines dereference the calendar.
    ASSERT_NE(edit.Calendar(), nullptr);
    EXPECT_TRUE(edit.Calendar()->isVisible());
    EXPECT_EQ(edit.Calendar()->selectedDate(), QDate(2024, 5, 19));
    // Emitting the calendar's signal takes the place of a mouse click on 1 June.
    emit edit.Calendar()->clicked(QDate(2024, 6, 1));
    EXPECT_FALSE(edit.Calendar()->isVisible());
    // The new day is joined with the old fraction: 1 June 2024 and still 0.25.
    EXPECT_NEAR(edit.QuarvoDate(), DayValue(2024, 6, 1) + 0.25, 1e-6);
    EXPECT_TRUE(edit.isModified());

    // In a read-only edit F2 does not even create the calendar, so the pointer stays null.
    TQuarvoCxDateEdit readOnly;
    readOnly.setReadOnly(true);
    QTest::keyClick(&readOnly, Qt::Key_F2);
    EXPECT_EQ(readOnly.Calendar(), nullptr);
}

TEST_F(EditControlsTest, TimeEditGivesEmptyForMidnightAndTakesDigitsOnly)
{
    TQuarvoCxTimeEdit edit;
    EXPECT_EQ(edit.text(), QStringLiteral("00:00"));
    // Midnight and "no time" share one display: the edit shows "00:00" but hands out an empty
    // string.
    EXPECT_TRUE(edit.QuarvoTime().isEmpty());
    edit.SetQuarvoTime(QStringLiteral("07:45"));
    EXPECT_EQ(edit.QuarvoTime(), QStringLiteral("07:45"));
    edit.clear();
    // The letters a and x are refused with a beep each. The colon is accepted silently, which
    // leaves 12:30 and two beeps.
    QTest::keyClicks(&edit, "1a2:3x0");
    EXPECT_EQ(edit.text(), QStringLiteral("12:30"));
    EXPECT_EQ(beeps, 2);
    edit.SetQuarvoTime(QString());
    EXPECT_TRUE(edit.QuarvoTime().isEmpty());
}

// ---- Validation image ----------------------------------------------------------

TEST_F(EditControlsTest, NotifierImageFollowsCheckHookAndOwner)
{
    QWidget form;
    auto* edit = new TQuarvoCustomEdit(&form);
    edit->setGeometry(10, 20, 100, 22);
    EXPECT_FALSE(edit->HasNotify()) << "created on first use";
    TQuarvoEditNotify* notify = edit->Notify();
    notify->CheckMethod = scm_CheckEmpty;
    ASSERT_NE(notify->Image(), nullptr);
    EXPECT_EQ(notify->Image()->parentWidget(), &form) << "a sibling, not a child of the edit";
    // The image stands 5 pixels right of the edit and 2 below its top: 10 + 100 + 5 = 115 and 20 +
    // 2 = 22.
    EXPECT_EQ(notify->Image()->pos(), QPoint(115, 22));

    // The edit starts empty, and QLineEdit reports no change when the same text is set again. It
    // needs some text first, so that emptying it triggers the check.
    edit->setText(QStringLiteral("x"));
    edit->setText(QString());
    EXPECT_EQ(notify->ImageIndex(), 420);
    EXPECT_EQ(notify->Image()->toolTip(), QStringLiteral("This input must not be empty."));
    edit->setText(QStringLiteral("x"));
    EXPECT_EQ(notify->ImageIndex(), 364);
    EXPECT_TRUE(notify->Image()->toolTip().isEmpty());

    // The owner's hook receives message and image by reference and can overrule the built-in
    // check. "bad" is not empty and would pass that check, so the message seen below comes from
    // the hook alone.
    notify->OnRefreshValidationImage = [](QWidget*, const QString& Text, QString& Message, int& Image) {
        if (Text == QStringLiteral("bad")) {
            Message = QStringLiteral("Owner says no");
            Image = -1;
        }
    };
    edit->setText(QStringLiteral("bad"));
    EXPECT_EQ(notify->ImageIndex(), -1);
    EXPECT_TRUE(notify->Image()->pixmap().isNull());
    EXPECT_EQ(notify->Image()->toolTip(), QStringLiteral("Owner says no"));

    // A widget that is not shown gets its move events when it is.
    form.show();
    edit->move(30, 40);
    // The same offsets from the new place: 30 + 100 + 5 = 135 and 40 + 2 = 42.
    EXPECT_EQ(notify->Image()->pos(), QPoint(135, 42));
    // Qt hides children with their parent but not siblings, so the image has to follow the edit's
    // hide and show by itself.
    edit->hide();
    EXPECT_TRUE(notify->Image()->isHidden());
    edit->show();
    EXPECT_FALSE(notify->Image()->isHidden());

    // The form stays alive and is the parent of the image, so deleting the edit would not remove
    // the image through Qt's ownership alone.
    delete edit;
    EXPECT_TRUE(form.findChildren<QLabel*>().isEmpty()) << "the image goes with its edit";
}

// ---- Button edit, memo, insertion ----------------------------------------------

TEST_F(EditControlsTest, ButtonEditRaisesItsClickByButtonAndF2)
{
    TQuarvoButtonEdit edit;
    edit.resize(120, 24);
    edit.show();
    QSignalSpy clicks(&edit, &TQuarvoButtonEdit::ButtonClick);
    edit.Button()->click();
    QTest::keyClick(&edit, Qt::Key_F2);
    QTest::keyClick(&edit, Qt::Key_F2, Qt::ShiftModifier);
    // The button and the plain F2 make two clicks; F2 with Shift adds none.
    EXPECT_EQ(clicks.count(), 2);
    EXPECT_EQ(edit.Button()->size(), QSize(17, 17));
    // The margin is the button's width of 17 plus the gap of 2.
    EXPECT_EQ(edit.textMargins().right(), 19) << "the text ends 2 pixels before the button";
    // QRect::right is the last column inside the rectangle, so the edit's own last column is its
    // width minus 1.
    EXPECT_LE(edit.Button()->geometry().right(), edit.width() - 1);
    edit.setEnabled(false);
    EXPECT_FALSE(edit.Button()->isEnabled());
}

TEST_F(EditControlsTest, MemoTabAndInsertion)
{
    TQuarvoMemo memo;
    memo.setPlainText(QStringLiteral("ab"));
    // setPlainText leaves the cursor at the start; without this move the insertion would land
    // before "ab".
    memo.moveCursor(QTextCursor::End);
    EXPECT_TRUE(memo.tabChangesFocus());
    memo.SetWantTab(true);
    EXPECT_FALSE(memo.tabChangesFocus());
    // With WantTab the key no longer moves the focus, yet it puts no character into the text
    // either.
    QTest::keyClick(&memo, Qt::Key_Tab);
    EXPECT_EQ(memo.toPlainText(), QStringLiteral("ab")) << "the tab character is swallowed";
    memo.InsertText(QStringLiteral("cd"));
    // The "e" lands behind "cd", which shows that InsertText leaves the cursor after the inserted
    // text.
    QTest::keyClicks(&memo, "e");
    EXPECT_EQ(memo.toPlainText(), QStringLiteral("abcde"));
    QTest::keyClick(&memo, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(memo.textCursor().selectedText(), QStringLiteral("abcde"));

    QLineEdit edit;
    edit.setText(QStringLiteral("f"));
    edit.setCursorPosition(1);
    // The parentheses go in at caret 1, and the caret ends at 2, between them, ready for an
    // argument.
    InsertCxEditText(&edit, QStringLiteral("()"), 1);
    EXPECT_EQ(edit.text(), QStringLiteral("f()"));
    EXPECT_EQ(edit.cursorPosition(), 2);
    EXPECT_FALSE(edit.hasSelectedText());
    // The earlier setText cleared the modified flag, so it is the insertion that counts as a
    // user's edit.
    EXPECT_TRUE(edit.isModified());
}

// ---- Combo boxes ---------------------------------------------------------------

TEST_F(EditControlsTest, DropDownListSelectsByTextAndDescriptor)
{
    TQuarvoCBDropDownList list;
    EXPECT_FALSE(list.SetTextExt(QStringLiteral("x"), true)) << "an empty list selects nothing";
    EXPECT_EQ(list.currentIndex(), -1);
    list.addItems({QStringLiteral("Sand [S]"), QStringLiteral("Clay [12]"), QStringLiteral("Silt [s]")});

    struct Case {
        const char* text;
        bool selectFirst;
        bool result;
        int index;
    };
    const Case cases[] = {
        {"Clay [12]", false, true, 1},
        {"clay [12]", false, false, 1},  // exact text only; the selection stays
        {"Gravel", true, true, 0},
        {"Gravel", false, false, 0},
    };
    // The rows share one list and depend on their order: the second expects index 1 as left by the
    // first, the fourth index 0 as left by the third.
    for (const Case& c : cases) {
        EXPECT_EQ(list.SetTextExt(QString::fromLatin1(c.text), c.selectFirst), c.result) << c.text;
        EXPECT_EQ(list.currentIndex(), c.index) << c.text;
    }
    // Sand has the descriptor "S" and comes first; a comparison without case would stop at index 0
    // instead of 2.
    list.SetSelectedDescriptor(QStringLiteral("s"));
    EXPECT_EQ(list.currentIndex(), 2) << "the descriptor is compared with case";
    EXPECT_EQ(list.SelectedDescriptor(), QStringLiteral("s"));
    // A descriptor that is not a number reads as 0.
    EXPECT_EQ(list.SelectedNumericDescriptor(), 0);
    list.SetSelectedDescriptor(QStringLiteral("12"));
    EXPECT_EQ(list.SelectedNumericDescriptor(), 12);
    // Unlike an unknown text without selectFirst, an unknown descriptor moves the selection, here
    // from index 1 to the first item.
    list.SetSelectedDescriptor(QStringLiteral("none"));
    EXPECT_EQ(list.currentIndex(), 0);
}

TEST_F(EditControlsTest, EnumerationItemsShowResourcesAndMapBackToValues)
{
    // Each item below gives its value, a text number, a joining string and a second text number.
    // The last argument is the value to select, so 7 picks the second item.
    TQuarvoCBDropDownList list;
    // 10382 "This input must not be empty.", 8212 "The folder %s does not exist."
    list.SetupEnumerationItems({{4, 10382, {}, 0}, {7, 8212, QStringLiteral(" - "), 10382}}, 7);
    ASSERT_EQ(list.count(), 2);
    EXPECT_EQ(list.itemText(0), QStringLiteral("This input must not be empty."));
    // The second item joins both of its texts with " - "; the %s is shown as it stands, without
    // being filled in.
    EXPECT_EQ(list.itemText(1),
              QStringLiteral("The folder %s does not exist. - This input must not be empty."));
    EXPECT_EQ(list.currentIndex(), 1);
    EXPECT_EQ(list.SelectedEnumerationItem(), 7);
    list.SelectEnumerationItem(4);
    EXPECT_EQ(list.SelectedEnumerationItem(), 4);
    list.RemoveEnumerationItem(4);
    EXPECT_EQ(list.count(), 1);
    list.SelectEnumerationItem(4);
    EXPECT_EQ(list.currentIndex(), -1) << "a removed value selects nothing";
    // With no selection the value is 0, so an item whose own value is 0 could not be told from
    // none.
    EXPECT_EQ(list.SelectedEnumerationItem(), 0);

    TQuarvoCBDropDown dropDown;
    EXPECT_TRUE(dropDown.isEditable());
    // Setting the help text makes the box read-only for typing and shows that text as the current
    // one.
    dropDown.SetQuarvoHelpText(QStringLiteral("(choose)"));
    EXPECT_FALSE(dropDown.isEditable());
    EXPECT_EQ(dropDown.currentText(), QStringLiteral("(choose)"));
}

// ---- Spell-check hook ----------------------------------------------------------

TEST_F(EditControlsTest, SpellHookChecksOnAssignAndEveryChange)
{
    QLineEdit edit;
    edit.resize(200, 26);
    edit.setText(QStringLiteral("gut schlcht"));
    int calls = 0;
    const TY_EditSpellCheck handler = [&calls](QObject*, TQuarvoEditSpellChecker& Checker) {
        ++calls;
        // In "gut schlcht" the fault starts at 4, counted from 0. The corrected text set later
        // does not contain the search word, so no element is added.
        const qsizetype at = Checker.Content.indexOf(QStringLiteral("schlcht"));
        if (at >= 0)
            Checker.SpellElements.Add(
                TSpellElement::Create(qint32(at), QStringLiteral("schlcht"), mispct_Error));
    };
    SpellCheckChanged(true, handler, &edit);
    TQuarvoEditSpellHook* hook = EditSpellHook(&edit);
    ASSERT_NE(hook, nullptr);
    EXPECT_EQ(calls, 1) << "assigning checks at once";
    ASSERT_NE(hook->Checker(), nullptr);
    EXPECT_EQ(hook->Checker()->SpellElements.Count(), 1);
    EXPECT_EQ(hook->Checker()->Content, edit.text());

    edit.setText(QStringLiteral("gut schlecht"));
    // One call came from the assignment and one from this change.
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(hook->Checker()->SpellElements.Count(), 0) << "the old marks are cleared first";
    const QRect strip = hook->MarkStrip();
    EXPECT_GT(strip.height(), 0);
    // Both bottoms are the last row inside their rectangles, so equal values still mean that the
    // strip lies within the edit.
    EXPECT_LE(strip.bottom(), edit.rect().bottom());
    EXPECT_GT(strip.top(), edit.rect().center().y()) << "below the text line";

    SpellCheckChanged(false, {}, &edit);
    // Only the checker is freed; the hook object lives on, so the pointer taken earlier may still
    // be used.
    EXPECT_EQ(hook->Checker(), nullptr);
    // The change still arrives at the hook, but Check returns at once because there is no handler.
    edit.setText(QStringLiteral("x"));
    EXPECT_EQ(calls, 2);
}

}  // namespace
