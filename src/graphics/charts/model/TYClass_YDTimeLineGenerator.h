// The generator line and the checked fixed line of a time-line chart: two
// series that test measured values against a reference and raise
// measurement-value events (the import check of measured values flags
// incoming values with them).
//
// A generator replays a regression found earlier: at every time of its
// master series the constant plus the coefficients times the influencing
// series' values there (each transformed by its link's curve, as the
// regression used it), with tolerance bands a fixed distance above and
// below. A checked fixed line compares every value of one series with the
// fixed value of its own series.
#pragma once

#include "core/TY_Quarvo.h"
#include "core/TY_QuarvoItems.h"
#include "graphics/charts/model/Quarvo_TimeLineSerieAccess.h"
#include "graphics/charts/model/TYClass_YDTimeLineRegression.h"
#include "graphics/charts/numeric/TYClass_CurveVisualResult.h"

#include <limits>

class TYClass_CurveVisualResults;
class TYClass_RegressionMesValueEvents;
class TYClass_Table;
class TYClass_TimeLineSourceLink;
class TYClass_TimeLineSourceLinks;

enum TYDTimeLineGeneratorType : quint8 { tlgt_Polynom = 0 };

#define TYClass_YDTimeLineGenerator_ITEMS(X)                                                                 \
    X(ENUM, 1, TY_PropertyByte, TYDTimeLineGeneratorType, GeneratorType, SetGeneratorType, "GeneratorType")  \
    X(CHILD, 2, TYClass_TimeLineSourceLinks, GeneratorSources, "GeneratorSources")                           \
    X(VALUE, 3, TY_PropertyReal, Real, ConstCoefficient, SetConstCoefficient, "ConstCoefficient")            \
    X(CHILD, 5, TYClass_TimeLineSourceLink, GeneratorMasterSource, "GeneratorMasterSource")                  \
    X(CHILD, 6, TYClass_CurveVisualResults, CurveVisualResults, "CurveVisualResults")

class TYClass_YDTimeLineGenerator : public TY_Quarvo {
    QUARVO_CLASS(TYClass_YDTimeLineGenerator, TY_Quarvo)
    QUARVO_ITEMS(TYClass_YDTimeLineGenerator)
public:
    void InitProperties() override;
    void InitRuntime() override;
    void DoneRuntime() override;
    // "Preferences" (1545).
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 514; }

    void GetAllRegressionSeriesNames(QStringList& AList) const;
    void GetAllDataSeriesNames(QStringList& AList) const;
    // Takes the sources (with their coefficients and fits), the constant,
    // the master source and the serie's calculation settings from the
    // regression series of that name. The sources are cleared first; false,
    // and nothing else changed, when no regression has the name.
    bool AssignFromRegression(const QString& AName);
    // The line, its tolerance bands and their events.
    void CalcGeneratorLines();
    void GetGeneratorFormula(QString& AText) const { AText = GeneratorFormula(); }
    QString GeneratorFormula() const;
    qint32 DestDataSourceType() const;

    TYClass_Table* WorkTable() const { return FWorkTable.get(); }
    qint32 FieldIndex_Date() const { return FFieldIndex_Date; }
    double StartDateTime() const { return FStartDateTime; }

    TValueCheckEvent OnToleranceCheckEvent;
    TMissingInfluencingParamEvent OnMissingInfluencingParamEvent;
    TMergedInfluencingParamValuesEvent OnMergedInfluencingParamValuesEvent;

private:
    QuarvoPtr<TYClass_Table> FWorkTable;
    qint32 FFieldIndex_Date = -1;
    double FStartDateTime = std::numeric_limits<double>::quiet_NaN();
};

#define TYClass_YDTimeLineCheckedFixedLine_ITEMS(X)                                                          \
    X(CHILD, 1, TYClass_TimeLineSourceLink, TimeLineSourceLink, "TimeLineSourceLink")                        \
    X(CHILD, 2, TYClass_RegressionMesValueEvents, MesValueEvents, "MesValueEvents")

class TYClass_YDTimeLineCheckedFixedLine : public TY_Quarvo {
    QUARVO_CLASS(TYClass_YDTimeLineCheckedFixedLine, TY_Quarvo)
    QUARVO_ITEMS(TYClass_YDTimeLineCheckedFixedLine)
public:
    void InitProperties() override;
    // "Preferences" (1545).
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 515; }

    // Every value of the source series against the fixed value of the own
    // series; values without a sample (SMPID 0) are not checked.
    void CalcCheckedFixedLine();
    qint32 DestDataSourceType() const;

    TValueCheckEvent OnValueCheckEvent;
};
