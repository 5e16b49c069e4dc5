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

class TQuarvoReportGrid;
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

class TYClass_YReportCell : public TY_Quarvo {
    QUARVO_CLASS(TYClass_YReportCell, TY_Quarvo)
    QUARVO_ITEMS(TYClass_YReportCell)
    void InitProperties() override;
    TYClass_GraphicCellDesign* CellDesignNeeded();
};

#define TYClass_YReportCells_ITEMS(X) X(COLLECTION, TYClass_YReportCell, "")

class TYClass_YReportCells : public TY_Quarvo {
    QUARVO_CLASS(TYClass_YReportCells, TY_Quarvo)
    QUARVO_ITEMS(TYClass_YReportCells)
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    TYClass_YReportCell* CellAt(int Index) const { return CollectionItemClass<TYClass_YReportCell>(Index); }
    TYClass_YReportCell* AddCell();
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
};

// The grid as its stored form and back. A stored cell type the program does
// not know reads as rpct_Simple; the rest of the cell is kept.
QuarvoPtr<TYClass_YReport> ReportGridToStored(const TQuarvoReportGrid& AGrid);
void ReportGridFromStored(const TYClass_YReport& AStored, TQuarvoReportGrid& AGrid);
