/*
 * Turns one table of an object into a grid of texts, pictures and designs, and that grid into a
 * drawn report. ComputeTableGrid may first rebuild the report's columns from the table's fields,
 * then fills the grid column by column; GridToDrawReport reads the grid side by side with the same
 * report's columns. The two share state through the report: translated titles and the outcome of
 * the column cleaning are written to its columns, not to the grid. A grid is therefore best drawn
 * before the report is computed over another table.
 */
#include "graphics/reports/Quarvo_ReportComputation.h"

#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/table/TY_Table.h"
#include "graphics/basic/TYClass_TextOut.h"
#include "graphics/charts/mesdata/Quarvo_ReportColumn.h"
#include "graphics/reports/TYClass_GraphicDrawReport.h"
#include "graphics/reports/TYClass_Report.h"
#include "graphics/reports/TYClass_ReportCol.h"
#include "graphics/reports/TYClass_ReportDataSource.h"
#include "graphics/reports/TYClass_ReportFooter.h"
#include "model/objects/TY_QuarvoObject.h"

void DefineAutomaticColumns(TYClass_Report& AReport, const TYClass_Table& ATable)
{
    const TYClass_ReportColsAutoDef& automatic = *AReport.ReportColsDef()->ReportColsAutoDef();
    TYClass_ReportCols& columns = *AReport.ReportCols();
    // Starting over keeps a second table's fields from being appended to the first one's; column
    // pointers taken earlier must not be used afterwards.
    columns.FreeAll();
    const TYClass_FieldDefs* fields = ATable.FieldDefs();
    for (int i = 0; fields && i < fields->Count(); ++i) {
        const TYClass_FieldDef* field = fields->Field(i);
        if (!field || field->FieldTypeType() == quarft_Blob) continue;
        auto* column = columns.AddClassToCollection<TYClass_ReportCol>();
        column->SetAutoColField(field);
        QString name = field->Field_Name();
        // A colon opens the format inside a macro, as in $DEPTH:F2$, so one in the name has to go
        // first.
        name.replace(QLatin1Char(':'), QLatin1Char('.'));
        // Cuts after the first dot only: SMP.NAME becomes NAME, A.B.C would become B.C. It relies
        // on the replacement above for names that came with a colon.
        if (automatic.RemoveTableNames())
            if (const qsizetype dot = name.indexOf(QLatin1Char('.')); dot >= 0) name = name.mid(dot + 1);
        TYClass_ReportColParams& params = *column->ColParams();
        QString format = automatic.StringFormat();
        // The first matching kind wins; a field of no listed kind keeps the column's own text
        // format and the string format.
        if (field->IsDateField()) {
            params.SetCellTextFormat(4);
            format = automatic.DateFormat();
        } else if (field->IsTimeStampField()) {
            params.SetCellTextFormat(8);
            format = automatic.DateTimeFormat();
        } else if (field->IsNumeric()) {
            params.SetCellTextFormat(2);
            format = automatic.NumericFormat();
        }
        // No colon is added here, so the format has to bring its own: DEPTH with :F2 gives
        // $DEPTH:F2$.
        column->TextParams()->SetText(QLatin1Char('$') + name + format + QLatin1Char('$'));
        column->TextParams()->SetIgnoreDBBackSlash(true);
        params.SetColumnWidth(100);
        params.SetColumnTitle(automatic.AutoDefHeaderType() == rpcadh_Long ? field->Field_Long() : name);
    }
}

bool ComputeTableGrid(TYClass_Report& AReport, TYClass_QuarvoObject& AObject, TYClass_Table& ATable,
                      const TQuarvoReportTableOptions& AOptions, TQuarvoReportGrid& AGrid)
{
    // Emptied before the early return, so a reused grid never shows the cells of an earlier table.
    AGrid = TQuarvoReportGrid();
    if (ATable.GetRecordCount() == 0) return false;
    const bool automatic = AReport.ReportColsDef()->ColumDefinitionType() == rcdft_DataSource;
    // Has to run before the loop below, which walks the columns it replaces.
    if (automatic) DefineAutomaticColumns(AReport, ATable);
    TYClass_ReportCols& columns = *AReport.ReportCols();
    for (int c = 0; c < columns.Count(); ++c) {
        TYClass_ReportCol& column = *columns.ColumnAt(c);
        TReportColumnResult result;
        CalcYReportColumn(AObject, ATable, AOptions.INVIDs, column, AOptions.DefaultOption,
                          AOptions.UnitSystem, AOptions.AngleFactor, result);
        TYClass_ReportColParams& params = *column.ColParams();
        params.TranslatedTitle = result.Title;
        // A column that gave no cells does not count its title as translated.
        params.TitleTranslated = !result.Cells.empty();
        // Reached only after the earlier columns were made: a reference into
        // the list of columns would not survive the next one.
        AGrid.AddColumn();
        // Index c fits because the grid began empty and gains one column per pass.
        TQuarvoReportCells& cells = *AGrid.Column(c);
        cells.Items().reserve(result.Cells.size());
        for (const TReportCell& in : result.Cells) {
            TQuarvoReportGridCell& cell = cells.AddCell(in.Picture ? rpct_Picture : rpct_Simple, in.Text);
            if (in.Picture) cell.CellDocumentName = in.PictureName;
            column.CalculateCellDesignAndURL(cell, &AObject, false, nullptr, in.Record);
        }
    }
    const TYClass_ReportDataSource& source = *AReport.ReportDataSource();
    if (!automatic) {
        AGrid.CheckRemoveLines(columns.CleaningOptions(), source.RemoveDuplicateLines(),
                               source.EmptyCheckCol(), source.RemoveEmptyLines());
        // The options travel as a local list: the grid's check works on it, then the report's
        // columns take the result over. Lines are cleaned first, so columns are judged by what is
        // left.
        TQuarvoReportColumnOptionList options = columns.CleaningOptions();
        AGrid.CheckRemoveColumns(options);
        columns.TakeEmptyColumns(options);
    }
    return true;
}

QuarvoPtr<TYClass_GraphicDrawReport> GridToDrawReport(TYClass_Report& AReport, const TQuarvoReportGrid& AGrid,
                                                      bool AFirstGrid, bool ARowNumbers)
{
    // Later grids of the same computation reuse the widths prepared for the first.
    if (AFirstGrid) AReport.PrepareColWide();
    QuarvoPtr<TYClass_GraphicDrawReport> drawn = TY_Quarvo::CreateRoot<TYClass_GraphicDrawReport>();
    drawn->GenerateFromYReport(AGrid, *AReport.ReportCols(), *AReport.ReportHeader());
    if (AReport.ReportType() == grfrp_basic || AReport.IsReportStatistic()) {
        drawn->AddFooter(*AReport.ReportTopFooter(), *AReport.ReportCols(), false);
        drawn->AddFooter(*AReport.ReportBottomFooter(), *AReport.ReportCols(), true);
    }
    if (ARowNumbers) drawn->ParseRowCountMacro();
    return drawn;
}
