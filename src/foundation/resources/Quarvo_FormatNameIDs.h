// The resource IDs of the month and day names, in calendar order (January
// first, Sunday first). The message table has no texts for them; the build
// takes them from tools/stringresources/CalendarNames.tsv.
#pragma once

#include <QtGlobal>
#include <array>

inline constexpr std::array<quint16, 12> QuarvoLongMonthNameIDs = {6338, 6335, 6341, 6331, 6342, 6340,
                                                                   6339, 6332, 6348, 6346, 6345, 6334};
inline constexpr std::array<quint16, 12> QuarvoShortMonthNameIDs = {10525, 10526, 10527, 10528, 10529, 10530,
                                                                    10531, 10532, 10533, 10534, 10535, 10536};
inline constexpr std::array<quint16, 7> QuarvoLongDayNameIDs = {1603, 1517, 1551, 1593, 1594, 1596, 1598};
inline constexpr std::array<quint16, 7> QuarvoShortDayNameIDs = {10543, 10537, 10538, 10539,
                                                                 10540, 10541, 10542};
