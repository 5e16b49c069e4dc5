/*
 * Keeps measurement units and unit systems in two collections under one configuration object and
 * finds them by GUID. Other objects can refer to unit systems by a comma-separated GUID text,
 * which the configuration turns into copies of the systems or into their names, and which it can
 * write from a collection of systems. Every such lookup goes through FindUnitSystem, so unknown
 * GUIDs drop out in the same way everywhere. Two local helpers give the classes the same clipboard
 * and collection settings.
 */
#include "geotech/model/TYClass_Morvel_Units.h"

#include "core/TY_Resources.h"
#include "foundation/helpers/Quarvo_Patterns.h"
#include "geotech/model/Quarvo_GeotechValues.h"

QUARVO_CLASS_IMPL(TYClass_Morvel_Unit)
QUARVO_CLASS_IMPL(TYClass_Morvel_Units)
QUARVO_CLASS_IMPL(TYClass_Morvel_UnitSystem)
QUARVO_CLASS_IMPL(TYClass_Morvel_UnitSystems)
QUARVO_CLASS_IMPL(TYClass_Morvel_UnitConfig)

QUARVO_ITEMS_IMPL(TYClass_Morvel_Unit)
QUARVO_ITEMS_IMPL(TYClass_Morvel_Units)
QUARVO_ITEMS_IMPL(TYClass_Morvel_UnitSystem)
QUARVO_ITEMS_IMPL(TYClass_Morvel_UnitSystems)
QUARVO_ITEMS_IMPL(TYClass_Morvel_UnitConfig)

namespace {

// None of the unit classes goes to the clipboard.
void UnitNoClipboard(TY_Quarvo::TTY_ClipboardInfo& ClipboardInfo)
{
    // Assigning a fresh object also drops whatever flags the caller had set before the call.
    ClipboardInfo = TY_Quarvo::TTY_ClipboardInfo();
}

// The collection frame of units and unit systems: every button but the
// work button, the items checked for unique names, no minimum.
void UnitCollectionOptions(TCollectionOptions& Options)
{
    Options.CollectionFrameOption = TCollectionFrameOptions(tcfb_allbuttons) | tcfb_hideworkbutton;
    Options.MinItemCount = 0;
    // The value is an item number: item 2 is LongName in a unit and Name in a unit system, so one
    // setting serves both collections. Renumbering those items in the header would move the check
    // to another property.
    Options.CheckUniqueProperty = 2;
}

}  // namespace

// ---- Units -----------------------------------------------------------------------------------

void TYClass_Morvel_Unit::InitProperties()
{
    inherited::InitProperties();
    // The GUID is drawn only if item 1 was just created. References to a unit are kept by GUID, so
    // redrawing an existing one would cut them off.
    if (InitItems(QItems).Created(1)) SetGUID(CreateGUIDString());
}

QString TYClass_Morvel_Unit::GetUserClassName() const
{
    const QString name = LongName().isEmpty() ? GetResString(3469) : LongName();
    if (ShortName().isEmpty()) return name + QStringLiteral(" [???]");
    return name + QStringLiteral(" [") + ShortName() + QLatin1Char(']');
}

void TYClass_Morvel_Unit::GetClipboardInfo(const TY_ClassInfo* ClipboardClass,
                                           TTY_ClipboardInfo& ClipboardInfo)
{
    Q_UNUSED(ClipboardClass);
    UnitNoClipboard(ClipboardInfo);
}

void TYClass_Morvel_Units::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

QString TYClass_Morvel_Units::GetUserClassName() const
{
    return GetResString(4583);
}

void TYClass_Morvel_Units::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    // Called after the inherited method so that the three values set here are the ones that
    // remain.
    UnitCollectionOptions(CollectionOptions);
}

void TYClass_Morvel_Units::GetClipboardInfo(const TY_ClassInfo* ClipboardClass,
                                            TTY_ClipboardInfo& ClipboardInfo)
{
    Q_UNUSED(ClipboardClass);
    UnitNoClipboard(ClipboardInfo);
}

// Returns the stored unit itself, not a copy, so changes made through the pointer change the
// configuration. SameMorvelGUID accepts a GUID in another letter case, which a plain string
// comparison would miss.
TYClass_Morvel_Unit* TYClass_Morvel_Units::FindUnit(const QString& UnitGUID) const
{
    // An empty GUID means no unit is chosen, and must not be matched with a unit whose own GUID is
    // empty.
    if (UnitGUID.isEmpty()) return nullptr;
    for (TY_Object* item : Items())
        if (auto* unit = QuarvoCast<TYClass_Morvel_Unit>(item);
            unit && SameMorvelGUID(unit->GUID(), UnitGUID))
            return unit;
    return nullptr;
}

// An empty result has two possible causes: no unit has that GUID, or the unit has no ShortName.
// Callers that need to tell them apart must use FindUnit.
QString TYClass_Morvel_Units::GetUnitSymbol(const QString& UnitGUID) const
{
    const TYClass_Morvel_Unit* unit = FindUnit(UnitGUID);
    return unit ? unit->ShortName() : QString();
}

// ---- Unit systems --------------------------------------------------------------------------------

void TYClass_Morvel_UnitSystem::InitProperties()
{
    inherited::InitProperties();
    if (InitItems(QItems).Created(1)) SetGUID(CreateGUIDString());
}

QString TYClass_Morvel_UnitSystem::GetUserClassName() const
{
    return Name().isEmpty() ? GetResString(3469) : Name();
}

void TYClass_Morvel_UnitSystem::GetClipboardInfo(const TY_ClassInfo* ClipboardClass,
                                                 TTY_ClipboardInfo& ClipboardInfo)
{
    Q_UNUSED(ClipboardClass);
    UnitNoClipboard(ClipboardInfo);
}

// A new kind of object needs its own case here as well as an enum value and a flag item; until
// then its code falls to the default and no system is offered for it.
bool TYClass_Morvel_UnitSystem::IsValidFor(int ValidFor) const
{
    switch (ValidFor) {
    case muvf_Groundmass: return ValidForGroundmass();
    case muvf_Foundation: return ValidForFoundation();
    case muvf_Analysis: return ValidForAnalysis();
    default: return false;
    }
}

void TYClass_Morvel_UnitSystems::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

QString TYClass_Morvel_UnitSystems::GetUserClassName() const
{
    return GetResString(4587);
}

void TYClass_Morvel_UnitSystems::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    UnitCollectionOptions(CollectionOptions);
}

void TYClass_Morvel_UnitSystems::GetClipboardInfo(const TY_ClassInfo* ClipboardClass,
                                                  TTY_ClipboardInfo& ClipboardInfo)
{
    Q_UNUSED(ClipboardClass);
    UnitNoClipboard(ClipboardInfo);
}

TYClass_Morvel_UnitSystem* TYClass_Morvel_UnitSystems::FindUnitSystem(const QString& UnitSystemGUID) const
{
    if (UnitSystemGUID.isEmpty()) return nullptr;
    for (TY_Object* item : Items())
        if (auto* system = QuarvoCast<TYClass_Morvel_UnitSystem>(item);
            system && SameMorvelGUID(system->GUID(), UnitSystemGUID))
            return system;
    return nullptr;
}

// The entries point to the systems in this collection, so they must not be used after a system is
// removed. What List already holds stays in front.
void TYClass_Morvel_UnitSystems::GetValidUnitSystems(TQuarvoTextList& List, int ValidFor) const
{
    // Built apart and appended at once: the list is one batch for the pick
    // list it fills.
    TQuarvoTextList found;
    for (TY_Object* item : Items())
        if (auto* system = QuarvoCast<TYClass_Morvel_UnitSystem>(item);
            system && system->IsValidFor(ValidFor))
            found.append({system->GetUserClassName(), system});
    List.append(found);
}

// ---- Unit configuration --------------------------------------------------------------------------

void TYClass_Morvel_UnitConfig::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

QString TYClass_Morvel_UnitConfig::GetUserClassName() const
{
    return GetResString(4584);
}

void TYClass_Morvel_UnitConfig::GetClipboardInfo(const TY_ClassInfo* ClipboardClass,
                                                 TTY_ClipboardInfo& ClipboardInfo)
{
    Q_UNUSED(ClipboardClass);
    UnitNoClipboard(ClipboardInfo);
}

// Copies are handed out so that the receiver can change or drop its systems without touching the
// configuration. They follow the collection order, and a null Items is ignored.
void TYClass_Morvel_UnitConfig::GetMorvelUnitSystems(TY_Quarvo* Items) const
{
    if (!Items) return;
    for (TY_Object* item : MorvelUnitSystems()->Items())
        if (auto* system = QuarvoCast<TYClass_Morvel_UnitSystem>(item))
            Items->AddClassCopyToCollection(system);
}

void TYClass_Morvel_UnitConfig::GetMorvelUnitSystems(const QString& UnitSystemGUIDs, TY_Quarvo* Items) const
{
    if (!Items) return;
    // The outer loop runs over the text and not over the collection, which is what makes the
    // result follow the order of the GUIDs.
    for (const QString& guid : MorvelListParts(UnitSystemGUIDs))
        if (const TYClass_Morvel_UnitSystem* system = MorvelUnitSystems()->FindUnitSystem(guid))
            Items->AddClassCopyToCollection(system);
}

// Uses Name and not GetUserClassName, so a system without a name adds an empty part instead of the
// "not defined" text. GUIDs without a system add nothing, so the result may have fewer parts than
// the input.
QString TYClass_Morvel_UnitConfig::GetMorvelUnitSystemsNames(const QString& UnitSystemGUIDs) const
{
    QStringList names;
    for (const QString& guid : MorvelListParts(UnitSystemGUIDs))
        if (const TYClass_Morvel_UnitSystem* system = MorvelUnitSystems()->FindUnitSystem(guid))
            names.append(system->Name());
    return names.join(QLatin1Char(','));
}

// The reverse of the GUID list overload of GetMorvelUnitSystems: its text can be passed back there
// to get the same systems, as long as they are still in the configuration. A null or empty
// collection gives an empty text, and items of another class are skipped.
QString TYClass_Morvel_UnitConfig::GetMorvelUnitSystemsGUIDs(const TY_Quarvo* Items)
{
    QStringList guids;
    if (Items)
        for (TY_Object* item : Items->Items())
            if (auto* system = QuarvoCast<TYClass_Morvel_UnitSystem>(item)) guids.append(system->GUID());
    return guids.join(QLatin1Char(','));
}
