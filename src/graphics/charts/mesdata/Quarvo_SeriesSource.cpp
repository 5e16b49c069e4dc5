/*
 * Turns a series request into the rows, values, labels and legend texts a chart series is built
 * from. SeriesSourceRows comes first and fills the caller's table; SeriesValue then reads a number
 * from one of its rows, while LabelRows makes an interpreted copy whose rows SeriesLabel
 * translates by index. SeriesLegendStep works on the same source table with the formulas of the
 * series. The functions keep no state between calls: what they share travels in the request,
 * mostly as plain pointers that must stay valid during the call. Choosing an object's table
 * structures by INVID type stands apart from this path.
 */
#include "graphics/charts/mesdata/Quarvo_SeriesSource.h"

#include "core/TSVO_TransOpt.h"
#include "core/TY_ValueLists.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "graphics/charts/mesdata/Quarvo_TimeLinePoints.h"
#include "model/objects/TY_QuarvoObject.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/queries/object/TYClass_YQSingleQuery.h"

#include <cmath>

bool TSeriesRequest::Stop() const
{
    if (!Progress) return false;
    // Pumping comes before the question, so that a cancel click still waiting in the queue counts
    // at once.
    Progress->Pump();
    return Progress->Cancelled();
}

bool SeriesSourceRows(const TYClass_MesdataInvidList& AList, const TSeriesRequest& ARequest,
                      TSVO_InterpretationTypes ATableOptions, TSVO_InterpretationTypes AQueryOptions,
                      TYClass_Table& ASource)
{
    // A query takes precedence: INVIDs and data types in the request are not used for the rows
    // then. True only says that a source was there; the table may still be empty.
    if (ARequest.SourceSingleQuery) {
        ARequest.SourceSingleQuery->GetActFrameResult(ARequest.ActFrameObjectType, ARequest.ActFrameObjectID,
                                                      ARequest.PreSelection, ARequest.TableSelection,
                                                      AQueryOptions, ASource);
        return true;
    }
    if (ARequest.INVIDList.isEmpty()) return false;
    TSummaryTableRequest request;
    request.Object = ARequest.Object;
    request.INVIDType = ARequest.INVIDType;
    request.INVIDList = ARequest.INVIDList;
    request.DatTypList = ARequest.DatTypList;
    request.PreSelection = ARequest.PreSelection;
    request.TableSelection = ARequest.TableSelection;
    request.Options = ATableOptions;
    MakeSummaryTable(AList, request, ASource, nullptr, ARequest.Problems);
    return true;
}

QString SingleFieldFormula(const QString& AFormula)
{
    const QString f = AFormula.trimmed();
    // "$D1:PH$" gives "D1:PH". "$A$+$B$" also starts and ends with a dollar sign but has four of
    // them, so it yields an empty text and is left to the evaluator, as is "$$", which has no name
    // inside.
    if (f.size() > 2 && f.startsWith(QLatin1Char('$')) && f.endsWith(QLatin1Char('$')) &&
        f.count(QLatin1Char('$')) == 2)
        return f.mid(1, f.size() - 2);
    return QString();
}

std::optional<double> SeriesValue(const QString& AFormula, const TYClass_Record& ARow,
                                  const TYClass_FieldDefs* AFields, const IRecordFormula& AFormulas)
{
    const QString single = SingleFieldFormula(AFormula);
    if (!single.isEmpty()) {
        const int field = AFields ? AFields->FindFieldIndex(single) : -1;
        // An unknown field, or no field definitions at all, means no value; the evaluator is not
        // tried as a second way.
        if (field < 0) return std::nullopt;
        bool ok = false;
        const double v = ARow.GetValueReal(field, ok);
        if (!ok || !std::isfinite(v)) return std::nullopt;
        return v;
    }
    // A blank formula ends here and does not reach the evaluator.
    if (AFormula.trimmed().isEmpty()) return std::nullopt;
    const std::optional<double> v = AFormulas.Evaluate(AFormula, ARow, AFields);
    if (!v || !std::isfinite(*v)) return std::nullopt;
    return v;
}

QuarvoPtr<TYClass_Table> CopySeriesTable(const TYClass_Table& ASource)
{
    QuarvoPtr<TYClass_Table> copy = TY_Quarvo::CreateRoot<TYClass_Table>();
    // The fields have to exist before the records are added, as the rows are read by these
    // columns.
    copy->FieldDefs()->AppendFields(ASource.FieldDefs(), 0, QString());
    for (int i = 0; i < ASource.GetRecordCount(); ++i)
        copy->AddRecord(ASource.GetRecord(i));
    return copy;
}

void EnsurePictureColumns(TYClass_Table& ATable, int ACount)
{
    TYClass_FieldDefs* fields = ATable.FieldDefs();
    // New names follow the column index: a table of 3 fields with ACount 5 gets C3 and C4. A table
    // that is wide enough stays as it is.
    for (int i = fields->Count(); i < ACount; ++i)
        fields->AddField(QStringLiteral("C%1").arg(i), QStringLiteral("C"), 80, 0);
}

QuarvoPtr<TYClass_Table> LabelRows(const TSeriesRequest& ARequest, const TYClass_Table& ASource)
{
    if (!ARequest.Object || ARequest.TextMacro.isEmpty()) return nullptr;
    // Interpreting works on the table itself, so it is done on a copy and the source keeps the
    // values SeriesValue reads. The copy keeps the row order, which lets a source row index serve
    // for SeriesLabel too.
    QuarvoPtr<TYClass_Table> labels = CopySeriesTable(ASource);
    labels->MakeInterpretation(InterpretationOption(tsvo_DoInterpret));
    return labels;
}

QString SeriesLabel(const TSeriesRequest& ARequest, const TYClass_Table& ALabelRows, int ARow)
{
    // Repeats the condition under which LabelRows returns null; a caller holding null has no table
    // to pass here and must skip the call.
    if (!ARequest.Object || ARequest.TextMacro.isEmpty() || ARow < 0 || ARow >= ALabelRows.GetRecordCount())
        return QString();
    return ARequest.Object->TRANSLATE_RecordData(ARequest.TextMacro, 0, TransOpt(to_UseChar13),
                                                 ALabelRows.GetTableStructure(), ALabelRows.GetRecord(ARow),
                                                 ARequest.UnitSystem);
}

void SeriesLegendStep(const TYClass_MesdataInvidList& AList, const TSeriesRequest& ARequest,
                      TYClass_Table& ASource, const QString& AYFormula, const QString& AXFormula)
{
    TLegendFallback fallback;
    fallback.List = &AList;
    fallback.PreSelection = ARequest.PreSelection;
    fallback.DatTypList = ARequest.DatTypList;
    fallback.INVIDType = ARequest.INVIDType;
    fallback.Query = ARequest.SourceSingleQuery;
    // The check for an empty list is needed because first() requires at least one element.
    if (!ARequest.SourceSingleQuery && !ARequest.INVIDList.isEmpty())
        fallback.INVID = ARequest.INVIDList.first();
    try {
        // Only exceptions derived from std::exception are held back; others reach the caller.
        FillLegendMacros(ARequest.Object, ARequest.UnitSystem, ASource, ARequest.LegendMacros, nullptr,
                         AYFormula, AXFormula, fallback);
    } catch (const std::exception&) {
        // A legend that cannot be translated keeps its last text.
    }
}

QList<const TYClass_TableStructure*> ObjectStructuresOfINVIDType(const TYClass_QuarvoObject& AObject,
                                                                 quint8 AINVIDType)
{
    QList<const TYClass_TableStructure*> result;
    // A structure the object does not have is skipped, so the list holds no null pointers but can
    // be empty.
    auto add = [&](quint16 AType) {
        if (const TYClass_TableStructure* s = AObject.TABLES_FindDataStructure(AType)) result << s;
    };
    // Type 0 goes on to the general data below after adding 8 and 9, while 8 or 9 alone returns
    // early. Other types, such as 1, skip both branches and get the general data only.
    if (AINVIDType == 0) {
        add(8);
        add(9);
    } else if (AINVIDType == 8 || AINVIDType == 9) {
        add(AINVIDType);
        return result;
    }
    const TYClass_ObjectType* type = AObject.ObjectType();
    if (!type) {
        // Without an object type there are no core table names to go through, so the structure of
        // type 1 is looked up directly.
        add(1);
        return result;
    }
    // The order of the names decides the order of the result; names without a structure in this
    // object and tables of another type are passed over.
    for (const QString& name : type->CoreTableNames()->Strings())
        if (const TYClass_TableStructure* s = AObject.TABLES_FindDataStructure(name))
            if (s->GetDescription()->Tab_Type() == 1) result << s;
    return result;
}
