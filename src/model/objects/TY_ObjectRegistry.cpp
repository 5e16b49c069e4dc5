/*
 * Keeps the register rows read so far as items in a hash of projects, each with a hash by object
 * ID, and finds them there without a database query. AddObjectLOCRegistryItem copies a row into a
 * new item; the find methods return plain pointers to items the registry goes on owning, so a
 * pointer must not outlive the deletion of its item or project. The measurement details are
 * created and released together with the registry. The free functions work on a single row or
 * reach the registry and the object service for a database.
 */
#include "model/objects/TY_ObjectRegistry.h"

#include "core/EQuarvoError.h"
#include "data/database/TYClass_Database.h"
#include "foundation/helpers/Quarvo_Dates.h"
#include "foundation/helpers/Quarvo_Patterns.h"

QUARVO_CLASS_IMPL(TYClass_ObjectRegistry)
QUARVO_CLASS_IMPL(TObjectLOCRegistryItem)

void TYClass_ObjectRegistry::InitRuntime()
{
    inherited::InitRuntime();
    FSearcher.clear();
    FMeasurementDetails = CreateRuntime<TYClass_ObjectDetails>(this);
}

void TYClass_ObjectRegistry::DoneRuntime()
{
    FSearcher.clear();
    FMeasurementDetails.reset();
    inherited::DoneRuntime();
}

TObjectLOCRegistryItem* TYClass_ObjectRegistry::FindObjectLOCRegistryItem(const QString& AProjectID,
                                                                          qint32 AObjectID) const
{
    const auto project = FSearcher.constFind(AProjectID);
    if (project == FSearcher.constEnd()) return nullptr;
    const auto item = (*project)->Objects.constFind(AObjectID);
    return item == (*project)->Objects.constEnd() ? nullptr : item->get();
}

TObjectLOCRegistryItem* TYClass_ObjectRegistry::FindObjectLOCRegistryItem(const QString& AINVID) const
{
    QString project;
    int number = -1;
    // A negative number is refused like a failed split, so neither gets as far as the lookup.
    if (!SplitInvIDPrefix(AINVID, project, number) || number < 0) return nullptr;
    return FindObjectLOCRegistryItem(project, number);
}

TObjectLOCRegistryItem* TYClass_ObjectRegistry::AddObjectLOCRegistryItem(const TObjectLOCRegistry& ARecord)
{
    // The index operator makes an empty slot for an unknown project, which is filled at once. A
    // duplicate can only turn up in a project that held objects before, so the throw below leaves
    // no empty project behind.
    std::shared_ptr<TObjectLOCRegistryProject>& project = FSearcher[ARecord.PRJ_ID];
    if (!project) {
        project = std::make_shared<TObjectLOCRegistryProject>();
        project->ProjectID = ARecord.PRJ_ID;
    }
    if (project->Objects.contains(ARecord.LOCID))
        throw EDuplicateKey(QStringLiteral("Duplicates not allowed: %1").arg(ARecord.LOCID));
    // The item has no parent, so release hands it over entirely to the shared pointer, which needs
    // QuarvoDeleter to free a run-time object.
    std::shared_ptr<TObjectLOCRegistryItem> item(TY_Quarvo::CreateRuntime<TObjectLOCRegistryItem>().release(),
                                                 QuarvoDeleter());
    item->ObjectID = ARecord.LOCID;
    item->INVID = ARecord.INVID;
    item->ObjectType = ARecord.LOCTYPE;
    int year = 0, month = 0, day = 0;
    // Zero or an undecodable date leaves CreaDate empty. The padding keeps eight digits: 9 March
    // 2004 becomes "20040309".
    if (ARecord.CREADATE != 0 && TryDecodeDate(ARecord.CREADATE, year, month, day))
        item->CreaDate = QStringLiteral("%1%2%3")
                             .arg(year, 4, 10, QLatin1Char('0'))
                             .arg(month, 2, 10, QLatin1Char('0'))
                             .arg(day, 2, 10, QLatin1Char('0'));
    item->ObjectOpt = ARecord.OPT_PARAM;
    item->StampAsRead = ARecord.Stamp;
    project->Objects.insert(ARecord.LOCID, item);
    return item.get();
}

void TYClass_ObjectRegistry::DeleteLOCRegistryItem(const QString& AProjectID, qint32 AObjectID)
{
    const auto project = FSearcher.find(AProjectID);
    if (project == FSearcher.end()) return;
    (*project)->Objects.remove(AObjectID);
    // HasProject relies on this: a project stays listed as long as it holds an object.
    if ((*project)->Objects.isEmpty()) FSearcher.erase(project);
}

void ClearObjectLOCRegistry(TObjectLOCRegistry& ARecord)
{
    ARecord = TObjectLOCRegistry();
}

bool ObjectLOCRegistryHasCoordinates(const TObjectLOCRegistry& ARecord)
{
    return ARecord.XCOORD != 0 || ARecord.YCOORD != 0;
}

TYClass_ObjectRegistry* ObjectRegistryOf(TYClass_Database& Database)
{
    return QuarvoCast<TYClass_ObjectRegistry>(Database.ObjectRegistry());
}

TObjectLOCRegistryItem* OBJECT_LOCRegistryItemNeeded(TYClass_Database& Database, const QString& ProjectID,
                                                     qint32 LocationID)
{
    return QuarvoCast<TObjectLOCRegistryItem>(
        RequireQuarvoDatabaseServices<IQuarvoObjectServices>("OBJECT_LOCRegistryItemNeeded")
            .OBJECT_LOCRegistryItemNeeded(Database, ProjectID, LocationID));
}
