// The selector frames bound to selectors: the data object from a typed entry
// or the chooser, the condition through its editor, inside a graphic element
// the parameter's default (enabled by the condition's marker), the quick
// setting and the dictionary choice; a query's pre-selection by its name.
#include "ui/graphics/frames/FRM_Selectors.h"

#include "graphics/document/elements/TYClass_YLConditionLinks.h"
#include "graphics/logs/TYClass_TableSelection.h"
#include "graphics/reports/TYClass_ReportDataSource.h"
#include "model/queries/Quarvo_QueriesClasses.h"
#include "model/queries/object/TYClass_Selector.h"
#include "model/queries/object/TYClass_YQQuery.h"
#include "ui/framework/edits/TQuarvoEdit.h"
#include "ui/framework/frames/testsupport/FrameTestModel.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Each test binds its frames to the one recording Host, so the change codes and calls of every
// frame in a test land in the same record.
class SelectorFrames : public ::testing::Test {
protected:
    void SetUp() override { RegisterQuarvoQueriesClasses(); }
    // Reading the codes also empties the record: a second call returns only what was reported
    // after the first. Each step therefore reads once, and a check for an empty list proves that
    // this step reported nothing.
    QList<int> Codes()
    {
        QList<int> codes;
        for (const RecordedFrameEvent& e : Host.Target.Flush())
            codes << e.Code;
        return codes;
    }
    RecordingFrameHost Host;
};

}  // namespace

TEST(SelectorEntries, TheDataObjectIsTheTextInBrackets)
{
    // An entry of the form "description [name]" yields the name alone. Plain text is trimmed, and
    // a bracket that is never closed counts as ordinary text, so the entry stays whole.
    EXPECT_EQ(SelectorObjectFromEntry(QStringLiteral("Groundwater chemistry [WAS]")), QStringLiteral("WAS"));
    EXPECT_EQ(SelectorObjectFromEntry(QStringLiteral(" WAS ")), QStringLiteral("WAS"));
    EXPECT_EQ(SelectorObjectFromEntry(QStringLiteral("open [WAS")), QStringLiteral("open [WAS"));
}

TEST_F(SelectorFrames, TheSelectorStoresItsNameObjectAndEditedCondition)
{
    auto selector = TY_Quarvo::CreateRoot<TYClass_Selector>();
    TYFRM_Selector frame;
    frame.SetPropertyClassObject(selector.get(), &Host);
    frame.SetupEdits();
    QTest::keyClicks(frame.EDName, QStringLiteral(" Nitrate "));
    EXPECT_EQ(selector->SelectorName(), QStringLiteral("Nitrate"));
    // value(0) gives 0 on an empty list, so a missing report fails the comparison instead of
    // reading out of range. The call also clears whatever the other keystrokes reported.
    EXPECT_EQ(Codes().value(0), 293);
    // The text arrives key by key, so the object is the bracketed name only once the closing
    // bracket is typed. The code check therefore asks for 203 somewhere in the list and not for an
    // exact list.
    QTest::keyClicks(frame.EDObject, QStringLiteral("Groundwater chemistry [WAS]"));
    EXPECT_EQ(selector->SelectionObject(), QStringLiteral("WAS"));
    EXPECT_TRUE(Codes().contains(203));

    QString listLabel, caption;
    // Takes the place of the chooser dialog: it notes the texts the frame passes in and answers as
    // if the user had confirmed NLGCLAAG.
    frame.ChooseObject = [&](QString& Descriptor, const QString& L, const QString& C) {
        listLabel = L;
        caption = C;
        Descriptor = QStringLiteral("NLGCLAAG");
        return true;
    };
    EXPECT_TRUE(frame.ChooseDataObject());
    EXPECT_EQ(selector->SelectionObject(), QStringLiteral("NLGCLAAG"));
    EXPECT_EQ(caption, GetResString(3324));
    EXPECT_EQ(listLabel, GetResString(2380) + QLatin1Char(':'));
    EXPECT_EQ(Codes(), QList<int>{203});

    // Cancel has to come first. It expects the macro to be still empty, which would no longer hold
    // once the confirmed pass had stored "$NO3$ > 10".
    for (const bool confirm : {false, true}) {
        frame.EditCondition = [&](TYClass_Selector&, const QString&, QString& Macro) {
            // The editor changes the text even when it returns false, which shows that the return
            // value alone decides whether the text is stored. On confirm the outer blanks are
            // trimmed.
            Macro = QStringLiteral("  $NO3$ > 10 ");
            return confirm;
        };
        // Without this, a "focus" call left from an earlier step could satisfy the check at the
        // end of the pass.
        Host.Calls.clear();
        EXPECT_EQ(frame.EditConditionText(), confirm);
        EXPECT_EQ(selector->ExpressionMacro(), confirm ? QStringLiteral("$NO3$ > 10") : QString());
        EXPECT_EQ(frame.TextMemo->toPlainText(), selector->ExpressionMacro());
        EXPECT_EQ(Codes(), confirm ? QList<int>{203} : QList<int>{});
        EXPECT_TRUE(Host.Calls.contains(QStringLiteral("focus"))) << "the focus returns to the tree";
    }
}

TEST_F(SelectorFrames, TheGraphicSelectorOffersTheDefaultOnlyForAParameter)
{
    auto selector = TY_Quarvo::CreateRoot<TYClass_Selector>();
    // The marker %NUMERICPARAM is in the condition before the frame is bound, so the default must
    // be enabled by filling the edits alone.
    selector->SetExpressionMacro(QStringLiteral("$NO3$ > %NUMERICPARAM"));
    TYFRM_GraphicSelector frame;
    frame.SetPropertyClassObject(selector.get(), &Host);
    frame.SetupEdits();
    EXPECT_EQ(frame.LBSelObject->text(), GetResString(1173) + QLatin1Char(':'));
    EXPECT_TRUE(frame.EDDefault->isEnabled());
    // Counts the calls of the parameter editor, so that the later EditDefault on a condition
    // without marker can be shown not to open it.
    int asked = 0;
    frame.EditParam = [&](TYClass_Selector& S, const QString& Caption, QPoint) {
        ++asked;
        EXPECT_EQ(Caption, GetResString(3664));
        S.SetParamAsNumber(12.5);
        return true;
    };
    EXPECT_TRUE(frame.EditDefault());
    EXPECT_EQ(asked, 1);
    // Checks only that a value appears in the edit, not how 12.5 is written.
    EXPECT_FALSE(frame.EDDefault->text().isEmpty());
    EXPECT_EQ(Codes(), QList<int>{204});

    // The condition loses its marker: the default is disabled at once.
    frame.EditCondition = [](TYClass_Selector&, const QString&, QString& Macro) {
        Macro = QStringLiteral("$NO3$ > 10");
        return true;
    };
    EXPECT_TRUE(frame.EditConditionText());
    EXPECT_FALSE(frame.EDDefault->isEnabled());
    // The same condition edit is reported as 204 here and as 203 by the plain selector frame.
    EXPECT_EQ(Codes(), QList<int>{204});
    EXPECT_FALSE(frame.EditDefault());
    EXPECT_EQ(asked, 1);

    frame.CBAllowQV->click();
    EXPECT_TRUE(selector->AllowQuickConfig());
    EXPECT_EQ(Codes(), QList<int>{293});
}

TEST_F(SelectorFrames, TheDictionaryChoiceIsUndoneOnCancelAndClearedOnUncheck)
{
    auto selector = TY_Quarvo::CreateRoot<TYClass_Selector>();
    selector->SetExpressionMacro(QStringLiteral("$SOIL$ = %STRINGPARAM"));
    TYFRM_GraphicSelector frame;
    frame.SetPropertyClassObject(selector.get(), &Host);
    frame.SetupEdits();
    EXPECT_FALSE(frame.CBUseDict->isChecked());
    EXPECT_EQ(frame.LBDict->text(), QStringLiteral("---"));
    frame.ChooseDictionary = [](QString&) { return false; };
    // The click checks the box first and then asks for the dictionary; since the choice is
    // refused, the frame takes the check back and reports no change.
    frame.CBUseDict->click();
    EXPECT_FALSE(frame.CBUseDict->isChecked()) << "a cancelled choice unchecks the box again";
    EXPECT_TRUE(selector->SelectorDictionary().isEmpty());
    EXPECT_TRUE(Codes().isEmpty());
    frame.ChooseDictionary = [](QString& D) {
        D = QStringLiteral("SOIL");
        return true;
    };
    frame.CBUseDict->click();
    EXPECT_TRUE(frame.CBUseDict->isChecked());
    EXPECT_EQ(selector->SelectorDictionary(), QStringLiteral("SOIL"));
    EXPECT_EQ(Codes(), QList<int>{205});
    // The chooser would still answer SOIL, so the empty dictionary shows that unchecking does not
    // take its answer.
    frame.CBUseDict->click();
    EXPECT_TRUE(selector->SelectorDictionary().isEmpty());
    EXPECT_EQ(Codes(), QList<int>{205});
}

TEST_F(SelectorFrames, AQuerysPreSelectionTakesTheNamedFrame)
{
    auto query = TY_Quarvo::CreateRoot<TYClass_YQQuery>();
    TYClass_PreSelection* named = query->QuerySelections()->AddPreSelection();
    // Frame classes are compared by address. The pre-selection added to a query gets the named
    // frame, while the loose one below, of the class TYClass_PreSelection, does not.
    EXPECT_EQ(&named->GetFrameClass(nullptr), &TYFrame_NamedPreSelection::QClass);
    auto loose = TY_Quarvo::CreateRoot<TYClass_PreSelection>();
    EXPECT_NE(&loose->GetFrameClass(nullptr), &TYFrame_NamedPreSelection::QClass);
    auto selector = TY_Quarvo::CreateRoot<TYClass_Selector>();
    EXPECT_NE(&selector->GetFrameClass(nullptr), &TYFrame_GraphicSelector::QClass) << "outside a graphic";

    TYFRM_NamedPreSelection frame;
    frame.SetPropertyClassObject(named, &Host);
    frame.SetupEdits();
    QTest::keyClicks(frame.EDName, QStringLiteral("Only wells  "));
    EXPECT_EQ(named->SelectionName(), QStringLiteral("Only wells"));
    EXPECT_TRUE(Codes().isEmpty()) << "the name reports no change code";
    // This frame is never bound to an object: its hint text is there as soon as it is constructed.
    TYFRM_PreSelection hint;
    EXPECT_EQ(hint.LBHint->text(), GetResString(3326));
}

TEST_F(SelectorFrames, TheTableSelectionTakesTheDefaultFromItsSelector)
{
    auto selection = TY_Quarvo::CreateRoot<TYClass_TableSelection>();
    TYFRM_TableSelection frame;
    frame.SetPropertyClassObject(selection.get(), &Host);
    frame.SetupEdits();
    EXPECT_FALSE(frame.EDDefault->isEnabled()) << "no parameter yet";
    QString caption;
    frame.EditCondition = [&](TYClass_TableSelection&, const QString& C, QString& Macro) {
        caption = C;
        Macro = QStringLiteral(" $WAS:CL$ > %NUMERICPARAM ");
        return true;
    };
    EXPECT_TRUE(frame.EditConditionText());
    EXPECT_EQ(caption, GetResString(7550));
    EXPECT_EQ(selection->ExpressionMacro(), QStringLiteral("$WAS:CL$ > %NUMERICPARAM"));
    EXPECT_TRUE(frame.EDDefault->isEnabled()) << "the marker enables the default at once";
    EXPECT_EQ(Codes(), QList<int>{203});
    // The editor is handed a TYClass_Selector, yet the value it sets reads back from the table
    // selection. The report is 203, where the graphic selector frame gives 204 for its default.
    frame.EditParam = [](TYClass_Selector& S, const QString&, QPoint) {
        S.SetSelectorDefaultParam(QStringLiteral("100"));
        return true;
    };
    EXPECT_TRUE(frame.EditDefault());
    EXPECT_EQ(selection->SelectorDefaultParam(), QStringLiteral("100"));
    EXPECT_EQ(Codes(), QList<int>{203});
    QTest::keyClicks(frame.EDName, QStringLiteral("Chloride "));
    EXPECT_EQ(selection->SelectionName(), QStringLiteral("Chloride"));
    EXPECT_TRUE(Codes().contains(293));
}

TEST_F(SelectorFrames, AConditionLinkWithoutConditionKeepsItsTextButDisablesIt)
{
    auto link = TY_Quarvo::CreateRoot<TYClass_YLConditionLink>();
    link->SetCondition(QStringLiteral("$X$ > 1"));
    link->SetConditionLinkType(tcl_recordcondition);
    TYFRM_YLConditionLink_Simple frame;
    frame.SetPropertyClassObject(link.get(), &Host);
    frame.SetupEdits();
    EXPECT_TRUE(frame.TextMemo->isEnabled());
    // Only the link type changes. The condition text stays stored, so going back to the record
    // condition below finds it again.
    frame.RBNo->click();
    EXPECT_EQ(link->ConditionLinkType(), tcl_withoutcondition);
    EXPECT_FALSE(frame.TextMemo->isEnabled());
    EXPECT_EQ(link->Condition(), QStringLiteral("$X$ > 1"));
    EXPECT_EQ(Codes(), QList<int>{203});
    EXPECT_FALSE(frame.EditConditionText()) << "no editor without a data-set condition";
    frame.RBConditionRecord->click();
    // Drops the report of switching back, so that the last check sees the edit's 203 alone.
    Codes();
    QString caption;
    frame.EditCondition = [&](TYClass_YLConditionLink&, const QString& C, QString& Macro) {
        caption = C;
        Macro = QStringLiteral(" $X$ > 2 ");
        return true;
    };
    EXPECT_TRUE(frame.EditConditionText());
    EXPECT_EQ(link->Condition(), QStringLiteral("$X$ > 2"));
    EXPECT_TRUE(caption.startsWith(GetResString(1948) + QLatin1Char(':')));
    EXPECT_EQ(Codes(), QList<int>{203});
}

// Below a report data source the data object is offered only for a
// measurement report; otherwise the condition takes its place.
TEST_F(SelectorFrames, AReportWithoutMeasurementReportHidesTheDataObject)
{
    auto source = TY_Quarvo::CreateRoot<TYClass_ReportDataSource>();
    TYClass_Selector* selector = source->PreSelection()->Selectors()->AddSelector();
    // Both passes use the same selector and change only the data source above it; a new frame is
    // filled each time, so the result depends on the source as it is at that moment.
    for (const auto& [text, shown] : {std::pair{"->LOCREP", true}, std::pair{"LOC_LOCREG", false}}) {
        source->SetDataSource(QString::fromLatin1(text));
        EXPECT_EQ(SelectorShowsDataObject(*selector), shown) << text;
        TYFRM_GraphicSelector frame;
        frame.SetPropertyClassObject(selector, &Host);
        frame.SetupEdits();
        // isVisible is true only if the parents are shown too. Without show() both edits would
        // count as hidden, whatever the frame decided.
        frame.show();
        EXPECT_EQ(frame.EDObject->isVisible(), shown) << text;
        EXPECT_TRUE(frame.TextMemo->isVisible());
    }
    // A selector with no report above it offers the data object.
    auto loose = TY_Quarvo::CreateRoot<TYClass_Selector>();
    EXPECT_TRUE(SelectorShowsDataObject(*loose));
}
