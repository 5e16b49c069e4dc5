// The geotechnical configuration's own small unit model: measurement units
// (a name and an abbreviation each) and unit systems, each valid for ground
// masses, foundations and/or analysis executions. No conversion lives here:
// a numeric input property has one numeric definition per unit, with its
// own ranges and defaults, and names by GUID the unit systems it applies in.
#pragma once

#include "core/TY_Quarvo.h"

#include <QString>

class TYClass_Morvel_UnitSystems;

// The kinds of object a unit system is offered for (GetValidUnitSystems).
enum TMorvelUnitSystemValidFor : int {
    muvf_Groundmass = 1,
    muvf_Foundation = 2,
    muvf_Analysis = 3,
};

#define TYClass_Morvel_Unit_ITEMS(X)                                                                         \
    X(VALUE, 1, TY_PropertyString, String, GUID, SetGUID, "GUID")                                            \
    X(VALUE, 2, TY_PropertyString, String, LongName, SetLongName, "LongName")                                \
    X(VALUE, 3, TY_PropertyString, String, ShortName, SetShortName, "ShortName")

class TYClass_Morvel_Unit : public TY_Quarvo {
    QUARVO_CLASS(TYClass_Morvel_Unit, TY_Quarvo)
    QUARVO_ITEMS(TYClass_Morvel_Unit)
    // A new unit gets a GUID of its own; a loaded or copied one keeps its.
    void InitProperties() override;
    // LongName (3469 "not defined" when empty), then " [" ShortName "]", or
    // " [???]" without a short name.
    QString GetUserClassName() const override;
    QString GetGUIDPropertyText() const override { return GUID(); }
    void GetClipboardInfo(const TY_ClassInfo* ClipboardClass, TTY_ClipboardInfo& ClipboardInfo) override;
};

#define TYClass_Morvel_Units_ITEMS(X) X(COLLECTION, TYClass_Morvel_Unit, "Unit")

class TYClass_Morvel_Units : public TY_Quarvo {
    QUARVO_CLASS(TYClass_Morvel_Units, TY_Quarvo)
    QUARVO_ITEMS(TYClass_Morvel_Units)
    void InitProperties() override;
    // 4583 "Measurement units".
    QString GetUserClassName() const override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    void GetClipboardInfo(const TY_ClassInfo* ClipboardClass, TTY_ClipboardInfo& ClipboardInfo) override;

    TYClass_Morvel_Unit* UnitAt(int Index) const { return CollectionItemClass<TYClass_Morvel_Unit>(Index); }
    TYClass_Morvel_Unit* AddUnit() { return AddClassToCollection<TYClass_Morvel_Unit>(); }
    // The first unit with that GUID, or null.
    TYClass_Morvel_Unit* FindUnit(const QString& UnitGUID) const;
    // The ShortName of that unit; empty when there is none.
    QString GetUnitSymbol(const QString& UnitGUID) const;
};

#define TYClass_Morvel_UnitSystem_ITEMS(X)                                                                   \
    X(VALUE, 1, TY_PropertyString, String, GUID, SetGUID, "GUID")                                            \
    X(VALUE, 2, TY_PropertyString, String, Name, SetName, "Name")                                            \
    X(VALUE, 3, TY_PropertyString, String, Comment, SetComment, "Comment")                                   \
    X(VALUE, 4, TY_PropertyByte, Boolean, ValidForGroundmass, SetValidForGroundmass, "ValidForGroundmass")   \
    X(VALUE, 5, TY_PropertyByte, Boolean, ValidForFoundation, SetValidForFoundation, "ValidForFoundation")   \
    X(VALUE, 6, TY_PropertyByte, Boolean, ValidForAnalysis, SetValidForAnalysis, "ValidForAnalysis")

class TYClass_Morvel_UnitSystem : public TY_Quarvo {
    QUARVO_CLASS(TYClass_Morvel_UnitSystem, TY_Quarvo)
    QUARVO_ITEMS(TYClass_Morvel_UnitSystem)
    // A new unit system gets a GUID of its own and is valid for nothing.
    void InitProperties() override;
    // Name, or 3469 "not defined".
    QString GetUserClassName() const override;
    QString GetGUIDPropertyText() const override { return GUID(); }
    void GetClipboardInfo(const TY_ClassInfo* ClipboardClass, TTY_ClipboardInfo& ClipboardInfo) override;

    // Whether the system is offered for that kind of object (codes 1 to 3;
    // any other code: no).
    bool IsValidFor(int ValidFor) const;
};

#define TYClass_Morvel_UnitSystems_ITEMS(X) X(COLLECTION, TYClass_Morvel_UnitSystem, "UnitSystem")

class TYClass_Morvel_UnitSystems : public TY_Quarvo {
    QUARVO_CLASS(TYClass_Morvel_UnitSystems, TY_Quarvo)
    QUARVO_ITEMS(TYClass_Morvel_UnitSystems)
    void InitProperties() override;
    // 4587 "Measurement unit systems".
    QString GetUserClassName() const override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    void GetClipboardInfo(const TY_ClassInfo* ClipboardClass, TTY_ClipboardInfo& ClipboardInfo) override;

    TYClass_Morvel_UnitSystem* UnitSystemAt(int Index) const
    {
        return CollectionItemClass<TYClass_Morvel_UnitSystem>(Index);
    }
    TYClass_Morvel_UnitSystem* AddUnitSystem() { return AddClassToCollection<TYClass_Morvel_UnitSystem>(); }
    // The first unit system with that GUID, or null.
    TYClass_Morvel_UnitSystem* FindUnitSystem(const QString& UnitSystemGUID) const;
    // Appends the user name and object of every unit system valid for the
    // kind of object (TMorvelUnitSystemValidFor), in collection order; any
    // other code adds nothing.
    void GetValidUnitSystems(TQuarvoTextList& List, int ValidFor) const;
};

#define TYClass_Morvel_UnitConfig_ITEMS(X)                                                                   \
    X(CHILD_AT, 1, TYClass_Morvel_Units, 1, MorvelUnits, "MorvelUnits")                                      \
    X(CHILD_AT, 2, TYClass_Morvel_UnitSystems, 2, MorvelUnitSystems, "MorvelUnitSystems")

class TYClass_Morvel_UnitConfig : public TY_Quarvo {
    QUARVO_CLASS(TYClass_Morvel_UnitConfig, TY_Quarvo)
    QUARVO_ITEMS(TYClass_Morvel_UnitConfig)
    void InitProperties() override;
    // 4584 "Configuration of measurement units".
    QString GetUserClassName() const override;
    bool GetTreeViewUI_NodeHasChildren() const override { return true; }
    void GetClipboardInfo(const TY_ClassInfo* ClipboardClass, TTY_ClipboardInfo& ClipboardInfo) override;

    // Appends copies (with their GUIDs) of all unit systems to Items.
    void GetMorvelUnitSystems(TY_Quarvo* Items) const;
    // Appends a copy of each unit system named by the ","-separated GUIDs,
    // in the order of the text; blank parts and GUIDs without a system are
    // skipped.
    void GetMorvelUnitSystems(const QString& UnitSystemGUIDs, TY_Quarvo* Items) const;
    // The Names of the systems of such a GUID list, joined by ",".
    QString GetMorvelUnitSystemsNames(const QString& UnitSystemGUIDs) const;
    // The GUIDs of a collection of unit systems, joined by ",".
    static QString GetMorvelUnitSystemsGUIDs(const TY_Quarvo* Items);
};
