// The arithmetic of a value axis: total range, drawn range with step and
// tick counters, normalisation and back, category and stacked-percent
// scales; the names and frames it shows by its owner; the angle of a value.
#include "graphics/logs/TYClass_ValueAxisParams.h"

#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/helpers/Ext_math_Statistics.h"
#include "graphics/basic/TYClass_PolyPoints.h"
#include "graphics/logs/GraphicsLogsTestFixture_test.h"
#include "graphics/logs/TYClass_AngleParam.h"
#include "graphics/logs/TYClass_DataSeq.h"
#include "graphics/logs/TYClass_DataSeqAxes.h"

#include <cmath>
#include <limits>

namespace {

// Stand-ins for the chart classes that own axes, under their class IDs:
// each holds value-axis parameters at idents 1 and 3 and an angle parameter
// at ident 2.
#define AXIS_OWNER(Name)                                                                                     \
    class Name : public TY_Quarvo {                                                                          \
        QUARVO_CLASS(Name, TY_Quarvo)                                                                        \
    public:                                                                                                  \
        void InitProperties() override                                                                       \
        {                                                                                                    \
            inherited::InitProperties();                                                                     \
            InitQuarvoClass<TYClass_ValueAxisParams>(1);                                                     \
            InitQuarvoClass<TYClass_AngleParam>(2);                                                          \
            InitQuarvoClass<TYClass_ValueAxisParams>(3);                                                     \
        }                                                                                                    \
        TYClass_ValueAxisParams* Axis(quint8 Ident) const                                                    \
        {                                                                                                    \
            return QuarvoCast<TYClass_ValueAxisParams>(GetChild(Ident));                                     \
        }                                                                                                    \
        TYClass_AngleParam* AngleParam() const { return QuarvoCast<TYClass_AngleParam>(GetChild(2)); }       \
    };

// The owner types have identical bodies. Only the class ID registered for each one and the child
// ident tell an axis what kind of chart it lies in, so each ID needs a type of its own.
AXIS_OWNER(TYTestAxis_Schoeller)
AXIS_OWNER(TYTestAxis_TimeLineYAxis)
AXIS_OWNER(TYTestAxis_TimeLineChart)
AXIS_OWNER(TYTestAxis_HistogramX)
AXIS_OWNER(TYTestAxis_BoxPlotY)
AXIS_OWNER(TYTestAxis_CircleChart)
AXIS_OWNER(TYTestAxis_ChartAxis)

QUARVO_CLASS_IMPL(TYTestAxis_Schoeller)
QUARVO_CLASS_IMPL(TYTestAxis_TimeLineYAxis)
QUARVO_CLASS_IMPL(TYTestAxis_TimeLineChart)
QUARVO_CLASS_IMPL(TYTestAxis_HistogramX)
QUARVO_CLASS_IMPL(TYTestAxis_BoxPlotY)
QUARVO_CLASS_IMPL(TYTestAxis_CircleChart)
QUARVO_CLASS_IMPL(TYTestAxis_ChartAxis)
#undef AXIS_OWNER

class ValueAxis : public GraphicsLogsTest {
protected:
    // GoogleTest builds a new fixture for each test, so settings made on Axis in one test never
    // reach the next. Within a test they persist from one table row to the next.
    ValueAxis()
    {
        RegisterQuarvoClass<TYTestAxis_Schoeller>(901);
        RegisterQuarvoClass<TYTestAxis_TimeLineYAxis>(385);
        // 383 is the ID that IsOnTimeLineChart looks for among the ancestors. With another number
        // the range options node would not appear under this owner.
        RegisterQuarvoClass<TYTestAxis_TimeLineChart>(383);
        RegisterQuarvoClass<TYTestAxis_HistogramX>(1417);
        RegisterQuarvoClass<TYTestAxis_BoxPlotY>(1427);
        RegisterQuarvoClass<TYTestAxis_CircleChart>(1152);
        RegisterQuarvoClass<TYTestAxis_ChartAxis>(349);
        // This axis is a root without an owner, so names, image and frame that depend on an
        // ancestor take their general form here.
        Axis = TY_Quarvo::CreateRoot<TYClass_ValueAxisParams>();
    }
    // The axis after the usual pass of a series: its values' range, the
    // check, the drawn range.
    void Draw(double Min, double Max)
    {
        // The reset has to come first, because without Force the total range only grows. After a
        // pass over 0 to 1000, a pass over 0 to 20 would otherwise still end at 1000.
        Axis->ResetGesamtMinMax();
        Axis->SetGesamtMinMax(false, Min, Max);
        // The check must run between collecting the values and drawing. It replaces the unset pair
        // 1.7e38 and -1.7e38, which CalculateDrawing would otherwise take as the total range.
        Axis->CheckGesamtMinMax();
        Axis->CalculateDrawing();
    }
    QuarvoPtr<TYClass_ValueAxisParams> Axis;
};

// Covers the total range alone, before margins, steps or user bounds play a part. The parts after
// the table build on the state the earlier ones leave, so their order matters.
TEST_F(ValueAxis, TotalRangeIsWidenedOrRepairedBeforeDrawing)
{
    struct Case {
        const char* Name;
        std::vector<double> Values;  // each sent as its own series
        bool UseAnzahlHaupt;
        double Min, Max;
    };
    // The lower margin is a tenth of the value, the upper one a tenth of the bound already
    // lowered: 5 - 0.5 = 4.5, then 5 + 0.45 = 5.45. For -5 that gives -5.5 and -5 + 0.55 = -4.45.
    // A tenth of 0 is 0, so a range of zeros stays empty here and is dealt with only when drawn.
    const Case cases[] = {
        {"one value 5", {5, 5, 5}, false, 4.5, 5.45}, {"one value -5", {-5}, false, -5.5, -4.45},
        {"all 0 stay empty", {0, 0}, true, 0, 0},     {"never set, main steps", {}, true, 0, 1},
        {"never set, Step 10", {}, false, 0, 100},    {"a real range stays", {3.2, 97, 40}, false, 3.2, 97},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Matters only for a range never set: main steps give 0 to 1, otherwise ten steps of the
        // stored Step are taken, 10 * 10 = 100.
        Axis->SetUseAnzahlHaupt(c.UseAnzahlHaupt);
        Axis->ResetGesamtMinMax();
        // Minimum and maximum of each call are the same number, so the range grows by union over
        // the calls. For an empty list the loop does not run and the bounds stay unset.
        for (double v : c.Values)
            Axis->SetGesamtMinMax(false, v, v);
        Axis->CheckGesamtMinMax();
        EXPECT_DOUBLE_EQ(Axis->GesamtMin, c.Min);
        EXPECT_DOUBLE_EQ(Axis->GesamtMax, c.Max);
    }

    // A user range or a minimum range leaves a single value alone.
    Axis->SetUseAnzahlHaupt(false);
    Axis->ExtValueAxisRange()->SetUseMinRange(true);
    Axis->ResetGesamtMinMax();
    Axis->SetGesamtMinMax(false, 5, 5);
    Axis->CheckGesamtMinMax();
    EXPECT_EQ(Axis->GesamtMin, 5);
    EXPECT_EQ(Axis->GesamtMax, 5);

    // Force replaces; aligning limits to the bounds and fills unset ends.
    Axis->SetGesamtMinMax(true, 20, 10);
    // Force stores both numbers as they come. A minimum above the maximum is neither swapped nor
    // refused, so the caller answers for the order.
    EXPECT_EQ(Axis->GesamtMin, 20);
    EXPECT_EQ(Axis->GesamtMax, 10);
    Axis->SetGesamtMinMax(true, -50, 500);
    Axis->AlignGesamtMinMax(0, 100);
    EXPECT_EQ(Axis->GesamtMin, 0);
    EXPECT_EQ(Axis->GesamtMax, 100);
    Axis->ResetGesamtMinMax();
    // Plain clamping of the unset pair would turn it round: 1.7e38 becomes 8 and -1.7e38 becomes
    // 2. The expected 2 to 8 holds only if each unset bound takes the limit of its own side.
    Axis->AlignGesamtMinMax(2, 8);
    EXPECT_EQ(Axis->GesamtMin, 2);
    EXPECT_EQ(Axis->GesamtMax, 8);
}

// Each row runs the full pass of Draw and follows one range through margin, rounding to whole
// steps and the tick counters.
TEST_F(ValueAxis, DrawnRangeStepAndTickCounters)
{
    struct Case {
        const char* Name;
        double Min, Max;
        double Step;
        bool UseAnzahlHaupt;
        quint8 AnzahlHaupt;
        // The margin in percent of the span, added at both ends of an automatic range: 5 % of 97 -
        // 3.2 = 93.8 is 4.69. With 0 the ends are only rounded outwards to whole steps, 3.2 to 0
        // and 97 to 100.
        quint8 RoundPercent;
        bool UserRange;
        double Start, End, StepValue;
        // Without main steps the counters are the bounds in units of the step: 0 / 10 = 0 and 110
        // / 10 = 11, or 1 and 5 for the user range 10 to 50. With main steps they run from 0 to
        // AnzahlHaupt + 1 wherever the axis starts, so 2 main steps give 0 to 3 and 4 give 0 to 5.
        qint32 First, Last;
    };
    // In the row with the negative step the first counter, 1, lies above the last, -9, so a loop
    // counting up from first to last makes no pass. In the last row the step comes from the user
    // bounds, (50 - 10) / 4 = 10, and not from the values 0 to 1.
    const Case cases[] = {
        // m = 4.69; 3.2 - m would be negative, all values are not: 0.
        {"3.2 to 97 by 10", 3.2, 97, 10, false, 2, 5, false, 0, 110, 10, 0, 11},
        {"mirror image below 0", -97, -3.2, 10, false, 2, 5, false, -110, 0, 10, -11, 0},
        {"no margin", 3.2, 97, 10, false, 2, 0, false, 0, 100, 10, 0, 10},
        {"user range", 3.2, 97, 10, false, 2, 5, true, 10, 50, 10, 1, 5},
        {"negative step: no rounding, no ticks", 3.2, 97, -10, false, 2, 5, false, 3.2, 97, -10, 1, -9},
        // A span of 0 is drawn as 0 to 1, not widened or rounded.
        {"all 0 with main steps", 0, 0, 10, true, 2, 5, false, 0, 1, 0.5, 0, 3},
        // Start 0 (cut), end 101.69; two steps of 100 cover it.
        {"two main steps", 3.2, 97, 10, true, 2, 5, false, 0, 200, 100, 0, 3},
        {"main steps, user range", 0, 1, 10, true, 4, 5, true, 10, 50, 10, 0, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Axis->SetStep(c.Step);
        Axis->SetUseAnzahlHaupt(c.UseAnzahlHaupt);
        Axis->SetAnzahlHaupt(c.AnzahlHaupt);
        Axis->SetRoundPercent(c.RoundPercent);
        Axis->SetUserRange(c.UserRange);
        // The user bounds are set for each row, also where UserRange is off. Those rows show that
        // stored bounds have no effect until the switch is on.
        Axis->SetUserVon(10);
        Axis->SetUserBis(50);
        Draw(c.Min, c.Max);
        EXPECT_NEAR(Axis->StartValue, c.Start, 1e-9);
        EXPECT_NEAR(Axis->EndValue, c.End, 1e-9);
        EXPECT_NEAR(Axis->StepValue, c.StepValue, 1e-9);
        EXPECT_EQ(Axis->StartCounter, c.First);
        EXPECT_EQ(Axis->EndCounter, c.Last);
    }
}

TEST_F(ValueAxis, RangeOptionsAndTooManyStepsChangeTheDrawnRange)
{
    // An automatic 0 to 1000 with Step 1 would give 1000 steps: it is drawn
    // by 10, and the stored step stays the user's.
    Axis->SetStep(1);
    // 1000 steps are more than 99, so the step becomes a hundredth of the range, 1000 / 100 = 10.
    // The margin of 5 % then moves the end to 1050, which is why the last counter is 105 and not
    // 100.
    Draw(0, 1000);
    EXPECT_EQ(Axis->StepValue, 10);
    EXPECT_EQ(Axis->EffectiveStep(), 10);
    EXPECT_EQ(Axis->Step(), 1);
    EXPECT_EQ(Axis->EndCounter, 105);
    // A small range afterwards is drawn by the user's step again.
    Draw(0, 20);
    // 20 units by 1 stay below the limit of 99 steps. The effective step is found anew from the
    // stored one in each pass, so the 10 of the pass before leaves no trace.
    EXPECT_EQ(Axis->StepValue, 1);

    // A minimum range of 100 around 10 to 20 is shifted to start at 0; the
    // range counts as extended, so no margin is added.
    Axis->SetStep(10);
    Axis->ExtValueAxisRange()->SetUseMinRange(true);
    // A span of 100 centred on 15 would run from -35 to 65. Shifted up by 35 it starts at 0 and
    // ends at 100, so data without negative values get no negative axis.
    Draw(10, 20);
    EXPECT_EQ(Axis->StartValue, 0);
    EXPECT_EQ(Axis->EndValue, 100);
    // The minimum range must be off again before the macro bounds are tried, since both widen or
    // move the same drawn range.
    Axis->ExtValueAxisRange()->SetUseMinRange(false);

    // Macro bounds: an absolute lower one and an upper one that only limits.
    TYClass_ExtValueAxisRange* ext = Axis->ExtValueAxisRange();
    // RangeData switches the macro bounds on as a whole. Each bound also needs its own OK flag,
    // and the test fills values and flags by hand in place of the chart element.
    ext->SetRangeData(true);
    ext->SetUpperRangeDataType(trdt_MacroMax);
    ext->UpperRange = 80;
    ext->UpperRangeOK = true;
    ext->LowerRange = 20;
    ext->LowerRangeOK = true;
    // The upper macro limits because 80 lies below the data end 97, and the lower one replaces 3.2
    // by 20. Both are whole steps of 10, hence the counters 2 and 8.
    Draw(3.2, 97);
    EXPECT_EQ(Axis->StartValue, 20);
    EXPECT_EQ(Axis->EndValue, 80);
    EXPECT_EQ(Axis->StartCounter, 2);
    EXPECT_EQ(Axis->EndCounter, 8);
    ext->UpperRange = 500;  // above the data: no limit
    Draw(3.2, 97);
    EXPECT_EQ(Axis->EndValue, 100) << "extended: no margin, the data end rounded up to a step";

    // Reset bounds are not applied until they are evaluated again.
    ext->ResetRangeValues();
    // Clearing the flags is what disables the bounds. The value 0 alone would not do, as 0 is a
    // valid bound too.
    EXPECT_FALSE(ext->UpperRangeOK);
    EXPECT_FALSE(ext->LowerRangeOK);
    EXPECT_EQ(ext->UpperRange, 0);
    // RangeData is still on here. With both flags off the axis counts as not extended, so the
    // margin returns and the end is 110 again instead of 100.
    Draw(3.2, 97);
    EXPECT_EQ(Axis->StartValue, 0);
    EXPECT_EQ(Axis->EndValue, 110);
}

// CalcGraphicParams is called directly for the factor, the step and the width. It leaves its
// results in run-time fields, which later normalisation reads.
TEST_F(ValueAxis, GraphicParamsLogFactorAndWidth)
{
    struct Case {
        const char* Name;
        bool UseAnzahlHaupt;
        quint8 AnzahlHaupt;
        double Step;
        double LogMulti;
    };
    // On a logarithmic axis the step acts as an exponent. Without main steps LogMulti is 10^(Step
    // - 1) in these rows, so Step 3 gives 100. With main steps it is 10^(AnzahlHaupt - 2), so 4
    // gives 100 and 2 gives 1, whatever Step holds.
    const Case cases[] = {
        {"Step 3", false, 2, 3, 100},      {"Step 1", false, 2, 1, 1},      {"Step 2", false, 2, 2, 10},
        {"4 main steps", true, 4, 1, 100}, {"2 main steps", true, 2, 7, 1},
    };
    Axis->SetLogScale(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Axis->SetUseAnzahlHaupt(c.UseAnzahlHaupt);
        Axis->SetAnzahlHaupt(c.AnzahlHaupt);
        Axis->SetStep(c.Step);
        Axis->CalcGraphicParams(0.01, 50);
        EXPECT_EQ(Axis->LogMulti, c.LogMulti);
        // -1 is the field's initial value and means that no width follows from the settings, as no
        // step length is given yet.
        EXPECT_EQ(Axis->ActGraphicWide, -1);
    }
    // With LogMulti 100 a value of 0.01 lies in decade 0.
    Axis->SetUseAnzahlHaupt(false);
    Axis->SetStep(3);
    // Counters on a logarithmic axis are decades of the value times LogMulti: 0.01 * 100 = 1 lies
    // in decade 0, and 50 * 100 = 5000 has the logarithm 3.7, cut to 3.
    Draw(0.01, 50);
    EXPECT_EQ(Axis->StartCounter, 0);
    EXPECT_EQ(Axis->EndCounter, 3);
    EXPECT_EQ(Axis->StartValue, 0.01) << "no widening on a logarithmic axis";
    EXPECT_EQ(Axis->NormiereWert(0.01, Axis->GetOutHorScale(1, 0.01, 50)), 0);

    // Step 0 and AnzahlHaupt 0 are used as 1; the stored values stay.
    Axis->SetLogScale(false);
    Axis->SetStep(0);
    Axis->SetAnzahlHaupt(0);
    Axis->CalcGraphicParams(0, 50);
    EXPECT_EQ(Axis->EffectiveStep(), 1);
    EXPECT_EQ(Axis->EffectiveAnzahlHaupt(), 1);
    EXPECT_EQ(Axis->Step(), 0);
    // Only the effective values are raised to 1. Writing the 1 back would alter the document
    // merely by showing the axis.
    EXPECT_EQ(Axis->AnzahlHaupt(), 0);

    // A span that is no finite number never becomes the step.
    Axis->SetStep(10);
    Axis->CalcGraphicParams(std::numeric_limits<double>::quiet_NaN(), 5);
    EXPECT_EQ(Axis->EffectiveStep(), 10);
    // The span is infinite here, so it would count as more than 99 steps, and its hundredth would
    // be infinite as well. The stored 10 is kept instead.
    Axis->CalcGraphicParams(-std::numeric_limits<double>::infinity(),
                            std::numeric_limits<double>::infinity());
    EXPECT_EQ(Axis->EffectiveStep(), 10);

    // A given step length: the axis takes as many of them as steps it shows.
    Axis->SetStep(10);
    Axis->SetUserAbstCMM(100);
    Axis->SetUserRange(true);
    Axis->SetUserVon(0);
    Axis->SetUserBis(50);
    // The arguments 0 and 1 play no part while the user range is on: 0 to 50 by 10 makes 5 steps
    // of length 100, hence 500.
    Axis->CalcGraphicParams(0, 1);
    EXPECT_EQ(Axis->ActGraphicWide, 500);
    Axis->SetLogScale(true);
    Axis->SetStep(1);
    Axis->SetUserVon(1);
    Axis->SetUserBis(1000);
    // On a logarithmic axis the decades are counted instead of the steps: 1 to 1000 are 3 of them,
    // so the width is 300.
    Axis->CalcGraphicParams(0, 1);
    EXPECT_EQ(Axis->ActGraphicWide, 300);
    Axis->SetUserRange(false);
    // With the user range off the arguments count again, and 1 to 100 are 2 decades, so the width
    // is 200.
    Axis->CalcGraphicParams(1, 100);
    EXPECT_EQ(Axis->ActGraphicWide, 200);
}

// CalcAnzahlHauptStep answers in two places, the step through its reference parameter and the
// exponent in RoundToRange. Both are checked, for usable and for unusable ranges.
TEST_F(ValueAxis, StepFromMainStepsAndItsFailures)
{
    struct Case {
        const char* Name;
        double Min, Max;
        double Step;
        qint8 Exponent;
    };
    // 10 / 2 = 5 has its leading digit in the units, hence exponent 0. A reversed range and NaN
    // both end in step 1 with exponent 1. An empty range gives step 0, so a caller must not divide
    // by the result unchecked.
    const Case cases[] = {
        {"0 to 10 in two", 0, 10, 5, 0},
        {"max below min", 10, 0, 1, 1},
        {"empty range", 4, 4, 0, -9},
        {"NaN", std::numeric_limits<double>::quiet_NaN(), 1, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // -7 is none of the expected results, so a path that forgets to write the step shows up.
        double step = -7;
        Axis->CalcAnzahlHauptStep(step, c.Min, c.Max);
        EXPECT_EQ(step, c.Step);
        EXPECT_EQ(Axis->RoundToRange, c.Exponent);
    }
    // Ranges beyond what the rounding handles raise nothing.
    double step = 0;
    EXPECT_NO_THROW(Axis->CalcAnzahlHauptStep(step, 1e-30, 3e-30));
    EXPECT_NO_THROW(Axis->CalcAnzahlHauptStep(step, 0, 1e30));
    // The exponent is kept in a qint8 and must stay within -37 to 37, also after a range as wide
    // as 1e30.
    EXPECT_GE(Axis->RoundToRange, -37);
    EXPECT_LE(Axis->RoundToRange, 37);
    Axis->SetUseAnzahlHaupt(true);
    EXPECT_NO_THROW(Draw(1e-30, 3e-30));

    // Under a histogram X axis the caller's step stays.
    auto histogram = TY_Quarvo::CreateRoot<TYTestAxis_HistogramX>();
    step = 42;
    // The same range 0 to 10 gives 5 on an axis without this owner, so the unchanged 42 comes from
    // the ancestor's class alone.
    histogram->Axis(1)->CalcAnzahlHauptStep(step, 0, 10);
    EXPECT_EQ(step, 42);
}

// The scale passed to both directions must be the same number, and the axis must have been drawn
// before, because the start of the axis is read from the state of that pass.
TEST_F(ValueAxis, NormalisationRoundTripsAndMirrors)
{
    Draw(3.2, 97);  // 0 to 110
    // GetOutHorScale01 runs CalculateDrawing again and returns the span, here 110 - 0. It
    // therefore changes the drawn range as a side effect.
    const double scale = Axis->GetOutHorScale01();
    EXPECT_EQ(scale, 110);
    EXPECT_EQ(Axis->NormiereWert(110, scale), 1);
    EXPECT_EQ(Axis->NormiereWert(0, scale), 0);
    EXPECT_EQ(Axis->NormiereWert(3.2, scale), 0.029091) << "six decimals";
    // Rounding the position to six decimals loses at most 0.0000005, which times 110 is 0.000055,
    // below the tolerance of 0.0001. The values -20 and 150 lie outside the axis and still come
    // back, so a linear axis does not clamp.
    for (double x : {0.0, 3.2, 12.5, 55.0, 97.0, 110.0, -20.0, 150.0})
        EXPECT_NEAR(Axis->ReNormiereWert(Axis->NormiereWert(x, scale), scale), x, 1e-4) << x;
    EXPECT_NEAR(Axis->NormiereEinzelWert(55), 0.5, 1e-12);
    EXPECT_NEAR(Axis->ReNormiereEinzelWert(0.5), 55, 1e-12);

    // Mirroring turns a position p into 1 - p, so the same scale serves both ways round and need
    // not be computed again.
    Axis->SetSpiegel(true);
    EXPECT_EQ(Axis->NormiereWert(110, scale), 0);
    EXPECT_EQ(Axis->NormiereWert(0, scale), 1);
    EXPECT_NEAR(Axis->ReNormiereWert(Axis->NormiereWert(12.5, scale), scale), 12.5, 1e-4);

    // A scale of 0 counts as 1, in both directions.
    Axis->SetSpiegel(false);
    // The axis starts at 0, so (5 - 0) / 1 stays 5. Counting 0 as 1 keeps a division by zero out
    // of a drawing pass.
    EXPECT_EQ(Axis->NormiereWert(5, 0), 5);
    EXPECT_EQ(Axis->ReNormiereWert(5, 0), 5);
}

TEST_F(ValueAxis, OutputScaleNeverZero)
{
    struct Case {
        const char* Name;
        bool Log, UserRange;
        qint32 Width;
        double Min, Max;
        double Scale;
    };
    // Linear rows divide the span by the width, 100 / 200 = 0.5. Logarithmic rows divide the
    // difference of the logarithms, 2 / 4 = 0.5 for 1 to 100. The logarithm of a negative minimum
    // counts as 0, so -1 to 100 gives the same 2, here over the width 2. Where width or span is 0
    // the answer is 1.
    const Case cases[] = {
        {"width 0", false, false, 0, 0, 100, 1},
        {"linear", false, false, 200, 0, 100, 0.5},
        {"linear, empty", false, false, 200, 5, 5, 1},
        {"linear, user range", false, true, 100, 0, 1, 2},  // 0 to 200
        {"log", true, false, 4, 1, 100, 0.5},
        {"log, negative minimum", true, false, 2, -1, 100, 1},
        {"log, user range", true, true, 4, 0, 1, 1.5},  // log10(200) - log10(0)=0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Axis->SetLogScale(c.Log);
        Axis->SetUserRange(c.UserRange);
        Axis->SetUserVon(0);
        // The user end counts only in rows with UserRange on. In the last row 1e6 gives the
        // logarithm 6 and the start 0 counts as 0, so the width 4 leads to 6 / 4 = 1.5.
        Axis->SetUserBis(c.Log ? 1e6 : 200);
        // GetOutHorScale is const and cannot find the factor itself. CalcGraphicParams, which
        // normally leaves it, does not run in this test.
        Axis->LogMulti = 1;
        EXPECT_NEAR(Axis->GetOutHorScale(c.Width, c.Min, c.Max), c.Scale, 1e-12);
    }
}

TEST_F(ValueAxis, LogarithmicAxisBelowStartAndAtOrBelowZero)
{
    Axis->SetLogScale(true);
    Axis->SetStep(2);  // LogMulti 10
    Axis->SetUserRange(true);
    Axis->SetUserVon(0.1);
    Axis->SetUserBis(1000);
    // This call has to precede the checks below, since it also sets LogMulti and StartValue. The
    // scale is log10(1000 * 10) - log10(0.1 * 10) = 4 - 0 = 4.
    const double scale = Axis->GetOutHorScale01();
    EXPECT_EQ(Axis->LogMulti, 10);
    EXPECT_NEAR(scale, 4, 1e-12);
    EXPECT_EQ(Axis->NormiereWert(1000, scale), 1);
    EXPECT_EQ(Axis->NormiereWert(0.1, scale), 0);
    // 10 * 10 = 100 has the logarithm 2, and 2 of 4 decades is the middle of the axis.
    EXPECT_EQ(Axis->NormiereWert(10, scale), 0.5);
    // By the formula 0.05 would land at about -0.075, just beside the axis. The fixed -1 marks it
    // as below the start, and -3, which has no logarithm, gets the same mark.
    EXPECT_EQ(Axis->NormiereWert(0.05, scale), -1);
    EXPECT_EQ(Axis->NormiereWert(-3, scale), -1);
    EXPECT_NEAR(Axis->ReNormiereWert(0.5, scale), 10, 1e-9);
    Axis->SetSpiegel(true);
    // The mark is mirrored like any position, 1 - (-1) = 2, so it stays off the axis on the other
    // side.
    EXPECT_EQ(Axis->NormiereWert(0.05, scale), 2);
    EXPECT_EQ(Axis->NormiereWert(1000, scale), 0);
    EXPECT_NEAR(Axis->ReNormiereWert(0, scale), 1000, 1e-9);

    // The decade ticks the drawing labels.
    const std::vector<double> decades = Axis->LogDecades(1000);
    // Trunc(log10(1000 * 10)) is 4, so i runs from 0 to 4 and gives five decades from 1 / 10 to
    // 10000 / 10. The check must stop the test on failure, because the loop below indexes an array
    // of five.
    ASSERT_EQ(decades.size(), 5u);
    const double expected[] = {0.1, 1, 10, 100, 1000};
    for (size_t i = 0; i < decades.size(); ++i)
        EXPECT_DOUBLE_EQ(decades[i], expected[i]);

    // An automatic range from 0: the logarithm of 0 counts as 0.
    Axis->SetSpiegel(false);
    Axis->SetUserRange(false);
    Draw(0, 100);
    EXPECT_EQ(Axis->StartValue, 0);
    // LogMulti is still 10 from Step 2, so the scale is log10(100 * 10) - 0 = 3 and the value 100
    // reaches exactly 1. The value 0 sits on the start, while -1 lies below it and gets the mark.
    const double autoScale = Axis->GetOutHorScale(1, Axis->StartValue, Axis->EndValue);
    EXPECT_EQ(Axis->NormiereWert(0, autoScale), 0);
    EXPECT_EQ(Axis->NormiereWert(-1, autoScale), -1);
    EXPECT_EQ(Axis->NormiereWert(100, autoScale), 1);
}

// With the user range fixed at 0 to 200, each expected position is simply the value divided by
// 200.
TEST_F(ValueAxis, NormalisesTablesPointsAndStatistics)
{
    Axis->SetUserRange(true);
    Axis->SetUserVon(0);
    Axis->SetUserBis(200);

    QuarvoPtr<TYClass_Table> table = TY_Quarvo::CreateRoot<TYClass_Table>();
    for (const char* name : {"RADIUS", "ANGLE"})
        table->TableStructure()->GetFieldDefs()->AddField(QString::fromLatin1(name), QStringLiteral("N"), 20,
                                                          6);
    const std::pair<const char*, const char*> rows[] = {
        {"50", "0"}, {"200", "90"}, {"", "45"}, {"100", "180"}};
    for (const auto& [radius, angle] : rows) {
        TYClass_Record* r = table->AppendRecord();
        r->SetValue(0, QString::fromLatin1(radius));
        r->SetValue(1, QString::fromLatin1(angle));
    }
    // NormiereWerte overwrites the column, and the circle conversion further down needs the raw
    // radii, so the first call works on a copy.
    auto column = table->CreateRootClassCopy();
    auto* copy = QuarvoCast<TYClass_Table>(column.get());
    // The offset is added after normalising: 50 / 200 + 2 = 2.25 and 200 / 200 + 2 = 3.
    Axis->NormiereWerte(*copy, 0, 2);
    EXPECT_EQ(copy->GetRecord(0)->GetValueReal(0), 2.25);
    EXPECT_EQ(copy->GetRecord(1)->GetValueReal(0), 3);
    EXPECT_TRUE(copy->GetRecord(2)->GetValue(0).isEmpty()) << "no number stays no number";
    EXPECT_EQ(copy->GetRecord(0)->GetValueReal(1), 0) << "other columns untouched";

    // Circle coordinates with the angle of a data-sequence graphic (angle = value).
    auto owner = TY_Quarvo::CreateRoot<TYTestAxis_ChartAxis>();
    TYClass_AngleParam* angle = owner->AngleParam();
    // With zero position 0 and positive direction outside a circle chart, the angle equals the
    // stored value, so the expected coordinates can be worked out directly.
    angle->SetZeroPosition(0);
    angle->SetDirection(rot_positiv);
    // The radius is normalised before the conversion: 50 becomes 0.25, and at 0 degrees gives (0,
    // 0.25). 200 at 90 degrees gives (1, 0), and 100 at 180 degrees gives (0, -0.5). The angle
    // column is overwritten with the second coordinate, so a second call on the same table would
    // go wrong.
    Axis->NormiereKreisWerte(*table, 0, *angle, 1);
    const double circle[][2] = {{0, 0.25}, {1, 0}, {0, 0}, {0, -0.5}};
    for (int i = 0; i < 4; ++i) {
        // A record without a radius is left as it is, so its second column still holds the raw
        // angle 45 and not a coordinate. Code reading the table afterwards has to skip such
        // records.
        if (i == 2) {
            EXPECT_TRUE(table->GetRecord(i)->GetValue(0).isEmpty());
            EXPECT_EQ(table->GetRecord(i)->GetValueReal(1), 45);
            continue;
        }
        EXPECT_NEAR(table->GetRecord(i)->GetValueReal(0), circle[i][0], 1e-6) << i;
        EXPECT_NEAR(table->GetRecord(i)->GetValueReal(1), circle[i][1], 1e-6) << i;
    }

    // Points: X and Y each on their own axis; the inverse rounds to 4 decimals.
    auto points = TY_Quarvo::CreateRoot<TYClass_PolyPoints>();
    points->AddPoint(0, 0, 50, 7, false);
    points->AddPoint(0, 0, 123.456789, 7, false);
    Axis->NormierePolyPointsX(*points);
    EXPECT_EQ(points->PointAt(0)->RX(), 0.25);
    EXPECT_EQ(points->PointAt(0)->RY(), 7);
    // 123.456789 / 200 = 0.617283945 is rounded to 0.617284. The way back gives 0.617284 * 200 =
    // 123.4568, so the digits beyond that are lost for good.
    EXPECT_EQ(points->PointAt(1)->RX(), 0.617284);
    Axis->ReNormierePolyPointsX(*points);
    EXPECT_EQ(points->PointAt(0)->RX(), 50);
    EXPECT_EQ(points->PointAt(1)->RX(), 123.4568);
    Axis->NormierePolyPointsY(*points);
    EXPECT_EQ(points->PointAt(0)->RY(), 0.035);
    Axis->ReNormierePolyPointsY(*points);
    EXPECT_EQ(points->PointAt(0)->RY(), 7);

    TSummaryStatisticResults results;
    results.Res_Min = 20;
    results.Res_Max = 200;
    results.Res_Mean = 100;
    results.Res_WeightedAvarage = 50;
    // The raw results stay as inputs, and the positions go into separate NRes fields, unlike the
    // tables and points above, which are changed in place.
    Axis->NormiereStatisticResults(results);
    EXPECT_EQ(results.NRes_Min, 0.1);
    EXPECT_EQ(results.NRes_Max, 1);
    EXPECT_EQ(results.NRes_Mean, 0.5);
    EXPECT_EQ(results.NRes_WeightedAvarage, 0.25);
    EXPECT_EQ(results.NRes_StdDev, 0);
}

TEST_F(ValueAxis, CategoryAxesAndChartDefaults)
{
    struct Case {
        qint32 Count;
        bool Start, End;
        double UserBis;
    };
    // The end is Count + 1 with a free place at both ends, and each end that lies on the axis
    // takes one off: 5 gives 6, 5 or 4. No category with both ends on the axis would give -1 and
    // is raised to 1, so the range never becomes empty.
    const Case cases[] = {{5, false, false, 6}, {5, true, false, 5}, {5, true, true, 4}, {0, true, true, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Count << " " << c.Start << c.End);
        // Both switches are turned on before each row, so finding them off afterwards proves that
        // SetAxisCategories clears them.
        Axis->SetLogScale(true);
        Axis->SetSpiegel(true);
        Axis->SetAxisCategories(c.Count, c.Start, c.End);
        EXPECT_TRUE(Axis->UserRange());
        EXPECT_EQ(Axis->UserVon(), 0);
        EXPECT_EQ(Axis->UserBis(), c.UserBis);
        // There is one main step per unit of the range, which puts each category on a whole
        // number.
        EXPECT_EQ(Axis->AnzahlHaupt(), c.UserBis);
        EXPECT_EQ(Axis->AnzahlTeil(), 0);
        EXPECT_FALSE(Axis->LogScale());
        EXPECT_FALSE(Axis->Spiegel());
        EXPECT_TRUE(Axis->UseAnzahlHaupt());
        EXPECT_TRUE(Axis->CutDec());
        EXPECT_EQ(Axis->Decimals(), 0);
    }
    Axis->GesamtMax = 200;
    // With real distances the range follows GesamtMax instead of the count: 0 to 200 with 10 added
    // at both ends. The count only sets the main steps, 3 + 1 = 4.
    Axis->PrepareAxisCategories(3, true);
    EXPECT_EQ(Axis->UserVon(), -10);
    EXPECT_EQ(Axis->UserBis(), 210);
    EXPECT_EQ(Axis->AnzahlHaupt(), 4);

    Axis->CategorieLabels.AddLabel(QStringLiteral("A"), 7);
    Axis->ClearCategoriesLabels();
    // Clearing leaves three placeholders and not an empty list, so Count() is 3 afterwards and
    // cannot tell whether an axis has real labels.
    ASSERT_EQ(Axis->CategorieLabels.Count(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Axis->CategorieLabels.At(i).LabelPosition, i);
        EXPECT_TRUE(Axis->CategorieLabels.At(i).LabelCaption.isEmpty());
    }

    Axis->SetUserAbstCMM(40);
    Axis->PrepareForCharts();
    EXPECT_EQ(Axis->UserAbstCMM(), 0);
    EXPECT_FALSE(Axis->UserRange());
    EXPECT_EQ(Axis->UserVon(), 0);
    // 0 to 100 is stored although UserRange is off. It takes effect only once the user range is
    // switched on.
    EXPECT_EQ(Axis->UserBis(), 100);
    EXPECT_TRUE(Axis->UseAnzahlHaupt());
    EXPECT_EQ(Axis->AnzahlHaupt(), 3);
    EXPECT_EQ(Axis->AnzahlTeil(), 4);
}

TEST_F(ValueAxis, StackedPercentForcesAndRestoresTheScale)
{
    // The settings differ from the ones the percent scale forces, so each check after the first
    // call sees a real change and the restored state cannot be mistaken for the forced one.
    Axis->SetUserRange(false);
    Axis->SetUserVon(5);
    Axis->SetUserBis(70);
    Axis->SetLogScale(true);
    Axis->SetSpiegel(true);
    Axis->SetAnzahlHaupt(6);
    Axis->SetDecimals(3);
    Axis->SetUseThousandSeparator(true);
    Axis->ExtValueAxisRange()->SetMinRange(33);
    // A reference independent of the copy the axis itself keeps in FOldAxisParams.
    auto before = Axis->CreateRootClassCopy();

    Axis->SetForStackPercent(false);
    EXPECT_TRUE(Axis->UserRange());
    EXPECT_EQ(Axis->UserVon(), 0);
    EXPECT_EQ(Axis->UserBis(), 100);
    EXPECT_FALSE(Axis->LogScale());
    EXPECT_FALSE(Axis->Spiegel());
    EXPECT_TRUE(Axis->UseAnzahlHaupt());
    // Two main steps over 0 to 100 put the ticks at 0, 50 and 100.
    EXPECT_EQ(Axis->AnzahlHaupt(), 2);
    EXPECT_EQ(Axis->Decimals(), 1);
    EXPECT_FALSE(Axis->UseThousandSeparator());
    Axis->SetForStackPercent(true);
    EXPECT_TRUE(Axis->Compare_ClassIdenticalWith(before.get()));
    // The copy is given back once: a second way back finds none.
    Axis->SetUserVon(7);
    // With no saved copy left the call must change nothing. Restoring the old copy again would
    // overwrite the 7 with 5.
    Axis->SetForStackPercent(true);
    EXPECT_EQ(Axis->UserVon(), 7);

    // Without a drawn axis neither call changes anything.
    Axis->SetDrawAxis(false);
    // Taken after DrawAxis was switched off, since that switch is a stored setting itself and
    // would make the comparison differ.
    auto hidden = Axis->CreateRootClassCopy();
    Axis->SetForStackPercent(false);
    EXPECT_TRUE(Axis->Compare_ClassIdenticalWith(hidden.get()));
    Axis->SetUserVon(9);
    Axis->SetForStackPercent(true);
    EXPECT_EQ(Axis->UserVon(), 9);
}

TEST_F(ValueAxis, NameImageAndFrameFollowTheOwner)
{
    const QString range = QStringLiteral("Axis range");
    struct Case {
        const char* Name;
        // The root owner has to live as long as its axis is used, so the case holds it. It is null
        // for the axis that stands alone.
        QuarvoPtr<TY_Quarvo> Owner;
        quint8 Ident;
        QString UserName;
        qint32 Image;
        const TY_ClassInfo* Frame;
    };
    std::vector<Case> cases;
    cases.push_back({"alone", nullptr, 0, range, 55, &TYClass_ValueAxisParams::QClass});
    // Name and image depend on the child ident as well as on the owner: child 3 of this chart is
    // its Y axis, child 1 is not, yet both get the same frame.
    cases.push_back({"Schoeller child 3", TY_Quarvo::CreateRoot(TYTestAxis_Schoeller::QClass), 3,
                     QStringLiteral("Y-axis"), 52, &TYFrame_YDChartAxisScale::QClass});
    cases.push_back({"Schoeller child 1", TY_Quarvo::CreateRoot(TYTestAxis_Schoeller::QClass), 1, range, 55,
                     &TYFrame_YDChartAxisScale::QClass});
    cases.push_back({"time-line Y axis", TY_Quarvo::CreateRoot(TYTestAxis_TimeLineYAxis::QClass), 1, range,
                     52, &TYFrame_YDChartAxisScale::QClass});
    // Image and frame are decided separately: this owner gives the Y axis image, but the axis
    // keeps its own class as frame.
    cases.push_back({"box-plot Y axis", TY_Quarvo::CreateRoot(TYTestAxis_BoxPlotY::QClass), 1, range, 52,
                     &TYClass_ValueAxisParams::QClass});
    cases.push_back({"chart axis", TY_Quarvo::CreateRoot(TYTestAxis_ChartAxis::QClass), 1, range, 55,
                     &TYFrame_YDChartAxisScale::QClass});
    cases.push_back({"circle chart", TY_Quarvo::CreateRoot(TYTestAxis_CircleChart::QClass), 3, range, 55,
                     &TYFrame_YDChartAxisScale::QClass});
    for (Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TYClass_ValueAxisParams* axis =
            c.Owner ? QuarvoCast<TYClass_ValueAxisParams>(c.Owner->GetChild(c.Ident)) : Axis.get();
        ASSERT_TRUE(axis);
        EXPECT_EQ(axis->GetUserClassName(), c.UserName);
        EXPECT_EQ(axis->GetImageIndex(), c.Image);
        // Class descriptions are compared by address, as GetFrameClass returns a reference to the
        // QClass object of the chosen class.
        EXPECT_EQ(&axis->GetFrameClass(nullptr), c.Frame);
        EXPECT_EQ(axis->GetClassChangeMsg(), 213);
    }
}

TEST_F(ValueAxis, InsideADataSequenceDiagramTheSeriesOptionsDecide)
{
    auto diagram = TY_Quarvo::CreateRoot<TYClass_DataSeq>();
    TYClass_DataSeqSeries* series = diagram->Series();
    series->AddClassToCollection<TYClass_DataSeqSerie>();
    series->AfterCreateOrLoad();
    // Serie(1) is used below, so the test must stop here if the diagram holds fewer than two
    // series.
    ASSERT_GE(series->SerieCount(), 2);
    TYClass_DataSeqSeriesOptions* options = diagram->DrawSeries()->SeriesOptions();
    TYClass_ValueAxisParams* first = series->Serie(0)->ParamAxisSerie();
    TYClass_ValueAxisParams* second = series->Serie(1)->ParamAxisSerie();
    TYClass_ValueAxisParams* own = diagram->ParameterAchse()->Skala();
    ASSERT_EQ(series->Serie(1)->SortID, 2);

    struct Case {
        const char* Name;
        bool Horizontal, EachSerie, Master;
        QString First, Own;
        const TY_ClassInfo *FirstFrame, *SecondFrame;
    };
    const QString range = QStringLiteral("Axis range");
    const QString grid = QStringLiteral("Axis range (only grid)");
    // Side by side wins over the master scale switch: with it off, the diagram's own axis still
    // shows its plain name, whereas the second and third rows add the grid note. With an axis per
    // series the first and the second series get different frames.
    const Case cases[] = {
        {"one diagram", false, false, true, QStringLiteral("Interval"), range,
         &TYFrame_ValueAxisRange::QClass, &TYFrame_ValueAxisRange::QClass},
        {"one diagram, grid only", false, false, false, QStringLiteral("Interval"), grid,
         &TYFrame_ValueAxisRange::QClass, &TYFrame_ValueAxisRange::QClass},
        {"axis per series", false, true, false, range, grid, &TYClass_ValueAxisParams::QClass,
         &TYFrame_DataSeqValueAxisEachSerie::QClass},
        {"side by side", true, false, false, range, range, &TYClass_ValueAxisParams::QClass,
         &TYClass_ValueAxisParams::QClass},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // All three switches are set for each row because the rows share one diagram. Names and
        // frames are worked out at each call, so nothing has to be reloaded in between.
        options->SetArangeHorizontal(c.Horizontal);
        options->SetParameterAxisEachSerie(c.EachSerie);
        diagram->ParameterAchse()->SetUseMasterSkala(c.Master);
        EXPECT_EQ(first->GetUserClassName(), c.First);
        EXPECT_EQ(own->GetUserClassName(), c.Own);
        EXPECT_EQ(&first->GetFrameClass(nullptr), c.FirstFrame);
        EXPECT_EQ(&second->GetFrameClass(nullptr), c.SecondFrame);
        EXPECT_TRUE(first->IsOnDataSequenceSerie());
        // The diagram's own axis is no descendant of a series, yet its name follows the series
        // options too. The two conditions must not be merged into one.
        EXPECT_FALSE(own->IsOnDataSequenceSerie());
    }
    // The angle of a series' symbols has its own frame there.
    EXPECT_EQ(&series->Serie(0)->Graphic()->AngleParam()->GetFrameClass(nullptr),
              &TYFrame_DataSeqAngleParam::QClass);
    EXPECT_EQ(&Axis->GetFrameClass(nullptr), &TYClass_ValueAxisParams::QClass);
}

TEST_F(ValueAxis, RangeOptionsNodeOnlyOnATimeLineChartWithoutUserRange)
{
    auto chart = TY_Quarvo::CreateRoot<TYTestAxis_TimeLineChart>();
    TYClass_ValueAxisParams* axis = chart->Axis(1);
    EXPECT_TRUE(axis->IsOnTimeLineChart());
    const TLogTreeChildren withNode = {{axis->GetExtValueAxisRange(), false}};
    EXPECT_EQ(axis->TreeChildren(), withNode);
    // The list is built anew at each call, so a change of UserRange shows at once. A fixed user
    // range makes the range options pointless, and their node goes.
    axis->SetUserRange(true);
    EXPECT_TRUE(axis->TreeChildren().empty());
    EXPECT_FALSE(Axis->IsOnTimeLineChart());
    // The user range was not switched on for this axis either. It is the missing time-line
    // ancestor that keeps the node away.
    EXPECT_TRUE(Axis->TreeChildren().empty());
}

TEST_F(ValueAxis, AngleOfAValue)
{
    auto circle = TY_Quarvo::CreateRoot<TYTestAxis_CircleChart>();
    auto other = TY_Quarvo::CreateRoot<TYTestAxis_ChartAxis>();
    struct Case {
        const char* Name;
        TYClass_AngleParam* Param;
        quint16 Zero;
        TRotationDir Direction;
        qint32 ZeroAngle;
        double At0, At90;
    };
    // The angle is the zero position plus the value, with one sign for both. In a circle chart the
    // negative direction gives plus, 270 + 90 = 360, and elsewhere the positive one does, 30 + 90
    // = 120. Results are not brought back into one turn: 360 and -360 stay as they are.
    const Case cases[] = {
        {"circle, negative", circle->AngleParam(), 270, rot_negativ, 270, 270, 360},
        {"circle, positive", circle->AngleParam(), 270, rot_positiv, -270, -270, -360},
        {"elsewhere, negative", other->AngleParam(), 270, rot_negativ, -270, -270, -360},
        {"elsewhere, positive", other->AngleParam(), 30, rot_positiv, 30, 30, 120},
        {"data-sequence defaults", other->AngleParam(), 0, rot_positiv, 0, 0, 90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        c.Param->SetZeroPosition(c.Zero);
        c.Param->SetDirection(c.Direction);
        // The zero angle already carries the sign, so it equals the angle of the value 0 in each
        // row.
        EXPECT_EQ(c.Param->GetZeroAngle(), c.ZeroAngle);
        EXPECT_EQ(c.Param->Angle(0), c.At0);
        EXPECT_EQ(c.Param->Angle(90), c.At90);
    }
    EXPECT_TRUE(circle->AngleParam()->IsCircleChart());
    EXPECT_FALSE(other->AngleParam()->IsCircleChart());
    EXPECT_EQ(&other->AngleParam()->GetFrameClass(nullptr), &TYClass_AngleParam::QClass);
}

}  // namespace
