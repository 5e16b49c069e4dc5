/*
 * Turns the layer tables of an object into the rows of one combined table in three steps that
 * share no state. Intervals makes adjoining intervals from the records of one table, Merge
 * overlays the lists by repeatedly taking the interval that ends first, and Rows derives thickness
 * and percent. Rows relies on the order Merge returns, with the deepest interval last.
 */
#include "ui/queries/methods/LayerSummary.h"

#include "foundation/helpers/Quarvo_Numbers.h"

#include <algorithm>
#include <cmath>

namespace {

double Round(double Value, int Decimals)
{
    const double f = std::pow(10.0, Decimals);
    return std::round(Value * f) / f;
}

}  // namespace

LayerSummary::IntervalList LayerSummary::Intervals(std::vector<SourceRecord> Records)
{
    std::erase_if(Records, [](const SourceRecord& R) { return !R.first; });
    // Stable, so records with an equal depth keep their table order; the later one becomes an
    // interval of zero length.
    std::stable_sort(Records.begin(), Records.end(),
                     [](const SourceRecord& A, const SourceRecord& B) { return *A.first < *B.first; });
    IntervalList list;
    double from = 0;
    for (const SourceRecord& r : Records) {
        const double to = Round(*r.first, 2);
        list.push_back({Round(from, 2), to, r.second, true});
        from = to;
    }
    return list;
}

std::vector<LayerSummary::Merged> LayerSummary::Merge(std::vector<IntervalList> Lists)
{
    std::vector<Merged> merged;
    const auto any = [&] {
        return std::any_of(Lists.begin(), Lists.end(), [](const IntervalList& L) { return !L.empty(); });
    };
    if (!any()) return merged;
    double smallest = 1000000;
    for (const IntervalList& l : Lists)
        if (!l.empty()) smallest = std::min(smallest, l.front().From);
    // Lists that begin deeper are filled up with an empty interval, so all start at the same
    // depth: next to a list from 0, one from 1 gets 0 to 1 without a value.
    for (IntervalList& l : Lists)
        if (!l.empty() && l.front().From > smallest)
            l.push_front({smallest, l.front().From, QString(), false});
    const int columns = int(Lists.size());
    while (any()) {
        int picked = -1;
        double best = 1000000;
        for (int i = 0; i < columns; ++i)
            if (!Lists[i].empty() && Lists[i].front().To < best) {
                best = Lists[i].front().To;
                picked = i;
            }
        // Nothing is picked when only depths of 1,000,000 or more are left, as best starts there
        // and the comparison is strict. Without this exit, Lists would be indexed with -1.
        if (picked < 0) break;
        const Interval p = Lists[picked].front();
        Merged m{p.From, p.To, QStringList()};
        for (int i = 0; i < columns; ++i)
            m.Values << QString();
        m.Values[picked] = p.Value;
        for (int i = 0; i < columns; ++i) {
            if (i == picked || Lists[i].empty()) continue;
            Interval& o = Lists[i].front();
            const double low = std::max(o.From, p.From);
            const double high = std::min(o.To, p.To);
            // A common part of positive length; a zero-length interval never overlaps.
            if (high > low && !SameFloatValue(high, low)) m.Values[i] = o.Value;
            // The rest of a longer interval stays for the next round; one ending at the same depth
            // is used up with the picked one, so a shared boundary gives one row.
            if (!SameFloatValue(o.To, p.To))
                o.From = p.To;
            else
                Lists[i].pop_front();
        }
        Lists[picked].pop_front();
        merged.push_back(std::move(m));
        // The upper interval goes and the deeper stays. Rows reads only To, so the thickness still
        // spans both.
        if (merged.size() >= 2 && merged[merged.size() - 1].Values == merged[merged.size() - 2].Values)
            merged.erase(merged.end() - 2);
    }
    std::stable_sort(merged.begin(), merged.end(),
                     [](const Merged& A, const Merged& B) { return A.To < B.To; });
    return merged;
}

std::vector<LayerSummary::Row> LayerSummary::Rows(const std::vector<Merged>& MergedIntervals)
{
    std::vector<Row> rows;
    const double total = MergedIntervals.empty() ? 0 : MergedIntervals.back().To;
    // Also keeps the division below from a total of 0.
    if (!(total > 0)) return rows;
    double previous = 0;
    for (const Merged& m : MergedIntervals) {
        Row r;
        r.DepthTo = m.To;
        r.Thickness = Round(m.To - previous, 2);
        r.Percent = Round(r.Thickness / total * 100, 4);
        r.Values = m.Values;
        previous = m.To;
        rows.push_back(std::move(r));
    }
    return rows;
}
