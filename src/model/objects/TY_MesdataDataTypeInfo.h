// The record statistics of one measurement data type over a set of measuring
// points, behind the time ruler of the measurement editor: the span of all
// records, the range loaded at first (so that no more than RecordLoadMax
// records are loaded at once), and the ruler's intervals with their record
// counts, colours and hints.
//
// The loader counts the intervals in steps from the newest backwards. Each
// step is a single-shot timer of 200 ms owned by the loader whose slot reads
// the dates of the step on the user-interface thread (the step scheduler can
// be replaced, so that tests step by hand); every field is read and written
// on that thread only.
//
// Neither class is stored: no stream or class ID holds them, their defaults
// are the fields' initial values.
#pragma once

#include "data/tables/table/TY_Table.h"

#include <QColor>
#include <QDateTime>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class TYClass_Database;
class TYClass_MeasurementDataType;

enum TDataTypeLoadMode : quint8 { dtlm_all = 0, dtlm_timerange = 1 };

// Dates are date-times in days from 30.12.1899.
class TMesdataDataTypeInterval {
public:
    bool FLoaded = false;
    double FIntervalStart = 0.0;
    double FIntervalEnd = 0.0;
    qint32 FRecordCount = 0;
    quint8 FRecordRange = 0;

    double Range() const { return FIntervalEnd - FIntervalStart; }
    // start <= B and end > A.
    bool Intersects(double A, double B) const { return FIntervalStart <= B && FIntervalEnd > A; }
    bool Holds(double ADate) const { return FIntervalStart <= ADate && ADate < FIntervalEnd; }
};
using TMesdataDataTypeIntervals = std::vector<TMesdataDataTypeInterval>;

// The Windows colour value (blue, green, red bytes) as a colour.
QColor QuarvoWindowsColor(quint32 AValue);
// The moment of a date-time value, and back (local time, milliseconds).
QDateTime QuarvoDateTimeOfValue(double AValue);
double QuarvoValueOfDateTime(const QDateTime& AValue);
// Estimates in bytes: the memory available to the program ("/proc/meminfo",
// MemAvailable) and the memory it holds ("/proc/self/statm", resident
// pages); 0 when unknown.
double QuarvoAvailableMemory();
double QuarvoUsedMemory();
// A date text as the database layer reads it ("DD.MM.YYYY", with the time
// "hh:mm:ss:zzz") or as a system returns an aggregate of it (ISO); NaN for
// anything else.
double QuarvoMesInfoParseDate(const QString& AText);

class TYClass_MesdataDataTypeInfo {
public:
    TYClass_MesdataDataTypeInfo() = default;

    // ---- Settings ----
    qint32 RecordLoadMax = 5000;
    qint16 IntervalCount = 1000;
    qint16 IntervalSteps = 10;

    // ---- Run time ----
    bool UseTimeStamp = false;
    QStringList IDs;
    qint32 StatRecordCount = 0;
    double StatRecordMinDate = 2147483647.0;
    double StatRecordMaxDate = -2147483647.0;
    TDataTypeLoadMode LoadMode = dtlm_all;
    double LoadMinDate() const { return FLoadMinDate; }
    double LoadMaxDate() const { return FLoadMaxDate; }
    // Truncated to the minute (time stamps) or the day.
    void SetLoadMinDate(double AValue);
    // Truncated alike, plus one minute or one day: [min, max).
    void SetLoadMaxDate(double AValue);

    TMesdataDataTypeIntervals& Intervals() { return FIntervals; }
    const TMesdataDataTypeIntervals& Intervals() const { return FIntervals; }
    // The dates read by a background step (fields 0 and 1), or null.
    TYClass_Table* IntervalTable() const { return FIntervalTable.get(); }
    int IntervalWindowFirst = 0;
    int IntervalWindowLast = -1;
    int IntervalPosition = 0;
    double IntervalCountMinDate = 0.0;
    double IntervalCountMaxDate = 0.0;
    qint32 IntervalCountCount = 0;
    bool IntervalRounded = false;

    bool UserIntervalChecked = false;
    bool UserIntervalAssigned = false;
    double UserIntervalMin = 0.0;
    double UserIntervalMax = 0.0;

    double RulerMinDate = 0.0;
    double RulerMaxDate = 0.0;
    double RulerRangeMinDate = 0.0;
    double RulerRangeMaxDate = 0.0;
    bool RulerRangeMaxDateSet = false;

    std::function<void()> OnDrawIntervals;

    QDateTime StartLoadTime;
    QDateTime EndLoadTime;
    double StartFreeMem = 0.0;
    double StartUsedMem = 0.0;
    double EndUsedMem = 0.0;
    double MemoryPerRecord = 0.0;
    double MillisecondsPerRecord = 0.0;
    qint64 StatisticSampleCount = 0;

    bool ReadInfosStarted = false;
    bool BuildMesFrequency = true;

    // ---- Derived ----
    double StatDataRange() const { return StatRecordMaxDate - StatRecordMinDate; }
    double IntervalCountRange() const { return IntervalCountMaxDate - IntervalCountMinDate; }
    double RulerTimeRange() const { return RulerMaxDate - RulerMinDate; }
    int IntervalRange() const { return IntervalSteps > 0 ? IntervalCount / IntervalSteps : IntervalCount; }
    bool IntervalCountFinished() const { return LoadMode != dtlm_timerange || IntervalPosition < 1; }

    // ---- Operations ----
    void PrepareIntervals();
    // The records of a data load (date and time in fields 4 and 5).
    void AssignLoadedDataInfo(const TYClass_Table& ALoadedData);
    void AssignRulerRangeLoadedDataInfo(const TYClass_Table& ALoadedData);
    void PrepareIntervalLoad(int AFirst, int ALast);
    void FinishIntervalLoad();
    void CalculateIntervalRecordRanges();
    // For a ruler of the pixel width: Windows colour values.
    quint32 GetIntervalColor(int APosition, int AWidth) const;
    QString GetIntervalHint(int APosition, int AWidth) const;
    qint32 GetIntervalRecordCount(double AStart, double AEnd) const;
    qint32 GetRecordMemoryPercent(qint32 ARecordCount) const;
    double GetRecordTimeSeconds(qint32 ARecordCount) const;
    void CalculateRecordStatistic(qint32 ARecordCount);
    void AdjustLoadMode();
    bool SameLoadInterval(double AMaxDate, double AMinDate) const;

    // The date-time of a record's date and time fields (time stamp or date
    // with "hh:mm"); NaN when the date is empty.
    double RecordDateTime(const TYClass_Table& ATable, int ARecord, int ADateField, int ATimeField) const;
    // Every interval of the window not yet loaded that holds the date gets one.
    void CountDate(double ADate);
    void MarkWindowLoaded();
    double TruncateDate(double AValue) const;
    double DateStep() const;

private:
    // The interval of a ruler position; -1 for none.
    int IntervalOfPosition(int APosition, int AWidth) const;

    double FLoadMinDate = 0.0;
    double FLoadMaxDate = 0.0;
    TMesdataDataTypeIntervals FIntervals;
    QuarvoPtr<TYClass_Table> FIntervalTable;
};

// Runs a step later on the user-interface thread; the default is a
// single-shot timer owned by the loader.
class IMesdataStepScheduler {
public:
    virtual ~IMesdataStepScheduler() = default;
    virtual void Schedule(int AMilliseconds, std::function<void()> AStep) = 0;
    virtual void Cancel() = 0;
};

class TYClass_MesdataDataTypeInfoLoader {
public:
    TYClass_MesdataDataTypeInfoLoader();
    ~TYClass_MesdataDataTypeInfoLoader();
    TYClass_MesdataDataTypeInfoLoader(const TYClass_MesdataDataTypeInfoLoader&) = delete;
    TYClass_MesdataDataTypeInfoLoader& operator=(const TYClass_MesdataDataTypeInfoLoader&) = delete;

    TYClass_MesdataDataTypeInfo* GetDataTypeInfo() { return &FInfo; }
    TYClass_MeasurementDataType* FDataType = nullptr;  // not owned
    TYClass_Database* FDatabase = nullptr;             // not owned
    bool InCancel() const { return FInCancel; }
    bool ThreadRunning() const { return FThreadRunning; }
    bool StepPending() const { return FStepPending; }
    // Takes the scheduler; null restores the timer.
    void SetStepScheduler(std::unique_ptr<IMesdataStepScheduler> AScheduler);

    void Initalize();
    bool CheckAssignLastUserRulerInterval(bool AMaxDateSet, double AMaxDate, double AMinDate);
    void ReadInfos();
    // Stops the counting at once: the pending step is dropped.
    void Cancel();

    // The three reads over the IDs in batches of 100.
    void ReadStatistics();
    void ReadIntervalCount();
    void ReadIntervalDates();

private:
    void RunStep();
    bool CanRead(bool& AHasTime) const;
    template <class F>
    void ForEachBatch(F&& AFn) const;

    TYClass_MesdataDataTypeInfo FInfo;
    std::unique_ptr<IMesdataStepScheduler> FScheduler;
    bool FInCancel = false;
    bool FThreadRunning = false;
    bool FStepPending = false;
};
