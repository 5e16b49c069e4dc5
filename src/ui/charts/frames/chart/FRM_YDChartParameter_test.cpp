/*
 * Drives the chart-parameter frames against a real model: a test builds a frame on an object of
 * the chart, types or clicks in it, then checks the stored value, the state of the controls and
 * the change codes posted. Reading the codes also empties the list, so a check sees just what was
 * posted since the last read, and the order of steps within a test matters. Typing works key by
 * key, so one text can post several codes. Dialogs are replaced by lambdas that note what they are
 * given and answer OK or Cancel.
 */
#include "ui/charts/frames/chart/FRM_YDChartParameter.h"

#include "core/testsupport/RecordingViewHandlers.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "graphics/charts/model/TYClass_YDChart.h"
#include "graphics/charts/model/TYClass_YDChartCircle.h"
#include "graphics/charts/model/TYClass_YDChartHistogram.h"
#include "graphics/charts/model/TYClass_YDChartParameter.h"
#include "graphics/charts/model/TYClass_YDChartStiff.h"
#include "graphics/charts/model/TYClass_YDChartXY.h"
#include "graphics/logs/TYClass_ValueAxisParams.h"
#include "ui/charts/testsupport/ChartFramesBench_test.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/edits/TQuarvoEdit.h"
#include "ui/framework/edits/TQuarvoSpinEdit.h"
#include "ui/framework/frames/testsupport/FrameTestModel.h"

#include <QAbstractSpinBox>
#include <QLineEdit>

using namespace ChartFramesTest;

namespace {

// Holds the chart model for a test. Frames are locals of the test body, so they are destroyed
// before this fixture and the model they edit.
class ChartParameterFrames : public FrameBench {
protected:
    ChartParameterFrames() : Root(TY_Quarvo::CreateRoot<TYClass_YDChartParams>()) {}
    TYClass_YDChart* Chart() const { return Root->YDChart(); }
    // The first box-plot parameter, which is also the one a frame finds when it is handed the box
    // plot itself.
    TYClass_YDChartParameter* BoxParameter()
    {
        return Chart()->Boxplot()->GetYDChartParameters()->ParameterAt(0);
    }

    // Owns the whole model. The pointers that Chart() and BoxParameter() give out are borrowed
    // from it and end with the fixture.
    QuarvoPtr<TYClass_YDChartParams> Root;
};

TEST(ChartWhiskerWidthTable, ClampedToTheBox)
{
    // Typed width first, stored width second. Both ends of the range stay as they are, 150 falls
    // to 100 and -5 rises to 0.
    const std::pair<qint64, qint32> rows[] = {{150, 100}, {100, 100}, {50, 50}, {0, 0}, {-5, 0}};
    for (const auto& [typed, stored] : rows)
        EXPECT_EQ(ChartWhiskerWidth(typed), stored) << typed;
}

// Which parameter each frame edits, by the object the tree hands it.
TEST_F(ChartParameterFrames, ParameterOfEveryEditedObject)
{
    TYClass_YDChart* c = Chart();
    TYClass_YDChartParameter* box = BoxParameter();
    // The circle axis and the histogram are resolved through their own getters, the box plot
    // through its first parameter, and a parameter resolves to itself. The XY chart as a whole has
    // no single parameter, so null is expected for it.
    const std::pair<TY_Quarvo*, TYClass_YDChartParameter*> rows[] = {
        {c->XYChart()->YAxis(), c->XYChart()->YAxis()->GetChartParameter()},
        {c->CircleChart()->GetYDChartAxisCircle(),
         c->CircleChart()->GetYDChartAxisCircle()->ChartParameter()},
        {c->Histogram(), c->Histogram()->GetYDChartParameter()},
        {c->Boxplot(), box},
        {box, box},
        {c->XYChart(), nullptr},
    };
    for (const auto& [edited, parameter] : rows)
        EXPECT_EQ(ChartParameterOf(edited), parameter) << edited->ClassName().toStdString();
    // An axis object of a histogram is no axis itself: its parameter is reached through the chart
    // axis it holds.
    EXPECT_EQ(AxisChartParameterOf(c->Histogram()->GetXAxisHistogram()),
              c->Histogram()->GetXAxisHistogram()->YDChartAxis()->GetChartParameter());
}

// Follows one parameter through the formula, label and side controls. A formula posts 203, while
// the label and the sides post 202.
TEST_F(ChartParameterFrames, FormulaLabelAndSidesOfAnXYYAxis)
{
    TYClass_YDChartAxis* axis = Chart()->XYChart()->YAxis();
    TYClass_YDChartParameter* p = axis->GetChartParameter();
    auto f = Frame<TYFRM_YDChartParameter>(axis);
    EXPECT_TRUE(f->PNDraw->isVisible());
    EXPECT_TRUE(f->pan_ShowName->isVisible());
    EXPECT_FALSE(f->pan_BoxplotOptions->isVisible());
    EXPECT_EQ(f->CBLB->text(), GetResString(1017));

    // Cancel writes nothing, OK writes and posts 203; the focus goes back.
    QString caption;
    // Read by the lambda through its reference, so one editor plays Cancel on the first click and
    // OK on the second.
    bool ok = false;
    f->EditMacro = [&](TY_Quarvo* Obj, quint8 Prop, const QString& Caption, const QString&, QString& Macro) {
        // The editor is handed the parameter, not the axis the frame was opened on, and property 1
        // stands for the formula.
        EXPECT_EQ(Obj, p);
        EXPECT_EQ(Prop, 1);
        caption = Caption;
        if (ok) Macro = QStringLiteral("$WAS:NO3$");
        return ok;
    };
    emit f->Edt_Formula->ButtonClick();
    // Just the start of the caption is fixed here, since further text follows the colon.
    EXPECT_TRUE(caption.startsWith(GetResString(3050) + QStringLiteral(": ")));
    EXPECT_EQ(Codes(), CodeList{});
    // Checked after Cancel, because the focus has to return to the tree even when nothing was
    // changed.
    EXPECT_TRUE(TreeCalls().contains(QStringLiteral("focus")));
    ok = true;
    emit f->Edt_Formula->ButtonClick();
    EXPECT_EQ(p->Formula(), QStringLiteral("$WAS:NO3$"));
    EXPECT_EQ(f->Edt_Formula->text(), QStringLiteral("$WAS:NO3$"));
    EXPECT_EQ(Codes(), CodeList{203});

    // A single letter, so exactly one 202 is expected; a longer text would post one for each key.
    Type(f->Edt_ShowName, QStringLiteral("N"));
    EXPECT_EQ(p->GetTitle(), QStringLiteral("N"));
    EXPECT_EQ(Codes(), CodeList{202});
    Click(f->CBRT);
    // Compared with the box rather than with a fixed value, so the check holds whichever way the
    // side was set at the start.
    EXPECT_EQ(p->DrawRightTop(), f->CBRT->isChecked());
    Click(f->CBLB);
    EXPECT_EQ(p->DrawLeftBottom(), f->CBLB->isChecked());
    EXPECT_EQ(Codes(), (CodeList{202, 202}));
}

// The same two check boxes serve both directions of axis. On this X axis the left/bottom box takes
// text 1021, where the Y axis in the test above shows 1017.
TEST_F(ChartParameterFrames, XAxisSidesReadBottomAndTop)
{
    auto f = Frame<TYFRM_YDChartParameter>(Chart()->GrainChart()->XAxis());
    EXPECT_EQ(f->CBLB->text(), GetResString(1021));
    EXPECT_EQ(f->CBRT->text(), GetResString(1020));
}

// A box-plot parameter shows the whisker width and no sides; a circle or
// histogram parameter shows no label.
TEST_F(ChartParameterFrames, PanelsByKindOfParameter)
{
    // The object the frame is opened on, then whether the label, sides and whisker panels are
    // expected to show.
    struct Row {
        TY_Quarvo* Edited;
        bool Name, Draw, Box;
    };
    const Row rows[] = {
        {BoxParameter(), true, false, true},
        {Chart()->CircleChart()->GetYDChartAxisCircle(), false, false, false},
        {Chart()->Histogram(), false, false, false},
        {Chart()->XYChart()->YAxis(), true, true, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.Edited->ClassName().toStdString());
        auto f = Frame<TYFRM_YDChartParameter>(r.Edited);
        EXPECT_EQ(f->pan_ShowName->isVisible(), r.Name);
        EXPECT_EQ(f->PNDraw->isVisible(), r.Draw);
        EXPECT_EQ(f->pan_BoxplotOptions->isVisible(), r.Box);
        // What is shown stacks from the top without a gap.
        if (!r.Name && r.Box) EXPECT_EQ(f->pan_BoxplotOptions->y(), f->pan_ShowName->y());
    }
}

// Covers the clamp while typing and the correction of the text afterwards. Typing 150 stores 100
// at once, but the field is compared with 100 after editingFinished.
TEST_F(ChartParameterFrames, WhiskerWidthTypedIsClamped)
{
    TYClass_YDChartParameter* p = BoxParameter();
    TYClass_ChartParameterOptions_Boxplot* o = p->GetChartParameterOptions_Boxplot();
    auto f = Frame<TYFRM_YDChartParameter>(p);
    QLineEdit* edit = f->BoxplotoptionsFrame->tbx_WhiskerWidth;
    EXPECT_EQ(edit->text(), QString::number(o->WhiskerWidth()));
    Type(edit, QStringLiteral("150"));
    EXPECT_EQ(o->WhiskerWidth(), 100);
    emit edit->editingFinished();
    EXPECT_EQ(edit->text(), QStringLiteral("100"));
    // Drops the codes posted while 150 was typed, so that the list read below belongs to -5 alone.
    Codes();
    Type(edit, QStringLiteral("-5"));
    EXPECT_EQ(o->WhiskerWidth(), 0);
    // A lone "-" is no number yet: nothing is written for it.
    const CodeList codes = Codes();
    // Makes sure that something was posted, as the loop below would also pass on an empty list.
    EXPECT_FALSE(codes.empty());
    for (quint16 c : codes)
        EXPECT_EQ(c, 201);
}

// Switching record categories on swaps which fields can be edited: the formula is disabled while
// label, distance and angle are enabled, and the other way round when it is switched off.
TEST_F(ChartParameterFrames, XYCategoriesSwitchTheFieldsAndRebuildTheAxis)
{
    RecordingTreeHandler tree;  // outlives the objects it shows
    TYClass_YDChartAxis* axis = Chart()->XYChart()->XAxis();
    axis->TreeViewUI_AddRootClassTree(&tree);
    TYClass_YDChartParameter* p = axis->GetChartParameter();
    auto f = Frame<TYFRM_YDXYChartXAxisParameter>(axis);
    // The loop below first switches on and then off, which fits its expected values only if the
    // categories start switched off.
    ASSERT_FALSE(p->RecordsBuildXCategories());
    EXPECT_TRUE(f->Edt_Formula->isEnabled());
    EXPECT_FALSE(f->EDKatLabel->isEnabled());
    for (bool on : {true, false}) {
        SCOPED_TRACE(on);
        tree.Calls.clear();
        Click(f->CBKat);
        EXPECT_EQ(p->RecordsBuildXCategories(), on);
        EXPECT_EQ(f->Edt_Formula->isEnabled(), !on);
        // The casts give the list one element type; the three pointers differ in class and the
        // type could not be deduced otherwise.
        for (QWidget* w : {static_cast<QWidget*>(f->EDKatLabel), static_cast<QWidget*>(f->EDDistance),
                           static_cast<QWidget*>(f->EdAngle)})
            EXPECT_EQ(w->isEnabled(), on) << w->objectName().toStdString();
        // The axis has to drop its children in the tree in both directions, because the calls are
        // cleared before each click.
        EXPECT_TRUE(tree.Calls.contains(QStringLiteral("DeleteChildren %1").arg(axis->GetUserClassName())))
            << tree.Calls.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(Codes(), CodeList{203});
    }
}

// The angle is stored in tenths of a degree and shown in whole ones. A stored 455 shows as 45, and
// typing 45 stores 450.
TEST_F(ChartParameterFrames, CategoryLabelDistanceAndAngle)
{
    TYClass_YDChartParameter* p = Chart()->XYChart()->XAxis()->GetChartParameter();
    p->SetRecordsBuildXCategories(true);
    p->SetFontAngle(455);
    auto f = Frame<TYFRM_YDXYChartXAxisParameter>(Chart()->XYChart()->XAxis());
    // Shown in whole degrees, cut; not written back.
    EXPECT_EQ(f->EdAngle->text(), QStringLiteral("45"));
    // Opening the frame must not round the model: the half degree is lost only once the user
    // types.
    EXPECT_EQ(p->FontAngle(), 455);
    // The text typed equals the text shown, yet it counts as an edit and replaces 455.
    Type(f->EdAngle, QStringLiteral("45"));
    EXPECT_EQ(p->FontAngle(), 450);
    EXPECT_FALSE(Codes().empty());

    // The dialog fills the field, whose change writes it right-trimmed.
    std::vector<std::pair<quint8, QString>> calls;
    f->EditMacro = [&](TY_Quarvo*, quint8 Prop, const QString& Caption, const QString&, QString& Macro) {
        calls.push_back({Prop, Caption});
        // The label, property 6, comes back with two trailing blanks to show the trimming; the
        // distance, property 7, has none.
        Macro = Prop == 6 ? QStringLiteral("$OBJ:NAME$  ") : QStringLiteral("$WAS:TIEFE$");
        return true;
    };
    emit f->EDKatLabel->ButtonClick();
    emit f->EDDistance->ButtonClick();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0], std::make_pair(quint8(6), GetResString(1941)));
    EXPECT_EQ(calls[1], std::make_pair(quint8(7), GetResString(6948)));
    EXPECT_EQ(p->CategoriesLabel(), QStringLiteral("$OBJ:NAME$"));
    EXPECT_EQ(p->DistanceFormula(), QStringLiteral("$WAS:TIEFE$"));
    // One code for each dialog, since the field changes once when the result is put in, unlike
    // typing.
    EXPECT_EQ(Codes(), (CodeList{203, 203}));
}

// The right label is the parameter's ordinary title; the left one has a field of its own.
TEST_F(ChartParameterFrames, StiffLabelsLeftAndRight)
{
    TYClass_YDChartAxis* axis = Chart()->StiffChart()->YDChartAxisX();
    TYClass_YDChartParameter* p = axis->GetChartParameter();
    auto f = Frame<TYFRM_YDStiffChartXAxisParameter>(axis);
    EXPECT_EQ(f->lbl_Left->text(),
              GetResString(6380) + QLatin1Char(' ') + GetResString(1017) + QLatin1Char(':'));
    Type(f->tbx_Left, QStringLiteral("Ca"));
    Type(f->tbx_Right, QStringLiteral("An"));
    EXPECT_EQ(p->GetTitleStiffLeft(), QStringLiteral("Ca"));
    EXPECT_EQ(p->GetTitle(), QStringLiteral("An"));
    // Two labels of two letters each, typed key by key, make four codes.
    EXPECT_EQ(Codes(), (CodeList{202, 202, 202, 202}));
    EXPECT_EQ(f->PNDraw->isVisible(), p->HasAxisDrawOption());
}

TEST_F(ChartParameterFrames, HistogramAutomaticIntervalsDisableTheManualControls)
{
    TYClass_XAxisHistogram* x = Chart()->Histogram()->GetXAxisHistogram();
    // Manual covers the controls common to both manual types; Width and Count are the edits that
    // belong to just one of them.
    struct Row {
        YDHis_IntervalType Type;
        bool Manual, Width, Count;
    };
    const Row rows[] = {{YDHis_Auto, false, false, false},
                        {YDHis_Width, true, true, false},
                        {YDHis_Count, true, false, true}};
    for (const Row& r : rows) {
        SCOPED_TRACE(int(r.Type));
        // Set before the frame is built, so the states below come from filling the frame and not
        // from a click.
        x->SetIntervalType(r.Type);
        auto f = Frame<TYfrm_XAxisHistogram>(x);
        EXPECT_EQ(f->cbx_IntervalAuto->isChecked(), r.Type == YDHis_Auto);
        EXPECT_EQ(f->rbt_IntervalWidth->isChecked(), r.Type == YDHis_Width);
        EXPECT_EQ(f->rbt_IntervalCount->isChecked(), r.Type == YDHis_Count);
        for (QWidget* w :
             {static_cast<QWidget*>(f->tbx_SigDecimals), static_cast<QWidget*>(f->rbt_IntervalWidth),
              static_cast<QWidget*>(f->rbt_IntervalCount)})
            EXPECT_EQ(w->isEnabled(), r.Manual) << w->objectName().toStdString();
        EXPECT_EQ(f->tbx_IntervalWidth->isEnabled(), r.Width);
        EXPECT_EQ(f->tbx_IntervalCount->isEnabled(), r.Count);
    }
}

// Clicks through Width, Count, automatic and back. The code 371 is posted only on switching to
// automatic.
TEST_F(ChartParameterFrames, HistogramIntervalTypeCodes)
{
    TYClass_XAxisHistogram* x = Chart()->Histogram()->GetXAxisHistogram();
    x->SetIntervalType(YDHis_Width);
    auto f = Frame<TYfrm_XAxisHistogram>(x);
    // A radio click writes and posts nothing.
    Click(f->rbt_IntervalCount);
    EXPECT_EQ(x->GetIntervalType(), YDHis_Count);
    EXPECT_TRUE(f->tbx_IntervalCount->isEnabled());
    EXPECT_EQ(Codes(), CodeList{});
    Click(f->cbx_IntervalAuto);
    EXPECT_EQ(x->GetIntervalType(), YDHis_Auto);
    EXPECT_EQ(Codes(), CodeList{371});
    // Off again: the width, set up again, no code.
    Click(f->cbx_IntervalAuto);
    // Count was chosen before automatic, but switching automatic off leads to Width; the earlier
    // choice is not remembered.
    EXPECT_EQ(x->GetIntervalType(), YDHis_Width);
    EXPECT_TRUE(f->rbt_IntervalWidth->isChecked());
    EXPECT_TRUE(f->tbx_IntervalWidth->isEnabled());
    EXPECT_EQ(Codes(), CodeList{});
}

// The width is edited through a number dialog, and a change of the significant decimals afterwards
// rounds the stored width too, not just its display.
TEST_F(ChartParameterFrames, HistogramWidthThroughTheDialogAndSignificantDecimals)
{
    TYClass_XAxisHistogram* x = Chart()->Histogram()->GetXAxisHistogram();
    x->SetIntervalType(YDHis_Width);
    x->SetIntervalWidth(2.5);
    x->SetSigDecimals(1);
    auto f = Frame<TYfrm_XAxisHistogram>(x);
    EXPECT_EQ(f->tbx_IntervalWidth->text(), QStringLiteral("2.5"));
    std::vector<double> presets;
    bool ok = false;
    f->InputNumber = [&](double& Value, const QString& Caption, QWidget* At) {
        EXPECT_EQ(Caption, GetResString(6969));
        EXPECT_EQ(At, f->tbx_IntervalWidth);
        presets.push_back(Value);
        // Has more digits than the three significant decimals set later, so that the rounding to
        // 0.123 shows.
        if (ok) Value = 0.12321;
        return ok;
    };
    f->EditIntervalWidth();
    EXPECT_EQ(x->IntervalWidth(), 2.5);
    EXPECT_EQ(Codes(), CodeList{});
    EXPECT_TRUE(TreeCalls().contains(QStringLiteral("focus")));
    ok = true;
    f->EditIntervalWidth();
    // Both calls were offered 2.5, so the cancelled first dialog left the width untouched.
    EXPECT_EQ(presets, (std::vector<double>{2.5, 2.5}));
    EXPECT_DOUBLE_EQ(x->IntervalWidth(), 0.12321);
    EXPECT_EQ(Codes(), CodeList{203});
    // Three significant decimals round the stored width (the display
    // rounding: a last-digit fraction below 0.4 goes down) and show three.
    Type(f->tbx_SigDecimals, QStringLiteral("3"));
    EXPECT_EQ(x->SigDecimals(), 3);
    EXPECT_DOUBLE_EQ(x->IntervalWidth(), 0.123);
    EXPECT_EQ(f->tbx_IntervalWidth->text(), QStringLiteral("0.123"));
    EXPECT_EQ(Codes(), CodeList{203});
}

TEST_F(ChartParameterFrames, HistogramLabelAndDecimals)
{
    TYClass_XAxisHistogram* x = Chart()->Histogram()->GetXAxisHistogram();
    auto f = Frame<TYfrm_XAxisHistogram>(x);
    // The label goes to the chart parameter of the axis and the decimals to its axis parameters,
    // two different objects behind one frame.
    Type(f->tbx_Label, QStringLiteral("pH"));
    EXPECT_EQ(x->YDChartAxis()->GetChartParameter()->GetTitle(), QStringLiteral("pH"));
    Type(f->tbx_Decimals, QStringLiteral("3"));
    EXPECT_EQ(x->YDChartAxis()->GetAxisParams()->Decimals(), 3);
    for (quint16 c : Codes())
        EXPECT_EQ(c, 201);
}

TEST_F(ChartParameterFrames, AxisLabelFramesWriteTheAxisTitle)
{
    auto y = Frame<TYfrm_YAxisHistogram>(Chart()->Histogram()->GetYAxisHistogram());
    auto bx = Frame<TYfrm_XAxisBoxplot>(Chart()->Boxplot()->GetXAXisBoxplot());
    auto by = Frame<TYfrm_YAxisBoxplot>(Chart()->Boxplot()->GetYAXisBoxplot());
    // The three frames share a base class, so one loop can type in each and look up the title of
    // the axis it belongs to.
    const std::pair<TYFRM_ChartAxisLabelBase*, TYClass_YDChartParameter*> rows[] = {
        {y.get(), Chart()->Histogram()->GetYAxisHistogram()->YDChartAxis()->GetChartParameter()},
        {bx.get(), Chart()->Boxplot()->GetXAXisBoxplot()->YDChartAxis()->GetChartParameter()},
        {by.get(), Chart()->Boxplot()->GetYAXisBoxplot()->YDChartAxis()->GetChartParameter()},
    };
    for (const auto& [frame, parameter] : rows) {
        Type(frame->tbx_Label, QStringLiteral("n"));
        EXPECT_EQ(parameter->GetTitle(), QStringLiteral("n"));
        // One letter gives one code. Reading the list here also empties it for the next frame.
        EXPECT_EQ(Codes(), CodeList{201});
    }
}

}  // namespace
