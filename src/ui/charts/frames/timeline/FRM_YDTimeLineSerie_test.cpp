/*
 * These tests drive the series, data source, graphic, stack and fixed-line frames as a user would,
 * then check the stored property, the enabled controls and the change codes posted. The fixture's
 * tree T supplies the objects. Codes() hands out what was posted since its last call, so each
 * check covers just the step before it, and a bare call discards what a test isn't interested in.
 * Dialogs are replaced through the frames' public members.
 */
#include "ui/charts/frames/timeline/FRM_YDTimeLineSerie.h"

#include "graphics/logs/TYClass_ValueAxisParams.h"
#include "ui/charts/frames/timeline/FRM_YDTimeLineGraphic.h"
#include "ui/charts/testsupport/ChartTimeLineFrames_test.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/edits/TQuarvoEdit.h"
#include "ui/framework/edits/TQuarvoSpinEdit.h"
#include "ui/graphics/frames/FRM_Line.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>

using namespace ChartFramesTest;

namespace {

// The two helpers are not interchangeable. QLineEdit::setText leaves the field unmodified, so
// QueryCommit would ignore it; a query name must be typed with real key events.
class SeriesFrames : public TimeLineFrameTest {
protected:
    // Text typed into a spin edit's or a line edit's field, written at once.
    static void SetText(QWidget* Frame, const char* Name, const QString& Text)
    {
        // A failed ASSERT leaves only this helper, not the test that called it, so the checks
        // after the call still run.
        QWidget* w = Frame->findChild<QWidget*>(QString::fromLatin1(Name));
        ASSERT_NE(w, nullptr) << Name;
        // The name may belong to a line edit itself or to a spin edit that contains one; in the
        // second case the inner field is taken.
        QLineEdit* line = qobject_cast<QLineEdit*>(w);
        if (!line) line = w->findChild<QLineEdit*>();
        ASSERT_NE(line, nullptr) << Name;
        line->setText(Text);
    }
    // Typed by the user and confirmed with Return (which ends the editing).
    static void TypeAndReturn(QLineEdit* Edit, const QString& Text)
    {
        Edit->setFocus();
        // Selecting all makes the typed text replace the old entry instead of adding to it.
        Edit->selectAll();
        QTest::keyClicks(Edit, Text);
        QTest::keyClick(Edit, Qt::Key_Return);
    }
};

// ---- Series and data source -----------------------------------------------------------------------

TEST_F(SeriesFrames, SerieKindNameAndOwnPeriod)
{
    T.Level->TimeRange()->SetUseTimeRange(false);
    // The start is kept so the test can show that switching the own period on doesn't alter the
    // stored dates.
    const double start = T.Level->TimeRange()->StartAbsolute();
    auto f = Frame<TYFRM_YDTimeLineSerie>(T.Level);
    EXPECT_TRUE(f->RBData->isChecked());
    EXPECT_FALSE(f->EdVon->isEnabled());
    EXPECT_FALSE(f->EdBis->isEnabled());

    Click(f->RBAgg);
    EXPECT_EQ(T.Level->SerieType(), gdtlsAggregation);
    // 203 is what arrives for bindings and handlers that post RecalculatePictures.
    EXPECT_EQ(Codes(), CodeList{203});

    Click(f->CBUseRange);
    EXPECT_TRUE(T.Level->TimeRange()->UseTimeRange());
    EXPECT_TRUE(f->EdVon->isEnabled());
    EXPECT_EQ(T.Level->TimeRange()->StartAbsolute(), start);
    EXPECT_EQ(Codes(), CodeList{203});

    // The name row trims on the right only, so the two trailing spaces go and the one inside
    // "Level 2" stays.
    f->EDName->setText(QStringLiteral("Level 2  "));
    EXPECT_EQ(T.Level->UserCaption(), QStringLiteral("Level 2"));
    EXPECT_EQ(Codes(), CodeList{293});
}

TEST_F(SeriesFrames, SerieDatesCancelPostsNothingOkWrites)
{
    T.Level->TimeRange()->SetUseTimeRange(true);
    auto f = Frame<TYFRM_YDTimeLineSerie>(T.Level);
    f->EditTime = TimeDialog.Dialog();
    const double before = T.Level->TimeRange()->EndAbsolute();
    emit f->EdBis->ButtonClick();
    EXPECT_EQ(TimeDialog.Calls.size(), 1u);
    EXPECT_EQ(TimeDialog.Calls[0].Preset, before);
    EXPECT_EQ(Codes(), CodeList{});
    EXPECT_EQ(T.Level->TimeRange()->EndAbsolute(), before);

    // The queued answer accepts a new time. The start is used this time, so both branches of
    // EditDate are run.
    TimeDialog.Answers.push_back({true, At(2024, 3, 1, 12)});
    emit f->EdVon->ButtonClick();
    EXPECT_EQ(T.Level->TimeRange()->StartAbsolute(), At(2024, 3, 1, 12));
    EXPECT_EQ(f->EdVon->text(), ChartDateTimeText(At(2024, 3, 1, 12)));
    EXPECT_EQ(Codes(), CodeList{203});
}

TEST_F(SeriesFrames, SerieStoredKindBeyondTheButtonsShowsTheFixedLine)
{
    // Property 2 is the kind, and 9 has no button. It is written by number, before the frame is
    // made.
    T.Level->SetPVByte(2, 9);
    auto f = Frame<TYFRM_YDTimeLineSerie>(T.Level);
    EXPECT_TRUE(f->RBFix->isChecked());
    // Merely opening the frame must not replace a value it cannot show.
    EXPECT_EQ(T.Level->GetPVByte(2), 9);
}

TEST_F(SeriesFrames, DataSourceTypesEnableTheirControls)
{
    TYClass_YDTimeLineDataSource* source = T.Level->DataSource();
    auto f = Frame<TYFRM_YDTimeLineDataSource>(source);
    EXPECT_TRUE(f->RdB_Filters->isChecked());
    EXPECT_TRUE(f->EdINVIndex->isEnabled());
    EXPECT_FALSE(f->EDQuery->isEnabled());
    // Outside a multi-object frame the object number is shown, not edited.
    EXPECT_FALSE(f->EDIndex->isEnabled());
    struct Row {
        QAbstractButton* Button;
        int Stored;
        bool Query, Point;
    };
    // The order matters: filters is checked at the start, so it comes last. Each click then really
    // changes the type and posts a code, and the loop ends with the point index enabled for the
    // step below.
    const Row rows[] = {{f->RdB_Query, 0, true, false},
                        {f->RdB_Location, 1, false, false},
                        {f->RdB_Samples, 9, false, true},
                        {f->RdB_Filters, 8, false, true}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.Stored);
        Click(r.Button);
        EXPECT_EQ(source->DataSourceType(), r.Stored);
        EXPECT_EQ(f->EDQuery->isEnabled(), r.Query);
        EXPECT_EQ(f->EdINVIndex->isEnabled(), r.Point);
        EXPECT_EQ(Codes(), CodeList{203});
    }
    // The spin edit ends at 65000, so 70000 is cut to that. The object number must stay at 1,
    // which shows that the two index fields don't write to each other's property.
    SetText(f.get(), "EdINVIndex", QStringLiteral("70000"));
    EXPECT_EQ(source->INVObjIndex(), 65000);
    EXPECT_EQ(source->MFrameObjIndex(), 1);

    // Type 5 has no button. Filling again checks samples, and the object keeps its 5.
    source->SetDataSourceType(5);
    f->SetupEdits();
    EXPECT_TRUE(f->RdB_Samples->isChecked());
    EXPECT_EQ(source->DataSourceType(), 5);
}

// A query name is the key between brackets; one typed without brackets is
// kept as typed (trimmed), not lost.
TEST_F(SeriesFrames, DataSourceQueryNameTypedOrChosen)
{
    TYClass_YDTimeLineDataSource* source = T.Level->DataSource();
    source->SetDataSourceType(0);
    auto f = Frame<TYFRM_YDTimeLineDataSource>(source);
    // Only the outer brackets count, so "WL[2]" keeps its own pair, and "[]" gives an empty name.
    // Each row differs from the name stored before it; a repeated name would post nothing and fail
    // the check for 203.
    const std::pair<const char*, const char*> rows[] = {
        {"Stored queries [WL[2]]", "WL[2]"}, {"  Levels  ", "Levels"}, {"[]", ""}};
    for (const auto& [typed, stored] : rows) {
        SCOPED_TRACE(typed);
        TypeAndReturn(f->EDQuery, QString::fromLatin1(typed));
        EXPECT_EQ(source->QueryName(), QString::fromLatin1(stored));
        EXPECT_EQ(Codes(), CodeList{203});
    }
    // Without a table list the field shows no entry for the stored name;
    // entering and leaving it keeps the name.
    source->SetQueryName(QStringLiteral("->UTQREP"));
    f->SetupEdits();
    // The signal is sent without any typing. The field is unmodified after filling, so QueryCommit
    // must leave the stored name alone.
    emit f->EDQuery->editingFinished();
    EXPECT_EQ(source->QueryName(), QStringLiteral("->UTQREP"));
    EXPECT_EQ(Codes(), CodeList{});
    // The replacement returns a whole entry, as a table list shows it, and the frame has to cut
    // out the key Q7 itself.
    f->ChooseQuery = [](QString& Descriptor) {
        Descriptor = QStringLiteral("Queries [Q7]");
        return true;
    };
    emit f->EDQuery->ButtonClick();
    EXPECT_EQ(source->QueryName(), QStringLiteral("Q7"));
    EXPECT_EQ(Codes(), CodeList{203});
}

// One key per event-loop turn, as a user types: the chart is recomputed
// once, when the name is confirmed, not per key.
TEST_F(SeriesFrames, TypingAQueryNameRecomputesOnce)
{
    TYClass_YDTimeLineDataSource* source = T.Level->DataSource();
    source->SetDataSourceType(0);
    auto f = Frame<TYFRM_YDTimeLineDataSource>(source);
    f->activateWindow();
    f->EDQuery->setFocus();
    // Pending events are handled first, so the focus change is over before the keys are sent.
    QCoreApplication::processEvents();
    // Clearing by code doesn't mark the field as modified; the keys that follow do.
    f->EDQuery->clear();
    for (QChar c : QStringLiteral("WaterLevels1")) {
        QTest::keyClicks(f->EDQuery, QString(c));
        QCoreApplication::processEvents();
    }
    // Twelve keys have been handled one by one and nothing may have been posted so far.
    EXPECT_EQ(Codes(), CodeList{});
    QTest::keyClick(f->EDQuery, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(source->QueryName(), QStringLiteral("WaterLevels1"));
    EXPECT_EQ(Codes(), CodeList{203});
}

TEST_F(SeriesFrames, DataSourceFormulaThroughTheMacroEditor)
{
    TYClass_YDTimeLineDataSource* source = T.Level->DataSource();
    auto f = Frame<TYFRM_YDTimeLineDataSource>(source);
    QString caption;
    // The lambda holds this by reference, so the same replacement first cancels and later accepts.
    bool ok = false;
    f->EditMacro = [&](TY_Quarvo* Obj, quint8 Prop, const QString& Caption, const QString&, QString& Macro) {
        EXPECT_EQ(Obj, source);
        EXPECT_EQ(Prop, 4);
        caption = Caption;
        // The text is changed even when the answer is a cancel, which proves that the frame edits
        // a copy and not the stored formula.
        Macro = QStringLiteral("$WST:WSTABS$");
        return ok;
    };
    emit f->Edt_Formula->ButtonClick();
    EXPECT_TRUE(caption.startsWith(GetResString(3050) + QStringLiteral(": ")));
    EXPECT_EQ(source->Formula(), QString());
    EXPECT_EQ(Codes(), CodeList{});
    // The tree gets the focus back although the editor was cancelled.
    EXPECT_EQ(TreeCalls(), QStringList{QStringLiteral("focus")});
    ok = true;
    emit f->Edt_Formula->ButtonClick();
    EXPECT_EQ(source->Formula(), QStringLiteral("$WST:WSTABS$"));
    EXPECT_EQ(f->Edt_Formula->text(), QStringLiteral("$WST:WSTABS$"));
    EXPECT_EQ(Codes(), CodeList{203});
}

// ---- Graphic, stack and fixed line ----------------------------------------------------------------

TEST_F(SeriesFrames, GraphicBindingTable)
{
    struct Row {
        const char* Control;
        const char* Text;  // null: a click; a digit for a list: the item
        quint8 Ident;
        qint64 Stored;
        CodeList Codes;
    };
    // The widths and offsets are stored in tenths: 2.5 becomes 25 and -1.5 becomes -15. An entry
    // of 250 would be 2500 but is limited to 1000, that is 100.0. For the switches the stored
    // value is the state after one click, so CBLegend, which starts on, ends at 0.
    const Row rows[] = {
        {"EDBarWide", "2.5", 8, 25, {201}},         {"EDBarWide", "250", 8, 1000, {201}},
        {"tbx_BarXOffset", "-1.5", 20, -15, {201}}, {"CBBreakC", nullptr, 3, 1, {203}},
        {"EDBreakValue", "7", 4, 7, {203}},         {"DRBreakTime", "4", 5, tiaxrt_years, {203}},
        {"CBDrawStair", nullptr, 17, 1, {201}},     {"CBBreakNull", nullptr, 19, 1, {203}},
        {"CBLegend", nullptr, 16, 0, {203}},        {"CBDrawBar", nullptr, 6, 1, {201}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.Control);
        // A new tree for each row keeps the values of one row from reaching the next.
        T = MakeTimeLineTree();
        TYClass_YDTimeLineGraphic* g = T.Level->Graphic();
        // Bars are switched on before the frame is filled, so the bar fields start from a state in
        // which bars are drawn.
        g->SetDrawBar(true);
        auto f = Frame<TYFRM_YDTimeLineGraphic>(g);
        if (QString::fromLatin1(r.Control) == QLatin1String("CBDrawBar")) {
            // This row clicks the bar switch itself, so it has to start from off for the click to
            // store 1. The frame is filled again to show that.
            g->SetDrawBar(false);
            f->SetupEdits();
        }
        QWidget* w = f->findChild<QWidget*>(QString::fromLatin1(r.Control));
        ASSERT_NE(w, nullptr);
        if (!r.Text)
            Click(qobject_cast<QAbstractButton*>(w));
        else if (auto* list = qobject_cast<QComboBox*>(w))
            list->setCurrentIndex(QByteArray(r.Text).toInt());
        else
            SetText(f.get(), r.Control, QString::fromLatin1(r.Text));
        // Reading by property number also checks that the control is bound to the intended
        // property, not just that some value changed.
        EXPECT_EQ(g->GetPVInt64(r.Ident), r.Stored);
        EXPECT_EQ(Codes(), r.Codes);
    }
}

TEST_F(SeriesFrames, GraphicEnablingFollowsWhatIsDrawn)
{
    TYClass_YDTimeLineGraphic* g = T.Level->Graphic();
    g->SetBreakCurveTime(tiaxrt_weeks);
    auto f = Frame<TYFRM_YDTimeLineGraphic>(g);
    // A unit the list cannot show shows months, and stays stored.
    EXPECT_EQ(f->DRBreakTime->currentIndex(), int(tiaxrt_months));
    EXPECT_EQ(g->BreakCurveTime(), tiaxrt_weeks);
    EXPECT_TRUE(f->CBDrawStair->isEnabled());
    EXPECT_FALSE(f->EDBreakValue->isEnabled());
    // Breaking the curve opens the break value, but the symbol option also needs symbols to be
    // drawn, so it stays closed until the second click.
    Click(f->CBBreakC);
    EXPECT_TRUE(f->EDBreakValue->isEnabled());
    EXPECT_FALSE(f->CBSymbolsBreak->isEnabled());
    Click(f->CBDrawSymbols);
    EXPECT_TRUE(f->CBSymbolsBreak->isEnabled());
    Click(f->CBDrawSymbols);
    // The codes of the clicks so far are dropped, so the check at the end sees only the curve
    // switch.
    Codes();
    Click(f->CBDrawCurve);
    EXPECT_FALSE(g->DrawCurve());
    for (QWidget* w : std::initializer_list<QWidget*>{f->CBDrawStair, f->CBBreakC, f->LBBreak,
                                                      f->EDBreakValue, f->DRBreakTime, f->CBLegend})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_EQ(Codes(), CodeList{201});
}

TEST_F(SeriesFrames, GraphicCurveSwitchRebuildsItsNodes)
{
    RecordingTreeHandler tree;  // outlives the objects it shows
    // A local tree is used instead of T. It is declared after the handler and therefore destroyed
    // before it.
    TimeLineTree t = MakeTimeLineTree();
    t.Params->TreeViewUI_AddRootClassTree(&tree);
    TYClass_YDTimeLineGraphic* g = t.Level->Graphic();
    auto f = Frame<TYFRM_YDTimeLineGraphic>(g);
    // Building the tree has already recorded calls; only those caused by the click are of
    // interest.
    tree.Calls.clear();
    Click(f->CBDrawCurve);
    EXPECT_TRUE(tree.Calls.contains(QStringLiteral("DeleteChildren %1").arg(g->GetUserClassName())))
        << tree.Calls.join(QLatin1Char('\n')).toStdString();
}

// Both drawn value axes go to 0-100 % from columns and come back deep-equal;
// from bars too, and a second way back without a new copy leaves them.
TEST_F(SeriesFrames, StackTypeSwitchesBothAxesToPercentAndBack)
{
    TYClass_ValueAxisParams* left = T.Chart()->LeftYAxis()->AxisParams();
    TYClass_ValueAxisParams* right = T.Chart()->RightYAxis()->AxisParams();
    // The start values differ from the percent scale of 0 to 100 with one decimal, so both the
    // switch and the way back are visible.
    for (TYClass_ValueAxisParams* p : {left, right}) {
        p->SetDrawAxis(true);
        p->SetUserRange(true);
        p->SetUserVon(-3);
        p->SetUserBis(12);
        p->SetDecimals(3);
    }
    // Full copies are taken before the switch, so the comparison after the way back covers more
    // than the few values set here.
    const QuarvoPtr<TY_Quarvo> leftBefore = left->CreateRootClassCopy();
    const QuarvoPtr<TY_Quarvo> rightBefore = right->CreateRootClassCopy();
    TYClass_YDTimeLineStackGraphic* stack = T.Sum->StackGraphic();
    stack->SetDrawStack(true);
    stack->SetStackGraphicType(ydtsStack);
    auto f = Frame<TYFRM_YDTimeLineStackGraphic>(stack);
    EXPECT_TRUE(f->EDStackWide->isEnabled());
    EXPECT_FALSE(f->EDBarWidth->isEnabled());

    Click(f->RdB_Percent);
    EXPECT_EQ(stack->StackGraphicType(), ydtsPercent);
    for (TYClass_ValueAxisParams* p : {left, right}) {
        EXPECT_TRUE(p->UserRange());
        EXPECT_EQ(p->UserVon(), 0);
        EXPECT_EQ(p->UserBis(), 100);
        EXPECT_EQ(p->AnzahlHaupt(), 2);
        EXPECT_EQ(p->Decimals(), 1);
    }
    EXPECT_EQ(Codes(), CodeList{203});
    // Leaving percent must bring back the whole scale of both axes, including the -3 to 12 range.
    Click(f->RdB_Stack);
    EXPECT_TRUE(left->Compare_ClassIdenticalWith(leftBefore.get()));
    EXPECT_TRUE(right->Compare_ClassIdenticalWith(rightBefore.get()));
    EXPECT_EQ(Codes(), CodeList{203});

    Click(f->rdb_Bar);
    EXPECT_TRUE(f->RdB_Percent->isChecked() == false && f->rdb_Bar->isChecked());
    EXPECT_TRUE(f->EDBarWidth->isEnabled());
    // The second cycle goes from bars to the percent trend and back, so the axes must be saved
    // anew on each switch to percent.
    Click(f->RdB_PercentTrend);
    EXPECT_EQ(left->UserBis(), 100);
    Click(f->rdb_Bar);
    EXPECT_TRUE(left->Compare_ClassIdenticalWith(leftBefore.get()));
    Codes();
    // The copy is given back once: a later way back without a new switch
    // to percent brings back no scale of an earlier cycle.
    left->SetUserBis(50);
    // The way back is called directly, with no switch to percent before it. The 50 just set must
    // survive, not the 12 of the earlier copy.
    T.Params->SetTimeLineYAxisScaleForStackPercent(true);
    EXPECT_EQ(left->UserBis(), 50);
    // Percent to percent leaves the axes alone.
    Click(f->RdB_Percent);
    // The two percent types use the same scale, so this click posts its code but leaves the axes
    // at 100.
    Click(f->RdB_PercentTrend);
    EXPECT_EQ(left->UserBis(), 100);
    EXPECT_EQ(Codes(), (CodeList{203, 203}));
}

TEST_F(SeriesFrames, StackAxisActionFromOldAndNewType)
{
    using A = TStackAxisAction;
    // Only crossing the border between percent and other types calls for an action: stack to
    // percent sets the scale, percent to bar restores it, and a change on one side, or none at
    // all, gives None.
    const std::tuple<quint8, quint8, A> rows[] = {
        {ydtsStack, ydtsPercent, A::ToPercent},  {ydtsStackTrend, ydtsPercentTrend, A::ToPercent},
        {ydtsBar, ydtsPercent, A::ToPercent},    {ydtsPercent, ydtsStack, A::Restore},
        {ydtsPercentTrend, ydtsBar, A::Restore}, {ydtsPercent, ydtsPercentTrend, A::None},
        {ydtsStack, ydtsBar, A::None},           {ydtsStack, ydtsStack, A::None},
    };
    for (const auto& [from, to, action] : rows)
        EXPECT_EQ(TimeLineStackAxisAction(from, to), action) << int(from) << " -> " << int(to);
    // Without chart parameters above the type is written and no axis touched.
    auto alone = TY_Quarvo::CreateRoot<TYClass_YDTimeLineStackGraphic>();
    // This object is a root of its own, so there are no axes above it to adjust.
    alone->SetStackGraphicType(ydtsStack);
    EXPECT_TRUE(SwitchTimeLineStackType(*alone, ydtsPercent));
    EXPECT_EQ(alone->StackGraphicType(), ydtsPercent);
    // The type is already percent, so the second call reports that nothing changed.
    EXPECT_FALSE(SwitchTimeLineStackType(*alone, ydtsPercent));
}

TEST_F(SeriesFrames, FixedLineValueAxisAndLegend)
{
    TYClass_YDTimeLineFixedLine* line = T.Level->FixedLine();
    line->SetShowLine(false);
    // The stored axis value 4 is written by number; the frame is expected to show it as the right
    // axis.
    line->SetPVByte(1, 4);
    auto f = Frame<TYFRM_YDTimeLineFixedLine>(line);
    EXPECT_TRUE(f->RBRight->isChecked());
    EXPECT_FALSE(f->CB_Legend->isEnabled());
    // The embedded line frame must be bound to the fixed line's own Line object, or its edits
    // would go elsewhere.
    EXPECT_EQ(f->SubFrameLine->GetPropertyClassObject(), line->Line());
    Click(f->CB_Show);
    EXPECT_TRUE(f->CB_Legend->isEnabled());
    // Showing the line posts 201, while changing its value or its axis posts 203.
    EXPECT_EQ(Codes(), CodeList{201});
    SetText(f.get(), "VEdit", QStringLiteral("12.5"));
    EXPECT_DOUBLE_EQ(line->FixedValue(), 12.5);
    EXPECT_EQ(Codes(), CodeList{203});
    Click(f->RBLeft);
    EXPECT_EQ(line->AxisType(), tlca_aLeft);
    EXPECT_EQ(Codes(), CodeList{203});
}

}  // namespace
