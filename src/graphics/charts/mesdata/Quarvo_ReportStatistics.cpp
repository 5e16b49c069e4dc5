/*
 * Fills result tables with statistics in three ways: over the linked rows of INVIDs, over a data
 * table or the result of a query, and over time line points by year. The first two drive an
 * IReportStatistic in a fixed order: clear the values, prepare the parameters against the source
 * fields, append the rows, write the results. The year statistic gathers its points in one table,
 * runs a period statistic over them for each kind of period and places the values by year key. The
 * three entry points stop at a standard exception and keep what was written until then.
 */
#include "graphics/charts/mesdata/Quarvo_ReportStatistics.h"

#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/statistics/Quarvo_TableStatistics.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/helpers/Quarvo_Dates.h"
#include "graphics/charts/mesdata/Quarvo_TimeLinePoints.h"
#include "graphics/charts/model/TYClass_YDTimeAxisRange.h"
#include "model/objects/TY_QuarvoObject.h"
#include "model/queries/object/TYClass_Selector.h"
#include "model/queries/object/TYClass_YQSingleQuery.h"

#include <QDateTime>

#include <cmath>

namespace {

// The linked rows of one INVID given to the definition; null without rows.
QuarvoPtr<TYClass_Table> StatisticStep(const TYClass_MesdataInvidList& AList, const TSeriesRequest& ARequest,
                                       const QString& AINVID, IReportStatistic& AStatistic)
{
    QuarvoPtr<TYClass_Table> rows = TY_Quarvo::CreateRoot<TYClass_Table>();
    MakeSummaryTable(AList, ARequest.Object, ARequest.INVIDType, AINVID, ARequest.DatTypList,
                     ARequest.PreSelection, ARequest.TableSelection,
                     InterpretationOption(tsvo_MakeLayerSelection), *rows, ARequest.Problems);
    // Leaves before the definition is touched, so an INVID without rows adds nothing to the values
    // gathered so far.
    if (rows->GetRecordCount() == 0) return nullptr;
    // The source table is built anew for each INVID, so the parameters are matched to its fields
    // before its values are read.
    AStatistic.PrepareStatParams(*rows->FieldDefs());
    AStatistic.AppendValuesFromTable(*rows);
    return rows;
}

// The record belongs to ARows, so the caller has to keep that table until the results are written.
const TYClass_Record* MasterOf(const QuarvoPtr<TYClass_Table>& ARows)
{
    return ARows && ARows->GetRecordCount() > 0 ? ARows->GetRecord(0) : nullptr;
}

}  // namespace

void CalcStatistic(const TYClass_MesdataInvidList& AList, const TSeriesRequest& ARequest,
                   IReportStatistic& AStatistic, TYClass_Table& AResultTable)
{
    // Without INVIDs or parameters the result table does not even get columns.
    if (ARequest.INVIDList.isEmpty() || !AStatistic.HasParams()) return;
    try {
        if (ARequest.Object)
            for (const TYClass_TableStructure* s :
                 ObjectStructuresOfINVIDType(*ARequest.Object, ARequest.INVIDType))
                AResultTable.FieldDefs()->AppendFields(s->GetFieldDefs(), AppendFieldsSkipExisting,
                                                       QString());
        // Comes after the object's fields, so that these stand before the statistic's own. The
        // position is handed on to WriteResults.
        const int first = AStatistic.PrepareStatisticFields(AResultTable);
        if (AStatistic.GetMergeMethod()) {
            // Cleared once before the loop, so the values of the INVIDs add up and are written a
            // single time, with the first row of the last INVID as master record.
            AStatistic.ClearValues();
            QuarvoPtr<TYClass_Table> last;
            for (const QString& invid : ARequest.INVIDList)
                last = StatisticStep(AList, ARequest, invid, AStatistic);
            AStatistic.WriteResults(AResultTable, MasterOf(last), first);
            return;
        }
        for (const QString& invid : ARequest.INVIDList) {
            // Here the values are cleared per INVID and written per INVID, also for one without
            // rows, whose master record is null.
            AStatistic.ClearValues();
            QuarvoPtr<TYClass_Table> rows = StatisticStep(AList, ARequest, invid, AStatistic);
            AStatistic.WriteResults(AResultTable, MasterOf(rows), first);
        }
    } catch (const std::exception&) {
        // Rows that cannot be read give no further results.
    }
}

// The source is the query if there is one, otherwise ADataTable. It is copied into a table of its
// own first, and the statistic runs over that copy.
void CalcStammdatenStatistic(const TYClass_MesdataInvidList& AList, const TSeriesRequest& ARequest,
                             const TYClass_Table* ADataTable, IReportStatistic& AStatistic,
                             TYClass_Table& AResultTable)
{
    Q_UNUSED(AList);
    if (!AStatistic.HasParams() || (!ARequest.SourceSingleQuery && !ADataTable)) return;
    try {
        QuarvoPtr<TYClass_Table> rows = TY_Quarvo::CreateRoot<TYClass_Table>();
        if (ARequest.SourceSingleQuery) {
            ARequest.SourceSingleQuery->GetActFrameResult(
                ARequest.ActFrameObjectType, ARequest.ActFrameObjectID, ARequest.PreSelection,
                ARequest.TableSelection, InterpretationBits({tsvo_DoInterpret, tsvo_AddEmptyMesDS}), *rows);
        } else {
            QStringList selectors;
            // An empty selection is not added, so the list holds no blank selector.
            if (!ARequest.TableSelection.isEmpty()) selectors << ARequest.TableSelection;
            if (ARequest.PreSelection) ARequest.PreSelection->AddSelectorsToList(selectors);
            const QString location = ARequest.Object ? ARequest.Object->INVID_GetLocationINVID() : QString();
            rows->PrepareDataForCalulation(ADataTable, &ARequest.INVIDList, location, selectors);
        }
        AStatistic.ClearValues();
        AStatistic.PrepareStatParams(*rows->FieldDefs());
        AStatistic.AppendValuesFromTable(*rows);
        // Points into rows, which therefore has to live until WriteResults is done.
        const TYClass_Record* master = rows->GetRecordCount() > 0 ? rows->GetRecord(0) : nullptr;
        if (ARequest.SourceSingleQuery)
            ARequest.SourceSingleQuery->AddActResultStructure(ARequest.ActFrameObjectType,
                                                              ARequest.ActFrameObjectID, AResultTable);
        else
            AResultTable.FieldDefs()->AppendFields(rows->FieldDefs(), AppendFieldsSkipExisting, QString());
        // Counted between the source's fields and the calculated ones, so it is the index of the
        // first calculated field: with 5 fields in the table it is 5.
        const int first = AResultTable.FieldDefs()->Count();
        AStatistic.AppendCalculatedFields(AResultTable);
        AStatistic.WriteResults(AResultTable, master, first);
    } catch (const std::exception&) {
        // Rows that cannot be read give no result.
    }
}

namespace {

// The statistic rows: a point's time and value, and the columns the period
// statistic writes.
namespace StatColumn {
inline constexpr int Time = 0;
// Column 1 is the value in the point table and the mean in a statistic table, which is why
// TimeStatistic passes this index twice.
inline constexpr int Mean = 1;
inline constexpr int Min = 3;
inline constexpr int MinDate = 4;
inline constexpr int Max = 5;
inline constexpr int MaxDate = 6;
inline constexpr int Median = 7;
// Not a column but the number of them: a table of this width has the columns C0 to C7.
inline constexpr int Count = 8;
}  // namespace StatColumn

// The columns are addressed by index; the names C0, C1 and so on just have to differ.
QuarvoPtr<TYClass_Table> NewPointTable(int AColumns)
{
    QuarvoPtr<TYClass_Table> table = TY_Quarvo::CreateRoot<TYClass_Table>();
    for (int i = 0; i < AColumns; ++i)
        table->FieldDefs()->AddField(QStringLiteral("C%1").arg(i), QStringLiteral("N"), 20, 8);
    return table;
}

// Counts from 30 December 1899 in UTC, so that no change to summer time can shift the result to a
// neighbouring day.
QDate DateOf(double ATime)
{
    return QDateTime(QDate(1899, 12, 30), QTime(0, 0), Qt::UTC).addMSecs(ChartTimeToMSecs(ATime)).date();
}

// Finds the result row of a year key or appends it, so the period statistics can write in any
// order and still meet in one row per key.
class TYearRows {
public:
    explicit TYearRows(TYClass_Table& ATable) : FTable(ATable) {}
    TYClass_Record& Row(int AKey)
    {
        for (int i = 0; i < FTable.GetRecordCount(); ++i)
            if (FTable.GetRecord(i)->GetValue(YearStatColumn::Year).toInt() == AKey &&
                !FTable.GetRecord(i)->GetValue(YearStatColumn::Year).isEmpty())
                return *FTable.GetRecord(i);
        TYClass_Record* row = FTable.AppendRecord();
        row->SetValueInt(YearStatColumn::Year, AKey);
        return *row;
    }

private:
    TYClass_Table& FTable;
};

// The statistic of the points for one range into a new table.
QuarvoPtr<TYClass_Table> TimeStatistic(const TYClass_Table& APoints, TStatisticMethods AMethods,
                                       TTimeRange ARange, int AStartMonth)
{
    QuarvoPtr<TYClass_Table> result = NewPointTable(StatColumn::Count);
    // The minimum stands for the whole group: without it the four columns of the extremes and
    // their dates are passed as -1.
    const bool extremes = AMethods.Has(tsm_Min);
    APoints.CalculateTimeStatistic(AMethods, ARange, tiaxp_begin, AStartMonth, result.get(), StatColumn::Time,
                                   StatColumn::Mean, StatColumn::Mean, -1, extremes ? StatColumn::Min : -1,
                                   extremes ? StatColumn::MinDate : -1, extremes ? StatColumn::Max : -1,
                                   extremes ? StatColumn::MaxDate : -1, -1);
    return result;
}

void CopyYearValues(const TYClass_Record& AStat, TYClass_Record& ARow)
{
    // The order has to match the target columns, which follow each other from
    // YearStatColumn::Mean: index 1, the minimum, goes to Mean + 1.
    const int from[] = {StatColumn::Mean, StatColumn::Min,     StatColumn::MinDate,
                        StatColumn::Max,  StatColumn::MaxDate, StatColumn::Median};
    for (int i = 0; i < 6; ++i)
        ARow.SetValue(YearStatColumn::Mean + i, AStat.GetValue(from[i]));
}

}  // namespace

// Works in three steps: gather and sort the points, write the period values into rows found by
// year key, then replace the keys by captions. The captions come last because the lookup in
// TYearRows needs the plain keys.
void CalcYearStatistic(const TYClass_MesdataInvidList& AList, const TSeriesRequest& ARequest,
                       const IReportYearStatistic& AYearStatistic, TYClass_Table& AResultTable)
{
    try {
        QuarvoPtr<TYClass_Table> points = NewPointTable(6);
        for (const QString& invid : ARequest.INVIDList) {
            TTimeLineRequest request;
            request.INVIDType = ARequest.INVIDType;
            request.INVID = invid;
            request.DatTypList = ARequest.DatTypList;
            request.PreSelection = ARequest.PreSelection;
            request.Formel = AYearStatistic.Formula();
            // The INVIDs share one point table, so the statistic runs over their points together
            // and not per INVID.
            CalcDataTimeLine(AList, request, *points, ARequest.Formula(), ARequest.Problems);
        }
        // Points without a value (none are asked for) would count as 0.
        for (int i = points->GetRecordCount() - 1; i >= 0; --i)
            if (points->GetRecord(i)->GetValue(1).isEmpty()) points->DeleteRecord(i);
        // Leaves before the picture columns are made, so a request without points does not change
        // the result table.
        if (points->GetRecordCount() == 0) return;
        // Deleting keeps no promise about time order across several INVIDs. The span in the
        // caption below takes the first and last record as the earliest and latest point, which
        // needs this sorting.
        points->SortBySingleField(0, QStringLiteral("N"));
        EnsurePictureColumns(AResultTable, YearStatColumn::Count);

        // A start month outside 1 to 12 counts as January; 0 and 13 both give 1.
        const int s = AYearStatistic.StartMonth() < 1 || AYearStatistic.StartMonth() > 12
                          ? 1
                          : AYearStatistic.StartMonth();
        const TStatisticMethods mean{tsm_Mean};
        const TStatisticMethods all{tsm_Mean, tsm_Min, tsm_Max};
        TYearRows rows(AResultTable);
        auto timeOf = [](const TYClass_Record& ARow) { return ARow.GetValueReal(StatColumn::Time); };

        QuarvoPtr<TYClass_Table> stat = TimeStatistic(*points, mean, tiaxrt_months, 0);
        for (int i = 0; i < stat->GetRecordCount(); ++i) {
            int year = 0;
            int month = 0;
            // Turns the time of a month into the year and month of a period that begins in month
            // s. The month is used directly as the column index.
            DateToPeriodYearMonth(s, year, month, timeOf(*stat->GetRecord(i)));
            rows.Row(year).SetValue(month, stat->GetRecord(i)->GetValue(StatColumn::Mean));
        }
        stat = TimeStatistic(*points, all, tiaxrt_years, s);
        // The statistic gives the begin of a period as its time, so the key is the year in which
        // the period begins: for a start in November, the one from November 2023 has the key 2023.
        for (int i = 0; i < stat->GetRecordCount(); ++i)
            CopyYearValues(*stat->GetRecord(i), rows.Row(DateOf(timeOf(*stat->GetRecord(i))).year()));
        stat = TimeStatistic(*points, mean, tiaxrt_halfyears, s);
        for (int i = 0; i < stat->GetRecordCount(); ++i) {
            const QDate key = DateOf(timeOf(*stat->GetRecord(i)));
            rows.Row(key.year())
                .SetValue(key.month() > 6 ? YearStatColumn::SecondHalf : YearStatColumn::FirstHalf,
                          stat->GetRecord(i)->GetValue(StatColumn::Mean));
        }
        // A period without points gives an empty cell, not a 0.
        auto firstValue = [](const TYClass_Table& AStat, int AColumn) {
            return AStat.GetRecordCount() > 0 ? AStat.GetRecord(0)->GetValue(AColumn) : QString();
        };
        for (int k = 1; k <= 12; ++k) {
            // Column k is the k-th month of the period and wraps after December: with s = 11, k =
            // 1 gives 11, k = 2 gives 12 and k = 3 gives 11 + 3 - 13 = 1.
            const int month = s + k - 1 > 12 ? s + k - 13 : s + k - 1;
            stat = TimeStatistic(*points, mean, tiaxrt_singlemonth, month);
            rows.Row(YearStatColumn::AllYearsKey).SetValue(k, firstValue(*stat, StatColumn::Mean));
        }
        stat = TimeStatistic(*points, mean, tiaxrt_singlehalfyear, s);
        rows.Row(YearStatColumn::AllYearsKey)
            .SetValue(YearStatColumn::FirstHalf, firstValue(*stat, StatColumn::Mean));
        // The other half begins six months from s, wrapped into 1 to 12: s = 1 gives 7 and s = 11
        // gives 5.
        stat = TimeStatistic(*points, mean, tiaxrt_singlehalfyear, s >= 7 ? s - 6 : s + 6);
        rows.Row(YearStatColumn::AllYearsKey)
            .SetValue(YearStatColumn::SecondHalf, firstValue(*stat, StatColumn::Mean));
        stat = TimeStatistic(*points, all, tiaxrt_allyears, 0);
        if (stat->GetRecordCount() > 0)
            CopyYearValues(*stat->GetRecord(0), rows.Row(YearStatColumn::AllYearsKey));

        // Captions: the years, and the span of all years.
        const bool jan = AYearStatistic.YearCaptionJan();
        for (int i = 0; i < AResultTable.GetRecordCount(); ++i) {
            TYClass_Record* row = AResultTable.GetRecord(i);
            const int key = row->GetValue(YearStatColumn::Year).toInt();
            // Shows the year after the begin, so the key 2023 becomes 2024. The loop goes by
            // index, so a raised year cannot be mistaken for the next key. The row over all years
            // keeps its key, which the lookup below still needs.
            if (key != YearStatColumn::AllYearsKey && jan) row->SetValueInt(YearStatColumn::Year, key + 1);
        }
        const int firstYear = DateOf(points->GetRecord(0)->GetValueReal(0)).year() + (jan ? 1 : 0);
        const int lastYear = DateOf(points->GetRecord(points->GetRecordCount() - 1)->GetValueReal(0)).year();
        // Replaces the key of this row by a text such as "2023 - 2025", so it has to follow all
        // other writes to the row.
        rows.Row(YearStatColumn::AllYearsKey)
            .SetValue(YearStatColumn::Year, QStringLiteral("%1 - %2").arg(firstYear).arg(lastYear));
    } catch (const std::exception&) {
        // Points that cannot be read give no statistic.
    }
}
