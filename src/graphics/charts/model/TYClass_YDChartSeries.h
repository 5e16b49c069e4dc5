// The series of a chart (every kind but the time line): where a series'
// records come from, how its points look, its legend texts and, for XY
// charts, its formulas; at run time its value table, value range and
// statistics.
#pragma once

#include "core/TY_Quarvo.h"
#include "core/TY_QuarvoItems.h"
#include "graphics/charts/model/Quarvo_ChartTypes.h"
#include "graphics/charts/model/TYClass_YDTimeLineSpecial.h"
#include "graphics/logs/Quarvo_LogParams.h"

#include <QList>
#include <QPair>
#include <QStringList>

#include <memory>

class TSummaryStatisticResults;
class TYClass_DataSeqSymbol;
class TYClass_GrainConfCurveAreas;
class TYClass_LegendMacros;
class TYClass_Selector;
class TYClass_Table;
class TYClass_ValueAxisParams;
class TYClass_YDChartDataSource;
class TYClass_YDChartLineConnection;
class TYClass_YDChartPointLabel;

#define TYClass_YDChartXYSeriesParameters_ITEMS(X)                                                           \
    X(VALUE, 1, TY_PropertyString, String, XFormula, SetXFormula, "XFormula")                                \
    X(VALUE, 2, TY_PropertyString, String, YFormula, SetYFormula, "YFormula")

// The X and Y formulas of an XY series: macros "$" + data-type code + ":"
// + field + "$" and formulas over them.
class TYClass_YDChartXYSeriesParameters : public TY_Quarvo {
    QUARVO_CLASS(TYClass_YDChartXYSeriesParameters, TY_Quarvo)
    QUARVO_ITEMS(TYClass_YDChartXYSeriesParameters)
public:
    void InitProperties() override;
    QString GetUserClassName() const override { return GetResString(3050); }
    quint16 GetClassChangeMsg() const override { return ChartChange::Chart; }
    QUARVO_CHART_ELEMENT_INFO()
};

#define TYClass_YDChartSerie_ITEMS(X)                                                                        \
    X(VALUE, 1, TY_PropertyString, String, UserCaption, SetUserCaption, "UserCaption")                       \
    X(CHILD, 2, TYClass_YDChartDataSource, DataSource, "DataSource")                                         \
    X(CHILD, 3, TYClass_DataSeqSymbol, Symbol, "Symbol")                                                     \
    X(CHILD, 4, TYClass_YDChartPointLabel, PointLabel, "PointLabel")                                         \
    X(CHILD, 5, TYClass_LegendMacros, LegendMacros, "LegendMacros")                                          \
    X(CHILD, 6, TYClass_YDChartLineConnection, YDChartLineConnection, "YDChartLineConnection")               \
    X(CHILD, 7, TYClass_GrainConfCurveAreas, CurveAreas, "CurveAreas")                                       \
    X(CHILD, 8, TYClass_YDTimeLineSpecials, CalculatedLines, "CalculatedLines")                              \
    X(VALUE, 9, TY_PropertyByte, Boolean, ShowInLegend, SetShowInLegend, "ShowInLegend")                     \
    X(CHILD, 10, TYClass_YDChartXYSeriesParameters, XYSeriesParameters, "XYSeriesParameters")

class TYClass_YDChartSerie : public TY_Quarvo {
    QUARVO_CLASS(TYClass_YDChartSerie, TY_Quarvo)
    QUARVO_ITEMS(TYClass_YDChartSerie)
public:
    void InitProperties() override;
    void InitRuntime() override;
    void DoneRuntime() override;
    // The help topics of the series and its parts.
    void InitHelp() override;
    // The caption, else "Series".
    QString GetUserClassName() const override;
    quint16 GetClassChangeMsg() const override { return ChartChange::Chart; }
    // By the chart type of the chart parameters above (nothing outside
    // them): the data source, the XY formulas, the symbol, the connection
    // and calculated lines (XY), the connection (circle) or its line (grain,
    // Schoeller), the point label (all but grain and Schoeller), the legend
    // macros.
    QUARVO_LOG_TREE_RULE()

    // Both to 0, then the smallest and the largest number of column AColumn
    // (values that are no numbers are skipped).
    void CalculateDataMinMax(int AColumn);
    // The same over the columns AColumn, AColumn + 2, ... (AParamCount of
    // them).
    void CalculateDataMinMaxSchoeller(int AColumn, int AParamCount);
    // The record number (from 1) into column 0: each record one category.
    void CalculateXRecordCategories();
    // The category labels of Axis: empty at 0, the text of column 7 of every
    // record at its column 0, empty at 1.
    void CalculateCategorieLabels(TYClass_ValueAxisParams& Axis) const;
    // The statistic of the value table (X column 0, value column 1) over all
    // records, and over those inside the shown range.
    void CalculateSummaryStatistic();
    void CalculateShowRangeStatistic(bool AUseNormValues);
    // Both statistics as positions on the axis.
    void NormiereStatistic(TYClass_ValueAxisParams& AValueAxisParams);
    // The data types of the XY formulas, each once.
    void GetUsedDatTypes(QStringList& AList) const;
    // A new empty value table, and the legend texts reset.
    void ClearPictures();

    // Run-time fields (never stored). Pictures: the value records, a table
    // without columns until a builder of the chart kind gives it its own.
    TYClass_Table* Pictures() const { return FPictures.get(); }
    double DataMinValue = 0;
    double DataMaxValue = 0;
    TSummaryStatisticResults& FullStatisticResults() const { return *FFullStatisticResults; }
    TSummaryStatisticResults& RangeStatisticResults() const { return *FRangeStatisticResults; }

private:
    QuarvoPtr<TYClass_Table> FPictures;
    std::unique_ptr<TSummaryStatisticResults> FFullStatisticResults;
    std::unique_ptr<TSummaryStatisticResults> FRangeStatisticResults;
};

// One selector of a quick view, by its name.
using TChartQVSelectorList = QList<QPair<QString, TYClass_Selector*>>;

#define TYClass_YDChartSeries_ITEMS(X) X(COLLECTION, TYClass_YDChartSerie, "Series")

class TYClass_YDChartSeries : public TY_Quarvo {
    QUARVO_CLASS(TYClass_YDChartSeries, TY_Quarvo)
    QUARVO_ITEMS(TYClass_YDChartSeries)
public:
    void InitProperties() override;
    QString GetUserClassName() const override { return GetResString(3553); }
    quint16 GetClassChangeMsg() const override { return ChartChange::Chart; }
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;

    TYClass_YDChartSerie* SerieAt(int Index) const
    {
        return CollectionItemClass<TYClass_YDChartSerie>(Index);
    }
    TYClass_YDChartSerie* AddSerie() { return AddClassToCollection<TYClass_YDChartSerie>(); }

    void ClearPictures();
    // Any series has a record.
    bool HasPictures() const;
    // Whether a series has quick-view selectors: in its pre-selection (not
    // for a query result) or as its table selection. With List every match
    // is listed and every series visited; without, the first match ends.
    bool HasQVSelectors(TChartQVSelectorList* List) const;
    // Every series is asked (asking takes the new value over); whether any
    // changed.
    bool HasChangedQVSelectors(const QString& SelectorName, const QString& SelectorParam);
    // Series bound to the frame query OldName ("-> " + name) are bound to
    // NewName; with List every frame query the series use is listed (empty
    // OldName renames nothing).
    void DATA_HandleFrameQueryNames(const QString& OldName, const QString& NewName, QStringList* List);
    // Every series reads samples.
    void SetGrainDefaults();
    void CalculateSummaryStatistic();
    void GetUsedDatTypes(QStringList& List) const;
};
