/*
 * Shows a table as a grid and a single record as a list of field names and values, with colours or
 * icons taken from a comparison. Both kinds of frame read their object through
 * GetPropertyClassObject in FillEdits and build the display anew on each call. The table frame
 * creates the grid, calls the virtual InstallHandlers and then loads the table; the comparing
 * frame overrides that hook to colour cells. Grid cells compare values one by one in
 * TableCompareCellColor, while the record list asks both records which of their fields differ.
 */
#include "ui/model/FRM_Table.h"

#include "core/Quarvo_Collections.h"
#include "core/TY_QuarvoCompare.h"
#include "core/TY_Resources.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/table/TY_Table.h"
#include "ui/framework/controls/QuarvoImages.h"
#include "ui/framework/grid/TQuarvoCxGrid.h"
#include "ui/framework/treelist/TQuarvoCxTreeList.h"

#include <QHeaderView>
#include <QLabel>
#include <QVBoxLayout>

QUARVO_FRAME_IMPL(TYFRM_Table)
QUARVO_FRAME_IMPL(TYFRM_TableCompareView)
QUARVO_FRAME_IMPL(TYFRM_SingleRecordView)

namespace {

// Null when Record is null or carries no compare info, so callers need to test just one pointer.
const TYClass_Record* ComparedRecord(const TYClass_Record* Record)
{
    const TY_QuarvoCompare* info = Record ? Record->Compare_CompareInfo() : nullptr;
    return info ? QuarvoCast<TYClass_Record>(info->CompareResultClass) : nullptr;
}

// Null definitions give an empty list. The record view uses field indexes from the comparison as
// positions in this list, so the order of the fields must be kept.
QStringList FieldNames(const TYClass_FieldDefs* Fields)
{
    QStringList names;
    if (Fields)
        for (int i = 0; i < Fields->Count(); ++i)
            if (const TYClass_FieldDef* f = Fields->Field(i)) names << f->Field_Name();
    return names;
}

}  // namespace

bool TableCompareCellColor(const TYClass_Record* Record, int FieldIndex, QColor& Color)
{
    const TY_QuarvoCompare* info = Record ? Record->Compare_CompareInfo() : nullptr;
    if (!info) return false;
    // Decided before any value is read: the whole record gets one colour, and no compared record
    // is needed for it.
    if (info->CompareState == ccmpst_SameClass) {
        Color = kCompareSameClassColor;
        return true;
    }
    const TYClass_Record* other = ComparedRecord(Record);
    if (!other) return false;
    const TYClass_FieldDefs* fields = Record->TableFieldDefs();
    const TYClass_FieldDef* field = fields ? fields->Field(FieldIndex) : nullptr;
    const QString mine = Record->GetValue(FieldIndex);
    // Looked up by name because the same field may stand at another index in the compared table,
    // say 2 here and 5 there. The index is used only when this side has no definition for the
    // field.
    const QString theirs = field ? other->GetValue(field->Field_Name()) : other->GetValue(FieldIndex);
    const bool equal = mine.compare(theirs, Qt::CaseInsensitive) == 0;
    Color = equal ? kCompareEqualCellColor : kCompareDifferentCellColor;
    return true;
}

TYFRM_Table::TYFRM_Table(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    SetAlignClient(true);
    resize(600, 400);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    FGridPanel = new QWidget(this);
    FGridPanel->setObjectName(QStringLiteral("GridPanel"));
    auto* panelLayout = new QVBoxLayout(FGridPanel);
    panelLayout->setContentsMargins(3, 3, 3, 3);
    layout->addWidget(FGridPanel);
}

TYFRM_Table::~TYFRM_Table()
{
    delete FGrid;
    FGrid = nullptr;
}

// Replaces the grid on every call, so a pointer obtained from Grid() does not outlive the next
// fill. Without a table, FGrid stays null.
void TYFRM_Table::FillEdits()
{
    delete FGrid;
    FGrid = nullptr;
    auto* table = QuarvoCast<TYClass_Table>(GetPropertyClassObject());
    if (!table) return;
    FGrid = new TQuarvoCxGrid(FGridPanel);
    FGrid->setObjectName(QStringLiteral("Grid"));
    FGridPanel->layout()->addWidget(FGrid);
    // InstallHandlers writes to FGrid, so the grid must exist by now; coming before Initialize,
    // the handlers are in place when the rows are loaded.
    InstallHandlers();
    TQuarvoCxTableView* view = FGrid->QuarvoRootLevelView();
    view->SetHeaderUnits(true);
    view->Initialize(table, true);
    QStringList names;
    view->GetGridFieldNames(names);
    for (const QString& name : std::as_const(names))
        view->ColumnApplyBestFit(name);
}

void TYFRM_TableCompareView::InstallHandlers()
{
    FGrid->Events.YGrid_OnCellDrawOptions = [](TQuarvoCxTableView*, TYClass_Record* Record, TYClass_FieldDef*,
                                               int FieldIndex, bool, QColor& Background, QColor&, QString&,
                                               QFont&) {
        // Background is touched only on a true result; otherwise the cell keeps the colour the
        // grid passed in.
        QColor color;
        if (TableCompareCellColor(Record, FieldIndex, color)) Background = color;
    };
}

TYFRM_SingleRecordView::TYFRM_SingleRecordView(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    SetAlignClient(true);
    resize(440, 360);
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(QStringLiteral("Anzeige eines Stammdatensatzes "), this);
    label->setObjectName(QStringLiteral("lbl_Static"));
    layout->addWidget(label);
    List = new TQuarvoCxTreeList(this);
    List->setObjectName(QStringLiteral("tl_Record"));
    List->AddColumn(6947, 150);
    List->AddColumn(1292, 270);
    List->setRootIsDecorated(false);
    List->header()->setStretchLastSection(true);
    layout->addWidget(List);
}

void TYFRM_SingleRecordView::FillEdits()
{
    List->clear();
    const auto* record = QuarvoCast<TYClass_Record>(GetPropertyClassObject());
    if (!record) return;
    const TYClass_Record* other = ComparedRecord(record);
    const QStringList own = FieldNames(record->TableFieldDefs());
    // Own fields come first and keep their positions; fields of the compared record alone follow.
    // Own A, B and compared b, C give A, B, C, and C has an empty value.
    QStringList names = own;
    const QStringList theirs = other ? FieldNames(other->TableFieldDefs()) : QStringList();
    for (const QString& name : theirs)
        if (!names.contains(name, Qt::CaseInsensitive)) names << name;
    // Runs parallel to names: mark finds a row by the position of its name.
    QList<QTreeWidgetItem*> rows;
    for (const QString& name : std::as_const(names)) {
        auto* row = new QTreeWidgetItem(List);
        row->setText(0, name);
        row->setText(1, own.contains(name, Qt::CaseInsensitive) ? record->GetValue(name) : QString());
        row->setIcon(0, QuarvoImages(qil_PropertiesMasked).Icon(423));
        row->setData(0, Qt::UserRole + 3, 423);
        rows << row;
    }
    if (!other || !ShowCompareFrame()) return;
    // Both directions: what this record holds otherwise, and what only the
    // compared one holds.
    const auto mark = [&](const QString& Name) {
        // This search is case-sensitive, so callers must pass the spelling used in names.
        const int at = int(names.indexOf(Name));
        if (at < 0) return;
        rows[at]->setIcon(0, QuarvoImages(qil_PropertiesMasked).Icon(452));
        rows[at]->setData(0, Qt::UserRole + 3, 452);
    };
    // Indexes in mine are positions in own, those in others positions in theirs; mixing them up
    // would mark the wrong rows.
    TQuarvoIntegerCollection mine, others;
    record->Compare_GetDifferentFields(other, mine);
    other->Compare_GetDifferentFields(record, others);
    for (int i = 0; i < mine.Count(); ++i)
        if (mine.At(i) >= 0 && mine.At(i) < own.size()) mark(own.at(mine.At(i)));
    for (int i = 0; i < others.Count(); ++i)
        if (others.At(i) >= 0 && others.At(i) < theirs.size()) {
            const QString name = theirs.at(others.At(i));
            // The compared record may spell a shared field differently, "Depth" against "DEPTH",
            // so the name is first turned into the spelling its row has.
            for (const QString& n : std::as_const(names))
                if (n.compare(name, Qt::CaseInsensitive) == 0) mark(n);
        }
}

std::span<const TQuarvoFrameClass* const> TableViewFrameClasses()
{
    static const TQuarvoFrameClass* const frames[] = {
        &TYFRM_Table::QFrameClass,
        &TYFRM_TableCompareView::QFrameClass,
        &TYFRM_SingleRecordView::QFrameClass,
    };
    return frames;
}
