// The chart element in a quick view: the time-line settings (time range,
// relative start, time-axis scale, the Y axes' parameters and scales, the
// wizard), the XY chart's axis parameters, scales and ranges and the
// Schoeller chart's Y axis, and the selectors of the chart's data
// selections.
//
// The configuration elements belong to the quick view, which comes after
// the graphics: they are known by their class IDs and read through their
// property idents; the wizard takes its run-time Y range through
// IQuarvoQVCYScaleRange.
#include "graphics/charts/element/TYClass_DrawGDChart.h"
#include "graphics/charts/model/TYClass_YDChartParameter.h"
#include "graphics/charts/model/TYClass_YDChartPointLabel.h"
#include "graphics/charts/model/TYClass_YDChartRose.h"
#include "graphics/charts/model/TYClass_YDChartSeries.h"
#include "graphics/charts/model/TYClass_YDChartXY.h"
#include "graphics/charts/model/TYClass_YDSingleCharts.h"
#include "graphics/charts/model/TYClass_YDTimeAxisRange.h"
#include "graphics/charts/model/TYClass_YDTimeLineChart.h"
#include "graphics/charts/model/TYClass_YDTimeLineSerie.h"
#include "graphics/charts/model/TYClass_YDTimeLineSpecial.h"
#include "graphics/document/element/IQuarvoQVCYScaleRange.h"
#include "graphics/logs/TYClass_ValueAxisParams.h"
#include "model/queries/object/TYClass_Selector.h"

namespace {

// The configuration classes the chart handles.
namespace QVC {
// These IDs are compared with the setting's class through Is(). A number that no longer matches
// its class makes the handler test fail, so the chart stops answering for that setting.
constexpr quint16 TimeLineStartRelative = 448;
constexpr quint16 TimeLineAxisRange = 476;
constexpr quint16 XAxisParam = 479;
constexpr quint16 YAxisParam = 480;
constexpr quint16 TimeLineLeftAxisParam = 482;
constexpr quint16 TimeLineRightAxisParam = 489;
constexpr quint16 SelectionSelElement = 500;
constexpr quint16 XAxisRange = 594;
constexpr quint16 YAxisRange = 595;
constexpr quint16 TimeLineWizard = 680;
constexpr quint16 XAxisScale = 1059;
constexpr quint16 YAxisScale = 1060;
constexpr quint16 TimeLineYAxisScaleLeft = 1251;
constexpr quint16 TimeLineYAxisScaleRight = 1252;
constexpr quint16 TimeLineTimeAxisScale = 1253;
}  // namespace QVC

// Their property idents.
namespace RelStart {
// Idents count per configuration class, so the same number means different things in the
// namespaces below. Ident 2 is StartRelative here, EndAbsolute in AxRange, HelpTick in TimeScale
// and UserRange in AxParam.
constexpr quint8 StartRelativeType = 1, StartRelative = 2;
}
namespace AxRange {
constexpr quint8 StartAbsolute = 1, EndAbsolute = 2;
}
namespace TimeScale {
constexpr quint8 MainTick = 1, HelpTick = 2;
}
namespace AxParam {
// Carries a range like ValRange does, but under other numbers: UserRange is 2 here and 1 there,
// Decimals 5 here and 4 there. That is why the two kinds of setting have separate copy helpers.
constexpr quint8 Formula = 1, UserRange = 2, UserVon = 3, UserBis = 4, Decimals = 5, AxisLabel = 6;
}
namespace AxScale {
constexpr quint8 MainTick = 1, HelpTick = 2, UseMainTick = 3, Step = 4;
}
namespace ValRange {
constexpr quint8 UserRange = 1, UserVon = 2, UserBis = 3, Decimals = 4;
}
namespace Wizard {
// Most idents are plain values, but Series is a child object of the setting and is reached with
// GetChild. BreakValue travels as a 32-bit word and BreakTime as a byte holding a TTimeRange.
constexpr quint8 ShowSymbols = 1, BreakCurve = 2, BreakValue = 3, BreakTime = 4, YScale_UserRange = 5,
                 YScale_UserStart = 6, YScale_UserEnd = 7, YScale_StepValue = 8, TimeScale_Auto = 9,
                 TimeScale_UserStart = 10, TimeScale_UserEnd = 11, ShowGelaendehoehe = 12, ShowMaximum = 13,
                 Series = 14;
}

// The captions the wizard looks for: the user's own names in documents of
// the older program, compared as decoded text (a legacy file's windows-1252
// bytes are decoded when it is read).
const QString& MeasuredSeriesCaption()
{
    // Built on the first call and kept, so the reference returned stays valid for the rest of the
    // run.
    static const QString caption = QStringLiteral("Messwertserie");
    return caption;
}
const QString& GroundLevelCaption()
{
    // The two umlauts are written as UTF-16 escapes, so the text compared does not depend on the
    // encoding in which this source is saved or compiled.
    static const QString caption = QString::fromUtf16(u"Gel\u00e4ndeh\u00f6he");
    return caption;
}
const QString& MaximumCaption()
{
    static const QString caption = QStringLiteral("Maximum");
    return caption;
}

// A null setting answers false, so callers may test without checking the pointer first.
bool Is(const TY_Quarvo* Config, quint16 ClassID)
{
    return Config && Config->IsClassType(ClassID);
}

// Accepts either side; callers that need to know which one test for the left ID again and take the
// right axis otherwise.
bool IsTimeLineAxisParam(const TY_Quarvo* C)
{
    return Is(C, QVC::TimeLineLeftAxisParam) || Is(C, QVC::TimeLineRightAxisParam);
}

// The axis-scale assignments (shared by every axis kind).
void ScaleToConfig(const TYClass_ValueAxisParams& Axis, TY_Quarvo& C)
{
    C.SetPVByte(AxScale::MainTick, Axis.AnzahlHaupt());
    C.SetPVByte(AxScale::HelpTick, Axis.AnzahlTeil());
    C.SetPVBoolean(AxScale::UseMainTick, Axis.UseAnzahlHaupt());
    C.SetPVReal(AxScale::Step, Axis.Step());
}
// Reads the same four idents ScaleToConfig writes. The two must stay in step, because
// QView_PrepareConfigClass runs them back to back on the same axis: a field read here but not
// written there would overwrite the chart with whatever the setting held before.
void ScaleFromConfig(const TY_Quarvo& C, TYClass_ValueAxisParams& Axis)
{
    Axis.SetAnzahlHaupt(C.GetPVByte(AxScale::MainTick));
    Axis.SetAnzahlTeil(C.GetPVByte(AxScale::HelpTick));
    Axis.SetUseAnzahlHaupt(C.GetPVBoolean(AxScale::UseMainTick));
    Axis.SetStep(C.GetPVReal(AxScale::Step));
}
// For the pure range settings of the XY and Schoeller charts, which use the ValRange numbers. With
// an axis parameter setting the values would land on the wrong idents: UserVon, 2 here, is that
// setting's UserRange flag.
void RangeToConfig(const TYClass_ValueAxisParams& Axis, TY_Quarvo& C)
{
    C.SetPVBoolean(ValRange::UserRange, Axis.UserRange());
    C.SetPVReal(ValRange::UserVon, Axis.UserVon());
    C.SetPVReal(ValRange::UserBis, Axis.UserBis());
    C.SetPVByte(ValRange::Decimals, Axis.Decimals());
}
void RangeFromConfig(const TY_Quarvo& C, TYClass_ValueAxisParams& Axis)
{
    Axis.SetUserRange(C.GetPVBoolean(ValRange::UserRange));
    Axis.SetUserVon(C.GetPVReal(ValRange::UserVon));
    Axis.SetUserBis(C.GetPVReal(ValRange::UserBis));
    Axis.SetDecimals(C.GetPVByte(ValRange::Decimals));
}
// The axis parameter's range part (its formula and title go elsewhere).
void ParamRangeToConfig(const TYClass_ValueAxisParams& Axis, TY_Quarvo& C)
{
    C.SetPVByte(AxParam::Decimals, Axis.Decimals());
    C.SetPVBoolean(AxParam::UserRange, Axis.UserRange());
    C.SetPVReal(AxParam::UserVon, Axis.UserVon());
    C.SetPVReal(AxParam::UserBis, Axis.UserBis());
}
// Counterpart of ParamRangeToConfig. It leaves AxParam::Formula and AxisLabel alone because their
// target depends on the chart: time lines keep the formula in their series, XY charts in the axis'
// chart parameter.
void ParamRangeFromConfig(const TY_Quarvo& C, TYClass_ValueAxisParams& Axis)
{
    Axis.SetDecimals(C.GetPVByte(AxParam::Decimals));
    Axis.SetUserRange(C.GetPVBoolean(AxParam::UserRange));
    Axis.SetUserVon(C.GetPVReal(AxParam::UserVon));
    Axis.SetUserBis(C.GetPVReal(AxParam::UserBis));
}

// Does more than copy two values: it also switches the range to a relative start with rounding and
// an end at now. The setting carries just the kind and the number of the start, the latter as a
// byte, so at most 255.
void RelativeStartFromConfig(const TY_Quarvo& C, TYClass_YDTimeAxisRange& Range)
{
    Range.SetStartType(tiaxt_relativ);
    Range.SetStartRelativeType(TTimeRange(C.GetPVByte(RelStart::StartRelativeType)));
    Range.SetStartRelative(C.GetPVByte(RelStart::StartRelative));
    Range.SetStartRelativeRound(true);
    Range.SetEndType(tiaxt_now);
}
// Makes both ends absolute, whatever they were before. A range that ended at now has a fixed end
// date afterwards.
void AxisRangeFromConfig(const TY_Quarvo& C, TYClass_YDTimeAxisRange& Range)
{
    Range.SetStartType(tiaxt_absolut);
    Range.SetStartAbsolute(C.GetPVTDateTime(AxRange::StartAbsolute));
    Range.SetEndType(tiaxt_absolut);
    Range.SetEndAbsolute(C.GetPVTDateTime(AxRange::EndAbsolute));
}
void TimeScaleFromConfig(const TY_Quarvo& C, TYClass_YDTimeAxisScale& Scale)
{
    Scale.SetAnzahlHaupt(C.GetPVByte(TimeScale::MainTick));
    Scale.SetAnzahlTeil(C.GetPVByte(TimeScale::HelpTick));
}

// The wizard's time scale: automatic when TimeScale_Auto is set, else
// absolute.
TTisType WizardTimeScaleType(const TY_Quarvo& C)
{
    return C.GetPVBoolean(Wizard::TimeScale_Auto) ? tiaxt_auto : tiaxt_absolut;
}
// Both ends get the same type, and the two dates are stored even when the scale is automatic. With
// YScale_UserRange true, start 0, end 10 and step 2, the left axis gets UseAnzahlHaupt false,
// UserVon 0, UserBis 10 and StepValue 2.
void WizardFromConfig(const TY_Quarvo& C, TYClass_ValueAxisParams& Left, TYClass_YDTimeAxisRange& Range)
{
    const bool userRange = C.GetPVBoolean(Wizard::YScale_UserRange);
    Left.SetDecimals(2);
    Left.SetUseAnzahlHaupt(!userRange);
    // StepValue is a member written directly and is separate from the SetStep call in
    // QView_DoPropChange; both are fed from YScale_StepValue.
    Left.StepValue = C.GetPVReal(Wizard::YScale_StepValue);
    Left.SetUserRange(userRange);
    Left.SetUserVon(C.GetPVReal(Wizard::YScale_UserStart));
    Left.SetUserBis(C.GetPVReal(Wizard::YScale_UserEnd));
    const TTisType type = WizardTimeScaleType(C);
    Range.SetStartType(type);
    Range.SetEndType(type);
    Range.SetStartAbsolute(C.GetPVTDateTime(Wizard::TimeScale_UserStart));
    Range.SetEndAbsolute(C.GetPVTDateTime(Wizard::TimeScale_UserEnd));
}
// Passes on the axis' GesamtMin, GesamtMax and StepValue as they are at the moment of the call. A
// setting that does not implement the interface is skipped silently.
void TellWizardRange(TY_Quarvo& C, const TYClass_ValueAxisParams& Left)
{
    if (auto* range = dynamic_cast<IQuarvoQVCYScaleRange*>(&C))
        range->SetRuntimeYScaleRange(Left.GesamtMin, Left.GesamtMax, Left.StepValue);
}

}  // namespace

// Answers with this chart when the setting applies to its type and present state, else with null.
// The conditions tested here are not repeated in QView_PrepareConfigClass or QView_DoPropChange,
// so those two rely on this answer having been asked for first. A setting that no type branch
// decides goes on to the selector test at the end.
TY_Quarvo* TYClass_DrawGDChart::QView_IAmQVClassHandler(TY_Quarvo* Config)
{
    TYClass_YDChart* chart = YDChart();
    if (!Config || !chart) return nullptr;
    const TCTO_DiagrammTyp type = Type();
    if (type == gdtTimeLine) {
        TYClass_YDTimeLineChart* tl = chart->TimeLineChart();
        const TYClass_YDTimeAxisRange* range = tl->TimeAxis()->AxisRange();
        if (IsTimeLineAxisParam(Config) || Is(Config, QVC::TimeLineTimeAxisScale) ||
            Is(Config, QVC::TimeLineWizard))
            return this;
        // Neither end may be relative, while the relative setting below looks at the start alone.
        // A range with an absolute start and a relative end is therefore refused by both.
        if (Is(Config, QVC::TimeLineAxisRange))
            return range->StartType() != tiaxt_relativ && range->EndType() != tiaxt_relativ ? this : nullptr;
        if (Is(Config, QVC::TimeLineStartRelative))
            return range->StartType() == tiaxt_relativ ? this : nullptr;
        // The scale of a Y axis can be set only while that axis draws its ticks; left and right
        // are judged separately.
        if (Is(Config, QVC::TimeLineYAxisScaleLeft)) return tl->LeftYAxis()->DrawTicks() ? this : nullptr;
        if (Is(Config, QVC::TimeLineYAxisScaleRight)) return tl->RightYAxis()->DrawTicks() ? this : nullptr;
    }
    if (type == gdtXY) {
        // An XY categories chart takes only the Y range: its X axis is the
        // records' categories and its Y scale follows them (one rule says
        // so, another lets the Y scale through; the first wins).
        const bool categories = chart->IsXYCategoriesChart();
        if (Is(Config, QVC::XAxisParam) || Is(Config, QVC::YAxisParam) || Is(Config, QVC::XAxisScale) ||
            Is(Config, QVC::YAxisScale) || Is(Config, QVC::XAxisRange))
            return categories ? nullptr : this;
        if (Is(Config, QVC::YAxisRange)) return this;
    }
    // Of the axis settings, a Schoeller chart takes only those of its Y axis; others fall through
    // to the selector test.
    if (type == gdtSchoeller && (Is(Config, QVC::YAxisRange) || Is(Config, QVC::YAxisScale))) return this;
    // Reached for any chart type, including those without a branch above such as Piper, and it
    // depends on the selectors the chart's data selections hold right now.
    if (Is(Config, QVC::SelectionSelElement)) return QView_HasQVSelectors() ? this : nullptr;
    return nullptr;
}

// Fills the setting with the chart's present values and in most branches reads it straight back
// into the chart, so that both hold the same. No picture is rebuilt here. The result does not tell
// whether anything was filled: the wizard, XY and Schoeller branches fill the setting and still
// return false.
bool TYClass_DrawGDChart::QView_PrepareConfigClass(TY_Quarvo* Config)
{
    TYClass_YDChart* chart = YDChart();
    if (!Config || !chart) return false;
    const TCTO_DiagrammTyp type = Type();
    if (type == gdtTimeLine) {
        TYClass_YDTimeLineChart* tl = chart->TimeLineChart();
        TYClass_YDTimeAxisRange* range = tl->TimeAxis()->AxisRange();
        TYClass_YDTimeLineSeries* series = YDChartParams()->TimeLineDrawSeries()->Series();
        if (Is(Config, QVC::TimeLineStartRelative)) {
            Config->SetPVByte(RelStart::StartRelativeType, quint8(range->StartRelativeType()));
            Config->SetPVByte(RelStart::StartRelative, range->StartRelative());
            // Reading back is not neutral: it sets the relative start, the rounding and the end at
            // now. On a range with an absolute start it would change the mode, which the handler's
            // StartType test prevents.
            RelativeStartFromConfig(*Config, *range);
            return true;
        }
        if (Is(Config, QVC::TimeLineAxisRange)) {
            Config->SetPVTDateTime(AxRange::StartAbsolute, range->StartAbsolute());
            Config->SetPVTDateTime(AxRange::EndAbsolute, range->EndAbsolute());
            // A range whose ends were automatic or at now becomes absolute at this point, with the
            // dates just copied into the setting.
            AxisRangeFromConfig(*Config, *range);
            return true;
        }
        if (Is(Config, QVC::TimeLineTimeAxisScale)) {
            TYClass_YDTimeAxisScale* scale = tl->TimeAxis()->AxisScale();
            Config->SetPVByte(TimeScale::MainTick, scale->AnzahlHaupt());
            Config->SetPVByte(TimeScale::HelpTick, scale->AnzahlTeil());
            TimeScaleFromConfig(*Config, *scale);
            return true;
        }
        if (IsTimeLineAxisParam(Config)) {
            const bool left = Is(Config, QVC::TimeLineLeftAxisParam);
            TYClass_YDTimeLineYAxis* axis = left ? tl->LeftYAxis() : tl->RightYAxis();
            // The formula belongs to the series drawn on that side, not to the axis, so it is
            // looked up through the series collection.
            const QString formula = series->FindFormula(left ? tlca_aLeft : tlca_aRight);
            // An axis without a series formula leaves the setting as it is.
            if (!formula.isEmpty()) {
                // This branch only fills the setting. Nothing is read back, so the series'
                // formulas and the axis title stay untouched until QView_DoPropChange.
                Config->SetPVString(AxParam::Formula, formula);
                ParamRangeToConfig(*axis->AxisParams(), *Config);
                Config->SetPVString(AxParam::AxisLabel, axis->Title());
                return true;
            }
        }
        if (Is(Config, QVC::TimeLineYAxisScaleLeft) || Is(Config, QVC::TimeLineYAxisScaleRight)) {
            TYClass_ValueAxisParams* axis = Is(Config, QVC::TimeLineYAxisScaleLeft)
                                                ? tl->LeftYAxis()->AxisParams()
                                                : tl->RightYAxis()->AxisParams();
            ScaleToConfig(*axis, *Config);
            ScaleFromConfig(*Config, *axis);
            return true;
        }
        if (Is(Config, QVC::TimeLineWizard)) {
            TYClass_ValueAxisParams* left = tl->LeftYAxis()->AxisParams();
            // The wizard starts with the automatic time scale whatever types the range has. The
            // range's own dates are still handed over below and count once the user turns the
            // automatic scale off.
            Config->SetPVBoolean(Wizard::TimeScale_Auto, true);
            Config->SetPVBoolean(Wizard::YScale_UserRange, left->UserRange());
            Config->SetPVReal(Wizard::YScale_StepValue, left->StepValue);
            Config->SetPVReal(Wizard::YScale_UserStart, left->UserVon());
            Config->SetPVReal(Wizard::YScale_UserEnd, left->UserBis());
            TellWizardRange(*Config, *left);
            Config->SetPVTDateTime(Wizard::TimeScale_UserStart, range->StartAbsolute());
            Config->SetPVTDateTime(Wizard::TimeScale_UserEnd, range->EndAbsolute());
            // The series is found by its type and its exact caption. Without one, the symbol,
            // break and fixed-line properties keep the values the setting already had.
            if (TYClass_YDTimeLineSerie* measured =
                    series->GetSerieByTypeAndCaption(gdtlsData, MeasuredSeriesCaption())) {
                const TYClass_YDTimeLineGraphic* graphic = measured->Graphic();
                Config->SetPVBoolean(Wizard::ShowSymbols, graphic->DrawSymbols());
                Config->SetPVBoolean(Wizard::BreakCurve, graphic->BreakCurve());
                Config->SetPVWord32(Wizard::BreakValue, graphic->BreakCurveValue());
                Config->SetPVByte(Wizard::BreakTime, quint8(graphic->BreakCurveTime()));
                // The fixed lines belong to the measured series and are found by legend text; a
                // missing line leaves its property as it is.
                if (const TYClass_YDTimeLineSpecial* line =
                        measured->GetFixedLineByLegendText(GroundLevelCaption()))
                    Config->SetPVBoolean(Wizard::ShowGelaendehoehe, line->ShowLine());
                if (const TYClass_YDTimeLineSpecial* line =
                        measured->GetFixedLineByLegendText(MaximumCaption()))
                    Config->SetPVBoolean(Wizard::ShowMaximum, line->ShowLine());
            }
            // The wizard works on its own copy of the series, which QView_DoPropChange assigns
            // back to the chart. A setting without that child is passed over.
            if (TY_Quarvo* copy = Config->GetChild(Wizard::Series)) copy->AssignClass(series);
        }
        // Reached by the wizard, by an axis parameter whose side has no formula and by settings
        // that match nothing above.
        return false;
    }
    if (type == gdtXY) {
        TYClass_YDChartXY* xy = chart->XYChart();
        // False stands for the Y axis but also for an unrelated setting. That does no harm, as
        // none of the branches below matches such a setting.
        const bool x =
            Is(Config, QVC::XAxisParam) || Is(Config, QVC::XAxisScale) || Is(Config, QVC::XAxisRange);
        TYClass_YDChartAxis* axis = x ? xy->XAxis() : xy->YAxis();
        if (Is(Config, QVC::XAxisParam) || Is(Config, QVC::YAxisParam)) {
            // Writing to the setting must come before reading from it. In the opposite order the
            // setting's old contents would replace the axis' formula, range and title.
            Config->SetPVString(AxParam::Formula, axis->GetChartParameter()->Formula());
            ParamRangeToConfig(*axis->GetAxisParams(), *Config);
            Config->SetPVString(AxParam::AxisLabel, axis->GetChartParameter()->GetTitle());
            axis->GetChartParameter()->SetFormula(Config->GetPVString(AxParam::Formula));
            ParamRangeFromConfig(*Config, *axis->GetAxisParams());
            axis->GetChartParameter()->SetTitle(Config->GetPVString(AxParam::AxisLabel));
        } else if (Is(Config, QVC::XAxisScale) || Is(Config, QVC::YAxisScale)) {
            ScaleToConfig(*axis->GetAxisParams(), *Config);
            ScaleFromConfig(*Config, *axis->GetAxisParams());
        } else if (Is(Config, QVC::XAxisRange) || Is(Config, QVC::YAxisRange)) {
            RangeToConfig(*axis->GetAxisParams(), *Config);
            RangeFromConfig(*Config, *axis->GetAxisParams());
        }
        return false;
    }
    if (type == gdtSchoeller) {
        TYClass_ValueAxisParams* y = chart->SchoellerChart()->GetValueAxisParamsY();
        if (Is(Config, QVC::YAxisScale)) {
            ScaleToConfig(*y, *Config);
            ScaleFromConfig(*Config, *y);
        } else if (Is(Config, QVC::YAxisRange)) {
            RangeToConfig(*y, *Config);
            RangeFromConfig(*Config, *y);
        }
    }
    return false;
}

// Applies one changed setting to the chart and then rebuilds its pictures once. The chart type
// picks the branch and the setting's class the step in it; without a setting or a chart nothing
// happens.
void TYClass_DrawGDChart::QView_DoPropChange(TY_Quarvo* Config)
{
    TYClass_YDChart* chart = YDChart();
    if (!Config || !chart) return;
    const TCTO_DiagrammTyp type = Type();
    bool applied = false;
    if (type == gdtTimeLine) {
        TYClass_YDTimeLineChart* tl = chart->TimeLineChart();
        TYClass_YDTimeAxisRange* range = tl->TimeAxis()->AxisRange();
        TYClass_YDTimeLineSeries* series = YDChartParams()->TimeLineDrawSeries()->Series();
        TYClass_ValueAxisParams* left = tl->LeftYAxis()->AxisParams();
        // Assumed true and cleared in the final else, so a setting that matches no branch causes
        // no rebuild. A new branch needs no extra line for this.
        applied = true;
        if (Is(Config, QVC::TimeLineStartRelative)) {
            RelativeStartFromConfig(*Config, *range);
        } else if (Is(Config, QVC::TimeLineAxisRange)) {
            AxisRangeFromConfig(*Config, *range);
        } else if (Is(Config, QVC::TimeLineTimeAxisScale)) {
            TimeScaleFromConfig(*Config, *tl->TimeAxis()->AxisScale());
        } else if (IsTimeLineAxisParam(Config)) {
            const bool isLeft = Is(Config, QVC::TimeLineLeftAxisParam);
            TYClass_YDTimeLineYAxis* axis = isLeft ? tl->LeftYAxis() : tl->RightYAxis();
            // Mirrors FindFormula in QView_PrepareConfigClass: the formula goes to the series on
            // that side, while range and title go to the axis.
            series->SetFormula(isLeft ? tlca_aLeft : tlca_aRight, Config->GetPVString(AxParam::Formula));
            ParamRangeFromConfig(*Config, *axis->AxisParams());
            axis->SetTitle(Config->GetPVString(AxParam::AxisLabel));
        } else if (Is(Config, QVC::TimeLineYAxisScaleLeft)) {
            ScaleFromConfig(*Config, *left);
        } else if (Is(Config, QVC::TimeLineYAxisScaleRight)) {
            ScaleFromConfig(*Config, *tl->RightYAxis()->AxisParams());
        } else if (Is(Config, QVC::TimeLineWizard)) {
            // The series must be assigned first. The symbol, break and fixed-line values that
            // follow are laid over the assigned series and would be overwritten if the copy came
            // later. The class check keeps a child of another kind from being assigned.
            if (const TY_Quarvo* copy = Config->GetChild(Wizard::Series);
                copy && copy->IsClassType(TYClass_YDTimeLineSeries::QClass))
                series->AssignClass(copy);
            // Set through the whole collection, whereas the preparation reads the value from the
            // measured series alone.
            series->ShowSymbols(Config->GetPVBoolean(Wizard::ShowSymbols));
            const bool userRange = Config->GetPVBoolean(Wizard::YScale_UserRange);
            left->SetDecimals(2);
            // With a user range the step rules and the main tick count is switched off; without
            // one it is the other way round.
            left->SetUseAnzahlHaupt(!userRange);
            left->SetUserRange(userRange);
            left->SetStep(Config->GetPVReal(Wizard::YScale_StepValue));
            left->SetUserVon(Config->GetPVReal(Wizard::YScale_UserStart));
            left->SetUserBis(Config->GetPVReal(Wizard::YScale_UserEnd));
            series->BreakCurves(Config->GetPVBoolean(Wizard::BreakCurve),
                                Config->GetPVWord32(Wizard::BreakValue),
                                TTimeRange(Config->GetPVByte(Wizard::BreakTime)));
            // Looked up only after the series were assigned, so that the pointer belongs to the
            // collection as it now stands. Lines that do not exist are not created.
            if (TYClass_YDTimeLineSerie* measured =
                    series->GetSerieByTypeAndCaption(gdtlsData, MeasuredSeriesCaption())) {
                if (TYClass_YDTimeLineSpecial* line =
                        measured->GetFixedLineByLegendText(GroundLevelCaption()))
                    line->SetShowLine(Config->GetPVBoolean(Wizard::ShowGelaendehoehe));
                if (TYClass_YDTimeLineSpecial* line = measured->GetFixedLineByLegendText(MaximumCaption()))
                    line->SetShowLine(Config->GetPVBoolean(Wizard::ShowMaximum));
            }
            // Sets the time range and StepValue, which the steps above leave out, and repeats the
            // left axis' range with the same values.
            WizardFromConfig(*Config, *left, *range);
            CreateElementPicturesCalcDrawDC();
            // Comes after the rebuild so that the wizard receives the axis' run-time range as it
            // stands then, not the one from before the change.
            TellWizardRange(*Config, *left);
            // The pictures are already rebuilt, so leaving here avoids a second rebuild at the end
            // of the method.
            return;
        } else {
            applied = false;
        }
    } else if (type == gdtXY) {
        TYClass_YDChartXY* xy = chart->XYChart();
        const bool x =
            Is(Config, QVC::XAxisParam) || Is(Config, QVC::XAxisScale) || Is(Config, QVC::XAxisRange);
        // As in the preparation, an unrelated setting also picks the Y axis here, but it ends in
        // the last else and changes nothing.
        TYClass_YDChartAxis* axis = x ? xy->XAxis() : xy->YAxis();
        applied = true;
        if (Is(Config, QVC::XAxisParam) || Is(Config, QVC::YAxisParam)) {
            axis->GetChartParameter()->SetFormula(Config->GetPVString(AxParam::Formula));
            ParamRangeFromConfig(*Config, *axis->GetAxisParams());
            axis->GetChartParameter()->SetTitle(Config->GetPVString(AxParam::AxisLabel));
        } else if (Is(Config, QVC::XAxisScale) || Is(Config, QVC::YAxisScale)) {
            ScaleFromConfig(*Config, *axis->GetAxisParams());
        } else if (Is(Config, QVC::XAxisRange) || Is(Config, QVC::YAxisRange)) {
            RangeFromConfig(*Config, *axis->GetAxisParams());
        } else {
            applied = false;
        }
    } else if (type == gdtSchoeller) {
        TYClass_ValueAxisParams* y = chart->SchoellerChart()->GetValueAxisParamsY();
        applied = true;
        if (Is(Config, QVC::YAxisScale))
            ScaleFromConfig(*Config, *y);
        else if (Is(Config, QVC::YAxisRange))
            RangeFromConfig(*Config, *y);
        else
            applied = false;
    }
    // The single rebuild for the branches other than the wizard, made after the values are in
    // place.
    if (applied) CreateElementPicturesCalcDrawDC();
}

namespace {

// The pre-selection of the single charts' or of the rose chart's data
// source; null for the other kinds.
TYClass_PreSelection* OwnPreSelection(const TYClass_DrawGDChart& Chart)
{
    TYClass_YDChart* chart = Chart.YDChart();
    if (!chart) return nullptr;
    if (Chart.Type() == gdtSingleCharts) return chart->SingleCharts()->GetYDChartDataSource()->PreSelection();
    if (Chart.Type() == gdtRose) {
        // A rose chart object of another class gives null, which the callers treat as having no
        // selectors.
        auto* rose = dynamic_cast<TYClass_YDChartRose*>(chart->RoseChart());
        return rose ? rose->DataSource()->PreSelection() : nullptr;
    }
    return nullptr;
}

}  // namespace

// Runs the full collection and drops the names, so its answer cannot differ from that of the
// listing methods.
bool TYClass_DrawGDChart::QView_HasQVSelectors() const
{
    QStringList names;
    return QView_HasQVSelectors(names);
}

// The one place where the quick view's selectors are gathered; both QView_HasQVSelectors overloads
// end up here. Time lines ask their own series, single and rose charts the pre-selection of their
// data source, and the other types the draw series.
bool TYClass_DrawGDChart::QView_AddQVSelectors(TQuarvoTextList& List) const
{
    TYClass_YDChart* chart = YDChart();
    if (!chart) return false;
    QList<QPair<QString, TYClass_Selector*>> selectors;
    bool has = false;
    if (Type() == gdtTimeLine)
        has = YDChartParams()->TimeLineDrawSeries()->Series()->HasQVSelectors(&selectors);
    else if (Type() == gdtSingleCharts || Type() == gdtRose) {
        TYClass_PreSelection* pre = OwnPreSelection(*this);
        has = pre && pre->HasQVSelectors(&selectors);
    } else
        has = YDChartParams()->DrawSeries()->Series()->HasQVSelectors(&selectors);
    // Entries are appended and the list is not cleared, so a caller can gather from several
    // elements. Each entry carries the selector pointer itself next to its name.
    for (const auto& selector : std::as_const(selectors))
        List.append({selector.first, selector.second});
    return has;
}

// Keeps just the texts of the gathered entries, appended to what the list already holds.
bool TYClass_DrawGDChart::QView_HasQVSelectors(QStringList& List) const
{
    TQuarvoTextList items;
    const bool has = QView_AddQVSelectors(items);
    for (const TQuarvoTextItem& item : std::as_const(items))
        List << item.Text;
    return has;
}

// Passes a new parameter value on to the place where the named selector lives. Unlike
// QView_DoPropChange it rebuilds no pictures; the result tells the caller whether a recalculation
// is due.
bool TYClass_DrawGDChart::QView_SelectorParamChange(const QString& SelectorName, const QString& Param)
{
    TYClass_YDChart* chart = YDChart();
    if (!chart) return false;
    // A selector the chart no longer has (its series deleted) changes
    // nothing: the answer false keeps the quick view from recalculating.
    if (Type() == gdtTimeLine)
        return YDChartParams()->TimeLineDrawSeries()->Series()->HasChangedQVSelectors(SelectorName, Param);
    if (Type() == gdtSingleCharts) {
        TYClass_PreSelection* pre = OwnPreSelection(*this);
        // Without a pre-selection there is nothing to change, so the answer is false.
        return pre && pre->HasChangedQVSelectors(SelectorName, Param);
    }
    return YDChartParams()->DrawSeries()->Series()->HasChangedQVSelectors(SelectorName, Param);
}
