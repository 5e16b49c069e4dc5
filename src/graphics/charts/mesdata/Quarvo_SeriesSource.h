// What every chart series builder shares: the request (object, source
// query, INVIDs, data types, selections, label and legend), the rows of the
// common source step (a frame query's result or the linked measurement
// table), a value of a formula on a row, the label of a point, the sorted
// picture table and the legend step that closes a series.
#pragma once

#include "graphics/charts/mesdata/Quarvo_SummaryTable.h"
#include "graphics/charts/model/Quarvo_ChartRecordFormula.h"

#include <QString>
#include <QStringList>

#include <optional>

class TYClass_LegendMacros;
class TYClass_TableStructure;
class TYClass_YQSingleQuery;

// The progress window of a long series: the loops let the user interface
// work between rows and stop when the user cancelled.
class IChartProgress {
public:
    virtual ~IChartProgress() = default;
    virtual void Pump() = 0;
    virtual bool Cancelled() const = 0;
};

struct TSeriesRequest {
    TYClass_QuarvoObject* Object = nullptr;
    QString UnitSystem;
    const TYClass_YQSingleQuery* SourceSingleQuery = nullptr;
    quint8 ActFrameObjectType = 0;
    QString ActFrameObjectID;
    quint8 INVIDType = kSummaryLocation;
    QStringList INVIDList;
    QStringList DatTypList;
    const TYClass_PreSelection* PreSelection = nullptr;
    QString TableSelection;
    QString TextMacro;
    TYClass_LegendMacros* LegendMacros = nullptr;
    // Optional: no progress means no pumping and no cancel.
    IChartProgress* Progress = nullptr;
    // Optional: the macro parser's record formulas when not given.
    const IRecordFormula* Formulas = nullptr;
    // Optional: selections that could not be applied.
    QStringList* Problems = nullptr;

    const IRecordFormula& Formula() const { return Formulas ? *Formulas : MacroRecordFormula(); }
    // Pumps the messages; true when the series is to stop.
    bool Stop() const;
};

// The common source step: the query's result for the frame's current object
// (with AQueryOptions), else the linked measurement table over all INVIDs
// (with ATableOptions). False, and ASource untouched, when there are
// neither INVIDs nor a query.
bool SeriesSourceRows(const TYClass_MesdataInvidList& AList, const TSeriesRequest& ARequest,
                      TSVO_InterpretationTypes ATableOptions, TSVO_InterpretationTypes AQueryOptions,
                      TYClass_Table& ASource);

// A formula of exactly one field between two dollar signs: that field's name.
QString SingleFieldFormula(const QString& AFormula);
// The value of the formula on the row: a single field is read directly (an
// empty or non-numeric value is none); any other formula goes through the
// evaluator. Never a non-finite number.
std::optional<double> SeriesValue(const QString& AFormula, const TYClass_Record& ARow,
                                  const TYClass_FieldDefs* AFields, const IRecordFormula& AFormulas);

// A copy of the table, structure and rows.
QuarvoPtr<TYClass_Table> CopySeriesTable(const TYClass_Table& ASource);
// The table has at least ACount fields (added as texts "C<i>").
void EnsurePictureColumns(TYClass_Table& ATable, int ACount);
// The point's label: the macro translated against the row (as the caller
// interpreted it), line breaks as character 13. Empty without object or
// macro.
QString SeriesLabel(const TSeriesRequest& ARequest, const TYClass_Table& ALabelRows, int ARow);
// The rows of a label: a copy of the source interpreted with
// tsvo_DoInterpret alone; null when no label is written.
QuarvoPtr<TYClass_Table> LabelRows(const TSeriesRequest& ARequest, const TYClass_Table& ASource);
// The legend step with the series' formulas (the first INVID, none with a query).
void SeriesLegendStep(const TYClass_MesdataInvidList& AList, const TSeriesRequest& ARequest,
                      TYClass_Table& ASource, const QString& AYFormula, const QString& AXFormula);

// The object's structures of an INVID type, as the reports take them: 0 the
// filters and the samples and then the general data, 8 or 9 that one, else
// the general data (every table of type 1 of the object type, in its order).
QList<const TYClass_TableStructure*> ObjectStructuresOfINVIDType(const TYClass_QuarvoObject& AObject,
                                                                 quint8 AINVIDType);
