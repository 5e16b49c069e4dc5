#include "graphics/reports/Quarvo_ReportComputation.h"

#include "data/tables/table/TY_Table.h"
#include "graphics/charts/mesdata/Quarvo_ReportColumn.h"
#include "graphics/reports/TYClass_GraphicDrawReport.h"
#include "graphics/reports/TYClass_Report.h"
#include "graphics/reports/TYClass_ReportCol.h"
#include "graphics/reports/TYClass_ReportDataSource.h"
#include "graphics/reports/TYClass_ReportFooter.h"
#include "model/objects/TY_QuarvoObject.h"

bool ComputeTableGrid(TYClass_Report& AReport, TYClass_QuarvoObject& AObject, TYClass_Table& ATable,
                      const TQuarvoReportTableOptions& AOptions, TQuarvoReportGrid& AGrid)
{
    AGrid = TQuarvoReportGrid();
    if (ATable.GetRecordCount() == 0) return false;
    TYClass_ReportCols& columns = *AReport.ReportCols();
    for (int c = 0; c < columns.Count(); ++c) {
        TYClass_ReportCol& column = *columns.ColumnAt(c);
        TReportColumnResult result;
        CalcYReportColumn(AObject, ATable, AOptions.INVIDs, column, AOptions.DefaultOption, AOptions.UnitSystem,
                          AOptions.AngleFactor, result);
        TYClass_ReportColParams& params = *column.ColParams();
        params.TranslatedTitle = result.Title;
        params.TitleTranslated = !result.Cells.empty();
        // Reached only after the earlier columns were made: a reference into
        // the list of columns would not survive the next one.
        AGrid.AddColumn();
        TQuarvoReportCells& cells = *AGrid.Column(c);
        cells.Items().reserve(result.Cells.size());
        for (const TReportCell& in : result.Cells) {
            TQuarvoReportGridCell& cell = cells.AddCell(in.Picture ? rpct_Picture : rpct_Simple, in.Text);
            if (in.Picture) cell.CellDocumentName = in.PictureName;
            column.CalculateCellDesignAndURL(cell, &AObject, false, nullptr, in.Record);
        }
    }
    const TYClass_ReportDataSource& source = *AReport.ReportDataSource();
    if (AReport.ReportColsDef()->ColumDefinitionType() == rcdft_Manually) {
        AGrid.CheckRemoveLines(columns.CleaningOptions(), source.RemoveDuplicateLines(), source.EmptyCheckCol(),
                               source.RemoveEmptyLines());
        TQuarvoReportColumnOptionList options = columns.CleaningOptions();
        AGrid.CheckRemoveColumns(options);
        columns.TakeEmptyColumns(options);
    }
    return true;
}

QuarvoPtr<TYClass_GraphicDrawReport> GridToDrawReport(TYClass_Report& AReport, const TQuarvoReportGrid& AGrid)
{
    AReport.PrepareColWide();
    QuarvoPtr<TYClass_GraphicDrawReport> drawn = TY_Quarvo::CreateRoot<TYClass_GraphicDrawReport>();
    drawn->GenerateFromYReport(AGrid, *AReport.ReportCols(), *AReport.ReportHeader());
    drawn->ParseRowCountMacro();
    return drawn;
}
