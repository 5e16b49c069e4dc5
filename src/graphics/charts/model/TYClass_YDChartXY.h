// The definitions that plot values against value axes: the XY chart (its X
// axis optionally built from record categories), the grain-size chart on
// fixed logarithmic axes, and the Schoeller chart, whose parameters are the
// categories of its X axis.
#pragma once

#include "core/TY_Quarvo.h"
#include "core/TY_QuarvoItems.h"
#include "graphics/charts/model/Quarvo_ChartTypes.h"
#include "graphics/logs/Quarvo_LogParams.h"

#include <QStringList>

class TYClass_GrainConfCurveAreas;
class TYClass_SignOutLine;
class TYClass_ValueAxisParams;
class TYClass_YDChartAxis;

#define TYClass_YDChartXY_ITEMS(X)                                                                           \
    X(CHILD_AT, 1, TYClass_YDChartAxis, 1, XAxis, "XAxis")                                                   \
    X(CHILD_AT, 2, TYClass_YDChartAxis, 2, YAxis, "YAxis")                                                   \
    X(VALUE, 3, TY_PropertyByte, Boolean, FixedGrid, SetFixedGrid, "FixedGrid")

class TYClass_YDChartXY : public TY_Quarvo {
    QUARVO_CLASS(TYClass_YDChartXY, TY_Quarvo)
    QUARVO_ITEMS(TYClass_YDChartXY)
public:
    void InitProperties() override;
    QUARVO_CHART_META(7548, 123, ChartChange::Chart)

    // With record categories the Y formula alone defines the chart, else
    // both formulas (blanks trimmed).
    bool AxisDefined() const;
    // Cleared, then the data types of the X and the Y parameter.
    void GetUsedDatTypes(QStringList& List) const;
    void GetDataSequenceNames(QStringList& List) const;
    // Both formulas name a data sequence ("$>DS:"): two data sequences
    // against each other.
    bool UseDataSequenceData() const;
    // Both formulas name dynamic measurement data ("$>DYM:").
    bool UseDynamicMeasurementData() const;
};

// The curve areas of the grain chart come with the grain-size analysis: a
// stored one is kept whole until that class is there.
#define TYClass_YDChartGrain_ITEMS(X)                                                                        \
    X(CHILD_AT, 1, TYClass_YDChartAxis, 1, XAxis, "XAxis")                                                   \
    X(CHILD_AT, 2, TYClass_YDChartAxis, 2, YAxis, "YAxis")                                                   \
    X(CHILD_AT, 3, TYClass_SignOutLine, 3, SignOutLine, "SignOutLine")                                       \
    X(VALUE, 4, TY_PropertyByte, Byte, DrawCurveArea, SetDrawCurveArea, "DrawCurveArea")                     \
    X(CHILD_AT, 5, TYClass_GrainConfCurveAreas, 0, CurveArea, "CurveArea")                                   \
    X(VALUE, 6, TY_PropertyByte, Boolean, DrawSum, SetDrawSum, "DrawSum")

// The grain-size chart: grain size on a logarithmic X axis, passing
// percentage on Y; both axes have fixed settings.
class TYClass_YDChartGrain : public TY_Quarvo {
    QUARVO_CLASS(TYClass_YDChartGrain, TY_Quarvo)
    QUARVO_ITEMS(TYClass_YDChartGrain)
public:
    void InitProperties() override;
    // The fixed axis settings, after every create and load: what a file
    // holds for them is never used.
    void AfterCreateOrLoad() override;
    QUARVO_CHART_META(5394, 307, 0)

    bool AxisDefined() const;
    void GetUsedDatTypes(QStringList& List) const;
    // The fixed settings of the two axes.
    static void SetFixedXAxis(TYClass_ValueAxisParams& Axis);
    static void SetFixedYAxis(TYClass_ValueAxisParams& Axis);
};

#define TYClass_SchoellerChartParam_ITEMS(X)                                                                 \
    X(VALUE, 1, TY_PropertyString, String, Formula, SetFormula, "Formula")                                   \
    X(VALUE, 2, TY_PropertyString, String, Title, SetTitle, "Title")

// One parameter of a Schoeller chart, one category of its X axis.
class TYClass_SchoellerChartParam : public TY_Quarvo {
    QUARVO_CLASS(TYClass_SchoellerChartParam, TY_Quarvo)
    QUARVO_ITEMS(TYClass_SchoellerChartParam)
public:
    void InitProperties() override;
    // The title, else the formula, else "Parameter".
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 110; }
    QUARVO_LOG_PARAM_HELP(7158)
    QUARVO_CHART_ELEMENT_INFO()
    // A new parameter changes the categories of the chart.
    void AfterAddCollectionItem() override;

    // Run-time: the value of the current record.
    double Value = 0;
};

#define TYClass_SchoellerChartParams_ITEMS(X) X(COLLECTION, TYClass_SchoellerChartParam, "Params")

class TYClass_SchoellerChartParams : public TY_Quarvo {
    QUARVO_CLASS(TYClass_SchoellerChartParams, TY_Quarvo)
    QUARVO_ITEMS(TYClass_SchoellerChartParams)
public:
    void InitProperties() override;
    QUARVO_CHART_META(3700, 132, 0)
    QUARVO_LOG_PARAM_HELP(7157)
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    // The chart parameters above rebuild the chart's X axis.
    void AfterDeleteCollectionItem(quint16 ItemClassGUID) override;

    TYClass_SchoellerChartParam* ParamAt(int Index) const
    {
        return CollectionItemClass<TYClass_SchoellerChartParam>(Index);
    }
    // The data types of every formula; the list is not cleared.
    void GetUsedDatTypes(QStringList& List) const;
};

#define TYClass_YDChartSchoeller_ITEMS(X)                                                                    \
    X(CHILD_AT, 1, TYClass_SchoellerChartParams, 3, GetSchoellerChartParams, "SchoellerChartParams")         \
    X(CHILD_AT, 2, TYClass_ValueAxisParams, 0, GetValueAxisParamsX, "ValueAxisParamsX")                      \
    X(CHILD_AT, 3, TYClass_ValueAxisParams, 4, GetValueAxisParamsY, "ValueAxisParamsY")                      \
    X(VALUE, 4, TY_PropertyByte, Boolean, StartOnAxis, SetStartOnAxis, "StartOnAxis")                        \
    X(VALUE, 5, TY_PropertyByte, Boolean, EndOnAxis, SetEndOnAxis, "EndOnAxis")                              \
    X(VALUE, 6, TY_PropertyString, String, GetXAxisLabel, SetXAxisLabel, "XAxisLabel")                       \
    X(VALUE, 7, TY_PropertyString, String, GetYAxisLabel, SetYAxisLabel, "YAxisLabel")

class TYClass_YDChartSchoeller : public TY_Quarvo {
    QUARVO_CLASS(TYClass_YDChartSchoeller, TY_Quarvo)
    QUARVO_ITEMS(TYClass_YDChartSchoeller)
public:
    // A new definition gets its category X axis and logarithmic Y axis.
    void InitProperties() override;
    QUARVO_CHART_META(5610, 355, 0)
    QUARVO_LOG_PARAM_HELP(7156)

    // The X axis becomes a category axis of one category per parameter.
    void SetXAxis();
    // The category labels of the X axis: the parameters' titles at their
    // categories, with empty labels where a category lies off the axis
    // ends.
    void PrepareCategoriesLabels();
    void GetUsedDatTypes(QStringList& List) const;
    // Run-time: the protocol of the last series (the formulas that failed).
    QString Protokoll;
};
