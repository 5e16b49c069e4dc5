// The result texts a regression or a trend line places in its chart: the
// regression equation, R², the F value, the p-value, test values (chi²,
// critical t, critical F), the t values of the coefficients and the values
// used, and for a trend line its formula, correlation coefficient, fit
// quality and F value. A text result holds its type, position, font and test
// settings and, at run time, the last computed test value.
//
// The texts of the regression and of the trend line themselves come from
// the object that encloses the result (IQuarvoRegressionTexts,
// IQuarvoTrendLineTexts); a type placed under the wrong owner shows nothing.
#pragma once

#include "core/TY_Quarvo.h"
#include "core/TY_QuarvoItems.h"
#include "graphics/logs/Quarvo_LogParams.h"

#include <limits>

class TRegression;
class TYClass_Font;
class TYClass_RegressionChiTestSettings;
class TYClass_RegressionFTestSettings;
class TYClass_RegressionTTestSettings;
class TYClass_RegressionWarningList;

enum TRegrResTextType : quint8 {
    rrtt_RegressionFormula = 0,
    rrtt_RSquare = 1,
    rrtt_FValue = 2,
    rrtt_AdjRSquare = 3,
    rrtt_PValue = 4,
    rrtt_ChiSquare = 5,
    rrtt_CriticalT = 6,
    rrtt_FitFormula = 7,
    rrtt_FitCorrCoeff = 8,
    rrtt_FitQuality = 9,
    rrtt_FitFValue = 10,
    rrtt_FitRSquare = 11,
    rrtt_CriticalF = 12,
    rrtt_TValues = 13,
    rrtt_ValStatistics = 14
};

// Whether the type belongs to a regression (0 to 6, 12 to 14) or to a trend
// line (7 to 11).
bool IsRegressionTextType(TRegrResTextType AType);
bool IsTrendLineTextType(TRegrResTextType AType);

// A regression's own texts: its equation, "R² = ...", "F value = ...",
// "R² (adjusted) = ...", "p-value = ...", its t values and value statistics.
class IQuarvoRegressionTexts {
public:
    static constexpr const char* IID = "0E8B5A63-94D2-4C17-A2F6-3B7E9D41C58A";
    virtual ~IQuarvoRegressionTexts() = default;
    virtual QString RegressionText(TRegrResTextType AType) const = 0;
};

// A trend line's texts: formula, correlation coefficient, fit quality and F.
class IQuarvoTrendLineTexts {
public:
    static constexpr const char* IID = "C4F1A7D9-2B38-4E65-8D0C-59A6E3B71F24";
    virtual ~IQuarvoTrendLineTexts() = default;
    virtual QString TrendLineText(TRegrResTextType AType) const = 0;
};

#define TYClass_RegressionTextResult_ITEMS(X)                                                                \
    X(ENUM, 1, TY_PropertyByte, TRegrResTextType, TextType, SetTextType, "TextType")                         \
    X(VALUE, 2, TY_PropertyReal, Real, RxPos, SetRxPos, "RxPos")                                             \
    X(VALUE, 3, TY_PropertyReal, Real, RyPos, SetRyPos, "RyPos")                                             \
    X(VALUE, 4, TY_PropertyByte, Boolean, ClipText, SetClipText, "ClipText")                                 \
    X(CHILD, 5, TYClass_Font, Font, "Font")                                                                  \
    X(CHILD, 6, TYClass_RegressionTTestSettings, TTestSettings, "TTestSettings")                             \
    X(CHILD, 7, TYClass_RegressionChiTestSettings, ChiTestSettings, "ChiTestSettings")                       \
    X(CHILD, 8, TYClass_RegressionFTestSettings, FTestSettings, "FTestSettings")

class TYClass_RegressionTextResult : public TY_Quarvo {
    QUARVO_CLASS(TYClass_RegressionTextResult, TY_Quarvo)
    QUARVO_ITEMS(TYClass_RegressionTextResult)
public:
    void InitProperties() override;
    void InitRuntime() override;
    void InitHelp() override;
    // The test settings of the chi², critical t and critical F types, then the font.
    QUARVO_LOG_TREE_RULE()
    // Inside a time-line series the name of the regression type, elsewhere
    // the name of the trend type; empty for a type its place has no name for.
    QString GetUserClassName() const override;

    double BufferedValue() const { return FBufferedValue; }
    void SetBufferedValue(double AValue) { FBufferedValue = AValue; }
    void ClearDisplay();
    // The buffered value after a calculation: chi², critical t or critical F
    // from the regression's residual statistics and this result's settings,
    // NaN for the other types. Without residual statistics the value stays
    // NaN and the warning 10106 naming this result goes into AWarnings.
    void CalculateBufferedValue(TRegression& ARegression, TYClass_RegressionWarningList* AWarnings);
    // The text to draw (empty under an owner of the other kind).
    QString DisplayText() const;

private:
    double FBufferedValue = std::numeric_limits<double>::quiet_NaN();
};

#define TYClass_RegressionTextResults_ITEMS(X)                                                               \
    X(COLLECTION, TYClass_RegressionTextResult, "RegressionTextResults")

class TYClass_RegressionTextResults : public TY_Quarvo {
    QUARVO_CLASS(TYClass_RegressionTextResults, TY_Quarvo)
    QUARVO_ITEMS(TYClass_RegressionTextResults)
public:
    void InitProperties() override;
    // "Results (text)" (8571).
    QString GetUserClassName() const override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    TYClass_RegressionTextResult* ResultAt(int Index) const
    {
        return CollectionItemClass<TYClass_RegressionTextResult>(Index);
    }
    void ClearDisplays();
    // CalculateBufferedValue of every result.
    void CalculateBufferedValues(TRegression& ARegression, TYClass_RegressionWarningList* AWarnings);
};
