// The scale of one numeric axis (charts, time lines and the value axes of
// data-sequence diagrams), with its range options: the stored settings, the
// total range of the values to show, the drawn range with its step and tick
// counters, and the mapping of values to normalised axis positions (0 at the
// start, 1 at the end) and back. The drawing of ticks and labels belongs to
// the callers. No operation raises: callers run them inside drawing passes.
#pragma once

#include "core/TY_Quarvo.h"
#include "core/TY_QuarvoItems.h"
#include "graphics/logs/Quarvo_LogParams.h"

#include <QString>
#include <limits>
#include <vector>

class TSummaryStatisticResults;
class TYClass_AngleParam;
class TYClass_PolyPoints;
class TYClass_Table;

enum TRangeDataType : quint8 { trdt_MacroAbsolut = 0, trdt_MacroMax = 1, trdt_Difference = 2 };

#define TYClass_ExtValueAxisRange_ITEMS(X)                                                                   \
    X(VALUE, 1, TY_PropertyByte, Boolean, UseMinRange, SetUseMinRange, "UseMinRange")                        \
    X(VALUE, 2, TY_PropertyReal, Real, MinRange, SetMinRange, "MinRange")                                    \
    X(VALUE, 3, TY_PropertyByte, Boolean, RangeData, SetRangeData, "RangeData")                              \
    X(VALUE, 4, TY_PropertyInt16, Int16, RangeDataSerie, SetRangeDataSerie, "RangeDataSerie")                \
    X(ENUM, 5, TY_PropertyByte, TRangeDataType, GetUpperRangeDataType, SetUpperRangeDataType,                \
      "UpperRangeDataType")                                                                                  \
    X(ENUM, 6, TY_PropertyByte, TRangeDataType, GetLowerRangeDataType, SetLowerRangeDataType,                \
      "LowerRangeDataType")                                                                                  \
    X(VALUE, 7, TY_PropertyString, String, UpperRangeMacro, SetUpperRangeMacro, "UpperRangeMacro")           \
    X(VALUE, 8, TY_PropertyString, String, LowerRangeMacro, SetLowerRangeMacro, "LowerRangeMacro")

class TYClass_ExtValueAxisRange : public TY_Quarvo {
    QUARVO_CLASS(TYClass_ExtValueAxisRange, TY_Quarvo)
    QUARVO_ITEMS(TYClass_ExtValueAxisRange)
public:
    void InitProperties() override;
    void InitRuntime() override { ResetRangeValues(); }
    // "Range options" (1555).
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 309; }
    quint16 GetClassChangeMsg() const override { return 213; }
    // The enclosing graphic element offers its fields and macros.
    TY_Quarvo* GetFrameInfoHandler() override { return LogFrameInfoHandler(*this); }

    // The bounds the chart element evaluated are forgotten: no macro bound
    // applies until it evaluates them again.
    void ResetRangeValues();

    // Run-time, filled by the chart element from the evaluated macros.
    double UpperRange = 0;
    double LowerRange = 0;
    bool UpperRangeOK = false;
    bool LowerRangeOK = false;
};

// A label of a category axis.
struct TCategorieLabel {
    double LabelPosition = 0;
    QString LabelCaption;
};

class TCategorieLabels {
public:
    void AddLabel(const QString& Caption, double Position) { FItems.push_back({Position, Caption}); }
    int Count() const { return int(FItems.size()); }
    const TCategorieLabel& At(int Index) const { return FItems.at(std::size_t(Index)); }
    void Clear() { FItems.clear(); }

private:
    std::vector<TCategorieLabel> FItems;
};

#define TYClass_ValueAxisParams_ITEMS(X)                                                                     \
    X(VALUE, 1, TY_PropertyReal, Real, Step, SetStep, "Step")                                                \
    X(VALUE, 2, TY_PropertyByte, Byte, AnzahlTeil, SetAnzahlTeil, "AnzahlTeil")                              \
    X(VALUE, 3, TY_PropertyByte, Boolean, UserRange, SetUserRange, "UserRange")                              \
    X(VALUE, 4, TY_PropertyReal, Real, UserVon, SetUserVon, "UserVon")                                       \
    X(VALUE, 5, TY_PropertyReal, Real, UserBis, SetUserBis, "UserBis")                                       \
    X(VALUE, 6, TY_PropertyInt16, Int16, UserAbstCMM, SetUserAbstCMM, "UserAbstCMM")                         \
    X(VALUE, 7, TY_PropertyByte, Boolean, LogScale, SetLogScale, "LogScale")                                 \
    X(VALUE, 8, TY_PropertyByte, Boolean, Spiegel, SetSpiegel, "Spiegel")                                    \
    X(VALUE, 9, TY_PropertyByte, Boolean, UseAnzahlHaupt, SetUseAnzahlHaupt, "UseAnzahlHaupt")               \
    X(VALUE, 10, TY_PropertyByte, Byte, AnzahlHaupt, SetAnzahlHaupt, "AnzahlHaupt")                          \
    X(VALUE, 11, TY_PropertyByte, Byte, Decimals, SetDecimals, "Decimals")                                   \
    X(VALUE, 12, TY_PropertyByte, Boolean, RoundAuto, SetRoundAuto, "RoundAuto")                             \
    X(VALUE, 13, TY_PropertyByte, Byte, RoundPercent, SetRoundPercent, "RoundPercent")                       \
    X(VALUE, 14, TY_PropertyByte, Boolean, CutDec, SetCutDec, "CutDec")                                      \
    X(CHILD, 15, TYClass_ExtValueAxisRange, ExtValueAxisRange, "ExtValueAxisRange")                          \
    X(VALUE, 16, TY_PropertyByte, Boolean, UseExponent, SetUseExponent, "UseExponent")                       \
    X(VALUE, 17, TY_PropertyByte, Boolean, UseThousandSeparator, SetUseThousandSeparator,                    \
      "UseThousandSeparator")                                                                                \
    X(VALUE, 18, TY_PropertyInt16, Int16, YDrawOffset, SetYDrawOffset, "YDrawOffset")                        \
    X(VALUE, 19, TY_PropertyByte, Boolean, DrawAxis, SetDrawAxis, "DrawAxis")

// Frame selectors: GetFrameClass answers one of them so that the editor shows
// the frame that suits the axis's owner. Never stored.
class TYFrame_ValueAxisRange : public TY_Quarvo {
    QUARVO_CLASS(TYFrame_ValueAxisRange, TY_Quarvo)
};
class TYFrame_DataSeqValueAxisEachSerie : public TY_Quarvo {
    QUARVO_CLASS(TYFrame_DataSeqValueAxisEachSerie, TY_Quarvo)
};
class TYFrame_YDChartAxisScale : public TY_Quarvo {
    QUARVO_CLASS(TYFrame_YDChartAxisScale, TY_Quarvo)
};

class TYClass_ValueAxisParams : public TY_Quarvo {
    QUARVO_CLASS(TYClass_ValueAxisParams, TY_Quarvo)
    QUARVO_ITEMS(TYClass_ValueAxisParams)
public:
    void InitProperties() override;
    void InitRuntime() override;
    void DoneRuntime() override;
    // 52 for a Y axis (child 3 of a Schoeller chart, or under a time-line,
    // box-plot or histogram Y axis), else 55.
    qint32 GetImageIndex() const override;
    quint16 GetClassChangeMsg() const override { return 213; }
    // "Y-axis", "Axis range", or inside a data-sequence diagram "Interval"
    // or "Axis range (only grid)" by the diagram's series options.
    QString GetUserClassName() const override;
    const TY_ClassInfo& GetFrameClass(TY_Quarvo* ReferenzType) override;
    // On a time-line chart without a user range the range options get a node.
    void TreeViewUI_CreateChildNodes() override;
    // The rule above as a list (tested without widgets).
    TLogTreeChildren TreeChildren() const;

    TYClass_ExtValueAxisRange* GetExtValueAxisRange() const { return ExtValueAxisRange(); }
    // Whether a data-sequence series (class 131) or a time-line chart (class
    // 383) is an ancestor.
    bool IsOnDataSequenceSerie() const;
    bool IsOnTimeLineChart() const;

    // Chart defaults: no step length, range 0 to 100 not fixed, three main
    // steps of four minor ticks each.
    void PrepareForCharts();

    // ---- Total range
    void ResetGesamtMinMax();
    // With Force both bounds are replaced, else the range only grows.
    void SetGesamtMinMax(bool Force, double Min, double Max);
    // A single value gets a margin of a tenth; a range never set becomes 0 to
    // 1 (main steps) or 0 to 10 steps.
    void CheckGesamtMinMax();
    // Limits the total range to Min .. Max; unset bounds take them.
    void AlignGesamtMinMax(double Min, double Max);
    // Widens the total range to hold Min .. Max (the smaller of the minima,
    // the larger of the maxima): the range of several series or lines. A
    // bound that is no number widens nothing.
    void UniteGesamtMinMax(double Min, double Max);

    // ---- Drawn range
    // The step for AnzahlHaupt main steps over Min .. Max, rounded to its
    // leading decimal digit, whose exponent goes into RoundToRange; Step is
    // left alone under a histogram X axis.
    void CalcAnzahlHauptStep(double& Step, double Min, double Max);
    // LogMulti, ActGraphicWide and the effective step: the stored Step, 1
    // for a Step of 0, a hundredth of an automatic range that Step would
    // divide into more than 99 steps. Viewing an axis never changes what is
    // stored: a user's Step 1 stays 1 after the range 0 to 1000 was shown
    // with the step 10.
    void CalcGraphicParams(double Min, double Max);
    // StartValue, EndValue, StepValue, StartCounter and EndCounter from the
    // total range. A span of 0 is drawn as one unit from its start, and no
    // range gets more than kMaxAxisSteps steps (a user range included).
    void CalculateDrawing();
    // The step the last CalcGraphicParams found (before any, the stored
    // Step, 1 for 0), and the number of main steps used (at least 1).
    double EffectiveStep() const;
    quint8 EffectiveAnzahlHaupt() const { return AnzahlHaupt() < 1 ? 1 : AnzahlHaupt(); }
    static constexpr qint32 kMaxAxisSteps = 1000;

    // ---- Normalisation
    // Value units per world unit over Width; never 0.
    double GetOutHorScale(qint32 Width, double Min, double Max) const;
    // CalculateDrawing, then the span that maps to 1.
    double GetOutHorScale01();
    // The position of Value: 0 at the axis start, 1 at its end (mirrored the
    // reverse), six decimals. Below the start of a logarithmic axis -1 (2
    // mirrored).
    double NormiereWert(double Value, double Scale) const;
    // The inverse of NormiereWert.
    double ReNormiereWert(double Position, double Scale) const;
    double NormiereEinzelWert(double Value);
    double ReNormiereEinzelWert(double Position);
    // Every record's value in Column normalised in place (plus Offset).
    void NormiereWerte(TYClass_Table& Table, int Column, int Offset);
    // Radius and angle columns turned into the circle coordinates
    // r sin(angle) and r cos(angle).
    void NormiereKreisWerte(TYClass_Table& Table, int RadiusColumn, const TYClass_AngleParam& AngleParam,
                            int AngleColumn);
    // The real X (RX) or Y (RY) of every point normalised in place; the
    // inverses round to four decimals.
    void NormierePolyPointsX(TYClass_PolyPoints& Points);
    void NormierePolyPointsY(TYClass_PolyPoints& Points);
    void ReNormierePolyPointsX(TYClass_PolyPoints& Points);
    void ReNormierePolyPointsY(TYClass_PolyPoints& Points);
    void NormiereStatisticResults(TSummaryStatisticResults& Results);

    // ---- Category axes
    void SetAxisCategories(qint32 Count, bool StartOnAxis, bool EndOnAxis);
    void PrepareAxisCategories(qint32 Count, bool UseRealDistances);
    // Three labels with empty captions at 0, 1 and 2.
    void ClearCategoriesLabels();

    // ---- Stacked percent: without Restore the scale is saved and forced to
    // 0 to 100 %, with it the saved scale comes back. Only with DrawAxis.
    void SetForStackPercent(bool Restore);

    // ---- Ticks of a logarithmic axis (the drawing's decade ticks)
    // The decades 10^i / LogMulti for i from 0 to Trunc(Log10Safe(Max *
    // LogMulti)), valid after CalcGraphicParams.
    std::vector<double> LogDecades(double Max) const;

    // Run-time fields (never stored), as the axis computations leave them.
    // The unset total range is 1.7e38 .. -1.7e38.
    double GesamtMin = 1.7e38;
    double GesamtMax = -1.7e38;
    double StartValue = 0;
    double EndValue = 0;
    double StepValue = 0;
    double LogMulti = 1;
    qint32 ActGraphicWide = -1;
    qint32 StartCounter = 0;
    qint32 EndCounter = 0;
    qint8 RoundToRange = 0;  // -37..37
    // The step CalcGraphicParams found, NaN before the first.
    double FEffectiveStep = std::numeric_limits<double>::quiet_NaN();
    TCategorieLabels CategorieLabels;
    // The scale saved while a stacked-percent graphic forces 0 to 100.
    QuarvoPtr<TY_Quarvo> FOldAxisParams;
};
