// What the input properties and their values ask of the geotechnical
// configuration: the unit of a GUID, the position of an input property in the
// configuration, whether an object lies inside the configuration, and the
// configuration's input properties. The configuration installs itself as
// the lookup once it is loaded; until then (and in a test that installs
// none) nothing is found: no unit, position 0, nothing inside.
//
// An object of the input-property model asks the installed lookup, never a
// global configuration of its own, so that a test puts a configuration of
// its own in place with TQuarvoInstaller.
#pragma once

#include <QString>

class TY_Quarvo;
class TYClass_InputProperties;
class TYClass_Morvel_Unit;
class TYClass_Morvel_UnitConfig;

class IQuarvoMorvelConfigLookup {
public:
    virtual ~IQuarvoMorvelConfigLookup() = default;
    // The unit of the configuration's unit list with that GUID, or null.
    virtual const TYClass_Morvel_Unit* FindMorvelUnit(const QString& UnitGUID) const = 0;
    // The 1-based position of the input property in the configuration, 0
    // when the configuration has none with that GUID.
    virtual qint32 InputPropertySortID(const QString& PropertyGUID) const = 0;
    // Whether Object is the configuration or lies below it.
    virtual bool IsInsideConfiguration(const TY_Quarvo* Object) const = 0;
    // The configuration's input properties, or null.
    virtual const TYClass_InputProperties* ConfigInputProperties() const = 0;
};

// The installed lookup, or null (not owned).
const IQuarvoMorvelConfigLookup* QuarvoMorvelConfigLookup();
void SetQuarvoMorvelConfigLookup(const IQuarvoMorvelConfigLookup* Lookup);

// The questions answered through the installed lookup, with the neutral
// answers when none is installed.
const TYClass_Morvel_Unit* FindInstalledMorvelUnit(const QString& UnitGUID);
bool IsInsideMorvelConfiguration(const TY_Quarvo* Object);
const TYClass_InputProperties* InstalledMorvelInputProperties();

// The lookup over a configuration held elsewhere: its root object, its unit
// configuration and its input properties (none owned; each may be null).
// The configuration of a later library answers the same questions for
// itself; tests and the layer queries' own definitions use this one.
class TQuarvoMorvelConfigLookup : public IQuarvoMorvelConfigLookup {
public:
    TQuarvoMorvelConfigLookup(const TY_Quarvo* Root, const TYClass_Morvel_UnitConfig* UnitConfig,
                              const TYClass_InputProperties* InputProperties)
        : FRoot(Root), FUnitConfig(UnitConfig), FInputProperties(InputProperties)
    {
    }
    const TYClass_Morvel_Unit* FindMorvelUnit(const QString& UnitGUID) const override;
    qint32 InputPropertySortID(const QString& PropertyGUID) const override;
    bool IsInsideConfiguration(const TY_Quarvo* Object) const override;
    const TYClass_InputProperties* ConfigInputProperties() const override { return FInputProperties; }

private:
    const TY_Quarvo* FRoot;
    const TYClass_Morvel_UnitConfig* FUnitConfig;
    const TYClass_InputProperties* FInputProperties;
};
