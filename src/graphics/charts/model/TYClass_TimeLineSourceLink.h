// The source links of a time-line regression or generator: a link names
// another time-line series of the chart by its caption, shifts the master
// time stamps, takes the values of a time window around each of them (the
// mean of several), leaves out excluded periods and relates the values to
// the master values by a single-variable curve. The collection holds the
// influencing factors; a link outside a collection is the master source.
//
// Times are compared in whole milliseconds: an hour shift in days (a
// double) would miss the partner it equals. A window bound counts only
// when it is the shifted master time itself.
#pragma once

#include "core/TY_Quarvo.h"
#include "core/TY_QuarvoItems.h"
#include "data/tables/statistics/Quarvo_TableStatistics.h"
#include "graphics/charts/model/Quarvo_TimeLineSerieAccess.h"
#include "graphics/charts/numeric/TCurveFitCalculator.h"

#include <QStringList>
#include <array>
#include <functional>
#include <limits>
#include <vector>

class TYClass_Record;
class TYClass_Regression_ExcludeSettings;
class TYClass_Table;
class TYClass_YDTimeLineRegression;

enum TTimeSlotDirection : quint8 { tisldir_both = 0, tisldir_backward = 1 };

// What the pairing counted for one link.
struct TInputValueInfo {
    qint32 FIgnoredValueCount = 0;
    qint32 FMatchingValueCount = 0;
    qint32 FMergedValueCount = 0;
};

// The object a source series shows, for the import check of measured values.
struct TSourceObjectInfo {
    QString INVID;
    QString PRJID;
    QString UsedParam;
    QString ObjName;
    QString ProblemText;
};

// The fit of one influencing factor: the degree in use and the raw-x
// coefficients (index 0 the constant, n the coefficient of xⁿ), with the
// curve they came from for evaluating in its own basis.
struct TFittingResults {
    qint32 BestPolynomGrad = 0;
    std::array<double, 10> CoeffArray;
    TCurveFitCurve Curve;
    TFittingResults() { CoeffArray.fill(std::numeric_limits<double>::quiet_NaN()); }
};

// Called with the destination record and the link's name.
using TMissingParamEvent = std::function<void(TYClass_Record* ADestRecord, const QString& ALinkName)>;
// Called with the destination record, the link's name, the mean and the
// merged values ("date time/value", separated by ",").
using TMergedParamEvent = std::function<void(TYClass_Record* ADestRecord, const QString& ALinkName,
                                             double AMeanValue, const QString& AMergedValues)>;

#define TYClass_TimeLineSourceLink_ITEMS(X)                                                                  \
    X(VALUE, 1, TY_PropertyString, String, SourceSeriesName, SetSourceSeriesName, "SourceSeriesName")        \
    X(VALUE, 2, TY_PropertyInt32, Int32, TimeShift, SetTimeShift, "TimeShift")                               \
    X(ENUM, 3, TY_PropertyByte, TTimeRange, TimeShiftType, SetTimeShiftType, "TimeShiftType")                \
    X(ENUM, 4, TY_PropertyByte, TCurveFitType, CurveFitType, SetCurveFitType, "CurveFitType")                \
    X(VALUE, 5, TY_PropertyByte, Boolean, AutoCurveFit, SetAutoCurveFit, "AutoCurveFit")                     \
    X(VALUE, 6, TY_PropertyByte, Byte, PolynomGrad, SetPolynomGrad, "PolynomGrad")                           \
    X(VALUE, 7, TY_PropertyByte, Byte, MaxPolynomGrad, SetMaxPolynomGrad, "MaxPolynomGrad")                  \
    X(VALUE, 8, TY_PropertyInt32, Int32, TimeSlot, SetTimeSlot, "TimeSlot")                                  \
    X(ENUM, 9, TY_PropertyByte, TTimeRange, TimeSlotType, SetTimeSlotType, "TimeSlotType")                   \
    X(ENUM, 10, TY_PropertyByte, TTimeSlotDirection, TimeSlotDirection, SetTimeSlotDirection,                \
      "TimeSlotDirection")                                                                                   \
    X(VALUE, 11, TY_PropertyInt32, Int32, TimeSlotLastMesExtend, SetTimeSlotLastMesExtend,                   \
      "TimeSlotLastMesExtend")                                                                               \
    X(ENUM, 12, TY_PropertyByte, TTimeRange, TimeSlotLastMesExtendType, SetTimeSlotLastMesExtendType,        \
      "TimeSlotLastMesExtendType")                                                                           \
    X(CHILD_AT, 13, TYClass_Regression_ExcludeSettings, 1, ExcludeSettings, "ExcludeSettings")               \
    X(VALUE, 14, TY_PropertyReal, Real, MultiLineRegrCoeff, SetMultiLineRegrCoeff, "MultiLineRegrCoeff")

class TYClass_TimeLineSourceLink : public TY_Quarvo {
    QUARVO_CLASS(TYClass_TimeLineSourceLink, TY_Quarvo)
    QUARVO_ITEMS(TYClass_TimeLineSourceLink)
public:
    void InitProperties() override;
    // The fit and the counters go with a copy (a generator takes its
    // regression's links with their fits).
    void AssignRuntime(const TY_Quarvo* Source) override;
    // SourceSeriesName; empty: "Unknown data source" (3730) inside a
    // collection, "Master series" (8535) alone.
    QString GetUserClassName() const override;
    // The master source of a regression has the regression's own topic (8657).
    qint32 GetHelpClassID(int ReferenzType) const override;

    bool IsMasterSource() const;
    // The enclosing regression, or null.
    TYClass_YDTimeLineRegression* Regression() const;
    // The first data series of the chart whose caption is this link's name
    // (exactly, with case), or null.
    IQuarvoTimeLineSerie* SourceSerie() const;
    void GetAllPossibleSourceSeriesNames(QStringList& AList) const;

    // The time plus TimeShift units of TimeShiftType (minutes, hours, days,
    // months, years; another unit leaves it).
    double ShiftDateTime(double AInputDataTime) const;
    // The window around the shifted master time; backward windows end there.
    void GetTimeFrame(double& ATimeFrameStart, double& ATimeFrameStop, double AMasterDateTime) const;
    // Within any exclude slot, both ends included; a slot whose start lies
    // after its end holds nothing.
    bool DateTimeInExcludeSlots(double ADateTime) const;

    // Pairs the source series' values to the master records of
    // AResultTable (field "DATUM" the master time, this link's column
    // RegrTableFieldIndex); a master record without value is deleted.
    void Merge2Series(TYClass_Table& AResultTable);
    // Stores one master record's value: false when there is none.
    bool AppendUsableRecord(const std::vector<double>& AUseableTimes,
                            const std::vector<double>& AUseableValues, TYClass_Record& ADestRecord);

    // Fits the curve over the calculator's pairs (x the factor, y the master):
    // the best of the automatic candidates, or CurveFitType. AFitValue is
    // the winner's adjusted R² (0 when nothing fitted), AFitResultType its
    // type (0 linear .. 4 logarithm).
    void FitCurve_DoCalculate(TCurveFitCalculator& ACurveFitObject, double& AFitValue, int& AFitResultType);
    double FitCurve_GetY(double AXValue) const;
    QString FitCurve_Formula() const;
    double GetFitCurve_Coeff(int AIndex) const;
    qint32 BestPolynomGrad() const { return FFittingResults.BestPolynomGrad; }
    // The type the coefficients belong to: the automatic winner after an
    // automatic fit, else CurveFitType.
    TCurveFitType UsedCurveFitType() const;
    void ClearFitCurveCoeff();
    // The value the regression uses for a raw source value: v², the
    // polynomial without its constant, 1/v or ln v by the curve type; NaN
    // when the transformation has no finite value.
    double TransformInputValue(double AValue) const;
    // The term of factor I (1-based) in the regression formula.
    QString RegressionTerm(int AIndex) const;

    // For the import check of measured values: the object the source
    // series shows (its measuring point's inventory ID, project, name and
    // the formula used). False without the series (ProblemText 8582) or
    // without such a frame object.
    bool CollectSourceObjectInfo();
    const TSourceObjectInfo& SourceObjectInfo() const { return FSourceObjectInfo; }
    const TInputValueInfo& InputValueInfo() const { return FInputValueInfo; }
    // A record the regression dropped after the pairing (its transformed
    // value is no finite number).
    void CountIgnoredValue() { ++FInputValueInfo.FIgnoredValueCount; }
    qint32 RegrTableFieldIndex() const { return FRegrTableFieldIndex; }
    void SetRegrTableFieldIndex(qint32 AIndex) { FRegrTableFieldIndex = AIndex; }
    TMissingParamEvent OnMissingParam;
    TMergedParamEvent OnMergedParam;

private:
    TFittingResults FFittingResults;
    TCurveFitType FUsedFitType = cft_LinearFit;
    bool FHasUsedFitType = false;
    TInputValueInfo FInputValueInfo;
    qint32 FRegrTableFieldIndex = -1;
    TSourceObjectInfo FSourceObjectInfo;
};

#define TYClass_TimeLineSourceLinks_ITEMS(X) X(COLLECTION, TYClass_TimeLineSourceLink, "TimeLineSourceLinks")

class TYClass_TimeLineSourceLinks : public TY_Quarvo {
    QUARVO_CLASS(TYClass_TimeLineSourceLinks, TY_Quarvo)
    QUARVO_ITEMS(TYClass_TimeLineSourceLinks)
public:
    void InitProperties() override;
    // "Influencing factor" (8540).
    QString GetUserClassName() const override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    TYClass_TimeLineSourceLink* LinkAt(int Index) const
    {
        return CollectionItemClass<TYClass_TimeLineSourceLink>(Index);
    }

    // Whether every link finds its series; else the name of the first that does not.
    bool SourcesOK(QString& ARegressionSouceName) const;
    // A numeric field (width 20) per link, named after it, its index kept in the link.
    void AttachSourceStructuresToTable(TYClass_Table& ATable) const;
    // Every link's column transformed by its curve type (a value without a
    // finite transformation is emptied).
    void DoPrepareInputValues(TYClass_Table& AInputTable) const;
    // "y = <c1>  x1 + ... +  <constant>" ("NaN" without links).
    QString GetRegressionFormula(double AConstantCoefficent) const;
    // Σ coefficient × the link's prepared value of the record, plus the
    // constant unless it is NaN; NaN when a value is missing.
    double GetGeneratorValue(const TYClass_Record& ARecord, double AConstantCoefficent) const;
};

// A coefficient of a formula text: rounded to 4 decimals, halves to even
// (0.03125 gives "0.0312"), then in the general point form.
QString TimeLineFormulaCoefficient(double AValue);
// A value in the point form with all the digits a double keeps, for the
// work tables (the 12 digits of the general form lose milliseconds of a
// time stamp in days).
QString TimeLineExactText(double AValue);
