// While a scope of an object is alive, its macro translations read the
// object's elevation (the general-data field "ZCOORDB", the reference of
// absolute depths and heights in the texts) once, at the first text that
// needs it, instead of at every text: for a run of texts of one object, such
// as the texts of a layer column, between which nothing writes the object's
// general data. Scopes nest; each belongs to the thread that made it.
#pragma once

#include <optional>

class TYClass_QuarvoObject;

class TQuarvoTranslateElevationScope {
public:
    explicit TQuarvoTranslateElevationScope(const TYClass_QuarvoObject& Object)
        : FObject(&Object), FOuter(Innermost())
    {
        Innermost() = this;
    }
    ~TQuarvoTranslateElevationScope() { Innermost() = FOuter; }
    TQuarvoTranslateElevationScope(const TQuarvoTranslateElevationScope&) = delete;
    TQuarvoTranslateElevationScope& operator=(const TQuarvoTranslateElevationScope&) = delete;

    // The innermost scope of that object on this thread, or null.
    static TQuarvoTranslateElevationScope* Find(const TYClass_QuarvoObject& Object)
    {
        for (TQuarvoTranslateElevationScope* s = Innermost(); s; s = s->FOuter)
            if (s->FObject == &Object) return s;
        return nullptr;
    }

    // Set by the first translation in the scope that reads it.
    std::optional<double> Elevation;

private:
    static TQuarvoTranslateElevationScope*& Innermost()
    {
        static thread_local TQuarvoTranslateElevationScope* innermost = nullptr;
        return innermost;
    }
    const TYClass_QuarvoObject* FObject;
    TQuarvoTranslateElevationScope* FOuter;
};
