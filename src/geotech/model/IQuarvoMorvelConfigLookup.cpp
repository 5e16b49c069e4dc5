/*
 * Holds one process-wide pointer to the installed lookup and answers the free functions through
 * it, with null or false when there is none. TQuarvoMorvelConfigLookup answers from borrowed
 * pointers, testing each before use.
 */
#include "geotech/model/IQuarvoMorvelConfigLookup.h"

#include "geotech/model/TYClass_InputProperty.h"
#include "geotech/model/TYClass_Morvel_Units.h"

#include <atomic>

namespace {

// The atomic covers the pointer, not the object behind it: a lookup has to stay alive for as long
// as it is installed.
std::atomic<const IQuarvoMorvelConfigLookup*> gLookup{nullptr};

}  // namespace

const IQuarvoMorvelConfigLookup* QuarvoMorvelConfigLookup()
{
    return gLookup.load();
}

void SetQuarvoMorvelConfigLookup(const IQuarvoMorvelConfigLookup* Lookup)
{
    gLookup.store(Lookup);
}

const TYClass_Morvel_Unit* FindInstalledMorvelUnit(const QString& UnitGUID)
{
    // Read once into a local, so the null test and the call use the same lookup even if another is
    // installed in between.
    const IQuarvoMorvelConfigLookup* lookup = QuarvoMorvelConfigLookup();
    return lookup && !UnitGUID.isEmpty() ? lookup->FindMorvelUnit(UnitGUID) : nullptr;
}

bool IsInsideMorvelConfiguration(const TY_Quarvo* Object)
{
    const IQuarvoMorvelConfigLookup* lookup = QuarvoMorvelConfigLookup();
    return lookup && Object && lookup->IsInsideConfiguration(Object);
}

const TYClass_InputProperties* InstalledMorvelInputProperties()
{
    const IQuarvoMorvelConfigLookup* lookup = QuarvoMorvelConfigLookup();
    return lookup ? lookup->ConfigInputProperties() : nullptr;
}

const TYClass_Morvel_Unit* TQuarvoMorvelConfigLookup::FindMorvelUnit(const QString& UnitGUID) const
{
    return FUnitConfig ? FUnitConfig->MorvelUnits()->FindUnit(UnitGUID) : nullptr;
}

qint32 TQuarvoMorvelConfigLookup::InputPropertySortID(const QString& PropertyGUID) const
{
    return FInputProperties ? FInputProperties->PropertyPosition(PropertyGUID) : 0;
}

bool TQuarvoMorvelConfigLookup::IsInsideConfiguration(const TY_Quarvo* Object) const
{
    if (!FRoot) return false;
    // The walk starts at Object itself, so the root counts as inside. A null Object skips the loop
    // and gives false.
    for (const TY_Quarvo* o = Object; o; o = o->ParentQuarvo)
        if (o == FRoot) return true;
    return false;
}
