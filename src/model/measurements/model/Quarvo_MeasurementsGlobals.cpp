// The system description: created, loaded and repaired at start-up.
#include "foundation/units/TYClass_UnitSystem.h"
#include "model/dictionaries/TYClass_DictionaryRegistration.h"
#include "model/measurements/model/TYClass_MeasurementDataTypes.h"
#include "model/measurements/model/TYClass_MeasurementDescription.h"

namespace {
QuarvoPtr<TYClass_MeasurementDescription>& SystemMeasurementDescription()
{
    static QuarvoPtr<TYClass_MeasurementDescription> description;
    return description;
}
}  // namespace

TYClass_MeasurementDescription* QuarvoMeasurementDescription()
{
    return SystemMeasurementDescription().get();
}

TYClass_MeasurementDescription* CreateQuarvoMeasurementDescription(const QString& ASyslibFolder)
{
    QuarvoPtr<TYClass_MeasurementDescription> d = TY_Quarvo::CreateGlobal<TYClass_MeasurementDescription>();
    d->DESCRIPTION_LoadFromFolder(ASyslibFolder);
    // The repairs in this order: groups named by their fields, the IDs
    // renumbered, the dynamic units moved into the unit systems.
    d->FIXInvalidFieldDefGroup();
    d->COMPLEX_PARAMID_RepairAll();
    d->DATATYPE_COMPLEX_ConvertDynamicUnitToUCSSystem();
    FreeQuarvoMeasurementDescription();
    SystemMeasurementDescription() = std::move(d);
    TQuarvoUnitSystemSettingsHolders holders = QuarvoUnitSystemSettings();
    holders.MeasurementDataTypes = SystemMeasurementDescription()->DataTypes();
    SetQuarvoUnitSystemSettings(holders);
    // The dictionary registration asks before it removes a dictionary; the
    // answer is the description of the moment (none: in use).
    if (TYClass_DictionaryRegistration* registration = QuarvoGlobalDictionaryRegistration())
        registration->OnGLOBAL_MeasurementDescription_DictionaryUsed =
            [](const TYClass_DictionaryRegistrationItem& AItem) {
                const TYClass_MeasurementDescription* d = QuarvoMeasurementDescription();
                return !d || d->GLOBAL_Event_DictionaryUsed(AItem);
            };
    return SystemMeasurementDescription().get();
}

void FreeQuarvoMeasurementDescription()
{
    if (!SystemMeasurementDescription()) return;
    TQuarvoUnitSystemSettingsHolders holders = QuarvoUnitSystemSettings();
    if (holders.MeasurementDataTypes == SystemMeasurementDescription()->DataTypes()) {
        holders.MeasurementDataTypes = nullptr;
        SetQuarvoUnitSystemSettings(holders);
    }
    SystemMeasurementDescription().reset();
}
