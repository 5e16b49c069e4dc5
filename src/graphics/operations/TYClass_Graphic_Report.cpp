// A tabular report computed for an outside caller: a multi-object frame
// with a report element, bound and calculated, its content as CSV lines.
#include "graphics/operations/TQuarvoGraphicOperations.h"

#include "graphics/document/IQuarvoReportExport.h"
#include "graphics/document/TYClass_Graphic.h"
#include "graphics/document/frames/TYClass_ObjectFrames.h"

namespace {

constexpr quint16 kDrawReportClassID = 250;

// A text cell that holds the separator, a quote or a line break is quoted,
// its quotes doubled, so that no cell runs into the next.
QString CsvCell(const TQuarvoReportCell& Cell)
{
    if (Cell.Number) return QString(Cell.Text).replace(u',', u'.');
    const QString& t = Cell.Text;
    if (!t.contains(u',') && !t.contains(u'"') && !t.contains(u'\n') && !t.contains(u'\r')) return t;
    return u'"' + QString(t).replace(QStringLiteral("\""), QStringLiteral("\"\"")) + u'"';
}

// The frame and its report, set up and bound; null without a report class.
IQuarvoReportCalculation* CalculatedReport(TYClass_Graphic& Doc, TY_Quarvo* YOMClass,
                                           const QString& DataSourceDesc, const QStringList& Macros,
                                           TYClass_GraphicElementar*& Element)
{
    Element = nullptr;
    TY_Quarvo* list = Doc.GraphicObjects();
    auto* frame = dynamic_cast<TYClass_MObjectFrame*>(list->AddClassToCollection<TYClass_MObjectFrame>());
    if (!frame) return nullptr;
    TY_Quarvo* element = frame->GroupObjects()->AddClassToCollection(kDrawReportClassID);
    auto* report = dynamic_cast<IQuarvoReportCalculation*>(element);
    if (!report) {
        list->FreeI(frame);
        return nullptr;
    }
    Element = dynamic_cast<TYClass_GraphicElementar*>(element);
    report->REPORT_SetDataSource(DataSourceDesc);
    report->DATA_DefineCols(Macros);
    GraphicOperations(Doc).SetObjectToFirstFrame(YOMClass);
    return report;
}

}  // namespace

TYClass_GraphicElementar* TQuarvoGraphicOperations::REPORT_CalculateResults(TY_Quarvo* YOMClass,
                                                                            const QString& DataSourceDesc,
                                                                            const QStringList& Macros,
                                                                            QStringList& ResultList)
{
    TYClass_GraphicElementar* element = nullptr;
    const IQuarvoReportCalculation* report =
        CalculatedReport(FGraphic, YOMClass, DataSourceDesc, Macros, element);
    if (!report) return nullptr;
    for (const TQuarvoReportRow& row : report->REPORT_GetContent()) {
        QStringList cells;
        for (const TQuarvoReportCell& cell : row)
            cells.append(CsvCell(cell));
        ResultList.append(cells.join(u','));
    }
    return element;
}

TYClass_GraphicElementar* TQuarvoGraphicOperations::REPORT_CalculateResults(TY_Quarvo* YOMClass,
                                                                            const QString& DataSourceDesc,
                                                                            const QStringList& Macros,
                                                                            TYClass_Table& ResultTable)
{
    TYClass_GraphicElementar* element = nullptr;
    const IQuarvoReportCalculation* report =
        CalculatedReport(FGraphic, YOMClass, DataSourceDesc, Macros, element);
    if (report) report->GetContentTable(ResultTable);
    return report ? element : nullptr;
}
