// The depth interval dialog: what it refuses, what it hands back, and how
// "automatic" and typing work against each other.
#include "ui/graphics/frames/FRM_DLG_ScaleRange.h"

#include "core/testsupport/RecordingViewHandlers.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/edits/TQuarvoSpinEdit.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Drives the dialog without showing it: each case gets a new dialog prepared with 1 to 2, puts its
// own values into the controls and calls TryAccept directly.
TEST(ScaleRangeDialog, FromMustBeBelowToUnlessAutomatic)
{
    struct TCase {
        double Von, Bis;
        bool Automatic;
        bool Accepted;
    };
    // Covers equal, rising and falling values, a negative from value, and equal values that pass
    // only because the box is ticked.
    const TCase cases[] = {
        {5, 5, false, false}, {5, 6, false, true}, {6, 5, false, false},
        {-3, 0, false, true}, {5, 5, true, true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Von << " to " << c.Bis << (c.Automatic ? " automatic" : ""));
        RecordingDialogs messages;
        TFRM_DLG_ScaleRange dlg;
        dlg.Prepare(1, 2, false, 40, 0);
        dlg.REVon->SetValue(c.Von);
        dlg.REBis->SetValue(c.Bis);
        // Has to follow the two SetValue calls, since a changed edit can untick the box. As
        // setChecked sends no clicked signal, the edits keep 5 and 5 instead of switching to 0 and
        // 40.
        dlg.CBAutoRange->setChecked(c.Automatic);
        EXPECT_EQ(dlg.TryAccept(), c.Accepted);
        // A dialog's result turns to Accepted only through accept, so this shows whether TryAccept
        // really closed it.
        EXPECT_EQ(dlg.result() == QDialog::Accepted, c.Accepted);
        if (c.Accepted) {
            EXPECT_TRUE(messages.Shown.isEmpty());
            double von = 0, bis = 0;
            bool automatic = false;
            dlg.Result(von, bis, automatic);
            EXPECT_EQ(von, c.Von);
            EXPECT_EQ(bis, c.Bis);
            EXPECT_EQ(automatic, c.Automatic);
        } else {
            EXPECT_EQ(messages.Shown,
                      QStringList({"Input control|0|The entry <to> must be larger than <from>."}));
            // The values stay those handed in.
            EXPECT_EQ(dlg.Von, 1);
            EXPECT_EQ(dlg.Bis, 2);
        }
    }
}

TEST(ScaleRangeDialog, AutomaticShowsTheAutomaticIntervalAndTypingUnticksIt)
{
    TFRM_DLG_ScaleRange dlg;
    dlg.show();
    dlg.Prepare(2, 7, true, 12.5, 1);
    EXPECT_EQ(dlg.REVon->Value(), 0);
    EXPECT_EQ(dlg.REBis->Value(), 12.5);
    EXPECT_TRUE(dlg.CBAutoRange->isChecked());
    EXPECT_EQ(dlg.focusWidget(), dlg.REBis) << "DefField 1 focuses \"to\"";

    // Real key events are needed here, because the line edit's textEdited signal does not fire for
    // text set by code.
    QTest::keyClicks(dlg.REBis->findChild<QLineEdit*>(), "3");
    EXPECT_FALSE(dlg.CBAutoRange->isChecked());

    // Moves "from" away from 0, so that the check after the click proves that ticking fills in
    // both edits again.
    dlg.REVon->SetValue(4);
    QTest::mouseClick(dlg.CBAutoRange, Qt::LeftButton);
    EXPECT_TRUE(dlg.CBAutoRange->isChecked());
    EXPECT_EQ(dlg.REVon->Value(), 0);
    EXPECT_EQ(dlg.REBis->Value(), 12.5);

    // The counterpart without the automatic range: the edits show the interval passed in, and
    // DefField 0 focuses "from".
    TFRM_DLG_ScaleRange other;
    other.show();
    other.Prepare(2, 7, false, 12.5, 0);
    EXPECT_EQ(other.REVon->Value(), 2);
    EXPECT_EQ(other.focusWidget(), other.REVon);
}

TEST(ScaleRangeDialog, TheRoutineHandsBackOnlyAfterOK)
{
    double von = 1, bis = 3;
    bool automatic = false;
    // The call below blocks in its modal loop, so the input is queued first and runs once that
    // loop handles events.
    QTimer::singleShot(0, [] {
        auto* d = qobject_cast<TFRM_DLG_ScaleRange*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        d->REBis->SetValue(9);
        // The edit already holds 9 at this point; Escape must drop it, and the caller's 3 stays.
        QTest::keyClick(d, Qt::Key_Escape);
    });
    EXPECT_FALSE(ExecuteScaleRangeDlg(von, bis, automatic, QPoint(40, 50), 0, 20));
    EXPECT_EQ(bis, 3);
    QTimer::singleShot(0, [] {
        auto* d = qobject_cast<TFRM_DLG_ScaleRange*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->pos(), QPoint(40, 50));
        d->REBis->SetValue(9);
        // Return goes to the edit rather than to the dialog, as it does when the user confirms
        // while typing. 1 to 9 is a valid interval, so the dialog closes with OK.
        QTest::keyClick(d->REBis, Qt::Key_Return);
    });
    EXPECT_TRUE(ExecuteScaleRangeDlg(von, bis, automatic, QPoint(40, 50), 0, 20));
    EXPECT_EQ(von, 1);
    EXPECT_EQ(bis, 9);
}

}  // namespace
