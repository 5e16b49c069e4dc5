// The rows of a calculated layer table: the depth intervals obtained by
// overlaying the other layer tables of an object, each property column
// taking the value of the table that holds it. Pure functions over interval
// lists; the query method reads the tables and writes the rows.
#pragma once

#include <QString>
#include <QStringList>

#include <deque>
#include <optional>
#include <utility>
#include <vector>

namespace LayerSummary {

struct Interval {
    double From = 0;
    double To = 0;
    QString Value;
    bool HasValue = true;
};
using IntervalList = std::deque<Interval>;

struct Merged {
    double From = 0;
    double To = 0;
    QStringList Values;  // one per list, empty where the list has none
};

struct Row {
    double DepthTo = 0;
    double Thickness = 0;  // 2 decimals
    double Percent = 0;    // 4 decimals
    QStringList Values;
};

// One source record: its depth to (none when the record has no depth) and
// the text of the property field.
using SourceRecord = std::pair<std::optional<double>, QString>;

// The interval list of a source table. Records without a depth are skipped
// and the rest taken in the order of their depth to, so an unsorted table
// gives the same intervals as a sorted one; each interval starts at the
// previous depth to (0 for the first).
IntervalList Intervals(std::vector<SourceRecord> Records);

// The overlay of the lists, by depth to; two consecutive intervals whose
// values all agree become one. A depth to of 1,000,000 or more ends it.
std::vector<Merged> Merge(std::vector<IntervalList> Lists);

// The rows written for the merged intervals: thickness from the previous
// depth to, percent of the total depth (the last depth to). None when the
// total depth is not above 0.
std::vector<Row> Rows(const std::vector<Merged>& MergedIntervals);

}  // namespace LayerSummary
