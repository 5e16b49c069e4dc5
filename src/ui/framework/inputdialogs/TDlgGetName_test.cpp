/*
 * Checks the name dialog in two ways. A table drives Prepare, TryAccept and Result directly on a
 * dialog that is never shown, with the message boxes recorded, and a second test runs the modal
 * routine with real key strokes, once confirmed and once cancelled.
 */
#include "ui/framework/inputdialogs/TDlgGetName.h"

#include "core/testsupport/RecordingViewHandlers.h"
#include "ui/framework/controls/testsupport/WidgetTestSupport.h"
#include "ui/framework/edits/TQuarvoEdit.h"

#include <QPushButton>
#include <QTest>

namespace {

TEST(InputNameDialog, AcceptsOrRefusesByNameListAndOptions)
{
    // Deliberately unsorted: a search for sorted lists misses "Beta" here.
    const QStringList inUse{QStringLiteral("Zeta"), QStringLiteral("Beta"), QStringLiteral("Alpha")};
    // One row: the prepared name and rules, the text typed over it, and what must follow. Name
    // only labels the row in a failure message.
    struct Case {
        const char* Name;
        QString Given;
        const QStringList* List;
        bool Required, GetNewName;
        QString Typed;
        bool Accepted;
        QString Message;  // expected message text, empty for none
        QString Result;
        bool Changed;
    };
    const QString exists = QStringLiteral("This name already exists.");
    const QString empty = QStringLiteral("A name must be entered.");
    // The first two rows differ only in GetNewName, which decides whether an untouched name is
    // looked up in the list. "beta" against the listed "Beta" covers the search without case.
    const Case cases[] = {
        {"unchanged listed name, new name wanted", "Beta", &inUse, false, true, "Beta", false, exists, "Beta",
         false},
        {"unchanged listed name, no new name wanted",
         "Beta",
         &inUse,
         false,
         false,
         "Beta",
         true,
         {},
         "Beta",
         false},
        {"changed to a listed name in another case", "Gamma", &inUse, false, false, "beta", false, exists,
         "Gamma", false},
        {"changed to a free name", "Gamma", &inUse, false, false, "Delta", true, {}, "Delta", true},
        {"trailing blanks are dropped", "Gamma", &inUse, false, false, "Delta  \t", true, {}, "Delta", true},
        {"trailing blanks alone change nothing",
         "Gamma",
         &inUse,
         false,
         false,
         "Gamma ",
         true,
         {},
         "Gamma",
         false},
        {"empty and required", "Gamma", &inUse, true, false, "   ", false, empty, "Gamma", false},
        {"empty and not required", "Gamma", nullptr, false, false, "", true, {}, "", true},
        {"no list, new name wanted", "Beta", nullptr, false, true, "Beta", true, {}, "Beta", false},
    };
    for (const Case& c : cases) {
        // A new recorder for each row, so that Shown holds the messages of this row alone.
        RecordingDialogs dialogs;
        TDlgGetName dlg;
        dlg.Prepare(1693, c.Given, c.List, c.Required, c.GetNewName, 40);
        EXPECT_EQ(dlg.ED_Name->text(), c.Given) << c.Name;
        // Set after Prepare, which writes the given name into the edit. As the dialog is not shown
        // here, showEvent does not put that name back over the typed text.
        dlg.ED_Name->setText(c.Typed);
        EXPECT_EQ(dlg.TryAccept(), c.Accepted) << c.Name;
        EXPECT_EQ(dlg.result() == QDialog::Accepted, c.Accepted) << c.Name;
        if (c.Message.isEmpty()) {
            EXPECT_TRUE(dialogs.Shown.isEmpty()) << c.Name;
        } else {
            ASSERT_EQ(dialogs.Shown.size(), 1) << c.Name;
            // A record reads title, message type and text, parted by bars.
            EXPECT_EQ(dialogs.Shown.first(),
                      QStringLiteral("Input control|%1|%2").arg(int(mtWarning)).arg(c.Message))
                << c.Name;
        }
        // A refused name has no result to read, so the last two columns count only in accepted
        // rows.
        if (!c.Accepted) continue;
        QString name = c.Given;
        // Starts as the opposite of the expected value, so the check fails if Result does not
        // write it.
        bool changed = !c.Changed;
        dlg.Result(name, changed);
        EXPECT_EQ(name, c.Result) << c.Name;
        EXPECT_EQ(changed, c.Changed) << c.Name;
    }
}

TEST(InputNameDialog, ModalRunTakesTheTypedNameAndCancelKeepsTheOldOne)
{
    QString name = QStringLiteral("B1");
    bool changed = false;
    // Set up before the call, because InputNameDlg returns only after its dialog has closed.
    WidgetTest::WhenModal([](QWidget* w) {
        auto* dlg = qobject_cast<TDlgGetName*>(w);
        ASSERT_NE(dlg, nullptr);
        EXPECT_EQ(dlg->windowTitle(), QStringLiteral("Search for"));
        EXPECT_EQ(dlg->ED_Name->maxLength(), 8);
        EXPECT_EQ(dlg->ED_Name->selectedText(), QStringLiteral("B1")) << "the old name is selected";
        // The keys replace the selected "B1"; without the selection they would be added to it.
        QTest::keyClicks(dlg->ED_Name, QStringLiteral("B2"));
        dlg->ButtonOK->click();
    });
    EXPECT_TRUE(InputNameDlg(1693, name, nullptr, true, false, 8, changed));
    EXPECT_EQ(name, QStringLiteral("B2"));
    EXPECT_TRUE(changed);

    WidgetTest::WhenModal([](QWidget* w) {
        auto* dlg = qobject_cast<TDlgGetName*>(w);
        ASSERT_NE(dlg, nullptr);
        QTest::keyClicks(dlg->ED_Name, QStringLiteral("B3"));
        dlg->ButtonCancel->click();
    });
    EXPECT_FALSE(InputNameDlg(1693, name, nullptr, true, false, 8, changed));
    EXPECT_EQ(name, QStringLiteral("B2"));
    // The flag was still true from the first run, so this shows that a cancelled run resets it.
    EXPECT_FALSE(changed);
}

}  // namespace
