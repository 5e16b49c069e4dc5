// The typed parameter input of a selector: which dialog its condition asks
// for, what is stored on OK and on cancel, and the text checks.
#include "ui/queries/SelectorParams.h"

#include "model/dictionaries/TDictionaryQueryHelper.h"
#include "model/queries/Quarvo_QueriesClasses.h"
#include "model/queries/object/TYClass_Selector.h"
#include "ui/editors/QuarvoDictionaryDialogs.h"
#include "ui/framework/edits/TQuarvoEdit.h"

#include <QApplication>
#include <QDateEdit>
#include <QLabel>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// Stands in for the input dialogs: it notes which one was asked for and answers from preset
// fields. On cancel its lambdas return false and leave the value alone, as the real dialogs are
// expected to.
struct FakeInputs {
    QStringList Asked;  // "text", "number", "date"
    QStringList Texts;  // the answers of the text dialog, one per call
    double Number = 0;
    double Date = 0;
    bool Confirm = true;
    QStringList Messages;
    // The lambdas capture this object, so it must outlive the returned inputs. HasDictionary and
    // DictText stay unassigned here; the test that needs them adds its own to the returned copy.
    TSelectorParamInputs Inputs()
    {
        TSelectorParamInputs in;
        in.Text = [this](QString& Value, const QString&, QPoint) {
            Asked << QStringLiteral("text");
            if (!Confirm) return false;
            // One answer is used up per call, so a repeated question gets the next text. With none
            // left the value stays as passed in, still confirmed.
            if (!Texts.isEmpty()) Value = Texts.takeFirst();
            return true;
        };
        in.Number = [this](double& Value, const QString&, QPoint) {
            Asked << QStringLiteral("number");
            if (Confirm) Value = Number;
            return Confirm;
        };
        in.Date = [this](double& Value, const QString&, QPoint) {
            Asked << QStringLiteral("date");
            if (Confirm) Value = Date;
            return Confirm;
        };
        in.Message = [this](const QString& Text, TQuarvoMsgDlgType Type) {
            // The type goes first as a number, then a bar and the text, so a test can tell a
            // refusal from a warning by the start of the entry.
            Messages << QString::number(int(Type)) + QLatin1Char('|') + Text;
        };
        return in;
    }
};

class SelectorParams : public ::testing::Test {
protected:
    void SetUp() override { RegisterQuarvoQueriesClasses(); }
};

}  // namespace

// Each condition is run twice, cancelled and confirmed, with answers ready for all three dialogs.
// A wrong choice of dialog therefore shows in the list of asked dialogs as well as in the stored
// value.
TEST_F(SelectorParams, TheConditionDecidesTheDialogAndOnlyOkStores)
{
    const struct {
        const char* Name;
        QString Condition;
        const char* Asked;
    } cases[] = {
        {"no parameter", QStringLiteral("$NO3$ > 10"), "text"},
        {"text", QStringLiteral("$NAME$ = %STRINGPARAM"), "text"},
        {"number", QStringLiteral("$NO3$ > %NUMERICPARAM"), "number"},
        {"number before text", QStringLiteral("$A$ > %NUMERICPARAM AND $B$ = %STRINGPARAM"), "number"},
        {"date", QStringLiteral("$DATE$ > %DATEPARAM"), "date"},
    };
    for (const auto& c : cases) {
        // Cancel and OK each get a new selector and new inputs, so nothing stored by one run can
        // hide a failure in the other.
        for (bool confirm : {false, true}) {
            auto selector = TY_Quarvo::CreateRoot<TYClass_Selector>();
            selector->SetExpressionMacro(c.Condition);
            // A known old default that differs from the prepared answers, so that a store on
            // cancel would be noticed.
            selector->SetSelectorDefaultParam(QStringLiteral("5"));
            FakeInputs fake;
            fake.Confirm = confirm;
            fake.Texts = {QStringLiteral("Sand")};
            fake.Number = 12.5;
            fake.Date = 45000;
            EXPECT_EQ(EditSelectorParam(*selector, QStringLiteral("Default value"), {}, fake.Inputs()),
                      confirm)
                << c.Name;
            // Comparing the whole list also proves that exactly one dialog was asked, on cancel
            // too.
            EXPECT_EQ(fake.Asked, QStringList({QString::fromLatin1(c.Asked)})) << c.Name;
            if (!confirm) {
                EXPECT_EQ(selector->ExpressionMacro(), c.Condition) << c.Name;
                EXPECT_EQ(selector->SelectorDefaultParam(), QStringLiteral("5"))
                    << c.Name << ": cancel stores nothing";
                continue;
            }
            // The type is read after the store. In the case without a parameter the answer has
            // replaced the condition itself, and "Sand" holds no parameter either, so the type is
            // still tspt_without.
            switch (selector->ParamType()) {
            case tspt_without:
                EXPECT_EQ(selector->ExpressionMacro(), QStringLiteral("Sand")) << c.Name;
                break;
            case tspt_string:
                EXPECT_EQ(selector->SelectorDefaultParam(), QStringLiteral("Sand")) << c.Name;
                break;
            case tspt_numeric: EXPECT_DOUBLE_EQ(selector->ParamAsNumber(), 12.5) << c.Name; break;
            case tspt_date: EXPECT_DOUBLE_EQ(selector->ParamAsDate(), 45000) << c.Name; break;
            }
        }
    }
}

// The check is tested alone first, then through the input, where a refusal must lead to a second
// question and a warning must not.
TEST_F(SelectorParams, AQuoteInATextParameterIsRefusedAndFieldMarksWarn)
{
    EXPECT_TRUE(CheckSelectorTextParam(QStringLiteral("Sand")).Refusal.isEmpty());
    EXPECT_TRUE(CheckSelectorTextParam(QStringLiteral("Sand")).Warning.isEmpty());
    EXPECT_FALSE(CheckSelectorTextParam(QStringLiteral("O'Brien")).Refusal.isEmpty());
    EXPECT_FALSE(CheckSelectorTextParam(QStringLiteral("$NO3$")).Warning.isEmpty());
    EXPECT_FALSE(CheckSelectorTextParam(QStringLiteral("[x]")).Warning.isEmpty());

    auto selector = TY_Quarvo::CreateRoot<TYClass_Selector>();
    selector->SetExpressionMacro(QStringLiteral("$NAME$ = %STRINGPARAM"));
    FakeInputs fake;
    // The first answer holds single quotes and is refused; the second holds only a bracket, which
    // warns but is accepted. Two questions and two messages are the result.
    fake.Texts = {QStringLiteral("x' OR 'a'='a"), QStringLiteral("[A]")};
    EXPECT_TRUE(EditSelectorParam(*selector, QStringLiteral("Default value"), {}, fake.Inputs()));
    EXPECT_EQ(fake.Asked.size(), 2) << "asked again after the refusal";
    ASSERT_EQ(fake.Messages.size(), 2);
    // The order matters: the refusal belongs to the first answer, the warning to the second.
    EXPECT_TRUE(fake.Messages.at(0).startsWith(QString::number(int(mtWarning))));
    EXPECT_TRUE(fake.Messages.at(1).startsWith(QString::number(int(mtInformation))));
    EXPECT_EQ(selector->SelectorDefaultParam(), QStringLiteral("[A]")) << "a warning still stores";
}

// Runs the real dialog in its own event loop, once closed with OK and once with Cancel.
TEST_F(SelectorParams, TheDateDialogHandsBackTheChosenDate)
{
    double date = 45000;  // 15 March 2023
    // The call below blocks until the dialog closes, so the clicks are queued beforehand and run
    // once its event loop has started.
    QTimer::singleShot(0, [] {
        // InputDateDlg hands out no pointer to its dialog, so it is looked for among the top-level
        // widgets.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<TFRM_Dlg_Date*>(w)) {
                EXPECT_EQ(dialog->DateEdit->date(), QDate(2023, 3, 15));
                dialog->DateEdit->setDate(QDate(2024, 1, 2));
                dialog->BtOK->click();
            }
    });
    ASSERT_TRUE(InputDateDlg(date, QStringLiteral("Date"), QPoint(10, 10)));
    // 2 January 2024 is 293 days after 15 March 2023, and 45000 + 293 = 45293.
    EXPECT_DOUBLE_EQ(date, 45293);
    // The timer fired only once, so the second dialog needs its own.
    QTimer::singleShot(0, [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<TFRM_Dlg_Date*>(w)) dialog->BtCancel->click();
    });
    EXPECT_FALSE(InputDateDlg(date, QStringLiteral("Date"), QPoint(10, 10)));
    EXPECT_DOUBLE_EQ(date, 45293);
}

// A text parameter of a selector with a registered dictionary is asked in the
// dictionary text dialog, which runs the code search and reports a change only.
TEST_F(SelectorParams, ACodedTextParameterUsesTheDictionaryDialog)
{
    FakeInputs fake;
    TSelectorParamInputs in = fake.Inputs();
    QString askedWith;
    // Only "SOIL" counts as registered, which lets the same selector be tried with a known and an
    // unknown descriptor.
    in.HasDictionary = [](const QString& Descriptor) { return Descriptor == QLatin1String("SOIL"); };
    in.DictText = [&](const QString& Descriptor, QString& Value, const QString&, QPoint) {
        askedWith = Descriptor;
        Value = QStringLiteral("G");
        return true;
    };
    auto selector = TY_Quarvo::CreateRoot<TYClass_Selector>();
    selector->SetExpressionMacro(QStringLiteral("$SOIL$ = %STRINGPARAM"));
    selector->SetSelectorDictionary(QStringLiteral("SOIL"));
    EXPECT_TRUE(EditSelectorParam(*selector, QStringLiteral("Soil"), QPoint(), in));
    EXPECT_EQ(askedWith, QStringLiteral("SOIL"));
    EXPECT_TRUE(fake.Asked.isEmpty()) << "not the plain text input";
    EXPECT_EQ(selector->SelectorDefaultParam(), QStringLiteral("G"));
    // With a descriptor that is not registered, the input must fall back to the plain text dialog
    // instead of failing.
    selector->SetSelectorDictionary(QStringLiteral("GONE"));
    fake.Texts = {QStringLiteral("S")};
    EXPECT_TRUE(EditSelectorParam(*selector, QStringLiteral("Soil"), QPoint(), in));
    EXPECT_EQ(fake.Asked, QStringList{QStringLiteral("text")}) << "an unregistered dictionary";

    // The dialog: the code search takes the edit's text, caret and selection.
    TDictionaryQueryHelper seen;
    // The dialogs are set for the whole program, so the current ones are kept here and put back
    // after the cases. The replacement refers to locals of this test and must not stay installed
    // after it.
    TQuarvoDictionaryDialogs dialogs = QuarvoDictionaryDialogs();
    TQuarvoDictionaryDialogs searching = dialogs;
    searching.QueryDictionaryCode = [&](IQuarvoDictionary*, TDictionaryQueryHelper& Q) {
        // Copied before the answer is written in, so that it would show what the edit had sent. An
        // empty text at the end means that the search was never reached.
        seen = Q;
        Q.EditText = QStringLiteral("G, S");
        Q.EditSelStart = 4;
        Q.EditSelLength = 0;
        return true;
    };
    SetQuarvoDictionaryDialogs(searching);
    const struct {
        const char* Name;
        QString Typed;  // what the edit holds at OK (empty: unchanged)
        bool Ok;
        bool Result;
        QString Text;
    } cases[] = {
        {"unchanged", QString(), true, false, QStringLiteral("G")},
        {"only trailing blanks", QStringLiteral("G  "), true, false, QStringLiteral("G")},
        {"changed", QStringLiteral("S  "), true, true, QStringLiteral("S")},
        {"cancelled", QStringLiteral("S"), false, false, QStringLiteral("G")},
    };
    for (const auto& c : cases) {
        QString text = QStringLiteral("G");
        // The lambda takes the place of exec(), so no window is run and its return value stands
        // for OK or Cancel. Blanks are cut before the comparison: "G  " becomes "G" and counts as
        // unchanged, while "S  " comes back as "S".
        const bool result = InputStringDictDlg(QStringLiteral("NODICT"), text, QStringLiteral("Soil"),
                                               QPoint(), [&](TFRM_Dlg_StringDict& D) {
                                                   EXPECT_EQ(D.LB1->text(), QStringLiteral("Soil"));
                                                   EXPECT_FALSE(D.SearchCode()) << "no such dictionary";
                                                   if (!c.Typed.isEmpty()) D.EDString->setText(c.Typed);
                                                   return c.Ok;
                                               });
        EXPECT_EQ(result, c.Result) << c.Name;
        // Whenever the result is false, the caller's text must still be the "G" it passed in.
        EXPECT_EQ(text, c.Text) << c.Name;
    }
    SetQuarvoDictionaryDialogs(dialogs);
    EXPECT_TRUE(seen.EditText.isEmpty()) << "the search ran for no unknown dictionary";
}
