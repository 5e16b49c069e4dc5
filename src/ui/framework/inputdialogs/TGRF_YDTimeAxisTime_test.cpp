/*
 * Checks the date dialog at two levels: Prepare, TryAccept and Result called directly on a table
 * of entries, and clicks and key presses on a shown dialog. Dates are day numbers with the time of
 * day as the fraction, so noon is 0.5. The last test reuses one dialog for both modes to show that
 * each preparation replaces the state left by the one before.
 */
#include "ui/framework/inputdialogs/TGRF_YDTimeAxisTime.h"

#include "foundation/helpers/Quarvo_Dates.h"
#include "ui/framework/controls/testsupport/WidgetTestSupport.h"
#include "ui/framework/edits/TQuarvoCxDateEdit.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

// EXPECT rather than ASSERT, since ASSERT returns without a value and cannot be used in a function
// that returns one.
double Day(int Year, int Month, int DayOfMonth)
{
    double value = 0;
    EXPECT_TRUE(TryEncodeDate(Year, Month, DayOfMonth, value));
    return value;
}

TEST(TimeAxisTimeDialogRange, AcceptsClampsAndReportsOnlyAChangedDate)
{
    const double min = Day(2024, 1, 1);
    const double max = Day(2025, 12, 1) + 0.75;  // the span's end carries a time of day
    struct Case {
        const char* Name;
        double Prepared;
        QString Typed;  // empty: the prepared text stays
        bool Accepted;
        bool Changed;
        // Compared just when Changed is true; otherwise the 0 in the table has no meaning.
        double Result;
    };
    // The first row is prepared at noon and cut to the day, so accepting the same day is no
    // change. In the fifth, the typed day lies before the minimum and moves up to it, which is the
    // prepared date: accepted, yet unchanged.
    const Case cases[] = {
        {"unchanged date", Day(2024, 5, 3) + 0.5, {}, true, false, 0},
        {"a new date inside the span", Day(2024, 5, 3), DateToOrderedStr(Day(2024, 6, 10)), true, true,
         Day(2024, 6, 10)},
        {"before the span: the first day", Day(2024, 5, 3), DateToOrderedStr(Day(2020, 1, 1)), true, true,
         min},
        {"after the span: the last day", Day(2024, 5, 3), DateToOrderedStr(Day(2030, 1, 1)), true, true,
         Day(2025, 12, 1)},
        {"clamped back onto the prepared date", Day(2024, 1, 1), DateToOrderedStr(Day(2023, 2, 1)), true,
         false, 0},
        {"not a date", Day(2024, 5, 3), QStringLiteral("31.02.x"), false, false, 0},
        {"empty", Day(2024, 5, 3), QStringLiteral(" "), false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TGRF_YDTimeAxisTime dialog;
        dialog.Prepare(3393, c.Prepared, min, max);
        EXPECT_EQ(dialog.LBTime->text(), QStringLiteral("Start time:"));
        // Only the date part is offered.
        EXPECT_EQ(dialog.DateEdit->QuarvoDate(), std::floor(c.Prepared));
        // An empty Typed keeps the prepared text, so the row for an empty entry types a blank.
        if (!c.Typed.isEmpty()) dialog.DateEdit->setText(c.Typed);
        EXPECT_EQ(dialog.TryAccept(), c.Accepted);
        // An empty text is no error of the edit's own, only no date here.
        EXPECT_EQ(dialog.DateEdit->HasErrorIcon(), !c.Accepted && !c.Typed.trimmed().isEmpty());
        // Result must leave its argument alone when it returns false; -1 is a start value that no
        // row expects as a date.
        double date = -1;
        EXPECT_EQ(dialog.Result(date), c.Changed);
        EXPECT_EQ(date, c.Changed ? c.Result : -1.0);
    }
}

TEST(TimeAxisTimeDialogRange, OkAndEnterCloseOnlyOnAValidDateEscCancels)
{
    const double min = Day(2024, 1, 1);
    const double max = Day(2025, 1, 1);
    TGRF_YDTimeAxisTime dialog;
    dialog.Prepare(3396, Day(2024, 3, 1), min, max);
    EXPECT_EQ(dialog.LBTime->text(), QStringLiteral("End time:"));
    dialog.show();
    dialog.DateEdit->setText(QStringLiteral("no date"));
    dialog.BtOK->click();
    EXPECT_TRUE(dialog.isVisible());
    // Rejected is also the value before any close, so it is the visible dialog above that shows OK
    // was refused.
    EXPECT_EQ(dialog.result(), QDialog::Rejected);

    dialog.DateEdit->setText(DateToOrderedStr(Day(2024, 4, 2)));
    dialog.DateEdit->setFocus();
    QTest::keyClick(dialog.DateEdit, Qt::Key_Return);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    double date = 0;
    EXPECT_TRUE(dialog.Result(date));
    EXPECT_EQ(date, Day(2024, 4, 2));

    TGRF_YDTimeAxisTime other;
    other.Prepare(3396, Day(2024, 3, 1), min, max);
    other.show();
    other.DateEdit->setText(DateToOrderedStr(Day(2024, 4, 2)));
    // Esc does not run TryAccept, so the new date in the edit must not come out of Result.
    QTest::keyClick(&other, Qt::Key_Escape);
    EXPECT_FALSE(other.isVisible());
    EXPECT_EQ(other.result(), QDialog::Rejected);
    date = 0;
    EXPECT_FALSE(other.Result(date));
    EXPECT_EQ(date, 0.0);
}

}  // namespace

// The date-time entry point: the time of day is kept, the extra buttons are
// shown, OK returns the value even unchanged, and a reused dialog switches
// back to dates only for the range entry point.
TEST(TimeAxisTimeDialog, DateAndTimeWithTheExtraButtons)
{
    const double prepared = Day(2024, 2, 12) + 0.25;  // 06:00
    TGRF_YDTimeAxisTime dialog;
    dialog.PrepareDateTime(prepared);
    EXPECT_EQ(dialog.LBTime->text(), QStringLiteral("Point in time:"));
    EXPECT_TRUE(dialog.DateEdit->AsDateTime());
    for (QPushButton* b : {dialog.BtClear, dialog.BtNow, dialog.BtToday})
        EXPECT_FALSE(b->isHidden()) << b->objectName().toStdString();
    EXPECT_TRUE(dialog.TryAccept());
    double value = -1;
    EXPECT_TRUE(dialog.Result(value));
    EXPECT_DOUBLE_EQ(value, prepared);

    // Preparing again clears the accepted mark left by the first OK, which the false Result below
    // depends on.
    dialog.PrepareDateTime(prepared);
    dialog.BtClear->click();
    EXPECT_FALSE(dialog.TryAccept());
    value = -1;
    EXPECT_FALSE(dialog.Result(value));
    EXPECT_EQ(value, -1.0);

    // The same dialog goes back to whole days; a maximum of -1 below the minimum 0 means no
    // limits.
    dialog.Prepare(3393, prepared, 0, -1);
    EXPECT_FALSE(dialog.DateEdit->AsDateTime());
    EXPECT_TRUE(dialog.BtNow->isHidden());
}
