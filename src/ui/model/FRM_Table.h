// The views of in-memory tables and records in the configuration and
// comparison trees: a table's rows, the same with the comparison's colours,
// and one record as a list of field names and values with the fields that
// differ from the compared record marked.
#pragma once

#include "ui/framework/frames/Y3BFrame.h"

#include <QColor>

#include <span>

class QLabel;
class TQuarvoCxGrid;
class TQuarvoCxTreeList;
class TYClass_Record;
class TYClass_Table;

// The background of a cell of a compared table: the same-class colour for a
// record its comparison finds unchanged, else the equal or the different
// colour by the compared record's value of the same field name (text without
// case; two empty values are equal). False (the grid's own colours) for a
// record without comparison or without a compared record.
bool TableCompareCellColor(const TYClass_Record* Record, int FieldIndex, QColor& Color);
inline const QColor kCompareSameClassColor{215, 228, 188};
inline const QColor kCompareEqualCellColor{230, 185, 184};
inline const QColor kCompareDifferentCellColor{217, 151, 149};

class TYFRM_Table : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_Table)
public:
    explicit TYFRM_Table(QWidget* Parent = nullptr);
    ~TYFRM_Table() override;
    TQuarvoCxGrid* Grid() const { return FGrid; }

protected:
    void FillEdits() override;
    virtual void InstallHandlers() {}
    TQuarvoCxGrid* FGrid = nullptr;

private:
    QWidget* FGridPanel = nullptr;
};

class TYFRM_TableCompareView : public TYFRM_Table {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_TableCompareView)
public:
    using TYFRM_Table::TYFRM_Table;

protected:
    void InstallHandlers() override;
};

class TYFRM_SingleRecordView : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_SingleRecordView)
public:
    explicit TYFRM_SingleRecordView(QWidget* Parent = nullptr);
    TQuarvoCxTreeList* List = nullptr;

protected:
    void FillEdits() override;
};

std::span<const TQuarvoFrameClass* const> TableViewFrameClasses();
