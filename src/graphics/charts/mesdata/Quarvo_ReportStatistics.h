// The statistics reports over measurement data: per INVID or over all
// INVIDs together, over the records of a general-data table or a query, and
// the year statistics of one time series (monthly, half-year and yearly
// values per year and over all years). The report definitions compute the
// statistic values; these decide which rows reach them and in which order.
// The definitions come through IReportStatistic and IReportYearStatistic,
// so that the report element can hand its own classes.
#pragma once

#include "graphics/charts/mesdata/Quarvo_SeriesSource.h"

class IReportStatistic {
public:
    virtual ~IReportStatistic() = default;
    virtual bool HasParams() const = 0;
    // Appends the statistic result fields; the first statistic column.
    virtual int PrepareStatisticFields(TYClass_Table& AResult) = 0;
    virtual void ClearValues() = 0;
    // The parameters mapped onto the fields of the rows that follow.
    virtual void PrepareStatParams(const TYClass_FieldDefs& AFields) = 0;
    virtual void AppendValuesFromTable(const TYClass_Table& ARows) = 0;
    // One result row of the collected values (AMaster may be null).
    virtual void WriteResults(TYClass_Table& AResult, const TYClass_Record* AMaster,
                              int AFirstStatisticColumn) = 0;
    virtual bool GetMergeMethod() const = 0;
    virtual void AppendCalculatedFields(TYClass_Table& AResult) = 0;
};

class IReportYearStatistic {
public:
    virtual ~IReportYearStatistic() = default;
    virtual QString Formula() const = 0;
    // The first month of a year (1 to 12; 0 reads 1).
    virtual int StartMonth() const = 0;
    // Years are captioned by the calendar year their January lies in.
    virtual bool YearCaptionJan() const = 0;
};

// One result per INVID, or one over all with the merge method.
void CalcStatistic(const TYClass_MesdataInvidList& AList, const TSeriesRequest& ARequest,
                   IReportStatistic& AStatistic, TYClass_Table& AResultTable);
// Over a query's result (ARequest's query) or ADataTable's records.
void CalcStammdatenStatistic(const TYClass_MesdataInvidList& AList, const TSeriesRequest& ARequest,
                             const TYClass_Table* ADataTable, IReportStatistic& AStatistic,
                             TYClass_Table& AResultTable);

// The columns of a year statistics row: the year (or "first - last" in the
// all-years row 9999), the months 1 to 12 of the period year, its half
// years, and the year's mean, minimum, date of the minimum, maximum and date
// of the maximum.
namespace YearStatColumn {
inline constexpr int Year = 0;
inline constexpr int FirstHalf = 13;
inline constexpr int SecondHalf = 14;
inline constexpr int Mean = 15;
inline constexpr int Min = 16;
inline constexpr int MinDate = 17;
inline constexpr int Max = 18;
inline constexpr int MaxDate = 19;
inline constexpr int Median = 20;
inline constexpr int Count = 21;
inline constexpr int AllYearsKey = 9999;
}  // namespace YearStatColumn

// ARequest gives the INVID type, the INVIDs, the data types and the
// pre-selection; no object, query or unit system take part.
void CalcYearStatistic(const TYClass_MesdataInvidList& AList, const TSeriesRequest& ARequest,
                       const IReportYearStatistic& AYearStatistic, TYClass_Table& AResultTable);
