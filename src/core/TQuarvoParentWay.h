// The first object on a way up the parents that implements the interface I,
// as TY_Quarvo::ParentSupports finds it, kept with the way it took: each
// object passed and its type. A cross cast costs far more than reading a
// type, and its result depends only on the object and its type, so the kept
// answer is given again while every step of the way is still the same object
// of the same type (a parent changed, or an object being freed, whose type
// changes as its destructors run, makes the way walked again). A way that
// found nothing up to the root is kept as well, while its last step still
// has no parent (the elements of a page without groups ask for their group
// at every drawing); one longer than kMostSteps is walked every time.
#pragma once

#include "core/TY_Quarvo.h"

#include <array>
#include <typeinfo>

template <class I>
class TQuarvoParentWay {
public:
    // From itself counts only with WithFrom.
    I* Find(const TY_Quarvo* From, bool WithFrom) const
    {
        const TY_Quarvo* first = !From ? nullptr : WithFrom ? From : From->ParentQuarvo;
        if (FKept && FFrom == From && FWithFrom == WithFrom && StillHolds(first)) return FFound;
        FKept = false;
        FFound = nullptr;
        FFrom = From;
        FWithFrom = WithFrom;
        FCount = 0;
        int count = 0;
        for (const TY_Quarvo* p = first; p; p = p->ParentQuarvo, ++count) {
            if (count < kMostSteps) {
                FSteps[size_t(count)] = p;
                FTypes[size_t(count)] = &typeid(*p);
            }
            if (auto* found = dynamic_cast<I*>(const_cast<TY_Quarvo*>(p))) {
                if (count < kMostSteps) {
                    FCount = count + 1;
                    FFound = found;
                    FKept = true;
                    FToRoot = false;
                }
                return found;
            }
        }
        if (count <= kMostSteps) {
            FCount = count;
            FKept = true;
            FToRoot = true;
        }
        return nullptr;
    }

private:
    static constexpr int kMostSteps = 6;

    bool StillHolds(const TY_Quarvo* First) const
    {
        const TY_Quarvo* p = First;
        for (int i = 0; i < FCount; ++i) {
            if (p != FSteps[size_t(i)] || &typeid(*p) != FTypes[size_t(i)]) return false;
            if (i + 1 < FCount) p = p->ParentQuarvo;
        }
        // A way that found nothing still ends at the root.
        if (FToRoot) return FCount == 0 ? First == nullptr : p->ParentQuarvo == nullptr;
        return true;
    }

    mutable const TY_Quarvo* FFrom = nullptr;
    mutable bool FWithFrom = false;
    mutable bool FKept = false;
    mutable bool FToRoot = false;
    mutable int FCount = 0;
    mutable I* FFound = nullptr;
    mutable std::array<const TY_Quarvo*, kMostSteps> FSteps{};
    mutable std::array<const std::type_info*, kMostSteps> FTypes{};
};
