// The mask editor's checks: a refused value keeps the focus and shows its
// message once (a second failure within 500 ms shows none), a refused page
// change, the syntax check with its clean message and the warnings, the
// record rules of the host, and the required test that a page change skips.
#include "ui/editors/QuarvoMaskEditor.h"

#include "data/tables/table/TY_Table.h"
#include "ui/editors/MaskEditorTestSupport.h"

#include <QTabBar>

#include <gtest/gtest.h>

using namespace MaskEditorTest;

namespace {

class MaskEditorChecks : public MaskEditorFixture {
protected:
    void SetUp() override
    {
        // Only the most derived SetUp is called by the test framework, so the base fixture has to
        // be set up from here, before the mask is built.
        MaskEditorFixture::SetUp();
        BuildLayerMask();
    }
    // SOIL coded by the dictionary SOILS, the code shown; its items become
    // coded edits.
    void CodedSoil()
    {
        AddDictionary("SOILS", {{"S", "sand"}, {"G", "gravel"}});
        SetDictionary(*Layers()->GetTableStructure(), "SOIL", "SOILS", 0);
        Field(*Layers()->GetTableStructure(), "SOIL")->SetDictionaryInputType(TVQC_Single);
        // Both pages are walked to the end, so every item bound to SOIL is changed, not just the
        // first one found.
        for (int p = 0; p < 2; ++p)
            for (auto e = Masks.Mask->MaskPages()->Page(p)->GetEnumerator(); e.MoveNext();)
                if (e.GetCurrent()->FieldName() == QLatin1String("SOIL"))
                    e.GetCurrent()->SetValidationType(VDictV);
    }
    void Retype(QWidget* AControl, const QString& AText)
    {
        // Ctrl+A selects the old content so that the typed text replaces it. An empty AText sends
        // no key at all: the old text stays selected and the caller has to delete it.
        AControl->setFocus();
        QTest::keyClick(AControl, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(AControl, AText);
    }
};

TEST_F(MaskEditorChecks, AnInvalidDateIsRefusedWithItsMessageOnceAndTheRecordKeepsItsValue)
{
    // The row starts with a real date, so a refused entry can be told from a stored one.
    // 31.02.2020 has the right form but names no existing day.
    Row(*Layers(), {{"PRJ_ID", "ABC123"}, {"LOCID", "42"}, {"DEPTH", "1.0"}, {"DATUM", "01.01.2000"}});
    OpenEditor();
    QWidget* date = ControlOf("DATUM");
    Retype(date, QStringLiteral("31.02.2020"));
    EXPECT_EQ(Value("DATUM"), QStringLiteral("01.01.2000")) << "nothing written while typing";
    QTest::keyClick(date, Qt::Key_Tab);
    Settle();
    const QString message =
        QStringLiteral("Input control|1|Data field: Sampling date\r\nContent: 31.02.2020\r\n\r\n"
                       "The date 31.02.2020 is invalid!");
    EXPECT_EQ(Dialogs.Shown, QStringList{message});
    EXPECT_EQ(QApplication::focusWidget(), date) << "the focus stays";
    EXPECT_EQ(Value("DATUM"), QStringLiteral("01.01.2000"));
    // Within the guard a second failure shows nothing.
    QTest::keyClick(date, Qt::Key_Return);
    QTest::keyClick(date, Qt::Key_Tab);
    Settle();
    EXPECT_EQ(Dialogs.Shown.size(), 1);
    // 600 ms outlasts the 500 ms guard. A wait below 500 ms would keep the next failure silent and
    // the count at 1.
    QTest::qWait(600);
    QTest::keyClick(date, Qt::Key_Tab);
    Settle();
    EXPECT_EQ(Dialogs.Shown.size(), 2) << "after the guard the failure shows again";
    // An empty date passes on to the table's check and empties the field.
    Retype(date, QString());
    QTest::keyClick(date, Qt::Key_Backspace);
    QTest::keyClick(date, Qt::Key_Tab);
    Settle();
    EXPECT_EQ(Dialogs.Shown.size(), 2);
    // Qt compares a null and an empty QString as equal, so this asks only that no text is left.
    EXPECT_EQ(Value("DATUM"), QString());
    EXPECT_EQ(FocusedField(), QStringLiteral("NOTE"));
}

TEST_F(MaskEditorChecks, AValueTheTableRefusesShowsTheTablesMessageAtItsFieldAndKeepsThePage)
{
    CodedSoil();
    AddLayer("1.0", "S");
    OpenEditor();
    QWidget* soil = ControlOf("SOIL");
    // X is neither S nor G, so SOILS has no item for it.
    Retype(soil, QStringLiteral("X"));
    // A click on the other tab asks the page check first.
    QTabBar* bar = Editor->tabBar();
    // A real click takes the user's path to the page change. tabRect answers in the coordinates of
    // the bar, the ones mouseClick expects.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
    EXPECT_EQ(Editor->currentIndex(), 0);
    // ASSERT ends the test when the count is wrong, so Shown[0] is not read from an empty list.
    ASSERT_EQ(Dialogs.Shown.size(), 1);
    EXPECT_TRUE(Dialogs.Shown[0].startsWith(QStringLiteral("Input control|1|Data field: Soil\r\nContent: X")))
        << Dialogs.Shown[0].toStdString();
    EXPECT_EQ(QApplication::focusWidget(), soil);
    // Corrected, the page may change.
    Retype(soil, QStringLiteral("G"));
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
    EXPECT_EQ(Editor->currentIndex(), 1);
    EXPECT_EQ(Value("SOIL"), QStringLiteral("G"));
}

TEST_F(MaskEditorChecks, APageChangeIgnoresAnEmptyRequiredFieldThatTheSyntaxCheckFinds)
{
    // AddLayer is given no code below, so the required field starts out empty.
    Field(*Layers()->GetTableStructure(), "CODE")->SetIsRequired(true);
    AddLayer("1.0", "sand");
    OpenEditor();
    // CODE lies on page 1; the click that follows has to leave that page while the field is empty.
    Editor->SwitchToMask(1, true);
    QTabBar* bar = Editor->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(0).center());
    EXPECT_EQ(Editor->currentIndex(), 0) << "the empty required field does not hold the page";
    EXPECT_TRUE(Dialogs.Shown.isEmpty());
    // The syntax check finds it, on its page.
    EXPECT_FALSE(Editor->CheckSyntax(false));
    EXPECT_EQ(Editor->currentIndex(), 1);
    EXPECT_EQ(FocusedField(), QStringLiteral("CODE"));
    ASSERT_EQ(Dialogs.Shown.size(), 1);
    EXPECT_TRUE(Dialogs.Shown[0].startsWith(QStringLiteral("Input control|1|")))
        << Dialogs.Shown[0].toStdString();
}

TEST_F(MaskEditorChecks, F3ShowsTheCleanMessageOrOnlyTheWarningOfThePlausibilityRule)
{
    AddLayer("1.0", "sand");
    OpenEditor();
    QTest::keyClick(ControlOf("DEPTH"), Qt::Key_F3);
    EXPECT_EQ(Dialogs.Shown, QStringList{QStringLiteral("Input control|2|No syntax errors found.")});
    // Cleared so that the next comparison sees the message of the second F3 alone.
    Dialogs.Shown.clear();
    int warnings = 0;
    Editor->OnRecordWarning = [&](QObject*, TYClass_Table*, TTY_ValidInfo& Info, TYClass_Record*) {
        ++warnings;
        Info.IsValid = false;
        Info.ErrorMessage = QStringLiteral("The layer is thinner than usual.");
    };
    QTest::keyClick(ControlOf("DEPTH"), Qt::Key_F3);
    EXPECT_EQ(Dialogs.Shown, QStringList{QStringLiteral("Input control|0|The layer is thinner than usual.")});
    // Before a move the warnings concern only a changed record.
    Editor->CurrentRecord()->SetRecordState(trst_read);
    // With the state trst_read the record counts as unchanged. The check passes without asking the
    // handler, and the counter keeps the 1 from F3.
    EXPECT_TRUE(Editor->CheckSyntax(false));
    EXPECT_EQ(warnings, 1);
}

TEST_F(MaskEditorChecks, TheHostsRecordRuleLocatesItsFieldOnItsPage)
{
    AddLayer("1.0", "sand");
    AddLayer("2.0", "gravel");
    OpenEditor();
    QList<quint32> enabled;
    Editor->OnRecordValidate = [&](QObject*, TYClass_Table* Table, TTY_ValidInfo& Info,
                                   TYClass_IDList& Fields, TYClass_Record* Record) {
        // Emptied on each call, so the list holds the fields of the latest check and does not add
        // up over several.
        enabled.clear();
        for (int i = 0; i < Fields.Count(); ++i)
            enabled << Fields.GetID(i);
        if (Record->GetValue(Table->FindFieldIndex(QStringLiteral("CODE"))).isEmpty()) {
            Info.IsValid = false;
            Info.InFieldIndex = Table->FindFieldIndex(QStringLiteral("CODE"));
            Info.ErrorMessage = QStringLiteral("A code is needed.");
        }
    };
    // The editor stands on page 0 here, so the refusal has to change the page as well as the focus
    // to reach CODE.
    Editor->Navigate(engd_GotoNext);
    EXPECT_EQ(Editor->CurrentRecordIndex(), 0) << "the rule refuses the move";
    EXPECT_EQ(Editor->currentIndex(), 1);
    EXPECT_EQ(FocusedField(), QStringLiteral("CODE"));
    EXPECT_EQ(Dialogs.Shown, QStringList{QStringLiteral("Input control|1|A code is needed.")});
    EXPECT_EQ(enabled.size(), 5) << "each enabled field once";
    QTest::keyClicks(ControlOf("CODE", 1), QStringLiteral("K1"));
    // Read without leaving the field: this edit writes each keystroke to the record, unlike the
    // date, which waits for the exit.
    EXPECT_EQ(Value("CODE"), QStringLiteral("K1"));
    Editor->Navigate(engd_GotoNext);
    EXPECT_EQ(Editor->CurrentRecordIndex(), 1);
    // The one message is still that of the first refusal; the accepted move adds none.
    EXPECT_EQ(Dialogs.Shown.size(), 1) << Dialogs.Shown.join(QLatin1Char('\n')).toStdString();
}

}  // namespace
