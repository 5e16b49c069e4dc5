// Unit systems: named choices of display units. A unit system is only an
// identity (GUID, multilingual name, creator); which unit a field shows in
// it is said by the field's parameter views. Three systems are predefined
// and always the first three items: the database units (empty GUID), metric
// and US customary. The others are the users'; only they are stored, in
// SYSLIB + "ZAVAZEVEDEDIRIDEVA.SYS".
//
// The measurement data types, the object types and the geotechnical
// configuration keep settings per unit-system GUID; they belong to later
// subsystems and reach the unit systems through IQuarvoUnitSystemSettings,
// installed at start-up.
#pragma once

#include "core/TY_ObjectStream.h"
#include "core/TY_Quarvo.h"
#include "foundation/config/TYClass_LocalizeStrings.h"

#include <QString>

inline const QString UnitSystemsFileName = QStringLiteral("ZAVAZEVEDEDIRIDEVA.SYS");
inline const QString MetricUnitSystemGUID = QStringLiteral("{75B31B90-E720-4986-83C8-099AAD85F1A7}");
inline const QString USCustomaryUnitSystemGUID = QStringLiteral("{F412F2A9-8189-475C-A65E-4F7525829927}");

// The settings per unit-system GUID that one holder keeps (the measurement
// data types of a measurement description, object types, the geotechnical
// configuration).
class IQuarvoUnitSystemSettings {
public:
    virtual ~IQuarvoUnitSystemSettings() = default;
    // True as soon as one item has settings for the GUID.
    virtual bool HasUnitSystem(const QString& AGUID) const = 0;
    // The settings of the source GUID copied to the destination GUID in every item.
    virtual void CopyUnitSystem(const QString& ASourceGUID, const QString& ADestGUID) = 0;
    // The settings of the GUID removed from every item.
    virtual void RemoveUnitSystem(const QString& AGUID) = 0;
};

// The program's holders of unit-system settings (non-owning; null: none).
struct TQuarvoUnitSystemSettingsHolders {
    IQuarvoUnitSystemSettings* MeasurementDataTypes = nullptr;
    IQuarvoUnitSystemSettings* ObjectTypes = nullptr;
    IQuarvoUnitSystemSettings* MorvelConfig = nullptr;  // asked to copy and remove only
};
void SetQuarvoUnitSystemSettings(const TQuarvoUnitSystemSettingsHolders& Holders);
const TQuarvoUnitSystemSettingsHolders& QuarvoUnitSystemSettings();

#define TYClass_UnitSystem_ITEMS(X)                                                                          \
    X(VALUE, 1, TY_PropertyString, String, GUID, SetGUID, "")                                                \
    X(CHILD, 2, TYClass_LocalizeStrings, Name, "")                                                           \
    X(VALUE, 3, TY_PropertyString, String, CreatedBy, SetCreatedBy, "")

class TYClass_UnitSystem : public TY_Quarvo {
    QUARVO_CLASS(TYClass_UnitSystem, TY_Quarvo)
    QUARVO_ITEMS(TYClass_UnitSystem)
    // A new object gets a new GUID.
    void InitProperties() override;
    void GUID_GenerateNew() override;

    // The name in the user-interface language.
    QString CurrentName() const;
    QString GetCurrentName() const { return CurrentName(); }

    // Asks the owning collection with the system's GUID (false without one).
    bool IsPredefinedUnitSystem() const;
    // Whether a measurement data type or an object type uses the GUID; or
    // only the given holder.
    bool IsMapped() const;
    bool IsMapped(const IQuarvoUnitSystemSettings& AHolder) const;
    // The database units always; another system when it is mapped.
    bool CanSelect() const;

    // The copy a user made: every language of its name prefixed with 2362
    // "Copy of" of that language and a blank, a new GUID, and the settings of
    // the source copied to it.
    void AfterUserDuplicateCollectionItem(TY_Quarvo* ASourceClass) override;
    // CreatedBy must not be empty (7993).
    bool ClassIsValid(TY_Quarvo* AClass, TTY_ValidInfo& ValidInfo) override;

    // CurrentName, else 8621 "Unit system".
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 509; }
    QString GetGUIDPropertyText() const override { return GUID(); }
};

#define TYClass_UnitSystems_ITEMS(X) X(COLLECTION, TYClass_UnitSystem, "")

class TYClass_UnitSystems : public TY_Quarvo {
    QUARVO_CLASS(TYClass_UnitSystems, TY_Quarvo)
    QUARVO_ITEMS(TYClass_UnitSystems)
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 509; }

    TYClass_UnitSystem* System(int Index) const { return At<TYClass_UnitSystem>(Index); }
    // Database units, metric and US customary at the front, named from the
    // string resources.
    void AddPredefinedUnitSystems();
    // One of the first three items has exactly this GUID (so the empty one counts).
    bool IsPredefinedUnitSystem(const QString& AGUID) const;
    TYClass_UnitSystem* FindUnitSystem(const QString& AGUID) const;
    int GetIndex(const QString& AGUID) const;
    // Empty outside the list.
    QString GetUnitGUID(int AIndex) const;
    // Every system's name in exactly the user-interface language, with the
    // system; ACanSelectOnly changes nothing.
    void GetAsList(TQuarvoTextList& AList, bool ACanSelectOnly) const;

    // Predefined systems are not deleted; a system without GUID is not
    // duplicated; a deleted system's settings go from every holder.
    bool EnableDeleteCollectionItem(TY_Quarvo* Item) override;
    bool CanDeleteCollectionItem(TY_Quarvo* Item, QString& MessageText) override;
    bool BeforeUserDuplicateCollectionItem(TY_Quarvo* AItem) override;
    void BeforeDeleteCollectionItem(TY_Quarvo* Item, bool& ItemRemoved) override;
};

#define TYClass_UnitSystemsHolder_ITEMS(X) X(CHILD, 1, TYClass_UnitSystems, UnitSystems, "")

class TYClass_UnitSystemsHolder : public TY_Quarvo, public IQuarvoStream {
    QUARVO_CLASS(TYClass_UnitSystemsHolder, TY_Quarvo)
    QUARVO_ITEMS(TYClass_UnitSystemsHolder)
    void InitProperties() override;
    void GetStmIdf(qint16& OldStreamClassID, TSTMIdf& Idf) const override;

    TYClass_UnitSystems* GetUnitSystems() const { return UnitSystems(); }

    void InitPreDefinedUnitSystems();
    // Frees the items at 2, 1 and 0 (those there are).
    void DonePreDefinedUnitSystems();
    // The display name of the system with the GUID; empty when none.
    QString GetUnitSystemName(const QString& AUnitSystem) const;
    // Saves only the user-defined systems: the predefined ones are taken out
    // for the save and put back afterwards (also when the save fails).
    void SaveUserUnitSystems(const QString& AFileName);
    // The file (loaded first when it exists) gets a copy of every user-defined
    // system it lacks (by GUID) that the holder uses; written and true when
    // it then holds any system.
    bool ExportUsedUnitSystems(const IQuarvoUnitSystemSettings& AUsers, const QString& AFileName) const;
    // Adds a copy of every system of the source file whose GUID this holder
    // lacks; when any was added, saves the user-defined systems to the target.
    void ImportUnitSystems(const QString& ASourceFile, const QString& ATargetFile);
};

// The global unit systems: loaded from ASyslibFolder + "ZAVAZEVEDEDIRIDEVA.SYS"
// (header checked; a load error passes to the caller) when it exists, then
// the predefined systems; the current unit system is read from the registry
// value "UnitSystem" of "UserSettings\" "UnitConversion\".
TYClass_UnitSystemsHolder* CreateQuarvoUnitSystems(const QString& ASyslibFolder);
void FreeQuarvoUnitSystems();
TYClass_UnitSystemsHolder* QuarvoUnitSystems();
// The GUID of the user's current unit system; empty: database units.
QString CurrentUserUnitSystem();
void SetCurrentUserUnitSystem(const QString& AGUID);
