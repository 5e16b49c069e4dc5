// Test support of the helpers: tables of cases with text results, run under
// the C locale and under de_DE.UTF-8 with identical expectations. Switching
// sets the C library locale (what strtod, printf and std::stod read) and the
// environment Qt reads, so a conversion that leaked into either would give
// "3,5" for 3.5 or read "3.5" as 3.
#pragma once

#include "core/testsupport/CoreTestSupport.h"
#include "foundation/helpers/Quarvo_Dates.h"
#include "foundation/helpers/Quarvo_FormatSettings.h"

#include <gtest/gtest.h>

#include <QString>
#include <clocale>
#include <cstdlib>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

class ScopedProcessLocale {
public:
    explicit ScopedProcessLocale(const char* name)
    {
        FSavedLocale = std::setlocale(LC_ALL, nullptr);
        SaveEnv("LC_ALL", FSavedLcAll, FHadLcAll);
        SaveEnv("LANG", FSavedLang, FHadLang);
        setenv("LC_ALL", name, 1);
        setenv("LANG", name, 1);
        FOk = std::setlocale(LC_ALL, name) != nullptr;
    }
    ~ScopedProcessLocale()
    {
        std::setlocale(LC_ALL, FSavedLocale.c_str());
        RestoreEnv("LC_ALL", FSavedLcAll, FHadLcAll);
        RestoreEnv("LANG", FSavedLang, FHadLang);
    }
    ScopedProcessLocale(const ScopedProcessLocale&) = delete;
    ScopedProcessLocale& operator=(const ScopedProcessLocale&) = delete;
    bool Ok() const { return FOk; }

private:
    static void SaveEnv(const char* name, std::string& value, bool& had)
    {
        const char* v = std::getenv(name);
        had = v != nullptr;
        if (had) value = v;
    }
    static void RestoreEnv(const char* name, const std::string& value, bool had)
    {
        if (had)
            setenv(name, value.c_str(), 1);
        else
            unsetenv(name);
    }
    std::string FSavedLocale, FSavedLcAll, FSavedLang;
    bool FHadLcAll = false, FHadLang = false, FOk = false;
};

struct TTextCase {
    const char* Name;
    std::function<QString()> Actual;
    QString Expected;
};

// Every case under both process locales, against the same expectation.
inline void RunUnderBothLocales(const std::vector<TTextCase>& cases)
{
    for (const char* locale : {"C", "de_DE.UTF-8"}) {
        ScopedProcessLocale scope(locale);
        ASSERT_TRUE(scope.Ok()) << "locale " << locale << " is missing (make deps installs locales-all)";
        if (std::string(locale) != "C") {
            ASSERT_STREQ(std::localeconv()->decimal_point, ",") << "the process locale did not switch";
        }
        for (const TTextCase& c : cases)
            EXPECT_EQ(c.Actual(), c.Expected) << c.Name << " under " << locale;
    }
}

inline QString B(bool v)
{
    return v ? QStringLiteral("true") : QStringLiteral("false");
}

// The shortest text that reads back as the same double.
inline QString N(double v)
{
    return QString::number(v, 'g', QLocale::FloatingPointShortest);
}

// Settings with a German look (decimal comma, "." dates) and an American one
// (MDY order with "/"), independent of the machine's locale.
inline TQuarvoFormatSettings GermanSettings()
{
    TQuarvoFormatSettings s;
    s.DecimalSeparator = QLatin1Char(',');
    s.ThousandSeparator = QLatin1Char('.');
    s.DateSeparator = QLatin1Char('.');
    s.ListSeparator = QLatin1Char(';');
    s.ShortDateFormat = QStringLiteral("DD/MM/YYYY");
    return s;
}

inline TQuarvoFormatSettings SlashSettings()
{
    TQuarvoFormatSettings s;
    s.DateSeparator = QLatin1Char('/');
    return s;
}

// Today fixed at 15 May 2026 for the lifetime of the object.
class ScopedToday {
public:
    ScopedToday() : FPrevious(SetQuarvoTodayFunction([] { return QDate(2026, 5, 15); })) {}
    ~ScopedToday() { SetQuarvoTodayFunction(FPrevious); }
    ScopedToday(const ScopedToday&) = delete;
    ScopedToday& operator=(const ScopedToday&) = delete;

private:
    TQuarvoTodayFunction FPrevious;
};
