// The stored definitions of the statistical charts: the histogram of one
// parameter's values over equal intervals and the box plot of its
// quartiles, each with its data source, time range and axes.
#pragma once

#include "core/TY_Quarvo.h"
#include "core/TY_QuarvoItems.h"
#include "graphics/charts/model/Quarvo_ChartTypes.h"
#include "graphics/logs/Quarvo_LogParams.h"

#include <QString>
#include <QStringList>

#include <limits>
#include <memory>
#include <vector>

class TYClass_SignOutLine;
class TYClass_Table;
class TYClass_Tables;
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

// What a histogram and a box plot collect over the objects of a chart
// element before they compute: the values (field 0 of a table), the time
// span of the data, the protocol and whether the results were cleared.
class TChartValueCollection {
public:
    TChartValueCollection();
    ~TChartValueCollection();
    TChartValueCollection(const TChartValueCollection&) = delete;
    TChartValueCollection& operator=(const TChartValueCollection&) = delete;

    // Appends the numbers of field 0 of a value table (texts that are no
    // number are left out).
    void Append(const TYClass_Table& ATable);
    // Widens the time span by the data's.
    void Widen(double DataStart, double DataEnd);
    void Clear();
    // The values in ascending order.
    std::vector<double> SortedValues();

    TYClass_Table* Values() const { return FValues.get(); }
    // NaN until a span was given.
    double DataStart = std::numeric_limits<double>::quiet_NaN();
    double DataEnd = std::numeric_limits<double>::quiet_NaN();
    QString Protocol;
    bool Cleared = true;

private:
    QuarvoPtr<TYClass_Table> FValues;
};

class TYClass_YDChartHistogram : public TY_Quarvo {
    QUARVO_CLASS(TYClass_YDChartHistogram, TY_Quarvo)
    QUARVO_ITEMS(TYClass_YDChartHistogram)
public:
    void InitProperties() override;
    void InitRuntime() override;
    void DoneRuntime() override;
    QUARVO_CHART_META(10459, 519, 0)

    // Clears the list, then the data types of the parameter's formula.
    void GetUsedDatTypes(QStringList& List) const;
    // The numbers of field 0 of one object's value table; the data decimals
    // become ADecimals when that is fewer.
    void AddToResultTable(const TYClass_Table& ATable, int ADecimals);
    // Widens the collected time span by the data's and gives the final
    // range of the time range against it (false: no valid range).
    bool UpdateTimeStamps(double& FinalStart, double& FinalEnd, double DataStart, double DataEnd);
    // Values, intervals, decimals, time span and protocol cleared; the next
    // Calculate computes.
    void ClearElementPictures();
    // The intervals of the collected values and the axes' ranges. Only
    // after a clear; true when the intervals were computed. Fewer than three
    // values, a width or count of 0 or below, or more intervals than
    // kMaxIntervals leave the intervals and axes as they were and say so in
    // the protocol.
    bool Calculate();
    static constexpr qint32 kMaxIntervals = 10000;

    // Run time.
    TYClass_Table* ValuesTable() const { return FCollection->Values(); }
    TYClass_Tables* IntervalTables() const { return FIntervalTables.get(); }
    // The fewest decimals of the collected data; 255 when none was given.
    int DataDecimals() const { return FDataDecimals; }
    double DataStart() const { return FCollection->DataStart; }
    double DataEnd() const { return FCollection->DataEnd; }
    const QString& Protocol() const { return FCollection->Protocol; }
    bool Cleared() const { return FCollection->Cleared; }
    // The series add the formulas that failed.
    void AddToProtocol(const QString& Text) { FCollection->Protocol += Text; }

private:
    std::unique_ptr<TChartValueCollection> FCollection;
    QuarvoPtr<TYClass_Tables> FIntervalTables;
    int FDataDecimals = 255;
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
    void InitRuntime() override;
    void DoneRuntime() override;

    // Clears the list, then the data types of the first parameter's formula.
    void GetUsedDatTypes(QStringList& List) const;
    // The numbers of field 0 of one object's value table.
    void AddToResultTable(const TYClass_Table& ATable);
    // As the histogram's.
    bool UpdateTimeStamps(double& FinalStart, double& FinalEnd, double DataStart, double DataEnd);
    void ClearElementPictures();
    // The quartiles, whiskers and outliers of the collected values, and the
    // value axis's range. Only after a clear; up to four values say so in
    // the protocol and give no result. The quartiles interpolate linearly
    // between the sorted values (the quantile definition of R's type 7): the
    // median of 1 .. 6 is 3.5.
    bool Calculate();
    // The X axis's categories: the title of parameter i (from 1) at i / (n + 1).
    void PrepareCategoriesLabels();
    // The quantile q (0 to 1) of sorted values, interpolated linearly.
    static double Quantile(const std::vector<double>& Sorted, double Q);

    // Run-time results.
    double Quantile25 = 0;
    double Quantile50 = 0;
    double Quantile75 = 0;
    double WhiskerTop = 0;
    double WhiskerBottom = 0;
    // The outliers: those below the lower fence from the smallest up, then
    // those above the upper fence from the largest down.
    std::vector<double> SymbolValues;
    bool Calculated() const { return FCalculated; }
    TYClass_Table* ValuesTable() const { return FCollection->Values(); }
    double DataStart() const { return FCollection->DataStart; }
    double DataEnd() const { return FCollection->DataEnd; }
    const QString& Protocol() const { return FCollection->Protocol; }
    bool Cleared() const { return FCollection->Cleared; }
    // The series add the formulas that failed.
    void AddToProtocol(const QString& Text) { FCollection->Protocol += Text; }

private:
    std::unique_ptr<TChartValueCollection> FCollection;
    bool FCalculated = false;
};
