// The drawn report: the report as the report element lays it out and draws
// it, line by line. Its column defaults carry each report column's
// parameters and font, its lines the cells of one printed line, its header
// the column headings. The computation fills it from the computed grid; the
// element sizes its lines, pages them and draws them.
#pragma once

#include "core/TY_Quarvo.h"
#include "graphics/reports/Quarvo_ReportGrid.h"
#include "graphics/reports/TYClass_YReport.h"

#include <QChar>
#include <QStringList>

#include <vector>

class IQuarvoReportTextMeasurer;
class TYClass_GrainFilterAnalysis;
class TYClass_GrainMain;
class TYClass_QuarvoObject;
class TYClass_ReportCols;
class TYClass_ReportFooter;
class TYClass_ReportGrainConfigA;
class TYClass_ReportGrainConfigF;
class TYClass_ReportGrainConfigMain;
class TYClass_ReportYearStat;
class TYClass_Table;

// The cell margins of the report layout, in world units.
struct TQuarvoReportMargins {
    qint32 Left = 0;
    qint32 Top = 0;
    qint32 Right = 0;
    qint32 Bottom = 0;
};

#define TYClass_GraphicDrawReport_ITEMS(X)                                                                   \
    X(CHILD, 1, TYClass_YReportColumnDefaults, ColumnDefaults, "ColumnDefaults")                             \
    X(CHILD, 2, TYClass_YReportLines, Lines, "Lines")                                                        \
    X(CHILD, 3, TYClass_YReportHeader, Header, "Header")

class TYClass_GraphicDrawReport : public TY_Quarvo {
    QUARVO_CLASS(TYClass_GraphicDrawReport, TY_Quarvo)
    QUARVO_ITEMS(TYClass_GraphicDrawReport)
    void InitProperties() override;
    void InitRuntime() override;
    void AssignRuntime(const TY_Quarvo* Source) override;

    TYClass_YReportColumnDefaults* GetColumnDefaults() const { return ColumnDefaults(); }
    TYClass_YReportLines* GetLines() const { return Lines(); }
    TYClass_YReportHeader* GetHeader() const { return Header(); }
    int LineCount() const { return Lines()->Count(); }
    TYClass_YReportLine* LineAt(int Index) const;
    // Null outside the defaults.
    TYClass_YReportColumnDefault* GetColumnDefault(int AColumn) const;
    // The column of that default is shown (a cell without default counts as shown).
    bool IsColumnShown(int AColumn) const;
    // The cell design's width when not 0, else the column default's dynamic
    // width, else 400.
    qint32 GetCellWide(int AColumn, const TYClass_YReportCell* ACell) const;
    // The column's CellTextFormat, 0 without a default.
    quint8 GetCellFormat(int AColumn) const;
    // Null (empty) outside the lines or the line's cells.
    TYClass_YReportCell* GetCell(int AColumn, int ARow) const;
    QString GetCellText(int AColumn, int ARow) const;

    // One default per report column with copies of its parameters and font;
    // a column that showed content before stays shown. A wide first cell
    // spans the sum of the columns' dynamic widths.
    void RefreshColumnDefaults(const TYClass_ReportCols& AColumns);
    void RefreshHeader(const TYClass_YReportHeader& AHeader);
    // The defaults and header from the definition, then one line per grid
    // line with copies of its cells (rpct_Null cells left out).
    void GenerateFromYReport(const TQuarvoReportGrid& AGrid, const TYClass_ReportCols& AColumns,
                             const TYClass_YReportHeader& AHeader);
    // Four lines per record of the year statistics' result table: the
    // months from the start month, the monthly values, the captions of the
    // half years, year, minimum and maximum, and their values and dates.
    void GenerateFromReportYearStat(const TYClass_Table& ATable, const TYClass_ReportYearStat& AYearStat);
    // The footer's lines after each group of data lines (AsFooter) or
    // before it, marked IsFooterLine; groups by the footer's group column
    // when it groups records, else one group of all lines. The line list is
    // built anew in one pass.
    void AddFooter(const TYClass_ReportFooter& AFooter, TYClass_ReportCols& AColumns, bool AsFooter);
    // The sieve table of a sieve or combined analysis (the pre-sieving's
    // with AddToGrainFPreReport): a header line when the configuration
    // draws one, one line per sieve (diameter, remainder, remainder %, pass
    // %, pass % of the whole sample), then a page break.
    void AddToGrainFReport(const TYClass_GrainMain& AAnalysis, const TYClass_ReportGrainConfigF& AConfig);
    void AddToGrainFPreReport(const TYClass_GrainMain& AAnalysis, const TYClass_ReportGrainConfigF& AConfig);
    // The readings of a sedimentation or combined analysis: a header line
    // when the configuration draws one, one line per reading (seconds since
    // the start, R, R with the full correction, diameter, T, Ct(T), R with
    // Ct(T), pass % of the whole sample), then a page break.
    void AddToGrainAReport(const TYClass_GrainMain& AAnalysis, const TYClass_ReportGrainConfigA& AConfig);
    // The analysis' report text of the configured parameters (translated
    // through the object when one is given) in one left-aligned cell, then
    // a page break.
    void AddToGrainMainReport(TYClass_GrainMain& AAnalysis, const TYClass_ReportGrainConfigMain& AConfig,
                              TYClass_QuarvoObject* AObject);
    // Copies of the lines appended.
    void AddLines(const TYClass_YReportLines& ALines);
    // Every line marked InsertedDynCaption freed; the list is built anew in
    // one pass.
    void RemoveInsertedDynCaptions();
    // "$%ROWNUMBER$" (any case) in every cell of a data line becomes the
    // line's number among the data lines, from 1.
    void ParseRowCountMacro();

    // Both header heights from the titles of the shown columns.
    void CalculateHeaderHeight(IQuarvoReportTextMeasurer& Measurer, const TQuarvoReportMargins& Margins);
    // The line's height, width and kinds; the line.
    TYClass_YReportLine* CalculateSizeOfLine(int ALine, IQuarvoReportTextMeasurer& Measurer,
                                             const TQuarvoReportMargins& Margins);

    // Each line's cell texts joined (ADelimiter between texts after the
    // first non-empty one; QChar() none), split at line breaks, trimmed, the
    // empty parts dropped; with ARemoveLineFeeds the parts of a line joined
    // by single blanks.
    void GetContentSeparated(QStringList& AList, QChar ADelimiter, bool ARemoveLineFeeds) const;
    // The lines' cell texts, one row per line.
    std::vector<QStringList> GetContentRows() const;

    // The sum of the shown columns' dynamic widths.
    qint64 SumColumnWidthDynamic() const;

private:
    void AddSieveLines(const TYClass_GrainFilterAnalysis& AFilter, const TYClass_ReportGrainConfigF& AConfig);

public:
    // Run-time fields.
    qint32 HeaderHeight1 = 0;
    qint32 HeaderHeight2 = 0;
};
