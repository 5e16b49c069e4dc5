// The data-sequence frames' rules without widgets, and the range dialog as
// a user drives it: the order check, the logarithmic refusal, typing that
// turns the user range on, and texts that are no plain number.
#include "ui/logs/frames/datasequence/DataSeqFrameRules.h"
#include "ui/logs/frames/datasequence/FRMDLG_SondUserRange.h"

#include "core/testsupport/RecordingViewHandlers.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "ui/framework/controls/Quarvo_Controls.h"

#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// Fails each ordered comparison, so a check or clamp that relies on < alone would let it slip
// through.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST(DataSeqFrameRules, StepLimitsFollowTheScaleAndTheUserRange)
{
    struct Case {
        bool Log, User;
        double Von, Bis;
        TDataSeqStepLimits Limits;
    };
    // In the third case (50 - 0) / 100 gives 0.5; in the last (0 - 50) / 100 gives -0.5, which is
    // raised to 0.
    const Case cases[] = {
        {true, false, 0, 0, {1, 100}},         // logarithmic: 1 to 100 whatever the range
        {true, true, 1, 1000, {1, 100}},       //
        {false, true, 0, 50, {0.5, 1000000}},  // a hundredth of the user range
        {false, true, -20, 80, {1, 1000000}},  //
        {false, false, 0, 50, {0, 1000000}},   // no user range, no lower limit
        {false, true, 50, 0, {0, 1000000}},    // a range out of order limits nothing
    };
    for (const Case& c : cases)
        EXPECT_EQ(DataSeqStepLimits(c.Log, c.User, c.Von, c.Bis), c.Limits) << c.Von << " " << c.Bis;
}

TEST(DataSeqFrameRules, AUserRangeNeedsAscendingBoundsAndOnALogAxisPositiveOnes)
{
    struct Case {
        bool User, Log;
        double Von, Bis;
        std::optional<quint32> Refusal;
    };
    // The pair -5 and -1 appears with and without the logarithm: it is in order, so the scale
    // alone decides whether it is refused. The one case without the user flag has a range that a
    // logarithmic axis would otherwise refuse.
    const Case cases[] = {
        {true, false, 0, 20, std::nullopt},
        {true, false, 10, 10, 1222},
        {true, false, 20, 0, 1222},
        {true, false, -5, -1, std::nullopt},
        {true, true, -5, -1, 1222},
        {true, true, 0, 20, 1222},
        {true, true, 0.1, 1000, std::nullopt},
        {true, true, 10, 10, 1222},
        {false, true, -5, 0, std::nullopt},  // without the flag the automatic range is taken
        {true, false, kNaN, 1, 1222},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DataSeqUserRangeRefusal(c.User, c.Log, c.Von, c.Bis), c.Refusal)
            << c.User << c.Log << " " << c.Von << " " << c.Bis;
}

TEST(DataSeqFrameRules, EditsAreClampedBeforeTheyAreStored)
{
    // The break distance, 0.1 to 10000 m.
    EXPECT_DOUBLE_EQ(DataSeqBreakDistanceStored(0.05), 0.1);
    EXPECT_DOUBLE_EQ(DataSeqBreakDistanceStored(20000), 10000);
    EXPECT_DOUBLE_EQ(DataSeqBreakDistanceStored(2.5), 2.5);
    EXPECT_DOUBLE_EQ(DataSeqBreakDistanceStored(kNaN), 0.1);
    // Millimetres as tenths within the edit's limits, halves to even.
    EXPECT_EQ(DataSeqTenthsStored(-20, -20, 200), -200);
    // One millimetre below the edit's minimum gives the same -200 as the minimum itself.
    EXPECT_EQ(DataSeqTenthsStored(-21, -20, 200), -200);
    EXPECT_EQ(DataSeqTenthsStored(0.25, -50, 50), 2);
    // 600 mm is cut to 500 before the scaling; clamping the tenths to 16 bits alone would have let
    // 6000 through.
    EXPECT_EQ(DataSeqTenthsStored(600, -500, 500), 5000);
    EXPECT_EQ(DataSeqTenthsStored(kNaN, -500, 500), 0);
    // Shown whole, truncated toward zero.
    EXPECT_EQ(DataSeqTenthsShownWhole(-25), -2);
    // Rounding would give 40 here, so this tells truncation from rounding.
    EXPECT_EQ(DataSeqTenthsShownWhole(399), 39);
    // The space between main divisions: whole millimetres 1 to 100.
    EXPECT_EQ(DataSeqSpacingStored(2.5), 20);
    // 0 is raised to 1 mm, stored as 10 tenths; 250 is cut to 100 mm, stored as 1000.
    EXPECT_EQ(DataSeqSpacingStored(0), 10);
    EXPECT_EQ(DataSeqSpacingStored(250), 1000);
    // Decimals as entered, rounded, within the edit.
    EXPECT_EQ(DataSeqDecimalsStored(2.5, 8), 2);
    EXPECT_EQ(DataSeqDecimalsStored(9, 8), 8);
    EXPECT_EQ(DataSeqDecimalsStored(-1, 8), 0);
}

TEST(DataSeqFrameRules, ListsAndButtonsMapTheirStoredValues)
{
    // The interval point's list runs top (2), centre (1), bottom (0).
    const std::pair<int, int> points[] = {{2, 0}, {1, 1}, {0, 2}, {7, 2}};
    for (const auto& [stored, line] : points)
        EXPECT_EQ(DataSeqIntervalPointLine(quint8(stored)), line) << stored;
    EXPECT_EQ(DataSeqIntervalPointStored(0), 2);
    EXPECT_EQ(DataSeqIntervalPointStored(1), 1);
    EXPECT_EQ(DataSeqIntervalPointStored(2), 0);
    // The vertical alignment: 1 top, 2 bottom, anything else centre.
    const std::pair<int, int> align[] = {{1, 0}, {0, 1}, {2, 2}, {7, 1}};
    for (const auto& [stored, button] : align)
        EXPECT_EQ(DataSeqVerticalAlignButton(quint8(stored)), button) << stored;
    // The way back is checked separately because the maps are not their own inverses: button 0
    // stores 1 and button 1 stores 0.
    EXPECT_EQ(DataSeqVerticalAlignStored(0), 1);
    EXPECT_EQ(DataSeqVerticalAlignStored(1), 0);
    EXPECT_EQ(DataSeqVerticalAlignStored(2), 2);
    EXPECT_EQ(DataSeqDrawTypeButton(3), 3);
    EXPECT_EQ(DataSeqDrawTypeButton(9), 4);
}

TEST(DataSeqFrameRules, TheFieldListsObjectFollowsTheMultiObjectFrame)
{
    EXPECT_EQ(DataSeqFieldObjectIndex(true, 0), std::nullopt) << "all objects: no single table";
    EXPECT_EQ(DataSeqFieldObjectIndex(true, 1), 0);
    EXPECT_EQ(DataSeqFieldObjectIndex(true, 3), 2);
    // Outside a multi-object frame the object number is ignored, so 0 and 5 give the same index.
    EXPECT_EQ(DataSeqFieldObjectIndex(false, 0), 0) << "the frame's only object";
    EXPECT_EQ(DataSeqFieldObjectIndex(false, 5), 0);
}

TEST(DataSeqFrameRules, TheAutomaticCaptionAndTheDefaultFieldStoreEmpty)
{
    // Built from the resource text, so the test does not depend on the wording of the caption.
    const QString automatic = QStringLiteral("(") + GetResString(1038) + QStringLiteral(")");
    EXPECT_EQ(DataSeqAutomaticCaption(), automatic);
    // The blanks around the caption must go before it is compared, or it would be stored as a
    // parameter's name.
    EXPECT_EQ(DataSeqParamNameStored(QStringLiteral("  ") + automatic + QStringLiteral(" ")), QString());
    EXPECT_EQ(DataSeqParamNameStored(QStringLiteral(" Cone resistance ")), QStringLiteral("Cone resistance"));
    EXPECT_EQ(DataSeqParamNameShown(QString()), automatic);
    // The letter case differs on purpose; the next check shows that another field is kept as
    // chosen.
    EXPECT_EQ(DataSeqSampleFieldStored(QStringLiteral("prbart"), QStringLiteral("PRBART")), QString());
    EXPECT_EQ(DataSeqSampleFieldStored(QStringLiteral("PRBKIND"), QStringLiteral("PRBART")),
              QStringLiteral("PRBKIND"));
}

// Drives the real dialog through key and mouse events. Open prepares and shows it, Type fills a
// field, and Refused reads the last message recorded, so a test can check the texts, the dialog's
// result and the messages together.
class SondUserRangeDialog : public ::testing::Test {
protected:
    void Open(const TSondUserRange& Stored, double AutoVon, double AutoBis, bool FocusBis, bool Log)
    {
        Dialog.Prepare(Stored, AutoVon, AutoBis, FocusBis, Log);
        Dialog.show();
        // A failed ASSERT leaves this helper but not the test that called it, which is why the
        // tests wrap Open in ASSERT_NO_FATAL_FAILURE. Waiting for the window matters since focus
        // and key events are sent right after.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&Dialog));
    }
    // Selecting the old text first makes the new one replace it. Key clicks are used because
    // QLineEdit::setText does not emit textEdited, so it would not stand for a user's typing.
    static void Type(QLineEdit* Edit, const QString& Text)
    {
        Edit->setFocus();
        Edit->selectAll();
        QTest::keyClicks(Edit, Text);
    }
    QString Refused() const
    {
        // Takes the entry from its third "|" field to the end, so a "|" within the message itself
        // would be kept. Empty means that no message was recorded.
        return Dialogs.Shown.isEmpty() ? QString() : Dialogs.Shown.last().section(QLatin1Char('|'), 2);
    }
    // Declared before the dialog, so it is built first and destroyed last and is there for the
    // dialog's whole life.
    RecordingDialogs Dialogs;
    TFRMDLG_SondUserRange Dialog;
};

TEST_F(SondUserRangeDialog, IsBorderlessAndShowsTheAutomaticRangeWithoutAUserOne)
{
    // The stored pair 5 and 7 differs from the automatic 0 and 12.5, so the texts below show which
    // range the fields took.
    ASSERT_NO_FATAL_FAILURE(Open({false, 5, 7}, 0, 12.5, true, false));
    EXPECT_TRUE(Dialog.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(Dialog.REVon->text(), QStringLiteral("0"));
    EXPECT_EQ(Dialog.REBis->text(), QStringLiteral("12.5"));
    EXPECT_FALSE(Dialog.CBUserRange->isChecked());
    EXPECT_TRUE(Dialog.REBis->hasFocus());
    // Escape cancels: nothing is taken.
    QTest::keyClick(Dialog.REBis, Qt::Key_Escape);
    EXPECT_EQ(Dialog.result(), QDialog::Rejected);
    // The stored range comes back, not the automatic one on display. The extra parentheses keep
    // the commas within the braces from splitting the macro's arguments.
    EXPECT_EQ(Dialog.Result(), (TSondUserRange{false, 5, 7}));
}

TEST_F(SondUserRangeDialog, TypingTurnsTheUserRangeOnAndEnterConfirms)
{
    ASSERT_NO_FATAL_FAILURE(Open({false, 0, 0}, 1, 9, false, false));
    // The user range is off at the start, so the check on the next line can succeed only through
    // the typing.
    Type(Dialog.REVon, QStringLiteral("0"));
    EXPECT_TRUE(Dialog.CBUserRange->isChecked());
    Type(Dialog.REBis, QStringLiteral("20"));
    QTest::keyClick(Dialog.REBis, Qt::Key_Return);
    EXPECT_EQ(Dialog.result(), QDialog::Accepted);
    // The flag was set by typing alone; the test does not click the check box.
    EXPECT_EQ(Dialog.Result(), (TSondUserRange{true, 0, 20}));
    EXPECT_TRUE(Dialogs.Shown.isEmpty());
}

TEST_F(SondUserRangeDialog, UncheckingShowsTheAutomaticRangeAgain)
{
    ASSERT_NO_FATAL_FAILURE(Open({true, 3, 4}, 1, 9, false, false));
    EXPECT_EQ(Dialog.REVon->text(), QStringLiteral("3"));
    // Clicks 6 pixels from the left edge instead of at the centre, mouseClick's default: a
    // QCheckBox reacts on its indicator and label, which the centre of a wide one can miss.
    QTest::mouseClick(Dialog.CBUserRange, Qt::LeftButton, {}, QPoint(6, Dialog.CBUserRange->height() / 2));
    EXPECT_FALSE(Dialog.CBUserRange->isChecked());
    EXPECT_EQ(Dialog.REVon->text(), QStringLiteral("1"));
    EXPECT_EQ(Dialog.REBis->text(), QStringLiteral("9"));
    ASSERT_TRUE(Dialog.TryAccept());
    // With the flag off, an accepted dialog returns the automatic bounds it shows, 1 and 9, while
    // the stored 3 and 4 are dropped.
    EXPECT_EQ(Dialog.Result(), (TSondUserRange{false, 1, 9}));
}

TEST_F(SondUserRangeDialog, RefusedRangesKeepTheDialogOpen)
{
    struct Case {
        const char* Von;
        const char* Bis;
        bool Log;
        quint32 Message;
    };
    // Two kinds of refusal: 1222 for numbers that make no valid range, 7038 for a text that is no
    // plain number. In the last row "nan" is in the second field, so both fields are covered.
    const Case cases[] = {
        {"10", "10", false, 1222},  // "from" must lie below "to"
        {"20", "0", false, 1222},   //
        {"0", "20", true, 1222},    // no logarithm of 0
        {"-5", "-1", true, 1222},   // nor of negative values
        {"1e3", "2000", false, 7038}, {"0", "nan", false, 7038},
    };
    for (const Case& c : cases) {
        // The recorder and the dialog serve all the cases in turn; without clearing, a message
        // from the case before could satisfy the checks.
        Dialogs.Shown.clear();
        ASSERT_NO_FATAL_FAILURE(Open({true, 1, 2}, 0, 0, false, c.Log));
        Type(Dialog.REVon, QString::fromLatin1(c.Von));
        Type(Dialog.REBis, QString::fromLatin1(c.Bis));
        QTest::mouseClick(Dialog.BtOK, Qt::LeftButton);
        EXPECT_TRUE(Dialog.isVisible()) << c.Von << " " << c.Bis;
        EXPECT_EQ(Refused(), GetResString(c.Message)) << c.Von << " " << c.Bis;
        EXPECT_TRUE(Dialogs.Shown.value(0).startsWith(GetResString(1635) + QLatin1Char('|')));
        // A refusal must leave the result at the range given to Open, although the fields now hold
        // other texts.
        EXPECT_EQ(Dialog.Result(), (TSondUserRange{true, 1, 2}));
        // Hidden by hand, as the refused dialog is still open and the next case shows it anew.
        Dialog.hide();
    }
}

TEST_F(SondUserRangeDialog, APositiveRangeOnALogAxisAndCommasAreTaken)
{
    ASSERT_NO_FATAL_FAILURE(Open({false, 0, 0}, 0, 0, false, true));
    // The comma is read as the decimal separator, and 0.5 is above 0, so the logarithmic axis
    // accepts it.
    Type(Dialog.REVon, QStringLiteral("0,5"));
    Type(Dialog.REBis, QStringLiteral("1000"));
    ASSERT_TRUE(Dialog.TryAccept());
    EXPECT_EQ(Dialog.Result(), (TSondUserRange{true, 0.5, 1000}));
}

}  // namespace
