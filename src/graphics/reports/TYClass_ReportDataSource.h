// The data source of a report definition: one text naming where the rows
// come from (a table of the object, a measurement report, a query, a data
// sequence), the pre-selection and table selection of the rows, and the line
// options the grid cleaning applies.
//
// The data source text:
//   "->SMPREP" (also "->SMPREP:" and a sample description type), "->FILREP",
//   "->LOCREP", "->INVREP": measurement report links;
//   "->UTQREP", "-> " and a query name: query report links;
//   ">DS:" and a sequence name, "%DSSUMTAB", ">DYM:" and a text;
//   any other text: a table of the object by its name.
// The comparisons are exact and case-sensitive.
#pragma once

#include "core/TY_Quarvo.h"
#include "graphics/logs/TYClass_TableSelection.h"
#include "model/queries/object/TYClass_Selector.h"

#include <QStringList>

#include <vector>

class TYClass_ReportCols;

enum TSampleGDConnect : quint8 { sgdc_all = 0, sgdc_top = 1 };

// The report that owns a data source answers these; without one each answer
// is false (and there are no columns).
class IQuarvoReportDataSourceOwner {
public:
    virtual ~IQuarvoReportDataSourceOwner() = default;
    virtual bool ReportIsStatistic() const = 0;
    virtual bool ReportIsYearStatistic() const = 0;
    virtual bool ReportIsBasic() const = 0;
    // The statistics definition rebuilds its tree nodes.
    virtual void RefreshStatisticNodes() = 0;
    virtual TYClass_ReportCols* ReportColumns() const = 0;
};

#define TYClass_ReportLineOptions_ITEMS(X)

// The tree node under which the frames edit the line options; stores nothing.
class TYClass_ReportLineOptions : public TY_Quarvo {
    QUARVO_CLASS(TYClass_ReportLineOptions, TY_Quarvo)
    QUARVO_ITEMS(TYClass_ReportLineOptions)
    void InitProperties() override;
    // "Line options" (4602).
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 206; }
    void GetClipboardInfo(const TY_ClassInfo* ClipboardClass, TTY_ClipboardInfo& ClipboardInfo) override;
};

#define TYClass_ReportDataSource_ITEMS(X)                                                                    \
    X(VALUE, 1, TY_PropertyString, String, FullDataSource, SetDataSource, "DataSource")                      \
    X(VALUE, 2, TY_PropertyString, String, INVArtenField, SetINVArtenField, "INVArtenField")                 \
    X(VALUE, 3, TY_PropertyString, String, INVArten, SetINVArten, "INVArten")                                \
    X(VALUE, 4, TY_PropertyByte, Boolean, INVArtenExcl, SetINVArtenExcl, "INVArtenExcl")                     \
    X(VALUE, 5, TY_PropertyByte, Boolean, RemoveEmptyLines, SetRemoveEmptyLines, "RemoveEmptyLines")         \
    X(VALUE, 6, TY_PropertyByte, Byte, EmptyCheckCol, SetEmptyCheckCol, "EmptyCheckCol")                     \
    X(CHILD, 7, TYClass_PreSelection, PreSelection, "PreSelection")                                          \
    X(CHILD, 8, TYClass_TableSelection, TableSelection, "TableSelection")                                    \
    X(VALUE, 9, TY_PropertyByte, Boolean, UseDistinctInQuery, SetUseDistinctInQuery, "UseDistinctInQuery")   \
    X(VALUE, 10, TY_PropertyByte, Boolean, RemoveDuplicateLines, SetRemoveDuplicateLines,                    \
      "RemoveDuplicateLines")                                                                                \
    X(VALUE, 11, TY_PropertyByte, Boolean, RemoveEmptyMeasurementLines, SetRemoveEmptyMeasurementLines,      \
      "RemoveEmptyMeasurementLines")                                                                         \
    X(VALUE, 12, TY_PropertyString, String, ObjectIDQuery, SetObjectIDQuery, "ObjectIDQuery")                \
    X(VALUE, 13, TY_PropertyByte, Boolean, UseSequenceObjectIDs, SetUseSequenceObjectIDs,                    \
      "UseSequenceObjectIDs")                                                                                \
    X(VALUE, 14, TY_PropertyWord16, Word16, MFrameObjIndex, SetMFrameObjIndex, "MFrameObjIndex")             \
    X(ENUM, 15, TY_PropertyByte, TSampleGDConnect, SampleGDConnect, SetSampleGDConnect, "SampleGDConnect")   \
    X(VALUE, 16, TY_PropertyByte, Boolean, PageBreakOnNewObject, SetPageBreakOnNewObject,                    \
      "PageBreakOnNewObject")                                                                                \
    X(VALUE, 17, TY_PropertyByte, Boolean, InterpretSymbolValues, SetInterpretSymbolValues,                  \
      "InterpretSymbolValues")                                                                               \
    X(VALUE, 18, TY_PropertyString, String, AdditionalSortField, SetAdditionalSortField,                     \
      "AdditionalSortField")                                                                                 \
    X(VALUE, 19, TY_PropertyByte, Boolean, AdditionalSortFieldSortUp, SetAdditionalSortFieldSortUp,          \
      "AdditionalSortFieldSortUp")

class TYClass_ReportDataSource : public TY_Quarvo {
    QUARVO_CLASS(TYClass_ReportDataSource, TY_Quarvo)
    QUARVO_ITEMS(TYClass_ReportDataSource)
    void InitProperties() override;
    // The duplicate-entry migration (CheckRemoveDuplicateLines).
    void AfterCreateOrLoad() override;
    // "Data source" (3141).
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 25; }
    quint16 GetClassChangeMsg() const override { return 203; }
    // None in a year-statistics report; else the line options (not while
    // compared), the pre-selection itself for a measurement report or its
    // selectors otherwise, and the table selection.
    std::vector<TY_Quarvo*> TreeChildren();
    void TreeViewUI_CreateChildNodes() override;
    bool GetTreeViewUI_NodeHasChildren() const override { return !IsReportYearStatistic(); }
    // The nearest graphic element above, else the data source itself.
    TY_Quarvo* GetFrameInfoHandler() override;

    // The stored text, "->SMPREP:..." read as "->SMPREP".
    QString DataSource() const;
    bool HasMessReportDesc() const;
    bool HasQueryReportDesc() const;
    bool IsReportStatistic() const;
    bool IsReportYearStatistic() const;
    // A statistics report over a table or query: its parameters come from
    // that source's fields.
    bool IsReportBaseAndQueryStatistic() const;
    void CheckRefreshStatisticNodes();
    bool CanUseObjectIDQuery() const;
    void GetUsedDatTypes(QStringList& AList) const;
    // The table selection's expression when it has one, then those of the
    // pre-selection's selectors.
    void GetSummarySelectorList(QStringList& AList) const;

    // A definition stored before ident 10 existed whose columns all remove
    // duplicate entries removes duplicate lines instead.
    void CheckRemoveDuplicateLines() { CheckRemoveDuplicateLines(Owner()); }
    void CheckRemoveDuplicateLines(const IQuarvoReportDataSourceOwner* AOwner);

    IQuarvoReportDataSourceOwner* Owner() const;

    // Run-time fields.
    bool NewPropertyRemoveDuplicateLines = false;
    TYClass_ReportLineOptions* ReportLineOptions();

private:
    QuarvoPtr<TYClass_ReportLineOptions> FReportLineOptions;
};
