/*
 * Caches measurement records per INVID and data type, filled by batch queries. The LoadDataGraphic
 * overloads end in the one that takes lists: it groups the INVIDs by project, makes the missing
 * entries, reads the records of a project and data type into a temporary batch and deals its rows
 * out to the entries. StateLoaded on an entry's data type is what steers this: it is set after the
 * rows have arrived, and a pair that has it is left out of later queries. The own measurement
 * description is kept apart from this; loading uses the one of the database.
 */
#include "model/objects/access/TYClass_MesdataInvidList.h"

#include "data/database/TYClass_Database.h"
#include "data/database/TYClass_Databases.h"
#include "data/database/TYClass_QuarvoApplication.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/helpers/Quarvo_ActionWindow.h"
#include "model/measurements/database/TQuarvoMeasurementDatabaseServices.h"
#include "model/measurements/model/TYClass_MeasurementDataType.h"
#include "model/measurements/model/TYClass_MeasurementDataTypes.h"
#include "model/measurements/model/TYClass_MeasurementDescription.h"
#include "model/objects/TY_DBData_DataType.h"
#include "model/objects/access/TY_DBData_Measurements.h"

#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

namespace {

// The project part of an inventory ID.
constexpr int kProjectIDLength = 6;

}  // namespace

QUARVO_CLASS_IMPL(TYClass_MesdataInvidList)

void TYClass_MesdataInvidList::InitRuntime()
{
    inherited::InitRuntime();
    Invids.clear();
    // An empty description from the start, so MesDescription() is not null before the first
    // InitalizeMeasurementDescription.
    FMesDescription = TY_Quarvo::CreateRuntime<TYClass_MeasurementDescription>(this);
}

void TYClass_MesdataInvidList::DoneRuntime()
{
    Invids.clear();
    FMesDescription.reset();
    inherited::DoneRuntime();
}

void TYClass_MesdataInvidList::InitalizeMeasurementDescription(
    const TYClass_MeasurementDescription& ADescription, const QString& AUnitSystem)
{
    // A new object replaces the old one, so pointers taken from the former MesDescription() end
    // here. The unit system is prepared on the copy, after the assignment that fills it.
    FMesDescription = TY_Quarvo::CreateRuntime<TYClass_MeasurementDescription>(this);
    FMesDescription->AssignClass(&ADescription);
    FMesDescription->DataTypes()->UNITSYSTEM_PrepareGraphicStructure(AUnitSystem);
}

TYClass_DBData_Measurements* TYClass_MesdataInvidList::GetInvidMesdataData(const QString& AInvid) const
{
    const auto it = Invids.find(AInvid);
    return it == Invids.end() ? nullptr : it->second.get();
}

void TYClass_MesdataInvidList::UnloadData()
{
    Invids.clear();
}

// The entry is held by pointer, so the reference stays good while further INVIDs are added;
// UnloadData and DoneRuntime end it.
TYClass_DBData_Measurements& TYClass_MesdataInvidList::NeedInvidMesdataData(const QString& AInvid)
{
    auto it = Invids.find(AInvid);
    if (it == Invids.end()) {
        QuarvoPtr<TYClass_DBData_Measurements> entry =
            TY_Quarvo::CreateRuntime<TYClass_DBData_Measurements>(this);
        entry->SetMesdataDataINVID(AInvid);
        it = Invids.emplace(AInvid, std::move(entry)).first;
    }
    return *it->second;
}

void TYClass_MesdataInvidList::LoadDataGraphic(const QString& ADatabaseName, const QString& AInvid,
                                               const QString& ADatType, TInvIDList_LoadOptions AOptions,
                                               const QString& AUnitSystem)
{
    LoadDataGraphic(ADatabaseName, QStringList{AInvid}, QStringList{ADatType}, AOptions, AUnitSystem);
}

void TYClass_MesdataInvidList::LoadDataGraphic(const QString& ADatabaseName, const QString& AInvid,
                                               const QStringList& ADatTypList,
                                               TInvIDList_LoadOptions AOptions, const QString& AUnitSystem)
{
    LoadDataGraphic(ADatabaseName, QStringList{AInvid}, ADatTypList, AOptions, AUnitSystem);
}

void TYClass_MesdataInvidList::LoadDataGraphic(const QString& ADatabaseName, const QStringList& AInvidList,
                                               const QStringList& ADatTypList,
                                               TInvIDList_LoadOptions AOptions, const QString& AUnitSystem)
{
    TYClass_Databases* databases = QuarvoDatabases();
    TYClass_Database* database = databases ? databases->FindDataBase(ADatabaseName) : nullptr;
    // Left before any entry is made: an unknown database name leaves Count() as it was.
    if (!database) return;
    TYClass_MeasurementDescription* description = MeasurementDescriptionOf(*database);
    if (!description) return;

    // Projects in the order their first INVID comes; INVIDs in input order,
    // twice when given twice.
    std::vector<std::pair<QString, QStringList>> groups;
    for (const QString& invid : AInvidList) {
        // ABC1230001GWM001, XYZ9870002GWM001 and ABC1230003GWM001 give two groups: ABC123 with the
        // first and third, XYZ987 with the second. An INVID shorter than six characters is a
        // project by its whole text.
        const QString project = invid.left(kProjectIDLength);
        auto it =
            std::find_if(groups.begin(), groups.end(), [&](const auto& g) { return g.first == project; });
        if (it == groups.end()) {
            groups.emplace_back(project, QStringList());
            it = std::prev(groups.end());
        }
        it->second.append(invid);
    }

    // Concerns the tables of the cached entries; the batch below is made with its structure in
    // either case.
    const bool withStructures = !HasInvIDListLoadOption(AOptions, ivllo_WithoutTableStructures);
    const TMESLoadOptions loadOptions =
        MESLoadOption(mlopt_LoadExtMesVal) | MESLoadOption(mlopt_InterpreteNumeric);
    for (const auto& [project, invids] : groups) {
        // Checked before the project's entries are made, so a cancel at this point leaves no trace
        // of the project. The check further down comes after them and can leave entries that are
        // not StateLoaded.
        if (QuarvoActionCancelled()) return;
        // A copy for each project, because the complex list is worked out in place and the
        // caller's list must stay as given.
        QStringList datTypes = ADatTypList;
        if (HasInvIDListLoadOption(AOptions, ivllo_LoadComplexSubDatTypes))
            description->COMPLEX_CreateComplexList(datTypes);
        for (const QString& descriptor : datTypes) {
            const TYClass_MeasurementDataType* dataType =
                description->DATATYPE_COMPLEX_FindDataType(descriptor);
            if (!dataType) continue;
            QStringList readList;
            for (const QString& invid : invids) {
                // The entry is made before the query and whether or not records exist, as the rows
                // below are dealt out to existing entries and make none themselves.
                TYClass_DBData_DataType* loaded =
                    NeedInvidMesdataData(invid).DBData_DataTypes()->NeedMesdataDataType(*dataType,
                                                                                        withStructures);
                // StateLoaded is set after the query, so an INVID given twice still looks unloaded
                // the second time; the contains check keeps it from being asked for twice.
                if (!loaded->StateLoaded && !readList.contains(invid)) readList.append(invid);
            }
            if (QuarvoActionCancelled()) return;
            if (readList.isEmpty()) continue;

            // Records are read into a table of their own first. After a cancel or a database error
            // it is dropped as a whole, and no half-read data type reaches the entries.
            QuarvoPtr<TYClass_DBData_DataType> batch =
                TY_Quarvo::CreateRuntime<TYClass_DBData_DataType>(this);
            batch->InitializeDataType(*dataType, true);
            // False after a cancel: what the batch holds is incomplete, and
            // the data type stays unloaded for these INVIDs.
            if (!batch->LoadDataType(*database, *dataType, AUnitSystem, nullptr, nullptr, loadOptions,
                                     readList))
                return;
            TYClass_Table& rows = *batch->LoadedDataTypeTable();
            const int invidField = std::max(0, rows.FindFieldIndex(QStringLiteral("INVID")));
            // One pass over the batch (ordered by INVID): each row goes to
            // the end of its INVID's table, rows of INVIDs without that data
            // type are freed.
            QString lastInvid;
            TYClass_DBData_DataType* target = nullptr;
            // The entry is looked up when the INVID changes, not for every row. The flag forces
            // the first look-up, since lastInvid starts empty and an empty INVID in the first row
            // would pass for unchanged.
            bool first = true;
            rows.TableData()->DistributeCollectionItems([&](TY_Object* item) -> TY_Quarvo* {
                const auto* record = QuarvoCast<TYClass_Record>(item);
                if (!record) return nullptr;
                const QString invid = record->GetValue(invidField);
                if (first || invid != lastInvid) {
                    first = false;
                    lastInvid = invid;
                    TYClass_DBData_Measurements* entry = GetInvidMesdataData(invid);
                    target = entry ? entry->DBData_DataTypes()->FindMesdataDataType(dataType->Descriptor())
                                   : nullptr;
                    // A table made without structure takes the data type's
                    // fields with its first row, so that its records read.
                    if (target && target->LoadedDataTypeTable()->FieldDefs()->Count() == 0)
                        target->InitializeDataType(*dataType, true);
                }
                // The table is asked for here, after a missing structure has been set up, not
                // remembered from before.
                return target ? target->LoadedDataTypeTable()->TableData() : nullptr;
            });
            // Runs over the INVIDs asked for, not over the rows: one without records is marked too
            // and is not queried again. It stands after the distribution, so an exception up to
            // here leaves the data type to be read next time.
            for (const QString& invid : readList)
                if (TYClass_DBData_Measurements* entry = GetInvidMesdataData(invid))
                    if (TYClass_DBData_DataType* loaded =
                            entry->DBData_DataTypes()->FindMesdataDataType(dataType->Descriptor()))
                        loaded->StateLoaded = true;
        }
    }
}
