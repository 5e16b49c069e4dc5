// The stored definitions of the statistical charts: the histogram of one
// parameter's values over equal intervals and the box plot of its
// quartiles, each with its data source, time range and axes.
#pragma once

#include "core/TY_Quarvo.h"
#include "core/TY_QuarvoItems.h"
#include "graphics/charts/model/Quarvo_ChartTypes.h"
#include "graphics/logs/Quarvo_LogParams.h"

class TYClass_SignOutLine;
class TYClass_YDChartAxis;
class TYClass_YDChartDataSource;
class TYClass_YDChartParameter;
class TYClass_YDTimeAxisRange;

enum YDHis_IntervalType : quint8 { YDHis_Auto = 0, YDHis_Width = 1, YDHis_Count = 2 };

#define TYClass_XAxisHistogram_ITEMS(X)                                                                      \
    X(VALUE, 1, TY_PropertyReal, Real, IntervalWidth, SetIntervalWidth, "IntervalWidth")                     \
    X(VALUE, 2, TY_PropertyInt32, Int32, IntervalCount, SetIntervalCount, "IntervalCount")                   \
    X(ENUM, 3, TY_PropertyByte, YDHis_IntervalType, GetIntervalType, SetIntervalType, "IntervalType")        \
    X(CHILD, 4, TYClass_YDChartAxis, YDChartAxis, "YDChartAxis")                                             \
    X(VALUE, 5, TY_PropertyByte, Byte, SigDecimals, SetSigDecimals, "SigDecimals")

// The interval axis of a histogram and how its intervals are chosen.
class TYClass_XAxisHistogram : public TY_Quarvo {
    QUARVO_CLASS(TYClass_XAxisHistogram, TY_Quarvo)
    QUARVO_ITEMS(TYClass_XAxisHistogram)
public:
    void InitProperties() override;
    QUARVO_CHART_META(1279, 124, 0)
    // No child nodes.
    QUARVO_LOG_TREE_RULE()
};

#define TYClass_YAxisHistogram_ITEMS(X)                                                                      \
    X(VALUE, 1, TY_PropertyByte, Byte, ValueType, SetValueType, "ValueType")                                 \
    X(CHILD, 2, TYClass_YDChartAxis, YDChartAxis, "YDChartAxis")

// The count axis of a histogram.
class TYClass_YAxisHistogram : public TY_Quarvo {
    QUARVO_CLASS(TYClass_YAxisHistogram, TY_Quarvo)
    QUARVO_ITEMS(TYClass_YAxisHistogram)
public:
    void InitProperties() override;
    QUARVO_CHART_META(1275, 7, 0)
    // The scale of its axis.
    QUARVO_LOG_TREE_RULE()
};

#define TYClass_YDChartHistogram_ITEMS(X)                                                                    \
    X(CHILD_AT, 1, TYClass_YDChartDataSource, 1, GetYDChartDataSource, "YDChartDataSource")                  \
    X(CHILD_AT, 2, TYClass_XAxisHistogram, 2, GetXAxisHistogram, "XAxisHistogram")                           \
    X(CHILD_AT, 3, TYClass_YAxisHistogram, 3, GetYAxisHistogram, "YAxisHistogram")                           \
    X(CHILD_AT, 4, TYClass_YDTimeAxisRange, 4, GetYDTimeAxisRange, "YDTimeAxisRange")                        \
    X(CHILD_AT, 5, TYClass_YDChartParameter, 0, GetYDChartParameter, "YDChartParameter")                     \
    X(CHILD_AT, 6, TYClass_SignOutLine, 5, GetSignOutLine, "SignOutLine")

class TYClass_YDChartHistogram : public TY_Quarvo {
    QUARVO_CLASS(TYClass_YDChartHistogram, TY_Quarvo)
    QUARVO_ITEMS(TYClass_YDChartHistogram)
public:
    void InitProperties() override;
    QUARVO_CHART_META(10459, 519, 0)
};

#define TYClass_XAxisBoxplot_ITEMS(X) X(CHILD, 1, TYClass_YDChartAxis, YDChartAxis, "YDChartAxis")

// The category axis of a box plot.
class TYClass_XAxisBoxplot : public TY_Quarvo {
    QUARVO_CLASS(TYClass_XAxisBoxplot, TY_Quarvo)
    QUARVO_ITEMS(TYClass_XAxisBoxplot)
public:
    void InitProperties() override;
    QUARVO_CHART_META(1279, 124, 0)
    // No child nodes.
    QUARVO_LOG_TREE_RULE()
};

#define TYClass_YAxisBoxplot_ITEMS(X) X(CHILD, 1, TYClass_YDChartAxis, YDChartAxis, "YDChartAxis")

// The value axis of a box plot.
class TYClass_YAxisBoxplot : public TY_Quarvo {
    QUARVO_CLASS(TYClass_YAxisBoxplot, TY_Quarvo)
    QUARVO_ITEMS(TYClass_YAxisBoxplot)
public:
    void InitProperties() override;
    QUARVO_CHART_META(1275, 7, 0)
    QUARVO_LOG_TREE_RULE()
};

#define TYClass_YDChartParameters_ITEMS(X) X(COLLECTION, TYClass_YDChartParameter, "Parameters")

class TYClass_YDChartParameters : public TY_Quarvo {
    QUARVO_CLASS(TYClass_YDChartParameters, TY_Quarvo)
    QUARVO_ITEMS(TYClass_YDChartParameters)
public:
    void InitProperties() override;
    QUARVO_CHART_META(5209, 132, 0)
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    TYClass_YDChartParameter* ParameterAt(int Index) const
    {
        return CollectionItemClass<TYClass_YDChartParameter>(Index);
    }
};

#define TYClass_YDChartBoxplot_ITEMS(X)                                                                      \
    X(CHILD_AT, 1, TYClass_YDChartDataSource, 0, GetYDChartDataSource, "YDChartDataSource")                  \
    X(CHILD_AT, 2, TYClass_XAxisBoxplot, 0, GetXAXisBoxplot, "XAXisBoxplot")                                 \
    X(CHILD_AT, 3, TYClass_YAxisBoxplot, 0, GetYAXisBoxplot, "YAXisBoxplot")                                 \
    X(CHILD_AT, 4, TYClass_YDTimeAxisRange, 0, GetYDTimeAxisRange, "YDTimeAxisRange")                        \
    X(CHILD_AT, 5, TYClass_YDChartParameters, 0, GetYDChartParameters, "YDChartParameters")

class TYClass_YDChartBoxplot : public TY_Quarvo {
    QUARVO_CLASS(TYClass_YDChartBoxplot, TY_Quarvo)
    QUARVO_ITEMS(TYClass_YDChartBoxplot)
public:
    // A new definition gets its category X axis.
    void InitProperties() override;
    // A definition without parameters gets one.
    void AfterCreateOrLoad() override;
    QUARVO_CHART_META(10458, 551, 0)
    // The data source, the first parameter, the time range, the X and the
    // Y axis.
    QUARVO_LOG_TREE_RULE()
};
