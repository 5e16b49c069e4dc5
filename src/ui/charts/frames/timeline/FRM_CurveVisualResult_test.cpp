/*
 * Drives the result frames against the chart objects held in T and checks two things: what a
 * control writes into its object, and which change codes are posted for it. Codes() hands back the
 * codes gathered since its last call and empties the list, so each check of it is also a reset and
 * its place between two steps matters. Where a frame would ask the database or the user, the test
 * sets a function member of the frame that answers instead.
 */
#include "ui/charts/frames/timeline/FRM_CurveVisualResult.h"

#include "ui/charts/testsupport/ChartTimeLineFrames_test.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/edits/TQuarvoSpinEdit.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>

using namespace ChartFramesTest;

namespace {

// AnswerYes is the scripted reply to the question about dropping actions, and Asked counts how
// often it was put. Both start afresh in each test, because gtest builds a new fixture object for
// every one.
class ResultFrames : public TimeLineFrameTest {
protected:
    // The event frame with a catalogue of two data types, "[WAS]" and "[GWS]".
    std::unique_ptr<TYFRM_RegressionMesValueEvent> EventFrame(TYClass_RegressionMesValueEvent* Event)
    {
        // The answering functions go in before the object is set and the edits are filled, so that
        // filling already finds the two test types. The call of Codes() at the end discards
        // whatever the setup posted.
        auto f = std::make_unique<TYFRM_RegressionMesValueEvent>();
        f->DataTypes = [](const TY_Quarvo&, TEventDataTypes& List) {
            List = {{QStringLiteral("Water levels  [WAS]"), nullptr},
                    {QStringLiteral("Ground water  [GWS]"), nullptr}};
        };
        // The lambda holds the fixture's this pointer, so the frame must not outlive the test;
        // callers keep it in a local unique_ptr.
        f->AskDropActions = [this] {
            ++Asked;
            return AnswerYes;
        };
        f->SetPropertyClassObject(Event, &Host);
        f->SetupEdits();
        f->show();
        Codes();
        return f;
    }
    int Asked = 0;
    bool AnswerYes = false;
};

TEST_F(ResultFrames, CurveResultTypesAndLevelByPlace)
{
    auto r = Frame<TYFRM_CurveVisualResult>(T.Band);
    EXPECT_EQ(Items(r->Cbx_ResultType),
              (QStringList{GetResString(10074), GetResString(10075), GetResString(10076)}));
    EXPECT_FALSE(r->Spin_Tolerance->isVisible());
    EXPECT_TRUE(r->Spin_Confidence->isVisible());

    auto* genBand =
        T.Gen->Generator()->CurveVisualResults()->AddClassToCollection<TYClass_CurveVisualResult>();
    // The same frame class is bound to a band below a generator: only one type is left, and the
    // tolerance edit takes the place of the confidence edit.
    auto g = Frame<TYFRM_CurveVisualResult>(genBand);
    EXPECT_EQ(Items(g->Cbx_ResultType), QStringList{GetResString(4954)});
    EXPECT_TRUE(g->Spin_Tolerance->isVisible());
    EXPECT_FALSE(g->Spin_Confidence->isVisible());
    EXPECT_EQ(g->LB_AdditionalParam->text(), GetResStringColon(4955));

    // A level of 0 is ignored; another is written.
    const double level = T.Band->LevelValue();
    // After the 0 the stored level is unchanged and no code is posted, although the edit itself
    // has taken the text.
    SetText(r->Spin_Confidence, QStringLiteral("0"));
    EXPECT_EQ(T.Band->LevelValue(), level);
    EXPECT_EQ(Codes(), CodeList{});
    SetText(r->Spin_Confidence, QStringLiteral("0.9"));
    EXPECT_DOUBLE_EQ(T.Band->LevelValue(), 0.9);
    EXPECT_EQ(Codes(), CodeList{203});

    // The stored type chosen again posts nothing.
    T.Band->SetCalculationMode(clm_ConfidenceBand);
    r->SetupEdits();
    // The list already stands on index 1, the confidence band, and Qt emits no change for an index
    // set again. Going through -1 forces a real change to 1, and neither step may post a code.
    r->Cbx_ResultType->setCurrentIndex(-1);
    r->Cbx_ResultType->setCurrentIndex(1);
    EXPECT_EQ(Codes(), CodeList{});
    r->Cbx_ResultType->setCurrentIndex(2);
    EXPECT_EQ(T.Band->CalculationMode(), clm_PredictionBand);
    EXPECT_EQ(Codes(), CodeList{203});
    Click(r->RB_HighBand);
    EXPECT_EQ(T.Band->LevelType(), tlt_HighBand);
    Click(r->CB_ShowInLegend);
    // Two clicks were made since the last reset: the band side posts 203 and the legend box 202,
    // in that order.
    EXPECT_EQ(Codes(), (CodeList{203, 202}));
    // Leaving the name edit without typing must post nothing. QLineEdit::setText clears the
    // modified flag, so the test sets it by hand before the second editingFinished to look like
    // typed input.
    emit r->Edit_DisplayName->editingFinished();
    EXPECT_EQ(Codes(), CodeList{});
    r->Edit_DisplayName->setText(QStringLiteral("Band 95"));
    r->Edit_DisplayName->setModified(true);
    emit r->Edit_DisplayName->editingFinished();
    EXPECT_EQ(T.Band->DisplayName(), QStringLiteral("Band 95"));
    EXPECT_EQ(Codes(), CodeList{202});
}

TEST_F(ResultFrames, TextResultTypesByPlace)
{
    auto r = Frame<TYFRM_RegressionTextResult>(T.Text);
    EXPECT_EQ(r->CB_TextTypes->count(), 10);
    EXPECT_EQ(r->CB_TextTypes->currentIndex(), 0);
    r->CB_TextTypes->setCurrentIndex(1);
    EXPECT_EQ(T.Text->TextType(), rrtt_RSquare);
    EXPECT_EQ(Codes(), CodeList{201});
    auto* fitText = T.Special->RegressionTextResults()->AddClassToCollection<TYClass_RegressionTextResult>();
    // The type is stored directly in the object, past the frame, because the list for this place
    // has no entry for it.
    fitText->SetTextType(rrtt_RSquare);
    auto e = Frame<TYFRM_RegressionTextResult>(fitText);
    EXPECT_EQ(Items(e->CB_TextTypes),
              (QStringList{GetResString(6948), GetResString(8543), GetResString(1230), GetResString(8545)}));
    // A type the place does not offer shows none and stays stored.
    EXPECT_EQ(e->CB_TextTypes->currentIndex(), -1);
    // Filling the list and ending on -1 must not write back into the object.
    EXPECT_EQ(fitText->TextType(), rrtt_RSquare);
    // The first frame is still bound to T.Text, so opening a second frame on another result must
    // not disturb it.
    SetText(r->REX, QStringLiteral("0.25"));
    EXPECT_DOUBLE_EQ(T.Text->RxPos(), 0.25);
    EXPECT_EQ(Codes(), CodeList{201});
}

// Another data type makes the field actions invalid: they go only after
// Yes (No is the default); No keeps the type and the actions.
TEST_F(ResultFrames, EventDataTypeChangeAsksBeforeDroppingActions)
{
    auto f = EventFrame(T.Event);
    EXPECT_EQ(f->DropDown_Datatypes->currentIndex(), 0);
    // The reply is No here: the list jumps back to index 0, the event keeps WAS with its one
    // action, and no code is posted.
    f->DropDown_Datatypes->setCurrentIndex(1);
    EXPECT_EQ(Asked, 1);
    EXPECT_EQ(T.Event->EventDestDataType(), QStringLiteral("WAS"));
    EXPECT_EQ(T.Event->EventFieldActions()->Count(), 1);
    EXPECT_EQ(f->DropDown_Datatypes->currentIndex(), 0);
    EXPECT_EQ(Codes(), CodeList{});
    AnswerYes = true;
    // Because the list was put back to 0, choosing 1 is a change again and the question comes a
    // second time. Writing the type and dropping the actions together post a single 293.
    f->DropDown_Datatypes->setCurrentIndex(1);
    EXPECT_EQ(T.Event->EventDestDataType(), QStringLiteral("GWS"));
    EXPECT_EQ(T.Event->EventFieldActions()->Count(), 0);
    EXPECT_EQ(Codes(), CodeList{293});
    // Without actions the type is written at once.
    f->DropDown_Datatypes->setCurrentIndex(0);
    // The count stays at 2, which shows that no question was put once the actions were gone.
    EXPECT_EQ(Asked, 2);
    EXPECT_EQ(T.Event->EventDestDataType(), QStringLiteral("WAS"));
    Click(f->RB_InRange);
    EXPECT_EQ(T.Event->EventTrigger(), mvet_OnGoodValue);
    EXPECT_EQ(Codes(), (CodeList{293, 293}));
}

TEST_F(ResultFrames, EventBelowALimitLineOffersTwoTriggers)
{
    // The event hangs below the checked fixed line of a limit, and the frame picks its triggers by
    // that owner.
    auto* event = T.Limit->CheckedFixedLine()
                      ->MesValueEvents()
                      ->AddClassToCollection<TYClass_RegressionMesValueEvent>();
    auto f = EventFrame(event);
    EXPECT_TRUE(f->RB_Exceed->isVisible());
    EXPECT_TRUE(f->RB_Below->isVisible());
    EXPECT_FALSE(f->RB_BelowOrExceed->isVisible());
    EXPECT_FALSE(f->RB_InRange->isVisible());
}

// A field with a dictionary offers its codes through one shared model; a
// field without offers a free edit; a field the data type lacks is refused.
TEST_F(ResultFrames, FieldActionFieldsCodesAndValues)
{
    auto f = std::make_unique<TYFRM_EventFieldAction>();
    f->FieldNames = [](const TY_Quarvo&, QStringList& Fields) {
        Fields = {QStringLiteral("STATUS"), QStringLiteral("NOTE")};
    };
    f->FieldCodes = [](const TY_Quarvo& Action, TEventCodes& Codes) {
        // The stub goes by the field stored in the action, so the answer changes as soon as
        // another field is committed. False means that the field has no dictionary.
        if (Action.GetPVString(1) != QLatin1String("STATUS")) return false;
        Codes = {{QStringLiteral("alarm"), QStringLiteral("A")},
                 {QStringLiteral("fine"), QStringLiteral("F")}};
        return true;
    };
    f->SetPropertyClassObject(T.Action, &Host);
    f->SetupEdits();
    f->show();
    Codes();
    EXPECT_TRUE(f->CBX_AlarmValues->isVisible());
    EXPECT_FALSE(f->Edit_DestFieldValue->isVisible());
    EXPECT_EQ(f->CBX_AlarmValues->currentText(), QStringLiteral("alarm"));
    EXPECT_EQ(f->CBX_AlarmValues->count(), 2);
    // The list shows the long text, but the code behind it is stored: index 1 shows "fine" and
    // writes "F".
    f->CBX_AlarmValues->setCurrentIndex(1);
    EXPECT_EQ(T.Action->EventValue(), QStringLiteral("F"));
    EXPECT_EQ(Codes(), CodeList{293});

    f->CBX_DestFieldNames->setEditText(QStringLiteral("NOSUCH"));
    // setEditText does not emit editingFinished, so the test emits it to commit the text. The
    // refused name leaves STATUS stored and only brings up the invalid mark.
    emit f->CBX_DestFieldNames->lineEdit()->editingFinished();
    EXPECT_EQ(T.Action->EventDestField(), QStringLiteral("STATUS"));
    EXPECT_FALSE(f->IMInvalidField->isHidden());
    EXPECT_EQ(Codes(), CodeList{});

    f->CBX_DestFieldNames->setCurrentIndex(1);
    // Qt emits activated for a choice by the user, not for setCurrentIndex, so it is sent by hand.
    // The commit must still post just one code.
    emit f->CBX_DestFieldNames->activated(1);
    EXPECT_EQ(T.Action->EventDestField(), QStringLiteral("NOTE"));
    EXPECT_TRUE(f->IMInvalidField->isHidden());
    EXPECT_TRUE(f->Edit_DestFieldValue->isVisible());
    EXPECT_FALSE(f->CBX_AlarmValues->isVisible());
    EXPECT_EQ(Codes(), CodeList{293});
    // Setting the text is enough to store it; the free edit does not wait for editingFinished.
    f->Edit_DestFieldValue->setText(QStringLiteral("checked"));
    EXPECT_EQ(T.Action->EventValue(), QStringLiteral("checked"));
    EXPECT_EQ(Codes(), CodeList{293});

    // A stored field the type lacks is shown as the list's text.
    T.Action->SetEventDestField(QStringLiteral("GONE"));
    f->SetupEdits();
    EXPECT_EQ(f->CBX_DestFieldNames->currentText(), QStringLiteral("GONE"));
    EXPECT_EQ(T.Action->EventDestField(), QStringLiteral("GONE"));
}

}  // namespace
