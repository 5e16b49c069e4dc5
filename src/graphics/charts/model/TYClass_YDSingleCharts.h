// The pie and bar charts of single records and their parameter lists; the
// same lists make the rows of a Stiff chart (a left and a right parameter
// each).
#pragma once

#include "core/TY_Quarvo.h"
#include "core/TY_QuarvoItems.h"
#include "graphics/charts/model/Quarvo_ChartRecordFormula.h"
#include "graphics/charts/model/Quarvo_ChartTypes.h"
#include "graphics/logs/Quarvo_LogParams.h"

#include <QStringList>

class TYClass_FieldDefs;
class TYClass_Record;
class TYClass_SignOutLine;
class TYClass_Table;
class TYClass_YDChartDataSource;
class TYClass_YDChartTemplateSingleCharts;

#define TYClass_SingleChartParam_ITEMS(X)                                                                    \
    X(VALUE, 1, TY_PropertyString, String, Formula, SetFormula, "Formula")                                   \
    X(VALUE, 2, TY_PropertyString, String, Title, SetTitle, "Title")                                         \
    X(CHILD, 3, TYClass_SignOutLine, SignOutLine, "SignOutLine")                                             \
    X(VALUE, 4, TY_PropertyByte, Boolean, LegendShowValue, SetLegendShowValue, "LegendShowValue")            \
    X(VALUE, 5, TY_PropertyByte, Byte, LegendValueDigits, SetLegendValueDigits, "LegendValueDigits")         \
    X(VALUE, 6, TY_PropertyByte, Boolean, LegendShowPercentValue, SetLegendShowPercentValue,                 \
      "LegendShowPercentValue")

// One slice or bar (or one side of a Stiff row).
class TYClass_SingleChartParam : public TY_Quarvo {
    QUARVO_CLASS(TYClass_SingleChartParam, TY_Quarvo)
    QUARVO_ITEMS(TYClass_SingleChartParam)
public:
    // A new fill is prepared as a symbol's.
    void InitProperties() override;
    void InitHelp() override;
    // The title, else the formula, else "Parameter".
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 110; }
    QUARVO_CHART_ELEMENT_INFO()
    // The fill, except in a Stiff chart.
    QUARVO_LOG_TREE_RULE()
    // A parameter the user adds takes the colour of its position from the
    // standard palette (red, lime, yellow, blue ... maroon, then again).
    void AfterUserAddCollectionItem() override;

    bool InStiffChart() const { return HasAsParent(ChartClassID::Stiff); }

    // Run-time results of the current record (0 when created).
    double Value = 0;
    double PercentValue = 0;
    double Angle = 0;
    qint32 xp1 = 0;
    qint32 yp1 = 0;
    qint32 xp2 = 0;
    qint32 yp2 = 0;
};

#define TYClass_SingleChartParams_ITEMS(X) X(COLLECTION, TYClass_SingleChartParam, "Params")

class TYClass_SingleChartParams : public TY_Quarvo {
    QUARVO_CLASS(TYClass_SingleChartParams, TY_Quarvo)
    QUARVO_ITEMS(TYClass_SingleChartParams)
public:
    void InitProperties() override;
    QUARVO_CHART_META(3700, 132, 0)
    // All buttons; inside a Stiff chart none, and at most two items.
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;

    TYClass_SingleChartParam* ParamAt(int Index) const
    {
        return CollectionItemClass<TYClass_SingleChartParam>(Index);
    }
    // The data types of every formula; the list is not cleared.
    void GetUsedDatTypes(QStringList& List) const;
    // With exactly two parameters "<first> - <second>"; else empty.
    QString GetStiffNames() const;

    // Every parameter's value is its formula on the record (0 when it cannot
    // be evaluated; the formula is then listed in FailedFormulas), then the
    // percentages and angles. True when every formula was evaluated.
    bool SetValuesFromRecord(const TYClass_Record& ARecord, const TYClass_FieldDefs* AFieldDefs,
                             QStringList* FailedFormulas = nullptr,
                             const IRecordFormula& Formulas = MacroRecordFormula());
    // The percentages of the positive values and their angles, whole
    // degrees that add up to 360 (the largest remainders get the rounding);
    // a value of 0 or below gets 0 and 0.
    void CalculatePercentages();
    // The statistic of each parameter's statistic macro ("$<field>@<statistic>
    // [(<format>)]$") over the input table into one record appended to the
    // output table. False, and nothing appended, when the first formula is
    // no statistic macro.
    bool PrepareStatisticTable(const TYClass_Table& AInput, TYClass_Table& AOutput);
    // For n parameters: field i the angle, n + i the value and 2n + i the
    // percentage of parameter i, with four decimals each.
    void AttachResultsToRecord(TYClass_Record& ARecord) const;
    // The slices from the angles of the result record: each from the end of
    // the one before (the first from straight above the centre), turning
    // counter-clockwise on the device.
    void RecalcCoordinatesPie(const TYClass_Record& ARecord, qint32 X, qint32 Y, qint32 Radius);
    // The bars side by side from Left, each Width div n wide and as high as
    // its angle against the largest (no bar is higher than 0 when every
    // angle is 0).
    void RecalcCoordinatesBar(const TYClass_Record& ARecord, qint32 Left, qint32 Base, qint32 Width,
                              qint32 Height);
};

// The chart kind of single charts.
enum TYDChartType : quint8 { ydbar = 0, ydpie = 1 };

#define TYClass_YDSingleCharts_ITEMS(X)                                                                      \
    X(CHILD_AT, 1, TYClass_YDChartDataSource, 1, GetYDChartDataSource, "YDChartDataSource")                  \
    X(CHILD_AT, 2, TYClass_SingleChartParams, 2, GetSingleChartParams, "SingleChartParams")                  \
    X(ENUM, 3, TY_PropertyByte, TYDChartType, GetChartType, SetChartType, "ChartType")                       \
    X(CHILD_AT, 4, TYClass_YDChartTemplateSingleCharts, 0, GetChartTemplateSingleCharts,                     \
      "ChartTemplateSingleCharts")

class TYClass_YDSingleCharts : public TY_Quarvo {
    QUARVO_CLASS(TYClass_YDSingleCharts, TY_Quarvo)
    QUARVO_ITEMS(TYClass_YDSingleCharts)
public:
    void InitProperties() override;
    void InitRuntime() override;
    void DoneRuntime() override;
    // "Pie/Bar chart"; image 261 for a pie chart, 262 for a bar chart.
    QString GetUserClassName() const override { return GetResString(5753); }
    qint32 GetImageIndex() const override { return GetChartType() == ydbar ? 262 : 261; }
    QUARVO_LOG_PARAM_HELP(5465)
    // The data source and the parameters; the template for a pie chart.
    QUARVO_LOG_TREE_RULE()

    // Run-time: the result records, one per page of the chart element.
    TYClass_Table* ResultTable() const { return FResultTable.get(); }

    // The title of parameter I; with the result record of the page (from 1)
    // when the table has it: the value rounded to LegendValueDigits decimals
    // and the percentage to 2, each on a line of its own. Empty for an index
    // without parameter.
    QString GetLegendText(int Page, int I) const;

private:
    QuarvoPtr<TYClass_Table> FResultTable;
};

#define TYClass_ChartParamsList_ITEMS(X)                                                                     \
    X(CHILD, 1, TYClass_SingleChartParams, SingleChartParams, "SingleChartParams")

// One row of a Stiff chart: item 0 of its parameters the left, item 1 the
// right parameter.
class TYClass_ChartParamsList : public TY_Quarvo {
    QUARVO_CLASS(TYClass_ChartParamsList, TY_Quarvo)
    QUARVO_ITEMS(TYClass_ChartParamsList)
public:
    void InitProperties() override;
    // A row without parameters gets a left and a right one.
    void AfterCreateOrLoad() override;
    // In a Stiff chart the names of its two parameters, else "Row <n>".
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 506; }
};

#define TYClass_ChartParamsLists_ITEMS(X) X(COLLECTION, TYClass_ChartParamsList, "Rows")

class TYClass_ChartParamsLists : public TY_Quarvo {
    QUARVO_CLASS(TYClass_ChartParamsLists, TY_Quarvo)
    QUARVO_ITEMS(TYClass_ChartParamsLists)
public:
    void InitProperties() override;
    QUARVO_CHART_META(4755, 206, 0)
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;

    TYClass_ChartParamsList* RowAt(int Index) const
    {
        return CollectionItemClass<TYClass_ChartParamsList>(Index);
    }
    // The data types of the parameters of every row; the list is not cleared.
    void GetUsedDatTypes(QStringList& List) const;
};
