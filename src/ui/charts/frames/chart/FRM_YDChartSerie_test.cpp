/*
 * Plays the user on the series, point-label, XY-formula and frequency-filter frames by typing and
 * clicking, then checks what the bound model object holds. The first three frames are bound to
 * nodes reached through one series of the fixture's chart parameters; the filter gets a time-line
 * source of its own. Reading Codes() also empties it, so each check covers just the actions since
 * the last read, and the order of actions and reads matters.
 */
#include "ui/charts/frames/chart/FRM_YDChartSerie.h"

#include "foundation/resources/Quarvo_ResStrings.h"
#include "graphics/charts/model/TYClass_YDChart.h"
#include "graphics/charts/model/TYClass_YDChartPointLabel.h"
#include "graphics/charts/model/TYClass_YDChartSeries.h"
#include "graphics/charts/model/TYClass_YDTimeLineSerie.h"
#include "ui/charts/testsupport/ChartFramesBench_test.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/edits/TQuarvoEdit.h"
#include "ui/framework/edits/TQuarvoSpinEdit.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

using namespace ChartFramesTest;

namespace {

class ChartSerieFrames : public FrameBench {
protected:
    // Root is built before the body runs, so the series can be added through it. Serie is a plain
    // pointer into Root's tree, to be used only while Root lives.
    ChartSerieFrames() : Root(TY_Quarvo::CreateRoot<TYClass_YDChartParams>())
    {
        Serie = Root->DrawSeries()->Series()->AddSerie();
    }

    QuarvoPtr<TYClass_YDChartParams> Root;
    TYClass_YDChartSerie* Serie = nullptr;
};

TEST_F(ChartSerieFrames, NameIsRightTrimmedAndRenamesTheNode)
{
    auto f = Frame<TYFRM_YDChartSerie>(Serie);
    Type(f->EDName, QStringLiteral("W "));
    EXPECT_EQ(Serie->UserCaption(), QStringLiteral("W"));
    const CodeList codes = Codes();
    EXPECT_FALSE(codes.empty());
    // Typing may post more than one code, so the number is left open: there must be at least one,
    // and each must be 202.
    for (quint16 c : codes)
        EXPECT_EQ(c, 202);
    EXPECT_TRUE(TreeCalls().contains(QStringLiteral("captions")));
    Click(f->CBLegend);
    EXPECT_EQ(Serie->ShowInLegend(), f->CBLegend->isChecked());
    EXPECT_EQ(Codes(), CodeList{203});
}

// Two lines are stored with one carriage return and shown as two lines.
TEST_F(ChartSerieFrames, PointLabelLinesAndTheMacroEditor)
{
    TYClass_YDChartPointLabel* label = Serie->PointLabel();
    auto f = Frame<TYFRM_YDChartPointLabel>(label);
    f->TextMemo->setPlainText(QStringLiteral("a\nb  "));
    EXPECT_EQ(label->GetTextMacro(), QStringLiteral("a\rb"));
    EXPECT_EQ(Codes(), CodeList{203});
    // Setting up again reads the stored "a\rb" back; the carriage return must come out as a line
    // break, or the memo would hold one block instead of two.
    f->SetupEdits();
    EXPECT_EQ(f->TextMemo->document()->blockCount(), 2);
    QString preset;
    // Takes the place of the modal editor. Macro carries the text both ways: it comes in with line
    // feeds ("a\nb", not the stored "a\rb"), and since the call returns true, the frame stores
    // what is left in it.
    f->EditMacro = [&](TY_Quarvo* Obj, quint8 Prop, const QString& Caption, const QString&, QString& Macro) {
        EXPECT_EQ(Obj, label);
        EXPECT_EQ(Prop, 2);
        EXPECT_EQ(Caption, GetResString(1941));
        preset = Macro;
        Macro = QStringLiteral("$OBJ:NAME$");
        return true;
    };
    Click(f->BTCreate);
    EXPECT_EQ(preset, QStringLiteral("a\nb"));
    EXPECT_EQ(label->GetTextMacro(), QStringLiteral("$OBJ:NAME$"));
    EXPECT_EQ(Codes(), CodeList{203});
    Click(f->CBDrawLabel);
    EXPECT_EQ(Codes(), CodeList{201});
}

TEST_F(ChartSerieFrames, XYFormulasThroughTheEditor)
{
    TYClass_YDChartXYSeriesParameters* p = Serie->XYSeriesParameters();
    auto f = Frame<TYFRM_YDChartXYSeriesParameters>(p);
    std::vector<std::pair<quint8, QString>> calls;
    // The first round answers as a cancelled editor, which must neither store a formula nor post a
    // code.
    bool ok = false;
    f->EditMacro = [&](TY_Quarvo*, quint8 Prop, const QString& Caption, const QString&, QString& Macro) {
        calls.push_back({Prop, Caption});
        if (ok) Macro = Prop == 1 ? QStringLiteral("$WAS:CA$") : QStringLiteral("$WAS:MG$");
        return ok;
    };
    emit f->EDXAxis->ButtonClick();
    EXPECT_EQ(Codes(), CodeList{});
    ok = true;
    emit f->EDXAxis->ButtonClick();
    emit f->EDYAxis->ButtonClick();
    // The calls are X cancelled, X accepted and Y accepted, so calls[2] is the Y axis. The
    // cancelled call is recorded too, but posts nothing, hence two codes for three calls.
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[2].second, GetResStringColon(3050) + QLatin1Char(' ') + GetResString(1275));
    EXPECT_EQ(p->XFormula(), QStringLiteral("$WAS:CA$"));
    EXPECT_EQ(p->YFormula(), QStringLiteral("$WAS:MG$"));
    EXPECT_EQ(f->EDYAxis->text(), QStringLiteral("$WAS:MG$"));
    EXPECT_EQ(Codes(), (CodeList{203, 203}));
    EXPECT_TRUE(TreeCalls().contains(QStringLiteral("focus")));
}

// Switched off, the bounds show disabled and keep their values.
TEST_F(ChartSerieFrames, FrequencyFilterOffKeepsItsBounds)
{
    auto timeLine = TY_Quarvo::CreateRoot<TYClass_YDTimeLineDataSource>();
    TYClass_YDMesFrequency* m = timeLine->MesFrequency();
    // The filter is on before the frame is bound, so the bounds start enabled and the click below
    // is what switches them off.
    m->SetCheckMesFrequency(true);
    m->SetStartValue(5);
    m->SetStopValue(30);
    m->SetStopTimeType(tiaxrt_days);
    auto f = Frame<TYFRM_YDMesFrequency>(m);
    EXPECT_TRUE(f->EDStartValue->isEnabled());
    EXPECT_EQ(f->DRStopType->currentIndex(), int(tiaxrt_days));
    Click(f->CBCheckFre);
    EXPECT_FALSE(m->CheckMesFrequency());
    EXPECT_EQ(Codes(), CodeList{203});
    for (QWidget* w :
         std::initializer_list<QWidget*>{f->RBStartG, f->RBStartE, f->EDStartValue, f->DRStartType,
                                         f->RBStopL, f->RBStopE, f->EDStopValue, f->DRStopType})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_EQ(m->StartValue(), 5u);
    EXPECT_EQ(m->StopValue(), 30u);
    EXPECT_EQ(m->StopTimeType(), tiaxrt_days);
    // Switches the filter on again so that the start controls take input; the bare Codes() drops
    // the code of that click, leaving one for the radio button and one for the list.
    Click(f->CBCheckFre);
    Codes();
    Click(f->RBStartE);
    EXPECT_TRUE(m->StartGreaterEqual());
    f->DRStartType->setCurrentIndex(int(tiaxrt_hours));
    EXPECT_EQ(m->StartTimeType(), tiaxrt_hours);
    EXPECT_EQ(Codes(), (CodeList{203, 203}));
}

}  // namespace
