// The day round trip over every day of the years 1 to 9999: the day number
// of a date (TryEncodeDate), its DMY text (DateToDMYStr) and the text read
// back (DMYStrToDate), beside Qt's own round trip of the same days (QDate to
// its text and back). The unit test checks a sample of these days; this run
// checks every one of them too and fails on the first that does not come
// back.
#include "foundation/helpers/Quarvo_Dates.h"

#include <benchmark/benchmark.h>

#include <QDate>
#include <QString>
#include <cstdio>
#include <vector>

namespace {

// 30 December 1899, day 0, as a Julian day.
constexpr qint64 JulianDayOfZero = 2415019;

struct TDay {
    int Year, Month, DayOfMonth;
    qint64 JulianDay;
};

// Every day from 1 January 1 to 31 December 9999, made outside the timed part.
const std::vector<TDay>& AllDays()
{
    static const std::vector<TDay> days = [] {
        std::vector<TDay> d;
        for (qint64 jd = QDate(1, 1, 1).toJulianDay(); jd <= QDate(9999, 12, 31).toJulianDay(); ++jd) {
            int y = 0, m = 0, dd = 0;
            QDate::fromJulianDay(jd).getDate(&y, &m, &dd);
            d.push_back({y, m, dd, jd});
        }
        return d;
    }();
    return days;
}

// The DMY text of a day, as both round trips must write it.
const char* ExpectedText(const TDay& d, char (&text)[16])
{
    std::snprintf(text, sizeof text, "%02d.%02d.%04d", d.DayOfMonth, d.Month, d.Year);
    return text;
}

void BM_DayRoundTrip(benchmark::State& state)
{
    const std::vector<TDay>& days = AllDays();
    char text[16];
    for (auto _ : state) {
        for (const TDay& d : days) {
            double encoded = 0;
            const double day = double(d.JulianDay - JulianDayOfZero);
            if (!TryEncodeDate(d.Year, d.Month, d.DayOfMonth, encoded) || encoded != day) {
                state.SkipWithError(
                    qPrintable(QStringLiteral("encode %1-%2-%3").arg(d.Year).arg(d.Month).arg(d.DayOfMonth)));
                return;
            }
            // Day 0 is written empty.
            if (day == 0) continue;
            const QString dmy = DateToDMYStr(day);
            if (dmy != QLatin1StringView(ExpectedText(d, text)) || DMYStrToDate(dmy) != day) {
                state.SkipWithError(qPrintable(QStringLiteral("round trip of ") + QLatin1StringView(text)));
                return;
            }
        }
    }
    state.SetItemsProcessed(state.iterations() * qint64(days.size()));
}
BENCHMARK(BM_DayRoundTrip)->Unit(benchmark::kMillisecond);

void BM_DayRoundTrip_Bare(benchmark::State& state)
{
    const std::vector<TDay>& days = AllDays();
    const QString format = QStringLiteral("dd.MM.yyyy");
    char text[16];
    for (auto _ : state) {
        for (const TDay& d : days) {
            const QDate date(d.Year, d.Month, d.DayOfMonth);
            const QString dmy = date.toString(format);
            if (dmy != QLatin1StringView(ExpectedText(d, text)) ||
                QDate::fromString(dmy, format).toJulianDay() != d.JulianDay) {
                state.SkipWithError("Qt's round trip");
                return;
            }
        }
    }
    state.SetItemsProcessed(state.iterations() * qint64(days.size()));
}
BENCHMARK(BM_DayRoundTrip_Bare)->Unit(benchmark::kMillisecond);

}  // namespace
