/*
 * Spreads the measurement dates of a set of IDs over a ruler of time intervals, counts the records
 * in each and decides how much data to load. Initalize reads totals from MESREG, sets the load
 * range and builds the intervals. Records already loaded are counted first; then ReadInfos and
 * RunStep alternate, reading the earlier intervals window by window through a scheduler. Dates are
 * doubles in days from 1899-12-30, and the end of a query range is exclusive. Loader and info
 * share the window and count bounds, so these must be set before a read.
 */
#include "model/objects/TY_MesdataDataTypeInfo.h"

#include "core/EQuarvoError.h"
#include "core/QuarvoLog.h"
#include "core/TY_Resources.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYDOBASDatabase.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "foundation/helpers/Quarvo_ActionWindow.h"
#include "foundation/helpers/Quarvo_Dates.h"
#include "foundation/helpers/Quarvo_Numbers.h"
#include "model/measurements/model/TYClass_MeasurementDataType.h"

#include <QFile>
#include <QRegularExpression>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <limits>
#include <unistd.h>

namespace {

constexpr double kMesInfoMinute = 1.0 / 1440.0;
// Minutes and days are cut with a little slack, so that a value a rounding
// error below a whole minute still counts as that minute.
constexpr double kMesInfoSlack = 1e-7;
// Number of IDs put into one SQL condition, so that a statement stays bounded however many IDs
// there are.
constexpr int kMesInfoBatch = 100;

// A value of 719.99999999 minutes passes 720 with the slack added and is cut to 720, not 719.
double MesInfoTruncMinute(double AValue)
{
    return std::floor(AValue * 1440.0 + kMesInfoSlack) / 1440.0;
}

double MesInfoTruncDay(double AValue)
{
    // The slack is given in minutes, so it is divided by 1440 to mean the same length of time in
    // days.
    return std::floor(AValue + kMesInfoSlack / 1440.0);
}

// Holds at most one step: a new Schedule replaces the waiting one and restarts the delay.
class TMesdataTimerScheduler final : public IMesdataStepScheduler {
public:
    TMesdataTimerScheduler()
    {
        FTimer.setSingleShot(true);
        QObject::connect(&FTimer, &QTimer::timeout, [this] {
            // The step is moved out before it runs because it may call Schedule again, which
            // assigns FStep; run from the member, the function would be replaced while it
            // executes.
            std::function<void()> step = std::move(FStep);
            FStep = nullptr;
            if (step) step();
        });
    }
    void Schedule(int AMilliseconds, std::function<void()> AStep) override
    {
        FStep = std::move(AStep);
        FTimer.start(AMilliseconds);
    }
    void Cancel() override
    {
        FTimer.stop();
        FStep = nullptr;
    }

private:
    QTimer FTimer;
    std::function<void()> FStep;
};

}  // namespace

// Free memory in bytes: the entry is in kB, hence the factor 1024. The result is 0 when the file
// can't be opened or has no such entry.
double QuarvoAvailableMemory()
{
    QFile file(QStringLiteral("/proc/meminfo"));
    if (!file.open(QIODevice::ReadOnly)) return 0;
    // The file reports no size: it is read whole, not up to its end.
    for (const QByteArray& line : file.readAll().split('\n')) {
        if (!line.startsWith("MemAvailable:")) continue;
        const QList<QByteArray> parts = line.mid(13).simplified().split(' ');
        return parts.value(0).toDouble() * 1024.0;
    }
    return 0;
}

double QuarvoUsedMemory()
{
    QFile file(QStringLiteral("/proc/self/statm"));
    if (!file.open(QIODevice::ReadOnly)) return 0;
    const QList<QByteArray> parts = file.readAll().simplified().split(' ');
    const long page = sysconf(_SC_PAGESIZE);
    // The second number of statm counts resident pages, so the page size turns it into bytes; 4096
    // steps in when sysconf gives no size.
    return parts.value(1).toDouble() * double(page > 0 ? page : 4096);
}

QColor QuarvoWindowsColor(quint32 AValue)
{
    // The lowest byte is red, the next green, the third blue: 255 gives pure red and 65280 pure
    // green.
    return QColor(int(AValue & 0xFF), int((AValue >> 8) & 0xFF), int((AValue >> 16) & 0xFF));
}

QDateTime QuarvoDateTimeOfValue(double AValue)
{
    const QDateTime base(QDate(1899, 12, 30), QTime(0, 0));
    // Rounding down rather than towards zero keeps the time of day positive for dates before the
    // base: -0.25 is day -1 plus 0.75, thus 1899-12-29 18:00.
    const double days = std::floor(AValue);
    const qint64 ms = qint64(std::llround((AValue - days) * 86400000.0));
    return base.addDays(qint64(days)).addMSecs(ms);
}

// Inverse of QuarvoDateTimeOfValue at millisecond resolution: 1899-12-31 12:00 gives 1.5. Date and
// time of day are taken as shown by the value, without any time zone conversion.
double QuarvoValueOfDateTime(const QDateTime& AValue)
{
    const QDate base(1899, 12, 30);
    return double(base.daysTo(AValue.date())) + double(AValue.time().msecsSinceStartOfDay()) / 86400000.0;
}

// A date text as the database layer reads it ("DD.MM.YYYY", with the time
// "hh:mm:ss:zzz") or as a system returns an aggregate of it (ISO); NaN for
// anything else.
double QuarvoMesInfoParseDate(const QString& AText)
{
    const QString text = AText.trimmed();
    if (text.isEmpty()) return std::numeric_limits<double>::quiet_NaN();
    // Anchored at the start only, so a time may follow the date. A text of this form never reaches
    // the ISO attempts below.
    static const QRegularExpression dmy(QStringLiteral("^\\d{2}\\.\\d{2}\\.\\d{4}"));
    if (dmy.match(text).hasMatch()) try {
            return DMYStrToDateTime(text);
        } catch (const EConvertError&) {
            // The conversion's answer for a text that is no date.
            return std::numeric_limits<double>::quiet_NaN();
        }
    QDateTime moment = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!moment.isValid())
        moment = QDateTime::fromString(QString(text).replace(QLatin1Char(' '), QLatin1Char('T')),
                                       Qt::ISODateWithMs);
    if (moment.isValid()) return QuarvoValueOfDateTime(moment);
    // When the time part can't be read, the first ten characters can still give the day, at
    // midnight.
    const QDate date = QDate::fromString(text.left(10), Qt::ISODate);
    if (date.isValid()) return QuarvoValueOfDateTime(QDateTime(date, QTime(0, 0)));
    return std::numeric_limits<double>::quiet_NaN();
}

// ---- TYClass_MesdataDataTypeInfo ---------------------------------------------------------

double TYClass_MesdataDataTypeInfo::TruncateDate(double AValue) const
{
    return UseTimeStamp ? MesInfoTruncMinute(AValue) : MesInfoTruncDay(AValue);
}

// The unit that TruncateDate cuts to. Added to a truncated last date, it gives the exclusive end
// that still includes the whole of that minute or day.
double TYClass_MesdataDataTypeInfo::DateStep() const
{
    return UseTimeStamp ? kMesInfoMinute : 1.0;
}

void TYClass_MesdataDataTypeInfo::SetLoadMinDate(double AValue)
{
    FLoadMinDate = TruncateDate(AValue);
}

void TYClass_MesdataDataTypeInfo::SetLoadMaxDate(double AValue)
{
    // Expects the last date to be included and stores an exclusive end: in day units 45000.3
    // becomes 45001. Passing a bound that is already exclusive moves the end one unit further.
    FLoadMaxDate = TruncateDate(AValue) + DateStep();
}

// Rebuilds the ruler from the statistic dates and discards all earlier counts, so the statistics
// must be read before. Neighbouring intervals share their bounds, and the first and last bounds
// are those of the ruler itself, whatever the rounding in between does.
void TYClass_MesdataDataTypeInfo::PrepareIntervals()
{
    FIntervals.clear();
    RulerMinDate = TruncateDate(StatRecordMinDate);
    RulerMaxDate = TruncateDate(StatRecordMaxDate) + DateStep();
    const int count = std::max<int>(0, IntervalCount);
    if (count == 0) {
        IntervalPosition = 0;
        return;
    }
    const double length = RulerTimeRange() / count;
    // Bounds can fall on whole minutes only if an interval is at least a minute long; the
    // tolerance keeps a length of exactly one minute on the rounded side despite floating-point
    // error.
    IntervalRounded = length >= kMesInfoMinute - 1e-12;
    FIntervals.reserve(size_t(count));
    for (int i = 0; i < count; ++i) {
        TMesdataDataTypeInterval interval;
        if (i == 0)
            interval.FIntervalStart = RulerMinDate;
        else if (IntervalRounded)
            interval.FIntervalStart = FIntervals.back().FIntervalEnd;
        else
            interval.FIntervalStart = RulerMinDate + length * i;
        // The last end is set directly, since a computed one could miss the ruler end by a
        // rounding error and leave out the latest records.
        if (i == count - 1)
            interval.FIntervalEnd = RulerMaxDate;
        else if (IntervalRounded) {
            // The end is derived from the ruler start and not from the previous end, so cutting
            // errors don't add up. With 1.44 minutes per interval the ends fall on minutes 1, 2,
            // 4, 5 and 7, giving widths of one or two minutes.
            interval.FIntervalEnd = MesInfoTruncMinute(RulerMinDate + length * (i + 1));
            // An interval without length could hold no record, so it is widened by a minute.
            if (interval.FIntervalEnd <= interval.FIntervalStart) interval.FIntervalEnd += kMesInfoMinute;
        } else
            interval.FIntervalEnd = interval.FIntervalStart + length;
        FIntervals.push_back(interval);
    }
    IntervalWindowFirst = 0;
    IntervalWindowLast = count - 1;
    // Intervals from this index on are counted. Starting behind the last one means that nothing is
    // counted yet, and ReadInfos works its way down from here.
    IntervalPosition = count;
}

double TYClass_MesdataDataTypeInfo::RecordDateTime(const TYClass_Table& ATable, int ARecord, int ADateField,
                                                   int ATimeField) const
{
    const TYClass_Record* record = ATable.GetRecord(ARecord);
    if (!record) return std::numeric_limits<double>::quiet_NaN();
    double date = QuarvoMesInfoParseDate(record->GetValue(ADateField));
    if (std::isnan(date)) return date;
    // The time field is added only to a pure day; a date text that already brought a time of day
    // would otherwise get it twice.
    if (!UseTimeStamp && date == std::floor(date)) {
        const QString time = record->GetValue(ATimeField).trimmed();
        if (!time.isEmpty()) try {
                date = AddHMTextToDate(time, date);
            } catch (const EConvertError&) {
                // A time that is no "hh:mm" leaves the day.
            }
    }
    return date;
}

// Adds one record to the interval of its date, by binary search within the current window. This
// needs the intervals sorted by start. NaN and dates outside the window are ignored.
void TYClass_MesdataDataTypeInfo::CountDate(double ADate)
{
    if (std::isnan(ADate) || FIntervals.empty()) return;
    const int first = std::max(0, IntervalWindowFirst);
    const int last = std::min<int>(IntervalWindowLast, int(FIntervals.size()) - 1);
    if (first > last) return;
    const auto begin = FIntervals.begin() + first;
    const auto end = FIntervals.begin() + last + 1;
    // Finds the first interval that starts after the date, so the one before it is the candidate:
    // with starts 10, 20 and 30, date 22 finds 30 and steps back to 20. If even the first starts
    // later, there is no candidate.
    auto at = std::upper_bound(
        begin, end, ADate, [](double d, const TMesdataDataTypeInterval& i) { return d < i.FIntervalStart; });
    if (at == begin) return;
    --at;
    // A loaded interval has its final count. Skipping it keeps records from being counted again
    // when a later read reaches beyond its window.
    if (!at->FLoaded && at->Holds(ADate)) ++at->FRecordCount;
}

// Call this after the records of the window are counted, because CountDate ignores intervals that
// are already loaded.
void TYClass_MesdataDataTypeInfo::MarkWindowLoaded()
{
    const int last = std::min<int>(IntervalWindowLast, int(FIntervals.size()) - 1);
    for (int i = std::max(0, IntervalWindowFirst); i <= last; ++i)
        FIntervals[size_t(i)].FLoaded = true;
}

// Counts the records of the first load and leaves the intervals before the load range to
// ReadInfos. With everything loaded the window is the whole ruler, and the position becomes 0.
void TYClass_MesdataDataTypeInfo::AssignLoadedDataInfo(const TYClass_Table& ALoadedData)
{
    IntervalWindowFirst = 0;
    IntervalWindowLast = int(FIntervals.size()) - 1;
    if (LoadMode == dtlm_timerange)
        for (int i = int(FIntervals.size()) - 1; i >= 0; --i) {
            TMesdataDataTypeInterval& interval = FIntervals[size_t(i)];
            if (!interval.Holds(FLoadMinDate)) continue;
            IntervalWindowFirst = i;
            // The load usually begins inside an interval, whose earlier part would then be missing
            // from the count. The shared bound is therefore moved to the load start: with a load
            // from 45010, the interval 45008 to 45012 becomes 45010 to 45012, and its predecessor
            // now ends at 45010.
            if (FLoadMinDate > interval.FIntervalStart) {
                interval.FIntervalStart = FLoadMinDate;
                if (i > 0) FIntervals[size_t(i - 1)].FIntervalEnd = FLoadMinDate;
            }
            break;
        }
    for (int r = 0; r < ALoadedData.GetRecordCount(); ++r)
        CountDate(RecordDateTime(ALoadedData, r, mrf_SMPDATE, mrf_SMPTIME));
    MarkWindowLoaded();
    IntervalPosition = IntervalWindowFirst;
}

// Takes in the records of a range chosen on the ruler while the background counting is still
// incomplete. Counting comes before marking, since CountDate passes over loaded intervals.
void TYClass_MesdataDataTypeInfo::AssignRulerRangeLoadedDataInfo(const TYClass_Table& ALoadedData)
{
    if (LoadMode != dtlm_timerange || IntervalCountFinished()) return;
    IntervalWindowFirst = 0;
    IntervalWindowLast = int(FIntervals.size()) - 1;
    for (int r = 0; r < ALoadedData.GetRecordCount(); ++r)
        CountDate(RecordDateTime(ALoadedData, r, mrf_SMPDATE, mrf_SMPTIME));
    bool all = true;
    for (TMesdataDataTypeInterval& interval : FIntervals) {
        if (!interval.FLoaded && interval.Intersects(RulerRangeMinDate, RulerRangeMaxDate))
            interval.FLoaded = true;
        all = all && interval.FLoaded;
    }
    // Once no interval is left open, the shades can be computed and position 0 tells ReadInfos
    // that no window remains.
    if (all) {
        CalculateIntervalRecordRanges();
        IntervalPosition = 0;
    }
    if (OnDrawIntervals) OnDrawIntervals();
}

void TYClass_MesdataDataTypeInfo::PrepareIntervalLoad(int AFirst, int ALast)
{
    IntervalWindowFirst = std::max(0, AFirst);
    IntervalWindowLast = std::min<int>(ALast, int(FIntervals.size()) - 1);
    if (IntervalWindowFirst <= IntervalWindowLast) {
        // The bounds are widened to whole units because a date column without time can't be
        // compared within a day. The query may thus return records from outside the window, which
        // CountDate drops.
        IntervalCountMinDate = TruncateDate(FIntervals[size_t(IntervalWindowFirst)].FIntervalStart);
        IntervalCountMaxDate = TruncateDate(FIntervals[size_t(IntervalWindowLast)].FIntervalEnd) + DateStep();
    }
    FIntervalTable = TY_Quarvo::CreateRoot<TYClass_Table>();
}

void TYClass_MesdataDataTypeInfo::FinishIntervalLoad()
{
    // Columns 0 and 1 are the date and time as ReadIntervalDates stores them. The table serves one
    // window only and is released after the count.
    if (FIntervalTable)
        for (int r = 0; r < FIntervalTable->GetRecordCount(); ++r)
            CountDate(RecordDateTime(*FIntervalTable, r, 0, 1));
    MarkWindowLoaded();
    FIntervalTable.reset();
    if (OnDrawIntervals) OnDrawIntervals();
}

void TYClass_MesdataDataTypeInfo::CalculateIntervalRecordRanges()
{
    qint32 most = 0;
    for (const TMesdataDataTypeInterval& interval : FIntervals)
        most = std::max(most, interval.FRecordCount);
    // Integer division: with a maximum of 100 the third is 33, so counts up to 33 get range 1, up
    // to 66 range 2, and the rest 3. The maximum itself gets 3 by default, as 3 * 33 is only 99.
    // With a maximum below 3 the third is 0, and every interval with records gets range 3.
    const qint32 third = most / 3;
    for (TMesdataDataTypeInterval& interval : FIntervals) {
        if (interval.FRecordCount <= 0) {
            interval.FRecordRange = 0;
            continue;
        }
        quint8 range = 3;
        for (quint8 k = 1; k <= 3; ++k)
            if (qint64(third) * k >= interval.FRecordCount) {
                range = k;
                break;
            }
        interval.FRecordRange = range;
    }
    if (OnDrawIntervals) OnDrawIntervals();
}

int TYClass_MesdataDataTypeInfo::IntervalOfPosition(int APosition, int AWidth) const
{
    if (FIntervals.empty()) return -1;
    if (AWidth < 1) return 0;
    // Multiplying before dividing keeps the precision, and 64 bits keep the product from
    // overflowing. With 100 intervals on a width of 200, position 50 gives index 25; position 200
    // would give 100 and is clamped to 99.
    const qint64 index = qint64(APosition) * IntervalCount / AWidth;
    return int(std::clamp<qint64>(index, 0, qint64(FIntervals.size()) - 1));
}

quint32 TYClass_MesdataDataTypeInfo::GetIntervalColor(int APosition, int AWidth) const
{
    const int index = IntervalOfPosition(APosition, AWidth);
    if (index < 0) return 16777215;
    const TMesdataDataTypeInterval& interval = FIntervals[size_t(index)];
    // Tested before the record count, because a count of 0 in an interval not yet loaded doesn't
    // mean that it is empty.
    if (!interval.FLoaded) return 4626167;
    if (interval.FRecordCount <= 0) return 16777215;
    // The ranges compare an interval with the fullest one, so the shades are used only when all
    // counts are known. Until then any interval with records gets the colour of range 2.
    if (IntervalCountFinished() && BuildMesFrequency) switch (interval.FRecordRange) {
        case 1: return 14994616;
        case 2: return 14136213;
        case 3: return 12419407;
        default: break;
        }
    return 14136213;
}

QString TYClass_MesdataDataTypeInfo::GetIntervalHint(int APosition, int AWidth) const
{
    const int index = IntervalOfPosition(APosition, AWidth);
    if (index < 0) return QString();
    const TMesdataDataTypeInterval& interval = FIntervals[size_t(index)];
    if (!interval.FLoaded) return QString();
    // Unrounded intervals are shorter than a minute, so they use the longer time pattern to keep
    // start and end apart.
    const QString pattern = IntervalRounded ? QStringLiteral("ddddd t") : QStringLiteral("ddddd tt");
    return FormatDateTimeByPattern(pattern, interval.FIntervalStart) + QStringLiteral(" - ") +
           FormatDateTimeByPattern(pattern, interval.FIntervalEnd) + QLatin1Char('\n') + GetResString(5210) +
           QStringLiteral(": ") + QString::number(interval.FRecordCount);
}

// Estimates the records between two dates, assuming they lie evenly within each interval. For an
// interval from 10 to 20 with 100 records, the range 13 to 18 takes off 30 at the start and 20 at
// the end, leaving 50.
qint32 TYClass_MesdataDataTypeInfo::GetIntervalRecordCount(double AStart, double AEnd) const
{
    if (AStart >= AEnd) return 0;
    qint64 sum = 0;
    for (const TMesdataDataTypeInterval& interval : FIntervals) {
        if (!(AStart < interval.FIntervalEnd && AEnd >= interval.FIntervalStart)) continue;
        // One touched interval without a count makes the whole sum unknown, which -1 tells apart
        // from a true 0.
        if (!interval.FLoaded) return -1;
        qint64 count = interval.FRecordCount;
        const double range = interval.Range();
        if (range > 0) {
            if (AStart > interval.FIntervalStart && AStart <= interval.FIntervalEnd)
                count -=
                    qint64(std::trunc(interval.FRecordCount * (AStart - interval.FIntervalStart) / range));
            if (AEnd > interval.FIntervalStart && AEnd <= interval.FIntervalEnd)
                count -= qint64(std::trunc(interval.FRecordCount * (interval.FIntervalEnd - AEnd) / range));
        }
        sum += count;
    }
    return qint32(std::clamp<qint64>(sum, 0, std::numeric_limits<qint32>::max()));
}

qint32 TYClass_MesdataDataTypeInfo::GetRecordMemoryPercent(qint32 ARecordCount) const
{
    // Nothing measured yet: no estimate rather than a division by zero.
    if (StartFreeMem <= 0) return 0;
    // Cut to whole percent and limited to 100: 100000 records of 1000 bytes with 1e9 bytes free
    // give 10.
    const double percent = std::trunc(ARecordCount * MemoryPerRecord * 100.0 / StartFreeMem);
    return qint32(std::clamp(percent, 0.0, 100.0));
}

double TYClass_MesdataDataTypeInfo::GetRecordTimeSeconds(qint32 ARecordCount) const
{
    return ARecordCount * MillisecondsPerRecord / 1000.0;
}

// Updates the averages per record from one finished load, weighted by its number of records: 100
// records of 1000 bytes followed by 300 of 2000 give 1750. While the background counting runs
// nothing is taken, since its own memory and time would distort the sample.
void TYClass_MesdataDataTypeInfo::CalculateRecordStatistic(qint32 ARecordCount)
{
    if (ARecordCount < 1 || ReadInfosStarted) return;
    const double memory = (EndUsedMem - StartUsedMem) / ARecordCount;
    // Less than a byte per record, or a negative difference, says nothing about the size of a
    // record, so the sample is dropped as a whole.
    if (memory < 1) return;
    const double ms = (StartLoadTime.isValid() && EndLoadTime.isValid())
                          ? double(StartLoadTime.msecsTo(EndLoadTime)) / ARecordCount
                          : 0.0;
    if (StatisticSampleCount == 0) {
        MemoryPerRecord = memory;
        MillisecondsPerRecord = ms;
        StatisticSampleCount = ARecordCount;
        return;
    }
    const double total = double(StatisticSampleCount + ARecordCount);
    MemoryPerRecord = (MemoryPerRecord * StatisticSampleCount + memory * ARecordCount) / total;
    // A load without a measured time leaves the average time as it was, though its records still
    // raise the sample count.
    if (ms > 0)
        MillisecondsPerRecord = (MillisecondsPerRecord * StatisticSampleCount + ms * ARecordCount) / total;
    StatisticSampleCount += ARecordCount;
}

void TYClass_MesdataDataTypeInfo::AdjustLoadMode()
{
    // Records outside the load range on either side mean that only a part is loaded.
    LoadMode =
        (StatRecordMinDate < FLoadMinDate || StatRecordMaxDate > FLoadMaxDate) ? dtlm_timerange : dtlm_all;
}

bool TYClass_MesdataDataTypeInfo::SameLoadInterval(double AMaxDate, double AMinDate) const
{
    // Compared exactly and with the ruler range, not the load range, whose bounds SetLoadMinDate
    // and SetLoadMaxDate have cut to whole units. The maximum comes first in the parameters.
    return LoadMode == dtlm_timerange && AMinDate == RulerRangeMinDate && AMaxDate == RulerRangeMaxDate;
}

// ---- TYClass_MesdataDataTypeInfoLoader ---------------------------------------------------

TYClass_MesdataDataTypeInfoLoader::TYClass_MesdataDataTypeInfoLoader()
    : FScheduler(std::make_unique<TMesdataTimerScheduler>())
{
}

TYClass_MesdataDataTypeInfoLoader::~TYClass_MesdataDataTypeInfoLoader()
{
    // The scheduled step captures this loader, so it must not fire after the loader is gone.
    if (FScheduler) FScheduler->Cancel();
}

void TYClass_MesdataDataTypeInfoLoader::SetStepScheduler(std::unique_ptr<IMesdataStepScheduler> AScheduler)
{
    if (FScheduler) FScheduler->Cancel();
    // The cancelled step will never run to clear this flag, and ReadInfos would wait for it for
    // good. Passing null brings back the timer.
    FStepPending = false;
    FScheduler = AScheduler ? std::move(AScheduler) : std::make_unique<TMesdataTimerScheduler>();
}

// Tells whether MESREG can be queried. The reading methods call it first because they and
// ForEachBatch then use the database and data type without testing them again. A missing SMPTIME
// is only reported, not refused.
bool TYClass_MesdataDataTypeInfoLoader::CanRead(bool& AHasTime) const
{
    AHasTime = false;
    if (!FDatabase || !FDataType || !FDatabase->YDODatabase()) return false;
    QuarvoPtr<TYClass_TableStructure> structure =
        FDatabase->DatabaseSystemStructure(QStringLiteral("MESREG"));
    if (!structure) return false;
    const TYClass_FieldDefs* fields = structure->FieldDefs();
    if (!fields->HasField(QStringLiteral("SMPID")) || !fields->HasField(QStringLiteral("SMPDATE")))
        return false;
    AHasTime = fields->HasField(QStringLiteral("SMPTIME"));
    return true;
}

// Calls AFn with a condition and its parameters for each group of IDs: 250 IDs give groups of 100,
// 100 and 50, and no IDs give no call. The callers must combine the partial results themselves.
template <class F>
void TYClass_MesdataDataTypeInfoLoader::ForEachBatch(F&& AFn) const
{
    const QStringList& ids = FInfo.IDs;
    for (qsizetype at = 0; at < ids.size(); at += kMesInfoBatch) {
        QString condition;
        QVariantMap params;
        FDatabase->MEASUREMENTS_GetIDConditionMESREG(ids.mid(at, kMesInfoBatch), FDataType->Descriptor(),
                                                     condition, params, 0);
        AFn(condition, params);
    }
}

void TYClass_MesdataDataTypeInfoLoader::ReadStatistics()
{
    bool hasTime = false;
    if (!CanRead(hasTime)) return;
    TYDOBASDatabase& link = *FDatabase->YDODatabase();
    const QString table = FDatabase->SQL_GetTableName(QStringLiteral("MESREG"));
    ForEachBatch([&](const QString& ACondition, const QVariantMap& AParams) {
        QuarvoPtr<TYClass_Table> rows = TY_Quarvo::CreateRoot<TYClass_Table>();
        const QString dateType = FInfo.UseTimeStamp ? QStringLiteral("S") : QStringLiteral("D");
        rows->FieldDefs()->AddField(QStringLiteral("SMPIDCNT"), QStringLiteral("N"), 10, 0);
        rows->FieldDefs()->AddField(QStringLiteral("SMPDATEMIN"), dateType, 10, 0);
        rows->FieldDefs()->AddField(QStringLiteral("SMPDATEMAX"), dateType, 10, 0);
        link.ReadTableContent(QStringLiteral("SELECT COUNT(SMPID) AS SMPIDCNT,MIN(SMPDATE) AS "
                                             "SMPDATEMIN,MAX(SMPDATE) AS SMPDATEMAX FROM ") +
                                  table + QStringLiteral(" WHERE ") + ACondition,
                              AParams, *rows, 0);
        if (rows->GetRecordCount() < 1) return;
        const TYClass_Record* row = rows->GetRecord(0);
        const qint32 count = row->GetValueInt(0);
        // Leaves this batch only. Without records the minimum and maximum are null and have
        // nothing to add.
        if (count <= 0) return;
        // Totals grow over the batches and are not reset here, so reading twice into the same info
        // would count the records twice.
        FInfo.StatRecordCount += count;
        const double first = QuarvoMesInfoParseDate(row->GetValue(1));
        const double last = QuarvoMesInfoParseDate(row->GetValue(2));
        if (!std::isnan(first)) FInfo.StatRecordMinDate = std::min(FInfo.StatRecordMinDate, first);
        if (!std::isnan(last)) FInfo.StatRecordMaxDate = std::max(FInfo.StatRecordMaxDate, last);
    });
}

namespace {

QVariant MesInfoDateParam(double AValue, bool ATimeStamp)
{
    // A column holding only dates is compared with a date; one with time stamps needs the full
    // moment.
    const QDateTime moment = QuarvoDateTimeOfValue(AValue);
    return ATimeStamp ? QVariant(moment) : QVariant(moment.date());
}

}  // namespace

void TYClass_MesdataDataTypeInfoLoader::ReadIntervalCount()
{
    bool hasTime = false;
    if (!CanRead(hasTime)) return;
    TYDOBASDatabase& link = *FDatabase->YDODatabase();
    const QString table = FDatabase->SQL_GetTableName(QStringLiteral("MESREG"));
    ForEachBatch([&](const QString& ACondition, const QVariantMap& AParams) {
        QVariantMap params = AParams;
        params.insert(QStringLiteral("P1"), MesInfoDateParam(FInfo.IntervalCountMinDate, FInfo.UseTimeStamp));
        params.insert(QStringLiteral("P2"), MesInfoDateParam(FInfo.IntervalCountMaxDate, FInfo.UseTimeStamp));
        // The brackets keep an OR inside the ID condition from binding more weakly than the date
        // limits, which would let records of any date through.
        const QString condition =
            QLatin1Char('(') + ACondition + QStringLiteral(") AND (SMPDATE>= :P1) AND (SMPDATE< :P2)");
        const QString value =
            link.YDO_FDC_ExecuteScalar(QStringLiteral("SELECT COUNT(SMPID) AS SMPIDCNT FROM ") + table +
                                           QStringLiteral(" WHERE ") + condition,
                                       params);
        // Adds to the sum over the batches, so the caller sets it to 0 first.
        FInfo.IntervalCountCount += value.toInt();
    });
}

void TYClass_MesdataDataTypeInfoLoader::ReadIntervalDates()
{
    bool hasTime = false;
    if (!CanRead(hasTime)) return;
    TYClass_Table* target = FInfo.IntervalTable();
    if (!target) return;
    // Separate date and time need the time column.
    if (!FInfo.UseTimeStamp && !hasTime) return;
    TYDOBASDatabase& link = *FDatabase->YDODatabase();
    const QString table = FDatabase->SQL_GetTableName(QStringLiteral("MESREG"));
    const QString fields = FInfo.UseTimeStamp ? QStringLiteral("SMPDATE") : QStringLiteral("SMPDATE,SMPTIME");
    ForEachBatch([&](const QString& ACondition, const QVariantMap& AParams) {
        QVariantMap params = AParams;
        params.insert(QStringLiteral("P0"), MesInfoDateParam(FInfo.IntervalCountMinDate, FInfo.UseTimeStamp));
        params.insert(QStringLiteral("P2"), MesInfoDateParam(FInfo.IntervalCountMaxDate, FInfo.UseTimeStamp));
        const QString condition =
            QLatin1Char('(') + ACondition + QStringLiteral(") AND (SMPDATE>=:P0) AND (SMPDATE<:P2)");
        QuarvoPtr<TYClass_Table> rows = TY_Quarvo::CreateRoot<TYClass_Table>();
        rows->FieldDefs()->AddField(QStringLiteral("SMPDATE"),
                                    FInfo.UseTimeStamp ? QStringLiteral("S") : QStringLiteral("D"), 10, 0);
        rows->FieldDefs()->AddField(QStringLiteral("SMPTIME"), QStringLiteral("C"), 5, 0);
        link.ReadTableContent(QStringLiteral("SELECT ") + fields + QStringLiteral(" FROM ") + table +
                                  QStringLiteral(" WHERE ") + condition,
                              params, *rows, 0);
        for (int r = 0; r < rows->GetRecordCount(); ++r) {
            TYClass_Record* copy = target->AppendRecord();
            const TYClass_Record* row = rows->GetRecord(r);
            // Date and time go to the fixed columns 0 and 1 that FinishIntervalLoad reads; with
            // time stamps, column 1 is left unset.
            copy->SetValue(0, row->GetValue(0));
            if (!FInfo.UseTimeStamp) copy->SetValue(1, row->GetValue(1));
        }
    });
}

// Decides between loading everything and loading only the latest part, then builds the ruler. Data
// that all carry one date are loaded whole, as a date range can't divide them.
void TYClass_MesdataDataTypeInfoLoader::Initalize()
{
    TYClass_MesdataDataTypeInfo& info = FInfo;
    ReadStatistics();
    // A comparison with NaN is false, so unknown dates need a test of their own to reach the
    // branch for large data.
    const bool noNumber = std::isnan(info.StatRecordMinDate) || std::isnan(info.StatRecordMaxDate);
    if (info.StatRecordCount > info.RecordLoadMax &&
        (info.StatRecordMaxDate > info.StatRecordMinDate || noNumber)) {
        info.LoadMode = dtlm_timerange;
        // First guess, assuming evenly spread records: with 100000 records, a range of 1000 days
        // and a maximum of 10000, the last 100 days are taken.
        info.SetLoadMinDate(info.StatRecordMaxDate -
                            double(info.RecordLoadMax) * info.StatDataRange() / info.StatRecordCount);
        info.SetLoadMaxDate(info.StatRecordMaxDate);
        info.IntervalCountMinDate = info.LoadMinDate();
        info.IntervalCountMaxDate = info.LoadMaxDate();
        info.IntervalCountCount = 0;
        ReadIntervalCount();
        // The records may lie denser at the end, so the guess is checked by a real count and
        // shortened once in proportion: 20000 records found in 100 days leave 50 days. The result
        // is still an estimate and may exceed the maximum.
        if (info.IntervalCountCount > info.RecordLoadMax)
            info.SetLoadMinDate(info.LoadMaxDate() - double(info.RecordLoadMax) * info.IntervalCountRange() /
                                                         info.IntervalCountCount);
    } else {
        info.LoadMode = dtlm_all;
        info.SetLoadMinDate(info.StatRecordMinDate);
        info.SetLoadMaxDate(info.StatRecordMaxDate);
    }
    info.RulerRangeMinDate = info.LoadMinDate();
    info.RulerRangeMaxDate = info.LoadMaxDate();
    info.PrepareIntervals();
}

// Restores a ruler range set earlier by the user, for which the statistics must already be read.
// Each bound is taken only if it lies within the recorded dates, and one accepted bound is enough
// to switch to loading a time range. A value of -1 for either bound means that there is nothing to
// restore.
bool TYClass_MesdataDataTypeInfoLoader::CheckAssignLastUserRulerInterval(bool AMaxDateSet, double AMaxDate,
                                                                         double AMinDate)
{
    TYClass_MesdataDataTypeInfo& info = FInfo;
    info.UserIntervalChecked = false;
    info.UserIntervalAssigned = false;
    if (AMinDate == -1.0 || AMaxDate == -1.0) return false;
    bool applied = false;
    const auto within = [&](double d) { return d >= info.StatRecordMinDate && d <= info.StatRecordMaxDate; };
    if (within(AMinDate)) {
        info.RulerRangeMinDate = AMinDate;
        applied = true;
    }
    if (AMaxDateSet) {
        if (within(AMaxDate)) {
            info.RulerRangeMaxDate = AMaxDate;
            applied = true;
        }
    } else
        info.RulerRangeMaxDate = info.StatRecordMaxDate;
    // The values are kept as passed in, even when neither was accepted; UserIntervalAssigned tells
    // the two cases apart.
    info.UserIntervalChecked = true;
    info.UserIntervalAssigned = applied;
    info.UserIntervalMin = AMinDate;
    info.UserIntervalMax = AMaxDate;
    if (applied) {
        info.LoadMode = dtlm_timerange;
        info.SetLoadMinDate(info.RulerRangeMinDate);
        info.SetLoadMaxDate(info.RulerRangeMaxDate);
    }
    return applied;
}

// Starts the next background step or ends the counting. Each RunStep calls it again, so the
// windows follow one another from the latest to the earliest.
void TYClass_MesdataDataTypeInfoLoader::ReadInfos()
{
    TYClass_MesdataDataTypeInfo& info = FInfo;
    if (!info.BuildMesFrequency) return;
    // On cancellation the shades are still computed, from the counts reached so far.
    if (info.IntervalCountFinished() || FInCancel) {
        info.CalculateIntervalRecordRanges();
        info.ReadInfosStarted = false;
        return;
    }
    // Only one window may be under way, because its bounds and its table are held once in the
    // info.
    if (FStepPending || FThreadRunning) return;
    const int old = info.IntervalPosition;
    // The position is lowered before the read. From 40 with an IntervalRange() of 15, the windows
    // are 25 to 39, 10 to 24 and 0 to 9, the last one cut off at 0.
    info.IntervalPosition = std::max(0, old - info.IntervalRange());
    info.PrepareIntervalLoad(info.IntervalPosition, old - 1);
    FStepPending = true;
    info.ReadInfosStarted = true;
    FScheduler->Schedule(200, [this] { RunStep(); });
}

// Reads and counts one window within this call and then asks ReadInfos for the next.
// FThreadRunning stays set meanwhile, so a ReadInfos call made from inside the step does nothing.
void TYClass_MesdataDataTypeInfoLoader::RunStep()
{
    FStepPending = false;
    if (FInCancel) return;
    FThreadRunning = true;
    QString token;
    SetProcessingToken(true, token);
    bool failed = false;
    {
        TYDOBASDatabase* link = FDatabase ? FDatabase->YDODatabase() : nullptr;
        // Both settings belong to the shared database objects. They are remembered here and put
        // back after the try block, which is reached after an error too, since the handler catches
        // everything.
        const bool logSuspended = link && link->SQLLogSuspended();
        const bool busyCursor = FDatabase && FDatabase->FShowBusyCursor;
        if (link) link->SetSQLLogSuspended(true);
        if (FDatabase) FDatabase->FShowBusyCursor = false;
        try {
            ReadIntervalDates();
        } catch (...) {
            QuarvoLogCaught(u"TYClass_MesdataDataTypeInfoLoader: reading the interval dates");
            // A step runs from the event loop, where an error has no caller:
            // the counting ends with what it has.
            failed = true;
        }
        if (link) link->SetSQLLogSuspended(logSuspended);
        if (FDatabase) FDatabase->FShowBusyCursor = busyCursor;
    }
    FInfo.FinishIntervalLoad();
    SetProcessingToken(false, token);
    // Must be cleared before the ReadInfos call below, which would otherwise return at once and
    // end the chain.
    FThreadRunning = false;
    // Set only after the window is finished, so that ReadInfos takes its closing branch instead of
    // scheduling another read.
    if (failed) FInCancel = true;
    ReadInfos();
}

void TYClass_MesdataDataTypeInfoLoader::Cancel()
{
    // The flag comes first and also reaches a step that is already running: it finishes its
    // window, and the following ReadInfos schedules nothing more.
    FInCancel = true;
    if (FScheduler) FScheduler->Cancel();
    FStepPending = false;
    FInfo.ReadInfosStarted = false;
}
