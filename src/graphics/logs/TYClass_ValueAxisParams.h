// The scale of one numeric axis as it is stored (charts, time lines and the
// value axes of data-sequence diagrams), with its range options. The stored
// layout is complete so that every file keeps what it holds; the range and
// step arithmetic belongs to the axis drawing and fills the run-time fields.
#pragma once

#include "core/TY_Quarvo.h"
#include "core/TY_QuarvoItems.h"
#include "graphics/logs/Quarvo_LogParams.h"

#include <QString>
#include <vector>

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

class TYClass_ValueAxisParams : public TY_Quarvo {
    QUARVO_CLASS(TYClass_ValueAxisParams, TY_Quarvo)
    QUARVO_ITEMS(TYClass_ValueAxisParams)
public:
    void InitProperties() override;
    void InitRuntime() override;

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
    TCategorieLabels CategorieLabels;
    // The scale saved while a stacked-percent graphic forces 0 to 100.
    QuarvoPtr<TY_Quarvo> FOldAxisParams;
};
