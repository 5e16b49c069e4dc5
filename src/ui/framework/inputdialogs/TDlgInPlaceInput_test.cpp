/*
 * Drives the text and whole number dialogs both directly, through Prepare, TryAccept and Result,
 * and through their modal routines with Enter and Escape. The tables pin down the difference
 * between a confirmed entry and a changed one.
 */
#include "ui/framework/inputdialogs/TDlgInPlaceInput.h"

#include "ui/framework/controls/testsupport/WidgetTestSupport.h"
#include "ui/framework/edits/TQuarvoSpinEdit.h"

#include <QLineEdit>
#include <QTest>

namespace {

TEST(InputStringDialog, ResultReportsAChangeAndTrimsTheRight)
{
    struct Case {
        const char* old;
        const char* typed;
        bool changed;
        const char* stored;
    };
    // The first row is a change although the stored text equals the old one, since the typed
    // blanks count in the comparison. The third shows that blanks on the left stay.
    const Case cases[] = {
        {"abc", "abc  ", true, "abc"},
        {"abc", "abc", false, "abc"},
        {"abc", "  x ", true, "  x"},
        {"abc", "", true, ""},
    };
    for (const Case& c : cases) {
        TDlgInputString dlg;
        dlg.Prepare(c.old, "Name", false, -1);
        dlg.EDString->clear();
        QTest::keyClicks(dlg.EDString, c.typed);
        EXPECT_TRUE(dlg.TryAccept());
        // Starts as the old value, so the unchanged row also proves that Result leaves it alone.
        QString value = c.old;
        EXPECT_EQ(dlg.Result(value), c.changed) << c.typed;
        EXPECT_EQ(value, c.stored) << c.typed;
    }
}

TEST(InputStringDialog, RequiredEntryKeepsTheDialogOpen)
{
    TDlgInputString dlg;
    dlg.Prepare("abc", "Name", true, 5);
    dlg.EDString->setText("   ");
    // The information box comes first; the dialog stays open behind it.
    bool informed = false;
    WidgetTest::WhenModal([&](QWidget* box) {
        informed = true;
        box->close();
    });
    EXPECT_FALSE(dlg.TryAccept());
    EXPECT_TRUE(informed);
    EXPECT_EQ(dlg.result(), 0);
    dlg.EDString->clear();
    // Typed key by key, so the limit of 5 stops the last two letters.
    QTest::keyClicks(dlg.EDString, "abcdefg");
    EXPECT_EQ(dlg.EDString->text(), "abcde");
    EXPECT_TRUE(dlg.TryAccept());
}

TEST(InputStringDialog, ModalRunWithEnterAndEscape)
{
    QString value = "abc";
    WidgetTest::WhenModal([](QWidget* dlg) {
        auto* edit = dlg->findChild<QLineEdit*>();
        edit->clear();
        QTest::keyClicks(edit, "new ");
        // Sent to the edit and not to the dialog, so the test covers the way Enter takes from the
        // control to the dialog.
        QTest::keyClick(edit, Qt::Key_Return);
    });
    EXPECT_TRUE(InputStringDlg(value, "Name", false, -1, QPoint(10, 10)));
    EXPECT_EQ(value, "new");

    WidgetTest::WhenModal([](QWidget* dlg) {
        auto* edit = dlg->findChild<QLineEdit*>();
        QTest::keyClicks(edit, "zzz");
        QTest::keyClick(edit, Qt::Key_Escape);
    });
    EXPECT_FALSE(InputStringDlg(value, "Name", false, -1, QPoint(10, 10)));
    EXPECT_EQ(value, "new");
}

TEST(InputIntegerSpinDialog, ClampedEntryCountsOnlyWhenItChanges)
{
    struct Case {
        int old, min, max;
        const char* typed;
        bool changed;
        int stored;
    };
    // 15 is clamped to 10, which is no change from 10 but is one from 5. In the last row both
    // limits are 0 and 150 is kept, so equal limits of 0 do not restrict the entry.
    const Case cases[] = {
        {10, 0, 10, "15", false, 10}, {5, 0, 10, "15", true, 10},  {5, 0, 10, "-3", true, 0},
        {5, 0, 10, "7", true, 7},     {5, 0, 0, "150", true, 150},
    };
    for (const Case& c : cases) {
        TDlgInputIntegerSpin dlg;
        dlg.Prepare(c.old, "Count", c.min, c.max);
        dlg.SpInteger->findChild<QLineEdit*>()->clear();
        QTest::keyClicks(dlg.SpInteger, c.typed);
        EXPECT_TRUE(dlg.TryAccept());
        int value = c.old;
        EXPECT_EQ(dlg.Result(value), c.changed) << c.typed;
        EXPECT_EQ(value, c.stored) << c.typed;
    }
}

TEST(InputIntegerSpinDialog, ModalRun)
{
    int value = 10;
    WidgetTest::WhenModal([](QWidget* dlg) {
        auto* spin = dlg->findChild<TQuarvoSpinEdit*>();
        spin->findChild<QLineEdit*>()->clear();
        QTest::keyClicks(spin, "15");
        QTest::keyClick(spin->findChild<QLineEdit*>(), Qt::Key_Return);
    });
    // Confirmed with Enter, yet false: 15 is clamped to the 10 it started from.
    EXPECT_FALSE(InputIntegerSpinDlg(value, "Count", 0, 10, QPoint(10, 10)));
    EXPECT_EQ(value, 10);
}

}  // namespace
