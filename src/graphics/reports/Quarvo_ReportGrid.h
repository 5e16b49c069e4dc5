// The computed grid of a tabular report: one grid column per report column,
// in the same order, each holding its cells from top to bottom. The cells are
// plain values in vectors, so that a report of a hundred thousand lines
// allocates no property map per cell; the stored forms of the cells are made
// only where a drawn report leaves or enters the program.
//
// The cleaning removes empty and repeated lines, clears repeated entries,
// marks empty columns and takes horizontal lines from other columns. Every
// deletion marks the lines first and compacts every column in one pass.
#pragma once

#include "core/TY_Object.h"

#include <QString>
#include <QtGlobal>

#include <memory>
#include <vector>

// The lines the report element draws after a cell: a vertical line at its
// right edge, a horizontal one at its bottom edge.
enum TYReportCellType : quint8 {
    rpct_Simple = 0,            // both lines
    rpct_SimpleLeft = 1,        // runs on into the cell below; vertical line only
    rpct_SimpleBottom = 2,      // horizontal line only
    rpct_Line = 3,              // runs on into the cell below; no line
    rpct_EmptyLine = 4,         // background only; its text gives the line height
    rpct_Null = 5,              // placeholder of a command line after the first column
    rpct_SimpleBottomWide = 6,  // wide cell; a line with it first is never empty
    rpct_NewPage = 7,           // page break command
    rpct_Picture = 8,           // picture or document named by DocumentName
};
// A stored byte outside the enumeration reads as the default.
TYReportCellType ReportCellTypeFromByte(quint8 Value);

enum TYReportLaborCellFlag : quint8 {
    grcf_ReportLaborParameterLine = 0,
    grcf_ReportLaborTextLineFixed = 1,
    grcf_ReportLaborNewPageFixed = 2,
    grcf_ReportLaborDynCaptionFixed = 3,
    grcf_ReportLaborTextLineRemove = 4,
    grcf_ReportLaborNewPageRemove = 5,
    grcf_ReportLaborDynCaptionRemove = 6,
};

// Joining a cell with the one below removes the horizontal line between them;
// closing the block brings it back. The cleaning and the footers share these.
TYReportCellType JoinedCellType(TYReportCellType Type);
TYReportCellType ClosedCellType(TYReportCellType Type);

class TYClass_GraphicCellDesign;
class TYClass_YLLinkParams;

// The design of one cell (its width, font and background), made only for
// the cells that have one; a copy of a cell copies its design.
struct TQuarvoReportCellDesign {
    TQuarvoReportCellDesign();
    TQuarvoReportCellDesign(const TQuarvoReportCellDesign& Other);
    TQuarvoReportCellDesign& operator=(const TQuarvoReportCellDesign&) = delete;
    ~TQuarvoReportCellDesign();
    TYClass_GraphicCellDesign& Design() const { return *FDesign; }

private:
    QuarvoPtr<TYClass_GraphicCellDesign> FDesign;
};

// The portal link parameters of one cell, made only for the cells whose
// column's link condition held; a copy of a cell copies them.
struct TQuarvoReportCellLinkParams {
    TQuarvoReportCellLinkParams();
    TQuarvoReportCellLinkParams(const TQuarvoReportCellLinkParams& Other);
    TQuarvoReportCellLinkParams& operator=(const TQuarvoReportCellLinkParams&) = delete;
    ~TQuarvoReportCellLinkParams();
    TYClass_YLLinkParams& Params() const { return *FParams; }

private:
    QuarvoPtr<TYClass_YLLinkParams> FParams;
};

struct TQuarvoReportGridCell {
    TYReportCellType CellType = rpct_Simple;
    QString CellText;
    QString CellDocumentName;
    // Made on demand only.
    std::unique_ptr<TQuarvoReportCellDesign> CellDesign;
    std::unique_ptr<TQuarvoReportCellLinkParams> GLLinkParams;
    // Run-time fields.
    bool HasTrueLink = false;
    qint32 TrueLinkColor = 0;
    TYReportLaborCellFlag LaborCellFlag = grcf_ReportLaborParameterLine;
    bool RepeatDynCaption = false;

    TQuarvoReportGridCell() = default;
    TQuarvoReportGridCell(TYReportCellType AType, const QString& AText) : CellType(AType), CellText(AText) {}
    TQuarvoReportGridCell(const TQuarvoReportGridCell& Other);
    TQuarvoReportGridCell& operator=(const TQuarvoReportGridCell& Other);
    TQuarvoReportGridCell(TQuarvoReportGridCell&&) noexcept = default;
    TQuarvoReportGridCell& operator=(TQuarvoReportGridCell&&) noexcept = default;

    TQuarvoReportCellDesign& CellDesignNeeded();
    TYClass_YLLinkParams& GLLinkParamsNeeded();
    void RemoveGLLinkParams() { GLLinkParams.reset(); }
    bool IsDynCaption() const
    {
        return LaborCellFlag == grcf_ReportLaborDynCaptionFixed ||
               LaborCellFlag == grcf_ReportLaborDynCaptionRemove;
    }
    bool IsRepeatDynCaption() const { return IsDynCaption() && RepeatDynCaption; }
    // The kind is the text's first six characters, "DBDEF" for "DATABASE".
    void GetDocumentLink(QString& AKind, QString& AName) const;
};

// The cells of one grid column.
class TQuarvoReportCells {
public:
    int Count() const { return int(FCells.size()); }
    TQuarvoReportGridCell* At(int Index);
    const TQuarvoReportGridCell* At(int Index) const;
    TQuarvoReportGridCell& AddCell();
    TQuarvoReportGridCell& AddCell(TYReportCellType AType, const QString& AText);
    TQuarvoReportGridCell& AddDesignCell(quint16 AWidth, const QString& AText = QString(),
                                         quint8 AHorAlign = 0, quint8 AVerAlign = 0);
    std::vector<TQuarvoReportGridCell>& Items() { return FCells; }
    const std::vector<TQuarvoReportGridCell>& Items() const { return FCells; }

private:
    std::vector<TQuarvoReportGridCell> FCells;
};

// What the cleaning reads of one report column, and the one thing it sets.
// The report columns give these (one per column, in order).
struct TQuarvoReportColumnOptions {
    bool Visible = true;
    bool RemoveDuplicateEntrys = false;
    bool RemoveDuplicateHorLines = false;
    bool RemoveEmptyColumn = false;
    QString RemoveEmptyColumnString;
    bool UseLineFromOtherColumn = false;
    int LineFromOtherColumn = 0;
    bool RemoveBetweenLines = false;
    // Set by CheckRemoveColumns.
    bool IsEmptyColumn = false;
};
using TQuarvoReportColumnOptionList = std::vector<TQuarvoReportColumnOptions>;

// The chain of line sources from column AColumn: true when the column takes
// no lines, or the chain ends without coming back to a column already on it
// (a source outside the list ends it).
bool ReportLineChainPasses(const TQuarvoReportColumnOptionList& AColumns, int AColumn);
// False when no column takes lines from another; otherwise true only when
// every column's chain passes.
bool DoReportLineFromOtherColumn(const TQuarvoReportColumnOptionList& AColumns);
// Whether column AColumn may take its lines from ANewValue: on failure the
// hint is the message number (10488 itself, 1339 out of range, 10489
// circular) and the image 420; on success 0 and 0. The column's source is
// unchanged afterwards.
bool CanUseLineFromOtherColumn(TQuarvoReportColumnOptionList& AColumns, int AColumn, int ANewValue,
                               int& AHint, int& AImageIndex);

class TQuarvoReportGrid {
public:
    int ColumnCount() const { return int(FColumns.size()); }
    // Cells of the first column; 0 without columns.
    int LineCount() const;
    TQuarvoReportCells& AddColumn();
    TQuarvoReportCells* Column(int Index);
    const TQuarvoReportCells* Column(int Index) const;
    // Null (empty text) when either index is out of range.
    TQuarvoReportGridCell* GetCell(int AColumn, int ARow);
    const TQuarvoReportGridCell* GetCell(int AColumn, int ARow) const;
    QString GetCellText(int AColumn, int ARow) const;
    // True without columns or when every column has as many cells as the first.
    bool IsSimpleGrid() const;
    // Copies of the other grid's cells appended column by column, only when
    // both have as many columns; otherwise nothing happens.
    void AddReport(const TQuarvoReportGrid& Other);
    // rpct_NewPage in the first column, rpct_Null in the others.
    void AddNewPage();
    // The cell at ALine of every column that has one.
    void DeleteLine(int ALine);

    void DeleteEmptyLines(const TQuarvoReportColumnOptionList& AColumns, int AFirstColumnToCheck);
    // In this order: empty lines (ARemoveEmptyLines), duplicate lines
    // (ARemoveDuplicateLines), duplicate entries per column, lines empty over
    // all columns, empty lines again, lines taken from other columns.
    void CheckRemoveLines(const TQuarvoReportColumnOptionList& AColumns, bool ARemoveDuplicateLines,
                          int AFirstColumnToCheck, bool ARemoveEmptyLines);
    // Sets each column's IsEmptyColumn.
    void CheckRemoveColumns(TQuarvoReportColumnOptionList& AColumns) const;

private:
    // Removes the marked lines from every column in one pass.
    void CompactLines(const std::vector<char>& ADelete);
    void RemoveDuplicateLines(const TQuarvoReportColumnOptionList& AColumns);
    void RemoveDuplicateEntries(const TQuarvoReportColumnOptionList& AColumns);
    void TakeLinesFromOtherColumns(const TQuarvoReportColumnOptionList& AColumns);

    std::vector<TQuarvoReportCells> FColumns;
};
