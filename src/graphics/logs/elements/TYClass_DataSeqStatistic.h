// The statistics of one data-sequence series: the values of the series over
// every object it shows turned into a straight result line along depth
// (minimum, maximum, mean, linear trend or a tolerance band beside it),
// over the reference object's ground-description layers as a whole or per
// ground unit. The statistics of a series sit under an options object that
// keeps the protocol of the problems met.
//
// No stored series holds the options yet: adding them as a child of the
// series would change the layout files. A caller that wires them in makes
// the options a child (or run-time child) of the series, so that a
// statistic finds its series and element through its parents.
#pragma once

#include "core/TY_Quarvo.h"
#include "core/TY_QuarvoItems.h"
#include "graphics/basic/TYClass_SignOutLine.h"

#include <QString>
#include <QStringList>
#include <vector>

class TYClass_DataSeqSerie;
class TYClass_DrawDataSequence;
class TYClass_Math_EquationLinear;
class TYClass_Table;

// The fields of the statistic's result rows.
inline constexpr int kDataSeqStatDepth = 0;
inline constexpr int kDataSeqStatValue = 1;
inline constexpr int kDataSeqStatGroundUnit = 2;
inline constexpr int kDataSeqStatBreak = 4;

#define TYClass_DataSeqStatistic_ITEMS(X)                                                                    \
    X(ENUM, 1, TY_PropertyByte, TYClass_DataSeqStatistic::TStatisticMethod, StatisticMethod,                 \
      SetStatisticMethod, "StatisticMethod")                                                                 \
    X(VALUE, 2, TY_PropertyByte, Boolean, CombinePerGU, SetCombinePerGU, "CombinePerGU")                     \
    X(VALUE, 3, TY_PropertyString, String, CombineField, SetCombineField, "CombineField")                    \
    X(CHILD, 4, TYClass_SignOutLine, SignOutLine, "SignOutLine")                                             \
    X(VALUE, 5, TY_PropertyInt16, Int16, Tolerance, SetTolerance, "Tolerance")

class TYClass_DataSeqStatistic : public TY_Quarvo {
    QUARVO_CLASS(TYClass_DataSeqStatistic, TY_Quarvo)
public:
    // Nested: the table statistics of the foundation use the same name.
    enum TStatisticMethod : quint8 {
        stm_min = 0,
        stm_max = 1,
        stm_mean = 2,
        lin_trend = 3,
        lin_toleranceBound = 4,
        lin_transformation = 5,
    };

    QUARVO_ITEMS(TYClass_DataSeqStatistic)

public:
    void InitProperties() override;
    void InitRuntime() override;
    void DoneRuntime() override;
    // The method's name; "Statistc function" (4902) for a method without one.
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 318; }

    // FMergedValueTab and FEquationStrings from the series' values.
    void CalculateDataSeqStatistic();
    // The values after the element wrote the ground units into field 2 and
    // gathered their layers into ADepthTable (top, bottom, ground unit):
    // each ground unit is calculated against its own layers.
    void CalculatePerGroundUnit(TYClass_Table& AWorkingTable, TYClass_Table& ADepthTable);
    // The user class name, a carriage return, then each equation text and a
    // line break.
    void GetLegendText(QString& AText) const;
    TYClass_SignOutLine* GetSignOutLine() const { return SignOutLine(); }

    TYClass_DataSeqSerie* ParentSerie() const;
    TYClass_DrawDataSequence* ParentElement() const;
    // The protocol of the parent options; null without them.
    QStringList* Protocol() const;

    // ---- Run-time members
    QuarvoPtr<TYClass_Table> FMergedValueTab;
    std::vector<QuarvoPtr<TYClass_Table>> FGUResultValueTabs;
    std::vector<QuarvoPtr<TYClass_Table>> FGUDepthTabs;
    // Only while a table is calculated.
    QuarvoPtr<TYClass_Math_EquationLinear> FEquation;
    double FSVMinDepth = 0;
    double FSVMaxDepth = 0;
    QStringList FEquationStrings;

private:
    void CalculateTable(TYClass_Table& ATable, TYClass_Table* ADepthTable);
    void AddProtocol(const QString& Line) const;
};

#define TYClass_DataSeqStatistics_ITEMS(X) X(COLLECTION, TYClass_DataSeqStatistic, "Statistics")

class TYClass_DataSeqStatistics : public TY_Quarvo {
    QUARVO_CLASS(TYClass_DataSeqStatistics, TY_Quarvo)
    QUARVO_ITEMS(TYClass_DataSeqStatistics)
public:
    void InitProperties() override;
    // An empty list gets one statistic; the sort IDs follow the list order.
    void AfterCreateOrLoad() override;
    qint32 GetImageIndex() const override { return 319; }
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;

    int StatisticCount() const { return Count(); }
    TYClass_DataSeqStatistic* Statistic(int Index) const
    {
        return CollectionItemClass<TYClass_DataSeqStatistic>(Index);
    }
};

#define TYClass_DataSeqStatisticOptions_ITEMS(X)                                                             \
    X(CHILD, 1, TYClass_DataSeqStatistics, Statistics, "Statistics")

class TYClass_DataSeqStatisticOptions : public TY_Quarvo {
    QUARVO_CLASS(TYClass_DataSeqStatisticOptions, TY_Quarvo)
    QUARVO_ITEMS(TYClass_DataSeqStatisticOptions)
public:
    void InitProperties() override;
    void InitRuntime() override;
    void DoneRuntime() override;
    // "Processing options" (1469).
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 46; }

    TYClass_DataSeqStatistics* GetDataSeqStatistics() const { return Statistics(); }

    // The problem lines the statistics add.
    QStringList FProtokoll;
};
