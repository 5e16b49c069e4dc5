/*
 * Measures the stored undo states and drops the oldest until count and memory fit, moving ActStep
 * along with them.
 */
#include "graphics/document/TYLO_BackSteps.h"

qint64 TYLO_BackSteps::Memory(bool WithLast) const
{
    qint64 sum = 0;
    const qint32 n = WithLast ? Count() : Count() - 1;
    for (qint32 i = 0; i < n; ++i)
        sum += TheSteps[size_t(i)].TheStream.size();
    return sum;
}

// With 5 steps, ActStep 5, MaxStates 4 and WithLast, the limit is 3: two go and ActStep becomes 3.
void TYLO_BackSteps::Freeze(bool WithLast, qint32 MaxStates, qint64 MemoryLimit, qint64 ExtraBytes)
{
    // The list keeps MaxStates states, the current one included.
    const qint32 limit = WithLast ? MaxStates - 1 : MaxStates;
    auto dropOldest = [this] {
        TheSteps.pop_front();
        --ActStep;
    };
    while (!TheSteps.empty() && Count() > limit)
        dropOldest();
    while (!TheSteps.empty() && Memory(true) + ExtraBytes > MemoryLimit)
        dropOldest();
    if (ActStep < 1) ActStep = 1;
}
