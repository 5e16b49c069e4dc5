/*
 * Checks that the free message box functions all end in the one virtual ShowMessageDlgPos, with
 * the right arguments and with its result handed back. A recording implementation of the interface
 * installs itself, writes each call down as a line of text and gives a fixed answer. The first
 * test runs a table of calls against such lines; the others check the button tables and the
 * answers when no dialogs are installed. The installed dialogs are global state, so each test sets
 * up its own before it calls anything.
 */
#include "core/TY_QuarvoDialogs.h"

#include "core/TQuarvoInstaller.h"
#include "core/testsupport/CoreTestSupport.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Every argument the box was called with, one text per call.
class CallRecordingDialogs : public IQuarvoDialogs {
public:
    QStringList Calls;
    // Not 0, so a passed-on answer differs from the 0 that comes back without dialogs.
    int Answer = mrNo;
    int ShowMessageDlgPos(const QString& Text, const QString& Caption, TQuarvoMsgDlgType DlgType,
                          TQuarvoMsgDlgButtons Buttons, int DefaultButtonPos, qint32 HelpContext, int X,
                          int Y, TEW_PosType PosType) override
    {
        // Each later arg() fills the lowest-numbered marker left, so the order of the calls fixes
        // the order of the fields.
        Calls << QStringLiteral("%1|%2|%3|%4|%5|%6|%7,%8|%9")
                     .arg(Text, Caption)
                     .arg(int(DlgType))
                     .arg(Buttons)
                     .arg(DefaultButtonPos)
                     .arg(HelpContext)
                     .arg(X)
                     .arg(Y)
                     .arg(int(PosType));
        return Answer;
    }

private:
    // Declared last: the object is installed only once Calls and Answer exist, and this member is
    // destroyed before them.
    TQuarvoInstaller<IQuarvoDialogs*, IQuarvoDialogs*> FInstalled{QuarvoDialogs, SetQuarvoDialogs, this};
};

TEST(MessageDialogFamily, EachFormReachesTheOneBoxWithItsArguments)
{
    TestResourceTable texts;
    // The %s shows which forms format: the plain resource forms must pass it on untouched, the Fmt
    // forms must replace it.
    texts.Set(100, QStringLiteral("Text %s"));
    texts.Set(101, QStringLiteral("Caption"));
    CallRecordingDialogs dialogs;
    // Bits 0, 1 and 3: 1 + 2 + 8 = 11 in the expected lines. The OK box alone is bit 2, hence 4.
    const TQuarvoMsgDlgButtons yesNoCancel =
        MsgDlgButton(mbYes) | MsgDlgButton(mbNo) | MsgDlgButton(mbCancel);
    const QPoint at(30, 40);
    const struct {
        std::function<int()> Call;
        const char* Expected;
    } cases[] = {
        // OK alone, no default button, centred on the active window.
        {[] { return ShowMessageDlg(QStringLiteral("T"), QStringLiteral("C"), mtError); },
         "T|C|1|4|0|0|-1,-1|2"},
        {[] { return ShowMessageDlgRes(100, 101, mtWarning); }, "Text %s|Caption|0|4|0|0|-1,-1|2"},
        {[] { return ShowMessageDlgResFmt(100, {QStringLiteral("x")}, mtInformation, 101); },
         "Text x|Caption|2|4|0|0|-1,-1|2"},
        {[] {
             return ShowMessageDlgFmt(QStringLiteral("%s!"), {QStringLiteral("y")}, QStringLiteral("C"),
                                      mtError);
         },
         "y!|C|1|4|0|0|-1,-1|2"},
        {[at] { return ShowMessageDlgAt(QStringLiteral("T"), QStringLiteral("C"), mtCustom, at); },
         "T|C|4|4|0|0|30,40|2"},
        {[at] { return ShowMessageDlgResAt(100, 101, mtCustom, at); }, "Text %s|Caption|4|4|0|0|30,40|2"},
        // Questions: the default kind becomes its position among the shown kinds.
        {[&] {
             // Cancel is kind 3, but OK is not shown, so it stands third after Yes and No.
             return AskMessageDlg(QStringLiteral("Q"), QStringLiteral("C"), yesNoCancel, mbCancel,
                                  mtConfirmation);
         },
         "Q|C|3|11|3|0|-1,-1|2"},
        {[&] { return AskMessageDlgRes(100, 101, yesNoCancel, mbNo, mtConfirmation); },
         "Text %s|Caption|3|11|2|0|-1,-1|2"},
        {[&] {
             // Abort is not among the buttons, so the position falls back to 1.
             return AskMessageDlgResFmt(100, {QStringLiteral("z")}, 101, yesNoCancel, mbAbort,
                                        mtConfirmation);
         },
         "Text z|Caption|3|11|1|0|-1,-1|2"},
        {[&] {
             return AskMessageDlgPos(QStringLiteral("Q"), QStringLiteral("C"), yesNoCancel, mbYes, mtWarning,
                                     5, 6, ewpt_TopLeft);
         },
         "Q|C|0|11|1|0|5,6|1"},
        {[&] {
             return AskMessageDlgAt(QStringLiteral("Q"), QStringLiteral("C"), yesNoCancel, mbNo, at,
                                    mtWarning, ewpt_TopLeft);
         },
         "Q|C|0|11|2|0|30,40|1"},
        {[&] { return AskMessageDlgResAt(100, 101, yesNoCancel, mbNo, at, mtWarning, ewpt_Center); },
         "Text %s|Caption|0|11|2|0|30,40|2"},
        {[&] {
             // The point is still passed on with ewpt_Ignore; only the last field tells the box
             // not to use it.
             return AskMessageDlgResFmtAt(100, {QStringLiteral("w")}, 101, yesNoCancel, mbCancel, at, mtError,
                                          ewpt_Ignore);
         },
         "Text w|Caption|1|11|3|0|30,40|0"},
    };
    for (const auto& c : cases) {
        // Emptied for each case, so the comparison with a one-line list also proves that the box
        // was called exactly once.
        dialogs.Calls.clear();
        EXPECT_EQ(c.Call(), mrNo) << c.Expected;
        EXPECT_EQ(dialogs.Calls, QStringList{QString::fromLatin1(c.Expected)});
    }
}

TEST(MessageDialogFamily, ResultsAndDefaultPositions)
{
    // Plain numbers instead of the mr names, so that a changed constant fails here.
    const struct {
        TQuarvoMsgDlgBtn Kind;
        int Result;
    } results[] = {{mbYes, 6},   {mbNo, 7},    {mbOK, 1},    {mbCancel, 2},
                   {mbAbort, 3}, {mbRetry, 4}, {mbIgnore, 5}};
    for (const auto& r : results)
        EXPECT_EQ(MsgDlgButtonResult(r.Kind), r.Result) << int(r.Kind);
    // Kinds 10 and 11 are the only ones in the set, so Close is at position 2.
    EXPECT_EQ(MsgDlgDefaultButtonPos(MsgDlgButton(mbHelp) | MsgDlgButton(mbClose), mbClose), 2);
    EXPECT_EQ(MsgDlgDefaultButtonPos(MsgDlgButton(mbOK), mbYes), 1)
        << "a kind not in the set: the first button";
    EXPECT_EQ(MsgDlgDefaultButtonPos(0, mbYes), 1);
}

TEST(MessageDialogFamily, WithoutDialogsNothingIsConfirmed)
{
    // Null is installed explicitly, so the test does not depend on what was installed before.
    TQuarvoInstaller<IQuarvoDialogs*, IQuarvoDialogs*> none{QuarvoDialogs, SetQuarvoDialogs, nullptr};
    // Even with Yes as the default button the answer is 0, not mrYes (6).
    EXPECT_EQ(AskMessageDlg(QStringLiteral("Delete?"), QString(), MsgDlgButton(mbYes), mbYes, mtConfirmation),
              0);
    EXPECT_EQ(ShowMessageDlg(QStringLiteral("Note"), QString(), mtInformation), 0);
}

}  // namespace
