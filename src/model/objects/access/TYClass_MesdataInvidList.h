// The measurement-data cache of a graphic frame: the measurement data of the
// measuring points, samples and filters its elements draw, loaded per data
// type and kept by inventory ID (INVID) until it is unloaded. Every group
// and object frame holds one; the elements reach it through their frame.
//
// One query per project and data type reads the records of all INVIDs of
// that project that do not have the data type yet; a pair once loaded is
// never read again until UnloadData. Values changed in the database after
// loading are seen only after UnloadData.
#pragma once

#include "core/TY_Quarvo.h"

#include <QString>
#include <QStringList>
#include <unordered_map>

class TYClass_DBData_Measurements;
class TYClass_MeasurementDescription;

enum TInvIDList_LoadOption : quint8 {
    ivllo_LoadComplexSubDatTypes = 0,
    ivllo_WithoutTableStructures = 1,
};
using TInvIDList_LoadOptions = quint8;
constexpr TInvIDList_LoadOptions InvIDListLoadOption(TInvIDList_LoadOption AOption)
{
    return TInvIDList_LoadOptions(1u << AOption);
}
constexpr bool HasInvIDListLoadOption(TInvIDList_LoadOptions AOptions, TInvIDList_LoadOption AOption)
{
    return (AOptions & InvIDListLoadOption(AOption)) != 0;
}

// How records of a complex data type are linked to their master records.
enum TIDO_LinkType : quint8 { tidolt_smpname = 0, tidolt_smpdate = 1 };

class TYClass_MesdataInvidList : public TY_Quarvo {
    QUARVO_CLASS(TYClass_MesdataInvidList, TY_Quarvo)
    void InitRuntime() override;
    void DoneRuntime() override;

    // The run-time copy of a database's measurement description, prepared
    // for the unit system of the last InitalizeMeasurementDescription.
    const TYClass_MeasurementDescription* MesDescription() const { return FMesDescription.get(); }

    // Replaces the copy with ADescription, every parameter structure
    // prepared for display in AUnitSystem.
    void InitalizeMeasurementDescription(const TYClass_MeasurementDescription& ADescription,
                                         const QString& AUnitSystem);

    // Loads the records of the data types for the INVIDs from the configured
    // database of that name (case-insensitive; none: nothing is loaded, no
    // error). Data-type descriptors that name no data type are skipped.
    // Database errors pass up; what was read before stays cached. A cancel
    // of the progress window stops the load, what was read stays loaded.
    void LoadDataGraphic(const QString& ADatabaseName, const QStringList& AInvidList,
                         const QStringList& ADatTypList, TInvIDList_LoadOptions AOptions,
                         const QString& AUnitSystem);
    void LoadDataGraphic(const QString& ADatabaseName, const QString& AInvid, const QStringList& ADatTypList,
                         TInvIDList_LoadOptions AOptions, const QString& AUnitSystem);
    void LoadDataGraphic(const QString& ADatabaseName, const QString& AInvid, const QString& ADatType,
                         TInvIDList_LoadOptions AOptions, const QString& AUnitSystem);

    // The cached measurements of that INVID (compared exactly), or null when
    // it was never loaded.
    TYClass_DBData_Measurements* GetInvidMesdataData(const QString& AInvid) const;
    int Count() const { return int(Invids.size()); }
    // The cached measurements of that INVID, made empty when missing: the
    // loads fill it, and so may whoever has the records at hand.
    TYClass_DBData_Measurements& NeedInvidMesdataData(const QString& AInvid);
    // Frees every cached measurements object.
    void UnloadData();

private:
    std::unordered_map<QString, QuarvoPtr<TYClass_DBData_Measurements>> Invids;
    QuarvoPtr<TYClass_MeasurementDescription> FMesDescription;
};
