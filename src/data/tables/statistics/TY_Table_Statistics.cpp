// Statistics over one numeric field of a table, the statistic macros of
// reports and graphics, statistics per time period, and the preparation of
// a row series for a chart.
#include "data/tables/statistics/Quarvo_TableStatistics.h"

#include "core/EQuarvoError.h"
#include "core/Quarvo_Collections.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/formula/Quarvo_PreparedFormula.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/helpers/Ext_math.h"
#include "foundation/helpers/Quarvo_Dates.h"
#include "foundation/helpers/Quarvo_FormatSettings.h"
#include "foundation/helpers/Quarvo_NumberFormats.h"
#include "foundation/helpers/Quarvo_Numbers.h"

#include <QPointF>
#include <cmath>
#include <optional>
#include <unordered_set>

namespace {

// Measurement tables keep the sampling date and time at these positions.
constexpr int MesDateField = 4;
constexpr int MesTimeField = 5;
// The point kind of a chart curve row and the mark of SelectByMesFrequency.
constexpr int PointKindField = 4;

// A day count times this gives milliseconds: 24 * 60 * 60 * 1000.
constexpr double MsPerDay = 86400000.0;

// Turns a date that cannot be encoded into the key 0 instead of an error, so that callers may pass
// year, month and day on unchecked.
double EncodeDateOrZero(int Year, int Month, int Day)
{
    double d = 0;
    return TryEncodeDate(Year, Month, Day, d) ? d : 0;
}

// The monday of the week of a day count (30 December 1899 was a Saturday).
double WeekMonday(double Day)
{
    // Day count 2 was a Monday, so (day - 2) % 7 is the number of days since Monday. Day 8 gives 6
    // and goes back to 2; day 9 gives 0 and stays.
    const qint64 day = qint64(std::floor(Day));
    qint64 sinceMonday = (day - 2) % 7;
    // The C++ remainder keeps the sign of the dividend: day 0 gives -2, which becomes 5 and leads
    // to Monday -5. Without this step, days before 2 would land on a later Monday.
    if (sinceMonday < 0) sinceMonday += 7;
    return double(day - sinceMonday);
}

QString DateText(double Date, const QString& Format)
{
    const QString pattern = Format.isEmpty() ? QuarvoFormatSettings().ShortDateFormat : Format;
    return FormatDateTimeByPattern(pattern, Date);
}

QString NumberText(const TYClass_FieldDef* FieldDef, double Value, const QString& Format)
{
    // The field definition formats the value first, and a given format then works on that text.
    // Without a definition the plain number with a point is used.
    const QString text = FieldDef ? FieldDef->FormatFloatDatabaseUnitDisplay(Value) : FloatToStrPoint(Value);
    return Format.isEmpty() ? text : FormatNumberTextOpt(text, Format, 0);
}

}  // namespace

// All rows of one period must give exactly the same key, because CalculateTimeStatistic starts a
// new group as soon as the key grows. The key is itself a day count, so it can be stored in the
// date field of the result row.
double TimeRangePeriodKey(double ADate, TTimeRange ATimeRange, TTimeRangePos ATimeRangePos, int AStartMonth)
{
    const bool middle = ATimeRangePos == tiaxp_middle;
    int y = 0, m = 0, d = 0;
    // Year, month and day serve the month, year and half-year cases; the flag is needed for the
    // weeks, which calculate with the day count directly.
    const bool isDate = TryDecodeDate(ADate, y, m, d);
    switch (ATimeRange) {
    case tiaxrt_minutes:
    case tiaxrt_hours: {
        // Counted in whole milliseconds, so that 08:00 is not 07:59:59.999.
        const double unit = ATimeRange == tiaxrt_minutes ? 60000.0 : 3600000.0;
        // Rounds to whole milliseconds before cutting down to the unit. With hours, 0.51 is
        // 44064000 ms, which holds 12 whole units and gives 12:00; the middle adds 1800000 ms and
        // gives 12:30.
        const double ms = std::floor(std::round(ADate * MsPerDay) / unit) * unit;
        return (ms + (middle ? unit / 2 : 0)) / MsPerDay;
    }
    case tiaxrt_days: return std::floor(ADate) + (middle ? 0.5 : 0);
    case tiaxrt_months: return EncodeDateOrZero(y, m, middle ? 15 : 1);
    case tiaxrt_years:
        // With a start month, the year comes from DateToPeriodYearMonth, and the key is 1 January
        // of that period year for both positions. It names the period and need not be the day on
        // which the period starts.
        if (AStartMonth > 0) {
            int py = 0, pm = 0;
            DateToPeriodYearMonth(AStartMonth, py, pm, ADate);
            return EncodeDateOrZero(py, 1, 1);
        }
        return EncodeDateOrZero(y, middle ? 7 : 1, 1);
    case tiaxrt_halfyears:
        if (AStartMonth > 0) {
            int py = 0, pm = 0;
            DateToPeriodYearMonth(AStartMonth, py, pm, ADate);
            // Period months below 7 give 1 January and the others 1 July of the period year, so
            // the two halves get different keys in rising order.
            return EncodeDateOrZero(py, pm < 7 ? 1 : 7, 1);
        }
        // Calendar halves: a date in May gives 1 January, or 1 April as the middle; a date in
        // August gives 1 July or 1 October.
        if (m < 7) return EncodeDateOrZero(y, middle ? 4 : 1, 1);
        return EncodeDateOrZero(y, middle ? 10 : 7, 1);
    case tiaxrt_weeks:
        // Mended: a day count that is no date (an empty field reads as NaN)
        // overflowed the week arithmetic; like the other calendar ranges it
        // gives the key 0 and joins the period before it.
        if (!isDate) return 0;
        // Three and a half days after Monday 00:00 is Thursday noon, the middle of the week.
        return WeekMonday(ADate) + (middle ? 3.5 : 0);
    case tiaxrt_singlemonth:
    case tiaxrt_singlehalfyear:
    case tiaxrt_allyears: break;
    }
    return ADate;
}

// ---- Field statistic ----------------------------------------------------------------------------------

void TYClass_Table::CalculateFieldStatistic(int AFieldIndex, bool AAllowNegativeValue,
                                            TSummaryStatisticResults& AStatisticResults,
                                            const TYClass_Record* AExcludeRecord) const
{
    // One pass collects the values and notes the dated first, last, smallest and largest of them;
    // CalculateSummaryStatistic then works on the collected list. Nothing is reset here, so the
    // caller should pass fresh results: without a dated row the loop leaves the first and last
    // values and all the dates as they came in.
    TYD_ValueArray values;
    // Mended: the running minimum and maximum began at 1e27 and -1e27, so
    // that dated values beyond them never gave their dates.
    std::optional<double> minValue, maxValue;
    // Empty until the first dated row, so that this row is taken whatever its time is.
    std::optional<double> firstTime, lastTime;
    for (int i = 0; i < GetRecordCount(); ++i) {
        const TYClass_Record* row = GetRecord(i);
        // Compared by address: only this very record is left out, not another one with equal
        // contents.
        if (row == AExcludeRecord) continue;
        bool ok = false;
        double value = row->GetValueReal(AFieldIndex, ok);
        if (!ok || !std::isfinite(value)) continue;
        // Where negative values are not allowed, a no-data marker is dropped and any other
        // negative counts with its magnitude, so -0.5 enters as 0.5. Where they are allowed, they
        // enter unchanged and no marker is looked for.
        if (value < 0 && !AAllowNegativeValue) {
            if (IsFieldNoDataMarker(value)) continue;
            value = std::fabs(value);
        }
        const double time = row->GetValueTimeStamp(MesDateField, MesTimeField);
        // A time stamp of 0 means no date. Such a row still goes into the values below, so Res_Min
        // can come from an undated row while MinValueDate belongs to the smallest dated one.
        if (time != 0) {
            // Times are compared, so the rows need not be sorted. The comparisons here and below
            // are strict: among equal times or values the earlier row in the table wins.
            if (!firstTime || time < *firstTime) {
                firstTime = time;
                AStatisticResults.FirstValue = value;
                AStatisticResults.FirstValueDate = time;
            }
            if (!lastTime || time > *lastTime) {
                lastTime = time;
                AStatisticResults.LastValue = value;
                AStatisticResults.LastValueDate = time;
            }
            if (!minValue || value < *minValue) {
                minValue = value;
                AStatisticResults.MinValueDate = time;
            }
            if (!maxValue || value > *maxValue) {
                maxValue = value;
                AStatisticResults.MaxValueDate = time;
            }
        }
        values.push_back(value);
    }
    CalculateSummaryStatistic(values, AStatisticResults);
}

double TYClass_Table::CalculatePercentil(int AFieldIndex, double APercent) const
{
    TQuarvoRealCollection values(true);
    for (int i = 0; i < GetRecordCount(); ++i) {
        bool ok = false;
        const double value = GetRecord(i)->GetValueReal(AFieldIndex, ok);
        // Negative values enter with their sign, without the conversion that
        // CalculateFieldStatistic can make.
        if (ok && std::isfinite(value)) values.Add(value);
    }
    // With fewer than two values the result is 0, which a caller cannot tell from a real
    // percentile of 0.
    if (values.Count() < 2) return 0;
    return values.Percentile(APercent);
}

QString TYClass_Table::CalculateStatisticMacro(const TYClass_FieldDef* AFieldDef, int AFieldIndex,
                                               const QString& AStatisticName, const QString& AOptionalFormat,
                                               const TYClass_Record* AExcludeRecord) const
{
    // Upper case makes the statistic names independent of case. An unknown name, or a statistic
    // without a result, gives an empty text.
    const QString name = AStatisticName.toUpper();
    if (name.startsWith(QLatin1String("PERCENTIL"))) {
        if (GetRecordCount() == 0) return QString();
        bool ok = false;
        // For percentiles the format argument carries the percentage: "90" asks for the 90th
        // percentile. Only whole numbers from 1 to 99 are accepted, and NumberText gets an empty
        // format because the argument is already used up.
        const int percent = AOptionalFormat.trimmed().toInt(&ok);
        if (!ok || percent <= 0 || percent >= 100) return QString();
        return NumberText(AFieldDef, CalculatePercentil(AFieldIndex, percent), QString());
    }
    // Only the percentiles above work without a field definition; everything below depends on the
    // field type.
    if (!AFieldDef) return QString();
    if (AFieldDef->FieldTypeNumeric()) {
        TSummaryStatisticResults r;
        CalculateFieldStatistic(AFieldIndex, AFieldDef->MesParamNegativeAllowed(), r, AExcludeRecord);
        // Without values only COUNT has an answer; the other names give an empty text rather than
        // a number that looks measured.
        if (r.Res_Count == 0) return name == QLatin1String("COUNT") ? QStringLiteral("0") : QString();
        const auto number = [&](double v) { return NumberText(AFieldDef, v, AOptionalFormat); };
        // Mended: without a dated row the first and last values and the dates
        // were the reset values (0, 1 January 9999 ...) shown as results.
        const bool dated = r.FirstValueDate <= r.LastValueDate;
        // Minimum and maximum dates are set only by dated rows, as the first and last dates are,
        // so one flag covers all four.
        const auto date = [&](double v) { return dated ? DateText(v, AOptionalFormat) : QString(); };
        if (name == QLatin1String("LAST")) return dated ? number(r.LastValue) : QString();
        if (name == QLatin1String("FIRST")) return dated ? number(r.FirstValue) : QString();
        if (name == QLatin1String("FIRSTDATE")) return date(r.FirstValueDate);
        if (name == QLatin1String("LASTDATE")) return date(r.LastValueDate);
        if (name == QLatin1String("MIN")) return number(r.Res_Min);
        if (name == QLatin1String("MAX")) return number(r.Res_Max);
        if (name == QLatin1String("MEAN")) return number(r.Res_Mean);
        if (name == QLatin1String("SUM")) return number(r.Res_Sum);
        // A count has no unit and no decimals, so it bypasses the field's formatting and the
        // optional format.
        if (name == QLatin1String("COUNT")) return QString::number(r.Res_Count);
        if (name == QLatin1String("MINDATE")) return date(r.MinValueDate);
        if (name == QLatin1String("MAXDATE")) return date(r.MaxValueDate);
        if (name == QLatin1String("STDDEV")) return number(r.Res_StdDev);
        if (name == QLatin1String("VARIANCE")) return number(r.Res_Variance);
        if (name == QLatin1String("VARIANCECOEFF")) return number(r.Res_VarianceCoefficient);
        return QString();
    }
    const int count = GetRecordCount();
    if (count == 0) return QString();
    const bool first = name == QLatin1String("FIRST");
    const bool last = name == QLatin1String("LAST");
    if (!first && !last) return QString();
    // For fields that are not numeric, first and last mean the position in the table, not the
    // sampling date as in the numeric branch.
    const TYClass_Record* row = GetRecord(first ? 0 : count - 1);
    const TQuarvoFieldType type = AFieldDef->FieldTypeType();
    if (type == quarft_Date) {
        const double d = DMYStrToDate(row->GetValue(AFieldIndex));
        // A text that gives the date 0 counts as no date and stays empty.
        return d == 0 ? QString() : DateText(d, AOptionalFormat);
    }
    if (type == quarft_Text) return row->GetValue(AFieldIndex);
    return QString();
}

// ---- Period statistic ------------------------------------------------------------------------------------

void TYClass_Table::CalculateTimeStatistic(TStatisticMethods AStatisticMethods, TTimeRange ATimeRange,
                                           TTimeRangePos ATimeRangePos, int AStartMonth,
                                           TYClass_Table* AResultTable, int ADateField, int AValueField,
                                           int AResultFieldMean, int AResultFieldSum, int AResultFieldMin,
                                           int AResultFieldMinDate, int AResultFieldMax,
                                           int AResultFieldMaxDate, int AResultFieldMedian) const
{
    if (GetRecordCount() == 0 || !AResultTable) return;
    // The rows of the period being read. The lambda finish turns them into one result row and
    // empties the list for the next period.
    std::vector<const TYClass_Record*> group;
    const auto finish = [&](std::optional<double> Key) {
        if (group.empty()) return;
        // The result row is created from the first row of the group; the key, if there is one,
        // then replaces its date.
        TYClass_Record* result = AResultTable->AddRecord(group.front());
        if (Key) result->SetValueReal(ADateField, *Key, 8);
        TYD_ValueArray values;
        // Runs parallel to the values: the same index leads from an extreme value back to its row
        // and so to its date.
        std::vector<const TYClass_Record*> valueRows;
        for (const TYClass_Record* row : group) {
            bool ok = false;
            const double v = row->GetValueReal(AValueField, ok);
            // A row without a value is part of the period but gives no value.
            if (!ok || !std::isfinite(v)) continue;
            values.push_back(v);
            valueRows.push_back(row);
        }
        // Must happen before the return below, or the rows of a period without values would be
        // counted again in the next one.
        group.clear();
        // A period whose rows hold no value still keeps its result row, but no statistic is
        // written into it.
        if (values.empty()) return;
        if (AStatisticMethods.Has(tsm_Mean)) {
            double sum = 0;
            for (double v : values)
                sum += v;
            result->SetValueReal(AResultFieldMean, sum / double(values.size()), 8);
        }
        if (AStatisticMethods.Has(tsm_Sum)) {
            double sum = 0;
            for (double v : values)
                sum += v;
            result->SetValueReal(AResultFieldSum, sum, 8);
        }
        if (AStatisticMethods.Has(tsm_Median))
            result->SetValueReal(AResultFieldMedian, MedianOfValues(values), 8);
        // Writes the extreme and, unless the date field is -1, where it occurred. A single
        // occurrence gives the date of its row; a repeated one gives the count, so the maximum of
        // 3, 7, 7 is 7 with "2 x" in place of a date.
        const auto extreme = [&](bool Minimum, int ValueField, int DateField) {
            int index = 0;
            const double v = Minimum ? MinOfArray(values, index) : MaxOfArray(values, index);
            result->SetValueReal(ValueField, v, 8);
            if (DateField == -1) return;
            int equal = 0;
            for (double w : values)
                if (SameFloatValue(w, v)) ++equal;
            result->SetValue(DateField, equal == 1 ? valueRows[size_t(index)]->GetValue(ADateField)
                                                   : QStringLiteral("%1 x").arg(equal));
        };
        if (AStatisticMethods.Has(tsm_Min)) extreme(true, AResultFieldMin, AResultFieldMinDate);
        if (AStatisticMethods.Has(tsm_Max)) extreme(false, AResultFieldMax, AResultFieldMaxDate);
    };

    if (ATimeRange == tiaxrt_singlemonth || ATimeRange == tiaxrt_singlehalfyear ||
        ATimeRange == tiaxrt_allyears) {
        // The single ranges filter rows instead of splitting them, so the order of the rows does
        // not matter for the selection.
        for (int i = 0; i < GetRecordCount(); ++i) {
            const TYClass_Record* row = GetRecord(i);
            const double date = row->GetValueReal(ADateField);
            if (ATimeRange == tiaxrt_singlemonth) {
                int y = 0, m = 0, d = 0;
                // Here AStartMonth is the wanted calendar month: 3 collects the March rows of
                // every year into one group.
                if (!TryDecodeDate(date, y, m, d) || m != AStartMonth) continue;
            } else if (ATimeRange == tiaxrt_singlehalfyear) {
                if (!std::isfinite(date)) continue;
                int py = 0, pm = 0;
                DateToPeriodYearMonth(AStartMonth, py, pm, date);
                // Keeps the first six months of the period year that AStartMonth defines, again
                // over all years together.
                if (pm < 1 || pm > 6) continue;
            }
            group.push_back(row);
        }
        // One group: the first row keeps its own date.
        finish(std::nullopt);
        return;
    }
    // Expects rows in rising date order, since only a larger key closes a period. Keys 10, 10, 11,
    // 0, 12 give the groups (10, 10), (11, 0) and (12): an undated row stays with the period
    // before it.
    double previousKey = 0;
    for (int i = 0; i < GetRecordCount(); ++i) {
        const TYClass_Record* row = GetRecord(i);
        const double key =
            TimeRangePeriodKey(row->GetValueReal(ADateField), ATimeRange, ATimeRangePos, AStartMonth);
        if (key > previousKey) {
            // Closes the group under its own key, before the new one replaces it. For the first
            // dated row the group is usually still empty, and the call does nothing.
            finish(previousKey);
            previousKey = key;
        }
        group.push_back(row);
    }
    // No larger key follows the last period, so it has to be closed here.
    finish(previousKey);
}

// ---- Series statistics ------------------------------------------------------------------------------------

void TYClass_Table::CalculateParameterStatistic(int ATimeXFieldIndex, int AStatisticFieldIndex,
                                                TSummaryStatisticResults& AStatisticResults,
                                                double& AGlobalTimeXMin, double& AGlobalTimeXMax) const
{
    AStatisticResults.ResetValues();
    const int count = GetRecordCount();
    if (count == 0) return;
    // The x range is read from the first and last row and not searched for, so the rows must be
    // sorted by x.
    AStatisticResults.SerieMinX = GetRecord(0)->GetValueReal(ATimeXFieldIndex);
    AStatisticResults.SerieMaxX = GetRecord(count - 1)->GetValueReal(ATimeXFieldIndex);
    // The global limits are carried from series to series: the caller starts them with NaN, and
    // each call only widens them. A series from 2 to 5 after one from 3 to 9 gives 2 to 9.
    if (std::isnan(AGlobalTimeXMin) || AStatisticResults.SerieMinX < AGlobalTimeXMin)
        AGlobalTimeXMin = AStatisticResults.SerieMinX;
    if (std::isnan(AGlobalTimeXMax) || AStatisticResults.SerieMaxX > AGlobalTimeXMax)
        AGlobalTimeXMax = AStatisticResults.SerieMaxX;
    TYD_ValueArray values;
    AStatisticResults.WeightedAvarageX.clear();
    for (int i = 0; i < count; ++i) {
        // Each row adds one entry to both lists, even without a number, so that value and x keep
        // the same index.
        values.push_back(GetRecord(i)->GetValueReal(AStatisticFieldIndex));
        AStatisticResults.WeightedAvarageX.push_back(GetRecord(i)->GetValueReal(ATimeXFieldIndex));
    }
    CalculateSummaryStatistic(values, AStatisticResults);
}

int TYClass_Table::CalculateRangeStatistic(int ATimeXFieldIndex, int AStatisticFieldIndex,
                                           TSummaryStatisticResults& AStatisticResults,
                                           bool AUseNormValues) const
{
    AStatisticResults.ResetValues();
    std::vector<const TYClass_Record*> used;
    for (int i = 0; i < GetRecordCount(); ++i) {
        const TYClass_Record* row = GetRecord(i);
        // A missing x reads as NaN, and NaN makes both comparisons below false; this is why such a
        // row stays in.
        const double x = row->GetValueReal(ATimeXFieldIndex);
        // A row without an x value counts as inside.
        if (AUseNormValues && (x > 1 || x < 0)) continue;
        used.push_back(row);
    }
    // The results are then in their reset state, and the return value 0 tells the caller that no
    // row lay inside.
    if (used.empty()) return 0;
    AStatisticResults.SerieMinX = used.front()->GetValueReal(ATimeXFieldIndex);
    AStatisticResults.SerieMaxX = used.back()->GetValueReal(ATimeXFieldIndex);
    TYD_ValueArray values;
    AStatisticResults.WeightedAvarageX.clear();
    for (const TYClass_Record* row : used) {
        values.push_back(row->GetValueReal(AStatisticFieldIndex));
        AStatisticResults.WeightedAvarageX.push_back(row->GetValueReal(ATimeXFieldIndex));
    }
    CalculateSummaryStatistic(values, AStatisticResults);
    // The number of rows used, including rows that have no value in the statistic field.
    return int(used.size());
}

// ---- Series preparation
// ------------------------------------------------------------------------------------

void TYClass_Table::Normiere(int AColumnIndex, double& AUsedScale, double& AMinVal)
{
    // With fewer than two rows neither the column nor the two output arguments are touched, so
    // callers should preset them.
    if (GetRecordCount() < 2) return;
    TSummaryStatisticResults r;
    // Negative values must be allowed here: the loop below reads them with their sign, and the
    // minimum has to match.
    CalculateFieldStatistic(AColumnIndex, true, r, nullptr);
    // The two outputs let a caller undo the scaling: value = scaled * AUsedScale + AMinVal. The
    // values 10, 15 and 30 give a scale of 20 and a minimum of 10, and become 0, 0.25 and 1.
    AUsedScale = r.Res_Max - r.Res_Min;
    AMinVal = r.Res_Min;
    // Equal values would divide by 0; they stay as they are, and the caller sees a scale of 0.
    if (r.Res_Min == r.Res_Max) return;
    for (int i = 0; i < GetRecordCount(); ++i) {
        TYClass_Record* row = GetRecord(i);
        bool ok = false;
        const double v = row->GetValueReal(AColumnIndex, ok);
        // The same test as in the statistic, so cells without a number stay untouched.
        if (!ok || !std::isfinite(v)) continue;
        row->SetValueReal(AColumnIndex, (v - AMinVal) / AUsedScale);
    }
}

void TYClass_Table::Normiere(int AColumnIndex)
{
    double scale = 0, minimum = 0;
    Normiere(AColumnIndex, scale, minimum);
}

void TYClass_Table::SelectByMesFrequency(int ADateField, bool AGreaterEqual, double AStartValue,
                                         bool ALessEqual, double AStopValue)
{
    const int count = GetRecordCount();
    // One flag per row: whether the distance to the next row lies in the window. The last row has
    // no next row and stays false.
    std::vector<bool> inWindow(size_t(count), false);
    for (int i = 0; i + 1 < count; ++i) {
        const double spacing =
            GetRecord(i + 1)->GetValueReal(ADateField) - GetRecord(i)->GetValueReal(ADateField);
        // If either date is missing, the distance is unknown and the flag stays false, which ends
        // the run.
        if (std::isnan(spacing)) continue;
        const bool fromOk = AGreaterEqual ? spacing >= AStartValue : spacing > AStartValue;
        const bool toOk = ALessEqual ? spacing <= AStopValue : spacing < AStopValue;
        inWindow[size_t(i)] = fromOk && toOk;
    }
    // A set, not a list searched per row: long series drop most of their rows.
    std::unordered_set<const TYClass_Record*> drop;
    // Keeps each run of suitable distances together with the row that closes it, which gets point
    // kind 1. For dates 0, 1, 10, 20 and distances up to 1, row 0 stays, row 1 stays with the
    // mark, and 10 and 20 are dropped.
    for (int i = 0; i < count; ++i) {
        if (inWindow[size_t(i)]) continue;
        TYClass_Record* row = GetRecord(i);
        if (i > 0 && inWindow[size_t(i - 1)])
            row->SetValueInt(PointKindField, 1);
        else
            drop.insert(row);
    }
    if (drop.empty()) return;
    // Removal waits until all rows are judged, because the flags go by row index.
    TableData()->FreeRecordsWhere([&](const TYClass_Record* Row) { return drop.count(Row) > 0; });
}

void TYClass_Table::CalculateSimpleParamFormel(const QString& AFormel, int AParamField)
{
    if (AFormel.isEmpty()) return;
    // The value goes in as a literal of its number, so that a value never
    // changes the formula around it (a text that is no number fails).
    QString text = AFormel;
    // The placeholder becomes slot 0 of the prepared formula, the slot that SetNumber fills for
    // each row below.
    text.replace(QLatin1String("$PARAM$"), FormulaPlaceholderText(0), Qt::CaseInsensitive);
    TQuarvo_PreparedFormula formula;
    // Prepared once for all rows; only the number changes inside the loop.
    formula.SetFormula(text);
    for (int i = 0; i < GetRecordCount(); ++i) {
        TYClass_Record* row = GetRecord(i);
        bool ok = false;
        const double v = row->GetValueReal(AParamField, ok);
        // Without this, a row without a number would be calculated with the value of the row
        // before it.
        formula.ClearValues();
        if (ok && std::isfinite(v)) formula.SetNumber(0, v);
        double result = 0;
        try {
            // A row whose formula fails or gives no finite number keeps its old value, and the
            // loop goes on with the next row.
            if (!formula.CalculateValue(result) || !std::isfinite(result)) continue;
        } catch (const EPlatformError&) {
            continue;
        }
        row->SetValueReal(AParamField, result);
    }
}

// ---- Chart curve points
// ------------------------------------------------------------------------------------

void TYClass_Table::CalculateCurvePoints(const IQuarvoChartWorld& AWorld, TYClass_Table* ACurvePoints,
                                         bool ADrawStair, bool ADrawToChartEnd) const
{
    if (!ACurvePoints) return;
    // Device y of the value 0, the axis about which addPoint mirrors: with a base of 300, a ConWY
    // of 250 becomes 2 * 300 - 250 = 350.
    const qint32 base = AWorld.ConWY(0);
    int added = 0;
    bool previousKindZero = false;
    qint32 lastDeviceX = 0, lastDeviceY = 0;
    // Appends one point in device units, with y in field 0, x in field 1 and the kind in field 4.
    // The source rows have x in field 0 and y in field 1, so the order is swapped.
    const auto addPoint = [&](double X, double Y, int Kind) {
        const qint32 dx = AWorld.ConWX(X);
        const qint32 dy = 2 * base - AWorld.ConWY(Y);
        // A stair first runs level to the new x at the old height, then goes to the new point.
        // From (100, 350) to (160, 320) it inserts (160, 350), but only if the previous point had
        // kind 0.
        if (ADrawStair && added > 0 && previousKindZero) {
            TYClass_Record* step = ACurvePoints->AppendRecord();
            step->SetValueInt(0, lastDeviceY);
            step->SetValueInt(1, dx);
            step->SetValueInt(PointKindField, Kind == 2 ? 2 : 0);
            // The step has taken over kind 2, so the point after it continues with 0 and the mark
            // is not set twice.
            if (Kind == 2) Kind = 0;
            if (X == 1) {
                // The step alone reaches the chart's end.
                previousKindZero = (Kind == 0);
                lastDeviceX = dx;
                ++added;
                return;
            }
        }
        TYClass_Record* point = ACurvePoints->AppendRecord();
        point->SetValueInt(0, dy);
        point->SetValueInt(1, dx);
        point->SetValueInt(PointKindField, Kind);
        lastDeviceX = dx;
        lastDeviceY = dy;
        previousKindZero = (Kind == 0);
        ++added;
    };
    // Finds where the line between two points meets the vertical at X, to cut a curve at the
    // chart's edges: (-0.5, 10) and (0.5, 20) meet X = 0 at y = 15.
    const auto crossing = [](QPointF P1, QPointF P2, double X) {
        QPointF result;
        LineIntersection(P1, P2, QPointF(X, -100), QPointF(X, 100), result);
        return result;
    };
    bool endedAtEnd = false;
    bool havePrevious = false;
    QPointF previous;
    int previousKind = 0;
    for (int i = 0; i < GetRecordCount(); ++i) {
        const TYClass_Record* row = GetRecord(i);
        // The chart spans x from 0 to 1. Rows left of 0 add no point but are remembered as
        // previous, for the crossing at the left edge.
        const QPointF p(row->GetValueReal(0), row->GetValueReal(1));
        const int kind = row->GetValueInt(PointKindField);
        if (p.x() == 0) {
            addPoint(p.x(), p.y(), kind);
        } else if (p.x() > 0 && p.x() < 1) {
            // No point so far although a row came before: that row lay left of the chart, so the
            // curve enters at x = 0, with the kind of that row.
            if (added == 0 && havePrevious) {
                const QPointF c = crossing(previous, p, 0);
                addPoint(0, c.y(), previousKind);
            }
            addPoint(p.x(), p.y(), kind);
        } else if (p.x() == 1) {
            // The line spans the whole chart, so its entry at the left edge is needed before the
            // point at the right edge.
            if (havePrevious && previous.x() < 0) {
                const QPointF c = crossing(previous, p, 0);
                addPoint(0, c.y(), previousKind);
            }
            addPoint(p.x(), p.y(), kind);
            endedAtEnd = true;
            break;
        } else if (p.x() > 1) {
            // If the very first row already lies beyond the end, there is no line to cut and
            // nothing is added.
            if (havePrevious) {
                if (previous.x() < 0) {
                    const QPointF c = crossing(previous, p, 0);
                    addPoint(0, c.y(), previousKind);
                }
                // Ends the curve exactly on the right edge. From (-1, 0) to (3, 40) the crossings
                // are y = 10 at 0 and y = 20 at 1.
                const QPointF c = crossing(previous, p, 1);
                addPoint(1, c.y(), previousKind);
            }
            endedAtEnd = true;
            // Rows after the right edge are not read, which requires rising x values.
            break;
        }
        previous = p;
        previousKind = kind;
        havePrevious = true;
    }
    // Extends a curve that stops inside the chart level to x = 1, at the height of its last point.
    // A curve that reached the edge, or has no points, is left alone.
    if (ADrawToChartEnd && !endedAtEnd && added > 0) {
        TYClass_Record* point = ACurvePoints->AppendRecord();
        point->SetValueInt(0, lastDeviceY);
        point->SetValueInt(1, AWorld.ConWX(1));
        point->SetValueInt(PointKindField, 0);
    }
    Q_UNUSED(lastDeviceX);
}
