/*
 * Drives the four calculation frames the way a user would, by clicking and selecting in their
 * controls, and compares the object behind each frame, the enabled states and the reported change
 * codes with what is expected. A test sets up an object, opens a frame on it, acts on the controls
 * and then reads the results. Reading Codes() also empties it, so where a read stands within a
 * test is part of the check. Dialogs and error messages are answered through callbacks on the
 * frames, so no test waits for input. The last test needs no frame and checks the number-list
 * parser alone.
 */
#include "ui/charts/frames/timeline/FRM_YDTimeLineCalculation.h"

#include "core/TY_ValueLists.h"
#include "graphics/logs/TYClass_ValueAxisParams.h"
#include "ui/charts/testsupport/ChartTimeLineFrames_test.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/edits/TQuarvoEdit.h"
#include "ui/framework/edits/TQuarvoSpinEdit.h"

#include <QComboBox>
#include <QLineEdit>

using namespace ChartFramesTest;

namespace {

class CalculationFrames : public TimeLineFrameTest {};

TEST_F(CalculationFrames, CalculationStatisticControlsFollowTheKind)
{
    TYClass_YDTimeLineCalculation* calc = T.Level->Calculation();
    auto f = Frame<TYFRM_YDTimeLineCalculation>(calc);
    // These seven controls only matter for a computed statistic, so they have to switch together:
    // all disabled while RBMes is checked, all enabled once RBStat is.
    const std::initializer_list<QWidget*> statistic{f->LBTimeMode, f->LBStatType,  f->DRStat,      f->LBTime,
                                                    f->DRRel,      f->RBModeStart, f->RBModeMiddle};
    EXPECT_TRUE(f->RBMes->isChecked());
    for (QWidget* w : statistic)
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    Click(f->RBStat);
    EXPECT_EQ(calc->CalcType(), tlca_CStatistic);
    for (QWidget* w : statistic)
        EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_EQ(Codes(), CodeList{203});
    // Weeks stand between days and months; the minimum is the third item.
    f->DRRel->setCurrentIndex(3);
    EXPECT_EQ(calc->TimeRangeType(), tiaxrt_weeks);
    f->DRStat->setCurrentIndex(2);
    EXPECT_EQ(calc->StatisticType(), tsm_Min);
    // Only codes reported since the previous Codes() call are listed: the interval and the
    // statistic give one 203 each, and the 203 of the RBStat click was used up by the read above.
    EXPECT_EQ(Codes(), (CodeList{203, 203}));
    Click(f->RBRight);
    EXPECT_EQ(calc->AxisType(), tlca_aRight);
    Click(f->RBModeStart);
    EXPECT_EQ(calc->TimePosType(), tiaxp_begin);
}

// Differences and the stack have no item of the calculation's list: none is
// selected and the stored statistic stays; a stored interval no row carries
// selects none either.
TEST_F(CalculationFrames, CalculationStoredValuesWithoutAnItem)
{
    TYClass_YDTimeLineCalculation* calc = T.Level->Calculation();
    for (TStatisticMethod m : {tsm_Diff, tsm_Stack}) {
        calc->SetStatisticType(m);
        calc->SetTimeRangeType(tiaxrt_halfyears);
        auto f = Frame<TYFRM_YDTimeLineCalculation>(calc);
        EXPECT_EQ(f->DRStat->currentIndex(), -1);
        EXPECT_EQ(f->DRRel->currentIndex(), -1);
        EXPECT_EQ(calc->StatisticType(), m);
        // The setters were called on the object directly and opening the frame wrote nothing back,
        // so no code may turn up here. A 203 would mean that filling the lists was taken for a
        // user's choice.
        EXPECT_EQ(Codes(), CodeList{});
    }
}

// The whole list is parsed first: a list with an entry that is no number
// shows the message and writes nothing; a confirmed change writes once.
TEST_F(CalculationFrames, AggregationSeriesList)
{
    TYClass_YDTimeLineAggregation* agg = T.Sum->Aggregation();
    // Starts from a list that is not empty, so the first row below is a real change from 2 to 1,3.
    agg->SourceSeries()->AddIDs({2});
    auto f = Frame<TYFRM_YDTimeLineAggregation>(agg);
    EXPECT_EQ(f->EDList->text(), QStringLiteral("2"));
    QString answer;
    bool ok = true;
    QStringList errors;
    f->InputList = [&](QString& Text) {
        Text = answer;
        return ok;
    };
    f->ShowError = [&](const QString& Message) { errors << Message; };
    struct Row {
        const char* Answer;
        bool Ok;
        QList<quint32> Stored;
        CodeList Codes;
        int Errors;
    };
    // The rows run in order on the same object, so each Stored value builds on the row before.
    // "1,3" differs from "1, 3" only by a blank and parses to the same numbers, hence no code. In
    // "4,x,5" the 4 is valid but must not be stored either. The empty answer is valid, clears the
    // list and counts as a change.
    const Row rows[] = {
        {"1, 3", true, {1, 3}, {203}, 0}, {"1,3", true, {1, 3}, {}, 0},  // unchanged
        {"4,x,5", true, {1, 3}, {}, 1},   {"7", false, {1, 3}, {}, 0},   // cancelled
        {"", true, {}, {203}, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.Answer);
        answer = QString::fromLatin1(r.Answer);
        ok = r.Ok;
        errors.clear();
        emit f->EDList->ButtonClick();
        EXPECT_EQ(agg->SourceSeries()->IDs(), r.Stored);
        EXPECT_EQ(Codes(), r.Codes);
        EXPECT_EQ(errors.size(), r.Errors);
    }
    EXPECT_EQ(errors, QStringList{});
    // An empty entry between two commas is an error and is quoted as '' in the message, unlike a
    // wholly empty text, which gives an empty list.
    answer = QStringLiteral("1,,2");
    emit f->EDList->ButtonClick();
    EXPECT_EQ(errors, QStringList{QStringLiteral("'' is not a valid integer value")});
}

TEST_F(CalculationFrames, AggregationStatisticRebuildsTheSerie)
{
    TYClass_YDTimeLineAggregation* agg = T.Sum->Aggregation();
    agg->SetStatisticType(tsm_Median);
    auto f = Frame<TYFRM_YDTimeLineAggregation>(agg);
    // The median has no item in the aggregation's list, so nothing is selected and choosing item 5
    // afterwards is certain to be a change.
    EXPECT_EQ(f->DRStat->currentIndex(), -1);
    f->DRStat->setCurrentIndex(5);
    EXPECT_EQ(agg->StatisticType(), tsm_Stack);
    EXPECT_EQ(Codes(), CodeList{203});
    // A new statistic reports its code and also rebuilds the tree once, for the registered class
    // id of the series and not for that of the aggregation.
    EXPECT_EQ(TreeCalls(),
              QStringList{QStringLiteral("rebuild %1").arg(TYClass_YDTimeLineSerie::QClass.RegisteredID)});
    EXPECT_EQ(Host.GoToThisNode, agg);
    Click(f->RBModeAll);
    EXPECT_EQ(agg->AggregationType(), tlago_AllValues);
}

// Eleven types below a time-line series, nine elsewhere; matched by text.
TEST_F(CalculationFrames, SpecialLineTypesByPlace)
{
    auto below = Frame<TYFRM_YDTimeLineSpecial>(T.Special);
    EXPECT_EQ(below->DRType->count(), 11);
    EXPECT_EQ(below->DRType->itemText(2), GetResString(4849));
    EXPECT_EQ(below->RBShow->text(), GetResString(3419));
    // A root object has no time-line series above it, which gives the shorter list of nine types
    // and another caption for RBShow.
    auto alone = TY_Quarvo::CreateRoot<TYClass_YDTimeLineSpecial>();
    auto outside = Frame<TYFRM_YDTimeLineSpecial>(alone.get());
    const QStringList types = Items(outside->DRType);
    EXPECT_EQ(types.size(), 9);
    EXPECT_FALSE(types.contains(GetResString(4849)));
    EXPECT_FALSE(types.contains(GetResString(3437)));
    EXPECT_EQ(outside->RBShow->text(), GetResString(4673));

    // The item is looked up by its text because its row depends on which list is shown.
    below->DRType->setCurrentIndex(below->DRType->findText(GetResString(6148)));
    EXPECT_EQ(T.Special->SLineType(), tlsl_max);
    EXPECT_EQ(Codes(), CodeList{203});
    // A stored type the list lacks shows item 1 and stays stored.
    alone->SetSLineType(tlsl_macro);
    outside->SetupEdits();
    EXPECT_EQ(outside->DRType->currentIndex(), 1);
    EXPECT_EQ(alone->SLineType(), tlsl_macro);
    // A text that matches no type falls back to the mean line instead of failing.
    EXPECT_EQ(TimeLineSpecialTypeOfText(QStringLiteral("no such line")), tlsl_mean);
}

// "Object data" takes its value from a macro, which only a data series has.
TEST_F(CalculationFrames, SpecialLineMacroOnlyForObjectDataOfADataSeries)
{
    T.Special->SetSLineType(tlsl_macro);
    auto f = Frame<TYFRM_YDTimeLineSpecial>(T.Special);
    EXPECT_TRUE(f->EDMacro->isEnabled());
    EXPECT_FALSE(f->RBShow->isEnabled());
    EXPECT_FALSE(f->RBFull->isEnabled());
    // The line's own type is still tlsl_macro here. Only the kind of the series above it changes,
    // and that alone disables the macro field and gives RBShow back.
    T.Level->SetSerieType(gdtlsAggregation);
    f->SetupEdits();
    EXPECT_FALSE(f->EDMacro->isEnabled());
    EXPECT_TRUE(f->RBShow->isEnabled());
    T.Level->SetSerieType(gdtlsData);
    f->SetupEdits();
    // Stands in for the macro dialog: it checks the property number and the caption it is given,
    // returns a new text through Macro, and confirms with true.
    f->EditMacro = [](TY_Quarvo*, quint8 Prop, const QString& Caption, const QString&, QString& Macro) {
        EXPECT_EQ(Prop, 4);
        EXPECT_TRUE(Caption.startsWith(GetResString(3165)));
        Macro = QStringLiteral("$LOC:HEIGHT$");
        return true;
    };
    emit f->EDMacro->ButtonClick();
    EXPECT_EQ(T.Special->Macro(), QStringLiteral("$LOC:HEIGHT$"));
    EXPECT_EQ(Codes(), CodeList{203});
    EXPECT_EQ(TreeCalls(), QStringList{QStringLiteral("focus")});
    Click(f->CB_Show);
    EXPECT_FALSE(T.Special->ShowLine());
    // The legend box depends on the line being shown, so hiding the line disables it.
    EXPECT_FALSE(f->CB_Legend->isEnabled());
    EXPECT_EQ(Codes(), CodeList{203});
}

TEST_F(CalculationFrames, GeneratorTakesOverARegression)
{
    TYClass_YDTimeLineGenerator* gen = T.Gen->Generator();
    auto f = Frame<TYFRM_YDTimeLineGenerator>(gen);
    // Only the regression "Fit" is offered as a source, while the master list also holds data
    // series such as "Level".
    EXPECT_EQ(Items(f->CBDropDownList_SourceSerie), QStringList{QStringLiteral("Fit")});
    EXPECT_TRUE(Items(f->CBDropDownList_MasterDataSourceSerie).contains(QStringLiteral("Level")));
    EXPECT_EQ(f->CBDropDownList_MasterDataSourceSerie->currentIndex(), -1);
    EXPECT_FALSE(f->Btn_AssignFromRegression->isEnabled());
    f->CBDropDownList_SourceSerie->setCurrentIndex(0);
    EXPECT_TRUE(f->Btn_AssignFromRegression->isEnabled());
    // Choosing a source only enables the button. Nothing is written to the generator until the
    // button is clicked.
    EXPECT_EQ(Codes(), CodeList{});
    f->Btn_AssignFromRegression->click();
    EXPECT_EQ(Codes(), CodeList{203});
    EXPECT_EQ(gen->GeneratorMasterSource()->SourceSeriesName(), QStringLiteral("Level"));
    EXPECT_EQ(gen->GeneratorSources()->Count(), 1);
    EXPECT_EQ(f->CBDropDownList_MasterDataSourceSerie->currentText(), QStringLiteral("Level"));
    EXPECT_EQ(f->LB_GeneratorFormula->text(), gen->GeneratorFormula());
    // Changing the master by hand takes effect at once, without the button, and reports one code.
    f->CBDropDownList_MasterDataSourceSerie->setCurrentIndex(
        f->CBDropDownList_MasterDataSourceSerie->findText(QStringLiteral("Rain")));
    EXPECT_EQ(gen->GeneratorMasterSource()->SourceSeriesName(), QStringLiteral("Rain"));
    EXPECT_EQ(Codes(), CodeList{203});
}

// The kit's number list: all or nothing.
TEST(ChartNumberList, ParsesWholeOrNothing)
{
    // Starts with a 9 in the list to show that a successful parse replaces the old content and
    // does not append to it.
    QList<qint32> numbers{9};
    QString bad;
    EXPECT_TRUE(ParseChartNumberList(QStringLiteral(" 1, 3 ,12"), numbers, &bad));
    EXPECT_EQ(numbers, (QList<qint32>{1, 3, 12}));
    EXPECT_FALSE(ParseChartNumberList(QStringLiteral("4,2.5"), numbers, &bad));
    EXPECT_EQ(bad, QStringLiteral("2.5"));
    // The 4 before the faulty "2.5" was readable, yet the list still holds the result of the
    // earlier call.
    EXPECT_EQ(numbers, (QList<qint32>{1, 3, 12}));
    // A blank text is a valid empty list, and the output for the faulty entry may be left out.
    EXPECT_TRUE(ParseChartNumberList(QStringLiteral("  "), numbers));
    EXPECT_TRUE(numbers.isEmpty());
    EXPECT_EQ(ChartNumberListText({1, 3}), QStringLiteral("1,3"));
}

}  // namespace
