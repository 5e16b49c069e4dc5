// The keywords of date input: the localised platform words (today,
// yesterday, tomorrow, now, bom, eom, the weekdays and first ... seventh)
// and the program's own five ("Ostern", "Himmelfahrt", "Pfingsten",
// "Quarvo", "tq"), which are never translated. Today is the foundation's
// QuarvoToday, so tests set their own day.
//
// Grammar: one keyword alone; a weekday is that day of the current week
// (Monday first); an ordinal and a weekday is that weekday's n-th occurrence
// in the current month (none when the month has no such day).
#pragma once

#include <QString>

// The program's own keywords, compared without case; false for any other
// text. Date is a day number of the program's date form.
bool SmartDateKeyword(const QString& Text, double& Date);
// The program's keywords are offered only while the end-of-month keyword
// (resource 1698) has a text, as the platform's keyword list is built on it.
bool ProgramDateKeywordsEnabled();
// Any keyword of date input, platform and program; false otherwise.
bool ReadDateKeyword(const QString& Text, double& Date);
// The fixed date and time of this build, the date of "Quarvo".
double QuarvoBuildStamp();
