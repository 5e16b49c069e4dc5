/*
 * Tests the date range dialog without exec: the first test calls Prepare, TryAccept and Result
 * directly, the second shows the dialog and clicks its buttons. RecordingDialogs catches the
 * messages, so no message box waits for a user.
 */
#include "ui/charts/frames/timeline/FRM_DLG_DateRange.h"

#include "core/testsupport/RecordingViewHandlers.h"
#include "foundation/helpers/Quarvo_Dates.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "ui/framework/edits/TQuarvoCxDateEdit.h"

#include <QApplication>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// An impossible date fails the calling test here instead of passing on as 0.
double Day(int Year, int Month, int DayOfMonth)
{
    double value = 0;
    EXPECT_TRUE(TryEncodeDate(Year, Month, DayOfMonth, value));
    return value;
}

TEST(DateRangeDialog, OrderCheckAndResult)
{
    struct Case {
        const char* Name;
        QString From, To;
        bool Accepted;
        int Messages;
    };
    const Case cases[] = {
        {"in order", DateToOrderedStr(Day(2024, 1, 1)), DateToOrderedStr(Day(2024, 3, 1)), true, 0},
        {"equal dates", DateToOrderedStr(Day(2024, 3, 1)), DateToOrderedStr(Day(2024, 3, 1)), false, 1},
        {"reversed", DateToOrderedStr(Day(2024, 5, 1)), DateToOrderedStr(Day(2024, 3, 1)), false, 1},
        {"not a date", QStringLiteral("x"), DateToOrderedStr(Day(2024, 3, 1)), false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // A new recorder for each case lets the message count start at zero.
        RecordingDialogs dialogs;
        TFRMDLG_DateRange dialog;
        // The 2023 dates occur in no case, so an accepted result must come from the typed texts.
        dialog.Prepare(Day(2023, 1, 1), Day(2023, 2, 1), 0);
        dialog.DateEditVon->setText(c.From);
        dialog.DateEditBis->setText(c.To);
        EXPECT_EQ(dialog.TryAccept(), c.Accepted);
        // ASSERT ends the test on a wrong count, before Shown[0] could be read from an empty list.
        ASSERT_EQ(dialogs.Shown.size(), c.Messages);
        if (c.Messages) EXPECT_TRUE(dialogs.Shown[0].startsWith(GetResString(1635) + "|"));
        if (c.Messages) EXPECT_TRUE(dialogs.Shown[0].endsWith(GetResString(3375)));
        // The value -1 shows whether Result left the variable alone after a refusal.
        double from = -1, to = -1;
        EXPECT_EQ(dialog.Result(from, to), c.Accepted);
        if (c.Accepted) {
            EXPECT_EQ(from, Day(2024, 1, 1));
            EXPECT_EQ(to, Day(2024, 3, 1));
        } else {
            EXPECT_EQ(from, -1);
        }
    }
}

TEST(DateRangeDialog, DefaultFieldHasTheFocusAndOkStaysOpenOnAFault)
{
    RecordingDialogs dialogs;
    TFRMDLG_DateRange dialog;
    // Equal dates make OK fail, and field 1 asks for the focus on the "to" edit.
    dialog.Prepare(Day(2024, 1, 1), Day(2024, 1, 1), 1);
    dialog.show();
    // Widgets get the focus only in the active window, and the activation needs the event loop to
    // run.
    QApplication::setActiveWindow(&dialog);
    QCoreApplication::processEvents();
    EXPECT_TRUE(dialog.DateEditBis->hasFocus() || QApplication::focusWidget() == dialog.DateEditBis);
    dialog.BtOK->click();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialogs.Shown.size(), 1);
    dialog.BtCancel->click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

}  // namespace
