/*
 * Takes deleted objects out of the group queries kept among a database's stored query definitions.
 * Both methods load the definitions found under the given key, pass over everything but groups,
 * let the group query drop the object and store an item again only when something was dropped from
 * it. The one instance keeps no state between calls; installing makes it the registered group
 * service.
 */
#include "ui/main/TYOM_ObjectGroups.h"

#include "data/database/TYClass_Database.h"
#include "data/database/TYDO_RowTypes.h"
#include "model/objects/access/IQuarvoObjectsAccessServices.h"
#include "model/queries/object/TQuarvoQueryDatabaseServices.h"
#include "model/queries/object/TYClass_PrjDefItem.h"

namespace {

class TQuarvoStoredObjectGroups final : public IQuarvoObjectGroups {
public:
    void DeleteResultObj(TYClass_Database& ADatabase, const QString& AKey, const QString& AProjectID,
                         qint32 AObjectID) override
    {
        auto items = TY_Quarvo::CreateRoot<TYClass_PrjDefItems>();
        QUERY_LoadInfo(ADatabase, AKey, QString(), items.get());
        for (int i = 0; i < items->Count(); ++i) {
            TYClass_PrjDefItem* item = items->ItemAt(i);
            TYClass_YQQuery* query = item->Obj_Data();
            // Only groups store their members; a row without a readable
            // query is left as it is.
            if (!query || query->QueryExecuteType() != yqqet_group) continue;
            if (query->DeleteResultObj(AProjectID, AObjectID))
                QUERY_HandleData(ADatabase, tecmd_update, AKey, items.get(), item);
        }
    }
    // The groups are read once and each changed group written once, however
    // many objects go.
    void DeleteResultObjs(TYClass_Database& ADatabase, const QString& AKey, const QString& AProjectID,
                          const QList<qint32>& AObjectIDs) override
    {
        auto items = TY_Quarvo::CreateRoot<TYClass_PrjDefItems>();
        QUERY_LoadInfo(ADatabase, AKey, QString(), items.get());
        for (int i = 0; i < items->Count(); ++i) {
            TYClass_PrjDefItem* item = items->ItemAt(i);
            TYClass_YQQuery* query = item->Obj_Data();
            if (!query || query->QueryExecuteType() != yqqet_group) continue;
            bool changed = false;
            // Each ID is tried without stopping at the first hit, since a group may hold several:
            // with the IDs 4, 7 and 9 and a group holding 4 and 9, both go and one write follows.
            for (qint32 id : AObjectIDs)
                if (query->DeleteResultObj(AProjectID, id)) changed = true;
            if (changed) QUERY_HandleData(ADatabase, tecmd_update, AKey, items.get(), item);
        }
    }
};

TQuarvoStoredObjectGroups GStoredObjectGroups;

}  // namespace

void InstallQuarvoObjectGroups()
{
    SetQuarvoObjectGroups(&GStoredObjectGroups);
}

void UninstallQuarvoObjectGroups()
{
    // The pointer is cleared only while it still names this instance, so another implementation
    // set since then stays registered.
    if (QuarvoObjectGroups() == &GStoredObjectGroups) SetQuarvoObjectGroups(nullptr);
}
