/*
 * Tests the spin edit through simulated keys, mouse releases and focus loss, comparing the shown
 * text with the value read from it. Some tests write straight into the inner line edit, which
 * bypasses clamping and formatting just as typing does. Beeps are counted by the fixture and run
 * on through a test unless it resets them. The expected texts assume a point as decimal separator.
 */
#include "ui/framework/edits/TQuarvoSpinEdit.h"

#include "ui/framework/edits/QuarvoEditBeep.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class SpinEditTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetQuarvoEditBeepHandler([this] { ++beeps; });
    }
    // The handler captures the fixture and must be gone before the fixture is destroyed.
    void TearDown() override { SetQuarvoEditBeepHandler({}); }
    static void Leave(QWidget& Edit)
    {
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(&Edit, &out);
    }
    // QAbstractSpinBox keeps lineEdit() protected, so the tests look the inner edit up as a child.
    static QLineEdit* Line(TQuarvoSpinEdit& Edit) { return Edit.findChild<QLineEdit*>(); }
    int beeps = 0;
};

TEST_F(SpinEditTest, AutomaticIncrementStepsTheDigitRightOfTheCaret)
{
    TQuarvoSpinEdit edit;
    edit.SetSpinValueType(vtFloat);
    // Type and decimals come before SetValue, which formats at once; by default the value would be
    // written as the integer 123.
    edit.SetFloatDecimals(2);
    edit.SetUseAutoSpinIncrement(true);
    edit.SetValue(123.45);
    ASSERT_EQ(edit.text(), "123.45");
    int scaleChanges = 0;
    QObject::connect(&edit, &TQuarvoSpinEdit::ScaleValueChanged, [&] { ++scaleChanges; });

    // Home puts the caret before the 1 and also triggers the recomputation; the digit to its right
    // is the hundreds.
    QTest::keyClick(&edit, Qt::Key_Home);
    EXPECT_DOUBLE_EQ(edit.AutoSpinIncrement(), 100);
    QTest::keyClick(&edit, Qt::Key_Up);
    EXPECT_EQ(edit.text(), "223.45");
    EXPECT_EQ(Line(edit)->cursorPosition(), 0);

    // Right behind the separator: the first decimal.
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(&edit, Qt::Key_Right);
    EXPECT_DOUBLE_EQ(edit.AutoSpinIncrement(), 0.1);
    QTest::keyClick(&edit, Qt::Key_Down);
    EXPECT_EQ(edit.text(), "223.35");
    EXPECT_EQ(Line(edit)->cursorPosition(), 4);
    // A lower bound, because the test does not fix how many signals one key sends.
    EXPECT_GE(scaleChanges, 2);

    // The spin buttons step by the same increment.
    edit.stepBy(1);
    // The caret has not been moved by a key since, so the step of 0.1 still holds: 223.35 becomes
    // 223.45.
    EXPECT_EQ(edit.text(), "223.45");
}

TEST_F(SpinEditTest, AutomaticIncrementTable)
{
    struct Case {
        TQuarvoSpinValueType type;
        const char* text;
        int caret;
        double increment;
    };
    const Case cases[] = {
        {vtFloat, "123.45", 3, 1},     // before the separator: the units
        {vtFloat, "123.45", 6, 0.01},  // at the end: the last decimal, not a hidden one
        {vtFloat, "123", 0, 100},      // a float without separator counts like an integer
        {vtInteger, "1234", 4, 1},     // at the end: never below 1
        {vtInteger, "1234", 1, 100},
    };
    // Each row gets a new edit, so no increment is left over from the row before.
    for (const Case& c : cases) {
        TQuarvoSpinEdit edit;
        edit.SetSpinValueType(c.type);
        edit.SetUseAutoSpinIncrement(true);
        Line(edit)->setText(QString::fromLatin1(c.text));
        // A click in the edit recomputes the increment where it leaves the caret.
        Line(edit)->setCursorPosition(c.caret);
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        // Setting the caret by code recomputes nothing; the release does, and it must go to the
        // line edit that the filter watches.
        QApplication::sendEvent(Line(edit), &release);
        EXPECT_DOUBLE_EQ(edit.AutoSpinIncrement(), c.increment) << c.text << " at " << c.caret;
    }
}

TEST_F(SpinEditTest, KeyFilter)
{
    TQuarvoSpinEdit integer;
    Line(integer)->clear();
    // An integer edit refuses the point and the "e" with a beep each and keeps the other
    // characters, which join to -153.
    QTest::keyClicks(&integer, "-1.5e3");
    EXPECT_EQ(integer.text(), "-153");
    EXPECT_EQ(beeps, 2);

    TQuarvoSpinEdit real;
    real.SetSpinValueType(vtFloat);
    real.SetEditGeneral(true);
    Line(real)->clear();
    // Only the second point is refused; the exponent is accepted because of EditGeneral, and 1.5e3
    // reads as 1500.
    QTest::keyClicks(&real, "1.5.e3");
    EXPECT_EQ(real.text(), "1.5e3");
    EXPECT_DOUBLE_EQ(real.Value(), 1500);

    TQuarvoSpinEdit locked;
    locked.SetEditorEnabled(false);
    beeps = 0;
    // Behind the "0" Backspace would have something to delete, so the unchanged text proves that
    // it was blocked.
    Line(locked)->setCursorPosition(1);
    QTest::keyClicks(&locked, "5");
    QTest::keyClick(&locked, Qt::Key_Backspace);
    EXPECT_EQ(locked.text(), "0");
    EXPECT_EQ(beeps, 2);
    // A locked editor blocks typing only; the arrow keys still step the value.
    QTest::keyClick(&locked, Qt::Key_Up);
    EXPECT_EQ(locked.text(), "1");
}

TEST_F(SpinEditTest, ValuesLimitsAndLeaving)
{
    TQuarvoSpinEdit edit;
    EXPECT_EQ(edit.text(), "0");
    // No limits: nothing is clamped, in either direction.
    edit.SetValue(-50);
    EXPECT_EQ(edit.text(), "-50");
    Leave(edit);
    EXPECT_EQ(edit.text(), "-50");
    EXPECT_EQ(beeps, 0);

    edit.SetMinValue(2);
    edit.SetMaxValue(8);
    edit.SetValue(20);
    EXPECT_EQ(edit.text(), "8");
    // Unreadable text gives the lower limit of 2 and is not rewritten by reading it.
    Line(edit)->setText("x");
    EXPECT_DOUBLE_EQ(edit.Value(), 2);
    EXPECT_EQ(edit.IntValue(), 2);
    // Written past SetValue, 12 stays above the limit until the focus leaves, which lowers it to 8
    // with one beep.
    Line(edit)->setText("12");
    Leave(edit);
    EXPECT_EQ(edit.text(), "8");
    EXPECT_EQ(beeps, 1);

    edit.setReadOnly(true);
    edit.stepBy(1);
    EXPECT_EQ(edit.text(), "8");
    EXPECT_EQ(beeps, 2);

    TQuarvoSpinEdit real;
    real.SetSpinValueType(vtFloat);
    real.SetFloatDecimals(1);
    real.SetIncrement(0.5);
    real.SetValue(1.25);
    EXPECT_EQ(real.text(), "1.3");
    // Steps start from the shown 1.3, not from the 1.25 set before: 1.3, 0.8, 0.3.
    real.stepBy(-2);
    EXPECT_EQ(real.text(), "0.3");
    real.SetFloatDecimals(3);
    // Changing the decimals leaves the text alone until this call writes it again.
    real.DecimalsChanged();
    EXPECT_EQ(real.text(), "0.300");
}

}  // namespace
