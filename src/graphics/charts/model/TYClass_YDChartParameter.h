// The parameter of a chart (a formula over measurement data with its title
// and axis options), its box-plot options, and the chart axis: a parameter
// with the value-axis parameters of its scale.
#pragma once

#include "core/TY_Quarvo.h"
#include "core/TY_QuarvoItems.h"
#include "graphics/charts/model/Quarvo_ChartTypes.h"
#include "graphics/logs/Quarvo_LogParams.h"

#include <QStringList>

class TYClass_DataSeqSymbol;
class TYClass_SignOutLine;
class TYClass_ValueAxisParams;

#define TYClass_ChartParameterOptions_Boxplot_ITEMS(X)                                                       \
    X(CHILD_AT, 1, TYClass_SignOutLine, 1, SignOutLine, "SignOutLine")                                       \
    X(CHILD_AT, 2, TYClass_DataSeqSymbol, 2, DataSeqSymbol, "DataSeqSymbol")                                 \
    X(VALUE, 3, TY_PropertyInt32, Int32, WhiskerWidth, SetWhiskerWidth, "WhiskerWidth")

// How the box of a box-plot parameter is drawn: the box's outline and fill,
// the symbol of the outliers and the width of the whisker ends.
class TYClass_ChartParameterOptions_Boxplot : public TY_Quarvo {
    QUARVO_CLASS(TYClass_ChartParameterOptions_Boxplot, TY_Quarvo)
    QUARVO_ITEMS(TYClass_ChartParameterOptions_Boxplot)
public:
    void InitProperties() override;
};

#define TYClass_YDChartParameter_ITEMS(X)                                                                    \
    X(VALUE, 1, TY_PropertyString, String, Formula, SetFormula, "Formula")                                   \
    X(VALUE, 2, TY_PropertyString, String, GetTitle, SetTitle, "Title")                                      \
    X(VALUE, 3, TY_PropertyByte, Boolean, DrawLeftBottom, SetDrawLeftBottom, "DrawLeftBottom")               \
    X(VALUE, 4, TY_PropertyByte, Boolean, DrawRightTop, SetDrawRightTop, "DrawRightTop")                     \
    X(VALUE, 5, TY_PropertyByte, Boolean, RecordsBuildXCategories, SetRecordsBuildXCategories,               \
      "RecordsBuildXCategories")                                                                             \
    X(VALUE, 6, TY_PropertyString, String, CategoriesLabel, SetCategoriesLabel, "CategoriesLabel")           \
    X(VALUE, 7, TY_PropertyString, String, DistanceFormula, SetDistanceFormula, "DistanceFormula")           \
    X(VALUE, 8, TY_PropertyWord16, Word16, FontAngle, SetFontAngle, "FontAngle")                             \
    X(VALUE, 9, TY_PropertyString, String, GetTitleStiffLeft, SetTitleStiffLeft, "TitleStiffLeft")           \
    X(CHILD, 10, TYClass_ChartParameterOptions_Boxplot, GetChartParameterOptions_Boxplot,                    \
      "ChartParameterOptions_Boxplot")

// One parameter on an axis, a triangle corner or a box. A data-sequence
// reference in the formula is written ">DS:" and the data sequence's name.
class TYClass_YDChartParameter : public TY_Quarvo {
    QUARVO_CLASS(TYClass_YDChartParameter, TY_Quarvo)
    QUARVO_ITEMS(TYClass_YDChartParameter)
public:
    void InitProperties() override;
    // "Parameter"; the corner inside a triangle chart, the axis inside a
    // DurovN triangle; a title follows in parentheses (not in a DurovN
    // triangle).
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 110; }
    quint16 GetClassChangeMsg() const override { return ChartChange::Chart; }
    QUARVO_CHART_ELEMENT_INFO()
    // Under a box plot the box's outline and the outliers' symbol.
    QUARVO_LOG_TREE_RULE()

    // The translations of the titles: children 11 and 12 when a file holds
    // them; the layout declares neither.
    TY_Quarvo* Title_LocalizeStrings() const { return GetChild(11); }
    TY_Quarvo* TitleStiffLeft_LocalizeStrings() const { return GetChild(12); }

    // The X (ident 1) or Y (ident 2) axis of an XY, grain or Stiff chart.
    bool IsXAxis() const;
    bool IsYAxis() const;
    bool IsXYChartXAxis() const;
    // The frame offers the sides to draw the axis on.
    bool HasAxisDrawOption() const { return IsXAxis() || IsYAxis(); }
    bool IsCircle() const;
    bool IsHistogram() const;
    bool IsBoxplot() const;

    // The data types of the formula, and of the category label when the
    // records build the categories, each once; the list is not cleared. A
    // data-sequence reference names none.
    void GetUsedDatTypes(QStringList& List) const;
    // The names of the data sequences the formula's ">DS:" macros name, each
    // once.
    void GetDataSequenceNames(QStringList& List) const;
};

#define TYClass_YDChartAxis_ITEMS(X)                                                                         \
    X(CHILD_AT, 1, TYClass_YDChartParameter, 0, GetChartParameter, "ChartParameter")                         \
    X(CHILD_AT, 2, TYClass_ValueAxisParams, 1, GetAxisParams, "AxisParams")

// A value axis of a chart: the parameter plotted and its scale. The owner
// gives its ident: 1 is the X axis, 2 the Y axis of XY, grain and Stiff
// charts.
class TYClass_YDChartAxis : public TY_Quarvo {
    QUARVO_CLASS(TYClass_YDChartAxis, TY_Quarvo)
    QUARVO_ITEMS(TYClass_YDChartAxis)
public:
    // A new scale gets the chart defaults; a loaded one keeps its values.
    void InitProperties() override;
    // "Y-axis" or "X-axis" (image 7 or 124): Y in a DurovN bottom plot, or
    // for any ident but 1 outside a Stiff chart.
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override;
    quint16 GetClassChangeMsg() const override { return ChartChange::Chart; }
    const TY_ClassInfo& GetFrameClass(TY_Quarvo* ReferenzType) override;
    // The scale, except on the category axis of an XY chart.
    QUARVO_LOG_TREE_RULE()

    bool IsYAxisCaption() const;
};
