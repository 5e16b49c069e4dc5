// The stored forms of the computed grid: the grid, its columns and cells,
// a cell's design and the column-header settings. The grid is computed and
// cleaned as plain values (Quarvo_ReportGrid.h); these classes carry it only
// where a report leaves or enters the program (a plug-in's answer, the
// tests), through ReportGridToStored and ReportGridFromStored.
#pragma once

#include "core/TY_Quarvo.h"
#include "foundation/graphics/TYClass_Font.h"
#include "graphics/basic/TYClass_Line.h"
#include "graphics/basic/TYClass_SignOutLine.h"
#include "graphics/document/elements/TYClass_YLLink.h"
#include "graphics/reports/Quarvo_ReportGrid.h"
#include "graphics/reports/TYClass_ReportCol.h"

class TYClass_YReportCellDesign;

#define TYClass_GraphicCellDesign_ITEMS(X)                                                                   \
    X(VALUE, 1, TY_PropertyWord16, Word16, CellWide, SetCellWide, "CellWide")                                \
    X(CHILD, 2, TYClass_Font, Font, "Font")                                                                  \
    X(CHILD, 3, TYClass_SignOutLine, BackGround, "BackGround")

class TYClass_GraphicCellDesign : public TY_Quarvo {
    QUARVO_CLASS(TYClass_GraphicCellDesign, TY_Quarvo)
    QUARVO_ITEMS(TYClass_GraphicCellDesign)
    void InitProperties() override;
    // The font and the background of a conditional design.
    void AssignFromConditionCellDesign(const TYClass_YReportCellDesign& ADesign);
};

#define TYClass_YReportCell_ITEMS(X)                                                                         \
    X(VALUE, 1, TY_PropertyByte, Byte, CellTypeByte, SetCellTypeByte, "CellType")                            \
    X(VALUE, 2, TY_PropertyString, String, CellText, SetCellText, "CellText")                                \
    X(CHILD_IF_STORED, 3, TYClass_GraphicCellDesign, CellDesign, "CellDesign")                               \
    X(VALUE, 5, TY_PropertyString, String, CellDocumentName, SetCellDocumentName, "CellDocumentName")

// The link parameters (item 4) are never declared: a cell gets them while
// the report is computed and they are neither stored nor loaded.
class TYClass_YReportCell : public TY_Quarvo {
    QUARVO_CLASS(TYClass_YReportCell, TY_Quarvo)
    QUARVO_ITEMS(TYClass_YReportCell)
    void InitProperties() override;
    void InitRuntime() override;
    // The run-time fields and a copy of the link parameters.
    void AssignRuntime(const TY_Quarvo* Source) override;
    TYReportCellType CellType() const { return ReportCellTypeFromByte(CellTypeByte()); }
    void SetCellType(TYReportCellType AType) { SetCellTypeByte(quint8(AType)); }
    TYClass_GraphicCellDesign* CellDesignNeeded();
    TYClass_YLLinkParams* GLLinkParams() const { return FGLLinkParams.get(); }
    TYClass_YLLinkParams* GLLinkParamsNeeded();
    void RemoveGLLinkParams() { FGLLinkParams.reset(); }
    bool IsDynCaption() const
    {
        return LaborCellFlag == grcf_ReportLaborDynCaptionFixed ||
               LaborCellFlag == grcf_ReportLaborDynCaptionRemove;
    }
    bool IsRepeatDynCaption() const { return IsDynCaption() && RepeatDynCaption; }

    // Run-time fields.
    bool HasTrueLink = false;
    qint32 TrueLinkColor = 0;
    TYReportLaborCellFlag LaborCellFlag = grcf_ReportLaborParameterLine;
    bool RepeatDynCaption = false;

private:
    QuarvoPtr<TYClass_YLLinkParams> FGLLinkParams;
};

#define TYClass_YReportCells_ITEMS(X) X(COLLECTION, TYClass_YReportCell, "")

class TYClass_YReportCells : public TY_Quarvo {
    QUARVO_CLASS(TYClass_YReportCells, TY_Quarvo)
    QUARVO_ITEMS(TYClass_YReportCells)
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    TYClass_YReportCell* CellAt(int Index) const { return CollectionItemClass<TYClass_YReportCell>(Index); }
    TYClass_YReportCell* AddCell();
    // A cell of that text whose design has the width and the font's special
    // alignments.
    TYClass_YReportCell* AddDesignCell(quint16 AWidth, const QString& AText = QString(), quint8 AHorAlign = 0,
                                       quint8 AVerAlign = 0);
};

#define TYClass_YReportColumn_ITEMS(X) X(CHILD, 1, TYClass_YReportCells, Cells, "Cells")

class TYClass_YReportColumn : public TY_Quarvo {
    QUARVO_CLASS(TYClass_YReportColumn, TY_Quarvo)
    QUARVO_ITEMS(TYClass_YReportColumn)
    void InitProperties() override;
};

#define TYClass_YReportColumns_ITEMS(X) X(COLLECTION, TYClass_YReportColumn, "")

class TYClass_YReportColumns : public TY_Quarvo {
    QUARVO_CLASS(TYClass_YReportColumns, TY_Quarvo)
    QUARVO_ITEMS(TYClass_YReportColumns)
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    TYClass_YReportColumn* ColumnAt(int Index) const
    {
        return CollectionItemClass<TYClass_YReportColumn>(Index);
    }
};

#define TYClass_YReport_ITEMS(X) X(CHILD, 1, TYClass_YReportColumns, Columns, "Columns")

class TYClass_YReport : public TY_Quarvo {
    QUARVO_CLASS(TYClass_YReport, TY_Quarvo)
    QUARVO_ITEMS(TYClass_YReport)
    void InitProperties() override;
};

#define TYClass_YReportHeader_ITEMS(X)                                                                       \
    X(VALUE, 1, TY_PropertyByte, Boolean, DrawHeader, SetDrawHeader, "DrawHeader")                           \
    X(VALUE, 2, TY_PropertyByte, Boolean, RepeatHeader, SetRepeatHeader, "RepeatHeader")                     \
    X(CHILD, 3, TYClass_Font, Font, "Font")                                                                  \
    X(CHILD, 4, TYClass_SignOutLine, Design, "Design")                                                       \
    X(CHILD, 5, TYClass_Line, Lines, "Lines")                                                                \
    X(VALUE, 6, TY_PropertyByte, Boolean, HeaderWithoutData, SetHeaderWithoutData, "HeaderWithoutData")

class TYClass_YReportHeader : public TY_Quarvo {
    QUARVO_CLASS(TYClass_YReportHeader, TY_Quarvo)
    QUARVO_ITEMS(TYClass_YReportHeader)
    void InitProperties() override;
    // "Column headings" (3590).
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 188; }
    quint16 GetClassChangeMsg() const override { return 202; }
    // Its font, its design's sign and outline, its lines.
    std::vector<TY_Quarvo*> TreeChildren() const;
    void TreeViewUI_CreateChildNodes() override;
    bool GetTreeViewUI_NodeHasChildren() const override { return true; }
};

// ---- The drawn report's lines and column defaults ----------------------------------------------------

#define TYClass_YReportLine_ITEMS(X) X(CHILD, 1, TYClass_YReportCells, Cells, "Cells")

// One line of the drawn report; its sizes and kinds are computed by the
// report element.
class TYClass_YReportLine : public TY_Quarvo {
    QUARVO_CLASS(TYClass_YReportLine, TY_Quarvo)
    QUARVO_ITEMS(TYClass_YReportLine)
    void InitProperties() override;
    void InitRuntime() override;
    // Every run-time field but InsertedDynCaption.
    void AssignRuntime(const TY_Quarvo* Source) override;
    // None of the caption, inserted caption, page-break and footer kinds.
    bool IsDataLine() const
    {
        return !IsDynCaption && !InsertedDynCaption && !IsNewPageLine && !IsFooterLine;
    }

    // Run-time fields.
    qint32 GraphicLineHeight = 0;
    qint32 GraphicLineWidth = 0;
    bool IsNewPageLine = false;
    bool IsRepeatDynCaption = false;
    bool IsDynCaption = false;
    bool InsertedDynCaption = false;
    bool IsFooterLine = false;
};

#define TYClass_YReportLines_ITEMS(X) X(COLLECTION, TYClass_YReportLine, "")

class TYClass_YReportLines : public TY_Quarvo {
    QUARVO_CLASS(TYClass_YReportLines, TY_Quarvo)
    QUARVO_ITEMS(TYClass_YReportLines)
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    TYClass_YReportLine* LineAt(int Index) const { return CollectionItemClass<TYClass_YReportLine>(Index); }
    TYClass_YReportLine* AddLine();
    // A line of one rpct_NewPage cell.
    TYClass_YReportLine* AddNewPageCommand();
};

#define TYClass_YReportColumnDefault_ITEMS(X)                                                                \
    X(CHILD, 1, TYClass_ReportColParams, ColParams, "ColParams")                                             \
    X(CHILD, 2, TYClass_Font, Font, "Font")

// The default format of one drawn column.
class TYClass_YReportColumnDefault : public TY_Quarvo {
    QUARVO_CLASS(TYClass_YReportColumnDefault, TY_Quarvo)
    QUARVO_ITEMS(TYClass_YReportColumnDefault)
    void InitProperties() override;
};

#define TYClass_YReportColumnDefaults_ITEMS(X) X(COLLECTION, TYClass_YReportColumnDefault, "")

class TYClass_YReportColumnDefaults : public TY_Quarvo {
    QUARVO_CLASS(TYClass_YReportColumnDefaults, TY_Quarvo)
    QUARVO_ITEMS(TYClass_YReportColumnDefaults)
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    TYClass_YReportColumnDefault* DefaultAt(int Index) const
    {
        return CollectionItemClass<TYClass_YReportColumnDefault>(Index);
    }
    // Every default's dynamic width becomes its column width.
    void PrepareColumnWidthDynamic();
};

// The grid as its stored form and back. A stored cell type the program does
// not know reads as rpct_Simple; the rest of the cell is kept.
QuarvoPtr<TYClass_YReport> ReportGridToStored(const TQuarvoReportGrid& AGrid);
void ReportGridFromStored(const TYClass_YReport& AStored, TQuarvoReportGrid& AGrid);
