// The pop-up dialogs' Enter and Escape: from the form and from a field that
// hands its keys to the dialog, while every other key still reaches the
// field.
#include "ui/graphics/frames/GrfKeyDlgForm.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class TKeyDlg : public TGrfKeyDlgForm {
public:
    TKeyDlg()
    {
        Edit = new QLineEdit(this);
        Edit->installEventFilter(this);
    }
    int Entered = 0;
    QLineEdit* Edit;

protected:
    void EnterKey() override { ++Entered; }
};

class TCancelDlg : public TKeyDlg {
public:
    int Cancelled = 0;

protected:
    void EscapeKey() override { ++Cancelled; }
};

TEST(GrfKeyDlgForm, EnterAndEscapeFromTheFormAndFromAFilteredField)
{
    struct TCase {
        Qt::Key Key;
        bool AtField;
        int Entered;
        bool Rejected;
    };
    const TCase cases[] = {
        {Qt::Key_Return, false, 1, false}, {Qt::Key_Enter, false, 1, false}, {Qt::Key_Escape, false, 0, true},
        {Qt::Key_Return, true, 1, false},  {Qt::Key_Enter, true, 1, false},  {Qt::Key_Escape, true, 0, true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Key << (c.AtField ? " at the field" : " at the form"));
        TKeyDlg dlg;
        QSignalSpy rejected(&dlg, &QDialog::rejected);
        QSignalSpy returned(dlg.Edit, &QLineEdit::returnPressed);
        QTest::keyClick(c.AtField ? static_cast<QWidget*>(dlg.Edit) : &dlg, c.Key);
        EXPECT_EQ(dlg.Entered, c.Entered);
        EXPECT_EQ(rejected.count(), c.Rejected ? 1 : 0);
        // The dialog takes the key: the field never acts on it.
        EXPECT_EQ(returned.count(), 0);
    }
}

TEST(GrfKeyDlgForm, OtherKeysReachTheField)
{
    TKeyDlg dlg;
    QTest::keyClicks(dlg.Edit, QStringLiteral("ab"));
    QTest::keyClick(dlg.Edit, Qt::Key_Backspace);
    EXPECT_EQ(dlg.Edit->text(), QStringLiteral("a"));
    EXPECT_EQ(dlg.Entered, 0);
}

TEST(GrfKeyDlgForm, AnOwnEscapeReplacesTheReject)
{
    TCancelDlg dlg;
    QSignalSpy rejected(&dlg, &QDialog::rejected);
    QTest::keyClick(dlg.Edit, Qt::Key_Escape);
    QTest::keyClick(&dlg, Qt::Key_Escape);
    EXPECT_EQ(dlg.Cancelled, 2);
    EXPECT_EQ(rejected.count(), 0);
}

}  // namespace
