#include "model/objects/access/TQuarvoObjectDatabaseServices.h"

#include "core/EQuarvoError.h"
#include "data/database/TYClass_Database.h"
#include "model/objects/TY_ObjectRegistry.h"

QuarvoPtr<TY_Quarvo> TQuarvoObjectDatabaseServices::CreateObjectRegistry(TYClass_Database&)
{
    return TY_Quarvo::CreateRuntime<TYClass_ObjectRegistry>();
}

bool TQuarvoObjectDatabaseServices::CheckDataSequences(TYClass_Database&)
{
    return true;
}

void TQuarvoObjectDatabaseServices::RegisterProjectObjects(TYClass_Database&, TYClass_DatabaseProject&) {}

TY_Quarvo* TQuarvoObjectDatabaseServices::OBJECT_LOCRegistryItemNeeded(TYClass_Database& Database,
                                                                       const QString& ProjectID, qint32 LocationID)
{
    auto* registry = QuarvoCast<TYClass_ObjectRegistry>(Database.ObjectRegistry());
    if (registry)
        if (TObjectLOCRegistryItem* item = registry->FindObjectLOCRegistryItem(ProjectID, LocationID)) return item;
    TObjectLOCRegistry record;
    Database.OBJECT_ReadLOCREG(ProjectID, LocationID, nullptr, QString(), record);
    if (!registry) throw EQuarvoError::CreateStr(QStringLiteral("iError: {TYClass_ObjectRegistry}"));
    return registry->AddObjectLOCRegistryItem(record);
}

void TQuarvoObjectDatabaseServices::OBJECT_RepairDataSequences(TYClass_Database&) {}

void TQuarvoObjectDatabaseServices::INFO_PrepareObjectDetails(TYClass_Database&) {}

void TQuarvoObjectDatabaseServices::INFO_RefreshObjectMeasurementDetails(TYClass_Database&, const QString&, qint32) {}

void TQuarvoObjectDatabaseServices::INFO_ObjectDetailsINVIDs(TYClass_Database&, const QString&, qint32,
                                                             QStringList& INVIDs)
{
    INVIDs.clear();
}

void TQuarvoObjectDatabaseServices::INFO_ObjectDetailsADCIDs(TYClass_Database&, const QString&, qint32,
                                                             QList<qint32>& ADCIDs)
{
    ADCIDs.clear();
}

bool TQuarvoObjectDatabaseServices::INFO_MesPointHasINV(TYClass_Database&, const QString&)
{
    return false;
}

void RegisterQuarvoObjectDatabaseServices()
{
    static TQuarvoObjectDatabaseServices services;
    RegisterQuarvoDatabaseServices<IQuarvoObjectServices>(&services);
}

void UnregisterQuarvoObjectDatabaseServices()
{
    RegisterQuarvoDatabaseServices<IQuarvoObjectServices>(nullptr);
}
