/*
 * Implements the object form of a computed report grid, of the drawn report's lines and column
 * defaults, and of the column-header settings, and converts between this form and the plain grid.
 * Each InitProperties sets up the declared items and, where needed, gives defaults to items that
 * were just created. Run-time fields are not items: InitRuntime resets them, AssignRuntime copies
 * them between objects, and the two converters at the end carry those of a cell over by hand. A
 * new run-time field of a cell therefore has to be added in each of these places.
 */
#include "graphics/reports/TYClass_YReport.h"

#include "foundation/resources/Quarvo_ResStrings.h"
#include "graphics/reports/Quarvo_ReportGrid.h"
#include "graphics/reports/TYClass_ReportCol.h"

QUARVO_CLASS_IMPL(TYClass_GraphicCellDesign)
QUARVO_ITEMS_IMPL(TYClass_GraphicCellDesign)
QUARVO_CLASS_IMPL(TYClass_YReportCell)
QUARVO_ITEMS_IMPL(TYClass_YReportCell)
QUARVO_CLASS_IMPL(TYClass_YReportCells)
QUARVO_ITEMS_IMPL(TYClass_YReportCells)
QUARVO_CLASS_IMPL(TYClass_YReportColumn)
QUARVO_ITEMS_IMPL(TYClass_YReportColumn)
QUARVO_CLASS_IMPL(TYClass_YReportColumns)
QUARVO_ITEMS_IMPL(TYClass_YReportColumns)
QUARVO_CLASS_IMPL(TYClass_YReport)
QUARVO_ITEMS_IMPL(TYClass_YReport)
QUARVO_CLASS_IMPL(TYClass_YReportHeader)
QUARVO_ITEMS_IMPL(TYClass_YReportHeader)
QUARVO_CLASS_IMPL(TYClass_YReportLine)
QUARVO_ITEMS_IMPL(TYClass_YReportLine)
QUARVO_CLASS_IMPL(TYClass_YReportLines)
QUARVO_ITEMS_IMPL(TYClass_YReportLines)
QUARVO_CLASS_IMPL(TYClass_YReportColumnDefault)
QUARVO_ITEMS_IMPL(TYClass_YReportColumnDefault)
QUARVO_CLASS_IMPL(TYClass_YReportColumnDefaults)
QUARVO_ITEMS_IMPL(TYClass_YReportColumnDefaults)

void TYClass_GraphicCellDesign::InitProperties()
{
    inherited::InitProperties();
    const TQuarvoItemsCreated created = InitItems(QItems);
    // Applied only if this call created the background, so an outline style that is already there
    // is not overwritten.
    if (created.Created(3)) BackGround()->OutLine()->SetStyle(0);
}

// Takes over the look only. CellWide is left alone, so a conditional design cannot change the
// width of the cell.
void TYClass_GraphicCellDesign::AssignFromConditionCellDesign(const TYClass_YReportCellDesign& ADesign)
{
    Font()->AssignClass(ADesign.Font());
    BackGround()->AssignClass(ADesign.BackGround());
}

void TYClass_YReportCell::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_YReportCell::InitRuntime()
{
    inherited::InitRuntime();
    HasTrueLink = false;
    TrueLinkColor = 0;
    LaborCellFlag = grcf_ReportLaborParameterLine;
    RepeatDynCaption = false;
}

void TYClass_YReportCell::AssignRuntime(const TY_Quarvo* Source)
{
    inherited::AssignRuntime(Source);
    const auto* other = QuarvoCast<TYClass_YReportCell>(Source);
    // The source may be of another class. Then only the inherited part is copied and the fields
    // below keep their values.
    if (!other) return;
    HasTrueLink = other->HasTrueLink;
    TrueLinkColor = other->TrueLinkColor;
    LaborCellFlag = other->LaborCellFlag;
    RepeatDynCaption = other->RepeatDynCaption;
    // The link parameters are copied into an object of this cell's own, never shared. If the
    // source has none, those of the target are dropped, so no old link survives the assignment.
    if (other->FGLLinkParams)
        GLLinkParamsNeeded()->AssignClass(other->FGLLinkParams.get());
    else
        RemoveGLLinkParams();
}

TYClass_GraphicCellDesign* TYClass_YReportCell::CellDesignNeeded()
{
    // The design is an optional item (3): CellDesign() is null until this call creates it. Code
    // that only wants to look should use CellDesign(), or plain cells gain a design.
    if (!CellDesign()) InitQuarvoClass<TYClass_GraphicCellDesign>(3);
    return CellDesign();
}

TYClass_YLLinkParams* TYClass_YReportCell::GLLinkParamsNeeded()
{
    // Created as a root of its own and held by the cell's pointer, not as an item, which keeps it
    // out of the stored form.
    if (!FGLLinkParams) FGLLinkParams = TY_Quarvo::CreateRoot<TYClass_YLLinkParams>();
    return FGLLinkParams.get();
}

void TYClass_YReportCells::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_YReportCells::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    // The inherited options are filled in first and then set to accept cells; the other
    // collections below do the same with their own item class.
    SetReportCollectionOptions(CollectionOptions, TYClass_YReportCell::QClass, 0, 0);
}

TYClass_YReportCell* TYClass_YReportCells::AddCell()
{
    return QuarvoCast<TYClass_YReportCell>(AddClassToCollection(TYClass_YReportCell::QClass));
}

// Adds a cell that always has a design, even when all alignments are 0. Returns null, with nothing
// set, if no cell could be added.
TYClass_YReportCell* TYClass_YReportCells::AddDesignCell(quint16 AWidth, const QString& AText,
                                                         quint8 AHorAlign, quint8 AVerAlign)
{
    TYClass_YReportCell* cell = AddCell();
    if (!cell) return nullptr;
    cell->SetCellText(AText);
    TYClass_GraphicCellDesign& design = *cell->CellDesignNeeded();
    design.SetCellWide(AWidth);
    design.Font()->SetSpecialHorAlign(AHorAlign);
    design.Font()->SetSpecialVerAlign(AVerAlign);
    return cell;
}

void TYClass_YReportColumn::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_YReportColumns::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_YReportColumns::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    SetReportCollectionOptions(CollectionOptions, TYClass_YReportColumn::QClass, 0, 0);
}

void TYClass_YReport::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_YReportHeader::InitProperties()
{
    inherited::InitProperties();
    const TQuarvoItemsCreated created = InitItems(QItems);
    // Both settings start as true, but only when the item is new, so a setting that already exists
    // is kept.
    if (created.Created(1)) SetDrawHeader(true);
    if (created.Created(2)) SetRepeatHeader(true);
}

QString TYClass_YReportHeader::GetUserClassName() const
{
    return GetResString(3590);
}

std::vector<TY_Quarvo*> TYClass_YReportHeader::TreeChildren() const
{
    // The design does not appear as a node itself; its sign and its outline take its place. The
    // order here is the order of the tree nodes.
    return {Font(), Design()->GetSign(), Design()->GetOutLine(), Lines()};
}

void TYClass_YReportHeader::TreeViewUI_CreateChildNodes()
{
    for (TY_Quarvo* child : TreeChildren())
        TreeViewUI_AddChildClass(child);
}

// ---- The drawn report's lines and column defaults ----------------------------------------------------

void TYClass_YReportLine::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_YReportLine::InitRuntime()
{
    // These are the same values as the initialisers in the class, so a line that is reset looks
    // like a new one, and IsDataLine() is true for it.
    inherited::InitRuntime();
    GraphicLineHeight = 0;
    GraphicLineWidth = 0;
    IsNewPageLine = false;
    IsRepeatDynCaption = false;
    IsDynCaption = false;
    InsertedDynCaption = false;
    IsFooterLine = false;
}

void TYClass_YReportLine::AssignRuntime(const TY_Quarvo* Source)
{
    inherited::AssignRuntime(Source);
    const auto* other = QuarvoCast<TYClass_YReportLine>(Source);
    if (!other) return;
    GraphicLineHeight = other->GraphicLineHeight;
    GraphicLineWidth = other->GraphicLineWidth;
    IsNewPageLine = other->IsNewPageLine;
    IsRepeatDynCaption = other->IsRepeatDynCaption;
    IsDynCaption = other->IsDynCaption;
    IsFooterLine = other->IsFooterLine;
}

void TYClass_YReportLines::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_YReportLines::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    SetReportCollectionOptions(CollectionOptions, TYClass_YReportLine::QClass, 0, 0);
}

TYClass_YReportLine* TYClass_YReportLines::AddLine()
{
    return QuarvoCast<TYClass_YReportLine>(AddClassToCollection(TYClass_YReportLine::QClass));
}

// A page break is an ordinary line whose single cell has the type rpct_NewPage. The flag
// IsNewPageLine is not set here. Returns null if no line could be added.
TYClass_YReportLine* TYClass_YReportLines::AddNewPageCommand()
{
    TYClass_YReportLine* line = AddLine();
    if (line)
        if (TYClass_YReportCell* cell = line->Cells()->AddCell()) cell->SetCellType(rpct_NewPage);
    return line;
}

void TYClass_YReportColumnDefault::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_YReportColumnDefaults::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_YReportColumnDefaults::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    SetReportCollectionOptions(CollectionOptions, TYClass_YReportColumnDefault::QClass, 0, 0);
}

void TYClass_YReportColumnDefaults::PrepareColumnWidthDynamic()
{
    // Starts each dynamic width again from the set width, so a value computed earlier is lost. A
    // position without a default is passed over.
    for (int i = 0; i < Count(); ++i)
        if (TYClass_YReportColumnDefault* item = DefaultAt(i))
            item->ColParams()->ColumnWidthDynamic = item->ColParams()->ColumnWidth();
}

// ---- The grid as its stored form -------------------------------------------------------------------

QuarvoPtr<TYClass_YReport> ReportGridToStored(const TQuarvoReportGrid& AGrid)
{
    // Walks the grid column by column and keeps the order of the cells. Columns may differ in
    // length, as each has its own cell list. The caller owns the result.
    auto stored = TY_Quarvo::CreateRoot<TYClass_YReport>();
    for (int c = 0; c < AGrid.ColumnCount(); ++c) {
        auto* column = QuarvoCast<TYClass_YReportColumn>(
            stored->Columns()->AddClassToCollection(TYClass_YReportColumn::QClass));
        for (const TQuarvoReportGridCell& cell : AGrid.Column(c)->Items()) {
            TYClass_YReportCell* out = column->Cells()->AddCell();
            out->SetCellTypeByte(quint8(cell.CellType));
            out->SetCellText(cell.CellText);
            out->SetCellDocumentName(cell.CellDocumentName);
            // Design and link parameters are created only for cells that have them, so "none"
            // stays "none" on the way there and back.
            if (cell.CellDesign) out->CellDesignNeeded()->AssignClass(&cell.CellDesign->Design());
            if (cell.GLLinkParams) out->GLLinkParamsNeeded()->AssignClass(&cell.GLLinkParams->Params());
            out->HasTrueLink = cell.HasTrueLink;
            out->TrueLinkColor = cell.TrueLinkColor;
            out->LaborCellFlag = cell.LaborCellFlag;
            out->RepeatDynCaption = cell.RepeatDynCaption;
        }
    }
    return stored;
}

void ReportGridFromStored(const TYClass_YReport& AStored, TQuarvoReportGrid& AGrid)
{
    // The target is emptied first, so nothing of its former content is mixed with the stored
    // columns.
    AGrid = TQuarvoReportGrid();
    const TYClass_YReportColumns& columns = *AStored.Columns();
    for (int c = 0; c < columns.Count(); ++c) {
        // The column is added before the null check, so the column numbers stay the same: with
        // three stored columns and the second one null, the grid still has three, the second
        // without cells.
        TQuarvoReportCells& cells = AGrid.AddColumn();
        const TYClass_YReportColumn* column = columns.ColumnAt(c);
        if (!column) continue;
        const TYClass_YReportCells& stored = *column->Cells();
        cells.Items().reserve(size_t(stored.Count()));
        for (int r = 0; r < stored.Count(); ++r) {
            const TYClass_YReportCell* in = stored.CellAt(r);
            // A null entry adds no cell, so the ones after it move up: stored entries 0, null, 2
            // become cells 0 and 1.
            if (!in) continue;
            // This is a reference into the list that AddCell extends, so it is used only within
            // this pass of the loop.
            TQuarvoReportGridCell& cell =
                cells.AddCell(ReportCellTypeFromByte(in->CellTypeByte()), in->CellText());
            cell.CellDocumentName = in->CellDocumentName();
            if (const TYClass_GraphicCellDesign* design = in->CellDesign())
                cell.CellDesignNeeded().Design().AssignClass(design);
            if (const TYClass_YLLinkParams* link = in->GLLinkParams())
                cell.GLLinkParamsNeeded().AssignClass(link);
            cell.HasTrueLink = in->HasTrueLink;
            cell.TrueLinkColor = in->TrueLinkColor;
            cell.LaborCellFlag = in->LaborCellFlag;
            cell.RepeatDynCaption = in->RepeatDynCaption;
        }
    }
}
