// The report element: a tabular report placed on a graphic or layout page.
// It holds the report definition (child 2, its child 1), keeps the drawn
// report computed for it, distributes the drawn lines over pages of the
// element's height and draws the page the graphic shows. Screen, printer,
// PDF, image and the DXF export take the same drawing path.
#pragma once

#include "graphics/basic/TYClass_GraphicBasic.h"
#include "graphics/document/IQuarvoReportExport.h"
#include "graphics/document/element/TFlexPages.h"
#include "graphics/document/element/TYClass_GraphicElementar.h"
#include "graphics/document/elements/TYClass_GraphicLegend.h"
#include "graphics/reports/Quarvo_ReportComputation.h"
#include "graphics/reports/TQuarvoReportTextMeasurer.h"
#include "graphics/reports/TYClass_GraphicDrawReport.h"
#include "graphics/reports/TYClass_Report.h"
#include "graphics/reports/TYClass_ReportLabor.h"

#include <memory>

// A report of more pages than this is not laid out (CalcError 4).
inline constexpr qint32 kMaxDrawReportPages = 1000;
// The calculation error of a report beyond kMaxDrawReportPages.
inline constexpr quint8 kDrawReportPageLimitError = 4;

#define TYClass_DrawReport_ITEMS(X)                                                                          \
    X(CHILD_AT, 1, TYClass_GraphicBasic, 1, Basic, "Basic")                                                  \
    X(CHILD_AT, 2, TYClass_ReportParams, 2, ReportParams, "ReportParams")

class TYClass_DrawReport : public TYClass_GraphicElementar,
                           public IQuarvoReportCalculation,
                           public IQuarvoReportElement,
                           public IQuarvoReportFileExport {
    QUARVO_CLASS(TYClass_DrawReport, TYClass_GraphicElementar)
    QUARVO_ITEMS(TYClass_DrawReport)
    void InitProperties() override;
    void InitRuntime() override;
    void DoneRuntime() override;
    // The element type GLOT_DrawReport.
    void AfterCreateOrLoad() override;
    // The element's ElementName, else "Report" (3033).
    QString GetUserClassName() const override;
    // "Report" (3033).
    QString GetObjName() const override;
    qint32 GetImageIndex() const override { return 71; }
    // The help topics of the element and of its definition's parts.
    void InitHelp() override;

    TYClass_Report* Report() const { return ReportParams()->Report(); }
    TYClass_GraphicDrawReport* GraphicDrawReport() const { return FGraphicDrawReport.get(); }
    // Hands a computed drawn report to the element (null: none).
    void SetGraphicDrawReport(QuarvoPtr<TYClass_GraphicDrawReport> AReport);
    const TFlexPages& FlexPages() const { return FFlexPages; }

    // The drawn report anew (TYClass_DrawReport_Compute.cpp): a plug-in
    // report from the program's plug-in list; otherwise, with the frame's
    // measurement-data list, the report computed once, or once per value of
    // the data source's LOOP selection (the lines of each after those of the
    // one before; the pre-selection and the graphic's selector value put
    // back also on failure); the row numbers, the legend.
    void CreateElementPictures() override;

    // IQuarvoReportCalculation: the data source text; one hand-defined
    // column per macro (replacing the columns); the computed lines, a cell
    // of a number column (CellTextFormat 2) marked as a number; the lines
    // into the table's fields by position.
    void REPORT_SetDataSource(const QString& DataSourceDesc) override;
    void DATA_DefineCols(const QStringList& Macros) override;
    std::vector<TQuarvoReportRow> REPORT_GetContent() const override;
    void GetContentTable(TYClass_Table& Table) const override;

    bool CanDrawReport() const { return Runtime.CalcOK && FGraphicDrawReport != nullptr; }
    bool DrawHeadersWithoutData() const { return Report()->ReportHeader()->HeaderWithoutData(); }
    bool HasPict() const override { return FGraphicDrawReport && FGraphicDrawReport->LineCount() > 0; }
    qint32 CALC_GetPageCount() const override { return FFlexPages.PageCount; }
    bool KeepInSectionBreakOff() const override { return Runtime.CalcOK; }
    bool CanExportToExcel() const override { return Runtime.CalcOK && HasPict(); }
    // The frame objects' problems first; then, for a report not computed:
    // with lines and CalcError 4 the page limit (1191, 1576); without lines
    // a plug-in's error text (solution 3549), else, with a database, 2719.
    void GetProblemInfo(TYL_ProblemInfo& ProblemInfo) override;

    // ---- Quick view and editor support (TYClass_DrawReport_Editor.cpp) ----
    // The limit list of a list comparison (450), the measurement programme
    // of a report that has one (1070), the selection (500) when the data
    // source has quick-view selectors; anything else is not handled (null).
    TY_Quarvo* QView_IAmQVClassHandler(TY_Quarvo* Config) override;
    bool QView_PrepareConfigClass(TY_Quarvo* Config) override;
    // The values back into the definition; recomputed only when they changed
    // the programme (the list is always taken).
    void QView_DoPropChange(TY_Quarvo* Config) override;
    // The data source's pre-selection and table selection, both asked.
    bool QView_HasQVSelectors() const override;
    bool QView_AddQVSelectors(TQuarvoTextList& List) const override;
    bool QView_SelectorParamChange(const QString& SelectorName, const QString& Param) override;
    // A list comparison's list group (40) and list name (41), unless set.
    void INFO_AddMacroParameters(TLTO_CalculatedLocTypeVars& CalcVars) override;
    TY_Quarvo* TreeViewUI_DefaultClass() override;
    QString TabList_GetInfoHint(quint8 PropID) override;
    // The pick lists of the definition's properties: data sources, data
    // types, layer tables, quick-view configuration names (image, tab, text).
    void TabList_AddListItems(TY_Quarvo* PropQuarvo, quint8 PropID, QStringList& List) override;
    // The macro tree of a text editor, by the class of the edited property
    // object; nothing without the element's object, except the grain-size
    // parameter text's macros, which are the analysis's own. Always true.
    bool BuildParameterTree(TY_Quarvo* PropQuarvo, quint8 PropID, QString& InfoHint,
                            TYClass_QuarvoTree* Tree) override;
    // The grain-size parameter text's five groups of macros: calculated
    // parameters, presieve, sieve, hydrometer and additional information.
    static void BuildGrainReportMacroTree(TYClass_QuarvoTree& Tree);
    void LoadSgnSymTabs(const QString& SignLibName) override;
    bool LanguageChangedNeedsDATARefresh() const override;
    // Below a cell design, year statistics, grain configuration, laboratory
    // line text or footer line: the pictures anew; else the drawn report's
    // column defaults and header from the definition, then the base.
    void PropertyChangeRedraw(TY_Quarvo* Sender) override;
    void PropertyChangeCalcDraw(TQuarvoDC& CalcDC, TY_Quarvo* Sender) override;
    // A basic report over a table of type 2 or 19: the line under the point
    // on the graphic's page (RightIParam its index + 1).
    void GetRightInfo(TYClass_GraphicPage* ThePage, QPoint MousePnt, TYL_RightInfo& RightInfo) override;
    qint32 GetDataSourceType() const override;
    // The table type of the measurement rows: "->SMPREP" 9, "->FILREP" 8, else 1.
    qint32 GetDataSourceInvType() const;
    void PORTAL_GetLinkMap(const TWO_System& World, TYClass_LinkMapItems* LinkMapItems) override;
    TYClass_LegendItems* LEGEND_GetItems() override;
    // Basic reports: one item per titled column shown (or whose legend text
    // shows always), its legend text with the title as a text symbol.
    void LEGEND_FinalCalculation() override;
    // A frame query data source ("-> " name) follows the query's new name.
    void DATA_HandleFrameQueryNames(const QString& OldName, const QString& NewName,
                                    QStringList* List) override;
    // The drawn line of page APage at the world point and its rectangle; -1 for none.
    qint32 DrawnLineAt(qint32 APage, QPoint Point, TIntRect& Rect) const;

    // The page to draw for the graphic's page APage: itself while within
    // PageCount, page 1 on every page when the one page continues; false
    // when nothing is drawn.
    bool CheckDrawReport(qint32& APage) const;
    // The world y below the last line of the page; YPos when not drawable.
    qint32 GetPagePictEnd(qint32 APage) const;
    TQuarvoReportMargins Margins() const;

    // The layout with the screen's measurement (through the element's cache).
    void CalcDraw(TQuarvoDC& CalcDC) override;
    // The layout with any measurer.
    void CalcDrawWith(IQuarvoReportTextMeasurer& Measurer);
    // The lines over pages of YWide; false when the page limit stopped it.
    bool PaginateLines(IQuarvoReportTextMeasurer& Measurer, const TQuarvoReportMargins& AMargins);
    void SetExtention() override;
    void DrawToDevice(TQuarvoDC* DrawDC, TY_Quarvo* ParentClass, const TWO_System& World,
                      TYL_DrawOptions DrawOpt) override;
    // Draws page APage (1-based) whatever the graphic shows.
    void DrawPage(TQuarvoDC* DrawDC, TY_Quarvo* ParentClass, const TWO_System& World, qint32 APage);

    // The measurement cache of the layout (its switch for the benchmark),
    // made with the screen's measurer at the first use.
    TQuarvoReportTextMeasureCache& MeasureCache();

    // ---- Exports of the drawn report (TYClass_DrawReport_Exports.cpp) ----
    // None writes anything, and no dialog opens, without a drawn report.
    // One title per report column of the definition: its ColumnName, else
    // its final title (the plain text of a rich-text title), else its text
    // with every "$" a blank; line breaks become blanks. An empty title
    // keeps its place, so the titles stay above their columns.
    QStringList GetExportColumnTitles() const;
    // The save dialog (8844, remembered under "ExportExcelReports"), sheet
    // 0 from row 0, saved, then opened for the user.
    void ExportExcelReport();
    // The save dialog (4690, remembered under "ExportCSVReports"), the CSV
    // text with the format settings' list separator.
    void ExportCSVReport();
    void ExportReportToExcel() override { ExportExcelReport(); }
    void ExportReportToCSV() override { ExportCSVReport(); }
    // The report into the adapter's sheet SheetIndex (added as needed) from
    // StartRow: from row 0 the sheet is named after the element and gets
    // the title row; one row per drawn line, cell i in column i, numbers
    // and dates of number and date columns as values; widths fitted. The
    // next free row; StartRow without a drawn report.
    qint32 ExportToExcelSheet(TExcelAdapter& Adapter, qint32 SheetIndex, qint32 StartRow);
    // RFC 4180 lines: the title line, then one line per drawn line with
    // text, exactly one field per report column; a field holding the
    // delimiter, a quote or a line break is quoted with its quotes doubled.
    void GetCSVContent(QStringList& Lines, QChar Delimiter) const;
    // GetCSVContent as UTF-8 (a byte-order mark only when asked) with CR LF
    // line ends; EQuarvoError 1709 when the file cannot be written.
    void SaveCSVReport(const QString& FileName, QChar Delimiter, bool WithByteOrderMark = false) const;
    // IQuarvoReportElement: the AGS heading lines from the first column's
    // title while ColumnCounter is 0, then the content lines joined by ",";
    // the report into the spreadsheet's adapter.
    void IntExportToAGS(QStringList& Lines, qint32& ColumnCounter) override;
    qint32 ExportToSpreadsheet(IQuarvoSpreadsheet& Spreadsheet, qint32 SheetIndex, qint32 Line) override;
    // The content with the list separator, lines joined by CR LF.
    QString PORTAL_RenderText(const TWO_System& World) override;

    // Run-time fields.
    QString LastPluginError;
    qint32 HorizontalAlignOffset = 0;
    qint32 VerticalAlignOffset = 0;

protected:
    // Whether the element computes over the objects of a multi-object frame.
    virtual bool ComputeInsideMultiFrame() const;

private:
    // ---- Computation (TYClass_DrawReport_Compute.cpp) ----
    // One computation: progress over the frame's objects (N + 1 steps, cancel
    // between objects); year statistics and grain reports drawn directly,
    // the others through a grid.
    QuarvoPtr<TYClass_GraphicDrawReport> ComputeReport();
    QuarvoPtr<TYClass_GraphicDrawReport> ComputeGridToDrawReport(const TQuarvoReportGrid& AGrid);
    // The table type of the INVIDs the data source reads.
    qint32 ComputeINVIDType() const;
    // The INVIDs of frame object AFrameIndex (-1: the element's object) with
    // the data source's investigation kinds.
    QStringList ComputeINVIDList(qint32 AFrameIndex) const;
    // Per object of the frame (only object MFrameObjIndex when it is set),
    // or for the element's object; the collected laboratory data at the end.
    bool ComputeObjectsGrid(TQuarvoReportGrid& AGrid);
    void ComputeObjectStep(TYClass_QuarvoObject& AObject, QStringList AINVIDs, TQuarvoReportGrid& AGrid,
                           bool& AAny);
    // Consecutive inventory IDs of one location form one group, computed
    // with the location loaded.
    void ComputeObjectGroups(const QStringList& AIDs, TQuarvoReportGrid& AGrid, bool& AAny);
    // The object's grid after the ones before (a page break first when the
    // data source asks and the grid has lines).
    void ComputeObjectGrid(TYClass_QuarvoObject& AObject, const QStringList& AINVIDs, TQuarvoReportGrid& AAll,
                           bool& AAny);
    bool ComputeObjectTableGrid(TYClass_QuarvoObject& AObject, const QStringList& AINVIDs,
                                TQuarvoReportGrid& AGrid);
    bool ComputeMeasurementGrid(TYClass_QuarvoObject& AObject, const QStringList& AINVIDs,
                                TQuarvoReportGrid& AGrid);
    bool ComputeQueryGrid(TQuarvoReportGrid& AGrid);
    bool ComputeMergedStatistic(TQuarvoReportGrid& AGrid);
    // The statistics of the frame objects' tables (or the query's result)
    // in one result line.
    bool ComputeMergedTableStatistic(TQuarvoReportGrid& AGrid);
    QuarvoPtr<TYClass_GraphicDrawReport> ComputeYearStatistic(const QStringList& AINVIDs);
    QuarvoPtr<TYClass_GraphicDrawReport> ComputeGrainReport(const QStringList& AINVIDs,
                                                            TGrfCalcReportType AType);
    TQuarvoReportTableOptions ComputeTableOptions(const QStringList* AINVIDs) const;
    TLaborReportRequest LaborRequest(TYClass_QuarvoObject* AObject, TYClass_Table& ATable) const;
    void CheckDocumentCells();
    bool FFirstGridOfComputation = true;
    qint32 FFrameObjectIndex = -1;

    TYClass_QuarvoObject* ElementObject() const;
    // The data-source pick list of a basic (Calculated false) or calculated report.
    void AddDataSourceItems(const TYClass_QuarvoObject* Object, bool Calculated, bool WithTables,
                            QStringList& List) const;
    void AddMeasurementReportLinks(const TYClass_QuarvoObject& Object, QStringList& List) const;
    void AddObjectTables(const TYClass_QuarvoObject& Object, bool Basic, QStringList& List) const;
    void AddDataTypeItems(QStringList& List) const;
    // The parameters the report's rows give their macros.
    void BuildReportDataParameters(TYClass_QuarvoObject& Object, TYClass_QuarvoTree* Tree) const;
    void BuildFinalDataSourceParameters(TYClass_QuarvoObject& Object, TYClass_QuarvoTree* Tree,
                                        quint64 Options) const;
    void BuildInvTypeParameters(const TYClass_QuarvoObject& Object, TYClass_QuarvoTree* Tree,
                                quint64 Options) const;
    void WriteExcelSheet(TExcelAdapter& Adapter, qint32& Row);
    bool PropertyChangeOnlyPictures(TY_Quarvo* Sender) const;
    void RefreshDrawnDefinition();
    void ComputeAlignOffsets(qint32 FreeHeight);
    void DrawHeader(TQuarvoDC* DrawDC, TY_Quarvo* ParentClass, const TWO_System& World,
                    const TYClass_GraphicDrawReport& AReport, qint32 Top, qint32 Left, qint32 Right);
    void DrawLines(TQuarvoDC* DrawDC, TY_Quarvo* ParentClass, const TWO_System& World,
                   TYClass_GraphicDrawReport& AReport, qint32 APage, qint32 Top, qint32 Left);

    QuarvoPtr<TYClass_GraphicDrawReport> FGraphicDrawReport;
    // A drawn report of the definition's columns and header alone, for the
    // header drawn without data.
    QuarvoPtr<TYClass_GraphicDrawReport> FHeaderOnly;
    TFlexPages FFlexPages;
    std::unique_ptr<TQuarvoReportTextMeasurer> FMeasurer;
    std::unique_ptr<TQuarvoReportTextMeasureCache> FCache;
    QuarvoPtr<TYClass_LegendItems> FLegendItems;
};
