// Message IDs that the code hands on as numbers (in error records, result
// codes) instead of passing them to a lookup at once. Written as a call of
// QuarvoMessageIDs, so that the check of the message texts sees them as it
// sees the literal IDs of the lookups.
#pragma once

#include <QtGlobal>
#include <array>

template <typename... T>
constexpr std::array<quint32, sizeof...(T)> QuarvoMessageIDs(T... IDs)
{
    return {quint32(IDs)...};
}
