#include "data/database/TYClass_DatabaseProject.h"

#include "data/database/TYClass_Database.h"
#include "data/database/TYDOBASDatabase.h"

QUARVO_CLASS_IMPL(TYClass_DatabaseProject)
QUARVO_ITEMS_IMPL(TYClass_DatabaseProject)
QUARVO_CLASS_IMPL(TYClass_DatabaseProjects)
QUARVO_ITEMS_IMPL(TYClass_DatabaseProjects)
QUARVO_CLASS_IMPL(TYClass_DatabaseProjectsCache)
QUARVO_ITEMS_IMPL(TYClass_DatabaseProjectsCache)

namespace {

TYClass_DatabaseProject* DbPrjFindInCollection(const TY_Quarvo& Projects, const QString& ProjectID)
{
    for (int i = 0; i < Projects.Count(); ++i)
        if (auto* project = Projects.CollectionItemClass<TYClass_DatabaseProject>(i);
            project && project->GetProjectID().compare(ProjectID, Qt::CaseInsensitive) == 0)
            return project;
    return nullptr;
}

}  // namespace

void TYClass_DatabaseProject::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

TYClass_Database* TYClass_DatabaseProject::GetDatabase() const
{
    return static_cast<TYClass_Database*>(GetParentClass(TYClass_Database::QClass));
}

QString TYClass_DatabaseProject::GetProjectID() const
{
    const TYClass_ProjectParams* params = ProjectParams();
    return params ? params->PrjID() : QString();
}

QString TYClass_DatabaseProject::GetProjectName() const
{
    const TYClass_ProjectParams* params = ProjectParams();
    return params ? params->PrjName() : QString();
}

QString TYClass_DatabaseProject::PROJECT_CreateString(bool WithName) const
{
    const TYClass_Database* database = GetDatabase();
    QString text =
        QStringLiteral("P,%1,%2").arg(database ? database->DatabaseName() : QString(), GetProjectID());
    if (const QString name = GetProjectName(); WithName && !name.isEmpty())
        text += QStringLiteral(", ") + name;
    return text;
}

qint32 TYClass_DatabaseProject::OBJECT_GetFirstFreeID() const
{
    TYClass_Database* database = GetDatabase();
    if (!database || !database->YDODatabase()) return 1;
    return database->YDODatabase()->GetFreeID(database->SQL_GetTableName(QStringLiteral("LOCREG")),
                                              QStringLiteral("LOCID"), QStringLiteral("PRJ_ID = :PRJ_ID"),
                                              {{QStringLiteral("PRJ_ID"), GetProjectID()}});
}

void TYClass_DatabaseProjects::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_DatabaseProjects::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.MinItemCount = 0;
}

TYClass_DatabaseProject* TYClass_DatabaseProjects::FindProject(const QString& ProjectID) const
{
    return DbPrjFindInCollection(*this, ProjectID);
}

void TYClass_DatabaseProjectsCache::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_DatabaseProjectsCache::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.MinItemCount = 0;
}

TYClass_DatabaseProject* TYClass_DatabaseProjectsCache::FindProject(const QString& ProjectID) const
{
    return DbPrjFindInCollection(*this, ProjectID);
}
