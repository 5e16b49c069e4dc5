// The report definition: what a tabular report shows and how. It is a
// basic table of records (its columns translate text macros per record), a
// report plug-in's table, or one of the calculated tables (list comparison,
// statistics, year statistics, laboratory report, plausibility report, the
// four grain-size tables). Every child exists whatever the type; the type
// decides which are used and shown. The report element holds the definition
// through TYClass_ReportParams.
#pragma once

#include "core/TY_Quarvo.h"
#include "foundation/graphics/TYClass_GraphicSign.h"
#include "graphics/basic/TYClass_Line.h"
#include "graphics/reports/TYClass_ListComparison.h"
#include "graphics/reports/TYClass_PlausiCalculator.h"
#include "graphics/reports/TYClass_ReportCol.h"
#include "graphics/reports/TYClass_ReportDataSource.h"
#include "graphics/reports/TYClass_ReportFooter.h"
#include "graphics/reports/TYClass_ReportGrainConfig.h"
#include "graphics/reports/TYClass_ReportLabor.h"
#include "graphics/reports/TYClass_ReportStat.h"
#include "graphics/reports/TYClass_YReport.h"

#include <QStringList>
#include <vector>

class TYClass_QuarvoObject;

enum TGrfReportType : quint8 { grfrp_basic = 0, grfrp_calculated = 1, grfrp_plugin = 2 };
enum TGrfCalcReportType : quint8 {
    grfcrp_unknown = 0,
    grfcrp_ListCompare = 1,
    grfcrp_Statistic = 2,
    grfcrp_YearStatistic = 3,
    grfcrp_Labor = 4,
    grfcrp_Plausi = 5,
    grfcrp_GrainF = 6,
    grfcrp_GrainA = 7,
    grfcrp_GrainMain = 8,
    grfcrp_GrainFPre = 9,
};

// Column widths are scaled to a fixed report width and rounded to the
// nearest integer, halves to even; 0 when AColumnsSum is 0.
qint32 ScaledReportColumnWidth(qint64 AFixedWidth, qint64 AColumnWidth, qint64 AColumnsSum);

#define TYClass_ReportLayout_ITEMS(X)                                                                        \
    X(VALUE, 1, TY_PropertyWord16, Word16, TopMargin, SetTopMargin, "TopMargin")                             \
    X(VALUE, 2, TY_PropertyWord16, Word16, BottomMargin, SetBottomMargin, "BottomMargin")                    \
    X(VALUE, 3, TY_PropertyWord16, Word16, LeftMargin, SetLeftMargin, "LeftMargin")                          \
    X(VALUE, 4, TY_PropertyWord16, Word16, RightMargin, SetRightMargin, "RightMargin")                       \
    X(CHILD, 5, TYClass_Line, Boundaries, "Boundaries")                                                      \
    X(CHILD, 6, TYClass_Line, HorLines, "HorLines")                                                          \
    X(CHILD, 7, TYClass_Line, VerLines, "VerLines")                                                          \
    X(VALUE, 8, TY_PropertyByte, Boolean, SinglePageContinue, SetSinglePageContinue, "SinglePageContinue")   \
    X(CHILD, 9, TYClass_GraphicSign, BackGround, "BackGround")

class TYClass_Report;

class TYClass_ReportLayout : public TY_Quarvo {
    QUARVO_CLASS(TYClass_ReportLayout, TY_Quarvo)
    QUARVO_ITEMS(TYClass_ReportLayout)
    void InitProperties() override;
    // "Presentation options" (3167).
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 27; }
    quint16 GetClassChangeMsg() const override { return 202; }
    void TreeViewUI_CreateChildNodes() override;
    bool GetTreeViewUI_NodeHasChildren() const override { return !TreeChildren().empty(); }
    // The background and the boundaries, for all but the grain-size
    // parameter text also the cell lines; nothing without a report above.
    std::vector<TY_Quarvo*> TreeChildren() const;
};

#define TYClass_Report_ITEMS(X)                                                                              \
    X(ENUM, 1, TY_PropertyByte, TGrfReportType, ReportType, SetReportType, "ReportType")                     \
    X(CHILD, 2, TYClass_ReportCols, ReportCols, "ReportCols")                                                \
    X(CHILD, 3, TYClass_ReportLayout, ReportLayout, "ReportLayout")                                          \
    X(CHILD, 4, TYClass_ReportDataSource, ReportDataSource, "ReportDataSource")                              \
    X(ENUM, 5, TY_PropertyByte, TGrfCalcReportType, StoredCalcReportType, SetCalcReportType,                 \
      "CalcReportType")                                                                                      \
    X(CHILD, 6, TYClass_ListComparison, ListComparison, "ListComparison")                                    \
    X(CHILD, 7, TYClass_ReportStat, ReportStat, "ReportStat")                                                \
    X(CHILD, 8, TYClass_ReportYearStat, ReportYearStat, "ReportYearStat")                                    \
    X(VALUE, 9, TY_PropertyString, String, PluginName, SetPluginName, "PluginName")                          \
    X(CHILD, 10, TYClass_YReportHeader, ReportHeader, "ReportHeader")                                        \
    X(CHILD, 11, TYClass_ReportLabor, ReportLabor, "ReportLabor")                                            \
    X(CHILD, 12, TYClass_PlausiCalculator, PlausiCalculator, "PlausiCalculator")                             \
    X(CHILD, 13, TYClass_ReportGrainConfigA, ReportGrainConfigA, "ReportGrainConfigA")                       \
    X(CHILD, 14, TYClass_ReportGrainConfigF, ReportGrainConfigF, "ReportGrainConfigF")                       \
    X(CHILD, 15, TYClass_ReportGrainConfigMain, ReportGrainConfigMain, "ReportGrainConfigMain")              \
    X(CHILD, 16, TYClass_ReportFooter, ReportBottomFooter, "ReportBottomFooter")                             \
    X(CHILD, 17, TYClass_ReportFooter, ReportTopFooter, "ReportTopFooter")                                   \
    X(CHILD, 18, TYClass_ReportGrainConfigF, ReportGrainConfigFPre, "ReportGrainConfigFPre")                 \
    X(CHILD, 19, TYClass_ReportColsDef, ReportColsDef, "ReportColsDef")

class TYClass_Report : public TY_Quarvo, public IQuarvoReportDataSourceOwner, public IQuarvoReportStatOwner {
    QUARVO_CLASS(TYClass_Report, TY_Quarvo)
    QUARVO_ITEMS(TYClass_Report)
    // The define step: a definition stored before headers existed draws no
    // header; a grain-size table never draws the report header.
    void InitProperties() override;
    // "Report type" (3220).
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 70; }
    quint16 GetClassChangeMsg() const override { return 203; }
    void TreeViewUI_CreateChildNodes() override;
    bool GetTreeViewUI_NodeHasChildren() const override { return !TreeChildren().empty(); }
    // The children the configuration tree shows, in their order.
    std::vector<TY_Quarvo*> TreeChildren() const;

    // A stored calculated type outside the enumeration reads grfcrp_unknown.
    TGrfCalcReportType CalcReportType() const;

    bool IsCalculated() const { return ReportType() == grfrp_calculated; }
    bool IsListComparison() const { return IsCalculatedAs(grfcrp_ListCompare); }
    bool IsReportStatistic() const { return IsCalculatedAs(grfcrp_Statistic); }
    bool IsReportGesamtStatistic() const;
    bool UseMergedMFrameStatistic() const { return IsReportGesamtStatistic(); }
    bool IsReportYearStatistic() const { return IsCalculatedAs(grfcrp_YearStatistic); }
    bool IsLaborReport() const { return IsCalculatedAs(grfcrp_Labor); }
    bool IsLaborReportMultiAnalyses() const;
    bool IsPlausiReport() const { return IsCalculatedAs(grfcrp_Plausi); }
    bool IsReportGrain() const;
    bool IsReportPlugin() const { return ReportType() == grfrp_plugin; }
    bool IsMessReport() const;
    bool IsBasicMessReport() const;
    bool CanUseLayerSelections() const;
    bool IsReportQuery() const;
    bool IsReportYOMQuery() const;
    bool IsSVDataReport() const;
    bool IsDataSequenceReport() const;
    bool IsDataSequenceSummaryReport() const;
    bool HandleDataSequences() const { return IsDataSequenceReport() || IsDataSequenceSummaryReport(); }
    bool IsDynamicMeasurementReport() const;
    bool HasFooters() const;

    // The data source after the first ">DS:" (found ignoring case) of a
    // data-sequence report; empty otherwise.
    void GetReportDataSourceSequenceName(QString& AName) const;
    // The same; a name beginning with "$" translated with the object's
    // general data.
    void GetDataSequenceName(TYClass_QuarvoObject* AObject, const QString& AUnitSystem, QString& AName) const;
    // False, after message 3729 (caption 3730), when no data source is chosen.
    bool HasSelectedDataSource() const;
    void GetUsedDatTypes(QStringList& AList) const;
    void AddQueryFieldNames(QStringList& AList) const;
    bool GetMesProgram(QString& ADatType, QString& AMesProgName, bool& AWithDatTypeSelect) const;
    // False when nothing changed (the values it has, or a report without
    // programme); a list comparison takes the programme only.
    bool SetMesProgram(const QString& ADatType, const QString& AMesProgName);
    // Each column's run-time width: scaled to the fixed report width over the
    // columns not marked empty, or its own width.
    void PrepareColWide();

    // IQuarvoReportDataSourceOwner.
    bool ReportIsStatistic() const override { return IsReportStatistic(); }
    bool ReportIsYearStatistic() const override { return IsReportYearStatistic(); }
    bool ReportIsBasic() const override { return ReportType() == grfrp_basic; }
    void RefreshStatisticNodes() override;
    TYClass_ReportCols* ReportColumns() const override { return ReportCols(); }
    // IQuarvoReportStatOwner.
    bool StatisticOverTableOrQuery() const override;

private:
    bool IsCalculatedAs(TGrfCalcReportType AType) const
    {
        return IsCalculated() && CalcReportType() == AType;
    }
};

// The definition has a tree position: the property tree shows it below the
// element's parameters, so that a user reaches the report's settings.
#define TYClass_ReportParams_ITEMS(X) X(CHILD_AT, 1, TYClass_Report, 1, Report, "Report")

class TYClass_ReportParams : public TY_Quarvo {
    QUARVO_CLASS(TYClass_ReportParams, TY_Quarvo)
    QUARVO_ITEMS(TYClass_ReportParams)
    void InitProperties() override;
    // "Properties" (2494).
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 33; }
    quint16 GetClassChangeMsg() const override { return 203; }
    // The sign libraries of the definition's fills loaded (the columns' cell
    // designs, the layout's background, the header's design, the laboratory
    // lines' texts); a descriptor that is not empty becomes their library first.
    void LoadSgnSymTabs(const QString& ADescriptor);
};
