/*
 * Works out where a time axis begins and ends, and converts between day values and calendar times
 * for that purpose. FinalStartEnd is the centre: it settles the fixed bounds first, then derives a
 * relative bound from the other one, and keeps the outcome in the run-time fields of the range.
 * GetOutHorScale and CanCalulate both run it again on those same fields. A relative bound goes
 * from days to a date-time, is moved and cut there, and comes back to days, so its steps are exact
 * to the millisecond. The scale and text classes only set their defaults here.
 */
#include "graphics/charts/model/TYClass_YDTimeAxisRange.h"

#include "foundation/graphics/TYClass_Font.h"
#include "foundation/helpers/Quarvo_Clock.h"
#include "graphics/charts/model/TYClass_YDTimeLineChart.h"

#include <algorithm>
#include <cmath>

QUARVO_CLASS_IMPL(TYClass_YDTimeAxisRange)
QUARVO_ITEMS_IMPL(TYClass_YDTimeAxisRange)
QUARVO_CLASS_IMPL(TYClass_YDTimeAxisScale)
QUARVO_ITEMS_IMPL(TYClass_YDTimeAxisScale)
QUARVO_CLASS_IMPL(TYClass_YDTimeAxisText)
QUARVO_ITEMS_IMPL(TYClass_YDTimeAxisText)

namespace {

constexpr qint64 kMSecsPerDay = 86400000;
// Beyond the dates a value can name (years 1 to 9999 lie within about
// three million days of the epoch): the limit keeps the milliseconds in
// range.
constexpr double kMaxChartDays = 1.0e7;

QDateTime ChartEpoch()
{
    return QDateTime(QDate(1899, 12, 30), QTime(0, 0), Qt::UTC);
}

// Division in C++ cuts towards zero, which would put times before the epoch on the wrong day: six
// hours before it, -21600000 ms, must belong to day -1, not to day 0.
qint64 FloorDiv(qint64 A, qint64 B)
{
    const qint64 q = A / B;
    return (A % B != 0 && (A < 0) != (B < 0)) ? q - 1 : q;
}

}  // namespace

// Example: -1.25 is day -1 plus a quarter day forwards, -86400000 + 21600000 = -64800000, which is
// 06:00 on 29 December 1899. Values between -1 and 0 fall on day 0, so -0.25 and 0.25 name the
// same time.
qint64 ChartTimeToMSecs(double Days)
{
    if (std::isnan(Days)) return 0;
    // Also brings infinities down to a finite day; at the limit the product is 8.64e14 ms, well
    // within 64 bits.
    Days = std::clamp(Days, -kMaxChartDays, kMaxChartDays);
    const double whole = std::trunc(Days);
    const double fraction = std::fabs(Days - whole);
    // A fraction just below one may round up to a full day; on the straight line of milliseconds
    // that is simply the next midnight.
    return qint64(whole) * kMSecsPerDay + std::llround(fraction * double(kMSecsPerDay));
}

// The inverse: -64800000 lies on day -1, 21600000 ms after its midnight, and becomes -1 - 0.25 =
// -1.25.
double MSecsToChartTime(qint64 MSecs)
{
    const qint64 day = FloorDiv(MSecs, kMSecsPerDay);
    const double fraction = double(MSecs - day * kMSecsPerDay) / double(kMSecsPerDay);
    // Before 30 December 1899 the value runs the other way, its fraction
    // still forwards from midnight.
    return day >= 0 ? double(day) + fraction : double(day) - fraction;
}

QDateTime ChartTimeToDateTime(double Days)
{
    return ChartEpoch().addMSecs(ChartTimeToMSecs(Days));
}

double DateTimeToChartTime(const QDateTime& DateTime)
{
    // Takes over the date and clock reading as they stand and only relabels them as UTC;
    // converting the zone would shift the time shown.
    const QDateTime naive(DateTime.date(), DateTime.time(), Qt::UTC);
    return MSecsToChartTime(ChartEpoch().msecsTo(naive));
}

double ChartTimeNow()
{
    return DateTimeToChartTime(QuarvoNow());
}

// FinalStartEnd asks this before it applies a relative rule. Any other unit would pass through
// AddChartTimeUnits unchanged and put both bounds on the same time, an empty range. A new unit
// therefore has to be entered here and in the two switches below.
bool IsRelativeChartTimeUnit(TTimeRange Unit)
{
    switch (Unit) {
    case tiaxrt_minutes:
    case tiaxrt_hours:
    case tiaxrt_days:
    case tiaxrt_weeks:
    case tiaxrt_months:
    case tiaxrt_years: return true;
    default: return false;
    }
}

QDateTime AddChartTimeUnits(const QDateTime& Time, TTimeRange Unit, int N)
{
    switch (Unit) {
    case tiaxrt_minutes: return Time.addSecs(qint64(N) * 60);
    case tiaxrt_hours: return Time.addSecs(qint64(N) * 3600);
    case tiaxrt_days: return Time.addDays(N);
    // A week steps by seven days (in lengths of breaks and frequencies it
    // counts as a mean month, which stays so).
    case tiaxrt_weeks: return Time.addDays(qint64(N) * 7);
    // The calendar's months: the day is clamped to the target month.
    case tiaxrt_months: return Time.addMonths(N);
    // Goes through months to get the same clamping: 29 February plus one year is 28 February.
    case tiaxrt_years: return Time.addMonths(N * 12);
    default: return Time;
    }
}

QDateTime FloorChartTimeUnit(const QDateTime& Time, TTimeRange Unit)
{
    const QDate d = Time.date();
    const QTime t = Time.time();
    switch (Unit) {
    case tiaxrt_minutes: return QDateTime(d, QTime(t.hour(), t.minute()), Qt::UTC);
    case tiaxrt_hours: return QDateTime(d, QTime(t.hour(), 0), Qt::UTC);
    case tiaxrt_days: return QDateTime(d, QTime(0, 0), Qt::UTC);
    // dayOfWeek runs from 1 for Monday to 7 for Sunday, so a Wednesday goes back two days and a
    // Sunday six.
    case tiaxrt_weeks: return QDateTime(d.addDays(1 - d.dayOfWeek()), QTime(0, 0), Qt::UTC);
    case tiaxrt_months: return QDateTime(QDate(d.year(), d.month(), 1), QTime(0, 0), Qt::UTC);
    case tiaxrt_years: return QDateTime(QDate(d.year(), 1, 1), QTime(0, 0), Qt::UTC);
    default: return Time;
    }
}

// ---- The range ----------------------------------------------------------------------------------------

void TYClass_YDTimeAxisRange::InitProperties()
{
    inherited::InitProperties();
    // The numbers given to Created are the item numbers of the list in the header. A default is
    // set only for an item reported as created, so other items keep the value they have.
    const TQuarvoItemsCreated created = InitItems(QItems);
    // The clock is read once, so both absolute bounds are taken from the same year.
    const int year = QuarvoNow().date().year();
    if (created.Created(2)) SetStartAbsolute(DateTimeToChartTime(QDateTime(QDate(year, 1, 1), QTime(0, 0))));
    if (created.Created(3)) SetStartRelativeType(tiaxrt_months);
    if (created.Created(4)) SetStartRelative(3);
    if (created.Created(7))
        SetEndAbsolute(DateTimeToChartTime(QDateTime(QDate(year + 1, 1, 1), QTime(0, 0))));
    if (created.Created(8)) SetEndRelativeType(tiaxrt_months);
    if (created.Created(9)) SetEndRelative(3);
}

void TYClass_YDTimeAxisRange::InitRuntime()
{
    inherited::InitRuntime();
    // Starting values until the first calculation; GetOutHorScale and CanCalulate hand them to
    // FinalStartEnd as the caller's bounds.
    FinalStart = 0;
    FinalEnd = ChartTimeNow();
    MinRange = 0;
    MaxRange = 0;
    ValidAuto = true;
}

const TY_ClassInfo& TYClass_YDTimeAxisRange::GetFrameClass(TY_Quarvo* ReferenzType)
{
    if (HasAsParent(ChartClassID::Histogram) || HasAsParent(ChartClassID::Boxplot))
        return TYFrame_TimeRangeAxisSum::QClass;
    if (HasAsParent(ChartClassID::Stiff)) return TYFrame_StiffTimeRange::QClass;
    return inherited::GetFrameClass(ReferenzType);
}

namespace {

// Base moved by N units, cut down to a whole unit with Round (and then one
// unit on with RoundUp); a base that is no finite time stays as it is (the
// result is then invalid).
double RelativeTime(double Base, TTimeRange Unit, int N, bool Round, bool RoundUp)
{
    // The conversion would turn NaN into day 0 and an infinity into the outermost day, and a range
    // without a real bound would then look valid.
    if (!std::isfinite(Base)) return Base;
    QDateTime t = AddChartTimeUnits(ChartTimeToDateTime(Base), Unit, N);
    if (Round) {
        t = FloorChartTimeUnit(t, Unit);
        // Applies even when the time already lies on a whole unit: 1 March plus three months is 1
        // June and is rounded up to 1 July.
        if (RoundUp) t = AddChartTimeUnits(t, Unit, 1);
    }
    return DateTimeToChartTime(t);
}

}  // namespace

// Mind the parameter order, maximum before minimum. At most one bound is relative once the first
// test is passed, so its base is always settled by then. If both are relative, FinalStart,
// FinalEnd and ValidAuto keep their earlier values.
bool TYClass_YDTimeAxisRange::FinalStartEnd(double& Start, double& End, double DataMax, double DataMin)
{
    MinRange = DataMin;
    MaxRange = DataMax;
    const TTisType startType = StartType();
    const TTisType endType = EndType();
    if (startType == tiaxt_relativ && endType == tiaxt_relativ) return false;

    // Worked out in local copies, because Start and End may be the fields FinalStart and FinalEnd
    // themselves.
    double start = Start;
    double end = End;
    if (startType == tiaxt_auto)
        start = DataMin;
    else if (startType == tiaxt_absolut)
        start = StartAbsolute();
    else if (startType == tiaxt_now)
        start = ChartTimeNow();
    if (endType == tiaxt_auto)
        end = DataMax;
    else if (endType == tiaxt_absolut)
        end = EndAbsolute();
    else if (endType == tiaxt_now)
        end = ChartTimeNow();
    // A unit that is no relative step leaves the caller's value.
    if (startType == tiaxt_relativ && IsRelativeChartTimeUnit(StartRelativeType()))
        start = RelativeTime(end, StartRelativeType(), -int(StartRelative()), StartRelativeRound(), false);
    if (endType == tiaxt_relativ && IsRelativeChartTimeUnit(EndRelativeType()))
        end = RelativeTime(start, EndRelativeType(), int(EndRelative()), EndRelativeRound(), true);
    // Data with a single time stamp would give an empty range, so it is widened to 15 days on
    // either side: 45000 becomes 44985 to 45015. Other pairs of rules with equal bounds stay
    // invalid.
    if (startType == tiaxt_auto && endType == tiaxt_auto && start == end) {
        start -= 15;
        end += 15;
    }
    // A bound that is no number makes no range (the positions of every
    // value would be no numbers either).
    const bool valid = std::isfinite(start) && std::isfinite(end) && start < end;
    // The bounds are handed out even when they are invalid; the return value and ValidAuto tell
    // the difference.
    Start = start;
    End = end;
    FinalStart = start;
    FinalEnd = end;
    ValidAuto = valid;
    return valid;
}

double TYClass_YDTimeAxisRange::GetOutHorScale(double DataMax, double DataMin)
{
    // The verdict is not passed on here, so the length may be zero, negative or no number;
    // ValidAuto holds the answer. With two relative rules it is the length of the earlier range.
    FinalStartEnd(FinalStart, FinalEnd, DataMax, DataMin);
    return FinalEnd - FinalStart;
}

bool TYClass_YDTimeAxisRange::CanCalulate(double DataMax, double DataMin)
{
    return FinalStartEnd(FinalStart, FinalEnd, DataMax, DataMin);
}

bool TYClass_YDTimeAxisRange::IsLogScale() const
{
    const auto* axis = QuarvoCast<TYClass_YDTimeLineAxis>(GetParentClass(TYClass_YDTimeLineAxis::QClass));
    // A range that does not stand under a time-line axis has no scale to ask and counts as linear.
    return axis && axis->AxisScale()->LogScale();
}

// ---- Scale and text -----------------------------------------------------------------------------------

void TYClass_YDTimeAxisScale::InitProperties()
{
    inherited::InitProperties();
    const TQuarvoItemsCreated created = InitItems(QItems);
    if (created.Created(1)) SetAnzahlHaupt(10);
    if (created.Created(2)) SetAnzahlTeil(1);
}

void TYClass_YDTimeAxisText::InitProperties()
{
    inherited::InitProperties();
    // TextMode and Decimals, items 2 and 6, are given no default here.
    const TQuarvoItemsCreated created = InitItems(QItems);
    if (created.Created(1)) SetDoDraw(true);
    if (created.Created(3)) SetDateTimeFormat(QStringLiteral("DD.MM.YYYY"));
    if (created.Created(4)) SetDoDrawStartEnd(true);
    if (created.Created(5)) SetRelativeMode(tiaxrt_days);
    // Tenths of a degree: 315 degrees.
    if (created.Created(7)) Font()->SetFontAngle(3150);
}
