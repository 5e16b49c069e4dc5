/*
 * Gathers the INVIDs of one location, reads their measurements into an own list and hands them on
 * by moving. LoadInvTypeMeasurements joins the data types of the measurement description with the
 * INVIDs of InvTypeINVIDs and leaves the reading to the list; CheckAddMeasurements then takes
 * loaded data types of one INVID out of it. InitRuntime has to run before SetQuarvoObject, which
 * works on the list made there.
 */
#include "model/objects/access/TYClass_DatabaseObject.h"

#include "data/database/TYClass_Database.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/helpers/TQuarvoInvid.h"
#include "model/measurements/database/TQuarvoMeasurementDatabaseServices.h"
#include "model/measurements/model/TYClass_MeasurementDescription.h"
#include "model/measurements/model/TYClass_MeasurementInvType.h"
#include "model/objects/TY_DBData_DataType.h"
#include "model/objects/TY_QuarvoObject.h"
#include "model/objects/access/TYClass_MesdataInvidList.h"
#include "model/objects/access/TY_DBData_Measurements.h"

#include <vector>

QUARVO_CLASS_IMPL(TYClass_DatabaseObject)

namespace {

// The measuring-point registers of a location: its filters, its samples.
constexpr int kFilterTableType = 8;
constexpr int kSampleTableType = 9;

}  // namespace

void TYClass_DatabaseObject::InitRuntime()
{
    inherited::InitRuntime();
    FLoadedMeasurements = TY_Quarvo::CreateRuntime<TYClass_MesdataInvidList>(this);
}

void TYClass_DatabaseObject::DoneRuntime()
{
    FLoadedMeasurements.reset();
    FObject = nullptr;
    inherited::DoneRuntime();
}

void TYClass_DatabaseObject::SetQuarvoObject(TYClass_QuarvoObject* AObject)
{
    // Compared by address: setting the same object again keeps what is loaded. The list is keyed
    // by INVID alone, so data of the former location would otherwise stay in it.
    if (AObject != FObject) FLoadedMeasurements->UnloadData();
    FObject = AObject;
}

QStringList TYClass_DatabaseObject::InvTypeINVIDs(const QString& AInvType) const
{
    QStringList invids;
    if (!FObject || AInvType.isEmpty()) return invids;
    // With location ABC1230001GWM000 and filters GWM001 and GWM002, "GWM" gives these three in
    // that order, while "PRB" gives just the samples numbered PRB.
    if (FObject->INVID_GetLocationInvType() == AInvType) invids.append(FObject->INVID_GetLocationINVID());
    for (int tableType : {kFilterTableType, kSampleTableType}) {
        const TYClass_Table* table = FObject->TABLES_FindTableByType(tableType);
        // A missing table and a missing INVID column both give -1, which ends the loop below
        // before the table is touched.
        const int field = table ? table->FindFieldIndex(QStringLiteral("INVID")) : -1;
        for (int i = 0; field >= 0 && i < table->GetRecordCount(); ++i) {
            const QString invid = table->GetRecord(i)->GetValue(field);
            // The type is read from the INVID itself, not from the table it stands in, and an
            // INVID found twice is taken once.
            if (!invid.isEmpty() && TQuarvoInvid::InvTypeOf(invid) == AInvType && !invids.contains(invid))
                invids.append(invid);
        }
    }
    return invids;
}

QStringList TYClass_DatabaseObject::LoadInvTypeMeasurements(const QString& AInvType)
{
    TYClass_Database* database = FObject ? FObject->GetParentDatabase() : nullptr;
    const TYClass_MeasurementDescription* description =
        database ? MeasurementDescriptionOf(*database) : nullptr;
    if (!description) return {};
    QStringList dataTypes;
    description->InvTypes()->API_GetDataTypesForInvType(AInvType, dataTypes, mprt_Unknown);
    const QStringList invids = InvTypeINVIDs(AInvType);
    if (dataTypes.isEmpty() || invids.isEmpty()) return {};
    // Stored units: a location's measurements are handed on as they are kept.
    FLoadedMeasurements->LoadDataGraphic(database->DatabaseName(), invids, dataTypes,
                                         InvIDListLoadOption(ivllo_LoadComplexSubDatTypes), QString());
    // These are the INVIDs asked for. A cancel inside the load does not shorten the list;
    // StateLoaded of a data type tells whether it was read.
    return invids;
}

bool TYClass_DatabaseObject::CheckAddMeasurements(const QString& AInvid,
                                                  TYClass_DBData_Measurements& ADestination)
{
    TYClass_DBData_Measurements* loaded = FLoadedMeasurements->GetInvidMesdataData(AInvid);
    if (!loaded) return false;
    TYClass_DBData_DataTypes* source = loaded->DBData_DataTypes();
    TYClass_DBData_DataTypes* destination = ADestination.DBData_DataTypes();
    // Collected first: moving renumbers the source's items.
    std::vector<TYClass_DBData_DataType*> moving;
    for (int i = 0; i < source->Count(); ++i) {
        TYClass_DBData_DataType* dataType = source->DataType(i);
        // A data type whose load was cancelled or failed exists in the list but is not
        // StateLoaded; it stays behind.
        if (dataType && dataType->StateLoaded && !destination->FindMesdataDataType(dataType->FDataTypeDesc))
            moving.push_back(dataType);
    }
    for (TYClass_DBData_DataType* dataType : moving)
        destination->MoveCollectionItemFrom(source, dataType);
    return !moving.empty();
}
