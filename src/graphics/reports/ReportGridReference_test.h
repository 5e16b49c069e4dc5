// The steps of the report grid's cleaning written plainly over rows of
// texts, each line erased on its own: what the grid's one-pass compaction
// must equal (the grid's own tests and the demo's).
#pragma once

#include <QString>

#include <vector>

namespace ReportGridReference {

using Rows = std::vector<std::vector<QString>>;

inline bool EmptyFrom(const std::vector<QString>& ARow, size_t AFirst)
{
    for (size_t c = AFirst; c < ARow.size(); ++c)
        if (!ARow[c].trimmed().isEmpty()) return false;
    return true;
}

// Empty lines from AFirst on, lines equal to the line before, repeated
// entries of the marked columns, lines empty everywhere, empty lines again.
inline void ReferenceClean(Rows& ARows, const std::vector<bool>& ADuplicateEntries, size_t AFirst)
{
    auto dropEmpty = [&](size_t AFrom) {
        for (size_t r = 0; r < ARows.size();)
            if (EmptyFrom(ARows[r], AFrom))
                ARows.erase(ARows.begin() + long(r));
            else
                ++r;
    };
    dropEmpty(AFirst);
    for (size_t r = 1; r < ARows.size();)
        if (ARows[r] == ARows[r - 1])
            ARows.erase(ARows.begin() + long(r));
        else
            ++r;
    for (size_t c = 0; c < ADuplicateEntries.size(); ++c) {
        if (!ADuplicateEntries[c] || ARows.size() < 2) continue;
        QString base = ARows[0][c];
        for (size_t r = 1; r < ARows.size(); ++r)
            if (ARows[r][c] == base)
                ARows[r][c].clear();
            else
                base = ARows[r][c];
    }
    dropEmpty(0);
    dropEmpty(AFirst);
}

}  // namespace ReportGridReference
