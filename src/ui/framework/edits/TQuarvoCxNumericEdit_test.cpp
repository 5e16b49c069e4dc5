/*
 * Checks the numeric edits from the outside, through key events, inserted text, focus events and
 * the value methods. The fixture counts beeps, which is how a refused key or a clamped value shows
 * apart from the text. Beep handler and format settings are global, so the fixture resets both
 * after each test. Tests put text in by three routes that are filtered differently: Type and
 * keyClicks pass the key filter, insert meets the validator, and setText is stopped by neither.
 */
#include "ui/framework/edits/TQuarvoCxNumericEdit.h"

#include "foundation/helpers/Quarvo_FormatSettings.h"
#include "ui/framework/edits/QuarvoEditBeep.h"
#include "ui/framework/edits/TQuarvoEditSpellHook.h"

#include <QApplication>
#include <QFocusEvent>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class NumericEditTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetQuarvoEditBeepHandler([this] { ++beeps; });
    }
    void TearDown() override
    {
        // The handler captures the fixture, so it must be gone before the fixture is destroyed.
        SetQuarvoEditBeepHandler({});
        // Undoes the decimal comma that one test sets; otherwise it would carry over into the
        // tests that expect a point.
        SetQuarvoFormatSettings(TQuarvoFormatSettings());
    }
    // Sends one key event per character, so each meets the text and caret the previous one left
    // behind.
    static void Type(QLineEdit& Edit, const QString& Text, int Caret)
    {
        Edit.setCursorPosition(Caret);
        QTest::keyClicks(&Edit, Text);
    }
    static void Leave(QWidget& Edit)
    {
        // The event is sent straight to the edit and handled before sendEvent returns, so no
        // window or real focus is needed and the result can be checked at once.
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(&Edit, &out);
    }
    int beeps = 0;
};

TEST_F(NumericEditTest, FullDecimalPartOverwritesNextDecimalAndRefusesAtTheEnd)
{
    struct Case {
        const char* start;
        int caret;
        const char* typed;
        const char* expected;
    };
    // In the last case "-", "a" and "x" are refused one by one, while "." and "5" get through: the
    // text has no separator yet, and its first decimal is free.
    const Case cases[] = {
        {"12.34", 5, "5", "12.34"},   // caret at the end: refused
        {"12.34", 4, "5", "12.35"},   // before the last decimal: replaces it
        {"12.34", 3, "9", "12.94"},   // right behind the separator
        {"12.34", 0, "7", "712.34"},  // the integer part is free
        {"12.3", 4, "4", "12.34"},    // a decimal part not yet full
        {"12.34", 1, ".", "12.34"},   // a second separator is refused
        {"12", 2, "-a.5x", "12.5"},   // unsigned; letters dropped
    };
    for (const Case& c : cases) {
        TQuarvoCxNumericEdit edit;
        edit.DefineFloatInput(2, false, false, false);
        edit.setText(QString::fromLatin1(c.start));
        Type(edit, QString::fromLatin1(c.typed), c.caret);
        EXPECT_EQ(edit.text(), QString::fromLatin1(c.expected))
            << c.start << " at " << c.caret << " + " << c.typed;
    }
}

TEST_F(NumericEditTest, KeyFilterFollowsTheInputKind)
{
    TQuarvoCxNumericEdit integer;
    integer.DefineIntegerInput();
    // Refused keys drop out singly and the rest closes up: without "-", "." and "e" the digits 1,
    // 5 and 2 remain.
    QTest::keyClicks(&integer, "-1.5e2");
    EXPECT_EQ(integer.text(), "152");

    TQuarvoCxNumericEdit signedInt;
    signedInt.DefineFloatInput(0, true, false, false);
    QTest::keyClicks(&signedInt, "-1.5");
    EXPECT_EQ(signedInt.text(), "-15");

    TQuarvoCxNumericEdit exponent;
    // Neither decimals nor a sign are asked for; the exponent alone admits both, and just the "x"
    // is lost.
    exponent.DefineFloatInput(0, false, true, false);
    QTest::keyClicks(&exponent, "-1.5E+3x");
    EXPECT_EQ(exponent.text(), "-1.5E+3");

    // The separator is the user's: with "," the point is refused.
    TQuarvoFormatSettings german;
    german.DecimalSeparator = QLatin1Char(',');
    SetQuarvoFormatSettings(german);
    TQuarvoCxNumericEdit comma;
    comma.DefineFloatInput(2, false, false, false);
    // The point is refused and the typing goes on, so 3 and 1 join to 31 before the comma starts
    // the decimals.
    QTest::keyClicks(&comma, "3.1,25");
    EXPECT_EQ(comma.text(), "31,25");
    EXPECT_DOUBLE_EQ(comma.Value(), 31.25);
    EXPECT_EQ(comma.AsQuarvoNumericText(), "31.25");
}

// A letter is refused where it comes in: typed, each refused key beeps;
// pasted, the whole text is refused and the number stays as it was.
TEST_F(NumericEditTest, LettersAreRefusedTypedOrPasted)
{
    TQuarvoCxNumericEdit depth;
    depth.DefineFloatInput(2, false, false, false);
    QTest::keyClicks(&depth, "4x5.2a");
    EXPECT_EQ(depth.text(), "45.2");
    // One beep for the "x" and one for the "a".
    EXPECT_EQ(beeps, 2);

    const struct {
        const char* pasted;
        const char* expected;
    } cases[] = {{"4x5.2a", "7.5"}, {"12.25", "12.25"}, {"1e3", "7.5"}, {" 3.5 ", " 3.5 "}};
    // insert replaces the selected "7.5" and is then judged as a whole, so a refusal brings "7.5"
    // back. "1e3" fails because this form has no exponent. The blanks around 3.5 stay, since the
    // validator admits them and they are trimmed only on reading.
    for (const auto& c : cases) {
        TQuarvoCxNumericEdit edit;
        edit.DefineFloatInput(2, false, false, false);
        edit.setText(QStringLiteral("7.5"));
        edit.selectAll();
        edit.insert(QString::fromLatin1(c.pasted));
        EXPECT_EQ(edit.text(), QString::fromLatin1(c.expected)) << c.pasted;
    }
    // With an exponent the letter E is a number's.
    TQuarvoCxNumericEdit exponent;
    exponent.DefineFloatInput(0, false, true, false);
    exponent.insert(QStringLiteral("1e3"));
    EXPECT_EQ(exponent.text(), "1e3");
}

TEST_F(NumericEditTest, ZeroIsEmptyOnlyWithEmptyZero)
{
    TQuarvoCxNumericEdit cx;
    cx.SetValue(0);
    EXPECT_EQ(cx.text(), "");
    EXPECT_EQ(cx.AsQuarvoNumericText(), "");
    // The derived edit turns EmptyZero off in its constructor, so the same SetValue(0) takes the
    // integer branch and writes "0".
    TQuarvoNumericEdit plain;
    plain.SetValue(0);
    EXPECT_EQ(plain.text(), "0");
    EXPECT_EQ(plain.AsQuarvoNumericText(), "0");
}

TEST_F(NumericEditTest, WritesTheValueInItsForm)
{
    struct Case {
        int decimals;
        bool exponent, general;
        double value;
        const char* expected;
    };
    // The double nearest to 2.005 lies slightly below it, so "2.01" demands rounding by the
    // decimal digits rather than the binary value. Likewise 0.1 must come out with no tail of
    // binary digits.
    const Case cases[] = {
        {0, false, false, 2.5, "3"},  {2, false, false, 2.005, "2.01"},      {3, false, false, -1, "-1.000"},
        {0, false, true, 0.1, "0.1"}, {0, true, false, 1234.5, "1.2345E+3"},
    };
    for (const Case& c : cases) {
        TQuarvoNumericEdit edit;
        edit.DefineFloatInput(c.decimals, true, c.exponent, c.general);
        edit.SetValue(c.value);
        EXPECT_EQ(edit.text(), QString::fromLatin1(c.expected)) << c.value;
    }
    TQuarvoNumericEdit edit;
    // Starts from "5", so that an empty text proves the NaN cleared it.
    edit.setText("5");
    edit.SetValue(std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(edit.text(), "");
}

TEST_F(NumericEditTest, UnreadableTextGivesMinValue)
{
    TQuarvoCxNumericEdit edit;
    edit.DefineFloatInput(2, true, false, false);
    // A minimum other than 0 tells the fallback to MinValue apart from a plain zero.
    edit.SetMinValue(-5);
    edit.SetMaxValue(5);
    for (const char* text : {"", "  ", "-", "1.2.3", "abc"}) {
        edit.setText(QString::fromLatin1(text));
        EXPECT_DOUBLE_EQ(edit.Value(), -5) << text;
    }
    // A readable text above the maximum is clamped on reading, so ValueInt rounds 5 and not 7.6,
    // which would give 8.
    edit.setText("7.6");
    EXPECT_DOUBLE_EQ(edit.Value(), 5);
    EXPECT_EQ(edit.ValueInt(), 5);
}

TEST_F(NumericEditTest, LeavingClampsOnlyWithDifferingLimits)
{
    // Both limits are still 0 here, which means no limits: 20 stays and nothing beeps.
    TQuarvoCxNumericEdit open;
    open.setText("20");
    Leave(open);
    EXPECT_EQ(open.text(), "20");
    EXPECT_DOUBLE_EQ(open.Value(), 20);
    EXPECT_EQ(beeps, 0);

    TQuarvoCxNumericEdit limited;
    limited.SetMinValue(1);
    limited.SetMaxValue(10);
    limited.setText("20");
    Leave(limited);
    EXPECT_EQ(limited.text(), "10");
    EXPECT_EQ(beeps, 1);
    // A value inside the limits is neither rewritten nor beeped at, so the count stays at 1.
    limited.setText("5");
    Leave(limited);
    EXPECT_EQ(limited.text(), "5");
    EXPECT_EQ(beeps, 1);
    // An unreadable text counts as 0 when leaving, below the limits.
    limited.setText("x");
    Leave(limited);
    EXPECT_EQ(limited.text(), "1");
    EXPECT_EQ(beeps, 2);
}

TEST_F(NumericEditTest, DisplayTextCheck)
{
    TQuarvoCxNumericEdit edit;
    edit.DefineIntegerInput();
    EXPECT_TRUE(edit.IsValidDisplayText(" 12 "));
    EXPECT_TRUE(edit.IsValidDisplayText(""));
    EXPECT_FALSE(edit.IsValidDisplayText("1.5"));
    // The check goes by the current form and not by the edit's text, so allowing one decimal is
    // enough to turn "1.5" from wrong to right.
    edit.DefineFloatInput(1, false, false, false);
    EXPECT_TRUE(edit.IsValidDisplayText("1.5"));
    EXPECT_FALSE(edit.IsValidDisplayText("1,5x"));
}

TEST_F(NumericEditTest, TheSpellHookMarksTheTypedNumberAndClearsWithAnEmptyHandler)
{
    TQuarvoCxNumericEdit edit;
    edit.DefineIntegerInput();
    edit.setText(QStringLiteral("12"));
    QStringList checked;
    // Marks numbers above 10: "12" yields one spell element and "7" none.
    const TY_EditSpellCheck outOfRange = [&checked](QObject* Sender, TQuarvoEditSpellChecker& Checker) {
        checked << Checker.Content;
        if (Checker.Content.toInt() > 10)
            Checker.SpellElements.Add(TSpellElement::Create(0, Checker.Content, mispct_Error));
        EXPECT_NE(qobject_cast<TQuarvoCxNumericEdit*>(Sender), nullptr) << "the edit calls";
    };
    EXPECT_FALSE(edit.OnEditSpellCheck());
    edit.SetOnEditSpellCheck(outOfRange);
    EXPECT_TRUE(edit.OnEditSpellCheck());
    EXPECT_EQ(checked, QStringList{"12"}) << "assigning checks at once";
    const TQuarvoEditSpellHook* hook = EditSpellHook(&edit);
    ASSERT_NE(hook, nullptr);
    ASSERT_NE(hook->Checker(), nullptr);
    EXPECT_EQ(hook->Checker()->SpellElements.Count(), 1);
    edit.clear();
    Type(edit, QStringLiteral("7"), 0);
    // Looks at the last call alone, because clearing the edit may have caused a check of its own.
    EXPECT_EQ(checked.last(), QStringLiteral("7"));
    EXPECT_EQ(hook->Checker()->SpellElements.Count(), 0);

    edit.SetOnEditSpellCheck({});
    EXPECT_FALSE(edit.OnEditSpellCheck());
    // The hook is the one fetched earlier: removing the handler drops its checker but leaves the
    // hook alive.
    EXPECT_EQ(hook->Checker(), nullptr);
    const qsizetype calls = checked.size();
    // With the handler gone, typing must not lengthen the list of checked texts.
    Type(edit, QStringLiteral("99"), 1);
    EXPECT_EQ(checked.size(), calls);
}

}  // namespace
