// The footer definitions of a report: lines above (top footer) or below
// (bottom footer) the data, text lines and statistic lines over the numeric
// cells of each column, optionally per group of data lines; and the column
// definition options: hand-made columns or one per field of the data table,
// a fixed report width and the report's alignment on its area.
#pragma once

#include "core/TY_Quarvo.h"
#include "foundation/graphics/TYClass_Font.h"

#include <vector>

enum TRepFooterLineType : quint8 {
    trfoolt_text = 0,
    trfoolt_count = 1,
    trfoolt_min = 2,
    trfoolt_max = 3,
    trfoolt_sum = 4,
    trfoolt_mean = 5,
    trfoolt_median = 6,
    trfoolt_stddev = 7,
    trfoolt_variance = 8,
    trfoolt_varianceCoefficient = 9,
    trfoolt_PAlpha = 10,
    trfoolt_CoefficientYg = 11,
    trfoolt_NumberX = 12,
};

#define TYClass_ReportFooterLine_ITEMS(X)                                                                    \
    X(VALUE, 1, TY_PropertyString, String, FooterLineName, SetFooterLineName, "FooterLineName")              \
    X(ENUM, 2, TY_PropertyByte, TRepFooterLineType, FooterLineType, SetFooterLineType, "FooterLineType")     \
    X(VALUE, 3, TY_PropertyByte, Byte, Decimals, SetDecimals, "Decimals")                                    \
    X(VALUE, 4, TY_PropertyByte, Byte, CellJoin, SetCellJoin, "CellJoin")                                    \
    X(CHILD, 5, TYClass_Font, Font, "Font")                                                                  \
    X(VALUE, 6, TY_PropertyByte, Boolean, UseConfidenceInterval, SetUseConfidenceInterval,                   \
      "UseConfidenceInterval")                                                                               \
    X(VALUE, 7, TY_PropertyReal, Real, Probability_Alpha, SetProbability_Alpha, "Probability_Alpha")

class TYClass_ReportFooterLine : public TY_Quarvo {
    QUARVO_CLASS(TYClass_ReportFooterLine, TY_Quarvo)
    QUARVO_ITEMS(TYClass_ReportFooterLine)
    void InitProperties() override;
    // "n: " and the name when it has one.
    QString GetCollectionItemListBoxText() const override;
    qint32 GetImageIndex() const override { return FooterLineType() == trfoolt_text ? 21 : 46; }
    quint16 GetClassChangeMsg() const override { return 203; }
    // A stored type outside the enumeration reads as a count line.
    TRepFooterLineType LineType() const;
    // The font reads the name of an older stream in its Cyrillic character set.
    void AfterCreateOrLoad() override;
};

#define TYClass_ReportFooterLines_ITEMS(X) X(COLLECTION, TYClass_ReportFooterLine, "")

class TYClass_ReportFooterLines : public TY_Quarvo {
    QUARVO_CLASS(TYClass_ReportFooterLines, TY_Quarvo)
    QUARVO_ITEMS(TYClass_ReportFooterLines)
    void InitProperties() override;
    // "Row definition" (3684).
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 58; }
    quint16 GetClassChangeMsg() const override { return 203; }
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    TYClass_ReportFooterLine* LineAt(int Index) const
    {
        return CollectionItemClass<TYClass_ReportFooterLine>(Index);
    }
    // Only then are column values collected.
    bool HasStatisticLines() const;
};

// The ident of the top footer in the report definition; the bottom one is 16.
constexpr quint8 kReportTopFooterIdent = 17;

#define TYClass_ReportFooter_ITEMS(X)                                                                        \
    X(CHILD, 1, TYClass_ReportFooterLines, FooterLines, "FooterLines")                                       \
    X(VALUE, 2, TY_PropertyByte, Boolean, GroupRecords, SetGroupRecords, "GroupRecords")                     \
    X(VALUE, 3, TY_PropertyInt16, Int16, GroupColumn, SetGroupColumn, "GroupColumn")

class TYClass_ReportFooter : public TY_Quarvo {
    QUARVO_CLASS(TYClass_ReportFooter, TY_Quarvo)
    QUARVO_ITEMS(TYClass_ReportFooter)
    void InitProperties() override;
    // "Headers" (4224) for the top footer, else "Footers" (4164).
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 46; }
    quint16 GetClassChangeMsg() const override { return 203; }
};

// ---- Column definition options --------------------------------------------------------------------

enum TReportHorizontalAlign : quint8 { rha_Left = 0, rha_Center = 1, rha_Right = 2 };
enum TReportVerticalAlign : quint8 { rva_Top = 0, rva_Center = 1, rva_Bottom = 2 };
enum TReportColumDefinitionType : quint8 { rcdft_Manually = 0, rcdft_DataSource = 1 };
enum TReportColsAutoDefHeaderType : quint8 { rpcadh_Short = 0, rpcadh_Long = 1 };

#define TYClass_ReportColsAutoDef_ITEMS(X)                                                                   \
    X(ENUM, 1, TY_PropertyByte, TReportColsAutoDefHeaderType, AutoDefHeaderType, SetAutoDefHeaderType,       \
      "AutoDefHeaderType")                                                                                   \
    X(VALUE, 2, TY_PropertyString, String, StringFormat, SetStringFormat, "StringFormat")                    \
    X(VALUE, 3, TY_PropertyString, String, NumericFormat, SetNumericFormat, "NumericFormat")                 \
    X(VALUE, 4, TY_PropertyString, String, DateFormat, SetDateFormat, "DateFormat")                          \
    X(VALUE, 5, TY_PropertyByte, Boolean, RemoveTableNames, SetRemoveTableNames, "RemoveTableNames")         \
    X(VALUE, 6, TY_PropertyString, String, DateTimeFormat, SetDateTimeFormat, "DateTimeFormat")

class TYClass_ReportColsAutoDef : public TY_Quarvo {
    QUARVO_CLASS(TYClass_ReportColsAutoDef, TY_Quarvo)
    QUARVO_ITEMS(TYClass_ReportColsAutoDef)
    void InitProperties() override;
    // "Options" (1367).
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 45; }
};

#define TYClass_ReportColsDef_ITEMS(X)                                                                       \
    X(VALUE, 1, TY_PropertyInt32, Int32, ReportWidthFixed, SetReportWidthFixed, "ReportWidthFixed")          \
    X(VALUE, 2, TY_PropertyByte, Boolean, UseReportWidthFixed, SetUseReportWidthFixed,                       \
      "UseReportWidthFixed")                                                                                 \
    X(ENUM, 3, TY_PropertyByte, TReportHorizontalAlign, ReportHorizontalAlign, SetReportHorizontalAlign,     \
      "ReportHorizontalAlign")                                                                               \
    X(ENUM, 4, TY_PropertyByte, TReportVerticalAlign, ReportVerticalAlign, SetReportVerticalAlign,           \
      "ReportVerticalAlign")                                                                                 \
    X(ENUM, 5, TY_PropertyByte, TReportColumDefinitionType, ColumDefinitionType, SetColumDefinitionType,     \
      "ColumDefinitionType")                                                                                 \
    X(CHILD, 6, TYClass_ReportColsAutoDef, ReportColsAutoDef, "ReportColsAutoDef")

class TYClass_ReportColsDef : public TY_Quarvo {
    QUARVO_CLASS(TYClass_ReportColsDef, TY_Quarvo)
    QUARVO_ITEMS(TYClass_ReportColsDef)
    void InitProperties() override;
    // "Column properties" (3224).
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 71; }
    // The automatic options for columns from the data source, the report's
    // columns for hand-made ones; nothing without a report above.
    std::vector<TY_Quarvo*> TreeChildren() const;
    void TreeViewUI_CreateChildNodes() override;
    bool GetTreeViewUI_NodeHasChildren() const override { return !TreeChildren().empty(); }
};
