// The regression of a time-line regression series: the values of a master
// series explained by up to six influencing series measured at about the
// same times. Each calculation pairs the influencing values to the master
// records (the source links), fits each factor's single-variable curve,
// transforms the factors by it, solves the multiple regression with a
// constant term, and writes the predicted curve, the single-prediction
// bands with their measurement-value events and the result texts.
//
// A calculation first clears the previous results, so a failed one never
// shows them as if current; problems of the data are warnings of its
// list, never an exception.
#pragma once

#include "core/TY_Quarvo.h"
#include "core/TY_QuarvoItems.h"
#include "graphics/charts/model/Quarvo_TimeLineSerieAccess.h"
#include "graphics/charts/numeric/TYClass_CurveVisualResult.h"
#include "graphics/charts/numeric/TYClass_RegressionTextResult.h"
#include "graphics/charts/numeric/TYClass_RegressionWarnings.h"

#include <Eigen/Dense>
#include <QList>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

class TRegression;
class TYClass_CurveVisualResults;
class TYClass_RegressionLogOptions;
class TYClass_RegressionTextResults;
class TYClass_Table;
class TYClass_TimeLineSourceLink;
class TYClass_TimeLineSourceLinks;

// The events an influencing factor raises for the import check: the SMPID
// of the master record and the factor's name; for merged values also their
// number and mean.
using TMissingInfluencingParamEvent = std::function<void(qint32 ASMPID, const QString& ALinkName)>;
using TMergedInfluencingParamValuesEvent =
    std::function<void(qint32 ASMPID, const QString& ALinkName, int ACount, double AMeanValue)>;

// The figures the result texts show (NaN while not computed).
struct TRegresionTextResultValues {
    double FRSquare = std::numeric_limits<double>::quiet_NaN();
    double FRSquareAdj = std::numeric_limits<double>::quiet_NaN();
    double FFStatistic = std::numeric_limits<double>::quiet_NaN();
    double FPValue = std::numeric_limits<double>::quiet_NaN();
    // The t statistics of every coefficient, the constant last.
    std::vector<double> FTValues;
};

// A matrix filled from a table (SDL's matrix type in the described system):
// element (j, r), 1-based, is column j, row r.
class TYClass_SDL_Matrix : public TY_Quarvo {
    QUARVO_CLASS(TYClass_SDL_Matrix, TY_Quarvo)
public:
    // One row per record, one column per listed field and, with
    // APrepareConstantColumn, a last column of 1.0.
    void InitFromTable(const TYClass_Table& ATable, const QList<int>& AUsableFields,
                       bool APrepareConstantColumn);
    void InitFromTable(const TYClass_Table& ATable, const QStringList& AUsableFields,
                       bool APrepareConstantColumn);
    double Element(int AColumn, int ARow) const { return FMatrix(ARow - 1, AColumn - 1); }
    const Eigen::MatrixXd& Matrix() const { return FMatrix; }

private:
    Eigen::MatrixXd FMatrix;
};

// A vector of one field's values, one element per record (1-based).
class TYClass_SDL_Vector : public TY_Quarvo {
    QUARVO_CLASS(TYClass_SDL_Vector, TY_Quarvo)
public:
    // False, and the old vector kept, when the table has no such field.
    bool InitFromTable(const TYClass_Table& ATable, const QString& AFieldName);
    double Element(int AIndex) const { return FVector[AIndex - 1]; }
    const Eigen::VectorXd& Vector() const { return FVector; }

private:
    Eigen::VectorXd FVector;
};

#define TYClass_YDTimeLineRegression_ITEMS(X)                                                                \
    X(CHILD_AT, 2, TYClass_TimeLineSourceLink, 1, RegressionMasterSource, "RegressionMasterSource")          \
    X(CHILD_AT, 3, TYClass_TimeLineSourceLinks, 2, RegressionSources, "RegressionSources")                   \
    X(CHILD_AT, 4, TYClass_CurveVisualResults, 3, CurveVisualResults, "CurveVisualResults")                  \
    X(CHILD_AT, 5, TYClass_RegressionTextResults, 4, RegressionTextResults, "RegressionTextResults")         \
    X(VALUE, 7, TY_PropertyByte, Boolean, UseDetailProtocolValue, SetUseDetailProtocol, "UseDetailProtocol") \
    X(CHILD, 8, TYClass_RegressionLogOptions, RegressionLogOptions, "RegressionLogOptions")

class TYClass_YDTimeLineRegression : public TY_Quarvo,
                                     public IQuarvoRegressionTexts,
                                     public IQuarvoRegressionProtocolOwner {
    QUARVO_CLASS(TYClass_YDTimeLineRegression, TY_Quarvo)
    QUARVO_ITEMS(TYClass_YDTimeLineRegression)
public:
    void InitProperties() override;
    void InitRuntime() override;
    void DoneRuntime() override;
    void InitHelp() override;
    // "Regression calculation" (8538).
    QString GetUserClassName() const override;
    // Master source, factors, bands, texts, and the protocol settings only
    // with the detailed protocol.
    QUARVO_LOG_TREE_RULE()

    bool UseDetailProtocol() const override { return UseDetailProtocolValue(); }
    QString RegressionText(TRegrResTextType AType) const override;

    // The influencing series load their data for this series' time range.
    void SetDependentSeriesTimeRanges();
    // The whole calculation; true when a predicted curve was written.
    bool CalcRegression();
    void ClearGraphicResults();

    QString RegressionFormula() const;
    QString RSquare() const;
    QString RSquareAdj() const;
    QString FStatistic() const;
    QString PValue() const;
    QString TValues() const;
    QString ValStatistics() const;
    qint32 DestDataSourceType() const;
    // Whether the work records carry their sample IDs: with the detailed
    // protocol, or when the graphic's extended parameters say
    // "RegressionEvents=1".
    bool NeedSampleIDs() const;

    double RegrResult_KonstCoeff() const { return FRegrResult_KonstCoeff; }
    double StartDateTime() const { return FStartDateTime; }
    const TRegresionTextResultValues& TextResultValues() const { return FRegrTextResultValues; }
    TYClass_Table* RegressionWorkTable() const { return FRegrWorkTable.get(); }
    TYClass_Table* PairResults() const { return FPairResults.get(); }
    TYClass_Table* ReportTable() const { return FReportTable.get(); }
    TYClass_RegressionWarningList* RegressionLOG() const { return FRegressionLOG.get(); }
    // The regression of the last calculation that reached it, or null.
    TRegression* LastRegression() const { return FRegression.get(); }

    TValueCheckEvent OnConfidenceCheck;
    TMissingInfluencingParamEvent OnMissingInfluencingParamEvent;
    TMergedInfluencingParamValuesEvent OnMergedInfluencingParamValuesEvent;

private:
    bool DoCalcRegression();
    void MakePairResultsTable();
    void FillPairResults();
    // Drops work records whose prepared factor value is no finite number.
    void DropUnusableRecords();
    void HandleMissingParam(TYClass_Record* ARecord, const QString& ALinkName);
    void HandleMergedParam(TYClass_Record* ARecord, const QString& ALinkName, double AMean,
                           const QString& AValues);
    QString RecordText(const TYClass_Record& ARecord) const;

    TRegresionTextResultValues FRegrTextResultValues;
    QuarvoPtr<TYClass_Table> FPairResults;
    QuarvoPtr<TYClass_Table> FRegrWorkTable;
    QuarvoPtr<TYClass_Table> FReportTable;
    QuarvoPtr<TYClass_RegressionWarningList> FRegressionLOG;
    double FRegrResult_KonstCoeff = std::numeric_limits<double>::quiet_NaN();
    double FStartDateTime = std::numeric_limits<double>::quiet_NaN();
    std::unique_ptr<TRegression> FRegression;
    int FMasterField = 1;
    int FSMPIDField = 2;
};
